// The ventilation group acting as a user: open it, choose, type, leave an
// entry, save, reopen; check DatosGenerales, the controls and the messages.
// Cases marked MENDED differ from the original behaviour on purpose.
#include <gtest/gtest.h>

#include <QtWidgets>

#include "Rutas.h"
#include "dominio/ValoresInicio.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "systems/Uequipos_ventilacion.h"

namespace {

struct Proyecto {
  Proyecto() {
    estado.GestorEdificios->NuevoProyecto();
    estado.CarpetaPrograma = pruebas::programa();
    Cambia([](DatosGenerales& d) { AplicaDatosGeneralesInicio(d); });
  }
  Edificio& Ed() { return *estado.EdificioActivo(); }
  DatosGenerales D() { return Ed().GetDatosGenerales(); }
  void Cambia(const std::function<void(DatosGenerales&)>& f) {
    DatosGenerales d = D();
    f(d);
    Ed().SetDatosGenerales(d);
  }
  void Vivienda(float volumen, int uso = 0) {
    Cambia([&](DatosGenerales& d) { d.Tipologia_edificio = uso; });
    Ed().GetRecinto(0)->Volumen_total_m3 = volumen;
    Ventilacion v = Ed().GetVentilacion();
    v.nrenovventilacion = 1;
    Ed().SetVentilacion(v);
  }
  EstadoPrograma estado;
};

// The group in a shown, active window beside another edit to move the focus to.
struct Ventana {
  explicit Ventana(Proyecto& p) {
    auto* l = new QHBoxLayout(&marco);
    g = new GrupoVentilacion(p.estado);
    fuera = new QLineEdit;
    l->addWidget(g);
    l->addWidget(fuera);
    l->addWidget(g->GBTipoVentilacion);
    marco.resize(1300, 600);
    marco.show();
    QApplication::setActiveWindow(&marco);
    QApplication::processEvents();
  }
  // Types `texto` into `e` and leaves it for a control outside the group.
  void Teclea(QLineEdit* e, const char* texto) {
    e->setFocus();
    QApplication::processEvents();
    e->setText(QString::fromUtf8(texto));
    fuera->setFocus();
    QApplication::processEvents();
  }
  void Elige(QButtonGroup* grupo, int i) {
    grupo->button(i)->click();
    QApplication::processEvents();
  }
  QWidget marco;
  GrupoVentilacion* g = nullptr;
  QLineEdit* fuera = nullptr;
};

std::string T(const QLineEdit* e) { return e->text().toStdString(); }
std::string T(const QLabel* e) { return e->text().toStdString(); }

TEST(GrupoVentilacion, CasaYBloqueDeViviendas) {
  Proyecto p;
  p.Vivienda(300);
  Ventana v(p);
  v.g->BBVentilacionClick();
  EXPECT_TRUE(v.g->isVisible());
  EXPECT_TRUE(v.g->RGTipoVentilacion2->isVisible());
  EXPECT_TRUE(v.g->RGManejoVentanas->isVisible());
  EXPECT_FALSE(v.g->RGCaudalMovido->isVisible());
  EXPECT_FALSE(v.g->CBCO2->isVisible());
  EXPECT_FALSE(v.g->ImageVentilacion->isVisible());
  EXPECT_FALSE(v.g->BAceptarVentilacion->isVisible());
  EXPECT_EQ(T(v.g->Label174), "exterior m3/h");
  EXPECT_EQ(T(v.g->EditVexterior), "300");
  EXPECT_EQ(T(v.g->ENEquiposVent), "1");
  EXPECT_FALSE(v.g->ENEquiposVent->isVisible());
  EXPECT_EQ(T(v.g->Edit6), "83,3");
  EXPECT_EQ(T(v.g->Label120), "Híbrida  Ventanas Abiertas noche verano");

  Proyecto b;
  b.Vivienda(3600, 1);
  Ventilacion vent = b.Ed().GetVentilacion();
  vent.Tipologias[0].N_viviendas = 4;
  vent.Tipologias[1].N_viviendas = 6;
  vent.Tipologias[2].N_viviendas = 2;
  b.Ed().SetVentilacion(vent);
  b.Cambia([](DatosGenerales& d) { d.TipoVentilacion2 = "Mecanica"; });
  Ventana w(b);
  w.g->BBVentilacionClick();
  EXPECT_EQ(T(w.g->Label174), "exterior total m3/h");
  EXPECT_TRUE(w.g->ENEquiposVent->isVisible());
  EXPECT_EQ(T(w.g->ENEquiposVent), "12");
  EXPECT_EQ(T(w.g->Edit6), "83,3");
  // MENDED: a block whose typologies hold no dwellings shows 0 per unit.
  for (auto& t : vent.Tipologias) t.N_viviendas = 0;
  b.Ed().SetVentilacion(vent);
  w.g->MuestraDialogoVentilacion();
  EXPECT_EQ(T(w.g->Edit6), "0,0");
}

TEST(GrupoVentilacion, MecanicaConByPassSeGuardaYSeVuelveACargar) {
  Proyecto p;
  p.Vivienda(360);
  {
    Ventana v(p);
    v.g->BBVentilacionClick();
    v.Elige(v.g->RGTipoVentilacion2Items, 1);  // "Mecánica "
    EXPECT_EQ(p.D().TipoVentilacion2, "Mecanica");
    EXPECT_TRUE(v.g->RGRecuperador->isVisible());
    EXPECT_FALSE(v.g->EEfiRecupe->isVisible());
    v.Elige(v.g->RGRecuperadorItems, 2);  // "Funciona con by-pass (2 ventiladores)  "
    EXPECT_EQ(p.D().Recuperador, "ConFreecooling");
    EXPECT_TRUE(v.g->GBControlByPass->isVisible());
    EXPECT_TRUE(v.g->EditWVentr->isVisible());
    EXPECT_FALSE(v.g->ERealMasa->isVisible());  // never for a dwelling
    EXPECT_EQ(T(v.g->Label236), "Recuperador sensible con by-pass");

    platform::RecordingDialog d;
    v.Teclea(v.g->EEfiRecupe, "60");
    EXPECT_TRUE(d.messages.empty());
    // A refused text leaves the value held, with one message.
    v.Teclea(v.g->EEfiRecupe, "60,4");
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0].caption, "Se espera un nº entero y no un real");
    EXPECT_EQ(T(v.g->EEfiRecupe), "60");
    EXPECT_EQ(p.D().Eficiencia_recuperador, 60.0f);
    d.clear();
    const float temax = p.D().Temaxrec;
    v.Teclea(v.g->EditTemaxrec, "-40");
    EXPECT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(p.D().Temaxrec, temax);
    v.Teclea(v.g->EditTeminrec, "12,34");
    EXPECT_EQ(T(v.g->EditTeminrec), "12,3");
    EXPECT_FLOAT_EQ(p.D().Teminrec, 12.34f);  // as typed

