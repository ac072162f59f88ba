// The words a user reads: every text literal of the sources, the report templates and the
// databases against a list of misspellings and English words once seen on screen; window captions and
// tab captions that are code names; and the file dialogs' own words in Spanish.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <filesystem>
#include <string>
#include <vector>

#include "Rutas.h"

namespace {

namespace fs = std::filesystem;

fs::path Fuentes() { return pruebas::programa().parent_path() / "fuente" / "src"; }

struct Falta {
  const char* mal;
  const char* bien;
  bool entero = false;  // only a whole literal: the word inside a file's key ("C1Sabado") is no word on screen
};

// What was on screen, and what it should read.
constexpr Falta kFaltas[] = {
    {"certificartarda", "certificar tarda"},
    {"niminales", "nominales"},
    {"Rehabilido", "Rehabilitado"},
    {"Caracteriración", "Caracterización"},
    {"Persina", "Persiana"},
    {"instalción", "instalación"},
    {"fotovoltáica", "fotovoltaica"},
    {"y(o ", "y/o "},
    {"iuminación", "iluminación"},
    {"conductividad 0,04 W/m2K", "conductividad 0,04 W/mK (a conductivity)"},
    {"Text files", "Proyectos / Ficheros de texto"},
    {"refirgeración", "refrigeración"},
    {"en genral", "en general"},
    {"Generar fichero", "the button's own caption, \"Genera el fichero…\""},
    {"Colpiar", "Copiar"},
    {"15 segundos", "unos segundos (a certification takes about one)"},
    {"Comp.Rehabilitación", "Comp.Rehabilitado, the comparison tab's one caption in every window"},
    {"corregido datos fuera de rango", "completado o corregido (the box also tells of fields the file lacks)"},
    {"=0,04W/m2K", "=0,04 W/mK (a conductivity)"},
    {"(coste €)amort", "(coste €)(amort"},
    {"ModoTrabajo", "Modo de trabajo"},
    {"Frojado", "Forjado"},
    {"calorífical", "calorífica"},
    {"Individdual", "Individual"},
    {"salidaa", "salida"},
    {"clik", "clic"},
    {"Copiar Sabado", "Copiar Sábado"},
    {"Sabado", "Sábado", true},
    {"VEII ", "VEEI, as the lighting pages name it"},
    {"VEIIlím", "VEEIlím"},
    {"VEElim", "VEEIlím"},
    {"reonv", "renov"},
    {"'Borrar edificio'", "'Borrar', the button's caption"},
    {"acondicioanda", "acondicionada"},
    {"Ocubre", "Octubre"},
    {"extraccion/", "extracción/"},
    {"estandard", "estándar"},
    {"sino se conocen", "si no se conocen"},
    {"Vacio sanitario", "Vacío sanitario"},
    {"Metalica 50%", "Metálica 50%"},
    {"centralizacion", "centralización"},
    {"Rehacer calculos", "Rehacer cálculos"},
    {"De vacio", "De vacío"},
    {"Perdidas W/m", "Pérdidas W/m"},
    {"contínuo", "continuo"},
    {"de un puentes", "de los puentes"},
    {"Iluminacion media", "Iluminación media"},
    {"litros/dia", "litros/día"},
    {"Solar Termica", "Solar Térmica"},
    {"solar termica", "solar térmica"},
    {"Energia ", "Energía "},
    {"en frio", "en frío"},
    {"Si cumple", "Sí cumple"},
    {"de Junio de", "de junio de"},
    {"SI que", "sí"},
    {"Hibrida constante", "Híbrida constante"},
    {"Energía electrica", "Energía eléctrica"},
    {"Indice", "Índice", true},
};

// The folder whose literals are the project file's keys (a day type's "Sabado").
bool DeClaves(const fs::path& f) { return f.parent_path().filename() == "model"; }

// Words spelt out letter by letter ("E x t e r i o r") to fill a width.
const QRegularExpression kLetrasSueltas(R"((?:\b\p{L} {1,4}){5}\p{L}\b)",
                                        QRegularExpression::UseUnicodePropertiesOption);

// The text literals of one source file, with their line numbers (escapes left as written).
std::vector<std::pair<int, std::string>> Literales(const std::string& texto) {
  std::vector<std::pair<int, std::string>> r;
  int linea = 1;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\n') ++linea;
    if (c == '/' && i + 1 < texto.size() && texto[i + 1] == '/') {  // a comment to the end of the line
      while (i < texto.size() && texto[i] != '\n') ++i;
      --i;
      continue;
    }
    if (c == '\'') {  // a character literal: '"' is no string
      i += texto[i + 1] == '\\' ? 3 : 2;
      continue;
    }
    if (c != '"') continue;
    std::string s;
    for (++i; i < texto.size() && texto[i] != '"'; ++i) {
      if (texto[i] == '\\' && i + 1 < texto.size()) s += texto[i++];
      s += texto[i];
    }
    r.emplace_back(linea, s);
  }
  return r;
}

