#pragma once
// What the compliance window's tests share: a fixture building opened in the main
// window, the window on it, a verdict as a class whatever its words, and a verdict of
// the compliance report by its row.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cctype>
#include <memory>
#include <string>

#include "../app/Uform1_apoyo.h"
#include "compliance/Uhe1.h"
#include "project/LectorProyecto.h"

namespace pruebas_he {

inline std::string T(const QLabel* l) { return l->text().toStdString(); }

struct Ventana {
  explicit Ventana(const std::string& fixture) {
    EXPECT_TRUE(lector::AbreProyecto(estado(), pruebas::fixtures() / "edificios" / (fixture + ".xml")).abierto);
  }
  EstadoPrograma& estado() { return v.form->Estado(); }
  std::unique_ptr<THE1> Abre() {
    auto w = std::make_unique<THE1>(estado(), *v.form);
    w->resize(1366, 768);
    w->FormCreate();
    return w;
  }
  pruebas::VentanaPrueba v;
};

// A verdict as a class, whatever the words of the page or the report.
inline std::string Clase(std::string t) {
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t.find("no aplicable") != std::string::npos || t.rfind("no es de aplicaci", 0) == 0) return "no aplicable";
  if (t.rfind("no cumple", 0) == 0) return "no cumple";
  if (t.find("cumple") != std::string::npos) return "cumple";
  return "? " + t;
}

// The verdict cell of the report's row that starts with `etiqueta`: the third cell after it.
inline std::string VeredictoInforme(const std::string& html, const std::string& etiqueta) {
  std::size_t p = html.find(etiqueta);
  if (p == std::string::npos) return "<sin fila " + etiqueta + ">";
  for (int celda = 0; celda < 3; ++celda) p = html.find("\n\t\t\t", p + 1);
  p += 4;
  return html.substr(p, html.find('\n', p) - p);
}

// The cell `n` (0: the first figure) after the row's label.
inline std::string CeldaInforme(const std::string& html, const std::string& etiqueta, int n) {
  std::size_t p = html.find(etiqueta);
  if (p == std::string::npos) return "<sin fila " + etiqueta + ">";
  for (int celda = 0; celda <= n; ++celda) p = html.find("\n\t\t\t", p + 1);
  p += 4;
  return html.substr(p, html.find('\n', p) - p);
}

}  // namespace pruebas_he
