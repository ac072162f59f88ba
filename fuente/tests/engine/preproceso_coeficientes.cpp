/*
 * Checks the preparation steps that turn building data into U values, response factors, ground
 * coefficients and thermal bridge totals. Each case starts from a fresh Corrida, edits the
 * building, its zones or the measure parameters, calls Prepara and hands the resulting context to
 * the step under test. Where a response or ground result depends on element U values,
 * CalculaParticionesNoHabitables runs first on the same context. Several cases plant a stale
 * number in an output beforehand, so a step that merely skips an element fails instead of passing
 * on a leftover.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "Corrida.h"
#include "engine/preproceso/Preproceso.h"
#include "funbas/Terreno.h"

using namespace engine;
using namespace engine::preproceso;
using pruebas::Corrida;

namespace {

// The pointer from GetComposicion lets this write straight into the building. Construccion behaves
// differently in these tests: it is copied out, changed, and takes effect only when handed back
// with SetConstruccion.
void PonU(Edificio& e, int slot, float u) { e.GetComposicion(slot)->U = u; }

}  // namespace

TEST(Particiones, TransmitanciasEfectivasYEquivalentes) {
  struct Caso {
    const char* nombre;
    const char* uReal;
    int slot;
    float u;
    float rMuros;
    int figura;
    float esperado;
  };
  // A U of 0.5 is a resistance of 2. With U_reales off, the roof is expected at 2 - 0.03 = 1.97
  // and the outside floor at 2 + 0.04 = 2.04, while the ground floor and the outside wall keep
  // 0.5. The wall measure adds its resistance to 1/U, so 1 + 1 gives 0.5, but slot 12 stays at 1.
  // A U of 0 has to come out as 0.
  const Caso casos[] = {
      {"cubierta UReal No", "No", 15, 0.5f, 0, FiguraBC::UTechoExt1, 1 / 1.97f},
      {"suelo exterior UReal No", "No", 34, 0.5f, 0, FiguraBC::USueloExt1, 1 / 2.04f},
      {"suelo terreno conserva U", "No", 31, 0.5f, 0, FiguraBC::USueloTerr1, 0.5f},
      {"muro exterior conserva U", "No", 0, 0.5f, 0, FiguraBC::UMuroExt1, 0.5f},
      {"UReal Si", "Si", 15, 0.5f, 0, FiguraBC::UTechoExt1, 0.5f},
      {"medida en muros", "Si", 0, 1.0f, 1.0f, FiguraBC::UMuroExt1, 0.5f},
      {"envolvente del local sin medida", "Si", 12, 1.0f, 1.0f, FiguraBC::UMuroExt6, 1.0f},
      {"no definido", "Si", 16, 0.0f, 1.0f, FiguraBC::UTechoExt2, 0.0f},
  };
  for (const Caso& c : casos) {
    Corrida r;
    Construccion con = r.e.GetConstruccion();
    con.U_reales = std::string(c.uReal) == "Si";
    r.e.SetConstruccion(con);
    PonU(r.e, c.slot, c.u);
    r.base.ParametrosMedida[ParametroBC::ResistenciaExtraMuros] = c.rMuros;
    r.base.FigurasElementos[static_cast<std::size_t>(c.figura)] = 9;  // every run rewrites it
    CalculaParticionesNoHabitables(r.Prepara());
    EXPECT_NEAR(r.figura(c.figura), c.esperado, 1e-6) << c.nombre;
  }

  // The second U is judged against the first: 1.3 against 1.0 gives "+", 0.8 gives "-". A second U
  // of 0 has no label of its own and falls under "-".
  struct CasoAisl {
    double up;
    float ue;
    const char* caso;
  };
  for (const CasoAisl& c : {CasoAisl{1.0, 1.0f, "= Aislado"}, CasoAisl{1.0, 1.3f, "+ Aislado"},
                            CasoAisl{1.0, 0.8f, "- Aislado"}, CasoAisl{1.0, 0.0f, "- Aislado"}})
    EXPECT_EQ(CasoAislamiento(c.up, c.ue), c.caso) << c.ue;
}

TEST(Particiones, FactorBDeLosLocalesNoHabitablesYSuelos) {
  struct Caso {
    const char* nombre;
    float areaParticion, areaEnvolvente;
    int renovacion;
    float uParticion;
    float esperado;  // UEqTechoVent1
  };
  // Partition and envelope both have U 1, hence "= Aislado". Areas of 20 and 20 give a ratio of 1;
  // with an envelope area of 0 there is no quotient and the lookup is expected at 10. Renovacion 2
  // goes with "Poco Vent", 3 with "Muy Vent".
  const Caso casos[] = {
      {"20/20 poco ventilado", 20, 20, 2, 1.0f, 0.70f * 1.0f},
      {"envolvente sin area", 12, 0, 2, 1.0f, TFunBas::FactorB(10, "= Aislado", "Poco Vent")},
      {"muy ventilado", 20, 20, 3, 1.0f, TFunBas::FactorB(1, "= Aislado", "Muy Vent")},
      {"particion no definida", 20, 20, 2, 0.0f, 0.0f},  // not the previous run's value
  };
  for (const Caso& c : casos) {
    Corrida r;
    r.zona().AreaCubiertaVentilada[0] = c.areaParticion;
    r.zona().AreaCubiertaBuhardillaExt[0] = c.areaEnvolvente;
    Construccion con = r.e.GetConstruccion();
    con.Renovacion_Buhardilla[0] = c.renovacion;
    r.e.SetConstruccion(con);
    PonU(r.e, 27, c.uParticion);
    PonU(r.e, 28, 1.0f);
    r.base.FigurasElementos[FiguraBC::UEqTechoVent1] = 5;
    CalculaParticionesNoHabitables(r.Prepara());
    EXPECT_NEAR(r.figura(FiguraBC::UEqTechoVent1), c.esperado, 1e-6) << c.nombre;
  }

  // Floors on the ground: the slab table up to 0.5 m, the buried one below; "Continuo"
  // always 1.5 m wide.
  struct CasoSuelo {
    float profundidad;
    const char* tipo;
    float d;
    float esperado;
  };
  // Area over half the perimeter, 100 / 20 = 5 m. It has to match the area and perimeter that the
  // loop below gives the zone.
  const float bPrima = 2 * 100.0f / 40.0f;
  const float r = 1 / 0.5f - 0.17f;
  // The loop sets an insulation resistance of 1 in every row, yet "SinAislamiento" expects 0 and 0
  // in the slab table: the type decides, not the resistance. "Continuo" ignores the given length
  // of 0.4, "Periferico" uses it.
  const CasoSuelo suelos[] = {
      {0.5f, "SinAislamiento", 0, TFunBas::UTablaSoleraA(0, 0, bPrima)},
      {0.51f, "SinAislamiento", 0, TFunBas::UTablaSoleraB(r, 0.51f, bPrima)},
      {0.2f, "Continuo", 0.4f, TFunBas::UTablaSoleraA(1.0f, 1.5f, bPrima)},
      {0.2f, "Periferico", 0.4f, TFunBas::UTablaSoleraA(1.0f, 0.4f, bPrima)},
  };
  for (const CasoSuelo& c : suelos) {
    Corrida k;
    k.zona().AreaSueloTerreno[0] = 100;
    k.zona().PerimetroSueloTerreno[0] = 40;
    Construccion con = k.e.GetConstruccion();
    con.Profundidad_suelo_enterrado_m[0] = c.profundidad;
    con.Tipo_aislamiento_suelo[0] = c.tipo;
    con.D_Longitud_aislamiento_m[0] = c.d;
    con.Ra_Resitencia_aislante_m2K_W[0] = 1.0f;
    k.e.SetConstruccion(con);
    PonU(k.e, 31, 0.5f);
    CalculaParticionesNoHabitables(k.Prepara());
    EXPECT_FLOAT_EQ(k.figura(FiguraBC::UEqSueloTerr1), c.esperado) << c.profundidad << " " << c.tipo;
  }

  // A crawl-space floor with a U but no area anywhere: both fields 0.
  Corrida c;
  PonU(c.e, 40, 0.6f);
  c.base.FigurasElementos[FiguraBC::UEqSueloOtro1] = 3;
  CalculaParticionesNoHabitables(c.Prepara());
  EXPECT_EQ(c.figura(FiguraBC::USueloOtro1), 0.0f);
  EXPECT_EQ(c.figura(FiguraBC::UEqSueloOtro1), 0.0f);
}

TEST(Respuesta, ClasesYSumas) {
  struct Caso {
    const char* nombre;
    // Lambdas without captures convert to this plain function pointer, so each row carries its own
    // setup; a capture would stop the table from compiling.
    void (*pon)(Recinto&, Edificio&);
    int clase;
    float ua;  // U*A of the class (and of the total)
  };
  // The north wall gives 10 x 0.574773 = 5.74773. The crawl space is reduced by 2.5 / 3.5, so 10 x
  // 0.5 ends at 3.571. A ua of -1 is not an expected value: it marks the row where only the range
  // of the factor is checked.
  const Caso casos[] = {
      {"muro norte", [](Recinto& z, Edificio& e) { z.AreaMuroExt[0][0] = 10, PonU(e, 0, 0.574773f); }, 1, 5.74773f},
      {"muro U 0", [](Recinto& z, Edificio&) { z.AreaMuroExt[2][3] = 10; }, 4, 0},
      {"muro a local con lado lejano",
       [](Recinto& z, Edificio& e) {
         z.AreaMuroOtroLocal[0] = 10, z.AreaMuroOtroLocalExt[0] = 10, PonU(e, 11, 1.0f), PonU(e, 12, 1.0f);
       },
       8, -1},
      {"muro a local sin lado lejano", [](Recinto& z, Edificio& e) { z.AreaMuroOtroLocal[0] = 10, PonU(e, 11, 1.0f); },
       8, 0},
      {"camara sanitaria", [](Recinto& z, Edificio& e) { z.AreaSueloVacioSanitario[0] = 10, PonU(e, 40, 0.5f); }, 16,
       10 * 0.5f * 2.5f / 3.5f},
      {"suelo exterior", [](Recinto& z, Edificio& e) { z.AreaSueloExt[0] = 10, PonU(e, 34, 0.5f); }, 14, 5.0f},
      {"cubierta", [](Recinto& z, Edificio& e) { z.AreaCubiertaHzSol[0] = 10, PonU(e, 15, 0.4f); }, 10, 4.0f},
  };
  for (const Caso& c : casos) {
    Corrida r;
    r.zona().Suelo_habitable_m2 = 100;
    c.pon(r.zona(), r.e);
    ContextoCalculo& ctx = r.Prepara();
    CalculaParticionesNoHabitables(ctx);
    CalculaFactoresRespuesta(ctx);
    const Recinto& z = r.zona();
    // Class 0 is the sum of classes 1 to 18 at every lag, the total U*A that of 1 to 16.
    for (std::size_t j = 0; j < 24; ++j) {
      // Summed in float and from class 1 upwards because the comparison is exact; another order or
      // precision could round differently and fail.
      float s = 0;
      for (std::size_t k = 1; k <= 18; ++k) s += z.FactoresRespuesta[k][j];
      EXPECT_EQ(z.FactoresRespuesta[0][j], s);
    }
    float ua = 0;
    for (std::size_t k = 1; k <= 16; ++k) ua += z.CoeficientesUA[k];
    EXPECT_EQ(z.CoeficientesUA[0], ua);
    const auto& f = z.FactoresRespuesta[static_cast<std::size_t>(c.clase)];
    const float suma = std::accumulate(f.begin(), f.end(), 0.0f);
    if (c.ua >= 0) {
      EXPECT_NEAR(z.CoeficientesUA[static_cast<std::size_t>(c.clase)], c.ua, 1e-4) << c.nombre;
      if (c.clase != 14) {
        EXPECT_NEAR(suma, -c.ua, 2e-4 + 1e-4 * c.ua) << c.nombre;  // lags add up to -U*A
      }
    } else {
      // A partition with a far side: a protection factor between 0.28 and 1.
      const float fp = z.CoeficientesUA[8] / 10.0f;
      EXPECT_GE(fp, 0.28f);
      EXPECT_LE(fp, 1.0f);
    }
    if (c.clase == 14) {
      for (std::size_t j = 9; j < 24; ++j) EXPECT_EQ(f[j], 0.0f);  // lags 0 to 8 only
    }
    // The sum check above still wants 0 within 2e-4 for this wall, so its lag 0 must be tiny or
    // offset by other lags.
    if (c.ua == 0 && c.clase == 4) {
      EXPECT_NE(f[0], 0.0f);  // lag 0 still counts the area of a U of 0
    }
    if (c.ua == 0 && c.clase == 8) {
      for (float v : f) EXPECT_EQ(v, 0.0f);  // no far side: no part at all
    }
    if (c.clase == 1) {
      for (std::size_t j = 0; j < 24; ++j) EXPECT_NEAR(f[j], z.FactoresRespuesta[0][j], 1e-6);
    }
  }

  // Without envelope: only the habitable floor and the interior slabs.
  Corrida r;
  r.zona().Suelo_habitable_m2 = 80;
  r.zona().FactoresRespuesta[3][5] = 7;  // nothing of an earlier run stays
  ContextoCalculo& ctx = r.Prepara();
  CalculaFactoresRespuesta(ctx);
  for (std::size_t k = 0; k <= 18; ++k)
    for (float v : r.zona().FactoresRespuesta[k]) EXPECT_EQ(v, 0.0f);
  // Classes 19 and 20 are not part of class 0, which is why they may be non-zero here. Both scale
  // with the habitable area: 80 m2 gives -343.96 and 220.74.
  EXPECT_FLOAT_EQ(r.zona().FactoresRespuesta[19][0], 80 * -4.299487f);
  EXPECT_FLOAT_EQ(r.zona().FactoresRespuesta[20][1], 80 * 2.7592876f);
  // Floors beyond the habitable area leave no interior slab.
  r.zona().AreaSueloTerreno[0] = 60;
  // 60 + 30 = 90 against 80 habitable: the remainder of -10 must count as 0, not as a negative
  // area.
  r.zona().AreaSueloAdiabatico[0] = 30;
  CalculaFactoresRespuesta(r.Prepara());
  for (float v : r.zona().FactoresRespuesta[20]) EXPECT_EQ(v, 0.0f);
}

TEST(Terreno, CoeficientesPorZona) {
  namespace ct = CoeficienteTerreno;
  const auto corre = [](float reduccion, float perimetro, float profundidad, float u, float area2) {
    // Returned by pointer because the tests keep references into the zone, such as c0; the holder
    // must outlive them.
    auto r = std::make_unique<Corrida>();
    r->zona().AreaSueloTerreno[0] = 100;
    r->zona().PerimetroSueloTerreno[0] = perimetro;
    r->zona().AreaMuroTerreno[0] = 30;
    // With area2 at 0 the building has a ground floor but the second zone does not, so that zone's
    // floor coefficients must stay 0.
    r->nuevaZona().AreaSueloTerreno[0] = area2;
    Construccion con = r->e.GetConstruccion();
    con.Profundidad_suelo_enterrado_m[0] = profundidad;
    r->e.SetConstruccion(con);
    PonU(r->e, 31, u);
    PonU(r->e, 5, u);
    r->base.ParametrosMedida[ParametroBC::ReduccionMuros] = reduccion;
    ContextoCalculo& ctx = r->Prepara();
    CalculaParticionesNoHabitables(ctx);
    CalculaCoeficientesTerreno(ctx);
    return r;
  };
  const auto base = corre(0, 40, 0.2f, 0.5f, 0);
  const auto& c0 = base->zona().CoeficientesTerreno;
  EXPECT_GT(c0[ct::HSueloTerr1], 0.0f);
  for (int i : {ct::HSueloTerr1, ct::HpeSueloTerr1, ct::HpiSueloTerr1})
    EXPECT_EQ(base->zona(1).CoeficientesTerreno[static_cast<std::size_t>(i)], 0.0f);  // zone without the floor
  // A reduction of the wall areas scales the wall coefficients.
  const auto reducido = corre(0.1f, 40, 0.2f, 0.5f, 0);
  for (int i : {ct::HMuroTerr1, ct::HpeMuroTerr1, ct::HpiMuroTerr1})
    EXPECT_NEAR(reducido->zona().CoeficientesTerreno[static_cast<std::size_t>(i)],
                0.9f * c0[static_cast<std::size_t>(i)], 1e-5);
  // A perimeter of 0 counts as 4 sqrt(A).
  const auto sinPerimetro = corre(0, 0, 0.2f, 0.5f, 0);
  // For 100 m2, 4 x sqrt(100) = 40, the perimeter of the base run.
  EXPECT_FLOAT_EQ(sinPerimetro->zona().CoeficientesTerreno[ct::HSueloTerr1], c0[ct::HSueloTerr1]);
  // Slab up to 0.5 m, buried below.
  const auto losa = corre(0, 40, 0.5f, 0.5f, 0), enterrado = corre(0, 40, 0.6f, 0.5f, 0);
  EXPECT_NE(losa->zona().CoeficientesTerreno[ct::HpeSueloTerr1],
            enterrado->zona().CoeficientesTerreno[ct::HpeSueloTerr1]);
  // No such element: all zero.
  const auto sinU = corre(0, 40, 0.2f, 0, 50);
  for (float v : sinU->zona().CoeficientesTerreno) EXPECT_EQ(v, 0.0f);
}

TEST(Puentes, TotalesDeLosPuentesTermicos) {
  struct Caso {
    const char* nombre;
    float mejora;
    const char* zona;
    int definicion, pilares;
    float esperado;
  };
  // The given values add up to 36 x 0.5 + 20 x 0.1 + 100 x 0.4 + 30 x 0.6 + 80 x 0.2 = 94; the
  // roof's 40 x 0.3 is not in that sum. Existencia_pilares at 1 removes the pillars' 18 under
  // definition 5 but not under 0. With continuous insulation the slab value follows the climate
  // letter: in alfa3c, -0.05 replaces -0.03 over 100 m, so 28.04 becomes 26.04.
  const Caso casos[] = {
      {"valores dados", 0, "D3", 5, 0, 94.0f},
      {"aislamiento continuo en C3", 1, "C3", 5, 0, 28.04f},
      {"dados, cualquier zona", 0, "B4c", 5, 0, 94.0f},
      {"Lider sin pilares", 0, "D3", 5, 1, 94.0f - 18.0f},
      {"No aislado sin pilares cuenta pilares", 0, "D3", 0, 1, 94.0f},
      {"continuo en alfa3c (A)", 1, "alfa3c", 5, 0, 28.04f - 100 * (-0.03f) + 100 * (-0.05f)},
      {"continuo en B4c (B)", 1, "B4c", 5, 0, 28.04f - 100 * (-0.03f) + 100 * (-0.04f)},
      {"pilares aislados", 3, "D3", 5, 0, 94.0f - 18.0f + 36 * 0.04f},
      {"pilares y huecos, combinada", 4, "D3", 5, 0, 94.0f - 16.0f + 80 * 0.19f},
  };
  for (const Caso& c : casos) {
    Corrida r;
    r.nuevaZona().PsiPuentes = 3;
    Construccion con = r.e.GetConstruccion();
    con.Def_Puentes_termicos = c.definicion;
    con.Existencia_pilares = c.pilares;
    con.Long_pilares_Norte = con.Long_pilares_Oeste = con.Long_pilares_SurOeste = 6;
    con.Long_pilares_Sur = con.Long_pilares_SurEste = con.Long_pilares_Este = 6;
    con.U_L_Puentes_pilares = 0.5f;
    con.Longitud_esquinas_sal_menos_ent = 20, con.U_L_Puentes_esquina_saliente = 0.1f;
    con.Perimetro_forjados = 100, con.U_L_Puentes_forjados = 0.4f;
    con.Perimetro_suelo_terreno = 30, con.U_L_Puentes_suelo_terreno = 0.6f;
    con.Perimetro_cubiertas = 40, con.U_L_Puentes_cubiertas = 0.3f;
    con.Perimetro_huecos = 80, con.U_L_Puentes_ventanas = 0.2f;
    r.e.SetConstruccion(con);
    Localizacion loc = r.e.GetLocalizacion();
    loc.zona_temperatura = c.zona;
    r.e.SetLocalizacion(loc);
    r.base.ParametrosMedida[ParametroBC::PuentesTermicosMejora] = c.mejora;
    CalculaPuentesTermicos(r.Prepara());
    EXPECT_NEAR(r.zona().PsiPuentes, c.esperado, 1e-4) << c.nombre;
    EXPECT_EQ(r.zona(1).PsiPuentes, 3.0f);  // only zone 0
    // Relies on the six pillar figures having consecutive indices, starting with the north one.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.figura(FiguraBC::LongitudPilaresNorte + i), 6.0f);
  }
  // "alfa1c" counts as A, and an unknown zone such as "zz" falls back to D instead of failing.
  EXPECT_EQ(LetraInviernoCalculo("E1"), 'E');
  EXPECT_EQ(LetraInviernoCalculo("alfa1c"), 'A');
  EXPECT_EQ(LetraInviernoCalculo("zz"), 'D');
}
