/*
 * Brings stored figures of the building back into line with the ones they follow from. Deriva
 * walks the table in order and runs the rows marked `siempre`; the other rows are meant for a
 * caller that has just stored one of their sources. General data is read as a copy and reaches the
 * building only through SetDatosGenerales, whereas services and installations are changed in place
 * through their pointers. Floor and volume come from enclosure 0.
 */
#include "engine/Derivados.h"

#include <array>

#include "engine/equipos/DemandaACS.h"
#include "engine/instalaciones/PotenciasDefecto.h"
#include "engine/instalaciones/TablaBombas.h"
#include "funbas/FunBasEdificio.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"

namespace edificio {

namespace {

using namespace std::string_view_literals;
// Compared whole with an installation's Seleccion, capitals and spaces included; any other text
// leaves the served areas as they are.
constexpr std::array kConfiguracionesSuperficie{"Rend. estacional"sv, "Rend. estacional (agua)"sv,
                                                "1 BC aire-agua dedicada"sv};

bool ConfiguracionDeSuperficie(std::string_view seleccion) {
  for (std::string_view c : kConfiguracionesSuperficie)
    if (c == seleccion) return true;
  return false;
}

// Takes non-const records because Bomba hands back pointers into them. The comparison is exact, so
// the smallest difference in one pump counts as a change.
bool MismasBombas(Instalaciones& a, Instalaciones& b) {
  for (std::string_view n : sistemas::NombresBombas()) {
    const sistemas::CamposBomba x = sistemas::Bomba(a, n);
    const sistemas::CamposBomba y = sistemas::Bomba(b, n);
    if (*x.caudal != *y.caudal || *x.salto != *y.salto) return false;
  }
  return true;
}

// Rows run in this order under Deriva. The cast on the first picks the overload that takes the
// whole building.
constexpr std::array<Derivacion, 6> kDerivaciones{{
    {"litros ACS", "tipologías, uso, criterio, suelo habitable, m2 por persona, litros tecleados", true,
     static_cast<bool (*)(Edificio&)>(&SigueDemandaACS)},
    {"bombas", "potencias, caudales y configuración de la instalación, suelo habitable, localidad, uso, tipologías",
     true, &DerivaBombas},
    {"iluminación máxima", "potencia instalada, escaparates, suelo habitable", false, &DerivaIluminacionMaxima},
    {"aire exterior máximo", "renovaciones, volumen", false, &DerivaAireExterior},
    {"superficies servidas", "suelo habitable", false, &ActualizaSuperficiesServidas},
    {"puentes térmicos por defecto", "zona climática, tipos de puente (forjados, pilares, ventanas)", true,
     &DerivaPuentesTermicos},
}};

}  // namespace

FigurasACS CalculaFigurasACS(const Edificio& e) {
  const DatosGenerales g = e.GetDatosGenerales();
  const Ventilacion v = e.GetVentilacion();
  return {engine::equipos::OcupantesViviendas(v), engine::equipos::FactorCentralizacionACS(v),
          engine::equipos::DemandaACSDiaria(g, v, e.GetRecinto(0)->Suelo_habitable_m2)};
}

// Litres flagged as derived take the demand up or down; typed ones give way only to a larger
// demand and are flagged from then on. With a demand of 112, typed litres of 150 stand, typed 100
// become 112 and derived 150 drop to 112.
bool SigueDemandaACS(DatosGenerales& g, float demanda) {
  if (!g.ConsumoACSSegunCTE && !(demanda > g.ConsumoAgua_litros_dia)) return false;
  // Worked out before the two stores below, which would hide the difference.
  const bool cambia = !g.ConsumoACSSegunCTE || g.ConsumoAgua_litros_dia != demanda;
  g.ConsumoAgua_litros_dia = demanda;
  g.ConsumoACSSegunCTE = true;
  return cambia;
}

bool SigueDemandaACS(Edificio& e) {
  DatosGenerales g = e.GetDatosGenerales();
  // Has to come before the shared rule, which would raise a tertiary building's typed litres.
  if (g.EsTerciario() && !g.ConsumoACSSegunCTE) return false;
  if (!SigueDemandaACS(g, CalculaFigurasACS(e).demanda)) return false;
  e.SetDatosGenerales(g);
  return true;
}

// Overwrites the litres without comparing, whatever the use, and sets the flag that makes them
// follow later demands.
void TomaDemandaACS(Edificio& e) {
  DatosGenerales g = e.GetDatosGenerales();
  g.ConsumoAgua_litros_dia = CalculaFigurasACS(e).demanda;
  g.ConsumoACSSegunCTE = true;
  e.SetDatosGenerales(g);
}

// Only the litres are replaced: ConsumoACSSegunCTE keeps its value, so typed litres raised here
// still follow the demand upwards only. The wording depends on the case: no origin, an origin that
// gave no positive litres, or one that gave too few.
std::optional<std::string> ElevaLitrosADemanda(Edificio& e, std::string_view origen) {
  const DatosGenerales g = e.GetDatosGenerales();
  if (g.EsTerciario()) return std::nullopt;
  const float dados = g.ConsumoAgua_litros_dia;
  const float demanda = CalculaFigurasACS(e).demanda;
  if (!(demanda > dados)) return std::nullopt;
  DatosGenerales r = g;
  r.ConsumoAgua_litros_dia = demanda;
  e.SetDatosGenerales(r);
  const std::string litros = platform::formatFixed(demanda, 0) + " litros/día";
  if (origen.empty())
    return "El consumo diario de ACS de una vivienda no puede ser menor que su demanda: se toma la demanda, " + litros +
           ".";
  std::string quien(origen);
  if (!(dados > 0.0f)) {
    // The origin opens this sentence, so its first letter is capitalised; in the last message it
    // stands mid-sentence and is left alone.
    if (quien[0] >= 'a' && quien[0] <= 'z') quien[0] = static_cast<char>(quien[0] - 'a' + 'A');
    return quien + " no da el consumo diario de ACS: se toma el de sus tipologías de vivienda, " + litros +
           "; revíselo en la página de datos generales.";
  }
  return "El consumo diario de ACS que da " + quien + " (" + platform::formatFixed(dados, 0) +
         " litros/día) es menor que la demanda de sus tipologías de vivienda: se toma la demanda, " + litros +
         "; revíselo en la página de datos generales.";
}

bool DerivaBombas(Edificio& e) {
  bool cambia = false;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial* sistema = e.GetSistemaResidencial(s);
    for (int k = 0; k < sistema->NumInstalaciones(); ++k) {
      // The rules run on the copy `d`, and only each pump's caudal and salto are copied back to
      // `inst`. The service type set on the copy therefore never reaches the stored record.
      Instalaciones& inst = *sistema->GetInstalacion(k);
      // The kind the rules read is the service's, whatever the record carries.
      Instalaciones d = inst;
      d.TipoServicio = sistema->GetTipo();
      sistemas::DerivaBombas(d, sistemas::PotenciaDefectoCalefaccion(e, d),
                             sistemas::PotenciaDefectoRefrigeracion(e, d));
      if (MismasBombas(inst, d)) continue;
      for (std::string_view n : sistemas::NombresBombas()) {
        const sistemas::CamposBomba a = sistemas::Bomba(inst, n);
        const sistemas::CamposBomba b = sistemas::Bomba(d, n);
        *a.caudal = *b.caudal;
        *a.salto = *b.salto;
      }
      cambia = true;
    }
  }
  return cambia;
}

