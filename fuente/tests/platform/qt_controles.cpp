// Shared window building blocks: picture buttons, pictures, lists and radio groups.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Rutas.h"
#include "platform/qt/Controles.h"

namespace {

using namespace platform::qt;

TEST(ControlesQt, BotonDeImagenSinImagenMuestraUnIconoYSuPista) {
  pruebas::TempDir dir;
  const auto falta = dir.path() / "no_esta.bmp";
  const auto roto = dir.path() / "roto.bmp";
  // Starts with the BMP signature but has no valid image behind it, so the file exists and opens
  // yet cannot be decoded.
  pruebas::writeFile(roto, "BM no es una imagen");
  // Three ways to have no picture: no path given, a path to nothing, and a file that is not an
  // image. Each must give the same icon and hint and no text.
  for (const auto& fichero : {std::filesystem::path{}, falta, roto}) {
    std::unique_ptr<QPushButton> b(BotonImagen("BitBtn3", "Requisitos reglamentarios", fichero));
    EXPECT_EQ(b->objectName(), "BitBtn3");
    EXPECT_TRUE(b->text().isEmpty()) << fichero;
    EXPECT_FALSE(b->icon().isNull()) << fichero;
    EXPECT_EQ(b->toolTip(), "Requisitos reglamentarios");
  }
  // Even with an empty hint, the help button must supply a tooltip of its own.
  std::unique_ptr<QPushButton> sinPista(BotonAyuda("BitBtn9", ""));
  EXPECT_FALSE(sinPista->toolTip().isEmpty());
  EXPECT_FALSE(sinPista->icon().isNull());

  // With its picture, the button shows that picture.
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(Qt::red);
  const auto bueno = dir.path() / "rojo.bmp";
  ASSERT_TRUE(img.save(QString::fromStdString(bueno.string()), "BMP"));
  std::unique_ptr<QPushButton> conImagen(BotonImagen("B", "Pista", bueno));
  const QImage mostrada = conImagen->icon().pixmap(8, 8).toImage();
  EXPECT_EQ(mostrada.pixelColor(4, 4), QColor(Qt::red));

  // The order matters: the good picture is loaded first so that the failed load can be seen to
  // clear it, not leave the old one showing.
  QLabel etiqueta;
  EXPECT_TRUE(MuestraImagen(&etiqueta, bueno));
  EXPECT_FALSE(etiqueta.pixmap().isNull());
  EXPECT_FALSE(MuestraImagen(&etiqueta, falta));
  EXPECT_TRUE(etiqueta.pixmap().isNull());
}

TEST(ControlesQt, ListasYGruposDeRadio) {
  std::unique_ptr<QComboBox> l(Lista("CBProvinciaxml"));
  EXPECT_FALSE(l->isEditable());
  l->addItems({"Álava", "Albacete", "Álava"});
  EXPECT_EQ(BuscaEnLista(l.get(), "Álava"), 2);  // the last item of that text
  EXPECT_EQ(BuscaEnLista(l.get(), "Soria"), -1);
  // Empty text matches no item here, and a null list is accepted; both give -1, as a missing name
  // does.
  EXPECT_EQ(BuscaEnLista(l.get(), ""), -1);
  EXPECT_EQ(BuscaEnLista(nullptr, "Álava"), -1);

  // Declared before caja and so destroyed after it. In the opposite order, a box that is a child
  // of this widget would be deleted twice.
  QWidget duenio;
  QButtonGroup* g = nullptr;
  std::unique_ptr<QGroupBox> caja(GrupoRadio("RGEdificio", "Edificio", {"Base", "Mejorado"}, g, &duenio));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->objectName(), "RGEdificioItems");
  // A new group has nothing chosen, which reads as -1 and not as the first item.
  EXPECT_EQ(IndiceGrupo(g), -1);
  SeleccionaGrupo(g, 1);
  EXPECT_EQ(IndiceGrupo(g), 1);
  // Button ids are the positions of the items from 0, and each object name is the group's name
  // plus that id: "Mejorado" is 1.
  EXPECT_EQ(g->button(1)->objectName(), "RGEdificio1");
  SeleccionaGrupo(g, 7);  // no such item: nothing changes
  EXPECT_EQ(IndiceGrupo(g), 1);

  std::unique_ptr<QLineEdit> e(Edit("EZTxml", "B3"));
  SoloLectura(e.get());
  EXPECT_TRUE(e->isReadOnly());
  // Undoes the read-only state just set; the text stays as it was through both changes.
  EditEditable(e.get(), true);
  EXPECT_FALSE(e->isReadOnly());
  EXPECT_EQ(S(e->text()), "B3");
}

}  // namespace
