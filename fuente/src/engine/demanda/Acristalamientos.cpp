#include "engine/demanda/Acristalamientos.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/preproceso/MapaElementos.h"
#include "funbas/Sombras.h"
#include "model/Edificio.h"
#include "model/Huecos.h"
#include "model/Recinto.h"

namespace engine::demanda {

namespace {

struct DatosColumna {
  const char* plano;
  const char* lucernario;
  std::string_view orientacion;
  float azimut;
};
// Columns 0..5, 7, 8 and 9 in the order they are processed.
constexpr std::array<int, 9> kColumnas = {0, 1, 2, 3, 4, 5, 7, kColumnaNorEste, kColumnaNorOeste};
constexpr std::array<DatosColumna, NumColumnasHuecos> kDatos = {{
    {"-N-G-", "-LN-G-", "", 180.0f},
    {"-O-G-", "-LO-G-", "O", 90.0f},
    {"-SO-G-", "-LSO-G-", "SO", 45.0f},
    {"-S-G-", "-LS-G-", "S", 0.0f},
    {"-SE-G-", "-LSE-G-", "SE", -45.0f},
    {"-E-G-", "-LE-G-", "E", -90.0f},
    {"", "", "", 0.0f},
    {"-LH-G-", "-LH-G-", "", 0.0f},
    {"-NE-G-", "-LNE-G-", "NE", -135.0f},
    {"-NO-G-", "-LNO-G-", "NO", 135.0f},
}};

// The north facade is worked out without the sun's geometry on the overhang and setback: its
// whole area takes its own plane's irradiation. NE and NO, which the July sun reaches morning
// and evening, take their shade as the other facades do.
bool DeCaraAlNorte(int columna) { return columna == 0; }

// Fixed devices have factors for S, SE/SO and E/O only: NE and NO take their neighbour's.
std::string_view OrientacionSombraFija(int columna, std::string_view orientacion) {
  return columna == kColumnaNorEste ? "E" : columna == kColumnaNorOeste ? "O" : orientacion;
}

// Position in SeriesSol::iradVertical (and iradInclinada) of a facade column.
std::size_t PlanoVertical(int columna) {
  return static_cast<std::size_t>(columna == kColumnaNorEste ? 6 : columna == kColumnaNorOeste ? 7 : columna);
}
constexpr std::array<int, 13> kDiaRepresentativo = {0, 21, 51, 81, 110, 141, 172, 203, 236, 265, 296, 325, 356};

}  // namespace

float FactorSolarTotal(float g, float fraccionMarco, float uMarco) {
  return (1.0f - fraccionMarco) * g + fraccionMarco * 0.028f * uMarco;
}

float RepartoRadiante(float z, std::array<float, 11>& h) {
  const auto& r = kSerieRadianteSolar;
  float diferido = 0.0f;
  for (std::size_t k = 1; k <= 10; ++k) diferido += r[k] * h[k];
  const float valor = (kFraccionDirecta + (1.0f - kFraccionDirecta) * r[0]) * z + (1.0f - kFraccionDirecta) * diferido;
  for (std::size_t k = 10; k >= 2; --k) h[k] = h[k - 1];
  h[1] = z;
  return valor;
}

float GananciaColumna(ColumnaHora& c, int hora, bool verano, bool vivienda, const SeriesSol& s) {
  const auto h = static_cast<std::size_t>(hora);
  const float gc = verano ? c.g * c.factorFSVerano : c.g;
  float ft = FactorSolarTotal(gc, c.fraccionMarco, c.uMarco);
  if (verano && c.factorVeranoMejora > 0.0f) ft *= c.factorVeranoMejora;
  const float superficie = c.entrada->Coeficiente1;
  // A skylight, horizontal or on a slope, takes its own plane's irradiance (the glass's
  // incidence on that plane included) and the shade of its recess (DA DB-HE/1 Tabla 19): a
  // physical shade here, where the July check gives a sloping one none (the table is for flat ones).
  if (c.lucernario) return superficie * ft * c.factorLucernario * c.irad[h];
  // A facade facing north takes its own plane's irradiation on all its area (for N that is
  // the north one, as the shaded part of any other facade takes).
  float soleada = superficie;
  if (!DeCaraAlNorte(c.columna)) {
    const float p = TFunBas::FraccionSoleadaHueco((*s.azimut)[h], (*s.cenit)[h], c.orientacion, c.geometria.retranqueo,
                                                  c.geometria.longitudAlero, c.geometria.distanciaAlero,
                                                  c.geometria.ancho, c.geometria.alto);
    soleada = (superficie - c.entrada->Coeficiente2) * p * c.sombraFija;
  }
  const float sombreada = superficie - soleada;
  const float e = c.irad[h] * soleada + (*s.iradVertical[0])[h] * sombreada;
  const std::string_view estacion = verano ? "Verano" : "Invierno";
  const float v = vivienda ? TFunBas::CierreProteccionPorEstacion(hora, estacion) : 0.0f;
  const float w = e * (1.0f - v) * ft;
  float z = w;
  if (c.movil) {
    const float ip = TFunBas::RadiacionSuperficie(90.0f, c.azimutPlano, (*s.azimut)[h], (*s.cenit)[h], (*s.directa)[h],
                                                  (*s.difusa)[h]);
    const float a = TFunBas::CierreProteccionPorRadiacion(hora, estacion, c.controlVerano, c.controlInvierno, ip);
    z = e * ((1.0f - a) * ft + a * c.gProteccion);
    if (verano ? z > w : z < w) z = w;
  }
  return RepartoRadiante(z, c.historia);
}

std::vector<ColumnaHora> ColumnasHuecosZona(int zona, const std::vector<const Huecos*>& grupos,
                                            const MejorasHuecos& mejoras, const SeriesSol& s,
                                            const preproceso::HandlesMapa& entradas) {
  std::vector<std::pair<std::string, ColumnaHora>> lista;
  for (std::size_t n = 0; n < grupos.size(); ++n) {
    const Huecos& g = *grupos[n];
    const bool grupoLucernario = g.Tipo_de_hueco == 2;
    for (const int col : kColumnas) {
      const ColumnaHuecos& columna = g.Columnas[static_cast<std::size_t>(col)];
      if (!(columna.AreaAcristalada > 0.0f)) continue;
      // A zone has an entry of the column only when one of its windows opens into it:
      // dwellings take part in every zone with an entry, other uses in the zones of
      // their windows, which come to the same columns.
      Valores* v = entradas.Hueco(static_cast<int>(n), col, zona);
      if (!v) continue;
      const DatosColumna& d = kDatos[static_cast<std::size_t>(col)];
      const bool lucernario = grupoLucernario || col == 7;
      ColumnaHora c;
      c.grupo = static_cast<int>(n);
      c.columna = col;
      c.lucernario = lucernario;
      c.orientacion = d.orientacion;
      c.azimutPlano = d.azimut;
      c.g = mejoras.factorSolarVidrio != 0.0f ? mejoras.factorSolarVidrio
                                              : g.FS_cristal_tanto_por_uno * columna.FactorColumna4;
      c.uMarco = mejoras.uMarco != 0.0f ? mejoras.uMarco : g.U_marco_W_m2K;
      c.fraccionMarco = g.Fraccion_marco_tanto_por_cien / 100.0f;
      c.factorFSVerano = columna.FactorColumna2;
      c.factorVeranoMejora = mejoras.factorVerano;
      c.factorLucernario = TFunBas::FactorSombraLucernario(g.Ancho_m, g.Alto_m, g.Longitud_alero_m);
      c.sombraFija = DeCaraAlNorte(col) ? 1.0f
                                        : TFunBas::FactorSombraFija(g.Indice_tipo_sombra_fija,
                                                                    OrientacionSombraFija(col, d.orientacion));
      c.movil = g.Indice_tipo_sombra_movil != 0;
      c.gProteccion = TFunBas::FactorSolarProteccionMovil(g.Indice_tipo_sombra_movil, g.Indice_tipo_cristal,
                                                          g.U_cristal_W_m2K, g.FS_cristal_tanto_por_uno);
      c.controlVerano = g.Indice_tipo_control_Verano;
      c.controlInvierno = g.Indice_tipo_control_Invierno;
      c.geometria = {g.Ancho_m, g.Alto_m, g.Distancia_alero_m, g.Longitud_alero_m, g.Retranqueo_m};
      // A skylight group's rows "Inclinada N" ... lie 30 degrees from the horizontal: the plane's
      // irradiance is made as any other's, beam on the plane and isotropic sky (Liu-Jordan).
      c.irad = col == 7          ? s.iradH->data()
               : grupoLucernario ? s.iradInclinada[PlanoVertical(col)]->data()
                                 : s.iradVertical[PlanoVertical(col)]->data();
      c.entrada = v;
      c.valor = v->SerieHoraria.data();
      // The balance sums the columns in the map's key order.
      std::string clave(grupoLucernario ? d.lucernario : d.plano);
      clave += std::to_string(n + 1);
      lista.emplace_back(std::move(clave), c);
    }
  }
  std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ColumnaHora> columnas;
  columnas.reserve(lista.size());
  for (auto& par : lista) columnas.push_back(par.second);
  return columnas;
}

float CalculaHuecosHora(std::vector<ColumnaHora>& columnas, int hora, bool verano, bool vivienda, const SeriesSol& s) {
  float suma = 0.0f;
  for (ColumnaHora& c : columnas) {
    const float valor = GananciaColumna(c, hora, verano, vivienda, s);
    c.valor[hora] = valor;
    suma += valor;
  }
  return suma;
}

float SombraMensualGrupoHueco(std::string_view orientacion, int mes, const TFunBas::GeometriaHueco& g,
                              float fraccionDeduccion, float latitud, float altitud) {
  if (g.distanciaAlero == 0.0f && g.longitudAlero == 0.0f && g.retranqueo == 0.0f) return 1.0f;
  const int dia = kDiaRepresentativo[static_cast<std::size_t>(std::clamp(mes, 1, 12))];
  float q = 0.0f;
  float r = 0.0f;
  for (int t = 5; t <= 19; ++t) {
    TFunBas::Soleamiento sol;
    const float sombra = TFunBas::SoleamientoHueco(t, orientacion, dia, latitud, g, fraccionDeduccion, sol);
    if (!sol.alcanzaVentana) continue;
    const float i = TFunBas::RadiacionCieloDespejado(static_cast<float>(dia), mes, static_cast<float>(t), sol.altura,
                                                     sol.azimut, sol.azimutVentana, 90.0f, altitud, latitud);
    q += (1.0f - sombra) * i;
    r += i;
  }
  return r != 0.0f ? q / r : 0.0f;
}

}  // namespace engine::demanda
