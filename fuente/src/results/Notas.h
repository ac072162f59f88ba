#pragma once
// The certifier's texts of the results window: ten-line notes kept per visit and per
// improvement measure, the dates of the visits and the measures chosen for the certificate.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct EstudioModificaciones;

namespace resultados {

inline constexpr int kLineasNota = 10;
inline constexpr std::string_view kMensajeDiezLineas =
    "Se han definido más de 10 líneas, se recorta el texto a las 10 primeras líneas";

struct NotaGuardada {
  std::array<std::string, kLineasNota> entradas;  // rows 1 to 10, empty where missing
  bool recortada = false;                         // more than ten rows: the memo is refilled from `entradas`
};

// The ten entries of a memo's rows as it shows them (wrapped rows count; a last empty row
// does not).
NotaGuardada GuardaNota(const std::vector<std::string>& filas);
// The lines a memo shows for ten entries: up to the last that holds text.
std::vector<std::string> LineasNota(const std::string* entradas);

// Slots 2 to 285 whose mark is exactly 1, in slot order.
std::vector<int> MedidasElegidas(const EstudioModificaciones& e);
// Caption of measure line k (1..3) for a slot.
std::string TituloMedida(int k, int ranura);

}  // namespace resultados
