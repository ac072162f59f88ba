// One basis for every final-energy figure: the registry file's carriers converted with the
// file's own factors give its primary energy and CO2, for the building and for each measure;
// a measure's saving has the same sign in the file and the PDF; every row of a measure page
// adds up, lighting with the services.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Certificado.h"
#include "platform/Numbers.h"
#include "platform/ValidaEsquema.h"
#include "platform/Xml.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorCertificadoSecciones.h"
#include "reports/RellenaVariables.h"
#include "results/Mejoras.h"

namespace {

using Cambios = std::vector<std::pair<std::string, std::string>>;

struct Caso {
  const char* nombre;
  const char* fixture;
  Cambios cambios;
};

const Caso kCasos[] = {
    {"oficina C2", "oficina_C2", {}},
    {"oficina alfa3",
     "oficina_C2",
     {{"Provincia", "Las Palmas"},
      {"Ciudad", "Palmas de Gran Canaria (Las)"},
      {"asnm", "13"},
      {"latitud", "28,1"},
      {"zona_temperatura", "alfa3c"}}},
    {"oficina E1",
     "oficina_C2",
     {{"Provincia", "Burgos"},
      {"Ciudad", "Burgos"},
      {"asnm", "929"},
      {"latitud", "42,34"},
      {"zona_temperatura", "E1"}}},
    // The block moved to a zone whose scale the tables hold for blocks.
    {"bloque D1",
     "bloque_B4",
     {{"Provincia", "Lugo"}, {"Ciudad", "Lugo"}, {"asnm", "465"}, {"latitud", "43,01"}, {"zona_temperatura", "D1"}}},
};

// Walls, photovoltaics, and heating, cooling and hot water replaced by electric generators;
// a solar share of the hot water.
const std::vector<int> kMedidas = {11, 165, 178, 183, 192, 195};

double Num(const platform::XmlNode& n) {
  const auto v = platform::parseDouble(n.text());
  EXPECT_TRUE(v.has_value()) << n.text();
  return v.value_or(0);
}

// The PDF's figure: its first line, decimal comma; "-" is none.
double DelPdf(const std::string& texto) {
  std::string t = texto.substr(0, texto.find("<BR>"));
  for (char& ch : t)
    if (ch == ',') ch = '.';
  const auto v = platform::parseDouble(t);
  EXPECT_TRUE(v.has_value()) << texto;
  return v.value_or(0);
}

struct Servicios {
  double cal = 0, ref = 0, acs = 0, ilu = 0, global = 0;
};

Servicios DeNodo(const platform::XmlNode& n, bool terciario) {
  Servicios s;
  s.cal = Num(n.child("Calefaccion"));
  s.ref = Num(n.child("Refrigeracion"));
  s.acs = Num(n.child("ACS"));
  if (terciario) s.ilu = Num(n.child("Iluminacion"));
  s.global = Num(n.child("Global"));
  return s;
}

TEST(CertificadoBases, EnergiaFinalPorVectoresDaLaPrimariaYLasEmisiones) {
  bool algunoConGas = false, algunoSoloElectrico = false;
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nombre);
    pruebas_informe::EdificioCertificado c(caso.fixture, caso.cambios);
    ASSERT_TRUE(c.lista);
    const bool terciario = c.edificio().GetDatosGenerales().EsTerciario();
    std::vector<int> ranuras = {1};
    ranuras.insert(ranuras.end(), kMedidas.begin(), kMedidas.end());
    mejoras::OpcionesEstudio o;
    o.hilos = 2;
    const mejoras::ResultadoEstudio r = mejoras::EstudioMejoras(c.estado).CalculaRanuras(ranuras, o);
    ASSERT_TRUE(r.noEvaluadas.empty());
    EstudioModificaciones est = c.edificio().GetEstudioModificaciones();
    for (int s : kMedidas) est.MejoraSeleccionada[static_cast<std::size_t>(s)] = 1;
    c.edificio().SetEstudioModificaciones(est);

