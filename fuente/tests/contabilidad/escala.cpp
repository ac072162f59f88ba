/*
 * Checks how rating scales are read from an XML table, how a zone, building type and kind of work
 * select the limits and reference values put into a BaseCalculo, and how the shipped table agrees
 * with the official figures. The usual path is text or file to a TablaLocalidades, then through
 * Lleno to LlenaEscala, then a look at LimitesCalificacion[boundary][column] and
 * ValoresReferencia. Small tables built in code cover the odd cases, and the program's own table
 * covers the real numbers. TablaLocalidadesDe keeps its result between calls, so the order of
 * reads and file writes matters in the tests that use it.
 */
#include "engine/contabilidad/Escala.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Rutas.h"
#include "engine/contabilidad/Letras.h"
#include "platform/RecordingDialog.h"

using namespace engine::contabilidad;

namespace {

// Both arguments go into the XML unescaped, so they must hold no quotes or stray markup. The
// second one is markup itself: the ready-made boundary elements.
std::string Limites(const char* nombre, const char* valores) {
  return std::string("<Limites nombre=\"") + nombre + "\">" + valores + "</Limites>";
}
// Gives six rising boundaries that are multiples of the base, so a wrong column or row shows up as
// a wrong number: Seis(3) holds 3, 6, 9, 12, 15 and 18. The elements are all named L, while other
// scales here use A to F, so a reader has to take the boundaries by position.
std::string Seis(int base) {
  std::string s;
  for (int k = 1; k <= 6; ++k) s += "<L>" + std::to_string(base * k) + "</L>";
  return s;
}

// A small table: zone A3 written in capitals, every column of its single-family type with
// its own scale, and a few broken scales in zone B4.
std::string Tabla() {
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Base_Datos>\n";
  t += "<LOCALIDAD NOMBRE=\"A3_PENINSULAR\"><tipo nombre=\"unifamiliar\">";
  // The values differ from one another, so a swapped pair of fields cannot pass unnoticed. The
  // solar minimum is written 9,5 to cover the decimal comma, and it differs from DemandaACS (9) so
  // that a test can tell which of the two was taken.
  t += "<Referencia nombre=\"Nuevo\"><EmisionesCalefaccion>1</EmisionesCalefaccion><EmisionesACS>2</EmisionesACS>"
       "<EmisionesRefrigeracion>3</EmisionesRefrigeracion><CEPcalefaccion>4</CEPcalefaccion><CEPACS>5</CEPACS>"
       "<CEPrefrigeracion>6</CEPrefrigeracion><DemandaCalefaccion>7</DemandaCalefaccion>"
       "<DemandaRefrigeracion>8</DemandaRefrigeracion><DemandaACS>9</DemandaACS>"
       "<DemandaACS_solar_minima>9,5</DemandaACS_solar_minima><EmisionesTotales>11</EmisionesTotales>"
       "<CEPtotal>12</CEPtotal></Referencia>";
  // Only three elements are given, so the others must come out as 0. The solar minimum of 99 is a
  // decoy: for existing stock the expected value is the 19 of DemandaACS.
  t += "<Referencia "
       "nombre=\"Existente\"><DemandaACS>19</DemandaACS><DemandaACS_solar_minima>99</DemandaACS_solar_minima>"
       "<CEPtotal>112</CEPtotal></Referencia>";
  // The order here is the column order of LimitesCalificacion. LecturaDeLaTabla works out its
  // expected numbers from the position in this list, so moving a name breaks that test even though
  // the XML would still be valid.
  const char* nombres[] = {"EmisionesTotales",
                           "DemandaCalefaccion",
                           "DemandaRefrigeracion",
                           "EmisionesCalefaccion",
                           "EmisionesRefrigeracion",
                           "EmisionesACS",
                           "CEPcalefaccion",
                           "CEPrefrigeracion",
                           "CEPACS",
                           "CEPtotal"};
  // Column c gets the base c + 1, so boundary f of column c is (c + 1) * (f + 1). For CEPtotal, at
  // position 9, that gives 10, 20, 30, 40, 50 and 60.
  for (int c = 0; c < 10; ++c) t += Limites(nombres[c], Seis(c + 1).c_str());
  t += "</tipo></LOCALIDAD>\n";
  // Element and attribute names change case between this zone and the one before, so the same
  // table also covers a search that ignores case.
  t += "<Localidad nombre=\"B4_peninsular\"><Tipo nombre=\"Bloque\">";
  t += Limites("DemandaRefrigeracion", "<A></A><B>2</B><C>3</C><D>4</D><E>5</E><F>6</F>");
  t += Limites("DemandaCalefaccion", "<A></A><B>2</B><C>3</C><D>4</D><E>5</E><F>6</F>");
  t += Limites("CEPtotal", "<A>1</A><B>2</B><C>3</C>");                                  // too few
  t += Limites("CEPACS", "<A>1</A><B>2</B><C>3</C><D>2</D><E>5</E><F>6</F>");            // not rising
  t += Limites("CEPcalefaccion", "<A>1</A><B>2</B><C>3</C><D>4</D><E>5</E><F>0</F>");    // ends at E
  t += Limites("EmisionesACS", "<A>1,5</A><B>2.5</B><C>3</C><D>4</D><E>x</E><F>6</F>");  // not a number
  // This is a complete and rising scale, but it sits inside the reference element. It is the only
  // EmisionesTotales scale in the zone, so if the reader searched all descendants of the type
  // instead of its direct children, the column would wrongly be set.
  t += "<Referencia nombre=\"Nuevo\"><Limites nombre=\"EmisionesTotales\">" + Seis(1) + "</Limites></Referencia>";
  t += "</Tipo></Localidad>\n";
  t += "<Localidad nombre=\"alpha2_extrapeninsular\"><Tipo nombre=\"Bloque\">" + Limites("CEPtotal", Seis(2).c_str()) +
       "</Tipo></Localidad>\n";
  t += "<Localidad nombre=\"B3_extrapeninsular\"><Tipo nombre=\"Unifamiliar\">" + Limites("CEPtotal", Seis(3).c_str()) +
       "</Tipo></Localidad>\n";
  t += "<Localidad nombre=\"D3_peninsular\"><Tipo nombre=\"Unifamiliar\">" + Limites("CEPtotal", Seis(4).c_str()) +
       "</Tipo></Localidad>\n";
  t += "</Base_Datos>\n";
  return t;
}

// Every cell starts at -7, a value no table here contains, so that a cell LlenaEscala leaves alone
// can be told from one it sets to 0. With a plain zeroed BaseCalculo the two would look the same.
// Typology 0 reads the single-family type, 1 and 2 read the block, and 5 is used for the tertiary
// case.
BaseCalculo Lleno(const TablaLocalidades& t, const char* zona, int tipologia, ModoTrabajo modo = ModoTrabajo::Nuevo,
                  const char* trabajo = "") {
  BaseCalculo bc;
  for (auto& fila : bc.LimitesCalificacion) fila.fill(-7.0f);
  bc.ValoresReferencia.fill(-7.0f);
  LlenaEscala(t, EntradaEscala{zona, tipologia, modo, trabajo}, bc);
  return bc;
}

TEST(Escala, ClavesDeZona) {
  // A trailing c selects the extra-peninsular key and alfa becomes alpha. The match is exact:
  // lower case, a trailing blank or an unlisted code such as alfa1 gives an empty key, which later
  // finds no scale.
  struct Caso {
    const char* zona;
    const char* clave;
  };
  const Caso casos[] = {{"alfa2c", "alpha2_extrapeninsular"},
                        {"B3c", "B3_extrapeninsular"},
                        {"D3", "D3_peninsular"},
                        {"E1c", "E1_extrapeninsular"},
                        {"A1c", "A1_extrapeninsular"},
                        {"a3", ""},
                        {"alfa1", ""},
                        {"D3 ", ""},
                        {"", ""}};
  for (const Caso& c : casos) EXPECT_EQ(ClaveZona(c.zona), c.clave) << c.zona;
}

TEST(Escala, LecturaDeLaTabla) {
  const TablaLocalidades t = ParseaTablaLocalidades(Tabla());
  ASSERT_TRUE(t.error.empty()) << t.error;
  // Key, type, element names and values found whatever their case.
  const BaseCalculo a3 = Lleno(t, "A3", 0);
  for (int c = 0; c < 10; ++c)
    for (int f = 0; f < 6; ++f)
      EXPECT_FLOAT_EQ(a3.LimitesCalificacion[f][c], static_cast<float>((c + 1) * (f + 1))) << c << " " << f;
  // The exact comparison with -7 shows that the residential fill stops before the lighting column,
  // rather than writing a zero there.
  EXPECT_EQ(a3.LimitesCalificacion[0][LimiteBC::Iluminacion], -7.0f);  // column 10 is not written
  const float nuevo[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9.5f, 11, 12};
  for (int v = 0; v < 12; ++v) EXPECT_FLOAT_EQ(a3.ValoresReferencia[v], nuevo[v]) << v;
  // An existing building takes the existing stock; its solar minimum copies its hot water.
  const BaseCalculo ex = Lleno(t, "A3", 0, ModoTrabajo::Existente, "Reforma <25% envolvente");
  EXPECT_FLOAT_EQ(ex.ValoresReferencia[ReferenciaBC::CEPtotal], 112.0f);
  EXPECT_FLOAT_EQ(ex.ValoresReferencia[ReferenciaBC::DemandaACS_solar_minima], 19.0f);
  // The existing reference has no EmisionesACS element. The result must be 0 and not the -7 put in
  // by Lleno, so a missing element still overwrites whatever the field held.
  EXPECT_FLOAT_EQ(ex.ValoresReferencia[ReferenciaBC::EmisionesACS], 0.0f);
  // An extension reads the new reference, but its solar minimum is its hot water.
  const BaseCalculo amp = Lleno(t, "A3", 0, ModoTrabajo::Existente, "Ampliación");
  // The mode is Existente here too, so it is the text of the work that switches the reference:
  // CEPtotal is the 12 of the new one and not the 112 of the existing one. The solar minimum is 9,
  // from DemandaACS, although the new reference does hold its own 9,5.
  EXPECT_FLOAT_EQ(amp.ValoresReferencia[ReferenciaBC::CEPtotal], 12.0f);
  EXPECT_FLOAT_EQ(amp.ValoresReferencia[ReferenciaBC::DemandaACS_solar_minima], 9.0f);
  // A block dwelling reads "Bloque": zone A3 has none.
  const BaseCalculo bloque = Lleno(t, "A3", 2);
  // The type must not fall back to the single-family scale of the same zone, which does exist. The
  // reference values are cleared as well, so nothing of the earlier content survives a failed
  // search.
  EXPECT_FALSE(EscalaEstablecida(bloque.LimitesCalificacion, LimiteBC::CEPtotal));
  EXPECT_EQ(bloque.ValoresReferencia[ReferenciaBC::CEPtotal], 0.0f);
  // Other keys of the zone table.
  EXPECT_FLOAT_EQ(Lleno(t, "alfa2c", 1).LimitesCalificacion[0][LimiteBC::CEPtotal], 2.0f);
  // B3c is the only one of these zones stored under a peninsular or extra-peninsular name that
  // depends on its last letter being read: its scale has base 3, and D3, without the letter, finds
  // base 4.
  EXPECT_FLOAT_EQ(Lleno(t, "B3c", 0).LimitesCalificacion[0][LimiteBC::CEPtotal], 3.0f);
  EXPECT_FLOAT_EQ(Lleno(t, "D3", 0).LimitesCalificacion[0][LimiteBC::CEPtotal], 4.0f);
}

TEST(Escala, ZonaDesconocidaDejaCeros) {
  const TablaLocalidades t = ParseaTablaLocalidades(Tabla());
  // Two ways of finding nothing are covered: a3 and alfa1 have no key at all, while C2 has a valid
  // key that this table does not hold. Both must end the same way, with columns 0 to 9 and the
  // twelve reference values at 0 and the lighting column as it was.
  for (const char* z : {"a3", "alfa1", "C2"}) {
    const BaseCalculo bc = Lleno(t, z, 0);
    for (int c = 0; c < 10; ++c) EXPECT_FALSE(EscalaEstablecida(bc.LimitesCalificacion, c)) << z << " " << c;
    for (int v = 0; v < 12; ++v) EXPECT_EQ(bc.ValoresReferencia[v], 0.0f);
    EXPECT_EQ(bc.LimitesCalificacion[3][LimiteBC::Iluminacion], -7.0f);
  }
}

// A value that is no number, or beyond a single-precision field (1e39 would be
// infinity), is told with its zone, type and element; its scale is not used.
TEST(Escala, ValoresNoValidosSeDicen) {
  // One type holds a bad scale beside a good one, and bad reference values beside a good one, to
  // show that an error spoils only its own scale or value and that the rest is still read.
  const std::string t0 = "<Base_Datos><Localidad nombre=\"C2_peninsular\"><Tipo nombre=\"Bloque\">" +
                         Limites("CEPtotal", "<A>1</A><B>2</B><C>3</C><D>4</D><E>5</E><F>1e39</F>") +
                         Limites("EmisionesTotales", Seis(1).c_str()) +
                         "<Referencia nombre=\"Nuevo\"><CEPtotal>-1e40</CEPtotal><CEPACS>nada</CEPACS>"
                         "<CEPcalefaccion>3</CEPcalefaccion></Referencia></Tipo></Localidad></Base_Datos>";
  const TablaLocalidades t = ParseaTablaLocalidades(t0);
  ASSERT_TRUE(t.error.empty()) << t.error;
  // The table still counts as read, with an empty error, because bad values are gathered as
  // warnings. The size is asserted first since the checks below index the list, which would be out
  // of range if a warning were missing.
  ASSERT_EQ(t.avisos.size(), 3u);
  EXPECT_NE(t.avisos[0].find("Zona 'C2_peninsular', tipo 'Bloque', límites CEPtotal: el valor '1e39'"),
            std::string::npos)
      << t.avisos[0];
  EXPECT_NE(t.avisos[0].find("quedan sin letra"), std::string::npos) << t.avisos[0];
  // In the XML CEPtotal stands before CEPACS, yet the warning for CEPACS comes first. The warnings
  // therefore do not follow the order of the reference's elements, and a change in that order
  // fails here.
  EXPECT_NE(t.avisos[1].find("referencia Nuevo CEPACS: el valor 'nada'"), std::string::npos) << t.avisos[1];
  EXPECT_NE(t.avisos[2].find("'-1e40'"), std::string::npos) << t.avisos[2];
  const BaseCalculo bc = Lleno(t, "C2", 1);
  EXPECT_FALSE(EscalaEstablecida(bc.LimitesCalificacion, LimiteBC::CEPtotal));
  EXPECT_TRUE(EscalaEstablecida(bc.LimitesCalificacion, LimiteBC::EmisionesTotales));
  // An unusable reference value is stored as 0, while the valid 3 next to it is kept. For a scale,
  // a single bad boundary drops all six.
  EXPECT_EQ(bc.ValoresReferencia[ReferenciaBC::CEPtotal], 0.0f);
  EXPECT_EQ(bc.ValoresReferencia[ReferenciaBC::CEPcalefaccion], 3.0f);
}

TEST(Escala, EscalasIncompletasNoSeDan) {
  const TablaLocalidades t = ParseaTablaLocalidades(Tabla());
  const BaseCalculo bc = Lleno(t, "B4", 1);
  // An empty first boundary, too few, falling or unreadable boundaries: no scale at all,
  // in heating as in cooling.
  for (int c : {LimiteBC::DemandaRefrigeracion, LimiteBC::DemandaCalefaccion, LimiteBC::CEPtotal, LimiteBC::CEPACS,
                LimiteBC::EmisionesACS})
    for (int f = 0; f < 6; ++f) EXPECT_EQ(bc.LimitesCalificacion[f][c], 0.0f) << c << " " << f;
  // A scale that ends at E is one.
  EXPECT_TRUE(EscalaEstablecida(bc.LimitesCalificacion, LimiteBC::CEPcalefaccion));
  // The sixth boundary stays 0 as a mark that the scale has no F/G limit. It is the one place
  // where a value that does not rise is accepted.
  EXPECT_EQ(bc.LimitesCalificacion[5][LimiteBC::CEPcalefaccion], 0.0f);
  // Limits under a reference element are not the type's.
  EXPECT_FALSE(EscalaEstablecida(bc.LimitesCalificacion, LimiteBC::EmisionesTotales));
}

TEST(Escala, TerciarioSinTabla) {
  // The table carries an error and no entries, yet the tertiary scale must still be filled, since
  // it is made of fixed index boundaries and does not depend on the zone table.
  TablaLocalidades sinFichero;
  sinFichero.error = "no file";
  const BaseCalculo bc = Lleno(sinFichero, "C2", 5);
  const float indices[6] = {0.4f, 0.65f, 1.0f, 1.3f, 1.6f, 2.0f};
  // Eleven columns are compared here against ten in the residential tests: the tertiary fill also
  // writes lighting. The reference values are left alone, which the -7 below shows.
  for (int c = 0; c < 11; ++c)
    for (int f = 0; f < 6; ++f) EXPECT_FLOAT_EQ(bc.LimitesCalificacion[f][c], indices[f]);
  for (float v : bc.ValoresReferencia) EXPECT_EQ(v, -7.0f);
}

TEST(Escala, FicheroQueFalta) {
  pruebas::TempDir d;
  // A failed read reports through the error text and still returns a table that can be used.
  // Filling from it gives no scale instead of stopping the run.
  const TablaLocalidades t = LeeTablaLocalidades(d / "Localidades.xml");
  EXPECT_FALSE(t.error.empty());
  EXPECT_FALSE(EscalaEstablecida(Lleno(t, "D3", 0).LimitesCalificacion, LimiteBC::CEPtotal));
  // This file is well-formed XML, but its root is not Base_Datos, so the root name has to be
  // checked and not just the parse result.
  pruebas::writeFile(d / "Mala.xml", "<?xml version=\"1.0\"?>\n<Otra/>\n");
  EXPECT_FALSE(LeeTablaLocalidades(d / "Mala.xml").error.empty());
}

// The engine shows nothing itself: the first read hands the table's warning to the run that
// made it, and later runs read the same table without it.
TEST(Escala, ElAvisoDeLaTablaEsDeLaCorrida) {
  pruebas::TempDir d;
  pruebas::writeFile(d / "Localidades.xml",
                     "<Base_Datos><Localidad nombre=\"C2_peninsular\"><Tipo nombre=\"Bloque\">"
                     "<Referencia nombre=\"Nuevo\"><CEPACS>nada</CEPACS></Referencia></Tipo></Localidad>"
                     "</Base_Datos>");
  // The recorder has to exist before the table is read, because the last check is that no message
  // reached it. The warning must come back only through the string argument.
  platform::RecordingDialog rec;
  std::string aviso;
  TablaLocalidadesDe(d / "Localidades.xml", &aviso);
  EXPECT_NE(aviso.find("Valores no válidos en la tabla de escalas"), std::string::npos) << aviso;
  EXPECT_NE(aviso.find("el valor 'nada'"), std::string::npos) << aviso;
  std::string otra;
  // A fresh string is passed so that the check is about this call. Reusing the first one would
  // leave the earlier warning in it and prove nothing.
  TablaLocalidadesDe(d / "Localidades.xml", &otra);
  EXPECT_TRUE(otra.empty());
  EXPECT_TRUE(rec.messages.empty());
}

TEST(Escala, UnaLecturaPorEjecucion) {
  pruebas::TempDir d;
  pruebas::writeFile(d / "Localidades.xml", Tabla());
  // Both results are bound as references because the test compares addresses. Copies would always
  // differ, even if the table had been read only once.
  const TablaLocalidades& primera = TablaLocalidadesDe(d / "Localidades.xml");
  // The file is replaced by an empty table between the two calls. If the second call read it
  // again, the entries would be gone, so the last check fails even when the new table happened to
  // be stored at the same address.
  pruebas::writeFile(d / "Localidades.xml", "<?xml version=\"1.0\"?>\n<Base_Datos/>\n");
  const TablaLocalidades& segunda = TablaLocalidadesDe(d / "Localidades.xml");
  EXPECT_EQ(&primera, &segunda);
  EXPECT_FALSE(segunda.entradas.empty());
}

// The shipped table: the figures the README names, and nothing for what it does not.
TEST(Escala, TablaDelPrograma) {
  const TablaLocalidades t = LeeTablaLocalidades(RutaLocalidades(pruebas::programa()));
  ASSERT_TRUE(t.error.empty()) << t.error;
  const BaseCalculo d3 = Lleno(t, "D3", 0, ModoTrabajo::Existente, "Reforma");
  const float ep[6] = {54.2f, 87.8f, 136.1f, 209.3f, 375.6f, 473.2f};
  const float co2[6] = {12.2f, 19.9f, 30.8f, 47.3f, 83.7f, 100.4f};
  for (int f = 0; f < 6; ++f) {
    EXPECT_FLOAT_EQ(d3.LimitesCalificacion[f][LimiteBC::CEPtotal], ep[f]);
    EXPECT_FLOAT_EQ(d3.LimitesCalificacion[f][LimiteBC::EmisionesTotales], co2[f]);
  }
  // For an existing building the reference CEPtotal equals the fifth boundary of the same scale
  // (375.6 in ep). The default mode in the next check reads the new reference instead.
  EXPECT_FLOAT_EQ(d3.ValoresReferencia[ReferenciaBC::CEPtotal], 375.6f);
  EXPECT_FLOAT_EQ(Lleno(t, "D3", 0).ValoresReferencia[ReferenciaBC::CEPcalefaccion], 113.1f);
  // Every zone and type with a scale, and the columns it rates; a block's scale serves a
  // dwelling in it (2) as well.
  namespace L = LimiteBC;
  // An empty set states that the zone and type must have no scale at all. Zones C1, D1 and E1
  // never list cooling demand, and A3 has only the primary-energy scale, so these rows guard
  // against figures being filled in where none are expected.
  const struct {
    const char* zona;
    int tipologia;
    std::set<int> columnas;
  } establecidas[] = {
      {"D3", 0, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"C2", 0, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"B4", 0, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"C4", 0, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"D2", 0, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"C4", 1, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"C4", 2, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"E1", 0, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion}},
      {"A3", 0, {L::CEPtotal}},
      {"C1", 0, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion}},
      {"D3", 1, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"D3", 2, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"D1", 1, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion}},
      {"D1", 2, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion}},
      {"D1", 0, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion}},
      {"C1", 1, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion}},
      {"E1", 2, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion}},
      {"C2", 1, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"D2", 2, {L::CEPtotal, L::EmisionesTotales, L::DemandaCalefaccion, L::DemandaRefrigeracion}},
      {"B4", 1, {}},
      {"A3", 1, {}},
      {"B3", 0, {}},
      {"B4c", 0, {}},
  };
  for (const auto& e : establecidas) {
    const BaseCalculo bc = Lleno(t, e.zona, e.tipologia);
    // The comparison works both ways: a listed column without a scale fails, and so does a scale
    // in a column that is not listed. Adding a scale to the shipped table therefore means adding
    // it to this list.
    for (int c = 0; c < 10; ++c)
      EXPECT_EQ(EscalaEstablecida(bc.LimitesCalificacion, c), e.columnas.count(c) == 1)
          << e.zona << " " << e.tipologia << " " << kNombresLimites[static_cast<std::size_t>(c)];
  }
  // The block's scales of a certificate, as written there.
  const BaseCalculo bloque = Lleno(t, "D3", 2, ModoTrabajo::Existente, "Reforma");
  const float frio[6] = {5.5f, 8.9f, 13.9f, 21.3f, 26.3f, 32.4f};
  for (int f = 0; f < 6; ++f) EXPECT_FLOAT_EQ(bloque.LimitesCalificacion[f][L::DemandaRefrigeracion], frio[f]);
  EXPECT_FLOAT_EQ(bloque.ValoresReferencia[ReferenciaBC::CEPtotal], 298.1f);
}

