// The tab "Mejoras" acting as a user: ticking measures, typing their costs, loading the
// pages from a record, switching buildings, and running the ticked measures on the
// fixture house with a save and reopen afterwards.
#include "results/Uresultadost_mejoras.h"

#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>

#include "../app/Uform1_apoyo.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "platform/qt/Controles.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"

namespace {

using pruebas::VentanaPrueba;

const std::string kMaximo(mejoras::kMensajeMaximoMejoras);

struct Paginas {
  explicit Paginas(const std::string& fixture = "casa_D3") {
    EXPECT_TRUE(lector::AbreProyecto(estado(), pruebas::fixtures() / "edificios" / (fixture + ".xml")).abierto);
    Abre();
  }
  void Abre() {
    w = std::make_unique<TResultadosT>(estado(), *v.form);
    w->resize(1366, 768);
  }
  EstadoPrograma& estado() { return v.form->Estado(); }
  PaginasMejoras& m() { return w->Mejoras(); }
  EstudioModificaciones record() { return estado().EdificioActivo()->GetEstudioModificaciones(); }
  void PonRecord(const EstudioModificaciones& e) { estado().EdificioActivo()->SetEstudioModificaciones(e); }
  void Pulsa(int ranura) { m().CBLL.at(ranura)->click(); }
  // Typed as the keyboard types it, over the whole text.
  void Escribe(QLineEdit* e, const char* texto) {
    e->selectAll();
    Tecla(e, Qt::Key_Backspace);
    for (QChar c : QString::fromUtf8(texto)) Tecla(e, 0, QString(c));
  }
  static void Tecla(QLineEdit* e, int tecla, const QString& t = {}) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, t);
    QApplication::sendEvent(e, &pulsa);
  }
  void Sale(QLineEdit* e) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &sale);
  }
  std::vector<std::string> Avisos() const { return v.rec.texts(); }
  VentanaPrueba v;
  std::unique_ptr<TResultadosT> w;
};

TEST(UresultadostMejoras, LasPaginasSeGeneranDeLaTabla) {
  Paginas p;
  EXPECT_EQ(p.m().CBLL.size(), 70u);
  EXPECT_EQ(p.m().EELL.size(), 70u);
  EXPECT_EQ(p.m().EELA.size(), 70u);
  EXPECT_EQ(p.m().LL.size(), 78u);
  for (const mejoras::EtiquetaOculta& o : mejoras::EtiquetasOcultas())
    EXPECT_FALSE(p.m().LL.at(o.ranura)->isVisibleTo(p.w.get())) << o.ranura;
  EXPECT_FALSE(p.m().CBLL197->isVisibleTo(p.w.get()));
  // Every control is named after its slot, in the group box of its cell.
  for (const mejoras::CeldaMedida& c : mejoras::CeldasMedidas()) {
    QCheckBox* cb = p.m().CBLL.at(c.ranura);
    EXPECT_EQ(cb->objectName().toStdString(), "CBLL" + std::to_string(c.ranura));
    EXPECT_EQ(cb->parentWidget()->objectName().toStdString(),
              mejoras::CajasMedidas()[static_cast<std::size_t>(c.caja)].nombre);
    EXPECT_EQ(cb->pos(), QPoint(c.x, c.y));
    EXPECT_EQ(p.m().EELL.at(c.ranura)->text(), "0");
    EXPECT_EQ(p.m().EELL.at(c.ranura)->width(), c.anchoCoste);
  }
  // Four tabs the user can reach; the button shows with the tab "Mejoras" only.
  QTabWidget* pc5 = p.m().PageControl5;
  std::vector<std::string> visibles;
  for (int i = 0; i < pc5->count(); ++i)
    if (pc5->isTabVisible(i)) visibles.push_back(pc5->tabText(i).toStdString());
  EXPECT_EQ(visibles,
            (std::vector<std::string>{"Demanda", "Combinaciones demanda", "Equipos", "Otros datos de interés"}));
  p.w->show();
  p.w->PageControl4->setCurrentWidget(p.m().TabSheet5);
  EXPECT_TRUE(p.m().BBAnalisisPuntual->isVisible());
  p.w->PageControl4->setCurrentWidget(p.w->TabSheet1);
  EXPECT_FALSE(p.m().BBAnalisisPuntual->isVisible());
}

