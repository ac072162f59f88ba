// Default powers, the defaults of a new or refilled installation, the pump
// differences and flows, and the store of a panel entry.
#include <gtest/gtest.h>

#include "engine/instalaciones/TablaBombas.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "platform/RecordingDialog.h"
#include "systems/EntradaPanel.h"
#include "systems/PanelesServicio.h"
#include "systems/ValoresDefecto.h"

using namespace sistemas;

namespace {

// The two typologies decide whose power a block's default is: the individual one takes a single
// dwelling's share, the centralised one the whole block's.
constexpr const char* kInd = "Individual/Vivienda";
constexpr const char* kCen = "Centralizada/Bloque";

// A building of use `uso` in zone `zona` with `area` m2 in zone 0.
struct Casa {
  // Zone, area and use are what the default powers depend on. The location is read into a copy,
  // changed and set back, while the area is written straight through the pointer to the building's
  // zone.
  Casa(const char* zona, double area, int uso = 0) {
    Localizacion l = e.GetLocalizacion();
    l.zona_temperatura = zona;
    e.SetLocalizacion(l);
    e.GetRecinto(0)->Suelo_habitable_m2 = static_cast<float>(area);
    Datos([&](DatosGenerales& g) { g.Tipologia_edificio = uso; });
  }
  // Applies a change to a copy of the general data and stores it back. Fields the callable leaves
  // alone keep their value, so successive calls add up: a work mode set early in a test still
  // holds for every installation created later in it.
  template <class F>
  void Datos(F cambia) {
    DatosGenerales g = e.GetDatosGenerales();
    cambia(g);
    e.SetDatosGenerales(g);
  }
  // Writes the dwelling counts from the first typology onwards; typologies past the end of the
  // list keep their earlier count, and the list must not be longer than the building's typologies.
  // The bathrooms go to the first typology only.
  void Viviendas(std::initializer_list<int> n, int banos = 1) {
    Ventilacion v = e.GetVentilacion();
    int k = 0;
    for (int x : n) v.Tipologias[static_cast<std::size_t>(k++)].N_viviendas = x;
    v.Tipologias[0].N_cuartos_de_banyo = banos;
    e.SetVentilacion(v);
  }
  // Creates an installation as the window does: defaults of the kind first, then the service type,
  // then the fill in "Crear" mode. The result is a separate copy with the building's data at that
  // moment, so a test that changes the building must call this again to see the effect.
  Instalaciones Nueva(const char* tipo, const char* conf, const char* tipologia = kInd) {
    Instalaciones i = Instalaciones::CreaDefecto(tipo, tipologia);
    i.TipoServicio = tipo;
    RellenaValoresDefecto(e, i, "Crear", conf);
    return i;
  }
  Edificio e;
};

}  // namespace

