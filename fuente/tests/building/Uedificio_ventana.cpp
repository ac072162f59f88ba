// The building window acting as a user: open it, type, leave an edit,
// choose, click; check the model, the controls and the recorded messages.
// Cases marked MENDED differ from the original behaviour on purpose.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>
#include <functional>

#include "../app/EntradasRechazadas_apoyo.h"
#include "../app/Uform1_apoyo.h"
#include "building/PerfilesPagina.h"
#include "building/PuentesPagina.h"
#include "building/Uedificio.h"
#include "dominio/CatalogoHuecos.h"
#include "funbas/Bmp.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"

namespace {

using pruebas::VentanaPrueba;

// Key presses as the keyboard sends them.
void Tecla(QWidget* w, int tecla, const QString& texto = {}) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &suelta);
}
void Teclas(QWidget* w, const QString& texto) {
  for (QChar c : texto) Tecla(w, 0, QString(c));
}

// A page window on the test main window, opened for `pagina`, shown and active
// so that focus moves as it does for a user.
struct Ventana {
  explicit Ventana(VentanaPrueba& v, Pagina pagina = Pagina::Global) : estado(v.form->Estado()) {
    estado.PaginaSiguiente = pagina;
    w = std::make_unique<TDefEdificio>(estado, *v.form);
    w->resize(1024, 768);
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
  }
  ~Ventana() { w.reset(); }
  // Types `texto` into `e` with the focus in it, as a user does.
  void Teclea(QLineEdit* e, const char* texto) {
    e->setFocus();
    QApplication::processEvents();
    e->selectAll();
    Teclas(e, QString::fromUtf8(texto));
  }
  void Foco(QWidget* e) {
    e->setFocus();
    QApplication::processEvents();
  }
  Edificio& Activo() { return *estado.EdificioActivo(); }
  EstadoPrograma& estado;
  std::unique_ptr<TDefEdificio> w;
};

std::string T(const QLineEdit* e) { return e->text().toStdString(); }
std::string T(const QLabel* e) { return e->text().toStdString(); }

void Terciario(Edificio& e, float m2PorPersona = 10) {
  DatosGenerales g = e.GetDatosGenerales();
  g.Tipologia_edificio = 4;
  g.Actividad = "Certificación";
  g.CriterioACS = "Oficinas";
  g.Nm2_p = m2PorPersona;
  g.VEII = 3;
  g.VEIIMax = 5;
  g.EPotIluMax = 10;
  e.SetDatosGenerales(g);
}

void ConServicioACS(Edificio& e) {
  auto* s = new SistemaResidencial("ACS", 0, 0, 0, "ACS");
  s->AnadeInstalacion(Instalaciones{});
  e.AnadeSistemaResidencial(s);
}

}  // namespace

TEST(UedificioVentana, SeAbrePorGlobalYPorMuros) {
  VentanaPrueba v;
  {
    Ventana g(v, Pagina::Global);
    EXPECT_EQ(g.w->PageControl1->currentWidget(), g.w->TSGlobales);
    EXPECT_EQ(g.w->PageControl2->currentWidget(), g.w->TabSheet1);
    EXPECT_TRUE(g.estado.SalirPrograma);
    EXPECT_EQ(T(g.w->EVAcond), "300,0");
    EXPECT_EQ(T(g.w->ESAcond), "100,0");
    EXPECT_EQ(T(g.w->LabelRenov), "0,14");
    EXPECT_TRUE(g.w->PResidencial->isVisible());
    EXPECT_FALSE(g.w->PanelTerciario->isVisible());
    EXPECT_FALSE(g.w->PageControl2->isTabVisible(g.w->PageControl2->indexOf(g.w->TabSheetIlu)));
    EXPECT_TRUE(g.w->CBUso->isHidden());
  }
  {
    Ventana m(v, Pagina::Muros);
    EXPECT_EQ(m.w->PageControl1->currentWidget(), m.w->TSEdificio);
    EXPECT_EQ(m.w->PageControl4->currentWidget(), m.w->TSMuros);
  }
  // Through the main window's router: the page name opens this window.
  int abiertas = 0;
  platform::qt::setModalHook([&](QDialog& d) {
    auto* w = qobject_cast<TDefEdificio*>(&d);
    if (w) {
      ++abiertas;
      EXPECT_EQ(w->PageControl1->currentWidget(), w->TSEdificio);
      w->PageControl1->setCurrentWidget(w->TSTituloAutor);  // the user goes back to the title page
    }
    return 0;
  });
  v.form->AbreFormularioPagina(Pagina::Muros);
  EXPECT_EQ(abiertas, 1);
  EXPECT_EQ(v.form->Estado().PaginaSiguiente, Pagina::TituloAutor);
}

TEST(UedificioVentana, DisposicionA1024x768) {
  VentanaPrueba v;
  v.form->DuplicarEdificio();  // the building selector shows
  Ventana g(v);
  g.w->showNormal();
  g.w->resize(1024, 768);
  QApplication::processEvents();
  // The tab row and its pages fill the window, the help panel over the same area.
  EXPECT_EQ(g.w->PageControl1->geometry(), QRect(0, 0, 1024, 768));
  EXPECT_EQ(g.w->PanelDIZOva->geometry(), QRect(0, 0, 1024, 768));
  // The toolbar, selector included, ends the tab row: past the last tab, whole, over no page.
  QWidget* barra = g.w->ToolBarPrincipal;
  ASSERT_EQ(g.w->PageControl1->cornerWidget(Qt::TopRightCorner), barra);
  const QTabBar* pestanas = g.w->PageControl1->tabBar();
  EXPECT_GT(barra->x(), pestanas->geometry().right());
  EXPECT_LE(barra->geometry().bottom(), pestanas->geometry().bottom());
  EXPECT_GE(barra->geometry().right(), 1024 - 8);
  EXPECT_TRUE(g.w->RGEdificio->isVisible());
  EXPECT_TRUE(barra->rect().contains(g.w->RGEdificio->geometry()));
  for (QAbstractButton* b : g.w->RGEdificioItems->buttons())
    EXPECT_TRUE(g.w->RGEdificio->rect().contains(b->geometry())) << b->text().toStdString();
}

