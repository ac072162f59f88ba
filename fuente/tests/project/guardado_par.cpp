// The two files of a save carry one stamp. A save killed at any step, on every disk,
// leaves what the next opening turns into one whole pair, saying so; two halves it
// cannot mend are opened with the save each is from. A pair spelled in other letter
// case (CASA.XML, CASA_M.XML) opens, saves and moves aside as one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Discos.h"
#include "Rutas.h"
#include "ejemplos_proyecto.h"
#include "model/EstadoPrograma.h"
#include "platform/Durable.h"
#include "platform/RecordingDialog.h"
#include "platform/Text.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "project/ParGuardado.h"

namespace {

namespace fs = std::filesystem;
using platform::WriteStep;

std::set<std::string> Nombres(const fs::path& carpeta) {
  std::set<std::string> v;
  for (const auto& e : fs::directory_iterator(carpeta)) v.insert(e.path().filename().string());
  return v;
}

std::map<std::string, std::string> Contenidos(const fs::path& carpeta) {
  std::map<std::string, std::string> v;
  for (const auto& e : fs::directory_iterator(carpeta)) v[e.path().filename().string()] = pruebas::readFile(e.path());
  return v;
}

// The project of one save: its buildings titled after it.
void Proyecto(EstadoPrograma& estado, bool conMejorado, const std::string& titulo) {
  if (conMejorado)
    ejemplos::EjemploConMejorado(estado);
  else
    ejemplos::EjemploResidencial(estado);
  GestorEdifActivo& g = *estado.GestorEdificios;
  for (Edificio* e : {g.m_viejo.get(), g.m_nuevo.get()}) {
    if (e == nullptr) continue;
    DatosGenerales dg = e->GetDatosGenerales();
    dg.Edificio_Titulo = titulo;
    e->SetDatosGenerales(dg);
  }
}

struct Abierto {
  bool abierto = false;
  std::string base, mejorado;  // titles; mejorado empty without one
  std::vector<std::string> textos;
};
Abierto Abre(const fs::path& fichero) {
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  lector::ServiciosApertura s;
  s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
  // The pair is what is checked: no town table is read (the test runs in any folder).
  s.AsignaZonaClimatica = [](EstadoPrograma&, const std::string&, const std::string&, bool) {};
  Abierto a;
  a.abierto = lector::AbreProyecto(estado, fichero, s).abierto;
  const GestorEdifActivo& g = *estado.GestorEdificios;
  if (g.m_viejo) a.base = g.m_viejo->GetDatosGenerales().Edificio_Titulo;
  if (g.m_nuevo) a.mejorado = g.m_nuevo->GetDatosGenerales().Edificio_Titulo;
  a.textos = rec.texts();
  return a;
}

bool Dice(const Abierto& a, const std::string& que) {
  for (const std::string& t : a.textos)
    if (t.find(que) != std::string::npos) return true;
  return false;
}

// Saves `estado` to `elegido` in a child killed where `mata` says, on `disco` (none: the
// test's own disk).
void GuardaYMuere(EstadoPrograma& estado, const fs::path& elegido, std::optional<pruebas::Disco> disco,
                  const std::function<void()>& mata) {
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    std::optional<pruebas::DiscoSimulado> simulado;
    if (disco) simulado.emplace(*disco);
    mata();
    platform::RecordingDialog rec;
    GuardaProyecto(estado, elegido, ejemplos::ControlesEjemplo());
    ::_exit(0);
  }
  int estadoHijo = 0;
  ::waitpid(hijo, &estadoHijo, 0);
  ASSERT_TRUE(WIFSIGNALED(estadoHijo)) << "the save was not killed";
}

TEST(GuardadoPar, TrasMatarUnGuardadoSeAbreUnParEntero) {
  struct Caso {
    const char* donde;
    bool antesConMejorado, ahoraConMejorado;
    // Where the save dies, given the base file and the improved building's.
    std::function<void(const fs::path& b, const fs::path& m)> mata;
    const char* abre;  // the save both files are from after the opening
    bool avisa;        // the opening says what it mended
  };
  static fs::path muere;
  const auto enPaso = [](WriteStep paso) {
    return [paso](const fs::path&, const fs::path& quien) {
      muere = quien;
      platform::injectWriteFailure(paso, [](const fs::path& p) { return p == muere ? (::raise(SIGKILL), 0) : 0; });
    };
  };
  const auto alApartar = [](const fs::path&, const fs::path& quien) {
    muere = quien;
    platform::fileSystemCalls().link = [](const char* from, const char*) {
      if (fs::path(from) == muere) ::raise(SIGKILL);
      return errno = EPERM, -1;
    };
  };
  const auto base = [](auto f) { return [f](const fs::path& b, const fs::path& m) { f(m, b); }; };
  const auto mejorado = [](auto f) { return [f](const fs::path& b, const fs::path& m) { f(b, m); }; };
  const Caso casos[] = {
      {"writing the improved building", true, true, mejorado(enPaso(WriteStep::Flush)), "uno", false},
      {"keeping the base aside", true, true, base(alApartar), "uno", false},
      {"keeping the improved building aside", true, true, mejorado(alApartar), "uno", false},
      {"renaming the base", true, true, base(enPaso(WriteStep::Rename)), "uno", false},
      {"between the two renames", true, true, mejorado(enPaso(WriteStep::Rename)), "dos", true},
      {"flushing the folder", true, true, base(enPaso(WriteStep::FlushFolder)), "dos", false},
      {"a pair saved over a lone base, between the renames", false, true, mejorado(enPaso(WriteStep::Rename)), "dos",
       true},
      {"a lone base saved over a pair, before the old improved building goes", true, false,
       [](const fs::path&, const fs::path& m) {
         muere = fs::path(m.string() + ".bak");
         platform::injectWriteFailure(WriteStep::Rename,
                                      [](const fs::path& p) { return p == muere ? (::raise(SIGKILL), 0) : 0; });
       },
       "dos", true},
  };
  for (const pruebas::Disco disco : {pruebas::Disco::Fat, pruebas::Disco::ExFat})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(pruebas::NombreDisco(disco)) + ", killed " + c.donde);
      pruebas::TempDir dir;
      const fs::path b = dir / "casa.xml", m = dir / "casa_M.xml";
      EstadoPrograma estado;
      {
        platform::RecordingDialog rec;
        Proyecto(estado, c.antesConMejorado, "uno");
        ASSERT_TRUE(GuardaProyecto(estado, b, ejemplos::ControlesEjemplo()));
      }
      Proyecto(estado, c.ahoraConMejorado, "dos");
      GuardaYMuere(estado, b, disco, [&] { c.mata(b, m); });
      const bool dosEdificios = std::string(c.abre) == "uno" ? c.antesConMejorado : c.ahoraConMejorado;
      for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez == 0 ? "first opening" : "second opening");
        const Abierto a = Abre(b);
        ASSERT_TRUE(a.abierto);
        EXPECT_EQ(a.base, c.abre);
        EXPECT_EQ(a.mejorado, dosEdificios ? c.abre : "");
        // Mended once on the disk: the next opening finds a whole pair and says nothing.
        EXPECT_EQ(Dice(a, "no terminó"), c.avisa && vez == 0) << ::testing::PrintToString(a.textos);
        if (!c.avisa || vez == 1) EXPECT_TRUE(a.textos.empty()) << ::testing::PrintToString(a.textos);
      }
      // The next save leaves nothing of the killed one.
      ASSERT_TRUE(GuardaProyecto(estado, b, ejemplos::ControlesEjemplo()));
      std::set<std::string> quedan;
      for (const std::string& n : Nombres(dir.path()))
        if (n.ends_with(".tmp")) quedan.insert(n);
      EXPECT_TRUE(quedan.empty()) << ::testing::PrintToString(quedan);
    }
}

// "2026-12-29 21:30:12.123456" moved by `segundos`.
std::string FechaMovida(const std::string& fecha, long segundos) {
  std::tm tm{};
  ::strptime(fecha.substr(0, 19).c_str(), "%Y-%m-%d %H:%M:%S", &tm);
  const std::time_t t = ::timegm(&tm) + segundos;
  ::gmtime_r(&t, &tm);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y-%m-%d %H:%M:%S", &tm);
  return texto + fecha.substr(19);
}

// Rewrites, in every file of `carpeta` that carries the save `id`, what `cambia` does to
// its stamp's text.
void CambiaSello(const fs::path& carpeta, const std::string& id, const std::function<void(std::string&)>& cambia) {
  for (const auto& e : fs::directory_iterator(carpeta)) {
    std::string bytes = pruebas::readFile(e.path());
    const std::size_t i = bytes.find("<Guardado Sello=\"" + id + "\"");
    if (i == std::string::npos) continue;
    const std::size_t fin = bytes.find("/>", i);
    std::string sello = bytes.substr(i, fin - i);
    cambia(sello);
    bytes.replace(i, fin - i, sello);
    pruebas::writeFile(e.path(), bytes);
  }
}