// Power is area times a specific power in W/m2, divided by 1000 to give kW, and then shared or
// multiplied according to the building's use and the typology.
TEST(PotenciasDefecto, PorZonaAreaUsoYTipologia) {
  Instalaciones ind, cen;
  ind.TipoInstalacionesG = kInd;
  cen.TipoInstalacionesG = kCen;
  {
    Casa c("D3", 150);
    // 150 m2 x 55 W/m2 = 8.25 kW of heating; the cooling below uses 50 W/m2 and gives 7.5 kW.
    EXPECT_FLOAT_EQ(PotenciaDefectoCalefaccion(c.e, ind), 8.25f);
    EXPECT_FLOAT_EQ(PotenciaDefectoRefrigeracion(c.e, ind), 7.5f);
  }
  // In these cases heating follows the letter and cooling the digit: B4c and A4c differ in heating
  // (45 and 35) but share 60 in cooling. An unknown letter or digit gives 0, not an error.
  EXPECT_EQ(PotenciaEspecificaCalefaccion("B4c"), 45);
  EXPECT_EQ(PotenciaEspecificaRefrigeracion("B4c"), 60);
  EXPECT_EQ(PotenciaEspecificaCalefaccion("A4c"), 35);
  EXPECT_EQ(PotenciaEspecificaRefrigeracion("A4c"), 60);
  EXPECT_EQ(PotenciaEspecificaCalefaccion("alfa3c"), 10);
  EXPECT_EQ(PotenciaEspecificaCalefaccion("F3"), 0);  // no zone
  EXPECT_EQ(PotenciaEspecificaRefrigeracion("D5"), 0);
  {
    Casa bloque("C2", 1000, 1);
    bloque.Viviendas({4, 6});
    // 1000 m2 x 50 W/m2 = 50 kW, shared among 4 + 6 = 10 dwellings. The centralised case keeps the
    // full 50.
    EXPECT_FLOAT_EQ(PotenciaDefectoCalefaccion(bloque.e, ind), 5.0f);
    EXPECT_FLOAT_EQ(PotenciaDefectoCalefaccion(bloque.e, cen), 50.0f);
    // Without dwellings counted the block shares its power among one dwelling: no infinity.
    bloque.Viviendas({0, 0});
    EXPECT_FLOAT_EQ(PotenciaDefectoCalefaccion(bloque.e, ind), 50.0f);
  }
  {
    Casa vivienda("E1", 80, 2);
    vivienda.Datos([](DatosGenerales& g) { g.NVBloqueF = 20; });
    // Here the area is that of one dwelling, so the sharing runs the other way: 80 m2 x 60 W/m2 =
    // 4.8 kW for the dwelling, times the 20 dwellings of its block = 96 kW.
    EXPECT_FLOAT_EQ(PotenciaDefectoCalefaccion(vivienda.e, cen), 96.0f);
    EXPECT_FLOAT_EQ(PotenciaDefectoCalefaccion(vivienda.e, ind), 4.8f);
  }
  {
    Casa oficina("C2", 1000, 4);
    // Use 4 has no dwellings to share among, so both typologies give the same power.
    EXPECT_FLOAT_EQ(PotenciaDefectoCalefaccion(oficina.e, cen), 50.0f);
    EXPECT_FLOAT_EQ(PotenciaDefectoCalefaccion(oficina.e, ind), 50.0f);
  }
  Casa vacia("D3", 0);
  EXPECT_FLOAT_EQ(PotenciaDefectoCalefaccion(vacia.e, ind), 0.0f);
}

TEST(ValoresDefecto, CrearACSDeposito) {
  Casa c("D3", 100);
  c.Datos([](DatosGenerales& g) { g.ConsumoAgua_litros_dia = 120; });
  Instalaciones i = c.Nueva("ACS", "1 BC aire-agua");
  EXPECT_FLOAT_EQ(i.Volumen, 120.0f);
  EXPECT_FLOAT_EQ(i.QApoyoTermo, 2.0f);
  EXPECT_FLOAT_EQ(i.QApoyoEquipo, 2.0f);
  // Expected values written with three decimals are compared within half of the last one.
  EXPECT_NEAR(i.AintermbD, 0.691, 5e-4);
  EXPECT_NEAR(i.UA_deposito, 1.428, 5e-4);
  EXPECT_FLOAT_EQ(i.Long_tuberias, 30.0f);
  // Half the daily use heated by 45 degrees in one hour: 0.5 x 120 x 4.18 x 45 / 3600 = 3.135 kW.
  EXPECT_FLOAT_EQ(i.QcalorBC1, 3.135f);
  EXPECT_EQ(i.Distribucion, "Intercamb+Depósito");
  EXPECT_FLOAT_EQ(i.CaudalRET, 250.0f);  // no pipe loss yet: the minimum
  EXPECT_EQ(i.Fabricante, "Defecto");
  EXPECT_FLOAT_EQ(c.Nueva("ACS", "1 Caldera", kCen).Volumen, 60.0f);
  c.Datos([](DatosGenerales& g) { g.ConsumoAgua_litros_dia = 199; });
  // The backup power does not grow in proportion to use: 120 and 199 litres a day both give 2 kW,
  // and 1000 gives only 3.
  EXPECT_FLOAT_EQ(c.Nueva("ACS", "1 Termo electrico").QApoyoEquipo, 2.0f);
  c.Datos([](DatosGenerales& g) { g.ConsumoAgua_litros_dia = 1000; });
  EXPECT_FLOAT_EQ(c.Nueva("ACS", "1 Termo electrico").QApoyoEquipo, 3.0f);
  Casa pequena("D3", 16);
  EXPECT_FLOAT_EQ(pequena.Nueva("ACS", "1 Caldera").Long_tuberias, 15.0f);
  EXPECT_NEAR(c.Nueva("Calefaccion", "1 Caldera").PSBZ, 3.2, 1e-6);
}

