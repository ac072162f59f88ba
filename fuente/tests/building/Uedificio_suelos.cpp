// The floors page acting as a user. Cases marked MENDED differ from the
// original behaviour on purpose.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>

#include "PaginaEnvolvente_apoyo.h"
#include "Rutas.h"
#include "building/Uedificio.h"
#include "constructions/Umuros.h"
#include "funbas/Terreno.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "project/LectorProyecto.h"

namespace {

using pruebas::Contiene;
using pruebas::FondoDe;
using pruebas::Pulsa;
using pruebas::Rojo;
using pruebas::VentanaPrueba;

// The building window on its floors page, for a building in D3 (ground 0,65,
// exterior floor 0,41, unconditioned space 0,65).
struct Suelos : pruebas::PaginaEnvolvente {
  explicit Suelos(VentanaPrueba& v, const char* modo = "Nuevo", const char* objetivo = "Certificacion")
      : PaginaEnvolvente(v, &TDefEdificio::TSSuelos, "NombreSueloTerr1", modo, objetivo) {}
  Construccion K() { return Activo().GetConstruccion(); }
  std::string T(const char* edit) { return E(edit)->text().toStdString(); }
  // The text a computed U of `u` shows.
  static std::string Muestra(float u) { return platform::formatFixed(u, 2, ','); }
};

// Row of the first composition the chooser lists for the slot, -1 none.
int PrimeraListada(TFMuros& elector) {
  for (int f = 0; f < elector.SG_Compo->rowCount(); ++f)
    if (elector.SG_Compo->item(f, 0) && !elector.SG_Compo->item(f, 0)->text().isEmpty()) return f;
  return -1;
}

// A project read from its file, shown, then typed over.
TEST(UedificioSuelos, UnProyectoLeidoSeMuestraYLoTecleadoLlegaAlEdificio) {
  VentanaPrueba v;
  ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "project" / "residencial.xml").abierto);
  Suelos m(v);
  EXPECT_EQ(m.T("EPerimetroSueloTerreno"), "32,0");
  EXPECT_EQ(m.T("USUELOTE1"), "0,70");
  EXPECT_EQ(m.T("Profundidad1"), "0,54");                      // MENDED: as the file holds it
  EXPECT_FALSE(m.C<QGroupBox>("GBAislamiento")->isVisible());  // the depth shown decides
  EXPECT_TRUE(m.C<QRadioButton>("RBSinAislamiento")->isChecked());
  EXPECT_TRUE(m.C<QRadioButton>("RGLNASuelo2")->isChecked());  // "renovh=1."
  EXPECT_EQ(m.T("ASUELOEX1"), "4,5");
  EXPECT_EQ(m.T("USUELOOL2"), "0,54");
  EXPECT_EQ(m.T("EUCTESueloVacio1"), Suelos::Muestra(TFunBas::USueloCamara(0.54f, 20, 18)));
  EXPECT_TRUE(m.C<QCheckBox>("CBSueloVacio1")->isChecked());
  EXPECT_FLOAT_EQ(m.K().Profundidad_suelo_enterrado_m[0], 0.54f);  // the load stores nothing
  EXPECT_FLOAT_EQ(m.Activo().GetComposicion(40)->U, 0.5432f);

  m.Teclea("EPerimetroSueloTerreno", "30");
  EXPECT_FLOAT_EQ(m.Zona().PerimetroSueloTerreno[0], 30.0f);
  const float area = m.Zona().AreaSueloTerreno[0];
  EXPECT_EQ(m.T("ASUELOTE1"), platform::formatFixed(area, platform::decimalsHeld(area, 1), ','));
  m.Teclea("Profundidad1", "0,8");
  EXPECT_FLOAT_EQ(m.K().Profundidad_suelo_enterrado_m[0], 0.8f);
  EXPECT_FALSE(m.C<QGroupBox>("GBAislamiento")->isVisible());
  EXPECT_EQ(m.T("EUCTESueloTerreno"),
            Suelos::Muestra(TFunBas::USuelo(0.7f, m.Zona().AreaSueloTerreno[0], 30, 0.8f, "SinAislamiento", 0, 0)));
  // MENDED: a U not typed keeps its value, whatever decimals it shows (it was stored as shown).
  EXPECT_FLOAT_EQ(m.Activo().GetComposicion(40)->U, 0.5432f);
}

