// Import of regional inspection reports: names, general data, envelope slots,
// window groups and thermal bridges, each over a small report.

#include "app/ImportaIEE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>

#include "ProgramaCalculo.h"
#include "Rutas.h"
#include "app/CompruebaEdificio.h"
#include "app/TablasIEE.h"
#include "dominio/TablasLocalidades.h"
#include "engine/Cotas.h"
#include "engine/calculo.h"
#include "funbas/Elementos.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "project/LectorProyectoSecciones.h"
#include "project/LectorProyectoTexto.h"
#include "results/Certificacion.h"

namespace {

using iee::ResultadoIEE;

// Parses a report body (the children of `expediente`) and imports it into `e`.
ResultadoIEE Importa(Edificio& e, const std::string& cuerpo, const std::string& ruta = "/obras/informe.xml") {
  // The body is wrapped in the root element so a test can give just its children. EXPECT is used
  // because ASSERT needs a function that returns nothing; a malformed body is therefore reported
  // as a failure and the import below still runs on whatever root came back.
  const auto abierto = platform::parseXml("<expediente>" + cuerpo + "</expediente>", "expediente");
  EXPECT_TRUE(abierto.ok) << abierto.message;
  // This is the reading step alone. Tests that need a climate zone, the hot water or the envelope
  // limits call CompletaInformeIEE afterwards with the same building and the same result, to which
  // that step may add messages.
  return iee::LeeInformeIEE(abierto.root, ruta, e);
}

// Goes from the slot's name to its index and from there to its composition, so an expectation
// names the element it means and does not depend on how the slots are numbered.
float U(const Edificio& e, const char* slot) { return e.GetComposicion(TFunBas::IndiceElemento(slot))->U; }

// These functions take plain text and need no building. Town, province and professional title each
// have their own rule for a name that is not found, and those rules differ: a capital for a town,
// the input unchanged for a province or a title.
TEST(ImportaIEE, NombresDeProvinciasLocalidadesYTitulaciones) {
  struct Caso {
    const char* provincia;
    const char* municipio;
    const char* esperado;
  };
  // A town is looked up inside its province, so ALDAIA under ALICANTE ends as the capital, just as
  // an invented or empty name does. The province must be written as the report writes it: the
  // program's own spelling, Valencia/València, finds nothing and gives an empty text, not a
  // capital.
  const Caso localidades[] = {
      {"VALENCIA", "ALCÁCER", "Alcàsser"},
      {"VALENCIA", "BENETÚSSER", "Valencia"},
      {"VALENCIA", "NO EXISTE", "Valencia"},
      {"VALENCIA", "LLÍRIA", "Llíria"},
      {"ALICANTE", "L'ORXA", "Orxa (l')/Lorcha"},
      {"ALICANTE", "LA NOVA TABARCA", "Alicante/Alacant"},
      {"ALICANTE", "ALDAIA", "Alicante/Alacant"},
      {"CASTELLÓN", "MAL CODIF.ANTES S.MORO", "Sant Joan de Moró"},
      {"CASTELLÓN", "", "Castellón de la Plana/Castelló de la Plana"},
      {"Valencia/València", "ALCÁCER", ""},
      {"", "ALDAIA", ""},
      // The table's character references are names, not markup.
      {"VALENCIA", "CORTES DE PALLÁS", "Cortes de Pallás"},
      {"VALENCIA", "CANET D'EN BERENGUER", "Canet d'En Berenguer"},
      {"ALICANTE", "LA TORRE DE LES MANÇANES", "Torremanzanas/Torre de les Maçanes (la)"},
  };
  for (const Caso& c : localidades)
    EXPECT_EQ(iee::LocalidadIEE(c.provincia, c.municipio), c.esperado) << c.provincia << " / " << c.municipio;
  // The match is exact, accents and capitals included. CASTELLON without its accent and Valencia
  // in mixed case are not recognised and come back as they went in, so a caller cannot take a
  // non-empty answer as proof that the province was known.
  EXPECT_EQ(iee::ProvinciaIEE("VALENCIA"), "Valencia/València");
  EXPECT_EQ(iee::ProvinciaIEE("CASTELLON"), "CASTELLON");
  EXPECT_EQ(iee::ProvinciaIEE("Valencia"), "Valencia");
  // A known title is turned into the program's spelling, and one outside that list is kept letter
  // for letter instead of being dropped.
  EXPECT_EQ(iee::TitulacionIEE(true, "ARQUITECTO TÉCNICO"), "Arquitecto técnico");
  EXPECT_EQ(iee::TitulacionIEE(true, "INGENIERO DE CAMINOS, CANALES Y PUERTOS"),
            "INGENIERO DE CAMINOS, CANALES Y PUERTOS");
  // The flag decides what an empty text means: with true it stays empty, with false it becomes
  // Arquitecto. The latter is also what a report without an inspector ends up with in a later
  // test.
  EXPECT_EQ(iee::TitulacionIEE(true, ""), "");
  EXPECT_EQ(iee::TitulacionIEE(false, ""), "Arquitecto");
}

TEST(ImportaIEE, NombreDelProyectoYExtension) {
  // The extension is cut whatever its case and the suffix is added without looking for one already
  // there: casa_IEE.xml gives casa_IEE_IEE.xml. In these cases the project's path thus differs
  // from the report's, even when the report is itself named like an imported project. A path with
  // no extension just gains the ending.
  EXPECT_EQ(iee::NombreProyectoIEE("/obras/informe.xml"), "/obras/informe_IEE.xml");
  EXPECT_EQ(iee::NombreProyectoIEE("/obras/INFORME.XML"), "/obras/INFORME_IEE.xml");
  EXPECT_EQ(iee::NombreProyectoIEE("/p/casa_IEE.xml"), "/p/casa_IEE_IEE.xml");
  EXPECT_EQ(iee::NombreProyectoIEE("/p/sin"), "/p/sin_IEE.xml");
  EXPECT_TRUE(iee::EsFicheroXml("/obras/INFORME.XML"));
  EXPECT_FALSE(iee::EsFicheroXml("/obras/informe.txt"));
}

TEST(ImportaIEE, DatosGeneralesInspectorYViviendas) {
  Edificio e;
  // One report carries all the general data, so the expectations below also show that the parts do
  // not disturb each other. It mixes deliberate irregularities: decimal commas, a dwelling code in
  // lower case, a fractional storey count, a missing second surname and a file name with a space,
  // which becomes the building's title.
  const ResultadoIEE r = Importa(e,
                                 R"(<portada><infoadtva direccion="Calle Mayor" numero="5" cp="46001"
                                      fechaconstruccion="1975" ref_catastral="123ABC" legislacion="NBE-CT-79"
                                      provincia="VALENCIA" municipio="ALCÁCER"/>
                                    <inspector nombre="Ana" apellido1="Gil" nif="1X" titulacion="ARQUITECTO TECNICO"
                                      provincia="ALICANTE" municipio="ALCOI" email="a@b.es"/></portada>
                                    <datos_generales><datos_edificio fecha_inspeccion="03/02/2020" altura_forjados="2,7">
                                      <tipos_vivienda><t numero="4" superficie="80" codigo="A"/>
                                        <t numero="6" superficie="65" codigo="B"/><t numero="3" superficie="10" codigo="a"/>
                                      </tipos_vivienda></datos_edificio>
                                      <obstaculos HS="12" DS="30"/></datos_generales>
                                    <escaleras><escalera plantas_sobre_rasante="5,8" plantas_bajo_rasante="1"/></escaleras>)",
                                 "/obras/Bloque norte.xml");
  const DatosGenerales dg = e.GetDatosGenerales();
  EXPECT_EQ(dg.Modo_trabajo, ModoTrabajo::Existente);
  EXPECT_EQ(dg.Modo_Vision, "Simplificado");
  // The value depends on the total of dwellings: 1 here, with 4 + 6 + 3 of them, and 0 for a
  // report with a single dwelling, as the next test shows.
  EXPECT_EQ(dg.Tipologia_edificio, 1);
  EXPECT_EQ(dg.Edificio_Titulo, "Bloque norte");
  EXPECT_EQ(dg.Edificio_Direccion, "Calle Mayor 5");
  EXPECT_EQ(dg.ReferenciaCatastral, "123ABC");
  EXPECT_EQ(dg.Fecha, "03/02/2020");
  EXPECT_EQ(dg.TipoVentilacion2, "Hibrida");
  // Name and two surnames are joined with one space between each, present or not. With no second
  // surname the separator stays at the end, and with none of the three the result is two spaces.
  EXPECT_EQ(dg.Certificador_Nombre, "Ana Gil ");
  EXPECT_EQ(dg.Certificador_Profesion, "Arquitecto técnico");
  // The building's general data keep the province as the report spells it, while the result object
  // carries the program's spelling. Code that selects an entry in a list of the program's names
  // needs the one in the result.
  EXPECT_EQ(dg.Certificador_Provincia, "ALICANTE");
  EXPECT_EQ(r.ProvinciaCertificador, "Alicante/Alacant");
  EXPECT_EQ(r.LocalidadCertificador, "Alcoy/Alcoi");
  EXPECT_EQ(e.GetLocalizacion().Provincia, "Valencia/València");
  EXPECT_EQ(e.GetLocalizacion().Ciudad, "Alcàsser");
  // 4 x 80 + 6 x 65 + 3 x 10; a code outside A..F keeps its dwellings too, as a typology of its own.
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->Suelo_habitable_m2, 740.0f);
  // The volume is the floor area times the storey height, here 740 x 2.7 = 1998 m3. The height is
  // written with a decimal comma, so reading it as 2 would already fail here.
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->Volumen_total_m3, 740.0f * 2.7f);
  const Ventilacion v = e.GetVentilacion();
  // This is the index of the last typology in use, not their number: three typologies give 2, and
  // a single one gives 0.
  EXPECT_EQ(v.IndiceTipologias, 2);
  // The first figure is the number of dwellings of the entry. The other three are the same in all
  // three typologies, as the report's entries say nothing that would tell them apart.
  EXPECT_EQ(v.Tipologias[0], (TipologiaVivienda{4, 2, 1, 2}));
  EXPECT_EQ(v.Tipologias[1], (TipologiaVivienda{6, 2, 1, 2}));
  EXPECT_EQ(v.Tipologias[2], (TipologiaVivienda{3, 2, 1, 2}));
  EXPECT_FLOAT_EQ(v.nrenovventilacion, 0.63f);
  EXPECT_EQ(v.Calcular_Renov_h_segun_HS3, "No");
  const ObstaculosRemotos o = e.GetObstaculosRemotos();
  // HS goes to the height and DS to the distance of the southern obstacle; swapping them would
  // give 30 and 12. An orientation the report leaves out stays at 0, as the west does.
  EXPECT_FLOAT_EQ(o[ObstaculosRemotos::Sur_Altura], 12.0f);
  EXPECT_FLOAT_EQ(o[ObstaculosRemotos::Sur_Distancia], 30.0f);
  EXPECT_FLOAT_EQ(o[ObstaculosRemotos::Oeste_Altura], 0.0f);
  // A fraction in a count is cut, not rounded: 5.8 storeys would be 6 if rounded.
  EXPECT_EQ(e.GetConstruccion().NPlantasSobreRasante, 5);
  EXPECT_EQ(e.GetConstruccion().NPlantasBajoRasante, 1);
  // 5,8 storeys are five, told as the pages tell a fraction in a count.
  ASSERT_EQ(r.Avisos.size(), 2u) << r.Avisos[0];
  // Messages keep the order in which the parts are read: the dwelling types come before the
  // staircase. The expectations use fixed positions, so a change in the reading order breaks them
  // even with the same texts.
  EXPECT_EQ(r.Avisos[0],
            "El tipo de vivienda 'a' del informe tiene un código que no es ninguno de 'A' a 'F': se leen sus 3 "
            "viviendas como una tipología más; revise las tipologías de vivienda.");
  EXPECT_EQ(r.Avisos[1],
            "La escalera del informe: 'plantas_sobre_rasante' de 'escalera' tiene el valor 5,8, que no es un número "
            "entero: se toma 5.");
}

