// The HE1 checks: maximum U values, K, n50, July solar gains, condensation of the
// closures and at the thermal bridges, and their summary.
#include <cmath>

#include "compliance/Comprobaciones.h"
#include "dominio/ZonaClimatica.h"
#include "funbas/Exigencias.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Psicrometria.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"

namespace cumplimiento {

namespace {

// --- maximum U values -----------------------------------------------------------

// Where an element's value comes from.
enum class Origen { Almacenada, Composicion };

// An element of the rows 1 to 6 and 10 to 12. `figura` is the position in
// FigurasElementos (stored, ground or effective U); `area` is the element's area
// (nothing: no area condition).
struct ElementoU {
  int fila;  // 1..13
  int ranura;
  int figura;  // -1: the composition's U
  int marca;   // renovation flag
  float (*area)(const Recinto&);
};

template <std::size_t N>
float SumaPositivas(const std::array<float, N>& a) {
  float t = 0;
  for (float v : a)
    if (v > 0) t += v;
  return t;
}

// clang-format off
constexpr ElementoU kElementosU[] = {
    // Row 1: exterior walls, stored U, six orientation areas.
    {1, 0, FiguraBC::UMuroExt1, RMuroExt1Reh + 0, [](const Recinto& z) { return SumaPositivas(z.AreaMuroExt[0]); }},
    {1, 1, FiguraBC::UMuroExt2, RMuroExt1Reh + 1, [](const Recinto& z) { return SumaPositivas(z.AreaMuroExt[1]); }},
    {1, 2, FiguraBC::UMuroExt3, RMuroExt1Reh + 2, [](const Recinto& z) { return SumaPositivas(z.AreaMuroExt[2]); }},
    {1, 3, FiguraBC::UMuroExt4, RMuroExt1Reh + 3, [](const Recinto& z) { return SumaPositivas(z.AreaMuroExt[3]); }},
    {1, 4, FiguraBC::UMuroExt5, RMuroExt1Reh + 4, [](const Recinto& z) { return SumaPositivas(z.AreaMuroExt[4]); }},
    // Row 2: ground, ground U.
    {2, 31, FiguraBC::UEqSueloTerr1, RSueloTerreno1Reh + 0, [](const Recinto& z) { return z.AreaSueloTerreno[0]; }},
    {2, 32, FiguraBC::UEqSueloTerr2, RSueloTerreno1Reh + 1, [](const Recinto& z) { return z.AreaSueloTerreno[1]; }},
    {2, 33, FiguraBC::UEqSueloTerr3, RSueloTerreno1Reh + 2, [](const Recinto& z) { return z.AreaSueloTerreno[2]; }},
    {2, 5, FiguraBC::UEqMuroTerr1, RMuroTerreno1Reh + 0, [](const Recinto& z) { return z.AreaMuroTerreno[0]; }},
    {2, 6, FiguraBC::UEqMuroTerr2, RMuroTerreno1Reh + 1, [](const Recinto& z) { return z.AreaMuroTerreno[1]; }},
    // Row 3: partitions to unconditioned spaces, effective U.
    {3, 11, FiguraBC::UEqMuroOtro3, RMuroOLocal1Reh + 0, [](const Recinto& z) { return z.AreaMuroOtroLocal[0]; }},
    {3, 13, FiguraBC::UEqMuroOtro7, RMuroOLocal1Reh + 1, [](const Recinto& z) { return z.AreaMuroOtroLocal[1]; }},
    {3, 27, FiguraBC::UEqTechoVent1, RCubiertaOLocal1Reh + 0, [](const Recinto& z) { return z.AreaCubiertaVentilada[0]; }},
    {3, 29, FiguraBC::UEqTechoVent3, RCubiertaOLocal1Reh + 1, [](const Recinto& z) { return z.AreaCubiertaVentilada[1]; }},
    {3, 36, FiguraBC::UEqSueloVent1, RSueloOLocal1Reh + 0, [](const Recinto& z) { return z.AreaSueloOtroLocal[0]; }},
    {3, 38, FiguraBC::UEqSueloVent3, RSueloOLocal1Reh + 1, [](const Recinto& z) { return z.AreaSueloOtroLocal[1]; }},
    {3, 40, FiguraBC::UEqSueloOtro1, RSueloVacio1Reh + 0, [](const Recinto& z) { return z.AreaSueloVacioSanitario[0]; }},
    {3, 41, FiguraBC::UEqSueloOtro3, RSueloVacio1Reh + 1, [](const Recinto& z) { return z.AreaSueloVacioSanitario[1]; }},
    // Row 4: party elements, stored U.
    {4, 7, FiguraBC::UMuroOtro1, RMuroDusoMedianera1Reh + 0, [](const Recinto& z) { return z.AreaMuroAdiabatico[0]; }},
    {4, 8, FiguraBC::UMuroOtro5, RMuroDusoMedianera1Reh + 1, [](const Recinto& z) { return z.AreaMuroAdiabatico[1]; }},
    {4, 23, FiguraBC::UTechoOtro1, RCubiertaDUsoMedianera1Reh + 0, [](const Recinto& z) { return z.AreaCubiertaAdiabatica[0]; }},
    {4, 24, FiguraBC::UTechoOtro2, RCubiertaDUsoMedianera1Reh + 1, [](const Recinto& z) { return z.AreaCubiertaAdiabatica[1]; }},
    {4, 42, FiguraBC::USueloOtro2, RSueloDUsoMedianera1Reh + 0, [](const Recinto& z) { return z.AreaSueloAdiabatico[0]; }},
    {4, 43, FiguraBC::USueloOtro4, RSueloDUsoMedianera1Reh + 1, [](const Recinto& z) { return z.AreaSueloAdiabatico[1]; }},
    // Row 5: floors over the outside air.
    {5, 34, FiguraBC::USueloExt1, RSueloExterior1Reh + 0, [](const Recinto& z) { return z.AreaSueloExt[0]; }},
    {5, 35, FiguraBC::USueloExt2, RSueloExterior1Reh + 1, [](const Recinto& z) { return z.AreaSueloExt[1]; }},
    // Row 6: roofs (sunlit flat area, six pitched areas).
    {6, 15, FiguraBC::UTechoExt1, RCubiertaExt1Reh + 0, [](const Recinto& z) { return z.AreaCubiertaHzSol[0]; }},
    {6, 16, FiguraBC::UTechoExt2, RCubiertaExt1Reh + 1, [](const Recinto& z) { return z.AreaCubiertaHzSol[1]; }},
    {6, 17, FiguraBC::UTechoExt3, RCubiertaExt1Reh + 2, [](const Recinto& z) { return z.AreaCubiertaHzSol[2]; }},
    {6, 18, FiguraBC::UTechoInc1, RCubiertaExtInc1Reh + 0, [](const Recinto& z) { return SumaPositivas(z.AreaCubiertaIncl[0]); }},
    {6, 19, FiguraBC::UTechoInc2, RCubiertaExtInc1Reh + 1, [](const Recinto& z) { return SumaPositivas(z.AreaCubiertaIncl[1]); }},
    {6, 20, FiguraBC::UTechoInc3, RCubiertaExtInc1Reh + 2, [](const Recinto& z) { return SumaPositivas(z.AreaCubiertaIncl[2]); }},
    // Rows 10 to 12: interior partitions, composition U, no area condition.
    {10, 25, -1, RCubiertaInteriorMUso1Reh + 0, nullptr},
    {10, 26, -1, RCubiertaInteriorMUso1Reh + 1, nullptr},
    {10, 44, -1, RSueloInteriorMUso1Reh + 0, nullptr},
    {10, 45, -1, RSueloInteriorMUso1Reh + 1, nullptr},
    {11, 9, -1, RMuroInteriorMUso1Reh + 0, nullptr},
    {11, 10, -1, RMuroInteriorMUso1Reh + 1, nullptr},
    {12, 46, -1, RMuroInteriorDUso1Reh + 0, nullptr},
    {12, 47, -1, RMuroInteriorDUso1Reh + 1, nullptr},
    {12, 48, -1, RCubiertaInteriorDUso1Reh + 0, nullptr},
    {12, 49, -1, RCubiertaInteriorDUso1Reh + 1, nullptr},
    {12, 50, -1, RSueloInteriorDUso1Reh + 0, nullptr},
    {12, 51, -1, RSueloInteriorDUso1Reh + 1, nullptr},
};
// clang-format on

constexpr const char* kConceptosU[13] = {
    "Muros en contacto con el aire exterior",
    "Cerramientos en contacto con el terreno",
    "Particiones interiores en contacto con espacios no habitables",
    "Medianerías y particiones sin flujo de calor",
    "Suelos en contacto con el aire exterior",
    "Cubiertas en contacto con el aire exterior",
    "Huecos (ventanas y lucernarios)",
    "Escaparates",
    "Puertas",
    "Particiones horizontales entre unidades del mismo uso",
    "Particiones verticales entre unidades del mismo uso",
    "Particiones entre unidades de distinto uso",
    "Permeabilidad al aire de los huecos (m3/h m2)",
};

// --- condensation -----------------------------------------------------------------

// A tested closure kind: surface resistances of its exterior and interior faces and
// whether its first stored layer is on the interior side (the exterior floors).
struct CerramientoEnsayado {
  int desde, hasta;  // slots of one duplicate group
  double rse, rsi;   // m2K/W
  bool interiorPrimero;
};
// Walls 25 / 7.69, roofs 25 / 10 W/m2K. The exterior floors' category gives 5.88 to
// the interior face and 25 to the exterior one, each at its own face.
constexpr CerramientoEnsayado kEnsayados[] = {
    {0, 4, 1 / 25.0, 1 / 7.69, false},
    {15, 20, 1 / 25.0, 1 / 10.0, false},
    {21, 22, 1 / 25.0, 1 / 10.0, false},
    {34, 35, 1 / 25.0, 1 / 5.88, true},
};

constexpr const char* kNombresRanura[52] = {
    "MuroExt1",   "MuroExt2",   "MuroExt3",   "MuroExt4",   "MuroExt5",   "MuroTerr1",  "MuroTerr2",  "MuroOtro1",
    "MuroOtro5",  "MuroOtro2",  "MuroOtro6",  "MuroOtro3",  "MuroExt6",   "MuroOtro7",  "MuroExt7",   "TechoExt1",
    "TechoExt2",  "TechoExt3",  "TechoInc1",  "TechoInc2",  "TechoInc3",  "TechoTerr1", "TechoTerr2", "TechoOtro1",
    "TechoOtro2", "TechoInt1",  "TechoInt2",  "TechoVent1", "TechoVent2", "TechoVent3", "TechoVent4", "SueloTerr1",
    "SueloTerr2", "SueloTerr3", "SueloExt1",  "SueloExt2",  "SueloVent1", "MuroExt8",   "SueloVent3", "MuroExt9",
    "SueloOtro1", "SueloOtro3", "SueloOtro2", "SueloOtro4", "SueloInt1",  "SueloInt2",  "MuroOtro8",  "MuroOtro9",
    "TechoInt3",  "TechoInt4",  "SueloInt3",  "SueloInt4"};

// The seven junctions: caption, description, fRsi of the construction record.
struct Junta {
  const char* tipo;
  const char* nombre;
  float Construccion::*fRsi;
};
constexpr Junta kJuntas[7] = {
    {"Frente de forjado", "Encuentro de fachada con forjado", &Construccion::fi_Puentes_forjados},
    {"Cubierta", "Encuentro de fachada con cubierta", &Construccion::fi_Puentes_cubiertas},
    {"Suelo exterior", "Encuentro de fachada con suelo en contacto con el aire",
     &Construccion::fi_Puentes_suelo_exterior},
    {"Esquina saliente", "Esquina saliente de fachada", &Construccion::fi_Puentes_esquina_saliente},
    {"Contorno de hueco", "Contorno de ventanas y puertas", &Construccion::fi_Puentes_ventanas},
    {"Pilar", "Pilar integrado en fachada", &Construccion::fi_Puentes_pilares},
    {"Solera", "Encuentro de fachada con solera", &Construccion::fi_Puentes_suelo_terreno},
};

std::string F(double v, int p, int d, char s) { return platform::complianceFixed(v, p, d, s); }

bool EsSI(const Edificio& e, std::string_view clave) { return TFunBas::ExigenciaSeAplica(e, clave); }

constexpr const char* kNoAplicable = "No aplicable";
// A row above its limit that the reform's K comparison lets pass.
constexpr const char* kCumpleCompensada = "Cumple por K (3.1.1.2)";

}  // namespace

bool EnAmbitoDeIntervencion(const DatosGenerales& g) {
  const std::string a = TFunBas::ExigenciaAplicable("HE1Klim", g.Modo_trabajo, g.TipoCalculoHE);
  return a == "SI" || a == "NO";
}

// DB-HE 2019 HE1 §1: new buildings, and existing ones under an intervention.
bool HE1Aplica(const Edificio& e) { return EnAmbitoDeIntervencion(e.GetDatosGenerales()); }

const char* TextoVeredicto(Veredicto v) {
  switch (v) {
    case Veredicto::Cumple: return "Cumple";
    case Veredicto::NoCumple: return "No Cumple";
    case Veredicto::NoAplicable: return "No Aplicable";
  }
  return "";
}

LimitesHE1 LeeTablasHE1(const TablasLimites& tablas, const Edificio& e) {
  LimitesHE1 l;
  const std::string zona = e.GetLocalizacion().zona_temperatura;
  l.indicadores = huecos::LimitesDeZona(tablas, zona, e.GetDatosGenerales());
  if (const auto m = ValoresMaximosDeZona(tablas, zona)) {
    l.maximos = *m;
    l.zonaEnValoresMaximos = true;
  }
  return l;
}

bool ExentoDeK(const BaseCalculo& b) {
  const double calefaccion = std::abs(b.Mes(MensualBC::DemandaCalefaccion)[0]);
  const double refrigeracion = std::abs(b.Mes(MensualBC::DemandaRefrigeracion)[0]);
  return calefaccion < kDemandaExencionK && refrigeracion < kDemandaExencionK;
}

namespace {

// The rows whose elements take part in the building's K: exterior walls, ground, exterior
// floors, roofs and every opening (windows, skylights, shop windows, doors).
bool FilaEnK(int fila) {
  return fila == 1 || fila == 2 || fila == 5 || fila == 6 || fila == 7 || fila == 8 || fila == 9;
}

bool EsReforma(const DatosGenerales& g) {
  return EsExistente(g.Modo_trabajo) && std::string_view(g.TipoCalculoHE).starts_with("Reforma");
}

}  // namespace

ResultadoValoresMaximos ComprobacionValoresMaximos(const Edificio& e, const BaseCalculo& b, const LimitesHE1& l,
                                                   char sep) {
  ResultadoValoresMaximos r;
  auto cuenta = [&](int marca) { return TFunBas::LimiteUJuzga(e, marca); };
  auto limite = [&](int fila) -> double { return l.maximos.valor[static_cast<std::size_t>(fila - 1)].value_or(0.0f); };
  std::array<double, 13> valor{};
  // Sum of A (U - Ulim) over the judged elements of K.
  double excesoK = 0;
  auto toma = [&](int fila, double v, double area) {
    double& actual = valor[static_cast<std::size_t>(fila - 1)];
    if (v > actual) actual = v;
    if (FilaEnK(fila)) excesoK += area * (v - limite(fila));
  };
  const Recinto& z = *e.GetRecinto(0);
  for (const ElementoU& el : kElementosU) {
    if (!cuenta(z.MarcasRehabilitacion[static_cast<std::size_t>(el.marca)])) continue;
    const double area = el.area ? el.area(z) : 0.0;
    if (el.area && !(area > 0)) continue;
    const double v =
        el.figura >= 0 ? b.FigurasElementos[static_cast<std::size_t>(el.figura)] : e.GetComposicion(el.ranura)->U;
    toma(el.fila, v, area);
  }
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    // An empty group is no window of the building: neither its U nor its permeability count.
    const double area = huecos::AreaGrupoHuecos(h);
    if (!cuenta(h.HuecoReh) || !(area > 0)) continue;
    const int tipo = h.Tipo_de_hueco;
    const int fila = tipo == 0 || tipo == 2 ? 7 : tipo == 1 ? 9 : tipo == 3 ? 8 : 0;
    if (fila) toma(fila, TFunBas::UHueco(e, g + 1, 0, 0), area);
    if (tipo != 1) toma(13, h.Permeabilidad_Ventanas, 0);
  }
  // DB-HE 2019 HE1 §3.1.1.2: in a reform the values of Tabla 3.1.1.a-HE1 may be exceeded when K
  // with the final U of the affected elements does not exceed K with the table's values; over
  // the same envelope area, when the sum of A (U - Ulim) over them is not above 0.
  const bool reforma = EsReforma(e.GetDatosGenerales());
  if (reforma) r.excesoK = excesoK;
  const bool compensa = reforma && !(excesoK > 1e-9);
  for (std::size_t i = 0; i < 13; ++i) {
    FilaHE& f = r.filas[i];
    f.concepto = kConceptosU[i];
    const double lim = l.maximos.valor[i].value_or(0.0f);
    f.limite = lim;
    if (valor[i] != 0.0) f.valor = valor[i];
    f.textoValor = f.valor ? F(*f.valor, 5, 2, sep) : "---";
    f.textoLimite = F(lim, 5, 2, sep);
    // A row that judged no element reached no verdict: it does not apply, never "Cumple".
    if (!f.valor) {
      f.veredicto = Veredicto::NoAplicable;
      f.textoVeredicto = kNoAplicable;
      continue;
    }
    const bool supera = valor[i] > lim;
    const bool compensada = supera && compensa && FilaEnK(static_cast<int>(i) + 1);
    const bool falla = supera && !compensada;
    f.veredicto = falla ? Veredicto::NoCumple : Veredicto::Cumple;
    f.textoVeredicto = falla ? "No cumple" : compensada ? kCumpleCompensada : "Cumple";
    if (falla) r.cumple = false;
    if (compensada) r.compensada = true;
  }
  r.aplica = false;
  for (const FilaHE& f : r.filas) r.aplica = r.aplica || f.veredicto != Veredicto::NoAplicable;
  return r;
}

