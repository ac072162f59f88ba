// The two pictures of "Datos_Generales": PNG in Base64 data URIs in the
// file, BMP bytes in the main window.

#include <iostream>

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

void LeeImagen(const platform::XmlNode& elemento, const std::filesystem::path& blanca, const char* descripcion,
               std::vector<std::uint8_t>& imagen, std::filesystem::path& fichero, Avisos& avisos) {
  imagen.clear();
  if (elemento.cdataCount() == 1) {
    const std::string texto = elemento.cdata(0);
    platform::RgbImage rgb;
    unsigned codigo = 0;
    if (texto.size() > kPrefijo) {
      const std::vector<std::uint8_t> png = DecodificaBase64(std::string_view(texto).substr(kPrefijo));
      codigo = platform::decodePng(png, rgb);
    } else {
      codigo = platform::decodePng({}, rgb);
      if (codigo == 0) codigo = 1;
    }
    if (codigo == 0 && CodificaBMP(imagen, rgb.pixels, rgb.width, rgb.height)) {
      // The picture now comes from the project, not from a file of the previous one.
      fichero.clear();
      return;
    }
    std::cout << "error " << codigo << ": " << platform::pngErrorText(codigo) << '\n';
    imagen.clear();
    Avisa(avisos, std::string("La imagen ") + descripcion +
                      " guardada en el proyecto no se puede leer: se pone una imagen en blanco.");
  }
  platform::loadFile(blanca, imagen);
  fichero = blanca;
}
}  // namespace

void LeeImagenes(const platform::XmlNode& talvo, EstadoPrograma& estado, Avisos& avisos) {
  const platform::XmlNode datos = talvo.child("Datos_Generales");
  const std::filesystem::path blanca = estado.CarpetaPrograma / "bmp" / "blancolimpio.bmp";
  LeeImagen(datos.child("Imagen"), blanca, "del edificio", estado.ImagenEdificio, estado.FicheroImagenEdificio, avisos);
  LeeImagen(datos.child("Plano"), blanca, "del plano de situación", estado.ImagenPlano, estado.FicheroImagenPlano,
            avisos);
}

}  // namespace lector
