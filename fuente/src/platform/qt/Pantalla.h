#pragma once
// Windows that fit the screen they open on: a window whose layout needs more
// than the screen's free area scrolls its content instead, and its size never
// follows its content afterwards (a caption that grows moves nothing).

class QWidget;

namespace platform::qt {

// Puts the content of `ventana`'s layout in a scroll area (once), then sizes the
// window to its content bounded by the free area of its screen, frame included,
// and moves it inside that area. A window without a layout, or a main window, is
// only sized and placed.
void CabeEnPantalla(QWidget& ventana);

}  // namespace platform::qt
