#include <QApplication>

#include "app/Uform1.h"
#include "platform/qt/QtDialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::qt::QtUserDialog dialogo;
  platform::setDialog(&dialogo);
  TForm1 form1;
  form1.show();
  return app.exec();
}
