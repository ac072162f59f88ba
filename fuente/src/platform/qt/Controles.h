#pragma once
// Building blocks of the windows: named controls (objectName is the name the
// code and the tests use), text conversion, edits, lists, radio groups,
// picture buttons and pictures. One set for every window.

#include <QString>
#include <QStringList>
#include <QStyle>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace platform::qt {

template <class W>
W* Nombrado(W* w, const char* nombre) {
  w->setObjectName(QString::fromUtf8(nombre));
  return w;
}

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }
// The decimal separator of every number a window shows: the default locale's, which the
// program sets to Spanish at start, so a comma whatever the environment says.
char SeparadorDecimal();

QLineEdit* Edit(const char* nombre, const char* texto = "");
QLabel* Etiqueta(const char* nombre, const char* texto);
// Makes `e` at least wide enough to show `muestra` whole, in its own font.
void AnchoPara(QLineEdit* e, const char* muestra);
// Validates the text of `e` as the quantity `clave` and returns the value taken: a text
// the validator refuses leaves `anterior` (one message says why) and the entry shows it.
// When the value taken is not the number the entry reads, the entry shows the value
// taken, so leaving it again asks nothing more and the user sees what was stored.
float TomaConservando(QLineEdit* e, const char* clave, float anterior);
// From now on `e` remembers the last text the program wrote into it (a setText, not
// a key) or an entry took: the text a refused entry puts back.
void RecuerdaTextoMostrado(QLineEdit* e);
QString TextoMostrado(const QLineEdit* e);
// The text of `e` was typed since the program last wrote it or an entry took it: the mark
// keys leave and a setText clears.
bool Cambiada(const QLineEdit* e);
// What `e` holds is taken: it is the text the entry shows as its own, and nothing is pending.
void Tomada(QLineEdit* e);
// For an entry that holds a text (and remembers it): a text the validator takes
// stays (and a blank one with `vacioValido`); a refused one puts back the remembered
// text, one message naming its number.
void TomaConservandoTexto(QLineEdit* e, const char* clave, bool vacioValido = false);
// Grey and read-only, or white and writable.
void EditEditable(QLineEdit* e, bool editable);
inline void SoloLectura(QLineEdit* e) { EditEditable(e, false); }

// A drop-down list that accepts only its items.
QComboBox* Lista(const char* nombre);
// A list whose items are stored kinds compared as texts: it shows each through `muestra`
// (with its accents) while the item texts, and so currentText(), stay the stored ones.
QComboBox* ListaMostrada(const char* nombre, std::function<std::string(std::string_view)> muestra);
// What the list shows for item i: the item text as a ListaMostrada shows it.
QString TextoVisible(const QComboBox* lista, int i);
// Index of the last item whose text is `nombre`; -1 when none is (or `nombre` is empty).
int BuscaEnLista(const QComboBox* lista, const std::string& nombre);

// A radio group: a box of radio buttons whose id is the item index. The
// buttons are named <nombre>0, <nombre>1…, the group <nombre>Items.
QGroupBox* GrupoRadio(const char* nombre, const char* titulo, std::initializer_list<const char*> items,
                      QButtonGroup*& grupo, QWidget* duenio);
// The same group on one line, its caption before the items and no frame: for a
// toolbar, whose height it keeps. The caption is the label <nombre>Titulo.
QGroupBox* GrupoRadioEnLinea(const char* nombre, const char* titulo, std::initializer_list<const char*> items,
                             QButtonGroup*& grupo, QWidget* duenio);
// A control whose room its layout keeps while it is hidden, so hiding it moves nothing.
void GuardaSitioOculto(QWidget* w);
// Index of the checked item; -1 when none is checked.
int IndiceGrupo(const QButtonGroup* g);
// Checks item `i`; an index the group lacks changes nothing.
void SeleccionaGrupo(QButtonGroup* g, int i);
// Checks item `i`, an index past the last item checking the last one (as the
// radio groups of the original windows did); a negative index changes nothing.
void SeleccionaGrupoAcotado(QButtonGroup* g, int i);
// Replaces the items of a list and keeps the text it showed: the item of that
// text is selected again when the new list has it, else none is.
void RellenaConservandoTexto(QComboBox* lista, const QStringList& items);
// The items of a list of the core code, as Qt texts.
QStringList Textos(std::span<const std::string_view> textos);

// A small square button that shows a picture of the program folder. When the
// picture is missing or unreadable it shows the style's standard icon instead,
// and always carries the hint, so it never appears as a bare caption.
QPushButton* BotonImagen(const char* nombre, const char* pista, const std::filesystem::path& imagen,
                         QStyle::StandardPixmap alternativo = QStyle::SP_MessageBoxQuestion, int lado = 25);
// A button that moves the chosen row of a list one place up or down: its arrow with
// "Subir" or "Bajar" beside it, so it never reads as a list's drop-down arrow.
QToolButton* BotonMover(const char* nombre, bool sube, const char* pista);
// A help button: the standard help icon and its hint.
QPushButton* BotonAyuda(const char* nombre, const char* pista);

// Shows the picture file in `destino`; a missing or unreadable file clears it
// and returns false.
bool MuestraImagen(QLabel* destino, const std::filesystem::path& fichero);

// The toolbar every page window repeats (the main window's commands) with the building
// selector at its end, built once for all windows: one line, as high as a tab row, for
// the corner of the window's tab row. `pistaAcerca` is the About button's hint.
struct BarraPrincipal {
  QWidget* barra = nullptr;
  QToolButton *SBAcerca = nullptr, *SBNuevo = nullptr, *SBAbrir = nullptr, *SBGuardar = nullptr, *SBBorrar = nullptr,
              *SBDuplicar = nullptr, *SBImpresor = nullptr;
  QProgressBar* CGauge5 = nullptr;
  QGroupBox* RGEdificio = nullptr;
  QButtonGroup* RGEdificioItems = nullptr;
};
BarraPrincipal ConstruyeBarraPrincipal(QWidget* ventana, const char* pistaAcerca);
// "Guardar como…" on a toolbar's save button: its menu entry clicks the button with the
// request raised, so every window's own save handler runs; the save takes the request
// (TomaGuardarComo, true once) and asks for the file name. The button's hint names both.
void MenuGuardarComo(QToolButton* guardar);
bool TomaGuardarComo();
// The sign under a toolbar (`barra`) that the project was written to `fichero`: "Guardado ..."
// with the time, over the window for some seconds.
void AvisaGuardado(QWidget* barra, const std::filesystem::path& fichero);

}  // namespace platform::qt
