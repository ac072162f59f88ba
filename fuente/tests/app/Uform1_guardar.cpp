// "Guardar" and the save question's "Sí" over every way a project comes in: only the
// project file the user opened or saved to is written without a dialog; every other name
// goes through it, proposed as the file that will be written; no other file changes.
// "Borrar edificio" after "Duplicar" discards the building shown, and only when told so.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <map>

#include "Uform1_apoyo.h"
#include "app/Uexpress.h"
#include "model/Edificio.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Contenidos(const fs::path& dir) {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::directory_iterator(dir)) m[e.path().filename().string()] = pruebas::readFile(e.path());
  return m;
}

// A main window over a folder holding what a certifier keeps: a project, a registry file,
// an old text project beside its worked .xml, an inspection report.
struct Carpeta {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  fs::path dir = v.programa.carpeta() / "proyectos";
  Carpeta() {
    const fs::path fx = pruebas::fixtures();
    fs::copy_file(fx / "project" / "lector" / "casa.xml", dir / "casa.xml");
    fs::copy_file(fx / "certificado" / "casa_D3_certi.xml", dir / "registro_certi.xml");
    fs::copy_file(fx / "project" / "texto" / "v24.txt", dir / "v24.txt");
    pruebas::writeFile(dir / "v24.xml", pruebas::readFile(dir / "casa.xml") + "<!-- trabajado -->\n");
    pruebas::writeFile(dir / "informe.xml", pruebas::kInformeIEE);
    f.Estado().CarpetaProyectos = dir;
  }
  // The save question, if asked, answered "No"; nothing scripted is left for later.
  void Sin(const std::function<void()>& accion, std::optional<fs::path> fichero = std::nullopt) {
    v.rec.saveAnswers = {platform::SaveAnswer::No};
    v.rec.fileAnswers = {fichero};
    accion();
    v.rec.saveAnswers.clear();
    v.rec.fileAnswers.clear();
  }
  void Abre(const std::string& nombre) {
    Sin([&] { f.AbrirProyecto(); }, dir / nombre);
  }
  void Importa() {
    Sin([&] { f.SBABrirICEClick(); }, dir / "informe.xml");
  }
  void Cambia(const std::string& titulo) { f.EEdifTitulo->setText(QString::fromStdString(titulo)); }
  void Express() {
    f.RGCertificacionItems->button(1)->setChecked(true);
    f.CBUso->setCurrentIndex(1);
    f.CBUsoChange();
    f.SpeedButton16->click();
    TExpress* p = f.findChild<TExpress*>();
    ASSERT_NE(p, nullptr);
    p->EVAcond_2->setText("2700");
    p->ESAcond_2->setText("900");
    p->ENVBloque_2->setText("12");
    p->EditCB_2->setText("2");
    for (QLineEdit* e : p->Brutas()) e->setText("150");
    p->ASUELOTE1_2->setText("300");
    p->RadioButton3->setChecked(true);
    Sin([&] { p->BitBtnBaseDatos->click(); });
    EXPECT_FALSE(p->isVisible());
  }
};

TEST(Uform1Guardar, SoloElFicheroAbiertoOGuardadoSinDialogo) {
  struct Llegada {
    const char* nombre;
    std::function<void(Carpeta&)> entra;
    const char* propuesto;  // the dialog's name; nullptr: no dialog
    const char* escrito;
  };
  const Llegada llegadas[] = {
      {"nuevo", [](Carpeta& c) { c.Sin([&] { c.f.NuevoProyecto(); }); }, "", "nuevo.xml"},
      {"proyecto abierto", [](Carpeta& c) { c.Abre("casa.xml"); }, nullptr, "casa.xml"},
      {"fichero del registro abierto", [](Carpeta& c) { c.Abre("registro_certi.xml"); }, "registro.xml",
       "registro.xml"},
      // The dialog proposes the file written, so its own question is about v24.xml.
      {"proyecto de texto", [](Carpeta& c) { c.Abre("v24.txt"); }, "v24.xml", "v24.xml"},
      {"informe importado", [](Carpeta& c) { c.Importa(); }, "informe_IEE.xml", "informe_IEE.xml"},
      {"informe importado otra vez",
       [](Carpeta& c) {
         c.Importa();
         c.Sin([&] { c.f.SBGuardarClick(); }, c.dir / "informe_IEE.xml");
         c.Cambia("Trabajado durante días");
         c.Sin([&] { c.f.SBGuardarClick(); });  // its own file now: no dialog
         ASSERT_NE(pruebas::readFile(c.dir / "informe_IEE.xml").find("Trabajado"), std::string::npos);
         c.Importa();
       },
       "informe_IEE.xml", "informe_IEE.xml"},
      {"definición express", [](Carpeta& c) { c.Express(); }, "", "nuevo.xml"},
  };
  const struct {
    const char* nombre;
    std::function<void(Carpeta&)> guarda;
  } acciones[] = {
      {"Guardar", [](Carpeta& c) { c.f.SBGuardarClick(); }},
      {"Sí a la pregunta de Nuevo",
       [](Carpeta& c) {
         c.v.rec.saveAnswers = {platform::SaveAnswer::Ok};
         c.f.NuevoProyecto();
       }},
  };
  for (const Llegada& l : llegadas)
    for (const auto& a : acciones) {
      SCOPED_TRACE(std::string(l.nombre) + " / " + a.nombre);
      Carpeta c;
      l.entra(c);
      c.Cambia("Cambio 89");
      const auto antes = Contenidos(c.dir);
      c.v.rec.clear();
      c.v.rec.fileAnswers = {c.dir / l.escrito};
      a.guarda(c);
      if (l.propuesto == nullptr) {
        EXPECT_TRUE(c.v.rec.suggestedNames.empty());
      } else {
        ASSERT_EQ(c.v.rec.suggestedNames.size(), 1u);
        EXPECT_EQ(c.v.rec.suggestedNames[0], *l.propuesto ? (c.dir / l.propuesto).string() : "");
      }
      const auto despues = Contenidos(c.dir);
      ASSERT_TRUE(despues.contains(l.escrito));
      EXPECT_NE(despues.at(l.escrito).find("Cambio 89"), std::string::npos);
      for (const auto& [nombre, bytes] : despues)
        if (nombre != l.escrito) EXPECT_TRUE(antes.contains(nombre) && antes.at(nombre) == bytes) << nombre;
      for (const auto& [nombre, bytes] : antes) EXPECT_TRUE(despues.contains(nombre)) << nombre;
    }
}

