// "Abrir" on an old text project: the title page shows what was read, and a
// file with a bad line leaves the open project and the page as they were.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "Uform1_apoyo.h"
#include "model/Edificio.h"

namespace {

constexpr const char* kAntiguo =
    "*[S] Version\r\nTALVO v4.2\r\n** Seccion.\r\nDatos Generales.\r\n*[S] Edificio Titulo.\r\nCasa antigua\r\n"
    "*[S] Fecha.\r\n31/12/2009\r\n*[S] Certificador Nombre.\r\nAna P\xE9rez\r\n** Seccion.\r\n"
    "Datos Geograficos/obstaculos remotos.\r\n*[S] Ciudadxml.\r\nAlzira\r\n*[S] Provinciaxml.\r\n"
    "Valencia/Val\xE8ncia\r\n*[S] Final.\r\nfin\r\n";

struct AbrirTexto : ::testing::Test {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  std::filesystem::path Escribe(const std::string& nombre, const std::string& texto) {
    const auto p = v.programa.carpeta() / "proyectos" / nombre;
    pruebas::writeFile(p, texto);
    return p;
  }
  void Abre(const std::filesystem::path& p) {
    v.rec.clear();
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    v.rec.fileAnswers.push_back(p);
    f.SBAbrirClick();
  }
};

TEST_F(AbrirTexto, LaPaginaMuestraElProyectoLeido) {
  Abre(Escribe("antiguo.txt", kAntiguo));
  const Edificio& e = *f.Estado().EdificioActivo();
  EXPECT_NE(e.GetCalculo(), nullptr);
  EXPECT_EQ(f.EEdifTitulo->text().toStdString(), "Casa antigua");
  EXPECT_EQ(f.ECertificadorNombre->text().toStdString(), "Ana Pérez");
  EXPECT_EQ(f.CBCiudadxml->currentText().toStdString(), "Alzira");
  EXPECT_EQ(f.DateTimePicker1->date(), QDate(2009, 12, 31));
  EXPECT_EQ(f.Titulo(), (v.programa.carpeta() / "proyectos" / "antiguo.txt").string());
  EXPECT_FALSE(e.GetLocalizacion().zona_temperatura.empty());
}

TEST_F(AbrirTexto, UnaLineaMalaDejaElProyecto) {
  Abre(Escribe("antiguo.txt", kAntiguo));
  const std::string roto = std::string(kAntiguo).replace(std::string(kAntiguo).find("31/12/2009"), 10, "ayer");
  Abre(Escribe("roto.txt", roto));
  EXPECT_EQ(f.EEdifTitulo->text().toStdString(), "Casa antigua");
  EXPECT_EQ(f.Estado().EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "Casa antigua");
  EXPECT_EQ(f.Titulo(), (v.programa.carpeta() / "proyectos" / "antiguo.txt").string());
  ASSERT_EQ(v.rec.messages.size(), 2u);
  EXPECT_NE(v.rec.messages[1].text.find("línea 8"), std::string::npos) << v.rec.messages[1].text;
}

}  // namespace
