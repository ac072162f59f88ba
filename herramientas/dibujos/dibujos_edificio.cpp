// Pictures of the building window frame and general pages.
#include "Dibujos.h"

namespace dibujos {

std::vector<Dibujo> DibujosEdificio() { return {}; }

}  // namespace dibujos
