// Help of the building window: the toolbar's page topics, the help boxes, the
// thermal-bridge topic and the help pictures in the help panel, and the
// connection of every help button of the pages.
#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "building/TextosAyuda.h"
#include "building/Uedificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Pantalla.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

// Runs the building window's help. ConectaAyuda builds the help widgets, adds the buttons the
// pages lack and then connects each button it finds by object name, so buttons must exist before
// the connecting step. A click ends in a message box, in PanelU or in PanelDIZOva, where text goes
// to Memo1 and pictures to ImageDIZOva. Those two overlap in the same panel, so the methods that
// fill it show one and hide the other before raising it.
QString Linea(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Puts `b` just right of `ref` in its parent's layout (after its cells in a
// grid, after it in a row); a parent without a layout gets it at the right edge.
bool AnadeJunto(QWidget* ref, QPushButton* b) {
  // On false, `b` has been given no place or parent here, and the caller still owns it. Both a
  // null `ref` and one without a parent end this way.
  QWidget* padre = ref ? ref->parentWidget() : nullptr;
  if (!padre) return false;
  QLayout* l = padre->layout();
  if (auto* g = qobject_cast<QGridLayout*>(l)) {
    // indexOf sees only the grid's own items: a `ref` inside a nested layout gives -1 and is
    // refused.
    const int i = g->indexOf(ref);
    if (i < 0) return false;
    int fila = 0, columna = 0, filas = 0, columnas = 0;
    g->getItemPosition(i, &fila, &columna, &filas, &columnas);
    bool libre = true;
    // Every row that `ref` spans must be free in the column after it. With `ref` at row 2, column
    // 1, two rows by one column, cells (2,2) and (3,2) are tested and the button goes in (2,2).
    for (int f = fila; f < fila + filas; ++f) libre = libre && !g->itemAtPosition(f, columna + columnas);
    if (libre) {
      g->addWidget(b, fila, columna + columnas, Qt::AlignLeft | Qt::AlignVCenter);
      return true;
    }
    // The next cell holds another control: the button shares the entry's cell.
    const Qt::Alignment alineacion = g->itemAt(i)->alignment();
    // Position and alignment had to be read before this: removing the item makes `i` stale. The
    // new row takes over the same cells, span and alignment, so the rest of the grid stays put.
    g->removeWidget(ref);
    auto* junto = new QHBoxLayout;
    junto->setSpacing(2);
    junto->addWidget(ref);
    junto->addWidget(b);
    g->addLayout(junto, fila, columna, filas, columnas, alineacion);
    return true;
  }
  if (auto* h = qobject_cast<QBoxLayout*>(l)) {
    const int i = h->indexOf(ref);
    if (i < 0) return false;
    h->insertWidget(i + 1, b, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return true;
  }
  // A layout that is neither grid nor box is refused, since a widget placed by hand would not be
  // managed by it.
  if (l) return false;
  b->setParent(padre);
  b->move(ref->geometry().right() + 4, ref->y());
  return true;
}

}  // namespace

// Must run before any method that shows help, as those use ImageDIZOva and Memo1 unchecked.
// BBPanelu is connected here directly and not by name in ConectaAyuda.
void TDefEdificio::ConstruyeAyuda() {
  ImageDIZOva = Nombrado(new QLabel(PanelDIZOva), "ImageDIZOva");
  ImageDIZOva->setGeometry(0, 0, 977, 649);
  ImageDIZOva->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Memo1 = Nombrado(new QPlainTextEdit(PanelDIZOva), "Memo1");
  Memo1->setGeometry(8, 8, 961, 553);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  {
    QFont f("MS Sans Serif");
    f.setPixelSize(13);
    Memo1->setFont(f);
  }
  Memo1->setPlainText("Memo1");
  // The button's corner falls at (872, 624), inside the picture's 977 by 649 area but below the
  // text, which ends at y = 561. Raising it puts it above its siblings.
  BBZonaClimatica->setGeometry(977 - 105, 649 - 25, 105, 25);
  BBZonaClimatica->raise();
  BBPanelu = Nombrado(new QPushButton("Ocultar", PanelU), "BBPanelu");
  BBPanelu->setGeometry(977 - 105, 577 - 25, 105, 25);
  connect(BBPanelu, &QPushButton::clicked, this, &TDefEdificio::BBPaneluClick);
}

// A topic without lines still opens the panel, with the text box left blank by clear().
void TDefEdificio::MuestraTema(std::span<const edificio::LineaAyuda> lineas) {
  ImageDIZOva->hide();
  Memo1->show();
  Memo1->clear();
  QStringList texto;
  for (const edificio::LineaAyuda& l : lineas) texto << Linea(l.texto);
  if (!texto.isEmpty()) Memo1->setPlainText(texto.join('\n'));
  PanelDIZOva->show();
  PanelDIZOva->raise();
}

void TDefEdificio::SBAcercaClick() {
  // The topic stays empty when the current page matches none of the cases, and the lookup is then
  // made with an empty key.
  std::string_view tema;
  if (PageControl1->currentWidget() == TSGlobales) {
    tema = "Global";
  } else if (PageControl1->currentWidget() == TSEdificio) {
    QWidget* h = PageControl4->currentWidget();
    if (h == TSLocalidad) tema = "Entorno";
    if (h == TSHuecos) tema = "Huecos";
    if (h == TSMuros) tema = "Muros";
    if (h == TSCubiertas) tema = "Cubiertas";
    if (h == TSSuelos) tema = "Suelos";
  }
  MuestraTema(edificio::TemaAyuda(tema));
}

void TDefEdificio::BitBtn36Click() { MuestraTema(edificio::TemaAyuda("Puentes Térmicos")); }

void TDefEdificio::MuestraCajaAyuda(const char* boton) {
  const edificio::CajaAyuda caja = edificio::CajaDeAyuda(boton);
  // An empty `boton` in the result means that no box was found for this name, so the click does
  // nothing.
  if (caja.boton.empty()) return;
  platform::dialog().message(std::string(caja.titulo), caja.texto);
}

bool TDefEdificio::CargaImagenAyuda(std::string_view fichero) {
  // Building the name from char8_t makes the path read its bytes as UTF-8 whatever the system's
  // code page; u16string() then hands it to Qt without a narrow conversion.
  const auto ruta = estado_.CarpetaPrograma / "bmp" / std::u8string(fichero.begin(), fichero.end());
  QImageReader lector(QString::fromStdU16String(ruta.u16string()));
  const QImage img = lector.read();
  if (img.isNull()) {
    // The panel keeps the picture it held and stays closed.
    platform::dialog().message("Error", "No se puede leer la imagen de ayuda " + ruta.string());
    return false;
  }
  ImageDIZOva->setPixmap(QPixmap::fromImage(img));
  return true;
}

void TDefEdificio::MuestraAyudaImagen(const std::string& tema) {
  // Of the methods here that show a picture, only this one calls GuardaTodo, and it does so before
  // touching the panel.
  GuardaTodo();
  ImageDIZOva->show();
  Memo1->hide();
  const std::string_view imagen = edificio::ImagenDeTema(tema);
  // An empty name skips the load, and the panel opens with the picture it already holds. Only a
  // failed load returns early.
  if (!imagen.empty() && !CargaImagenAyuda(imagen)) return;
  PanelDIZOva->show();
  PanelDIZOva->raise();
}

void TDefEdificio::MuestraUMaxZona(int ano) {
  ImageDIZOva->show();
  Memo1->hide();
  const std::string_view imagen = edificio::ImagenDeAnoCodigo(ano);
  if (!imagen.empty() && !CargaImagenAyuda(imagen)) return;
  PanelDIZOva->show();
  PanelDIZOva->raise();
}

void TDefEdificio::MuestraLimitesKq() {
  ImageDIZOva->show();
  Memo1->hide();
  if (!CargaImagenAyuda(edificio::kImagenLimitesKq)) return;
  PanelDIZOva->show();
  PanelDIZOva->raise();
}

void TDefEdificio::BitBtn20Click() {
  ImageDIZOva->show();
  Memo1->hide();
  if (!CargaImagenAyuda(edificio::kImagenJuntaMarco)) return;
  PanelDIZOva->show();
  PanelDIZOva->raise();
}

void TDefEdificio::MuestraTipologia(const char* pagina, const char* grupo) {
  // The group is looked up by object name: "RGx" as `grupo` searches for "RGxItems". checkedId()
  // is -1 when no option is chosen, and a missing group gives an empty name.
  const auto* g = findChild<QButtonGroup*>(QString::fromUtf8(grupo) + "Items");
  const std::string_view imagen = g ? edificio::ImagenDeTipologia(pagina, g->checkedId()) : std::string_view{};
  // Loading comes before the switch from text to picture, so a failed read leaves whatever the
  // panel was showing.
  if (!imagen.empty() && !CargaImagenAyuda(imagen)) return;
  ImageDIZOva->show();
  Memo1->hide();
  PanelDIZOva->show();
  PanelDIZOva->raise();
}

void TDefEdificio::BBUClick() {
  PanelU->show();
  PanelU->raise();
}

void TDefEdificio::BBPaneluClick() {
  // AlOcultarPanel runs once the panel is already hidden.
  PanelU->hide();
  AlOcultarPanel();
}

// Call it once, after the pages are built: widgets are found by name, and a second call would
// connect the buttons again, running each handler twice per click.
void TDefEdificio::ConectaAyuda() {
  ConstruyeAyuda();

  // Help buttons the pages do not build themselves, beside the entry each explains
  // (only where that entry exists).
  struct Junto {
    const char* boton;
    QWidget* ref;
  };
  const auto widget = [this](const char* nombre) { return findChild<QWidget*>(nombre); };
  const Junto juntos[] = {
      // general page
      {"BitBtn59", EVAcond},
      {"BitBtn1", ESAcond},
      {"BitBtn5", LabelRenov},
      // walls page
      {"BitBtn8", widget("EUmaxCTEMuroDDUsoMedianera")},
      // windows page
      {"BitBtn2", widget("CBSombrasFijas")},
      {"BitBtn38", widget("CBSombraMoviles")},
      {"BitBtn24", widget("EVARFSI")},
      {"BitBtn29", widget("EVARUI")},
      {"BitBtn14", widget("EUmaxCTEHueco")},
      {"BitBtn44", widget("EKlimmaxCTEEdificio")},
      {"BitBtn68", widget("EFSCRISTAL")},
  };
  for (const Junto& j : juntos) {
    // The name test avoids duplicates: the connecting step finds a single button per name, so a
    // second one would stay dead.
    if (!j.ref || findChild<QAbstractButton*>(j.boton)) continue;
    QPushButton* b = platform::qt::BotonAyuda(j.boton, "Ayuda");
    if (!AnadeJunto(j.ref, b)) delete b;
  }
  // Returns null when the name is taken. The callers check the layout first, so a button is
  // created only when there is somewhere to put it.
  const auto nuevo = [this](const char* nombre) -> QPushButton* {
    if (findChild<QAbstractButton*>(nombre)) return nullptr;
    return platform::qt::BotonAyuda(nombre, "Ayuda");
  };
  if (auto* g = qobject_cast<QGridLayout*>(GBTipoEdificio->layout()))
    if (QPushButton* b = nuevo("BitBtn48")) g->addWidget(b, 0, 2);
  if (auto* l = qobject_cast<QBoxLayout*>(RGClaseHigro->layout()))
    if (QPushButton* b = nuevo("BitBtn7")) l->addWidget(b);
  if (auto* g = qobject_cast<QGridLayout*>(PanelHS3->layout()))
    if (QPushButton* b = nuevo("BitBtn60")) g->addWidget(b, 1, 0, Qt::AlignLeft | Qt::AlignTop);
  // Thermal-bridge page: the pillars' lengths and the choice of given or estimated lengths.
  if (RBFacilitados)
    if (auto* g = qobject_cast<QGridLayout*>(RBFacilitados->parentWidget()->layout())) {
      // Beside the pillars' label, which spans the whole row: the two share its cells.
      for (QLabel* l : RBFacilitados->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const int i = g->indexOf(l);
        if (i < 0 || l->text() != "Pilares (no en esquinas)") continue;
        QPushButton* b = nuevo("BitBtn6");
        if (!b) break;
        int fila = 0, columna = 0, filas = 0, columnas = 0;
        // The position is read before the label is removed, and the button was obtained earlier
        // still, so a null one leaves the row untouched.
        g->getItemPosition(i, &fila, &columna, &filas, &columnas);
        g->removeWidget(l);
        auto* junto = new QHBoxLayout;
        junto->addWidget(l);
        junto->addWidget(b);
        junto->addStretch();
        g->addLayout(junto, fila, columna, filas, columnas);
        break;
      }
      if (QPushButton* b = nuevo("BitBtn36")) g->addWidget(b, 5, 2, Qt::AlignLeft);
    }
  // Windows page: the window-counts box and the multiplying factors.
  for (const auto& [caja, boton] :
       {std::pair{"GBVentanasSombra", "BitBtn4"}, std::pair{"GBVentanasFMulti", "BitBtn35"}})
    if (auto* w = widget(caja))
      if (auto* g = qobject_cast<QGridLayout*>(w->layout()))
        if (QPushButton* b = nuevo(boton)) g->addWidget(b, g->rowCount(), 0, Qt::AlignLeft);
  // The lighting page's two reference pictures.
  if (auto* l = qobject_cast<QBoxLayout*>(TabSheetIlu->layout())) {
    auto* fila = new QHBoxLayout;
    for (const auto& [nombre, fichero] : {std::pair{"ImageIluminancias", edificio::kImagenIluminancias},
                                          std::pair{"ImageVEEI", edificio::kImagenLimitesVEEI}}) {
      auto* img = platform::qt::Etiqueta(nombre, "");
      platform::qt::MuestraImagen(img, estado_.CarpetaPrograma / "bmp" / std::string(fichero));
      fila->addWidget(img, 0, Qt::AlignTop);
    }
    fila->addStretch();
    // Inserted before the page's last item: with four items the index is 3 and the old last one
    // moves to 4. With none, the index is -1, which Qt takes as an append.
    l->insertLayout(l->count() - 1, fila);
    // The limits' table is taller than the page leaves it on a laptop's screen: it scrolls.
    platform::qt::DesplazaContenido(*TabSheetIlu, "DesplazaIluminacion");
  }

  // Every help button present is connected once, by its name.
  const auto conecta = [this](std::string_view nombre, std::function<void()> f) {
    // A name without a button is skipped, so the tables may list buttons that this window does not
    // have.
    auto* b = findChild<QAbstractButton*>(Linea(nombre));
    if (b) connect(b, &QAbstractButton::clicked, this, std::move(f));
  };
  // The lambda keeps a view, not a copy, so the text behind the list must outlive the window's
  // buttons. The picture topics below are copied into a string instead.
  for (std::string_view b : edificio::BotonesCajaAyuda())
    conecta(b, [this, b] { MuestraCajaAyuda(std::string(b).c_str()); });
  for (const edificio::BotonImagen& b : edificio::BotonesTemaImagen())
    conecta(b.boton, [this, tema = std::string(b.clave)] { MuestraAyudaImagen(tema); });
  // The key is converted now, not on the click: "12" becomes 12, and a key that does not start
  // with a number makes stoi throw while the window is being set up.
  for (const edificio::BotonImagen& b : edificio::BotonesAnoCodigo())
    conecta(b.boton, [this, ano = std::stoi(std::string(b.clave))] { MuestraUMaxZona(ano); });
  // This button and BitBtn44 may have been created above, which is why connecting comes last.
  conecta("BitBtn36", [this] { BitBtn36Click(); });
  conecta("BitBtn44", [this] { MuestraLimitesKq(); });
  conecta("BitBtn20", [this] { BitBtn20Click(); });
  conecta("BitBtn25", [this] { BitBtn25Click(); });
  conecta("BitBtn26", [this] { BitBtn26Click(); });
  conecta("BitBtn30", [this] { BitBtn30Click(); });
  // Three buttons share one handler, and all of them open PanelU.
  for (const char* b : {"BBU", "BitBtn11", "BitBtn13"}) conecta(b, [this] { BBUClick(); });
}
