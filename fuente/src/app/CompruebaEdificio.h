#pragma once
// Plausibility check of a building before it is calculated or printed, and the
// gate of the calculation pages.

#include <string>
#include <vector>

class Edificio;

// Message of the last failing test, "" when the building passes. Reads only.
std::string CompruebaDatos(const Edificio& edificio);

// The first number of the model that is NaN or infinite, outside its entry or beyond its
// building's bound (edificio::CompruebaCampos), named with its place; "" when every number
// read by a calculation stands.
std::string CampoNoNumerico(const Edificio& edificio);

// True when a window group is a shop window (opening kind 3).
bool HayEscaparate(const Edificio& edificio);

// True when a service provides hot water ("ACS", "ACS+Calefaccion", "ACS+Calefaccion+Refrigeracion").
bool HayServicioACS(const Edificio& edificio);

struct AvisoAcceso {
  std::string titulo;
  std::string texto;
  bool detiene = true;  // false: told, and the pages open
};

// The gate of the pages "Resultados" and "HE1": the messages to show, in order;
// none that stops when the pages may open. The use is read from the building itself.
std::vector<AvisoAcceso> CompruebaAccesoCalculo(const Edificio& edificio);

// The air-to-water heat pumps whose typed heat and electric powers give a nominal COP no
// machine has (typed heat over the electric power a default machine kept), each named by its
// system and the captions of the two powers; empty when every one stands.
inline constexpr float kCOPNominalMaximo = 10.0f;
std::vector<std::string> COPInverosimiles(const Edificio& edificio);
