#pragma once
// The calculation year: 8760 hours of a non-leap year (hour 1 is the first hour
// of 1 January), and the 365-day grid of the day-type calendar.

#include <array>

namespace TFunBas {

inline constexpr int kUltimaHoraAno = 8760;

// Hour of the year (fractional hours allowed, as chart positions) -> month 1 to 12.
int MesDeHora(float hora);
// MesDeHora of every whole hour 0..8760, for loops over the year's hours.
const std::array<unsigned char, kUltimaHoraAno + 1>& MesesDeHoras();
// Day of the month of the hour (0 just before the first half hour of a month).
int DiaDelMesDeHora(float hora);
// Hour of the day, 1 to 24 for the hours of the year.
int HoraDelDia(float hora);

// Day of the year 1 to 365 -> day of the month / month / grid column.
int DiaDelMes(int dia);
int MesDelDia(int dia);
int CeldaCalendario(int dia);
// Grid cell (month, column) -> day of the year, 0 for a cell without a day.
int DiaDeCelda(int mes, int columna);
// Days with the same value fall on the same weekday.
int ColumnaCalendario(int dia);
// Week of the year counted from 0, weeks starting on 1 January.
int FilaCalendario(int dia);

}  // namespace TFunBas