// Every scale of the certificates' table (escala_residencial_limites_certificados.csv of the
// official data), row by row as it stands there, is the shipped table's: a dwelling in a
// block and a complete block read the same rows.
TEST(Escala, LasEscalasDeLosCertificadosSonLasDeLaTabla) {
  const TablaLocalidades t = LeeTablaLocalidades(RutaLocalidades(pruebas::programa()));
  ASSERT_TRUE(t.error.empty()) << t.error;
  namespace L = LimiteBC;
  constexpr int U = 0, B = 1, V = 2;  // single-family, complete block, dwelling in a block
  const struct {
    const char* zona;
    int tipologia;
    int columna;
    std::array<float, 6> limites;
  } filas[] = {
      {"E1", U, L::CEPtotal, {67.7f, 104.0f, 155.2f, 231.1f, 442.6f, 517.8f}},
      {"E1", U, L::EmisionesTotales, {15.1f, 23.2f, 34.5f, 51.5f, 102.3f, 119.7f}},
      {"E1", U, L::DemandaCalefaccion, {47.5f, 68.2f, 97.1f, 141.5f, 232.2f, 271.6f}},
      {"C1", U, L::CEPtotal, {35.8f, 58.1f, 90.0f, 138.4f, 254.1f, 305.0f}},
      {"C1", U, L::EmisionesTotales, {8.1f, 13.1f, 20.3f, 31.1f, 58.3f, 73.4f}},
      {"C1", U, L::DemandaCalefaccion, {19.7f, 32.0f, 49.5f, 76.2f, 125.7f, 147.0f}},
      {"D3", B, L::CEPtotal, {37.1f, 60.1f, 93.2f, 143.3f, 298.1f, 336.8f}},
      {"D3", B, L::EmisionesTotales, {8.4f, 13.6f, 21.1f, 32.4f, 66.3f, 79.6f}},
      {"D3", B, L::DemandaCalefaccion, {11.7f, 27.0f, 48.7f, 81.6f, 144.1f, 157.1f}},
      {"D3", B, L::DemandaRefrigeracion, {5.5f, 8.9f, 13.9f, 21.3f, 26.3f, 32.4f}},
      {"D1", V, L::CEPtotal, {37.5f, 57.7f, 86.1f, 128.2f, 271.9f, 318.1f}},
      {"D1", V, L::EmisionesTotales, {8.4f, 12.9f, 19.3f, 28.7f, 59.9f, 71.8f}},
      {"D3", U, L::CEPtotal, {54.2f, 87.8f, 136.1f, 209.3f, 375.6f, 473.2f}},
      {"D3", U, L::EmisionesTotales, {12.2f, 19.9f, 30.8f, 47.3f, 83.7f, 100.4f}},
      {"B4", U, L::CEPtotal, {29.1f, 50.2f, 81.9f, 128.6f, 243.7f, 292.5f}},
      {"B4", U, L::EmisionesTotales, {6.7f, 11.6f, 19.0f, 29.8f, 58.4f, 71.8f}},
      {"B4", U, L::DemandaCalefaccion, {9.7f, 18.4f, 31.1f, 49.9f, 83.6f, 102.8f}},
      {"B4", U, L::DemandaRefrigeracion, {13.9f, 20.0f, 28.4f, 41.4f, 50.9f, 62.6f}},
      {"C2", U, L::CEPtotal, {39.7f, 64.4f, 99.9f, 153.6f, 272.5f, 318.8f}},
      {"C2", U, L::EmisionesTotales, {9.0f, 14.6f, 22.7f, 34.9f, 62.8f, 75.3f}},
      {"C2", U, L::DemandaCalefaccion, {19.7f, 32.0f, 49.5f, 76.2f, 125.7f, 147.0f}},
      {"C2", U, L::DemandaRefrigeracion, {3.9f, 6.4f, 9.9f, 15.2f, 18.3f, 22.5f}},
      {"C4", V, L::CEPtotal, {26.2f, 45.2f, 73.7f, 115.8f, 237.0f, 267.8f}},
      {"C4", V, L::EmisionesTotales, {6.0f, 10.4f, 16.9f, 26.5f, 54.9f, 62.1f}},
      {"C4", V, L::DemandaCalefaccion, {7.7f, 17.9f, 32.4f, 54.2f, 99.8f, 108.8f}},
      {"C4", V, L::DemandaRefrigeracion, {7.8f, 12.6f, 19.5f, 30.0f, 36.9f, 45.4f}},
      {"C4", U, L::CEPtotal, {38.8f, 67.0f, 109.3f, 171.6f, 305.1f, 384.4f}},
      {"C4", U, L::EmisionesTotales, {8.9f, 15.3f, 25.0f, 39.3f, 70.8f, 87.1f}},
      {"C4", U, L::DemandaCalefaccion, {19.7f, 32.0f, 49.5f, 76.2f, 125.7f, 147.0f}},
      {"C4", U, L::DemandaRefrigeracion, {13.9f, 20.0f, 28.4f, 41.4f, 50.9f, 62.6f}},
      {"D2", U, L::CEPtotal, {51.6f, 83.6f, 129.6f, 199.3f, 357.4f, 461.1f}},
      {"D2", U, L::EmisionesTotales, {11.6f, 18.8f, 29.2f, 44.8f, 79.2f, 103.8f}},
      {"D2", U, L::DemandaCalefaccion, {28.9f, 46.8f, 72.6f, 111.6f, 178.3f, 208.6f}},
      {"D2", U, L::DemandaRefrigeracion, {3.9f, 6.4f, 9.9f, 15.2f, 18.3f, 22.5f}},
      {"D3", V, L::CEPtotal, {37.1f, 60.1f, 93.2f, 143.3f, 298.1f, 336.8f}},
      {"D3", V, L::EmisionesTotales, {8.4f, 13.6f, 21.1f, 32.4f, 66.3f, 79.6f}},
      {"D3", V, L::DemandaCalefaccion, {11.7f, 27.0f, 48.7f, 81.6f, 144.1f, 157.1f}},
      {"D3", V, L::DemandaRefrigeracion, {5.5f, 8.9f, 13.9f, 21.3f, 26.3f, 32.4f}},
      {"D3", U, L::DemandaCalefaccion, {28.9f, 46.8f, 72.6f, 111.6f, 178.3f, 208.6f}},
      {"D3", U, L::DemandaRefrigeracion, {10.0f, 14.3f, 20.4f, 29.7f, 36.7f, 45.1f}},
  };
  // Each block row is tried with its own typology and with the other one: 3 - 1 gives 2 and 3 - 2
  // gives 1. A single-family row has no partner, so it is simply run twice with 0.
  for (const auto& f : filas)
    for (const int tipologia : {f.tipologia, f.tipologia == U ? U : 3 - f.tipologia}) {
      const BaseCalculo bc = Lleno(t, f.zona, tipologia, ModoTrabajo::Existente, "Reforma");
      for (std::size_t k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(bc.LimitesCalificacion[k][f.columna], f.limites[k])
            << f.zona << " " << tipologia << " " << kNombresLimites[static_cast<std::size_t>(f.columna)] << " " << k;
      // On a boundary the worse letter; just under it, the better one.
      const std::string letras = "ABCDEFG";
      // Each boundary is tested from both sides. For the first row, 67.7 must give B and 67.65
      // must give A; at the last boundary, 517.8 gives G and 517.75 gives F. The final argument is
      // false because a new building would never get F or G. The step of 0.05 is half of the last
      // decimal in the figures, so it never reaches the boundary below.
      for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(LetraColumna(f.limites[k], bc.LimitesCalificacion, f.columna, false), letras.substr(k + 1, 1))
            << f.zona << " " << k;
        EXPECT_EQ(LetraColumna(f.limites[k] - 0.05f, bc.LimitesCalificacion, f.columna, false), letras.substr(k, 1))
            << f.zona << " " << k;
      }
    }
}

}  // namespace

