/*
 * Shares an hour's heating, cooling and hot-water loads out by floor area and works out what is
 * left for the default systems. CapacidadServicio feeds AreasServidas, whose areas each
 * ServicioReparto needs before RepartoSistemasHora is called. That call offers each service its
 * part, passes on what it leaves, and returns a SalidaReparto, which AnotaReparto books into the
 * BaseCalculo. FraccionesACS gives the hot-water split as plain fractions, and ProgresoHora stands
 * apart from the loads.
 */
#include "engine/demanda/Reparto.h"

#include <algorithm>

#include "funbas/Calendario.h"
#include "model/Edificio.h"

namespace engine::demanda {

namespace {

bool Es(std::string_view texto, std::initializer_list<std::string_view> opciones) {
  return std::find(opciones.begin(), opciones.end(), texto) != opciones.end();
}

bool EquipoFrio(std::string_view s) {
  return Es(s, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                "Caudal refrigerante variable", "1 BC aire-agua"});
}

bool RendimientoEstacional(std::string_view s) {
  return Es(s, {"Rend. estacional (agua)", "Rend. estacional (refrigerante)", "Rend. estacional"});
}

}  // namespace

// Pairs not listed fall through to 0 kW. The seasonal selections are among them, so they add
// nothing to the capacity totals in AreasServidas.
std::array<float, 2> CapacidadServicio(std::string_view tipo, const Instalaciones& i) {
  const auto n = static_cast<float>(i.NEquipos);
  const std::string_view s = i.Seleccion;
  if (tipo == "ACS+Calefaccion" || tipo == "Calefaccion") {
    if (s == "1 Caldera" || (tipo == "ACS+Calefaccion" && s == "1 Caldera Mixta")) return {n * i.QcalorCaldera1, 0};
    if (s == "1 BC aire-agua") return {n * i.QcalorBC1, 0};
    // With two units the half cancels out and the pair gives the plain sum: 0.5 * 2 * (24 + 8) =
    // 32 kW.
    if (s == "1 BC aire-agua + 1 Caldera") return {0.5f * n * (i.QcalorCaldera1 + i.QcalorBC1), 0};
    if (tipo == "Calefaccion" && s == "Radiadores eléctricos") return {n * i.RadiadorElectrico, 0};
    return {0, 0};
  }
  if (tipo == "Refrigeracion" && EquipoFrio(s)) return {0, n * i.QFrioTot1};
  if (tipo == "Calefaccion+Refrigeracion" && EquipoFrio(s)) return {n * i.QcalorBC1, n * i.QFrioTot1};
  return {0, 0};
}

// Two passes, because a service's share needs the capacity totals of the whole list. With an area
// of 100 and heating capacities of 6 and 4 kW, the services get 60 and 40.
std::vector<AreasServicio> AreasServidas(const Edificio& e, float area) {
  const int n = e.NumSistemasResidenciales();
  std::vector<AreasServicio> areas(static_cast<std::size_t>(n));
  float qh = 0.0f, qc = 0.0f;
  for (int k = 0; k < n; ++k) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(k);
    AreasServicio& a = areas[static_cast<std::size_t>(k)];
    // The entered areas are the starting values: a service without installations keeps all three,
    // and the hot-water area is not changed further down.
    a = {s.GetSupACS(), s.GetSupCalefaccion(), s.GetSupRefrigeracion()};
    if (s.NumInstalaciones() == 0) continue;
    const Instalaciones& i = *s.GetInstalacion(0);
    const auto q = CapacidadServicio(s.GetTipo(), i);
    qh += q[0];
    qc += q[1];
    const std::string& t = s.Tipo_sistema;
    const std::string& sel = i.Seleccion;
    const bool agua = sel == "Rend. estacional (agua)";
    const bool refrigerante = sel == "Rend. estacional (refrigerante)";
    // Each seasonal service takes the whole area, so the areas of the list can add up to more than
    // the zone; RepartoSistemasHora caps the sums.
    if ((t == "ACS+Calefaccion" && agua) || (t == "Calefaccion" && RendimientoEstacional(sel)) ||
        (t == "Calefaccion+Refrigeracion" && (agua || refrigerante)))
      a.calefaccion = area;
    if ((t == "Refrigeracion" || t == "Calefaccion+Refrigeracion") && (agua || refrigerante)) a.refrigeracion = area;
  }
  for (int k = 0; k < n; ++k) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(k);
    if (s.NumInstalaciones() == 0) continue;
    const Instalaciones& i = *s.GetInstalacion(0);
    // Seasonal services have no capacity here, so going on would overwrite their areas with 0.
    if (RendimientoEstacional(i.Seleccion)) continue;
    const auto q = CapacidadServicio(s.GetTipo(), i);
    AreasServicio& a = areas[static_cast<std::size_t>(k)];
    a.calefaccion = qh > 0.0f ? area * q[0] / qh : 0.0f;
    a.refrigeracion = qc > 0.0f ? area * q[1] / qc : 0.0f;
  }
  return areas;
}

