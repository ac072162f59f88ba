#pragma once
// Fixed lists of the title page: degrees of the certifier, types of work for
// the code check, building uses with their family and preset code.

#include <array>
#include <optional>
#include <string>
#include <string_view>

extern const std::array<std::string_view, 22> kTitulaciones;

// Index of a degree (exact text); 0 ("Arquitecto") for any other text.
int IndiceTitulacion(std::string_view titulacion);

struct TipoObra {
  std::string_view item;      // shown in the list (some end in a blank)
  std::string_view guardado;  // stored in TipoCalculoHE
};
extern const std::array<TipoObra, 10> kTiposObra;

// List index of a stored type of work; -1 for any other text.
int IndiceTipoCalculoHE(std::string_view guardado);
// Stored text of a list index; nullopt outside 0..9.
std::optional<std::string> TextoTipoCalculoHE(int indice);

struct UsoEdificio {
  std::string_view item;    // item text of the building window's use list
  std::string_view tipo;    // "Residencial" or "Terciario"
  std::string_view codigo;  // preset code
};
extern const std::array<UsoEdificio, 15> kUsos;

inline bool EsUsoResidencial(int tipologia) { return tipologia < 3; }
// Preset code of a use index; "" outside 0..14.
std::string CodigoCondicionesUso(int tipologia);
