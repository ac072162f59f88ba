#pragma once
// Small helpers of the main window that need no window: number text with a
// decimal comma, construction group of an element slot, surface coefficients,
// folder of a path.

#include <string>
#include <string_view>

// Fixed notation with `decimales` digits and a decimal comma, whatever the locale.
std::string FormatoComa(float valor, int decimales);

// Construction group of a slot name ("MuroExt1" -> "Muros_exterior-interior").
// A name that is no slot leaves `grupoSeleccionado` as it was; the result is
// always the (possibly updated) `grupoSeleccionado`.
std::string CategoriaPorNombre(std::string_view nombre, std::string& grupoSeleccionado);

// Surface heat-transfer coefficient (W/m2K) of a group, side "he" or "hi";
// 0 for a group or side outside the table.
float CoeficienteSuperficial(std::string_view grupo, std::string_view lado);

// Part of a path before its last '/' or '\'; the path itself when it has neither.
std::string DirectorioDeRuta(std::string ruta);

// Full path of the running program file ("" when the system cannot tell).
std::string RutaEjecutable();

// Text between double quotes.
std::string EntreComillas(const std::string& texto);

// Integer in decimal.
std::string TextoDeEntero(int valor);
