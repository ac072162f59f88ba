// Building blocks the roofs and floors pages share: their code limits, the
// right column with the layers of the slot shown, the airtightness groups, the
// colours of their edits and the computed U values of their elements.
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "building/Uedificio.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Controles.h"

using platform::qt::Etiqueta;
using platform::qt::Nombrado;

// Supplies the pieces the roof and floor pages are assembled from and the helpers that keep them
// current. GrupoLimites and ColumnaCapas create widgets and store their pointers in the caller's
// fields or in arrays indexed by PaginaOpaca, so they must run before the helpers that fill, mark
// or clear those widgets. Limits go from the climate zone of the active building through
// LimitesZonaActiva and PonLimite into read-only edits, and MarcaLimite later compares the texts
// of the edits rather than stored numbers. Background colour carries the outcome: silver for a
// computed value, yellow for incomplete data, red for a limit exceeded.
void TDefEdificio::FondoEdit(QLineEdit* e, const QColor& c) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, c);
  e->setPalette(p);
  e->setStyleSheet(QString("background-color: %1;").arg(c.name()));
}

QColor TDefEdificio::ColorPlata() { return {192, 192, 192}; }

QColor TDefEdificio::ColorIncompleto() { return {255, 255, 160}; }

// A zero in datos means a value not filled in. Some zeros among other values, such as {0.3, 0,
// 1.2}, give an empty yellow edit with falta as its tooltip, and false. No zeros at all, or
// nothing but zeros, give u with two decimals on silver, and true, so an element not yet started
// does not count as incomplete.
bool TDefEdificio::MuestraUCalculada(QLineEdit* eu, std::span<const float> datos, double u, const char* falta) {
  const auto ceros = std::count(datos.begin(), datos.end(), 0.0f);
  if (ceros > 0 && ceros < static_cast<std::ptrdiff_t>(datos.size())) {
    eu->setText(QString());
    FondoEdit(eu, ColorIncompleto());
    eu->setToolTip(QString::fromUtf8(falta));
    return false;
  }
  FondoEdit(eu, ColorPlata());
  // Clears the tooltip an earlier incomplete state may have left.
  eu->setToolTip(QString());
  PonNumero(eu, u, 2);
  return true;
}

// Returns an empty optional when the zone has no limits, which PonLimite turns into blank edits.
// ZonaSinLimitesAvisada holds just the last zone warned about, so repeated calls for it stay
// silent and a different zone without limits warns again.
std::optional<ValoresMaximosU> TDefEdificio::LimitesZonaActiva(const char* elementos) {
  const std::string zona = Activo().GetLocalizacion().zona_temperatura;
  const auto tablas = TablasLimites::DePrograma(estado_.CarpetaPrograma);
  auto limites = ValoresMaximosDeZona(*tablas, zona);
  if (!limites && ZonaSinLimitesAvisada != zona) {
    ZonaSinLimitesAvisada = zona;
    platform::dialog().message("Aviso", "No hay valores máximos de transmitancia para la zona climática \"" + zona +
                                            "\"; no se comparan " + elementos + ".");
  }
  return limites;
}

// Blank both when the zone has no limits and when it has none for l. MarcaLimite reads a blank as
// nothing to exceed.
void TDefEdificio::PonLimite(QLineEdit* edit, const std::optional<ValoresMaximosU>& limites, LimiteU l) {
  const auto v = limites ? (*limites)[l] : std::nullopt;
  edit->setText(v ? Numero(*v, 2) : QString());
}

void TDefEdificio::MuestraModoPaginaOpaca(QWidget* ayudaExistentes, const std::string& pagina) {
  const DatosGenerales dg = Activo().GetDatosGenerales();
  ayudaExistentes->setVisible(!EsNuevo(dg.Modo_trabajo));
  MuestraCasillasReh(ConComprobacionesCTE(dg.Tiposimulacion) && EsExistente(dg.Modo_trabajo) ? "Aparecer" : "Ocultar",
                     pagina);
}

