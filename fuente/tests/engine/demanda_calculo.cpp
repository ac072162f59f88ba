// Whole runs of the fixture buildings with the default systems: invariants of the demand,
// the counters, the hourly results table and the golden monthly demand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "Rutas.h"
#include "demanda_edificios.h"
#include "demanda_programa.h"
#include "engine/ContextoCalculo.h"
#include "engine/TablaHoraria.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Fotovoltaica.h"
#include "engine/demanda/ResultadosHorarios.h"
#include "model/EstadoPrograma.h"
#include "platform/Xml.h"
#include "project/LectorProyecto.h"

namespace {

namespace M = MensualBC;
namespace R = ResultadoBC;

struct Abierto {
  pruebas_demanda::ProgramaCompleto programa;
  EstadoPrograma estado;
  Registrador mapa;
  explicit Abierto(const std::string& nombre) {
    estado.CarpetaPrograma = programa.path();
    EXPECT_TRUE(lector::AbreProyecto(estado, edificios::Fichero(nombre)).abierto) << nombre;
  }
  Edificio& edificio() { return *estado.EdificioActivo(); }
  calculo& calc() { return *edificio().GetCalculo(); }
  const BaseCalculo& base() { return calc().m_BaseCalculo; }
  bool Calcula(const std::string& modo = "Todo") {
    calc().Calcula(mapa, modo);
    return !calc().UltimoResultado().abortado;
  }
  float Anual(int n) { return base().Mes(n)[0]; }
  // Runs from now on leave every load to the default systems, as without installations.
  void SoloDemanda() {
    if (!calc().Contexto()) Calcula();
    calc().Contexto()->instalaciones.simula = false;
  }
  std::filesystem::path Tabla() const { return engine::demanda::RutaResultadosHorarios(); }
};

// The same building twice as large: every area, volume, window and served area doubled.
void Duplica(Edificio& e) {
  Recinto& z = *e.GetRecinto(0);
  z.Suelo_habitable_m2 *= 2;
  z.Volumen_total_m3 *= 2;
  for (auto& g : z.AreaMuroExt)
    for (float& a : g) a *= 2;
  for (float& a : z.AreaMuroAdiabatico) a *= 2;
  for (float& a : z.AreaCubiertaHzSol) a *= 2;
  for (float& a : z.AreaSueloTerreno) a *= 2;
  for (float& p : z.PerimetroSueloTerreno) p *= 2;
  for (int g = 0; g < e.NumHuecos(); ++g)
    for (ColumnaHuecos& c : e.GetHuecos(g)->Columnas) c.AnadeVentanas(c.NumVentanas(), &z);
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& v = *e.GetSistemaResidencial(s);
    v.Sup_ACS *= 2;
    v.Sup_Calefaccion *= 2;
    v.Sup_Refrigeracion *= 2;
  }
  DatosGenerales d = e.GetDatosGenerales();
  d.ConsumoAgua_litros_dia *= 2;
  e.SetDatosGenerales(d);
}

// Thermal-bridge lengths given as zero, so that the envelope scales with the size.
void SinPuentes(Edificio& e) {
  Construccion c = e.GetConstruccion();
  c.Longitud_puentes_termicos_modo = "Facilitados";
  c.Long_pilares_Norte = c.Long_pilares_Oeste = c.Long_pilares_SurOeste = c.Long_pilares_Sur = 0;
  c.Long_pilares_SurEste = c.Long_pilares_Este = 0;
  c.Perimetro_forjados = c.Perimetro_cubiertas = c.Longitud_esquinas_sal_menos_ent = 0;
  c.Perimetro_suelo_ext = c.Perimetro_huecos = c.Perimetro_suelo_terreno = 0;
  e.SetConstruccion(c);
}

TEST(DemandaCalculo, ElDobleDeEdificioDaElDobleDeDemanda) {
  Abierto a("casa_D3");
  SinPuentes(a.edificio());
  ASSERT_TRUE(a.Calcula());
  const float calor = a.Anual(M::DemandaCalefaccion), frio = a.Anual(M::DemandaRefrigeracion);
  const float acs = a.Anual(M::DemandaACS);
  ASSERT_GT(calor, 1.0f);
  ASSERT_GT(frio, 1.0f);
  Duplica(a.edificio());
  ASSERT_TRUE(a.Calcula());
  // Per m2 the same, so twice the demand in kWh.
  EXPECT_NEAR(a.Anual(M::DemandaCalefaccion), calor, 0.005f * calor);
  EXPECT_NEAR(a.Anual(M::DemandaRefrigeracion), frio, 0.005f * frio);
  EXPECT_NEAR(a.Anual(M::DemandaACS), acs, 0.001f * acs);
}