ResultadoK ComprobacionK(const Edificio& e, const BaseCalculo& b, const huecos::IndicadoresHE1& ind,
                         const LimitesHE1& l, char sep) {
  ResultadoK r;
  r.UAext = ind.UAext;
  r.Aext = ind.Aext;
  r.UAterr = ind.UAterr;
  r.Aterr = ind.Aterr;
  r.UAhuecos = ind.UAhuecos;
  r.Ahuecos = ind.Ahuecos;
  r.PT = ind.PT;
  r.K = ind.K;
  r.volumen = e.GetRecinto(0)->Volumen_total_m3;
  r.area = ind.Aext + ind.Aterr + ind.Ahuecos;
  r.compacidad = ind.compacidad.value_or(0.0);
  // Without an area (or the zone's row) the limit is K1, so the run goes on.
  r.Klim = ind.Klim.value_or(l.indicadores.K1.value_or(0.0f));
  // The areas and the volume as typed; the products and the ratio at their columns' decimals.
  const int dA = std::max(2, ind.decimalesAreas);
  r.rejilla = {{{"", "K*A o K*L", "A"},
                {"Cerramientos exterior", F(r.UAext, 5, 2, sep), F(r.Aext, 5, dA, sep)},
                {"Cerramientos terreno", F(r.UAterr, 5, 2, sep), F(r.Aterr, 5, dA, sep)},
                {"Huecos", F(r.UAhuecos, 5, 2, sep), F(r.Ahuecos, 5, 2, sep)},
                {"Puentes térmicos", F(r.PT, 5, 2, sep), ""}}};
  r.textoCompacidad =
      "Compacidad edificio= Volumen/(Aext+Aterreno) = " + F(r.volumen, 4, platform::decimalsHeld(r.volumen, 1), sep) +
      "/" + F(r.area, 4, dA, sep) + " = " + F(r.compacidad, 4, 3, sep) + "m";
  r.textoK = "K = (KAterr+KAext+KAhuecos+K*Lpuentes)/(Aterr+Aext+Ahuecos) = " + F(r.K, 4, 3, sep) + " [W/m2ºC]";
  r.textoLimite = "Con una compacidad = " + F(r.compacidad, 4, 3, sep) + " y para la zona climática " +
                  NombreZona(l.indicadores.zona) + " tenemos Klimite= " + F(r.Klim, 4, 3, sep) + " [W/m2ºC]";
  r.aplica = EsSI(e, "HE1Kq");
  // HE1 3.1.1.6: heating and cooling demands both below 15 kWh/m2 may be excluded from K.
  r.exento = r.aplica && b.CalculoCompleto && ExentoDeK(b);
  if (!r.aplica) {
    r.textoComparacion = "No Aplicable";
  } else if (r.K > r.Klim) {
    r.textoComparacion = "Como Kedificio (" + F(r.K, 4, 3, sep) + ") > Klimite(" + F(r.Klim, 4, 3, sep) + ")  ";
    r.cumple = r.exento;
  } else {
    r.textoComparacion = "Como Kedificio (" + F(r.K, 4, 3, sep) + ") <= Klimite(" + F(r.Klim, 4, 3, sep) + ") ";
  }
  return r;
}

