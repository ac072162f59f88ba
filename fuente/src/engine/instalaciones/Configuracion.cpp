/*
 * Turns the texts of one installation into the enums, flags and full-load figures that the hourly
 * models read, and decides whether it can be simulated. PreparaInstalacion sends the type,
 * selection and fuel texts through lookup tables, then scales fan and pump figures by equipment
 * count and dwellings. CompruebaInstalacion works on that prepared result, so it has to run
 * afterwards; it stops at the first problem and returns a message in Spanish. An unknown text
 * raises no error while preparing: it becomes Otro, Otra or Ninguno, and the check refuses it
 * where it matters.
 */
#include "engine/instalaciones/Configuracion.h"

#include <array>
#include <utility>

#include "engine/equipos/Curvas.h"

namespace engine::instalaciones {

namespace {

// Linear search for an exact match: case, spaces and accents count, the first matching row wins,
// and `otro` comes back when none does.
template <typename T, std::size_t N>
T Busca(const std::array<std::pair<std::string_view, T>, N>& tabla, std::string_view s, T otro) {
  for (const auto& [texto, valor] : tabla)
    if (texto == s) return valor;
  return otro;
}

bool ExpansionDirecta(Config c) {
  return c == Config::Ventana || c == Config::Split || c == Config::Conductos || c == Config::VRV ||
         c == Config::MultiSplit;
}

template <std::size_t N>
bool Nula(const std::array<float, N>& c) {
  for (const float x : c)
    if (x != 0.0f) return false;
  return true;
}

// A curve of the model that is zero everywhere: the generator would serve nothing.
bool CurvaNula(const InstalacionPreparada& p) {
  const CamposInstalacion& i = *p.inst;
  const bool acs = p.servicio == Servicio::ACS || p.servicio == Servicio::ACSCalefaccion ||
                   p.servicio == Servicio::ACSCalefaccionRefrigeracion;
  const bool frio = p.servicio == Servicio::Refrigeracion || p.servicio == Servicio::CalefaccionRefrigeracion ||
                    p.servicio == Servicio::ACSCalefaccionRefrigeracion;
  // Simulada admits direct-expansion units in two services, and this is the one of them that also
  // heats, so their heating curves are tested for no other.
  const bool calorDX = p.servicio == Servicio::CalefaccionRefrigeracion;
  switch (p.config) {
    case Config::Calentador:
    case Config::Caldera:
    case Config::CalderaMixta: return Nula(i.cC) || Nula(i.gC);
    // aaQ and abQ are tested as a pair: an installation that fills just one of them passes. The
    // heat pump's curves count only when the service has hot water, the boiler's in every service.
    case Config::BCCaldera: return Nula(i.cC) || Nula(i.gC) || (acs && (Nula(i.cQ) || (Nula(i.aaQ) && Nula(i.abQ))));
    case Config::BC:
      return (acs && (Nula(i.cQ) || (Nula(i.aaQ) && Nula(i.abQ)))) || (frio && (Nula(i.aR) || Nula(i.cR)));
    case Config::Ventana:
    case Config::Split:
    case Config::Conductos:
    case Config::VRV:
    case Config::MultiSplit:
      // eR matters only with sensibleDefecto, the flag that makes Genera pass an empty nominal
      // coil instead of p.nominalSensible.
      return Nula(i.aR) || Nula(i.bR) || Nula(i.cR) || (p.sensibleDefecto && Nula(i.eR)) ||
             (calorDX && (Nula(i.cQ) || (Nula(i.aaQ) && Nula(i.abQ)) || (Nula(i.baQ) && Nula(i.bbQ))));
    default: return false;
  }
}

// Otro also gives true here; CompruebaInstalacion has already returned on Otro before asking, and
// a new caller must do the same.
bool Calienta(Servicio s) { return s != Servicio::Refrigeracion && s != Servicio::ACS; }
bool Enfria(Servicio s) {
  return s == Servicio::Refrigeracion || s == Servicio::CalefaccionRefrigeracion ||
         s == Servicio::ACSCalefaccionRefrigeracion;
}

}  // namespace

Servicio ServicioDeTexto(std::string_view s) {
  static constexpr std::array<std::pair<std::string_view, Servicio>, 6> k{{
      {"ACS", Servicio::ACS},
      {"ACS+Calefaccion", Servicio::ACSCalefaccion},
      {"Calefaccion", Servicio::Calefaccion},
      {"Refrigeracion", Servicio::Refrigeracion},
      {"Calefaccion+Refrigeracion", Servicio::CalefaccionRefrigeracion},
      {"ACS+Calefaccion+Refrigeracion", Servicio::ACSCalefaccionRefrigeracion},
  }};
  return Busca(k, s, Servicio::Otro);
}

Config ConfigDeTexto(std::string_view s) {
  // The array size must equal the number of rows. With too few, the rest would be
  // value-initialised pairs, an empty text with Calentador, and an empty selection would match
  // them. Two texts lead to RendAgua; PreparaInstalacion tells them apart by reading Seleccion
  // again for rendimientoACS.
  static constexpr std::array<std::pair<std::string_view, Config>, 18> k{{
      {"1 Calentador", Config::Calentador},
      {"1 BC aire-agua dedicada", Config::BCDedicada},
      {"1 Caldera", Config::Caldera},
      {"1 Caldera Mixta", Config::CalderaMixta},
      {"1 BC aire-agua", Config::BC},
      {"1 BC aire-agua + 1 Caldera", Config::BCCaldera},
      {"1 Termo electrico", Config::Termo},
      {"1 Interacumulador electrico", Config::InteracumuladorElectrico},
      {"Rend. estacional (agua)", Config::RendAgua},
      // What the panel of all three services calls its seasonal-efficiency generator.
      {"Rend. estacional conocido", Config::RendAgua},
      {"Rend. estacional (refrigerante)", Config::RendRefrigerante},
      {"Rend. estacional", Config::RendEstacional},
      {"Radiadores eléctricos", Config::Radiadores},
      {"Equipo de Ventana", Config::Ventana},
      {"Equipo Split", Config::Split},
      {"Equipo Conductos", Config::Conductos},
      {"Caudal refrigerante variable", Config::VRV},
      {"Equipo MultiSplit", Config::MultiSplit},
  }};
  return Busca(k, s, Config::Otra);
}

Portador PortadorDeTexto(std::string_view s) {
  static constexpr std::array<std::pair<std::string_view, Portador>, 7> k{{
      {"Electricidad", Electricidad},
      {"GasNatural", GasNatural},
      {"Gasoleo_C", GasoleoC},
      {"GLP", GLP},
      {"Carbon", Carbon},
      {"Biomasa_Pellet", BiomasaPellet},
      {"Biomasa_Otros", BiomasaOtros},
  }};
  return Busca(k, s, Ninguno);
}

// Accepting a pair here does not give it a generator: ModeloDe searches kModelos by side and
// configuration and returns null where there is no row, so a new pair may need a row for each side
// it serves.
bool Simulada(Servicio s, Config c) {
  using C = Config;
  const auto en = [c](std::initializer_list<Config> l) {
    for (const Config x : l)
      if (x == c) return true;
    return false;
  };
  switch (s) {
    case Servicio::ACS:
      return en({C::Calentador, C::BCDedicada, C::Caldera, C::BC, C::BCCaldera, C::Termo, C::InteracumuladorElectrico});
    case Servicio::ACSCalefaccion: return en({C::CalderaMixta, C::Caldera, C::RendAgua, C::BC, C::BCCaldera});
    case Servicio::Calefaccion:
      return en({C::Radiadores, C::RendAgua, C::RendRefrigerante, C::RendEstacional, C::Caldera, C::BC, C::BCCaldera});
    case Servicio::Refrigeracion:
    case Servicio::CalefaccionRefrigeracion:
      return en({C::Ventana, C::Split, C::Conductos, C::VRV, C::MultiSplit, C::BC, C::RendAgua, C::RendRefrigerante});
    case Servicio::ACSCalefaccionRefrigeracion: return en({C::BC, C::RendAgua});
    case Servicio::Otro: return false;
  }
  return false;
}

bool ConAguaCaliente(Servicio s) {
  return s == Servicio::ACS || s == Servicio::ACSCalefaccion || s == Servicio::ACSCalefaccionRefrigeracion;
}

// The result keeps a pointer to `inst`, which must outlive it. Texts are read once, so later edits
// to them go unnoticed, while numbers such as NEquipos are read again through the pointer by
// Genera. Prepare again after changing either, or stored and live figures disagree.
InstalacionPreparada PreparaInstalacion(Instalaciones& inst, std::string_view tipo, int sistema, int usoEdificio,
                                        float viviendas) {
  InstalacionPreparada p;
  p.inst = &inst;
  p.servicio = ServicioDeTexto(tipo);
  p.config = ConfigDeTexto(inst.Seleccion);
  p.sistema = sistema;
  p.individual = inst.TipoInstalacionesG == "Individual/Vivienda";
  // Reduces a block's shared equipment to one dwelling's part: 2 units for 10 dwellings give an
  // `escala` of 0.2. In other cases the divisor stays at 1, and the limit of 1.0f keeps zero out
  // of the division.
  if (usoEdificio == 2 && inst.TipoInstalacionesG == "Centralizada/Bloque" && viviendas >= 1.0f) p.divisor = viviendas;
  p.biomasa1 = inst.TipoGenerador1 == "Biomasa";
  p.biomasa2 = inst.TipoGenerador2 == "Biomasa";
  p.combustible1 = PortadorDeTexto(p.biomasa1 ? inst.CombCalorBio1 : inst.CombCalor1);
  p.combustible2 = PortadorDeTexto(p.biomasa2 ? inst.CombCalorBio2 : inst.CombCalor2);
  p.combustibleEst = PortadorDeTexto(inst.CombEst);
  p.ventiladorEmisor = inst.Emisor == "Fancoil" || inst.Emisor == "Conductos";
  p.ventiladorInterior = inst.ConsumoEmisor == "Añadir consumo ventilador interior";
  p.colector = inst.Distribucion == "Con colector";
  p.retorno = inst.Retorno == "Con retorno";
  p.partida = inst.TipoBC1 == "Partida";
  p.calentadorDirecto = inst.Distribucion2 == "Directo" || inst.Distribucion2 == "Intercambiador";
  p.rendimientoACS = inst.Seleccion == "Rend. estacional conocido";
  const float escala = static_cast<float>(inst.NEquipos) / p.divisor;
  p.ventiladores = equipos::PotenciaBomba(inst.NEmisores, inst.CaudalVent, inst.SaltoPVent, inst.rendVent) * escala;
  // The final 1.0f asks for the full-load figure of the generator and return pumps. The
  // distribution pump is absent because its fraction changes by the hour: Auxiliares computes it,
  // and only its control is resolved here. Pump figures already carry the factor 1000; the fan
  // figure does not.
  p.bombaGen1 = 1000.0f *
                equipos::PotenciaBombaCargaParcial(inst.CaudalGEN1, inst.PGEN1, inst.RendGEN1, inst.controlGEN1, 1.0f) *
                escala;
  p.bombaGen2 = 1000.0f *
                equipos::PotenciaBombaCargaParcial(inst.CaudalGEN2, inst.PGEN2, inst.RendGEN2, inst.controlGEN2, 1.0f) *
                escala;
  p.bombaRetorno = 1000.0f *
                   equipos::PotenciaBombaCargaParcial(inst.CaudalRET, inst.PRET, inst.RendRET, inst.controlRET, 1.0f) *
                   escala;
  p.controlSBZ = equipos::ControlDeTexto(inst.controlSBZ);
  const bool defecto = inst.Fabricante.empty() || inst.Fabricante == "Defecto";
  p.sensibleDefecto = defecto && p.config != Config::VRV;
  // Without a total cooling capacity the nominal keeps its default value, and CompruebaInstalacion
  // then refuses the unit.
  if (ExpansionDirecta(p.config) && !p.sensibleDefecto && inst.QFrioTot1 > 0.0f)
    p.nominalSensible = equipos::NominalSensible(inst);
  return p;
}

std::string NombreInstalacion(int numero, std::string_view nombreServicio) {
  return "La instalación " + std::to_string(numero) + " del servicio \"" + std::string(nombreServicio) + "\"";
}

// The order matters: service and configuration come first, so the later cases only meet pairs that
// Simulada accepts. Quantities are tested as !(x > 0.0f) rather than x <= 0.0f, which refuses a
// NaN as well as zero and negatives.
std::string CompruebaInstalacion(const InstalacionPreparada& p, int numero, std::string_view nombreServicio) {
  const Instalaciones& i = *p.inst;
  const std::string quien = NombreInstalacion(numero, nombreServicio);
  if (p.servicio == Servicio::Otro) return quien + " es de un tipo de servicio que no se puede simular.";
  if (!Simulada(p.servicio, p.config))
    return quien + " tiene una configuración (\"" + i.Seleccion + "\") que no se puede simular en ese servicio.";
  if (p.config == Config::Calentador && (!p.individual || !p.calentadorDirecto))
    return quien + " es un calentador que solo se simula individual y con conexión directa o por intercambiador.";
  const auto cero = [&](const char* que) { return quien + " no tiene " + que + "."; };
  const auto carrier = [&](Portador c, const char* que) -> std::string {
    return c == Ninguno ? quien + " no tiene un combustible conocido para " + que + "." : std::string();
  };
  const bool capacidad = p.config != Config::RendAgua && p.config != Config::RendRefrigerante &&
                         p.config != Config::RendEstacional && p.config != Config::Termo &&
                         p.config != Config::InteracumuladorElectrico && p.config != Config::BCDedicada;
  if (capacidad && i.NEquipos < 1) return cero("ningún equipo (número de equipos)");
  if (CurvaNula(p)) return quien + " tiene una curva de comportamiento con todos los coeficientes nulos.";
  switch (p.config) {
    case Config::Calentador:
    case Config::Caldera:
    case Config::CalderaMixta:
      if (!(i.QcalorCaldera1 > 0.0f)) return cero("potencia de caldera");
      if (!(i.RendCalor1 > 0.0f)) return cero("rendimiento de caldera");
      return carrier(p.combustible1, "la caldera");
    case Config::BCCaldera:
      if (!(i.QcalorBC1 > 0.0f) || !(i.WeCalor1 > 0.0f)) return cero("potencia o consumo de la bomba de calor");
      if (!(i.QcalorCaldera2 > 0.0f)) return cero("potencia de caldera");
      if (!(i.RendCalor2 > 0.0f)) return cero("rendimiento de caldera");
      return carrier(p.combustible2, "la caldera");
    case Config::BC:
      if (Calienta(p.servicio) || p.servicio == Servicio::ACS)
        if (!(i.QcalorBC1 > 0.0f) || !(i.WeCalor1 > 0.0f)) return cero("potencia o consumo de la bomba de calor");
      if (Enfria(p.servicio) && (!(i.QFrioTot1 > 0.0f) || !(i.WeFrio1 > 0.0f)))
        return cero("potencia o consumo de refrigeración");
      break;
    case Config::BCDedicada:
      if (!(i.SCOP > 0.0f)) return cero("rendimiento estacional (SCOP)");
      break;
    case Config::Radiadores:
      if (!(i.RadiadorElectrico > 0.0f)) return cero("potencia de radiador");
      break;
    case Config::RendAgua:
    case Config::RendRefrigerante:
    case Config::RendEstacional:
      if (Calienta(p.servicio) && !(i.RendCalorEst > 0.0f)) return cero("rendimiento estacional de calefacción");
      if (Enfria(p.servicio) && !(i.RendFrioEst > 0.0f)) return cero("rendimiento estacional de refrigeración");
      // Only the text "Rend. estacional conocido" needs this figure; with other texts Genera
      // charges hot water at RendCalorEst, already checked above.
      if (p.rendimientoACS && ConAguaCaliente(p.servicio) && !(i.RendACSEst > 0.0f))
        return cero("rendimiento estacional de ACS");
      return carrier(p.combustibleEst, "el equipo");
    case Config::Ventana:
    case Config::Split:
    case Config::Conductos:
    case Config::VRV:
    case Config::MultiSplit:
      if (!(i.QFrioTot1 > 0.0f) || !(i.WeFrio1 > 0.0f)) return cero("potencia o consumo de refrigeración");
      // VRV needs no sensible capacity of its own because Genera takes 0.7 of QFrioTot1 for it.
      if (p.config != Config::VRV && !(i.QFrioSen1 > 0.0f)) return cero("potencia sensible de refrigeración");
      if (p.servicio == Servicio::CalefaccionRefrigeracion && (!(i.QcalorBC1 > 0.0f) || !(i.WeCalor1 > 0.0f)))
        return cero("potencia o consumo de calefacción");
      break;
    default: break;
  }
  // Metres times percent lost per metre: 25 m at 4 % reaches 100 and is refused, as no capacity
  // would be left. Ventana is exempt because its rows in kModelos do not apply the line.
  if (p.config != Config::Ventana && (p.partida || ExpansionDirecta(p.config)) &&
      i.Distanciaext_int * i.Perdida_m_tub_ext_int >= 100.0f)
    return quien + " pierde en la línea frigorífica toda su potencia.";
  return {};
}

}  // namespace engine::instalaciones
