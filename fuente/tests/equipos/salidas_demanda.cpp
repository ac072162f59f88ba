// Hourly result attributes, hot-water demand and the hourly draw.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/equipos/DemandaACS.h"
#include "engine/equipos/SalidasHorarias.h"

using namespace engine::equipos;

namespace {

struct Hora : SalidaHora {
  std::map<std::string, std::string> atributos;
  std::vector<std::string> orden;
  void Anade(std::string_view n, std::string_view v) override {
    EXPECT_EQ(atributos.count(std::string(n)), 0u) << "repeated " << n;
    atributos[std::string(n)] = std::string(v);
    orden.emplace_back(n);
  }
};

TEST(SalidasHorarias, NombresYFormato) {
  Hora h;
  SalidaHorariaCaudal(CaudalDeNombre("CaudalRET"), 12.346f, h, 0);
  SalidaHorariaCaudal(CaudalDeNombre("CaudalRET"), 1.0f, h, 2);
  SalidaHorariaCaudal(CaudalDeNombre("CaudalCAPST"), 5.0f, h, 4);
  SalidaHorariaTemperaturaACS(TemperaturaACSDeNombre("Temp"), 54.6f, h, 0);
  SalidaHorariaTemperaturaACS(TemperaturaACSDeNombre("60"), 123.4f, h, 0);
  SalidaHorariaDeposito(58.123f, 57, 56, 55, 54, h, 0);
  SalidaHorariaPerdida(PerdidaDeNombre("perdidaDepSolar"), 0.5f, h, 1);
  SalidaHorariaEmisores(EmisoresDeNombre("EmisoresR"), 0.25f, h, 0);
  SalidaHorariaCaptadores(1.5f, h, 0);
  SalidaHorariaCaudal(CaudalDeNombre("otro"), 1.0f, h, 0);  // not a listed name: nothing
  const std::map<std::string, std::string> esperado = {
      {"1WRET", "12,3460"}, {"3WRET", "1,0000"},   {"5WCS", "5,0000"},  {"1TWC", "55"},     {"1CW60", "123"},
      {"1TD1_", "58,12"},   {"1TD2_", "57,00"},    {"1TD3_", "56,00"},  {"1TD4_", "55,00"}, {"1TD5_", "54,00"},
      {"2PDS", "0,5000"},   {"1WVEMIR", "0,2500"}, {"1EASC", "1,5000"},
  };
  EXPECT_EQ(h.atributos, esperado);
}

TEST(SalidasHorarias, BombasDeACSPorVivienda) {
  struct Caso {
    const char* nombre;
    int uso, factor;
    bool central;
    int nv;
    float esperado;
  };
  const Caso casos[] = {
      {"CaudalGEN1", 0, 1, false, 0, 50},      {"CaudalGEN1", 1, 12, false, 0, 600},
      {"CaudalGEN1", 2, 20, true, 20, 2.5f},   {"CaudalGEN1", 2, 20, false, 20, 50},
      {"CaudalDEPST", 2, 20, false, 20, 2.5f}, {"CaudalCAPST", 1, 12, false, 0, 50},
  };
  for (const Caso& c : casos) {
    Hora h;
    SalidaCaudalesACS(CaudalDeNombre(c.nombre), 3000, c.uso, c.factor, c.central, c.nv, h, 0);
    ASSERT_EQ(h.orden.size(), 1u) << c.nombre;
    EXPECT_FLOAT_EQ(FiguraCaudalACS(CaudalDeNombre(c.nombre), 3000, c.uso, c.factor, c.central, c.nv), c.esperado);
  }
  Hora h;
  SalidaCaudalesACS(Caudal::SBZ, 3000, 0, 1, false, 0, h, 0);
  EXPECT_TRUE(h.orden.empty());
}

TEST(SalidasHorarias, ResultadosDeGenerador) {
  Hora a;
  SalidaHorariaGenerador("CAL", "Equipo Split", 2.5f, 0, 1.0f, a, 0, "");
  EXPECT_EQ(a.orden, (std::vector<std::string>{"1QCAL_ES", "1CCAL_ES", "1RendCAL_ES"}));
  EXPECT_EQ(a.atributos["1RendCAL_ES"], "2,5000");
  Hora b;
  SalidaHorariaGenerador("REF", "Caudal refrigerante variable", 3.0f, 4.0f, 1.6f, b, 1, "");
  const std::map<std::string, std::string> esperado = {
      {"2QREF_VRV", "3,0000"}, {"2CREF_VRV", "1,6000"}, {"2RendREF_VRV", "2,5000"}, {"2QTREF_VRV", "4,0000"}};
  EXPECT_EQ(b.atributos, esperado);
  Hora c;
  SalidaHorariaGenerador("ACS", "1 BC aire-agua + 1 Caldera", 0, 0, 0, c, 0, "BC");
  SalidaHorariaGenerador("ACS", "1 BC aire-agua + 1 Caldera", 0, 0, 0, c, 0, "CA");
  SalidaHorariaGenerador("ACS", "Sin sufijo", 1, 0, 1, c, 0, "");
  EXPECT_EQ(c.atributos["1RendACS_BC"], "0,0000");
  EXPECT_EQ(c.atributos.count("1QACS_CA"), 1u);
  EXPECT_EQ(c.orden.size(), 6u);
  EXPECT_EQ(SufijoGenerador("1 BC aire-agua", "RA"), "_RA");
  EXPECT_EQ(SufijoGenerador("Rend. estacional", ""), "_RER");
}

Ventilacion Viviendas(int n, int dormitorios) {
  Ventilacion v;
  v.Tipologias[0] = {n, dormitorios, 0, 1};
  return v;
}

TEST(DemandaACS, Diaria) {
  DatosGenerales res;
  struct Caso {
    int viviendas, dormitorios;
    float ocupantes, factor, demanda;
  };
  const Caso casos[] = {{1, 3, 4, 1.0f, 112},
                        {10, 2, 30, 0.95f, 798},
                        {11, 2, 33, 0.90f, 831.6f},
                        {1, 8, 7, 1.0f, 196},
                        {2, 0, 0, 1.0f, 0}};
  for (const Caso& c : casos) {
    const Ventilacion v = Viviendas(c.viviendas, c.dormitorios);
    EXPECT_FLOAT_EQ(OcupantesViviendas(v), c.ocupantes);
    EXPECT_FLOAT_EQ(FactorCentralizacionACS(v), c.factor);
    EXPECT_NEAR(DemandaACSDiaria(res, v, 100), c.demanda, 1e-3f);
  }
  DatosGenerales t;
  t.Tipologia_edificio = 5;
  t.Nm2_p = 10;
  const Ventilacion v = Viviendas(1, 3);
  t.CriterioACS = "Otros";
  EXPECT_EQ(DemandaACSDiaria(t, v, 1000), 0.0f);
  t.CriterioACS = "Oficinas";
  EXPECT_FLOAT_EQ(DemandaACSDiaria(t, v, 1000), 200);
  t.CriterioACS = "no listado";
  EXPECT_FLOAT_EQ(DemandaACSDiaria(t, v, 1000), 5500);
  EXPECT_TRUE(ErrorDemandaACS(t).empty());
  t.Nm2_p = 0;  // refused before a run, no demand here
  EXPECT_EQ(DemandaACSDiaria(t, v, 1000), 0.0f);
  EXPECT_FALSE(ErrorDemandaACS(t).empty());
  EXPECT_EQ(ContribucionSolarMinimaACS(5000), 70);
  EXPECT_EQ(ContribucionSolarMinimaACS(4999.9f), 60);
  BaseCalculo base;
  GuardaDemandaACS(base, 6000);
  EXPECT_EQ(base.DemandaACSDia, 6000);
  EXPECT_EQ(base.ContribucionSolarMinima, 70);
}

TEST(DemandaACS, Anual) {
  DatosAguaRed a;
  for (int m = 1; m <= 12; ++m) a[m] = 10;
  const double exacto = 100.0 / 24 * 4.184 * 50 * 8760 / 3600;
  EXPECT_NEAR(DemandaEnergiaACSAnual(100, a), exacto, 1.0);
}

TEST(DemandaACS, CaudalDeLaHora) {
  engine::SerieHoraria perfil{};
  perfil[10] = 10;
  DatosAguaRed a;
  for (int m = 1; m <= 12; ++m) a[m] = 10;
  const float q60 = 200 * 0.1f / 3600;
  struct Caso {
    float tImp, tBaja;
    bool usarDep;
    float tDep;
    bool usarSol;
    float tSol;
    float caudal, entrega;
  };
  const Caso casos[] = {
      {50, 50, false, 60, false, 60, 0.0069444f, 50},
      {60, 50, false, 60, false, 60, q60, 60},
      {60, 50, true, 45, false, 60, q60 * 50 / 40, 50},
      {60, 50, true, 70, false, 60, q60 * 50 / 60, 70},
      {55, 50, false, 60, true, 50, q60 * 50 / 45, 55},  // solar top below production: production
      {55, 50, false, 60, true, 65, q60 * 50 / 55, 65},
      {8, 50, false, 60, false, 60, q60, 60},  // not above the mains: the 60 degC flow
  };
  for (const Caso& c : casos) {
    float t = 0;
    EXPECT_NEAR(DemandaACSHora(10, perfil, 200, a, c.tBaja, c.tImp, c.usarDep, c.tDep, c.usarSol, c.tSol, t), c.caudal,
                1e-7f);
    EXPECT_EQ(t, c.entrega);
  }
  float t = 0;
  EXPECT_EQ(DemandaACSHora(11, perfil, 200, a, 50, 50, true, 40, true, 40, t), 0.0f);
  EXPECT_EQ(t, 60);
}

}  // namespace