    // Valid as written, against the official schema.
    const platform::XmlOpenResult leido = c.Certificado("bases_certi.xml");
    ASSERT_TRUE(leido.ok) << leido.message;
    const platform::XmlNode consumo = leido.root.child("Consumo");
    const platform::XmlNode vectores = consumo.child("EnergiaFinalVectores");
    const platform::XmlNode paso = consumo.child("FactoresdePaso");

    // The building: each service's carriers by their factors, and the carriers' globals.
    struct Conversion {
      const char* factores;
      platform::XmlNode valores;
    };
    const Conversion conversiones[] = {{"FinalAPrimariaNoRenovable", consumo.child("EnergiaPrimariaNoRenovable")},
                                       {"FinalAEmisiones", leido.root.child("EmisionesCO2")}};
    double finalEdificio = 0, factorElectricidad[2] = {}, factorGas[2] = {};
    bool conGas = false;
    for (int i = 0; i < vectores.childCount(); ++i) {
      const platform::XmlNode n = vectores.child(i);
      const Servicios s = DeNodo(n, terciario);
      EXPECT_NEAR(s.cal + s.ref + s.acs + s.ilu, s.global, 0.025) << n.name();
      finalEdificio += s.global;
      if (n.name().rfind("Electricidad", 0) != 0 && s.global > 0.005) {
        // Gas (the default systems') is the one fuel of these buildings beside the grid.
        EXPECT_EQ(n.name(), "GasNatural");
        conGas = true;
      }
    }
    for (std::size_t t = 0; t < 2; ++t) {
      const Conversion& cv = conversiones[t];
      SCOPED_TRACE(cv.factores);
      Servicios esperado;
      for (int i = 0; i < vectores.childCount(); ++i) {
        const platform::XmlNode n = vectores.child(i);
        const double f = Num(paso.child(cv.factores).child(n.name()));
        if (n.name().rfind("Electricidad", 0) == 0) factorElectricidad[t] = f;
        if (n.name() == "GasNatural") factorGas[t] = f;
        const Servicios s = DeNodo(n, terciario);
        esperado.cal += s.cal * f, esperado.ref += s.ref * f, esperado.acs += s.acs * f, esperado.ilu += s.ilu * f;
        esperado.global += s.global * f;
      }
      const Servicios archivo = DeNodo(cv.valores, terciario);
      const auto cerca = [](double a, double b) { return std::fabs(a - b) <= 0.03 + 0.002 * std::fabs(b); };
      EXPECT_TRUE(cerca(esperado.cal, archivo.cal)) << esperado.cal << " " << archivo.cal;
      EXPECT_TRUE(cerca(esperado.ref, archivo.ref)) << esperado.ref << " " << archivo.ref;
      EXPECT_TRUE(cerca(esperado.acs, archivo.acs)) << esperado.acs << " " << archivo.acs;
      EXPECT_TRUE(cerca(esperado.ilu, archivo.ilu)) << esperado.ilu << " " << archivo.ilu;
      EXPECT_TRUE(cerca(esperado.global, archivo.global)) << esperado.global << " " << archivo.global;
    }
    // The study's building without measures is the building filed.
    est = c.edificio().GetEstudioModificaciones();
    EXPECT_NEAR(est.EnergiaFinalTotal[1], finalEdificio, 0.05);

    algunoConGas |= conGas;
    algunoSoloElectrico |= !conGas;

