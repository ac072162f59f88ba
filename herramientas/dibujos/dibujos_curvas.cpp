// Pictures of the curves window and the ventilation group.
#include "Dibujos.h"

namespace dibujos {

std::vector<Dibujo> DibujosCurvas() { return {}; }

}  // namespace dibujos
