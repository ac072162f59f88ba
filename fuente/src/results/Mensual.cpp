/*
 * Turns the monthly arrays of a BaseCalculo into grids of formatted text, and those grids into a
 * semicolon-separated export. LlenaMensual starts a new ModeloMensual and hands it to
 * Fotovoltaica, DemandaSolar or PorServicio according to the selection; these write their rows
 * through Tabla, which formats the cells and adds the year. PorServicio also passes its amounts
 * through a TablaConversion, so one layout serves final energy, primary energy and emissions.
 * TextoMensual calls LlenaMensual again for each section it exports, so screen and text share the
 * same figures. Monthly arrays have 13 elements, with January at index 1.
 */
#include "results/Mensual.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "dominio/OpcionesInstalacion.h"
#include "engine/contabilidad/Conversion.h"
#include "model/BaseCalculo.h"
#include "platform/Numbers.h"

namespace resultados {

namespace {

namespace M = MensualBC;
using engine::contabilidad::TablaConversion;
using engine::contabilidad::TipoEnergia;
using engine::contabilidad::Vector;

// These fill columns 1 to 14 of the header row; column 0 is kept for the grid's title.
constexpr std::array<const char*, 14> kCabeceras{"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",   "JUL",
                                                 "AGO", "SEP", "OCT", "NOV", "DIC", "ANUAL", "ANUAL/m2"};

// The decimal mark is a comma, which is why the text export can't use commas between cells.
std::string Coma(float v, int decimales) { return platform::formatFixed(static_cast<double>(v), decimales, ','); }

// The months a term counts in: the ventilation fans are heating's from October to May and
// cooling's from June to September, as the certificate books their energy.
enum class Meses { Todos, Invierno, Verano };
// Months count from 1, so this is June to September.
bool EsVerano(std::size_t m) { return m >= 6 && m <= 9; }

// One term of an amount: a monthly array, added or taken away.
struct Termino {
  // A negative number stands for "no such array" and is skipped by ImporteMes, so a list of terms
  // can keep a place that some buildings or services leave unused.
  int serie;
  float signo = 1.0f;
  Meses meses = Meses::Todos;
};
using Importe = std::initializer_list<Termino>;

// The second half compares two truths: does the term want summer, and is m in summer. Invierno in
// January gives false == false, so it counts; Invierno in July gives false == true, so it does
// not.
bool Cuenta(Meses meses, std::size_t m) { return meses == Meses::Todos || (meses == Meses::Verano) == EsVerano(m); }

// Returns the amount of one month before any conversion, in the units of the record.
float ImporteMes(const BaseCalculo& bc, Importe importe, std::size_t m) {
  float s = 0.0f;
  for (const Termino& t : importe)
    if (t.serie >= 0 && Cuenta(t.meses, m)) s += t.signo * bc.Mes(t.serie)[m];
  return s;
}

// Fills a grid row by row; the running year sums stay single precision, month by month.
class Tabla {
 public:
  // The row count includes the header, so rows 1 to filas - 1 are free to fill. Earlier contents
  // of the grid are dropped. The grid is held by reference and must outlive the Tabla.
  Tabla(Rejilla& r, float area, std::string titulo, std::size_t filas) : r_(r), area_(area) {
    r_.filas.assign(filas, FilaMensual{});
    r_.filas[0][0] = std::move(titulo);
    for (std::size_t c = 0; c < kCabeceras.size(); ++c) r_.filas[0][c + 1] = kCabeceras[c];
    r_.visible = true;
  }
  // Month cells with 1 decimal, the year as their sum and the year per m2.
  float Fila(std::size_t f, std::string titulo, const std::array<float, 13>& v, int decimalesMes = 1) {
    // Adds the unrounded months, so the year can differ from the sum of the cells as printed:
    // twelve months of 0.04 each read 0,0 while the year reads 0,5.
    float anual = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m) anual += v[m];
    Celdas(f, std::move(titulo), v, decimalesMes);
    Anual(f, anual);
    return anual;
  }
  // Element 0 of the array is not read. Callers whose year is not the plain sum of the months use
  // this with Anual instead of Fila.
  void Celdas(std::size_t f, std::string titulo, const std::array<float, 13>& v, int decimales = 1) {
    r_.filas[f][0] = opciones::TextoMostrado(titulo);  // a carrier's row reads as the lists name it
    for (std::size_t m = 1; m <= 12; ++m) r_.filas[f][m] = Coma(v[m], decimales);
  }
  void Anual(std::size_t f, float anual) {
    r_.filas[f][13] = Coma(anual, 1);
    // Without an area the cell stays blank rather than dividing by zero.
    r_.filas[f][14] = area_ != 0.0f ? Coma(anual / area_, 2) : "";
  }
  FilaMensual& operator[](std::size_t f) { return r_.filas[f]; }

