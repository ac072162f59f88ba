// Occupants, outdoor air and lighting of a tertiary building. Cases marked
// MENDED differ from the original behaviour on purpose (no zero divisor).

#include "building/Terciario.h"

#include <gtest/gtest.h>

#include "platform/Numbers.h"

using namespace edificio;

TEST(Actividad, HeatPerPersonAndLoadsPerSquareMetre) {
  struct Caso {
    const char* actividad;
    float m2;
    float sensible, latente;      // W per person
    float sensibleM2, latenteM2;  // W/m2
  };
  // clang-format off
  const Caso casos[] = {
      {"Certificación", 10, 60, 37.88f, 6, 3.788f},
      {"Certificación", 30, 60, 37.88f, 2, 1.2626667f},
      {"De pie trabajo muy pesado (gimnasio)", 5, 139, 383, 27.8f, 76.6f},
      {"Sentado reposo (teatro, cine,..)", 1, 71, 31, 71, 31},
  };
  // clang-format on
  for (const Caso& c : casos) {
    const auto p = CalorActividad(c.actividad);
    ASSERT_TRUE(p) << c.actividad;
    EXPECT_FLOAT_EQ(p->sensible, c.sensible);
    EXPECT_FLOAT_EQ(p->latente, c.latente);
    const auto m2 = CargasOcupacion(*p, c.m2);
    ASSERT_TRUE(m2);
    EXPECT_FLOAT_EQ(m2->sensible, c.sensibleM2);
    EXPECT_FLOAT_EQ(m2->latente, c.latenteM2);
  }
  EXPECT_FALSE(CalorActividad("Otro"));
  EXPECT_FALSE(CalorActividad("certificación"));      // exact text only
  EXPECT_FALSE(CargasOcupacion({60, 37.88f}, 0.0f));  // MENDED: no division by a zero area per person
  EXPECT_EQ(ItemsActividad().size(), 10u);
  EXPECT_EQ(ItemsActividad()[0], "Otro");
  EXPECT_EQ(ItemsCriterioACS().size(), 21u);
}

TEST(CaudalIDA, FlowsAndRenewalsByClass) {
  struct Caso {
    const char* clase;
    float suelo, m2, volumen;
    const char* caudal;
    const char* renovaciones;  // "" when refused
  };
  // clang-format off
  const Caso casos[] = {
      {"IDA1", 100, 10, 300, "720", "2,40"},
      {"IDA2", 100, 10, 300, "450", "1,50"},
      {"IDA3", 100, 10, 300, "288", "0,96"},
      {"IDA3", 10, 10, 1000, "29", "0,03"},
      {"IDA1", 100, 1, 10, "7200", "720,00"},
      {"IDA2", 100, 0, 300, "0", "0,00"},
      {"IDA1", 100, 10, 0, "720", ""},  // MENDED: a zero volume gives no renewals
  };
  // clang-format on
  for (const Caso& c : casos) {
    EXPECT_EQ(platform::formatFixed(CaudalIDA(c.clase, c.suelo, c.m2), 0, ','), c.caudal) << c.clase;
    const auto r = RenovacionesIDA(c.clase, c.suelo, c.m2, c.volumen);
    EXPECT_EQ(r ? platform::formatFixed(*r, 2, ',') : std::string(), c.renovaciones) << c.clase;
  }
  EXPECT_FLOAT_EQ(CaudalPersonaIDA("IDA3"), 28.8f);
  EXPECT_EQ(CaudalPersonaIDA("IDA4"), 0.0f);
}

TEST(NivelIluminacion, IlluminanceAllowedPowerAndMarks) {
  struct Caso {
    float potencia, veii, veiiMax;
    float lux, maxima;
    bool rojoPotencia, rojoVeii;
  };
  // clang-format off
  const Caso casos[] = {
      {12, 2, 10, 600, 10, true, false},  // Tabla 3.2-HE3: up to 600 lux, 10 W/m2
      {12, 1.99f, 10, 603.01508f, 25, false, false},
      {12, 2.5f, 10, 480, 10, true, false},
      {10, 2.5f, 10, 400, 10, false, false},
      {5, 5, 5, 100, 10, false, false},
      {5, 6, 5, 83.333336f, 10, false, true},
  };
  // clang-format on
  for (const Caso& c : casos) {
    const auto n = NivelIluminacion(c.potencia, c.veii, c.veiiMax);
    ASSERT_TRUE(n);
    EXPECT_FLOAT_EQ(n->lux, c.lux);
    EXPECT_EQ(n->potenciaMaxima, c.maxima);
    EXPECT_EQ(n->potenciaExcedida, c.rojoPotencia);
    EXPECT_EQ(n->eficienciaExcedida, c.rojoVeii);
  }
  EXPECT_EQ(TextoIluminancia(600.1f), "Iluminación media sobre plano horizontal > 600 lux");
  EXPECT_EQ(TextoIluminancia(600), "Iluminación media sobre plano horizontal <= 600 lux");
  EXPECT_FALSE(NivelIluminacion(12, 0, 10));  // MENDED: no division by a zero VEII
}

TEST(NivelIluminacion, MaximumLoadAndCFILevel) {
  EXPECT_FLOAT_EQ(*IluminacionMaxima(10, 1000, 500), 12.0f);
  EXPECT_FLOAT_EQ(*IluminacionMaxima(10, 0, 0), 10.0f);
  EXPECT_FALSE(IluminacionMaxima(10, 1000, 0));  // MENDED: no division by a zero area
  struct Caso {
    float cfi;
    const char* nivel;
  };
  const Caso casos[] = {
      {5.99f, "Nivel baja <6"}, {6, "Nivel media 6<=CFI<9"}, {9, "Nivel alta 9<=CFI<12"}, {12, "Nivel muy alta >=12"}};
  for (const Caso& c : casos) EXPECT_EQ(NivelCFI(c.cfi), c.nivel);
}
