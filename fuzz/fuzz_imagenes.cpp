// Pictures: Base64 -> PNG -> BMP as the project reader does (with its size
// cap), and back BMP -> PNG -> Base64 as the writer does; a picture that goes
// through both comes back with the same pixels.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ApoyoFuzz.h"
#include "funbas/Bmp.h"
#include "platform/Png.h"
#include "platform/Xml.h"
#include "project/Base64.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyectoSecciones.h"

namespace {

// The reader's path, from the text of an "Imagen" element.
std::vector<std::uint8_t> LeeComoProyecto(const std::string& cdata) {
  const std::string xml =
      "<Talvo><Datos_Generales><Imagen><![CDATA[" + cdata + "]]></Imagen></Datos_Generales></Talvo>";
  const platform::XmlOpenResult r = platform::parseXml(xml, "Talvo");
  if (!r.ok) return {};
  lector::Avisos avisos;
  lector::ImagenesLeidas im = lector::DecodificaImagenes(r.root, avisos);
  fuzz::Comprueba(!im.edificio.delFichero || avisos.empty(), "a picture both read and refused");
  return im.edificio.delFichero ? im.edificio.bmp : std::vector<std::uint8_t>{};
}

// Pixels of a BMP, RGB, top row first.
bool Pixeles(const std::vector<std::uint8_t>& bmp, std::vector<std::uint8_t>& rgb, unsigned& ancho, unsigned& alto) {
  std::vector<std::uint8_t> rgba;
  if (DecodificaBMP(rgba, ancho, alto, bmp) != 0) return false;
  rgb.clear();
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) rgb.insert(rgb.end(), &rgba[i], &rgba[i] + 3);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::RecordingDialog dialogo;
  const std::vector<std::uint8_t> bytes(data, data + size);

  // Base64 round trip of any bytes.
  const std::string b64 = CodificaBase64(bytes);
  fuzz::Comprueba(DecodificaBase64(b64) == bytes, "Base64 round trip changed the bytes");

  // The bytes as the text of a picture element (a forged data URI) ...
  const std::string texto(reinterpret_cast<const char*>(data), size);
  if (texto.find("]]>") == std::string::npos) LeeComoProyecto(texto);
  // ... as a PNG inside a data URI ...
  const std::vector<std::uint8_t> leido = LeeComoProyecto("data:image/png;base64," + b64);

  // ... and as a BMP of the main window, written as the writer does and read back.
  for (const std::vector<std::uint8_t>* bmp : {&bytes, &leido}) {
    std::vector<std::uint8_t> rgb;
    unsigned ancho = 0, alto = 0;
    if (bmp->empty() || !Pixeles(*bmp, rgb, ancho, alto)) continue;
    if (std::uint64_t{ancho} * alto > lector::kMaxPixelesImagen || ancho > lector::kMaxLadoImagen ||
        alto > lector::kMaxLadoImagen)
      continue;
    const std::string uri = UriImagenBmp(*bmp);
    const std::vector<std::uint8_t> otra = LeeComoProyecto(uri);
    if (ancho == 0 || alto == 0) continue;  // an empty picture has no PNG
    std::vector<std::uint8_t> rgb2;
    unsigned ancho2 = 0, alto2 = 0;
    fuzz::Comprueba(!otra.empty() && Pixeles(otra, rgb2, ancho2, alto2), "a written picture does not read back");
    fuzz::Comprueba(ancho2 == ancho && alto2 == alto && rgb2 == rgb, "BMP -> PNG -> BMP changed the pixels");
  }
  return 0;
}
