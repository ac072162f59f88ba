// The windows page acting as a user: groups, glazing and frame, counts, the
// copy pop-up, obstacles, the shade chart and the envelope indicators.
#include <gtest/gtest.h>

#include <QPrintPreviewDialog>
#include <QtCharts>
#include <QtWidgets>
#include <cstdlib>

#include "../app/Uform1_apoyo.h"
#include "building/Uedificio.h"
#include "dominio/CatalogoHuecos.h"
#include "funbas/FunBasEdificio.h"
#include "model/Edificio.h"

namespace {

using pruebas::VentanaPrueba;

std::string T(const QLineEdit* e) { return e->text().toStdString(); }

// The building window on the windows page of a new building in zone D3.
struct Pagina {
  explicit Pagina(VentanaPrueba& v) : estado(v.form->Estado()) {
    Edificio& e = *estado.EdificioActivo();
    Localizacion l = e.GetLocalizacion();
    l.zona_temperatura = "D3";
    e.SetLocalizacion(l);
    DatosGenerales g = e.GetDatosGenerales();
    g.Modo_trabajo = ModoTrabajo::Nuevo;
    g.Tiposimulacion = ObjetivoCalculo::Certificacion;
    g.Modo_Vision = "Completo";
    e.SetDatosGenerales(g);
    estado.PaginaSiguiente = ::Pagina::Muros;
    w = std::make_unique<TDefEdificio>(estado, *v.form);
    w->resize(1366, 768);
    w->show();
    QApplication::setActiveWindow(w.get());
    w->PageControl4->setCurrentWidget(w->TSHuecos);
    QApplication::processEvents();
  }
  ~Pagina() { w.reset(); }
  Edificio& Activo() { return *estado.EdificioActivo(); }
  Huecos& Grupo(int i) { return *Activo().GetHuecos(i); }
  // Types into an edit and leaves it, as a user does.
  void Escribe(QLineEdit* e, const char* texto) {
    e->setFocus();
    QApplication::processEvents();
    e->setText(QString::fromUtf8(texto));
    e->setModified(true);  // as the user's keys leave it
    w->LVHuecos->setFocus();
    QApplication::processEvents();
  }
  void Elige(QComboBox* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
  }
  void Pulsa(QAbstractButton* b) { b->click(); }
  EstadoPrograma& estado;
  std::unique_ptr<TDefEdificio> w;
};

TEST(UedificioHuecos, MasAnadeUnGrupoConLaPermeabilidadDeLaZonaYMenosLoQuita) {
  VentanaPrueba v;
  Pagina p(v);
  EXPECT_EQ(p.w->LVHuecos->count(), 1);
  EXPECT_EQ(p.w->LVHuecos->item(0)->checkState(), Qt::Checked);
  p.Pulsa(p.w->BVentanasMas);
  p.Pulsa(p.w->BVentanasMas);
  ASSERT_EQ(p.Activo().NumHuecos(), 3);
  EXPECT_EQ(p.Grupo(2).Nombre_hueco, "Grupo_3");
  EXPECT_FLOAT_EQ(p.Grupo(2).Permeabilidad_Ventanas, 27.0f);  // D3
  EXPECT_FLOAT_EQ(p.Grupo(2).Ancho_m, 1.0f);
  EXPECT_EQ(p.w->GrupoSeleccionado(), 3);
  EXPECT_EQ(T(p.w->ENombreGrupo), "Grupo_3");
  // Removing the second selects the first; with one group left "-" removes nothing.
  p.w->LVHuecos->setCurrentRow(1);
  p.Pulsa(p.w->BVentanasMenos);
  EXPECT_EQ(p.Activo().NumHuecos(), 2);
  EXPECT_EQ(p.w->GrupoSeleccionado(), 1);
  p.Pulsa(p.w->BVentanasMenos);
  p.Pulsa(p.w->BVentanasMenos);
  EXPECT_EQ(p.Activo().NumHuecos(), 1);
  // With two groups and no line selected, "-" removes nothing.
  p.Pulsa(p.w->BVentanasMas);
  p.w->LVHuecos->setCurrentRow(-1);
  p.Pulsa(p.w->BVentanasMenos);
  EXPECT_EQ(p.Activo().NumHuecos(), 2);
}

TEST(UedificioHuecos, VidrioYMarcoPonenUYFactorSolarEnElGrupo) {
  VentanaPrueba v;
  Pagina p(v);
  p.Elige(p.w->CBCristal, 2);
  Huecos& g = p.Grupo(0);
  EXPECT_EQ(g.Indice_tipo_cristal, 2);
  EXPECT_EQ(g.Indice_cristal_concreto, 0);  // "4-6-331"
  EXPECT_FLOAT_EQ(g.U_cristal_W_m2K, 2.7f);
  EXPECT_FLOAT_EQ(g.FS_cristal_tanto_por_uno, 0.70f);
  EXPECT_TRUE(p.w->CBcrsitalTipoDB->isVisible());
  EXPECT_FALSE(p.w->CBcrsitalTipoD->isVisible());
  EXPECT_TRUE(p.w->EUCRISTAL->isReadOnly());
  p.Elige(p.w->CBcrsitalTipoDB, 5);  // "4-6-661a"
  EXPECT_FLOAT_EQ(g.U_cristal_W_m2K, 2.6f);
  p.Elige(p.w->CBMarco, 3);
  EXPECT_EQ(g.Indice_marco, 3);
  EXPECT_FLOAT_EQ(g.U_marco_W_m2K, 2.2f);
  EXPECT_EQ(T(p.w->EUMARCO), "2,20");
  const float u = TFunBas::UHueco(TFunBas::DatosHuecoDe(g), 0, 0);
  EXPECT_EQ(T(p.w->EUHueco), QString::number(u, 'f', 2).replace('.', ',').toStdString());
  // MENDED: a skylight's catalogue values above the typed range stay as the catalogue gives them.
  auto& dialogo = v.rec;
  dialogo.messages.clear();
  p.w->RGTipoHuecoItems->button(2)->click();
  p.Elige(p.w->CBCristal, 0);
  p.Elige(p.w->CBMarco, 0);
  EXPECT_FLOAT_EQ(g.U_cristal_W_m2K, 6.9f);
  EXPECT_FLOAT_EQ(g.U_marco_W_m2K, 7.2f);
  p.Escribe(p.w->EFMARCO, "12,4");
  EXPECT_FLOAT_EQ(g.Fraccion_marco_tanto_por_cien, 12.4f);  // MENDED: as typed, and shown so
  EXPECT_EQ(T(p.w->EFMARCO), "12,4");
  EXPECT_FLOAT_EQ(g.U_cristal_W_m2K, 6.9f);
  EXPECT_FLOAT_EQ(g.U_marco_W_m2K, 7.2f);
  EXPECT_TRUE(dialogo.messages.empty());
  // A joint of the catalogue gives the permeability of the frame's material.
  p.Elige(p.w->CBTipoJuntasVentana, 1);
  EXPECT_FLOAT_EQ(g.Permeabilidad_Ventanas, 300.0f);
  p.Elige(p.w->CBMarco, 3);
  EXPECT_FLOAT_EQ(g.Permeabilidad_Ventanas, 457.0f);
}

TEST(UedificioHuecos, NumerosPorOrientacionAnadenYQuitanVentanas) {
  VentanaPrueba v;
  Pagina p(v);
  Huecos& g = p.Grupo(0);
  p.Escribe(p.w->ENHueco[3], "5");
  EXPECT_EQ(g.GetColumna(3)->NumVentanas(), 5);
  EXPECT_EQ(g.GetColumna(3)->GetVentana(0), p.Activo().GetRecinto(0));
  p.Escribe(p.w->ENHueco[3], "2");
  EXPECT_EQ(g.GetColumna(3)->NumVentanas(), 2);
  p.Escribe(p.w->ENHueco[0], "3");
  EXPECT_EQ(g.GetColumna(0)->NumVentanas(), 3);
  EXPECT_EQ(p.w->TreeView1->topLevelItem(0)->text(0).toStdString(), "Edificio  (5)");
  // The diagonal facades have their own rows and columns, apart from the north one.
  EXPECT_EQ(p.w->LabelFila[6]->text().toStdString(), "Ventana NE");
  EXPECT_EQ(p.w->LabelFila[7]->text().toStdString(), "Ventana NO");
  p.Escribe(p.w->ENHueco[7], "4");
  p.Escribe(p.w->ENHueco[8], "1");
  EXPECT_EQ(g.GetColumna(kColumnaNorEste)->NumVentanas(), 4);
  EXPECT_EQ(g.GetColumna(kColumnaNorOeste)->NumVentanas(), 1);
  EXPECT_EQ(g.GetColumna(0)->NumVentanas(), 3);
  EXPECT_EQ(p.w->TreeView1->topLevelItem(0)->text(0).toStdString(), "Edificio  (10)");
  if (const char* d = std::getenv("TALVO_CAPTURAS")) p.w->grab().save(QString::fromUtf8(d) + "/huecos_NE_NO.png");
  p.Escribe(p.w->ENHueco[7], "0");
  p.Escribe(p.w->ENHueco[8], "0");
  EXPECT_EQ(g.GetColumna(kColumnaNorEste)->NumVentanas(), 0);
  // A skylight group changed to a door loses its horizontal windows only.
  p.w->RGTipoHuecoItems->button(2)->click();
  p.Escribe(p.w->ENHueco[6], "4");
  EXPECT_EQ(g.GetColumna(7)->NumVentanas(), 4);
  p.w->RGTipoHuecoItems->button(1)->click();
  EXPECT_EQ(g.GetColumna(7)->NumVentanas(), 0);
  EXPECT_EQ(g.GetColumna(3)->NumVentanas(), 2);
  EXPECT_FALSE(p.w->ENHueco[6]->isVisible());
}

TEST(UedificioHuecos, CopiaLasFamiliasElegidasSoloALosGruposMarcados) {
  VentanaPrueba v;
  Pagina p(v);
  p.Pulsa(p.w->BVentanasMas);
  p.Pulsa(p.w->BVentanasMas);
  p.Grupo(2).Tipo_de_hueco = 1;  // a door
  p.w->LVHuecos->setCurrentRow(0);
  p.w->LVHuecosClick();
  p.Elige(p.w->CBMarco, 5);
  p.Elige(p.w->CBCristal, 1);
  p.Pulsa(p.w->BitBtn3);
  ASSERT_TRUE(p.w->AsignarPropiedades->isVisible());
  EXPECT_EQ(p.w->ListCopia->item(0)->text(), QString());
  EXPECT_EQ(p.w->ListCopia->item(0)->checkState(), Qt::Checked);
  p.Pulsa(p.w->CBGTodos);
  p.w->CBCristalCopia->setChecked(false);
  p.Pulsa(p.w->BitBtnAplicarPropGrupos);
  EXPECT_FALSE(p.w->AsignarPropiedades->isVisible());
  EXPECT_EQ(p.Grupo(1).Indice_marco, 5);
  EXPECT_FLOAT_EQ(p.Grupo(1).U_marco_W_m2K, 2.2f);
  EXPECT_EQ(p.Grupo(1).Indice_tipo_cristal, 0);  // glass not ticked
  EXPECT_EQ(p.Grupo(2).Indice_marco, 0);         // the door is skipped
}

TEST(UedificioHuecos, UnSoloGrupoNoCopia) {
  VentanaPrueba v;
  Pagina p(v);
  auto& dialogo = v.rec;
  dialogo.messages.clear();
  p.Pulsa(p.w->BitBtn3);
  EXPECT_FALSE(p.w->AsignarPropiedades->isVisible());
  ASSERT_EQ(dialogo.messages.size(), 1u);
  EXPECT_EQ(dialogo.messages[0].text, "Sólo existe 1 grupo, por lo tanto no se puede copiar propiedades a otros");
}

TEST(UedificioHuecos, ObstaculosDelSurYSeparacionMinima) {
  VentanaPrueba v;
  Pagina p(v);
  Huecos& g = p.Grupo(0);
  g.Alto_m = 1.5f;
  g.GetColumna(3)->AnadeVentanas(2, p.Activo().GetRecinto(0));
  g.GetColumna(3)->SeparacionVentanas = 1.0f;
  p.w->CargaPaginaHuecos();
  auto& dialogo = v.rec;
  dialogo.messages.clear();
  p.Pulsa(p.w->BBOrientacion[2]);  // BB_S
  ASSERT_TRUE(p.w->GBObstaculos->isVisible());
  EXPECT_EQ(T(p.w->EOrientacion), "S");
  // MENDED: the stored spacing below the windows' height is shown and told, not raised.
  EXPECT_EQ(T(p.w->ESVent), "1,00");
  EXPECT_FLOAT_EQ(g.GetColumna(3)->SeparacionVentanas, 1.0f);
  ASSERT_EQ(dialogo.messages.size(), 1u);
  EXPECT_NE(dialogo.messages[0].text.find("(1,00 m) es menor que la altura de las ventanas (1,50 m)"),
            std::string::npos);
  EXPECT_TRUE(p.w->EhObst[2]->isVisible());   // EhS
  EXPECT_TRUE(p.w->EhObst[1]->isVisible());   // EhSO
  EXPECT_TRUE(p.w->EhObst[3]->isVisible());   // EhSE
  EXPECT_FALSE(p.w->EhObst[0]->isVisible());  // EhO
  dialogo.messages.clear();
  p.Escribe(p.w->EdObst[2], "12,3456");
  EXPECT_EQ(T(p.w->EdObst[2]), "12,346");                                // MENDED: at the three decimals an entry shows
  EXPECT_FLOAT_EQ(g.GetColumna(3)->DistanciaObstaculoFrente, 12.3456f);  // MENDED: as typed
  p.Escribe(p.w->EhObst[3], "4");
  EXPECT_FLOAT_EQ(g.GetColumna(3)->AlturaObstaculoEste, 4.0f);
  p.Escribe(p.w->ESVent, "0,8");
  EXPECT_EQ(T(p.w->ESVent), "1,50");
  EXPECT_FLOAT_EQ(g.GetColumna(3)->SeparacionVentanas, 1.5f);
  ASSERT_EQ(dialogo.messages.size(), 1u);
  EXPECT_EQ(dialogo.messages[0].text, "Se pone como distancia mínima la altura de la ventana");
  // MENDED: a refused separation or distance keeps the one held, with one message.
  for (QLineEdit* e : {p.w->ESVent, p.w->EdObst[2]}) {
    const std::string antes = T(e);
    dialogo.messages.clear();
    p.Escribe(e, "12a");
    EXPECT_EQ(T(e), antes);
    EXPECT_EQ(dialogo.messages.size(), 1u);
  }
  EXPECT_FLOAT_EQ(g.GetColumna(3)->SeparacionVentanas, 1.5f);
  EXPECT_FLOAT_EQ(g.GetColumna(3)->DistanciaObstaculoFrente, 12.3456f);
  p.Pulsa(p.w->BBObstaculos);
  EXPECT_FALSE(p.w->GBObstaculos->isVisible());
  // A column without windows opens nothing.
  p.Pulsa(p.w->BBOrientacion[0]);
  EXPECT_FALSE(p.w->GBObstaculos->isVisible());
}

// Opening the obstacles of each column and closing them, or committing the page, with nothing
// typed leaves the column as it was: a spacing below the height, and every obstacle.
TEST(UedificioHuecos, AbrirYCerrarObstaculosSinTeclearNoGuardaNada) {
  const auto campos = [](const ColumnaHuecos& c) {
    return std::array{c.SeparacionVentanas,      c.DistanciaObstaculoEste, c.DistanciaObstaculoFrente,
                      c.DistanciaObstaculoOeste, c.AlturaObstaculoEste,    c.AlturaObstaculoFrente,
                      c.AlturaObstaculoOeste};
  };
  for (int columna = 0; columna < 5; ++columna)
    for (bool cierraConBoton : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "columna " << columna << (cierraConBoton ? " Aceptar" : " GuardaTodo"));
      VentanaPrueba v;
      Pagina p(v);
      Huecos& g = p.Grupo(0);
      g.Alto_m = 2.0f;
      ColumnaHuecos& c = *g.GetColumna(columna + 1);
      c.AnadeVentanas(3, p.Activo().GetRecinto(0));
      c.SeparacionVentanas = 0.5f;
      c.DistanciaObstaculoFrente = 7.25f;
      c.AlturaObstaculoOeste = 3.5f;
      const auto antes = campos(c);
      p.w->CargaPaginaHuecos();
      p.Pulsa(p.w->BBOrientacion[static_cast<std::size_t>(columna)]);
      ASSERT_TRUE(p.w->GBObstaculos->isVisible());
      EXPECT_EQ(T(p.w->ESVent), "0,50");
      if (cierraConBoton)
        p.Pulsa(p.w->BBObstaculos);
      else
        p.w->GuardaTodo();
      EXPECT_EQ(campos(*g.GetColumna(columna + 1)), antes);
    }
}

