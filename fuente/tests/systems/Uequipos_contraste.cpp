// The systems window's derived figures as a person reads them: the pump table's every cell
// says what the building holds, and every read-only or disabled entry (the temperature
// differences the window derives among them) stands out from its ground, on a 768 px and a
// 700 px screen, for a dwelling's and a block's fixture.
#include <gtest/gtest.h>

#include <QtWidgets>

#include "Maquetacion.h"
#include "Rutas.h"
#include "Uequipos_apoyo.h"
#include "engine/instalaciones/TablaBombas.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "project/LectorProyecto.h"

namespace {

using pruebas::VentanaPrueba;

TEST(UequiposContraste, CadaCeldaDeLaTablaDeBombasSeLee) {
  for (const char* fichero : {"casa_D3.xml", "bloque_B4.xml"})
    for (int alto : {768, 700}) {
      VentanaPrueba v;
      ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / fichero).abierto);
      pruebas::VentanaEquipos u(v, "Completo");
      u.w->hide();
      pruebas::EnPantalla(*u.w, alto);
      u.w->showMaximized();
      u.w->SeleccionaNodo(2);
      u.w->LVSistemasClick();
      for (int i = 0; i < 3; ++i) QApplication::processEvents();
      const std::string caso = std::string(fichero) + " a " + std::to_string(alto) + " px";
      ASSERT_TRUE(u.w->PBombas->isVisible()) << caso;
      // Every row shown reads its pump's figures; its temperature difference among them.
      Instalaciones& inst = *u.Activo().GetSistemaResidencial(0)->GetInstalacion(0);
      int filas = 0;
      for (int f = 1; f <= 6; ++f) {
        auto* nombre = u.w->findChild<QLineEdit*>(QString("E_%1").arg(f * 10));
        if (!nombre || !nombre->isVisible()) continue;
        ++filas;
        const sistemas::CamposBomba b = sistemas::Bomba(inst, nombre->text().toStdString());
        ASSERT_NE(b.salto, nullptr) << caso << " " << nombre->text().toStdString();
        auto* salto = u.w->findChild<QLineEdit*>(QString("E_%1%2").arg(f).arg(4));
        ASSERT_NE(salto, nullptr);
        EXPECT_FALSE(salto->text().isEmpty()) << caso;
        EXPECT_NEAR(platform::parseDouble(salto->text().replace(',', '.').toStdString()).value_or(-1), *b.salto, 0.051)
            << caso << " " << nombre->text().toStdString();
        for (int c = 1; c < 4; ++c)
          EXPECT_FALSE(u.w->findChild<QLineEdit*>(QString("E_%1%2").arg(f).arg(c))->text().isEmpty()) << caso;
      }
      EXPECT_GT(filas, 0) << caso;
      for (const std::string& d : pruebas::TextosIlegibles(*u.w)) ADD_FAILURE() << caso << ": " << d;
    }
}

}  // namespace
