// The express definition: resets, both phases and the refusals, on a building
// without any window.
#include "app/ExpressEdificio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Rutas.h"
#include "app/CompruebaEdificio.h"
#include "app/ExpressSistemas.h"
#include "dominio/CondicionesUso.h"
#include "engine/Cotas.h"
#include "model/Edificio.h"
#include "platform/RecordingDialog.h"

namespace {

using E = EntradasExpress;

// Looked for with find in the first dialog message, so every character, the closing bracket
// included, has to follow the text the program shows.
const std::string kAvisoNorte =
    "Datos ilógicos introducidos al Norte. Hay más superficie de ventanas que superficie total (ventans+muros) en "
    "esa orientación)";

// The localization is read into a local copy, so the zone reaches the building only through
// SetLocalizacion. The default D3 matters: tests that call this without a zone expect the U values
// of letter D. The building already holds zone 0 and one group of openings, which the refusal
// tests count on.
std::unique_ptr<Edificio> NuevoEdificio(const std::string& zona = "D3") {
  auto e = std::make_unique<Edificio>();
  Localizacion loc = e->GetLocalizacion();
  loc.zona_temperatura = zona;
  e->SetLocalizacion(loc);
  return e;
}

// A house of 100 m2: 40 m2 of facade each way, two type-1 windows south and one north.
E Casa() {
  // Entries are texts as typed in the panel, with a decimal comma, and become numbers inside
  // CreaEdificioExpress. The first index of ventanas is the orientation (0 north, 3 south) and the
  // second the window type. Entries not set here keep the defaults of EntradasExpress, among them
  // the period Despues_2019, three bedrooms and a door, and several tests check figures that come
  // from those defaults.
  E en;
  en.fachada = {"40", "40", "0", "40", "0", "40"};
  en.ventanas[0][0] = "1";
  en.ventanas[3][0] = "2";
  return en;
}

// The folder is a parameter so that a refusal test can hand in one whose database table is
// incomplete; the other calls read the program's own table.
ResultadoExpress Crea(Edificio& e, const E& en, const std::filesystem::path& carpeta = pruebas::programa()) {
  return CreaEdificioExpress(e, en, carpeta);
}

// A table whose letter D lacks its window value.
const std::string kSinHueco =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ValoresDefectoU><Periodo nombre=\"2013-2019\">"
    "<D murosext=\"0,6\" murosl_ln=\"0,6\" murosln_ext=\"0,6\" cubext=\"0,4\" cubl_ln=\"0,4\" "
    "cubln_ext=\"0,4\" suelot=\"0,6\" sueloext=\"0,4\" suelovs=\"0,4\" suelol_ln=\"0,4\" sueloln_ext=\"0,6\"/>"
    "<E murosext=\"0,55\" murosl_ln=\"0,55\" murosln_ext=\"0,55\" cubext=\"0,35\" cubl_ln=\"0,35\" "
    "cubln_ext=\"0,35\" suelot=\"0,55\" sueloext=\"0,35\" suelovs=\"0,35\" suelol_ln=\"0,35\" "
    "sueloln_ext=\"0,55\" hueco=\"2,5\"/></Periodo></ValoresDefectoU>\n";

// The whole code has to match, not just its first letter: a final "c" is accepted in "B3c", but
// "alfa3" without it, the unknown "F1", the lower case "d3" and "D3 " with a trailing space give
// an empty letter. CreaEdificioExpress refuses a building whose zone gives no letter, as the case
// "zona sin letra" shows.
TEST(ExpressLetraInvierno, TablaDeCodigos) {
  const std::pair<const char*, const char*> casos[] = {
      {"D3", "D"}, {"alfa3c", "alfa"}, {"E1c", "E"}, {"A4", "A"}, {"B3c", "B"}, {"C1", "C"},
      {"d3", ""},  {"alfa3", ""},      {"", ""},     {"F1", ""},  {"D3 ", ""},
  };
  for (const auto& [zona, letra] : casos) EXPECT_EQ(LetraInviernoExpress(zona), letra) << zona;
}

TEST(ExpressValoresU, PeriodosYLetras) {
  // The table read here is the one the program uses, so a value edited in it can break this test
  // without any change in the code.
  const auto fichero = pruebas::programa() / "database" / "ValoresDefectoU.xml";
  std::string motivo;
  platform::RecordingDialog rec;
  // Every period and letter that the sources establish reads twelve values within the validator's bounds.
  for (const char* p : {"Antes_1979", "1979-2013", "2013-2019", "Despues_2019"})
    for (const char* l : {"alfa", "A", "B", "C", "D", "E"}) {
      // The result is empty when the reading fails, and motivo then holds the reason. Nothing goes
      // through the dialog, which the check on rec after the loop confirms.
      const auto u = LeeValoresDefectoU(fichero, p, l, motivo);
      ASSERT_TRUE(u) << p << " " << l << ": " << motivo;
      for (float v : *u) EXPECT_TRUE(v > 0.0f && v <= 6.0f) << p << " " << l;
    }
  EXPECT_TRUE(rec.messages.empty());
  // Names compared without regard to case.
  const auto d19 = LeeValoresDefectoU(fichero, "despues_2019", "d", motivo);
  // ASSERT and not EXPECT, because the lines below dereference the result and an empty one must
  // stop the test first.
  ASSERT_TRUE(d19);
  EXPECT_FLOAT_EQ((*d19)[UMurosExt], 0.41f);
  EXPECT_FLOAT_EQ((*d19)[UCubExt], 0.35f);
  EXPECT_FLOAT_EQ((*d19)[UHueco], 1.8f);
  const auto d79 = LeeValoresDefectoU(fichero, "Antes_1979", "D", motivo);
  ASSERT_TRUE(d79);
  EXPECT_FLOAT_EQ((*d79)[UMurosExt], 2.38f);

  // 2013-2019: the maximum U values of the 2013 code for zone D (walls and ground 0,60, roofs and floors to
  // the air 0,40, windows 2,70).
  const auto d13 = LeeValoresDefectoU(fichero, "2013-2019", "D", motivo);
  ASSERT_TRUE(d13);
  // Positional: the values follow the order of the U index constants, which here runs like the
  // attributes of kSinHueco, from murosext to hueco. Moving or inserting a constant means
  // reordering this list too.
  const ValoresU esperados13 = {0.6f, 0.6f, 0.6f, 0.4f, 0.4f, 0.4f, 0.6f, 0.4f, 0.4f, 0.4f, 0.6f, 2.7f};
  for (int k = 0; k < NumElementosU; ++k) EXPECT_FLOAT_EQ((*d13)[k], esperados13[k]) << NombresElementosU[k];

  // Refused, with a reason: a letter without every figure, an unknown period, no letter, no file.
  pruebas::TempDir tmp;
  // The refusal goes by letter, not by file: from this same table D is refused for its missing
  // window value, while E, which has all twelve, is read.
  pruebas::writeFile(tmp / "ValoresDefectoU.xml", kSinHueco);
  EXPECT_FALSE(LeeValoresDefectoU(tmp / "ValoresDefectoU.xml", "2013-2019", "D", motivo));
  EXPECT_NE(motivo.find("2013-2019"), std::string::npos);
  EXPECT_TRUE(LeeValoresDefectoU(tmp / "ValoresDefectoU.xml", "2013-2019", "E", motivo)) << motivo;
  // Letter case is ignored but nothing else is: a space in place of the underscore makes the
  // period unknown, and the reason quotes the text that was asked for.
  EXPECT_FALSE(LeeValoresDefectoU(fichero, "despues 2019", "D", motivo));
  EXPECT_NE(motivo.find("despues 2019"), std::string::npos);
  EXPECT_FALSE(LeeValoresDefectoU(fichero, "Despues_2019", "", motivo));
  EXPECT_FALSE(LeeValoresDefectoU(pruebas::programa() / "no_existe.xml", "Despues_2019", "D", motivo));
  EXPECT_NE(motivo.find("XML Parsing error"), std::string::npos);
}

// The net wall is the gross facade less count x width x height of its windows: 10 - 1 x 1,25 =
// 8,75. The result is not held at zero, so 0 - 1,25 stays -1,25; CreaEdificioExpress is where
// windows larger than their facade are refused.
TEST(ExpressNetas, AreasYFormato) {
  platform::RecordingDialog rec;
  struct Caso {
    const char* bruta;
    const char* nTipo2;
    const char* texto;
  };
  const Caso casos[] = {
      {"120", "0", "120,00"},  // no windows: the gross area
      {"10", "1", "8,75"},     // one window of type 2, 1 x 1,25
      {"0", "1", "-1,25"},
      {"1234,567", "0", "1234,60"},  // five significant digits, then two decimals
  };
  for (const Caso& c : casos) {
    E en;
    en.fachada[0] = c.bruta;
    en.ventanas[0][0] = c.nTipo2;
    const auto netas = AreasNetasMuros(en);
    // The figure is first rounded to five significant digits and then written with two decimals,
    // so 1234,567 becomes 1234,6 and shows as "1234,60".
    EXPECT_EQ(FormatoFijo(netas[0], 5, 2, ','), c.texto) << c.bruta;
    EXPECT_FLOAT_EQ(netas[1], 0.0f);
  }
  // Six digits before the comma do not fit in five significant ones, so the format changes to an
  // exponent with the mantissa rounded to five digits, 1,2346.
  EXPECT_EQ(FormatoFijo(123456.0, 5, 2, ','), "1,2346E+05");
  EXPECT_TRUE(rec.messages.empty());
}

TEST(ExpressReinicios, VeinteFilasCubrenLos52Huecos) {
  auto e = NuevoEdificio();
  e->AnadeRecinto(new Recinto());
  // Every slot gets a U, a name and a layer, so a slot left out of the reset shows up below by its
  // number.
  for (int s = 0; s < NumSlotsComposicion; ++s) {
    e->GetComposicion(s)->U = 1.5f;
    e->GetComposicion(s)->Nombre = "Muro";
    e->AnadeMaterial(new material("M" + std::to_string(s), 0.1f, 1.0f, 1000, 1000, "", 0, 10, "M", "G", "NO", "M"),
                     e->GetComposicion(s));
  }
  // Both zones get the same mark in the same cells, and only zone 0 may lose it. The cells are
  // mostly of types beyond the first, so a reset that cleared only type 1 would fail here.
  for (int zona = 0; zona < 2; ++zona) {
    Recinto& z = *e->GetRecinto(zona);
    z.AreaMuroExt[4][5] = z.AreaMuroExtVar[0][4] = z.AreaCubiertaInclSombra[2][0] = 7;
    z.AreaSueloAdiabatico[1] = z.PerimetroVacioSanitario[1] = z.PerimetroSueloTerreno[2] = z.AreaMuroTerreno[1] = 7;
    z.AreaCubiertaTerreno[1] = z.AreaCubiertaHzSombra[2] = 7;
  }
  // Each field gets values other than those the reset leaves, so an unchanged field cannot pass
  // for a reset one. The copy reaches the building only with SetConstruccion.
  Construccion c = e->GetConstruccion();
  c.Renovacion_Buhardilla = {3, 4};
  c.Orientacion_Otro_Local = {2, 5};
  c.Renovacion_Otro_Local = {3, 3};
  c.Profundidad_muro_enterrado_m = {2.5f, 3.0f};
  c.Tipo_aislamiento_suelo = {"Continuo", "Periferico", "Continuo"};
  c.Ra_Resitencia_aislante_m2K_W = {1, 2, 3};
  c.Renovacion_Otro_Local_suelo = {2, 4};
  e->SetConstruccion(c);

  for (int vez = 0; vez < 2; ++vez) {  // twice leaves it as once
    ReiniciaElementos(*e);
    for (int s = 0; s < NumSlotsComposicion; ++s) {
      const composicion* k = e->GetComposicion(s);
      EXPECT_EQ(k->Nombre, "No definido") << s;
      EXPECT_EQ(k->U, 0.0f) << s;
      EXPECT_EQ(k->NumCapas(), 0) << s;
    }
    // The materials must leave the building's own list as well as the layers of the compositions,
    // or each new definition would add to it.
    EXPECT_EQ(e->NumMateriales(), 0);
    const Recinto& z0 = *e->GetRecinto(0);
    EXPECT_EQ(z0.AreaMuroExt[4][5] + z0.AreaMuroExtVar[0][4] + z0.AreaCubiertaInclSombra[2][0], 0.0f);
    EXPECT_EQ(z0.AreaSueloAdiabatico[1] + z0.PerimetroVacioSanitario[1] + z0.PerimetroSueloTerreno[2], 0.0f);
    EXPECT_EQ(z0.AreaMuroTerreno[1] + z0.AreaCubiertaTerreno[1] + z0.AreaCubiertaHzSombra[2], 0.0f);
    EXPECT_EQ(e->GetRecinto(1)->AreaMuroExt[4][5], 7.0f);  // other zones keep theirs
    EXPECT_EQ(e->GetRecinto(1)->PerimetroSueloTerreno[2], 7.0f);
    const Construccion r = e->GetConstruccion();
    // The one field of this group that ReiniciaElementos leaves alone: {3, 4} has to come through
    // both passes.
    EXPECT_EQ(r.Renovacion_Buhardilla, (std::array<std::int32_t, 2>{3, 4}));
    EXPECT_EQ(r.Orientacion_Otro_Local, (std::array<std::int32_t, 2>{0, 0}));
    EXPECT_EQ(r.Renovacion_Otro_Local, (std::array<std::int32_t, 2>{0, 0}));
    // The depth of the buried wall goes back to 1 m and not to 0, unlike the other numbers checked
    // here.
    EXPECT_EQ(r.Profundidad_muro_enterrado_m, (std::array<float, 2>{1.0f, 1.0f}));
    EXPECT_EQ(r.Tipo_aislamiento_suelo[1], "SinAislamiento");
    EXPECT_EQ(r.Ra_Resitencia_aislante_m2K_W, (std::array<float, 3>{}));
    EXPECT_EQ(r.Renovacion_Otro_Local_suelo, (std::array<std::int32_t, 2>{0, 0}));
  }
}

// The same typed block count lands in different places by use. For a whole block, 24 becomes the
// number of dwellings and NVBloqueF is 1; for a flat, there is one dwelling and NVBloqueF is 24;
// for a single house the count is ignored and both are 1. The typed bathrooms are stored plus one,
// so "0" gives 1 and "1" gives 2.
TEST(ExpressEdificio, ViviendasYBanos) {
  struct Caso {
    int indiceUso;
    const char* uso;
    const char* bloque;
    const char* banos;
    int viviendas;
    float nvBloque;
    int cuartosBano;
  };
  const Caso casos[] = {
      {1, "Edificios en Bloque", "24", "1", 24, 1.0f, 2},
      {2, "Vivienda dentro de un Bloque", "24", "1", 1, 24.0f, 2},
      {0, "Vivienda Unifamiliar", "24", "0", 1, 1.0f, 1},
  };
  for (const Caso& c : casos) {
    platform::RecordingDialog rec;
    auto e = NuevoEdificio();
    Ventilacion v = e->GetVentilacion();
    // The express definition writes only the first typology, so a mark in another one shows
    // whether the rest of the record is carried over.
    v.Tipologias[2] = {3, 2, 1, 1};  // typologies B to F keep theirs
    e->SetVentilacion(v);
    E en = Casa();
    en.indiceUso = c.indiceUso;
    en.uso = c.uso;
    en.viviendasBloque = c.bloque;
    en.banos = c.banos;
    ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho) << c.uso;
    const Ventilacion r = e->GetVentilacion();
    EXPECT_EQ(r.Tipologias[0].N_viviendas, c.viviendas) << c.uso;
    EXPECT_EQ(r.Tipologias[0].N_cuartos_de_banyo, c.cuartosBano) << c.uso;
    EXPECT_EQ(r.Tipologias[0].N_dormitorios_dobles, 3);
    EXPECT_EQ(r.Tipologias[0].N_salas_estar_comedor, 1);
    EXPECT_EQ(r.Tipologias[2], (TipologiaVivienda{3, 2, 1, 1}));
    EXPECT_FLOAT_EQ(r.nrenovventilacion, 0.63f);
    EXPECT_EQ(r.Calcular_Renov_h_segun_HS3, "No");
    EXPECT_FLOAT_EQ(e->GetDatosGenerales().NVBloqueF, c.nvBloque) << c.uso;
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(rec.messages.empty()) << rec.texts().front();
  }
}

