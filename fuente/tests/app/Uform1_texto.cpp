// "Abrir" on an old text project: the title page shows what was read; a file
// of a version no reader reads leaves the open project and the page as they
// were, and a bad line is told while the rest opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <cstdlib>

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

TEST_F(AbrirTexto, UnaVersionDesconocidaDejaElProyecto) {
  Abre(Escribe("antiguo.txt", kAntiguo));
  const std::string roto = std::string(kAntiguo).replace(std::string(kAntiguo).find("TALVO v4.2"), 10, "TALVO_v2.1");
  Abre(Escribe("roto.txt", roto));
  EXPECT_EQ(f.EEdifTitulo->text().toStdString(), "Casa antigua");
  EXPECT_EQ(f.Estado().EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "Casa antigua");
  EXPECT_EQ(f.Titulo(), (v.programa.carpeta() / "proyectos" / "antiguo.txt").string());
  ASSERT_EQ(v.rec.messages.size(), 2u);
  EXPECT_NE(v.rec.messages[1].text.find("TALVO_v2.1"), std::string::npos) << v.rec.messages[1].text;
}

TEST_F(AbrirTexto, UnaLineaMalaSeDiceYElRestoSeAbre) {
  const std::string roto = std::string(kAntiguo).replace(std::string(kAntiguo).find("31/12/2009"), 10, "ayer");
  Abre(Escribe("roto.txt", roto));
  EXPECT_EQ(f.EEdifTitulo->text().toStdString(), "Casa antigua");
  EXPECT_EQ(f.Titulo(), (v.programa.carpeta() / "proyectos" / "roto.txt").string());
  ASSERT_EQ(v.rec.messages.size(), 2u);
  EXPECT_NE(v.rec.messages[1].text.find("Línea 8 (\"*[S] Fecha.\"): 'ayer' no es una fecha válida"), std::string::npos)
      << v.rec.messages[1].text;
}

// The title page after opening the fixture of the newest format, for people to
// look at: written only when TALVO_CAPTURAS names a folder.
TEST_F(AbrirTexto, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const auto destino = v.programa.carpeta() / "proyectos" / "antiguo.txt";
  std::filesystem::copy_file(pruebas::fixtures() / "project" / "texto" / "v24.txt", destino);
  Abre(destino);
  f.showNormal();
  f.resize(1366, 768);
  f.Panel44->hide();  // the start panel, which a click on "Entrar" hides
  QApplication::processEvents();
  f.grab().save(QString::fromUtf8(carpeta) + "/titulo_proyecto_antiguo.png");
}

}  // namespace
