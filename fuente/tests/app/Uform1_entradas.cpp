// Validated entries of the title page left with bad text, with real message
// boxes on a shown window: one box per leave, and the entry then shows the
// value that was taken.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include "Uform1_apoyo.h"
#include "model/Edificio.h"

namespace {

// Answers every message box that comes up with Enter, as a user would, and
// counts them. Past `limite` boxes it calls `rescate` first, so that a loop of
// boxes ends and the test fails instead of hanging.
class CierraCajas {
 public:
  CierraCajas(int limite, std::function<void()> rescate) : limite_(limite), rescate_(std::move(rescate)) {
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!caja || !caja->isVisible()) return;
      if (++cajas > limite_ && rescate_) rescate_();
      QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(caja, &pulsa);
    });
    reloj_.start(5);
  }
  int cajas = 0;

 private:
  QTimer reloj_;
  int limite_;
  std::function<void()> rescate_;
};

void Teclea(QLineEdit* e, const QString& texto) {
  e->selectAll();
  for (QChar c : texto) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &pulsa);
  }
}

struct Entrada {
  const char* nombre;
  bool zonaManual;
  const char* malos[2];
};

// After each refusal the entry shows again what it held: the stored altitude or zone.
TEST(Uform1Entradas, CadaSalidaConTextoMaloDaUnaSolaCajaYLaEntradaMuestraLoTomado) {
  const Entrada entradas[] = {
      {"Easnmxml", false, {"abc", "-500"}},
      {"EZTxml", true, {"Q9", "zz"}},
  };
  for (const Entrada& c : entradas) {
    SCOPED_TRACE(c.nombre);
    pruebas::VentanaPrueba v;
    TForm1& f = *v.form;
    platform::qt::QtUserDialog cajas;  // real boxes, not the recorder
    platform::UserDialog* previo = platform::setDialog(&cajas);
    f.CBZonaclimatica->setChecked(c.zonaManual);
    f.show();
    f.Label144Click();  // "Entrar": the title page takes keys only once the start panel is gone

    auto* e = f.findChild<QLineEdit*>(c.nombre);
    ASSERT_NE(e, nullptr);
    const QString antes = e->text();
    const int cota = f.Estado().EdificioActivo()->GetLocalizacion().asnm;
    CierraCajas cierre(4, [e] { e->setText("10"); });
    // Back to the window once the box is gone, as the window manager does.
    auto activa = [&f] {
      f.activateWindow();
      QApplication::processEvents();
      return QApplication::activeWindow() == &f;
    };
    for (int vez = 0; vez < 2; ++vez) {
      ASSERT_TRUE(activa());
      e->setFocus(Qt::MouseFocusReason);
      Teclea(e, QString::fromUtf8(c.malos[vez]));
      ASSERT_EQ(e->text(), QString::fromUtf8(c.malos[vez]));
      f.EEdifTitulo->setFocus(Qt::TabFocusReason);  // leave it
      QApplication::processEvents();
      EXPECT_EQ(cierre.cajas, vez + 1) << "leave " << vez + 1;
      EXPECT_EQ(e->text(), antes);
    }
    // Back into the corrected entry and out again asks nothing.
    ASSERT_TRUE(activa());
    e->setFocus(Qt::MouseFocusReason);
    f.EEdifTitulo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(cierre.cajas, 2);
    EXPECT_EQ(f.Estado().EdificioActivo()->GetLocalizacion().asnm, cota);
    f.hide();
    platform::setDialog(previo);
  }
}

}  // namespace
