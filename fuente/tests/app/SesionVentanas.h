#pragma once
// A session of the program as its user has it, for the window tests: the main window with a
// recording dialogue, projects opened and saved through its commands, every window opened
// as the page router opens it with each of its pages shown, and the figures a building
// certifies.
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
#include "Maquetacion.h"
#include "Rutas.h"
#include "SinSello.h"
#include "app/Uform1.h"
#include "building/Uedificio.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "systems/SeleccionServicios.h"
#include "systems/Uequipos.h"

namespace pruebas::sesion {

namespace fs = std::filesystem;

inline std::string Lee(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void Procesa() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The figures a building certifies.
struct Cifras {
  std::vector<float> meses;
  std::string letras;
  bool operator==(const Cifras&) const = default;
};
inline void PrintTo(const Cifras& c, std::ostream* os) {
  for (float m : c.meses) *os << m << " ";
  *os << c.letras;
}

inline Cifras Certifica(Edificio& e) {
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
inline std::string Registro(const EstadoPrograma& estado, const Edificio& e) {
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
inline void MuestraPaginas(QWidget& w, QTabWidget* fila) {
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
inline void VentanaEdificio(Sesion& s, const std::function<void(TDefEdificio&)>& orden) {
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
inline void VentanaSistemas(Sesion& s, const std::function<void(TTEquipos&)>& orden) {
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

inline std::vector<Proyecto> Proyectos(const fs::path& carpeta) {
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

}  // namespace pruebas::sesion
