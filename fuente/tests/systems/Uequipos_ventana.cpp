// The systems window acting as a user: open it on a building, create, refuse
// and delete services, switch building, set the mode, leave through the gate.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QtWidgets>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "../app/EntradasRechazadas_apoyo.h"
#include "../app/Uform1_apoyo.h"
#include "Rutas.h"
#include "Uequipos_apoyo.h"
#include "dominio/OpcionesInstalacion.h"
#include "engine/demanda/Reparto.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "platform/qt/Controles.h"
#include "project/LectorProyecto.h"
#include "systems/Uequipos.h"

namespace {

using pruebas::VentanaPrueba;

struct Ventana : pruebas::VentanaEquipos {
  using VentanaEquipos::VentanaEquipos;
  // A click on node `indice` of the tree, as the user makes it.
  void Pulsa(int indice) {
    w->SeleccionaNodo(indice);
    w->LVSistemasClick();
  }
  int Nodos() const {
    int n = 0;
    for (QTreeWidgetItemIterator it(w->LVSistemas); *it; ++it) ++n;
    return n;
  }
};

void Elige(QButtonGroup* g, int i) { g->button(i)->click(); }

}  // namespace

TEST(UequiposVentana, CreaUnACSIndividualYRechazaElSegundo) {
  VentanaPrueba v;
  Ventana u(v);
  ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 0);
  EXPECT_EQ(u.Nodos(), 1);
  EXPECT_TRUE(u.w->BitBtn3->isVisibleTo(u.w.get()));
  EXPECT_FALSE(u.w->GroupBox4->isVisibleTo(u.w.get()));
  Elige(u.w->RGTipoServicioItems, 3);
  ASSERT_GT(u.w->CBRaiz->count(), 0);
  EXPECT_EQ(u.w->CBRaiz->currentText().toStdString(), "1 Calentador");
  u.w->BitBtn3->click();
  ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1);
  EXPECT_EQ(u.Nodos(), 3);
  const SistemaResidencial& s = *u.Activo().GetSistemaResidencial(0);
  EXPECT_EQ(s.GetTipo(), "ACS");
  EXPECT_EQ(s.GetNombre(), "ACS");
  EXPECT_FLOAT_EQ(s.GetSupACS(), u.Activo().GetRecinto(0)->Suelo_habitable_m2);
  const Instalaciones& i = *s.GetInstalacion(0);
  EXPECT_EQ(i.Seleccion, "1 Calentador");
  EXPECT_EQ(i.TipoInstalacionesG, "Individual/Vivienda");
  EXPECT_FLOAT_EQ(i.TaltaD, 60.0f);    // a creation default
  EXPECT_EQ(i.Fabricante, "Defecto");  // and the default curves
  EXPECT_EQ(u.w->ServicioEnEdicion, 1);
  EXPECT_TRUE(u.w->GeneradorACS->isVisibleTo(u.w.get()));

  // A second hot-water service is refused with its message; nothing changes.
  u.Pulsa(0);
  Elige(u.w->RGTipoServicioItems, 3);
  v.rec.messages.clear();
  u.w->BitBtn3->click();
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(v.rec.messages[0].caption, "AVISO");
  EXPECT_EQ(v.rec.messages[0].text,
            "Sólo se permite una tipología de equipos de ACS en el edificio. No se construye el sistema");
  EXPECT_EQ(u.Activo().NumSistemasResidenciales(), 1);

  // Deleting it leaves the root alone, selected, with the creation controls.
  u.Pulsa(2);
  u.w->BBEliminaServicio->click();
  EXPECT_EQ(u.Activo().NumSistemasResidenciales(), 0);
  EXPECT_EQ(u.Nodos(), 1);
  EXPECT_EQ(u.w->ServicioEnEdicion, 0);
  EXPECT_TRUE(u.w->BitBtn3->isVisibleTo(u.w.get()));
}

