// The clauses of the code in force through the compliance window: each row changes a fixture
// building, opens the window on it and reads the verdict on the page, in the compliance report
// and, for the maximum-U rows, in ValorMaximo.xml, with the figure worked out by hand from the
// document.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "Uhe1_apoyo.h"
#include "app/ExpressSistemas.h"
#include "dominio/IndicadoresHE1.h"
#include "engine/TablaHoraria.h"
#include "model/Edificio.h"
#include "platform/Xml.h"
#include "reports/Informe.h"
#include "results/Certificacion.h"

namespace {

using pruebas_he::Clase;
using pruebas_he::T;
using pruebas_he::Ventana;
using pruebas_he::VeredictoInforme;

struct Caso {
  std::string nombre;
  const char* fixture;
  std::function<void(Edificio&)> cambia;
  // The page's text of the verdict and its class; none: judged, whichever way.
  std::function<std::string(const THE1&)> pagina;
  const char* clase;
  // The report's row with the same verdict; none where the report has no such row.
  const char* filaInforme;
  // The row of ValorMaximo.xml with the same verdict; 0 for none.
  int filaXml;
  // The hand figure.
  std::function<void(const cumplimiento::ResultadosHE&)> cifra;
};

void Generales(Edificio& e, const std::function<void(DatosGenerales&)>& f) {
  DatosGenerales g = e.GetDatosGenerales();
  f(g);
  e.SetDatosGenerales(g);
}

// An office lit at 20 W/m2 with the administrative VEEI limit 3,0 typed: above 600 lux
// (100 x 20 / VEEI) the limit of Tabla 3.1-HE3 is 2,5. A new building: the fixture's existing
// one under the start-up reform of envelope, systems and hot water leaves its lighting alone.
Caso Iluminacion(float veei, const char* clase) {
  return {"HE3 VEEI " + std::to_string(veei),
          "oficina_C2",
          [veei](Edificio& e) {
            Generales(e, [veei](DatosGenerales& g) {
              g.Modo_trabajo = ModoTrabajo::Nuevo;
              g.EPotIluMax = 20;
              g.VEII = veei;
              g.VEIIMax = 3;
            });
          },
          [](const THE1& w) { return T(w.LabelHE3[6]); },
          clase,
          nullptr,
          0,
          [veei](const cumplimiento::ResultadosHE& r) {
            EXPECT_NEAR(r.he3.iluminancia, 2000 / veei, 0.5);
            EXPECT_GT(r.he3.iluminancia, 600);
            EXPECT_FLOAT_EQ(static_cast<float>(r.he3.veeiLimite), 2.5f);
            EXPECT_EQ(r.he3.potencia.textoVeredicto, "Cumple");  // 20 <= 25 W/m2
          }};
}

// The office as an existing building under the work `tipo`: its lighting judged or not.
Caso Obra(const char* tipo, const char* clase) {
  return {std::string("HE3 ") + tipo,
          "oficina_C2",
          [tipo](Edificio& e) {
            Generales(e, [tipo](DatosGenerales& g) {
              g.Modo_trabajo = ModoTrabajo::Existente;
              g.TipoCalculoHE = tipo;
            });
          },
          [](const THE1& w) { return T(w.LabelHE3[6]); },
          clase,
          nullptr,
          0,
          [clase](const cumplimiento::ResultadosHE& r) {
            EXPECT_EQ(r.he3.aplica, clase == nullptr);
            if (clase) EXPECT_EQ(r.he3.veei.veredicto, cumplimiento::Veredicto::NoAplicable);
          }};
}

// The house's boiler cut to `kW`, its default equipment unticked as the user left it: HE0 counts
// the hours the project's own boiler leaves the house below its heating set-point.
Caso Caldera(float kW, double horas, const char* clase) {
  return {"HE0 caldera " + std::to_string(kW),
          "casa_D3",
          [kW](Edificio& e) {
            Generales(e, [](DatosGenerales& g) { g.Equipos_Defecto = "NO"; });
            e.GetSistemaResidencial(0)->GetInstalacion(0)->QcalorCaldera1 = kW;
          },
          [](const THE1& w) { return T(w.LHEHoras); },
          clase,
          "Horas fuera de consigna",
          0,
          [horas](const cumplimiento::ResultadosHE& r) {
            EXPECT_NEAR(r.he0.horasCalefaccion, horas, horas * 0.01 + 1);
            EXPECT_EQ(r.he0.horasRefrigeracion, 0);  // the house defines no cooling
            EXPECT_EQ(r.he0.horasOcupacion, 8760);
          }};
}

// The house's hot water from a dedicated heat pump declaring `scop` (the express wizard's
// service), its boiler heating only: HE4 3.1 (4) counts the pump's ambient energy from 2,5,
// compared as declared. The page's and the report's notes give the figure as typed.
Caso BombaDedicada(float scop, const char* nota, const char* clase) {
  return {std::string("HE4 SCOPdhw ") + nota,
          "casa_D3",
          [scop](Edificio& e) {
            SistemaResidencial& caldera = *e.GetSistemaResidencial(0);
            caldera.SetTipo("Calefaccion");
            caldera.SetSupACS(0);
            ASSERT_TRUE(CreaSistemasExpress(e, {"1 BC aire-agua dedicada", "Vivienda Unifamiliar", true, "120"}));
            e.GetSistemaResidencial(e.NumSistemasResidenciales() - 1)->GetInstalacion(0)->SCOP = scop;
          },
          [](const THE1& w) { return T(w.LabelCUMPEHE4); },
          clase,
          "Contribución renovable a la demanda de ACS",
          0,
          [scop, nota](const cumplimiento::ResultadosHE& r) {
            ASSERT_EQ(r.he4.bombas.size(), 1u);
            EXPECT_TRUE(r.he4.bombas[0].declarado);
            EXPECT_EQ(r.he4.bombas[0].cuenta, scop >= 2.5f);
            // Below 2,5 nothing of the pump is renewable; from 2,5 its ambient energy is.
            if (scop < 2.5f) {
              EXPECT_EQ(r.he4.porcentaje, 0);
            } else {
              EXPECT_GT(r.he4.porcentaje, 0);
            }
            std::string notas;
            for (const std::string& n : r.he4.notas) notas += n;
            // In the window's decimal separator.
            std::replace(notas.begin(), notas.end(), '.', ',');
            EXPECT_NE(notas.find(nota), std::string::npos) << notas;
          }};
}

Caso Superficie(float m2, const char* clase) {
  return {"n50 " + std::to_string(m2),
          "casa_D3",
          [m2](Edificio& e) {
            Generales(e, [](DatosGenerales& g) { g.Modo_trabajo = ModoTrabajo::Nuevo; });
            e.GetRecinto(0)->Suelo_habitable_m2 = m2;
          },
          [](const THE1& w) { return T(w.Labelnv50); },
          clase,
          "Relación del cambio de aire a 50 Pa",
          0,
          [m2](const cumplimiento::ResultadosHE& r) { EXPECT_EQ(r.he1.n50.aplica, m2 > 120); }};
}

// Whether a label or a grid cell of `w` shows `texto`.
bool Muestra(const QWidget* w, const std::string& texto) {
  for (const QLabel* l : w->findChildren<QLabel*>())
    if (T(l) == texto) return true;
  for (const QTableWidget* g : w->findChildren<QTableWidget*>())
    for (int f = 0; f < g->rowCount(); ++f)
      for (int k = 0; k < g->columnCount(); ++k)
        if (g->item(f, k) && g->item(f, k)->text().toStdString() == texto) return true;
  return false;
}

TEST(Uhe1Clausulas, CadaClausulaEnPaginaInformeYTablas) {
  const Caso casos[] = {
      // DB-HE 2019 Tabla 3.1-HE3, its last row.
      Iluminacion(2.4f, "cumple"),
      Iluminacion(2.5f, "cumple"),
      Iluminacion(3.0f, "no cumple"),
      // HE3 section 1: an existing building only under an intervention.
      {"HE3 existente sin obra", "oficina_C2",
       [](Edificio& e) {
         Generales(e, [](DatosGenerales& g) {
           g.Modo_trabajo = ModoTrabajo::Existente;
           g.TipoCalculoHE = "";
         });
       },
       [](const THE1& w) { return T(w.LabelHE3[6]); }, "no aplicable", nullptr, 0,
       [](const cumplimiento::ResultadosHE& r) { EXPECT_FALSE(r.he3.resaltada); }},
      // HE3 section 1.1 b: a reform of the envelope, the systems or the hot water leaves the
      // lighting alone; an extension or a change of use does not.
      Obra("Reforma >25% envolvente + Clima + ACS", "no aplicable"),
      Obra("Reforma <25% envolvente + Clima", "no aplicable"),
      Obra("Reforma >25% envolvente + ACS", "no aplicable"),
      Obra("Reforma <25% envolvente", "no aplicable"),
      Obra("Ampliación", nullptr),
      Obra("Cambio de uso", nullptr),
      // HE0 4.1.6 with 4.5: 2 723 and 885 of 8 760 occupied hours are above 4 %.
      Caldera(2, 2767, "no cumple"),
      Caldera(4, 885, "no cumple"),
      Caldera(24, 0, "cumple"),
      BombaDedicada(2.4952f, "SCOPdhw 2,4952 < 2,50", "no cumple"),
      BombaDedicada(2.5f, "SCOPdhw 2,50 >= 2,50", nullptr),
      // HE1 3.1.3 (4): n50 has a limit above 120 m2 only.
      Superficie(120, "no aplicable"),
      Superficie(121, nullptr),
      // Tabla 3.1.1.a-HE1: the shop windows' row, judged.
      {"Escaparates", "oficina_C2",
       [](Edificio& e) {
         Generales(e, [](DatosGenerales& g) { g.Modo_trabajo = ModoTrabajo::Nuevo; });
         for (int g = 0; g < e.NumHuecos(); ++g)
           if (huecos::AreaGrupoHuecos(*e.GetHuecos(g)) > 0) e.GetHuecos(g)->Tipo_de_hueco = 3;
       },
       [](const THE1& w) { return w.SGValorMaximo->item(8, 3)->text().toStdString(); }, nullptr, "Escaparates [W", 8,
       [](const cumplimiento::ResultadosHE& r) {
         ASSERT_TRUE(r.he1.maximos.filas[7].valor);
         EXPECT_EQ(r.he1.maximos.filas[7].veredicto, *r.he1.maximos.filas[7].valor > *r.he1.maximos.filas[7].limite
                                                         ? cumplimiento::Veredicto::NoCumple
                                                         : cumplimiento::Veredicto::Cumple);
       }},
      // HE1 3.1.2 with H_sol,jul of DA DB-HE/1 Tabla 20, zone D3: the house's eleven windows of
      // 1,2 x 1,3 m (g_gl;wi = 0,90 x 0,75, frame 20 %, no shading), 2 north, 2 west, 5 south and
      // 2 east, over 445 m2: 0,8424 x (2 x 58,91 + 2 x 125,24 + 5 x 89,15 + 2 x 124,81) / 445 =
      // 2,014 > 2.
      {"q_sol,jul", "casa_D3", [](Edificio& e) { e.GetRecinto(0)->Suelo_habitable_m2 = 445; },
       [](const THE1& w) { return T(w.Labelq_A3); }, "no cumple", "Control solar q", 0,
       [](const cumplimiento::ResultadosHE& r) {
         const double vidrio = 0.90 * 0.75 * 0.8 * 1.2 * 1.3;
         EXPECT_NEAR(r.he1.solar.ratio, vidrio * (2 * 58.91 + 2 * 125.24 + 5 * 89.15 + 2 * 124.81) / 445, 1e-4);
         EXPECT_EQ(r.he1.solar.limite, 2.0);
       }},
  };
  // TALVO_CAPTURAS=folder keeps the page of each row to look at.
  const char* capturas = std::getenv("TALVO_CAPTURAS");
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ++n;
    Ventana v(c.fixture);
    c.cambia(*v.estado().EdificioActivo());
    auto w = v.Abre();
    ASSERT_NE(w->Resultados(), nullptr);
    const cumplimiento::ResultadosHE& r = *w->Resultados();
    c.cifra(r);
    const std::string pagina = c.pagina(*w);
    if (c.clase) {
      EXPECT_EQ(Clase(pagina), c.clase) << pagina;
    } else {
      EXPECT_TRUE(Clase(pagina) == "cumple" || Clase(pagina) == "no cumple") << pagina;
    }
    if (capturas) {
      w->setWindowState(Qt::WindowNoState);
      w->show();
      // The page, and the HE1 sub-page, that show the verdict.
      for (QTabWidget* t : {w->PageControl4, w->PageControl5})
        for (int i = 0; i < t->count(); ++i)
          if (Muestra(t->widget(i), pagina)) {
            t->setCurrentIndex(i);
            break;
          }
      for (int k = 0; k < 10; ++k) QApplication::processEvents();
      w->grab().save(QString("%1/clausula_%2.png").arg(QString::fromUtf8(capturas)).arg(n));
    }
    if (c.filaInforme) {
      v.estado().FicheroProyecto = v.v.programa.carpeta() / "proyectos" / (std::string(c.fixture) + ".xml");
      const informe::Preparado p = informe::PreparaInforme(v.estado(), informe::Clase::InformeHE, "EXISTENTE");
      ASSERT_TRUE(p.trabajo) << p.mensaje;
      EXPECT_EQ(Clase(VeredictoInforme(p.trabajo->contenido, c.filaInforme)), Clase(pagina));
    }
    if (c.filaXml) {
      const auto vm = platform::openXml(engine::tabla_horaria::CarpetaTablas() / "ValorMaximo.xml", "VALORMAXIMO");
      ASSERT_TRUE(vm.ok);
      EXPECT_EQ(vm.root.child(c.filaXml).attribute("CUMPLIMIENTO"), pagina);
    }
  }
}

