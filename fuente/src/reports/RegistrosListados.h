#pragma once
// Rows of the report model that the listings fill, all texts: whoever appends a
// row has formatted it.

#include <string>

// One template variable: "_" + Nombre + "_" in the template becomes Valor.
struct VBLE {
  std::string Nombre;
  std::string Valor;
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
// "CAL", "REF", "VEN"), annual amount without decimals.
struct CONSUMO {
  std::string Sistema;
  std::string Vector;
  std::string Servicio;
  std::string Cantidad;
};

// One thermal-bridge row: "-", junction kind, linear transmittance, length, "SDINT".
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