// 10 W/m2 installed and 500 W of shop windows over 100 m2 give 10 + 500 / 100 = 15 W/m2. Without
// shop-window power the floor is not looked at, so an empty floor still gives a figure.
std::optional<float> IluminacionMaxima(float potencia, float qEscaparates, float suelo) {
  if (qEscaparates == 0.0f) return potencia;
  if (!(suelo > 0.0f)) return std::nullopt;
  return potencia + qEscaparates / suelo;
}

bool DerivaIluminacionMaxima(Edificio& e) {
  DatosGenerales g = e.GetDatosGenerales();
  if (!g.EsTerciario()) return false;
  const auto ilu = IluminacionMaxima(g.EPotIluMax, g.Qescaparates, e.GetRecinto(0)->Suelo_habitable_m2);
  if (!ilu) return false;
  // True here means the floor gives a maximum, not that the stored one changed.
  if (g.Iluminacion == *ilu) return true;
  g.Iluminacion = *ilu;
  e.SetDatosGenerales(g);
  return true;
}

bool DerivaAireExterior(Edificio& e) {
  DatosGenerales g = e.GetDatosGenerales();
  // 0.5 renewals of 300 m3 give 150 m3/h.
  const float q = e.GetVentilacion().nrenovventilacion * e.GetRecinto(0)->Volumen_total_m3;
  if (g.Ventilacion == q) return false;
  g.Ventilacion = q;
  e.SetDatosGenerales(g);
  return true;
}

bool ActualizaSuperficiesServidas(Edificio& e) {
  const float a = e.GetRecinto(0)->Suelo_habitable_m2;
  bool cambia = false;
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    SistemaResidencial* s = e.GetSistemaResidencial(i);
    // The first installation decides for the whole service; the count is tested first so that an
    // empty service is never asked for it.
    if (s->NumInstalaciones() == 0 || !ConfiguracionDeSuperficie(s->GetInstalacion(0)->Seleccion)) continue;
    const std::string tipo = s->GetTipo();
    const bool acs = tipo == "ACS";
    const bool calor = tipo == "Calefaccion" || tipo == "Calefaccion+Refrigeracion";
    const bool frio = tipo == "Refrigeracion" || tipo == "Calefaccion+Refrigeracion";
    // The comma keeps the store and the flag under the same condition. A combined heating and
    // cooling service passes through both of the next two lines.
    if (acs && s->GetSupACS() != a) s->SetSupACS(a), cambia = true;
    if (calor && s->GetSupCalefaccion() != a) s->SetSupCalefaccion(a), cambia = true;
    if (frio && s->GetSupRefrigeracion() != a) s->SetSupRefrigeracion(a), cambia = true;
  }
  return cambia;
}

bool DerivaPuentesTermicos(Edificio& e) { return TFunBas::PuentesTermicosDefecto(e); }

std::span<const Derivacion> Derivaciones() { return kDerivaciones; }

bool Deriva(Edificio& e) {
  bool cambia = false;
  // The call stands to the left of `||` so that each derivation runs even after an earlier one has
  // reported a change.
  for (const Derivacion& d : kDerivaciones)
    if (d.siempre) cambia = d.deriva(e) || cambia;
  return cambia;
}

}  // namespace edificio