// One definition followed through every record it writes: areas, U values, construction data,
// openings, hot water and photovoltaics. The entries are chosen so that most of the areas differ
// and a figure stored in the wrong field is noticed.
TEST(ExpressEdificio, CasaCompleta) {
  platform::RecordingDialog rec;
  auto e = NuevoEdificio("D3");
  E en = Casa();
  en.periodo = "Antes_1979";
  en.volumen = "270";
  en.medianeras = "20";
  en.localNoAcondicionado = "12,5";
  en.fotovoltaica = "2";
  en.cubierta = E::Cubierta::Buhardilla;
  en.suelo = E::Suelo::Terreno;
  ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho);
  EXPECT_TRUE(rec.messages.empty());

  const Recinto& z = *e->GetRecinto(0);
  EXPECT_FLOAT_EQ(z.Volumen_total_m3, 270);
  EXPECT_FLOAT_EQ(z.Suelo_habitable_m2, 100);
  // One window of 1 x 1,25 m comes off the north wall and two off the south one, leaving 38,75 and
  // 37,5. The door also sits in the north column but is not taken off the wall.
  EXPECT_FLOAT_EQ(z.AreaMuroExt[0][0], 40 - 1.25f);
  EXPECT_FLOAT_EQ(z.AreaMuroExt[0][1], 40);
  EXPECT_FLOAT_EQ(z.AreaMuroExt[0][3], 40 - 2.5f);
  EXPECT_FLOAT_EQ(z.AreaMuroAdiabatico[0], 20);
  // The space without conditioning takes two areas, the wall towards it and its own wall to the
  // outside, and the one typed figure fills both. Their compositions are slots 11 and 12.
  EXPECT_FLOAT_EQ(z.AreaMuroOtroLocal[0], 12.5f);
  EXPECT_FLOAT_EQ(z.AreaMuroOtroLocalExt[0], 12.5f);
  // A loft works the same way: the ceiling below it and the roof above it both take the 100 m2 of
  // the house, with their U values in slots 27 and 28.
  EXPECT_FLOAT_EQ(z.AreaCubiertaVentilada[0], 100);
  EXPECT_FLOAT_EQ(z.AreaCubiertaBuhardillaExt[0], 100);
  EXPECT_FLOAT_EQ(z.AreaSueloTerreno[0], 100);
  // The perimeter is that of a square with the floor's area: 4 x 10 for 100 m2 here, and 4 x 8 =
  // 32 for the 64 m2 of SuelosYCubiertas.
  EXPECT_FLOAT_EQ(z.PerimetroSueloTerreno[0], 40);

  // Antes_1979: the same figures for every letter.
  EXPECT_FLOAT_EQ(e->GetComposicion(0)->U, 2.38f);   // MuroExt1
  EXPECT_FLOAT_EQ(e->GetComposicion(7)->U, 2.25f);   // MuroOtro1
  EXPECT_FLOAT_EQ(e->GetComposicion(11)->U, 2.25f);  // MuroOtro3
  EXPECT_FLOAT_EQ(e->GetComposicion(12)->U, 2.38f);  // MuroExt6
  EXPECT_FLOAT_EQ(e->GetComposicion(27)->U, 1.36f);  // TechoVent1
  EXPECT_FLOAT_EQ(e->GetComposicion(28)->U, 2.63f);  // TechoVent2
  EXPECT_FLOAT_EQ(e->GetComposicion(31)->U, 1.0f);   // SueloTerr1
  // Slot 15 is the flat exterior roof, which a house with a loft does not have, so it has to stay
  // undefined.
  EXPECT_EQ(e->GetComposicion(15)->U, 0.0f);

  const Construccion c = e->GetConstruccion();
  EXPECT_EQ(c.Def_Puentes_termicos, 5);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "Estimados");
  EXPECT_EQ(c.UltimoTipoMuroExt + c.UltimoTipoCubiertaOtra + c.UltimoTipoSueloOtro, 0);
  // The space and the loft each need an air renewal choice, and index 1 is the one the express
  // definition sets; the reset leaves the first of these at 0.
  EXPECT_EQ(c.Renovacion_Otro_Local[0], 1);
  EXPECT_EQ(c.Renovacion_Buhardilla[0], 1);
  EXPECT_GT(c.U_L_Puentes_forjados, 0.0f);  // default thermal bridges of the zone
  EXPECT_GT(c.Perimetro_huecos, 0.0f);      // estimated lengths
  EXPECT_GT(c.Longitud_esquinas_sal_menos_ent, 0.0f);

  // One group of type 1 (three windows) and the door.
  ASSERT_EQ(e->NumHuecos(), 2);
  const Huecos& v = *e->GetHuecos(0);
  EXPECT_EQ(v.Nombre_hueco, "Grupo 1");
  EXPECT_EQ(v.Tipo_de_hueco, 0);
  EXPECT_EQ(v.GetColumna(0)->NumVentanas(), 1);
  EXPECT_EQ(v.GetColumna(3)->NumVentanas(), 2);
  // Each entry of a column is a pointer to the zone its window belongs to, and the express
  // definition assigns its windows to zone 0.
  EXPECT_EQ(v.GetColumna(3)->GetVentana(0), e->GetRecinto(0));
  EXPECT_FLOAT_EQ(v.Ancho_m, 1.0f);
  EXPECT_FLOAT_EQ(v.Alto_m, 1.25f);
  EXPECT_FLOAT_EQ(v.U_cristal_W_m2K, 5.7f);
  EXPECT_FLOAT_EQ(v.Permeabilidad_Ventanas, 139.0f);
  EXPECT_EQ(v.Existe_Caja_persiana, 1);
  EXPECT_FLOAT_EQ(v.Altura_Caja_de_persiana_m, 0.2f);
  const Huecos& p = *e->GetHuecos(1);
  EXPECT_EQ(p.Nombre_hueco, "Grupo 2");
  // Type 1 marks a door, and its frame share of 100 per cent leaves no glass. The door gets a
  // group of its own after the window groups.
  EXPECT_EQ(p.Tipo_de_hueco, 1);
  EXPECT_EQ(p.GetColumna(0)->NumVentanas(), 1);
  EXPECT_FLOAT_EQ(p.Ancho_m, 1.8f);
  EXPECT_FLOAT_EQ(p.Fraccion_marco_tanto_por_cien, 100.0f);

  ASSERT_EQ(e->NumSistemasResidenciales(), 1);
  const SistemaResidencial& s = *e->GetSistemaResidencial(0);
  EXPECT_EQ(s.GetNombre(), "zobu");
  EXPECT_EQ(s.GetTipo(), "ACS");
  EXPECT_FLOAT_EQ(s.GetSupACS(), 100);
  ASSERT_EQ(s.NumInstalaciones(), 1);
  EXPECT_EQ(s.GetInstalacion(0)->Seleccion, "1 Termo electrico");
  // One dwelling of three bedrooms: 4 occupants of 28 litres a day.
  EXPECT_FLOAT_EQ(e->GetDatosGenerales().ConsumoAgua_litros_dia, 112);
  // The tank of the electric heater is sized to one day's use, so it follows the bedrooms and
  // dwellings typed.
  EXPECT_FLOAT_EQ(s.GetInstalacion(0)->Volumen, 112);
  EXPECT_EQ(s.GetInstalacion(0)->Fabricante, "Defecto");

  const DatosGenerales dg = e->GetDatosGenerales();
  EXPECT_FLOAT_EQ(dg.PotPico_FV, 2.0f);
  // The inclination is not typed in the panel: 30 degrees is written along with the peak power.
  EXPECT_FLOAT_EQ(dg.Incli_FV, 30.0f);
}

