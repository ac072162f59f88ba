// The project file of the two sample projects, element by element, and the
// save of a project: file names, failures and the active building.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "Rutas.h"
#include "SinSello.h"
#include "certificado_resultados.h"
#include "ejemplos_proyecto.h"
#include "model/EstadoPrograma.h"
#include "platform/Png.h"
#include "platform/RecordingDialog.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "project/Base64.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"

namespace {

using platform::XmlNode;

std::string TextoDe(const EstadoPrograma& estado, const Edificio& e) {
  return DocumentoProyecto(estado, e, ejemplos::ControlesEjemplo(), ImagenesDe(estado)).toString();
}

XmlNode Talvo(const std::string& texto) {
  auto r = platform::parseXml(texto, "DatosEnergeticosDelEdificio");
  EXPECT_TRUE(r.ok) << r.message;
  return r.root.child("DatosPersonalizados").child("Talvo");
}

std::string Valor(const XmlNode& n, std::string_view hijo) { return n.child(hijo).attribute("name"); }

// Golden files: TALVO_REGENERA=1 rewrites them from the writer (then check them by eye).
void ComparaConFichero(const std::string& texto, const std::filesystem::path& fichero) {
  if (std::getenv("TALVO_REGENERA")) pruebas::writeFile(fichero, texto);
  ASSERT_TRUE(std::filesystem::exists(fichero)) << fichero;
  EXPECT_EQ(texto, pruebas::readFile(fichero)) << "differs from " << fichero;
}

class EscritorProyecto : public ::testing::Test {
 protected:
  void SetUp() override { ejemplos::EjemploResidencial(estado); }
  Edificio& Base() { return *estado.GestorEdificios->m_viejo; }
  XmlNode Documento() { return Talvo(TextoDe(estado, Base())); }
  EstadoPrograma estado;
};

TEST_F(EscritorProyecto, GoldenFiles) {
  ComparaConFichero(TextoDe(estado, Base()), ejemplos::FicheroEjemploResidencial());
  ejemplos::EjemploConMejorado(estado);
  ComparaConFichero(TextoDe(estado, *estado.GestorEdificios->m_viejo), ejemplos::FicheroEjemploMejoradoBase());
  ComparaConFichero(TextoDe(estado, *estado.GestorEdificios->m_nuevo), ejemplos::FicheroEjemploMejoradoNuevo());
}

TEST_F(EscritorProyecto, FrameAndSectionOrder) {
  const std::string texto = TextoDe(estado, Base());
  EXPECT_EQ(texto.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  EXPECT_TRUE(platform::isValidUtf8(texto));
  auto r = platform::parseXml(texto, "DatosEnergeticosDelEdificio");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.root.attributeCount(), 0);
  ASSERT_EQ(r.root.childCount(), 1);
  const XmlNode talvo = r.root.child(0).child(0);
  EXPECT_EQ(talvo.name(), "Talvo");
  const char* orden[] = {"Version",
                         "Datos_Generales",
                         "Datos_Uso",
                         "Datos_Geograficos",
                         "Obstaculos_remotos",
                         "Datos_Globales",
                         "Puentes_Termicos",
                         "Cubiertas",
                         "Muros",
                         "Suelos",
                         "Huecos",
                         "Capas_materiales",
                         "Composiciones",
                         "Instalaciones",
                         "MedidasMejora",
                         "Pruebas",
                         "Mejoras"};
  ASSERT_EQ(talvo.childCount(), 17);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(talvo.child(i).name(), orden[i]);
  EXPECT_EQ(Valor(talvo, "Version"), "ZOZAZUDEV v5.11");
}

TEST_F(EscritorProyecto, TextsAreWrittenAsUtf8) {
  DatosGenerales d = Base().GetDatosGenerales();
  d.TipoCalculoHE = "Ampliaci\xf3n";  // 8-bit text of an older project
  d.Edificio_Titulo = "L\xednea 1\nL\xednea 2";
  Base().SetDatosGenerales(d);
  const std::string texto = TextoDe(estado, Base());
  EXPECT_TRUE(platform::isValidUtf8(texto));
  const XmlNode g = Talvo(texto).child("Datos_Generales");
  EXPECT_EQ(Valor(g, "TipoCalculoHE"), "Ampliación");
  EXPECT_EQ(Valor(g, "Edificio_Titulo"), "Línea 1\nLínea 2");
}

TEST_F(EscritorProyecto, GeneralDataWritesOnlyTheTextsThatAreSet) {
  const XmlNode g = Documento().child("Datos_Generales");
  EXPECT_EQ(g.child(0).name(), "Tipologia_edificio");
  EXPECT_EQ(Valor(g, "Fecha"), "16/12/2026");
  EXPECT_EQ(Valor(g, "Edificio_Direccion"), "Calle Mayor 1 & 2 <bajo>");
  EXPECT_EQ(Valor(g, "Edificio_Titulo"), "Vivienda unifamiliar en València");
  EXPECT_TRUE(g.child("NormativaVigente").isEmpty());
  EXPECT_TRUE(g.child("Proyectista_Apellidos").isEmpty());
  EXPECT_EQ(Valor(g, "Proyectista_Nombre"), " ");
  // The pictures close the section; the site plan is empty.
  const int n = g.childCount();
  EXPECT_EQ(g.child(n - 2).name(), "Imagen");
  EXPECT_EQ(g.child(n - 1).name(), "Plano");
  EXPECT_EQ(g.child("Plano").cdataCount(), 0);
  ASSERT_EQ(g.child("Imagen").cdataCount(), 1);
  const std::string uri = g.child("Imagen").cdata(0);
  ASSERT_EQ(uri.rfind("data:image/png;base64,", 0), 0u);
  const std::vector<std::uint8_t> png = DecodificaBase64(uri.substr(22));
  ASSERT_GT(png.size(), 25u);
  EXPECT_EQ(png[24], 8);  // IHDR: 8 bits per channel,
  EXPECT_EQ(png[25], 6);  // colour type RGBA
  platform::RgbImage imagen;
  ASSERT_EQ(platform::decodePng(png, imagen), 0u);
  EXPECT_EQ(imagen.width, 2u);
  EXPECT_EQ(imagen.height, 2u);
  const std::vector<std::uint8_t> esperado = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  EXPECT_EQ(imagen.pixels, esperado);
}

TEST_F(EscritorProyecto, NumbersDoNotDependOnTheLocale) {
  const std::string antes = TextoDe(estado, Base());
  const char* comas[] = {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
  for (const char* l : comas)
    if (std::setlocale(LC_ALL, l) != nullptr) {
      EXPECT_EQ(TextoDe(estado, Base()), antes) << l;
      break;
    }
  std::setlocale(LC_ALL, "C");
}

// A BMP of `bits` (8: a 2-colour table, 24: direct) and the given size; pixels left 0.
std::vector<std::uint8_t> Bmp(int bits, int ancho, int alto) {
  const std::size_t tabla = bits == 8 ? 8 : 0;
  std::vector<std::uint8_t> b(54 + tabla + 64, 0);
  auto pon = [&b](std::size_t i, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
  };
  b[0] = 'B';
  b[1] = 'M';
  pon(10, static_cast<std::uint32_t>(54 + tabla));
  pon(14, 40);
  pon(18, static_cast<std::uint32_t>(ancho));
  pon(22, static_cast<std::uint32_t>(alto));
  b[26] = 1;
  b[28] = static_cast<std::uint8_t>(bits);
  if (bits == 8) {
    pon(46, 2);
    pon(54, 0x336699);  // colour 0
  }
  return b;
}

TEST(EscritorImagenes, APictureThatCannotBeConvertedGivesNoUriButItsReason) {
  EXPECT_EQ(UriImagenBmp({}), "");
  const struct {
    std::vector<std::uint8_t> bmp;
    const char* motivo;
  } casos[] = {{{'B', 'M', 0, 0}, "dañado"}, {Bmp(24, 0, 4), "no tiene tamaño"}, {Bmp(24, -2, 4), "no tiene tamaño"}};
  for (const auto& c : casos) {
    std::string error;
    EXPECT_EQ(UriImagenBmp(c.bmp, &error), "") << c.motivo;
    EXPECT_NE(error.find(c.motivo), std::string::npos) << error;
  }
  // An empty picture is no PNG either.
  std::vector<std::uint8_t> png{1};
  EXPECT_NE(platform::encodePng(platform::RgbaImage{0, 3, {}}, png), 0u);
  EXPECT_TRUE(png.empty());
}

TEST_F(EscritorProyecto, EveryPictureIsSavedOrTold) {
  pruebas::TempDir dir;
  platform::RecordingDialog rec;
  // A 256-colour picture keeps its pixels through the project file.
  estado.ImagenEdificio = Bmp(8, 3, 2);
  // A picture without size cannot be saved: the save says so and writes no empty picture.
  estado.ImagenPlano = Bmp(24, 0, 5);
  ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", ejemplos::ControlesEjemplo()));
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].text.find("El plano de situación no se puede guardar"), std::string::npos)
      << rec.messages[0].text;
  const XmlNode g = Talvo(pruebas::readFile(dir / "casa.xml")).child("Datos_Generales");
  EXPECT_EQ(g.child("Plano").cdataCount(), 0);
  ASSERT_EQ(g.child("Imagen").cdataCount(), 1);
  platform::RgbImage leida;
  ASSERT_EQ(platform::decodePng(DecodificaBase64(g.child("Imagen").cdata(0).substr(22)), leida), 0u);
  EXPECT_EQ(leida.width, 3u);
  EXPECT_EQ(leida.height, 2u);
  EXPECT_EQ(std::vector<std::uint8_t>(leida.pixels.begin(), leida.pixels.begin() + 3),
            (std::vector<std::uint8_t>{0x33, 0x66, 0x99}));
}

