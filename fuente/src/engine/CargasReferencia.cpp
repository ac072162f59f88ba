/*
 * Copies the rows of the reference-load table into six hourly series owned by the caller, holding
 * each number to its field's range.
 */
#include "engine/CargasReferencia.h"

#include "engine/FilasTabla.h"
#include "engine/NumerosTabla.h"
#include "funbas/Parametros.h"
#include "platform/Xml.h"

namespace engine {

std::filesystem::path RutaCargasReferencia(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "NuevoUsoControl.xml";
}

int LeeCargasReferencia(const std::filesystem::path& ruta, const SeriesReferencia& s, std::string* fallo) {
  struct Campo {
    std::string_view atributo;
    SerieHoraria* serie;
    RangoCampo rango;
  };
  // Loads in W/m2, the ventilation figure and the two set-points, each with room to spare.
  constexpr RangoCampo kCarga{0, 1000}, kVentilacion{0, 10000}, kConsigna{-50, 100};
  // All six pointers must be set, since each row writes through every one of them.
  const Campo campos[] = {{"QOCUPSR", s.QOCUPSh, kCarga}, {"QILUR", s.QILUh, kCarga}, {"QEQR", s.QEQh, kCarga},
                          {"NRR", s.NRR, kVentilacion},   {"TCR", s.TCR, kConsigna},  {"TRR", s.TRR, kConsigna}};
  NumerosTabla numeros("NuevoUsoControl.xml");
  const int horas = RecorreFilasTabla(ruta, kRaizCargasReferencia, kHorasAno, [&](int i, const FilaTabla& fila) {
    // Rows count from 0 and hours from 1: the first row is named "hora 1" and stored at index 1.
    const std::string hora = "hora " + std::to_string(i + 1);
    for (const Campo& c : campos) {
      const std::string_view texto = fila.Atributo(c.atributo);
      (*c.serie)[i + 1] = texto.empty() ? 0.0f : numeros.Lee(hora, c.atributo, texto, c.rango);
    }
  });
  if (fallo) *fallo = numeros.Fallo();
  return horas;
}

// Takes 0 rows and does nothing with them, so what remains is the checking RecorreFilasTabla does
// on the table itself.
void CompruebaCargasReferencia(const std::filesystem::path& ruta) {
  RecorreFilasTabla(ruta, kRaizCargasReferencia, 0, [](int, const FilaTabla&) {});
}

}  // namespace engine