// With an area of 100, served areas of 70 and 50 give 0.7 and 0.3: the second would be 0.5, but
// only 0.3 is left. List order therefore matters.
std::vector<float> FraccionesACS(const std::vector<AreasServicio>& areas, float area) {
  std::vector<float> f(areas.size(), 0.0f);
  if (!(area > 0.0f)) return f;
  float resto = 1.0f;
  for (std::size_t k = 0; k < areas.size(); ++k) {
    const float parte = std::clamp(areas[k].acs / area, 0.0f, 1.0f);
    f[k] = std::min(parte, resto);
    resto -= f[k];
  }
  return f;
}

bool SinRefrigeracion(std::string_view zona, int usoIndice, ObjetivoCalculo objetivo) {
  return Es(zona, {"E1", "D1", "C1"}) && usoIndice < 3 && CertificacionElegida(objetivo);
}

// Needs an area above 0 and non-zero efficiencies, since they are divisors. hora is a copy, so
// filling in the service's position and kind does not reach the caller.
SalidaReparto RepartoSistemasHora(std::vector<ServicioReparto>& servicios, const AjustesReparto& a, float acs,
                                  float calefaccion, float refrigeracion, HoraInstalacion hora,
                                  InstalacionHora& instalaciones) {
  SalidaReparto s;
  const float area = a.area;
  float sd = 0.0f, sh = 0.0f, sc = 0.0f;
  for (const ServicioReparto& v : servicios) {
    sd += v.areas.acs;
    sh += v.areas.calefaccion;
    sc += v.areas.refrigeracion;
  }
  // Two services of 100 in a zone of 100 add up to 200; the cap keeps the pool from exceeding the
  // load.
  sd = std::min(sd, area);
  sh = std::min(sh, area);
  sc = std::min(sc, area);
  const float cargaCalor = -calefaccion;
  s.pool.acs = acs * sd / area;
  s.pool.calefaccion = cargaCalor * sh / area;
  s.pool.refrigeracion = a.sinRefrigeracion ? 0.0f : refrigeracion * sc / area;
  Cargas resto = s.pool;

  for (std::size_t k = 0; k < servicios.size(); ++k) {
    ServicioReparto& v = servicios[k];
    Cargas parte;
    if (s.pool.acs != 0.0f && v.areas.acs != 0.0f) parte.acs = v.areas.acs * s.pool.acs / sd;
    parte.acs = std::min(parte.acs, resto.acs);
    if (s.pool.calefaccion != 0.0f && v.areas.calefaccion != 0.0f)
      parte.calefaccion = v.areas.calefaccion * s.pool.calefaccion / sh;
    parte.calefaccion = std::min(parte.calefaccion, resto.calefaccion);
    // The cooling share is the service's part of the zone's whole load, limited to what is left.
    if (refrigeracion != 0.0f && v.areas.refrigeracion != 0.0f)
      parte.refrigeracion = v.areas.refrigeracion * refrigeracion / sc;
    // For a load of 10 on 100 m2 with two services of 30, the pool is 6 and each share 5: the
    // first service is offered 5, and the second only 1 if the first met its part in full.
    parte.refrigeracion = std::min(parte.refrigeracion, resto.refrigeracion);
    if (a.sinRefrigeracion) parte.refrigeracion = 0.0f;

    // Each installation takes what the one before it left.
    Cargas pendiente = parte;
    hora.sistema = static_cast<int>(k);
    hora.servicio = v.tipo;
    for (Instalaciones* i : v.instalaciones) pendiente = instalaciones.Simula(hora, *i, pendiente);

    s.atendida.acs += parte.acs - pendiente.acs;
    s.atendida.calefaccion += parte.calefaccion - pendiente.calefaccion;
    s.atendida.refrigeracion += parte.refrigeracion - pendiente.refrigeracion;
    // Load the service left goes back into the remainder, where a later service can pick it up
    // within its own share; earlier services are not asked again.
    resto.acs = resto.acs - parte.acs + pendiente.acs;
    resto.calefaccion = resto.calefaccion - parte.calefaccion + pendiente.calefaccion;
    resto.refrigeracion = resto.refrigeracion - parte.refrigeracion + pendiente.refrigeracion;
  }
  // Whatever the services did not meet, whichever service it was left by.
  s.noAtendida.acs = s.pool.acs - s.atendida.acs;
  s.noAtendida.calefaccion = s.pool.calefaccion - s.atendida.calefaccion;
  // With cooling switched off the pool is 0, so the unmet figure is taken from the load itself: it
  // is still reported, though no default consumption follows.
  s.noAtendida.refrigeracion =
      a.sinRefrigeracion ? refrigeracion * sc / area : s.pool.refrigeracion - s.atendida.refrigeracion;

  s.sinServicio.acs = (area - sd) * acs / area;
  s.sinServicio.calefaccion = (area - sh) * cargaCalor / area;
  s.sinServicio.refrigeracion = (area - sc) * refrigeracion / area;
  // Unmet plus unserved equals the zone's load minus what was met: a load of 2 kWh with 1.6 in the
  // pool and 1.5 met gives 0.1 + 0.4 = 0.5.
  s.defecto.acs = s.noAtendida.acs + s.sinServicio.acs;
  s.defecto.calefaccion = s.noAtendida.calefaccion + s.sinServicio.calefaccion;
  s.defecto.refrigeracion = s.noAtendida.refrigeracion + s.sinServicio.refrigeracion;

  // Hot water is worked out whatever equiposDefecto says; AnotaReparto applies the flag before
  // booking the consumption.
  s.consumoDefecto.acs = s.defecto.acs / a.rendimientoACS * 1.0f;
  s.calorDefecto.acs = s.defecto.acs * 1000.0f;
  if (a.equiposDefecto) {
    s.consumoDefecto.calefaccion = s.defecto.calefaccion / a.rendimientoCalefaccion * 1.0f;
    s.calorDefecto.calefaccion = s.defecto.calefaccion * 1000.0f;
    if (!a.sinRefrigeracion) {
      s.consumoDefecto.refrigeracion = s.defecto.refrigeracion / a.rendimientoRefrigeracion * 1.0f;
      s.calorDefecto.refrigeracion = s.defecto.refrigeracion * 1000.0f;
    }
  }
  return s;
}

