#include "funbas/Parametros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/RecordingDialog.h"

namespace {

const std::string kAmbiguo = "Número ambiguo";
const std::string kLetraReal = "Se espera un nº real y no una letra";
const std::string kLetraEntero = "Se espera un nº entero y no una letra";
const std::string kRealEntero = "Se espera un nº entero y no un real";
const std::string kMinimo = "Se espera un mayor o igual al mínimo";
const std::string kMaximo = "Se espera un menor o igual al máximo";
const std::string kCercaDeCero = "Se espera un nº no tan próximo a cero";

struct Caso {
  const char* texto;
  const char* clave;
  float esperado;
  std::vector<std::string> titulos;
};

TEST(ValidaParametro, ClasificaCorrigeYAvisa) {
  const std::vector<Caso> casos = {
      {"", "Area", 0.0f, {kLetraReal}},
      {"", "NVentanas", 0.0f, {kLetraEntero}},
      {"0", "NVentanas", 0.0f, {}},
      {"0,0", "NVentanas", 0.0f, {kRealEntero}},
      {"0.", "NVentanas", 0.0f, {kRealEntero}},
      {"0,0", "Area", 0.0f, {}},
      {"3,5", "Area", 3.5f, {}},
      {"3,5", "NVentanas", 3.0f, {kRealEntero}},
      // The whole text is the number: anything after it is refused like a letter.
      {"12abc", "NVentanas", 0.0f, {kLetraEntero}},
      {"12a", "Area", 0.0f, {kLetraReal}},
      {"1 000", "Area", 0.0f, {kLetraReal}},
      {"1,2,3", "Area", 0.0f, {kLetraReal}},
      {" 12 ", "NVentanas", 12.0f, {}},
      {"abc", "Area", 0.0f, {kLetraReal}},
      // Zero is zero, however it is written; a number below the float's range is told.
      {"-0", "Area", 0.0f, {}},
      {" 0", "Area", 0.0f, {}},
      {"0.0000000000", "Area", 0.0f, {}},
      {"0,0000000000", "Valor", 0.0f, {}},
      {"0.000000000", "Area", 0.0f, {}},
      {"1e-50", "Area", 0.0f, {kCercaDeCero}},
      {"1e-400", "Cualquiera", 0.0f, {kCercaDeCero}},
      {"000", "NVentanas", 0.0f, {}},
      {"-1", "Area", 0.0f, {kMinimo}},
      {"0,5", "TCalef", 80.0f, {kRealEntero, kMinimo}},
      {"1e3", "Area", 1000.0f, {}},
      // A whole-number key takes the whole part of the value, not the digits before the exponent.
      {"1e2", "NVentanas", 100.0f, {kRealEntero}},
      {"3,5e1", "NVentanas", 35.0f, {kRealEntero}},
      {"1e30", "Cualquiera", 1e30f, {}},
      // What a single-precision field cannot hold is refused, whatever the key allows.
      {"inf", "Cualquiera", 0.0f, {kLetraReal}},
      {"-inf", "Cualquiera", 0.0f, {kLetraReal}},
      {"nan", "Cualquiera", 0.0f, {kLetraReal}},
      {"1e39", "Cualquiera", 0.0f, {kMaximo}},
      {"-1e39", "Cualquiera", 0.0f, {kMinimo}},
      {"1e400", "Area", 0.0f, {kMaximo}},
      {"-123456,75", "Cualquiera", -123456.75f, {}},
      {"abc", "Valor", 1.0f, {kLetraReal}},
      {"0,9", "FSCristal", 0.9f, {}},
      {"0,95", "FSCristal", 0.8f, {kMaximo}},
      {"-1", "RatioVent", -1.0f, {}},
      {"1000001", "RatioVent", 1000.0f, {kMaximo}},
      {"3000000000", "NViviendas", 1.0f, {kMaximo}},
      // In-range replacements of "Salto" and "TRefri".
      {"0", "Salto", 5.0f, {kMinimo}},
      {"25", "Salto", 5.0f, {kMaximo}},
      {"0", "TRefri", 7.0f, {kMinimo}},
      // Points that group thousands before the comma: never cut at the comma.
      {"1.234,5", "Cualquiera", 1234.5f, {}},
      {"-12.345.678,25", "Cualquiera", -12345678.25f, {}},
      {"1.234,5", "Area", 1234.5f, {}},
      // MENDED: "2.000" was 2 with no word; thousands or a decimal point, it is refused.
      {"2.000", "NViviendas", 1.0f, {kAmbiguo}},
      {"2.000,0", "NViviendas", 2000.0f, {}},
      {"1.2,5", "Cualquiera", 0.0f, {kLetraReal}},  // a point that groups no thousands
      {"0.5,2", "Cualquiera", 0.0f, {kLetraReal}},
      {"1,234.5", "Area", 0.0f, {kLetraReal}},
      {"1.2,3,4", "NViviendas", 1.0f, {kLetraEntero}},
      {"1.234", "Cualquiera", 0.0f, {kAmbiguo}},
      {"1.000.000", "Cualquiera", 0.0f, {kAmbiguo}},
      // A point that cannot group thousands is the decimal point.
      {"12.5", "Cualquiera", 12.5f, {}},
      {"0.125", "Cualquiera", 0.125f, {}},
      {"1234.567", "Cualquiera", 1234.567f, {}},
      {"1.250e2", "Cualquiera", 125.0f, {}},
      // The whole part of what was written, not of the float it rounds to (12345679).
      {"12.345.678,9", "NViviendas", 12345678.0f, {kRealEntero}},
      // A key outside the catalogue is read as "Cualquiera".
      {"abc", "NoExiste", 0.0f, {kLetraReal}},
      {"-7,5", "NoExiste", -7.5f, {}},
  };
  for (const Caso& c : casos) {
    platform::RecordingDialog rec;
    const float v = TFunBas::ValidaParametro(c.texto, c.clave);
    EXPECT_EQ(v, c.esperado) << '"' << c.texto << "\" " << c.clave;
    std::vector<std::string> titulos;
    for (const auto& m : rec.messages) titulos.push_back(m.caption);
    EXPECT_EQ(titulos, c.titulos) << '"' << c.texto << "\" " << c.clave;
  }
}

TEST(ValidaParametro, TextoDelMensaje) {
  struct Texto {
    const char* texto;
    const char* clave;
    std::vector<std::string> textos;
  };
  const std::vector<Texto> casos = {
      {"-1", "Area", {"El área debe estar entre 0 m2 y 900000 m2, se toma un valor de: 0 m2"}},
      // MENDED: an open end of a range is no figure ("INF"): only the finite ends are said.
      {"abc", "Cualquiera", {"El valor debe ser un número, se toma un valor de: 0"}},
      {"-100", "CosteMedida", {"El coste de la medida debe ser mayor o igual que 0 €, se toma un valor de: 0 €"}},
      // MENDED: the limits and the value taken as typed, not their widened floats.
      {"0,95", "FSCristal", {"El factor solar del cristal debe estar entre 0 y 0,9, se toma un valor de: 0,8"}},
      {"2,5", "RendVent", {"El rendimiento debe estar entre 0,3 y 1, se toma un valor de: 0,6"}},
      {"1.200", "Area", {"El área: '1.200' puede ser 1200 o 1,2 (escriba 1200 o 1,2), se toma un valor de: 0 m2"}},
      // The sign typed stays on both readings.
      {"+1.200",
       "Area",
       {"El área: '+1.200' puede ser +1200 o +1,2 (escriba +1200 o +1,2), se toma un valor de: 0 m2"}},
      {"-1.200",
       "Cualquiera",
       {"El valor: '-1.200' puede ser -1200 o -1,2 (escriba -1200 o -1,2), se toma un valor de: 0"}},
      {"0,5",
       "TCalef",
       {"La temperatura de impulsion del sistema de calefacción debe estar entre 1 ºC y 95 ºC, se toma un valor de: 0 "
        "ºC",
        "La temperatura de impulsion del sistema de calefacción debe estar entre 1 ºC y 95 ºC, se toma un valor de: "
        "80 ºC"}},
      {"x", "PerDeposito", {"La pérdida de calor debe estar entre 0 W y 1000 W, se toma un valor de: 1 W"}},
      // A number no float holds lies in every range: what is wrong with it is said instead.
      {"1e39", "Cualquiera", {"El valor: '1e39' es demasiado grande para guardarse, se toma un valor de: 0"}},
      {"1e-50", "Area", {"El área: '1e-50' es demasiado próximo a cero para guardarse, se toma un valor de: 0 m2"}},
  };
  for (const Texto& c : casos) {
    platform::RecordingDialog rec;
    TFunBas::ValidaParametro(c.texto, c.clave);
    EXPECT_EQ(rec.texts(), c.textos) << c.clave;
  }
}

TEST(ValidaParametro, CatalogoCompletoYCoherente) {
  const auto cat = TFunBas::Catalogo();
  ASSERT_EQ(cat.size(), 142u);
  std::set<std::string_view> claves;
  for (const auto& p : cat) {
    EXPECT_TRUE(claves.insert(p.clave).second) << p.clave;
    EXPECT_TRUE(p.tipo == "float" || p.tipo == "entero") << p.clave;
    EXPECT_LE(p.minimo, p.defecto) << p.clave;
    EXPECT_GE(p.maximo, p.defecto) << p.clave;
  }
  EXPECT_EQ(cat.front().clave, "Cualquiera");
  EXPECT_EQ(cat[102].clave, "TminFreeCooling");  // the fields named after it follow
  EXPECT_EQ(TFunBas::BuscaParametro("RendVent")->unidad, "");
  EXPECT_EQ(TFunBas::BuscaParametro("PerCalor_m")->unidad, "W/m");
  EXPECT_EQ(TFunBas::BuscaParametro("area"), nullptr);
  EXPECT_TRUE(std::isinf(TFunBas::BuscaParametro("Valor")->maximo));
}

TEST(LeeNumero, CerosSinAvisoYLetras) {
  platform::RecordingDialog rec;
  EXPECT_EQ(TFunBas::LeeNumero(""), 0.0f);
  EXPECT_EQ(TFunBas::LeeNumero("0"), 0.0f);
  EXPECT_EQ(TFunBas::LeeNumero("00"), 0.0f);
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_EQ(TFunBas::LeeNumero("2,5"), 2.5f);
  EXPECT_EQ(TFunBas::LeeNumero("000"), 0.0f);
  EXPECT_EQ(TFunBas::LeeNumero("-0"), 0.0f);
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_EQ(TFunBas::LeeNumero("2,5x"), 0.0f);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, kLetraReal);
}

