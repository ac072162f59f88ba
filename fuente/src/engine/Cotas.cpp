#include "engine/Cotas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/Derivados.h"
#include "engine/equipos/DemandaACS.h"
#include "engine/instalaciones/PotenciasDefecto.h"
#include "engine/instalaciones/TablaBombas.h"
#include "funbas/CamposFinitos.h"
#include "funbas/Envolvente.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"

namespace edificio {

namespace {

// The smallest rise a water circuit is designed for: floor heating and heat pumps run at 3 to
// 5 K, and no circuit runs below 1 K (its pump would move five times the water it needs).
constexpr double kSaltoMinimo = 1.0;
// A dwelling's smallest circulators move some 4 m3/h at their top speed: a flow within that is
// credible whatever the power it carries.
constexpr double kCaudalCirculador = 4000.0;
// A tank holds at least a hundredth of the day's litres it serves (tanks are sized for a third of
// the day to the whole of it) and at most ten days of them, a buffer of 100 litres a kW of its
// generators (twice what a biomass boiler asks) or a solar store of 200 litres a m2 of collector
// (twice the largest the code's solar sizing gives), never below 1 000 litres: a seasonal store
// is no tank here.
constexpr double kFraccionDiaDeposito = 0.01;
constexpr double kDiasDeposito = 10.0;
constexpr double kLitrosKW = 100.0;
constexpr double kLitrosCaptador = 200.0;
constexpr double kDepositoMayor = 1000.0;
// A solar collector gathers at most the full sun, 1 kW a m2.
constexpr double kSolPleno = 1.0;
// A hot-water service heats at most its whole day's litres in one hour, from mains water at
// 10 ºC to 60 ºC (4,18 kJ/kgK, a litre a kilogram).
constexpr double kHorasLitrosDia = 1.0;
constexpr double kSaltoACS = 50.0;
// A closed circuit's pump overcomes friction only: its terminals and generator (at most some
// 20 m.c.a.) and a riser, some 3 m.c.a. a storey at the highest design friction.
constexpr float kAlturaTerminales = 20.0f;
constexpr float kAlturaPlanta = 3.0f;
// The smallest dwelling a housing code allows is a studio of some 20 m2.
constexpr float kSueloVivienda = 20.0f;
// A plan no narrower than 3 m: its walls are at most 2 (L + 3) H for a storey's plan L x 3.
constexpr float kAnchoMinimo = 3.0f;
// The lowest storey a dwelling may have, 2,5 m floor to ceiling.
constexpr double kAlturaLibre = 2.5;
// A whole building's densest occupation, 0,5 m2 a person: twice the densest zone of the fire code's
// tables (0,25 m2 a person of a standing public), which no building keeps over its whole floor.
constexpr float kOcupacionMasDensa = 0.5f;
// A roof or floor at most twice its plan (a roof at 60º).
constexpr float kFactorCubierta = 2.0f;

constexpr std::array<Cota, 10> kCotas{{
    {"potencia", "CaudalBomba", "CaudalSBZ, CaudalGEN1, CaudalGEN2, CaudalDEP, CaudalINT, CaudalRET",
     "la potencia de su instalación (sus generadores, las potencias por defecto del edificio y, con ACS, los litros "
     "del día calentados en una hora) a 1 K de salto, y nunca menos de los 4000 L/h de un circulador doméstico",
     "El caudal de la bomba (a lo sumo, la potencia de su instalación a 1 K de salto)"},
    {"altura", "DP", "PSBZ, PGEN1, PGEN2, PDEP, PINT, PRET",
     "20 m.c.a. de terminales y generador y 3 m.c.a. por planta",
     "El salto de presiones de la bomba (a lo sumo, 20 m.c.a. y 3 m.c.a. por planta del edificio)"},
    {"viviendas", "NViviendas", "N_viviendas (todas las tipologías)", "una vivienda por cada 20 m2 de suelo habitable",
     "El nº de viviendas (a lo sumo, una por cada 20 m2 de suelo habitable)"},
    {"envolvente", "Area", "el área de los huecos de todos los grupos",
     "los muros de una planta de 3 m de ancho con el volumen del edificio y una cubierta o suelo del doble de la "
     "planta",
     "El área (a lo sumo, la envolvente que cabe con la superficie, el volumen y las plantas del edificio)"},
    {"muro", "Area", "las áreas de los muros de la zona",
     "los muros de una planta de 3 m de ancho con el volumen y las plantas del edificio",
     "El área del muro (a lo sumo, los muros de una planta de 3 m de ancho con el volumen del edificio)"},
    {"cubierta", "Area", "las áreas de las cubiertas y suelos de la zona",
     "el doble de la planta, la superficie habitable sobre las plantas sobre rasante",
     "El área de la cubierta o suelo (a lo sumo, el doble de una planta del edificio)"},
    {"huecos", "NVentanas", "los huecos de un grupo",
     "los que caben de su tamaño en el área de la envolvente (muros de una planta de 3 m de ancho)",
     "El nº de ventanas del grupo (a lo sumo, las que caben de su tamaño en la envolvente del edificio)"},
    {"deposito", "VolumenAcu", "Volumen (de cada instalación con ACS), Volumen_Dep_ST",
     "un depósito guarda al menos la centésima parte de los litros del día que sirve y a lo sumo los de diez días",
     "El volumen del acumulador (entre la centésima parte de los litros de ACS del día que sirve y los de diez "
     "días)"},
    {"captadores", "CaudalBomba", "Caudal_Col_ST, Caudal_Dep_ST, Caudal_Rec_ST",
     "el calor de sus captadores a pleno sol (1 kW/m2) o los litros de ACS del día calentados en una hora, a 1 K de "
     "salto, y nunca menos de los 4000 L/h de un circulador doméstico",
     "El caudal de la bomba solar (a lo sumo, el calor de sus captadores o del ACS del día a 1 K de salto)"},
    {"ocupacion", "SuperficiePersona", "Valores_Maximos Nm2_p",
     "0,5 m2/persona en todo el edificio, el doble de la zona más densa de la norma de protección contra incendios "
     "(0,25 m2/persona de público de pie), y la que deja en su rango los litros de ACS que dan el suelo habitable y "
     "el criterio de ACS",
     "La superficie por persona (al menos, 0,5 m2/persona y la que deja los litros de ACS del edificio en su "
     "rango)"},
}};

TFunBas::Parametro Catalogo(std::string_view clave) { return *TFunBas::BuscaParametro(clave); }

const Cota& CotaDe(std::string_view nombre) {
  for (const Cota& c : kCotas)
    if (c.nombre == nombre) return c;
  return kCotas[0];
}

// The entry of the bound `nombre` with its maximum lowered to `maximo` (never raised, never below
// its minimum).
TFunBas::Parametro Acotado(std::string_view nombre, double maximo) {
  const Cota& c = CotaDe(nombre);
  TFunBas::Parametro p = Catalogo(c.clave);
  if (!(maximo > 0.0) || !std::isfinite(maximo)) return p;
  p.descripcion = c.descripcion;
  // Down to what a page shows (a whole number, or an area's tenth), so the bound prints as it holds.
  const double paso = p.tipo == "entero" ? 1.0 : 10.0;
  p.maximo = std::max(p.minimo, std::min(p.maximo, static_cast<float>(std::floor(maximo * paso) / paso)));
  if (p.defecto > p.maximo) p.defecto = p.maximo;
  return p;
}

bool ConACS(std::string_view tipo) { return tipo.find("ACS") != std::string_view::npos; }

// The largest of an installation's generators' powers, kW.
double PotenciaInstalacion(const Instalaciones& i) {
  return std::max({static_cast<double>(i.QcalorCaldera1), static_cast<double>(i.QcalorCaldera2),
                   static_cast<double>(i.QcalorBC1), static_cast<double>(i.QcalorBC2), static_cast<double>(i.QFrioTot1),
                   static_cast<double>(i.QFrioTot2), static_cast<double>(i.QFrioSen1), static_cast<double>(i.QFrioSen2),
                   static_cast<double>(i.QApoyoEquipo), static_cast<double>(i.QApoyoTermo),
                   static_cast<double>(i.RadiadorElectrico)});
}

// The heat of a day's `litros` of hot water heated in an hour, kW.
double PotenciaACS(double litros) { return litros * 4.18 * kSaltoACS / (3600.0 * kHorasLitrosDia); }

// The tank entry of a service of `litros` a day, the tank of `litrosTanque` days' litres and of
// `mayor` litres otherwise at most.
TFunBas::Parametro DepositoDe(double litros, double litrosTanque, double mayor) {
  TFunBas::Parametro p = Catalogo("VolumenAcu");
  const double minimo = std::ceil(litros * kFraccionDiaDeposito);
  if (!(minimo > p.minimo) || !std::isfinite(minimo)) return p;
  p.minimo = std::min(p.maximo, static_cast<float>(minimo));
  const double maximo = std::max({kDepositoMayor, litrosTanque * kDiasDeposito, mayor});
  if (std::isfinite(maximo)) p.maximo = std::max(p.minimo, std::min(p.maximo, static_cast<float>(std::floor(maximo))));
  p.descripcion = CotaDe("deposito").descripcion;
  if (p.defecto < p.minimo) p.defecto = p.minimo;
  if (p.defecto > p.maximo) p.defecto = p.maximo;
  return p;
}

int Plantas(const Edificio& e) {
  const Construccion c = e.GetConstruccion();
  return std::max(1, c.NPlantasSobreRasante + c.NPlantasBajoRasante);
}

std::string Numero(float v, const TFunBas::Parametro& p) {
  std::string_view u = p.unidad;
  while (!u.empty() && u.front() == ' ') u.remove_prefix(1);
  return TFunBas::FormatoCorto(v) + (u.empty() ? "" : " " + std::string(u));
}

std::string Extremo(double v, const TFunBas::Parametro& p) { return Numero(static_cast<float>(v), p); }

// "tiene el valor 2500000 L/h: la cota de este edificio es 20664 L/h (...)".
std::string Excede(float v, const TFunBas::Parametro& p) {
  const bool menos = v < p.minimo;
  // The reason only where the building narrowed the entry (a building without its figures keeps
  // the catalogue's).
  const Cota* c = nullptr;
  for (const Cota& k : kCotas)
    if (k.descripcion == p.descripcion) c = &k;
  const bool propia = c != nullptr;
  return " tiene el valor " + Numero(v, p) + (menos ? ", menos" : ", más") + " de lo que este edificio admite: " +
         (menos ? "al menos " + Numero(p.minimo, p) : "a lo sumo " + Numero(p.maximo, p)) +
         (propia ? " (" + std::string(c->motivo) + ")" : std::string());
}

// Every bounded figure of the building, with its caption, place and entry: the data check reads
// it, the readers write it.
struct Figura {
  std::function<std::string()> rotulo;
  std::string donde;
  TFunBas::Parametro entrada;
  float valor;
};

// Visits each bounded figure.
void Recorre(const Edificio& e, const std::function<bool(const Figura&)>& visita) {
  // The dwellings, counted together across the typologies, and a block's unit.
  const TFunBas::Parametro viviendas = Viviendas(e);
  int suma = 0;
  const Ventilacion v = e.GetVentilacion();
  for (std::size_t t = 0; t < v.Tipologias.size(); ++t) {
    suma += std::max(0, v.Tipologias[t].N_viviendas);
    if (!visita({[] { return std::string(rotulos::kViviendas); },
                 " de la tipología " + std::to_string(t + 1) + " (con las anteriores)", viviendas,
                 static_cast<float>(suma)}))
      return;
  }
  // A tertiary building's area per person, by the litres it derives.
  if (e.GetDatosGenerales().EsTerciario() && !visita({[] { return TFunBas::RotuloDeCampo("Valores_Maximos Nm2_p"); },
                                                      "", SuperficiePersona(e), e.GetDatosGenerales().Nm2_p}))
    return;
  // The envelope of the building's zone, each area held to its own part.
  Recinto& zona = *e.GetRecinto(0);
  const TFunBas::Parametro muro = AreaMuro(e), cubierta = AreaCubierta(e);
  for (const auto grupos : {&TFunBas::GruposCubiertas, &TFunBas::GruposMuros, &TFunBas::GruposSuelos})
    for (const TFunBas::GrupoEnvolvente& g : grupos())
      for (int k = 0; k < g.numTipos; ++k)
        for (const TFunBas::AreaEnvolvente& a : g.areas) {
          if (a.elemento.starts_with("Perimetro")) continue;  // a length, not an area
          const float campo = a.campo(zona, k, a.orientacion < 0 ? 0 : a.orientacion);
          if (!visita({[&g, &a, k] { return TFunBas::RotuloEnvolvente(g, a.elemento, k, a.orientacion); },
                       " de la zona 1", grupos == &TFunBas::GruposMuros ? muro : cubierta, campo}))
            return;
        }
  // The openings of each window group together.
  for (int i = 0; i < e.NumHuecos(); ++i) {
    const Huecos* h = e.GetHuecos(i);
    int n = 0;
    for (const ColumnaHuecos& c : h->Columnas) n += c.NumVentanas();
    if (!visita({[] { return std::string(rotulos::kHuecosPorOrientacion); },
                 " del grupo de huecos '" + h->Nombre_hueco + "' (todas las orientaciones)", VentanasGrupo(e, *h),
                 static_cast<float>(n)}))
      return;
  }
  // The openings of every group together, by their area: the envelope holds no more (an old text
  // project gave 1 000 groups of 999 windows, each within what the envelope holds).
  {
    const auto areaHuecos = [&e] {
      double a = 0.0;
      for (int i = 0; i < e.NumHuecos(); ++i) {
        const Huecos& h = *e.GetHuecos(i);
        for (const ColumnaHuecos& c : h.Columnas) a += static_cast<double>(h.Ancho_m) * h.Alto_m * c.NumVentanas();
      }
      return a;
    };
    // Without the building's figures the bound is the catalogue's, which the imports hold the
    // windows' total to window by window (lector::AcotaImportado).
    const TFunBas::Parametro cota = AreaEnvolvente(e);
    if (cota.descripcion == CotaDe("envolvente").descripcion &&
        !visita({[] { return std::string(rotulos::kHuecosPorOrientacion); },
                 " de todos los grupos de huecos (su área, m2)", cota, static_cast<float>(areaHuecos())}))
      return;
  }
  // The solar loop's tank and pumps.
  {
    const DatosGenerales g = e.GetDatosGenerales();
    if (!visita(
            {[] { return TFunBas::RotuloDeCampo("Volumen_Dep_ST"); }, "", VolumenDepositoSolar(e), g.Volumen_Dep_ST}))
      return;
    const TFunBas::Parametro solar = CaudalBombaSolar(e, static_cast<float>(g.N_colec_term) * g.Sup_colec_term);
    for (float DatosGenerales::*f :
         {&DatosGenerales::Caudal_Col_ST, &DatosGenerales::Caudal_Dep_ST, &DatosGenerales::Caudal_Rec_ST}) {
      const char* elemento = f == &DatosGenerales::Caudal_Col_ST   ? "Caudal_Col_ST"
                             : f == &DatosGenerales::Caudal_Dep_ST ? "Caudal_Dep_ST"
                                                                   : "Caudal_Rec_ST";
      if (!visita({[elemento] { return TFunBas::RotuloDeCampo(elemento); }, "", solar, g.*f})) return;
    }
  }
  // The pumps of every installation, last: their bounds read the dwellings and litres held above.
  const TFunBas::Parametro altura = AlturaBomba(e);
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    for (int k = 0; k < sis->NumInstalaciones(); ++k) {
      Instalaciones* inst = sis->GetInstalacion(k);
      Instalaciones servida = *inst;
      servida.TipoServicio = sis->GetTipo();
      const std::string donde = " del sistema '" + sis->Nombre_sistema + "'";
      if (ConACS(servida.TipoServicio) && !visita({[] { return TFunBas::RotuloDeCampo("Volumen"); }, donde,
                                                   VolumenDeposito(e, servida), inst->Volumen}))
        return;
      for (std::string_view n : sistemas::NombresBombas()) {
        const sistemas::CamposBomba b = sistemas::Bomba(*inst, n);
        const std::string bomba(n.substr(1));
        if (!visita({[bomba] { return TFunBas::RotuloDePagina("Caudal" + bomba); }, donde, CaudalBomba(e, servida, n),
                     *b.caudal}))
          return;
        if (!visita({[bomba] { return TFunBas::RotuloDePagina("P" + bomba); }, donde, altura, *b.altura})) return;
      }
    }
  }
}

// A 0 is a field not used; below its end only where the building raised that end (the entry's
// own ends are the data check's).
bool Excedida(const Figura& f) {
  const bool debajo = f.valor < f.entrada.minimo && f.entrada.minimo > Catalogo(f.entrada.clave).minimo;
  return std::isfinite(f.valor) && f.valor != 0.0f && (f.valor > f.entrada.maximo || debajo);
}

}  // namespace

