// Effective transmittance of every element slot (the compositions' U in the element's
// own position, plus the resistance an improvement measure adds) and the equivalent
// transmittance of the elements that lose heat through an unconditioned space or the
// ground.

#include <optional>
#include <string_view>

#include "engine/preproceso/Preproceso.h"
#include "funbas/Terreno.h"

namespace engine::preproceso {

namespace {

enum class Anadida { Ninguna, Cubiertas, Muros, Suelos };

struct Ranura {
  int slot;
  std::optional<double> terminos;  // surface resistances of the own position; none: U as entered
  Anadida anadida;
};

// clang-format off
constexpr double kCub = 0.04 + 0.10, kVent = 0.10 + 0.10, kMuroLocal = 0.13 + 0.13, kMuroTerr = 0.13,
                 kSueloExt = 0.04 + 0.17, kSueloLocal = 0.17 + 0.17, kSueloTerr = 0.17;
const Ranura kRanuras[] = {
    {15, kCub, Anadida::Cubiertas},        {16, kCub, Anadida::Cubiertas},        {17, kCub, Anadida::Cubiertas},
    {18, kCub, Anadida::Cubiertas},        {19, kCub, Anadida::Cubiertas},        {20, kCub, Anadida::Cubiertas},
    {21, kCub, Anadida::Cubiertas},        {22, kCub, Anadida::Cubiertas},
    {27, kVent, Anadida::Cubiertas},       {29, kVent, Anadida::Cubiertas},
    {28, kVent, Anadida::Cubiertas},       {30, kVent, Anadida::Cubiertas},
    {23, kVent, Anadida::Ninguna},         {24, kVent, Anadida::Ninguna},
    {0, std::nullopt, Anadida::Muros},     {1, std::nullopt, Anadida::Muros},     {2, std::nullopt, Anadida::Muros},
    {3, std::nullopt, Anadida::Muros},     {4, std::nullopt, Anadida::Muros},
    {11, kMuroLocal, Anadida::Muros},      {13, kMuroLocal, Anadida::Muros},
    {5, kMuroTerr, Anadida::Muros},        {6, kMuroTerr, Anadida::Muros},
    {7, kMuroLocal, Anadida::Ninguna},     {8, kMuroLocal, Anadida::Ninguna},
    {34, kSueloExt, Anadida::Suelos},      {35, kSueloExt, Anadida::Suelos},
    {36, kSueloLocal, Anadida::Suelos},    {38, kSueloLocal, Anadida::Suelos},
    {37, kSueloLocal, Anadida::Ninguna},   {39, kSueloLocal, Anadida::Ninguna},
    {40, kSueloLocal, Anadida::Suelos},    {41, kSueloLocal, Anadida::Suelos},
    {31, kSueloTerr, Anadida::Suelos},     {32, kSueloTerr, Anadida::Suelos},     {33, kSueloTerr, Anadida::Suelos},
    {42, kSueloLocal, Anadida::Ninguna},   {43, kSueloLocal, Anadida::Ninguna},
};
// clang-format on

const Ranura& RanuraDe(int slot) {
  for (const Ranura& r : kRanuras)
    if (r.slot == slot) return r;
  return kRanuras[0];  // not reached: every slot used below is in the table
}

struct Efectiva {
  double convertida = 0;  // U in the element's own position, before the measure
  float efectiva = 0;
};

class Transmitancias {
 public:
  explicit Transmitancias(ContextoCalculo& ctx) : ctx_(ctx), real_(ctx.registros.construccion.U_reales) {}

  float U(int slot) const { return ctx_.registros.uComposicion[static_cast<std::size_t>(slot)]; }
  float& Campo(int slot) { return ctx_.base.FigurasElementos[static_cast<std::size_t>(FiguraUPorRanura(slot))]; }
  float& Figura(int f) { return ctx_.base.FigurasElementos[static_cast<std::size_t>(f)]; }

