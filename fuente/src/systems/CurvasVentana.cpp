/*
 * Turns curve coefficients into chart points and moves coefficients between an installation and
 * the window's edits. The drawing routines sweep a temperature or load range, evaluate polynomials
 * at each step and push the results into series that start empty, so a call shares nothing with
 * the one before. Sensible capacities pass through EstadoSalidaBateria, which the point tool and
 * the comparison charts use too. For the edits, CamposPagina pairs each control name with the
 * address of its field, and GuardaCurvasInstalacion writes through those addresses, then puts back
 * the curves that leave their limits.
 */
#include "systems/CurvasVentana.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/AyudasVentana.h"
#include "funbas/LimitesCurvas.h"
#include "funbas/Parametros.h"
#include "funbas/Psicrometria.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"

namespace curvas {

namespace {

// Shared by all the coil estimates below, so their results can be compared with one another.
constexpr float kPresion = 101325.0f;
// Far beyond any real change-over temperature; keeps a typed 1e9 from filling a chart for ever.
constexpr int kLimiteRango = 200;

// Summed in double and rounded to float once, at the end. The order of the arguments matters: u is
// the water or indoor temperature, t the outdoor one.
float Evalua(const Bicuadratica& k, float u, float t) {
  const double ud = u, td = t;
  return static_cast<float>(k[0] + k[1] * ud + k[2] * ud * ud + k[3] * td + k[4] * td * td + k[5] * ud * td);
}

float Evalua(const Cubica& c, float f) {
  const double fd = f;
  return static_cast<float>(c[0] + c[1] * fd + c[2] * fd * fd + c[3] * fd * fd * fd);
}

// The test also turns a negative or NaN consumption into 0, not just a zero one.
float Cociente(float a, float b) { return b > 0.0f ? a / b : 0.0f; }

std::string Titulo(const char* prefijo, float valor) {
  return std::string(prefijo) + platform::formatFixed(valor, 0) + "ºC";
}

void PonTitulos(Series3& s, const char* prefijo, const std::array<float, 3>& u) {
  for (int j = 0; j < 3; ++j) s[j].titulo = Titulo(prefijo, u[j]);
}

void CargaParcial(const Cubica& c, CurvasTemperatura& r) {
  for (int i = 0; i <= 100; ++i) {
    const float f = static_cast<float>(i) * 0.01f;
    const float p = Evalua(c, f);
    r.cargaParcialConsumo.puntos.push_back({100.0f * f, f * p});
    r.cargaParcialRatio.puntos.push_back({100.0f * f, p > 0.0f ? f / p : 0.0f});
  }
}

// Pushes the same x to the three charts, which keeps their series equal in length.
void PuntoTemperatura(CurvasTemperatura& r, int j, float x, float cap, float con) {
  r.capacidad[j].puntos.push_back({x, cap});
  r.consumo[j].puntos.push_back({x, con});
  r.ratio[j].puntos.push_back({x, Cociente(cap, con)});
}

constexpr std::array<float, 3> kTws_AW_Frio{7, 10, 15};
constexpr std::array<float, 3> kTws_AW_Calor{35, 45, 55};
constexpr std::array<float, 3> kTi_AA_Calor{20, 22, 25};
constexpr std::array<float, 3> kThi_AA_Frio{17, 19, 21};

// Lower range first, then upper, into the same series. `titulos`: which ranges set them.
enum class TitulosCalor { RangoBajo, CualquierRango };
// The two ranges use different coefficients but feed the same three series, so a line may jump
// where the change-over falls.
CurvasTemperatura Calor(const CoefCalor& c, const std::array<float, 3>& u, const char* prefijo, TitulosCalor t) {
  CurvasTemperatura r;
  const Rangos g = RangosCambio(c.teCambio);
  for (int x = g.bajoDesde; x <= g.bajoHasta; ++x)
    for (int j = 0; j < 3; ++j)
      PuntoTemperatura(r, j, static_cast<float>(x), Evalua(c.capacidadBaja, u[j], static_cast<float>(x)),
                       Evalua(c.consumoBajo, u[j], static_cast<float>(x)));
  for (int x = g.altoDesde; x <= g.altoHasta; ++x)
    for (int j = 0; j < 3; ++j)
      PuntoTemperatura(r, j, static_cast<float>(x), Evalua(c.capacidadAlta, u[j], static_cast<float>(x)),
                       Evalua(c.consumoAlto, u[j], static_cast<float>(x)));
  const bool bajo = g.bajoHasta >= g.bajoDesde;
  const bool alto = g.altoHasta >= g.altoDesde;
  // With a change-over of -20 only the upper range has points: under RangoBajo the titles stay
  // unset and the chart keeps its earlier ones, while CualquierRango sets them.
  if (bajo || (t == TitulosCalor::CualquierRango && alto)) {
    PonTitulos(r.capacidad, prefijo, u);
    PonTitulos(r.consumo, prefijo, u);
    PonTitulos(r.ratio, prefijo, u);
  }
  CargaParcial(c.cargaParcial, r);
  return r;
}

}  // namespace

// Whole-degree limits for both ranges. A change-over of 7.5 gives -15..7 and 7..25, so 7 is drawn
// with both sets of coefficients; -2.5 gives -15..-3 and -2..25.
Rangos RangosCambio(float t) {
  Rangos r;
  if (std::isnan(t)) {
    // NaN cannot be clamped or converted to an integer, so both ranges are left empty: the lower
    // one by default, the upper one by starting at 26.
    r.altoDesde = r.altoHasta + 1;
    return r;
  }
  const float tope = std::clamp(t, -static_cast<float>(kLimiteRango), static_cast<float>(kLimiteRango));
  // Below -15 the default -16 stays, which keeps the lower loop from running.
  if (tope >= -15.0f) r.bajoHasta = static_cast<int>(std::floor(tope));
  // The cap of 26 makes the upper range exactly empty for a change-over past 25: 30 gives -15..30
  // and 26..25.
  r.altoDesde = std::min(platform::truncateToInt(tope), r.altoHasta + 1);
  return r;
}

CurvasTemperatura DibujaCurvasFrioAW(const CoefFrio& c) {
  CurvasTemperatura r;
  for (int x = 15; x <= 40; ++x)
    for (int j = 0; j < 3; ++j) {
      const float xf = static_cast<float>(x);
      PuntoTemperatura(r, j, xf, Evalua(c.capacidad, kTws_AW_Frio[j], xf), Evalua(c.consumo, kTws_AW_Frio[j], xf));
    }
  PonTitulos(r.capacidad, "Tws=", kTws_AW_Frio);
  PonTitulos(r.consumo, "Tws=", kTws_AW_Frio);
  PonTitulos(r.ratio, "Tws=", kTws_AW_Frio);
  CargaParcial(c.cargaParcial, r);
  return r;
}

CurvasTemperatura DibujaCurvasCalorAW(const CoefCalor& c) {
  return Calor(c, kTws_AW_Calor, "Tws=", TitulosCalor::RangoBajo);
}

CurvasTemperatura DibujaCurvasCalorAA(const CoefCalor& c) {
  return Calor(c, kTi_AA_Calor, "Ti=", TitulosCalor::CualquierRango);
}

// The capacity curve is relative, so it is multiplied by the rated total before the coil estimate;
// the sensible series come back relative to the rated sensible capacity.
CurvasFrioAA DibujaCurvasFrioAA(const CoefFrio& c, std::string_view seleccion, float qFrioTot1, float qFrioSen1) {
  CurvasFrioAA r;
  const bool vrv = seleccion == "Caudal refrigerante variable";
  const float qt = vrv ? 1.0f : qFrioTot1;
  const float qs = vrv ? 0.7f : qFrioSen1;
  for (int x = 20; x <= 45; ++x)
    for (int j = 0; j < 3; ++j) {
      const float te = static_cast<float>(x);
      const float thi = kThi_AA_Frio[j];
      const float cap = Evalua(c.capacidad, thi, te);
      const float con = Evalua(c.consumo, thi, te);
      r.capacidad[j].puntos.push_back({te, cap});
      r.consumo[j].puntos.push_back({te, con});
      r.sensibleTi27[j].puntos.push_back(
          {te, EstadoSalidaBateria(27, 19, 35, qt, qs, kPresion, 27.0f, thi, te, cap * qt)});
      r.sensibleTi25[j].puntos.push_back(
          {te, EstadoSalidaBateria(27, 19, 35, qt, qs, kPresion, 25.0f, thi, te, cap * qt)});
      r.ratio[j].puntos.push_back({te, Cociente(cap, con)});
    }
  for (Series3* s : {&r.capacidad, &r.consumo, &r.ratio, &r.sensibleTi27, &r.sensibleTi25})
    PonTitulos(*s, "Thi=", kThi_AA_Frio);
  CargaParcial(c.cargaParcial, r);
  return r;
}

CurvasGenerador DibujaCurvasGenerador(const Cubica& cC, const Cubica& gC) {
  CurvasGenerador r;
  for (int i = 0; i <= 100; ++i) {
    // The load polynomial takes a fraction from 0 to 1 although x is drawn in percent; the
    // temperature polynomial below takes degrees as they are.
    const float f = static_cast<float>(i) * 0.01f;
    r.rendimientoCarga.puntos.push_back({100.0f * f, Evalua(cC, f)});
  }
  for (int t = 30; t <= 90; ++t)
    r.rendimientoTemperatura.puntos.push_back({static_cast<float>(t), Evalua(gC, static_cast<float>(t))});
  return r;
}

bool EsEquipoAA(std::string_view s) {
  return s == "Caudal refrigerante variable" || s == "Equipo de Ventana" || s == "Equipo Split" ||
         s == "Equipo Conductos" || s == "Equipo MultiSplit";
}

float EstadoSalidaBateria(float tiNom, float thiNom, float teNom, float qtNom, float qsNom, float presion, float tiB,
                          float thiB, float teB, float qtB) {
  if (qtNom == 0.0f || qsNom == 0.0f) return 0.0f;
  const float r =
      TFunBas::FraccionCargaSensibleBateria(tiNom, thiNom, teNom, qtNom, qsNom, presion, tiB, thiB, teB, qtB);
  // The inputs may be typed by hand, so a point with no finite solution becomes 0 here, before it
  // can reach a chart or a product.
  return std::isfinite(r) ? r : 0.0f;
}

ResultadoPuntoB CalculaPuntoB(const EntradasPuntoB& e) {
  ResultadoPuntoB r;
  // The estimate is a fraction of the nominal sensible capacity: 0.9 with 6 kW nominal gives 5.4
  // kW, and against a real 5 kW an error of +8 %.
  const float f = EstadoSalidaBateria(26.7f, 19.4f, 35.0f, e.qtNom, e.qsNom, kPresion, e.tiB, e.thiB, e.teB, e.qtB);
  r.qsB = f * e.qsNom;
  if (e.qsReal != 0.0f) {
    const float err = (r.qsB - e.qsReal) * 100.0f / e.qsReal;
    r.error = std::isfinite(err) ? err : 0.0f;
  }
  return r;
}

// Each variable has a linear and a square term and there is no cross term, unlike aR, whose sixth
// coefficient multiplies Thi by Te.
float CurvaSensible7(const CamposInstalacion& i, float thi, float ti, float te) {
  const auto& e = i.eR;
  const long double h = thi, s = ti, x = te;
  return static_cast<float>(e[0] + e[1] * h + e[2] * h * h + e[3] * s + e[4] * s * s + e[5] * x + e[6] * x * x);
}

float CurvaBicuadratica(const CamposInstalacion& i, float thi, float te) {
  const auto& a = i.aR;
  const long double h = thi, x = te;
  return static_cast<float>(a[0] + a[1] * h + a[2] * h * h + a[3] * x + a[4] * x * x + a[5] * h * x);
}

namespace {

// Reference unit, kW: total capacity by Te and Thi; sensible by Te, Thi and Ti.
constexpr float kTotal[6][4] = {{7.09f, 7.68f, 8.32f, 8.97f}, {6.91f, 7.47f, 8.09f, 8.70f},
                                {6.71f, 7.27f, 7.85f, 8.47f}, {6.53f, 7.06f, 7.62f, 8.17f},
                                {6.33f, 6.83f, 7.35f, 7.91f}, {5.92f, 6.39f, 6.89f, 7.38f}};
// Indexed by position in kAshareTe, kAshareThi and kAshareTi: [2][2][4] is 6.04 at 35, 19.4 and
// 26.7 ºC, the nominal point.
constexpr float kSensible[6][4][5] = {
    {{6.21f, 6.77f, 7.18f, 7.38f, 7.56f},
     {5.16f, 5.71f, 6.27f, 6.80f, 7.35f},
     {4.01f, 4.57f, 5.13f, 5.65f, 6.21f},
     {2.87f, 3.40f, 3.96f, 4.48f, 5.04f}},
    {{6.12f, 6.68f, 7.03f, 7.21f, 7.41f},
     {5.10f, 5.63f, 6.18f, 6.71f, 7.27f},
     {3.93f, 4.48f, 5.04f, 5.57f, 6.12f},
     {2.75f, 3.31f, 3.87f, 4.39f, 4.95f}},
    {{6.07f, 6.59f, 6.89f, 7.06f, 7.24f},
     {5.01f, 5.54f, 6.09f, 6.62f, 7.18f},
     {3.84f, 4.39f, 4.95f, 5.48f, 6.04f},
     {2.67f, 3.22f, 3.75f, 4.31f, 4.86f}},
    {{5.98f, 6.53f, 6.71f, 6.89f, 7.06f},
     {4.92f, 5.45f, 6.01f, 6.53f, 7.06f},
     {3.75f, 4.31f, 4.83f, 5.39f, 5.95f},
     {2.58f, 3.14f, 3.66f, 4.22f, 4.75f}},
    {{5.89f, 6.39f, 6.53f, 6.71f, 6.89f},
     {4.83f, 5.36f, 5.92f, 6.45f, 6.89f},
     {3.66f, 4.22f, 4.75f, 5.30f, 5.83f},
     {2.49f, 3.02f, 3.57f, 4.13f, 4.66f}},
    {{5.71f, 6.04f, 6.21f, 6.36f, 6.50f},
     {4.66f, 5.19f, 5.74f, 6.27f, 6.50f},
     {3.49f, 4.04f, 4.57f, 5.13f, 5.65f},
     {2.31f, 2.84f, 3.40f, 3.93f, 4.48f}},
};

// These lists hold the 19 and 27 ºC of the nominal point that SeriesComparacion passes to the coil
// estimate.
constexpr std::array<float, 4> kThiComparacion{15.0f, 17.2f, 19.0f, 21.7f};
constexpr std::array<float, 5> kTiComparacion{22.2f, 23.3f, 24.4f, 25.6f, 27.0f};

std::array<Serie, 8> SeriesVacias() {
  std::array<Serie, 8> s;
  // Titles are set before the item is checked, so an index out of range still returns titled
  // series, without points.
  for (int k = 0; k < 8; ++k) s[k].titulo = kTitulosChart2[k];
  return s;
}

}  // namespace

// The arguments are table positions, not temperatures, and are not checked: te 0 to 5, thi 0 to 3
// and, for the sensible table, ti 0 to 4.
float AshareTotal(int te, int thi) { return kTotal[te][thi]; }
float AshareSensible(int te, int thi, int ti) { return kSensible[te][thi][ti]; }

std::array<Serie, 8> SeriesAshare(int item) {
  auto s = SeriesVacias();
  if (item < 0 || item > 4) return s;
  for (int t = 0; t < 6; ++t)
    for (int j = 0; j < 4; ++j) {
      const float te = kAshareTe[t];
      // The estimate is a fraction, so the factor 6.04 brings it to kW, the unit of the table.
      // Even series hold the estimate and odd ones the table: Thi 19.4 fills series 4 and 5.
      const float modelo = EstadoSalidaBateria(26.7f, 19.4f, 35.0f, 7.85f, 6.04f, kPresion, kAshareTi[item],
                                               kAshareThi[j], te, kTotal[t][j]) *
                           6.04f;
      s[2 * j].puntos.push_back({te, modelo});
      s[2 * j + 1].puntos.push_back({te, kSensible[t][j][item]});
    }
  return s;
}

std::array<Serie, 8> SeriesComparacion(const CamposInstalacion& inst, float fb, int item) {
  auto s = SeriesVacias();
  if (item < 0 || item > 4) return s;
  const float ti = kTiComparacion[item];
  for (float te : kAshareTe)
    for (int j = 0; j < 4; ++j) {
      const float thi = kThiComparacion[j];
      const float sens = CurvaSensible7(inst, thi, ti, te);
      const float q = CurvaBicuadratica(inst, thi, te);
      // Nominal total is 1 and nominal sensible `fb`, because q comes from a relative curve; the
      // result is relative too and stands beside the eR value without scaling.
      const float m = EstadoSalidaBateria(27, 19, 35, 1, fb, kPresion, ti, thi, te, q);
      s[2 * j].puntos.push_back({te, m});
      s[2 * j + 1].puntos.push_back({te, sens});
    }
  return s;
}

PaginaCurvas PaginaDeSeleccion(int generador, std::string_view s) {
  if (generador == 1) {
    if (EsEquipoAA(s)) return PaginaCurvas::EquiposAA;
    if (s == "1 BC aire-agua" || s == "1 BC aire-agua + 1 Caldera") return PaginaCurvas::EquiposAW;
    if (s == "1 Calentador" || s == "1 Caldera" || s == "1 Caldera Mixta") return PaginaCurvas::Generadores;
  } else if (generador == 2 && s == "1 BC aire-agua + 1 Caldera") {
    // The same configuration opens the heat pump page for generator 1 and the boiler page for
    // generator 2.
    return PaginaCurvas::Generadores;
  }
  return PaginaCurvas::Ninguna;
}

// The pointers lead into `i`, so the list must not outlive it. Both equipment pages address the
// same fields; only the suffix differs, as in "EaaR0AA" and "EaaR0".
std::vector<std::pair<std::string, float*>> CamposPagina(CamposInstalacion& i, PaginaCurvas pagina) {
  std::vector<std::pair<std::string, float*>> r;
  auto fila = [&r](const char* raiz, const char* sufijo, auto& campos) {
    for (std::size_t k = 0; k < campos.size(); ++k)
      r.emplace_back(std::string(raiz) + std::to_string(k) + sufijo, &campos[k]);
  };
  if (pagina == PaginaCurvas::Generadores) {
    fila("EcC", "", i.cC);
    fila("EgC", "", i.gC);
    return r;
  }
  if (pagina == PaginaCurvas::Ninguna) return r;
  const bool aa = pagina == PaginaCurvas::EquiposAA;
  const char* suf = aa ? "AA" : "";
  fila("EaaR", suf, i.aR);
  if (aa) fila("EeR", suf, i.eR);
  fila("EbaR", suf, i.bR);
  fila("EcR", suf, i.cR);
  fila("EaaQ", suf, i.aaQ);
  fila("EabQ", suf, i.abQ);
  fila("EbaQ", suf, i.baQ);
  fila("EbbQ", suf, i.bbQ);
  r.emplace_back(aa ? "EditTeCambioAA" : "EditTeCambio", &i.TeCambio);
  fila("EcQ", suf, i.cQ);
  return r;
}

std::string TextoCoeficiente(float valor, bool cambio) {
  if (cambio) return FormatoComa(valor, 1);
  // Catches negative zero as well, which compares equal to 0.
  if (valor == 0.0f) return "0";
  // The float's shortest decimal, up to the page's eight decimals and without the zeros that
  // pad them ("1,0914", not "1,09140000"): its binary tail ("1,09140003" for 1,0914) is no
  // digit of the coefficient.
  char texto[32];
  // The shortest form may have an exponent, such as 1e-05, so it is read back as a double and
  // formatted again rather than trimmed as text.
  const auto fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
  double decimal = valor;
  std::from_chars(texto, fin, decimal);
  std::string r = platform::formatFixed(decimal, 8, ',');
  while (r.back() == '0') r.pop_back();
  // The comma stops the removal of zeros, so 10 goes from "10,00000000" to "10," and then "10",
  // keeping its own zero.
  if (r.back() == ',') r.pop_back();
  // A tiny negative value such as -1e-9 rounds to "-0,00000000" and is cut to "-0".
  return r == "-0" ? "0" : r;
}

void GuardaCurvasInstalacion(CamposInstalacion& inst, PaginaCurvas pagina,
                             const std::function<std::optional<std::string>(const std::string&)>& textoDe,
                             const std::function<void(const std::string&, const std::string&)>& muestra,
                             const TFunBas::DominioCurvas& dominio) {
  // Copied before any write, as the limits are checked only once the whole page is stored, and a
  // refused curve needs its former coefficients.
  CamposInstalacion antes = inst;
  for (auto& [nombre, campo] : CamposPagina(inst, pagina)) {
    const std::optional<std::string> tecleado = textoDe(nombre);
    // No text means an untouched edit; reading its rounded display back would lose digits of the
    // stored value.
    if (!tecleado) continue;
    const std::string& t = *tecleado;
    const char* clave = campo == &inst.TeCambio ? "TeCambio" : "CoefCurva";
    if (t.empty() || t == "0" || t == "00") {
      *campo = 0.0f;
    } else if (const std::optional<float> v = TFunBas::ParametroLeido(t, clave)) {
      *campo = *v;
    } else {
      *campo = TFunBas::ValidaConservando(t, clave, *campo);
      if (muestra) muestra(nombre, TextoCoeficiente(*campo, campo == &inst.TeCambio));
    }
  }
  // A typed coefficient (or change-over) that makes its curve leave what a machine gives over
  // its working range is told, and the curve keeps what it held.
  const auto campos = CamposPagina(inst, pagina);
  for (const TFunBas::CurvaFuera& f : TFunBas::CurvasFueraDeLimites(inst, dominio)) {
    std::size_t n = 0;
    float* c = TFunBas::CoeficientesDeGrupo(inst, f.grupo, n);
    float* a = TFunBas::CoeficientesDeGrupo(antes, f.grupo, n);
    const bool calor = f.grupo == "aaQ" || f.grupo == "abQ" || f.grupo == "baQ" || f.grupo == "bbQ";
    // Only the four heating curves depend on the change-over, so a new one can put them out of
    // limits with their coefficients unchanged.
    const bool cambio = calor && !(inst.TeCambio == antes.TeCambio);
    // A curve that was already out of limits before this call is neither reported nor altered.
    if (!cambio && std::equal(c, c + n, a)) continue;  // not what was typed
    platform::dialog().message("Valor fuera de rango", f.mensaje + "; se mantiene la curva anterior.",
                               platform::Icon::None);
    std::copy(a, a + n, c);
    // Once the change-over is back, `cambio` is false for the heating curves still to come, so
    // they are refused only if their own coefficients changed.
    if (cambio) inst.TeCambio = antes.TeCambio;
    if (!muestra) continue;
    // Refreshes the edits whose fields lie inside the restored group, found by address, plus the
    // change-over when it was put back.
    for (const auto& [nombre, campo] : campos)
      if ((campo >= c && campo < c + n) || (cambio && campo == &inst.TeCambio))
        muestra(nombre, TextoCoeficiente(*campo, campo == &inst.TeCambio));
  }
}

}  // namespace curvas