TEST(ImportaIEE, ViviendaUnicaSoloCodigoBYSinDatos) {
  {
    Edificio e;
    // One dwelling of 90 m2 with no storey height given: 1 x 90 x 3.0 = 270 m3. The missing
    // attribute takes the default without a message being expected of it.
    Importa(e, R"(<datos_generales><datos_edificio><tipos_vivienda>
                    <t numero="1" superficie="90" codigo="A"/></tipos_vivienda></datos_edificio></datos_generales>)");
    EXPECT_EQ(e.GetDatosGenerales().Tipologia_edificio, 0);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->Volumen_total_m3, 270.0f);  // storey height 3.0 by default
  }
  {
    // Only code B: it takes the first typology, so none keeps a stale count.
    Edificio e;
    Importa(e, R"(<datos_generales><datos_edificio><tipos_vivienda>
                    <t numero="3" superficie="70" codigo="B"/></tipos_vivienda></datos_edificio></datos_generales>)");
    // Code B alone lands at index 0, with its 3 dwellings, so the position of a typology follows
    // the entries read and not the letter of its code.
    EXPECT_EQ(e.GetVentilacion().IndiceTipologias, 0);
    EXPECT_EQ(e.GetVentilacion().Tipologias[0], (TipologiaVivienda{3, 2, 1, 2}));
    EXPECT_EQ(e.GetDatosGenerales().Tipologia_edificio, 1);
  }
  {
    Edificio e;
    // The date has a year first and a month of 31, so it cannot be read as day, month and year.
    // The result then holds no date at all, and the one message quotes the text as written.
    const ResultadoIEE r =
        Importa(e, R"(<datos_generales><datos_edificio fecha_inspeccion="2020/31/12"/></datos_generales>)");
    // With no portada the joined texts still contain their separators: two spaces for the name
    // and, below, one for the address between street and number. A test for an empty string would
    // therefore not detect that these data are missing.
    EXPECT_EQ(e.GetDatosGenerales().Certificador_Nombre, "  ");
    EXPECT_EQ(e.GetDatosGenerales().Certificador_Profesion, "Arquitecto");
    EXPECT_EQ(e.GetDatosGenerales().Edificio_Direccion, " ");
    EXPECT_FALSE(r.Fecha.has_value());
    ASSERT_EQ(r.Avisos.size(), 1u);
    EXPECT_NE(r.Avisos[0].find("2020/31/12"), std::string::npos);
    EXPECT_EQ(e.GetConstruccion().NPlantasSobreRasante, 0);
  }
}

// Builds one flat roof with a shaded area of 1 m2. The transmittance is text, not a number, so
// that callers can pass a decimal comma or something that is no number; the area defaults to 10
// m2, which makes a slot's area show how many roofs joined it.
std::string Plana(const char* u, const char* total = "10") {
  return std::string(R"(<c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor=")") + u +
         R"("/><area_cubierta area_total=")" + total + R"(" area_sombra="1"/></c>)";
}

TEST(ImportaIEE, CubiertasPorTransmitancia) {
  {
    Edificio e;
    // Comma and point must give the same number, or these two roofs would take two slots. Joined,
    // they add both areas: 40 + 60 = 100 m2 in total and 1 + 1 = 2 m2 in shade.
    const ResultadoIEE r = Importa(e, "<cubiertas>" + Plana("0,5", "40") + Plana("0.5", "60") + "</cubiertas>");
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaCubiertaHzSol[0], 100.0f);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaCubiertaHzSombra[0], 2.0f);
    EXPECT_FLOAT_EQ(U(e, "TechoExt1"), 0.5f);
    // The counter holds distinct types, not roofs of the report, so two equal roofs leave it at 1.
    EXPECT_EQ(r.Contadores[iee::NumCubiertasHorizontales], 1);
    EXPECT_EQ(e.GetConstruccion().UltimoTipoCubiertaHz, 0);
    // The merge is told, naming the roof and the type it joined.
    ASSERT_EQ(r.Avisos.size(), 1u);
    EXPECT_EQ(r.Avisos[0],
              "La cubierta n.º 2 del informe (horizontal) tiene la misma transmitancia que la cubierta horizontal "
              "tipo 1 de la página de cubiertas: su área se suma a la de ese tipo.");
  }
  {
    // a, b, c, c, a: every roof equal to an open slot joins it, whatever came before.
    Edificio e;
    const ResultadoIEE r =
        Importa(e, "<cubiertas>" + Plana("1") + Plana("2") + Plana("3") + Plana("3") + Plana("1") + "</cubiertas>");
    // Five roofs of 10 m2 make three types. The first and the fifth share slot 0 and the third and
    // the fourth share slot 2, hence 20 m2 in each of those, and three types fit the three slots
    // without anything left unread.
    EXPECT_EQ(r.Contadores[iee::NumCubiertasHorizontales], 3);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaCubiertaHzSol[0], 20.0f);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaCubiertaHzSol[2], 20.0f);
    EXPECT_TRUE(iee::MensajesNoLeidos(r).empty());
  }
  {
    // a, b, c, d, c: only d needs a slot beyond the three.
    Edificio e;
    const ResultadoIEE r =
        Importa(e, "<cubiertas>" + Plana("1") + Plana("2") + Plana("3") + Plana("4") + Plana("3") + "</cubiertas>");
    // What is unread is counted as types beyond the slots: four types less three slots is 1. The
    // message is compared whole, with its fixed plural.
    EXPECT_EQ(iee::MensajesNoLeidos(r), std::vector<std::string>{"Existen 1 cubiertas horizontales no leidas"});
    // The last roof comes after the one that found no slot and still joins slot 2, giving 10 + 10
    // = 20 m2. Running out of slots must not stop the search among those already open.
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaCubiertaHzSol[2], 20.0f);
  }
  {
    // Inclined roofs gather by their own U values; flat roofs between them do not count.
    Edificio e;
    // The index of each part chooses its orientation: 4 is south and 1 is north, as the areas
    // below show. The same roof is put in the report twice, so each expected area is double the
    // one written here: 2 x 10, 2 x 2 and 2 x 3.
    const char* inclinada = R"(<c situacion="CONTACTO_EXTERIOR_INCLINADA"><transmitancia valor="0.6"/>
                                 <p indice="4" area_total="10" area_sombra="2"/><p indice="1" area_total="3"/></c>)";
    const ResultadoIEE r = Importa(e, std::string("<cubiertas>") + inclinada + Plana("0.4") + Plana("0.7") + inclinada +
                                          R"(<c situacion="CONTACTO_TERRENO"/><c/></cubiertas>)");
    // The two flat roofs, the one in contact with the ground and the one with no situation do not
    // enter this count. The inclined roofs also find each other although others stand between
    // them.
    EXPECT_EQ(r.Contadores[iee::NumCubiertasInclinadas], 1);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaCubiertaIncl[0][AreaS], 20.0f);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaCubiertaInclSombra[0][AreaS], 4.0f);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaCubiertaIncl[0][AreaN], 6.0f);
    EXPECT_FLOAT_EQ(U(e, "TechoInc1"), 0.6f);
    EXPECT_EQ(e.GetConstruccion().UltimoTipoCubiertaIncl, 0);
  }
  {
    Edificio e;
    const ResultadoIEE r = Importa(e, R"(<cubiertas>
        <c situacion="CONTACTO_NO_HABITABLE"><a indice="7" area_total="50"/><a indice="8" area_total="60"/>
          <u estimado="Habitable/No habitable" valor="1.2"/><u estimado="No habitable/Exterior"/></c>
        <c situacion="CONTACTO_NO_HABITABLE"><u estimado="No habitable/Exterior" valor="2"/>
          <u estimado="Habitable/No habitable" valor="3"/></c>
        <c situacion="CONTACTO_NO_HABITABLE"/></cubiertas>)");
    // A roof over an unconditioned space uses a pair of compositions: the first type has
    // TechoVent1 and TechoVent2, the second has TechoVent3 and TechoVent4. The 1.2 of the first
    // roof appears in both of its pair.
    EXPECT_FLOAT_EQ(U(e, "TechoVent1"), 1.2f);
    EXPECT_FLOAT_EQ(U(e, "TechoVent2"), 1.2f);
    EXPECT_FLOAT_EQ(U(e, "TechoVent3"), 0.0f);  // reversed order: no U value
    EXPECT_FLOAT_EQ(U(e, "TechoVent4"), 0.0f);
    // The part with index 7 goes to the ventilated area and the one with index 8 to the attic's
    // outer area, so the two are not summed.
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaCubiertaVentilada[0], 50.0f);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaCubiertaBuhardillaExt[0], 60.0f);
    EXPECT_EQ(e.GetConstruccion().Renovacion_Buhardilla[0], 1);
    EXPECT_EQ(e.GetConstruccion().UltimoTipoCubiertaOtra, 1);
    // There are room for two such types here, the last index being 1. The third element has no
    // area and no transmittance and is counted all the same, which makes it the one unread.
    EXPECT_EQ(iee::MensajesNoLeidos(r),
              std::vector<std::string>{"Existen 1 cubiertas a locales no habitables no leidas"});
  }
}

