// Response coefficients of every zone (21 classes x 24 hour lags and the U*A sums of the
// zone's heat balance) and the steady and periodic coefficients of its elements on the
// ground.

#include <array>

#include "engine/preproceso/Preproceso.h"
#include "funbas/Sombras.h"
#include "funbas/Terreno.h"

namespace engine::preproceso {

namespace {

using Serie24 = std::array<float, 24>;

// The ten fixed series, lag 0 to 23, used exactly as they stand.
// clang-format off
constexpr Serie24 kMuro{-5.0613236f, 1.762527f, 0.98505014f, 0.62172157f, 0.3944478f, 0.25155923f, 0.16139548f,
    0.10426067f, 0.06787614f, 0.04457217f, 0.0295471f, 0.01978673f, 0.01339282f, 0.00916533f, 0.00634217f, 0.0044368f,
    0.00313667f, 0.00223962f, 0.00161381f, 0.00117253f, 0.00085818f, 0.00063213f, 0.00046816f, 0.00034829f};
constexpr Serie24 kMuroTerreno{-5.350886f, 1.2105969f, 0.5663152f, 0.3793238f, 0.28225014f, 0.22301286f,
    0.18375292f, 0.15626128f, 0.13618392f, 0.12101081f, 0.1092024f, 0.7046866f, 0.09215204f, 0.08580955f, 0.52644527f,
    0.07591285f, 0.07197527f, 0.06853598f, 0.06550242f, 0.06280293f, 0.06038124f, 0.05819262f, 0.05620113f, 0.05437761f};
constexpr Serie24 kMuroAdiabatico{-5.1268907f, 1.4684786f, 0.7801049f, 0.59806055f, 0.47368565f, 0.37617376f,
    0.29880303f, 0.23735446f, 0.18854769f, 0.14978167f, 0.1189908f, 0.09453436f, 0.07510921f, 0.05968029f, 0.04742548f,
    0.03769178f, 0.02996054f, 0.02381981f, 0.01894238f, 0.01506836f, 0.01199131f, 0.00954729f, 0.00760607f, 0.00553248f};
constexpr Serie24 kCubierta{-7.7114596f, 1.4381334f, 0.7686557f, 0.55748653f, 0.44596308f, 0.37721267f,
    0.33136314f, 0.2991266f, 0.27539787f, 0.25713205f, 0.24244481f, 0.23015083f, 0.21949814f, 0.21000674f, 0.2013682f,
    0.19338252f, 0.18591844f, 0.17888832f, 0.1722323f, 0.16590825f, 0.15988539f, 0.15414038f, 0.14865464f, 0.14341286f};
constexpr Serie24 kCubiertaAdiabatica{-6.663538f, 1.4147455f, 0.6843439f, 0.48714292f, 0.38702062f, 0.3282756f,
    0.2910089f, 0.265615f, 0.24697173f, 0.23226953f, 0.21995255f, 0.20915353f, 0.19938473f, 0.19036806f, 0.18194132f,
    0.17400669f, 0.16650216f, 0.15938595f, 0.15262765f, 0.1462036f, 0.14009415f, 0.13428213f, 0.1287521f, 0.12348989f};
constexpr Serie24 kSuelo{-4.824067f, 1.5160882f, 0.9895315f, 0.64713126f, 0.42344722f, 0.27727824f, 0.18173756f,
    0.11926976f, 0.07840965f, 0.05166858f, 0.03415485f, 0.02267288f, 0.01513501f, 0.01017718f, 0.00690807f, 0.00474514f,
    0.00330756f, 0.0023463f, 0.00169846f, 0.00125738f, 0.00095319f, 0.00074008f, 0.00058793f, 0.00047693f};
constexpr Serie24 kSueloTerreno{-4.8741016f, 0.6034523f, 0.40423197f, 0.33728695f, 0.2951556f, 0.26518968f,
    0.24247f, 0.22452001f, 0.20991556f, 0.19776526f, 0.18747674f, 0.17863835f, 0.17095375f, 0.16420355f, 0.1582215f,
    0.15287916f, 0.14807566f, 0.14373058f, 0.13977903f, 0.13616805f, 0.13285394f, 0.12980033f, 0.12697665f, 0.124357f};
constexpr Serie24 kSueloAdiabatico{-4.7647557f, 0.74199396f, 0.4300989f, 0.32956445f, 0.27733597f, 0.24657951f,
    0.22679165f, 0.21284173f, 0.2020857f, 0.19314295f, 0.02382326f, 0.1781374f, 0.17148466f, 0.16521703f, 0.15927029f,
    0.1536058f, 0.14819854f, 0.14303067f, 0.13808845f, 0.13336034f, 0.1288362f, 0.12450677f, 0.12036345f, 0.1163981f};
constexpr Serie24 kSueloHabitable{-4.299487f, 1.7842946f, 0.961994f, 0.5939641f, 0.36683634f, 0.22656117f,
    0.13992645f, 0.08642035f, 0.05337468f, 0.03296549f, 0.02036066f, 0.01257585f, 0.0077679f, 0.00479849f, 0.00296456f,
    0.00183192f, 0.00113239f, 0.00070036f, 0.00043353f, 0.00026874f, 0.00016696f, 0.00010411f, 0.00000328f, 0.00004131f};
constexpr Serie24 kForjado{-15.208361f, 2.7592876f, 1.5617615f, 1.2948961f, 1.1432326f, 1.0194352f, 0.91044796f,
    0.8133541f, 0.7266897f, 0.64926237f, 0.5799968f, 0.51840127f, 0.46326974f, 0.41403422f, 0.37006414f, 0.3307963f,
    0.29572782f, 0.26440963f, 0.23644064f, 0.2114627f, 0.18915594f, 0.16923468f, 0.15144382f, 0.13555554f};
// clang-format on

float SumaRetardos(const Serie24& t) {
  // Lag 0 is left out because the rescaling keeps it as it stands and spreads the correction over
  // the others. For kMuro the lags 1 to 23 add up to about 4.487, against -5.061 at lag 0.
  float s = 0;
  for (int j = 1; j < 24; ++j) s += t[static_cast<std::size_t>(j)];
  return s;
}

// Adds elements into the arrays of one zone. Its methods use +=, so several elements can share a
// class, and the arrays must be cleared before the first call. It keeps a reference, so the zone
// has to outlive it.
class Acumulador {
 public:
  explicit Acumulador(Recinto& z) : z_(z) {}