ResultadoN50 ComprobacionN50(const Edificio& e, const huecos::IndicadoresHE1& ind, const ResultadoK& k, char sep) {
  ResultadoN50 r;
  const DatosGenerales g = e.GetDatosGenerales();
  // DB-HE 2019 HE1 §3.1.3 (4): n50 has a limit only in new private-residential buildings of more
  // than 120 m2; elsewhere there is nothing to meet, so no "Cumple" either.
  if (EsExistente(g.Modo_trabajo)) {
    r.textoComparacion = " No aplicable en el caso de edificio existente";
    return r;
  }
  if (!(e.GetRecinto(0)->Suelo_habitable_m2 > 120)) {
    r.textoComparacion = " No aplicable en este caso ya que Ahabitable es <= 120 m2";
    return r;
  }
  if (!ind.n50Aplica) {
    r.textoComparacion = " No aplicable en edificios de uso distinto del residencial privado";
    return r;
  }
  r.aplica = true;
  r.medido = ind.n50Medido;
  r.n50 = ind.n50.value_or(0.0);
  r.n50lim = ind.n50Lim.value_or(0.0);
  if (r.medido) {
    r.textoObtencion = "nv50= " + F(r.n50, 4, 3, sep) + " [h-1]   Valor medido";
  } else {
    r.rejilla = {{{"", "C*A", "A"},
                  {"Cerramientos opacos", F(16.0 * ind.Aext, 5, 2, sep), F(ind.Aext, 5, 2, sep)},
                  {"Huecos", F(ind.CAhuecos, 5, 2, sep), F(ind.Ahuecos, 5, 2, sep)}}};
    r.textoObtencion = "nv50= 0,629(C0*A0+Ch*Ah)/V = " + F(r.n50, 4, 3, sep) + " [h-1]";
  }
  r.textoLimite = "Con una compacidad = " + F(k.compacidad, 4, 3, sep) +
                  " tenemos nv50limite= " + F(r.n50lim, 4, 3, sep) + " [h-1]";
  r.cumple = !(r.n50 > r.n50lim);
  r.textoComparacion = "n50edificio (" + F(r.n50, 4, 3, sep) + (r.cumple ? ") <= n50limite(" : ") > n50limite(") +
                       F(r.n50lim, 4, 3, sep) + ")";
  return r;
}