TEST(DemandaCalculo, LaDemandaCreceConLaTransmitancia) {
  Abierto a("casa_D3");
  ASSERT_TRUE(a.Calcula());
  const float calor = a.Anual(M::DemandaCalefaccion);
  for (const int slot : {0, 15}) a.edificio().GetComposicion(slot)->U *= 1.5f;
  ASSERT_TRUE(a.Calcula());
  EXPECT_GT(a.Anual(M::DemandaCalefaccion), calor * 1.05f);
}

TEST(DemandaCalculo, SinConsignasAlcanzadasNoHayDemanda) {
  Abierto a("oficina_C2");
  a.SoloDemanda();
  a.calc().m_TCR.fill(1.0f);
  a.calc().m_TRR.fill(60.0f);
  ASSERT_TRUE(a.Calcula());
  for (std::size_t m = 0; m <= 12; ++m) {
    EXPECT_EQ(a.base().Mes(M::DemandaCalefaccion)[m], 0.0f) << m;
    EXPECT_EQ(a.base().Mes(M::DemandaRefrigeracion)[m], 0.0f) << m;
    EXPECT_EQ(a.base().Mes(M::DefectoCalefaccion)[m], 0.0f) << m;
    EXPECT_EQ(a.base().Mes(M::DefectoRefrigeracion)[m], 0.0f) << m;
  }
  EXPECT_GT(a.base().Mes(M::DefectoACS)[0], 0.0f);
}

TEST(DemandaCalculo, ContadoresYCargaNoAtendida) {
  Abierto a("casa_D3");
  a.SoloDemanda();
  ASSERT_TRUE(a.Calcula());
  // Default equipment covers every load: nothing floats, no hour is outside the set points;
  // the occupied hours are the building's whoever meets its loads.
  EXPECT_EQ(a.base().OtrosResultados[R::HorasBajoConsigna], 0.0f);
  EXPECT_EQ(a.base().OtrosResultados[R::HorasSobreConsigna], 0.0f);
  const float ocupadas = a.edificio().GetRecinto(0)->HorasOcupacion;
  EXPECT_GT(ocupadas, 0.0f);
  EXPECT_GT(a.base().Mes(M::DefectoCalefaccion)[0], 0.0f);
  const BaseCalculo conEquipos = a.base();
  // Hot water of the year: the building's, once, per m2.
  EXPECT_NEAR(a.base().OtrosResultados[R::DemandaACSAnual], a.Anual(M::DemandaACS), 1e-3);

  DatosGenerales d = a.edificio().GetDatosGenerales();
  d.Equipos_Defecto = "NO";
  a.edificio().SetDatosGenerales(d);
  // A residential certification runs with them whatever the box says, and leaves the box so.
  ASSERT_TRUE(a.Calcula());
  EXPECT_EQ(a.base().OtrosResultados[R::HorasBajoConsigna], 0.0f);
  EXPECT_NEAR(a.base().Mes(M::DefectoCalefaccion)[0], conEquipos.Mes(M::DefectoCalefaccion)[0], 1e-4);
  EXPECT_EQ(a.edificio().GetDatosGenerales().Equipos_Defecto, "NO");
  // A run as the box says (a code check's): without installations nothing meets the heating,
  // the zone floats below the set point.
  a.calc().PonEquiposDefectoDeCasilla(true);
  ASSERT_TRUE(a.Calcula());
  EXPECT_GT(a.base().OtrosResultados[R::HorasBajoConsigna], 100.0f);
  EXPECT_EQ(a.edificio().GetRecinto(0)->HorasOcupacion, ocupadas);
  EXPECT_EQ(a.base().Mes(M::DefectoCalefaccion)[0], 0.0f);
  // Nor does default gas heat its hot water: what the systems leave unmet stays unmet.
  EXPECT_GT(conEquipos.Mes(M::DefectoACS)[0], 1.0f);
  EXPECT_EQ(a.base().Mes(M::DefectoACS)[0], 0.0f);
  // The demand itself does not depend on who meets it.
  EXPECT_NEAR(a.Anual(M::DemandaCalefaccion), conEquipos.Mes(M::DemandaCalefaccion)[0], 1e-4);
}

