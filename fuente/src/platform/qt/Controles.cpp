/*
 * Builds the named controls the windows are made of and holds the rules their texts follow. An
 * entry's state lives in the widget itself: Qt's modified flag marks what keys typed, and a
 * dynamic property keeps the text to put back, so the functions for entries need no table beside
 * them. Lists keep their stored texts apart from the shown ones by changing only the drawing.
 * Radio groups use the item index as button id, which the selection functions rely on. The
 * "Guardar como…" entry and the save handlers speak through one flag, raised around a simulated
 * click.
 */
#include "platform/qt/Controles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "funbas/Parametros.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/Rutas.h"
#include "platform/Text.h"
#include "platform/qt/Apariencia.h"
#include "platform/qt/TextoXml.h"

namespace platform::qt {

namespace {

// The whole text is one number equal to `v`, as the one reader reads it.
bool DiceElValor(const std::string& texto, float v) {
  // Compared at float precision, the precision of `v`: a wider 0.1 would differ from a float 0.1
  // although both come from the same text.
  const platform::NumberText t = platform::readFloat(texto);
  return t.problem == platform::NumberProblem::None && static_cast<float>(t.value) == v;
}

QString Ruta(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

QImage LeeImagen(const std::filesystem::path& fichero) {
  // An empty path gives a null image, the same answer as a file that cannot be read, so callers
  // test isNull() alone.
  if (fichero.empty()) return {};
  QImageReader lector(Ruta(RutaSinMayusculas(fichero)));
  return lector.read();
}

}  // namespace

char SeparadorDecimal() {
  const QString p = QLocale().decimalPoint();
  // The locale gives its separator as a string. Only a single ASCII character fits in the char
  // returned; anything else, such as the Arabic U+066B, falls back to the comma.
  return p.size() == 1 && p.at(0).unicode() < 0x80 ? p.at(0).toLatin1() : ',';
}

QLineEdit* Edit(const char* nombre, const char* texto) {
  auto* e = Nombrado(new QLineEdit(QString::fromUtf8(texto)), nombre);
  // Connected after the constructor has set the first text, so `texto` itself does not pass
  // through the filter; later changes do.
  FiltraCaracteresXml(e);
  return e;
}

namespace {

// The text without the characters XML does not allow; nullopt when it had none.
std::optional<QString> SinCaracteresNoXml(const QString& texto, bool unaLinea) {
  std::string s = S(texto);
  // Nullopt is also what ends the recursion of the two filters: the text they write back comes
  // here again, has nothing to replace, and stops.
  if (platform::replaceNonXmlChars(s) == 0) return std::nullopt;
  // A single-line entry has no place for a line break, so each one becomes a space here; the
  // multi-line filter passes false and keeps them.
  if (unaLinea) std::replace(s.begin(), s.end(), '\n', ' ');
  return Q(s);
}

void AvisaCaracteresNoXml() {
  platform::dialog().message("AVISO",
                             "El texto tenía caracteres de control que no se pueden guardar en el proyecto y se han "
                             "quitado; un salto de línea pegado queda como salto de línea, o como espacio en una "
                             "entrada de una sola línea.",
                             platform::Icon::Warning);
}

}  // namespace

void FiltraCaracteresXml(QLineEdit* e) {
  // The setText below emits textChanged again while this handler still runs. That nested call gets
  // the cleaned text, finds nothing to do and returns, so one paste gives one message.
  QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& texto) {
    const auto limpio = SinCaracteresNoXml(texto, true);
    if (!limpio) return;
    const int quitados = static_cast<int>(texto.size() - limpio->size());
    // The cursor moves back by the characters lost: at 5 with 2 removed it goes to 3. It stops at
    // 0 when more were removed than stood before it.
    const int cursor = std::max(0, e->cursorPosition() - quitados);
    e->setText(*limpio);
    e->setCursorPosition(cursor);
    // Told last, when the entry already holds the cleaned text, so whatever the message sets off
    // reads the final content.
    AvisaCaracteresNoXml();
  });
}

void FiltraCaracteresXml(QPlainTextEdit* e) {
  QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] {
    const auto limpio = SinCaracteresNoXml(e->toPlainText(), false);
    if (!limpio) return;
    // Taken before setPlainText, which sends the cursor to the start. A position past the
    // shortened text is cut to its end: 9 in a text now 7 long becomes 7.
    const int cursor = std::min(e->textCursor().position(), static_cast<int>(limpio->size()));
    e->setPlainText(*limpio);
    // textCursor() returns a copy, so moving it does nothing to the view until setTextCursor hands
    // it back.
    QTextCursor c = e->textCursor();
    c.setPosition(cursor);
    e->setTextCursor(c);
    AvisaCaracteresNoXml();
  });
}

