#pragma once
// Windows that fit the screen they open on: a window whose layout needs more
// than the screen's free area scrolls its content instead, and its size never
// follows its content afterwards (a caption that grows moves nothing).

class QScrollArea;
class QTabWidget;
class QWidget;

namespace platform::qt {

// A frameless scroll area named `nombre` over `contenido`, which it widens and heightens to
// its own room: on a short screen it scrolls instead of squashing its controls together.
// Without `lateral` it never scrolls sideways (a column of fixed width).
QScrollArea* Desplazable(QWidget* contenido, const char* nombre, bool lateral = true);

// Puts what `pagina`'s layout holds into a `Desplazable` named `nombre` (once): the page
// keeps its place in its tab control and its controls their parents' names.
void DesplazaContenido(QWidget& pagina, const char* nombre);

// Each page of `pestanas` so, its scroll area named "Desplaza" and the page's index: on a
// short screen the page scrolls under its tabs rather than the whole window.
void DesplazaPaginas(QTabWidget& pestanas);

// Puts the content of `ventana`'s layout in a scroll area (once), then sizes the
// window to its content bounded by the free area of its screen, frame included,
// and moves it inside that area. A window without a layout, or a main window, is
// only sized and placed.
void CabeEnPantalla(QWidget& ventana);

}  // namespace platform::qt
