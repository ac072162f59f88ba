// Worked cases of the hourly demand steps, each as one table.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/demanda/Acristalamientos.h"
#include "engine/demanda/AireZona.h"
#include "engine/demanda/Envolvente.h"
#include "engine/demanda/Opacos.h"
#include "engine/demanda/ReglasHora.h"
#include "engine/demanda/Reparto.h"
#include "funbas/Calendario.h"
#include "funbas/Sombras.h"
#include "model/Edificio.h"

using namespace engine;
using namespace engine::demanda;

namespace {

std::unique_ptr<SerieHoraria> Serie(float v) {
  auto s = std::make_unique<SerieHoraria>();
  s->fill(v);
  return s;
}

TEST(DemandaHuecos, EjemploColumnaSurDeVivienda) {
  // South plain column of a dwelling in January at noon, no movable protection.
  auto s400 = Serie(400), s50 = Serie(50), cero = Serie(0), cenit = Serie(30);
  SeriesSol s;
  // Every orientation gets a valid zero series first; the north (0) and south (3) entries are then
  // overwritten, so this loop has to come before them.
  for (auto& p : s.iradVertical) p = cero.get();
  s.iradVertical[0] = s50.get();
  s.iradVertical[3] = s400.get();
  s.iradH = s.directa = s.difusa = s.azimut = cero.get();
  s.cenit = cenit.get();
  Valores entrada;
  entrada.Coeficiente1 = 4;
  entrada.Coeficiente2 = 1;
  ColumnaHora c;
  c.columna = 3;
  c.orientacion = "S";
  c.g = 0.85f;
  c.fraccionMarco = 0.1f;
  c.uMarco = 5.7f;
  c.geometria = {2, 1, 0, 0, 0};
  c.irad = s400->data();
  c.entrada = &entrada;
  // The glass part is 0.9 × 0.85 = 0.765; the other 0.01596 comes from the frame's 10 % of the
  // area.
  EXPECT_NEAR(FactorSolarTotal(0.85f, 0.1f, 5.7f), 0.78096f, 1e-6);
  // Three of the four area units take 400 and the shaded one takes the north 50: 3 × 400 + 50 =
  // 1250, times 0.78096 = 976.2. Only 76.9 % of that is released in the same hour, which gives
  // 750.7.
  EXPECT_NEAR(GananciaColumna(c, 12, false, true, s), 750.7f, 0.05f);
  // The history keeps the gain before spreading, 976.2, so that later hours can release their part
  // of it.
  EXPECT_NEAR(c.historia[1], 976.2f, 0.05f);
  // Sun behind the facade: the whole area takes the north irradiance.
  auto detras = Serie(180);
  s.azimut = detras.get();
  // Without clearing the history, the 976.2 of the previous call would add its delayed part to
  // this result.
  c.historia.fill(0);
  EXPECT_NEAR(GananciaColumna(c, 12, false, true, s), 0.769f * 4 * 50 * 0.78096f, 0.05f);
}

TEST(DemandaHuecos, EstacionesYRepartoRadiante) {
  struct Caso {
    int hora;
    bool verano;
  };
  // Both edges of the summer season: 3624 = 151 × 24 is the last hour of 31 May, and 6552 = 273 ×
  // 24 the last hour of 30 September.
  for (const Caso& c : {Caso{3624, false}, {3625, true}, {6552, true}, {6553, false}})
    EXPECT_EQ(EsVerano(TFunBas::MesDeHora(static_cast<float>(c.hora))), c.verano) << c.hora;
  std::array<float, 11> h{};
  float v = 0;
  // Twelve equal calls fill the whole history, so the last one returns the steady value. The
  // weights add up to 99.67 %, hence not exactly 100.
  for (int k = 0; k < 12; ++k) v = RepartoRadiante(100.0f, h);
  EXPECT_NEAR(v, 99.67f, 1e-3);
  std::array<float, 11> nueva{};
  EXPECT_NEAR(RepartoRadiante(100.0f, nueva), 76.9f, 1e-4);  // nothing spread from before
}

TEST(DemandaOpacos, FactoresDeSueloYLocalesNoHabitables) {
  struct Caso {
    float anterior;
    int hora;
    float factor;
  };
  // The factor depends on the previous temperature: 0.5 up to 20, 1.5 from 25, and 1.0 halfway at
  // 22.5. Hour 1 gives 0.5 even with 31, so the previous value has no effect there.
  for (const Caso& c :
       {Caso{15, 5, 0.5f}, {20, 5, 0.5f}, {22.5f, 5, 1.0f}, {25, 5, 1.5f}, {31, 5, 1.5f}, {31, 1, 0.5f}})
    EXPECT_FLOAT_EQ(FactorTemperaturaZona(c.anterior, c.hora), c.factor) << c.anterior << " " << c.hora;
  // A plain ratio like that of the next check would give 10 / 10 = 1 here; a zero conductance has
  // its own result.
  EXPECT_FLOAT_EQ(TFunBas::FactorBCoeficientes(10, 0, 2), 0.28f);          // attic without conductance to outside
  EXPECT_FLOAT_EQ(TFunBas::FactorBCoeficientes(10, 4, 4), 10.0f / 20.0f);  // level 4: c x 2.5

  // A north wall ignores its shaded part; a sunlit roof in full shade takes SUELOEXT.
  auto norte = Serie(2), sur = Serie(5), suelo = Serie(-1);
  DatosOpacos d;
  Valores v;
  v.Coeficiente1 = 10;
  v.Coeficiente2 = 4;
  ElementoOpaco muro;
  muro.forma = FormaOpaco::Soleado;
  muro.k = 0.5f;
  muro.sol = norte->data();
  muro.sombra = norte->data();
  muro.sinSombra = true;
  muro.entrada = &v;
  EXPECT_FLOAT_EQ(FlujoOpaco(muro, 10, 1, 1, d), 0.5f * 10 * 2);
  ElementoOpaco techo = muro;
  techo.sinSombra = false;
  techo.sol = sur->data();
  techo.sombra = suelo->data();
  // The roof was copied from the wall along with its pointer to v, so this change reaches it: all
  // 10 units of area are now shaded and none is left for the sunlit series.
  v.Coeficiente2 = 10;
  EXPECT_FLOAT_EQ(FlujoOpaco(techo, 10, 1, 1, d), 0.5f * 10 * -1);
  // Ground flow of January: internal term at cos 0, outdoor term one month behind.
  const float w = 6.2832f / 12;
  // January is month 1, so the outdoor cosine has angle -30 degrees: -(100 - 6 + 24 × 0.866) =
  // -114.8.
  EXPECT_NEAR(FlujoTerrenoMes(10, 2, 3, 12, 3, 8, 1), -(10 * 10 - 2 * 3 + 3 * 8 * std::cos(-w)), 1e-4);
}

TEST(DemandaAire, Infiltracion) {
  struct Caso {
    float n;
    int uso;
    float caudal;
  };
  // The flow is not just rate times volume: 0.5 × 300 = 150, yet 175 is expected, and a rate of 0
  // still leaves 85. Changing the use from 0 to 1 adds about 25.
  for (const Caso& c : {Caso{0.5f, 0, 175.0f}, {0.0f, 0, 85.0f}, {0.5f, 1, 200.5f}})
    EXPECT_NEAR(CaudalInfiltracion(c.n, 300, 0, 0, c.uso), c.caudal, 2.0f) << c.n << " " << c.uso;
  EXPECT_FLOAT_EQ(CaudalInfiltracion(1, 0, 0, 0, 0), 0.0f);
}

TEST(DemandaAire, HumedadTiendeALaExterior) {
  EntradaHumedad e;
  e.volumen = 300;
  e.superficie = 100;
  e.temperatura = 22;
  e.exterior = e.exteriorHora1 = 0.008f;
  e.renovaciones = RenovacionesHumedad(0, false, 0.6f);
  e.hora = 1;
  float w = BalanceHumedadHora(e);
  // The hour field is itself the loop counter, and each result goes back in as the previous
  // humidity; without that the balance could not converge.
  for (e.hora = 2; e.hora < 200; ++e.hora) {
    e.anterior = w;
    w = BalanceHumedadHora(e);
  }
  EXPECT_NEAR(w, 0.008f, 1e-6);  // no source: the outdoor humidity
  // With occupants, hour 1 starts at the steady value and stays there.
  e.hora = 1;
  // Hour 1 takes its steady value from the separate hour 1 fields. Both latent loads must be equal
  // for hour 2 to stay at that value.
  e.latente = e.latenteHora1 = 2.0f;
  const float w1 = BalanceHumedadHora(e);
  EXPECT_GT(w1, 0.008f);
  e.hora = 2;
  e.anterior = w1;
  EXPECT_NEAR(BalanceHumedadHora(e), w1, 1e-5);
  EXPECT_FLOAT_EQ(RenovacionesHumedad(400, true, 0.6f), 4.0f);
  EXPECT_FLOAT_EQ(RenovacionesHumedad(400, false, 0.6f), 0.6f);
  // A rate of zero is raised to 0.01, so the balance still has some air exchange.
  EXPECT_FLOAT_EQ(RenovacionesHumedad(100, false, 0.0f), 0.01f);
}

// A building with one zone of `area` and nothing else.
std::unique_ptr<Edificio> Edificio1(float area = 100) {
  auto e = std::make_unique<Edificio>();
  e->GetRecinto(0)->Suelo_habitable_m2 = area;
  return e;
}

TEST(DemandaEnvolvente, AreasPorOrientacion) {
  auto e = Edificio1();
  Recinto* z = e->GetRecinto(0);
  z->AreaMuroExt[0][AreaS] = 20;
  z->AreaMuroExt[2][AreaN] = 5;
  z->AreaCubiertaHzSol[0] = 50;
  // Passing the building to the constructor is what attaches the group: nothing else adds it, yet
  // the sums over the building count it.
  Huecos* v = new Huecos(e.get());
  v->Columnas[3].AnadeVentanas(2, z);
  AreasOrientacion a = SumaAreasPorOrientacion(*e, e->GetConstruccion());
  EXPECT_FLOAT_EQ(a.huecos[3], 4.0f);
  // Two windows of 2 m2 against 20 m2 of south wall: 4 / (4 + 20) = 16.67 %.
  EXPECT_NEAR(a.porcentaje[3], 16.67f, 0.01f);
  EXPECT_FLOAT_EQ(a.opaca[0], 5.0f);
  EXPECT_FLOAT_EQ(a.opaca[6], 50.0f);
  EXPECT_FLOAT_EQ(a.porcentaje[0], 0.0f);
  // Shutter boxes of two groups add up; a shop window counts by its orientation; a
  // skylight group counts as horizontal; column 6 counts nowhere.
  v->Existe_Caja_persiana = 0;
  Huecos* w = new Huecos(e.get());
  w->Columnas[3].AnadeVentanas(1, z);
  // The value 0 means that the group has shutter boxes: the sum below counts the three windows of
  // both groups, 0.5 each.
  w->Existe_Caja_persiana = 0;
  w->Tipo_de_hueco = 3;
  Huecos* l = new Huecos(e.get());
  l->Tipo_de_hueco = 2;
  l->Columnas[0].AnadeVentanas(1, z);
  l->Columnas[6].AnadeVentanas(3, z);
  // The areas are a snapshot, so they have to be summed again after each change to the window
  // groups.
  a = SumaAreasPorOrientacion(*e, e->GetConstruccion());
  EXPECT_FLOAT_EQ(a.cajas[3], 3 * 2 * 0.25f);
  EXPECT_FLOAT_EQ(a.huecos[3], 6.0f);
  EXPECT_FLOAT_EQ(a.huecos[6], 2.0f);
  EXPECT_FLOAT_EQ(a.huecos[0], 0.0f);
  // The walls have six orientations: NE and NO windows stand with the north ones.
  v->Columnas[kColumnaNorEste].AnadeVentanas(2, z);
  v->Columnas[kColumnaNorOeste].AnadeVentanas(1, z);
  a = SumaAreasPorOrientacion(*e, e->GetConstruccion());
  EXPECT_FLOAT_EQ(a.huecos[0], 6.0f);
  EXPECT_FLOAT_EQ(a.cajas[0], 3 * 2 * 0.25f);
}

TEST(DemandaEnvolvente, LongitudesPuentes) {
  struct Caso {
    float suelo, habitable;
    float pilares, plantas;
  };
  // Floors are habitable area over ground area, with a minimum of one: 300 / 100 = 3, but 100 /
  // 200 gives 1. Pillars are the side of a square plan less 3, never below zero: 10 - 3 = 7, while
  // 2 - 3 gives 0.
  for (const Caso& c :
       {Caso{100, 100, 7, 1}, {100, 300, 7, 3}, {4, 100, 0, 25}, {200, 100, std::sqrt(200.0f) - 3, 1}}) {
    auto e = Edificio1(c.habitable);
    Recinto* z = e->GetRecinto(0);
    // Three metres of volume per habitable square metre make each floor 3 m high, which the
    // expected heights rely on.
    z->Volumen_total_m3 = 3 * c.habitable;
    z->AreaSueloTerreno[0] = c.suelo;
    z->AreaMuroExt[0] = {10, 10, 0, 10, 0, 10};
    const LongitudesPuentes l = EstimaLongitudesPuentes(*e, 0, 0);
    EXPECT_NEAR(l.altura, 3 * c.plantas, 1e-4) << c.suelo;
    EXPECT_NEAR(l.sueloTerreno, 4 * std::sqrt(c.suelo), 1e-4);
    float pilares = 0;
    for (float p : l.pilares) pilares += p;
    EXPECT_NEAR(pilares, c.pilares * 3 * c.plantas, 1e-3) << c.suelo;
  }
  auto e = Edificio1();
  Huecos* h = new Huecos(e.get());
  h->Columnas[1].AnadeVentanas(3, e->GetRecinto(0));
  EXPECT_FLOAT_EQ(EstimaLongitudesPuentes(*e, 0, 0).huecos, 18.0f);
  // A third argument of 0.5 takes one metre off each of the three windows, from 6 to 5.
  EXPECT_FLOAT_EQ(EstimaLongitudesPuentes(*e, 0, 0.5f).huecos, 15.0f);
  // "Facilitados": the record is left alone, the height is still given.
  Construccion c = e->GetConstruccion();
  c.Longitud_puentes_termicos_modo = "Facilitados";
  c.Perimetro_huecos = 1;
  // c is a copy of the record, so an edit reaches the building only when it is set back.
  e->SetConstruccion(c);
  EXPECT_GT(LongitudesPuentesEstimadas(*e, 0, 0), 0.0f);
  EXPECT_FLOAT_EQ(e->GetConstruccion().Perimetro_huecos, 1.0f);
  c.Longitud_puentes_termicos_modo = "Estimados";
  e->SetConstruccion(c);
  LongitudesPuentesEstimadas(*e, 0, 0);
  // In the estimated mode the same call overwrites the stored 1 with the computed 18.
  EXPECT_FLOAT_EQ(e->GetConstruccion().Perimetro_huecos, 18.0f);
}

// Adds to the building a system with one installation, based on the defaults for its type and then
// given the capacities of the case. All three user areas get the same value, so a test can tell an
// untouched entry from a computed share.
SistemaResidencial* Servicio(Edificio& e, const std::string& tipo, const std::string& seleccion, int n, float caldera,
                             float bc, float frio, float sup = 7) {
  auto* s = new SistemaResidencial("S", sup, sup, sup, tipo);
  Instalaciones i = Instalaciones::CreaDefecto(tipo);
  i.Seleccion = seleccion;
  i.NEquipos = n;
  i.QcalorCaldera1 = caldera;
  i.QcalorBC1 = bc;
  i.QFrioTot1 = frio;
  s->AnadeInstalacion(i);
  e.AnadeSistemaResidencial(s);
  return s;
}

TEST(DemandaReparto, AreasPorCapacidad) {
  struct Servicio_ {
    const char* tipo;
    const char* seleccion;
    int n;
    float caldera, bc, frio;
    float calefaccion, refrigeracion;  // share of the area
  };
  struct Caso {
    std::vector<Servicio_> servicios;
  };
  // Shares follow installed capacity: 30 against 10 gives 0.75 and 0.25. In the mixed row the heat
  // pump with boiler weighs 15, the mean of 20 and 10, against 10, hence 0.6 and 0.4. Heating and
  // cooling are shared separately: 6 against 4, and 5 against 15. A share of 0.07 is the user's
  // entry of 7 kept as it is, out of 100. In the row with a seasonal-performance system both
  // services get the full heating area, so shares need not add up to 1.
  const std::vector<Caso> casos = {
      {{{"Calefaccion", "1 Caldera", 2, 24, 0, 0, 1, 0}}},
      {{{"Calefaccion", "1 Caldera", 1, 30, 0, 0, 0.75f, 0}, {"Calefaccion", "1 Caldera", 1, 10, 0, 0, 0.25f, 0}}},
      {{{"Calefaccion", "1 BC aire-agua + 1 Caldera", 1, 20, 10, 0, 0.6f, 0},
        {"Calefaccion", "1 BC aire-agua", 1, 0, 10, 0, 0.4f, 0}}},
      {{{"Calefaccion+Refrigeracion", "Equipo Split", 1, 0, 6, 5, 0.6f, 0.25f},
        {"Refrigeracion", "Equipo Split", 1, 0, 0, 15, 0, 0.75f},
        {"Calefaccion", "1 Caldera", 1, 4, 0, 0, 0.4f, 0}}},
      {{{"ACS", "1 Caldera", 1, 24, 0, 0, 0, 0}}},
      {{{"Calefaccion", "Rend. estacional", 1, 0, 0, 0, 1, 0.07f}, {"Calefaccion", "1 Caldera", 1, 20, 0, 0, 1, 0}}},
      {{{"Refrigeracion", "Rend. estacional", 1, 0, 0, 0, 0.07f, 0.07f}}},
  };
  for (std::size_t k = 0; k < casos.size(); ++k) {
    Edificio e;
    // Services are added in table order, because the results are matched to the rows by index.
    for (const Servicio_& s : casos[k].servicios) Servicio(e, s.tipo, s.seleccion, s.n, s.caldera, s.bc, s.frio);
    const std::vector<AreasServicio> a = AreasServidas(e, 100);
    for (std::size_t s = 0; s < a.size(); ++s) {
      EXPECT_NEAR(a[s].calefaccion, 100 * casos[k].servicios[s].calefaccion, 1e-3) << k << " " << s;
      EXPECT_NEAR(a[s].refrigeracion, 100 * casos[k].servicios[s].refrigeracion, 1e-3) << k << " " << s;
      EXPECT_FLOAT_EQ(a[s].acs, 7) << k;
    }
    EXPECT_FLOAT_EQ(e.GetSistemaResidencial(0)->GetSupCalefaccion(), 7);  // the user's entry stays
  }
}

class Cubre final : public InstalacionHora {
 public:
  float parte = 1;  // share of each load it meets
  int llamadas = 0;
  Cargas Simula(const HoraInstalacion&, Instalaciones&, Cargas c) override {
    ++llamadas;
    // Simula returns the load still unmet, not the load served: with parte = 1 nothing is left.
    return {c.acs * (1 - parte), c.calefaccion * (1 - parte), c.refrigeracion * (1 - parte)};
  }
};

TEST(DemandaReparto, CuotasYSistemasPorDefecto) {
  Instalaciones i1, i2, i3;
  AjustesReparto a;
  a.area = 100;
  a.equiposDefecto = true;
  a.rendimientoACS = a.rendimientoCalefaccion = 0.5f;
  a.rendimientoRefrigeracion = 2;
  struct Caso {
    float parte;
    bool sinRefrigeracion;
    float servidaCal, servidaRef;  // met
    float defectoCal, defectoRef;
    float consumoRef;
  };
  // Heating 10, cooling 10, hot water 5; two services each serving 40 m2 of 100.
  for (const Caso& c : {Caso{1, false, 8, 8, 2, 2, 1}, {0.5f, false, 4, 5, 6, 5, 2.5f}, {1, true, 8, 0, 2, 10, 0}}) {
    std::vector<ServicioReparto> s(2);
    for (auto& v : s) v.areas = {40, 40, 40};
    s[0].instalaciones = {&i1};
    s[1].instalaciones = {&i2};
    a.sinRefrigeracion = c.sinRefrigeracion;
    Cubre cubre;
    cubre.parte = c.parte;
    // Heating goes in as a negative load, while the results carry positive amounts.
    const SalidaReparto r = RepartoSistemasHora(s, a, 5, -10, 10, {}, cubre);
    // Each installation is simulated once in the hour, even when cooling is not charged.
    EXPECT_EQ(cubre.llamadas, 2);
    EXPECT_NEAR(r.pool.calefaccion, 8, 1e-5);
    EXPECT_NEAR(r.atendida.calefaccion, c.servidaCal, 1e-5) << c.parte;
    EXPECT_NEAR(r.atendida.refrigeracion, c.servidaRef, 1e-5) << c.parte;
    EXPECT_NEAR(r.sinServicio.calefaccion, 2, 1e-5);
    EXPECT_NEAR(r.defecto.calefaccion, c.defectoCal, 1e-5) << c.parte;
    EXPECT_NEAR(r.defecto.refrigeracion, c.defectoRef, 1e-5) << c.parte;
    EXPECT_NEAR(r.consumoDefecto.calefaccion, c.defectoCal / 0.5f, 1e-5);
    EXPECT_NEAR(r.consumoDefecto.refrigeracion, c.consumoRef, 1e-5);
    EXPECT_NEAR(r.consumoDefecto.acs, r.defecto.acs / 0.5f, 1e-5);
  }
  // Each installation of a service takes what the one before it left: 4 + 2 of 8.
  {
    std::vector<ServicioReparto> uno(1);
    uno[0].areas = {80, 80, 80};
    uno[0].instalaciones = {&i2, &i3};
    Cubre mitad;
    mitad.parte = 0.5f;
    EXPECT_NEAR(RepartoSistemasHora(uno, a, 0, -10, 0, {}, mitad).atendida.calefaccion, 6.0f, 1e-5);
  }
  // Cooling shares of the zone's whole load: 0.5 to the first service, 0.3 left to the second.
  class Anota final : public InstalacionHora {
   public:
    std::vector<float> frio;
    Cargas Simula(const HoraInstalacion&, Instalaciones&, Cargas c) override {
      frio.push_back(c.refrigeracion);
      // An empty result means that nothing is left unmet, so the first service uses up its 0.5 and
      // the pool of 0.8 keeps 0.3.
      return {};
    }
  } anota;
  std::vector<ServicioReparto> s(2);
  for (auto& v : s) v.areas = {40, 40, 40};
  s[0].instalaciones = {&i1};
  s[1].instalaciones = {&i2};
  // The last case of the table left this flag set; cooling would otherwise not reach the services.
  a.sinRefrigeracion = false;
  RepartoSistemasHora(s, a, 0, 0, 1, {}, anota);
  ASSERT_EQ(anota.frio.size(), 2u);
  EXPECT_NEAR(anota.frio[0], 0.5f, 1e-6);
  EXPECT_NEAR(anota.frio[1], 0.3f, 1e-6);
  // Without default equipment only hot water is booked.
  a.equiposDefecto = false;
  SinInstalaciones nada;
  const SalidaReparto r = RepartoSistemasHora(s, a, 5, -10, 10, {}, nada);
  EXPECT_FLOAT_EQ(r.consumoDefecto.calefaccion, 0);
  EXPECT_FLOAT_EQ(r.consumoDefecto.refrigeracion, 0);
  EXPECT_NEAR(r.consumoDefecto.acs, 10, 1e-5);
  // The unmet heating is still reported in full, 8 from the pool plus 2 outside it, although its
  // consumption stays at zero.
  EXPECT_NEAR(r.defecto.calefaccion, 10, 1e-5);
  // All the conditions are needed together: changing just the use, the purpose of the calculation
  // or the climate zone brings cooling back.
  EXPECT_TRUE(SinRefrigeracion("D1", 0, ObjetivoCalculo::Certificacion));
  EXPECT_FALSE(SinRefrigeracion("D1", 3, ObjetivoCalculo::Certificacion));
  EXPECT_FALSE(SinRefrigeracion("D1", 0, ObjetivoCalculo::Simulacion));
  EXPECT_FALSE(SinRefrigeracion("D3", 0, ObjetivoCalculo::Certificacion));
}

TEST(DemandaReparto, PasosDelIndicador) {
  struct Caso {
    int hora;
    int progreso;
    bool cambiaVisible, visible;
  };
  // 744 is the last hour of January and 8017 the first of December. A progreso of -1 marks an hour
  // without a step.
  for (const Caso& c : {Caso{1, -1, true, true},
                        {744, -1, true, true},
                        {745, 16, true, true},
                        {746, -1, false, false},
                        {8017, 100, false, false},
                        {8018, -1, true, false}}) {
    const PasoProgreso p = ProgresoHora(c.hora);
    EXPECT_EQ(p.progreso, c.progreso) << c.hora;
    EXPECT_EQ(p.cambiaVisible, c.cambiaVisible) << c.hora;
    // When visibility does not change, the table's last column is only filler and is not compared.
    if (p.cambiaVisible) {
      EXPECT_EQ(p.visible, c.visible) << c.hora;
    }
  }
}

TEST(DemandaReglas, ConductorHorario) {
  EXPECT_NEAR(CargaACSHora(10, 100, 10), 0.5811f, 1e-4);
  // Unmet loads are scaled by 1000, with heating negative.
  EXPECT_FLOAT_EQ(CargaNoAtendidaW(0.5f, 0.2f), -500.0f);  // both unmet: heating counts
  EXPECT_FLOAT_EQ(CargaNoAtendidaW(0, 0.2f), 200.0f);
  struct Caso {
    float t;
    bool calor, frio, ocupada;
    float desviacion;
  };
  // Set points are 20 and 25: 18 gives -2 and 27 gives 2. The deviation is zero inside the band,
  // when that mode is not allowed or when the zone is empty.
  for (const Caso& c : {Caso{18, true, true, true, -2},
                        {18, false, true, true, 0},
                        {18, true, true, false, 0},
                        {27, true, true, true, 2},
                        {27, true, false, true, 0},
                        {22, true, true, true, 0}})
    EXPECT_FLOAT_EQ(DesviacionConsigna(c.t, 20, 25, c.calor, c.frio, c.ocupada), c.desviacion) << c.t;
  Edificio e;
  Servicio(e, "ACS+Calefaccion+Refrigeracion", "Rend. estacional (agua)", 1, 0, 0, 0, 30);
  Servicio(e, "ACS", "1 Caldera", 1, 0, 0, 0, 20);
  Servicio(e, "Calefaccion", "1 Caldera", 1, 0, 0, 0, 50);
  // Only services whose type includes hot water count: 30 + 20. The heating boiler's own 50 is
  // left out.
  EXPECT_FLOAT_EQ(AreaACS(e), 50.0f);
}

}  // namespace