// The areas come as a piece of attribute text, so that a test can choose which orientations a
// facade has and leave the rest out, which an argument for each orientation would not allow as
// plainly.
std::string Fachada(const char* u, const std::string& areas) {
  return std::string(R"(<f><transmitancia valor=")") + u + R"("/><area_fachada )" + areas + "/></f>";
}

TEST(ImportaIEE, FachadasPorTransmitancia) {
  {
    Edificio e;
    // Two facades with the same transmittance become one wall type. Orientations add up
    // separately: north 10 + 15 = 25 m2 and south 30 + 20 = 50 m2.
    const ResultadoIEE r = Importa(e, "<fachadas>" + Fachada("0.8", R"(NorteTotal="10" SurTotal="30" SurPrimer="10")") +
                                          Fachada("0.8", R"(NorteTotal="15" SurTotal="20")") + "</fachadas>");
    const Recinto& z = *e.GetRecinto(0);
    EXPECT_FLOAT_EQ(z.AreaMuroExt[0][AreaN], 25.0f);
    EXPECT_FLOAT_EQ(z.AreaMuroExt[0][AreaS], 50.0f);
    EXPECT_FLOAT_EQ(z.AreaMuroExtVar[0][2], 10.0f);  // south, outside the first plane
    EXPECT_FLOAT_EQ(U(e, "MuroExt1"), 0.8f);
    EXPECT_EQ(r.Contadores[iee::NumFachadas], 1);
    EXPECT_EQ(e.GetConstruccion().UltimoTipoMuroExt, 0);
  }
  {
    // Five U values fill the five walls; a sixth new one is not read, one equal to wall 1 joins it.
    // A facade without a north part keeps its other areas.
    std::string cuerpo = "<fachadas>";
    // Five distinct values use up the wall slots, with 4 as the last index. What is appended after
    // them tests a full table: a new value, an old one and an element with nothing inside.
    for (const char* u : {"1", "2", "3", "4", "5"}) cuerpo += Fachada(u, R"(NorteTotal="1")");
    cuerpo += Fachada("6", R"(NorteTotal="1")") + Fachada("1", R"(SurTotal="7")") + "<f/></fachadas>";
    Edificio e;
    const ResultadoIEE r = Importa(e, cuerpo);
    EXPECT_EQ(e.GetConstruccion().UltimoTipoMuroExt, 4);
    // This facade arrives after the sixth value was turned away, yet its value is that of wall 1.
    // Its 7 m2 facing south are added to that wall, whose other area faces north.
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaMuroExt[0][AreaS], 7.0f);
    // Just the facade with the value 6 counts as unread; the empty element does not add to the
    // count.
    EXPECT_EQ(iee::MensajesNoLeidos(r), std::vector<std::string>{"Existen 1 fachadas no leidas"});
  }
}

// A facade the building's walls cannot hold (a slip by thousands) is told by its caption and
// kept, the calculation refused until it is corrected; one they hold is taken silently.
TEST(ImportaIEE, UnaFachadaMayorQueLaEnvolventeSeDice) {
  // The limits of the envelope are applied by the completing step, which needs the table of towns.
  // The pointer-like result is asserted first, as it is dereferenced in the loop.
  const auto tablas = TablasLocalidades::Lee(pruebas::programa());
  ASSERT_TRUE(tablas);
  // A house of 90 m2 and 270 m3: a wall of it holds some 198 m2.
  const std::string casa = R"(<portada><infoadtva provincia="VALENCIA" municipio="VALENCIA"/></portada>
      <datos_generales><datos_edificio><tipos_vivienda><t numero="1" superficie="90" codigo="A"/>
      </tipos_vivienda></datos_edificio></datos_generales>)";
  // The two areas stand on either side of the 198 m2 or so that a wall of this house holds: 150 is
  // accepted and 900000 is not. The second lies within the range of the entry itself, so it is the
  // size of the building that makes it too large.
  for (const auto& [area, tomada] : {std::pair{"150", true}, {"900000", false}}) {
    SCOPED_TRACE(area);
    Edificio e;
    ResultadoIEE r =
        Importa(e, casa + "<fachadas>" + Fachada("0.8", std::string("SurTotal=\"") + area + "\"") + "</fachadas>");
    iee::CompletaInformeIEE(e, *tablas, r);
    std::string avisos;
    for (const std::string& a : r.Avisos) avisos += a + "\n";
    // One expectation serves both cases: the message must be missing when the area is accepted and
    // present when it is not. Messages are joined first so that their position does not matter.
    EXPECT_EQ(avisos.find("'Área total (m2) S (Muros, Ext. Tipo 1)'") == std::string::npos, tomada) << avisos;
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaMuroExt[0][AreaS], tomada ? 150.0f : 900000.0f);
    // The imported figure is kept in both cases, and it is this separate check of the fields that
    // tells them apart: it returns an empty result for 150 m2 and something for 900000 m2.
    EXPECT_EQ(edificio::CompruebaCampos(e).empty(), tomada);
  }
}

TEST(ImportaIEE, MurosSuelosYTechos) {
  Edificio e;
  // Builds a wall against the ground. Both the depth, dim_muro, and the transmittance decide which
  // type it belongs to, so both are arguments.
  auto terreno = [](const char* dim, const char* u, const char* area) {
    return std::string(R"(<m situacion="CONTACTO_TERRENO"><area_muro dim_muro=")") + dim + R"(" contacto_terreno=")" +
           area + R"("/><transmitancia valor=")" + u + R"("/></m>)";
  };
  // Floors all have the same area, perimeter and depth; just the situation and the transmittance
  // vary, which is enough to see which floor took which slot.
  auto suelo = [](const char* situacion, const char* u) {
    return std::string(R"(<s situacion=")") + situacion + R"("><area_suelo area="10" perimetro="4" profundidad="1"/>
             <transmitancia valor=")" +
           u + R"("/></s>)";
  };
  const ResultadoIEE r = Importa(
      e, R"(<muros><m situacion="ADIABATICO"><area_muro adiabatico="10"/></m>
              <m situacion="ADIABATICO"><area_muro adiabatico="20"/></m>
              <m situacion="ADIABATICO"><area_muro adiabatico="5"/></m>)" +
             terreno("2", "0.5", "10") + terreno("2", "0.5", "4") + terreno("3", "0.5", "6") +
             terreno("2", "0.8", "7") + terreno("3", "0.5", "1") +
             R"(<m situacion="CONTACTO_NO_HABITABLE"><area_muro contacto_habitable="12" contacto_no_habitable="30"/>
                  <u estimado="Habitable/No habitable" valor="1.1"/><u estimado="No habitable/Exterior" valor="2.2"/></m>
                <m situacion="CONTACTO_NO_HABITABLE"><area_muro contacto_habitable="8" contacto_no_habitable="30"/>
                  <u estimado="Habitable/No habitable" valor="1.1"/><u estimado="No habitable/Exterior" valor="2.2"/></m>
                <m situacion="CONTACTO_NO_HABITABLE"><area_muro contacto_habitable="5" contacto_no_habitable="30"/>
                  <u estimado="Habitable/No habitable" valor="1.1"/></m></muros><suelos>)" +
             suelo("CONTACTO_TERRENO", "0") + suelo("CONTACTO_TERRENO", "0,45") + suelo("CONTACTO_TERRENO", "1") +
             suelo("CONTACTO_TERRENO", "1") + suelo("CONTACTO_VACIO_SANITARIO", "0.7") +
             suelo("CONTACTO_VACIO_SANITARIO", "0.8") + suelo("CONTACTO_VACIO_SANITARIO", "0.9") +
             R"(</suelos><techos><t area="12"/><t><a area="8"/></t><t/></techos>)");
  const Recinto& z = *e.GetRecinto(0);
  // Adiabatic walls go into one slot with no comparison of values: 10 + 20 + 5 = 35 m2. They carry
  // no transmittance in the report, and the slot gets 1.0.
  EXPECT_FLOAT_EQ(z.AreaMuroAdiabatico[0], 35.0f);
  EXPECT_FLOAT_EQ(U(e, "MuroOtro1"), 1.0f);
  // Types are opened in the order met. Depth 2 with 0.5 takes slot 0: 10 + 4 = 14 m2. Depth 3 with
  // 0.5 takes slot 1: 6 + 1 = 7 m2. Depth 2 with 0.8 is a third type and has no slot; its area is
  // also 7, so the depth of 3 m expected in slot 1 is what tells the two apart.
  EXPECT_FLOAT_EQ(z.AreaMuroTerreno[0], 14.0f);
  EXPECT_FLOAT_EQ(z.AreaMuroTerreno[1], 7.0f);
  EXPECT_FLOAT_EQ(e.GetConstruccion().Profundidad_muro_enterrado_m[1], 3.0f);
  EXPECT_EQ(r.Contadores[iee::NumMurosTerreno], 3);
  // The same unconditioned space twice: contact areas summed, its enclosure once;
  // the third wall lacks one U value, so its key is another space.
  EXPECT_FLOAT_EQ(z.AreaMuroOtroLocal[0], 20.0f);
  EXPECT_FLOAT_EQ(z.AreaMuroOtroLocalExt[0], 30.0f);
  EXPECT_FLOAT_EQ(z.AreaMuroOtroLocal[1], 5.0f);
  // The enclosure of the first unconditioned space uses MuroExt6, and the second space uses
  // MuroOtro7 and MuroExt7. The third wall gives no value between the space and the outside, so
  // MuroExt7 is left at 0 and does not take over the 2.2 of the first space.
  EXPECT_FLOAT_EQ(U(e, "MuroExt6"), 2.2f);
  EXPECT_FLOAT_EQ(U(e, "MuroOtro7"), 1.1f);
  EXPECT_FLOAT_EQ(U(e, "MuroExt7"), 0.0f);
  EXPECT_EQ(e.GetConstruccion().UltimoTipoMuroOtro, 1);
  // A transmittance of 0 in a floor against the ground is replaced by 1.5, while the next floor
  // keeps its 0.45.
  EXPECT_FLOAT_EQ(U(e, "SueloTerr1"), 1.5f);
  EXPECT_FLOAT_EQ(U(e, "SueloTerr2"), 0.45f);
  // Floors are not merged by value, unlike roofs and walls: the third and the fourth both have 1,
  // and still the fourth is the one reported as unread. The index 2 means that all three slots are
  // taken.
  EXPECT_EQ(e.GetConstruccion().UltimoTipoSueloTerreno, 2);
  EXPECT_FLOAT_EQ(z.PerimetroVacioSanitario[1], 4.0f);
  // The second floor over a crawl space has its value in SueloOtro3, not in SueloOtro2. The third
  // such floor, with 0.9, is over the two that can be held.
  EXPECT_FLOAT_EQ(U(e, "SueloOtro3"), 0.8f);
  EXPECT_EQ(e.GetConstruccion().UltimoTipoSueloOtro, 1);
  // Each ceiling its own area, on itself or its child.
  EXPECT_FLOAT_EQ(z.AreaCubiertaAdiabatica[0], 20.0f);
  EXPECT_FLOAT_EQ(U(e, "TechoOtro1"), 1.0f);
  // The message is searched for and not taken by position, because this report also produces
  // others, such as those of the merged walls. The ceiling without any area is not among the 2
  // that the text mentions.
  EXPECT_NE(std::find(r.Avisos.begin(), r.Avisos.end(),
                      "Los 2 techos del informe se suman en uno solo de 20 m2: la cubierta adiabática tipo 1 de la "
                      "página de cubiertas."),
            r.Avisos.end());
  // The order is fixed by the kind of element and not by the report: floors over a crawl space
  // come before floors against the ground although they were written after them.
  EXPECT_EQ(iee::MensajesNoLeidos(r), (std::vector<std::string>{"Existen 1 muros al terreno no leidas",
                                                                "Existen 1 suelos a vacío sanitario no leidas",
                                                                "Existen 1 suelos al terreno no leidas"}));
}

