// A new building, its records and their setters.
#include "model/Edificio.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// A calculation object that tells when it is destroyed.
class CalculoPrueba : public CalculoBase {
 public:
  // The object only borrows the flag, and its destructor writes through the pointer, so the flag
  // must outlive the object.
  explicit CalculoPrueba(bool* destruido) : m_destruido(destruido) {}
  // The override compiles only because the base destructor is virtual, which is also what lets a
  // delete through a CalculoBase pointer reach this code.
  ~CalculoPrueba() override { *m_destruido = true; }

 private:
  bool* m_destruido;
};

}  // namespace

TEST(Edificio, NuevoTieneLasListasYRegistrosDeUnEdificioNuevo) {
  Edificio e;
  EXPECT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(e.GetRecinto(0)->m_ptredificio, &e);
  ASSERT_EQ(e.NumHuecos(), 1);
  EXPECT_EQ(e.GetHuecos(0)->m_ptredificio, &e);
  EXPECT_EQ(e.GetHuecos(0)->Nombre_hueco, "Grupo_1");
  // Every slot has a composition from the start, even without layers, so callers can read any slot
  // below NumSlotsComposicion without creating it first.
  for (int k = 0; k < NumSlotsComposicion; ++k) {
    EXPECT_EQ(e.GetComposicion(k)->Nombre, "No definido") << k;
    EXPECT_EQ(e.GetComposicion(k)->U, 0.0f) << k;
    EXPECT_EQ(e.GetComposicion(k)->NumCapas(), 0) << k;
  }
  EXPECT_EQ(e.NumMateriales(), 0);
  EXPECT_EQ(e.NumSistemasResidenciales(), 0);
  EXPECT_EQ(e.GetCalculo(), nullptr);
  EXPECT_EQ(e.GetCalculoBase(), nullptr);

  const DatosGenerales dg = e.GetDatosGenerales();
  EXPECT_EQ(dg.Tipologia_edificio, 0);
  EXPECT_EQ(dg.Modo_trabajo, ModoTrabajo::Nuevo);
  EXPECT_EQ(dg.Texto(5), "Nuevo");
  EXPECT_EQ(dg.Texto(6), "TALVO_v2.1");
  EXPECT_EQ(dg.Fecha, FechaDeHoy());
  // Checks the shape by itself, two digits, two digits and four digits as in 01/02/2026, since a
  // wrong format in FechaDeHoy would pass the comparison above.
  EXPECT_TRUE(std::regex_match(dg.Fecha, std::regex(R"(\d\d/\d\d/\d{4})")));
  EXPECT_EQ(dg.Tiposimulacion, ObjetivoCalculo::SinDato);
  EXPECT_EQ(dg.PerfilesUso[47][12], 0.0f);
  EXPECT_EQ(dg.CalendarioAnual[200], 0);

  const Ventilacion v = e.GetVentilacion();
  // The outer parentheses keep the commas of the braced value from being taken as separators
  // between macro arguments. Only the first entry has starting values; the next is
  // value-initialised.
  EXPECT_EQ(v.Tipologias[0], (TipologiaVivienda{1, 1, 0, 1}));
  EXPECT_EQ(v.Tipologias[1], TipologiaVivienda{});
  EXPECT_EQ(v.IndiceTipologias, 0);
  EXPECT_EQ(v.nrenovventilacion, 1.0f);
  EXPECT_EQ(v.Calcular_Renov_h_segun_HS3, "No");

  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.Espesor_forjado, 0.2f);
  EXPECT_EQ(c.Anchura_pilar, 0.3f);
  EXPECT_EQ(c.Def_Puentes_termicos, 5);
  EXPECT_EQ(c.Tipo_aislamiento_suelo,
            (std::array<std::string, 3>{"SinAislamiento", "SinAislamiento", "SinAislamiento"}));
  EXPECT_EQ(c.Profundidad_muro_enterrado_m, (std::array<float, 2>{1.0f, 1.0f}));
  EXPECT_EQ(c.U_L_Puentes_pilares, 0.0f);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "");

  // These records start equal to a default-made one, unlike those above, which get values of their
  // own.
  EXPECT_EQ(e.GetLocalizacion(), Localizacion{});
  EXPECT_EQ(e.GetDatosAguaRed(), DatosAguaRed{});
  EXPECT_EQ(e.GetObstaculosRemotos(), ObstaculosRemotos{});
  EXPECT_EQ(e.GetInstalaciones(), Instalaciones{});
  EXPECT_EQ(e.GetEstudioModificaciones(), EstudioModificaciones{});
}

