/*
 * Walks two texts in step, one line from each at a time, and reports the first pair that differs,
 * numbered from 1.
 */
#include "Diferencias.h"

namespace pruebas {

std::string firstDifference(const std::string& a, const std::string& b) {
  std::size_t ia = 0, ib = 0;
  for (int linea = 1;; ++linea) {
    const std::size_t fa = a.find('\n', ia), fb = b.find('\n', ib);
    // The last line has no newline after it: npos makes substr take the rest.
    const std::string la = a.substr(ia, fa == std::string::npos ? std::string::npos : fa - ia);
    const std::string lb = b.substr(ib, fb == std::string::npos ? std::string::npos : fb - ib);
    if (la != lb) return "line " + std::to_string(linea) + ":\n" + la + "\n" + lb;
    if (fa == std::string::npos || fb == std::string::npos) return "";
    ia = fa + 1;
    ib = fb + 1;
  }
}

}  // namespace pruebas