TEST(UedificioVentana, VolumenYAreaLleganALaZonaYALasSuperficiesServidas) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  auto* calefaccion = new SistemaResidencial("Cal", 0, 0, 0, "Calefaccion");
  Instalaciones estacional;
  estacional.Seleccion = "Rend. estacional";
  calefaccion->AnadeInstalacion(estacional);
  e.AnadeSistemaResidencial(calefaccion);
  Ventana g(v);
  g.Teclea(g.w->EVAcond, "450,27");
  g.Foco(g.w->Enrenov);
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->Volumen_total_m3, 450.27f);  // MENDED: as typed
  EXPECT_EQ(T(g.w->EVAcond), "450,27");
  EXPECT_EQ(T(g.w->LabelRenov), "0,10");  // 12 l/s x 3.6 / 450.27
  g.Teclea(g.w->EVAcond, "123456");
  g.Foco(g.w->Enrenov);
  EXPECT_EQ(T(g.w->EVAcond), "123456,0");  // MENDED: no exponent form, no cut to 123460
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->Volumen_total_m3, 123456.0f);
  g.Teclea(g.w->ESAcond, "1500");
  g.Foco(g.w->Enrenov);
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->Suelo_habitable_m2, 1500.0f);
  EXPECT_FLOAT_EQ(calefaccion->GetSupCalefaccion(), 1500.0f);
  // MENDED: an area that reaches the model through the commit alone also reaches the services.
  g.Teclea(g.w->ESAcond, "1600");
  g.w->GuardaTodo();
  EXPECT_FLOAT_EQ(calefaccion->GetSupCalefaccion(), 1600.0f);
  // A volume above the catalogue's maximum: the message, and (MENDED) the volume it held stays.
  const std::string renovaciones = T(g.w->LabelRenov);
  g.Teclea(g.w->EVAcond, "5000000");
  g.Foco(g.w->Enrenov);
  ASSERT_FALSE(v.rec.messages.empty());
  EXPECT_EQ(v.rec.messages.back().caption, "Se espera un menor o igual al máximo");
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->Volumen_total_m3, 123456.0f);
  EXPECT_EQ(T(g.w->EVAcond), "123456,0");
  EXPECT_EQ(T(g.w->LabelRenov), renovaciones);
}

TEST(UedificioVentana, GuardarGuardaAntesLoQueSeEstaEscribiendo) {
  VentanaPrueba v;
  float renovacionesAlGuardar = 0, volumenAlGuardar = 0;
  v.form->SetGuardador([&](TForm1& f) {
    renovacionesAlGuardar = f.Estado().EdificioActivo()->GetVentilacion().nrenovventilacion;
    volumenAlGuardar = f.Estado().EdificioActivo()->GetRecinto(0)->Volumen_total_m3;
    return true;
  });
  Ventana g(v);
  g.Teclea(g.w->EVAcond, "640");
  g.Teclea(g.w->Enrenov, "0,8");  // the focus stays in the edit: the toolbar takes none
  g.w->SBGuardar->click();
  EXPECT_FLOAT_EQ(renovacionesAlGuardar, 0.8f);
  EXPECT_FLOAT_EQ(volumenAlGuardar, 640.0f);
  EXPECT_TRUE(g.w->isVisible());  // "Guardar" keeps the window open
}

TEST(UedificioVentana, ElCambioDeEdificioGuardaEnUnoYMuestraElOtro) {
  VentanaPrueba v;
  TForm1& f = *v.form;
  f.DuplicarEdificio();  // the improved building is active and selected
  Edificio* mejorado = f.Estado().EdificioActivo();
  Edificio* base = f.Estado().GestorEdificios->m_viejo.get();
  ASSERT_NE(mejorado, base);
  Ventana g(v);
  EXPECT_TRUE(g.w->RGEdificio->isVisible());
  EXPECT_TRUE(g.w->RGEdificioItems->button(1)->isChecked());
  EXPECT_FLOAT_EQ(base->GetRecinto(0)->Volumen_total_m3, 300.0f);  // opening stores nothing
  g.Teclea(g.w->EVAcond, "500");
  g.w->RGEdificioItems->button(0)->click();
  EXPECT_FLOAT_EQ(mejorado->GetRecinto(0)->Volumen_total_m3, 500.0f);
  EXPECT_FLOAT_EQ(base->GetRecinto(0)->Volumen_total_m3, 300.0f);
  EXPECT_EQ(f.Estado().EdificioActivo(), base);
  EXPECT_EQ(T(g.w->EVAcond), "300,0");
  // The base building while an improved one exists: the panels turn grey; the other, white.
  const QColor gris(192, 192, 192);
  EXPECT_EQ(g.w->PResidencial->palette().color(QPalette::Window), gris);
  EXPECT_EQ(g.w->GBTipo[0]->palette().color(QPalette::Window), gris);
  g.w->RGEdificioItems->button(1)->click();
  EXPECT_EQ(g.w->PResidencial->palette().color(QPalette::Window), QColor(Qt::white));
  g.w->ColoreaPaneles("gris");
  EXPECT_EQ(g.w->BDGeneralesVA->palette().color(QPalette::Window), QColor(Qt::white));
}

// Brings a sheet of the window to the front, the sheets that hold its row first, as a user does.
void AlFrente(QWidget* hoja) {
  QTabWidget* fila = nullptr;
  for (QWidget* p = hoja->parentWidget(); p && !fila; p = p->parentWidget()) fila = qobject_cast<QTabWidget*>(p);
  for (QWidget* p = fila->parentWidget(); p; p = p->parentWidget()) {
    auto* suya = p->parentWidget() ? qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()) : nullptr;
    if (suya && suya->indexOf(p) >= 0) {
      AlFrente(p);
      break;
    }
  }
  fila->setCurrentWidget(hoja);
  QApplication::processEvents();
}

