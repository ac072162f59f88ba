// The thermal-bridge and surroundings pages acting as a user. Cases marked
// MENDED differ from the original behaviour on purpose.
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QXYSeries>
#include <QtWidgets>
#include <cstdlib>
#include <filesystem>

#include "../app/Uform1_apoyo.h"
#include "building/PuentesPagina.h"
#include "building/Uedificio.h"
#include "engine/demanda/Envolvente.h"
#include "funbas/PuentesTermicos.h"
#include "model/Edificio.h"

namespace {

using pruebas::VentanaPrueba;

// The key code is 0 and the character travels as the event's text, which is what the edit inserts.
// An empty text sends nothing here.
void Teclas(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsa);
  }
}

// Holds a reference to the state owned by the main form, so the VentanaPrueba must be declared
// before it and outlive it. `prepara` runs before the window is built, so the window opens on the
// finished building.
struct Pagina {
  Pagina(VentanaPrueba& v, QWidget* (*hoja)(TDefEdificio&), void (*prepara)(Edificio&)) : estado(v.form->Estado()) {
    prepara(*estado.EdificioActivo());
    // The leading `::` reaches the page enumeration; inside this struct a bare Pagina is the
    // struct itself.
    estado.PaginaSiguiente = ::Pagina::Muros;
    w = std::make_unique<TDefEdificio>(estado, *v.form);
    w->resize(1280, 800);
    w->show();
    QApplication::setActiveWindow(w.get());
    w->PageControl4->setCurrentWidget(hoja(*w));
    QApplication::processEvents();
  }
  ~Pagina() { w.reset(); }
  // Leaves the focus in the edit, so the text is not committed yet. The tests call Foco on another
  // widget next, or type into another edit, to store it.
  void Teclea(QLineEdit* e, const char* texto) {
    Foco(e);
    e->selectAll();
    Teclas(e, QString::fromUtf8(texto));
  }
  void Foco(QWidget* e) {
    e->setFocus();
    QApplication::processEvents();
  }
  // Returned by value: a snapshot of that moment, so the tests ask again after every action.
  Construccion C() { return estado.EdificioActivo()->GetConstruccion(); }
  EstadoPrograma& estado;
  std::unique_ptr<TDefEdificio> w;
};

std::string T(const QLineEdit* e) { return e->text().toStdString(); }

// A zone of 200 m2 and 600 m3, 3 m high, with 100 m2 on the ground and two walls of 120 m2. These
// areas give the length estimates something to work on, and D3 selects the table of defaults used
// by the junction test.
void ConGeometria(Edificio& e) {
  Localizacion l = e.GetLocalizacion();
  l.zona_temperatura = "D3";
  l.latitud = 40;
  e.SetLocalizacion(l);
  Recinto& r = *e.GetRecinto(0);
  r.Suelo_habitable_m2 = 200;
  r.Volumen_total_m3 = 600;
  r.AreaSueloTerreno[0] = 100;
  r.AreaMuroExt[0][0] = 120;
  r.AreaMuroExt[0][3] = 120;
  Construccion c = e.GetConstruccion();
  c.Longitud_puentes_termicos_modo = "";  // MENDED: an empty mode counts as "Estimados"
  e.SetConstruccion(c);
}

QWidget* HojaPuentes(TDefEdificio& w) { return w.TSPT; }
QWidget* HojaEntorno(TDefEdificio& w) { return w.TSLocalidad; }

