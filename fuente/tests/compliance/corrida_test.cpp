// The compliance run on the fixture buildings: results kept with their building and
// its run, the indicators written back, the three result tables as exports, K of the
// house against its envelope summed by hand, and the office's lighting against its limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "../engine/demanda_programa.h"
#include "Rutas.h"
#include "compliance/Comprobaciones.h"
#include "compliance/CorridaHE.h"
#include "dominio/LimitesIluminacion.h"
#include "dominio/TablasLimites.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Indicadores.h"
#include "funbas/FunBasEdificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "project/LectorProyecto.h"
#include "reports/RellenaVariables.h"
#include "results/Certificacion.h"

namespace {

using namespace cumplimiento;

struct Abierto {
  pruebas_demanda::ProgramaCompleto programa;
  EstadoPrograma estado;
  std::shared_ptr<const TablasLimites> tablas;
  explicit Abierto(const std::string& nombre) {
    estado.CarpetaPrograma = programa.path();
    EXPECT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / (nombre + ".xml")).abierto);
    std::string error;
    tablas = TablasLimites::Lee(programa.path(), &error);
    EXPECT_TRUE(tablas) << error;
  }
  Edificio& e() { return *estado.EdificioActivo(); }
  std::shared_ptr<const ResultadosHE> Comprueba() {
    EXPECT_FALSE(CalculaEdificioActivo(estado).abortado);
    return CompruebaEdificio(estado, e(), *tablas, ',');
  }
};

// The office of the fixtures against the limits of the code's lighting tables: its stored VEEI limit is
// that of hotel rooms; against the limit Tabla 3.1-HE3 gives offices its VEEI fails.
TEST(HE3, OficinaContraSuLimite) {
  Abierto a("oficina_C2");
  DatosGenerales g = a.e().GetDatosGenerales();
  // Opened, the office is an existing building under the start-up reform of its envelope, systems
  // and hot water, which leaves the lighting out of HE3 (section 1); an extension brings it in.
  EXPECT_FALSE(ComprobacionHE3(g, ',').aplica);
  g.TipoCalculoHE = "Ampliación";
  ResultadoHE3 r = ComprobacionHE3(g, ',');
  ASSERT_TRUE(r.aplica);
  EXPECT_NEAR(r.iluminancia, 90, 1e-3);  // 100 x 4,5 W/m2 / VEII 5
  EXPECT_EQ(r.potenciaMaxima, 10);
  EXPECT_EQ(r.etiquetas[3], "Cumple");
  EXPECT_EQ(r.etiquetas[4], "El VEEIlím es 10,00 (tabla 3.1-HE3)");
  EXPECT_EQ(r.usosVEEI, std::vector<std::string_view>{"Habitaciones de hoteles, hostales, etc."});
  EXPECT_EQ(r.etiquetas[6], "Cumple");
  EXPECT_FALSE(r.resaltada);

  const auto limites = iluminacion::LimitesVEEI();
  const auto oficina =
      std::find_if(limites.begin(), limites.end(), [](const auto& f) { return f.uso == "Administrativo en general"; });
  ASSERT_NE(oficina, limites.end());
  g.VEIIMax = oficina->limite;
  r = ComprobacionHE3(g, ',');
  EXPECT_EQ(r.etiquetas[4], "El VEEIlím es 3,00 (tabla 3.1-HE3)");
  EXPECT_EQ(r.usosVEEI.size(), 3u);  // with platforms of stations and exhibition halls
  EXPECT_EQ(r.etiquetas[6], "No cumple");
  EXPECT_TRUE(r.resaltada);

  // A limit no use of the table has is said so; the verdict still takes it.
  g.VEIIMax = 7;
  r = ComprobacionHE3(g, ',');
  EXPECT_EQ(r.etiquetas[4], "El VEEIlím es 7,00, que no es un valor límite de la tabla 3.1-HE3");
  EXPECT_TRUE(r.usosVEEI.empty());
  EXPECT_EQ(r.etiquetas[6], "Cumple");
}