TEST(NumeroDeTexto, ComaSoloDesdeElSegundoCaracter) {
  EXPECT_EQ(TFunBas::ComaAPunto(",5"), ",5");
  EXPECT_EQ(TFunBas::ComaAPunto("1,5"), "1.5");
  EXPECT_EQ(TFunBas::ComaAPunto("1,2,3"), "1.2.3");
  EXPECT_EQ(TFunBas::NumeroDeTexto(""), 0.0f);
  EXPECT_EQ(TFunBas::NumeroDeTexto(",5"), 0.5f);
  EXPECT_EQ(TFunBas::NumeroDeTexto("1,5"), 1.5f);
  EXPECT_EQ(TFunBas::NumeroDeTexto("  -2.25 "), -2.25f);
  EXPECT_EQ(TFunBas::NumeroDeTexto("  -2.25kg"), 0.0f);
  EXPECT_EQ(TFunBas::NumeroDeTexto("1e39"), 0.0f);
  EXPECT_EQ(TFunBas::NumeroDeTexto("abc"), 0.0f);
  EXPECT_EQ(TFunBas::NumeroDeTexto("1.234,5"), 1234.5f);
  EXPECT_EQ(TFunBas::NumeroDeTexto("1,234.5"), 0.0f);
}

TEST(FormatoGeneral, QuinceCifrasComaEInfinitos) {
  EXPECT_EQ(TFunBas::FormatoGeneral(0.9f), "0,899999976158142");
  EXPECT_EQ(TFunBas::FormatoGeneral(900000.0f), "900000");
  EXPECT_EQ(TFunBas::FormatoGeneral(-300.0f), "-300");
  EXPECT_EQ(TFunBas::FormatoGeneral(123.5), "123,5");
  EXPECT_EQ(TFunBas::FormatoGeneral(0.0001), "0,0001");
  EXPECT_EQ(TFunBas::FormatoGeneral(0.00001f), "9,99999974737875E-6");
  EXPECT_EQ(TFunBas::FormatoGeneral(1e15), "1E15");
  EXPECT_EQ(TFunBas::FormatoGeneral(1e9), "1000000000");
  EXPECT_EQ(TFunBas::FormatoGeneral(INFINITY), "INF");
  EXPECT_EQ(TFunBas::FormatoGeneral(-INFINITY), "-INF");
}

