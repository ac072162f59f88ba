// Every page that shows a certified figure shows the registry file's, service by service:
// the monthly tables, the comparison page, the panels' production in the certificate
// report; and every measure of the study books its services under the building's own
// rules. Over houses, blocks and offices, in zones with and without cooling, with and
// without panels.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Certificado.h"
#include "engine/contabilidad/Conversion.h"
#include "engine/contabilidad/Indicadores.h"
#include "engine/demanda/Reparto.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "reports/Informe.h"
#include "reports/RellenaVariables.h"
#include "results/Comparacion.h"
#include "results/Mejoras.h"
#include "results/Mensual.h"

namespace {

using Cambios = std::vector<std::pair<std::string, std::string>>;

const Cambios kBilbao = {
    {"Provincia", "Vizcaya"}, {"Ciudad", "Bilbao"}, {"asnm", "19"}, {"latitud", "43,26"}, {"zona_temperatura", "C1"}};
const Cambios kBurgos = {
    {"Provincia", "Burgos"}, {"Ciudad", "Burgos"}, {"asnm", "929"}, {"latitud", "42,34"}, {"zona_temperatura", "E1"}};
const Cambios kLugo = {
    {"Provincia", "Lugo"}, {"Ciudad", "Lugo"}, {"asnm", "465"}, {"latitud", "43,01"}, {"zona_temperatura", "D1"}};

struct Lugar {
  const char* nombre;
  const char* fixture;
  Cambios cambios;
};
// The block has panels of its own; the others get them in the second pass.
const Lugar kLugares[] = {
    {"casa D3", "casa_D3", {}},
    {"casa C1", "casa_D3", kBilbao},
    {"casa E1", "casa_D3", kBurgos},
    {"bloque B4", "bloque_B4", {}},
    {"bloque D1", "bloque_B4", kLugo},
    {"oficina C2", "oficina_C2", {}},
    {"oficina E1", "oficina_C2", kBurgos},
};

// Cooling, heating and hot water replaced by electric generators.
const std::vector<int> kMedidas = {183, 178, 195};

double Num(const platform::XmlNode& n) { return platform::parseDouble(n.text()).value_or(-1e9); }
double Celda(const std::string& c) {
  std::string t = c;
  for (char& ch : t)
    if (ch == ',') ch = '.';
  return platform::parseDouble(t).value_or(-1e9);
}

struct PorServicio {
  double cal = 0, ref = 0, acs = 0, ilu = 0, global = 0;
};
PorServicio DeNodo(const platform::XmlNode& n) {
  PorServicio s;
  s.cal = Num(n.child("Calefaccion"));
  s.ref = Num(n.child("Refrigeracion"));
  s.acs = Num(n.child("ACS"));
  if (!n.child("Iluminacion").isEmpty()) s.ilu = Num(n.child("Iluminacion"));
  s.global = Num(n.child("Global"));
  return s;
}

// The year per m2 of a table's TOTAL row.
double TotalPorM2(const resultados::Rejilla& r) {
  for (const resultados::FilaMensual& f : r.filas)
    if (f[0] == "TOTAL") return Celda(f[14]);
  ADD_FAILURE() << "sin fila TOTAL";
  return -1e9;
}

bool Cerca(double a, double b) { return std::fabs(a - b) <= 0.02 + 0.002 * std::fabs(b); }

TEST(UnaBase, CadaPaginaDaLaCifraDelFicheroYCadaMedidaLasReglasDelEdificio) {
  namespace C = engine::contabilidad;
  bool algunaSinFrio = false, algunaConPaneles = false;
  for (const Lugar& l : kLugares) {
    for (const bool paneles : {false, true}) {
      const std::string caso = std::string(l.nombre) + (paneles ? " con paneles" : "");
      SCOPED_TRACE(caso);
      Cambios cambios = l.cambios;
      if (paneles && std::string(l.fixture) != "bloque_B4") {
        cambios.push_back({"PotPico_FV", "10,00"});
        cambios.push_back({"Incli_FV", "30"});
      }
      if (!paneles && std::string(l.fixture) == "bloque_B4") cambios.push_back({"PotPico_FV", "0,00"});
      pruebas_informe::EdificioCertificado c(l.fixture, cambios);
      ASSERT_TRUE(c.lista);
      const BaseCalculo& b = c.base();
      const DatosGenerales dg = c.edificio().GetDatosGenerales();
      const bool terciario = dg.EsTerciario();
      const float area = c.edificio().GetRecinto(0)->Suelo_habitable_m2;
      const std::string provincia = c.edificio().GetLocalizacion().Provincia;
      const bool sinFrio = engine::demanda::SinRefrigeracion(c.edificio().GetLocalizacion().zona_temperatura,
                                                             dg.Tipologia_edificio, dg.Tiposimulacion);
      algunaSinFrio |= sinFrio;

      // The file's figures, read back as the registry reads them (the block's zones have no
      // global scale, so its document is read without the file being refused).
      const auto leido = platform::parseXml(
          DocumentoProyecto(c.estado, c.edificio(), {"17/12/2026"}, ImagenesDe(c.estado), &EscritorCertificado())
              .toString(),
          "DatosEnergeticosDelEdificio");
      ASSERT_TRUE(leido.ok) << leido.message;
      const platform::XmlNode consumo = leido.root.child("Consumo");
      PorServicio final;
      const platform::XmlNode vectores = consumo.child("EnergiaFinalVectores");
      for (int i = 0; i < vectores.childCount(); ++i) {
        const PorServicio v = DeNodo(vectores.child(i));
        final.cal += v.cal, final.ref += v.ref, final.acs += v.acs, final.ilu += v.ilu, final.global += v.global;
      }
      const PorServicio primaria = DeNodo(consumo.child("EnergiaPrimariaNoRenovable"));
      const PorServicio co2 = DeNodo(leido.root.child("EmisionesCO2"));
      if (sinFrio) EXPECT_NEAR(final.ref, 0, 0.011);

      // The monthly tables: each service's and the total's year per m2, for what the
      // certificate rates.
      const struct {
        int tipo;
        const PorServicio& archivo;
      } tipos[] = {{0, final}, {2, primaria}, {4, co2}};
      for (const auto& t : tipos) {
        SCOPED_TRACE("tipo " + std::to_string(t.tipo));
        resultados::EntradaMensual en;
        en.tipo = t.tipo;
        en.area = area;
        en.provincia = provincia;
        en.terciario = terciario;
        const std::pair<resultados::ServicioMensual, double> servicios[] = {
            {resultados::ServicioMensual::Calefaccion, t.archivo.cal},
            {resultados::ServicioMensual::Refrigeracion, t.archivo.ref},
            {resultados::ServicioMensual::ACS, t.archivo.acs},
            {resultados::ServicioMensual::Total, t.archivo.global}};
        for (const auto& [servicio, cifra] : servicios) {
          en.servicio = servicio;
          const double pagina = TotalPorM2(resultados::LlenaMensual(b, en).principal);
          EXPECT_TRUE(Cerca(pagina, cifra)) << static_cast<int>(servicio) << ": " << pagina << " " << cifra;
        }

        // The comparison page, the building beside itself.
        const auto tc = static_cast<resultados::TipoComparacion>(t.tipo);
        const resultados::ModeloComparacion m =
            resultados::Compara({&b, area}, {&b, area}, tc, '.', terciario, provincia);
        const std::pair<resultados::GraficoComparacion, double> barras[] = {
            {resultados::EmisionesCale, t.archivo.cal},
            {resultados::EmisionesRefri, t.archivo.ref},
            {resultados::EmisionesACS, t.archivo.acs},
            {resultados::EmisionesTotales, t.archivo.global}};
        for (const auto& [g, cifra] : barras) {
          ASSERT_FALSE(m.graficos[g].puntos.empty());
          EXPECT_TRUE(Cerca(m.graficos[g].puntos[0].valor, cifra))
              << g << ": " << m.graficos[g].puntos[0].valor << " " << cifra;
        }
      }

      // The panels: the file's self-consumed energy is the report's total and its rows, the
      // services' shares with the fans' and, in an office, the lighting's.
      TALVO_TO_MODELOCERTIFICADO informe({}, c.estado.CarpetaPrograma);
      informe::RellenaVariablesCertificado({c.estado, c.edificio(), "EXISTENTES", nullptr, "", ""}, informe);
      std::string fotovolt;
      for (const VBLE& v : informe.ListaVariables)
        if (v.Nombre == "FOTOVOLT") fotovolt = v.Valor;
      const platform::XmlNode sistema = leido.root.child("EnergiasRenovables").child("Electrica").child("Sistema");
      const C::PorServicio fv = C::FotovoltaicaPorServicio(b, terciario);
      // A house on gas in a zone charged no cooling has no electricity for its panels to cover.
      EXPECT_EQ(!sistema.isEmpty(), fv.global > 0.005f) << fv.global;
      if (!sistema.isEmpty()) {
        algunaConPaneles = true;
        const double archivo = Num(sistema.child("EnergiaGeneradaAutoconsumida"));
        EXPECT_NEAR(Celda(fotovolt), archivo, 0.006);
        double filas = 0;
        for (const PRODUCCION& p : informe.ListaProducciones) filas += Celda(p.Cantidad);
        EXPECT_NEAR(filas, archivo, 0.5 * static_cast<double>(informe.ListaProducciones.size()));
        EXPECT_EQ(informe.ListaProducciones.size(), terciario ? 4u : 3u);
        if (terciario) EXPECT_GT(fv.iluminacion, 0.0f);
        // The compliance report's rows and total, the same booking.
        const auto he = informe::PreparaInforme(c.estado, informe::Clase::InformeHE, "EXISTENTES");
        ASSERT_TRUE(he.trabajo) << he.mensaje;
        const std::string& html = he.trabajo->contenido;
        const std::regex celda("ALIGN=CENTER>([^<]*)</P>");
        std::map<std::string, double> filasHE;
        for (std::size_t i = html.find(">Fotovoltaica in situ<"); i != std::string::npos;
             i = html.find(">Fotovoltaica in situ<", i + 1)) {
          std::vector<std::string> v;
          for (auto it = std::sregex_iterator(html.begin() + static_cast<std::ptrdiff_t>(i), html.end(), celda);
               it != std::sregex_iterator() && v.size() < 3; ++it)
            v.push_back((*it)[1]);
          ASSERT_EQ(v.size(), 3u);
          filasHE[v[1]] = Celda(v[2]);
        }
        const std::map<std::string, double> esperadas = [&] {
          std::map<std::string, double> r = {
              {"ACS", std::round(fv.acs)}, {"CAL", std::round(fv.calefaccion)}, {"REF", std::round(fv.refrigeracion)}};
          if (terciario) r["ILU"] = std::round(fv.iluminacion);
          return r;
        }();
        EXPECT_EQ(filasHE, esperadas);
        const std::size_t total = html.find("<b>TOTAL</b>", html.find("<th>Producción in situ</th>"));
        ASSERT_NE(total, std::string::npos);
        std::smatch cifra;
        const std::string resto = html.substr(total, 200);
        ASSERT_TRUE(std::regex_search(resto, cifra, std::regex("class=\"num\">\\s*([0-9.,]+)")));
        EXPECT_NEAR(Celda(cifra[1]), archivo, 0.006);
        // Every consumer's share, as the monthly page's credits.
        float creditos = 0;
        for (std::size_t mes = 1; mes <= 12; ++mes)
          for (const int k :
               {MensualBC::FVCompensaACS, MensualBC::FVCompensaCalefaccion, MensualBC::FVCompensaRefrigeracion,
                MensualBC::FVCompensaVentilacion, MensualBC::FVCompensaIluminacion})
            creditos += b.Mes(k)[mes];
        EXPECT_NEAR(archivo, creditos, 0.011 + 1e-4 * creditos);  // summed in another order
      } else {
        EXPECT_EQ(Celda(fotovolt), 0.0);
      }
      if (!paneles) EXPECT_EQ(fv.global, 0.0f);

      // The measures: where the building is charged no cooling, none is charged either, so
      // no measure's cooling nor its global rises above the building's.
      mejoras::OpcionesEstudio o;
      o.hilos = 2;
      std::vector<int> ranuras = {1};
      ranuras.insert(ranuras.end(), kMedidas.begin(), kMedidas.end());
      ASSERT_TRUE(mejoras::EstudioMejoras(c.estado).CalculaRanuras(ranuras, o).noEvaluadas.empty());
      const EstudioModificaciones est = c.edificio().GetEstudioModificaciones();
      for (const int s : kMedidas) {
        SCOPED_TRACE("medida " + std::to_string(s));
        const auto k = static_cast<std::size_t>(s);
        if (sinFrio) {
          EXPECT_NEAR(est.EnergiaFinalRef[k], est.EnergiaFinalRef[1], 0.005);
          EXPECT_NEAR(est.EnergiaPrimariaRef[k], est.EnergiaPrimariaRef[1], 0.005);
          EXPECT_NEAR(est.EmisionesRef[k], est.EmisionesRef[1], 0.005);
          if (s == 183) EXPECT_NEAR(est.EnergiaPrimariaTotal[k], est.EnergiaPrimariaTotal[1], 0.005);
        } else if (s == 183 && !paneles) {
          // Charged cooling: the replaced generator's own (with panels the grid may give none).
          EXPECT_NE(est.EnergiaFinalRef[k], est.EnergiaFinalRef[1]);
        }
      }
      // The building without measures is the building filed.
      EXPECT_NEAR(est.EnergiaPrimariaTotal[1], primaria.global, 0.011);
    }
  }
  EXPECT_TRUE(algunaSinFrio);
  EXPECT_TRUE(algunaConPaneles);
}

}  // namespace

