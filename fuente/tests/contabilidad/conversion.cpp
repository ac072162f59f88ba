/*
 * Checks how an amount of final energy becomes emissions or primary energy. ConvierteFinal takes
 * the carrier as text, picks a factor slot (for plain electricity, by province) and multiplies;
 * ConvierteEnergiaFinal sits in front of it with a numeric kind and a narrower list of carriers.
 * Both return an empty result for what they refuse, so callers must test it before reading the
 * value. TablaConversion settles the province once and must agree with them. Most tests run on
 * invented factors that reveal the slot used, and the last one on the table shipped with the
 * program.
 */
#include "engine/contabilidad/Conversion.h"

#include <gtest/gtest.h>

#include "Rutas.h"
#include "engine/FactoresConversion.h"

using namespace engine::contabilidad;

namespace {

// Every slot gets its own recognisable factors: slot i gives CO2 i+0.1, renewable i+0.2,
// non-renewable i+0.3 and total i+0.4.
BaseCalculo Factores() {
  BaseCalculo bc;
  for (std::size_t i = 0; i < FactorBC::NumVectores; ++i) {
    // The whole part names the slot and the decimal the kind, so a wrong lookup can be read off
    // the failure: 8.3 is slot 8, non-renewable.
    bc.FactoresCO2[i] = static_cast<float>(i) + 0.1f;
    bc.FactoresEPR[i] = static_cast<float>(i) + 0.2f;
    bc.FactoresEPNoR[i] = static_cast<float>(i) + 0.3f;
    bc.FactoresEPTotal[i] = static_cast<float>(i) + 0.4f;
  }
  return bc;
}

TEST(Conversion, RegionesYRanuras) {
  const BaseCalculo bc = Factores();
  struct Caso {
    const char* vector;
    const char* provincia;
    // Written as a plain number, so reordering the FactorBC slots breaks this test.
    int ranura;
  };
  // The province matters only for plain "Electricidad", and its spelling is treated loosely. An
  // empty or unknown province falls back to slot 1, the mainland, without an error. A carrier that
  // names its region keeps it: "ElectricidadCanarias" stays in slot 4 even for Illes Balears.
  const Caso casos[] = {
      {"Electricidad", "Las Palmas", 4},
      {"Electricidad", "Santa Cruz de Tenerife", 4},
      {"Electricidad", "Melilla", 5},
      {"Electricidad", "Ceuta", 5},
      {"Electricidad", "Illes Balears", 3},
      {"Electricidad", "Balears (Illes)", 3},  // older list spellings
      {"Electricidad", "Palmas (Las)", 4},
      {"Electricidad", "Baleares", 3},  // any name of the province
      {"Electricidad", "Palmas, Las", 4},
      {"Electricidad", "illes balears", 3},   // letter case
      {"Electricidad", "Illes Balears ", 3},  // trailing blank
      {"Electricidad", "Valencia/València", 1},
      {"Electricidad", "", 1},
      {"Electricidad", "Atlántida", 1},
      {"ElectricidadBaleares", "Madrid", 3},
      {"ElectricidadCanarias", "Illes Balears", 4},
      {"GLP", "Madrid", 7},
      {"Gasoleo_C", "Madrid", 6},
      {"GasNatural", "Melilla", 8},
      {"Carbon", "Madrid", 9},
      {"Biomasa_Otros", "Madrid", 10},
      {"Biomasa_Pellet", "Madrid", 11},
      {"Energiasolartermica", "Madrid", 12},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.vector) + " / " + c.provincia);
    const float i = static_cast<float>(c.ranura);
    // For Las Palmas this is 2 x 4.1 = 8.2.
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, c.provincia, c.vector, TipoEnergia::Emisiones, 2.0f), 2.0f * (i + 0.1f));
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, c.provincia, c.vector, TipoEnergia::PrimariaRenovable, 2.0f),
                    2.0f * (i + 0.2f));
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, c.provincia, c.vector, TipoEnergia::PrimariaNoRenovable, 2.0f),
                    2.0f * (i + 0.3f));
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, c.provincia, c.vector, TipoEnergia::PrimariaTotal, 2.0f), 2.0f * (i + 0.4f));
    // The resolved table of a run gives the same factors.
    const TablaConversion t(bc, c.provincia);
    // The table already knows the province, and takes the carrier as the value VectorDeTexto
    // returns instead of as text.
    EXPECT_FLOAT_EQ(t.Convierte(*VectorDeTexto(c.vector), TipoEnergia::PrimariaNoRenovable, 2.0f), 2.0f * (i + 0.3f));
  }
}

TEST(Conversion, FactoresFijos) {
  const BaseCalculo bc = Factores();
  struct Caso {
    const char* vector;
    float co2, ren, nren, tot;
  };
  // These carriers have no slot in BaseCalculo. Their factors are constants, so none of the
  // invented decimals may show: biofuels give 10 x 1.04 renewable plus 10 x 0.24 non-renewable,
  // 12.4 in total.
  const Caso casos[] = {
      {"MedioAmbiente", 0, 10, 0, 10},
      {"Energiasolarfotovoltaica", 0, 10, 0, 10},
      {"Biocarburantes", 0, 10.4f, 2.4f, 12.4f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vector);
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, "Madrid", c.vector, TipoEnergia::Emisiones, 10.0f), c.co2);
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, "Madrid", c.vector, TipoEnergia::PrimariaRenovable, 10.0f), c.ren);
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, "Madrid", c.vector, TipoEnergia::PrimariaNoRenovable, 10.0f), c.nren);
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, "Madrid", c.vector, TipoEnergia::PrimariaTotal, 10.0f), c.tot);
    EXPECT_EQ(*ConvierteFinal(bc, "Madrid", c.vector, TipoEnergia::Emisiones, 0.0f), 0.0f);
  }
}

