/*
 * Builds the tab row shared by the page windows and keeps it in step with the project. The table
 * kPestanas fixes the order of the tabs, and both directions between tab index and page go through
 * it. DestinoDeFila turns the tab in front into a page, passing the calculation pages through the
 * main window's gate. SincronizaFila sets visibility, captions and the building switch from the
 * program's state, and needs an active building.
 */
#include "app/Umarcopaginas.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "app/ServiciosVentanaPrincipal.h"
#include "model/Edificio.h"
#include "platform/qt/Controles.h"

namespace marco {

namespace {

// The tabs of the row and the page each one names.
struct Tab {
  const char* nombre;
  const char* texto;
  Pagina pagina;
};
// The order is binding: ConstruyeFilaPrincipal assigns p[0] to p[6] to named members, and
// kPestanaComparacion is 5, the position of Comparacion here. Moving an entry means changing both.
constexpr std::array<Tab, 7> kPestanas{{
    {"TSTituloAutor", "Título", Pagina::TituloAutor},
    {"TSGlobales", "Global", Pagina::Global},
    {"TSEdificio", "Edificio", Pagina::Muros},
    {"TSEquipos", "Instalaciones", Pagina::Equipos},
    {"TSResultados", "Certificación", Pagina::Resultados},
    {"TSComparacion", "Comp.Rehabilitado", Pagina::Comparacion},
    {"TSHE1", "HE", Pagina::HE1},
}};

int Indice(Pagina p) {
  for (std::size_t i = 0; i < kPestanas.size(); ++i)
    if (kPestanas[i].pagina == p) return static_cast<int>(i);
  // Reached for a page without a tab, such as Pagina::Imprimir.
  return -1;
}

}  // namespace

PaginasFila ConstruyeFila(QTabWidget* fila) {
  PaginasFila p{};
  for (std::size_t i = 0; i < kPestanas.size(); ++i) {
    const Tab& t = kPestanas[i];
    p[i] = platform::qt::Nombrado(new QWidget, t.nombre);
    fila->addTab(p[i], QString::fromUtf8(t.texto));
  }
  return p;
}

std::optional<Pagina> PaginaDePestana(int i) {
  if (i < 0 || i >= static_cast<int>(kPestanas.size())) return std::nullopt;
  return kPestanas[static_cast<std::size_t>(i)].pagina;
}

std::optional<Pagina> DestinoDeFila(QTabWidget* fila, ServiciosVentanaPrincipal& servicios,
                                    std::span<const Pagina> propias) {
  const std::optional<Pagina> p = PaginaDePestana(fila->currentIndex());
  if (!p || (*p != Pagina::Resultados && *p != Pagina::HE1)) return p;
  // Searched before the gate is asked, because CompruebaAccesoCalculo may show messages that a
  // page of the window's own should not raise.
  if (std::find(propias.begin(), propias.end(), *p) != propias.end()) return p;
  if (servicios.CompruebaAccesoCalculo()) return p;
  MuestraTitulo(fila);
  return Pagina::TituloAutor;
}

void MuestraTitulo(QTabWidget* fila) {
  const QSignalBlocker b(fila);
  fila->setCurrentIndex(Indice(Pagina::TituloAutor));
}

void SincronizaFila(QTabWidget* fila, QGroupBox* rgEdificio, QButtonGroup* edificios, QToolButton* duplicar,
                    QToolButton* borrar, const EstadoPrograma& estado, const ServiciosVentanaPrincipal& servicios) {
  const DatosGenerales g = estado.EdificioActivo()->GetDatosGenerales();
  const bool mejorado = estado.GestorEdificios->m_nuevo != nullptr;
  const bool existente = EsExistente(g.Modo_trabajo);
  fila->setTabVisible(Indice(Pagina::HE1), ConComprobacionesCTE(g.Tiposimulacion));
  fila->setTabVisible(Indice(Pagina::Resultados), true);
  fila->setTabText(Indice(Pagina::Resultados),
                   QString::fromUtf8(CalificaComoCertificacion(g.Tiposimulacion) ? "Certificación" : "Simulación"));
  fila->setTabVisible(Indice(Pagina::Equipos), true);
  fila->setTabVisible(Indice(Pagina::Comparacion), mejorado);
  edificios->button(0)->setText(existente ? "Existente" : "Base");
  edificios->button(1)->setText(existente ? "Rehabilitado" : "Mejorado");
  rgEdificio->setVisible(mejorado);
  {
    // Shows the main window's choice only: no switch, nothing stored.
    const QSignalBlocker bloqueo(edificios);
    // A negative choice from the main window is shown as button 0.
    platform::qt::SeleccionaGrupo(edificios, std::max(0, servicios.EdificioSeleccionado()));
  }
  duplicar->setVisible(!mejorado);
  borrar->setVisible(mejorado);
}

}  // namespace marco