TEST_F(EscritorProyecto, UseDataSeriesAndDecimals) {
  const XmlNode u = Documento().child("Datos_Uso");
  EXPECT_EQ(u.child("Valores_Maximos").attribute("Ventilacion"), "1000");
  EXPECT_EQ(u.child("Valores_Maximos").attribute("Sensibleocupantes"), "2,15");
  EXPECT_EQ(u.child("Valores_Maximos").attribute("Nm2_p"), "0,4");  // not rounded to 0
  EXPECT_EQ(u.child("Varios").attribute("Teminrec"), "21,0");
  EXPECT_EQ(u.child("C1Laborable").attributeCount(), 24);
  EXPECT_EQ(u.child("C1Laborable").attribute("C1"), "0,50");
  // File order of the quantities: CNR, CTRh, CTCh after CEq.
  EXPECT_EQ(u.child(5 + 36).name(), "CNRLaborable");
  EXPECT_EQ(u.child(5 + 45).name(), "CTRhLaborable");
  EXPECT_EQ(u.child(5 + 54).name(), "CTChLaborable");
  EXPECT_EQ(u.child("Febrero").attributeCount(), 28);
  EXPECT_EQ(u.child("Enero").attribute("C6"), "2,00");
  EXPECT_EQ(u.child("Diciembre").attribute("C31"), "1,00");  // day 365
  EXPECT_EQ(u.child("AccionMes").attribute("C2"), "Sólo Refri");
  EXPECT_TRUE(u.child("AccionMes").hasAttribute("C8"));
  EXPECT_EQ(u.child("AccionMes").attribute("C8"), "");
}

