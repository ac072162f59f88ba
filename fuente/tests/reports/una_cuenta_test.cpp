// The ventilation fans, the pumps and the lighting are booked once, into the services whose
// electricity they are: HE0, the certificate's annexes, the results pages and the registry
// file all read that booking, none adds a service of its own. Over the house, the block and
// the office, without and with fans (small and large), default equipment ticked or not, and
// without and with panels; one certification per case, shared by every check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Certificado.h"
#include "compliance/Comprobaciones.h"
#include "compliance/CorridaHE.h"
#include "dominio/TablasLimites.h"
#include "engine/contabilidad/Ayudas.h"
#include "engine/contabilidad/Conversion.h"
#include "engine/contabilidad/Indicadores.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "reports/RellenaVariables.h"
#include "results/Certificacion.h"
#include "results/Comparacion.h"
#include "results/Mensual.h"
#include "results/TablaReferencia.h"

namespace {

namespace C = engine::contabilidad;
using Cambios = std::vector<std::pair<std::string, std::string>>;

double Numero(std::string t) {
  for (char& ch : t)
    if (ch == ',') ch = '.';
  return platform::parseDouble(t).value_or(-1e9);
}

std::string Variable(const TALVO_TO_MODELOCERTIFICADO& m, std::string_view nombre) {
  for (const VBLE& v : m.ListaVariables)
    if (v.Nombre == nombre) return v.Valor;
  return "<sin variable>";
}

// The year per m2 of a monthly table's TOTAL row.
double TotalPorM2(const resultados::Rejilla& r) {
  for (const resultados::FilaMensual& f : r.filas)
    if (f[0] == "TOTAL") return Numero(f[14]);
  ADD_FAILURE() << "sin fila TOTAL";
  return -1e9;
}

bool Cerca(double a, double b, double margen) { return std::fabs(a - b) <= margen + 0.002 * std::fabs(b); }

struct Caso {
  const char* fixture;
  int vatios;
  bool defecto, paneles;
  std::string Nombre() const {
    return std::string(fixture) + " ventiladores " + std::to_string(vatios) + " W" +
           (defecto ? " con equipos por defecto" : " sin equipos por defecto") + (paneles ? " con paneles" : "");
  }
};

Cambios CambiosDe(const Caso& c) {
  Cambios r = {{"Equipos_Defecto", c.defecto ? "SI" : "NO"}};
  if (c.vatios > 0) {
    // Mechanical ventilation with heat recovery, its fans' power per dwelling (per building
    // for the house and the office).
    r.push_back({"TipoVentilacion2", "Mecanica"});
    r.push_back({"Recuperador", "SinFreecooling"});
    r.push_back({"WRecuperador", std::to_string(c.vatios) + ",00"});
  }
  const bool bloque = std::string(c.fixture) == "bloque_B4";  // it has panels of its own
  if (c.paneles && !bloque) {
    r.push_back({"PotPico_FV", "10,00"});
    r.push_back({"Incli_FV", "30"});
  }
  if (!c.paneles && bloque) r.push_back({"PotPico_FV", "0,00"});
  return r;
}

TEST(UnaCuenta, CadaCifraLeeLaMismaContabilidadConVentiladoresEquiposPorDefectoYPaneles) {
  std::vector<Caso> casos;
  for (const char* f : {"casa_D3", "bloque_B4", "oficina_C2"})
    for (const int w : {0, 80, 400})
      for (const bool defecto : {true, false})
        for (const bool paneles : {false, true}) casos.push_back({f, w, defecto, paneles});
  bool algunVentilador = false, algunaComprobacion = false;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.Nombre());
    pruebas_informe::EdificioCertificado c(caso.fixture, CambiosDe(caso));
    ASSERT_TRUE(c.lista);
    const BaseCalculo& b = c.base();
    const Edificio& e = c.edificio();
    const DatosGenerales dg = e.GetDatosGenerales();
    const bool terciario = dg.EsTerciario();
    const float area = e.GetRecinto(0)->Suelo_habitable_m2;
    const std::string provincia = e.GetLocalizacion().Provincia;
    const C::TablaConversion conv(b, provincia);
    const C::IndicadoresCertificado ind = C::IndicadoresDe(b, terciario);
    const float ventiladores = b.Mes(MensualBC::ElecVentilacion)[0];
    EXPECT_EQ(ventiladores > 1.0f, caso.vatios > 0) << ventiladores;
    algunVentilador |= ventiladores > 100.0f;

