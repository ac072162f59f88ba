// The systems window acting as a user: open it on a building, create, refuse
// and delete services, switch building, set the mode, leave through the gate.
#include <gtest/gtest.h>

#include <QtWidgets>

#include "../app/Uform1_apoyo.h"
#include "model/Edificio.h"
#include "systems/Uequipos.h"

namespace {

using pruebas::VentanaPrueba;

struct Ventana {
  explicit Ventana(VentanaPrueba& v) : estado(v.form->Estado()) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    estado.PaginaSiguiente = "Equipos";
    w = std::make_unique<TTEquipos>(estado, *v.form);
    w->resize(1280, 800);
    w->show();
    w->FormActivate();
    QApplication::processEvents();
  }
  ~Ventana() {
    w.reset();
    QLocale::setDefault(QLocale::c());
  }
  Edificio& Activo() { return *estado.EdificioActivo(); }
  // A click on node `indice` of the tree, as the user makes it.
  void Pulsa(int indice) {
    w->SeleccionaNodo(indice);
    w->LVSistemasClick();
  }
  int Nodos() const {
    int n = 0;
    for (QTreeWidgetItemIterator it(w->LVSistemas); *it; ++it) ++n;
    return n;
  }
  EstadoPrograma& estado;
  std::unique_ptr<TTEquipos> w;
};

void Elige(QButtonGroup* g, int i) { g->button(i)->click(); }

}  // namespace

TEST(UequiposVentana, CreaUnACSIndividualYRechazaElSegundo) {
  VentanaPrueba v;
  Ventana u(v);
  ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 0);
  EXPECT_EQ(u.Nodos(), 1);
  EXPECT_TRUE(u.w->BitBtn3->isVisibleTo(u.w.get()));
  EXPECT_FALSE(u.w->GroupBox4->isVisibleTo(u.w.get()));
  Elige(u.w->RGTipoServicioItems, 3);
  ASSERT_GT(u.w->CBRaiz->count(), 0);
  EXPECT_EQ(u.w->CBRaiz->currentText().toStdString(), "1 Calentador");
  u.w->BitBtn3->click();
  ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1);
  EXPECT_EQ(u.Nodos(), 3);
  const SistemaResidencial& s = *u.Activo().GetSistemaResidencial(0);
  EXPECT_EQ(s.GetTipo(), "ACS");
  EXPECT_EQ(s.GetNombre(), "ACS");
  EXPECT_FLOAT_EQ(s.GetSupACS(), u.Activo().GetRecinto(0)->Suelo_habitable_m2);
  const Instalaciones& i = *s.GetInstalacion(0);
  EXPECT_EQ(i.Seleccion, "1 Calentador");
  EXPECT_EQ(i.TipoInstalacionesG, "Individual/Vivienda");
  EXPECT_FLOAT_EQ(i.TaltaD, 60.0f);    // a creation default
  EXPECT_EQ(i.Fabricante, "Defecto");  // and the default curves
  EXPECT_EQ(u.w->ServicioEnEdicion, 1);
  EXPECT_TRUE(u.w->GeneradorACS->isVisibleTo(u.w.get()));

  // A second hot-water service is refused with its message; nothing changes.
  u.Pulsa(0);
  Elige(u.w->RGTipoServicioItems, 3);
  v.rec.messages.clear();
  u.w->BitBtn3->click();
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(v.rec.messages[0].caption, "AVISO");
  EXPECT_EQ(v.rec.messages[0].text,
            "Sólo se permite una tipología de equipos de ACS en el edificio. No se construye el sistema");
  EXPECT_EQ(u.Activo().NumSistemasResidenciales(), 1);

  // Deleting it leaves the root alone, selected, with the creation controls.
  u.Pulsa(2);
  u.w->BBEliminaServicio->click();
  EXPECT_EQ(u.Activo().NumSistemasResidenciales(), 0);
  EXPECT_EQ(u.Nodos(), 1);
  EXPECT_EQ(u.w->ServicioEnEdicion, 0);
  EXPECT_TRUE(u.w->BitBtn3->isVisibleTo(u.w.get()));
}