TEST(UedificioSuelos, AreasYPerimetrosSeGuardanComoSeMuestran) {
  VentanaPrueba v;
  Suelos m(v);
  // A one-storey building of 10 000 m2, so that a floor of five figures is within its bound.
  m.Zona().Suelo_habitable_m2 = 10000;
  m.Zona().Volumen_total_m3 = 30000;
  Construccion c = m.Activo().GetConstruccion();
  c.NPlantasSobreRasante = 1;
  c.NPlantasBajoRasante = 0;
  m.Activo().SetConstruccion(c);
  struct Caso {
    const char* edit;
    const char* tecleado;
    const char* mostrado;
    float guardado;
    const char* aviso;  // caption of the validator's message, "" none
  };
  const Caso casos[] = {
      // MENDED: stored and shown as typed, at its decimals.
      {"ASUELOTE1", "12,34", "12,34", 12.34f, ""},
      {"ASUELOTE1", "12345,67", "12345,67", 12345.67f, ""},  // MENDED: no cut to five significant digits
      // MENDED: a refused text leaves the value it held.
      {"ASUELOTE1", "12m2", "12345,67", 12345.67f, "Se espera un nº real y no una letra"},
      {"ASUELOTE1", "-3", "12345,67", 12345.67f, "Se espera un mayor o igual al mínimo"},
      {"ASUELOTE1", "", "12345,67", 12345.67f, "Se espera un nº real y no una letra"},
      {"EPerimetroSueloTerreno", "", "0,0", 0.0f, "Se espera un nº real y no una letra"},
      {"EPerimetroSueloTerreno", "2000000", "0,0", 0.0f, "Se espera un menor o igual al máximo"},
      {"EPerimetroSueloTerreno", "1000000", "1000000,0", 1000000.0f, ""},
      {"EPerimetroSueloTerreno", "36", "36,0", 36.0f, ""},
  };
  for (const Caso& c : casos) {
    v.rec.clear();
    m.Teclea(c.edit, c.tecleado);
    const float guardado =
        std::string(c.edit) == "ASUELOTE1" ? m.Zona().AreaSueloTerreno[0] : m.Zona().PerimetroSueloTerreno[0];
    EXPECT_EQ(m.T(c.edit), c.mostrado) << c.edit << " " << c.tecleado;
    EXPECT_FLOAT_EQ(guardado, c.guardado) << c.edit << " " << c.tecleado;
    EXPECT_EQ(v.rec.messages.size(), *c.aviso ? 1u : 0u) << c.edit << " " << c.tecleado;
    if (*c.aviso && !v.rec.messages.empty()) {
      EXPECT_EQ(v.rec.messages[0].caption, c.aviso);
    }
  }
  // Each entry of the other floors reaches its own member of zone 0.
  m.Teclea("ASUELOEX1", "11");
  m.Teclea("ASUELOOL1", "22");
  m.Teclea("ASUELOOL3", "33");
  m.Teclea("ASUELOOL2", "44");
  m.Teclea("EPerimetroVacioSani", "55");
  m.Teclea("ASUELOADI", "66");
  const Recinto& z = m.Zona();
  const float esperado[] = {z.AreaSueloExt[0],
                            z.AreaSueloOtroLocal[0],
                            z.AreaSueloOtroLocalExt[0],
                            z.AreaSueloVacioSanitario[0],
                            z.PerimetroVacioSanitario[0],
                            z.AreaSueloAdiabatico[0]};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(esperado[i], 11.0f * (i + 1)) << i;
}