TEST(Edificio, ZonaNuevaYSusSeries) {
  Recinto z;
  EXPECT_EQ(z.Nombre, "Zona_Térmica_1");
  EXPECT_EQ(z.Volumen_total_m3, 300.0f);
  EXPECT_EQ(z.Suelo_habitable_m2, 100.0f);
  EXPECT_EQ(z.CaudalAireExterior, 300.0f);
  EXPECT_EQ(z.Uso, "Media");
  EXPECT_EQ(z.Control, "16 h");
  EXPECT_EQ(z.EficienciaIluminacionProyecto, 4.0f);
  EXPECT_EQ(z.EficienciaIluminacionLimite, 10.0f);
  EXPECT_EQ(z.CargaIluminacion, 20.0f);
  EXPECT_EQ(z.NombreClase(), "Recinto");
  // A zone made on its own belongs to no building; the pointer is set when a building holds it.
  EXPECT_EQ(z.m_ptredificio, nullptr);
  for (int n = 0; n < Recinto::NumSeries; ++n) {
    // The size is asserted first because reading element 4000 of a shorter series would be
    // undefined behaviour.
    ASSERT_EQ(z.Serie(n).size(), static_cast<std::size_t>(NumHorasSerie)) << n;
    EXPECT_EQ(z.Serie(n)[4000], 0.0f) << n;
  }
  // Series by position follow the record order.
  EXPECT_EQ(&z.Serie(0), &z.DACS);
  // Addresses are compared, so Serie must return the member itself and not a copy. Installation
  // result k is series 13 + k: result 0 is 13, result 16 is 29, and CV follows at 30.
  EXPECT_EQ(&z.Serie(12), &z.ASF);
  EXPECT_EQ(&z.Serie(13), &z.ResultadosInstalaciones[0]);
  EXPECT_EQ(&z.Serie(29), &z.ResultadosInstalaciones[16]);
  EXPECT_EQ(&z.Serie(30), &z.CV);
  EXPECT_EQ(&z.Serie(36), &z.DIFT);
  // Position 36 is the last one; anything past it throws instead of reading out of range.
  EXPECT_THROW(z.Serie(37), std::out_of_range);
  EXPECT_EQ(z.AreaMuroExt[4][AreaE], 0.0f);
  EXPECT_EQ(z.MarcasRehabilitacion[45], 0);
  // The name table is indexed by the same constants as the marks, so inserting a constant without
  // its name would shift the names after it.
  EXPECT_STREQ(NombresMarcasRehabilitacion[RSueloInteriorDUso1Reh + 1], "RSueloInteriorDUso2Reh");
  EXPECT_STREQ(NombresMarcasRehabilitacion[RCubiertaExt1Reh], "RCubiertaExt1Reh");
}

TEST(Edificio, SetLocalizacionNoGuardaLosCamposDeProyectosAntiguos) {
  Edificio e;
  Localizacion l;
  l.IndiceProvinciaClima = 7;
  l.IndiceCiudadClima = 3;
  l.LocalidadClima = "Sevilla";
  l.asnm = 23;
  l.latitud = 39.5f;
  l.zona_temperatura = "B3";
  l.zona_radiante = "IV";
  l.Ciudad = "Valencia";
  l.Provincia = "Valencia/València";
  e.SetLocalizacion(l);
  const Localizacion r = e.GetLocalizacion();
  // The three climate selection fields were set to 7, 3 and "Sevilla" but read back as a new
  // building has them. The setter skips them without any error, while the other fields arrive.
  EXPECT_EQ(r.IndiceProvinciaClima, 0);
  EXPECT_EQ(r.IndiceCiudadClima, 0);
  EXPECT_EQ(r.LocalidadClima, "");
  EXPECT_EQ(r.asnm, 23);
  EXPECT_EQ(r.latitud, 39.5f);
  EXPECT_EQ(r.zona_temperatura, "B3");
  EXPECT_EQ(r.zona_radiante, "IV");
  EXPECT_EQ(r.Ciudad, "Valencia");
  EXPECT_EQ(r.Provincia, "Valencia/València");
}