 private:
  Rejilla& r_;
  float area_;
};

// The amount is an initializer_list, which does not own its terms. The array behind it has to live
// as long as the FilaCarrier is used.
struct FilaCarrier {
  const char* titulo;
  Vector vector;
  Importe importe;
};

// Kind 4 is emissions; the other kinds are energies.
const char* Unidad(int tipo) { return tipo == 4 ? "(kg CO2)" : "(kWh)"; }

// Energy the building takes on site rather than buys.
bool EnSitio(Vector v) {
  return v == Vector::Energiasolartermica || v == Vector::Energiasolarfotovoltaica || v == Vector::MedioAmbiente;
}

// Rows of one carrier each, converted with the kind of result, then their TOTAL. Final
// energy's TOTAL is what the building buys, as its certificate files it: the energy taken
// on site is listed after it.
std::array<float, 13> TablaPorVector(Tabla& t, const BaseCalculo& bc, const TablaConversion& conv, TipoEnergia tipo,
                                     std::initializer_list<FilaCarrier> filas) {
  // Needs a grid of two rows more than there are carriers, for the header and the TOTAL. For final
  // energy the returned months leave out the energy taken on site; for the other kinds they
  // include every carrier.
  std::array<float, 13> total{};
  float totalAnual = 0.0f;
  const bool comprada = tipo == TipoEnergia::Final;
  std::size_t f = 1;
  std::vector<const FilaCarrier*> despues;
  const auto fila = [&](const FilaCarrier& c, std::size_t n, bool suma) {
    std::array<float, 13> v{};
    for (std::size_t m = 1; m <= 12; ++m) {
      // The terms are added up first and converted as one amount, with the factor of the row's
      // carrier.
      v[m] = conv.Convierte(c.vector, tipo, ImporteMes(bc, c.importe, m));
      if (suma) total[m] += v[m];
    }
    t.Fila(n, c.titulo, v);
  };
  for (const FilaCarrier& c : filas) {
    if (comprada && EnSitio(c.vector)) {
      // Pointers into the caller's list, valid because that list lives until this call ends.
      despues.push_back(&c);
      continue;
    }
    // After the loop f is the row of the TOTAL. With the ten carriers of the building's total,
    // three of them on site, final energy fills rows 1 to 7, puts TOTAL in 8 and the rest in 9 to
    // 11; other kinds have TOTAL in row 11.
    fila(c, f++, true);
  }
  for (std::size_t m = 1; m <= 12; ++m) totalAnual += total[m];
  t.Celdas(f, "TOTAL", total);
  t.Anual(f, totalAnual);
  // These rows are shown but kept out of the sum, which has already been written.
  for (const FilaCarrier* c : despues) fila(*c, ++f, false);
  return total;
}

struct Servicio {
  const char* cabecera;      // "ACS", "Cale", "Refri"
  const char* cabeceraElec;  // "Elec.ACS ", "Elec.Cale", "Elec.Refri"
  const char* cabeceraElecCO2;
  int equipos, ventiladores, bombas, fv, defecto;  // -1: the service has no such array
  int gas, gasoleo, glp, carbon, pellet, otros, ambiente;
};
// Indexed with the numeric value of ServicioMensual, so the entries must keep the order hot water,
// heating, cooling.
constexpr Servicio kServicios[3] = {
    {"ACS", "Elec.ACS ", "Elec.ACS ", M::ElecEquiposACS, -1, M::ElecBombasACS, M::FVCompensaACS, M::DefectoACS,
     M::GasNaturalACS, M::GasoleoCACS, M::GLPACS, M::CarbonACS, M::BiomasaPelletACS, M::BiomasaOtrosACS,
     M::MedioAmbienteACS},
    {"Cale", "Elec.Cale", "Elec.Cale", M::ElecEquiposCalefaccion, M::ElecVentiladoresCalefaccion,
     M::ElecBombasCalefaccion, M::FVCompensaCalefaccion, M::DefectoCalefaccion, M::GasNaturalCalefaccion,
     M::GasoleoCCalefaccion, M::GLPCalefaccion, M::CarbonCalefaccion, M::BiomasaPelletCalefaccion,
     M::BiomasaOtrosCalefaccion, M::MedioAmbienteCalefaccion},
    {"Refri", "Elec.Refri", "Elec.Emi.Refri", M::ElecEquiposRefrigeracion, M::ElecVentiladoresRefrigeracion,
     M::ElecBombasRefrigeracion, M::FVCompensaRefrigeracion, M::DefectoRefrigeracion, M::GasNaturalRefrigeracion,
     M::GasoleoCRefrigeracion, M::GLPRefrigeracion, M::CarbonRefrigeracion, M::BiomasaPelletRefrigeracion,
     M::BiomasaOtrosRefrigeracion, M::MedioAmbienteRefrigeracion},
};

// Indexed by the kind of result, 0 to 4, in the same order as kTipos in TextoMensual.
constexpr std::array<const char*, 5> kTitulosRed{
    "Cálculo de la energía eléctrica consumida de la red",
    "Cálculo de la energía primaria consumida por la electricidad de la red",
    "Cálculo de la energía primaria no renovable consumida por la electricidad de la red",
    "Cálculo de la energía primaria renovable consumida por la electricidad de la red",
    "Cálculo de las emisiones producidas por la electricidad de la red"};

void PorServicio(ModeloMensual& mo, const BaseCalculo& bc, const EntradaMensual& e) {
  const TablaConversion conv(bc, e.provincia);
  // The number chosen must match the values of TipoEnergia, as it is cast without a check.
  const auto tipo = static_cast<TipoEnergia>(e.tipo);
  const std::string unidad = Unidad(e.tipo);
  const float A = e.area;
  mo.opcionesServicio = true;
  const auto s = static_cast<std::size_t>(e.servicio);

  // Lighting and ventilation take grid electricity and the panels' share: their TOTAL is made
  // up as every other service's, the panels' row beneath it in final energy.
  if (e.servicio == ServicioMensual::Iluminacion) {
    // Four rows: header, two carriers and TOTAL. The panels' row comes after TOTAL in final energy
    // and before it in the other kinds.
    Tabla t(mo.principal, A, "Ilum " + unidad, 4);
    TablaPorVector(t, bc, conv, tipo,
                   {{"Electricidad_Red", Vector::Electricidad, {{M::ElecIluminacion}, {M::FVCompensaIluminacion, -1}}},
                    {"Fotovoltaica", Vector::Energiasolarfotovoltaica, {{M::FVCompensaIluminacion}}}});
    return;
  }
  if (e.servicio == ServicioMensual::Ventilacion) {
    // TablaPorVector uses rows 0 to 3, row 4 stays blank as a gap, and 5 and 6 hold the seasons.
    Tabla t(mo.principal, A, "Vent " + unidad, 7);
    const std::array<float, 13> total = TablaPorVector(
        t, bc, conv, tipo,
        {{"Electricidad_Red", Vector::Electricidad, {{M::ElecVentilacion}, {M::FVCompensaVentilacion, -1}}},
         {"Fotovoltaica", Vector::Energiasolarfotovoltaica, {{M::FVCompensaVentilacion}}}});
    std::array<float, 13> invierno{}, verano{};
    // Each month goes to one of the two arrays and stays 0 in the other, so the two yearly sums
    // add up to the year of the TOTAL.
    for (std::size_t m = 1; m <= 12; ++m) (EsVerano(m) ? verano : invierno)[m] = total[m];
    t.Fila(5, "TOTAL para Calef.", invierno);
    t.Fila(6, "TOTAL para Refrig.", verano);
    // Each season's row shows only its own months.
    for (std::size_t m = 1; m <= 12; ++m) t[EsVerano(m) ? 5 : 6][m].clear();
    return;
  }
  if (e.servicio == ServicioMensual::Total) {
    mo.notaSustitucion = NotaSustitucion(bc, e.servicio, A);
    // A tertiary building's lighting takes grid electricity and the panels' share beside the
    // services, as its certified total counts it; a dwelling's total has none.
    const int luz = e.terciario ? M::ElecIluminacion : -1;
    // For a dwelling both numbers are -1 and ImporteMes skips them, so a single list of rows
    // serves both kinds of building.
    const int fvLuz = e.terciario ? M::FVCompensaIluminacion : -1;
    Tabla t(mo.principal, A, "Total " + unidad, 12);
    // The panels' share is taken off the grid electricity and comes back as its own row, so a
    // service added to one of them is needed in the other. The default system of cooling is booked
    // as electricity, those of heating and hot water as natural gas.
    TablaPorVector(
        t, bc, conv, tipo,
        {{"Electricidad_Red",
          Vector::Electricidad,
          {{luz},
           {fvLuz, -1},
           {M::ElecEquiposRefrigeracion},
           {M::ElecEquiposCalefaccion},
           {M::ElecEquiposACS},
           {M::ElecBombasRefrigeracion},
           {M::ElecBombasCalefaccion},
           {M::ElecBombasACS},
           {M::ElecVentiladoresCalefaccion},
           {M::ElecVentiladoresRefrigeracion},
           {M::DefectoRefrigeracion},
           {M::ElecVentilacion},
           {M::FVCompensaACS, -1},
           {M::FVCompensaCalefaccion, -1},
           {M::FVCompensaRefrigeracion, -1},
           {M::FVCompensaVentilacion, -1}}},
         {"GasNatural",
          Vector::GasNatural,
          {{M::GasNaturalRefrigeracion},
           {M::GasNaturalCalefaccion},
           {M::GasNaturalACS},
           {M::DefectoCalefaccion},
           {M::DefectoACS}}},
         {"Gasoleo_C", Vector::Gasoleo_C, {{M::GasoleoCRefrigeracion}, {M::GasoleoCCalefaccion}, {M::GasoleoCACS}}},
         {"GLP", Vector::GLP, {{M::GLPRefrigeracion}, {M::GLPCalefaccion}, {M::GLPACS}}},
         {"Carbon", Vector::Carbon, {{M::CarbonRefrigeracion}, {M::CarbonCalefaccion}, {M::CarbonACS}}},
         {"Biomasa_Pellet",
          Vector::Biomasa_Pellet,
          {{M::BiomasaPelletRefrigeracion}, {M::BiomasaPelletCalefaccion}, {M::BiomasaPelletACS}}},
         {"Biomasa_Otros",
          Vector::Biomasa_Otros,
          {{M::BiomasaOtrosRefrigeracion}, {M::BiomasaOtrosCalefaccion}, {M::BiomasaOtrosACS}}},
         {"Solar Térmica",
          Vector::Energiasolartermica,
          {{M::EnergiaCaptada}, {M::PerdidasTuberiasCampo, -1}, {M::PerdidasDepositoSolar, -1}}},
         {"Fotovoltaica",
          Vector::Energiasolarfotovoltaica,
          {{M::FVCompensaACS},
           {M::FVCompensaCalefaccion},
           {M::FVCompensaRefrigeracion},
           {M::FVCompensaVentilacion},
           {fvLuz}}},
         {"Medio_Ambiente",
          Vector::MedioAmbiente,
          {{M::MedioAmbienteRefrigeracion}, {M::MedioAmbienteCalefaccion}, {M::MedioAmbienteACS}}}});
    return;
  }

  // Ventilation, lighting and the total have returned by now, which keeps s within the three
  // entries.
  const Servicio& sv = kServicios[s];
  mo.notaSustitucion = NotaSustitucion(bc, e.servicio, A);
  const bool acs = e.servicio == ServicioMensual::ACS;
  const bool cal = e.servicio == ServicioMensual::Calefaccion;
  // The default system of hot water and heating counts as natural gas, that of cooling as
  // grid electricity.
  Tabla t(mo.principal, A, std::string(sv.cabecera) + " " + unidad, acs ? 12 : 11);
  // The ventilation fans' grid electricity of the season belongs to heating or cooling,
  // as the certified figures of those services count it.
  const Importe redACS{{sv.equipos}, {sv.fv, -1}, {sv.bombas}};
  const Importe redCal{{sv.equipos},
                       {sv.fv, -1},
                       {sv.bombas},
                       {sv.ventiladores},
                       {M::ElecVentilacion, 1, Meses::Invierno},
                       {M::FVCompensaVentilacion, -1, Meses::Invierno}};
  const Importe redRef{{sv.equipos},
                       {sv.fv, -1},
                       {sv.ventiladores},
                       {sv.bombas},
                       {sv.defecto},
                       {M::ElecVentilacion, 1, Meses::Verano},
                       {M::FVCompensaVentilacion, -1, Meses::Verano}};
  // Cooling uses the plain gas amount below, because its default system is already in redRef;
  // adding it here too would count it twice.
  const Importe gasDefecto{{sv.gas}, {sv.defecto}};
  const Importe gas{{sv.gas}};
  const Importe solar{{M::EnergiaCaptada}, {M::PerdidasTuberiasCampo, -1}, {M::PerdidasDepositoSolar, -1}};
  // Copies the view, not the terms: redACS, redCal and redRef have to stay in scope until the
  // tables are filled.
  const Importe red = acs ? redACS : cal ? redCal : redRef;
  const FilaCarrier electricidad{"Electricidad_Red", Vector::Electricidad, red};
  const FilaCarrier gasNatural{"GasNatural", Vector::GasNatural, acs || cal ? gasDefecto : gas};
  const FilaCarrier gasoleo{"Gasoleo_C", Vector::Gasoleo_C, {{sv.gasoleo}}};
  const FilaCarrier glp{"GLP", Vector::GLP, {{sv.glp}}};
  const FilaCarrier carbon{"Carbon", Vector::Carbon, {{sv.carbon}}};
  const FilaCarrier pellet{"Biomasa_Pellet", Vector::Biomasa_Pellet, {{sv.pellet}}};
  const FilaCarrier otros{"Biomasa_Otros", Vector::Biomasa_Otros, {{sv.otros}}};
  const FilaCarrier ambiente{"Medio_Ambiente", Vector::MedioAmbiente, {{sv.ambiente}}};
  // Hot water gets Verano as well, with no effect: its ventilation series is -1 and its breakdown
  // has no ventilation part.
  const Meses temporada = cal ? Meses::Invierno : Meses::Verano;
  const int fvVentilacion = acs ? -1 : M::FVCompensaVentilacion;
  const FilaCarrier fotovoltaica{
      "Fotovoltaica", Vector::Energiasolarfotovoltaica, {{sv.fv}, {fvVentilacion, 1, temporada}}};
  if (acs)
    TablaPorVector(t, bc, conv, tipo,
                   {electricidad, gasNatural, gasoleo, glp, carbon, pellet, otros,
                    FilaCarrier{"Solar Térmica", Vector::Energiasolartermica, solar}, ambiente, fotovoltaica});
  else
    TablaPorVector(t, bc, conv, tipo,
                   {electricidad, gasNatural, gasoleo, glp, carbon, pellet, otros, ambiente, fotovoltaica});

  if (acs || cal) {
    Tabla d(mo.defecto, A, "Inst. Defecto (kWh)", 2);
    std::array<float, 13> v{};
    for (std::size_t m = 1; m <= 12; ++m) v[m] = conv.Convierte(Vector::GasNatural, tipo, bc.Mes(sv.defecto)[m]);
    const float anual = d.Fila(1, "Defecto " + opciones::TextoMostrado("GasNatural"), v);
    // Comes after the Tabla, whose constructor makes the grid visible. Heating shows it even when
    // it is all zeros, hot water just when the year passes 0.1.
    mo.defecto.visible = cal || anual > 0.1f;
  }

  // How the grid electricity of the service is made up.
  mo.tituloDemanda = kTitulosRed[static_cast<std::size_t>(e.tipo)];
  mo.tituloDemandaVisible = true;
  struct Parte {
    const char* titulo;
    // A vector, unlike Importe, owns its terms. The parts are stored and read later, when the
    // array behind an initializer_list would be gone.
    std::vector<Termino> terminos;
  };
  // The parts have to contain the same terms as the service's grid electricity above, or the two
  // totals drift apart. Hot water has 3 parts, heating 5 and cooling 6.
  std::vector<Parte> partes{{"Elec.Equipos", {{sv.equipos}}}};
  // The loop below reads each series without the check for negative numbers that ImporteMes makes,
  // so a service without fans must not add this part.
  if (sv.ventiladores >= 0) partes.push_back({"Elec.Ventiladores", {{sv.ventiladores}}});
  partes.push_back({"Elec.Bombas", {{sv.bombas}}});
  if (!acs)
    partes.push_back(
        {"Elec.Ventilación", {{M::ElecVentilacion, 1, temporada}, {M::FVCompensaVentilacion, -1, temporada}}});
  partes.push_back({"Elec.Fotovoltaica", {{sv.fv, -1}}});
  if (!acs && !cal) partes.push_back({"Elec.Eq.Defecto", {{sv.defecto}}});
  const std::string cabecera =
      e.tipo == 4 ? std::string(sv.cabeceraElecCO2) + "(kg CO2)" : std::string(sv.cabeceraElec) + "(kWh)";
  Tabla r(mo.demanda, A, cabecera, partes.size() + 2);
  float sumaAnual = 0.0f;
  std::array<float, 13> importe{};
  for (std::size_t k = 0; k < partes.size(); ++k) {
    std::array<float, 13> v{};
    for (std::size_t m = 1; m <= 12; ++m) {
      float x = 0.0f;
      for (const Termino& t : partes[k].terminos)
        if (Cuenta(t.meses, m)) x += t.signo * bc.Mes(t.serie)[m];
      // Gathers the unconverted amounts, so that the TOTAL of a month is converted once from the
      // whole.
      importe[m] += x;
      v[m] = conv.Convierte(Vector::Electricidad, tipo, x);
    }
    sumaAnual += r.Fila(k + 1, partes[k].titulo, v);
  }
  std::array<float, 13> total{};
  for (std::size_t m = 1; m <= 12; ++m) total[m] = conv.Convierte(Vector::Electricidad, tipo, importe[m]);
  r.Celdas(partes.size() + 1, "TOTAL Elec. Red", total);
  // The year is the sum of the parts' converted years, not a sum over the TOTAL cells.
  r.Anual(partes.size() + 1, sumaAnual);
}

// Electricity is the one carrier whose row has another name than the carrier itself.
std::string_view FilaDeCombustible(std::string_view combustible) {
  return combustible == "Electricidad" ? "Electricidad_Red" : combustible;
}

}  // namespace

