/*
 * Opens projects through the TAbrir window and checks the program state, the control settings it
 * returns and the messages shown. The answer to the file dialog is queued first, since
 * constructing TAbrir already runs the whole opening. Success replaces the buildings and the
 * project's paths; cancelling or a malformed file must leave both as they were. The last test
 * takes the same path from the main window's open button.
 */
#include <gtest/gtest.h>

#include "Rutas.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/Uabrir.h"

namespace {

class VentanaAbrir : public ::testing::Test {
 protected:
  // Sets up an open project with a recognisable title and paths, so a test can tell whether the
  // opening replaced it or left it alone. The paths are only compared, and need not exist.
  void SetUp() override {
    estado.GestorEdificios->NuevoProyecto();
    DatosGenerales dg = estado.EdificioActivo()->GetDatosGenerales();
    dg.Edificio_Titulo = "anterior";
    // The data were fetched into a local copy, so the changed title reaches the building only
    // through this call.
    estado.EdificioActivo()->SetDatosGenerales(dg);
    estado.CarpetaProyectos = "/proyectos";
    estado.FicheroProyecto = "/proyectos/anterior.xml";
    // Records which buildings are given a calculation instead of creating one; the climate zone
    // service below does nothing.
    servicios.CreaCalculo = [this](EstadoPrograma&, Edificio& e) { calculos.push_back(&e); };
    servicios.AsignaZonaClimatica = [](EstadoPrograma&, const std::string&, const std::string&, bool) {};
  }
  // Brings one fixture into the temporary folder. An improved building is found beside its
  // project, so a test decides whether there is one by copying the `_M` file or not.
  void Copia(const std::string& nombre) {
    std::filesystem::copy_file(pruebas::fixtures() / "project" / "lector" / nombre, dir / nombre);
  }
  EstadoPrograma estado;
  platform::RecordingDialog rec;
  pruebas::TempDir dir;
  lector::ServiciosApertura servicios;
  std::vector<Edificio*> calculos;
};

TEST_F(VentanaAbrir, OpensTheChosenProjectWithItsImprovedBuilding) {
  Copia("casa.xml");
  Copia("casa_M.xml");
  rec.fileAnswers.push_back(dir / "casa.xml");
  TAbrir abrir(estado, servicios);
  EXPECT_EQ(abrir.objectName(), "TAbrir");
  EXPECT_FALSE(abrir.isVisible());
  EXPECT_EQ(abrir.OpenDialog1.InitialDir, "/proyectos");
  // The dialog keeps the values it was offered, those of the earlier project, even though the
  // state has moved on to the new file.
  EXPECT_EQ(abrir.OpenDialog1.FileName, "/proyectos/anterior.xml");
  ASSERT_TRUE(abrir.Resultado().abierto);
  EXPECT_EQ(abrir.Resultado().version, "TALVO v5.11");
  const auto c = abrir.Controles();
  EXPECT_TRUE(c.RGEdificioVisible);
  // Index 1 selects the improved building and 0 the base one.
  EXPECT_EQ(c.RGEdificioIndice, 1);
  EXPECT_FALSE(c.SBDuplicarVisible);
  EXPECT_TRUE(c.SBBorrarVisible);
  EXPECT_TRUE(c.TSComparacionVisible);
  // Base and improved building each get their own calculation.
  EXPECT_EQ(calculos.size(), 2u);
  EXPECT_EQ(estado.GestorEdificios->m_nuevo->GetDatosGenerales().Edificio_Titulo, "Casa mejorada");
  EXPECT_EQ(estado.FicheroProyecto, dir / "casa.xml");
  EXPECT_EQ(estado.CarpetaProyectos, dir.path());
  EXPECT_TRUE(rec.messages.empty());
}

// Without `casa_M.xml` there is nothing to compare or delete, so the selector, the delete button
// and the comparison tab stay hidden and duplicating is offered.
TEST_F(VentanaAbrir, OneBuildingLeavesDuplicatingAllowed) {
  Copia("casa.xml");
  rec.fileAnswers.push_back(dir / "casa.xml");
  TAbrir abrir(estado, servicios);
  ASSERT_TRUE(abrir.Resultado().abierto);
  const auto c = abrir.Controles();
  EXPECT_FALSE(c.RGEdificioVisible);
  EXPECT_EQ(c.RGEdificioIndice, 0);
  EXPECT_TRUE(c.SBDuplicarVisible);
  EXPECT_FALSE(c.SBBorrarVisible);
  EXPECT_FALSE(c.TSComparacionVisible);
  EXPECT_TRUE(estado.GestorEdificios->EsViejoActivo());
}

TEST_F(VentanaAbrir, CancellingChangesNothing) {
  Edificio* antes = estado.EdificioActivo();
  // An empty optional stands for the user cancelling the file dialog.
  rec.fileAnswers.push_back(std::nullopt);
  TAbrir abrir(estado, servicios);
  EXPECT_TRUE(abrir.Cancelado());
  EXPECT_FALSE(abrir.Resultado().abierto);
  EXPECT_EQ(estado.EdificioActivo(), antes);
  EXPECT_EQ(estado.CarpetaProyectos, "/proyectos");
  EXPECT_EQ(estado.FicheroProyecto, "/proyectos/anterior.xml");
  EXPECT_TRUE(rec.messages.empty());
}

TEST_F(VentanaAbrir, AMalformedFileIsShownAndRefused) {
  Copia("malformado.xml");
  Edificio* antes = estado.EdificioActivo();
  rec.fileAnswers.push_back(dir / "malformado.xml");
  TAbrir abrir(estado, servicios);
  EXPECT_FALSE(abrir.Resultado().abierto);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "Error al leer el proyecto");
  // The reader's message is in the program's own words, without the prefix the XML layer uses.
  EXPECT_EQ(rec.messages[0].text.find("XML Parsing"), std::string::npos) << rec.messages[0].text;
  // Comparing pointers shows that the active building is the same object, not an equal one rebuilt
  // after the failure.
  EXPECT_EQ(estado.EdificioActivo(), antes);
  EXPECT_EQ(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "anterior");
  EXPECT_EQ(estado.FicheroProyecto, "/proyectos/anterior.xml");
  EXPECT_TRUE(calculos.empty());
}

}  // namespace

