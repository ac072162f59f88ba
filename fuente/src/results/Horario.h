#pragma once
// The hourly pages as models: the periods and the date read-out, the chart of one
// variable with its statistics line, the numeric table and its text export, the XY chart
// and the chart of up to ten variables on two axes. Pure functions over a building's last
// run; the window only draws what they return.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/CatalogoHorario.h"
#include "results/ValorHorario.h"

namespace resultados::horario {

// --- periods ---
enum class TipoPeriodo { Anual = 0, Mensual = 1, Semanal = 2, Diario = 3 };
struct Periodo {
  TipoPeriodo tipo = TipoPeriodo::Anual;
  int mes = 0;     // 0 "Enero" .. 11
  int semana = 0;  // 0 .. 51
  int dia = 0;     // 0 is day "1" .. 30
};
// The combos' entries: 12 months, 52 weeks ("1 enero al 7 enero" ...), days "1" to "31".
const std::array<std::string, 12>& NombresMeses();
const std::array<std::string, 52>& NombresSemanas();
int HoraInicioMes(int mes);  // 1..12
// First and last hour (both included); a day past the month's end runs into the next month.
int HoraInicioPeriodo(const Periodo& p);
int HoraFinPeriodo(const Periodo& p, int primera);
// The chosen day exists in the chosen month (no leap year).
bool DiaExiste(int mes, int dia);
// Title of the XY and multi-variable charts: "Anual", the month, the week, or day and month.
std::string TituloPeriodo(const Periodo& p);
// "Instante señalado" at the position x of the hour axis ("4h   5/1"); nullopt hides it.
std::optional<std::string> TextoInstante(float x);
// "4h   5/1" of a whole hour.
std::string TextoHora(int hora);

// --- chart of one variable ---
struct EstadisticasPeriodo {
  float Maximo = -1e10f, HoraMaximo = 0, Minimo = 1e10f, HoraMinimo = 0;
  float Suma = 0, NumHoras = 0, Medio = 0, SumaVerano = 0, SumaInvierno = 0, AreaAcondicionada = 0;
  std::string TextoHoraMaximo, TextoHoraMinimo, TextoPeriodo, UnidadTotal, UnidadM2;
};

struct ModeloGraficaVariable {
  // A refused drawing: its message (caption "AVISO"); the charts keep what they showed.
  std::string aviso;
  bool dibujada = false;
  bool tresD = false;
  std::string variable;  // left axis title of both charts
  int primeraHora = 1, ultimaHora = 0;
  std::vector<float> valores;  // hours primeraHora..ultimaHora
  // Surface: day of the year primerDia.., 24 values per day, day-major in `valores`.
  int primerDia = 1, numDias = 0;
  EstadisticasPeriodo estadisticas;
  std::optional<std::string> titulo;  // statistics line; none keeps the title shown
  float ejeMinimo = 0, ejeMaximo = 0;
};
ModeloGraficaVariable GraficaVariable(const FuenteHoraria& f, std::string_view texto, const Periodo& p, bool tresD,
                                      char separador);
// The statistics line of a pass (nullopt for a text of no kind). `rendimiento` is the
// period's seasonal efficiency of an efficiency variable.
std::optional<std::string> TextoEstadisticas(std::string_view texto, const EstadisticasPeriodo& e,
                                             float horasFueraCalor, float horasFueraFrio, float rendimiento,
                                             char separador);

// --- numeric table ---
struct TablaNumerica {
  std::vector<std::string> titulos;          // "conta", "hora", "dia", "mes", then one per marked node
  std::vector<std::vector<float>> columnas;  // 8761 values each (index = hour)
  std::vector<bool> conocidas;               // false: the column's cells stay empty
};
// The marked nodes of the tree, lowest in the tree first.
TablaNumerica GeneraTablaNumerica(const FuenteHoraria& f, const ArbolVariables& arbol);
// The text of a cell of the grid: row 0 the titles, rows 1..8760 the hours.
std::string CeldaTabla(const TablaNumerica& t, int fila, int columna, char separador);
// A value of the table: two decimals after rounding to five significant digits, "1.2346E5" from 1e5 up.
std::string NumeroTabla(float v, char separador);
// The export: 8761 lines ended by CR LF, every cell followed by ';'.
std::string TextoTablaNumerica(const TablaNumerica& t, char separador);

// --- XY chart ---
struct ModeloXY {
  std::string titulo;
  bool visible = false;  // false: a heading or an unknown text; no points
  std::vector<std::array<float, 2>> puntos;
  std::string tituloX, tituloY;
};
ModeloXY GraficaXY(const FuenteHoraria& f, std::string_view x, std::string_view y, const Periodo& p);

// --- chart of up to ten variables ---
inline constexpr int kSeriesMultiple = 10;  // five on the left axis, then five on the right
struct SerieMultiple {
  std::string texto;
  bool activa = false;
  std::vector<float> valores;  // hours primeraHora..ultimaHora
};
struct ModeloMultiple {
  std::string titulo;  // one line, or one line per chosen variable when only one is
  std::vector<std::string> lineasTitulo;
  bool leyenda = true;
  int primeraHora = 1, ultimaHora = 0;
  std::array<SerieMultiple, kSeriesMultiple> series;
  std::string unidadIzquierda, unidadDerecha;
  float izquierdaMinimo = 0, izquierdaMaximo = 0, derechaMinimo = 0, derechaMaximo = 0;
  std::string aviso;  // units differ on one axis: every series inactive
};
ModeloMultiple GraficaMultiple(const FuenteHoraria& f, const std::array<std::string, kSeriesMultiple>& textos,
                               const Periodo& p);

}  // namespace resultados::horario
