// Opening what others wrote: a town spelled otherwise or not in the table,
// pictures too large to show, and hostile counts. Nothing is lost silently and
// nothing exhausts time or memory.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Rutas.h"
#include "dominio/ValoresInicio.h"
#include "funbas/CamposFinitos.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/RecordingDialog.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "project/Base64.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "project/LectorProyectoSecciones.h"

namespace {

std::string Residencial() { return pruebas::readFile(pruebas::fixtures() / "project" / "residencial.xml"); }

std::string Cambia(std::string s, const std::string& antes, const std::string& despues) {
  const std::size_t p = s.find(antes);
  EXPECT_NE(p, std::string::npos) << antes;
  return p == std::string::npos ? s : s.replace(p, antes.size(), despues);
}

// Opens `bytes` with the program's real tables and its own zone assignment;
// no calculation object (the climate is not what is tested here).
struct Apertura {
  explicit Apertura(const std::string& bytes) {
    pruebas::writeFile(dir / "p.xml", bytes);
    estado.CarpetaPrograma = pruebas::programa();
    lector::ServiciosApertura s;
    s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
    resultado = lector::AbreProyecto(estado, dir / "p.xml", s);
  }
  Localizacion Loc() const { return estado.EdificioActivo()->GetLocalizacion(); }
  std::string Avisos() const {
    std::string t;
    for (const auto& m : rec.messages) t += m.text + "\n";
    return t;
  }
  pruebas::TempDir dir;
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  lector::ResultadoApertura resultado;
};

TEST(LectorHostil, ATownSpelledOtherwiseFindsItsRow) {
  // The file says "València", the table "Valencia".
  Apertura a(Cambia(Residencial(), "<latitud name=\"39,47\" />", "<latitud name=\"12,5\" />"));
  ASSERT_TRUE(a.resultado.abierto);
  // The row gives the zones; the latitude the file holds stays (MENDED: the opening put the
  // row's in its place).
  EXPECT_FLOAT_EQ(a.Loc().latitud, 12.5f);
  EXPECT_EQ(a.Loc().zona_radiante, "IV");
  EXPECT_EQ(a.Loc().zona_temperatura, "B3");
  EXPECT_EQ(a.Avisos().find("no está en la tabla"), std::string::npos) << a.Avisos();
}

TEST(LectorHostil, ATownNotInTheTableKeepsItsLatitudeAndSolarZoneWithAWarning) {
  Apertura a(Cambia(Residencial(), "<Ciudad name=\"València\" />", "<Ciudad name=\"Villa Inventada\" />"));
  ASSERT_TRUE(a.resultado.abierto);
  EXPECT_FLOAT_EQ(a.Loc().latitud, 39.47f);  // as stored, not 0
  EXPECT_EQ(a.Loc().zona_radiante, "IV");    // the province's capital's, as stored
  EXPECT_EQ(a.Loc().zona_temperatura, "B3");
  EXPECT_NE(a.Avisos().find("'Villa Inventada' (Valencia/València) no está en la tabla de localidades"),
            std::string::npos)
      << a.Avisos();
}

// A PNG header announcing `ancho` x `alto` (the data after it is never decoded).
std::string PngAnunciado(std::uint32_t ancho, std::uint32_t alto) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {ancho, alto})
    for (int k = 3; k >= 0; --k) png.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  png.insert(png.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0});
  return "data:image/png;base64," + CodificaBase64(png);
}

TEST(LectorHostil, APictureLargerThanTheProgramCanShowIsRefusedWithAWarning) {
  for (const auto& [ancho, alto] : {std::pair{16000u, 16000u}, std::pair{100000u, 1u}, std::pair{5000u, 5000u}}) {
    const std::string xml =
        "<DatosEnergeticosDelEdificio><DatosPersonalizados><Talvo><Datos_Generales><Imagen><![CDATA[" +
        PngAnunciado(ancho, alto) +
        "]]></Imagen></Datos_Generales></Talvo></DatosPersonalizados></DatosEnergeticosDelEdificio>";
    const auto r = platform::parseXml(xml, "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(r.ok);
    lector::Avisos avisos;
    const lector::ImagenesLeidas im =
        lector::DecodificaImagenes(r.root.child("DatosPersonalizados").child("Talvo"), avisos);
    EXPECT_FALSE(im.edificio.delFichero);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find(std::to_string(ancho) + " x " + std::to_string(alto) +
                             " píxeles) es mayor de lo que el programa puede mostrar"),
              std::string::npos)
        << avisos[0];
  }
}