std::span<const Cota> Cotas() { return kCotas; }

TFunBas::Parametro CaudalBomba(const Edificio& e, const Instalaciones& i, std::string_view) {
  return CaudalBomba(e, i);
}

TFunBas::Parametro VolumenDeposito(const Edificio& e, const Instalaciones& i) {
  if (!ConACS(i.TipoServicio)) return Catalogo("VolumenAcu");
  const sistemas::Reparto r = sistemas::RepartoViviendas(e, i.TipoInstalacionesG);
  const double litros = e.GetDatosGenerales().ConsumoAgua_litros_dia / r.n;
  // A flat's share of its block's central tank is the block's dwellings' (r.m).
  return DepositoDe(litros, litros * r.m, kLitrosKW * PotenciaInstalacion(i));
}

TFunBas::Parametro VolumenDepositoSolar(const Edificio& e) {
  const DatosGenerales g = e.GetDatosGenerales();
  // A flat's solar loop is its block's.
  const double bloque = g.Tipologia_edificio == 2 && g.NVBloqueF > 1.0f ? g.NVBloqueF : 1.0;
  return DepositoDe(g.ConsumoAgua_litros_dia, g.ConsumoAgua_litros_dia * bloque,
                    kLitrosCaptador * static_cast<double>(g.N_colec_term) * g.Sup_colec_term);
}

