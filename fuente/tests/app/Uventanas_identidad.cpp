// Show then commit is the identity: every fixture project opened, every page of the building,
// systems, results and compliance windows shown, and every command that commits run with
// nothing typed (save as, print, duplicate, the building switch and back, "Nuevo" answered "Sí"
// over a copy): the project stored is the one opened, field by field, and it certifies the
// same figures.
#include <gtest/gtest.h>

#include <QMenu>
#include <QtWidgets>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CasaEnProvincia.h"
#include "Diferencias.h"
#include "Maquetacion.h"
#include "ProgramaCalculo.h"
#include "Rutas.h"
#include "SinSello.h"
#include "app/Uform1.h"
#include "building/Uedificio.h"
#include "compliance/Uhe1.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/QtDialog.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"
#include "systems/SeleccionServicios.h"
#include "systems/Uequipos.h"

namespace fs = std::filesystem;

namespace {

std::string Lee(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Procesa() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The figures a building certifies.
struct Cifras {
  std::vector<float> meses;
  std::string letras;
  bool operator==(const Cifras&) const = default;
};
void PrintTo(const Cifras& c, std::ostream* os) {
  for (float m : c.meses) *os << m << " ";
  *os << c.letras;
}

Cifras Certifica(Edificio& e) {
  Registrador mapa;
  e.GetCalculo()->Calcula(mapa, "Todo");
  const BaseCalculo& b = e.GetCalculo()->m_BaseCalculo;
  Cifras c;
  for (int n : {MensualBC::DemandaCalefaccion, MensualBC::DemandaRefrigeracion, MensualBC::DemandaACS,
                MensualBC::EPNoRCalefaccion, MensualBC::EPNoRRefrigeracion, MensualBC::EPNoRACS,
                MensualBC::EmisionesCalefaccion})
    for (float m : b.Mes(n)) c.meses.push_back(m);
  c.letras = b.LetraEPTotal + b.LetraEmiTotal;
  return c;
}

// A building as the project file writes it.
std::string Registro(const EstadoPrograma& estado, const Edificio& e) {
  return DocumentoProyecto(estado, e, {}, {}).toString();
}

struct Sesion {
  explicit Sesion(const fs::path& carpeta) : f(carpeta, carpeta), carpeta_(carpeta) {}

  EstadoPrograma& estado() { return f.Estado(); }

  void Abre(const fs::path& fichero) {
    f.SetAbridor(
        [fichero](EstadoPrograma& e, lector::ServiciosApertura s) { return lector::AbreProyecto(e, fichero, s); });
    rec.saveAnswers.clear();
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    f.SBAbrirClick();
  }
  void Importa(const fs::path& informe) {
    rec.saveAnswers.clear();
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    rec.fileAnswers.push_back(informe);
    f.SBABrirICEClick();
  }
  // "Guardar como…" of `barra`'s window into `nombre`: the file written.
  std::string GuardaComo(QToolButton* guardar, const char* nombre) {
    const fs::path destino = carpeta_ / "proyectos" / nombre;
    fs::remove(destino);
    rec.fileAnswers.clear();
    rec.fileAnswers.push_back(destino);
    guardar->menu()->actions().front()->trigger();
    EXPECT_TRUE(fs::exists(destino)) << nombre;
    return pruebas::SinSello(Lee(destino));
  }

  platform::RecordingDialog rec;
  TForm1 f;

 private:
  fs::path carpeta_;
};

// Every page of a window below its tab row of the program's pages.
void MuestraPaginas(QWidget& w, QTabWidget* fila) {
  pruebas::RecorrePaginas(w, [](const std::string&) {}, {fila});
}

// `cada` for each building the window's switch offers: the improved one, the base and the
// improved one again (the switch pressed there and back), or the only one.
template <class Ventana>
void CadaEdificio(Ventana& w, const std::function<void()>& cada) {
  const bool dos = w.RGEdificio->isVisible();
  for (int e : dos ? std::vector<int>{1, 0, 1} : std::vector<int>{0}) {
    if (dos) {
      w.RGEdificioItems->button(e)->click();
      Procesa();
    }
    cada();
  }
}

// The building window opened through "Global", every page of it shown, for each building
// the switch offers (the switch pressed there and back); then `orden` on it.
void VentanaEdificio(Sesion& s, const std::function<void(TDefEdificio&)>& orden) {
  s.estado().PaginaSiguiente = Pagina::Global;
  TDefEdificio w(s.estado(), s.f);
  w.show();
  Procesa();
  CadaEdificio(w, [&] {
    for (QWidget* hoja : {w.TSEdificio, w.TSGlobales}) {
      w.PageControl1->setCurrentWidget(hoja);
      Procesa();
      MuestraPaginas(w, w.PageControl1);
    }
  });
  orden(w);
}

// The systems window with every installation of the building shown in turn.
void VentanaSistemas(Sesion& s, const std::function<void(TTEquipos&)>& orden) {
  s.estado().PaginaSiguiente = Pagina::Equipos;
  TTEquipos w(s.estado(), s.f);
  w.show();
  w.FormActivate();
  Procesa();
  CadaEdificio(w, [&] {
    const int nodos = sistemas::NodosArbol(s.estado().EdificioActivo()->NumSistemasResidenciales());
    for (int n = 0; n < nodos; ++n) {
      w.SeleccionaNodo(n);
      w.LVSistemasClick();
      Procesa();
      MuestraPaginas(w, w.PageControl1);
    }
  });
  orden(w);
}

template <class Ventana>
void VentanaCalculo(Sesion& s, Pagina pagina, const std::function<void(Ventana&)>& orden) {
  s.estado().PaginaSiguiente = pagina;
  Ventana w(s.estado(), s.f);
  w.FormCreate();
  w.show();
  Procesa();
  MuestraPaginas(w, w.PageControl1);
  orden(w);
}

struct Proyecto {
  std::string nombre;
  std::function<void(Sesion&)> abre;
};

class Identidad : public ::testing::TestWithParam<int> {};

std::vector<Proyecto> Proyectos(const fs::path& carpeta) {
  const fs::path edificios = pruebas::fixtures() / "edificios";
  const fs::path texto = pruebas::fixtures() / "project" / "texto";
  auto fichero = [](fs::path p) { return [p](Sesion& s) { s.Abre(p); }; };
  using pruebas::CasaEn;
  return {
      {"casa_D3", fichero(edificios / "casa_D3.xml")},
      {"bloque_B4", fichero(edificios / "bloque_B4.xml")},
      {"oficina_C2", fichero(edificios / "oficina_C2.xml")},
      {"v20", fichero(texto / "v20.txt")},
      {"v22", fichero(texto / "v22.txt")},
      {"v24", fichero(texto / "v24.txt")},
      {"iee", [](Sesion& s) { s.Importa(pruebas::fixtures() / "iee" / "informe.xml"); }},
      {"Illes_Balears", fichero(CasaEn(carpeta, "palma.xml", "Illes Balears"))},
      {"Las_Palmas", fichero(CasaEn(carpeta, "laspalmas.xml", "Las Palmas"))},
      {"Ceuta", fichero(CasaEn(carpeta, "ceuta.xml", "Ceuta"))},
      {"Melilla", fichero(CasaEn(carpeta, "melilla.xml", "Melilla",
                                 [](DatosGenerales& d) {
                                   d.TipoCalculoHE = "Reforma <25% envolvente";
                                   d.Equipos_Defecto = "NO";
                                   d.Modo_Vision = "Completo";
                                 }))},
  };
}

TEST_P(Identidad, MostrarYGuardarSinTeclearNoCambiaNada) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  const Proyecto p = Proyectos(programa.path())[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(p.nombre);
  Sesion s(programa.path());
  p.abre(s);
  // The copy the project now is: "Nuevo" answered "Sí" writes over it.
  const std::string abierto = s.GuardaComo(s.f.SBGuardar, "copia.xml");
  const Cifras cifras = Certifica(*s.estado().EdificioActivo());
  auto igual = [&](const std::string& guardado, const char* donde) {
    EXPECT_EQ(pruebas::firstDifference(abierto, guardado), "") << donde;
    EXPECT_EQ(Certifica(*s.estado().EdificioActivo()), cifras) << donde;
  };

  VentanaEdificio(s, [&](TDefEdificio& w) { igual(s.GuardaComo(w.SBGuardar, "edificio.xml"), "edificio"); });
  // "Imprimir" commits the window first; whether it prints or asks for data, nothing moves.
  VentanaEdificio(s, [&](TDefEdificio& w) {
    w.SBImpresorClick();
    igual(s.GuardaComo(w.SBGuardar, "imprimir.xml"), "imprimir");
  });
  VentanaSistemas(s, [&](TTEquipos& w) { igual(s.GuardaComo(w.SBGuardar, "sistemas.xml"), "sistemas"); });
  VentanaCalculo<TResultadosT>(s, Pagina::Resultados, [&](TResultadosT& w) {
    igual(s.GuardaComo(w.SBGuardar, "resultados.xml"), "resultados");
  });
  VentanaCalculo<THE1>(s, Pagina::HE1, [&](THE1& w) { igual(s.GuardaComo(w.SBGuardar, "he.xml"), "cumplimiento"); });
  // "Nuevo" answered "Sí": a question, if any, writes the copy as it was.
  VentanaEdificio(s, [&](TDefEdificio& w) {
    s.rec.saveAnswers.clear();
    s.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
    w.SBNuevoClick();
  });
  EXPECT_EQ(pruebas::firstDifference(abierto, pruebas::SinSello(Lee(programa.path() / "proyectos" / "copia.xml"))), "")
      << "Nuevo";

  // The copy again, duplicated through the building window: the base is the one opened and
  // the improved one its copy, after every page of both and the switch in both windows.
  s.Abre(programa.path() / "proyectos" / "copia.xml");
  const std::string base = Registro(s.estado(), *s.estado().EdificioActivo());
  VentanaEdificio(s, [&](TDefEdificio& w) { w.SBDuplicarClick(); });
  ASSERT_NE(s.estado().GestorEdificios->m_viejo, nullptr);
  const Edificio& viejo = *s.estado().GestorEdificios->m_viejo;
  EXPECT_EQ(pruebas::firstDifference(base, Registro(s.estado(), viejo)), "") << "duplicar";
  const std::string mejorado = Registro(s.estado(), *s.estado().EdificioActivo());
  auto ambos = [&](const char* donde) {
    EXPECT_EQ(pruebas::firstDifference(base, Registro(s.estado(), viejo)), "") << donde << ": base";
    EXPECT_EQ(pruebas::firstDifference(mejorado, Registro(s.estado(), *s.estado().EdificioActivo())), "")
        << donde << ": mejorado";
  };
  VentanaEdificio(s, [&](TDefEdificio&) { ambos("edificio"); });
  VentanaSistemas(s, [&](TTEquipos&) { ambos("sistemas"); });
  EXPECT_EQ(Certifica(*s.estado().EdificioActivo()), cifras) << "mejorado";
  platform::qt::setModalHook(previo);
}

std::string NombreProyecto(const ::testing::TestParamInfo<int>& info) {
  static const std::vector<std::string> nombres = {"casa_D3", "bloque_B4",     "oficina_C2", "v20",   "v22",    "v24",
                                                   "iee",     "Illes_Balears", "Las_Palmas", "Ceuta", "Melilla"};
  return nombres[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Proyectos, Identidad, ::testing::Range(0, 11), NombreProyecto);

}  // namespace

namespace {

// The house in E1 with the objective and the default-equipment choice a new project holds,
// certified; then with "Certificación" pressed on the title page, certified again: the same
// figures, and no cooling for a dwelling in E1 (the certification's rule).
TEST(ObjetivoMostrado, UnProyectoNuevoCertificaComoCertificacion) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  for (const bool nuevo : {false, true}) {
    for (const char* equipos : {"SI", "NO"}) {
      SCOPED_TRACE(std::string(nuevo ? "Nuevo" : "arranque") + ", equipos por defecto " + equipos);
      Sesion s(programa.path());
      if (nuevo) {
        s.rec.saveAnswers.push_back(platform::SaveAnswer::No);
        s.f.SBNuevoClick();
      }
      const DatosGenerales inicio = s.estado().EdificioActivo()->GetDatosGenerales();
      EXPECT_EQ(inicio.Tiposimulacion, ObjetivoCalculo::Certificacion);
      EXPECT_TRUE(s.f.RBCertificacion->isChecked());
      const fs::path casa = pruebas::CasaEn(programa.path(), "e1.xml", "Burgos", [&](DatosGenerales& d) {
        d.Tiposimulacion = inicio.Tiposimulacion;
        d.Equipos_Defecto = equipos;
      });
      s.Abre(casa);
      ASSERT_EQ(s.estado().EdificioActivo()->GetLocalizacion().zona_temperatura, "E1");
      const Cifras comoNuevo = Certifica(*s.estado().EdificioActivo());
      s.f.RBCertificacionClick();
      const Cifras certificacion = Certifica(*s.estado().EdificioActivo());
      EXPECT_EQ(comoNuevo, certificacion);
      EXPECT_FLOAT_EQ(s.estado().EdificioActivo()->GetCalculo()->m_BaseCalculo.Mes(MensualBC::EPNoRRefrigeracion)[0],
                      0.0f);
    }
  }
  platform::qt::setModalHook(previo);
}

// An objective the program does not have: told as the file opens, shown and held as the
// certification, and written so by the next save, which the next opening reads in silence.
TEST(ObjetivoMostrado, UnObjetivoDesconocidoSeGuardaComoElQueSeMuestra) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  std::string texto = Lee(pruebas::fixtures() / "edificios" / "casa_D3.xml");
  const std::string de = "<Tiposimulacion name=\"Certificacion\" />";
  ASSERT_NE(texto.find(de), std::string::npos);
  texto.replace(texto.find(de), de.size(), "<Tiposimulacion name=\"Auditoria\" />");
  const fs::path fichero = programa.path() / "proyectos" / "auditoria.xml";
  pruebas::writeFile(fichero, texto);
  Sesion s(programa.path());
  s.Abre(fichero);
  ASSERT_FALSE(s.rec.messages.empty());
  std::string dichos;
  for (const auto& m : s.rec.messages) dichos += m.text + "\n";
  EXPECT_NE(dichos.find("'Tiposimulacion' tiene el texto 'Auditoria'"), std::string::npos) << dichos;
  EXPECT_TRUE(s.f.RBCertificacion->isChecked());
  EXPECT_EQ(s.estado().EdificioActivo()->GetDatosGenerales().Tiposimulacion, ObjetivoCalculo::Certificacion);
  const std::string guardado = s.GuardaComo(s.f.SBGuardar, "reguardado.xml");
  EXPECT_NE(guardado.find("<Tiposimulacion name=\"Certificacion\" />"), std::string::npos);
  s.rec.messages.clear();
  s.Abre(programa.path() / "proyectos" / "reguardado.xml");
  for (const auto& m : s.rec.messages) EXPECT_EQ(m.text.find("Tiposimulacion"), std::string::npos) << m.text;
  platform::qt::setModalHook(previo);
}

}  // namespace