TEST(LectorHostil, HostileCountsAreCappedWithAWarning) {
  std::string huecos;
  for (int i = 0; i < 100000; ++i) huecos += "<Hueco/>";
  std::string materiales;
  for (int i = 0; i < 5000; ++i) materiales += "<Capa><Espesor name=\"" + std::to_string(i) + "\"/></Capa>";
  std::string xml = Cambia(Residencial(), "<Huecos>", "<Huecos>" + huecos);
  xml = Cambia(xml, "<Capas_materiales>", "<Capas_materiales>" + materiales);
  Apertura a(xml);
  ASSERT_TRUE(a.resultado.abierto);
  EXPECT_EQ(a.estado.EdificioActivo()->NumHuecos(), lector::kMaxGruposHuecos);
  EXPECT_LE(a.estado.EdificioActivo()->NumMateriales(), lector::kMaxMateriales);
  EXPECT_NE(a.Avisos().find("Se leen solo los 1000 primeros grupos de huecos."), std::string::npos);
  EXPECT_NE(a.Avisos().find("Se leen solo los 1000 primeros materiales."), std::string::npos);
}

// One Windows-1252 byte in a UTF-8 file is read where it stands: the rest of the
// file keeps its texts (the month actions that switch heating and cooling on).
TEST(LectorHostil, OneStrayByteChangesNothingElse) {
  Apertura a(Cambia(Residencial(), "Vivienda unifamiliar en València", "Vivienda de Mu\xF1oz en València"));
  ASSERT_TRUE(a.resultado.abierto);
  const DatosGenerales dg = a.estado.EdificioActivo()->GetDatosGenerales();
  EXPECT_EQ(dg.Edificio_Titulo, "Vivienda de Muñoz en València");
  EXPECT_EQ(dg.AccionMes[1], "Sólo Cale");
  EXPECT_EQ(dg.AccionMes[2], "Sólo Refri");
  EXPECT_NE(a.Avisos().find("en UTF-8 salvo 1 byte, que se ha leído como Windows-1252"), std::string::npos)
      << a.Avisos();
}

// A file of older programs, Windows-1252 throughout, reads as before and without a warning.
TEST(LectorHostil, AWindows1252FileReadsWholeWithoutAWarning) {
  Apertura a(platform::utf8ToWindows1252(Residencial()));
  ASSERT_TRUE(a.resultado.abierto);
  const DatosGenerales dg = a.estado.EdificioActivo()->GetDatosGenerales();
  EXPECT_EQ(dg.Edificio_Titulo, "Vivienda unifamiliar en València");
  EXPECT_EQ(dg.AccionMes[2], "Sólo Refri");
  EXPECT_EQ(a.Avisos().find("Windows-1252"), std::string::npos) << a.Avisos();
}

// A vertical tab pasted into a title (written by another program as "&#11;") is a
// line break in the model, the user is told which field held it, and the next save
// is XML 1.0 again.
TEST(LectorHostil, ControlCharactersNeverEnterTheModel) {
  Apertura a(Cambia(Residencial(), "Vivienda unifamiliar en València", "Vivienda&#11;unifamiliar&#1;"));
  ASSERT_TRUE(a.resultado.abierto);
  EXPECT_EQ(a.estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "Vivienda\nunifamiliar");
  EXPECT_NE(a.Avisos().find("caracteres de control que XML no admite en Edificio_Titulo"), std::string::npos)
      << a.Avisos();
  // Whatever a text holds, the writer gives XML 1.0.
  platform::XmlDocument doc("Raiz");
  doc.root().addChild("Titulo").addAttribute("name",
                                             "a\vb\x01"
                                             "c\td");
  const std::string escrito = doc.toString();
  EXPECT_EQ(escrito.find("&#11;"), std::string::npos) << escrito;
  EXPECT_EQ(escrito.find("&#1;"), std::string::npos) << escrito;
  EXPECT_NE(escrito.find("bc"), std::string::npos) << escrito;
}

