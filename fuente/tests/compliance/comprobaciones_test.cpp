// The building-code checks over small buildings of their own: the cases of each check
// as tables, and the invariants of the condensation check.
#include "compliance/Comprobaciones.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/AyudasVentana.h"
#include "compliance/CorridaHE.h"
#include "constructions/ArbolXml.h"
#include "constructions/AsignaComposicion.h"
#include "constructions/Capas.h"
#include "funbas/Exigencias.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Psicrometria.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "reports/Informe.h"

namespace {

using namespace cumplimiento;

std::string Minusculas(std::string t) {
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

// A new single-family house of 150 m2 with nothing in its envelope.
struct Casa {
  Casa() {
    DatosGenerales g = e.GetDatosGenerales();
    g.Modo_trabajo = ModoTrabajo::Nuevo;
    g.Tipon50 = "Teorico";
    e.SetDatosGenerales(g);
    Recinto& z = *e.GetRecinto(0);
    z.Suelo_habitable_m2 = 150;
    z.Volumen_total_m3 = 450;
  }
  void Obra(const std::string& modo, const std::string& tipo) {
    DatosGenerales g = e.GetDatosGenerales();
    g.Modo_trabajo = ModoTrabajoDeTexto(modo).value();
    g.TipoCalculoHE = tipo;
    e.SetDatosGenerales(g);
  }
  void Uso(int tipologia) {
    DatosGenerales g = e.GetDatosGenerales();
    g.Tipologia_edificio = tipologia;
    e.SetDatosGenerales(g);
  }
  Recinto& z() { return *e.GetRecinto(0); }
  Edificio e;
  BaseCalculo b;
};

// --- HE0 -----------------------------------------------------------------------

TEST(HE0, VeredictosDeHorasYEnergiaPrimaria) {
  struct Caso {
    std::string modo, obra;
    float horasCal, horasRef, ocupacion, epTotal, limiteTotal;
    const char *horas, *total;
    bool resaltada;
  };
  const Caso casos[] = {
      {"Nuevo", "", 40, 0, 1000, 50, 50, "Cumple", "Cumple", false},  // exactly 4 %, exactly the limit
      {"Nuevo", "", 40, 1, 1000, 50.01f, 50, "No Cumple", "No Cumple", true},
      // No occupied hours: no share of them to compare.
      {"Nuevo", "", 0, 0, 0, 10, 50, "No Aplicable", "Cumple", false},
      {"Nuevo", "", 1, 0, 0, 10, 50, "No Aplicable", "Cumple", false},
      {"Existente", "Reforma <25% envolvente", 900, 0, 1000, 90, 50, "No Aplicable", "No Aplicable", false},
  };
  for (const Caso& c : casos) {
    Casa casa;
    casa.Obra(c.modo, c.obra);
    casa.z().HorasOcupacion = c.ocupacion;
    casa.b.OtrosResultados[ResultadoBC::HorasBajoConsigna] = c.horasCal;
    casa.b.OtrosResultados[ResultadoBC::HorasSobreConsigna] = c.horasRef;
    casa.b.Mes(MensualBC::EPTotalCalefaccion)[0] = c.epTotal;
    casa.b.OtrosResultados[ResultadoBC::LimiteEPTotal] = c.limiteTotal;
    casa.b.OtrosResultados[ResultadoBC::LimiteViviendaGlobalEPNR] = 100;
    const ResultadoHE0 r = ComprobacionHE0(casa.e, casa.b, ',');
    EXPECT_EQ(r.horas.textoVeredicto, c.horas) << c.horasCal << " " << c.ocupacion;
    EXPECT_EQ(r.total.textoVeredicto, c.total) << c.epTotal;
    EXPECT_EQ(r.resaltada, c.resaltada);
    // The figures are there whether the section applies or not.
    EXPECT_EQ(r.textoEPTotal, platform::complianceFixed(c.epTotal, 5, 2, ','));
  }
}

// --- HE3 -----------------------------------------------------------------------

TEST(HE3, IluminanciaPotenciaMaximaYVEII) {
  struct Caso {
    int uso;
    float potencia, veii, veiiMax;
    double lux, pmax;
    const char *vPotencia, *vVeii;
    bool resaltada;
  };
  const Caso casos[] = {
      {0, 50, 9, 1, 0, 0, "", "", false},  // residential: exempt whatever its figures
      {5, 12, 2.5f, 3, 480, 10, "No cumple", "Cumple", true},
      {5, 5, 0, 3, 100, 10, "Cumple", "Cumple", false},     // VEII 0: 100 lux, no division
      {5, 12, 2, 3, 600, 10, "No cumple", "Cumple", true},  // Tabla 3.2-HE3: 600 lux takes the lower limit
      {5, 12.02f, 2, 3, 601, 25, "Cumple", "Cumple", false},
      {5, 11.98f, 2, 3, 599, 10, "No cumple", "Cumple", true},
      {5, 10, 5, 5, 200, 10, "Cumple", "Cumple", false},  // equal to both limits
      {5, 10.01f, 5, 5, 200.2, 10, "No cumple", "Cumple", true},
      {5, 5, 3, 2.5f, 166.7, 10, "Cumple", "No cumple", true},
  };
  for (const Caso& c : casos) {
    DatosGenerales g;
    g.Tipologia_edificio = c.uso;
    g.EPotIluMax = c.potencia;
    g.VEII = c.veii;
    g.VEIIMax = c.veiiMax;
    const ResultadoHE3 r = ComprobacionHE3(g, ',');
    EXPECT_EQ(r.etiquetas[3], c.vPotencia) << c.potencia << " " << c.veii;
    EXPECT_EQ(r.etiquetas[6], c.vVeii) << c.potencia << " " << c.veii;
    EXPECT_EQ(r.resaltada, c.resaltada) << c.potencia << " " << c.veii;
    if (c.uso < 3) {
      EXPECT_EQ(r.etiquetas[0], "No es de aplicación en edificios residenciales");
      continue;
    }
    EXPECT_NEAR(r.iluminancia, c.lux, 0.1);
    EXPECT_EQ(r.potenciaMaxima, c.pmax);
    // The sentence names the limit the rule takes.
    EXPECT_NE(r.etiquetas[1].find(c.pmax == 25 ? "mayor de 600 lux la potencia máxima son 25,00 W/m2"
                                               : "menor o igual a 600 lux la potencia máxima son 10,00 W/m2"),
              std::string::npos);
  }
}

// --- HE4 -----------------------------------------------------------------------

TEST(HE4, PorcentajeRenovableContraSuMinimo) {
  struct Caso {
    double diaria;
    bool obra;
    double SD, STot, RT, minimo;
    const char* veredicto;
    const char* mostrado;
  };
  const Caso casos[] = {
      {99, true, 1000, 1000, 900, 60, "No aplicable", "90,0"},
      {100, true, 1000, 1000, 900, 60, "No aplicable", "90,0"},  // the code: above 100 l/day
      {101, true, 1000, 1000, 900, 60, "Cumple", "90,0"},
      {5000, false, 1000, 1000, 900, 70, "No aplicable", "90,0"},
      {200, true, 1000, 1000, 1500, 60, "Cumple", "100,0"},     // more renewable than demand
      {200, true, 1000, 1000, 599.9, 60, "No cumple", "59,9"},  // shown as compared, never "60,0"
      {200, true, 1000, 1000, 600, 60, "Cumple", "60,0"},
      {200, true, 0, 0, 500, 60, "No cumple", "0,0"},  // no demand: no division
      // The share is over the demand with the losses of storage and return loop, as the code counts it.
      {200, true, 1000, 1200, 720, 60, "Cumple", "60,0"},
      {200, true, 1000, 3000, 1000, 60, "No cumple", "33,3"},
  };
  for (const Caso& c : casos) {
    const FilaHE f = PorcentajeRenovableHE4(c.diaria, c.obra, c.SD, c.STot, c.RT, c.minimo, ',');
    EXPECT_EQ(f.textoVeredicto, c.veredicto) << c.diaria << " " << c.RT;
    EXPECT_EQ(f.textoValor, c.mostrado) << c.diaria << " " << c.RT;
  }
}

// HE0 and HE4 ask the same rule of the type of work: only its "SI" applies a section, so an
// existing building with no type of work is checked by neither.
TEST(HE4, AplicaComoHE0PorElTipoDeObra) {
  struct Caso {
    const char *modo, *obra;
    bool he0, he4;
  };
  const Caso casos[] = {
      {"Nuevo", "", true, true},
      {"Existente", "", false, false},
      {"Existente", "Ampliación", true, false},
      {"Existente", "Reforma <25% envolvente + ACS", false, true},
      {"Existente", "Cambio de uso", true, true},
      {"Existente", "no es un tipo de obra", false, false},
  };
  for (const Caso& c : casos) {
    Casa casa;
    casa.Uso(1);
    casa.Obra(c.modo, c.obra);
    Ventilacion v = casa.e.GetVentilacion();
    v.Tipologias[0].N_viviendas = 10;
    v.Tipologias[0].N_dormitorios_dobles = 3;
    casa.e.SetVentilacion(v);
    const ResultadoHE4 he4 = ComprobacionHE4(casa.e, casa.b, ',');
    ASSERT_GT(he4.demandaDiaria, 101) << "the demand alone would apply HE4";
    EXPECT_EQ(ComprobacionHE0(casa.e, casa.b, ',').aplica, c.he0) << c.modo << " " << c.obra;
    EXPECT_EQ(he4.fila.veredicto != Veredicto::NoAplicable, c.he4) << c.modo << " " << c.obra;
  }
}

// An office whose hot-water criterion is "Otros" (outside the code's table) is checked on the
// litres typed, the demand known by experience, and the page says so.
TEST(HE4, OficinaOtrosConLosLitrosIndicados) {
  struct Caso {
    const char* criterio;
    float litros;
    double demanda, minimo;
    bool aplica, nota;
  };
  const Caso casos[] = {
      {"Otros", 2000, 2000, 60, true, true},
      {"Otros", 6000, 6000, 70, true, true},
      {"Otros", 100, 100, 60, false, true},      // the code: above 100 l/day
      {"Oficinas", 2000, 50, 60, false, false},  // 500 m2 at 20 m2/person, 2 l each: the table's
  };
  for (const Caso& c : casos) {
    Casa casa;
    casa.Uso(5);
    DatosGenerales g = casa.e.GetDatosGenerales();
    g.CriterioACS = c.criterio;
    g.Nm2_p = 20;
    g.ConsumoAgua_litros_dia = c.litros;
    casa.e.SetDatosGenerales(g);
    casa.z().Suelo_habitable_m2 = 500;
    const ResultadoHE4 r = ComprobacionHE4(casa.e, casa.b, ',');
    EXPECT_NEAR(r.demandaDiaria, c.demanda, 1e-3) << c.criterio << " " << c.litros;
    EXPECT_EQ(r.minimo, c.minimo) << c.litros;
    EXPECT_EQ(r.fila.veredicto != Veredicto::NoAplicable, c.aplica) << c.criterio << " " << c.litros;
    std::string notas;
    for (const std::string& n : r.notas) notas += n;
    EXPECT_EQ(notas.find("con el consumo indicado") != std::string::npos, c.nota) << notas;
    // The typed litres are the reference: no run at another demand.
    if (c.nota) {
      EXPECT_FALSE(ConsumoBajoReferenciaACS(casa.e));
    }
  }
}

// A house of 140 l/day (one dwelling of four bedrooms) with 150 kWh of hot water a month,
// solar heat `solar` and heat-pump ambient energy `ambiente` a month; the heat pump's year
// as its installation books it.
struct CasaACS : Casa {
  CasaACS() {
    Ventilacion v = e.GetVentilacion();
    v.Tipologias[0].N_viviendas = 1;
    v.Tipologias[0].N_dormitorios_dobles = 4;
    e.SetVentilacion(v);
    for (int m = 1; m <= 12; ++m) b.Mes(MensualBC::DemandaACS)[static_cast<std::size_t>(m)] = 1;
    b.FactoresEPR[FactorBC::Energiasolartermica] = 1;
  }
  void Solar(float mes) {
    for (int m = 1; m <= 12; ++m) b.Mes(MensualBC::EnergiaCaptada)[static_cast<std::size_t>(m)] = mes;
  }
  // A heat pump giving 150 kWh a month at a seasonal figure `scop`.
  void BombaCalor(float scop) {
    auto* s = new SistemaResidencial("BC ACS", 150, 0, 0, "ACS");
    s->AnadeInstalacion(Instalaciones::CreaDefecto("ACS"));
    e.AnadeSistemaResidencial(s);
    Instalaciones& i = *s->GetInstalacion(0);
    const float consumo = 1800 / scop;
    i.TotalesAnuales[TotalInstalacion::ACSGen1] = {consumo, 1800};
    i.AmbienteAnual[0] = 1800 - consumo;
    for (int m = 1; m <= 12; ++m)
      b.Mes(MensualBC::MedioAmbienteACS)[static_cast<std::size_t>(m)] = (1800 - consumo) / 12;
  }
};

TEST(HE4, EnergiaAmbienteSoloDeBombasConSCOPSuficiente) {
  struct Caso {
    float solar, scop;  // kWh a month; 0: no heat pump
    const char *veredicto, *porcentaje, *nota;
    bool cuenta;  // its ambient energy counts
  };
  const Caso casos[] = {
      {105, 0, "Cumple", "70,0", "", false},  // collectors only
      {0, 3, "Cumple", "66,6", "SCOPdhw 3,00 >= 2,50", true},
      {0, 2.5f, "Cumple", "60,0", "SCOPdhw 2,50 >= 2,50", true},  // the threshold itself counts
      // A pump of 2,5 whose year's sums give 2,49996: compared as printed, it counts.
      {45, 2.49996f, "Cumple", "89,9", "SCOPdhw 2,50 >= 2,50", true},
      {45, 2.494f, "No cumple", "30,0", "SCOPdhw 2,49 < 2,50", false},
      {0, 2.031f, "No cumple", "0,0", "SCOPdhw 2,03 < 2,50", false},
      {45, 2.4f, "No cumple", "30,0", "SCOPdhw 2,40 < 2,50", false},  // the collectors' share alone
      {45, 2.6f, "Cumple", "91,5", "SCOPdhw 2,60 >= 2,50", true},
  };
  for (const Caso& c : casos) {
    CasaACS casa;
    casa.Solar(c.solar);
    if (c.scop > 0) casa.BombaCalor(c.scop);
    const ResultadoHE4 r = ComprobacionHE4(casa.e, casa.b, ',');
    EXPECT_NEAR(r.demandaDiaria, 140, 1e-3);
    EXPECT_EQ(r.fila.textoVeredicto, c.veredicto) << c.solar << " " << c.scop;
    EXPECT_EQ(r.fila.textoValor, c.porcentaje) << c.solar << " " << c.scop;
    EXPECT_EQ(r.bombas.size(), c.scop > 0 ? 1u : 0u);
    std::string notas;
    for (const std::string& n : r.notas) notas += n;
    EXPECT_NE(notas.find(c.nota), std::string::npos) << notas;
    // The ambient row holds only what counts.
    EXPECT_NEAR(r.renovable[0][12], c.cuenta ? 1800 - 1800 / c.scop : 0, 0.5) << c.scop;
  }
}

// HE4 3.1 (4): a dedicated heat pump's ambient energy counts from a declared SCOPdhw of 2,5;
// the declared figure is compared as typed and printed with its decimals.
TEST(HE4, SCOPDeclaradoDeUnaBombaDedicada) {
  struct Caso {
    float declarado;
    const char* nota;
    bool cuenta;
  };
  const Caso casos[] = {
      {2.4952f, "SCOPdhw 2,4952 < 2,50", false}, {2.496f, "SCOPdhw 2,496 < 2,50", false},
      {2.499f, "SCOPdhw 2,499 < 2,50", false},   {2.5f, "SCOPdhw 2,50 >= 2,50", true},
      {2.65f, "SCOPdhw 2,65 >= 2,50", true},
  };
  for (const Caso& c : casos) {
    CasaACS casa;
    // The run's year of a pump of 2,5 whatever it declares: the declared figure decides.
    casa.BombaCalor(2.5f);
    Instalaciones& i = *casa.e.GetSistemaResidencial(0)->GetInstalacion(0);
    i.Seleccion = "1 BC aire-agua dedicada";
    i.SCOP = c.declarado;
    const ResultadoHE4 r = ComprobacionHE4(casa.e, casa.b, ',');
    ASSERT_EQ(r.bombas.size(), 1u);
    EXPECT_TRUE(r.bombas[0].declarado);
    EXPECT_EQ(r.bombas[0].cuenta, c.cuenta) << c.declarado;
    std::string notas;
    for (const std::string& n : r.notas) notas += n;
    EXPECT_NE(notas.find(c.nota), std::string::npos) << notas;
    EXPECT_EQ(r.fila.textoVeredicto, c.cuenta ? "Cumple" : "No cumple") << c.declarado;
    EXPECT_NEAR(r.renovable[0][12], c.cuenta ? 1800 - 1800 / 2.5 : 0, 0.5) << c.declarado;
  }
  // With a point for a decimal separator, the same figures.
  CasaACS casa;
  casa.BombaCalor(2.5f);
  Instalaciones& i = *casa.e.GetSistemaResidencial(0)->GetInstalacion(0);
  i.Seleccion = "1 BC aire-agua dedicada";
  i.SCOP = 2.4952f;
  EXPECT_EQ(ComprobacionHE4(casa.e, casa.b, '.').bombas[0].textoScop, "2.4952");
}

// --- HE5 -----------------------------------------------------------------------

TEST(HE5, PotenciaFotovoltaicaMinima) {
  struct Caso {
    int uso;
    const char *modo, *obra;
    float area, cubierta, captadores, instalada;
    const char* veredicto;
    double pmin, pc;
  };
  const Caso casos[] = {
      // New buildings above 1000 m2, of any use: 0,010 kW/m2, 0,005 for private residential.
      {5, "Nuevo", "", 1000, 1000, 0, 0, "No es de aplicación", 0, 0},
      {5, "Nuevo", "", 1200, 1000, 0, 0, "NO CUMPLE", 12, 50},
      {5, "Nuevo", "", 1200, 1000, 0, 12, "CUMPLE", 12, 50},
      {1, "Nuevo", "", 999, 600, 0, 0, "No es de aplicación", 0, 0},
      {1, "Nuevo", "", 1200, 600, 0, 0, "NO CUMPLE", 6, 30},
      {1, "Nuevo", "", 1200, 600, 0, 6, "CUMPLE", 6, 30},
      // No cap: a large office needs its whole figure, unless its roof gives less.
      {5, "Nuevo", "", 12000, 4000, 0, 100, "NO CUMPLE", 120, 200},
      {5, "Nuevo", "", 12000, 4000, 0, 120, "CUMPLE", 120, 200},
      {5, "Nuevo", "", 12000, 1000, 100, 40, "CUMPLE", 120, 40},  // 0,1 x (500 - 100)
      {5, "Nuevo", "", 4000, 1000, 600, 0, "CUMPLE", 40, 0},      // collectors over half the roof
      // Existing buildings by their type of work.
      {5, "Existente", "", 3200, 1000, 0, 0, "No es de aplicación", 0, 0},
      {5, "Existente", "Reforma <25% envolvente", 3200, 1000, 0, 0, "No es de aplicación", 0, 0},
      {5, "Existente", "Reforma >25% envolvente + Clima + ACS", 3200, 1000, 0, 0, "NO CUMPLE", 32, 50},
      {5, "Existente", "Cambio de uso", 3200, 1000, 0, 50, "CUMPLE", 32, 50},
  };
  for (const Caso& c : casos) {
    Casa casa;
    casa.Uso(c.uso);
    casa.Obra(c.modo, c.obra);
    DatosGenerales g = casa.e.GetDatosGenerales();
    g.PotPico_FV = c.instalada;
    g.N_colec_term = c.captadores > 0 ? 10 : 0;
    g.Sup_colec_term = c.captadores / 10;
    casa.e.SetDatosGenerales(g);
    casa.z().Suelo_habitable_m2 = c.area;
    // Half flat and sunlit, half pitched to the south; the shaded part never counts.
    casa.z().AreaCubiertaHzSol[0] = c.cubierta / 2;
    casa.z().AreaCubiertaIncl[1][3] = c.cubierta / 2;
    casa.z().AreaCubiertaHzSombra[0] = 1000;
    const ResultadoHE5 r = ComprobacionHE5(casa.e, ',');
    EXPECT_EQ(r.etiquetas[4], c.veredicto) << c.uso << " " << c.obra << " " << c.area << " " << c.instalada;
    EXPECT_NEAR(r.pmin, c.pmin, 1e-3) << c.area;
    EXPECT_NEAR(r.pc, c.pc, 1e-3) << c.area;
    EXPECT_EQ(r.resaltada, std::string(c.veredicto) == "NO CUMPLE");
    // The useful area stands for the constructed one, and the page says what that may hide.
    EXPECT_NE(r.nota.find("superficie construida mayor puede elevar la potencia mínima"), std::string::npos);
  }
  Casa casa;
  DatosGenerales g = casa.e.GetDatosGenerales();
  g.PotPico_FV = 3;
  casa.e.SetDatosGenerales(g);
  const ResultadoHE5 r = ComprobacionHE5(casa.e, ',');
  EXPECT_EQ(r.etiquetas[3], "La potencia pico instalada es de 3,00 kW");
  EXPECT_TRUE(r.visibles[3]);

  // An office of two zones of 600 m2: the building's whole area and roof, as HE2 counts them.
  Casa oficina;
  oficina.Uso(5);
  oficina.z().Suelo_habitable_m2 = 600;
  oficina.z().AreaCubiertaHzSol[0] = 300;
  auto* otra = new Recinto();
  otra->Suelo_habitable_m2 = 600;
  otra->AreaCubiertaHzSol[0] = 300;
  oficina.e.AnadeRecinto(otra);
  const ResultadoHE5 o = ComprobacionHE5(oficina.e, ',');
  EXPECT_EQ(o.area, 1200);
  EXPECT_EQ(o.cubierta, 600);
  EXPECT_EQ(o.etiquetas[4], "NO CUMPLE");
  EXPECT_NEAR(o.preq, 12, 1e-6);
}

// --- HE2 -----------------------------------------------------------------------

TEST(HE2, TextosAreasYEficiencias) {
  Casa casa;
  casa.z().Suelo_habitable_m2 = 120;
  BaseCalculo& b = casa.b;
  b.Mes(MensualBC::DemandaCalefaccion)[0] = 40;
  b.Mes(MensualBC::EFinalCalefaccion)[0] = 30;
  b.Mes(MensualBC::EFinalRefrigeracion)[0] = 10;
  b.Mes(MensualBC::EFinalACS)[0] = 20;
  b.Mes(MensualBC::EmisionesCalefaccion)[0] = 1000;
  // January: heating demand 1 kWh/m2 (booked negative) over 60 kWh; no cooling energy.
  b.Mes(MensualBC::DemandaCalefaccion)[1] = -1;
  b.Mes(MensualBC::EFinalCalefaccion)[1] = 60;
  b.Mes(MensualBC::DemandaRefrigeracion)[7] = 0.5;
  // February: heating demand without energy counts in the demand only.
  b.Mes(MensualBC::DemandaCalefaccion)[2] = -0.5;
  b.FactoresEPR[FactorBC::ElectricidadPeninsular] = 0.331f;
  const ResultadoHE2 r = ResumenHE2(casa.e, b, ',');
  EXPECT_EQ(r.vistas[0].subtitulo.substr(0, 58), "Demanda sensible por servicio (kWh/m2 año):   Calef. 40,0");
  EXPECT_NE(r.vistas[0].titulo.find("Calef. 4800,0"), std::string::npos) << r.vistas[0].titulo;
  EXPECT_EQ(r.vistas[1].titulo, "Energía Final Total: 60,00 (kWh/m2 año) que supone un total de 7200,0 (kWh/año)");
  // Emissions of 120000 kg: precision 5 goes to exponent notation.
  EXPECT_NE(r.vistas[5].titulo.find("E+05"), std::string::npos) << r.vistas[5].titulo;
  EXPECT_DOUBLE_EQ(r.vistas[0].barras[0][0], -120);  // heating bars below the axis
  EXPECT_DOUBLE_EQ(r.eficiencias[0].barras[0][0], 200);
  EXPECT_DOUBLE_EQ(r.eficiencias[0].barras[0][1], 0);
  EXPECT_NEAR(r.eficiencias[0].anual[0], 100.0 * 180 / 60, 1e-3);
  EXPECT_EQ(r.eficiencias[0].anual[1], 0);  // no cooling energy
  EXPECT_NEAR(r.eficiencias[0].total, 100.0 * (180 + 60) / 60, 1e-3);
  EXPECT_EQ(r.factores[1][2], "0,331");
  EXPECT_EQ(r.factores[5][1], "0,000");  // each column at its three decimals

  // A tertiary building of two zones: the demand over both, the totals over zone 0.
  casa.Uso(5);
  casa.z().Suelo_habitable_m2 = 100;
  auto* otra = new Recinto();
  otra->Suelo_habitable_m2 = 50;
  casa.e.AnadeRecinto(otra);
  const ResultadoHE2 t = ResumenHE2(casa.e, b, ',');
  EXPECT_EQ(t.A, 150);
  EXPECT_EQ(t.A0, 100);
  EXPECT_NE(t.vistas[1].titulo.find("6000,0"), std::string::npos);
}

// --- maximum U values ---------------------------------------------------------------

TEST(ValoresMaximos, FilasPorTipoDeElemento) {
  LimitesHE1 l;
  l.maximos.valor.fill(0.6f);
  l.maximos.valor[6] = 2.3f;  // windows
  l.maximos.valor[8] = 3.0f;  // doors
  l.maximos.valor[12] = 27;   // permeability
  l.maximos.valor[3] = 0;     // party walls: a limit of 0
  struct Caso {
    std::string modo, obra;
    bool marca;
    const char *muro, *veredicto;
  };
  const Caso casos[] = {
      {"Nuevo", "", false, "0,60", "Cumple"},
      // A row that judged nothing reached no verdict.
      {"Existente", "Reforma <25% envolvente", false, "---", "No aplicable"},
      {"Existente", "Reforma <25% envolvente", true, "0,60", "Cumple"},
      {"Existente", "Obra sin tipo", true, "---", "No aplicable"},  // no answer: nothing counts
  };
  for (const Caso& c : casos) {
    Casa casa;
    casa.Obra(c.modo, c.obra);
    casa.b.FigurasElementos[FiguraBC::UMuroExt2] = 0.60f;
    casa.z().AreaMuroExt[1][AreaS] = 10;
    casa.z().MarcasRehabilitacion[RMuroExt1Reh + 1] = c.marca ? 1 : 0;
    const ResultadoValoresMaximos r = ComprobacionValoresMaximos(casa.e, casa.b, l, ',');
    EXPECT_EQ(r.filas[0].textoValor, c.muro) << c.obra << c.marca;
    EXPECT_EQ(r.filas[0].textoLimite, "0,60");
    EXPECT_EQ(r.filas[0].textoVeredicto, c.veredicto);
  }

  Casa casa;
  // A wall above its limit without area, a shaded roof and an interior partition with
  // no area: only the partition counts.
  casa.b.FigurasElementos[FiguraBC::UMuroExt1] = 1.5f;
  casa.b.FigurasElementos[FiguraBC::UTechoExt1] = 1.5f;
  casa.z().AreaCubiertaHzSombra[0] = 30;
  casa.e.GetComposicion(25)->U = 0.55f;
  // A window group of U above its door limit, then a door.
  Huecos& ventana = *casa.e.GetHuecos(0);
  ventana.Permeabilidad_Ventanas = 9;
  ventana.GetColumna(0)->AnadeVentanas(2, &casa.z());
  auto* puerta = new Huecos(&casa.e);
  puerta->Tipo_de_hueco = 1;
  puerta->Permeabilidad_Ventanas = 60;
  puerta->GetColumna(3)->AnadeVentanas(1, &casa.z());
  casa.e.AnadeHuecos(puerta);
  // A party wall of area with any U fails its limit of 0.
  casa.b.FigurasElementos[FiguraBC::UMuroOtro1] = 0.1f;
  casa.z().AreaMuroAdiabatico[0] = 5;
  const ResultadoValoresMaximos r = ComprobacionValoresMaximos(casa.e, casa.b, l, ',');
  EXPECT_EQ(r.filas[0].textoValor, "---");
  EXPECT_EQ(r.filas[5].textoValor, "---");
  EXPECT_EQ(r.filas[9].textoValor, "0,55");
  EXPECT_EQ(r.filas[3].textoVeredicto, "No cumple");
  EXPECT_TRUE(r.filas[6].valor.has_value());
  EXPECT_TRUE(r.filas[8].valor.has_value());
  EXPECT_FALSE(r.filas[7].valor.has_value());  // no shop window
  EXPECT_EQ(r.filas[12].textoValor, "9,00");   // the door's permeability takes no part
  EXPECT_FALSE(r.cumple);
}

// Walls renewed to U 0,35 (limit 0,41) and marked; the roof (0,45 > 0,35), the ground
// (1,32 > 0,65) and the windows (2,88 > 1,80, permeability 50 > 27) left as they were.
struct Reformada : Casa {
  Reformada() {
    b.FigurasElementos[FiguraBC::UMuroExt1] = 0.35f;
    z().AreaMuroExt[0][AreaS] = 80;
    z().MarcasRehabilitacion[RMuroExt1Reh] = 1;
    b.FigurasElementos[FiguraBC::UTechoExt1] = 0.45f;
    z().AreaCubiertaHzSol[0] = 60;
    b.FigurasElementos[FiguraBC::UEqSueloTerr1] = 1.32f;
    z().AreaSueloTerreno[0] = 60;
    Huecos& h = *e.GetHuecos(0);
    h.Ancho_m = h.Alto_m = 1;
    h.Permeabilidad_Ventanas = 50;
    h.GetColumna(3)->AnadeVentanas(4, &z());
    l.maximos.valor = {0.41f, 0.65f, 0.65f, 0.65f, 0.41f, 0.35f, 1.8f, 2.7f, 5.7f, 1.2f, 1.2f, 0.85f, 27};
  }
  bool VentanaPasa() const { return TFunBas::UHueco(e, 1, 0, 0) <= 1.8f; }
  LimitesHE1 l;
};

// HE1 3.1.1.2 and 3.1.3.3: in a reform, of whatever share of the envelope, the limits judge
// only what is renewed; a change of use or an extension judges every element.
TEST(ValoresMaximos, EnReformasSoloLoRenovado) {
  for (std::string_view tipo : TFunBas::kTiposObra) {
    for (const bool ventanaRenovada : {false, true}) {
      Reformada casa;
      casa.Obra("Existente", std::string(tipo));
      casa.e.GetHuecos(0)->HuecoReh = ventanaRenovada ? 1 : 0;
      ASSERT_FALSE(casa.VentanaPasa());
      const ResultadoValoresMaximos r = ComprobacionValoresMaximos(casa.e, casa.b, casa.l, ',');
      const bool reforma = tipo.starts_with("Reforma");
      const std::string nombre = std::string(tipo) + (ventanaRenovada ? " + ventana" : "");
      EXPECT_EQ(r.filas[0].textoVeredicto, "Cumple") << nombre;
      for (const std::size_t fila : {1u, 5u})  // ground, roof: untouched
        EXPECT_EQ(r.filas[fila].textoVeredicto, reforma ? "No aplicable" : "No cumple") << nombre << " " << fila;
      // The window and its permeability; the renewed walls' margin of 80 x 0,06 = 4,8 W/K does not
      // cover the window's excess over its limit (HE1 3.1.1.2).
      ASSERT_GT(4 * (TFunBas::UHueco(casa.e, 1, 0, 0) - 1.8), 4.8);
      for (const std::size_t fila : {6u, 12u})
        EXPECT_EQ(r.filas[fila].textoVeredicto, reforma && !ventanaRenovada ? "No aplicable" : "No cumple")
            << nombre << " " << fila;
      EXPECT_EQ(r.cumple, reforma && !ventanaRenovada) << nombre;
      ResultadoHE1 he1;
      he1.maximos = r;
      EXPECT_EQ(ResumeHE1(casa.e, he1).LabelVMG, r.cumple ? "Cumple U valores máximos" : "No Cumple U valores máximos")
          << nombre;
    }
  }
}

// HE1 3.1.1.2, its last paragraph: in a reform the table's values may be exceeded when K with
// the final U of the renewed elements does not exceed K with the table's values. 125 m2 of
// walls renewed to 0,45 (limit 0,41) with 60 m2 of roof renewed to 0,20 (limit 0,35):
// 125 x 0,04 - 60 x 0,15 = -4,0 W/K, so the walls pass; with the roof at 0,30, +2,0 W/K, they
// do not. Outside a reform each element meets its own limit.
TEST(ValoresMaximos, ReformaCompensadaEnK) {
  struct Caso {
    const char *modo, *obra;
    float cubierta;
    double exceso;  // W/K; NaN: no reform
    const char *muros, *resumen;
  };
  const double nada = std::nan("");
  const Caso casos[] = {
      {"Existente", "Reforma >25% envolvente", 0.20f, -4.0, "Cumple por K (3.1.1.2)",
       "Cumple U valores máximos (compensación en K"},
      {"Existente", "Reforma <25% envolvente", 0.20f, -4.0, "Cumple por K (3.1.1.2)",
       "Cumple U valores máximos (compensación en K"},
      {"Existente", "Reforma >25% envolvente", 0.30f, 2.0, "No cumple", "No Cumple U valores máximos"},
      {"Existente", "Reforma <25% envolvente + Clima", 0.30f, 2.0, "No cumple", "No Cumple U valores máximos"},
      {"Existente", "Ampliación", 0.20f, nada, "No cumple", "No Cumple U valores máximos"},
      {"Nuevo", "", 0.20f, nada, "No cumple", "No Cumple U valores máximos"},
  };
  for (const Caso& c : casos) {
    Casa casa;
    casa.Obra(c.modo, c.obra);
    casa.b.FigurasElementos[FiguraBC::UMuroExt1] = 0.45f;
    casa.z().AreaMuroExt[0][AreaS] = 100;
    casa.z().AreaMuroExt[0][AreaE] = 25;
    casa.z().MarcasRehabilitacion[RMuroExt1Reh] = 1;
    casa.b.FigurasElementos[FiguraBC::UTechoExt1] = c.cubierta;
    casa.z().AreaCubiertaHzSol[0] = 60;
    casa.z().MarcasRehabilitacion[RCubiertaExt1Reh] = 1;
    LimitesHE1 l;
    l.maximos.valor = {0.41f, 0.65f, 0.65f, 0.65f, 0.41f, 0.35f, 1.8f, 2.7f, 5.7f, 1.2f, 1.2f, 0.85f, 27};
    ResultadoHE1 r;
    r.maximos = ComprobacionValoresMaximos(casa.e, casa.b, l, ',');
    const std::string nombre = std::string(c.obra) + " " + std::to_string(c.cubierta);
    EXPECT_EQ(r.maximos.excesoK.has_value(), !std::isnan(c.exceso)) << nombre;
    if (r.maximos.excesoK) {
      EXPECT_NEAR(*r.maximos.excesoK, c.exceso, 1e-4) << nombre;
    }
    EXPECT_EQ(r.maximos.filas[0].textoVeredicto, c.muros) << nombre;
    EXPECT_EQ(r.maximos.filas[5].textoVeredicto, "Cumple") << nombre;
    EXPECT_EQ(ResumeHE1(casa.e, r).LabelVMG.rfind(c.resumen, 0), 0u) << nombre;
    // The table the report prints, and the report's own row, say the same.
    EXPECT_NE(DocumentoValorMaximo(r).find("CUMPLIMIENTO=\"" + std::string(c.muros) + "\""), std::string::npos);
    EXPECT_EQ(informe::CumplimientoDe(r).Transmitancias[1].Cumplimiento, c.muros) << nombre;
  }
}

// Outside HE1's scope (an existing building with no type of work) every HE1 row and
// summary reads "No aplicable", whatever the figures, and no tab is highlighted.
TEST(ResumenHE1, SinTipoDeObraNadaAplica) {
  for (const char* tipo : {"", "no es un tipo de obra"}) {
    Reformada casa;
    casa.Obra("Existente", tipo);
    casa.z().MarcasRehabilitacion[RMuroExt1Reh] = 0;
    casa.e.GetComposicion(0)->U = 2;  // fRsi 0,5: fails at any class
    Construccion k = casa.e.GetConstruccion();
    k.fi_Puentes_forjados = 0.1f;
    casa.e.SetConstruccion(k);
    casa.b.CalculoCompleto = true;
    casa.l.indicadores.zona = "D3";
    casa.l.indicadores.K1 = casa.l.indicadores.K4 = 0.1f;
    const ResultadoHE1 r = ComprobacionHE1(casa.e, casa.b, casa.l, ',');
    for (const FilaHE& f : r.maximos.filas) {
      EXPECT_EQ(f.veredicto, Veredicto::NoAplicable) << f.concepto;
      EXPECT_EQ(f.textoVeredicto, "No aplicable") << f.concepto;
    }
    ASSERT_FALSE(r.condensacion.cerramientos.empty());
    for (const CerramientoCondensacion& c : r.condensacion.cerramientos) EXPECT_EQ(c.textoVeredicto, "No aplicable");
    for (const PuenteTermico& p : r.puentes.puentes) EXPECT_EQ(p.textoVeredicto, "No aplicable") << p.tipo;
    const ResumenHE1& s = r.resumen;
    for (const std::string* t : {&s.LabelKg, &s.Labelnv50, &s.Labelq_A3, &s.LabelPTG, &s.LabelCCG, &s.LabelVMG})
      EXPECT_EQ(Minusculas(*t), "no aplicable") << *t;
    EXPECT_FALSE(s.resaltaHE1 || s.resaltaLimites || s.resaltaCondensaciones || s.resaltaMaximos);
    // The result table the report prints says it too.
    const std::string tabla = DocumentoValorMaximo(r) + DocumentoPuentesTermicos(r) + DocumentoCondensacion(r);
    EXPECT_EQ(tabla.find("\"Cumple\""), std::string::npos);
    // The figures are still there.
    EXPECT_EQ(r.maximos.filas[5].textoValor, "---");
    EXPECT_GT(r.condensacion.cerramientos[0].fRsi, 0);
  }
}

// --- K, n50, qsol,jul ---------------------------------------------------------------

huecos::IndicadoresHE1 Indicadores(double K, double comp, double Klim) {
  huecos::IndicadoresHE1 i;
  i.Aext = 100;
  i.UAext = 100 * K;
  i.K = K;
  i.compacidad = comp;
  i.Klim = Klim;
  return i;
}

TEST(K, VeredictoYAplicabilidad) {
  struct Caso {
    std::string modo, obra;
    double K, Klim;
    const char* comparacion;
    bool cumple;
  };
  const Caso casos[] = {
      {"Nuevo", "", 0.5, 0.5, "Como Kedificio (0,500) <= Klimite(0,500) ", true},
      {"Nuevo", "", 0.5001, 0.5, "Como Kedificio (0,500) > Klimite(0,500)  ", false},
      {"Existente", "Reforma <25% envolvente", 0.9, 0.5, "No Aplicable", true},
  };
  for (const Caso& c : casos) {
    Casa casa;
    casa.Obra(c.modo, c.obra);
    LimitesHE1 l;
    l.indicadores.zona = "D3";
    const ResultadoK r = ComprobacionK(casa.e, casa.b, Indicadores(c.K, 1.5, c.Klim), l, ',');
    EXPECT_EQ(r.textoComparacion, c.comparacion);
    EXPECT_EQ(r.cumple, c.cumple);
    EXPECT_DOUBLE_EQ(r.K, c.K);  // kept whatever the verdict
    EXPECT_EQ(r.rejilla[4][2], "");
  }
}

// The volume and the areas as typed, at two decimals and at three, in the table and the
// compactness line alike; the ratio at its own three.
TEST(K, LaCompacidadMuestraLasCifrasTecleadas) {
  struct Caso {
    float volumen, muro, cubierta, suelo;
    const char* linea;
    const char* aext;
    const char* aterr;
  };
  const Caso casos[] = {
      {450.75f, 180.25f, 160.13f, 40.75f, "= 450,75/381,13 = 1,183m", "340,38", "40,75"},
      {1729.35f, 180.25f, 160.13f, 40.755f, "= 1729,35/381,135 = 4,537m", "340,380", "40,755"},
      {450.0f, 180.0f, 160.0f, 40.0f, "= 450,0/380,00 = 1,184m", "340,00", "40,00"},
  };
  for (const Caso& c : casos) {
    Casa casa;
    casa.z().Volumen_total_m3 = c.volumen;
    casa.z().AreaMuroExt[0][1] = c.muro;
    casa.z().AreaCubiertaHzSol[0] = c.cubierta;
    casa.z().AreaSueloTerreno[0] = c.suelo;
    LimitesHE1 l;
    l.indicadores.zona = "D3";
    const ResultadoK r = ComprobacionK(casa.e, casa.b, huecos::CalculaIndicadoresHE1(casa.e, 0, {}), l, ',');
    EXPECT_NE(r.textoCompacidad.find(c.linea), std::string::npos) << r.textoCompacidad;
    EXPECT_EQ(r.rejilla[1][2], c.aext);
    EXPECT_EQ(r.rejilla[2][2], c.aterr);
  }
}

// HE1 3.1.1.6: heating and cooling demands both below 15 kWh/m2 exclude the building from K,
// a verdict of its own on the page and in the summary.
TEST(K, ExencionPorDemandasBajas) {
  struct Caso {
    float calefaccion, refrigeracion;
    bool completo, exento;
  };
  const Caso casos[] = {{14.9f, 14.9f, true, true},
                        {15, 10, true, false},  // the code: below 15
                        {10, 15, true, false},
                        {0, 0, false, false}};  // no run: no demands to exempt on
  const char* kExento = "Exento: demandas de calefacción y refrigeración < 15 kWh/m²";
  for (const Caso& c : casos) {
    for (const char* tipo : {"", "Reforma >25% envolvente", "Reforma <25% envolvente"}) {
      Casa casa;
      casa.Obra(*tipo ? "Existente" : "Nuevo", tipo);
      casa.b.CalculoCompleto = c.completo;
      casa.b.Mes(MensualBC::DemandaCalefaccion)[0] = c.calefaccion;
      casa.b.Mes(MensualBC::DemandaRefrigeracion)[0] = c.refrigeracion;
      LimitesHE1 l;
      l.indicadores.zona = "D3";
      ResultadoHE1 r;
      r.K = ComprobacionK(casa.e, casa.b, Indicadores(0.9, 1.5, 0.5), l, ',');
      const bool kq = std::string_view(tipo) != "Reforma <25% envolvente";
      EXPECT_EQ(r.K.exento, kq && c.exento) << c.calefaccion << " " << c.refrigeracion << " " << tipo;
      EXPECT_EQ(r.K.cumple, !kq || c.exento);
      const ResumenHE1 s = ResumeHE1(casa.e, r);
      EXPECT_EQ(s.LabelKg, !kq ? "No Aplicable" : c.exento ? kExento : "No Cumple K edificio") << tipo;
      EXPECT_EQ(s.resaltaLimites, kq && !c.exento);
    }
  }
}

TEST(K, LimitePorCompacidadYColumnas) {
  // Limits of the zone as the tables give them: K1 0.5, K4 0.8; renovation 0.6 / 0.9.
  struct Caso {
    std::string modo, obra;
    int uso;
    double volumen;  // over 100 m2 of wall
    double Klim;
  };
  const Caso casos[] = {
      {"Nuevo", "", 0, 50, 0.5},
      {"Nuevo", "", 0, 100, 0.5},
      {"Nuevo", "", 0, 250, 0.65},
      {"Nuevo", "", 0, 400, 0.8},
      {"Nuevo", "", 0, 600, 0.8},
      {"Existente", "Cambio de uso", 0, 100, 0.6},
      {"Existente", "Ampliación", 0, 100, 0.5},
      {"Nuevo", "", 5, 100, 0.54},  // other uses: their own table (zone D)
  };
  for (const Caso& c : casos) {
    Casa casa;
    casa.Obra(c.modo, c.obra);
    casa.Uso(c.uso);
    casa.e.GetComposicion(0)->U = 0.5f;
    casa.z().AreaMuroExt[0][AreaN] = 100;
    casa.z().Volumen_total_m3 = static_cast<float>(c.volumen);
    huecos::LimitesIndicadores li;
    li.zona = "D3";
    const bool reforma = huecos::ColumnasReforma(casa.e.GetDatosGenerales());
    li.K1 = reforma ? 0.6f : 0.5f;
    li.K4 = reforma ? 0.9f : 0.8f;
    if (c.uso >= 3) li.K1 = 0.54f, li.K4 = 0.70f;
    const auto ind = huecos::CalculaIndicadoresHE1(casa.e, 0, li);
    ASSERT_TRUE(ind.Klim.has_value());
    EXPECT_NEAR(*ind.Klim, c.Klim, 1e-6) << c.volumen << " " << c.obra;
  }
  ASSERT_TRUE(huecos::KlimOtrosUsos("alfa3c").has_value());
  EXPECT_FLOAT_EQ((*huecos::KlimOtrosUsos("alfa3c"))[0], 0.96f);
  EXPECT_FLOAT_EQ((*huecos::KlimOtrosUsos("E1"))[1], 0.59f);
  EXPECT_FALSE(huecos::KlimOtrosUsos("Z9").has_value());
}

TEST(N50, AplicacionYVeredicto) {
  struct Caso {
    std::string modo;
    int uso;
    float superficie;
    std::string tipo;
    float medido;
    double n50teorico, lim;
    bool aplica, cumple, rejilla;
  };
  const Caso casos[] = {
      {"Existente", 0, 500, "Teorico", 0, 5, 4, false, true, false},
      {"Nuevo", 0, 120, "Teorico", 0, 5, 4, false, true, false},
      {"Nuevo", 0, 120.01f, "Teorico", 0, 4, 4, true, true, true},  // equal to the limit passes
      {"Nuevo", 0, 200, "Teorico", 0, 4.001, 4, true, false, true},
      {"Nuevo", 0, 200, "Medido", 0, 9, 4, true, true, false},    // the measured value as entered, 0 too
      {"Nuevo", 5, 500, "Teorico", 0, 9, 4, false, true, false},  // private residential only
  };
  for (const Caso& c : casos) {
    Casa casa;
    casa.Obra(c.modo, "");
    casa.Uso(c.uso);
    DatosGenerales g = casa.e.GetDatosGenerales();
    g.Tipon50 = c.tipo;
    g.Valorn50 = c.medido;
    casa.e.SetDatosGenerales(g);
    casa.z().Suelo_habitable_m2 = c.superficie;
    huecos::IndicadoresHE1 ind = Indicadores(0.5, 3, 0.6);
    ind.n50Aplica = c.modo == "Nuevo" && c.superficie > 120 && c.uso < 3;
    ind.n50Medido = c.tipo == "Medido";
    ind.n50 = ind.n50Medido ? c.medido : c.n50teorico;
    ind.n50Lim = c.lim;
    ResultadoK k;
    k.compacidad = 3;
    const ResultadoN50 r = ComprobacionN50(casa.e, ind, k, ',');
    EXPECT_EQ(r.aplica, c.aplica) << c.modo << c.superficie;
    EXPECT_EQ(r.cumple, c.cumple) << c.modo << c.superficie;
    EXPECT_EQ(!r.rejilla[1][1].empty(), c.rejilla);
    if (!c.aplica) {
      EXPECT_EQ(std::make_pair(r.n50, r.n50lim), std::make_pair(0.0, 0.0));
      EXPECT_EQ(r.textoComparacion.find("CUMPLE"), std::string::npos) << r.textoComparacion;
    }
    // HE1 3.1.3 (4): where n50 has no limit the summary says so, never "Cumple".
    ResultadoHE1 he1;
    he1.n50 = r;
    EXPECT_EQ(ResumeHE1(casa.e, he1).Labelnv50, !c.aplica  ? "No aplicable"
                                                : c.cumple ? "Cumple el valor de relación cambio aire"
                                                           : "No Cumple el valor de relación cambio aire")
        << c.modo << c.superficie << " " << c.uso;
  }
}

TEST(ControlSolar, LimiteInclusivo) {
  Casa casa;
  for (double q : {0.0, 2.0, 2.0001}) {
    huecos::IndicadoresHE1 ind;
    ind.qEdificio = q;
    ind.qLimite = 2.0;
    const ResultadoControlSolar r = ComprobacionControlSolar(casa.e, ind, ',');
    EXPECT_EQ(r.cumple, q <= 2.0) << q;
  }
}

// --- condensation ------------------------------------------------------------------

TEST(Condensacion, FactorMinimoPorClaseHigrometrica) {
  struct Caso {
    int clase;
    double thetaE, thetaSi, fRsi;
  };
  const Caso casos[] = {{0, 5, 14.09, 0.606},
                        {1, 0, 15.95, 0.797},
                        {2, 0, 17.86, 0.893},
                        {0, 0, 14.09, 0.704},
                        {7, 5, 14.09, 0.606}};  // any other class is class 3
  for (const Caso& c : casos) {
    const FactorMinimo f = FactorTemperaturaMinimo(c.clase, c.thetaE);
    EXPECT_NEAR(f.thetaSiMin, c.thetaSi, 0.01) << c.clase;
    EXPECT_NEAR(f.fRsiMin, c.fRsi, 0.001) << c.clase;
  }
  const FactorMinimo f = FactorTemperaturaMinimo(0, 5);
  EXPECT_NEAR(f.pi, 1286, 1);
  EXPECT_NEAR(f.psatMin, 1607, 1);
  EXPECT_EQ(FactorTemperaturaMinimo(0, 20).fRsiMin, 0);
  EXPECT_EQ(FactorTemperaturaMinimo(0, 17).fRsiMin, 0);  // negative: 0
}

// A building at 5 degC and 700 Pa outdoors in January, class 3.
struct Invierno : Casa {
  Invierno() {
    DatosAguaRed a = e.GetDatosAguaRed();
    a[DatosAguaRed::TemperaturaExteriorEnero] = 5;
    a[DatosAguaRed::PresionVaporExteriorEnero] = 700;
    e.SetDatosAguaRed(a);
  }
  // Gives the building 10 m2 of the closure of a tested slot.
  void Usa(int ranura) {
    Recinto& z = *e.GetRecinto(0);
    if (ranura <= 4) z.AreaMuroExt[static_cast<std::size_t>(ranura)][0] = 10;
    if (ranura >= 15 && ranura <= 17) z.AreaCubiertaHzSol[static_cast<std::size_t>(ranura - 15)] = 10;
    if (ranura >= 18 && ranura <= 20) z.AreaCubiertaIncl[static_cast<std::size_t>(ranura - 18)][0] = 10;
    if (ranura >= 21 && ranura <= 22) z.AreaCubiertaTerreno[static_cast<std::size_t>(ranura - 21)] = 10;
    if (ranura >= 34 && ranura <= 35) z.AreaSueloExt[static_cast<std::size_t>(ranura - 34)] = 10;
  }
  // A composition of (thickness, conductivity, vapour factor) layers, U from its resistances,
  // in a slot the building uses.
  void Compone(int ranura, const std::string& nombre, std::vector<std::array<float, 3>> capas, double rse, double rsi) {
    Usa(ranura);
    composicion& c = *e.GetComposicion(ranura);
    c.Nombre = nombre;
    c.VaciaCapas();
    double r = rse + rsi;
    for (const auto& k : capas) {
      auto* m = new material(nombre + std::to_string(r), k[0], k[1], 1000, 1000, "", 0, k[2], "", "", "NO", "M");
      e.AnadeMaterial(m, &c);
      r += k[0] / k[1];
    }
    c.U = static_cast<float>(1 / r);
  }
};

const std::vector<std::array<float, 3>> kMuro = {{0.015f, 1.3f, 10}, {0.115f, 0.7f, 10}, {0.015f, 0.57f, 10}};

TEST(Condensacion, FilasCarasYDuplicados) {
  Invierno b;
  b.Compone(0, "Muro A", {{0.2f, 0.5f, 10}}, 0.04, 0.13);
  b.Compone(1, "Muro A", {{0.2f, 0.5f, 10}}, 0.04, 0.13);  // same name: tested once
  b.Compone(15, "Cubierta", kMuro, 0.04, 0.1);
  b.Compone(18, "Cubierta", kMuro, 0.04, 0.1);  // same group as 15: skipped
  b.Compone(21, "Cubierta", kMuro, 0.04, 0.1);  // another group: tested
  const ResultadoCondensacion r = ComprobacionCondensacion(b.e);
  ASSERT_EQ(r.cerramientos.size(), 3u);
  EXPECT_EQ(r.cerramientos[0].tipo, "MuroExt1");
  EXPECT_EQ(r.cerramientos[1].tipo, "TechoExt1");
  EXPECT_EQ(r.cerramientos[2].tipo, "TechoTerr1");
  // One layer: two faces, the exterior one at pe and the interior one at pi.
  const CerramientoCondensacion& m = r.cerramientos[0];
  ASSERT_EQ(m.presion.size(), 2u);
  EXPECT_NEAR(m.presion[0], 700, 1e-6);
  EXPECT_NEAR(m.presion[1], r.pi, 1e-6);
  EXPECT_GT(m.saturacion[1], m.saturacion[0]);
  EXPECT_NEAR(m.fRsi, 1 - 0.25 * b.e.GetComposicion(0)->U, 1e-4);  // 1/7.69 inside, 0,13 in U
}

TEST(Condensacion, EmpateDeFRsiFalla) {
  Invierno b;
  const double fmin = static_cast<float>(FactorTemperaturaMinimo(0, 5).fRsiMin);
  b.Usa(0);
  b.e.GetComposicion(0)->VaciaCapas();
  b.e.GetComposicion(0)->U = static_cast<float>((1 - fmin) / 0.25);
  const ResultadoCondensacion r = ComprobacionCondensacion(b.e);
  ASSERT_EQ(r.cerramientos.size(), 1u);
  if (r.cerramientos[0].fRsi <= fmin) {
    EXPECT_FALSE(r.cerramientos[0].cumple);
    EXPECT_FALSE(r.cumple);
  }
}

// The closures of the building only, each checked as far as its data allow.
TEST(Condensacion, CerramientosDelEdificioYSusBordes) {
  // Class 5 at 5 degC outdoors: fRsi,min 0,857.
  struct Caso {
    float U;
    const char* veredicto;
  };
  for (const Caso& c : {Caso{0.62f, "No Cumple (sólo fRsi: sin capas)"}, Caso{0.5f, "Cumple (sólo fRsi: sin capas)"}}) {
    Invierno b;
    Construccion k = b.e.GetConstruccion();
    k.Clase_de_higrometria = 2;
    b.e.SetConstruccion(k);
    // A wall given by its U alone gets the surface check, and no faces.
    b.Usa(0);
    b.e.GetComposicion(0)->VaciaCapas();
    b.e.GetComposicion(0)->Nombre = "Muro por U";
    b.e.GetComposicion(0)->U = c.U;
    // A slot the building does not use is no closure of it, whatever it holds.
    b.Compone(15, "Cubierta", kMuro, 0.04, 0.1);
    b.e.GetRecinto(0)->AreaCubiertaHzSol[0] = 0;
    const ResultadoCondensacion r = ComprobacionCondensacion(b.e);
    EXPECT_NEAR(r.fRsiMin, 0.857, 1e-3);
    ASSERT_EQ(r.cerramientos.size(), 1u) << c.U;
    const CerramientoCondensacion& m = r.cerramientos[0];
    EXPECT_EQ(m.tipo, "MuroExt1");
    EXPECT_NEAR(m.fRsi, 1 - 0.25 * c.U, 1e-6);
    EXPECT_TRUE(m.presion.empty());
    EXPECT_EQ(m.textoVeredicto, c.veredicto);
    EXPECT_EQ(r.cumple, c.U < 0.6f);
  }

  // A layer whose stored resistance is 0 but has a conductivity and a thickness: that one
  // resistance for fRsi as for the temperatures, whatever U the record holds.
  Invierno b;
  b.Compone(0, "Aislado", {{0.12f, 0.9f, 10}, {0.06f, 0.035f, 1}}, 0.04, 0.13);
  b.e.GetComposicion(0)->U = 2.43f;
  const CerramientoCondensacion m = ComprobacionCondensacion(b.e).cerramientos.at(0);
  const double rT = 0.04 + 0.13 + 0.12 / 0.9 + 0.06 / 0.035;
  EXPECT_NEAR(m.fRsi, 1 - 0.25 / rT, 1e-4);
}

TEST(Condensacion, SeComparanTodasLasCaras) {
  // Twelve layers: a vapour-open wall whose condensing face lies beyond the tenth.
  Invierno b;
  std::vector<std::array<float, 3>> capas(11, {0.01f, 1.0f, 200});
  capas.push_back({0.01f, 0.035f, 1});  // an open insulation on the warm side
  b.Compone(0, "Doce capas", capas, 0.04, 0.13);
  const ResultadoCondensacion r = ComprobacionCondensacion(b.e);
  ASSERT_EQ(r.cerramientos.size(), 1u);
  const CerramientoCondensacion& c = r.cerramientos[0];
  ASSERT_EQ(c.presion.size(), 13u);
  bool condensa = false;
  for (std::size_t k = 1; k < c.presion.size(); ++k) condensa = condensa || c.presion[k] > c.saturacion[k];
  EXPECT_EQ(c.cumple, !condensa && c.fRsi > static_cast<float>(r.fRsiMin));
}

TEST(Condensacion, SueloExteriorConSusResistenciasSuperficiales) {
  // One layer floor over the outside air: interior face first, 1/5.88 there, 1/25 outside.
  Invierno b;
  b.Compone(34, "Suelo", {{0.2f, 0.5f, 10}}, 0.04, 1 / 5.88);
  const ResultadoCondensacion r = ComprobacionCondensacion(b.e);
  ASSERT_EQ(r.cerramientos.size(), 1u);
  const CerramientoCondensacion& c = r.cerramientos[0];
  const double rT = 1 / 25.0 + 0.4 + 1 / 5.88;
  const double thetaInterior = 5 + 15 * (1 / 25.0 + 0.4) / rT;
  EXPECT_NEAR(c.saturacion[0], TFunBas::PresionSaturacion(thetaInterior), 0.01);
  EXPECT_NEAR(c.presion[0], r.pi, 1e-6);
  EXPECT_NEAR(c.presion[1], 700, 1e-6);
}

TEST(Condensacion, SinResistenciaAlVaporNoSeDivide) {
  Invierno b;
  b.Compone(0, "Sin vapor", {{0.2f, 0.05f, 0}}, 0.04, 0.13);
  const ResultadoCondensacion r = ComprobacionCondensacion(b.e);
  ASSERT_EQ(r.cerramientos.size(), 1u);
  for (double p : r.cerramientos[0].presion) EXPECT_TRUE(std::isfinite(p));
  // The vapour line is undefined: said so, and no verdict against it.
  EXPECT_EQ(r.cerramientos[0].textoVeredicto, "Sin veredicto: todas las capas con μ = 0");
  EXPECT_TRUE(r.cumple);
  // The summary says a closure has no verdict, beside one that passes; a failure still rules.
  b.Compone(15, "Cubierta", {{0.015f, 1.3f, 10}, {0.1f, 0.035f, 1}, {0.015f, 0.57f, 100}}, 0.04, 0.1);
  ResultadoHE1 he1;
  he1.condensacion = ComprobacionCondensacion(b.e);
  ASSERT_EQ(he1.condensacion.cerramientos.size(), 2u);
  EXPECT_EQ(he1.condensacion.sinVeredicto, 1);
  EXPECT_EQ(ResumeHE1(b.e, he1).LabelCCG,
            "Sin veredicto de condensaciones en 1 cerramiento (todas sus capas con μ = 0)");
  he1.condensacion.cumple = false;
  EXPECT_EQ(ResumeHE1(b.e, he1).LabelCCG, "No Cumple condensaciones cerramientos");
}

// A layer kept with a conductivity but a resistance of 0 (as project files store them) has
// one resistance, e/λ, and a layer with a stored one keeps it: the U the composition gets (K, the U limits and the
// demand use it), the U the chooser lists, the layer row the editor reads and the condensation profile.
TEST(Condensacion, UnaSolaUConCapaSinResistenciaGuardada) {
  auto capa = [](const char* esp, const char* k, const char* rterm) {
    return NodoXml{"Capa",
                   {{"grupo_name", "G"},
                    {"especificacion", std::string("Capa ") + esp},
                    {"espesor", esp},
                    {"k", k},
                    {"den", "1000"},
                    {"cp", "1000"},
                    {"rvapor", "10"},
                    {"rterm", rterm},
                    {"ini", "X"},
                    {"cte", "nocte"}},
                   {}};
  };
  const NodoXml base{"Composicion",
                     {{"name", "Muro"}},
                     {capa("0,015", "1,3", "0,012"), capa("0,05", "0,04", "0"), capa("0,02", "", "0,18")}};
  Invierno b;
  b.Usa(0);
  AsignaComposicion(b.e, 0, "Muros_exterior-interior", "Muro", &base);
  const composicion& c = *b.e.GetComposicion(0);
  const float he = CoeficienteSuperficial("Muros_exterior-interior", "he");
  const float hi = CoeficienteSuperficial("Muros_exterior-interior", "hi");
  const double R = 0.012 + 0.05 / 0.04 + 0.18;  // stored, e/λ of the layer stored without one, stored
  EXPECT_NEAR(c.U, 1 / (1 / he + R + 1 / hi), 1e-5);
  EXPECT_EQ(c.U, UComposicionAlmacenada(CapasDeNodo(base), he, hi));
  EXPECT_EQ(CapasDeComposicion(c)[1][rterm], "1,250");
  const CerramientoCondensacion cc = ComprobacionCondensacion(b.e).cerramientos.at(0);
  EXPECT_NEAR(cc.fRsi, 1 - 0.25 * c.U, 1e-4);
}

TEST(Condensacion, UnaCapaAislanteMasNuncaCondensaMas) {
  // Walls of growing vapour resistance inside; each with one more insulating layer on its
  // cold side never fails where it passed, nor comes closer to saturation at any face.
  for (float mu : {1.0f, 5.0f, 20.0f, 100.0f}) {
    Invierno a, b;
    std::vector<std::array<float, 3>> base = {{0.12f, 0.9f, 10}, {0.04f, 0.04f, 1}, {0.015f, 0.3f, mu}};
    a.Compone(0, "Base", base, 0.04, 0.13);
    std::vector<std::array<float, 3>> mas = base;
    mas.insert(mas.begin(), {0.05f, 0.035f, 1});
    b.Compone(0, "Aislada", mas, 0.04, 0.13);
    const CerramientoCondensacion ca = ComprobacionCondensacion(a.e).cerramientos.at(0);
    const CerramientoCondensacion cb = ComprobacionCondensacion(b.e).cerramientos.at(0);
    EXPECT_TRUE(cb.cumple || !ca.cumple) << mu;
    EXPECT_GT(cb.fRsi, ca.fRsi);
    double margenA = 1e9, margenB = 1e9;
    for (std::size_t k = 1; k < ca.presion.size(); ++k) margenA = std::min(margenA, ca.saturacion[k] - ca.presion[k]);
    for (std::size_t k = 1; k < cb.presion.size(); ++k) margenB = std::min(margenB, cb.saturacion[k] - cb.presion[k]);
    EXPECT_GE(margenB, margenA - 1e-9) << mu;
  }
}

// --- thermal bridges -----------------------------------------------------------------

TEST(Puentes, EmpatePasaYSinPilares) {
  struct Caso {
    float fRsi;
    int pilares;
    bool cumple, pilarAplica;
  };
  const Caso casos[] = {
      {0.61f, 0, true, true}, {0.60f, 0, false, true}, {0.606f, 0, true, true}, {0.10f, 1, false, false}};
  for (const Caso& c : casos) {
    Casa casa;
    Construccion k = casa.e.GetConstruccion();
    k.fi_Puentes_forjados = k.fi_Puentes_cubiertas = k.fi_Puentes_suelo_exterior = 0.9f;
    k.fi_Puentes_esquina_saliente = k.fi_Puentes_pilares = k.fi_Puentes_suelo_terreno = 0.9f;
    k.fi_Puentes_ventanas = c.fRsi;
    k.fi_Puentes_pilares = c.pilares ? 0.01f : 0.9f;
    k.Existencia_pilares = c.pilares;
    casa.e.SetConstruccion(k);
    const ResultadoPuentes r = ComprobacionPuentes(casa.e, 0.606f);
    EXPECT_EQ(r.puentes[4].cumple, c.cumple) << c.fRsi;
    EXPECT_EQ(r.puentes[5].aplica, c.pilarAplica);
    EXPECT_EQ(r.cumple, c.cumple);
  }
}

// --- summary ---------------------------------------------------------------------------

TEST(ResumenHE1, TextosYPestanasResaltadas) {
  Casa casa;
  ResultadoHE1 r;
  ResumenHE1 s = ResumeHE1(casa.e, r);
  EXPECT_EQ(s.LabelKg, "Cumple K edificio");
  EXPECT_EQ(s.LabelVMG, "Cumple U valores máximos");
  EXPECT_FALSE(s.resaltaHE1);

  r.condensacion.cumple = false;
  s = ResumeHE1(casa.e, r);
  EXPECT_EQ(s.LabelCCG, "No Cumple condensaciones cerramientos");
  EXPECT_EQ(s.LabelPTG, "Cumple condensaciones puentes térmicos");
  EXPECT_TRUE(s.resaltaCondensaciones && s.resaltaHE1);
  EXPECT_FALSE(s.resaltaLimites || s.resaltaMaximos);

  // Not applicable by the type of work: the three checks pass whatever they computed.
  casa.Obra("Existente", "Reforma <25% envolvente");
  ResultadoHE1 n;
  n.K.cumple = n.solar.cumple = n.n50.cumple = false;
  s = ResumeHE1(casa.e, n);
  EXPECT_EQ(s.LabelKg, "No Aplicable");
  EXPECT_EQ(s.Labelq_A3, "No Aplicable");
  EXPECT_EQ(s.Labelnv50, "No aplicable");
  EXPECT_FALSE(s.resaltaLimites);
}

}  // namespace
