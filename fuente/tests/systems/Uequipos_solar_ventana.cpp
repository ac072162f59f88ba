// The two solar pages of the systems window acting as a user: load from the
// building, store back, the photovoltaic estimate and the solar scheme.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <numeric>

#include "../app/Uform1_apoyo.h"
#include "Rutas.h"
#include "Uequipos_apoyo.h"
#include "model/Edificio.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "systems/Uequipos.h"

namespace {

using pruebas::VentanaPrueba;

struct Ventana : pruebas::VentanaEquipos {
  explicit Ventana(VentanaPrueba& v, const std::string& modo = "Completo") : VentanaEquipos(v, modo) {}
  DatosGenerales Datos() { return Activo().GetDatosGenerales(); }
  void Pon(DatosGenerales d) {
    Activo().SetDatosGenerales(d);
    w->CargaSolarFotovoltaica();
  }
  QString Texto(const char* n) { return w->EditSolar(n)->text(); }
  void Escribe(const char* n, const char* t) {
    QLineEdit* e = w->EditSolar(n);
    e->setText(t);
    e->setModified(true);  // as the user's keys leave it
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &sale);
  }
};

}  // namespace

TEST(UequiposSolar, CargaYGuardaConservandoLoQueNoSeToca) {
  VentanaPrueba v;
  Ventana u(v);
  DatosGenerales d = u.Datos();
  d.Aporte_solar_tanto_por_cien = 120;
  d.Tipo_Inst_ST = 7;
  d.Volumen_Dep_ST = 150.4f;
  d.PerdCalor_Tub_ST = 0.2f;
  d.AA_colec_term = 0.6722f;
  d.Uso_fotovoltaico = "Calefaccion+Refrigeracion";
  d.N_colec_term = 4;
  d.Sup_colec_term = 2;
  u.Pon(d);
  EXPECT_EQ(u.Texto("Editf"), "120,0");
  // A reopened installation shows its exchanger's power, not the caption's 0.
  EXPECT_EQ(u.w->LabelIntercambiador->text(), QString::fromUtf8("Pot (5858W) Tcapta,e(60ºC) Tload,e(45º)"));
  EXPECT_EQ(u.w->RBTipoInstalacionSTItems->checkedId(), 4);
  EXPECT_EQ(u.Texto("EditVolumenDS"), "150");
  EXPECT_EQ(u.Texto("EditPerdCalorTuberias"), "0,20");
  EXPECT_EQ(u.Texto("EditAAColector"), "0,6722");
  v.rec.messages.clear();
  u.w->GuardaSolarFotovoltaica();
  // MENDED: an entry left as the load wrote it keeps the value held, whatever decimals it
  // shows and though its key would refuse it typed (it was replaced, with a message).
  EXPECT_TRUE(v.rec.messages.empty());
  const DatosGenerales g = u.Datos();
  EXPECT_EQ(g.Aporte_solar_tanto_por_cien, 120.0f);
  EXPECT_EQ(u.Texto("Editf"), "120,0");
  EXPECT_EQ(g.Tipo_Inst_ST, 4);
  EXPECT_EQ(g.Volumen_Dep_ST, 150.4f);
  EXPECT_EQ(g.N_colec_term, 4);
  // A stored use that no item names is kept.
  EXPECT_EQ(g.Uso_fotovoltaico, "Calefaccion+Refrigeracion");
  // A negative kind selects no system and stores -1.
  d = u.Datos();
  d.Tipo_Inst_ST = -3;
  u.Pon(d);
  EXPECT_EQ(u.w->RBTipoInstalacionSTItems->checkedId(), -1);
  u.w->GuardaSolarFotovoltaica();
  EXPECT_EQ(u.Datos().Tipo_Inst_ST, -1);
  // An entry changed and stored comes back on the next load.
  u.Escribe("EditLongitudTuberias", "35");
  d = u.Datos();
  EXPECT_EQ(d.Long_Tub_ST, 35.0f);
  u.w->CargaSolarFotovoltaica();
  EXPECT_EQ(u.Texto("EditLongitudTuberias"), "35");
}

