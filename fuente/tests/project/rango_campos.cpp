// One range for each field: every number a project file gives is held to the entry its page
// types it in, and the page, the reader and the data check say the same of each value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "Rutas.h"
#include "building/Terciario.h"
#include "engine/Cotas.h"
#include "engine/Derivados.h"
#include "engine/instalaciones/TablaBombas.h"
#include "funbas/CamposFinitos.h"
#include "funbas/Elementos.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/Xml.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "project/LectorProyectoComun.h"

namespace {

// Fields that hold a code, a count of rows or a mark, not a quantity typed in an entry.
const std::set<std::string> kCodigos = {
#include "rango_campos_codigos.inc"
};

bool EsPerfil(const std::string& nombre) {
  for (const char* p : PrefijosPerfil)
    for (const char* d : SufijosDiaPerfil)
      if (nombre == std::string(p) + d) return true;
  return false;
}

void Recorre(const platform::XmlNode& n, std::set<std::string>& sinEntrada) {
  for (platform::XmlNode c = n.child(0); !c.isEmpty(); c = c.nextSibling()) {
    const std::string nombre = c.name();
    if (EsPerfil(nombre)) continue;  // held to TFunBas::ParametroPerfil, walked below
    if (c.hasAttribute("name") && TFunBas::LeeNumeroCompleto(c.attribute("name")) && !kCodigos.contains(nombre) &&
        !lector::EntradaDeCampo(nombre))
      sinEntrada.insert(nombre);
    // The use data keep their figures in named attributes.
    for (int a = 0; a < c.attributeCount(); ++a) {
      const std::string atributo = c.attributeName(a);
      if (atributo == "name") continue;
      const std::string campo = nombre + " " + atributo;
      if (TFunBas::LeeNumeroCompleto(c.attributeValue(a)) && !kCodigos.contains(campo) && !kCodigos.contains(nombre) &&
          !lector::EntradaDeCampo(campo))
        sinEntrada.insert(campo);
    }
    Recorre(c, sinEntrada);
  }
}

}  // namespace