    // The measures, whose generators run on electricity: each service's final energy splits
    // into grid and (where the building burns it) gas so that both its primary energy and
    // its CO2 come out, each carrier by the file's factors; their saving of the same sign
    // in the file and the PDF.
    TALVO_TO_MODELOCERTIFICADO m({}, c.estado.CarpetaPrograma);
    informe::RellenaVariablesCertificado({c.estado, c.edificio(), "EXISTENTES", nullptr, "", "", nullptr}, m);
    const platform::XmlNode medidas = leido.root.child("MedidasDeMejora");
    ASSERT_EQ(medidas.childCount(), static_cast<int>(kMedidas.size()));
    ASSERT_EQ(m.ListaMejoras.size(), kMedidas.size());
    for (int i = 0; i < medidas.childCount(); ++i) {
      const platform::XmlNode medida = medidas.child(i);
      SCOPED_TRACE(medida.child("Nombre").text());
      const auto pdf = [&](std::string_view nombre) {
        for (const auto& var : m.ListaMejoras[static_cast<std::size_t>(i)].Variables)
          if (var.Nombre == nombre) return var.Valor;
        ADD_FAILURE() << "sin variable " << nombre;
        return std::string("0");
      };
      const Servicios final = DeNodo(medida.child("EnergiaFinal"), terciario);
      EXPECT_NEAR(final.cal + final.ref + final.acs + final.ilu, final.global, 0.025);
      const double ahorro = finalEdificio - final.global;
      const double ahorroPdf = DelPdf(pdf("DIFPRITF"));
      if (std::fabs(ahorro) > 0.05) {
        EXPECT_EQ(ahorro > 0, ahorroPdf > 0) << ahorro << " " << ahorroPdf;
      }
      EXPECT_NEAR(ahorro, ahorroPdf, 0.05);
      const Servicios ep = DeNodo(medida.child("EnergiaPrimariaNoRenovable"), terciario);
      const Servicios co2 = DeNodo(medida.child("EmisionesCO2"), terciario);
      const struct {
        const char* servicio;
        double final, ep, co2;
      } servicios[] = {{"Calefaccion", final.cal, ep.cal, co2.cal},
                       {"Refrigeracion", final.ref, ep.ref, co2.ref},
                       {"ACS", final.acs, ep.acs, co2.acs},
                       {"Iluminacion", final.ilu, ep.ilu, co2.ilu}};
      for (const auto& sv : servicios) {
        SCOPED_TRACE(sv.servicio);
        const double fe = factorElectricidad[0], ce = factorElectricidad[1];
        const double fg = factorGas[0], cg = factorGas[1];
        // The grid's share that gives the primary energy; all of it without gas.
        const double red = conGas ? (sv.ep - sv.final * fg) / (fe - fg) : sv.final;
        const double gas = sv.final - red;
        EXPECT_GT(red, -0.03) << sv.final << " " << sv.ep;
        EXPECT_GT(gas, -0.03) << sv.final << " " << sv.ep;
        EXPECT_NEAR(red * fe + gas * fg, sv.ep, 0.03 + 0.002 * sv.ep);
        EXPECT_NEAR(red * ce + gas * cg, sv.co2, 0.03 + 0.002 * sv.co2) << sv.final << " " << sv.ep;
      }

      // Every row of the page adds up: the services and, for an office, lighting.
      const struct {
        const char *cal, *ref, *acs, *ilu, *total;
      } filas[] = {{"PRICF", "PRIRF", "PRIACSF", "ILUF", "PRITF"},
                   {"PRIC", "PRIR", "PRIACS", "ILUP", "PRIT"},
                   {"CO2C", "CO2R", "CO2ACS", "ILUCO2", "CO2T"}};
      for (const auto& f : filas) {
        SCOPED_TRACE(f.total);
        double suma = DelPdf(pdf(f.cal)) + DelPdf(pdf(f.ref)) + DelPdf(pdf(f.acs));
        if (terciario) {
          suma += DelPdf(pdf(f.ilu));
        } else {
          EXPECT_EQ(pdf(f.ilu), "-");
        }
        EXPECT_NEAR(suma, DelPdf(pdf(f.total)), 0.025 + 0.0005 * std::fabs(suma));
      }
      EXPECT_EQ(pdf("CLASEILU"), terciario ? "" : "oculto");
      EXPECT_NEAR(DelPdf(pdf("PRITF")), final.global, 0.006);
    }
  }
  // Both kinds of building were checked.
  EXPECT_TRUE(algunoConGas);
  EXPECT_TRUE(algunoSoloElectrico);
}

}  // namespace
