#pragma once
// The use profiles page without its widgets: the texts of the nine day-type
// grids and the monthly control row as the page shows them, their conversion
// back into the building's record, the copies between day types, the
// calendar actions and the page's lock.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/DatosGenerales.h"

namespace edificio {

inline constexpr int kFilasPagina = 7;  // page rows 1..7
inline constexpr int kHoras = 24;

// Profile group shown in page row k (1..7): C1, C2, CIlu, CEq, CTCh, CTRh, CCAC.
// The ventilation group (CNR) has no row.
int GrupoDeFila(int fila);
// Grid row that holds page row k in the grid of day type `codigo` (1..9): the
// first grid of each sub-page (codes 1, 4, 7) has a header row.
int FilaRejilla(int codigo, int fila);
bool TieneCabecera(int codigo);
// Captions of page rows 1..7 (index 0 unused).
std::array<std::string_view, 8> RotulosFilas(bool terciario);
int DecimalesPerfil(bool terciario);

// The texts of one day type's grid: [page row 1..7][hour 1..24].
using TextosDia = std::array<std::array<std::string, kHoras + 1>, kFilasPagina + 1>;
// The nine grids, by day-type code 1..9 (index 0 unused).
using TextosPerfiles = std::array<TextosDia, 10>;

// A value as a cell shows it: "-" for 0, else fixed notation.
std::string TextoPerfil(float valor, int decimales, char separador);
TextosPerfiles TextosDePerfiles(const DatosGenerales& g, char separador);

// The value a cell of quantity `grupo` stores: "-", "0" and an empty cell are 0 (no load, no
// set point that hour), a number within the quantity's entry (TFunBas::ParametroPerfil) is
// taken; a text the entry refuses keeps `anterior`, the value the cell held, with one message.
float ValorDeCelda(const std::string& texto, float anterior, int grupo, bool terciario);

// Writes the grids into the record's 63 shown records, hours 1..24. A cell
// whose text is still the one the page showed keeps the stored value, so
// that a commit of an unchanged page changes nothing. A refused cell keeps its
// value too, and its text in `actuales` becomes that value as the page shows it;
// returns whether any cell was so rewritten.
bool GuardaPerfiles(DatosGenerales& g, TextosPerfiles& actuales, const TextosPerfiles& mostrados, char separador);

// Month names of the monthly control grid (index 1..12) and of the calendar.
std::array<std::string_view, 13> MesesControl();
std::array<std::string_view, 13> MesesCalendario();
// Items of the month-control combo box, index 0..3.
std::array<std::string_view, 4> AccionesMes();
// Combo item that matches a month cell exactly; any other text is "Nada" (3).
int ItemDeAccion(std::string_view texto);
// The stored action of a month cell: "-" is "Nada", any other text as it is.
std::string AccionDeCelda(const std::string& texto);

// Calendar: the day-type code of each item of the day-type choice (index 0..9).
int CodigoDeItemTipoDia(int item);
struct ColorTipoDia {
  int rojo, verde, azul;
};
// Colour of a day of code 0..9 in the calendar; false for any other code.
bool ColorDeTipoDia(int codigo, ColorTipoDia& color);
// Applies the choice `accion` (0 one day, 1 its week, 2 its month, 3 the whole
// year, 4 the same weekday, 5 the same day type) with code `codigo` at the
// calendar cell (month row, column). Only "the whole year" acts on a cell that
// shows no day. Returns the number of days set.
int AplicaCalendario(std::array<std::int32_t, 366>& calendario, int accion, int codigo, int mes, int columna);

// The 72 copy buttons: each copies day type `origen` into the grid of `destino`.
struct BotonCopia {
  std::string_view nombre;
  std::string_view rotulo;
  int origen;
  int destino;
};
std::span<const BotonCopia> BotonesCopia();
// Copies the 7 x 24 value texts of one grid into another, page row to page row.
void CopiaDia(TextosPerfiles& t, int origen, int destino);

// What the page lets the user change.
struct EstadoPaginaPerfiles {
  bool bloqueada;           // residential under certification: nothing editable
  bool especialesVisibles;  // the tabs of the special day types
  bool maximosVisibles;     // the maxima group
};
EstadoPaginaPerfiles EstadoPagina(int indiceUso, ObjetivoCalculo objetivo);

}  // namespace edificio