// Every number of the fixture projects (a house, a block, an office, with every section
// written) is bounded by an entry: a field added to the files without one fails here.
TEST(RangoCampos, CadaCampoLeidoTieneSuEntrada) {
  std::set<std::string> sinEntrada;
  for (const char* f : {"project/residencial.xml", "project/mejorado_M.xml", "edificios/casa_D3.xml",
                        "edificios/bloque_B4.xml", "edificios/oficina_C2.xml"}) {
    const platform::XmlOpenResult x = platform::openXml(pruebas::fixtures() / f, "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(x.ok) << f << x.message;
    Recorre(x.root, sinEntrada);
  }
  std::string lista;
  for (const std::string& s : sinEntrada) lista += "\"" + s + "\",\n";
  EXPECT_TRUE(sinEntrada.empty()) << lista;
  // Every row of the profiles has its entry and its caption, for either kind of use.
  for (int q = 0; q < 8; ++q)
    for (bool terciario : {false, true}) {
      const TFunBas::Parametro& p = TFunBas::ParametroPerfil(q, terciario);
      EXPECT_TRUE(std::isfinite(p.minimo) && std::isfinite(p.maximo)) << q;
      EXPECT_FALSE(TFunBas::RotuloPerfil(q, terciario).empty()) << q;
    }
}

// Every entry of the catalogue a page or reader holds a building's figure to is bounded at both
// ends, but the few that take any number by design (a tool's working figures).
TEST(RangoCampos, CadaEntradaTieneSusDosExtremos) {
  const std::set<std::string_view> abiertas = {
      "Cualquiera",    "Valor",        "SuperficiePersona", "Escaparates",         "CosteMedida",
      "AmortMedida",   "PotFrigTotal", "PotFrigSensible",   "PotFrigSensibleReal", "TempSecaInt",
      "TempHumedaInt", "TempSecaExt",  "FactorSensible"};
  for (const TFunBas::Parametro& p : TFunBas::Catalogo()) {
    if (abiertas.contains(p.clave)) continue;
    EXPECT_TRUE(std::isfinite(p.minimo) && std::isfinite(p.maximo)) << p.clave;
    EXPECT_TRUE(p.defecto >= p.minimo && p.defecto <= p.maximo) << p.clave;
  }
}

namespace {

std::string Fixture(const char* f) { return pruebas::readFile(pruebas::fixtures() / f); }

std::string Cambia(std::string s, const std::string& antes, const std::string& despues) {
  const std::size_t p = s.find(antes);
  EXPECT_NE(p, std::string::npos) << antes;
  return p == std::string::npos ? s : s.replace(p, antes.size(), despues);
}

// Opens a project (and its improved building's file, when given) with the program's tables
// and zone assignment; no calculation object.
struct Apertura {
  explicit Apertura(const std::string& base, const std::string& mejorado = {}) {
    pruebas::writeFile(dir / "p.xml", base);
    if (!mejorado.empty()) pruebas::writeFile(dir / "p_M.xml", mejorado);
    Abre();
  }
  void Abre() {
    rec.messages.clear();
    estado.CarpetaPrograma = pruebas::programa();
    lector::ServiciosApertura s;
    s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
    resultado = lector::AbreProyecto(estado, dir / "p.xml", s);
  }
  std::string Avisos() const {
    std::string t;
    for (const auto& m : rec.messages) t += m.text + "\n";
    return t;
  }
  const Edificio& Base() const { return *estado.GestorEdificios->m_viejo; }
  const Edificio& Mejorado() const { return *estado.GestorEdificios->m_nuevo; }
  pruebas::TempDir dir;
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  lector::ResultadoApertura resultado;
};

}  // namespace

// Each field the reader took whole (the use's loads, the pumps, the panels' peak, the curves, an
// hour of a profile) is held to its page's entry: a value past either end, NaN, an infinity or a
// word is told by the page's caption and gives what a blank gives (the use's preset for the use's
// figures, else the entry's default); a value within it is taken as
// typed, as the page takes it; and the data check refuses what neither would take.
TEST(RangoCampos, CadaCampoSeLeeComoSeTecleaEnSuPagina) {
  using Campo = std::function<float(const Edificio&)>;
  const auto dg = [](float DatosGenerales::*f) -> Campo {
    return [f](const Edificio& e) { return e.GetDatosGenerales().*f; };
  };
  const auto inst = [](float Instalaciones::*f) -> Campo {
    return [f](const Edificio& e) { return e.GetSistemaResidencial(0)->GetInstalacion(0)->*f; };
  };
  const struct {
    const char* fichero;
    const char* antes;   // the text of the fixture that holds the value
    const char* molde;   // the same with %s where the value goes
    const char* clave;   // the entry of its page
    const char* rotulo;  // its caption, which the message names
    Campo campo;
  } campos[] = {
      {"edificios/oficina_C2.xml", "Iluminacion=\"4,50\" Equipos", "Iluminacion=\"%s\" Equipos", "RatioQIlu",
       "Iluminación (W/m2)", dg(&DatosGenerales::Iluminacion)},
      {"edificios/oficina_C2.xml", "Equipos=\"4,50\"", "Equipos=\"%s\"", "RatioQEqu", "Equipos (W/m2) sensible",
       dg(&DatosGenerales::Equipos)},
      {"edificios/oficina_C2.xml", "Sensibleocupantes=\"6,00\"", "Sensibleocupantes=\"%s\"", "RatioQS",
       "Ocupantes (W/m2) sensible", dg(&DatosGenerales::Sensibleocupantes)},
      {"project/residencial.xml", "QOCUPSSimple=\"70,00\"", "QOCUPSSimple=\"%s\"", "CalorPersona",
       "Calor sensible (W/persona)", dg(&DatosGenerales::QOCUPSSimple)},
      {"project/residencial.xml", "<PotPico_FV name=\"0,00\" />", "<PotPico_FV name=\"%s\" />", "PotPicoFV",
       "Potencia nominal pico instalada (kWp)", dg(&DatosGenerales::PotPico_FV)},
      {"project/residencial.xml", "<RendGEN1 name=\"0,55\" />", "<RendGEN1 name=\"%s\" />", "RendB",
       "Rend (bomba GEN1)", inst(&Instalaciones::RendGEN1)},
      {"project/residencial.xml", "<PGEN1 name=\"0,00\" />", "<PGEN1 name=\"%s\" />", "DP", "m.c.a. (bomba GEN1)",
       inst(&Instalaciones::PGEN1)},
      // A flow the user gave is kept as given (a pump with one keeps it through the derivation).
      {"project/residencial.xml", "<CaudalGEN1 name=\"1000,00\" />", "<CaudalGEN1 name=\"%s\" />", "CaudalBomba",
       "L/h (bomba GEN1)", inst(&Instalaciones::CaudalGEN1)},
      // Fields that took any number: the solar collectors' curve, the measured n50, the storeys,
      // the temperature step the zone's pump flow is worked out with.
      {"project/residencial.xml", "<AA_colec_term name=\"0,6722\" />", "<AA_colec_term name=\"%s\" />", "RendOptico",
       "AA (Curva ensayo según NORMA UNE 12975)", dg(&DatosGenerales::AA_colec_term)},
      {"project/residencial.xml", "<Valorn50 name=\"6,19\" />", "<Valorn50 name=\"%s\" />", "N50", "n50 (h-1)",
       dg(&DatosGenerales::Valorn50)},
      {"project/residencial.xml", "<NPlantasSobreRasante name=\"2\" />", "<NPlantasSobreRasante name=\"%s\" />",
       "PlantasSobreRasante", "Número de plantas sobre rasante",
       [](const Edificio& e) { return static_cast<float>(e.GetConstruccion().NPlantasSobreRasante); }},
      {"project/residencial.xml", "<saltoZona name=\"5\" />", "<saltoZona name=\"%s\" />", "Salto",
       "Salto de temperatura de la zona (K)", inst(&Instalaciones::saltoZona)},
      {"edificios/oficina_C2.xml", "<C1Laborable C1=\"0,00\"", "<C1Laborable C1=\"%s\"", "PerfilPorcentaje",
       "Ocupación(%) (Laborable, hora 1)",
       [](const Edificio& e) { return e.GetDatosGenerales().Perfil(PerfilC1, 1, 1); }},
  };
  const struct {
    const char* texto;
    bool tomado;  // within the entry: taken as typed
  } valores[] = {{"-1", false},  {"1e30", false}, {"-1e30", false}, {"nan", false},
                 {"inf", false}, {"abc", false},  {"N/D", false},   {"1", true}};
  for (const auto& c : campos)
    for (const auto& v : valores) {
      SCOPED_TRACE(std::string(c.rotulo) + " = " + v.texto);
      std::string molde = c.molde;
      molde.replace(molde.find("%s"), 2, v.texto);
      Apertura a(Cambia(Fixture(c.fichero), c.antes, molde));
      ASSERT_TRUE(a.resultado.abierto) << a.Avisos();
      const TFunBas::Parametro& p = *TFunBas::BuscaParametro(c.clave);
      const std::optional<float> tecleado = TFunBas::ParametroLeido(v.texto, c.clave);
      const float leido = c.campo(*a.estado.EdificioActivo());
      // The page and the reader agree on what is taken.
      EXPECT_EQ(tecleado.has_value(), v.tomado);
      if (tecleado) {
        EXPECT_FLOAT_EQ(leido, *tecleado);
        EXPECT_EQ(a.Avisos().find(std::string("'") + c.rotulo + "'"), std::string::npos) << a.Avisos();
      } else {
        // The use data's figures (attributes) take what a blank takes, the use's preset; the
        // others their entry's default.
        float blanco = p.defecto;
        if (std::string(c.molde).find("name=") == std::string::npos) {
          std::string vacio = c.molde;
          vacio.replace(vacio.find("%s"), 2, "");
          Apertura b(Cambia(Fixture(c.fichero), c.antes, vacio));
          blanco = c.campo(*b.estado.EdificioActivo());
        }
        EXPECT_FLOAT_EQ(leido, blanco);
        EXPECT_NE(a.Avisos().find(std::string("'") + c.rotulo + "'"), std::string::npos) << a.Avisos();
      }
      EXPECT_TRUE(leido == 0.0f || (leido >= p.minimo && leido <= p.maximo));
      EXPECT_EQ(TFunBas::CampoNoNumerico(*a.estado.EdificioActivo()), "");
    }
}

// What no entry takes, put in the model by any other road, is refused by the data check, named
// by its caption: an impossible building is never certified.
TEST(RangoCampos, LaComprobacionRechazaLoQueNingunaEntradaToma) {
  Apertura a(Fixture("edificios/oficina_C2.xml"));
  ASSERT_TRUE(a.resultado.abierto);
  ASSERT_EQ(TFunBas::CampoNoNumerico(a.Base()), "");
  const struct {
    std::function<void(Edificio&)> cambia;
    const char* dice;
  } casos[] = {
      {[](Edificio& e) {
         DatosGenerales d = e.GetDatosGenerales();
         d.Iluminacion = 45;
         e.SetDatosGenerales(d);
       },
       "'Iluminación (W/m2)'"},
      {[](Edificio& e) {
         DatosGenerales d = e.GetDatosGenerales();
         d.PotPico_FV = 1e30f;
         e.SetDatosGenerales(d);
       },
       "'Potencia nominal pico instalada (kWp)'"},
      {[](Edificio& e) {
         DatosGenerales d = e.GetDatosGenerales();
         d.Perfil(PerfilCTCh, 1, 9) = 1e30f;
         e.SetDatosGenerales(d);
       },
       "'Ter.Calef.(ºC) (Laborable, hora 9)'"},
      {[](Edificio& e) {
         DatosGenerales d = e.GetDatosGenerales();
         d.Perfil(PerfilC1, 1, 9) = 1e30f;
         e.SetDatosGenerales(d);
       },
       "'Ocupación(%) (Laborable, hora 9)'"},
      {[](Edificio& e) { e.GetSistemaResidencial(0)->GetInstalacion(0)->cC[0] = 1e30f; }, "'c0 (Rend_F)'"},
      {[](Edificio& e) { e.GetSistemaResidencial(0)->GetInstalacion(0)->PGEN1 = 1e30f; }, "'m.c.a. (bomba GEN1)'"},
      {[](Edificio& e) { e.GetSistemaResidencial(0)->GetInstalacion(0)->CaudalDEP = 1e30f; }, "'L/h (bomba DEP)'"},
      // A number that is none, by the caption the reader names it by.
      {[](Edificio& e) { e.GetHuecos(0)->GetColumna(3)->AlturaObstaculoOeste = std::nanf(""); },
       "'Altura del obstáculo (m) SO (huecos S)' del grupo de huecos"},
      {[](Edificio& e) {
         ObstaculosRemotos o = e.GetObstaculosRemotos();
         o.Valores[ObstaculosRemotos::SurEste_Distancia] = std::nanf("");
         e.SetObstaculosRemotos(o);
       },
       "'D (m) SE (Sombras por entorno)'"},
      {[](Edificio& e) {
         Construccion k = e.GetConstruccion();
         k.U_L_Puentes_pilares = std::nanf("");
         e.SetConstruccion(k);
       },
       "'Ψ (W/mK) (Pilares)'"},
      // The envelope's figures by the row and column they are typed in.
      {[](Edificio& e) { e.GetRecinto(0)->AreaMuroExt[0][3] = std::nanf(""); },
       "'Área total (m2) S (Muros, Ext. Tipo 1)' de la zona 1"},
      {[](Edificio& e) { e.GetRecinto(0)->AreaCubiertaInclSombra[1][2] = std::numeric_limits<float>::infinity(); },
       "'Área m2 Sombra SO (Cubiertas, Ext. Incl. Tipo 2)' de la zona 1"},
      {[](Edificio& e) { e.GetComposicion(TFunBas::IndiceElemento("MuroExt1"))->U = std::nanf(""); },
       "'U (W/m2K) (Muros, Ext. Tipo 1)'"},
      {[](Edificio& e) {
         Construccion k = e.GetConstruccion();
         k.Profundidad_suelo_enterrado_m[0] = std::nanf("");
         e.SetConstruccion(k);
       },
       "'Profundidad (m) (Suelos, Suelos Terreno Tipo 1)'"},
      // General data and the main window's latitude, by their pages' labels.
      {[](Edificio& e) {
         Localizacion l = e.GetLocalizacion();
         l.latitud = std::nanf("");
         e.SetLocalizacion(l);
       },
       "'latitud(º)'"},
      {[](Edificio& e) {
         DatosGenerales d = e.GetDatosGenerales();
         d.ConsumoAgua_litros_dia = std::numeric_limits<float>::infinity();
         e.SetDatosGenerales(d);
       },
       "'Caudal litros/día finales'"},
      {[](Edificio& e) {
         DatosGenerales d = e.GetDatosGenerales();
         d.Valorn50 = std::nanf("");
         e.SetDatosGenerales(d);
       },
       "'n50 (h-1)'"},
      {[](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = std::nanf(""); }, "'Volumen total (m3)' de la zona 1"},
  };
  for (const auto& c : casos) {
    Edificio e(*a.estado.GestorEdificios->m_viejo);
    c.cambia(e);
    const std::string fallo = TFunBas::CampoNoNumerico(e);
    EXPECT_NE(fallo.find(c.dice), std::string::npos) << c.dice << ": " << fallo;
  }
  // The reader and the data check name a field alike.
  EXPECT_EQ(lector::NombreDeCampo("Ventana_sur_altura_obstaculo_sur_oeste"), "Altura del obstáculo (m) SO (huecos S)");
  EXPECT_EQ(lector::NombreDeCampo("CaudalDEP"), "L/h (bomba DEP)");
}

// The improved building is the base with its measures: a companion that names another manual
// zone, another use or another objective takes the base's, told; and a base with its own manual
// zone keeps it through save and reopen.
TEST(RangoCampos, ElMejoradoTomaZonaUsoYObjetivoDelBase) {
  const std::string base = Fixture("project/mejorado.xml");
  std::string otro = Fixture("project/mejorado_M.xml");
  otro = Cambia(otro, "<zona_temperatura name=\"B3\" />", "<zona_temperatura name=\"E1\" />");
  otro = Cambia(otro, "<Cambio_zona_temperatura name=\"NO\" />", "<Cambio_zona_temperatura name=\"SI\" />");
  otro = Cambia(otro, "<Tipologia_edificio name=\"0\" />", "<Tipologia_edificio name=\"1\" />");
  otro = Cambia(otro, "<Tiposimulacion name=\"Certificacion\" />", "<Tiposimulacion name=\"Simulacion\" />");
  Apertura a(base, otro);
  ASSERT_TRUE(a.resultado.abierto);
  ASSERT_TRUE(a.resultado.dosEdificios);
  const Localizacion lb = a.Base().GetLocalizacion(), lm = a.Mejorado().GetLocalizacion();
  EXPECT_EQ(lm.zona_temperatura, lb.zona_temperatura);
  EXPECT_EQ(a.Mejorado().GetDatosGenerales().Tipologia_edificio, a.Base().GetDatosGenerales().Tipologia_edificio);
  EXPECT_EQ(a.Mejorado().GetDatosGenerales().Tiposimulacion, a.Base().GetDatosGenerales().Tiposimulacion);
  EXPECT_FALSE(a.resultado.modificarZona);
  EXPECT_FALSE(a.estado.ModificarZonaClimatica);
  const std::string dichos = a.Avisos();
  EXPECT_NE(dichos.find("zona climática E1 y el edificio base en " + lb.zona_temperatura), std::string::npos) << dichos;
  EXPECT_NE(dichos.find("se toman el uso y las condiciones de uso del edificio base"), std::string::npos) << dichos;
  EXPECT_NE(dichos.find("\"Simulación Energética Libre\" y el del edificio base \"Certificación Energética y "
                        "Cumplimiento CTE 2019\""),
            std::string::npos)
      << dichos;
  // The same pair opens without a word when the companion agrees.
  Apertura par(base, Fixture("project/mejorado_M.xml"));
  EXPECT_EQ(par.Avisos().find("edificio base"), std::string::npos) << par.Avisos();
}

TEST(RangoCampos, LaZonaManualDelBaseSeGuardaYSeReabre) {
  std::string base = Fixture("project/mejorado.xml");
  base = Cambia(base, "<zona_temperatura name=\"B3\" />", "<zona_temperatura name=\"A3\" />");
  base = Cambia(base, "<Cambio_zona_temperatura name=\"NO\" />", "<Cambio_zona_temperatura name=\"SI\" />");
  Apertura a(base, Fixture("project/mejorado_M.xml"));
  ASSERT_TRUE(a.resultado.abierto);
  ASSERT_TRUE(a.resultado.dosEdificios);
  EXPECT_EQ(a.Base().GetLocalizacion().zona_temperatura, "A3");
  EXPECT_EQ(a.Mejorado().GetLocalizacion().zona_temperatura, "A3");
  EXPECT_TRUE(a.resultado.modificarZona);
  EXPECT_TRUE(a.estado.ModificarZonaClimatica);
  // Saved as the window saves it: its zone box shows the project's flag.
  ControlesVentanaPrincipal c;
  c.Fecha = "16/12/2026";
  c.RGEdificioVisible = true;
  c.CBZonaclimatica = a.estado.ModificarZonaClimatica;
  ASSERT_TRUE(GuardaProyecto(a.estado, a.dir / "p.xml", c));
  a.Abre();
  ASSERT_TRUE(a.resultado.abierto);
  EXPECT_EQ(a.Base().GetLocalizacion().zona_temperatura, "A3");
  EXPECT_EQ(a.Mejorado().GetLocalizacion().zona_temperatura, "A3");
  EXPECT_TRUE(a.resultado.modificarZona);
}

// A damaged file is one box of a readable length, as the imports give: its first lines and
// how many more there were.
TEST(RangoCampos, LaCajaDeAvisosTieneUnTope) {
  std::string xml = Fixture("edificios/oficina_C2.xml");
  const std::string de = "<C1Laborable C1=\"0,00\" C2=\"0,00\" C3=\"0,00\" C4=\"0,00\" C5=\"0,00\" C6=\"0,00\"";
  std::string a = "<C1Laborable";
  for (int h = 1; h <= 6; ++h) a += " C" + std::to_string(h) + "=\"1e30\"";
  for (const char* dia : {"Sabado", "Domingo", "E1", "E2", "E3", "E4"}) {
    const std::string antes = std::string("<C1") + dia + " C1=\"";
    const std::size_t p = xml.find(antes);
    ASSERT_NE(p, std::string::npos) << dia;
    const std::size_t fin = xml.find("/>", p);
    std::string nuevo = std::string("<C1") + dia;
    for (int h = 1; h <= 24; ++h) nuevo += " C" + std::to_string(h) + "=\"-5\"";
    xml.replace(p, fin - p, nuevo + " ");
  }
  xml = Cambia(xml, de, a);
  Apertura ap(xml);
  ASSERT_TRUE(ap.resultado.abierto);
  ASSERT_EQ(ap.rec.messages.size(), 1u);
  const std::string& caja = ap.rec.messages[0].text;
  EXPECT_LE(std::count(caja.begin(), caja.end(), '\n'), 31) << caja;
  EXPECT_NE(caja.find(" avisos más sobre otros valores del fichero."), std::string::npos) << caja;
  EXPECT_NE(caja.find("'Ocupación(%) (Laborable, hora 1)' tiene el valor 1e30"), std::string::npos) << caja;
}

// No save writes a figure blank (a field not used is written 0): a blank one in a file is told by
// its caption and taken as 0, or as its entry's default where the entry has no 0, or (the use
// data's loads and hours) as the use's preset; what the program saves reopens without a word.
TEST(RangoCampos, UnaCifraEnBlancoSeDiceYTomaLaDeSuEntrada) {
  const struct {
    const char* antes;
    const char* despues;
    const char* rotulo;
    std::function<float(const Edificio&)> campo;
    float tomado;
    const char* fichero = "project/residencial.xml";
  } casos[] = {
      // The use data's figures are attributes: a blank one took 0, silently.
      {"Iluminacion=\"4,50\" Equipos", "Iluminacion=\"\" Equipos", "Iluminación (W/m2)",
       [](const Edificio& e) { return e.GetDatosGenerales().Iluminacion; }, 4.5f, "edificios/oficina_C2.xml"},
      {"<CTChLaborable C1=\"17,00\"", "<CTChLaborable C1=\"\"", "Ter.Calef.(ºC) (Laborable, hora 1)",
       [](const Edificio& e) { return e.GetDatosGenerales().Perfil(PerfilCTCh, 1, 1); }, 17.0f},
      {"<C1Laborable C1=\"0,00\"", "<C1Laborable C1=\"\"", "Ocupación(%) (Laborable, hora 1)",
       [](const Edificio& e) { return e.GetDatosGenerales().Perfil(PerfilC1, 1, 1); }, 0.0f,
       "edificios/oficina_C2.xml"},
      {"<Muro_ext_sur_m2 name=\"38,0\" />", "<Muro_ext_sur_m2 name=\"\" />", "Área total (m2) S (Muros, Ext. Tipo 1)",
       [](const Edificio& e) { return e.GetRecinto(0)->AreaMuroExt[0][3]; }, 0.0f},
      {"<RendGEN1 name=\"0,55\" />", "<RendGEN1 name=\"\" />", "Rend (bomba GEN1)",
       [](const Edificio& e) { return e.GetSistemaResidencial(0)->GetInstalacion(0)->RendGEN1; },
       TFunBas::BuscaParametro("RendB")->defecto},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rotulo);
    Apertura a(Cambia(Fixture(c.fichero), c.antes, c.despues));
    ASSERT_TRUE(a.resultado.abierto);
    EXPECT_FLOAT_EQ(c.campo(a.Base()), c.tomado);
    EXPECT_NE(a.Avisos().find(std::string("'") + c.rotulo + "' está vacío"), std::string::npos) << a.Avisos();
  }
  Apertura a(Fixture("project/residencial.xml"));
  ASSERT_TRUE(a.resultado.abierto);
  ControlesVentanaPrincipal c;
  c.Fecha = "16/12/2026";
  c.RGEdificioVisible = true;
  ASSERT_TRUE(GuardaProyecto(a.estado, a.dir / "p.xml", c));
  a.Abre();
  ASSERT_TRUE(a.resultado.abierto);
  EXPECT_EQ(a.Avisos().find("está vacío"), std::string::npos) << a.Avisos();
}

