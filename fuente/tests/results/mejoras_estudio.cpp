// The improvement study run on the fixture house: a few slots at a time, against the
// building's own calculation and against the same measure made by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>

#include "../engine/demanda_programa.h"
#include "Rutas.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Conversion.h"
#include "engine/contabilidad/Indicadores.h"
#include "engine/contabilidad/Letras.h"
#include "model/Composicion.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "results/Certificacion.h"
#include "results/Mejoras.h"

namespace {

using namespace mejoras;

struct Casa {
  pruebas_demanda::ProgramaCompleto programa;
  EstadoPrograma estado;
  explicit Casa(const std::string& fixture = "casa_D3") {
    estado.CarpetaPrograma = programa.path();
    EXPECT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / (fixture + ".xml")).abierto);
    EXPECT_FALSE(resultados::Certifica(estado).abortado);
  }
  Edificio& edificio() { return *estado.EdificioActivo(); }
  const BaseCalculo& base() { return edificio().GetCalculo()->GetBaseCalculo(); }
  EstudioModificaciones estudio() { return edificio().GetEstudioModificaciones(); }
  float area() { return edificio().GetRecinto(0)->Suelo_habitable_m2; }
};

// A slot's values as stored; the record keeps the hot-water demand only in the total, so
// demandaACS holds the total (Comparable does the same to a calculation's values).
ResultadoRanura Valores(const EstudioModificaciones& e, int s) {
  const auto k = static_cast<std::size_t>(s);
  ResultadoRanura r;
  r.demandaCal = e.DemandaCale[k], r.demandaRef = e.DemandaRef[k];
  r.demandaACS = e.DemandaTotal[k];
  r.finalCal = e.EnergiaFinalCal[k], r.finalRef = e.EnergiaFinalRef[k], r.finalACS = e.EnergiaFinalACS[k];
  r.epCal = e.EnergiaPrimariaCal[k], r.epRef = e.EnergiaPrimariaRef[k], r.epACS = e.EnergiaPrimariaACS[k];
  r.co2Cal = e.EmisionesCal[k], r.co2Ref = e.EmisionesRef[k], r.co2ACS = e.EmisionesACS[k];
  return r;
}

// Every file under a folder with its size and time.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> Ficheros(
    const std::filesystem::path& dir) {
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> r;
  for (const auto& f : std::filesystem::recursive_directory_iterator(dir))
    if (f.is_regular_file() && !f.is_symlink()) r[f.path().string()] = {f.file_size(), f.last_write_time()};
  return r;
}

ResultadoRanura Comparable(ResultadoRanura r) {
  r.demandaACS = r.demandaCal + r.demandaRef + r.demandaACS;
  return r;
}

// Every array of the record at slot s, letters and fingerprint included.
void IgualesEn(const EstudioModificaciones& a, int sa, const EstudioModificaciones& b, int sb) {
  EXPECT_EQ(Valores(a, sa), Valores(b, sb)) << sa << " / " << sb;
  const auto i = static_cast<std::size_t>(sa), j = static_cast<std::size_t>(sb);
  EXPECT_EQ(a.DemandaTotal[i], b.DemandaTotal[j]);
  EXPECT_EQ(a.EnergiaFinalTotal[i], b.EnergiaFinalTotal[j]);
  EXPECT_EQ(a.EnergiaPrimariaTotal[i], b.EnergiaPrimariaTotal[j]);
  EXPECT_EQ(a.EmisionesTotal[i], b.EmisionesTotal[j]);
  EXPECT_EQ(a.LetraDemandaCale[i], b.LetraDemandaCale[j]);
  EXPECT_EQ(a.LetraEnergiaPrimariaTotal[i], b.LetraEnergiaPrimariaTotal[j]);
  EXPECT_EQ(a.LetraEmisionesTotal[i], b.LetraEmisionesTotal[j]);
  EXPECT_EQ(HuellaDeRanura(a, i), HuellaDeRanura(b, j));
}

