#pragma once
// Panels laid over other controls (the start panel, help panels). What a panel covers
// cannot be seen, so while the panel shows no key reaches it: the focus leaves it for the
// panel's own controls (or for none), Tab does not bring it back, and a key sent to a
// covered control is dropped. The mouse needs nothing: the panel takes its clicks.

#include <initializer_list>

class QWidget;

namespace platform::qt {

// `tapa` covers `tapados` (and their controls) whenever it shows.
void Tapa(QWidget& tapa, std::initializer_list<QWidget*> tapados);

}  // namespace platform::qt