// Call it once per hour: the Atendida entries and the monthly arrays accumulate, while the other
// entries hold only the latest hour.
void AnotaReparto(const SalidaReparto& s, const AjustesReparto& a, int mes, BaseCalculo& bc) {
  auto& r = bc.OtrosResultados;
  namespace R = ResultadoBC;
  r[R::CalefaccionAtendida] += s.atendida.calefaccion;
  r[R::RefrigeracionAtendida] += s.atendida.refrigeracion;
  r[R::ACSAtendida] += s.atendida.acs;
  r[R::CalefaccionNoAtendidaHora] = s.noAtendida.calefaccion;
  r[R::RefrigeracionNoAtendidaHora] = s.noAtendida.refrigeracion;
  r[R::ACSNoAtendidaHora] = s.noAtendida.acs;
  r[R::CalefaccionSinServicioHora] = s.sinServicio.calefaccion;
  r[R::RefrigeracionSinServicioHora] = s.sinServicio.refrigeracion;
  r[R::ACSSinServicioHora] = s.sinServicio.acs;
  r[R::CalefaccionDefectoHora] = s.defecto.calefaccion;
  r[R::RefrigeracionDefectoHora] = s.defecto.refrigeracion;
  r[R::ACSDefectoHora] = s.defecto.acs;
  r[R::CargaNoAtendidaCalefaccion] = s.defecto.calefaccion;
  r[R::CargaNoAtendidaRefrigeracion] = s.defecto.refrigeracion;
  r[R::CargaNoAtendidaACS] = s.defecto.acs;
  const auto m = static_cast<std::size_t>(mes);
  // A run without default systems burns no default gas: the hot water they would meet
  // is left unmet, as the certified figures count it.
  if (a.equiposDefecto) {
    bc.Mes(MensualBC::DefectoACS)[m] += s.consumoDefecto.acs;
    bc.Mes(MensualBC::DefectoCalefaccion)[m] += s.consumoDefecto.calefaccion;
    bc.Mes(MensualBC::DefectoRefrigeracion)[m] += s.consumoDefecto.refrigeracion;
  }
}

// b is the month of the hour before and c that of this one, so the value moves only at a change of
// month: from 1 to 2 gives 200 / 12 = 16 in integer division, and reaching 12 gives 100.
PasoProgreso ProgresoHora(int hora) {
  PasoProgreso p;
  const int b = TFunBas::MesDeHora(static_cast<float>(hora - 1));
  const int c = TFunBas::MesDeHora(static_cast<float>(hora));
  if (b == 1) p.cambiaVisible = p.visible = true;
  if (b != c) p.progreso = c * 100 / 12;
  if (b == 12) {
    p.cambiaVisible = true;
    p.visible = false;
  }
  return p;
}

}  // namespace engine::demanda