TEST(Edificio, SetDatosGeneralesConservaIndiceCeroYTextosReservados) {
  Edificio e;
  DatosGenerales d = e.GetDatosGenerales();
  d.Tipologia_edificio = 7;
  d.Tiposimulacion = ObjetivoCalculo::Certificacion;
  d.TextoReservado5 = "Existente";
  // Positions 0 and 1 of the same record get different values, so the result tells whether the
  // setter starts at 0 or at 1.
  d.PerfilesUso[10][0] = 5.0f;
  d.PerfilesUso[10][1] = 6.0f;
  d.PerfilesUso[71][24] = 9.0f;
  d.CalendarioAnual[0] = 4;
  d.CalendarioAnual[365] = 3;
  d.AccionMes[0] = "Nada";
  d.AccionMes[12] = "Sólo Cale";
  d.FechaVisita[2] = "01/02/2026";
  d.TextosReservadosVisitas[29] = "x";
  d.VisitasAdicionales = 2;
  e.SetDatosGenerales(d);

  const DatosGenerales r = e.GetDatosGenerales();
  EXPECT_EQ(r.Tipologia_edificio, 7);
  EXPECT_TRUE(r.EsTerciario());
  EXPECT_EQ(r.Tiposimulacion, ObjetivoCalculo::Certificacion);
  EXPECT_EQ(r.TextoReservado5, "Existente");
  // Position 0 still has the building's own value, not the 5 that was passed, while position 1
  // gets its 6. The calendar and the month actions behave the same way: their first element is
  // left alone and their last, 365 and 12, is stored.
  EXPECT_EQ(r.PerfilesUso[10][0], 0.0f);
  EXPECT_EQ(r.PerfilesUso[10][1], 6.0f);
  EXPECT_EQ(r.PerfilesUso[71][24], 9.0f);
  EXPECT_EQ(r.CalendarioAnual[0], 0);
  EXPECT_EQ(r.CalendarioAnual[365], 3);
  EXPECT_EQ(r.AccionMes[0], "");
  EXPECT_EQ(r.AccionMes[12], "Sólo Cale");
  EXPECT_EQ(r.FechaVisita[2], "01/02/2026");
  // The reserved visit texts are not stored either, so "x" is lost without an error, although
  // TextoReservado5 is kept.
  EXPECT_EQ(r.TextosReservadosVisitas[29], "");
  EXPECT_EQ(r.VisitasAdicionales, 2.0f);
}