TEST(ValoresDefecto, CrearPotenciaMinimaDelCalentador) {
  Casa c("D3", 100);
  c.Viviendas({1}, 1);
  c.Datos([](DatosGenerales& g) { g.ConsumoAgua_litros_dia = 120; });
  Instalaciones i = c.Nueva("ACS", "1 Calentador");
  // The demand of 120 litres alone would give 3.135 kW; the minimum for one bathroom raises it to
  // 10, and to 16 for two. The second generator's field is raised as well, although this
  // configuration has a single heater.
  EXPECT_FLOAT_EQ(i.QcalorCaldera1, 10.0f);
  EXPECT_FLOAT_EQ(i.QcalorCaldera2, 10.0f);
  // 83.6 is 4.18 x 20, the heat a litre of water gives up over 20 degrees, so 10 kW needs about
  // 431 l/h.
  EXPECT_NEAR(i.CaudalGEN1, 10 * 3600 / 83.6, 1e-3);
  c.Viviendas({1}, 2);
  EXPECT_FLOAT_EQ(c.Nueva("ACS", "1 Calentador").QcalorCaldera1, 16.0f);
  // A boiler of 20 kW is above the minimum: it keeps its power.
  c.Datos([](DatosGenerales& g) { g.ConsumoAgua_litros_dia = 20 * 3600 / (0.5 * 4.18 * 45); });
  // The daily use set above is the demand rule solved for 20 kW, about 766 litres. The building
  // still has two bathrooms here, so the minimum to beat is 16.
  EXPECT_NEAR(c.Nueva("ACS", "1 Caldera").QcalorCaldera1, 20.0, 1e-4);
}

TEST(ValoresDefecto, CrearCalefaccionYRefrigeracion) {
  Casa c("D1", 100);  // heating 5.5 kW, cooling 1 kW
  Instalaciones split = c.Nueva("Calefaccion+Refrigeracion", "Equipo Split");
  // Three units of 2 kW cover the 5.5 kW of heating.
  EXPECT_EQ(split.NEquipos, 3);
  EXPECT_FLOAT_EQ(split.QcalorBC1, 2.0f);
  EXPECT_FLOAT_EQ(split.WeCalor1, 1.0f);
  EXPECT_FLOAT_EQ(split.QFrioSen1, 1.5f);
  EXPECT_FLOAT_EQ(split.QFrioTot1, 2.0f);
  EXPECT_FLOAT_EQ(split.WeFrio1, 0.9f);
  EXPECT_FLOAT_EQ(split.Distanciaext_int, 4.0f);
  EXPECT_FLOAT_EQ(split.CaudalVent, 1375.0f);
  // Derived from the whole 5.5 kW load, not from the units' 3 x 2 kW: 5.5 x 3600 / (4.18 x 5) =
  // 947.4.
  EXPECT_NEAR(split.CaudalSBZ, 947.4, 0.05);
  EXPECT_NEAR(split.CaudalGEN1, 947.4, 0.05);

  // Boilers of at least 16 kW.
  EXPECT_FLOAT_EQ(c.Nueva("Calefaccion", "1 BC aire-agua").QcalorCaldera1, 16.0f);
  Casa grande("C2", 400);  // 20 kW
  EXPECT_FLOAT_EQ(grande.Nueva("Calefaccion", "1 BC aire-agua").QcalorCaldera2, 20.0f);

  Instalaciones nueva = c.Nueva("Calefaccion", "1 Caldera");
  // A new building gets a difference of 15 degrees, and an existing one 20, as checked after the
  // work mode changes.
  EXPECT_FLOAT_EQ(nueva.saltoGenerador, 15.0f);
  EXPECT_FLOAT_EQ(nueva.TimpCalor, 50.0f);
  c.Datos([](DatosGenerales& g) { g.Modo_trabajo = ModoTrabajo::Existente; });
  EXPECT_FLOAT_EQ(c.Nueva("Calefaccion", "1 Caldera").saltoGenerador, 20.0f);

  // The combined kind gets the pumps, and the rest as a new panel shows it.
  Instalaciones t = c.Nueva("ACS+Calefaccion+Refrigeracion", "1 BC aire-agua");
  EXPECT_FLOAT_EQ(t.PGEN1, 2.0f);
  EXPECT_FLOAT_EQ(t.RendRET, 0.55f);
  EXPECT_FLOAT_EQ(t.QcalorBC1, 10.0f);
}