ResultadoControlSolar ComprobacionControlSolar(const Edificio& e, const huecos::IndicadoresHE1& ind, char sep) {
  ResultadoControlSolar r;
  r.AvH = ind.ganancias.AvH;
  r.q = ind.ganancias.q;
  for (double q : r.q) r.suma += q;
  r.ratio = ind.qEdificio.value_or(0.0);
  r.limite = ind.qLimite;
  r.aplica = EsSI(e, "HE1Kq");
  r.cumple = !(r.ratio > r.limite);
  // The facades round the compass from north, the horizontal last; `k` is the row's place in
  // the irradiation order (N, O, SO, S, SE, E, Horiz, NE, NO).
  struct Fila {
    const char* nombre;
    std::size_t k;
  };
  constexpr Fila kFilas[huecos::kNumIrradiaciones] = {{"Norte", 0},   {"Oeste", 1},    {"Suroeste", 2},
                                                      {"Sur", 3},     {"Sureste", 4},  {"Este", 5},
                                                      {"Noreste", 7}, {"Noroeste", 8}, {"Hz.", 6}};
  r.rejilla[0] = {"", "Av*Hsol,julio", "qsol,julio"};
  for (std::size_t i = 0; i < huecos::kNumIrradiaciones; ++i)
    r.rejilla[i + 1] = {kFilas[i].nombre, F(r.AvH[kFilas[i].k], 5, 2, sep), F(r.q[kFilas[i].k], 5, 2, sep)};
  r.textoRatio = "Valor de suma (qsol,julio)/A = " + F(r.ratio, 4, 3, sep);
  r.textoLimite = "Valor límite " + platform::complianceFixed(r.limite, 4, 0, sep) + " [kWh/m2]";
  return r;
}

