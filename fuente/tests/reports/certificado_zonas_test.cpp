// The registry file of the zones where cooling has no rating, written on the user's path:
// the fixture moved to the zone, certified, two measures studied and chosen, then saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Certificado.h"
#include "engine/contabilidad/Letras.h"
#include "platform/Numbers.h"
#include "platform/ValidaEsquema.h"
#include "platform/Xml.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorCertificadoSecciones.h"
#include "project/EscritorProyecto.h"
#include "reports/RellenaVariables.h"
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

    // Valid as written, against the official schema.
    const platform::XmlOpenResult leido = c.Certificado("zona_certi.xml");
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

struct Oficina {
  Cambios cambios;
  const char* zona;  // as the registry names it
};

// The office where the suffix of the climate file differs from the code's zone (the two
// Canary provinces) and where it never had one (the Balearic Islands).
const Oficina kOficinasIslas[] = {
    {{{"Provincia", "Las Palmas"},
      {"Ciudad", "Palmas de Gran Canaria (Las)"},
      {"asnm", "13"},
      {"latitud", "28,1"},
      {"zona_temperatura", "alfa3c"}},
     "alfa3"},
    {{{"Provincia", "Santa Cruz de Tenerife"},
      {"Ciudad", "Arafo"},
      {"asnm", "470"},
      {"latitud", "28,34"},
      {"zona_temperatura", "A2c"}},
     "A2"},
    {{{"Provincia", "Illes Balears"},
      {"Ciudad", "Palma de Mallorca"},
      {"asnm", "13"},
      {"latitud", "39,57"},
      {"zona_temperatura", "B3"}},
     "B3"},
};

std::string ComoEnElPdf(std::string registro) {
  for (char& ch : registro)
    if (ch == '.') ch = ',';
  return registro;
}

// The office filed in the islands: the code's zone, a letter only where the reference
// building gives one, a measure's differences with their sign, as the PDF prints them,
// and the measure's lighting, so that its services add up to its globals.
TEST(CertificadoZonas, OficinasDeLasIslas) {
  namespace C = engine::contabilidad;
  constexpr int kRanura = 11;  // 4 cm of insulation on the walls
  bool algunaPeor = false, algunaSinReferencia = false;
  for (const Oficina& o : kOficinasIslas) {
    SCOPED_TRACE(o.zona);
    pruebas_informe::EdificioCertificado c("oficina_C2", o.cambios);
    ASSERT_TRUE(c.lista);
    EstudioModificaciones est = c.edificio().GetEstudioModificaciones();
    est.MejoraSeleccionada[kRanura] = 1;
    c.edificio().SetEstudioModificaciones(est);
    ASSERT_EQ(mejoras::EstudioMejoras(c.estado).CalculaRanuras({1, kRanura}).evaluadas, (std::vector<int>{1, kRanura}));
    est = c.edificio().GetEstudioModificaciones();

    // Valid as written, against the official schema.
    const platform::XmlOpenResult leido = c.Certificado("oficina_certi.xml");
    ASSERT_TRUE(leido.ok) << leido.message;
    EXPECT_EQ(leido.root.child("IdentificacionEdificio").child("ZonaClimatica").text(), o.zona);
    // The project part keeps the climate file's code.
    EXPECT_EQ(c.edificio().GetLocalizacion().zona_temperatura, o.cambios.back().second);

    // Each partial letter is there exactly when its reference rates.
    const BaseCalculo& b = c.base();
    const platform::XmlNode cal = leido.root.child("Calificacion");
    const struct {
      const char* grupo;
      const char* elemento;
      int referencia;
    } letras[] = {
        {"Demanda", "Calefaccion", ReferenciaBC::DemandaCalefaccionRef},
        {"Demanda", "Refrigeracion", ReferenciaBC::DemandaRefrigeracionRef},
        {"EmisionesCO2", "Calefaccion", ReferenciaBC::EmisionesCalefaccionRef},
        {"EmisionesCO2", "Refrigeracion", ReferenciaBC::EmisionesRefrigeracionRef},
        {"EnergiaPrimariaNoRenovable", "Calefaccion", ReferenciaBC::EPNoRenCalefaccionRef},
        {"EnergiaPrimariaNoRenovable", "Refrigeracion", ReferenciaBC::EPNoRenRefrigeracionRef},
    };
    for (const auto& l : letras) {
      const bool califica = C::ReferenciaCalificable(b.ValoresReferencia[static_cast<std::size_t>(l.referencia)]);
      algunaSinReferencia |= !califica;
      EXPECT_EQ(!cal.child(l.grupo).child(l.elemento).isEmpty(), califica) << l.grupo << " " << l.elemento;
    }
    EXPECT_EQ(!cal.child("Demanda").child("EscalaCalefaccion").isEmpty(),
              C::ReferenciaCalificable(b.ValoresReferencia[ReferenciaBC::DemandaCalefaccionRef]));

    TALVO_TO_MODELOCERTIFICADO m({}, c.estado.CarpetaPrograma);
    informe::RellenaVariablesCertificado({c.estado, c.edificio(), "EXISTENTES", nullptr, "", "", nullptr}, m);
    ASSERT_EQ(m.ListaMejoras.size(), 1u);
    const auto enPdf = [&](std::string_view n) {
      for (const auto& var : m.ListaMejoras[0].Variables)
        if (var.Nombre == n) return var.Valor.substr(0, var.Valor.find("<BR>"));
      return std::string("<sin variable>");
    };
    const platform::XmlNode medida = leido.root.child("MedidasDeMejora").child("Medida");
    const struct {
      const char* grupo;
      const char* diferencia;  // the PDF's variable
      const EstudioModificaciones::Numeros& serie;
    } globales[] = {{"Demanda", "DIFDEMC", est.DemandaTotal},
                    {"EnergiaPrimariaNoRenovable", "DIFPRIT", est.EnergiaPrimariaTotal},
                    {"EmisionesCO2", "DIFCO2T", est.EmisionesTotal}};
    for (const auto& g : globales) {
      SCOPED_TRACE(g.grupo);
      const platform::XmlNode n = medida.child(g.grupo);
      const double d = static_cast<double>(g.serie[1]) - g.serie[kRanura];
      algunaPeor |= d < -0.005;
      EXPECT_EQ(n.child("GlobalDiferenciaSituacionInicial").text(), platform::formatFixed(d, 2));
      if (g.serie.data() == est.DemandaTotal.data()) continue;  // the PDF's demand row is heating's
      EXPECT_EQ(ComoEnElPdf(n.child("GlobalDiferenciaSituacionInicial").text()), enPdf(g.diferencia));
      // The services add up to the global, lighting with them.
      double suma = 0;
      for (const char* servicio : {"Calefaccion", "Refrigeracion", "ACS", "Iluminacion"}) {
        ASSERT_FALSE(n.child(servicio).isEmpty()) << servicio;
        suma += std::stod(n.child(servicio).text());
      }
      EXPECT_NEAR(suma, std::stod(n.child("Global").text()), 0.025);
      EXPECT_GT(std::stod(n.child("Iluminacion").text()), 0.0);
    }
  }
  // The places show what is tested: a measure that makes things worse, a reference of 0.
  EXPECT_TRUE(algunaPeor);
  EXPECT_TRUE(algunaSinReferencia);
}

}  // namespace
