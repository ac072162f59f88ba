/*
 * Saves a project through the TGuardar window and checks the files, the window caption and the
 * building left active. Constructing TGuardar runs the dialog and the save, so the answer is
 * queued beforehand. The caption follows the program state, and therefore changes only when a save
 * succeeds.
 */
#include <gtest/gtest.h>

#include <QMainWindow>

#include "Rutas.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/Titulo.h"
#include "project/Uguardar.h"

namespace {

class VentanaGuardar : public ::testing::Test {
 protected:
  void SetUp() override {
    estado.GestorEdificios->NuevoProyecto();
    estado.GestorEdificios->CreaNuevoDesdeViejo();  // the improved building is active
    estado.CarpetaPrograma = pruebas::fixtures() / "project" / "programa";
    estado.CarpetaProyectos = dir.path();
    // Ties the window's caption to the state, which is why the tests can read the saved name from
    // it.
    platform::qt::SigueTituloProyecto(principal, estado);
    controles.RGEdificioVisible = true;
  }
  EstadoPrograma estado;
  platform::RecordingDialog rec;
  pruebas::TempDir dir;
  // A widget member needs a QApplication to exist before the fixture is constructed.
  QMainWindow principal;
  ControlesVentanaPrincipal controles;
};

TEST_F(VentanaGuardar, SavesBothBuildingsUnderTheChosenName) {
  // The `.txt` ending is replaced by `.xml`, and the improved building's name is derived from the
  // same base.
  rec.fileAnswers.push_back(dir / "casa.txt");
  TGuardar guardar(estado, controles, &principal);
  EXPECT_TRUE(guardar.Guardado());
  EXPECT_EQ(guardar.objectName(), "TGuardar");
  EXPECT_TRUE(std::filesystem::exists(dir / "casa.xml"));
  EXPECT_TRUE(std::filesystem::exists(dir / "casa_M.xml"));
  // The project is now the file written: caption and name say casa.xml.
  EXPECT_EQ(principal.windowTitle().toStdString(), (dir / "casa.xml").string());
  EXPECT_EQ(estado.FicheroProyecto, dir / "casa.xml");
  // Both buildings are written, yet the improved one must be active again afterwards.
  EXPECT_EQ(estado.GestorEdificios->m_activo, estado.GestorEdificios->m_nuevo.get());
  EXPECT_TRUE(rec.messages.empty());
}

TEST_F(VentanaGuardar, CancelWritesNothingAndRestoresTheBuilding) {
  rec.fileAnswers.push_back(std::nullopt);
  // With the selector hidden there is no improved building on show, so the base one ends up active
  // even after a cancel.
  controles.RGEdificioVisible = false;
  TGuardar guardar(estado, controles, &principal);
  EXPECT_TRUE(guardar.Cancelado());
  EXPECT_FALSE(guardar.Guardado());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_EQ(principal.windowTitle(), "Nuevo.xml");
  EXPECT_TRUE(estado.FicheroProyecto.empty());
  EXPECT_TRUE(estado.GestorEdificios->EsViejoActivo());  // selector hidden
}

TEST_F(VentanaGuardar, AFailedSaveKeepsTheCaption) {
  // The folder `falta` does not exist, so the write fails after a name was properly chosen.
  rec.fileAnswers.push_back(dir / "falta" / "casa.xml");
  TGuardar guardar(estado, controles, &principal);
  EXPECT_FALSE(guardar.Guardado());
  EXPECT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(principal.windowTitle(), "Nuevo.xml");
  EXPECT_TRUE(estado.FicheroProyecto.empty());
}

}  // namespace
