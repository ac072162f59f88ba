/*
 * Maps the slot numbers 1 to 286 to a CasoRanura and carries that case into a BaseCalculo record.
 * A run first gets its slot list from RanurasDeGrupo or RanurasSeleccionadas, then CasoDeRanura
 * picks the builder for the slot's range. InicializaMedida has to come before AplicaCaso, which
 * copies just the non-zero parameters and would otherwise leave those of the previous slot in
 * place. PonSustituciones is a separate step for the replaced generators. No state is kept between
 * calls; the cases hold string views onto literals.
 */
#include "results/MejorasRanuras.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace mejoras {

namespace {

namespace P = ParametroBC;

// The position indexes CasoRanura::parametros, so it must be a ParametroBC value inside that
// array.
struct Parametro {
  int posicion;
  float valor;
};

// Starts from an all-zero case and sets just the listed positions; a position named twice would
// keep its last value.
CasoRanura Demanda(std::initializer_list<Parametro> ps) {
  CasoRanura c;
  c.evaluacion = Evaluacion::TodoDesdeBucle;
  for (const Parametro& p : ps) c.parametros[static_cast<std::size_t>(p.posicion)] = p.valor;
  return c;
}

// Single demand measures, slots 2 to 59.
CasoRanura DemandaSimple(int s) {
  // The numbers skipped here, such as 2, 4 or 7, fall to the default and come back as Nada, so the
  // slot lists may contain them without harm.
  switch (s) {
    case 3: return Demanda({{P::ResistenciaExtraCubiertas, 0.5f}});
    case 5: return Demanda({{P::ResistenciaExtraCubiertas, 1.0f}});
    case 6: return Demanda({{P::ResistenciaExtraCubiertas, 1.5f}});
    case 9: return Demanda({{P::ResistenciaExtraMuros, 0.5f}});
    case 11: return Demanda({{P::ResistenciaExtraMuros, 1.0f}});
    case 12: return Demanda({{P::ResistenciaExtraMuros, 1.5f}});
    case 15: return Demanda({{P::ResistenciaExtraSuelos, 0.5f}});
    case 17: return Demanda({{P::ResistenciaExtraSuelos, 1.0f}});
    case 18: return Demanda({{P::ResistenciaExtraSuelos, 1.5f}});
    case 21:
    case 23:
    case 24: {
      // The three slots share one resistance for roofs, walls and floors: 21 gives 0.5, 23 gives
      // 1.0 and 24 gives 1.5.
      const float r = s == 21 ? 0.5f : s == 23 ? 1.0f : 1.5f;
      return Demanda(
          {{P::ResistenciaExtraCubiertas, r}, {P::ResistenciaExtraMuros, r}, {P::ResistenciaExtraSuelos, r}});
    }
    // Continuous insulation is code 1, insulated pillars 3, pillars and reveals 2.
    case 26: return Demanda({{P::PuentesTermicosMejora, 1}});
    case 27: return Demanda({{P::PuentesTermicosMejora, 3}});
    case 29: return Demanda({{P::PuentesTermicosMejora, 2}});
    case 31: return Demanda({{P::UVidrioMejora, 2.5f}});
    case 32: return Demanda({{P::UVidrioMejora, 1.8f}});
    case 34: return Demanda({{P::UMarcoMejora, 2.2f}});
    case 35: return Demanda({{P::UMarcoMejora, 1.8f}});
    case 37: return Demanda({{P::UVidrioMejora, 2.5f}, {P::UMarcoMejora, 2.2f}});
    case 38: return Demanda({{P::UVidrioMejora, 1.8f}, {P::UMarcoMejora, 1.8f}});
    case 40: return Demanda({{P::FactorSolarVidrioMejora, 0.5f}});
    case 41: return Demanda({{P::FactorSolarVidrioMejora, 0.25f}});
    case 43: return Demanda({{P::FactorSolarVeranoMejora, 0.5f}});
    case 44: return Demanda({{P::FactorSolarVeranoMejora, 0.25f}});
    case 46: return Demanda({{P::PermeabilidadHuecosMejora, 9}});
    case 47: return Demanda({{P::PermeabilidadHuecosMejora, 3}});
    case 48: return Demanda({{P::EficienciaRecuperadorMejora, 75}});
    case 49: return Demanda({{P::EficienciaRecuperadorMejora, 84}});
    case 50: return Demanda({{P::EficienciaRecuperadorMejora, 93}});
    default: return {};
  }
}

// Combined demand measures, slots 60 to 95: twelve rows of insulation (walls, or walls and
// roofs) and a bridge treatment, each with the two window packages. The rows marked "**"
// are reported as insulated pillars and reveals, so they are computed with code 2.
CasoRanura DemandaCombinada(int s) {
  // Slots 60, 63, 66 and so on up to 93 hold no measure; the two after each of them are the window
  // packages of one row.
  if (s < 61 || s > 95 || (s - 60) % 3 == 0) return {};
  // Slot 77, for example, gives fila (77 - 61) / 3 = 5 and, as 17 % 3 = 2, the second package. Its
  // resistance is kResistencia[5 % 3] = 1.5, on walls and roofs, with no bridge treatment.
  const int fila = (s - 61) / 3;  // 0..11
  const bool segunda = (s - 60) % 3 == 2;
  static constexpr float kResistencia[3] = {0.5f, 1.0f, 1.5f};
  const float r = kResistencia[fila % 3];
  CasoRanura c = Demanda({{P::ResistenciaExtraMuros, r},
                          {P::UVidrioMejora, segunda ? 1.8f : 2.5f},
                          {P::UMarcoMejora, segunda ? 1.8f : 2.2f},
                          {P::PermeabilidadHuecosMejora, segunda ? 3.0f : 9.0f}});
  if (fila >= 3) c.parametros[P::ResistenciaExtraCubiertas] = r;
  // Rows 6 to 8 take bridge code 2 and rows 9 to 11 code 1. Being above 3, they have the roof
  // resistance as well.
  if (fila >= 6) c.parametros[P::PuentesTermicosMejora] = fila >= 9 ? 1.0f : 2.0f;
  return c;
}

// Envelope packages with heating and hot water replaced at 0.95, slots 96 to 163 and 252
// to 285. Each package spans 17 slots; the second burns gas oil, the others natural gas.
CasoRanura DemandaSistemas(int s) {
  struct Paquete {
    int primera;
    float resistencia, uVidrio, uMarco;
  };
  // The ranges must not overlap, since the loop returns on the first package that holds the slot.
  static constexpr Paquete kPaquetes[6] = {{96, 0.5f, 3.3f, 4.0f},  {113, 1.5f, 3.3f, 4.0f}, {130, 0.5f, 2.5f, 2.2f},
                                           {147, 1.5f, 2.5f, 2.2f}, {252, 1.0f, 3.3f, 4.0f}, {269, 1.0f, 2.5f, 2.2f}};
  for (const Paquete& p : kPaquetes) {
    // Both ends belong to the package: 96 + 16 = 112 is its last slot, and 113 opens the next.
    if (s < p.primera || s > p.primera + 16) continue;
    CasoRanura c;
    c.evaluacion = Evaluacion::SoloConsumos;
    c.parametros[P::ResistenciaExtraCubiertas] = p.resistencia;
    c.parametros[P::ResistenciaExtraMuros] = p.resistencia;
    c.parametros[P::UVidrioMejora] = p.uVidrio;
    c.parametros[P::UMarcoMejora] = p.uMarco;
    c.parametros[P::PermeabilidadHuecosMejora] = 27;
    // Slots 97, 114, 131, 148, 253 and 270 get Gasoleo_C. The remaining slots of a package all
    // yield the same case.
    const std::string_view combustible = s == p.primera + 1 ? "Gasoleo_C" : "GasNatural";
    c.calefaccion = {combustible, 0.95f};
    c.acs = {combustible, 0.95f};
    return c;
  }
  return {};
}

// Single system measures, slots 164 to 198; a slot without a measure is the building as
// it is, judged the same way.
CasoRanura Sistema(int s) {
  CasoRanura c;
  c.evaluacion = Evaluacion::SoloConsumos;
  switch (s) {
    // Extra panel power is a numeric parameter, not a generator, so these slots leave all three
    // Sustitucion members inactive.
    case 165: c.parametros[P::PotenciaFotovoltaicaExtra] = 5; break;
    case 166: c.parametros[P::PotenciaFotovoltaicaExtra] = 1; break;
    case 169: c.parametros[P::PotenciaFotovoltaicaExtra] = 10; break;
    case 170: c.parametros[P::PotenciaFotovoltaicaExtra] = 3; break;
    case 167: c.calefaccion = {"Biomasa_Pellet", 0.75f}; break;
    case 176: c.calefaccion = {"Biomasa_Pellet", 0.85f}; break;
    case 178: c.calefaccion = {"Electricidad", 3.0f}; break;
    case 179: c.calefaccion = {"Electricidad", 3.5f}; break;
    // Offered as seasonal EER 4 and 4,5; the cooling model books sensible demand / 0,7 /
    // EER, so the measure divides by 0,7 times those to equal the same unit entered by hand.
    case 183: c.refrigeracion = {"Electricidad", 2.8f}; break;
    case 184: c.refrigeracion = {"Electricidad", 3.15f}; break;
    // "60" is no fuel: FraccionSolar reads it as a 0.6 share, and PonSustituciones passes over it.
    case 192: c.acs = {"60", 1.05f}; break;
    case 193: c.acs = {"Biomasa_Pellet", 0.85f}; break;
    case 194: c.acs = {"70", 1.0f}; break;
    case 195: c.acs = {"Electricidad", 3.0f}; break;
    case 196: c.acs = {"Electricidad", 3.5f}; break;
    case 198: c.acs = {"Biomasa_Pellet", 0.75f}; break;
    default: break;
  }
  return c;
}

// Combined system measures, slots 199 to 251: heating and hot water on natural gas.
CasoRanura SistemaCombinado(int s) {
  CasoRanura c;
  c.evaluacion = Evaluacion::SoloConsumos;
  // Slot 200 alone uses 0.95; 199 and 201 to 251 all return the same case at 0.9.
  const float r = s == 200 ? 0.95f : 0.9f;
  c.calefaccion = {"GasNatural", r};
  c.acs = {"GasNatural", r};
  return c;
}

// Both ends are included.
struct Rango {
  int desde, hasta;
};

}  // namespace

