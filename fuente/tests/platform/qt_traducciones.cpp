// Qt's own texts in Spanish once the translations are loaded at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/QtDialog.h"

namespace {

QString SinAtajo(QString t) { return t.remove('&'); }

TEST(TraduccionesQt, BotonesYDialogosEnEspanol) {
  ASSERT_TRUE(platform::qt::loadSpanishTranslations(*QCoreApplication::instance()));
  QMessageBox caja(QMessageBox::Question, "t", "x", QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(SinAtajo(caja.button(QMessageBox::Cancel)->text()), "Cancelar");
  EXPECT_EQ(SinAtajo(caja.button(QMessageBox::Yes)->text()), QString::fromUtf8("Sí"));
  EXPECT_EQ(SinAtajo(caja.button(QMessageBox::No)->text()), "No");
  // Qt's own file dialog, the one shown without a desktop's.
  QFileDialog dialogo;
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_NE(dialogo.labelText(QFileDialog::LookIn), "Look in:");
  EXPECT_NE(dialogo.labelText(QFileDialog::FileName), "File &name:");
}

// The locale the program sets at start, whatever the environment's: decimal comma
// and no group separator, as the program's own writer of numbers.
TEST(TraduccionesQt, NumerosEnEspanolSinSeparadorDeMiles) {
  platform::qt::PreparaAplicacion(*QCoreApplication::instance());
  const QLocale l;
  EXPECT_EQ(l.toString(12345.5, 'f', 1), "12345,5");
  EXPECT_EQ(l.toString(1234567), "1234567");
  EXPECT_EQ(l.decimalPoint(), ",");
  EXPECT_EQ(l.toDouble("12345,5"), 12345.5);
}

}  // namespace
