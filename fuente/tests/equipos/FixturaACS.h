#pragma once
// Hot-water fixtures shared by the tests and the benchmarks: a year of the
// Madrid-like climate zone D3 and two installations, the single-family house
// (boiler charging a 150-litre tank through its coil) and the block of 20
// dwellings (heat pump through an exchanger, solar collectors feeding a solar
// tank that preheats the main tank).

#include <filesystem>
#include <memory>

#include "engine/Clima.h"
#include "engine/equipos/CurvasDefecto.h"
#include "engine/equipos/InstalacionACS.h"
#include "funbas/Calendario.h"

namespace fixtura_acs {

struct Clima {
  engine::SerieHoraria TSE{}, THE{}, IDIRECTA{}, IDIFUSA{}, CENITS{}, AZIMUTS{}, CCACh{};
  std::array<float, 13> TSEMensual{};
  bool leido = false;

  engine::equipos::SeriesACS Series() const {
    engine::equipos::SeriesACS s;
    s.TSE = &TSE;
    s.THE = &THE;
    s.IDIRECTA = &IDIRECTA;
    s.IDIFUSA = &IDIFUSA;
    s.CENITS = &CENITS;
    s.AZIMUTS = &AZIMUTS;
    s.CCACh = &CCACh;
    s.TSEMensual = TSEMensual;
    return s;
  }
};

// Share of the day's hot water drawn in each hour of the day (sums to 100).
inline float PerfilDia(int horaDia) {
  switch (horaDia) {
    case 8: return 15;
    case 9: return 15;
    case 14: return 10;
    case 15: return 10;
    case 21: return 15;
    case 22: return 15;
    case 23: return 20;
    default: return 0;
  }
}

inline std::unique_ptr<Clima> CargaClima(const std::filesystem::path& programa) {
  auto c = std::make_unique<Clima>();
  const auto lectura = engine::LeeFicheroClima(engine::RutaClima(programa, "D3"));
  if (lectura.estado != engine::EstadoClima::Leido) return c;
  float suma[13] = {};
  int horas[13] = {};
  for (int h = 1; h <= engine::kHorasAno; ++h) {
    const engine::HoraClima& hc = lectura.clima->horas[static_cast<std::size_t>(h)];
    c->TSE[h] = hc.temperatura;
    c->THE[h] = hc.temperatura - 3.0f;
    c->AZIMUTS[h] = hc.azimut;
    c->CENITS[h] = hc.cenit;
    const engine::SolHora sol = engine::CalculaSolHora(hc.cenit, hc.azimut, hc.directaHorizontal, hc.difusaHorizontal);
    c->IDIRECTA[h] = sol.directa;
    c->IDIFUSA[h] = sol.difusa;
    c->CCACh[h] = PerfilDia(TFunBas::HoraDelDia(static_cast<float>(h)));
    const int m = TFunBas::MesDeHora(static_cast<float>(h));
    suma[m] += hc.temperatura;
    ++horas[m];
  }
  for (int m = 1; m <= 12; ++m) c->TSEMensual[m] = suma[m] / static_cast<float>(horas[m]);
  c->leido = true;
  return c;
}

// Mains water of the zone by month.
inline DatosAguaRed AguaRed() {
  DatosAguaRed a;
  const float t[12] = {6, 7, 9, 11, 12, 13, 14, 13, 12, 11, 9, 6};
  for (int m = 1; m <= 12; ++m) a[m] = t[m - 1];
  return a;
}

inline Instalaciones InstalacionBase(const char* seleccion) {
  Instalaciones i = Instalaciones::CreaDefecto("ACS", "Individual/Vivienda");
  i.Seleccion = seleccion;
  i.TipoGenerador1 = "Condensacion";
  i.Retorno = "Sin retorno";
  i.TaltaD = 60;
  i.TbajaD = 50;
  i.TimpACS = 60;
  i.Volumen = 150;
  i.UA_deposito = 1.5f;
  i.LD_deposito = 2;
  i.AintermbD = 1.0f;
  i.EfiIntercamb = 80;
  i.QcalorCaldera1 = 24;
  i.RendCalor1 = 0.92f;
  i.QcalorBC1 = 12;
  i.WeCalor1 = 4;
  i.QApoyoEquipo = 1.5f;
  i.PGEN1 = i.PGEN2 = i.PDEP = i.PINT = i.PRET = 3;
  engine::equipos::AsignaCurvasDefecto(i);
  return i;
}

// Single-family house: boiler, coil tank of 150 litres, 112 litres a day.
inline engine::equipos::EntradasACS Casa(const Clima& clima) {
  Instalaciones i = InstalacionBase("1 Caldera");
  i.Distribucion = "Interacumu+lado_generador";
  i.Alimentacion4 = "Alimentación agua red";
  DatosGenerales g;
  g.Tipologia_edificio = 0;
  g.ConsumoAgua_litros_dia = 112;
  Ventilacion v;
  return engine::equipos::ConstruyeEntradasACS(i, "ACS", g, v, AguaRed(), clima.Series());
}

// Block of 20 dwellings: central heat pump through an exchanger into a 1500-litre
// tank, 30 collectors of 2 m2 into a 3000-litre solar tank that preheats it.
inline engine::equipos::EntradasACS Bloque(const Clima& clima) {
  Instalaciones i = InstalacionBase("1 BC aire-agua");
  i.TipoInstalacionesG = "Centralizada/Bloque";
  i.Distribucion = "Intercamb+Depósito";
  i.Alimentacion4 = "Recirculado solar intercambiador";
  i.Volumen = 1500;
  i.UA_deposito = 6;
  i.QcalorBC1 = 40;
  i.WeCalor1 = 14;
  i.CaudalGEN1 = 3000;
  i.CaudalDEP = 3000;
  i.QApoyoTermo = 6;
  i.Retorno = "Con retorno";
  i.NHretorno = 0;
  i.CaudalRET = 800;
  i.PRET = 3;
  i.Long_tuberias = 60;
  i.Pot_perdida_m_tub = 0.2f;
  DatosGenerales g;
  g.Tipologia_edificio = 1;
  g.ConsumoAgua_litros_dia = 2016;
  g.N_colec_term = 30;
  g.Sup_colec_term = 2;
  g.Incli_colec_term = 45;
  g.Azimut_colec_term = 0;
  g.AA_colec_term = 0.78f;
  g.BB_colec_term = 3.5f;
  g.CC_colec_term = 0.015f;
  g.Volumen_Dep_ST = 3000;
  g.LD_Dep_ST = 2;
  g.UA_Dep_ST = 8;
  g.Caudal_Col_ST = 2400;
  g.PerdP_Col_ST = 8;
  g.Caudal_Dep_ST = 2000;
  g.PerdP_Dep_ST = 4;
  g.Caudal_Rec_ST = 1500;
  g.PerdP_Rec_ST = 4;
  g.Efi_Inter_ST = 75;
  g.Long_Tub_ST = 40;
  g.PerdCalor_Tub_ST = 0.15f;
  g.Control_Tmin_ST = 3;
  Ventilacion v;
  v.Tipologias[0] = {20, 3, 1, 1};
  return engine::equipos::ConstruyeEntradasACS(i, "ACS", g, v, AguaRed(), clima.Series());
}

}  // namespace fixtura_acs