TFunBas::Parametro CaudalBombaSolar(const Edificio& e, float area) {
  if (!(area > 0.0f) || !std::isfinite(area)) return Catalogo("CaudalBomba");
  const DatosGenerales g = e.GetDatosGenerales();
  const double bloque = g.Tipologia_edificio == 2 && g.NVBloqueF > 1.0f ? g.NVBloqueF : 1.0;
  const double potencia = std::max(kSolPleno * area, PotenciaACS(g.ConsumoAgua_litros_dia * bloque));
  return Acotado("captadores", std::max(kCaudalCirculador, sistemas::Caudal(potencia, kSaltoMinimo)));
}

TFunBas::Parametro CaudalBomba(const Edificio& e, const Instalaciones& i) {
  const double calor = sistemas::PotenciaDefectoCalefaccion(e, i);
  const double frio = sistemas::PotenciaDefectoRefrigeracion(e, i) / 0.7;
  double potencia = std::max({calor, frio, PotenciaInstalacion(i)});
  if (ConACS(i.TipoServicio)) {
    // A flat's central installation heats its block's litres.
    const sistemas::Reparto r = sistemas::RepartoViviendas(e, i.TipoInstalacionesG);
    potencia = std::max(potencia, PotenciaACS(e.GetDatosGenerales().ConsumoAgua_litros_dia * r.m));
  }
  if (!std::isfinite(potencia)) return Catalogo("CaudalBomba");
  return Acotado("potencia", std::max(kCaudalCirculador, sistemas::Caudal(potencia, kSaltoMinimo)));
}

