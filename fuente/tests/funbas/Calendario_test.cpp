#include "funbas/Calendario.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarioHoras, MesDiaYHora) {
  struct Caso {
    float hora;
    int mes, dia, horaDia;
  };
  const Caso casos[] = {
      {1, 1, 1, 1},      {24, 1, 1, 24},  {25, 1, 2, 1},     {744, 1, 31, 24},  {745, 2, 1, 1},
      {1416, 2, 28, 24}, {1417, 3, 1, 1}, {2160, 3, 31, 24}, {2161, 4, 1, 1},   {8760, 12, 31, 24},
      {0, 1, 0, 0},      {-5, 1, 0, -4},  {8761, 12, 32, 1}, {4344, 6, 30, 24}, {4345, 7, 1, 1},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TFunBas::MesDeHora(c.hora), c.mes) << c.hora;
    EXPECT_EQ(TFunBas::DiaDelMesDeHora(c.hora), c.dia) << c.hora;
    EXPECT_EQ(TFunBas::HoraDelDia(c.hora), c.horaDia) << c.hora;
  }
}

TEST(CalendarioHoras, HorasMuyFueraDelAno) {
  EXPECT_EQ(TFunBas::MesDeHora(-1e35f), 1);
  EXPECT_EQ(TFunBas::MesDeHora(1e35f), 12);
  EXPECT_LE(TFunBas::DiaDelMesDeHora(-1e35f), 0);
  EXPECT_GT(TFunBas::DiaDelMesDeHora(1e35f), 31);
}

TEST(CalendarioHoras, HorasFraccionarias) {
  EXPECT_EQ(TFunBas::MesDeHora(744.25f), 1);
  EXPECT_EQ(TFunBas::DiaDelMesDeHora(744.25f), 31);
  EXPECT_EQ(TFunBas::MesDeHora(744.75f), 2);
  EXPECT_EQ(TFunBas::DiaDelMesDeHora(744.75f), 1);
  EXPECT_EQ(TFunBas::MesDeHora(1416.5f), 2);
  EXPECT_EQ(TFunBas::MesDeHora(2880.25f), 5);
  EXPECT_EQ(TFunBas::DiaDelMesDeHora(2880.25f), 0);
  EXPECT_EQ(TFunBas::MesDeHora(2880.0f), 4);
}

TEST(CalendarioHoras, CadaHoraDelAnoCaeEnSuMes) {
  const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int hora = 1;
  for (int m = 0; m < 12; ++m)
    for (int d = 1; d <= dias[m]; ++d)
      for (int h = 1; h <= 24; ++h, ++hora) {
        ASSERT_EQ(TFunBas::MesDeHora(static_cast<float>(hora)), m + 1) << hora;
        ASSERT_EQ(TFunBas::DiaDelMesDeHora(static_cast<float>(hora)), d) << hora;
        ASSERT_EQ(TFunBas::HoraDelDia(static_cast<float>(hora)), h) << hora;
      }
}

TEST(CalendarioDias, CeldasDeLaRejilla) {
  EXPECT_EQ(TFunBas::CeldaCalendario(1), 1);
  EXPECT_EQ(TFunBas::FilaCalendario(1), 0);
  EXPECT_EQ(TFunBas::CeldaCalendario(32), 4);
  EXPECT_EQ(TFunBas::CeldaCalendario(365), 36);
  EXPECT_EQ(TFunBas::DiaDeCelda(2, 31), 59);
  EXPECT_EQ(TFunBas::DiaDeCelda(2, 32), 0);
  EXPECT_EQ(TFunBas::DiaDeCelda(1, 32), 0);
  EXPECT_EQ(TFunBas::DiaDeCelda(12, 37), 0);
  EXPECT_EQ(TFunBas::DiaDeCelda(3, 3), 0);
  EXPECT_EQ(TFunBas::DiaDeCelda(0, 5), 0);
  EXPECT_EQ(TFunBas::DiaDeCelda(13, 5), 0);
  EXPECT_EQ(TFunBas::ColumnaCalendario(7), 0);
  EXPECT_EQ(TFunBas::ColumnaCalendario(8), 1);
  EXPECT_EQ(TFunBas::FilaCalendario(7), 0);
  EXPECT_EQ(TFunBas::FilaCalendario(8), 1);
  EXPECT_EQ(TFunBas::DiaDelMes(366), 0);
  EXPECT_EQ(TFunBas::MesDelDia(366), 0);
  EXPECT_EQ(TFunBas::CeldaCalendario(366), 0);
  EXPECT_EQ(TFunBas::MesDelDia(0), 1);
  EXPECT_EQ(TFunBas::DiaDelMes(0), 0);
  EXPECT_EQ(TFunBas::DiaDelMes(-3), -3);
  EXPECT_EQ(TFunBas::DiaDelMes(60), 1);
  EXPECT_EQ(TFunBas::MesDelDia(60), 3);
}

TEST(CalendarioDias, IdaYVueltaYMismoDiaDeLaSemana) {
  for (int d = 1; d <= 365; ++d) {
    const int m = TFunBas::MesDelDia(d);
    const int c = TFunBas::CeldaCalendario(d);
    ASSERT_EQ(TFunBas::DiaDeCelda(m, c), d) << d;
    ASSERT_GE(c, 1);
    ASSERT_LE(c, 37);
    // A continuous sequence of weeks: columns repeat every 7 days.
    ASSERT_EQ((c - 1) % 7, (d - 1) % 7) << d;
  }
}

}  // namespace
