#pragma once
// Main window of the program.

#include <QMainWindow>

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
};