// Every page of the window's table: its show loads the building, the save stores what is being
// typed on it, and the switch shows the other building on it and back.
TEST(UedificioVentana, CadaPaginaSeMuestraSeGuardaYSeRecarga) {
  struct Caso {
    const char* hoja;
    const char* edit;
    const char* tecleado;  // none: the page stores through its own button; `cambia` sets what it shows
    const char* mostrado;
    bool terciario = false;
    void (*cambia)(Edificio&) = nullptr;  // the improved building only
  };
  const Caso casos[] = {
      {"TSGlobales", "ESAcond", "150", "150,0"},
      {"TabSheet1", "ENpT_m2", "20", "20,00", true},
      {"TabSheetIlu", "EVEIIIlu", "4", "4,00", true},
      {"TSLocalidad", "EEnthS", "10", "10,0"},
      {"TSMuros", "AMUROS1", "12", "12,0"},
      {"TSCubiertas", "ACUBIERTAH1", "40", "40,0"},
      {"TSSuelos", "ASUELOEX1", "11", "11,0"},
      {"TSPT", "EForjado", "0,4", "0,40"},
      {"TSHuecos", "EFMARCO", "20", "20"},
      {"TabSheet3", "EQEQhL", nullptr, "7,00", true,
       [](Edificio& e) {
         DatosGenerales g = e.GetDatosGenerales();
         g.Equipos = 7;
         e.SetDatosGenerales(g);
       }},
  };
  for (const TDefEdificio::PaginaEdificio& p : TDefEdificio::Paginas()) {
    VentanaPrueba v;
    v.form->SetGuardador([](TForm1&) { return true; });
    TDefEdificio sin(v.form->Estado(), *v.form);
    const std::string hoja = (sin.*p.hoja)->objectName().toStdString();
    const auto c = std::find_if(std::begin(casos), std::end(casos), [&](const Caso& k) { return hoja == k.hoja; });
    ASSERT_NE(c, std::end(casos)) << hoja << ": a page of the table without its case";
    SCOPED_TRACE(hoja);
    {
      // Every page offered, the surroundings the first of "Edificio".
      Edificio& e = *v.form->Estado().EdificioActivo();
      DatosGenerales g = e.GetDatosGenerales();
      g.Modo_Vision = "Completo";
      e.SetDatosGenerales(g);
    }
    if (c->terciario) Terciario(*v.form->Estado().EdificioActivo());
    v.form->DuplicarEdificio();  // the improved building is active; the base keeps what it had
    if (c->cambia) c->cambia(*v.form->Estado().EdificioActivo());
    Ventana g(v);
    AlFrente(g.w.get()->*p.hoja);
    auto* e = g.w->findChild<QLineEdit*>(c->edit);
    ASSERT_NE(e, nullptr);
    if (c->tecleado) {
      g.Teclea(e, c->tecleado);  // the focus stays in the edit: the toolbar takes none
      g.w->SBGuardar->click();
    }
    // What the building holds now, as the page shows it in a window opened after through "Global".
    g.estado.PaginaSiguiente = Pagina::Global;
    TDefEdificio otra(g.estado, *v.form);
    AlFrente(otra.*p.hoja);
    EXPECT_EQ(T(otra.findChild<QLineEdit*>(c->edit)), c->mostrado) << "show and commit";
    g.w->RGEdificioItems->button(0)->click();
    EXPECT_NE(T(e), c->mostrado) << "the base building's";
    g.w->RGEdificioItems->button(1)->click();
    EXPECT_EQ(T(e), c->mostrado) << "the improved building's again";
  }
}

TEST(UedificioVentana, LaPuertaDelCalculoAvisaEnOrdenYVuelveAlTitulo) {
  struct Caso {
    bool acs;
    bool escaparate;
    std::vector<std::string> avisos;
  };
  const std::string acs = "Se debe definir una instalación de ACS. No se calcula";
  const std::string escaparate = "Existe un hueco definido como escaparate en un edificio residencial. No se calcula";
  const std::vector<Caso> casos = {{false, false, {"Valor incorrecto", acs}},
                                   {false, true, {"Valor incorrecto", acs, escaparate}},
                                   {true, true, {"Valor incorrecto", escaparate}}};
  for (const Caso& c : casos) {
    VentanaPrueba v;
    Edificio& e = *v.form->Estado().EdificioActivo();
    e.GetRecinto(0)->Suelo_habitable_m2 = 0;  // the check fails first
    if (c.acs) ConServicioACS(e);
    if (c.escaparate) e.GetHuecos(0)->Tipo_de_hueco = 3;
    Ventana g(v);
    v.rec.messages.clear();
    g.w->PageControl1->setCurrentWidget(g.w->TSResultados);
    std::vector<std::string> vistos;
    for (const auto& m : v.rec.messages) vistos.push_back(m.caption == "AVISO" ? m.text : m.caption);
    EXPECT_EQ(vistos, c.avisos);
    EXPECT_EQ(g.w->PageControl1->currentWidget(), g.w->TSTituloAutor);
    EXPECT_EQ(g.estado.PaginaSiguiente, Pagina::TituloAutor);
    EXPECT_FALSE(g.estado.SalirPrograma);
    EXPECT_FALSE(g.w->isVisible());
    EXPECT_EQ(e.GetRecinto(0)->Nombre, "ZonaUnica");
  }
}

TEST(UedificioVentana, UnPanelAbiertoImpideCerrar) {
  VentanaPrueba v;
  Ventana g(v);
  g.w->PageControl1->setCurrentWidget(g.w->TSEdificio);  // stays open on the same window
  EXPECT_EQ(g.estado.PaginaSiguiente, Pagina::Muros);
  EXPECT_TRUE(g.estado.SalirPrograma);
  g.w->PanelDIZOva->show();
  g.w->PageControl1->setCurrentWidget(g.w->TSEquipos);
  EXPECT_TRUE(g.w->isVisible());
  EXPECT_TRUE(g.w->PanelDIZOva->isHidden());
  EXPECT_EQ(g.estado.PaginaSiguiente, Pagina::Equipos);
  EXPECT_FALSE(g.estado.SalirPrograma);
  g.w->close();
  EXPECT_FALSE(g.w->isVisible());
}

TEST(UedificioVentana, UnaEntradaRechazadaAvisaYNoCambiaNada) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  {
    // MENDED: adopting an HS3 minimum above 30 renewals is refused, not turned into 0.5.
    Ventilacion vent = e.GetVentilacion();
    vent.Tipologias[0] = {1, 3, 2, 3};
    e.SetVentilacion(vent);
    e.GetRecinto(0)->Volumen_total_m3 = 4;  // 36 l/s: 32.4 renewals per hour
    Ventana g(v);
    v.rec.messages.clear();
    g.w->BBAceptarRenov->click();
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find("No se adopta"), std::string::npos);
    EXPECT_FLOAT_EQ(e.GetVentilacion().nrenovventilacion, 1.0f);
    EXPECT_EQ(e.GetVentilacion().Calcular_Renov_h_segun_HS3, "No");
    EXPECT_EQ(T(g.w->Enrenov), "1,00");

    // MENDED: negative final litres are refused and the edit shows what is stored.
    const float antes = e.GetDatosGenerales().ConsumoAgua_litros_dia;
    g.Teclea(g.w->EditConsumoCTEACS3, "-40");
    g.Foco(g.w->Enrenov);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, antes);
    EXPECT_EQ(T(g.w->EditConsumoCTEACS3), platform::formatFixed(antes, 0, ','));
    EXPECT_EQ(v.rec.messages.back().caption, "Valor incorrecto");
  }
  {
    // MENDED: a zero area per person is refused; the density and the loads keep their values.
    Terciario(e, 10);
    Ventana g(v);
    const DatosGenerales antes = e.GetDatosGenerales();
    v.rec.messages.clear();
    g.Teclea(g.w->ENpT_m2, "0");
    Tecla(g.w->ENpT_m2, Qt::Key_Return);
    ASSERT_FALSE(v.rec.messages.empty());
    // Below the code's densest occupation, 0,5 m2 a person.
    EXPECT_NE(v.rec.messages[0].text.find("debe estar entre 0,5"), std::string::npos) << v.rec.messages[0].text;
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().Nm2_p, antes.Nm2_p);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().Sensibleocupantes, antes.Sensibleocupantes);
    EXPECT_EQ(T(g.w->ENpT_m2), "10,00");
  }
}