TEST(UresultadostMejoras, CadaClicGuardaSuMedidaYAvisaPasadasTres) {
  Paginas p;
  p.w->CargaPaginaMejoras();
  p.v.rec.clear();
  for (int s : {3, 5, 6}) p.Pulsa(s);
  EXPECT_TRUE(p.Avisos().empty());
  for (int s : {3, 5, 6}) EXPECT_EQ(p.record().MejoraSeleccionada[static_cast<std::size_t>(s)], 1.0f);
  p.Pulsa(9);
  EXPECT_EQ(p.Avisos(), std::vector<std::string>{kMaximo});
  EXPECT_EQ(p.v.rec.messages[0].caption, "AVISO");
  EXPECT_TRUE(p.m().CBLL.at(9)->isChecked());
  EXPECT_EQ(p.record().MejoraSeleccionada[9], 1.0f);
  // The run button says why it runs nothing, and runs nothing.
  p.v.rec.clear();
  p.w->BBAnalisisPuntualClick();
  EXPECT_EQ(p.Avisos(), std::vector<std::string>{kMaximo});
  EXPECT_EQ(HuellaDeRanura(p.record(), 1), 0u);
  // From five, unticking one still warns; the next one does not.
  p.Pulsa(11);
  p.v.rec.clear();
  p.Pulsa(11);
  EXPECT_EQ(p.record().MejoraSeleccionada[11], 0.0f);
  EXPECT_EQ(p.Avisos(), std::vector<std::string>{kMaximo});
  p.v.rec.clear();
  p.Pulsa(9);
  EXPECT_TRUE(p.Avisos().empty());
}

TEST(UresultadostMejoras, LaCargaMuestraElRecordSinCambiarlo) {
  Paginas p;
  const struct {
    int ranura;
    float seleccion, precio, amort;
    bool marcada;
    const char *coste, *plazo;
  } casos[] = {
      {3, 1.0f, 1500, 12.5f, true, "1500", "12,5"}, {5, 1.0f, 0, 3, true, "0", "3"},
      {6, 0.0f, 800, 4, false, "0", "0"},           {9, 0.5f, 100, 1, false, "0", "0"},
      {11, 2.0f, 100, 1, false, "0", "0"},          {12, 1.0f, 0.1f, 0, true, "0,100000001490116", "0"},
  };
  EstudioModificaciones e;
  for (const auto& c : casos) {
    const auto k = static_cast<std::size_t>(c.ranura);
    e.MejoraSeleccionada[k] = c.seleccion, e.PrecioMejora[k] = c.precio, e.AmortMejora[k] = c.amort;
  }
  p.PonRecord(e);
  const EstudioModificaciones antes = p.record();
  p.v.rec.clear();
  p.w->CargaPaginaMejoras();
  for (const auto& c : casos) {
    EXPECT_EQ(p.m().CBLL.at(c.ranura)->isChecked(), c.marcada) << c.ranura;
    EXPECT_EQ(p.m().EELL.at(c.ranura)->text().toStdString(), c.coste) << c.ranura;
    EXPECT_EQ(p.m().EELA.at(c.ranura)->text().toStdString(), c.plazo) << c.ranura;
  }
  EXPECT_EQ(p.record(), antes);
  EXPECT_TRUE(p.Avisos().empty());  // three selected

  // Five selected: one warning for the whole load, and the record as it was.
  for (int s : {21, 23}) e.MejoraSeleccionada[static_cast<std::size_t>(s)] = 1;
  p.PonRecord(e);
  p.v.rec.clear();
  p.w->CargaPaginaMejoras();
  EXPECT_EQ(p.Avisos(), std::vector<std::string>{kMaximo});
  EXPECT_EQ(p.record(), e);
  for (int s : {3, 5, 12, 21, 23}) EXPECT_TRUE(p.m().CBLL.at(s)->isChecked()) << s;
}