// HE0 reads the non-renewable primary energy its certificate shows: an office's with its
// lighting, a dwelling's of its three services and ventilation fans.
TEST(HE0, ElGlobalDelCertificado) {
  for (const char* nombre : {"oficina_C2", "casa_D3"}) {
    Abierto a(nombre);
    ASSERT_FALSE(resultados::Certifica(a.estado).abortado) << nombre;
    const auto r = a.Comprueba();
    const BaseCalculo& b = a.e().GetCalculoBase()->GetBaseCalculo();
    const bool terciario = a.e().GetDatosGenerales().EsTerciario();
    const auto i = engine::contabilidad::IndicadoresDe(b, terciario);
    const double servicios = i.primaria.calefaccion + i.primaria.refrigeracion + i.primaria.acs;
    if (terciario) {
      EXPECT_EQ(r->he0.epNoRenovable, i.primaria.global);
      EXPECT_EQ(r->he0.textoEPNoRenovable, platform::complianceFixed(i.primaria.global, 5, 2, ','));
      EXPECT_GT(r->he0.epNoRenovable, servicios + 10);  // the lighting, not a rounding
      EXPECT_GT(r->he0.epTotal, r->he0.epNoRenovable);
    } else {
      EXPECT_FLOAT_EQ(static_cast<float>(r->he0.epNoRenovable), static_cast<float>(servicios + b.EPNoRenVentilacionm2));
    }
    EXPECT_EQ(r->he0.noRenovable.valor, r->he0.epNoRenovable) << nombre;
  }
}

TEST(CorridaHE, CadaEdificioGuardaSusResultadosYSusIndicadores) {
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    Abierto a(nombre);
    EXPECT_TRUE(NecesitaCalculo(a.estado, a.e()));
    EXPECT_EQ(ResultadosHEDe(a.estado, a.e()).vigencia, VigenciaHE::Ninguno);
    const auto r = a.Comprueba();
    const ConsultaHE c = ResultadosHEDe(a.estado, a.e());
    ASSERT_EQ(c.vigencia, VigenciaHE::Vigente) << nombre;
    EXPECT_EQ(c.resultados, r);
    EXPECT_FALSE(NecesitaCalculo(a.estado, a.e())) << nombre;
    // The seven indicators and fRsi,min are those of the rows.
    const auto& o = a.e().GetCalculoBase()->GetBaseCalculo().OtrosResultados;
    EXPECT_FLOAT_EQ(o[ResultadoBC::KEdificio], static_cast<float>(r->he1.K.K));
    EXPECT_FLOAT_EQ(o[ResultadoBC::Compacidad], static_cast<float>(r->he1.K.compacidad));
    EXPECT_FLOAT_EQ(o[ResultadoBC::QSolJulA], static_cast<float>(r->he1.solar.ratio));
    EXPECT_FLOAT_EQ(o[ResultadoBC::N50Edificio], static_cast<float>(r->he1.n50.n50));
    EXPECT_FLOAT_EQ(a.e().GetConstruccion().fRsi_min, static_cast<float>(r->he1.condensacion.fRsiMin));
    // Every verdict text is one of the page's.
    for (const FilaHE& f : r->he1.maximos.filas)
      EXPECT_TRUE(f.textoVeredicto == "Cumple" || f.textoVeredicto == "No cumple" ||
                  (f.textoVeredicto == "No aplicable" && !f.valor))
          << f.concepto << ": " << f.textoVeredicto;
    EXPECT_FALSE(r->he1.resumen.LabelKg.empty());

    // A change of the data makes them stale; the rows stay for a page that says so.
    DatosGenerales g = a.e().GetDatosGenerales();
    g.PotPico_FV += 1;
    a.e().SetDatosGenerales(g);
    EXPECT_EQ(ResultadosHEDe(a.estado, a.e()).vigencia, VigenciaHE::Caducado) << nombre;
    EXPECT_TRUE(NecesitaCalculo(a.estado, a.e()));
  }
}

