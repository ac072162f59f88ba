// The copy and print buttons of every chart of the results window, pressed as a user
// would on a certified house with an improved copy: each button sits inside its own chart,
// copies that chart to the clipboard at its size and hands that chart to the window's one
// previewer, whose page holds the chart fitted and centred; the axis labels and value
// marks write the decimal comma.
#include <gtest/gtest.h>

#include <QLegendMarker>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QValueAxis>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QValue3DAxis>
#include <QtWidgets>

#include "../app/Uform1_apoyo.h"
#include "PaginaGrafico.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "project/LectorProyecto.h"
#include "results/Comparacion.h"
#include "results/Uresultadost.h"
#include "results/Uresultadost_horario.h"

namespace {

using platform::qt::GraficoConBotones;
using pruebas::VentanaPrueba;

struct Resultados {
  explicit Resultados(const char* edificio = "casa_D3") {
    EXPECT_TRUE(
        lector::AbreProyecto(estado(), pruebas::fixtures() / "edificios" / (std::string(edificio) + ".xml")).abierto);
    w = std::make_unique<TResultadosT>(estado(), *v.form);
    w->resize(1366, 768);
    w->show();
    w->FormCreate();
    p = w->TabSheet9;
    // An improved copy, so that the comparison page draws its charts.
    v.form->DuplicarEdificio();
    v.form->CambiaEdificio(0);
  }
  EstadoPrograma& estado() { return v.form->Estado(); }
  void Horarios(QWidget* pagina) {
    w->PageControl1->setCurrentIndex(TVentanaPaginas::kTabResultados);
    w->PageControl4->setCurrentWidget(p);
    p->PageControl3->setCurrentWidget(pagina);
  }
  // "Temp.seca TSE(ºC)" on the "Gráfica" page, as a line or as a surface.
  void Grafica(bool tresD) {
    Horarios(p->TSGrafica);
    const auto l = p->LVVariables->findItems("Temp.seca TSE(ºC)", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(l.isEmpty());
    p->LVVariables->setCurrentItem(l.front());
    platform::qt::SeleccionaGrupo(p->RGTipoGraficaTemp, tresD ? 1 : 0);
    p->LVVariablesClick();
  }
  void Detalle(int tipo) {
    w->PageControl1->setCurrentIndex(TVentanaPaginas::kTabResultados);
    w->PageControl4->setCurrentWidget(w->TabSheet4);
    platform::qt::SeleccionaGrupo(w->RadioGroup7, tipo);
  }
  void Comparacion() { w->PageControl1->setCurrentWidget(w->TSComparacion); }

  VentanaPrueba v;
  std::unique_ptr<TResultadosT> w;
  PaginaHoraria* p = nullptr;
};

struct Caso {
  const char *grafico, *copiar, *imprimir;
  bool grande;  // buttons at the lower left; else at the right edge
  void (*muestra)(Resultados&);
};
const Caso kCasos[] = {
    {"Chart8", "BitBtn2", "BitBtn3", true, [](Resultados& r) { r.Grafica(false); }},
    {"Chart5D", "BitBtn4", "BitBtn5", true, [](Resultados& r) { r.Grafica(true); }},
    {"Chart5", "BitBtn1", "BitBtn10", true, [](Resultados& r) { r.Horarios(r.p->TSXY); }},
    {"Chart6", "BitBtn11", "BitBtn12", true, [](Resultados& r) { r.Horarios(r.p->TabSheet18); }},
    {"Chart1", "BitBtn35", "BitBtn36", true, [](Resultados& r) { r.Detalle(0); }},
    {"Chart2", "BitBtnCopiar2", "BitBtnImprimir2", true, [](Resultados& r) { r.Detalle(0); }},
    {"Chart3", "BitBtn39", "BitBtn41", true, [](Resultados& r) { r.Detalle(1); }},
    {"Chart4", "BitBtnCopiar4", "BitBtnImprimir4", false, [](Resultados& r) { r.Detalle(1); }},
    {"ChartDemandaCale", "BitBtn42", "BitBtn43", false, [](Resultados& r) { r.Comparacion(); }},
    {"ChartDemandaRefri", "BitBtn46", "BitBtn47", false, [](Resultados& r) { r.Comparacion(); }},
    {"ChartEmisionesCale", "BitBtn44", "BitBtn45", false, [](Resultados& r) { r.Comparacion(); }},
    {"ChartEmisionesRefri", "BitBtn48", "BitBtn49", false, [](Resultados& r) { r.Comparacion(); }},
    {"ChartEmisionesACS", "BitBtn50", "BitBtn51", false, [](Resultados& r) { r.Comparacion(); }},
    {"ChartEmisionesVent", "BitBtn13", "BitBtn14", false, [](Resultados& r) { r.Comparacion(); }},
    {"ChartEmisionesTotales", "BitBtn52", "BitBtn53", false, [](Resultados& r) { r.Comparacion(); }},
};

const QColor kPapel(255, 0, 255);

// The box of the pixels that the previewer painted on a page of `tam`.
QRect Pintado(const platform::qt::PrevisualizadorGrafico& previo, QSize tam) {
  QImage pagina(tam, QImage::Format_RGB32);
  pagina.fill(kPapel);
  previo.PintaPagina(pagina);
  QRect caja;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x)
      if (pagina.pixelColor(x, y) != kPapel) caja |= QRect(x, y, 1, 1);
  return caja;
}

TEST(UresultadostGraficos, CadaBotonCopiaEImprimeSuGrafico) {
  Resultados r;
  ASSERT_TRUE(r.w->Certificado());
  ASSERT_TRUE(r.w->ChartPreviewer1);
  EXPECT_EQ(r.w->ChartPreviewer1->Grafico(), nullptr);
  int previas = 0;
  const platform::qt::ModalHook previo = platform::qt::setModalHook([&previas](QDialog& d) {
    previas += qobject_cast<QPrintPreviewDialog*>(&d) != nullptr;
    return 0;
  });
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.grafico);
    c.muestra(r);
    QApplication::processEvents();
    auto* area = r.w->findChild<QWidget*>(c.grafico);
    auto* g = dynamic_cast<GraficoConBotones*>(area);
    ASSERT_TRUE(g);
    // One control of each name in the window, drawn inside its chart.
    const auto copias = r.w->findChildren<QPushButton*>(c.copiar);
    const auto impresiones = r.w->findChildren<QPushButton*>(c.imprimir);
    ASSERT_EQ(copias.size(), 1);
    ASSERT_EQ(impresiones.size(), 1);
    QPushButton *copiar = copias.front(), *imprimir = impresiones.front();
    EXPECT_EQ(copiar, g->BotonCopiar());
    EXPECT_EQ(imprimir, g->BotonImprimir());
    EXPECT_EQ(copiar->parentWidget(), area);
    EXPECT_EQ(imprimir->parentWidget(), area);
    EXPECT_EQ(copiar->size(), QSize(33, 25));
    EXPECT_EQ(imprimir->size(), QSize(33, 25));
    EXPECT_TRUE(copiar->text().isEmpty() && imprimir->text().isEmpty());
    EXPECT_EQ(copiar->toolTip(), "Pone el contenido del gráfico en el portapapeles");
    EXPECT_TRUE(imprimir->toolTip().isEmpty());
    if (std::string_view(c.grafico) == "ChartEmisionesVent") {
      // Never shown, and its buttons with it.
      EXPECT_FALSE(area->isVisibleTo(r.w.get()));
      EXPECT_FALSE(copiar->isVisibleTo(r.w.get()));
      continue;
    }
    ASSERT_TRUE(area->isVisible());
    EXPECT_TRUE(copiar->isVisible() && imprimir->isVisible());
    // The print button just below the copy button, at the lower left or the right edge.
    EXPECT_EQ(imprimir->x(), copiar->x());
    EXPECT_GT(imprimir->y(), copiar->geometry().bottom());
    EXPECT_LT(imprimir->y(), copiar->geometry().bottom() + 6);
    // The 3D graph is a native window drawn over whatever it lies on: what fills its area (the
    // graph, or the note where no OpenGL is offered) stands beside the buttons, never under them.
    if (std::string_view(c.grafico) == "Chart5D")
      for (const QWidget* h : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (h != copiar && h != imprimir && h->isVisible())
          for (const QPushButton* b : {copiar, imprimir})
            EXPECT_FALSE(h->geometry().intersects(b->geometry())) << h->objectName().toStdString();
    if (c.grande) {
      EXPECT_LT(copiar->x(), 10);
      EXPECT_GT(imprimir->geometry().bottom(), area->height() - 12);
    } else {
      EXPECT_GT(copiar->geometry().right(), area->width() - 10);
      EXPECT_NEAR(copiar->geometry().bottom(), area->height() / 2, 30);
    }

    QApplication::clipboard()->clear();
    copiar->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), area->size());

    previas = 0;
    imprimir->click();
    EXPECT_EQ(previas, 1);
    ASSERT_EQ(r.w->ChartPreviewer1->Grafico(), g);
    // The chart fills the page one way, keeps its proportions and is centred; what it leaves
    // unpainted is its own margin, a few pixels of the screen on each side.
    for (const QSize pagina : {QSize(900, 640), QSize(640, 900)}) {
      const QRect caja = Pintado(*r.w->ChartPreviewer1, pagina);
      const QSizeF esperado = QSizeF(area->size()).scaled(pagina, Qt::KeepAspectRatio);
      const double margen = 2 * 12 * esperado.width() / area->width();
      EXPECT_NEAR(caja.width(), esperado.width(), margen) << pagina.width();
      EXPECT_NEAR(caja.height(), esperado.height(), margen) << pagina.width();
      EXPECT_NEAR(caja.center().x(), pagina.width() / 2.0, 3) << pagina.width();
      EXPECT_NEAR(caja.center().y(), pagina.height() / 2.0, 3) << pagina.width();
    }
  }
  // The previewer keeps the last chart it was given.
  EXPECT_EQ(r.w->ChartPreviewer1->Grafico(),
            dynamic_cast<GraficoConBotones*>(r.w->ChartsComparacion[resultados::EmisionesTotales]));
  platform::qt::setModalHook(previo);
}

