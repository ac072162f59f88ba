#include "building/FilasOpacas.h"

#include <algorithm>
#include <array>

#include "model/Recinto.h"
#include "model/RegistrosEdificio.h"

namespace {

using F = FamiliaOpaca;
using L = LimiteU;
constexpr auto M = PaginaOpaca::Muros;

// clang-format off
constexpr std::array<FilaOpaca, 17> kFilas{{
    {"MuroExt1", M, F::MuroExt, 0, "UMURO1", "NombreMuroExt1", "SBMuroExt1", "MuroExt", RMuroExt1Reh,     "CBMuroExt1", L::MuroMax},
    {"MuroExt2", M, F::MuroExt, 1, "UMURO2", "NombreMuroExt2", "SBMuroExt2", "MuroExt", RMuroExt1Reh + 1, "CBMuroExt2", L::MuroMax},
    {"MuroExt3", M, F::MuroExt, 2, "UMURO3", "NombreMuroExt3", "SBMuroExt3", "MuroExt", RMuroExt1Reh + 2, "CBMuroExt3", L::MuroMax},
    {"MuroExt4", M, F::MuroExt, 3, "UMURO4", "NombreMuroExt4", "SBMuroExt4", "MuroExt", RMuroExt1Reh + 3, "CBMuroExt4", L::MuroMax},
    {"MuroExt5", M, F::MuroExt, 4, "UMURO5", "NombreMuroExt5", "SBMuroExt5", "MuroExt", RMuroExt1Reh + 4, "CBMuroExt5", L::MuroMax},
    {"MuroOtro3", M, F::MuroOtro, 0, "UMUROOL1", "NombreMuroLN1", "SBMuroLN1", "MuroOtro", RMuroOLocal1Reh, "CBMuroOLocal1", std::nullopt},
    {"MuroExt6", M, F::MuroOtro, 0, "UMUROOL3", "NombreMuroNE1", "SBMuroNE1", "MuroOtro", -1, "", std::nullopt},
    {"MuroTerr1", M, F::MuroOtro, 0, "UMUROTE1", "NombreMuroTerr1", "SBMuroTerr1", "MuroTerr", RMuroTerreno1Reh, "CBMuroTerreno1", std::nullopt},
    {"MuroOtro1", M, F::MuroOtro, 0, "UMUROADI", "NombreMuroMedianera1", "SBMuroMedianera1", "MuroAdi", RMuroDusoMedianera1Reh, "CBMuroDusoMedianera1", L::ParticionMedianeraMax},
    {"MuroOtro2", M, F::MuroOtro, 0, "UMUROPI", "NombreMuroPart1", "SBMuroPart1", "MuroInt", RMuroInteriorMUso1Reh, "CBMuroInteriorMUso1", L::ParticionesIntMaxV},
    {"MuroOtro8", M, F::MuroOtro, 0, "UMUROPID", "NombreMuroPartD1", "SBMuroPartD1", "MuroInt", RMuroInteriorDUso1Reh, "CBMuroInteriorDUso1", L::ParticionesDUsoMax},
    {"MuroOtro7", M, F::MuroOtro, 1, "UMUROOL12", "NombreMuroLN2", "SBMuroLN2", "MuroOtro", RMuroOLocal1Reh + 1, "CBMuroOLocal2", std::nullopt},
    {"MuroExt7", M, F::MuroOtro, 1, "UMUROOL32", "NombreMuroNE2", "SBMuroNE2", "MuroOtro", -1, "", std::nullopt},
    {"MuroTerr2", M, F::MuroOtro, 1, "UMUROTE12", "NombreMuroTerr2", "SBMuroTerr2", "MuroTerr", RMuroTerreno1Reh + 1, "CBMuroTerreno2", std::nullopt},
    {"MuroOtro5", M, F::MuroOtro, 1, "UMUROADI2", "NombreMuroMedianera2", "SBMuroMedianera2", "MuroAdi", RMuroDusoMedianera1Reh + 1, "CBMuroDusoMedianera2", L::ParticionMedianeraMax},
    {"MuroOtro6", M, F::MuroOtro, 1, "UMUROPI2", "NombreMuroPart2", "SBMuroPart2", "MuroInt", RMuroInteriorMUso1Reh + 1, "CBMuroInteriorMUso2", L::ParticionesIntMaxV},
    {"MuroOtro9", M, F::MuroOtro, 1, "UMUROPID2", "NombreMuroPartD2", "SBMuroPartD2", "MuroInt", RMuroInteriorDUso1Reh + 1, "CBMuroInteriorDUso2", L::ParticionesDUsoMax},
}};
// clang-format on

}  // namespace

std::span<const FilaOpaca> FilasOpacas() { return kFilas; }

std::span<const FilaOpaca> FilasDePagina(PaginaOpaca pagina) {
  const auto a = std::find_if(kFilas.begin(), kFilas.end(), [&](const FilaOpaca& f) { return f.pagina == pagina; });
  const auto b = std::find_if(a, kFilas.end(), [&](const FilaOpaca& f) { return f.pagina != pagina; });
  return {a, b};
}

const FilaOpaca* FilaDeSlot(std::string_view slot) {
  for (const FilaOpaca& f : kFilas)
    if (f.slot == slot) return &f;
  return nullptr;
}

int UltimoTipo(const Construccion& c, FamiliaOpaca f) {
  switch (f) {
    case FamiliaOpaca::MuroExt: return c.UltimoTipoMuroExt;
    case FamiliaOpaca::MuroOtro: return c.UltimoTipoMuroOtro;
  }
  return 0;
}

bool FilaEnUso(const FilaOpaca& fila, const Construccion& c) {
  return fila.tipo == 0 || UltimoTipo(c, fila.familia) >= fila.tipo;
}