// HE0 and HE4 are checked at no less than the code's reference hot-water demand: the house typed
// below it gets the checks of the same house typed at it, while its own run (what its certificate
// prints and files) keeps the typed consumption. Typed above it, the checks read the house's own run.
TEST(CorridaHE, ConsumoACSBajoLaDemandaDeReferencia) {
  Abierto enReferencia("casa_D3");
  const float referencia = DemandaReferenciaACS(enReferencia.e());
  ASSERT_GT(referencia, 60.0f);
  const auto consumo = [](Abierto& a, float litros) {
    DatosGenerales g = a.e().GetDatosGenerales();
    g.ConsumoAgua_litros_dia = litros;
    a.e().SetDatosGenerales(g);
  };
  consumo(enReferencia, referencia);
  const auto esperado = enReferencia.Comprueba();
  EXPECT_TRUE(esperado->he0.notaACS.empty());

  Abierto bajo("casa_D3");
  consumo(bajo, 50);
  ASSERT_FALSE(CalculaEdificioActivo(bajo.estado).abortado);
  const auto certificado = [&] {
    return engine::contabilidad::IndicadoresDe(bajo.e().GetCalculoBase()->GetBaseCalculo(), false).primaria;
  };
  const auto antes = certificado();
  const auto r = CompruebaEdificio(bajo.estado, bajo.e(), *bajo.tablas, ',');
  EXPECT_DOUBLE_EQ(r->he0.epNoRenovable, esperado->he0.epNoRenovable);
  EXPECT_DOUBLE_EQ(r->he0.epTotal, esperado->he0.epTotal);
  EXPECT_EQ(r->he0.noRenovable.textoVeredicto, esperado->he0.noRenovable.textoVeredicto);
  EXPECT_DOUBLE_EQ(r->he4.porcentaje, esperado->he4.porcentaje);
  EXPECT_EQ(r->he4.fila.textoVeredicto, esperado->he4.fila.textoVeredicto);
  EXPECT_EQ(r->he4.renovable, esperado->he4.renovable);
  EXPECT_EQ(r->he4.consumo, 50);
  const std::string dicho =
      "se toma la demanda de referencia de " + platform::complianceFixed(referencia, 5, 0, ',') + " l/día";
  EXPECT_NE(r->he0.notaACS.find(dicho), std::string::npos) << r->he0.notaACS;
  ASSERT_FALSE(r->he4.notas.empty());
  EXPECT_EQ(r->he4.notas.front(), r->he0.notaACS);
  // The certificate's figures are those of the typed 50 l/day, untouched by the check's run.
  const auto despues = certificado();
  EXPECT_EQ(despues.global, antes.global);
  EXPECT_EQ(despues.acs, antes.acs);
  EXPECT_LT(
      despues.acs,
      engine::contabilidad::IndicadoresDe(enReferencia.e().GetCalculoBase()->GetBaseCalculo(), false).primaria.acs);
  EXPECT_EQ(ResultadosHEDe(bajo.estado, bajo.e()).vigencia, VigenciaHE::Vigente);
  // The compliance report prints the checks and tells the demand they took.
  TALVO_TO_MODELOCERTIFICADO m({}, bajo.estado.CarpetaPrograma);
  informe::RellenaVariablesCertificado({bajo.estado, bajo.e(), "NUEVOS", nullptr, "", "", r.get()}, m);
  const auto valor = [&](std::string_view n) {
    for (const auto& v : m.ListaVariables)
      if (v.Nombre == n) return v.Valor;
    return std::string("<sin variable>");
  };
  EXPECT_EQ(valor("CEPNREN"), platform::reportFixed(esperado->he0.epNoRenovable, 2));
  EXPECT_NE(valor("HE0NOTA").find(dicho), std::string::npos);
  EXPECT_NE(valor("HE4NOTAS").find(dicho), std::string::npos);

  Abierto alto("casa_D3");
  consumo(alto, referencia + 100);
  const auto ra = alto.Comprueba();
  const BaseCalculo& b = alto.e().GetCalculoBase()->GetBaseCalculo();
  const auto i = engine::contabilidad::IndicadoresDe(b, false).primaria;
  EXPECT_TRUE(ra->he0.notaACS.empty());
  EXPECT_FLOAT_EQ(static_cast<float>(ra->he0.epNoRenovable),
                  static_cast<float>(i.calefaccion + i.refrigeracion + i.acs + b.EPNoRenVentilacionm2));
  EXPECT_GT(ra->he0.epNoRenovable, esperado->he0.epNoRenovable);
  EXPECT_EQ(ra->he4.consumo, referencia + 100);
}