TFunBas::Parametro AlturaBomba(const Edificio& e) {
  return Acotado("altura", kAlturaTerminales + kAlturaPlanta * static_cast<float>(Plantas(e)));
}

TFunBas::Parametro Viviendas(const Edificio& e) {
  const float suelo = e.GetRecinto(0)->Suelo_habitable_m2;
  if (!(suelo > 0.0f)) return Catalogo("NViviendas");
  return Acotado("viviendas", std::max(1.0f, std::floor(suelo / kSueloVivienda)));
}

TFunBas::Parametro ViviendasTipologia(const Edificio& e, const Ventilacion& v, int k) {
  TFunBas::Parametro p = Viviendas(e);
  float otras = 0.0f;
  for (std::size_t t = 0; t < v.Tipologias.size(); ++t)
    if (static_cast<int>(t) != k) otras += static_cast<float>(std::max(0, v.Tipologias[t].N_viviendas));
  p.maximo = std::max(p.minimo, p.maximo - otras);
  if (p.defecto > p.maximo) p.defecto = p.maximo;
  return p;
}

namespace {

// The walls and a storey's plan of the building's zone, m2; none without its volume.
struct Envolvente {
  double muros = 0.0, planta = 0.0, techo = 0.0;
};
std::optional<Envolvente> EnvolventeDe(const Edificio& e) {
  const Recinto& z = *e.GetRecinto(0);
  const double suelo = z.Suelo_habitable_m2, volumen = z.Volumen_total_m3;
  if (!(volumen > 0.0) || !std::isfinite(volumen)) return std::nullopt;
  // Without a floor (an old text project gives none), a storey's plan is the volume's over
  // storeys of the lowest height a dwelling may have.
  const double planta = suelo > 0.0 ? suelo / Plantas(e) : volumen / (Plantas(e) * kAlturaLibre);
  const double alto = volumen / planta;
  // A roof covers the largest storey: the floor over the storeys above ground (a basement
  // under a smaller house adds floor, not roof).
  const int sobre = std::max(1, e.GetConstruccion().NPlantasSobreRasante);
  const double techo = suelo > 0.0 ? suelo / sobre : volumen / (sobre * kAlturaLibre);
  return Envolvente{2.0 * volumen / kAnchoMinimo + 2.0 * kAnchoMinimo * alto, planta, std::max(planta, techo)};
}

}  // namespace