// Slots 1 and 286 are the building as its own certification left it; the study touches
// neither the building's record, nor the user's choices, nor any file.
TEST(MejorasEstudio, PrimeraYCierreSonElEdificio) {
  Casa c;
  EstudioModificaciones e0 = c.estudio();
  e0.MejoraSeleccionada[3] = 1;
  e0.PrecioMejora[3] = 2500;
  e0.AmortMejora[3] = 12;
  c.edificio().SetEstudioModificaciones(e0);
  const BaseCalculo antes = c.base();
  const auto ficheros = Ficheros(c.programa.path());

  EstudioMejoras estudio(c.estado);
  const ResultadoEstudio r1 = estudio.CalculaMedida(1);
  const ResultadoEstudio r2 = estudio.CalculaMedida(286);
  EXPECT_EQ(Ficheros(c.programa.path()), ficheros);  // the study writes no file
  EXPECT_EQ(r1.evaluadas, std::vector<int>{1});
  EXPECT_EQ(r2.evaluadas, std::vector<int>{286});
  EXPECT_TRUE(r1.mensajes.empty());

  const EstudioModificaciones e = c.estudio();
  IgualesEn(e, 1, e, 286);
  EXPECT_EQ(Valores(e, 1), Comparable(ValoresDeCalculo(antes, c.area())));
  EXPECT_GT(e.DemandaCale[1], 0.0f);
  EXPECT_EQ(e.EmisionesTotal[1], antes.SumaEmisiones);
  EXPECT_EQ(e.EnergiaPrimariaTotal[1], antes.SumaEPNoRenovable);
  EXPECT_EQ(e.LetraEnergiaPrimariaTotal[1], antes.LetraEPTotal);
  EXPECT_EQ(e.LetraEmisionesTotal[1], antes.LetraEmiTotal);
  EXPECT_EQ(HuellaDeRanura(e, 1), HuellaEdificio(c.estado, c.edificio()));
  EXPECT_EQ(c.base(), antes);
  EXPECT_EQ(e.MejoraSeleccionada, e0.MejoraSeleccionada);
  EXPECT_EQ(e.PrecioMejora, e0.PrecioMejora);
  EXPECT_EQ(e.AmortMejora, e0.AmortMejora);
  EXPECT_EQ(e.DemandaTotal[3], 0.0f);  // selected, not evaluated
}

// A session kept across an edit of the building calculates the building as it is now.
TEST(MejorasEstudio, LaSesionSigueAlEdificio) {
  Casa c;
  EstudioMejoras estudio(c.estado);
  estudio.CalculaMedida(1);
  const float antes = c.estudio().DemandaCale[1];
  composicion* muro = c.edificio().GetComposicion(0);
  muro->U = muro->U * 0.5f;
  estudio.CalculaMedida(1);
  const EstudioModificaciones e = c.estudio();
  EXPECT_LT(e.DemandaCale[1], antes);
  EXPECT_EQ(HuellaDeRanura(e, 1), HuellaEdificio(c.estado, c.edificio()));
}

// 4 cm on the walls (slot 11) is the walls' U turned into 1 / (1/U + 1) by hand.
TEST(MejorasEstudio, AislamientoDeMurosComoAMano) {
  Casa medida;
  EstudioMejoras estudio(medida.estado);
  estudio.CalculaRanuras({1, 11});
  const EstudioModificaciones e = medida.estudio();

  Casa mano;
  int muros = 0;
  for (int slot = 0; slot <= 4; ++slot) {
    composicion* c = mano.edificio().GetComposicion(slot);
    if (c->U <= 0) continue;
    c->U = static_cast<float>(1.0 / (1.0 / c->U + 1.0));
    ++muros;
  }
  ASSERT_GT(muros, 0);
  ASSERT_FALSE(resultados::Certifica(mano.estado).abortado);
  const ResultadoRanura a = Valores(e, 11), b = Comparable(ValoresDeCalculo(mano.base(), mano.area()));
  const auto cerca = [](float x, float y) { return std::fabs(x - y) <= 1e-4f * std::max(1.0f, std::fabs(y)); };
  EXPECT_TRUE(cerca(a.demandaCal, b.demandaCal)) << a.demandaCal << " " << b.demandaCal;
  EXPECT_TRUE(cerca(a.demandaRef, b.demandaRef)) << a.demandaRef << " " << b.demandaRef;
  EXPECT_TRUE(cerca(a.finalCal, b.finalCal)) << a.finalCal << " " << b.finalCal;
  EXPECT_TRUE(cerca(a.epCal, b.epCal)) << a.epCal << " " << b.epCal;
  EXPECT_TRUE(cerca(a.co2Cal, b.co2Cal)) << a.co2Cal << " " << b.co2Cal;
  EXPECT_LT(e.DemandaCale[11], e.DemandaCale[1]);
}