FactorMinimo FactorTemperaturaMinimo(int clase, double thetaE) {
  FactorMinimo f;
  const double phi = clase == 1 ? 62 : clase == 2 ? 70 : 55;
  f.pi = phi * TFunBas::PresionSaturacion(20) * 0.01;
  // DA DB-HE/2, eq. 13 and 12: Pi = phi * 2337 Pa (20 degC) and psat,min = Pi / 0,8; the
  // lowest surface temperature is its eq. 3 (psat = 610,5 e^(17,269 t / (237,3 + t)), t >= 0)
  // solved for t. The check keeps the document's own formula, not the moist-air functions'
  // (Hyland-Wexler), so its limits are the ones the code publishes.
  f.psatMin = phi * 0.01 * 2337 * 1.25;
  const double L = std::log(f.psatMin / 610.5);
  f.thetaSiMin = 237.3 * L / (17.269 - L);
  f.fRsiMin = thetaE == 20 ? 0 : (f.thetaSiMin - thetaE) / (20 - thetaE);
  if (!(f.fRsiMin >= 0)) f.fRsiMin = 0;
  return f;
}

namespace {

float Suma(const auto& areas) {
  float t = 0;
  for (float a : areas) t += a;
  return t;
}

// The area a tested slot has in the building's zones: a slot without any is no closure of
// the building, whatever layers it still holds.
double AreaRanuraCondensacion(const Edificio& e, int s) {
  double a = 0;
  for (int i = 0; i < e.NumRecintos(); ++i) {
    const Recinto& z = *e.GetRecinto(i);
    if (s <= 4) {
      const auto k = static_cast<std::size_t>(s);
      a += Suma(z.AreaMuroExt[k]) + Suma(z.AreaMuroExtVar[k]);
    } else if (s >= 15 && s <= 17) {
      const auto k = static_cast<std::size_t>(s - 15);
      a += z.AreaCubiertaHzSol[k] + z.AreaCubiertaHzSombra[k];
    } else if (s >= 18 && s <= 20) {
      const auto k = static_cast<std::size_t>(s - 18);
      a += Suma(z.AreaCubiertaIncl[k]) + Suma(z.AreaCubiertaInclSombra[k]);
    } else if (s >= 21 && s <= 22) {
      a += z.AreaCubiertaTerreno[static_cast<std::size_t>(s - 21)];
    } else if (s >= 34 && s <= 35) {
      a += z.AreaSueloExt[static_cast<std::size_t>(s - 34)];
    }
  }
  return a;
}

}  // namespace