TEST(UedificioHuecos, GraficoDeSombraSieteSeriesDeVeinticuatroPuntos) {
  VentanaPrueba v;
  Pagina p(v);
  p.Pulsa(p.w->BBCalcularPorcSombra);
  ASSERT_TRUE(p.w->PanelSombrasRetran->isVisible());
  auto series = p.w->Chart9->chart()->series();
  ASSERT_EQ(series.size(), 7);
  // No orientation chosen: seven flat lines at 100.
  for (QAbstractSeries* s : series) {
    const auto puntos = static_cast<QLineSeries*>(s)->points();
    ASSERT_EQ(puntos.size(), 24);
    for (const QPointF& q : puntos) EXPECT_EQ(q.y(), 100.0);
  }
  p.w->RGOrientaItems->button(3)->click();  // Sur
  series = p.w->Chart9->chart()->series();
  for (QAbstractSeries* s : series) EXPECT_EQ(static_cast<QLineSeries*>(s)->at(1).y(), 100.0);  // solar hour 2
  p.Pulsa(p.w->BitBtn31);
  EXPECT_FALSE(QApplication::clipboard()->pixmap().isNull());
  int previsualizadas = 0;
  platform::qt::setModalHook([&](QDialog& d) {
    previsualizadas += qobject_cast<QPrintPreviewDialog*>(&d) != nullptr;
    return 0;
  });
  p.Pulsa(p.w->BitBtn32);
  platform::qt::setModalHook({});
  EXPECT_EQ(previsualizadas, 1);
}

