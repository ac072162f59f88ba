#pragma once
// Sections of the project part of a project file (children of `Talvo`), for the
// writer's own units. Every section reads the context and appends its subtree.

#include <array>
#include <string>
#include <string_view>

#include "model/DatosGenerales.h"
#include "model/EstudioModificaciones.h"
#include "model/RegistrosEdificio.h"
#include "platform/Xml.h"

class Edificio;

namespace escritor {

// What the sections read: copies of the active building's records taken once
// when the tree is begun, the building for its zones and lists, and the values
// that the main window holds.
struct ContextoProyecto {
  const Edificio* edificio = nullptr;
  DatosGenerales datos;
  Localizacion localizacion;
  Ventilacion ventilacion;
  Construccion construccion;
  ObstaculosRemotos obstaculos;
  EstudioModificaciones estudio;

  std::string fecha;                 // date of the title page, dd/mm/yyyy
  bool cambioZonaClimatica = false;  // "Modificar Zona climática" ticked
  std::string comunidadAutonoma;     // community of the province
  std::string imagenEdificio;        // data URIs of the two pictures; "" for none
  std::string imagenPlano;
  const std::array<std::string, 30>* notasVisitas = nullptr;
  const std::array<std::string, 30>* notasMejoras = nullptr;
};

// Texts reach the file as valid UTF-8 (an 8-bit text is read as Windows-1252).
std::string TextoFichero(std::string_view texto);
void AtributoTexto(platform::XmlNode& nodo, std::string_view nombre, std::string_view valor);
// Leaf elements: the value in the attribute `name`.
void Hoja(platform::XmlNode& padre, std::string_view nombre, std::string_view valor);
void Hoja(platform::XmlNode& padre, std::string_view nombre, float valor, int decimales);
void HojaEntera(platform::XmlNode& padre, std::string_view nombre, long long valor);
void Atributo(platform::XmlNode& nodo, std::string_view nombre, float valor, int decimales);

void EscribeVersion(platform::XmlNode& talvo);
// Datos_Generales without its pictures, which follow the use data.
platform::XmlNode EscribeDatosGenerales(platform::XmlNode& talvo, const ContextoProyecto& c);
// Datos_Generales with only what the calculation reads (use, kind of work, default systems,
// type of work of the code checks): the rest identifies the building and its certifier.
platform::XmlNode EscribeDatosGeneralesCalculo(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeImagenes(platform::XmlNode& datosGenerales, const ContextoProyecto& c);
void EscribeDatosUso(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeDatosGeograficos(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeObstaculosRemotos(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeDatosGlobales(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribePuentesTermicos(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeCubiertas(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeMuros(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeSuelos(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeHuecos(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeCapasMateriales(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeComposiciones(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeInstalaciones(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeMedidasMejora(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribePruebas(platform::XmlNode& talvo, const ContextoProyecto& c);
void EscribeMejoras(platform::XmlNode& talvo, const ContextoProyecto& c);

}  // namespace escritor
