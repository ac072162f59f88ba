#include "funbas/Calendario.h"

#include <algorithm>
#include <array>

namespace TFunBas {

namespace {

struct LimitesMes {
  float desde;  // the hour belongs to the month when it is above this
  float hasta;  // and not above this
};

// January to March end half an hour after their last hour; the later months at it.
constexpr std::array<LimitesMes, 11> kLimitesMes{{
    {0.0f, 744.5f},  // January has no lower bound
    {744.0f, 1416.5f},
    {1416.0f, 2160.5f},
    {2160.0f, 2880.0f},
    {2880.0f, 3624.0f},
    {3624.0f, 4344.0f},
    {4344.0f, 5088.0f},
    {5088.0f, 5832.0f},
    {5832.0f, 6552.0f},
    {6552.0f, 7296.0f},
    {7296.0f, 8016.0f},
}};

// Last hour of the month before each month.
constexpr std::array<float, 12> kUltimaHoraMesAnterior{0,    744,  1416, 2160, 2880, 3624,
                                                       4344, 5088, 5832, 6552, 7296, 8016};

constexpr std::array<int, 12> kDiasMes{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> kUltimoDiaMes{31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// Grid column of the first day of each month, minus one.
constexpr std::array<int, 12> kDesplazamiento{0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};

int MesDeDiaValido(int dia) {
  for (int m = 0; m < 12; ++m)
    if (dia <= kUltimoDiaMes[m]) return m + 1;
  return 0;
}

// Truncation toward zero that stays defined for hours far outside the year.
int Trunca(float x) { return static_cast<int>(std::clamp(x, -2.0e9f, 2.0e9f)); }

int UltimoDiaMesAnterior(int mes) { return mes <= 1 ? 0 : kUltimoDiaMes[mes - 2]; }

constexpr int MesDeLimites(float hora) {
  for (int m = 0; m < 11; ++m)
    if ((m == 0 || hora > kLimitesMes[m].desde) && hora <= kLimitesMes[m].hasta) return m + 1;
  return 12;
}

// The runs ask for the month of every whole hour of the year, several times an hour.
constexpr std::array<unsigned char, kUltimaHoraAno + 1> kMesDeHoraEntera = [] {
  std::array<unsigned char, kUltimaHoraAno + 1> t{};
  for (int h = 0; h <= kUltimaHoraAno; ++h)
    t[static_cast<std::size_t>(h)] = static_cast<unsigned char>(MesDeLimites(static_cast<float>(h)));
  return t;
}();

}  // namespace

int MesDeHora(float hora) {
  if (hora >= 0.0f && hora <= static_cast<float>(kUltimaHoraAno)) {
    const int h = static_cast<int>(hora);
    if (static_cast<float>(h) == hora) return kMesDeHoraEntera[static_cast<std::size_t>(h)];
  }
  return MesDeLimites(hora);
}

const std::array<unsigned char, kUltimaHoraAno + 1>& MesesDeHoras() { return kMesDeHoraEntera; }

int DiaDelMesDeHora(float hora) {
  const int mes = MesDeHora(hora);
  return Trunca((hora - (kUltimaHoraMesAnterior[mes - 1] + 0.5f)) / 24.0f + 1.0f);
}

int HoraDelDia(float hora) {
  const int d = Trunca((hora - 1.0f) / 24.0f);
  return Trunca(hora + 0.5f - 24.0f * static_cast<float>(d));
}

int DiaDelMes(int dia) {
  const int mes = MesDeDiaValido(dia);
  return mes == 0 ? 0 : dia - UltimoDiaMesAnterior(mes);
}

int MesDelDia(int dia) { return MesDeDiaValido(dia); }

int CeldaCalendario(int dia) {
  const int mes = MesDeDiaValido(dia);
  return mes == 0 ? 0 : dia - UltimoDiaMesAnterior(mes) + kDesplazamiento[mes - 1];
}

int DiaDeCelda(int mes, int columna) {
  if (mes < 1 || mes > 12) return 0;
  const int desp = kDesplazamiento[mes - 1];
  if (columna < desp + 1 || columna > desp + kDiasMes[mes - 1]) return 0;
  return columna - desp + UltimoDiaMesAnterior(mes);
}

int ColumnaCalendario(int dia) { return dia % 7; }

int FilaCalendario(int dia) { return (dia - 1) / 7; }

}  // namespace TFunBas