TEST(UedificioSuelos, ValoresUProfundidadYAislamientoSeGuardanComoSeMuestran) {
  VentanaPrueba v;
  Suelos m(v);
  m.C<QRadioButton>("RBPeriferico")->click();  // D and Ra shown
  struct Caso {
    const char* edit;
    const char* tecleado;
    const char* mostrado;
    float guardado;
    const char* aviso;
  };
  const Caso casos[] = {
      {"USUELOTE1", "0,347", "0,35", 0.347f, ""},  // MENDED: stored as typed
      {"USUELOTE1", "10", "10,00", 10.0f, ""},
      // MENDED: a refused text leaves the value it held.
      {"USUELOTE1", "", "10,00", 10.0f, "Se espera un nº real y no una letra"},
      {"Profundidad1", "1,27", "1,27", 1.27f, ""},
      {"Profundidad1", "-1", "1,27", 1.27f, "Se espera un mayor o igual al mínimo"},
      {"Profundidad1", "0", "0,0", 0.0f, ""},
      {"Profundidad1", "", "0,0", 0.0f, "Se espera un nº real y no una letra"},
      {"Profundidad1", "0,3", "0,3", 0.3f, ""},
      {"D1", "0,6", "0,6", 0.6f, ""},
      {"D1", "", "0,6", 0.6f, "Se espera un nº real y no una letra"},
      {"Ra1", "1,456", "1,456", 1.456f, ""},
      {"Ra1", "12", "1,456", 1.456f, "Se espera un menor o igual al máximo"},
  };
  for (const Caso& c : casos) {
    v.rec.clear();
    m.Teclea(c.edit, c.tecleado);
    const Construccion k = m.K();
    const std::string edit = c.edit;
    const float guardado = edit == "USUELOTE1"      ? m.Activo().GetComposicion(31)->U
                           : edit == "Profundidad1" ? k.Profundidad_suelo_enterrado_m[0]
                           : edit == "D1"           ? k.D_Longitud_aislamiento_m[0]
                                                    : k.Ra_Resitencia_aislante_m2K_W[0];
    EXPECT_EQ(m.T(c.edit), c.mostrado) << c.edit << " " << c.tecleado;
    EXPECT_FLOAT_EQ(guardado, c.guardado) << c.edit << " " << c.tecleado;
    EXPECT_EQ(v.rec.messages.size(), *c.aviso ? 1u : 0u) << c.edit << " " << c.tecleado;
    if (*c.aviso && !v.rec.messages.empty()) {
      EXPECT_EQ(v.rec.messages[0].caption, c.aviso);
    }
  }
  EXPECT_EQ(m.K().Tipo_aislamiento_suelo[0], "Periferico");
  // Each U of the other floors reaches its composition, the enclosure's included.
  const std::pair<const char*, int> filas[] = {{"USUELOEX1", 34}, {"USUELOOL1", 36}, {"USUELOOL3", 37},
                                               {"USUELOOL2", 40}, {"USUELOADI", 42}, {"USUELOPI", 44},
                                               {"USUELOPID", 50}};
  for (const auto& [edit, comp] : filas) {
    m.Teclea(edit, "0,5");
    EXPECT_FLOAT_EQ(m.Activo().GetComposicion(comp)->U, 0.5f) << edit;
  }
  // With "Continuo" the width is hidden and still validated; choosing "Sin aislam." keeps D and Ra.
  m.C<QRadioButton>("RBContinuo")->click();
  EXPECT_FALSE(m.E("D1")->isVisible());
  EXPECT_TRUE(m.E("Ra1")->isVisible());
  m.E("D1")->setText("x");
  m.E("D1")->setModified(true);  // as the user's keys leave it
  v.rec.clear();
  m.Teclea("USUELOTE1", "0,4");
  EXPECT_EQ(v.rec.messages.size(), 1u);
  EXPECT_FLOAT_EQ(m.K().D_Longitud_aislamiento_m[0], 0.6f);
  m.C<QRadioButton>("RBSinAislamiento")->click();
  EXPECT_EQ(m.K().Tipo_aislamiento_suelo[0], "SinAislamiento");
  EXPECT_FLOAT_EQ(m.K().D_Longitud_aislamiento_m[0], 0.6f);
  EXPECT_FLOAT_EQ(m.K().Ra_Resitencia_aislante_m2K_W[0], 1.456f);
  EXPECT_FALSE(m.E("Ra1")->isVisible());
}

// One depth, the one shown, decides both the insulation group and how the U is computed.
TEST(UedificioSuelos, LaProfundidadMostradaDecideAislamientoYCalculo) {  // MENDED
  struct Caso {
    float profundidad;
    const char* mostrada;
    bool grupo;
    float z;  // depth the computation takes
  };
  const Caso casos[] = {
      {0.5f, "0,5", true, 0.5f},
      // MENDED: the depth shows as held, so the page and the computation read the same 0,54.
      {0.54f, "0,54", false, 0.54f},
      {0.56f, "0,56", false, 0.56f},
      {2.0f, "2,0", false, 2.0f},
  };
  for (const Caso& c : casos) {
    VentanaPrueba v;
    Suelos m(v);
    Construccion k = m.K();
    k.Profundidad_suelo_enterrado_m[0] = c.profundidad;
    k.Tipo_aislamiento_suelo[0] = "Periferico";
    k.D_Longitud_aislamiento_m[0] = 1.0f;
    k.Ra_Resitencia_aislante_m2K_W[0] = 1.0f;
    m.Activo().SetConstruccion(k);
    m.Activo().GetComposicion(31)->U = 0.8f;
    m.Zona().AreaSueloTerreno[0] = 100;
    m.Zona().PerimetroSueloTerreno[0] = 40;
    m.w->CargaPaginaSuelos();
    EXPECT_EQ(m.T("Profundidad1"), c.mostrada) << c.profundidad;
    EXPECT_EQ(m.C<QGroupBox>("GBAislamiento")->isVisible(), c.grupo) << c.profundidad;
    EXPECT_EQ(m.T("EUCTESueloTerreno"), Suelos::Muestra(TFunBas::USuelo(0.8f, 100, 40, c.z, "Periferico", 1, 1)))
        << c.profundidad;
    EXPECT_FLOAT_EQ(m.K().Profundidad_suelo_enterrado_m[0], c.profundidad);  // the load stores nothing
  }
}

