// One reading of numbers everywhere: each text is taken as typed, or refused with a
// message that names the field, alike in every entry (a real, a whole number, the
// daily hot-water litres, a table cell) and in the project file.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Rutas.h"
#include "app/ImportaIEE.h"
#include "building/DatosGlobales.h"
#include "dominio/TablasLocalidades.h"
#include "funbas/Elementos.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "model/Huecos.h"
#include "model/Recinto.h"
#include "platform/Numbers.h"
#include "platform/RecordingDialog.h"
#include "project/LectorProyecto.h"
#include "project/LectorProyectoTexto.h"

namespace {

using platform::NumberProblem;

const std::string kLetraReal = "Se espera un nº real y no una letra";
const std::string kLetraEntero = "Se espera un nº entero y no una letra";
const std::string kRealEntero = "Se espera un nº entero y no un real";
const std::string kMaximo = "Se espera un menor o igual al máximo";
const std::string kCercaDeCero = "Se espera un nº no tan próximo a cero";

const std::string kNoNumero = "no es un número";
const std::string kGrande = "demasiado grande";
const std::string kPequeno = "demasiado próximo a cero";
const std::string kNoEntero = "que no es un número entero";

struct Entrada {
  float valor;
  std::string titulo;  // the first message's caption; empty: taken as typed
};
struct Fichero {
  float valor;
  std::string dice;  // in the message naming the field; empty: no message
};
struct Caso {
  std::string texto;
  NumberProblem problema;  // as a single-precision field reads it
  Entrada real;            // "Cualquiera"
  Entrada entero;          // "NViviendas", 0 to 1e9, default 1
  std::optional<float> litros;
  std::optional<float> celda;
  Fichero precio;   // a real field of the project file
  Fichero plantas;  // a whole-number field of the project file
};

const std::string kCeros = "0," + std::string(400, '0') + "1";

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      {"nan", NumberProblem::NotANumber, {0, kLetraReal}, {1, kLetraEntero}, {}, {}, {0, kNoNumero}, {0, kNoNumero}},
      {"inf", NumberProblem::NotANumber, {0, kLetraReal}, {1, kLetraEntero}, {}, {}, {0, kNoNumero}, {0, kNoNumero}},
      {"1e39", NumberProblem::TooLarge, {0, kMaximo}, {1, kMaximo}, {}, {}, {0, kGrande}, {0, kGrande}},
      {"1.234,5",
       NumberProblem::None,
       {1234.5f, ""},
       {1234, kRealEntero},
       1234.5f,
       1234.5f,
       {1234.5f, ""},
       {1234, kNoEntero}},
      {"1.2,5", NumberProblem::NotANumber, {0, kLetraReal}, {1, kLetraEntero}, {}, {}, {0, kNoNumero}, {0, kNoNumero}},
      {"0.5,2", NumberProblem::NotANumber, {0, kLetraReal}, {1, kLetraEntero}, {}, {}, {0, kNoNumero}, {0, kNoNumero}},
      // An exponent's whole value, never the digits before it.
      {"1e5", NumberProblem::None, {1e5f, ""}, {1e5f, kRealEntero}, 1e5f, 1e5f, {1e5f, ""}, {100000, kNoEntero}},
      {"3,5e2", NumberProblem::None, {350, ""}, {350, kRealEntero}, 350.0f, 350.0f, {350, ""}, {350, kNoEntero}},
      {"1e-50", NumberProblem::TooSmall, {0, kCercaDeCero}, {0, kRealEntero}, {}, {}, {0, kPequeno}, {0, kPequeno}},
      {kCeros, NumberProblem::TooSmall, {0, kCercaDeCero}, {0, kRealEntero}, {}, {}, {0, kPequeno}, {0, kPequeno}},
      {"0,0000000001",
       NumberProblem::None,
       {1e-10f, ""},
       {0, kRealEntero},
       1e-10f,
       1e-10f,
       {1e-10f, ""},
       {0, kNoEntero}},
      // An empty entry is refused; an empty field of a file, or the litres left empty, are 0.
      {"", NumberProblem::Empty, {0, kLetraReal}, {1, kLetraEntero}, 0.0f, {}, {0, ""}, {0, ""}},
      {"12a", NumberProblem::NotANumber, {0, kLetraReal}, {1, kLetraEntero}, {}, {}, {0, kNoNumero}, {0, kNoNumero}},
  };
  return casos;
}

std::string Residencial() { return pruebas::readFile(pruebas::fixtures() / "project" / "residencial.xml"); }

std::string Cambia(std::string s, const std::string& antes, const std::string& despues) {
  const std::size_t p = s.find(antes);
  EXPECT_NE(p, std::string::npos) << antes;
  return p == std::string::npos ? s : s.replace(p, antes.size(), despues);
}

