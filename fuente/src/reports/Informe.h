#pragma once
// The two reports of the active building, the energy certificate and the
// building-code compliance report: prepared from the building on the caller's
// thread (a few milliseconds), then written and converted to PDF, which may take
// seconds and touches neither the building nor the program state.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compliance/ResultadosHE.h"
#include "reports/RellenaVariables.h"

namespace informe {

enum class Clase { Certificado, InformeHE };

// The report beside the project, named by the project files' one rule (FicheroDerivado):
// casa.xml gives casa.html (certificate) or casa_HE.html (compliance report, never over
// the certificate), casa.v2.xml casa.v2.html and casa.v2_HE.html. Only for a project
// named ".xml" or ".txt".
std::optional<std::filesystem::path> NombreInforme(const std::filesystem::path& proyecto, Clase clase);

// A report ready to be written: its HTML, pictures inside, and its PDF. The HTML
// is written beside the project only when the user asks to keep it.
struct TrabajoInforme {
  std::filesystem::path html, pdf;
  std::string contenido;
  bool conservaHtml = false;
};

struct Preparado {
  std::optional<TrabajoInforme> trabajo;
  std::string mensaje;     // why there is none
  bool desfasado = false;  // refused because the building changed since its last complete run
};

inline constexpr std::string_view kMensajeCalculoDesfasado =
    "El edificio ha cambiado desde su último cálculo y sus resultados ya no son los suyos. Calcule el edificio y "
    "vuelva a imprimir.";

// The HE1 check's rows in the texts the reports print.
CumplimientoHE1 CumplimientoDe(const cumplimiento::ResultadoHE1& r);

// Fills the model of one report of the active building and expands its template.
// `tipo` is the certificate kind ("EXISTENTES", "NUEVOS. PROYECTO", "NUEVO",
// "EXISTENTE"). Refused when the project was never saved, when the building has no
// complete calculation or changed since it (`desfasado`), when a measure chosen for
// the certificate was not calculated on the building as it is, or when a template
// cannot be read. Without `cumplimiento` the
// compliance check kept with the building is used while it is current.
Preparado PreparaInforme(const EstadoPrograma& estado, Clase clase, const std::string& tipo,
                         const CumplimientoHE1* cumplimiento = nullptr);

struct ResultadoInforme {
  bool escrito = false;  // the PDF exists and the converter said it succeeded
  std::string mensaje;   // why not
};

inline constexpr std::chrono::seconds kLimiteConversor{120};

// The converter's reason for failing, from its error output: the last line that
// is not part of a traceback, or the system's reason when that line names one.
std::string MotivoConversor(std::string_view salida);

// Has the converter (WeasyPrint on the PATH, or `conversor`) turn the HTML into
// the PDF in a folder of the program's own, then puts the PDF (and the HTML, when
// kept) beside the project. An earlier PDF is replaced only by a finished one;
// on failure nothing beside the project has changed.
ResultadoInforme EscribeInforme(const TrabajoInforme& t, const std::filesystem::path& conversor = "weasyprint",
                                std::chrono::milliseconds limite = kLimiteConversor);

}  // namespace informe
