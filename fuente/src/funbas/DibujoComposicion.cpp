#include "funbas/DibujoComposicion.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "funbas/Bmp.h"
#include "funbas/Codigos.h"
#include "funbas/Parametros.h"
#include "platform/Rutas.h"

namespace {

bool LeeBytes(const std::filesystem::path& ruta, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(ruta, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The pictures were named with either letter case of the extension.
bool LeeImagenCualquierExtension(const std::filesystem::path& ruta, ImagenRGB& imagen) {
  return LeeImagenBmp(platform::RutaSinMayusculas(ruta), imagen);
}

ImagenRGB Blanca(unsigned ancho, unsigned alto) {
  ImagenRGB r;
  r.ancho = ancho;
  r.alto = alto;
  r.rgb.assign(static_cast<std::size_t>(ancho) * alto * 3, 255);
  return r;
}

// Nearest-neighbour stretch to ancho x alto.
ImagenRGB Estira(const ImagenRGB& img, unsigned ancho, unsigned alto) {
  if (img.ancho == 0 || img.alto == 0) return Blanca(ancho, alto);
  ImagenRGB r = Blanca(ancho, alto);
  for (unsigned y = 0; y < alto; ++y)
    for (unsigned x = 0; x < ancho; ++x) {
      const unsigned sx = static_cast<unsigned>(static_cast<unsigned long long>(x) * img.ancho / ancho);
      const unsigned sy = static_cast<unsigned>(static_cast<unsigned long long>(y) * img.alto / alto);
      std::copy_n(&img.rgb[(static_cast<std::size_t>(sy) * img.ancho + sx) * 3], 3,
                  &r.rgb[(static_cast<std::size_t>(y) * ancho + x) * 3]);
    }
  return r;
}

// Copies `pieza` into `lienzo` at (x0, y0), cut at the canvas edges.
void Pega(ImagenRGB& lienzo, const ImagenRGB& pieza, unsigned x0, unsigned y0) {
  for (unsigned y = 0; y < pieza.alto && y0 + y < lienzo.alto; ++y)
    for (unsigned x = 0; x < pieza.ancho && x0 + x < lienzo.ancho; ++x)
      std::copy_n(&pieza.rgb[(static_cast<std::size_t>(y) * pieza.ancho + x) * 3], 3,
                  &lienzo.rgb[(static_cast<std::size_t>(y0 + y) * lienzo.ancho + x0 + x) * 3]);
}

}  // namespace

bool LeeImagenBmp(const std::filesystem::path& ruta, ImagenRGB& imagen) {
  std::vector<std::uint8_t> bytes;
  if (!LeeBytes(ruta, bytes)) return false;
  std::vector<std::uint8_t> rgba;
  unsigned w = 0, h = 0;
  if (DecodificaBMP(rgba, w, h, bytes) != 0) return false;
  imagen.ancho = w;
  imagen.alto = h;
  imagen.rgb.resize(static_cast<std::size_t>(w) * h * 3);
  for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i)
    std::copy_n(&rgba[i * 4], 3, &imagen.rgb[i * 3]);
  return true;
}

bool GuardaImagenBmp(const std::filesystem::path& ruta, const ImagenRGB& imagen) {
  std::vector<std::uint8_t> bytes;
  if (!CodificaBMP(bytes, imagen.rgb, imagen.ancho, imagen.alto)) return false;
  std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

ImagenRGB DibujaComposicion(const std::filesystem::path& carpetaPrograma, const std::vector<std::string>& codigos,
                            const std::vector<std::string>& espesores, int numCapas, const std::string& grupo) {
  const bool vertical =
      grupo == "Muros_exterior-interior" || grupo == "Muros_interior-interior" || grupo == "Muros_terreno-interior";
  const auto bmp = carpetaPrograma / "bmp";
  ImagenRGB vacio;
  if (!LeeImagenCualquierExtension(bmp / "Materiales" / "vacio.bmp", vacio)) return {};

  std::vector<ImagenRGB> piezas;
  ImagenRGB img;
  if (grupo == "Muros_terreno-interior" && LeeImagenCualquierExtension(bmp / "Materiales" / "TerrenoPared.BMP", img))
    piezas.push_back(img);
  const auto carpetaCapas = bmp / (vertical ? "Materiales" : "MaterialesT");
  const int n = std::min<int>({numCapas, static_cast<int>(codigos.size()), static_cast<int>(espesores.size())});
  for (int i = 0; i < n; ++i) {
    const float espesor = TFunBas::LeeNumero(espesores[i]);
    const bool conDibujo =
        TFunBas::EsCodigoMaterial(codigos[i]) && LeeImagenCualquierExtension(carpetaCapas / (codigos[i] + ".BMP"), img);
    if (!conDibujo && !LeeImagenCualquierExtension(carpetaCapas / "CapaSinDibujo.bmp", img)) img = ImagenRGB{};
    if (vertical) {
      const int w = static_cast<int>(espesor * 100.0f * 2.0f + 0.004f);
      if (w <= 0) continue;
      piezas.push_back(Estira(img, static_cast<unsigned>(w), img.alto ? img.alto : 74u));
    } else {
      int h = static_cast<int>(espesor * 100.0f + 0.004f);
      if (codigos[i] == "TT") h = std::min(h, 20);
      if (h <= 0) continue;
      piezas.push_back(Estira(img, img.ancho ? img.ancho : 200u, static_cast<unsigned>(h)));
    }
  }
  if (grupo == "Forjados_interior-terreno" &&
      LeeImagenCualquierExtension(bmp / "MaterialesT" / "TerrenoSuelo.BMP", img))
    piezas.push_back(img);

  unsigned total = 0;
  for (const auto& p : piezas) total += vertical ? p.ancho : p.alto;
  ImagenRGB r = vertical ? Blanca(total, 74) : Blanca(200, total);
  unsigned pos = 0;
  for (const auto& p : piezas) {
    Pega(r, p, vertical ? pos : 0, vertical ? 0 : pos);
    pos += vertical ? p.ancho : p.alto;
  }
  return r;
}

bool ProcesaImagen24(const std::filesystem::path& origen, const std::filesystem::path& destino, int anchoCaja,
                     int altoCaja, bool reducir, std::string* error) {
  ImagenRGB img;
  if (!LeeImagenBmp(origen, img)) {
    if (error) *error = "No se puede leer la imagen " + origen.string();
    return false;
  }
  if (anchoCaja <= 0 || altoCaja <= 0) {
    if (error) *error = "Caja de imagen vacía";
    return false;
  }
  // The buffer is the box's own size, whatever the box.
  ImagenRGB r;
  r.ancho = static_cast<unsigned>(anchoCaja);
  r.alto = static_cast<unsigned>(altoCaja);
  r.rgb.assign(static_cast<std::size_t>(r.ancho) * r.alto * 3, 0);
  const double fx = (reducir && r.ancho < img.ancho) ? static_cast<double>(img.ancho) / r.ancho : 1.0;
  const double fy = (reducir && r.alto < img.alto) ? static_cast<double>(img.alto) / r.alto : 1.0;
  for (unsigned y = 0; y < r.alto; ++y)
    for (unsigned x = 0; x < r.ancho; ++x) {
      const auto sx = static_cast<unsigned>(x * fx);
      const auto sy = static_cast<unsigned>(y * fy);
      if (sx >= img.ancho || sy >= img.alto) continue;
      std::copy_n(&img.rgb[(static_cast<std::size_t>(sy) * img.ancho + sx) * 3], 3,
                  &r.rgb[(static_cast<std::size_t>(y) * r.ancho + x) * 3]);
    }
  if (!GuardaImagenBmp(destino, r)) {
    if (error) *error = "No se puede escribir la imagen " + destino.string();
    return false;
  }
  return true;
}