// Builds one sentence for each service that the default system helps to supply, separated by line
// breaks. The text is empty if there is none, and for ventilation and lighting. Total looks at all
// three services.
std::string NotaSustitucion(const BaseCalculo& bc, ServicioMensual servicio, float area) {
  struct Parte {
    ServicioMensual servicio;
    const char* nombre;
    int consumo, demanda, fv;
    float rendimiento;
    // Refers to the string inside the record, which outlives this local table.
    const std::string& combustible;
  };
  const Parte partes[] = {
      {ServicioMensual::ACS, "el ACS", M::DefectoACS, M::DemandaACS, M::FVCompensaACS, bc.RendimientoDefectoACS,
       bc.CombustibleDefectoACS},
      {ServicioMensual::Calefaccion, "la calefacción", M::DefectoCalefaccion, M::DemandaCalefaccion,
       M::FVCompensaCalefaccion, bc.RendimientoDefectoCalefaccion, bc.CombustibleDefectoCalefaccion},
      {ServicioMensual::Refrigeracion, "la refrigeración", M::DefectoRefrigeracion, M::DemandaRefrigeracion,
       M::FVCompensaRefrigeracion, bc.RendimientoDefectoRefrigeracion, bc.CombustibleDefectoRefrigeracion}};
  std::string nota;
  for (const Parte& p : partes) {
    if (servicio != ServicioMensual::Total && servicio != p.servicio) continue;
    float consumo = 0.0f, demanda = 0.0f, fv = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m) {
      consumo += bc.Mes(p.consumo)[m];
      fv += bc.Mes(p.fv)[m];
      // The record keeps demands per m2, so the area brings them to kWh like the consumption.
      demanda += area * std::fabs(bc.Mes(p.demanda)[m]);  // heating is kept below zero
    }
    // Below 0.05 the figure would print as 0,0, so the sentence is left out. The negated test also
    // skips a value that is not a number.
    if (!(consumo > 0.05f)) continue;
    // Final energy times efficiency gives the demand covered: 100 kWh at 0.92 cover 92 kWh, which
    // is 10 % of a demand of 920.
    const float cubierta = consumo * p.rendimiento;
    std::string texto =
        std::string(p.nombre) + " que los equipos del edificio no cubren (" + Coma(cubierta, 1) + " kWh";
    if (demanda > 0.0f) texto += ", el " + Coma(100.0f * cubierta / demanda, 1) + " % de su demanda";
    texto += ") la da el sistema de sustitución, de " + opciones::TextoMostrado(p.combustible) + " con rendimiento " +
             Coma(p.rendimiento, 2) + ": " + Coma(consumo, 1) + " kWh de energía final, contados en la fila " +
             opciones::TextoMostrado(FilaDeCombustible(p.combustible));
    // The grid row shows what is left once the panels' share is taken off: where they cover the
    // service, that row may read 0 while the figure is the panels'.
    if (p.combustible == "Electricidad" && fv > 0.05f)
      texto += " antes de descontar los " + Coma(fv, 1) + " kWh del servicio que cubren los paneles (fila " +
               opciones::TextoMostrado("Fotovoltaica") + ")";
    texto += ".";
    // Makes the first letter a capital by ASCII arithmetic, so each nombre must start with a plain
    // lower-case letter, as "el" and "la" do.
    texto[0] = static_cast<char>(texto[0] - 'a' + 'A');
    nota += (nota.empty() ? "" : "\n") + texto;
  }
  return nota;
}

