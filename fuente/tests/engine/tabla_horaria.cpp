#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "Rutas.h"
#include "engine/TablaHoraria.h"
#include "engine/ValorEscrito.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"

using namespace engine;
namespace th = engine::tabla_horaria;

TEST(TablaHoraria, FormatoDeLosNumeros) {
  struct Caso {
    float valor;
    int decimales;
    const char* texto;
  };
  const Caso casos[] = {
      {-3.5f, 2, "-3,50"},    {0.0061234f, 5, "0,00612"}, {12.3456f, 2, "12,35"},     {0.0f, 2, "0,00"},
      {8760.0f, 0, "8760"},   {0.05f, 2, "0,05"},         {-0.004f, 2, "0,00"},       {0.125f, 2, "0,13"},
      {-0.125f, 2, "-0,13"},  {1234.567f, 2, "1234,60"},  {12345.67f, 2, "12346,00"}, {99.995f, 2, "100,00"},
      {9.99996f, 2, "10,00"}, {0.00001f, 5, "0,00001"},   {400.0f, 2, "400,00"},      {1.0f, 0, "1"},
  };
  for (const Caso& c : casos) EXPECT_EQ(th::Formatea(c.valor, c.decimales), c.texto) << c.valor;
  // Zero of either sign, with no decimals and beyond the most a table keeps.
  for (const float cero : {0.0f, -0.0f}) {
    EXPECT_EQ(th::Formatea(cero, 0), "0");
    EXPECT_EQ(th::Formatea(cero, 4), "0,0000");
    EXPECT_EQ(th::Formatea(cero, 12), "0,0000000000");
    EXPECT_EQ(th::Formatea(cero, -1), "0");
  }
}

// Every finite float has its text: five significant digits, then zeros, never an overflow.
TEST(TablaHoraria, ValoresEnormesSinDesbordamiento) {
  EXPECT_EQ(th::Formatea(3.4e38f, 2), "340000000000000000000000000000000000000,00");
  EXPECT_EQ(th::Formatea(-3.4028235e38f, 5), "-340280000000000000000000000000000000000,00000");
  EXPECT_EQ(th::Formatea(1e30f, 5), "1000000000000000000000000000000,00000");
  EXPECT_EQ(th::Formatea(123456789012.0f, 2), "123460000000,00");
  for (float v : {3.4e38f, -3.4028235e38f, 1e30f, 9.99996e37f, 123456789012.0f}) {
    const std::string texto = th::Formatea(v, 2);
    EXPECT_EQ(th::Redondea(v, 2), static_cast<float>(*platform::parseDouble(texto))) << texto;
  }
}

// The in-memory hand-off is only sound if every kept value is what reading the text gives.
TEST(TablaHoraria, ElValorRedondeadoEsElQueSeLeeDelTexto) {
  std::mt19937 gen(12345);
  std::uniform_real_distribution<float> mantisa(-1.0f, 1.0f);
  std::uniform_int_distribution<int> exponente(-6, 5);
  int comprobados = 0;
  for (int i = 0; i < 200000; ++i) {
    const float v = mantisa(gen) * std::pow(10.0f, static_cast<float>(exponente(gen)));
    for (int dec : {0, 2, 5}) {
      const std::string texto = th::Formatea(v, dec);
      const std::optional<double> leido = platform::parseDouble(texto);
      ASSERT_TRUE(leido) << texto;
      const float r = th::Redondea(v, dec);
      ASSERT_EQ(r, static_cast<float>(*leido)) << v << " " << texto;
      ++comprobados;
    }
  }
  // Exact ties of the binary value round away from zero.
  for (float v : {0.125f, 0.375f, 2.5f, -2.5f, 10.005f}) {
    EXPECT_EQ(th::Redondea(v, 2), static_cast<float>(*platform::parseDouble(th::Formatea(v, 2))));
  }
  EXPECT_GT(comprobados, 0);
}