// DB-HE 2019 HE0 and HE4 with Anejo F: a hot-water consumption typed below the reference demand
// is judged at that demand. When that run can be made the rows are its own; when it cannot (here
// the climate files are gone once the building's own run is done) the primary-energy rows and
// HE4's share read "No comprobado" as the hours row does, with no figure, on the page as in the
// report. The office types 50 of its 80 l/day; the block 200 of its reference, above 100 l/day
// (HE4 applies).
TEST(Uhe1Clausulas, HE0YHE4ConLaDemandaDeReferencia) {
  struct Caso {
    const char* fixture;
    float litros;
    bool falla;
    const char* clase[3];  // non-renewable, total, HE4 (none: judged, whichever way)
  };
  const Caso casos[] = {
      {"oficina_C2", 50, false, {"no cumple", "cumple", "no aplicable"}},
      {"oficina_C2", 50, true, {"No comprobado", "No comprobado", "no aplicable"}},
      {"bloque_B4", 200, false, {nullptr, nullptr, nullptr}},
      {"bloque_B4", 200, true, {"No comprobado", "No comprobado", "No comprobado"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fixture) + (c.falla ? " sin corrida" : ""));
    Ventana v(c.fixture);
    const float litros = c.litros;
    Generales(*v.estado().EdificioActivo(), [litros](DatosGenerales& g) { g.ConsumoAgua_litros_dia = litros; });
    ASSERT_FALSE(resultados::Certifica(v.estado()).abortado);
    if (c.falla) {
      const auto clima = v.v.programa.carpeta() / "databaseCTE";
      std::filesystem::remove(clima);
      std::filesystem::create_directory(clima);
    }
    auto w = v.Abre();
    ASSERT_NE(w->Resultados(), nullptr);
    const cumplimiento::ResultadosHE& r = *w->Resultados();
    ASSERT_GT(r.he4.demandaReferencia, litros);
    if (!c.falla && std::string(c.fixture) == "oficina_C2")
      EXPECT_NEAR(r.he0.epNoRenovable, 84.21, 0.01);  // at 80 l/day; 81,34 at 50
    EXPECT_EQ(r.he0.energiaComprobada, !c.falla);
    v.estado().FicheroProyecto = v.v.programa.carpeta() / "proyectos" / (std::string(c.fixture) + ".xml");
    const informe::Preparado p = informe::PreparaInforme(v.estado(), informe::Clase::InformeHE, "EXISTENTE");
    ASSERT_TRUE(p.trabajo) << p.mensaje;
    const std::string& html = p.trabajo->contenido;
    const auto coma = [](std::string t) {
      std::replace(t.begin(), t.end(), '.', ',');
      return t;
    };
    struct Fila {
      const QLabel* veredicto;
      std::string cifra;
      const char* informe;
      const char* clase;
    };
    const Fila filas[] = {
        {w->LHE0, T(w->LConsumoRealEnergiaprimaria), "Consumo de energía primaria no renovable", c.clase[0]},
        {w->LHE01, T(w->LConsumoRealEnergiaprimariaTotal), "Consumo de energía primaria total", c.clase[1]},
        {w->LabelCUMPEHE4, w->Editf->text().toStdString(), "Contribución renovable a la demanda de ACS", c.clase[2]}};
    for (const Fila& f : filas) {
      SCOPED_TRACE(f.informe);
      const std::string pagina = T(f.veredicto);
      const std::string informe = VeredictoInforme(html, f.informe);
      if (!f.clase) {
        EXPECT_TRUE(Clase(pagina) == "cumple" || Clase(pagina) == "no cumple") << pagina;
      } else if (std::string(f.clase) == "No comprobado") {
        EXPECT_EQ(pagina, f.clase);
        EXPECT_EQ(f.cifra, "-");
      } else {
        EXPECT_EQ(Clase(pagina), f.clase) << pagina;
      }
      EXPECT_EQ(Clase(informe), Clase(pagina));
      // The figure: the report's is the page's (HE4's in percent, the page's with its sign).
      const std::string enInforme = pruebas_he::CeldaInforme(html, f.informe, 0);
      if (f.cifra == "-" || f.veredicto != w->LabelCUMPEHE4) {
        EXPECT_EQ(enInforme, coma(f.cifra));
      } else {
        EXPECT_NE(enInforme, "-");
      }
    }
    // A figure not checked has no bar beside its limit either.
    for (const QChartView* g : {w->ChartHE0, w->ChartHE01}) {
      const auto* serie = qobject_cast<const QBarSeries*>(g->chart()->series().at(0));
      ASSERT_NE(serie, nullptr);
      EXPECT_EQ(serie->barSets().size(), c.falla ? 1 : 2);
    }
    // The hours row: not checked, no figure on either.
    if (c.falla && !r.he0.horasComprobadas) {
      EXPECT_EQ(T(w->LHEHoras), "No comprobado");
      EXPECT_EQ(VeredictoInforme(html, "Horas fuera de consigna"), "No comprobado");
      EXPECT_EQ(T(w->LNHFCalor), "-");
      EXPECT_EQ(T(w->LNHFFrio), "-");
      EXPECT_EQ(pruebas_he::CeldaInforme(html, "Horas fuera de consigna", 0), "-");
    }
  }
}

}  // namespace
