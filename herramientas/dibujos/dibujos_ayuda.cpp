// Pictures of the help buttons of the building window.
#include "Dibujos.h"

namespace dibujos {

std::vector<Dibujo> DibujosAyuda() { return {}; }

}  // namespace dibujos
