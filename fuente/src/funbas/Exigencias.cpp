#include "funbas/Exigencias.h"

#include <array>

namespace TFunBas {

namespace {

constexpr std::array<std::string_view, 4> kClaves{"HE0", "HE1Kq", "HE1Klim", "HE4"};

struct FilaObra {
  std::string_view tipo;
  std::array<bool, 4> aplica;
};
constexpr std::array<FilaObra, 10> kObras{{
    {"Ampliación", {true, true, true, false}},
    {"Cambio de uso", {true, true, true, true}},
    {"Reforma >25% envolvente + Clima + ACS", {true, true, true, true}},
    {"Reforma <25% envolvente + Clima + ACS", {false, false, false, true}},
    {"Reforma >25% envolvente + Clima", {true, true, true, false}},
    {"Reforma <25% envolvente + Clima", {false, false, false, false}},
    {"Reforma >25% envolvente + ACS", {true, true, true, true}},
    {"Reforma <25% envolvente + ACS", {false, false, false, true}},
    {"Reforma >25% envolvente", {false, true, true, false}},
    {"Reforma <25% envolvente", {false, false, false, false}},
}};

}  // namespace

std::string ExigenciaAplicable(std::string_view clave, std::string_view modoTrabajo, std::string_view tipo) {
  if (modoTrabajo == "Nuevo") return "SI";
  if (modoTrabajo != "Existente") return {};
  for (std::size_t c = 0; c < kClaves.size(); ++c) {
    if (kClaves[c] != clave) continue;
    for (const FilaObra& f : kObras)
      if (f.tipo == tipo) return f.aplica[c] ? "SI" : "NO";
  }
  return {};
}

}  // namespace TFunBas
