#pragma once
// The express definition's default systems: the installation record it starts
// from, the hot-water service "zobu" sized from the building, and the kinds of
// generator its panel offers.

#include <string>
#include <vector>

#include "model/SistemaResidencial.h"

class Edificio;

// The express wizard's installation record: every field empty or zero, then the
// service kind, the typology and the wizard's defaults.
Instalaciones InstalacionDefectoExpress(const std::string& tipoServicio, const std::string& tipologia);

struct ListaSistemas {
  std::vector<std::string> items;
  int seleccionado = -1;
  bool muestraTipologia = true;  // "Individual" / "Colectiva" shown
};
// Generator kinds of the panel's list for a building type text and the
// individual choice.
ListaSistemas ListaSistemasExpress(const std::string& uso, bool individual);

// Entries of the panel the default systems read.
struct EntradasSistemas {
  std::string seleccion;  // text of CBInstalacion
  std::string uso;        // text of CBUso
  bool individual = true;
  std::string superficie;  // text of ESAcond_2
};

// Appends the hot-water service "zobu" with one installation sized from the
// building's general data, dwellings and zone 0. A building without dwellings to
// divide by gets nothing, and the reason is shown: returns false then.
bool CreaSistemasExpress(Edificio& edificio, const EntradasSistemas& entradas);
