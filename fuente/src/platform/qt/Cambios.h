#pragma once
// The one rule of the windows' steps: an entry, a list or a radio group runs its step when,
// and only when, what it holds differs from what it showed (a text typed, an item chosen),
// and then once, whatever event brings it. A click into a control, a focus change or a
// choice of the item already shown runs nothing.

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace platform::qt {

// `paso` runs when the user leaves `e` or presses Return in it, its text changed
// (`Cambiada`) only; once it has run the text is taken (`Tomada`).
void AlCambiar(QLineEdit* e, std::function<void()> paso);
// `paso` runs when the user chooses an item of `lista` other than the one it showed.
void AlElegir(QComboBox* lista, std::function<void()> paso);
// `paso` runs when the user checks an item of `grupo` other than the one checked before.
void AlPulsar(QButtonGroup* grupo, std::function<void()> paso);
// `paso` runs when a click of the user changes whether `boton` is checked.
void AlPulsar(QAbstractButton* boton, std::function<void()> paso);
// The wheel is no choice: over a list without the focus it scrolls the page the list is on,
// in every window of the program (a list takes the focus by a click or a key, never by the
// wheel). Installed once for the whole application; calling it again does nothing.
void RuedaSinEleccion();

}  // namespace platform::qt