// Replaced generators are judged from one calculation of the building: demands stay,
// the replaced service follows its efficiency, the others keep the building's values.
TEST(MejorasEstudio, GeneradoresSobreLaMismaDemanda) {
  Casa c;
  EstudioMejoras estudio(c.estado);
  const ResultadoEstudio r = estudio.CalculaRanuras({1, 178, 183, 192, 199, 201});
  EXPECT_EQ(r.calculos, 1);
  const EstudioModificaciones e = c.estudio();
  for (const int s : {178, 183, 192, 199, 201}) {
    EXPECT_EQ(e.DemandaCale[static_cast<std::size_t>(s)], e.DemandaCale[1]) << s;
    EXPECT_EQ(e.DemandaRef[static_cast<std::size_t>(s)], e.DemandaRef[1]) << s;
    EXPECT_EQ(e.DemandaTotal[static_cast<std::size_t>(s)], e.DemandaTotal[1]) << s;
    EXPECT_EQ(e.LetraDemandaCale[static_cast<std::size_t>(s)], e.LetraDemandaCale[1]) << s;
  }
  EXPECT_NEAR(e.EnergiaFinalCal[178], e.DemandaCale[1] / 3.0f, 1e-5f * e.DemandaCale[1]);
  EXPECT_EQ(e.EnergiaFinalACS[178], e.EnergiaFinalACS[1]);
  EXPECT_EQ(e.EmisionesACS[178], e.EmisionesACS[1]);
  EXPECT_NEAR(e.EnergiaFinalRef[183], e.DemandaRef[1] / 2.8f, 1e-5f * e.DemandaRef[1]);
  EXPECT_EQ(e.EnergiaFinalCal[183], e.EnergiaFinalCal[1]);
  EXPECT_FLOAT_EQ(e.EnergiaFinalACS[192], 0.4f * e.EnergiaFinalACS[1]);
  EXPECT_FLOAT_EQ(e.EmisionesACS[192], 0.4f * e.EmisionesACS[1]);
  EXPECT_EQ(e.EnergiaFinalCal[192], e.EnergiaFinalCal[1]);
  IgualesEn(e, 199, e, 201);
  EXPECT_FLOAT_EQ(e.EnergiaFinalTotal[178], e.EnergiaFinalCal[178] + e.EnergiaFinalRef[178] + e.EnergiaFinalACS[178]);
}

// A replaced generator is judged on the building as it is, its photovoltaics and solar
// collectors included: each slot equals the same generator put in by hand, a run of the
// building with its record's replacement, and the cooling measure divides by the EER
// times 0,7, as the cooling model of a seasonal EER does.
TEST(MejorasEstudio, SistemasComoAManoConFotovoltaicaYSolar) {
  struct Medida {
    int ranura;
    std::string BaseCalculo::*opcion;
    std::string BaseCalculo::*combustible;
    float BaseCalculo::*rendimiento;
    float valor;
  };
  const Medida medidas[] = {
      {178, &BaseCalculo::OpcionCalefaccion, &BaseCalculo::CombustibleCalefaccion, &BaseCalculo::RendimientoCalefaccion,
       3.0f},
      {183, &BaseCalculo::OpcionRefrigeracion, &BaseCalculo::CombustibleRefrigeracion,
       &BaseCalculo::RendimientoRefrigeracion, 0.7f * 4.0f},
      {195, &BaseCalculo::OpcionACS, &BaseCalculo::CombustibleACS, &BaseCalculo::RendimientoACS, 3.0f},
  };
  for (const char* fixture : {"bloque_B4", "oficina_C2"}) {
    SCOPED_TRACE(fixture);
    Casa c(fixture);
    EstudioMejoras estudio(c.estado);
    estudio.CalculaRanuras({1, 178, 183, 195});
    const EstudioModificaciones e = c.estudio();
    const ResultadoRanura edificio = ValoresDeCalculo(c.base(), c.area());
    for (const Medida& m : medidas) {
      SCOPED_TRACE(m.ranura);
      Casa mano(fixture);
      calculo& calc = *mano.edificio().GetCalculo();
      BaseCalculo& bc = calc.GetBaseCalculo();
      bc.*m.opcion = "CasoConcreto";
      bc.*m.combustible = "Electricidad";
      bc.*m.rendimiento = m.valor;
      calc.Calcula(mano.estado.MapaElementos, "TodoDesdeBucle");
      ASSERT_TRUE(bc.CalculoCompleto);
      const ResultadoRanura a = Valores(e, m.ranura), b = Comparable(ValoresDeCalculo(bc, mano.area()));
      const auto cerca = [](float x, float y) { return std::fabs(x - y) <= 1e-4f * std::max(1.0f, std::fabs(y)); };
      EXPECT_TRUE(cerca(a.finalCal, b.finalCal)) << a.finalCal << " " << b.finalCal;
      EXPECT_TRUE(cerca(a.finalRef, b.finalRef)) << a.finalRef << " " << b.finalRef;
      EXPECT_TRUE(cerca(a.finalACS, b.finalACS)) << a.finalACS << " " << b.finalACS;
      EXPECT_TRUE(cerca(a.epCal, b.epCal)) << a.epCal << " " << b.epCal;
      EXPECT_TRUE(cerca(a.epRef, b.epRef)) << a.epRef << " " << b.epRef;
      EXPECT_TRUE(cerca(a.epACS, b.epACS)) << a.epACS << " " << b.epACS;
      EXPECT_TRUE(cerca(a.co2ACS, b.co2ACS)) << a.co2ACS << " " << b.co2ACS;
      if (m.ranura == 183) {
        // The final energy is the grid's: with what the panels gave the cooling, the demand / EER.
        float fv = 0;
        for (std::size_t k = 1; k <= 12; ++k) fv += bc.Mes(MensualBC::FVCompensaRefrigeracion)[k];
        EXPECT_NEAR(a.finalRef + fv / mano.area(), edificio.demandaRef / 2.8f, 1e-4f * edificio.demandaRef);
        if (std::string(fixture) == "bloque_B4") {
          EXPECT_GT(fv, 0.0f);
        }
      }
    }
  }
  // The block's photovoltaics cover part of an electric heating, and its collectors most
  // of the hot water a heat pump would heat: both below the grid's primary energy of the
  // whole demand over the COP.
  Casa bloque("bloque_B4");
  EstudioMejoras estudio(bloque.estado);
  estudio.CalculaRanuras({1, 178, 195});
  const EstudioModificaciones e = bloque.estudio();
  const ResultadoRanura edificio = ValoresDeCalculo(bloque.base(), bloque.area());
  const std::string provincia = bloque.edificio().GetLocalizacion().Provincia;
  const auto red = [&](float final) {
    return engine::contabilidad::ConvierteFinal(bloque.base(), provincia, "Electricidad",
                                                engine::contabilidad::TipoEnergia::PrimariaNoRenovable, final)
        .value_or(0);
  };
  EXPECT_LT(e.EnergiaPrimariaCal[178], 0.999f * red(edificio.demandaCal / 3.0f));
  EXPECT_LT(e.EnergiaPrimariaACS[195], 0.5f * red(edificio.demandaACS / 3.0f));
}