TEST(DemandaCalculo, TablaHorariaDeLaCorrida) {
  Abierto a("bloque_B4");
  ASSERT_TRUE(a.Calcula());
  const platform::XmlOpenResult r = platform::openXml(a.Tabla(), "DatosTALVO5.11");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.root.childCount("Item"), 8760);
  EXPECT_TRUE(a.calc().UltimoResultado().mensajes.empty());
  const BaseCalculo escrita = a.base();

  // A table that cannot be written is reported and changes no result.
  std::filesystem::remove(a.Tabla());
  std::filesystem::create_directories(a.Tabla() / "ocupado");
  engine::tabla_horaria::OlvidaAvisoTablas();
  ASSERT_TRUE(a.Calcula());
  ASSERT_EQ(a.calc().UltimoResultado().mensajes.size(), 1u);
  EXPECT_NE(a.calc().UltimoResultado().mensajes[0].texto.find("pruebaBis.xml: hay una carpeta con ese nombre."),
            std::string::npos)
      << a.calc().UltimoResultado().mensajes[0].texto;
  // Told once in the program's run: the next run says nothing more.
  ASSERT_TRUE(a.Calcula());
  EXPECT_TRUE(a.calc().UltimoResultado().mensajes.empty());
  EXPECT_TRUE(a.base() == escrita);
}

// The passes shade windows and walls month by month: a tall block in front of the south
// facade takes sun from both (the entries keep December's shade after the run), so the
// heating grows and the cooling falls.
TEST(DemandaCalculo, SombrasMensualesDeHuecosYMuros) {
  Abierto a("casa_D3");
  ASSERT_TRUE(a.Calcula());
  const float calor = a.Anual(M::DemandaCalefaccion), frio = a.Anual(M::DemandaRefrigeracion);
  int g = 0;
  while (a.edificio().GetHuecos(g)->Columnas[3].NumVentanas() == 0) ++g;
  const std::string clave = "0-S-G-" + std::to_string(g + 1);
  ASSERT_NE(a.mapa.Busca(clave), nullptr);
  EXPECT_EQ(a.mapa.Busca(clave)->Coeficiente2, 0.0f);
  ColumnaHuecos& sur = a.edificio().GetHuecos(g)->Columnas[3];
  sur.AlturaObstaculoFrente = 12;
  sur.DistanciaObstaculoFrente = 10;
  ObstaculosRemotos o;
  o[ObstaculosRemotos::Sur_Altura] = 12;
  o[ObstaculosRemotos::Sur_Distancia] = 10;
  a.edificio().SetObstaculosRemotos(o);
  ASSERT_TRUE(a.Calcula());
  const Valores* hueco = a.mapa.Busca(clave);
  ASSERT_NE(hueco, nullptr);
  EXPECT_GT(hueco->Coeficiente2, 0.0f);
  EXPECT_LT(hueco->Coeficiente2, hueco->Coeficiente1);
  const Valores* muro = a.mapa.Busca("0-Muro1S");
  ASSERT_NE(muro, nullptr);
  EXPECT_GT(muro->Coeficiente2, 0.0f);
  EXPECT_GT(a.Anual(M::DemandaCalefaccion), calor * 1.02f);
  EXPECT_LT(a.Anual(M::DemandaRefrigeracion), frio);
}

