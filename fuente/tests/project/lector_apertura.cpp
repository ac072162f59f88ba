// The open routine on small project files: one or two buildings, the order in
// which calculation objects are created, and refusals that keep the project.

#include <gtest/gtest.h>

#include "Rutas.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/LectorProyecto.h"

namespace {

std::filesystem::path Fixture(const std::string& nombre) { return pruebas::fixtures() / "project" / "lector" / nombre; }

// Records what the neighbours were asked, without loading any data table.
struct Vecinos {
  struct Calculo {
    Edificio* edificio;
    std::string titulo;  // the building's title when its object was created
    std::string provincia;
  };
  std::vector<Calculo> calculos;
  std::vector<std::string> zonas;
  std::vector<std::string> usos;

  lector::ServiciosApertura Servicios() {
    lector::ServiciosApertura s;
    s.CreaCalculo = [this](EstadoPrograma&, Edificio& e) {
      calculos.push_back({&e, e.GetDatosGenerales().Edificio_Titulo, e.GetLocalizacion().Provincia});
    };
    s.AsignaZonaClimatica = [this](EstadoPrograma&, const std::string& p, const std::string& c, bool m) {
      zonas.push_back(p + "/" + c + (m ? "/SI" : "/NO"));
    };
    s.AplicaCondicionesUso = [this](EstadoPrograma& e, const std::string& uso) {
      usos.push_back(uso + ":" + e.EdificioActivo()->GetDatosGenerales().Tipo);
    };
    return s;
  }
};

// A project as the user had it before opening another one.
void ProyectoAnterior(EstadoPrograma& estado) {
  estado.GestorEdificios->NuevoProyecto();
  DatosGenerales dg = estado.EdificioActivo()->GetDatosGenerales();
  dg.Edificio_Titulo = "anterior";
  estado.EdificioActivo()->SetDatosGenerales(dg);
  estado.NotasVisitas.fill("nota anterior");
  estado.NotasMejoras.fill("mejora anterior");
  estado.FicheroProyecto = "/proyectos/anterior.xml";
}

void ExpectProyectoAnterior(const EstadoPrograma& estado, Edificio* antes) {
  EXPECT_EQ(estado.EdificioActivo(), antes);
  EXPECT_EQ(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "anterior");
  EXPECT_EQ(estado.GestorEdificios->m_nuevo, nullptr);
  EXPECT_EQ(estado.NotasVisitas[29], "nota anterior");
  EXPECT_EQ(estado.FicheroProyecto, "/proyectos/anterior.xml");
}

TEST(LectorApertura, OneBuildingWithItsCalculationObjectAfterTheRead) {
  pruebas::TempDir dir;
  std::filesystem::copy_file(Fixture("casa.xml"), dir / "casa.xml");
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  ProyectoAnterior(estado);
  Vecinos v;
  const auto r = lector::AbreProyecto(estado, dir / "casa.xml", v.Servicios());
  EXPECT_TRUE(rec.messages.empty()) << rec.texts().front();

  ASSERT_TRUE(r.abierto);
  EXPECT_FALSE(r.dosEdificios);
  EXPECT_EQ(r.version, "TALVO v5.11");
  EXPECT_EQ(r.titulo, (dir / "casa.xml").string());
  EXPECT_EQ(estado.FicheroProyecto, dir / "casa.xml");
  EXPECT_EQ(estado.CarpetaProyectos, dir.path());
  EXPECT_EQ(estado.FechaProyecto, "05/03/2024");
  EXPECT_FALSE(estado.ModificarZonaClimatica);
  EXPECT_TRUE(estado.GestorEdificios->EsViejoActivo());
  EXPECT_EQ(estado.GestorEdificios->m_nuevo, nullptr);

  ASSERT_EQ(v.calculos.size(), 1u);
  EXPECT_EQ(v.calculos[0].edificio, estado.EdificioActivo());
  EXPECT_EQ(v.calculos[0].titulo, "Casa de prueba");
  EXPECT_EQ(v.zonas, std::vector<std::string>{"Madrid/Getafe/NO"});
  EXPECT_TRUE(v.usos.empty());

  const Edificio& e = *estado.EdificioActivo();
  const DatosGenerales dg = e.GetDatosGenerales();
  EXPECT_EQ(dg.Modo_trabajo, ModoTrabajo::Existente);
  EXPECT_FLOAT_EQ(dg.Nm2_p, 0.4f);
  EXPECT_FLOAT_EQ(dg.NEquiposVent, 2);  // from "Varios": the writer keeps it only there
  EXPECT_FLOAT_EQ(dg.WRecuperador, 100);
  EXPECT_EQ(dg.CalendarioAnual[1], 3);
  EXPECT_FLOAT_EQ(dg.PerfilesUso[0][24], 2.15f);
  EXPECT_EQ(dg.FechaVisita[0], "01/02/2024");
  EXPECT_EQ(e.GetLocalizacion().asnm, 623);
  EXPECT_FLOAT_EQ(e.GetTiposPuentes()[ObstaculosRemotos::Sur_Distancia], 30);
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->Suelo_habitable_m2, 120.5f);
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaMuroExtVar[0][2], 5);  // south, self-shaded
  EXPECT_FLOAT_EQ(e.GetRecinto(0)->AreaMuroExt[0][3], 35.5f);
  EXPECT_EQ(e.GetRecinto(0)->MarcasRehabilitacion[RCubiertaExt1Reh], 1);
  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.Def_Puentes_termicos, 1);
  EXPECT_EQ(c.Def_Puentes_termicos_pilares, 0);  // open routine's default survives
  EXPECT_EQ(c.UltimoTipoMuroExt, 0);
  EXPECT_EQ(c.UltimoTipoMuroOtro, -1);
  EXPECT_EQ(c.NColorCubiertasExt, 2);
  EXPECT_FLOAT_EQ(e.GetComposicion(0)->U, 0.456f);
  EXPECT_EQ(e.GetComposicion(0)->Nombre, "Fachada ladrillo");
  ASSERT_EQ(e.GetComposicion(0)->NumCapas(), 3);
  EXPECT_EQ(e.GetMaterial(0)->NumUsos(), 2);
  EXPECT_EQ(e.GetComposicion(0)->GetMaterial(1)->Nombre_material, "XPS");
  EXPECT_EQ(e.GetComposicion(1)->Nombre, "No definido");
  ASSERT_EQ(e.NumHuecos(), 1);
  EXPECT_EQ(e.GetHuecos(0)->Nombre_hueco, "Ventanas salón");
  EXPECT_EQ(e.GetHuecos(0)->Existe_Caja_persiana, 0);
  EXPECT_EQ(e.GetHuecos(0)->Columnas[3].NumVentanas(), 3);
  EXPECT_EQ(e.GetHuecos(0)->Columnas[3].GetVentana(0), e.GetRecinto(0));
  ASSERT_EQ(e.NumSistemasResidenciales(), 1);
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetTipo(), "ACS+Calefaccion");
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetInstalacion(0)->CombCalor1, "GasNatural");
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetInstalacion(0)->Fabricante, "Defecto");
  EXPECT_FLOAT_EQ(e.GetSistemaResidencial(0)->GetInstalacion(0)->cC[0], 1.0914f);
  EXPECT_FLOAT_EQ(e.GetEstudioModificaciones().PrecioMejora[3], 1500.5f);
  EXPECT_EQ(estado.NotasVisitas[0], "Visita de toma de datos");
  EXPECT_EQ(estado.NotasVisitas[29], "");  // nothing of the previous project
  EXPECT_EQ(estado.NotasMejoras[0], "Aislar la cubierta");
  EXPECT_EQ(estado.NotasMejoras[10], "");
}