TEST(UequiposVentana, LaCasaDeEjemploMuestraSusServicios) {
  VentanaPrueba v;
  ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  Ventana u(v);
  const Edificio& e = u.Activo();
  ASSERT_GT(e.NumSistemasResidenciales(), 0);
  EXPECT_EQ(u.Nodos(), 2 * e.NumSistemasResidenciales() + 1);
  const SistemaResidencial& ultimo = *e.GetSistemaResidencial(e.NumSistemasResidenciales() - 1);
  QTreeWidgetItem* raiz = u.w->LVSistemas->topLevelItem(0);
  EXPECT_EQ(raiz->text(0).toStdString(), "Edificio");
  // The tree shows each stored kind spelt (MENDED: "Calefaccion", "1 Termo electrico" as stored).
  EXPECT_EQ(raiz->child(raiz->childCount() - 1)->text(0).toStdString(), opciones::TextoMostrado(ultimo.GetTipo()));
  EXPECT_EQ(u.w->LVSistemas->currentItem()->text(0).toStdString(),
            opciones::TextoMostrado(ultimo.GetInstalacion(0)->Seleccion));
  for (QTreeWidgetItemIterator it(u.w->LVSistemas); *it; ++it)
    for (const char* mal : {"Calefaccion", "Refrigeracion", "electrico", "Condensacion"})
      EXPECT_FALSE((*it)->text(0).contains(mal)) << (*it)->text(0).toStdString();
  EXPECT_EQ(u.w->ServicioSeleccionado, e.NumSistemasResidenciales());
  EXPECT_EQ(u.w->InstalacionSeleccionada, 1);
  // The panel of the service's kind shows its configuration.
  const std::string sufijo = ultimo.GetTipo() == "ACS+Calefaccion" ? "Mixto" : "";
  if (!sufijo.empty()) {
    EXPECT_TRUE(u.w->GeneradorMixto->isVisibleTo(u.w.get()));
    EXPECT_EQ(u.w->CBRaizMixto->currentText().toStdString(), ultimo.GetInstalacion(0)->Seleccion);
  }
  // The panels' lists show each stored kind spelt, and keep the stored text the rules read.
  int mostradas = 0;
  for (const QComboBox* c : u.w->findChildren<QComboBox*>())
    for (int i = 0; i < c->count(); ++i) {
      const QString visto = platform::qt::TextoVisible(c, i);
      if (visto != c->itemText(i)) ++mostradas;
      for (const char* mal : {"Calefaccion", "Refrigeracion", "electrico", "Condensacion", "Hibrida"})
        EXPECT_FALSE(visto.contains(QRegularExpression(QString("\\b") + mal + "\\b")))
            << c->objectName().toStdString() << ": " << visto.toStdString();
    }
  EXPECT_GT(mostradas, 0);
}

