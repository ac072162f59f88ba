#include "funbas/Exigencias.h"

#include <array>

namespace TFunBas {

namespace {

constexpr std::array<std::string_view, 5> kClaves{"HE0", "HE1Kq", "HE1Klim", "HE4", "HE3"};

// By type of work, in the order of kTiposObra. "HE1Klim" is whether the U limits judge
// every element ("SI") or, in a reform of any share of the envelope, only the elements
// renewed ("NO", HE1 3.1.1.2 and 3.1.3.3); the K limit is what a reform above 25 % adds.
// "HE3" (HE3 §1.1 b): an intervention that renews or extends the lighting installation or
// changes the use; a reform of the envelope, the systems or the hot water leaves it alone.
constexpr std::array<std::array<bool, 5>, 10> kAplica{{
    {true, true, true, false, true},
    {true, true, true, true, true},
    {true, true, false, true, false},
    {false, false, false, true, false},
    {true, true, false, false, false},
    {false, false, false, false, false},
    {true, true, false, true, false},
    {false, false, false, true, false},
    {false, true, false, false, false},
    {false, false, false, false, false},
}};

}  // namespace

std::string ExigenciaAplicable(std::string_view clave, ModoTrabajo modoTrabajo, std::string_view tipo) {
  if (EsNuevo(modoTrabajo)) return "SI";
  // HE5 (its section 1): extensions, integral renovations and changes of use.
  if (clave == "HE5") {
    for (std::string_view t : kTiposObra)
      if (t == tipo) return tipo == kTiposObra[0] || tipo == kTiposObra[1] || tipo == kTiposObra[2] ? "SI" : "NO";
    return {};
  }
  for (std::size_t c = 0; c < kClaves.size(); ++c) {
    if (kClaves[c] != clave) continue;
    for (std::size_t o = 0; o < kTiposObra.size(); ++o)
      if (kTiposObra[o] == tipo) return kAplica[o][c] ? "SI" : "NO";
  }
  return {};
}

bool ExigenciaSeAplica(std::string_view clave, ModoTrabajo modoTrabajo, std::string_view tipo) {
  return ExigenciaAplicable(clave, modoTrabajo, tipo) == "SI";
}

}  // namespace TFunBas
