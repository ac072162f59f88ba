#pragma once
// Base64 (RFC 4648, standard alphabet, '=' padding, no line breaks) for the
// pictures that project files carry as PNG data URIs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::string CodificaBase64(const std::uint8_t* datos, std::size_t longitud);
std::string CodificaBase64(const std::vector<std::uint8_t>& datos);

// Never fails: decoding stops at the end, at the first '=' or at the first
// character outside the alphabet; an incomplete last group gives what it holds.
std::vector<std::uint8_t> DecodificaBase64(std::string_view texto);
