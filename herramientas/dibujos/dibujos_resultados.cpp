// Pictures of the results window.
#include "Dibujos.h"

namespace dibujos {

std::vector<Dibujo> DibujosResultados() { return {}; }

}  // namespace dibujos