// A text the entry refuses leaves the value it held in the building and on screen, and
// one message says why and what stays.
TEST(UedificioVentana, UnValorRechazadoDejaElAnterior) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  e.GetRecinto(0)->Suelo_habitable_m2 = 100;
  e.GetRecinto(0)->Volumen_total_m3 = 270;
  Ventana g(v);
  struct Caso {
    QLineEdit* edit;
    const char* texto;
    float Recinto::*campo;
    float anterior;
    const char* pantalla;
  };
  const Caso casos[] = {
      {g.w->ESAcond, "12a", &Recinto::Suelo_habitable_m2, 100, "100,0"},
      {g.w->ESAcond, "-5", &Recinto::Suelo_habitable_m2, 100, "100,0"},
      {g.w->ESAcond, "", &Recinto::Suelo_habitable_m2, 100, "100,0"},
      {g.w->EVAcond, "1e39", &Recinto::Volumen_total_m3, 270, "270,0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    v.rec.clear();
    g.Foco(c.edit);
    c.edit->selectAll();
    Tecla(c.edit, Qt::Key_Backspace);
    Teclas(c.edit, QString::fromUtf8(c.texto));
    g.Foco(g.w->Enrenov);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->*c.campo, c.anterior);
    EXPECT_EQ(T(c.edit), c.pantalla);
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find(std::string("se mantiene el valor anterior: ") +
                                          (c.anterior == 100 ? "100" : "270")),
              std::string::npos)
        << v.rec.messages[0].text;
  }
  // A number it takes replaces the value, with nothing said.
  v.rec.clear();
  g.Teclea(g.w->ESAcond, "120,5");
  g.Foco(g.w->Enrenov);
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->Suelo_habitable_m2, 120.5f);
  EXPECT_TRUE(v.rec.messages.empty());
}

// Every page's entries follow the one rule: a text the entry refuses leaves the value
// the building held, the edit shows it, and one message says why and what stays.
TEST(UedificioVentana, CadaPaginaDejaElValorQueRechaza) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  Ventilacion vent = e.GetVentilacion();
  vent.nrenovventilacion = 0.8f;
  e.SetVentilacion(vent);
  Construccion k = e.GetConstruccion();
  k.Profundidad_muro_enterrado_m[0] = 2.5f;
  k.Longitud_puentes_termicos_modo = "Facilitados";
  k.Long_pilares_Sur = 12;
  k.Espesor_forjado = 0.3f;
  e.SetConstruccion(k);
  ObstaculosRemotos o = e.GetObstaculosRemotos();
  o[4] = 7.5f;  // the height of the obstacle to the south
  e.SetObstaculosRemotos(o);
  DatosGenerales dg = e.GetDatosGenerales();
  dg.Tipon50 = "Medido";  // a new dwelling above 120 m2 states its n50
  dg.Valorn50 = 4;
  dg.Modo_trabajo = ModoTrabajo::Nuevo;
  e.SetDatosGenerales(dg);
  e.GetRecinto(0)->Suelo_habitable_m2 = 150;
  Huecos& h = *e.GetHuecos(0);
  h.Ancho_m = 1.2f;
  h.GetColumna(3)->AnadeVentanas(2, e.GetRecinto(0));
  Ventana g(v);
  TDefEdificio& w = *g.w;
  struct Caso {
    QWidget* hoja;  // the page, a tab of PageControl2 or of PageControl4
    QLineEdit* edit;
    const char* texto;
    std::function<float()> valor;
    float anterior;
    const char* pantalla;
    const char* mantiene;
  };
  const Caso casos[] = {
      {w.TabSheet1, w.Enrenov, "12a", [&] { return e.GetVentilacion().nrenovventilacion; }, 0.8f, "0,80", "0,8"},
      {w.TabSheet1, w.Enrenov, "31", [&] { return e.GetVentilacion().nrenovventilacion; }, 0.8f, "0,80", "0,8"},
      {w.TSMuros, w.ProfundidadMuro1, "", [&] { return e.GetConstruccion().Profundidad_muro_enterrado_m[0]; }, 2.5f,
       "2,5", "2,5"},
      {w.TSPT, w.ELong[3], "-5", [&] { return e.GetConstruccion().Long_pilares_Sur; }, 12, "12", "12"},
      {w.TSPT, w.EForjado, "12a", [&] { return e.GetConstruccion().Espesor_forjado; }, 0.3f, "0,30", "0,3"},
      {w.TSLocalidad, w.EEnt[4], "1e39", [&] { return e.GetObstaculosRemotos()[4]; }, 7.5f, "7,5", "7,5"},
      {w.TSHuecos, w.ENHueco[3], "-5", [&] { return static_cast<float>(h.GetColumna(3)->NumVentanas()); }, 2, "2", "2"},
      {w.TSHuecos, w.ENHueco[3], "2,5", [&] { return static_cast<float>(h.GetColumna(3)->NumVentanas()); }, 2, "2",
       "2"},
      {w.TSHuecos, w.EAncho, "12a", [&] { return h.Ancho_m; }, 1.2f, "1,20", "1,2"},
      {w.TSHuecos, w.EAncho, "", [&] { return h.Ancho_m; }, 1.2f, "1,20", "1,2"},
      // MENDED: a measured n50 that is no number said so twice and took 0.
      {w.TSHuecos, w.En50CTE, "12a", [&] { return e.GetDatosGenerales().Valorn50; }, 4, "4,00", "4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.edit->objectName().toStdString() + " \"" + c.texto + "\"");
    const bool global = c.hoja->parentWidget()->parentWidget() == w.PageControl2;
    w.PageControl1->setCurrentWidget(global ? w.TSGlobales : w.TSEdificio);
    (global ? w.PageControl2 : w.PageControl4)->setCurrentWidget(c.hoja);
    QApplication::processEvents();
    ASSERT_TRUE(c.edit->isVisible());
    v.rec.clear();
    g.Foco(c.edit);
    c.edit->selectAll();
    Tecla(c.edit, Qt::Key_Backspace);
    Teclas(c.edit, QString::fromUtf8(c.texto));
    g.Foco(w.PageControl1);
    EXPECT_FLOAT_EQ(c.valor(), c.anterior);
    EXPECT_EQ(T(c.edit), c.pantalla);
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find(std::string("se mantiene el valor anterior: ") + c.mantiene),
              std::string::npos)
        << v.rec.messages[0].text;
  }
  // Leaving the page checks its entries again: the values kept are taken in silence.
  v.rec.clear();
  w.PageControl4->setCurrentWidget(w.TSMuros);
  w.PageControl1->setCurrentWidget(w.TSGlobales);
  QApplication::processEvents();
  w.GuardaTodo();
  EXPECT_TRUE(v.rec.messages.empty());
  EXPECT_FLOAT_EQ(h.Ancho_m, 1.2f);
  EXPECT_EQ(h.GetColumna(3)->NumVentanas(), 2);
}