void PonAtributo(std::string& sello, const std::string& nombre, const std::string& valor) {
  const std::size_t i = sello.find(" " + nombre + "=\"");
  if (i == std::string::npos) return;
  const std::size_t j = sello.find('"', i + nombre.size() + 3);
  sello.replace(i, j + 1 - i, valor.empty() ? "" : " " + nombre + "=\"" + valor + "\"");
}

// The states a save cut between its renames leaves (the kill loop's), replayed on ext4, a
// FAT and an exFAT layer, with the stamps' clocks in order, the cut save's an hour behind
// (a clock behind, the hour repeated when summer time ends) and the save before it in a zone
// an hour ahead: the opening completes the cut save from what it left, keeps every file it
// replaces, and loses nothing. Stamps of an older version (no count, no chain) are told by
// the temporaries alone; where nothing on the disk tells, nothing is changed and the user
// is told which file is from which save.
TEST(GuardadoPar, UnGuardadoCortadoSeCompletaSinMirarElReloj) {
  enum class Reloj { EnOrden, UnaHoraAtras, OtraZona };
  enum class Queda { Todo, SellosAntiguos, SinTemporales };
  struct Corte {
    const char* que;
    bool antes, ahora;  // the pair's buildings before the cut save and in it
  };
  const Corte cortes[] = {{"a pair over a pair", true, true},
                          {"a pair over a lone base", false, true},
                          {"a lone base over a pair", true, false}};
  static fs::path muere;
  for (const std::optional<pruebas::Disco> disco :
       {std::optional<pruebas::Disco>(), std::optional(pruebas::Disco::Fat), std::optional(pruebas::Disco::ExFat)})
    for (const Corte& c : cortes)
      for (const Queda queda : {Queda::Todo, Queda::SellosAntiguos, Queda::SinTemporales})
        for (const Reloj reloj : {Reloj::EnOrden, Reloj::UnaHoraAtras, Reloj::OtraZona}) {
          SCOPED_TRACE(std::string(disco ? pruebas::NombreDisco(*disco) : "ext4") + ", " + c.que +
                       (queda == Queda::SellosAntiguos  ? ", older version's stamps"
                        : queda == Queda::SinTemporales ? ", temporaries tidied away"
                                                        : "") +
                       (reloj == Reloj::UnaHoraAtras ? ", cut save's clock an hour behind"
                        : reloj == Reloj::OtraZona   ? ", first save in a zone an hour ahead"
                                                     : ""));
          pruebas::TempDir dir;
          const fs::path b = dir / "casa.xml", m = dir / "casa_M.xml";
          EstadoPrograma estado;
          {
            platform::RecordingDialog rec;
            Proyecto(estado, c.antes, "uno");
            ASSERT_TRUE(GuardaProyecto(estado, b, ejemplos::ControlesEjemplo()));
          }
          const SelloGuardado s1 = *SelloEnDisco(b);
          Proyecto(estado, c.ahora, "dos");
          // Cut after the base's rename: before the improved building's, or before the older
          // one moves aside.
          muere = c.ahora ? m : fs::path(m.string() + ".bak");
          GuardaYMuere(estado, b, disco, [] {
            platform::injectWriteFailure(WriteStep::Rename,
                                         [](const fs::path& p) { return p == muere ? (::raise(SIGKILL), 0) : 0; });
          });
          const SelloGuardado s2 = *SelloEnDisco(b);
          ASSERT_NE(s1.id, s2.id);
          if (reloj == Reloj::UnaHoraAtras)
            CambiaSello(dir.path(), s2.id,
                        [&](std::string& t) { PonAtributo(t, "Fecha", FechaMovida(s1.fecha, -3600)); });
          if (reloj == Reloj::OtraZona)
            CambiaSello(dir.path(), s1.id,
                        [&](std::string& t) { PonAtributo(t, "Fecha", FechaMovida(s2.fecha, 3600)); });
          if (queda == Queda::SellosAntiguos)
            for (const std::string& id : {s1.id, s2.id})
              CambiaSello(dir.path(), id, [](std::string& t) {
                PonAtributo(t, "Numero", "");
                PonAtributo(t, "Anterior", "");
              });
          if (queda == Queda::SinTemporales)
            for (const std::string& n : Nombres(dir.path()))
              if (n.ends_with(".tmp")) fs::remove(dir / n);
          const std::string fechaCortado = FechaDelSello(*SelloEnDisco(b));
          const std::map<std::string, std::string> antes = Contenidos(dir.path());

          // What the disk tells: the cut save completed, or two halves told and left.
          bool completa = queda != Queda::SinTemporales || !c.ahora;
          if (queda == Queda::SellosAntiguos && !c.ahora) completa = false;
          const bool sinMejorado = queda == Queda::SinTemporales && !c.antes;  // its file never written
          const Abierto a = Abre(b);
          ASSERT_TRUE(a.abierto);
          EXPECT_EQ(a.base, "dos");
          EXPECT_EQ(a.mejorado, completa ? (c.ahora ? "dos" : "") : (sinMejorado ? "" : "uno"))
              << ::testing::PrintToString(a.textos);
          if (completa) {
            EXPECT_TRUE(Dice(a, "El guardado del " + fechaCortado + " no terminó"))
                << ::testing::PrintToString(a.textos);
          } else if (!sinMejorado) {
            EXPECT_TRUE(Dice(a,
                             "Los dos ficheros del proyecto son de guardados distintos: 'casa.xml' es del guardado "
                             "del " +
                                 fechaCortado))
                << ::testing::PrintToString(a.textos);
            EXPECT_TRUE(Dice(a, "no se ha cambiado ningún fichero")) << ::testing::PrintToString(a.textos);
          }
          const std::map<std::string, std::string> despues = Contenidos(dir.path());
          if (!completa) {
            EXPECT_EQ(despues, antes);
          }
          // Nothing is lost: every file there was, temporaries too, is still there under some name.
          std::set<std::string> hay;
          for (const auto& [n, bytes] : despues) hay.insert(bytes);
          for (const auto& [n, bytes] : antes) EXPECT_TRUE(hay.count(bytes)) << n << " is lost";
          // Mended on the disk: the next opening finds a whole pair and says nothing.
          if (completa) {
            const Abierto otra = Abre(b);
            EXPECT_EQ(otra.base, "dos");
            EXPECT_EQ(otra.mejorado, c.ahora ? "dos" : "");
            EXPECT_TRUE(otra.textos.empty()) << ::testing::PrintToString(otra.textos);
          }
        }
}

// What a killed save left is gone (a file manager tidied up): the opening says which file
// is from which save and opens both.
TEST(GuardadoPar, DosMitadesSinArregloSeDicenYSeAbren) {
  pruebas::TempDir dir;
  const fs::path b = dir / "casa.xml", m = dir / "casa_M.xml";
  EstadoPrograma estado;
  platform::RecordingDialog rec;
  Proyecto(estado, true, "uno");
  ASSERT_TRUE(GuardaProyecto(estado, b, ejemplos::ControlesEjemplo()));
  const platform::XmlOpenResult primero = platform::openXml(m, "DatosEnergeticosDelEdificio");
  ASSERT_TRUE(primero.ok);
  const std::optional<SelloGuardado> s1 = SelloDe(primero.root);
  ASSERT_TRUE(s1.has_value());
  const std::string mejoradoUno = pruebas::readFile(m);
  Proyecto(estado, true, "dos");
  ASSERT_TRUE(GuardaProyecto(estado, b, ejemplos::ControlesEjemplo()));
  const std::optional<SelloGuardado> s2 = SelloDe(platform::openXml(b, "DatosEnergeticosDelEdificio").root);
  ASSERT_TRUE(s2.has_value());
  EXPECT_NE(s1->id, s2->id);
  pruebas::writeFile(m, mejoradoUno);
  const Abierto a = Abre(b);
  ASSERT_TRUE(a.abierto);
  EXPECT_EQ(a.base, "dos");
  EXPECT_EQ(a.mejorado, "uno");
  EXPECT_TRUE(Dice(a, "Los dos ficheros del proyecto son de guardados distintos: 'casa.xml' es del guardado del " +
                          FechaDelSello(*s2) + " y 'casa_M.xml' del guardado del " + FechaDelSello(*s1)))
      << ::testing::PrintToString(a.textos);
  // An improved building of an older version (no stamp) beside a stamped base is told too.
  std::string sinSello = mejoradoUno;
  const std::size_t i = sinSello.find("<Guardado ");
  sinSello.erase(i, sinSello.find("/>", i) + 2 - i);
  pruebas::writeFile(m, sinSello);
  EXPECT_TRUE(Dice(Abre(b), "'casa_M.xml' de un guardado anterior sin sello"));
  EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.xml", "casa_M.xml"}));
}

