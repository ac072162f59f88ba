#pragma once
// Vocabulary of element slots (the 52 compositions of a building), of element
// families and of orientations.

#include <string>
#include <string_view>

namespace TFunBas {

constexpr int kNumElementos = 52;

// Slot name -> index 0 to 51; -1 for a name that is not a slot.
int IndiceElemento(std::string_view nombre);
// Slot index -> name; "" outside 0 to 51.
std::string NombreElemento(int indice);
// What the building window's pages show for a slot: page, group caption and, where
// the group has several rows, the row's caption ("Cubiertas, Otras Cubiertas Tipo 1:
// Medianeras"); "" outside 0 to 51.
std::string RotuloElemento(int indice);
// Family of a slot name ("MuroExt", "MuroInt", ...); "" when it has none.
std::string TipoElemento(std::string_view nombre);
// "NORTE"/"N" 0 ... "SOMBRA"/"SOM" 7; -1 for any other text.
int IndiceOrientacion(std::string_view orientacion);

}  // namespace TFunBas