// Each roof and floor choice has its own slots and areas. A floor over another space fills two
// slots, 36 with the floor's U and 37 with that of the space's outer wall, while a ventilated void
// below fills only slot 40.
TEST(ExpressEdificio, SuelosYCubiertas) {
  struct Caso {
    E::Cubierta cubierta;
    E::Suelo suelo;
    int slotCubierta;
    float uCubierta;
    std::vector<int> slotsSuelo;
    std::vector<float> uSuelo;
  };
  // Despues_2019, zone D: UC 0.35, UT 0.65, UM 0.41.
  const Caso casos[] = {
      {E::Cubierta::Exterior, E::Suelo::VacioSanitario, 15, 0.35f, {40}, {0.65f}},
      {E::Cubierta::LocalAcondicionado, E::Suelo::LocalAcondicionado, 23, 0.65f, {36, 37}, {0.65f, 0.41f}},
      {E::Cubierta::Exterior, E::Suelo::LocalNoAcondicionado, 15, 0.35f, {36, 37}, {0.65f, 0.41f}},
  };
  for (const Caso& c : casos) {
    platform::RecordingDialog rec;
    auto e = NuevoEdificio();
    E en = Casa();
    en.cubierta = c.cubierta;
    en.suelo = c.suelo;
    // The ground floor is an entry apart from the habitable area, so floors measure 64 m2 here
    // while roofs keep the 100 m2 of the house.
    en.areaSuelo = "64";
    ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho);
    EXPECT_FLOAT_EQ(e->GetComposicion(c.slotCubierta)->U, c.uCubierta);
    for (std::size_t i = 0; i < c.slotsSuelo.size(); ++i)
      EXPECT_FLOAT_EQ(e->GetComposicion(c.slotsSuelo[i])->U, c.uSuelo[i]) << c.slotsSuelo[i];
    const Recinto& z = *e->GetRecinto(0);
    const Construccion k = e->GetConstruccion();
    if (c.suelo == E::Suelo::VacioSanitario) {
      EXPECT_FLOAT_EQ(z.AreaSueloVacioSanitario[0], 64);
      EXPECT_FLOAT_EQ(z.PerimetroVacioSanitario[0], 32);
      // A ventilated void is not another space, so no renewal choice is set for it and the value
      // from the reset stays.
      EXPECT_EQ(k.Renovacion_Otro_Local_suelo[0], 0);
    } else {
      // To another space below, conditioned or not: the floor and that space's envelope.
      EXPECT_FLOAT_EQ(z.AreaSueloOtroLocal[0], 64);
      EXPECT_FLOAT_EQ(z.AreaSueloOtroLocalExt[0], 64);
      EXPECT_EQ(k.Renovacion_Otro_Local_suelo[0], 1);
    }
    // A conditioned space above makes the roof adiabatic, while one below does not do the same to
    // the floor, which is stored as a floor to another space. The two choices are therefore not
    // mirror images.
    if (c.cubierta == E::Cubierta::LocalAcondicionado) {
      EXPECT_FLOAT_EQ(z.AreaCubiertaAdiabatica[0], 100);
      EXPECT_EQ(z.AreaCubiertaHzSol[0], 0.0f);
    } else {
      EXPECT_FLOAT_EQ(z.AreaCubiertaHzSol[0], 100);
    }
  }
}