// HE0 4.1.6 with 4.5: the house's boiler cut to 2 or 4 kW leaves it below its heating set-point
// for hours its default equipment would have met; HE0 counts them, while the building's own
// run (the certificate's, with the default equipment) keeps its figures and stores nothing.
// At 2 kW its tank is charged no faster than the boiler heats it, hot water first, so the
// heating waits in more hours (2 723 while the tank took its heat in bursts the boiler never gave).
TEST(CorridaHE, HorasFueraDeConsignaSinEquiposPorDefecto) {
  struct Caso {
    float kW;
    double horas;
    const char* veredicto;
  };
  for (const Caso& c : {Caso{2, 2767, "No Cumple"}, Caso{4, 885, "No Cumple"}, Caso{24, 0, "Cumple"}}) {
    Abierto a("casa_D3");
    DatosGenerales g = a.e().GetDatosGenerales();
    g.Equipos_Defecto = "NO";
    a.e().SetDatosGenerales(g);
    a.e().GetSistemaResidencial(0)->GetInstalacion(0)->QcalorCaldera1 = c.kW;
    const auto r = a.Comprueba();
    EXPECT_NEAR(r->he0.horasCalefaccion, c.horas, c.horas * 0.01 + 1) << c.kW;
    EXPECT_EQ(r->he0.horasRefrigeracion, 0) << c.kW;
    EXPECT_EQ(r->he0.horas.textoVeredicto, c.veredicto) << c.kW;
    const BaseCalculo& b = a.e().GetCalculoBase()->GetBaseCalculo();
    EXPECT_EQ(b.OtrosResultados[ResultadoBC::HorasBajoConsigna], 0) << c.kW;
    // The certification's default systems are its run's: the user's box stays cleared.
    EXPECT_EQ(a.e().GetDatosGenerales().Equipos_Defecto, "NO") << c.kW;
  }
}

TEST(CorridaHE, UnaCopiaDelEdificioNoTraeResultados) {
  Abierto a("casa_D3");
  a.Comprueba();
  Edificio& base = a.e();
  a.estado.GestorEdificios->CreaNuevoDesdeViejo();
  Edificio& mejorado = *a.estado.GestorEdificios->m_nuevo;
  new calculo(&mejorado, a.estado);
  EXPECT_EQ(ResultadosHEDe(a.estado, mejorado).vigencia, VigenciaHE::Ninguno);
  // Another run of the same data with other results is another run.
  EXPECT_EQ(ResultadosHEDe(a.estado, base).vigencia, VigenciaHE::Vigente);
  base.GetCalculoBase()->GetBaseCalculo().Mes(MensualBC::EPTotalACS)[0] += 1;
  EXPECT_EQ(ResultadosHEDe(a.estado, base).vigencia, VigenciaHE::Caducado);
}

