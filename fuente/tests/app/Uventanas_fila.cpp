// The tab row of every page window and of the main window: one mapping of its tabs to pages,
// one calculation gate, one rule for what the row and the building switch show.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <functional>
#include <memory>
#include <string>

#include "Uform1_apoyo.h"
#include "app/Uventanapaginas.h"
#include "building/Uedificio.h"
#include "compliance/Uhe1.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "results/Uresultadost.h"
#include "systems/Uequipos.h"

namespace {

using pruebas::VentanaPrueba;

// A page window opened on the page it serves, built but not run (no calculation).
struct Ventana {
  const char* nombre;
  Pagina pagina;
  std::function<std::unique_ptr<TVentanaPaginas>(EstadoPrograma&, ServiciosVentanaPrincipal&)> crea;
};

const std::vector<Ventana>& Ventanas() {
  static const std::vector<Ventana> v = {
      {"edificio", Pagina::Global,
       [](EstadoPrograma& e, ServiciosVentanaPrincipal& s) { return std::make_unique<TDefEdificio>(e, s); }},
      {"instalaciones", Pagina::Equipos,
       [](EstadoPrograma& e, ServiciosVentanaPrincipal& s) { return std::make_unique<TTEquipos>(e, s); }},
      {"resultados", Pagina::Resultados,
       [](EstadoPrograma& e, ServiciosVentanaPrincipal& s) { return std::make_unique<TResultadosT>(e, s); }},
      {"he", Pagina::HE1, [](EstadoPrograma& e, ServiciosVentanaPrincipal& s) { return std::make_unique<THE1>(e, s); }},
  };
  return v;
}

// Every window's calculation tabs but its own pass the gate: refused, its messages show once,
// the title tab comes to the front and the window leaves for the title page.
TEST(FilaVentanas, LaPuertaDelCalculoEnCadaVentana) {
  for (const Ventana& v : Ventanas()) {
    for (const int tab : {TVentanaPaginas::kTabResultados, TVentanaPaginas::kTabHE}) {
      const bool propia = (tab == TVentanaPaginas::kTabResultados && v.pagina == Pagina::Resultados) ||
                          (tab == TVentanaPaginas::kTabHE && v.pagina == Pagina::HE1);
      if (propia) continue;
      SCOPED_TRACE(std::string(v.nombre) + " tab " + std::to_string(tab));
      VentanaPrueba p;
      EstadoPrograma& estado = p.form->Estado();
      estado.EdificioActivo()->GetRecinto(0)->Suelo_habitable_m2 = 0;  // the gate refuses
      estado.PaginaSiguiente = v.pagina;
      auto w = v.crea(estado, *p.form);
      estado.SalirPrograma = true;
      p.rec.messages.clear();
      w->PageControl1->setTabVisible(tab, true);
      w->PageControl1->setCurrentIndex(tab);
      EXPECT_FALSE(p.rec.messages.empty());
      EXPECT_EQ(w->PageControl1->currentIndex(), 0);
      EXPECT_EQ(estado.PaginaSiguiente, Pagina::TituloAutor);
      EXPECT_FALSE(estado.SalirPrograma);
    }
  }
  // The main window's row, the same gate.
  VentanaPrueba p;
  p.form->Estado().EdificioActivo()->GetRecinto(0)->Suelo_habitable_m2 = 0;
  p.form->PageControl1->setCurrentWidget(p.form->TSHE1);
  EXPECT_FALSE(p.rec.messages.empty());
  EXPECT_EQ(p.form->PageControl1->currentWidget(), p.form->TSTituloAutor);
  EXPECT_EQ(p.form->Estado().PaginaActual, Pagina::TituloAutor);
}

// What the row and the switch show follows the project in every window: an existing building
// with its refurbished one, the objective a free simulation.
TEST(FilaVentanas, LaFilaYElSelectorSiguenAlProyecto) {
  for (const Ventana& v : Ventanas()) {
    SCOPED_TRACE(v.nombre);
    VentanaPrueba p;
    EstadoPrograma& estado = p.form->Estado();
    DatosGenerales g = estado.EdificioActivo()->GetDatosGenerales();
    g.Modo_trabajo = ModoTrabajo::Existente;
    g.Tiposimulacion = ObjetivoCalculo::Simulacion;
    estado.EdificioActivo()->SetDatosGenerales(g);
    p.form->DuplicarEdificio();
    estado.PaginaSiguiente = v.pagina;
    auto w = v.crea(estado, *p.form);
    w->FormCreate();
    EXPECT_EQ(w->PageControl1->tabText(TVentanaPaginas::kTabResultados), QString::fromUtf8("Simulación"));
    EXPECT_FALSE(w->PageControl1->isTabVisible(TVentanaPaginas::kTabHE));
    EXPECT_TRUE(w->PageControl1->isTabVisible(TVentanaPaginas::kTabComparacion));
    EXPECT_EQ(w->RGEdificioItems->button(0)->text(), "Existente");
    EXPECT_EQ(w->RGEdificioItems->button(1)->text(), "Rehabilitado");
    EXPECT_EQ(w->RGEdificioItems->checkedId(), 1);
    EXPECT_FALSE(w->RGEdificio->isHidden());
    EXPECT_FALSE(w->SBBorrar->isHidden());
    EXPECT_TRUE(w->SBDuplicar->isHidden());
  }
}

// "Borrar edificio" of a page window: refused, the window and both buildings stay; confirmed,
// the building goes and the window leaves for the title page.
TEST(FilaVentanas, BorrarPreguntaAntesDeIrseAlTitulo) {
  for (const platform::SaveAnswer respuesta : {platform::SaveAnswer::Cancel, platform::SaveAnswer::Ok}) {
    const bool acepta = respuesta == platform::SaveAnswer::Ok;
    SCOPED_TRACE(acepta ? "Aceptar" : "Cancelar");
    VentanaPrueba p;
    EstadoPrograma& estado = p.form->Estado();
    p.form->DuplicarEdificio();
    estado.PaginaSiguiente = Pagina::Global;
    auto w = std::make_unique<TDefEdificio>(estado, *p.form);
    w->FormCreate();
    estado.PaginaSiguiente = Pagina::Global;
    p.rec.clear();
    p.rec.saveAnswers = {respuesta};
    w->SBBorrar->click();
    EXPECT_EQ(p.rec.questions, std::vector<std::string>{"Borrar edificio"});
    EXPECT_EQ(estado.GestorEdificios->m_nuevo == nullptr, acepta);
    EXPECT_EQ(estado.PaginaSiguiente, acepta ? Pagina::TituloAutor : Pagina::Global);
  }
}

}  // namespace