// Goes from "Estimados" to "Facilitados" and back. The expected lengths come from the same engine
// function applied to the same building, so no figures are copied here.
TEST(VentanaPuentes, LengthModeKeepsTheEstimatesAndStoresOnlyGivenLengths) {
  VentanaPrueba v;
  Pagina p(v, HojaPuentes, ConGeometria);
  const engine::demanda::LongitudesPuentes est =
      engine::demanda::EstimaLongitudesPuentes(*p.estado.EdificioActivo(), 0, 0);
  // An estimate of 0 would make the comparisons below pass even if nothing had been stored.
  ASSERT_GT(est.sueloTerreno, 0);
  EXPECT_EQ(p.C().Longitud_puentes_termicos_modo, "Estimados");
  EXPECT_TRUE(p.w->RBEstimados->isChecked());
  QLineEdit* terreno = p.w->ELong[11];
  EXPECT_TRUE(terreno->isReadOnly());
  EXPECT_EQ(T(terreno), edificio::TextoCincoCifras(est.sueloTerreno, 0, ','));

  // MENDED: passing through the edits in "Estimados" stores nothing (it cleared the lengths).
  p.Teclea(p.w->ELong[3], "99");
  p.Foco(p.w->ELong[4]);
  p.Foco(p.w->EForjado);
  EXPECT_FLOAT_EQ(p.C().Perimetro_suelo_terreno, est.sueloTerreno);
  EXPECT_FLOAT_EQ(p.C().Long_pilares_Sur, est.pilares[3]);

  // "Facilitados" keeps the estimates, now editable, and stores what is typed.
  p.w->RBFacilitados->click();
  EXPECT_EQ(p.C().Longitud_puentes_termicos_modo, "Facilitados");
  EXPECT_FALSE(terreno->isReadOnly());
  EXPECT_EQ(T(terreno), edificio::TextoCincoCifras(est.sueloTerreno, 0, ','));
  p.Teclea(terreno, "12,6");
  p.Foco(p.w->ELong[0]);
  EXPECT_EQ(T(terreno), "13");
  EXPECT_FLOAT_EQ(p.C().Perimetro_suelo_terreno, 12.6f);  // as typed, shown in whole metres

  // Back to "Estimados": the estimates replace the given lengths.
  p.w->RBEstimados->click();
  EXPECT_FLOAT_EQ(p.C().Perimetro_suelo_terreno, est.sueloTerreno);
  EXPECT_TRUE(terreno->isReadOnly());
}

// A typical junction kind brings its own pillar and window kinds, with the values locked;
// switching to given values keeps those numbers and unlocks them.
TEST(VentanaPuentes, ChoosingAJunctionKindAppliesItsDefaults) {
  VentanaPrueba v;
  Pagina p(v, HojaPuentes, ConGeometria);
  p.w->RBPuentesTipicos->click();
  p.w->RGForjadosItems->button(2)->click();  // "Aislamiento continuo "
  Construccion c = p.C();
  EXPECT_EQ(c.Def_Puentes_termicos, 2);
  EXPECT_EQ(c.Def_Puentes_termicos_pilares, 1);
  EXPECT_EQ(c.Def_Puentes_termicos_ventanas, 1);
  EXPECT_EQ(c.Existencia_pilares, 0);
  TFunBas::ValoresPuentes d;
  // Asks for the defaults of the same three kinds (2, 1, 1) and zone that the click should have
  // stored, so the comparison follows the table if it changes.
  TFunBas::PuentesTermicosDefecto(d, 2, 1, 1, "D3");
  EXPECT_FLOAT_EQ(c.U_L_Puentes_forjados, d.forjados.uL);
  EXPECT_EQ(T(p.w->EPsi[1]), edificio::TextoGeneral(d.forjados.uL, ','));
  EXPECT_TRUE(p.w->EPsi[1]->isReadOnly());
  EXPECT_TRUE(p.w->RGPuentesPilar->isHidden());
  EXPECT_TRUE(p.w->RGPuentesVentanas->isHidden());
  EXPECT_TRUE(p.w->BitBtn20->isHidden());
  EXPECT_TRUE(p.w->EAnchuraPilar->isHidden());

  // Given values: editable, the values kept, and the existence group decides the pillar pair.
  p.w->RBPuentesEspeciales->click();
  EXPECT_EQ(p.C().Def_Puentes_termicos, 4);
  EXPECT_FLOAT_EQ(p.C().U_L_Puentes_forjados, d.forjados.uL);
  EXPECT_FALSE(p.w->EPsi[1]->isReadOnly());
  EXPECT_TRUE(p.w->RGForjados->isHidden());
  EXPECT_FALSE(p.w->RGPuentesExistenciaPilares->isHidden());
  // Storing 1 hides the pair of pillar edits at index 5; the preceding choice had left this field
  // at 0.
  p.w->RGPuentesExistenciaPilaresItems->button(1)->click();
  EXPECT_EQ(p.C().Existencia_pilares, 1);
  EXPECT_TRUE(p.w->EPsi[5]->isHidden());
  EXPECT_TRUE(p.w->EFi[5]->isHidden());
  p.Teclea(p.w->EPsi[1], "0,456");
  p.Foco(p.w->EFi[1]);
  EXPECT_FLOAT_EQ(p.C().U_L_Puentes_forjados, 0.456f);  // as typed, and shown as typed
  EXPECT_EQ(T(p.w->EPsi[1]), "0,456");

  // The commit of the page in front stores the slab thickness too.
  p.w->EForjado->setText("0,257");
  p.w->EForjado->setModified(true);  // as the user's keys leave it
  p.w->GuardaTodo();
  EXPECT_FLOAT_EQ(p.C().Espesor_forjado, 0.257f);
}

