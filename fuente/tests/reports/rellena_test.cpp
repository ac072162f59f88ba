// The fill of the report variables on a small building whose results are set by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "Rutas.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "reports/RellenaVariables.h"

namespace {

namespace M = MensualBC;
namespace R = ResultadoBC;
using informe::CumplimientoHE1;

struct Relleno : ::testing::Test {
  EstadoPrograma estado;
  Edificio e;
  CumplimientoHE1* he1 = nullptr;
  const cumplimiento::ResultadosHE* comprobacion = nullptr;

  Relleno() {
    estado.CarpetaPrograma = pruebas::programa();
    e.SetCalculo(new CalculoBase());
    Localizacion l = e.GetLocalizacion();
    l.zona_temperatura = "D3";
    l.Provincia = "Madrid";
    e.SetLocalizacion(l);
  }
  BaseCalculo& base() { return e.GetCalculoBase()->GetBaseCalculo(); }
  // A residential hot-water demand of 28 litres a person a day.
  void Dormitorios(int n) {
    Ventilacion v = e.GetVentilacion();
    v.Tipologias[0].N_dormitorios_dobles = n;
    e.SetVentilacion(v);
  }
  void Generales(const std::function<void(DatosGenerales&)>& f) {
    DatosGenerales d = e.GetDatosGenerales();
    f(d);
    e.SetDatosGenerales(d);
  }
  TALVO_TO_MODELOCERTIFICADO Rellena(std::string tipo = "EXISTENTES") {
    TALVO_TO_MODELOCERTIFICADO m({}, estado.CarpetaPrograma);
    informe::RellenaVariablesCertificado(
        {estado, e, std::move(tipo), he1, "file:///r/edificio.bmp", "file:///r/plano.bmp", comprobacion}, m);
    return m;
  }
};

// The value the template shows: the first variable of that name.
std::string Valor(const std::vector<VBLE>& vs, std::string_view nombre) {
  for (const auto& v : vs)
    if (v.Nombre == nombre) return v.Valor;
  return "<sin variable>";
}
std::string Valor(const TALVO_TO_MODELOCERTIFICADO& m, std::string_view nombre) {
  return Valor(m.ListaVariables, nombre);
}

TEST_F(Relleno, IdentificacionEscapadaYSuperficie) {
  Generales([](DatosGenerales& d) {
    d.Edificio_Titulo = "<script>alert(1)</script> & Hijos";
    d.Edificio_Direccion = "C/ Mayor \"1\" & 3";
    d.Certificador_Nombre = "Ana";
    d.ReferenciaCatastral = "1234567VK4713S0001AB";
  });
  e.GetRecinto(0)->Suelo_habitable_m2 = 123.456f;
  TALVO_TO_MODELOCERTIFICADO m = Rellena();
  EXPECT_EQ(Valor(m, "NOMBRE"), "&lt;script&gt;alert(1)&lt;/script&gt; &amp; Hijos");
  EXPECT_EQ(Valor(m, "DIRECCION"), "C/ Mayor &quot;1&quot; &amp; 3");
  EXPECT_EQ(Valor(m, "NOMBRECERT"), "Ana ");  // no surnames: the name and the blank
  // MENDED: the area as typed, not cut to five significant digits.
  EXPECT_EQ(Valor(m, "SUP"), "123,456");
  EXPECT_EQ(Valor(m, "AUTIL"), "123,456");
  // The volume likewise, in the three lines that print it; the flow it gives at its column's one.
  e.GetRecinto(0)->Volumen_total_m3 = 1729.35f;
  const TALVO_TO_MODELOCERTIFICADO v = Rellena();
  EXPECT_EQ(Valor(v, "VOL"), "1729,35");
  EXPECT_EQ(Valor(v, "VOLINF"), "1729,35");
  EXPECT_EQ(Valor(v, "CAUDALVENT"), platform::reportFixed(1729.35 * e.GetVentilacion().nrenovventilacion, 1));
  EXPECT_EQ(Valor(m, "PROC"), "TALVO V_5.11");
  EXPECT_EQ(Valor(m, "CA"), "Comunidad de Madrid");
  EXPECT_EQ(Valor(m, "REFCAT"), "1234567VK4713S0001AB");
  // The fill always ends with its two fixed variables.
  ASSERT_GE(m.ListaVariables.size(), 2u);
  EXPECT_EQ(m.ListaVariables.back().Nombre, "INTENSIDADCARGAS");
  EXPECT_EQ(m.ListaVariables.back().Valor, "4,812");
  EXPECT_EQ(m.ListaVariables[m.ListaVariables.size() - 2].Nombre, "TIEMPOOCUPACION");
  // Every figure, fixed ones too, with the decimal comma; the version is no figure.
  EXPECT_EQ(Valor(m, "CFI"), "4,812");
  const std::regex punto("[0-9][.][0-9]");
  for (const VBLE& v : m.ListaVariables) {
    if (v.Nombre == "PROC" || v.Valor.find("file:") != std::string::npos) continue;
    EXPECT_FALSE(std::regex_search(v.Valor, punto)) << v.Nombre << " = " << v.Valor;
  }
}

TEST_F(Relleno, HorasFueraDeConsigna) {
  struct Caso {
    float bajo, sobre, ocupadas;
    const char *texto, *veredicto;
  };
  const Caso casos[] = {
      {100, 20, 4000, "3,0", "Sí cumple"}, {140, 30, 4000, "4,3", "No cumple"}, {100, 20, 0, "0", "No aplicable"}};
  Generales([](DatosGenerales& d) { d.Modo_trabajo = ModoTrabajo::Nuevo; });
  for (const auto& c : casos) {
    base().OtrosResultados[R::HorasBajoConsigna] = c.bajo;
    base().OtrosResultados[R::HorasSobreConsigna] = c.sobre;
    e.GetRecinto(0)->HorasOcupacion = c.ocupadas;
    const auto m = Rellena();
    EXPECT_EQ(Valor(m, "HORASFUERACONSIGNA"), c.texto);
    EXPECT_EQ(Valor(m, "HORASFUERACONSIGNACUMPLE"), c.veredicto);
  }
}

// A run whose default equipment met heating the house's boiler left unmet does not give the
// hours of HE0 4.5: without the compliance check's rows the report gives none.
TEST_F(Relleno, HorasConEquiposPorDefectoSoloDeLaComprobacion) {
  Generales([](DatosGenerales& d) {
    d.Modo_trabajo = ModoTrabajo::Nuevo;
    d.Equipos_Defecto = "SI";
  });
  e.GetRecinto(0)->Suelo_habitable_m2 = 100;
  e.GetRecinto(0)->HorasOcupacion = 8760;
  auto* s = new SistemaResidencial("Caldera", 100, 100, 0, "ACS+Calefaccion");
  Instalaciones i = Instalaciones::CreaDefecto("ACS+Calefaccion");
  i.Seleccion = "1 Caldera";
  i.NEquipos = 1;
  i.QcalorCaldera1 = 2;
  s->AnadeInstalacion(i);
  e.AnadeSistemaResidencial(s);
  for (const float defecto : {0.0f, 5.0f}) {
    base().Mes(M::DefectoCalefaccion)[1] = defecto;
    const auto m = Rellena();
    EXPECT_EQ(Valor(m, "HORASFUERACONSIGNA"), defecto > 0 ? "-" : "0,0") << defecto;
    EXPECT_EQ(Valor(m, "HORASFUERACONSIGNACUMPLE"), defecto > 0 ? informe::kNoComprobado : "Sí cumple") << defecto;
  }
}

TEST_F(Relleno, ExigenciasSegunObra) {
  // E = heating + cooling + hot water against the HE0 limit, the fans within heating and
  // cooling (their own figure is never added again); a value at its limit complies.
  base().Mes(M::EPNoRCalefaccion)[0] = 50;
  base().Mes(M::EPNoRACS)[0] = 20;
  base().OtrosResultados[R::LimiteViviendaGlobalEPNR] = 70;
  Dormitorios(3);  // 4 people, 112 litres a day
  struct Caso {
    const char *modo, *obra;
    float ventiladores;
    const char *cep, *cepLim, *he4;
  };
  const Caso casos[] = {
      {"Nuevo", "", 0, "Sí cumple", "70,00", "No cumple"},
      {"Nuevo", "", 0.01f, "No cumple", "70,00", "No cumple"},
      {"Nuevo", "", -5, "Sí cumple", "70,00", "No cumple"},
      {"Existente", "Reforma <25% envolvente", 0, "No aplicable", "-", "No aplicable"},
      {"Existente", "Ampliación", 0, "Sí cumple", "70,00", "No aplicable"},
      {"Existente", "Cambio de uso", 0, "Sí cumple", "70,00", "No cumple"},
  };
  for (const auto& c : casos) {
    Generales([&](DatosGenerales& d) {
      d.Modo_trabajo = ModoTrabajoDeTexto(c.modo).value();
      d.TipoCalculoHE = c.obra;
    });
    // Fans of 5 kWh/m2 that heating holds, plus what the case adds (or not) above the limit.
    base().EPNoRenVentilacionm2 = 5;
    base().Mes(M::EPNoRCalefaccion)[0] = 50 + std::max(c.ventiladores, 0.0f);
    const auto m = Rellena();
    EXPECT_EQ(Valor(m, "CEPNRENCUMPLE"), c.cep) << c.modo << " " << c.obra << " " << c.ventiladores;
    EXPECT_EQ(Valor(m, "CEPNRENLIM"), c.cepLim) << c.obra;
    EXPECT_EQ(Valor(m, "RERACSCUMPLE"), c.he4) << c.obra;
  }
  Dormitorios(2);  // 3 people, 84 litres a day
  Generales([](DatosGenerales& d) { d.Modo_trabajo = ModoTrabajo::Nuevo; });
  EXPECT_EQ(Valor(Rellena(), "RERACSCUMPLE"), "No aplicable");
}

TEST_F(Relleno, IndicadoresHE1SoloConComprobacion) {
  base().OtrosResultados[R::KEdificio] = 0.55f;
  base().OtrosResultados[R::KLimite] = 0.6f;
  base().OtrosResultados[R::N50Limite] = 6;
  auto m = Rellena();
  for (const char* t : {"K", "KLIM", "QSOLJUL", "N50", "VA", "UMAXME", "FRSIPILAR"}) EXPECT_EQ(Valor(m, t), "-") << t;
  for (const char* t : {"KCUMPLE", "QSOLJULCUMPLE", "N50CUMPLE", "CUMPLEME", "CUMPLIMIENTOPILAR"})
    EXPECT_EQ(Valor(m, t), "No comprobado") << t;
  EXPECT_TRUE(m.ListaCondensaciones.empty());

  cumplimiento::ResultadosHE r;
  r.he1.K.K = 0.55;
  r.he1.K.Klim = 0.6;
  r.he1.n50.aplica = true;
  r.he1.n50.n50lim = 6;
  comprobacion = &r;
  CumplimientoHE1 c;
  c.Transmitancias[1] = {"0,62", "0,70", "Cumple"};
  c.Transmitancias[13] = {"---", "2,70", "Cumple"};
  c.Puentes[6] = {"0,80", "0,61", "Cumple"};
  c.Condensaciones.resize(2);
  he1 = &c;
  Generales([](DatosGenerales& d) { d.Modo_trabajo = ModoTrabajo::Nuevo; });
  m = Rellena();
  EXPECT_EQ(Valor(m, "K"), "0,550");
  EXPECT_EQ(Valor(m, "KCUMPLE"), "Sí cumple");
  EXPECT_EQ(Valor(m, "KLIM"), "0,600");
  EXPECT_EQ(Valor(m, "N50"), "0,00");
  EXPECT_EQ(Valor(m, "N50LIM"), "6,00");
  EXPECT_EQ(Valor(m, "N50CUMPLE"), "Sí cumple");
  EXPECT_EQ(Valor(m, "UMAXME"), "0,62");
  EXPECT_EQ(Valor(m, "ULIMME"), "0,70");
  EXPECT_EQ(Valor(m, "UMAXVEPER"), "---");
  EXPECT_EQ(Valor(m, "FRSIPILAR"), "0,80");
  EXPECT_EQ(m.ListaCondensaciones.size(), 2u);
  // Beside q_sol,jul the report says what the page says of the sloping skylights' 30 degrees.
  EXPECT_EQ(Valor(m, "QSOLJULNOTA"), cumplimiento::kNotaLucernariosInclinados);
  r.he1.n50.aplica = false;
  EXPECT_EQ(Valor(Rellena(), "N50CUMPLE"), "No aplicable");
}

TEST_F(Relleno, FotovoltaicaYProduccion) {
  EXPECT_EQ(Valor(Rellena(), "POTENCIARENOVABLE"), "-");
  EXPECT_TRUE(Rellena().ListaProducciones.empty());
  Generales([](DatosGenerales& d) { d.PotPico_FV = 3; });
  for (int mes = 1; mes <= 12; ++mes) base().Mes(M::FVCompensaCalefaccion)[static_cast<std::size_t>(mes)] = 10.4f;
  const auto m = Rellena();
  EXPECT_EQ(Valor(m, "POTENCIARENOVABLE"), "3,00");
  ASSERT_EQ(m.ListaProducciones.size(), 3u);
  EXPECT_EQ(m.ListaProducciones[1].Servicio, "CAL");
  EXPECT_EQ(m.ListaProducciones[1].Cantidad, "125");
  EXPECT_EQ(m.ListaProducciones[0].Cantidad, "0");
}

TEST_F(Relleno, IndicadoresDeCalificacion) {
  auto& ref = base().ValoresReferencia;
  base().Mes(M::EmisionesCalefaccion)[0] = 12.5f;
  ref[ReferenciaBC::EmisionesCalefaccion] = 25;
  base().LetraEmiCalef = "C";
  auto m = Rellena();
  EXPECT_EQ(Valor(m, "I_EMI_CAL_CO2"), "0,50");
  EXPECT_EQ(Valor(m, "EMI_CAL_CO2"), "12,50");
  EXPECT_EQ(Valor(m, "I__EMI_REF_CO2"), "-");
  EXPECT_EQ(Valor(m, "W__EMI_REF_CO2"), "");
  EXPECT_EQ(Valor(m, "USO_CALIF"), "Residencial");
  ref[ReferenciaBC::EmisionesCalefaccion] = 0;
  Generales([](DatosGenerales& d) { d.Tipologia_edificio = 7; });
  m = Rellena();
  EXPECT_EQ(Valor(m, "I_EMI_CAL_CO2"), "");
  EXPECT_EQ(Valor(m, "W_EMI_CAL_CO2"), "C");
  EXPECT_EQ(Valor(m, "USO_CALIF"), "Terciario");
}

TEST_F(Relleno, Flechas) {
  const auto flecha = [&](const char* letra) {
    return informe::UriFichero(informe::Flecha(estado.CarpetaPrograma, letra));
  };
  base().LetraDemCalef = "B";
  base().LetraDemRefrig = "( - )";
  base().LetraEmiTotal = "C";
  base().LetraEPTotal = "b";  // not a letter: no arrow, never the G one
  auto m = Rellena();
  EXPECT_EQ(Valor(m, "IMG_GLOBAL_CO2.bmp"), flecha("C"));
  EXPECT_EQ(Valor(m, "IMG_DEM_GL_CAL.bmp"), flecha("B"));
  EXPECT_EQ(Valor(m, "IMG_DEM_GL_REF.bmp"), flecha("( - )"));
  EXPECT_EQ(Valor(m, "IMG_PRIM_GL.bmp"), flecha(""));
  EXPECT_NE(flecha("").find("flechaNinguna.bmp"), std::string::npos);
  EXPECT_NE(flecha("G").find("flechaG.bmp"), std::string::npos);
  base().LetraDemRefrig = "G";
  EXPECT_EQ(Valor(Rellena(), "IMG_DEM_GL_REF.bmp"), flecha("G"));
}

TEST_F(Relleno, Visitas) {
  Generales([](DatosGenerales& d) { d.FechaVisita = {"01/02/2026", "03/04/2026", "05/06/2026"}; });
  estado.NotasVisitas[29] = "<b>nota</b>";
  const char* esperadas[3][3] = {
      {"Visita 1. Fecha: 01/02/2026", "", ""},
      {"Visita 1. Fecha: 01/02/2026", "Visita 2. Fecha: 03/04/2026", ""},
      {"Visita 1. Fecha: 01/02/2026", "Visita 2. Fecha: 03/04/2026", "Visita 3. Fecha: 05/06/2026"}};
  for (int n = 0; n < 3; ++n) {
    Generales([&](DatosGenerales& d) { d.VisitasAdicionales = static_cast<float>(n); });
    const auto m = Rellena();
    for (int v = 0; v < 3; ++v) EXPECT_EQ(Valor(m, "FECHAVISITA" + std::to_string(v + 1)), esperadas[n][v]);
    EXPECT_EQ(Valor(m, "PRUEBA29"), "&lt;b&gt;nota&lt;/b&gt;");
    EXPECT_EQ(Valor(m, "PRUEBAS"), "");
  }
}

TEST_F(Relleno, Marcas) {
  const std::string si = informe::UriFichero(estado.CarpetaPrograma / "bmp" / "marcado.bmp");
  const std::string no = informe::UriFichero(estado.CarpetaPrograma / "bmp" / "blanco.bmp");
  Generales([](DatosGenerales& d) {
    d.Modo_trabajo = ModoTrabajo::Existente;
    d.Tipologia_edificio = 2;
    d.TipoCalculoHE = "Reforma <25% envolvente + ACS";
  });
  auto m = Rellena();
  const std::pair<const char*, std::string> esperadas[] = {
      {"EXISTENTE.BMP", si},      {"NUEVO.BMP", no},          {"UNIFAMILIAR.bmp", no}, {"BLOQUE.bmp", si},
      {"BLOQUECOMPLETO.bmp", no}, {"BLOQUEVIVIENDA.bmp", si}, {"REFORMA7.BMP", si},    {"REFORMA.BMP", si},
      {"REFORMA1.BMP", no},       {"AMPLIACION.BMP", no}};
  for (const auto& [t, v] : esperadas) EXPECT_EQ(Valor(m, t), v) << t;
  Generales([](DatosGenerales& d) {
    d.Modo_trabajo = ModoTrabajo::Nuevo;
    d.Tipologia_edificio = 0;
  });
  m = Rellena();
  EXPECT_EQ(Valor(m, "UNIFAMILIAR.bmp"), si);
  EXPECT_EQ(Valor(m, "EXISTENTE.BMP"), no);
  EXPECT_EQ(std::count_if(m.ListaVariables.begin(), m.ListaVariables.end(),
                          [&](const VBLE& v) { return v.Nombre == "NUEVO.BMP" && v.Valor == si; }),
            2);
}

TEST_F(Relleno, RenovablesYLimites) {
  e.GetRecinto(0)->Suelo_habitable_m2 = 2000;
  base().OtrosResultados[R::EmisionesElectricidadM2] = 60;
  base().Mes(M::DemandaCalefaccion)[0] = 40;
  base().OtrosResultados[R::LimiteCalefaccionVivienda] = 40;
  Generales([](DatosGenerales& d) { d.ConsumoAgua_litros_dia = 112.4f; });
  auto m = Rellena("NUEVOS. PROYECTO");
  EXPECT_EQ(Valor(m, "TIPOCERTI"), "NUEVOS. PROYECTO");
  EXPECT_EQ(Valor(m, "CO2ELEC"), "120000,00");
  EXPECT_EQ(Valor(m, "DEMACS"), "112");
  // The code in force sets these demands no limit: their figures, and no verdict.
  EXPECT_EQ(Valor(m, "DCAL"), "40,00");
  for (const char* t : {"DCALLIM", "DREFLIM", "CEPLIM", "DCALSINO", "DREFSINO", "CEPSINO"})
    EXPECT_EQ(Valor(m, t), "<sin variable>") << t;
  std::ifstream f(pruebas::programa() / "database" / "PLANTILLA_CERTIFICADO_VIVIENDA_HE.html", std::ios::binary);
  const std::string plantilla((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(plantilla.empty());
  for (const char* t : {"_DCALLIM_", "_DCALSINO_", "_DREFSINO_", "_CEPLIM_", "_CEPSINO_", "Límites de la calificación"})
    EXPECT_EQ(plantilla.find(t), std::string::npos) << t;
  for (const char* t : {"BIOREF", "BCREF", "SOLARCAL", "SOLARREF", "TOTREFREN", "SOLARACS"})
    EXPECT_EQ(Valor(m, t), "0,00") << t;
  // Net solar below zero every month: the share stays 0 while the demand-based one goes negative.
  base().Mes(M::DemandaACS)[0] = 10;
  for (int mes = 1; mes <= 12; ++mes) base().Mes(M::PerdidasDepositoSolar)[static_cast<std::size_t>(mes)] = 5;
  m = Rellena();
  EXPECT_EQ(Valor(m, "SOLARACS"), "0,00");
  EXPECT_EQ(Valor(m, "SOLARDEMACS"), "-0,30");
}

// The report gives HE5 as the window does: a new office of 1200 m2 without photovoltaics.
TEST_F(Relleno, PotenciaFotovoltaicaMinima) {
  e.GetRecinto(0)->Suelo_habitable_m2 = 1200;
  e.GetRecinto(0)->AreaCubiertaHzSol[0] = 1000;
  Generales([](DatosGenerales& d) {
    d.Modo_trabajo = ModoTrabajo::Nuevo;
    d.Tipologia_edificio = 5;
  });
  auto m = Rellena();
  EXPECT_EQ(Valor(m, "POTENCIAMINIMAFV"), "12,00");
  EXPECT_EQ(Valor(m, "HE5CUMPLE"), "No cumple");
  EXPECT_NE(Valor(m, "HE5NOTA").find("superficie construida"), std::string::npos);
  Generales([](DatosGenerales& d) { d.PotPico_FV = 12; });
  EXPECT_EQ(Valor(Rellena(), "HE5CUMPLE"), "Sí cumple");
}

TEST(LetraIndicador, Limites) {
  BaseCalculo b;
  const float lim[6] = {10, 20, 30, 40, 50, 60};
  for (int r = 0; r < 6; ++r) b.LimitesCalificacion[static_cast<std::size_t>(r)][LimiteBC::EmisionesTotales] = lim[r];
  struct Caso {
    const char* ind;
    float v;
    bool nuevo;
    const char* letra;
  };
  const Caso casos[] = {
      {"EmisionesTotal", 9.9f, true, "A"}, {"EmisionesTotal", 10, true, "B"},  {"EmisionesTotal", 45, true, "E"},
      {"EmisionesTotal", 99, true, "E"},   {"EmisionesTotal", 45, false, "E"}, {"EmisionesTotal", 55, false, "F"},
      {"EmisionesTotal", 60, false, "G"},  {"DemandaRef", 0, true, ""},        {"EnergiaFinalCal", 1, true, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(informe::LetraIndicador(c.ind, c.v, b, c.nuevo), c.letra) << c.ind << c.v;
  b.LimitesCalificacion[5][LimiteBC::EmisionesTotales] = 0;
  EXPECT_EQ(informe::LetraIndicador("EmisionesTotal", 99, b, false), "E");
}

TEST_F(Relleno, MedidasElegidas) {
  EstudioModificaciones est = e.GetEstudioModificaciones();
  est.EmisionesTotal[1] = 50;
  est.DemandaRef[1] = 0;
  est.EnergiaFinalCal[1] = 0.004f;   // prints as 0,00: no share of it
  est.EnergiaFinalRef[1] = 0.0104f;  // a saving of 0,0007 prints as 0,00: no share beside it
  est.EnergiaFinalRef[2] = 0.0097f;
  est.EnergiaFinalACS[1] = 10;  // nor beside a rise that prints as -0,00
  est.EnergiaFinalACS[2] = 10.004f;
  est.PrecioMejora[2] = 3200.5f;  // printed as the registry file gives it, with its cents
  for (int i : {2, 5, 7, 9}) {
    est.MejoraSeleccionada[static_cast<std::size_t>(i)] = 1;
    est.EmisionesTotal[static_cast<std::size_t>(i)] = 60;
  }
  est.MejoraSeleccionada[1] = 1;    // the base case is never a measure
  est.MejoraSeleccionada[286] = 1;  // nor the closing run
  est.MejoraSeleccionada[3] = 0.5f;
  e.SetEstudioModificaciones(est);
  estado.NotasMejoras[10] = "segunda";
  const auto m = Rellena();
  ASSERT_EQ(m.ListaMejoras.size(), 4u);
  const auto& v = m.ListaMejoras[0].Variables;
  EXPECT_EQ(Valor(v, "DIFCO2T"), "-10,00<BR>(-20,0%)");
  EXPECT_EQ(Valor(v, "DIFDEMR"), "");
  EXPECT_EQ(Valor(v, "DIFPRICF"), "0,00");
  EXPECT_EQ(Valor(v, "DIFPRIRF"), "0,00");
  EXPECT_EQ(Valor(v, "DIFPRIACSF"), "0,00");
  EXPECT_EQ(Valor(v, "PRICWF"), " ");
  // MENDED: a payback left at 0 is not given, not "0,00 años".
  EXPECT_EQ(Valor(v, "MEJORASCOSTE"), "3200,50 euros. Periodo de amortización no indicado   ");
  EXPECT_EQ(Valor(m.ListaMejoras[1].Variables, "MEJORASCOSTE"), "0,00 euros. Periodo de amortización no indicado   ");
  EXPECT_EQ(Valor(m.ListaMejoras[1].Variables, "MEJORASDATOS").substr(0, 8), "segunda ");
  EXPECT_EQ(Valor(m.ListaMejoras[3].Variables, "MEJORASDATOS"), "");
  EXPECT_EQ(Valor(v, "DENOMINACION"), Valor(v, "MEJORAS"));
  EXPECT_EQ(v.back().Nombre, "IMG_REF.BMP");
  EXPECT_NE(v.back().Valor.find("flechaNinguna.bmp"), std::string::npos);  // no cooling letter, no arrow
}

// The measure pages print the letters the study stored, as the results window and the
// registry file show them: none where it stored none (no scale for that indicator), even
// against limits that would give one.
TEST_F(Relleno, MedidaConLasLetrasQueGuardoElEstudio) {
  const float lim[6] = {10, 20, 30, 40, 50, 60};
  for (int r = 0; r < 6; ++r) base().LimitesCalificacion[static_cast<std::size_t>(r)][LimiteBC::CEPtotal] = lim[r];
  EstudioModificaciones est = e.GetEstudioModificaciones();
  est.MejoraSeleccionada[11] = 1;
  est.EnergiaPrimariaTotal[11] = 80;  // "E" or worse on the limits
  est.LetraEnergiaPrimariaTotal[11] = "B";
  est.LetraEmisionesACS[11] = "";
  est.LetraDemandaCale[11] = "C";
  est.LetraEnergiaPrimariaACS[11] = "( - )";
  e.SetEstudioModificaciones(est);
  const auto m = Rellena();
  ASSERT_EQ(m.ListaMejoras.size(), 1u);
  const auto& v = m.ListaMejoras[0].Variables;
  EXPECT_EQ(Valor(v, "PRITW"), "B");
  EXPECT_EQ(Valor(v, "DEMCW"), "C");
  EXPECT_EQ(Valor(v, "CO2ACSW"), "");
  EXPECT_EQ(Valor(v, "PRIACSW"), "");
}

}  // namespace

namespace {

// Every variable of the fill has its place in one of the two reports, and every variable
// of a measure in the measure page. "ZC_" cannot have one: the placeholder of "ZC",
// appended first, is inside it.
TEST_F(Relleno, CadaVariableTieneSuSitioEnLasPlantillas) {
  EstudioModificaciones est = e.GetEstudioModificaciones();
  est.MejoraSeleccionada[4] = 1;
  e.SetEstudioModificaciones(est);
  const auto m = Rellena();
  const auto db = pruebas::programa() / "database";
  const std::string informes = pruebas::readFile(db / "PLANTILLA_CERTIFICADO_VIVIENDA.html") +
                               pruebas::readFile(db / "PLANTILLA_CERTIFICADO_VIVIENDA_HE.html");
  const std::string mejora = pruebas::readFile(db / "PLANTILLA_MEJORAS.html");
  for (const auto& v : m.ListaVariables) {
    if (v.Nombre == "ZC_") continue;
    EXPECT_NE(informes.find("_" + v.Nombre + "_"), std::string::npos) << v.Nombre;
  }
  ASSERT_EQ(m.ListaMejoras.size(), 1u);
  for (const auto& v : m.ListaMejoras[0].Variables)
    EXPECT_NE(mejora.find("_" + v.Nombre + "_"), std::string::npos) << v.Nombre;
}

}  // namespace