// Every page stores what is typed, as typed, with one decimal more than it shows, and keeps
// the neighbours left alone as held (MENDED: an obstacle's "12,25" was held as 12,2, a
// bridge's 0,125 as 0,13, a length's 12,5 as 13, and typing one obstacle or bridge rounded
// the others to what they showed); the obstacle pop-up of a window column likewise.
TEST(UedificioVentana, CadaPaginaGuardaLoTecleadoConSusDecimales) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  Construccion k = e.GetConstruccion();
  k.Longitud_puentes_termicos_modo = "Facilitados";
  k.Def_Puentes_termicos = edificio::kDarValores;
  k.U_L_Puentes_ventanas = 0.333f;  // shown "0,33"
  e.SetConstruccion(k);
  ObstaculosRemotos o = e.GetObstaculosRemotos();
  o[5] = 3.33f;  // shown "3,3"
  e.SetObstaculosRemotos(o);
  DatosGenerales dg = e.GetDatosGenerales();
  dg.Tipon50 = "Medido";
  dg.Valorn50 = 4;
  dg.Modo_trabajo = ModoTrabajo::Nuevo;
  e.SetDatosGenerales(dg);
  e.GetRecinto(0)->Suelo_habitable_m2 = 150;
  Huecos& h = *e.GetHuecos(0);
  h.GetColumna(3)->AnadeVentanas(2, e.GetRecinto(0));
  Ventana g(v);
  TDefEdificio& w = *g.w;
  const auto obstaculo = [&h] { return *huecos::CampoObstaculo(*h.GetColumna(3), "S", "S", true); };
  struct Caso {
    QWidget* hoja;  // a tab of PageControl2 or of PageControl4
    QLineEdit* edit;
    const char* otro;  // typed and left first, so the case's text is a change either way
    const char* texto;
    std::function<float()> valor;
    float tecleado;
    std::function<float()> vecino;  // an entry of the page left alone, and what it holds
    float vecinoGuardado;
  };
  const auto nada = [] { return 0.0f; };
  const Caso casos[] = {
      {w.TabSheet1, w.EVAcond, "200", "250,25", [&] { return e.GetRecinto(0)->Volumen_total_m3; }, 250.25f,
       [&] { return e.GetRecinto(0)->Suelo_habitable_m2; }, 150},
      {w.TabSheet1, w.Enrenov, "0,5", "0,825", [&] { return e.GetVentilacion().nrenovventilacion; }, 0.825f, nada, 0},
      {w.TSPT, w.ELong[3], "20", "12,5", [&] { return e.GetConstruccion().Long_pilares_Sur; }, 12.5f, nada, 0},
      {w.TSPT, w.EForjado, "0,2", "0,305", [&] { return e.GetConstruccion().Espesor_forjado; }, 0.305f, nada, 0},
      {w.TSPT, w.EPsi[1], "0,5", "0,125", [&] { return e.GetConstruccion().U_L_Puentes_forjados; }, 0.125f,
       [&] { return e.GetConstruccion().U_L_Puentes_ventanas; }, 0.333f},
      {w.TSLocalidad, w.EEnt[4], "5", "12,25", [&] { return e.GetObstaculosRemotos()[4]; }, 12.25f,
       [&] { return e.GetObstaculosRemotos()[5]; }, 3.33f},
      {w.TSHuecos, w.EAncho, "2", "1,205", [&] { return h.Ancho_m; }, 1.205f, nada, 0},
      {w.TSHuecos, w.En50CTE, "5", "4,125", [&] { return e.GetDatosGenerales().Valorn50; }, 4.125f, nada, 0},
      {w.TSHuecos, w.EhObst[2], "3", "12,255", obstaculo, 12.255f, nada, 0},
  };
  for (const Caso& c : casos) {
    for (const bool alSalir : {true, false}) {
      SCOPED_TRACE(c.edit->objectName().toStdString() + " \"" + c.texto + (alSalir ? "\", left" : "\", committed"));
      const bool global = c.hoja->parentWidget()->parentWidget() == w.PageControl2;
      w.PageControl1->setCurrentWidget(global ? w.TSGlobales : w.TSEdificio);
      (global ? w.PageControl2 : w.PageControl4)->setCurrentWidget(c.hoja);
      QApplication::processEvents();
      if (c.edit == w.EhObst[2]) {
        w.BBOrientacion[2]->click();  // the pop-up of the south column
        QApplication::processEvents();
      }
      ASSERT_TRUE(c.edit->isVisible());
      v.rec.clear();
      g.Teclea(c.edit, c.otro);
      g.Foco(w.PageControl1);
      if (c.edit == w.EhObst[2]) {
        w.BBOrientacion[2]->click();
        QApplication::processEvents();
      }
      g.Teclea(c.edit, c.texto);
      // Left, or taken by the commit every command runs first.
      if (alSalir)
        g.Foco(w.PageControl1);
      else
        w.GuardaTodo();
      EXPECT_FLOAT_EQ(c.valor(), c.tecleado);
      EXPECT_FLOAT_EQ(c.vecino(), c.vecinoGuardado);
      EXPECT_TRUE(v.rec.messages.empty()) << ::testing::PrintToString(v.rec.texts());
      if (c.edit == w.EhObst[2]) w.BBObstaculos->click();
    }
  }
}

