// The figures and letters of each fixture building as the results window holds them, as
// its certificate file for the registry writes them and as its certificate report prints
// them: one set, service by service.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "Certificado.h"
#include "platform/Xml.h"
#include "project/EscritorCertificado.h"
#include "reports/RellenaVariables.h"
#include "results/TablaReferencia.h"

namespace {

namespace fs = std::filesystem;
namespace M = MensualBC;

// The text of the element at a path below the root ("Consumo/Global"); "" when it is not there.
std::string En(platform::XmlNode n, const std::string& ruta) {
  std::istringstream partes(ruta);
  for (std::string parte; std::getline(partes, parte, '/');) n = n.child(parte);
  return n.isEmpty() ? "" : n.text();
}

std::string Variable(const TALVO_TO_MODELOCERTIFICADO& m, std::string_view nombre) {
  for (const VBLE& v : m.ListaVariables)
    if (v.Nombre == nombre) return v.Valor;
  return "<sin variable>";
}

// The registry's decimal point as the report's comma.
std::string ConComa(std::string s) {
  for (char& ch : s)
    if (ch == '.') ch = ',';
  return s;
}

// A cell of the object/reference table; "-" (not rated) as no letter.
std::string Celda(const resultados::TablaObjetoReferencia& t, int fila, int columna) {
  const std::string& c = t[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)];
  return c == "-" ? "" : c;
}
float Numero(const resultados::TablaObjetoReferencia& t, int fila) {
  float v = NAN;
  resultados::LeeCelda(t[static_cast<std::size_t>(fila)][1], v);
  return v;
}

