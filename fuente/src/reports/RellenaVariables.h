#pragma once
// The fill of a report model: every template variable of the active building,
// its chosen improvement measures, its on-site production and the building-code
// check's rows, appended in one fixed order. It reads the building and the
// program state and changes neither.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "compliance/ResultadosHE.h"
#include "model/BaseCalculo.h"
#include "model/EstudioModificaciones.h"
#include "reports/ModeloInforme.h"

struct EstadoPrograma;
class Edificio;

namespace informe {

// The building-code check of the envelope as the compliance window left it for
// this building and this run, in the texts it shows them.
struct CumplimientoHE1 {
  struct Transmitancia {
    std::string Proyecto, Maximo, Cumplimiento;
  };
  struct Puente {
    std::string FRsi, FRsiMin, Cumplimiento;
  };
  // Positions 1 to 13 of the table of maximum transmittances (0 unused).
  std::array<Transmitancia, 14> Transmitancias;
  // The seven junction kinds, positions 1 to 7 (0 unused).
  std::array<Puente, 8> Puentes;
  std::vector<CONDENSACION_COMPO> Condensaciones;
};

struct EntradaInforme {
  const EstadoPrograma& estado;
  const Edificio& edificio;
  std::string tipo;  // the certificate kind, the value of TIPOCERTI
  // The compliance check of this building and run; null when none was made.
  const CumplimientoHE1* cumplimiento = nullptr;
  // The building picture and the site plan as URIs the converter reads (data URIs of
  // the pictures); empty for a picture the project does not have, which is not printed.
  std::string imagenEdificio;
  std::string imagenPlano;
  // The check rows kept with this building and run; null when none were kept: the HE0
  // and HE4 rows are then worked out by the same checks, the HE1 ones are not printed.
  const cumplimiento::ResultadosHE* resultadosHE = nullptr;
};

inline constexpr std::string_view kNoComprobado = "No comprobado";

// The slots of the study chosen for the certificate, in the order of their pages.
std::vector<int> MedidasElegidas(const EstudioModificaciones& estudio);

void RellenaVariablesCertificado(const EntradaInforme& entrada, TALVO_TO_MODELOCERTIFICADO& modelo);

// The rating letter a value of an indicator takes on the building's scale, and the
// value of an indicator in a slot of the improvement study; helpers of the measure pages.
std::string LetraIndicador(std::string_view indicador, float valor, const BaseCalculo& base, bool nuevo);

// A local file as a URI the converter reads ("file:///..."), percent-encoded.
std::string UriFichero(const std::filesystem::path& p);

// The arrow of a letter "A" to "G"; for any other text the picture without an
// arrow (an indicator without a letter must not look rated G).
std::filesystem::path Flecha(const std::filesystem::path& carpetaPrograma, std::string_view letra);

}  // namespace informe
