/*
 * Turns a use code, "Residencial" or a tertiary one such as "12hM", into the hourly profiles, day
 * calendar, monthly action, internal loads and ventilation flow of a building. The building
 * overload works on copies of its general data and ventilation, passes the first zone's volume to
 * the other overload and stores both copies back. The ventilation flow is worked out last, because
 * the tertiary branch sets the renewal rate it is multiplied by.
 */
#include "dominio/CondicionesUso.h"

#include <array>
#include <string>

#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/RegistrosEdificio.h"

namespace {

using Horas = std::array<float, 25>;  // index 0 unused

// Fills hours [desde, hasta] (1-based, inclusive) with v.
void Rango(Horas& h, int desde, int hasta, float v) {
  // With hasta below desde nothing is written; both bounds must stay within 0 to 24.
  for (int i = desde; i <= hasta; ++i) h[i] = v;
}

Horas Constante(float v) {
  Horas h{};
  Rango(h, 1, 24, v);
  return h;
}

// Steps of a 2.15 peak: a quarter (0.54) during hours 7 to 14 and half (1.08) during 15 to 22.
Horas ResidencialC1() {
  Horas h{};
  Rango(h, 1, 6, 2.15f);
  Rango(h, 7, 14, 0.54f);
  Rango(h, 15, 22, 1.08f);
  Rango(h, 23, 24, 2.15f);
  return h;
}

Horas ResidencialC2() {
  Horas h{};
  Rango(h, 1, 6, 1.36f);
  Rango(h, 7, 14, 0.34f);
  Rango(h, 15, 22, 0.68f);
  Rango(h, 23, 24, 1.36f);
  return h;
}

// Fractions of the 4.4 evening peak: 0.44 is 10 %, 1.32 is 30 % and 2.2 is 50 %.
Horas ResidencialIluminacion() {
  Horas h{};
  Rango(h, 1, 6, 0.44f);
  Rango(h, 7, 17, 1.32f);
  h[18] = 2.2f;
  Rango(h, 19, 22, 4.4f);
  h[23] = 2.2f;
  h[24] = 0.44f;
  return h;
}

Horas ResidencialCalefaccion() {
  Horas h{};
  Rango(h, 1, 6, 17.0f);
  Rango(h, 7, 22, 20.0f);
  Rango(h, 23, 24, 17.0f);
  return h;
}

// Hours 7 to 14 hold 0, as the tertiary set points do outside the hours of use.
Horas ResidencialRefrigeracion() {
  Horas h{};
  Rango(h, 1, 6, 27.0f);
  Rango(h, 7, 14, 0.0f);
  Rango(h, 15, 22, 25.0f);
  Rango(h, 23, 24, 27.0f);
  return h;
}

// Hot-water draw, percent of the day's volume by hour (sums to 100).
Horas DistribucionACS() {
  // Hours 1 to 4 stay at 0. Raising one hour means lowering another to keep the total.
  Horas h{};
  h[5] = 1;
  h[6] = 3;
  h[7] = 10;
  Rango(h, 8, 9, 7);
  Rango(h, 10, 11, 6);
  Rango(h, 12, 13, 5);
  h[14] = 4;
  h[15] = 3;
  Rango(h, 16, 17, 4);
  h[18] = 5;
  h[19] = 7;
  Rango(h, 20, 21, 6);
  Rango(h, 22, 23, 5);
  h[24] = 1;
  return h;
}

struct Ventana {
  int desde, hasta;
};

// Hours of use of each tertiary family, by day type (Laborable, Sabado, Domingo).
struct HorarioTerciario {
  std::string_view horas;  // "8h", "12h", "16h", "24h"
  std::array<Ventana, 2> laborable;
  int numLaborable;
};

// {0, -1} fills the unused second window; numLaborable keeps it from being read.
constexpr std::array<HorarioTerciario, 4> kHorarios{{
    {"8h", {{{7, 14}, {0, -1}}}, 1},
    {"12h", {{{7, 14}, {17, 20}}}, 2},
    {"16h", {{{7, 22}, {0, -1}}}, 1},
    {"24h", {{{1, 24}, {0, -1}}}, 1},
}};

struct CargasTerciario {
  char letra;
  float sensible, latente, iluminacion, equipos, epotilumax, veii, veiimax, nm2p;
};

constexpr std::array<CargasTerciario, 3> kCargas{{
    {'B', 2.0f, 1.26f, 1.5f, 1.5f, 1.5f, 3.0f, 10.0f, 30.0f},
    {'M', 6.0f, 3.79f, 4.5f, 4.5f, 4.5f, 5.0f, 10.0f, 10.0f},
    {'A', 10.0f, 6.31f, 7.5f, 7.5f, 7.5f, 7.0f, 10.0f, 6.0f},
}};

// Each quantity owns NumDiasPerfil consecutive profiles, one per day type. Hour 0 of the target is
// left as it was.
void PonPerfil(DatosGenerales& dg, int cantidad, int dia, const Horas& h) {
  auto& p = dg.PerfilesUso[cantidad * NumDiasPerfil + dia];
  for (int i = 1; i <= 24; ++i) p[i] = h[i];
}

void AnulaACSEspeciales(DatosGenerales& dg) {
  for (int dia : {DiaE1, DiaE2, DiaE3}) PonPerfil(dg, PerfilCCAC, dia, Horas{});
}

void AplicaResidencial(DatosGenerales& dg) {
  const Horas ilu = ResidencialIluminacion();
  // The position in this list is the quantity index given to PonPerfil, so the order must match
  // the Perfil constants.
  const std::array<Horas, 8> laborable{
      ResidencialC1(),   ResidencialC2(),  ilu, ilu, ResidencialCalefaccion(), ResidencialRefrigeracion(),
      Constante(100.0f), DistribucionACS()};
  for (int q = 0; q < 8; ++q) {
    PonPerfil(dg, q, DiaLaborable, laborable[q]);
    // Weekends keep the occupants at home all day; the rest is as a working day.
    const Horas& finde = q == PerfilC1 ? Constante(2.15f) : q == PerfilC2 ? Constante(1.36f) : laborable[q];
    PonPerfil(dg, q, DiaSabado, finde);
    PonPerfil(dg, q, DiaDomingo, finde);
  }
  AnulaACSEspeciales(dg);
  // Replaces the "Cale+Refri" the caller has just set: June to September cool only, the other
  // months heat only.
  for (int m = 1; m <= 12; ++m) dg.AccionMes[m] = (m >= 6 && m <= 9) ? "Sólo Refri" : "Sólo Cale";
}

// The last character picks the loads and the rest the schedule: "12hM" gives "12h" and 'M'. Both
// are looked up before anything is written, so a false return leaves dg and vent unchanged.
bool AplicaTerciario(DatosGenerales& dg, Ventilacion& vent, std::string_view codigo) {
  if (codigo.size() < 3) return false;
  const auto* horario = static_cast<const HorarioTerciario*>(nullptr);
  for (const auto& h : kHorarios)
    if (codigo.substr(0, codigo.size() - 1) == h.horas) horario = &h;
  const auto* cargas = static_cast<const CargasTerciario*>(nullptr);
  for (const auto& c : kCargas)
    if (codigo.back() == c.letra) cargas = &c;
  if (!horario || !cargas) return false;

  Horas dentro{}, setCal{}, setRef{};
  // For "12h", hours 7 to 14 and 17 to 20 are filled, while 15 and 16 stay at 0.
  for (int v = 0; v < horario->numLaborable; ++v) {
    Rango(dentro, horario->laborable[v].desde, horario->laborable[v].hasta, 100.0f);
    Rango(setCal, horario->laborable[v].desde, horario->laborable[v].hasta, 20.0f);
    Rango(setRef, horario->laborable[v].desde, horario->laborable[v].hasta, 25.0f);
  }
  // Saturday is hours 7 to 14 whatever the schedule, even for "24h".
  Horas sabado{}, sabCal{}, sabRef{};
  Rango(sabado, 7, 14, 100.0f);
  Rango(sabCal, 7, 14, 20.0f);
  Rango(sabRef, 7, 14, 25.0f);

  // These profiles hold 0 or 100 and the load sizes go in the fields set below, whereas the
  // residential ones carry the magnitudes themselves.
  for (int q : {PerfilC1, PerfilC2, PerfilCIlu, PerfilCEq, PerfilCNR}) {
    PonPerfil(dg, q, DiaLaborable, dentro);
    PonPerfil(dg, q, DiaSabado, sabado);
    PonPerfil(dg, q, DiaDomingo, Horas{});
  }
  PonPerfil(dg, PerfilCTCh, DiaLaborable, setCal);
  PonPerfil(dg, PerfilCTCh, DiaSabado, sabCal);
  PonPerfil(dg, PerfilCTCh, DiaDomingo, Horas{});
  PonPerfil(dg, PerfilCTRh, DiaLaborable, setRef);
  PonPerfil(dg, PerfilCTRh, DiaSabado, sabRef);
  PonPerfil(dg, PerfilCTRh, DiaDomingo, Horas{});
  const Horas acs = DistribucionACS();
  // Unlike the other quantities, hot water keeps its full distribution on Sundays.
  for (int dia : {DiaLaborable, DiaSabado, DiaDomingo}) PonPerfil(dg, PerfilCCAC, dia, acs);
  AnulaACSEspeciales(dg);

  dg.Sensibleocupantes = cargas->sensible;
  dg.Latenteocupantes = cargas->latente;
  dg.Iluminacion = cargas->iluminacion;
  dg.Equipos = cargas->equipos;
  dg.EPotIluMax = cargas->epotilumax;
  dg.VEII = cargas->veii;
  dg.VEIIMax = cargas->veiimax;
  dg.Nm2_p = cargas->nm2p;
  dg.Actividad = "Certificación";
  vent.nrenovventilacion = 1.0f;
  return true;
}

}  // namespace