TEST_F(EscritorProyecto, LocationObstaclesAndGlobalData) {
  const XmlNode t = Documento();
  const XmlNode geo = t.child("Datos_Geograficos");
  EXPECT_EQ(Valor(geo, "asnm"), "15");
  EXPECT_EQ(Valor(geo, "latitud"), "39,47");
  EXPECT_EQ(Valor(geo, "Cambio_zona_temperatura"), "NO");
  EXPECT_EQ(Valor(geo, "ComunidadAutonoma"), "Comunitat Valenciana");

  const XmlNode obs = t.child("Obstaculos_remotos");
  ASSERT_EQ(obs.childCount(), 4);
  EXPECT_EQ(obs.child(0).name(), "Sur_Altura");
  EXPECT_EQ(Valor(obs, "Sur_Altura"), "12,00");
  EXPECT_EQ(Valor(obs, "Sur_Distancia"), "30,00");
  EXPECT_EQ(Valor(obs, "Este_Altura"), "0,00");

  const XmlNode glob = t.child("Datos_Globales");
  EXPECT_EQ(Valor(glob, "Suelo_habitable_m2"), "120,5");
  EXPECT_EQ(Valor(glob, "Volumen_total_m3"), "325,35");
  EXPECT_EQ(glob.child("Tipologias").childCount(), 2);

  Base().SetObstaculosRemotos(ObstaculosRemotos{});
  const XmlNode sin = Documento();
  EXPECT_TRUE(sin.child("Obstaculos_remotos").isEmpty());
  EXPECT_EQ(sin.child(4).name(), "Datos_Globales");
}

