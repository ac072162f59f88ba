// The slowest certification an accepted input gives: the block with every pump of every
// installation at the largest flow and head its building admits (engine/Cotas.h), the return
// loop of its hot water running, and as many dwellings as its floor admits. The return loop's
// steps grow with its flow: at the flow the entry took before its bound (25 000 000 L/h) one
// certification took some 37 s; none may take over 10 s.

#include <benchmark/benchmark.h>

#include "EdificioFijo.h"
#include "engine/Cotas.h"
#include "engine/Derivados.h"
#include "engine/instalaciones/TablaBombas.h"
#include "results/Certificacion.h"

namespace {

// Every bounded figure at its bound; false when the building does not hold them.
bool AlMaximo(Edificio& e) {
  Ventilacion v = e.GetVentilacion();
  v.Tipologias[0].N_viviendas = static_cast<std::int32_t>(edificio::Viviendas(e).maximo);
  for (std::size_t t = 1; t < v.Tipologias.size(); ++t) v.Tipologias[t].N_viviendas = 0;
  e.SetVentilacion(v);
  edificio::Deriva(e);
  const TFunBas::Parametro altura = edificio::AlturaBomba(e);
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    for (int k = 0; k < sis->NumInstalaciones(); ++k) {
      Instalaciones& i = *sis->GetInstalacion(k);
      i.TipoServicio = sis->GetTipo();
      if (i.TipoServicio.find("ACS") != std::string::npos) i.Retorno = "Con retorno";
      const float caudal = edificio::CaudalBomba(e, i).maximo;
      for (std::string_view n : sistemas::NombresBombas()) {
        const sistemas::CamposBomba b = sistemas::Bomba(i, n);
        *b.caudal = caudal;
        *b.altura = altura.maximo;
      }
    }
  }
  edificio::Deriva(e);
  return edificio::CompruebaCampos(e).empty();
}

void BM_CertificacionMasLenta(benchmark::State& state) {
  EdificioFijo p("bloque_B4", "maslenta");
  Edificio& e = *p.estado.EdificioActivo();
  if (!p.abierto || !AlMaximo(e)) {
    state.SkipWithError("the building at its bounds was not accepted");
    return;
  }
  int n = 0;
  for (auto _ : state) {
    // The day's litres alternate, so no run finds its hot-water year already computed.
    DatosGenerales dg = e.GetDatosGenerales();
    dg.ConsumoAgua_litros_dia += (n++ % 2 == 0) ? 1.0f : -1.0f;
    e.SetDatosGenerales(dg);
    if (resultados::Certifica(p.estado).abortado) {
      state.SkipWithError("the certification was not done");
      return;
    }
  }
}

}  // namespace

BENCHMARK(BM_CertificacionMasLenta)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
