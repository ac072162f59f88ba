// The use profiles page without widgets: row mapping, display, commit
// conversions, calendar actions, copy table and lock. Cases marked MENDED
// differ from the original behaviour on purpose.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "building/PerfilesPagina.h"
#include "dominio/ValoresInicio.h"
#include "funbas/Calendario.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/RecordingDialog.h"

namespace {

using namespace edificio;

DatosGenerales ConValoresDistintos() {
  DatosGenerales g;
  for (int r = 0; r < NumPerfilesUso; ++r)
    for (int h = 0; h <= 24; ++h) g.PerfilesUso[r][h] = static_cast<float>(r * 100 + h);
  return g;
}

TEST(PerfilesPagina, CadaFilaDeLaPaginaEsSuGrupoYLaVentilacionNoSeMuestra) {
  const DatosGenerales g = ConValoresDistintos();
  const TextosPerfiles t = TextosDePerfiles(g, ',');
  const int grupos[] = {-1, 0, 1, 2, 3, 4, 5, 7};
  std::set<std::string> mostrados;
  for (int k = 1; k <= kFilasPagina; ++k) {
    EXPECT_EQ(GrupoDeFila(k), grupos[k]);
    for (int c = 1; c <= 9; ++c) {
      // Record 9 g + c - 1, hour h in column h.
      EXPECT_EQ(t[c][k][5], platform::formatFixed((9 * grupos[k] + c - 1) * 100 + 5, 2, ',')) << k << " " << c;
      mostrados.insert(t[c][k][5]);
    }
  }
  for (int c = 1; c <= 9; ++c)  // no row shows the ventilation records
    EXPECT_EQ(mostrados.count(platform::formatFixed((9 * PerfilCNR + c - 1) * 100 + 5, 2, ',')), 0u);
  // The first grid of each sub-page has a header row; the others start at row 0.
  for (int c = 1; c <= 9; ++c) {
    const bool cabecera = c == 1 || c == 4 || c == 7;
    EXPECT_EQ(TieneCabecera(c), cabecera);
    EXPECT_EQ(FilaRejilla(c, 1), cabecera ? 1 : 0);
    EXPECT_EQ(FilaRejilla(c, 7), cabecera ? 7 : 6);
  }
}

TEST(PerfilesPagina, RotulosYFormatoPorUso) {
  struct Caso {
    bool terciario;
    float valor;
    const char* texto;
  };
  const Caso casos[] = {
      {false, 0.0f, "-"},  {false, 0.004f, "0,00"}, {false, 2.15f, "2,15"},
      {true, 33.3f, "33"}, {true, 0.0f, "-"},       {true, 100.0f, "100"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoPerfil(c.valor, DecimalesPerfil(c.terciario), ','), c.texto) << c.valor;
  EXPECT_EQ(RotulosFilas(false)[1], "Ocup.Sen.(W/m2)");
  EXPECT_EQ(RotulosFilas(false)[7], "Cons.ACS (%/día)");
  EXPECT_EQ(RotulosFilas(true)[1], "Ocupación(%)");
  EXPECT_EQ(RotulosFilas(true)[2], "Ocup.Lat.(%)");  // MENDED: the row changes the latent occupancy
  EXPECT_EQ(MesesControl()[10], "Octubre");
  EXPECT_EQ(MesesCalendario()[10], "Octubre");
}

TEST(PerfilesPagina, ElCompromisoConvierteLoQueCambioYConservaLoDemas) {
  platform::RecordingDialog rec;
  DatosGenerales g;
  g.Tipologia_edificio = 4;
  g.Perfil(PerfilC1, 1, 8) = 33.3f;
  g.Perfil(PerfilCNR, 1, 8) = 77.0f;
  g.PerfilesUso[IndicePerfil(PerfilC1, 2)][0] = 5.0f;
  g.Perfil(GrupoDeFila(5), 5, 6) = 21.0f;
  const TextosPerfiles mostrados = TextosDePerfiles(g, ',');
  EXPECT_EQ(mostrados[1][1][8], "33");
  TextosPerfiles actuales = mostrados;
  struct Celda {
    int codigo, fila, hora;
    const char* texto;
    float valor;
  };
  const Celda celdas[] = {
      {1, 2, 1, "12,5", 12.5f}, {1, 2, 2, "12.5", 12.5f}, {2, 3, 3, "-", 0.0f},
      {3, 4, 4, "", 0.0f},      {9, 7, 24, "4", 4.0f},    {5, 5, 6, "palabra", 21.0f},
  };
  for (const Celda& c : celdas) actuales[c.codigo][c.fila][c.hora] = c.texto;
  DatosGenerales antes = g;
  GuardaPerfiles(g, actuales, mostrados, ',');
  for (const Celda& c : celdas) {
    EXPECT_FLOAT_EQ(g.Perfil(GrupoDeFila(c.fila), c.codigo, c.hora), c.valor) << c.texto;
    antes.Perfil(GrupoDeFila(c.fila), c.codigo, c.hora) = c.valor;
  }
  // MENDED: a cell shown as "33" and left alone keeps 33.3; nothing else moved.
  EXPECT_FLOAT_EQ(g.Perfil(PerfilC1, 1, 8), 33.3f);
  EXPECT_EQ(g, antes);
  // One message, for the word only: it keeps the 21 it held, and its cell shows it again.
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "Se espera un nº real y no una letra");
  EXPECT_EQ(actuales[5][5][6], "21");
  EXPECT_EQ(actuales[1][2][1], "12,5");  // a taken text stays as typed

  EXPECT_EQ(AccionDeCelda("-"), "Nada");
  EXPECT_EQ(AccionDeCelda(""), "");
  EXPECT_EQ(AccionDeCelda("Sólo Refri"), "Sólo Refri");
  EXPECT_EQ(ItemDeAccion("Sólo Cale"), 0);
  EXPECT_EQ(ItemDeAccion("Cale+Refri"), 2);
  EXPECT_EQ(ItemDeAccion("sólo cale"), 3);
}

TEST(PerfilesPagina, AccionesDelCalendario) {
  struct Caso {
    const char* nombre;
    int accion, item, mes, columna;
    std::vector<int> dias;  // days that end with the code; empty: nothing changes
  };
  std::vector<int> lunes, todos, enero;
  for (int d = 1; d <= 365; d += 7) lunes.push_back(d);
  for (int d = 1; d <= 365; ++d) todos.push_back(d);
  for (int d = 1; d <= 31; ++d) enero.push_back(d);
  const std::vector<Caso> casos = {
      {"un dia, 31 de enero", 0, 0, 1, 31, {31}},
      {"una semana, 1 de marzo", 1, 0, 3, 4, {57, 58, 59, 60, 61, 62, 63}},
      {"la ultima semana es el 31 de diciembre", 1, 0, 12, 36, {365}},
      {"un mes, enero", 2, 0, 1, 10, enero},
      {"el mismo día de la semana, un lunes", 4, 0, 1, 1, lunes},
      {"un mes en celda vacia de febrero", 2, 0, 2, 1, {}},
      {"un mes tras el ultimo dia de febrero", 2, 0, 2, 32, {}},
      {"un dia en la ultima celda de diciembre", 0, 0, 12, 37, {}},
      {"todo el anio en una celda vacia", 3, 0, 2, 2, todos},
      {"sin uso asigna el codigo 0", 0, 3, 1, 5, {5}},
      {"especial 6", 0, 9, 1, 5, {5}},
  };
  for (const Caso& c : casos) {
    std::array<std::int32_t, 366> cal{};
    cal.fill(2);  // everything "Sábado" before
    const int codigo = CodigoDeItemTipoDia(c.item);
    const int puestos = AplicaCalendario(cal, c.accion, codigo, c.mes, c.columna);
    EXPECT_EQ(puestos, static_cast<int>(c.dias.size())) << c.nombre;
    std::set<int> dias(c.dias.begin(), c.dias.end());
    for (int d = 1; d <= 365; ++d) EXPECT_EQ(cal[d], dias.count(d) ? codigo : 2) << c.nombre << " dia " << d;
    EXPECT_EQ(cal[0], 2) << c.nombre;  // slot 0 is no day
  }
  // "El mismo tipo de día" changes every day of the selected day's type, and
  // choosing that same type changes nothing.
  std::array<std::int32_t, 366> cal{};
  cal.fill(1);
  cal[10] = cal[20] = 3;
  EXPECT_EQ(AplicaCalendario(cal, 5, 4, 1, 10), 2);
  EXPECT_EQ(cal[10], 4);
  EXPECT_EQ(cal[20], 4);
  EXPECT_EQ(cal[11], 1);
  const auto antes = cal;
  AplicaCalendario(cal, 5, 1, 1, 11);
  EXPECT_EQ(cal, antes);
  // Colours: code 0 white like the empty cells, "Laborable" silver.
  ColorTipoDia color{};
  ASSERT_TRUE(ColorDeTipoDia(0, color));
  EXPECT_EQ(color.rojo + color.verde + color.azul, 3 * 255);
  ASSERT_TRUE(ColorDeTipoDia(1, color));
  EXPECT_EQ(color.rojo, 192);
  ASSERT_TRUE(ColorDeTipoDia(9, color));
  EXPECT_EQ(color.rojo, 128);
  EXPECT_FALSE(ColorDeTipoDia(10, color));
}

TEST(PerfilesPagina, LosSetentaYDosBotonesDeCopia) {
  std::set<std::string_view> nombres;
  std::set<std::pair<int, int>> pares;
  for (const BotonCopia& b : BotonesCopia()) {
    nombres.insert(b.nombre);
    EXPECT_NE(b.origen, b.destino);
    pares.insert({b.origen, b.destino});
    const char* rotulos[] = {"",  "Copiar Laborable", "Copiar Sábado", "Copiar Domingo", "E1", "E2", "E3", "E4", "E5",
                             "E6"};
    EXPECT_EQ(b.rotulo, rotulos[b.origen]) << b.nombre;
  }
  EXPECT_EQ(nombres.size(), 72u);
  EXPECT_EQ(pares.size(), 72u);  // every ordered pair of two day types once
  // A few buttons of the table whose names do not follow the pattern.
  for (const BotonCopia& b : BotonesCopia()) {
    if (b.nombre == "Button75") {
      EXPECT_EQ(std::make_pair(b.origen, b.destino), std::make_pair(4, 8));
    }
    if (b.nombre == "Button65") {
      EXPECT_EQ(std::make_pair(b.origen, b.destino), std::make_pair(4, 9));
    }
    if (b.nombre == "Button56") {
      EXPECT_EQ(std::make_pair(b.origen, b.destino), std::make_pair(4, 7));
    }
  }
  // A copy goes page row to page row and leaves the source as it was.
  TextosPerfiles t{};
  t[1][1][1] = "a";
  t[1][7][24] = "z";
  t[2][1][1] = "otro";
  CopiaDia(t, 1, 2);
  EXPECT_EQ(t[2][1][1], "a");
  EXPECT_EQ(t[2][7][24], "z");
  EXPECT_EQ(t[1][1][1], "a");
}

TEST(PerfilesPagina, BloqueoPorUsoYObjetivo) {
  struct Caso {
    int uso;
    const char* objetivo;
    bool bloqueada, especiales, maximos;
  };
  const Caso casos[] = {
      {0, "Certificacion", true, false, false}, {2, "CertificacionSolo", true, false, false},
      {0, "Simulacion", false, true, false},    {4, "CertificacionSolo", false, false, true},
      {4, "Simulacion", false, true, true},     {1, "certificacion", false, true, false},
      {0, "No_Existe", true, false, false},     {4, "No_Existe", false, false, true},
  };
  for (const Caso& c : casos) {
    const EstadoPaginaPerfiles e = EstadoPagina(c.uso, ObjetivoDeTexto(c.objetivo));
    EXPECT_EQ(e.bloqueada, c.bloqueada) << c.uso << c.objetivo;
    EXPECT_EQ(e.especialesVisibles, c.especiales) << c.uso << c.objetivo;
    EXPECT_EQ(e.maximosVisibles, c.maximos) << c.uso << c.objetivo;
  }
  // A new project's objective, as the start-up defaults store it, locks a dwelling's page.
  DatosGenerales g;
  AplicaDatosGeneralesInicio(g);
  EXPECT_TRUE(EstadoPagina(g.Tipologia_edificio, g.Tiposimulacion).bloqueada) << TextoObjetivo(g.Tiposimulacion);
}

}  // namespace