// A generator replaced on a building with collectors meets the hot water the collectors
// leave, their heat as the certificate gives it (after the rating's correction of the
// collected heat): the slots equal that booking made by hand, month by month. Slots 199
// and 200 replace both services on natural gas at 0.9 and 0.95; what else the hot water
// books (its pumps) is the same in both, so their difference is the replacement's alone.
TEST(MejorasEstudio, AguaCalienteSustituidaConLaCaptacionCorregida) {
  Casa c("bloque_B4");
  const BaseCalculo& bc = c.base();
  // The block's year balances: its correction is within 0,1 % of 1 (it credited the
  // collectors with the default system's heat before), so the slots follow the booking.
  const float ratio = c.edificio().GetCalculo()->m_RatioMensual;
  EXPECT_NEAR(ratio, 1.0f, 2e-3f);
  EstudioMejoras estudio(c.estado);
  estudio.CalculaRanuras({1, 199, 200});
  const EstudioModificaciones e = c.estudio();
  const double area = c.edificio().GetRecinto(0)->Suelo_habitable_m2;
  namespace M = MensualBC;
  double resto = 0;  // what the replacing generator heats, kWh
  for (std::size_t m = 1; m <= 12; ++m) {
    const double solar = static_cast<double>(bc.Mes(M::EnergiaCaptada)[m]) - bc.Mes(M::PerdidasTuberiasCampo)[m] -
                         bc.Mes(M::PerdidasDepositoSolar)[m];
    resto += std::max(0.0, area * static_cast<double>(bc.Mes(M::DemandaACS)[m]) - solar);
  }
  const double final = resto * (1 / 0.9 - 1 / 0.95);
  const float ep = engine::contabilidad::ConvierteFinal(bc, c.edificio().GetLocalizacion().Provincia, "GasNatural",
                                                        engine::contabilidad::TipoEnergia::PrimariaNoRenovable,
                                                        static_cast<float>(final))
                       .value_or(0);
  EXPECT_NEAR(e.EnergiaFinalACS[199] - e.EnergiaFinalACS[200], final / area, 2e-3 * final / area);
  EXPECT_NEAR(e.EnergiaPrimariaACS[199] - e.EnergiaPrimariaACS[200], ep / area, 2e-3 * ep / area);
}

// Each slot's stored results are the same bits on one thread or several, and when the
// slots are evaluated one at a time in another order.
TEST(MejorasEstudio, MismosBitsEnSerieYEnParalelo) {
  const std::vector<int> ranuras = {1, 3, 29, 47, 50, 80, 96, 97, 165, 178, 192, 286};
  Casa serie, paralelo, sueltas;
  OpcionesEstudio uno;
  uno.hilos = 1;
  EstudioMejoras(serie.estado).CalculaRanuras(ranuras, uno);
  OpcionesEstudio varios;
  varios.hilos = 4;
  EstudioMejoras(paralelo.estado).CalculaRanuras(ranuras, varios);
  {
    EstudioMejoras e(sueltas.estado);
    for (const int s : {97, 47, 3, 1}) e.CalculaMedida(s);
  }
  const EstudioModificaciones a = serie.estudio(), b = paralelo.estudio(), c = sueltas.estudio();
  EXPECT_EQ(a, b);
  for (const int s : {97, 47, 3, 1}) IgualesEn(a, s, c, s);
  for (const int s : ranuras) EXPECT_NE(HuellaDeRanura(a, s), 0u) << s;
}

