// The help texts as data: topic lengths, headings, separators, the runs of
// blanks of the composed boxes, kept spellings, and the picture tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/TextosAyuda.h"

namespace {

using namespace edificio;

// Counts the blanks that directly follow the first occurrence of `pieza`; tabs and later
// occurrences don't count. In "ab   c" with "ab", p is 0, i starts at 2 and the result is 3.
std::size_t BlancosTras(const std::string& s, std::string_view pieza) {
  const std::size_t p = s.find(pieza);
  // A missing piece gives npos rather than 0, so a reworded text fails its expected count instead
  // of passing for "no blanks after it".
  if (p == std::string::npos) return std::string::npos;
  // Counting starts past the piece, so blanks inside `pieza` itself never enter the result.
  std::size_t i = p + pieza.size();
  std::size_t n = 0;
  while (i < s.size() && s[i] == ' ') ++i, ++n;
  return n;
}

TEST(TextosAyuda, TemasConSusLineasYEncabezados) {
  // `lineas` counts every entry of the topic, separators included. The headings are views on
  // string literals, which live as long as the program.
  struct Caso {
    const char* tema;
    std::size_t lineas;
    std::vector<std::string_view> encabezados;
  };
  const Caso casos[] = {
      {"Entorno", 20, {"\t- Ciudad:", "\t- Sombras entorno:"}},
      {"Huecos", 22, {}},
      {"Muros",
       48,
       {"\t- Clasificación", "\t- Areas", "\t- Orientaciones.",
        "\t- Coef. Global de transmisión de calor (U ó transmitancia)", "\t- Bases de datos"}},
      {"Cubiertas",
       42,
       {"\t- Clasificación", "\t- Areas", "\t- Orientaciones.", "\t- Coef. Global de transmisión de calor."}},
      {"Suelos", 37, {"\t- Clasificación", "\t- Areas", "\t- Coef. Global de transmisión de calor."}},
      {"Global",
       43,
       {"\t- Local habitable acondicionado/Local no habitable", "\t- Volumen total ", "\t- Suelo habitable ",
        "\t- Suelo acondicionado en calefacción", "\t- Suelo acondicionado en refrigeración",
        "\t- Nº de renovaciones/hora", "\t- Clase higrométrica"}},
      {"Puentes Térmicos",
       62,
       {"\t- Clasificación:", "\t- Coeficiente lineal de pérdidas:", "\t- Longitud de los puentes térmicos:"}},
  };
  for (const Caso& c : casos) {
    const auto lineas = TemaAyuda(c.tema);
    EXPECT_EQ(lineas.size(), c.lineas) << c.tema;
    std::vector<std::string_view> encabezados;
    for (const LineaAyuda& l : lineas) {
      // A heading is recognised by its exact prefix of tab, dash and blank. Huecos expects none,
      // so a line with that prefix added there fails the comparison below.
      if (l.texto.starts_with("\t- ")) encabezados.push_back(l.texto);
      // One entry is one line: a line break inside an entry would make the count above lose its
      // meaning.
      EXPECT_EQ(l.texto.find('\n'), std::string_view::npos) << c.tema;
      EXPECT_FALSE(l.texto.empty()) << c.tema;  // a separator holds one blank
    }
    if (std::string_view(c.tema) != "Puentes Térmicos") {
      EXPECT_EQ(encabezados, c.encabezados) << c.tema;
    }
  }
  // Neither a partial name nor a change of case finds a topic; both give an empty result.
  EXPECT_TRUE(TemaAyuda("Puentes").empty());
  EXPECT_TRUE(TemaAyuda("global").empty());

  const auto suelos = TemaAyuda("Suelos");
  // The fixed indexes depend on the line counts in the table: Suelos has 37 entries, 0 to 36. A
  // line inserted earlier in a topic shifts them, so counts and indexes change together.
  EXPECT_EQ(suelos[34].texto, "Si la cámara es ligeramente ventilada (huecos al exterior entre :");
  EXPECT_EQ(suelos[35].texto, " 500 mm2<Saberturas<=1500 mm2) la resistencia térmica será la mitad de la tabla ");
  EXPECT_EQ(suelos[26].texto, std::string(37, ' ') + "Rse (ºCm2/W)\tRsi (ºCm2/W)");
  EXPECT_EQ(suelos[1].texto, " ");
  // Eight blanks and the O make up the nine characters compared.
  EXPECT_EQ(TemaAyuda("Huecos")[5].texto.substr(0, 9), "        O");
  // Spellings kept as the program wrote them.
  EXPECT_NE(TemaAyuda("Huecos")[2].texto.find("apratado"), std::string_view::npos);
  EXPECT_NE(TemaAyuda("Global")[14].texto.find("úitl"), std::string_view::npos);
  EXPECT_NE(TemaAyuda("Global")[42].texto.find("clase3"), std::string_view::npos);
  // Lines written from their facts are marked; the quoted ones are not.
  EXPECT_TRUE(TemaAyuda("Entorno")[2].redactada);
  EXPECT_TRUE(TemaAyuda("Entorno")[19].redactada);
  EXPECT_FALSE(TemaAyuda("Entorno")[7].redactada);
  EXPECT_TRUE(TemaAyuda("Puentes Térmicos")[19].redactada);
}

TEST(TextosAyuda, CajasConSusTitulosYTramosDeBlancos) {
  EXPECT_EQ(BotonesCajaAyuda().size(), 13u);
  for (std::string_view b : BotonesCajaAyuda()) {
    const CajaAyuda c = CajaDeAyuda(b);
    // A box that is found carries its button's name back; an unknown button is told by an empty
    // `boton`.
    EXPECT_EQ(c.boton, b);
    EXPECT_FALSE(c.titulo.empty()) << b;
    EXPECT_EQ(c.texto.find('\n'), std::string::npos) << b;
  }
  EXPECT_TRUE(CajaDeAyuda("BitBtn36").boton.empty());  // the thermal-bridge help is a topic
  const std::string t6 = CajaDeAyuda("BitBtn34").texto;
  const std::string t13 = CajaDeAyuda("BitBtn33").texto;
  EXPECT_EQ(BlancosTras(t6, "figura 3.1 del CTE HE1"), 78u);  // its own trailing blank, then 77
  // The same phrase is followed by a different run in each box, 78 and 83 blanks, so the two texts
  // can't be merged into one.
  EXPECT_EQ(BlancosTras(t13, "figura 3.1 del CTE HE1"), 83u);
  EXPECT_EQ(BlancosTras(t6, "(ver figura)"), 416u);
  EXPECT_EQ(BlancosTras(t13, "entre forjados)"), 279u);
  EXPECT_EQ(BlancosTras(t6, "1-\tel objeto más alto"), 222u);
  // The phrase is 16 characters long, so this also proves that no blank trails the end of the
  // text.
  EXPECT_EQ(t6.substr(t6.size() - 16), "su caso concreto");
  EXPECT_EQ(BlancosTras(CajaDeAyuda("BitBtn7").texto, "13788:2016"), 2u);
  EXPECT_EQ(BlancosTras(CajaDeAyuda("BitBtn35").texto, "estación del año."), 134u);
  EXPECT_NE(CajaDeAyuda("BitBtn48").texto.find("corrresponda"), std::string::npos);
  // The doubled blanks are part of the match; collapsing them in the text fails here.
  EXPECT_NE(CajaDeAyuda("BitBtn48").texto.find("ser:  individuales  ó  centralizada"), std::string::npos);
  EXPECT_NE(CajaDeAyuda("BitBtn68").texto.find("0.06"), std::string::npos);
  EXPECT_EQ(CajaDeAyuda("BitBtn7").titulo, "Clase de higrometría");
  EXPECT_EQ(CajaDeAyuda("BitBtn68").titulo, "El valor de U hueco se estima mediante UNE EN ISO 10077");
}

TEST(TextosAyuda, ImagenesPorTemaAnoYTipologia) {
  EXPECT_EQ(ImagenDeTema("Cubierta Hz"), "CubiertaHz.bmp");
  // The key is compared with its case, and no match gives an empty name.
  EXPECT_EQ(ImagenDeTema("cubierta hz"), "");
  EXPECT_EQ(ImagenDeTema("ConceptoGrupo"), "Concepto de grupo.bmp");
  int estanqueidad = 0;
  for (const BotonImagen& b : BotonesTemaImagen()) {
    EXPECT_FALSE(ImagenDeTema(b.clave).empty()) << b.boton;
    // Several buttons may share one key, so the keys of this list aren't unique.
    if (b.clave == "Nivel estanqueidad") ++estanqueidad;
  }
  EXPECT_EQ(estanqueidad, 3);
  // The year buttons keep their key as text. It must begin with a number, since std::stoi throws
  // otherwise and the test ends there.
  for (const BotonImagen& b : BotonesAnoCodigo())
    EXPECT_FALSE(ImagenDeAnoCodigo(std::stoi(std::string(b.clave))).empty());
  EXPECT_EQ(ImagenDeAnoCodigo(2019), "UCTE.bmp");
  EXPECT_EQ(ImagenDeAnoCodigo(2000), "Construccion_Antigua.bmp");
  // A year without a picture gives an empty name, not that of the nearest year.
  EXPECT_EQ(ImagenDeAnoCodigo(2006), "");
  EXPECT_EQ(ImagenDeTipologia("Muros", 2), "MURO_TERRENO.bmp");
  // The index counts within its own category, so the same number can mean another picture under
  // Muros.
  EXPECT_EQ(ImagenDeTipologia("Suelos", 1), "SUELO_INTERIOR.bmp");
  EXPECT_EQ(ImagenDeTipologia("Suelos", 3), "");
}

}  // namespace