TEST(ImportaIEE, GruposDeHuecos) {
  Edificio e;
  // A new building already has one group of windows. The import fills that one first, so the total
  // below is 2 + 1 + 1 + 1 + 1 = 6 and not 7.
  ASSERT_EQ(e.NumHuecos(), 1);
  const ResultadoIEE r = Importa(e, R"(
      <cubiertas><c codigo="C1" situacion="CONTACTO_EXTERIOR_INCLINADA"><p indice="4" area_total="20"/>
          <p indice="6" area_total="0"/></c><c codigo="C2" situacion="CONTACTO_EXTERIOR_PLANA"/></cubiertas>
      <huecos>
        <h Fachada="" numero="3" grupos_iguales="2" orientacion="S" num_huecos="4" caja_persiana="CP"
           vidrio_tipo="DB" vidrio_espesor="4-12-6" carpinteria_material="P2" carpinteria_permeabilidad="2,5"
           dim_alto="1.2" dim_ancho="0.9" dim_sm="2.8" sombra_dse="4" sombra_hse="6" sombra_ds="5" sombra_hs="7"/>
        <h Fachada="" numero="7" orientacion="O" num_huecos="2,7" caja_persiana="cp" vidrio_tipo="BE"
           vidrio_espesor="4-6-6" carpinteria_material="XX" sombra_dso="4" sombra_hso="6"/>
        <h codigo="L1" cubierta="C1" num_huecos="1" vidrio_tipo="MN" vidrio_espesor="33,1a" dim_z="0.3"/>
        <h codigo="L2" cubierta="C2" num_huecos="2" vidrio_tipo="ZZ"/>
        <h Fachada="" numero="9" orientacion="NE" num_huecos="2" vidrio_tipo="DB" vidrio_espesor="4-12-7"/>
      </huecos>)");
  ASSERT_EQ(e.NumHuecos(), 6);
  const Huecos& g1 = *e.GetHuecos(0);
  // The name is built from the numero attribute. A number for the copy is added when the entry
  // stands for several equal groups, giving Grupo_3_1 and Grupo_3_2; an entry for one group is
  // just Grupo_7.
  EXPECT_EQ(g1.Nombre_hueco, "Grupo_3_1");
  EXPECT_EQ(e.GetHuecos(1)->Nombre_hueco, "Grupo_3_2");
  // Column 3 is the south. The number of windows is per group: each of the two equal groups has
  // the full 4, and they are not shared out.
  EXPECT_EQ(g1.GetColumna(3)->NumVentanas(), 4);
  EXPECT_EQ(e.GetHuecos(1)->GetColumna(3)->NumVentanas(), 4);
  EXPECT_EQ(g1.GetColumna(3)->GetVentana(0), e.GetRecinto(0));
  // Capitals matter in this code: CP gives 0 here, and cp in the second entry gives 1.
  EXPECT_EQ(g1.Existe_Caja_persiana, 0);
  EXPECT_EQ(g1.Indice_tipo_cristal, 1);
  // The thickness text is looked up within the list of its kind of glass. The same field is 0 for
  // the last entry, whose 4-12-7 is not matched, and that happens without a message.
  EXPECT_EQ(g1.Indice_cristal_concreto, 16);
  EXPECT_EQ(g1.Indice_marco, 5);
  EXPECT_EQ(g1.Indice_tipo_junta, 3);
  EXPECT_EQ(g1.Tipo_de_Vinf_Caja_persiana, 2);
  EXPECT_FLOAT_EQ(g1.GetColumna(3)->SeparacionVentanas, 2.8f);
  // For a south facade the south-east figures go to the east side and the south ones to the front.
  // The south-west ones are not in the report, so that side stays at 0.
  EXPECT_FLOAT_EQ(g1.GetColumna(3)->DistanciaObstaculoEste, 4.0f);  // south-east, before south
  EXPECT_FLOAT_EQ(g1.GetColumna(3)->AlturaObstaculoFrente, 7.0f);
  EXPECT_FLOAT_EQ(g1.GetColumna(3)->DistanciaObstaculoOeste, 0.0f);
  const Huecos& oeste = *e.GetHuecos(2);
  EXPECT_EQ(oeste.Nombre_hueco, "Grupo_7");
  EXPECT_EQ(oeste.GetColumna(1)->NumVentanas(), 2);
  EXPECT_EQ(oeste.Existe_Caja_persiana, 1);
  EXPECT_EQ(oeste.Indice_tipo_cristal, 4);
  EXPECT_EQ(oeste.Indice_cristal_concreto, 4);
  EXPECT_EQ(oeste.Indice_marco, 7);
  // The sides of a column are relative to the way its facade looks. For a west facade the
  // south-west figures, 4 and 6, go to the side named Este, where a south facade keeps its
  // south-east ones.
  EXPECT_FLOAT_EQ(oeste.GetColumna(1)->DistanciaObstaculoEste, 4.0f);
  EXPECT_FLOAT_EQ(oeste.GetColumna(1)->AlturaObstaculoEste, 6.0f);
  const Huecos& l1 = *e.GetHuecos(3);
  EXPECT_EQ(l1.Tipo_de_hueco, 2);
  // A skylight names its roof by code and has no orientation of its own. Roof C1 has a part with
  // index 4 and 20 m2 and another with index 6 and no area; the part without area must not attract
  // the window.
  EXPECT_EQ(l1.GetColumna(3)->NumVentanas(), 1);  // the roof part with area faces south
  EXPECT_EQ(l1.Indice_tipo_cristal, 0);
  EXPECT_EQ(l1.Indice_cristal_concreto, 3);
  EXPECT_FLOAT_EQ(l1.Longitud_alero_m, 0.3f);
  const Huecos& l2 = *e.GetHuecos(4);
  EXPECT_EQ(l2.GetColumna(7)->NumVentanas(), 2);  // a flat roof's skylights are horizontal
  EXPECT_EQ(l2.Indice_tipo_cristal, 5);
  // A north-east facade's windows go to their own column, not lost nor taken as north.
  const Huecos& ne = *e.GetHuecos(5);
  // Every column is visited, so a window counted twice or left in the north column fails here too,
  // not just one missing from the north-east.
  for (int c = 0; c < NumColumnasHuecos; ++c)
    EXPECT_EQ(ne.GetColumna(c)->NumVentanas(), c == kColumnaNorEste ? 2 : 0) << c;
  EXPECT_EQ(ne.Indice_cristal_concreto, 0);
  // 2,7 windows are two, told.
  ASSERT_EQ(r.Avisos.size(), 1u) << r.Avisos[0];
  // The message counts entries in the order of the list: this is the second, although its numero
  // is 7.
  EXPECT_EQ(r.Avisos[0],
            "El hueco n.º 2 del informe: 'num_huecos' de 'h' tiene el valor 2,7, que no es un número entero: se toma "
            "2.");
}

TEST(ImportaIEE, CuentasDesmesuradasSeAcotan) {
  Edificio e;
  // Both counts would be far too large to build. The values taken differ because each attribute
  // has its own fallback: an entry still stands for one group, but an impossible number of windows
  // becomes none.
  const ResultadoIEE r = Importa(
      e, R"(<huecos><h Fachada="" numero="1" grupos_iguales="1e9" orientacion="S" num_huecos="2e9"/></huecos>)");
  // Beyond their ranges: one group, and no windows, as the messages say.
  EXPECT_EQ(e.NumHuecos(), 1);
  EXPECT_EQ(e.GetHuecos(0)->GetColumna(3)->NumVentanas(), 0);
  ASSERT_EQ(r.Avisos.size(), 2u);
  EXPECT_EQ(r.Avisos[0],
            "El hueco n.º 1 del informe: 'grupos_iguales' de 'h' tiene el valor 1e9, que no está entre 0 y 100: se "
            "toma 1.");
  EXPECT_EQ(
      r.Avisos[1],
      "El hueco n.º 1 del informe: 'num_huecos' de 'h' tiene el valor 2e9, que no está entre 0 y 999: se toma 0.");

  // A count is compared exactly: as a float, 1 000 000 001 dwellings would be the end 1e9.
  Edificio casa;
  // Near 1e9 neighbouring floats are 64 apart, so 1000000001 rounds to 1e9 exactly and would pass
  // a comparison with that limit made in float.
  const ResultadoIEE v = Importa(casa, R"(<datos_generales><datos_edificio>
      <tipos_vivienda><t numero="1000000001" superficie="80" codigo="A"/></tipos_vivienda></datos_edificio>
      </datos_generales>)");
  std::string dice;
  for (const std::string& a : v.Avisos) dice += a + "\n";
  // The text is checked up to the lower limit only, so this expectation does not fix the upper
  // one.
  EXPECT_NE(dice.find("'numero' de 't' tiene el valor 1000000001, que no está entre 0 y "), std::string::npos) << dice;
  // The rejected count leaves one dwelling in the typology, not zero and not the largest number
  // allowed.
  EXPECT_EQ(casa.GetVentilacion().Tipologias[0].N_viviendas, 1);
}