// An option text that matches none of its field's options keeps the field's default
// and says which field, never silently meaning "none"; a service of no known kind is left out.
TEST(LectorHostil, AnUnknownOptionTextKeepsTheDefaultAndIsTold) {
  const std::string base = Residencial();
  Apertura conocido(base);
  ASSERT_TRUE(conocido.resultado.abierto);
  EXPECT_EQ(conocido.Avisos().find("opciones"), std::string::npos) << conocido.Avisos();
  const Edificio& e0 = *conocido.estado.EdificioActivo();
  using Lee = std::function<std::string(const Edificio&)>;
  const Lee modo = [](const Edificio& e) { return std::string(TextoModo(e.GetDatosGenerales().Modo_trabajo)); };
  const Lee accion = [](const Edificio& e) { return e.GetDatosGenerales().AccionMes[2]; };
  const Lee recuperador = [](const Edificio& e) { return e.GetDatosGenerales().Recuperador; };
  const Lee obra = [](const Edificio& e) { return e.GetDatosGenerales().TipoCalculoHE; };
  const Lee combustible = [](const Edificio& e) { return e.GetSistemaResidencial(0)->GetInstalacion(0)->CombCalor1; };
  const Lee hs3 = [](const Edificio& e) { return e.GetVentilacion().Calcular_Renov_h_segun_HS3; };
  const struct {
    const char *antes, *despues, *dice;
    Lee campo;
    const char* queda;  // the default the field keeps
  } casos[] = {
      {"C2=\"Sólo Refri\" C3=\"Nada\"", "C2=\"Solo Refri\" C3=\"Nada\"",
       "El campo 'AccionMes C2' tiene el texto 'Solo Refri'", accion, nullptr},
      {"<Modo_trabajo name=\"Existente\" />", "<Modo_trabajo name=\"Rehabilitado\" />",
       "El campo 'Edificio: Nuevo o Existente' tiene el texto 'Rehabilitado'", modo, nullptr},
      {"<Recuperador name=\"No\" />", "<Recuperador name=\"Si\" />", "El campo 'Recuperador' tiene el texto 'Si'",
       recuperador, nullptr},
      // A type of work is one of the ten the title page stores.
      {"<TipoCalculoHE name=\"Reforma >25% envolvente + Clima + ACS\" />", "<TipoCalculoHE name=\"Reforma\" />",
       "El campo 'Condiciones cálculo CTE: tipo de obra' tiene el texto 'Reforma'", obra, nullptr},
      {"<CombCalor1 name=\"GasNatural\" />", "<CombCalor1 name=\"Gas natural\" />",
       "El campo 'Combustible (Generador1)' tiene el texto 'Gas natural'", combustible, ""},
      {"<Calcular_Renov_h_segun_HS3 name=\"Si\"", "<Calcular_Renov_h_segun_HS3 name=\"Sí\"",
       "El campo 'Renovaciones según CTE-HS3 (Si/No)' tiene el texto 'Sí'", hs3, nullptr},
  };
  for (const auto& c : casos) {
    Apertura a(Cambia(base, c.antes, c.despues));
    ASSERT_TRUE(a.resultado.abierto) << c.despues;
    EXPECT_NE(a.Avisos().find(c.dice), std::string::npos) << a.Avisos();
    // The field holds its default, not the file's text.
    const std::string leido = c.campo(*a.estado.EdificioActivo());
    EXPECT_EQ(std::string(c.dice).find("'" + leido + "'"), std::string::npos) << c.despues;
    if (c.queda) {
      EXPECT_EQ(leido, c.queda) << c.despues;
    }
  }
  Apertura servicio(Cambia(base, "<Tipo_sistema name=\"ACS\" />", "<Tipo_sistema name=\"Agua caliente\" />"));
  ASSERT_TRUE(servicio.resultado.abierto);
  EXPECT_NE(
      servicio.Avisos().find("tiene el tipo de servicio 'Agua caliente', que no es ninguno de los tipos de servicio"),
      std::string::npos)
      << servicio.Avisos();
  EXPECT_EQ(servicio.estado.EdificioActivo()->NumSistemasResidenciales(), e0.NumSistemasResidenciales() - 1);
}

// A choice of the title page the file leaves empty, or gives none of its texts, takes the
// program's start-up one and is told: never what the program showed for the project before,
// nor none (which the code checks would read as "not applicable"). The type of work of a new
// building, which nothing reads, is set without a word.
TEST(LectorHostil, AnEmptyChoiceTakesTheStartUpOneAndIsTold) {
  using DG = DatosGenerales;
  DG inicio;
  AplicaDatosGeneralesInicio(inicio);
  const std::string obra = "<TipoCalculoHE name=\"Reforma >25% envolvente + Clima + ACS\" />";
  const struct {
    std::vector<std::pair<std::string, std::string>> cambios;
    std::string DG::*campo;
    const char* dice;  // nullptr: nothing said
  } casos[] = {
      {{{obra, ""}}, &DG::TipoCalculoHE, "El fichero no da el campo 'Condiciones cálculo CTE: tipo de obra'"},
      {{{obra, "<TipoCalculoHE name=\"Reforma\" />"}},
       &DG::TipoCalculoHE,
       "'Condiciones cálculo CTE: tipo de obra' tiene el texto 'Reforma'"},
      {{{"<Equipos_Defecto name=\"NO\" />", "<Equipos_Defecto name=\"\" />"}},
       &DG::Equipos_Defecto,
       "El fichero no da el campo 'Con equipos por defecto'"},
      {{{"<Modo_Vision name=\"Completo\" />", ""}}, &DG::Modo_Vision, "El fichero no da el campo 'Modo de trabajo'"},
      {{{obra, ""}, {"<Modo_trabajo name=\"Existente\" />", "<Modo_trabajo name=\"Nuevo\" />"}},
       &DG::TipoCalculoHE,
       nullptr},
  };
  for (const auto& c : casos) {
    std::string xml = Residencial();
    for (const auto& [antes, despues] : c.cambios) xml = Cambia(xml, antes, despues);
    Apertura a(xml);
    ASSERT_TRUE(a.resultado.abierto);
    SCOPED_TRACE(c.cambios.front().second);
    EXPECT_EQ(a.estado.EdificioActivo()->GetDatosGenerales().*c.campo, inicio.*c.campo);
    if (c.dice) {
      EXPECT_NE(a.Avisos().find(c.dice), std::string::npos) << a.Avisos();
    } else {
      EXPECT_EQ(a.Avisos().find("tipo de obra"), std::string::npos) << a.Avisos();
    }
  }
}