// The ranges are disjoint and together cover 1 to 286, so the order of the tests does not matter.
// Zero, negative numbers and anything above 286 reach the last return.
CasoRanura CasoDeRanura(int s) {
  if (s == 1 || s == 286) {
    CasoRanura c;
    c.evaluacion = Evaluacion::Todo;
    return c;
  }
  if (s >= 2 && s <= 59) return DemandaSimple(s);
  if (s >= 60 && s <= 95) return DemandaCombinada(s);
  if ((s >= 96 && s <= 163) || (s >= 252 && s <= 285)) return DemandaSistemas(s);
  if (s >= 164 && s <= 198) return Sistema(s);
  if (s >= 199 && s <= 251) return SistemaCombinado(s);
  return {};
}

void InicializaMedida(BaseCalculo& bc) {
  // Relies on the measure parameters having consecutive positions between these two names. One
  // placed outside them would be neither reset here nor copied by AplicaCaso.
  for (int k = P::ResistenciaExtraCubiertas; k <= P::EficienciaRecuperadorMejora; ++k)
    bc.ParametrosMedida[static_cast<std::size_t>(k)] = 0;
  bc.OpcionACS = "Normales";
  bc.CombustibleACS = "GasNatural";
  bc.RendimientoACS = 0;
  bc.OpcionCalefaccion = "Normales";
  bc.CombustibleCalefaccion = "GasNatural";
  bc.RendimientoCalefaccion = 0;
  bc.OpcionRefrigeracion = "Normales";
  bc.CombustibleRefrigeracion = "Electricidad";
  bc.RendimientoRefrigeracion = 0;
}