    // The fan-power proposal: 60 %, 360 m3/h, one unit.
    v.g->SpeedButton1->click();
    EXPECT_NEAR(p.D().WRecuperador, 139.0f, 0.01f);
    EXPECT_NEAR(p.D().WRecuperadorr, 46.0f, 0.01f);
    EXPECT_EQ(T(v.g->EditWVent), "139");
    EXPECT_EQ(T(v.g->EditWVentr), "46");
    // The systems window's save: the proposal left as shown keeps its value (MENDED: it took
    // the text shown).
    const float propuesta = p.D().WRecuperador;
    v.g->GuardaSiVisible();
    EXPECT_EQ(p.D().WRecuperador, propuesta);
  }
  Ventana otra(p);
  otra.g->BBVentilacionClick();
  EXPECT_EQ(otra.g->RGRecuperadorItems->checkedId(), 2);
  EXPECT_EQ(otra.g->RGTipoVentilacion2Items->checkedId(), 1);
  EXPECT_EQ(T(otra.g->EEfiRecupe), "60");
  EXPECT_EQ(T(otra.g->EditTeminrec), "12,3");
  // Clicking the item already selected stores nothing.
  p.Cambia([](DatosGenerales& d) { d.Recuperador = "x"; });
  otra.Elige(otra.g->RGRecuperadorItems, 2);
  EXPECT_EQ(p.D().Recuperador, "x");
}

