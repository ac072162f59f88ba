#pragma once
// The building's real installations for one run: each prepared once before hour 1 (kinds,
// carriers, auxiliary powers, its hot-water year from the equipment models' cache) and
// handed to the hourly dispatch, which calls them in place of the default systems.

#include <memory>
#include <string>
#include <vector>

#include "engine/demanda/Reparto.h"
#include "engine/demanda/ResultadosHorarios.h"
#include "engine/instalaciones/InstalacionHora.h"

class calculo;
namespace engine {
struct ContextoCalculo;
}

namespace engine::instalaciones {

// The hour's attributes into the run's hourly results table: a column per name, found by
// the order the writers keep from hour to hour.
class SalidaTabla final : public equipos::SalidaHora {
 public:
  explicit SalidaTabla(demanda::ResultadosHorarios& tabla) : tabla_(tabla) {}
  void Anade(std::string_view nombre, std::string_view valor) override;
  void AnadeValor(std::string_view nombre, float valor, int decimales) override;
  int hora = 1;

 private:
  // The column of `nombre`, made with `decimales` the first time the name comes.
  int Columna(std::string_view nombre, int decimales);
  demanda::ResultadosHorarios& tabla_;
  std::vector<std::string> nombres_;
  std::vector<int> columnas_;
  std::size_t siguiente_ = 0;
};

class InstalacionesEdificio final : public demanda::InstalacionHora {
 public:
  demanda::Cargas Simula(const demanda::HoraInstalacion& hora, Instalaciones& instalacion,
                         demanda::Cargas cargas) override;
  bool UsaHumedaInterior() const override;

  std::vector<InstalacionPreparada> preparadas;
  std::vector<const equipos::ResultadoACS*> aguaCaliente;  // by position in `preparadas`
  // A year prepared and not yet waited for, by position; null when whole.
  std::vector<equipos::CacheACS*> enCurso;
  std::vector<char> ajeno;  // by position: the year is another run's (EstadoEquipos::Presta)
  // Where the messages of each year in course go among the run's: where they would have
  // come had the year been simulated before the run went on.
  struct AvisosPendientes {
    std::size_t instalacion, posicion;
    std::string nombre;
  };
  std::vector<AvisosPendientes> avisosPendientes;
  DestinoHora destino;
  const SerieHoraria* perfilACS = nullptr;  // share of the day's hot water drawn by hour
  float litrosDia = 0;                      // the building's hot water of a day at 60 °C
  DatosAguaRed aguaRed;
  ValoresHora valores;                 // the last call's working values
  std::unique_ptr<SalidaTabla> tabla;  // the hourly results table, when the run writes it

 private:
  std::size_t cursor_ = 0;
};

// The calculation's hourly series the hot-water year reads (not owned).
equipos::SeriesACS SeriesACSDe(const calculo& c);

// Prepares the run's installations into `ctx.demanda.instalaciones`. Returns why the run
// cannot be done (an installation the models cannot simulate, a hot-water year that could
// not be simulated); empty when it can. A building without services keeps the default
// systems. The hot-water years to simulate are only prepared: they run beside the hourly
// passes (EstadoEquipos::CorreConAnos), which wait for them hour by hour; their warnings go
// into the run's messages at the end.
std::string PreparaInstalaciones(ContextoCalculo& ctx, const calculo& c);

// After the run: the hot-water years' warnings once the years are whole, then a warning
// for every installation that returned loads for want of an efficiency or capacity in some
// hour.
void AvisosInstalaciones(ContextoCalculo& ctx);

}  // namespace engine::instalaciones