void AplicaCaso(const CasoRanura& caso, BaseCalculo& bc) {
  // Zero means "no measure" and is not copied. Without a reset, slot 3 followed by slot 9 would
  // keep the roof resistance 0.5 beside that of the walls.
  for (int k = P::ResistenciaExtraCubiertas; k <= P::EficienciaRecuperadorMejora; ++k)
    if (caso.parametros[static_cast<std::size_t>(k)] != 0)
      bc.ParametrosMedida[static_cast<std::size_t>(k)] = caso.parametros[static_cast<std::size_t>(k)];
}

std::vector<int> RanurasDeGrupo(std::string_view grupo) {
  static constexpr Rango kTodoDemanda[] = {{2, 59}};
  static constexpr Rango kCombDemanda[] = {{60, 95}};
  static constexpr Rango kCombDemandaSistema[] = {{96, 163}, {252, 285}};
  static constexpr Rango kTodoSistema[] = {{164, 198}};
  static constexpr Rango kCombSistema[] = {{199, 251}};
  static constexpr Rango kTodoTodo[] = {{2, 285}};
  // Stays empty for an unknown text, so the loop below adds nothing. The arrays it views are
  // static.
  std::span<const Rango> rangos;
  if (grupo == "TodoDemanda") rangos = kTodoDemanda;
  if (grupo == "CombDemanda") rangos = kCombDemanda;
  if (grupo == "CombDemandaSistema") rangos = kCombDemandaSistema;
  if (grupo == "TodoSistema") rangos = kTodoSistema;
  if (grupo == "CombSistema") rangos = kCombSistema;
  if (grupo == "TodoTodo") rangos = kTodoTodo;
  std::vector<int> r{1};
  for (const Rango& g : rangos)
    for (int s = g.desde; s <= g.hasta; ++s) r.push_back(s);
  // Keeps the list ascending even if a group's ranges were written in another order; 286 is above
  // every range and can follow unsorted.
  std::sort(r.begin(), r.end());
  r.push_back(286);
  return r;
}