// A floor or partition lacking one of its figures is not a U of 0 that passes its limit.
TEST(UedificioSuelos, UnSueloAlQueLeFaltaUnDatoNoSeCalculaComoCero) {  // MENDED
  VentanaPrueba v;
  Suelos m(v);
  for (const char* e : {"EUCTESueloTerreno", "EUCTESueloOLocal", "EUCTESueloVacio1"})
    EXPECT_EQ(m.T(e), "0,00") << e;  // no such floor at all
  struct Paso {
    const char* edit;
    const char* texto;
    const char* calculada;
    bool vacia;
  };
  const Paso pasos[] = {
      {"ASUELOTE1", "100", "EUCTESueloTerreno", true},
      {"USUELOTE1", "0,5", "EUCTESueloTerreno", true},  // still no perimeter
      {"ASUELOOL1", "40", "EUCTESueloOLocal", true},
      {"USUELOOL1", "1,5", "EUCTESueloOLocal", true},  // the space's enclosure is missing
      {"USUELOOL2", "0,6", "EUCTESueloVacio1", true},  // no area
  };
  for (const Paso& p : pasos) {
    m.Teclea(p.edit, p.texto);
    QLineEdit* eu = m.E(p.calculada);
    EXPECT_EQ(eu->text().isEmpty(), p.vacia) << p.edit;
    EXPECT_FALSE(Rojo(eu)) << p.edit;
    EXPECT_NE(FondoDe(eu), QColor(Qt::white)) << p.edit;
    EXPECT_FALSE(eu->toolTip().isEmpty()) << p.edit;
  }
  // Completed, each is computed by its basic function and compared with its limit.
  m.Teclea("EPerimetroSueloTerreno", "40");
  const float suelo = TFunBas::USuelo(0.5f, 100, 40, 0, "SinAislamiento", 1, 1);
  EXPECT_EQ(m.T("EUCTESueloTerreno"), Suelos::Muestra(suelo));
  EXPECT_EQ(Rojo(m.E("EUCTESueloTerreno")), suelo > 0.65f);
  m.Teclea("ASUELOOL3", "60");
  m.Teclea("USUELOOL3", "2");
  const float particion = TFunBas::UParticionNoHabitable(40, 1.5f, 60, 2, 0);
  EXPECT_EQ(m.T("EUCTESueloOLocal"), Suelos::Muestra(particion));
  EXPECT_TRUE(Rojo(m.E("EUCTESueloOLocal")));
  EXPECT_FALSE(Rojo(m.E("USUELOOL1")));  // compared through the partition only
  m.Teclea("ASUELOOL2", "80");
  const float camara = TFunBas::USueloCamara(0.6f, 80, 0);
  EXPECT_EQ(m.T("EUCTESueloVacio1"), Suelos::Muestra(camara));
  // A more ventilated space raises the partition's U from the next load on.
  m.C<QRadioButton>("RGLNASuelo4")->click();
  EXPECT_EQ(m.T("EUCTESueloOLocal"), Suelos::Muestra(particion));
  m.w->CargaPaginaSuelos();
  EXPECT_EQ(m.T("EUCTESueloOLocal"), Suelos::Muestra(TFunBas::UParticionNoHabitable(40, 1.5f, 60, 2, 4)));
}

TEST(UedificioSuelos, LasMarcasDeLimiteSiguenElTipoDeObraYElObjetivo) {
  struct Caso {
    const char* modo;
    const char* objetivo;
    int reh;  // mark of the exterior floor of type 1
    bool rojo, casillas;
  };
  const Caso casos[] = {
      {"Nuevo", "Certificacion", 0, true, false},      {"Nuevo", "No_Existe", 0, true, false},
      {"Existente", "Certificacion", 0, false, true},  {"Existente", "Certificacion", 1, true, true},
      {"Nuevo", "CertificacionSolo", 0, false, false}, {"Existente", "Simulacion", 1, false, false},
  };
  for (const Caso& c : casos) {
    VentanaPrueba v;
    Suelos m(v, c.modo, c.objetivo);
    m.Zona().MarcasRehabilitacion[RSueloExterior1Reh] = c.reh;
    m.Activo().GetComposicion(34)->U = 0.5f;
    m.Activo().GetComposicion(42)->U = 0.65f;  // equal to the party limit
    m.w->CargaPaginaSuelos();
    const std::string caso = std::string(c.modo) + " " + c.objetivo + " " + std::to_string(c.reh);
    EXPECT_EQ(Rojo(m.E("USUELOEX1")), c.rojo) << caso;
    EXPECT_FALSE(Rojo(m.E("USUELOADI"))) << caso;
    EXPECT_EQ(m.C<QCheckBox>("CBSueloExterior1")->isVisible(), c.casillas) << caso;
    EXPECT_EQ(m.C<QCheckBox>("CBSueloExterior1")->isChecked(), c.reh == 1) << caso;
    EXPECT_EQ(m.C<QWidget>("PUDefectoSuelosExistentes")->isVisible(), std::string(c.modo) != "Nuevo") << caso;
    EXPECT_EQ(m.Zona().MarcasRehabilitacion[RSueloExterior1Reh], c.reh) << caso;  // the load stores nothing
  }
  // The limit edits show the zone's limits.
  VentanaPrueba v;
  Suelos m(v);
  const std::pair<const char*, const char*> limites[] = {
      {"EUmaxCTESueloTerreno", "0,65"},       {"EUmaxCTESueloExterior", "0,41"},
      {"EUmaxCTESueloOLocal", "0,65"},        {"EUmaxCTESueloVacio", "0,65"},
      {"EUmaxCTESueloDUsoMedianera", "0,65"}, {"EUmaxCTESueloInteriorMUso", "1,20"},
      {"EUmaxCTESueloInteriorDUso", "0,85"},
  };
  for (const auto& [edit, texto] : limites) EXPECT_EQ(m.T(edit), texto) << edit;
}

