// The words a user reads: every text literal of the sources, the report templates and the
// databases against a list of misspellings and English words once seen on screen, and against the
// words Spanish writes with an accent or ñ; every stored kind as the mapping shows it; window captions
// and tab captions that are code names; and the file dialogs' own words in Spanish.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtWidgets>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../reports/Certificado.h"
#include "Rutas.h"
#include "Uform1_apoyo.h"
#include "app/ExpressValoresU.h"
#include "compliance/ResultadosHE.h"
#include "compliance/Uhe1.h"
#include "dominio/CatalogoHuecos.h"
#include "dominio/OpcionesInstalacion.h"
#include "funbas/Elementos.h"
#include "model/BaseCalculo.h"
#include "model/Huecos.h"
#include "reports/Informe.h"
#include "results/Mensual.h"
#include "results/PaginasMejoras.h"
#include "systems/Ventilacion.h"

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

// Words Spanish writes with an accent or ñ, as they read when it is lost. A literal with a space
// in it is a text someone reads; one without is a key of a file or a stored kind, unless it is
// handed straight to a widget or a message (below), and a stored kind is shown through
// opciones::TextoMostrado, checked on its own.
constexpr const char* kSinAcento[] = {
    "electrico",
    "electrica",
    "electricos",
    "electricas",
    "Calefaccion",
    "calefaccion",
    "Refrigeracion",
    "refrigeracion",
    "Ventilacion",
    "ventilacion",
    "Condensacion",
    "condensacion",
    "Iluminacion",
    "iluminacion",
    "Recirculacion",
    "recirculacion",
    "Instalacion",
    "instalacion",
    "Informacion",
    "informacion",
    "Direccion",
    "direccion",
    "Orientacion",
    "orientacion",
    "Calificacion",
    "calificacion",
    "Certificacion",
    "certificacion",
    "Construccion",
    "construccion",
    "Descripcion",
    "descripcion",
    "Opcion",
    "opcion",
    "Version",
    "version",
    "Seleccion",
    "seleccion",
    "Emision",
    "emision",
    "Produccion",
    "produccion",
    "Aportacion",
    "aportacion",
    "Radiacion",
    "radiacion",
    "Proteccion",
    "proteccion",
    "Infiltracion",
    "infiltracion",
    "Ocupacion",
    "ocupacion",
    "Poblacion",
    "poblacion",
    "Climatizacion",
    "climatizacion",
    "Comprobacion",
    "comprobacion",
    "Conexion",
    "conexion",
    "Distribucion",
    "distribucion",
    "Generacion",
    "generacion",
    "Aplicacion",
    "aplicacion",
    "Composicion",
    "composicion",
    "Ampliacion",
    "ampliacion",
    "Reduccion",
    "reduccion",
    "Rehabilitacion",
    "rehabilitacion",
    "Teorico",
    "teorico",
    "Telefono",
    "telefono",
    "Titulo",
    "titulo",
    "Imagenes",
    "imagenes",
    "moviles",
    "unico",
    "unica",
    "dia",
    "dias",
    "Area",
    "area",
    "areas",
    "ano",
    "anos",
    "Despues",
    "despues",
    "Carbon",
    "Gasoleo",
    "gasoleo",
    "ATENCION",
    "Atencion",
    "atencion",
    "mas",
    "Penisular",
    "Grafica",
    "grafica",
    "Graficas",
    "graficas",
    "Grafico",
    "grafico",
    "Graficos",
    "graficos",
    "Energia",
    "energia",
    "Energias",
    "Termica",
    "termica",
    "Termico",
    "termico",
    "termicas",
    "termicos",
    "Calculo",
    "calculo",
    "Calculos",
    "calculos",
    "Numero",
    "numero",
    "numeros",
    "Perdidas",
    "perdidas",
    "Perdida",
    "perdida",
    "Deposito",
    "deposito",
    "depositos",
    "Tuberias",
    "tuberias",
    "Hibrida",
    "hibrida",
    "Mecanica",
    "mecanica",
    "Indice",
    "indice",
    "indices",
    "Codigo",
    "codigo",
    "Pagina",
    "pagina",
    "paginas",
    "Metodo",
    "metodo",
    "Tecnico",
    "tecnico",
    "Tecnica",
    "tecnica",
    "valido",
    "valida",
    "Minimo",
    "minimo",
    "Maximo",
    "maximo",
    "minima",
    "maxima",
    "Automatico",
    "automatico",
    "automatica",
    "estandar",
    "util",
    "Util",
    "utiles",
    "tambien",
    "Tambien",
    "aqui",
    "Aqui",
    "ademas",
    "Ademas",
    "segun",
    "Segun",
    "algun",
    "ningun",
    "Ningun",
    "Tipologia",
    "tipologia",
    "Tipologias",
    "tipologias",
    "Categoria",
    "categoria",
    "Energetica",
    "energetica",
    "energetico",
    "Energetico",
    "Climatica",
    "climatica",
    "climaticas",
    "Analisis",
    "analisis",
    "Caracteristicas",
    "caracteristicas",
    "Hidraulica",
    "hidraulica",
    "hidraulico",
    "Sotano",
    "sotano",
    "Camara",
    "camara",
    "Lamina",
    "lamina",
    "Vacio",
    "vacio",
    "Metalico",
    "metalico",
    "Metalica",
    "metalica",
    "Ceramica",
    "ceramica",
    "Ceramico",
    "ceramico",
    "Plastico",
    "plastico",
    "Hormigon",
    "hormigon",
    "Economico",
    "economico",
    "Publico",
    "publico",
    "Publica",
    "publica",
    "Peninsula",
    "peninsula",
    "Region",
    "region",
    "Pais",
    "pais",
    "Ultimo",
    "ultimo",
    "Ultima",
    "ultima",
    "Proximo",
    "proximo",
    "Linea",
    "linea",
    "Lineas",
    "lineas",
    "Parametro",
    "parametro",
    "Parametros",
    "parametros",
    "Espana",
    "Diseno",
    "diseno",
    "Tamano",
    "tamano",
    "pequeno",
    "Bano",
    "bano",
    "banos",
    "Otono",
    "otono",
    "Sabado",
    "Miercoles",
    "miercoles",
    "Biomasa_Pellet",
    "Medio_Ambiente",
    "Electricidad_Red",
    "GasNatural",
    "Gasoleo_C",
    "NorOeste",
    "NorEste",
    "SurOeste",
    "SurEste",
    "Despues_2019",
    "Antes_1979",
    "SI",
};

