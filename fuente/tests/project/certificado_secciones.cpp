// The certificate sections, case by case, on the sample house with results set by hand.

#include <gtest/gtest.h>

#include "Rutas.h"
#include "certificado_resultados.h"
#include "ejemplos_proyecto.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/Text.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorCertificadoSecciones.h"

using platform::XmlNode;

namespace {

// googletest builds a fresh fixture for each TEST_F, so a test may bend the sample house at will
// without the next one seeing it. The results are set once in SetUp: a test that later changes an
// area, a service or the province still has the consumption figures of the original house unless
// it overwrites them through Resultados().
class Certificado : public ::testing::Test {
 protected:
  // The house has to exist before its results, because the figures are worked out from its floor
  // area and from the generators it holds.
  void SetUp() override {
    ejemplos::EjemploResidencial(estado);
    pruebas::ResultadosPlausibles(Base());
  }
  // Gives the building itself and not a copy, so a zone or an opening changed through it shows in
  // the next document written.
  Edificio& Base() { return *estado.GestorEdificios->m_viejo; }
  // Follows the calculation record that SetUp attached; the tests write into it to replace single
  // figures before they call Raiz().
  BaseCalculo& Resultados() { return Base().GetCalculoBase()->GetBaseCalculo(); }
  // Writes the whole document and parses it again at each call, so it shows the building as it is
  // at that moment. A node kept from an earlier call still shows the earlier state: change first,
  // then call again. The parse is checked with EXPECT because the ASSERT macros return without a
  // value and cannot stand in a function that returns a node.
  XmlNode Raiz() {
    const std::string texto =
        DocumentoProyecto(estado, Base(), ejemplos::ControlesEjemplo(), ImagenesDe(estado), &EscritorCertificado())
            .toString();
    auto r = platform::parseXml(texto, "DatosEnergeticosDelEdificio");
    EXPECT_TRUE(r.ok) << r.message;
    return r.root;
  }
  // Takes away the first service until none is left; the count is read again on each turn, since
  // every removal shortens the list.
  void QuitaServicios() {
    while (Base().NumSistemasResidenciales() > 0) Base().BorraSistemaResidencial(0);
  }
  // Adds a service with one installation, covering 100 m2 of hot water, 100 of heating and 50 of
  // cooling, whatever `tipo` says. The reference returned is the installation held by the service
  // and not the local one, which ends with the call, so a test can go on filling in powers and
  // fuels after the service is in the building.
  Instalaciones& Servicio(const char* tipo, const char* seleccion, int unidades = 1) {
    auto* s = new SistemaResidencial("S", 100, 100, 50, tipo);
    Instalaciones I;
    I.Seleccion = seleccion;
    I.NEquipos = unidades;
    s->AnadeInstalacion(I);
    Base().AnadeSistemaResidencial(s);
    return *s->GetInstalacion(0);
  }
  // Keeps the document order and any repeated name, so comparing the list with an expected vector
  // checks sequence, absence and duplicates at once.
  std::vector<std::string> Hijos(const XmlNode& n) {
    std::vector<std::string> r;
    for (int i = 0; i < n.childCount(); ++i) r.push_back(n.child(i).name());
    return r;
  }
  EstadoPrograma estado;
  platform::RecordingDialog rec;
};

// Compares the complete list of sections, so one that is missing, added or out of place fails, and
// then samples a few texts of the first two sections.
TEST_F(Certificado, SectionsInFrontOfTheProjectPart) {
  const XmlNode raiz = Raiz();
  EXPECT_EQ(raiz.attribute("version"), "2.0");
  const std::vector<std::string> esperado = {"DatosDelCertificador",
                                             "IdentificacionEdificio",
                                             "DatosGeneralesyGeometria",
                                             "DatosEnvolventeTermica",
                                             "InstalacionesTermicas",
                                             "CondicionesFuncionamientoyOcupacion",
                                             "EnergiasRenovables",
                                             "Demanda",
                                             "Consumo",
                                             "EmisionesCO2",
                                             "Calificacion",
                                             "PruebasComprobacionesInspecciones",
                                             "DatosPersonalizados"};
  EXPECT_EQ(Hijos(raiz), esperado);
  const XmlNode id = raiz.child("IdentificacionEdificio");
  EXPECT_EQ(id.child("TipoDeEdificio").text(), "ViviendaUnifamiliar");
  EXPECT_EQ(id.child("AlcanceInformacionXML").text(), "CertificacionExistente");
  EXPECT_EQ(id.child("Procedimiento").text(), "Talvo 5.11  Fecha: junio-2022");
  // The date comes from the window controls of ControlesEjemplo and not from the clock, so the
  // text is the same on any day.
  EXPECT_EQ(raiz.child("DatosDelCertificador").child("Fecha").text(), "16/12/2026");
  EXPECT_EQ(raiz.child("DatosDelCertificador").child("NombreyApellidos").text(), "Ana Peñalver");
}

TEST_F(Certificado, TextsAreUtf8) {
  // The general data are held here by value: an edit reaches the building only with
  // SetDatosGenerales, and that has to come before the document is written.
  DatosGenerales d = Base().GetDatosGenerales();
  // The bytes C1, D1 and F1 are Á, Ñ and ñ in the 8-bit code page and are not valid UTF-8 as they
  // stand. The literal is split after F1 because a hexadecimal escape takes every hex digit that
  // follows, and the `e` of "ez" would become part of the number.
  d.Edificio_Titulo =
      "\xC1tico en la calle \xD1u\xF1"
      "ez";  // 8-bit text of an older project
  Base().SetDatosGenerales(d);
  // The text is inspected as written, without going through Raiz(), since the subject is the bytes
  // themselves and not what a parser makes of them.
  const std::string texto =
      DocumentoProyecto(estado, Base(), ejemplos::ControlesEjemplo(), ImagenesDe(estado), &EscritorCertificado())
          .toString();
  EXPECT_TRUE(platform::isValidUtf8(texto));
  EXPECT_NE(texto.find("<NombreDelEdificio>Ático en la calle Ñuñez</NombreDelEdificio>"), std::string::npos);
}

TEST_F(Certificado, TertiaryBuildingTypeAndUseProfile) {
  DatosGenerales d = Base().GetDatosGenerales();
  // The only field that changes from the sample, where it is 0 and gives ViviendaUnifamiliar: both
  // the building type and the use profile checked below follow from it.
  d.Tipologia_edificio = 7;  // 12 hours, medium internal load
  Base().SetDatosGenerales(d);
  const XmlNode raiz = Raiz();
  EXPECT_EQ(raiz.child("IdentificacionEdificio").child("TipoDeEdificio").text(), "EdificioUsoTerciario");
  const XmlNode espacio = raiz.child("CondicionesFuncionamientoyOcupacion").child("Espacio");
  EXPECT_EQ(espacio.child("PerfilDeUso").text(), "noresidencial-12h-media");
  EXPECT_EQ(espacio.child("Nombre").text(), "Unico");
  // The 120.5 m2 of the sample zone, padded to two decimals.
  EXPECT_EQ(espacio.child("Superficie").text(), "120.50");
}

// A figure the user typed is filed as typed, at two decimals or three, whatever its size
// (MENDED: a volume of 1729,35 was filed 1729.30, cut to five significant digits).
TEST_F(Certificado, LasCifrasTecleadasSeArchivanComoSeTeclearon) {
  // The first row has figures with two decimals, the second with three, and the third has one or
  // none and is padded to two. A float seldom holds such a figure exactly: 1729.35 is stored as
  // about 1729.34998 and 12345.6 as about 12345.5996, so the text has to come from rounding and
  // not from cutting digits.
  const struct {
    float volumen, area, muro;
    const char *textoVolumen, *textoArea, *textoMuro;
  } casos[] = {
      {1729.35f, 160.13f, 180.25f, "1729.35", "160.13", "180.25"},
      {450.755f, 1500.125f, 38.255f, "450.755", "1500.125", "38.255"},
      {12345.6f, 100.0f, 16.0f, "12345.60", "100.00", "16.00"},
  };
  for (const auto& c : casos) {
    Recinto& z = *Base().GetRecinto(0);
    z.Volumen_total_m3 = c.volumen;
    z.Suelo_habitable_m2 = c.area;
    // Clears the walls of every type and orientation, those of the previous case included, so the
    // single area set next is the only outside wall in the document.
    z.AreaMuroExt = {};
    z.AreaMuroExt[0][1] = c.muro;
    const XmlNode raiz = Raiz();
    const XmlNode g = raiz.child("DatosGeneralesyGeometria");
    EXPECT_EQ(g.child("VolumenEspacioHabitable").text(), c.textoVolumen);
    EXPECT_EQ(g.child("SuperficieHabitable").text(), c.textoArea);
    bool muro = false;
    const XmlNode opacos = raiz.child("DatosEnvolventeTermica").child("CerramientosOpacos");
    // Looks through all the opaque elements, because roofs and floors of the sample house stay in
    // the list and the position of the wall is not what this test is about.
    for (int i = 0; i < opacos.childCount(); ++i) muro |= opacos.child(i).child("Superficie").text() == c.textoMuro;
    EXPECT_TRUE(muro) << c.textoMuro;
  }
}

TEST_F(Certificado, GeneralDataAndGeometry) {
  Recinto& z = *Base().GetRecinto(0);
  z.Volumen_total_m3 = 300;
  z.Suelo_habitable_m2 = 100;
  z.AreaMuroExt = {};
  z.AreaMuroExt[0][0] = 16;  // north
  // The envelope that exchanges heat: 16 of wall, 4 of windows, 100 of roof, 4.5 over the
  // outdoor air, 75.5 on the ground; the ventilated roof and the crawl space do not count.
  z.AreaCubiertaHzSol[0] = 100;
  z.AreaCubiertaIncl = {};
  z.AreaSueloTerreno[0] = 75.5f;
  Construccion k = Base().GetConstruccion();
  k.NPlantasSobreRasante = 3;
  Base().SetConstruccion(k);
  while (Base().NumHuecos() > 0) Base().BorraHuecos(0);
  // The opening adds itself to the building when it is constructed, so there is no call to add it.
  // With the list emptied just before, it is opening 0 and the only one.
  auto* h = new Huecos(&Base());
  h->Ancho_m = 2;
  h->Alto_m = 1;
  // Two windows of 2 x 1 m on the north column: the 4 m2 of glazing in the sums below.
  h->GetColumna(0)->AnadeVentanas(2, &z);
  // Without this the services of the sample house would add their own areas to the heated and
  // cooled percentages.
  QuitaServicios();
  Servicio("Calefaccion+Refrigeracion", "Equipo Split");
  Servicio("ACS+Calefaccion+Refrigeracion", "1 BC aire-agua");

  XmlNode g = Raiz().child("DatosGeneralesyGeometria");
  EXPECT_EQ(g.child("NumeroDePlantasSobreRasante").text(), "B+3");
  EXPECT_EQ(g.child("NumeroDePlantasBajoRasante").text(), "0");
  EXPECT_EQ(g.child("SuperficieHabitable").text(), "100.00");
  EXPECT_EQ(g.child("VolumenEspacioHabitable").text(), "300.00");
  // The exchange area adds up to 16 + 4 + 100 + 4.5 + 75.5 = 200 m2, and 300 / 200 is 1.50. The
  // 4.5 is the one term not set in this test: it stays from the sample zone.
  EXPECT_EQ(g.child("Compacidad").text(), "1.50");  // V / exchange area, not V / floor area (3)
  // Both services heat 100 m2 and cool 50 m2: the combined one counts too.
  EXPECT_EQ(g.child("PorcentajeSuperficieHabitableCalefactada").text(), "200");
  // The areas of the services are added and the sum is not held at 100: heating gives (100 + 100)
  // / 100 = 200 %, cooling (50 + 50) / 100 = 100 %.
  EXPECT_EQ(g.child("PorcentajeSuperficieHabitableRefrigerada").text(), "100");
  const XmlNode p = g.child("PorcentajeSuperficieAcristalada");
  // The wall area is net of windows, so the share is 4 / (16 + 4) = 20 % and not 4 / 16.
  EXPECT_EQ(p.child("N").text(), "20");
  EXPECT_EQ(p.child("NE").text(), "0");
  EXPECT_EQ(p.child("S").text(), "0");  // neither wall nor window
  EXPECT_EQ(g.child("DensidadFuentesInternas").text(), "0.00");
  EXPECT_EQ(g.child("DemandaDiariaACS").text(), "280.00");
  // rfind with position 0 can match only at the very start, so this asks whether the text begins
  // with the prefix.
  EXPECT_EQ(g.child("Imagen").cdata(0).rfind("data:image/png;base64,", 0), 0u);
  // The sample clears the plan image, and the element then carries no data block.
  EXPECT_EQ(g.child("Plano").cdataCount(), 0);

  // The walls have six faces: NE and NO windows stand on the north wall (16 of wall, 4 + 2 + 2 of
  // windows on it), and each orientation reads its own windows' share of that wall.
  h->GetColumna(kColumnaNorEste)->AnadeVentanas(1, &z);
  h->GetColumna(kColumnaNorOeste)->AnadeVentanas(1, &z);
  const XmlNode d = Raiz().child("DatosGeneralesyGeometria").child("PorcentajeSuperficieAcristalada");
  // The wall with all its windows is now 16 + 4 + 2 + 2 = 24 m2: north has 4 / 24, rounded to 17,
  // and each of the other two 2 / 24, rounded to 8.
  EXPECT_EQ(d.child("N").text(), "17");
  EXPECT_EQ(d.child("NE").text(), "8");
  EXPECT_EQ(d.child("NO").text(), "8");
  // Without north windows: N has none, NE and NO their 2 each of 20.
  h->GetColumna(0)->QuitaVentanas(2);
  const XmlNode sinN = Raiz().child("DatosGeneralesyGeometria").child("PorcentajeSuperficieAcristalada");
  EXPECT_EQ(sinN.child("N").text(), "0");
  EXPECT_EQ(sinN.child("NE").text(), "10");
  EXPECT_EQ(sinN.child("NO").text(), "10");
  // An office with 48 m2 of windows on NE and 48 on NO over 69,5 of north wall: 29 each, where
  // the share of all the wall's windows read 58.
  h->Ancho_m = 4;
  // Windows now measure 12 m2. With the one already there, the three added below make four per
  // column, 48 m2.
  h->Alto_m = 3;
  h->GetColumna(kColumnaNorEste)->AnadeVentanas(3, &z);
  h->GetColumna(kColumnaNorOeste)->AnadeVentanas(3, &z);
  z.AreaMuroExt[0][0] = 69.5f;
  const XmlNode oficina = Raiz().child("DatosGeneralesyGeometria").child("PorcentajeSuperficieAcristalada");
  EXPECT_EQ(oficina.child("N").text(), "0");
  // The whole wall is 69.5 + 48 + 48 = 165.5 m2, and 48 / 165.5 is 29 %.
  EXPECT_EQ(oficina.child("NE").text(), "29");
  EXPECT_EQ(oficina.child("NO").text(), "29");
  EXPECT_EQ(oficina.child("E").text(), "0");
  // Back to one window of 2 m2 on each of the two slanted columns and, further down, two on the
  // north one. The envelope section files the opening as a single element, so its area is the sum
  // over the columns: 4 windows x 2 m2 = 8.00.
  h->Ancho_m = 2;
  h->Alto_m = 1;
  h->GetColumna(kColumnaNorEste)->QuitaVentanas(3);
  h->GetColumna(kColumnaNorOeste)->QuitaVentanas(3);
  z.AreaMuroExt[0][0] = 16;
  h->GetColumna(0)->AnadeVentanas(2, &z);
  EXPECT_EQ(Raiz().child("DatosEnvolventeTermica").child("HuecosyLucernarios").child(0).child("Superficie").text(),
            "8.00");

  h->Tipo_de_hueco = 2;  // skylights are no facade glazing
  EXPECT_EQ(Raiz().child("DatosGeneralesyGeometria").child("PorcentajeSuperficieAcristalada").child("N").text(), "0");
}

// Calls the element writer directly, without a building. The four layers stand for the cases it
// tells apart: an air cavity, a layer without inertia, an insulation with a conductivity that
// needs rounding, and an ordinary brick. The order of the layers in the composition is the order
// in the document.
TEST(CertificadoCerramiento, LayersOfAnOpaqueElement) {
  // The density of 500 and specific heat of 800 are there to be overruled: the cavity is expected
  // with 1.20 and 1000 instead.
  material camara("Cámara", 0.05f, 0, 500, 800, "CA", 0.18f, 1, "Cámara sin ventilar", "Cámara de aire sin ventilar",
                  "SI", "M");
  material placa("Placa", 0.0125f, 0.25f, 825, 1000, "PY", 0, 100000, "Placa de yeso", "Sin inercia", "SI", "M");
  material aislante("MW", 0.08f, 0.0375f, 40, 1000, "MW", 0, 99, "MW Lana mineral", "Aislantes", "SI", "M");
  material ladrillo("LP", 0.115f, 0.667f, 1140, 1000, "LP", 0, 30, "1/2 pie LP", "Fábricas", "SI", "M");
  composicion comp;
  for (material* m : {&camara, &placa, &aislante, &ladrillo}) comp.AnadeMaterial(m);
  comp.U = 0.9f;
  composicion vacia;
  vacia.U = 1.25f;

  platform::XmlDocument doc("CerramientosOpacos");
  XmlNode padre = doc.root();
  // The transmittance passed, 0.47, is filed and not the 0.9 of the composition. In the second
  // call the 0 passed means there is none, so the composition's own 1.25 is used.
  certificado::EscribeCerramientoOpaco(padre, comp, "Fachada", 12.345f, 0.47f, "Fachada exterior 1");
  certificado::EscribeCerramientoOpaco(padre, vacia, "Suelo", 20, 0, "Suelo exterior 1");
  const XmlNode el = padre.child(0);
  EXPECT_EQ(el.child("Superficie").text(), "12.345");  // MENDED: a typed area as typed
  EXPECT_EQ(el.child("Transmitancia").text(), "0.47");
  EXPECT_EQ(el.child("ModoDeObtencion").text(), "Estimado");
  const XmlNode capas = el.child("Capas");
  ASSERT_EQ(capas.childCount(), 4);
  const XmlNode c0 = capas.child(0);
  EXPECT_EQ(c0.child("Material").text(), "Cámara sin ventilar");
  EXPECT_EQ(c0.child("Espesor").text(), "0.0500");
  EXPECT_EQ(c0.child("ResistenciaTermica").text(), "0.18");
  // A cavity is described by its thermal resistance alone; its conductivity of 0 is left out and
  // not written as a figure.
  EXPECT_TRUE(c0.child("ConductividadTermica").isEmpty());
  EXPECT_EQ(c0.child("Densidad").text(), "1.20");
  EXPECT_EQ(c0.child("CalorEspecifico").text(), "1000.00");
  // The group "Sin inercia" makes the writer file density and specific heat as 0, although the
  // material has 825 and 1000.
  EXPECT_EQ(capas.child(1).child("Densidad").text(), "0.00");
  EXPECT_EQ(capas.child(1).child("CalorEspecifico").text(), "0.00");
  // The vapour factor stops at 99: the 100000 of the board is cut to it, the 99 of the wool passes
  // and the 30 of the brick is untouched.
  EXPECT_EQ(capas.child(1).child("FactorResistenciaVapor").text(), "99.00");
  // Conductivity has three decimals, so 0.0375 becomes 0.038; with two it would be 0.04.
  EXPECT_EQ(capas.child(2).child("ConductividadTermica").text(), "0.038");
  EXPECT_EQ(capas.child(2).child("FactorResistenciaVapor").text(), "99.00");
  EXPECT_EQ(capas.child(3).child("FactorResistenciaVapor").text(), "30.00");
  EXPECT_EQ(capas.child(3).child("Densidad").text(), "1140.00");

  const XmlNode sinCapas = padre.child(1);
  EXPECT_EQ(sinCapas.child("Transmitancia").text(), "1.25");
  // An element without layers has nothing to estimate from, so its transmittance counts as given
  // by the user.
  EXPECT_EQ(sinCapas.child("ModoDeObtencion").text(), "Usuario");
  EXPECT_TRUE(sinCapas.child("Capas").isEmpty());
}

TEST_F(Certificado, EnvelopeOfTheSampleHouse) {
  // Overwrites one computed figure before the document is written, with a value that can be
  // recognised in the third element below.
  Resultados().FigurasElementos[FiguraBC::UEqTechoVent1] = 0.35f;
  const XmlNode env = Raiz().child("DatosEnvolventeTermica");
  const XmlNode opacos = env.child("CerramientosOpacos");
  std::vector<std::string> nombres;
  for (int i = 0; i < opacos.childCount(); ++i) nombres.push_back(opacos.child(i).child("Nombre").text());
  // Roofs come first, then walls, then floors, and the number in each name is that of the type
  // within its kind. "Fachada exterior 2" is there because the sample zone has 6.3 m2 of its
  // second wall type.
  const std::vector<std::string> esperado = {"Cubierta Hz. 1",     "Cubierta Incl. 1",   "Cubierta abuard. 1",
                                             "Fachada exterior 1", "Fachada exterior 2", "Fachada a local no hab. 1",
                                             "Suelo terreno 1",    "Suelo exterior 1",   "Suelo a vacio sanitario 1"};
  EXPECT_EQ(nombres, esperado);
  EXPECT_EQ(opacos.child(2).child("Transmitancia").text(), "0.35");  // the computed U
  // The faces of the first wall type together: 40.2 + 20 + 38 + 20.
  EXPECT_EQ(opacos.child(3).child("Superficie").text(), "118.20");

  const XmlNode huecos = env.child("HuecosyLucernarios");
  ASSERT_EQ(huecos.childCount(), 2);
  EXPECT_EQ(huecos.child(0).child("Superficie").text(), "4.68");   // 3 openings of 1.2 x 1.3 m
  // The first term is the glass: a solar factor of 0.75 over the 75 % of the opening that is not
  // frame. The second is the frame's part, and the sum of 0.6024 is filed with two decimals.
  EXPECT_EQ(huecos.child(0).child("FactorSolar").text(), "0.60");  // 0.5625 + 0.0399
  // A shop window is a glazed opening of the facade.
  EXPECT_EQ(huecos.child(1).child("Tipo").text(), "Hueco");
  EXPECT_EQ(huecos.child(1).child("Superficie").text(), "6.60");
}

// Covers how services turn into generator entries: one entry per unit, two per unit when the
// installation has two generators, and one in each list that a combined service feeds.
TEST_F(Certificado, GeneratorEntries) {
  QuitaServicios();
  Localizacion l = Base().GetLocalizacion();
  // The province decides the name of the electricity carrier, which is why the heat pumps below
  // expect ElectricidadCanarias.
  l.Provincia = "Las Palmas";
  Base().SetLocalizacion(l);
  Servicio("ACS", "1 Interacumulador electrico", 3).QApoyoEquipo = 2;
  Instalaciones& bc = Servicio("Calefaccion", "1 BC aire-agua");
  bc.QcalorBC1 = 8;
  bc.WeCalor1 = 2.5f;
  Instalaciones& caldera = Servicio("Calefaccion", "1 Caldera", 2);
  caldera.TipoGenerador1 = "Biomasa";
  // A decoy: the generator is a biomass one, so its carrier has to come from CombCalorBio1 and
  // this gas must not appear.
  caldera.CombCalor1 = "GasNatural";
  caldera.CombCalorBio1 = "Biomasa_Pellet";
  // The seasonal performance of the boiler is the second total over the first: 920 / 1000 = 0.92.
  caldera.TotalesGlobales = {1000, 920, 0};
  Servicio("Calefaccion", "Equipo Split");  // no heating entry of its own
  Instalaciones& mixta = Servicio("Calefaccion", "1 BC aire-agua + 1 Caldera", 2);
  mixta.TipoGenerador2 = "Biomasa";
  mixta.CombCalorBio2 = "Biomasa_Otros";
  Servicio("Refrigeracion", "Rend. estacional (refrigerante)").RendFrioEst = 2.8f;
  Instalaciones& triple = Servicio("ACS+Calefaccion+Refrigeracion", "1 BC aire-agua");
  triple.QFrioTot1 = 7;
  triple.WeFrio1 = 2;

  const XmlNode it = Raiz().child("InstalacionesTermicas");
  EXPECT_EQ(Hijos(it),
            (std::vector<std::string>{"GeneradoresDeCalefaccion", "GeneradoresDeRefrigeracion", "InstalacionesACS"}));
  const XmlNode cal = it.child("GeneradoresDeCalefaccion");
  ASSERT_EQ(cal.childCount(), 8);  // 1 + 2 + 2 x 2 + 1
  EXPECT_EQ(cal.child(0).child("Tipo").text(), "aire-agua");
  // Heat delivered over electric power: 8 / 2.5.
  EXPECT_EQ(cal.child(0).child("RendimientoNominal").text(), "3.20");
  EXPECT_EQ(cal.child(0).child("VectorEnergetico").text(), "ElectricidadCanarias");
  EXPECT_EQ(cal.child(0).child("ModoDeObtencion").text(), "Usuario");
  EXPECT_EQ(cal.child(1).child("RendimientoEstacional").text(), "0.92");
  EXPECT_EQ(cal.child(1).child("VectorEnergetico").text(), "BiomasaPellet");
  EXPECT_EQ(cal.child(2).child("Nombre").text(), "1 Caldera");
  const std::vector<std::string> mixtos = {cal.child(3).child("Tipo").text(), cal.child(4).child("Tipo").text(),
                                           cal.child(5).child("Tipo").text(), cal.child(6).child("Tipo").text()};
  // The entries go unit by unit, pump and boiler of the first and then of the second, and not all
  // the pumps before the boilers.
  EXPECT_EQ(mixtos, (std::vector<std::string>{"BC aire-agua", "Biomasa", "BC aire-agua", "Biomasa"}));
  EXPECT_EQ(cal.child(4).child("VectorEnergetico").text(), "BiomasaOtros");
  EXPECT_EQ(cal.child(7).child("Tipo").text(), "aire-agua");  // the combined service

  const XmlNode ref = it.child("GeneradoresDeRefrigeracion");
  ASSERT_EQ(ref.childCount(), 2);
  // The selection "Rend. estacional (refrigerante)" is taken apart: the text before the bracket is
  // the name and the one inside is the type.
  EXPECT_EQ(ref.child(0).child("Nombre").text(), "Rend. estacional");
  EXPECT_EQ(ref.child(0).child("Tipo").text(), "refrigerante");
  // No power was entered for this service, and 0.00 is filed for it. Its one performance figure,
  // 2.8, serves as both nominal and seasonal.
  EXPECT_EQ(ref.child(0).child("PotenciaNominal").text(), "0.00");
  EXPECT_EQ(ref.child(0).child("RendimientoNominal").text(), "2.80");
  EXPECT_EQ(ref.child(0).child("RendimientoEstacional").text(), "2.80");
  EXPECT_EQ(ref.child(1).child("Tipo").text(), "agua");
  EXPECT_EQ(ref.child(1).child("RendimientoNominal").text(), "3.50");

  const XmlNode acs = it.child("InstalacionesACS");
  // Three electric tanks, one entry each, plus the combined service, which comes last because it
  // was added last.
  ASSERT_EQ(acs.childCount(), 4);
  EXPECT_EQ(acs.child(0).child("Tipo").text(), "Interacumulador");
  EXPECT_EQ(acs.child(2).child("PotenciaNominal").text(), "2.00");
  EXPECT_EQ(acs.child(2).child("RendimientoEstacional").text(), "1.00");
  EXPECT_EQ(acs.child(3).child("Tipo").text(), "aire-agua");

  // A configuration outside the tables opens no container: an empty one is no valid certificate.
  QuitaServicios();
  Servicio("Calefaccion", "Equipo Split");
  EXPECT_EQ(Raiz().child("InstalacionesTermicas").childCount(), 0);
}

TEST_F(Certificado, DemandConsumptionEmissionsAndRating) {
  BaseCalculo& bc = Resultados();
  // Position 0 of the demand rows is read as the yearly figure per m2, without dividing by the
  // area. Heating is kept as a negative number and filed as a positive one.
  bc.Mes(MensualBC::DemandaCalefaccion)[0] = -20;
  bc.Mes(MensualBC::DemandaRefrigeracion)[0] = 10;
  Recinto& z = *Base().GetRecinto(0);
  // A round floor area for the consumption figures, which are divided by it.
  z.Suelo_habitable_m2 = 100;
  bc.Mes(MensualBC::ElecCalefaccion).fill(100);
  bc.Mes(MensualBC::FVCompensaCalefaccion).fill(40);
  Localizacion l = Base().GetLocalizacion();
  l.Provincia = "Las Palmas";
  Base().SetLocalizacion(l);

  const XmlNode raiz = Raiz();
  const XmlNode objeto = raiz.child("Demanda").child("EdificioObjeto");
  EXPECT_EQ(objeto.child("Calefaccion").text(), "20.00");
  // Cooling does not count in full here: 20 + 0.75 x 10 = 27.50, while the global figure adds it
  // whole.
  EXPECT_EQ(objeto.child("Conjunta").text(), "27.50");
  EXPECT_EQ(objeto.child("Global").text(), "46.20");  // 20 + 10 + 16.2 of hot water

  const XmlNode consumo = raiz.child("Consumo");
  const XmlNode vectores = consumo.child("EnergiaFinalVectores");
  // Every carrier is listed even when nothing uses it, as the zeros of GLP show, but electricity
  // appears only under the name of the building's territory.
  EXPECT_EQ(Hijos(vectores), (std::vector<std::string>{"GasNatural", "ElectricidadCanarias", "GasoleoC", "GLP",
                                                       "Carbon", "BiomasaPellet", "BiomasaOtros"}));
  // Photovoltaic compensation is taken off month by month before filing: (100 - 40) x 12 / 100 m2
  // = 7.20.
  EXPECT_EQ(vectores.child("ElectricidadCanarias").child("Calefaccion").text(), "7.20");
  EXPECT_EQ(vectores.child("GLP").child("Global").text(), "0.00");
  EXPECT_EQ(vectores.child("GasNatural").child("ACS").text(), "12.60");
  const XmlNode factores = consumo.child("FactoresdePaso").child("FinalAPrimariaNoRenovable");
  // Unlike the consumption list, the factor table does not depend on where the building stands:
  // the mainland factor is there for a building in Las Palmas.
  EXPECT_EQ(factores.childCount(), 10);
  EXPECT_EQ(factores.child("ElectricidadPeninsular").text(), "1.954");
  EXPECT_EQ(factores.child("ElectricidadCanarias").text(), "2.924");
  EXPECT_EQ(consumo.child("FactoresdePaso").child("FinalAEmisiones").child("GasNatural").text(), "0.252");

  const XmlNode cal = raiz.child("Calificacion");
  // Cooling without a rating in the zone ("( - )") has no letter and no scale: none is made up.
  for (const char* grupo : {"EmisionesCO2", "Demanda", "EnergiaPrimariaNoRenovable"})
    EXPECT_TRUE(cal.child(grupo).child("Refrigeracion").isEmpty()) << grupo;
  EXPECT_TRUE(cal.child("Demanda").child("EscalaRefrigeracion").isEmpty());
  EXPECT_FALSE(cal.child("Demanda").child("EscalaCalefaccion").isEmpty());
  EXPECT_EQ(cal.child("EmisionesCO2").child("Global").text(), "D");
  const XmlNode escala = cal.child("EnergiaPrimariaNoRenovable").child("EscalaGlobal");
  // Six limits are enough for seven letters: G is whatever lies above the limit of F.
  EXPECT_EQ(Hijos(escala), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
  // The expected text is formed from the record itself, so the check holds if the figures set by
  // hand change.
  EXPECT_EQ(escala.child("A").text(), certificado::NumeroCertificado(bc.LimitesCalificacion[0][LimiteBC::CEPtotal], 2));
}

TEST_F(Certificado, RenewableEnergy) {
  // Solar collectors for hot water and the heat pump's ambient energy.
  const XmlNode termica = Raiz().child("EnergiasRenovables").child("Termica");
  ASSERT_EQ(termica.childCount(), 2);
  EXPECT_EQ(termica.child(0).child("Nombre").text(), "Colectores térmicos solares");
  EXPECT_EQ(termica.child(0).child("ConsumoFinalACS").text(), "42.33");  // 960 of 2268 kWh
  EXPECT_EQ(termica.child(0).child("DemandaACS").text(), "49.18");       // 960 of 120.5 x 16.2 kWh
  EXPECT_TRUE(termica.child(0).child("ConsumoFinalCalefaccion").isEmpty());
  EXPECT_EQ(termica.child(1).child("Nombre").text(), "Bomba calor. Medio ambiente");
  EXPECT_EQ(termica.child(1).child("ConsumoFinalCalefaccion").text(), "66.48");

  // Photovoltaics alone.
  BaseCalculo& bc = Resultados();
  // Clears the solar gain together with its losses, and the ambient heat of the pump, so that
  // neither of the two thermal entries has anything left to file.
  for (int a : {MensualBC::EnergiaCaptada, MensualBC::PerdidasTuberiasCampo, MensualBC::PerdidasDepositoSolar,
                MensualBC::MedioAmbienteCalefaccion})
    bc.Mes(a).fill(0);
  bc.Mes(MensualBC::FVCompensaACS).fill(10000);  // 120000 kWh: a whole number of six digits
  const XmlNode ren = Raiz().child("EnergiasRenovables");
  EXPECT_TRUE(ren.child("Termica").isEmpty());
  // The energy is the plain yearly sum, 12 x 10000, and is not divided by the floor area.
  EXPECT_EQ(ren.child("Electrica").child("Sistema").child("EnergiaGeneradaAutoconsumida").text(), "120000.00");

  // A dwelling books no lighting: a lighting share counts for a tertiary building only.
  bc.Mes(MensualBC::FVCompensaACS).fill(0);
  // The hot water share was cleared first; left in place, it would keep the electric entry alive
  // and hide what this case checks.
  bc.Mes(MensualBC::FVCompensaIluminacion).fill(10000);
  EXPECT_EQ(Raiz().child("EnergiasRenovables").childCount(), 0);
}

TEST_F(Certificado, MeasuresAndVisits) {
  EstudioModificaciones est = Base().GetEstudioModificaciones();
  // Drops the selection that comes with the sample house, so the two measures marked below are the
  // only ones.
  est.MejoraSeleccionada = {};
  // Row 1 is the building without changes, the reference for the differences: 80 - 60 = 20 for
  // measure 7 and 80 - 90 = -10 for measure 40.
  est.DemandaTotal[1] = 80;
  // Marked in descending order on purpose of the check below: the certificate numbers the measures
  // by their row, so 7 is "Mejora 1" and 40 is "Mejora 2".
  for (int r : {40, 7}) {
    est.MejoraSeleccionada[static_cast<std::size_t>(r)] = 1;
    est.DemandaTotal[static_cast<std::size_t>(r)] = r == 7 ? 60 : 90;
    est.LetraEnergiaPrimariaTotal[static_cast<std::size_t>(r)] = "C";
    est.LetraEmisionesTotal[static_cast<std::size_t>(r)] = "C";
    est.LetraDemandaRef[static_cast<std::size_t>(r)] = "( - )";
  }
  est.PrecioMejora[7] = 1500;
  est.AmortMejora[7] = 7.25f;
  Base().SetEstudioModificaciones(est);
  estado.NotasMejoras[0] = "Aislar";
  estado.NotasMejoras[1] = "";
  estado.NotasMejoras[2] = "U < 0,3";
  DatosGenerales d = Base().GetDatosGenerales();
  d.VisitasAdicionales = 2;
  // Three ways a date may be stored: year first, empty, and without leading zeros. The filled ones
  // are expected as dd/mm/yyyy.
  d.FechaVisita = {"2025-03-12", "", "1/4/2025"};
  Base().SetDatosGenerales(d);

  const XmlNode raiz = Raiz();
  const XmlNode medidas = raiz.child("MedidasDeMejora");
  ASSERT_EQ(medidas.childCount(), 2);
  const XmlNode primera = medidas.child(0);
  EXPECT_EQ(primera.child("Nombre").text(), "Mejora 1 : " + MedidasMejoraEstandar(7));
  // The empty middle line leaves no break of its own. The `<` is escaped although a CDATA block
  // would allow it bare, because the content is itself markup, with its own <br>.
  EXPECT_EQ(primera.child("Descripcion").cdata(0), "Aislar<br>U &lt; 0,3 <br>");
  EXPECT_EQ(primera.child("CosteEstimado").text(), "1500.00 euros");
  EXPECT_EQ(primera.child("OtrosDatos").text(), "Plazo de amortización estimado 7.25 años");
  EXPECT_EQ(primera.child("Demanda").child("GlobalDiferenciaSituacionInicial").text(), "20.00");
  EXPECT_TRUE(primera.child("CalificacionDemanda").child("Refrigeracion").isEmpty());
  // A measure that makes things worse says by how much, as the PDF does.
  EXPECT_EQ(medidas.child(1).child("Demanda").child("GlobalDiferenciaSituacionInicial").text(), "-10.00");
  EXPECT_EQ(medidas.child(1).child("Nombre").text().rfind("Mejora 2 : ", 0), 0u);

  const XmlNode pruebas = raiz.child("PruebasComprobacionesInspecciones");
  // The initial visit plus the two additional ones; each gets an entry even without date or text.
  ASSERT_EQ(pruebas.childCount(), 3);
  EXPECT_EQ(pruebas.child(0).child("FechaVisita").text(), "12/03/2025");
  EXPECT_EQ(pruebas.child(1).child("FechaVisita").text(), "");  // never entered: no date is made up
  EXPECT_EQ(pruebas.child(2).child("FechaVisita").text(), "01/04/2025");
  // The lines with their breaks, no stray markup; a visit without text has none.
  EXPECT_EQ(pruebas.child(0).child("Datos").cdata(0),
            "Visita inicial: fachada sin aislamiento.<br>Caldera de 1998.<br>");
  EXPECT_EQ(pruebas.child(2).child("Datos").cdata(0), "");

  // With nothing selected the section itself has to be missing, not just its entries.
  est.MejoraSeleccionada = {};
  Base().SetEstudioModificaciones(est);
  EXPECT_TRUE(Raiz().child("MedidasDeMejora").isEmpty());
}

}  // namespace