TEST(LectorApertura, CompanionGivesTheImprovedBuildingActive) {
  pruebas::TempDir dir;
  std::filesystem::copy_file(Fixture("casa.xml"), dir / "casa.xml");
  std::filesystem::copy_file(Fixture("casa_M.xml"), dir / "casa_M.xml");
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  ProyectoAnterior(estado);
  Vecinos v;
  const auto r = lector::AbreProyecto(estado, dir / "casa.xml", v.Servicios());
  ASSERT_TRUE(r.abierto);
  EXPECT_TRUE(r.dosEdificios);
  GestorEdifActivo& g = *estado.GestorEdificios;
  ASSERT_NE(g.m_nuevo, nullptr);
  EXPECT_EQ(g.Activo(), g.m_nuevo.get());
  EXPECT_EQ(g.m_viejo->GetDatosGenerales().Edificio_Titulo, "Casa de prueba");
  EXPECT_EQ(g.m_nuevo->GetDatosGenerales().Edificio_Titulo, "Casa mejorada");
  EXPECT_FLOAT_EQ(g.m_viejo->GetComposicion(0)->U, 0.456f);
  EXPECT_FLOAT_EQ(g.m_nuevo->GetComposicion(0)->U, 0.25f);
  EXPECT_EQ(estado.FechaProyecto, "06/03/2024");
  EXPECT_EQ(r.titulo, (dir / "casa.xml").string());

  // The improved building's object is made before its file is read, on the base location.
  ASSERT_EQ(v.calculos.size(), 2u);
  EXPECT_EQ(v.calculos[0].edificio, g.m_viejo.get());
  EXPECT_EQ(v.calculos[1].edificio, g.m_nuevo.get());
  EXPECT_EQ(v.calculos[1].titulo, "");
  EXPECT_EQ(v.calculos[1].provincia, "Madrid");
  EXPECT_EQ(v.zonas.size(), 2u);
}

