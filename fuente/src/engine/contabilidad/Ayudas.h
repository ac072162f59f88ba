#pragma once
// Small result helpers of the results, compliance, lighting and use-profile windows:
// illuminance, lighting load with shop windows, mean internal load of the first week,
// reference-system results of a tertiary building and the monthly lighting electricity.

#include <cstddef>
#include <string_view>

#include "engine/TablaHoraria.h"
#include "engine/contabilidad/Conversion.h"
#include "model/BaseCalculo.h"

struct DatosGenerales;

namespace engine::contabilidad {

// Illuminance of the lighting installation (lux): 100 x installed power / VEII, or 100
// when VEII is not above 0.
float PorcentajeDatosGenerales(const DatosGenerales& dg);

// The lighting installation of a tertiary building as its certificate describes it, one
// space for the whole floor area.
struct InstalacionIluminacion {
  float potenciaTotal = 0;  // kW
  float potencia = 0;       // installed W/m2 (the lighting page's EPotIluMax)
  float veei = 0;           // W/m2 per 100 lux
  float iluminancia = 0;    // lux
  // The lighting page holds what the certifier entered or accepted.
  const char* modo = "Usuario";
};
InstalacionIluminacion IluminacionInstalada(const DatosGenerales& dg, float superficie);

// Lighting load per m2 with the shop windows, derived from the installed power entered on
// the lighting page (EPotIluMax), so storing it again never adds the shop windows twice.
// Without an installed power (0) the stored lighting load stands; without a floor area the
// shop windows are not spread.
float CocienteDatosGenerales(const DatosGenerales& dg, float superficie);

// Mean over hours 1 to 168 of occupancy + lighting + equipment loads (W/m2), the series
// taken before the radiant time series.
float MediaPerfilSemanal(const SerieHoraria& ocupacion, const SerieHoraria& iluminacion, const SerieHoraria& equipos);

// Reference systems of a tertiary building from its reference heating, cooling, hot-water
// demand and lighting energy (kWh/m2 year): gas boiler 0.7 for heating, electric cooling
// 1.7, gas for hot water less its minimum solar fraction, grid electricity for lighting.
// Then the building's letters become those of its indices against these results.
void ResultadosSistemasReferencia(BaseCalculo& bc, const TablaConversion& t, std::string_view zonaRadiacion,
                                  float litrosDiaACS, float calefaccion, float refrigeracion, float acs,
                                  float iluminacion);

// Monthly lighting electricity (kWh/m2) from the hourly lighting load (W/m2) with its CO2
// and non-renewable primary energy; the year entries convert the yearly total. The part
// of each month the last run credited to lighting from the panels (a tertiary building's)
// is converted as photovoltaic energy. Returns the yearly electricity.
float TotalesElectricidadMensuales(BaseCalculo& bc, const TablaConversion& t, const SerieHoraria& iluminacion);
// The lighting of the record's year (as TotalesElectricidadMensuales left it) in one kind
// of energy, per m2, the panels' part converted as theirs.
float IluminacionAnualEn(const BaseCalculo& bc, const TablaConversion& t, TipoEnergia tipo);
// The lighting of a month (as TotalesElectricidadMensuales left it) taken from the grid,
// per m2: what the panels covered left out, as its conversions count it.
float IluminacionDeRedMes(const BaseCalculo& bc, std::size_t mes);

}  // namespace engine::contabilidad