std::vector<int> RanurasSeleccionadas(const EstudioModificaciones::Numeros& mejoraSeleccionada) {
  std::vector<int> r{1};
  for (int s = 2; s <= 285; ++s)
    if (mejoraSeleccionada[static_cast<std::size_t>(s)] == 1.0f) r.push_back(s);
  // The list already holds slot 1, so a size above 4 means more than 3 selected. With none
  // selected the result is 1 and 286.
  if (r.size() > 4) return {};
  r.push_back(286);
  return r;
}

bool PonSustituciones(const CasoRanura& caso, BaseCalculo& bc) {
  bool alguna = false;
  // Writes option, carrier and efficiency of one service together, or none of them, so a service
  // without a replacement keeps what the record had.
  const auto pon = [&](const Sustitucion& s, std::string& opcion, std::string& combustible, float& rendimiento) {
    if (!s.Activa() || FraccionSolar(s.combustible) > 0) return;
    opcion = "CasoConcreto";
    combustible = std::string(s.combustible);
    rendimiento = s.rendimiento;
    alguna = true;
  };
  pon(caso.calefaccion, bc.OpcionCalefaccion, bc.CombustibleCalefaccion, bc.RendimientoCalefaccion);
  pon(caso.refrigeracion, bc.OpcionRefrigeracion, bc.CombustibleRefrigeracion, bc.RendimientoRefrigeracion);
  pon(caso.acs, bc.OpcionACS, bc.CombustibleACS, bc.RendimientoACS);
  return alguna;
}

// Matches the exact text. A result above 0 is also how PonSustituciones tells a solar share from a
// carrier.
float FraccionSolar(std::string_view combustible) {
  if (combustible == "60") return 0.6f;
  if (combustible == "70") return 0.7f;
  return 0.0f;
}

}  // namespace mejoras
