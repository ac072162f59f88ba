/*
 * Sizes the default hot-water installation of an express building and offers the generator kinds
 * its panel can choose. CreaSistemasExpress starts from the record of InstalacionDefectoExpress,
 * works out power, tank, pipes and flows from the building's daily litres, dwellings and zone 0,
 * then adds one service to the building. The chosen generator is carried as plain text, so the
 * items of ListaSistemasExpress and the comparisons in the sizing must stay the same strings. The
 * building's general data, ventilation and zone 0 have to be filled in beforehand.
 */
#include "app/ExpressSistemas.h"

#include <algorithm>
#include <cmath>

#include "engine/Derivados.h"
#include "engine/equipos/CurvasDefecto.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/Dialog.h"

namespace {

constexpr const char* kIndividual = "Individual/Vivienda";
constexpr const char* kCentralizada = "Centralizada/Bloque";

// Exact comparison, case and spaces included: a generator text changed in the panel's list but not
// here would fall into the branches for other kinds.
bool Es(const std::string& s, std::initializer_list<const char*> textos) {
  return std::any_of(textos.begin(), textos.end(), [&](const char* t) { return s == t; });
}

}  // namespace

Instalaciones InstalacionDefectoExpress(const std::string& tipoServicio, const std::string& tipologia) {
  // The systems window's record already holds most of these; set them all so
  // that this record never depends on it.
  Instalaciones r = Instalaciones::CreaDefecto(tipoServicio, tipologia);
  r.TipoServicio = tipoServicio;
  r.TipoInstalacionesG = tipologia;
  r.EControlTe = 7.0f;
  r.NHretorno = 1;
  r.LD_deposito = 2.0f;
  r.EfiIntercamb = 75.0f;
  for (float* caudal : {&r.CaudalSBZ, &r.CaudalGEN1, &r.CaudalGEN2, &r.CaudalDEP, &r.CaudalINT, &r.CaudalRET})
    *caudal = 1000.0f;
  for (float* cero : {&r.DTSBZ, &r.PSBZ, &r.DTGEN1, &r.PGEN1, &r.DTGEN2, &r.PGEN2, &r.DTDEP, &r.PDEP, &r.DTINT, &r.PINT,
                      &r.DTRET, &r.PRET})
    *cero = 0.0f;
  for (float* rend : {&r.RendSBZ, &r.RendGEN1, &r.RendGEN2, &r.RendDEP, &r.RendINT, &r.RendRET}) *rend = 0.55f;
  for (std::string* control :
       {&r.controlSBZ, &r.controlGEN1, &r.controlGEN2, &r.controlDEP, &r.controlINT, &r.controlRET})
    *control = "Cte";
  r.saltoGenerador = 5.0f;
  r.TimpACS = 60.0f;
  r.saltoZona = 5.0f;
  r.rendVent = 0.6f;
  r.RendCalorEst = r.RendFrioEst = r.RendACSEst = 0.9f;
  return r;
}

ListaSistemas ListaSistemasExpress(const std::string& uso, bool individual) {
  static const std::vector<std::string> kIndividuales = {"1 Calentador", "1 Caldera", "1 BC aire-agua",
                                                         "1 BC aire-agua dedicada", "1 Termo electrico"};
  ListaSistemas l;
  // A single-family house has no shared installation, so its typology choice is hidden and
  // `individual` is ignored.
  l.muestraTipologia = uso != "Vivienda Unifamiliar";
  if (!l.muestraTipologia || individual) {
    l.items = kIndividuales;
    // An index into the list above: 4 is "1 Termo electrico". It must follow if items are added or
    // reordered.
    l.seleccionado = 4;
  } else {
    l.items = {"1 Caldera", "1 BC aire-agua"};
    l.seleccionado = 0;
  }
  return l;
}

