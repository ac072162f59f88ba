#pragma once
// The state the main window shares with every window and the engine: the
// project's buildings, the element map, folders, file names, page routing,
// flags and notes. One instance, owned by the main window and handed by
// reference to whoever needs it.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/GestorEdifActivo.h"
#include "model/Recinto.h"

// The pages the main window routes to: one for each tab of its row (the "Edificio" tab
// is "Muros") and the print window, which no tab opens.
enum class Pagina { TituloAutor, Global, Muros, Equipos, Resultados, Comparacion, HE1, Imprimir };

// The page's name, for messages.
constexpr const char* NombrePagina(Pagina p) {
  switch (p) {
    case Pagina::TituloAutor: return "TituloAutor";
    case Pagina::Global: return "Global";
    case Pagina::Muros: return "Muros";
    case Pagina::Equipos: return "Equipos";
    case Pagina::Resultados: return "Resultados";
    case Pagina::Comparacion: return "Comparacion";
    case Pagina::HE1: return "HE1";
    case Pagina::Imprimir: return "Imprimir";
  }
  return "";
}

struct EstadoPrograma {
  EstadoPrograma() : GestorEdificios(std::make_unique<GestorEdifActivo>()) {}
  EstadoPrograma(const EstadoPrograma&) = delete;
  EstadoPrograma& operator=(const EstadoPrograma&) = delete;

  // Selected item of each variable list of the multi-variable hourly chart
  // (five left axis, five right axis); alias SeleccionGraficaMultiple.
  std::array<std::int32_t, 10> VariablesGraficaMultiple{};
  // Annual accumulator of the hourly simulation of installations.
  float AcumuladorSimulacion = 0;
  // The last calculation was not done (a hot-water tank without volume).
  // Atomic: a certification runs the reference building beside its own, and either may raise it.
  std::atomic<bool> CalculoAbortado{false};
  // The solar stagnation warning was already shown for the current calculation object.
  bool AvisoEstancamientoMostrado = false;
  Pagina PaginaActual = Pagina::TituloAutor;     // page of the tab chosen in the main window
  Pagina PaginaSiguiente = Pagina::TituloAutor;  // page the router opens next
  // The page window in front ends the program when it closes (its close button); a command
  // that leaves for another page (Cierra, VuelveATitulo) clears it.
  bool SalirPrograma = false;
  std::string EsquemaColor;                // "Gris" / "Colores"
  std::filesystem::path CarpetaProyectos;  // first folder of the open/save dialogs
  std::string ElementoSeleccionado;        // element slot name handed to the database windows
  bool RecordatorioCertificado = true;
  std::filesystem::path CarpetaPrograma;  // the program folder (executable's folder)
  // Current project file; empty for a project never saved or opened. Every window's
  // caption is TituloProyecto(): the command that changes it retitles the open windows.
  std::filesystem::path FicheroProyecto;
  // The file "Guardar" writes without a dialog: the project file the user opened as a
  // project or last saved to. Empty for every other name held (an import's, a registry
  // file's, an old text project's); it counts only while FicheroProyecto names it.
  std::filesystem::path FicheroPropio;
  // The improved building's file (second) that the opening of the project file (first) found
  // but could not read: still the project's, kept by the next save of that pair. It counts
  // only while FicheroProyecto names that project file.
  std::pair<std::filesystem::path, std::filesystem::path> MejoradoSinLeer;
  // Fingerprint (HuellaProyecto) of the project as it was last saved, opened or started:
  // the save question is asked only when the project no longer has it. 0: none taken.
  std::uint64_t HuellaGuardada = 0;
  std::array<std::string, 30> NotasVisitas;  // 3 visits x 10 lines
  std::array<std::string, 30> NotasMejoras;  // 3 notes x 10 lines
  std::string GrupoElementoSeleccionado;     // construction group of ElementoSeleccionado
  std::filesystem::path DirectorioActual;    // working folder at start-up
  // The next save also writes the certificate sections (_certi.xml names).
  bool EscribeCertificado = false;
  // Results of the reference building of a tertiary certification, kWh/m2
  // year, in this order: DemandaCalefaccionReferencia,
  // DemandaRefrigeracionReferencia, DemandaACSReferencia,
  // EnergiaIluminacionReferencia.
  std::array<float, 4> ResultadosReferencia{};
  // Working calendar of the use profiles page (alias CalendarioTiposDia).
  std::array<std::int32_t, 366> CalendarioEdicion{};
  std::vector<std::uint8_t> ImagenPlano;              // site plan, bitmap file bytes
  std::vector<std::uint8_t> ImagenEdificio;           // building picture, bitmap file bytes
  std::unique_ptr<GestorEdifActivo> GestorEdificios;  // never replaced
  Registrador MapaElementos;
  std::filesystem::path FicheroImagenEdificio;
  std::filesystem::path FicheroImagenPlano;

  // Title-page state that the project reader and writer also use.
  // Date of the title page's date picker (DateTimePicker1), dd/mm/yyyy.
  std::string FechaProyecto = FechaDeHoy();
  // Check box "Modificar Zona climática" (CBZonaclimatica).
  bool ModificarZonaClimatica = false;
  // Shows the equipment brand and model controls of the systems window;
  // off at creation and nothing turns it on.
  bool MostrarMarcasEquipos = false;

  // The active building (none before the first project exists).
  Edificio* EdificioActivo() const { return GestorEdificios->m_activo; }
  // The caption of every window of the project and the name the save dialog proposes:
  // the project's file, "Nuevo.xml" until it has one.
  std::string TituloProyecto() const { return FicheroProyecto.empty() ? "Nuevo.xml" : FicheroProyecto.string(); }
};
