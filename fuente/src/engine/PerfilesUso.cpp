#include "engine/PerfilesUso.h"

#include <memory>
#include <string_view>

#include "funbas/Calendario.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 15> kClavesUso{
    "Residencial", "Residencial", "Residencial", "8hB",  "8hM",  "8hA",  "12hB", "12hM",
    "12hA",        "16hB",        "16hM",        "16hA", "24hB", "24hM", "24hA",
};

// Thermostat action of a month: which set points it switches off.
struct AccionTermostato {
  std::string_view texto;
  bool sinRefrigeracion;
  bool sinCalefaccion;
};
constexpr std::array<AccionTermostato, 3> kAcciones{{
    {"Sólo Cale", true, false},
    {"Sólo Refri", false, true},
    {"Nada", true, true},
}};

const AccionTermostato* BuscaAccion(const std::string& texto) {
  for (const AccionTermostato& a : kAcciones)
    if (a.texto == texto) return &a;
  return nullptr;  // "Cale+Refri" and any other text change nothing
}

}  // namespace

std::string ClaveUso(int indiceUso) {
  if (indiceUso < 0 || indiceUso >= static_cast<int>(kClavesUso.size())) return {};
  return std::string(kClavesUso[static_cast<std::size_t>(indiceUso)]);
}

void ExpandePerfiles(const DatosGenerales& dg, const SeriesUso& s) {
  const bool residencial = dg.EsResidencial();
  const bool ventanasAbiertas = dg.ManejoVentanas2 == "Abiertas";
  std::array<const AccionTermostato*, 13> accion{};
  for (int m = 1; m <= 12; ++m) accion[m] = BuscaAccion(dg.AccionMes[m]);

  int c = 0;
  int d = 1;
  for (int h = 1; h <= kHorasAno; ++h) {
    if (++c > 24) {
      c = 1;
      ++d;
    }
    const int m = TFunBas::MesDeHora(static_cast<float>(h));
    const int t = dg.CalendarioAnual[static_cast<std::size_t>(d)];
    if (t >= 1 && t <= 9) {
      const auto v = [&](int q) { return dg.PerfilesUso[static_cast<std::size_t>(9 * q + t - 1)][c]; };
      if (residencial) {
        (*s.QOCUPSh)[h] = v(PerfilC1);
        (*s.QOCUPLh)[h] = v(PerfilC2);
        (*s.QILUh)[h] = v(PerfilCIlu);
        (*s.QEQh)[h] = v(PerfilCEq);
      } else {
        (*s.QOCUPSh)[h] = v(PerfilC1) * 0.01f * dg.Sensibleocupantes;
        (*s.QOCUPLh)[h] = v(PerfilC2) * 0.01f * dg.Latenteocupantes;
        (*s.QILUh)[h] = v(PerfilCIlu) * 0.01f * dg.Iluminacion;
        (*s.QEQh)[h] = v(PerfilCEq) * 0.01f * dg.Equipos;
      }
      (*s.TCR)[h] = v(PerfilCTCh);
      (*s.TRR)[h] = v(PerfilCTRh);
      (*s.NRR)[h] = v(PerfilCNR);
      (*s.CCACh)[h] = v(PerfilCCAC);
    } else if (t == 0) {
      for (SerieHoraria* x : {s.QOCUPSh, s.QOCUPLh, s.QILUh, s.QEQh, s.TCR, s.TRR, s.NRR, s.CCACh}) (*x)[h] = 0.0f;
    }
    if (m >= 6 && m <= 9 && c <= 7 && ventanasAbiertas) (*s.NRR)[h] = kMarcaVentilacionNocturna;
    if (const AccionTermostato* a = accion[static_cast<std::size_t>(m)]) {
      if (a->sinRefrigeracion) (*s.TRR)[h] = 0.0f;
      if (a->sinCalefaccion) (*s.TCR)[h] = 0.0f;
    }
  }
}

void AplicaSerieRadiante(SerieHoraria& x, float f) {
  const auto x0 = std::make_unique<SerieHoraria>(x);
  const float radiante = (1.0f - f) * 0.01f;
  // Each hour sums the 22 hours before it (the year wraps), then its own; summed a lag at a
  // time over every hour, each hour's terms still come in that order, so the loops vectorise
  // and give the same bits.
  const auto suma = std::make_unique<SerieHoraria>();  // zeros
  for (int i = 1; i <= 22; ++i) {
    const float k = kSerieRadiante[static_cast<std::size_t>(i)];
    for (int h = 1; h <= i; ++h) (*suma)[h] += k * (*x0)[h - i + kHorasAno];
    for (int h = i + 1; h <= kHorasAno; ++h) (*suma)[h] += k * (*x0)[h - i];
  }
  for (int h = 1; h <= kHorasAno; ++h) x[h] = f * (*x0)[h] + radiante * ((*suma)[h] + kSerieRadiante[0] * (*x0)[h]);
}

}  // namespace engine
