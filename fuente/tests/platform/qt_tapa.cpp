// A panel over other controls: while it shows, no key reaches what it covers, and its
// own controls and, once it hides, the covered ones answer the keyboard as before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/Tapa.h"

namespace {

// A key as the window system hands it over: to whatever holds the focus of the window.
void Pulsa(QWidget& ventana, Qt::Key tecla, const QString& texto) {
  for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(t, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(ventana.windowHandle(), &e);
  }
  QApplication::processEvents();
}

TEST(TapaQt, LoTapadoNoTomaTeclas) {
  QWidget ventana;
  auto* pagina = new QWidget(&ventana);
  auto* l = new QVBoxLayout(pagina);
  auto* entrada = new QLineEdit(pagina);
  auto* boton = new QPushButton("Nuevo", pagina);
  l->addWidget(entrada);
  l->addWidget(boton);
  int pulsado = 0;
  QObject::connect(boton, &QPushButton::clicked, [&] { ++pulsado; });
  auto* panel = new QWidget(&ventana);
  auto* ocultar = new QPushButton("Ocultar", panel);
  QObject::connect(ocultar, &QPushButton::clicked, panel, &QWidget::hide);
  ocultar->hide();
  panel->hide();
  platform::qt::Tapa(*panel, {pagina});
  ventana.resize(300, 200);
  pagina->setGeometry(0, 0, 300, 200);
  panel->setGeometry(0, 0, 300, 200);
  ventana.show();
  ventana.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &ventana);
  entrada->setFocus();
  Pulsa(ventana, Qt::Key_A, "a");
  ASSERT_EQ(entrada->text(), "a");

  const auto bajo = [&] { return QApplication::focusWidget() && pagina->isAncestorOf(QApplication::focusWidget()); };
  panel->show();
  EXPECT_FALSE(bajo());
  for (Qt::Key k : {Qt::Key_B, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Return, Qt::Key_B}) {
    Pulsa(ventana, k, k == Qt::Key_B ? "b" : k == Qt::Key_Space ? " " : k == Qt::Key_Tab ? "\t" : "\r");
    EXPECT_FALSE(bajo());
  }
  // Straight to a covered control, too.
  QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
  QApplication::sendEvent(entrada, &b);
  EXPECT_EQ(entrada->text(), "a");
  EXPECT_EQ(pulsado, 0);

  // The panel's own button is what the keys reach; Space on it hides the panel.
  panel->hide();
  ocultar->show();
  entrada->setFocus();
  panel->show();
  EXPECT_EQ(QApplication::focusWidget(), ocultar);
  Pulsa(ventana, Qt::Key_Tab, "\t");
  EXPECT_EQ(QApplication::focusWidget(), ocultar);
  Pulsa(ventana, Qt::Key_Space, " ");
  EXPECT_TRUE(panel->isHidden());

  // Uncovered, the page answers again.
  entrada->setFocus();
  entrada->end(false);
  Pulsa(ventana, Qt::Key_C, "c");
  EXPECT_EQ(entrada->text(), "ac");
  boton->setFocus();
  Pulsa(ventana, Qt::Key_Space, " ");
  EXPECT_EQ(pulsado, 1);
}

}  // namespace