// Refilling corrects a power below its minimum and tells the user once; a power already above it
// is kept in silence.
TEST(ValoresDefecto, RellenarYSusAvisos) {
  platform::RecordingDialog rec;
  Casa c("D3", 100);
  c.Viviendas({1}, 1);
  struct Caso {
    const char* conf;
    int banos;
    float potencia;
    float esperada;
    // Null when the refill must not say anything.
    const char* aviso;
  };
  const Caso casos[] = {
      {"1 Calentador", 1, 8, 10, "En viviendas con 1 baño se considera una potencia mínima de calentador de 10 kW"},
      {"1 Calentador", 2, 12, 16, "En viviendas con 2 baños se considera una potencia mínima de calentador de 16 kW"},
      {"1 Calentador", 2, 18, 18, nullptr},
  };
  for (const Caso& k : casos) {
    // Must come before the creation and the refill, since both read the number of bathrooms from
    // the building.
    c.Viviendas({1}, k.banos);
    Instalaciones i = c.Nueva("ACS", k.conf);
    // Set after creation, which would otherwise have put its own default there. The messages are
    // then cleared so that only those of the refill are counted.
    i.QcalorCaldera1 = k.potencia;
    rec.messages.clear();
    RellenaValoresDefecto(c.e, i, "Rellenar");
    EXPECT_FLOAT_EQ(i.QcalorCaldera1, k.esperada) << k.potencia;
    // Asserted, not just expected, because the first message is read next.
    ASSERT_EQ(rec.messages.size(), k.aviso ? 1u : 0u) << k.potencia;
    if (k.aviso) {
      EXPECT_EQ(rec.messages[0].text, k.aviso);
    }
  }
  Instalaciones termo = c.Nueva("ACS", "1 Termo electrico");
  // Below the 1 kW minimum of the electric resistance, so the refill must raise it.
  termo.QApoyoEquipo = 0.5f;
  rec.messages.clear();
  RellenaValoresDefecto(c.e, termo, "Rellenar");
  EXPECT_FLOAT_EQ(termo.QApoyoEquipo, 1.0f);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, "Se obliga como mínimo a que la potencia de la resistencia eléctrica seade 1 kW");

  // Radiators of a boiler: hotter water in an existing building.
  Instalaciones cal = c.Nueva("Calefaccion", "1 Caldera");
  cal.Emisor = "Radiadores";
  RellenaValoresDefecto(c.e, cal, "Rellenar");
  // The emitter matters: creation gave 50 in a new building, and radiators raise it to 60, then to
  // 70 once the building is an existing one.
  EXPECT_FLOAT_EQ(cal.TimpCalor, 60.0f);
  EXPECT_FLOAT_EQ(cal.saltoZona, 15.0f);
  EXPECT_FLOAT_EQ(cal.saltoGenerador, 20.0f);
  // The flow must follow the power the refill leaves in the field, so it is computed from that
  // field and not from a fixed number.
  EXPECT_NEAR(cal.CaudalGEN1, cal.QcalorCaldera1 * 3600 / 83.6, 1e-2);
  c.Datos([](DatosGenerales& g) { g.Modo_trabajo = ModoTrabajo::Existente; });
  RellenaValoresDefecto(c.e, cal, "Rellenar");
  EXPECT_FLOAT_EQ(cal.TimpCalor, 70.0f);
  EXPECT_FLOAT_EQ(cal.saltoZona, 20.0f);

  // Another mode changes nothing, curves included.
  Instalaciones antes = cal;
  // Creation stores "Defecto" here, so a different name would reveal an unrecognised mode that
  // still wrote defaults.
  antes.Fabricante = "Marca";
  Instalaciones despues = antes;
  RellenaValoresDefecto(c.e, despues, "Otro");
  EXPECT_EQ(despues, antes);
}

