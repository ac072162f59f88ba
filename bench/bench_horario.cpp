// The basic functions the hourly loops call: one simulated year of sun position,
// irradiance on a facade and moist-air properties.

#include <benchmark/benchmark.h>

#include "funbas/Calendario.h"
#include "funbas/Psicrometria.h"
#include "funbas/Solar.h"

namespace {

void BM_AnoSolYAireHumedo(benchmark::State& state) {
  const float latitud = 40.4f;
  const float presion = TFunBas::PresionAtmosferica(667.0f);
  for (auto _ : state) {
    float suma = 0.0f;
    for (int h = 1; h <= 8760; ++h) {
      const int dia = (h - 1) / 24 + 1;
      const float hora = static_cast<float>(TFunBas::HoraDelDia(static_cast<float>(h)));
      const float decl = TFunBas::DeclinacionSolar(dia);
      const float altura = TFunBas::AlturaSolar(latitud, hora, decl);
      const float azimut = TFunBas::AzimutSolar(altura, latitud, hora, decl);
      suma += TFunBas::RadiacionSuperficie(90.0f, azimut, 0.0f, 90.0f - altura, 500.0f, 100.0f);
      const float t = 10.0f + 10.0f * static_cast<float>(h % 24) / 24.0f;
      const float w = TFunBas::HumedadAbsoluta(t, 60.0f, presion);
      suma += TFunBas::TemperaturaRocio(w, presion) + TFunBas::Entalpia(t, w);
    }
    benchmark::DoNotOptimize(suma);
  }
  state.SetItemsProcessed(state.iterations() * 8760);
}
BENCHMARK(BM_AnoSolYAireHumedo);

}  // namespace
