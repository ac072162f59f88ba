#pragma once
// The element map's key scheme (zone index in decimal, then the family's suffix, and for
// glazing the group number) and the handles a run resolves every entry to. The map keeps
// its keys and byte-wise order for its readers (the breakdown charts); the hourly code
// reaches the entries only through the handles.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/Huecos.h"
#include "model/Recinto.h"

namespace engine::preproceso {

// Families of the opaque entries, in the order they are created within a zone.
enum class FamiliaOpaco {
  CubiertaHorizontal,     // k 1-3
  CubiertaInclinada,      // orientation o, k 1-3
  CubiertaBuhardilla,     // k 1-2
  CubiertaTerreno,        // k 1-2
  MuroExterior,           // orientation o, type k 1-5
  MuroLocalNoHabitable,   // k 1-2
  MuroTerreno,            // k 1-2
  SueloExterior,          // k 1-2
  SueloLocalNoHabitable,  // k 1-2
  SueloVacioSanitario,    // k 1-2
  SueloTerreno,           // k 1-3
};

struct DefOpaco {
  std::string sufijo;            // "-CubHzExt", "-Muro3SO", ...
  std::string_view subgrupo;     // "Cubiertas", "Muros", "Suelos"
  std::string elemento;          // "HzExt1", "Incli302", "Muro3", ...
  std::string_view orientacion;  // "NORTE" ... "ESTE", "HORIZONTAL" or ""
  FamiliaOpaco familia;
  int k;  // instance 0-based
  int o;  // orientation 0-5 (N, O, SO, S, SE, E); -1 when none
};

inline constexpr int kNumOpacos = 68;
// The 68 opaque slots of a zone in creation order.
const std::array<DefOpaco, kNumOpacos>& DefinicionesOpacos();
// Position in DefinicionesOpacos of the exterior wall of type k (0-4) facing o (0-5).
constexpr int IndiceMuroExterior(int k, int o) { return 25 + o * 5 + k; }
// Position in DefinicionesOpacos of instance k of a family (o, 0-5, for the inclined roofs
// and the exterior walls).
constexpr int IndiceOpaco(FamiliaOpaco f, int k, int o = 0) {
  switch (f) {
    case FamiliaOpaco::CubiertaHorizontal: return k;
    case FamiliaOpaco::CubiertaInclinada: return 3 + o * 3 + k;
    case FamiliaOpaco::CubiertaBuhardilla: return 21 + k;
    case FamiliaOpaco::CubiertaTerreno: return 23 + k;
    case FamiliaOpaco::MuroExterior: return IndiceMuroExterior(k, o);
    case FamiliaOpaco::MuroLocalNoHabitable: return 55 + k;
    case FamiliaOpaco::MuroTerreno: return 57 + k;
    case FamiliaOpaco::SueloExterior: return 59 + k;
    case FamiliaOpaco::SueloLocalNoHabitable: return 61 + k;
    case FamiliaOpaco::SueloVacioSanitario: return 63 + k;
    case FamiliaOpaco::SueloTerreno: return 65 + k;
  }
  return -1;
}

// The orientation letters of keys and the orientation texts, north to east.
inline constexpr std::array<std::string_view, 6> kLetrasOrientacion{"N", "O", "SO", "S", "SE", "E"};
inline constexpr std::array<std::string_view, 6> kTextosOrientacion{"NORTE", "OESTE",   "SUROESTE",
                                                                    "SUR",   "SURESTE", "ESTE"};

// Glazing key suffix of column c (0-5, 7, 8 NE, 9 NO) of a group of kind `tipo`; empty for column 6.
std::string_view SufijoHueco(int columna, int tipoHueco);
// Orientation text of glazing column c ("HORIZONTAL" for 7).
std::string_view OrientacionHueco(int columna);

// Entries of one zone: opaque slots (null when the zone has none), loads, bridges and
// ventilation.
struct HandlesZona {
  std::array<Valores*, kNumOpacos> opacos{};
  Valores* cargaInterna = nullptr;
  Valores* puentesTermicos = nullptr;
  Valores* ventilacion = nullptr;
};

struct HandlesMapa {
  std::vector<HandlesZona> zonas;
  // Glazing entry of [group][column][zone], null when the zone has no such window.
  std::vector<Valores*> huecos;
  int numZonas = 0;
  int numHuecos = 0;

  void Dimensiona(int zonas, int grupos);
  Valores*& Hueco(int grupo, int columna, int zona) {
    return huecos[(static_cast<std::size_t>(grupo) * NumColumnasHuecos + static_cast<std::size_t>(columna)) *
                      static_cast<std::size_t>(numZonas) +
                  static_cast<std::size_t>(zona)];
  }
  Valores* Hueco(int grupo, int columna, int zona) const {
    return huecos[(static_cast<std::size_t>(grupo) * NumColumnasHuecos + static_cast<std::size_t>(columna)) *
                      static_cast<std::size_t>(numZonas) +
                  static_cast<std::size_t>(zona)];
  }
};

// Adds the entry under `clave` (an existing one stays as it is) and returns it.
Valores& AnadeEntrada(Registrador& mapa, const std::string& clave);

}  // namespace engine::preproceso
