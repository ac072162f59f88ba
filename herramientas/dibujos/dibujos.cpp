// Draws the pictures of programa/bmp/ (scripts/dibujos runs it). Each area
// adds its pictures to its own table in dibujos_<area>.cpp (see Dibujos.h).
//
//   dibujos <folder>              writes every picture into <folder>
//   dibujos --comprueba <folder>  fails when a picture of the table is missing there
#include "Dibujos.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

using dibujos::Dibujo;
using dibujos::Todos;

namespace {

QString Ruta(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const bool comprueba = argc == 3 && std::string(argv[1]) == "--comprueba";
  if (argc != 2 && !comprueba) {
    std::fprintf(stderr, "uso: dibujos <carpeta> | dibujos --comprueba <carpeta>\n");
    return 2;
  }
  const std::filesystem::path carpeta = argv[argc - 1];
  int fallos = 0;
  std::set<std::string> vistos;
  for (const Dibujo& d : Todos()) {
    if (!vistos.insert(d.fichero).second) {
      std::fprintf(stderr, "%s: dos dibujos con el mismo nombre\n", d.fichero.c_str());
      ++fallos;
      continue;
    }
    const auto fichero = carpeta / d.fichero;
    if (comprueba) {
      QImageReader lector(Ruta(fichero));
      if (lector.size() != QSize(d.ancho, d.alto)) {
        std::fprintf(stderr, "%s: falta o no es de %dx%d (scripts/dibujos lo dibuja)\n", fichero.c_str(), d.ancho,
                     d.alto);
        ++fallos;
      }
      continue;
    }
    std::filesystem::create_directories(fichero.parent_path());
    QImage img(d.ancho, d.alto, QImage::Format_RGB32);
    {
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::TextAntialiasing);
      d.dibuja(p, img.size());
    }
    QImage final = d.indexado ? img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither) : img;
    // Rows are padded to 4 bytes and the padding is not cleared by the conversion: clear it, so a
    // picture of odd width is the same file at every run.
    if (d.indexado)
      for (int y = 0; y < final.height(); ++y)
        std::memset(final.scanLine(y) + final.width(), 0,
                    static_cast<std::size_t>(final.bytesPerLine() - final.width()));
    if (!final.save(Ruta(fichero), "BMP")) {
      std::fprintf(stderr, "%s: no se puede escribir\n", fichero.c_str());
      ++fallos;
    }
  }
  return fallos ? 1 : 0;
}