// A registry file opens alone, and its pair is checked all the same; the improved
// building's file opened on its own is no half of anything.
TEST(GuardadoPar, ElParDelRegistroSeCompruebaAlAbrirUnoDeSusFicheros) {
  pruebas::TempDir dir;
  EstadoPrograma estado;
  platform::RecordingDialog rec;
  const auto guardaComoRegistro = [&](const char* titulo, bool soloBase) {
    Proyecto(estado, true, titulo);
    ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", ejemplos::ControlesEjemplo()));
    fs::copy_file(dir / "casa.xml", dir / "casa_certi.xml", fs::copy_options::overwrite_existing);
    if (!soloBase) fs::copy_file(dir / "casa_M.xml", dir / "casa_M_certi.xml", fs::copy_options::overwrite_existing);
  };
  guardaComoRegistro("uno", false);
  for (const char* f : {"casa_certi.xml", "casa_M.xml", "casa_M_certi.xml"}) {
    const Abierto a = Abre(dir / f);
    EXPECT_TRUE(a.abierto && a.mejorado.empty()) << f;
    EXPECT_TRUE(a.textos.empty()) << f << ::testing::PrintToString(a.textos);
  }
  guardaComoRegistro("dos", true);
  const Abierto a = Abre(dir / "casa_certi.xml");
  EXPECT_EQ(a.base, "dos");
  EXPECT_TRUE(Dice(a, "Los dos ficheros del certificado son de guardados distintos: 'casa_certi.xml'"))
      << ::testing::PrintToString(a.textos);
}

// The stamp is in the project part, where the registry's schema looks at nothing: a
// registry pair carries one stamp (checked in the certificate tests' schema check too).
TEST(GuardadoPar, ElSelloEstaEnLaParteDelProyecto) {
  pruebas::TempDir dir;
  EstadoPrograma estado;
  platform::RecordingDialog rec;
  Proyecto(estado, true, "uno");
  ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", ejemplos::ControlesEjemplo()));
  const platform::XmlOpenResult b = platform::openXml(dir / "casa.xml", "DatosEnergeticosDelEdificio");
  const platform::XmlOpenResult m = platform::openXml(dir / "casa_M.xml", "DatosEnergeticosDelEdificio");
  ASSERT_TRUE(b.ok && m.ok);
  const platform::XmlNode talvo = b.root.child("DatosPersonalizados").child("Talvo");
  EXPECT_EQ(talvo.child(talvo.childCount() - 1).name(), "Guardado");
  EXPECT_EQ(b.root.child("DatosPersonalizados").childCount(), 1);
  ASSERT_TRUE(SelloDe(b.root) && SelloDe(m.root));
  EXPECT_EQ(SelloDe(b.root)->id, SelloDe(m.root)->id);
  EXPECT_EQ(SelloDe(b.root)->ficheros, 2);
}

// A disk that folds letter case, as the pair's names are looked up: it finds a name under
// any spelling of an entry (the renames stay ext4's).
class CarpetaSinMayusculas {
 public:
  CarpetaSinMayusculas() {
    platform::fileSystemCalls().findsName = [](const char* nombre) {
      const fs::path p(nombre);
      std::error_code ec;
      for (const auto& e : fs::directory_iterator(p.parent_path().empty() ? "." : p.parent_path(), ec))
        if (platform::equalsIgnoreCase(e.path().filename().string(), p.filename().string())) return true;
      return false;
    };
  }
  ~CarpetaSinMayusculas() { platform::restoreFileSystemCalls(); }
  CarpetaSinMayusculas(const CarpetaSinMayusculas&) = delete;
  CarpetaSinMayusculas& operator=(const CarpetaSinMayusculas&) = delete;
};

// A file's stamp taken out, as an older version wrote it.
void QuitaSello(const fs::path& p) {
  std::string bytes = pruebas::readFile(p);
  const std::size_t i = bytes.find("<Guardado ");
  if (i == std::string::npos) return;
  bytes.erase(i, bytes.find("/>", i) + 2 - i);
  pruebas::writeFile(p, bytes);
}

// The pair's improved building spelled in any letter case, on a disk that folds it and on
// one that keeps it: a file of the pair (its stamp of the same save, or both files of an
// older version without stamps) opens as the pair's and keeps its name through the saves,
// told where the disk tells letter case apart; another project's file spelled so is told
// and left byte for byte (on a disk that folds letter case it stands at the pair's name:
// told as two saves, and nothing is written).
TEST(GuardadoPar, ElParEnCualquierGrafia) {
  enum class De { EsteGuardado, SinSellos, OtroProyecto };
  struct Caso {
    const char* base;
    const char* mejorado;
    De de;
  };
  const Caso casos[] = {
      {"CASA.XML", "CASA_M.XML", De::EsteGuardado}, {"CASA.XML", "casa_m.xml", De::EsteGuardado},
      {"CASA.XML", "Casa_M.Xml", De::EsteGuardado}, {"casa.xml", "casa_M.XML", De::EsteGuardado},
      {"casa.xml", "CASA_M.XML", De::EsteGuardado}, {"Casa.Xml", "CASA_m.xml", De::EsteGuardado},
      {"casa.xml", "casa_M.XML", De::SinSellos},    {"CASA.XML", "CASA_M.XML", De::SinSellos},
      {"casa.xml", "CASA_M.XML", De::OtroProyecto}, {"CASA.XML", "casa_m.xml", De::OtroProyecto},
  };
  for (const bool pliega : {false, true})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(pliega ? "case-folding disk, " : "case-keeping disk, ") + c.base + " + " + c.mejorado +
                   (c.de == De::SinSellos ? ", older version's" : "") +
                   (c.de == De::OtroProyecto ? ", of another project" : ""));
      pruebas::TempDir dir, otro;
      std::optional<CarpetaSinMayusculas> disco;
      if (pliega) disco.emplace();
      EstadoPrograma estado;
      platform::RecordingDialog rec;
      const fs::path b = dir / c.base, m = dir / c.mejorado;
      Proyecto(estado, true, "uno");
      ASSERT_TRUE(GuardaProyecto(estado, b, ejemplos::ControlesEjemplo()));
      const fs::path derivado = lector::FicheroCompanero(b);
      if (c.de == De::OtroProyecto) {
        // Another project's pair saved elsewhere: its improved building brought beside this one.
        EstadoPrograma ajeno;
        Proyecto(ajeno, true, "ajeno");
        ASSERT_TRUE(GuardaProyecto(ajeno, otro / "x.xml", ejemplos::ControlesEjemplo()));
        fs::remove(derivado);
        fs::copy_file(otro / "x_M.xml", m);
      } else {
        fs::rename(derivado, m);
      }
      if (c.de == De::SinSellos)
        for (const fs::path& p : {b, m}) QuitaSello(p);
      const std::string bytesDeM = pruebas::readFile(m);
      const std::set<std::string> nombres = Nombres(dir.path());
      Abierto a = Abre(b);
      ASSERT_TRUE(a.abierto);
      EXPECT_EQ(a.base, "uno");
      if (c.de != De::OtroProyecto) {
        EXPECT_EQ(a.mejorado, "uno");
        if (pliega) {
          EXPECT_TRUE(a.textos.empty()) << ::testing::PrintToString(a.textos);
        } else {
          ASSERT_EQ(a.textos.size(), 1u) << ::testing::PrintToString(a.textos);
          EXPECT_TRUE(Dice(a, "El fichero del edificio mejorado de este proyecto está escrito '" +
                                  std::string(c.mejorado) + "' y no '" + derivado.filename().string() +
                                  "': se abre como su edificio mejorado"))
              << ::testing::PrintToString(a.textos);
        }
        // Saved again, the pair keeps the names it has; saved alone, its improved building
        // goes aside under its own name.
        Proyecto(estado, true, "dos");
        ASSERT_TRUE(GuardaProyecto(estado, b, ejemplos::ControlesEjemplo()));
        EXPECT_EQ(Nombres(dir.path()), nombres);
        a = Abre(b);
        EXPECT_EQ(a.mejorado, "dos");
        EXPECT_EQ(a.textos.size(), pliega ? 0u : 1u) << ::testing::PrintToString(a.textos);
        Proyecto(estado, false, "tres");
        ASSERT_TRUE(GuardaProyecto(estado, b, ejemplos::ControlesEjemplo()));
        EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{c.base, std::string(c.mejorado) + ".bak"}));
        a = Abre(b);
        EXPECT_EQ(a.base, "tres");
        EXPECT_EQ(a.mejorado, "");
        EXPECT_TRUE(a.textos.empty()) << ::testing::PrintToString(a.textos);
        continue;
      }
      // Another project's file: on a disk that tells letter case apart it is not read ...
      if (!pliega) {
        EXPECT_EQ(a.mejorado, "");
        EXPECT_TRUE(Dice(a, "'" + std::string(c.mejorado) +
                                "', que solo se distingue por mayúsculas y minúsculas, es de otro proyecto"))
            << ::testing::PrintToString(a.textos);
      } else {
        // ... on one that folds it, it is the pair's name, and two saves are told.
        EXPECT_EQ(a.mejorado, "ajeno");
        EXPECT_TRUE(Dice(a, "son de guardados distintos")) << ::testing::PrintToString(a.textos);
      }
      EXPECT_EQ(Nombres(dir.path()), nombres);
      EXPECT_EQ(pruebas::readFile(m), bytesDeM);
      if (pliega) continue;
      // Saves of this project, with and without its improved building, leave it as it is.
      for (const bool dos : {true, false}) {
        Proyecto(estado, dos, "dos");
        ASSERT_TRUE(GuardaProyecto(estado, b, ejemplos::ControlesEjemplo()));
        EXPECT_EQ(pruebas::readFile(m), bytesDeM);
        EXPECT_EQ(Abre(b).mejorado, dos ? "dos" : "");
      }
      EXPECT_EQ(pruebas::readFile(m), bytesDeM);
    }
  // Two spellings and none exact on a disk that folds: which is the project's is not guessed.
  pruebas::TempDir dir;
  CarpetaSinMayusculas disco;
  EstadoPrograma estado;
  platform::RecordingDialog rec;
  Proyecto(estado, true, "uno");
  ASSERT_TRUE(GuardaProyecto(estado, dir / "CASA.XML", ejemplos::ControlesEjemplo()));
  fs::copy_file(dir / "CASA_M.xml", dir / "casa_m.xml");
  fs::rename(dir / "CASA_M.xml", dir / "CASA_M.XML");
  const Abierto a = Abre(dir / "CASA.XML");
  EXPECT_EQ(a.mejorado, "");
  EXPECT_TRUE(Dice(a, "mayúsculas y minúsculas")) << ::testing::PrintToString(a.textos);
}