TEST(ImportaIEE, PuentesTermicos) {
  struct Caso {
    const char* atributos;
    int modo, pilares;
  };
  // The rows cover an attribute that is present, partly present and absent. CONSTRUCTIVAS alone
  // gives mode 0 and an insulated slab front raises it to 1. In lower case it is not recognised
  // and gives 5, the same as no attribute. Pillars are read independently: without them stated the
  // value is 0.
  const Caso casos[] = {
      {R"(puente_termico="CONSTRUCTIVAS" encuentro_frente_forjado="FRENTE_FORJADO_AISLADO"
          encuentro_con_pilares="ENC_PILAR_AISLADO_INT")",
       1, 2},
      {R"(puente_termico="CONSTRUCTIVAS")", 0, 0},
      {R"(puente_termico="CONSTRUCTIVAS" encuentro_con_pilares="SIN_PILARES")", 0, 3},
      {R"(puente_termico="constructivas")", 5, 0},
      {"", 5, 0},
  };
  for (const Caso& c : casos) {
    Edificio e;
    Importa(e, std::string("<datos_generales><datos_edificio ") + c.atributos + "/></datos_generales>");
    const Construccion con = e.GetConstruccion();
    EXPECT_EQ(con.Def_Puentes_termicos, c.modo) << c.atributos;
    EXPECT_EQ(con.Def_Puentes_termicos_pilares, c.pilares) << c.atributos;
    // These last settings do not depend on the row: they must come out the same with every
    // combination of attributes, including none.
    EXPECT_EQ(con.Def_Puentes_termicos_ventanas, 1);
    EXPECT_EQ(con.Existencia_pilares, 0);
    EXPECT_EQ(con.Longitud_puentes_termicos_modo, "Estimados");
  }
}

// A number that is none is 0, as the report reader takes it, and told by the element that holds it.
TEST(ImportaIEE, NumerosQueNoLoSonSeAvisanPorElemento) {
  Edificio e;
  // Both values are taken as 0, so the two roofs are equal and merge. That accounts for three
  // messages: one for each value that is no number and one for the merge.
  const ResultadoIEE r = Importa(e, "<cubiertas>" + Plana("x") + Plana("x") + "</cubiertas>");
  ASSERT_EQ(r.Avisos.size(), 3u) << r.Avisos.back();
  EXPECT_EQ(r.Avisos[0],
            "La cubierta n.º 1 del informe: 'valor' de 'transmitancia' tiene el valor x, que no es un número: se "
            "toma 0.");
  EXPECT_NE(r.Avisos[1].find("La cubierta n.º 2 del informe: 'valor'"), std::string::npos) << r.Avisos[1];
  // The second roof joins the first, named as the roofs page shows it.
  EXPECT_EQ(r.Avisos[2],
            "La cubierta n.º 2 del informe (horizontal) tiene la misma transmitancia que la cubierta horizontal tipo "
            "1 de la página de cubiertas: su área se suma a la de ese tipo.");
  EXPECT_FLOAT_EQ(U(e, "TechoExt1"), 0.0f);

  // A damaged report gives the first messages and counts the rest.
  std::string muchas = "<cubiertas>";
  for (int i = 0; i < 50; ++i) muchas += Plana("x");
  // The report is read into a building that was already filled, which is harmless to this check
  // because it looks at the messages of the new result and not at the building.
  const ResultadoIEE d = Importa(e, muchas + "</cubiertas>");
  // Of the 50 values that are no number, 20 are in the closing count and the other 30 are told one
  // by one. The closing message must appear once, not once for each value left out.
  EXPECT_EQ(std::count(d.Avisos.begin(), d.Avisos.end(), "Hay 20 valores más que no se han podido tomar como están."),
            1);
}

// Whatever its code, a dwelling type keeps its dwellings, as it keeps its floor area: the
// building has the hot water of a report that gives the same dwellings under codes A to F,
// and a code that is not one of them, or one given twice, is told.
TEST(ImportaIEE, CadaCodigoDeTipoDeViviendaConservaSusViviendas) {
  const auto tablas = TablasLocalidades::Lee(pruebas::programa());
  ASSERT_TRUE(tablas);
  // Reads and completes a report that differs only in its dwelling types. The town is valid so
  // that location adds no message of its own, and the result is handed out just when the caller
  // passes a place for it.
  const auto importa = [&](const std::string& tipos, ResultadoIEE* resultado = nullptr) {
    auto e = std::make_unique<Edificio>();
    ResultadoIEE r = Importa(*e, R"(<portada><infoadtva provincia="VALENCIA" municipio="VALENCIA"/></portada>
        <datos_generales><datos_edificio><tipos_vivienda>)" +
                                     tipos + "</tipos_vivienda></datos_edificio></datos_generales>");
    iee::CompletaInformeIEE(*e, *tablas, r);
    if (resultado) *resultado = r;
    return e;
  };
  const auto tipo = [](const std::string& codigo, int numero) {
    return "<t numero=\"" + std::to_string(numero) + "\" superficie=\"70\" codigo=\"" + codigo + "\"/>";
  };
  // Adds the dwellings up to and including IndiceTipologias, which is the last index in use.
  // Entries beyond it are not part of the building's data and are left out.
  const auto viviendas = [](const Edificio& e) {
    int n = 0;
    const Ventilacion v = e.GetVentilacion();
    for (int k = 0; k <= v.IndiceTipologias; ++k) n += v.Tipologias[static_cast<std::size_t>(k)].N_viviendas;
    return n;
  };
  // The reference: 2 + 4 dwellings under two ordinary codes. Each case below repeats the same
  // dwellings and areas with another second code, so all its totals must equal these.
  const std::unique_ptr<Edificio> gemelo = importa(tipo("A", 2) + tipo("B", 4));
  const float litros = gemelo->GetDatosGenerales().ConsumoAgua_litros_dia;
  // Without this the comparisons below could hold between two zeros and prove nothing.
  ASSERT_GT(litros, 0.0f);
  struct Caso {
    std::string codigo;
    const char* aviso;  // "" for none
  };
  // The first four codes are valid and expect silence. The next four are outside A to F: lower
  // case, a letter too far, empty and two letters. The last repeats the code of the first entry,
  // which has a message of its own.
  const Caso casos[] = {{"C", ""},
                        {"D", ""},
                        {"E", ""},
                        {"F", ""},
                        {"a", "código que no es ninguno de 'A' a 'F'"},
                        {"G", "código que no es ninguno de 'A' a 'F'"},
                        {"", "código que no es ninguno de 'A' a 'F'"},
                        {"AB", "código que no es ninguno de 'A' a 'F'"},
                        {"A", "se repite en el informe: se suman sus viviendas"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE("'" + c.codigo + "'");
    ResultadoIEE r;
    const std::unique_ptr<Edificio> e = importa(tipo("A", 2) + tipo(c.codigo, 4), &r);
    EXPECT_EQ(viviendas(*e), 6);
    EXPECT_FLOAT_EQ(e->GetRecinto(0)->Suelo_habitable_m2, gemelo->GetRecinto(0)->Suelo_habitable_m2);
    EXPECT_FLOAT_EQ(e->GetDatosGenerales().ConsumoAgua_litros_dia, litros);
    EXPECT_EQ(e->GetDatosGenerales().Tipologia_edificio, gemelo->GetDatosGenerales().Tipologia_edificio);
    std::string avisos;
    for (const std::string& a : r.Avisos) avisos += a + "\n";
    // An empty text in the table demands that there be no messages at all, which is stricter than
    // not finding one in particular.
    if (*c.aviso)
      EXPECT_NE(avisos.find(c.aviso), std::string::npos) << avisos;
    else
      EXPECT_EQ(avisos, "");
  }
  // Seven types: the record holds six typologies, and the seventh's dwellings go with the last.
  ResultadoIEE r;
  std::string siete;
  // Seven entries of one dwelling each, where the last also has a code outside A to F. None may be
  // lost: the sum stays 7 while the last index stays 5, the sixth typology taking the seventh
  // entry's dwelling.
  for (const char* c : {"A", "B", "C", "D", "E", "F", "G"}) siete += tipo(c, 1);
  const std::unique_ptr<Edificio> e = importa(siete, &r);
  EXPECT_EQ(viviendas(*e), 7);
  EXPECT_EQ(e->GetVentilacion().IndiceTipologias, 5);
  EXPECT_NE(r.Avisos.back().find("se suman a la sexta tipología"), std::string::npos) << r.Avisos.back();
}