// The caption of a run names the calculations it makes, counted as the run counts them:
// slots judged from one calculation (the building's own systems replaced) count once.
TEST(MejorasEstudio, ElTituloCuentaLosCalculosQueSeHacen) {
  Casa c;
  const std::vector<int> ranuras = {1, 3, 165, 178, 286};
  std::vector<std::string> titulos;
  OpcionesEstudio o;
  o.hilos = 1;
  o.progreso = [&](const ProgresoEstudio& p) {
    titulos.push_back(TextoTiempoRestante(p.segundosRestantes, "TodoTodo", p.calculosTotales));
  };
  const ResultadoEstudio r = EstudioMejoras(c.estado).CalculaRanuras(ranuras, o);
  EXPECT_EQ(r.calculos, CalculosDeRanuras(ranuras));
  EXPECT_EQ(r.calculos, 2);
  ASSERT_EQ(titulos.size(), 2u);
  for (const std::string& t : titulos) EXPECT_TRUE(t.ends_with("(Se están realizando 2 simulaciones)")) << t;
  // The whole study: far fewer calculations than slots.
  EXPECT_EQ(CalculosDeRanuras(RanurasDeGrupo("TodoTodo")), 61);
}

// A cancelled run stores what it finished and leaves the other slots as they were.
TEST(MejorasEstudio, CancelarDejaIntactoLoNoAlcanzado) {
  Casa c;
  EstudioModificaciones e0 = c.estudio();
  for (const int s : {3, 5, 6}) e0.DemandaTotal[static_cast<std::size_t>(s)] = 123;
  c.edificio().SetEstudioModificaciones(e0);
  int avisos = 0;
  std::vector<ProgresoEstudio> progreso;
  OpcionesEstudio o;
  o.hilos = 1;
  o.progreso = [&](const ProgresoEstudio& p) { progreso.push_back(p); };
  o.cancelado = [&] {
    ++avisos;
    return !progreso.empty();
  };
  const ResultadoEstudio r = EstudioMejoras(c.estado).CalculaRanuras({1, 3, 5, 6}, o);
  EXPECT_TRUE(r.cancelado);
  EXPECT_EQ(r.evaluadas, std::vector<int>{1});
  ASSERT_EQ(progreso.size(), 1u);
  EXPECT_EQ(progreso[0].calculosHechos, 1);
  EXPECT_EQ(progreso[0].calculosTotales, 4);
  EXPECT_FLOAT_EQ(progreso[0].fraccion, 0.25f);
  EXPECT_GE(progreso[0].segundosRestantes, 0);
  EXPECT_GE(avisos, 2);
  const EstudioModificaciones e = c.estudio();
  for (const int s : {3, 5, 6}) {
    EXPECT_EQ(e.DemandaTotal[static_cast<std::size_t>(s)], 123) << s;
    EXPECT_EQ(HuellaDeRanura(e, s), 0u) << s;
  }
  EXPECT_GT(e.DemandaTotal[1], 0);
}

// A calculation that cannot run stores nothing as a result: the slots are cleared, marked
// not evaluated, and the study says so once.
TEST(MejorasEstudio, CalculoQueNoTerminaNoSeGuarda) {
  Casa c;
  EstudioModificaciones e0 = c.estudio();
  e0.DemandaTotal[3] = 50;
  e0.LetraDemandaCale[3] = "B";
  PonHuellaDeRanura(e0, 3, 9);
  c.edificio().SetEstudioModificaciones(e0);
  c.edificio().GetRecinto(0)->Suelo_habitable_m2 = 0;  // the run refuses to divide by it
  const ResultadoEstudio r = EstudioMejoras(c.estado).CalculaRanuras({1, 3, 9});
  EXPECT_EQ(r.noEvaluadas, (std::vector<int>{1, 3, 9}));
  EXPECT_TRUE(r.evaluadas.empty());
  ASSERT_FALSE(r.mensajes.empty());
  EXPECT_EQ(r.mensajes[0].texto, "No se han podido calcular las medidas de mejora 1, 3, 9: quedan sin evaluar.");
  const EstudioModificaciones e = c.estudio();
  EXPECT_EQ(e.DemandaTotal[3], 0);
  EXPECT_EQ(e.LetraDemandaCale[3], "");
  EXPECT_EQ(HuellaDeRanura(e, 3), 0u);
}

// The study refuses a province the capitals table does not know as the certification
// does, by name.
TEST(MejorasEstudio, ProvinciaSinCapitalNoSeEvalua) {
  Casa c;
  Localizacion l = c.edificio().GetLocalizacion();
  l.Provincia = "Atlántida";
  c.edificio().SetLocalizacion(l);
  const ResultadoEstudio r = EstudioMejoras(c.estado).CalculaRanuras({1, 3});
  EXPECT_EQ(r.noEvaluadas, (std::vector<int>{1, 3}));
  EXPECT_TRUE(r.evaluadas.empty());
  bool nombrada = false;
  for (const engine::Mensaje& m : r.mensajes) nombrada = nombrada || m.texto.find("«Atlántida»") != std::string::npos;
  EXPECT_TRUE(nombrada);
}