namespace {

// The first element `elemento` of a project's text with the value `valor`.
std::string ConValor(std::string xml, const std::string& elemento, const std::string& valor) {
  const std::string antes = "<" + elemento + " name=\"";
  const std::size_t p = xml.find(antes);
  EXPECT_NE(p, std::string::npos) << elemento;
  if (p == std::string::npos) return xml;
  const std::size_t desde = p + antes.size();
  return xml.replace(desde, xml.find('"', desde) - desde, valor);
}

// A field whose range is a property of its building: its bound in a building, the field in
// the model, its caption and (where the project file has one) its element.
struct CampoAcotado {
  const char* que;
  std::function<float(const Edificio&)> cota;
  std::function<float&(Edificio&)> campo;
  const char* rotulo;
  const char* elemento;  // nullptr: a figure the file keeps otherwise
};

Instalaciones& Primera(Edificio& e) {
  Instalaciones& i = *e.GetSistemaResidencial(0)->GetInstalacion(0);
  i.TipoServicio = e.GetSistemaResidencial(0)->GetTipo();
  return i;
}

const std::vector<CampoAcotado>& CamposAcotados() {
  static const std::vector<CampoAcotado> c = {
      {"a pump's flow",
       [](const Edificio& e) { return edificio::CaudalBomba(e, Primera(const_cast<Edificio&>(e))).maximo; },
       [](Edificio& e) -> float& { return Primera(e).CaudalGEN1; }, "L/h (bomba GEN1)", "CaudalGEN1"},
      {"a pump's head", [](const Edificio& e) { return edificio::AlturaBomba(e).maximo; },
       [](Edificio& e) -> float& { return Primera(e).PRET; }, "m.c.a. (bomba RET)", "PRET"},
      {"a wall's area", [](const Edificio& e) { return edificio::AreaMuro(e).maximo; },
       [](Edificio& e) -> float& { return e.GetRecinto(0)->AreaMuroExt[0][3]; },
       "Área total (m2) S (Muros, Ext. Tipo 1)", "Muro_ext_sur_m2"},
  };
  return c;
}

// The dwellings of a building with `n` in its first typology, the others as they are.
void PonViviendas(Edificio& e, int n) {
  Ventilacion v = e.GetVentilacion();
  v.Tipologias[0].N_viviendas = n;
  e.SetVentilacion(v);
}

}  // namespace

