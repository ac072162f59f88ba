#pragma once
// The rating scale and reference values of a residential building by climate zone and
// building type (`database/Localidades.xml`), and the fixed index scale of tertiary uses.
// The table is parsed once per program run; each load of a calculation object copies the
// scale of its zone into the record.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/BaseCalculo.h"
#include "model/Objetivo.h"

class calculo;

namespace engine::contabilidad {

std::filesystem::path RutaLocalidades(const std::filesystem::path& carpetaPrograma);

// Key of a climate-zone code in the table ("D3" -> "D3_peninsular", "alfa2c" ->
// "alpha2_extrapeninsular", "B3c" -> "B3_extrapeninsular"); empty for any other text.
// Only the Canary Islands have reference values of their own: the recognised rating
// document gives the peninsula, the Balearic Islands, Ceuta and Melilla one table, so a
// peninsular code takes the extra-peninsular key only for a Canary province (`canarias`).
// The conversion factors and HE0's factors follow the wider territory elsewhere.
std::string ClaveZona(std::string_view zona, bool canarias = false);

// Names of the twelve reference values in record order (ValoresReferencia 0 to 11).
extern const std::array<std::string_view, 12> kNombresReferencia;
// Name of the "Limites" element of each scale column 0 to 9.
extern const std::array<std::string_view, 10> kNombresLimites;

// One building type of one zone, as the table gives it.
struct EscalaTipo {
  // Six boundaries A/B .. F/G of each column 0 to 9; nothing where the table gives no
  // complete scale (missing element, fewer than six numbers, boundaries not rising).
  std::array<std::optional<std::array<float, 6>>, 10> limites;
  // Reference values "Nuevo" (0) and "Existente" (1), record order; nothing where missing.
  std::array<std::array<std::optional<float>, 12>, 2> referencias;
};

struct TablaLocalidades {
  std::string error;  // empty when the file was read
  // Values that are no number a single-precision field holds, each with where it stands
  // (a scale holding one is not used: its indicators get no letter).
  std::vector<std::string> avisos;
  struct Entrada {
    std::string zona;  // key as written, compared without regard to case
    std::string tipo;
    EscalaTipo escala;
  };
  std::vector<Entrada> entradas;  // first match wins
  const EscalaTipo* Busca(std::string_view clave, std::string_view tipo) const;
};

TablaLocalidades LeeTablaLocalidades(const std::filesystem::path& ruta);
TablaLocalidades ParseaTablaLocalidades(std::string_view bytes);
// The table of that path, read at its first use in the program run. That first
// read puts what it could not take in `aviso` (empty otherwise).
const TablaLocalidades& TablaLocalidadesDe(const std::filesystem::path& ruta, std::string* aviso = nullptr);

struct EntradaEscala {
  std::string_view zona;
  int tipologia = 0;
  ModoTrabajo modoTrabajo = ModoTrabajo::Nuevo;
  std::string_view tipoCalculoHE;
  bool canarias = false;  // a Canary province (see ClaveZona)
};

// "Unifamiliar" for a single-family house, "Bloque" for a block or a dwelling in it.
std::string_view TipoEscala(int tipologia);

// Residential: the scale of columns 0 to 9 and the twelve reference values of the zone
// and type; what the table does not establish is 0 (no letter is given on such a column).
// Tertiary: the index scale 0.4 .. 2.0 in every column, references untouched.
void LlenaEscala(const TablaLocalidades& tabla, const EntradaEscala& e, BaseCalculo& bc);

// The loader step of a calculation object, on its own building. Gives the
// table's warning for the run to tell, when this step read it first.
std::string LeeLocalidades(calculo& c, const std::filesystem::path& carpetaPrograma);

}  // namespace engine::contabilidad