ResultadoCondensacion ComprobacionCondensacion(const Edificio& e) {
  ResultadoCondensacion r;
  const Construccion c = e.GetConstruccion();
  const DatosAguaRed agua = e.GetDatosAguaRed();
  const double thetaE = agua[DatosAguaRed::TemperaturaExteriorEnero];
  const double pe = agua[DatosAguaRed::PresionVaporExteriorEnero];
  const FactorMinimo fm = FactorTemperaturaMinimo(c.Clase_de_higrometria, thetaE);
  r.pi = fm.pi;
  r.psatMin = fm.psatMin;
  r.thetaSiMin = fm.thetaSiMin;
  r.fRsiMin = fm.fRsiMin;
  // Compared with the figure the construction record keeps.
  const double fRsiMin = static_cast<float>(fm.fRsiMin);
  for (const CerramientoEnsayado& k : kEnsayados) {
    for (int s = k.desde; s <= k.hasta; ++s) {
      const composicion& comp = *e.GetComposicion(s);
      const int n = comp.NumCapas();
      // A closure given by its U alone still gets the surface check.
      if (!(AreaRanuraCondensacion(e, s) > 0) || (n < 1 && !(comp.U > 0))) continue;
      // Each distinct composition of a group is tested once, under its first slot.
      bool repetida = false;
      for (int t = k.desde; t < s && !repetida; ++t)
        repetida = AreaRanuraCondensacion(e, t) > 0 && e.GetComposicion(t)->Nombre == comp.Nombre &&
                   e.GetComposicion(t)->NumCapas() == n && (n > 0 || e.GetComposicion(t)->U == comp.U);
      if (repetida) continue;

      CerramientoCondensacion cc;
      cc.tipo = kNombresRanura[s];
      cc.nombre = comp.Nombre;
      if (n < 1) {
        cc.fRsi = 1 - 0.25 * comp.U;
        cc.cumple = cc.fRsi > fRsiMin;
        cc.textoVeredicto = cc.cumple ? "Cumple (sólo fRsi: sin capas)" : "No Cumple (sólo fRsi: sin capas)";
        if (!cc.cumple) r.cumple = false;
        r.cerramientos.push_back(std::move(cc));
        continue;
      }
      std::vector<double> sd(static_cast<std::size_t>(n)), R(static_cast<std::size_t>(n));
      double sdT = 0, rT = k.rse + k.rsi;
      for (int j = 0; j < n; ++j) {
        const material& m = *comp.GetMaterial(j);
        sd[static_cast<std::size_t>(j)] = static_cast<double>(m.Espesor) * m.Resisvidad_relativa_vapor;
        // The resistance every U worked out of layers sums (K, the U limits and the demand use that U).
        R[static_cast<std::size_t>(j)] = ResistenciaCapa(m);
        sdT += sd[static_cast<std::size_t>(j)];
        rT += R[static_cast<std::size_t>(j)];
      }
      // U of the same layers the profile below reads.
      cc.fRsi = rT > 0 ? 1 - 0.25 / rT : 1 - 0.25 * comp.U;
      // Face k in stored order; `exterior` layers lie between the face and the outside.
      cc.presion.resize(static_cast<std::size_t>(n) + 1);
      cc.saturacion.resize(static_cast<std::size_t>(n) + 1);
      for (int f = 0; f <= n; ++f) {
        double sdExt = 0, rExt = k.rse;
        const int a = k.interiorPrimero ? f : 0, b = k.interiorPrimero ? n : f;
        for (int j = a; j < b; ++j) {
          sdExt += sd[static_cast<std::size_t>(j)];
          rExt += R[static_cast<std::size_t>(j)];
        }
        const bool superficieExterior = k.interiorPrimero ? f == n : f == 0;
        // Without vapour resistance the interior vapour reaches every face but the outer surface.
        const double p = sdT > 0 ? pe - (pe - fm.pi) * sdExt / sdT : (superficieExterior ? pe : fm.pi);
        const double theta = rT > 0 ? thetaE - (thetaE - 20) * rExt / rT : thetaE;
        cc.presion[static_cast<std::size_t>(f)] = p;
        cc.saturacion[static_cast<std::size_t>(f)] = TFunBas::PresionSaturacion(theta);
      }
      bool cumple = cc.fRsi > fRsiMin;
      if (!(sdT > 0)) {
        // No layer resists vapour: the vapour line is undefined, so the interstitial check gives no verdict.
        cc.cumple = cumple;
        cc.sinVeredicto = cumple;
        cc.textoVeredicto = cumple ? "Sin veredicto: todas las capas con μ = 0" : "No Cumple";
        if (!cumple) r.cumple = false;
        r.cerramientos.push_back(std::move(cc));
        continue;
      }
      // Every face but the exterior surface is compared, however many layers.
      for (int f = 0; f <= n && cumple; ++f) {
        const bool superficieExterior = k.interiorPrimero ? f == n : f == 0;
        if (!superficieExterior && cc.presion[static_cast<std::size_t>(f)] > cc.saturacion[static_cast<std::size_t>(f)])
          cumple = false;
      }
      cc.cumple = cumple;
      cc.textoVeredicto = cumple ? "Cumple" : "No Cumple";
      if (!cumple) r.cumple = false;
      r.cerramientos.push_back(std::move(cc));
    }
  }
  // Outside HE1's scope the figures stay, and no closure is judged.
  r.aplica = HE1Aplica(e);
  for (CerramientoCondensacion& cc : r.cerramientos) {
    if (!r.aplica) {
      cc.cumple = true;
      cc.sinVeredicto = false;
      cc.textoVeredicto = kNoAplicable;
    }
    if (cc.sinVeredicto) ++r.sinVeredicto;
  }
  if (!r.aplica) r.cumple = true;
  return r;
}

