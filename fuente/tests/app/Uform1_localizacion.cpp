// Title page location: province and town lists, derived altitude, latitude and
// zones, the altitude rule, the manual zone and the reload of the climate data.
#include <gtest/gtest.h>

#include "Rutas.h"
#include "Uform1_apoyo.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "platform/qt/Controles.h"
#include "project/LectorProyecto.h"

namespace {

Localizacion Loc(TForm1& f) { return f.Estado().EdificioActivo()->GetLocalizacion(); }

void EligeProvincia(TForm1& f, const char* p) {
  f.CBProvinciaxml->setCurrentIndex(f.SeleccionaProvincia(p, "Edificio"));
  f.CBProvinciaxmlChange();
}

void EligeLocalidad(TForm1& f, const char* c) {
  f.CBCiudadxml->setCurrentIndex(f.SeleccionaLocalidad(c, "Edificio"));
  f.CBCiudadxmlChange();
}

TEST(Uform1Localizacion, ListasSeLlenanYSeleccionan) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  ASSERT_EQ(f.CBProvinciaxml->count(), 13);
  ASSERT_EQ(f.ECertificadorProvincia->count(), 13);
  EXPECT_EQ(f.CBProvinciaxml->itemText(2).toStdString(), "Las Palmas");
  EXPECT_EQ(f.SeleccionaProvincia("Albacete", "Edificio"), 0);
  EXPECT_EQ(f.SeleccionaProvincia("", "Edificio"), -1);
  EXPECT_EQ(f.SeleccionaProvincia("Albacete", "Otro"), -1);
  f.CargaLocalidades("Albacete", "Edificio");
  ASSERT_EQ(f.CBCiudadxml->count(), 3);
  EXPECT_EQ(f.CBCiudadxml->itemText(2).toStdString(), "Hellín");
  EXPECT_EQ(f.SeleccionaLocalidad("Almansa", "Edificio"), 1);
  f.CargaLocalidades("Nada", "Edificio");
  EXPECT_EQ(f.CBCiudadxml->count(), 0);
}

TEST(Uform1Localizacion, CambioDeProvinciaTomaLaCapitalYRecarga) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  int recargas = 0;
  f.SetRecargador([&](Edificio&) { ++recargas; });
  EligeProvincia(f, "Albacete");
  EXPECT_EQ(f.CBCiudadxml->currentText().toStdString(), "Albacete");
  auto loc = Loc(f);
  EXPECT_EQ(loc.Provincia, "Albacete");
  EXPECT_EQ(loc.Ciudad, "Albacete");
  EXPECT_EQ(loc.asnm, 686);
  EXPECT_EQ(loc.zona_temperatura, "D3");
  EXPECT_EQ(loc.zona_radiante, "V");
  EXPECT_EQ(f.EEdifCA->text().toStdString(), "Castilla-La Mancha");
  EXPECT_EQ(recargas, 1);

  // A town takes its own altitude and zone, and the radiation zone of its capital; the climate follows.
  EligeLocalidad(f, "Hellín");
  loc = Loc(f);
  EXPECT_EQ(loc.Ciudad, "Hellín");
  EXPECT_EQ(loc.asnm, 566);
  EXPECT_EQ(loc.zona_temperatura, "C3");
  EXPECT_EQ(loc.zona_radiante, "V");
  EXPECT_NEAR(loc.latitud, 38.51f, 1e-4);
  EXPECT_EQ(f.Easnmxml->text().toStdString(), "566");
  EXPECT_EQ(recargas, 2);

  // Islands: the table's letters plus "c".
  EligeProvincia(f, "Las Palmas");
  EXPECT_EQ(Loc(f).zona_temperatura, "alfa3c");
  EligeLocalidad(f, "Tejeda");
  EXPECT_EQ(Loc(f).zona_temperatura, "C2c");

  // A refresh keeps the stored altitude and zone, shown without decimals.
  f.MuestraDatos();
  EXPECT_EQ(f.Easnmxml->text().toStdString(), "1050");
  EXPECT_EQ(Loc(f).zona_temperatura, "C2c");
}

TEST(Uform1Localizacion, ProvinciaSinCapitalEntreSusMunicipios) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  const auto antes = Loc(f);
  EligeProvincia(f, "Sin Capital");
  EXPECT_EQ(f.CBCiudadxml->currentIndex(), -1);
  const auto loc = Loc(f);
  EXPECT_EQ(loc.Provincia, "Sin Capital");
  EXPECT_EQ(loc.Ciudad, "");  // the town of the other province is not kept
  EXPECT_EQ(loc.asnm, antes.asnm);
  EXPECT_EQ(loc.zona_temperatura, antes.zona_temperatura);
  // Its only town has a latitude out of range and an altitude that is no number: reported and replaced.
  v.rec.clear();
  EligeLocalidad(f, "Sola");
  EXPECT_EQ(Loc(f).asnm, 0);
  EXPECT_FLOAT_EQ(Loc(f).latitud, 40.0f);
  EXPECT_GE(v.rec.messages.size(), 2u);
}

