// Every road to a deliverable prints and files one certification: the main window's
// "Imprimir", the results window's (its certification, then its toolbar's print), after an
// opening and after "Duplicar". An office is rated against its reference building on each.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramaCalculo.h"
#include "Rutas.h"
#include "app/Uform1.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/Xml.h"
#include "platform/qt/QtDialog.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "reports/Informe.h"
#include "reports/RellenaVariables.h"
#include "results/Certificacion.h"

namespace fs = std::filesystem;

namespace {

// What the certificate prints and the registry file holds of the rating: the two globals
// with their letters, the services' letters and Annex II's split of the emissions.
std::vector<std::string> LoImpreso(EstadoPrograma& estado) {
  std::vector<std::string> r;
  const Edificio& e = *estado.EdificioActivo();
  const informe::Preparado p = informe::PreparaInforme(estado, informe::Clase::Certificado, "EXISTENTES");
  EXPECT_TRUE(p.trabajo) << p.mensaje;  // the run is the building's as it is
  TALVO_TO_MODELOCERTIFICADO m({}, estado.CarpetaPrograma);
  informe::RellenaVariablesCertificado({estado, e, "EXISTENTES", nullptr, "", ""}, m);
  for (const char* n : {"PRIM_GL", "LETRAEPNR", "EMI_GL_CO2", "LETRACO2", "W_PRIM_CAL", "W_PRIM_REF", "W__PRIM_ACS",
                        "W_EMI_CAL_CO2", "W__EMI_ACS_CO2", "CO2ELECM2", "CO2COMBM2"}) {
    std::string v = "<sin variable>";
    for (const VBLE& x : m.ListaVariables)
      if (x.Nombre == n) v = x.Valor;
    r.push_back(std::string(n) + " " + v);
  }
  const auto leido = platform::parseXml(
      DocumentoProyecto(estado, e, {"17/12/2026"}, ImagenesDe(estado), &EscritorCertificado()).toString(),
      "DatosEnergeticosDelEdificio");
  EXPECT_TRUE(leido.ok) << leido.message;
  const platform::XmlNode c = leido.root.child("Calificacion");
  for (const char* i : {"EnergiaPrimariaNoRenovable", "EmisionesCO2"})
    for (const char* s : {"Global", "Calefaccion", "Refrigeracion", "ACS", "Iluminacion"})
      r.push_back(std::string("registro ") + i + "/" + s + " " + c.child(i).child(s).text());
  r.push_back("registro global " +
              leido.root.child("Consumo").child("EnergiaPrimariaNoRenovable").child("Global").text());
  return r;
}

TEST(ImprimirCaminos, CadaCaminoImprimeYArchivaLaMismaCertificacion) {
  pruebas::ProgramaCalculo programa;
  fs::create_directory_symlink(pruebas::programa() / "bmp", programa.path() / "bmp");
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  const fs::path fichero = programa.path() / "proyectos" / "oficina_C2.xml";
  fs::copy_file(pruebas::fixtures() / "edificios" / "oficina_C2.xml", fichero);
  platform::RecordingDialog rec;
  TForm1 f(programa.path(), programa.path());
  f.SetAbridor([&](EstadoPrograma& e, lector::ServiciosApertura s) { return lector::AbreProyecto(e, fichero, s); });
  std::vector<std::string> impreso;
  int impresiones = 0;
  f.RegistraVentanaPagina(Pagina::Imprimir, [&](EstadoPrograma& e, ServiciosVentanaPrincipal&) {
    ++impresiones;
    impreso = LoImpreso(e);
    return std::unique_ptr<QDialog>();
  });
  const auto abre = [&] {
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    f.SBAbrirClick();
    ASSERT_GE(f.Estado().EdificioActivo()->GetDatosGenerales().Tipologia_edificio, 3);  // an office
  };

  // The results window's road: its certification, then its print.
  abre();
  ASSERT_FALSE(resultados::Certifica(f.Estado()).abortado);
  f.Imprimir();
  ASSERT_EQ(impresiones, 1);
  const std::vector<std::string> ventana = impreso;
  // The office is rated against its reference: both globals and the heating have a letter,
  // printed and filed.
  const auto letra = [](const std::string& linea) {
    const std::string v = linea.substr(linea.rfind(' ') + 1);
    return v.size() == 1 && v[0] >= 'A' && v[0] <= 'G';
  };
  ASSERT_EQ(ventana.size(), 22u);
  for (const std::size_t i : {1u, 3u, 4u, 11u, 12u, 16u, 17u}) EXPECT_TRUE(letra(ventana[i])) << ventana[i];

  // The main window's "Imprimir" with nothing typed since: the same.
  f.SBImpresorClick();
  EXPECT_EQ(impresiones, 2);
  EXPECT_EQ(impreso, ventana);

  // Opened again (no results kept), printed straight from the main window.
  abre();
  f.SBImpresorClick();
  EXPECT_EQ(impresiones, 3);
  EXPECT_EQ(impreso, ventana);

  // The improved building, a copy of it after "Duplicar", prints its own certification alike.
  f.SBDuplicarClick();
  ASSERT_TRUE(f.Estado().GestorEdificios->m_nuevo);
  ASSERT_FALSE(f.Estado().GestorEdificios->EsViejoActivo());
  f.SBImpresorClick();
  EXPECT_EQ(impresiones, 4);
  EXPECT_EQ(impreso, ventana);
  platform::qt::setModalHook(previo);
}

}  // namespace