TEST(UedificioHuecos, UnUDeMuroMueveKYSuMarca) {
  VentanaPrueba v;
  Pagina p(v);
  Recinto& z = *p.Activo().GetRecinto(0);
  z.AreaMuroExt[0][3] = 100;
  z.Volumen_total_m3 = 300;
  // No thermal bridges: the page's load would otherwise estimate their lengths into K.
  Construccion c = p.Activo().GetConstruccion();
  c.Longitud_puentes_termicos_modo = "Facilitados";
  p.Activo().SetConstruccion(c);
  p.Activo().GetComposicion(0)->U = 0.40f;
  p.w->CargaPaginaHuecos();
  EXPECT_EQ(T(p.w->EKlimCTEEdificio), "0,400");
  EXPECT_EQ(T(p.w->ECompacidad), "3,00");
  EXPECT_EQ(T(p.w->EKlimmaxCTEEdificio), "0,607");  // D: 0.48 + 2 (0.67 - 0.48) / 3
  EXPECT_EQ(T(p.w->EqmaxCTEEdificio), "2,000");
  EXPECT_EQ(p.w->EKlimCTEEdificio->styleSheet().contains("red"), false);
  p.Activo().GetComposicion(0)->U = 0.90f;
  p.w->CargaPaginaHuecos();
  EXPECT_EQ(T(p.w->EKlimCTEEdificio), "0,900");
  EXPECT_TRUE(p.w->EKlimCTEEdificio->styleSheet().contains("red"));
}