QLabel* Etiqueta(const char* nombre, const char* texto) {
  return Nombrado(new QLabel(QString::fromUtf8(texto)), nombre);
}

void AnchoPara(QLineEdit* e, const char* muestra) {
  // Around its text an edit keeps two pixels each side, its text margins and the style's frame.
  QStyleOptionFrame o;
  o.initFrom(e);
  // An entry without a frame counts a zero line width, else the style would add room for a border
  // that is not drawn.
  o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
  const QMargins m = e->textMargins();
  const QFontMetrics fm = e->fontMetrics();
  const QSize texto(fm.horizontalAdvance(QString::fromUtf8(muestra)) + 4 + m.left() + m.right(), fm.height());
  const int ancho = e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, texto, e).width();
  // The minimum only grows: a call with a shorter sample, or a wider minimum set before, leaves
  // the entry as it was.
  e->setMinimumWidth(std::max(e->minimumWidth(), ancho));
}

namespace {
// Key of the dynamic property that holds the remembered text. An entry that never got it answers
// with an invalid QVariant, which Tomada uses to tell the two kinds apart.
constexpr const char* kTextoMostrado = "textoMostradoAntes";
}

void RecuerdaTextoMostrado(QLineEdit* e) {
  // Seeded with the text already there, since the connection below hears only later changes.
  e->setProperty(kTextoMostrado, e->text());
  // setText clears the modified flag before it tells the change; a key sets it.
  QObject::connect(e, &QLineEdit::textChanged, e, [e] {
    if (!e->isModified()) e->setProperty(kTextoMostrado, e->text());
  });
}

// Empty for an entry with nothing remembered, which looks the same as a remembered empty text.
QString TextoMostrado(const QLineEdit* e) { return e->property(kTextoMostrado).toString(); }

bool Cambiada(const QLineEdit* e) { return e->isModified(); }

void Tomada(QLineEdit* e) {
  e->setModified(false);
  // Written only where RecuerdaTextoMostrado, or an accepted TomaConservandoTexto, made the
  // property before; other entries only lose their modified mark.
  if (e->property(kTextoMostrado).isValid()) e->setProperty(kTextoMostrado, e->text());
}

void TomaConservandoTexto(QLineEdit* e, const char* clave, bool vacioValido) {
  const std::string texto = S(e->text());
  // The text itself is kept as typed, without being rewritten in a number format; this is the
  // difference from TomaConservando.
  if ((vacioValido && texto.empty()) || TFunBas::ParametroAceptado(texto, clave)) {
    e->setProperty(kTextoMostrado, e->text());
    e->setModified(false);
    return;
  }
  const QString anterior = TextoMostrado(e);
  // Called for the message it gives; the number it returns is dropped, because this kind of entry
  // puts back its text and not a formatted value.
  TFunBas::ValidaConservando(texto, clave, TFunBas::NumeroDeTexto(S(anterior)));
  // setText also clears the modified flag, so the refused text is no longer pending and Cambiada
  // answers false.
  e->setText(anterior);
}

float TomaConservando(QLineEdit* e, const char* clave, float anterior) {
  const std::string texto = S(e->text());
  const float v = TFunBas::ValidaConservando(texto, clave, anterior);
  // Rewritten only when the text does not read as the value taken. With 12 typed and 12 taken the
  // text stays untouched; with "abc" refused and 7 kept, the entry changes to the text of 7.
  if (!DiceElValor(texto, v)) e->setText(Q(TFunBas::FormatoGeneral(v)));
  return v;
}

void EditEditable(QLineEdit* e, bool editable) {
  e->setReadOnly(!editable);
  // A read-only entry is silver with black text, readable also where it is disabled.
  e->setStyleSheet(editable ? "background-color: white;" : "background-color: silver; color: black;");
}

QComboBox* Lista(const char* nombre) {
  auto* c = Nombrado(new QComboBox, nombre);
  c->setEditable(false);
  return c;
}

namespace {
using Muestra = std::function<std::string(std::string_view)>;

QString Mostrado(const Muestra& m, const QString& t) { return Q(m(S(t))); }

// Draws the rows of the opened list through the sample function. Only the display text is changed:
// the model goes on holding the stored one.
class DelegadoMostrado : public QStyledItemDelegate {
 public:
  DelegadoMostrado(QObject* duenio, Muestra m) : QStyledItemDelegate(duenio), m_(std::move(m)) {}
  QString displayText(const QVariant& v, const QLocale&) const override { return Mostrado(m_, v.toString()); }