// Two projects that differ in letter case in one folder of a disk that tells it apart:
// saving and opening one, with one building or two, leaves the other's files byte for byte.
// (A disk that folds letter case cannot hold both; there the other spelling is this
// project's, as above.)
TEST(GuardadoPar, OtroProyectoEnOtrasMayusculasNoSeToca) {
  for (const bool otroConMejorado : {true, false}) {
    SCOPED_TRACE(otroConMejorado ? "the other project has an improved building" : "the other has none");
    pruebas::TempDir dir;
    EstadoPrograma estado;
    platform::RecordingDialog rec;
    Proyecto(estado, otroConMejorado, "otro");
    ASSERT_TRUE(GuardaProyecto(estado, dir / "CASA.XML", ejemplos::ControlesEjemplo()));
    // Without an improved building, a stray file of another spelling stands there.
    if (!otroConMejorado) pruebas::writeFile(dir / "Casa_M.xml", "<otro/>");
    const std::map<std::string, std::string> ajenos = Contenidos(dir.path());
    const auto intactos = [&] {
      std::map<std::string, std::string> ahora = Contenidos(dir.path());
      for (const auto& [nombre, bytes] : ajenos) EXPECT_EQ(ahora[nombre], bytes) << nombre;
      // The one backup is this project's improved building, moved aside by a save of one.
      for (const auto& [nombre, bytes] : ahora)
        EXPECT_FALSE(nombre.ends_with(".bak") && nombre != "casa_M.xml.bak") << nombre;
    };
    for (const bool dos : {true, false, true}) {
      SCOPED_TRACE(dos ? "saved with two buildings" : "saved with one");
      Proyecto(estado, dos, dos ? "dos" : "uno");
      ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", ejemplos::ControlesEjemplo()));
      intactos();
      const Abierto a = Abre(dir / "casa.xml");
      EXPECT_EQ(a.mejorado, dos ? "dos" : "");
      EXPECT_TRUE(a.textos.empty()) << ::testing::PrintToString(a.textos);
      intactos();
      if (!dos) fs::remove(dir / "casa_M.xml.bak");
    }
    const Abierto otro = Abre(dir / "CASA.XML");
    EXPECT_EQ(otro.base, "otro");
    EXPECT_EQ(otro.mejorado, otroConMejorado ? "otro" : "");
    intactos();
    EXPECT_TRUE(rec.messages.empty()) << ::testing::PrintToString(rec.texts());
  }
}

// An opening while another program saves the pair, on ext4 and the FAT and exFAT layers:
// each opening reads one whole save, never calls the pair two saves, and writes nothing.
TEST(GuardadoPar, AbrirMientrasOtroProgramaGuarda) {
  for (const std::optional<pruebas::Disco> disco :
       {std::optional<pruebas::Disco>(), std::optional(pruebas::Disco::Fat), std::optional(pruebas::Disco::ExFat)}) {
    SCOPED_TRACE(disco ? pruebas::NombreDisco(*disco) : "ext4");
    pruebas::TempDir dir;
    const fs::path b = dir / "casa.xml";
    EstadoPrograma estado;
    {
      platform::RecordingDialog rec;
      Proyecto(estado, true, "guardado 0");
      ASSERT_TRUE(GuardaProyecto(estado, b, ejemplos::ControlesEjemplo()));
    }
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      ::close(tubo[0]);
      std::optional<pruebas::DiscoSimulado> simulado;
      if (disco) simulado.emplace(*disco);
      platform::RecordingDialog rec;
      bool ok = true;
      for (int i = 1; i <= 80 && ok; ++i) {
        Proyecto(estado, true, "guardado " + std::to_string(i));
        ok = GuardaProyecto(estado, b, ejemplos::ControlesEjemplo());
        if (i == 1) (void)!::write(tubo[1], "x", 1);
      }
      ::_exit(ok ? 0 : 1);
    }
    ::close(tubo[1]);
    char c = 0;
    ASSERT_EQ(::read(tubo[0], &c, 1), 1);
    ::close(tubo[0]);
    int vueltas = 0, estadoHijo = 0;
    while (::waitpid(hijo, &estadoHijo, WNOHANG) == 0) {
      const Abierto a = Abre(b);
      ++vueltas;
      ASSERT_TRUE(a.abierto);
      EXPECT_EQ(a.base, a.mejorado) << ::testing::PrintToString(a.textos);
      EXPECT_TRUE(a.textos.empty()) << ::testing::PrintToString(a.textos);
      for (const std::string& n : Nombres(dir.path())) ASSERT_FALSE(n.ends_with(".bak")) << n;
    }
    EXPECT_TRUE(WIFEXITED(estadoHijo) && WEXITSTATUS(estadoHijo) == 0) << "the saves failed";
    EXPECT_GT(vueltas, 5);
    EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.xml", "casa_M.xml"}));
    EXPECT_EQ(Abre(b).base, "guardado 80");
  }
}

// A FIFO, a socket or a folder at either file of the pair, at the save and at the
// opening: refused at once with the name, never waited on.
TEST(GuardadoPar, LoQueNoEsUnFicheroEnElParNoCuelga) {
  for (const char* estorbado : {"casa.xml", "casa_M.xml"}) {
    SCOPED_TRACE(estorbado);
    pruebas::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / estorbado).c_str(), 0600), 0);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
      ::alarm(10);  // a wait on the FIFO ends the child, and the test sees it
      EstadoPrograma estado;
      platform::RecordingDialog rec;
      Proyecto(estado, true, "uno");
      const bool guardado = GuardaProyecto(estado, dir / "casa.xml", ejemplos::ControlesEjemplo());
      const bool dicho =
          !rec.messages.empty() &&
          rec.messages[0].text.find((dir / estorbado).string() + ": hay una tubería (FIFO)") != std::string::npos;
      ::_exit(!guardado && dicho ? 0 : 1);
    }
    int e = 0;
    ::waitpid(hijo, &e, 0);
    EXPECT_TRUE(WIFEXITED(e) && WEXITSTATUS(e) == 0) << (WIFSIGNALED(e) ? "hung" : "saved or not told");
  }
  // The opening of a project whose improved building's name is a FIFO.
  pruebas::TempDir dir;
  {
    EstadoPrograma estado;
    platform::RecordingDialog rec;
    Proyecto(estado, false, "uno");
    ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", ejemplos::ControlesEjemplo()));
  }
  ASSERT_EQ(::mkfifo((dir / "casa_M.xml").c_str(), 0600), 0);
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::alarm(10);
    const Abierto a = Abre(dir / "casa.xml");
    ::_exit(a.abierto && a.base == "uno" &&
                    Dice(a, "'casa_M.xml', el nombre del fichero del edificio mejorado, no es un fichero normal")
                ? 0
                : 1);
  }
  int e = 0;
  ::waitpid(hijo, &e, 0);
  EXPECT_TRUE(WIFEXITED(e) && WEXITSTATUS(e) == 0) << (WIFSIGNALED(e) ? "hung" : "opened wrongly");
}

// Every whole building on the disk, under any name, by its save's stamp and its place in
// the save: what no fault may take.
using EdificioGuardado = std::pair<std::string, int>;
std::set<EdificioGuardado> EdificiosEnDisco(const fs::path& carpeta) {
  std::set<EdificioGuardado> v;
  for (const auto& e : fs::directory_iterator(carpeta)) {
    if (!fs::is_regular_file(fs::symlink_status(e.path()))) continue;
    const platform::XmlOpenResult r = platform::parseXml(pruebas::readFile(e.path()), "DatosEnergeticosDelEdificio");
    if (!r.ok) continue;
    if (const std::optional<SelloGuardado> s = SelloDe(r.root)) v.insert({s->id, s->fichero});
  }
  return v;
}

