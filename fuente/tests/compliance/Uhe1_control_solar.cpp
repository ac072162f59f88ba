// The July solar control q_sol,jul of DB-HE 2019 (HE1 3.1.2, Anejo A) through the compliance
// window: each row changes the windows of a fixture building, opens the window on it and reads
// the verdict and the figure on the page and in the compliance report, against the figure worked
// out by hand from DA DB-HE/1: Tabla 11's note (g_gl;wi = 0,90 g_gl;n without a device), Tabla 12
// (g_gl;sh;wi of glazing and device together; for any other glass the simplified method of
// UNE-EN ISO 52022-1 with the device data of its note), Tablas 16 and 17 (overhang and setback by
// facade), Tabla 18 (slats), Tabla 19 (the recess of horizontal skylights) and Tabla 20 (H_sol,jul).
// The report's listing of the openings gives each row's g with its device and shade.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Uhe1_apoyo.h"
#include "model/BaseCalculo.h"
#include "model/Edificio.h"
#include "platform/Xml.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyecto.h"
#include "reports/Informe.h"
#include "reports/ListadosEnvolvente.h"

namespace {

using pruebas_he::CeldaInforme;
using pruebas_he::Clase;
using pruebas_he::T;
using pruebas_he::Ventana;
using pruebas_he::VeredictoInforme;

// DA DB-HE/1 Tabla 20, zones D3 (the house) and C2 (the office): N, O, SO, S, SE, E.
constexpr double kD3[6] = {58.91, 125.24, 115.91, 89.15, 116.03, 124.81};
constexpr double kC2[6] = {58.23, 118.78, 111.22, 88.17, 117.89, 128.05};
// D3's and C2's NE and NO, the window columns 8 and 9.
constexpr double kD3NE = 94.22, kD3NO = 94.95, kC2NE = 96.61, kC2NO = 90.17;
double D3(int columna) {
  return columna == kColumnaNorEste ? kD3NE : columna == kColumnaNorOeste ? kD3NO : kD3[columna];
}
constexpr double kD3Horiz = 220.32;
// A plane at 30 degrees, which Tabla 20 lacks: its horizontal figure times the ratio of the plane
// to the horizontal in July of the zone's reference climate (RadJulio.xml: Horiz 219,9; N30 183,9,
// O30 202,3, SO30 210,8, S30 211,6, SE30 209,9, E30 201,2, NE30 188,1, NO30 188,7).
double D3a30(int columna) {
  constexpr double k30[10] = {183.9, 202.3, 210.8, 211.6, 209.9, 201.2, 0, 219.9, 188.1, 188.7};
  return kD3Horiz * k30[columna] / 219.9;
}
// g_gl;wi of a glass without a device: F_w g_gl;n, F_w = 0,90.
constexpr double kFw = 0.90;

// A row of the report's listing of openings: the group, the row's orientation and its solar
// factor with the device drawn and its own shade.
struct FilaListado {
  std::string grupo, orientacion;
  double g;
};

struct Caso {
  std::string nombre;
  const char* fixture;
  std::function<void(Edificio&)> cambia;
  double q;  // q_sol,jul by hand, kWh/m2 month
  const char* clase;
  // A row of the page's table that holds every opening's q_sol,jul x A, when told.
  const char* fila = nullptr;
  double area = 0;
  std::vector<FilaListado> listado = {};
};

// The fixture's window group: "Ventanas", the second.
Huecos& Ventanas(Edificio& e) { return *e.GetHuecos(1); }

// Every opening of the group on column `o`.
void Todas(Edificio& e, int o) {
  Huecos& h = Ventanas(e);
  int n = 0;
  for (int c = 0; c < NumColumnasHuecos; ++c) {
    n += h.GetColumna(c)->NumVentanas();
    h.GetColumna(c)->QuitaVentanas(h.GetColumna(c)->NumVentanas());
  }
  h.GetColumna(o)->AnadeVentanas(n, e.GetRecinto(0));
}

// The house: 11 openings of 1,2 x 1,3 m, frame 20 % (g (1 - FF) A = g x 1,248 m2), 2 north,
// 2 west, 5 south and 2 east, 120 m2 of useful floor area.
double Casa(double g, const double f[6]) {
  const int n[6] = {2, 2, 0, 5, 0, 2};
  double s = 0;
  for (int o = 0; o < 6; ++o) s += f[o] * n[o] * kD3[o];
  return g * 1.248 * s / 120;
}
// The office: 32 openings of 2,0 x 1,5 m, frame 20 % (2,4 m2 of glass each), 8 north, 6 west,
// 12 south and 6 east, 400 m2.
double Oficina(double g, const double f[6]) {
  const int n[6] = {8, 6, 0, 12, 0, 6};
  double s = 0;
  for (int o = 0; o < 6; ++o) s += f[o] * n[o] * kC2[o];
  return g * 2.4 * s / 400;
}
constexpr double kSinSombra[6] = {1, 1, 1, 1, 1, 1};

// g_gl;sh;wi by UNE-EN ISO 52022-1's simplified method, alpha = 1 - tau - rho: outside
// G = 1 / (1/U + 1/5 + 1/10), tau g + alpha G/10 + tau (1 - g) G/5; inside G = 1 / (1/U + 1/30),
// g (1 - g rho - alpha G/30).
double Simplificado(double u, double g, double tau, double rho, bool exterior) {
  const double alfa = 1 - tau - rho;
  if (exterior) {
    const double G = 1 / (1 / u + 1.0 / 5 + 1.0 / 10);
    return tau * g + alfa * G / 10 + tau * (1 - g) * G / 5;
  }
  const double G = 1 / (1 / u + 1.0 / 30);
  return g * (1 - g * rho - alfa * G / 30);
}

// The windows page's movable devices 1 to 13 with the data of the note under Tabla 12 (tau_e,B,
// rho_e,B) and the table's cells for its glazings (single, double, double low-e, triple low-e).
struct DispositivoTabla12 {
  int posicion;
  const char* nombre;
  double tau, rho;
  bool exterior;
  double celdas[4];
};
constexpr DispositivoTabla12 kDispositivos[13] = {
    {1, "persiana exterior blanca", 0, 0.7, true, {0.06, 0.05, 0.03, 0.03}},
    {2, "persiana exterior pastel", 0, 0.5, true, {0.11, 0.08, 0.05, 0.05}},
    {3, "persiana exterior oscura", 0, 0.3, true, {0.15, 0.11, 0.08, 0.06}},
    {4, "toldo exterior blanco", 0.2, 0.6, true, {0.22, 0.20, 0.17, 0.13}},
    {5, "toldo exterior pastel", 0.2, 0.4, true, {0.27, 0.23, 0.20, 0.15}},
    {6, "toldo exterior oscuro", 0.2, 0.2, true, {0.31, 0.26, 0.22, 0.16}},
    {7, "veneciana interior blanca", 0, 0.7, false, {0.34, 0.34, 0.34, 0.30}},
    {8, "veneciana interior pastel", 0, 0.5, false, {0.43, 0.43, 0.42, 0.34}},
    {9, "veneciana interior oscura", 0, 0.3, false, {0.54, 0.53, 0.51, 0.38}},
    {10, "cortina interior blanca", 0.4, 0.4, false, {0.53, 0.51, 0.49, 0.37}},
    {11, "cortina interior pastel", 0.4, 0.3, false, {0.59, 0.56, 0.53, 0.38}},
    {12, "cortina interior oscura", 0.4, 0.2, false, {0.65, 0.61, 0.58, 0.40}},
    {13, "contraventanas", 0, 0.7, true, {0.06, 0.05, 0.03, 0.03}},  // as the white exterior blind
};

// Twenty glasses of the family "Otros"; four of them are the table's glazings of the note
// (5,7 / 0,85, 3,0 / 0,75, 1,6 / 0,67, 1,25 / 0,50: column 0 to 3), which take its cells.
struct VidrioOtros {
  float u, g;
  int columna;  // -1: the simplified method
};
constexpr VidrioOtros kVidriosOtros[20] = {{1.1f, 0.40f, -1}, {1.1f, 0.60f, -1}, {1.25f, 0.50f, 3}, {1.3f, 0.45f, -1},
                                           {1.4f, 0.62f, -1}, {1.6f, 0.67f, 2},  {1.8f, 0.40f, -1}, {2.0f, 0.55f, -1},
                                           {2.2f, 0.70f, -1}, {2.5f, 0.73f, -1}, {2.8f, 0.55f, -1}, {2.8f, 0.75f, -1},
                                           {3.0f, 0.75f, 1},  {3.3f, 0.45f, -1}, {3.6f, 0.80f, -1}, {4.0f, 0.60f, -1},
                                           {4.5f, 0.85f, -1}, {5.0f, 0.80f, -1}, {5.7f, 0.40f, -1}, {5.7f, 0.85f, 0}};

double GDispositivo(const DispositivoTabla12& d, float u, float g, int columna) {
  return columna >= 0 ? d.celdas[columna] : Simplificado(u, g, d.tau, d.rho, d.exterior);
}

// The twenty glasses under device `d`, each a group of one 1 x 1 m window facing south without a
// frame (g x A x H_sol,jul,S each), the house's own windows taken away; the listing gives each
// group its g_gl;sh;wi.
Caso OtrosBajo(const DispositivoTabla12& d) {
  Caso c{std::string("otros bajo ") + d.nombre,
         "casa_D3",
         [d](Edificio& e) {
           Huecos& v = Ventanas(e);
           for (int o = 0; o < NumColumnasHuecos; ++o) v.GetColumna(o)->QuitaVentanas(v.GetColumna(o)->NumVentanas());
           for (int i = 0; i < 20; ++i) {
             Huecos* h = new Huecos(&e);
             h->Nombre_hueco = "Otros_" + std::to_string(i + 1);
             h->Ancho_m = h->Alto_m = 1.0f;
             h->Fraccion_marco_tanto_por_cien = 0.0f;
             h->Indice_tipo_cristal = 5;
             h->U_cristal_W_m2K = kVidriosOtros[i].u;
             h->FS_cristal_tanto_por_uno = kVidriosOtros[i].g;
             h->Indice_tipo_sombra_movil = d.posicion;
             h->GetColumna(3)->AnadeVentanas(1, e.GetRecinto(0));
           }
         },
         0,
         nullptr,
         "Sur",
         120};
  double suma = 0;
  for (int i = 0; i < 20; ++i) {
    const VidrioOtros& v = kVidriosOtros[i];
    const double g = GDispositivo(d, v.u, v.g, v.columna);
    suma += g;
    c.listado.push_back({"Otros_" + std::to_string(i + 1), "S", g});
  }
  c.q = suma * kD3[3] / 120;
  c.clase = c.q > 2 ? "no cumple" : "cumple";
  return c;
}

// A movable device at position `d` on a glass of family "Otros" of U `u` and g_gl;n `g`.
Caso Otros(const char* nombre, int d, float u, float g, double gsh, const char* clase) {
  return {nombre, "casa_D3",
          [d, u, g](Edificio& e) {
            Ventanas(e).Indice_tipo_sombra_movil = d;
            Ventanas(e).Indice_tipo_cristal = 5;
            Ventanas(e).U_cristal_W_m2K = u;
            Ventanas(e).FS_cristal_tanto_por_uno = g;
          },
          Casa(gsh, kSinSombra), clase};
}

// The house's 11 openings as skylights on column `o` (7 flat, the others at 30 degrees) over
// `area` m2, in a recess of `fondo` m. Tabla 19, for horizontal skylights only: 1,2 x 1,3 m in
// 0,4 m, X/Z 3, Y/Z 3,25, takes the points 5,0 / 5,0: 0,75; a sloping one takes F_sh,obst = 1 (DA
// DB-HE/1 2.2.4, no figure justified). An overhang typed before stays in its field and counts
// nothing. The listing gives the group's solar factor, 0,8 x 0,75 + 20 x 0,04 x 0,01 x 3,2 x 0,7
// (the frame's), times the recess factor.
Caso Lucernario(int o, float fondo, double area, const char* clase) {
  const double h = o == 7 ? kD3Horiz : D3a30(o);
  const double fs = fondo > 0 && o == 7 ? 0.75 : 1.0;
  // The listing's labels of columns 0-5, 7, 8 and 9.
  constexpr const char* kEtiquetas[NumColumnasHuecos] = {"30ºN", "30ºO", "30ºSO", "30ºS",  "30ºSE",
                                                         "30ºE", "",     "H",     "30ºNE", "30ºNO"};
  const std::string orientacion = kEtiquetas[o];
  return {std::string("lucernario ") + (o == 7 ? "horizontal" : NombresOrientacionHuecos[static_cast<std::size_t>(o)]) +
              (fondo > 0 ? " con fondo" : ""),
          "casa_D3",
          [o, fondo, area](Edificio& e) {
            Todas(e, o);
            Ventanas(e).Tipo_de_hueco = 2;
            Ventanas(e).Longitud_alero_m = fondo;
            Ventanas(e).Distancia_alero_m = 0.1f;
            Ventanas(e).Retranqueo_m = 0.4f;
            e.GetRecinto(0)->Suelo_habitable_m2 = static_cast<float>(area);
          },
          fs * kFw * 0.75 * 1.248 * 11 * h / area,
          clase,
          "Hz.",
          area,
          {{"Ventanas", orientacion, fs * (0.8 * 0.75 + 20 * 0.04 * 0.01 * 3.2 * 0.7)}}};
}

// Two 1 x 1 m roof windows (a new group: frame 10 %, g 0,85, no device) on column `o`, the house's
// windows taken away, in a recess of `fondo` m: as a vertical plane (X/Z = Y/Z = 1 / fondo) Tabla
// 19 would give 0,60 at 0,5 m and 0,46 at 2 m, which the page read for a sloping one too.
Caso VentanasDeTejado(int o, float fondo, double fs, const char* clase) {
  const double h = o == 7 ? kD3Horiz : D3a30(o);
  return {std::string("dos ventanas de tejado ") +
              (o == 7 ? "horizontales" : NombresOrientacionHuecos[static_cast<std::size_t>(o)]) + " en " +
              std::to_string(static_cast<int>(fondo * 10)) + " dm",
          "casa_D3",
          [o, fondo](Edificio& e) {
            Huecos& v = Ventanas(e);
            for (int c = 0; c < NumColumnasHuecos; ++c) v.GetColumna(c)->QuitaVentanas(v.GetColumna(c)->NumVentanas());
            Huecos* t = new Huecos(&e);
            t->Nombre_hueco = "Tejado";
            t->Tipo_de_hueco = 2;
            t->Ancho_m = t->Alto_m = 1.0f;
            t->Fraccion_marco_tanto_por_cien = 10.0f;
            t->FS_cristal_tanto_por_uno = 0.85f;
            t->Indice_tipo_sombra_movil = 0;
            t->Longitud_alero_m = fondo;
            t->GetColumna(o)->AnadeVentanas(2, e.GetRecinto(0));
          },
          fs * kFw * 0.85 * 0.9 * 2 * h / 120, clase};
}

// A movable device of the windows page's list at position `d`, on glass family `familia`.
Caso Dispositivo(const char* nombre, const char* fixture, int d, int familia, double q, const char* clase) {
  return {nombre, fixture,
          [d, familia](Edificio& e) {
            Ventanas(e).Indice_tipo_sombra_movil = d;
            Ventanas(e).Indice_tipo_cristal = familia;
          },
          q, clase};
}

// The house's 11 openings on column `o` over 300 m2 (g 0,75), under an overhang of
// L/H 1,5, D/H 0,1 (L 1,95, D 0,13 m over 1,3 m) or in a setback of R/W 0,33, R/H 0,31 (0,40 m).
Caso Alero(int o, double f, const char* clase) {
  return {std::string("alero ") + NombresOrientacionHuecos[static_cast<std::size_t>(o)], "casa_D3",
          [o](Edificio& e) {
            Todas(e, o);
            Ventanas(e).Longitud_alero_m = 1.95f;
            Ventanas(e).Distancia_alero_m = 0.13f;
            e.GetRecinto(0)->Suelo_habitable_m2 = 300;
          },
          f * kFw * 0.75 * 1.248 * 11 * D3(o) / 300, clase};
}
Caso Retranqueo(int o, double f, const char* clase) {
  return {std::string("retranqueo ") + NombresOrientacionHuecos[static_cast<std::size_t>(o)], "casa_D3",
          [o](Edificio& e) {
            Todas(e, o);
            Ventanas(e).Retranqueo_m = 0.4f;
            e.GetRecinto(0)->Suelo_habitable_m2 = 300;
          },
          f * kFw * 0.75 * 1.248 * 11 * D3(o) / 300, clase};
}

TEST(Uhe1ControlSolar, CadaHuecoEnPaginaEInforme) {
  // Tabla 18, horizontal slats at 0 degrees: S 0,49, SE/SO 0,54, E/O 0,57.
  constexpr double kLamas[6] = {1, 0.57, 0.54, 0.49, 0.54, 0.57};
  // Tabla 16, 1 < L/H <= 2 and 0 < D/H <= 0,2: S 0,28, SE/SO 0,43, E/O 0,55.
  constexpr double kAlero[6] = {1, 0.55, 0.43, 0.28, 0.43, 0.55};
  const Caso casos[] = {
      // Tabla 12: g_gl;sh;wi is the glazing with its device; the glass's own g no longer counts.
      Dispositivo("toldo exterior blanco, doble", "casa_D3", 4, 1, Casa(0.20, kSinSombra), "no cumple"),
      Dispositivo("persiana exterior oscura, sencillo", "casa_D3", 3, 0, Casa(0.15, kSinSombra), "cumple"),
      Dispositivo("persiana exterior blanca, sencillo", "casa_D3", 1, 0, Casa(0.06, kSinSombra), "cumple"),
      Dispositivo("cortina interior oscura, sencillo", "casa_D3", 12, 0, Casa(0.65, kSinSombra), "no cumple"),
      Dispositivo("veneciana interior blanca, bajo emisivo", "oficina_C2", 7, 2, Oficina(0.34, kSinSombra),
                  "no cumple"),
      Dispositivo("veneciana interior oscura, doble", "oficina_C2", 9, 1, Oficina(0.53, kSinSombra), "no cumple"),
      Dispositivo("cortina interior blanca, bajo emisivo", "oficina_C2", 10, 2, Oficina(0.49, kSinSombra), "no cumple"),
      Dispositivo("persiana exterior blanca, bajo emisivo <0,03", "casa_D3", 1, 4, Casa(0.03, kSinSombra), "cumple"),
      Dispositivo("toldo exterior blanco, bajo emisivo 0,03-0,1", "casa_D3", 4, 3, Casa(0.17, kSinSombra), "cumple"),
      // No device: g_gl;wi = F_w g_gl;n of the glass, on every family.
      Dispositivo("sin dispositivo", "oficina_C2", 0, 2, Oficina(kFw * 0.6, kSinSombra), "no cumple"),
      Dispositivo("sin dispositivo, monolitico", "casa_D3", 0, 0, Casa(kFw * 0.75, kSinSombra), "no cumple"),
      {"sin dispositivo, 5 ventanas al norte", "casa_D3",
       [](Edificio& e) {
         Todas(e, 0);
         Ventanas(e).GetColumna(0)->QuitaVentanas(6);
         Ventanas(e).FS_cristal_tanto_por_uno = 0.70f;
       },
       // At the glass's g_gl;n it read 2,144, "No cumple".
       kFw * 0.70 * 1.248 * 5 * kD3[0] / 120, "cumple"},
      // "Otros": its own g_gl;sh;wi by UNE-EN ISO 52022-1 with the white awning's tau_e,B 0,2
      // and rho_e,B 0,6 (the table's nearest glazing gave 0,20, 0,20, 0,17, 0,13 and 0,22).
      Otros("otros, doble U 2,8 g 0,75", 4, 2.8f, 0.75f, Simplificado(2.8, 0.75, 0.2, 0.6, true), "no cumple"),
      Otros("otros, entre doble y bajo emisivo, U 2,5 g 0,73", 4, 2.5f, 0.73f, Simplificado(2.5, 0.73, 0.2, 0.6, true),
            "no cumple"),
      Otros("otros, entre doble y bajo emisivo, U 1,9 g 0,68", 4, 1.9f, 0.68f, Simplificado(1.9, 0.68, 0.2, 0.6, true),
            "cumple"),
      Otros("otros, control solar U 1,4 g 0,45", 4, 1.4f, 0.45f, Simplificado(1.4, 0.45, 0.2, 0.6, true), "cumple"),
      Otros("otros, sencillo U 5,0 g 0,80", 4, 5.0f, 0.80f, Simplificado(5.0, 0.80, 0.2, 0.6, true), "no cumple"),
      // A tinted double glass under a dark exterior awning: 0,2287 (it read 0,16, "Sí cumple" at
      // 1,770); in the office 4,123 over its 4,00.
      Otros("otros, control solar U 2,8 g 0,55, toldo oscuro", 6, 2.8f, 0.55f, 0.2287, "no cumple"),
      {"oficina, control solar U 2,8 g 0,55, toldo oscuro", "oficina_C2",
       [](Edificio& e) {
         Ventanas(e).Indice_tipo_sombra_movil = 6;
         Ventanas(e).Indice_tipo_cristal = 5;
         Ventanas(e).U_cristal_W_m2K = 2.8f;
         Ventanas(e).FS_cristal_tanto_por_uno = 0.55f;
       },
       Oficina(0.2287, kSinSombra), "no cumple"},
      // Under an interior device the gap is ventilated and G has no G1: a single "Otros" glass
      // U 5,7 g 0,60 under white interior venetians takes 0,3193 (the exterior's G gave 0,3333).
      Otros("otros, sencillo U 5,7 g 0,60, veneciana interior blanca", 7, 5.7f, 0.60f,
            Simplificado(5.7, 0.60, 0, 0.7, false), "no cumple"),
      {"oficina, sencillo U 5,7 g 0,60, veneciana interior blanca", "oficina_C2",
       [](Edificio& e) {
         Ventanas(e).Indice_tipo_sombra_movil = 7;
         Ventanas(e).Indice_tipo_cristal = 5;
         Ventanas(e).U_cristal_W_m2K = 5.7f;
         Ventanas(e).FS_cristal_tanto_por_uno = 0.60f;
       },
       Oficina(Simplificado(5.7, 0.60, 0, 0.7, false), kSinSombra), "no cumple"},
      // Skylights: flat at Tabla 20's horizontal, inclined at their plane's figure; only the flat
      // ones in the recess of Tabla 19, none in the facade tables (setback and overhang count
      // nothing). In 950 m2 the sloping ones to the south stand above the limit.
      Lucernario(7, 0, 300, "no cumple"),
      Lucernario(7, 0.4f, 950, "cumple"),
      Lucernario(0, 0, 300, "no cumple"),
      Lucernario(1, 0, 300, "no cumple"),
      Lucernario(2, 0, 300, "no cumple"),
      Lucernario(3, 0, 300, "no cumple"),
      Lucernario(4, 0, 300, "no cumple"),
      Lucernario(5, 0, 300, "no cumple"),
      Lucernario(kColumnaNorEste, 0, 300, "no cumple"),
      Lucernario(kColumnaNorOeste, 0, 300, "no cumple"),
      Lucernario(0, 0.4f, 950, "cumple"),
      Lucernario(1, 0.4f, 950, "cumple"),
      Lucernario(2, 0.4f, 950, "no cumple"),
      Lucernario(3, 0.4f, 950, "no cumple"),
      Lucernario(4, 0.4f, 950, "no cumple"),
      Lucernario(5, 0.4f, 950, "cumple"),
      Lucernario(kColumnaNorEste, 0.4f, 950, "cumple"),
      Lucernario(kColumnaNorOeste, 0.4f, 950, "cumple"),
      // The house with two roof windows and nothing else glazed: each sloping one read "Sí cumple"
      // (1,460 on S, 1,269 on N, 1,388 on E, 1,070 on O in 2 m); the flat ones keep Tabla 19.
      VentanasDeTejado(3, 0.5f, 1, "no cumple"),
      VentanasDeTejado(0, 0.5f, 1, "no cumple"),
      VentanasDeTejado(5, 0.5f, 1, "no cumple"),
      VentanasDeTejado(1, 2.0f, 1, "no cumple"),
      VentanasDeTejado(7, 0.5f, 0.60, "cumple"),
      VentanasDeTejado(7, 2.0f, 0.46, "cumple"),
      // The house under white exterior blinds with three 1 x 1 m roof windows on "Inclinada N"
      // (a new group: frame 10 %, g 0,85, no device): as a vertical north window it passed.
      {"persianas blancas y tres ventanas de tejado al norte", "casa_D3",
       [](Edificio& e) {
         Ventanas(e).Indice_tipo_sombra_movil = 1;
         Huecos* t = new Huecos(&e);
         t->Tipo_de_hueco = 2;
         t->Ancho_m = t->Alto_m = 1.0f;
         t->Fraccion_marco_tanto_por_cien = 10.0f;
         t->FS_cristal_tanto_por_uno = 0.85f;
         t->Indice_tipo_sombra_movil = 0;
         t->GetColumna(0)->AnadeVentanas(3, e.GetRecinto(0));
       },
       Casa(0.06, kSinSombra) + kFw * 0.85 * 0.9 * 3 * D3a30(0) / 120, "no cumple"},
      // A shaded window: F_sh,obst takes its share of the window's own irradiation, and the part
      // in shade counts nothing of the north one.
      {"lamas horizontales", "casa_D3",
       [](Edificio& e) {
         Ventanas(e).Indice_tipo_sombra_fija = 1;
         e.GetRecinto(0)->Suelo_habitable_m2 = 400;
       },
       Casa(kFw * 0.75, kLamas) * 120 / 400, "cumple"},
      {"alero y veneciana interior blanca", "oficina_C2",
       [](Edificio& e) {
         Ventanas(e).Indice_tipo_sombra_movil = 7;
         Ventanas(e).Indice_tipo_cristal = 2;
         Ventanas(e).Longitud_alero_m = 2.25f;
         Ventanas(e).Distancia_alero_m = 0.15f;
       },
       Oficina(0.34, kAlero), "cumple"},
      // Tabla 16 on every facade the page has (north: 1).
      Alero(0, 1, "cumple"),
      Alero(1, 0.55, "no cumple"),
      Alero(2, 0.43, "cumple"),
      Alero(3, 0.28, "cumple"),
      Alero(4, 0.43, "cumple"),
      Alero(5, 0.55, "no cumple"),
      // Tabla 17, 0,2 < R/W <= 0,5 and 0,2 < R/H <= 0,5: S 0,39, SE/SO 0,47, E/O 0,61.
      Retranqueo(0, 1, "cumple"),
      Retranqueo(1, 0.61, "no cumple"),
      Retranqueo(2, 0.47, "cumple"),
      Retranqueo(3, 0.39, "cumple"),
      Retranqueo(4, 0.47, "cumple"),
      Retranqueo(5, 0.61, "no cumple"),
      // The diagonal facades at their own H_sol,jul: on the north figure the house would pass
      // (0,936 x 11 x 58,91 / 400 = 1,516).
      {"fachada NE", "casa_D3",
       [](Edificio& e) {
         Todas(e, kColumnaNorEste);
         e.GetRecinto(0)->Suelo_habitable_m2 = 400;
       },
       kFw * 0.75 * 1.248 * 11 * kD3NE / 400, "no cumple", "Noreste", 400},
      {"fachada NO", "casa_D3",
       [](Edificio& e) {
         Todas(e, kColumnaNorOeste);
         e.GetRecinto(0)->Suelo_habitable_m2 = 400;
       },
       kFw * 0.75 * 1.248 * 11 * kD3NO / 400, "no cumple", "Noroeste", 400},
      // The house's own windows with the north ones on NE and the east ones on NO.
      {"N y E pasadas a NE y NO", "casa_D3",
       [](Edificio& e) {
         Huecos& h = Ventanas(e);
         h.GetColumna(0)->QuitaVentanas(2);
         h.GetColumna(5)->QuitaVentanas(2);
         h.GetColumna(kColumnaNorEste)->AnadeVentanas(2, e.GetRecinto(0));
         h.GetColumna(kColumnaNorOeste)->AnadeVentanas(2, e.GetRecinto(0));
       },
       kFw * 0.75 * 1.248 * (2 * kD3NE + 2 * kD3[1] + 5 * kD3[3] + 2 * kD3NO) / 120, "no cumple"},
      // Tablas 16 and 17 have no NE/NO row: as facing north, the simplified 1.
      Alero(kColumnaNorEste, 1, "no cumple"),
      Alero(kColumnaNorOeste, 1, "no cumple"),
      Retranqueo(kColumnaNorEste, 1, "no cumple"),
      Retranqueo(kColumnaNorOeste, 1, "no cumple"),
  };
  std::vector<Caso> todos(std::begin(casos), std::end(casos));
  // Every device of Tabla 12 over the twenty glasses of the family "Otros".
  for (const DispositivoTabla12& d : kDispositivos) todos.push_back(OtrosBajo(d));
  for (const Caso& c : todos) {
    SCOPED_TRACE(c.nombre);
    Ventana v(c.fixture);
    c.cambia(*v.estado().EdificioActivo());
    auto w = v.Abre();
    ASSERT_NE(w->Resultados(), nullptr);
    const cumplimiento::ResultadoControlSolar& s = w->Resultados()->he1.solar;
    EXPECT_NEAR(s.ratio, c.q, 5e-4);
    const std::string pagina = T(w->Labelq_A3);
    EXPECT_EQ(Clase(pagina), c.clase) << pagina;
    // The run's record of the building, which a save writes, holds the page's figure.
    const Edificio& e = *v.estado().EdificioActivo();
    ASSERT_NE(e.GetCalculoBase(), nullptr);
    EXPECT_FLOAT_EQ(e.GetCalculoBase()->GetBaseCalculo().OtrosResultados[ResultadoBC::QSolJulA],
                    static_cast<float>(s.ratio));
    // The report's listing of the openings: each row's solar factor with its device and shade.
    const std::vector<HUECO> listado = listados::FilasHuecos(e, listados::Variante::Cumplimiento, ',');
    for (const FilaListado& f : c.listado) {
      const auto l = std::find_if(listado.begin(), listado.end(),
                                  [&](const HUECO& h) { return h.Nombre == f.grupo && h.Dato3 == f.orientacion; });
      ASSERT_NE(l, listado.end()) << f.grupo << " " << f.orientacion;
      QString g = QString::fromStdString(l->Dato7).trimmed();
      g.replace(',', '.');
      EXPECT_NEAR(g.toDouble(), f.g, 0.0051) << f.grupo << " " << f.orientacion;
    }
    if (c.fila) {
      // The facade's own row of the page's table holds the gains; the north row none.
      for (int i = 1; i < w->SGqjulio_A->rowCount(); ++i) {
        const std::string nombre = w->SGqjulio_A->item(i, 0)->text().toStdString();
        QString q = w->SGqjulio_A->item(i, 2)->text().trimmed();
        q.replace(',', '.');
        const double esperado = nombre == c.fila ? c.q * c.area : 0.0;
        EXPECT_NEAR(q.toDouble(), esperado, 0.01) << nombre;
      }
      // TALVO_CAPTURAS=folder keeps the page that shows the table.
      if (const char* d = std::getenv("TALVO_CAPTURAS")) {
        for (QTabWidget* t : {w->PageControl4, w->PageControl5})
          for (int i = 0; i < t->count(); ++i)
            if (t->widget(i)->isAncestorOf(w->SGqjulio_A)) t->setCurrentIndex(i);
        for (int k = 0; k < 10; ++k) QApplication::processEvents();
        w->grab().save(QString("%1/qsol_%2.png").arg(QString::fromUtf8(d), QString::fromUtf8(c.fila)));
      }
    }
    // The report gives the page's verdict and figure.
    const std::string texto = T(w->Labelq_A1);
    std::string cifra = texto.substr(texto.rfind("= ") + 2);
    std::replace(cifra.begin(), cifra.end(), '.', ',');  // the report writes a comma
    v.estado().FicheroProyecto = v.v.programa.carpeta() / "proyectos" / (std::string(c.fixture) + ".xml");
    const informe::Preparado p = informe::PreparaInforme(v.estado(), informe::Clase::InformeHE, "EXISTENTE");
    ASSERT_TRUE(p.trabajo) << p.mensaje;
    EXPECT_EQ(Clase(VeredictoInforme(p.trabajo->contenido, "Control solar q")), c.clase);
    EXPECT_EQ(CeldaInforme(p.trabajo->contenido, "Control solar q", 0), cifra);
    // TALVO_GUARDA_INFORMES=folder keeps the report of a diagonal facade to look at.
    if (const char* d = std::getenv("TALVO_GUARDA_INFORMES"); d && c.fila) {
      const informe::ResultadoInforme r = informe::EscribeInforme(*p.trabajo);
      ASSERT_TRUE(r.escrito) << r.mensaje;
      std::filesystem::copy_file(p.trabajo->pdf, std::filesystem::path(d) / (std::string("qsol_") + c.fila + ".pdf"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

// The north wall holds the NE and NO windows too (the walls have six faces): the page gives each
// facade its own H_sol,jul and the registry file each orientation its own windows' share of that
// wall, W / (all the wall's windows + its walls), where N, NE and NO each read the share of all.
TEST(Uhe1ControlSolar, FachadaNorteEnPaginaInformeYRegistro) {
  struct Caso {
    const char* nombre;
    const char* fixture;
    int n, ne, no;  // windows of the fixture's group on N, NE and NO
    double ancho, alto, muro;
    const char *N, *NE, *NO;
  };
  // The house's 1,2 x 1,3 m windows over 20 m2 of north wall: 3,12 / (9,36 + 20) = 11 % (they read
  // 32), 6,24 / (7,8 + 20) = 22 % and 1,56 / 27,8 = 6 % (they read 28); the office's 2 x 1,5 m: 48 m2
  // on NE and 48 on NO over 69,5: 48 / 165,5 = 29 % (they read 58).
  const Caso casos[] = {
      {"casa, dos en N, NE y NO", "casa_D3", 2, 2, 2, 1.2, 1.3, 20, "11", "11", "11"},
      {"casa, cuatro en N, una en NE", "casa_D3", 4, 1, 0, 1.2, 1.3, 20, "22", "6", "0"},
      {"oficina, 48 m2 en NE y 48 en NO", "oficina_C2", 0, 16, 16, 2.0, 1.5, 69.5, "0", "29", "29"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana v(c.fixture);
    Edificio& e = *v.estado().EdificioActivo();
    Huecos& h = Ventanas(e);
    for (int o = 0; o < NumColumnasHuecos; ++o) h.GetColumna(o)->QuitaVentanas(h.GetColumna(o)->NumVentanas());
    h.GetColumna(0)->AnadeVentanas(c.n, e.GetRecinto(0));
    h.GetColumna(kColumnaNorEste)->AnadeVentanas(c.ne, e.GetRecinto(0));
    h.GetColumna(kColumnaNorOeste)->AnadeVentanas(c.no, e.GetRecinto(0));
    Recinto& z = *e.GetRecinto(0);
    for (auto& muro : z.AreaMuroExt) muro[0] = 0;
    z.AreaMuroExt[0][0] = static_cast<float>(c.muro);
    auto w = v.Abre();
    ASSERT_NE(w->Resultados(), nullptr);
    // q_sol,jul by hand, with the glass's g_gl;wi and its frame (house 0,75 and 20 %, office 0,6 and 20 %).
    const bool casa = std::string(c.fixture) == "casa_D3";
    const double vidrio = kFw * (casa ? 0.75 : 0.6) * 0.8 * c.ancho * c.alto;
    const double q = vidrio *
                     (casa ? c.n * kD3[0] + c.ne * kD3NE + c.no * kD3NO : c.n * kC2[0] + c.ne * kC2NE + c.no * kC2NO) /
                     e.GetRecinto(0)->Suelo_habitable_m2;
    EXPECT_NEAR(w->Resultados()->he1.solar.ratio, q, 5e-4);
    v.estado().FicheroProyecto = v.v.programa.carpeta() / "proyectos" / (std::string(c.fixture) + ".xml");
    const informe::Preparado p = informe::PreparaInforme(v.estado(), informe::Clase::InformeHE, "EXISTENTE");
    ASSERT_TRUE(p.trabajo) << p.mensaje;
    EXPECT_EQ(Clase(VeredictoInforme(p.trabajo->contenido, "Control solar q")), Clase(T(w->Labelq_A3)));
    // The registry file of the same building.
    const std::filesystem::path fichero = v.v.programa.carpeta() / "proyectos" / "registro.xml";
    std::string error;
    ASSERT_TRUE(GuardaCertificadoXML(fichero, v.estado(), e, {"17/12/2026"}, ImagenesDe(v.estado()),
                                     EscritorCertificado(), &error))
        << error;
    const auto x = platform::openXml(fichero, "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(x.ok);
    const platform::XmlNode r = x.root.child("DatosGeneralesyGeometria").child("PorcentajeSuperficieAcristalada");
    EXPECT_EQ(r.child("N").text(), c.N);
    EXPECT_EQ(r.child("NE").text(), c.NE);
    EXPECT_EQ(r.child("NO").text(), c.NO);
  }
}

}  // namespace