void AplicaCondicionesUso(DatosGenerales& dg, Ventilacion& vent, float volumenZona0, std::string_view codigo) {
  for (int d = 1; d <= 365; ++d) {
    // Day 1 counts as the first working day: days 1 to 5 give 1, day 6 gives 2, day 7 gives 3 and
    // day 8 gives 1 again.
    const int r = (d - 1) % 7;
    dg.CalendarioAnual[d] = r <= 4 ? 1 : (r == 5 ? 2 : 3);
  }
  for (int m = 1; m <= 12; ++m) dg.AccionMes[m] = "Cale+Refri";
  if (codigo == "Residencial")
    AplicaResidencial(dg);
  else
    AplicaTerciario(dg, vent, codigo);
  dg.Qescaparates = 0.0f;
  // A residential code uses the rate vent already held; a tertiary one uses 1, so 200 m3 gives
  // 200.
  dg.Ventilacion = volumenZona0 * vent.nrenovventilacion;
}

void AplicaCondicionesUso(Edificio& edificio, std::string_view codigo) {
  DatosGenerales dg = edificio.GetDatosGenerales();
  Ventilacion vent = edificio.GetVentilacion();
  // Without zones the volume is 0, and so is the resulting flow.
  const float volumen = edificio.NumRecintos() > 0 ? edificio.GetRecinto(0)->Volumen_total_m3 : 0.0f;
  AplicaCondicionesUso(dg, vent, volumen, codigo);
  edificio.SetVentilacion(vent);
  edificio.SetDatosGenerales(dg);
}