bool TDefEdificio::CompruebaLimites() const { return JuzgaLimitesCTE(Activo().GetDatosGenerales().Tiposimulacion); }

// Red needs a value strictly above the limit: 0,50 against 0,49 is red, 0,49 against 0,49 is
// white. If LimiteUJuzga declines the mark of enclosure 0, the colour stays as it was.
void TDefEdificio::MarcaLimite(QLineEdit* edit, const QLineEdit* limite, int marca) {
  if (!TFunBas::LimiteUJuzga(Activo(), Activo().GetRecinto(0)->MarcasRehabilitacion[marca])) return;
  auto n = [](const QLineEdit* x) { return TFunBas::LeeNumero(platform::qt::S(x->text())); };
  const bool rojo = !limite->text().isEmpty() && n(edit) > n(limite);
  FondoEdit(edit, rojo ? QColor(Qt::red) : QColor(Qt::white));
}

QFrame* TDefEdificio::Raya(const char* nombre) {
  auto* s = Nombrado(new QFrame, nombre);
  s->setFrameShape(QFrame::HLine);
  s->setFrameShadow(QFrame::Sunken);
  return s;
}

// Row 0 holds the help buttons across the full width, row 1 the titles and row 2 the edits. Limit
// i goes in column i + 1, so four limits make row 0 span five columns. Each new edit is written
// through limites[i].edit into the page's own pointer.
QGroupBox* TDefEdificio::GrupoLimites(const char* nombre, std::span<const LimitePagina> limites,
                                      const char* const (&botonesAno)[4], const char* botonU) {
  auto* grupo = Nombrado(new QGroupBox(QString::fromUtf8("Valores máximos (CTE-HE1)")), nombre);
  auto* lay = new QGridLayout(grupo);
  lay->setVerticalSpacing(1);
  lay->addWidget(Etiqueta("", "UmaxCTE"), 1, 0);
  lay->addWidget(Etiqueta("", "W/m2K"), 2, 0);
  for (std::size_t i = 0; i < limites.size(); ++i) {
    QLineEdit*& e = *limites[i].edit;
    e = platform::qt::Edit(limites[i].nombre, "");
    e->setFixedWidth(60);
    e->setReadOnly(true);
    e->setToolTip("Coef. global de transferencia de calor");
    FondoEdit(e, ColorPlata());
    const int columna = 1 + static_cast<int>(i);
    lay->addWidget(Etiqueta("", limites[i].titulo), 1, columna);
    lay->addWidget(e, 2, columna);
  }
  auto* anos = new QHBoxLayout;
  const char* titulos[] = {"2019", "2013", "NBE CT79", "anterior"};
  for (int i = 0; i < 4; ++i) {
    anos->addWidget(Etiqueta("", titulos[i]));
    anos->addWidget(platform::qt::BotonAyuda(botonesAno[i], "Ayuda"));
    anos->addSpacing(8);
  }
  anos->addSpacing(16);
  anos->addWidget(Etiqueta("", "Cálculo U"));
  anos->addWidget(platform::qt::BotonAyuda(botonU, "Ayuda"));
  anos->addStretch();
  lay->addLayout(anos, 0, 0, 1, static_cast<int>(limites.size()) + 1);
  return grupo;
}

namespace {

// A line that shows only while `caja` is shown: with the layers hidden, it is a stray line
// under an empty picture.
class ConLaCaja : public QObject {
 public:
  // The line owns this object, so both go together. The starting state is copied here because the
  // filter sees later changes only.
  ConLaCaja(QWidget* caja, QWidget* raya) : QObject(raya), raya_(raya) {
    raya->setVisible(caja->isVisibleTo(caja->parentWidget()));
    caja->installEventFilter(this);
  }

