// Whole runs of the fixture buildings: the golden primary energy, CO2, code limits and
// letters, and a zone the rating table holds no scale for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>

#include "../engine/demanda_programa.h"
#include "Rutas.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"
#include "results/Certificacion.h"

namespace {

namespace M = MensualBC;
namespace R = ResultadoBC;

struct Abierto {
  pruebas_demanda::ProgramaCompleto programa;
  EstadoPrograma estado;
  Registrador mapa;
  explicit Abierto(const std::string& nombre) {
    estado.CarpetaPrograma = programa.path();
    const auto f = pruebas::fixtures() / "edificios" / (nombre + ".xml");
    EXPECT_TRUE(lector::AbreProyecto(estado, f).abierto) << nombre;
  }
  calculo& calc() { return *estado.EdificioActivo()->GetCalculo(); }
  const BaseCalculo& base() { return calc().m_BaseCalculo; }
  bool Calcula() {
    calc().Calcula(mapa, "Todo");
    return !calc().UltimoResultado().abortado;
  }
};

// Figures and letters of one run, one "building name value" line each.
std::string Resultados(const std::string& nombre, const BaseCalculo& bc) {
  std::ostringstream o;
  auto cifra = [&](const char* n, float v) {
    char l[160];
    std::snprintf(l, sizeof l, "%s %s %.4f\n", nombre.c_str(), n, static_cast<double>(v));
    o << l;
  };
  auto ano = [&](int n) { return bc.Mes(n)[0]; };
  cifra("EPNoRCalefaccion", ano(M::EPNoRCalefaccion));
  cifra("EPNoRRefrigeracion", ano(M::EPNoRRefrigeracion));
  cifra("EPNoRACS", ano(M::EPNoRACS));
  cifra("EPNoRGlobal", bc.SumaEPNoRenovable);
  cifra("EPTotalCalefaccion", ano(M::EPTotalCalefaccion));
  cifra("EmisionesCalefaccion", ano(M::EmisionesCalefaccion));
  cifra("EmisionesRefrigeracion", ano(M::EmisionesRefrigeracion));
  cifra("EmisionesACS", ano(M::EmisionesACS));
  cifra("EmisionesGlobal", bc.SumaEmisiones);
  cifra("EPNoRVentilacion", bc.EPNoRenVentilacionm2);
  cifra("EmisionesVentilacion", bc.EmisionesVentilacionm2);
  cifra("LimiteCalefaccion", bc.OtrosResultados[R::LimiteCalefaccionVivienda]);
  cifra("LimiteEPNoR", bc.OtrosResultados[R::LimiteViviendaGlobalEPNR]);
  cifra("LimiteEPTotal", bc.OtrosResultados[R::LimiteEPTotal]);
  const std::pair<const char*, const std::string*> letras[] = {
      {"LetraDemCalef", &bc.LetraDemCalef}, {"LetraDemRefrig", &bc.LetraDemRefrig},
      {"LetraEmiCalef", &bc.LetraEmiCalef}, {"LetraEmiRefrig", &bc.LetraEmiRefrig},
      {"LetraEmiACS", &bc.LetraEmiACS},     {"LetraEmiTotal", &bc.LetraEmiTotal},
      {"LetraEPCalef", &bc.LetraEPCalef},   {"LetraEPRefrig", &bc.LetraEPRefrig},
      {"LetraEPACS", &bc.LetraEPACS},       {"LetraEPTotal", &bc.LetraEPTotal},
  };
  for (const auto& [n, l] : letras) o << nombre << " " << n << " " << (l->empty() ? "ninguna" : *l) << "\n";
  return o.str();
}

// Regenerate with TALVO_REGENERA=1 after a deliberate change of the model, and say why in
// the commit; same tolerance as the monthly demand.
TEST(CalificacionEdificios, ResultadosDeReferencia) {
  const std::filesystem::path fichero = pruebas::fixtures() / "edificios" / "calificacion.txt";
  std::string calculado;
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    Abierto a(nombre);
    ASSERT_TRUE(a.Calcula()) << nombre;
    EXPECT_TRUE(a.base().CalculoCompleto) << nombre;
    calculado += Resultados(nombre, a.base());
  }
  if (std::getenv("TALVO_REGENERA")) pruebas::writeFile(fichero, calculado);
  std::istringstream esperado(pruebas::readFile(fichero)), obtenido(calculado);
  std::string n1, c1, v1, n2, c2, v2;
  int filas = 0;
  while (esperado >> n1 >> c1 >> v1) {
    ASSERT_TRUE(obtenido >> n2 >> c2 >> v2);
    ASSERT_EQ(n1 + c1, n2 + c2);
    if (c1.rfind("Letra", 0) == 0) {
      EXPECT_EQ(v2, v1) << n1 << " " << c1;
    } else {
      const float e = std::stof(v1), o = std::stof(v2);
      EXPECT_NEAR(o, e, 0.01f + 0.005f * std::fabs(e)) << n1 << " " << c1;
    }
    ++filas;
  }
  EXPECT_EQ(filas, 3 * 24);
}