TEST(UequiposVentana, ElCambioDeEdificioVuelveALaRaizSiElNodoNoExiste) {
  VentanaPrueba v;
  TForm1& f = *v.form;
  // A building that passes the building check, with one more service.
  ASSERT_TRUE(lector::AbreProyecto(f.Estado(), pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  auto* frio = new SistemaResidencial("Refrigeración", 0, 0, 10, "Refrigeracion");
  frio->AnadeInstalacion(Instalaciones::CreaDefecto("Refrigeracion", "Individual/Vivienda"));
  f.Estado().EdificioActivo()->AnadeSistemaResidencial(frio);
  const int servicios = f.Estado().EdificioActivo()->NumSistemasResidenciales();
  f.DuplicarEdificio();  // the improved building is active
  Edificio* mejorado = f.Estado().EdificioActivo();
  while (mejorado->NumSistemasResidenciales() > 1) mejorado->BorraSistemaResidencial(1);
  f.CambiaEdificio(0);
  Ventana u(v);
  ASSERT_EQ(u.Nodos(), 2 * servicios + 1);
  u.Pulsa(2 * servicios);
  EXPECT_EQ(u.w->ServicioEnEdicion, servicios);
  v.rec.messages.clear();
  u.w->RGEdificioItems->button(1)->click();
  EXPECT_TRUE(v.rec.messages.empty());
  EXPECT_EQ(f.Estado().EdificioActivo(), mejorado);
  EXPECT_EQ(u.Nodos(), 3);
  EXPECT_EQ(u.w->LVSistemas->currentItem(), u.w->LVSistemas->topLevelItem(0));
  // No commit can reach the service the improved building lacks.
  EXPECT_EQ(u.w->ServicioEnEdicion, 0);
  u.w->EditfExit();
  EXPECT_EQ(mejorado->NumSistemasResidenciales(), 1);
  // Back to the base building with its first service's installation selected: same node.
  u.Pulsa(2);
  u.w->RGEdificioItems->button(0)->click();
  EXPECT_EQ(u.w->ServicioEnEdicion, 1);
  EXPECT_EQ(u.w->ServicioSeleccionado, 1);
}

TEST(UequiposVentana, SimplificadoBloqueaLosDetalles) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  auto* s = new SistemaResidencial("Cal", 0, 10, 0, "Calefaccion");
  s->AnadeInstalacion(Instalaciones::CreaDefecto("Calefaccion", "Individual/Vivienda"));
  e.AnadeSistemaResidencial(s);
  DatosGenerales g = e.GetDatosGenerales();
  g.Modo_Vision = "Completo";
  e.SetDatosGenerales(g);
  Ventana u(v);
  EXPECT_TRUE(u.w->RGModo_Vision2Items->button(1)->isChecked());
  EXPECT_FALSE(u.w->E_[0][1]->isReadOnly());
  EXPECT_TRUE(u.w->SpeedButton16->isVisibleTo(u.w.get()));
  u.w->RGModo_Vision2Items->button(0)->click();
  EXPECT_EQ(e.GetDatosGenerales().Modo_Vision, "Simplificado");
  EXPECT_TRUE(u.w->E_[0][1]->isReadOnly());  // pump flow locked
  EXPECT_TRUE(u.w->E_[0][4]->isReadOnly());  // its DT is never typed
  EXPECT_FALSE(u.w->SpeedButton16->isVisibleTo(u.w.get()));
  EXPECT_TRUE(u.w->SBOjoAbierto->isVisibleTo(u.w.get()));
}

TEST(UequiposVentana, CertificacionSinACSAvisaYVuelveAlTitulo) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  e.GetRecinto(0)->Suelo_habitable_m2 = 0;  // the building check fails first
  Ventana u(v);
  v.rec.messages.clear();
  u.w->PageControl1->setCurrentWidget(u.w->TSResultados);
  std::vector<std::string> vistos;
  for (const auto& m : v.rec.messages) vistos.push_back(m.caption == "AVISO" ? m.text : m.caption);
  EXPECT_EQ(vistos,
            (std::vector<std::string>{"Valor incorrecto", "Se debe definir una instalación de ACS. No se calcula"}));
  EXPECT_EQ(u.estado.PaginaSiguiente, Pagina::TituloAutor);
  EXPECT_FALSE(u.estado.SalirPrograma);
  EXPECT_FALSE(u.w->isVisible());
}

TEST(UequiposVentana, LaAyudaSeMuestraYSeOculta) {
  VentanaPrueba v;
  Ventana u(v);
  u.w->SBAcerca->click();
  u.w->SBAcerca->click();
  EXPECT_EQ(u.w->Memo1->document()->blockCount(), 28);
  EXPECT_TRUE(u.w->PanelDIZOva->isVisible());
  // A close request only hides the panel.
  u.w->close();
  EXPECT_TRUE(u.w->isVisible());
  EXPECT_FALSE(u.w->PanelDIZOva->isVisible());
  u.w->BBZonaClimatica->click();
  EXPECT_TRUE(u.estado.SalirPrograma);
}

// Pictures for people to look at (set TALVO_CAPTURAS to a folder, run under Xvfb).
// A node chosen shows its panels from the top, and the eye of "Datos del sistema" brings the
// pump table it opens into sight: neither is left below the view.
TEST(UequiposVentana, LosPanelesQueSePidenSeVen) {
  VentanaPrueba v;
  ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  Ventana u(v);
  u.w->showNormal();
  u.w->resize(1366, 768);
  QApplication::processEvents();
  auto* area = u.w->findChild<QScrollArea*>("ScrollPaneles");
  ASSERT_NE(area, nullptr);
  u.Pulsa(2);
  QApplication::processEvents();
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  u.Pulsa(1);
  QApplication::processEvents();
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
  u.Pulsa(2);
  QApplication::processEvents();
  if (!u.w->SBOjoAbierto->isVisible()) GTEST_SKIP() << "the eye shows only in the simplified view";
  u.w->SBOjoAbierto->click();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_TRUE(u.w->PBombas->isVisible());
  const QRect vista = area->viewport()->rect();
  const QRect bombas(u.w->PBombas->mapTo(area->viewport(), QPoint(0, 0)), u.w->PBombas->size());
  EXPECT_TRUE(vista.intersects(bombas)) << bombas.y() << " of " << vista.height();
}

