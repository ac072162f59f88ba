// A generator's curves are held by their values over the temperatures and loads the run
// evaluates them at: each coefficient within its entry does not make a machine. The curves
// page, the project reader and the data check refuse the same curves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "../engine/demanda_programa.h"
#include "Rutas.h"
#include "ejemplos_proyecto.h"
#include "engine/Clima.h"
#include "engine/equipos/CurvasDefecto.h"
#include "funbas/CamposFinitos.h"
#include "funbas/LimitesCurvas.h"
#include "funbas/Parametros.h"
#include "funbas/Psicrometria.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "results/Certificacion.h"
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
    const char* curva;                           // as the page captions it
    void (*entradas)(Instalaciones&) = nullptr;  // the supplies the run takes it at
  } casos[] = {
      {1, "Equipo Split", "", "aaQ", 0, 5.0f, "CapCal_T, The >= TeCambio"},   // above 3
      {1, "Equipo Split", "", "baQ", 3, -0.5f, "ConCal_T, The >= TeCambio"},  // negative when warm
      {1, "Equipo Split", "", "cQ", 2, 5.0f, "ConCal_F"},                     // 6 times full load
      {1, "Equipo Split", "", "cR", 0, -0.5f, "ConRef_F"},                    // negative at low load
      {1, "Equipo Split", "", "bR", 0, -0.28f, "ConRef_T"},                   // 5 times as efficient
      {1, "Equipo Split", "", "eR", 0, 3.0f, "CapSenRef_T"},                  // above 3
      {1, "1 BC aire-agua", "", "abQ", 3, 0.2f, "CapCal_T, The < TeCambio"},  // negative when cold
      {1, "1 BC aire-agua", "", "aR", 1, 0.2f, "CapRef_T",                    // above 3 at 20 ºC water
       [](Instalaciones& i) { i.TimpFrio = 20; }},
      {0, "1 Caldera", "Condensacion", "cC", 1, 0.5f, "Rend_F"},   // 1,59 at full load
      {0, "1 Caldera", "Convencional", "gC", 2, 0.001f, "Rend_T",  // 4,6 at 60 ºC hot water
       [](Instalaciones& i) { i.TimpACS = 60; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.curva) + " " + c.grupo + std::to_string(c.k));
    Instalaciones propia = ConCurvasPropias(c.seleccion, c.caldera);
    if (c.entradas) c.entradas(propia);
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
    if (c.entradas) c.entradas(inst);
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

namespace {

// The boiler's temperature factor that keeps within 0,45 and 1,15 over 30 to 90 ºC and leaves
// that band fastest outside it (a Chebyshev cubic): 1,80 at 25 ºC, below 0 at 95.
constexpr std::array<float, 4> kRendTChebyshev{9.9f, -0.525f, 0.00933333f, -0.0000518519f};

// The curves and the installation of service `sistema` of the sample house as a row sets them.
struct Fila {
  const char* que;
  int sistema;  // of the sample house: 0 hot water, 1 heating and cooling
  const char* tipo;
  const char* seleccion;
  const char* caldera;
  std::function<void(Instalaciones&)> curvas;     // the row's curves over the built-in ones
  std::function<void(Instalaciones&)> corriente;  // entries where the old grid reached
  std::function<void(Instalaciones&)> lleva;      // the entry that takes the run past it
  const char* curva;                              // as the page captions it
  const char* punto;                              // where it leaves its bounds
};

Instalaciones& Prepara(EstadoPrograma& estado, const Fila& f) {
  ejemplos::EjemploResidencial(estado);
  Edificio& e = *estado.GestorEdificios->m_viejo;
  SistemaResidencial& s = *e.GetSistemaResidencial(f.sistema);
  s.SetTipo(f.tipo);
  Instalaciones& i = *s.GetInstalacion(0);
  i.Seleccion = i.Configuracion = f.seleccion;
  i.TipoGenerador1 = i.TipoGenerador2 = f.caldera;
  engine::equipos::AsignaCurvasDefecto(i);
  if (f.curvas) f.curvas(i);
  f.corriente(i);
  return i;
}

}  // namespace

// A curve is held wherever the building's run takes it, worked out from the entries that feed
// the run as the engine picks its operating point: each row a curve that kept within its bounds
// on the old fixed grid (heating water 25 to 70 ºC, a boiler's 30 to 90, cooling water 5 to 20,
// cooling from 10 ºC outdoors) and an entry that takes the run past it. The data check refuses
// it naming the curve and the point, and the file that holds it reopens told; the entry at an
// ordinary value keeps the curve.
TEST(LimitesCurvas, CadaEntradaQueLlevaLaCorridaSeComprueba) {
  using I = Instalaciones;
  const Fila filas[] = {
      {"una caldera con suelo radiante: impulsión de calefacción a 25 ºC", 1, "Calefaccion", "1 Caldera",
       "Condensacion", [](I& i) { i.gC = kRendTChebyshev; }, [](I& i) { i.TimpCalor = 60; },
       [](I& i) { i.TimpCalor = 25; }, "Rend_T", "T = 25 ºC"},
      {"una bomba de calor de ACS con el depósito a 90 ºC: carga a 95 ºC", 0, "ACS", "1 BC aire-agua", "",
       [](I& i) { i.baQ = i.bbQ = {1.2012228f, 0, -0.00008645f, -0.040063336f, 0.0010877f, 0}; },
       [](I& i) { i.TaltaD = 60; }, [](I& i) { i.TaltaD = 90; }, "ConCal_T, The >= TeCambio", "Tws = 95 ºC"},
      {"la caldera de una híbrida toma la impulsión de la bomba de calor: depósito a 90 ºC", 0, "ACS+Calefaccion",
       "1 BC aire-agua + 1 Caldera", "Condensacion", [](I& i) { i.gC = kRendTChebyshev; },
       [](I& i) { i.TaltaD = i.TimpCalor = 60; }, [](I& i) { i.TaltaD = 90; }, "Rend_T", "T = 95 ºC"},
      {"una caldera que carga su depósito por serpentín: desde el agua de red", 0, "ACS", "1 Caldera", "Convencional",
       [](I& i) { i.gC = kRendTChebyshev; }, [](I& i) { i.Distribucion = "Deposito"; },
       [](I& i) { i.Distribucion = "Interacumu+lado_generador"; }, "Rend_T", "T = 0 ºC"},
      {"una bomba de calor que carga su depósito por intercambiador: su capacidad antes del tope", 0, "ACS",
       "1 BC aire-agua", "",
       [](I& i) {
         i.aaQ[2] = 0.00017f;
         i.TaltaD = 60;
         i.QcalorBC1 = 8;
         i.CaudalDEP = i.CaudalGEN1 = 300;
         i.EfiIntercamb = 80;
       },
       [](I& i) { i.Distribucion = "Deposito"; }, [](I& i) { i.Distribucion = "Intercamb+Depósito"; },
       "CapCal_T, The >= TeCambio", "Tws = 89 ºC"},
      {"una bomba de calor aire-agua con impulsión de refrigeración a 45 ºC, su curva propia", 1,
       "Calefaccion+Refrigeracion", "1 BC aire-agua", "", nullptr, [](I& i) { i.TimpFrio = 7; },
       [](I& i) { i.TimpFrio = 45; }, "CapRef_T", "Tws = 45 ºC"},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.que);
    const std::string dice = "'" + std::string(f.curva) + "'";
    EstadoPrograma estado;
    Instalaciones& inst = Prepara(estado, f);
    Edificio& e = *estado.GestorEdificios->m_viejo;
    const TFunBas::DominioCurvas servicio = TFunBas::DominioDeServicio(f.tipo);
    // Kept while the entries stay where the old grid reached.
    EXPECT_EQ(TFunBas::CampoNoNumerico(e), "");

    // The entry that takes the run past it: refused before a calculation, the curve and the point named.
    f.lleva(inst);
    const std::string fallo = TFunBas::CampoNoNumerico(e);
    EXPECT_NE(fallo.find(dice), std::string::npos) << fallo;
    EXPECT_NE(fallo.find(f.punto), std::string::npos) << fallo;
    EXPECT_NE(fallo.find("corríjala antes de calcular"), std::string::npos) << fallo;

    // A file that holds it: a curve of its own is told and the machine's built-in one taken; a
    // built-in one is left to the data check, which names it again.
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
    const std::string reabierto = TFunBas::CampoNoNumerico(*abierto.GestorEdificios->m_viejo);
    if (f.curvas) {
      EXPECT_NE(avisos.find(dice), std::string::npos) << avisos;
      EXPECT_NE(avisos.find(f.punto), std::string::npos) << avisos;
      EXPECT_NE(avisos.find("se toma la curva por defecto del equipo"), std::string::npos) << avisos;
      EXPECT_EQ(reabierto, "");
    } else {
      EXPECT_EQ(avisos.find(dice), std::string::npos) << avisos;
      EXPECT_NE(reabierto.find(dice), std::string::npos) << reabierto;
    }

    // The page: the curve typed into the building is told and the one held kept.
    if (!f.curvas) continue;
    Instalaciones tecleada = inst;
    engine::equipos::AsignaCurvasDefecto(inst);
    const Instalaciones antes = inst;
    const bool hibrida = std::string_view(f.seleccion) == "1 BC aire-agua + 1 Caldera";
    const auto pagina = curvas::PaginaDeSeleccion(hibrida ? 2 : 1, f.seleccion);
    std::map<std::string, std::string> textos;
    for (const auto& [nombre, campo] : curvas::CamposPagina(tecleada, pagina))
      textos[nombre] = curvas::TextoCoeficiente(*campo, false);
    platform::RecordingDialog p;
    curvas::GuardaCurvasInstalacion(
        inst, pagina,
        [&](const std::string& n) -> std::optional<std::string> {
          if (const auto t = textos.find(n); t != textos.end()) return t->second;
          return std::nullopt;
        },
        {}, servicio);
    ASSERT_FALSE(p.messages.empty());
    EXPECT_NE(p.messages[0].text.find(dice), std::string::npos) << p.messages[0].text;
    EXPECT_EQ(Grupos(TFunBas::CurvasFueraDeLimites(inst, servicio)), "");
  }
}

