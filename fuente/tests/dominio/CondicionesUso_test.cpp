// Operating-condition presets by use.
#include "dominio/CondicionesUso.h"

#include <gtest/gtest.h>

#include <numeric>

#include "model/DatosGenerales.h"
#include "model/RegistrosEdificio.h"

namespace {

// The profiles lie in one flat array, a block of NumDiasPerfil day types for each profile q. Hours
// run from 1 to 24; index 0 is not an hour.
float P(const DatosGenerales& dg, int q, int dia, int h) { return dg.PerfilesUso[q * NumDiasPerfil + dia][h]; }

// The residential preset takes the renewals it finds: 0.63 * 300 m3 gives a flow of 189, and
// neither the renewals nor the occupant loads are rewritten.
TEST(CondicionesUso, ResidencialPerfilesMesesYCaudal) {
  DatosGenerales dg;
  Ventilacion v;
  v.nrenovventilacion = 0.63f;
  dg.Sensibleocupantes = 10.0f;  // from an earlier tertiary preset: kept
  AplicaCondicionesUso(dg, v, 300.0f, "Residencial");
  EXPECT_FLOAT_EQ(dg.Ventilacion, 300.0f * 0.63f);
  EXPECT_NEAR(dg.Ventilacion, 189.0f, 1e-3);
  EXPECT_FLOAT_EQ(v.nrenovventilacion, 0.63f);
  EXPECT_FLOAT_EQ(dg.Sensibleocupantes, 10.0f);
  EXPECT_FLOAT_EQ(P(dg, PerfilC1, DiaLaborable, 1), 2.15f);
  EXPECT_FLOAT_EQ(P(dg, PerfilC1, DiaLaborable, 7), 0.54f);
  EXPECT_FLOAT_EQ(P(dg, PerfilC1, DiaLaborable, 22), 1.08f);
  EXPECT_FLOAT_EQ(P(dg, PerfilC1, DiaSabado, 10), 2.15f);
  EXPECT_FLOAT_EQ(P(dg, PerfilC2, DiaDomingo, 10), 1.36f);
  EXPECT_FLOAT_EQ(P(dg, PerfilCIlu, DiaLaborable, 18), 2.2f);
  EXPECT_FLOAT_EQ(P(dg, PerfilCEq, DiaDomingo, 20), 4.4f);
  EXPECT_FLOAT_EQ(P(dg, PerfilCTCh, DiaSabado, 23), 17.0f);
  EXPECT_FLOAT_EQ(P(dg, PerfilCTRh, DiaLaborable, 10), 0.0f);
  EXPECT_FLOAT_EQ(P(dg, PerfilCTRh, DiaLaborable, 15), 25.0f);
  EXPECT_FLOAT_EQ(P(dg, PerfilCNR, DiaDomingo, 3), 100.0f);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(dg.AccionMes[m], (m >= 6 && m <= 9) ? "Sólo Refri" : "Sólo Cale") << m;
  // The 24 hourly shares of this profile are percentages of one day, so they must add up to 100.
  float suma = 0;
  for (int h = 1; h <= 24; ++h) suma += P(dg, PerfilCCAC, DiaLaborable, h);
  EXPECT_FLOAT_EQ(suma, 100.0f);
}

TEST(CondicionesUso, Terciario12hMy24hA) {
  DatosGenerales dg;
  Ventilacion v;
  // Differs from the 1.0 the tertiary preset sets. The flow must use the new figure: 300 * 1.0 =
  // 300, where the old one would give 150.
  v.nrenovventilacion = 0.5f;
  AplicaCondicionesUso(dg, v, 300.0f, "12hM");
  EXPECT_FLOAT_EQ(v.nrenovventilacion, 1.0f);
  EXPECT_FLOAT_EQ(dg.Ventilacion, 300.0f);
  for (int h = 1; h <= 24; ++h) {
    // The two shifts, 7 to 14 and 17 to 20, make 8 + 4 = 12 hours; Saturday keeps only the first.
    const bool dentro = (h >= 7 && h <= 14) || (h >= 17 && h <= 20);
    EXPECT_FLOAT_EQ(P(dg, PerfilC1, DiaLaborable, h), dentro ? 100.0f : 0.0f) << h;
    EXPECT_FLOAT_EQ(P(dg, PerfilC1, DiaSabado, h), (h >= 7 && h <= 14) ? 100.0f : 0.0f) << h;
    EXPECT_FLOAT_EQ(P(dg, PerfilCTCh, DiaSabado, h), (h >= 7 && h <= 14) ? 20.0f : 0.0f) << h;
    EXPECT_FLOAT_EQ(P(dg, PerfilCNR, DiaLaborable, h), P(dg, PerfilCIlu, DiaLaborable, h));
    // On Sunday all seven profiles are zero, the set-point temperatures included.
    for (int q = 0; q < 7; ++q) EXPECT_FLOAT_EQ(P(dg, q, DiaDomingo, h), 0.0f);
  }
  EXPECT_FLOAT_EQ(dg.Sensibleocupantes, 6.0f);
  EXPECT_FLOAT_EQ(dg.Latenteocupantes, 3.79f);
  EXPECT_FLOAT_EQ(dg.Nm2_p, 10.0f);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(dg.AccionMes[m], "Cale+Refri");

  // Applied over the previous preset on purpose: nothing of 12hM may remain where 24hA has its own
  // figure.
  AplicaCondicionesUso(dg, v, 300.0f, "24hA");
  for (int h = 1; h <= 24; ++h) {
    for (int q : {PerfilC1, PerfilC2, PerfilCIlu, PerfilCEq, PerfilCNR})
      EXPECT_FLOAT_EQ(P(dg, q, DiaLaborable, h), 100.0f);
    EXPECT_FLOAT_EQ(P(dg, PerfilCTCh, DiaLaborable, h), 20.0f);
    EXPECT_FLOAT_EQ(P(dg, PerfilCTRh, DiaLaborable, h), 25.0f);
  }
  EXPECT_FLOAT_EQ(dg.Sensibleocupantes, 10.0f);
  EXPECT_FLOAT_EQ(dg.Nm2_p, 6.0f);
  EXPECT_FLOAT_EQ(dg.VEII, 7.0f);
  EXPECT_EQ(dg.Actividad, "Certificación");
}

TEST(CondicionesUso, ComunesCalendarioEspecialesEIdempotencia) {
  DatosGenerales dg;
  Ventilacion v;
  v.nrenovventilacion = 0.8f;
  // Days and months count from 1, so the values put at index 0 here and below are markers that
  // must come through untouched.
  dg.CalendarioAnual[0] = 7;
  dg.AccionMes[0] = "x";
  dg.Qescaparates = 500;
  dg.PerfilesUso[PerfilC1 * NumDiasPerfil + DiaE4][3] = 42.0f;  // user value in E4
  dg.PerfilesUso[PerfilCCAC * NumDiasPerfil + DiaE2][3] = 9.0f;
  dg.PerfilesUso[PerfilC1 * NumDiasPerfil + DiaLaborable][0] = 5.0f;  // index 0 untouched
  dg.Sensibleocupantes = 3.0f;
  // With a code it does not know the function still sets calendar, months, shop-window load and
  // flow (200 * 0.8 = 160), but leaves profiles and occupant loads alone.
  AplicaCondicionesUso(dg, v, 200.0f, "");  // unknown code: common steps only
  EXPECT_EQ(dg.CalendarioAnual[0], 7);
  EXPECT_EQ(dg.CalendarioAnual[1], 1);
  EXPECT_EQ(dg.CalendarioAnual[6], 2);
  EXPECT_EQ(dg.CalendarioAnual[7], 3);
  EXPECT_EQ(dg.CalendarioAnual[8], 1);
  // The week repeats as five days of type 1, then 2, then 3. As 365 = 52 * 7 + 1, the last day is
  // of type 1 like the first.
  EXPECT_EQ(dg.CalendarioAnual[365], 1);
  EXPECT_EQ(dg.AccionMes[0], "x");
  EXPECT_EQ(dg.AccionMes[7], "Cale+Refri");
  EXPECT_FLOAT_EQ(dg.Qescaparates, 0.0f);
  EXPECT_FLOAT_EQ(dg.Ventilacion, 160.0f);
  EXPECT_FLOAT_EQ(dg.Sensibleocupantes, 3.0f);
  EXPECT_FLOAT_EQ(dg.PerfilesUso[PerfilCCAC * NumDiasPerfil + DiaE2][3], 9.0f);

  AplicaCondicionesUso(dg, v, 200.0f, "8hB");
  // A known code does not clear every special day: the user's 42 in E4 stays, while the 9 in E2 of
  // the other profile becomes 0.
  EXPECT_FLOAT_EQ(dg.PerfilesUso[PerfilC1 * NumDiasPerfil + DiaE4][3], 42.0f);
  EXPECT_FLOAT_EQ(dg.PerfilesUso[PerfilCCAC * NumDiasPerfil + DiaE2][3], 0.0f);
  EXPECT_FLOAT_EQ(dg.PerfilesUso[PerfilC1 * NumDiasPerfil + DiaLaborable][0], 5.0f);
  // Tertiary, then residential: the tertiary loads and renewals stay.
  AplicaCondicionesUso(dg, v, 200.0f, "Residencial");
  EXPECT_FLOAT_EQ(dg.Sensibleocupantes, 2.0f);
  EXPECT_FLOAT_EQ(v.nrenovventilacion, 1.0f);
  // A full copy compared with == shows that applying the same preset twice changes no field that
  // operator looks at.
  const DatosGenerales antes = dg;
  AplicaCondicionesUso(dg, v, 200.0f, "Residencial");
  EXPECT_TRUE(dg == antes);
  AplicaCondicionesUso(dg, v, 200.0f, "8hb");  // letter case matters: unknown code
  // The residential figure is still there, as the unknown code wrote no profile.
  EXPECT_FLOAT_EQ(P(dg, PerfilC1, DiaLaborable, 1), 2.15f);
}

}  // namespace