TEST(ExpressEdificio, CasaDe2013ConLosLimitesDe2013) {
  struct Caso {
    const char* zona;
    E::Cubierta cubierta;
    E::Suelo suelo;
    std::vector<std::pair<int, float>> slots;  // composition slot, U
  };
  // DB-HE 2013 Tabla 2.3: walls and ground, roofs and floors to the air (also to unconditioned spaces).
  // clang-format off
  const Caso casos[] = {
      {"D3", E::Cubierta::Buhardilla, E::Suelo::Terreno,
       {{0, 0.6f}, {7, 0.6f}, {11, 0.6f}, {12, 0.6f}, {27, 0.4f}, {28, 0.4f}, {31, 0.6f}}},
      {"E1", E::Cubierta::Exterior, E::Suelo::VacioSanitario, {{0, 0.55f}, {15, 0.35f}, {40, 0.35f}}},
      {"alfa3c", E::Cubierta::Exterior, E::Suelo::LocalNoAcondicionado,
       {{0, 1.35f}, {15, 1.2f}, {36, 1.2f}, {37, 1.35f}}},
  };
  // clang-format on
  for (const Caso& c : casos) {
    platform::RecordingDialog rec;
    auto e = NuevoEdificio(c.zona);
    E en = Casa();
    en.periodo = "2013-2019";
    // The D3 row checks slots 11 and 12, the walls of the space without conditioning, so an area
    // is typed for it.
    en.localNoAcondicionado = "10";
    en.cubierta = c.cubierta;
    en.suelo = c.suelo;
    ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho) << c.zona;
    EXPECT_TRUE(rec.messages.empty()) << c.zona;
    for (const auto& [slot, u] : c.slots) EXPECT_FLOAT_EQ(e->GetComposicion(slot)->U, u) << c.zona << " " << slot;
  }
}