// Every page shows a figure as it was typed, at two decimals or three, on leaving the entry,
// after the commit every command runs and when the page is shown again from the building
// (MENDED: the envelope's areas showed one decimal, 180,25 as "180,2").
TEST(UedificioVentana, CadaPaginaMuestraLaCifraConLosDecimalesTecleados) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  e.GetRecinto(0)->Suelo_habitable_m2 = 2000;
  e.GetRecinto(0)->Volumen_total_m3 = 6000;
  e.GetHuecos(0)->GetColumna(3)->AnadeVentanas(2, e.GetRecinto(0));
  Ventana g(v);
  TDefEdificio& w = *g.w;
  struct Caso {
    QWidget* hoja;  // a tab of PageControl2 or of PageControl4
    const char* edit;
    const char* texto;
  };
  const Caso casos[] = {
      {w.TabSheet1, "EVAcond", "1729,35"},      {w.TabSheet1, "EVAcond", "4500,755"},
      {w.TabSheet1, "ESAcond", "160,13"},       {w.TabSheet1, "ESAcond", "1500,125"},
      {w.TSMuros, "AMURON1", "180,25"},         {w.TSMuros, "AMURON1", "180,255"},
      {w.TSMuros, "AMUROS1", "38,25"},          {w.TSMuros, "AMUROADI", "120,75"},
      {w.TSMuros, "AMUROTE1", "40,755"},        {w.TSMuros, "AMUROOL1", "12,05"},
      {w.TSMuros, "ProfundidadMuro1", "2,25"},  {w.TSCubiertas, "ACUBIERTAH1", "160,13"},
      {w.TSCubiertas, "ACUBIERTAH1", "38,255"}, {w.TSCubiertas, "ACUBIERTATER", "40,75"},
      {w.TSSuelos, "ASUELOTE1", "160,13"},      {w.TSSuelos, "ASUELOTE1", "40,755"},
      {w.TSSuelos, "ASUELOEX1", "38,25"},       {w.TSSuelos, "Profundidad1", "0,25"},
      {w.TSHuecos, "EAncho", "1,255"},          {w.TSHuecos, "EAlto", "1,45"},
      {w.TSHuecos, "ERetranqueo", "0,125"},
  };
  const auto muestra = [&](QWidget* hoja) {
    const bool global = hoja->parentWidget()->parentWidget() == w.PageControl2;
    w.PageControl1->setCurrentWidget(global ? w.TSGlobales : w.TSEdificio);
    (global ? w.PageControl2 : w.PageControl4)->setCurrentWidget(hoja);
    QApplication::processEvents();
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.edit) + " \"" + c.texto + "\"");
    muestra(c.hoja);
    QLineEdit* edit = w.findChild<QLineEdit*>(c.edit);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    v.rec.clear();
    g.Teclea(edit, c.texto);
    g.Foco(w.PageControl1);
    EXPECT_EQ(T(edit), c.texto);
    w.GuardaTodo();
    EXPECT_EQ(T(edit), c.texto);
    // Another page in front and this one again: shown from what the building holds.
    muestra(c.hoja == w.TSMuros ? w.TSSuelos : w.TSMuros);
    muestra(w.TabSheet1 == c.hoja ? w.TabSheet3 : w.TabSheet1);
    muestra(c.hoja);
    EXPECT_EQ(T(edit), c.texto);
    EXPECT_TRUE(v.rec.messages.empty()) << ::testing::PrintToString(v.rec.texts());
  }
}

// Every typed number entry of every page, as the window opens for a house, a block and an
// office, walked with a text no entry takes and one it cannot tell ("1.200"): none puts
// another value in place of the one the building held.
class EntradasRechazadas : public ::testing::TestWithParam<const char*> {};

TEST_P(EntradasRechazadas, NingunaCambiaElValorQueSeTenia) {
  const char* fixture = GetParam();
  VentanaPrueba v;
  ASSERT_TRUE(pruebas::AbreEdificioFixture(v, fixture));
  // The full view, so every page is walked (a file without a view takes the simplified one).
  {
    Edificio& e = *v.form->Estado().EdificioActivo();
    DatosGenerales dg = e.GetDatosGenerales();
    dg.Modo_Vision = "Completo";
    e.SetDatosGenerales(dg);
  }
  Ventana g(v);
  TDefEdificio& w = *g.w;
  const auto registro = [&] { return pruebas::RegistroActivo(g.estado); };
  pruebas::RecorridoRechazos r(v.rec, w.PageControl1, registro);
  w.PageControl1->setCurrentWidget(w.TSGlobales);
  r.Pestanas(w.PageControl2, fixture);
  w.PageControl1->setCurrentWidget(w.TSEdificio);
  r.Pestanas(w.PageControl4, fixture);
  for (const std::string& f : r.Fallos()) ADD_FAILURE() << f;
  // The profile grids the page opens: a refused cell of each row keeps its value when
  // the profiles are committed, and shows it again.
  w.PageControl1->setCurrentWidget(w.TSGlobales);
  w.PageControl2->setCurrentWidget(w.TabSheet3);
  int celdas = 0;
  for (int i = 0; i < w.PageControl3->count(); ++i) {
    if (!w.PageControl3->isTabVisible(i)) continue;
    w.PageControl3->setCurrentIndex(i);
    QApplication::processEvents();
    for (int n = 1; n <= 9; ++n) {
      QTableWidget* t = w.SGUso[n];
      if (!t->isVisible() || !t->isEnabled()) continue;
      for (int fila = 1; fila <= edificio::kFilasPagina; ++fila) {
        const int f = edificio::FilaRejilla(n, fila), hora = 6 + 2 * fila;
        SCOPED_TRACE("grid " + std::to_string(n) + " row " + std::to_string(fila));
        const QString celda = t->item(f, hora)->text();
        const std::string antes = registro();
        t->setCurrentCell(f, hora);
        QApplication::processEvents();
        ASSERT_TRUE(w.sEspesor[n]->isVisible());
        g.Foco(w.sEspesor[n]);
        w.sEspesor[n]->selectAll();
        pruebas::TecleaTexto(w.sEspesor[n], "6x9");
        g.Foco(t);
        v.rec.clear();
        w.BitBtn63->click();
        ASSERT_EQ(v.rec.messages.size(), 1u);
        EXPECT_NE(v.rec.messages[0].text.find("se mantiene el valor anterior"), std::string::npos)
            << v.rec.messages[0].text;
        EXPECT_EQ(t->item(f, hora)->text(), celda);
        const std::string despues = registro();
        EXPECT_EQ(despues, antes) << pruebas::DondeDifieren(antes, despues);
        ++celdas;
      }
    }
  }
  // The office's profiles are open; a dwelling's are the code's, locked.
  EXPECT_EQ(celdas > 0, std::string_view(fixture) == "oficina_C2") << celdas;
  // The walk reached the pages' entries.
  for (const char* e : {"Enrenov", "EditDD", "EditConsumoCTEACS3", "AMURON1", "UCUBIERTAN", "EForjado", "EEnthS",
                        "ENHUECOS", "EAncho", "EVARFSV"})
    EXPECT_TRUE(r.Nombres().contains(e) || std::string_view(fixture) == "oficina_C2") << e;
}

