// Result sections of the certificate: operating conditions, renewable energy,
// demand, consumption, emissions and rating, all from the building's last
// completed run as its calculation record holds it.

#include <array>

#include "engine/contabilidad/Indicadores.h"
#include "engine/contabilidad/Letras.h"
#include "engine/contabilidad/Renovables.h"
#include "project/EscritorCertificadoSecciones.h"

using platform::XmlNode;
namespace M = MensualBC;

namespace certificado {

namespace {

// Each branch on the building's use in this unit asks here, so the figures that are computed and
// the lighting elements that are written follow one answer.
bool Terciario(const Contexto& c) { return c.datos.EsTerciario(); }
// Demand, consumption, emissions and rating all come through this call with the same record and
// use, so a figure given in one section agrees with the others.
engine::contabilidad::IndicadoresCertificado Indicadores(const Contexto& c) {
  return engine::contabilidad::IndicadoresDe(c.bc, Terciario(c));
}

}  // namespace

void EscribeCondicionesFuncionamiento(XmlNode& raiz, const Contexto& c) {
  XmlNode s = raiz.addChild("CondicionesFuncionamientoyOcupacion");
  XmlNode espacio = s.addChild("Espacio");
  Texto(espacio, "Nombre", "Unico");
  // The whole building is declared as one space, so its area is the habitable floor of zone 0, in
  // m2.
  Numero(espacio, "Superficie", c.superficie, 2);
  Texto(espacio, "NivelDeAcondicionamiento", "Acondicionado");
  // Tertiary uses are rated with the profile of their hours and internal load.
  Texto(espacio, "PerfilDeUso", PerfilDeUsoCertificado(c.datos.Tipologia_edificio));
}

void EscribeEnergiasRenovables(XmlNode& raiz, const Contexto& c) {
  const BaseCalculo& bc = c.bc;
  const engine::contabilidad::CuotasRenovables r = engine::contabilidad::CuotasRenovablesDe(bc, c.superficie);
  XmlNode s = raiz.addChild("EnergiasRenovables");
  // The sum stands for "at least one share is above zero", which holds as long as no share is
  // negative. The demands are left out of the test: a demand without a share writes no system.
  if (r.pBiomasaACS + r.pSolarACS + r.pAmbienteACS + r.pBiomasaCal + r.pAmbienteCal > 0) {
    XmlNode termica = s.addChild("Termica");
    // Solar stands apart from the table below because it has a hot water share only, and so gets
    // no heating element.
    if (r.pSolarACS > 0) {
      XmlNode sis = termica.addChild("Sistema");
      Texto(sis, "Nombre", "Colectores térmicos solares");
      Numero(sis, "ConsumoFinalACS", r.pSolarACS, 2);
      if (r.dSolar > 0) Numero(sis, "DemandaACS", r.dSolar, 2);
    }
    const struct {
      const char* nombre;
      float acs, cal, demanda;
    } sistemas[] = {{"Caldera Biomasa", r.pBiomasaACS, r.pBiomasaCal, r.dBiomasa},
                    {"Bomba calor. Medio ambiente", r.pAmbienteACS, r.pAmbienteCal, r.dAmbiente}};
    for (const auto& x : sistemas) {
      // One positive share is enough, and both are then written: acs 0 with cal 12.5 gives 0.00
      // and 12.50. The negated test also skips a NaN, which `<= 0` would let through.
      if (!(x.acs + x.cal > 0)) continue;
      XmlNode sis = termica.addChild("Sistema");
      Texto(sis, "Nombre", x.nombre);
      Numero(sis, "ConsumoFinalACS", x.acs, 2);
      Numero(sis, "ConsumoFinalCalefaccion", x.cal, 2);
      if (x.demanda > 0) Numero(sis, "DemandaACS", x.demanda, 2);
    }
  }
  // The panels' share of every consumer, as the certificate report prints it.
  const float fotovoltaica = engine::contabilidad::FotovoltaicaPorServicio(bc, Terciario(c)).global;
  // Without panels or thermal shares the section stays in the file as an empty EnergiasRenovables
  // element.
  if (fotovoltaica > 0) {
    XmlNode sis = s.addChild("Electrica").addChild("Sistema");
    Texto(sis, "Nombre", "Panel fotovoltaico");
    Numero(sis, "EnergiaGeneradaAutoconsumida", fotovoltaica, 2);
  }
}

void EscribeDemanda(XmlNode& raiz, const Contexto& c) {
  const BaseCalculo& bc = c.bc;
  const auto ind = Indicadores(c);
  const float cal = ind.demandaCalefaccion, ref = ind.demandaRefrigeracion, acs = ind.demandaACS;
  XmlNode s = raiz.addChild("Demanda");
  XmlNode objeto = s.addChild("EdificioObjeto");
  // Added before rounding, so it can differ by a hundredth from the sum of the printed parts:
  // 10.004 + 5.004 + 3.004 gives 18.01, while the parts print as 10.00, 5.00 and 3.00.
  Numero(objeto, "Global", cal + ref + acs, 2);
  Numero(objeto, "Calefaccion", cal, 2);
  Numero(objeto, "Refrigeracion", ref, 2);
  Numero(objeto, "ACS", acs, 2);
  // Heating plus three quarters of cooling, without hot water: cal 40 and ref 20 give 0.75 * 20 +
  // 40 = 55.00.
  Numero(objeto, "Conjunta", 0.75f * ref + cal, 2);
  XmlNode exigencias = s.addChild("Exigencias");
  // Both limits are copied from the record whatever the building's use; nothing here compares the
  // demand with them.
  Numero(exigencias, "LimiteCalefaccionVivienda", bc.OtrosResultados[ResultadoBC::LimiteCalefaccionVivienda], 2);
  Numero(exigencias, "LimiteRefrigeracionVivienda", bc.OtrosResultados[ResultadoBC::LimiteRefrigeracionVivienda], 2);
}

namespace {

// clang-format off
struct Vector { const char* elemento; int slot; };
// Pairs an element name with its slot in the record's factor arrays; the order here is the order
// in the file. The size must equal the number of entries: a spare one would hold a null name,
// which cannot become a string_view.
constexpr std::array<Vector, 10> kFactores{{
    {"GasNatural", FactorBC::GasNatural},
    {"GasoleoC", FactorBC::Gasoleo_C},
    {"GLP", FactorBC::GLP},
    {"Carbon", FactorBC::Carbon},
    {"BiomasaPellet", FactorBC::Biomasa_Pellet},
    {"BiomasaOtros", FactorBC::Biomasa_Otros},
    {"ElectricidadPeninsular", FactorBC::ElectricidadPeninsular},
    {"ElectricidadBaleares", FactorBC::ElectricidadBaleares},
    {"ElectricidadCanarias", FactorBC::ElectricidadCanarias},
    {"ElectricidadCeutayMelilla", FactorBC::ElectricidadCeutayMelilla},
}};

// clang-format on

void Factores(XmlNode& padre, const char* nombre, const std::array<float, FactorBC::NumVectores>& factores) {
  XmlNode bloque = padre.addChild(nombre);
  // Both factor blocks run through the same table, so they hold the same elements in the same
  // order, all four electricity regions included, with three decimals where the energies have two.
  for (const Vector& v : kFactores) Numero(bloque, v.elemento, factores[static_cast<std::size_t>(v.slot)], 3);
}

// The global is written as received, not added up from the services, because a tertiary one also
// holds lighting, which is not among these arguments.
void Servicios(XmlNode& n, float global, float cal, float ref, float acs) {
  Numero(n, "Global", global, 2);
  Numero(n, "Calefaccion", cal, 2);
  Numero(n, "Refrigeracion", ref, 2);
  Numero(n, "ACS", acs, 2);
}

// The file's element of a carrier; the grid electricity named by the building's region.
std::string ElementoDeVector(engine::contabilidad::Vector v, const Contexto& c) {
  using engine::contabilidad::Vector;
  // Vector is the engine's enumeration here: the using declaration hides this unit's struct of the
  // same name.
  switch (v) {
    case Vector::Electricidad: return VectorEnergeticoCertificado("Electricidad", c.localizacion.Provincia);
    // These three names are also spelt in kFactores; change them in both places, or a carrier's
    // energy and its factor end up under different elements.
    case Vector::Gasoleo_C: return "GasoleoC";
    case Vector::Biomasa_Pellet: return "BiomasaPellet";
    case Vector::Biomasa_Otros: return "BiomasaOtros";
    // The engine's own text becomes an XML element name, so a carrier that falls through to here
    // needs a text without spaces; otherwise give it a case above.
    default: return std::string(engine::contabilidad::TextoDeVector(v));
  }
}

// A global indicator and its services. A tertiary building is rated on a global that holds
// its lighting, which is then given too, so the registry rates the global that was rated.
void GlobalYServicios(XmlNode& n, const Contexto& c, const engine::contabilidad::PorServicio& v) {
  Servicios(n, v.global, v.calefaccion, v.refrigeracion, v.acs);
  // Tested on the use and not on the value: a tertiary building with no lighting energy still gets
  // 0.00, and a residential one gets no element.
  if (Terciario(c)) Numero(n, "Iluminacion", v.iluminacion, 2);
}

}  // namespace

void EscribeConsumo(XmlNode& raiz, const Contexto& c) {
  const BaseCalculo& bc = c.bc;
  XmlNode s = raiz.addChild("Consumo");
  XmlNode paso = s.addChild("FactoresdePaso");
  Factores(paso, "FinalAPrimariaNoRenovable", bc.FactoresEPNoR);
  Factores(paso, "FinalAEmisiones", bc.FactoresCO2);

  // What the building buys, on the basis its primary energy is converted from.
  XmlNode vectores = s.addChild("EnergiaFinalVectores");
  // One element per entry, in the order the engine returns them; an empty list leaves
  // EnergiaFinalVectores without children.
  for (const auto& v : engine::contabilidad::EnergiaFinalPorVector(bc, c.superficie, Terciario(c))) {
    XmlNode n = vectores.addChild(ElementoDeVector(v.vector, c));
    GlobalYServicios(n, c, v.final);
  }

  XmlNode primaria = s.addChild("EnergiaPrimariaNoRenovable");
  // The indicators are a temporary that lives until this call returns, so GlobalYServicios must
  // not keep the reference it is given.
  GlobalYServicios(primaria, c, Indicadores(c).primaria);
  XmlNode exigencias = s.addChild("Exigencias");
  Numero(exigencias, "LimiteViviendaGlobalEPNR", bc.OtrosResultados[ResultadoBC::LimiteViviendaGlobalEPNR], 2);
}

void EscribeEmisionesCO2(XmlNode& raiz, const Contexto& c) {
  XmlNode s = raiz.addChild("EmisionesCO2");
  GlobalYServicios(s, c, Indicadores(c).emisiones);
}

// The marker has to match kSinRefrigeracion exactly; other texts pass through unchanged as
// letters. The empty result only works together with LetraOpcional, which drops it.
std::string LetraRefrigeracion(const std::string& letra) {
  return letra == engine::contabilidad::kSinRefrigeracion ? std::string() : letra;
}

void LetraOpcional(XmlNode& padre, std::string_view nombre, const std::string& letra) {
  if (!letra.empty()) Texto(padre, nombre, letra);
}

namespace {

void Escala(XmlNode& padre, const char* nombre, const engine::contabilidad::LimitesEscala& limites, int columna) {
  XmlNode e = padre.addChild(nombre);
  const char* clases[] = {"A", "B", "C", "D", "E", "F"};
  // clases has six names, so NumFilas must not exceed 6. Rows are classes and columns are
  // indicators: fila 2 is the C limit of the chosen column.
  for (int fila = 0; fila < LimiteBC::NumFilas; ++fila)
    Numero(e, clases[fila], limites[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)], 2);
}

void EscalaOpcional(XmlNode& padre, const char* nombre, const engine::contabilidad::LimitesEscala& limites,
                    int columna) {
  // Used for the demand scales only; the global scales call Escala directly and are written
  // without this test.
  if (engine::contabilidad::EscalaEstablecida(limites, columna)) Escala(padre, nombre, limites, columna);
}

}  // namespace