// Power, flow and temperature difference are tied by kW x 3600 = 4.18 x l/h x degrees. With a
// generator power and a flow given, the difference is derived; the seasonal configuration fixes
// the difference and derives the flow.
TEST(TablaBombas, DiferenciasYCaudalesDerivados) {
  Instalaciones cal;
  cal.TipoServicio = "Calefaccion";
  cal.Seleccion = "1 Caldera";
  cal.QcalorCaldera1 = 24;
  cal.CaudalGEN1 = 1000;
  DerivaBombas(cal, 10, 0);
  // 24 x 3600 / (4.18 x 1000) = 20.67.
  EXPECT_NEAR(cal.DTGEN1, 20.67, 5e-3);

  Instalaciones est;
  est.TipoServicio = "Calefaccion";
  est.Seleccion = "Rend. estacional (agua)";
  DerivaBombas(est, 10, 0);
  EXPECT_FLOAT_EQ(est.DTSBZ, 5.0f);
  // The seasonal kind has no generator power, so the load of 10 kW passed in is used with the 5
  // degrees: 10 x 3600 / (4.18 x 5).
  EXPECT_NEAR(est.CaudalSBZ, 36000 / 20.9, 1e-2);

  Instalaciones bc;
  bc.TipoServicio = "Calefaccion+Refrigeracion";
  bc.Seleccion = "1 BC aire-agua";
  bc.QFrioTot1 = 8;
  bc.QcalorBC1 = 6;
  bc.CaudalSBZ = 1000;
  DerivaBombas(bc, 0, 0);
  // With both heating and cooling the larger power rules, 8 and not 6.
  EXPECT_NEAR(bc.DTSBZ, 8 * 3.6 / 4.18, 1e-4);

  Instalaciones acs;
  acs.TipoServicio = "ACS";
  acs.Retorno = "Con retorno";
  acs.Long_tuberias = 50;
  acs.Pot_perdida_m_tub = 0.2f;
  acs.TimpACS = 60;
  acs.CaudalRET = 300;
  DerivaBombas(acs, 0, 0);
  // The return pump carries the pipe loss: 50 m x 0.2 x 40 degrees = 0.4 kW, and 0.4 x 3600 /
  // (4.18 x 300) = 1.148. The 40 is the supply's 60 less 20.
  EXPECT_NEAR(acs.DTRET, 1.148, 5e-4);

  Instalaciones t;
  t.TipoServicio = "ACS+Calefaccion+Refrigeracion";
  t.Seleccion = "1 BC aire-agua";
  t.QcalorBC1 = 5;
  t.CaudalSBZ = 100;
  const Instalaciones antes = t;
  DerivaBombas(t, 10, 10);
  // The combined kind is left untouched even though it has a power, a flow and loads to derive
  // from.
  EXPECT_EQ(t, antes);
}

// The flow the pump rule gives the largest generator a page takes is within the pump table's
// range: a project saved with it reopens with it, untold.
TEST(ValoresDefecto, ElCaudalDerivadoDelMayorGeneradorCabeEnLaTablaDeBombas) {
  const TFunBas::Parametro& caudal = *TFunBas::BuscaParametro("CaudalBomba");
  const float mayor = TFunBas::BuscaParametro("QTCal")->maximo;
  // One load stands for both heating and cooling below, so the two limits must agree for it to be
  // the largest of each.
  ASSERT_EQ(TFunBas::BuscaParametro("QTRef")->maximo, mayor);
  for (const char* tipo : {"Calefaccion", "Refrigeracion", "Calefaccion+Refrigeracion"}) {
    SCOPED_TRACE(tipo);
    Instalaciones i;
    i.TipoServicio = tipo;
    i.Seleccion = "Rend. estacional (agua)";
    DerivaBombas(i, mayor, mayor);
    EXPECT_GT(i.CaudalSBZ, 500000.0f);  // beyond the table's old end
    EXPECT_LE(i.CaudalSBZ, caudal.maximo);
    // Writes the flow as a whole number and reads it back under the same key, since rounding to
    // text could also push a value past the limit.
    EXPECT_TRUE(TFunBas::ParametroLeido(platform::formatFixed(i.CaudalSBZ, 0), "CaudalBomba").has_value());
  }
}