INSTANTIATE_TEST_SUITE_P(CasaBloqueOficina, EntradasRechazadas, ::testing::Values("casa_D3", "bloque_B4", "oficina_C2"),
                         [](const auto& info) { return std::string(info.param); });

// The tertiary panel and the lighting page, the same rule; an emptied entry is refused too.
TEST(UedificioVentana, TerciarioDejaElValorQueRechaza) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  Terciario(e, 10);
  Ventana g(v);
  TDefEdificio& w = *g.w;
  struct Caso {
    QWidget* hoja;
    QLineEdit* edit;
    const char* texto;
    float DatosGenerales::*campo;
    float anterior;
    const char* pantalla;
    const char* mantiene;
  };
  const Caso casos[] = {
      {w.TabSheet1, w.ENpT_m2, "12a", &DatosGenerales::Nm2_p, 10, "10,00", "10"},
      {w.TabSheet1, w.ENpT_m2, "", &DatosGenerales::Nm2_p, 10, "10,00", "10"},
      {w.TabSheetIlu, w.EPotIlu, "1e39", &DatosGenerales::EPotIluMax, 10, "10,00", "10"},
      {w.TabSheetIlu, w.EVEIIIlu, "-5", &DatosGenerales::VEII, 3, "3,00", "3"},
      {w.TabSheetIlu, w.EVEIIMax, "", &DatosGenerales::VEIIMax, 5, "5,00", "5"},
      {w.TabSheetIlu, w.Eescaparates, "12a", &DatosGenerales::Qescaparates, 0, "0", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.edit->objectName().toStdString() + " \"" + c.texto + "\"");
    w.PageControl2->setCurrentWidget(c.hoja);
    QApplication::processEvents();
    v.rec.clear();
    g.Foco(c.edit);
    c.edit->selectAll();
    Tecla(c.edit, Qt::Key_Backspace);
    Teclas(c.edit, QString::fromUtf8(c.texto));
    g.Foco(w.PageControl2);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().*c.campo, c.anterior);
    EXPECT_EQ(T(c.edit), c.pantalla);
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find(std::string("se mantiene el valor anterior: ") + c.mantiene),
              std::string::npos)
        << v.rec.messages[0].text;
  }
  v.rec.clear();
  w.GuardaTodo();
  EXPECT_TRUE(v.rec.messages.empty());
}

// The dwelling counts say nothing while they are typed, however their text stands, and
// one message when a refused count is left; the count stays what it was.
TEST(UedificioVentana, LasViviendasAvisanUnaVezAlSalir) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  DatosGenerales dg = e.GetDatosGenerales();
  dg.Tipologia_edificio = 1;  // a block of dwellings
  e.SetDatosGenerales(dg);
  Ventilacion vent = e.GetVentilacion();
  vent.Tipologias[0] = {4, 2, 1, 1};
  e.SetVentilacion(vent);
  e.GetRecinto(0)->Suelo_habitable_m2 = 200;  // room for 10 dwellings of 20 m2
  Ventana g(v);
  QLineEdit* viviendas = g.w->EViviendas[0];
  ASSERT_TRUE(viviendas->isVisible());
  v.rec.clear();
  g.Foco(viviendas);
  viviendas->selectAll();
  Tecla(viviendas, Qt::Key_Backspace);  // cleared
  Teclas(viviendas, "x3");
  EXPECT_TRUE(v.rec.messages.empty());
  EXPECT_EQ(e.GetVentilacion().Tipologias[0].N_viviendas, 4);
  g.Foco(g.w->Enrenov);
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_NE(v.rec.messages[0].text.find("se mantiene el valor anterior: 4"), std::string::npos);
  EXPECT_EQ(e.GetVentilacion().Tipologias[0].N_viviendas, 4);
  EXPECT_EQ(T(viviendas), "4");
  // MENDED: the count kept is the one held when typing began, not what the keys took on the
  // way ("1" of "1.2,5", "1.200", "1 000").
  for (const char* texto : {"1.2,5", "1.200", "1 000", "3,5", "1e5"}) {
    SCOPED_TRACE(texto);
    v.rec.clear();
    g.Teclea(viviendas, texto);
    g.Foco(g.w->Enrenov);
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find("se mantiene el valor anterior: 4"), std::string::npos)
        << v.rec.messages[0].text;
    EXPECT_EQ(e.GetVentilacion().Tipologias[0].N_viviendas, 4);
    EXPECT_EQ(T(viviendas), "4");
  }
  // A count typed is taken as it is typed (the renewals follow it), and left in silence.
  v.rec.clear();
  g.Teclea(viviendas, "6");
  EXPECT_EQ(e.GetVentilacion().Tipologias[0].N_viviendas, 6);
  g.Foco(g.w->Enrenov);
  EXPECT_TRUE(v.rec.messages.empty());
  // More dwellings than the floor holds (6 000 for 6) are refused when left, with the bound and
  // why; the count stays.
  v.rec.clear();
  g.Teclea(viviendas, "6000");
  g.Foco(g.w->Enrenov);
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_NE(v.rec.messages[0].text.find("(a lo sumo, una por cada 20 m2 de suelo habitable)"), std::string::npos)
      << v.rec.messages[0].text;
  EXPECT_EQ(e.GetVentilacion().Tipologias[0].N_viviendas, 6);
}

// The heat of a person under "Otro" is held to the entry a project file's is read with (it took
// any number, so 1e30 W stood until the data check refused the building).
TEST(UedificioVentana, ElCalorPorPersonaTecleadoSeAcotaComoAlLeerlo) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  Terciario(e, 10);
  Ventana g(v);
  const int otro = g.w->CBActividad->findText("Otro");
  ASSERT_GE(otro, 0);
  g.w->CBActividad->setCurrentIndex(otro);
  emit g.w->CBActividad->activated(otro);
  ASSERT_FALSE(g.w->EQS_P->isReadOnly());
  const float antes = e.GetDatosGenerales().QOCUPSSimple;
  for (QLineEdit* q : {g.w->EQS_P, g.w->EQL_P}) {
    v.rec.messages.clear();
    g.Teclea(q, "1e30");
    g.Foco(g.w->ENpT_m2);
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find("600"), std::string::npos) << v.rec.messages[0].text;
  }
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().QOCUPSSimple, antes);
  EXPECT_LE(e.GetDatosGenerales().QOCUPLSimple, 600.0f);
  g.Teclea(g.w->EQS_P, "150");
  g.Foco(g.w->ENpT_m2);
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().QOCUPSSimple, 150.0f);
}

