// The study's runs: the slots asked for are grouped by the calculation they need, the
// calculations run on worker threads, each worker on its own copy of the building with its
// own calculation object, and the results are stored in the building's record at the end.

#include <tbb/blocked_range.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "engine/calculo.h"
#include "engine/contabilidad/Ayudas.h"
#include "engine/demanda/Reparto.h"
#include "model/EstadoPrograma.h"
#include "project/EscritorProyecto.h"
#include "results/Mejoras.h"

namespace mejoras {

struct EstudioMejoras::Trabajador {
  // Only the program folder and the run's flags of this state are used by its runs.
  EstadoPrograma estado;
  std::unique_ptr<Edificio> edificio;  // owns the calculation object
  calculo* calc = nullptr;
};

namespace {

using Parametros = std::array<float, ParametroBC::NumParametros>;

// One full-year calculation and the slots judged from it; the photovoltaic measures of
// the same envelope and systems are booked on its year, each with its extra power.
struct Calculo {
  Parametros parametros{};
  bool desdeBucle = false;
  std::vector<int> ranuras;
  std::vector<std::pair<float, std::vector<int>>> fotovoltaica;
};

// The extra photovoltaic power of a slot that changes nothing else; 0 for any other.
float SoloFotovoltaica(const CasoRanura& caso) {
  if (caso.evaluacion != Evaluacion::SoloConsumos) return 0;
  const float kw = caso.parametros[ParametroBC::PotenciaFotovoltaicaExtra];
  for (std::size_t k = 0; k < caso.parametros.size(); ++k)
    if (k != ParametroBC::PotenciaFotovoltaicaExtra && caso.parametros[k] != 0) return 0;
  return kw;
}

void Anade(std::vector<int>& r, int s) {
  if (std::find(r.begin(), r.end(), s) == r.end()) r.push_back(s);
}

enum class Estado : std::uint8_t { SinAlcanzar, Hecha, Fallida };

std::vector<Calculo> Agrupa(const std::vector<int>& ranuras) {
  std::vector<Calculo> calculos;
  std::map<Parametros, std::size_t> indice;
  for (const int s : ranuras) {
    const CasoRanura caso = CasoDeRanura(s);
    if (caso.evaluacion == Evaluacion::Nada) continue;
    const float kw = SoloFotovoltaica(caso);
    Parametros clave = caso.parametros;
    if (kw != 0) clave[ParametroBC::PotenciaFotovoltaicaExtra] = 0;
    const auto [it, nuevo] = indice.try_emplace(clave, calculos.size());
    if (nuevo) calculos.push_back({clave, caso.evaluacion == Evaluacion::TodoDesdeBucle, {}, {}});
    Calculo& c = calculos[it->second];
    if (kw == 0) {
      Anade(c.ranuras, s);
      continue;
    }
    auto f = std::find_if(c.fotovoltaica.begin(), c.fotovoltaica.end(), [&](const auto& p) { return p.first == kw; });
    if (f == c.fotovoltaica.end()) f = c.fotovoltaica.insert(c.fotovoltaica.end(), {kw, {}});
    Anade(f->second, s);
  }
  return calculos;
}

void Anota(std::vector<engine::Mensaje>& mensajes, engine::Mensaje m) {
  if (std::find(mensajes.begin(), mensajes.end(), m) == mensajes.end()) mensajes.push_back(std::move(m));
}

std::string Lista(const std::vector<int>& ranuras) {
  std::string t;
  for (const int s : ranuras) t += (t.empty() ? "" : ", ") + std::to_string(s);
  return t;
}

}  // namespace

int CalculosDeRanuras(const std::vector<int>& ranuras) { return static_cast<int>(Agrupa(ranuras).size()); }

EstudioMejoras::EstudioMejoras(EstadoPrograma& estado) : m_estado(estado) {}
EstudioMejoras::~EstudioMejoras() = default;

void EstudioMejoras::PreparaTrabajadores(int n) {
  const Edificio& activo = *m_estado.EdificioActivo();
  const auto antes = m_trabajadores.size();
  // The copies are taken here, one at a time; their loads (which only read shared files
  // and caches) run in parallel.
  while (m_trabajadores.size() < static_cast<std::size_t>(n)) {
    auto t = std::make_unique<Trabajador>();
    t->estado.CarpetaPrograma = m_estado.CarpetaPrograma;
    t->edificio = std::make_unique<Edificio>(activo);
    m_trabajadores.push_back(std::move(t));
  }
  tbb::task_arena arena(std::max(1, n));
  arena.execute([&] {
    tbb::parallel_for(antes, m_trabajadores.size(), [&](std::size_t i) {
      Trabajador& t = *m_trabajadores[i];
      // Writes no hourly table: the files are those of the runs the user sees.
      t.calc = new calculo(t.edificio.get(), t.estado, false);
    });
  });
}

ResultadoEstudio EstudioMejoras::CalculaMedida(int ranura) { return CalculaRanuras({ranura}); }

ResultadoEstudio EstudioMejoras::CalculaMejoras(std::string_view grupo, const OpcionesEstudio& opciones) {
  return CalculaRanuras(RanurasDeGrupo(grupo), opciones);
}

ResultadoEstudio EstudioMejoras::CalculaRanuras(const std::vector<int>& ranuras, const OpcionesEstudio& opciones) {
  ResultadoEstudio res;
  Edificio* activo = m_estado.EdificioActivo();
  if (!activo) return res;
  const std::vector<Calculo> calculos = Agrupa(ranuras);
  if (calculos.empty()) return res;

  const int maquina = tbb::info::default_concurrency();
  const int hilos = std::clamp(opciones.hilos > 0 ? std::min(opciones.hilos, maquina) : maquina, 1,
                               static_cast<int>(calculos.size()));
  // Copies of an earlier state of the building are of no use any more.
  const std::uint64_t huella = HuellaEdificio(m_estado, *activo);
  if (huella != m_huella) m_trabajadores.clear();
  m_huella = huella;
  PreparaTrabajadores(hilos);

  // Every calculation starts from the building's record as it is, with the measure reset.
  calculo* propio = activo->GetCalculo();
  const BaseCalculo inicial = propio ? propio->GetBaseCalculo() : m_trabajadores[0]->calc->GetBaseCalculo();
  const Localizacion loc = activo->GetLocalizacion();
  const DatosGenerales dg = activo->GetDatosGenerales();
  const bool terciario = dg.EsTerciario();
  // The building's own rule: where it is charged no cooling, no measure is either.
  const bool sinRefrigeracion =
      engine::demanda::SinRefrigeracion(loc.zona_temperatura, dg.Tipologia_edificio, dg.Tiposimulacion);
  const auto sustituye = [&](const ResultadoRanura& base, int s, const BaseCalculo& bc) {
    return EvaluaSustituciones(base, CasoDeRanura(s), bc, loc.Provincia, sinRefrigeracion);
  };
  const float area = activo->GetRecinto(0)->Suelo_habitable_m2;
  // A tertiary slot's lighting, as its certification books it: the panels' share of the
  // run (a photovoltaic measure's among them) offsets it.
  const auto valores = [&](calculo& calc) {
    BaseCalculo& bc = calc.GetBaseCalculo();
    if (terciario)
      engine::contabilidad::TotalesElectricidadMensuales(bc, engine::contabilidad::TablaConversion(bc, loc.Provincia),
                                                         calc.m_QILUhT);
    return ValoresDeCalculo(bc, area, terciario);
  };
  // The building's hot-water year serves the first worker; the others simulate theirs once.
  if (propio) m_trabajadores[0]->calc->TomaCachesACS(propio->SueltaCachesACS());

  std::array<Estado, NumRanurasMejora> estado{};
  std::array<ResultadoRanura, NumRanurasMejora> resultados{};
  std::vector<engine::Mensaje> avisos;
  std::mutex mutex;  // of the free workers, the progress and the messages
  std::vector<Trabajador*> libres;
  for (int i = hilos - 1; i >= 0; --i) libres.push_back(m_trabajadores[static_cast<std::size_t>(i)].get());
  std::atomic<bool> cancelado{false};
  int hechos = 0;
  const auto inicio = std::chrono::steady_clock::now();

  const auto corre = [&](const Calculo& c) {
    if (cancelado.load() || (opciones.cancelado && opciones.cancelado())) {
      cancelado = true;
      return;
    }
    Trabajador* t = nullptr;
    {
      std::lock_guard<std::mutex> l(mutex);
      t = libres.back();
      libres.pop_back();
    }
    BaseCalculo& bc = t->calc->GetBaseCalculo();
    bc = inicial;
    InicializaMedida(bc);
    CasoRanura caso;
    caso.parametros = c.parametros;
    AplicaCaso(caso, bc);
    // A replaced generator is booked on the run's kept record with the building's
    // photovoltaics and collectors, as the same change made in the building would be.
    const auto medidas = [](int s, BaseCalculo& m) {
      InicializaMedida(m);
      const CasoRanura caso = CasoDeRanura(s);
      return caso.evaluacion == Evaluacion::SoloConsumos && PonSustituciones(caso, m);
    };
    BaseCalculo medida;
    const bool conMedidas = std::any_of(c.ranuras.begin(), c.ranuras.end(), [&](int s) { return medidas(s, medida); });
    t->calc->PonGuardaPrevioAnual(!c.fotovoltaica.empty() || conMedidas);
    // Beside the other workers a hot-water year on a thread of its own would oversubscribe.
    t->calc->PonSolapaACS(hilos == 1);
    t->calc->Calcula(t->estado.MapaElementos, c.desdeBucle ? "TodoDesdeBucle" : "Todo");
    const engine::ResultadoCalculo& rc = t->calc->UltimoResultado();
    // Only a run that went to its end gives results.
    const bool hecho = !rc.abortado && bc.CalculoCompleto;
    if (hecho) {
      const ResultadoRanura base = valores(*t->calc);
      std::vector<int> conRegistro;
      for (const int s : c.ranuras) {
        if (medidas(s, medida)) {
          conRegistro.push_back(s);
          continue;
        }
        const CasoRanura caso = CasoDeRanura(s);
        resultados[static_cast<std::size_t>(s)] =
            caso.evaluacion == Evaluacion::SoloConsumos ? sustituye(base, s, bc) : base;
        estado[static_cast<std::size_t>(s)] = Estado::Hecha;
      }
      for (const int s : conRegistro) {
        medidas(s, medida);
        const bool ok = t->calc->RecalculaConMedidas(medida);
        if (ok) resultados[static_cast<std::size_t>(s)] = valores(*t->calc);
        estado[static_cast<std::size_t>(s)] = ok ? Estado::Hecha : Estado::Fallida;
      }
    } else {
      for (const int s : c.ranuras) estado[static_cast<std::size_t>(s)] = Estado::Fallida;
    }
    for (const auto& [kw, ranurasFV] : c.fotovoltaica) {
      const bool fv = hecho && t->calc->RecalculaFotovoltaica(kw);
      const ResultadoRanura base = fv ? valores(*t->calc) : ResultadoRanura{};
      for (const int s : ranurasFV) {
        if (fv) resultados[static_cast<std::size_t>(s)] = sustituye(base, s, bc);
        estado[static_cast<std::size_t>(s)] = fv ? Estado::Hecha : Estado::Fallida;
      }
    }
    std::lock_guard<std::mutex> l(mutex);
    if (!hecho)
      for (const engine::Mensaje& m : rc.mensajes) Anota(avisos, m);
    libres.push_back(t);
    ++hechos;
    if (opciones.progreso) {
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
      ProgresoEstudio p;
      p.calculosHechos = hechos;
      p.calculosTotales = static_cast<int>(calculos.size());
      p.fraccion = static_cast<float>(hechos) / static_cast<float>(calculos.size());
      p.segundosRestantes = static_cast<int>(std::lround(s / hechos * (p.calculosTotales - hechos)));
      opciones.progreso(p);
    }
  };

  tbb::task_arena arena(hilos);
  arena.execute([&] {
    tbb::parallel_for(
        tbb::blocked_range<std::size_t>(0, calculos.size(), 1),
        [&](const tbb::blocked_range<std::size_t>& r) {
          for (std::size_t i = r.begin(); i != r.end(); ++i) corre(calculos[i]);
        },
        tbb::simple_partitioner());
  });
  if (propio) propio->TomaCachesACS(m_trabajadores[0]->calc->SueltaCachesACS());

  // Stored once, in slot order, whatever order the calculations ended in.
  EscalaEstudio escala;
  escala.limites = inicial.LimitesCalificacion;
  escala.nuevo = EsNuevo(activo->GetDatosGenerales().Modo_trabajo);
  escala.zona = loc.zona_temperatura;
  escala.terciario = terciario;
  escala.referencia = inicial.ValoresReferencia;
  EstudioModificaciones e = activo->GetEstudioModificaciones();
  for (int s = 1; s < NumRanurasMejora; ++s) {
    const auto k = static_cast<std::size_t>(s);
    if (estado[k] == Estado::Hecha) {
      GuardaRanura(e, s, resultados[k], escala, huella);
      res.evaluadas.push_back(s);
    } else if (estado[k] == Estado::Fallida) {
      AnulaRanura(e, s);
      res.noEvaluadas.push_back(s);
    }
  }
  activo->SetEstudioModificaciones(e);
  res.cancelado = cancelado.load();
  res.calculos = hechos;
  if (!res.noEvaluadas.empty()) {
    Anota(res.mensajes, {"AVISO", "No se han podido calcular las medidas de mejora " + Lista(res.noEvaluadas) +
                                      ": quedan sin evaluar."});
    for (engine::Mensaje& m : avisos) Anota(res.mensajes, std::move(m));
  }
  return res;
}

}  // namespace mejoras