 protected:
  // These two events follow the box's own shown state, not that of its tab or window, so changing
  // tabs leaves the line alone. Returning false lets the box handle the event as usual.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ShowToParent) raya_->show();
    if (e->type() == QEvent::HideToParent) raya_->hide();
    return false;
  }

 private:
  QWidget* raya_;
};

}  // namespace

// Stacks picture, line, caption and data box, and returns the column's layout so that the caller
// can add more below them.
QVBoxLayout* TDefEdificio::ColumnaCapas(QBoxLayout* raiz, PaginaOpaca pagina, const NombresColumnaCapas& n) {
  auto* columna = Nombrado(new QWidget, n.columna);
  columna->setFixedWidth(330);
  auto* derecha = new QVBoxLayout(columna);
  derecha->setContentsMargins(0, 0, 0, 0);
  raiz->addWidget(columna, 0, Qt::AlignTop);
  QLabel* clase = Etiqueta(n.imagen, "");
  clase->setFixedSize(320, 210);
  clase->setScaledContents(true);
  derecha->addWidget(clase);
  QFrame* raya = Raya(n.separador);
  derecha->addWidget(raya);
  QLabel* capas = Etiqueta(n.capas, "");
  capas->setAlignment(Qt::AlignCenter);
  capas->hide();
  derecha->addWidget(capas);
  auto* datos = Nombrado(new QPlainTextEdit, n.datos);
  datos->setReadOnly(true);
  datos->setFixedWidth(300);
  datos->setMaximumHeight(160);
  QPalette p = datos->palette();
  p.setColor(QPalette::Base, ColorPlata());
  datos->setPalette(p);
  datos->hide();
  derecha->addWidget(datos);
  // Created once the box is hidden and inside the column: the constructor asks whether the box is
  // visible to its parent, and so the line starts hidden.
  new ConLaCaja(datos, raya);
  const auto i = static_cast<int>(pagina);
  ImagenClasePagina[i] = clase;
  ImagenCapasPagina[i] = capas;
  DatosCapasPagina[i] = datos;
  return derecha;
}

// The scroll area takes ownership of contenido. The panel must not have a layout yet, since Qt
// does not replace an existing one.
void TDefEdificio::PonEnPanel(QWidget* panel, QWidget* contenido, const char* scroll) {
  auto* s = Nombrado(new QScrollArea, scroll);
  s->setWidget(contenido);
  s->setWidgetResizable(true);
  s->setFrameShape(QFrame::NoFrame);
  auto* lay = new QVBoxLayout(panel);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(s);
}

QGroupBox* TDefEdificio::GrupoEstanquidad(const char* nombre, QButtonGroup*& items) {
  QGroupBox* g = platform::qt::GrupoRadio(
      nombre, "Nivel estanquidad",
      {"1 (renov/h=0)", "2 (renov/h=0,5)", "3 (renov/h=1)", "4 (renov/h=5)", "5 (renov/h=10)"}, items, this);
  platform::qt::SeleccionaGrupo(items, 0);
  return g;
}

// Needs the slot MuroExt1 to be known to FilaDeSlot, because its row is used for the selection of
// every edit passed in.
void TDefEdificio::EnlazaComoMuro(std::span<QLineEdit* const> edits) {
  const FilaOpaca* muro1 = FilaDeSlot("MuroExt1");
  for (QLineEdit* e : edits) {
    EnlazaAlSalir(e, &TDefEdificio::UMURO1Exit);
    SeleccionaAlPulsar(e, *muro1);
  }
}

void TDefEdificio::LimpiaVistasPagina(PaginaOpaca pagina) {
  const auto i = static_cast<int>(pagina);
  platform::qt::MuestraImagen(ImagenClasePagina[i], estado_.CarpetaPrograma / "bmp" / "Blancolimpio.bmp");
  ImagenCapasPagina[i]->hide();
  // Hiding the data box also hides the separator line, through ConLaCaja.
  DatosCapasPagina[i]->hide();
}