// What the study stores reaches the project file (the selection) and the certificate file
// (the evaluated, current slots only).
TEST(MejorasEstudio, LlegaAlProyectoYAlCertificado) {
  Casa c;
  EstudioModificaciones e0 = c.estudio();
  for (const int s : {3, 11, 167}) {
    e0.MejoraSeleccionada[static_cast<std::size_t>(s)] = 1;
    e0.PrecioMejora[static_cast<std::size_t>(s)] = 100.0f * static_cast<float>(s);
  }
  c.edificio().SetEstudioModificaciones(e0);
  EstudioMejoras(c.estado).CalculaRanuras({1, 3, 167, 286});
  const EstudioModificaciones e = c.estudio();

  const auto documento = [&](bool certificado) {
    const std::string texto =
        DocumentoProyecto(c.estado, c.edificio(), {}, {}, certificado ? &EscritorCertificado() : nullptr).toString();
    return platform::parseXml(texto, "DatosEnergeticosDelEdificio");
  };
  const auto proyecto = documento(false);
  ASSERT_TRUE(proyecto.ok);
  const platform::XmlNode medidas = proyecto.root.child("DatosPersonalizados").child("Talvo").child("MedidasMejora");
  EXPECT_EQ(medidas.childCount(), 3);  // the selection, evaluated or not

  auto certificado = documento(true);
  ASSERT_TRUE(certificado.ok);
  platform::XmlNode cm = certificado.root.child("MedidasDeMejora");
  ASSERT_EQ(cm.childCount(), 2);  // 11 was never evaluated
  EXPECT_EQ(cm.child(0).child("Nombre").text(), "Mejora 1 : " + MedidasMejoraEstandar(3));
  EXPECT_EQ(cm.child(1).child("Nombre").text(), "Mejora 2 : " + MedidasMejoraEstandar(167));
  EXPECT_EQ(cm.child(0).child("Demanda").child("Calefaccion").text().empty(), false);
  EXPECT_EQ(cm.child(1).child("CosteEstimado").text(), "16700.00 euros");
  const std::uint64_t h = HuellaEdificio(c.estado, c.edificio());
  EXPECT_TRUE(RanuraVigente(e, 3, h));

  // The building changes: the results are stale, and the certificate leaves them out.
  composicion* muro = c.edificio().GetComposicion(0);
  muro->U = muro->U * 0.5f;
  const std::uint64_t h2 = HuellaEdificio(c.estado, c.edificio());
  EXPECT_NE(h2, h);
  EXPECT_EQ(MotivoRanuraNoVigente(e, 3, h2), kMensajeDesfasada);
  certificado = documento(true);
  ASSERT_TRUE(certificado.ok);
  EXPECT_TRUE(certificado.root.child("MedidasDeMejora").isEmpty());
}

// The office of the fixtures, changed by hand (or not) and certified.
struct Oficina {
  pruebas_demanda::ProgramaCompleto programa;
  EstadoPrograma estado;
  explicit Oficina(const std::function<void(Edificio&)>& cambio = {}) {
    estado.CarpetaPrograma = programa.path();
    EXPECT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / "oficina_C2.xml").abierto);
    if (cambio) cambio(edificio());
    EXPECT_FALSE(resultados::Certifica(estado).abortado);
  }
  Edificio& edificio() { return *estado.EdificioActivo(); }
  const BaseCalculo& base() { return edificio().GetCalculo()->GetBaseCalculo(); }
  EstudioModificaciones estudio() { return edificio().GetEstudioModificaciones(); }
};

// An insulation of resistance r on the compositions of these element slots, by hand.
void Aisla(Edificio& e, std::initializer_list<int> ranuras, float r) {
  for (const int s : ranuras)
    if (composicion* c = e.GetComposicion(s); c && c->U > 0) c->U = static_cast<float>(1.0 / (1.0 / c->U + r));
}

