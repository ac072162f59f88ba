#pragma once
// The opaque element rows of the walls, roofs and floors pages, one table for
// the three: each row is one element slot with its controls, its family of
// types (whose count decides whether the row is in use), its kind picture,
// its "Reh." flag and the code limit its U is compared with.

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dominio/TablasLimites.h"

class Edificio;
struct Construccion;
struct Recinto;

enum class PaginaOpaca { Muros, Cubiertas, Suelos };

// Families of types, each with its count in Construccion.
enum class FamiliaOpaca {
  MuroExt,
  MuroOtro,
  // roofs
  CubiertaHz,
  CubiertaIncl,
  CubiertaOtra,
  // (end of roofs)
  // floors
  SueloTerreno,
  SueloOtro,
  // (end of floors)
};

struct FilaOpaca {
  std::string_view slot;  // element slot name ("MuroExt1")
  PaginaOpaca pagina;
  FamiliaOpaca familia;
  int tipo;                     // type within the family, 0 = type 1
  std::string_view editU;       // U edit
  std::string_view editNombre;  // composition name edit
  std::string_view boton;       // database button
  std::string_view clase;       // kind picture ("MuroExt", "MuroOtro" ...)
  int marca;                    // index in MarcasRehabilitacion, -1 none
  std::string_view casillaReh;  // its "Reh." box, "" none
  // The limit its own U is compared with; none for rows whose effective U is
  // compared instead (an unconditioned space, the ground) and for enclosures.
  std::optional<LimiteU> limite;
};

// Every row, pages in order (walls first); within a page, in storing order.
std::span<const FilaOpaca> FilasOpacas();
// The rows of one page.
std::span<const FilaOpaca> FilasDePagina(PaginaOpaca pagina);
const FilaOpaca* FilaDeSlot(std::string_view slot);
// Position of a row in FilasOpacas().
std::size_t IndiceFila(const FilaOpaca& fila);

// Number of types in use minus one of a family (0 = one type).
int UltimoTipo(const Construccion& c, FamiliaOpaca f);
// A row is in use when its type is within the family's count.
bool FilaEnUso(const FilaOpaca& fila, const Construccion& c);

// Picture (under bmp/) of a kind of element ("MuroExt", "TechoHz", "SueloTerr"
// ...); "" for a kind the pages do not know.
std::string_view ImagenDeClase(std::string_view clase);

// Number of types of a family (5 exterior walls, 3 horizontal roofs ...).
int TiposDeFamilia(FamiliaOpaca f);

// The zone-0 members of type `tipo` of a roof or floor family, in storing
// order: an area with its shade part (horizontal and inclined roofs), or a
// single area or perimeter (sombra null). Walls keep their own.
struct MiembroArea {
  float* total;
  float* sombra;
};
std::vector<MiembroArea> MiembrosDeTipo(Recinto& z, FamiliaOpaca f, int tipo);

// Compositions (by index) of the rows of a family that fall out of use when
// its count becomes `ultimoTipo`.
std::vector<int> ComposicionesFueraDeUso(FamiliaOpaca familia, int ultimoTipo);
// Whether any of those compositions, or any of `areas`, holds something the
// user would lose.
bool TiposConDatos(const Edificio& e, std::span<const int> composiciones, std::span<const float> areas);
// Asks before the types of `elemento` ("muro", "cubierta" ...) being dropped
// lose their data; true to go on.
bool ConfirmaQuitarTipos(std::string_view elemento);

// Sets the count of a roof or floor family through `guarda`, asking first when
// types that hold data would be dropped; then clears every type beyond the
// count: its compositions, its zone-0 members and its own fields of
// Construccion (airtightness level, ground-floor depth and insulation); the
// "Reh." marks stay. False when the user kept the data.
bool CambiaTiposOpacos(Edificio& e, FamiliaOpaca f, int nuevo, const std::function<void(Construccion&)>& guarda);
