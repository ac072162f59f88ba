/*
 * Builds the fixed table that gives each opaque slot of a zone its key suffix, group, name and
 * orientation, and looks up the same texts for glazing columns. A position in that table is the
 * slot number that IndiceOpaco computes and that indexes HandlesZona::opacos, so the three have to
 * agree. AnadeEntrada puts entries in the map and the handle arrays keep pointers to them, so
 * Dimensiona has to clear those pointers whenever the map is emptied. Reinicia takes the whole
 * state back to its starting values.
 */
#include "engine/preproceso/MapaElementos.h"

#include "engine/preproceso/EstadoPreproceso.h"

namespace engine::preproceso {

namespace {

// The order of the loops fixes the slot numbers. IndiceOpaco repeats it as hand-written offsets
// (3, 21, 23, 25, 55 and so on) and nothing here checks one against the other, so a family added,
// moved or resized needs kNumOpacos and those offsets changed too.
std::array<DefOpaco, kNumOpacos> ConstruyeOpacos() {
  std::array<DefOpaco, kNumOpacos> t{};
  int i = 0;
  const auto pon = [&](std::string sufijo, std::string_view subgrupo, std::string elemento, std::string_view orient,
                       FamiliaOpaco f, int k, int o) {
    // No bounds check on i: the loops make 3 + 18 + 2 + 2 + 30 + 5 * 2 + 3 = 68 calls, exactly
    // kNumOpacos, and one more would write past the array.
    t[static_cast<std::size_t>(i++)] = DefOpaco{std::move(sufijo), subgrupo, std::move(elemento), orient, f, k, o};
  };
  // The second and third instance of a family carry its number; the first none.
  const auto num = [](int k) { return k == 0 ? std::string() : std::to_string(k + 1); };
  for (int k = 0; k < 3; ++k)
    pon("-CubHzExt" + num(k), "Cubiertas", "HzExt" + std::to_string(k + 1), "HORIZONTAL",
        FamiliaOpaco::CubiertaHorizontal, k, -1);
  for (int o = 0; o < 6; ++o)
    for (int k = 0; k < 3; ++k)
      pon("-CubIncli30" + std::string(kLetrasOrientacion[o]) + num(k), "Cubiertas", "Incli30" + std::to_string(k + 1),
          kTextosOrientacion[o], FamiliaOpaco::CubiertaInclinada, k, o);
  for (int k = 0; k < 2; ++k)
    pon("-CubAbuarL_B" + num(k), "Cubiertas", "AbuarL_B" + std::to_string(k + 1), "", FamiliaOpaco::CubiertaBuhardilla,
        k, -1);
  for (int k = 0; k < 2; ++k)
    pon("-CubTerreno" + num(k), "Cubiertas", "Terreno" + num(k), "", FamiliaOpaco::CubiertaTerreno, k, -1);
  // The type runs fastest: type 3 facing SO (k = 2, o = 2) lands on 25 + 2 * 5 + 2 = 37 with the
  // suffix "-Muro3SO".
  for (int o = 0; o < 6; ++o)
    for (int k = 0; k < 5; ++k)
      pon("-Muro" + std::to_string(k + 1) + std::string(kLetrasOrientacion[o]), "Muros", "Muro" + std::to_string(k + 1),
          kTextosOrientacion[o], FamiliaOpaco::MuroExterior, k, o);
  for (int k = 0; k < 2; ++k)
    pon("-MuroLocalNoHabL_N" + num(k), "Muros", "LocalNoHabL_N" + std::to_string(k + 1), "",
        FamiliaOpaco::MuroLocalNoHabitable, k, -1);
  for (int k = 0; k < 2; ++k)
    pon("-MuroTerreno" + num(k), "Muros", "MuroTerreno" + std::to_string(k + 1), "", FamiliaOpaco::MuroTerreno, k, -1);
  for (int k = 0; k < 2; ++k)
    pon("-SueloExt" + num(k), "Suelos", "Ext" + std::to_string(k + 1), "", FamiliaOpaco::SueloExterior, k, -1);
  for (int k = 0; k < 2; ++k)
    pon("-SueloLocalNoHabL_N" + num(k), "Suelos", "LocalNoHabL_N" + std::to_string(k + 1), "",
        FamiliaOpaco::SueloLocalNoHabitable, k, -1);
  for (int k = 0; k < 2; ++k)
    pon("-SueloVacioSanitario" + num(k), "Suelos", "VacioSanitario" + std::to_string(k + 1), "",
        FamiliaOpaco::SueloVacioSanitario, k, -1);
  for (int k = 0; k < 3; ++k)
    pon("-SueloTerreno" + num(k), "Suelos", "Terreno" + std::to_string(k + 1), "", FamiliaOpaco::SueloTerreno, k, -1);
  return t;
}

}  // namespace

const std::array<DefOpaco, kNumOpacos>& DefinicionesOpacos() {
  // Built on the first call and shared from then on; its string_views point to literals and
  // constexpr arrays, so they stay valid.
  static const std::array<DefOpaco, kNumOpacos> tabla = ConstruyeOpacos();
  return tabla;
}

std::string_view SufijoHueco(int columna, int tipoHueco) {
  // clang-format off
  static constexpr std::array<std::string_view, NumColumnasHuecos> kPlano{"-N-G-",  "-O-G-",  "-SO-G-",  "-S-G-",
                                                                          "-SE-G-", "-E-G-",  "",        "-LH-G-",
                                                                          "-NE-G-", "-NO-G-"};
  static constexpr std::array<std::string_view, NumColumnasHuecos> kLucernario{"-LN-G-",  "-LO-G-", "-LSO-G-", "-LS-G-",
                                                                               "-LSE-G-", "-LE-G-", "",        "-LH-G-",
                                                                               "-LNE-G-", "-LNO-G-"};
  // clang-format on
  if (columna < 0 || columna >= NumColumnasHuecos) return {};
  // Kind 2 takes the L suffixes, any other kind the plain ones; column 7 reads "-LH-G-" in both.
  return tipoHueco == 2 ? kLucernario[static_cast<std::size_t>(columna)] : kPlano[static_cast<std::size_t>(columna)];
}

std::string_view OrientacionHueco(int columna) {
  if (columna == 7) return "HORIZONTAL";
  if (columna == kColumnaNorEste) return "NORESTE";
  if (columna == kColumnaNorOeste) return "NOROESTE";
  if (columna >= 0 && columna < 6) return kTextosOrientacion[static_cast<std::size_t>(columna)];
  return {};
}

void HandlesMapa::Dimensiona(int nz, int ng) {
  numZonas = nz;
  numHuecos = ng;
  zonas.assign(static_cast<std::size_t>(nz), HandlesZona{});
  // Zone varies fastest, as Hueco() computes with numZonas as stride. Every handle starts null,
  // which readers take as "no such window".
  huecos.assign(static_cast<std::size_t>(ng) * NumColumnasHuecos * static_cast<std::size_t>(nz), nullptr);
}

Valores& AnadeEntrada(Registrador& mapa, const std::string& clave) {
  // std::map nodes never move, so the reference stays valid while the map is not emptied.
  return mapa.valores_type.try_emplace(clave).first->second;
}

void EstadoPreproceso::Reinicia(int numZonas) {
  // Leaves no handles; Preprocesa sizes them again, whereas the air flows get their final size
  // here.
  mapa.Dimensiona(0, 0);
  AlturaEdificio = 0;
  CaudalTotalAire.assign(static_cast<std::size_t>(numZonas), 0.0f);
  CaudalTotalAireVentanasAbiertas.assign(static_cast<std::size_t>(numZonas), 0.0f);
  sol = SolMensual{};
}

}  // namespace engine::preproceso
