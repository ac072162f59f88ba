// The July solar control q_sol,jul of DB-HE 2019 (HE1 3.1.2, Anejo A) through the compliance
// window: each row changes the windows of a fixture building, opens the window on it and reads
// the verdict and the figure on the page and in the compliance report, against the figure worked
// out by hand from DA DB-HE/1: Tabla 11's note (g_gl;wi = 0,90 g_gl;n without a device), Tabla 12
// (g_gl;sh;wi of glazing and device together), Tablas 16 and 17 (overhang and setback by facade),
// Tabla 18 (slats), Tabla 19 (skylights' recess) and Tabla 20 (H_sol,jul).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Uhe1_apoyo.h"
#include "model/Edificio.h"
#include "reports/Informe.h"

namespace {

using pruebas_he::CeldaInforme;
using pruebas_he::Clase;
using pruebas_he::T;
using pruebas_he::Ventana;
using pruebas_he::VeredictoInforme;

// DA DB-HE/1 Tabla 20, zones D3 (the house) and C2 (the office): N, O, SO, S, SE, E.
constexpr double kD3[6] = {58.91, 125.24, 115.91, 89.15, 116.03, 124.81};
constexpr double kC2[6] = {58.23, 118.78, 111.22, 88.17, 117.89, 128.05};
// D3's NE and NO, the window columns 8 and 9.
constexpr double kD3NE = 94.22, kD3NO = 94.95;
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

struct Caso {
  std::string nombre;
  const char* fixture;
  std::function<void(Edificio&)> cambia;
  double q;  // q_sol,jul by hand, kWh/m2 month
  const char* clase;
  // A row of the page's table that holds every opening's q_sol,jul x A, when told.
  const char* fila = nullptr;
  double area = 0;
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
// `area` m2, in a recess of `fondo` m (Tabla 19: 1,2 x 1,3 m in 0,4 m, X/Z 3, Y/Z 3,25, takes
// the points 5,0 / 5,0: 0,75); an overhang typed before stays in its field and counts nothing.
Caso Lucernario(int o, float fondo, double area, const char* clase) {
  const double h = o == 7 ? kD3Horiz : D3a30(o);
  const double fs = fondo > 0 ? 0.75 : 1.0;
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
          area};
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
      // "Otros": the column of Tabla 12 of the table's glazing nearest in U and g (under it:
      // 5,7/0,85 single, 3,0/0,75 double, 1,6/0,67 low-e, 1,25/0,50 triple); white awning.
      Otros("otros, doble U 2,8 g 0,75", 4, 2.8f, 0.75f, 0.20, "no cumple"),
      Otros("otros, entre doble y bajo emisivo, U 2,5 g 0,73", 4, 2.5f, 0.73f, 0.20, "no cumple"),
      Otros("otros, entre doble y bajo emisivo, U 1,9 g 0,68", 4, 1.9f, 0.68f, 0.17, "cumple"),
      Otros("otros, control solar U 1,4 g 0,45", 4, 1.4f, 0.45f, 0.13, "cumple"),
      Otros("otros, sencillo U 5,0 g 0,80", 4, 5.0f, 0.80f, 0.22, "no cumple"),
      // Skylights: flat at Tabla 20's horizontal, inclined at their plane's figure, both in the
      // recess of Tabla 19, neither in the facade tables (setback and overhang count nothing).
      Lucernario(7, 0, 300, "no cumple"),
      Lucernario(7, 0.4f, 1000, "cumple"),
      Lucernario(0, 0, 300, "no cumple"),
      Lucernario(1, 0, 300, "no cumple"),
      Lucernario(2, 0, 300, "no cumple"),
      Lucernario(3, 0, 300, "no cumple"),
      Lucernario(4, 0, 300, "no cumple"),
      Lucernario(5, 0, 300, "no cumple"),
      Lucernario(kColumnaNorEste, 0, 300, "no cumple"),
      Lucernario(kColumnaNorOeste, 0, 300, "no cumple"),
      Lucernario(0, 0.4f, 1000, "cumple"),
      Lucernario(3, 0.4f, 1000, "cumple"),
      Lucernario(3, 0.4f, 600, "no cumple"),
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
       kFw * 0.75 * 1.248 * 11 * kD3NE / 400, "no cumple", "NorEste", 400},
      {"fachada NO", "casa_D3",
       [](Edificio& e) {
         Todas(e, kColumnaNorOeste);
         e.GetRecinto(0)->Suelo_habitable_m2 = 400;
       },
       kFw * 0.75 * 1.248 * 11 * kD3NO / 400, "no cumple", "NorOeste", 400},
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
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana v(c.fixture);
    c.cambia(*v.estado().EdificioActivo());
    auto w = v.Abre();
    ASSERT_NE(w->Resultados(), nullptr);
    const cumplimiento::ResultadoControlSolar& s = w->Resultados()->he1.solar;
    EXPECT_NEAR(s.ratio, c.q, 5e-4);
    const std::string pagina = T(w->Labelq_A3);
    EXPECT_EQ(Clase(pagina), c.clase) << pagina;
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

}  // namespace
