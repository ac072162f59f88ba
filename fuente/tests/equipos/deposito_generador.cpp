// The stratified tank step, the exchanger and the hot-water generator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/equipos/CurvasDefecto.h"
#include "engine/equipos/Deposito.h"
#include "engine/equipos/GeneradorACS.h"

using namespace engine::equipos;

namespace {

SalidaDeposito Paso(const GeometriaDeposito& g, const EntradaDeposito& e, std::array<float, 5> t0) {
  SalidaDeposito s;
  SimulaDepositoACS(g, kCpAgua, e, t0.data(), s);
  return s;
}

float SumaEnergias(const SalidaDeposito& s) {
  return s.EGenDirecto + s.ESolarDirecto + s.EConsumo + s.ERetorno + s.ESerpGen + s.ESerpSolar + s.ELocal + s.EApoyo;
}

// Change of the stored energy, J (in double: the stored energy itself is far
// beyond a float's resolution of the change).
double CambioAlmacenada(const GeometriaDeposito& g, const float* t, const float* t0) {
  double u = 0;
  for (int i = 0; i < 5; ++i) u += (static_cast<double>(t[i]) - t0[i]) * g.masaCp;
  return u;
}

TEST(Deposito, Geometria) {
  const GeometriaDeposito g = CalculaGeometriaDeposito(200, 2, 2, kCpAgua);
  EXPECT_NEAR(g.radio, 0.2515f, 1e-4f);
  EXPECT_NEAR(g.altura, 1.006f, 1e-3f);
  EXPECT_NEAR(g.masa, 39.32f, 1e-3f);
}

TEST(Deposito, CasosDeUnPaso) {
  const GeometriaDeposito g2 = CalculaGeometriaDeposito(200, 2, 2, kCpAgua);
  const GeometriaDeposito g0 = CalculaGeometriaDeposito(200, 0, 2, kCpAgua);
  EntradaDeposito quieto;
  quieto.TLocal = 20;
  struct Caso {
    const char* nombre;
    const GeometriaDeposito& g;
    EntradaDeposito e;
    std::array<float, 5> t0;
    std::array<float, 5> t;
    float tolerancia;
  };
  EntradaDeposito igual = quieto;
  igual.TLocal = 45;
  EntradaDeposito consumo = quieto;
  consumo.caudalConsumo = 0.05f;
  consumo.TRed = 10;
  const Caso casos[] = {
      {"a la temperatura del local", g2, igual, {45, 45, 45, 45, 45}, {45, 45, 45, 45, 45}, 1e-5f},
      {"pierde por las paredes",
       g2,
       quieto,
       {60, 60, 60, 60, 60},
       {59.9946f, 59.9946f, 59.9946f, 59.9946f, 59.9924f},
       2e-4f},
      {"invertido se mezcla", g0, quieto, {40, 45, 50, 55, 60}, {50, 50, 50, 50, 50}, 1e-3f},
      // Each run of inverted layers ends at its mean; a mean warmer than the layer
      // above mixes that one in too.
      {"arriba invertido", g0, quieto, {50, 52, 45, 44, 40}, {51, 51, 45, 44, 40}, 3e-3f},
      {"mezcla que sube", g0, quieto, {50, 48, 56, 44, 40}, {51.3333f, 51.3333f, 51.3333f, 44, 40}, 3e-3f},
      {"dos mezclas", g0, quieto, {50, 52, 45, 40, 44}, {51, 51, 45, 42, 42}, 3e-3f},
  };
  for (const Caso& c : casos) {
    const SalidaDeposito s = Paso(c.g, c.e, c.t0);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(s.T[i], c.t[i], c.tolerancia) << c.nombre << " layer " << i + 1;
  }
  const SalidaDeposito perdida = Paso(g2, quieto, {60, 60, 60, 60, 60});
  EXPECT_NEAR(perdida.ELocal, -4800, 5);
  EXPECT_EQ(Paso(g2, igual, {45, 45, 45, 45, 45}).ELocal, 0.0f);
  const SalidaDeposito dibujo = Paso(g2, consumo, {60, 60, 60, 60, 60});
  EXPECT_NEAR(dibujo.EConsumo, -627600, 1500);
  EXPECT_NEAR(dibujo.T[4], 56.3f, 0.15f);
  EXPECT_NEAR(dibujo.T[0], 60.0f, 0.05f);
}

// No draw and no heat: the tank loses UA x (T - TLocal) over the step, and the
// stored energy falls by exactly the heat the step reports.
TEST(Deposito, PierdeUAporSaltoYCierraElBalance) {
  for (float ua : {0.8f, 2.0f, 5.0f}) {
    const GeometriaDeposito g = CalculaGeometriaDeposito(300, ua, 2.5f, kCpAgua);
    EntradaDeposito e;
    e.TLocal = 15;
    const std::array<float, 5> t0{58, 58, 58, 58, 58};
    const SalidaDeposito s = Paso(g, e, t0);
    // Over the minute the layers cool by a few thousandths of a kelvin.
    EXPECT_NEAR(s.ELocal, -ua * (58 - 15) * 60, ua * 43 * 60 * 2e-4f) << ua;
    EXPECT_NEAR(CambioAlmacenada(g, s.T, t0.data()), s.ELocal, 3.0) << ua;
  }
}

TEST(Deposito, BalanceDeEnergiaDeCadaPaso) {
  const GeometriaDeposito g = CalculaGeometriaDeposito(150, 1.5f, 2, kCpAgua);
  struct Caso {
    const char* nombre;
    EntradaDeposito e;
    std::array<float, 5> t0;
  };
  EntradaDeposito consumo;
  consumo.caudalConsumo = 0.03f;
  consumo.TRed = 10;
  EntradaDeposito serpentin;
  serpentin.gen.caudalSerpentin = 0.3f;
  serpentin.gen.X = FactorSerpentin(1.0f, 0.3f, kCpAgua);
  serpentin.gen.T = 65;
  EntradaDeposito directo = consumo;
  directo.gen.caudalDirecto = 0.2f;
  directo.gen.nodo = 1;
  directo.gen.T = 65;
  directo.caudalRetorno = 0.1f;
  directo.TRetorno = 50;
  directo.nodoRetorno = 2;
  directo.QApoyo = 1500;
  directo.nodoApoyo = 2;
  const Caso casos[] = {
      {"consumo", consumo, {60, 58, 55, 50, 45}},
      {"serpentin", serpentin, {55, 50, 45, 40, 35}},
      {"directo, retorno y resistencia", directo, {52, 50, 49, 47, 40}},
  };
  for (const Caso& c : casos) {
    const SalidaDeposito s = Paso(g, c.e, c.t0);
    const double dU = CambioAlmacenada(g, s.T, c.t0.data());
    EXPECT_NEAR(dU, SumaEnergias(s), std::fabs(dU) * 1e-5 + 3.0) << c.nombre;
    for (int i = 0; i < 4; ++i) EXPECT_GE(s.T[i], s.T[i + 1]) << c.nombre;
  }
}

// A small tank on a large generator: whatever the volume and the flow the window allows,
// the heats of every minute add up to the change of the stored energy, the generator's
// heat never exceeds what its water can give, and no layer leaves the range of the
// temperatures that enter.
TEST(Deposito, BalanceConCualquierVolumenYCaudal) {
  struct Circuito {
    const char* nombre;
    bool serpentin;
    int nodo;
  };
  const Circuito circuitos[] = {
      {"entrada a la capa 3", false, 3}, {"entrada arriba", false, 1}, {"serpentín", true, 0}};
  for (const Circuito& k : circuitos)
    for (const float volumen : {40.0f, 100.0f, 300.0f})
      for (const float caudal : {0.1f, 1.0f, 3.0f}) {
        SCOPED_TRACE(std::string(k.nombre) + " " + std::to_string(volumen) + " l " + std::to_string(caudal) + " kg/s");
        const GeometriaDeposito g = CalculaGeometriaDeposito(volumen, 1.5f, 2, kCpAgua);
        MemoriaDeposito memoria;
        std::array<float, 5> t{20, 20, 20, 20, 20};
        double generador = 0, otras = 0, almacenada = 0;
        bool enMarcha = true;
        for (int minuto = 0; minuto < 240; ++minuto) {
          EntradaDeposito e;
          e.TLocal = 20;
          e.caudalConsumo = minuto % 3 == 0 ? 0.2f : 0.0f;
          e.TRed = 10;
          // The generator's thermostat on layer 2, as the hot-water year runs it.
          if (t[1] < 45) enMarcha = true;
          if (t[1] > 60) enMarcha = false;
          const float q = enMarcha ? caudal : 0.0f;
          e.gen.T = 65;
          if (k.serpentin) {
            e.gen.caudalSerpentin = q;
            e.gen.X = FactorSerpentin(1.0f, q, kCpAgua);
          } else {
            e.gen.caudalDirecto = q;
            e.gen.nodo = k.nodo;
          }
          SalidaDeposito s;
          SimulaDepositoACS(g, kCpAgua, e, t.data(), s, &memoria);
          const double dU = CambioAlmacenada(g, s.T, t.data());
          const double eGen = s.EGenDirecto + s.ESerpGen;
          ASSERT_NEAR(dU, SumaEnergias(s), std::fabs(dU) * 1e-3 + 5.0) << "minute " << minuto;
          ASSERT_LE(eGen, q * kCpAgua * (65 - 10) * 60 * 1.0001 + 1) << "minute " << minuto;
          for (int i = 0; i < 5; ++i) {
            ASSERT_GE(s.T[i], 9.99f) << "minute " << minuto;
            ASSERT_LE(s.T[i], 65.01f) << "minute " << minuto;
          }
          generador += eGen;
          otras += SumaEnergias(s) - eGen;
          almacenada += dU;
          std::copy(s.T, s.T + 5, t.begin());
        }
        // Heat in = heat out + losses + stored, over the hours.
        EXPECT_NEAR(generador, almacenada - otras, 1e-3 * generador + 100);
        EXPECT_GT(generador, 0);
      }
}

// A coil without area exchanges nothing, whatever its flow.
TEST(Deposito, SerpentinSinAreaNoIntercambia) {
  EXPECT_EQ(FactorSerpentin(0, 0.3f, kCpAgua), 1.0f);
  const GeometriaDeposito g = CalculaGeometriaDeposito(150, 0, 2, kCpAgua);
  EntradaDeposito e;
  e.gen.caudalSerpentin = 0.3f;
  e.gen.X = FactorSerpentin(0, 0.3f, kCpAgua);
  e.gen.T = 80;
  const SalidaDeposito s = Paso(g, e, {50, 50, 50, 50, 50});
  EXPECT_EQ(s.ESerpGen, 0.0f);
  EXPECT_NEAR(s.T[2], 50, 1e-4f);
  EXPECT_EQ(s.TSalidaSerpGen, 80.0f);
}

// Mixing runs to its limit: the same as mixing the first inverted pair with
// its neighbour, over and over, until no layer is colder than the one below.
TEST(Deposito, MezclaHastaElLimiteDeLasParejas) {
  // A tank far too big to change in a minute: only the mixing moves its layers.
  const GeometriaDeposito grande = CalculaGeometriaDeposito(1e7f, 0, 2, kCpAgua);
  const EntradaDeposito e;
  const std::array<std::array<float, 5>, 4> casos{
      {{50, 60, 40, 45, 30}, {30, 31, 50, 20, 60}, {60, 50, 40, 41, 39}, {10, 20, 30, 40, 50}}};
  for (const auto& t0 : casos) {
    std::array<float, 5> t = t0;
    for (int n = 0; n < 100000; ++n) {
      int par = -1;
      for (int i : {3, 2, 1, 0})
        if (t[i] < t[i + 1]) {
          par = i;
          break;
        }
      if (par < 0) break;
      t[par] = t[par + 1] = (t[par] + t[par + 1]) * 0.5f;
    }
    const SalidaDeposito s = Paso(grande, e, t0);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(s.T[i], t[i], 2e-3f) << i;
  }
}

TEST(Intercambiador, Salidas) {
  float a, b;
  IntercambiadorTemperaturas(0.1f, 4184, 60, a, 0.8f, 0.2f, 4184, 20, b);
  EXPECT_NEAR(a, 60 - 0.8f * 40, 1e-4f);
  EXPECT_NEAR(b, 20 + 0.8f * 40 * 0.5f, 1e-4f);
  IntercambiadorTemperaturas(0.0f, 4184, 60, a, 0.8f, 0.2f, 4184, 20, b);
  EXPECT_EQ(a, 60);
  EXPECT_EQ(b, 20);
  IntercambiadorTemperaturas(0.1f, 4184, 60, a, 0.5f, 0.1f, 4184, 20, b);  // equal rates: Cmin is stream 1
  EXPECT_NEAR(a, 40, 1e-4f);
  EXPECT_NEAR(b, 40, 1e-4f);
}

CamposInstalacion Generador(const char* seleccion, const char* distribucion) {
  CamposInstalacion i;
  i.Seleccion = seleccion;
  i.Distribucion = distribucion;
  i.TipoGenerador1 = i.TipoGenerador2 = "Baja temperatura";
  AsignaCurvasDefecto(i);
  i.TaltaD = 60;
  i.TbajaD = 50;
  i.EfiIntercamb = 80;
  i.AintermbD = 1;
  i.CaudalDEP = 1000;
  i.CaudalGEN1 = 1000;
  i.QcalorCaldera1 = 20;
  i.RendCalor1 = 0.9f;
  i.QcalorCaldera2 = 20;
  i.RendCalor2 = 0.9f;
  i.QcalorBC1 = 10;
  i.WeCalor1 = 3;
  i.EControlTe = 2;
  i.QApoyoTermo = 2;
  i.TipoBC1 = "Monoblock";
  return i;
}

struct Minuto {
  float Qgen = 0, consumo = 0, apoyo = 0, m1 = 0, m2 = 0, tCarga = 0;
};

Minuto Simula(const CamposInstalacion& i, float t2, float t5, float m1, float m2, float tse, bool primero = false,
              bool hora1 = false) {
  const GeneradorACS g = PreparaGeneradorACS(i, kCpAgua);
  MinutoGenerador m;
  m.TSE = tse;
  m.THE = tse - 2;
  m.primerPaso = primero;
  m.primeraHora = hora1;
  m.TD1 = 58;
  Minuto r;
  r.m1 = m1;
  r.m2 = m2;
  r.tCarga = SimulaGeneradorACS(g, kCpAgua, t2, t5, t5, t5, m, r.Qgen, r.consumo, r.apoyo, r.m1, r.m2);
  return r;
}

TEST(GeneradorACS, TermostatoYArranques) {
  const CamposInstalacion c = Generador("1 Caldera", "Intercamb+Depósito");
  const float q = 1000.0f / 3600;
  struct Caso {
    float t2, m1Entrada, m1Salida;
  };
  // Start below TbajaD + 2 (strict), stop at TaltaD, keep the state between.
  const Caso casos[] = {{51.9f, 0, q}, {52.0f, 0, 0}, {55, q, q}, {55, 0, 0}, {60, q, 0}};
  for (const Caso& k : casos) {
    const Minuto r = Simula(c, k.t2, 40, k.m1Entrada, k.m1Entrada, 10);
    EXPECT_FLOAT_EQ(r.m1, k.m1Salida) << k.t2;
    EXPECT_FLOAT_EQ(r.m2, k.m1Salida) << k.t2;
  }
}

TEST(GeneradorACS, CasosDelGenerador) {
  const float q = 1000.0f / 3600;
  const CamposInstalacion caldera = Generador("1 Caldera", "Intercamb+Depósito");
  // Boiler through the exchanger: full power, charging water at T5 + Q / (m1 cp).
  Minuto r = Simula(caldera, 45, 40, 0, 0, 10);
  EXPECT_FLOAT_EQ(r.Qgen, 20000);
  EXPECT_NEAR(r.tCarga, 40 + 20000 / (q * kCpAgua), 1e-3f);
  EXPECT_NEAR(r.consumo, 20000 / 0.9f, 1);
  // First minute of hour 1: the inlet is 60 degC, capped at TaltaD + 5, so the heat is 0, never negative.
  r = Simula(caldera, 45, 40, 0, 0, 10, true, true);
  EXPECT_GE(r.Qgen, 0.0f);
  EXPECT_NEAR(r.tCarga, 60 + r.Qgen / (q * kCpAgua), 1e-3f);
  // First minute of another hour: the inlet is the top layer of the previous hour (58).
  r = Simula(caldera, 45, 40, 0, 0, 10, true, false);
  EXPECT_NEAR(r.Qgen, (65 - 58) * q * kCpAgua * 0.8f, 1);
  // No efficiency: nothing at all, the back-up heater included.
  CamposInstalacion sinRend = caldera;
  sinRend.RendCalor1 = 0;
  r = Simula(sinRend, 40, 40, 0, 0, 10);
  EXPECT_EQ(r.Qgen + r.consumo + r.apoyo + r.tCarga, 0.0f);

  // Heat pump: a split unit loses 1 % per metre of line.
  CamposInstalacion bc = Generador("1 BC aire-agua", "Intercamb+Depósito");
  const Minuto mono = Simula(bc, 45, 30, 0, 0, 15);
  bc.TipoBC1 = "Partida";
  bc.Distanciaext_int = 10;
  bc.Perdida_m_tub_ext_int = 1;
  EXPECT_FLOAT_EQ(PreparaGeneradorACS(bc, kCpAgua).qBombaCalor, 9000);
  const Minuto partida = Simula(bc, 45, 30, 0, 0, 15);
  EXPECT_NEAR(partida.Qgen, 0.9f * mono.Qgen, 1e-3f * mono.Qgen);
  bc.Distribucion = "Interacumu+lado_generador";
  // Pumps off and layer 2 below TbajaD: no heat pump, but the back-up heater.
  CamposInstalacion sinBomba = bc;
  sinBomba.CaudalGEN1 = 0;
  const Minuto apoyo = Simula(sinBomba, 48, 30, 0, 0, 15);
  EXPECT_EQ(apoyo.Qgen, 0.0f);
  EXPECT_FLOAT_EQ(apoyo.apoyo, 2000);
  const Minuto sinApoyo = Simula(bc, 53, 30, q, 0, 15);
  EXPECT_EQ(sinApoyo.apoyo, 0.0f);

  // Hybrid: at the change-over temperature the boiler runs, above it the heat pump.
  const CamposInstalacion hibrida = Generador("1 BC aire-agua + 1 Caldera", "Interacumu+lado_generador");
  const Minuto frio = Simula(hibrida, 45, 30, 0, 0, 2.0f);
  const Minuto templado = Simula(hibrida, 45, 30, 0, 0, 2.1f);
  EXPECT_NEAR(frio.consumo, frio.Qgen / 0.9f, 1);
  EXPECT_LT(templado.consumo, templado.Qgen);  // a heat pump uses less than it gives
  EXPECT_EQ(frio.apoyo + templado.apoyo, 0.0f);

  // A coil without area passes no heat and divides by nothing.
  CamposInstalacion sinArea = Generador("1 Caldera", "Interacumu+lado_generador");
  sinArea.AintermbD = 0;
  r = Simula(sinArea, 45, 30, 0, 0, 10);
  EXPECT_EQ(r.Qgen, 0.0f);
  EXPECT_TRUE(std::isfinite(r.tCarga));
}

}  // namespace