 private:
  Muestra m_;
};

// Shows translated texts in both places a combo box draws them: the opened list through the
// delegate, the closed box through paintEvent. The delegate has its own copy of the function and
// the list as its parent, so it goes with it.
class ListaConMuestra : public QComboBox {
 public:
  explicit ListaConMuestra(Muestra m) : m_(std::move(m)) { setItemDelegate(new DelegadoMostrado(this, m_)); }
  QString Visible(int i) const { return Mostrado(m_, itemText(i)); }

 protected:
  // Replaces the base painting, because the closed box takes its text from the style option and
  // not from the delegate. With nothing chosen the sample function gets an empty text, so it must
  // accept one.
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionComboBox o;
    initStyleOption(&o);
    o.currentText = Mostrado(m_, o.currentText);
    p.drawComplexControl(QStyle::CC_ComboBox, o);
    p.drawControl(QStyle::CE_ComboBoxLabel, o);
  }

 private:
  Muestra m_;
};
}  // namespace

QComboBox* ListaMostrada(const char* nombre, std::function<std::string(std::string_view)> muestra) {
  auto* c = Nombrado(static_cast<QComboBox*>(new ListaConMuestra(std::move(muestra))), nombre);
  c->setEditable(false);
  return c;
}

QString TextoVisible(const QComboBox* lista, int i) {
  // A dynamic_cast, as the class has no Q_OBJECT for qobject_cast to work with. A null list gives
  // null here and is answered with an empty text by the next line.
  if (const auto* m = dynamic_cast<const ListaConMuestra*>(lista)) return m->Visible(i);
  return lista ? lista->itemText(i) : QString();
}

int BuscaEnLista(const QComboBox* lista, const std::string& nombre) {
  if (!lista || nombre.empty()) return -1;
  const QString n = Q(nombre);
  int r = -1;
  // Goes on to the end instead of stopping at the first match, so duplicates give the last one:
  // "A" in A, B, A is 2. The match is exact, capitals included.
  for (int i = 0; i < lista->count(); ++i)
    if (lista->itemText(i) == n) r = i;
  return r;
}

// The box owns the radio buttons through its layout, while the button group belongs to `duenio`;
// `grupo` is only a pointer to it. No button is checked on return.
QGroupBox* GrupoRadio(const char* nombre, const char* titulo, std::initializer_list<const char*> items,
                      QButtonGroup*& grupo, QWidget* duenio) {
  auto* caja = Nombrado(new QGroupBox(QString::fromUtf8(titulo)), nombre);
  auto* lay = new QHBoxLayout(caja);
  grupo = new QButtonGroup(duenio);
  grupo->setObjectName(QString::fromUtf8(nombre) + "Items");
  int i = 0;
  for (const char* t : items) {
    auto* rb = new QRadioButton(QString::fromUtf8(t));
    rb->setObjectName(QString::fromUtf8(nombre) + QString::number(i));
    // The id is given explicitly because Qt numbers buttons without one from -2 downwards, and
    // IndiceGrupo and SeleccionaGrupo take the id as the item index.
    grupo->addButton(rb, i++);
    lay->addWidget(rb);
  }
  return caja;
}

QGroupBox* GrupoRadioEnLinea(const char* nombre, const char* titulo, std::initializer_list<const char*> items,
                             QButtonGroup*& grupo, QWidget* duenio) {
  // The box gets an empty title, since its caption becomes a label in the same row.
  QGroupBox* caja = GrupoRadio(nombre, "", items, grupo, duenio);
  caja->setFlat(true);
  caja->setStyleSheet("QGroupBox { border: none; margin: 0; padding: 0; }");
  // Holds only while GrupoRadio lays its box out with a QHBoxLayout; another layout there would
  // make this cast invalid.
  auto* lay = static_cast<QHBoxLayout*>(caja->layout());
  lay->setContentsMargins(0, 0, 0, 0);
  lay->insertWidget(0, Etiqueta((std::string(nombre) + "Titulo").c_str(), titulo));
  return caja;
}

