#pragma once
// The building's real installations for one run: each prepared once before hour 1 (kinds,
// carriers, auxiliary powers, its hot-water year from the equipment models' cache) and
// handed to the hourly dispatch, which calls them in place of the default systems.

#include <memory>
#include <string>
#include <vector>

#include "engine/demanda/Reparto.h"
#include "engine/instalaciones/InstalacionHora.h"

class calculo;
namespace engine {
struct ContextoCalculo;
}

namespace engine::instalaciones {

class InstalacionesEdificio final : public demanda::InstalacionHora {
 public:
  demanda::Cargas Simula(const demanda::HoraInstalacion& hora, Instalaciones& instalacion,
                         demanda::Cargas cargas) override;

  std::vector<InstalacionPreparada> preparadas;
  std::vector<const equipos::ResultadoACS*> aguaCaliente;  // by position in `preparadas`
  DestinoHora destino;
  const SerieHoraria* perfilACS = nullptr;  // share of the day's hot water drawn by hour
  ValoresHora valores;                      // the last call's working values

 private:
  std::size_t cursor_ = 0;
};

// Prepares the run's installations into `ctx.demanda.instalaciones`. Returns why the run
// cannot be done (an installation the models cannot simulate, a hot-water year that could
// not be simulated); empty when it can. A building without services keeps the default
// systems. The hot-water years' warnings go into the run's messages.
std::string PreparaInstalaciones(ContextoCalculo& ctx, const calculo& c);

// After the run: a warning for every installation that returned loads for want of an
// efficiency or capacity in some hour.
void AvisosInstalaciones(ContextoCalculo& ctx);

}  // namespace engine::instalaciones
