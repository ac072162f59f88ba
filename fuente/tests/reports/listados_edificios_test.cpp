// The listings of the fixture buildings after their run: consumption rows add up,
// by carrier and service, to what the run booked, and each installation has one generator row
// in the listing of every use it serves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "../instalaciones/EdificioAbierto.h"
#include "engine/contabilidad/Indicadores.h"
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

// Every carrier of every service the run booked is in the listing, pumps and fans included,
// and nothing else is: the rows of one carrier and service add up to the run's.
TEST(ListadosEdificios, LosConsumosCuadranConLaEnergiaReservada) {
  using Clave = std::pair<std::string, std::string>;  // carrier, service
  for (const char* nombre : kEdificios) {
    Calculado& c = Corrido(nombre);
    const Edificio& e = c.edificio();
    const BaseCalculo& b = c.base();
    const double area = e.GetRecinto(0)->Suelo_habitable_m2;
    const DatosGenerales dg = e.GetDatosGenerales();

    std::map<Clave, double> esperado;
    for (const Portador& p : kPortadores) {
      const std::string v = TFunBas::EtiquetaCombustible(p.combustible);
      esperado[{v, "ACS"}] += Meses(b, p.acs);
      esperado[{v, "CAL"}] += Meses(b, p.cal);
      esperado[{v, "REF"}] += Meses(b, p.ref);
    }
    // The services' pumps and fans, electricity the certificate counts beside the generators'.
    esperado[{"ELECTRICIDAD", "ACS"}] += Meses(b, M::ElecBombasACS);
    esperado[{"ELECTRICIDAD", "CAL"}] += Meses(b, M::ElecBombasCalefaccion) + Meses(b, M::ElecVentiladoresCalefaccion);
    esperado[{"ELECTRICIDAD", "REF"}] +=
        Meses(b, M::ElecBombasRefrigeracion) + Meses(b, M::ElecVentiladoresRefrigeracion);
    if (dg.N_colec_term > 0)
      esperado[{"MEDIOAMBIENTE", "ACS"}] +=
          Meses(b, M::EnergiaCaptada) - Meses(b, M::PerdidasTuberiasCampo) - Meses(b, M::PerdidasDepositoSolar);
    esperado[{"GASNATURAL", "ACS"}] += b.Mes(M::DefectoACS)[0] * area;
    esperado[{"GASNATURAL", "CAL"}] += b.Mes(M::DefectoCalefaccion)[0] * area;
    esperado[{"ELECTRICIDAD", "REF"}] += b.Mes(M::DefectoRefrigeracion)[0] * area;
    if (dg.TipoVentilacion2 == "Mecanica") esperado[{"ELECTRICIDAD", "VEN"}] += b.Mes(M::ElecVentilacion)[0];
    // A tertiary building's lighting is electricity it buys too.
    if (dg.EsTerciario()) {
      EXPECT_GT(b.Mes(M::ElecIluminacion)[0], 0.0f) << nombre;
      esperado[{"ELECTRICIDAD", "ILU"}] += b.Mes(M::ElecIluminacion)[0];
    }
    if (std::string(nombre) == "bloque_B4") {
      EXPECT_GT(Meses(b, M::ElecBombasACS), 10.0) << nombre;  // its hot-water pumps
    }

    std::map<Clave, double> listado, tolerancia;
    for (const CONSUMO& f : listados::FilasConsumos(e, b, '.')) {
      const std::optional<double> v = platform::parseDouble(f.Cantidad);
      ASSERT_TRUE(v) << nombre << " " << f.Sistema << " " << f.Cantidad;
      listado[{f.Vector, f.Servicio}] += *v;
      tolerancia[{f.Vector, f.Servicio}] += 0.5 + 1e-4 * std::fabs(*v);  // whole numbers, five digits at most
    }
    double total = 0;
    for (const auto& [clave, energia] : esperado) {
      EXPECT_NEAR(listado[clave], energia, tolerancia[clave] + 1e-4 * std::fabs(energia))
          << nombre << " " << clave.first << " " << clave.second;
      total += energia;
    }
    EXPECT_GT(total, 0.0) << nombre;
    for (const auto& [clave, energia] : listado)
      EXPECT_TRUE(esperado.count(clave)) << nombre << " " << clave.first << " " << clave.second;

    // The electricity listed for the services and the fans, less what the panels gave them, is
    // what the certificate file says the building buys for them (the lighting row is the
    // run's, above; the file rates it from the certification's own figures).
    double electricidad = 0, margen = 0;
    for (const auto& [clave, energia] : listado)
      if (clave.first == "ELECTRICIDAD" && clave.second != "ILU") {
        electricidad += energia;
        margen += tolerancia[clave];
      }
    for (int n : {M::FVCompensaACS, M::FVCompensaCalefaccion, M::FVCompensaRefrigeracion, M::FVCompensaVentilacion})
      electricidad -= Meses(b, n);
    double fichero = 0;
    for (const auto& v : engine::contabilidad::EnergiaFinalPorVector(b, static_cast<float>(area), dg.EsTerciario()))
      if (v.vector == engine::contabilidad::Vector::Electricidad)
        fichero = (v.final.calefaccion + v.final.refrigeracion + v.final.acs) * area;
    EXPECT_NEAR(electricidad, fichero, margen + 1e-4 * fichero) << nombre;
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
