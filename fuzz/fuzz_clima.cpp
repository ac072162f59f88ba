// The climate file reader: any bytes give a reading, an incomplete file or a
// refusal, never a crash; every hour it lets in is in range and goes through
// the hourly table's rounding and text without undefined behaviour.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "ApoyoFuzz.h"
#include "engine/Clima.h"
#include "engine/TablaHoraria.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::Carpeta carpeta("talvo-fuzz-clima");
  const auto ruta = carpeta / "Zona.met";
  fuzz::EscribeFichero(ruta, std::string_view(reinterpret_cast<const char*>(data), size));
  const engine::LecturaClima l = engine::LeeFicheroClima(ruta);
  fuzz::Comprueba(l.horasLeidas >= 0 && l.horasLeidas <= engine::kHorasAno, "hour count out of range");
  if (l.estado == engine::EstadoClima::NoSeAbre) return 0;
  fuzz::Comprueba(l.clima != nullptr, "a read file without its hours");
  fuzz::Comprueba((l.estado == engine::EstadoClima::Leido) == (l.horasLeidas == engine::kHorasAno),
                  "complete and incomplete disagree with the count");
  char buf[64];
  for (int h = 1; h <= l.horasLeidas; ++h) {
    const engine::HoraClima& x = l.clima->horas[static_cast<std::size_t>(h)];
    for (float v : {x.temperatura, x.temperaturaCielo, x.directaHorizontal, x.difusaHorizontal, x.humedadAbsoluta,
                    x.humedadRelativa, x.azimut, x.cenit}) {
      fuzz::Comprueba(std::isfinite(v), "a climate value that is not finite");
      engine::tabla_horaria::Formatea(v, 5, buf);
      engine::tabla_horaria::Redondea(v, 2);
    }
    const engine::SolHora s = engine::CalculaSolHora(x.cenit, x.azimut, x.directaHorizontal, x.difusaHorizontal);
    for (float v : s.plano) engine::tabla_horaria::Formatea(v, 2, buf);
    for (float v : s.hueco) engine::tabla_horaria::Formatea(v, 2, buf);
  }
  return 0;
}
