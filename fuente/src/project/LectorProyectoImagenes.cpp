// The two pictures of "Datos_Generales": PNG in Base64 data URIs in the
// file, BMP bytes in the main window.

#include <iostream>
#include <new>

#include "funbas/Bmp.h"
#include "model/EstadoPrograma.h"
#include "platform/Png.h"
#include "project/Base64.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"

namespace lector {

namespace {
// Length of "data:image/png;base64,", cut without comparing it.
constexpr std::size_t kPrefijo = 22;

// Width and height from the PNG header (signature, then the IHDR chunk);
// false when the bytes do not start as a PNG does.
bool TamanoPng(const std::vector<std::uint8_t>& png, std::uint32_t& ancho, std::uint32_t& alto) {
  static constexpr std::uint8_t kFirma[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 24) return false;
  for (int i = 0; i < 8; ++i)
    if (png[i] != kFirma[i]) return false;
  if (png[12] != 'I' || png[13] != 'H' || png[14] != 'D' || png[15] != 'R') return false;
  auto lee32 = [&](std::size_t i) {
    return (std::uint32_t{png[i]} << 24) | (std::uint32_t{png[i + 1]} << 16) | (std::uint32_t{png[i + 2]} << 8) |
           std::uint32_t{png[i + 3]};
  };
  ancho = lee32(16);
  alto = lee32(20);
  return true;
}

// Decodes one picture element into BMP bytes; false (with a warning) when the
// element holds a picture that cannot be read or is too large to show.
bool DecodificaImagen(const platform::XmlNode& elemento, const char* descripcion, std::vector<std::uint8_t>& bmp,
                      Avisos& avisos) {
  bmp.clear();
  const std::string texto = elemento.cdata(0);
  unsigned codigo = 1;
  std::uint32_t ancho = 0, alto = 0;
  bool grande = false;
  try {
    if (texto.size() > kPrefijo) {
      const std::vector<std::uint8_t> png = DecodificaBase64(std::string_view(texto).substr(kPrefijo));
      grande = TamanoPng(png, ancho, alto) &&
               (ancho > kMaxLadoImagen || alto > kMaxLadoImagen || std::uint64_t{ancho} * alto > kMaxPixelesImagen);
      platform::RgbImage rgb;
      if (!grande) codigo = platform::decodePng(png, rgb);
      if (!grande && codigo == 0 && CodificaBMP(bmp, rgb.pixels, rgb.width, rgb.height)) return true;
    }
  } catch (const std::bad_alloc&) {
    grande = true;
  }
  bmp.clear();
  bmp.shrink_to_fit();
  if (grande) {
    Avisa(avisos, std::string("La imagen ") + descripcion + " guardada en el proyecto (" + std::to_string(ancho) +
                      " x " + std::to_string(alto) +
                      " píxeles) es mayor de lo que el programa puede mostrar: el proyecto queda sin ella.");
    return false;
  }
  std::cout << "error " << codigo << ": " << platform::pngErrorText(codigo) << '\n';
  Avisa(avisos, std::string("La imagen ") + descripcion +
                    " guardada en el proyecto no se puede leer: el proyecto queda sin ella.");
  return false;
}

// A project without a picture (or with one that cannot be read) has none, as a new project:
// a blank stand-in would be filed and printed as if the user had given it.
void PonImagen(ImagenLeida leida, std::vector<std::uint8_t>& imagen, std::filesystem::path& fichero) {
  imagen = leida.delFichero ? std::move(leida.bmp) : std::vector<std::uint8_t>{};
  // The picture now comes from the project, not from a file of the previous one.
  fichero.clear();
}
}  // namespace

ImagenesLeidas DecodificaImagenes(const platform::XmlNode& talvo, Avisos& avisos) {
  const platform::XmlNode datos = talvo.child("Datos_Generales");
  ImagenesLeidas r;
  const platform::XmlNode edificio = datos.child("Imagen");
  const platform::XmlNode plano = datos.child("Plano");
  if (edificio.cdataCount() == 1)
    r.edificio.delFichero = DecodificaImagen(edificio, "del edificio", r.edificio.bmp, avisos);
  if (plano.cdataCount() == 1)
    r.plano.delFichero = DecodificaImagen(plano, "del plano de situación", r.plano.bmp, avisos);
  return r;
}

void PonImagenes(ImagenesLeidas imagenes, EstadoPrograma& estado) {
  PonImagen(std::move(imagenes.edificio), estado.ImagenEdificio, estado.FicheroImagenEdificio);
  PonImagen(std::move(imagenes.plano), estado.ImagenPlano, estado.FicheroImagenPlano);
}

void LeeImagenes(const platform::XmlNode& talvo, EstadoPrograma& estado, Avisos& avisos) {
  PonImagenes(DecodificaImagenes(talvo, avisos), estado);
}

}  // namespace lector
