#pragma once
// Small rules of the hourly driver, kept apart so that they can be checked on their own.

#include <string_view>

class Edificio;

namespace engine::demanda {

inline bool EsVerano(int mes) { return mes >= 6 && mes <= 9; }
// Hour of the day 1..24 of an hour of the year.
inline int HoraDelDia(int hora) { return ((hora - 1) % 24) + 1; }

// The month's operating mode allows heating / cooling.
inline bool PermiteCalor(std::string_view accion) { return accion == "Sólo Cale" || accion == "Cale+Refri"; }
inline bool PermiteFrio(std::string_view accion) { return accion == "Sólo Refri" || accion == "Cale+Refri"; }

// Hot-water energy of the hour (kWh): the hour's share (%) of the daily litres heated from
// the mains temperature to 60 degC.
inline float CargaACSHora(float perfil, float litrosDia, float temperaturaRed) {
  return perfil * 0.01f * litrosDia * (60.0f - temperaturaRed) * 4.184f / 3600.0f;
}

// Floor area served for hot water: every service whose kind includes hot water.
float AreaACS(const Edificio& e);

// The load (W) the zone goes without when the installations leave load unmet: heating
// first (negative), else cooling.
inline float CargaNoAtendidaW(float calefaccion, float refrigeracion) {
  if (calefaccion != 0.0f) return -1000.0f * calefaccion;
  if (refrigeracion != 0.0f) return 1000.0f * refrigeracion;
  return 0.0f;
}

// Zone temperature minus the set point it failed to reach in an occupied hour of a month
// that allows the service; 0 otherwise.
inline float DesviacionConsigna(float temperatura, float consignaCalor, float consignaFrio, bool permiteCalor,
                                bool permiteFrio, bool ocupada) {
  if (!ocupada) return 0.0f;
  if (consignaCalor > 0.0f && temperatura < consignaCalor && permiteCalor) return temperatura - consignaCalor;
  if (consignaFrio > 0.0f && temperatura > consignaFrio && permiteFrio) return temperatura - consignaFrio;
  return 0.0f;
}

}  // namespace engine::demanda