// Windows are grouped by type and not by orientation: two of the third type on orientations 3 and
// 5 make a single group. Types without windows leave no group, so with neither windows nor door
// even the group that a new building starts with is gone.
TEST(ExpressEdificio, GruposDeVentanasYPuerta) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, int>> ventanas;  // (orientation, type) with one window each
    E::Puerta puerta;
    std::vector<int> tipos;  // Tipo_de_hueco of the groups, in order
    std::vector<float> anchos;
  };
  const Caso casos[] = {
      {"sin ventanas ni puerta", {}, E::Puerta::Ninguna, {}, {}},
      {"solo la puerta", {}, E::Puerta::Metalica, {1}, {1.8f}},
      {"tipo 3 y la puerta", {{3, 2}, {5, 2}}, E::Puerta::Madera, {0, 1}, {2.0f, 1.8f}},
      {"los cuatro tipos", {{0, 0}, {1, 1}, {2, 2}, {4, 3}}, E::Puerta::Ninguna, {0, 0, 0, 0}, {1, 1.5f, 2, 1.5f}},
  };
  for (const Caso& c : casos) {
    platform::RecordingDialog rec;
    auto e = NuevoEdificio();
    E en;
    en.fachada = {"50", "50", "50", "50", "50", "50"};
    for (auto [o, k] : c.ventanas) en.ventanas[o][k] = "1";
    en.puerta = c.puerta;
    ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho) << c.nombre;
    ASSERT_EQ(e->NumHuecos(), static_cast<int>(c.tipos.size())) << c.nombre;
    for (int g = 0; g < e->NumHuecos(); ++g) {
      const Huecos& h = *e->GetHuecos(g);
      // Numbers run on without gaps, so a house with only windows of the third type calls their
      // group "Grupo 1".
      EXPECT_EQ(h.Nombre_hueco, "Grupo " + std::to_string(g + 1)) << c.nombre;
      EXPECT_EQ(h.Tipo_de_hueco, c.tipos[static_cast<std::size_t>(g)]) << c.nombre;
      EXPECT_FLOAT_EQ(h.Ancho_m, c.anchos[static_cast<std::size_t>(g)]) << c.nombre;
      int total = 0;
      for (int o = 0; o < NumColumnasHuecos; ++o) total += h.GetColumna(o)->NumVentanas();
      // A door group holds one opening. Of the window groups, those of the four-type case hold one
      // each, and the single group of the third case holds its two.
      EXPECT_EQ(total, h.Tipo_de_hueco == 1 ? 1 : (c.ventanas.size() == 4 ? 1 : 2)) << c.nombre;
      if (h.Tipo_de_hueco == 1) {
        EXPECT_EQ(h.GetColumna(0)->NumVentanas(), 1) << c.nombre;
      }
    }
  }
}

