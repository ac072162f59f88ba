#pragma once
// Default U values of the express definition (ValoresDefectoU.xml): one set of
// twelve per construction period and winter zone letter.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Element kinds of the table, in the order they are read.
enum ElementoU : int {
  UMurosExt = 0,  // external wall
  UMurosL_Ln,     // wall between the dwelling and an unconditioned space
  UMurosLn_Ext,   // external wall of that unconditioned space
  UCubExt,        // roof to the outside
  UCubL_Ln,       // ceiling to an attic or premises above
  UCubLn_Ext,     // roof of that attic
  USueloT,        // floor on the ground
  USueloExt,      // floor to the outside air (read, stored nowhere)
  USueloVs,       // floor over a crawl space
  USueloL_Ln,     // floor to a space below
  USueloLn_Ext,   // outer envelope of that space below
  UHueco,         // window (read, stored nowhere)
  NumElementosU = 12
};
inline constexpr std::array<const char*, NumElementosU> NombresElementosU = {
    "murosext", "murosl_ln", "murosln_ext", "cubext",    "cubl_ln",     "cubln_ext",
    "suelot",   "sueloext",  "suelovs",     "suelol_ln", "sueloln_ext", "hueco"};

inline constexpr std::array<const char*, 4> PeriodosConstruccion = {"Antes_1979", "1979-2013", "2013-2019",
                                                                    "Despues_2019"};

// The year of construction a text gives: a whole number of four figures,
// read as every number is; nothing for any other text.
std::optional<int> AnoDeTexto(std::string_view ano);

// Index in PeriodosConstruccion of the period a year of construction falls in
// (before 1979, to 2013, to 2019, after); -1 when the text is no year.
int PeriodoDeAno(std::string_view ano);

using ValoresU = std::array<float, NumElementosU>;

// Winter zone letter of a climate zone code, by exact comparison: "alfa",
// "A" .. "E", or "" for any other code (a lower-case "d3" included).
std::string LetraInviernoExpress(std::string_view zona);

// The twelve values of `periodo` and `letra` (names compared without regard to
// case), each through the validator under "CoefU" ("CoefUH" for windows).
// Nothing when the file cannot be read or holds no complete set for them:
// `motivo` then holds the message to show.
std::optional<ValoresU> LeeValoresDefectoU(const std::filesystem::path& fichero, const std::string& periodo,
                                           const std::string& letra, std::string& motivo);
