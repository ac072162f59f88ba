// A generator's curves are held by their values over the temperatures and loads the run
// evaluates them at: each coefficient within its entry does not make a machine. The curves
// page, the project reader and the data check refuse the same curves.

#include <gtest/gtest.h>

#include <string>

#include "Rutas.h"
#include "ejemplos_proyecto.h"
#include "engine/equipos/CurvasDefecto.h"
#include "funbas/CamposFinitos.h"
#include "funbas/LimitesCurvas.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "systems/CatalogoEquipos.h"
#include "systems/CurvasVentana.h"

namespace {

Instalaciones ConCurvasPropias(const char* seleccion, const char* caldera) {
  Instalaciones i;
  i.Seleccion = i.Configuracion = seleccion;
  i.TipoGenerador1 = i.TipoGenerador2 = caldera;
  engine::equipos::AsignaCurvasDefecto(i);
  return i;
}

std::string Grupos(const std::vector<TFunBas::CurvaFuera>& f) {
  std::string r;
  for (const auto& c : f) r += std::string(c.grupo) + ": " + c.mensaje + "\n";
  return r;
}

template <class F>
void CadaCurva(CamposInstalacion& i, F f) {
  for (const char* g : {"aaQ", "abQ", "baQ", "bbQ", "cQ", "aR", "eR", "bR", "cR", "cC", "gC"}) {
    std::size_t n = 0;
    float* c = TFunBas::CoeficientesDeGrupo(i, g, n);
    f(g, c, n);
  }
}

}  // namespace

// Every built-in curve and every model of the shipped catalogue stays within the bounds over the
// whole working range, and still does with each curve a tenth higher or lower.
TEST(LimitesCurvas, LasCurvasPropiasYLasDelCatalogoQuedanDentro) {
  const struct {
    const char* seleccion;
    const char* caldera;
  } equipos[] = {{"Equipo de Ventana", ""},
                 {"Equipo Split", ""},
                 {"Equipo Conductos", ""},
                 {"Equipo MultiSplit", ""},
                 {"Caudal refrigerante variable", ""},
                 {"1 BC aire-agua", ""},
                 {"1 BC aire-agua + 1 Caldera", "Condensacion"},
                 {"1 BC aire-agua + 1 Caldera", "Biomasa"},
                 {"1 Caldera", "Condensacion"},
                 {"1 Caldera", "Baja temperatura"},
                 {"1 Caldera", "Convencional"},
                 {"1 Caldera Mixta", "Biomasa"},
                 {"1 Calentador", "Convencional"}};
  for (const auto& q : equipos) {
    SCOPED_TRACE(std::string(q.seleccion) + " " + q.caldera);
    const Instalaciones propia = ConCurvasPropias(q.seleccion, q.caldera);
    EXPECT_EQ(Grupos(TFunBas::CurvasFueraDeLimites(propia)), "");
    for (const float margen : {0.9f, 1.1f}) {
      Instalaciones i = propia;
      CadaCurva(i, [&](const char* g, const float* c, std::size_t n) {
        Instalaciones una = propia;
        std::size_t m = 0;
        float* d = TFunBas::CoeficientesDeGrupo(una, g, m);
        for (std::size_t k = 0; k < n; ++k) d[k] = c[k] * margen;
        EXPECT_EQ(Grupos(TFunBas::CurvasFueraDeLimites(una)), "") << g << " x " << margen;
      });
    }
  }
  const auto catalogo = sistemas::CatalogoEquipos::Lee(sistemas::CatalogoEquipos::Ruta(pruebas::programa()));
  ASSERT_FALSE(catalogo.Vacio());
  int modelos = 0;
  for (const auto& q : equipos) {
    const std::string grupo = sistemas::GrupoCatalogo(q.seleccion), tipo = sistemas::TipoCatalogo(q.seleccion);
    for (const std::string& marca : catalogo.MarcasCon(grupo, tipo))
      for (int k = 1; k <= static_cast<int>(catalogo.Modelos(grupo, tipo, marca).size()); ++k) {
        Instalaciones i = ConCurvasPropias(q.seleccion, q.caldera);
        ASSERT_TRUE(catalogo.CargaModelo(k, marca, grupo, tipo, i));
        EXPECT_EQ(Grupos(TFunBas::CurvasFueraDeLimites(i)), "") << q.seleccion << " " << i.Modelo;
        ++modelos;
      }
  }
  EXPECT_GT(modelos, 0);
}