// Every row of the register export's scales (escala_residencial_limites_registro.csv of the
// official data the generator reads) is the shipped table's, read as the program reads it:
// its zones are peninsular, its type is the first word of the type column.
TEST(Escala, LasEscalasDelRegistroSonLasDeLaTabla) {
  const TablaLocalidades t = LeeTablaLocalidades(RutaLocalidades(pruebas::programa()));
  ASSERT_TRUE(t.error.empty()) << t.error;
  std::ifstream f(pruebas::datosOficiales() / "escala_residencial_limites_registro.csv");
  ASSERT_TRUE(f) << "the official data are missing from " << pruebas::datosOficiales();
  const std::map<std::string, int> columnas{{"EPnren", LimiteBC::CEPtotal},
                                            {"CO2", LimiteBC::EmisionesTotales},
                                            {"demanda_calefaccion", LimiteBC::DemandaCalefaccion},
                                            {"demanda_refrigeracion", LimiteBC::DemandaRefrigeracion}};
  std::string linea;
  // The header has to be dropped here, because its column titles would otherwise be taken for a
  // row and fail the lookup of the indicator.
  std::getline(f, linea);  // header
  int filas = 0;
  while (std::getline(f, linea)) {
    if (linea.empty()) continue;
    std::vector<std::string> campos;
    std::stringstream ss(linea);
    // The split is a plain cut at each comma, so quoted fields containing commas are not
    // supported. An empty field at the very end of a line is not counted, which matters for the
    // minimum of twelve below.
    for (std::string c; std::getline(ss, c, ',');) campos.push_back(c);
    ASSERT_GE(campos.size(), 12u) << linea;
    const std::string zona = campos[0];
    // Only the start of the text decides: anything that does not begin with Bloque is taken as
    // single-family.
    const int tipologia = campos[1].rfind("Bloque", 0) == 0 ? 1 : 0;
    // The name is asserted before at() is called, since at() throws on an unknown key and the
    // message would not show which indicator was at fault.
    ASSERT_EQ(columnas.count(campos[3]), 1u) << campos[3];
    const int columna = columnas.at(campos[3]);
    SCOPED_TRACE(zona + " " + campos[1].substr(0, campos[1].find(' ')) + " " + campos[3]);
    // A whole block and a dwelling in it read the same scale.
    for (const int tipo : tipologia == 1 ? std::vector<int>{1, 2} : std::vector<int>{0}) {
      const BaseCalculo bc = Lleno(t, zona.c_str(), tipo, ModoTrabajo::Existente, "Reforma <25% envolvente");
      for (std::size_t k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(bc.LimitesCalificacion[k][columna], std::stof(campos[5 + k])) << k;
    }
    ++filas;
  }
  // The count catches a file that is cut short or holds only its header; with no rows the loop
  // would otherwise pass without comparing anything.
  EXPECT_EQ(filas, 35);
}

// Only the Canary Islands read the extra-peninsular key: the peninsula, the Balearic Islands,
// Ceuta and Melilla share one table.
TEST(Escala, SoloCanariasLeeLaClaveExtrapeninsular) {
  const TablaLocalidades t = LeeTablaLocalidades(RutaLocalidades(pruebas::programa()));
  ASSERT_TRUE(t.error.empty()) << t.error;
  // The second argument adds to the suffix and does not replace it: A3 needs true to become
  // extra-peninsular, while a code ending in c is so even with false.
  EXPECT_EQ(ClaveZona("A3", false), "A3_peninsular");
  EXPECT_EQ(ClaveZona("A3", true), "A3_extrapeninsular");
  EXPECT_EQ(ClaveZona("alfa3c", false), "alpha3_extrapeninsular");
  // A house in Melilla (A3) takes the peninsular A3 primary-energy scale.
  BaseCalculo melilla;
  // LlenaEscala is called directly because Lleno leaves the last field of EntradaEscala at its
  // default. The two calls differ only in that field, so the different results come from it alone.
  LlenaEscala(t, EntradaEscala{"A3", 0, ModoTrabajo::Existente, "Reforma <25% envolvente", false}, melilla);
  EXPECT_TRUE(EscalaEstablecida(melilla.LimitesCalificacion, LimiteBC::CEPtotal));
  EXPECT_FLOAT_EQ(melilla.LimitesCalificacion[0][LimiteBC::CEPtotal], 19.1f);
  BaseCalculo canaria;
  LlenaEscala(t, EntradaEscala{"A3", 0, ModoTrabajo::Existente, "Reforma <25% envolvente", true}, canaria);
  EXPECT_FALSE(EscalaEstablecida(canaria.LimitesCalificacion, LimiteBC::CEPtotal));
}
