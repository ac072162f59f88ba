// The slowest certification an accepted input gives: the block with as many dwellings as its
// floor admits, its tanks the smallest their litres admit and every pump of every installation at
// the largest flow and head its building admits (engine/Cotas.h), the return loop of its hot water
// running. A tank's minute step is split into as many parts as its flows move layers of it: at
// the flow the entry took before its bound (25 000 000 L/h) one certification took some 37 s;
// none may take over 10 s. The tank bounds no flow: the power's bound alone holds it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "EdificioFijo.h"
#include "engine/Cotas.h"
#include "engine/Derivados.h"
#include "engine/instalaciones/TablaBombas.h"
#include "results/Certificacion.h"

namespace {

// Every bounded figure at its bound, the largest pump flow set in `caudal`; what the data check
// says of the building (nothing when it holds them).
std::string AlMaximo(Edificio& e, float& mayor, bool mayorEdificio) {
  if (mayorEdificio) {
    // The largest floor and volume an entry takes.
    e.GetRecinto(0)->Suelo_habitable_m2 = TFunBas::BuscaParametro("Area")->maximo;
    e.GetRecinto(0)->Volumen_total_m3 = TFunBas::BuscaParametro("Volumen")->maximo;
  }
  Ventilacion v = e.GetVentilacion();
  v.Tipologias[0].N_viviendas = static_cast<std::int32_t>(edificio::Viviendas(e).maximo);
  for (std::size_t t = 1; t < v.Tipologias.size(); ++t) v.Tipologias[t].N_viviendas = 0;
  e.SetVentilacion(v);
  edificio::Deriva(e);
  DatosGenerales g = e.GetDatosGenerales();
  if (g.Volumen_Dep_ST > 0.0f) g.Volumen_Dep_ST = edificio::VolumenDepositoSolar(e).minimo;
  e.SetDatosGenerales(g);
  const TFunBas::Parametro altura = edificio::AlturaBomba(e);
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    for (int k = 0; k < sis->NumInstalaciones(); ++k) {
      Instalaciones& i = *sis->GetInstalacion(k);
      i.TipoServicio = sis->GetTipo();
      // The smallest tank its litres admit: each pump through it splits the tank's steps most.
      if (i.TipoServicio.find("ACS") != std::string::npos) {
        i.Retorno = "Con retorno";
        if (i.Volumen > 0.0f) i.Volumen = edificio::VolumenDeposito(e, i).minimo;
      }
      for (std::string_view n : sistemas::NombresBombas()) {
        const sistemas::CamposBomba b = sistemas::Bomba(i, n);
        *b.caudal = edificio::CaudalBomba(e, i, n).maximo;
        *b.altura = altura.maximo;
        mayor = std::max(mayor, *b.caudal);
      }
    }
  }
  edificio::Deriva(e);
  return edificio::CompruebaCampos(e);
}

void BM_CertificacionMasLenta(benchmark::State& state) {
  EdificioFijo p("bloque_B4", "maslenta");
  Edificio& e = *p.estado.EdificioActivo();
  float caudal = 0.0f;
  const std::string fallo = p.abierto ? AlMaximo(e, caudal, state.range(0) != 0) : "the fixture did not open";
  if (!fallo.empty()) {
    state.SkipWithError(fallo.c_str());
    return;
  }
  state.counters["caudal_L_h"] = caudal;
  state.counters["viviendas"] = static_cast<double>(e.GetVentilacion().Tipologias[0].N_viviendas);
  // One certification (one iteration): a second of the same building would find its hot-water
  // year already computed, and a change of its litres would move the bounds set above.
  for (auto _ : state) {
    const auto r = resultados::Certifica(p.estado);
    if (r.abortado) {
      std::string dice = "the certification was not done:";
      for (const auto& m : r.mensajes) dice += " " + m.texto;
      state.SkipWithError(dice.c_str());
      return;
    }
  }
}

}  // namespace

// Argument 1: the same on the largest floor an entry takes (45 000 dwellings, their litres).
BENCHMARK(BM_CertificacionMasLenta)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
