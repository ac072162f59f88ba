#include "engine/CargasReferencia.h"

#include "funbas/Parametros.h"
#include "platform/Xml.h"

namespace engine {

std::filesystem::path RutaCargasReferencia(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "NuevoUsoControl.xml";
}

int LeeCargasReferencia(const std::filesystem::path& ruta, const SeriesReferencia& s) {
  const platform::XmlNode raiz = platform::openTable(ruta, kRaizCargasReferencia);
  struct Campo {
    std::string_view atributo;
    SerieHoraria* serie;
  };
  const Campo campos[] = {{"QOCUPSR", s.QOCUPSh}, {"QILUR", s.QILUh}, {"QEQR", s.QEQh},
                          {"NRR", s.NRR},         {"TCR", s.TCR},     {"TRR", s.TRR}};
  const int hijos = raiz.childCount();
  const int horas = hijos < kHorasAno ? hijos : kHorasAno;
  for (int h = 1; h <= horas; ++h) {
    const platform::XmlNode hijo = raiz.child(h - 1);
    for (const Campo& c : campos) (*c.serie)[h] = TFunBas::LeeNumero(hijo.attribute(c.atributo));
  }
  return horas;
}

void CompruebaCargasReferencia(const std::filesystem::path& ruta) {
  (void)platform::openTable(ruta, kRaizCargasReferencia);
}

}  // namespace engine