// A window on a diagonal facade gains what its own plane, 45 degrees off north, receives:
// without a movable device (nor a dwelling's shutters by the hour) and with no conduction
// (its U multiplied by 0) the entry's year over the plane's year is about the same figure (area
// x solar factor) as the north window's, and the gain lies between the north and the east one.
// The office's south window group, every opening of it moved to one column by `EnColumna`.
struct VentanasOficina {
  Abierto a{"oficina_C2"};
  int g = 0, n = 0;
  Huecos* h = nullptr;
  VentanasOficina() {
    while (a.edificio().GetHuecos(g)->Tipo_de_hueco != 0 || a.edificio().GetHuecos(g)->Columnas[3].NumVentanas() == 0)
      ++g;
    h = a.edificio().GetHuecos(g);
    h->Indice_tipo_sombra_movil = 0;
    for (ColumnaHuecos& c : h->Columnas) n += c.NumVentanas();
  }
  // Runs the year with the openings on `columna` and gives the gains of its entry (key `sufijo`).
  double EnColumna(int columna, const char* sufijo) {
    for (ColumnaHuecos& c : h->Columnas) c.QuitaVentanas(c.NumVentanas());
    h->Columnas[static_cast<std::size_t>(columna)].AnadeVentanas(n, a.edificio().GetRecinto(0));
    EXPECT_TRUE(a.Calcula());
    const Valores* v = a.mapa.Busca(std::string("0") + sufijo + std::to_string(g + 1));
    EXPECT_NE(v, nullptr) << sufijo;
    double suma = 0;
    if (v)
      for (int k = 1; k <= 8760; ++k) suma += v->SerieHoraria[static_cast<std::size_t>(k)];
    return suma;
  }
};

TEST(DemandaCalculo, HuecosEnFachadasDiagonales) {
  VentanasOficina o;
  Abierto& a = o.a;
  o.h->Valor_multiplicativo_U_verano = o.h->Valor_multiplicativo_U_invierno = 0;
  auto ganancia = [&](int columna, const char* sufijo) { return o.EnColumna(columna, sufijo); };
  auto ano = [](const calculo::SerieHoraria& s) {
    double x = 0;
    for (int k = 1; k <= 8760; ++k) x += s[static_cast<std::size_t>(k)];
    return x;
  };
  const double norte = ganancia(0, "-N-G-"), ne = ganancia(kColumnaNorEste, "-NE-G-"), este = ganancia(5, "-E-G-"),
               no = ganancia(kColumnaNorOeste, "-NO-G-");
  const calculo& c = a.calc();
  const double planoN = ano(c.m_IRADN), planoNE = ano(c.m_IRADNE), planoNO = ano(c.m_IRADNO);
  // The planes: NE between N and E, and NE and NO about alike over the year.
  EXPECT_GT(planoNE, planoN * 1.1);
  EXPECT_LT(planoNE, ano(c.m_IRADE) * 0.95);
  EXPECT_NEAR(planoNO, planoNE, 0.05 * planoNE);
  ASSERT_GT(norte, 0);
  // Within 3 %: in the hours the sun is behind it a NE or NO window takes the north plane, as
  // the part in shade of every facade but the north one does.
  EXPECT_NEAR(ne / planoNE, norte / planoN, 0.03 * norte / planoN);
  EXPECT_NEAR(no / planoNO, norte / planoN, 0.03 * norte / planoN);
  EXPECT_GT(ne, norte * 1.1);
  EXPECT_LT(ne, este);
}

