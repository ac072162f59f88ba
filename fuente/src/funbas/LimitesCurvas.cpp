#include "funbas/LimitesCurvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "funbas/Parametros.h"
#include "platform/Numbers.h"

namespace TFunBas {

namespace {

// The working range of each input the run does not take from the building's entries, in ºC.
// Indoor: the set points a profile may hold (their entries); a cooled room's wet bulb 12 to 24
// (the run starts at 15; 25 ºC and 50 % is 18). Load fractions: above 0, up to 1. Everything
// else (the water, the outdoor air) is the domain's.
struct Tramo {
  float desde, hasta, paso;
};
constexpr Tramo kHumedaInterior{12, 24, 1};
constexpr Tramo kCarga{0.01f, 1, 0.01f};

// Temperatures a curve is taken at: a set of ranges, a single entry's value being one of no width.
using Tramos = std::vector<Tramo>;
Tramo Grados1(Intervalo i) { return {i.desde, i.hasta, 1}; }
Tramo Punto(float t) { return {t, t, 1}; }

Tramo Consigna(const char* clave) {
  const Parametro& p = *BuscaParametro(clave);
  return {p.minimo, p.maximo, 1};
}

// The bounds. The built-in and catalogue curves give, over these ranges: capacity factors 0,36
// to 1,80, consumption factors 0,54 to 2,05, sensible 0,36 to 2,63, their efficiency 0,18 to
// 2,27; part-load curves 0,10 to 1 and their efficiency up to 1,00; boilers 0,72 to 1,09 and
// 1. A machine keeps its output and input within a few times its rating (3), a temperature
// does not make it more than 4 times as efficient as rated nor part load twice (variable-speed
// units gain some 30 %), and no boiler loses or gains a third of its rated efficiency by
// load or water temperature alone.
constexpr float kFactorMin = 0.1f, kFactorMax = 3.0f, kEficienciaTMax = 4.0f;
constexpr float kParcialMax = 3.0f, kEficienciaParcialMax = 2.0f;
constexpr float kCalderaMin = 0.3f, kCalderaMax = 1.3f;

template <std::size_t N>
bool Nula(const std::array<float, N>& c) {
  for (float x : c)
    if (x != 0.0f) return false;
  return true;
}

double Bicuadratica(const std::array<float, 6>& c, double x, double y) {
  return c[0] + c[1] * x + c[2] * x * x + c[3] * y + c[4] * y * y + c[5] * x * y;
}
double Cubica(const std::array<float, 4>& c, double x) { return c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x; }

// Each step from the range's start, and its end.
template <class F>
void Recorre(const Tramo& t, F f) {
  if (!(t.hasta >= t.desde)) return;
  const int n = static_cast<int>(std::floor((t.hasta - t.desde) / t.paso + 1e-3f));
  for (int k = 0; k <= n; ++k) f(t.desde + static_cast<float>(k) * t.paso);
  if (t.desde + static_cast<float>(n) * t.paso < t.hasta - 1e-3f * t.paso) f(t.hasta);
}
template <class F>
void Recorre(const Tramos& ts, F f) {
  for (const Tramo& t : ts) Recorre(t, f);
}

std::string Cifra(double v) {
  if (!std::isfinite(v)) return v > 0 ? "infinito" : v < 0 ? "-infinito" : "NaN";
  return platform::formatFixed(v, std::fabs(v) >= 100.0 ? 0 : 2, ',');
}
std::string Grados(float v) { return FormatoCorto(v) + " ºC"; }

// A value past its bound, with the decimals that show it past (1,301 over 1,3 reads "1,301", not
// "1,30"); the bound is taken as it prints, not as its float holds it.
std::string CifraFuera(double v, float minimo, float maximo, bool abierto) {
  if (!std::isfinite(v)) return Cifra(v);
  const auto comoSeLee = [](float b) { return std::round(static_cast<double>(b) * 1e6) / 1e6; };
  const double lo = comoSeLee(minimo), hi = comoSeLee(maximo);
  int d = std::fabs(v) >= 100.0 ? 0 : 2;
  for (; d < 6; ++d) {
    const double escala = std::pow(10.0, d), r = std::round(v * escala) / escala;
    if (r > hi || (abierto ? r <= lo : r < lo)) break;
  }
  return platform::formatFixed(v, d, ',');
}

std::string Entre(float minimo, float maximo) { return "entre " + FormatoCorto(minimo) + " y " + FormatoCorto(maximo); }

// Most points of most curves are within their bounds: the words of a point and of the curve
// it belongs to are worked out only for the one that leaves them.
class Revision {
 public:
  explicit Revision(std::vector<CurvaFuera>& fuera) : fuera_(fuera) {}