// Reads the chart by position: series 18 is the area whose upper line is the obstacle profile,
// with seven points and the south at index 3. The casts are unchecked, so a change in the order of
// the series must be carried here.
TEST(VentanaEntorno, ATypedObstacleRedrawsTheChartWithItsProfile) {
  VentanaPrueba v;
  Pagina p(v, HojaEntorno, ConGeometria);
  QChart* chart = p.w->ChartSombras->chart();
  ASSERT_EQ(chart->series().size(), 20);
  auto* perfil = static_cast<QAreaSeries*>(chart->series()[18])->upperSeries();
  ASSERT_EQ(perfil->count(), 7);
  EXPECT_FLOAT_EQ(perfil->at(3).y(), 0);
  // Number of points of the first curve before any redraw, kept to show later that redrawing
  // replaces points instead of adding them.
  const int junio = static_cast<QXYSeries*>(chart->series()[0])->count();
  EXPECT_EQ(T(p.w->EEnt[4]), "0,0");

  p.Teclea(p.w->EEnt[4], "10");  // south height
  p.Teclea(p.w->EEnt[5], "10");  // south distance
  p.Foco(p.w->EEnt[6]);
  EXPECT_FLOAT_EQ(p.estado.EdificioActivo()->GetObstaculosRemotos()[ObstaculosRemotos::Sur_Altura], 10);
  EXPECT_EQ(T(p.w->EEnt[5]), "10,0");
  ASSERT_EQ(perfil->count(), 7);
  // An obstacle 10 m high at 10 m is seen at an angle of atan(10/10), 45 degrees; the tolerance of
  // 0.001 covers the small offset in the calculation.
  EXPECT_NEAR(perfil->at(3).y(), 44.9999, 1e-3);
  // Redrawing again leaves every series as it was.
  p.Foco(p.w->EEnt[7]);
  EXPECT_EQ(static_cast<QXYSeries*>(chart->series()[0])->count(), junio);
  EXPECT_EQ(static_cast<QXYSeries*>(chart->series()[19])->count(), 11);

  p.w->BBOcultarPosicionSol->click();
  EXPECT_TRUE(p.w->ChartSombras->isHidden());
}

// Pictures for looking at (TALVO_CAPTURAS=<folder>), never compared.
TEST(VentanaEntorno, Capturas) {
  // Without the variable the test is skipped, so ordinary runs write no files.
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const QString dir = QString::fromUtf8(carpeta);
  VentanaPrueba v;
  std::error_code ec;
  // The link must exist before the window is built, so that its pictures are found. The error code
  // form does not throw if the link is already there.
  std::filesystem::create_directory_symlink(pruebas::programa() / "bmp", v.form->Estado().CarpetaPrograma / "bmp", ec);
  Pagina p(v, HojaEntorno, ConGeometria);
  p.w->showNormal();
  p.w->resize(1366, 768);
  QApplication::processEvents();
  p.Teclea(p.w->EEnt[4], "10");
  p.Teclea(p.w->EEnt[5], "20");
  p.Foco(p.w->EEnt[6]);
  p.w->grab().save(dir + "/entorno_pagina.png");
  // One window serves for both pictures: it is enough to change the tab and let the events paint
  // it.
  p.w->PageControl4->setCurrentWidget(p.w->TSPT);
  QApplication::processEvents();
  p.w->grab().save(dir + "/puentes_pagina.png");
}

}  // namespace
