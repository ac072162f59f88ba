// The equipment catalogue (Equipos.xml): read from any bytes, then every lookup
// the systems window makes on what was read. A catalogue that cannot be read is
// an empty one with its reason; what it holds is only numbers a field can take.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ApoyoFuzz.h"
#include "platform/RecordingDialog.h"
#include "systems/CatalogoEquipos.h"

namespace {

// True when no number of the model is infinite or NaN. A curve added to the model has to be listed
// here too, or it goes unchecked.
bool Finitos(const sistemas::ModeloCatalogo& m) {
  const auto& n = m.nominales;
  for (float v : {n.PotTotRef, n.PotSenRef, n.ConRef, n.PotCal, n.ConCal, m.curvas.TeCambio})
    if (!std::isfinite(v)) return false;
  const auto& c = m.curvas;
  // A braced list in a range-for needs elements of one type, so the tables are grouped by array
  // type, and pointers avoid copying them.
  for (const auto* a : {&c.aaQ, &c.abQ, &c.baQ, &c.bbQ, &c.aR, &c.bR})
    for (float v : *a)
      if (!std::isfinite(v)) return false;
  for (const auto* a : {&c.cQ, &c.cR, &c.cC, &c.gC})
    for (float v : *a)
      if (!std::isfinite(v)) return false;
  for (float v : c.eR)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::RecordingDialog dialogo;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string aviso;
  const sistemas::CatalogoEquipos c = sistemas::CatalogoEquipos::Analiza(bytes, &aviso);
  // Reads as an implication: if the catalogue is empty, its count of faulty numbers must be 0.
  fuzz::Comprueba(!c.Vacio() || c.NumerosErroneos() == 0, "an empty catalogue counts faulty numbers");
  fuzz::Comprueba(c.NumerosErroneos() == 0 || !aviso.empty(), "faulty numbers without a warning");
  for (const auto& m : c.Marcas())
    for (const auto& g : m.grupos)
      for (const auto& t : g.tipos) {
        for (const auto& modelo : t.modelos) fuzz::Comprueba(Finitos(modelo), "a model holds a number no field can");
        // The result is dropped; the call is made so that a crash inside the lookup shows up.
        c.MarcasCon(g.nombre, t.nombre);
        const auto lista = c.ListaModelos(m.nombre, g.nombre, t.nombre);
        fuzz::Comprueba(lista.has_value(), "a kind of a brand has no model grid");
        const auto nombres = c.Modelos(g.nombre, t.nombre, m.nombre);
        // Runs past both ends of the list: with 3 names n goes from 0 to 4, and with none it still
        // tries 0 and 1, so numbers matching no model are tried too.
        for (int n = 0; n <= static_cast<int>(nombres.size()) + 1; ++n) {
          // Declared inside the loop so that each load starts from a new record, not from fields
          // the previous model filled.
          CamposInstalacion inst;
          const bool cargado = c.CargaModelo(n, m.nombre, g.nombre, t.nombre, inst);
          fuzz::Comprueba(cargado == (c.BuscaModelo(n, m.nombre, g.nombre, t.nombre) != nullptr),
                          "a model loads that cannot be found, or the other way round");
        }
      }
  return 0;
}
