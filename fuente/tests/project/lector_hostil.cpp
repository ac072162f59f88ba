// Opening what others wrote: a town spelled otherwise or not in the table,
// pictures too large to show, and hostile counts. Nothing is lost silently and
// nothing exhausts time or memory.

#include <gtest/gtest.h>

#include <string>

#include "Rutas.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/Base64.h"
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
  EXPECT_FLOAT_EQ(a.Loc().latitud, 39.4753f);  // the table's row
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

}  // namespace