// For each building kind, each field bounded by its building at its bound is taken, and just
// past it and at a slip by a thousand is refused by the data check, named by its caption; the
// same in a file is told by its caption with the value kept, and the opened building is refused
// by the check until it is corrected: never an impossible building certified, nothing else
// changed.
TEST(RangoCampos, CadaCotaDelEdificioSeTomaEnSuCotaYSeRechazaPasada) {
  for (const char* f : {"edificios/casa_D3.xml", "edificios/bloque_B4.xml", "edificios/oficina_C2.xml"}) {
    const std::string xml = Fixture(f);
    Apertura a(xml);
    ASSERT_TRUE(a.resultado.abierto) << f;
    ASSERT_EQ(edificio::CompruebaCampos(a.Base()), "") << f;
    std::vector<CampoAcotado> campos = CamposAcotados();
    campos.push_back({"the dwellings",
                      [](const Edificio& e) {
                        const Ventilacion v = e.GetVentilacion();
                        return edificio::ViviendasTipologia(e, v, 0).maximo;
                      },
                      nullptr, rotulos::kViviendas, "N_viviendas"});
    for (const CampoAcotado& c : campos) {
      const float cota = c.cota(a.Base());
      const bool entero = std::string_view(c.rotulo) == rotulos::kViviendas;
      const struct {
        float valor;
        bool tomado;
      } valores[] = {{cota, true}, {entero ? cota + 1 : cota * 1.01f + 1, false}, {cota * 1000, false}};
      for (const auto& v : valores) {
        SCOPED_TRACE(std::string(f) + ", " + c.que + " = " + TFunBas::FormatoCorto(v.valor));
        Edificio e(a.Base());
        if (c.campo)
          c.campo(e) = v.valor;
        else
          PonViviendas(e, static_cast<int>(v.valor));
        const std::string fallo = edificio::CompruebaCampos(e);
        EXPECT_EQ(fallo.find(std::string("'") + c.rotulo + "'") == std::string::npos, v.tomado) << fallo;
        // The same figure in the file: kept, told with the value, refused by the check.
        Apertura leido(ConValor(xml, c.elemento, TFunBas::FormatoCorto(v.valor)));
        ASSERT_TRUE(leido.resultado.abierto);
        EXPECT_EQ(leido.Avisos().find(std::string("'") + c.rotulo + "'") == std::string::npos, v.tomado)
            << leido.Avisos();
        // A slip by a thousand may pass the entry's own range too, which the reader holds first.
        if (v.valor > cota * 10) continue;
        if (!v.tomado)
          EXPECT_NE(leido.Avisos().find("se mantiene el valor " + TFunBas::FormatoCorto(v.valor)), std::string::npos)
              << leido.Avisos();
        Edificio reabierto(leido.Base());
        EXPECT_FLOAT_EQ(
            c.campo ? c.campo(reabierto) : static_cast<float>(reabierto.GetVentilacion().Tipologias[0].N_viviendas),
            v.valor);
        EXPECT_EQ(edificio::CompruebaCampos(reabierto).find(std::string("'") + c.rotulo + "'") == std::string::npos,
                  v.tomado)
            << edificio::CompruebaCampos(reabierto);
      }
    }
  }
}