#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "../app/Uform1_apoyo.h"

namespace {

TEST(VentanaAbrirPrincipal, TheMainWindowShowsTheOpenedProject) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  pruebas::TempDir dir;
  // The house in a town of the test table.
  std::string base = pruebas::readFile(pruebas::fixtures() / "project" / "mejorado.xml");
  base.replace(base.find("<Ciudad name=\"València\" />"), 26, "<Ciudad name=\"Alzira\" />");
  pruebas::writeFile(dir / "casa.xml", base);
  // The improved file must carry the new base name plus `_M` to be found with `casa.xml`.
  std::filesystem::copy_file(pruebas::fixtures() / "project" / "mejorado_M.xml", dir / "casa_M.xml");
  int calculos = 0;
  lector::ServiciosApertura s;
  s.CreaCalculo = [&](EstadoPrograma&, Edificio&) { ++calculos; };
  f.SetAbridor([&](EstadoPrograma& estado, lector::ServiciosApertura delPrincipal) {
    // Only the calculation is replaced. The main window's other services stay in place, so its
    // real zone assignment runs during the opening.
    delPrincipal.CreaCalculo = s.CreaCalculo;
    return AbreProyectoEnVentana(estado, std::move(delPrincipal), &f);
  });
  v.rec.fileAnswers.push_back(dir / "casa.xml");
  // Declines the offer to save; like the file answer, it must be queued before the click.
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  f.SBAbrirClick();

  EXPECT_EQ(calculos, 2);
  EXPECT_NE(f.windowTitle().toStdString().find((dir / "casa.xml").string()), std::string::npos);
  EXPECT_EQ(f.EditVersion->text().toStdString(), "TALVO v5.11");
  EXPECT_FALSE(f.RGEdificio->isHidden());
  EXPECT_FALSE(f.SBBorrar->isHidden());
  EXPECT_TRUE(f.SBDuplicar->isHidden());
  // The tab's visibility is asked by index, which indexOf finds from the page itself.
  EXPECT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TSComparacion)));
  EXPECT_EQ(f.DateTimePicker1->date(), QDate(2026, 12, 16));
  const GestorEdifActivo& g = *f.Estado().GestorEdificios;
  ASSERT_NE(g.m_nuevo, nullptr);
  EXPECT_EQ(g.Activo(), g.m_nuevo.get());
  // The base building's zone data followed its town through the main window's assignment;
  // the latitude the file holds stays (MENDED: the town table's took its place).
  EXPECT_NEAR(g.m_viejo->GetLocalizacion().latitud, 39.47f, 1e-4);
  EXPECT_EQ(g.m_viejo->GetLocalizacion().asnm, 15);  // the altitude read stays
}

}  // namespace