TEST(Conversion, VectorDesconocidoSeRechaza) {
  const BaseCalculo bc = Factores();
  // Unlike provinces, carriers must match exactly: a different letter case or a trailing blank is
  // enough to be refused, for each of the four kinds.
  for (const char* v : {"gasnatural", "Electricidad ", "", "Gasoil", "electricidad"}) {
    SCOPED_TRACE(v);
    for (int tipo = 1; tipo <= 4; ++tipo) {
      EXPECT_FALSE(ConvierteFinal(bc, "Madrid", v, static_cast<TipoEnergia>(tipo), 5.0f));
      EXPECT_FALSE(ConvierteEnergiaFinal(bc, "Madrid", v, tipo, 5.0f));
    }
    // The message puts the text between quotes, which keeps an empty name or a trailing blank
    // visible.
    EXPECT_NE(MensajeVectorDesconocido(v).find('"' + std::string(v) + '"'), std::string::npos);
  }
}

TEST(Conversion, Despachador) {
  const BaseCalculo bc = Factores();
  // Kind 0 is the final energy itself, whatever the text.
  for (const char* v : {"Electricidad", "nada", ""}) EXPECT_EQ(*ConvierteEnergiaFinal(bc, "Madrid", v, 0, 7.5f), 7.5f);
  // Kinds 1 to 4 hand the ten booking carriers on, region resolved the same way.
  for (const char* p : {"Las Palmas", "Melilla", "Madrid"})
    EXPECT_EQ(*ConvierteEnergiaFinal(bc, p, "Electricidad", 2, 3.0f),
              *ConvierteFinal(bc, p, "Electricidad", TipoEnergia::PrimariaNoRenovable, 3.0f));
  // The photovoltaic factor is 1 for this kind, so 3 stays 3.
  EXPECT_EQ(*ConvierteEnergiaFinal(bc, "Madrid", "Energiasolarfotovoltaica", 3, 3.0f), 3.0f);
  // Regional texts and biofuels are not booked by carrier: refused here.
  EXPECT_FALSE(ConvierteEnergiaFinal(bc, "Madrid", "ElectricidadPeninsular", 4, 1.0f));
  // ConvierteFinal accepts this same text, so a carrier known there is not necessarily accepted
  // here.
  EXPECT_FALSE(ConvierteEnergiaFinal(bc, "Madrid", "Biocarburantes", 4, 1.0f));
  // The carrier is valid, so the refusal comes from the kind alone: only 0 to 4 exist.
  EXPECT_FALSE(ConvierteEnergiaFinal(bc, "Madrid", "GasNatural", 5, 1.0f));
  EXPECT_FALSE(ConvierteEnergiaFinal(bc, "Madrid", "GasNatural", -1, 1.0f));
}

// The shipped table: the amount 1 returns the stored factor of the carrier's slot, and the
// official figures of the recognised document are where the program looks for them.
TEST(Conversion, TablaDelPrograma) {
  BaseCalculo bc;
  // Reads the program's own factors file, so a change to that data can fail this test with no
  // change in the code.
  engine::LeeFactoresConversion(engine::RutaFactoresConversion(pruebas::programa()), bc);
  struct Caso {
    const char* vector;
    float co2, nren, ren;
  };
  const Caso casos[] = {
      {"ElectricidadPeninsular", 0.331f, 1.954f, 0.414f},
      {"ElectricidadBaleares", 0.932f, 2.968f, 0.082f},
      {"ElectricidadCanarias", 0.776f, 2.924f, 0.070f},
      {"ElectricidadCeutayMelilla", 0.721f, 2.718f, 0.072f},
      {"GasNatural", 0.252f, 1.190f, 0.005f},
      {"Gasoleo_C", 0.311f, 1.179f, 0.003f},
      {"GLP", 0.254f, 1.201f, 0.003f},
      {"Carbon", 0.472f, 1.082f, 0.002f},
      {"Biomasa_Otros", 0.018f, 0.034f, 1.003f},
      {"Biomasa_Pellet", 0.018f, 0.085f, 1.028f},
      {"Energiasolartermica", 0.0f, 0.0f, 1.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vector);
    // The province can be empty because no row uses plain "Electricidad". With an amount of 1 the
    // result is the stored factor itself.
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, "", c.vector, TipoEnergia::Emisiones, 1.0f), c.co2);
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, "", c.vector, TipoEnergia::PrimariaNoRenovable, 1.0f), c.nren);
    EXPECT_FLOAT_EQ(*ConvierteFinal(bc, "", c.vector, TipoEnergia::PrimariaRenovable, 1.0f), c.ren);
    const float tot = *ConvierteFinal(bc, "", c.vector, TipoEnergia::PrimariaTotal, 1.0f);
    // The total is a stored factor, not a sum made here, and has three decimals like the others.
    // The margin lets it differ from the sum by one unit in the last decimal, 0.001, but not by
    // two.
    EXPECT_NEAR(tot, c.nren + c.ren, 0.0015f);
  }
}

}  // namespace
