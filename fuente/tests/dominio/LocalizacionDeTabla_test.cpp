// The location record from the town table, as the title page and the core take it.
#include "dominio/LocalizacionDeTabla.h"

#include <gtest/gtest.h>

#include "dominio/TablasLocalidades.h"
#include "dominio/ValoresInicio.h"
#include "model/RegistrosEdificio.h"

namespace {

const TablasLocalidades kTablas({{"Madrid", "Madrid", "Comunidad de Madrid"},
                                 {"Las Palmas", "Palmas de Gran Canaria (Las)", "Canarias"},
                                 {"Sin Capital", "Ninguna", ""}},
                                {{"Madrid", "Madrid", "657", "40,41", "D", "3", "IV"},
                                 {"Madrid", "Rascafría", "1163", "40.9", "E", "1", "V"},
                                 {"Las Palmas", "Palmas de Gran Canaria (Las)", "8", "28,1", "alfa", "3", "V"},
                                 {"Sin Capital", "Otra", "100", "41", "C", "2", "II"}});

// The start-up location: Valencia, 23 m, B3.
Localizacion Previa() {
  Localizacion loc;
  AplicaLocalizacionInicio(loc);
  return loc;
}

TEST(LocalizacionDeTabla, ProvinciaTomaSuCapital) {
  Localizacion loc = Previa();
  AsignaProvincia(loc, kTablas, "Madrid");
  EXPECT_EQ(loc.Provincia, "Madrid");
  EXPECT_EQ(loc.Ciudad, "Madrid");
  EXPECT_EQ(loc.asnm, 657);
  EXPECT_FLOAT_EQ(loc.latitud, 40.41f);
  EXPECT_EQ(loc.zona_temperatura, "D3");
  EXPECT_EQ(loc.zona_radiante, "IV");

  AsignaProvincia(loc, kTablas, "Las Palmas");
  EXPECT_EQ(loc.Ciudad, "Palmas de Gran Canaria (Las)");
  EXPECT_EQ(loc.zona_temperatura, "alfa3c");

  // A capital that is none of the province's towns: no town, the data stay.
  loc = Previa();
  AsignaProvincia(loc, kTablas, "Sin Capital");
  EXPECT_EQ(loc.Provincia, "Sin Capital");
  EXPECT_EQ(loc.Ciudad, "");
  EXPECT_EQ(loc.asnm, 23);
  EXPECT_EQ(loc.zona_temperatura, "B3");
}

TEST(LocalizacionDeTabla, CotaDelRegistroYZonaManual) {
  Localizacion loc = Previa();
  // Another town of the province takes the capital's radiation zone.
  ASSERT_NE(AsignaLocalidad(loc, kTablas, "Madrid", "Rascafría", true, false), nullptr);
  EXPECT_EQ(loc.asnm, 1163);
  EXPECT_EQ(loc.zona_temperatura, "E1");
  EXPECT_EQ(loc.zona_radiante, "IV");
  // The record's altitude: the zone follows the capital's altitude rule.
  loc.asnm = 700;
  AsignaLocalidad(loc, kTablas, "Madrid", "Rascafría", false, false);
  EXPECT_EQ(loc.asnm, 700);
  EXPECT_EQ(loc.zona_temperatura, "D3");
  // A zone set by hand stays.
  loc.zona_temperatura = "C1";
  AsignaLocalidad(loc, kTablas, "Madrid", "Madrid", true, true);
  EXPECT_EQ(loc.asnm, 657);
  EXPECT_EQ(loc.zona_temperatura, "C1");
  // A town the table does not hold changes nothing.
  const Localizacion antes = loc;
  EXPECT_EQ(AsignaLocalidad(loc, kTablas, "Madrid", "Valencia", true, false), nullptr);
  EXPECT_TRUE(loc == antes);
}

}  // namespace