TEST(CorridaHE, KDeLaCasaSumadoAMano) {
  Abierto a("casa_D3");
  const auto r = a.Comprueba();
  const Edificio& e = a.e();
  const Recinto& z = *e.GetRecinto(0);
  const huecos::UOpacos u = huecos::UOpacosMostrados(e);
  double UA = 0, A = 0;
  auto suma = [&](double area, double U) {
    if (area > 0) UA += area * U, A += area;
  };
  for (int i = 0; i < 5; ++i)
    for (float x : z.AreaMuroExt[i]) suma(x, u.muroExt[i]);
  for (int i = 0; i < 3; ++i) {
    for (float x : z.AreaCubiertaIncl[i]) suma(x, u.cubiertaIncl[i]);
    suma(z.AreaCubiertaHzSol[i], u.cubiertaHz[i]);
    suma(z.AreaSueloTerreno[i], u.sueloTerreno[i]);
  }
  for (int i = 0; i < 2; ++i) suma(z.AreaSueloExt[i], u.sueloExt[i]), suma(z.AreaMuroTerreno[i], u.muroTerreno[i]);
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    int n = 0;
    for (int o = 0; o < 6; ++o) n += h.GetColumna(o)->NumVentanas();
    suma(static_cast<double>(h.Ancho_m) * h.Alto_m * n, TFunBas::UHueco(e, g + 1, 0, 0));
  }
  const Construccion c = e.GetConstruccion();
  const double psiL = c.U_L_Puentes_forjados * c.Perimetro_forjados + c.U_L_Puentes_cubiertas * c.Perimetro_cubiertas +
                      c.U_L_Puentes_suelo_exterior * c.Perimetro_suelo_ext +
                      c.U_L_Puentes_esquina_saliente * c.Longitud_esquinas_sal_menos_ent +
                      c.U_L_Puentes_ventanas * c.Perimetro_huecos +
                      c.U_L_Puentes_suelo_terreno * c.Perimetro_suelo_terreno +
                      c.U_L_Puentes_pilares * (c.Long_pilares_Norte + c.Long_pilares_Oeste + c.Long_pilares_SurOeste +
                                               c.Long_pilares_Sur + c.Long_pilares_SurEste + c.Long_pilares_Este);
  ASSERT_GT(A, 0);
  EXPECT_NEAR(r->he1.K.K, (UA + psiL) / A, 1e-4);
  EXPECT_NEAR(r->he1.K.compacidad, z.Volumen_total_m3 / A, 1e-4);
}

// A window group without openings (U 5,70, permeability 50 by default) is no window of
// the building: every check reads as without it.
TEST(CorridaHE, UnGrupoDeHuecosVacioNoCambiaNingunaComprobacion) {
  for (const char* nombre : {"casa_D3", "oficina_C2"}) {
    Abierto a(nombre);
    a.Comprueba();
    const BaseCalculo& b = a.e().GetCalculoBase()->GetBaseCalculo();
    const LimitesHE1 l = LeeTablasHE1(*a.tablas, a.e());
    const ResultadoHE1 antes = ComprobacionHE1(a.e(), b, l, ',');
    auto* vacio = new Huecos(&a.e());
    vacio->HuecoReh = 1;  // renovated: counted under any kind of work
    a.e().AnadeHuecos(vacio);
    ASSERT_EQ(huecos::AreaGrupoHuecos(*a.e().GetHuecos(a.e().NumHuecos() - 1)), 0.0);
    const ResultadoHE1 despues = ComprobacionHE1(a.e(), b, l, ',');
    for (std::size_t i = 0; i < antes.maximos.filas.size(); ++i) {
      EXPECT_EQ(despues.maximos.filas[i].textoValor, antes.maximos.filas[i].textoValor) << nombre << " " << i;
      EXPECT_EQ(despues.maximos.filas[i].textoVeredicto, antes.maximos.filas[i].textoVeredicto) << nombre << " " << i;
    }
    EXPECT_EQ(despues.K.textoK, antes.K.textoK) << nombre;
    EXPECT_EQ(despues.K.textoComparacion, antes.K.textoComparacion) << nombre;
    EXPECT_EQ(despues.n50.n50, antes.n50.n50) << nombre;
    EXPECT_EQ(despues.solar.textoRatio, antes.solar.textoRatio) << nombre;
    EXPECT_EQ(despues.resumen.LabelVMG, antes.resumen.LabelVMG) << nombre;
  }
}