// The fixture buildings as they open, and with each model of the shipped catalogue of its kind
// in each installation, keep their curves where their run takes them.
TEST(LimitesCurvas, LosEdificiosDeEjemploConElCatalogoQuedanDentro) {
  const auto catalogo = sistemas::CatalogoEquipos::Lee(sistemas::CatalogoEquipos::Ruta(pruebas::programa()));
  ASSERT_FALSE(catalogo.Vacio());
  int probados = 0;
  for (const char* nombre : {"casa_D3", "oficina_C2", "bloque_B4"}) {
    SCOPED_TRACE(nombre);
    platform::RecordingDialog d;
    EstadoPrograma estado;
    estado.CarpetaPrograma = pruebas::programa();
    ASSERT_TRUE(
        lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / (std::string(nombre) + ".xml")).abierto);
    for (const auto& m : d.messages) EXPECT_EQ(m.text.find("curva"), std::string::npos) << m.text;
    Edificio& e = *estado.EdificioActivo();
    EXPECT_EQ(TFunBas::CampoNoNumerico(e), "");
    for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
      const SistemaResidencial& sis = *e.GetSistemaResidencial(s);
      const TFunBas::DominioCurvas dominio = TFunBas::DominioDeServicio(sis.Tipo_sistema);
      for (int k = 0; k < sis.NumInstalaciones(); ++k) {
        const Instalaciones& propia = *sis.GetInstalacion(k);
        const std::string grupo = sistemas::GrupoCatalogo(propia.Seleccion);
        const std::string tipo = sistemas::TipoCatalogo(propia.Seleccion);
        for (const std::string& marca : catalogo.MarcasCon(grupo, tipo))
          for (int n = 1; n <= static_cast<int>(catalogo.Modelos(grupo, tipo, marca).size()); ++n) {
            Instalaciones i = propia;
            ASSERT_TRUE(catalogo.CargaModelo(n, marca, grupo, tipo, i));
            EXPECT_EQ(Grupos(TFunBas::CurvasFueraDeLimites(i, dominio)), "") << propia.Seleccion << " " << i.Modelo;
            ++probados;
          }
      }
    }
  }
  EXPECT_GT(probados, 0);
}