TEST(UequiposVentana, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  VentanaPrueba v;
  ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  v.form->Estado().CarpetaPrograma = TALVO_PROGRAMA;
  Ventana u(v);
  u.w->showNormal();
  u.w->resize(1366, 768);
  QApplication::processEvents();
  u.w->grab().save(QString::fromUtf8(carpeta) + "/equipos_servicio.png");
  u.Pulsa(0);
  QApplication::processEvents();
  u.w->grab().save(QString::fromUtf8(carpeta) + "/equipos_raiz.png");
  for (int nodo : {1, 2}) {
    u.Pulsa(nodo);
    QApplication::processEvents();
    u.w->grab().save(QString::fromUtf8(carpeta) + "/equipos_nodo" + QString::number(nodo) + ".png");
  }
  u.w->BitBtn6Click();
  QApplication::processEvents();
  u.w->grab().save(QString::fromUtf8(carpeta) + "/equipos_ayuda.png");
  // A block and an office in the full view, at the root and on their first installation, in
  // what a desktop with a panel leaves of a 768 px screen.
  for (const char* fichero : {"bloque_B4.xml", "oficina_C2.xml"}) {
    VentanaPrueba o;
    ASSERT_TRUE(lector::AbreProyecto(o.form->Estado(), pruebas::fixtures() / "edificios" / fichero).abierto);
    o.form->Estado().CarpetaPrograma = TALVO_PROGRAMA;
    Ventana c(o, "Completo");
    c.w->showNormal();
    c.w->resize(1366, 700);
    for (int nodo : {0, 2}) {
      c.Pulsa(nodo);
      QApplication::processEvents();
      c.w->grab().save(QString::fromUtf8(carpeta) + "/equipos_completo_" + fichero + "_" + QString::number(nodo) +
                       ".png");
    }
  }
}

namespace {

// A single-family house in D3 with 100 m2 and a new individual heating service of `configuracion`.
struct ConCalefaccion : Ventana {
  ConCalefaccion(VentanaPrueba& v, const char* configuracion, const char* modo = "Simplificado") : Ventana(v) {
    DatosGenerales g = Activo().GetDatosGenerales();
    g.Modo_Vision = modo;
    g.Modo_trabajo = ModoTrabajo::Nuevo;
    Activo().SetDatosGenerales(g);
    Localizacion l = Activo().GetLocalizacion();
    l.zona_temperatura = "D3";
    Activo().SetLocalizacion(l);
    w->TSEquiposShow();
    Elige(w->RGTipoServicioItems, 2);
    w->CBRaiz->setCurrentIndex(w->CBRaiz->findText(configuracion));
    w->BitBtn3->click();
  }
  Instalaciones& Inst() { return *Activo().GetSistemaResidencial(0)->GetInstalacion(0); }
  QLineEdit* Edit(const char* nombre) { return w->findChild<QLineEdit*>(nombre); }
  QComboBox* Combo(const char* nombre) { return w->findChild<QComboBox*>(nombre); }
  // Types into an edit and leaves it, as the user does.
  void Teclea(const char* nombre, const char* texto) {
    QLineEdit* e = Edit(nombre);
    e->setFocus();
    QApplication::processEvents();
    e->setText(QString::fromUtf8(texto));
    e->setModified(true);     // as the user's keys leave it
    w->BitBtn13->setFocus();  // somewhere else
    e->clearFocus();
    QApplication::processEvents();
  }
  void EligeEn(const char* combo, const char* texto) {
    QComboBox* c = Combo(combo);
    const int i = c->findText(QString::fromUtf8(texto));
    ASSERT_GE(i, 0) << texto;
    c->setCurrentIndex(i);
    emit c->activated(i);
  }
};

}  // namespace

TEST(UequiposPanelCalefaccion, CadaControlDeLaTablaExiste) {
  VentanaPrueba v;
  Ventana u(v);
  for (const char* nombre : {"NemisoresCale", "ELextintCale", "EPerdextintCale", "EditTimpCaleCale", "EEmiCaudalCale",
                             "EEmiSaltoPCale", "EEmiRendCale", "EditQcalorCale", "EditRendCale",
                             "EditQcalorRadiadElecCale", "EditQcalorCale2", "EditRendCale2", "EditCalorCale",
                             "EditWeCale", "EditCalorCale2", "EditWeCale2", "ECaleRendCale", "EControlTeCale"})
    EXPECT_NE(u.w->GeneradorCale->findChild<QLineEdit*>(nombre), nullptr) << nombre;
  for (const char* nombre :
       {"CBRaizCale", "CBTipoCalderaCale", "CBTipoBCCale", "CBTipoCalderaCale2", "CBTipoBCCale2", "RBTipoDistriCale",
        "RGEmisorCale", "RGRadCombCale", "RGRadCombCaleBio", "RGRadCombCale2", "RGRadCombCaleBio2", "CBCombEstCale"})
    EXPECT_NE(u.w->GeneradorCale->findChild<QComboBox*>(nombre), nullptr) << nombre;
}

