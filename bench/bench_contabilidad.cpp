// The accounting that closes a run: photovoltaic year, the monthly conversions of the
// booked carriers, the solar ratio, the rating step and its letters, on a climate year of
// the program's D3 file.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/FactoresConversion.h"
#include "engine/contabilidad/Calificacion.h"
#include "engine/contabilidad/Escala.h"
#include "engine/contabilidad/Fotovoltaica.h"

using namespace engine::contabilidad;

namespace {

struct Datos {
  BaseCalculo bc;
  engine::SerieHoraria cenit{}, azimut{}, directa{}, difusa{}, temperatura{};
  std::vector<float> generadores, defecto, asf;
  Datos() : generadores(8761, 0.1f), defecto(8761, 20.0f), asf(8761, 0.0f) {
    const std::filesystem::path programa = TALVO_PROGRAMA;
    engine::LeeFactoresConversion(engine::RutaFactoresConversion(programa), bc);
    const TablaLocalidades& t = TablaLocalidadesDe(RutaLocalidades(programa));
    LlenaEscala(t, EntradaEscala{"D3", 0, ModoTrabajo::Existente, ""}, bc);
    for (int h = 1; h <= 8760; ++h) {
      const float hora = static_cast<float>(h % 24);
      cenit[h] = 40.0f + 60.0f * std::fabs(hora - 12.0f) / 12.0f;
      azimut[h] = 15.0f * (hora - 12.0f);
      directa[h] = cenit[h] < 90.0f ? 600.0f : 0.0f;
      difusa[h] = cenit[h] < 90.0f ? 120.0f : 0.0f;
      temperatura[h] = 12.0f + 8.0f * std::sin(static_cast<float>(h) * 0.0007f);
    }
    for (int a = 0; a < MensualBC::NumMensuales; ++a)
      for (std::size_t m = 0; m < 13; ++m) bc.Mensuales[a][m] = 1.0f + static_cast<float>(a + m);
  }
};

void BM_ContabilidadDeUnCalculo(benchmark::State& state) {
  Datos d;
  InstalacionFV fv;
  fv.potenciaPico = 3;
  fv.inclinacion = 30;
  fv.perdidaSuciedad = 4;
  fv.perdidaConversor = 3;
  const ClimaFV clima{&d.cenit, &d.azimut, &d.directa, &d.difusa, &d.temperatura};
  const Vector vectores[10] = {Vector::Electricidad,
                               Vector::GasNatural,
                               Vector::Gasoleo_C,
                               Vector::GLP,
                               Vector::Carbon,
                               Vector::Biomasa_Pellet,
                               Vector::Biomasa_Otros,
                               Vector::MedioAmbiente,
                               Vector::Energiasolartermica,
                               Vector::Energiasolarfotovoltaica};
  for (auto _ : state) {
    BaseCalculo bc = d.bc;
    ProduccionFotovoltaicaAno(fv, clima, d.asf, bc.Mes(MensualBC::ProduccionFV));
    const TablaConversion t(bc, "Madrid");
    // Monthly final energy of three services for each carrier, in every kind of result.
    float suma = 0.0f;
    for (int tipo = 0; tipo < NumTiposEnergia; ++tipo)
      for (const Vector v : vectores)
        for (int servicio = 0; servicio < 3; ++servicio)
          for (std::size_t m = 1; m <= 12; ++m)
            suma += t.Convierte(v, static_cast<TipoEnergia>(tipo), bc.Mensuales[44 + servicio][m]);
    const float ratio = RatioSolar(bc, 100.0f, SumaHoras(d.generadores), SumaHoras(d.defecto) * 0.001f);
    AplicaRatioSolar(bc, ratio);
    const auto avisos = CalculaCalificacion(bc, t, {"D3", "Madrid", 0, false, 100.0f});
    benchmark::DoNotOptimize(suma);
    benchmark::DoNotOptimize(avisos.data());
    benchmark::DoNotOptimize(bc.LetraEPTotal.data());
  }
}
BENCHMARK(BM_ContabilidadDeUnCalculo)->Unit(benchmark::kMicrosecond);

}  // namespace
