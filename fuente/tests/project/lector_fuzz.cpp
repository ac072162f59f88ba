// Truncated, malformed and hostile project files: always a clear message or a
// sound project, never a crash, and a refused file leaves the project as it was.

#include <gtest/gtest.h>

#include <random>

#include "Rutas.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/LectorProyecto.h"

namespace {

// Replaces the steps that an opening hands to other modules with functions that do nothing, so
// only the reader is exercised. Each one is filled in because calling an empty std::function
// throws.
lector::ServiciosApertura SinVecinos() {
  lector::ServiciosApertura s;
  s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
  s.AsignaZonaClimatica = [](EstadoPrograma&, const std::string&, const std::string&, bool) {};
  s.AplicaCondicionesUso = [](EstadoPrograma&, const std::string&) {};
  return s;
}

// The well-formed project from which the damaged ones are made. It is read from disk on every
// call, so a change made for one case never reaches the next.
std::string Casa() { return pruebas::readFile(pruebas::fixtures() / "project" / "lector" / "casa.xml"); }

// What must hold of any project the reader lets in.
void ExpectProyectoSano(const Edificio& e) {
  // The Ultimo fields hold the last index, not a count, and -1 means none. That is why they are
  // only checked from above.
  const Construccion c = e.GetConstruccion();
  EXPECT_LE(c.UltimoTipoCubiertaHz, 2);
  EXPECT_LE(c.UltimoTipoCubiertaIncl, 2);
  EXPECT_LE(c.UltimoTipoCubiertaOtra, 1);
  EXPECT_LE(c.UltimoTipoMuroExt, 4);
  EXPECT_LE(c.UltimoTipoMuroOtro, 1);
  EXPECT_LE(c.UltimoTipoSueloTerreno, 2);
  EXPECT_LE(c.UltimoTipoSueloOtro, 1);
  EXPECT_GE(c.Clase_de_higrometria, 0);
  EXPECT_LE(c.Clase_de_higrometria, 2);
  EXPECT_LE(e.GetVentilacion().IndiceTipologias, 5);
  const DatosGenerales dg = e.GetDatosGenerales();
  EXPECT_GE(dg.Tipologia_edificio, 0);
  EXPECT_LE(dg.Tipologia_edificio, 14);
  EXPECT_GE(dg.VisitasAdicionales, 0);
  EXPECT_LE(dg.VisitasAdicionales, 2);
  // Days are numbered from 1, so element 0 of the calendar is left out of the check.
  for (int d = 1; d <= 365; ++d) {
    EXPECT_GE(dg.CalendarioAnual[d], 0);
    EXPECT_LE(dg.CalendarioAnual[d], 9);
  }
  for (int h = 0; h < e.NumHuecos(); ++h)
    for (const ColumnaHuecos& col : e.GetHuecos(h)->Columnas) EXPECT_LE(col.NumVentanas(), 999);
  // Each layer must point to one of the building's own materials. Addresses are compared, not
  // names, so an equal material from elsewhere would fail.
  for (int s = 0; s < NumSlotsComposicion; ++s) {
    const composicion& comp = *e.GetComposicion(s);
    for (int k = 0; k < comp.NumCapas(); ++k) {
      bool enPool = false;
      for (int m = 0; m < e.NumMateriales(); ++m) enPool = enPool || e.GetMaterial(m) == comp.GetMaterial(k);
      EXPECT_TRUE(enPool);
    }
  }
}

// Opens `bytes` as a project over a previous one and checks the outcome.
void Abre(const std::string& bytes, const std::string& caso) {
  // Adds the case's label to failures reported from here on, including those inside
  // ExpectProyectoSano; without it a failure in the loops would not say which input caused it.
  SCOPED_TRACE(caso);
  pruebas::TempDir dir;
  pruebas::writeFile(dir / "p.xml", bytes);
  // Not passed to anyone, yet it collects the messages, so it has to exist before the file is
  // opened.
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  // Sets up a previous project with a known title and notes. A refusal must leave all of it in
  // place, and an opening must leave none of it.
  estado.GestorEdificios->NuevoProyecto();
  DatosGenerales dg = estado.EdificioActivo()->GetDatosGenerales();
  dg.Edificio_Titulo = "anterior";
  estado.EdificioActivo()->SetDatosGenerales(dg);
  estado.NotasVisitas.fill("nota anterior");
  Edificio* antes = estado.EdificioActivo();

  const auto r = lector::AbreProyecto(estado, dir / "p.xml", SinVecinos());
  if (!r.abierto) {
    // Protects the call to back() on the next line. ASSERT only leaves this function, so the
    // caller's loop still goes on to its next case.
    ASSERT_FALSE(rec.messages.empty());
    EXPECT_FALSE(rec.messages.back().text.empty());
    EXPECT_EQ(estado.EdificioActivo(), antes);
    EXPECT_EQ(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "anterior");
    EXPECT_EQ(estado.NotasVisitas[0], "nota anterior");
    return;
  }
  // (The new building may reuse the old one's address: compare contents.)
  EXPECT_NE(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "anterior");
  for (const std::string& n : estado.NotasVisitas) EXPECT_NE(n, "nota anterior");
  ExpectProyectoSano(*estado.EdificioActivo());
}

TEST(LectorFuzz, TruncatedFiles) {
  const std::string casa = Casa();
  // Starts with an empty file and cuts 97 bytes later each time. The complete file is never
  // reached, because n stays below its size.
  for (std::size_t n = 0; n < casa.size(); n += 97) Abre(casa.substr(0, n), "truncated at " + std::to_string(n));
}

TEST(LectorFuzz, MutatedBytes) {
  const std::string casa = Casa();
  // A fixed seed makes a failing mutation repeatable with the same standard library; the
  // distributions may give other values with another one.
  std::mt19937 azar(20240305);
  // Needs a fixture that is not empty: with size 0, the subtraction would wrap round to the
  // largest size_t.
  std::uniform_int_distribution<std::size_t> posicion(0, casa.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 150; ++i) {
    std::string mutado = casa;
    // Changes 1 to 5 bytes in turn: one for i = 0, five for i = 4, one again for i = 5. A position
    // may come up twice, and a new byte may equal the old one, so fewer may really differ.
    for (int k = 0; k < 1 + i % 5; ++k) mutado[posicion(azar)] = static_cast<char>(byte(azar));
    Abre(mutado, "mutation " + std::to_string(i));
  }
}

// The fixture with `antes` replaced by `despues` (once).
std::string Cambia(const std::string& antes, const std::string& despues) {
  std::string s = Casa();
  const std::size_t p = s.find(antes);
  // If the text is not in the fixture, this names it, and then replace throws out_of_range, so a
  // case can't pass without its change.
  EXPECT_NE(p, std::string::npos) << antes;
  return s.replace(p, antes.size(), despues);
}

std::string Repite(const std::string& trozo, int veces) {
  std::string s;
  for (int i = 0; i < veces; ++i) s += trozo;
  return s;
}

TEST(LectorFuzz, HostileCountsAndIndices) {
  const std::string medida = "<Medida name=\"3,00\" precio=\"1500,50\" amortizacion=\"7,25\"/>";
  // The first of each pair must match the fixture character for character. Where the second begins
  // with the same opening tag, the hostile elements are put in front of the fixture's own.
  const std::pair<std::string, std::string> casos[] = {
      {"<Numero_ventanas_sur name=\"3\"/>", "<Numero_ventanas_sur name=\"1000000000\"/>"},
      {"<Numero_ventanas_sur name=\"3\"/>", "<Numero_ventanas_sur name=\"-1e30\"/>"},
      {"<Enero C1=\"3,00\" C2=\"1,00\"/>", "<Enero C1=\"1e12\" C2=\"-7\" C3=\"nan\"/>"},
      {"<IndiceMaterial name=\"2\"/>",
       "<IndiceMaterial name=\"99999\"/><IndiceMaterial name=\"0\"/>"
       "<IndiceMaterial name=\"-5\"/><IndiceMaterial name=\"1e40\"/>"},
      {"<Aplicacion name=\"MuroExt1\">", "<Aplicacion name=\"NoEsUnElemento\">"},
      {medida, "<Medida name=\"1e12\"/><Medida name=\"-3\"/><Medida name=\"286\"/>"},
      {"<CubiertasIncl/>", "<CubiertasIncl>" + Repite("<x/>", 50) + "</CubiertasIncl>"},
      {"<MurosOtros/>", "<MurosOtros>" + Repite("<Muro_otro/>", 20) + "</MurosOtros>"},
      {"<Tipologias>", "<Tipologias>" + Repite("<Tipologia/>", 40)},
      {"<Pruebas>", "<Pruebas>" + Repite("<Visita/>", 60)},
      {"<Clase_de_higrometria name=\"3\"/>", "<Clase_de_higrometria name=\"1e9\"/>"},
      {"<Tipologia_edificio name=\"0\"/>", "<Tipologia_edificio name=\"-2147483648\"/>"},
      {"<Huecos>", "<Huecos>" + Repite("<Hueco><Numero_ventanas_norte name=\"999999\"/></Hueco>", 300)},
      {"<Espesor_forjado name=\"0,30\"/>", "<Espesor_forjado name=\"treinta\"/>"},
      {"<Instalaciones>", "<Instalaciones>" + Repite("<Tipo_sistema><Fabricante/></Tipo_sistema>", 30)},
  };
  // Each case starts from a fresh fixture and carries one change. Either outcome is accepted, as
  // long as Abre finds a message with the old project intact or a sound new one.
  for (const auto& [antes, despues] : casos) Abre(Cambia(antes, despues), despues.substr(0, 60));
}

TEST(LectorFuzz, HugeWindowCountIsCappedWithAMessage) {
  pruebas::TempDir dir;
  pruebas::writeFile(dir / "p.xml",
                     Cambia("<Numero_ventanas_sur name=\"3\"/>", "<Numero_ventanas_sur name=\"1000000000\"/>"));
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  ASSERT_TRUE(lector::AbreProyecto(estado, dir / "p.xml", SinVecinos()).abierto);
  // Capped at the page's 999, which are more than this building's envelope holds: told too, and
  // kept, the calculation refused until they are corrected.
  EXPECT_EQ(estado.EdificioActivo()->GetHuecos(0)->Columnas[3].NumVentanas(), 999);
  // The capped count and the envelope that is too small are told together in one dialog, so both
  // texts are looked for in the same message.
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "AVISO");
  EXPECT_NE(rec.messages[0].text.find("999"), std::string::npos);
  EXPECT_NE(rec.messages[0].text.find("'Nº de huecos por orientación'"), std::string::npos) << rec.messages[0].text;
}