TEST(UequiposPanelCalefaccion, EntradasGuardadasAlSalir) {
  VentanaPrueba v;
  ConCalefaccion u(v, "1 Caldera", "Completo");
  ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1);
  EXPECT_EQ(u.Edit("EditQcalorCale")->text().toStdString(), "16,00");
  const float we = u.Inst().WeCalor1;  // 5.5 / 3, shown with two decimals
  EXPECT_NEAR(we, 5.5 / 3, 1e-5);
  // A condensing boiler keeps its 105 %.
  u.Teclea("EditRendCale", "1,05");
  EXPECT_FLOAT_EQ(u.Inst().RendCalor1, 1.05f);
  // The entry the user did not touch keeps its full value.
  EXPECT_FLOAT_EQ(u.Inst().WeCalor1, we);
  u.Teclea("EPerdextintCale", "0,5");
  u.Teclea("EPerdextintCale", "20");  // above the range: the value it held stays
  EXPECT_FLOAT_EQ(u.Inst().Perdida_m_tub_ext_int, 0.5f);
  EXPECT_EQ(u.Edit("EPerdextintCale")->text().toStdString(), "0,5");
  // "Completo": a power edit stores and recomputes nothing.
  const float caudal = u.Inst().CaudalGEN1;
  u.Teclea("EditQcalorCale", "30");
  EXPECT_FLOAT_EQ(u.Inst().QcalorCaldera1, 30.0f);
  EXPECT_FLOAT_EQ(u.Inst().CaudalGEN1, caudal);
}

// A text a panel entry refuses leaves the installation's value and the entry's text as they
// were, with one message saying why and what stays; leaving the panel again says nothing.
TEST(UequiposPanelCalefaccion, UnValorRechazadoDejaElAnterior) {
  VentanaPrueba v;
  ConCalefaccion u(v, "1 Caldera", "Completo");
  u.Teclea("EPerdextintCale", "0,5");
  u.Teclea("ENEquiposCale", "2");
  struct Caso {
    const char* control;
    const char* texto;
    float (*campo)(const Instalaciones&);
  };
  const Caso casos[] = {
      {"EditRendCale", "12a", [](const Instalaciones& i) { return i.RendCalor1; }},
      {"EPerdextintCale", "-5", [](const Instalaciones& i) { return i.Perdida_m_tub_ext_int; }},
      {"EditQcalorCale", "", [](const Instalaciones& i) { return i.QcalorCaldera1; }},
      {"EEmiCaudalCale", "1e39", [](const Instalaciones& i) { return i.CaudalVent; }},
      {"ENEquiposCale", "12a", [](const Instalaciones& i) { return static_cast<float>(i.NEquipos); }},
      {"ENEquiposCale", "-5", [](const Instalaciones& i) { return static_cast<float>(i.NEquipos); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.control) + " " + c.texto);
    const float antes = c.campo(u.Inst());
    const QString pantalla = u.Edit(c.control)->text();
    v.rec.clear();
    u.Teclea(c.control, c.texto);
    EXPECT_FLOAT_EQ(c.campo(u.Inst()), antes);
    EXPECT_EQ(u.Edit(c.control)->text(), pantalla);
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find("se mantiene el valor anterior: " + TFunBas::FormatoCorto(antes)),
              std::string::npos)
        << v.rec.messages[0].text;
    // The store at the panel's leaving finds the kept text and says nothing.
    v.rec.clear();
    u.w->GuardaInstalacion("Todo", 0);
    EXPECT_TRUE(v.rec.messages.empty());
    EXPECT_FLOAT_EQ(c.campo(u.Inst()), antes);
  }
  EXPECT_EQ(u.Inst().NEquipos, 2);
  // MENDED: a flow the program derived (a fraction under the whole-number flow) is a held
  // value too: a refused text keeps it, the message in the column's L/h as the cell shows it.
  int fila = -1;
  for (int r = 0; r < 6; ++r)
    if (u.w->E_[r][0]->text() == "BGEN1") fila = r;
  ASSERT_GE(fila, 0);
  u.Inst().CaudalGEN1 = 688.99524f;
  u.Inst().PGEN1 = 3.2f;
  for (int columna : {1, 2}) {
    v.rec.clear();
    u.w->E_[fila][columna]->setText("6x9");
    u.w->GuardaInstalacion("Todo", 0);
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find(columna == 1 ? "se mantiene el valor anterior: 689 L/h"
                                                       : "se mantiene el valor anterior: 3 m.c.a"),
              std::string::npos)
        << v.rec.messages[0].text;
  }
  EXPECT_FLOAT_EQ(u.Inst().CaudalGEN1, 688.99524f);
  EXPECT_FLOAT_EQ(u.Inst().PGEN1, 3.2f);
  EXPECT_EQ(u.w->E_[fila][1]->text(), "689");
}

