#pragma once
// The compliance window's work without the window: whether the active building needs
// a new calculation, the calculation itself (safe on a worker thread), the checks over
// its results kept with the building, and the export of the three HE1 result tables.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compliance/ResultadosHE.h"
#include "engine/ContextoCalculo.h"

struct EstadoPrograma;
class TablasLimites;

namespace cumplimiento {

// True when `e` has no complete calculation, no results of the checks, or its data
// changed since they were computed.
bool NecesitaCalculo(const EstadoPrograma& estado, const Edificio& e);

struct ResultadoCorridaHE {
  std::vector<engine::Mensaje> mensajes;  // each once, shown after the run
  bool abortado = false;
};
// The calculation the checks read: none when the active building's last complete run is
// of its data as they are; otherwise its certification (for a tertiary use the reference
// building first), so the rating stays the one printed and filed. Touches no window;
// `progreso` gets the fraction 0..1.
ResultadoCorridaHE CalculaEdificioActivo(EstadoPrograma& estado, const std::function<void(float)>& progreso = {});

// Every check of `e` from its last calculation: the results are kept with the
// building, the seven HE1 indicators and fRsi,min written into it. Returns them.
std::shared_ptr<const ResultadosHE> CompruebaEdificio(const EstadoPrograma& estado, Edificio& e,
                                                      const TablasLimites& tablas, char separador);

// ValorMaximo.xml, PuentesTermicos.xml and Condensacion.xml in `carpeta` (the window writes
// them in the run's own folder, tabla_horaria::CarpetaTablas: nothing reads them back, and
// the program's folder may be no one's to write), written whole from the rows: all three
// are replaced, or none (false, with the reason). Never flushed to disk.
bool EscribeTablasHE1(const std::filesystem::path& carpeta, const ResultadoHE1& r, std::string* error);
// The documents themselves (numbers with a decimal comma).
std::string DocumentoValorMaximo(const ResultadoHE1& r);
std::string DocumentoPuentesTermicos(const ResultadoHE1& r);
std::string DocumentoCondensacion(const ResultadoHE1& r);

}  // namespace cumplimiento