// The outdoor air the check holds curves over is that of every hour of the shipped climates,
// the wet bulb as the run works it out, to whole degrees outward.
TEST(LimitesCurvas, ElAireExteriorEsElDeLosClimas) {
  float secaMin = 1e9f, secaMax = -1e9f, humedaMin = 1e9f, humedaMax = -1e9f;
  int zonas = 0;
  const float presion = TFunBas::PresionAtmosferica(0.0f);
  for (const auto& f : std::filesystem::directory_iterator(pruebas::programa() / "databaseCTE")) {
    if (f.path().extension() != ".met") continue;
    const engine::LecturaClima l = engine::LeeFicheroClima(f.path());
    ASSERT_EQ(l.estado, engine::EstadoClima::Leido) << f.path();
    for (int h = 1; h <= 8760; ++h) {
      const engine::HoraClima& c = l.clima->horas[static_cast<std::size_t>(h)];
      const float humeda = TFunBas::TemperaturaHumeda(c.temperatura, c.humedadAbsoluta, presion);
      secaMin = std::min(secaMin, c.temperatura);
      secaMax = std::max(secaMax, c.temperatura);
      humedaMin = std::min(humedaMin, humeda);
      humedaMax = std::max(humedaMax, humeda);
    }
    ++zonas;
  }
  EXPECT_GT(zonas, 30);
  const TFunBas::DominioCurvas d;
  EXPECT_GE(d.secaExterior.desde, std::floor(secaMin));
  EXPECT_EQ(d.secaExterior.hasta, std::ceil(secaMax));
  EXPECT_EQ(d.humedaExterior.desde, std::floor(humedaMin));
  EXPECT_EQ(d.humedaExterior.hasta, std::ceil(humedaMax));
}

