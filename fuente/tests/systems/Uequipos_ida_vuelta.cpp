// Save and reopen as a user does it, for every service panel: each choice set
// through its control, the window activated again (as after any box), the
// project saved and opened, and the same installation shown again.
#include <gtest/gtest.h>

#include "Uequipos_paneles_apoyo.h"

namespace {

using namespace pruebas;

struct Caso {
  const char* tipo;
  const char* configuracion;
};

// The choice of each list of the panel, as the model holds it and as its control shows it.
struct Eleccion {
  std::string control, modelo, pantalla;
  bool operator==(const Eleccion&) const = default;
};
void PrintTo(const Eleccion& e, std::ostream* os) { *os << e.control << "=" << e.modelo << " / " << e.pantalla; }

const CamposInstalacion& Instalacion(VentanaEquipos& u) {
  return *u.Activo().GetSistemaResidencial(0)->GetInstalacion(0);
}

std::vector<Eleccion> Elecciones(VentanaEquipos& u, const sistemas::PanelServicio& p) {
  std::vector<Eleccion> r;
  const CamposInstalacion& i = Instalacion(u);
  for (const sistemas::EnlaceLista& l : p.listas) {
    if (std::string_view(l.control).starts_with("CBRaiz")) continue;
    const QComboBox* c = u.w->findChild<QComboBox*>(l.control);
    const std::string modelo = l.indice ? std::to_string(i.*l.indice) : i.*l.campo;
    r.push_back({l.control, modelo, c ? c->currentText().toStdString() : "?"});
  }
  return r;
}

std::vector<double> Numeros(VentanaEquipos& u, const sistemas::PanelServicio& p) {
  std::vector<double> r;
  for (const sistemas::EnlaceNumero& n : p.numeros) r.push_back(sistemas::Valor(Instalacion(u), n));
  return r;
}

TEST(UequiposIdaVuelta, CadaEleccionDeCadaPanelVuelveAlReabrir) {
  const Caso casos[] = {
      {kCale, "1 BC aire-agua + 1 Caldera"},  {kRefri, "1 BC aire-agua"},
      {kCaleRefri, "1 BC aire-agua"},         {kACS, "1 BC aire-agua + 1 Caldera"},
      {kMixto, "1 BC aire-agua + 1 Caldera"}, {kTodo, "1 BC aire-agua"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    VentanaPrueba v;
    const sistemas::PanelServicio* p = sistemas::PanelDe(c.tipo);
    ASSERT_NE(p, nullptr);
    const auto ruta = v.programa.carpeta() / "proyectos" / "ida_vuelta.xml";
    std::vector<Eleccion> antes;
    std::vector<double> numerosAntes;
    {
      ConServicio u(v, c.tipo, c.configuracion);
      // The last item of each list that names something, mostly none of the defaults of a new
      // installation.
      for (const sistemas::EnlaceLista& l : p->listas) {
        if (std::string_view(l.control).starts_with("CBRaiz")) continue;
        QComboBox* combo = u.Combo(l.control);
        ASSERT_NE(combo, nullptr) << l.control;
        int i = combo->count() - 1;
        while (i > 0 && combo->itemText(i).isEmpty()) --i;
        ASSERT_GE(i, 0) << l.control;
        u.Elige(combo, i);
      }
      antes = Elecciones(u, *p);
      numerosAntes = Numeros(u, *p);
      for (const Eleccion& e : antes) EXPECT_FALSE(e.modelo.empty()) << e.control;
      // A box closing over the window activates it again; nothing the user chose may change.
      u.w->FormActivate();
      EXPECT_EQ(Elecciones(u, *p), antes);
      v.rec.fileAnswers.push_back(ruta);
      u.w->SBGuardarClick();
      ASSERT_TRUE(std::filesystem::exists(ruta));
      EXPECT_EQ(Elecciones(u, *p), antes);
    }
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    v.rec.fileAnswers.push_back(ruta);
    v.form->AbrirProyecto();
    ASSERT_EQ(v.form->Estado().EdificioActivo()->NumSistemasResidenciales(), 1);
    VentanaEquipos r(v);
    r.w->SeleccionaNodo(2);
    r.w->LVSistemasClick();
    QApplication::processEvents();
    EXPECT_EQ(Elecciones(r, *p), antes);
    EXPECT_EQ(Numeros(r, *p), numerosAntes);
  }
}

}  // namespace