TEST(UresultadostMejoras, CostesDeLasMedidasMarcadas) {
  Paginas p;
  EstudioModificaciones e;
  e.PrecioMejora[197] = 9, e.AmortMejora[0] = 7;  // slots without edits
  p.PonRecord(e);
  p.w->CargaPaginaMejoras();
  p.v.rec.clear();
  const auto precio = [&](int s) { return p.record().PrecioMejora[static_cast<std::size_t>(s)]; };
  const auto amort = [&](int s) { return p.record().AmortMejora[static_cast<std::size_t>(s)]; };

  p.Pulsa(24);
  p.Escribe(p.m().EELL.at(24), "300");
  p.Escribe(p.m().EELA.at(24), "7");
  EXPECT_EQ(precio(24), 300.0f);
  EXPECT_EQ(amort(24), 7.0f);
  // Unticked: the typed cost waits on the page, and comes in with the tick.
  p.Escribe(p.m().EELL.at(3), "500");
  EXPECT_EQ(precio(3), 0.0f);
  p.Pulsa(3);
  EXPECT_EQ(precio(3), 500.0f);
  EXPECT_TRUE(p.Avisos().empty());

  // Typing never shows a message; leaving a ticked edit checks it once, and a text that
  // is no number puts back the cost shown before it; a blank cost is none.
  const struct {
    const char* texto;
    float valor;
    bool aviso;
    const char* pantalla;
  } casos[] = {{"2,5", 2.5f, false, "2,5"},
               {"12 euros", 2.5f, true, "2,5"},
               {"abc", 2.5f, true, "2,5"},
               {"000", 0, false, "000"},
               {"00", 0, false, "00"},
               {"0.000", 0, false, "0.000"},
               {"0,000", 0, false, "0,000"},
               {"-", 0, true, "0,000"},
               {"", 0, false, ""},
               // MENDED: a negative cost was taken; it is refused as any other.
               {"40", 40, false, "40"},
               {"-40", 40, true, "40"},
               {"1e39", 40, true, "40"}};
  QLineEdit* coste = p.m().EELL.at(24);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    p.v.rec.clear();
    p.Escribe(coste, c.texto);
    EXPECT_TRUE(p.Avisos().empty());
    p.Sale(coste);
    ASSERT_EQ(p.v.rec.messages.size(), c.aviso ? 1u : 0u);
    if (c.aviso) {
      EXPECT_NE(p.v.rec.messages[0].text.find("se mantiene el valor anterior"), std::string::npos);
    }
    EXPECT_EQ(precio(24), c.valor);
    EXPECT_EQ(coste->text().toStdString(), c.pantalla);
  }
  // Two bad edits: only the one left speaks, and typing elsewhere is silent.
  p.Escribe(p.m().EELA.at(3), "x");
  p.Escribe(coste, "y");
  p.v.rec.clear();
  p.Escribe(p.m().EELL.at(3), "600");
  EXPECT_TRUE(p.Avisos().empty());
  p.Sale(coste);
  EXPECT_EQ(p.v.rec.messages.size(), 1u);
  // An unticked measure's edits are not read: 0 stored, no message on leaving.
  p.Pulsa(3);
  p.v.rec.clear();
  p.Sale(p.m().EELA.at(3));
  EXPECT_TRUE(p.Avisos().empty());
  EXPECT_EQ(precio(3), 0.0f);
  EXPECT_EQ(amort(3), 0.0f);
  EXPECT_EQ(precio(197), 9.0f);
  EXPECT_EQ(amort(0), 7.0f);
}