// The project file opened with the program's tables, as the open window does.
struct Apertura {
  explicit Apertura(const std::string& bytes) {
    pruebas::writeFile(dir / "p.xml", bytes);
    estado.CarpetaPrograma = pruebas::programa();
    lector::ServiciosApertura s;
    s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
    resultado = lector::AbreProyecto(estado, dir / "p.xml", s);
  }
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

void CompruebaEntrada(const std::string& texto, const char* clave, const Entrada& e, const char* descripcion) {
  platform::RecordingDialog rec;
  EXPECT_EQ(TFunBas::ValidaParametro(texto, clave), e.valor) << clave;
  if (e.titulo.empty()) {
    EXPECT_TRUE(rec.messages.empty()) << clave << ": " << (rec.messages.empty() ? "" : rec.messages[0].text);
    return;
  }
  ASSERT_FALSE(rec.messages.empty()) << clave;
  EXPECT_EQ(rec.messages[0].caption, e.titulo) << clave;
  EXPECT_EQ(rec.messages[0].text.rfind(descripcion, 0), 0u) << rec.messages[0].text;
}

TEST(LecturaNumeros, CadaEntradaLeeIgualCadaTexto) {
  for (const Caso& c : Casos()) {
    SCOPED_TRACE("'" + c.texto.substr(0, 20) + "'");
    EXPECT_EQ(platform::readFloat(c.texto).problem, c.problema);
    CompruebaEntrada(c.texto, "Cualquiera", c.real, "El valor");
    CompruebaEntrada(c.texto, "NViviendas", c.entero, "El nº de viviendas");
    const edificio::LecturaConsumo l = edificio::LeeConsumoACS(c.texto);
    EXPECT_EQ(l.litros, c.litros);
    if (!c.litros) {
      const std::string motivo = c.problema == NumberProblem::TooLarge   ? kGrande
                                 : c.problema == NumberProblem::TooSmall ? kPequeno
                                                                         : kNoNumero;
      EXPECT_NE(l.mensaje.find(motivo), std::string::npos) << l.mensaje;
      EXPECT_NE(l.mensaje.find("El consumo diario de ACS"), std::string::npos) << l.mensaje;
    }
    EXPECT_EQ(TFunBas::NumeroEnRango(c.texto, -1e30, 1e30), c.celda);
  }
}

// What the message of a field says: its name and value, then what is wrong.
void CompruebaAviso(const Apertura& a, const std::string& campo, const std::string& texto, const std::string& dice) {
  if (dice.empty()) {
    EXPECT_TRUE(a.rec.messages.empty()) << a.Avisos();
    return;
  }
  EXPECT_NE(a.Avisos().find("El campo '" + campo + "' tiene el valor " + texto + ", "), std::string::npos)
      << a.Avisos();
  EXPECT_NE(a.Avisos().find(dice), std::string::npos) << a.Avisos();
}

TEST(LecturaNumeros, CadaCampoDelProyectoLeeIgualCadaTexto) {
  const std::string base = Residencial();
  for (const Caso& c : Casos()) {
    SCOPED_TRACE("'" + c.texto.substr(0, 20) + "'");
    Apertura precio(Cambia(base, "precio=\"1500,00\"", "precio=\"" + c.texto + "\""));
    ASSERT_TRUE(precio.resultado.abierto);
    EXPECT_EQ(precio.estado.EdificioActivo()->GetEstudioModificaciones().PrecioMejora[12], c.precio.valor);
    CompruebaAviso(precio, "coste € (Mejoras, medida 12)", c.texto, c.precio.dice);
    // A whole number read without an entry's range: the walls' colour, a code.
    Apertura plantas(Cambia(base, "<NColorMurosExt name=\"1\" />", "<NColorMurosExt name=\"" + c.texto + "\" />"));
    ASSERT_TRUE(plantas.resultado.abierto);
    EXPECT_EQ(plantas.estado.EdificioActivo()->GetConstruccion().NColorMurosExt, c.plantas.valor);
    // No save writes a figure blank: a blank one is told, as 0.
    if (c.texto.empty())
      EXPECT_NE(plantas.Avisos().find("El campo 'Color (Muros)' está vacío: se toma un valor de 0"), std::string::npos)
          << plantas.Avisos();
    else
      CompruebaAviso(plantas, "Color (Muros)", c.texto, c.plantas.dice);
  }
}

// A measure's price or payback below 0, refused when typed, is no figure of a file either:
// told, and 0 as an empty entry; a whole-number field with a fraction is told, and so is a
// text that is only part of a figure.
TEST(LecturaNumeros, LoQueUnaEntradaRechazaSeDiceAlAbrir) {
  const std::string base = Residencial();
  struct Caso {
    std::string de, a, campo;
  };
  const Caso casos[] = {
      {"precio=\"1500,00\"", "precio=\"-100\"", "coste € (Mejoras, medida 12)"},
      {"amortizacion=\"7,25\"", "amortizacion=\"-5\"", "amort.años (Mejoras, medida 12)"},
      // Only part of a figure, as in the imports: told, never 1 or 6.
      {"precio=\"1500,00\"", "precio=\"1 000\"", "coste € (Mejoras, medida 12)"},
      {"<NPlantasSobreRasante name=\"2\" />", "<NPlantasSobreRasante name=\"6x9\" />",
       "Número de plantas sobre rasante"},
      {"<NColorMurosExt name=\"1\" />", "<NColorMurosExt name=\"12.345.678,9\" />", "Color (Muros)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    Apertura a(Cambia(base, c.de, c.a));
    ASSERT_TRUE(a.resultado.abierto);
    EXPECT_NE(a.Avisos().find("El campo '" + c.campo + "' tiene el valor "), std::string::npos) << a.Avisos();
  }
  Apertura precio(Cambia(base, "precio=\"1500,00\"", "precio=\"-100\""));
  EXPECT_EQ(precio.estado.EdificioActivo()->GetEstudioModificaciones().PrecioMejora[12], 0.0f);
}

// The one reader's grammar beyond the table: thousands marks, the separator of a
// file written with points, and which way a number leaves the range.
TEST(LecturaNumeros, GruposDeMilesYSeparador) {
  struct Lectura {
    std::string texto;
    char separador;
    NumberProblem problema;
    double valor;
  };
  const std::vector<Lectura> casos = {
      {"12.345.678,25", ',', NumberProblem::None, 12345678.25},
      {"-1.234", ',', NumberProblem::None, -1.234},  // a point alone is the decimal point
      {"1.234.567", ',', NumberProblem::NotANumber, 0},
      {"12.34,5", ',', NumberProblem::NotANumber, 0},
      {"1234.567,5", ',', NumberProblem::NotANumber, 0},
      {".123,5", ',', NumberProblem::NotANumber, 0},
      {"1,234.5", ',', NumberProblem::NotANumber, 0},
      {" +2,5 ", ',', NumberProblem::None, 2.5},
      {",5", ',', NumberProblem::None, 0.5},
      {"1e", ',', NumberProblem::NotANumber, 0},
      {"1 000", ',', NumberProblem::NotANumber, 0},
      {"2.5", '.', NumberProblem::None, 2.5},
      {"2,5", '.', NumberProblem::NotANumber, 0},
      {"-1e400", ',', NumberProblem::TooLarge, -HUGE_VAL},
      {"1" + std::string(400, '0'), ',', NumberProblem::TooLarge, HUGE_VAL},
      {"1e-400", ',', NumberProblem::TooSmall, 0},
  };
  for (const Lectura& c : casos) {
    const platform::NumberText t = platform::readNumber(c.texto, c.separador);
    EXPECT_EQ(t.problem, c.problema) << c.texto;
    if (c.problema != NumberProblem::NotANumber) {
      EXPECT_EQ(t.value, c.valor) << c.texto;
    }
  }
  EXPECT_EQ(platform::parseDouble("1.234,5"), 1234.5);
  EXPECT_EQ(platform::parseDouble("nan"), std::nullopt);
  EXPECT_EQ(platform::parseDouble("inf"), std::nullopt);
}

// What a certifier types, the Spanish way or not, through every kind of entry and import,
// under the plain and the Spanish locale alike: each text is taken, or refused and the value
// held stays (0 for an import, which holds none). "1.200" may be twelve hundred or 1,2 and
// is taken as neither, with how to write it.
TEST(LecturaNumeros, LosTextosDeUnCertificadorEnCadaEntrada) {
  const std::optional<float> no;  // refused
  struct Caso {
    const char* texto;
    std::optional<float> real, entero, caudal, altura, coste;
    bool ambiguo;
  };
  const Caso casos[] = {
      // texto           real (m2)  entero    caudal L/h  altura m   coste
      {"1.200", no, no, no, no, no, true},
      {"1.000", no, no, no, no, no, true},
      {"12.345.678,9", no, no, no, no, 12345678.9f, false},
      {"1.000,5", 1000.5f, no, no, no, 1000.5f, false},
      {"12.5", 12.5f, no, no, no, 12.5f, false},
      {"0.125", 0.125f, no, no, no, 0.125f, false},
      {"1.2", 1.2f, no, no, no, 1.2f, false},
      {"1 000", no, no, no, no, no, false},
      {"3,5", 3.5f, no, no, no, 3.5f, false},
      {"6x9", no, no, no, no, no, false},
      {"3 m x 4 m", no, no, no, no, no, false},
      {"10/12", no, no, no, no, no, false},
      {"10-12", no, no, no, no, no, false},
      {"2 1/2", no, no, no, no, no, false},
      {"-100", no, no, no, no, no, false},
  };
  const char* const locales[] = {"C.UTF-8", "es_ES.UTF-8"};
  const std::shared_ptr<const TablasLocalidades> tablas = TablasLocalidades::Lee(pruebas::programa());
  for (const char* locale : locales) {
    if (!std::setlocale(LC_ALL, locale)) continue;  // not installed here
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(locale) + " '" + c.texto + "'");
      platform::RecordingDialog rec;
      // A held value, the entry's key, and what the entry should end with.
      const struct {
        const char* clave;
        float anterior;
        std::optional<float> toma;
      } entradas[] = {
          {"Area", 50, c.real},                   // a real entry
          {"NViviendas", 4, c.entero},            // a whole-number entry: a dwelling count
          {"CaudalBomba", 688.99524f, c.caudal},  // the pump table's flow the program derived
          {"DP", 3.2f, c.altura},                 // and its head
          {"CosteMedida", 1500, c.coste},         // a measure's cost
      };
      for (const auto& e : entradas) {
        rec.clear();
        const float v = TFunBas::ValidaConservando(c.texto, e.clave, e.anterior);
        EXPECT_FLOAT_EQ(v, e.toma.value_or(e.anterior)) << e.clave;
        EXPECT_EQ(rec.messages.size(), e.toma ? 0u : 1u) << e.clave;
        if (!e.toma && !rec.messages.empty()) {
          EXPECT_NE(rec.messages[0].text.find("se mantiene el valor anterior"), std::string::npos)
              << rec.messages[0].text;
          EXPECT_EQ(rec.messages[0].text.find("escriba") != std::string::npos, c.ambiguo) << rec.messages[0].text;
        }
      }
      // A field of an old text project: the area of the dwelling.
      Edificio edificio;
      lector::EscribeDefectosPrevios(edificio, true);
      lector::NotasTexto notas;
      const std::string fichero = std::string("*[S] Version\r\nTALVO v5.0\r\n** Seccion.\r\nDatos Globales.\r\n") +
                                  "*[F] Suelo total acondicionado m2.\r\n" + c.texto + "\r\n*[S] Final.\r\nfin\r\n";
      const lector::LecturaTexto l =
          lector::LeeProyectoTexto(fichero, *lector::BuscaVersionTexto("TALVO v5.0"), edificio, notas, *tablas);
      std::string avisos;
      for (const std::string& a : l.avisos) avisos += a + "\n";
      ASSERT_NE(edificio.GetRecinto(0), nullptr);
      const float leido = edificio.GetRecinto(0)->Suelo_habitable_m2;
      // An import reads a text's leading number, as "20 m2" is 20; one that is only a part of
      // the figure ("1 000", "6x9", "3 m x 4 m", "10/12", "10-12", "2 1/2") is none of its
      // parts: told, with how to write it, and never "escriba 21" for two and a half.
      const std::string_view t(c.texto);
      const bool parcial =
          t == "1 000" || t == "6x9" || t == "3 m x 4 m" || t == "10/12" || t == "10-12" || t == "2 1/2";
      EXPECT_EQ(avisos.find("escriba 21"), std::string::npos) << avisos;
      if (c.real)
        EXPECT_FLOAT_EQ(leido, *c.real) << avisos;
      else if (t != "-100")  // below the range: its default
        EXPECT_FLOAT_EQ(leido, 0.0f) << avisos;
      EXPECT_EQ(avisos.find("escriba") != std::string::npos, c.ambiguo || parcial) << avisos;
      EXPECT_EQ(avisos.find("no es un solo número") != std::string::npos, parcial) << avisos;
      // An attribute of an inspection report: a roof's transmittance.
      Edificio informe;
      const auto xml = platform::parseXml(
          std::string(R"(<expediente><cubiertas><c situacion="CONTACTO_EXTERIOR_PLANA">)") + "<transmitancia valor=\"" +
              c.texto + "\"/><area_cubierta area_total=\"10\"/></c></cubiertas></expediente>",
          "expediente");
      ASSERT_TRUE(xml.ok);
      const iee::ResultadoIEE r = iee::LeeInformeIEE(xml.root, "/obras/informe.xml", informe);
      std::string dice;
      for (const std::string& a : r.Avisos) dice += a + "\n";
      EXPECT_EQ(dice.find("escriba") != std::string::npos, c.ambiguo || parcial) << dice;
      EXPECT_EQ(dice.find("no es un solo número") != std::string::npos, parcial) << dice;
      if (std::string_view(c.texto) == "1.2" || std::string_view(c.texto) == "0.125")
        EXPECT_FLOAT_EQ(informe.GetComposicion(TFunBas::IndiceElemento("TechoExt1"))->U, *c.real) << dice;
    }
  }
  std::setlocale(LC_ALL, "C");
}

}  // namespace
