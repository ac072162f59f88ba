/*
 * Turns a building and its last run into text rows of yearly energy by equipment, carrier and
 * service. A constant table says which rows a configuration text gives; FilasConsumos looks the
 * services up in it through Busca and then adds the building-wide rows in a fixed order. Generator
 * figures come from the installation's yearly totals, the others from the run's arrays, where
 * indices 1 to 12 are months and index 0 is read as a yearly figure. Nothing is kept between
 * calls, and the figures are written without decimals.
 */
#include "reports/ListadoConsumos.h"

#include <cstdint>
#include <initializer_list>

#include "funbas/Codigos.h"
#include "platform/Numbers.h"
#include "reports/TiposServicio.h"

namespace listados {

namespace {

// What one row lists of the installation's yearly totals.
enum class Valor : std::uint8_t {
  // The Consumo values read index 0 of a TotalesAnuales pair, the Ambiente ones read
  // AmbienteAnual. A value added here needs its own case in the switch of FilasConsumos, which has
  // no default: without one its row is silently left out.
  ConsumoCal,
  ConsumoACS,
  ConsumoRef,
  AmbienteCal,  // delivered minus consumed
  AmbienteACS,
  ConsumoCal2,  // the backup boiler
  ConsumoACS2,
};
// How the main generator's carrier is found: Caldera asks CombustibleCaldera1, Electricidad is a
// fixed text, Estacional takes the installation's CombEst. ListadosEquipos.cpp has its own enum of
// this name; the unnamed namespaces keep the two apart.
enum class Combustible : std::uint8_t { Caldera, Electricidad, Estacional };

struct Configuracion {
  // Bit mask tested against the service's type bit. One text can stand under several types with
  // different rows: "1 BC aire-agua" gives four rows under AC and a single one under R.
  std::uint8_t tipos;
  // Compared whole with the installation's Seleccion, accents and spaces included, so a text
  // changed here no longer matches installations that hold the old one.
  std::string_view seleccion;
  std::string_view nombre;  // empty: the configuration text itself
  Combustible combustible;
  // Rows come out in this order. The list does not own its values: aggregate initialisation of the
  // table keeps the backing arrays alive as long as the table, and a constructor taking the list
  // would lose that and leave `filas` dangling.
  std::initializer_list<Valor> filas;
};

using V = Valor;
using F = Combustible;

// Ambient rows of seasonal-efficiency equipment are listed only when it runs on electricity.
// clang-format off
const Configuracion kConfiguraciones[] = {
    {AC,          "1 Caldera",                       "Caldera",          F::Caldera,      {V::ConsumoCal, V::ConsumoACS}},
    {AC,          "1 Caldera Mixta",                 "Caldera Mixta",    F::Caldera,      {V::ConsumoCal, V::ConsumoACS}},
    {AC,          "1 BC aire-agua",                  "BC aire-agua",     F::Electricidad,
     {V::ConsumoCal, V::ConsumoACS, V::AmbienteCal, V::AmbienteACS}},
    {ACR,         "1 BC aire-agua",                  "BC aire-agua",     F::Electricidad,
     {V::ConsumoCal, V::ConsumoACS, V::AmbienteCal, V::AmbienteACS, V::ConsumoRef}},
    {AC,          "1 BC aire-agua + 1 Caldera",      "BC aire-agua",     F::Electricidad,
     {V::ConsumoCal, V::ConsumoACS, V::AmbienteCal, V::AmbienteACS, V::ConsumoCal2, V::ConsumoACS2}},
    {AC,          "Rend. estacional (agua)",         "",                 F::Estacional,
     {V::ConsumoCal, V::ConsumoACS, V::AmbienteCal, V::AmbienteACS}},
    {ACR,         "Rend. estacional conocido",       "",                 F::Estacional,
     {V::ConsumoCal, V::ConsumoACS, V::AmbienteCal, V::AmbienteACS, V::ConsumoRef}},
    {C,           "Radiadores eléctricos",           "",                 F::Electricidad, {V::ConsumoCal}},
    {C,           "Rend. estacional (agua)",         "",                 F::Estacional,   {V::ConsumoCal, V::AmbienteCal}},
    {C,           "Rend. estacional (refrigerante)", "Rend. estacional", F::Estacional,   {V::ConsumoCal, V::AmbienteCal}},
    {C,           "Rend. estacional",                "",                 F::Estacional,   {V::ConsumoCal, V::AmbienteCal}},
    {C,           "1 Caldera",                       "Caldera",          F::Caldera,      {V::ConsumoCal}},
    {C,           "1 BC aire-agua",                  "BC aire-agua",     F::Electricidad, {V::ConsumoCal, V::AmbienteCal}},
    {C,           "1 BC aire-agua + 1 Caldera",      "BC aire-agua",     F::Electricidad,
     {V::ConsumoCal, V::AmbienteCal, V::ConsumoCal2}},
    {CR,          "Equipo de Ventana",               "",                 F::Electricidad,
     {V::ConsumoCal, V::AmbienteCal, V::ConsumoRef}},
    {CR,          "Equipo Split",                    "",                 F::Electricidad,
     {V::ConsumoCal, V::AmbienteCal, V::ConsumoRef}},
    {CR,          "Equipo Conductos",                "",                 F::Electricidad,
     {V::ConsumoCal, V::AmbienteCal, V::ConsumoRef}},
    {CR,          "Equipo MultiSplit",               "",                 F::Electricidad,
     {V::ConsumoCal, V::AmbienteCal, V::ConsumoRef}},
    {CR,          "Caudal refrigerante variable",    "",                 F::Electricidad,
     {V::ConsumoCal, V::AmbienteCal, V::ConsumoRef}},
    {CR,          "1 BC aire-agua",                  "BC aire-agua",     F::Electricidad,
     {V::ConsumoCal, V::AmbienteCal, V::ConsumoRef}},
    {CR,          "Rend. estacional (agua)",         "",                 F::Estacional,
     {V::ConsumoCal, V::AmbienteCal, V::ConsumoRef}},
    {CR,          "Rend. estacional (refrigerante)", "",                 F::Estacional,
     {V::ConsumoCal, V::AmbienteCal, V::ConsumoRef}},
    {R,           "Equipo de Ventana",               "",                 F::Electricidad, {V::ConsumoRef}},
    {R,           "Equipo Split",                    "",                 F::Electricidad, {V::ConsumoRef}},
    {R,           "Equipo Conductos",                "",                 F::Electricidad, {V::ConsumoRef}},
    {R,           "Equipo MultiSplit",               "",                 F::Electricidad, {V::ConsumoRef}},
    {R,           "Caudal refrigerante variable",    "",                 F::Electricidad, {V::ConsumoRef}},
    {R,           "1 BC aire-agua",                  "BC aire-agua",     F::Electricidad, {V::ConsumoRef}},
    {R,           "Rend. estacional (agua)",         "",                 F::Estacional,   {V::ConsumoRef}},
    {R,           "Rend. estacional (refrigerante)", "",                 F::Estacional,   {V::ConsumoRef}},
    {A,           "1 Caldera",                       "Caldera",          F::Caldera,      {V::ConsumoACS}},
    {A,           "1 Calentador",                    "Calentador",       F::Caldera,      {V::ConsumoACS}},
    {A,           "1 BC aire-agua dedicada",         "BC aire-agua dedicada", F::Electricidad,
     {V::ConsumoACS, V::AmbienteACS}},
    {A,           "1 BC aire-agua",                  "BC aire-agua",     F::Electricidad, {V::ConsumoACS, V::AmbienteACS}},
    {A,           "1 BC aire-agua + 1 Caldera",      "BC aire-agua",     F::Electricidad,
     {V::ConsumoACS, V::AmbienteACS, V::ConsumoACS2}},
    {A,           "1 Termo electrico",               "Termo eléctrico",  F::Electricidad, {V::ConsumoACS}},
    {A,           "1 Interacumulador electrico",     "Interacumulador eléctrico", F::Electricidad, {V::ConsumoACS}},
};
// clang-format on

const Configuracion* Busca(std::uint8_t tipo, const std::string& seleccion) {
  // The first match wins, so a second entry with the same type and text would never be reached.
  for (const Configuracion& c : kConfiguraciones)
    if ((c.tipos & tipo) && c.seleccion == seleccion) return &c;
  // Not an error: the caller then lists no generator rows for the service but still makes the
  // solar test.
  return nullptr;
}

// Goes into the rows as it stands, without passing through EtiquetaCombustible, for ambient heat
// and for the solar row alike.
constexpr const char* kMedioAmbiente = "MEDIOAMBIENTE";

}  // namespace

// Services come in the building's order, so that order decides where the solar row falls.
// GetRecinto(0) is dereferenced without a test, so the building must have one even when no
// substitute system ran.
std::vector<CONSUMO> FilasConsumos(const Edificio& e, const BaseCalculo& corrida, char separador) {
  const auto texto = [separador](double x) { return platform::listingFixed(x, 5, 0, separador); };
  const DatosGenerales dg = e.GetDatosGenerales();
  std::vector<CONSUMO> filas;
  bool solarListada = false;
  for (int k = 0; k < e.NumSistemasResidenciales(); ++k) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(k);
    const std::uint8_t tipo = BitTipo(s.GetTipo());
    // The `continue` passes over the solar test too, so a hot-water service without installations
    // does not bring the solar row. Beyond this line installation 0 exists, and it is the one
    // listed.
    if (!tipo || s.NumInstalaciones() == 0) continue;
    const Instalaciones& i = *s.GetInstalacion(0);
    if (const Configuracion* c = Busca(tipo, i.Seleccion)) {
      // The number of units is just a label here: the totals are listed as stored, not multiplied
      // by it. Two units of "1 Caldera Mixta" read "(2x) Caldera Mixta".
      const std::string n = "(" + texto(i.NEquipos) + "x) ";
      const std::string generador = n + std::string(c->nombre.empty() ? c->seleccion : c->nombre);
      const std::string caldera = n + "Caldera";
      const std::string combustible = c->combustible == F::Caldera        ? CombustibleCaldera1(i)
                                      : c->combustible == F::Electricidad ? std::string("Electricidad")
                                                                          : i.CombEst;
      // The rows show this label, while `conAmbiente` compares the raw CombEst text; testing the
      // label instead could change which ambient rows appear.
      const std::string etiqueta = TFunBas::EtiquetaCombustible(combustible);
      // Worked out for whatever configuration matched, but shown just in the ConsumoCal2 and
      // ConsumoACS2 rows.
      const std::string etiquetaCaldera = TFunBas::EtiquetaCombustible(CombustibleCaldera2(i));
      const bool conAmbiente = c->combustible != F::Estacional || i.CombEst == "Electricidad";
      // Yearly pair of one generator and service: index 0 is the energy consumed, index 1, which
      // ListadosEquipos.cpp reads, the energy delivered.
      const auto par = [&](int n) { return i.TotalesAnuales[static_cast<std::size_t>(n)]; };
      namespace T = TotalInstalacion;
      for (const Valor v : c->filas) {
        // AmbienteAnual holds hot water at 0 and heating at 1, the reverse of the order in which
        // the table lists them. An ambient row that does not apply is dropped, not written as
        // zero: "Rend. estacional" with a CombEst other than "Electricidad" gives one row instead
        // of two.
        switch (v) {
          case V::ConsumoCal: filas.push_back({generador, etiqueta, "CAL", texto(par(T::CalGen1)[0])}); break;
          case V::ConsumoACS: filas.push_back({generador, etiqueta, "ACS", texto(par(T::ACSGen1)[0])}); break;
          case V::ConsumoRef: filas.push_back({generador, etiqueta, "REF", texto(par(T::RefGen1)[0])}); break;
          case V::AmbienteCal:
            if (conAmbiente) filas.push_back({generador, kMedioAmbiente, "CAL", texto(i.AmbienteAnual[1])});
            break;
          case V::AmbienteACS:
            if (conAmbiente) filas.push_back({generador, kMedioAmbiente, "ACS", texto(i.AmbienteAnual[0])});
            break;
          case V::ConsumoCal2: filas.push_back({caldera, etiquetaCaldera, "CAL", texto(par(T::CalGen2)[0])}); break;
          case V::ConsumoACS2: filas.push_back({caldera, etiquetaCaldera, "ACS", texto(par(T::ACSGen2)[0])}); break;
        }
      }
    }
    // The solar installation belongs to the building: listed once, after its first hot-water service.
    if ((tipo & (A | AC | ACR)) && dg.N_colec_term > 0 && !solarListada) {
      // Captured energy less the losses of the field pipes and of the solar tank, over the twelve
      // months. With 100 captured and 10 and 20 lost in every month, the year gives 12 x 70 = 840.
      float solar = 0.0f;
      for (std::size_t m = 1; m <= 12; ++m)
        solar = solar + corrida.Mes(MensualBC::EnergiaCaptada)[m] - corrida.Mes(MensualBC::PerdidasTuberiasCampo)[m] -
                corrida.Mes(MensualBC::PerdidasDepositoSolar)[m];
      // Added whatever the sum is, zero included, and also when Busca found no configuration for
      // this service.
      filas.push_back({"Inst. solar térmica", kMedioAmbiente, "ACS", texto(solar)});
      solarListada = true;
    }
  }