// A refused text leaves the value held, unless the key itself refuses that value; one
// message says which.
TEST(ValidaConservando, UnTextoRechazadoDejaElValorQueSeTeniaSiLaClaveLoAdmite) {
  platform::RecordingDialog rec;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Caso {
    const char* texto;
    const char* clave;
    float anterior;
    float valor;
    const char* dice;  // part of the one message; "" none
  };
  const Caso casos[] = {
      {"4,5", "EVEII", 3, 4.5f, ""},
      {"12a", "EVEII", 3, 3, "se mantiene el valor anterior: 3"},
      {"", "EVEII", 3, 3, "se mantiene el valor anterior: 3"},
      {"1e39", "EVEII", 3, 3, "se mantiene el valor anterior: 3"},
      {"2,5", "NVentanas", 2, 2, "se mantiene el valor anterior: 2"},  // a count is whole
      {"x", "ClaveQueNoExiste", 7, 7, "El valor: no es un número, se mantiene el valor anterior: 7"},
      // The numbers as they were typed, not their widened floats.
      {"2,5", "RendVent", 0.95f, 0.95f, "debe estar entre 0,3 y 1, se mantiene el valor anterior: 0,95"},
      {"1e39", "Area", 100, 100,
       "El área: '1e39' es demasiado grande para guardarse, se mantiene el valor anterior: 100 m2"},
      // A held value below the key's minimum (a record's 0) or no number gives way to the default.
      {"12a", "EVEII", 0, 5, "se toma un valor de: 5"},
      {"-5", "EVEII", nan, 5, "se toma un valor de: 5"},
      // A fraction the program derived is held even under a whole-number key (a pump's flow).
      {"2,5", "NVentanas", 1.5f, 1.5f, "se mantiene el valor anterior: 1,5"},
      {"6x9", "CaudalBomba", 688.99524f, 688.99524f, "se mantiene el valor anterior: 688,99524 L/h"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " \"" + c.texto + "\"");
    rec.clear();
    EXPECT_FLOAT_EQ(TFunBas::ValidaConservando(c.texto, c.clave, c.anterior), c.valor);
    ASSERT_EQ(rec.messages.size(), *c.dice ? 1u : 0u);
    if (*c.dice) {
      EXPECT_NE(rec.messages[0].text.find(c.dice), std::string::npos) << rec.messages[0].text;
    }
  }
}

}  // namespace
