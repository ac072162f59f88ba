/*
 * Fills a building with invented but coherent energy results and prepares a program folder with
 * its data tables, so tests can run without a real calculation. ResultadosPlausibles builds
 * everything in a local BaseCalculo: yearly loads are spread over months, final energy follows the
 * generators found in the building, and primary energy and emissions are derived from those
 * totals. The finished block is then assigned to the building, after which ventilation and the
 * totals of each system are written directly. Monthly arrays keep the year in slot 0 and the
 * months in slots 1 to 12, and the derived figures read only slot 0.
 */
#include "certificado_resultados.h"

#include "Rutas.h"
#include "engine/contabilidad/Calificacion.h"
#include "engine/contabilidad/Escala.h"
#include "model/Edificio.h"

namespace pruebas {

namespace {

// Share of the yearly heating (and cooling) load that falls in each month.
constexpr float kInvierno[13] = {0, 0.2f, 0.17f, 0.12f, 0.06f, 0.02f, 0, 0, 0, 0, 0.05f, 0.16f, 0.22f};
// Slot 0 of both tables is padding, so a month number indexes them directly. The twelve shares of
// each table add up to 1; if an edit broke that, the yearly total would no longer match the load
// passed in.
constexpr float kVerano[13] = {0, 0, 0, 0, 0, 0.05f, 0.2f, 0.35f, 0.3f, 0.1f, 0, 0, 0};

// Overwrites all thirteen slots. The year is summed from the months rather than copied from anual,
// so the total agrees with the stored months after rounding. With anual 410 and kVerano, July gets
// 410 * 0.35 = 143.5.
void Reparte(BaseCalculo::Mensual& arreglo, float anual, const float (&reparto)[13]) {
  arreglo[0] = 0;
  for (int m = 1; m <= 12; ++m) {
    arreglo[static_cast<std::size_t>(m)] = anual * reparto[m];
    arreglo[0] += arreglo[static_cast<std::size_t>(m)];
  }
}

// Takes a monthly amount, whereas Reparte takes a yearly one: 1.35 gives 1.35 in each month and
// 16.2 in slot 0.
void Plano(BaseCalculo::Mensual& arreglo, float mensual) {
  arreglo[0] = 12 * mensual;
  for (int m = 1; m <= 12; ++m) arreglo[static_cast<std::size_t>(m)] = mensual;
}

// Kinds of generator the results follow.
struct Equipos {
  bool bombaCalefaccion = false;  // a heat pump heats
  bool refrigeracion = false;     // a service cools
  bool acsElectrica = false;      // hot water from electricity
};

// Flags accumulate over the systems and are never cleared, so one matching system is enough.
// Systems without installations are skipped, and only the first installation of the others is
// examined.
Equipos EquiposDe(const Edificio& e) {
  Equipos eq;
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(i);
    if (s.NumInstalaciones() == 0) continue;
    const std::string tipo = s.GetTipo();
    const Instalaciones& I = *s.GetInstalacion(0);
    const bool bomba = I.QcalorBC1 > 0;
    // The type is searched for substrings, so one combined system can set several flags. Heating
    // by anything other than a heat pump leaves the flag false, and the caller then books gas.
    if (tipo.find("Calefaccion") != std::string::npos && bomba) eq.bombaCalefaccion = true;
    if (tipo.find("Refrigeracion") != std::string::npos) eq.refrigeracion = true;
    if (tipo.find("ACS") != std::string::npos && (bomba || I.Seleccion.find("Termo") != std::string::npos ||
                                                  I.Seleccion.find("Interacumulador") != std::string::npos))
      eq.acsElectrica = true;
  }
  return eq;
}

}  // namespace

