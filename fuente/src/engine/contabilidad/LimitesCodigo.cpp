/*
 * Turns a building's climate zone, province, use, age, floor area and internal load into limits
 * for heating demand, cooling demand and primary energy. LimitesEnergiaPrimaria gathers those
 * inputs from the calculation object, CalculaLimitesCodigo works on them alone, and GuardaLimites
 * writes the result to the record. The zone code is first reduced to a winter group, which then
 * indexes the limit tables. An unrecognised code gives zeros and a warning, and the zeros are
 * still stored.
 */
#include "engine/contabilidad/LimitesCodigo.h"

#include <array>

#include "dominio/Provincias.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Ayudas.h"
#include "funbas/PuentesTermicos.h"

namespace engine::contabilidad {

namespace {

// The order carries meaning: the values index the tables below, A to E must stay consecutive for
// the letter arithmetic, and tests such as grupo <= GrupoC rely on it.
enum Grupo : int { Alfa = 0, GrupoA, GrupoB, GrupoC, GrupoD, GrupoE, NumGrupos };

struct CodigoGrupo {
  std::string_view zona;
  Grupo grupo;
};
// clang-format off
constexpr std::array<CodigoGrupo, 19> kListados{{
    {"alfa3c", Alfa},
    {"A3", GrupoA}, {"A4", GrupoA}, {"A2c", GrupoA},
    {"B3", GrupoB}, {"B4", GrupoB}, {"B2c", GrupoB}, {"B3c", GrupoB},
    {"C1", GrupoC}, {"C2", GrupoC}, {"C3", GrupoC}, {"C4", GrupoC}, {"C2c", GrupoC}, {"C3c", GrupoC},
    {"D1", GrupoD}, {"D2", GrupoD}, {"D3", GrupoD},
    {"E1", GrupoE},
    {"", NumGrupos},
}};

struct Calefaccion { float base, coeficiente; };
constexpr std::array<Calefaccion, NumGrupos> kCalefaccion{{
    {15, 0}, {15, 0}, {15, 0}, {20, 1000}, {27, 2000}, {40, 3000}}};

// Residential: new non-renewable, new total, existing non-renewable, existing total. The
// alpha row already holds the extra-peninsular factors.
constexpr std::array<std::array<float, 4>, NumGrupos> kResidencial{{
    {25, 46, 50, 63.25f}, {25, 50, 50, 75}, {28, 56, 55, 80},
    {32, 64, 65, 90},     {38, 76, 70, 105}, {43, 86, 80, 115}}};

// Tertiary: non-renewable 8 CFI + a, total 9 CFI + b.
constexpr std::array<std::array<float, 2>, NumGrupos> kTerciario{{
    {70, 165}, {55, 155}, {50, 150}, {35, 140}, {20, 130}, {10, 120}}};
// clang-format on

bool TerminaEnC(std::string_view zona) { return !zona.empty() && zona.back() == 'c'; }

// The code's extra-peninsular territory also holds the Balearic Islands, whose towns carry
// peninsular zone codes.
bool ProvinciaExtrapeninsular(std::string_view provincia) {
  // A province text that finds no entry counts as peninsular.
  const ProvinciaOficial* p = ProvinciaDeNombre(provincia);
  return p != nullptr &&
         (p->territorio == TerritorioProvincia::Baleares || p->territorio == TerritorioProvincia::CeutaMelilla);
}

}  // namespace

LimitesCodigo CalculaLimitesCodigo(const EntradaLimites& e) {
  LimitesCodigo l;
  Grupo grupo = NumGrupos;
  bool listado = false;
  // Skipping the empty entry matters: an empty zone would otherwise match it and leave NumGrupos,
  // an index past the end of the tables.
  for (const CodigoGrupo& c : kListados)
    if (!c.zona.empty() && c.zona == e.zona) {
      grupo = c.grupo;
      listado = true;
      break;
    }
  if (!listado) {
    const char letra = TFunBas::LetraInvierno(e.zona);
    if (letra == 0) {
      l.aviso = "La zona climática \"" + std::string(e.zona) +
                "\" no es ninguna de las oficiales: no hay límites de demanda ni de consumo.";
      return l;
    }
    // Letter 'D' gives GrupoA + 3 = GrupoD; alpha has no place in that sequence, so its prefix is
    // tested first.
    grupo = e.zona.starts_with("alfa") ? Alfa : static_cast<Grupo>(GrupoA + (letra - 'A'));
  }

  // Group D with 100 m2 gives 20 + 1000 / 100 = 30, and with 50 m2 it gives 40.
  const Calefaccion& cal = kCalefaccion[grupo];
  // Without a floor area only the base counts; the run refuses such a building anyway.
  l.demandaCalefaccion = e.superficie > 0 ? cal.base + cal.coeficiente / e.superficie : cal.base;
  const bool verano4 = !e.zona.empty() && (e.zona.ends_with("4") || e.zona.ends_with("4c"));
  l.demandaRefrigeracion = verano4 ? 20.0f : 15.0f;

  // Islands and the two cities outside the peninsula: the listed codes follow the tables
  // (alpha already includes it); unlisted codes take it for every "c" code.
  const bool extrapeninsular = grupo != Alfa && (TerminaEnC(e.zona) || ProvinciaExtrapeninsular(e.provincia));
  if (e.tipologia < 3) {
    const std::array<float, 4>& r = kResidencial[grupo];
    float nren = e.nuevo ? r[0] : r[2];
    float tot = e.nuevo ? r[1] : r[3];
    // A new dwelling in B3 of a Balearic province gets 28 x 1.25 = 35 and 56 x 1.15 = 64.4. Listed
    // D and E codes keep the table values even there.
    const bool conFactor = extrapeninsular && (!listado || grupo <= GrupoC);
    if (conFactor) {
      nren *= 1.25f;
      tot *= 1.15f;
    }
    l.epNoRenovable = nren;
    l.epTotal = tot;
  } else {
    float nren = 8.0f * e.cfi + kTerciario[grupo][0];
    float tot = 9.0f * e.cfi + kTerciario[grupo][1];
    // The alpha row of this table is without the factor, so alpha takes it here, unlike in the
    // residential branch. Listed D and E codes take it by province. With a load of 5, B3 in a
    // Balearic province gives (40 + 50) x 1.4 = 126 and (45 + 150) x 1.4 = 273.
    bool conFactor = grupo == Alfa || (grupo <= GrupoC && extrapeninsular) ||
                     (grupo >= GrupoD && (ProvinciaExtrapeninsular(e.provincia) || (!listado && TerminaEnC(e.zona))));
    if (conFactor) {
      nren *= 1.4f;
      tot *= 1.4f;
    }
    l.epNoRenovable = nren;
    l.epTotal = tot;
  }
  return l;
}

void GuardaLimites(const LimitesCodigo& l, BaseCalculo& bc) {
  bc.OtrosResultados[ResultadoBC::LimiteCalefaccionVivienda] = l.demandaCalefaccion;
  bc.OtrosResultados[ResultadoBC::LimiteRefrigeracionVivienda] = l.demandaRefrigeracion;
  bc.OtrosResultados[ResultadoBC::LimiteViviendaGlobalEPNR] = l.epNoRenovable;
  bc.OtrosResultados[ResultadoBC::LimiteEPTotal] = l.epTotal;
}

std::string LimitesEnergiaPrimaria(calculo& c) {
  const Edificio& ed = *c.m_ptredificio;
  const Localizacion loc = ed.GetLocalizacion();
  const DatosGenerales dg = ed.GetDatosGenerales();
  // The text views in e own nothing, so loc must stay alive until the limits are worked out.
  EntradaLimites e;
  e.zona = loc.zona_temperatura;
  e.provincia = loc.Provincia;
  e.tipologia = dg.Tipologia_edificio;
  e.nuevo = CuentaComoNuevo(dg.Modo_trabajo, dg.TipoCalculoHE);
  e.superficie = ed.GetRecinto(0)->Suelo_habitable_m2;
  e.cfi = MediaPerfilSemanal(c.m_QOCUPShT, c.m_QILUhT, c.m_QEQhT);
  const LimitesCodigo l = CalculaLimitesCodigo(e);
  GuardaLimites(l, c.GetBaseCalculo());
  return l.aviso;
}

}  // namespace engine::contabilidad
