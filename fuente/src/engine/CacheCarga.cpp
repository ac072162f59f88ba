/*
 * Turns climate files and the reference-load table into shared, read-only series and keeps them in
 * one process-wide cache guarded by a mutex. ObtenClima stamps both of its files, looks for a
 * series under those stamps and the two absorptances, and on a miss reads the files and hands them
 * to Calcula, which fills the hourly table and the series beside it. ObtenCargasReferencia does
 * the like for each path. Results go out as shared_ptr to const, so a caller keeps its series even
 * after VaciaCacheCarga.
 */
#include "engine/CacheCarga.h"

#include <map>
#include <mutex>
#include <tuple>

#include "engine/CargasReferencia.h"
#include "engine/Conduccion.h"
#include "engine/PerfilesUso.h"
#include "funbas/Calendario.h"
#include "funbas/Psicrometria.h"

namespace engine {

namespace th = tabla_horaria;

namespace {

// Key of one computed climate. The stamps carry size and modification time, so an edited file
// gives another key and is computed again; `existe` stays out of the order because ObtenClima
// looks up only stamps that exist. The absorptances are compared exactly and must not be NaN,
// which would break the map's ordering.
struct ClaveClima {
  SelloFichero clima, coef;
  float muro = 0, techo = 0;
  bool operator<(const ClaveClima& o) const {
    const auto t = [](const ClaveClima& k) {
      return std::tie(k.clima.ruta, k.clima.tamano, k.clima.fecha, k.coef.ruta, k.coef.tamano, k.coef.fecha, k.muro,
                      k.techo);
    };
    return t(*this) < t(o);
  }
};

struct Cache {
  // Held for lookups, insertions and clearing, not while files are read or series computed.
  std::mutex m;
  std::map<ClaveClima, std::shared_ptr<const SeriesClimaticas>> climas;
  // Keyed by path alone with the stamp in the value, so a changed file replaces its entry instead
  // of adding one.
  std::map<std::filesystem::path, std::pair<SelloFichero, std::shared_ptr<const CargasReferenciaLeidas>>> referencias;
};
Cache& LaCache() {
  static Cache c;
  return c;
}

// Envelope columns, their convective fractions (walls and the exposed floor 0.54, roofs
// 0.4, plain conduction 0.67).
struct Envolvente {
  th::Columna columna;
  float convectivo;
};
constexpr std::array<Envolvente, 15> kEnvolvente{{
    {th::MLIGEROS, kConvectivoMuro},
    {th::MLIGEROSE, kConvectivoMuro},
    {th::MLIGEROE, kConvectivoMuro},
    {th::MLIGERON, kConvectivoMuro},
    {th::MLIGEROO, kConvectivoMuro},
    {th::MLIGEROSO, kConvectivoMuro},
    {th::CLIGEROH, kConvectivoCubierta},
    {th::CLIGEROS, kConvectivoCubierta},
    {th::CLIGEROSE, kConvectivoCubierta},
    {th::CLIGEROE, kConvectivoCubierta},
    {th::CLIGERON, kConvectivoCubierta},
    {th::CLIGEROO, kConvectivoCubierta},
    {th::CLIGEROSO, kConvectivoCubierta},
    {th::SUELOEXT, kConvectivoMuro},
    {th::COND, kConvectivoConduccion},
}};

// Glazing planes by table column (IRADS .. IRADH).
constexpr std::array<PlanoHueco, 7> kIrad{HuecoS, HuecoSE, HuecoE, HuecoN, HuecoO, HuecoSO, HuecoH};

std::shared_ptr<const SeriesClimaticas> Calcula(const FicheroClima& clima, const CoefTransf& coef, float muro,
                                                float techo) {
  auto s = std::make_shared<SeriesClimaticas>();
  TablaHoraria& t = s->tabla;
  auto planos = std::make_unique<std::array<SerieHoraria, NumPlanos>>();
  auto cielo = std::make_unique<SerieHoraria>();
  // Moist air at the pressure of altitude 0, whatever the site's altitude.
  const float p = TFunBas::PresionAtmosferica(0.0f);
  for (int h = 1; h <= kHorasAno; ++h) {
    const auto hh = static_cast<std::size_t>(h);
    const HoraClima& c = clima.horas[hh];
    s->TSE[hh] = c.temperatura;
    // WE comes from the relative humidity, while the wet-bulb temperature takes the file's own
    // absolute humidity.
    s->WE[hh] = TFunBas::HumedadAbsoluta(c.temperatura, c.humedadRelativa, p);
    s->THE[hh] = TFunBas::TemperaturaHumeda(c.temperatura, c.humedadAbsoluta, p);
    s->AZIMUTS[hh] = c.azimut;
    s->CENITS[hh] = c.cenit;
    (*cielo)[hh] = c.temperaturaCielo;
    t.Pon(th::FIE, h, c.humedadRelativa);
    const SolHora sol = CalculaSolHora(c.cenit, c.azimut, c.directaHorizontal, c.difusaHorizontal);
    s->IDIRECTA[hh] = sol.directa;
    s->IDIFUSA[hh] = sol.difusa;
    for (int k = 0; k < NumPlanos; ++k) (*planos)[static_cast<std::size_t>(k)][hh] = sol.plano[k];
    for (int k = 0; k < NumPlanosHueco; ++k) s->IRAD[static_cast<std::size_t>(k)][hh] = sol.hueco[k];
  }
  // Conduction works on the temperatures as read, so it has to run before TSE is replaced by the
  // table's rounded values further down. `e` only borrows the series, which must outlive the call.
  EntradaConduccion e;
  e.absortanciaMuro = muro;
  e.absortanciaTecho = techo;
  e.temperatura = &s->TSE;
  e.temperaturaCielo = cielo.get();
  e.difusa = &s->IDIFUSA;
  e.planos = planos.get();
  CalculaConduccion(coef, e, t);

  t.Pon(th::TSE, s->TSE);
  t.Pon(th::WE, s->WE);
  t.Pon(th::THE, s->THE);
  t.Pon(th::IDIRECTA, s->IDIRECTA);
  t.Pon(th::IDIFUSA, s->IDIFUSA);
  t.Pon(th::RADH, (*planos)[Horizontal]);
  t.Pon(th::AZIMUTS, s->AZIMUTS);
  t.Pon(th::CENITS, s->CENITS);
  // Relies on the columns IRADS .. IRADH being consecutive and in kIrad's order: i = 1 writes
  // column IRADS + 1 from HuecoSE.
  for (std::size_t i = 0; i < kIrad.size(); ++i)
    t.Pon(static_cast<th::Columna>(th::IRADS + static_cast<int>(i)), s->IRAD[static_cast<std::size_t>(kIrad[i])]);

  // The radiant processing of the envelope series, written back as the table keeps them.
  auto serie = std::make_unique<SerieHoraria>();
  for (const Envolvente& env : kEnvolvente) {
    *serie = t[env.columna];
    AplicaSerieRadiante(*serie, env.convectivo);
    t.Pon(env.columna, *serie);
  }
  // Copied after the loop to take CLIGEROS already processed; kEnvolvente has no entry for this
  // column.
  t.serie[th::CLIGEROSS] = t.serie[th::CLIGEROS];

  // What the table reader takes back: the rounded values.
  s->TSE = t[th::TSE];
  s->WE = t[th::WE];
  s->THE = t[th::THE];
  s->IDIRECTA = t[th::IDIRECTA];
  s->IDIFUSA = t[th::IDIFUSA];
  for (int c = th::MLIGEROS; c <= th::COND; ++c)
    s->envolvente[static_cast<std::size_t>(c - th::MLIGEROS)] = t.serie[static_cast<std::size_t>(c)];

  // Indexed by month 1..12, slot 0 unused. The monthly means are of the rounded TSE taken back
  // above.
  std::array<float, 13> suma{}, horas{};
  for (int h = 1; h <= kHorasAno; ++h) {
    const auto m = static_cast<std::size_t>(TFunBas::MesDeHora(static_cast<float>(h)));
    suma[m] += s->TSE[static_cast<std::size_t>(h)];
    horas[m] += 1.0f;
  }
  for (std::size_t m = 1; m <= 12; ++m) s->TSEMensual[m] = suma[m] / horas[m];
  return s;
}

}  // namespace

// `existe` turns true only when type, size and time were all obtained; a directory or a failed
// query returns with it false. The error_code overloads report a file system failure without
// throwing.
SelloFichero SelloDe(const std::filesystem::path& ruta) {
  SelloFichero s;
  s.ruta = ruta;
  std::error_code ec;
  const auto st = std::filesystem::status(ruta, ec);
  if (ec || !std::filesystem::is_regular_file(st)) return s;
  s.tamano = std::filesystem::file_size(ruta, ec);
  if (ec) return s;
  s.fecha = std::filesystem::last_write_time(ruta, ec);
  s.existe = !ec;
  return s;
}

CargaClima ObtenClima(const std::filesystem::path& rutaClima, const std::filesystem::path& rutaCoef, float muro,
                      float techo) {
  CargaClima out;
  // Stamped before the files are read: if one changes in between, the result sits under the old
  // stamp, and the next load, seeing the new one, computes again.
  const ClaveClima clave{SelloDe(rutaClima), SelloDe(rutaCoef), muro, techo};
  Cache& cache = LaCache();
  if (clave.clima.existe && clave.coef.existe) {
    std::lock_guard<std::mutex> l(cache.m);
    if (auto it = cache.climas.find(clave); it != cache.climas.end()) {
      out.estado = EstadoClima::Leido;
      // Only complete years are stored, so a hit can give the full count without opening the
      // files.
      out.horasLeidas = kHorasAno;
      out.series = it->second;
      return out;
    }
  }
  LecturaClima lectura = LeeFicheroClima(rutaClima);
  out.estado = lectura.estado;
  out.horasLeidas = lectura.horasLeidas;
  if (lectura.estado != EstadoClima::Leido) return out;
  const CoefTransf coef = LeeCoefTransf(rutaCoef);
  out.defectoCoef = DefectoCoefTransf(coef);
  if (!out.defectoCoef.empty()) return out;
  // Computed without the lock: two threads that miss together both do the work, and the later
  // assignment replaces an equivalent series.
  out.series = Calcula(*lectura.clima, coef, muro, techo);
  std::lock_guard<std::mutex> l(cache.m);
  cache.climas[clave] = out.series;
  return out;
}

std::shared_ptr<const CargasReferenciaLeidas> ObtenCargasReferencia(const std::filesystem::path& ruta) {
  const SelloFichero sello = SelloDe(ruta);
  Cache& cache = LaCache();
  {
    std::lock_guard<std::mutex> l(cache.m);
    if (auto it = cache.referencias.find(ruta);
        it != cache.referencias.end() && sello.existe && it->second.first == sello)
      return it->second.second;
  }
  auto r = std::make_shared<CargasReferenciaLeidas>();
  auto& s = r->series;
  // The addresses follow the member order of SeriesReferencia, from s[0] for QOCUPSh to s[5] for
  // TRR. A `fallo` is cached along with the series, so later callers get the same message.
  r->horas = LeeCargasReferencia(ruta, SeriesReferencia{&s[0], &s[1], &s[2], &s[3], &s[4], &s[5]}, &r->fallo);
  std::lock_guard<std::mutex> l(cache.m);
  cache.referencias[ruta] = {sello, r};
  return r;
}

void VaciaCacheCarga() {
  Cache& cache = LaCache();
  std::lock_guard<std::mutex> l(cache.m);
  cache.climas.clear();
  cache.referencias.clear();
}

}  // namespace engine