TEST(LectorApertura, UnreadableFilesAreRefusedAndTheProjectKept) {
  struct Caso {
    const char* fichero;
    const char* companero;
    const char* caption;
    const char* texto;
  };
  const Caso casos[] = {
      {"malformado.xml", nullptr, "Error al leer el proyecto",
       "malformado.xml': una etiqueta de cierre no corresponde"},
      {"raiz_incorrecta.xml", nullptr, "Error al leer el proyecto", "y debería ser <DatosEnergeticosDelEdificio>"},
      {"certificado_solo.xml", nullptr, "AVISO", "DatosPersonalizados"},
      {"no_existe.xml", nullptr, "Error al leer el proyecto", "no_existe.xml': no se encuentra"},
      {"casa.xml.bak", nullptr, "AVISO", "no es un proyecto"},
  };
  for (const Caso& c : casos) {
    pruebas::TempDir dir;
    const std::string destino = c.fichero;
    if (std::filesystem::exists(Fixture(c.fichero)))
      std::filesystem::copy_file(Fixture(c.fichero), dir / destino);
    else if (destino.ends_with(".bak"))  // a project under another extension
      std::filesystem::copy_file(Fixture("casa.xml"), dir / destino);
    if (c.companero) std::filesystem::copy_file(Fixture(c.companero), dir / "casa_M.xml");
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    ProyectoAnterior(estado);
    Edificio* antes = estado.EdificioActivo();
    Vecinos v;
    const auto r = lector::AbreProyecto(estado, dir / destino, v.Servicios());
    EXPECT_FALSE(r.abierto) << c.fichero;
    ASSERT_EQ(rec.messages.size(), 1u) << c.fichero;
    EXPECT_EQ(rec.messages[0].caption, c.caption) << c.fichero;
    EXPECT_NE(rec.messages[0].text.find(c.texto), std::string::npos) << rec.messages[0].text;
    ExpectProyectoAnterior(estado, antes);
    EXPECT_TRUE(v.calculos.empty());
    EXPECT_EQ(estado.CarpetaProyectos, dir.path());
  }
}

std::string Proyecto(const std::string& generales, const std::string& geograficos, const std::string& resto = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DatosEnergeticosDelEdificio><DatosPersonalizados><Talvo>"
         "<Datos_Generales>" +
         generales + "</Datos_Generales><Datos_Geograficos>" + geograficos + "</Datos_Geograficos>" + resto +
         "</Talvo></DatosPersonalizados></DatosEnergeticosDelEdificio>";
}

TEST(LectorApertura, StrictDateAndAltitudeRefuseTheWholeFile) {
  struct Caso {
    std::string xml;
    const char* texto;
  };
  const Caso casos[] = {
      {Proyecto("<Fecha name=\"31/02/2024\"/>", "<asnm name=\"600\"/>"), "'31/02/2024' no es una fecha válida"},
      {Proyecto("", "<asnm name=\"600\"/>"), "'' no es una fecha válida"},
      {Proyecto("<Fecha name=\"2024-02-01\"/>", "<asnm name=\"6,5\"/>"), "'6,5' no es un número entero válido"},
      {Proyecto("<Fecha name=\"2024-02-01\"/>", ""), "'' no es un número entero válido"},
  };
  for (const Caso& c : casos) {
    pruebas::TempDir dir;
    pruebas::writeFile(dir / "p.xml", c.xml);
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    ProyectoAnterior(estado);
    Edificio* antes = estado.EdificioActivo();
    EXPECT_FALSE(lector::AbreProyecto(estado, dir / "p.xml", Vecinos().Servicios()).abierto);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_NE(rec.messages[0].text.find(c.texto), std::string::npos) << rec.messages[0].text;
    ExpectProyectoAnterior(estado, antes);
  }
}

TEST(LectorApertura, WithoutUseDataTheResidentialPresetsComeLast) {
  pruebas::TempDir dir;
  pruebas::writeFile(dir / "p.xml", Proyecto("<Fecha name=\"2024-02-01\"/>", "<asnm name=\"600\"/>",
                                             "<Datos_Uso><Tipo/></Datos_Uso>"));
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  Vecinos v;
  ASSERT_TRUE(lector::AbreProyecto(estado, dir / "p.xml", v.Servicios()).abierto);
  // Applied after the write-back: the building already holds the file's (empty) type.
  EXPECT_EQ(v.usos, std::vector<std::string>{"Residencial:"});
  EXPECT_EQ(estado.EdificioActivo()->GetDatosGenerales().Tiposimulacion, ObjetivoCalculo::Certificacion);
  EXPECT_EQ(estado.FechaProyecto, "01/02/2024");
  // A file without the thermal-bridge section keeps the open routine's defaults.
  const Construccion c = estado.EdificioActivo()->GetConstruccion();
  EXPECT_EQ(c.Def_Puentes_termicos, 5);
  EXPECT_EQ(c.Clase_de_higrometria, 0);
  EXPECT_EQ(estado.EdificioActivo()->NumHuecos(), 0);
}

