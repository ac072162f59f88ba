// Qt's own texts in Spanish once the translations are loaded at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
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

}  // namespace