// The mode of work the file leaves empty, or leaves out, takes the reader's default ("Nuevo") and is told.
TEST(LectorHostil, AnEmptyModeOfWorkTakesTheReadersDefaultAndIsTold) {
  for (const char* despues : {"<Modo_trabajo name=\"\" />", ""}) {
    Apertura a(Cambia(Residencial(), "<Modo_trabajo name=\"Existente\" />", despues));
    ASSERT_TRUE(a.resultado.abierto) << despues;
    EXPECT_EQ(a.estado.EdificioActivo()->GetDatosGenerales().Modo_trabajo, ModoTrabajo::Nuevo) << despues;
    EXPECT_NE(a.Avisos().find("El fichero no da el campo 'Edificio: Nuevo o Existente': se toma 'Nuevo'."),
              std::string::npos)
        << a.Avisos();
  }
}

// The installations' choices: each unknown text names its field and keeps the field's
// default; a configuration is judged by its service kind (what the window offers it, or
// what the calculation runs for it).
TEST(LectorHostil, AnUnknownInstallationTextKeepsTheDefaultAndIsTold) {
  using Lee = std::function<std::string(const Edificio&)>;
  const auto campo = [](int servicio, std::string CamposInstalacion::*c) -> Lee {
    return [=](const Edificio& e) { return e.GetSistemaResidencial(servicio)->GetInstalacion(0)->*c; };
  };
  using I = CamposInstalacion;
  const struct {
    const char *antes, *despues;
    Lee leido;
    const char* queda;   // nullptr: the file's text is kept, with no message
    const char* rotulo;  // how the systems window labels the field
  } casos[] = {
      {"<Seleccion name=\"1 Caldera\" />", "<Seleccion name=\"Caldera\" />", campo(0, &I::Seleccion), "",
       "Tipo Generador"},
      // A configuration of another service kind.
      {"<Seleccion name=\"Equipo Split\" />", "<Seleccion name=\"1 Calentador\" />", campo(1, &I::Seleccion), "",
       "Tipo Generador"},
      {"<TipoGenerador1 name=\"Convencional\" />", "<TipoGenerador1 name=\"Estándar\" />", campo(0, &I::TipoGenerador1),
       "", "Tipo (Generador1)"},
      {"<TipoBC1 name=\"Partida\" />", "<TipoBC1 name=\"Split\" />", campo(1, &I::TipoBC1), "",
       "Bomba de calor (Generador1)"},
      {"<Emisor name=\"Fancoil\" />", "<Emisor name=\"Fan-coil\" />", campo(1, &I::Emisor), "", "Emisor"},
      {"<Distribucion name=\"\" />", "<Distribucion name=\"Colector\" />", campo(0, &I::Distribucion), "",
       "Distribución"},
      {"<Distribucion2 name=\"\" />", "<Distribucion2 name=\"Intercambiador solar\" />", campo(0, &I::Distribucion2),
       "", "Conexión"},
      {"<Alimentacion name=\"\" />", "<Alimentacion name=\"Agua de red\" />", campo(0, &I::Alimentacion), "",
       "Alimentación"},
      {"<Alimentacion4 name=\"\" />", "<Alimentacion4 name=\"Recirculado\" />", campo(0, &I::Alimentacion4), "",
       "Alimentación"},
      {"<ConsumoEmisor name=\"\" />", "<ConsumoEmisor name=\"Incluido\" />", campo(0, &I::ConsumoEmisor), "",
       "Ventilador"},
      {"<controlSBZ name=\"Cte\" />", "<controlSBZ name=\"Constante\" />", campo(0, &I::controlSBZ), "Cte",
       "Control (bomba SBZ)"},
      {"<controlRET name=\"Cte\" />", "<controlRET name=\"Vble\" />", campo(0, &I::controlRET), "Cte",
       "Control (bomba RET)"},
      // Texts of other panels of the same field are kept: an installation keeps what its panel stored.
      {"<Distribucion name=\"\" />", "<Distribucion name=\"Interacumu+lado_solar\" />", campo(0, &I::Distribucion),
       nullptr, ""},
      {"<Emisor name=\"Fancoil\" />", "<Emisor name=\"Unid.Interior\" />", campo(1, &I::Emisor), nullptr, ""},
  };
  for (const auto& c : casos) {
    Apertura a(Cambia(Residencial(), c.antes, c.despues));
    ASSERT_TRUE(a.resultado.abierto) << c.despues;
    const std::string texto = std::string(c.despues).substr(std::string(c.despues).find('"') + 1);
    const std::string leido = texto.substr(0, texto.find('"'));
    if (!c.queda) {
      EXPECT_EQ(a.Avisos().find("opciones"), std::string::npos) << c.despues << ": " << a.Avisos();
      EXPECT_EQ(c.leido(*a.estado.EdificioActivo()), leido) << c.despues;
      continue;
    }
    EXPECT_NE(a.Avisos().find("El campo '" + std::string(c.rotulo) + "' tiene el texto '" + leido + "'"),
              std::string::npos)
        << c.despues << ": " << a.Avisos();
    EXPECT_EQ(c.leido(*a.estado.EdificioActivo()), c.queda) << c.despues;
  }
  // The recirculation hours, kept as the index of "24 horas" or "Consumo".
  Apertura horas(Cambia(Residencial(), "<NHretorno name=\"1\" />", "<NHretorno name=\"7\" />"));
  ASSERT_TRUE(horas.resultado.abierto);
  EXPECT_NE(horas.Avisos().find(
                "El campo 'Funcionamiento (retorno)' tiene el texto '7', que no es ninguna de sus opciones: se "
                "mantiene 'Consumo'"),
            std::string::npos)
      << horas.Avisos();
  EXPECT_EQ(horas.estado.EdificioActivo()->GetSistemaResidencial(0)->GetInstalacion(0)->NHretorno, 1);
  // A configuration the calculation runs for its service, though the window does not offer it there.
  std::string xml = Cambia(Residencial(), "<Tipo_sistema name=\"ACS\" />", "<Tipo_sistema name=\"ACS+Calefaccion\" />");
  Apertura estacional(
      Cambia(xml, "<Seleccion name=\"1 Caldera\" />", "<Seleccion name=\"Rend. estacional (agua)\" />"));
  ASSERT_TRUE(estacional.resultado.abierto);
  EXPECT_EQ(estacional.Avisos().find("opciones"), std::string::npos) << estacional.Avisos();
  EXPECT_EQ(estacional.estado.EdificioActivo()->GetSistemaResidencial(0)->GetInstalacion(0)->Seleccion,
            "Rend. estacional (agua)");
}

