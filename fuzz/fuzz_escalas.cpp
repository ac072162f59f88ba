// The rating-scale table (Localidades.xml): any bytes read as it, every zone and
// type it names loaded into a record as a calculation does, and a letter given on
// each scale loaded. A scale is finite and rising, a letter is "A" to "G".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ApoyoFuzz.h"
#include "engine/contabilidad/Escala.h"
#include "engine/contabilidad/Letras.h"
#include "platform/RecordingDialog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace C = engine::contabilidad;
  platform::RecordingDialog dialogo;
  const C::TablaLocalidades t = C::ParseaTablaLocalidades(std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::Comprueba(t.error.empty() || t.entradas.empty(), "a refused table with entries");
  static const char* kZonas[] = {"A3", "B4", "C1", "C2", "D3", "E1", "alfa2c", "B3c", "D1c", ""};
  for (const char* zona : kZonas)
    for (int tipologia : {0, 1, 2, 4})
      for (ModoTrabajo modo : {ModoTrabajo::Nuevo, ModoTrabajo::Existente}) {
        BaseCalculo bc;
        C::LlenaEscala(t, {zona, tipologia, modo, "Reforma"}, bc);
        for (const auto& fila : bc.LimitesCalificacion)
          for (float l : fila) fuzz::Comprueba(std::isfinite(l), "a scale boundary no field can hold");
        for (float r : bc.ValoresReferencia) fuzz::Comprueba(std::isfinite(r), "a reference no field can hold");
        for (int c = 0; c < LimiteBC::NumColumnas; ++c) {
          if (!C::EscalaEstablecida(bc.LimitesCalificacion, c)) continue;
          for (float v : {0.0f, bc.LimitesCalificacion[2][c], 1e30f}) {
            const std::string letra = C::LetraColumna(v, bc.LimitesCalificacion, c, EsNuevo(modo));
            fuzz::Comprueba(letra.size() == 1 && letra[0] >= 'A' && letra[0] <= 'G', "a letter outside A to G");
          }
        }
      }
  return 0;
}