TEST(LectorFuzz, WrongRootsAndGarbage) {
  Abre("", "empty");
  // The length is given because the literal starts with a zero byte: without it the string would
  // end there and repeat the empty case.
  Abre(std::string("\x00\x01\x02\xff\xfe", 5), "binary");
  Abre("<?xml version=\"1.0\"?><Otro/>", "wrong root");
  Abre("<?xml version=\"1.0\"?><DatosEnergeticosDelEdificio>", "unclosed root");
  // All three levels are there but Talvo holds nothing, so every section is missing at once.
  Abre(
      "<DatosEnergeticosDelEdificio><DatosPersonalizados><Talvo/></DatosPersonalizados>"
      "</DatosEnergeticosDelEdificio>",
      "empty project node");
  // 5000 levels that are never closed: the file is malformed and also tries the parser's handling
  // of depth.
  Abre(Repite("<a>", 5000), "deep nesting");
}

TEST(LectorFuzz, EightBitTextIsReadAsWindows1252) {
  // Older projects hold 8-bit text under a UTF-8 declaration.
  pruebas::TempDir dir;
  // The literal is split because a hex escape takes in every hex digit that follows: "\xe1" joined
  // to "diz" would be read as \xe1d.
  pruebas::writeFile(dir / "p.xml", Cambia("Casa de prueba",
                                           "C\xe1"
                                           "diz \xf1"
                                           "and\xfa"));
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  ASSERT_TRUE(lector::AbreProyecto(estado, dir / "p.xml", SinVecinos()).abierto);
  // The bytes E1, F1 and FA are á, ñ and ú in Windows-1252, and the title must come out as UTF-8.
  EXPECT_EQ(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "Cádiz ñandú");
}

}  // namespace
