#pragma once
// What a person sees wrong in a window as it stands on the screen: a visible
// control cut by its parent, a visible control over a visible sibling, a caption
// or value wider or taller than its control, measured with the control's own font.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace pruebas {

// One line per fault, naming the control by its object name (or class) and its
// parents', with the measures that do not fit.
std::vector<std::string> DefectosVisibles(const QWidget& ventana);

// Shows each page of every tab control of `ventana`, nested tabs included, and
// calls `comprueba` with the page's name once the page is laid out. The current
// pages are restored at the end. The tab controls in `navegacion` open other
// windows instead of pages (the page windows' top row): they are not walked.
void RecorrePaginas(QWidget& ventana, const std::function<void(const std::string& pagina)>& comprueba,
                    const std::vector<const QWidget*>& navegacion = {});

// The controls of `ventana` that are visible with their global rectangles, to
// compare the places of a toolbar before and after a command.
std::vector<std::pair<std::string, QRect>> Posiciones(const QWidget& contenedor);

}  // namespace pruebas