// The fixture buildings, written by the program, open without any message; the three
// calculation fixtures leave the view mode and the type of work empty, and only that is told.
TEST(LectorHostil, TheFixtureBuildingsOpenWithoutAnOptionMessage) {
  for (const char* f : {"edificios/casa_D3.xml", "edificios/bloque_B4.xml", "edificios/oficina_C2.xml",
                        "project/residencial.xml", "project/mejorado_M.xml", "project/lector/casa.xml"}) {
    Apertura a(pruebas::readFile(pruebas::fixtures() / f));
    ASSERT_TRUE(a.resultado.abierto) << f;
    if (std::string(f).starts_with("edificios/")) {
      EXPECT_NE(
          a.Avisos().find("- El fichero no da el campo 'Modo de trabajo': se toma 'Simplificado'.\n- El fichero no "
                          "da el campo 'Condiciones cálculo CTE: tipo de obra': se toma 'Reforma >25% envolvente + "
                          "Clima + ACS'.\n"),
          std::string::npos)
          << a.Avisos();
      EXPECT_EQ(a.Avisos().find("opciones"), std::string::npos) << a.Avisos();
    } else {
      EXPECT_EQ(a.Avisos(), "") << f;
    }
  }
}

// A number beyond its field's range is told, naming the field, and gives the field's
// default: never the largest integer in silence. Grouped thousands read whole; a 0 is a
// field the configuration does not use, and the fixture, whose unused fields are 0, opens
// without a message.
TEST(LectorHostil, NumbersOutOfTheirRangeAreToldAndKeepTheDefault) {
  const auto viviendas = [](const Edificio& e) {
    return static_cast<double>(e.GetVentilacion().Tipologias[1].N_viviendas);
  };
  const auto caldera = [](const Edificio& e) {
    return static_cast<double>(e.GetSistemaResidencial(0)->GetInstalacion(0)->QcalorCaldera1);
  };
  const auto rendimiento = [](const Edificio& e) {
    return static_cast<double>(e.GetSistemaResidencial(0)->GetInstalacion(0)->RendCalor1);
  };
  const auto volumen = [](const Edificio& e) {
    return static_cast<double>(e.GetSistemaResidencial(0)->GetInstalacion(0)->Volumen);
  };
  const struct {
    const char *antes, *leido;
    std::function<double(const Edificio&)> campo;
    double valor;
    const char* dice;
  } casos[] = {
      {"<N_viviendas name=\"2\" />", "1e10", viviendas, 1,
       "El campo 'Nº de viviendas' tiene el valor 1e10: El nº de viviendas debe estar entre 0"},
      {"<N_viviendas name=\"2\" />", "2147483648", viviendas, 1, "El nº de viviendas"},
      // A count compared exactly: as a float it would be the end 1e9 and pass, cut.
      {"<N_viviendas name=\"2\" />", "1000000001", viviendas, 1, "El nº de viviendas"},
      {"<N_viviendas name=\"2\" />", "-3", viviendas, 1, "El nº de viviendas"},
      // Within its entry, but more dwellings than the house's 120 m2 floor holds (6, the other
      // typology's among them): told by its caption and kept, the calculation refused until it is
      // corrected.
      {"<N_viviendas name=\"2\" />", "1.234,0", viviendas, 1234, "'Nº de viviendas' de la tipología"},
      {"<N_viviendas name=\"2\" />", "5", viviendas, 5, ""},
      {"<QcalorCaldera1 name=\"24,00\" />", "1e6", caldera, 2,
       "El campo 'Pot. calorífica (kW) (Generador1)' tiene el valor 1e6"},
      {"<QcalorCaldera1 name=\"24,00\" />", "-24", caldera, 2, "La potencia térmica total en calefacción"},
      {"<RendCalor1 name=\"0,85\" />", "8,5", rendimiento, 0.95, "El campo 'Rend. sobre PCI (Generador1)'"},
      {"<Volumen name=\"150,00\" />", "1.500,00", volumen, 1500, ""},
      {"<Volumen name=\"150,00\" />", "0,00", volumen, 0, ""},
      // A number is the whole text; any zero is zero.
      {"<QcalorCaldera1 name=\"24,00\" />", "24kW", caldera, 2, "La potencia térmica total en calefacción"},
      {"<Volumen name=\"150,00\" />", "-0", volumen, 0, ""},
      // Not zero, yet no float holds it: told, as every field that holds no number.
      {"<Volumen name=\"150,00\" />", "1e-50", volumen, 100, "que es demasiado próximo a cero"},
      {"<Volumen name=\"150,00\" />", "0,0000000000", volumen, 0, ""},
  };
  for (const auto& c : casos) {
    const std::string elemento = std::string(c.antes).substr(1, std::string(c.antes).find(' ') - 1);
    Apertura a(Cambia(Residencial(), c.antes, "<" + elemento + " name=\"" + c.leido + "\" />"));
    ASSERT_TRUE(a.resultado.abierto) << c.leido;
    EXPECT_NEAR(c.campo(*a.estado.EdificioActivo()), c.valor, 1e-6) << elemento << " " << c.leido;
    if (*c.dice) {
      EXPECT_NE(a.Avisos().find(c.dice), std::string::npos) << c.leido << ": " << a.Avisos();
    } else {
      EXPECT_EQ(a.Avisos().find("debe estar entre"), std::string::npos) << c.leido << ": " << a.Avisos();
    }
  }
  // An altitude below the float's range is sea level, not a refused project.
  Apertura cota(Cambia(Residencial(), "<asnm name=\"15\" />", "<asnm name=\"1e-50\" />"));
  ASSERT_TRUE(cota.resultado.abierto);
  EXPECT_EQ(cota.Loc().asnm, 0);
  // Beyond any whole number the program holds: refused as before, nothing undefined.
  for (const char* enorme : {"2147483647,0", "1e30", "inf"}) {
    Apertura a(Cambia(Residencial(), "<asnm name=\"15\" />", std::string("<asnm name=\"") + enorme + "\" />"));
    EXPECT_FALSE(a.resultado.abierto) << enorme;
  }
  Apertura fixture(Residencial());
  EXPECT_EQ(fixture.Avisos().find("debe estar entre"), std::string::npos) << fixture.Avisos();
}

