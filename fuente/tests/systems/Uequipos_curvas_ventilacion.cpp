// The systems window's curves opener and ventilation group, acting as a user
// on the window itself.
#include <gtest/gtest.h>

#include <QtWidgets>

#include "../app/Uform1_apoyo.h"
#include "Uequipos_apoyo.h"
#include "engine/equipos/CurvasDefecto.h"
#include "model/Edificio.h"
#include "platform/qt/QtDialog.h"
#include "systems/Dbequipos.h"
#include "systems/Uequipos.h"
#include "systems/Uequipos_ventilacion.h"

namespace {

using pruebas::VentanaPrueba;

// Inheriting the constructors lets each test build it straight from a VentanaPrueba, as in
// `Ventana u(v)`.
struct Ventana : pruebas::VentanaEquipos {
  using VentanaEquipos::VentanaEquipos;
};

TEST(UequiposCurvas, ElBotonAbreLasCurvasDeLaInstalacionElegida) {
  VentanaPrueba v;
  {
    auto* s = new SistemaResidencial("Refrigeracion", 0, 0, 100, "Refrigeracion");
    Instalaciones i = Instalaciones::CreaDefecto("Refrigeracion", "Individual/Vivienda");
    i.Seleccion = "Equipo Split";
    engine::equipos::AsignaCurvasDefecto(i);
    s->AnadeInstalacion(i);
    v.form->Estado().EdificioActivo()->AnadeSistemaResidencial(s);
  }
  Ventana u(v);
  u.w->SeleccionaNodo(2);  // the installation's node
  u.w->LVSistemasClick();
  std::vector<bool> visibles;
  // The hook has to be in place before SBCurvasClick, since it acts on the dialog while that call
  // runs. The cast is to a reference, so a dialog of another type throws std::bad_cast instead of
  // being read as the curves window.
  auto anterior = platform::qt::setModalHook([&](QDialog& d) {
    auto& c = dynamic_cast<TbdEquipos&>(d);
    for (int k = 0; k < 4; ++k) visibles.push_back(c.PageControl1->isTabVisible(k));
    c.EcRAA[0]->setText("0,5");
    // The order matters: QLineEdit::setText clears the modified flag, so it is set again after the
    // text.
    c.EcRAA[0]->setModified(true);  // as the user's keys leave it
    c.BitBtn74->click();
    return 0;
  });
  u.w->SBCurvasClick(1);
  // The lambda holds a reference to the local `visibles`, so it must not stay installed once this
  // test ends.
  platform::qt::setModalHook(anterior);
  // If no dialog had opened, the vector would be empty and this would fail too.
  EXPECT_EQ(visibles, (std::vector<bool>{false, true, false, false}));
  // The typed "0,5" reaches the model as 0.5, which a float holds exactly, so plain equality
  // works.
  EXPECT_EQ(u.Activo().GetSistemaResidencial(0)->GetInstalacion(0)->cR[0], 0.5f);
}

TEST(UequiposVentilacion, ElegirMecanicaConByPassYGuardar) {
  VentanaPrueba v;
  Ventana u(v);
  // An ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(u.w->Ventilacion, nullptr);
  EXPECT_EQ(u.w->GBVentilacion, u.w->Ventilacion);
  EXPECT_TRUE(u.w->Ventilacion->isHidden());
  GrupoVentilacion& g = *u.w->Ventilacion;
  g.BBVentilacion->click();
  QApplication::processEvents();
  EXPECT_FALSE(g.isHidden());
  EXPECT_TRUE(u.w->GroupBox4->isHidden());
  // click() emits the signals a user's click would, which setChecked() does not. Both choices are
  // in the building's data before anything is saved.
  g.RGTipoVentilacion2Items->button(1)->click();
  g.RGRecuperadorItems->button(2)->click();
  EXPECT_EQ(u.Activo().GetDatosGenerales().TipoVentilacion2, "Mecanica");
  EXPECT_EQ(u.Activo().GetDatosGenerales().Recuperador, "ConFreecooling");
  g.EEfiRecupe->setText("65");
  u.w->SBGuardarClick();  // commits the visible group first
  EXPECT_EQ(u.Activo().GetDatosGenerales().Eficiencia_recuperador, 65.0f);
  EXPECT_EQ(g.Label236->text().toStdString(), "Recuperador sensible con by-pass");
  // Leaving for the tree hides the group; a new window loads what was stored.
  u.w->LVSistemasClick();
  EXPECT_TRUE(g.isHidden());
  // Built on the same VentanaPrueba, so the id 2 and the "65" can only come from the stored data,
  // not from the first window's controls.
  Ventana otra(v);
  otra.w->Ventilacion->BBVentilacion->click();
  EXPECT_EQ(otra.w->Ventilacion->RGRecuperadorItems->checkedId(), 2);
  EXPECT_EQ(otra.w->Ventilacion->EEfiRecupe->text().toStdString(), "65");
}

// A picture for people to look at: written only when TALVO_CAPTURAS names a folder.
TEST(UequiposVentilacion, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  // GTEST_SKIP returns from the test, so no window is built without a folder.
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  VentanaPrueba v;
  Ventana u(v);
  u.w->resize(1366, 768);
  u.w->Ventilacion->BBVentilacion->click();
  u.w->Ventilacion->RGTipoVentilacion2Items->button(1)->click();
  u.w->Ventilacion->RGRecuperadorItems->button(1)->click();
  // Lets pending layout and paint events run before the window is grabbed.
  QApplication::processEvents();
  u.w->grab().save(QString::fromUtf8(carpeta) + "/equipos_ventilacion.png");
}

}  // namespace