std::vector<fs::path> Ficheros(const fs::path& carpeta, std::initializer_list<const char*> extensiones) {
  std::vector<fs::path> r;
  for (const auto& f : fs::recursive_directory_iterator(carpeta))
    for (const char* e : extensiones)
      if (f.is_regular_file() && f.path().extension() == e) r.push_back(f.path());
  return r;
}

TEST(Ortografia, NingunTextoDelProgramaTieneUnaFaltaConocida) {
  const auto fuentes = Ficheros(Fuentes(), {".cpp", ".h"});
  ASSERT_GT(fuentes.size(), 100u) << Fuentes();
  for (const fs::path& f : fuentes)
    for (const auto& [linea, literal] : Literales(pruebas::readFile(f))) {
      for (const Falta& m : kFaltas)
        EXPECT_FALSE(m.entero ? literal == m.mal && !DeClaves(f) : literal.find(m.mal) != std::string::npos)
            << f.filename().string() << ":" << linea << " \"" << m.mal << "\" should read " << m.bien;
      EXPECT_FALSE(kLetrasSueltas.match(QString::fromStdString(literal)).hasMatch())
          << f.filename().string() << ":" << linea << " \"" << literal << "\" is a word spelt out";
    }
  // The reports' templates and the databases the windows list are read as they stand.
  const auto datos = Ficheros(pruebas::programa() / "database", {".html", ".xml"});
  ASSERT_GT(datos.size(), 10u);
  for (const fs::path& f : datos) {
    if (f.string().find("fuentes") != std::string::npos) continue;  // the generators' inputs, as published
    const std::string texto = pruebas::readFile(f);
    for (const Falta& m : kFaltas)
      if (!m.entero) {
        EXPECT_EQ(texto.find(m.mal), std::string::npos) << f.filename().string() << " \"" << m.mal << "\"";
      }
  }
}

// A caption is words: not a code name such as "bdEquipos" or "Objeto_Referencia".
TEST(Ortografia, LosTitulosNoSonNombresDelCodigo) {
  const QRegularExpression titulo(
      R"re((?:setWindowTitle|addTab\([^,;]+,|setTabText\([^,;]+,)\s*(?:QString::fromUtf8\()?"([^"]+)")re");
  const QRegularExpression codigo(R"(^[a-z]+[A-Z]\w*$|^\w+_\w+$)");
  int vistos = 0;
  for (const fs::path& f : Ficheros(Fuentes(), {".cpp"})) {
    const QString texto = QString::fromStdString(pruebas::readFile(f));
    for (auto it = titulo.globalMatch(texto); it.hasNext();) {
      const QString t = it.next().captured(1);
      ++vistos;
      EXPECT_FALSE(codigo.match(t).hasMatch()) << f.filename().string() << ": \"" << t.toStdString() << "\"";
    }
  }
  EXPECT_GT(vistos, 50);
}

// The file dialogs are Qt's: their own words come from its Spanish translation.
TEST(Ortografia, LosDialogosDeFicherosHablanEspanol) {
  const struct {
    const char* contexto;
    const char* texto;
  } casos[] = {
      {"QAbstractFileIconProvider", "Folder"},
      {"QFileDialog", "Save As"},
      {"QFileDialog", "&Save"},
      {"QFileDialog", "Files of type:"},
      {"QFileDialog", "File &name:"},
      {"QFileSystemModel", "Name"},
      {"QFileDialog", "Look in:"},
      {"QPlatformTheme", "Cancel"},
  };
  for (const auto& c : casos)
    EXPECT_NE(QCoreApplication::translate(c.contexto, c.texto).toStdString(), c.texto) << c.contexto << " " << c.texto;
}

}  // namespace
