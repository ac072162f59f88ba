// The certification run on the fixture buildings: the residential house alone, the office
// with its reference building, the office without a reference under "Simulacion", and a
// certification that cannot be made.
#include "results/Certificacion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../engine/demanda_programa.h"
#include "Rutas.h"
#include "compliance/ResultadosHE.h"
#include "engine/TablaHoraria.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Conversion.h"
#include "engine/contabilidad/Indicadores.h"
#include "engine/demanda/ResultadosHorarios.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "results/Comparacion.h"
#include "results/Graficos.h"
#include "results/TablaReferencia.h"

namespace {

namespace R = ReferenciaBC;

struct Abierto {
  pruebas_demanda::ProgramaCompleto programa;
  EstadoPrograma estado;
  explicit Abierto(const std::string& nombre) {
    estado.CarpetaPrograma = programa.path();
    EXPECT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / (nombre + ".xml")).abierto);
  }
  const BaseCalculo& base() { return estado.EdificioActivo()->GetCalculo()->GetBaseCalculo(); }
};

TEST(Certificacion, ViviendaSinReferencia) {
  Abierto a("casa_D3");
  std::vector<float> avance;
  const auto r = resultados::Certifica(a.estado, [&](float f) { avance.push_back(f); });
  ASSERT_FALSE(r.abortado);
  EXPECT_FALSE(r.conReferencia);
  EXPECT_EQ(a.base().LetraEPTotal, "D");
  EXPECT_EQ(a.base().LetraEmiTotal, "C");
  EXPECT_EQ(a.estado.EdificioActivo()->GetDatosGenerales().Equipos_Defecto, "SI");
  ASSERT_FALSE(avance.empty());
  EXPECT_TRUE(std::is_sorted(avance.begin(), avance.end()));
  EXPECT_LE(avance.back(), 1.0f);
}

TEST(Certificacion, DemandasDeReferenciaSumanLosMeses) {
  BaseCalculo b;
  b.Mes(MensualBC::DemandaCalefaccion)[0] = 999;  // the year is not summed
  b.Mes(MensualBC::DemandaCalefaccion)[1] = -10;
  b.Mes(MensualBC::DemandaCalefaccion)[2] = -20;
  b.Mes(MensualBC::DemandaRefrigeracion)[7] = 4;
  b.Mes(MensualBC::DemandaRefrigeracion)[8] = 5;
  b.Mes(MensualBC::DemandaACS)[12] = 1.5f;
  const std::array<float, 3> d = resultados::DemandasReferencia(b);
  EXPECT_FLOAT_EQ(d[0], 30.0f);
  EXPECT_FLOAT_EQ(d[1], 9.0f);
  EXPECT_FLOAT_EQ(d[2], 1.5f);
}

// A residential certification always counts the default equipment; a simulation follows
// the title page's box. The box stays the user's (MENDED: the certification stored it
// ticked). Neither runs a reference building.
TEST(Certificacion, EquiposPorDefectoSegunElObjetivo) {
  const std::pair<const char*, bool> casos[] = {
      {"Certificacion", true}, {"CertificacionSolo", true}, {"Simulacion", false}};
  for (const auto& [objetivo, conEquipos] : casos) {
    Abierto a("casa_D3");
    a.estado.ResultadosReferencia = {1, 2, 3, 4};
    DatosGenerales dg = a.estado.EdificioActivo()->GetDatosGenerales();
    dg.Tiposimulacion = ObjetivoDeTexto(objetivo);
    dg.Equipos_Defecto = "NO";
    a.estado.EdificioActivo()->SetDatosGenerales(dg);
    const auto r = resultados::Certifica(a.estado);
    ASSERT_FALSE(r.abortado) << objetivo;
    EXPECT_FALSE(r.conReferencia) << objetivo;
    EXPECT_EQ(a.estado.EdificioActivo()->GetDatosGenerales().Equipos_Defecto, "NO") << objetivo;
    // The house has no cooling of its own: only default equipment meets it.
    EXPECT_EQ(a.base().Mes(MensualBC::DefectoRefrigeracion)[0] > 0.0f, conEquipos) << objetivo;
    EXPECT_EQ(a.estado.ResultadosReferencia, (std::array<float, 4>{1, 2, 3, 4})) << objetivo;
  }
}

