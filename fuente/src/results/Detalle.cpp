/*
 * Splits a building's yearly heating and cooling figures among the entries of its element map and
 * lays the shares out as chart points and titles. The steps chain: TotalesDetalle reads the year's
 * figures, Reparte spreads the heating and cooling ones by hourly heat flow, and LlenaDetalle
 * groups the shares for the chosen analysis, taking the hot-water figure separately. The shares
 * point into the map, so the map must outlive them and stay unchanged until the charts are built.
 * A group's position, 0 to 4, is the common key between filtering, sums and labels.
 */
#include "results/Detalle.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "funbas/Calendario.h"
#include "funbas/Elementos.h"
#include "model/BaseCalculo.h"
#include "model/Recinto.h"
#include "platform/Numbers.h"

namespace resultados {

namespace {

namespace M = MensualBC;
// Hour series are indexed from 1, so a full year takes 8761 values.
constexpr int kHoras = 8760;

// The position here is the group's number wherever shares are summed: LlenaDetalle writes 2 for
// ventilation, 3 for thermal bridges and 4 for internal loads as literals. Reordering or extending
// the list means changing those places, kEtiquetasGlobales and the size of the sums array
// together.
constexpr std::array<std::string_view, 5> kGruposRepartidos{"Opacos", "SemiTransp.", "Ventilacion", "PuentesT",
                                                            "CargaInterna"};
constexpr std::array<std::string_view, 5> kEtiquetasGlobales{"Opacos", "Semitransp.", "Ventilación", "Puentes T.",
                                                             "Carga interna"};

// Gives the position in kGruposRepartidos, or -1 for a group that takes no share; Reparte drops
// entries on that -1.
int GrupoRepartido(const std::string& g) {
  for (std::size_t k = 0; k < kGruposRepartidos.size(); ++k)
    if (g == kGruposRepartidos[k]) return static_cast<int>(k);
  return -1;
}

// The glazing entry's window group number; 0 for a text that is not one.
int NumeroHueco(const std::string& elemento) {
  int n = 0;
  // Only the leading digits are read, so "3" and "3x" both give 3. Text that does not start with a
  // number, or a number too large for int, gives 0, which matches no window group because groups
  // count from 1.
  const auto r = std::from_chars(elemento.data(), elemento.data() + elemento.size(), n);
  return r.ec == std::errc() ? n : 0;
}

// Running sums over several entries. The annual figure is added up on its own, so the totals chart
// needs no further sum of the seasons.
struct Sumas {
  float calefaccion = 0, refrigeracion = 0, anual = 0;
  void Suma(const CuotaElemento& c) {
    calefaccion += c.calefaccion;
    refrigeracion += c.refrigeracion;
    anual += c.anual;
  }
};

std::string Titulo(const char* prefijo, float v, const char* sufijo, char sep) {
  return std::string(prefijo) + NumeroTitulo(v, 1, sep) + sufijo;
}

struct Unidades {
  const char* calef;
  const char* refrig;
  const char* anio;  // " kgCO2/m2 año" / " kWh/m2 año"
};
// Prefix and unit change together with the output kind. The totals chart writes its own unit
// because it is titled for emissions only.
Unidades UnidadesDe(SalidaDetalle s) {
  return s == SalidaDetalle::Emisiones ? Unidades{"Emisiones Calef. ", "Emisiones Refrig. ", " kgCO2/m2 año"}
                                       : Unidades{"Demanda Calef. ", "Demanda Refrig. ", " kWh/m2 año"};
}

void Anade(ModeloGrafico& g, std::string etiqueta, float valor) { g.puntos.push_back({std::move(etiqueta), valor}); }

// The orientation code of a wall or inclined roof ("N" ... "E"), -1 for none.
int CodigoOrientacion(const std::string& o) {
  // The order must match kCodigos, which is read with the returned index. Only these exact texts
  // match; "NORESTE" or "HORIZONTAL" gives -1.
  static constexpr std::array<std::string_view, 6> kTextos{"NORTE", "OESTE", "SUROESTE", "SUR", "SURESTE", "ESTE"};
  for (std::size_t k = 0; k < kTextos.size(); ++k)
    if (o == kTextos[k]) return static_cast<int>(k);
  return -1;
}
constexpr std::array<const char*, 6> kCodigos{"N", "O", "SO", "S", "SE", "E"};

struct EtiquetaFija {
  const char* subgrupo;  // "" any
  const char* elemento;
  const char* etiqueta;
};
// Searched by subgroup and element together, since element names repeat: "Terreno2" is a buried
// roof under "Cubiertas" and a ground floor under "Suelos".
constexpr EtiquetaFija kOpacosSinOrientacion[] = {
    {"Cubiertas", "AbuarL_B1", "C.a no aco1."},
    {"Cubiertas", "AbuarL_B2", "C.a no aco2."},
    {"Cubiertas", "Terreno", "C. enterrada1"},
    {"Cubiertas", "Terreno2", "C. enterrada2"},
    {"Muros", "LocalNoHabL_N1", "M.a no aco1."},
    {"Muros", "LocalNoHabL_N2", "M.a no aco2."},
    {"Muros", "MuroTerreno1", "M.Terreno1"},
    {"Muros", "MuroTerreno2", "M.Terreno2"},
    {"Suelos", "Ext1", "S.Ext1."},
    {"Suelos", "Ext2", "S.Ext2."},
    {"Suelos", "LocalNoHabL_N1", "S.a no aco1."},
    {"Suelos", "LocalNoHabL_N2", "S.a no aco2."},
    {"Suelos", "VacioSanitario1", "S.vacío s1."},
    {"Suelos", "VacioSanitario2", "S.vacío s2."},
    {"Suelos", "Terreno1", "S.Terreno1"},
    {"Suelos", "Terreno2", "S.Terreno2"},
    {"Suelos", "Terreno3", "S.Terreno3"},
};

// Charted elements of "Cerr.Opacos", "Huecos" and "Por orientaciones": both pies get the
// point of an element with a share in either season, or each pie only its own season's.
struct Relleno {
  // Bound to the charts of the model being built, so points go straight into it. HT and CT add up
  // just what is passed in, and the titles print them, unlike L and K, which cover the whole
  // building.
  std::array<ModeloGrafico, 4>& g;
  float HT = 0, CT = 0;
  // A season with no share still gets a 0 point, which keeps both pies aligned by position: w = 2
  // and s = 0 puts 2 in heating, 0 in cooling and 2 in the totals.
  void Ambos(const std::string& etiqueta, float w, float s) {
    HT += w;
    CT += s;
    if (w + s == 0.0f) return;
    Anade(g[0], etiqueta, w);
    Anade(g[1], etiqueta, s);
    Anade(g[2], etiqueta, w + s);
  }
  // Here w = 2 and s = 0 reaches the heating pie and the totals only, so the two pies may differ
  // in length.
  void CadaUno(const std::string& etiqueta, float w, float s) {
    HT += w;
    CT += s;
    if (w != 0.0f) Anade(g[0], etiqueta, w);
    if (s != 0.0f) Anade(g[1], etiqueta, s);
    if (w + s != 0.0f) Anade(g[2], etiqueta, w + s);
  }
};

}  // namespace

std::string NumeroTitulo(float valor, int decimales, char separador) {
  return platform::formatSignificant(static_cast<double>(valor), 5, decimales, separador);
}

bool SinRefrigeracion(const std::string& zona) { return zona == "E1" || zona == "D1" || zona == "C1"; }

PanelesDetalle Paneles(bool totales, AnalisisDetalle a, const std::string& zona) {
  PanelesDetalle p;
  p.tipoSalida = !totales;
  p.calefaccion = !totales;
  p.refrigeracion = !totales && !SinRefrigeracion(zona);
  p.total = totales;
  // LlenaDetalle fills the bars by service for this analysis alone; with any other the panel would
  // be empty.
  p.barras = totales && a == AnalisisDetalle::Globales;
  return p;
}

std::array<float, 3> TotalesDetalle(const BaseCalculo& bc, SalidaDetalle s) {
  // Slot 0 of a monthly series is the figure for the whole year. Demand has no hot-water part,
  // hence the fixed 0 in the third place.
  if (s == SalidaDetalle::Emisiones)
    return {bc.Mes(M::EmisionesCalefaccion)[0], bc.Mes(M::EmisionesRefrigeracion)[0], bc.Mes(M::EmisionesACS)[0]};
  return {bc.Mes(M::DemandaCalefaccion)[0], bc.Mes(M::DemandaRefrigeracion)[0], 0.0f};
}

std::array<std::string, 2> TitulosLeyenda(SalidaDetalle s) {
  if (s == SalidaDetalle::Emisiones) return {"Emisiones Calefacción kgCO2/m2 año", "Emisiones Refrigeración kgCO2/m2"};
  return {"Demanda Calefacción kWh/m2 año", "Demanda Refrigeración kWh/m2"};
}

// Works in two passes: the first sums each entry's counted flows by month and over the building,
// the second scales them to the given totals. With heating flows of -30 and -10 and a total of 20,
// SH is -40, RH is -0.5 and the shares are 15 and 5. A missing map or demand series gives an empty
// list.
std::vector<CuotaElemento> Reparte(const EntradaReparto& e) {
  std::vector<CuotaElemento> cuotas;
  if (!e.mapa || !e.demandaCalefaccion || !e.demandaRefrigeracion) return cuotas;
  const std::vector<float>& qh = *e.demandaCalefaccion;
  const std::vector<float>& qc = *e.demandaRefrigeracion;
  // The shorter demand series sets the last hour, 8760 at most. An empty one gives -1, so the hour
  // loop never runs and every share ends at 0.
  const int horas = static_cast<int>(std::min({qh.size(), qc.size(), std::size_t{kHoras + 1}})) - 1;
  const auto& mesHora = TFunBas::MesesDeHoras();

  // Each entry's heating and cooling flows summed by month: the share of a month is its
  // flow times the year's ratio, so one walk over the hours serves both passes.
  struct Flujos {
    // Slots 1 to 12 are the months; slot 0 stays unused so that month numbers index directly.
    std::array<float, 13> calor{}, frio{};
  };
  std::vector<Flujos> flujos;
  float SH = 0, SC = 0;
  for (const auto& [clave, v] : e.mapa->valores_type) {
    if (GrupoRepartido(v.Grupo) < 0) continue;
    CuotaElemento c;
    // A pointer to the map's own entry, not a copy: LlenaDetalle reads group, subgroup, element
    // and orientation through it.
    c.entrada = &v;
    Flujos f;
    const float* s = v.SerieHoraria.data();
    // An entry's series may be shorter than the demand; the hours past its end count as no flow.
    const int n = std::min(horas, static_cast<int>(v.SerieHoraria.size()) - 1);
    for (int h = 1; h <= n; ++h) {
      const auto i = static_cast<std::size_t>(h);
      const float x = s[i];
      // Only a loss in an hour that needs heating, or a gain in an hour that needs cooling, earns
      // a share. A flow of +5 in a heating hour is left out instead of reducing the entry's
      // heating.
      if (qh[i] < 0.0f && x < 0.0f) f.calor[mesHora[i]] += x;
      if (qc[i] > 0.0f && x > 0.0f) f.frio[mesHora[i]] += x;
    }
    for (std::size_t m = 1; m <= 12; ++m) {
      SH += f.calor[m];
      SC += f.frio[m];
    }
    // Both lists grow together, after the group filter, so the second pass can pair them by index.
    cuotas.push_back(c);
    flujos.push_back(f);
  }
  // SH and the heating flows are both negative, so their signs cancel in the shares. With no flow
  // at all the ratio is 0 instead of a division by zero, and that season's figure stays
  // undistributed.
  const float RH = SH != 0.0f ? e.totalCalefaccion / SH : 0.0f;
  const float RC = SC != 0.0f ? e.totalRefrigeracion / SC : 0.0f;
  for (std::size_t k = 0; k < cuotas.size(); ++k) {
    CuotaElemento& c = cuotas[k];
    for (std::size_t m = 1; m <= 12; ++m) {
      // Each share stays with its own load, whatever the month: an office cools in May and
      // October, and that is the cooling the certificate counts.
      const float calor = flujos[k].calor[m] * RH, frio = flujos[k].frio[m] * RC;
      c.mes[m] = calor + frio;
      c.calefaccion += calor;
      c.refrigeracion += frio;
      c.anual += c.mes[m];
    }
  }
  return cuotas;
}

// Tries the name patterns in turn: flat sunlit roof, inclined roof, exterior wall, then the fixed
// table. "Muro3" facing "OESTE" becomes "M.(3). O", and "Incli302" facing "SUR" becomes
// "C.incl.30ºS2".
std::string EtiquetaOpaco(const Valores& v) {
  const std::string& el = v.Elemento;
  const int o = CodigoOrientacion(v.Orientacion);
  if (v.Orientacion == "HORIZONTAL")
    for (int k = 1; k <= 3; ++k)
      if (el == "HzExt" + std::to_string(k)) return "C.Hz.Sol" + std::to_string(k);
  for (int k = 1; k <= 3; ++k) {
    // North inclined roofs carry an extra N in the element name, so code 0 needs its own test.
    const bool norte = o == 0 && el == "Incli30N" + std::to_string(k);
    const bool otra = o > 0 && el == "Incli30" + std::to_string(k);
    if (norte || otra) return std::string("C.incl.30º") + kCodigos[static_cast<std::size_t>(o)] + std::to_string(k);
  }
  if (o >= 0)
    for (int k = 1; k <= 5; ++k)
      if (el == "Muro" + std::to_string(k))
        return "M.(" + std::to_string(k) + "). " + kCodigos[static_cast<std::size_t>(o)];
  for (const EtiquetaFija& f : kOpacosSinOrientacion)
    if (v.Subgrupo == f.subgrupo && el == f.elemento) return f.etiqueta;
  // Every slot of the map has a row above; anything else is named by its own text.
  return el;
}

std::string SufijoHueco(const std::string& orientacion) {
  static constexpr std::array<const char*, 8> kSufijos{".N", ".O", ".SO", ".S", ".SE", ".E", ".Cl.", ".So."};
  // These two are answered before the index lookup because kSufijos has no entry for them. An
  // index outside its eight entries gives no suffix.
  if (orientacion == "NORESTE") return ".NE";
  if (orientacion == "NOROESTE") return ".NO";
  const int i = TFunBas::IndiceOrientacion(orientacion);
  return i >= 0 && i < 8 ? kSufijos[static_cast<std::size_t>(i)] : "";
}

ModeloDetalle LlenaDetalle(const std::vector<CuotaElemento>& cuotas, float TA, const EntradaDetalle& e) {
  ModeloDetalle d;
  auto& g = d.graficos;
  const bool emisiones = e.salida == SalidaDetalle::Emisiones;
  const Unidades u = UnidadesDe(e.salida);
  const char sep = e.separador;

  std::array<Sumas, 5> grupos{};
  for (const CuotaElemento& c : cuotas) {
    // The shares must come from Reparte, which lets only the five groups through. Any other group
    // would turn the -1 into an index far out of range.
    const int k = GrupoRepartido(c.entrada->Grupo);
    grupos[static_cast<std::size_t>(k)].Suma(c);
    // Internal loads are kept out of the heating total, as they are out of the heating pies by
    // group; cooling counts all five groups.
    if (k < 4) d.L += c.calefaccion;
    d.K += c.refrigeracion;
  }
  // The totals are the certified ones: hot water and, for a tertiary building, lighting.
  const float luz = emisiones ? e.iluminacion : 0.0f;
  // For emissions with L = 10, K = 4, TA = 3 and lighting 2, T is 19; for demand T is 14 whatever
  // TA holds.
  d.T = d.L + d.K + (emisiones ? TA : 0.0f) + luz;
  g[0].rellenado = g[1].rellenado = true;
  g[2].rellenado = emisiones;

  switch (e.analisis) {
    case AnalisisDetalle::Globales: {
      for (std::size_t k = 0; k < 5; ++k) {
        if (k < 4) Anade(g[0], std::string(kEtiquetasGlobales[k]), grupos[k].calefaccion);
        Anade(g[1], std::string(kEtiquetasGlobales[k]), grupos[k].refrigeracion);
        if (emisiones) Anade(g[2], std::string(kEtiquetasGlobales[k]), grupos[k].anual);
      }
      const std::string total = std::string(u.anio) + ". Total";
      g[0].titulo = Titulo(u.calef, d.L, total.c_str(), sep);
      g[1].titulo = Titulo(u.refrig, d.K, total.c_str(), sep);
      if (emisiones) {
        Anade(g[2], "ACS", TA);
        // Lighting gets a point only when it has a value, so a dwelling's chart shows no empty
        // item.
        if (luz != 0.0f) Anade(g[2], "Iluminación", luz);
        g[2].titulo = Titulo("Emisiones Totales ", d.T, " kgCO2/m2 año. Total", sep);
        g[3].rellenado = true;
        g[3].puntos = {{"Calef.", d.L, 1, Rgb(255, 128, 0)},
                       {"Refrig.", d.K, 2, Rgb(128, 128, 255)},
                       {"ACS", TA, 3, Rgb(128, 255, 128)}};
        if (luz != 0.0f) g[3].puntos.push_back({"Ilum.", luz, 4, Rgb(255, 255, 128)});
        g[3].titulo = Titulo("Emisiones por servicio ", d.T, " kgCO2/m2 año. Total", sep);
      }
      break;
    }
    case AnalisisDetalle::PorGrupos: {
      constexpr std::array<const char*, 3> kSub{"Cubiertas", "Muros", "Suelos"};
      std::vector<std::pair<std::string, Sumas>> filas;
      // An opaque entry under some other subgroup would get no row here yet still count in the
      // titles, which print L and K.
      for (const char* s : kSub) {
        Sumas x;
        for (const CuotaElemento& c : cuotas)
          if (c.entrada->Grupo == "Opacos" && c.entrada->Subgrupo == s) x.Suma(c);
        filas.emplace_back(s, x);
      }
      filas.emplace_back("Ventilación", grupos[2]);
      filas.emplace_back("Puentes T.", grupos[3]);
      // Window groups follow the order of the names, with n starting at 1. A share numbered beyond
      // the list gets no row.
      for (std::size_t n = 1; n <= e.nombresHuecos.size(); ++n) {
        Sumas x;
        for (const CuotaElemento& c : cuotas)
          if (c.entrada->Grupo == "SemiTransp." && NumeroHueco(c.entrada->Elemento) == static_cast<int>(n)) x.Suma(c);
        filas.emplace_back("H-" + e.nombresHuecos[n - 1], x);
      }
      // One list feeds all the charts, so the rows keep the same order in each; rows at 0 are
      // drawn too.
      for (const auto& [etiqueta, x] : filas) {
        Anade(g[0], etiqueta, x.calefaccion);
        Anade(g[1], etiqueta, x.refrigeracion);
        if (emisiones) Anade(g[2], etiqueta, x.anual);
      }
      // Internal loads count the whole year in the cooling pie.
      Anade(g[1], "Carga interna", grupos[4].anual);
      const std::string sufijo = std::string(u.anio) + ". Por grupos";
      g[0].titulo = Titulo(u.calef, d.L, sufijo.c_str(), sep);
      g[1].titulo = Titulo(u.refrig, d.K, sufijo.c_str(), sep);
      if (emisiones) {
        Anade(g[2], "Carga interna", grupos[4].anual);
        Anade(g[2], "ACS", TA);
        if (luz != 0.0f) Anade(g[2], "Iluminación", luz);
        g[2].titulo = Titulo("Emisiones Totales ", d.T, " kgCO2/m2. Por grupos", sep);
      }
      break;
    }
    case AnalisisDetalle::CerrOpacos:
    case AnalisisDetalle::Huecos:
    case AnalisisDetalle::PorOrientaciones: {
      Relleno r{g};
      const char* sufijo = "";
      const char* sufijoTotal = "";
      if (e.analisis == AnalisisDetalle::CerrOpacos) {
        for (const CuotaElemento& c : cuotas)
          if (c.entrada->Grupo == "Opacos") r.Ambos(EtiquetaOpaco(*c.entrada), c.calefaccion, c.refrigeracion);
        sufijo = ". Detalle opacos";
        sufijoTotal = " kgCO2/m2a año. Detalle opacos";
      } else if (e.analisis == AnalisisDetalle::Huecos) {
        // Looping by group first keeps the points of a window group together, whatever their order
        // in the map.
        for (std::size_t n = 1; n <= e.nombresHuecos.size(); ++n)
          for (const CuotaElemento& c : cuotas)
            if (c.entrada->Grupo == "SemiTransp." && NumeroHueco(c.entrada->Elemento) == static_cast<int>(n))
              r.CadaUno("H-" + e.nombresHuecos[n - 1] + SufijoHueco(c.entrada->Orientacion), c.calefaccion,
                        c.refrigeracion);
        sufijo = ". Detalle huecos";
        sufijoTotal = " kgCO2/m2 año. Detalle huecos";
      } else {
        for (const CuotaElemento& c : cuotas) {
          if (c.entrada->Grupo != "Opacos" || c.entrada->Subgrupo != "Muros") continue;
          const int o = CodigoOrientacion(c.entrada->Orientacion);
          // Walls against unconditioned spaces or the ground face no orientation.
          const std::string etiqueta =
              o >= 0 ? std::string("Muros.") + kCodigos[static_cast<std::size_t>(o)] : "Muros.Sin orient.";
          // Each wall entry adds its own point, so two south walls give two points labelled
          // "Muros.S".
          r.Ambos(etiqueta, c.calefaccion, c.refrigeracion);
        }
        // The order of this list is the order of the points. Windows are summed by orientation
        // first, so each label appears once at most in a chart.
        constexpr std::array<std::pair<const char*, const char*>, 10> kHuecos{{{"NORTE", "Huecos.N"},
                                                                               {"OESTE", "Huecos.O"},
                                                                               {"SUROESTE", "Huecos.SO"},
                                                                               {"SUR", "Huecos.S"},
                                                                               {"SURESTE", "Huecos.SE"},
                                                                               {"ESTE", "Huecos.E"},
                                                                               {"NORESTE", "Huecos.NE"},
                                                                               {"NOROESTE", "Huecos.NO"},
                                                                               {"HORIZONTAL", "Huecos.Cl"},
                                                                               {"SOMBRA", "Huecos.So"}}};
        for (const auto& [orientacion, etiqueta] : kHuecos) {
          Sumas x;
          for (const CuotaElemento& c : cuotas)
            if (c.entrada->Grupo == "SemiTransp." && c.entrada->Orientacion == orientacion) x.Suma(c);
          r.CadaUno(etiqueta, x.calefaccion, x.refrigeracion);
        }
        sufijo = ". Orientaciones";
        sufijoTotal = " kgCO2/m2 año. Orientaciones";
      }
      const std::string s = std::string(u.anio) + sufijo;
      // These titles print the sums of the charted elements, not the building's totals.
      g[0].titulo = Titulo(u.calef, r.HT, s.c_str(), sep);
      g[1].titulo = Titulo(u.refrig, r.CT, s.c_str(), sep);
      // Relleno writes totals points for either output kind, so for demand they are removed here
      // and the third chart stays empty, as in the other analyses.
      if (emisiones)
        g[2].titulo = Titulo("Emisiones Totales ", r.HT + r.CT, sufijoTotal, sep);
      else
        g[2].puntos.clear();
      break;
    }
  }
  return d;
}

}  // namespace resultados