// What a certificate prints of a tertiary building: the globals (lighting in) and the
// heating demand with their letters, by index against the reference building.
struct Impreso {
  std::string ep, co2, demanda, letraEP, letraCO2, letraDemanda;
  friend bool operator==(const Impreso&, const Impreso&) = default;
};
std::ostream& operator<<(std::ostream& o, const Impreso& i) {
  return o << i.ep << " " << i.letraEP << " / " << i.co2 << " " << i.letraCO2 << " / " << i.demanda << " "
           << i.letraDemanda;
}
Impreso DeCertificado(const BaseCalculo& b) {
  const auto i = engine::contabilidad::IndicadoresDe(b, true);
  const auto f = [](float v) { return platform::reportFixed(v, 2); };
  return {f(i.primaria.global), f(i.emisiones.global), f(i.demandaCalefaccion),
          b.LetraEPTotal,       b.LetraEmiTotal,       b.LetraDemCalef};
}
Impreso DeRanura(const EstudioModificaciones& e, int s) {
  const auto k = static_cast<std::size_t>(s);
  const auto f = [](float v) { return platform::reportFixed(v, 2); };
  return {f(e.EnergiaPrimariaTotal[k]),   f(e.EmisionesTotal[k]),   f(e.DemandaCale[k]),
          e.LetraEnergiaPrimariaTotal[k], e.LetraEmisionesTotal[k], e.LetraDemandaCale[k]};
}

// Each measure of the office is what the same change made by hand and certified gives, to
// the printed digit: its globals count lighting and its letters are those of its indices.
TEST(MejorasEstudio, OficinaComoElCambioHechoAMano) {
  Oficina medida;
  const std::vector<int> ranuras = {1, 5, 11, 31, 165, 178, 195, 286};
  ASSERT_EQ(EstudioMejoras(medida.estado).CalculaRanuras(ranuras).evaluadas, ranuras);
  const EstudioModificaciones e = medida.estudio();
  EXPECT_EQ(DeRanura(e, 1), DeCertificado(medida.base()));
  EXPECT_EQ(DeRanura(e, 286), DeCertificado(medida.base()));
  EXPECT_GT(medida.base().Mes(MensualBC::EPNoRIluminacion)[0], 10.0f);  // lighting is not a rounding

  // The reference building's windows are scaled from the object's, so glass changed by
  // hand moves its reference demand a little (29,36 to 28,27 kWh/m2): the study rates every
  // slot against the building's own reference, the glass's heating-demand letter included.
  const struct {
    int ranura;
    const char* que;
    std::function<void(Edificio&)> cambio;
    bool mismaReferencia;
  } casos[] = {
      {11, "muros",
       [](Edificio& b) {
         Aisla(b, {0, 1, 2, 3, 4, 5, 6, 11, 13}, 1.0f);
       },
       true},
      {5, "cubiertas",
       [](Edificio& b) {
         Aisla(b, {15, 16, 17, 18, 19, 20, 21, 22, 27, 28, 29, 30}, 1.0f);
       },
       true},
      {31, "vidrios",
       [](Edificio& b) {
         for (int i = 0; i < b.NumHuecos(); ++i) b.GetHuecos(i)->U_cristal_W_m2K = 2.5f;
       },
       false},
      {165, "fotovoltaica",
       [](Edificio& b) {
         DatosGenerales d = b.GetDatosGenerales();
         d.PotPico_FV += 5;
         b.SetDatosGenerales(d);
       },
       true},
  };
  for (const auto& c : casos) {
    Oficina mano(c.cambio);
    Impreso esperado = DeCertificado(mano.base());
    if (!c.mismaReferencia)
      esperado.letraDemanda =
          engine::contabilidad::LetraIndice(engine::contabilidad::IndicadoresDe(mano.base(), true).demandaCalefaccion /
                                            medida.base().ValoresReferencia[ReferenciaBC::DemandaCalefaccionRef]);
    EXPECT_EQ(DeRanura(e, c.ranura), esperado) << c.que;
  }
  // A measure that changes something: not the building's own figures.
  EXPECT_LT(e.EnergiaPrimariaTotal[11], e.EnergiaPrimariaTotal[1]);
  EXPECT_LT(e.EnergiaPrimariaTotal[165], e.EnergiaPrimariaTotal[1]);

  // A heat pump of efficiency 3 for heating (178) or hot water (195): the service's demand
  // over 3 in grid electricity, every other service, lighting included, as certified.
  const BaseCalculo& b = medida.base();
  const engine::contabilidad::TablaConversion t(b, medida.edificio().GetLocalizacion().Provincia);
  const auto i = engine::contabilidad::IndicadoresDe(b, true);
  const auto electrica = [&](float demanda) {
    return t.Convierte(engine::contabilidad::Vector::Electricidad,
                       engine::contabilidad::TipoEnergia::PrimariaNoRenovable, demanda / 3.0f);
  };
  const float refEP = b.ValoresReferencia[ReferenciaBC::EPNoRenTotalRef];
  const struct {
    int ranura;
    float ep;
  } bombas[] = {
      {178, electrica(i.demandaCalefaccion) + i.primaria.refrigeracion + i.primaria.acs + i.primaria.iluminacion},
      {195, i.primaria.calefaccion + i.primaria.refrigeracion + electrica(i.demandaACS) + i.primaria.iluminacion},
  };
  for (const auto& c : bombas) {
    const auto k = static_cast<std::size_t>(c.ranura);
    EXPECT_EQ(platform::reportFixed(e.EnergiaPrimariaTotal[k], 2), platform::reportFixed(c.ep, 2)) << c.ranura;
    EXPECT_EQ(e.LetraEnergiaPrimariaTotal[k], engine::contabilidad::LetraIndice(c.ep / refEP)) << c.ranura;
    EXPECT_EQ(e.LetraDemandaCale[k], b.LetraDemCalef) << c.ranura;
  }
}