// With the box unticked, the first certification already counts the default equipment:
// it gives the figures and letters of the second, and of the box ticked.
TEST(Certificacion, PrimeraCertificacionComoLaSegunda) {
  Abierto a("casa_D3");
  const auto cifras = [&a] {
    const BaseCalculo& b = a.base();
    return std::tuple(b.Mes(MensualBC::DefectoRefrigeracion)[0], b.SumaEPNoRenovable, b.SumaEmisiones, b.LetraEPTotal,
                      b.LetraEmiTotal);
  };
  ASSERT_FALSE(resultados::Certifica(a.estado).abortado);
  const auto marcada = cifras();
  EXPECT_GT(std::get<0>(marcada), 0.0f);  // the house has no cooling of its own
  DatosGenerales dg = a.estado.EdificioActivo()->GetDatosGenerales();
  dg.Equipos_Defecto = "NO";
  a.estado.EdificioActivo()->SetDatosGenerales(dg);
  ASSERT_FALSE(resultados::Certifica(a.estado).abortado);
  EXPECT_EQ(cifras(), marcada);
  ASSERT_FALSE(resultados::Certifica(a.estado).abortado);
  EXPECT_EQ(cifras(), marcada);
  dg.Equipos_Defecto = "NO";
  a.estado.EdificioActivo()->SetDatosGenerales(dg);
  ASSERT_FALSE(resultados::Recertifica(a.estado).abortado);
  EXPECT_EQ(cifras(), marcada);
}

TEST(Certificacion, TerciarioConSuEdificioDeReferencia) {
  Abierto a("oficina_C2");
  Edificio* antes = a.estado.EdificioActivo();
  const auto r = resultados::Certifica(a.estado);
  ASSERT_FALSE(r.abortado);
  EXPECT_TRUE(r.conReferencia);
  EXPECT_EQ(a.estado.EdificioActivo(), antes);
  EXPECT_EQ(a.estado.GestorEdificios->m_referencia, nullptr);
  const auto& ref = a.estado.ResultadosReferencia;
  for (int k = 0; k < 4; ++k) EXPECT_GT(ref[static_cast<std::size_t>(k)], 0.0f) << k;
  const BaseCalculo& bc = a.base();
  EXPECT_FLOAT_EQ(bc.ValoresReferencia[R::DemandaCalefaccionRef], ref[0]);
  EXPECT_GT(bc.ValoresReferencia[R::EPNoRenTotalRef], 0.0f);
  // Letters by index against the reference: every indicator with a reference is rated.
  for (const std::string* l : {&bc.LetraDemCalef, &bc.LetraEmiTotal, &bc.LetraEPTotal, &bc.LetraEPCalef})
    EXPECT_EQ(l->size(), 1u) << *l;
  // The reference building is not the building: their heating demands differ.
  EXPECT_NE(bc.Mes(MensualBC::DemandaCalefaccion)[0], ref[0]);
}

