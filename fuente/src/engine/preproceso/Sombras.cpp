/*
 * Works out how much of the windows and walls the sun fails to reach in each month.
 * CalculaSolMensual must run first: it stores the sun's altitude for each month and direction in
 * ctx.preproceso.sol, and both monthly functions read the row of their month. From an altitude,
 * AlturaSombra gives a shadow height, which becomes a number of shaded windows for the glazing and
 * a fraction of the building's height for the walls. The results go into Coeficiente2 of the map
 * entries and replace the previous month's value.
 */
#include "engine/preproceso/Sombras.h"

#include <cmath>

#include "engine/demanda/Acristalamientos.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Solar.h"

namespace engine::preproceso {

namespace {

// Radians per degree; dividing by it turns radians back into degrees.
constexpr float kK = 0.017453292f;
// Indexed directly by month, so position 0 is only a filler.
constexpr float kDeclinacion[13] = {0,      -20.23f, -11.48f, 0,       11.48f,  20.23f, 23.45f,
                                    20.23f, 11.48f,  0,       -11.48f, -20.23f, -23.45f};
// Degrees from south, positive toward the west, in the order of DireccionSol. That order also
// matches window columns 1 to 5 less one, which the code below relies on.
constexpr float kAzimut[NumDireccionesSol] = {90, 45, 0, -45, -90};
constexpr const char* kTextoDireccion[NumDireccionesSol] = {"O", "SO", "S", "SE", "E"};

bool Verano(int mes) { return mes >= 6 && mes <= 9; }

}  // namespace

float DeclinacionMes(int mes) { return mes >= 1 && mes <= 12 ? kDeclinacion[mes] : 0.0f; }

// Fixes the azimuth and solves for x, the sine of the altitude. Squaring cos(azimuth) = (x
// sin(lat) - sin(decl)) / (cos(alt) cos(lat)) gives the quadratic a x² + b x + cc = 0. At latitude
// 40 in June, the south gives 90 - 40 + 23.45 = 73.45 degrees and due east or west about 38.2.
AlturaSolDireccion AlturaSolMes(int mes, DireccionSol dir, float latitud) {
  using E = AlturaSolDireccion::Estado;
  const float decl = DeclinacionMes(mes);
  const float sd = std::sin(decl * kK), cf = std::cos(latitud * kK), sf = std::sin(latitud * kK);
  const bool lateral = dir == SolO || dir == SolE;
  if (lateral) {
    const float producto = -std::tan(latitud * kK) * std::tan(decl * kK);
    // The clamp keeps acos defined at latitudes where the sun does not rise or does not set during
    // the month.
    const float ws = std::acos(std::fmax(-1.0f, std::fmin(1.0f, producto)));
    // The sunrise angle in degrees, at 15 degrees per hour, taken back from noon: at an equinox it
    // is 90 degrees, which gives 6 h.
    const float t = static_cast<float>(12.0 - (ws / kK) * 0.0666666666666667);
    // Rising south of due east, the sun never stands due east or west this month.
    if (std::fabs(TFunBas::AzimutSolar(0.0001f, latitud, t, decl)) < 90.0f) return {E::FueraDeAlcance, 0};
  }
  const float c = lateral ? 0.0f : std::cos(kAzimut[dir] * kK);
  const float a = sf * sf + c * c * cf * cf;
  const float b = -2 * sf * sd;
  const float cc = sd * sd - c * c * cf * cf;
  float x;
  if (lateral) {
    // With a cosine of zero the quadratic shrinks to this quotient. At latitude 0 it is infinite
    // or NaN, and the negated range test below catches both.
    x = sd / sf;
  } else {
    // A negative discriminant means that no altitude fits this azimuth. Otherwise the larger root,
    // the higher sun, is taken.
    const float disc = b * b - 4 * a * cc;
    if (disc < 0) return {E::SinSolucion, 0};
    x = (std::sqrt(disc) - b) / (2 * a);
  }
  // At the zenith (or past it) no altitude is defined: take 90 degrees, which casts no shade.
  if (!(x > -1 && x < 1)) return {E::Altura, 90.0f};
  return {E::Altura, std::asin(x) * (1 / kK)};
}

// The result is negative when the shadow ends before reaching the facade. An obstacle of 10 m at 5
// m with the sun at 45 degrees shades the lowest 5 m.
float AlturaSombra(float h, float d, float altura) {
  // With the sun overhead the tangent is of no use; only an obstacle touching the facade shades
  // it, up to its own height.
  if (altura >= 90.0f) return h > 0 && d == 0 ? h : -1.0f;
  return h - std::tan(altura * kK) * d;
}

void CalculaSolMensual(ContextoCalculo& ctx) {
  const float lat = ctx.registros.localizacion.latitud;
  for (int m = 1; m <= 12; ++m)
    for (int dir = 0; dir < NumDireccionesSol; ++dir)
      ctx.preproceso.sol[static_cast<std::size_t>(m)][static_cast<std::size_t>(dir)] =
          AlturaSolMes(m, static_cast<DireccionSol>(dir), lat);
}

// Returns a count of windows from 0 to NumVentanas, not a fraction. The sun direction is compared
// with the column's own to choose between the obstacles in front, to the east and to the west; a
// direction further away gives 0.
int FactorSombraFachada(const ColumnaHuecos& col, int columna, DireccionSol dir, const AlturaSolDireccion& sol) {
  if (sol.estado != AlturaSolDireccion::Estado::Altura) return 0;
  const int propia = columna - 1;  // the column's own direction
  float h, d;
  if (columna == kColumnaNorEste || columna == kColumnaNorOeste) {
    // Of the five directions the NE facade sees the sun from E only, NO from O: the obstacle in
    // front of it stands in that sun's way.
    if (dir != (columna == kColumnaNorEste ? SolE : SolO)) return 0;
    h = col.AlturaObstaculoFrente, d = col.DistanciaObstaculoFrente;
  } else if (dir == propia) {
    h = col.AlturaObstaculoFrente, d = col.DistanciaObstaculoFrente;
  } else if (dir == propia + 1) {  // toward the east
    h = col.AlturaObstaculoEste, d = col.DistanciaObstaculoEste;
  } else if (dir == propia - 1) {  // toward the west
    h = col.AlturaObstaculoOeste, d = col.DistanciaObstaculoOeste;
  } else {
    return 0;
  }
  const float sombra = AlturaSombra(h, d, sol.grados);
  if (sombra <= 0) return 0;
  const int n = col.NumVentanas();
  // Windows without spacing all sit at one height, so any shadow covers them all; this also avoids
  // dividing by zero.
  if (col.SeparacionVentanas == 0) return n;
  // Any shadow reaches the first window, and each full spacing adds another: 5 m of shadow with
  // windows 3 m apart give 2.67, so 2 windows. The limit is compared as a float because a tiny
  // spacing could give a number too large for an int.
  const float cuenta = sombra / col.SeparacionVentanas + 1;
  return cuenta >= static_cast<float>(n) ? n : static_cast<int>(cuenta);
}

// The function returned keeps a pointer to ctx and reads it at each call, so ctx must outlive it.
// It takes columns 1 to 5 and the two northern ones; another column would index outside the
// direction names.
SombraGrupo SombraGrupoDe(const ContextoCalculo& ctx) {
  // One pointer fits the function's own storage: binding it allocates nothing.
  const ContextoCalculo* c = &ctx;
  return [c](int g, int columna, int mes) {
    const Huecos& h = *c->registros.huecos[static_cast<std::size_t>(g)];
    if (h.Retranqueo_m == 0 && h.Distancia_alero_m == 0 && h.Longitud_alero_m == 0) return 1.0f;
    const Localizacion& l = c->registros.localizacion;
    const char* orientacion = columna == kColumnaNorEste    ? "NE"
                              : columna == kColumnaNorOeste ? "NO"
                                                            : kTextoDireccion[columna - 1];
    return demanda::SombraMensualGrupoHueco(orientacion, mes, TFunBas::GeometriaDe(h),
                                            c->base.ParametrosMedida[ParametroBC::ReduccionHuecos], l.latitud,
                                            static_cast<float>(l.asnm));
  };
}

void SombrasMensualesHuecos(ContextoCalculo& ctx, int mes, const SombraGrupo& sombraGrupo) {
  // The sun directions a column can see. Only the first n entries of dirs count; the zeros after
  // them are padding.
  struct Conjuntos {
    int dirs[3];
    int n;
    bool invierno[3];  // in the winter set
  };
  // clang-format off
  static constexpr Conjuntos kColumnas[NumColumnasHuecos] = {
      {}, 
      {{SolO, SolSO, 0}, 2, {false, true, false}},
      {{SolO, SolSO, SolS}, 3, {false, true, true}},
      {{SolSO, SolS, SolSE}, 3, {true, true, true}},
      {{SolS, SolSE, SolE}, 3, {true, true, false}},
      {{SolSE, SolE, 0}, 2, {true, false, false}},
      {}, {},
      // NE and NO: the lateral sun only, which no winter month has.
      {{SolE, 0, 0}, 1, {false, false, false}},
      {{SolO, 0, 0}, 1, {false, false, false}},
  };
  // clang-format on
  const InstantaneaEdificio& reg = ctx.registros;
  const bool verano = Verano(mes);
  const bool terciario = reg.datosGenerales.EsTerciario();
  const auto& sol = ctx.preproceso.sol[static_cast<std::size_t>(mes)];
  for (int g = 0; g < reg.NumHuecos(); ++g) {
    const Huecos& h = *reg.huecos[static_cast<std::size_t>(g)];
    if (h.Tipo_de_hueco == 2) continue;  // skylight entries keep no shaded part
    for (const int c : {1, 2, 3, 4, 5, kColumnaNorEste, kColumnaNorOeste}) {
      const ColumnaHuecos& col = *h.GetColumna(c);
      if (!(col.AreaAcristalada > 0)) continue;
      const Conjuntos& cj = kColumnas[c];
      int nDir[3] = {};
      for (int i = 0; i < cj.n; ++i)
        nDir[i] = FactorSombraFachada(col, c, static_cast<DireccionSol>(cj.dirs[i]),
                                      sol[static_cast<std::size_t>(cj.dirs[i])]);
      // Holds the zone of each window in the column. Position matters: the first nDir windows are
      // the shaded ones, so the order of the list decides which zone gets the shade.
      const std::vector<int>& zv = reg.zonaVentana[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)];
      float gPropia = -1;  // computed once per column, when a zone needs it
      for (int zi = 0; zi < reg.NumZonas(); ++zi) {
        int j = 0, k[3] = {};
        for (std::size_t i = 0; i < zv.size(); ++i) {
          if (zv[i] != zi) continue;
          ++j;
          for (int d = 0; d < cj.n; ++d) k[d] += static_cast<int>(i) < nDir[d];
        }
        if (j == 0) continue;
        Valores* v = ctx.preproceso.mapa.Hueco(g, c, zi);
        if (!v) continue;
        const float n = v->Coeficiente3;
        int kv = 0, ki = 0, ni = 0;
        for (int d = 0; d < cj.n; ++d) {
          kv += k[d];
          if (cj.invierno[d]) ki += k[d], ++ni;
        }
        // Unshaded share averaged over the directions. With 4 windows and 2, 1 and 0 of them
        // shaded in three directions, it is 1 - 3 / 12 = 0.75.
        const float uv = 1 - static_cast<float>(kv) / (static_cast<float>(cj.n) * n);
        // The northern columns have no winter direction, so they count as unshaded instead of
        // dividing by zero.
        const float ui = ni > 0 ? 1 - static_cast<float>(ki) / (static_cast<float>(ni) * n) : 1.0f;
        // Tertiary buildings use the mean of both sets in every month; the others switch set with
        // the season.
        const float u = terciario ? (ui + uv) / 2 : (verano ? uv : ui);
        if (gPropia < 0) gPropia = sombraGrupo ? sombraGrupo(g, c, mes) : 1.0f;
        const float c1 = v->Coeficiente1;
        // Coeficiente1 is only read, so the next month starts from the same base. With c1 = 10, u
        // = 0.75 and an own factor of 0.8, the shaded part is 10 - 6 = 4.
        v->Coeficiente2 = c1 - c1 * u * gPropia;
      }
    }
  }
}

