#include "dominio/IndicadoresHE1.h"

#include <algorithm>
#include <utility>

#include "dominio/CatalogoHuecos.h"
#include "dominio/IrradiacionJulio.h"
#include "dominio/TablasLimites.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Sombras.h"
#include "funbas/Terreno.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"

namespace huecos {

namespace {

// The value an edit shows with `decimales` decimals, read back.
float ComoSeMuestra(double v, int decimales) { return static_cast<float>(platform::roundToDecimals(v, decimales)); }

// Composition slots of the elements that take part in K.
constexpr int kMuroExt[5] = {0, 1, 2, 3, 4};
constexpr int kMuroTerreno[2] = {5, 6};
constexpr int kCubiertaHz[3] = {15, 16, 17};
constexpr int kCubiertaIncl[3] = {18, 19, 20};
constexpr int kSueloTerreno[3] = {31, 32, 33};
constexpr int kSueloExt[2] = {34, 35};

float UComposicion(const Edificio& e, int slot) { return ComoSeMuestra(e.GetComposicion(slot)->U, 2); }

// Vertical orientations of the facade columns (0 to 5, then 8 NE and 9 NO), as the shading
// functions name them: DA DB-HE/1 Tablas 16 to 18 have no NE/NO row and give north-facing
// openings the simplified factor 1, which those functions return for "N", "NE" and "NO".
constexpr std::array<std::pair<int, const char*>, 8> kFachadas{
    {{0, "N"}, {1, "O"}, {2, "SO"}, {3, "S"}, {4, "SE"}, {5, "E"}, {kColumnaNorEste, "NE"}, {kColumnaNorOeste, "NO"}}};

}  // namespace

std::optional<std::array<float, 2>> KlimOtrosUsos(std::string_view zona) {
  // Building code 2019, Tabla 3.1.1.c-HE1, K limit of the uses other than private residential
  // (one transcription, checked against the consolidated text of 2022); linear in between.
  struct Fila {
    std::string_view invierno;
    float k1, k4;
  };
  static constexpr Fila kTabla[] = {{"alfa", 0.96f, 1.12f}, {"A", 0.81f, 0.98f}, {"B", 0.76f, 0.92f},
                                    {"C", 0.65f, 0.82f},    {"D", 0.54f, 0.70f}, {"E", 0.43f, 0.59f}};
  const std::string_view letra = zona.substr(0, zona.rfind("alfa", 0) == 0 ? 4 : 1);
  for (const Fila& f : kTabla)
    if (letra == f.invierno) return std::array<float, 2>{f.k1, f.k4};
  return std::nullopt;
}

LimitesIndicadores LimitesDeZona(const TablasLimites& tablas, std::string_view zona, const DatosGenerales& g) {
  LimitesIndicadores l;
  l.zona = std::string(zona);
  if (const FilaLimites* k = tablas.Fila(kFormaKlimite, zona)) {
    const bool r = ColumnasReforma(g);
    l.K1 = k->Valor(r ? "Compacidad1R" : "Compacidad1");
    l.K4 = k->Valor(r ? "Compacidad4R" : "Compacidad4");
    l.VA2 = k->Valor("VA2");
    l.VA4 = k->Valor("VA4");
  }
  // The code gives the uses other than private residential a K table of their own.
  if (g.EsTerciario()) {
    const auto otros = KlimOtrosUsos(zona);
    l.K1 = otros ? std::optional<float>((*otros)[0]) : std::nullopt;
    l.K4 = otros ? std::optional<float>((*otros)[1]) : std::nullopt;
  }
  // DB-HE 2019 HE1 §3.1.2 and Anejo A: q_sol,jul takes H_sol,jul of DA DB-HE/1, Tablas 20 and 21.
  l.radiacion = IrradiacionJulio(zona);
  // A zone they lack (alfa4c) keeps the program's figures for its climate file, and is told.
  if (const FilaLimites* f = l.radiacion ? nullptr : tablas.Fila(kFormaRadJulio, zona)) {
    std::array<float, kNumIrradiaciones> rad{};
    bool completa = true;
    constexpr const char* kAtributos[kNumIrradiaciones] = {"N", "O", "SO", "S", "SE", "E", "Horiz", "NE", "NO"};
    for (std::size_t i = 0; i < kNumIrradiaciones; ++i) {
      const auto v = f->Valor(kAtributos[i]);
      completa = completa && v.has_value();
      rad[i] = v.value_or(0.0f);
    }
    if (completa) {
      l.radiacion = rad;
      l.radiacionPropia = true;
    }
  }
  // DA DB-HE/1 gives H_sol,jul for vertical and horizontal planes only. For a 30-degree plane
  // the code's horizontal figure is carried over by the reference climate's own ratio of the
  // plane to the horizontal (July of the zone's climate file, RadJulio.xml).
  if (const FilaLimites* f = l.radiacion ? tablas.Fila(kFormaRadJulio, zona) : nullptr) {
    constexpr const char* kPlanos[kNumIrradiaciones] = {"N30", "O30",   "SO30", "S30", "SE30",
                                                        "E30", "Horiz", "NE30", "NO30"};
    const auto horiz = f->Valor("Horiz");
    std::array<float, kNumIrradiaciones> rad{};
    bool completa = horiz && *horiz > 0;
    for (std::size_t i = 0; completa && i < kNumIrradiaciones; ++i) {
      const auto v = f->Valor(kPlanos[i]);
      completa = v.has_value();
      rad[i] = completa ? (*l.radiacion)[6] * *v / *horiz : 0.0f;
    }
    if (completa) l.radiacion30 = rad;
  }
  // Row k of the devices' table is the device at position k of the windows page; the
  // compliance list's name of that kind is the row's key.
  for (int k = 1; k <= 13; ++k) {
    const FilaLimites* f = tablas.Fila(kFormaAccesorios, NombresAccesorios()[static_cast<std::size_t>(k - 1)]);
    if (!f) continue;
    const auto s = f->Valor("Sencillo"), d = f->Valor("Doble"), b = f->Valor("Doblebajoemisivo"),
               t = f->Valor("Triplebajoemisivo");
    if (s && d && b && t) l.accesorios[static_cast<std::size_t>(k - 1)] = std::array<float, 4>{*s, *d, *b, *t};
  }
  return l;
}

std::span<const std::string_view> NombresAccesorios() {
  static constexpr std::string_view kNombres[13] = {"Persiana exterior blanca",
                                                    "Persiana exterior pastel",
                                                    "Persiana exterior oscura",
                                                    "Persiana exterior negra",
                                                    "Persiana interior blanca",
                                                    "Persiana interior pastel",
                                                    "Persiana interior oscura",
                                                    "Persiana interior negra",
                                                    "Cortina interior blanca",
                                                    "Cortina interior pastel",
                                                    "Cortina interior oscura",
                                                    "Cortina interior negra",
                                                    "Contraventanas"};
  return kNombres;
}

bool ColumnasReforma(const DatosGenerales& g) {
  if (!EsExistente(g.Modo_trabajo)) return false;
  for (std::string_view t :
       {"Cambio de uso", "Reforma >25% envolvente + Clima + ACS", "Reforma >25% envolvente + Clima",
        "Reforma >25% envolvente + ACS", "Reforma >25% envolvente"})
    if (g.TipoCalculoHE == t) return true;
  return false;
}

float LimiteGananciasSolares(const DatosGenerales& g) { return g.EsTerciario() ? 4.0f : 2.0f; }

UOpacos UOpacosMostrados(const Edificio& e) {
  UOpacos u;
  const Construccion c = e.GetConstruccion();
  const Recinto& z = *e.GetRecinto(0);
  for (int i = 0; i < 5; ++i) u.muroExt[i] = UComposicion(e, kMuroExt[i]);
  for (int i = 0; i < 2; ++i) u.sueloExt[i] = UComposicion(e, kSueloExt[i]);
  for (int i = 0; i < 3; ++i) {
    u.cubiertaIncl[i] = UComposicion(e, kCubiertaIncl[i]);
    u.cubiertaHz[i] = UComposicion(e, kCubiertaHz[i]);
    u.sueloTerreno[i] = ComoSeMuestra(
        TFunBas::USuelo(UComposicion(e, kSueloTerreno[i]), z.AreaSueloTerreno[i], z.PerimetroSueloTerreno[i],
                        c.Profundidad_suelo_enterrado_m[i], c.Tipo_aislamiento_suelo[i], c.D_Longitud_aislamiento_m[i],
                        c.Ra_Resitencia_aislante_m2K_W[i]),
        2);
  }
  for (int i = 0; i < 2; ++i)
    u.muroTerreno[i] =
        ComoSeMuestra(TFunBas::UMuroTerreno(UComposicion(e, kMuroTerreno[i]), c.Profundidad_muro_enterrado_m[i]), 2);
  return u;
}

double AreaGrupoHuecos(const Huecos& h) {
  int n = 0;
  for (int o = 0; o < NumColumnasHuecos; ++o) n += h.GetColumna(o)->NumVentanas();
  return static_cast<double>(h.Ancho_m) * h.Alto_m * n;
}

double FactorRetranqueoLucernario(const Huecos& g, bool horizontal) {
  // DA DB-HE/1 Tabla 19 is for "lucernarios sensiblemente horizontales"; for any other the DA
  // (2.2.4) takes F_sh,obst = 1 where no figure is justified, and none is for a roof window in a
  // recess.
  if (!horizontal) return 1.0;
  return TFunBas::FactorSombraLucernario(g.Ancho_m, g.Alto_m, g.Longitud_alero_m);
}

double GananciasSolaresGrupo(const Huecos& g, const LimitesIndicadores& l, std::vector<std::string>* avisos,
                             GananciasPorFila* porFila) {
  if (!l.radiacion) return 0.0;
  const std::array<float, kNumIrradiaciones>& rad = *l.radiacion;
  const double a1 = static_cast<double>(g.Ancho_m) * g.Alto_m;
  // DB-HE 2019 Anejo A, q_sol,jul: without a device g_gl;wi = F_w g_gl;n, F_w = 0,90 (DA DB-HE/1
  // 2.2.1, note to Tabla 11); with a movable device drawn g_gl;sh;wi of Tabla 12, the figure of
  // glazing and device together (not a factor on g), as the hourly calculation takes it.
  constexpr double kFw = 0.90;
  double gvidrio = kFw * g.FS_cristal_tanto_por_uno;
  const int d = g.Indice_tipo_sombra_movil;
  if (d >= 1 && d <= 13) {
    if (const auto& fila = l.accesorios[static_cast<std::size_t>(d - 1)]) {
      gvidrio = TFunBas::GVidrioProteccionMovil(d, *fila, g.Indice_tipo_cristal, g.U_cristal_W_m2K,
                                                g.FS_cristal_tanto_por_uno);
    } else if (avisos) {
      avisos->push_back("Accesorios.xml no tiene los factores de \"" +
                        std::string(SombrasMoviles()[static_cast<std::size_t>(d)]) + "\"");
    }
  }
  const double vidrio = gvidrio * (100.0 - g.Fraccion_marco_tanto_por_cien) * 0.01 * a1;
  // The recess of a skylight (the depth in the overhang's field); Tablas 16 to 18 are the facades'.
  const double fsHorizontal = FactorRetranqueoLucernario(g, true), fsInclinado = FactorRetranqueoLucernario(g, false);
  const bool inclinada = g.Tipo_de_hueco == kTipoLucernario;
  double q = 0;
  for (const auto& [o, ori] : kFachadas) {
    const int n = g.GetColumna(o)->NumVentanas();
    if (n == 0) continue;
    const auto fila = static_cast<std::size_t>(IndiceIrradiacionColumna(o));
    if (inclinada) {
      // A skylight at 30 degrees: its plane's H_sol,jul. Without the plane's ratio, the horizontal figure, which no
      // July plane at 30 degrees exceeds.
      static const std::string kSinPlanos =
          "RadJulio.xml no tiene la irradiación de julio de los planos a 30º: los lucernarios inclinados se calculan "
          "con la horizontal";
      if (!l.radiacion30 && avisos && std::find(avisos->begin(), avisos->end(), kSinPlanos) == avisos->end())
        avisos->push_back(kSinPlanos);
      const double h30 = l.radiacion30 ? (*l.radiacion30)[fila] : rad[6];
      const double qi = fsInclinado * vidrio * n * h30;
      q += qi;
      if (porFila) {
        porFila->AvH[6] += a1 * n * h30;
        porFila->q[6] += qi;
      }
      continue;
    }
    // F_sh,obst: the fixed device and the overhang and setback of DA DB-HE/1 Tablas 16 and 17
    // (1 facing north). It reduces the irradiation of the opening's own orientation: the part in
    // shade receives nothing more (the code's method counts no north irradiation for it).
    const double f = static_cast<double>(TFunBas::FactorSombraFija(g.Indice_tipo_sombra_fija, ori)) *
                     TFunBas::FactorSombraVoladizo(g.Longitud_alero_m, g.Distancia_alero_m, g.Alto_m, ori) *
                     TFunBas::FactorSombraRetranqueo(g.Retranqueo_m, g.Ancho_m, g.Alto_m, ori);
    const double qo = f * vidrio * n * rad[fila];
    q += qo;
    if (porFila) {
      porFila->AvH[fila] += a1 * n * rad[fila];
      porFila->q[fila] += qo;
    }
  }
  if (const int n = g.GetColumna(7)->NumVentanas(); n > 0) {
    const double qh = fsHorizontal * vidrio * n * rad[6];
    q += qh;
    if (porFila) {
      porFila->AvH[6] += a1 * n * rad[6];
      porFila->q[6] += qh;
    }
  }
  return q;
}

IndicadoresHE1 CalculaIndicadoresHE1(const Edificio& e, int grupo, const LimitesIndicadores& l) {
  IndicadoresHE1 r;
  const DatosGenerales dg = e.GetDatosGenerales();
  const Construccion c = e.GetConstruccion();
  const Recinto& z = *e.GetRecinto(0);
  const double v = z.Volumen_total_m3;
  const double superficie = z.Suelo_habitable_m2;
  const std::string& zona = l.zona;

  // July solar gains.
  r.qLimite = LimiteGananciasSolares(dg);
  if (l.radiacionPropia)
    r.avisos.push_back("Las tablas 20 y 21 del DA DB-HE/1 no tienen la zona " + zona +
                       ": las ganancias solares de julio se calculan con la irradiación de su fichero climático");
  if (!l.radiacion) {
    r.avisos.push_back("Las tablas 20 y 21 del DA DB-HE/1 y RadJulio.xml no tienen la zona " + zona +
                       ": no se calculan las ganancias solares de julio");
  } else if (!(superficie > 0)) {
    r.avisos.push_back("La superficie útil es cero: no se calculan las ganancias solares de julio");
  } else {
    double total = 0;
    for (int g = 1; g <= e.NumHuecos(); ++g) {
      const double q = GananciasSolaresGrupo(*e.GetHuecos(g - 1), l, &r.avisos, &r.ganancias);
      total += q;
      if (g == grupo) r.qGrupo = q / superficie;
    }
    r.qEdificio = total / superficie;
  }

  // Opaque elements: each area above 0 with the U its page shows.
  const UOpacos u = UOpacosMostrados(e);
  auto exterior = [&](float area, float uu) {
    if (area > 0) {
      r.decimalesAreas = std::max(r.decimalesAreas, platform::decimalsHeld(area, 1));
      r.Aext += area;
      r.UAext += static_cast<double>(uu) * area;
    }
  };
  auto terreno = [&](float area, float uu) {
    if (area > 0) {
      r.decimalesAreas = std::max(r.decimalesAreas, platform::decimalsHeld(area, 1));
      r.Aterr += area;
      r.UAterr += static_cast<double>(uu) * area;
    }
  };
  for (int i = 0; i < 5; ++i)
    for (float a : z.AreaMuroExt[i]) exterior(a, u.muroExt[i]);
  for (int i = 0; i < 2; ++i) exterior(z.AreaSueloExt[i], u.sueloExt[i]);
  for (int i = 0; i < 3; ++i) {
    for (float a : z.AreaCubiertaIncl[i]) exterior(a, u.cubiertaIncl[i]);
    exterior(z.AreaCubiertaHzSol[i], u.cubiertaHz[i]);
    terreno(z.AreaSueloTerreno[i], u.sueloTerreno[i]);
  }
  for (int i = 0; i < 2; ++i) terreno(z.AreaMuroTerreno[i], u.muroTerreno[i]);

  // Every opening of the envelope, for every use: the facades' windows and the horizontal
  // skylights (the code's K counts each opening; column 6 is filled by no page).
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    int n = 0;
    for (int o = 0; o < NumColumnasHuecos; ++o)
      if (o != 6) n += h.GetColumna(o)->NumVentanas();
    const double a = static_cast<double>(h.Ancho_m) * h.Alto_m * n;
    r.Ahuecos += a;
    r.UAhuecos += a * TFunBas::UHueco(TFunBas::DatosHuecoDe(h), 0, 0);
    r.CAhuecos += a * h.Permeabilidad_Ventanas;
  }
  r.PT = static_cast<double>(c.U_L_Puentes_forjados) * c.Perimetro_forjados +
         static_cast<double>(c.U_L_Puentes_cubiertas) * c.Perimetro_cubiertas +
         static_cast<double>(c.U_L_Puentes_suelo_exterior) * c.Perimetro_suelo_ext +
         static_cast<double>(c.U_L_Puentes_esquina_saliente) * c.Longitud_esquinas_sal_menos_ent +
         static_cast<double>(c.U_L_Puentes_ventanas) * c.Perimetro_huecos +
         static_cast<double>(c.U_L_Puentes_suelo_terreno) * c.Perimetro_suelo_terreno +
         static_cast<double>(c.U_L_Puentes_pilares) *
             (static_cast<double>(c.Long_pilares_Norte) + c.Long_pilares_Oeste + c.Long_pilares_SurOeste +
              c.Long_pilares_Sur + c.Long_pilares_SurEste + c.Long_pilares_Este);

