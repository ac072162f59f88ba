/*
 * Checks window properties, ventilation and shading against values worked out in the tests
 * themselves. Window tests follow a chain: entries are created with their areas, hourly U values
 * are calculated, and both are combined into sums per zone. Ventilation is tested first as a
 * function of one hour and then over whole series for two zones. Shading builds on the sun's
 * height in each facade direction, and the monthly steps then overwrite the shaded part of the
 * window and wall entries, so those must have been created beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Corrida.h"
#include "engine/preproceso/Sombras.h"
#include "engine/preproceso/Ventilacion.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Psicrometria.h"

using namespace engine;
using namespace engine::preproceso;
using pruebas::Corrida;

TEST(Huecos, PropiedadesTermicasYSolares) {
  struct Caso {
    const char* nombre;
    int uso;
    int sombraMovil;
    int hora;
    bool verano;
    bool conK;     // the factor k applies
    bool cerrado;  // the device is fully drawn (winter before 9 h)
  };
  // The rows sit on both sides of each switch. For residential use without a device, factor k
  // applies from 6 to 21 h in summer, and in winter up to 7 h and again from 16 h. Tertiary use
  // without a device keeps the plain U.
  const Caso casos[] = {
      {"terciario sin dispositivo", 5, 0, 12, true, false, false},
      {"terciario sin dispositivo, invierno", 5, 0, 3, false, false, false},
      {"verano 5 h", 0, 0, 5, true, false, false},
      {"verano 6 h", 0, 0, 6, true, true, false},
      {"verano 21 h", 0, 0, 21, true, true, false},
      {"verano 22 h", 0, 0, 22, true, false, false},
      {"invierno 7 h", 0, 0, 7, false, true, false},
      {"invierno 8 h", 0, 0, 8, false, false, false},
      {"invierno 15 h", 0, 0, 15, false, false, false},
      {"invierno 16 h", 0, 0, 16, false, true, false},
      {"dispositivo cerrado", 5, 1, 8, false, false, true},
  };
  for (const Caso& c : casos) {
    Corrida r;
    DatosGenerales dg = r.e.GetDatosGenerales();
    dg.Tipologia_edificio = c.uso;
    r.e.SetDatosGenerales(dg);
    Huecos& h = *r.e.GetHuecos(0);
    h.Indice_tipo_sombra_movil = c.sombraMovil;
    h.FactorHorarioVerano[0] = h.FactorHorarioInvierno[0] = 42;
    CalculaPropiedadesHuecos(r.Prepara());
    const double u = TFunBas::UHueco(TFunBas::DatosHuecoDe(h), 0, 0);
    // Dividing u by x is the same as adding a resistance of 0.165 to 1/u. Factor k mixes 70 % of
    // the plain U with 30 % of the U with the device closed. For u = 2, x is 1.33, the closed
    // value 1.504 and the mixed one 1.851.
    const double x = 1 + 0.165 * u;
    double esperado = c.cerrado ? u / x : u;
    if (c.conK) esperado *= 0.7 + 0.3 / x;
    const float real = (c.verano ? h.FactorHorarioVerano : h.FactorHorarioInvierno)[static_cast<std::size_t>(c.hora)];
    EXPECT_FLOAT_EQ(real, static_cast<float>(esperado)) << c.nombre;
    EXPECT_FLOAT_EQ(h.UCalculado, static_cast<float>(u));
    EXPECT_EQ(h.FactorHorarioVerano[0], 42.0f);  // index 0 keeps its value
  }

  struct CasoFS {
    float marco, fsMejora, uMarcoMejora;
    double esperado;
  };
  // Glazing and frame are weighted by area, the frame counting as 0.028 times its U. With 10 %
  // frame and the measure's glazing, 0.225 + 0.016 = 0.241. A measure value of 0 means that the
  // group's own data stay in force.
  const CasoFS solares[] = {
      {0, 0, 0, 0.85},                                 // the glazing's own
      {100, 0, 0, 0.028 * 5.7},                        // all frame
      {10, 0.25f, 0, 0.9 * 0.25 + 0.1 * 0.028 * 5.7},  // the measure's glazing
      {10, 0, 1.8f, 0.9 * 0.85 + 0.1 * 0.028 * 1.8},   // the measure's frame
  };
  for (const CasoFS& c : solares) {
    Corrida r;
    Huecos& h = *r.e.GetHuecos(0);
    h.Fraccion_marco_tanto_por_cien = c.marco;
    r.base.ParametrosMedida[ParametroBC::FactorSolarVidrioMejora] = c.fsMejora;
    r.base.ParametrosMedida[ParametroBC::UMarcoMejora] = c.uMarcoMejora;
    CalculaPropiedadesHuecos(r.Prepara());
    EXPECT_NEAR(h.FSCalculado, c.esperado, 1e-6) << c.marco;
  }
}

TEST(Huecos, PermeabilidadCajasYAreasDeCadaZona) {
  Corrida r;
  Recinto& z1 = r.nuevaZona();
  r.nuevaZona();  // a zone without windows
  Huecos& g = *r.e.GetHuecos(0);
  g.Ancho_m = 1.2f, g.Alto_m = 1;
  g.Existe_Caja_persiana = 0;
  g.Vinf_Caja_de_persiana_m3_h = 10;
  g.Permeabilidad_Ventanas = 27;
  g.GetColumna(3)->AnadeVentanas(2, &r.zona());
  g.GetColumna(3)->AnadeVentanas(3, &z1);
  Huecos& sinCaja = *new Huecos(&r.e);
  sinCaja.Ancho_m = 2, sinCaja.Alto_m = 1;  // four windows, 8 m2, one into zone 1
  sinCaja.GetColumna(1)->AnadeVentanas(3, &r.zona());
  sinCaja.GetColumna(1)->AnadeVentanas(1, &z1);
  sinCaja.Permeabilidad_Ventanas = 50;
  // The order matters. Window areas come first, and SumaAreasHuecos comes last because it
  // multiplies them by the hourly U values that CalculaPropiedadesHuecos has just filled in.
  ContextoCalculo& ctx = r.Prepara();
  CreaElementosHuecos(ctx);
  CalculaHuecosRecinto(ctx);
  CalculaPropiedadesHuecos(ctx);
  SumaAreasHuecos(ctx);
  // Existe_Caja_persiana at 0 means that the box exists. Each window counts twice here: two
  // windows give 10 x 1.5 x 4 = 60, three give 90, and the second group adds nothing.
  EXPECT_FLOAT_EQ(r.zona().InfiltracionCajas, 10 * 1.5f * 4);
  EXPECT_FLOAT_EQ(z1.InfiltracionCajas, 10 * 1.5f * 6);
  EXPECT_FLOAT_EQ(z1.InfiltracionHuecos, 27 * 3.6f + 50 * 2.0f);
  EXPECT_EQ(r.zona(2).InfiltracionHuecos, 0.0f);
  for (std::size_t h = 1; h <= 24; ++h) {
    EXPECT_EQ(r.zona(2).UAHuecosVerano[h], 0.0f);
    EXPECT_FLOAT_EQ(z1.UAHuecosInvierno[h],
                    3.6f * g.FactorHorarioInvierno[h] + 2.0f * sinCaja.FactorHorarioInvierno[h]);
  }
  // A measure's permeability replaces every group's.
  r.base.ParametrosMedida[ParametroBC::PermeabilidadHuecosMejora] = 9;
  ContextoCalculo& otra = r.Prepara();
  CreaElementosHuecos(otra);
  CalculaHuecosRecinto(otra);
  EXPECT_FLOAT_EQ(z1.InfiltracionHuecos, 9 * 5.6f);
}

TEST(Ventilacion, RegimenesDeLaHora) {
  EXPECT_EQ(EficienciaRecuperador(70, 1), 70.0f);
  EXPECT_EQ(EficienciaRecuperador(100, 0.8f), 80.0f);
  EXPECT_EQ(EficienciaRecuperador(60, 0.9f), 60.0f);  // the iteration that never settled
  // Zero inputs give 0 rather than an undefined quotient, and results stop at 100.
  EXPECT_EQ(EficienciaRecuperador(0, 0), 0.0f);
  EXPECT_EQ(EficienciaRecuperador(120, 0.5f), 100.0f);

  struct Caso {
    const char* nombre;
    int uso;
    const char* tipo;
    const char* recuperador;
    float mejora;
    float nrr;
    float t;
    int hora;
    float eficiencia;
    bool abiertas;  // the open-window regime
  };
  // The bypass works strictly inside the 18 to 24 range: at 20 degrees recovery is 0, at exactly
  // 18 it is the full 70. Without free cooling, a hybrid system recovers heat only in tertiary
  // use, unless a measure supplies an efficiency, here 84. Open windows override even that measure
  // and give 0.
  const Caso casos[] = {
      {"hibrida sin freecooling residencial", 0, "Hibrida", "SinFreecooling", 0, 100, 10, 100, 0, false},
      {"hibrida sin freecooling terciario", 5, "Hibrida", "SinFreecooling", 0, 100, 10, 100, 70, false},
      {"mecanica con bypass dentro", 0, "Mecanica", "ConFreecooling", 0, 100, 20, 100, 0, false},
      {"mecanica con bypass en el limite", 0, "Mecanica", "ConFreecooling", 0, 100, 18, 100, 70, false},
      {"medida con hibrida sin recuperador", 0, "Hibrida", "No", 84, 100, 10, 100, 84, false},
      {"ventanas abiertas", 0, "Mecanica", "SinFreecooling", 84, 400, 20, 3625, 0, true},
  };
  for (const Caso& c : casos) {
    Corrida r;
    DatosGenerales dg = r.e.GetDatosGenerales();
    dg.Tipologia_edificio = c.uso;
    dg.TipoVentilacion2 = c.tipo;
    dg.Recuperador = c.recuperador;
    dg.Eficiencia_recuperador = 70;
    dg.ERelaMasa = 0.9f;
    dg.Teminrec = 18, dg.Temaxrec = 24;
    dg.ManejoVentanas2 = "Abiertas";
    r.e.SetDatosGenerales(dg);
    r.base.ParametrosMedida[ParametroBC::EficienciaRecuperadorMejora] = c.mejora;
    r.base.ParametrosMedida[ParametroBC::RelacionAlturaLibre] = 0.9f;
    const DatosVentilacion d = DatosVentilacionDe(r.Prepara().registros, r.ctx.base);
    const VentilacionHora v = CalculaVentilacionHora(d, 300, 400, 1500, c.hora, c.t, 0.008f, c.nrr);
    EXPECT_EQ(v.eficiencia, c.eficiencia) << c.nombre;
    // Vapour pressure follows from the humidity ratio, and the density is that of the dry air
    // alone, with 287 J/(kg K) as its gas constant. The open-window check then uses 4 renewals of
    // 300 m3 at a ratio of 0.9, which is 1080 m3/h.
    const float pv = d.presion * 0.008f / (0.62198f + 0.008f);
    const float rho = (d.presion - pv) / (287 * (c.t + 273.15f));
    if (c.abiertas) {
      EXPECT_NEAR(v.ventilacion, rho * 4 * 300 * 0.9f * 1.018f / 3.6f, 1e-3) << c.nombre;
    }
  }

  // Renewals of 0 are 0.01; the tertiary ventilation follows the profile; indoor density
  // changes with June and October.
  Corrida r;
  Ventilacion vent = r.e.GetVentilacion();
  vent.nrenovventilacion = 0;
  r.e.SetVentilacion(vent);
  r.base.ParametrosMedida[ParametroBC::RelacionAlturaLibre] = 0.9f;
  DatosVentilacion d = DatosVentilacionDe(r.Prepara().registros, r.ctx.base);
  EXPECT_EQ(d.renovaciones, 0.01f);
  const auto capacidad = [&](int hora) {
    return CalculaVentilacionHora(d, 300, 3, 3, hora, 10, 0.005f, 100).capacidad;
  };
  // January to May have 151 days, so hour 3624 closes May and 3625 opens June. Likewise 273 x 24 =
  // 6552 is the last hour of September.
  EXPECT_EQ(capacidad(1), capacidad(3624));
  EXPECT_LT(capacidad(3625), capacidad(3624));
  EXPECT_EQ(capacidad(3625), capacidad(6552));
  EXPECT_EQ(capacidad(6553), capacidad(3624));
  const VentilacionHora cero = CalculaVentilacionHora(d, 300, 3, 3, 10, 10, 0.005f, 0);
  // Only tertiary use follows the profile down to 0; the same call made before the switch still
  // gave some ventilation. Infiltration does not depend on the use.
  d.terciario = true;
  EXPECT_EQ(CalculaVentilacionHora(d, 300, 3, 3, 10, 10, 0.005f, 0).ventilacion, 0.0f);
  EXPECT_GT(cero.ventilacion, 0.0f);
  EXPECT_EQ(CalculaVentilacionHora(d, 300, 3, 3, 10, 10, 0.005f, 0).infiltracion, cero.infiltracion);
  // Closed windows on a summer night: an ordinary hour.
  DatosVentilacion cerradas = d;
  cerradas.ventanasAbiertas = false;
  EXPECT_EQ(CalculaVentilacionHora(cerradas, 300, 3, 3, 3625, 20, 0.005f, 400).capacidad,
            CalculaVentilacionHora(d, 300, 3, 3, 3625, 20, 0.005f, 100).capacidad);
}

TEST(Ventilacion, CaudalesPorZonaYRenovacionesDelEdificio) {
  Corrida r;
  Recinto& z1 = r.nuevaZona();
  z1.Volumen_total_m3 = 600;
  z1.InfiltracionHuecos = 500;
  const SerieHoraria tse{}, we{}, nrr{};
  r.Prepara();
  // The context stores only the addresses of these local series, so they must stay alive until
  // CalculaVentilacion has run.
  r.ctx.entradas = SeriesEntrada{&tse, &we, &tse, &nrr, &tse, &tse};
  SumaVolumenArea(r.ctx);
  CalculaVentilacion(r.ctx);
  // Each zone keeps its own total flow; the building's renewals weigh them by volume.
  const auto& p = r.ctx.preproceso;
  EXPECT_NE(p.CaudalTotalAire[0], p.CaudalTotalAire[1]);
  const float n = r.e.GetVentilacion().nrenovventilacion;
  // Each zone contributes the mean of its design flow, volume times n, and its own total flow; the
  // sum is divided by the 900 m3 of both zones.
  const float esperado = ((300 * n + p.CaudalTotalAire[0]) / 2 + (600 * n + p.CaudalTotalAire[1]) / 2) / 900;
  EXPECT_FLOAT_EQ(r.ctx.registros.datosGenerales.VentilacionTotal, esperado);
  EXPECT_NE(r.ctx.columnas.zonas[0]->conductanciaInfiltracion[100],
            r.ctx.columnas.zonas[1]->conductanciaInfiltracion[100]);
}

TEST(Sol, AlturaEnLasDireccionesDeFachada) {
  using E = AlturaSolDireccion::Estado;
  struct Caso {
    int mes;
    DireccionSol dir;
    E estado;
    float grados;
  };
  // At latitude 40 the June noon sun stands at 90 - 40 + 23.45 = 73.45 degrees, the December one
  // at 26.55. Due west or east it reaches 0 at the equinoxes and is never up there from October to
  // January in these rows. A height of -1 means that only the state is checked.
  const Caso casos[] = {
      {6, SolS, E::Altura, 73.45f},    {12, SolS, E::Altura, 26.55f},    {6, SolSO, E::Altura, 68.4f},
      {6, SolSE, E::Altura, 68.4f},    {6, SolO, E::Altura, 38.25f},     {6, SolE, E::Altura, 38.25f},
      {3, SolO, E::Altura, 0.0f},      {9, SolE, E::Altura, 0.0f},       {12, SolO, E::FueraDeAlcance, 0},
      {1, SolE, E::FueraDeAlcance, 0}, {10, SolO, E::FueraDeAlcance, 0}, {4, SolO, E::Altura, -1},
  };
  for (const Caso& c : casos) {
    const AlturaSolDireccion a = AlturaSolMes(c.mes, c.dir, 40);
    EXPECT_EQ(a.estado, c.estado) << c.mes << " " << c.dir;
    if (c.estado == E::Altura && c.grados >= 0) {
      EXPECT_NEAR(a.grados, c.grados, 0.05) << c.mes << " " << c.dir;
    }
  }
  // The shadow reaches the obstacle's height less distance times tan(sun height): 10 - 10 x 0.4997
  // = 5 m. The high June sun makes it negative, which means no shadow.
  EXPECT_NEAR(AlturaSombra(10, 10, AlturaSolMes(12, SolS, 40).grados), 5.0f, 0.01);
  EXPECT_LE(AlturaSombra(10, 10, AlturaSolMes(6, SolS, 40).grados), 0.0f);
  EXPECT_EQ(AlturaSombra(7, 30, 0), 7.0f);
  EXPECT_LE(AlturaSombra(0, 5, 30), 0.0f);
}

namespace {

// A south column of `n` windows of zone 0 facing an obstacle 10 m high at 10 m, latitude 40.
struct ColumnaSur {
  Corrida r;
  explicit ColumnaSur(float separacion, int uso = 0, int tipo = 0) {
    Localizacion loc = r.e.GetLocalizacion();
    loc.latitud = 40;
    r.e.SetLocalizacion(loc);
    DatosGenerales dg = r.e.GetDatosGenerales();
    dg.Tipologia_edificio = uso;
    r.e.SetDatosGenerales(dg);
    Huecos& g = *r.e.GetHuecos(0);
    g.Tipo_de_hueco = tipo;
    ColumnaHuecos& c = *g.GetColumna(3);
    c.AnadeVentanas(4, &r.zona());
    c.SeparacionVentanas = separacion;
    c.AlturaObstaculoFrente = 10;
    c.DistanciaObstaculoFrente = 10;
    ContextoCalculo& ctx = r.Prepara();
    CreaElementosHuecos(ctx);
    CalculaSolMensual(ctx);
  }
  // Recalculates one month with a constant factor g in place of the shading by the facade's own
  // elements. A missing entry gives -1, which no shaded area can equal.
  float Coef2(int mes, float g) {
    SombrasMensualesHuecos(r.ctx, mes, [g](int, int, int) { return g; });
    const Valores* v = r.ctx.preproceso.mapa.Hueco(0, 3, 0);
    return v ? v->Coeficiente2 : -1;
  }
};

}  // namespace

TEST(Sombras, SombraDeHuecosPorObstaculos) {
  struct Caso {
    const char* nombre;
    float separacion;
    int uso, tipo, mes;
    float g;
    double u;  // unshaded share by obstacles
  };
  // In December 2/12 of the column is shaded, so u is 0.833; times g = 0.9 that leaves 0.75 in the
  // sun, and a quarter of the area becomes the shaded part.
  const Caso casos[] = {
      {"diciembre", 3, 0, 0, 12, 0.9f, 1 - 2.0 / 12},
      {"junio", 3, 0, 0, 6, 0.9f, 1},
      {"sin separacion", 0, 0, 0, 12, 1, 1 - 4.0 / 12},
      {"puerta como ventana", 3, 0, 1, 12, 1, 1 - 2.0 / 12},
      {"terciario: media de las estaciones", 3, 5, 0, 12, 1, 1 - 2.0 / 12},
  };
  for (const Caso& c : casos) {
    ColumnaSur s(c.separacion, c.uso, c.tipo);
    const float c1 = s.r.ctx.preproceso.mapa.Hueco(0, 3, 0)->Coeficiente1;
    EXPECT_NEAR(s.Coef2(c.mes, c.g), c1 - c1 * c.u * c.g, 1e-4) << c.nombre;
  }
  ColumnaSur lucernario(3, 0, 2);
  EXPECT_EQ(lucernario.Coef2(12, 0.5f), 0.0f);  // skylights keep no shaded part
  EXPECT_EQ(lucernario.r.entrada("0-LS-G-1")->Coeficiente2, 0.0f);

  // Windows of two zones: the low shadow falls on the first windows of the column only.
  Corrida r;
  Recinto& z1 = r.nuevaZona();
  Localizacion loc = r.e.GetLocalizacion();
  loc.latitud = 40;
  r.e.SetLocalizacion(loc);
  ColumnaHuecos& c = *r.e.GetHuecos(0)->GetColumna(3);
  c.AnadeVentanas(2, &r.zona());
  c.AnadeVentanas(2, &z1);
  c.AlturaObstaculoFrente = 10, c.DistanciaObstaculoFrente = 10;
  ContextoCalculo& ctx = r.Prepara();
  CreaElementosHuecos(ctx);
  CalculaSolMensual(ctx);
  // A null function leaves obstacles as the only source of shade.
  SombrasMensualesHuecos(ctx, 12, nullptr);
  EXPECT_GT(r.entrada("0-S-G-1")->Coeficiente2, 0.0f);
  EXPECT_EQ(r.entrada("1-S-G-1")->Coeficiente2, 0.0f);
}

TEST(Sombras, SombraDeMurosPorObstaculosRemotos) {
  struct Caso {
    const char* nombre;
    int mes, uso;
    float alturaSur;
    float esperado;
  };
  // The low December sun leaves 0.223 of the wall height in shadow. A third of that over the 40 m2
  // not already shaded, plus the 10 m2 that are, gives 12.97. Without obstacles, residential use
  // goes from 0 in summer to 10 in winter, and use 3 takes the middle, 5.
  const Caso casos[] = {
      {"diciembre residencial", 12, 0, 12, 12.97f},   {"diciembre uso 3", 12, 3, 12, 8.34f},
      {"junio residencial", 6, 0, 12, 0.0f},          {"sin obstaculos en verano", 7, 0, 0, 0.0f},
      {"sin obstaculos en invierno", 1, 0, 0, 10.0f}, {"sin obstaculos, uso 3", 7, 3, 0, 5.0f},
  };
  for (const Caso& c : casos) {
    Corrida r;
    Localizacion loc = r.e.GetLocalizacion();
    loc.latitud = 40;
    r.e.SetLocalizacion(loc);
    ObstaculosRemotos o;
    o[ObstaculosRemotos::Sur_Altura] = c.alturaSur;
    o[ObstaculosRemotos::Sur_Distancia] = 20;
    r.e.SetObstaculosRemotos(o);
    DatosGenerales dg = r.e.GetDatosGenerales();
    dg.Tipologia_edificio = c.uso;
    r.e.SetDatosGenerales(dg);
    r.zona().AreaMuroExt[0][3] = 50;
    r.zona().AreaMuroExtVar[0][2] = 10;
    r.zona().AreaMuroExt[1][3] = 20;
    r.zona().AreaMuroExtVar[1][2] = 20;  // wholly in own shade: kept as created
    ContextoCalculo& ctx = r.Prepara();
    ctx.base.ParametrosMedida[ParametroBC::RelacionAlturaLibre] = 1;
    CreaElementosOpacos(ctx);
    CalculaSolMensual(ctx);
    // The shadow is measured against the building height, so this must be set before the wall
    // step; 9 also matches the direct calls below.
    ctx.preproceso.AlturaEdificio = 9;
    SombrasMensualesMuros(ctx, c.mes);
    EXPECT_NEAR(r.entrada("0-Muro1S")->Coeficiente2, c.esperado, 0.01) << c.nombre;
    EXPECT_EQ(r.entrada("0-Muro2S")->Coeficiente2, 20.0f) << c.nombre;
  }
  // The pieces: f("S") in December, out of reach due west, and the seasons.
  const AlturaSolDireccion dic = AlturaSolMes(12, SolS, 40);
  ObstaculosRemotos o;
  o[ObstaculosRemotos::Sur_Altura] = 12, o[ObstaculosRemotos::Sur_Distancia] = 20;
  o[ObstaculosRemotos::Oeste_Altura] = 4;
  // 12 - 20 x tan(26.55) = 2.007 m of shadow on 9 m gives 0.223. A sun out of reach gives -1
  // rather than a share, a sun at 0 degrees casts the full obstacle height, 4 / 9, and an obstacle
  // of 100 m is capped at 1.
  EXPECT_NEAR(FactorSombraMuro(o, SolS, dic, 9), 0.223f, 0.001);
  EXPECT_EQ(FactorSombraMuro(o, SolO, AlturaSolMes(12, SolO, 40), 9), -1.0f);
  EXPECT_FLOAT_EQ(FactorSombraMuro(o, SolO, AlturaSolMes(3, SolO, 40), 9), 4.0f / 9);
  o[ObstaculosRemotos::Sur_Altura] = 100;
  EXPECT_EQ(FactorSombraMuro(o, SolS, dic, 9), 1.0f);
  EXPECT_FLOAT_EQ(InterpolaEstacion(true, 1, 50, 10, 0), 50.0f);
}
