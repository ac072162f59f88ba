#include "engine/Conduccion.h"

#include <cmath>
#include <memory>
#include <vector>

#include "funbas/Parametros.h"
#include "platform/Xml.h"

namespace engine {

using namespace tabla_horaria;

namespace {

FilaCoefTransf LeeFila(const platform::XmlNode& raiz, std::string_view tipo) {
  FilaCoefTransf fila;
  const platform::XmlNode l = raiz.childWithAttribute("L", "Tipo", tipo);
  if (l.isEmpty()) return fila;
  fila.encontrada = true;
  for (int k = 0; k < kCoeficientesFila; ++k) {
    const std::string nombre = "A" + std::to_string(k);
    // A missing coefficient weighs nothing; a present one is read as any number.
    if (l.hasAttribute(nombre)) fila.y[k] = TFunBas::ValidaParametro(l.attribute(nombre), "Cualquiera");
    fila.suma += fila.y[k];
  }
  return fila;
}

constexpr float kHMuro = 17.0f;
constexpr float kHTecho = 25.0f;
constexpr float kAbsortanciaSuelo = 0.8f;

// Envelope series and the plane of the solar step that lights each.
struct SerieEnvolvente {
  Columna columna;
  Plano plano;
  bool muro;
};
constexpr std::array<SerieEnvolvente, 13> kSeries{{
    {MLIGERON, MuroN, true},
    {MLIGEROO, MuroO, true},
    {MLIGEROSO, MuroSO, true},
    {MLIGEROS, MuroS, true},
    {MLIGEROSE, MuroSE, true},
    {MLIGEROE, MuroE, true},
    {CLIGERON, CubiertaN, false},
    {CLIGEROO, CubiertaO, false},
    {CLIGEROSO, CubiertaSO, false},
    {CLIGEROS, CubiertaS, false},
    {CLIGEROSE, CubiertaSE, false},
    {CLIGEROE, CubiertaE, false},
    {CLIGEROH, Horizontal, false},
}};

// sum over k of x[h - k] * y[k] (hours before 1 wrap to the end of the year), / suma - 22.5.
void Convoluciona(const SerieHoraria& x, const FilaCoefTransf& fila, SerieHoraria& out) {
  for (int h = 1; h <= kHorasAno; ++h) {
    float suma = 0.0f;
    for (int k = 0; k < kCoeficientesFila; ++k) {
      int j = h - k;
      if (j < 1) j += kHorasAno;
      suma += x[j] * fila.y[k];
    }
    out[h] = suma / fila.suma - kTemperaturaReferencia;
  }
}

}  // namespace

std::filesystem::path RutaCoefTransf(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "CoefTransf.xml";
}

CoefTransf LeeCoefTransf(const std::filesystem::path& ruta) {
  const platform::XmlNode raiz = platform::openTable(ruta, "CoefTransf");
  CoefTransf c;
  c.muro = LeeFila(raiz, kFilaMuro);
  c.techo = LeeFila(raiz, kFilaTecho);
  return c;
}

std::string DefectoCoefTransf(const CoefTransf& coef) {
  const auto defecto = [](const FilaCoefTransf& f, std::string_view tipo) -> std::string {
    if (!f.encontrada) return "La tabla CoefTransf.xml no tiene la fila " + std::string(tipo) + ".";
    if (!(f.suma != 0.0f) || !std::isfinite(f.suma))
      return "Los coeficientes de la fila " + std::string(tipo) + " de la tabla CoefTransf.xml suman 0.";
    return {};
  };
  std::string m = defecto(coef.muro, kFilaMuro);
  if (m.empty()) m = defecto(coef.techo, kFilaTecho);
  return m;
}

float AbsortanciaColor(int color) {
  constexpr std::array<float, 3> kAbsortancias{0.6f, 0.7f, 0.8f};
  return color >= 0 && color < 3 ? kAbsortancias[static_cast<std::size_t>(color)] : 0.6f;
}

void CalculaConduccion(const CoefTransf& coef, const EntradaConduccion& e, TablaHoraria& tabla) {
  const SerieHoraria& t = *e.temperatura;
  const SerieHoraria& tc = *e.temperaturaCielo;
  const SerieHoraria& dif = *e.difusa;
  const std::array<SerieHoraria, NumPlanos>& planos = *e.planos;

  // Equivalent outdoor temperatures: part of the radiative exchange goes to the sky.
  auto tw = std::make_unique<SerieHoraria>();
  auto tr = std::make_unique<SerieHoraria>();
  for (int h = 1; h <= kHorasAno; ++h) {
    (*tw)[h] = ((kHMuro - 5.0f) * t[h] + 2.5f * t[h] + 2.5f * tc[h]) / kHMuro;
    (*tr)[h] = ((kHTecho - 5.0f) * t[h] + 5.0f * tc[h]) / kHTecho;
  }

  auto solAire = std::make_unique<SerieHoraria>();
  auto serie = std::make_unique<SerieHoraria>();
  (*serie)[0] = 0.0f;
  for (const SerieEnvolvente& s : kSeries) {
    const SerieHoraria& irr = planos[s.plano];
    const float a = s.muro ? e.absortanciaMuro : e.absortanciaTecho;
    const float hext = s.muro ? kHMuro : kHTecho;
    const SerieHoraria& teq = s.muro ? *tw : *tr;
    for (int h = 1; h <= kHorasAno; ++h) (*solAire)[h] = a * irr[h] / hext + teq[h];
    Convoluciona(*solAire, s.muro ? coef.muro : coef.techo, *serie);
    tabla.Pon(s.columna, *serie);
  }
  tabla.serie[CLIGEROSS] = tabla.serie[CLIGEROS];

  for (int h = 1; h <= kHorasAno; ++h) (*solAire)[h] = kAbsortanciaSuelo * dif[h] / kHTecho + t[h];
  Convoluciona(*solAire, coef.techo, *serie);
  tabla.Pon(SUELOEXT, *serie);

  for (int h = 1; h <= kHorasAno; ++h) (*serie)[h] = t[h] - kTemperaturaReferencia;
  tabla.Pon(COND, *serie);
}

}  // namespace engine
