// Pictures of the walls page and the construction database.
#include "Dibujos.h"

namespace dibujos {

std::vector<Dibujo> DibujosMuros() { return {}; }

}  // namespace dibujos
