#pragma once
// The calculation driver of one run: the demand pass and the systems pass over the 8760
// hours, the hourly results table and the yearly results, on the run context prepared by
// the pre-processing, with the monthly shading at each change of month and the
// photovoltaic production of every hour. Nothing inside an hour allocates, copies a
// record, looks a key up or touches a file.

#include <filesystem>
#include <string>

class calculo;
struct BaseCalculo;

namespace engine {
struct ContextoCalculo;
}

namespace engine::demanda {

// Steps of the demand stage that run inside the pre-processing.
void LongitudesPuentesContexto(ContextoCalculo& ctx);  // before the bridge totals
void AreasOrientacionContexto(ContextoCalculo& ctx);   // before the zone openings

// Why the run cannot be made (a measure that cannot be booked, a zone whose balance has
// no coefficients); empty when it can.
std::string CompruebaDemanda(const ContextoCalculo& ctx);

// The passes, the table and the yearly results, after the pre-processing. Leaves every
// result in `ctx.base` and the zones; writes the table to `rutaTabla` when the run writes
// it. False, with the reason in the run's messages, when the run is refused.
bool CalculaEdificio(ContextoCalculo& ctx, const calculo& c, const std::filesystem::path& rutaTabla);

// The yearly results of the last run that kept its record before them, with `extraFV` kWp
// of photovoltaics: the production of the year again, then the yearly results, into
// `ctx.base`; the same bits as that run with the extra power. False when no record is kept.
bool ResultadosConFotovoltaica(ContextoCalculo& ctx, const calculo& c, float extraFV);

// The same for the replaced generators ("CasoConcreto" words) of `medidas`: the yearly
// results of the kept record with them, into `ctx.base`; the same bits as that run made
// with those words. False when no record is kept or the words cannot be booked.
bool ResultadosConMedidas(ContextoCalculo& ctx, const BaseCalculo& medidas);

}  // namespace engine::demanda