  const double area = r.Aext + r.Aterr + r.Ahuecos;
  if (area > 0) {
    r.K = (r.UAext + r.UAterr + r.UAhuecos + r.PT) / area;
    const double comp = v / area;
    r.compacidad = comp;
    if (l.K1 && l.K4) {
      const double k1 = *l.K1, k4 = *l.K4;
      r.Klim = comp <= 1 ? k1 : comp >= 4 ? k4 : k1 + (comp - 1) * (k4 - k1) / 3;
    } else {
      r.avisos.push_back("Klimite.xml no tiene la zona " + zona + ": no hay límite de K");
    }
  } else {
    r.avisos.push_back("La envolvente no tiene superficie: K es 0 y no hay compacidad");
  }

  // Airtightness of a new private residential building above 120 m2 (the code's scope).
  r.n50Aplica = superficie > 120 && EsNuevo(dg.Modo_trabajo) && !dg.EsTerciario();
  if (r.n50Aplica) {
    // Only "Teorico" is worked out; any other text holds a measured value, compared as entered.
    r.n50Medido = dg.Tipon50 != "Teorico";
    if (r.n50Medido) {
      r.n50 = dg.Valorn50;
      if (!(dg.Valorn50 > 0)) r.avisos.push_back("El n50 medido debe ser mayor que cero");
    } else if (v > 0) {
      r.n50 = 0.629 * (16.0 * r.Aext + r.CAhuecos) / v;
    } else {
      r.avisos.push_back("El volumen del edificio es cero: no se calcula n50");
    }
    if (r.compacidad && l.VA2 && l.VA4) {
      const double comp = *r.compacidad, a2 = *l.VA2, a4 = *l.VA4;
      r.n50Lim = comp <= 2 ? a2 : comp >= 4 ? a4 : a2 + (comp - 2) * (a4 - a2) * 0.5;
    }
  }
  return r;
}

}  // namespace huecos