TEST_F(EscritorProyecto, ThermalBridgeCodesAndLengths) {
  XmlNode p = Documento().child("Puentes_Termicos");
  EXPECT_EQ(Valor(p, "Def_Puentes_termicos"), "Lider");
  EXPECT_EQ(Valor(p, "U_L_Puentes_esquina_saliente"), "-0,10");
  EXPECT_EQ(p.child(10).name(), "U_L_Puentes_ventanas");
  EXPECT_EQ(Valor(p, "Clase_de_higrometria"), "3");
  EXPECT_EQ(p.childCount(), 34);

  Construccion k = Base().GetConstruccion();
  k.Def_Puentes_termicos = 3;
  k.Longitud_puentes_termicos_modo = "facilitados";
  k.Clase_de_higrometria = 2;
  Base().SetConstruccion(k);
  p = Documento().child("Puentes_Termicos");
  EXPECT_FALSE(p.child("Def_Puentes_termicos").isEmpty());
  EXPECT_FALSE(p.child("Def_Puentes_termicos").hasAttribute("name"));
  EXPECT_EQ(Valor(p, "Clase_de_higrometria"), "5");
  EXPECT_EQ(p.childCount(), 22);
}

TEST_F(EscritorProyecto, EnvelopeBlocksFollowTheCountsInUse) {
  Construccion k = Base().GetConstruccion();
  k.UltimoTipoCubiertaHz = 5;
  k.UltimoTipoCubiertaIncl = 0;
  k.UltimoTipoCubiertaOtra = 1;
  k.UltimoTipoMuroExt = 4;
  k.UltimoTipoMuroOtro = 1;
  k.UltimoTipoSueloTerreno = 2;
  k.UltimoTipoSueloOtro = 1;
  Base().SetConstruccion(k);
  const XmlNode t = Documento();
  struct Caso {
    const char* seccion;
    const char* grupo;
    int bloques;
    int hijos;
  };
  const Caso casos[] = {{"Cubiertas", "CubiertasHz", 3, 4},     {"Cubiertas", "CubiertasIncl", 1, 14},
                        {"Cubiertas", "CubiertasOtras", 2, 16}, {"Muros", "MurosExt", 5, 13},
                        {"Muros", "MurosOtros", 2, 18},         {"Suelos", "SuelosTerreno", 3, 8},
                        {"Suelos", "SuelosOtros", 2, 20}};
  for (const Caso& c : casos) {
    const XmlNode g = t.child(c.seccion).child(c.grupo);
    ASSERT_EQ(g.childCount(), c.bloques) << c.grupo;
    for (int i = 0; i < c.bloques; ++i) EXPECT_EQ(g.child(i).childCount(), c.hijos) << c.grupo << i;
  }
  const XmlNode otras2 = t.child("Cubiertas").child("CubiertasOtras").child(1);
  EXPECT_EQ(otras2.child(otras2.childCount() - 1).name(), "RCubiertaInteriorDUso2Reh");
  EXPECT_EQ(Valor(t.child("Cubiertas").child("CubiertasOtras").child(0), "Renovacion_Buhardilla"), "renovh=05");
  const XmlNode muroOtro = t.child("Muros").child("MurosOtros").child(0);
  EXPECT_EQ(Valor(muroOtro, "Renovacion_Otro_Local"), "renovh=10");
  EXPECT_EQ(Valor(muroOtro, "Orientacion_Otro_Local"), "Sur");
  EXPECT_EQ(Valor(muroOtro, "Profundidad_muro_enterrado_m"), "1,0");
  EXPECT_EQ(Valor(muroOtro, "Muro_otro_local_m2"), "12,34");
  EXPECT_EQ(Valor(t.child("Muros").child("MurosOtros").child(1), "RMuroDusoMedianera2Reh"), "0");
  const XmlNode muro1 = t.child("Muros").child("MurosExt").child(0);
  EXPECT_EQ(Valor(muro1, "U_Muro_ext_W_m2K"), "1,456");
  EXPECT_EQ(Valor(muro1, "RMuroExt1Reh"), "1");
  const XmlNode suelo1 = t.child("Suelos").child("SuelosTerreno").child(0);
  EXPECT_EQ(Valor(suelo1, "Profundidad_suelo_enterrado_m"), "0,54");  // stays on the buried side of 0.5
  EXPECT_EQ(Valor(suelo1, "Tipo_aislamiento_suelo"), "SinAislamiento");
  EXPECT_EQ(Valor(suelo1, "U_Suelo_terreno_W_m2K"), "0,70");
  EXPECT_EQ(Valor(t.child("Suelos").child("SuelosOtros").child(0), "Renovacion_Otro_Local_suelo"), "renovh=1.");
  EXPECT_EQ(Valor(t.child("Suelos").child("SuelosOtros").child(1), "Renovacion_Otro_Local_suelo"), "renovh=0.");

  k.UltimoTipoCubiertaHz = -1;
  Base().SetConstruccion(k);
  EXPECT_EQ(Documento().child("Cubiertas").child("CubiertasHz").childCount(), 0);
}

