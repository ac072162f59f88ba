// A boiler runs the curves of the type it has, whatever order the choices came in; and a
// record the core makes is the record the panel shows, so showing it changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Uequipos_paneles_apoyo.h"
#include "engine/instalaciones/TablaBombas.h"
#include "systems/ValoresDefecto.h"

namespace pruebas {
namespace {

// The built-in part-load curve's constant term of each boiler type.
struct TipoCaldera {
  const char* tipo;
  float cC0;
};
constexpr TipoCaldera kTipos[] = {
    {"Convencional", 0.97f}, {"Baja temperatura", 1.0f}, {"Condensacion", 1.0914f}, {"Biomasa", 0.7159f}};

float CurvaDe(const std::string& tipo) {
  for (const TipoCaldera& t : kTipos)
    if (tipo == t.tipo) return t.cC0;
  return -1;
}

TEST(UequiposCalderas, CadaTipoConSusCurvasEnCualquierOrden) {
  struct Panel {
    const char* servicio;
    const char* configuracion;
    const char* combo;      // the type whose curves the boiler runs
    const char* otroCombo;  // a type that does not drive the curves; null: none
    const char* combustible;
  };
  const Panel paneles[] = {
      {kMixto, "1 Caldera", "CBTipoCalderaMixto", nullptr, "RGMixtoComb"},
      {kCale, "1 Caldera", "CBTipoCalderaCale", nullptr, "RGRadCombCale"},
      {kACS, "1 Caldera", "CBTipoCalderaACS", nullptr, "RGACSComb"},
      {kMixto, "1 BC aire-agua + 1 Caldera", "CBTipoCalderaMixto2", "CBTipoCalderaMixto", "RGMixtoComb2"},
  };
  VentanaPrueba v;
  for (const Panel& p : paneles) {
    SCOPED_TRACE(std::string(p.servicio) + " / " + p.configuracion + " / " + p.combo);
    ConServicio u(v, p.servicio, p.configuracion);
    ASSERT_EQ(u.Inst().Seleccion, p.configuracion);
    // Every type chosen after every other one.
    for (const TipoCaldera& antes : kTipos)
      for (const TipoCaldera& despues : kTipos) {
        if (&antes == &despues) continue;
        for (const TipoCaldera* t : {&antes, &despues}) {
          u.Elige(p.combo, t->tipo);
          ASSERT_FLOAT_EQ(u.Inst().cC[0], t->cC0) << antes.tipo << " then " << despues.tipo;
          EXPECT_FLOAT_EQ(u.Inst().cC[0] + u.Inst().cC[1], 1.0f) << t->tipo;  // 1 at full load
        }
      }
    // A curve the user chose stays through other choices, the type's other boiler
    // included; a new type brings its own.
    u.Inst().cC = {0.9f, 0.1f, 0, 0};
    u.Elige(p.combustible, "GLP");
    if (p.otroCombo) u.Elige(p.otroCombo, "Biomasa");
    EXPECT_FLOAT_EQ(u.Inst().cC[0], 0.9f);
    const std::string actual = p.otroCombo ? u.Inst().TipoGenerador2 : u.Inst().TipoGenerador1;
    const char* otro = actual == "Biomasa" ? "Convencional" : "Biomasa";
    u.Elige(p.combo, otro);
    EXPECT_FLOAT_EQ(u.Inst().cC[0], CurvaDe(otro));
    while (u.Activo().NumSistemasResidenciales() > 0) u.Activo().BorraSistemaResidencial(0);
  }
}

// The pump fields of a record.
std::vector<std::string> Bombas(Instalaciones& i) {
  std::vector<std::string> r;
  for (std::string_view n : sistemas::NombresBombas()) {
    const sistemas::CamposBomba b = sistemas::Bomba(i, n);
    r.push_back(std::string(n) + " " + std::to_string(*b.caudal) + " " + std::to_string(*b.salto) + " " +
                std::to_string(*b.altura) + " " + std::to_string(*b.rendimiento) + " " + *b.control);
  }
  return r;
}

TEST(UequiposBombas, ElRegistroDelNucleoEsElQueMuestraElPanel) {
  struct Caso {
    const char* tipo;
    const char* configuracion;
    const char* tipologia;
  };
  const Caso casos[] = {
      {kRefri, "1 BC aire-agua", kCentralizada},
      {kRefri, "Rend. estacional (agua)", kCentralizada},
      {kCaleRefri, "1 BC aire-agua", kCentralizada},
      {kCaleRefri, "Rend. estacional (agua)", kIndividual},
      {kCale, "Rend. estacional (agua)", kCentralizada},
      {kCale, "1 Caldera", kIndividual},
      {kMixto, "1 BC aire-agua + 1 Caldera", kCentralizada},
      {kACS, "1 Caldera", kIndividual},
  };
  VentanaPrueba v;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " / " + c.configuracion + " / " + c.tipologia);
    VentanaEquipos u(v);
    Edificio& e = u.Activo();
    while (e.NumSistemasResidenciales() > 0) e.BorraSistemaResidencial(0);
    // As the core makes it: the creation and the configuration's defaults, no panel.
    Instalaciones inst = Instalaciones::CreaDefecto(c.tipo, c.tipologia);
    inst.TipoServicio = c.tipo;
    inst.Seleccion = inst.Configuracion = c.configuracion;
    inst.NEquipos = 1;
    sistemas::RellenaValoresDefecto(e, inst, "Crear", c.configuracion);
    auto* s = new SistemaResidencial("S", 100, 100, 100, c.tipo);
    s->AnadeInstalacion(inst);
    e.AnadeSistemaResidencial(s);
    Instalaciones& guardada = *e.GetSistemaResidencial(0)->GetInstalacion(0);
    const std::vector<std::string> antes = Bombas(guardada);
    u.w->TSEquiposShow();
    u.w->ConstruyeArbolSistemas();
    u.w->SeleccionaNodo(2);
    u.w->LVSistemasClick();
    ASSERT_EQ(&guardada, e.GetSistemaResidencial(0)->GetInstalacion(0));
    EXPECT_EQ(Bombas(guardada), antes);
  }
}

}  // namespace
}  // namespace pruebas