void EscribeCalificacion(XmlNode& raiz, const Contexto& c) {
  const BaseCalculo& bc = c.bc;
  // The global letters and scales are required; the writer refuses a building without
  // them before anything is written.
  // The registry reads each scale in its indicator's own unit, as the values beside it.
  const auto limites = engine::contabilidad::EscalaEnUnidades(bc, Terciario(c));
  // Needed here only for the lighting letters; the other letters are taken straight from the
  // record.
  const auto ind = Indicadores(c);
  XmlNode s = raiz.addChild("Calificacion");
  XmlNode emisiones = s.addChild("EmisionesCO2");
  Texto(emisiones, "Global", bc.LetraEmiTotal);
  LetraOpcional(emisiones, "Calefaccion", bc.LetraEmiCalef);
  LetraOpcional(emisiones, "Refrigeracion", LetraRefrigeracion(bc.LetraEmiRefrig));
  LetraOpcional(emisiones, "ACS", bc.LetraEmiACS);
  // No test of the use is needed at this point: an empty lighting letter is dropped by
  // LetraOpcional.
  LetraOpcional(emisiones, "Iluminacion", ind.letraEmisionesIluminacion);
  Escala(emisiones, "EscalaGlobal", limites, LimiteBC::EmisionesTotales);

  // Demand has partial letters only, with no global one, and each of its two indicators brings its
  // own scale instead of sharing an EscalaGlobal.
  XmlNode demanda = s.addChild("Demanda");
  LetraOpcional(demanda, "Calefaccion", bc.LetraDemCalef);
  LetraOpcional(demanda, "Refrigeracion", LetraRefrigeracion(bc.LetraDemRefrig));
  // The scale does not depend on the letter above: an established heating scale is written even
  // when the heating letter is empty.
  EscalaOpcional(demanda, "EscalaCalefaccion", limites, LimiteBC::DemandaCalefaccion);
  // Cooling not rated in the zone has no scale either.
  if (bc.LetraDemRefrig != engine::contabilidad::kSinRefrigeracion)
    EscalaOpcional(demanda, "EscalaRefrigeracion", limites, LimiteBC::DemandaRefrigeracion);

  XmlNode primaria = s.addChild("EnergiaPrimariaNoRenovable");
  Texto(primaria, "Global", bc.LetraEPTotal);
  LetraOpcional(primaria, "Calefaccion", bc.LetraEPCalef);
  LetraOpcional(primaria, "Refrigeracion", LetraRefrigeracion(bc.LetraEPRefrig));
  LetraOpcional(primaria, "ACS", bc.LetraEPACS);
  LetraOpcional(primaria, "Iluminacion", ind.letraPrimariaIluminacion);
  // Only the column tells this scale from the emissions one. It is a plain int, so a mistaken
  // column would compile and put another indicator's limits beside these letters.
  Escala(primaria, "EscalaGlobal", limites, LimiteBC::CEPtotal);
}

}  // namespace certificado