// Every figure of the envelope, the windows, the materials, the bridges and the global data
// is held to the range its entry holds when typed: 1e30, -1 and "nan" are told once, naming the
// field, and give the entry's default, which a save writes and a reopening reads without a
// word; a field no entry bounds (a code, a mark) is told when it holds no whole number.
TEST(LectorHostil, EveryFigureOfTheFileIsHeldToItsEntry) {
  const std::string base = Residencial();
  const std::size_t desde = base.find("<Obstaculos_remotos>"), hasta = base.find("<Composiciones>");
  ASSERT_LT(desde, hasta);
  // The first element of each name holding a number, where it stands.
  std::vector<std::pair<std::string, std::size_t>> campos;
  std::set<std::string> vistos;
  for (std::size_t p = base.find('<', desde); p < hasta; p = base.find('<', p + 1)) {
    const std::size_t fin = base.find(" name=\"", p);
    const std::size_t cierre = base.find('>', p);
    if (fin == std::string::npos || fin > cierre) continue;
    const std::string nombre = base.substr(p + 1, fin - p - 1);
    const std::size_t v = fin + 7;
    const std::size_t comillas = base.find('"', v);
    if (platform::readNumber(base.substr(v, comillas - v)).problem != platform::NumberProblem::None) continue;
    if (nombre.find(' ') != std::string::npos || !vistos.insert(nombre).second) continue;
    if (nombre == "Indice_capa_material") continue;  // written for other readers; this one counts the layers
    campos.emplace_back(nombre, v);
  }
  ASSERT_GT(campos.size(), 150u);
  for (const auto& [nombre, v] : campos) {
    const std::size_t comillas = base.find('"', v);
    const TFunBas::Parametro* p = lector::EntradaDeCampo(nombre);
    for (const std::string malo : {"1e30", "-1", "nan"}) {
      SCOPED_TRACE(nombre + " = " + malo);
      const std::string bytes = base.substr(0, v) + malo + base.substr(comillas);
      Apertura a(bytes);
      ASSERT_TRUE(a.resultado.abierto);
      EXPECT_EQ(TFunBas::CampoNoNumerico(*a.estado.EdificioActivo()), "");
      if (!p && malo == "-1") continue;  // a code or a mark, with rules of its own
      const bool fuera = !p || malo == "nan" || (malo == "1e30" ? 1e30 > p->maximo : -1.0 < p->minimo);
      // A code is told as a text that is none of its options. The caption may go on with the
      // field's owner (a window group, a material) inside its last bracket or after it.
      std::string rotulo = lector::NombreDeCampo(nombre);
      if (rotulo.ends_with(')')) rotulo.pop_back();
      const std::string dice = "El campo '" + rotulo;
      if (!fuera) {
        EXPECT_EQ(a.Avisos().find(dice), std::string::npos) << a.Avisos();
        continue;
      }
      EXPECT_NE(a.Avisos().find(dice), std::string::npos) << a.Avisos();
      if (!p || malo != "1e30") continue;
      EXPECT_NE(a.Avisos().find(", se toma un valor de: " + lector::ConUnidad(p->defecto, *p)), std::string::npos)
          << a.Avisos();
      // What was taken is saved, and read again without a word about the field.
      ControlesVentanaPrincipal controles;
      controles.Fecha = a.estado.FechaProyecto;
      ASSERT_TRUE(GuardaProyecto(a.estado, a.dir / "guardado.xml", controles));
      Apertura otra(pruebas::readFile(a.dir / "guardado.xml"));
      ASSERT_TRUE(otra.resultado.abierto);
      EXPECT_EQ(otra.Avisos().find(dice), std::string::npos) << otra.Avisos();
    }
  }
}

}  // namespace

