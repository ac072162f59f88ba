// One project, one result: the fixture buildings opened by the core's routine alone and
// through the main window compute the same building.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <array>
#include <filesystem>

#include "ProgramaCalculo.h"
#include "Rutas.h"
#include "app/Uform1.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/QtDialog.h"
#include "project/LectorProyecto.h"
#include "reports/RellenaVariables.h"

namespace fs = std::filesystem;

namespace {

// Holds copies, so a result can still be compared after the state it came from has been
// recalculated or has opened another project.
struct Resultado {
  BaseCalculo base;
  Construccion construccion;
};

// Runs the whole calculation on the active building and copies out its figures and its
// construction. The building must already have its calculo, as one opened by AbreProyecto does. An
// aborted run is reported as a failure here, before its figures are compared.
Resultado Calcula(EstadoPrograma& estado) {
  Edificio& e = *estado.EdificioActivo();
  Registrador mapa;
  e.GetCalculo()->Calcula(mapa, "Todo");
  EXPECT_FALSE(e.GetCalculo()->UltimoResultado().abortado);
  return {e.GetCalculo()->m_BaseCalculo, e.GetConstruccion()};
}

// Each fixture is opened twice into separate states, first by AbreProyecto alone and then through
// the window, so that whatever the window adds to the opening shows up as a difference.
TEST(AperturaCalculo, ElNucleoYLaVentanaCalculanElMismoEdificio) {
  pruebas::ProgramaCalculo programa;
  // Any modal dialog returns 0 at once instead of waiting for a user. The hook is shared by the
  // whole process, so the previous one is put back at the end.
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    SCOPED_TRACE(nombre);
    const fs::path fichero = pruebas::fixtures() / "edificios" / (std::string(nombre) + ".xml");
    platform::RecordingDialog rec;

    EstadoPrograma nucleo;
    nucleo.CarpetaPrograma = programa.path();
    ASSERT_TRUE(lector::AbreProyecto(nucleo, fichero).abierto);
    const Resultado a = Calcula(nucleo);

    TForm1 f(programa.path(), programa.path());
    // The window opens through the given routine, here bound to the fixture's path. It passes its
    // own services in s, which the core's opening above goes without.
    f.SetAbridor(
        [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, fichero, s); });
    // Queued before the click, because the opening may ask whether to save the current project.
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    f.SBAbrirClick();
    const Resultado b = Calcula(f.Estado());

    // The thermal bridges the opening sets, and everything computed from them.
    EXPECT_GT(a.construccion.U_L_Puentes_forjados, 0.0f);
    // Exact comparison, with no tolerance: both ways must reach the same inputs and do the same
    // arithmetic. The check above that the value is positive keeps two unset zeros from passing as
    // equal.
    EXPECT_EQ(a.construccion.U_L_Puentes_forjados, b.construccion.U_L_Puentes_forjados);
    EXPECT_EQ(a.construccion.U_L_Puentes_ventanas, b.construccion.U_L_Puentes_ventanas);
    for (int n : {MensualBC::DemandaCalefaccion, MensualBC::DemandaRefrigeracion, MensualBC::DemandaACS,
                  MensualBC::EPNoRCalefaccion, MensualBC::EPNoRACS, MensualBC::EmisionesCalefaccion})
      EXPECT_EQ(a.base.Mes(n)[0], b.base.Mes(n)[0]) << "array " << n;
    EXPECT_EQ(a.base.LetraEPTotal, b.base.LetraEPTotal);
    EXPECT_EQ(a.base.LetraEmiTotal, b.base.LetraEmiTotal);
  }
  platform::qt::setModalHook(previo);
}

// The seven linear transmittances of the thermal bridges.
std::array<float, 7> Puentes(const Construccion& c) {
  // As an array the seven compare in one go: equal means that all of them match, different that at
  // least one has changed.
  return {c.U_L_Puentes_ventanas,       c.U_L_Puentes_forjados,         c.U_L_Puentes_cubiertas,
          c.U_L_Puentes_suelo_exterior, c.U_L_Puentes_esquina_saliente, c.U_L_Puentes_pilares,
          c.U_L_Puentes_suelo_terreno};
}

// Fills the certificate's variables for the active building and returns the value of the first one
// with that name. The fallback text is no zone name, so a variable that is absent fails the
// comparison and says why.
std::string VariableInforme(EstadoPrograma& estado, std::string_view nombre) {
  TALVO_TO_MODELOCERTIFICADO m({}, estado.CarpetaPrograma);
  informe::RellenaVariablesCertificado({estado, *estado.EdificioActivo(), "EXISTENTES", nullptr, "", "", nullptr}, m);
  for (const auto& v : m.ListaVariables)
    if (v.Nombre == nombre) return v.Valor;
  return "<sin variable>";
}

