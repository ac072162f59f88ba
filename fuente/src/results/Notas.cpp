/*
 * Turns the rows of a memo into ten stored entries and back, and lists and captions the chosen
 * measures.
 */
#include "results/Notas.h"

#include <cstdio>

#include "model/EstudioModificaciones.h"

namespace resultados {

NotaGuardada GuardaNota(const std::vector<std::string>& filas) {
  NotaGuardada n;
  std::size_t cuenta = filas.size();
  // Eleven rows with the last one empty count as ten, so nothing is reported as cut.
  if (cuenta > 0 && filas.back().empty()) --cuenta;
  for (std::size_t i = 0; i < n.entradas.size() && i < filas.size(); ++i) n.entradas[i] = filas[i];
  n.recortada = cuenta > static_cast<std::size_t>(kLineasNota);
  return n;
}

// `entradas` must point to at least kLineasNota texts; empty ones between filled ones are kept.
std::vector<std::string> LineasNota(const std::string* entradas) {
  int ultima = 0;
  for (int i = 0; i < kLineasNota; ++i)
    if (!entradas[i].empty()) ultima = i + 1;
  return {entradas, entradas + ultima};
}

std::vector<int> MedidasElegidas(const EstudioModificaciones& e) {
  std::vector<int> r;
  for (int k = 2; k <= 285 && k < static_cast<int>(e.MejoraSeleccionada.size()); ++k)
    if (e.MejoraSeleccionada[static_cast<std::size_t>(k)] == 1.0f) r.push_back(k);
  return r;
}

std::string TituloMedida(int k, int ranura) {
  return "Mejora " + std::to_string(k) + " : " + MedidasMejoraEstandar(ranura);
}

}  // namespace resultados
