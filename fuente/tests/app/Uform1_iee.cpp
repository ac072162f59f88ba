// The toolbar import of an inspection report: the open project is left only
// for a report that was read.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "Uform1_apoyo.h"
#include "model/Edificio.h"

namespace {

constexpr const char* kInforme = R"(<?xml version="1.0" encoding="UTF-8"?>
<EXPEDIENTE>
  <portada><infoadtva direccion="Calle Mayor" numero="5" provincia="VALENCIA" municipio="ALZIRA"/>
    <inspector nombre="Ana" apellido1="Gil" provincia="VALENCIA" municipio="ADEMUZ"/></portada>
  <datos_generales><datos_edificio fecha_inspeccion="03/02/2020">
    <tipos_vivienda><t numero="4" superficie="80" codigo="A"/></tipos_vivienda></datos_edificio></datos_generales>
  <cubiertas><c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="1"/></c>
    <c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="2"/></c>
    <c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="3"/></c>
    <c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="4"/></c></cubiertas>
</EXPEDIENTE>)";

struct Importacion : ::testing::Test {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  std::filesystem::path Escribe(const std::string& nombre, const std::string& texto) {
    const auto p = v.programa.carpeta() / "proyectos" / nombre;
    pruebas::writeFile(p, texto);
    return p;
  }
  // Marks the open project, so that a replacement shows.
  void Marca() {
    DatosGenerales dg = f.Estado().EdificioActivo()->GetDatosGenerales();
    dg.Edificio_Titulo = "Proyecto abierto";
    f.Estado().EdificioActivo()->SetDatosGenerales(dg);
  }
  std::string TituloEdificio() { return f.Estado().EdificioActivo()->GetDatosGenerales().Edificio_Titulo; }
};

TEST_F(Importacion, CancelarOUnFicheroMaloDejaElProyecto) {
  Marca();
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
  f.SBABrirICE->click();
  EXPECT_EQ(TituloEdificio(), "Proyecto abierto");

  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  v.rec.fileAnswers.push_back(std::nullopt);
  f.SBABrirICEClick();
  EXPECT_EQ(TituloEdificio(), "Proyecto abierto");
  EXPECT_EQ(f.Titulo(), "Nuevo.xml");

  struct Caso {
    const char* nombre;
    const char* texto;
  };
  for (const Caso& c : {Caso{"roto.xml", "<expediente><portada>"}, Caso{"otro.xml", "<proyecto/>"},
                        Caso{"informe.txt", "<expediente/>"}}) {
    v.rec.clear();
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    v.rec.fileAnswers.push_back(Escribe(c.nombre, c.texto));
    f.SBABrirICEClick();
    EXPECT_EQ(TituloEdificio(), "Proyecto abierto") << c.nombre;
    ASSERT_EQ(v.rec.messages.size(), 1u) << c.nombre;
    EXPECT_NE(v.rec.messages[0].text.find("no cambia"), std::string::npos) << v.rec.messages[0].text;
  }
}

TEST_F(Importacion, UnInformeEsUnProyectoNuevo) {
  Marca();
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  v.rec.fileAnswers.push_back(Escribe("Bloque.XML", kInforme));
  f.SBABrirICEClick();
  EXPECT_EQ(TituloEdificio(), "Bloque");
  EXPECT_EQ(f.Titulo(), (v.programa.carpeta() / "proyectos" / "Bloque_IEE.xml").string());
  EXPECT_EQ(f.Estado().FicheroProyecto, v.programa.carpeta() / "proyectos" / "Bloque_IEE.xml");
  EXPECT_EQ(f.Estado().GestorEdificios->m_nuevo, nullptr);
  const Edificio& e = *f.Estado().EdificioActivo();
  EXPECT_NE(e.GetCalculo(), nullptr);
  EXPECT_EQ(e.GetLocalizacion().Ciudad, "Alzira");
  EXPECT_EQ(f.CBCiudadxml->currentText().toStdString(), "Alzira");
  EXPECT_EQ(f.ECertificadorLocalidad->currentText().toStdString(), "Ademuz");
  EXPECT_EQ(f.EEdifDireccion->text().toStdString(), "Calle Mayor 5");
  EXPECT_EQ(e.GetDatosGenerales().Modo_trabajo, "Existente");
  EXPECT_EQ(v.rec.texts(), std::vector<std::string>{"Existen 1 cubiertas horizontales no leidas"});
}

}  // namespace