TEST(LectorApertura, CompanionNames) {
  EXPECT_EQ(lector::FicheroCompanero("/a/casa.xml"), "/a/casa_M.xml");
  EXPECT_EQ(lector::FicheroCompanero("/a.xml/casa.XML"), "/a.xml/casa_M.xml");
  EXPECT_EQ(lector::FicheroCompanero("/a/casa.txt"), "/a/casa_M.txt");
  EXPECT_EQ(lector::FicheroCompanero("/a/casa.txt.xml"), "/a/casa.txt_M.xml");
}

TEST(LectorApertura, TextProjectTagsAndHeader) {
  pruebas::TempDir dir;
  pruebas::writeFile(dir / "a.txt", "*[S] Version\r\nTALVO v4.2\r\n");
  pruebas::writeFile(dir / "b.txt", "*Version\nTALVO v4.2\n");
  pruebas::writeFile(dir / "c.txt", "Otra cosa\n");
  const auto a = lector::LeeCabeceraTexto(dir / "a.txt");
  EXPECT_TRUE(a.valida);
  EXPECT_EQ(a.etiqueta, "TALVO v4.2");
  const auto b = lector::LeeCabeceraTexto(dir / "b.txt");
  EXPECT_TRUE(b.valida);
  EXPECT_FALSE(b.etiqueta);
  EXPECT_FALSE(lector::LeeCabeceraTexto(dir / "c.txt").valida);
  EXPECT_EQ(lector::LeeCabeceraTexto(dir / "nada.txt").primeraLinea, "");

  ASSERT_NE(lector::BuscaVersionTexto("TALVO v4.2"), nullptr);
  EXPECT_TRUE(lector::BuscaVersionTexto("TALVO v4.2")->buscaCompanero);
  EXPECT_EQ(lector::BuscaVersionTexto("TALVO v_2.2")->lector, lector::LectorTexto::Texto22);
  EXPECT_FALSE(lector::BuscaVersionTexto("TALVO v5.11")->buscaCompanero);
  EXPECT_EQ(lector::BuscaVersionTexto("TALVO_v2.1")->lector, lector::LectorTexto::Ninguno);
  EXPECT_EQ(lector::BuscaVersionTexto("TALVO v4.2 "), nullptr);
}

// Older files gave Palma the Canary suffix, hence the Canary climate: the file is read as
// the town's own zone, and told, whether the zone was derived or chosen by hand.
TEST(LectorApertura, ACanaryZoneOfPalmaIsReadAsItsOwn) {
  for (const char* manual : {"NO", "SI"}) {
    pruebas::TempDir dir;
    std::string texto = pruebas::readFile(pruebas::fixtures() / "edificios" / "casa_D3.xml");
    for (const auto& [elemento, valor] : {std::pair<std::string, std::string>{"Provincia", "Illes Balears"},
                                          {"Ciudad", "Palma de Mallorca"},
                                          {"asnm", "24"},
                                          {"zona_temperatura", "B3c"},
                                          {"Cambio_zona_temperatura", manual}}) {
      const std::string abre = "<" + elemento + " name=\"";
      const std::size_t i = texto.find(abre);
      ASSERT_NE(i, std::string::npos) << elemento;
      const std::size_t desde = i + abre.size();
      texto.replace(desde, texto.find('"', desde) - desde, valor);
    }
    pruebas::writeFile(dir / "palma.xml", texto);
    EstadoPrograma estado;
    estado.CarpetaPrograma = pruebas::programa();
    platform::RecordingDialog rec;
    lector::ServiciosApertura s;
    s.CreaCalculo = [](EstadoPrograma&, Edificio& e) { e.SetCalculo(new CalculoBase); };
    ASSERT_TRUE(lector::AbreProyecto(estado, dir / "palma.xml", s).abierto) << manual;
    EXPECT_EQ(estado.EdificioActivo()->GetLocalizacion().zona_temperatura, "B3") << manual;
    ASSERT_EQ(rec.messages.size(), 1u) << manual << ::testing::PrintToString(rec.texts());
    for (const char* dice : {"\"B3c\"", "Palma de Mallorca (Illes Balears)", "clima de Canarias", "\"B3\""})
      EXPECT_NE(rec.messages[0].text.find(dice), std::string::npos) << rec.messages[0].text;
  }
}

}  // namespace
