#pragma once
// A chart with its own copy and print buttons drawn inside its area, so they show and
// hide with it: copy puts the chart as drawn on the clipboard, print opens the print
// preview of the chart.

#include <QChartView>
#include <QImage>

class QPushButton;

namespace platform::qt {

class VistaGrafico : public QChartView {
 public:
  // Where the two buttons sit: near the lower left corner of large charts, near the right
  // edge of small bar charts. The print button is just below the copy button.
  enum class Botones { AbajoIzquierda, Derecha };
  VistaGrafico(const char* nombre, const char* nombreCopiar, const char* nombreImprimir, Botones sitio,
               QWidget* parent = nullptr);

  // The chart at its present size, without its buttons.
  QImage Imagen();
  void Copia();
  void Imprime();

  QPushButton* BotonCopiar() const { return copiar_; }
  QPushButton* BotonImprimir() const { return imprimir_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPushButton* copiar_;
  QPushButton* imprimir_;
  Botones sitio_;
};

}  // namespace platform::qt