  // Adds the series per square metre as it stands, whatever the U value of the element.
  // CoeficientesUA is not touched, so a class fed only from here keeps a U*A of zero.
  void Plano(int clase, float area, const Serie24& t) {
    for (std::size_t j = 0; j < 24; ++j) z_.FactoresRespuesta[static_cast<std::size_t>(clase)][j] += area * t[j];
  }
  // The series rescaled so that its lags add up to -U*A (lags 0..ultimo only).
  void Reescalado(int clase, float area, float u, const Serie24& t, float s, int ultimo = 23) {
    auto& f = z_.FactoresRespuesta[static_cast<std::size_t>(clase)];
    f[0] += area * t[0];
    // Lag 0 stays fixed and the later lags take up the whole difference. With kMuro and U = 0.5
    // the scale is (5.061 - 0.5) / 4.487, about 1.017; the lags then add up to 4.561, and with
    // -5.061 at lag 0 the total is -0.5 per square metre.
    const float escala = -(t[0] + u) / s;
    for (int j = 1; j <= ultimo; ++j) f[static_cast<std::size_t>(j)] += area * t[static_cast<std::size_t>(j)] * escala;
    // The U*A sum grows with the same area as the series, so a caller that reduces the area
    // reduces both together.
    z_.CoeficientesUA[static_cast<std::size_t>(clase)] += u * area;
  }
  // A partition to an unconditioned space: rescaled with its protection factor.
  void Protegido(int clase, float area, float u, float areaLejana, float uLejana, int renovacion, const Serie24& t,
                 float s) {
    const float a = area * u;
    const float b = areaLejana * uLejana;
    // Written as a negated test so that a NaN is rejected along with zero and negative products.
    // An element with no area on either side adds nothing, and the factor is not asked for.
    if (!(a > 0) || !(b > 0)) return;
    const float f = TFunBas::FactorBCoeficientes(a, b, renovacion);
    // The factor is applied to the area and not to U: 10 m2 with a factor of 0.6 count as 6 m2, in
    // the series and in U*A alike, while the shape of the rescaled series still follows the real
    // U.
    Reescalado(clase, area * f, u, t, s);
  }