// After the building switch the pages show, and store into, the building now active.
TEST(UresultadostMejoras, CambiarDeEdificioRecargaLasPaginas) {
  Paginas p;
  EstudioModificaciones base;
  base.MejoraSeleccionada[3] = 1, base.PrecioMejora[3] = 100;
  p.PonRecord(base);
  p.w->FormCreate();
  p.v.form->DuplicarEdificio();
  EstudioModificaciones mejorado;
  mejorado.MejoraSeleccionada[5] = 1, mejorado.PrecioMejora[5] = 250;
  p.PonRecord(mejorado);
  Edificio* edificioMejorado = p.estado().EdificioActivo();
  p.v.form->CambiaEdificio(0);
  p.w->CargaPaginaMejoras();
  EXPECT_TRUE(p.m().CBLL.at(3)->isChecked());

  platform::qt::SeleccionaGrupo(p.w->RGEdificioItems, 1);
  p.w->RGEdificioClick();
  ASSERT_EQ(p.estado().EdificioActivo(), edificioMejorado);
  EXPECT_FALSE(p.m().CBLL.at(3)->isChecked());
  EXPECT_TRUE(p.m().CBLL.at(5)->isChecked());
  EXPECT_EQ(p.m().EELL.at(5)->text(), "250");
  p.Escribe(p.m().EELA.at(5), "6");
  EXPECT_EQ(p.record().AmortMejora[5], 6.0f);
  EXPECT_EQ(p.record().MejoraSeleccionada[3], 0.0f);
  // The base building kept its own.
  p.v.form->CambiaEdificio(0);
  EXPECT_EQ(p.record().MejoraSeleccionada[3], 1.0f);
  EXPECT_EQ(p.record().PrecioMejora[3], 100.0f);
  // A switch the pages did not see: the next edit reloads them instead of storing.
  p.Escribe(p.m().EELL.at(5), "999");
  EXPECT_TRUE(p.m().CBLL.at(3)->isChecked());
  EXPECT_EQ(p.record().PrecioMejora[5], 0.0f);
}

// The window writes the decimal comma, as the program sets the Spanish locale at start.
std::string Cifra(float v) { return platform::formatSignificant(v, 5, 2, ','); }

