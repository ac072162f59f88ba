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
  if (estilo == nullptr) estilo = QApplication::style();
  const std::pair<QString, int> clave{estilo->name(), static_cast<int>(icono)};
  auto it = cache.find(clave);
  if (it == cache.end()) it = cache.emplace(clave, estilo->standardIcon(icono)).first;
  return it->second;
}

void PanelColor::PonColor(const QColor& c) {
  color_ = c;
  update();
}

void PanelColor::paintEvent(QPaintEvent* e) {
  if (color_.isValid()) QPainter(this).fillRect(rect(), color_);
  QWidget::paintEvent(e);
}

}  // namespace platform::qt