  // The effective transmittance of a slot, stored in its field (0 for U = 0).
  Efectiva Aplica(int slot) {
    const Ranura& r = RanuraDe(slot);
    const double u = U(slot);
    Efectiva e;
    if (u != 0) {
      e.convertida = !real_ && r.terminos ? 1.0 / (1.0 / u - 0.13 - 0.04 + *r.terminos) : u;
      e.efectiva = static_cast<float>(1.0 / (1.0 / e.convertida + Resistencia(r.anadida)));
    }
    Campo(slot) = e.efectiva;
    return e;
  }

 private:
  double Resistencia(Anadida a) const {
    const auto& p = ctx_.base.ParametrosMedida;
    switch (a) {
      case Anadida::Cubiertas: return p[ParametroBC::ResistenciaExtraCubiertas];
      case Anadida::Muros: return p[ParametroBC::ResistenciaExtraMuros];
      case Anadida::Suelos: return p[ParametroBC::ResistenciaExtraSuelos];
      case Anadida::Ninguna: break;
    }
    return 0;
  }
  ContextoCalculo& ctx_;
  bool real_;
};

template <class F>
float Suma(const InstantaneaEdificio& r, F campo) {
  float s = 0;
  for (const Recinto* z : r.zonas) s += campo(*z);
  return s;
}

}  // namespace

std::string_view CasoAislamiento(double uParticion, float uEnvolvente) {
  if (1.2 * uParticion < uEnvolvente) return "+ Aislado";
  if (1.2 * uEnvolvente >= uParticion) return "= Aislado";
  return "- Aislado";
}

void CalculaParticionesNoHabitables(ContextoCalculo& ctx) {
  const InstantaneaEdificio& reg = ctx.registros;
  const Construccion& con = reg.construccion;
  Transmitancias t(ctx);

  // Every equivalent field belongs to this run: one of an element the building no longer
  // has is 0, not the value of an earlier run.
  for (int f = FiguraBC::UEqTechoVent1; f <= FiguraBC::UEqSueloTerr3; ++f) t.Figura(f) = 0;

  for (const Ranura& r : kRanuras) t.Aplica(r.slot);
  // The envelope of the spaces beside walls keeps its U as entered.
  t.Campo(12) = t.U(12);
  t.Campo(14) = t.U(14);

  struct Particion {
    int slot, envolvente;
    float (*area)(const Recinto&);
    float (*areaEnvolvente)(const Recinto&);
    int renovacion;
    int equivalente;
  };
  const Particion particiones[] = {
      {27, 28, [](const Recinto& z) { return z.AreaCubiertaVentilada[0]; },
       [](const Recinto& z) { return z.AreaCubiertaBuhardillaExt[0]; }, con.Renovacion_Buhardilla[0],
       FiguraBC::UEqTechoVent1},
      {29, 30, [](const Recinto& z) { return z.AreaCubiertaVentilada[1]; },
       [](const Recinto& z) { return z.AreaCubiertaBuhardillaExt[1]; }, con.Renovacion_Buhardilla[1],
       FiguraBC::UEqTechoVent3},
      {11, 12, [](const Recinto& z) { return z.AreaMuroOtroLocal[0]; },
       [](const Recinto& z) { return z.AreaMuroOtroLocalExt[0]; }, con.Renovacion_Otro_Local[0],
       FiguraBC::UEqMuroOtro3},
      {13, 14, [](const Recinto& z) { return z.AreaMuroOtroLocal[1]; },
       [](const Recinto& z) { return z.AreaMuroOtroLocalExt[1]; }, con.Renovacion_Otro_Local[1],
       FiguraBC::UEqMuroOtro7},
      {36, 37, [](const Recinto& z) { return z.AreaSueloOtroLocal[0]; },
       [](const Recinto& z) { return z.AreaSueloOtroLocalExt[0]; }, con.Renovacion_Otro_Local_suelo[0],
       FiguraBC::UEqSueloVent1},
      {38, 39, [](const Recinto& z) { return z.AreaSueloOtroLocal[1]; },
       [](const Recinto& z) { return z.AreaSueloOtroLocalExt[1]; }, con.Renovacion_Otro_Local_suelo[1],
       FiguraBC::UEqSueloVent3},
  };
  for (const Particion& p : particiones) {
    if (t.U(p.slot) == 0) continue;
    const Efectiva e = t.Aplica(p.slot);
    const float ap = Suma(reg, p.area);
    float ae = Suma(reg, p.areaEnvolvente);
    const std::string_view ventilacion = p.renovacion > 2 ? "Muy Vent" : "Poco Vent";
    const std::string_view caso = CasoAislamiento(e.convertida, t.U(p.envolvente));
    if (ae == 0) ae = 0.1f * ap;
    const float b = ae != 0 ? TFunBas::FactorB(ap / ae, caso, ventilacion) : 0.0f;
    t.Figura(p.equivalente) = b * e.efectiva;
  }

  // Floors over a crawl space: the crawl-space table by B' and the floor's resistance.
  for (int k = 0; k < 2; ++k) {
    const int slot = k == 0 ? 40 : 41;
    const float a = Suma(reg, [k](const Recinto& z) { return z.AreaSueloVacioSanitario[static_cast<std::size_t>(k)]; });
    const float p = Suma(reg, [k](const Recinto& z) { return z.PerimetroVacioSanitario[static_cast<std::size_t>(k)]; });
    if (t.U(slot) == 0 || a == 0) {
      t.Campo(slot) = 0;
      continue;
    }
    const float u = t.Aplica(slot).efectiva;
    const float bPrima = p > 0 ? 2 * a / p : 20.0f;
    const float r = 1 / u - 0.17f - 0.17f;
    t.Figura(k == 0 ? FiguraBC::UEqSueloOtro1 : FiguraBC::UEqSueloOtro3) = TFunBas::UTablaCamara(bPrima, r);
  }

  // Floors on the ground: slab table up to 0.5 m deep, buried-floor table below.
  for (int k = 0; k < 3; ++k) {
    const int slot = 31 + k;
    const auto ki = static_cast<std::size_t>(k);
    if (t.U(slot) == 0) continue;
    const float u = t.Aplica(slot).efectiva;
    const float a = Suma(reg, [ki](const Recinto& z) { return z.AreaSueloTerreno[ki]; });
    const float p = Suma(reg, [ki](const Recinto& z) { return z.PerimetroSueloTerreno[ki]; });
    const float bPrima = p != 0 ? 2 * a / p : 20.0f;
    const float z = con.Profundidad_suelo_enterrado_m[ki];
    float eq;
    if (z > 0.5f) {
      eq = TFunBas::UTablaSoleraB(1 / u - 0.17f, z, bPrima);
    } else {
      const std::string& tipo = con.Tipo_aislamiento_suelo[ki];
      float ra = 0, d = 0;  // "SinAislamiento", and any unknown type
      if (tipo == "Continuo") ra = con.Ra_Resitencia_aislante_m2K_W[ki], d = 1.5f;
      if (tipo == "Periferico") ra = con.Ra_Resitencia_aislante_m2K_W[ki], d = con.D_Longitud_aislamiento_m[ki];
      eq = TFunBas::UTablaSoleraA(ra, d, bPrima);
    }
    t.Figura(FiguraBC::UEqSueloTerr1 + k) = eq;
  }

  // Walls on the ground: the buried-wall table by resistance and depth.
  for (int k = 0; k < 2; ++k) {
    const int slot = 5 + k;
    if (t.U(slot) == 0) continue;
    const float u = t.Aplica(slot).efectiva;
    t.Figura(k == 0 ? FiguraBC::UEqMuroTerr1 : FiguraBC::UEqMuroTerr2) =
        TFunBas::UTablaMuroEnterrado(1 / u - 0.13f, con.Profundidad_muro_enterrado_m[static_cast<std::size_t>(k)]);
  }
}

}  // namespace engine::preproceso