TEST(UedificioVentana, TerciarioActividadAireExteriorEIluminacion) {
  VentanaPrueba v;
  Edificio& e = *v.form->Estado().EdificioActivo();
  Terciario(e, 10);
  Ventana g(v);
  EXPECT_TRUE(g.w->PanelTerciario->isVisible());
  EXPECT_FALSE(g.w->PResidencial->isVisible());
  EXPECT_TRUE(g.w->PageControl2->isTabVisible(g.w->PageControl2->indexOf(g.w->TabSheetIlu)));
  EXPECT_EQ(T(g.w->LabelIDA1), "IDA1      Caudal = 720 m3/h      renovaciones/h = 2,40");
  EXPECT_EQ(g.w->CBActividad->currentText().toStdString(), "Certificación");
  // MENDED: the show stores nothing (it stored the activity's loads per m2).
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Sensibleocupantes, 0.0f);
  EXPECT_EQ(T(g.w->EQS_P), "60,00");
  EXPECT_TRUE(g.w->EQS_P->isReadOnly());
  EXPECT_EQ(T(g.w->LabelConsumoACS), "20");  // "Oficinas", 100 m2 at 10 m2 per person

  // Typing stores nothing until the edit is left (MENDED: no keystroke stores).
  g.Teclea(g.w->ENpT_m2, "5");
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Nm2_p, 10.0f);
  g.Foco(g.w->EVAcond);
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Nm2_p, 5.0f);
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Sensibleocupantes, 12.0f);
  EXPECT_EQ(T(g.w->LabelIDA2), "IDA2      Caudal = 900 m3/h      renovaciones/h = 3,00");

  g.w->BitBtn65->click();  // adopt IDA2
  EXPECT_FLOAT_EQ(e.GetVentilacion().nrenovventilacion, 3.0f);
  EXPECT_EQ(e.GetVentilacion().Calcular_Renov_h_segun_HS3, "Si");
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Ventilacion, 900.0f);
  EXPECT_EQ(T(g.w->Label374), "Lo que supone 900 m3/h");

  // An unknown criterion is shown as stored (MENDED: not as "Otros") and counts 55 l per person.
  g.w->CBCriterioACS->setEditText("Hotel de pruebas");
  g.w->CBCriterioACS->lineEdit()->setFocus();
  Tecla(g.w->CBCriterioACS->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(e.GetDatosGenerales().CriterioACS, "Hotel de pruebas");
  EXPECT_EQ(T(g.w->LabelConsumoACS), "1100");
  g.w->MuestraPanelesUso();
  EXPECT_EQ(g.w->CBCriterioACS->currentText().toStdString(), "Hotel de pruebas");

  // Lighting: the page shows and stores its values; the maximum load follows
  // the installed power and the shop windows (MENDED: both).
  g.w->PageControl2->setCurrentWidget(g.w->TabSheetIlu);
  EXPECT_EQ(T(g.w->ELux), "333");
  g.Teclea(g.w->EPotIlu, "12");
  g.Teclea(g.w->EVEIIIlu, "2");
  g.Foco(g.w->Eescaparates);
  EXPECT_EQ(T(g.w->ELux), "600");
  EXPECT_EQ(T(g.w->ECargaIluMax), "10");  // 600 lux itself takes the lower limit of Tabla 3.2-HE3
  EXPECT_EQ(T(g.w->Label383), "Iluminación media sobre plano horizontal <= 600 lux");
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Iluminacion, 12.0f);
  g.Teclea(g.w->Eescaparates, "1000");
  g.Foco(g.w->EPotIlu);
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Iluminacion, 22.0f);  // 12 + 1000 W / 100 m2
  v.rec.messages.clear();
  g.Teclea(g.w->EPotIlu, "30");
  g.Foco(g.w->Eescaparates);
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(v.rec.messages[0].caption, "Se espera un menor o igual al máximo");
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().EPotIluMax, 12.0f);  // MENDED: the power it held stays
  EXPECT_EQ(T(g.w->EPotIlu), "12,00");                       // MENDED: the edit shows the value stored
}

TEST(UedificioVentana, ImagenesDelProyecto) {
  VentanaPrueba v;
  pruebas::TempDir dir;
  auto bmp = [&](const char* nombre, unsigned w, unsigned h) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3, 90), bytes;
    CodificaBMP(bytes, rgb, w, h);
    pruebas::writeFile(dir / nombre, std::string(bytes.begin(), bytes.end()));
    return dir / nombre;
  };
  Ventana g(v);
  v.rec.fileAnswers.push_back(bmp("grande.bmp", 482, 498));
  g.w->B_PLANO->click();
  EXPECT_EQ(g.estado.ImagenPlano.size(), 180330u);
  EXPECT_FALSE(g.w->Button1->isHidden());
  EXPECT_TRUE(g.w->Button2->isHidden());
  v.rec.fileAnswers.push_back(bmp("pequena.bmp", 100, 80));
  g.w->B_EDIFICIO->click();
  EXPECT_EQ(g.estado.ImagenEdificio.size(), 54u + 100u * 80u * 3u);  // stored as it is
  // MENDED: a file that is no picture is reported and the former picture kept.
  pruebas::writeFile(dir / "roto.bmp", "no es un mapa de bits");
  v.rec.fileAnswers.push_back(dir / "roto.bmp");
  v.rec.messages.clear();
  g.w->B_PLANO->click();
  EXPECT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(g.estado.ImagenPlano.size(), 180330u);
  g.w->Button1->click();
  EXPECT_TRUE(g.estado.ImagenPlano.empty());
  EXPECT_TRUE(g.w->Button1->isHidden());
  EXPECT_FALSE(g.estado.ImagenEdificio.empty());
}

// Pictures of the window for people to look at: written only when
// TALVO_CAPTURAS names a folder.
TEST(UedificioVentana, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  VentanaPrueba v;
  {
    Ventana g(v);
    g.w->showNormal();
    g.w->resize(1366, 768);
    QApplication::processEvents();
    g.w->grab().save(QString::fromUtf8(carpeta) + "/edificio_residencial.png");
  }
  Terciario(*v.form->Estado().EdificioActivo());
  Ventana g(v);
  g.w->showNormal();
  g.w->resize(1366, 768);
  QApplication::processEvents();
  g.w->grab().save(QString::fromUtf8(carpeta) + "/edificio_terciario.png");
  g.w->PageControl2->setCurrentWidget(g.w->TabSheetIlu);
  QApplication::processEvents();
  g.w->grab().save(QString::fromUtf8(carpeta) + "/edificio_iluminacion.png");
}