// A copy of the house with a calculation of its own, as the study's workers have.
struct Copia {
  explicit Copia(Casa& c) : edificio(c.edificio()) {
    estado.CarpetaPrograma = c.estado.CarpetaPrograma;
    calc = new calculo(&edificio, estado, false);  // owned by the building
    inicial = c.edificio().GetCalculo()->GetBaseCalculo();
  }
  const BaseCalculo& Corre(float extra) {
    BaseCalculo& bc = calc->GetBaseCalculo();
    bc = inicial;
    InicializaMedida(bc);
    bc.ParametrosMedida[ParametroBC::PotenciaFotovoltaicaExtra] = extra;
    calc->Calcula(estado.MapaElementos, "Todo");
    EXPECT_TRUE(bc.CalculoCompleto);
    return bc;
  }
  EstadoPrograma estado;
  Edificio edificio;
  calculo* calc = nullptr;
  BaseCalculo inicial;
};

// A photovoltaic measure is booked on the year of the building as it is, without
// simulating it again: the same bits as a full run with the extra power.
TEST(MejorasEstudio, FotovoltaicaSinRepetirElAno) {
  Casa casa;
  DatosGenerales dg = casa.edificio().GetDatosGenerales();
  dg.Incli_FV = 30;  // a tilted array facing south
  casa.edificio().SetDatosGenerales(dg);
  Copia completa(casa), derivada(casa);
  derivada.calc->PonGuardaPrevioAnual(true);
  const BaseCalculo base = derivada.Corre(0);
  EXPECT_FALSE(Copia(casa).calc->RecalculaFotovoltaica(5));  // no year kept to start from
  for (const float kw : {5.0f, 10.0f}) {
    const BaseCalculo esperado = completa.Corre(kw);
    ASSERT_TRUE(derivada.calc->RecalculaFotovoltaica(kw));
    EXPECT_TRUE(derivada.calc->GetBaseCalculo() == esperado) << kw;
    EXPECT_EQ(ValoresDeCalculo(derivada.calc->GetBaseCalculo(), casa.area()), ValoresDeCalculo(esperado, casa.area()));
    EXPECT_EQ(derivada.calc->GetBaseCalculo().LetraEmiTotal, esperado.LetraEmiTotal);
    // Not vacuous: the extra power produces, and the record is not the building's own.
    const auto ano = [](const BaseCalculo& b) {
      float t = 0;
      for (std::size_t m = 1; m <= 12; ++m) t += b.Mes(MensualBC::ProduccionFV)[m];
      return t;
    };
    EXPECT_GT(ano(esperado), ano(base));
    EXPECT_FALSE(esperado == base);
  }
  // Back to no extra power: the building as it is.
  ASSERT_TRUE(derivada.calc->RecalculaFotovoltaica(0));
  EXPECT_TRUE(derivada.calc->GetBaseCalculo() == base);
}

// In the study the four photovoltaic slots cost no calculation of their own, and store
// what the full runs give.
TEST(MejorasEstudio, FotovoltaicaSinCalculoPropio) {
  Casa casa;
  Copia completa(casa);
  const ResultadoEstudio r = EstudioMejoras(casa.estado).CalculaRanuras({1, 165, 166, 169, 170, 286});
  EXPECT_EQ(r.calculos, 1);
  EXPECT_EQ(r.evaluadas, (std::vector<int>{1, 165, 166, 169, 170, 286}));
  const EstudioModificaciones e = casa.edificio().GetEstudioModificaciones();
  const struct {
    int ranura;
    float kw;
  } casos[] = {{165, 5}, {166, 1}, {169, 10}, {170, 3}};
  for (const auto& c : casos) {
    const ResultadoRanura v = ValoresDeCalculo(completa.Corre(c.kw), casa.area());
    const auto k = static_cast<std::size_t>(c.ranura);
    EXPECT_EQ(e.EnergiaPrimariaCal[k], v.epCal) << c.ranura;
    EXPECT_EQ(e.EnergiaPrimariaACS[k], v.epACS) << c.ranura;
    EXPECT_EQ(e.EmisionesCal[k], v.co2Cal) << c.ranura;
    EXPECT_EQ(e.EnergiaFinalCal[k], v.finalCal) << c.ranura;
    EXPECT_EQ(e.DemandaCale[k], e.DemandaCale[1]) << c.ranura;
  }
}

}  // namespace