TEST_F(EscritorProyecto, WindowGroups) {
  Base().GetHuecos(1)->Indice_cristal_concreto = 7;  // no concrete glass for glazing kind 5
  const XmlNode h = Documento().child("Huecos");
  ASSERT_EQ(h.childCount(), 2);
  const XmlNode v = h.child(0);
  EXPECT_EQ(v.childCount(), 31 + 38);
  EXPECT_EQ(Valor(v, "Nombre_hueco"), "Ventana salón");
  EXPECT_EQ(Valor(v, "Indice_cristal_concreto"), "4");
  EXPECT_EQ(Valor(v, "Existe_Caja_persiana"), "Existe");
  EXPECT_EQ(Valor(v, "Tipo_de_U_Caja_persiana"), "Se falicita U");
  EXPECT_EQ(Valor(v, "Tipo_de_Vinf_Caja_persiana"), "Se facilita V");
  EXPECT_EQ(Valor(v, "Numero_ventanas_norte"), "1");
  EXPECT_EQ(Valor(v, "Numero_ventanas_sur"), "2");
  EXPECT_EQ(Valor(v, "Separacion_ventanas_vertical_sur"), "2,80");
  EXPECT_EQ(Valor(v, "Ventana_sur_altura_obstaculo_sur"), "6,00");
  EXPECT_EQ(Valor(v, "Ventana_sur_distancia_obstaculo_sur_oeste"), "8,25");
  EXPECT_EQ(v.child(31 + 1).name(), "Numero_ventanas_oeste");
  EXPECT_EQ(v.child(31 + 37).name(), "Numero_lucernarios_Hz");
  EXPECT_TRUE(v.child("Ventana_oeste_altura_obstaculo_norte").isEmpty());

  const XmlNode e = h.child(1);
  EXPECT_EQ(Valor(e, "Indice_cristal_concreto"), "0");
  EXPECT_EQ(Valor(e, "Tipo_de_hueco"), "Escaparate");  // a shop window survives a save
  EXPECT_EQ(Valor(e, "Existe_Caja_persiana"), "No existe");
  EXPECT_EQ(Valor(e, "Tipo_de_U_Caja_persiana"), "1-2 cm aislamiento");
  EXPECT_EQ(Valor(e, "Separacion_ventanas_vertical_oeste"), "3,00");
  EXPECT_EQ(Valor(e, "Numero_lucernarios_Hz"), "1");
}

TEST_F(EscritorProyecto, MaterialsAndCompositions) {
  const XmlNode t = Documento();
  const XmlNode capas = t.child("Capas_materiales");
  ASSERT_EQ(capas.childCount(), 5);  // the plaster is pooled once
  const XmlNode yeso = capas.child(2);
  EXPECT_EQ(yeso.childCount(), 13);
  EXPECT_EQ(Valor(yeso, "Indice_capa_material"), "3");
  EXPECT_EQ(Valor(yeso, "Espesor"), "0,015");
  EXPECT_EQ(Valor(yeso, "Densidad"), "1150,000");
  EXPECT_EQ(Valor(yeso, "Material"), Valor(yeso, "Nombre_material"));

  const XmlNode comps = t.child("Composiciones");
  ASSERT_EQ(comps.childCount(), 52);
  EXPECT_EQ(comps.child(0).attribute("name"), "MuroExt1");
  EXPECT_EQ(comps.child(0).childCount(), 4);
  EXPECT_EQ(Valor(comps.child(0), "NombreComposicion"), "Fachada de ladrillo");
  EXPECT_EQ(comps.child(0).child(3).attribute("name"), "3");
  EXPECT_EQ(comps.child(15).child(2).attribute("name"), "3");  // shares the plaster
  EXPECT_EQ(comps.child(51).attribute("name"), "SueloInt4");
  EXPECT_EQ(comps.child(51).childCount(), 0);
}

