// The registry file of the zones where cooling has no rating, written on the user's path:
// the fixture moved to the zone, certified, two measures studied and chosen, then saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Certificado.h"
#include "platform/ValidaEsquema.h"
#include "platform/Xml.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyecto.h"
#include "results/Mejoras.h"

namespace {

using Cambios = std::vector<std::pair<std::string, std::string>>;

struct Zona {
  const char* fixture;
  Cambios cambios;
};

// C1 and E1 houses, a D1 block: their scales rate heating and the globals, never cooling.
const Zona kZonasSinRefrigeracion[] = {
    {"casa_D3",
     {{"Provincia", "Vizcaya"},
      {"Ciudad", "Bilbao"},
      {"asnm", "19"},
      {"latitud", "43,26"},
      {"zona_temperatura", "C1"}}},
    {"casa_D3",
     {{"Provincia", "Burgos"},
      {"Ciudad", "Burgos"},
      {"asnm", "929"},
      {"latitud", "42,34"},
      {"zona_temperatura", "E1"}}},
    {"bloque_B4",
     {{"Provincia", "Lugo"}, {"Ciudad", "Lugo"}, {"asnm", "465"}, {"latitud", "43,01"}, {"zona_temperatura", "D1"}}},
};

// A demand measure and a replaced generator, studied as the results window studies them.
constexpr int kMedidas[] = {3, 165};

TEST(CertificadoZonas, SinCalificacionDeRefrigeracionNoSeEscribeLetraNiEscala) {
  for (const Zona& z : kZonasSinRefrigeracion) {
    pruebas_informe::EdificioCertificado c(z.fixture, z.cambios);
    ASSERT_TRUE(c.lista) << z.fixture;
    const std::string zona = c.edificio().GetLocalizacion().zona_temperatura;
    SCOPED_TRACE(zona);
    ASSERT_EQ(c.base().LetraDemRefrig, "( - )");

    mejoras::OpcionesEstudio o;
    o.hilos = 2;
    const mejoras::ResultadoEstudio r = mejoras::EstudioMejoras(c.estado).CalculaRanuras({1, 3, 165, 286}, o);
    ASSERT_TRUE(r.noEvaluadas.empty());
    EstudioModificaciones est = c.edificio().GetEstudioModificaciones();
    for (int s : kMedidas) {
      ASSERT_EQ(est.LetraDemandaRef[static_cast<std::size_t>(s)], "( - )") << s;
      est.MejoraSeleccionada[static_cast<std::size_t>(s)] = 1;
    }
    c.edificio().SetEstudioModificaciones(est);

    const std::filesystem::path fichero = c.proyecto / "zona_certi.xml";
    std::string error;
    ASSERT_TRUE(GuardaCertificadoXML(fichero, c.estado, c.edificio(), {"17/12/2026"}, ImagenesDe(c.estado),
                                     EscritorCertificado(), &error))
        << error;
    // Valid as written, against the official schema.
    const platform::SchemaValidation v =
        platform::validateAgainstSchema(fichero, RutaEsquemaCertificado(c.estado.CarpetaPrograma));
    EXPECT_TRUE(v.valid) << (v.issues.empty() ? "" : v.issues.front().message);

    const platform::XmlOpenResult leido = platform::openXml(fichero, "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(leido.ok) << leido.message;
    const platform::XmlNode cal = leido.root.child("Calificacion");
    for (const char* grupo : {"EmisionesCO2", "Demanda", "EnergiaPrimariaNoRenovable"})
      EXPECT_TRUE(cal.child(grupo).child("Refrigeracion").isEmpty()) << grupo;
    EXPECT_TRUE(cal.child("Demanda").child("EscalaRefrigeracion").isEmpty());
    EXPECT_EQ(cal.child("EnergiaPrimariaNoRenovable").child("Global").text(), c.base().LetraEPTotal);

    const platform::XmlNode medidas = leido.root.child("MedidasDeMejora");
    ASSERT_EQ(medidas.childCount(), 2);
    for (int i = 0; i < medidas.childCount(); ++i) {
      const platform::XmlNode m = medidas.child(i);
      SCOPED_TRACE(m.child("Nombre").text());
      for (const char* grupo :
           {"CalificacionDemanda", "CalificacionEnergiaPrimariaNoRenovable", "CalificacionEmisionesCO2"})
        EXPECT_TRUE(m.child(grupo).child("Refrigeracion").isEmpty()) << grupo;
      EXPECT_FALSE(m.child("CalificacionEnergiaPrimariaNoRenovable").child("Global").text().empty());
    }
  }
}

}  // namespace
