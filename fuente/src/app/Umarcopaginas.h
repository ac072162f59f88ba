#pragma once
// The frame of the page windows: the main window's tab row, one empty named page per
// tab, and the toolbar in the row's corner, wired to the window's handlers of the same
// names. The main window, the building and the systems windows build theirs with it;
// the other page windows get it through TVentanaPaginas.

#include <QButtonGroup>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <optional>
#include <span>

#include "model/EstadoPrograma.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"

class ServiciosVentanaPrincipal;

namespace marco {

inline constexpr int kPestanaComparacion = 5;

// The pages of the row, in tab order: "TSTituloAutor" .. "TSHE1".
using PaginasFila = std::array<QWidget*, 7>;
// Adds the row's tabs to `fila`, captioned alike in every window.
PaginasFila ConstruyeFila(QTabWidget* fila);
// The page tab `i` stands for; none out of range.
std::optional<Pagina> PaginaDePestana(int i);
// The title tab in front of the row, without a change signal: no page handles it.
void MuestraTitulo(QTabWidget* fila);
// Where the tab in front of the row leads. The calculation pages pass the main window's gate
// (CompruebaAccesoCalculo, its messages shown) first; refused, they lead to the title page,
// its tab brought to the front without a change signal. `propias`, the pages the window shows
// itself, pass no gate.
std::optional<Pagina> DestinoDeFila(QTabWidget* fila, ServiciosVentanaPrincipal& servicios,
                                    std::span<const Pagina> propias = {});

// The row, the building switch and the toolbar as the project stands, in every page window:
// the compliance tab for a code-checking objective, the results tab's caption for the
// objective, the comparison tab, the switch (the main window's choice shown, nothing switched,
// captioned for the kind of work) and "Borrar" with an improved building, "Duplicar" without.
void SincronizaFila(QTabWidget* fila, QGroupBox* rgEdificio, QButtonGroup* edificios, QToolButton* duplicar,
                    QToolButton* borrar, const EstadoPrograma& estado, const ServiciosVentanaPrincipal& servicios);
template <class V>
void SincronizaFila(V& v, const EstadoPrograma& estado, const ServiciosVentanaPrincipal& servicios) {
  SincronizaFila(v.PageControl1, v.RGEdificio, v.RGEdificioItems, v.SBDuplicar, v.SBBorrar, estado, servicios);
}

// The row on the window's `PageControl1`, its pages in the window's members of the same
// names, the comparison tab hidden until an improved building shows it.
template <class V>
void ConstruyeFilaPrincipal(V& v) {
  const PaginasFila p = ConstruyeFila(v.PageControl1);
  v.TSTituloAutor = p[0];
  v.TSGlobales = p[1];
  v.TSEdificio = p[2];
  v.TSEquipos = p[3];
  v.TSResultados = p[4];
  v.TSComparacion = p[5];
  v.TSHE1 = p[6];
  v.PageControl1->setTabVisible(kPestanaComparacion, false);
}

// The toolbar and the building switch in the corner of the window's tab row.
template <class V>
void ConstruyeBarra(V& v, const char* pistaAcerca) {
  const platform::qt::BarraPrincipal b = platform::qt::ConstruyeBarraPrincipal(&v, pistaAcerca);
  v.ToolBarPrincipal = b.barra;
  v.SBAcerca = b.SBAcerca;
  v.SBNuevo = b.SBNuevo;
  v.SBAbrir = b.SBAbrir;
  v.SBGuardar = b.SBGuardar;
  v.SBBorrar = b.SBBorrar;
  v.SBDuplicar = b.SBDuplicar;
  v.SBImpresor = b.SBImpresor;
  v.CGauge5 = b.CGauge5;
  v.RGEdificio = b.RGEdificio;
  v.RGEdificioItems = b.RGEdificioItems;
  v.PageControl1->setCornerWidget(v.ToolBarPrincipal, Qt::TopRightCorner);
}

// The toolbar's buttons, the building switch and the About panel's "Ocultar" to the
// window's handlers. Called once the window is built, so building it runs none of them.
template <class V>
void ConectaBarra(V& v) {
  QObject::connect(v.RGEdificioItems, &QButtonGroup::idToggled, &v, [&v](int, bool marcado) {
    if (!marcado) return;
    // The switch takes the entry being typed into the building it was typed for.
    platform::qt::TomaEntradaConFoco(v);
    v.RGEdificioClick();
  });
  QObject::connect(v.SBAcerca, &QToolButton::clicked, &v, &V::SBAcercaClick);
  QObject::connect(v.SBNuevo, &QToolButton::clicked, &v, &V::SBNuevoClick);
  QObject::connect(v.SBAbrir, &QToolButton::clicked, &v, &V::SBAbrirClick);
  QObject::connect(v.SBGuardar, &QToolButton::clicked, &v, &V::SBGuardarClick);
  QObject::connect(v.SBBorrar, &QToolButton::clicked, &v, &V::SBBorrarClick);
  QObject::connect(v.SBDuplicar, &QToolButton::clicked, &v, &V::SBDuplicarClick);
  QObject::connect(v.SBImpresor, &QToolButton::clicked, &v, &V::SBImpresorClick);
  QObject::connect(v.BBZonaClimatica, &QPushButton::clicked, &v, &V::BBZonaClimaticaClick);
}

}  // namespace marco
