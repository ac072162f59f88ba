// The result pages of the fixture block: one refill of the "Detalle" page (the year's
// heating and cooling spread over the element map of its own run, then the pies of a
// breakdown) and one of the "Mensuales" page for each choice.

#include <benchmark/benchmark.h>

#include "EdificioFijo.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "results/Detalle.h"
#include "results/Mensual.h"

namespace {

void BM_DetalleBloque(benchmark::State& state) {
  EdificioFijo p("bloque_B4", "detalle");
  p.CalculaPrimeraVez();
  const calculo& c = p.calc();
  if (!p.abierto || !c.MapaUltimaCorrida()) {
    state.SkipWithError("the fixture was not calculated");
    return;
  }
  const Edificio& e = *p.estado.EdificioActivo();
  const Recinto& z = *e.GetRecinto(0);
  resultados::EntradaDetalle entrada;
  entrada.analisis = static_cast<resultados::AnalisisDetalle>(state.range(0));
  entrada.zonaClimatica = e.GetLocalizacion().zona_temperatura;
  for (int n = 0; n < e.NumHuecos(); ++n) entrada.nombresHuecos.push_back(e.GetHuecos(n)->Nombre_hueco);
  for (auto _ : state) {
    const auto t = resultados::TotalesDetalle(c.GetBaseCalculo(), entrada.salida);
    const auto cuotas = resultados::Reparte({c.MapaUltimaCorrida(), &z.DCAL, &z.DREF, t[0], t[1]});
    benchmark::DoNotOptimize(resultados::LlenaDetalle(cuotas, t[2], entrada));
  }
  state.counters["entradas"] = static_cast<double>(c.MapaUltimaCorrida()->valores_type.size());
}

// Argument: the choice (0 by service, 1 demand and solar, 2 photovoltaics) and, for 0,
// the service.
void BM_MensualBloque(benchmark::State& state) {
  EdificioFijo p("bloque_B4", "mensual");
  p.CalculaPrimeraVez();
  if (!p.abierto) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  const Edificio& e = *p.estado.EdificioActivo();
  resultados::EntradaMensual en;
  en.seleccion = static_cast<resultados::SeleccionMensual>(state.range(0));
  en.servicio = static_cast<resultados::ServicioMensual>(state.range(1));
  en.tipo = 4;
  en.area = e.GetRecinto(0)->Suelo_habitable_m2;
  en.provincia = e.GetLocalizacion().Provincia;
  for (auto _ : state) {
    // The page copies the record at every refill.
    const BaseCalculo copia = p.calc().GetBaseCalculo();
    benchmark::DoNotOptimize(resultados::LlenaMensual(copia, en));
  }
}

}  // namespace

BENCHMARK(BM_DetalleBloque)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MensualBloque)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({0, 3})
    ->Args({0, 4})
    ->Args({1, 4})
    ->Args({2, 4})
    ->Unit(benchmark::kMicrosecond);