// The types out of use keep what they hold: neither their edits nor their buttons reach the model.
TEST(UedificioSuelos, LosTiposSinUsoNiSeGuardanNiSeComparan) {  // MENDED
  VentanaPrueba v;
  Suelos m(v);
  m.Zona().AreaSueloTerreno[1] = 7;
  m.Activo().GetComposicion(32)->U = 0.2f;
  m.Activo().GetComposicion(35)->U = 0.3f;
  for (const char* n : {"ASUELOTE12", "USUELOTE12", "Profundidad12", "USUELOEX12"}) {
    m.E(n)->setText(std::string_view(n).starts_with("U") ? "9" : "x");
    m.E(n)->setModified(true);  // as the user's keys leave it
  }
  m.C<QRadioButton>("RBPeriferico2")->setChecked(true);
  m.Teclea("ASUELOTE1", "5");
  m.Teclea("USUELOTE1", "0,3");
  m.C<QRadioButton>("RBContinuo")->click();
  EXPECT_TRUE(v.rec.messages.empty());
  EXPECT_FLOAT_EQ(m.Zona().AreaSueloTerreno[1], 7.0f);
  EXPECT_FLOAT_EQ(m.Activo().GetComposicion(32)->U, 0.2f);
  EXPECT_FLOAT_EQ(m.Activo().GetComposicion(35)->U, 0.3f);
  EXPECT_EQ(m.K().Tipo_aislamiento_suelo[0], "Continuo");
  EXPECT_EQ(m.K().Tipo_aislamiento_suelo[1], "SinAislamiento");
  EXPECT_FALSE(Rojo(m.E("USUELOEX12")));
}

// Lowering a count asks before data goes; "Cancelar" keeps everything.
TEST(UedificioSuelos, BajarElNumeroDeTiposPreguntaYAnularLoDeja) {  // MENDED
  VentanaPrueba v;
  Suelos m(v);
  m.Elige("CBSuelosTipo", 2);
  ASSERT_EQ(m.K().UltimoTipoSueloTerreno, 2);
  EXPECT_TRUE(m.C<QGroupBox>("GBSuelosTipo3")->isVisible());
  m.Teclea("ASUELOTE13", "7");
  m.Teclea("Profundidad12", "1,2");
  m.Teclea("USUELOTE12", "0,3");
  m.C<QRadioButton>("RBPeriferico3")->click();
  m.C<QCheckBox>("CBSueloTerreno3")->click();
  ASSERT_FLOAT_EQ(m.Zona().AreaSueloTerreno[2], 7.0f);
  ASSERT_EQ(m.Zona().MarcasRehabilitacion[RSueloTerreno1Reh + 2], 1);

  v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
  m.Elige("CBSuelosTipo", 0);
  EXPECT_EQ(v.rec.questions.size(), 1u);
  EXPECT_EQ(m.C<QComboBox>("CBSuelosTipo")->currentIndex(), 2);
  EXPECT_EQ(m.K().UltimoTipoSueloTerreno, 2);
  EXPECT_FLOAT_EQ(m.Zona().AreaSueloTerreno[2], 7.0f);
  EXPECT_FLOAT_EQ(m.Activo().GetComposicion(32)->U, 0.3f);
  EXPECT_TRUE(m.C<QGroupBox>("GBSuelosTipo3")->isVisible());

  v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
  m.Elige("CBSuelosTipo", 0);
  EXPECT_EQ(v.rec.questions.size(), 2u);
  EXPECT_EQ(m.K().UltimoTipoSueloTerreno, 0);
  EXPECT_FALSE(m.C<QGroupBox>("GBSuelosTipo2")->isVisible());
  EXPECT_FALSE(m.C<QGroupBox>("GBSuelosTipo3")->isVisible());
  // Back to three: both show the cleared state.
  m.Elige("CBSuelosTipo", 2);
  EXPECT_EQ(m.T("USUELOTE12"), "0,00");
  EXPECT_EQ(m.T("NombreSueloTerr2"), "No definido");
  EXPECT_EQ(m.T("Profundidad12"), "0,0");
  EXPECT_EQ(m.T("ASUELOTE13"), "0,0");
  EXPECT_TRUE(m.C<QRadioButton>("RBSinAislamiento3")->isChecked());
  EXPECT_EQ(m.Zona().MarcasRehabilitacion[RSueloTerreno1Reh + 2], 1);  // marks stay
}

