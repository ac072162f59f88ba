#pragma once
// Captions that follow a text of the program (the project's file name). A window that
// follows one takes it at once, each time it shows and again at every Retitula, so no
// window goes on naming a project the program has left.

#include <functional>
#include <string>

class QWidget;
struct EstadoPrograma;

namespace platform::qt {

// From now on, while it lives, `ventana` shows `titulo()` as its caption. A second call
// for the same window replaces the first.
void SigueTitulo(QWidget& ventana, std::function<std::string()> titulo);
// Every window that follows a caption takes it again: call it after the text changed.
void Retitula();
// A window of the project: its caption is the project's file (EstadoPrograma::TituloProyecto).
void SigueTituloProyecto(QWidget& ventana, const EstadoPrograma& estado);

}  // namespace platform::qt
