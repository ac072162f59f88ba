#pragma once
// Section readers of the project file. Each takes the project node
// ("DatosPersonalizados" > "Talvo") and the records or objects it fills; the
// frame (LectorProyecto.h) holds the working copies and writes them back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/DatosGenerales.h"
#include "model/EstudioModificaciones.h"
#include "model/RegistrosEdificio.h"
#include "platform/Xml.h"
#include "project/LectorProyectoComun.h"

class Edificio;
struct Instalaciones;
struct EstadoPrograma;

namespace lector {

// Version tags of the project file that carry rules of their own.
bool EsVersion4(const std::string& version);         // "ZOZAZUDEV v4.1" / "ZOZAZUDEV v4.2"
bool EsVersionDesde509(const std::string& version);  // "ZOZAZUDEV v5.09" / "v5.10" / "v5.11"

// "Datos_Generales" without its date and pictures.
// A use index outside the 15 uses keeps the record's value.
void LeeDatosGenerales(const platform::XmlNode& talvo, DatosGenerales& dg, Avisos& avisos);
// The general record's option texts (mode of work, as the file's text `modoLeido`, view,
// default equipment, type of work):
// one that is none of its options is told and takes its value in `defecto`. An empty one is
// told too: the mode of work takes `defecto`'s, the other three the program's start-up
// choices (the type of work matters, and is told, only for an existing building).
void ValidaOpcionesGenerales(const DatosGenerales& defecto, DatosGenerales& dg, std::string_view modoLeido,
                             Avisos& avisos);
// The objective the file gives as its text `leido`: one the title page does not show as
// itself (none, "No_Existe", a text the program does not have) is told and held as the one
// it shows, the certification, which every rule then follows and the next save writes.
void ValidaObjetivo(std::string_view leido, DatosGenerales& dg, Avisos& avisos);
// The same for the ventilation record's ("Calcular_Renov_h_segun_HS3": "Si" or "No").
void ValidaOpcionesVentilacion(const Ventilacion& defecto, Ventilacion& v, Avisos& avisos);

// "Datos_Generales" > "Imagen" and "Plano" into the main window's pictures
// (BMP bytes); a missing or unreadable picture becomes the blank picture.
void LeeImagenes(const platform::XmlNode& talvo, EstadoPrograma& estado, Avisos& avisos);
// The same in two steps, so that the pictures are decoded before the open
// project is replaced: decoding (with the warnings), then putting them in place.
struct ImagenLeida {
  bool delFichero = false;        // decoded from the file; else the blank picture
  std::vector<std::uint8_t> bmp;  // BMP bytes when delFichero
};
struct ImagenesLeidas {
  ImagenLeida edificio;
  ImagenLeida plano;
};
// Largest picture a project may hold: wider, taller or larger than this it is
// refused with a warning, as an unreadable one is (the title page shows a
// picture of a few hundred pixels; decoding a huge one could exhaust memory).
inline constexpr std::uint32_t kMaxLadoImagen = 8192;
inline constexpr std::uint64_t kMaxPixelesImagen = 4096ull * 4096ull;
ImagenesLeidas DecodificaImagenes(const platform::XmlNode& talvo, Avisos& avisos);
void PonImagenes(ImagenesLeidas imagenes, EstadoPrograma& estado);

// "Datos_Geograficos". The altitude must have been checked beforehand
// (ValidaProyecto); an altitude that is no integer keeps the record's value,
// one outside the altitude field's range is brought into it, with a warning.
// Returns the state of "Modificar Zona climática" ("SI" ticks it).
bool LeeDatosGeograficos(const platform::XmlNode& talvo, Localizacion& loc, Avisos& avisos);

// "Obstaculos_remotos": each value only when its element carries "name".
void LeeObstaculosRemotos(const platform::XmlNode& talvo, ObstaculosRemotos& obs);

// "Datos_Globales" except the two zone-0 figures, which it returns.
struct SuperficieVolumen {
  float superficie = 0;  // conditioned floor area, m2
  float volumen = 0;     // m3
};
SuperficieVolumen LeeDatosGlobales(const platform::XmlNode& talvo, const std::string& version, Construccion& c,
                                   Ventilacion& v, Avisos& avisos);

// "Puentes_Termicos".
void LeePuentesTermicos(const platform::XmlNode& talvo, Construccion& c, Avisos& avisos);

// "Datos_Uso". Returns what the end of the read needs.
struct LecturaUso {
  bool hayDatosUso = false;                 // "Tipo" carries "name"
  std::optional<float> nEquiposVentVarios;  // "Varios" > "NEquiposVent", when present
};
LecturaUso LeeDatosUso(const platform::XmlNode& talvo, DatosGenerales& dg, Avisos& avisos);

// Fixed part of "Instalaciones" (building-wide values).
void LeeInstalacionesGenerales(const platform::XmlNode& talvo, const std::string& version, const LecturaUso& uso,
                               DatosGenerales& dg, Avisos& avisos);
// True when child `nodo` of "Instalaciones" is a service and not a value of the fixed part.
bool EsElementoServicio(const platform::XmlNode& nodo);

// "MedidasMejora": the chosen measures with their price and payback. Returns
// false, leaving `estudio` untouched, when the section has no child.
bool LeeMedidasMejora(const platform::XmlNode& talvo, EstudioModificaciones& estudio);
// Measure numbers the file may select.
bool EsMedidaAceptada(int numero);

// "Pruebas": visit count and dates into the record, the 30 note lines into `notas`.
void LeePruebas(const platform::XmlNode& talvo, DatosGenerales& dg, std::array<std::string, 30>& notas, Avisos& avisos);
// "Mejoras": the 30 lines of the three improvement texts.
void LeeMejoras(const platform::XmlNode& talvo, std::array<std::string, 30>& notas);

// "Cubiertas", "Muros", "Suelos": areas, perimeters and renovation marks into
// zone 0, U values into the slot compositions, the rest into `c`.
void LeeCubiertas(const platform::XmlNode& talvo, Edificio& e, Construccion& c, Avisos& avisos);
void LeeMuros(const platform::XmlNode& talvo, Edificio& e, Construccion& c, Avisos& avisos);
void LeeSuelos(const platform::XmlNode& talvo, Edificio& e, Construccion& c, Avisos& avisos);

// Hostile counts stay capped: beyond these the rest of a list is skipped, with a
// warning. A real project holds a few dozen of each.
inline constexpr int kMaxGruposHuecos = 1000;
inline constexpr int kMaxMateriales = 1000;
inline constexpr int kMaxComposiciones = 1000;
inline constexpr int kMaxCapas = 100;
inline constexpr int kMaxServicios = 200;
inline constexpr int kMaxInstalacionesServicio = 100;

// "Huecos": replaces the building's window groups by one group per child.
void LeeHuecos(const platform::XmlNode& talvo, Edificio& e, Avisos& avisos);

// "Capas_materiales" then "Composiciones".
void LeeMaterialesYComposiciones(const platform::XmlNode& talvo, Edificio& e, Avisos& avisos);

// The services of "Instalaciones", each with its installation, appended to `e`.
// `curvasDefecto` completes an installation without equipment data.
using CurvasDefecto = void (*)(Instalaciones&);
void LeeServicios(const platform::XmlNode& talvo, Edificio& e, CurvasDefecto curvasDefecto, Avisos& avisos);
// One installation from its service element (the service kind decides a rule).
void LeeInstalacion(const platform::XmlNode& servicio, const std::string& tipoServicio, Instalaciones& inst,
                    CurvasDefecto curvasDefecto);
// Built-in curves of a configuration without equipment data.
void CurvasDefectoBasicas(Instalaciones& inst);
// After reading: every option text of `inst` that its field (the configuration: its service
// kind `tipo`) does not hold is told and takes its value in `defecto`.
void ValidaInstalacion(const std::string& tipo, const Instalaciones& defecto, Instalaciones& inst, Avisos& avisos);

// Fields the open routine writes before each file is read.
void DefectosPrevios(Construccion& c, Ventilacion& v, ObstaculosRemotos& obs, DatosGenerales& dg, bool ficheroXml);

}  // namespace lector