void EstanTodos(const std::set<EdificioGuardado>& deben, const fs::path& carpeta) {
  const std::set<EdificioGuardado> hay = EdificiosEnDisco(carpeta);
  for (const EdificioGuardado& e : deben)
    EXPECT_TRUE(hay.count(e)) << "the building " << e.second << " of the save " << e.first << " is lost";
}

// What the messages say of the disk is so: a file said kept, or left, is there, one said
// missing is not; the pair's files said untouched are as they were, a pair said completed
// is of one save, and a file said to hold the new save holds it.
void Ciertos(const std::vector<std::string>& textos, const fs::path& dir,
             const std::map<std::string, std::string>& antes) {
  for (const std::string& t : textos) {
    SCOPED_TRACE(t);
    for (std::size_t i = t.find('\''); i != std::string::npos; i = t.find('\'', i + 1)) {
      const std::size_t j = t.find('\'', i + 1);
      if (j == std::string::npos) break;
      const std::string nombre = fs::path(t.substr(i + 1, j - i - 1)).filename().string();
      const std::string_view previo = std::string_view(t).substr(0, i), luego = std::string_view(t).substr(j + 1);
      if (luego.starts_with(" no está")) {
        EXPECT_FALSE(fs::exists(dir / nombre)) << nombre;
      }
      if (previo.ends_with("como ") || previo.ends_with("queda ")) {
        EXPECT_TRUE(fs::exists(dir / nombre)) << nombre;
      }
      if (luego.starts_with(" ya tiene el fichero nuevo")) {
        EXPECT_NE(pruebas::readFile(dir / nombre), antes.at(nombre)) << nombre;
      }
      i = j;
    }
    if (t.find("no se ha cambiado ningún fichero") != std::string::npos ||
        t.find("No se ha modificado ningún fichero") != std::string::npos)
      for (const char* n : {"casa.xml", "casa_M.xml"}) {
        std::error_code ec;
        const bool hay = fs::exists(dir / n, ec);
        EXPECT_EQ(hay, antes.count(n) > 0) << n;
        if (hay && antes.count(n)) {
          EXPECT_EQ(pruebas::readFile(dir / n), antes.at(n)) << n;
        }
      }
    if (t.find("se ha completado") != std::string::npos) {
      const auto sb = SelloEnDisco(dir / "casa.xml"), sm = SelloEnDisco(dir / "casa_M.xml");
      EXPECT_TRUE(sb && sm && sb->id == sm->id);
    }
  }
}

// The faults of a step of a write: its write, flush, rename, folder flush or removal fails
// (EIO), the program is killed there, or the disk turns read-only and every step fails from
// there on.
enum class Fallo { Error, Muerte, SoloLectura };
const char* NombreFallo(Fallo f) {
  return f == Fallo::Error ? "a failing step" : f == Fallo::Muerte ? "a kill" : "a disk turned read-only";
}
constexpr WriteStep kPasos[] = {WriteStep::Write, WriteStep::Flush, WriteStep::Rename, WriteStep::FlushFolder,
                                WriteStep::Remove};
int gPaso = 0, gEn = 0;
Fallo gComo = Fallo::Error;

void FallaEnPaso(int en, Fallo como) {
  gPaso = 0;
  gEn = en;
  gComo = como;
  for (const WriteStep p : kPasos)
    platform::injectWriteFailure(p, [](const fs::path&) {
      const int i = gPaso++;
      if (gComo == Fallo::SoloLectura) return i >= gEn ? EROFS : 0;
      if (i != gEn) return 0;
      if (gComo == Fallo::Muerte) ::raise(SIGKILL);
      return EIO;
    });
}

void SinFallos() {
  for (const WriteStep p : kPasos) platform::injectWriteFailure(p, {});
}

// Runs `haz` on `disco` with its `en`-th step failing as `como` says (a kill in a child).
// Whether that step came, and the messages shown.
struct Corrida {
  bool fallo = false;
  std::vector<std::string> textos;
};
Corrida ConFallo(int en, Fallo como, std::optional<pruebas::Disco> disco,
                 const std::function<std::vector<std::string>()>& haz) {
  Corrida c;
  if (como != Fallo::Muerte) {
    std::optional<pruebas::DiscoSimulado> simulado;
    if (disco) simulado.emplace(*disco);
    FallaEnPaso(en, como);
    c.textos = haz();
    c.fallo = gPaso > en;
    SinFallos();
    return c;
  }
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    std::optional<pruebas::DiscoSimulado> simulado;
    if (disco) simulado.emplace(*disco);
    FallaEnPaso(en, como);
    (void)haz();
    ::_exit(0);
  }
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  c.fallo = WIFSIGNALED(estado);
  return c;
}

std::vector<std::string> Guarda(EstadoPrograma& estado, const fs::path& b) {
  platform::RecordingDialog rec;
  (void)GuardaProyecto(estado, b, ejemplos::ControlesEjemplo());
  return rec.texts();
}

// After a fault, the openings: the first on the disk as the fault left it (still read-only),
// the next on the disk mended. Nothing is lost, every message is true, and the pair ends
// whole, of the last save whose files all took their names or could be completed.
void TrasElFallo(const fs::path& dir, const std::set<EdificioGuardado>& deben, Fallo como,
                 std::optional<pruebas::Disco> disco) {
  const fs::path b = dir / "casa.xml";
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE("opening " + std::to_string(vez + 1));
    const std::map<std::string, std::string> antes = Contenidos(dir);
    Abierto a;
    const Corrida c = ConFallo(vez == 0 && como == Fallo::SoloLectura ? 0 : 1000, Fallo::SoloLectura, disco, [&] {
      a = Abre(b);
      return a.textos;
    });
    ASSERT_TRUE(a.abierto);
    EstanTodos(deben, dir);
    Ciertos(a.textos, dir, antes);
    if (vez == 2) {
      EXPECT_TRUE(a.textos.empty()) << ::testing::PrintToString(a.textos);
      const auto sb = SelloEnDisco(b), sm = SelloEnDisco(dir / "casa_M.xml");
      EXPECT_TRUE(sb && (sb->ficheros == 1 ? !sm || sm->id != sb->id : sm && sm->id == sb->id));
    }
  }
}

// A save that fails at any step of its write, flush, renames, folder flush or removals (a
// failing step, a kill, a disk turned read-only), on ext4, FAT and exFAT, for a pair saved
// over a pair and a base alone saved over a pair: every building of the last two saves is
// still on the disk under some name after it and after the openings that follow, and what
// the save and the openings say is so.
TEST(GuardadoPar, UnFalloEnCualquierPasoDelGuardadoNoPierdeNada) {
  for (const std::optional<pruebas::Disco> disco :
       {std::optional<pruebas::Disco>(), std::optional(pruebas::Disco::Fat), std::optional(pruebas::Disco::ExFat)})
    for (const bool ahoraConMejorado : {true, false})
      for (const Fallo como : {Fallo::Error, Fallo::Muerte, Fallo::SoloLectura})
        for (int en = 0; en < 40; ++en) {
          SCOPED_TRACE(std::string(disco ? pruebas::NombreDisco(*disco) : "ext4") +
                       (ahoraConMejorado ? ", a pair over a pair, " : ", a base alone over a pair, ") +
                       NombreFallo(como) + " at step " + std::to_string(en));
          pruebas::TempDir dir;
          const fs::path b = dir / "casa.xml";
          EstadoPrograma estado;
          Proyecto(estado, true, "uno");
          ASSERT_TRUE(Guarda(estado, b).empty());
          const std::map<std::string, std::string> antes = Contenidos(dir.path());
          std::set<EdificioGuardado> deben = EdificiosEnDisco(dir.path());
          ASSERT_EQ(deben.size(), 2u);
          Proyecto(estado, ahoraConMejorado, "dos");
          const Corrida g = ConFallo(en, como, disco, [&] { return Guarda(estado, b); });
          if (!g.fallo) break;
          Ciertos(g.textos, dir.path(), antes);
          // All or nothing: once a file of the save took its name, all its buildings are there;
          // a save whose files all took their names (a removal or a move aside after it failed)
          // replaced the one before, as any save does.
          const auto sb = SelloEnDisco(b), sm = SelloEnDisco(dir / "casa_M.xml");
          const std::string uno = deben.begin()->first;
          if (sb && sb->id != uno) {
            if (!ahoraConMejorado || (sm && sm->id == sb->id)) deben.clear();
            deben.insert({sb->id, 1});
            if (ahoraConMejorado) deben.insert({sb->id, 2});
          }
          EstanTodos(deben, dir.path());
          TrasElFallo(dir.path(), deben, como, disco);
        }
}

