// The compliance window's HE2 chart switched through every kind of result and back, as a user
// clicks "Tipo resultado": one axis of each kind, the value axis titled by the quantity and unit
// shown, no label of an axis before it left in the scene, and the bars' marks at the decimals of
// the value axis.
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QValueAxis>
#include <QtWidgets>

#include "Uhe1_apoyo.h"
#include "platform/qt/Grafico.h"

namespace {

// The texts the chart's scene draws, as they stand.
std::vector<QString> TextosDeEscena(const QChartView& v) {
  std::vector<QString> r;
  for (const QGraphicsItem* i : v.scene()->items()) {
    if (!i->isVisible()) continue;
    if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(i)) r.push_back(s->text());
    if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(i)) r.push_back(t->toPlainText());
  }
  return r;
}

int Cuenta(const std::vector<QString>& textos, const QString& t) {
  return static_cast<int>(std::count(textos.begin(), textos.end(), t));
}

TEST(Uhe1Graficas, CadaTipoDeResultadoRehaceElGraficoEntero) {
  const QString ejes[6] = {QString::fromUtf8("Demanda sensible energía (kWh/mes)"),
                           QString::fromUtf8("Energía final (kWh/mes)"),
                           QString::fromUtf8("Energía primaria total (kWh/mes)"),
                           QString::fromUtf8("Energía primaria no renovable (kWh/mes)"),
                           QString::fromUtf8("Energía primaria renovable (kWh/mes)"),
                           QString::fromUtf8("Emisiones CO2 (kg CO2/mes)")};
  for (const char* nombre : {"casa_D3", "oficina_C2"}) {
    pruebas_he::Ventana v(nombre);
    auto w = v.Abre();
    ASSERT_NE(w->Resultados(), nullptr) << nombre;
    w->show();
    // The chart's page in front, as the user opens it: each tab control shows the page holding it.
    for (QWidget* h = w->Chart6; h && h != w.get(); h = h->parentWidget())
      if (auto* pila = qobject_cast<QStackedWidget*>(h->parentWidget()))
        if (auto* pestanas = qobject_cast<QTabWidget*>(pila->parentWidget())) pestanas->setCurrentWidget(h);
    QApplication::processEvents();
    ASSERT_TRUE(w->Chart6->isVisible()) << nombre;
    std::size_t textosIniciales = 0;
    for (int vuelta = 0; vuelta < 2; ++vuelta)
      for (int k : {0, 1, 2, 3, 4, 5, 0}) {
        w->RGTipoResultado->button(k)->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        const std::string caso = std::string(nombre) + " tipo " + std::to_string(k);
        QChart* ch = w->Chart6->chart();
        ASSERT_EQ(ch->axes().size(), 2) << caso;
        ASSERT_EQ(ch->axes(Qt::Horizontal).size(), 1) << caso;
        auto* y = qobject_cast<QValueAxis*>(ch->axes(Qt::Vertical).value(0));
        auto* x = qobject_cast<QBarCategoryAxis*>(ch->axes(Qt::Horizontal).value(0));
        ASSERT_TRUE(x && y) << caso;
        EXPECT_EQ(x->count(), 12) << caso;
        EXPECT_EQ(y->titleText(), ejes[k]) << caso;
        const std::vector<QString> textos = TextosDeEscena(*w->Chart6);
        EXPECT_EQ(Cuenta(textos, ejes[k]), 1) << caso;
        for (int otro = 0; otro < 6; ++otro)
          if (otro != k) EXPECT_EQ(Cuenta(textos, ejes[otro]), 0) << caso << ": " << ejes[otro].toStdString();
        EXPECT_EQ(Cuenta(textos, "mes"), 1) << caso;
        // The same kind shows as many texts however it was reached.
        if (k == 0) {
          if (textosIniciales == 0) textosIniciales = textos.size();
          EXPECT_EQ(textos.size(), textosIniciales) << caso;
        }
        // The marks carry the decimals of the value axis's labels.
        const QString formato = y->labelFormat();
        ASSERT_TRUE(formato.startsWith("%.") && formato.endsWith("f")) << formato.toStdString();
        const int decimales = formato.mid(2, formato.size() - 3).toInt();
        const QStringList marcas = platform::qt::MarcasDeBarras(ch);
        EXPECT_EQ(marcas.size(), 36) << caso;
        for (const QString& m : marcas) {
          const qsizetype coma = m.indexOf(',');
          EXPECT_EQ(coma < 0 ? 0 : m.size() - coma - 1, decimales) << caso << ": " << m.toStdString();
        }
      }
  }
}

}  // namespace