TEST(GrupoVentilacion, TerciarioConUTAPrimaria) {
  Proyecto p;
  p.Cambia([](DatosGenerales& d) {
    d.Tipologia_edificio = 4;
    d.Ventilacion = 3600;
    d.NEquiposVent = 4;
    d.ManejoVentilacion = "";
    d.Recuperador = "No";
    d.TminUTAP = 18;
  });
  Ventana v(p);
  v.g->BBVentilacionClick();
  EXPECT_TRUE(v.g->RGCaudalMovido->isVisible());
  EXPECT_TRUE(v.g->ImageVentilacion->isVisible());
  EXPECT_FALSE(v.g->RGTipoVentilacion2->isVisible());
  EXPECT_FALSE(v.g->ENEquiposVent->isVisible());
  EXPECT_EQ(p.D().ManejoVentilacion, "");  // the first item was already selected
  // The summary names the item shown, as the group captions it.
  EXPECT_EQ(T(v.g->Label236), "Toma en cada unidad terminal /equipo conductos");
  EXPECT_EQ(T(v.g->Label120), "");
  EXPECT_EQ(T(v.g->EditVexterior), "3600,0");
  EXPECT_EQ(T(v.g->Edit6), "250");
  EXPECT_FALSE(v.g->ImageVentilacion->pixmap().isNull());

  v.Elige(v.g->RGCaudalMovidoItems, 2);
  EXPECT_EQ(p.D().ManejoVentilacion, "UTAprimario_Ventilacion_indep.");
  EXPECT_TRUE(v.g->GBUTAPrimarioTmin->isVisible());
  EXPECT_FALSE(v.g->ETmaxUTAP->isVisible());
  EXPECT_TRUE(v.g->ENEquiposVent->isVisible());
  EXPECT_FALSE(v.g->ENEquiposVent->isReadOnly());
  EXPECT_TRUE(v.g->CBCO2->isVisible());
  EXPECT_FALSE(v.g->EEfiRecupe->isVisible());
  // MENDED: the outlet temperature is loaded from and stored into its field.
  EXPECT_EQ(T(v.g->ETminUTAP), "18");
  v.Teclea(v.g->ETminUTAP, "22");
  EXPECT_EQ(p.D().TminUTAP, 22.0f);
  // MENDED: more than 50 units are kept.
  v.Teclea(v.g->ENEquiposVent, "60");
  EXPECT_EQ(p.D().NEquiposVent, 60.0f);

  v.Elige(v.g->RGRecuperadorItems, 2);
  EXPECT_EQ(p.D().Recuperador, "ConFreecooling");
  EXPECT_TRUE(v.g->ERealMasa->isVisible());
  EXPECT_TRUE(v.g->GBControlByPass->isVisible());
  EXPECT_EQ(T(v.g->Label236), "UTAprimario ventilación independiente");
  EXPECT_EQ(T(v.g->Label120), "Recuperador sensible con by-pass");

  v.g->CBCO2->setCurrentIndex(1);
  emit v.g->CBCO2->activated(1);
  EXPECT_EQ(p.D().TipoCO2, "Caudal proporcional al nº personas (sonda CO2)");
  // A project's rooftop unit: its picture and fan flow, no air path newly selected.
  p.Cambia([](DatosGenerales& d) { d.ManejoVentilacion = "Rooftop"; });
  v.g->MuestraDialogoVentilacion();
  EXPECT_TRUE(v.g->Panel4->isVisible());
  EXPECT_TRUE(v.g->RGFreeCooling->isVisible());
  EXPECT_EQ(v.g->RGCaudalMovidoItems->checkedId(), 2);
  // An empty air path loaded while another item shows: the load's selection stores "TomaUT".
  p.Cambia([](DatosGenerales& d) { d.ManejoVentilacion = ""; });
  v.g->MuestraDialogoVentilacion();
  EXPECT_EQ(p.D().ManejoVentilacion, "TomaUT");
  EXPECT_FALSE(v.g->Panel4->isVisible());
  EXPECT_EQ(p.D().Recuperador, "ConFreecooling");  // a hidden option keeps its text
}

TEST(GrupoVentilacion, Requisitos) {
  Proyecto p;
  Ventana v(p);
  platform::RecordingDialog d;
  v.g->BitBtn9->click();
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_EQ(d.messages[0].caption, "Orden de magnitud");
}

// Pictures for people to look at: written only when TALVO_CAPTURAS names a folder.
TEST(GrupoVentilacion, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const QString dir = QString::fromUtf8(carpeta);
  Proyecto p;
  p.Vivienda(360);
  p.Cambia([](DatosGenerales& d) {
    d.TipoVentilacion2 = "Mecanica";
    d.Recuperador = "ConFreecooling";
  });
  {
    Ventana v(p);
    v.g->BBVentilacionClick();
    QApplication::processEvents();
    v.marco.grab().save(dir + "/ventilacion_vivienda.png");
  }
  p.Cambia([](DatosGenerales& d) {
    d.Tipologia_edificio = 4;
    d.Ventilacion = 3600;
    d.NEquiposVent = 4;
    d.ManejoVentilacion = "UTAprimario_a_unid_terminales";
  });
  Ventana v(p);
  v.g->BBVentilacionClick();
  QApplication::processEvents();
  v.marco.grab().save(dir + "/ventilacion_terciario.png");
}

}  // namespace