// The opening's mend of a cut save fails at any of its steps (the copy of the file it
// replaces, the rename of the cut save's own file, a move aside), killed, failing or on a
// disk turned read-only, on ext4, FAT and exFAT: nothing of the last two saves is lost, its
// messages name where everything is, and the next opening completes the save.
TEST(GuardadoPar, UnFalloEnCualquierPasoDelArregloNoPierdeNada) {
  struct Corte {
    const char* que;
    bool antes, ahora;
  };
  const Corte cortes[] = {{"a pair over a pair", true, true},
                          {"a lone base over a pair", true, false},
                          {"a pair over a lone base", false, true}};
  static fs::path muere;
  for (const std::optional<pruebas::Disco> disco :
       {std::optional<pruebas::Disco>(), std::optional(pruebas::Disco::Fat), std::optional(pruebas::Disco::ExFat)})
    for (const Corte& corte : cortes)
      for (const Fallo como : {Fallo::Error, Fallo::Muerte, Fallo::SoloLectura})
        for (int en = 0; en < 40; ++en) {
          SCOPED_TRACE(std::string(disco ? pruebas::NombreDisco(*disco) : "ext4") + ", " + corte.que + ", " +
                       NombreFallo(como) + " at step " + std::to_string(en) + " of the mend");
          pruebas::TempDir dir;
          const fs::path b = dir / "casa.xml", m = dir / "casa_M.xml";
          EstadoPrograma estado;
          Proyecto(estado, corte.antes, "uno");
          ASSERT_TRUE(Guarda(estado, b).empty());
          Proyecto(estado, corte.ahora, "dos");
          muere = corte.ahora ? m : fs::path(m.string() + ".bak");
          GuardaYMuere(estado, b, disco, [] {
            platform::injectWriteFailure(WriteStep::Rename,
                                         [](const fs::path& p) { return p == muere ? (::raise(SIGKILL), 0) : 0; });
          });
          const std::set<EdificioGuardado> deben = EdificiosEnDisco(dir.path());
          const std::map<std::string, std::string> antes = Contenidos(dir.path());
          Abierto a;
          const Corrida o = ConFallo(en, como, disco, [&] {
            a = Abre(b);
            return a.textos;
          });
          if (!o.fallo) {
            // Past its last step: the mend went through (in the child, for a kill).
            if (como == Fallo::Muerte) a = Abre(b);
            EXPECT_EQ(a.base, "dos");
            EXPECT_EQ(a.mejorado, corte.ahora ? "dos" : "");
            break;
          }
          EstanTodos(deben, dir.path());
          Ciertos(o.textos, dir.path(), antes);
          if (como != Fallo::Muerte) {
            EXPECT_TRUE(a.abierto);
            EXPECT_EQ(a.base, "dos");
          }
          TrasElFallo(dir.path(), deben, Fallo::Error, disco);
          EXPECT_EQ(Abre(b).mejorado, corte.ahora ? "dos" : "");
        }
}

// The temporaries a cut save left, under the id of a process gone, of one still running that
// has nothing to do with them (drawn again after a power cut) and of the opening program
// itself: none is a save under way, and the opening completes the last save at once. A writer
// that holds its temporary and never ends keeps no opening more than 5 s: the two files are
// named and nothing is written; once it is gone, the next opening completes the cut save.
TEST(GuardadoPar, LaAperturaNoEsperaAUnGuardadoQueNoCorre) {
  enum class Quien { Muerto, OtroVivo, EstePrograma, Colgado };
  for (const Quien quien : {Quien::Muerto, Quien::OtroVivo, Quien::EstePrograma, Quien::Colgado}) {
    SCOPED_TRACE(quien == Quien::Muerto         ? "a process gone"
                 : quien == Quien::OtroVivo     ? "an unrelated process alive"
                 : quien == Quien::EstePrograma ? "this program"
                                                : "a writer that hangs");
    pruebas::TempDir dir;
    const fs::path b = dir / "casa.xml", m = dir / "casa_M.xml";
    EstadoPrograma estado;
    Proyecto(estado, true, "uno");
    ASSERT_TRUE(Guarda(estado, b).empty());
    int sigue[2] = {-1, -1};
    pid_t colgado = 0;
    // A writer of the pair that hangs, holding its temporary since before the cut save.
    if (quien == Quien::Colgado) {
      int listo[2];
      ASSERT_EQ(::pipe(listo), 0);
      ASSERT_EQ(::pipe(sigue), 0);
      colgado = ::fork();
      if (colgado == 0) {
        platform::PendingFile p{m, {}};
        char c = platform::writePending(p, "a medias") ? 'y' : 'n';
        (void)!::write(listo[1], &c, 1);
        (void)!::read(sigue[0], &c, 1);
        ::_exit(0);
      }
      char c = 0;
      ASSERT_EQ(::read(listo[0], &c, 1), 1);
    }
    Proyecto(estado, true, "dos");
    static fs::path muere;
    muere = m;
    GuardaYMuere(estado, b, std::nullopt, [] {
      platform::injectWriteFailure(WriteStep::Rename,
                                   [](const fs::path& p) { return p == muere ? (::raise(SIGKILL), 0) : 0; });
    });
    if (quien == Quien::OtroVivo || quien == Quien::EstePrograma)
      for (const std::string& n : Nombres(dir.path())) {
        if (!n.ends_with(".tmp")) continue;
        const std::size_t desde = n.find(".xml.") + 5, guion = n.find('-', desde);
        std::string otro = n;
        otro.replace(desde, guion - desde, std::to_string(quien == Quien::OtroVivo ? ::getppid() : ::getpid()));
        fs::rename(dir / n, dir / otro);
      }
    const std::map<std::string, std::string> antes = Contenidos(dir.path());
    std::chrono::steady_clock::time_point ahora{};
    platform::waitClock() = {[&] { return ahora; }, [&](std::chrono::milliseconds d) { ahora += d; }};
    const auto real = std::chrono::steady_clock::now();
    Abierto a = Abre(b);
    platform::restoreWaitClock();
    EXPECT_LT(std::chrono::steady_clock::now() - real, std::chrono::seconds(3));
    ASSERT_TRUE(a.abierto);
    EXPECT_EQ(a.base, "dos");
    if (quien != Quien::Colgado) {
      EXPECT_EQ(ahora.time_since_epoch(), std::chrono::milliseconds(0));
      EXPECT_EQ(a.mejorado, "dos");
      EXPECT_TRUE(Dice(a, "no terminó: se ha completado")) << ::testing::PrintToString(a.textos);
      continue;
    }
    EXPECT_GE(ahora.time_since_epoch(), std::chrono::milliseconds(5000));
    EXPECT_LE(ahora.time_since_epoch(), std::chrono::milliseconds(5010));
    EXPECT_EQ(a.mejorado, "uno");
    EXPECT_TRUE(Dice(a, "se están guardando desde otro programa en este momento: no se ha cambiado ningún fichero"))
        << ::testing::PrintToString(a.textos);
    EXPECT_EQ(Contenidos(dir.path()), antes);
    (void)!::write(sigue[1], "x", 1);
    ::waitpid(colgado, nullptr, 0);
    a = Abre(b);
    EXPECT_EQ(a.base, "dos");
    EXPECT_EQ(a.mejorado, "dos");
  }
}

// A stamp's count edited to its largest value, or past it: the saves go on, each pair
// opens whole, and a save cut after them is still completed toward the last one.
TEST(GuardadoPar, LaCuentaDelSelloNoDesborda) {
  for (const char* cuenta : {"9223372036854775807", "99999999999999999999999"}) {
    SCOPED_TRACE(cuenta);
    pruebas::TempDir dir;
    const fs::path b = dir / "casa.xml", m = dir / "casa_M.xml";
    EstadoPrograma estado;
    Proyecto(estado, true, "uno");
    ASSERT_TRUE(Guarda(estado, b).empty());
    CambiaSello(dir.path(), SelloEnDisco(b)->id, [&](std::string& t) { PonAtributo(t, "Numero", cuenta); });
    Proyecto(estado, true, "dos");
    ASSERT_TRUE(Guarda(estado, b).empty());
    EXPECT_EQ(SelloEnDisco(b)->numero, std::numeric_limits<long long>::max());
    Abierto a = Abre(b);
    EXPECT_EQ(a.mejorado, "dos");
    EXPECT_TRUE(a.textos.empty()) << ::testing::PrintToString(a.textos);
    Proyecto(estado, true, "tres");
    static fs::path muere;
    muere = m;
    GuardaYMuere(estado, b, std::nullopt, [] {
      platform::injectWriteFailure(WriteStep::Rename,
                                   [](const fs::path& p) { return p == muere ? (::raise(SIGKILL), 0) : 0; });
    });
    // The temporaries gone, the stamps' chain alone tells the last save.
    for (const std::string& n : Nombres(dir.path()))
      if (n.ends_with(".tmp")) fs::remove(dir / n);
    a = Abre(b);
    EXPECT_EQ(a.base, "tres");
    EXPECT_TRUE(Dice(a, "el último es el del")) << ::testing::PrintToString(a.textos);
  }
}