bool SinAcento(std::string_view palabra) {
  for (const char* w : kSinAcento)
    if (palabra == w) return true;
  return false;
}

// The words of a text (letters, any byte of a multibyte letter, and the stored kinds' '_').
std::vector<std::string> Palabras(std::string texto) {
  for (const char* escape : {"\\n", "\\t", "\\\""})
    for (std::size_t p = texto.find(escape); p != std::string::npos; p = texto.find(escape, p))
      texto.replace(p, 2, "  ");
  std::vector<std::string> r;
  std::string w;
  const auto corta = [&] {
    if (!w.empty()) r.push_back(w);
    w.clear();
  };
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    const bool letra = std::isalnum(c) || c >= 0x80 || c == '_';
    if (letra)
      w += static_cast<char>(c);
    else
      corta();
  }
  corta();
  // "Electricidad_Red" is a word, and so is each half of "Legislación_aplicable".
  std::vector<std::string> todas;
  for (const std::string& p : r) {
    todas.push_back(p);
    for (std::size_t a = 0, b; a < p.size(); a = b + 1) {
      b = p.find('_', a);
      if (b == std::string::npos) b = p.size();
      if (b - a != p.size()) todas.push_back(p.substr(a, b - a));
    }
  }
  return todas;
}

// The calls that hand a literal to a widget or a message as it stands, one word or many.
const QRegularExpression kAlWidget(
    R"re((?:setText|setWindowTitle|addTab|setTabText|addItems?|setToolTip|setTitle|addRow|Etiqueta|QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|message|question|fromUtf8)\(\s*(?:[^,;()]*,\s*)?(?:QString::fromUtf8\(|Q\()?\{?"([^"]*)")re");

// Every stored kind the lists hold, the monthly tables' rows and the periods: texts a file keeps
// and the windows, messages and reports show through opciones::TextoMostrado.
std::vector<std::string> ClasesGuardadas() {
  std::vector<std::string> guardadas;
  const auto anade = [&](auto&& lista) {
    for (const auto& k : lista) guardadas.emplace_back(k);
  };
  for (std::string_view tipologia : opciones::kTipologias)
    for (std::string_view tipo : {"ACS", "ACS+Calefaccion", "Calefaccion", "Refrigeracion",
                                  "ACS+Calefaccion+Refrigeracion", "Calefaccion+Refrigeracion"})
      anade(opciones::OpcionesGenerador(tipologia, tipo));
  anade(opciones::kCalderas);
  anade(opciones::kCombustibles);
  anade(opciones::kBiomasa);
  anade(opciones::kVectores);
  anade(opciones::TextosDistribucion());
  anade(opciones::TextosEmisor());
  anade(PeriodosConstruccion);
  anade(huecos::SombrasMoviles());
  anade(NombresOrientacionHuecos);
  anade(std::initializer_list<const char*>{"Electricidad_Red", "Medio_Ambiente", "Biomasa_Otros", "Teorico", "SI"});
  // The services, as the photovoltaic panel's list names them, and the ventilation's air paths.
  anade(std::initializer_list<const char*>{"ACS", "Calefaccion", "ACS+Calefaccion", "Refrigeracion",
                                           "Calefac+Refrigeracion", "ACS+Calefaccion+Refrigeracion"});
  anade(ventilacion::kCaudalesMovidos);
  // The monthly tables' rows of every choice, a dwelling's and a tertiary building's.
  const BaseCalculo bc;
  for (int sel = 0; sel < 3; ++sel)
    for (int servicio = 0; servicio < 6; ++servicio)
      for (int tipo = 0; tipo < 5; ++tipo)
        for (bool terciario : {false, true}) {
          resultados::EntradaMensual e;
          e.seleccion = static_cast<resultados::SeleccionMensual>(sel);
          e.servicio = static_cast<resultados::ServicioMensual>(servicio);
          e.tipo = tipo;
          e.area = 1.0f;
          e.provincia = "Madrid";
          e.terciario = terciario;
          const resultados::ModeloMensual mo = resultados::LlenaMensual(bc, e);
          for (const resultados::Rejilla* r : {&mo.principal, &mo.defecto, &mo.solar, &mo.demanda})
            for (const resultados::FilaMensual& f : r->filas) guardadas.push_back(f[0]);
        }
  return guardadas;
}

// The keys of the files the readers and writers name with a space in them: a file's words, never
// shown.
constexpr const char* kClavesDeFichero[] = {
    "Valores_Maximos Ventilacion",
    "Valores_Maximos Iluminacion",
    "Iluminacion VEII",
    "Iluminacion VEIIMax",
    "Iluminacion EPotIluMax",
    "Iluminacion Qescaparates",
    "[I] Numero total grupos huecos definidos",
    "Suelo a vacio sanitario 1",
    "Suelo a vacio sanitario 2",
    "Muro Area variable",
};

TEST(Ortografia, NingunTextoMostradoPierdeSuAcentoNiSuEnie) {
  const std::vector<std::string> guardadas = ClasesGuardadas();
  const auto esClave = [&](const std::string& literal) {
    // A text format's keys ("*[I] Numero viviendas"), an XML declaration, a file's key, a stored kind.
    if (literal.find("*[") != std::string::npos || literal.starts_with("<?xml")) return true;
    for (const char* k : kClavesDeFichero)
      if (literal == k) return true;
    return std::find(guardadas.begin(), guardadas.end(), literal) != guardadas.end();
  };
  std::vector<std::string> faltas;
  for (const fs::path& f : Ficheros(Fuentes(), {".cpp", ".h"})) {
    if (DeClaves(f)) continue;
    const std::string texto = pruebas::readFile(f);
    const auto mira = [&](int linea, const std::string& literal) {
      for (const std::string& w : Palabras(literal))
        if (SinAcento(w))
          faltas.push_back(f.filename().string() + ":" + std::to_string(linea) + " \"" + w + "\" in \"" + literal +
                           "\"");
    };
    for (const auto& [linea, literal] : Literales(texto)) {
      // A word alone is a file's element name or a stored kind, unless a widget takes it (below).
      if (literal.find(' ') == std::string::npos || esClave(literal)) continue;
      mira(linea, literal);
    }
    const QString q = QString::fromStdString(texto);
    for (auto it = kAlWidget.globalMatch(q); it.hasNext();) {
      const auto m = it.next();
      const std::string literal = m.captured(1).toStdString();
      if (literal.find(' ') != std::string::npos || esClave(literal)) continue;  // seen above
      mira(static_cast<int>(q.left(m.capturedStart()).count('\n')) + 1, literal);
    }
  }
  // The reports' templates: their words, outside the tags.
  for (const char* plantilla :
       {"PLANTILLA_CERTIFICADO_VIVIENDA.html", "PLANTILLA_CERTIFICADO_VIVIENDA_HE.html", "PLANTILLA_MEJORAS.html"}) {
    std::string texto = pruebas::readFile(pruebas::programa() / "database" / plantilla);
    // The style sheet's class names are no words a reader sees.
    if (const std::size_t a = texto.find("<style>"), b = texto.find("</style>"); a != std::string::npos && b > a)
      texto.erase(a, b - a);
    for (std::size_t a = texto.find('<'); a != std::string::npos; a = texto.find('<', a)) {
      const std::size_t b = texto.find('>', a);
      texto.replace(a, (b == std::string::npos ? texto.size() : b + 1) - a, " ");
    }
    for (const std::string& w : Palabras(texto))
      if (SinAcento(w)) faltas.push_back(std::string(plantilla) + " \"" + w + "\"");
  }
  std::string todas;
  for (const std::string& f : faltas) todas += "\n  " + f;
  EXPECT_TRUE(faltas.empty()) << faltas.size() << " words without their accent:" << todas;
}

// A stored kind reads on screen, in a message or a PDF through the one mapping: every kind the
// lists hold, the monthly tables' rows and the periods read as words, never as a code name.
TEST(Ortografia, CadaClaseGuardadaSeMuestraEnPalabras) {
  const std::vector<std::string> guardadas = ClasesGuardadas();
  ASSERT_GT(guardadas.size(), 100u);
  // A code name: words joined by '_' or run together ("GasNatural", "NorOeste").
  const QRegularExpression codigo(R"(_|\b\p{Lu}\p{Ll}+\p{Lu}\p{Ll}+)", QRegularExpression::UseUnicodePropertiesOption);
  for (const std::string& k : guardadas) {
    const std::string shown = opciones::TextoMostrado(k);
    for (const std::string& w : Palabras(shown))
      EXPECT_FALSE(SinAcento(w)) << "\"" << k << "\" shows \"" << shown << "\"";
    EXPECT_FALSE(codigo.match(QString::fromStdString(shown)).hasMatch()) << "\"" << k << "\" shows \"" << shown << "\"";
  }
  // The mapping leaves a stored kind's word inside another word alone.
  EXPECT_EQ(opciones::TextoMostrado("CarbonCalefaccion"), "CarbonCalefaccion");
  EXPECT_EQ(opciones::TextoMostrado("1 Termo electrico"), "1 Termo eléctrico");
  EXPECT_EQ(opciones::TextoMostrado("Defecto GasNatural"), "Defecto Gas natural");
}

// A code name where a word should be: words joined by '_' or run together ("SurOeste",
// "MuroExt"), a name and its number run together ("Capa0", "CAPA10", "Visita1"), "insitu".
const QRegularExpression kNombreDeCodigo(
    R"(\p{L}_\p{L}|\b\p{Lu}\p{Ll}+\p{Lu}\p{Ll}+|\b\p{Lu}\p{Ll}+\d+\b|\b\p{Lu}{3,}\d+\b|\binsitu\b)",
    QRegularExpression::UseUnicodePropertiesOption);

// What reads wrong in a text shown: a code name or a word without its accent.
std::vector<std::string> Faltas(const std::string& texto) {
  std::vector<std::string> r;
  for (auto it = kNombreDeCodigo.globalMatch(QString::fromStdString(texto)); it.hasNext();)
    r.push_back("code name \"" + it.next().captured(0).toStdString() + "\"");
  for (const std::string& w : Palabras(texto))
    if (SinAcento(w)) r.push_back("\"" + w + "\" without its accent");
  return r;
}

// The identifiers a table takes its captions from: each element slot, the condensation table's
// columns, the improvement measures' captions.
TEST(Ortografia, LosIdentificadoresQueRotulanSeMuestranEnPalabras) {
  std::vector<std::string> faltas;
  const auto mira = [&](const std::string& donde, const std::string& texto) {
    for (const std::string& f : Faltas(texto)) faltas.push_back(donde + ": " + f + " in \"" + texto + "\"");
  };
  for (int i = 0; i < TFunBas::kNumElementos; ++i)
    mira(TFunBas::NombreElemento(i), opciones::TextoMostrado(TFunBas::NombreElemento(i)));
  for (const std::string& c : cumplimiento::CabecerasCondensacion()) mira("condensación", c);
  for (const mejoras::TextoCaja& t : mejoras::TextosCajas()) mira("mejoras", t.texto);
  for (const char* o : {"NorOeste", "NorEste", "SurOeste", "SurEste"}) mira(o, opciones::TextoMostrado(o));
  std::string todas;
  for (const std::string& f : faltas) todas += "\n  " + f;
  EXPECT_TRUE(faltas.empty()) << todas;
}

// A report's text as its reader sees it: the tags and the style sheet out, the entities read.
std::string TextoDeInforme(std::string html) {
  if (const std::size_t a = html.find("<style>"), b = html.find("</style>"); a != std::string::npos && b > a)
    html.erase(a, b - a);
  for (std::size_t a = html.find('<'); a != std::string::npos; a = html.find('<', a)) {
    const std::size_t b = html.find('>', a);
    html.replace(a, (b == std::string::npos ? html.size() : b + 1) - a, " ");
  }
  for (std::size_t a = html.find("&nbsp;"); a != std::string::npos; a = html.find("&nbsp;", a)) html.replace(a, 6, " ");
  return html;
}

// The words of a building's own (its compositions' and materials' names, typed by its author)
// are his, not the program's.
bool DelAutor(const Edificio& e, const std::string& falta) {
  for (int i = 0; i < TFunBas::kNumElementos; ++i) {
    const composicion& c = *e.GetComposicion(i);
    if (!c.Nombre.empty() && falta.find(c.Nombre) != std::string::npos) return true;
    for (int k = 0; k < c.NumCapas(); ++k)
      if (falta.find(c.GetMaterial(k)->Material) != std::string::npos) return true;
  }
  return false;
}

// Both reports as they print for a house, a block and an office: every word in Spanish.
TEST(Ortografia, LosInformesDeLaCasaElBloqueYLaOficinaSeLeenEnEspanol) {
  for (const char* fixture : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    SCOPED_TRACE(fixture);
    pruebas_informe::EdificioCertificado c(fixture);
    ASSERT_TRUE(c.lista);
    for (const informe::Clase clase : {informe::Clase::Certificado, informe::Clase::InformeHE}) {
      const informe::Preparado p = informe::PreparaInforme(c.estado, clase, "EXISTENTE");
      ASSERT_TRUE(p.trabajo) << p.mensaje;
      const std::string texto = TextoDeInforme(p.trabajo->contenido);
      std::vector<std::string> faltas;
      for (const std::string& f : Faltas(texto))
        if (!DelAutor(c.edificio(), f)) faltas.push_back(f);
      std::sort(faltas.begin(), faltas.end());
      faltas.erase(std::unique(faltas.begin(), faltas.end()), faltas.end());
      std::string todas;
      for (const std::string& f : faltas) todas += "\n  " + f;
      EXPECT_TRUE(faltas.empty()) << (clase == informe::Clase::Certificado ? "certificate" : "HE report") << todas;
    }
  }
}

// The compliance window's pages as they show a house, a block and an office: every caption,
// table cell and line.
TEST(Ortografia, LasPaginasDelCumplimientoSeLeenEnEspanol) {
  for (const char* fixture : {"casa_D3.xml", "bloque_B4.xml", "oficina_C2.xml"}) {
    SCOPED_TRACE(fixture);
    pruebas::VentanaPrueba v;
    std::filesystem::create_directory_symlink(pruebas::programa() / "bmp", v.programa.carpeta() / "bmp");
    ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / fixture).abierto);
    THE1 w(v.form->Estado(), *v.form);
    w.FormCreate();
    std::vector<std::string> textos;
    for (const QLabel* l : w.findChildren<QLabel*>()) textos.push_back(TextoDeInforme(l->text().toStdString()));
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) textos.push_back(b->text().toStdString());
    for (const QGroupBox* g : w.findChildren<QGroupBox*>()) textos.push_back(g->title().toStdString());
    for (const QTabWidget* t : w.findChildren<QTabWidget*>())
      for (int i = 0; i < t->count(); ++i) textos.push_back(t->tabText(i).toStdString());
    for (const QTableWidget* t : w.findChildren<QTableWidget*>())
      for (int f = 0; f < t->rowCount(); ++f)
        for (int k = 0; k < t->columnCount(); ++k)
          if (const QTableWidgetItem* it = t->item(f, k)) textos.push_back(it->text().toStdString());
    std::vector<std::string> faltas;
    for (const std::string& t : textos)
      for (const std::string& f : Faltas(t))
        if (!DelAutor(*v.form->Estado().EdificioActivo(), t)) faltas.push_back(f + " in \"" + t + "\"");
    std::sort(faltas.begin(), faltas.end());
    faltas.erase(std::unique(faltas.begin(), faltas.end()), faltas.end());
    std::string todas;
    for (const std::string& f : faltas) todas += "\n  " + f;
    EXPECT_TRUE(faltas.empty()) << todas;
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