TFunBas::Parametro AreaEnvolvente(const Edificio& e) {
  const auto v = EnvolventeDe(e);
  return v ? Acotado("envolvente", v->muros + kFactorCubierta * v->planta) : Catalogo("Area");
}

TFunBas::Parametro AreaMuro(const Edificio& e) {
  const auto v = EnvolventeDe(e);
  return v ? Acotado("muro", v->muros) : Catalogo("Area");
}

TFunBas::Parametro AreaCubierta(const Edificio& e) {
  const auto v = EnvolventeDe(e);
  return v ? Acotado("cubierta", kFactorCubierta * v->techo) : Catalogo("Area");
}

TFunBas::Parametro VentanasGrupo(const Edificio& e, const Huecos& h) {
  TFunBas::Parametro p = Catalogo("NVentanas");
  const TFunBas::Parametro area = AreaEnvolvente(e);
  p.descripcion = CotaDe("huecos").descripcion;
  const double hueco = static_cast<double>(h.Ancho_m) * h.Alto_m;
  p.maximo = static_cast<float>(hueco > 0.0 ? std::floor(area.maximo / hueco)
                                            : p.maximo * static_cast<float>(NumColumnasHuecos));
  if (p.defecto > p.maximo) p.defecto = p.maximo;
  return p;
}