TEST(Edificio, RegistroDePerfilEsCantidadPorNueveMasCodigoMenosUno) {
  struct Caso {
    int cantidad, codigoDia, registro;
  };
  // PerfilCTRh is quantity 5, so day code 3 gives 5 * 9 + 3 - 1 = 47. Codes outside 1 to 9 must
  // give -1, because the bare formula would land in a neighbour: PerfilC1 with code 10 would be 9,
  // the first record of PerfilC2. Quantity 8 would start at 72, past the last record, 71.
  const Caso casos[] = {
      {PerfilC1, 1, 0},    {PerfilC1, 9, 8}, {PerfilC2, 1, 9}, {PerfilCTRh, 3, 47},  // cooling set-point on Sundays
      {PerfilCCAC, 9, 71},                                                           // hot water on special day 6
      {PerfilCTCh, 0, -1},                                                           // code 0: no use, no record
      {PerfilCEq, 10, -1}, {8, 1, -1},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(IndicePerfil(c.cantidad, c.codigoDia), c.registro) << c.cantidad << "," << c.codigoDia;
  // The way back from a record: 47 / 9 = 5 picks the prefix and 47 % 9 = 2 the day suffix, which
  // is day code 3 counted from zero.
  EXPECT_STREQ(PrefijosPerfil[47 / 9], "CTRh");
  EXPECT_STREQ(SufijosDiaPerfil[47 % 9], "Domingo");

  DatosGenerales d;
  // Perfil returns a reference into the table, so this assignment writes record 47, position 15.
  d.Perfil(PerfilCTRh, 3, 15) = 26.0f;
  EXPECT_EQ(d.PerfilesUso[47][15], 26.0f);
}

TEST(Edificio, TextosDeDatosGeneralesPorPosicion) {
  DatosGenerales d;
  // Pointers to members tie each text position to its field, so one loop can write the field by
  // name and read it by number.
  const std::pair<int, std::string DatosGenerales::*> casos[] = {
      {4, &DatosGenerales::Modo_Vision},
      {24, &DatosGenerales::Proyectista_Apellidos},
      {40, &DatosGenerales::ReferenciaCatastral},
      {45, &DatosGenerales::Certificador_Apellidos},
      {57, &DatosGenerales::Certificador_Profesion},
  };
  for (const auto& [n, miembro] : casos) {
    d.*miembro = "t" + std::to_string(n);
    EXPECT_EQ(d.Texto(n), "t" + std::to_string(n));
  }
  // The reserved block starts at position 12, so element i is text 12 + i.
  d.TextosReservados12a23[0] = "t12";
  EXPECT_EQ(d.Texto(12), "t12");
  // The mode of work and the objective give their stored texts.
  d.Modo_trabajo = ModoTrabajo::Existente;
  d.Tiposimulacion = ObjetivoCalculo::NoElegido;
  EXPECT_EQ(d.Texto(1), "Existente");
  // An objective that was not chosen has a text of its own, while one without data gives an empty
  // text; the two must not be merged.
  EXPECT_EQ(d.Texto(59), "No_Existe");
  d.Tiposimulacion = ObjetivoCalculo::SinDato;
  EXPECT_EQ(d.Texto(59), "");
  // Valid positions run from 1 to 59. Zero throws as well, since the numbering does not start
  // there.
  EXPECT_THROW(d.Texto(0), std::out_of_range);
  EXPECT_THROW(d.Texto(60), std::out_of_range);
}

TEST(Edificio, SetEstudioModificacionesNoGuardaLasTablas12a18NiLosValoresDeTrabajo) {
  Edificio e;
  EstudioModificaciones m = e.GetEstudioModificaciones();
  // Most fields get their own number or a recognisable value, and 11 and 19 sit on either side of
  // the block that is dropped, so an off-by-one at either end would show.
  m.DemandaTotal[5] = 1;
  m.EnergiaFinalRef[5] = 11;
  m.EPTotalGlobal[5] = 12;
  m.EPTotalCal[5] = 13;
  m.Texto14[5] = "14";
  m.EPTotalRef[5] = 15;
  m.Texto16[5] = "16";
  m.EPTotalACS[5] = 17;
  m.Texto18[5] = "18";
  m.EnergiaPrimariaTotal[5] = 19;
  m.MejoraSeleccionada[5] = 1;
  m.PrecioMejora[5] = 1500;
  m.AmortMejora[5] = 7.25f;
  m.HuellaRanura[5] = 38;
  m.ValoresTrabajo[21] = 99;
  e.SetEstudioModificaciones(m);

  const EstudioModificaciones r = e.GetEstudioModificaciones();
  EXPECT_EQ(r.DemandaTotal[5], 1);
  EXPECT_EQ(r.EnergiaFinalRef[5], 11);
  // Tables 12 to 18 come back as in a new record, with 11 before them and 19 after them stored. A
  // caller cannot pass data through these tables or through ValoresTrabajo.
  EXPECT_EQ(r.EPTotalGlobal[5], 0);
  EXPECT_EQ(r.EPTotalCal[5], 0);
  EXPECT_EQ(r.Texto14[5], "");
  EXPECT_EQ(r.EPTotalRef[5], 0);
  EXPECT_EQ(r.Texto16[5], "");
  EXPECT_EQ(r.EPTotalACS[5], 0);
  EXPECT_EQ(r.Texto18[5], "");
  EXPECT_EQ(r.EnergiaPrimariaTotal[5], 19);
  EXPECT_EQ(r.MejoraSeleccionada[5], 1);
  EXPECT_EQ(r.PrecioMejora[5], 1500);
  EXPECT_EQ(r.AmortMejora[5], 7.25f);
  EXPECT_EQ(r.HuellaRanura[5], 38u);
  EXPECT_EQ(r.ValoresTrabajo[21], 0);
}

TEST(Edificio, ElCalculoSeDestruyeConElEdificio) {
  bool destruido = false;
  {
    Edificio e;
    auto* c = new CalculoPrueba(&destruido);
    // The building takes ownership here, so c is only valid until the inner block ends and must
    // not be deleted by the test.
    e.SetCalculo(c);
    EXPECT_EQ(e.GetCalculoBase(), c);
    // GetCalculo gives only an engine object and is null for other kinds, so code that needs just
    // the base part has to use GetCalculoBase.
    EXPECT_EQ(e.GetCalculo(), nullptr);  // not an engine object
    // Mes gives access to a row of Mensuales: heating demand is row 77, so a write through it is
    // seen at [77][0].
    e.GetCalculoBase()->m_BaseCalculo.Mes(MensualBC::DemandaCalefaccion)[0] = -12;
    EXPECT_EQ(c->GetBaseCalculo().Mensuales[77][0], -12);
  }
  // The flag is declared outside the inner block, so it can still be read after the building and
  // its calculation are gone.
  EXPECT_TRUE(destruido);
}

// A second calculation is refused, not swapped in, so the first is never silently replaced. The
// statement runs in a child process, and the pattern must match what that process writes to the
// error stream, so rewording the check in SetCalculo breaks this test.
TEST(EdificioDeathTest, UnSegundoCalculoDetieneElPrograma) {
  EXPECT_DEATH(
      {
        Edificio e;
        e.SetCalculo(new CalculoBase());
        e.SetCalculo(new CalculoBase());
      },
      "m_ptrcalculo==NULL");
}

TEST(BaseCalculo, CopiaYAsignacionCompletas) {
  BaseCalculo a;
  // One value is set in each part of the record, texts and tables alike, so a part forgotten in
  // copying leaves the two sides different.
  a.ParametrosMedida[ParametroBC::EficienciaRecuperadorMejora] = 84;
  a.OpcionACS = "CasoConcreto";
  a.LetraEPTotal = "C";
  a.LimitesCalificacion[5][LimiteBC::CEPtotal] = 300;
  a.Mensuales[MensualBC::DemandaACS][12] = 4;
  a.OtrosResultados[ResultadoBC::Compacidad] = 3;
  a.FactoresEPTotal[FactorBC::Energiasolartermica] = 1;
  BaseCalculo b(a);
  EXPECT_EQ(b, a);
  BaseCalculo c;
  // Assignment is tested apart from construction, on an object that already exists with its
  // default values.
  c = b;
  EXPECT_EQ(c, a);
  // Names that different parts use for one position.
  static_assert(MensualBC::EPNoRCalefaccion == 13 && MensualBC::EPNoRCalefaccion == 13);
  // These are checked while compiling, so a constant that moves stops the build before any test
  // runs.
  static_assert(ParametroBC::ReduccionHuecos == 13 && ParametroBC::EficienciaRecuperadorMejora == 15);
  static_assert(ReferenciaBC::DemandaACSm2 == 29 && ResultadoBC::LimiteViviendaGlobalEPNR == 25);
  static_assert(FiguraBC::SuperficieOpacaOrientacion == 82 && FiguraBC::PorcentajeHuecosOrientacion + 7 == 110);
  // Slots 0 to 43 map to a figure position and anything outside, such as -1 or 44, gives -1, so
  // the result must be checked before it is used as an index.
  static_assert(FiguraUPorRanura(0) == FiguraBC::UMuroExt1 && FiguraUPorRanura(15) == FiguraBC::UTechoExt1);
  static_assert(FiguraUPorRanura(43) == FiguraBC::USueloOtro4 && FiguraUPorRanura(44) == -1);
  static_assert(FiguraUPorRanura(28) == FiguraBC::UTechoVent2 && FiguraUPorRanura(-1) == -1);
}
