// Number and date conversion of the files, with their round trips: what is
// read is written back to a text that reads to the same value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "ApoyoFuzz.h"
#include "engine/TablaHoraria.h"
#include "funbas/Parametros.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "project/EscritorProyectoFormato.h"
#include "project/LectorProyectoComun.h"

namespace {

// Text that does not parse is skipped, since only values that were read have a round trip to keep.
void Reales(std::string_view t) {
  if (const auto d = platform::parseDouble(t)) {
    if (std::isfinite(*d)) {
      // Exact equality is intended: the shortest text must still identify the same double, and it
      // is written with a comma, so the parser has to accept that separator.
      const auto otra = platform::parseDouble(platform::formatShortest(*d, ','));
      fuzz::Comprueba(otra && *otra == *d, "formatShortest does not read back");
      platform::formatFixed(*d, 2, ',');
    }
    // Outside the finite check on purpose of coverage: whatever was parsed, however large, goes
    // through both conversions to int.
    platform::roundSaturated(*d);
    platform::truncateToInt(*d);
  }
  if (const auto n = platform::parseInt(t)) {
    const auto otro = platform::parseInt(platform::formatInt(*n));
    fuzz::Comprueba(otro && *otro == *n, "formatInt does not read back");
  }
}

// The project part: a single-precision field read, written, read again.
void CampoProyecto(std::string_view t) {
  const float v = lector::Numero(t);
  // Has to come before the round trip, because a NaN is unequal even to itself and would be
  // reported there as a lost value.
  fuzz::Comprueba(std::isfinite(v), "a number field read a value that is not finite");
  const std::string escrito = NumeroProyecto(v, 2);
  const float otra = lector::Numero(escrito);
  // The 2 passed to NumeroProyecto must not cost precision: a field read as 0.125 has to come back
  // as 0.125, not 0.13.
  fuzz::Comprueba(otra == v, "a number field does not survive write and read");
  fuzz::Comprueba(NumeroProyecto(otra, 2) == escrito, "a number field's text is not stable");
  lector::Truncado(v);
  lector::NumeroTruncado(t);
  TFunBas::NumeroDeTexto(t);
  TFunBas::LeeReal(t);
  TFunBas::LeeEntero(t);
}

void Fechas(std::string_view t) {
  const auto f = platform::readDate(t);
  if (!f) return;
  // Both sides are optionals, so a written date that cannot be read compares unequal to f and is
  // reported as well.
  fuzz::Comprueba(platform::readDate(platform::formatDateIso(*f)) == f, "an ISO date does not read back");
  fuzz::Comprueba(platform::readDate(platform::formatDateShort(*f)) == f, "a short date does not read back");
}

// The hourly table's text: rounding and formatting agree for every float.
void TablaHoraria(const std::uint8_t* data, std::size_t size) {
  // Four bytes make the float and the fifth the number of decimals; shorter input has nothing to
  // test.
  if (size < 5) return;
  float v;
  // Copying the bytes avoids a misaligned read and lets every bit pattern through, infinities and
  // NaN included.
  std::memcpy(&v, data, sizeof v);
  // The remainder keeps decimals within 0 to 10; a byte of 13 gives 2.
  const int decimales = data[4] % 11;
  char buf[64];
  const int n = engine::tabla_horaria::Formatea(v, decimales, buf, '.');
  // The largest float has 39 integer digits; with sign, point and 10 decimals that is 51
  // characters, which fits the buffer.
  fuzz::Comprueba(n > 0 && n < 64, "table text length");
  const float r = engine::tabla_horaria::Redondea(v, decimales);
  if (std::isfinite(v)) {
    const auto leido = platform::parseDouble(std::string_view(buf, static_cast<std::size_t>(n)));
    // The text is parsed as a double, then narrowed to float, because Redondea returns a float and
    // the two must match exactly.
    fuzz::Comprueba(leido && static_cast<float>(*leido) == r, "table text and rounded value disagree");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::RecordingDialog dialogo;
  const std::string_view t(reinterpret_cast<const char*>(data), size);
  Reales(t);
  CampoProyecto(t);
  Fechas(t);
  TablaHoraria(data, size);
  return 0;
}