  // The services' pumps and fans: electricity the run books beside the generators' (and the
  // certificate counts), not part of any generator's own total.
  struct Auxiliar {
    // Index of the run's monthly array, as Mes takes it.
    int array;
    const char* sistema;
    const char* servicio;
  };
  for (const Auxiliar& a : {Auxiliar{MensualBC::ElecBombasACS, "Bombas", "ACS"},
                            Auxiliar{MensualBC::ElecBombasCalefaccion, "Bombas", "CAL"},
                            Auxiliar{MensualBC::ElecVentiladoresCalefaccion, "Ventiladores", "CAL"},
                            Auxiliar{MensualBC::ElecBombasRefrigeracion, "Bombas", "REF"},
                            Auxiliar{MensualBC::ElecVentiladoresRefrigeracion, "Ventiladores", "REF"}}) {
    // Added up from the months, unlike the substitutes below, which read the figure at index 0.
    float anual = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m) anual += corrida.Mes(a.array)[m];
    // The two comparisons drop an exact zero and a NaN but keep a negative sum. A year of 0.3
    // still gets its row, although the text has no decimals.
    if (anual > 0.0f || anual < 0.0f) filas.push_back({a.sistema, "ELECTRICIDAD", a.servicio, texto(anual)});
  }

  // The substitutes' figures are per square metre of habitable floor, so they are multiplied by
  // this area: 2.5 over 80 m2 is listed as 200.
  const double area = e.GetRecinto(0)->Suelo_habitable_m2;
  struct Sustitucion {
    int array;
    const char* vector;
    const char* servicio;
  };
  for (const Sustitucion& s : {Sustitucion{MensualBC::DefectoACS, "GASNATURAL", "ACS"},
                               Sustitucion{MensualBC::DefectoCalefaccion, "GASNATURAL", "CAL"},
                               Sustitucion{MensualBC::DefectoRefrigeracion, "ELECTRICIDAD", "REF"}}) {
    const float anual = corrida.Mes(s.array)[0];
    if (anual > 0.0f || anual < 0.0f)
      filas.push_back({"Sistema sustitución", s.vector, s.servicio, texto(anual * area)});
  }
  // A tertiary building's lighting is final energy it buys, as its certificate counts it.
  if (dg.EsTerciario())
    filas.push_back({"ILUMINACION", "ELECTRICIDAD", "ILU", texto(corrida.Mes(MensualBC::ElecIluminacion)[0])});
  // Whatever fans the run booked: a tertiary building's count without mechanical ventilation.
  const float ventiladores = corrida.Mes(MensualBC::ElecVentilacion)[0];
  // With "Mecanica" the row stands even at zero; with any other ventilation it needs a figure
  // other than zero.
  if (dg.TipoVentilacion2 == "Mecanica" || ventiladores > 0.0f || ventiladores < 0.0f)
    filas.push_back(
        {"EQUIPO EXCLUSIVO VENTILACION", "ELECTRICIDAD", "VEN", texto(corrida.Mes(MensualBC::ElecVentilacion)[0])});
  return filas;
}

}  // namespace listados
