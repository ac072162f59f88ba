// Pictures page ("Imagenes"): the project's site plan and building picture,
// chosen from BMP files, reduced in memory to their frame when they are
// larger than it in both directions, shown stretched and deleted.
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>

#include "building/DatosGlobales.h"
#include "building/Uedificio.h"
#include "funbas/Bmp.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Controles.h"

using platform::qt::Nombrado;

namespace {

// Scaled contents stretch whatever pixmap is set to the fixed frame size without keeping its
// proportions, so a picture of another shape looks distorted here while its stored bytes stay as
// they are.
QLabel* Marco(const char* nombre) {
  auto* l = Nombrado(new QLabel, nombre);
  l->setFixedSize(edificio::kAnchoMarcoImagen, edificio::kAltoMarcoImagen);
  l->setScaledContents(true);
  l->setFrameShape(QFrame::Box);
  return l;
}

// A failed decode comes back as a null QImage, which is what both callers test for; empty input
// gives one too.
QImage Decodifica(const std::vector<std::uint8_t>& bytes) {
  return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
}

}  // namespace

// The page is created with no parent, so the caller has to place it in one. This must run before
// any picture is loaded or deleted, since those paths use the label pointers set here.
QWidget* TDefEdificio::ConstruyeImagenes() {
  auto* hoja = Nombrado(new QWidget, "TabSheet2");
  auto* lay = new QHBoxLayout(hoja);
  B_PLANO = Nombrado(new QPushButton("Archivo Plano Situación"), "B_PLANO");
  Button1 = Nombrado(new QPushButton("Eliminar"), "Button1");
  ImagePlano = Marco("ImagePlano");
  B_EDIFICIO = Nombrado(new QPushButton("Archivo Imagen Edificio"), "B_EDIFICIO");
  Button2 = Nombrado(new QPushButton("Eliminar"), "Button2");
  ImageEdificio = Marco("ImageEdificio");
  // Each pass takes one picture's chooser, delete button and frame, and lays the two buttons out
  // as a column to the left of the frame.
  for (auto [elegir, quitar, marco] :
       {std::tuple{B_PLANO, Button1, ImagePlano}, std::tuple{B_EDIFICIO, Button2, ImageEdificio}}) {
    auto* botones = new QVBoxLayout;
    botones->addWidget(elegir);
    botones->addWidget(quitar);
    botones->addStretch();
    lay->addLayout(botones);
    lay->addWidget(marco, 0, Qt::AlignTop);
    quitar->hide();
  }
  lay->addStretch();
  connect(B_PLANO, &QPushButton::clicked, this, &TDefEdificio::B_PLANOClick);
  connect(B_EDIFICIO, &QPushButton::clicked, this, &TDefEdificio::B_EDIFICIOClick);
  connect(Button1, &QPushButton::clicked, this, &TDefEdificio::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TDefEdificio::Button2Click);
  return hoja;
}

// In these handlers and the methods they call, true selects the site plan and false the building
// picture.
void TDefEdificio::B_PLANOClick() { EligeImagen(true); }
void TDefEdificio::B_EDIFICIOClick() { EligeImagen(false); }
void TDefEdificio::Button1Click() { QuitaImagen(true); }
void TDefEdificio::Button2Click() { QuitaImagen(false); }
void TDefEdificio::CargaImagenPlano() { MuestraImagenGuardada(true); }
void TDefEdificio::CargaImagenEdificio() { MuestraImagenGuardada(false); }

// The stored picture is replaced only after the new file has been read and decoded, so a cancel or
// a bad file leaves it untouched.
void TDefEdificio::EligeImagen(bool plano) {
  const auto fichero = platform::dialog().openFileName("Abrir", {}, "bmp files (*.bmp)");
  if (fichero) {
    std::ifstream f(*fichero, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const QImage imagen = Decodifica(bytes);
    // The stream iterators read the buffer directly and do not set the end-of-file state, so !f
    // here reports a file that could not be opened. An empty file is caught by the null image.
    if (!f || imagen.isNull()) {
      // The former picture stays, and the user is told why nothing changed.
      platform::dialog().message("Imagen no válida", "No se puede leer la imagen " + fichero->string() +
                                                         " como un mapa de bits (BMP). Se mantiene la imagen anterior");
      return;
    }
    const auto ancho = static_cast<unsigned>(imagen.width());
    const auto alto = static_cast<unsigned>(imagen.height());
    std::vector<std::uint8_t> rgba;
    unsigned a = 0, h = 0;
    // A bitmap kind that Qt reads and the project's codec does not (16 bits, RLE ...)
    // is kept as the 24-bit one of its pixels, so that every picture accepted is saved.
    const bool propio = DecodificaBMP(rgba, a, h, bytes) == 0;
    // When neither condition holds, bytes is still the file exactly as read and is stored
    // unchanged.
    if (edificio::NecesitaReduccion(ancho, alto) || !propio) {
      const QImage rgb = imagen.convertToFormat(QImage::Format_RGB888);
      std::vector<std::uint8_t> pixeles;
      pixeles.reserve(static_cast<std::size_t>(ancho) * alto * 3);
      // QImage pads each row to a multiple of 4 bytes, so rows are copied one by one without the
      // padding: a width of 5 has 15 bytes of pixels in a 16-byte row. One block copy would shift
      // the rows after the first.
      for (int y = 0; y < rgb.height(); ++y) {
        const uchar* linea = rgb.constScanLine(y);
        pixeles.insert(pixeles.end(), linea, linea + static_cast<std::size_t>(ancho) * 3);
      }
      if (edificio::NecesitaReduccion(ancho, alto)) {
        bytes = edificio::ImagenReducida(pixeles, ancho, alto);
      } else {
        bytes.clear();
        CodificaBMP(bytes, pixeles, ancho, alto);
      }
    }
    (plano ? estado_.ImagenPlano : estado_.ImagenEdificio) = std::move(bytes);
  }
  // Also reached when the dialog is cancelled; only the invalid file returns before it.
  CargaPaginaGlobal();
}

void TDefEdificio::QuitaImagen(bool plano) {
  (plano ? ImagePlano : ImageEdificio)->clear();
  (plano ? estado_.ImagenPlano : estado_.ImagenEdificio).clear();
  CargaPaginaGlobal();
}

// Call it only when a picture is stored: an empty vector decodes to a null image and brings up the
// message. On failure the frame keeps what it was showing.
void TDefEdificio::MuestraImagenGuardada(bool plano) {
  const QImage imagen = Decodifica(plano ? estado_.ImagenPlano : estado_.ImagenEdificio);
  if (imagen.isNull()) {
    platform::dialog().message("Imagen no válida", "La imagen guardada en el proyecto no es un mapa de bits válido");
    return;
  }
  QLabel* marco = plano ? ImagePlano : ImageEdificio;
  marco->setPixmap(QPixmap::fromImage(imagen));
  marco->show();
  marco->repaint();
}