// On the user's path: the fixture house, block and office opened, an entry of theirs moved so
// that their run would take a curve past its bounds; the certification refuses before any run,
// the office's reference too, naming the curve and the point.
TEST(LimitesCurvas, LaCertificacionSeRechazaAntesDeCorrer) {
  using I = Instalaciones;
  const struct {
    const char* edificio;
    std::function<void(I&)> cambia;
    const char* curva;
    const char* punto;
  } filas[] = {
      {"casa_D3",  // its condensing boiler on a floor heating's supply
       [](I& i) {
         i.gC = kRendTChebyshev;
         i.TimpCalor = 25;
       },
       "Rend_T", "T = 25 ºC"},
      {"bloque_B4",  // its heat pump's tank at 90 ºC
       [](I& i) {
         i.baQ = i.bbQ = {1.2012228f, 0, -0.00008645f, -0.040063336f, 0.0010877f, 0};
         i.TaltaD = 90;
       },
       "ConCal_T, The >= TeCambio", "Tws = 95 ºC"},
      {"oficina_C2",  // an air-to-water heat pump for its variable-flow units, cooling water at 45 ºC
       [](I& i) {
         i.Seleccion = i.Configuracion = "1 BC aire-agua";
         engine::equipos::AsignaCurvasDefecto(i);
         i.TimpFrio = 45;
       },
       "CapRef_T", "Tws = 45 ºC"},
  };
  for (const auto& f : filas) {
    SCOPED_TRACE(f.edificio);
    pruebas_demanda::ProgramaCompleto programa;
    EstadoPrograma estado;
    estado.CarpetaPrograma = programa.path();
    platform::RecordingDialog d;
    ASSERT_TRUE(
        lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / (std::string(f.edificio) + ".xml")).abierto);
    Edificio& e = *estado.EdificioActivo();
    ASSERT_EQ(TFunBas::CampoNoNumerico(e), "");
    f.cambia(*e.GetSistemaResidencial(0)->GetInstalacion(0));
    const resultados::ResultadoCertificacion r = resultados::Certifica(estado);
    EXPECT_TRUE(r.abortado);
    EXPECT_FALSE(r.conReferencia);
    ASSERT_EQ(r.mensajes.size(), 1u);
    const std::string& m = r.mensajes[0].texto;
    EXPECT_NE(m.find("'" + std::string(f.curva) + "'"), std::string::npos) << m;
    EXPECT_NE(m.find(f.punto), std::string::npos) << m;
  }
}

// A refused value is told with the decimals that show it past its bound, never rounded onto it.
TEST(LimitesCurvas, UnValorFueraSeDiceConLasCifrasQueLoMuestranFuera) {
  const struct {
    float rendimiento;  // a flat boiler curve over the load; its bounds are 0,3 and 1,3
    const char* dice;
  } casos[] = {
      {1.301f, "de 1,301 con"}, {1.3004f, "de 1,3004 con"}, {1.35f, "de 1,35 con"},
      {0.299f, "de 0,299 con"}, {0.25f, "de 0,25 con"},
  };
  for (const auto& c : casos) {
    Instalaciones i = ConCurvasPropias("1 Caldera", "Condensacion");
    i.cC = {c.rendimiento, 0.0f, 0.0f, 0.0f};
    const auto fuera = TFunBas::CurvasFueraDeLimites(i);
    ASSERT_EQ(fuera.size(), 1u) << c.dice;
    EXPECT_NE(fuera[0].mensaje.find(c.dice), std::string::npos) << fuera[0].mensaje;
    EXPECT_NE(fuera[0].mensaje.find("entre 0,3 y 1,3"), std::string::npos) << fuera[0].mensaje;
  }
}