// Showing a group stores nothing: its fixed shading device stays, shown wherever the group
// takes one (MENDED: the show zeroed a shop window's, 182,58 certified as 168,88); only the
// user's change of kind to a skylight, which takes none, drops it (a click on the kind held
// is no change).
TEST(UedificioHuecos, LaSombraFijaDeCadaTipoSeMuestraYSeGuarda) {
  struct Caso {
    int tipo;
    bool lista;  // the fixed-device list shows
  };
  for (const Caso c : {Caso{0, true}, {1, true}, {huecos::kTipoLucernario, false}, {huecos::kTipoEscaparate, true}}) {
    SCOPED_TRACE(c.tipo);
    VentanaPrueba v;
    Huecos& h = *v.form->Estado().EdificioActivo()->GetHuecos(0);
    h.Tipo_de_hueco = c.tipo;
    h.Indice_tipo_sombra_fija = 2;
    Pagina p(v);
    p.w->CargaPaginaHuecos();
    p.w->GuardaTodo();
    EXPECT_EQ(p.Grupo(0).Indice_tipo_sombra_fija, 2);
    EXPECT_EQ(p.w->CBSombrasFijas->isVisible(), c.lista);
    if (c.lista) EXPECT_EQ(p.w->CBSombrasFijas->currentIndex(), 2);
    // Facade openings (a shop window among them) have facade rows and their setback and
    // overhang, as the solar control takes them; skylights have sloping rows and a recess.
    EXPECT_EQ(p.w->LabelFila[0]->text().toStdString(), c.lista ? "Ventana N" : "Inclinada N");
    EXPECT_EQ(p.w->ERetranqueo->isVisible(), c.lista);
    EXPECT_EQ(p.w->EOB->isVisible(), c.lista);
    // A click on the kind the group holds is no change: a skylight keeps what it held.
    p.Pulsa(p.w->RGTipoHuecoItems->button(huecos::kTipoLucernario));
    EXPECT_EQ(p.Grupo(0).Indice_tipo_sombra_fija, c.tipo == huecos::kTipoLucernario ? 2 : 0);
    EXPECT_FALSE(p.w->CBSombrasFijas->isVisible());
  }
}