// Panels share each month's production with every service's electricity, a tertiary
// building's lighting among them: the lighting's grid part falls by its share, and the
// global with it. A dwelling books no lighting electricity, so nothing changes for it.
TEST(Certificacion, FotovoltaicaCompensaLaIluminacionDelTerciario) {
  namespace C = engine::contabilidad;
  namespace M = MensualBC;
  const auto conPaneles = [](Abierto& a) {
    DatosGenerales dg = a.estado.EdificioActivo()->GetDatosGenerales();
    dg.PotPico_FV = 10;
    dg.Incli_FV = 30;
    a.estado.EdificioActivo()->SetDatosGenerales(dg);
  };
  Abierto sin("oficina_C2"), con("oficina_C2");
  conPaneles(con);
  ASSERT_FALSE(resultados::Certifica(sin.estado).abortado);
  ASSERT_FALSE(resultados::Certifica(con.estado).abortado);
  const BaseCalculo &a = sin.base(), &b = con.base();
  const float area = con.estado.EdificioActivo()->GetRecinto(0)->Suelo_habitable_m2;
  float fvLuz = 0;
  for (std::size_t m = 1; m <= 12; ++m) {
    // The lighting booked is the certificate's, in kWh.
    EXPECT_NEAR(b.Mes(M::ElecIluminacion)[m], b.Mes(M::ConsumoIluminacion)[m] * area,
                1e-4f * b.Mes(M::ElecIluminacion)[m])
        << m;
    float consumo = 0, cuotas = 0;
    for (const int k : {M::ElecACS, M::ElecCalefaccion, M::ElecRefrigeracion, M::ElecVentilacion, M::ElecIluminacion})
      consumo += b.Mes(k)[m];
    for (const int k : {M::FVCompensaACS, M::FVCompensaCalefaccion, M::FVCompensaRefrigeracion,
                        M::FVCompensaVentilacion, M::FVCompensaIluminacion})
      cuotas += b.Mes(k)[m];
    EXPECT_NEAR(cuotas, std::min(consumo, b.Mes(M::ProduccionFV)[m]), 1e-3f * consumo) << m;
    fvLuz += b.Mes(M::FVCompensaIluminacion)[m];
  }
  ASSERT_GT(fvLuz, 100.0f);
  EXPECT_EQ(a.Mes(M::ConsumoIluminacion)[0], b.Mes(M::ConsumoIluminacion)[0]);
  const C::TablaConversion t(b, con.estado.EdificioActivo()->GetLocalizacion().Provincia);
  const float porKWh = t.Factor(C::Vector::Electricidad, C::TipoEnergia::PrimariaNoRenovable) -
                       t.Factor(C::Vector::Energiasolarfotovoltaica, C::TipoEnergia::PrimariaNoRenovable);
  const float baja = a.Mes(M::EPNoRIluminacion)[0] - b.Mes(M::EPNoRIluminacion)[0];
  EXPECT_NEAR(baja, porKWh * fvLuz / area, 1e-3f * baja);
  EXPECT_LT(C::IndicadoresDe(b, true).primaria.global, C::IndicadoresDe(a, true).primaria.global - baja * 0.99f);

  Abierto casa("casa_D3");
  conPaneles(casa);
  ASSERT_FALSE(resultados::Certifica(casa.estado).abortado);
  for (std::size_t m = 0; m <= 12; ++m) {
    EXPECT_EQ(casa.base().Mes(M::ElecIluminacion)[m], 0.0f) << m;
    EXPECT_EQ(casa.base().Mes(M::FVCompensaIluminacion)[m], 0.0f) << m;
  }
}

// The comparison page rates each building as the results page does: a dwelling by its letter
// and global with two decimals ("A 2,36", where it read "A 2,4"), an office by the letter of its
// index and that index, as the reference table gives them.
TEST(Certificacion, ComparacionConLaCalificacionDeResultados) {
  namespace C = engine::contabilidad;
  using resultados::TipoComparacion;
  for (const char* nombre : {"oficina_C2", "casa_D3"}) {
    Abierto a(nombre);
    ASSERT_FALSE(resultados::Certifica(a.estado).abortado) << nombre;
    const BaseCalculo& b = a.base();
    const DatosGenerales dg = a.estado.EdificioActivo()->GetDatosGenerales();
    const bool terciario = dg.EsTerciario();
    const C::IndicadoresCertificado ind = C::IndicadoresDe(b, terciario);
    const resultados::TablaObjetoReferencia t = resultados::LlenaTabla(b, dg, {});
    const auto esperado = [&](bool co2) {
      if (terciario) {
        const auto& fila = t[co2 ? 12u : 19u];
        return fila[4] + " " + fila[3];
      }
      return (co2 ? b.LetraEmiTotal : b.LetraEPTotal) + " " +
             platform::formatFixed(co2 ? ind.emisiones.global : ind.primaria.global, 2, ',');
    };
    const auto nr = resultados::Compara(&b, &b, TipoComparacion::PrimariaNoRenovable, ',', terciario);
    EXPECT_EQ(nr.letraActual, "Actual: " + esperado(false)) << nombre;
    const auto co2 = resultados::Compara(&b, &b, TipoComparacion::Emisiones, ',', terciario);
    EXPECT_EQ(co2.letraActual, "Actual: " + esperado(true)) << nombre;
    EXPECT_EQ(co2.letraRehabilitado, "Rehabilitado: " + esperado(true)) << nombre;
    // The bars give the global the certificate rates: an office's lighting included.
    ASSERT_FALSE(co2.graficos[resultados::EmisionesTotales].puntos.empty());
    EXPECT_EQ(co2.graficos[resultados::EmisionesTotales].puntos[0].valor, ind.emisiones.global) << nombre;
    if (terciario) EXPECT_GT(ind.primaria.global, b.SumaEPNoRenovable + 1.0f);
  }
}