// One coefficient pushed, within its entry's +-10, so that the curve goes negative or beyond
// its maximum somewhere in its range: the page tells it and keeps the curve; the data check
// refuses it; a file holding it is told and takes the machine's built-in curve.
TEST(LimitesCurvas, UnaCurvaFueraSeRechazaEnLaPaginaElLectorYLaComprobacion) {
  const struct {
    int sistema;  // of the sample house: 0 hot water, 1 heating and cooling
    const char* seleccion;
    const char* caldera;
    const char* grupo;
    std::size_t k;
    float valor;
    const char* curva;  // as the page captions it
  } casos[] = {
      {1, "Equipo Split", "", "aaQ", 0, 5.0f, "CapCal_T, The >= TeCambio"},   // above 3
      {1, "Equipo Split", "", "baQ", 3, -0.5f, "ConCal_T, The >= TeCambio"},  // negative when warm
      {1, "Equipo Split", "", "cQ", 2, 5.0f, "ConCal_F"},                     // 6 times full load
      {1, "Equipo Split", "", "cR", 0, -0.5f, "ConRef_F"},                    // negative at low load
      {1, "Equipo Split", "", "bR", 0, -0.28f, "ConRef_T"},                   // 5 times as efficient
      {1, "Equipo Split", "", "eR", 0, 3.0f, "CapSenRef_T"},                  // above 3
      {1, "1 BC aire-agua", "", "abQ", 3, 0.2f, "CapCal_T, The < TeCambio"},  // negative when cold
      {1, "1 BC aire-agua", "", "aR", 1, 0.2f, "CapRef_T"},                   // above 3 at 20 ºC water
      {0, "1 Caldera", "Condensacion", "cC", 1, 0.5f, "Rend_F"},              // 1,59 at full load
      {0, "1 Caldera", "Convencional", "gC", 2, 0.001f, "Rend_T"},            // 9 at 90 ºC
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.curva) + " " + c.grupo + std::to_string(c.k));
    Instalaciones propia = ConCurvasPropias(c.seleccion, c.caldera);
    ASSERT_EQ(Grupos(TFunBas::CurvasFueraDeLimites(propia)), "");
    std::size_t n = 0;
    const std::string coeficiente = std::string(c.grupo) + std::to_string(c.k);
    EXPECT_TRUE(TFunBas::ParametroAceptado(TFunBas::FormatoCorto(c.valor), "CoefCurva")) << coeficiente;
    const std::string dice = "'" + std::string(c.curva) + "'";

    // The page: the typed coefficient is told, and the curve keeps its values, shown again.
    {
      platform::RecordingDialog d;
      Instalaciones i = propia;
      const float* campo = TFunBas::CoeficientesDeGrupo(i, c.grupo, n) + c.k;
      const auto pagina = curvas::PaginaDeSeleccion(1, c.seleccion);
      std::string edit;
      for (const auto& [nombre, f] : curvas::CamposPagina(i, pagina))
        if (f == campo) edit = nombre;
      ASSERT_FALSE(edit.empty());
      std::vector<std::string> mostrados;
      curvas::GuardaCurvasInstalacion(
          i, pagina,
          [&](const std::string& e) -> std::optional<std::string> {
            if (e == edit) return curvas::TextoCoeficiente(c.valor, false);
            return std::nullopt;
          },
          [&](const std::string& e, const std::string&) { mostrados.push_back(e); });
      EXPECT_EQ(*campo, TFunBas::CoeficientesDeGrupo(propia, c.grupo, n)[c.k]);
      ASSERT_EQ(d.messages.size(), 1u);
      EXPECT_NE(d.messages[0].text.find(dice), std::string::npos) << d.messages[0].text;
      EXPECT_NE(std::find(mostrados.begin(), mostrados.end(), edit), mostrados.end());
    }

    // The data check, and the reader of a file that holds it.
    EstadoPrograma estado;
    ejemplos::EjemploResidencial(estado);
    Edificio& e = *estado.GestorEdificios->m_viejo;
    Instalaciones& inst = *e.GetSistemaResidencial(c.sistema)->GetInstalacion(0);
    inst.Seleccion = inst.Configuracion = c.seleccion;
    inst.TipoGenerador1 = inst.TipoGenerador2 = c.caldera;
    engine::equipos::AsignaCurvasDefecto(inst);
    EXPECT_EQ(TFunBas::CampoNoNumerico(e), "");
    TFunBas::CoeficientesDeGrupo(inst, c.grupo, n)[c.k] = c.valor;
    const std::string fallo = TFunBas::CampoNoNumerico(e);
    EXPECT_NE(fallo.find(dice), std::string::npos) << fallo;

    pruebas::TempDir dir;
    platform::RecordingDialog d;
    ASSERT_TRUE(GuardaProyecto(estado, dir / "p.xml", ejemplos::ControlesEjemplo()));
    d.messages.clear();
    EstadoPrograma abierto;
    abierto.CarpetaPrograma = pruebas::programa();
    lector::ServiciosApertura s;
    s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
    ASSERT_TRUE(lector::AbreProyecto(abierto, dir / "p.xml", s).abierto);
    std::string avisos;
    for (const auto& m : d.messages) avisos += m.text + "\n";
    EXPECT_NE(avisos.find(dice), std::string::npos) << avisos;
    EXPECT_NE(avisos.find("se toma la curva por defecto del equipo"), std::string::npos) << avisos;
    Edificio& leido = *abierto.GestorEdificios->m_viejo;
    Instalaciones& li = *leido.GetSistemaResidencial(c.sistema)->GetInstalacion(0);
    EXPECT_FLOAT_EQ(TFunBas::CoeficientesDeGrupo(li, c.grupo, n)[c.k],
                    TFunBas::CoeficientesDeGrupo(propia, c.grupo, n)[c.k]);
    EXPECT_EQ(TFunBas::CampoNoNumerico(leido), "");
  }
}