// A skylight on a slope gains what its plane, 30 degrees from the horizontal facing its
// orientation, receives: over July, between the vertical window of its orientation and the
// horizontal skylight (as the planes' July figures lie in every zone), and the building's
// cooling well above the vertical window's. Same openings, no shade, no conduction; the rows
// used to take 0.3 of the facade and 0.7 of the horizontal.
TEST(DemandaCalculo, LucernariosInclinadosEntreFachadaYHorizontal) {
  VentanasOficina o;
  Huecos& h = *o.h;
  h.Valor_multiplicativo_U_verano = h.Valor_multiplicativo_U_invierno = 0;
  h.Longitud_alero_m = h.Distancia_alero_m = h.Retranqueo_m = 0;
  h.Indice_tipo_sombra_fija = 0;
  struct Corrida {
    double julio, frio;
  };
  auto corre = [&](int tipo, int columna, const std::string& sufijo) {
    h.Tipo_de_hueco = tipo;
    o.EnColumna(columna, sufijo.c_str());
    const Valores* v = o.a.mapa.Busca("0" + sufijo + std::to_string(o.g + 1));
    double julio = 0;
    if (v)
      for (int k = 181 * 24 + 1; k <= 212 * 24; ++k) julio += v->SerieHoraria[static_cast<std::size_t>(k)];
    return Corrida{julio, o.a.Anual(M::DemandaRefrigeracion)};
  };
  auto julio = [](const calculo::SerieHoraria& x) {
    double j = 0;
    for (int k = 181 * 24 + 1; k <= 212 * 24; ++k) j += x[static_cast<std::size_t>(k)];
    return j;
  };
  const Corrida horizontal = corre(2, 7, "-LH-G-");
  const struct {
    int columna;
    const char* letras;
    engine::PlanoHueco plano;
  } columnas[] = {{0, "N", engine::HuecoInclinadoN},
                  {1, "O", engine::HuecoInclinadoO},
                  {2, "SO", engine::HuecoInclinadoSO},
                  {3, "S", engine::HuecoInclinadoS},
                  {4, "SE", engine::HuecoInclinadoSE},
                  {5, "E", engine::HuecoInclinadoE},
                  {kColumnaNorEste, "NE", engine::HuecoInclinadoNE},
                  {kColumnaNorOeste, "NO", engine::HuecoInclinadoNO}};
  for (const auto& c : columnas) {
    SCOPED_TRACE(c.letras);
    const Corrida vertical = corre(0, c.columna, std::string("-") + c.letras + "-G-");
    const Corrida inclinado = corre(2, c.columna, std::string("-L") + c.letras + "-G-");
    ASSERT_GT(vertical.julio, 0);
    EXPECT_GT(inclinado.julio, vertical.julio * 1.3);
    EXPECT_LT(inclinado.julio, horizontal.julio);
    // In the same ratio as their planes' July irradiance through the glass (the radiant
    // spreading moves a little of June's last hours into July, hence 1 %).
    const calculo& k = o.a.calc();
    const double plano = julio(k.m_IRADInclinada[static_cast<std::size_t>(c.plano - engine::HuecoInclinadoN)]);
    EXPECT_NEAR(inclinado.julio / horizontal.julio, plano / julio(k.m_IRADH), 0.01 * plano / julio(k.m_IRADH));
    EXPECT_GT(inclinado.frio, vertical.frio * 1.3);
    // Over the cooling season a slope facing S, SE or SO takes the lower sun of spring and
    // autumn better than the horizontal; the others stay below it.
    if (c.columna >= 2 && c.columna <= 4)
      EXPECT_LT(inclinado.frio, horizontal.frio * 1.2);
    else
      EXPECT_LT(inclinado.frio, horizontal.frio);
  }
}

// A NE or NO window takes its shade as the other facades do: under an overhang, a setback,
// fixed louvres or an obstacle in front, its gains and the building's cooling fall as those
// of the same windows on the neighbouring facade (E for NE, O for NO) do, and by no more than
// those facing the sun squarely. The NE and NO windows used to take none of them.
TEST(DemandaCalculo, SombrasDeFachadasDiagonales) {
  VentanasOficina o;
  Huecos& h = *o.h;
  struct Corrida {
    double ganancia, frio;
  };
  auto corre = [&](int columna, const char* sufijo) {
    const double ganancia = o.EnColumna(columna, sufijo);
    return Corrida{ganancia, o.a.Anual(M::DemandaRefrigeracion)};
  };
  struct Sombra {
    const char* nombre;
    std::function<void(Huecos&, bool)> pon;  // on or off
  };
  const Sombra sombras[] = {
      {"alero",
       [](Huecos& x, bool si) {
         x.Longitud_alero_m = si ? 2.0f : 0.0f;
         x.Distancia_alero_m = si ? 0.1f : 0.0f;
       }},
      {"retranqueo", [](Huecos& x, bool si) { x.Retranqueo_m = si ? 0.6f : 0.0f; }},
      {"lamas", [](Huecos& x, bool si) { x.Indice_tipo_sombra_fija = si ? 1 : 0; }},
      {"obstaculo enfrente",
       [](Huecos& x, bool si) {
         for (ColumnaHuecos& c : x.Columnas) {
           c.AlturaObstaculoFrente = si ? 30.0f : 0.0f;
           c.DistanciaObstaculoFrente = si ? 5.0f : 0.0f;
         }
       }},
  };
  struct Par {
    int diagonal, vecina;
    const char *sufijoDiagonal, *sufijoVecina;
  };
  for (const Sombra& s : sombras) {
    for (const Par& p : {Par{kColumnaNorEste, 5, "-NE-G-", "-E-G-"}, Par{kColumnaNorOeste, 1, "-NO-G-", "-O-G-"}}) {
      SCOPED_TRACE(std::string(s.nombre) + " " + p.sufijoDiagonal);
      s.pon(h, false);
      const Corrida diagonal = corre(p.diagonal, p.sufijoDiagonal), vecina = corre(p.vecina, p.sufijoVecina);
      s.pon(h, true);
      const Corrida diagonalS = corre(p.diagonal, p.sufijoDiagonal), vecinaS = corre(p.vecina, p.sufijoVecina);
      s.pon(h, false);
      ASSERT_GT(diagonal.ganancia, 0);
      const double rd = diagonalS.ganancia / diagonal.ganancia, rv = vecinaS.ganancia / vecina.ganancia;
      EXPECT_LT(rv, 0.97);  // the shade bites on the neighbour
      EXPECT_LT(rd, 0.97);  // and on the diagonal facade
      EXPECT_GT(rd, 0.2);
      EXPECT_LT(diagonalS.frio, diagonal.frio);
      EXPECT_LT(vecinaS.frio, vecina.frio);
    }
  }
}