// A province without a town is one rule for the report and the old text project: the
// province's capital, with its climate data, told.
TEST(ImportaIEE, UnaProvinciaSinLocalidadEsSuCapitalEnLasDosImportaciones) {
  const auto tablas = TablasLocalidades::Lee(pruebas::programa());
  ASSERT_TRUE(tablas);
  struct Caso {
    const char *informe, *texto, *capital;
  };
  // Each row holds the province as the report writes it, the province as the text project writes
  // it, and the capital both must reach. Valencia is included because its two spellings differ by
  // more than capitals.
  const Caso casos[] = {
      {"MADRID", "Madrid", "Madrid"}, {"SEVILLA", "Sevilla", "Sevilla"}, {"VALENCIA", "Valencia/València", "Valencia"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    Edificio informe;
    ResultadoIEE r = Importa(
        informe, std::string(R"(<portada><infoadtva provincia=")") + c.informe + R"(" municipio=""/></portada>)");
    iee::CompletaInformeIEE(informe, *tablas, r);
    ASSERT_FALSE(r.Avisos.empty());
    EXPECT_NE(r.Avisos[0].find(c.capital), std::string::npos) << r.Avisos[0];

    Edificio texto;
    // The text reader works over a building that has been given its earlier defaults first, so
    // this call has to precede it.
    lector::EscribeDefectosPrevios(texto, true);
    lector::NotasTexto notas;
    // A minimal text project: each heading is followed by its value on the next line. The empty
    // line after Ciudadxml is the missing town, and removing it would make the following heading
    // take its place.
    const std::string fichero = std::string(
                                    "*[S] Version\r\nTALVO v4.2\r\n** Seccion.\r\nDatos Geograficos/obstaculos "
                                    "remotos.\r\n*[S] Ciudadxml.\r\n\r\n*[S] Provinciaxml.\r\n") +
                                c.texto + "\r\n*[S] Final.\r\nfin\r\n";
    // The layout is looked up by the version name, which is the one written in the text above; the
    // result of the lookup is dereferenced at once, so the name has to be a known one.
    const lector::LecturaTexto l =
        lector::LeeProyectoTexto(fichero, *lector::BuscaVersionTexto("TALVO v4.2"), texto, notas, *tablas);
    std::string avisos;
    for (const std::string& a : l.avisos) avisos += a + "\n";
    EXPECT_NE(avisos.find(std::string("El fichero da la provincia ") + c.texto +
                          " y no la localidad: se toman los datos climáticos de " + c.capital + ", su capital."),
              std::string::npos)
        << avisos;
    // A town taken as the capital is a settled choice, so no message may call the data
    // provisional.
    EXPECT_EQ(avisos.find("provisionalmente"), std::string::npos) << avisos;
    const Localizacion a = informe.GetLocalizacion(), b = texto.GetLocalizacion();
    // The first building is compared with the expected name and the second with the first.
    // Together the lines below require both routes to reach the same row of the table, not just
    // the same name.
    EXPECT_EQ(a.Ciudad, c.capital);
    EXPECT_EQ(b.Ciudad, a.Ciudad);
    EXPECT_EQ(b.Provincia, a.Provincia);
    EXPECT_EQ(b.zona_temperatura, a.zona_temperatura);
    EXPECT_EQ(b.zona_radiante, a.zona_radiante);
    EXPECT_EQ(b.asnm, a.asnm);
    EXPECT_FLOAT_EQ(b.latitud, a.latitud);
  }
}

TEST(ImportaIEE, CompletaConLaZonaDeLaLocalidad) {
  const auto tablas = TablasLocalidades::Lee(pruebas::programa());
  ASSERT_TRUE(tablas);
  {
    Edificio e;
    ResultadoIEE r = Importa(e, R"(<portada><infoadtva provincia="VALENCIA" municipio="VALENCIA"/></portada>
        <datos_generales><datos_edificio><tipos_vivienda><t numero="4" superficie="80" codigo="A"/></tipos_vivienda>
        </datos_edificio></datos_generales>)");
    iee::CompletaInformeIEE(e, *tablas, r);
    // A known town and complete dwellings leave nothing to tell, so the completing step must not
    // add messages when it has merely filled in derived data.
    EXPECT_TRUE(r.Avisos.empty());
    const Localizacion loc = e.GetLocalizacion();
    EXPECT_EQ(loc.zona_temperatura, "B3");
    EXPECT_FALSE(loc.zona_radiante.empty());
    EXPECT_GT(e.GetDatosGenerales().ConsumoAgua_litros_dia, 0.0f);
    // The report says nothing about thermal bridges, so the mode is 5, and even so the completed
    // building has a transmittance for the slab fronts greater than 0.
    EXPECT_EQ(e.GetConstruccion().Def_Puentes_termicos, 5);
    EXPECT_GT(e.GetConstruccion().U_L_Puentes_forjados, 0.0f);
  }
  {
    // Outside the report's own provinces, the names as the table spells them.
    Edificio e;
    // Neither MURCIA nor MADRID is among the provinces with a list of towns of the report's own.
    // Building and certifier are both resolved against the program's table, which changes capitals
    // and accents to its spelling: ALCALÁ DE HENARES becomes Alcalá de Henares.
    ResultadoIEE r = Importa(e, R"(<portada><infoadtva provincia="MURCIA" municipio="LORCA"/>
        <inspector provincia="MADRID" municipio="ALCALÁ DE HENARES"/></portada>)");
    iee::CompletaInformeIEE(e, *tablas, r);
    EXPECT_TRUE(r.Avisos.empty());
    const Localizacion loc = e.GetLocalizacion();
    EXPECT_EQ(loc.Provincia, "Murcia");
    EXPECT_EQ(loc.Ciudad, "Lorca");
    EXPECT_EQ(loc.asnm, 342);
    EXPECT_EQ(loc.zona_temperatura, "C3");
    EXPECT_EQ(r.ProvinciaCertificador, "Madrid");
    EXPECT_EQ(r.LocalidadCertificador, "Alcalá de Henares");
  }
  {
    // A town the table lacks: its province's capital, said first.
    Edificio e;
    // The roof with an unreadable value is there to give a second message. It arises while
    // reading, before the town is looked for in the table, and still must come after the message
    // about the town.
    ResultadoIEE r = Importa(e, R"(<portada><infoadtva provincia="MADRID" municipio="VILLA INVENTADA"/></portada>
        <cubiertas>)" + Plana("x") + "</cubiertas>");
    iee::CompletaInformeIEE(e, *tablas, r);
    ASSERT_EQ(r.Avisos.size(), 2u);
    EXPECT_EQ(r.Avisos[0],
              "La localidad 'VILLA INVENTADA' del informe no está en la tabla de localidades de Madrid: se toman los "
              "datos climáticos de Madrid. Compruebe la localidad en la página de título.");
    EXPECT_EQ(e.GetLocalizacion().Ciudad, "Madrid");
    EXPECT_EQ(e.GetLocalizacion().zona_temperatura, "D3");
  }
  {
    // No province the table knows: no climate zone, and the certifier is told what to choose.
    Edificio e;
    ResultadoIEE r = Importa(e, R"(<portada><infoadtva provincia="ATLÁNTIDA" municipio="POSEIDONIA"/></portada>)");
    // Kept before the completing step, so that the last expectation can show that an unknown
    // province leaves the zone as it was and does not put another in its place.
    const Localizacion antes = e.GetLocalizacion();
    iee::CompletaInformeIEE(e, *tablas, r);
    ASSERT_EQ(r.Avisos.size(), 1u);
    EXPECT_EQ(r.Avisos[0],
              "La provincia 'ATLÁNTIDA' del informe no está en la tabla de provincias: el edificio queda sin zona "
              "climática y no se puede calcular. Elija la provincia y la localidad en la página de título.");
    EXPECT_EQ(e.GetLocalizacion().zona_temperatura, antes.zona_temperatura);
  }
}

// Every town of the report's own table is a town of the program's table, with its zone.
TEST(ImportaIEE, LasLocalidadesDelInformeEstanEnLaTabla) {
  const auto tablas = TablasLocalidades::Lee(pruebas::programa());
  ASSERT_TRUE(tablas);
  // Counts the rows visited, because a loop over empty lists would find nothing missing and pass.
  std::size_t filas = 0;
  std::vector<std::string> faltan;
  for (const char* provincia : {"VALENCIA", "ALICANTE", "CASTELLÓN"}) {
    const std::vector<std::string> lista = tablas->LocalidadesDeProvincia(iee::ProvinciaIEE(provincia));
    for (const iee::FilaLocalidadIEE& f : iee::FilasLocalidadesIEE(provincia)) {
      ++filas;
      const LocalidadTabla* fila = tablas->BuscaLocalidad(iee::ProvinciaIEE(provincia), f.programa);
      // A row is good when it exists and its zone has at least two characters, as in B3 or C3. The
      // null test comes first because the zone is read through the pointer.
      if (fila == nullptr || ZonaDeTabla(*fila).size() < 2)
        faltan.push_back(std::string(provincia) + ": " + std::string(f.informe) + " -> " + std::string(f.programa));
    }
    EXPECT_FALSE(lista.empty()) << provincia;
  }
  // Fixes the size of the three lists together. Adding or removing a town in them means changing
  // this number as well.
  EXPECT_EQ(filas, 544u);
  std::string texto;
  for (const std::string& f : faltan) texto += f + "\n";
  // All the missing towns are gathered before failing, so one run names every pair to correct
  // instead of stopping at the first.
  EXPECT_TRUE(faltan.empty()) << faltan.size() << " localidades sin fila:\n" << texto;
  // Imported, a town takes the table's spelling, so the title page's list selects it.
  Edificio e;
  ResultadoIEE r = Importa(e, R"(<portada><infoadtva provincia="ALICANTE" municipio="L'ALFÀS DEL PI"/></portada>)");
  iee::CompletaInformeIEE(e, *tablas, r);
  const std::vector<std::string> alicante = tablas->LocalidadesDeProvincia("Alicante/Alacant");
  EXPECT_NE(std::find(alicante.begin(), alicante.end(), e.GetLocalizacion().Ciudad), alicante.end())
      << e.GetLocalizacion().Ciudad;
}

// A report's impossible numbers: each is told with the value taken, the building holds
// that value, and certified it gives the figures of the report that writes it.
TEST(ImportaIEE, NumerosImposiblesSeAvisanYSeTomanComoDiceElAviso) {
  platform::RecordingDialog rec;
  pruebas::ProgramaCalculo programa;
  const std::string informe = pruebas::readFile(pruebas::fixtures() / "iee" / "informe.xml");
  // Holds what outlives one certification: the messages, a copy of the building and two demands.
  // The state it was calculated in ends with the function that fills it.
  struct Certificado {
    ResultadoIEE r;
    std::unique_ptr<Edificio> edificio;
    float calefaccion = 0, refrigeracion = 0;
  };
  // The report with the first `original` replaced by `puesto`, imported and certified.
  auto certifica = [&](const std::string& original, const std::string& puesto) {
    std::string texto = informe;
    // Only the first appearance is replaced, which is how a case reaches the first roof. If the
    // text is not in the report, the expectation fails and the replacement then throws, so the
    // test ends there.
    const std::size_t p = texto.find(original);
    EXPECT_NE(p, std::string::npos) << original;
    texto.replace(p, original.size(), puesto);
    const auto abierto = platform::parseXml(texto, "expediente");
    EXPECT_TRUE(abierto.ok) << abierto.message;
    EstadoPrograma estado;
    // The program's folder is set before the project is created, and the building is completed
    // with its defaults before the report is read over it. The report's values thus replace the
    // defaults and not the other way round.
    estado.CarpetaPrograma = programa.path();
    estado.GestorEdificios->NuevoProyecto();
    Edificio& base = *estado.EdificioActivo();
    lector::CompletaEdificio(base);
    Certificado c;
    c.r = iee::LeeInformeIEE(abierto.root, "/obras/informe.xml", base);
    iee::CompletaInformeIEE(base, *TablasLocalidades::DePrograma(programa.path()), c.r);
    // The building must hold no value that is not a number before it is calculated, since one
    // would spread through the results.
    EXPECT_EQ(CampoNoNumerico(base), "");
    new calculo(&base, estado);  // the building owns it
    const resultados::ResultadoCertificacion rc = resultados::Certifica(estado);
    EXPECT_FALSE(rc.abortado) << puesto;
    const BaseCalculo& b = base.GetCalculo()->GetBaseCalculo();
    c.calefaccion = b.Mes(MensualBC::DemandaCalefaccion)[0];
    c.refrigeracion = b.Mes(MensualBC::DemandaRefrigeracion)[0];
    // A copy is taken because the state, and the active building with it, are local to this
    // function and the comparisons are made after it has returned.
    c.edificio = std::make_unique<Edificio>(base);
    return c;
  };
  struct Caso {
    const char* original;
    const char* hostil;
    const char* tomado;  // as the report would write the value taken
    const char* aviso;
  };
  constexpr const char* kU = R"(<transmitancia valor="1,2"/>)";  // the first roof's
  constexpr const char* kArea = R"(area_total="120")";
  constexpr const char* kVentanas = R"(num_huecos="6")";
  // Two kinds of bad number are told apart. Text such as nan or inf is no number and is taken as
  // 0. A number outside its range, 1e999 and -1,2 included, takes the fallback of its field: 1
  // W/m2K for a transmittance, 0 for an area or a count of windows.
  const Caso casos[] = {
      {kU, R"(<transmitancia valor="nan"/>)", R"(<transmitancia valor="0"/>)",
       "La cubierta n.º 1 del informe: 'valor' de 'transmitancia' tiene el valor nan, que no es un número: se toma 0."},
      {kU, R"(<transmitancia valor="inf"/>)", R"(<transmitancia valor="0"/>)", "valor inf, que no es un número"},
      {kU, R"(<transmitancia valor="1e999"/>)", R"(<transmitancia valor="1"/>)",
       "valor 1e999, que no está entre 0 y 10 W/m2K: se toma 1 W/m2K."},
      {kU, R"(<transmitancia valor="-1,2"/>)", R"(<transmitancia valor="1"/>)",
       "La cubierta n.º 1 del informe: 'valor' de 'transmitancia' tiene el valor -1,2, que no está entre 0 y 10 "
       "W/m2K: se toma 1 W/m2K."},
      {kArea, R"(area_total="-40")", R"(area_total="0")",
       "'area_total' de 'area_cubierta' tiene el valor -40, que no está entre 0 y 900000 m2: se toma 0 m2."},
      {kVentanas, R"(num_huecos="-6")", R"(num_huecos="0")",
       "'num_huecos' de 'hueco' tiene el valor -6, que no está entre 0 y 999: se toma 0."},
  };
  // Several bad values lead to the same accepted one, so the reference certificate is calculated
  // once for each replacement text and reused: the six cases need four references.
  std::map<std::string, Certificado> correctos;
  for (const Caso& c : casos) {
    if (!correctos.contains(c.tomado)) correctos.emplace(c.tomado, certifica(c.original, c.tomado));
    const Certificado& bien = correctos.at(c.tomado);
    const Certificado mal = certifica(c.original, c.hostil);
    // The reference must be free of messages; otherwise the single message required of the bad
    // report could not be put down to the value that was changed.
    EXPECT_TRUE(bien.r.Avisos.empty()) << c.tomado;
    ASSERT_EQ(mal.r.Avisos.size(), 1u) << c.hostil;
    EXPECT_NE(mal.r.Avisos[0].find(c.aviso), std::string::npos) << mal.r.Avisos[0];
    EXPECT_FLOAT_EQ(U(*mal.edificio, "TechoExt1"), U(*bien.edificio, "TechoExt1")) << c.hostil;
    EXPECT_EQ(mal.edificio->GetRecinto(0)->AreaCubiertaHzSol, bien.edificio->GetRecinto(0)->AreaCubiertaHzSol);
    EXPECT_EQ(mal.edificio->GetHuecos(0)->GetColumna(3)->NumVentanas(),
              bien.edificio->GetHuecos(0)->GetColumna(3)->NumVentanas());
    // Finite and greater than 0, so that the comparison with the reference is not one between two
    // empty results.
    EXPECT_TRUE(std::isfinite(mal.calefaccion) && std::isfinite(mal.refrigeracion)) << c.hostil;
    EXPECT_GT(mal.calefaccion, 0.0f) << c.hostil;
    EXPECT_FLOAT_EQ(mal.calefaccion, bien.calefaccion) << c.hostil;
    EXPECT_FLOAT_EQ(mal.refrigeracion, bien.refrigeracion) << c.hostil;
  }
}

// However many window entries and equal groups a report gives, the building holds as many
// groups as a project file: the first ones, told, and the same after saving and reopening.
TEST(ImportaIEE, LosGruposDeHuecosSeAcotanAlTotalYSeReabrenIgual) {
  // Two sizes, both far over the limit: 3000 entries of 100 groups and 100 entries of 100 groups.
  // The outcome has to be the same and only the total in the message differs.
  for (const int entradas : {3000, 100}) {
    std::string huecos = "<huecos>";
    for (int i = 0; i < entradas; ++i)
      huecos += R"(<h Fachada="" numero=")" + std::to_string(i) +
                R"(" grupos_iguales="100" orientacion="S" num_huecos="1" dim_alto="1" dim_ancho="1"/>)";
    // Nine more entries of a single group, placed after the limit has been passed. They must still
    // be counted, as in 100 x 100 + 9 = 10009, although their groups are not created.
    for (int i = 0; i < 9; ++i) huecos += R"(<h Fachada="" numero="x" orientacion="N" num_huecos="1"/>)";
    huecos += "</huecos>";
    const int total = entradas * 100 + 9;
    SCOPED_TRACE(total);
    platform::RecordingDialog rec;
    pruebas::TempDir dir;
    EstadoPrograma estado;
    estado.CarpetaPrograma = pruebas::programa();
    estado.GestorEdificios->NuevoProyecto();
    Edificio& base = *estado.EdificioActivo();
    lector::CompletaEdificio(base);
    ResultadoIEE r = Importa(base, huecos);
    iee::CompletaInformeIEE(base, *TablasLocalidades::DePrograma(pruebas::programa()), r);
    EXPECT_EQ(base.NumHuecos(), lector::kMaxGruposHuecos);
    // Entries are numbered from 0 and copies from 1. Index 999 is 9 x 100 + 99, so it is the
    // hundredth copy of the entry numbered 9, which shows that the first groups are kept and in
    // order.
    EXPECT_EQ(base.GetHuecos(999)->Nombre_hueco, "Grupo_9_100");
    EXPECT_EQ(std::count(r.Avisos.begin(), r.Avisos.end(),
                         "El informe da " + std::to_string(total) +
                             " grupos de huecos. Se leen solo los 1000 primeros grupos de huecos."),
              1);
    ControlesVentanaPrincipal controles;
    controles.Fecha = "03/02/2020";
    ASSERT_TRUE(GuardaProyecto(estado, dir / "informe_IEE.xml", controles));
    EstadoPrograma otro;
    otro.CarpetaPrograma = pruebas::programa();
    lector::ServiciosApertura s;
    // Opening is given a function that creates no calculation, since this test compares the
    // building read back and needs no results.
    s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
    ASSERT_TRUE(lector::AbreProyecto(otro, dir / "informe_IEE.xml", s).abierto) << rec.texts().back();
    const Edificio& abierto = *otro.EdificioActivo();
    ASSERT_EQ(abierto.NumHuecos(), base.NumHuecos());
    EXPECT_EQ(abierto.GetHuecos(999)->Nombre_hueco, base.GetHuecos(999)->Nombre_hueco);
    // Read in the reopened project, the last group still has its window in the south column: not
    // just the number of groups and their names survive the file.
    EXPECT_EQ(abierto.GetHuecos(999)->GetColumna(3)->NumVentanas(), 1);
  }
}

// What a report writes that is no number reads as the number it begins with ("20 m2" is 20)
// or, with none, as 0, told: never the entry's 50 m of a length.
TEST(ImportaIEE, NumerosIlegiblesSonCeroYLosQueLlevanUnidadSeLeen) {
  struct Caso {
    const char* cuerpo;
    std::function<float(const Edificio&)> campo;
    float leido;
    const char* aviso;  // nullptr: nothing to tell
  };
  constexpr const char* kHueco = R"(<huecos><h Fachada="" numero="1" orientacion="S" num_huecos="1" %s/></huecos>)";
  // Puts the attributes under test in place of the mark in the common window. It works on its own
  // copy of the text, so each call starts from the unchanged pattern.
  auto hueco = [kHueco](const char* atributo) {
    std::string s = kHueco;
    return s.replace(s.find("%s"), 2, atributo);
  };
  // These strings are kept in an array because the cases below hold bare pointers into them; as
  // temporaries they would be gone before the loop runs.
  const std::string anchos[] = {hueco(R"(dim_ancho="abc")"), hueco(R"(dim_ancho="1,25 m")"),
                                hueco(R"(sombra_hs="abc" sombra_ds="x")"), hueco(R"(dim_sm="-3")"),
                                hueco(R"(sombra_elementos="2147483647")")};
  // A unit after the number is accepted in silence: 2 dwellings of 20 m2 give 40 m2. Text with no
  // number at its start gives 0 and a message. A type whose product exceeds the largest floor area
  // is dropped whole: 1e9 x 118 m2 goes, and the 90 m2 of the other type remain.
  const Caso casos[] = {
      {anchos[0].c_str(), [](const Edificio& e) { return e.GetHuecos(0)->Ancho_m; }, 0.0f,
       "El hueco n.º 1 del informe: 'dim_ancho' de 'h' tiene el valor abc, que no es un número: se toma 0."},
      {anchos[1].c_str(), [](const Edificio& e) { return e.GetHuecos(0)->Ancho_m; }, 1.25f, nullptr},
      {anchos[2].c_str(), [](const Edificio& e) { return e.GetHuecos(0)->GetColumna(3)->AlturaObstaculoFrente; }, 0.0f,
       "'sombra_hs' de 'h' tiene el valor abc, que no es un número: se toma 0."},
      {anchos[3].c_str(), [](const Edificio& e) { return e.GetHuecos(0)->GetColumna(3)->SeparacionVentanas; }, 0.0f,
       "'dim_sm' de 'h' tiene el valor -3, que no está entre 0 y 1000000 m: se toma 0 m."},
      {anchos[4].c_str(), [](const Edificio& e) { return float(e.GetHuecos(0)->Indice_tipo_sombra_fija); }, 0.0f,
       "'sombra_elementos' de 'h' tiene el valor 2147483647, que no está entre 0 y 9998: se toma 0."},
      {R"(<suelos><s situacion="CONTACTO_TERRENO"><area_suelo area="34 m2" perimetro="abc"/></s></suelos>)",
       [](const Edificio& e) {
         // Area and perimeter are added to check both with one figure: 34 is right only if the
         // area was read without its unit and the perimeter became 0.
         return e.GetRecinto(0)->AreaSueloTerreno[0] + e.GetRecinto(0)->PerimetroSueloTerreno[0];
       },
       34.0f, "El suelo n.º 1 del informe: 'perimetro' de 'area_suelo' tiene el valor abc"},
      {R"(<datos_generales><datos_edificio><tipos_vivienda><t codigo="A" numero="2" superficie="20 m2"/>
          </tipos_vivienda></datos_edificio></datos_generales>)",
       [](const Edificio& e) { return e.GetRecinto(0)->Suelo_habitable_m2; }, 40.0f, nullptr},
      {R"(<datos_generales><datos_edificio><tipos_vivienda><t codigo="A" numero="1e9" superficie="118"/>
          <t codigo="B" numero="1" superficie="90"/></tipos_vivienda></datos_edificio></datos_generales>)",
       [](const Edificio& e) { return e.GetRecinto(0)->Suelo_habitable_m2; }, 90.0f,
       "El tipo de vivienda 'A' del informe da 1000000000 viviendas de 118 m2, más de 900000 m2 de superficie "
       "habitable: no se lee"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuerpo);
    Edificio e;
    const ResultadoIEE r = Importa(e, c.cuerpo);
    EXPECT_FLOAT_EQ(c.campo(e), c.leido);
    if (c.aviso == nullptr) {
      EXPECT_TRUE(r.Avisos.empty()) << r.Avisos.front();
    } else {
      ASSERT_FALSE(r.Avisos.empty());
      // The text must be in exactly one message, so neither a missing nor a repeated one passes.
      // Other messages may be present, as in the window with two bad shading figures.
      EXPECT_EQ(std::count_if(r.Avisos.begin(), r.Avisos.end(),
                              [&c](const std::string& a) { return a.find(c.aviso) != std::string::npos; }),
                1)
          << r.Avisos.front();
    }
  }
}

