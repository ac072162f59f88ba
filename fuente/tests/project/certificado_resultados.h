#pragma once
// Results of a calculation set by hand, for the certificate tests: the engine
// fills the same record positions when a run of the building completes.

#include <filesystem>

class Edificio;

namespace pruebas {

// Gives `edificio` a calculation record (and the object that holds it, when it
// has none) with plausible results of a completed run in a mainland climate
// zone: energy in proportion to the floor area, on the carriers of the
// building's generators (heat pump or gas boiler, electric or gas hot water,
// solar collectors and photovoltaics when it has them), and yearly totals for
// each first installation. `escala` multiplies the figures, so two buildings differ.
void ResultadosPlausibles(Edificio& edificio, float escala = 1.0f);

// A program folder in `carpeta` with the official certificate schema and the
// two location tables of the project fixtures, or with every table of the
// program (`tablasDelPrograma`), for buildings anywhere in the country.
std::filesystem::path CarpetaProgramaCertificado(const std::filesystem::path& carpeta, bool tablasDelPrograma = false);

}  // namespace pruebas
