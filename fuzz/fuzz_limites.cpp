// The code-limit tables (ValorMaximoU.xml, Klimite.xml, RadJulio.xml,
// Accesorios.xml): any bytes as each in turn, beside the program's own others.
// Each is read or refused with its parse message, and every value a row gives
// is a number a field can hold.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ApoyoFuzz.h"
#include "dominio/TablasLimites.h"
#include "platform/RecordingDialog.h"
#include "platform/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  platform::RecordingDialog dialogo;
  static fuzz::Carpeta carpeta("talvo-fuzz-limites");
  static const fs::path programa = fuzz::CarpetaProgramaReal(carpeta);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const FormaTablaLimites* forma : TablasLimitesEnviadas()) {
    const fs::path ruta = programa / "database" / std::string(forma->fichero);
    const std::string original = fuzz::LeeFichero(fs::path(TALVO_PROGRAMA) / "database" / std::string(forma->fichero));
    fuzz::EscribeFichero(ruta, bytes);
    std::string error;
    const auto tablas = TablasLimites::Lee(programa, &error);
    fuzz::EscribeFichero(ruta, original);
    if (!tablas) {
      fuzz::Comprueba(!error.empty(), "a refused limit table without a message");
      continue;
    }
    // Every key the bytes name, looked up as the pages do.
    const platform::XmlOpenResult r = platform::parseXml(bytes, forma->raiz);
    if (!r.ok) continue;
    for (platform::XmlNode fila = r.root.child(0); !fila.isEmpty(); fila = fila.nextSibling()) {
      const FilaLimites* f = tablas->Fila(*forma, fila.attribute(forma->clave));
      if (!f) continue;
      for (std::size_t i = 0; i < forma->atributos.size(); ++i)
        if (const auto v = f->Valor(i)) fuzz::Comprueba(std::isfinite(*v), "a limit no field can hold");
    }
  }
  return 0;
}
