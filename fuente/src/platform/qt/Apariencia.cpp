/*
 * Supplies toolbar and print pictures and a panel painted in one colour. IconoBarra looks a
 * button's name up in a fixed table and gets its picture from IconoEstandar, which keeps what the
 * style returned in a static map. The printer goes through IconoImprimir instead, which takes the
 * theme's icon or draws one. Both caches last until the program ends.
 */
#include "platform/qt/Apariencia.h"

#include <QApplication>
#include <QPainter>
#include <map>
#include <utility>

namespace platform::qt {

QIcon IconoEstandar(const QStyle* estilo, QStyle::StandardPixmap icono) {
  // Keyed by the style's name: a style replaced by another at the same address
  // never hands out the old one's pictures.
  static std::map<std::pair<QString, int>, QIcon> cache;
  // The default is settled before the key is built, so nullptr and the application's own style
  // share one entry.
  if (estilo == nullptr) estilo = QApplication::style();
  const std::pair<QString, int> clave{estilo->name(), static_cast<int>(icono)};
  auto it = cache.find(clave);
  if (it == cache.end()) it = cache.emplace(clave, estilo->standardIcon(icono)).first;
  return it->second;
}

namespace {

// A printer on a 16 x 16 grid, scaled to `lado` pixels.
QPixmap DibujaImpresora(int lado) {
  QPixmap p(lado, lado);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // Everything after this is in grid units: with lado 32 the factor is 2, and the 0.8 pen comes
  // out 1.6 pixels wide.
  g.scale(lado / 16.0, lado / 16.0);
  const QPen borde(QColor(60, 60, 60), 0.8);
  g.setPen(borde);
  g.setBrush(Qt::white);
  g.drawRect(QRectF(4.5, 1.5, 7, 5));  // the sheet waiting behind
  QLinearGradient cuerpo(0, 5, 0, 12);
  cuerpo.setColorAt(0, QColor(222, 222, 222));
  cuerpo.setColorAt(1, QColor(150, 150, 150));
  g.setBrush(cuerpo);
  g.drawRoundedRect(QRectF(1.5, 5.5, 13, 6.5), 1.2, 1.2);
  g.setBrush(QColor(40, 170, 60));
  g.setPen(Qt::NoPen);
  g.drawEllipse(QPointF(12.3, 7.6), 0.9, 0.9);  // the power light
  g.setPen(borde);
  g.setBrush(Qt::white);
  g.drawRect(QRectF(4.5, 9.5, 7, 5.5));  // the printed sheet
  g.setPen(QPen(QColor(40, 80, 170), 0.7));
  for (const double y : {11.3, 12.6, 13.9}) g.drawLine(QPointF(5.7, y), QPointF(10.3, y));
  return p;
}

}  // namespace

QIcon IconoImprimir() {
  // Chosen on the first call and kept, so a theme changed later does not alter it.
  static const QIcon icono = [] {
    const QIcon tema = QIcon::fromTheme(QStringLiteral("document-print"));
    if (!tema.isNull()) return tema;
    QIcon dibujado;
    for (const int lado : {16, 22, 24, 32, 48}) dibujado.addPixmap(DibujaImpresora(lado));
    return dibujado;
  }();
  return icono;
}

QIcon IconoBarra(std::string_view boton) {
  if (boton == "SBImpresor") return IconoImprimir();
  static constexpr std::pair<std::string_view, QStyle::StandardPixmap> kIconos[] = {
      {"SBAcerca", QStyle::SP_MessageBoxInformation},
      {"SBNuevo", QStyle::SP_FileIcon},
      {"SBAbrir", QStyle::SP_DialogOpenButton},
      {"SBGuardar", QStyle::SP_DialogSaveButton},
      {"SBBorrar", QStyle::SP_TrashIcon},
      {"SBDuplicar", QStyle::SP_FileDialogNewFolder},
  };
  // Names match exactly, case included; an unknown one gives a null icon.
  for (const auto& [nombre, icono] : kIconos)
    if (nombre == boton) return IconoEstandar(nullptr, icono);
  return {};
}

void PanelColor::PonColor(const QColor& c) {
  color_ = c;
  update();
}

void PanelColor::paintEvent(QPaintEvent* e) {
  // A default QColor is invalid, so nothing is filled until PonColor sets a colour.
  if (color_.isValid()) QPainter(this).fillRect(rect(), color_);
  QWidget::paintEvent(e);
}

}  // namespace platform::qt