// What the report's grammar never reads is told: a second list of a kind, a transmittance
// written as the element's text.
TEST(ImportaIEE, LoQueElInformeNoLeeSeAvisa) {
  Edificio e;
  // The second list differs from the first in value and in orientation, so if it were read its 40
  // m2 would show in the north. The wall gives its transmittance between the tags, where the
  // reader does not look for it.
  const ResultadoIEE r = Importa(e, R"(
      <fachadas><f><transmitancia valor="0,8"/><area_fachada SurTotal="30"/></f></fachadas>
      <fachadas><f><transmitancia valor="0,5"/><area_fachada NorteTotal="40"/></f></fachadas>
      <muros><m situacion="CONTACTO_TERRENO"><transmitancia>1,2</transmitancia><area_muro contacto_terreno="5"/></m></muros>)");
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaMuroExt[0][AreaS], 30.0f);
  // Zero here shows that the second list was left aside entirely, not merged into the first.
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaMuroExt[0][AreaN], 0.0f);
  ASSERT_EQ(r.Avisos.size(), 2u);
  EXPECT_EQ(r.Avisos[0], "El informe tiene 2 listas <fachadas>: se lee solo la primera y se descartan las demás.");
  EXPECT_EQ(r.Avisos[1],
            "El muro n.º 1 del informe: la transmitancia viene como texto del elemento ('1,2') y no en su atributo "
            "'valor': no se lee.");
}