// An opening racing a program that saves the pair with and without its improved building
// in turn: it reads one whole save each time, never speaks, and never moves the running
// save's files aside (the only backups are those the base-alone saves make).
TEST(GuardadoPar, AbrirMientrasOtroProgramaGuardaConYSinMejorado) {
  pruebas::TempDir dir;
  const fs::path b = dir / "casa.xml";
  EstadoPrograma estado;
  Proyecto(estado, true, "guardado 0");
  ASSERT_TRUE(Guarda(estado, b).empty());
  int tubo[2];
  ASSERT_EQ(::pipe(tubo), 0);
  constexpr int kGuardados = 60;
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    ::close(tubo[0]);
    platform::RecordingDialog rec;
    bool ok = true;
    for (int i = 1; i <= kGuardados && ok; ++i) {
      Proyecto(estado, i % 2 == 0, "guardado " + std::to_string(i));
      ok = GuardaProyecto(estado, b, ejemplos::ControlesEjemplo());
      if (i == 1) (void)!::write(tubo[1], "x", 1);
    }
    ::_exit(ok && rec.messages.empty() ? 0 : 1);
  }
  ::close(tubo[1]);
  char c = 0;
  ASSERT_EQ(::read(tubo[0], &c, 1), 1);
  ::close(tubo[0]);
  int vueltas = 0, estadoHijo = 0;
  while (::waitpid(hijo, &estadoHijo, WNOHANG) == 0) {
    const Abierto a = Abre(b);
    ++vueltas;
    ASSERT_TRUE(a.abierto);
    if (!a.mejorado.empty()) {
      EXPECT_EQ(a.base, a.mejorado);
    }
    EXPECT_TRUE(a.textos.empty()) << ::testing::PrintToString(a.textos);
  }
  EXPECT_TRUE(WIFEXITED(estadoHijo) && WEXITSTATUS(estadoHijo) == 0) << "the saves failed or spoke";
  EXPECT_GT(vueltas, 5);
  // Each base saved alone after a pair moved one improved building aside; nothing else did.
  int copias = 0;
  for (const std::string& n : Nombres(dir.path())) copias += n.ends_with(".bak") ? 1 : 0;
  EXPECT_EQ(copias, kGuardados / 2);
  const Abierto a = Abre(b);
  EXPECT_EQ(a.base, "guardado " + std::to_string(kGuardados));
  EXPECT_EQ(a.mejorado, a.base);
}

}  // namespace

namespace {

// Opens `fichero` into `estado`, as Abre does, keeping the state for a save.
Abierto AbreEn(EstadoPrograma& estado, const fs::path& fichero) {
  // The program folder a save reads its tables from, as the examples' own.
  estado.CarpetaPrograma = ejemplos::CarpetaProgramaEjemplo();
  platform::RecordingDialog rec;
  lector::ServiciosApertura s;
  s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
  s.AsignaZonaClimatica = [](EstadoPrograma&, const std::string&, const std::string&, bool) {};
  Abierto a;
  a.abierto = lector::AbreProyecto(estado, fichero, s).abierto;
  const GestorEdifActivo& g = *estado.GestorEdificios;
  if (a.abierto && g.m_viejo) a.base = g.m_viejo->GetDatosGenerales().Edificio_Titulo;
  if (a.abierto && g.m_nuevo) a.mejorado = g.m_nuevo->GetDatosGenerales().Edificio_Titulo;
  a.textos = rec.texts();
  return a;
}

void Titula(EstadoPrograma& estado, const std::string& titulo) {
  Edificio& e = *estado.GestorEdificios->m_viejo;
  DatosGenerales dg = e.GetDatosGenerales();
  dg.Edificio_Titulo = titulo;
  e.SetDatosGenerales(dg);
}

fs::path gLeeMal;
int gErrorLectura = 0, gLecturas = 0;
bool gSiempre = false;

}  // namespace

// A read the system fails (EIO, ESTALE, ETIMEDOUT, EINTR) at an open, a read or a stat of
// either file of a whole pair: once, the opening reads it again and opens the pair; every
// time, it names the file and the system's reason, and the next "Guardar" keeps the
// improved building it could not read, so that a second opening finds the pair.
TEST(GuardadoPar, UnaLecturaFallidaNoPierdeNingunEdificio) {
  using platform::ReadStep;
  platform::waitClock().sleep = [](std::chrono::milliseconds) {};
  for (const int error : {EIO, ESTALE, ETIMEDOUT, EINTR})
    for (const ReadStep paso : {ReadStep::Open, ReadStep::Read, ReadStep::Stat})
      for (const bool delMejorado : {false, true})
        for (const bool siempre : {false, true}) {
          SCOPED_TRACE(std::string(std::strerror(error)) + " at step " + std::to_string(static_cast<int>(paso)) +
                       (delMejorado ? " of the improved building's file" : " of the base's file") +
                       (siempre ? ", every time" : ", once"));
          pruebas::TempDir dir;
          const fs::path b = dir / "casa.xml", m = dir / "casa_M.xml";
          {
            EstadoPrograma estado;
            Proyecto(estado, true, "uno");
            ASSERT_TRUE(Guarda(estado, b).empty());
          }
          gLeeMal = delMejorado ? m : b;
          gErrorLectura = error;
          gLecturas = 0;
          gSiempre = siempre;
          platform::injectReadFailure(paso, [](const fs::path& p) {
            if (p.filename() != gLeeMal.filename()) return 0;
            return gSiempre || gLecturas++ == 0 ? gErrorLectura : 0;
          });
          EstadoPrograma estado;
          const Abierto a = AbreEn(estado, b);
          platform::injectReadFailure(paso, {});
          const std::string motivo = platform::readReason(error);
          if (!siempre) {
            EXPECT_TRUE(a.abierto);
            EXPECT_EQ(a.base, "uno");
            EXPECT_EQ(a.mejorado, "uno");
            EXPECT_TRUE(a.textos.empty()) << ::testing::PrintToString(a.textos);
            continue;
          }
          if (!delMejorado) {
            EXPECT_FALSE(a.abierto);
            EXPECT_TRUE(Dice(a, b.string()) && Dice(a, motivo)) << ::testing::PrintToString(a.textos);
            continue;
          }
          ASSERT_TRUE(a.abierto);
          EXPECT_EQ(a.mejorado, "");
          EXPECT_TRUE(Dice(a, "'casa_M.xml'") && Dice(a, motivo)) << ::testing::PrintToString(a.textos);
          EXPECT_FALSE(Dice(a, "permisos"));
          // "Guardar" carries the improved building it could not read; the pair reopens whole.
          Titula(estado, "dos");
          const std::vector<std::string> g = Guarda(estado, b);
          EXPECT_TRUE(g.empty()) << ::testing::PrintToString(g);
          const Abierto otra = Abre(b);
          EXPECT_EQ(otra.base, "dos");
          EXPECT_EQ(otra.mejorado, "uno");
          EXPECT_TRUE(otra.textos.empty()) << ::testing::PrintToString(otra.textos);
          EXPECT_FALSE(fs::exists(dir / "casa_M.xml.bak"));
        }
  platform::restoreWaitClock();
}

// Still unreadable when "Guardar" comes: nothing is saved and the file is named.
TEST(GuardadoPar, UnMejoradoQueSigueSinLeerseNoSeGuardaFuera) {
  platform::waitClock().sleep = [](std::chrono::milliseconds) {};
  pruebas::TempDir dir;
  const fs::path b = dir / "casa.xml";
  {
    EstadoPrograma estado;
    Proyecto(estado, true, "uno");
    ASSERT_TRUE(Guarda(estado, b).empty());
  }
  const std::map<std::string, std::string> antes = Contenidos(dir.path());
  gLeeMal = dir / "casa_M.xml";
  platform::injectReadFailure(platform::ReadStep::Read,
                              [](const fs::path& p) { return p.filename() == gLeeMal.filename() ? EIO : 0; });
  EstadoPrograma estado;
  const Abierto a = AbreEn(estado, b);
  EXPECT_EQ(a.mejorado, "");
  Titula(estado, "dos");
  const std::vector<std::string> g = Guarda(estado, b);
  platform::injectReadFailure(platform::ReadStep::Read, {});
  platform::restoreWaitClock();
  ASSERT_EQ(g.size(), 1u);
  EXPECT_NE(g[0].find("casa_M.xml"), std::string::npos);
  EXPECT_NE(g[0].find("No se ha modificado ningún fichero"), std::string::npos);
  EXPECT_EQ(Contenidos(dir.path()), antes);
  const Abierto otra = Abre(b);
  EXPECT_EQ(otra.base, "uno");
  EXPECT_EQ(otra.mejorado, "uno");
}

namespace {

// The file as an older version wrote it: no stamp.
void SinSello(const fs::path& f) {
  std::string bytes = pruebas::readFile(f);
  const std::size_t i = bytes.rfind("<Guardado ");
  ASSERT_NE(i, std::string::npos);
  bytes.erase(i, bytes.find('>', i) + 1 - i);
  pruebas::writeFile(f, bytes);
}

}  // namespace

