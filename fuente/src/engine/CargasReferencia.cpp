#include "engine/CargasReferencia.h"

#include "engine/FilasTabla.h"
#include "funbas/Parametros.h"
#include "platform/Xml.h"

namespace engine {

std::filesystem::path RutaCargasReferencia(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "NuevoUsoControl.xml";
}

int LeeCargasReferencia(const std::filesystem::path& ruta, const SeriesReferencia& s) {
  struct Campo {
    std::string_view atributo;
    SerieHoraria* serie;
  };
  const Campo campos[] = {{"QOCUPSR", s.QOCUPSh}, {"QILUR", s.QILUh}, {"QEQR", s.QEQh},
                          {"NRR", s.NRR},         {"TCR", s.TCR},     {"TRR", s.TRR}};
  return RecorreFilasTabla(ruta, kRaizCargasReferencia, kHorasAno, [&](int i, const FilaTabla& fila) {
    for (const Campo& c : campos) (*c.serie)[i + 1] = TFunBas::LeeNumero(fila.Atributo(c.atributo));
  });
}

void CompruebaCargasReferencia(const std::filesystem::path& ruta) {
  RecorreFilasTabla(ruta, kRaizCargasReferencia, 0, [](int, const FilaTabla&) {});
}

}  // namespace engine
