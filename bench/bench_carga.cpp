// Loading a building's calculation inputs: the constructor of its calculation object (every
// table, the climate year, both hourly-table steps), the reload, and, for comparison,
// writing the complete hourly table once.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/TablaHoraria.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"

namespace fs = std::filesystem;

namespace {

// The program's own data folders, with the hourly table written to a scratch copy.
class CarpetaBench {
 public:
  CarpetaBench() {
    dir_ = fs::temp_directory_path() / ("talvo-bench-carga-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "database");
    const fs::path programa = TALVO_PROGRAMA;
    for (const auto& e : fs::directory_iterator(programa / "database"))
      if (e.is_regular_file()) fs::copy_file(e.path(), dir_ / "database" / e.path().filename());
    fs::create_directory_symlink(programa / "databaseCTE", dir_ / "databaseCTE");
  }
  ~CarpetaBench() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

// A residential building in Madrid (zone D3) with a day profile for every quantity.
void EdificioTipico(Edificio& e) {
  Localizacion loc = e.GetLocalizacion();
  loc.zona_temperatura = "D3";
  loc.Provincia = "Madrid";
  loc.asnm = 667;
  e.SetLocalizacion(loc);
  DatosGenerales dg = e.GetDatosGenerales();
  dg.Tipologia_edificio = 0;
  dg.Tiposimulacion = ObjetivoCalculo::Certificacion;
  dg.ManejoVentanas2 = "Abiertas";
  for (int q = 0; q < 8; ++q)
    for (int t = 1; t <= 9; ++t)
      for (int c = 1; c <= 24; ++c) dg.Perfil(q, t, c) = static_cast<float>((q + c) % 7);
  for (int d = 1; d <= 365; ++d) dg.CalendarioAnual[d] = 1 + d % 3;
  for (int m = 1; m <= 12; ++m) dg.AccionMes[m] = "Cale+Refri";
  e.SetDatosGenerales(dg);
}

struct Entorno {
  CarpetaBench carpeta;
  EstadoPrograma estado;
  Entorno() {
    estado.CarpetaPrograma = carpeta.path();
    estado.GestorEdificios->NuevoProyecto();
    EdificioTipico(*estado.GestorEdificios->m_viejo);
  }
};

void BM_ConstruccionCalculo(benchmark::State& state) {
  Entorno ent;
  for (auto _ : state) {
    state.PauseTiming();
    ent.estado.GestorEdificios->NuevoProyecto();
    Edificio* e = ent.estado.GestorEdificios->m_viejo.get();
    EdificioTipico(*e);
    state.ResumeTiming();
    calculo* c = new calculo(e, ent.estado);  // owned by the building
    benchmark::DoNotOptimize(c->m_TSE[4000]);
  }
}
BENCHMARK(BM_ConstruccionCalculo)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

void BM_RecargaDatos(benchmark::State& state) {
  Entorno ent;
  Edificio* e = ent.estado.GestorEdificios->m_viejo.get();
  calculo* c = new calculo(e, ent.estado);
  for (auto _ : state) {
    c->RecargaDatos();
    benchmark::DoNotOptimize(c->m_TSE[4000]);
  }
}
BENCHMARK(BM_RecargaDatos)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

// The yardstick: building and writing the complete 42-column table once.
void BM_EscribeTablaHorariaUnaVez(benchmark::State& state) {
  Entorno ent;
  Edificio* e = ent.estado.GestorEdificios->m_viejo.get();
  new calculo(e, ent.estado);
  engine::LecturaTablaHoraria leida = engine::LeeTablaHorariaFichero(engine::tabla_horaria::Ruta());
  const fs::path destino = ent.carpeta.path() / "database" / "copia.xml";
  for (auto _ : state) {
    const bool ok = engine::EscribeTablaHoraria(*leida.tabla, destino);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_EscribeTablaHorariaUnaVez)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

}  // namespace

namespace {

// The one table only the constructor reads (8760 rows).
void BM_LeeCargasReferencia(benchmark::State& state) {
  Entorno ent;
  Edificio* e = ent.estado.GestorEdificios->m_viejo.get();
  calculo* c = new calculo(e, ent.estado);
  for (auto _ : state) {
    c->LeeCargasReferencia();
    benchmark::DoNotOptimize(c->m_TCR[4000]);
  }
}
BENCHMARK(BM_LeeCargasReferencia)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

}  // namespace
