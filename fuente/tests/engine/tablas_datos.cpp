/*
 * Checks the readers of the program's data tables and the mains water calculation that uses one of
 * them. The readers fill a record or hourly series owned by the caller, or return a province's
 * row, which then goes with the building's altitude into the water calculation. Small fixture
 * tables and temporary files give known figures, while the last cases read the program's own
 * tables. A recording dialog stands in for the screen, so a case can require that nothing was
 * shown, and a scoped handler turns the end of the program into an exception that a test can
 * catch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Rutas.h"
#include "dominio/Provincias.h"
#include "engine/Capitales.h"
#include "engine/CargasReferencia.h"
#include "engine/FactoresConversion.h"
#include "funbas/Psicrometria.h"
#include "platform/Dialog.h"
#include "platform/RecordingDialog.h"

using namespace engine;

namespace {

// Small tables with figures chosen for these checks; the cases that need the full tables use
// pruebas::programa() instead.
std::filesystem::path Programa() { return pruebas::fixtures() / "engine" / "programa"; }

// Carries the exit code out of the reader, so that the test can compare it.
struct FinPrograma : std::runtime_error {
  int codigo;
  explicit FinPrograma(int c) : std::runtime_error("fin"), codigo(c) {}
};
// Throwing is what lets a handler that may not return give control back: the stack unwinds from
// inside the reader up to the catch of the test.
[[noreturn]] void LanzaFin(int codigo) { throw FinPrograma(codigo); }

// Turns the end of the program into an exception for the scope of a test.
struct CapturaFin {
  // Installing the handler hands back the one in force, which is kept here and restored by the
  // destructor, also when an ASSERT leaves the test early.
  platform::FatalHandler previo = platform::setFatalHandler(&LanzaFin);
  ~CapturaFin() { platform::setFatalHandler(previo); }
};

}  // namespace

TEST(TablasDatos, FactoresDeConversionPorPosicion) {
  platform::RecordingDialog rec;
  BaseCalculo bc;
  LeeFactoresConversion(RutaFactoresConversion(Programa()), bc);
  EXPECT_FLOAT_EQ(bc.FactoresCO2[FactorBC::GasNatural], 0.252f);  // whatever the child's name
  EXPECT_FLOAT_EQ(bc.FactoresEPR[1], 1.1f);
  EXPECT_FLOAT_EQ(bc.FactoresEPNoR[12], 12.2f);
  EXPECT_FLOAT_EQ(bc.FactoresEPTotal[0], 0.3f);
  // A child without "EPR" stores 0 there and its other factors as read.
  EXPECT_EQ(bc.FactoresEPR[FactorBC::Gasoleo_C], 0.0f);
  EXPECT_FLOAT_EQ(bc.FactoresCO2[FactorBC::Gasoleo_C], 6.5f);
  EXPECT_FLOAT_EQ(bc.FactoresEPTotal[FactorBC::Gasoleo_C], 6.3f);
  EXPECT_TRUE(rec.messages.empty());

  // Other fields of the record come back unchanged.
  BaseCalculo otro;
  // Values set before reading, so that a reader replacing the whole record would be noticed.
  otro.OpcionACS = "CasoConcreto";
  otro.RendimientoDefectoACS = 0.5f;
  LeeFactoresConversion(RutaFactoresConversion(Programa()), otro);
  EXPECT_EQ(otro.OpcionACS, "CasoConcreto");
  EXPECT_FLOAT_EQ(otro.RendimientoDefectoACS, 0.5f);
}

TEST(TablasDatos, FactoresConMenosHijosConservanLosDemas) {
  pruebas::TempDir dir;
  pruebas::writeFile(dir / "f.xml",
                     "<FACTORES_CONVERSION><a CO2=\"1\" EPR=\"2\" EPNoR=\"3\" EPTotal=\"4\"/>"
                     "</FACTORES_CONVERSION>");
  BaseCalculo bc;
  // The table has a single child, which fills index 0. The 9 put at index 5 shows that slots
  // without a child are neither cleared nor filled.
  bc.FactoresCO2[5] = 9.0f;
  LeeFactoresConversion(dir / "f.xml", bc);
  EXPECT_FLOAT_EQ(bc.FactoresCO2[0], 1.0f);
  EXPECT_FLOAT_EQ(bc.FactoresCO2[5], 9.0f);
}

TEST(TablasDatos, SistemasPorDefecto) {
  BaseCalculo bc;
  LeeDefecto(RutaDefecto(Programa()), bc);
  EXPECT_FLOAT_EQ(bc.RendimientoDefectoACS, 0.9f);
  EXPECT_EQ(bc.CombustibleDefectoACS, "GasNatural");
  EXPECT_FLOAT_EQ(bc.RendimientoDefectoCalefaccion, 0.92f);
  EXPECT_EQ(bc.CombustibleDefectoCalefaccion, "GasNatural");
  EXPECT_FLOAT_EQ(bc.RendimientoDefectoRefrigeracion, 1.75f);  // 2,5 x 0.7
  EXPECT_EQ(bc.CombustibleDefectoRefrigeracion, "Electricidad");
  // An empty text means that the default efficiencies can be used; otherwise the text names the
  // system at fault.
  EXPECT_TRUE(DefectoSistemasDefecto(bc).empty());

  // No child "DEFECTO": zero efficiencies, which the calculation must not divide by.
  pruebas::TempDir dir;
  pruebas::writeFile(dir / "d.xml", "<DEFECTO><OTRO RENDACS=\"1\"/></DEFECTO>");
  // The record still holds 0.9 and GasNatural from the first reading, so the zero and the empty
  // name prove that old values are overwritten, unlike the conversion factors of missing children.
  LeeDefecto(dir / "d.xml", bc);
  EXPECT_EQ(bc.RendimientoDefectoACS, 0.0f);
  EXPECT_EQ(bc.CombustibleDefectoCalefaccion, "");
  EXPECT_NE(DefectoSistemasDefecto(bc).find("ACS"), std::string::npos);
  // Only the cooling efficiency is zero here, so the text has to name that system.
  pruebas::writeFile(dir / "d.xml", "<DEFECTO><DEFECTO RENDACS=\"1\" RENDCALE=\"1\" RENDREFRI=\"0\"/></DEFECTO>");
  LeeDefecto(dir / "d.xml", bc);
  EXPECT_NE(DefectoSistemasDefecto(bc).find("refrigeración"), std::string::npos);
}

TEST(TablasDatos, TablaQueFaltaOConOtraRaizTerminaElPrograma) {
  platform::RecordingDialog rec;
  // Must be in place before the first reading, or the handler set earlier would be the one called.
  CapturaFin captura;
  pruebas::TempDir dir;
  pruebas::writeFile(dir / "otra.xml", "<OTRA/>");
  BaseCalculo bc;
  const std::filesystem::path rutas[] = {dir / "no-existe.xml", dir / "otra.xml"};
  for (const auto& ruta : rutas) {
    // Without this the second path would find two messages, its own and that of the first.
    rec.clear();
    try {
      LeeDefecto(ruta, bc);
      // Reached only if the reader returns. It records the failure without leaving the loop, so
      // the message checks still run.
      ADD_FAILURE() << "the program should end";
    } catch (const FinPrograma& f) {
      EXPECT_EQ(f.codigo, 255);
    }
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].caption, "XML Parsing error");
  }
}

TEST(TablasDatos, CargasDeReferencia) {
  platform::RecordingDialog rec;
  auto s = std::make_unique<std::array<SerieHoraria, 6>>();
  (*s)[0][3] = 7.0f;
  // The pointers follow the order of a row's attributes, so the sixth receives TRR. They point
  // into the array above, which must outlive the reading.
  const SeriesReferencia series{&(*s)[0], &(*s)[1], &(*s)[2], &(*s)[3], &(*s)[4], &(*s)[5]};
  // The result is the number of hours read. Hours count from 1, so the first child goes to index 1
  // and index 0 stays untouched.
  EXPECT_EQ(LeeCargasReferencia(RutaCargasReferencia(Programa()), series), 2);
  EXPECT_FLOAT_EQ((*s)[0][1], 1.5f);
  EXPECT_EQ((*s)[1][1], 0.0f);  // "00"
  EXPECT_EQ((*s)[2][1], 0.0f);  // empty
  EXPECT_FLOAT_EQ((*s)[3][1], 50.0f);
  EXPECT_FLOAT_EQ((*s)[5][1], 25.0f);  // sixth attribute of the first child: TRR at hour 1
  EXPECT_FLOAT_EQ((*s)[4][2], 17.0f);
  EXPECT_EQ((*s)[0][0], 0.0f);
  EXPECT_FLOAT_EQ((*s)[0][3], 7.0f);  // no child for hour 3
  EXPECT_TRUE(rec.messages.empty());
}

TEST(TablasDatos, AguaDeRedALaAltitudDelEdificio) {
  platform::RecordingDialog rec;
  std::optional<Capital> madrid = BuscaCapital(RutaCapitales(Programa()), "Madrid");
  ASSERT_TRUE(madrid);
  // The decimals are dropped, not rounded: 650,7 gives 650 and not 651.
  EXPECT_EQ(madrid->cota, 650);  // "650,7", the last row of the province
  EXPECT_EQ(madrid->comunidad, "Comunidad de Madrid");
  EXPECT_EQ(BuscaCapital(RutaCapitales(Programa()), " MADRID ").value_or(Capital{}).cota, 650);  // any spelling
  // The whole name has to match; a beginning of it finds nothing.
  EXPECT_FALSE(BuscaCapital(RutaCapitales(Programa()), "Madri"));
  EXPECT_FALSE(BuscaCapital(RutaCapitales(Programa()), ""));

  DatosAguaRed agua;
  agua[13] = 11.0f;
  agua[14] = 3.0f;
  // With no difference in altitude the capital's figures pass unchanged. Indices 1 to 12 are the
  // months, 15 and 16 January's air temperature and humidity, and 20 the vapour pressure.
  CalculaAguaRed(*madrid, 650, agua);  // at the capital's altitude
  EXPECT_FLOAT_EQ(agua[1], 8.0f);
  EXPECT_FLOAT_EQ(agua[7], 20.0f);
  EXPECT_FLOAT_EQ(agua[15], 6.2f);
  EXPECT_FLOAT_EQ(agua[16], 71.0f);
  EXPECT_FLOAT_EQ(agua[17], 650.0f);
  EXPECT_FLOAT_EQ(agua[18], 6.2f);
  EXPECT_FLOAT_EQ(agua[19], 71.0f);
  EXPECT_NEAR(agua[20], TFunBas::PresionSaturacion(6.2) * 0.71, 0.05);
  EXPECT_FLOAT_EQ(agua[13], 11.0f);  // kept
  EXPECT_FLOAT_EQ(agua[14], 3.0f);

  DatosAguaRed arriba;
  // Water cools by 0.0066 degrees per metre from October to March and 0.0033 from April to
  // September: 500 m take 3.3 from January and 1.65 from April. January's air loses 0.01 per
  // metre, here 5 degrees.
  CalculaAguaRed(*madrid, 1150, arriba);  // 500 m above
  EXPECT_NEAR(arriba[1], 8.0f - 3.3f, 1e-4);
  EXPECT_NEAR(arriba[12], 8.0f - 3.3f, 1e-4);
  EXPECT_NEAR(arriba[4], 12.0f - 1.65f, 1e-4);
  EXPECT_NEAR(arriba[15], 6.2f - 5.0f, 1e-4);
  EXPECT_FLOAT_EQ(arriba[16], 100.0f);  // the capital's vapour pressure would exceed saturation there
  DatosAguaRed poco;
  // The air drops from 6.2 to 4.2 degrees. The same vapour pressure against a lower saturation
  // pressure raises the humidity from 71 to roughly 82 %.
  CalculaAguaRed(*madrid, 850, poco);  // 200 m above: same vapour pressure, so a higher humidity
  EXPECT_NEAR(poco[15], 6.2f - 2.0f, 1e-4);
  EXPECT_GT(poco[16], 71.0f);
  EXPECT_LT(poco[16], 100.0f);
  EXPECT_NEAR(poco[20], TFunBas::PresionSaturacion(6.2) * 0.71, 0.05);

  DatosAguaRed abajo;
  CalculaAguaRed(*madrid, 150, abajo);  // 500 m below: warmer mains water, January as the capital
  // The monthly correction works in both directions, but January's air is corrected only upwards:
  // below the capital its temperature and humidity stay as they are.
  EXPECT_NEAR(abajo[1], 8.0f + 3.3f, 1e-4);
  EXPECT_FLOAT_EQ(abajo[15], 6.2f);
  EXPECT_FLOAT_EQ(abajo[16], 71.0f);

  // Humidity limited to 100 %.
  std::optional<Capital> quince = BuscaCapital(RutaCapitales(Programa()), "Quince");
  ASSERT_TRUE(quince);
  DatosAguaRed q;
  CalculaAguaRed(*quince, 1100, q);
  EXPECT_FLOAT_EQ(q[16], 100.0f);
  // Index 0 is the year's mean weighted by days: 182 days at 0.0066 and 183 at 0.0033 make 1.8051,
  // so 1000 m lower the mean by 1805.1 / 365 = 4.95, from 15 to about 10.05.
  EXPECT_NEAR(q[0],
              15.0f - 1000 * (0.0066f * (31 + 28 + 31 + 31 + 30 + 31) + 0.0033f * (30 + 31 + 30 + 31 + 31 + 30)) / 365,
              1e-4);
  CalculaAguaRed(*quince, 100, q);
  EXPECT_FLOAT_EQ(q[0], 15.0f);
  EXPECT_TRUE(rec.messages.empty());
}

// Every spelling of every province finds the province's row of the program's table and
// so its mains water; a few rows checked against their figures.
TEST(TablasDatos, CadaNombreDeProvinciaDaSuAguaDeRed) {
  platform::RecordingDialog rec;
  const std::filesystem::path ruta = RutaCapitales(pruebas::programa());
  for (const ProvinciaOficial& p : ProvinciasOficiales()) {
    const std::optional<Capital> oficial = BuscaCapital(ruta, std::string(p.oficial));
    ASSERT_TRUE(oficial) << p.oficial;
    // The table may spell the province in another way than the official list, so the names are
    // compared as provinces and not as texts.
    EXPECT_TRUE(MismaProvincia(oficial->provincia, p.oficial)) << oficial->provincia;
    for (std::string_view n : p.otros) {
      // Empty entries name no province, and an empty name finds no row.
      if (n.empty()) continue;
      const std::optional<Capital> c = BuscaCapital(ruta, std::string(n));
      ASSERT_TRUE(c) << n;
      EXPECT_EQ(c->provincia, oficial->provincia) << n;
      EXPECT_EQ(c->aguaRed, oficial->aguaRed) << n;
      EXPECT_EQ(c->cota, oficial->cota) << n;
    }
  }
  // The written name differs from the row's in language, in the place of the article, or in case
  // and spaces; the row's own spelling is what must come back.
  const struct {
    const char* escrito;
    const char* fila;  // "P" of the table
    int cota;
    float enero, julio;
  } casos[] = {
      {"Alicante", "Alicante/Alacant", 8, 11, 20},
      {"Gipuzkoa", "Guipúzcoa", 12, 9, 16},
      {"Baleares", "Illes Balears", 15, 11, 20},
      {"Coruña, A", "A Coruña", 26, 10, 16},
      {"Palmas, Las", "Las Palmas", 13, 15, 19},
      {"Bizkaia", "Vizcaya", 6, 9, 17},
      {"Araba/Álava", "Álava", 540, 7, 16},
      {"Orense", "Ourense", 139, 8, 18},
      {" valencia ", "Valencia/València", 13, 10, 19},
  };
  for (const auto& c : casos) {
    const std::optional<Capital> cap = BuscaCapital(ruta, c.escrito);
    ASSERT_TRUE(cap) << c.escrito;
    EXPECT_EQ(cap->provincia, c.fila);
    EXPECT_EQ(cap->cota, c.cota) << c.escrito;
    EXPECT_EQ(cap->aguaRed[1], c.enero) << c.escrito;
    EXPECT_EQ(cap->aguaRed[7], c.julio) << c.escrito;
  }
  EXPECT_TRUE(rec.messages.empty());
}

// A number of a table outside its field's range (or no number) is told by table, row and
// field; the program's own tables hold none.
TEST(TablasDatos, NumerosFueraDeRangoSeNombran) {
  platform::RecordingDialog rec;
  BaseCalculo bc;
  EXPECT_EQ(LeeFactoresConversion(RutaFactoresConversion(pruebas::programa()), bc), "");
  EXPECT_EQ(LeeDefecto(RutaDefecto(pruebas::programa()), bc), "");
  for (const char* p : {"Madrid", "Sevilla", "Santa Cruz de Tenerife"}) {
    const std::optional<Capital> c = BuscaCapital(RutaCapitales(pruebas::programa()), p);
    ASSERT_TRUE(c) << p;
    // The search returns the row itself, so the text about a bad number travels inside it.
    EXPECT_EQ(c->fallo, "") << p;
  }
  auto series = std::make_unique<std::array<SerieHoraria, 6>>();
  auto& s = *series;
  const SeriesReferencia ref{&s[0], &s[1], &s[2], &s[3], &s[4], &s[5]};
  // Starts with a mark, so that a reader leaving the text untouched would fail the check for an
  // empty one.
  std::string fallo = "?";
  // One row for each hour of a 365-day year: 365 x 24 = 8760.
  EXPECT_EQ(LeeCargasReferencia(RutaCargasReferencia(pruebas::programa()), ref, &fallo), 8760);
  EXPECT_EQ(fallo, "");

  pruebas::TempDir dir;
  // Where a row has two bad fields, as EPR and EPNoR in the second case, the text names the first.
  // Rows of hourly loads are named by their hour.
  const struct {
    const char* tabla;
    const char* fallo;
  } casos[] = {
      {"<FACTORES_CONVERSION><GLP CO2=\"1e39\" EPR=\"0\" EPNoR=\"1\" EPTotal=\"1\"/></FACTORES_CONVERSION>",
       "La tabla FactoresConversion.xml, fila 'GLP', campo CO2: '1e39' no es un número entre 0 y 100."},
      {"<FACTORES_CONVERSION><GLP CO2=\"0,2\" EPR=\"-1\" EPNoR=\"nan\" EPTotal=\"1\"/></FACTORES_CONVERSION>",
       "La tabla FactoresConversion.xml, fila 'GLP', campo EPR: '-1' no es un número entre 0 y 100."},
      {"<DEFECTO><DEFECTO RENDACS=\"0,9\" RENDCALE=\"0,9x\" RENDREFRI=\"2\"/></DEFECTO>",
       "La tabla Defecto.xml, fila 'DEFECTO', campo RENDCALE: '0,9x' no es un número entre 0 y 10."},
      {"<CAPITALES><Capital P=\"Q\" Cota=\"100\" TRENE=\"5\" TRFEB=\"5\" TRMAR=\"5\" TRABR=\"5\" TRMAY=\"5\" "
       "TRJUN=\"5\" TRJUL=\"inf\" TRAGO=\"5\" TRSEP=\"5\" TROCT=\"5\" TRNOV=\"5\" TRDIC=\"5\" TMEDENE=\"5\" "
       "HUMENE=\"70\"/></CAPITALES>",
       "La tabla Capitales.xml, fila 'Q', campo TRJUL: 'inf' no es un número entre 0 y 50."},
      {"<CargaInternaTALVO4.0><h QOCUPSR=\"1\" QILUR=\"1\" QEQR=\"1\" NRR=\"1\" TCR=\"20\" TRR=\"25\"/>"
       "<h QOCUPSR=\"1\" QILUR=\"1\" QEQR=\"1\" NRR=\"1\" TCR=\"2147483648\" TRR=\"25\"/></CargaInternaTALVO4.0>",
       "La tabla NuevoUsoControl.xml, fila 'hora 2', campo TCR: '2147483648' no es un número entre -50 y 100."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabla);
    // All the cases share this file name, so the table named in the text comes from the reader and
    // not from the path.
    const std::filesystem::path ruta = dir / "t.xml";
    pruebas::writeFile(ruta, c.tabla);
    std::string leido;
    if (std::string_view(c.tabla).starts_with("<FACTORES"))
      leido = LeeFactoresConversion(ruta, bc);
    else if (std::string_view(c.tabla).starts_with("<DEFECTO"))
      leido = LeeDefecto(ruta, bc);
    else if (std::string_view(c.tabla).starts_with("<CAPITALES"))
      leido = BuscaCapital(ruta, "Q").value_or(Capital{}).fallo;
    else
      LeeCargasReferencia(ruta, ref, &leido);
    EXPECT_EQ(leido, c.fallo);
  }
  // A bad number is told only through the returned text, with no dialog, whereas a missing table
  // or a wrong root shows one and ends the program.
  EXPECT_TRUE(rec.messages.empty());
}