TEST(UedificioSuelos, CadaSelectorVaciaSoloLosTiposDeSuFamiliaQueQuedanFuera) {
  struct Caso {
    const char* lista;
    int desde, hasta;
    std::vector<int> vaciadas, intactas;  // compositions
  };
  const Caso casos[] = {
      {"CBSuelosTipo", 2, 1, {33}, {31, 32, 35}},
      {"CBSuelosTipo", 2, 0, {32, 33}, {31, 35}},
      {"CBSuelosOtrosTipo", 1, 0, {35, 38, 39, 41, 43, 45, 51}, {34, 36, 37, 40, 42, 44, 50, 32}},
      {"CBSuelosTipo", 1, 2, {}, {32, 33}},  // raising clears nothing
  };
  for (const Caso& c : casos) {
    VentanaPrueba v;
    Suelos m(v);
    m.Elige("CBSuelosTipo", 2);
    m.Elige("CBSuelosOtrosTipo", 1);
    m.Elige(c.lista, c.desde);
    for (int s = 31; s <= 45; ++s) m.Activo().GetComposicion(s)->U = 0.5f;
    for (int s : {50, 51}) m.Activo().GetComposicion(s)->U = 0.5f;
    Recinto& z = m.Zona();
    z.AreaSueloTerreno.fill(4);
    z.PerimetroSueloTerreno.fill(4);
    z.AreaSueloExt.fill(4);
    z.PerimetroVacioSanitario.fill(4);
    z.AreaSueloAdiabatico.fill(4);
    Construccion k = m.K();
    k.Renovacion_Otro_Local_suelo = {3, 3};
    k.Profundidad_suelo_enterrado_m.fill(2);
    k.Ra_Resitencia_aislante_m2K_W.fill(2);
    k.Tipo_aislamiento_suelo.fill("Continuo");
    m.Activo().SetConstruccion(k);
    v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
    m.Elige(c.lista, c.hasta);
    for (int s : c.vaciadas) EXPECT_FLOAT_EQ(m.Activo().GetComposicion(s)->U, 0.0f) << c.lista << " " << s;
    for (int s : c.intactas) EXPECT_FLOAT_EQ(m.Activo().GetComposicion(s)->U, 0.5f) << c.lista << " " << s;
    const std::string caso = std::string(c.lista) + " " + std::to_string(c.hasta);
    const Construccion d = m.K();
    if (std::string(c.lista) == "CBSuelosTipo") {
      for (int t = 0; t < 3; ++t) {
        const bool vaciado = t > c.hasta;
        const auto i = static_cast<std::size_t>(t);
        EXPECT_FLOAT_EQ(z.AreaSueloTerreno[i], vaciado ? 0.0f : 4.0f) << caso << " " << t;
        EXPECT_FLOAT_EQ(z.PerimetroSueloTerreno[i], vaciado ? 0.0f : 4.0f) << caso << " " << t;
        EXPECT_FLOAT_EQ(d.Profundidad_suelo_enterrado_m[i], vaciado ? 0.0f : 2.0f) << caso << " " << t;
        EXPECT_FLOAT_EQ(d.Ra_Resitencia_aislante_m2K_W[i], vaciado ? 0.0f : 2.0f) << caso << " " << t;
        EXPECT_EQ(d.Tipo_aislamiento_suelo[i], vaciado ? "SinAislamiento" : "Continuo") << caso << " " << t;
      }
      EXPECT_EQ(d.Renovacion_Otro_Local_suelo[1], 3) << caso;
    } else {
      EXPECT_FLOAT_EQ(z.AreaSueloExt[0], 4.0f);
      EXPECT_FLOAT_EQ(z.AreaSueloExt[1], 0.0f);
      EXPECT_FLOAT_EQ(z.PerimetroVacioSanitario[1], 0.0f);
      EXPECT_FLOAT_EQ(z.AreaSueloAdiabatico[1], 0.0f);
      EXPECT_FLOAT_EQ(z.AreaSueloTerreno[1], 4.0f);
      EXPECT_EQ(d.Renovacion_Otro_Local_suelo[0], 3);
      EXPECT_EQ(d.Renovacion_Otro_Local_suelo[1], 0);
    }
  }
}

