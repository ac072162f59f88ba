#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/Base64.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, PadsTheLastGroup) {
  struct Caso {
    const char* entrada;
    const char* salida;
  };
  const Caso casos[] = {{"", ""},
                        {"f", "Zg=="},
                        {"fo", "Zm8="},
                        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="},
                        {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"}};
  for (const auto& c : casos) EXPECT_EQ(CodificaBase64(Bytes(c.entrada)), c.salida) << c.entrada;
}

TEST(Base64, RoundTripsAnyBytes) {
  std::vector<std::uint8_t> todos;
  for (int i = 0; i < 256; ++i) todos.push_back(static_cast<std::uint8_t>(i));
  todos.push_back(0);
  for (std::size_t n = 0; n <= todos.size(); n += 37) {
    std::vector<std::uint8_t> parte(todos.begin(), todos.begin() + static_cast<long>(n));
    const std::string texto = CodificaBase64(parte);
    EXPECT_EQ(texto.size(), (n + 2) / 3 * 4);
    EXPECT_EQ(texto.find('\n'), std::string::npos);
    EXPECT_EQ(DecodificaBase64(texto), parte) << n;
  }
}

TEST(Base64, DecoderStopsAtTheFirstCharacterOutsideTheAlphabet) {
  std::vector<std::uint8_t> datos(100, 0xAB);
  std::string texto = CodificaBase64(datos);
  texto.insert(76, "\n");
  EXPECT_EQ(DecodificaBase64(texto).size(), 57u);

  EXPECT_TRUE(DecodificaBase64("=Zm9v").empty());
  EXPECT_TRUE(DecodificaBase64("").empty());
  EXPECT_EQ(DecodificaBase64("Zm9vY").size(), 3u);  // a lone fifth character is dropped
  EXPECT_EQ(DecodificaBase64("Zm9vYm").size(), 4u);
  EXPECT_EQ(DecodificaBase64("Zm9v\xc3\xa1Zm9v").size(), 3u);  // accented letter stops it
}

}  // namespace