void GuardaSitioOculto(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

int IndiceGrupo(const QButtonGroup* g) { return g->checkedId(); }

void SeleccionaGrupo(QButtonGroup* g, int i) {
  if (auto* b = g->button(i)) b->setChecked(true);
}

void SeleccionaGrupoAcotado(QButtonGroup* g, int i) {
  if (i < 0) return;
  // The ids run from 0 without gaps, so the count gives the last one: with 3 items, index 7 checks
  // item 2.
  const int n = static_cast<int>(g->buttons().size());
  if (n > 0) SeleccionaGrupo(g, std::min(i, n - 1));
}

QStringList Textos(std::span<const std::string_view> textos) {
  QStringList l;
  // The size is passed because a string_view need not end in a zero.
  for (std::string_view t : textos) l << QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
  return l;
}

void RellenaConservandoTexto(QComboBox* lista, const QStringList& items) {
  const QString texto = lista->currentText();
  lista->clear();
  lista->addItems(items);
  // Needed also when the answer is -1: addItems on an emptied list selects its first item by
  // itself. Handlers of currentIndexChanged may therefore see passing values before this one.
  // Duplicates resolve to the last, as in BuscaEnLista.
  lista->setCurrentIndex(texto.isEmpty() ? -1 : static_cast<int>(items.lastIndexOf(texto)));
}

QPushButton* BotonImagen(const char* nombre, const char* pista, const std::filesystem::path& imagen,
                         QStyle::StandardPixmap alternativo, int lado) {
  auto* b = Nombrado(new QPushButton, nombre);
  const QImage img = LeeImagen(imagen);
  const QIcon icono = img.isNull() ? IconoEstandar(QApplication::style(), alternativo) : QIcon(QPixmap::fromImage(img));
  b->setIcon(icono);
  // Three pixels stay free on each side of the icon: a button of 25 shows one of 19.
  b->setIconSize(QSize(lado - 6, lado - 6));
  const QString texto = QString::fromUtf8(pista);
  b->setToolTip(texto.isEmpty() ? QStringLiteral("Ayuda") : texto);
  b->setFixedSize(lado, lado);
  return b;
}

QToolButton* BotonMover(const char* nombre, bool sube, const char* pista) {
  auto* b = new QToolButton;
  b->setObjectName(nombre);
  b->setArrowType(sube ? Qt::UpArrow : Qt::DownArrow);
  b->setText(sube ? "Subir" : "Bajar");
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setToolTip(QString::fromUtf8(pista));
  return b;
}

// The empty path makes BotonImagen find no picture and take its default standard icon.
QPushButton* BotonAyuda(const char* nombre, const char* pista) { return BotonImagen(nombre, pista, {}); }

bool MuestraImagen(QLabel* destino, const std::filesystem::path& fichero) {
  const QImage img = LeeImagen(fichero);
  if (img.isNull()) {
    // Cleared so that the picture of an earlier file does not stay beside a false result.
    destino->clear();
    return false;
  }
  destino->setPixmap(QPixmap::fromImage(img));
  return true;
}

namespace {
// One flag for the whole program, not one per button: it is up only while the menu entry's click
// runs.
bool& GuardarComoPedido() {
  static bool pedido = false;
  return pedido;
}
}  // namespace

void MenuGuardarComo(QToolButton* guardar) {
  auto* menu = new QMenu(guardar);
  QAction* como = menu->addAction(QString::fromUtf8("Guardar como…"));
  como->setObjectName("GuardarComo");
  // click() runs the save handlers before it returns, so the flag must go up first. The handler
  // asks TomaGuardarComo, which reads and lowers it; a disabled button runs no handler, and the
  // line after the click lowers it then.
  QObject::connect(como, &QAction::triggered, guardar, [guardar] {
    GuardarComoPedido() = true;
    guardar->click();
    GuardarComoPedido() = false;  // a handler that saved nothing leaves no request behind
  });
  guardar->setMenu(menu);
  // The arrow becomes a part of its own: a press on the rest of the button still emits clicked
  // with no request raised.
  guardar->setPopupMode(QToolButton::MenuButtonPopup);
  // The hint names what the arrow holds, or nobody looks under it.
  guardar->setToolTip(QString::fromUtf8("Guardar el proyecto (la flecha: Guardar como…)"));
}

bool TomaGuardarComo() { return std::exchange(GuardarComoPedido(), false); }

void AvisaGuardado(QWidget* barra, const std::filesystem::path& fichero) {
  // Over the window, under the strip's right end: in the strip it would squeeze the buttons
  // and the page tabs sharing its row.
  QWidget* ventana = barra->window();
  // One sign for each window, found again by its name, so a second save changes the text of the
  // first instead of stacking labels.
  auto* aviso = ventana->findChild<QLabel*>("LGuardado", Qt::FindDirectChildrenOnly);
  if (!aviso) {
    aviso = Nombrado(new QLabel(ventana), "LGuardado");
    aviso->setStyleSheet(
        "QLabel#LGuardado { background: #fff6bf; color: black; border: 1px solid #8a8a8a; padding: 3px 8px; }");
    auto* reloj = Nombrado(new QTimer(aviso), "RelojGuardado");
    reloj->setSingleShot(true);
    QObject::connect(reloj, &QTimer::timeout, aviso, &QLabel::hide);
  }
  // A long name is cut; the hint holds the path.
  QString nombre = QString::fromStdString(fichero.filename().string());
  // Names of 41 characters or more show their first 38 and the ellipsis; one of 40 is shown whole.
  if (nombre.size() > 40) nombre = nombre.left(38) + QString::fromUtf8("…");
  aviso->setText(QString::fromUtf8("Guardado ") +
                 (nombre.isEmpty() ? QString() : QString::fromUtf8("«%1» ").arg(nombre)) + "a las " +
                 QTime::currentTime().toString("HH:mm"));
  aviso->setToolTip(QString::fromStdString(fichero.string()));
  // Sized before it is placed, as the position below is reckoned from its width.
  aviso->adjustSize();
  const QPoint esquina = barra->mapTo(ventana, QPoint(barra->width(), barra->height()));
  // The right edges of sign and strip line up, but a sign wider than the strip's right end starts
  // at 0 and does not leave the window on the left.
  aviso->move(std::max(0, esquina.x() - aviso->width()), esquina.y() + 2);
  aviso->show();
  aviso->raise();
  // start() on a running timer begins again, so a new save gives the sign its full ten seconds.
  aviso->findChild<QTimer*>("RelojGuardado")->start(10000);
}

// The struct returned holds plain pointers: the controls belong to the strip and it to `ventana`,
// as does the radio group's QButtonGroup. Buttons come without handlers, except the save button's
// menu entry; connecting them is left to the caller.
BarraPrincipal ConstruyeBarraPrincipal(QWidget* ventana, const char* pistaAcerca) {
  BarraPrincipal b;
  b.barra = Nombrado(new QWidget(ventana), "ToolBarPrincipal");
  // A plain child widget does not fill its background by itself; without this the palette colour
  // set below would not show.
  b.barra->setAutoFillBackground(true);
  QPalette p = b.barra->palette();
  p.setColor(QPalette::Window, QColor(32, 60, 125));
  b.barra->setPalette(p);
  auto* fila = new QHBoxLayout(b.barra);
  fila->setContentsMargins(8, 0, 8, 0);
  // The name serves twice, as objectName and as the key IconoBarra gets, so renaming a button here
  // also changes the icon asked for.
  auto boton = [](const char* nombre, const char* pista) {
    auto* t = Nombrado(new QToolButton, nombre);
    t->setToolTip(QString::fromUtf8(pista));
    t->setIcon(IconoBarra(nombre));
    t->setAutoRaise(true);
    return t;
  };
  b.SBAcerca = boton("SBAcerca", pistaAcerca);
  b.SBNuevo = boton("SBNuevo", "Nuevo proyecto");
  b.SBAbrir = boton("SBAbrir", "Abrir proyecto");
  b.SBGuardar = boton("SBGuardar", "Guardar");
  b.SBBorrar = boton("SBBorrar", "Borrar edificio");
  b.SBDuplicar = boton("SBDuplicar", "Crear edificio mejorado (duplica actual)");
  b.SBImpresor = boton("SBImpresor", "Imprimir");
  // Replaces the hint given to the button just above with the one that mentions the arrow.
  MenuGuardarComo(b.SBGuardar);
  for (QToolButton* t : {b.SBAcerca, b.SBNuevo, b.SBAbrir, b.SBGuardar, b.SBBorrar, b.SBDuplicar, b.SBImpresor})
    fila->addWidget(t);
  b.CGauge5 = Nombrado(new QProgressBar, "CGauge5");
  fila->addWidget(b.CGauge5);
  // Hidden controls take no room in the row; a window that needs one shows it itself.
  b.SBBorrar->hide();
  b.SBImpresor->hide();
  b.CGauge5->hide();

  b.RGEdificio = GrupoRadioEnLinea("RGEdificio", "Edificio", {"Base", "Mejorado"}, b.RGEdificioItems, ventana);
  // White captions on the bar; the radios' dots keep the dark colour they are drawn in.
  QPalette blanco = b.RGEdificio->palette();
  blanco.setColor(QPalette::WindowText, Qt::white);
  b.RGEdificio->setPalette(blanco);
  SeleccionaGrupo(b.RGEdificioItems, 0);
  fila->addSpacing(12);
  fila->addWidget(b.RGEdificio);
  b.RGEdificio->hide();
  return b;
}

}  // namespace platform::qt
