// A message of many lines (a reader's notes on a file) fits the screen: its text scrolls in a
// box of half the screen, with its button in view; a short one stays a plain message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include "platform/qt/QtDialog.h"

namespace {

struct Visto {
  int alto = 0;
  bool caja = false;
  QString texto;
};

Visto Muestra(const std::string& texto) {
  platform::qt::QtUserDialog cajas;
  Visto v;
  QTimer cierre;
  QObject::connect(&cierre, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    d->adjustSize();
    v.alto = d->sizeHint().height();
    v.caja = qobject_cast<QMessageBox*>(d) != nullptr;
    if (auto* t = d->findChild<QPlainTextEdit*>("TextoMensaje")) v.texto = t->toPlainText();
    d->accept();
  });
  cierre.start(20);
  cajas.message("Avisos", texto, platform::Icon::Warning);
  return v;
}

TEST(UventanasMensaje, UnMensajeLargoCabeEnLaPantalla) {
  std::string largo = "El fichero se ha leído con estas notas:";
  for (int i = 1; i <= 30; ++i) largo += "\nLínea " + std::to_string(i) + " de las notas del lector sobre el fichero.";
  const Visto v = Muestra(largo);
  const int pantalla = QGuiApplication::primaryScreen()->availableGeometry().height();
  EXPECT_FALSE(v.caja);
  EXPECT_GT(v.alto, 0);
  EXPECT_LE(v.alto, pantalla * 3 / 4) << "of " << pantalla;
  EXPECT_TRUE(v.texto.startsWith(QString::fromUtf8("Línea 1 ")));
  EXPECT_TRUE(v.texto.endsWith(QString::fromUtf8("Línea 30 de las notas del lector sobre el fichero.")));
  EXPECT_TRUE(Muestra("Una línea.\nY otra.").caja);
}

}  // namespace