  // The first point of the group's curve whose value `que` (a factor, an efficiency) leaves
  // [minimo, maximo] (`abierto`: above minimo); `punto()` says where.
  template <class Punto>
  void Valor(std::string_view grupo, std::string_view que, double v, const Punto& punto, float minimo, float maximo,
             bool abierto = false) {
    if (Dentro(v, minimo, maximo, abierto) || Hay(grupo)) return;
    Fuera(grupo, "La curva '" + std::string(CurvaDeGrupo(grupo)) + "' da ", que, v, punto(), minimo, maximo, abierto);
  }
  // The same, the value said of `sujeto()` ("Las curvas 'A' y 'B' dan ").
  template <class Sujeto, class Punto>
  void ValorDe(std::string_view grupo, const Sujeto& sujeto, std::string_view que, double v, const Punto& punto,
               float minimo, float maximo, bool abierto = false) {
    if (Dentro(v, minimo, maximo, abierto) || Hay(grupo)) return;
    Fuera(grupo, sujeto(), que, v, punto(), minimo, maximo, abierto);
  }

 private:
  static bool Dentro(double v, float minimo, float maximo, bool abierto) {
    return std::isfinite(v) && (abierto ? v > minimo : v >= minimo) && v <= maximo;
  }
  void Fuera(std::string_view grupo, const std::string& sujeto, std::string_view que, double v,
             const std::string& punto, float minimo, float maximo, bool abierto) {
    const std::string rango = abierto
                                  ? "ser mayor que " + FormatoCorto(minimo) + " y como mucho " + FormatoCorto(maximo)
                              : minimo <= 0.0f ? "ser como mucho " + FormatoCorto(maximo)
                                               : "estar " + Entre(minimo, maximo);
    fuera_.push_back({grupo, sujeto + std::string(que) + " de " + CifraFuera(v, minimo, maximo, abierto) + " con " +
                                 punto + ": debe " + rango + " en todo su rango de funcionamiento"});
  }
  bool Hay(std::string_view grupo) const {
    for (const CurvaFuera& f : fuera_)
      if (f.grupo == grupo) return true;
    return false;
  }
  std::vector<CurvaFuera>& fuera_;
};

// A capacity and a consumption over two temperatures (x the machine's side, y outdoors), and
// the efficiency of the two.
struct ParTemperaturas {
  std::string_view capacidad, consumo;
  const std::array<float, 6>& cap;
  const std::array<float, 6>& con;
};

// With a change-over temperature `cambio`, only the side of it the set is run at (`alto`: above).
void Temperaturas(Revision& r, const ParTemperaturas& p, const Tramos& x, const char* nx, const Tramo& y,
                  const char* ny, float cambio = NAN, bool alto = true) {
  const bool conCap = !Nula(p.cap), conCon = !Nula(p.con);
  if (!conCap && !conCon) return;
  Recorre(x, [&](float a) {
    Recorre(y, [&](float b) {
      // The run takes the upper set above the change-over, the lower one at or below it.
      if (!std::isnan(cambio) && (alto ? !(b > cambio) : b > cambio)) return;
      const auto punto = [&] { return std::string(nx) + " = " + Grados(a) + " y " + ny + " = " + Grados(b); };
      const double cap = Bicuadratica(p.cap, a, b), con = Bicuadratica(p.con, a, b);
      if (conCap) r.Valor(p.capacidad, "un factor de capacidad", cap, punto, kFactorMin, kFactorMax);
      if (conCon) r.Valor(p.consumo, "un factor de consumo", con, punto, kFactorMin, kFactorMax);
      if (conCap && conCon && con > 0.0 && cap > 0.0) {
        const auto ambas = [&] {
          return "Las curvas '" + std::string(CurvaDeGrupo(p.capacidad)) + "' y '" +
                 std::string(CurvaDeGrupo(p.consumo)) + "' dan ";
        };
        for (std::string_view g : {p.capacidad, p.consumo})
          r.ValorDe(g, ambas, "un factor de eficiencia (capacidad entre consumo)", cap / con, punto, 0.0f,
                    kEficienciaTMax);
      }
    });
  });
}

void CargaParcial(Revision& r, std::string_view grupo, const std::array<float, 4>& c) {
  if (Nula(c)) return;
  Recorre(kCarga, [&](float x) {
    const auto punto = [x] { return "una carga del " + platform::formatFixed(100.0f * x, 0, ',') + " %"; };
    const double v = Cubica(c, x);
    r.Valor(grupo, "un factor de carga parcial", v, punto, 0.0f, kParcialMax, true);
    if (v > 0.0)
      r.Valor(grupo, "un factor de eficiencia (carga entre curva)", x / v, punto, 0.0f, kEficienciaParcialMax);
  });
}

void Caldera(Revision& r, const CamposInstalacion& i, const Tramos& agua) {
  if (!Nula(i.cC))
    Recorre(kCarga, [&](float x) {
      r.Valor(
          "cC", "un factor de rendimiento", Cubica(i.cC, x),
          [x] { return "una carga del " + platform::formatFixed(100.0f * x, 0, ',') + " %"; }, kCalderaMin,
          kCalderaMax);
    });
  if (!Nula(i.gC))
    Recorre(agua, [&](float t) {
      r.Valor(
          "gC", "un factor de rendimiento", Cubica(i.gC, t), [t] { return "T = " + Grados(t); }, kCalderaMin,
          kCalderaMax);
    });
}

bool Es(std::string_view s, std::initializer_list<std::string_view> lista) {
  for (std::string_view t : lista)
    if (s == t) return true;
  return false;
}

// The supplies of a heat pump on its own curves that the services `d` gives can take it to,
// hour by hour, and over its tank's charge.
Tramos AguaBombaCalor(const CamposInstalacion& i, const DominioCurvas& d) {
  Tramos t;
  if (d.acs) t.push_back(Punto(ImpulsionBombaCalor(i, true, false)));
  if (d.calefaccion) t.push_back(Punto(ImpulsionBombaCalor(i, false, true)));
  if (d.acs && d.calefaccion) t.push_back(Punto(ImpulsionBombaCalor(i, true, true)));
  if (d.acs && CargaPorMinutos(i)) t.push_back(Grados1({d.aguaRed, CargaDeposito(i)}));
  return t;
}

}  // namespace

float CargaDeposito(const CamposInstalacion& i) { return i.TaltaD + 5.0f; }

float ImpulsionBombaCalor(const CamposInstalacion& i, bool acs, bool calefaccion) {
  const float carga = CargaDeposito(i);
  if (acs && calefaccion) return carga > i.TimpCalor ? carga : i.TimpCalor;
  return acs ? carga : i.TimpCalor;
}

float ImpulsionCaldera(const CamposInstalacion& i, bool calefaccion) { return calefaccion ? i.TimpCalor : i.TimpACS; }

float CalorBombaCalorDeposito(const CamposInstalacion& i) {
  float q = i.QcalorBC1 * 1000.0f;
  if (i.TipoBC1 == "Partida") q *= 1.0f - 0.01f * i.Distanciaext_int * i.Perdida_m_tub_ext_int;
  return q;
}

bool CargaPorMinutos(const CamposInstalacion& i) {
  return i.Distribucion == "Intercamb+Depósito" || i.Distribucion == "Interacumu+lado_generador";
}

DominioCurvas DominioDeServicio(std::string_view tipo) {
  DominioCurvas d;
  d.acs = tipo.find("ACS") != std::string_view::npos;
  d.calefaccion = tipo.find("Calefaccion") != std::string_view::npos;
  d.refrigeracion = tipo.find("Refrigeracion") != std::string_view::npos;
  if (!d.acs && !d.calefaccion && !d.refrigeracion) d = {};  // a service not named: every side
  return d;
}

std::vector<CurvaFuera> CurvasFueraDeLimites(const CamposInstalacion& i, const DominioCurvas& d) {
  std::vector<CurvaFuera> fuera;
  Revision r(fuera);
  const std::string_view sel = i.Seleccion;
  const bool aa = Es(sel, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                           "Caudal refrigerante variable"});
  const bool aw = Es(sel, {"1 BC aire-agua", "1 BC aire-agua + 1 Caldera"});
  const Tramo humeda = Grados1(d.humedaExterior), seca = Grados1(d.secaExterior);
  if ((aa || aw) && (d.acs || d.calefaccion)) {
    // Heating: the indoor set point (air-to-air) or the supply water (air-to-water) and the
    // outdoor wet bulb, each set on its side of the change-over.
    const Tramos x = aa ? Tramos{Consigna("ConsignaCalef")} : AguaBombaCalor(i, d);
    const char* nx = aa ? "Ti" : "Tws";
    Temperaturas(r, {"aaQ", "baQ", i.aaQ, i.baQ}, x, nx, humeda, "The", i.TeCambio, true);
    Temperaturas(r, {"abQ", "bbQ", i.abQ, i.bbQ}, x, nx, humeda, "The", i.TeCambio, false);
    CargaParcial(r, "cQ", i.cQ);
  }
  if (aw && d.acs) {
    // Through an exchanger the capacity is taken at the supply before it is capped at the
    // charge: from the warmest water coming in raised by the rated heat over the smaller flow.
    const float caudal = std::min(i.CaudalDEP, i.CaudalGEN1) / 3600.0f, eficiencia = i.EfiIntercamb * 0.01f;
    const float desde = CargaDeposito(i);
    const float hasta = i.Distribucion == "Intercamb+Depósito" && caudal > 0.0f && eficiencia > 0.0f
                            ? SalidaIntercambiador(std::max(kEntradaIntercambiadorInicial, desde),
                                                   CalorBombaCalorDeposito(i), caudal, kCpAgua, eficiencia)
                            : desde;
    if (hasta > desde && std::isfinite(hasta)) {
      static constexpr std::array<float, 6> kSinConsumo{};  // taken at the capped supply
      const Tramos t{{desde, hasta, std::max(1.0f, (hasta - desde) / 200.0f)}};
      Temperaturas(r, {"aaQ", "baQ", i.aaQ, kSinConsumo}, t, "Tws", humeda, "The", i.TeCambio, true);
      Temperaturas(r, {"abQ", "bbQ", i.abQ, kSinConsumo}, t, "Tws", humeda, "The", i.TeCambio, false);
    }
  }
  if ((aa || aw) && d.refrigeracion) {
    // Cooling: the room's wet bulb (air-to-air) or the supply water, and the outdoor dry bulb.
    Temperaturas(r, {"aR", "bR", i.aR, i.bR}, aa ? Tramos{kHumedaInterior} : Tramos{Punto(i.TimpFrio)},
                 aa ? "Thi" : "Tws", seca, "Te");
    CargaParcial(r, "cR", i.cR);
  }
  // The sensible capacity of a built-in air-to-air unit (not a variable-flow one): the room's
  // wet and dry bulb (its cooling set point) and the outdoor dry bulb.
  if (aa && d.refrigeracion && (i.Fabricante.empty() || i.Fabricante == "Defecto") &&
      sel != "Caudal refrigerante variable" && !Nula(i.eR)) {
    const auto& e = i.eR;
    Recorre(kHumedaInterior, [&](float h) {
      Recorre(Consigna("ConsignaRefri"), [&](float s) {
        if (h > s) return;  // no wet bulb above its dry bulb
        Recorre(seca, [&](float z) {
          const double v = e[0] + e[1] * h + e[2] * h * h + e[3] * s + e[4] * s * s + e[5] * z + e[6] * z * z;
          r.Valor(
              "eR", "un factor de capacidad", v,
              [&] { return "Thi = " + Grados(h) + ", Ti = " + Grados(s) + " y Te = " + Grados(z); }, kFactorMin,
              kFactorMax);
        });
      });
    });
  }
  const bool hibrida = sel == "1 BC aire-agua + 1 Caldera";
  if (hibrida || Es(sel, {"1 Calentador", "1 Caldera", "1 Caldera Mixta"})) {
    // A boiler's water: its heating and hot-water supplies, the heat pump's a hybrid's boiler
    // takes over, the tank it charges minute by minute.
    Tramos agua;
    if (d.calefaccion) agua.push_back(Punto(ImpulsionCaldera(i, true)));
    if (d.acs) agua.push_back(Punto(ImpulsionCaldera(i, false)));
    if (hibrida) {
      const Tramos bc = AguaBombaCalor(i, d);
      agua.insert(agua.end(), bc.begin(), bc.end());
    } else if (d.acs && CargaPorMinutos(i)) {
      agua.push_back(Grados1({d.aguaRed, CargaDeposito(i)}));
    }
    Caldera(r, i, agua);
  }
  return fuera;
}

float* CoeficientesDeGrupo(CamposInstalacion& i, std::string_view grupo, std::size_t& n) {
  const auto de = [&n](auto& a) {
    n = a.size();
    return a.data();
  };
  if (grupo == "aaQ") return de(i.aaQ);
  if (grupo == "abQ") return de(i.abQ);
  if (grupo == "baQ") return de(i.baQ);
  if (grupo == "bbQ") return de(i.bbQ);
  if (grupo == "cQ") return de(i.cQ);
  if (grupo == "aR") return de(i.aR);
  if (grupo == "eR") return de(i.eR);
  if (grupo == "bR") return de(i.bR);
  if (grupo == "cR") return de(i.cR);
  if (grupo == "cC") return de(i.cC);
  if (grupo == "gC") return de(i.gC);
  n = 0;
  return nullptr;
}

const float* CoeficientesDeGrupo(const CamposInstalacion& i, std::string_view grupo, std::size_t& n) {
  return CoeficientesDeGrupo(const_cast<CamposInstalacion&>(i), grupo, n);  // only read
}

}  // namespace TFunBas