ResultadoPuentes ComprobacionPuentes(const Edificio& e, float fRsiMin) {
  ResultadoPuentes r;
  r.aplica = HE1Aplica(e);
  const Construccion c = e.GetConstruccion();
  for (std::size_t i = 0; i < 7; ++i) {
    PuenteTermico& p = r.puentes[i];
    p.tipo = kJuntas[i].tipo;
    p.nombre = kJuntas[i].nombre;
    p.fRsi = c.*kJuntas[i].fRsi;
    p.fRsiMin = fRsiMin;
    p.aplica = !(i == 5 && c.Existencia_pilares != 0);
    p.textoVeredicto = kNoAplicable;
    if (!p.aplica) continue;
    // A tie passes here, unlike the closures.
    p.cumple = !(fRsiMin > c.*kJuntas[i].fRsi);
    if (!r.aplica) {
      p.cumple = true;
      continue;
    }
    p.textoVeredicto = p.cumple ? "Cumple" : "No Cumple";
    if (!p.cumple) r.cumple = false;
  }
  return r;
}

ResumenHE1 ResumeHE1(const Edificio& e, ResultadoHE1& r) {
  ResumenHE1 s;
  const bool he1 = HE1Aplica(e);
  const bool kq = EsSI(e, "HE1Kq");
  const bool nuevo = EsNuevo(e.GetDatosGenerales().Modo_trabajo);
  if (!kq) r.K.cumple = true, r.solar.cumple = true;
  if (!nuevo) r.n50.cumple = true;
  if (!he1) r.maximos.cumple = r.condensacion.cumple = r.puentes.cumple = true;
  s.LabelKg = !kq          ? "No Aplicable"
              : r.K.exento ? "Exento: demandas de calefacción y refrigeración < 15 kWh/m²"
              : r.K.cumple ? "Cumple K edificio"
                           : "No Cumple K edificio";
  s.Labelnv50 = !r.n50.aplica  ? kNoAplicable
                : r.n50.cumple ? "Cumple el valor de relación cambio aire"
                               : "No Cumple el valor de relación cambio aire";
  s.Labelq_A3 = !kq              ? "No Aplicable"
                : r.solar.cumple ? "Cumple el valor del control solar"
                                 : "No Cumple el valor del control solar";
  s.resaltaLimites = !(r.solar.cumple && r.n50.cumple && r.K.cumple);
  s.LabelPTG = !he1               ? kNoAplicable
               : r.puentes.cumple ? "Cumple condensaciones puentes térmicos"
                                  : "No Cumple condensaciones puentes térmicos";
  // A closure without a verdict is not one that passes.
  const int sin = r.condensacion.sinVeredicto;
  s.LabelCCG = !he1                                  ? kNoAplicable
               : !r.condensacion.cumple              ? "No Cumple condensaciones cerramientos"
               : r.condensacion.cerramientos.empty() ? kNoAplicable
               : sin > 0                             ? "Sin veredicto de condensaciones en " + std::to_string(sin) +
                               (sin == 1 ? " cerramiento" : " cerramientos") + " (todas sus capas con μ = 0)"
                         : "Cumple condensaciones cerramientos";
  s.resaltaCondensaciones = !(r.puentes.cumple && r.condensacion.cumple);
  s.LabelVMG = !he1 || !r.maximos.aplica ? kNoAplicable
               : !r.maximos.cumple       ? "No Cumple U valores máximos"
               : r.maximos.compensada    ? "Cumple U valores máximos (compensación en K, apartado 3.1.1.2)"
                                         : "Cumple U valores máximos";
  s.resaltaMaximos = !r.maximos.cumple;
  s.resaltaHE1 = s.resaltaLimites || s.resaltaCondensaciones || s.resaltaMaximos;
  return s;
}