 private:
  Recinto& z_;
};

}  // namespace

// Fills the response classes of each zone in a fixed order: clear, accumulate classes 1 to 18,
// total them into class 0, then set the two interior classes. It reads only element areas, U
// values and renewal classes, so those must be final before the call.
void CalculaFactoresRespuesta(ContextoCalculo& ctx) {
  const Construccion& con = ctx.registros.construccion;
  const auto u = [&](int figura) { return ctx.base.FigurasElementos[static_cast<std::size_t>(figura)]; };
  // Only these three series are rescaled to a U value, so only they need their lag sum, which is
  // the same for every zone. The other seven are multiplied by an area alone.
  const float sMuro = SumaRetardos(kMuro), sCubierta = SumaRetardos(kCubierta), sSuelo = SumaRetardos(kSuelo);
  constexpr int kUMuroExt[5] = {FiguraBC::UMuroExt1, FiguraBC::UMuroExt2, FiguraBC::UMuroExt3, FiguraBC::UMuroExt4,
                                FiguraBC::UMuroExt5};
  constexpr int kUTechoExt[3] = {FiguraBC::UTechoExt1, FiguraBC::UTechoExt2, FiguraBC::UTechoExt3};
  constexpr int kUTechoInc[3] = {FiguraBC::UTechoInc1, FiguraBC::UTechoInc2, FiguraBC::UTechoInc3};

  for (Recinto* zp : ctx.registros.zonas) {
    Recinto& z = *zp;
    z.CoeficientesUA.fill(0.0f);
    // Classes 0 to 18 are cleared because the accumulator adds to what it finds; a second run
    // would otherwise count each element twice. MasaInterior and Forjados are assigned further
    // down and need no clearing.
    for (int c = 0; c <= 18; ++c) z.FactoresRespuesta[static_cast<std::size_t>(c)].fill(0.0f);
    Acumulador acc(z);

    // Each orientation o has its own class, 1 + o, so 0 to 5 land in classes 1 to 6. The five
    // constructions k of one orientation are merged there, each already rescaled to its own U.
    for (std::size_t k = 0; k < 5; ++k)
      for (std::size_t o = 0; o < 6; ++o)
        acc.Reescalado(1 + static_cast<int>(o), z.AreaMuroExt[k][o], u(kUMuroExt[k]), kMuro, sMuro);
    // The near side is the partition and the far side the envelope of the space behind it, each
    // with its own area and U. Index k must select the same construction in all five arguments.
    for (std::size_t k = 0; k < 2; ++k)
      acc.Protegido(8, z.AreaMuroOtroLocal[k], u(k == 0 ? FiguraBC::UMuroOtro3 : FiguraBC::UMuroOtro7),
                    z.AreaMuroOtroLocalExt[k], u(k == 0 ? FiguraBC::UMuroExt6 : FiguraBC::UMuroExt7),
                    con.Renovacion_Otro_Local[k], kMuro, sMuro);
    // Walls on the ground and adiabatic ones bring no U*A here; the steady exchange of the former
    // is worked out in CalculaCoeficientesTerreno.
    for (std::size_t k = 0; k < 2; ++k) acc.Plano(7, z.AreaMuroTerreno[k], kMuroTerreno);
    for (std::size_t k = 0; k < 2; ++k) acc.Plano(9, z.AreaMuroAdiabatico[k], kMuroAdiabatico);

    // Flat and inclined roofs share class 10, so the orientation of the inclined ones is lost in
    // the response factors, unlike that of the walls.
    for (std::size_t k = 0; k < 3; ++k) {
      acc.Reescalado(10, z.AreaCubiertaHzSol[k], u(kUTechoExt[k]), kCubierta, sCubierta);
      for (std::size_t o = 0; o < 6; ++o)
        acc.Reescalado(10, z.AreaCubiertaIncl[k][o], u(kUTechoInc[k]), kCubierta, sCubierta);
    }
    // Roofs under the ground are rescaled like exterior ones and do add to U*A, which sets them
    // apart from the walls and floors on the ground.
    for (std::size_t k = 0; k < 2; ++k)
      acc.Reescalado(11, z.AreaCubiertaTerreno[k], u(k == 0 ? FiguraBC::UTechoTerr1 : FiguraBC::UTechoTerr2), kCubierta,
                     sCubierta);
    for (std::size_t k = 0; k < 2; ++k)
      acc.Protegido(12, z.AreaCubiertaVentilada[k], u(k == 0 ? FiguraBC::UTechoVent1 : FiguraBC::UTechoVent3),
                    z.AreaCubiertaBuhardillaExt[k], u(k == 0 ? FiguraBC::UTechoVent2 : FiguraBC::UTechoVent4),
                    con.Renovacion_Buhardilla[k], kCubierta, sCubierta);
    for (std::size_t k = 0; k < 2; ++k) acc.Plano(13, z.AreaCubiertaAdiabatica[k], kCubiertaAdiabatica);

    for (std::size_t k = 0; k < 2; ++k)
      if (z.AreaSueloExt[k] > 0)
        acc.Reescalado(14, z.AreaSueloExt[k], u(k == 0 ? FiguraBC::USueloExt1 : FiguraBC::USueloExt2), kSuelo, sSuelo,
                       8);
    for (std::size_t k = 0; k < 2; ++k)
      acc.Protegido(15, z.AreaSueloOtroLocal[k], u(k == 0 ? FiguraBC::USueloVent1 : FiguraBC::USueloVent3),
                    z.AreaSueloOtroLocalExt[k], u(k == 0 ? FiguraBC::UMuroExt8 : FiguraBC::UMuroExt9),
                    con.Renovacion_Otro_Local_suelo[k], kSuelo, sSuelo);
    for (std::size_t k = 0; k < 2; ++k) {
      // The crawl space: both sides the floor itself, and the most ventilated class.
      const float uv = u(k == 0 ? FiguraBC::USueloOtro1 : FiguraBC::USueloOtro3);
      // With the same area and U on both sides the two products given to the protection factor are
      // equal, so a floor area of zero leaves through the early return in Protegido.
      acc.Protegido(16, z.AreaSueloVacioSanitario[k], uv, z.AreaSueloVacioSanitario[k], uv, 4, kSuelo, sSuelo);
    }
    for (std::size_t k = 0; k < 3; ++k) acc.Plano(17, z.AreaSueloTerreno[k], kSueloTerreno);
    for (std::size_t k = 0; k < 2; ++k) acc.Plano(18, z.AreaSueloAdiabatico[k], kSueloAdiabatico);

    auto& f = z.FactoresRespuesta;
    // Class 0 is the total of the envelope, so this has to come after the last accumulation. The
    // interior mass and the slabs are left out of it.
    for (std::size_t j = 0; j < 24; ++j) {
      float s = 0;
      for (std::size_t c = 1; c <= 18; ++c) s += f[c][j];
      f[0][j] = s;
    }
    float ua = 0;
    // Stopping at 16 loses nothing: classes 17 and 18 are fed only through Plano and their U*A is
    // still the zero set at the start of the zone.
    for (std::size_t c = 1; c <= 16; ++c) ua += z.CoeficientesUA[c];
    z.CoeficientesUA[0] = ua;

    // The floor area left over once the floors on the ground, outside, other spaces and adiabatic
    // ones are taken away is that of the slabs between storeys. A zone of 200 m2 with 100 m2 on
    // the ground keeps 100 m2.
    float interior = z.Suelo_habitable_m2;
    for (std::size_t k = 0; k < 2; ++k)
      interior -= z.AreaSueloAdiabatico[k] + z.AreaSueloOtroLocal[k] + z.AreaSueloVacioSanitario[k] + z.AreaSueloExt[k];
    for (std::size_t k = 0; k < 3; ++k) interior -= z.AreaSueloTerreno[k];
    // The floors listed can add up to more than the habitable area; a negative remainder would
    // turn the signs of the slab series around.
    if (interior < 0) interior = 0;
    for (std::size_t j = 0; j < 24; ++j) {
      // The interior mass takes the whole habitable area, while only the slabs use the remainder.
      f[ClaseRespuesta::MasaInterior][j] = z.Suelo_habitable_m2 * kSueloHabitable[j];
      f[ClaseRespuesta::Forjados][j] = interior * kForjado[j];
    }
  }
}

// For each ground floor and buried wall this stores three coefficients, H, Hpe and Hpi, all
// derived from the same U, area and geometry. It shares nothing with CalculaFactoresRespuesta
// except its inputs, so the two can run in either order.
void CalculaCoeficientesTerreno(ContextoCalculo& ctx) {
  const Construccion& con = ctx.registros.construccion;
  const BaseCalculo& b = ctx.base;
  // This reduction goes to the buried walls only; the ground floors are computed without it.
  const float reduccion = b.ParametrosMedida[ParametroBC::ReduccionMuros];
  namespace ct = CoeficienteTerreno;
  // One row per construction, with the columns in the order H, Hpe, Hpi. The three assignments in
  // each loop below rely on that order, so a swapped entry would store a coefficient under another
  // one's name.
  constexpr int kSuelos[3][3] = {{ct::HSueloTerr1, ct::HpeSueloTerr1, ct::HpiSueloTerr1},
                                 {ct::HSueloTerr2, ct::HpeSueloTerr2, ct::HpiSueloTerr2},
                                 {ct::HSueloTerr3, ct::HpeSueloTerr3, ct::HpiSueloTerr3}};
  constexpr int kMuros[2][3] = {{ct::HMuroTerr1, ct::HpeMuroTerr1, ct::HpiMuroTerr1},
                                {ct::HMuroTerr2, ct::HpeMuroTerr2, ct::HpiMuroTerr2}};
  for (Recinto* zp : ctx.registros.zonas) {
    Recinto& z = *zp;
    for (std::size_t k = 0; k < 3; ++k) {
      // Adding k to the first index needs the three USueloTerr figures to be numbered
      // consecutively; the walls below pick theirs by name and do not depend on it.
      const float u = b.FigurasElementos[static_cast<std::size_t>(FiguraBC::USueloTerr1 + static_cast<int>(k))];
      const float a = z.AreaSueloTerreno[k], p = z.PerimetroSueloTerreno[k];
      const float prof = con.Profundidad_suelo_enterrado_m[k], d = con.D_Longitud_aislamiento_m[k],
                  ra = con.Ra_Resitencia_aislante_m2K_W[k];
      const std::string& tipo = con.Tipo_aislamiento_suelo[k];
      z.CoeficientesTerreno[static_cast<std::size_t>(kSuelos[k][0])] = TFunBas::HSolera(u, a, p, prof, d, ra, tipo);
      z.CoeficientesTerreno[static_cast<std::size_t>(kSuelos[k][1])] = TFunBas::HpeSolera(u, a, p, prof, d, ra, tipo);
      z.CoeficientesTerreno[static_cast<std::size_t>(kSuelos[k][2])] = TFunBas::HpiSolera(u, a, p, prof, d, ra, tipo);
    }
    for (std::size_t k = 0; k < 2; ++k) {
      const float u =
          b.FigurasElementos[static_cast<std::size_t>(k == 0 ? FiguraBC::UMuroTerr1 : FiguraBC::UMuroTerr2)];
      const float a = z.AreaMuroTerreno[k], prof = con.Profundidad_muro_enterrado_m[k];
      z.CoeficientesTerreno[static_cast<std::size_t>(kMuros[k][0])] = TFunBas::HMuroEnterrado(u, a, prof, reduccion);
      z.CoeficientesTerreno[static_cast<std::size_t>(kMuros[k][1])] = TFunBas::HpeMuroEnterrado(u, a, prof, reduccion);
      z.CoeficientesTerreno[static_cast<std::size_t>(kMuros[k][2])] = TFunBas::HpiSueloEnterrado(u, a, reduccion);
    }
  }
}

}  // namespace engine::preproceso