// A window group's openings together are bounded by the envelope: as many of its size as the
// envelope's area holds; and so are all the groups' (an old text project gave 1 000 groups of 999
// windows on a house, each group within it). Past it in a file, the openings are kept, told and
// refused by the check: no other group loses any.
TEST(RangoCampos, LosHuecosDeUnGrupoCabenEnLaEnvolvente) {
  for (const char* f : {"edificios/casa_D3.xml", "edificios/bloque_B4.xml", "edificios/oficina_C2.xml"}) {
    SCOPED_TRACE(f);
    Apertura a(Fixture(f));
    ASSERT_TRUE(a.resultado.abierto);
    ASSERT_GT(a.Base().NumHuecos(), 0);
    const int cota = static_cast<int>(edificio::VentanasGrupo(a.Base(), *a.Base().GetHuecos(0)).maximo);
    for (const auto& [n, tomado] : {std::pair{cota, true}, {cota + 1, false}, {cota * 1000, false}}) {
      Edificio e(a.Base());
      // The group alone: the others' openings would add to the envelope's too.
      for (int g = 0; g < e.NumHuecos(); ++g)
        for (ColumnaHuecos& c : e.GetHuecos(g)->Columnas) c.QuitaVentanas(c.NumVentanas());
      e.GetHuecos(0)->GetColumna(3)->AnadeVentanas(n, e.GetRecinto(0));
      const std::string fallo = edificio::CompruebaCampos(e);
      EXPECT_EQ(fallo.find(rotulos::kHuecosPorOrientacion) == std::string::npos, tomado) << n << ": " << fallo;
      std::vector<std::string> avisos;
      edificio::AcotaAlEdificio(e, avisos);
      EXPECT_EQ(avisos.empty(), tomado) << n;
      EXPECT_EQ(e.GetHuecos(0)->GetColumna(3)->NumVentanas(), n);
      EXPECT_EQ(edificio::CompruebaCampos(e) == fallo, true) << n;
    }
    // Two groups, each within the envelope, together past it: both kept, the check refuses.
    Edificio e(a.Base());
    for (int g = 0; g < e.NumHuecos(); ++g)
      for (ColumnaHuecos& c : e.GetHuecos(g)->Columnas) c.QuitaVentanas(c.NumVentanas());
    Huecos* otro = new Huecos(&e);  // the building owns it
    e.GetHuecos(0)->GetColumna(3)->AnadeVentanas(cota, e.GetRecinto(0));
    otro->GetColumna(1)->AnadeVentanas(static_cast<int>(edificio::VentanasGrupo(e, *otro).maximo), e.GetRecinto(0));
    EXPECT_NE(edificio::CompruebaCampos(e).find("de todos los grupos de huecos"), std::string::npos);
    std::vector<std::string> avisos;
    const int otras = otro->GetColumna(1)->NumVentanas();
    edificio::AcotaAlEdificio(e, avisos);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("de todos los grupos de huecos"), std::string::npos) << avisos[0];
    EXPECT_EQ(e.GetHuecos(0)->GetColumna(3)->NumVentanas(), cota);
    EXPECT_EQ(otro->GetColumna(1)->NumVentanas(), otras);
    EXPECT_NE(edificio::CompruebaCampos(e).find("de todos los grupos de huecos"), std::string::npos);
  }
}