float FactorSombraMuro(const ObstaculosRemotos& o, DireccionSol dir, const AlturaSolDireccion& sol,
                       float alturaEdificio) {
  using E = AlturaSolDireccion::Estado;
  // The -1 cannot be mistaken for a result, since the other paths return values between 0 and 1.
  if (sol.estado == E::FueraDeAlcance) return -1;
  if (sol.estado == E::SinSolucion) return 0;
  const float h = o[2 * dir], d = o[2 * dir + 1];
  const float sombra = AlturaSombra(h, d, sol.grados);
  // A building without height is wholly shaded by any shadow, and by none without one.
  float f = alturaEdificio > 0 ? sombra / alturaEdificio : (sombra > 0 ? 1.0f : 0.0f);
  if (f < 0) f = 0;
  if (f > 1) f = 1;
  return f;
}

// With f = 0.5, a = 20 and v = 4, summer gives 10 and leaves own shade out; winter gives 4 + 0.5 *
// 16 = 12, applying f only to what own shade leaves free. Use 3 takes their mean, 11, all year.
float InterpolaEstacion(bool verano, float f, float a, float v, int usoIndice) {
  if (usoIndice == 3) return (f * a + v + f * (a - v)) / 2;
  return verano ? f * a : v + f * (a - v);
}

