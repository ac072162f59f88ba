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
};

// The gate of the pages "Resultados" and "HE1": the messages to show, in order;
// empty when the pages may open. The use is read from the building itself.
std::vector<AvisoAcceso> CompruebaAccesoCalculo(const Edificio& edificio);
