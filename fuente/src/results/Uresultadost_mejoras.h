#pragma once
// The controls of the tab "Mejoras" of the results window, built from the tables of
// results/PaginasMejoras.h; the window's methods that drive them are in
// Uresultadost_mejoras.cpp.

#include <QString>
#include <array>
#include <atomic>
#include <map>
#include <memory>

#include "results/Mejoras.h"
#include "results/PaginasMejoras.h"

class Edificio;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

struct PaginasMejoras {
  QWidget* TabSheet5 = nullptr;  // "Mejoras"
  QTabWidget* PageControl5 = nullptr;
  QWidget* TabSheet10 = nullptr;  // "Demanda"
  QWidget* TabSheet12 = nullptr;  // "Combinaciones demanda"
  QWidget* TabSheet11 = nullptr;  // "Equipos"
  QWidget* TabSheet13 = nullptr;  // "Combinaciones equipos", tab hidden
  QWidget* TabSheet14 = nullptr;  // "Comb. demanda + equipos", tab hidden
  QLabel* Label376 = nullptr;     // slot 1
  // By slot: the result labels (78), the check boxes, cost and payback edits (70 each).
  std::map<int, QLabel*> LL;
  std::map<int, QCheckBox*> CBLL;
  std::map<int, QLineEdit*> EELL, EELA;
  QCheckBox* CBLL197 = nullptr;  // hidden, reads and stores nothing
  // "Tipo de datos" of "Demanda", "Combinaciones demanda", "Equipos", "Comb. demanda + equipos".
  std::array<QButtonGroup*, 4> TipoDatos{};
  QPushButton* BBAnalisisPuntual = nullptr;
  QPushButton* Cancelar = nullptr;  // beside the gauge while the measures run

  std::unique_ptr<mejoras::EstudioMejoras> estudio;
  const Edificio* cargado = nullptr;  // the building the boxes and edits show
  bool cargando = false;
  std::atomic<bool> cancelado{false};
  QString tituloGuardado;
};