// A refused text leaves the building's value and the entry's text, with one message; the
// collector count, which also sizes the circuit, says it once too.
TEST(UequiposSolar, UnValorRechazadoDejaElAnterior) {
  VentanaPrueba v;
  Ventana u(v, "Simplificado");
  DatosGenerales d = u.Datos();
  d.Aporte_solar_tanto_por_cien = 60;
  d.N_colec_term = 4;
  d.Sup_colec_term = 2;
  d.Volumen_Dep_ST = 300;
  d.PotPico_FV = 3;
  u.Pon(d);
  struct Caso {
    const char* control;
    const char* texto;
    float DatosGenerales::*campo;
    const char* pantalla;
  };
  const Caso casos[] = {
      {"Editf", "12a", &DatosGenerales::Aporte_solar_tanto_por_cien, "60,0"},
      {"Editf", "-5", &DatosGenerales::Aporte_solar_tanto_por_cien, "60,0"},
      {"Editf", "", &DatosGenerales::Aporte_solar_tanto_por_cien, "60,0"},
      {"EditVolumenDS", "1e39", &DatosGenerales::Volumen_Dep_ST, "300"},
      {"EPotPico", "12a", &DatosGenerales::PotPico_FV, "3,00"},
      {"EditSupColector", "2,5x", &DatosGenerales::Sup_colec_term, "2,00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.control) + " " + c.texto);
    const float antes = u.Datos().*c.campo;
    v.rec.clear();
    u.Escribe(c.control, c.texto);
    u.w->GuardaSolarFotovoltaica();  // the page's leaving stores again, silently
    EXPECT_FLOAT_EQ(u.Datos().*c.campo, antes);
    EXPECT_EQ(u.Texto(c.control).toStdString(), c.pantalla);
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find("se mantiene el valor anterior"), std::string::npos);
  }
  v.rec.clear();
  u.Escribe("EditNcolectores", "12a");
  EXPECT_EQ(u.Datos().N_colec_term, 4);
  EXPECT_EQ(u.Texto("EditNcolectores"), "4");
  EXPECT_EQ(v.rec.messages.size(), 1u);
}