// A project that spells its province otherwise than the list shows the list's item with
// its towns, and storing the page writes the list's spelling, town kept.
TEST(Uform1Localizacion, ProvinciaEscritaDeOtraForma) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  EXPECT_EQ(f.SeleccionaProvincia("Palmas, Las", "Edificio"), 2);
  EXPECT_EQ(f.SeleccionaProvincia(" VALENCIA ", "Certificador"), 1);
  EXPECT_EQ(f.SeleccionaProvincia("Atlántida", "Edificio"), -1);

  Edificio* e = f.Estado().EdificioActivo();
  Localizacion loc = e->GetLocalizacion();
  loc.Provincia = "València";
  loc.Ciudad = "Alzira";
  e->SetLocalizacion(loc);
  f.MuestraDatos();
  EXPECT_EQ(f.CBProvinciaxml->currentText().toStdString(), "Valencia/València");
  EXPECT_EQ(f.CBCiudadxml->count(), 3);
  EXPECT_EQ(f.CBCiudadxml->currentText().toStdString(), "Alzira");
  EXPECT_EQ(f.EEdifCA->text().toStdString(), "Comunitat Valenciana");
  f.GuardaDatos();
  EXPECT_EQ(Loc(f).Provincia, "Valencia/València");
  EXPECT_EQ(Loc(f).Ciudad, "Alzira");
}

TEST(Uform1Localizacion, CotaSigueLaReglaDeLaCapital) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  int recargas = 0;
  f.SetRecargador([&](Edificio&) { ++recargas; });
  f.Easnmxml->setText("51");  // 50 m still lies in the band up to 50
  f.EasnmxmlExit();
  EXPECT_EQ(Loc(f).asnm, 51);
  EXPECT_EQ(Loc(f).zona_temperatura, "C3");
  EXPECT_EQ(f.EZTxml->text().toStdString(), "C3");
  EXPECT_EQ(recargas, 1);
  f.EasnmxmlExit();  // entering and leaving again changes nothing: no reload
  EXPECT_EQ(recargas, 1);
  // A refused altitude leaves the one held, its zone and its text, with one message.
  struct Caso {
    const char* texto;
    const char* aviso;
  };
  const Caso casos[] = {{"501,7", "Se espera un nº entero y no un real"},
                        {"12a", "Se espera un nº entero y no una letra"},
                        {"", "Se espera un nº entero y no una letra"},
                        {"1e39", "Se espera un menor o igual al máximo"},
                        {"5000", "Se espera un menor o igual al máximo"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    v.rec.clear();
    f.Easnmxml->setText(c.texto);
    f.EasnmxmlExit();
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_EQ(v.rec.messages[0].caption, c.aviso);
    EXPECT_NE(v.rec.messages[0].text.find("se mantiene el valor anterior: 51 m"), std::string::npos);
    EXPECT_EQ(Loc(f).asnm, 51);
    EXPECT_EQ(Loc(f).zona_temperatura, "C3");
    EXPECT_EQ(f.Easnmxml->text().toStdString(), "51");
    f.EasnmxmlExit();  // the focus coming back finds the kept text
    EXPECT_EQ(v.rec.messages.size(), 1u);
  }
  EXPECT_EQ(recargas, 1);
  f.Easnmxml->setText("501");
  f.EasnmxmlExit();
  EXPECT_EQ(Loc(f).zona_temperatura, "D2");
  f.Easnmxml->setText("-100");
  f.EasnmxmlExit();
  EXPECT_EQ(Loc(f).asnm, -100);
  EXPECT_EQ(Loc(f).zona_temperatura, "B3");
}