TEST_F(EscritorProyecto, InstallationsSection) {
  XmlNode s = Documento().child("Instalaciones");
  EXPECT_EQ(s.childCount(), 47 + 2);
  EXPECT_EQ(s.child(46).name(), "ConsumoAgua_litros_dia");
  EXPECT_EQ(Valor(s, "AA_colec_term"), "0,6722");
  EXPECT_EQ(Valor(s, "N_colec_term"), "2");
  EXPECT_EQ(Valor(s, "Az_FV"), "12,6");      // kept, not rounded to 13
  EXPECT_EQ(Valor(s, "UA_Dep_ST"), "1,65");  // kept, not rounded to 2
  EXPECT_EQ(Valor(s, "PotPico_FV"), "0,00");

  const XmlNode servicio = s.child(48);
  EXPECT_EQ(servicio.name(), "Tipo_sistema");
  EXPECT_EQ(servicio.childCount(), 163);
  EXPECT_EQ(Valor(servicio, "Tipo_sistema"), "Calefaccion+Refrigeracion");
  EXPECT_EQ(Valor(servicio, "Sup_Calefaccion"), "120,50");
  EXPECT_EQ(Valor(servicio, "DTGEN1"), "5,0");
  EXPECT_EQ(Valor(servicio, "DTRET"), "5");
  EXPECT_EQ(Valor(servicio, "aaQ0"), "1,09140000");
  EXPECT_EQ(Valor(servicio, "aaQ2"), "0,000012345");
  EXPECT_EQ(Valor(servicio, "eR6"), "1,00000000");
  EXPECT_EQ(servicio.child(162).name(), "TeCambio");
  EXPECT_EQ(Valor(servicio, "Modelo"), "BC-8 «plus»");

  // A second installation of a service is written too, in a container of its own.
  Instalaciones extra;
  extra.Seleccion = "Radiadores eléctricos";
  extra.RadiadorElectrico = 1.5f;
  Base().GetSistemaResidencial(0)->AnadeInstalacion(extra);
  s = Documento().child("Instalaciones");
  const XmlNode acs = s.child(47);
  EXPECT_EQ(acs.childCount(), 164);
  EXPECT_EQ(Valor(acs, "Seleccion"), "1 Caldera");
  EXPECT_EQ(Valor(acs.child("InstalacionAdicional"), "Seleccion"), "Radiadores eléctricos");
  EXPECT_EQ(acs.child("InstalacionAdicional").childCount(), 158);
}

TEST_F(EscritorProyecto, MeasuresVisitsAndNotes) {
  XmlNode t = Documento();
  const XmlNode medidas = t.child("MedidasMejora");
  ASSERT_EQ(medidas.childCount(), 1);
  EXPECT_EQ(medidas.child(0).attribute("name"), "12,00");
  EXPECT_EQ(medidas.child(0).attribute("precio"), "1500,00");
  EXPECT_EQ(medidas.child(0).attribute("amortizacion"), "7,25");

  XmlNode pruebas = t.child("Pruebas");
  ASSERT_EQ(pruebas.childCount(), 2);
  EXPECT_EQ(Valor(pruebas.child(0), "Fecha"), "12/03/2025");
  EXPECT_EQ(Valor(pruebas.child(1), "Fecha"), "");  // never set: no date is made up
  EXPECT_EQ(Valor(pruebas.child(1).child("Datos"), "Linea11"), "Segunda visita.");
  EXPECT_EQ(pruebas.child(1).child("Datos").child(9).name(), "Linea20");

  const XmlNode mejoras = t.child("Mejoras");
  ASSERT_EQ(mejoras.childCount(), 3);
  EXPECT_EQ(Valor(mejoras.child("Mejora3").child("Datos1"), "Linea1"), "Sustituir la caldera.");
  EXPECT_EQ(mejoras.child("Mejora2").child("Datos1").childCount(), 10);

  for (float visitas : {0.0f, 2.0f}) {
    DatosGenerales d = Base().GetDatosGenerales();
    d.VisitasAdicionales = visitas;
    Base().SetDatosGenerales(d);
    EXPECT_EQ(Documento().child("Pruebas").childCount(), visitas > 0 ? 3 : 1);
  }
  EXPECT_EQ(Documento().child(16).name(), "Mejoras");
}

