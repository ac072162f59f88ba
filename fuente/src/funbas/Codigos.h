#pragma once
// Short codes: glass build-ups of an inspection report, material picture codes
// and the labels of energy carriers.

#include <string>
#include <string_view>

namespace TFunBas {

// Position of a glass build-up in the program's lists; 0 for a code outside the list.
int IndiceVidrio(std::string_view codigo);
int IndiceDobleVidrio(std::string_view codigo);
int IndiceDobleVidrio2(std::string_view codigo);
// True for the two-letter material codes that have a picture of their own.
bool EsCodigoMaterial(std::string_view codigo);
// Capitalised label of a carrier for the certificate report; "" for other texts.
std::string EtiquetaCombustible(std::string_view combustible);

}  // namespace TFunBas
