/*
 * Fills the lists of a report model from the building, picking the report's variant by a prefix
 * and leaving the making of rows to the Filas functions. The three generator listings share one
 * template, and the two drivers at the end call the listings in a fixed order with their own
 * prefix. The model is the shared state: some lists are replaced and others grow.
 */
#include "reports/Listados.h"

#include "reports/ListadoConsumos.h"
#include "reports/ListadosEnvolvente.h"
#include "reports/ListadosEquipos.h"

namespace listados {

namespace {

// `Registro` is the record type of the list being filled, built from the common generator row.
template <class Registro>
int Equipos(std::vector<Registro>& lista, TALVO_TO_MODELOCERTIFICADO& modelo, const Edificio& e, ServicioEquipos s,
            std::string_view prefijo, char separador) {
  ListadoEquipos l = FilasEquipos(e, s, VarianteDe(prefijo), separador);
  // Makes a second call replace the rows; the total below is handed to the model again on every
  // call.
  lista.clear();
  // Just the row's texts are moved out; the service index and backup mark that FilasEquipos sets
  // beside them are dropped.
  for (FilaEquipo& f : l.filas) lista.push_back(Registro{std::move(f.fila)});
  modelo.AgregaVariable(std::move(l.total.Nombre), std::move(l.total.Valor));
  return static_cast<int>(lista.size());
}

}  // namespace

int ListadoFuncionamiento(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo,
                          char separador) {
  // For the certificate nothing is added, and the size returned is whatever the list already held.
  if (VarianteDe(prefijo) == Variante::Cumplimiento)
    modelo.ListaFuncionamiento.push_back(FilaFuncionamiento(e, separador));
  return static_cast<int>(modelo.ListaFuncionamiento.size());
}

int ListadoPuentesTermicos(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo,
                           char separador) {
  if (VarianteDe(prefijo) == Variante::Cumplimiento)
    for (PUENTETERMICO& p : FilasPuentesTermicos(e, separador)) modelo.ListaPuentesTermicos.push_back(std::move(p));
  return static_cast<int>(modelo.ListaPuentesTermicos.size());
}

int ListadoHuecos(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo, char separador) {
  modelo.ListaHuecos = FilasHuecos(e, VarianteDe(prefijo), separador);
  return static_cast<int>(modelo.ListaHuecos.size());
}

int ListadoEquiposCal(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo, char separador) {
  return Equipos(modelo.ListaEquiposCal, modelo, e, ServicioEquipos::Calefaccion, prefijo, separador);
}
int ListadoEquiposRef(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo, char separador) {
  return Equipos(modelo.ListaEquiposRef, modelo, e, ServicioEquipos::Refrigeracion, prefijo, separador);
}
int ListadoEquiposACS(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo, char separador) {
  return Equipos(modelo.ListaEquiposACS, modelo, e, ServicioEquipos::ACS, prefijo, separador);
}

int ListadoConsumos(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view, char separador) {
  // A default run for a building without a calculation, so FilasConsumos has something to read;
  // the generator rows do not depend on it, as they come from the installations.
  static const BaseCalculo kSinCalculo;
  const CalculoBase* c = e.GetCalculoBase();
  modelo.ListaConsumos = FilasConsumos(e, c ? c->GetBaseCalculo() : kSinCalculo, separador);
  return static_cast<int>(modelo.ListaConsumos.size());
}

void ListadosCertificado(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, char separador) {
  // Any text but "HE" would select the same variant.
  constexpr std::string_view p = "Certi";
  ListadoHuecos(e, modelo, p, separador);
  ListadoEquiposCal(e, modelo, p, separador);
  ListadoEquiposRef(e, modelo, p, separador);
  ListadoEquiposACS(e, modelo, p, separador);
}

// Expects a model whose thermal-bridge and operating-conditions lists are empty: a second call on
// the same model would repeat their rows.
void ListadosInformeHE(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& modelo, char separador) {
  constexpr std::string_view p = "HE";
  ListadoHuecos(e, modelo, p, separador);
  ListadoPuentesTermicos(e, modelo, p, separador);
  ListadoFuncionamiento(e, modelo, p, separador);
  ListadoEquiposCal(e, modelo, p, separador);
  ListadoEquiposRef(e, modelo, p, separador);
  ListadoEquiposACS(e, modelo, p, separador);
  ListadoConsumos(e, modelo, p, separador);
}

}  // namespace listados
