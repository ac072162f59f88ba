// Pictures of the systems window and its scheme pictures.
#include "Dibujos.h"

namespace dibujos {

std::vector<Dibujo> DibujosEquipos() { return {}; }

}  // namespace dibujos
