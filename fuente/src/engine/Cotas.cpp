#include "engine/Cotas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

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
// A pump through a tank turns it over at most once a minute (beyond it the tank is a mixer, and
// its run a step split into as many parts); a tank holds at least a hundredth of the day's litres
// it serves (tanks are sized for a third of the day to the whole of it).
constexpr double kVueltasHora = 60.0;
constexpr double kFraccionDiaDeposito = 0.01;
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
// The densest occupation the code's tables give, 0,5 m2 a person (a hall's standing public).
constexpr float kOcupacionMasDensa = 0.5f;
// A roof or floor at most twice its plan (a roof at 60º).
constexpr float kFactorCubierta = 2.0f;

constexpr std::array<Cota, 8> kCotas{{
    {"potencia", "CaudalBomba", "CaudalSBZ, CaudalGEN1, CaudalGEN2, CaudalDEP, CaudalINT, CaudalRET",
     "la potencia de su instalación (sus generadores, las potencias por defecto del edificio y, con ACS, los litros "
     "del día calentados en una hora) a 1 K de salto, y nunca menos de los 4000 L/h de un circulador doméstico",
     "El caudal de la bomba (a lo sumo, la potencia de su instalación a 1 K de salto)"},
    {"altura", "DP", "PSBZ, PGEN1, PGEN2, PDEP, PINT, PRET",
     "20 m.c.a. de terminales y generador y 3 m.c.a. por planta",
     "El salto de presiones de la bomba (a lo sumo, 20 m.c.a. y 3 m.c.a. por planta del edificio)"},
    {"viviendas", "NViviendas", "N_viviendas (todas las tipologías), NVBloqueF",
     "una vivienda por cada 20 m2 de suelo habitable",
     "El nº de viviendas (a lo sumo, una por cada 20 m2 de suelo habitable)"},
    {"envolvente", "Area", "las áreas de la envolvente de la zona",
     "los muros de una planta de 3 m de ancho con el volumen del edificio y una cubierta o suelo del doble de la "
     "planta",
     "El área (a lo sumo, la envolvente que cabe con la superficie, el volumen y las plantas del edificio)"},
    {"huecos", "NVentanas", "los huecos de un grupo",
     "los que caben de su tamaño en el área de la envolvente (muros de una planta de 3 m de ancho)",
     "El nº de ventanas del grupo (a lo sumo, las que caben de su tamaño en la envolvente del edificio)"},
    {"deposito", "VolumenAcu", "Volumen (de cada instalación con ACS), Volumen_Dep_ST",
     "un depósito guarda al menos la centésima parte de los litros del día que sirve",
     "El volumen del acumulador (al menos, la centésima parte de los litros de ACS del día que sirve)"},
    {"por depósito", "CaudalBomba",
     "CaudalRET, CaudalDEP, CaudalINT (y CaudalGEN1 de ACS), Caudal_Col_ST, Caudal_Dep_ST, Caudal_Rec_ST",
     "una bomba que pasa por el depósito lo renueva a lo sumo una vez por minuto",
     "El caudal de la bomba (a lo sumo, el volumen de su depósito una vez por minuto)"},
    {"ocupacion", "SuperficiePersona", "Valores_Maximos Nm2_p",
     "la ocupación más densa del código, 0,5 m2/persona, y la que deja en su rango los litros de ACS que dan el "
     "suelo habitable y el criterio de ACS",
     "La superficie por persona (al menos, la ocupación más densa del código y la que deja los litros de ACS del "
     "edificio en su rango)"},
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
  p.maximo = std::max(p.minimo, std::min(p.maximo, static_cast<float>(maximo)));
  if (p.tipo == "entero") p.maximo = std::floor(p.maximo);
  if (p.defecto > p.maximo) p.defecto = p.maximo;
  return p;
}

bool ConACS(std::string_view tipo) { return tipo.find("ACS") != std::string_view::npos; }

// The pumps whose water goes through the installation's tank.
bool PasaPorDeposito(std::string_view bomba, std::string_view tipo) {
  return bomba == "BRET" || bomba == "BDEP" || bomba == "BINT" || (bomba == "BGEN1" && tipo == "ACS");
}

// A flow entry held to a tank of `litros`, its reason the tank's.
TFunBas::Parametro PorDeposito(TFunBas::Parametro p, double litros) {
  if (!(litros > 0.0)) return p;
  const double maximo = kVueltasHora * litros;
  if (maximo >= p.maximo) return p;
  p.maximo = static_cast<float>(std::floor(maximo));
  p.descripcion = CotaDe("por depósito").descripcion;
  if (p.defecto > p.maximo) p.defecto = p.maximo;
  return p;
}

// The tank entry of a service of `litros` a day.
TFunBas::Parametro DepositoDe(double litros) {
  TFunBas::Parametro p = Catalogo("VolumenAcu");
  const double minimo = std::ceil(litros * kFraccionDiaDeposito);
  if (!(minimo > p.minimo) || !std::isfinite(minimo)) return p;
  p.minimo = std::min(p.maximo, static_cast<float>(minimo));
  p.descripcion = CotaDe("deposito").descripcion;
  if (p.defecto < p.minimo) p.defecto = p.minimo;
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
  std::function<void()> vacia;  // what a blank takes
};

// Visits each bounded figure; with `edificio` writable, `vacia` writes what a blank takes.
void Recorre(Edificio& e, const std::function<bool(const Figura&)>& visita) {
  // The dwellings, counted together across the typologies, and a block's unit.
  const TFunBas::Parametro viviendas = Viviendas(e);
  int suma = 0;
  const Ventilacion v = e.GetVentilacion();
  for (std::size_t t = 0; t < v.Tipologias.size(); ++t) {
    suma += std::max(0, v.Tipologias[t].N_viviendas);
    if (!visita({[] { return std::string(rotulos::kViviendas); },
                 " de la tipología " + std::to_string(t + 1) + " (con las anteriores)", viviendas,
                 static_cast<float>(suma),
                 [&e, t, &suma] {
                   Ventilacion w = e.GetVentilacion();
                   suma -= w.Tipologias[t].N_viviendas;
                   w.Tipologias[t].N_viviendas = 0;
                   e.SetVentilacion(w);
                 }}))
      return;
  }
  if (!visita({[] { return TFunBas::RotuloDeCampo("NVBloqueF"); }, "", viviendas, e.GetDatosGenerales().NVBloqueF,
               [&e] {
                 DatosGenerales g = e.GetDatosGenerales();
                 g.NVBloqueF = 1.0f;  // the entry's default: it takes no 0
                 e.SetDatosGenerales(g);
               }}))
    return;
  // A tertiary building's area per person, by the litres it derives.
  if (e.GetDatosGenerales().EsTerciario() &&
      !visita({[] { return TFunBas::RotuloDeCampo("Valores_Maximos Nm2_p"); }, "", SuperficiePersona(e),
               e.GetDatosGenerales().Nm2_p,
               [&e] {
                 DatosGenerales g = e.GetDatosGenerales();
                 g.Nm2_p = TFunBas::BuscaParametro("SuperficiePersona")->defecto;  // the entry has no 0
                 e.SetDatosGenerales(g);
               }}))
    return;
  // The envelope of the building's zone.
  const TFunBas::Parametro area = AreaEnvolvente(e);
  Recinto& zona = *e.GetRecinto(0);
  for (const auto grupos : {&TFunBas::GruposCubiertas, &TFunBas::GruposMuros, &TFunBas::GruposSuelos})
    for (const TFunBas::GrupoEnvolvente& g : grupos())
      for (int k = 0; k < g.numTipos; ++k)
        for (const TFunBas::AreaEnvolvente& a : g.areas) {
          if (a.elemento.starts_with("Perimetro")) continue;  // a length, not an area
          float& campo = a.campo(zona, k, a.orientacion < 0 ? 0 : a.orientacion);
          if (!visita({[&g, &a, k] { return TFunBas::RotuloEnvolvente(g, a.elemento, k, a.orientacion); },
                       " de la zona 1", area, campo, [&campo] { campo = 0.0f; }}))
            return;
        }
  // The openings of each window group together.
  for (int i = 0; i < e.NumHuecos(); ++i) {
    Huecos* h = e.GetHuecos(i);
    int n = 0;
    for (const ColumnaHuecos& c : h->Columnas) n += c.NumVentanas();
    if (!visita({[] { return std::string(rotulos::kHuecosPorOrientacion); },
                 " del grupo de huecos '" + h->Nombre_hueco + "' (todas las orientaciones)", VentanasGrupo(e, *h),
                 static_cast<float>(n),
                 [h] {
                   for (ColumnaHuecos& c : h->Columnas) c.QuitaVentanas(c.NumVentanas());
                 }}))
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
                 " de todos los grupos de huecos (su área, m2)", cota, static_cast<float>(areaHuecos()),
                 [&e, areaHuecos, cota] {
                   // The last groups' openings go, as far as the area passes the bound.
                   for (int i = e.NumHuecos() - 1; i >= 0 && areaHuecos() > cota.maximo; --i)
                     for (ColumnaHuecos& c : e.GetHuecos(i)->Columnas) c.QuitaVentanas(c.NumVentanas());
                 }}))
      return;
  }
  // The solar loop's tank and pumps.
  {
    DatosGenerales g = e.GetDatosGenerales();
    if (!visita({[] { return TFunBas::RotuloDeCampo("Volumen_Dep_ST"); }, "", VolumenDepositoSolar(e), g.Volumen_Dep_ST,
                 [&e] {
                   DatosGenerales d = e.GetDatosGenerales();
                   d.Volumen_Dep_ST = 0.0f;
                   e.SetDatosGenerales(d);
                 }}))
      return;
    g = e.GetDatosGenerales();
    const TFunBas::Parametro solar = CaudalBombaSolar(g.Volumen_Dep_ST);
    for (float DatosGenerales::*f :
         {&DatosGenerales::Caudal_Col_ST, &DatosGenerales::Caudal_Dep_ST, &DatosGenerales::Caudal_Rec_ST}) {
      const char* elemento = f == &DatosGenerales::Caudal_Col_ST   ? "Caudal_Col_ST"
                             : f == &DatosGenerales::Caudal_Dep_ST ? "Caudal_Dep_ST"
                                                                   : "Caudal_Rec_ST";
      if (!visita({[elemento] { return TFunBas::RotuloDeCampo(elemento); }, "", solar, g.*f,
                   [&e, f] {
                     DatosGenerales d = e.GetDatosGenerales();
                     d.*f = 0.0f;
                     e.SetDatosGenerales(d);
                   }}))
        return;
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
      if (ConACS(servida.TipoServicio) &&
          !visita({[] { return TFunBas::RotuloDeCampo("Volumen"); }, donde, VolumenDeposito(e, servida), inst->Volumen,
                   [inst] { inst->Volumen = 0.0f; }}))
        return;
      for (std::string_view n : sistemas::NombresBombas()) {
        const sistemas::CamposBomba b = sistemas::Bomba(*inst, n);
        const std::string bomba(n.substr(1));
        if (!visita({[bomba] { return TFunBas::RotuloDePagina("Caudal" + bomba); }, donde, CaudalBomba(e, servida, n),
                     *b.caudal, [b] { *b.caudal = 0.0f; }}))
          return;
        if (!visita({[bomba] { return TFunBas::RotuloDePagina("P" + bomba); }, donde, altura, *b.altura,
                     [b] { *b.altura = 0.0f; }}))
          return;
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

TFunBas::Parametro CaudalBomba(const Edificio& e, const Instalaciones& i, std::string_view bomba) {
  TFunBas::Parametro p = CaudalBomba(e, i);
  if (ConACS(i.TipoServicio) && PasaPorDeposito(bomba, i.TipoServicio)) p = PorDeposito(p, i.Volumen);
  return p;
}

TFunBas::Parametro VolumenDeposito(const Edificio& e, const Instalaciones& i) {
  if (!ConACS(i.TipoServicio)) return Catalogo("VolumenAcu");
  const double n = sistemas::RepartoViviendas(e, i.TipoInstalacionesG).n;
  return DepositoDe(e.GetDatosGenerales().ConsumoAgua_litros_dia / n);
}

TFunBas::Parametro VolumenDepositoSolar(const Edificio& e) {
  return DepositoDe(e.GetDatosGenerales().ConsumoAgua_litros_dia);
}

TFunBas::Parametro CaudalBombaSolar(float volumen) { return PorDeposito(Catalogo("CaudalBomba"), volumen); }

TFunBas::Parametro CaudalBomba(const Edificio& e, const Instalaciones& i) {
  const double calor = sistemas::PotenciaDefectoCalefaccion(e, i);
  const double frio = sistemas::PotenciaDefectoRefrigeracion(e, i) / 0.7;
  double potencia =
      std::max({calor, frio, static_cast<double>(i.QcalorCaldera1), static_cast<double>(i.QcalorCaldera2),
                static_cast<double>(i.QcalorBC1), static_cast<double>(i.QcalorBC2), static_cast<double>(i.QFrioTot1),
                static_cast<double>(i.QFrioTot2), static_cast<double>(i.QApoyoEquipo),
                static_cast<double>(i.QApoyoTermo), static_cast<double>(i.RadiadorElectrico)});
  if (ConACS(i.TipoServicio)) {
    const double litros = e.GetDatosGenerales().ConsumoAgua_litros_dia;
    potencia = std::max(potencia, litros * 4.18 * kSaltoACS / (3600.0 * kHorasLitrosDia));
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

TFunBas::Parametro AreaEnvolvente(const Edificio& e) {
  const double suelo = e.GetRecinto(0)->Suelo_habitable_m2, volumen = e.GetRecinto(0)->Volumen_total_m3;
  if (!(volumen > 0.0)) return Catalogo("Area");
  // Without a floor (an old text project gives none), a storey's plan is the volume's over
  // storeys of the lowest height a dwelling may have.
  const double planta = suelo > 0.0 ? suelo / Plantas(e) : volumen / (Plantas(e) * kAlturaLibre);
  const double alto = volumen / planta;
  return Acotado("envolvente", 2.0 * volumen / kAnchoMinimo + 2.0 * kAnchoMinimo * alto + kFactorCubierta * planta);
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

TFunBas::Parametro ViviendasBloque(const Edificio& e) {
  TFunBas::Parametro p = Catalogo("Entero1");
  const TFunBas::Parametro v = Viviendas(e);
  p.descripcion = v.descripcion;
  p.maximo = std::max(p.minimo, std::min(p.maximo, v.maximo));
  return p;
}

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
  p.minimo = std::min(p.maximo, static_cast<float>(minimo));
  if (p.defecto < p.minimo) p.defecto = p.minimo;
  return p;
}

std::string FueraDeCotas(const Edificio& e) {
  std::string fallo;
  Recorre(const_cast<Edificio&>(e), [&fallo](const Figura& f) {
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
  Recorre(e, [&avisos](const Figura& f) {
    if (!Excedida(f)) return true;
    const std::string texto =
        "El campo '" + f.rotulo() + "'" + f.donde + Excede(f.valor, f.entrada) + ": se toma lo que toma en blanco.";
    f.vacia();
    if (std::find(avisos.begin(), avisos.end(), texto) == avisos.end()) avisos.push_back(texto);
    return true;
  });
}

}  // namespace edificio