TEST_F(EscritorProyecto, CertificateHookGoesInFrontOfTheProjectPart) {
  const EscritorSeccionesCertificado secciones = [](XmlNode& raiz, const EstadoPrograma&, const Edificio&,
                                                    const ControlesVentanaPrincipal&,
                                                    const ImagenesProyecto&) { raiz.addChild("DatosDelCertificador"); };
  const std::string texto =
      DocumentoProyecto(estado, Base(), ejemplos::ControlesEjemplo(), ImagenesDe(estado), &secciones).toString();
  auto r = platform::parseXml(texto, "DatosEnergeticosDelEdificio");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.root.attribute("version"), "2.0");
  ASSERT_EQ(r.root.childCount(), 2);
  EXPECT_EQ(r.root.child(0).name(), "DatosDelCertificador");
  EXPECT_EQ(r.root.child(1).name(), "DatosPersonalizados");
}

// --- the save of a project ---

class GuardadoProyecto : public ::testing::Test {
 protected:
  EstadoPrograma estado;
  platform::RecordingDialog rec;
  pruebas::TempDir dir;
  ControlesVentanaPrincipal controles = ejemplos::ControlesEjemplo();
  bool Existe(const char* nombre) { return std::filesystem::exists(dir / nombre); }
};

TEST_F(GuardadoProyecto, FileNamesFromTheChosenName) {
  struct Caso {
    const char* elegido;
    const char* base;  // also the project's name afterwards
    const char* mejorado;
  };
  // Extensions without regard to letter case, as the reader takes them: an
  // opened CASA.XML is saved to itself, never to CASA.XML.xml.
  const Caso casos[] = {{"casa.xml", "casa.xml", "casa_M.xml"},
                        {"casa.txt", "casa.xml", "casa_M.xml"},
                        {"casa", "casa.xml", "casa_M.xml"},
                        {"CASA.XML", "CASA.XML", "CASA_M.xml"},
                        {"casa.Txt", "casa.xml", "casa_M.xml"}};
  ejemplos::EjemploConMejorado(estado);
  for (const Caso& c : casos) {
    pruebas::TempDir d;
    ASSERT_TRUE(GuardaProyecto(estado, d / c.elegido, controles)) << c.elegido;
    EXPECT_TRUE(std::filesystem::exists(d / c.base)) << c.elegido;
    EXPECT_TRUE(std::filesystem::exists(d / c.mejorado)) << c.elegido;
    int ficheros = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(d.path())) ++ficheros;
    EXPECT_EQ(ficheros, 2) << c.elegido;
    EXPECT_EQ(estado.FicheroProyecto, d / c.base);
    EXPECT_EQ(estado.CarpetaProyectos, d.path());
    // The reader pairs the written base with the written improved building.
    EXPECT_EQ(lector::FicheroCompanero(d / c.base), d / c.mejorado) << c.elegido;
  }
  EXPECT_TRUE(rec.messages.empty());
}

TEST_F(GuardadoProyecto, WritesTheGoldenFilesOfTheImprovedProject) {
  ejemplos::EjemploConMejorado(estado);
  ASSERT_TRUE(GuardaProyecto(estado, dir / "mejorado.xml", controles));
  EXPECT_EQ(pruebas::SinSello(pruebas::readFile(dir / "mejorado.xml")),
            pruebas::readFile(ejemplos::FicheroEjemploMejoradoBase()));
  EXPECT_EQ(pruebas::SinSello(pruebas::readFile(dir / "mejorado_M.xml")),
            pruebas::readFile(ejemplos::FicheroEjemploMejoradoNuevo()));
}