void ResultadosPlausibles(Edificio& edificio, float escala) {
  // The results are written through this object at the end, so it must exist; one already present
  // is kept.
  if (edificio.GetCalculoBase() == nullptr) edificio.SetCalculo(new CalculoBase);
  BaseCalculo bc;
  // Taken from the first enclosure only. It scales the final energy and divides the per m2
  // results, so it must not be zero.
  const float area = edificio.GetRecinto(0)->Suelo_habitable_m2;

  // Conversion factors of the official document of CO2 emission and primary
  // energy factors of buildings (2016): kg CO2 and kWh non-renewable per kWh final.
  // clang-format off
  const struct { int slot; float co2, epnor; } factores[] = {
      {FactorBC::ElectricidadPeninsular, 0.331f, 1.954f}, {FactorBC::ElectricidadBaleares, 0.932f, 2.968f},
      {FactorBC::ElectricidadCanarias, 0.776f, 2.924f},   {FactorBC::ElectricidadCeutayMelilla, 0.721f, 2.718f},
      {FactorBC::Gasoleo_C, 0.311f, 1.179f},              {FactorBC::GLP, 0.254f, 1.201f},
      {FactorBC::GasNatural, 0.252f, 1.190f},             {FactorBC::Carbon, 0.472f, 1.082f},
      {FactorBC::Biomasa_Otros, 0.018f, 0.034f},          {FactorBC::Biomasa_Pellet, 0.018f, 0.085f},
  };
  // clang-format on
  for (const auto& f : factores) {
    bc.FactoresCO2[static_cast<std::size_t>(f.slot)] = f.co2;
    bc.FactoresEPNoR[static_cast<std::size_t>(f.slot)] = f.epnor;
  }

  // Demands per m2; the heating demand is booked negative.
  Reparte(bc.Mes(MensualBC::DemandaCalefaccion), -62.4f * escala, kInvierno);
  Reparte(bc.Mes(MensualBC::DemandaRefrigeracion), 9.8f * escala, kVerano);
  Plano(bc.Mes(MensualBC::DemandaACS), 1.35f);

  // Whole-building final energy (kWh) by the kind of generator of each service,
  // in proportion to the floor area (the figures are those of a 120.5 m2 house).
  const float energia = escala * area / 120.5f;
  const Equipos eq = EquiposDe(edificio);
  if (eq.bombaCalefaccion) {
    Reparte(bc.Mes(MensualBC::ElecEquiposCalefaccion), 2300 * energia, kInvierno);
    Reparte(bc.Mes(MensualBC::ElecBombasCalefaccion), 120 * energia, kInvierno);
    // Electricity for heating is the sum of equipment and pumps, 2300 + 120 = 2420. In the gas
    // branch only the 120 of the pumps remains.
    Reparte(bc.Mes(MensualBC::ElecCalefaccion), 2420 * energia, kInvierno);
    Reparte(bc.Mes(MensualBC::MedioAmbienteCalefaccion), 4800 * energia, kInvierno);
  } else {
    Reparte(bc.Mes(MensualBC::GasNaturalCalefaccion), 7900 * energia, kInvierno);
    Reparte(bc.Mes(MensualBC::ElecBombasCalefaccion), 120 * energia, kInvierno);
    Reparte(bc.Mes(MensualBC::ElecCalefaccion), 120 * energia, kInvierno);
  }
  // Without a cooling service the default system cools.
  const int frio = eq.refrigeracion ? MensualBC::ElecRefrigeracion : MensualBC::DefectoRefrigeracion;
  // The load goes to just one of the two arrays; eRef adds both further down, so it gets the same
  // 410 either way.
  Reparte(bc.Mes(frio), 410 * energia, kVerano);
  if (eq.refrigeracion) Reparte(bc.Mes(MensualBC::ElecEquiposRefrigeracion), 410 * energia, kVerano);
  Plano(bc.Mes(eq.acsElectrica ? MensualBC::ElecEquiposACS : MensualBC::GasNaturalACS), 105 * energia);
  Plano(bc.Mes(MensualBC::ElecBombasACS), 4);
  // With gas hot water, the only electricity booked is the 4 per month of the pumps.
  Plano(bc.Mes(MensualBC::ElecACS), (eq.acsElectrica ? 109 * energia : 4));
  const DatosGenerales dg = edificio.GetDatosGenerales();
  if (dg.N_colec_term > 0) {
    Plano(bc.Mes(MensualBC::EnergiaCaptada), 95);
    Plano(bc.Mes(MensualBC::PerdidasTuberiasCampo), 6);
    Plano(bc.Mes(MensualBC::PerdidasDepositoSolar), 9);
  }
  if (dg.Existe_fotovoltaica == "Si") {
    Plano(bc.Mes(MensualBC::ProduccionFV), 110);
    Plano(bc.Mes(MensualBC::FVCompensaACS), 4);
    Reparte(bc.Mes(MensualBC::FVCompensaCalefaccion), 600, kInvierno);
    Reparte(bc.Mes(MensualBC::FVCompensaRefrigeracion), 300, kVerano);
  }

  // Per m2 results of the year, from grid electricity and gas.
  const auto anual = [&bc](int arreglo) { return bc.Mes(arreglo)[0]; };
  // Photovoltaic compensation is subtracted before the factors apply. A heat pump with energia 1
  // and panels leaves 2420 - 600 = 1820 kWh.
  const float eCal = anual(MensualBC::ElecCalefaccion) - anual(MensualBC::FVCompensaCalefaccion);
  const float eRef = anual(MensualBC::ElecRefrigeracion) + anual(MensualBC::DefectoRefrigeracion) -
                     anual(MensualBC::FVCompensaRefrigeracion);
  const float eACS = anual(MensualBC::ElecACS) - anual(MensualBC::FVCompensaACS);
  const float gCal = anual(MensualBC::GasNaturalCalefaccion), gACS = anual(MensualBC::GasNaturalACS);
  const float elec = 1.954f, gas = 1.190f;
  // Only the yearly slot is written here. Gas heating at 120.5 m2, escala 1 and no panels gives
  // (120 * 1.954 + 7900 * 1.19) / 120.5, about 80 kWh per m2.
  bc.Mes(MensualBC::EPNoRCalefaccion)[0] = (eCal * elec + gCal * gas) / area;
  bc.Mes(MensualBC::EPNoRRefrigeracion)[0] = eRef * elec / area;
  bc.Mes(MensualBC::EPNoRACS)[0] = (gACS * gas + eACS * elec) / area;
  bc.Mes(MensualBC::EmisionesCalefaccion)[0] = (eCal * 0.331f + gCal * 0.252f) / area;
  bc.Mes(MensualBC::EmisionesRefrigeracion)[0] = eRef * 0.331f / area;
  bc.Mes(MensualBC::EmisionesACS)[0] = (gACS * 0.252f + eACS * 0.331f) / area;

  // Effective U of the elements against unconditioned spaces and the ground.
  bc.FigurasElementos[FiguraBC::UEqTechoVent1] = 0.41f;
  bc.FigurasElementos[FiguraBC::UEqMuroOtro3] = 0.93f;
  bc.FigurasElementos[FiguraBC::UEqSueloTerr1] = 0.48f;
  bc.FigurasElementos[FiguraBC::UEqSueloOtro1] = 0.39f;

  // These letters are literals, so they do not follow escala or the figures computed above.
  bc.LetraDemCalef = "E";
  bc.LetraDemRefrig = "( - )";
  bc.LetraEmiCalef = "D";
  bc.LetraEmiRefrig = "( - )";
  bc.LetraEmiACS = "C";
  bc.LetraEmiTotal = "D";
  bc.LetraEPCalef = "E";
  bc.LetraEPRefrig = "( - )";
  bc.LetraEPACS = "C";
  bc.LetraEPTotal = "D";
  // Upper limits of the classes A to F of each indicator.
  for (int c = 0; c < LimiteBC::NumColumnas; ++c)
    for (int r = 0; r < LimiteBC::NumFilas; ++r)
      bc.LimitesCalificacion[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
          (8.5f + 3.25f * static_cast<float>(c)) * (1.0f + 0.62f * static_cast<float>(r));
  if (dg.Tipologia_edificio >= 3) {
    // A tertiary building is rated by its index to a reference building, whose
    // results (per m2) are those of a building of the same use and climate.
    engine::contabilidad::LlenaEscala({}, {"C2", dg.Tipologia_edificio, ModoTrabajo::Existente, ""}, bc);
    // The totals must stay the sum of their services: 7.1 + 2.4 + 2.9 = 12.4 for emissions and 41
    // + 14.2 + 17.3 = 72.5 for primary energy.
    const struct {
      int indice;
      float valor;
    } referencia[] = {{ReferenciaBC::DemandaCalefaccionRef, 48.0f},  {ReferenciaBC::DemandaRefrigeracionRef, 21.0f},
                      {ReferenciaBC::EmisionesCalefaccionRef, 7.1f}, {ReferenciaBC::EmisionesRefrigeracionRef, 2.4f},
                      {ReferenciaBC::EmisionesACSRef, 2.9f},         {ReferenciaBC::EmisionesTotalesRef, 12.4f},
                      {ReferenciaBC::EPNoRenCalefaccionRef, 41.0f},  {ReferenciaBC::EPNoRenRefrigeracionRef, 14.2f},
                      {ReferenciaBC::EPNoRenACSRef, 17.3f},          {ReferenciaBC::EPNoRenTotalRef, 72.5f}};
    for (const auto& r : referencia) bc.ValoresReferencia[static_cast<std::size_t>(r.indice)] = r.valor;
    // Receives nothing but bc, so the scale, the results and the reference values have to be in
    // place before this call.
    engine::contabilidad::CalificaPorIndices(bc);
  }
  bc.OtrosResultados[ResultadoBC::LimiteCalefaccionVivienda] = 15;
  bc.OtrosResultados[ResultadoBC::LimiteRefrigeracionVivienda] = 15;
  bc.OtrosResultados[ResultadoBC::LimiteViviendaGlobalEPNR] = 72.5f;
  bc.CalculoCompleto = true;
  // Later changes to bc would not reach the building, so this assignment comes after every result
  // is set.
  edificio.GetCalculoBase()->GetBaseCalculo() = bc;

  // The general data are read, changed and stored back whole, which keeps the other fields as they
  // were.
  DatosGenerales d = edificio.GetDatosGenerales();
  d.VentilacionTotal = 0.68f;
  edificio.SetDatosGenerales(d);

  for (int i = 0; i < edificio.NumSistemasResidenciales(); ++i) {
    Instalaciones& I = *edificio.GetSistemaResidencial(i)->GetInstalacion(0);
    I.TotalesGlobales[TotalGlobalInstalacion::ConsumoTotal] = 1000 * escala;
    // Cooling output counts here as well, unlike in EquiposDe, so a system that only cools also
    // takes the higher figure.
    const bool bomba = I.QcalorBC1 > 0 || I.QFrioTot1 > 0;  // a heat pump delivers more than it takes
    // Delivered over consumed is 3100 / 1000 = 3.1 for a heat pump and 0.92 otherwise; escala
    // cancels out.
    I.TotalesGlobales[TotalGlobalInstalacion::CalorTotal] = (bomba ? 3100.0f : 920.0f) * escala;
  }
}

// Can be repeated on the same folder: existing directories are accepted and files with the same
// name are overwritten, while other files already there stay. Returns the folder it was given, not
// its database subfolder.
std::filesystem::path CarpetaProgramaCertificado(const std::filesystem::path& carpeta, bool tablasDelPrograma) {
  const std::filesystem::path database = carpeta / "database";
  std::filesystem::create_directories(database);
  const std::filesystem::path tablas =
      tablasDelPrograma ? programa() / "database" : fixtures() / "project" / "programa" / "database";
  for (const auto& e : std::filesystem::directory_iterator(tablas))
    if (e.is_regular_file() && e.path().extension() == ".xml")
      std::filesystem::copy_file(e.path(), database / e.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  // The loop above takes only .xml files, so the schema is copied separately, and from the
  // program's own tables even when the fixtures supply the rest.
  std::filesystem::copy_file(programa() / "database" / "DatosEnergeticosDelEdificioSchema20.xsd",
                             database / "DatosEnergeticosDelEdificioSchema20.xsd",
                             std::filesystem::copy_options::overwrite_existing);
  return carpeta;
}

}  // namespace pruebas
