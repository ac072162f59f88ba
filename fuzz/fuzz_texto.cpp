// The reader of old text projects fed any bytes, under the reader its tag
// names (the newest one for a tag of none): a line that cannot be read is
// skipped, and the file is read into a building whose every index names
// something that exists.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "ApoyoFuzz.h"
#include "dominio/TablasLocalidades.h"
#include "model/Edificio.h"
#include "project/LectorProyecto.h"
#include "project/LectorProyectoTexto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InstalaFinRecuperable();
  static const std::shared_ptr<const TablasLocalidades> tablas = TablasLocalidades::Lee(TALVO_PROGRAMA);
  static const TablasLocalidades vacia({}, {});
  platform::RecordingDialog dialogo;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The tag is the second line.
  const std::size_t a = bytes.find('\n');
  std::string etiqueta;
  if (a != std::string_view::npos) {
    const std::size_t b = bytes.find('\n', a + 1);
    etiqueta = lector::SinFinDeLinea(std::string(bytes.substr(a + 1, b == std::string_view::npos ? b : b - a - 1)));
  }
  const lector::VersionTexto* v = lector::BuscaVersionTexto(etiqueta);
  if (v == nullptr || v->lector == lector::LectorTexto::Ninguno) v = lector::BuscaVersionTexto("TALVO v5.11");

  Edificio e;
  lector::EscribeDefectosPrevios(e, true);
  lector::NotasTexto notas;
  const lector::LecturaTexto r = lector::LeeProyectoTexto(bytes, *v, e, notas, tablas ? *tablas : vacia);
  fuzz::Comprueba(!r.error, "a line never refuses the file");
  fuzz::Comprueba(e.NumRecintos() >= 1, "the building keeps a zone");
  for (int h = 0; h < e.NumHuecos(); ++h)
    for (const ColumnaHuecos& c : e.GetHuecos(h)->Columnas)
      for (const Recinto* z : c.Ventanas) fuzz::Comprueba(IndiceRecinto(e, z) < e.NumRecintos(), "window zone");
  for (int s = 0; s < NumSlotsComposicion; ++s)
    for (int k = 0; k < e.GetComposicion(s)->NumCapas(); ++k)
      fuzz::Comprueba(e.PosicionMaterial(e.GetComposicion(s)->GetMaterial(k)) >= 0, "layer in the pool");
  const Construccion c = e.GetConstruccion();
  for (int ultimo : {c.UltimoTipoCubiertaHz, c.UltimoTipoCubiertaIncl, c.UltimoTipoMuroExt, c.UltimoTipoSueloTerreno})
    fuzz::Comprueba(ultimo >= -1 && ultimo <= 4, "last type in range");
  for (int ultimo : {c.UltimoTipoCubiertaOtra, c.UltimoTipoMuroOtro, c.UltimoTipoSueloOtro})
    fuzz::Comprueba(ultimo >= -1 && ultimo <= 1, "last type in range");
  const int t = e.GetVentilacion().IndiceTipologias;
  fuzz::Comprueba(t >= 0 && t <= 5, "last typology in range");
  fuzz::Comprueba(c.Clase_de_higrometria >= 0 && c.Clase_de_higrometria <= 2, "hygrometry class");
  return 0;
}