void SombrasMensualesMuros(ContextoCalculo& ctx, int mes) {
  const InstantaneaEdificio& reg = ctx.registros;
  const bool verano = Verano(mes);
  const int uso = reg.datosGenerales.Tipologia_edificio;
  const auto& sol = ctx.preproceso.sol[static_cast<std::size_t>(mes)];
  float f[NumDireccionesSol];
  for (int d = 0; d < NumDireccionesSol; ++d)
    f[d] = FactorSombraMuro(reg.obstaculos, static_cast<DireccionSol>(d), sol[static_cast<std::size_t>(d)],
                            ctx.preproceso.AlturaEdificio);
  // Only the two lateral directions can be out of reach. They are then dropped from the averages
  // below, divisor included, so that the -1 never enters a sum.
  const bool sinO = f[SolO] == -1, sinE = f[SolE] == -1;
  const float fo[6] = {
      0,
      sinO ? f[SolSO] : (f[SolO] + f[SolSO]) / 2,
      sinO ? (f[SolSO] + f[SolS]) / 2 : (f[SolO] + f[SolSO] + f[SolS]) / 3,
      (f[SolSO] + f[SolS] + f[SolSE]) / 3,
      sinE ? (f[SolS] + f[SolSE]) / 2 : (f[SolS] + f[SolSE] + f[SolE]) / 3,
      sinE ? f[SolSE] : (f[SolSE] + f[SolE]) / 2,
  };
  for (int zi = 0; zi < reg.NumZonas(); ++zi) {
    const Recinto& z = *reg.zonas[static_cast<std::size_t>(zi)];
    const HandlesZona& hz = ctx.preproceso.mapa.zonas[static_cast<std::size_t>(zi)];
    // Orientation 0 gets no remote shade and is skipped; AreaMuroExtVar has no column for it,
    // hence the o - 1.
    for (int o = 1; o <= 5; ++o)
      for (int k = 0; k < 5; ++k) {
        const float a = z.AreaMuroExt[static_cast<std::size_t>(k)][static_cast<std::size_t>(o)];
        const float v = z.AreaMuroExtVar[static_cast<std::size_t>(k)][static_cast<std::size_t>(o - 1)];
        // A wall wholly in its own shade keeps the Coeficiente2 it already has.
        if (!(a - v > 0)) continue;
        if (Valores* e = hz.opacos[static_cast<std::size_t>(IndiceMuroExterior(k, o))])
          e->Coeficiente2 = InterpolaEstacion(verano, fo[o], a, v, uso);
      }
  }
}

}  // namespace engine::preproceso