// The field keeps the full precision typed and only the edit is rounded: 0.555 is stored while
// "0,56" is shown.
TEST(EntradaPanel, GuardaLoTecleado) {
  platform::RecordingDialog rec;
  const Entrada rend = AlmacenaEntrada("0,555", "RendB", 2, ',', 0.8f);
  EXPECT_EQ(rend.texto, "0,56");
  EXPECT_FLOAT_EQ(rend.valor, 0.555f);
  EXPECT_TRUE(rec.messages.empty());
  // A refused text leaves the field's value, whole, and the edit shows it; one message says why.
  struct Caso {
    const char* texto;
    const char* clave;
    int decimales;
    float anterior;
    const char* mostrado;
  };
  // The refusals have different causes: a fraction, a stray letter, a value below the minimum, an
  // empty text, and a number too large for a float, whose limit is about 3.4e38.
  const Caso casos[] = {
      {"12,7", "NEmisores", 0, 3, "3"},     // a fraction in a count
      {"12a", "RendB", 2, 0.555f, "0,56"},  // the field keeps its three decimals
      {"-5", "NEmisores", 0, 3, "3"},      {"", "RendB", 2, 0.8f, "0,80"}, {"1e39", "RendB", 2, 0.8f, "0,80"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    rec.clear();
    const Entrada e = AlmacenaEntrada(c.texto, c.clave, c.decimales, ',', c.anterior);
    EXPECT_EQ(e.texto, c.mostrado);
    EXPECT_FLOAT_EQ(e.valor, c.anterior);
    ASSERT_EQ(rec.messages.size(), 1u);
    // Only the common ending is searched for, because the reason given before it differs from row
    // to row.
    EXPECT_NE(rec.messages[0].text.find("se mantiene el valor anterior"), std::string::npos);
  }
}

TEST(PanelesServicio, MapaDeOpciones) {
  // The recirculation hours are stored as the item index.
  const EnlaceLista* horas = OpcionPanel("ACS+Calefaccion", "CB24hMixto");
  ASSERT_NE(horas, nullptr);
  // This choice is bound to a numeric field through a member pointer, so reordering its items
  // would change the meaning of stored values.
  EXPECT_EQ(horas->indice, &CamposInstalacion::NHretorno);
  // Which choices refill the defaults.
  EXPECT_TRUE(OpcionPanel("ACS", "CBTipoCalderaACS")->rellena);
  // Refilling is a property of each panel's own entry: the boiler choice refills in the hot-water
  // panel but not in this one, so it can't be inferred from similar control names.
  EXPECT_FALSE(OpcionPanel("Calefaccion", "CBTipoCalderaCale")->rellena);
  EXPECT_TRUE(OpcionPanel("Refrigeracion", "CBTipoBCRefri2")->rellena);
  EXPECT_FALSE(OpcionPanel("Calefaccion+Refrigeracion", "CBTipoBCCaleRefri")->rellena);
  EXPECT_TRUE(OpcionPanel("Calefaccion", "RGEmisorCale")->rellena);
  EXPECT_FALSE(OpcionPanel("ACS", "RGRetornoACS")->rellena);
  // A combo of another kind's panel stores nothing.
  EXPECT_EQ(OpcionPanel("ACS+Calefaccion", "RGRetornoACS"), nullptr);
  EXPECT_EQ(OpcionPanel("Calefaccion", "CBCombRDCale2"), nullptr);
  // The cooling emitters show their first item when none matches.
  EXPECT_EQ(OpcionPanel("Refrigeracion", "RGEmisorRefriVRV")->sinCoincidencia, SinCoincidencia::Primero);
  // Here a stored text that matches no item leaves the choice without a selection instead of
  // falling back to the first.
  EXPECT_EQ(OpcionPanel("Calefaccion", "RGEmisorCale")->sinCoincidencia, SinCoincidencia::Ninguno);
}
