// The two files of a save carry one stamp. A save killed at any step, on every disk,
// leaves what the next opening turns into one whole pair, saying so; two halves it
// cannot mend are opened with the save each is from. A pair spelled in other letter
// case (CASA.XML, CASA_M.XML) opens, saves and moves aside as one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "Discos.h"
#include "Rutas.h"
#include "ejemplos_proyecto.h"
#include "model/EstadoPrograma.h"
#include "platform/Durable.h"
#include "platform/RecordingDialog.h"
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

// Saves `estado` to `elegido` in a child killed where `mata` says, on `disco`.
void GuardaYMuere(EstadoPrograma& estado, const fs::path& elegido, pruebas::Disco disco,
                  const std::function<void()>& mata) {
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    pruebas::DiscoSimulado simulado(disco);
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

// On a disk that tells letter case apart, the pair as another system spelled it.
TEST(GuardadoPar, ElParComoLoEscribeElDisco) {
  for (const char* nombreMejorado : {"CASA_M.XML", "casa_m.xml", "Casa_M.Xml"}) {
    SCOPED_TRACE(nombreMejorado);
    pruebas::TempDir dir;
    EstadoPrograma estado;
    platform::RecordingDialog rec;
    Proyecto(estado, true, "uno");
    ASSERT_TRUE(GuardaProyecto(estado, dir / "CASA.XML", ejemplos::ControlesEjemplo()));
    fs::rename(dir / "CASA_M.xml", dir / nombreMejorado);
    Abierto a = Abre(dir / "CASA.XML");
    EXPECT_EQ(a.mejorado, "uno") << ::testing::PrintToString(a.textos);
    EXPECT_TRUE(a.textos.empty()) << ::testing::PrintToString(a.textos);
    // Saved over, the pair stays two files; saved alone, its improved building goes aside.
    Proyecto(estado, true, "dos");
    ASSERT_TRUE(GuardaProyecto(estado, dir / "CASA.XML", ejemplos::ControlesEjemplo()));
    EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"CASA.XML", nombreMejorado}));
    EXPECT_EQ(Abre(dir / "CASA.XML").mejorado, "dos");
    Proyecto(estado, false, "tres");
    ASSERT_TRUE(GuardaProyecto(estado, dir / "CASA.XML", ejemplos::ControlesEjemplo()));
    EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"CASA.XML", std::string(nombreMejorado) + ".bak"}));
    a = Abre(dir / "CASA.XML");
    EXPECT_EQ(a.base, "tres");
    EXPECT_EQ(a.mejorado, "");
    EXPECT_TRUE(rec.messages.empty()) << ::testing::PrintToString(rec.texts());
  }
  // Two spellings and none exact: which is the project's is not guessed.
  pruebas::TempDir dir;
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

}  // namespace
