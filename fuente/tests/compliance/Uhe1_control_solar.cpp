// The July solar control q_sol,jul of DB-HE 2019 (HE1 3.1.2, Anejo A) through the compliance
// window: each row changes the windows of a fixture building, opens the window on it and reads
// the verdict and the figure on the page and in the compliance report, against the figure worked
// out by hand from DA DB-HE/1: Tabla 12 (g_gl;sh;wi of glazing and device together), Tablas 16
// and 17 (overhang and setback by facade), Tabla 18 (slats) and Tabla 20 (H_sol,jul).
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
          f * 0.75 * 1.248 * 11 * D3(o) / 300, clase};
}
Caso Retranqueo(int o, double f, const char* clase) {
  return {std::string("retranqueo ") + NombresOrientacionHuecos[static_cast<std::size_t>(o)], "casa_D3",
          [o](Edificio& e) {
            Todas(e, o);
            Ventanas(e).Retranqueo_m = 0.4f;
            e.GetRecinto(0)->Suelo_habitable_m2 = 300;
          },
          f * 0.75 * 1.248 * 11 * D3(o) / 300, clase};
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
      // No device: the glass's own g.
      Dispositivo("sin dispositivo", "oficina_C2", 0, 2, Oficina(0.6, kSinSombra), "no cumple"),
      // A shaded window: F_sh,obst takes its share of the window's own irradiation, and the part
      // in shade counts nothing of the north one.
      {"lamas horizontales", "casa_D3",
       [](Edificio& e) {
         Ventanas(e).Indice_tipo_sombra_fija = 1;
         e.GetRecinto(0)->Suelo_habitable_m2 = 400;
       },
       Casa(0.75, kLamas) * 120 / 400, "cumple"},
      {"alero y veneciana interior blanca", "oficina_C2",
       [](Edificio& e) {
         Ventanas(e).Indice_tipo_sombra_movil = 7;
         Ventanas(e).Indice_tipo_cristal = 2;
         Ventanas(e).Longitud_alero_m = 2.25f;
         Ventanas(e).Distancia_alero_m = 0.15f;
       },
       Oficina(0.34, kAlero), "cumple"},
      // Tabla 16 on every facade the page has (north: 1).
      Alero(0, 1, "no cumple"),
      Alero(1, 0.55, "no cumple"),
      Alero(2, 0.43, "cumple"),
      Alero(3, 0.28, "cumple"),
      Alero(4, 0.43, "cumple"),
      Alero(5, 0.55, "no cumple"),
      // Tabla 17, 0,2 < R/W <= 0,5 and 0,2 < R/H <= 0,5: S 0,39, SE/SO 0,47, E/O 0,61.
      Retranqueo(0, 1, "no cumple"),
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
       0.75 * 1.248 * 11 * kD3NE / 400, "no cumple", "NorEste", 400},
      {"fachada NO", "casa_D3",
       [](Edificio& e) {
         Todas(e, kColumnaNorOeste);
         e.GetRecinto(0)->Suelo_habitable_m2 = 400;
       },
       0.75 * 1.248 * 11 * kD3NO / 400, "no cumple", "NorOeste", 400},
      // The house's own windows with the north ones on NE and the east ones on NO.
      {"N y E pasadas a NE y NO", "casa_D3",
       [](Edificio& e) {
         Huecos& h = Ventanas(e);
         h.GetColumna(0)->QuitaVentanas(2);
         h.GetColumna(5)->QuitaVentanas(2);
         h.GetColumna(kColumnaNorEste)->AnadeVentanas(2, e.GetRecinto(0));
         h.GetColumna(kColumnaNorOeste)->AnadeVentanas(2, e.GetRecinto(0));
       },
       0.75 * 1.248 * (2 * kD3NE + 2 * kD3[1] + 5 * kD3[3] + 2 * kD3NO) / 120, "no cumple"},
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