// The reference lighting follows the use as it stands, not as it was last loaded.
TEST(Certificacion, IluminacionDeReferenciaConLaCargaNueva) {
  Abierto a("oficina_C2");
  DatosGenerales dg = a.estado.EdificioActivo()->GetDatosGenerales();
  const float antes = resultados::IluminacionAnual(a.estado);
  dg.Iluminacion *= 2;
  a.estado.EdificioActivo()->SetDatosGenerales(dg);
  ASSERT_FALSE(resultados::Certifica(a.estado).abortado);
  const float ahora = resultados::IluminacionAnual(a.estado);
  EXPECT_GT(ahora, 1.5f * antes);
  EXPECT_FLOAT_EQ(a.estado.ResultadosReferencia[3], ahora * dg.VEIIMax / dg.VEII);
}

// The reference building leaves the building's own run as it would be alone: the same
// results (its hot-water year taken from the reference's) and the same hourly tables.
TEST(Certificacion, LaReferenciaNoCambiaLoDelEdificio) {
  Abierto a("oficina_C2");
  ASSERT_FALSE(resultados::Certifica(a.estado).abortado);
  // The run's tables as the certification left them, before the building's own run.
  const auto rutas = {engine::tabla_horaria::Ruta(), engine::demanda::RutaResultadosHorarios()};
  std::vector<std::string> tablas;
  for (const auto& ruta : rutas) tablas.push_back(pruebas::readFile(ruta));
  Abierto solo("oficina_C2");
  calculo& c = *solo.estado.EdificioActivo()->GetCalculo();
  c.RecargaDatos();
  c.Calcula(solo.estado.MapaElementos, "Todo");
  ASSERT_TRUE(c.GetBaseCalculo().CalculoCompleto);
  for (int k : {MensualBC::DemandaCalefaccion, MensualBC::DemandaRefrigeracion, MensualBC::DemandaACS,
                MensualBC::ElecACS, MensualBC::EPNoRACS, MensualBC::EmisionesCalefaccion})
    for (std::size_t m = 0; m <= 12; ++m) EXPECT_EQ(a.base().Mes(k)[m], solo.base().Mes(k)[m]) << k << " " << m;
  std::size_t i = 0;
  for (const auto& ruta : rutas) EXPECT_TRUE(pruebas::readFile(ruta) == tablas[i++]) << ruta;
}