TEST(UequiposPanelCalefaccion, PotenciaEnSimplificadoRecalcula) {
  VentanaPrueba v;
  ConCalefaccion u(v, "1 Caldera");
  u.Teclea("EditQcalorCale", "30");
  EXPECT_FLOAT_EQ(u.Inst().QcalorCaldera1, 30.0f);
  EXPECT_NEAR(u.Inst().CaudalGEN1, 30 * 3600 / (4.18 * 20), 0.05);  // 1291.9
}

TEST(UequiposPanelCalefaccion, OpcionesYConfiguracion) {
  VentanaPrueba v;
  ConCalefaccion u(v, "1 Caldera");
  u.Inst().Fabricante = "Editada";
  // A fuel is stored and refills nothing: edited curves stay.
  u.EligeEn("RGRadCombCale", "GLP");
  EXPECT_EQ(u.Inst().CombCalor1, "GLP");
  EXPECT_EQ(u.Inst().Fabricante, "Editada");
  // An emitter refills the defaults, still keeping the curves.
  u.EligeEn("RGEmisorCale", "Radiadores");
  EXPECT_EQ(u.Inst().Emisor, "Radiadores");
  EXPECT_FLOAT_EQ(u.Inst().TimpCalor, 60.0f);
  EXPECT_FLOAT_EQ(u.Inst().saltoZona, 15.0f);
  EXPECT_EQ(u.Inst().Fabricante, "Editada");
  // A new configuration: stored, shown on its tree node, default curves.
  u.EligeEn("CBRaizCale", "Rend. estacional (agua)");
  EXPECT_EQ(u.Inst().Seleccion, "Rend. estacional (agua)");
  EXPECT_EQ(u.w->LVSistemas->currentItem()->text(0).toStdString(), "Rend. estacional (agua)");
  EXPECT_EQ(u.Inst().Fabricante, "Defecto");

  // With a second heating service a known-efficiency configuration is refused and nothing changes.
  u.EligeEn("CBRaizCale", "1 Caldera");
  auto* mixto = new SistemaResidencial("ACS+Calef", 10, 10, 0, "ACS+Calefaccion");
  mixto->AnadeInstalacion(Instalaciones::CreaDefecto("ACS+Calefaccion", "Individual/Vivienda"));
  u.Activo().AnadeSistemaResidencial(mixto);
  u.w->ConstruyeArbolSistemas();
  u.Pulsa(2);
  const Instalaciones antes = u.Inst();
  v.rec.messages.clear();
  u.EligeEn("CBRaizCale", "Rend. estacional (agua)");
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(v.rec.messages[0].text,
            "Ya existe un equipo de calefacción, no se puede añadir un equipo de rendimiento conocido para "
            "calefacción. No se construye el sistema");
  EXPECT_EQ(u.Inst(), antes);
  EXPECT_EQ(u.Combo("CBRaizCale")->currentText().toStdString(), "1 Caldera");
}

