#pragma once
// The thermal-bridge page without its widgets: what the junction controls
// choose, the kinds a choice stores, what the page shows for a record (groups,
// pictures, read-only state), the fourteen transmittances and the twelve
// lengths with their two modes.

#include <array>
#include <string>
#include <string_view>

#include "model/RegistrosEdificio.h"

class Edificio;

namespace edificio {

// Values of Def_Puentes_termicos.
enum ModoPuentes : int { kNoAislado = 0, kAislado = 1, kContinuo = 2, kDarValores = 4, kLider = 5 };

// The choice on the junction controls. `boton`: 0 typical kinds (mode from
// `forjados`), 1 given values (4), 2 official defaults (5), -1 none.
struct EleccionPuentes {
  int boton = -1;
  int forjados = 0;
  int pilar = 0;
  int ventanas = 0;
  int existenciaPilares = 0;
};

// The choice the controls show for a record (a mode without a button selects none).
EleccionPuentes EleccionDe(const Construccion& c);
// Writes the kinds of a choice into the record; the values are not touched.
void AplicaEleccion(const EleccionPuentes& e, Construccion& c);
// Stores a choice and the defaults of its kinds in the building (given values stay).
void EligePuentes(Edificio& e, const EleccionPuentes& eleccion);

// What the page shows for a record.
struct VistaPuentes {
  bool forjados = false;    // RGForjados
  bool pilar = false;       // RGPuentesPilar
  bool ventanas = false;    // RGPuentesVentanas and its help button
  bool existencia = false;  // RGPuentesExistenciaPilares
  bool imagenPilar = true;  // the pillar picture and the two pillar edits
  bool anchuraPilar = true;
  bool editable = false;  // the fourteen edits
  // ImageFachada, ImageEsquinas, ImageVentana, ImagePilar, Image1: bmp file names, "" none.
  std::array<std::string, 5> imagenes;
};
VistaPuentes VistaDe(const Construccion& c);

// Every entry below is validated as the building window's entries are: a text the
// validator refuses keeps the value the record holds (TFunBas::ValidaConservando).

// The fourteen entries in record order (window jambs first), psi then fRsi.
struct TextosPuentes {
  std::array<std::string, 7> psi, fi;
};
TextosPuentes TextosDe(const Construccion& c, char separador);
// The values held, every digit: what an entry left alone stands for.
TextosPuentes TextosExactos(const Construccion& c, char separador);
// Validates and stores the entries the user can change: only given values
// (mode 4), never a hidden pillar pair. The accepted values are stored as typed
// and written back with two decimals. Returns false when nothing was the user's to store.
bool GuardaValoresPuentes(TextosPuentes& t, Construccion& c, char separador);

// Length mode: only "Facilitados" is given by the user; any other text counts as "Estimados".
bool LongitudesFacilitadas(std::string_view modo);
inline constexpr int kLongitudes = 12;
// Lengths in record order: the six pillar rows N, O, SO, S, SE, E, then slab
// fronts, roofs, corners, floors over air, openings, ground floors.
std::array<float, kLongitudes> Longitudes(const Construccion& c);
void PonLongitudes(const std::array<float, kLongitudes>& l, Construccion& c);
// Loads the lengths of the page: in "Estimados" the engine's estimates replace
// them (and an unknown mode becomes "Estimados"). Returns the lengths shown.
std::array<float, kLongitudes> CargaLongitudes(Edificio& e);
// Stores the typed lengths in "Facilitados" (validated, written back); in
// "Estimados" nothing is stored and false is returned.
bool GuardaLongitudes(std::array<std::string, kLongitudes>& textos, Construccion& c, char separador);

// Slab thickness and pillar width: validated, stored as typed, written back with 2 decimals.
void GuardaForjadoPilar(std::string& forjado, std::string& pilar, Construccion& c, char separador);

// Number rounded to five significant digits, the figure an entry keeps.
double CincoCifras(double v);
// Fixed notation with `decimales`, after the cut to five significant digits.
std::string TextoCincoCifras(double v, int decimales, char separador);
// General format: five significant digits at most, no trailing zeros.
std::string TextoGeneral(double v, char separador);

}  // namespace edificio
