#pragma once
// The report model: everything one report prints, as texts. A driver builds one
// model per report; the fill and the listings append to it, the expansion reads
// it. Nothing in it is a number: whoever appends a row has formatted it.
//
// Escaping: the text fields of the table rows are plain text (a name read from a
// project file stays as the user typed it); the writers HTML-escape them. A
// variable's value (VBLE::Valor) is HTML as it stands, because some values carry
// mark-up of their own ("<BR>"): whoever appends a value taken from the user or
// a file escapes it first (EscapaHtml).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One template variable: "_" + Nombre + "_" in the template becomes Valor.
struct VBLE {
  std::string Nombre;
  std::string Valor;
};

// One improvement measure: its own variables fill one copy of the measure page.
struct MEJORA {
  std::string Titulo;  // "TITULO_DE_LA_MEJORA"; no writer prints it
  std::vector<VBLE> Variables{};
};

// One layer of a composition.
struct MC_CAPA {
  std::string Nombre;
  std::string Conductividad;    // W/(m K)
  std::string Densidad;         // kg/m3
  std::string CalorEspecifico;  // kJ/(kg K)
  std::string FactorVapor;      // dimensionless
  std::string Resistencia;      // m2 K/W
  std::string Espesor;          // m
};

// One envelope row. Certificate row: name, kind, area, U, origin of U.
// Compliance row: name, kind, orientation, area, U. Row of the composition
// list: name, kind, "Nulo", area, U, and its layers.
struct MC_CERRAMIENTO {
  std::string Nombre;
  std::string Tipo;
  std::string Dato3;
  std::string Dato4;
  std::string Dato5;
  std::vector<MC_CAPA> Capas{};  // printed only for the composition list
};

// One window-group row. Certificate: name, kind, area, U, solar factor, origin
// of U, origin of the solar factor, permeability. Compliance: name, kind,
// orientation, area, U, solar factor, shaded solar factor, permeability.
struct HUECO {
  std::string Nombre;
  std::string Tipo;
  std::string Dato3;
  std::string Dato4;
  std::string Dato5;
  std::string Dato6;
  std::string Dato7;
  std::string Permeabilidad;
};

// One generator row; the three services share the shape. Certificate: service,
// generator, power, seasonal efficiency, carrier, how obtained. Compliance:
// service, generator, power, nominal efficiency, seasonal efficiency, carrier.
struct EQUIPO_GENERADOR {
  std::string Servicio;
  std::string Generador;
  std::string Potencia;
  std::string Dato4;
  std::string Dato5;
  std::string Dato6;
};
struct EQUIPO_CAL : EQUIPO_GENERADOR {};
struct EQUIPO_REF : EQUIPO_GENERADOR {};
struct EQUIPO_ACS : EQUIPO_GENERADOR {};

// One energy-use row: system, carrier code ("GASNATURAL"), service ("ACS",
// "CAL", "REF"), annual amount without decimals.
struct CONSUMO {
  std::string Sistema;
  std::string Vector;
  std::string Servicio;
  std::string Cantidad;
};

// One on-site production row, the shape of CONSUMO ("Fotovoltaica in situ").
struct PRODUCCION {
  std::string Sistema;
  std::string Vector;
  std::string Servicio;
  std::string Cantidad;
};

// One thermal-bridge row: "-", junction kind, linear transmittance, length, how it was obtained.
struct PUENTETERMICO {
  std::string Nombre;
  std::string Tipo;
  std::string TransmitanciaLineal;
  std::string Longitud;
  std::string Modo;
};

// One row of operating conditions: "espacio", area, volume, "ACOND", flow, set points.
struct FUNCIONAMIENTO {
  std::string Espacio;
  std::string Superficie;
  std::string Volumen;
  std::string Acondicionamiento;
  std::string Caudal;
  std::string Consignas;
};

// Condensation check of one composition, from two rows of the check's table:
// A the composition's own row, B the row of its minimum and verdict.
struct CONDENSACION_COMPO {
  std::string Nombre;
  std::string Tipo;
  std::string Cumplimiento;
  std::string F1A;
  std::string F1B;
  std::string F2A;                  // fRsi
  std::string F2B;                  // fRsi,min
  std::vector<std::string> CapasA;  // 11 entries
  std::vector<std::string> CapasB;  // 11 entries
};

inline constexpr std::string_view PlantillaCertificado = "PLANTILLA_CERTIFICADO_VIVIENDA.html";
inline constexpr std::string_view PlantillaInformeHE = "PLANTILLA_CERTIFICADO_VIVIENDA_HE.html";
inline constexpr std::string_view PlantillaMejoras = "PLANTILLA_MEJORAS.html";

// The folder of the templates under the program folder.
std::filesystem::path CarpetaPlantillas(const std::filesystem::path& carpetaPrograma);

class TALVO_TO_MODELOCERTIFICADO {
 public:
  // An empty template path selects the certificate template of the program folder.
  TALVO_TO_MODELOCERTIFICADO(std::filesystem::path plantilla, const std::filesystem::path& carpetaPrograma);

  std::filesystem::path RutaPlantilla;
  std::vector<VBLE> ListaVariables;
  std::vector<MC_CERRAMIENTO> ListaCerramientos;
  std::vector<MC_CERRAMIENTO> ListaCerramientosCapas;
  std::vector<HUECO> ListaHuecos;
  std::vector<CONSUMO> ListaConsumos;
  std::vector<PRODUCCION> ListaProducciones;
  std::vector<PUENTETERMICO> ListaPuentesTermicos;
  std::vector<FUNCIONAMIENTO> ListaFuncionamiento;
  std::vector<EQUIPO_CAL> ListaEquiposCal;
  std::vector<EQUIPO_REF> ListaEquiposRef;
  std::vector<EQUIPO_ACS> ListaEquiposACS;
  std::vector<MEJORA> ListaMejoras;
  std::vector<CONDENSACION_COMPO> ListaCondensaciones;

  // Appends a variable whose value is HTML as it stands.
  void AgregaVariable(std::string nombre, std::string valor);
  // Appends a variable whose value is plain text (from the user or a file).
  void AgregaTexto(std::string nombre, std::string_view texto);
  // Appends a layer to the composition row appended last; none without a row.
  void AgregaCapa(MC_CAPA capa);
  // Appends a variable to the measure appended last; none without a measure.
  void AgregaVariableMejora(std::string nombre, std::string valor);
};

// Plain text as HTML: & < > " ' become entities.
std::string EscapaHtml(std::string_view texto);
