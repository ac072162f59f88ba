// Pictures of the windows page.
#include "Dibujos.h"

namespace dibujos {

std::vector<Dibujo> DibujosHuecos() { return {}; }

}  // namespace dibujos