TEST(ExpressEdificio, SegundaVezAjustaElPrimerGrupo) {
  platform::RecordingDialog rec;
  auto e = NuevoEdificio();
  E en;
  en.fachada = {"50", "50", "50", "50", "50", "50"};
  en.ventanas[0][0] = "5";
  en.puerta = E::Puerta::Ninguna;
  ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho);
  Recinto* otra = new Recinto();
  e->AnadeRecinto(otra);
  // The first window is handed to the second zone as a mark: if a later run rebuilt the column
  // instead of adjusting its length, this pointer would be lost.
  e->GetHuecos(0)->GetColumna(0)->Ventanas[0] = otra;

  struct Paso {
    const char* n;
    int esperadas;
  };
  // Counts in order: 5 is cut to 3, an empty text keeps those 3, a repeated 3 changes nothing, and
  // 7 adds four at the end.
  for (const Paso& paso : {Paso{"3", 3}, Paso{"", 3}, Paso{"3", 3}, Paso{"7", 7}}) {
    // The building already has an envelope after the first run, so each further run asks before
    // replacing it and needs an answer in the queue.
    rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
    en.ventanas[0][0] = paso.n;
    en.ventanas[1][0] = paso.n[0] ? "0" : "1";  // the empty count still counts in the type's total
    ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho);
    ASSERT_EQ(e->NumHuecos(), 1);
    const ColumnaHuecos& norte = *e->GetHuecos(0)->GetColumna(0);
    EXPECT_EQ(norte.NumVentanas(), paso.esperadas) << paso.n;
    EXPECT_EQ(norte.GetVentana(0), otra);  // the first entries stay, whatever zone they name
  }
}

// The express definition replaces the envelope: a first group holding openings on every column
// (skylights, NE and NO windows among them), with a setback of its own, keeps only the express's
// windows on its six facades, at the express's setback; the other groups go.
TEST(ExpressEdificio, ReemplazaCadaHuecoDelPrimerGrupo) {
  for (const int tipo : {0, 2}) {
    SCOPED_TRACE(tipo);
    platform::RecordingDialog rec;
    auto e = NuevoEdificio();
    Recinto* z = e->GetRecinto(0);
    Huecos* primero = e->NumHuecos() > 0 ? e->GetHuecos(0) : new Huecos(e.get());
    primero->Tipo_de_hueco = tipo;
    primero->Retranqueo_m = 0.3f;
    // Four windows everywhere, in the columns that the panel does not offer too, so each column
    // has something to be cut, extended or emptied.
    for (int o = 0; o < NumColumnasHuecos; ++o) primero->GetColumna(o)->AnadeVentanas(4, z);
    Huecos* segundo = new Huecos(e.get());
    for (int o = 0; o < NumColumnasHuecos; ++o) segundo->GetColumna(o)->AnadeVentanas(2, z);
    E en;
    en.fachada = {"50", "50", "50", "50", "50", "50"};
    // A different count on each facade, 1 to 6, so windows that end up on the wrong orientation
    // are noticed.
    for (int o = 0; o < NumOrientacionesExpress; ++o) en.ventanas[o][0] = std::to_string(o + 1);
    en.puerta = E::Puerta::Ninguna;
    rec.saveAnswers.push_back(platform::SaveAnswer::Ok);  // replace what the building holds
    ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho);
    ASSERT_EQ(e->NumHuecos(), 1);
    const Huecos& h = *e->GetHuecos(0);
    EXPECT_EQ(h.Tipo_de_hueco, 0);
    EXPECT_FLOAT_EQ(h.Retranqueo_m, 0.1f);  // the express's own setback
    // Column 0 goes down from 4 to 1 and column 5 up from 4 to 6, while the columns after the six
    // facades must end at 0.
    for (int o = 0; o < NumColumnasHuecos; ++o)
      EXPECT_EQ(h.GetColumna(o)->NumVentanas(), o < NumOrientacionesExpress ? o + 1 : 0)
          << NombresOrientacionHuecos[static_cast<std::size_t>(o)];
  }
}

// A refusal has to come before any change and before the question about replacing. Each case
// alters a valid house or its building in one respect and names a part of the message it expects.
// A leading line break in that part ties a caption to the start of its line in the list of
// entries.
TEST(ExpressEdificio, RechazosSinTocarElEdificio) {
  struct Caso {
    const char* nombre;
    std::string zona;
    std::function<void(E&)> cambia;
    std::function<void(Edificio&)> prepara;
    std::string mensaje;  // part of the first message
    bool tablaIncompleta = false;
  };
  pruebas::TempDir incompleta;
  std::filesystem::create_directories(incompleta / "database");
  pruebas::writeFile(incompleta / "database" / "ValoresDefectoU.xml", kSinHueco);
  const Caso casos[] = {
      {"periodo sin valores", "D3", [](E& en) { en.periodo = "2013-2019"; }, nullptr, "2013-2019", true},
      {"periodo desconocido", "D3", [](E& en) { en.periodo = "despues 2019"; }, nullptr, "despues 2019"},
      {"zona sin letra", "d3", nullptr, nullptr, "zona de invierno"},
      {"mas ventanas que fachada", "D3",
       [](E& en) {
         // Three windows of 1,5 x 2,5 m make 11,25 m2, more than the 10 m2 of facade typed for the
         // north.
         en.fachada[0] = "10";
         en.ventanas[0][1] = "3";
         en.ancho[1] = "1,5";
         en.alto[1] = "2,5";
       },
       nullptr, kAvisoNorte},
      {"bloque sin viviendas", "D3",
       [](E& en) {
         en.indiceUso = 1;
         en.uso = "Edificios en Bloque";
         en.viviendasBloque = "2";
       },
       [](Edificio& e) {
         Ventilacion v = e.GetVentilacion();
         // The dwellings of all typologies are added up: the 2 typed for the first and the -2 held
         // here give 0, a block without dwellings.
         v.Tipologias[1].N_viviendas = -2;  // as a project file may hold
         e.SetVentilacion(v);
         DatosGenerales dg = e.GetDatosGenerales();
         dg.Tipologia_edificio = 1;
         e.SetDatosGenerales(dg);
       },
       "no tiene viviendas"},
      // Entries checked before anything changes, each named by its caption.
      {"letras", "D3", [](E& en) { en.volumen = "abc"; }, nullptr, "\nVolumen total (m3)"},
      {"negativo", "D3", [](E& en) { en.superficie = "-500"; }, nullptr, "\nSuelo habitable (m2)"},
      {"sin volumen", "D3", [](E& en) { en.volumen = "0"; }, nullptr, "\nVolumen total (m3)"},
      {"ventanas en letras", "D3", [](E& en) { en.ventanas[3][0] = "dos"; }, nullptr, "\nNº de huecos S tipo 1"},
      {"fotovoltaica negativa", "D3", [](E& en) { en.fotovoltaica = "-3"; }, nullptr, "\nPot. pico"},
      {"fotovoltaica imposible", "D3", [](E& en) { en.fotovoltaica = "1e30"; }, nullptr, "\nPot. pico"},
  };
  for (const Caso& c : casos) {
    platform::RecordingDialog rec;
    auto e = NuevoEdificio(c.zona);
    // Cases without a function hold nullptr, and calling an empty std::function throws, hence the
    // test here and for cambia below.
    if (c.prepara) c.prepara(*e);
    // Marks for the checks below. They also give the building an envelope and a system to lose, so
    // a run that got as far as the question would be recorded in rec.questions.
    e->GetComposicion(0)->U = 0.7f;
    e->GetRecinto(0)->AreaMuroExt[0][0] = 33;
    e->AnadeSistemaResidencial(new SistemaResidencial("mio", 100, 100, 0, "Calefaccion"));
    const Construccion antes = e->GetConstruccion();
    E en = Casa();
    if (c.cambia) c.cambia(en);
    EXPECT_EQ(Crea(*e, en, c.tablaIncompleta ? incompleta.path() : pruebas::programa()), ResultadoExpress::Rechazado)
        << c.nombre;
    // Stops the case before front() is called on an empty list.
    ASSERT_FALSE(rec.messages.empty()) << c.nombre;
    EXPECT_NE(rec.messages.front().text.find(c.mensaje), std::string::npos)
        << c.nombre << ": " << rec.messages.front().text;
    EXPECT_TRUE(rec.questions.empty()) << c.nombre;
    EXPECT_FLOAT_EQ(e->GetComposicion(0)->U, 0.7f) << c.nombre;
    EXPECT_FLOAT_EQ(e->GetRecinto(0)->AreaMuroExt[0][0], 33) << c.nombre;
    EXPECT_EQ(e->NumSistemasResidenciales(), 1) << c.nombre;
    // Still the single group that a new building has: neither window groups nor a door were added.
    EXPECT_EQ(e->NumHuecos(), 1) << c.nombre;
    EXPECT_TRUE(e->GetConstruccion() == antes) << c.nombre;
  }
}