namespace {

// Fills three grids: the solar installation, the hot-water installation and the demands of the
// building. All are in kWh without conversion, so the kind of result plays no part here.
void DemandaSolar(ModeloMensual& mo, const BaseCalculo& bc, float A) {
  const auto serie = [&](int n) { return bc.Mes(n); };
  {
    Tabla t(mo.solar, A, "Inst.term.solar  kWh  ", 6);
    t.Fila(1, "Rad.sobre captadores", serie(M::RadiacionCaptadores));
    t.Fila(2, "E.captada captadores", serie(M::EnergiaCaptada));
    t.Fila(3, "Pérd.tuberías campo", serie(M::PerdidasTuberiasCampo));
    t.Fila(4, "Pérd.depósito solar", serie(M::PerdidasDepositoSolar));
    // What the collectors deliver is the captured energy less both losses, the same formula as the
    // "Solar Térmica" rows of PorServicio.
    std::array<float, 13> aporte{};
    for (std::size_t m = 1; m <= 12; ++m)
      aporte[m] = serie(M::EnergiaCaptada)[m] - serie(M::PerdidasTuberiasCampo)[m] - serie(M::PerdidasDepositoSolar)[m];
    t.Fila(5, "Total Energía aportada", aporte);
  }
  std::array<float, 13> demandaACS{};
  for (std::size_t m = 1; m <= 12; ++m) demandaACS[m] = A * serie(M::DemandaACS)[m];
  // The year of the hot-water demand is the record's own year element.
  const float anualACS = A * serie(M::DemandaACS)[0];
  {
    Tabla t(mo.principal, A, "Instalación ACS kWh", 5);
    t.Celdas(1, "Demanda ACS", demandaACS);
    t.Anual(1, anualACS);
    // The yearly sums of the two losses are kept because the year of "Total ACS" is put together
    // from them below.
    const float deposito = t.Fila(2, "Depósito ACS", serie(M::PerdidasDepositoACS));
    const float recirculacion = t.Fila(3, "Recirculación", serie(M::PerdidasRecirculacion));
    std::array<float, 13> total{};
    for (std::size_t m = 1; m <= 12; ++m)
      total[m] = demandaACS[m] + serie(M::PerdidasRecirculacion)[m] + serie(M::PerdidasDepositoACS)[m];
    t.Celdas(4, "Total ACS", total);
    // Starts from the record's own yearly demand, so this cell need not equal the sum of the
    // twelve months to its left.
    t.Anual(4, anualACS + recirculacion + deposito);
  }
  {
    Tabla t(mo.demanda, A, "Demanda (kWh)", 4);
    t.Celdas(1, "ACS", demandaACS);
    t.Anual(1, anualACS);
    std::array<float, 13> cal{}, ref{};
    float sumaCal = 0.0f, sumaRef = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m) {
      const float c = A * serie(M::DemandaCalefaccion)[m];
      // Heating demand is stored below zero: -10 per m2 over 100 m2 gives c = -1000. The sum keeps
      // that sign while the cell shows 1000, hence the minus when the year is written.
      sumaCal += c;
      cal[m] = -c;
      ref[m] = A * serie(M::DemandaRefrigeracion)[m];
      sumaRef += ref[m];
    }
    // Months are shown without decimals here; the year keeps one.
    t.Celdas(2, "Calefacción", cal, 0);
    t.Anual(2, -sumaCal);
    t.Celdas(3, "Refrigeración", ref, 0);
    t.Anual(3, sumaRef);
  }
  mo.tituloDemanda = "Demanda";
  mo.tituloDemandaVisible = true;
}