// A name typed without its ending asked about that name; the file written is asked about too.
TEST(Uform1Guardar, ElNombreEscritoSePreguntaSiYaExiste) {
  for (const platform::SaveAnswer respuesta : {platform::SaveAnswer::Cancel, platform::SaveAnswer::Ok}) {
    Carpeta c;
    c.Abre("v24.txt");
    c.Cambia("Cambio 89");
    const std::string trabajado = pruebas::readFile(c.dir / "v24.xml");
    c.v.rec.clear();
    c.v.rec.fileAnswers = {c.dir / "v24.txt"};
    c.v.rec.saveAnswers = {respuesta};
    c.f.SBGuardarClick();
    ASSERT_EQ(c.v.rec.questions.size(), 2u);  // the dialog, then the question
    EXPECT_EQ(c.v.rec.questions[1], "Guardar");
    const bool reemplaza = respuesta == platform::SaveAnswer::Ok;
    EXPECT_EQ(pruebas::readFile(c.dir / "v24.xml") == trabajado, !reemplaza);
    EXPECT_EQ(c.f.Estado().FicheroProyecto, c.dir / (reemplaza ? "v24.xml" : "v24.txt"));
  }
}

// After "Duplicar", "Borrar edificio" names the building shown and discards it only on "Aceptar".
TEST(Uform1Guardar, BorrarDescartaElEdificioMostradoTrasPreguntar) {
  for (const int mostrado : {0, 1})
    for (const platform::SaveAnswer respuesta : {platform::SaveAnswer::No, platform::SaveAnswer::Ok}) {
      SCOPED_TRACE(std::to_string(mostrado) + (respuesta == platform::SaveAnswer::Ok ? " Aceptar" : " No"));
      Carpeta c;
      c.Abre("casa.xml");
      c.f.SetCreadorCalculo([](Edificio&) {});
      c.f.SetCalculador([](Edificio&) {});
      auto& g = *c.f.Estado().GestorEdificios;
      c.f.DuplicarEdificio();
      ASSERT_TRUE(g.m_nuevo);
      // The pair shares its title page: the improved building is told apart by its area.
      g.m_nuevo->GetRecinto(0)->Suelo_habitable_m2 = 123.0f;
      c.f.RGEdificioItems->button(mostrado)->click();
      const float base = g.m_viejo->GetRecinto(0)->Suelo_habitable_m2;
      c.v.rec.clear();
      c.v.rec.saveAnswers = {respuesta};
      c.f.SBBorrarClick();
      ASSERT_EQ(c.v.rec.questions, std::vector<std::string>{"Borrar edificio"});
      if (respuesta != platform::SaveAnswer::Ok) {
        EXPECT_TRUE(g.m_nuevo);
        EXPECT_TRUE(c.f.SBBorrar->isVisibleTo(&c.f));
        continue;
      }
      EXPECT_FALSE(g.m_nuevo);
      EXPECT_EQ(g.m_viejo->GetRecinto(0)->Suelo_habitable_m2, mostrado == 0 ? 123.0f : base);
      EXPECT_FALSE(c.f.SBBorrar->isVisibleTo(&c.f));
    }
}

}  // namespace