// The systems pass books the panels' production of every hour, the same as the year of
// the accounting's own model.
TEST(DemandaCalculo, ProduccionFotovoltaicaDeLaCorrida) {
  Abierto a("bloque_B4");
  ASSERT_TRUE(a.Calcula());
  const calculo& c = a.calc();
  const engine::contabilidad::ClimaFV clima{&c.m_CENITS, &c.m_AZIMUTS, &c.m_IDIRECTA, &c.m_IDIFUSA, &c.m_TSE};
  BaseCalculo::Mensual esperado{};
  engine::contabilidad::ProduccionFotovoltaicaAno(
      engine::contabilidad::InstalacionDe(a.edificio().GetDatosGenerales(), a.base()), clima, {}, esperado);
  ASSERT_GT(esperado[0], 1000.0f);  // 6 kWp in Sevilla
  for (std::size_t m = 1; m <= 12; ++m)
    EXPECT_NEAR(a.base().Mes(M::ProduccionFV)[m], esperado[m], 1e-3f * esperado[m]) << m;
}

// Golden monthly demand (kWh/m2) of the fixtures: heating, cooling and hot water of each
// month. Within 0.01 kWh/m2 plus 0.5 % of the value, so that a change of summation order
// passes while a change of the model does not.
TEST(DemandaCalculo, DemandaMensualDeReferencia) {
  const std::filesystem::path fichero = edificios::Carpeta() / "demanda_mensual.txt";
  std::ostringstream calculado;
  for (const edificios::Fixture& f : edificios::Todos()) {
    Abierto a(f.nombre);
    ASSERT_TRUE(a.Calcula()) << f.nombre;
    for (int m = 1; m <= 12; ++m) {
      char linea[160];
      std::snprintf(linea, sizeof linea, "%s %d %.4f %.4f %.4f\n", f.nombre.c_str(), m,
                    -a.base().Mes(M::DemandaCalefaccion)[static_cast<std::size_t>(m)],
                    a.base().Mes(M::DemandaRefrigeracion)[static_cast<std::size_t>(m)],
                    a.base().Mes(M::DemandaACS)[static_cast<std::size_t>(m)]);
      calculado << linea;
    }
  }
  if (std::getenv("TALVO_REGENERA")) pruebas::writeFile(fichero, calculado.str());
  std::istringstream esperado(pruebas::readFile(fichero)), obtenido(calculado.str());
  std::string n1, n2;
  int m1 = 0, m2 = 0;
  float e[3], o[3];
  int filas = 0;
  while (esperado >> n1 >> m1 >> e[0] >> e[1] >> e[2]) {
    ASSERT_TRUE(obtenido >> n2 >> m2 >> o[0] >> o[1] >> o[2]);
    ASSERT_EQ(n1, n2);
    ASSERT_EQ(m1, m2);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(o[k], e[k], 0.01f + 0.005f * std::fabs(e[k])) << n1 << " " << m1 << " " << k;
    ++filas;
  }
  EXPECT_EQ(filas, 36);
}

}  // namespace

// Only a run that went to its end marks its results complete (the certificate file needs it).
TEST(DemandaCalculo, SoloUnaCorridaTerminadaDejaResultadosCompletos) {
  Abierto a("casa_D3");
  EXPECT_FALSE(a.base().CalculoCompleto);
  ASSERT_TRUE(a.Calcula());
  EXPECT_TRUE(a.base().CalculoCompleto);
  EXPECT_FALSE(a.Calcula("NoExiste"));
  EXPECT_FALSE(a.base().CalculoCompleto);
}