bool CreaSistemasExpress(Edificio& e, const EntradasSistemas& entradas) {
  const std::string& s = entradas.seleccion;
  const std::string tipologia =
      (entradas.uso == "Vivienda Unifamiliar" || entradas.individual) ? kIndividual : kCentralizada;
  const bool individual = tipologia == kIndividual;
  const float area = TFunBas::ValidaParametro(entradas.superficie, "Area");

  Instalaciones r = InstalacionDefectoExpress("ACS", tipologia);
  r.Seleccion = s;
  r.SupACSInstalacion = area;

  const DatosGenerales dg = e.GetDatosGenerales();
  const int uso = dg.Tipologia_edificio;
  const double c = dg.ConsumoAgua_litros_dia;
  const double b = dg.NVBloqueF;
  const Ventilacion vent = e.GetVentilacion();

  // `x` divides the building's litres into dwellings and is the dwelling count only for type 1
  // with individual systems; otherwise it stays 1. `m` below multiplies instead, for a centralised
  // type 2.
  double x = 1.0;
  if (uso == 1 && individual) {
    x = 0.0;
    for (const TipologiaVivienda& t : vent.Tipologias) x += t.N_viviendas;
  }
  const double m = (uso == 2 && !individual) ? b : 1.0;
  // Power, tank and pipes are shared out over the dwellings: without any there
  // is nothing to size, and no division may put an infinity into the record.
  if (!(x > 0.0) || (uso == 2 && !(m > 0.0))) {
    platform::dialog().message("AVISO",
                               "No se puede crear la instalación de ACS por defecto: el edificio no tiene viviendas. "
                               "Indique el número de viviendas.");
    return false;
  }

  for (float* p : {&r.PGEN1, &r.PGEN2, &r.PDEP, &r.PINT, &r.PRET}) *p = 2.0f;

  // Power in kW to heat half the daily litres by 45 K in one hour: with 120 litres, 60 * 4.18 * 45
  // / 3600 = 3.135 kW.
  double p = c * 0.5 * 4.18 * 45.0 / 3600.0;
  if (uso == 2)
    p *= m;
  else
    p /= x;

  r.TipoBC1 = "Monoblock";
  if (Es(s, {"1 Caldera", "1 BC aire-agua"}))
    r.Distribucion = "Intercamb+Depósito";
  else
    r.Distribucion2 = "Directo";
  r.Retorno = "Sin retorno";
  r.Alimentacion = r.Alimentacion4 = "Alimentación agua red";
  r.NEquipos = 1;
  r.CombEst = "Electricidad";
  r.RendCalorEst = 3.6f;
  r.Perdida_m_tub_ext_int = 0.3f;
  r.EControlTe = 7.0f;

  // An individual tank holds a whole day's litres and a shared one half of them. With 1200 litres
  // a day and 10 individual dwellings, each tank holds 120 litres.
  double v = individual ? c / x : (uso == 2 ? c * m / (2.0 * x) : c / (2.0 * x));
  r.Volumen = static_cast<float>(v);
  v = r.Volumen;
  // One step per started 100 litres, at most 3: 120 litres give 2, and 250 litres give 3.
  const int n = std::min(3, static_cast<int>(v * 0.01 + 1.0));
  r.QApoyoEquipo = r.QApoyoTermo = static_cast<float>(n);
  const double vc = v * 0.01;
  r.AintermbD = r.AintermbD2 = static_cast<float>(-0.0051 * vc * vc + 0.3569 * vc + 0.2701);
  r.LD_deposito = 2.0f;
  // Cylinder of height four radii: V = pi r^2 4r.
  const double radio = std::cbrt(v * 0.001 / 12.56);
  const double altura = 4.0 * radio;
  // Both ends plus the side of the cylinder, times 1.01. For 120 litres the radius is about 0.21
  // m, the height 0.85 m and the result about 1.43.
  r.UA_deposito = static_cast<float>(1.01 * (6.28 * radio * radio + 6.28 * altura * radio));

  const double a0 = e.GetRecinto(0)->Suelo_habitable_m2;
  double tubos = (!individual && uso == 2) ? 3.0 * std::sqrt(a0 * b) / x : 3.0 * std::sqrt(a0) / x;
  // Never under 15 m: a 900 m2 zone shared by 10 individual dwellings gives 3 * 30 / 10 = 9 m, so
  // 15 is kept.
  r.Long_tuberias = static_cast<float>(std::max(15.0, tubos));

  const float pf = static_cast<float>(p);
  r.TaltaD = 60.0f;
  r.TbajaD = 45.0f;
  r.QcalorCaldera1 = pf;
  r.TipoGenerador1 = "Condensacion";
  r.CombCalor1 = "GasNatural";
  r.RendCalor1 = 0.95f;
  r.QcalorCaldera2 = pf;
  r.TipoGenerador2 = "Condensacion";
  r.CombCalor2 = "GasNatural";
  r.RendCalor2 = 0.95f;
  r.TimpCalor = 55.0f;
  r.QcalorBC1 = pf;
  r.WeCalor1 = static_cast<float>(p / 3.0);
  r.SCOP = 2.65f;
  r.Distanciaext_int = 1.0f;
  r.saltoGenerador = 5.0f;

  const int equipos = uso == 1 ? static_cast<int>(x) : 1;
  const bool conocida = Es(s, {"1 Calentador", "1 Caldera", "1 BC aire-agua", "1 BC aire-agua dedicada",
                               "1 Termo electrico", "1 Interacumulador electrico", "1 BC aire-agua + 1 Caldera"});
  // Values common to the known kinds come first; the branches after this one overwrite some of
  // them, so the order matters.
  if (conocida) {
    r.NEquipos = equipos;
    r.TaltaD = 53.0f;
    r.CombCalor1 = "Electricidad";
    r.TimpCalor = 55.0f;
    r.saltoGenerador = 5.0f;
  }
  if (Es(s, {"1 Calentador", "1 Caldera"})) {
    r.TaltaD = 60.0f;
    r.TipoGenerador1 = "Condensacion";
    r.CombCalor1 = "GasNatural";
    r.TimpCalor = 60.0f;
    r.saltoGenerador = 20.0f;
  } else if (s == "1 BC aire-agua" || s == "1 BC aire-agua + 1 Caldera") {
    r.QcalorBC1 = pf;
    r.WeCalor1 = static_cast<float>(p / 3.0);
  } else if (s == "1 BC aire-agua dedicada") {
    r.SCOP = 2.65f;
  }
  if (s == "1 BC aire-agua + 1 Caldera") {
    r.QcalorCaldera2 = pf;
    r.TipoGenerador2 = "Condensacion";
    r.CombCalor2 = "GasNatural";
    r.RendCalor2 = 0.95f;
  }

  // A "1 Calentador" takes a fixed power whatever the demand, the boiler kinds only when the
  // demand is under 16 kW. The bathrooms of the first typology decide between 10 and 16.
  if (s == "1 Calentador" || (p < 16.0 && Es(s, {"1 Caldera", "1 BC aire-agua + 1 Caldera"}))) {
    const float pequena = e.GetVentilacion().Tipologias[0].N_cuartos_de_banyo <= 2 ? 10.0f : 16.0f;
    r.QcalorCaldera1 = r.QcalorCaldera2 = pequena;
  }

  // Flow is kW * 3600 / (4.18 * temperature difference): 83.6 is 4.18 * 20 and 20.9 is 4.18 * 5,
  // matching the differences set above. A 10 kW boiler gives about 431.
  if (Es(s, {"1 Calentador", "1 Caldera"})) {
    r.CaudalGEN1 = static_cast<float>(r.QcalorCaldera1 * 3600.0 / 83.6);
  } else if (s == "1 BC aire-agua + 1 Caldera") {
    r.CaudalGEN1 = static_cast<float>(r.QcalorBC1 * 3600.0 / 20.9);
    r.CaudalGEN2 = static_cast<float>(r.QcalorCaldera1 * 3600.0 / 83.6);
  } else {
    r.QcalorCaldera1 = r.QcalorCaldera2 = pf;
    r.CaudalGEN1 = r.CaudalGEN2 = static_cast<float>(p * 3600.0 / (4.18 * r.saltoGenerador));
  }
  // Pipe losses in W become kW through 0.001 and are carried by water cooling 2 K (8.36 = 4.18 *
  // 2). The flow is never below 250.
  const double ret =
      static_cast<double>(r.Long_tuberias) * r.Pot_perdida_m_tub * 0.001 * (r.TimpACS - 20.0) * 3600.0 / 8.36;
  r.CaudalRET = static_cast<float>(std::max(250.0, ret));
  r.CaudalDEP = 0.5f * r.CaudalGEN1;
  r.CaudalINT = r.CaudalGEN1;

  engine::equipos::AsignaCurvasDefecto(r);

  // Up to here only the local record has changed, so the early return leaves the building as it
  // was. The pointer passes to the building and is not freed here.
  auto* servicio = new SistemaResidencial("zobu", area, 0.0f, 0.0f, "ACS");
  servicio->AnadeInstalacion(r);
  e.AnadeSistemaResidencial(servicio);
  // The circuits' temperature differences, by the building's one derivation.
  edificio::DerivaBombas(e);
  return true;
}