TEST(UequiposSolar, FotovoltaicaAreaPerdidasYRangos) {
  VentanaPrueba v;
  Ventana u(v);
  DatosGenerales d = u.Datos();
  d.PTcelula_FV = 9;
  u.Pon(d);
  u.w->EditSolar("EditPSuciedadFV")->setText("4");
  u.w->EditSolar("EditPConversorFV")->setText("3");
  u.Escribe("EPotPico", "10");
  EXPECT_EQ(u.Texto("EditSupFV"), "58,82");
  // The total adds the losses the page shows, the cell's as estimated, not the stored 9.
  const double celula = QString(u.Texto("EditPTcelulaFV")).replace(',', '.').toDouble();
  EXPECT_GT(celula, 0.0);
  EXPECT_NE(celula, 9.0);
  EXPECT_EQ(u.Texto("EditPTotales"), QString::number(7 + celula, 'f', 1).replace('.', ','));
  EXPECT_FLOAT_EQ(u.Datos().PotPico_FV, 10.0f);
  // Production is the sum of the hours and never negative.
  float meses = 0;
  for (const char* m : {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"}) {
    const float x = u.Texto((std::string("EditFV") + m).c_str()).toFloat();
    EXPECT_GE(x, 0) << m;
    meses += x;
  }
  EXPECT_NEAR(u.Texto("EditFVANUAL").toFloat(), meses, 12.0f);
  // The page leaves the hours in zone 0 as a run does: they add up to the year shown.
  const std::vector<float>& horas = u.Activo().GetRecinto(0)->ASF;
  ASSERT_GT(horas.size(), 8760u);
  const double ano = std::accumulate(horas.begin() + 1, horas.begin() + 8761, 0.0);
  EXPECT_GT(ano, 0.0);
  EXPECT_NEAR(ano, u.Texto("EditFVANUAL").toDouble(), 0.5 + 1e-5 * ano);
  // A loss over 100 % is refused and the stored one kept.
  v.rec.messages.clear();
  u.Escribe("EditPSuciedadFV", "150");
  EXPECT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(u.Texto("EditPSuciedadFV"), "4");
  EXPECT_FLOAT_EQ(u.Datos().PSuciedad_FV, 4.0f);
  // Leaving an entry without a change writes nothing.
  d = u.Datos();
  d.PotPico_FV = 99;
  u.Activo().SetDatosGenerales(d);
  u.Escribe("EditAzFV", "0");
  EXPECT_FLOAT_EQ(u.Datos().PotPico_FV, 99.0f);
}

TEST(UequiposSolar, CircuitoSimplificadoYInstalacionPorDefecto) {
  VentanaPrueba v;
  Ventana u(v, "Simplificado");
  u.w->EditSolar("EditSupColector")->setText("");
  u.Escribe("EditNcolectores", "4");
  EXPECT_EQ(u.Texto("EditCaudalColectorST"), "400");
  EXPECT_EQ(u.Texto("EditVolumenDS"), "600");
  EXPECT_EQ(u.Texto("EditUADS"), "4,18");
  EXPECT_EQ(u.w->LabelIntercambiador->text(), QString::fromUtf8("Pot (5858W) Tcapta,e(60ºC) Tload,e(45º)"));
  EXPECT_TRUE(u.w->EditSolar("EditUADS")->isReadOnly());
  EXPECT_EQ(u.Datos().N_colec_term, 4);
  // The user's installation stays over an option change; the refill button replaces it.
  DatosGenerales d = u.Datos();
  d.ConsumoAgua_litros_dia = 1000;
  d.Tipologia_edificio = 0;
  u.Activo().SetDatosGenerales(d);
  u.w->CalculaIntercambiadorSolar();
  EXPECT_EQ(u.Datos().N_colec_term, 4);
  u.w->CalculaIntercambiadorSolar(true);
  EXPECT_EQ(u.Datos().N_colec_term, 9);
  EXPECT_FLOAT_EQ(u.Datos().UA_Dep_ST, 7.17f);
  EXPECT_EQ(u.Texto("EditAAColector"), "0,7220");
  // The scheme of the system: the coil set only for a coil.
  u.w->VerDetalleSolar = true;
  u.estado.CarpetaPrograma = TALVO_PROGRAMA;  // the drawn schemes
  u.w->RBTipoInstalacionSTItems->button(1)->click();
  EXPECT_FALSE(u.w->EditSolar("EditAreaSerpentin")->isHidden());
  EXPECT_TRUE(u.w->EditSolar("EditCaudalDepositoST")->isHidden());
  EXPECT_FALSE(u.w->ImageSistemasEST->pixmap().isNull());
}

// The collector kind shown is the one of the curve held, after a save and reopening too
// (MENDED: a house saved with selective collectors reopened with "Plano" ticked beside the
// selective curve it certifies); a curve of no kind ticks none.
TEST(UequiposSolar, ElTipoDeCaptadorEsElDeLaCurvaGuardada) {
  VentanaPrueba v;
  const std::filesystem::path fichero = v.programa.carpeta() / "proyectos" / "selectivo.xml";
  {
    Ventana u(v, "Simplificado");
    u.w->RGTipoColectorItems->button(1)->click();
    EXPECT_EQ(u.Texto("EditBBColector"), "3,3900");
    u.w->GuardaSolarFotovoltaica();
    std::string error;
    ControlesVentanaPrincipal controles;
    controles.Fecha = "28/12/2026";
    ASSERT_TRUE(GuardaXML(fichero, u.estado, controles, {}, nullptr, &error)) << error;
  }
  ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), fichero).abierto);
  Ventana u(v);
  u.w->CargaSolarFotovoltaica();
  ASSERT_NE(u.w->RGTipoColectorItems->checkedButton(), nullptr);
  EXPECT_EQ(u.w->RGTipoColectorItems->checkedButton()->text().toStdString(), "Selectivo");
  DatosGenerales d = u.Datos();
  d.BB_colec_term = 3.5f;  // a collector's own sheet
  u.Pon(d);
  EXPECT_EQ(u.w->RGTipoColectorItems->checkedButton(), nullptr);
}