TEST_F(GuardadoProyecto, CertificateFlagWritesOnlyTheCertificateNames) {
  ejemplos::EjemploConMejorado(estado);
  estado.EscribeCertificado = true;
  EXPECT_FALSE(GuardaProyecto(estado, dir / "casa.xml", controles));  // no certificate writer given
  EXPECT_EQ(rec.messages.size(), 1u);
  EXPECT_FALSE(Existe("casa_certi.xml"));

  // A certificate file is kept only when it validates: both buildings need results and the schema.
  pruebas::TempDir programa;
  estado.CarpetaPrograma = pruebas::CarpetaProgramaCertificado(programa.path());
  pruebas::ResultadosPlausibles(*estado.GestorEdificios->m_viejo);
  pruebas::ResultadosPlausibles(*estado.GestorEdificios->m_nuevo);
  // The sample ticks a measure its study never calculated: refused, nothing written.
  rec.clear();
  EXPECT_FALSE(GuardaProyecto(estado, dir / "casa.xml", controles, &EscritorCertificado()));
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].text.find(kMedidaNoEvaluada), std::string::npos) << rec.messages[0].text;
  EXPECT_FALSE(Existe("casa_certi.xml"));
  for (Edificio* e : {estado.GestorEdificios->m_viejo.get(), estado.GestorEdificios->m_nuevo.get()}) {
    EstudioModificaciones est = e->GetEstudioModificaciones();
    est.MejoraSeleccionada.fill(0);
    e->SetEstudioModificaciones(est);
  }
  ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles, &EscritorCertificado()));
  EXPECT_TRUE(Existe("casa_certi.xml"));
  EXPECT_TRUE(Existe("casa_M_certi.xml"));
  EXPECT_FALSE(Existe("casa.xml"));
  EXPECT_FALSE(Existe("casa_M.xml"));
}

TEST_F(GuardadoProyecto, ActiveBuildingAfterTheSave) {
  ejemplos::EjemploConMejorado(estado);
  GestorEdifActivo& g = *estado.GestorEdificios;
  struct Caso {
    const char* antes;
    bool selector;
    Edificio* despues;
  };
  const Caso casos[] = {{"Nuevo", true, g.m_nuevo.get()},
                        {"Nuevo", false, g.m_viejo.get()},
                        {"Viejo", true, g.m_viejo.get()},
                        {"Referencia", true, g.m_nuevo.get()}};
  for (const Caso& c : casos) {
    if (std::string(c.antes) == "Referencia") g.CreaReferencia();
    g.Activa(c.antes);
    controles.RGEdificioVisible = c.selector;
    ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles));
    EXPECT_EQ(g.m_activo, c.despues) << c.antes << c.selector;
  }
  // The base building's file holds the base building whatever was active.
  EXPECT_EQ(pruebas::SinSello(pruebas::readFile(dir / "casa.xml")),
            pruebas::readFile(ejemplos::FicheroEjemploMejoradoBase()));
}

TEST_F(GuardadoProyecto, AFailedWriteIsReportedAndChangesNothing) {
  ejemplos::EjemploResidencial(estado);
  estado.FicheroProyecto = "/antes/casa.xml";
  estado.CarpetaProyectos = "/antes";
  EXPECT_FALSE(GuardaProyecto(estado, dir / "no_existe" / "casa.xml", controles));
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "Guardar");
  EXPECT_NE(rec.messages[0].text.find("casa.xml"), std::string::npos);
  EXPECT_EQ(estado.FicheroProyecto, "/antes/casa.xml");
  EXPECT_EQ(estado.CarpetaProyectos, "/antes");
  EXPECT_TRUE(estado.GestorEdificios->EsViejoActivo());
}

TEST_F(GuardadoProyecto, AStaleImprovedBuildingIsSetAside) {
  ejemplos::EjemploConMejorado(estado);
  ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles));
  ASSERT_TRUE(Existe("casa_M.xml"));
  estado.GestorEdificios->Descarta("Nuevo");
  ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles));
  EXPECT_FALSE(Existe("casa_M.xml"));
  EXPECT_TRUE(Existe("casa_M.xml.bak"));
}

TEST_F(GuardadoProyecto, AnOlderBackupIsNeverReplaced) {
  ejemplos::EjemploConMejorado(estado);
  pruebas::writeFile(dir / "casa_M.xml.bak", "copia del usuario");
  for (const char* copia : {"casa_M.xml.2.bak", "casa_M.xml.3.bak"}) {
    ejemplos::EjemploConMejorado(estado);
    ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles));
    const std::string mejorado = pruebas::readFile(dir / "casa_M.xml");
    estado.GestorEdificios->Descarta("Nuevo");
    ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles));
    EXPECT_FALSE(Existe("casa_M.xml"));
    EXPECT_EQ(pruebas::readFile(dir / copia), mejorado) << copia;
  }
  EXPECT_EQ(pruebas::readFile(dir / "casa_M.xml.bak"), "copia del usuario");
  EXPECT_TRUE(rec.messages.empty());
}

}  // namespace
