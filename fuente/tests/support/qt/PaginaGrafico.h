#pragma once
// A chart's print button pressed as a user would: the preview it opens is printed into a PDF,
// whose words (with their boxes) and picture are read back, and the page is checked to hold the
// whole chart inside its margins: its title, both axes with their titles and every tick label,
// every series (its legend name and its colour) and every value mark.
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QValueAxis>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/Grafico.h"
#include "platform/qt/QtDialog.h"

namespace pruebas {

struct PaginaImpresa {
  bool impresa = false;
  QRectF imprimible;                               // the printable area, points from the page's corner
  std::vector<std::pair<QString, QRectF>> textos;  // the page's words and their boxes, points
  QImage imagen;                                   // the page at 40 dpi
  double escala = 40.0 / 72.0;                     // picture pixels a point
};

// `boton` pressed; its print preview, if it opens one, printed into `pdf`.
inline PaginaImpresa ImprimePulsando(QPushButton& boton, const std::filesystem::path& pdf) {
  PaginaImpresa r;
  std::filesystem::remove(pdf);
  const platform::qt::ModalHook previo = platform::qt::setModalHook([&](QDialog& d) {
    auto* vista = qobject_cast<QPrintPreviewDialog*>(&d);
    if (!vista) return 0;
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(QString::fromStdString(pdf.string()));
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(QPageLayout::Landscape);
    r.imprimible = impresora.pageLayout().paintRectPoints();
    emit vista->paintRequested(&impresora);
    r.impresa = true;
    return 0;
  });
  boton.click();
  platform::qt::setModalHook(previo);
  if (!r.impresa || !std::filesystem::exists(pdf)) return r;
  QProcess texto;
  texto.start("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
  texto.waitForFinished(60000);
  const QString html = QString::fromUtf8(texto.readAllStandardOutput());
  static const QRegularExpression palabra(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = palabra.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    QTextDocument d;
    d.setHtml(m.captured(5));
    // The PDF's fonts join "fi" into one glyph ("Eﬁciencia"): read as the chart wrote it.
    r.textos.push_back({d.toPlainText().normalized(QString::NormalizationForm_KC),
                        QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  const std::filesystem::path png = pdf.parent_path() / (pdf.stem().string() + "_pagina");
  QProcess::execute("pdftoppm", {"-r", "40", "-png", "-singlefile", "-f", "1", "-l", "1",
                                 QString::fromStdString(pdf.string()), QString::fromStdString(png.string())});
  r.imagen.load(QString::fromStdString(png.string() + ".png"));
  return r;
}

// The words of a text as the page writes them (an HTML title's tags dropped).
inline QStringList Palabras(const QString& texto) {
  QTextDocument d;
  d.setHtml(texto);
  return d.toPlainText().split(QRegularExpression(R"([\s\x{00A0}]+)"), Qt::SkipEmptyParts);
}

// The tick labels of a value axis as the chart writes them.
inline QStringList EtiquetasEje(const QChart& c, const QValueAxis& eje) {
  static const QRegularExpression formato(R"(%\.(\d)f)");
  const auto m = formato.match(eje.labelFormat());
  const int decimales = m.hasMatch() ? m.captured(1).toInt() : 2;
  QStringList r;
  for (int i = 0; i < eje.tickCount(); ++i) {
    const double v = eje.min() + i * (eje.max() - eje.min()) / std::max(1, eje.tickCount() - 1);
    r << c.locale().toString(std::abs(v) < 1e-9 ? 0.0 : v, 'f', decimales);
  }
  return r;
}

// The page holds the chart whole, inside its margins.
inline void CompruebaPaginaGrafico(const PaginaImpresa& p, const QChart& c) {
  ASSERT_TRUE(p.impresa) << "no print preview opened";
  ASSERT_FALSE(p.textos.empty()) << "a page with nothing on it";
  std::multiset<QString> hay;
  QRectF caja;
  for (const auto& [t, r] : p.textos) {
    hay.insert(t);
    caja |= r;
    EXPECT_TRUE(p.imprimible.adjusted(-1, -1, 1, 1).contains(r))
        << t.toStdString() << " outside the margins: " << r.x() << " " << r.y() << " " << r.width() << " "
        << r.height();
  }
  // Fitted to the page, not a corner of it or a thumbnail.
  EXPECT_GT(caja.width(), 0.6 * p.imprimible.width());
  const auto tiene = [&hay](const QString& texto, const char* que) {
    for (const QString& w : Palabras(texto))
      EXPECT_TRUE(hay.count(w) > 0) << que << ": \"" << w.toStdString() << "\" of \"" << texto.toStdString() << "\"";
  };
  tiene(c.title(), "title");
  int valores = 0, categorias = 0;
  for (QAbstractAxis* a : c.axes()) {
    if (!a->isVisible()) continue;
    if (a->isTitleVisible()) tiene(a->titleText(), "axis title");
    if (auto* v = qobject_cast<QValueAxis*>(a)) {
      ++valores;
      const QStringList etiquetas = EtiquetasEje(c, *v);
      // One rule for value axes: no two ticks read alike.
      EXPECT_EQ(QSet<QString>(etiquetas.begin(), etiquetas.end()).size(), etiquetas.size())
          << etiquetas.join(" ").toStdString();
      for (const QString& e : etiquetas) EXPECT_TRUE(hay.count(e) > 0) << "tick " << e.toStdString();
    }
    if (auto* k = qobject_cast<QBarCategoryAxis*>(a)) {
      ++categorias;
      for (const QString& e : k->categories())
        if (!e.isEmpty()) tiene(e, "category");
    }
  }
  EXPECT_EQ(valores, 1);
  EXPECT_EQ(categorias, 1);
  for (const QString& m : platform::qt::MarcasDeBarras(&c)) EXPECT_TRUE(hay.count(m) > 0) << "mark " << m.toStdString();
  // Every series: its legend name, and its colour on the page.
  ASSERT_FALSE(p.imagen.isNull()) << "no picture of the page";
  for (QAbstractSeries* s : c.series())
    if (auto* barras = qobject_cast<QAbstractBarSeries*>(s))
      for (QBarSet* b : barras->barSets()) {
        if (c.legend()->isVisible()) tiene(b->label(), "legend");
        bool alguna = false;
        for (int i = 0; i < b->count(); ++i) alguna = alguna || b->at(i) != 0;
        if (!alguna) continue;
        const QColor color = b->color();
        int pixeles = 0;
        for (int y = 0; y < p.imagen.height(); ++y)
          for (int x = 0; x < p.imagen.width(); ++x) {
            const QColor q = p.imagen.pixelColor(x, y);
            pixeles += std::abs(q.red() - color.red()) + std::abs(q.green() - color.green()) +
                           std::abs(q.blue() - color.blue()) <
                       30;
          }
        EXPECT_GT(pixeles, 2) << "series " << b->label().toStdString() << " not on the page";
      }
}

}  // namespace pruebas