TEST(UedificioSuelos, LosNivelesDeEstanquidadSeGuardanPorTipo) {
  VentanaPrueba v;
  Suelos m(v);
  m.Elige("CBSuelosOtrosTipo", 1);
  m.C<QRadioButton>("RGLNASuelo23")->click();
  EXPECT_EQ(m.K().Renovacion_Otro_Local_suelo[1], 3);
  EXPECT_EQ(m.K().Renovacion_Otro_Local_suelo[0], 0);
  m.C<QRadioButton>("RGLNASuelo1")->click();
  EXPECT_EQ(m.K().Renovacion_Otro_Local_suelo[0], 1);
  // Roofs and walls keep their own levels.
  EXPECT_EQ(m.K().Renovacion_Buhardilla[0], 0);
  EXPECT_EQ(m.K().Renovacion_Otro_Local[0], 0);
  // A reload shows both from the model; a U write-back stores what they show.
  Construccion k = m.K();
  k.Renovacion_Otro_Local_suelo = {4, 2};
  m.Activo().SetConstruccion(k);
  m.w->CargaPaginaSuelos();
  EXPECT_TRUE(m.C<QRadioButton>("RGLNASuelo4")->isChecked());
  EXPECT_TRUE(m.C<QRadioButton>("RGLNASuelo22")->isChecked());
  m.C<QRadioButton>("RGLNASuelo2")->setChecked(true);
  m.Teclea("USUELOEX1", "0,4");
  EXPECT_EQ(m.K().Renovacion_Otro_Local_suelo[0], 2);
  EXPECT_EQ(m.K().Renovacion_Otro_Local_suelo[1], 2);
}

// The chooser opened from a floor's button: "Aceptar" on a listed composition.
TEST(UedificioSuelos, UnaComposicionElegidaSeMuestraYSuUNoSeRedondea) {
  VentanaPrueba v;
  Suelos m(v);
  std::string elegida;
  std::string slot;
  platform::qt::setModalHook([&](QDialog& d) {
    auto& elector = dynamic_cast<TFMuros&>(d);
    slot = m.estado.ElementoSeleccionado;
    d.show();
    QApplication::processEvents();
    const int fila = PrimeraListada(elector);
    if (fila < 0) {
      ADD_FAILURE() << "no composition listed for " << slot;
      return 0;
    }
    elector.SG_Compo->setCurrentCell(fila, 0);
    elector.SG_CompoClick();
    elegida = elector.SG_Compo->item(fila, 0)->text().toStdString();
    elector.BitBtnBaseDatos->click();
    return 1;
  });
  struct Caso {
    const char* boton;
    const char* slot;
    int composicion;
    const char* u;
    const char* nombre;
  };
  const Caso casos[] = {
      {"SBSueloTerr1", "SueloTerr1", 31, "USUELOTE1", "NombreSueloTerr1"},
      {"SBSueloNE1", "MuroExt8", 37, "USUELOOL3", "NombreSueloNE1"},  // a wall slot, shown on this page
  };
  for (const Caso& c : casos) {
    m.C<QPushButton>(c.boton)->click();
    QApplication::processEvents();
    EXPECT_EQ(slot, c.slot);
    const composicion& comp = *m.Activo().GetComposicion(c.composicion);
    ASSERT_GT(comp.NumCapas(), 0) << c.boton;
    EXPECT_EQ(comp.Nombre, elegida);
    EXPECT_TRUE(m.E(c.u)->isReadOnly()) << c.boton;
    EXPECT_EQ(m.T(c.nombre), elegida);
    EXPECT_TRUE(m.C<QPlainTextEdit>("DatosSuelos")->isVisible()) << c.boton;
    EXPECT_TRUE(m.C<QLabel>("ImageBaseDatosSuelos")->isVisible()) << c.boton;
  }
  // MENDED: entering, leaving or committing keeps the layered U whole, not its two-decimal display.
  m.Activo().GetComposicion(31)->U = 0.3456f;
  m.Teclea("USUELOTE1", "");
  m.w->GuardaTodo();
  EXPECT_FLOAT_EQ(m.Activo().GetComposicion(31)->U, 0.3456f);
  EXPECT_TRUE(v.rec.messages.empty());
}

TEST(UedificioSuelos, PulsarUnaCasillaEligeSuTipoDeSuelo) {
  VentanaPrueba v;
  Suelos m(v);
  m.Elige("CBSuelosOtrosTipo", 1);
  m.Elige("CBSuelosTipo", 1);
  struct Caso {
    const char* edit;
    const char* slot;
  };
  const Caso casos[] = {
      {"Ra1", "SueloTerr1"},
      {"Profundidad12", "SueloTerr2"},
      {"EPerimetroVacioSani", "SueloOtro1"},
      {"ASUELOOL32", "MuroExt9"},
      {"USUELOOL12", "SueloVent3"},
      {"ASUELOADI", "SueloOtro2"},
      {"NombreSueloPartD2", "SueloInt4"},
      {"USUELOPI", "SueloInt1"},
      {"EUCTESueloTerreno", "MuroExt1"},
  };
  for (const Caso& c : casos) {
    Pulsa(m.E(c.edit));
    EXPECT_EQ(m.estado.ElementoSeleccionado, c.slot) << c.edit;
  }
  EXPECT_FALSE(m.C<QPlainTextEdit>("DatosSuelos")->isVisible());  // no layers to show
  // MENDED: a click into a ground floor's edit that has the focus keeps what is typed there.
  QLineEdit* area = m.E("ASUELOTE1");
  area->setFocus();
  QApplication::processEvents();
  area->selectAll();
  pruebas::Teclas(area, "25");
  Pulsa(area);
  EXPECT_EQ(area->text(), "25");
}

