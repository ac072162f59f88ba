#pragma once
// A fixture building opened and certified in a program folder of its own (tables,
// templates and schema copied, pictures and climate linked), with a project folder for
// its reports and certificate file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Rutas.h"
#include "compliance/ResultadosHE.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "platform/ValidaEsquema.h"
#include "platform/Xml.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "results/Certificacion.h"

namespace pruebas_informe {

struct EdificioCertificado {
  pruebas::TempDir programa, proyecto;
  EstadoPrograma estado;
  bool lista = false;

  // `cambios` moves the fixture first: each pair sets the value of the project element
  // named (the first one of that name), as the title and location pages would.
  explicit EdificioCertificado(const std::string& fixture,
                               const std::vector<std::pair<std::string, std::string>>& cambios = {}) {
    namespace fs = std::filesystem;
    fs::create_directories(programa / "database");
    for (const auto& e : fs::directory_iterator(pruebas::programa() / "database")) {
      const fs::path x = e.path().extension();
      if (e.is_regular_file() && (x == ".xml" || x == ".html" || x == ".xsd"))
        fs::copy_file(e.path(), programa.path() / "database" / e.path().filename());
    }
    fs::create_directory_symlink(pruebas::programa() / "databaseCTE", programa.path() / "databaseCTE");
    fs::create_directory_symlink(pruebas::programa() / "bmp", programa.path() / "bmp");
    estado.CarpetaPrograma = programa.path();
    fs::path origen = pruebas::fixtures() / "edificios" / (fixture + ".xml");
    if (!cambios.empty()) {
      std::string texto = pruebas::readFile(origen);
      for (const auto& [elemento, valor] : cambios) {
        const std::string abre = "<" + elemento + " name=\"";
        const std::size_t i = texto.find(abre);
        if (i == std::string::npos) return;
        const std::size_t desde = i + abre.size();
        texto.replace(desde, texto.find('"', desde) - desde, valor);
      }
      origen = proyecto / (fixture + "_trasladado.xml");
      pruebas::writeFile(origen, texto);
    }
    if (!lector::AbreProyecto(estado, origen).abierto) return;
    estado.FicheroProyecto = proyecto / (fixture + ".xml");
    estado.FechaProyecto = "17/12/2026";
    DatosGenerales d = edificio().GetDatosGenerales();
    d.Fecha = "17/12/2026";
    edificio().SetDatosGenerales(d);
    if (resultados::Certifica(estado).abortado) return;
    lista = true;
  }
  // A change of the building's texts only, which no result depends on: its run is noted again.
  void CambiaTextos(const std::function<void(DatosGenerales&)>& f) {
    DatosGenerales d = edificio().GetDatosGenerales();
    f(d);
    edificio().SetDatosGenerales(d);
    cumplimiento::AnotaCorrida(estado, edificio());
  }
  // The registry file written into the project folder as `nombre`, checked against the
  // official schema, and read back.
  platform::XmlOpenResult Certificado(const std::string& nombre) {
    const std::filesystem::path fichero = proyecto / nombre;
    std::string error;
    EXPECT_TRUE(GuardaCertificadoXML(fichero, estado, edificio(), {"17/12/2026"}, ImagenesDe(estado),
                                     EscritorCertificado(), &error))
        << error;
    const platform::SchemaValidation v =
        platform::validateAgainstSchema(fichero, RutaEsquemaCertificado(estado.CarpetaPrograma));
    EXPECT_TRUE(v.valid) << (v.issues.empty() ? "" : v.issues.front().message);
    return platform::openXml(fichero, "DatosEnergeticosDelEdificio");
  }
  Edificio& edificio() { return *estado.EdificioActivo(); }
  const BaseCalculo& base() { return edificio().GetCalculoBase()->GetBaseCalculo(); }
};

}  // namespace pruebas_informe
