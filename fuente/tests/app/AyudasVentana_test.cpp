// Number text with a decimal comma, slot groups, surface coefficients, path helpers.
#include "app/AyudasVentana.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(FormatoComa, CasosDelFormato) {
  struct Caso {
    float v;
    int d;
    const char* texto;
  };
  const Caso casos[] = {{3.14159f, 2, "3,14"}, {2.5f, 1, "2,5"}, {-0.25f, 3, "-0,250"}, {7.6f, 0, "8"},
                        {2.0f, 2, "2,00"},     {0.0f, 0, "0"},   {-1.5f, 1, "-1,5"},    {100000.0f, 2, "100000,00"},
                        {23.0f, 0, "23"}};
  for (const auto& c : casos) EXPECT_EQ(FormatoComa(c.v, c.d), c.texto) << c.v << " " << c.d;
  // A single-precision value shows its own digits.
  EXPECT_EQ(FormatoComa(0.1f, 10), "0,1000000015");
}

TEST(FormatoComa, NoDependeDeLaConfiguracionRegional) {
  const char* antes = std::setlocale(LC_NUMERIC, nullptr);
  const std::string guardado = antes ? antes : "C";
  // Any comma locale the machine has; the result must not change either way.
  for (const char* loc : {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"})
    if (std::setlocale(LC_NUMERIC, loc)) break;
  EXPECT_EQ(FormatoComa(1234.5f, 2), "1234,50");
  EXPECT_EQ(FormatoComa(-0.25f, 3), "-0,250");
  std::setlocale(LC_NUMERIC, guardado.c_str());
}

TEST(CategoriaPorNombre, GrupoDeCadaRanuraYNombresAjenos) {
  std::string grupo;
  EXPECT_EQ(CategoriaPorNombre("MuroOtro4", grupo), "");  // no slot bears it: unchanged ("")
  EXPECT_EQ(CategoriaPorNombre("MuroTerr2", grupo), "Muros_terreno-interior");
  EXPECT_EQ(CategoriaPorNombre("muroext1", grupo), "Muros_terreno-interior");  // case matters
  EXPECT_EQ(grupo, "Muros_terreno-interior");
  struct Caso {
    const char* nombre;
    const char* grupo;
  };
  const Caso casos[] = {{"MuroExt1", "Muros_exterior-interior"},      {"MuroExt9", "Muros_exterior-interior"},
                        {"MuroOtro9", "Muros_interior-interior"},     {"TechoExt1", "Forjados_exterior-interior"},
                        {"TechoTerr2", "Forjados_exterior-interior"}, {"TechoOtro1", "Forjados_interior-interior"},
                        {"TechoVent2", "Forjados_exterior-interior"}, {"TechoVent3", "Forjados_interior-interior"},
                        {"SueloTerr3", "Forjados_interior-terreno"},  {"SueloExt2", "Forjados_interior-exterior"},
                        {"SueloVent1", "Forjados_interior-interior"}, {"SueloInt4", "Forjados_interior-interior"}};
  for (const auto& c : casos) EXPECT_EQ(CategoriaPorNombre(c.nombre, grupo), c.grupo) << c.nombre;
}

TEST(CoeficienteSuperficial, TablaPorGrupoYLado) {
  EXPECT_FLOAT_EQ(CoeficienteSuperficial("Forjados_interior-terreno", "hi"), 9999.0f);
  EXPECT_FLOAT_EQ(CoeficienteSuperficial("Forjados_interior-exterior", "he"), 5.88f);
  EXPECT_FLOAT_EQ(CoeficienteSuperficial("Muros_exterior-interior", "he"), 25.0f);
  EXPECT_FLOAT_EQ(CoeficienteSuperficial("Muros_exterior-interior", "hi"), 7.69f);
  EXPECT_FLOAT_EQ(CoeficienteSuperficial("Muebles", "hi"), 7.69f);
  EXPECT_FLOAT_EQ(CoeficienteSuperficial("Otro", "hi"), 0.0f);
}

TEST(DirectorioDeRuta, CortaEnElUltimoSeparador) {
  EXPECT_EQ(DirectorioDeRuta("C:\\a\\b.exe"), "C:\\a");
  EXPECT_EQ(DirectorioDeRuta("b.exe"), "b.exe");
  EXPECT_EQ(DirectorioDeRuta("/opt/talvo/"), "/opt/talvo");
  EXPECT_EQ(DirectorioDeRuta("C:\\a/b\\c.exe"), "C:\\a/b");
  EXPECT_EQ(DirectorioDeRuta("C:/a\\b/c.exe"), "C:/a\\b");
  EXPECT_FALSE(RutaEjecutable().empty());
  EXPECT_EQ(EntreComillas("a b"), "\"a b\"");
  EXPECT_EQ(TextoDeEntero(-42), "-42");
}

}  // namespace