// The block's zone has no established scale: the run still gives every figure and ends
// complete, with the rating's message naming the zone and the indicators, and no letter.
TEST(CalificacionEdificios, ZonaSinEscalaAvisaYNoDaLetra) {
  Abierto a("bloque_B4");
  ASSERT_TRUE(a.Calcula());
  const BaseCalculo& bc = a.base();
  EXPECT_TRUE(bc.CalculoCompleto);
  EXPECT_GT(bc.SumaEPNoRenovable, 0.0f);
  EXPECT_GT(bc.SumaEmisiones, 0.0f);
  for (const std::string* l : {&bc.LetraDemCalef, &bc.LetraEmiCalef, &bc.LetraEmiACS, &bc.LetraEmiTotal,
                               &bc.LetraEPCalef, &bc.LetraEPACS, &bc.LetraEPTotal})
    EXPECT_EQ(*l, "");
  const std::string& aviso = a.calc().AvisoCalificacion();
  EXPECT_NE(aviso.find("\"B4\""), std::string::npos);
  EXPECT_NE(aviso.find("energía primaria no renovable global"), std::string::npos);
  EXPECT_NE(aviso.find("no se le asigna letra"), std::string::npos);
  // The run's own messages are those of the calculation, not of the rating.
  for (const auto& m : a.calc().UltimoResultado().mensajes) EXPECT_EQ(m.texto.find("escala"), std::string::npos);
}

// A certification whose hot-water years run beside the hourly passes books the same bits
// as one that simulates them first: each fixture on fresh objects (no year from a cache),
// the office with its reference building.
TEST(CalificacionEdificios, AnoACSSolapadoDaLosMismosBits) {
  // Overlapped, the office's reference building runs beside it, reading its year.
  struct Certificado {
    BaseCalculo base;
    std::vector<engine::Mensaje> mensajes;
    bool conReferencia = false;
    std::array<float, 4> referencia{};
    std::vector<std::tuple<std::string, std::vector<float>, std::array<float, 13>, float, float, float>> mapa;
  };
  const auto certifica = [](const char* nombre, bool solapa) {
    calculo::PonSolapaACSPorDefecto(solapa);  // the reference building's object too
    Abierto a(nombre);
    const resultados::ResultadoCertificacion r = resultados::Certifica(a.estado);
    calculo::PonSolapaACSPorDefecto(true);
    EXPECT_FALSE(r.abortado) << nombre;
    Certificado c{a.base(), r.mensajes, r.conReferencia, a.estado.ResultadosReferencia, {}};
    for (const auto& [clave, v] : a.estado.MapaElementos.valores_type)
      c.mapa.emplace_back(clave, v.SerieHoraria, v.SerieMensual, v.Coeficiente1, v.Coeficiente2, v.Coeficiente3);
    return c;
  };
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    const Certificado serie = certifica(nombre, false);
    const Certificado solapado = certifica(nombre, true);
    EXPECT_TRUE(serie.base.CalculoCompleto) << nombre;
    EXPECT_TRUE(serie.base == solapado.base) << nombre;
    EXPECT_EQ(serie.mensajes, solapado.mensajes) << nombre;
    EXPECT_EQ(serie.conReferencia, solapado.conReferencia) << nombre;
    EXPECT_EQ(serie.referencia, solapado.referencia) << nombre;
    EXPECT_FALSE(serie.mapa.empty()) << nombre;
    EXPECT_TRUE(serie.mapa == solapado.mapa) << nombre;
    EXPECT_EQ(serie.conReferencia, std::string(nombre) == "oficina_C2") << nombre;
  }
}

}  // namespace
