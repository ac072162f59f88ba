#pragma once
// The hourly input table `prueba.xml`: one "Item" per hour with the climate,
// solar, conduction and use series of the calculation object loaded last.
//
// The loaders hand the table to each other in memory (TablaHoraria); every value kept
// there is already the value that reading the written text back gives, so the file and
// the members always agree. The file itself is written once per load, complete.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

inline constexpr int kHorasAno = 8760;
// Hourly series: index = hour of the year 1..8760, index 0 holds nothing.
using SerieHoraria = std::array<float, kHorasAno + 1>;

namespace tabla_horaria {

// One spelling for the writer and every reader.
inline constexpr std::string_view kNombreFichero = "prueba.xml";
inline constexpr std::string_view kRaiz = "DatosTALVO5.11";
inline constexpr std::string_view kElemento = "Item";
// Decimal separator of the written numbers (the Spanish regional setting); readers take both.
inline constexpr char kSeparadorDecimal = ',';

// Columns in the order they are written.
enum Columna : int {
  Hora,
  TSE,
  WE,
  THE,
  FIE,
  IDIRECTA,
  IDIFUSA,
  RADH,
  AZIMUTS,
  CENITS,
  MLIGEROS,
  MLIGEROSE,
  MLIGEROE,
  MLIGERON,
  MLIGEROO,
  MLIGEROSO,
  CLIGEROH,
  CLIGEROS,
  CLIGEROSE,
  CLIGEROE,
  CLIGERON,
  CLIGEROO,
  CLIGEROSO,
  CLIGEROSS,
  SUELOEXT,
  COND,
  IRADS,
  IRADSE,
  IRADE,
  IRADN,
  IRADO,
  IRADSO,
  IRADH,
  TCR,
  TRR,
  NRR,
  QOCUPShT,
  QILUhT,
  QEQhT,
  QOCUPSh,
  QILUh,
  QEQh,
  NumColumnas
};

// The climate loader writes the first 33 columns, the use step all 42.
inline constexpr int kColumnasPrimeraEscritura = IRADH + 1;
inline constexpr int kColumnasSegundaEscritura = NumColumnas;

struct DefColumna {
  std::string_view nombre;
  int decimales;
};
const DefColumna& Definicion(Columna c);

// The folder of this run's hourly tables (prueba.xml, pruebaBis.xml): made new for the
// program's run in the system's temporary folder, open to this user only and removed when
// the program ends, so that two programs never share it and nobody can plant a link in it.
// Empty, with the reason, when none could be made.
const std::filesystem::path& CarpetaTablas(std::string* error = nullptr);
// CarpetaTablas() / "prueba.xml"; empty without that folder.
std::filesystem::path Ruta();
// The warning for a table of the runs that could not be written (`motivo`, the write's
// reason): its text the first time in the program's run, empty after. Nothing reads
// the tables back, so a run without them loses nothing and one word is enough.
std::string AvisoTablaNoEscrita(const std::string& motivo);
// Tests: the next table that cannot be written warns again.
void OlvidaAvisoTablas();

// Fixed-point text of the table: rounded (half away from zero) to 5 significant digits
// or to `decimales`, whichever is coarser, written with exactly `decimales` decimals.
// Writes into `buf` (at least 64 chars: a huge value has up to 39 digits) and returns the length.
int Formatea(float valor, int decimales, char* buf, char separador = kSeparadorDecimal);
std::string Formatea(float valor, int decimales);
// The value that reading the text of `valor` back gives (same rounding, as a float).
float Redondea(float valor, int decimales);

// Puts the finished `temporal` in place of `ruta`. The old file is first moved aside and
// removed only once the new one is in place (a failure puts it back): replacing a file by
// a rename makes the file system write the new data out at once, which would stall the run.
void Reemplaza(const std::filesystem::path& temporal, const std::filesystem::path& ruta, std::error_code& ec);
// Removes the file at `ruta` and the one Reemplaza moved aside from it, when they are files.
void Retira(const std::filesystem::path& ruta);

}  // namespace tabla_horaria

// The table held in memory between the loaders of one load sequence.
struct TablaHoraria {
  int columnas = tabla_horaria::kColumnasPrimeraEscritura;
  std::array<SerieHoraria, tabla_horaria::NumColumnas> serie{};

  SerieHoraria& operator[](tabla_horaria::Columna c) { return serie[c]; }
  const SerieHoraria& operator[](tabla_horaria::Columna c) const { return serie[c]; }

  // Stores column `c` from `valores`, rounded as the written text reads back.
  void Pon(tabla_horaria::Columna c, const SerieHoraria& valores);
  void Pon(tabla_horaria::Columna c, int hora, float valor);
};

// Writes the first `tabla.columnas` columns. False (with a reason) when not written.
bool EscribeTablaHoraria(const TablaHoraria& tabla, const std::filesystem::path& ruta, std::string* error = nullptr);
// The document text, as it would be written.
std::string TextoTablaHoraria(const TablaHoraria& tabla);

// Reads a table file back (for the hourly viewer and the checks of the hand-off).
// Columns missing from the file read as 0. nullopt (with the parse message) when the file
// is missing, malformed or has another root.
struct LecturaTablaHoraria {
  std::unique_ptr<TablaHoraria> tabla;
  std::string mensaje;
  int valoresNoNumericos = 0;
};
LecturaTablaHoraria LeeTablaHorariaFichero(const std::filesystem::path& ruta);

}  // namespace engine