// Two measures ticked on the fixture house, their costs typed, the run; the table shows
// what the study stored; a save and reopen brings the same ticks and costs back.
TEST(UresultadostMejoras, CalculaLasMedidasMarcadasYLasGuarda) {
  Paginas p;
  p.w->show();
  p.w->FormCreate();
  ASSERT_TRUE(p.w->Certificado());
  // The title page goes into the building as the main window does before this page.
  p.v.form->GuardaDatos();
  p.w->PageControl4->setCurrentWidget(p.m().TabSheet5);
  p.Pulsa(9);    // walls +20 mm
  p.Pulsa(167);  // a boiler of 75 %
  p.Escribe(p.m().EELL.at(9), "1200");
  p.Escribe(p.m().EELA.at(9), "8");
  p.Escribe(p.m().EELL.at(167), "3000");
  p.Escribe(p.m().EELA.at(167), "12");
  const QString titulo = p.w->windowTitle();

  // While it runs the window paints and can be cancelled; the pages wait.
  bool visto = false;
  QTimer::singleShot(0, p.w.get(), [&] {
    visto = true;
    EXPECT_TRUE(p.w->findChild<QWidget*>("PanelCalculando")->isVisible());
    EXPECT_TRUE(p.m().Cancelar->isVisible());
    EXPECT_TRUE(p.m().Cancelar->isEnabled());
    EXPECT_FALSE(p.w->PageControl1->isEnabled());
    EXPECT_TRUE(p.w->windowTitle().startsWith("Quedan: ")) << p.w->windowTitle().toStdString();
    p.w->reject();  // no closing under a run
  });
  p.v.rec.clear();
  p.w->BBAnalisisPuntualClick();
  EXPECT_TRUE(visto);
  EXPECT_TRUE(p.w->isVisible());
  EXPECT_TRUE(p.Avisos().empty()) << ::testing::PrintToString(p.Avisos());
  EXPECT_EQ(p.w->windowTitle(), titulo);
  EXPECT_FALSE(p.w->findChild<QWidget*>("PanelCalculando")->isVisible());
  EXPECT_TRUE(p.w->PageControl1->isEnabled());

  const EstudioModificaciones e = p.record();
  const std::uint64_t huella = HuellaEdificio(p.estado(), *p.estado().EdificioActivo());
  for (int s : {1, 9, 167, 286}) EXPECT_EQ(HuellaDeRanura(e, s), huella) << s;
  EXPECT_EQ(HuellaDeRanura(e, 3), 0u);
  // A generator leaves the demand; the insulation lowers it.
  EXPECT_EQ(e.DemandaTotal[167], e.DemandaTotal[1]);
  EXPECT_LT(e.DemandaTotal[9], e.DemandaTotal[1]);
  // The table the run refilled (the page "Demanda", CO2 letters).
  EXPECT_EQ(p.m().LL.at(9)->text().toStdString(), e.LetraEmisionesTotal[9] + " " + Cifra(e.EmisionesTotal[9]));
  EXPECT_EQ(p.m().Label376->text().toStdString(), e.LetraEmisionesTotal[1] + " " + Cifra(e.EmisionesTotal[1]));
  EXPECT_EQ(p.m().LL.at(3)->text(), "-");
  mejoras::Rgb color;
  ASSERT_TRUE(mejoras::ColorLetra(e.LetraEmisionesTotal[1], color));
  EXPECT_EQ(p.m().Label376->palette().color(QPalette::Window), QColor(color.r, color.g, color.b));
  p.m().TipoDatos[0]->button(1)->click();  // savings of demand
  EXPECT_EQ(p.m().LL.at(9)->text().toStdString(),
            Cifra(static_cast<float>((e.DemandaTotal[1] - static_cast<double>(e.DemandaTotal[9])) * 100.0 /
                                     e.DemandaTotal[1])));
  EXPECT_EQ(p.m().Label376->text().toStdString(), Cifra(e.DemandaTotal[1]) + " kWh/m2 año");
  p.m().PageControl5->setCurrentWidget(p.m().TabSheet11);
  p.m().TipoDatos[2]->button(0)->click();  // final energy
  EXPECT_EQ(p.m().LL.at(167)->text().toStdString(), Cifra(e.EnergiaFinalTotal[167]));

  // The certificate quotes both measures with their costs and paybacks.
  const std::filesystem::path fichero = p.v.programa.carpeta() / "proyectos" / "casa.xml";
  p.estado().EscribeCertificado = true;
  p.v.rec.fileAnswers.push_back(fichero);
  p.v.form->GuardarProyecto();
  p.estado().EscribeCertificado = false;
  {
    const platform::XmlOpenResult certificado =
        platform::openXml(p.v.programa.carpeta() / "proyectos" / "casa_certi.xml", "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(certificado.ok) << certificado.message;
    const platform::XmlNode medidas = certificado.root.child("MedidasDeMejora");
    ASSERT_EQ(medidas.childCount(), 2);
    EXPECT_EQ(medidas.child(0).child("CosteEstimado").text(), "1200.00 euros");
    EXPECT_EQ(medidas.child(1).child("CosteEstimado").text(), "3000.00 euros");
    EXPECT_NE(medidas.child(1).child("OtrosDatos").text().find("12.00"), std::string::npos);
  }

  // Saved and opened again: the same ticks and costs.
  p.v.rec.fileAnswers.push_back(fichero);
  ASSERT_TRUE(p.v.form->GuardarProyecto());
  p.w.reset();
  ASSERT_TRUE(lector::AbreProyecto(p.estado(), fichero).abierto);
  p.Abre();
  p.w->CargaPaginaMejoras();
  for (const mejoras::CeldaMedida& c : mejoras::CeldasMedidas())
    EXPECT_EQ(p.m().CBLL.at(c.ranura)->isChecked(), c.ranura == 9 || c.ranura == 167) << c.ranura;
  EXPECT_EQ(p.m().EELL.at(9)->text(), "1200");
  EXPECT_EQ(p.m().EELA.at(9)->text(), "8");
  EXPECT_EQ(p.m().EELL.at(167)->text(), "3000");
  EXPECT_EQ(p.m().EELA.at(167)->text(), "12");
}

TEST(UresultadostMejoras, Captura) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  Paginas p;
  p.w->show();
  p.w->FormCreate();
  p.w->PageControl4->setCurrentWidget(p.m().TabSheet5);
  for (int s : {9, 40, 167}) p.Pulsa(s);
  p.Escribe(p.m().EELL.at(9), "1200");
  p.w->BBAnalisisPuntualClick();
  for (int i = 0; i < p.m().PageControl5->count(); ++i) {
    if (!p.m().PageControl5->isTabVisible(i)) continue;
    p.m().PageControl5->setCurrentIndex(i);
    QApplication::processEvents();
    p.w->grab().save(QString("%1/mejoras_%2.png").arg(QString::fromUtf8(carpeta)).arg(i));
  }
}

}  // namespace