// The block's solar pages: loaded, an entry changed, the page left, and the change there
// when the pages are loaded again.
TEST(UequiposSolar, ElBloqueGuardaSusPaginasAlSalir) {
  VentanaPrueba v;
  ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / "bloque_B4.xml").abierto);
  Ventana u(v);
  EXPECT_EQ(u.Texto("EditNcolectores"), "8");
  EXPECT_EQ(u.w->RBTipoInstalacionSTItems->checkedId(), 1);
  EXPECT_EQ(u.Texto("EPotPico"), "6,00");
  // Typed without leaving the entry: only leaving the page stores it.
  u.w->EditSolar("EditLongitudTuberias")->setText("35");
  u.w->TabSheet3Exit();
  EXPECT_EQ(u.Datos().Long_Tub_ST, 35.0f);
  EXPECT_TRUE(u.w->SBOjoAbierto2->isHidden());
  EXPECT_FALSE(u.w->SBOjoCerrado2->isHidden());
  u.w->EditSolar("EditPSuciedadFV")->setText("5");
  u.w->TabSheet2Exit();
  EXPECT_EQ(u.Datos().PSuciedad_FV, 5.0f);
  EXPECT_TRUE(u.w->SBOjoAbierto3->isHidden());
  EXPECT_FALSE(u.w->SBOjoCerrado3->isHidden());
  u.w->CargaSolarFotovoltaica();
  EXPECT_EQ(u.Texto("EditLongitudTuberias"), "35");
  EXPECT_EQ(u.Texto("EditPSuciedadFV"), "5");
  EXPECT_EQ(u.Texto("EditNcolectores"), "8");
  // The focus leaving the page is what runs the exit.
  QApplication::setActiveWindow(u.w.get());
  u.w->PageControl2->setTabVisible(u.w->PageControl2->indexOf(u.w->TabSheet3), true);
  u.w->PageControl2->setCurrentWidget(u.w->TabSheet3);
  u.w->EditSolar("EditIncliColector")->setFocus();
  QApplication::processEvents();
  u.w->EditSolar("EditVolumenDS")->setText("900");
  u.w->LVSistemas->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(u.Datos().Volumen_Dep_ST, 900.0f);
}

// Pictures for people to look at: written only when TALVO_CAPTURAS names a folder.
TEST(UequiposSolar, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const QString dir = QString::fromUtf8(carpeta);
  VentanaPrueba v;
  Ventana u(v);
  u.estado.CarpetaPrograma = TALVO_PROGRAMA;
  DatosGenerales d = u.Datos();
  d.ConsumoAgua_litros_dia = 1000;
  u.Activo().SetDatosGenerales(d);
  u.w->CalculaIntercambiadorSolar(true);
  u.Escribe("EPotPico", "10");
  u.w->resize(1400, 900);
  u.w->PageControl1->setCurrentWidget(u.w->TSEquipos);
  u.w->PageControl2->setTabVisible(u.w->PageControl2->indexOf(u.w->TabSheet3), true);
  u.w->PageControl2->setCurrentWidget(u.w->TabSheet2);
  QApplication::processEvents();
  u.w->grab().save(dir + "/solar_fotovoltaica.png");
  u.w->PageControl2->setCurrentWidget(u.w->TabSheet3);
  QApplication::processEvents();
  u.w->grab().save(dir + "/solar_termica.png");
}