// Each chart of the comparison page printed through its own button into a PDF: the page holds
// the whole chart inside its margins, its value axis in round steps of distinct labels ("0,3 0,2
// 0,2 0,1" and "54,6 40,9 27,3" before) and its unit whole ("kgCO2/m2a..." before); both
// buildings rated as the results page rates them, two decimals.
TEST(UresultadostGraficos, CadaGraficoDeLaComparacionSaleEnteroEnSuPagina) {
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() /
                                        ("talvo_comparacion_" + std::to_string(QCoreApplication::applicationPid()));
  std::filesystem::create_directories(carpeta);
  for (const char* edificio : {"casa_D3", "oficina_C2"}) {
    Resultados r(edificio);
    ASSERT_TRUE(r.w->Certificado());
    r.Comparacion();
    QApplication::processEvents();
    for (int tipo = 0; tipo < 5; ++tipo) {
      r.w->RGTipoResul->button(tipo)->click();
      QApplication::processEvents();
      for (std::size_t k = 0; k < r.w->ChartsComparacion.size(); ++k) {
        platform::qt::VistaGrafico* v = r.w->ChartsComparacion[k];
        if (!v->isVisible()) continue;
        SCOPED_TRACE(std::string(edificio) + " tipo " + std::to_string(tipo) + " " + v->objectName().toStdString());
        const std::filesystem::path pdf = carpeta / (v->objectName().toStdString() + ".pdf");
        pruebas::CompruebaPaginaGrafico(pruebas::ImprimePulsando(*v->BotonImprimir(), pdf), *v->chart());
        if (const char* d = std::getenv("TALVO_CAPTURAS"))
          std::filesystem::copy_file(
              pdf, std::filesystem::path(d) / (std::string(edificio) + std::to_string(tipo) + pdf.filename().string()),
              std::filesystem::copy_options::overwrite_existing);
      }
      if (r.w->LabelLetraActual->isVisible()) {
        static const QRegularExpression calificacion("^(Actual|Rehabilitado): [A-G] \\d+[,.]\\d\\d$");
        for (QLabel* l : {r.w->LabelLetraActual, r.w->LabelLetraRehabilitado})
          EXPECT_TRUE(calificacion.match(l->text()).hasMatch()) << l->text().toStdString();
      }
    }
  }
  std::filesystem::remove_all(carpeta);
}