// The installations' attributes are kept as the number their text reads as: taking it
// without the text must give the very float that parsing the text as a float gives.
TEST(TablaHoraria, ElValorEscritoEsElQueDaLeerElTextoComoFloat) {
  const auto leido = [](float v, int dec) {
    char buf[64];
    const int n = th::Formatea(v, dec, buf, '.');
    float r = 0.0f;
    std::from_chars(buf, buf + n, r);
    return r;
  };
  std::mt19937 gen(2024);
  std::uniform_real_distribution<float> mantisa(-1.0f, 1.0f);
  std::uniform_int_distribution<int> exponente(-12, 30);
  for (int i = 0; i < 300000; ++i) {
    const float v = mantisa(gen) * std::pow(10.0f, static_cast<float>(exponente(gen)));
    for (int dec : {0, 1, 2, 4, 5, 10, 12, -1}) ASSERT_EQ(th::ValorEscrito(v, dec), leido(v, dec)) << v << " " << dec;
  }
  // Ties, the edges of the exact path, zeros and values the text cannot hold.
  for (float v : {0.125f, -0.125f, 2.5f, 10.005f, 167772.16f, 16777215.0f, 16777217.0f, -0.0f, 0.0f, 3.4e38f,
                  std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    for (int dec : {0, 2, 4, 10}) EXPECT_EQ(th::ValorEscrito(v, dec), leido(v, dec)) << v << " " << dec;
}

TEST(TablaHoraria, DisposicionDelFicheroYLecturaDeVuelta) {
  auto t = std::make_unique<TablaHoraria>();
  for (int h = 1; h <= kHorasAno; ++h) {
    for (int c = 1; c < th::NumColumnas; ++c) t->Pon(static_cast<th::Columna>(c), h, h * 0.01f + c - 20.0f);
  }
  t->Pon(th::WE, 1, 0.0061234f);
  t->Pon(th::TSE, 1, -3.5f);

  t->columnas = th::kColumnasPrimeraEscritura;
  const std::string texto = TextoTablaHoraria(*t);
  EXPECT_EQ(texto.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  const std::size_t primer = texto.find("<Item ");
  ASSERT_NE(primer, std::string::npos);
  const std::string item1 = texto.substr(primer, texto.find("/>", primer) - primer);
  EXPECT_EQ(item1.rfind("<Item Hora=\"1\" TSE=\"-3,50\" WE=\"0,00612\" THE=", 0), 0u) << item1;
  EXPECT_NE(item1.find("IRADH="), std::string::npos);
  EXPECT_EQ(item1.find("TCR="), std::string::npos);  // first writing: 33 attributes

  platform::XmlOpenResult doc = platform::parseXml(texto, th::kRaiz);
  ASSERT_TRUE(doc.ok);
  EXPECT_EQ(doc.root.name(), "DatosTALVO5.11");
  EXPECT_EQ(doc.root.childCount(), kHorasAno);
  EXPECT_EQ(doc.root.child(0).attributeCount(), th::kColumnasPrimeraEscritura);
  // Attribute order of the Part's table.
  for (int c = 0; c < th::kColumnasPrimeraEscritura; ++c)
    EXPECT_EQ(doc.root.child(0).attributeName(c), th::Definicion(static_cast<th::Columna>(c)).nombre);
  EXPECT_EQ(doc.root.child(kHorasAno - 1).attribute("Hora"), "8760");

  pruebas::TempDir dir;
  t->columnas = th::kColumnasSegundaEscritura;
  ASSERT_TRUE(EscribeTablaHoraria(*t, dir / "prueba.xml"));
  LecturaTablaHoraria leida = LeeTablaHorariaFichero(dir / "prueba.xml");
  ASSERT_TRUE(leida.tabla) << leida.mensaje;
  EXPECT_EQ(leida.valoresNoNumericos, 0);
  for (int c = 1; c < th::NumColumnas; ++c)
    for (int h = 1; h <= kHorasAno; ++h)
      ASSERT_EQ(leida.tabla->serie[c][h], t->serie[c][h]) << th::Definicion(static_cast<th::Columna>(c)).nombre;
}

TEST(TablaHoraria, UnaTablaConPuntoDecimalSeLeeIgual) {
  pruebas::TempDir dir;
  std::string texto = "<?xml version=\"1.0\"?>\n<DatosTALVO5.11>\n";
  for (int h = 1; h <= 2; ++h) texto += "\t<Item Hora=\"" + std::to_string(h) + "\" TSE=\"-3.50\" WE=\"0.00612\"/>\n";
  texto += "</DatosTALVO5.11>\n";
  pruebas::writeFile(dir / "p.xml", texto);
  LecturaTablaHoraria leida = LeeTablaHorariaFichero(dir / "p.xml");
  ASSERT_TRUE(leida.tabla);
  EXPECT_EQ(leida.tabla->serie[th::TSE][2], th::Redondea(-3.5f, 2));
  EXPECT_EQ(leida.tabla->serie[th::WE][1], th::Redondea(0.0061234f, 5));

  LecturaTablaHoraria otra = LeeTablaHorariaFichero(dir / "no-existe.xml");
  EXPECT_FALSE(otra.tabla);
  EXPECT_NE(otra.mensaje.find("XML Parsing error"), std::string::npos);
}

// The table is streamed, not built as a document: its bytes are those the XML kit writes.
TEST(TablaHoraria, ElTextoEsElDelKitXml) {
  auto t = std::make_unique<TablaHoraria>();
  for (int h = 1; h <= kHorasAno; ++h)
    for (int c = 1; c < th::NumColumnas; ++c) t->Pon(static_cast<th::Columna>(c), h, h * 0.37f - c * 11.0f);
  for (int columnas : {th::kColumnasPrimeraEscritura, th::kColumnasSegundaEscritura}) {
    t->columnas = columnas;
    platform::XmlDocument doc{th::kRaiz};
    platform::XmlNode raiz = doc.root();
    for (int h = 1; h <= kHorasAno; ++h) {
      platform::XmlNode item = raiz.addChild(th::kElemento);
      for (int c = 0; c < columnas; ++c) {
        const th::DefColumna& def = th::Definicion(static_cast<th::Columna>(c));
        item.addAttribute(def.nombre,
                          th::Formatea(c == th::Hora ? static_cast<float>(h) : t->serie[c][h], def.decimales));
      }
    }
    EXPECT_EQ(TextoTablaHoraria(*t), doc.toString()) << columnas;
  }
}

// The tables of a run go to a folder of its own, open to this user only: another running
// program has another, and a link put at a table's name is replaced, never written through.
TEST(TablaHoraria, EnUnaCarpetaPropiaDeLaCorrida) {
  namespace fs = std::filesystem;
  const fs::path carpeta = th::CarpetaTablas();
  ASSERT_FALSE(carpeta.empty());
  EXPECT_EQ(fs::status(carpeta).permissions() & fs::perms::mask, fs::perms::owner_all);
  EXPECT_EQ(th::Ruta(), carpeta / "prueba.xml");
  // Named after this process and made new (mkdtemp): another program makes its own.
  EXPECT_NE(carpeta.filename().string().find("talvo-tablas-" + std::to_string(::getpid()) + "-"), std::string::npos);

  pruebas::TempDir otra;
  pruebas::writeFile(otra / "suyo.xml", "del usuario");
  fs::remove(th::Ruta());
  fs::create_symlink(otra / "suyo.xml", th::Ruta());
  auto t = std::make_unique<TablaHoraria>();
  ASSERT_TRUE(EscribeTablaHoraria(*t, th::Ruta()));
  EXPECT_FALSE(fs::is_symlink(th::Ruta()));
  EXPECT_EQ(pruebas::readFile(otra / "suyo.xml"), "del usuario");
  EXPECT_TRUE(LeeTablaHorariaFichero(th::Ruta()).tabla);
}
