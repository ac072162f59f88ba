#pragma once
// The two hourly tables of one finished run (prueba.xml and pruebaBis.xml) held in memory:
// the hourly viewer reads them instead of the files, so a chart or table never parses a
// file and never shows another run's or another building's hours. Every value is the one
// that reading the written text back gives.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TablaHoraria.h"

namespace engine {
namespace demanda {
class ResultadosHorarios;
}

struct HorasCorrida {
  // One attribute of the results table, by hour 1..8760 (index 0 holds nothing).
  struct Columna {
    std::string nombre;                 // as written ("_1QACS_CL" for the system attributes)
    std::vector<float> valor;           // 8761 values
    std::vector<unsigned char> puesto;  // the hour's element holds the attribute
  };

  TablaHoraria entrada;             // prueba.xml
  std::vector<Columna> resultados;  // pruebaBis.xml, in the order written

  // The column of a results attribute, its name compared without regard to ASCII case
  // ("1QACS_CL" also finds the written "_1QACS_CL"); nullptr when the table has none.
  const Columna* Busca(std::string_view nombre) const;
  // The columns of a whole-building attribute ("EASC") that the writers numbered by system
  // ("1EASC", "2EASC"): the name itself when the table holds it, else every numbered one.
  std::vector<const Columna*> BuscaNumeradas(std::string_view nombre) const;
};

// The run's own columns, rounded as the written texts read back.
std::unique_ptr<HorasCorrida> HorasDeCorrida(const TablaHoraria& entrada, const demanda::ResultadosHorarios& tabla);

// The same tables parsed from their files. Null (with the parse message) when either is
// missing, malformed or has another root; a text that is no number reads as 0 and is counted.
struct LecturaHorasCorrida {
  std::unique_ptr<HorasCorrida> horas;
  std::string mensaje;
  int valoresNoNumericos = 0;
};
LecturaHorasCorrida LeeHorasCorrida(const std::filesystem::path& prueba, const std::filesystem::path& pruebaBis);

}  // namespace engine