ResultadoHE1 ComprobacionHE1(const Edificio& e, const BaseCalculo& b, const LimitesHE1& l, char sep,
                             std::vector<std::string>* avisos) {
  ResultadoHE1 r;
  r.zona = l.indicadores.zona;
  const huecos::IndicadoresHE1 ind = huecos::CalculaIndicadoresHE1(e, 0, l.indicadores);
  if (avisos) {
    avisos->insert(avisos->end(), ind.avisos.begin(), ind.avisos.end());
    if (!l.zonaEnValoresMaximos)
      avisos->push_back("ValorMaximoU.xml no tiene la zona " + r.zona + ": los límites de U se toman como 0");
  }
  r.maximos = ComprobacionValoresMaximos(e, b, l, sep);
  r.K = ComprobacionK(e, b, ind, l, sep);
  r.n50 = ComprobacionN50(e, ind, r.K, sep);
  r.solar = ComprobacionControlSolar(e, ind, sep);
  r.condensacion = ComprobacionCondensacion(e);
  r.puentes = ComprobacionPuentes(e, static_cast<float>(r.condensacion.fRsiMin));
  r.resumen = ResumeHE1(e, r);
  return r;
}

void EscribeIndicadoresHE1(Edificio& e, const ResultadoHE1& r) {
  Construccion c = e.GetConstruccion();
  c.fRsi_min = static_cast<float>(r.condensacion.fRsiMin);
  e.SetConstruccion(c);
  CalculoBase* cb = e.GetCalculoBase();
  if (!cb) return;
  auto& o = cb->GetBaseCalculo().OtrosResultados;
  o[ResultadoBC::KEdificio] = static_cast<float>(r.K.K);
  o[ResultadoBC::KLimite] = static_cast<float>(r.K.Klim);
  o[ResultadoBC::Compacidad] = static_cast<float>(r.K.compacidad);
  o[ResultadoBC::N50Edificio] = static_cast<float>(r.n50.n50);
  o[ResultadoBC::N50Limite] = static_cast<float>(r.n50.n50lim);
  o[ResultadoBC::QSolJulA] = static_cast<float>(r.solar.ratio);
  o[ResultadoBC::QSolJulALimite] = static_cast<float>(r.solar.limite);
}

}  // namespace cumplimiento