TFunBas::Parametro VentanasColumna(const Edificio& e, const Huecos& h, int columna) {
  TFunBas::Parametro p = VentanasGrupo(e, h);
  float otras = 0.0f;
  for (int c = 0; c < NumColumnasHuecos; ++c)
    if (c != columna) otras += static_cast<float>(h.GetColumna(c)->NumVentanas());
  p.maximo = std::max(0.0f, std::min(Catalogo("NVentanas").maximo, p.maximo - otras));
  if (p.defecto > p.maximo) p.defecto = p.maximo;
  return p;
}

TFunBas::Parametro ViviendasBloque(const Edificio&) { return Catalogo("Entero1"); }

TFunBas::Parametro SuperficiePersona(const Edificio& e) {
  TFunBas::Parametro p = Catalogo("SuperficiePersona");
  const DatosGenerales g = e.GetDatosGenerales();
  if (!g.EsTerciario()) return p;
  const double litros = g.CriterioACS == "Otros" ? 0.0 : engine::equipos::LitrosCriterioACS(g.CriterioACS);
  const double suelo = e.GetRecinto(0)->Suelo_habitable_m2;
  // A millionth above, so the litres worked out in single precision stay within their end.
  const double minimo = std::max<double>(
      kOcupacionMasDensa, suelo * litros / TFunBas::BuscaParametro("Consumo_agua_litros_dias")->maximo * (1.0 + 1e-6));
  p.descripcion = CotaDe("ocupacion").descripcion;
  // Up to the hundredth the page shows, so the bound prints as it holds.
  p.minimo = std::min(p.maximo, static_cast<float>(std::ceil(minimo * 100.0) / 100.0));
  if (p.defecto < p.minimo) p.defecto = p.minimo;
  return p;
}