// The fingerprint a run takes of its data beside its hot-water year is the one its data
// have once it ended: in a house, a block and an office (its reference beside it or not),
// years beside the passes or before them, bridge lengths estimated or given, certified or
// certified again. A datum changed afterwards makes the run stale.
TEST(Certificacion, LaHuellaDeLaCorridaEsLaDeSusDatosAlAcabar) {
  struct Restaura {
    ~Restaura() { calculo::PonSolapaACSPorDefecto(true); }
  } restaura;
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"})
    for (const bool solapa : {true, false})
      for (const char* puentes : {"Estimados", "Facilitados"}) {
        calculo::PonSolapaACSPorDefecto(solapa);
        Abierto a(nombre);
        Edificio& e = *a.estado.EdificioActivo();
        Construccion k = e.GetConstruccion();
        k.Longitud_puentes_termicos_modo = puentes;
        e.SetConstruccion(k);
        const std::string caso = std::string(nombre) + (solapa ? " beside " : " before ") + puentes;
        for (const bool otraVez : {false, true}) {
          const auto r = otraVez ? resultados::Recertifica(a.estado) : resultados::Certifica(a.estado);
          ASSERT_FALSE(r.abortado) << caso;
          ASSERT_TRUE(cumplimiento::CorridaVigente(a.estado, e)) << caso << (otraVez ? " again" : "");
          EXPECT_EQ(e.GetCalculoBase()->HuellaDatosCorrida, HuellaEdificio(a.estado, e)) << caso;
        }
        DatosGenerales dg = e.GetDatosGenerales();
        dg.ConsumoAgua_litros_dia += 1.0f;
        e.SetDatosGenerales(dg);
        EXPECT_FALSE(cumplimiento::CorridaVigente(a.estado, e)) << caso;
      }
}

TEST(Certificacion, SimulacionNoUsaReferenciaAjena) {
  Abierto a("oficina_C2");
  a.estado.ResultadosReferencia = {50, 40, 10, 20};  // left by another project
  DatosGenerales dg = a.estado.EdificioActivo()->GetDatosGenerales();
  dg.Tiposimulacion = ObjetivoCalculo::Simulacion;
  a.estado.EdificioActivo()->SetDatosGenerales(dg);
  const auto r = resultados::Certifica(a.estado);
  ASSERT_FALSE(r.abortado);
  EXPECT_FALSE(r.conReferencia);
  EXPECT_FLOAT_EQ(a.base().ValoresReferencia[R::EPNoRenTotalRef], 0.0f);
  EXPECT_EQ(a.base().LetraEPTotal, "");
}

TEST(Certificacion, SinDatosNoSeCertifica) {
  Abierto a("oficina_C2");
  Localizacion l = a.estado.EdificioActivo()->GetLocalizacion();
  l.zona_temperatura = "Z9";  // no climate file
  a.estado.EdificioActivo()->SetLocalizacion(l);
  Edificio* antes = a.estado.EdificioActivo();
  const auto r = resultados::Certifica(a.estado);
  EXPECT_TRUE(r.abortado);
  EXPECT_FALSE(r.mensajes.empty());
  EXPECT_EQ(a.estado.EdificioActivo(), antes);
  EXPECT_EQ(a.estado.GestorEdificios->m_referencia, nullptr);
}

// A province the capitals table does not know is refused by name; another spelling of the
// house's own province certifies it as before.
TEST(Certificacion, ProvinciaSinCapitalNoSeCertifica) {
  Abierto a("casa_D3");
  Edificio& e = *a.estado.EdificioActivo();
  ASSERT_FALSE(resultados::Certifica(a.estado).abortado);
  const float emisiones = a.base().SumaEmisiones;
  const std::string letra = a.base().LetraEmiTotal;

  Localizacion l = e.GetLocalizacion();
  l.Provincia = "Atlántida";
  e.SetLocalizacion(l);
  const auto r = resultados::Certifica(a.estado);
  EXPECT_TRUE(r.abortado);
  bool nombrada = false;
  for (const engine::Mensaje& m : r.mensajes) nombrada = nombrada || m.texto.find("«Atlántida»") != std::string::npos;
  EXPECT_TRUE(nombrada);

  l.Provincia = " MADRID ";
  e.SetLocalizacion(l);
  EXPECT_FALSE(resultados::Certifica(a.estado).abortado);
  EXPECT_EQ(a.base().SumaEmisiones, emisiones);
  EXPECT_EQ(a.base().LetraEmiTotal, letra);
}

}  // namespace
