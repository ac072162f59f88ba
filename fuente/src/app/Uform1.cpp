#include "app/Uform1.h"

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle("Certificación energética de edificios");
  resize(1024, 720);
}
