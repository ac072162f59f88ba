#pragma once
// What the floor areas stored with a service are for: hot water is served over the area the
// service gives, while heating and cooling are shared among the services by their installed
// capacity (a seasonal-efficiency service serves the whole floor), whatever area it stores.

#include <string>

class SistemaResidencial;

namespace sistemas {

// The sentence the systems window shows under a service's data; "" for a kind without areas.
std::string TextoAreasServicio(const SistemaResidencial& servicio);

}  // namespace sistemas
