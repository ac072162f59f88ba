#pragma once
// What a person sees wrong in a window as it stands on the screen: a visible
// control cut by its parent, a visible control over a visible sibling, a caption
// or value wider or taller than its control, measured with the control's own font,
// a picture larger than its label, a grid or list larger than it shows with no bar
// to reach the rest, a window whose content does not fit it, and a chart's text
// (title, legend, axis, value) cut short, cut off, under a button of the chart or
// over another text.

#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QScreen;

namespace pruebas {

// One line per fault, naming the control by its object name (or class) and its
// parents', with the measures that do not fit.
std::vector<std::string> DefectosVisibles(const QWidget& ventana);

// The figures a person cannot read: every visible entry (read-only or disabled, a derived
// cell) and every table cell with text whose text stands out from its ground by less than
// 4.5 : 1 (the luminance contrast of the web's guidelines), one line each with its text and
// measured contrast. An entry is measured on its drawing, a cell on its colours.
std::vector<std::string> TextosIlegibles(const QWidget& ventana);

// Shows each page of every tab control of `ventana`, nested tabs included, and
// calls `comprueba` with the page's name once the page is laid out. The current
// pages are restored at the end. The tab controls in `navegacion` open other
// windows instead of pages (the page windows' top row): they are not walked.
void RecorrePaginas(QWidget& ventana, const std::function<void(const std::string& pagina)>& comprueba,
                    const std::vector<const QWidget*>& navegacion = {});

// The controls of `ventana` that are visible with their global rectangles, to
// compare the places of a toolbar before and after a command.
std::vector<std::pair<std::string, QRect>> Posiciones(const QWidget& contenedor);

// The controls of `antes` (a `Posiciones`) whose place or size differs in `despues`, or
// that no longer show there, one line each.
std::vector<std::string> Movidos(const std::vector<std::pair<std::string, QRect>>& antes,
                                 const std::vector<std::pair<std::string, QRect>>& despues);

// Clicks every combination of the visible choices of `grupos`, as a user would, and calls
// `comprueba` with their captions after each; the choices made before are made again at the end.
void RecorreOpciones(const std::vector<QButtonGroup*>& grupos,
                     const std::function<void(const std::string& opciones)>& comprueba);

// The screens the window tests offer: the 1366 x 768 one (primary) and a laptop's 1366 x 700
// and 1366 x 660 beside it. `EnPantalla` places `ventana` on the one `alto` px tall, before
// the window is fitted to its screen and shown.
QScreen* PantallaDeAlto(int alto);
void EnPantalla(QWidget& ventana, int alto);

}  // namespace pruebas