std::string FueraDeCotas(const Edificio& e) {
  std::string fallo;
  Recorre(e, [&fallo](const Figura& f) {
    if (!Excedida(f)) return true;
    fallo = "El campo '" + f.rotulo() + "'" + f.donde + Excede(f.valor, f.entrada) + ", corríjalo antes de calcular";
    return false;
  });
  if (!fallo.empty()) return fallo;
  // Figures the program derives, each held to its own entry.
  const DatosGenerales g = e.GetDatosGenerales();
  const TFunBas::Parametro& litros = *TFunBas::BuscaParametro("Consumo_agua_litros_dias");
  if (g.ConsumoAgua_litros_dia > litros.maximo)
    return "El campo '" + std::string(rotulos::kLitrosFinales) + "' tiene el valor " +
           Numero(g.ConsumoAgua_litros_dia, litros) + ": " + TFunBas::TextoRango(litros, &Extremo) +
           "; corrija los datos de los que se obtiene (viviendas y dormitorios, o suelo habitable, superficie "
           "por persona y criterio de ACS) antes de calcular";
  return {};
}

std::string CompruebaCampos(const Edificio& e) {
  std::string fallo = TFunBas::CampoNoNumerico(e);
  return fallo.empty() ? FueraDeCotas(e) : fallo;
}

void AcotaAlEdificio(Edificio& e, std::vector<std::string>& avisos) {
  // The figure is kept: taking another in its place would change what it derives (the litres of
  // the dwellings, the hot water) or what is right beside it (the other groups' windows).
  Recorre(e, [&avisos](const Figura& f) {
    if (!Excedida(f)) return true;
    const std::string texto = "El campo '" + f.rotulo() + "'" + f.donde + Excede(f.valor, f.entrada) +
                              ": se mantiene el valor " + Numero(f.valor, f.entrada) +
                              ", y no se puede calcular hasta corregirlo.";
    if (std::find(avisos.begin(), avisos.end(), texto) == avisos.end()) avisos.push_back(texto);
    return true;
  });
}

}  // namespace edificio
