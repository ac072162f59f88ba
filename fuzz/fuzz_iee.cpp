// The inspection report import fed any bytes: a report that does not parse is
// refused with its message; one that parses fills a new building, which is
// then completed with the program's town table.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "ApoyoFuzz.h"
#include "app/ImportaIEE.h"
#include "dominio/TablasLocalidades.h"
#include "model/Edificio.h"
#include "platform/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InstalaFinRecuperable();
  static const std::shared_ptr<const TablasLocalidades> tablas = TablasLocalidades::Lee(TALVO_PROGRAMA);
  platform::RecordingDialog dialogo;
  const platform::XmlOpenResult r =
      platform::parseXml(std::string_view(reinterpret_cast<const char*>(data), size), "expediente");
  if (!r.ok) return 0;
  Edificio e;
  iee::ResultadoIEE resultado = iee::LeeInformeIEE(r.root, "/informes/informe.xml", e);
  if (tablas) iee::CompletaInformeIEE(e, *tablas, resultado);
  (void)iee::MensajesNoLeidos(resultado);
  return 0;
}