// The data check names a number of the model that is none, whatever else fails.
TEST(ImportaIEE, LaComprobacionRechazaUnNumeroQueNoLoEs) {
  Edificio e;
  // A new building starts with no such value, so what is found below comes from the line that put
  // it there.
  EXPECT_EQ(CampoNoNumerico(e), "");
  e.GetComposicion(TFunBas::IndiceElemento("TechoExt1"))->U = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(
      CampoNoNumerico(e),
      "El campo 'U (W/m2K) (Cubiertas, Ext. Horiz Tipo 1)' tiene el valor NaN, que no es un número: corríjalo antes "
      "de calcular");
  // The general check gives this same message, and gives it ahead of what else it might find in a
  // building with so little filled in.
  EXPECT_EQ(CompruebaDatos(e), CampoNoNumerico(e));
  // The value is restored before the next one is spoiled, because the function returns the message
  // of a single field and the first would hide the second.
  e.GetComposicion(TFunBas::IndiceElemento("TechoExt1"))->U = 1.0f;
  e.GetRecinto(0)->AreaSueloTerreno[1] = std::numeric_limits<float>::infinity();
  EXPECT_EQ(CampoNoNumerico(e),
            "El campo 'Área (m2) (Suelos, Suelos Terreno Tipo 2)' de la zona 1 tiene el valor infinito, que no es un "
            "número: corríjalo antes "
            "de calcular");
  e.GetRecinto(0)->AreaSueloTerreno[1] = 0.0f;
  // Negative infinity is refused like the positive one, and for a window the message identifies
  // the group by its name instead of a zone and a type.
  e.GetHuecos(0)->Alto_m = -std::numeric_limits<float>::infinity();
  EXPECT_NE(CampoNoNumerico(e).find("'Alto (m)' del grupo de huecos 'Grupo_1'"), std::string::npos);
}

// What a report's figures add up to, each within its range, is held as the project file holds
// each figure, and told: six facades of the page's largest area joined into one wall (beyond
// what any building's envelope holds: taken as a blank one), a thousand groups of 999 windows
// of 1 m2.
TEST(ImportaIEE, LasSumasSeAcotanYSeAvisan) {
  const auto tablas = TablasLocalidades::Lee(pruebas::programa());
  ASSERT_TRUE(tablas);
  const std::string lugar = R"(<portada><infoadtva provincia="VALENCIA" municipio="VALENCIA"/></portada>)";
  std::string fachadas = "<fachadas>";
  // Six equal facades of 900000 m2 are each within the range of the entry, but joined in one wall
  // they make 5400000 m2. The message gives that sum, while the building keeps 900000 m2.
  for (int i = 0; i < 6; ++i) fachadas += Fachada("0.8", R"(SurTotal="900000")");
  fachadas += "</fachadas>";
  std::string huecos = "<huecos>";
  // Ten entries of 100 groups give the 1000 groups that a building can hold, so that limit is not
  // what acts here. With 999 windows of 1 m2 in each, they add up to 999000 m2.
  for (int i = 0; i < 10; ++i)
    huecos += R"(<h Fachada="" numero=")" + std::to_string(i) +
              R"(" grupos_iguales="100" orientacion="N" num_huecos="999" dim_alto="1" dim_ancho="1"/>)";
  huecos += "</huecos>";
  struct Caso {
    std::string cuerpo;
    std::function<double(const Edificio&)> cifra;
    double tomada;
    const char* aviso;
  };
  // The sum past the building's wall is kept, and held to the entry's own range (900 000 m2).
  const Caso casos[] = {
      {fachadas, [](const Edificio& e) { return e.GetRecinto(0)->AreaMuroExt[0][AreaS]; }, 900000.0,
       "El campo 'Área total (m2) S (Muros, Ext. Tipo 1)' de la zona 1 tiene el valor 5400000 m2, más de lo que "
       "este edificio admite"},
      {huecos,
       [](const Edificio& e) {
         double a = 0;
         // All the windows face north, column 0, and measure 1 m2, so counting them gives their
         // area: 900000 windows are 900000 m2.
         for (int g = 0; g < e.NumHuecos(); ++g) a += e.GetHuecos(g)->GetColumna(0)->NumVentanas();
         return a;
       },
       900000.0, "Las ventanas del fichero suman 999000 m2, más de 900000 m2"},
  };
  for (const Caso& c : casos) {
    Edificio e;
    ResultadoIEE r = Importa(e, lugar + c.cuerpo);
    iee::CompletaInformeIEE(e, *tablas, r);
    // The amounts are compared as double because the windows are added up in that type, and the
    // wall's area converts to it without loss.
    EXPECT_DOUBLE_EQ(c.cifra(e), c.tomada);
    std::string todos;
    for (const std::string& a : r.Avisos) todos += a + "\n";
    EXPECT_NE(todos.find(c.aviso), std::string::npos) << todos;
  }
}

// The smaller readings of a report: the page's own largest solar factor, a value of any
// length in a message, and a town the report's table does not hold.
TEST(ImportaIEE, LecturasMenores) {
  struct Caso {
    std::string cuerpo;
    std::function<bool(const Edificio&)> tomado;
    const char* aviso;  // nullptr: none
  };
  // A number of five million digits, far beyond any range. It has to be refused like other large
  // values, and its message must quote just the beginning of it, which the limit on the total
  // length below enforces.
  const std::string largo(5'000'000, '7');
  // Each case pairs a report with a condition on the building and a message, so that the value
  // taken and the one announced are checked together. For the storey height 6x9 neither 6 nor 54
  // is taken: 1 dwelling of 100 m2 at 3 m gives 300 m3.
  const Caso casos[] = {
      {R"(<huecos><h Fachada="" orientacion="S" num_huecos="1" vidrio_factor_solar="0,9"/></huecos>)",
       [](const Edificio& e) { return e.GetHuecos(0)->FS_cristal_tanto_por_uno == 0.9f; }, nullptr},
      {R"(<fachadas><f><transmitancia valor="20 W/m2K"/></f></fachadas>)", [](const Edificio&) { return true; },
       "tiene el valor 20 W/m2K, que no está entre 0 y 10 W/m2K"},
      {R"(<fachadas><f><transmitancia valor=")" + largo + R"("/></f></fachadas>)",
       [](const Edificio& e) { return e.GetComposicion(0)->U == 1.0f; }, "tiene el valor 7777777777"},
      {R"(<portada><infoadtva provincia="VALENCIA" municipio="alcasser"/></portada>)",
       [](const Edificio& e) { return e.GetLocalizacion().Ciudad == "Valencia"; },
       "El municipio 'alcasser' del edificio no está en la tabla de municipios del informe (se escriben en "
       "mayúsculas, como el informe): se toma Valencia, la capital de la provincia."},
      {R"(<portada><infoadtva provincia="ALICANTE"/><inspector provincia="VALENCIA" municipio="NINGUNO"/></portada>)",
       [](const Edificio& e) { return e.GetLocalizacion().Ciudad == "Alicante/Alacant"; },
       "El informe no da el municipio del edificio: se toma Alicante/Alacant"},
      // A storey height that is only a part of a figure takes the 3 m an empty one takes, as told.
      {R"(<datos_generales><datos_edificio altura_forjados="6x9"><tipos_vivienda>
          <t numero="1" superficie="100" codigo="A"/></tipos_vivienda></datos_edificio></datos_generales>)",
       [](const Edificio& e) { return e.GetRecinto(0)->Volumen_total_m3 == 300.0f; },
       "'altura_forjados' de 'datos_edificio' tiene el valor 6x9: '6x9' no es un solo número (escriba el "
       "resultado de la multiplicación): se toma 3 m."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aviso ? c.aviso : "none");
    Edificio e;
    const ResultadoIEE r = Importa(e, c.cuerpo);
    EXPECT_TRUE(c.tomado(e));
    std::string todos;
    for (const std::string& a : r.Avisos) todos += a + "\n";
    // No message holds more than the start of a value.
    EXPECT_LT(todos.size(), 2000u);
    if (c.aviso == nullptr)
      EXPECT_TRUE(r.Avisos.empty()) << todos;
    else
      EXPECT_NE(todos.find(c.aviso), std::string::npos) << todos;
  }
  // The certifier's town taken is told too.
  Edificio e;
  // With a certifier and no building data, the message must come first and name the certifier, so
  // it cannot be mistaken for the one about the building's town.
  const ResultadoIEE r = Importa(e, R"(<portada><inspector provincia="VALENCIA" municipio="NINGUNO"/></portada>)");
  ASSERT_FALSE(r.Avisos.empty());
  EXPECT_NE(r.Avisos[0].find("El municipio 'NINGUNO' del certificador"), std::string::npos) << r.Avisos[0];
}

}  // namespace