namespace {

// A table's row per m2 of the year, by its title.
double FilaPorM2(const resultados::Rejilla& r, const std::string& titulo) {
  for (const resultados::FilaMensual& f : r.filas)
    if (f[0] == titulo) return Celda(f[14]);
  ADD_FAILURE() << "sin fila " << titulo;
  return -1e9;
}

}  // namespace

// Hot water the building's own systems leave unmet is met by default gas only where the run
// counts default systems: a dwelling's certification always, an office as its box says. The
// monthly page's gas, the file's carrier and the certified figure follow the same run.
TEST(UnaBase, ElGasPorDefectoDelACSSigueLaCorrida) {
  for (const char* fixture : {"oficina_C2", "casa_D3"}) {
    for (const char* casilla : {"SI", "NO"}) {
      SCOPED_TRACE(std::string(fixture) + " " + casilla);
      pruebas_informe::EdificioCertificado c(fixture, {{"Equipos_Defecto", casilla}});
      ASSERT_TRUE(c.lista);
      Edificio& e = c.edificio();
      for (int s = 0; s < e.NumSistemasResidenciales(); ++s) e.GetSistemaResidencial(s)->Sup_ACS *= 0.5f;
      ASSERT_FALSE(resultados::Certifica(c.estado).abortado);
      const BaseCalculo& b = c.base();
      const DatosGenerales dg = e.GetDatosGenerales();
      const float area = e.GetRecinto(0)->Suelo_habitable_m2;
      const bool conDefecto = std::string(casilla) == "SI" || dg.EsResidencial();
      float defecto = 0;
      for (std::size_t m = 1; m <= 12; ++m) defecto += b.Mes(MensualBC::DefectoACS)[m];
      // Half the floor has no hot-water system: its water burns default gas, or none.
      EXPECT_EQ(defecto > 1.0f, conDefecto) << defecto;

      const auto leido = platform::parseXml(
          DocumentoProyecto(c.estado, e, {"17/12/2026"}, ImagenesDe(c.estado), &EscritorCertificado()).toString(),
          "DatosEnergeticosDelEdificio");
      ASSERT_TRUE(leido.ok) << leido.message;
      const platform::XmlNode consumo = leido.root.child("Consumo");
      const platform::XmlNode vectores = consumo.child("EnergiaFinalVectores");
      double gasArchivo = 0;
      for (int i = 0; i < vectores.childCount(); ++i)
        if (vectores.child(i).name() == "GasNatural") gasArchivo = Num(vectores.child(i).child("ACS"));
      const double primariaArchivo = DeNodo(consumo.child("EnergiaPrimariaNoRenovable")).acs;

      resultados::EntradaMensual en;
      en.area = area;
      en.provincia = e.GetLocalizacion().Provincia;
      en.terciario = dg.EsTerciario();
      en.servicio = resultados::ServicioMensual::ACS;
      en.tipo = 0;
      const double gasPagina = FilaPorM2(resultados::LlenaMensual(b, en).principal, "Gas natural");
      EXPECT_TRUE(Cerca(gasPagina, gasArchivo)) << gasPagina << " " << gasArchivo;
      if (conDefecto) EXPECT_GT(gasArchivo, 0.01);
      en.tipo = 2;
      const double primariaPagina = TotalPorM2(resultados::LlenaMensual(b, en).principal);
      EXPECT_TRUE(Cerca(primariaPagina, primariaArchivo)) << primariaPagina << " " << primariaArchivo;
      // The file's own carriers convert to its own primary energy.
      const engine::contabilidad::TablaConversion conv(b, en.provincia);
      double primariaVectores = 0;
      for (const auto& v : engine::contabilidad::EnergiaFinalPorVector(b, area, en.terciario))
        primariaVectores +=
            conv.Convierte(v.vector, engine::contabilidad::TipoEnergia::PrimariaNoRenovable, v.final.acs);
      EXPECT_TRUE(Cerca(primariaVectores, primariaArchivo)) << primariaVectores << " " << primariaArchivo;
    }
  }
}