void Fotovoltaica(ModeloMensual& mo, const BaseCalculo& bc, float A) {
  // This array and the three after it are read with the same k, so a service has to hold the same
  // place in all four.
  constexpr std::array<int, 5> kElec{M::ElecACS, M::ElecCalefaccion, M::ElecRefrigeracion, M::ElecVentilacion,
                                     M::ElecIluminacion};
  constexpr std::array<int, 5> kFV{M::FVCompensaACS, M::FVCompensaCalefaccion, M::FVCompensaRefrigeracion,
                                   M::FVCompensaVentilacion, M::FVCompensaIluminacion};
  constexpr std::array<const char*, 5> kTitulos{"ACS", "Calefacción", "Refrigeración", "Ventilación", ""};
  constexpr std::array<const char*, 5> kCompensa{"Compens.ACS", "Compens.Calef", "Compens.Refrig", "Compens.Ventil",
                                                 "Compens.Ilumin"};
  // Rows 1 to 5 are the services and 6 their total; row 7 stays blank before the two rows of the
  // panels.
  Tabla t(mo.principal, A, "Electricidad (kWh)", 10);
  std::array<float, 13> total{}, compensado{};
  for (std::size_t k = 0; k < kElec.size(); ++k) {
    t.Fila(k + 1, kTitulos[k], bc.Mes(kElec[k]));
    for (std::size_t m = 1; m <= 12; ++m) {
      total[m] += bc.Mes(kElec[k])[m];
      // Adds the recorded shares as they are. The test on use and production applies just to the
      // second grid.
      compensado[m] += bc.Mes(kFV[k])[m];
    }
  }
  const float totalAnual = t.Fila(6, "Total", total);
  t.Fila(8, "FV paneles EPBD", bc.Mes(M::ProduccionFV));
  t.Fila(9, "FV a compensar", compensado);

  Tabla d(mo.demanda, A, "FV compensar(kWh)", 6);
  for (std::size_t k = 0; k < kFV.size(); ++k) {
    // A month shows its share only if the building used electricity and the panels produced some
    // in that month; otherwise it reads 0.
    std::array<float, 13> v{};
    for (std::size_t m = 1; m <= 12; ++m)
      v[m] = total[m] > 0.0f && bc.Mes(M::ProduccionFV)[m] > 0.0f ? bc.Mes(kFV[k])[m] : 0.0f;
    const float anual = d.Fila(k + 1, kCompensa[k], v);
    // Has to follow Fila, since it overwrites the year cells that Fila has just written.
    if (!(totalAnual > 0.0f)) d.Anual(k + 1, 0.0f);
    (void)anual;
  }
  mo.tituloDemanda =
      "Energía eléctrica (kWh) a compensar en cada servicio debido a la instalación fotovoltaica para EPBD";
  mo.tituloDemandaVisible = true;
}

