// The fixture buildings run with their own installations: golden monthly final energy by
// carrier and service, and bookings that add up to the installations' own totals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "EdificioAbierto.h"
#include "engine/demanda/ResultadosHorarios.h"

namespace {

namespace M = MensualBC;

const char* const kEdificios[] = {"casa_D3", "bloque_B4", "oficina_C2"};

using pruebas_instalaciones::Abierto;

// clang-format off
struct Fila {
  const char* nombre;
  int acs, cal, ref;  // monthly arrays; -1 none
};
constexpr Fila kFilas[] = {
    {"Electricidad",  M::ElecEquiposACS,   M::ElecEquiposCalefaccion,   M::ElecEquiposRefrigeracion},
    {"GasNatural",    M::GasNaturalACS,    M::GasNaturalCalefaccion,    M::GasNaturalRefrigeracion},
    {"Gasoleo_C",     M::GasoleoCACS,      M::GasoleoCCalefaccion,      M::GasoleoCRefrigeracion},
    {"GLP",           M::GLPACS,           M::GLPCalefaccion,           M::GLPRefrigeracion},
    {"Carbon",        M::CarbonACS,        M::CarbonCalefaccion,        M::CarbonRefrigeracion},
    {"Biomasa_Pellet", M::BiomasaPelletACS, M::BiomasaPelletCalefaccion, M::BiomasaPelletRefrigeracion},
    {"Biomasa_Otros", M::BiomasaOtrosACS,  M::BiomasaOtrosCalefaccion,  M::BiomasaOtrosRefrigeracion},
    {"Auxiliares",    M::ElecBombasACS,    M::ElecVentiladoresCalefaccion, M::ElecVentiladoresRefrigeracion},
    {"Bombas",        -1,                  M::ElecBombasCalefaccion,    M::ElecBombasRefrigeracion},
    {"Defecto",       M::DefectoACS,       M::DefectoCalefaccion,       M::DefectoRefrigeracion},
};
// clang-format on
constexpr int kCarriers = 7;  // the first rows: final energy of the installations' generators

float Valor(const BaseCalculo& b, int n, int m) { return n < 0 ? 0.0f : b.Mes(n)[static_cast<std::size_t>(m)]; }

// Final energy of the generators booked by carrier and service adds up, over the year, to
// the installations' own totals; and each fixture uses its own generators' carriers.
TEST(EnergiaFinal, ReservasCuadranConLasInstalaciones) {
  for (const char* nombre : kEdificios) {
    Abierto a(nombre);
    ASSERT_TRUE(a.Calcula()) << nombre;
    double reservado = 0;
    for (int m = 1; m <= 12; ++m)
      for (int f = 0; f < kCarriers; ++f)
        reservado +=
            Valor(a.base(), kFilas[f].acs, m) + Valor(a.base(), kFilas[f].cal, m) + Valor(a.base(), kFilas[f].ref, m);
    double instalaciones = 0;
    for (int s = 0; s < a.edificio().NumSistemasResidenciales(); ++s) {
      SistemaResidencial& v = *a.edificio().GetSistemaResidencial(s);
      for (int n = 0; n < v.NumInstalaciones(); ++n)
        instalaciones += v.GetInstalacion(n)->TotalesGlobales[TotalGlobalInstalacion::ConsumoTotal];
    }
    EXPECT_GT(reservado, 0.0) << nombre;
    EXPECT_NEAR(reservado, instalaciones, 1e-3 * reservado) << nombre;
  }
  Abierto casa("casa_D3");
  ASSERT_TRUE(casa.Calcula());
  float gas = 0, elec = 0;
  for (int m = 1; m <= 12; ++m) {
    gas += Valor(casa.base(), M::GasNaturalCalefaccion, m) + Valor(casa.base(), M::GasNaturalACS, m);
    elec += Valor(casa.base(), M::ElecEquiposCalefaccion, m);
  }
  EXPECT_GT(gas, 0.0f);
  EXPECT_EQ(elec, 0.0f);
}

// Golden monthly final energy of the three fixtures with their installations (kWh, whole
// building), within 0.01 kWh plus 0.5 %.
TEST(EnergiaFinal, EnergiaFinalMensualDeReferencia) {
  const std::filesystem::path fichero = pruebas::fixtures() / "edificios" / "energia_final_mensual.txt";
  std::ostringstream calculado;
  for (const char* nombre : kEdificios) {
    Abierto a(nombre);
    ASSERT_TRUE(a.Calcula()) << nombre;
    for (const Fila& f : kFilas) {
      float ano = 0;
      for (int m = 1; m <= 12; ++m)
        ano += std::fabs(Valor(a.base(), f.acs, m)) + std::fabs(Valor(a.base(), f.cal, m)) +
               std::fabs(Valor(a.base(), f.ref, m));
      if (ano == 0.0f) continue;
      for (int m = 1; m <= 12; ++m) {
        char linea[200];
        std::snprintf(linea, sizeof linea, "%s %d %s %.4f %.4f %.4f\n", nombre, m, f.nombre, Valor(a.base(), f.acs, m),
                      Valor(a.base(), f.cal, m), Valor(a.base(), f.ref, m));
        calculado << linea;
      }
    }
  }
  if (std::getenv("TALVO_REGENERA")) pruebas::writeFile(fichero, calculado.str());
  std::istringstream esperado(pruebas::readFile(fichero)), obtenido(calculado.str());
  std::string n1, n2, c1, c2;
  int m1 = 0, m2 = 0;
  float e[3], o[3];
  int filas = 0;
  while (esperado >> n1 >> m1 >> c1 >> e[0] >> e[1] >> e[2]) {
    ASSERT_TRUE(obtenido >> n2 >> m2 >> c2 >> o[0] >> o[1] >> o[2]) << n1 << " " << m1 << " " << c1;
    ASSERT_EQ(n1 + c1, n2 + c2);
    ASSERT_EQ(m1, m2);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(o[k], e[k], 0.01f + 0.005f * std::fabs(e[k])) << n1 << " " << m1 << " " << c1 << " " << k;
    ++filas;
  }
  EXPECT_FALSE(obtenido >> n2) << "more rows than the golden file";
  EXPECT_GT(filas, 0);
}

// The run the user sees writes its installations' figures into the hourly results table,
// every attribute once in an hour.
TEST(EnergiaFinal, TablaHorariaConLasInstalaciones) {
  Abierto a("bloque_B4");
  ASSERT_TRUE(a.Calcula());
  const std::string tabla = pruebas::readFile(engine::demanda::RutaResultadosHorarios());
  const std::size_t inicio = tabla.find("<Item ", tabla.find("<Item ") + 1);
  ASSERT_NE(inicio, std::string::npos);
  const std::string item = tabla.substr(inicio, tabla.find("/>", inicio) - inicio);
  for (const char* nombre : {" _1QACC_BC=", " _2QREF_ES=", " _2QTREF_ES="})
    EXPECT_NE(item.find(nombre), std::string::npos) << nombre << " in " << item;
  std::istringstream atributos(item);
  std::string a1;
  std::map<std::string, int> veces;
  while (atributos >> a1)
    if (const auto igual = a1.find('='); igual != std::string::npos) ++veces[a1.substr(0, igual)];
  for (const auto& [nombre, n] : veces) EXPECT_EQ(n, 1) << nombre;
}

}  // namespace
