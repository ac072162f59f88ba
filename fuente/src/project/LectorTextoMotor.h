#pragma once
// The engine of the old text projects: the file is pairs of lines (a label,
// then its value); a section mark names the section of the pairs that follow;
// each section is a table of labels tried in order, the first one the label
// line contains taking the value. Tables and state live here; the section
// tables in LectorTextoSecciones.cpp.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/DatosGenerales.h"
#include "model/RegistrosEdificio.h"
#include "project/LectorProyectoSecciones.h"
#include "project/LectorProyectoTexto.h"

class Edificio;
class Recinto;
class Huecos;
class composicion;
class material;
namespace TFunBas {
struct Parametro;
}

namespace lector::texto {

// Variants of the format, as bits so that a label can name several.
enum Variante : unsigned { V22 = 1, V20 = 2, V24 = 4, Todas = V22 | V20 | V24 };

// How a label ends: with the full stop of the dotted variants (20 and 24),
// with no full stop in any variant, or with one in every variant.
enum class Punto { Variante, Nunca, Siempre };

// A line that cannot be read or placed: it is skipped and the user told why.
struct ErrorLinea {
  std::string texto;
};
// A line of data an earlier message already said is dropped: skipped silently.
struct LineaDescartada {};

using lector::Corta;

// The lines of a tertiary zone the file gave, as bits: what it does not give is no
// record's placeholder but the presets of the use, told.
enum CampoRecinto : unsigned {
  CampoUso = 1,
  CampoControl = 2,
  CampoCaudal = 4,
  CampoVEEI = 8,
  CampoVEEILimite = 16,
  CampoCarga = 32,
  CampoNombre = 64,
};

// Values of the material block being read, kept from one block to the next.
struct MaterialLeido {
  std::string base, iniciales, grupo, catalogo;
  float espesor = 0, conductividad = 0, densidad = 0, calor = 0, resistencia = 0, vapor = 0;
};

// State of one reading.
struct Lectura {
  Lectura(Variante v, std::string_view etiqueta, Edificio& edificio, NotasTexto& notasTexto)
      : variante(v), version(etiqueta), e(edificio), notas(notasTexto) {}

  Variante variante;
  std::string_view version;  // the file's tag
  Edificio& e;
  NotasTexto& notas;

  // The records written back at the end.
  DatosGenerales dg;
  Construccion con;
  Ventilacion vent;
  Localizacion loc;
  ObstaculosRemotos obs;
  std::optional<std::string> modoTrabajo;  // as the file gives it; checked when written back
  bool indiceProvinciaLeido = false;

  int tipologia = 0;  // 0-2 residential, 3 tertiary
  // Wide enough that no index of the file overflows on the way.
  std::optional<long long> tipo;       // current type number, shared by the sections
  std::optional<long long> zona;       // current zone number of the envelope sections (from 1)
  std::optional<int> tipologiaActual;  // current dwelling typology (from 1)
  int orientacion = -1;                // window column of the last count line
  int cursor = 0;                      // next window a zone line places
  MaterialLeido mat;
  int duplicados = 0;
  std::vector<material*> bloques;  // the material each completed block became
  composicion* comp = nullptr;     // composition of the current slot
  bool compDescartada = false;     // the current slot's name was not known
  // Counts of the file beyond what the building holds, already told.
  long long recintosDeclarados = 0, gruposDeclarados = 0;
  bool recintosLeidos = false, gruposLeidos = false;        // their count line was read
  std::vector<unsigned> camposRecinto;                      // per zone, the CampoRecinto lines read
  bool recintosRepetidos = false, gruposRepetidos = false;  // and a repetition told
  bool materialesAvisados = false;
  bool viviendasDescartadas = false, recintosDescartados = false;  // data of the other kind of building, told
  unsigned familiasAvisadas = 0;                                   // bit per element family
  // Types each element family's count line declared, and the families whose data
  // beyond that count were told as dropped.
  std::array<std::optional<int>, 7> tiposDeclarados{};
  unsigned familiasCortas = 0;
  bool tipologiasAvisadas = false;
  int lineasAvisadas = 0;  // messages on single lines given so far
  std::optional<std::string> fecha;
  std::optional<float> latitud;  // the file's own, which the zone assignment keeps
  Avisos avisos;

  // The pair at hand.
  std::string_view etiqueta;
  std::string_view valor;
  int lineaValor = 0;

  // --- conversions of the value line; an integer that does not convert skips the
  // line, a real that does not is told and read as 0 ---
  const std::string& Texto() const { return texto_ = std::string(valor); }
  std::int32_t Entero() const;
  // A real held to the range of its field's quantity: one outside it is told and
  // replaced by the quantity's default, so nothing impossible is ever certified.
  float Real(const TFunBas::Parametro& p);
  // The same for a figure no element lacks (a slab's thickness): a written 0, which its entry
  // refuses, is told and takes the entry's default too.
  float Medida(const TFunBas::Parametro& p);
  // An index of a list of a page (glass, frame, ...): a whole number from 0 to kMaxIndice,
  // else told and 0.
  std::int32_t Indice();
  // A count of the field's quantity: a whole number in its range, else told and its default.
  std::int32_t Cuenta(const TFunBas::Parametro& p);
  // The value as a count of windows (a number cut toward zero, within the page's 0 to 999).
  int Cuenta();

  // --- the building's objects the current indexes name; one that does not exist skips the line ---
  Recinto& Zona() const;                   // zone of the current zone number
  Recinto& ZonaIndice(long long i) const;  // zone at a 0-based index
  Huecos& Grupo() const;                   // window group of the current type number

  [[noreturn]] void Falla(const std::string& porque) const;
  // Tells something about the line at hand, naming it; the reading goes on.
  void AvisaLinea(const std::string& que);
  // A message on one line, counted against kMaxAvisosLinea.
  void Anota(std::string texto);
  std::string Donde() const;  // "Línea n (label)"

 private:
  mutable std::string texto_;
};

// One label of a section table.
using Accion = void (*)(Lectura&, int k);  // k: current type number minus one (0 when the label has no type)
struct Etiqueta {
  std::string_view texto;  // without the final full stop
  Accion accion;
  int tipoDesde = 0;  // the label is tried only while the type number is in [tipoDesde, tipoHasta]
  int tipoHasta = 0;  // (0, 0: whatever it is)
  unsigned variantes = Todas;
  Punto punto = Punto::Variante;
  // Tried only in one branch of the global data (1 residential, 2 tertiary) or
  // while a window column is current (10 + column).
  int condicion = 0;
};

struct Seccion {
  std::string_view nombre;  // without the final full stop
  std::span<const Etiqueta> etiquetas;
  unsigned variantes = Todas;
};

// The sections in the order their names are tested.
std::span<const Seccion> Secciones();

// Largest counts a file may give: zones, window groups (as a current project),
// windows of one orientation (what the windows page accepts).
inline constexpr int kMaxRecintos = 100;
inline constexpr int kMaxGrupos = kMaxGruposHuecos;
inline constexpr int kMaxVentanas = 999;
// Messages on single lines shown at most; the rest are counted.
inline constexpr int kMaxAvisosLinea = 30;
// Largest index of a page's list a file may give; far beyond every list, and exact
// in the single precision the project file writes it in.
inline constexpr int kMaxIndice = 9999;

}  // namespace lector::texto
