#pragma once
// What a load derives from files alone, computed once per file content and shared by every
// calculation object of the program: the climate year with its solar and envelope
// conduction series (per climate file, conduction table and envelope colours) and the
// reference loads. A later load with the same files and colours reuses the series.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Clima.h"
#include "engine/TablaHoraria.h"

namespace engine {

// A file's content as the file system tells it: path, size and modification time.
struct SelloFichero {
  std::filesystem::path ruta;
  bool existe = false;
  std::uintmax_t tamano = 0;
  std::filesystem::file_time_type fecha{};
  friend bool operator==(const SelloFichero&, const SelloFichero&) = default;
};
SelloFichero SelloDe(const std::filesystem::path& ruta);

// Series of one climate year as a load leaves them in the calculation object, and the
// climate columns (0..32) of the hourly table as its second writing writes them.
struct SeriesClimaticas {
  SerieHoraria TSE{}, WE{}, THE{}, IDIRECTA{}, IDIFUSA{}, AZIMUTS{}, CENITS{};
  std::array<SerieHoraria, NumPlanosHueco> IRAD{};  // glazing planes, PlanoHueco order
  // Envelope series after the radiant processing, as the table reads them back
  // (tabla_horaria::MLIGEROS .. COND, CLIGEROSS included).
  std::array<SerieHoraria, tabla_horaria::COND - tabla_horaria::MLIGEROS + 1> envolvente{};
  std::array<float, 13> TSEMensual{};
  TablaHoraria tabla;  // climate columns; the use columns are left 0
};

struct CargaClima {
  EstadoClima estado = EstadoClima::NoSeAbre;
  int horasLeidas = 0;
  std::string defectoCoef;                         // why the conduction table cannot be used; empty when it can
  std::shared_ptr<const SeriesClimaticas> series;  // set when estado is Leido and defectoCoef empty
};

// The climate of `rutaClima` with the envelope colours' absorptances, from the cache or
// computed (and cached) now. Failures are not cached.
CargaClima ObtenClima(const std::filesystem::path& rutaClima, const std::filesystem::path& rutaCoef,
                      float absortanciaMuro, float absortanciaTecho);

// The reference loads of `ruta` (QOCUPSR, QILUR, QEQR, NRR, TCR, TRR for the first
// `horas` hours), read once per file content.
struct CargasReferenciaLeidas {
  std::array<SerieHoraria, 6> series{};
  int horas = 0;
  std::string fallo;  // the first number outside its field's range
};
std::shared_ptr<const CargasReferenciaLeidas> ObtenCargasReferencia(const std::filesystem::path& ruta);

// Empties the caches (tests, and files changed within the same second).
void VaciaCacheCarga();

}  // namespace engine