// Wrong entries are gathered and told together, in the order volume, bedrooms, facade, so the user
// does not meet them one box at a time. "2,5" is a valid number but no valid count of bedrooms.
TEST(ExpressEdificio, TodasLasEntradasRechazadasEnUnaCaja) {
  platform::RecordingDialog rec;
  auto e = NuevoEdificio();
  e->GetRecinto(0)->Suelo_habitable_m2 = 77;
  E en = Casa();
  en.volumen = "-1";
  en.dormitorios = "2,5";
  en.fachada[1] = "x";
  EXPECT_EQ(Crea(*e, en), ResultadoExpress::Rechazado);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text,
            "No se ha modificado el edificio: corrija los datos siguientes:\nVolumen total (m3)\n"
            "nº dormitorios/vivienda\nm2 fachada/orientación O");
  EXPECT_EQ(e->GetRecinto(0)->Suelo_habitable_m2, 77);
}

// A year that closes one period opens the next: 1978 is in period 0 and 1979 in 1, 2018 in 2 and
// 2019 in 3. Spaces around the year are ignored and "1985,0" counts as a whole number, while "85",
// "1985,5" and text with letters give -1, no period.
TEST(ExpressPeriodo, DelAnoDeConstruccion) {
  const std::pair<const char*, int> casos[] = {
      {"1900", 0}, {"1978", 0},  {"1979", 1},     {"1985", 1},    {"2012", 1},
      {"2013", 2}, {"2018", 2},  {"2019", 3},     {" 2024 ", 3},  {"", -1},
      {"85", -1},  {"19a5", -1}, {"1985abc", -1}, {"1985,5", -1}, {"1985,0", 1},
  };
  for (const auto& [ano, periodo] : casos) EXPECT_EQ(PeriodoDeAno(ano), periodo) << ano;
}

// What the panel opens with, read from the building's records: the period of the year of
// construction or of a new or existing building, the floor (and for a dwelling in a block
// the roof) of the building type, and the generator its list selects.
TEST(ExpressApertura, EntradasDeLaPaginaDeTitulo) {
  // A valid year outweighs the new or existing mode: 1995 gives 1979-2013. Without a year, or with
  // one like "85" that gives no period, the mode decides. The boiler comes up only for a whole
  // block with shared installations; the single house keeps the electric heater even when
  // individual is false.
  struct Caso {
    int tipologia;
    const char* modo;
    const char* ano;
    bool individual;
    const char* uso;
    const char* periodo;
    E::Suelo suelo;
    E::Cubierta cubierta;
    const char* instalacion;
  };
  const Caso casos[] = {
      {0, "Existente", "", true, "Vivienda Unifamiliar", "Antes_1979", E::Suelo::VacioSanitario, E::Cubierta::Exterior,
       "1 Termo electrico"},
      {0, "Nuevo", "", false, "Vivienda Unifamiliar", "Despues_2019", E::Suelo::VacioSanitario, E::Cubierta::Exterior,
       "1 Termo electrico"},
      {1, "Nuevo", "", false, "Edificios en Bloque", "Despues_2019", E::Suelo::Terreno, E::Cubierta::Exterior,
       "1 Caldera"},
      {2, "Existente", "1995", true, "Vivienda dentro de un Bloque", "1979-2013", E::Suelo::LocalAcondicionado,
       E::Cubierta::LocalAcondicionado, "1 Termo electrico"},
      // A tertiary use is no item of the use list: the opening sets only the period.
      {5, "Nuevo", "85", true, "", "Despues_2019", E::Suelo::Terreno, E::Cubierta::Exterior, "1 Termo electrico"},
  };
  for (const Caso& c : casos) {
    Edificio e;
    DatosGenerales dg = e.GetDatosGenerales();
    dg.Tipologia_edificio = c.tipologia;
    dg.Modo_trabajo = ModoTrabajoDeTexto(c.modo).value();
    dg.AnoConstruccion = c.ano;
    e.SetDatosGenerales(dg);
    E en;
    en.individual = c.individual;
    // Two steps: TituloExpressDe gathers what the building's records say, and AbreEntradasExpress
    // turns that into entries, so the second can also be tried with a hand-made title, as below.
    AbreEntradasExpress(en, TituloExpressDe(e));
    EXPECT_EQ(en.uso, c.uso) << c.tipologia;
    EXPECT_EQ(en.indiceUso, c.tipologia < 3 ? c.tipologia : -1) << c.tipologia;
    EXPECT_EQ(en.periodo, c.periodo) << c.tipologia;
    EXPECT_EQ(en.suelo, c.suelo) << c.tipologia;
    EXPECT_EQ(en.cubierta, c.cubierta) << c.tipologia;
    EXPECT_EQ(en.instalacion, c.instalacion) << c.tipologia;
  }
  // A period the user chose stays; the other entries keep their texts.
  E en;
  en.periodo = "1979-2013";
  en.volumen = "450";
  // The last argument tells it to leave the period alone; otherwise the year 2020 would change it
  // to Despues_2019.
  AbreEntradasExpress(en, {"Vivienda Unifamiliar", 0, true, "2020"}, false);
  EXPECT_EQ(en.periodo, "1979-2013");
  EXPECT_EQ(en.volumen, "450");
  EXPECT_EQ(PeriodoExpressDefecto({"Vivienda Unifamiliar", 0, false, "2020"}), 3);
}