// The fixture house moved on the title page through the lists' own handlers: the session
// certifies as the saved file does once reopened (the zone's default thermal bridges follow
// the move, as the opening sets them), and the zone is shown as the code names it, on the
// title page and in the reports alike.
TEST(AperturaCalculo, UnCambioDeLugarCertificaComoAlReabrir) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  // zona is the code stored in the building and mostrada the text shown to the user. They differ
  // for Las Palmas, stored as alfa3c and shown as α3.
  const struct {
    const char* provincia;
    const char* zona;
    const char* mostrada;
  } destinos[] = {{"Valencia/València", "B3", "B3"}, {"Illes Balears", "B3", "B3"}, {"Las Palmas", "alfa3c", "α3"}};
  for (const auto& d : destinos) {
    SCOPED_TRACE(d.provincia);
    platform::RecordingDialog rec;
    TForm1 f(programa.path(), programa.path());
    // Not const, and captured by reference in the opener below: assigning the saved path to it
    // later makes the same opener read that file, with no second SetAbridor.
    fs::path fichero = pruebas::fixtures() / "edificios" / "casa_D3.xml";
    f.SetAbridor(
        [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, fichero, s); });
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    f.SBAbrirClick();
    // A copy taken before the move, to prove later that the bridges did change.
    const Construccion enMadrid = f.Estado().EdificioActivo()->GetConstruccion();

    // The index alone is not enough: the handler called next is what carries the chosen province
    // to the building, its zone and the text on the page.
    f.CBProvinciaxml->setCurrentIndex(f.SeleccionaProvincia(d.provincia, "Edificio"));
    f.CBProvinciaxmlChange();
    EXPECT_EQ(f.Estado().EdificioActivo()->GetLocalizacion().zona_temperatura, d.zona);
    EXPECT_EQ(f.EZTxml->text().toStdString(), d.mostrada);
    EXPECT_EQ(VariableInforme(f.Estado(), "ZC"), d.mostrada);
    EXPECT_EQ(VariableInforme(f.Estado(), "ZC_"), d.mostrada);
    const Resultado sesion = Calcula(f.Estado());
    // Without this check, bridges left at their old values both in the session and in the file
    // would pass the equality after reopening.
    EXPECT_NE(Puentes(sesion.construccion), Puentes(enMadrid));  // the new zone's defaults

    const fs::path guardado = programa.path() / "proyectos" / "movida.xml";
    // The path has to be queued before the action is triggered, since the save dialog takes its
    // answer from there.
    rec.fileAnswers.push_back(guardado);
    f.SBGuardar->menu()->actions().front()->trigger();  // "Guardar como…"
    ASSERT_TRUE(fs::exists(guardado));
    fichero = guardado;
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    f.SBAbrirClick();
    const Resultado reabierta = Calcula(f.Estado());
    EXPECT_EQ(f.Estado().EdificioActivo()->GetLocalizacion().zona_temperatura, d.zona);
    EXPECT_EQ(f.EZTxml->text().toStdString(), d.mostrada);
    EXPECT_EQ(Puentes(sesion.construccion), Puentes(reabierta.construccion));
    // Compared within float tolerance, unlike the exact check between core and window, because
    // these figures come from a building that has been written to a file and read back.
    for (int n : {MensualBC::DemandaCalefaccion, MensualBC::DemandaRefrigeracion, MensualBC::EPNoRCalefaccion,
                  MensualBC::EmisionesCalefaccion})
      EXPECT_FLOAT_EQ(sesion.base.Mes(n)[0], reabierta.base.Mes(n)[0]) << "array " << n;
    EXPECT_EQ(sesion.base.LetraEmiTotal, reabierta.base.LetraEmiTotal);
  }
  platform::qt::setModalHook(previo);
}

// Bridges the user typed ("Dar valores") stay as typed when the house moves.
TEST(AperturaCalculo, LosPuentesEscritosNoCambianConElLugar) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  platform::RecordingDialog rec;
  TForm1 f(programa.path(), programa.path());
  const fs::path fichero = pruebas::fixtures() / "edificios" / "casa_D3.xml";
  f.SetAbridor(
      [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, fichero, s); });
  rec.saveAnswers.push_back(platform::SaveAnswer::No);
  f.SBAbrirClick();
  Edificio& e = *f.Estado().EdificioActivo();
  // The changes are made on a copy and reach the building through SetConstruccion. The 4 marks the
  // bridges as typed; the value alone would not tell them from the zone's defaults.
  Construccion c = e.GetConstruccion();
  c.Def_Puentes_termicos = 4;
  c.U_L_Puentes_forjados = 0.123f;
  e.SetConstruccion(c);
  // The same move replaces the default bridges in the test before, so an unchanged 0.123 shows
  // that the mark is respected.
  f.CBProvinciaxml->setCurrentIndex(f.SeleccionaProvincia("Las Palmas", "Edificio"));
  f.CBProvinciaxmlChange();
  EXPECT_FLOAT_EQ(f.Estado().EdificioActivo()->GetConstruccion().U_L_Puentes_forjados, 0.123f);
  platform::qt::setModalHook(previo);
}

// One source for a town's altitude: the program starts in Valencia at the altitude the
// list gives when the town is picked.
TEST(AperturaCalculo, LaAltitudDeInicioEsLaDeLaLista) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  platform::RecordingDialog rec;
  TForm1 f(programa.path(), programa.path());
  // The building's location and the text on the page are both taken before the list is touched, as
  // the pick below writes over them.
  const Localizacion inicio = f.Estado().EdificioActivo()->GetLocalizacion();
  const std::string texto = f.Easnmxml->text().toStdString();
  // Picks the town the program already starts in, so any difference can come only from where the
  // two altitudes are read.
  f.CBCiudadxml->setCurrentIndex(f.SeleccionaLocalidad("Valencia", "Edificio"));
  f.CBCiudadxmlChange();
  const Localizacion elegida = f.Estado().EdificioActivo()->GetLocalizacion();
  EXPECT_EQ(inicio.asnm, elegida.asnm);
  EXPECT_FLOAT_EQ(inicio.latitud, elegida.latitud);
  // The text is compared as well as the number, so a different way of writing the same altitude
  // would also fail.
  EXPECT_EQ(texto, f.Easnmxml->text().toStdString());
  EXPECT_EQ(inicio.zona_temperatura, "B3");
  platform::qt::setModalHook(previo);
}

}  // namespace
