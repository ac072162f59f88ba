// Pre-processing of a run (element map, zone coefficients, window properties, hourly
// ventilation columns, monthly sun) on the fixture buildings: the single-family house and
// the block of dwellings split into two zones.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ContextoCalculo.h"
#include "engine/calculo.h"
#include "engine/preproceso/Preproceso.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"

namespace fs = std::filesystem;

namespace {

class Programa {
 public:
  Programa() {
    dir_ = fs::temp_directory_path() / ("talvo-bench-pre-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "database");
    const fs::path programa = TALVO_PROGRAMA;
    for (const auto& e : fs::directory_iterator(programa / "database"))
      if (e.is_regular_file()) fs::copy_file(e.path(), dir_ / "database" / e.path().filename());
    fs::create_directory_symlink(programa / "databaseCTE", dir_ / "databaseCTE");
  }
  ~Programa() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

fs::path Fixture(const std::string& nombre) {
  return fs::path(TALVO_PROGRAMA).parent_path() / "fuente" / "tests" / "fixtures" / "edificios" / (nombre + ".xml");
}

void Preproceso(benchmark::State& state, const char* nombre, int zonas) {
  Programa programa;
  EstadoPrograma estado;
  estado.CarpetaPrograma = programa.path();
  if (!lector::AbreProyecto(estado, Fixture(nombre)).abierto) {
    state.SkipWithError("the fixture does not open");
    return;
  }
  Edificio& e = *estado.EdificioActivo();
  // The block as two zones: a copy of its zone beside it.
  for (int i = e.NumRecintos(); i < zonas; ++i) e.AnadeRecinto(new Recinto(*e.GetRecinto(0)));
  calculo& c = *e.GetCalculo();
  engine::ContextoCalculo ctx;
  engine::ResultadoCalculo resultado;
  Registrador mapa;
  for (auto _ : state) {
    engine::PreparaContexto(ctx, e, c.m_BaseCalculo);
    ctx.mapa = &mapa;
    ctx.resultado = &resultado;
    ctx.entradas = engine::SeriesEntrada{&c.m_TSE, &c.m_WE, &c.m_THE, &c.m_NRR, &c.m_TCR, &c.m_TRR};
    engine::preproceso::Preprocesa(ctx);
    benchmark::DoNotOptimize(ctx.columnas.zonas[0]->conductanciaInfiltracion[4000]);
  }
  state.counters["zonas"] = e.NumRecintos();
  state.counters["entradas"] = static_cast<double>(mapa.valores_type.size());
}

void BM_PreprocesoCasa(benchmark::State& state) { Preproceso(state, "casa_D3", 1); }
BENCHMARK(BM_PreprocesoCasa)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2);

void BM_PreprocesoBloqueDosZonas(benchmark::State& state) { Preproceso(state, "bloque_B4", 2); }
BENCHMARK(BM_PreprocesoBloqueDosZonas)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2);

}  // namespace