TEST(UnaFuente, PantallaFicheroDelRegistroEInformeDicenLoMismo) {
  for (const std::string fixture : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    SCOPED_TRACE(fixture);
    pruebas_informe::EdificioCertificado c(fixture);
    ASSERT_TRUE(c.lista);
    c.CambiaTextos([](DatosGenerales& d) { d.Certificador_Movil = "600 111 222"; });
    const BaseCalculo& b = c.base();
    const DatosGenerales dg = c.edificio().GetDatosGenerales();
    const bool terciario = dg.Tipologia_edificio >= 3;
    // What the window shows: a dwelling's record, a tertiary building's object/reference table.
    const auto t = resultados::LlenaTabla(
        b, dg, {false, c.edificio().GetRecinto(0)->Suelo_habitable_m2, resultados::IluminacionAnual(c.estado)});

    // The document the certificate file holds (the block's zone has no global scale yet, so
    // its file would be refused; its figures are written all the same).
    const std::string documento =
        DocumentoProyecto(c.estado, c.edificio(), {"17/12/2026"}, ImagenesDe(c.estado), &EscritorCertificado())
            .toString();
    const auto leido = platform::parseXml(documento, "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(leido.ok) << leido.message;
    const platform::XmlNode raiz = leido.root;

    TALVO_TO_MODELOCERTIFICADO m({}, c.estado.CarpetaPrograma);
    informe::RellenaVariablesCertificado({c.estado, c.edificio(), "EXISTENTES", nullptr, "/r/e.bmp", "/r/p.bmp"}, m);
    const std::string plantilla = pruebas::readFile(c.programa / "database" / "PLANTILLA_CERTIFICADO_VIVIENDA.html");

    const auto anual = [&b](int serie) { return b.Mes(serie)[0]; };
    const auto letra = [&](const std::string& propia, int fila) { return terciario ? Celda(t, fila, 4) : propia; };
    // The table gives one decimal.
    const float tolerancia = terciario ? 0.05f : 0.005f;

    struct Cifra {
      std::string registro, informe;
      float pantalla, tolerancia;
    };
    std::vector<Cifra> cifras = {
        {"Consumo/EnergiaPrimariaNoRenovable/Global", "PRIM_GL", terciario ? Numero(t, 19) : b.SumaEPNoRenovable,
         tolerancia},
        {"Consumo/EnergiaPrimariaNoRenovable/Calefaccion", "PRIM_CAL", anual(M::EPNoRCalefaccion), 0.005f},
        {"Consumo/EnergiaPrimariaNoRenovable/Refrigeracion", "PRIM_REF", anual(M::EPNoRRefrigeracion), 0.005f},
        {"Consumo/EnergiaPrimariaNoRenovable/ACS", "PRIM_ACS", anual(M::EPNoRACS), 0.005f},
        {"EmisionesCO2/Global", "EMI_GL_CO2", terciario ? Numero(t, 12) : b.SumaEmisiones, tolerancia},
        {"EmisionesCO2/Global", "CO2GL", terciario ? Numero(t, 12) : b.SumaEmisiones, tolerancia},
        {"EmisionesCO2/Calefaccion", "EMI_CAL_CO2", anual(M::EmisionesCalefaccion), 0.005f},
        {"EmisionesCO2/Refrigeracion", "EMI_REF_CO2", anual(M::EmisionesRefrigeracion), 0.005f},
        {"EmisionesCO2/ACS", "EMI_ACS_CO2", anual(M::EmisionesACS), 0.005f},
        {"Demanda/EdificioObjeto/Calefaccion", "DEMGLCAL", anual(M::DemandaCalefaccion), 0.005f},
        {"Demanda/EdificioObjeto/Refrigeracion", "DEMGLREF", anual(M::DemandaRefrigeracion), 0.005f},
        {"Demanda/EdificioObjeto/ACS", "", anual(M::DemandaACS), 0.005f},
    };
    if (terciario) {
      cifras.push_back({"Consumo/EnergiaPrimariaNoRenovable/Iluminacion", "PRIM_ILU", Numero(t, 17), 0.05f});
      cifras.push_back({"EmisionesCO2/Iluminacion", "EMI_ILU_CO2", Numero(t, 10), 0.05f});
      // The lighting page's installed power.
      const float area = c.edificio().GetRecinto(0)->Suelo_habitable_m2;
      cifras.push_back(
          {"InstalacionesIluminacion/PotenciaTotalInstalada", "ILUPOTTOTAL", dg.EPotIluMax * area / 1000, 0.005f});
      cifras.push_back({"InstalacionesIluminacion/Espacio/PotenciaInstalada", "ILUPOT", dg.EPotIluMax, 0.005f});
    } else {
      EXPECT_TRUE(raiz.child("InstalacionesIluminacion").isEmpty());
      EXPECT_EQ(Variable(m, "CLASEILUMINACION"), "oculto");
    }
    for (const Cifra& f : cifras) {
      SCOPED_TRACE(f.registro + " " + f.informe);
      const std::string r = En(raiz, f.registro);
      ASSERT_FALSE(r.empty());
      EXPECT_NEAR(std::strtod(r.c_str(), nullptr), f.pantalla, f.tolerancia);
      if (f.informe.empty()) continue;
      EXPECT_EQ(Variable(m, f.informe), ConComa(r));
      EXPECT_NE(plantilla.find("_" + f.informe + "_"), std::string::npos);
    }
    EXPECT_GT(std::strtod(En(raiz, "Demanda/EdificioObjeto/ACS").c_str(), nullptr), 0.0);
    // The split of the emissions by carrier adds up to the global beside it.
    const auto cifra = [&m](const char* tag) {
      std::string v = Variable(m, tag);
      for (char& ch : v)
        if (ch == ',') ch = '.';
      return std::strtod(v.c_str(), nullptr);
    };
    EXPECT_NEAR(cifra("CO2ELECM2") + cifra("CO2COMBM2"), cifra("EMI_GL_CO2"), 0.011);

    struct Letra {
      std::string registro, informe, pantalla;
    };
    std::vector<Letra> letras = {
        {"Calificacion/EnergiaPrimariaNoRenovable/Global", "LETRAEPNR", letra(b.LetraEPTotal, 19)},
        {"Calificacion/EnergiaPrimariaNoRenovable/Calefaccion", "W_PRIM_CAL", letra(b.LetraEPCalef, 14)},
        {"Calificacion/EnergiaPrimariaNoRenovable/ACS", "W__PRIM_ACS", letra(b.LetraEPACS, 16)},
        {"Calificacion/EmisionesCO2/Global", "LETRACO2", letra(b.LetraEmiTotal, 12)},
        {"Calificacion/EmisionesCO2/Calefaccion", "W_EMI_CAL_CO2", letra(b.LetraEmiCalef, 7)},
        {"Calificacion/EmisionesCO2/ACS", "W__EMI_ACS_CO2", letra(b.LetraEmiACS, 9)},
    };
    if (terciario) {
      letras.push_back({"Calificacion/EnergiaPrimariaNoRenovable/Refrigeracion", "W_PRIM_REF", Celda(t, 15, 4)});
      letras.push_back({"Calificacion/EmisionesCO2/Refrigeracion", "W__EMI_REF_CO2", Celda(t, 8, 4)});
      letras.push_back({"Calificacion/EnergiaPrimariaNoRenovable/Iluminacion", "W_PRIM_ILU", Celda(t, 17, 4)});
      letras.push_back({"Calificacion/EmisionesCO2/Iluminacion", "W_EMI_ILU_CO2", Celda(t, 10, 4)});
    }
    for (const Letra& l : letras) {
      SCOPED_TRACE(l.registro + " " + l.informe);
      EXPECT_EQ(En(raiz, l.registro), l.pantalla);
      EXPECT_EQ(Variable(m, l.informe), l.pantalla);
    }
    if (terciario) {
      EXPECT_FALSE(En(raiz, "Calificacion/EmisionesCO2/Iluminacion").empty());
    }

    // The certifier's telephone and the kind of building, as the registry has them.
    EXPECT_EQ(En(raiz, "DatosDelCertificador/Telefono"), "600 111 222");
    EXPECT_EQ(Variable(m, "TELEFONO"), "600 111 222");
    const std::string tipo = En(raiz, "IdentificacionEdificio/TipoDeEdificio");
    const std::pair<const char*, const char*> marcas[] = {{"ViviendaUnifamiliar", "UNIFAMILIAR.bmp"},
                                                          {"BloqueDeViviendaCompleto", "BLOQUECOMPLETO.bmp"},
                                                          {"ViviendaIndividualEnBloque", "BLOQUEVIVIENDA.bmp"},
                                                          {"EdificioUsoTerciario", "TERCIARIOCOMPLETO.bmp"},
                                                          {"LocalUsoTerciario", "LOCAL.bmp"}};
    for (const auto& [registro, marca] : marcas)
      EXPECT_EQ(Variable(m, marca).find("marcado.bmp") != std::string::npos, tipo == registro) << marca;
    EXPECT_EQ(Variable(m, "TERCIARIO.bmp").find("marcado.bmp") != std::string::npos, terciario);
    EXPECT_EQ(Variable(m, "BLOQUE.bmp").find("marcado.bmp") != std::string::npos,
              tipo.find("Bloque") != std::string::npos);
  }
}

}  // namespace