// Every cell is followed by ';', the last one and the empty ones too, so the columns stay aligned
// when a spreadsheet opens the text. Lines end in CR LF.
void Bloque(std::string& texto, const std::string& titulo, const Rejilla& r) {
  texto += titulo;
  texto += "\r\n";
  for (const FilaMensual& f : r.filas) {
    for (const std::string& c : f) {
      texto += c;
      texto += ';';
    }
    texto += "\r\n";
  }
}
// Bloque has already ended its last line, so this leaves three empty lines between sections.
void Separa(std::string& texto) { texto += "\r\n\r\n\r\n"; }

}  // namespace

// Each call starts from a new model, so grids the selection does not fill carry nothing over from
// an earlier one.
ModeloMensual LlenaMensual(const BaseCalculo& bc, const EntradaMensual& e) {
  ModeloMensual mo;
  switch (e.seleccion) {
    case SeleccionMensual::Fotovoltaica: Fotovoltaica(mo, bc, e.area); break;
    case SeleccionMensual::DemandaSolar: DemandaSolar(mo, bc, e.area); break;
    case SeleccionMensual::PorServicio: PorServicio(mo, bc, e); break;
  }
  return mo;
}

// Writes the current selection alone, or every section when todas is set. The order is fixed:
// demand and solar, then each kind of result with its services, then the panels.
std::string TextoMensual(const BaseCalculo& bc, const EntradaMensual& actual, bool todas) {
  std::string texto;
  // A copy, so that selection, kind and service can change while area, province and building type
  // stay as the caller gave them.
  EntradaMensual e = actual;
  if (todas || actual.seleccion == SeleccionMensual::DemandaSolar) {
    e.seleccion = SeleccionMensual::DemandaSolar;
    const ModeloMensual mo = LlenaMensual(bc, e);
    Bloque(texto, "Detalle demanda de ACS;", mo.principal);
    Separa(texto);
    Bloque(texto, "Detalle inst. térmica solar para de ACS;", mo.solar);
    Separa(texto);
    Bloque(texto, "Demanda Total;", mo.demanda);
    Separa(texto);
  }
  if (todas || actual.seleccion == SeleccionMensual::PorServicio) {
    static constexpr std::array<const char*, 5> kTipos{"Energía final", "Energía primaria",
                                                       "Energía primaria no renovable", "Energía primaria renovable",
                                                       "Emisiones CO2"};
    // Hides the table of the same name above; these are the titles in the numeric order of
    // ServicioMensual.
    static constexpr std::array<const char*, 6> kServicios{
        " servicio ACS", " servicio Calefacción", " servicio Refrigeración", " servicio Ventilación",
        " TOTAL",        " servicio Iluminación"};
    e.seleccion = SeleccionMensual::PorServicio;
    // Lighting is the last service, so a count of 5 drops just that one. With todas set this gives
    // 5 x 6 = 30 combinations for a tertiary building and 25 for a dwelling.
    const int servicios = actual.terciario ? 6 : 5;
    for (int k = 0; k < 5; ++k)
      for (int s = 0; s < servicios; ++s) {
        // Without todas, one pair of kind and service passes; the others are skipped before their
        // grids are built.
        if (!todas && (k != actual.tipo || s != static_cast<int>(actual.servicio))) continue;
        e.tipo = k;
        e.servicio = static_cast<ServicioMensual>(s);
        const ModeloMensual mo = LlenaMensual(bc, e);
        const auto ks = static_cast<std::size_t>(k), ss = static_cast<std::size_t>(s);
        Bloque(texto, std::string(kTipos[ks]) + kServicios[ss] + ";", mo.principal);
        Separa(texto);
        // Follows the flag set by PorServicio, so a hot-water section leaves this block out when
        // its default system uses next to nothing.
        if (mo.defecto.visible) {
          Bloque(texto, std::string("Energía Inst. Defecto") + (s < 2 ? kServicios[ss] : ""), mo.defecto);
          Separa(texto);
        }
        if (mo.demanda.visible) {
          Bloque(texto, std::string(kTitulosRed[ks]) + (s < 3 ? kServicios[ss] : ""), mo.demanda);
          Separa(texto);
        }
      }
  }
  if (todas || actual.seleccion == SeleccionMensual::Fotovoltaica) {
    e.seleccion = SeleccionMensual::Fotovoltaica;
    const ModeloMensual mo = LlenaMensual(bc, e);
    Bloque(texto, "Cálculo Energía eléctrica (kW) total compensada debido a FV para EPBD;", mo.principal);
    Separa(texto);
    Bloque(texto, "Energía eléctrica (kWh) a compensar en cada servicio debido a FV para EPBD;", mo.demanda);
  }
  return texto;
}

// Cuts from the last ".txt" to the end and adds it again, so "informe" and "informe.txt" both give
// "informe.txt". The search is case-sensitive: "informe.TXT" becomes "informe.TXT.txt".
std::filesystem::path NombreTxt(const std::filesystem::path& elegido) {
  std::string s = elegido.string();
  if (const std::size_t p = s.rfind(".txt"); p != std::string::npos) s.erase(p);
  return std::filesystem::path(s + ".txt");
}

}  // namespace resultados
