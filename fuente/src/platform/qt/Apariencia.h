#pragma once
// Looks shared by the windows that are built often: the style's standard icons decoded
// once, and a panel filled with a colour of its own.

#include <QColor>
#include <QIcon>
#include <QStyle>
#include <QWidget>
#include <string_view>

namespace platform::qt {

// The style's standard icon, decoded once per style and icon: a window built again
// (each opening of a page window) shares the pictures instead of reading them anew.
QIcon IconoEstandar(const QStyle* estilo, QStyle::StandardPixmap icono);

// A printer, for the print buttons: the icon theme's where it has one, else drawn in the
// colours of the style's own icons (the style has no printer of its own, and a stand-in
// picture reads as another command or as a disabled one).
QIcon IconoImprimir();
// The picture of a toolbar button by its name (SBAcerca, SBNuevo, SBAbrir, SBGuardar,
// SBBorrar, SBDuplicar, SBImpresor): every window's toolbar shows the same ones.
QIcon IconoBarra(std::string_view boton);

// A plain panel filled with its own colour. Unlike a style sheet or a palette, the
// colour reaches neither its children's looks nor their polish.
class PanelColor : public QWidget {
 public:
  explicit PanelColor(QWidget* padre = nullptr) : QWidget(padre) {}
  void PonColor(const QColor& c);
  QColor Color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor color_;
};

}  // namespace platform::qt
