// The listings of the fixture buildings after their run: consumption rows add up,
// by carrier, to what the run booked, and each installation has one generator row
// in the listing of every use it serves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "../instalaciones/EdificioAbierto.h"
#include "funbas/Codigos.h"
#include "platform/Numbers.h"
#include "reports/ListadoConsumos.h"
#include "reports/ListadosEquipos.h"

namespace {

namespace M = MensualBC;
using listados::ServicioEquipos;
using listados::Variante;

const char* const kEdificios[] = {"casa_D3", "bloque_B4", "oficina_C2"};

using Calculado = pruebas_instalaciones::Abierto;

// Each fixture building is run once for all the tests of this file.
Calculado& Corrido(const char* nombre) {
  static std::map<std::string, std::unique_ptr<Calculado>> calculados;
  std::unique_ptr<Calculado>& c = calculados[nombre];
  if (!c) {
    c = std::make_unique<Calculado>(nombre);
    EXPECT_TRUE(c->Calcula()) << nombre;
  }
  return *c;
}

// clang-format off
struct Portador {
  const char* combustible;
  int acs, cal, ref;
};
constexpr Portador kPortadores[] = {
    {"Electricidad",   M::ElecEquiposACS,   M::ElecEquiposCalefaccion,   M::ElecEquiposRefrigeracion},
    {"GasNatural",     M::GasNaturalACS,    M::GasNaturalCalefaccion,    M::GasNaturalRefrigeracion},
    {"Gasoleo_C",      M::GasoleoCACS,      M::GasoleoCCalefaccion,      M::GasoleoCRefrigeracion},
    {"GLP",            M::GLPACS,           M::GLPCalefaccion,           M::GLPRefrigeracion},
    {"Carbon",         M::CarbonACS,        M::CarbonCalefaccion,        M::CarbonRefrigeracion},
    {"Biomasa_Pellet", M::BiomasaPelletACS, M::BiomasaPelletCalefaccion, M::BiomasaPelletRefrigeracion},
    {"Biomasa_Otros",  M::BiomasaOtrosACS,  M::BiomasaOtrosCalefaccion,  M::BiomasaOtrosRefrigeracion},
    {"MedioAmbiente",  M::MedioAmbienteACS, M::MedioAmbienteCalefaccion, M::MedioAmbienteRefrigeracion},
};
// clang-format on

double Meses(const BaseCalculo& b, int n) {
  double t = 0;
  for (std::size_t m = 1; m <= 12; ++m) t += b.Mes(n)[m];
  return t;
}

TEST(ListadosEdificios, LosConsumosCuadranConLaEnergiaReservada) {
  for (const char* nombre : kEdificios) {
    Calculado& c = Corrido(nombre);
    const Edificio& e = c.edificio();
    const BaseCalculo& b = c.base();
    const double area = e.GetRecinto(0)->Suelo_habitable_m2;
    const DatosGenerales dg = e.GetDatosGenerales();

    std::map<std::string, double> esperado;
    for (const Portador& p : kPortadores)
      esperado[TFunBas::EtiquetaCombustible(p.combustible)] += Meses(b, p.acs) + Meses(b, p.cal) + Meses(b, p.ref);
    if (dg.N_colec_term > 0)
      esperado["MEDIOAMBIENTE"] +=
          Meses(b, M::EnergiaCaptada) - Meses(b, M::PerdidasTuberiasCampo) - Meses(b, M::PerdidasDepositoSolar);
    esperado["GASNATURAL"] += (b.Mes(M::DefectoACS)[0] + b.Mes(M::DefectoCalefaccion)[0]) * area;
    esperado["ELECTRICIDAD"] += b.Mes(M::DefectoRefrigeracion)[0] * area;
    if (dg.TipoVentilacion2 == "Mecanica") esperado["ELECTRICIDAD"] += b.Mes(M::ElecVentilacion)[0];
    // A tertiary building's lighting is electricity it buys too.
    if (dg.EsTerciario()) {
      EXPECT_GT(b.Mes(M::ElecIluminacion)[0], 0.0f) << nombre;
      esperado["ELECTRICIDAD"] += b.Mes(M::ElecIluminacion)[0];
    }

    std::map<std::string, double> listado, tolerancia;
    for (const CONSUMO& f : listados::FilasConsumos(e, b, '.')) {
      const std::optional<double> v = platform::parseDouble(f.Cantidad);
      ASSERT_TRUE(v) << nombre << " " << f.Sistema << " " << f.Cantidad;
      listado[f.Vector] += *v;
      tolerancia[f.Vector] += 0.5 + 1e-4 * std::fabs(*v);  // whole numbers, five digits at most
    }
    double total = 0;
    for (const auto& [vector, energia] : esperado) {
      EXPECT_NEAR(listado[vector], energia, tolerancia[vector] + 1e-4 * std::fabs(energia)) << nombre << " " << vector;
      total += energia;
    }
    EXPECT_GT(total, 0.0) << nombre;
    for (const auto& [vector, energia] : listado) EXPECT_TRUE(esperado.count(vector)) << nombre << " " << vector;
  }
}

// The report prints the year of the heating demand: positive, the months' total with its sign turned.
TEST(ListadosEdificios, LaDemandaDeCalefaccionDelAnoEsPositiva) {
  for (const char* nombre : kEdificios) {
    const BaseCalculo& b = Corrido(nombre).base();
    const float ano = b.Mes(M::DemandaCalefaccion)[0];
    EXPECT_GT(ano, 0.0f) << nombre;
    EXPECT_NEAR(ano, -Meses(b, M::DemandaCalefaccion), 1e-4 * ano) << nombre;
  }
}

bool Sirve(const std::string& tipo, ServicioEquipos s) {
  switch (s) {
    case ServicioEquipos::Calefaccion: return tipo.find("Calefaccion") != std::string::npos;
    case ServicioEquipos::Refrigeracion: return tipo.find("Refrigeracion") != std::string::npos;
    case ServicioEquipos::ACS: return tipo.find("ACS") != std::string::npos;
  }
  return false;
}

TEST(ListadosEdificios, CadaInstalacionUnaVezPorUsoQueSirve) {
  for (const char* nombre : kEdificios) {
    Calculado& c = Corrido(nombre);
    const Edificio& e = c.edificio();
    for (const ServicioEquipos s : {ServicioEquipos::Calefaccion, ServicioEquipos::Refrigeracion, ServicioEquipos::ACS})
      for (const Variante v : {Variante::Certificado, Variante::Cumplimiento}) {
        const listados::ListadoEquipos l = listados::FilasEquipos(e, s, v, '.');
        double potencias = 0;
        for (const listados::FilaEquipo& f : l.filas) {
          if (f.sistema < 0) continue;
          EXPECT_NE(f.fila.Generador, "-") << nombre << " service " << f.sistema;
          if (!f.fila.Potencia.empty()) potencias += platform::parseDouble(f.fila.Potencia).value_or(-1e9);
        }
        for (int k = 0; k < e.NumSistemasResidenciales(); ++k) {
          const SistemaResidencial& sistema = *e.GetSistemaResidencial(k);
          int principales = 0, respaldos = 0;
          for (const listados::FilaEquipo& f : l.filas)
            if (f.sistema == k) (f.respaldo ? respaldos : principales)++;
          EXPECT_EQ(principales, Sirve(sistema.GetTipo(), s) ? 1 : 0) << nombre << " " << sistema.GetTipo();
          EXPECT_EQ(respaldos, principales && sistema.GetInstalacion(0)->Seleccion == "1 BC aire-agua + 1 Caldera")
              << nombre;
        }
        // The total is the listed generators' power.
        const std::optional<double> total = platform::parseDouble(l.total.Valor);
        EXPECT_NEAR(total.value_or(0.0), potencias, 1e-3 * potencias + 0.01) << nombre << " " << l.total.Nombre;
      }
  }
}

}  // namespace