// The numbers of a chart as it drew them: the texts that are figures.
QStringList Cifras(QChartView* v) {
  static const QRegularExpression cifra("^[-−]?\\d[\\d.,]*$");
  QStringList t;
  for (QGraphicsItem* i : v->scene()->items()) {
    if (!i->isVisible()) continue;
    QString s;
    if (auto* texto = dynamic_cast<QGraphicsTextItem*>(i)) s = texto->toPlainText();
    if (auto* texto = dynamic_cast<QGraphicsSimpleTextItem*>(i)) s = texto->text();
    if (cifra.match(s).hasMatch()) t << s;
  }
  return t;
}

// Spanish figures: the decimal comma, the point only grouping thousands.
void EnCastellano(const QStringList& cifras) {
  static const QRegularExpression castellano("^[-−]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$");
  for (const QString& c : cifras) EXPECT_TRUE(castellano.match(c).hasMatch()) << c.toStdString();
  EXPECT_TRUE(std::any_of(cifras.begin(), cifras.end(), [](const QString& c) { return c.contains(','); }))
      << cifras.join(" ").toStdString();
}

TEST(UresultadostGraficos, EjesYMarcasConComaDecimal) {
  Resultados r;
  ASSERT_TRUE(r.w->Certificado());
  // The hourly line: every tick of both axes written (a whole-number format included).
  r.Grafica(false);
  QApplication::processEvents();
  QChart* c = r.p->Chart8->chart();
  const QStringList linea = Cifras(r.p->Chart8);
  int marcas = 0;
  for (QAbstractAxis* a : c->axes())
    if (auto* v = qobject_cast<QValueAxis*>(a)) marcas += v->tickCount();
  EXPECT_GE(linea.size(), marcas) << linea.join(" ").toStdString();
  EnCastellano(linea);
  // The values on the bars of the comparison.
  r.Comparacion();
  QApplication::processEvents();
  const QStringList barras = Cifras(r.w->ChartsComparacion[resultados::EmisionesTotales]);
  EXPECT_GE(barras.size(), 2 + 5);  // two bars and the value axis
  EnCastellano(barras);
  // The axes of the surface, where this machine can draw it.
  r.Grafica(true);
  if (Q3DSurface* s = r.p->Chart5D->Superficie()) {
    s->axisY()->setRange(0.0f, 725.04f);
    s->axisY()->setSegmentCount(2);
    EXPECT_TRUE(s->axisY()->labels().contains("362,52")) << s->axisY()->labels().join(" ").toStdString();
  }
}