namespace {

const std::set<std::string> kPorSuElemento = {
#include "lector_hostil_sin_rotulo.inc"
};

// A user knows a field by its page's caption, never by the file's element: every message of the
// reader names it so, an element no page shows by its name.
TEST(LectorHostil, EveryMessageNamesTheFieldAsItsPageLabelsIt) {
  // Fields no page shows (hidden or computed) keep their element's name, but for the solar share
  // and the panels' yield, named as their entries are; so does "SCOP", which its page labels by
  // that name.
  const std::set<std::string_view> sinRotulo = {"N_dormitorios_simples", "SCOP"};
  for (const std::string_view e : lector::CamposConEntrada()) {
    SCOPED_TRACE(std::string(e));
    if (sinRotulo.contains(e))
      EXPECT_EQ(lector::NombreDeCampo(e), e);
    else
      EXPECT_NE(lector::NombreDeCampo(e), e);
  }
  // One case per path a message is built on: out of range, no number, no whole number, an
  // option of an envelope type (named with its type's box), and the fallback.
  const struct {
    const char *antes, *leido, *rotulo, *sigue;
  } casos[] = {
      {"<QcalorCaldera1 name=\"24,00\" />", "1e6", "Pot. calorífica (kW) (Generador1)", "valor 1e6: La potencia"},
      {"<Suelo_habitable_m2 name=\"120,5\" />", "abc", "Suelo habitable (m2)", "valor abc, que no es un número"},
      {"<Sup_Calefaccion name=\"120,50\" />", "abc",
       "Superficie total acondicionada por este sistema (m2): en calefacción", "valor abc, que no es un número"},
      {"<NEmisores name=\"4\" />", "2,5", "Nº emisores/equipo", "valor 2,5, que no es un número entero"},
      {"<Teminrec name=\"21,0\" />", "1e30", "Se by-pasea el recuperador si: ºC < Text (mínima)", "valor 1e30"},
      {"<Renovacion_Otro_Local name=\"renovh=10\" />", "renovh=3", "Nivel estanquidad (Otros muros Tipo 1)",
       "texto 'renovh=3'"},
      {"<Orientacion_Otro_Local name=\"Sur\" />", "Noreste", "Orientación (Otros muros Tipo 1)", "texto 'Noreste'"},
      {"<Renovacion_Otro_Local_suelo name=\"renovh=1.\" />", "x", "Nivel estanquidad (Otros Suelos Tipo 1)",
       "texto 'x'"},
      {"<NPlantasSobreRasante name=\"2\" />", "6x9", "Número de plantas sobre rasante", "valor 6x9"},
      // The envelope's figures by their page's slot, orientation and quantity; a curve's
      // coefficient as the curves window writes its formula.
      {"<Muro_ext_sur_m2 name=\"38,0\" />", "abc", "Área total (m2) S (Muros, Ext. Tipo 1)", "valor abc"},
      {"<U_Muro_ext_W_m2K name=\"1,456\" />", "1e30", "U (W/m2K) (Muros, Ext. Tipo 1)", "valor 1e30"},
      {"<Cubierta_horiz_sol_m2 name=\"60,0\" />", "abc", "Área m2 total (Cubiertas, Ext. Horiz Tipo 1)", "valor abc"},
      {"<aaQ0 name=\"0,00000000\" />", "1e30", "a0 (CapCal_T, The >= TeCambio)", "valor 1e30"},
      // A window group's fields with the group, its columns' with their orientation; the bridges'
      // by their junction or row; the surroundings', the materials' (with the material), the
      // pump table's by its row, the rehabilitation marks by their type's row.
      {"<Alto_m name=\"1,30\" />", "abc", "Alto (m) (grupo \"Ventana salón\")", "valor abc"},
      {"<HuecoReh name=\"1\" />", "1,5", "Reh. (grupo \"Ventana salón\")", "valor 1,5, que no es un número entero"},
      {"<Numero_ventanas_sur name=\"2\" />", "2,5", "Nº de huecos por orientación S (grupo \"Ventana salón\")",
       "valor 2,5, que no es un número entero"},
      {"<Ventana_sur_altura_obstaculo_sur_oeste name=\"3,00\" />", "1e30",
       "Altura del obstáculo (m) SO (huecos S, grupo \"Ventana salón\")", "valor 1e30"},
      {"<U_L_Puentes_ventanas name=\"0,35\" />", "1e30", "Ψ (W/mK) (Ventanas)", "valor 1e30"},
      {"<Long_pilares_Sur name=\"12,00\" />", "abc",
       "Pilares (no en esquinas) S (Longitud de los puentes térmicos (m lineales))", "valor abc"},
      {"<Sur_Distancia name=\"30,00\" />", "abc", "D (m) S (Sombras por entorno)", "valor abc"},
      {"<Conductividad name=\"0,667\" />", "1e30",
       "Conductividad (W/mK) (material \"1/2 pie LP métrico o catalán 40 mm< G < 60 mm\")", "valor 1e30"},
      {"<CaudalGEN1 name=\"1000,00\" />", "1e30", "L/h (bomba GEN1)", "valor 1e30"},
      {"<RMuroExt1Reh name=\"1\" />", "1,5", "Reh. (Muros, Ext. Tipo 1)", "valor 1,5, que no es un número entero"},
      {"<IndiceMaterial name=\"1\" />", "1,5", "Composición (Muros, Ext. Tipo 1, capa 1)",
       "valor 1,5, que no es un número entero"},
      {"<Clase_de_higrometria name=\"3\" />", "abc", "Clase de higrometría", "valor abc, que no es un número"},
  };
  for (const auto& c : casos) {
    const std::string elemento = std::string(c.antes).substr(1, std::string(c.antes).find(' ') - 1);
    SCOPED_TRACE(elemento + " = " + c.leido);
    Apertura a(Cambia(Residencial(), c.antes, "<" + elemento + " name=\"" + c.leido + "\" />"));
    ASSERT_TRUE(a.resultado.abierto);
    EXPECT_NE(a.Avisos().find("El campo '" + std::string(c.rotulo) + "' tiene el " + c.sigue), std::string::npos)
        << a.Avisos();
    if (elemento != c.rotulo) {
      EXPECT_EQ(a.Avisos().find("'" + elemento + "'"), std::string::npos) << a.Avisos();
    }
  }
  // Every number of the house's file in turn made a word: the message that tells it never names
  // the file's element (a message naming one fails here), but for the fields no page shows.
  const std::string casa = Residencial();
  std::set<std::string> vistos, nombrados;
  for (std::size_t p = casa.find('<'); p != std::string::npos; p = casa.find('<', p + 1)) {
    const std::size_t fin = casa.find_first_of(" />", p + 1);
    const std::string elemento = casa.substr(p + 1, fin - p - 1);
    const std::string marca = " name=\"";
    if (casa.compare(fin, marca.size(), marca) != 0 || sinRotulo.contains(elemento) ||
        kPorSuElemento.contains(elemento) || !vistos.insert(elemento).second)
      continue;
    const std::size_t desde = fin + marca.size(), hasta = casa.find('"', desde);
    if (!TFunBas::LeeNumeroCompleto(casa.substr(desde, hasta - desde))) continue;
    std::string hostil = casa;
    hostil.replace(desde, hasta - desde, "abc");
    Apertura a(hostil);
    if (a.Avisos().find("'" + elemento + "'") != std::string::npos) nombrados.insert(elemento);
  }
  std::string lista;
  for (const std::string& n : nombrados) lista += n + " ";
  EXPECT_TRUE(nombrados.empty()) << lista;
}

}  // namespace