TEST(UedificioHuecos, CambioDeEdificioRecargaLaPagina) {
  VentanaPrueba v;
  Pagina p(v);
  p.Escribe(p.w->ENombreGrupo, "Salon");
  EXPECT_EQ(p.Grupo(0).Nombre_hueco, "Salon");
  p.w->GuardaTodo();
  const int antes = p.w->CargasHuecos;
  p.w->RGEdificioClick();
  EXPECT_GT(p.w->CargasHuecos, antes);
  EXPECT_EQ(T(p.w->ENombreGrupo), p.Grupo(0).Nombre_hueco);
}

TEST(UedificioHuecos, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  VentanaPrueba v;
  std::filesystem::create_directory_symlink(pruebas::programa() / "bmp", v.form->Estado().CarpetaPrograma / "bmp");
  Pagina p(v);
  p.w->showNormal();
  p.w->resize(1366, 768);
  Huecos& g = p.Grupo(0);
  g.GetColumna(3)->AnadeVentanas(3, p.Activo().GetRecinto(0));
  g.GetColumna(0)->AnadeVentanas(2, p.Activo().GetRecinto(0));
  g.Longitud_alero_m = 0.8f;
  p.Activo().GetRecinto(0)->AreaMuroExt[0][3] = 80;
  p.Activo().GetComposicion(0)->U = 0.5f;
  p.Pulsa(p.w->BVentanasMas);
  p.w->LVHuecos->setCurrentRow(0);
  p.w->LVHuecosClick();
  p.Elige(p.w->CBSombraMoviles, 4);
  QApplication::processEvents();
  p.w->grab().save(QString::fromUtf8(carpeta) + "/huecos_pagina.png");
  p.Pulsa(p.w->BBOrientacion[2]);
  QApplication::processEvents();
  p.w->grab().save(QString::fromUtf8(carpeta) + "/huecos_obstaculos.png");
  p.Pulsa(p.w->BBObstaculos);
  p.Pulsa(p.w->BBCalcularPorcSombra);
  p.w->RGOrientaItems->button(3)->click();
  QApplication::processEvents();
  p.w->grab().save(QString::fromUtf8(carpeta) + "/huecos_grafico.png");
  // A shop window with the fixed device it holds.
  p.w->BBOcultarPorcSombra->click();
  g.Tipo_de_hueco = huecos::kTipoEscaparate;
  g.Indice_tipo_sombra_fija = 2;
  p.w->CargaPaginaHuecos();
  QApplication::processEvents();
  p.w->grab().save(QString::fromUtf8(carpeta) + "/huecos_escaparate.png");
}

}  // namespace