// One set of decimals a figure on the detail and comparison pages, as their titles write it:
// the bars' marks (the kit's own write significant digits: "3,54" beside "3,805") and the
// pies' legends alike, the same figure equal on bar and pie.
TEST(UresultadostGraficos, CadaCifraConLosDecimalesDeSuPagina) {
  static const QRegularExpression undecimal("^-?\\d+,\\d$");
  const auto leyenda = [](QChartView* v) {
    QStringList t;
    for (const QLegendMarker* m : v->chart()->legend()->markers()) t << m->label();
    return t;
  };
  for (const char* edificio : {"casa_D3", "oficina_C2"}) {
    SCOPED_TRACE(edificio);
    Resultados r(edificio);
    ASSERT_TRUE(r.w->Certificado());
    r.Detalle(1);
    QApplication::processEvents();
    const QStringList barras = platform::qt::MarcasDeBarras(r.w->ChartsDetalle[3]->chart());
    ASSERT_EQ(barras.size(), static_cast<qsizetype>(r.w->Detalle().graficos[3].puntos.size()));
    for (const QString& b : barras) EXPECT_TRUE(undecimal.match(b).hasMatch()) << b.toStdString();
    // Heating and cooling: the pies' titles; hot water and lighting: the totals pie's legend.
    EXPECT_TRUE(r.w->ChartsDetalle[0]->chart()->title().contains(" " + barras[0] + " "))
        << r.w->ChartsDetalle[0]->chart()->title().toStdString();
    EXPECT_TRUE(r.w->ChartsDetalle[1]->chart()->title().contains(" " + barras[1] + " "))
        << r.w->ChartsDetalle[1]->chart()->title().toStdString();
    // Each mark stays over its bar when the chart is resized.
    QChartView* v = r.w->ChartsDetalle[3];
    v->resize(v->width() + 150, v->height() + 60);
    QApplication::processEvents();
    std::vector<const QGraphicsSimpleTextItem*> textos;
    for (const QGraphicsItem* g : v->chart()->childItems())
      for (const QGraphicsItem* i : g->childItems())
        if (auto* t = dynamic_cast<const QGraphicsSimpleTextItem*>(i)) textos.push_back(t);
    ASSERT_EQ(textos.size(), static_cast<std::size_t>(barras.size()));
    for (std::size_t k = 0; k < textos.size(); ++k) {
      const double x = v->chart()->mapToPosition(QPointF(static_cast<double>(k), 0), v->chart()->series().at(0)).x();
      EXPECT_NEAR(textos[k]->mapToItem(v->chart(), textos[k]->boundingRect().center()).x(), x, 1.0) << k;
    }
    const QStringList totales = leyenda(r.w->ChartsDetalle[2]);
    EXPECT_TRUE(totales.contains("ACS: " + barras[2])) << totales.join(" / ").toStdString();
    if (barras.size() > 3) {
      EXPECT_TRUE(totales.contains(QString::fromUtf8("Iluminación: ") + barras[3]));
    }
    for (std::size_t k = 0; k < 3; ++k)
      for (const QString& l : leyenda(r.w->ChartsDetalle[k]))
        EXPECT_TRUE(undecimal.match(l.section(": ", -1)).hasMatch()) << l.toStdString();
    // The comparison's bars: the base and the improved building.
    r.Comparacion();
    QApplication::processEvents();
    for (std::size_t k = 0; k < r.w->ChartsComparacion.size(); ++k) {
      if (r.w->ChartsComparacion[k]->isHidden()) continue;
      const QStringList marcas = platform::qt::MarcasDeBarras(r.w->ChartsComparacion[k]->chart());
      EXPECT_GE(marcas.size(), 2) << k;
      for (const QString& m : marcas) EXPECT_TRUE(undecimal.match(m).hasMatch()) << k << " " << m.toStdString();
    }
  }
}

}  // namespace
