#pragma once
// Drawing the chart models of the result pages with Qt Charts. Qt Charts has no 3D pie:
// the pies that were 3D are drawn flat. The source also holds the results window's copy
// and print handlers of every chart.

#include <filesystem>
#include <string_view>

#include "platform/qt/Grafico.h"
#include "results/Graficos.h"

namespace resultados::ventana {

// A pie: slices in the order of the points, each marked with its percentage, the legend
// (names and values) under it; the chart's own colour sequence.
void DibujaTarta(platform::qt::VistaGrafico* v, const ModeloGrafico& g);
// Bars: one per point, in its own colour, marked with its value with one decimal, as the
// page's titles write it.
void DibujaBarras(platform::qt::VistaGrafico* v, const ModeloGrafico& g);

// A page's text export to `fichero`, the name made from the one the user chose (`elegido`),
// written whole beside the target first so a failed write leaves the earlier file as it was;
// the user is told why it could not be written.
void EscribeExportacion(const std::filesystem::path& elegido, const std::filesystem::path& fichero,
                        std::string_view bytes);

}  // namespace resultados::ventana