    // The registry file and the certificate report of the same run.
    const auto leido = platform::parseXml(
        DocumentoProyecto(c.estado, e, {"17/12/2026"}, ImagenesDe(c.estado), &EscritorCertificado()).toString(),
        "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(leido.ok) << leido.message;
    const platform::XmlNode consumo = leido.root.child("Consumo");
    const auto archivo = [](const platform::XmlNode& n, const char* hijo) {
      return platform::parseDouble(n.child(hijo).text()).value_or(-1e9);
    };
    const double globalArchivo = archivo(consumo.child("EnergiaPrimariaNoRenovable"), "Global");
    const double co2Archivo = archivo(leido.root.child("EmisionesCO2"), "Global");
    TALVO_TO_MODELOCERTIFICADO m({}, c.estado.CarpetaPrograma);
    informe::RellenaVariablesCertificado({c.estado, e, "EXISTENTES", nullptr, "", ""}, m);

    // Page = report = file: the globals the building is rated on.
    EXPECT_NEAR(ind.primaria.global, globalArchivo, 0.006);
    EXPECT_NEAR(ind.emisiones.global, co2Archivo, 0.006);
    EXPECT_NEAR(Numero(Variable(m, "PRIM_GL")), globalArchivo, 0.006);
    EXPECT_NEAR(Numero(Variable(m, "EMI_GL_CO2")), co2Archivo, 0.006);

    // HE0 judges the certificate's own global: the fans are in heating and cooling already.
    const cumplimiento::ResultadoHE0 he0 = cumplimiento::ComprobacionHE0(e, b, ',');
    EXPECT_NEAR(he0.epNoRenovable, globalArchivo, 0.006);
    EXPECT_NEAR(Numero(he0.textoEPNoRenovable), globalArchivo, 0.006);
    // The compliance window's run and its report, at the building's own hot-water demand.
    if (caso.vatios == 80 && !cumplimiento::ConsumoBajoReferenciaACS(e)) {
      const auto tablas = TablasLimites::DePrograma(c.estado.CarpetaPrograma);
      const auto r = cumplimiento::CompruebaEdificio(c.estado, c.edificio(), *tablas, ',');
      algunaComprobacion = true;
      EXPECT_NEAR(r->he0.epNoRenovable, globalArchivo, 0.006);
      EXPECT_NEAR(r->he0.epTotal, he0.epTotal, 0.006);
      TALVO_TO_MODELOCERTIFICADO informeHE({}, c.estado.CarpetaPrograma);
      informe::RellenaVariablesCertificado({c.estado, e, "EXISTENTES", nullptr, "", "", r.get()}, informeHE);
      EXPECT_NEAR(Numero(Variable(informeHE, "CEPNREN")), globalArchivo, 0.006);
      EXPECT_NEAR(Numero(Variable(informeHE, "CEPTOT")), he0.epTotal, 0.006);
      EXPECT_NEAR(Numero(Variable(informeHE, "CEP")),
                  ind.primaria.calefaccion + ind.primaria.refrigeracion + ind.primaria.acs, 0.006);
    }
    // Total primary energy is the non-renewable and the renewable of the same booking.
    const C::PorServicio renovable = C::PrimariaDe(b, terciario, conv, C::TipoEnergia::PrimariaRenovable);
    EXPECT_NEAR(he0.epTotal, ind.primaria.global + renovable.global, 0.01);

    // Annex II: the emissions of the grid electricity and of the other carriers, each the
    // carriers' final energy times its factor.
    double co2Red = 0, co2Otros = 0;
    for (const C::FinalDeVector& v : C::EnergiaFinalPorVector(b, area, terciario))
      (v.vector == C::Vector::Electricidad ? co2Red : co2Otros) +=
          conv.Convierte(v.vector, C::TipoEnergia::Emisiones, v.final.global);
    EXPECT_NEAR(Numero(Variable(m, "CO2ELECM2")), co2Red, 0.011);
    EXPECT_NEAR(Numero(Variable(m, "CO2COMBM2")), co2Otros, 0.011);
    EXPECT_NEAR(ind.emisionesElectricidad, co2Red, 0.006);

    // The monthly pages: each service's year and the total's are the file's.
    const std::pair<int, platform::XmlNode> tipos[] = {{2, consumo.child("EnergiaPrimariaNoRenovable")},
                                                       {4, leido.root.child("EmisionesCO2")}};
    for (const auto& [tipo, nodo] : tipos) {
      SCOPED_TRACE("tipo " + std::to_string(tipo));
      resultados::EntradaMensual en;
      en.tipo = tipo;
      en.area = area;
      en.provincia = provincia;
      en.terciario = terciario;
      const std::pair<resultados::ServicioMensual, const char*> servicios[] = {
          {resultados::ServicioMensual::Calefaccion, "Calefaccion"},
          {resultados::ServicioMensual::Refrigeracion, "Refrigeracion"},
          {resultados::ServicioMensual::ACS, "ACS"},
          {resultados::ServicioMensual::Total, "Global"}};
      for (const auto& [servicio, hijo] : servicios) {
        en.servicio = servicio;
        const double pagina = TotalPorM2(resultados::LlenaMensual(b, en).principal);
        EXPECT_TRUE(Cerca(pagina, archivo(nodo, hijo), 0.02)) << hijo << ": " << pagina << " " << archivo(nodo, hijo);
      }
    }

    // The comparison page, every kind: its services and lighting add up to its total, the
    // one HE0 and the file give.
    for (int tipo = 0; tipo <= 4; ++tipo) {
      SCOPED_TRACE("comparación " + std::to_string(tipo));
      const resultados::ModeloComparacion mc = resultados::Compara(
          {&b, area}, {&b, area}, static_cast<resultados::TipoComparacion>(tipo), '.', terciario, provincia);
      const auto barra = [&](resultados::GraficoComparacion g) { return mc.graficos[g].puntos.at(0).valor; };
      const double servicios =
          barra(resultados::EmisionesCale) + barra(resultados::EmisionesRefri) + barra(resultados::EmisionesACS);
      const double total = barra(resultados::EmisionesTotales);
      const auto tipoEnergia = static_cast<C::TipoEnergia>(tipo);
      double luz = 0;
      if (terciario && tipo != 0) luz = C::IluminacionAnualEn(b, conv, tipoEnergia);
      if (terciario && tipo == 0) luz = C::EnergiaFinalDe(b, area, true).iluminacion;
      EXPECT_NEAR(servicios + luz, total, 0.011);
      if (tipo == 1) EXPECT_NEAR(total, he0.epTotal, 0.011);
      if (tipo == 2) EXPECT_NEAR(total, globalArchivo, 0.011);
      if (tipo == 4) EXPECT_NEAR(total, co2Archivo, 0.011);
    }

    // HE2's monthly bars add up to the year its caption gives, in every view.
    const cumplimiento::ResultadoHE2 he2 = cumplimiento::ResumenHE2(e, b, ',');
    const int campos[5][3] = {
        {MensualBC::EFinalCalefaccion, MensualBC::EFinalRefrigeracion, MensualBC::EFinalACS},
        {MensualBC::EPTotalCalefaccion, MensualBC::EPTotalRefrigeracion, MensualBC::EPTotalACS},
        {MensualBC::EPNoRCalefaccion, MensualBC::EPNoRRefrigeracion, MensualBC::EPNoRACS},
        {MensualBC::EPRCalefaccion, MensualBC::EPRRefrigeracion, MensualBC::EPRACS},
        {MensualBC::EmisionesCalefaccion, MensualBC::EmisionesRefrigeracion, MensualBC::EmisionesACS}};
    for (std::size_t v = 1; v < 6; ++v)
      for (std::size_t s = 0; s < 3; ++s) {
        double meses = 0;
        for (const double x : he2.vistas[v].barras[s]) meses += x;
        const double ano = b.Mes(campos[v - 1][s])[0];
        EXPECT_TRUE(Cerca(meses / area, ano, 0.005))
            << "vista " << v << " servicio " << s << ": " << meses / area << " " << ano;
      }

    // The table of the building against its reference: its rows add up to its total.
    if (terciario) {
      const resultados::TablaObjetoReferencia t =
          resultados::LlenaTabla(b, dg, {false, area, resultados::IluminacionAnual(c.estado)});
      const auto suma = [&](std::size_t desde, std::size_t hasta) {
        double s = 0;
        for (std::size_t f = desde; f < hasta; ++f)
          if (t[f][1] != "-") s += Numero(t[f][1]);
        return s;
      };
      EXPECT_NEAR(suma(7, 12), Numero(t[12][1]), 0.051 * 5);
      EXPECT_NEAR(suma(14, 19), Numero(t[19][1]), 0.051 * 5);
      EXPECT_NEAR(Numero(t[19][1]), globalArchivo, 0.051);
      EXPECT_NEAR(Numero(t[12][1]), co2Archivo, 0.051);
    }
  }
  EXPECT_TRUE(algunVentilador);
  EXPECT_TRUE(algunaComprobacion);
}

}  // namespace
