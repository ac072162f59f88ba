#pragma once
// The measure pages of the results window without their widgets: the one table every
// cell of the pages is built from (slot, page, group box, position), the texts of the
// group boxes, and what each result label shows for a kind of data. The window builds
// its controls from these tables and only moves texts and colours into them.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/EstudioModificaciones.h"

namespace mejoras {

enum class PaginaMedidas { Demanda, CombDemanda, Equipos };

struct CajaMedidas {
  const char* nombre;
  const char* titulo;
  PaginaMedidas pagina;
  int x, y, ancho, alto;
};

// One offered measure: its check box at (x, y) inside its group box; the result label,
// cost and payback edits stand at fixed offsets from it.
struct CeldaMedida {
  int ranura;
  int caja;  // index into CajasMedidas()
  int x, y;
  int anchoCoste = 57;
};
inline constexpr int kDesplazaEtiqueta = 24;  // result label, right of the box
inline constexpr int kDesplazaCoste = 88;     // cost edit, right of the box
inline constexpr int kAnchoAmort = 41;
// The payback edit stands this far right of the cost edit.
inline int DesplazaAmort(const CeldaMedida& c) { return c.anchoCoste > 57 ? 80 : 64; }

// A result label never shown (its slot is computed but offers no choice).
struct EtiquetaOculta {
  int ranura;
  int caja;
  int x, y;
};

enum class EstiloTexto { Cabecera, Fila, Nota };
struct TextoCaja {
  int caja;
  const char* nombre;  // "" for the row captions
  const char* texto;
  int x, y;
  EstiloTexto estilo;
};

// The height of a "Tipo de datos" box in the table: its y and this give where it ends.
inline constexpr int kAltoTipoDatos = 48;
// The radio group "Tipo de datos" of a page.
struct TipoDatos {
  const char* nombre;
  int x, y, ancho, columnas;
  std::array<const char*, 10> items;  // nullptr past the last
  int inicial;
};

std::span<const CajaMedidas> CajasMedidas();
// The 70 offered measures, in ascending slot order.
std::span<const CeldaMedida> CeldasMedidas();
std::span<const EtiquetaOculta> EtiquetasOcultas();
std::span<const TextoCaja> TextosCajas();
// "Demanda", "Combinaciones demanda", "Equipos", "Comb. demanda + equipos".
std::span<const TipoDatos> TiposDatos();

// Slots with a result label (the 70 offered and the 8 hidden), ascending.
std::span<const int> RanurasConEtiqueta();

// The kind of data chosen on each page (the item index of its "Tipo de datos").
struct ItemsTipoDatos {
  int demanda = 8, combDemanda = 8, demandaSistema = 8, sistema = 6;
};

struct Rgb {
  int r = 255, g = 255, b = 255;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kBlanco{255, 255, 255};
inline constexpr Rgb kPlata{192, 192, 192};
// The colour of a letter "A" to "G"; false for any other text.
bool ColorLetra(std::string_view letra, Rgb& color);

struct CeldaResultado {
  std::string texto;
  Rgb color = kBlanco;
  friend bool operator==(const CeldaResultado&, const CeldaResultado&) = default;
};
struct TablaResultados {
  CeldaResultado base;                 // slot 1
  std::vector<CeldaResultado> celdas;  // one per RanurasConEtiqueta()
  bool rellena = false;                // false: the key selects nothing, the labels keep their texts
};

// What the labels show for `clave` (a group key or a letter key). A slot whose results
// are not the building's as it is now (`huella` from HuellaEdificio: never evaluated, a
// calculation that did not end, or stale) shows "-"; so does a change against a base of 0.
TablaResultados RellenaTablaMejoras(const EstudioModificaciones& e, std::string_view clave, const ItemsTipoDatos& items,
                                    std::uint64_t huella, char separador);

// The text an edit shows for a stored cost or payback: general format, up to 15
// significant digits of the value widened to double, with the given separator.
std::string TextoCoste(float valor, char separador);

// Count of selected slots (flag exactly 1), for the at-most-three check.
int CuentaSeleccionadas(const EstudioModificaciones::Numeros& seleccion);

}  // namespace mejoras
