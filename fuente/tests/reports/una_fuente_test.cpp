// The figures and letters of each fixture building as the results window holds them, as
// its certificate file for the registry writes them and as its certificate report prints
// them: one set, service by service.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "Certificado.h"
#include "compliance/CorridaHE.h"
#include "dominio/IndicadoresHE1.h"
#include "dominio/TablasLimites.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Ayudas.h"
#include "engine/contabilidad/Letras.h"
#include "platform/Xml.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyecto.h"
#include "reports/ListadoCerramientos.h"
#include "reports/Listados.h"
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
    // A global without a letter is printed with why, in the words of the file's refusal and
    // naming the use as the title page does.
    namespace C = engine::contabilidad;
    const auto motivo = [&](C::Indicador i) {
      return EscapaHtml("sin asignar. " +
                        C::MotivoSinLetra(i, c.edificio().GetLocalizacion().zona_temperatura, dg.Tipologia_edificio));
    };
    for (const Letra& l : letras) {
      SCOPED_TRACE(l.registro + " " + l.informe);
      EXPECT_EQ(En(raiz, l.registro), l.pantalla);
      std::string impreso = l.pantalla;
      if (impreso.empty() && l.informe == "LETRAEPNR") impreso = motivo(C::Indicador::EPGlobal);
      if (impreso.empty() && l.informe == "LETRACO2") impreso = motivo(C::Indicador::EmisionesGlobal);
      EXPECT_EQ(Variable(m, l.informe), impreso);
    }
    if (fixture == "bloque_B4") {
      EXPECT_NE(Variable(m, "LETRAEPNR").find("(Edificios en Bloque)"), std::string::npos) << Variable(m, "LETRAEPNR");
      EXPECT_EQ(MotivoSinCalificacion(c.edificio()).find(C::MotivoSinLetra(C::Indicador::EPGlobal, "B4", 1)), 0u)
          << MotivoSinCalificacion(c.edificio());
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

namespace {

double Num(std::string s) {
  for (char& ch : s)
    if (ch == ',') ch = '.';
  return std::strtod(s.c_str(), nullptr);
}

// The figures both reports and the certificate file print, for each fixture building: the
// compactness, each opaque element and window group, and each generator's seasonal
// efficiency. Where two of them name the same thing, they give the same figure.
TEST(UnaFuente, LosDosInformesYElFicheroDelRegistroDanLasMismasCifras) {
  for (const std::string fixture : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    SCOPED_TRACE(fixture);
    pruebas_informe::EdificioCertificado c(fixture);
    ASSERT_TRUE(c.lista);
    std::string error;
    const auto tablas = TablasLimites::Lee(c.estado.CarpetaPrograma, &error);
    ASSERT_TRUE(tablas) << error;
    const auto he = cumplimiento::CompruebaEdificio(c.estado, c.edificio(), *tablas, ',');
    ASSERT_TRUE(he);

    const auto leido = platform::parseXml(
        DocumentoProyecto(c.estado, c.edificio(), {"17/12/2026"}, ImagenesDe(c.estado), &EscritorCertificado())
            .toString(),
        "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(leido.ok) << leido.message;
    const platform::XmlNode raiz = leido.root;
    // The certificate report and the compliance report, filled as their drivers fill them.
    TALVO_TO_MODELOCERTIFICADO certi({}, c.estado.CarpetaPrograma), inf({}, c.estado.CarpetaPrograma);
    informe::RellenaVariablesCertificado({c.estado, c.edificio(), "EXISTENTES", nullptr, "", ""}, certi);
    informe::ListadoCerramientos(c.edificio(), certi, "Certi");
    listados::ListadosCertificado(c.edificio(), certi);
    informe::RellenaVariablesCertificado({c.estado, c.edificio(), "EXISTENTE", nullptr, "", "", he.get()}, inf);
    informe::ListadoCerramientos(c.edificio(), inf, "HE");
    listados::ListadosInformeHE(c.edificio(), inf);

    // Compactness: V over the envelope's exchange area, as the compliance check computes it.
    const double compacidad = std::strtod(En(raiz, "DatosGeneralesyGeometria/Compacidad").c_str(), nullptr);
    EXPECT_NEAR(compacidad, he->he1.K.compacidad, 0.005);
    EXPECT_NEAR(Num(Variable(inf, "VA")), compacidad, 0.051);
    const Recinto& z = *c.edificio().GetRecinto(0);
    EXPECT_GT(std::abs(compacidad - z.Volumen_total_m3 / z.Suelo_habitable_m2), 0.1) << "not V / floor area";

    // The internal load: an office's own, from its run's profiles (its HE0 limits and the
    // profiles page take that one); a dwelling's, the code's fixed figure.
    EXPECT_EQ(Variable(inf, "INTENSIDADCARGAS"), Variable(inf, "CFI"));
    const double cfi = Num(Variable(inf, "CFI"));
    if (c.edificio().GetDatosGenerales().EsTerciario()) {
      const calculo& k = *c.edificio().GetCalculo();
      EXPECT_NEAR(cfi, engine::contabilidad::MediaPerfilSemanal(k.m_QOCUPShT, k.m_QILUhT, k.m_QEQhT), 0.0006);
      EXPECT_GT(std::abs(cfi - 4.812), 0.01) << "not the dwellings' figure";
    } else {
      EXPECT_DOUBLE_EQ(cfi, 4.812);
    }

    // Opaque elements: the certificate report's table is the file's, row by row; the
    // compliance report gives each composition's rows the same U.
    const platform::XmlNode opacos = raiz.child("DatosEnvolventeTermica").child("CerramientosOpacos");
    ASSERT_EQ(static_cast<std::size_t>(opacos.childCount()), certi.ListaCerramientos.size());
    bool suelo = false;
    for (int i = 0; i < opacos.childCount(); ++i) {
      const platform::XmlNode el = opacos.child(i);
      const MC_CERRAMIENTO& f = certi.ListaCerramientos[static_cast<std::size_t>(i)];
      SCOPED_TRACE(el.child("Nombre").text());
      EXPECT_EQ(f.Nombre, el.child("Nombre").text());
      EXPECT_EQ(f.Tipo, el.child("Tipo").text());
      EXPECT_NEAR(Num(f.Dato3), std::stod(el.child("Superficie").text()), 0.006);
      EXPECT_NEAR(Num(f.Dato4), std::stod(el.child("Transmitancia").text()), 0.006);
      EXPECT_EQ(f.Dato5, el.child("ModoDeObtencion").text());
      if (el.child("Nombre").text() == "Suelo terreno 1") {
        suelo = true;
        for (const MC_CERRAMIENTO& h : inf.ListaCerramientos)
          if (h.Tipo == "Suelo al terreno")
            EXPECT_NEAR(Num(h.Dato5), std::stod(el.child("Transmitancia").text()), 0.006);
        // The run's equivalent U, which the HE1 table gives and K counts.
        const double u = std::stod(el.child("Transmitancia").text());
        EXPECT_NEAR(u, c.base().FigurasElementos[FiguraBC::UEqSueloTerr1], 0.006);
        EXPECT_NEAR(u, huecos::UOpacosMostrados(c.edificio()).sueloTerreno[0], 0.006);
      }
    }
    EXPECT_TRUE(suelo);

    // Window groups: name, U, solar factor and how they were obtained.
    const platform::XmlNode huecos = raiz.child("DatosEnvolventeTermica").child("HuecosyLucernarios");
    ASSERT_EQ(static_cast<std::size_t>(huecos.childCount()), certi.ListaHuecos.size());
    for (int i = 0; i < huecos.childCount(); ++i) {
      const platform::XmlNode el = huecos.child(i);
      const HUECO& f = certi.ListaHuecos[static_cast<std::size_t>(i)];
      SCOPED_TRACE(el.child("Nombre").text());
      EXPECT_EQ(f.Nombre, el.child("Nombre").text());
      EXPECT_NEAR(Num(f.Dato4), std::stod(el.child("Transmitancia").text()), 0.006);
      EXPECT_NEAR(Num(f.Dato5), std::stod(el.child("FactorSolar").text()), 0.006);
      EXPECT_EQ(f.Dato6, el.child("ModoDeObtencionTransmitancia").text());
      EXPECT_EQ(f.Dato7, el.child("ModoDeObtencionFactorSolar").text());
    }

    // Generators: the seasonal efficiency of the run, in percent in the certificate, as a
    // ratio in the compliance report and the file.
    struct Generadores {
      const char* contenedor;
      std::vector<EQUIPO_GENERADOR> certificado, cumplimiento;
    };
    const auto filas = [](const auto& lista) {
      std::vector<EQUIPO_GENERADOR> r;
      for (const auto& f : lista)
        if (f.Servicio != "Sistema sustitución") r.push_back(f);
      return r;
    };
    const Generadores generadores[] = {
        {"GeneradoresDeCalefaccion", filas(certi.ListaEquiposCal), filas(inf.ListaEquiposCal)},
        {"GeneradoresDeRefrigeracion", filas(certi.ListaEquiposRef), filas(inf.ListaEquiposRef)},
    };
    for (const Generadores& g : generadores) {
      const platform::XmlNode lista = raiz.child("InstalacionesTermicas").child(g.contenedor);
      if (lista.isEmpty()) {
        EXPECT_TRUE(g.certificado.empty()) << g.contenedor;
        continue;
      }
      ASSERT_FALSE(g.certificado.empty()) << g.contenedor;
      ASSERT_EQ(g.certificado.size(), g.cumplimiento.size());
      const double estacional = std::stod(lista.child(0).child("RendimientoEstacional").text());
      EXPECT_GT(estacional, 0) << g.contenedor;
      EXPECT_NEAR(Num(g.certificado[0].Dato4) / 100, estacional, 0.006) << g.contenedor;
      EXPECT_NEAR(Num(g.cumplimiento[0].Dato5), estacional, 0.006) << g.contenedor;
    }
    // The substitute systems at the efficiency the run used for them.
    const BaseCalculo& b = c.base();
    for (const auto* lista : {&certi.ListaEquiposRef, &inf.ListaEquiposRef}) {
      const bool percent = lista == &certi.ListaEquiposRef;
      for (const auto& f : *lista)
        if (f.Servicio == "Sistema sustitución")
          EXPECT_NEAR(Num(f.Dato4), b.RendimientoDefectoRefrigeracion * (percent ? 100 : 1), 0.01);
    }

    // A renewable line only for a system the file lists.
    bool colectores = false;
    const platform::XmlNode termica = raiz.child("EnergiasRenovables").child("Termica");
    for (int i = 0; !termica.isEmpty() && i < termica.childCount(); ++i)
      colectores = colectores || termica.child(i).child("Nombre").text() == "Colectores térmicos solares";
    EXPECT_EQ(Variable(certi, "FILASOLAR") != "oculto", colectores);
  }
}

}  // namespace
