// Envelope, window groups, materials, services and pictures read into a building.

#include <gtest/gtest.h>

#include "Rutas.h"
#include "funbas/Bmp.h"
#include "model/EstadoPrograma.h"
#include "platform/Png.h"
#include "platform/RecordingDialog.h"
#include "project/Base64.h"
#include "project/LectorProyectoSecciones.h"

namespace {

// Wraps the body in the root, DatosPersonalizados and Talvo levels and hands back the Talvo node
// by value, since the parse result dies with the call. The parse is checked with EXPECT because
// gtest's ASSERT macros return without a value and so do not compile in a function that returns
// one.
platform::XmlNode Talvo(const std::string& cuerpo) {
  const std::string xml = "<DatosEnergeticosDelEdificio><DatosPersonalizados><Talvo>" + cuerpo +
                          "</Talvo></DatosPersonalizados></DatosEnergeticosDelEdificio>";
  auto r = platform::parseXml(xml, "DatosEnergeticosDelEdificio");
  EXPECT_TRUE(r.ok) << r.message;
  return r.root.child("DatosPersonalizados").child("Talvo");
}

// One leaf whose value sits in the `name` attribute. Nothing is escaped, so a quote, `&` or `<` in
// the arguments would make the XML malformed.
std::string H(const std::string& nombre, const std::string& valor) {
  return "<" + nombre + " name=\"" + valor + "\"/>";
}

// Builds a group whose children are read by position. An empty string still gives an empty
// `<T></T>`, so it keeps its place: with {"", "", x}, x is the third type, index 2.
std::string Hijos(const std::string& grupo, const std::vector<std::string>& hijos) {
  std::string s = "<" + grupo + ">";
  for (const auto& h : hijos) s += "<T>" + h + "</T>";
  return s + "</" + grupo + ">";
}

// Loads each roof family with more, fewer or exactly as many children as it has room for, then
// reads a node with no roofs into the same objects to see what is reset and what stays.
TEST(LectorEnvolvente, RoofsByPositionWithTheirSlotsAndMarks) {
  Edificio e;
  Construccion c;
  // Seeded with 3 so that a choice that was read (4) can be told from one that was rejected and
  // left alone (3).
  c.Renovacion_Buhardilla = {3, 3};
  // A leftover in the third type. The file's third child is empty, so the 0 expected below shows
  // that an absent area is written as 0, not skipped.
  e.GetRecinto(0)->AreaCubiertaHzSol[2] = 9;
  lector::Avisos av;
  lector::LeeCubiertas(
      Talvo("<Cubiertas>" + H("NColorCubiertasExt", "2,0") +
            Hijos("CubiertasHz", {H("cubierta_horiz_sol_m2", "12,5") + H("U_Cubierta_horiz_sol_W_m2K", "0,35"),
                                  H("Cubierta_horiz_sombra_m2", "12.5") + H("RCubiertaExt2Reh", "1"), "", ""}) +
            Hijos("CubiertasIncl", {H("Cubierta_incl_sur_oeste_m2", "7") + H("Cubierta_incl_este_Sombra_m2", "2") +
                                    H("U_Cubierta_incl_W_m2K", "0,5")}) +
            Hijos("CubiertasOtras",
                  {H("Renovacion_Buhardilla", "renovh=10") + H("U_Cubierta_techo_ventilado_W_m2K", "1") +
                       H("U_Cubierta_Particion_InternaD_W_m2K", "2"),
                   H("Renovacion_Buhardilla", "RENOVH=10") + H("U_Cubierta_buhardilla_ext_W_m2K", "3") +
                       H("RCubiertaTerreno2Reh", "1,9")}) +
            "</Cubiertas>"),
      e, c, av);
  // A reference into the building, so it also shows what the second LeeCubiertas call does further
  // down.
  const Recinto& z = *e.GetRecinto(0);
  EXPECT_EQ(c.NColorCubiertasExt, 2);
  EXPECT_EQ(c.UltimoTipoCubiertaHz, 2);  // four children: three types
  // The count, and a choice whose case differs: it keeps its default and is told.
  ASSERT_EQ(av.size(), 2u);
  // The message counts types from 1 while the arrays count from 0: "Tipo 2" is
  // Renovacion_Buhardilla[1].
  EXPECT_NE(av[1].find("'Nivel estanquidad (Otras Cubiertas Tipo 2)' tiene el texto 'RENOVH=10'"), std::string::npos)
      << av[1];
  // Decimal comma and decimal point are both accepted: "12,5" here and "12.5" on the next line
  // give the same 12.5.
  EXPECT_FLOAT_EQ(z.AreaCubiertaHzSol[0], 12.5f);
  EXPECT_FLOAT_EQ(z.AreaCubiertaHzSombra[1], 12.5f);
  EXPECT_FLOAT_EQ(z.AreaCubiertaHzSol[2], 0);  // the third child is read, empty
  EXPECT_FLOAT_EQ(e.GetComposicion(15)->U, 0.35f);
  // The file's marks carry a number from 1, and the constant of the first type is the base:
  // RCubiertaExt2Reh lands at RCubiertaExt1Reh + 1.
  EXPECT_EQ(z.MarcasRehabilitacion[RCubiertaExt1Reh + 1], 1);
  EXPECT_EQ(c.UltimoTipoCubiertaIncl, 0);
  EXPECT_FLOAT_EQ(z.AreaCubiertaIncl[0][AreaSO], 7);
  EXPECT_FLOAT_EQ(z.AreaCubiertaInclSombra[0][AreaE], 2);
  EXPECT_FLOAT_EQ(e.GetComposicion(18)->U, 0.5f);
  EXPECT_EQ(c.UltimoTipoCubiertaOtra, 1);
  EXPECT_EQ(c.Renovacion_Buhardilla[0], 4);
  EXPECT_EQ(c.Renovacion_Buhardilla[1], 3);  // case counts
  // The U values of the other roofs go to scattered composition slots. The first child fills 27
  // and 48, the second fills 30, so neither slot numbers nor their order can be worked out from
  // the child's position alone.
  EXPECT_FLOAT_EQ(e.GetComposicion(27)->U, 1);
  EXPECT_FLOAT_EQ(e.GetComposicion(48)->U, 2);
  EXPECT_FLOAT_EQ(e.GetComposicion(30)->U, 3);
  // The mark was written as "1,9" and is stored as 1: the fraction is cut off, not rounded.
  EXPECT_EQ(z.MarcasRehabilitacion[RCubiertaTerreno1Reh + 1], 1);

  // Without the section: counts -1, nothing else touched.
  lector::LeeCubiertas(Talvo(""), e, c, av);
  // NColorCubiertasExt drops from the 2 read earlier to 0, while the 12.5 m2 area checked last
  // survives the same call.
  EXPECT_EQ(c.NColorCubiertasExt, 0);
  EXPECT_EQ(c.UltimoTipoCubiertaHz, -1);
  EXPECT_EQ(c.UltimoTipoCubiertaOtra, -1);
  EXPECT_FLOAT_EQ(z.AreaCubiertaHzSol[0], 12.5f);
}

TEST(LectorEnvolvente, WallsAndFloors) {
  Edificio e;
  Construccion c;
  // Seeds for two different rules: an orientation that is not recognised keeps its 1, while a
  // depth missing from the file is overwritten with 0.
  c.Orientacion_Otro_Local = {1, 1};
  c.Profundidad_muro_enterrado_m = {1, 1};
  lector::Avisos av;
  lector::LeeMuros(
      Talvo("<Muros>" + H("NColorMurosExt", "1") +
            Hijos("MurosExt",
                  {"", "",
                   H("muro_ext_sur_m2", "20") + H("Muro_ext_Var_oeste_m2", "3") + H("Muro_ext_Var_norte_m2", "99") +
                       H("U_Muro_ext_W_m2K", "0,6") + H("RMuroExt3Reh", "1")}) +
            Hijos("MurosOtros", {H("Orientacion_Otro_Local", "sureste") + H("U_Muro_interiorD_W_m2K", "1,1"),
                                 H("Orientacion_Otro_Local", "Este") + H("Renovacion_Otro_Local", "renovh=05") +
                                     H("U_Muro_otro_local_ext_W_m2K", "2")}) +
            "</Muros>"),
      e, c, av);
  const Recinto& z = *e.GetRecinto(0);
  EXPECT_EQ(c.NColorMurosExt, 1);
  // Two empty children come before the filled one, so its data must land at index 2 in the areas,
  // in composition slot 2 and in the third mark.
  EXPECT_EQ(c.UltimoTipoMuroExt, 2);
  EXPECT_FLOAT_EQ(z.AreaMuroExt[2][AreaS], 20);
  EXPECT_FLOAT_EQ(z.AreaMuroExtVar[2][0], 3);  // west is the first self-shaded orientation
  EXPECT_FLOAT_EQ(e.GetComposicion(2)->U, 0.6f);
  EXPECT_EQ(z.MarcasRehabilitacion[RMuroExt1Reh + 2], 1);
  // "sureste" in lower case leaves the seeded 1, while "Este" is stored as 5, the same number the
  // east column has among the window groups.
  EXPECT_EQ(c.Orientacion_Otro_Local[0], 1);
  EXPECT_EQ(c.Orientacion_Otro_Local[1], 5);
  // The renovation texts are stored as indices: "renovh=05" becomes 1 here, and "renovh=10"
  // becomes 4 in the roof and floor checks.
  EXPECT_EQ(c.Renovacion_Otro_Local[1], 1);
  EXPECT_FLOAT_EQ(c.Profundidad_muro_enterrado_m[0], 0);  // missing: 0, no default
  // Each child fills its own slot: the first gives 46 through U_Muro_interiorD_W_m2K, the second
  // gives 14 through U_Muro_otro_local_ext_W_m2K.
  EXPECT_FLOAT_EQ(e.GetComposicion(46)->U, 1.1f);
  EXPECT_FLOAT_EQ(e.GetComposicion(14)->U, 2);

  // Reads the floors into the same building and construction as the walls. SuelosOtros has three
  // children for two places, so the last index stops at 1 and the 77 m2 of the third must not turn
  // up anywhere.
  lector::LeeSuelos(
      Talvo("<Suelos>" +
            Hijos("SuelosTerreno", {H("Suelo_al_terreno_m2", "50") + H("Tipo_aislamiento_suelo", "Periferico"),
                                    H("Perimetro_Ext_Suelo_Terreno_m", "12,5") + H("RSueloTerreno2Reh", "1")}) +
            Hijos("SuelosOtros", {H("Renovacion_Otro_Local_suelo", "renovh=10"),
                                  H("U_Suelo_otro_local_W_m2K", "0,7") + H("U_Suelo_otro_local_ext_W_m2K", "0,8"),
                                  H("Suelo_ext_m2", "77")}) +
            "</Suelos>"),
      e, c, av);
  EXPECT_EQ(c.UltimoTipoSueloTerreno, 1);
  EXPECT_EQ(c.UltimoTipoSueloOtro, 1);
  EXPECT_FLOAT_EQ(z.AreaSueloTerreno[0], 50);
  // Unlike the orientation and renovation choices, the insulation type is kept as text, and a
  // missing one becomes an empty string.
  EXPECT_EQ(c.Tipo_aislamiento_suelo[0], "Periferico");
  EXPECT_EQ(c.Tipo_aislamiento_suelo[1], "");
  EXPECT_FLOAT_EQ(z.PerimetroSueloTerreno[1], 12.5f);
  EXPECT_EQ(z.MarcasRehabilitacion[RSueloTerreno1Reh + 1], 1);
  EXPECT_EQ(c.Renovacion_Otro_Local_suelo[0], 4);
  // Both values come from the second child of SuelosOtros, which fills two slots at once: 38 and
  // 39.
  EXPECT_FLOAT_EQ(e.GetComposicion(38)->U, 0.7f);
  EXPECT_FLOAT_EQ(e.GetComposicion(39)->U, 0.8f);
  EXPECT_FLOAT_EQ(z.AreaSueloExt[0], 0);  // nothing from the third child
}

TEST(LectorHuecos, GroupsReplacedByTheFilesOnes) {
  Edificio e;
  // The constructor adds the group to the building, so the pointer is not kept. A new building
  // already has one group, and these two make the 3 asserted next.
  new Huecos(&e);
  new Huecos(&e);
  ASSERT_EQ(e.NumHuecos(), 3);
  lector::Avisos av;
  lector::LeeHuecos(
      Talvo("<Huecos><Hueco>" + H("Nombre_hueco", "G1") + H("Tipo_de_hueco", "puerta") +
            H("Tipo_de_U_Caja_persiana", "Se falicita U") + H("Tipo_de_Vinf_Caja_persiana", "Se facilita V") +
            H("Numero_ventanas_sur", "2,7") + H("Numero_ventanas_norte", "-1") +
            H("Separacion_ventanas_vertical_norte", "9") + H("Ventana_este_altura_obstaculo_sur_este", "4") +
            H("Ventana_oeste_distancia_obstaculo_sur_oeste", "6") + H("Numero_lucernarios_Hz", "1") + "</Hueco><Otro>" +
            H("Tipo_de_hueco", "Escaparate") + H("Tipo_de_U_Caja_persiana", "Se facilita U") +
            H("Existe_Caja_persiana", "Existe") + "</Otro></Huecos>"),
      e, av);
  ASSERT_EQ(e.NumHuecos(), 2);
  const Huecos& a = *e.GetHuecos(0);
  EXPECT_EQ(a.Nombre_hueco, "G1");
  EXPECT_EQ(a.Tipo_de_hueco, 0);
  // The text recognised here is the misspelt "Se falicita U", which gives 3. Correcting the
  // spelling in the reader would lose the choice in files that hold it; the second group shows the
  // other spelling falling back to 1 with a warning.
  EXPECT_EQ(a.Tipo_de_U_Caja_persiana, 3);
  EXPECT_EQ(a.Tipo_de_Vinf_Caja_persiana, 3);
  EXPECT_FLOAT_EQ(a.U_cristal_W_m2K, 0);  // missing: 0, not the new group's 5.7
  // Index 1 is what a missing element gives. The text "Existe" is 0, as the second group shows, so
  // 0 does not mean absent.
  EXPECT_EQ(a.Existe_Caja_persiana, 1);
  // "2,7" is cut to 2 windows and "-1" becomes 0. Each window is represented by a pointer to the
  // zone it belongs to, here the building's first.
  EXPECT_EQ(a.Columnas[3].NumVentanas(), 2);
  EXPECT_EQ(a.Columnas[3].GetVentana(0), e.GetRecinto(0));
  EXPECT_EQ(a.Columnas[0].NumVentanas(), 0);
  // A separation of 9 is brought down to 3, whereas column 1, which has no such element, gets 0
  // and not a default.
  EXPECT_FLOAT_EQ(a.Columnas[0].SeparacionVentanas, 3.0f);
  // Obstacles are stored under the opposite side name: the south-east one of the east column goes
  // to the Oeste field, and the south-west one of the west column goes to the Este field.
  EXPECT_FLOAT_EQ(a.Columnas[5].AlturaObstaculoOeste, 4);
  EXPECT_FLOAT_EQ(a.Columnas[1].DistanciaObstaculoEste, 6);
  EXPECT_FLOAT_EQ(a.Columnas[1].SeparacionVentanas, 0);
  // Skylights are held as an eighth column, index 7, after the wall orientations.
  EXPECT_EQ(a.Columnas[7].NumVentanas(), 1);
  const Huecos& b = *e.GetHuecos(1);
  // The second group's tag is `<Otro>`, so any child of Huecos counts as a group, whatever it is
  // called.
  EXPECT_EQ(b.Nombre_hueco, "");
  EXPECT_EQ(b.Tipo_de_hueco, 3);  // a shop window survives
  EXPECT_EQ(b.Tipo_de_U_Caja_persiana, 1);
  EXPECT_EQ(b.Existe_Caja_persiana, 0);
  // "puerta" is no kind (case counts), and the window page's "Se facilita U" is not the
  // file's text: each keeps its default, and the user is told which field.
  ASSERT_EQ(av.size(), 2u);
  // A warning names the group by its quoted name when it has one and otherwise by its number from
  // 1, which is why the second one says "grupo 2".
  EXPECT_NE(av[0].find("'Tipo de hueco (grupo \"G1\")' tiene el texto 'puerta'"), std::string::npos) << av[0];
  EXPECT_NE(av[1].find("'Caja persianas: U (W/m2K) (grupo 2)' tiene el texto 'Se facilita U'"), std::string::npos)
      << av[1];
  av.clear();

  lector::LeeHuecos(Talvo(""), e, av);
  // A missing section empties the list of groups, whereas the roof arrays kept their contents in
  // the same situation.
  EXPECT_EQ(e.NumHuecos(), 0);
}

// Each material gets the same Indice_capa_material, 9. The layers below still resolve, so they
// refer to a material by its place in the file and not by this value.
std::string Material(const std::string& nombre, const std::string& espesor, const std::string& lambda,
                     const std::string& densidad) {
  return "<Material>" + H("Indice_capa_material", "9") + H("Nombre_material", nombre) + H("Espesor", espesor) +
         H("Conductividad", lambda) + H("Densidad", densidad) + H("Material", "Tipo") + "</Material>";
}

// The file's four materials map to the pool as 1 to 0, 2 to 0, 3 to 1 and 4 to 2. Layer numbers
// count the file's materials from 1, so they must be translated through this map and never used
// directly as pool indices.
TEST(LectorMateriales, PoolMergesEqualsOnlyAndLayersKeepTheirFileMaterial) {
  Edificio e;
  // Set beforehand to show that reading a composition's name and layers leaves its U alone.
  e.GetComposicion(31)->U = 0.42f;
  lector::Avisos av;
  lector::LeeMaterialesYComposiciones(
      Talvo("<Capas_materiales>" + Material("A", "0,15", "1", "1000") + Material("A", "0.15", "1", "1000") +
            Material("B", "0,1", "2", "10") + Material("A", "0,15", "1", "2000") +
            "</Capas_materiales><Composiciones>"
            "<Aplicacion name=\"SueloTerr2\">" +
            H("NombreComposicion", "Solera") + H("IndiceMaterial", "3") + H("X", "1") + H("IndiceMaterial", "3") +
            "</Aplicacion>"
            "<Aplicacion name=\"SueloTerr1\"><NombreComposicion/>" +
            H("IndiceMaterial", "2,9") + H("IndiceMaterial", "0") + H("IndiceMaterial", "7") +
            "</Aplicacion>"
            "<Aplicacion name=\"Inventado\">" +
            H("IndiceMaterial", "1") +
            "</Aplicacion>"
            "<Aplicacion name=\"MuroExt1\"/></Composiciones>"),
      e, av);
  // "0,15" and "0.15" are compared as numbers, so the first two materials merge. The fourth
  // differs only in density and stays.
  ASSERT_EQ(e.NumMateriales(), 3);
  EXPECT_EQ(e.GetMaterial(1)->Nombre_material, "B");
  // Same name, thickness and conductivity but another density: kept apart.
  EXPECT_FLOAT_EQ(e.GetMaterial(2)->Densidad, 2000);
  EXPECT_EQ(e.GetMaterial(2)->NumUsos(), 0);
  EXPECT_EQ(e.GetMaterial(0)->Material, "Tipo");

  const composicion& s2 = *e.GetComposicion(32);
  EXPECT_EQ(s2.Nombre, "Solera");
  // The element called X counts as a layer too: whatever follows the name is read in order. Layers
  // 3, 1, 3 become B, A, B.
  ASSERT_EQ(s2.NumCapas(), 3);
  EXPECT_EQ(s2.GetMaterial(0)->Nombre_material, "B");
  EXPECT_EQ(s2.GetMaterial(1)->Nombre_material, "A");
  EXPECT_EQ(s2.GetMaterial(2)->Nombre_material, "B");
  // The file's second material merged into the first: layer 2 still means "A".
  const composicion& s1 = *e.GetComposicion(31);
  EXPECT_EQ(s1.Nombre, "No definido");
  // "2,9" is cut to 2 and is kept; 0 and 7 fall outside 1 to 4 and are dropped, which leaves a
  // single layer.
  ASSERT_EQ(s1.NumCapas(), 1);
  EXPECT_EQ(s1.GetMaterial(0)->Nombre_material, "A");
  EXPECT_FLOAT_EQ(s1.U, 0.42f);  // U values come from the envelope sections
  // Uses are counted per layer, not per composition: A has one in each of the two, while both of
  // B's are in the same one.
  EXPECT_EQ(e.GetMaterial(0)->NumUsos(), 2);
  EXPECT_EQ(e.GetMaterial(1)->NumUsos(), 2);
  EXPECT_EQ(e.GetComposicion(0)->Nombre, "No definido");
  EXPECT_EQ(av.size(), 2u);  // unknown slot, layers out of range
}

// The service and its first leaf share the tag Tipo_sistema: the outer one is the container, the
// inner one holds the kind.
std::string Servicio(const std::string& tipo, const std::string& resto) {
  return "<Tipo_sistema>" + H("Tipo_sistema", tipo) + H("Nombre_sistema", "S " + tipo) + H("Sup_ACS", "10") + resto +
         "</Tipo_sistema>";
}

TEST(LectorServicios, OneInstallationPerServiceWithTheCurveRules) {
  std::string fijos;
  // Loose values placed before the services. They must neither become services themselves nor
  // shift those that follow.
  for (int i = 0; i < 47; ++i) fijos += H(i % 2 ? "Valorn50" : "Tipon50", "x");  // any leaves
  Edificio e;
  lector::Avisos avisos;
  lector::LeeServicios(
      Talvo("<Instalaciones>" + fijos +
            Servicio("Calefaccion", H("Seleccion", "Rend. estacional (refrigerante)") +
                                        H("TipoInstalacionesG", "Individual/Vivienda") + H("NEmisores", "-2,5") +
                                        H("Fabricante", "") + H("aaQ5", "1,5") + H("eR6", "2") + H("gC2", "7") +
                                        H("TeCambio", "-3")) +
            Servicio("Calefaccion+Refrigeracion", H("Seleccion", "Rend. estacional (refrigerante)") +
                                                      H("TipoInstalacionesG", "Individual/Vivienda")) +
            "<Instalacion_sin_tipo>" + H("Seleccion", "1 Caldera") + H("TipoGenerador1", "Biomasa") +
            "</Instalacion_sin_tipo></Instalaciones>"),
      e, nullptr, avisos);
  // Two Tipo_sistema containers and one with another tag: a container need not be called
  // Tipo_sistema to be read as a service.
  ASSERT_EQ(e.NumSistemasResidenciales(), 3);
  const SistemaResidencial& s0 = *e.GetSistemaResidencial(0);
  EXPECT_EQ(s0.GetNombre(), "S Calefaccion");
  EXPECT_FLOAT_EQ(s0.GetSupACS(), 10);
  ASSERT_EQ(s0.NumInstalaciones(), 1);
  const Instalaciones& i0 = *s0.GetInstalacion(0);
  // For heating alone the "(refrigerante)" ending is removed from Seleccion, and Configuracion
  // keeps the full text. The combined service below keeps the ending in Seleccion as well.
  EXPECT_EQ(i0.Seleccion, "Rend. estacional");
  EXPECT_EQ(i0.Configuracion, "Rend. estacional (refrigerante)");
  EXPECT_EQ(i0.NEmisores, 1);    // below its range: the entry's default
  EXPECT_EQ(i0.Fabricante, "");  // present though empty: the file's curves
  EXPECT_FLOAT_EQ(i0.aaQ[5], 1.5f);
  EXPECT_FLOAT_EQ(i0.eR[6], 2);
  EXPECT_FLOAT_EQ(i0.gC[0], 1);  // missing gC0: 1
  EXPECT_FLOAT_EQ(i0.gC[2], 7);
  EXPECT_FLOAT_EQ(i0.TeCambio, -3);

  const Instalaciones& i1 = *e.GetSistemaResidencial(1)->GetInstalacion(0);
  EXPECT_EQ(i1.Seleccion, "Rend. estacional (refrigerante)");
  // This service has no Fabricante element at all, so it is set to "Defecto". The first service
  // had an empty one, which stays empty.
  EXPECT_EQ(i1.Fabricante, "Defecto");
  EXPECT_EQ(i1.Modelo, "");

  const SistemaResidencial& s2 = *e.GetSistemaResidencial(2);
  EXPECT_EQ(s2.GetTipo(), "");  // a service without kind is still appended
  const Instalaciones& i2 = *s2.GetInstalacion(0);
  // With no Fabricante in the file the coefficients are built in and not read: 0.7159 + 0.2841 =
  // 1.
  EXPECT_FLOAT_EQ(i2.cC[0], 0.7159f);
  EXPECT_FLOAT_EQ(i2.cC[1], 0.2841f);
  EXPECT_FLOAT_EQ(i2.gC[0], 1);
}

TEST(LectorServicios, AnyVersionFindsTheSameServices) {
  // 44 fixed values and two services: positions do not matter.
  std::string fijos;
  for (int i = 0; i < 44; ++i) fijos += H("ConsumoAgua_litros_dia", "1");
  Edificio e;
  lector::Avisos avisos;
  lector::LeeServicios(
      Talvo("<Instalaciones>" + fijos + Servicio("ACS", "") + Servicio("Refrigeracion", "") + "</Instalaciones>"), e,
      nullptr, avisos);
  ASSERT_EQ(e.NumSistemasResidenciales(), 2);
  EXPECT_EQ(e.GetSistemaResidencial(1)->GetTipo(), "Refrigeracion");
}

// The prefix is 22 characters long, the length the picture test relies on when it replaces it with
// as many x's.
std::string Uri(const std::vector<std::uint8_t>& png) { return "data:image/png;base64," + CodificaBase64(png); }

TEST(LectorImagenes, PicturesNoPictureAndBrokenData) {
  pruebas::TempDir dir;
  std::filesystem::create_directories(dir / "bmp");
  // The program's blank picture is never put in the place of a missing one.
  platform::saveFile(dir / "bmp" / "blancolimpio.bmp", std::vector<std::uint8_t>{'B', 'M', 1, 2, 3});
  platform::RgbImage img{1, 1, {10, 20, 30}};
  std::vector<std::uint8_t> png;
  ASSERT_EQ(platform::encodePng(img, png), 0u);
  std::vector<std::uint8_t> bmp;
  // The expected result: the reader decodes the PNG and keeps the same pixel as a BMP, so the two
  // byte vectors must be identical.
  CodificaBMP(bmp, img.pixels, 1, 1);

  EstadoPrograma estado;
  estado.CarpetaPrograma = dir.path();
  // An old path that has to be cleared, because the picture now comes from the project and not
  // from that file.
  estado.FicheroImagenEdificio = "/anterior/foto.bmp";
  lector::Avisos av;
  // Any 22 characters stand for the prefix.
  lector::LeeImagenes(Talvo("<Datos_Generales><imagen><![CDATA[xxxxxxxxxxxxxxxxxxxxxx" + CodificaBase64(png) +
                            "]]></imagen><Plano><![CDATA[a]]><![CDATA[b]]></Plano></Datos_Generales>"),
                      estado, av);
  EXPECT_EQ(estado.ImagenEdificio, bmp);
  EXPECT_EQ(estado.FicheroImagenEdificio, "");
  EXPECT_TRUE(estado.ImagenPlano.empty());  // two sections: no picture
  EXPECT_EQ(estado.FicheroImagenPlano, "");
  // Having no picture is normal and gives no warning, unlike the broken data read next.
  EXPECT_TRUE(av.empty());

  lector::LeeImagenes(Talvo("<Datos_Generales><Imagen><![CDATA[" + Uri({1, 2, 3}) +
                            "]]></Imagen><Plano><![CDATA[corto]]></Plano></Datos_Generales>"),
                      estado, av);
  // Three bytes that decode from base64 but are no PNG. The picture loaded by the first call must
  // go too, not stay as if it belonged to this project.
  EXPECT_TRUE(estado.ImagenEdificio.empty());
  EXPECT_TRUE(estado.ImagenPlano.empty());
  // One warning per picture: the data that is not a PNG, and "corto", which is shorter than the
  // prefix alone.
  EXPECT_EQ(av.size(), 2u);
}

}  // namespace
