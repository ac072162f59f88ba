#include "project/Base64.h"

#include <array>

namespace {

constexpr std::string_view kAlfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each byte in the alphabet, -1 for a byte the decoder does not accept.
constexpr std::array<int, 256> TablaInversa() {
  std::array<int, 256> t{};
  for (int& v : t) v = -1;
  for (std::size_t i = 0; i < kAlfabeto.size(); ++i) t[static_cast<unsigned char>(kAlfabeto[i])] = static_cast<int>(i);
  return t;
}
constexpr std::array<int, 256> kInversa = TablaInversa();

}  // namespace

std::string CodificaBase64(const std::uint8_t* datos, std::size_t longitud) {
  std::string salida;
  if (datos == nullptr || longitud == 0) return salida;
  salida.reserve((longitud + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= longitud; i += 3) {
    const unsigned b0 = datos[i], b1 = datos[i + 1], b2 = datos[i + 2];
    salida += kAlfabeto[b0 >> 2];
    salida += kAlfabeto[((b0 & 0x03u) << 4) | (b1 >> 4)];
    salida += kAlfabeto[((b1 & 0x0Fu) << 2) | (b2 >> 6)];
    salida += kAlfabeto[b2 & 0x3Fu];
  }
  const std::size_t resto = longitud - i;
  if (resto > 0) {
    const unsigned b0 = datos[i];
    const unsigned b1 = resto == 2 ? datos[i + 1] : 0u;
    salida += kAlfabeto[b0 >> 2];
    salida += kAlfabeto[((b0 & 0x03u) << 4) | (b1 >> 4)];
    if (resto == 2) {
      salida += kAlfabeto[(b1 & 0x0Fu) << 2];
      salida += '=';
    } else {
      salida += "==";
    }
  }
  return salida;
}

std::string CodificaBase64(const std::vector<std::uint8_t>& datos) {
  return CodificaBase64(datos.data(), datos.size());
}

std::vector<std::uint8_t> DecodificaBase64(std::string_view texto) {
  std::vector<std::uint8_t> salida;
  salida.reserve(texto.size() / 4 * 3 + 3);
  unsigned grupo[4] = {0, 0, 0, 0};
  int n = 0;
  for (char c : texto) {
    const int v = kInversa[static_cast<unsigned char>(c)];
    if (v < 0) break;  // '=' included
    grupo[n++] = static_cast<unsigned>(v);
    if (n == 4) {
      salida.push_back(static_cast<std::uint8_t>((grupo[0] << 2) | (grupo[1] >> 4)));
      salida.push_back(static_cast<std::uint8_t>(((grupo[1] & 0x0Fu) << 4) | (grupo[2] >> 2)));
      salida.push_back(static_cast<std::uint8_t>(((grupo[2] & 0x03u) << 6) | grupo[3]));
      n = 0;
    }
  }
  if (n >= 2) {
    for (int k = n; k < 4; ++k) grupo[k] = 0;
    salida.push_back(static_cast<std::uint8_t>((grupo[0] << 2) | (grupo[1] >> 4)));
    if (n == 3) salida.push_back(static_cast<std::uint8_t>(((grupo[1] & 0x0Fu) << 4) | (grupo[2] >> 2)));
  }
  return salida;
}