TEST(UedificioSuelos, ElCambioDeEdificioGuardaEnUnoYMuestraElOtro) {
  VentanaPrueba v;
  TForm1& f = *v.form;
  f.DuplicarEdificio();  // the improved building is active and selected
  Edificio* mejorado = f.Estado().EdificioActivo();
  Edificio* base = f.Estado().GestorEdificios->m_viejo.get();
  base->GetRecinto(0)->AreaSueloTerreno[0] = 50;
  Construccion k = mejorado->GetConstruccion();
  k.UltimoTipoSueloTerreno = 1;
  mejorado->SetConstruccion(k);
  Suelos m(v);
  EXPECT_TRUE(m.C<QGroupBox>("GBSuelosTipo2")->isVisible());
  m.Teclea("ASUELOTE1", "80");
  m.w->RGEdificioItems->button(0)->click();
  EXPECT_FLOAT_EQ(mejorado->GetRecinto(0)->AreaSueloTerreno[0], 80.0f);
  EXPECT_FLOAT_EQ(base->GetRecinto(0)->AreaSueloTerreno[0], 50.0f);
  EXPECT_EQ(m.T("ASUELOTE1"), "50,0");
  EXPECT_FALSE(m.C<QGroupBox>("GBSuelosTipo2")->isVisible());
  // The commit of the page stores the entries typed as they stand, without a reload.
  m.E("ASUELOTE1")->setText("12,34");
  m.E("ASUELOTE1")->setModified(true);  // as the user's keys leave it
  m.w->GuardaTodo();
  EXPECT_FLOAT_EQ(base->GetRecinto(0)->AreaSueloTerreno[0], 12.34f);
  EXPECT_FLOAT_EQ(mejorado->GetRecinto(0)->AreaSueloTerreno[0], 80.0f);
}

TEST(UedificioSuelos, LosBotonesDeAyudaDeLaPaginaAbrenSuAyuda) {
  VentanaPrueba v;
  Suelos m(v, "Existente");
  for (const char* b :
       {"BitBtn19", "BitBtn27", "BitBtn18", "BitBtn43", "BitBtn12", "BitBtn53", "BitBtn62", "BitBtn51", "BitBtn30"}) {
    m.w->PanelDIZOva->hide();
    m.C<QAbstractButton>(b)->click();
    EXPECT_TRUE(m.w->PanelDIZOva->isVisible()) << b;
  }
  m.C<QAbstractButton>("BitBtn17")->click();
  EXPECT_EQ(Contiene(v.rec, "Suelos adiabáticos"), 1);
  m.C<QAbstractButton>("BitBtn13")->click();
  EXPECT_TRUE(m.w->PanelU->isVisible());
}

// Pictures for looking at (TALVO_CAPTURAS=<folder>), never compared.
TEST(UedificioSuelos, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const QString dir = QString::fromUtf8(carpeta);
  VentanaPrueba v;
  Suelos m(v, "Existente");
  m.w->showNormal();
  m.w->resize(1366, 768);
  platform::qt::setModalHook([&](QDialog& d) {
    auto& elector = dynamic_cast<TFMuros&>(d);
    d.show();
    QApplication::processEvents();
    elector.SG_Compo->setCurrentCell(std::max(0, PrimeraListada(elector)), 0);
    elector.SG_CompoClick();
    elector.BitBtnBaseDatos->click();
    return 1;
  });
  m.Elige("CBSuelosTipo", 1);
  m.Elige("CBSuelosOtrosTipo", 1);
  m.C<QRadioButton>("RBPeriferico")->click();
  m.Teclea("ASUELOTE1", "120");
  m.Teclea("EPerimetroSueloTerreno", "44");
  m.Teclea("USUELOTE1", "0,45");
  m.Teclea("Profundidad12", "1,5");
  m.Teclea("ASUELOOL1", "80");
  m.Teclea("USUELOOL1", "1,2");
  m.Teclea("ASUELOOL3", "100");
  m.Zona().MarcasRehabilitacion[RSueloTerreno1Reh] = 1;
  m.C<QPushButton>("SBSueloExt1")->click();
  QApplication::processEvents();
  Pulsa(m.E("ASUELOEX1"));
  m.w->CargaPaginaSuelos();
  QApplication::processEvents();
  m.w->grab().save(dir + "/suelos_pagina.png");
  auto* scroll = m.C<QScrollArea>("ScrollSuelos");
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  QApplication::processEvents();
  m.w->grab().save(dir + "/suelos_pagina_abajo.png");
}

}  // namespace
