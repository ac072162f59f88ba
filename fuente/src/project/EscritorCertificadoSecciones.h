#pragma once
// Sections of the certificate part (children of the root in front of
// `DatosPersonalizados`), for the certificate writer's own units, and the
// value formats they share.

#include <string>
#include <string_view>

#include "model/BaseCalculo.h"
#include "model/DatosGenerales.h"
#include "model/EstudioModificaciones.h"
#include "model/RegistrosEdificio.h"
#include "platform/Xml.h"

class Edificio;
struct EstadoPrograma;
struct ImagenesProyecto;
class composicion;

namespace certificado {

// --- value formats ---

// A number of the certificate: rounded to five significant digits and to
// `decimales`, whichever keeps fewer, then written in fixed notation with
// exactly `decimales` digits after a decimal point, whatever the locale. A
// value of six or more whole digits keeps all of them (never an exponent).
std::string NumeroCertificado(double valor, int decimales);

// The certificate's energy vector of a carrier of the program; plain
// "Electricidad" takes the region of the province. Unknown texts are kept.
std::string VectorEnergeticoCertificado(std::string_view combustible, std::string_view provincia);

// A date as dd/mm/yyyy, read by the one date reader; a text it cannot read gives "".
std::string FechaCertificado(std::string_view fecha);

// `TipoDeEdificio` and `PerfilDeUso` of a use index (0-2 residential, 3-14
// tertiary by hours and internal load).
std::string TipoDeEdificioCertificado(int uso);
std::string PerfilDeUsoCertificado(int uso);

// --- writing ---

// What the sections read: copies of the building's records taken once when
// the certificate part is begun, its calculation record among them, and the
// building for its zones and lists.
struct Contexto {
  const EstadoPrograma* estado = nullptr;
  const Edificio* edificio = nullptr;
  DatosGenerales datos;
  Localizacion localizacion;
  Ventilacion ventilacion;
  Construccion construccion;
  BaseCalculo bc;
  EstudioModificaciones estudio;
  std::string fecha;  // date of the title page
  const ImagenesProyecto* imagenes = nullptr;
  float superficie = 0;  // habitable floor area of zone 0, m2
};

// Value elements: the value is the element's text (UTF-8).
void Texto(platform::XmlNode& padre, std::string_view nombre, std::string_view valor);
void Numero(platform::XmlNode& padre, std::string_view nombre, double valor, int decimales);
// A figure the user typed: every digit, at `decimales` or the more it was typed with.
void NumeroTecleado(platform::XmlNode& padre, std::string_view nombre, double valor, int decimales);
// A partial rating letter, which the schema lets go: left out when the indicator has none.
void LetraOpcional(platform::XmlNode& padre, std::string_view nombre, const std::string& letra);
// A cooling indicator that is not rated in the climate zone ("( - )") has no letter: empty,
// so it is left out (a letter there would be checked by the registry against no scale).
std::string LetraRefrigeracion(const std::string& letra);

void EscribeDatosDelCertificador(platform::XmlNode& raiz, const Contexto& c);
void EscribeIdentificacionEdificio(platform::XmlNode& raiz, const Contexto& c);
void EscribeDatosGeneralesyGeometria(platform::XmlNode& raiz, const Contexto& c);
void EscribeDatosEnvolventeTermica(platform::XmlNode& raiz, const Contexto& c);
void EscribeInstalacionesTermicas(platform::XmlNode& raiz, const Contexto& c);
// Tertiary uses only: the lighting installation their rating counts.
void EscribeInstalacionesIluminacion(platform::XmlNode& raiz, const Contexto& c);
void EscribeCondicionesFuncionamiento(platform::XmlNode& raiz, const Contexto& c);
void EscribeEnergiasRenovables(platform::XmlNode& raiz, const Contexto& c);
void EscribeDemanda(platform::XmlNode& raiz, const Contexto& c);
void EscribeConsumo(platform::XmlNode& raiz, const Contexto& c);
void EscribeEmisionesCO2(platform::XmlNode& raiz, const Contexto& c);
void EscribeCalificacion(platform::XmlNode& raiz, const Contexto& c);
void EscribeMedidasDeMejora(platform::XmlNode& raiz, const Contexto& c);
void EscribePruebasComprobaciones(platform::XmlNode& raiz, const Contexto& c);

// One opaque element with its layers under `CerramientosOpacos`, with the U it is rated
// with (ElementosOpacos); a U of 0 takes the composition's own.
void EscribeCerramientoOpaco(platform::XmlNode& cerramientos, const composicion& comp, std::string_view tipo,
                             float area, float uCalculada, std::string_view nombre);

}  // namespace certificado