TEST(Uform1Localizacion, ZonaManual) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  int recargas = 0;
  f.SetRecargador([&](Edificio&) { ++recargas; });
  f.CBZonaclimatica->setChecked(true);
  EXPECT_FALSE(f.EZTxml->isReadOnly());
  // With the box ticked the altitude edit changes nothing.
  f.Easnmxml->setText("900");
  f.EasnmxmlExit();
  EXPECT_EQ(Loc(f).asnm, 23);
  // Typing a code letter by letter stores it once it names a climate file.
  f.EZTxml->setText("D");
  EXPECT_EQ(Loc(f).zona_temperatura, "B3");
  f.EZTxml->setText("D3");
  EXPECT_EQ(Loc(f).zona_temperatura, "D3");
  f.EZTxmlExit();
  EXPECT_EQ(recargas, 1);
  // A code with no climate file, or a path, is refused: it would become a file name.
  for (const char* malo : {"Z9", "../../x"}) {
    v.rec.clear();
    f.EZTxml->setText(malo);
    f.EZTxmlExit();
    ASSERT_EQ(v.rec.messages.size(), 1u) << malo;
    EXPECT_EQ(v.rec.messages[0].caption, "Valor incorrecto");
    EXPECT_EQ(Loc(f).zona_temperatura, "D3");
    EXPECT_EQ(f.EZTxml->text().toStdString(), "D3");
  }
  // A town change keeps the typed zone and updates the rest.
  EligeLocalidad(f, "Ademuz");
  EXPECT_EQ(Loc(f).zona_temperatura, "D3");
  EXPECT_EQ(Loc(f).asnm, 760);
  // Clearing the box takes the town's data from the table again, and reloads.
  const int antes = recargas;
  f.CBZonaclimatica->setChecked(false);
  EXPECT_TRUE(f.EZTxml->isReadOnly());
  EXPECT_EQ(Loc(f).zona_temperatura, "D2");
  EXPECT_EQ(recargas, antes + 1);

  // In a Canary province the zone is typed as shown ("α3", "B2") and stored with the suffix
  // that names its climate file; it is shown again as the code names it.
  EligeProvincia(f, "Las Palmas");
  EXPECT_EQ(f.EZTxml->text().toStdString(), "α3");
  f.CBZonaclimatica->setChecked(true);
  f.EZTxml->setText("B2");
  EXPECT_EQ(Loc(f).zona_temperatura, "B2c");
  v.rec.clear();
  f.EZTxmlExit();
  EXPECT_TRUE(v.rec.messages.empty()) << v.rec.texts().front();
  EXPECT_EQ(f.EZTxml->text().toStdString(), "B2");
}

TEST(Uform1Localizacion, AbrirUnProyectoNoEjecutaElClicDeLaCasilla) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.CBZonaclimatica->setChecked(true);
  // A project whose zone was typed by hand ...
  Edificio* e = f.Estado().EdificioActivo();
  Localizacion loc = e->GetLocalizacion();
  loc.zona_temperatura = "E1";
  loc.asnm = 1200;
  e->SetLocalizacion(loc);
  // ... and whose box is cleared in the file: setting the box must not retake the town's data.
  f.PonZonaManual(false);
  EXPECT_FALSE(f.ZonaManual());
  EXPECT_TRUE(f.EZTxml->isReadOnly());
  EXPECT_EQ(Loc(f).zona_temperatura, "E1");
  EXPECT_EQ(Loc(f).asnm, 1200);
  f.PonZonaManual(true);
  EXPECT_TRUE(f.ZonaManual());
  EXPECT_FALSE(f.EZTxml->isReadOnly());
}

TEST(Uform1Localizacion, LasTablasNoSeReleenAlCambiarElFoco) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.SetRecargador([](Edificio&) {});  // the calculation object reads tables of its own
  // Once read, the tables stay in memory: removing the files changes nothing.
  std::filesystem::remove(v.programa.carpeta() / "database" / "ZONACLIMATICATEMPYRAD.xml");
  std::filesystem::remove(v.programa.carpeta() / "database" / "Capitales.xml");
  for (int i = 0; i < 20; ++i) f.TSTituloAutorExit();
  EligeProvincia(f, "Albacete");
  EXPECT_EQ(Loc(f).zona_temperatura, "D3");
  EXPECT_TRUE(v.rec.messages.empty());
}

// The latitude a project holds is kept by its opening, shown, and so saved; only a town the
// user chooses brings the table's (MENDED: the office in Barcelona, 41,39, became the table's
// 41,3842).
TEST(Uform1Localizacion, LaLatitudGuardadaSeConservaHastaElegirLocalidad) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  std::string texto = pruebas::readFile(pruebas::fixtures() / "edificios" / "oficina_C2.xml");
  for (const auto& [de, a] :
       {std::pair<std::string, std::string>{"<Provincia name=\"Barcelona\" />", "<Provincia name=\"Albacete\" />"},
        {"<Ciudad name=\"Barcelona\" />", "<Ciudad name=\"Almansa\" />"}}) {
    ASSERT_NE(texto.find(de), std::string::npos) << de;
    texto.replace(texto.find(de), de.size(), a);
  }
  const auto fichero = v.programa.carpeta() / "proyectos" / "almansa.xml";
  pruebas::writeFile(fichero, texto);
  f.SetAbridor(
      [fichero](EstadoPrograma& e, lector::ServiciosApertura s) { return lector::AbreProyecto(e, fichero, s); });
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  f.SBAbrirClick();
  ASSERT_EQ(Loc(f).Ciudad, "Almansa");
  EXPECT_FLOAT_EQ(Loc(f).latitud, 41.39f);
  EXPECT_EQ(f.Elatitudxml->text().toStdString(), platform::formatFixed(41.39, 2, platform::qt::SeparadorDecimal()));
  EligeLocalidad(f, "Hellín");
  EXPECT_FLOAT_EQ(Loc(f).latitud, 38.51f);
}

}  // namespace
