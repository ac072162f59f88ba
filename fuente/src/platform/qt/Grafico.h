#pragma once
// The charts of the windows. Every chart writes its numbers in the program's locale (the
// decimal comma). The charts of the result pages carry their own copy and print buttons,
// drawn inside the chart's area so they show and hide with it: copy puts the chart as
// drawn on the clipboard, print hands it to the window's one print previewer.

#include <QChartView>
#include <QImage>
#include <QObject>
#include <functional>

class QAbstract3DGraph;
class QAbstractBarSeries;
class Q3DSurface;
class QPaintDevice;
class QPainter;
class QPushButton;
class QVBoxLayout;
class QValueAxis;

namespace platform::qt {

// Axis labels, value marks and point labels in the program's locale. A label format must
// state its precision to be localised: "%.0f", never "%d", which the kit then leaves blank.
void LocalizaNumeros(QChart* c);
// The axes and item labels of a 3D graph, whose locale is "C" until set.
void LocalizaNumeros(QAbstract3DGraph* g);

// Keeps `vista` at least `alto` px tall, and tall enough that its plot holds the title of its
// vertical axis whole beside the `resto` px the rest of the chart takes (title, legend,
// horizontal axis): squeezed, the chart elides it ("CapSenRef_..."). Called once the axis
// is in the chart, which gives it its font.
void AltoParaTituloVertical(QChartView& vista, int alto, int resto);

// The one rule for a value axis of every chart: the range from `minimo` to `maximo` (0 always
// in it) with `arriba` of room above and `abajo` below, widened to round steps (1, 2 or 5 times
// a power of ten) of some five ticks, and its labels at the decimals of the step, so no two
// ticks read alike. Returns those decimals, which the bars' marks may take.
int AjustaEjeValores(QValueAxis& eje, double minimo, double maximo, double arriba = 0, double abajo = 0);

// The one way a chart prints: its page, the printable area of `pagina`, holds the chart of
// `tamano` (its size on the screen) fitted keeping its proportions and centred; `pinta` draws
// it into the target rectangle at the page's resolution.
void PintaPaginaGrafico(QPaintDevice& pagina, QSizeF tamano,
                        const std::function<void(QPainter&, const QRectF&)>& pinta);
// A chart view drawn again into `destino` of a page (not enlarged from the screen's pixels).
void PintaVista(QChartView& vista, QPainter& g, const QRectF& destino);
// The page of a chart view on its own.
void PintaPaginaVista(QPaintDevice& pagina, QChartView& vista);
// The modal print preview of a landscape page that `pinta` draws, from which the user prints
// it; returns when it closes. Shown through the platform's modal show, so no test blocks on it.
void VistaPreviaImpresion(QWidget* ventana, const std::function<void(QPaintDevice&)>& pinta);

// Marks each bar of `serie`, already in its chart and on its axes, with a text of ours:
// the kit writes its marks by significant digits only ("@value": "3,54" beside "3,805"),
// so a figure with a fixed count of decimals needs them. textos[set][bar], "" for no mark;
// kept over their bars when the plot moves or resizes, gone with the series.
enum class SitioMarca { Fuera, Dentro, FueraVertical };
void MarcaBarras(QAbstractBarSeries* serie, const QList<QStringList>& textos, SitioMarca sitio);
// The marks a chart's bars show, set by set, for the tests.
QStringList MarcasDeBarras(const QChart* c);

// A chart with its copy and print buttons: 33 x 25 pictures without caption, the print
// button just below the copy button.
class GraficoConBotones {
 public:
  // Near the lower left corner of large charts, near the right edge of small bar charts.
  enum class Botones { AbajoIzquierda, Derecha };

  QPushButton* BotonCopiar() const { return copiar_; }
  QPushButton* BotonImprimir() const { return imprimir_; }
  QWidget* Area() const { return area_; }

  // The chart as drawn, at its present size, without its buttons.
  virtual QImage Imagen() = 0;
  // Draws the chart into `destino` of a page, whose proportions are the chart's.
  virtual void Pinta(QPainter& g, const QRectF& destino);
  // The chart's picture replaces the content of the clipboard.
  void Copia();

 protected:
  GraficoConBotones(QWidget* area, const char* nombreCopiar, const char* nombreImprimir, Botones sitio);
  ~GraficoConBotones() = default;
  // After a resize of the area.
  void ColocaBotones();
  // The area grabbed as a widget, its buttons left out.
  QImage CapturaSinBotones();

 private:
  QWidget* area_;
  QPushButton* copiar_;
  QPushButton* imprimir_;
  Botones sitio_;
};

// A Qt Charts chart with its buttons.
class VistaGrafico : public QChartView, public GraficoConBotones {
 public:
  VistaGrafico(const char* nombre, const char* nombreCopiar, const char* nombreImprimir, Botones sitio,
               QWidget* parent = nullptr);

  QImage Imagen() override { return CapturaSinBotones(); }
  // Drawn again at the page's resolution, not enlarged from the screen's pixels.
  void Pinta(QPainter& g, const QRectF& destino) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// A 3D surface (Qt Data Visualization) with its buttons. The graph is a native window in a
// container, which cannot be grabbed like a widget: its picture is rendered.
class VistaSuperficie : public QWidget, public GraficoConBotones {
 public:
  VistaSuperficie(const char* nombre, const char* nombreCopiar, const char* nombreImprimir, QWidget* parent = nullptr);

  // The graph fills the area beside the buttons; given once, as it needs OpenGL.
  void PonSuperficie(Q3DSurface* g);
  Q3DSurface* Superficie() const { return superficie_; }
  // What fills the area where no graph can be drawn.
  void PonAviso(QWidget* aviso);

  QImage Imagen() override;

 private:
  Q3DSurface* superficie_ = nullptr;
  QVBoxLayout* contenido_ = nullptr;  // where the graph or the note goes
};

// The print previewer a window shares among its charts. It holds no chart until a print
// button gives it one and keeps the last chart given.
class PrevisualizadorGrafico : public QObject {
 public:
  PrevisualizadorGrafico(const char* nombre, QWidget* ventana);

  void PonGrafico(GraficoConBotones* g) { grafico_ = g; }
  GraficoConBotones* Grafico() const { return grafico_; }
  // The modal print preview of the chart, from which the user prints it; returns when it
  // closes. Shown through the platform's modal show, so no test blocks on it.
  void Execute();
  // A page of the preview or of the printer: the chart fitted to the printable area,
  // keeping its proportions, centred.
  void PintaPagina(QPaintDevice& pagina) const;

 private:
  GraficoConBotones* grafico_ = nullptr;
};

}  // namespace platform::qt
