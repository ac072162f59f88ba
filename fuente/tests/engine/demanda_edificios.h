#pragma once
// The three fixture buildings of the hourly demand (and of the later installation runs),
// built with the model API. Their project files live in fixtures/edificios/.

#include <filesystem>
#include <string>
#include <vector>

struct EstadoPrograma;

namespace edificios {

struct Fixture {
  std::string nombre;  // file name without ".xml"
  void (*construye)(EstadoPrograma&);
};

// Replaces the project of `estado` by each building (active).
void CasaD3(EstadoPrograma& estado);
void BloqueB4(EstadoPrograma& estado);
void OficinaC2(EstadoPrograma& estado);
const std::vector<Fixture>& Todos();

std::filesystem::path Carpeta();  // fixtures/edificios
std::filesystem::path Fichero(const std::string& nombre);

}  // namespace edificios