// Only a building with something to lose leads to the question. The text names the envelope and
// lists the systems in quotes, so the user sees what would go.
TEST(ExpressEdificio, PreguntaAntesDeReemplazar) {
  auto e = NuevoEdificio();
  EXPECT_EQ(LoQueReemplazaExpress(*e), "");  // a new building has nothing to lose
  e->GetRecinto(0)->AreaMuroExt[0][0] = 33;
  e->AnadeSistemaResidencial(new SistemaResidencial("Caldera", 100, 100, 0, "Calefaccion"));
  e->AnadeSistemaResidencial(new SistemaResidencial("Split", 100, 0, 100, "Refrigeracion"));
  const std::string texto = LoQueReemplazaExpress(*e);
  EXPECT_NE(texto.find("envolvente"), std::string::npos);
  EXPECT_NE(texto.find("\"Caldera\", \"Split\""), std::string::npos);

  // No counts as Cancel: both answers return Cancelado and leave the walls and the two systems as
  // they were.
  for (auto respuesta : {platform::SaveAnswer::Cancel, platform::SaveAnswer::No}) {
    platform::RecordingDialog rec;
    rec.saveAnswers.push_back(respuesta);
    EXPECT_EQ(Crea(*e, Casa()), ResultadoExpress::Cancelado);
    ASSERT_EQ(rec.questions.size(), 1u);
    EXPECT_EQ(e->NumSistemasResidenciales(), 2);
    EXPECT_FLOAT_EQ(e->GetRecinto(0)->AreaMuroExt[0][0], 33);
  }
  platform::RecordingDialog rec;
  rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
  EXPECT_EQ(Crea(*e, Casa()), ResultadoExpress::Hecho);
  // The replacement covers systems of any service: the heating and the cooling one both go, and
  // only the hot water system of the express definition is left.
  ASSERT_EQ(e->NumSistemasResidenciales(), 1);
  EXPECT_EQ(e->GetSistemaResidencial(0)->GetNombre(), "zobu");
  EXPECT_FLOAT_EQ(e->GetRecinto(0)->AreaMuroExt[0][0], 40 - 1.25f);
}

// An empty power and a "0" are different entries: the first keeps the stored 3 kW at 12 degrees,
// the second writes 0 kW and also sets the inclination to 30.
TEST(ExpressEdificio, FotovoltaicaVaciaNoCambia) {
  platform::RecordingDialog rec;
  auto e = NuevoEdificio();
  DatosGenerales dg = e->GetDatosGenerales();
  dg.PotPico_FV = 3;
  dg.Incli_FV = 12;
  e->SetDatosGenerales(dg);
  E en = Casa();
  en.fotovoltaica = "";
  ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho);
  EXPECT_FLOAT_EQ(e->GetDatosGenerales().PotPico_FV, 3);
  EXPECT_FLOAT_EQ(e->GetDatosGenerales().Incli_FV, 12);
  en.fotovoltaica = "0";
  // The first run left an envelope, so the second one asks.
  rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
  ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho);
  EXPECT_FLOAT_EQ(e->GetDatosGenerales().PotPico_FV, 0);
  EXPECT_FLOAT_EQ(e->GetDatosGenerales().Incli_FV, 30);
}

}  // namespace

namespace {

TEST(ExpressEdificio, CadaLetraYPeriodoDaUnEdificioCalculable) {
  const char* zonas[] = {"alfa3c", "A3", "B3", "C2", "D3", "E1"};
  for (const char* zona : zonas) {
    // Starts above any wall U of the table, so the first period always passes; from then on each
    // period must be strictly below the one before it in the same zone.
    float anterior = 100;
    for (const char* periodo : {"Antes_1979", "1979-2013", "2013-2019", "Despues_2019"}) {
      platform::RecordingDialog rec;
      auto e = NuevoEdificio(zona);
      E en = Casa();
      en.periodo = periodo;
      ASSERT_EQ(Crea(*e, en), ResultadoExpress::Hecho) << zona << " " << periodo;
      EXPECT_TRUE(rec.messages.empty()) << zona << " " << periodo;
      EXPECT_EQ(CompruebaDatos(*e), "") << zona << " " << periodo;
      // Later rules insulate more.
      const float u = e->GetComposicion(0)->U;
      EXPECT_LT(u, anterior) << zona << " " << periodo;
      anterior = u;
    }
  }
}

}  // namespace

// The express definition's defaults (a flat's block of 10 dwellings, a 100 m2 floor; a whole
// block of 10 on 1 000 m2) in every zone and use pass the building's bounds: the count of a
// flat's block is no figure of its floor.
TEST(ExpressEdificio, LosValoresPorDefectoCabenEnLasCotas) {
  int hechos = 0;
  for (const char* zona : {"alfa3c", "A3", "B4", "C2", "D3", "E1"})
    for (int uso = 0; uso < static_cast<int>(kNombresUso.size()); ++uso) {
      platform::RecordingDialog rec;
      auto e = NuevoEdificio(zona);
      E en = Casa();
      en.indiceUso = uso;
      en.uso = std::string(kNombresUso[static_cast<std::size_t>(uso)]);
      // A whole block's floor is its dwellings': the page's 100 m2 holds no 10 dwellings.
      if (uso == 1) {
        // 1 000 m2 give each of the 10 dwellings 100 m2, and 3 000 m3 keep the ratio of volume to
        // floor at 3, between the limits of 2 and 5.
        en.superficie = "1000";
        en.volumen = "3000";
      }
      // Only uses with index 3 or higher may be refused; the three residential ones have to be
      // created in every zone.
      if (Crea(*e, en) != ResultadoExpress::Hecho) {
        EXPECT_GE(uso, 3) << zona << " " << en.uso;
        continue;
      }
      ++hechos;
      EXPECT_EQ(edificio::FueraDeCotas(*e), "") << zona << " " << en.uso;
      if (uso == 2) EXPECT_FLOAT_EQ(e->GetDatosGenerales().NVBloqueF, 10.0f);
    }
  // Six zones by three residential uses make 18. Without this count, a test in which many
  // buildings were skipped could still look complete.
  EXPECT_GE(hechos, 18);
}
