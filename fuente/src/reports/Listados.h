#pragma once
// The listings as the report drivers call them: each fills its list of the
// report model from the building and its last run. The window, generator and
// consumption listings replace their list; the thermal-bridge and
// operating-conditions listings append, and only for the compliance report.
// `prefijo` "HE" selects the compliance report's variant. Each returns the size
// of its list.

#include <string_view>

#include "model/Edificio.h"
#include "reports/ModeloInforme.h"

namespace listados {

int ListadoFuncionamiento(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo,
                          char separador = ',');
int ListadoPuentesTermicos(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo,
                           char separador = ',');
int ListadoHuecos(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo,
                  char separador = ',');
// These also append their variable with the total power.
int ListadoEquiposCal(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo,
                      char separador = ',');
int ListadoEquiposRef(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo,
                      char separador = ',');
int ListadoEquiposACS(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo,
                      char separador = ',');
// One variant: the prefix selects nothing.
int ListadoConsumos(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo,
                    char separador = ',');

// Every listing above that a driver calls after the envelope listing, in the drivers' order.
// Certificate: windows, then the heating, cooling and hot-water generators.
void ListadosCertificado(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, char separador = ',');
// Compliance report: windows, thermal bridges, operating conditions, the generators and the consumption.
void ListadosInformeHE(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, char separador = ',');

}  // namespace listados