// Two projects whose names differ only in letter case in one folder of a disk that tells it
// apart, stamped or saved by an older version: each opens its own files, and a save of one
// writes only its own. An improved building's file spelled otherwise is a base's only by its
// stamp; without stamps, beside another base of its spelling in other letter case, only by
// the base's exact spelling when no other base has it.
TEST(GuardadoPar, DosProyectosDeCadaGrafiaAbrenYGuardanLoSuyo) {
  const struct {
    const char* que;
    bool sellos;
    const char *a, *b, *bm;  // a: one building; b, bm: the other's pair (b empty: no base of its own)
    bool aTomaBm, bTomaBm;   // the improved file is a's, b's
  } casos[] = {
      {"stamped, both bases", true, "casa.xml", "CASA.XML", "CASA_M.XML", false, true},
      {"older version, both bases", false, "casa.xml", "CASA.XML", "CASA_M.XML", false, true},
      // No other base beside: as older versions' pairs always opened.
      {"older version, a lone improved file of another spelling", false, "casa.xml", "", "CASA_M.XML", true, false},
      {"older version, the base's exact spelling", false, "CASA.xml", "", "CASA_M.XML", true, false},
      // Which of the two it is no spelling tells: nobody's, and untouched.
      {"older version, the exact spelling beside another base", false, "CASA.xml", "CASA.XML", "CASA_M.XML", false,
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    pruebas::TempDir dir;
    const fs::path a = dir / c.a, bm = dir / c.bm;
    {
      EstadoPrograma estado;
      platform::RecordingDialog rec;
      Proyecto(estado, true, "otro");
      ASSERT_TRUE(GuardaProyecto(estado, dir / "tmp.xml", ejemplos::ControlesEjemplo()));
      fs::rename(dir / "tmp_M.xml", bm);
      if (*c.b)
        fs::rename(dir / "tmp.xml", dir / c.b);
      else
        fs::remove(dir / "tmp.xml");
      Proyecto(estado, false, "a");
      ASSERT_TRUE(GuardaProyecto(estado, a, ejemplos::ControlesEjemplo()));
    }
    if (!c.sellos)
      for (const auto& e : fs::directory_iterator(dir.path())) SinSello(e.path());
    const std::map<std::string, std::string> antes = Contenidos(dir.path());
    EstadoPrograma estado;
    const Abierto abierto = AbreEn(estado, a);
    ASSERT_TRUE(abierto.abierto);
    EXPECT_EQ(abierto.base, "a");
    EXPECT_EQ(abierto.mejorado, c.aTomaBm ? "otro" : "");
    Titula(estado, "a2");
    {
      platform::RecordingDialog rec;
      ASSERT_TRUE(GuardaProyecto(estado, a, ejemplos::ControlesEjemplo()));
    }
    const std::map<std::string, std::string> ahora = Contenidos(dir.path());
    for (const auto& [nombre, bytes] : antes)
      if (nombre != c.a && !(c.aTomaBm && nombre == c.bm)) {
        EXPECT_EQ(ahora.count(nombre), 1u) << nombre;
        EXPECT_TRUE(ahora.count(nombre) && ahora.at(nombre) == bytes) << nombre;
      }
    if (*c.b) {
      const Abierto otro = Abre(dir / c.b);
      EXPECT_EQ(otro.base, "otro");
      EXPECT_EQ(otro.mejorado, c.bTomaBm ? "otro" : "");
    }
  }
}

// A cut save's file left beside the pair that the system fails to read at the opening's mend
// (EIO, ESTALE, ETIMEDOUT, EINTR at its open, read or stat), once or every time, for each
// cut shape, followed by "Guardar" and a second opening: once, the mend completes the save;
// every time, the messages name it, the save keeps it under a name it gives, and every
// building of the last two saves is still on the disk.
TEST(GuardadoPar, UnaLecturaFallidaEnElArregloNoPierdeNada) {
  using platform::ReadStep;
  struct Corte {
    const char* que;
    bool antes, ahora;
  };
  const Corte cortes[] = {{"a pair over a pair", true, true},
                          {"a lone base over a pair", true, false},
                          {"a pair over a lone base", false, true}};
  static fs::path muere;
  platform::waitClock().sleep = [](std::chrono::milliseconds) {};
  for (const Corte& corte : cortes)
    for (const int error : {EIO, ESTALE, ETIMEDOUT, EINTR})
      for (const ReadStep paso : {ReadStep::Open, ReadStep::Read, ReadStep::Stat})
        for (const bool siempre : {false, true}) {
          SCOPED_TRACE(std::string(corte.que) + ", " + std::strerror(error) + " at step " +
                       std::to_string(static_cast<int>(paso)) + (siempre ? ", every time" : ", once"));
          pruebas::TempDir dir;
          const fs::path b = dir / "casa.xml", m = dir / "casa_M.xml";
          EstadoPrograma estado;
          Proyecto(estado, corte.antes, "uno");
          ASSERT_TRUE(Guarda(estado, b).empty());
          Proyecto(estado, corte.ahora, "dos");
          muere = corte.ahora ? m : fs::path(m.string() + ".bak");
          GuardaYMuere(estado, b, std::nullopt, [] {
            platform::injectWriteFailure(WriteStep::Rename,
                                         [](const fs::path& p) { return p == muere ? (::raise(SIGKILL), 0) : 0; });
          });
          const std::set<EdificioGuardado> deben = EdificiosEnDisco(dir.path());
          gErrorLectura = error;
          gLecturas = 0;
          gSiempre = siempre;
          platform::injectReadFailure(paso, [](const fs::path& p) {
            if (!p.filename().string().ends_with(".tmp")) return 0;
            return gLecturas++ == 0 || gSiempre ? gErrorLectura : 0;
          });
          const std::map<std::string, std::string> antes = Contenidos(dir.path());
          EstadoPrograma abierto;
          const Abierto a = AbreEn(abierto, b);
          platform::injectReadFailure(paso, {});
          ASSERT_TRUE(a.abierto);
          EstanTodos(deben, dir.path());
          Ciertos(a.textos, dir.path(), antes);
          if (!siempre || gLecturas == 0) {
            EXPECT_EQ(a.base, "dos");
            EXPECT_EQ(a.mejorado, corte.ahora ? "dos" : "");
            continue;
          }
          // A mend that did not need what could not be read went through, told.
          if (Dice(a, "se ha completado") || Dice(a, "se ha apartado")) continue;
          EXPECT_FALSE(Dice(a, "no dejó escrito su otro fichero"));
          EXPECT_TRUE(Dice(a, ".tmp'") && Dice(a, platform::readReason(error))) << ::testing::PrintToString(a.textos);
          // The save replaces the two files it opened, as any save; what only the cut save's
          // files beside them held stays, under the name its message gives.
          std::set<EdificioGuardado> aparte;
          for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().extension() == ".tmp")
              for (const EdificioGuardado& x : EdificiosEnDisco(dir.path()))
                if (const auto s = SelloEnDisco(e.path()); s && s->id == x.first && s->fichero == x.second)
                  aparte.insert(x);
          // One the pair's files hold too is the save's to replace.
          for (const fs::path& f : {b, m})
            if (const auto s = SelloEnDisco(f)) aparte.erase({s->id, s->fichero});
          const std::vector<std::string> g = Guarda(abierto, b);
          Ciertos(g, dir.path(), antes);
          EstanTodos(aparte, dir.path());
          for (const EdificioGuardado& x : aparte) {
            bool dicho = false;
            for (const auto& e : fs::directory_iterator(dir.path()))
              if (const auto s = SelloEnDisco(e.path()); s && s->id == x.first && s->fichero == x.second)
                for (const std::string& t : g)
                  dicho = dicho || t.find("'" + e.path().filename().string() + "'") != std::string::npos;
            EXPECT_TRUE(dicho) << ::testing::PrintToString(g);
          }
          const Abierto otra = Abre(b);
          EXPECT_TRUE(otra.abierto);
          EXPECT_EQ(otra.base, "dos");
          EstanTodos(aparte, dir.path());
        }
  platform::restoreWaitClock();
}

// A mend killed once it kept its copy: the next one takes that copy, makes no second.
TEST(GuardadoPar, UnArregloMatadoTrasSuCopiaNoDejaOtra) {
  static fs::path muere;
  pruebas::TempDir dir;
  const fs::path b = dir / "casa.xml", m = dir / "casa_M.xml";
  EstadoPrograma estado;
  Proyecto(estado, true, "uno");
  ASSERT_TRUE(Guarda(estado, b).empty());
  Proyecto(estado, true, "dos");
  muere = m;
  GuardaYMuere(estado, b, std::nullopt, [] {
    platform::injectWriteFailure(WriteStep::Rename,
                                 [](const fs::path& p) { return p == muere ? (::raise(SIGKILL), 0) : 0; });
  });
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    platform::injectWriteFailure(WriteStep::Rename,
                                 [](const fs::path& p) { return p == muere ? (::raise(SIGKILL), 0) : 0; });
    (void)Abre(b);
    ::_exit(0);
  }
  int e = 0;
  ::waitpid(hijo, &e, 0);
  ASSERT_TRUE(WIFSIGNALED(e)) << "the mend was not killed";
  ASSERT_TRUE(fs::exists(dir / "casa_M.xml.bak"));
  const Abierto a = Abre(b);
  EXPECT_EQ(a.mejorado, "dos");
  EXPECT_TRUE(Dice(a, "'casa_M.xml.bak'")) << ::testing::PrintToString(a.textos);
  EXPECT_FALSE(fs::exists(dir / "casa_M.xml.2.bak"));
}
