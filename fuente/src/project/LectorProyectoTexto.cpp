#include "project/LectorProyectoTexto.h"

#include <fstream>

namespace lector {

namespace {
using L = LectorTexto;
constexpr VersionTexto kVersiones[] = {
    {"TALVO_v2.1", L::Ninguno, true},   {"TALVO v_2.1", L::Ninguno, true},  {"TALVO v_2.2", L::Texto22, true},
    {"TALVO v2.0", L::Texto20, true},   {"TALVO v2.2", L::Texto20, true},   {"TALVO v2.3", L::Texto20, true},
    {"TALVO v2.4", L::Texto24, true},   {"TALVO v2.5", L::Texto24, true},   {"TALVO v2.6", L::Texto24, true},
    {"TALVO v2.7", L::Texto24, true},   {"TALVO v4.0", L::Texto24, true},   {"TALVO v4.1", L::Texto24, true},
    {"TALVO v4.2", L::Texto24, true},   {"TALVO v5.0", L::Texto24, false},  {"TALVO v5.01", L::Texto24, false},
    {"TALVO v5.02", L::Texto24, false}, {"TALVO v5.03", L::Texto24, false}, {"TALVO v5.04", L::Texto24, false},
    {"TALVO v5.05", L::Texto24, false}, {"TALVO v5.06", L::Texto24, false}, {"TALVO v5.07", L::Texto24, false},
    {"TALVO v5.08", L::Texto24, false}, {"TALVO v5.09", L::Texto24, false}, {"TALVO v5.10", L::Texto24, false},
    {"TALVO v5.11", L::Texto24, false}, {"TALVO v6.01", L::Texto24, false},
};
}  // namespace

const VersionTexto* BuscaVersionTexto(std::string_view etiqueta) {
  for (const VersionTexto& v : kVersiones)
    if (v.etiqueta == etiqueta) return &v;
  return nullptr;
}

std::string SinFinDeLinea(std::string linea) {
  // Files written on Windows end their lines with "\r\n".
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  return linea;
}

CabeceraTexto LeeCabeceraTexto(const std::filesystem::path& fichero) {
  CabeceraTexto c;
  std::ifstream in(fichero, std::ios::binary);
  if (!in) return c;
  std::string linea;
  if (!std::getline(in, linea)) return c;
  c.primeraLinea = SinFinDeLinea(linea);
  c.valida = c.primeraLinea == "*Version" || c.primeraLinea == "*[S] Version";
  if (c.primeraLinea == "*[S] Version" && std::getline(in, linea)) c.etiqueta = SinFinDeLinea(linea);
  return c;
}

}  // namespace lector
