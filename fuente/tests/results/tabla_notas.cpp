// The object/reference table, its export, the index letters, the ten-line notes, the visit
// dates and the measure lines.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <utility>

#include "engine/contabilidad/Letras.h"
#include "model/DatosGenerales.h"
#include "model/EstudioModificaciones.h"
#include "results/Notas.h"
#include "results/TablaReferencia.h"

using namespace resultados;
namespace M = MensualBC;
namespace R = ReferenciaBC;

namespace {

// One boundary rule for the letter and its panel: a value on a limit takes the worse
// letter, on the limits the display draws (0.4, 0.65, 1.0, 1.3, 1.6, 2.0).
TEST(TablaReferencia, LetraIndiceEnSusLimites) {
  const std::pair<float, const char*> casos[] = {
      {0.0f, "A"},  {0.39f, "A"}, {0.4f, "B"}, {0.6f, "B"},  {0.65f, "C"}, {0.99f, "C"}, {1.0f, "D"},
      {1.29f, "D"}, {1.3f, "E"},  {1.6f, "F"}, {1.99f, "F"}, {2.0f, "G"},  {7.0f, "G"},
  };
  for (const auto& [i, l] : casos) EXPECT_EQ(engine::contabilidad::LetraIndice(i), l) << i;
  for (const auto& [l, c] : {std::pair<const char*, int>{"A", 0}, {"G", 6}, {"-", -1}, {"", -1}, {"( - )", -1}})
    EXPECT_EQ(ClaseLetra(l), c) << l;
}

BaseCalculo Registro() {
  BaseCalculo bc;
  bc.Mes(M::DemandaCalefaccion)[0] = 30;
  bc.Mes(M::DemandaRefrigeracion)[0] = 12;
  bc.Mes(M::DemandaACS)[0] = 5;
  bc.Mes(M::EmisionesCalefaccion)[0] = 6;
  bc.Mes(M::EmisionesRefrigeracion)[0] = 2;
  bc.Mes(M::EmisionesACS)[0] = 1;
  bc.Mes(M::EmisionesIluminacion)[0] = 3;
  bc.EmisionesVentilacionm2 = 0.5f;  // not in the emissions total
  bc.Mes(M::EPNoRCalefaccion)[0] = 20;
  bc.Mes(M::Reservado16)[0] = 4;  // a ventilation term of no service: in no total
  bc.EPNoRenVentilacionm2 = 4;    // the fans, within heating already
  bc.Mes(M::ElecVentilacion)[0] = 250;
  auto& r = bc.ValoresReferencia;
  r[R::DemandaCalefaccionRef] = 20;
  r[R::DemandaRefrigeracionRef] = 0;  // no cooling reference
  r[R::EmisionesCalefaccionRef] = 6;
  r[R::EmisionesRefrigeracionRef] = 0;
  r[R::EmisionesTotalesRef] = 8;
  r[R::EPNoRenCalefaccionRef] = 40;
  r[R::EPNoRenTotalRef] = 48;
  return bc;
}

TEST(TablaReferencia, FilasUnidadesYGuiones) {
  const BaseCalculo bc = Registro();
  DatosGenerales dg;
  dg.VEII = 4;
  dg.VEIIMax = 3;
  const TablaObjetoReferencia m2 = LlenaTabla(bc, dg, {false, 100, 8});
  const TablaObjetoReferencia tot = LlenaTabla(bc, dg, {true, 100, 8});
  EXPECT_EQ(m2[0][3], "Índice");
  EXPECT_EQ(m2[1][0], "Demanda calefacción (kWh/m2)");
  EXPECT_EQ(tot[1][0], "Demanda calefacción (kWh)");
  EXPECT_EQ(m2[1][1], "30,0");
  EXPECT_EQ(tot[1][1], "3000,0");
  EXPECT_EQ(m2[1][3], "1,50");
  EXPECT_EQ(m2[1][4], "E");
  EXPECT_EQ(tot[1][3], "1,50");  // the index does not depend on the unit
  // No cooling reference: "-" in the cooling rows only.
  for (const std::size_t fila : {2u, 8u, 15u}) EXPECT_EQ(m2[fila][3], "-") << fila;
  EXPECT_EQ(m2[7][3], "1,00");
  EXPECT_EQ(m2[7][4], "D");
  EXPECT_EQ(m2[3][1], m2[3][2]);  // hot water: the object's value on both sides
  EXPECT_EQ(m2[4][2], "6,0");     // lighting 8 x 3 / 4
  EXPECT_EQ(m2[5][1], "2,5");     // ventilation per m2 in both modes
  EXPECT_EQ(tot[5][1], "2,5");
  // The fans' rows give no figure: heating and cooling hold them, so the rows add up to the total.
  for (const std::size_t fila : {11u, 18u})
    for (std::size_t c = 1; c < 5; ++c) EXPECT_EQ(m2[fila][c], "-") << fila << " " << c;
  EXPECT_EQ(m2[11][0], "Emisiones Ventilación (kgCO2/m2)");
  EXPECT_EQ(tot[18][0], "Energía primaria no renovable Ventilación (kWh)");
  EXPECT_EQ(m2[12][1], "12,0");  // 6 + 2 + 1 + 3
  EXPECT_EQ(m2[19][1], "20,0");  // 20: the fans are in it once, through heating
  EXPECT_EQ(m2[19][3], "0,42");
  EXPECT_TRUE(m2[6][0].empty() && m2[13][1].empty());  // separators
  dg.VEII = 0;
  EXPECT_EQ(LlenaTabla(bc, dg, {false, 100, 8})[4][2], "-");
  // An object of 0 against a positive reference is index 0, letter A.
  BaseCalculo cero = bc;
  cero.Mes(M::DemandaCalefaccion)[0] = 0;
  EXPECT_EQ(LlenaTabla(cero, dg, {false, 100, 8})[1][4], "A");
}

// The ventilation row keeps five significant digits and one decimal; beyond five digits
// before the point it is a power of ten.
TEST(TablaReferencia, VentilacionConCincoCifras) {
  const std::pair<float, const char*> casos[] = {{0.0f, "0,0"},
                                                 {2.54f, "2,5"},
                                                 {1234.56f, "1234,6"},
                                                 {12345.67f, "12346,0"},
                                                 {99999.97f, "1,0000E+05"},
                                                 {123456.7f, "1,2346E+05"}};
  for (const auto& [porM2, texto] : casos) {
    BaseCalculo bc = Registro();
    bc.Mes(M::ElecVentilacion)[0] = porM2 * 100.0f;
    EXPECT_EQ(LlenaTabla(bc, DatosGenerales{}, {false, 100, 8})[5][1], texto) << porM2;
  }
}

TEST(TablaReferencia, ExportacionYNombre) {
  const TablaObjetoReferencia t = LlenaTabla(Registro(), DatosGenerales{}, {false, 100, 8});
  const std::string s = TextoExportacion(t);
  std::vector<std::string> lineas;
  for (std::size_t p = 0, q; (q = s.find("\r\n", p)) != std::string::npos; p = q + 2)
    lineas.push_back(s.substr(p, q - p));
  ASSERT_EQ(lineas.size(), 21u);
  EXPECT_EQ(lineas[0], "Detalle edificio objeto / referencia;");
  for (std::size_t i = 1; i < lineas.size(); ++i) EXPECT_EQ(std::count(lineas[i].begin(), lineas[i].end(), ';'), 15);
  EXPECT_EQ(lineas[7], std::string(15, ';'));  // separator row 6
  EXPECT_EQ(lineas[1].rfind("Indicador Energético;Edif. Objeto;", 0), 0u);
  const std::pair<const char*, const char*> nombres[] = {
      {"/p/informe", "/p/informe.txt"},
      {"/p/INFORME.TXT", "/p/INFORME.TXT"},  // letter case does not matter
      {"/p/a.txt.bak", "/p/a.txt.bak.txt"},
      {"/p.txt/datos", "/p.txt/datos.txt"},  // only the file name counts
  };
  for (const auto& [elegido, fichero] : nombres) EXPECT_EQ(NombreExportacion(elegido).string(), fichero);
  float v = 0;
  EXPECT_TRUE(LeeCelda("1,25", v));
  EXPECT_FLOAT_EQ(v, 1.25f);
  EXPECT_FALSE(LeeCelda("-", v));
  EXPECT_FALSE(LeeCelda("", v));
  // A Spanish C locale (a desktop's, as Qt leaves it) changes nothing: "0,65" is 0.65.
  const std::string antes = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "es_ES.UTF-8")) {
    EXPECT_TRUE(LeeCelda("0,65", v));
    EXPECT_FLOAT_EQ(v, 0.65f);
    EXPECT_TRUE(LeeCelda("2.5", v));
    EXPECT_FLOAT_EQ(v, 2.5f);
  }
  std::setlocale(LC_NUMERIC, antes.c_str());
}