// Every derived figure at its sources' extremes stays within its own range, or the data check
// names it and the sources it comes from: the litres of the most dwellings the largest floor
// holds, each with the most bedrooms; the occupants' loads of the heaviest activity over the
// densest occupation; the pumps' flows of the largest generators.
TEST(RangoCampos, LasFigurasDerivadasQuedanEnSuRango) {
  const TFunBas::Parametro& litros = *TFunBas::BuscaParametro("Consumo_agua_litros_dias");
  {
    Apertura a(Fixture("edificios/bloque_B4.xml"));
    ASSERT_TRUE(a.resultado.abierto);
    Edificio e(a.Base());
    e.GetRecinto(0)->Suelo_habitable_m2 = TFunBas::BuscaParametro("Area")->maximo;
    e.GetRecinto(0)->Volumen_total_m3 = TFunBas::BuscaParametro("Volumen")->maximo;
    Ventilacion v = e.GetVentilacion();
    for (TipologiaVivienda& t : v.Tipologias) t = {0, 1000000000, 0, 0};
    v.Tipologias[0].N_viviendas = static_cast<int>(edificio::Viviendas(e).maximo);
    e.SetVentilacion(v);
    edificio::Deriva(e);
    EXPECT_GT(e.GetDatosGenerales().ConsumoAgua_litros_dia, 0.0f);
    EXPECT_LE(e.GetDatosGenerales().ConsumoAgua_litros_dia, litros.maximo);
    EXPECT_EQ(edificio::FueraDeCotas(e).find(rotulos::kLitrosFinales), std::string::npos) << edificio::FueraDeCotas(e);
  }
  {
    // A tertiary building's litres are its floor over the area per person: at the densest
    // occupation of the largest floor they would pass their range, so that area per person is
    // refused, by its caption, typed or read; the bound itself keeps the litres within theirs.
    Apertura a(Fixture("edificios/oficina_C2.xml"));
    ASSERT_TRUE(a.resultado.abierto);
    Edificio e(a.Base());
    e.GetRecinto(0)->Suelo_habitable_m2 = TFunBas::BuscaParametro("Area")->maximo;
    DatosGenerales g = e.GetDatosGenerales();
    g.CriterioACS = "Hotel *****";
    g.ConsumoACSSegunCTE = true;
    e.SetDatosGenerales(g);
    const float densa = edificio::SuperficiePersona(a.Base()).minimo;  // the code's densest
    EXPECT_FLOAT_EQ(densa, 0.5f);
    const float cota = edificio::SuperficiePersona(e).minimo;
    EXPECT_GT(cota, densa);
    for (const float m2 : {densa, cota}) {
      g.Nm2_p = m2;
      e.SetDatosGenerales(g);
      edificio::Deriva(e);
      const bool dentro = m2 != densa;
      const std::string fallo = edificio::CompruebaCampos(e);
      EXPECT_EQ(fallo.find("'m2/persona'") == std::string::npos, dentro) << fallo;
      EXPECT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia <= litros.maximo * 1.0001f, dentro);
      std::vector<std::string> avisos;
      edificio::AcotaAlEdificio(e, avisos);
      // Told and kept (the tanks the largest floor's litres leave too small are told of their own).
      std::string dichos;
      for (const std::string& t : avisos) dichos += t + "\n";
      EXPECT_EQ(dichos.find("'m2/persona'") == std::string::npos, dentro) << dichos;
      EXPECT_FLOAT_EQ(e.GetDatosGenerales().Nm2_p, m2);
      EXPECT_EQ(edificio::CompruebaCampos(e).find("'m2/persona'") == std::string::npos, dentro);
    }
  }
  // The occupants' loads: the heaviest activity over the densest occupation is within their
  // entry, and a hall's 60 W a person at 1,4 m2 (42,9 W/m2) is taken and reopens as saved.
  const TFunBas::Parametro& calor = *TFunBas::BuscaParametro("CalorPersona");
  const auto cargas = edificio::CargasOcupacion({calor.maximo, calor.maximo}, 0.5f);
  ASSERT_TRUE(cargas);
  EXPECT_LE(cargas->sensible, TFunBas::BuscaParametro("RatioQS")->maximo);
  EXPECT_LE(cargas->latente, TFunBas::BuscaParametro("RatioQL")->maximo);
  {
    const auto sala = edificio::CargasOcupacion({60.0f, 60.0f}, 1.4f);
    ASSERT_TRUE(sala);
    const std::string valor = TFunBas::FormatoCorto(sala->sensible);
    Apertura a(Cambia(Fixture("edificios/oficina_C2.xml"), "Sensibleocupantes=\"6,00\"",
                      "Sensibleocupantes=\"" + valor + "\""));
    ASSERT_TRUE(a.resultado.abierto);
    EXPECT_FLOAT_EQ(a.Base().GetDatosGenerales().Sensibleocupantes, sala->sensible);
    EXPECT_EQ(edificio::CompruebaCampos(a.Base()), "");
  }
  // The pumps' derived flows (5 K on the generator's power) stay within the flow their
  // installation admits, up to the largest generator an entry takes.
  {
    Apertura a(Fixture("edificios/casa_D3.xml"));
    ASSERT_TRUE(a.resultado.abierto);
    for (const float potencia : {0.01f, 24.0f, TFunBas::BuscaParametro("QTCal")->maximo}) {
      Edificio e(a.Base());
      e.GetRecinto(0)->Suelo_habitable_m2 = TFunBas::BuscaParametro("Area")->maximo;
      Instalaciones& i = Primera(e);
      i.QcalorCaldera1 = potencia;
      for (std::string_view n : sistemas::NombresBombas()) *sistemas::Bomba(i, n).caudal = 0.0f;
      edificio::Deriva(e);
      const float cota = edificio::CaudalBomba(e, Primera(e)).maximo;
      for (std::string_view n : sistemas::NombresBombas())
        EXPECT_LE(*sistemas::Bomba(Primera(e), n).caudal, cota) << potencia << " " << n;
      EXPECT_EQ(edificio::FueraDeCotas(e), "") << potencia;
    }
  }
}

// A slab or a pillar is never 0 thick: a written 0, which its entry refuses, is told by its
// caption and takes the entry's default, in the project file as in the old text import.
TEST(RangoCampos, UnCeroQueLaEntradaNoTomaSeDice) {
  const struct {
    const char* elemento;
    const char* clave;
    float Construccion::*campo;
  } casos[] = {{"Espesor_forjado", "Forjado", &Construccion::Espesor_forjado},
               {"Anchura_pilar", "AnchuraPilar", &Construccion::Anchura_pilar}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.elemento);
    Apertura a(ConValor(Fixture("project/residencial.xml"), c.elemento, "0"));
    ASSERT_TRUE(a.resultado.abierto);
    EXPECT_FLOAT_EQ(a.Base().GetConstruccion().*c.campo, TFunBas::BuscaParametro(c.clave)->defecto);
    EXPECT_NE(a.Avisos().find("'" + lector::NombreDeCampo(c.elemento) + "' tiene el valor 0: debe estar entre"),
              std::string::npos)
        << a.Avisos();
  }
}
