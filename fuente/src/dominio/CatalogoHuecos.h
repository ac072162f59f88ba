#pragma once
// Window groups without a window: the glass and frame catalogues, the joint
// permeabilities, the item lists of the windows page (their positions are what
// the project file stores), the shutter-box classes, a new group's values, the
// window counts and tree, the copy of properties between groups and the
// obstacle slots of an orientation column.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Edificio;
class Huecos;
class ColumnaHuecos;

namespace huecos {

// --- item lists, by stored position ---
std::span<const std::string_view> TiposHueco();                // "Ventana", "Puerta", "Lucernario", "Escaparate"
std::span<const std::string_view> FamiliasVidrio();            // 0 "Monolíticos" ... 5 "Otros"
std::span<const std::string_view> Composiciones(int familia);  // families 0 to 4; empty otherwise
std::span<const std::string_view> Marcos();                    // 0 ... 7 "Otros"
std::span<const std::string_view> Juntas();                    // 0 "Se facilita la permeabilidad" ... 12
std::span<const std::string_view> SombrasFijas();              // 0 ... 10
std::span<const std::string_view> SombrasMoviles();            // 0 "Sin elementos móviles" ... 13 "Contraventanas"
std::span<const std::string_view> ControlesVerano();           // 0 ... 9
std::span<const std::string_view> ControlesInvierno();         // 0 ... 3
std::span<const std::string_view> ClasesUCaja();               // 0 ... 3 "Se facilita el U (W/m2K)"
std::span<const std::string_view> ClasesVinfCaja();            // 0 ... 3 "Se facilita Vinf"

inline constexpr int kFamiliaOtros = 5;
inline constexpr int kMarcoOtros = 7;
inline constexpr int kTipoLucernario = 2;
inline constexpr int kTipoEscaparate = 3;

struct Vidrio {
  float u;   // W/m2K
  float fs;  // solar factor, per unit
};
// Catalogue glass of a family 0 to 4 and a composition text of that family's list
// (exact, case-sensitive); the skylight column when `lucernario`. None otherwise.
std::optional<Vidrio> PropiedadesVidrio(int familia, std::string_view composicion, bool lucernario);
// Catalogue frame U of kinds 0 to 6; none for "Otros" or a kind outside the list.
std::optional<float> UMarco(int marco, bool lucernario);
// Air permeability (m3/h m2 at 100 Pa) of a joint type 1 to 12 and a frame kind
// (0 to 2 metal, 3 and 4 wood, the rest PVC or other); 0 outside 1 to 12.
float ValorPermeabilidad(int indiceTipoJunta, int indiceMarco);

// --- one group ---
// Solar factor of one opening: frame share at 0.04 of its U absorbed, 0.7 of it entering.
double FactorSolarHueco(const Huecos& g);
// The same with its movable device drawn: the glass's part at g_gl;sh;wi of DA DB-HE/1 Tabla 12,
// the figure of glazing and device together (the group's own without a device).
double FactorSolarHuecoConProteccion(const Huecos& g);
// How a group's U and solar factor were obtained, in the certificate's words, which the
// reports print too: "Usuario" for a glass the user described (kinds 5 and 7, or a solar
// factor other than its kind's), "Estimado" for one of the page's glass table.
const char* ModoUHueco(const Huecos& g);
const char* ModoFactorSolarHueco(const Huecos& g);
// The shutter-box classes: a box that does not exist has U 0 given by the user
// and no infiltration; an existing box takes the values of classes 0 to 2.
void AjustaCajaPersiana(Huecos& g);
// Permeability of a group added on the page: 50 in the warm zones the code lists, else 27.
float PermeabilidadGrupoNuevo(std::string_view zona);
// The values of a group added on the page as group `numero` (from 1) in zone `zona`.
void InicializaGrupoHuecos(Huecos& g, int numero, std::string_view zona);

// --- windows of the building ---
// Kind "Edificio" (every window), or "Recinto", "Orientacion", "Grupo" filtered by
// zone, column and group (positions from 0, -1 for all); 0 for another kind.
int CuentaVentanas(const Edificio& e, std::string_view tipo, int zona, int columna, int grupo);

struct NodoArbol {
  std::string texto;
  std::vector<NodoArbol> hijos;
};
// The window tree: orden 0 orientation then group, 1 group then orientation.
NodoArbol ArbolHuecos(const Edificio& e, int orden);

// --- copy of properties ---
struct FamiliasCopia {
  bool cristal = true, marco = true, modificadores = true, sombrasFijas = true, sombrasMoviles = true, control = true,
       permeabilidad = true, caja = true;
};
void CopiaPropiedades(const Huecos& origen, Huecos& destino, const FamiliasCopia& familias);
// Copies the source group (from 1) onto every ticked group (ticks by position from 0)
// when source and target are windows; the number of groups changed.
int CopiaAGrupos(Edificio& e, int origen, const std::vector<bool>& marcados, const FamiliasCopia& familias);

// --- obstacles of an orientation column ---
// Column of an orientation code "N", "O", "SO", "S", "SE", "E", "Hz"; -1 for another text.
int ColumnaDeCodigo(std::string_view codigo);
// The five codes with obstacles, west to east.
std::span<const std::string_view> CodigosObstaculos();
// Where the obstacle of direction `direccion` ("O" ... "E") of the column of `codigo`
// is kept: height or distance; null when that column has no such slot.
float* CampoObstaculo(ColumnaHuecos& c, std::string_view codigo, std::string_view direccion, bool altura);

}  // namespace huecos