// Every typed number entry of every panel (each node of the tree) and page, as the window
// opens for a house, a block and an office in each working mode, walked with a text no
// entry takes and one it cannot tell ("1.200"): none puts another value in place of the
// one the installation held.
class EntradasRechazadas : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(EntradasRechazadas, NingunaCambiaElValorQueSeTenia) {
  const auto& [fixture, modo] = GetParam();
  VentanaPrueba v;
  ASSERT_TRUE(pruebas::AbreEdificioFixture(v, fixture));
  Ventana u(v, modo);
  QApplication::setActiveWindow(u.w.get());
  pruebas::RecorridoRechazos r(v.rec, u.w->LVSistemas, [&] { return pruebas::RegistroActivo(u.estado); });
  r.textos = {"NombreSistema"};
  u.w->PageControl2->setCurrentWidget(u.w->TabSheet1);
  const int nodos = u.Nodos();
  for (int n = 0; n < nodos; ++n) {
    u.Pulsa(n);
    QApplication::processEvents();
    r.Olvida();
    r.Entradas(u.w->TabSheet1, "node " + std::to_string(n));
  }
  for (QWidget* hoja : {u.w->TabSheet2, u.w->TabSheet3}) {
    if (!u.w->PageControl2->isTabVisible(u.w->PageControl2->indexOf(hoja))) continue;
    u.w->PageControl2->setCurrentWidget(hoja);
    QApplication::processEvents();
    r.Entradas(hoja, hoja->objectName().toStdString());
  }
  for (const std::string& f : r.Fallos()) ADD_FAILURE() << f;
  // The walk reached the panels' entries, the pump table and the photovoltaic page.
  for (const char* e : {"EditTaMixto", "EPotPico", "EditAzFV"})
    EXPECT_TRUE(r.Nombres().contains(e) || std::string_view(fixture) == "oficina_C2") << e;
  // The office's services pump nothing.
  if (std::string_view(modo) == "Completo" && std::string_view(fixture) != "oficina_C2") {
    EXPECT_TRUE(r.Nombres().contains("E_11"));
  }
}

INSTANTIATE_TEST_SUITE_P(CasaBloqueOficina, EntradasRechazadas,
                         ::testing::Combine(::testing::Values("casa_D3", "bloque_B4", "oficina_C2"),
                                            ::testing::Values("Completo", "Simplificado")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

// A service's stored heating area does not reach the calculation, which shares heating
// among the services by their capacity; its hot-water area does. The window says so for
// the service chosen: at 120, 60 and 12 m2 of the house's 120, the heating area the
// calculation takes stays the whole floor while the hot-water share follows.
TEST(UequiposVentana, CadaSuperficieDelServicioDiceSiCuenta) {
  for (const float tecleada : {120.0f, 60.0f, 12.0f}) {
    SCOPED_TRACE(tecleada);
    VentanaPrueba v;
    ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
    Edificio& e = *v.form->Estado().EdificioActivo();
    ASSERT_EQ(e.GetSistemaResidencial(0)->GetTipo(), "ACS+Calefaccion");
    e.GetSistemaResidencial(0)->SetSupACS(tecleada);
    e.GetSistemaResidencial(0)->SetSupCalefaccion(tecleada);
    const float suelo = e.GetRecinto(0)->Suelo_habitable_m2;
    ASSERT_FLOAT_EQ(suelo, 120.0f);
    const auto areas = engine::demanda::AreasServidas(e, suelo);
    EXPECT_FLOAT_EQ(areas[0].calefaccion, suelo);
    EXPECT_FLOAT_EQ(engine::demanda::FraccionesACS(areas, suelo)[0], tecleada / suelo);
    Ventana u(v);
    u.Pulsa(1);
    const std::string texto = u.w->LAreasServicio->text().toStdString();
    EXPECT_TRUE(u.w->LAreasServicio->isVisible());
    const std::string m2 = platform::formatFixed(tecleada, 2, ',') + " m2";
    EXPECT_NE(texto.find("ACS: el servicio abastece " + m2), std::string::npos) << texto;
    EXPECT_NE(texto.find("(" + m2 + ") es informativa y no interviene en el cálculo"), std::string::npos) << texto;
    u.Pulsa(0);
    EXPECT_FALSE(u.w->LAreasServicio->isVisible());
  }
  // Every kind created through the window says what its areas are for.
  const struct {
    int tipo;  // item of "Añadir tipo de servicio"
    bool acs, informativa;
  } casos[] = {{0, false, true}, {1, false, true}, {2, false, true}, {3, true, false}, {4, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    VentanaPrueba v;
    Ventana u(v);
    Elige(u.w->RGTipoServicioItems, c.tipo);
    u.w->BitBtn3->click();
    ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1);
    const std::string texto = u.w->LAreasServicio->text().toStdString();
    EXPECT_EQ(texto.find("ACS: el servicio abastece") != std::string::npos, c.acs) << texto;
    EXPECT_EQ(texto.find("es informativa y no interviene en el cálculo") != std::string::npos, c.informativa) << texto;
  }
}
