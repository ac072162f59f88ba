#pragma once
// Numbers on the pages of the building window: one display form for every
// edit and label, and the value a field keeps, which is the value shown.

#include <string>

namespace edificio {

// Fixed notation with the field's `decimales` and the system's separator. No
// cut to a few significant digits and no exponent form: 123456 with one
// decimal is "123456,0".
std::string MuestraNumero(double valor, int decimales, char separador);
// The value a field stores: the number its display form reads back as, so
// that the model holds exactly what the page shows (12.34 at 1 decimal: 12.3).
float RedondeaDecimales(double valor, int decimales);

}  // namespace edificio
