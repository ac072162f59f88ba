#pragma once
// The numbers of a building a calculation reads that are no finite number: the one
// check the window, the certification and the imports share.

#include <string>

class Edificio;

namespace TFunBas {

// The first number of the model that is NaN or infinite, or (for the use's loads and
// profiles, the panels' peak, the pumps and the curves) outside its page's entry, named with its place
// ("El campo 'Alto_m' del grupo de huecos 'G1' tiene el valor NaN, ..."); "" when
// every number a calculation reads is finite.
std::string CampoNoNumerico(const Edificio& edificio);

}  // namespace TFunBas