TEST(CorridaHE, TablasDeResultadosEnterasOSinCambio) {
  Abierto a("casa_D3");
  const auto r = a.Comprueba();
  pruebas::TempDir carpeta;
  const auto db = carpeta.path();
  ASSERT_TRUE(EscribeTablasHE1(db, r->he1, nullptr));
  // Rows by position, as the report reads them.
  const platform::XmlOpenResult vm = platform::openXml(db / "ValorMaximo.xml", "VALORMAXIMO");
  ASSERT_TRUE(vm.ok);
  EXPECT_EQ(vm.root.childCount(), 14);
  EXPECT_EQ(
      vm.root.child(1).attribute("UPROYECTO"),
      r->he1.maximos.filas[0].valor ? platform::complianceFixed(*r->he1.maximos.filas[0].valor, 5, 2, ',') : "---");
  const platform::XmlOpenResult pt = platform::openXml(db / "PuentesTermicos.xml", "PUENTESTERMICOS");
  ASSERT_TRUE(pt.ok);
  EXPECT_EQ(pt.root.childCount(), 8);
  const platform::XmlOpenResult co = platform::openXml(db / "Condensacion.xml", "CONDENSACION");
  ASSERT_TRUE(co.ok);
  EXPECT_EQ(co.root.childCount(), 1 + 2 * static_cast<int>(r->he1.condensacion.cerramientos.size()));

  // A failed write leaves all three as they were.
  const std::string antes = pruebas::readFile(db / "PuentesTermicos.xml");
  platform::injectWriteFailure(
      [](const std::filesystem::path& p) { return p.filename() == "Condensacion.xml" ? ENOSPC : 0; });
  ResultadoHE1 otro = r->he1;
  otro.puentes.puentes[0].fRsi = 0.01;
  std::string error;
  EXPECT_FALSE(EscribeTablasHE1(db, otro, &error));
  platform::injectWriteFailure({});
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(pruebas::readFile(db / "PuentesTermicos.xml"), antes);
}

}  // namespace

// What the HE4 page shows the demand rests on, for each kind of building: a dwelling's
// occupants, dwellings and centralisation; a tertiary use's persons and litres per person,
// whose product is its demand; nothing of either when the demand is the typed consumption.
TEST(HE4, LaBaseDeLaDemandaEsLaDelUso) {
  const struct {
    const char* edificio;
    const char* criterio;  // nullptr: as the fixture has it
    std::array<const char*, 3> rotulos;
    bool visibles;
  } casos[] = {
      {"casa_D3", nullptr, {"Nº de personas totales", "Nº de viviendas", "Factor de centralización"}, true},
      {"oficina_C2",
       nullptr,
       {"Nº de personas (superficie / m2 por persona)", "Litros/día por persona (criterio Oficinas)",
        "Superficie por persona (m2/persona)"},
       true},
      {"oficina_C2",
       "Otros",
       {"Nº de personas (superficie / m2 por persona)", "Litros/día por persona (criterio Otros)",
        "Superficie por persona (m2/persona)"},
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.edificio) + " " + (c.criterio ? c.criterio : ""));
    Abierto a(c.edificio);
    if (c.criterio) {
      DatosGenerales g = a.e().GetDatosGenerales();
      g.CriterioACS = c.criterio;
      a.e().SetDatosGenerales(g);
    }
    const cumplimiento::ResultadoHE4 r = cumplimiento::ComprobacionHE4(a.e(), BaseCalculo{}, ',');
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(r.base[i].rotulo, c.rotulos[i]);
      EXPECT_EQ(r.base[i].visible, c.visibles) << i;
    }
    if (std::string(c.edificio) == "oficina_C2" && c.visibles) {
      EXPECT_FLOAT_EQ(r.base[2].valor, a.e().GetDatosGenerales().Nm2_p);
      EXPECT_NEAR(r.base[0].valor * r.base[1].valor, r.demandaDiaria, 1e-3 * r.demandaDiaria);
    }
  }
}
