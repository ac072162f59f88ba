// Pictures of thermal bridges, surroundings, roofs and floors.
#include "Dibujos.h"

namespace dibujos {

std::vector<Dibujo> DibujosEnvolvente() { return {}; }

}  // namespace dibujos