TEST(Notas, DiezLineas) {
  std::vector<std::string> diez;
  for (int i = 1; i <= 10; ++i) diez.push_back("l" + std::to_string(i));
  struct Caso {
    const char* nombre;
    std::vector<std::string> filas;
    bool recortada;
    std::vector<std::string> memo;  // what the memo shows after the store
  };
  auto con = [&](std::vector<std::string> base, std::initializer_list<std::string> mas) {
    base.insert(base.end(), mas);
    return base;
  };
  std::vector<std::string> once(11, "");
  for (int i = 0; i < 9; ++i) once[static_cast<std::size_t>(i)] = "x";
  once[10] = "y";  // eleven lines, the tenth empty
  std::vector<std::string> doce(12, "");
  doce[11] = "z";
  const Caso casos[] = {
      {"diez", diez, false, diez},
      {"diez y una vacia", con(diez, {""}), false, diez},
      {"diez y dos vacias", con(diez, {"", ""}), true, diez},
      {"once con la decima vacia", once, true, std::vector<std::string>(9, "x")},
      {"doce con solo la ultima", doce, true, {}},
      {"vacia", {}, false, {}},
      {"huecos interiores", {"a", "", "c"}, false, {"a", "", "c"}},
  };
  for (const Caso& c : casos) {
    const NotaGuardada n = GuardaNota(c.filas);
    EXPECT_EQ(n.recortada, c.recortada) << c.nombre;
    EXPECT_EQ(LineasNota(n.entradas.data()), c.memo) << c.nombre;
  }
}

TEST(Notas, FechasYMedidas) {
  EstudioModificaciones e;
  for (const int k : {40, 3, 9}) e.MejoraSeleccionada[static_cast<std::size_t>(k)] = 1.0f;
  e.MejoraSeleccionada[5] = 0.5f;  // not exactly 1: not chosen
  e.MejoraSeleccionada[6] = 2.0f;
  e.MejoraSeleccionada[1] = 1.0f;  // the base case is never listed
  EXPECT_EQ(MedidasElegidas(e), (std::vector<int>{3, 9, 40}));
  EXPECT_EQ(TituloMedida(1, 3).rfind("Mejora 1 : ", 0), 0u);
  EXPECT_NE(TituloMedida(1, 3).find("Añadir 2 cm de aislamiento"), std::string::npos);
}

}  // namespace
