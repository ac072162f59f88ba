#pragma once
// What the systems window's service panels show: from the texts of a panel's
// combos, the building's use and working mode and the eye flag, one call says
// which controls are shown or hidden, which scheme picture each image loads,
// which pump rows are used (in order) and what the solar thermal page takes.
// Each panel is a table of rules run in order; a later rule overrides an
// earlier one where both touch the same control. A combo's text counts only
// once a rule has read it: an unread text is empty and matches no rule.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sistemas {

struct EntradaDisposicion {
  int rama = -1;           // item of the service kind group: 0 heating+cooling ... 5 all three; other: none
  int tipologia = 0;       // building use index: below 3 residential
  std::string modoVision;  // "Simplificado" or "Completo"
  bool ojoAbierto = false;
  std::map<std::string, std::string, std::less<>> combos;  // combo objectName -> current text
};

struct Disposicion {
  std::map<std::string, bool, std::less<>> visible;          // final state of every control a rule named
  std::map<std::string, std::string, std::less<>> imagenes;  // image objectName -> picture file name
  std::map<std::string, std::string, std::less<>> textos;    // caption or edit text written
  std::vector<std::string> bombas;                           // pump names, row 1 first
  bool pestanaSolar = false;                                 // the solar thermal tab is shown
  int itemSolar = -1;                                        // system item selected on the solar page, -1 none

  // Shown after the call: false for a control no rule named.
  bool Visible(std::string_view control) const;
  // Picture loaded into the image, empty when none.
  std::string Imagen(std::string_view imagen) const;
};

Disposicion DisponePanel(const EntradaDisposicion& e);

// Every control the layout may show or hide and every combo it may read, so
// the window can look them up once.
std::vector<std::string> ControlesDisposicion();
std::vector<std::string> CombosDisposicion();
// Every picture name a rule can load, sorted, without repeats.
std::vector<std::string> EsquemasDisposicion();

}  // namespace sistemas
