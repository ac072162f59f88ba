// What the results page tells a certifier: every indicator's figure, with its
// letter where it has one; the gauge through the run; the entries a refused
// certificate file still needs, by caption.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <algorithm>

#include "../app/Uform1_apoyo.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Indicadores.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"

namespace {

using pruebas::VentanaPrueba;

struct Resultados {
  explicit Resultados(const std::string& fixture) {
    EXPECT_TRUE(lector::AbreProyecto(estado(), pruebas::fixtures() / "edificios" / (fixture + ".xml")).abierto);
    w = std::make_unique<TResultadosT>(estado(), *v.form);
  }
  EstadoPrograma& estado() { return v.form->Estado(); }
  VentanaPrueba v;
  std::unique_ptr<TResultadosT> w;
};

std::string Cifra(float v) { return platform::formatFixed(static_cast<double>(v), 2, ','); }

TEST(UresultadostCifras, CadaIndicadorMuestraSuCifraYSuLetraSiLaTiene) {
  for (const char* fixture : {"casa_D3", "bloque_B4"}) {
    SCOPED_TRACE(fixture);
    Resultados r(fixture);
    r.v.rec.progressPositions.clear();
    r.w->FormCreate();
    ASSERT_TRUE(r.w->Certificado());
    const auto& escalas = r.w->Calificacion()->Escalas();
    ASSERT_FALSE(escalas.empty());
    for (const EscalaDibujada& s : escalas) {
      if (!s.visible) continue;
      SCOPED_TRACE(s.titulo);
      ASSERT_FALSE(s.valor.empty());
      EXPECT_EQ(TextoIndicador(s), s.letra.empty() ? s.valor : s.letra + " " + s.valor);
    }
    // The total is the calculation's own figure, rated or not.
    const BaseCalculo bc = r.estado().EdificioActivo()->GetCalculo()->GetBaseCalculo();
    EXPECT_EQ(escalas.back().valor, Cifra(bc.SumaEmisiones));

    // The main window's gauge followed the run, from 0 to 100 %.
    const std::vector<int>& g = r.v.rec.progressPositions;
    ASSERT_GE(g.size(), 2u);
    EXPECT_EQ(g.front(), 0);
    EXPECT_EQ(g.back(), 100);
    EXPECT_TRUE(std::is_sorted(g.begin(), g.end()));
    EXPECT_EQ(r.v.rec.lastProgressMax, 100);
  }
}

TEST(UresultadostCifras, SinEscalaSoloDondeNoHayCifra) {
  EscalaDibujada s;
  EXPECT_EQ(TextoIndicador(s), "sin escala");
  s.valor = "12,30";
  EXPECT_EQ(TextoIndicador(s), "12,30");
  s.letra = "B";
  s.clase = 1;
  EXPECT_EQ(TextoIndicador(s), "B 12,30");
}

TEST(UresultadostCifras, ElAvisoDeDatosQueFaltanNombraSusEntradas) {
  Resultados r("casa_D3");
  Edificio& e = *r.estado().EdificioActivo();
  DatosGenerales dg = e.GetDatosGenerales();
  for (std::string* t : {&dg.Certificador_Nombre, &dg.Certificador_Empresa, &dg.Certificador_Direccion,
                         &dg.Certificador_CP, &dg.Certificador_Movil, &dg.Certificador_Profesion,
                         &dg.Certificador_Provincia, &dg.Certificador_Localidad, &dg.Edificio_Titulo,
                         &dg.ReferenciaCatastral, &dg.AnoConstruccion, &dg.NormativaVigente, &dg.Edificio_Direccion})
    *t = "x";
  dg.Certificador_NIF.clear();
  dg.Certificador_CIF.clear();
  dg.Certificador_email.clear();
  dg.Edificio_CP.clear();
  e.SetDatosGenerales(dg);
  struct Orden {
    void (TResultadosT::*clic)();
    const char* aviso;
  };
  for (const Orden& o : {Orden{&TResultadosT::BitBtn6Click, "No se genera el fichero."},
                         Orden{&TResultadosT::SBImpresorClick, "No se imprime nada."}}) {
    r.v.rec.messages.clear();
    ((*r.w).*o.clic)();
    ASSERT_EQ(r.v.rec.messages.size(), 1u);
    EXPECT_EQ(r.v.rec.messages[0].text, std::string(o.aviso) +
                                            " Faltan datos generales obligatorios del edificio y/o del certificador\n" +
                                            "Certificador: CIF o NIF, Certificador: e-mail, Edificio: CP");
  }
}

}  // namespace

// Results, improvements and visits follow the objective the main window shows: a new
// project's "No_Existe" shows as a certification.
TEST(UresultadostCifras, LasPestanasDeCertificacionSiguenAlObjetivo) {
  const struct {
    const char* objetivo;
    bool visibles;
  } casos[] = {{"Certificacion", true}, {"CertificacionSolo", true}, {"No_Existe", true}, {"Simulacion", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.objetivo);
    Resultados r("casa_D3");
    Edificio& e = *r.estado().EdificioActivo();
    DatosGenerales dg = e.GetDatosGenerales();
    dg.Tiposimulacion = ObjetivoDeTexto(c.objetivo);
    e.SetDatosGenerales(dg);
    r.w->FormCreate();
    ASSERT_TRUE(r.w->Certificado());
    QTabWidget* pc = r.w->PageControl4;
    for (const char* hoja : {"TabSheet3", "TabSheet5", "TabSheet1"}) {
      const int i = pc->indexOf(pc->findChild<QWidget*>(hoja));
      ASSERT_GE(i, 0) << hoja;
      EXPECT_EQ(pc->isTabVisible(i), c.visibles) << hoja;
    }
  }
}

// The detail page's totals are the certified CO2 by service: each element's share stays with
// the figure it was taken from (an office cools in May and October), and an office's
// lighting is part of its total.
TEST(UresultadostCifras, LosTotalesDelDetalleSonLosCertificados) {
  for (const char* fixture : {"casa_D3", "oficina_C2"}) {
    SCOPED_TRACE(fixture);
    Resultados r(fixture);
    r.w->FormCreate();
    ASSERT_TRUE(r.w->Certificado());
    r.w->MuestraDetalle();
    const Edificio& e = *r.estado().EdificioActivo();
    const auto ind =
        engine::contabilidad::IndicadoresDe(e.GetCalculo()->GetBaseCalculo(), e.GetDatosGenerales().EsTerciario());
    const resultados::ModeloDetalle& d = r.w->Detalle();
    EXPECT_NEAR(d.L, ind.emisiones.calefaccion, 0.005f);
    EXPECT_NEAR(d.K, ind.emisiones.refrigeracion, 0.005f);
    EXPECT_NEAR(d.T, ind.emisiones.global, 0.01f);
  }
}

// Where the substitute system's energy appears, the monthly page says what it is and what
// it covers: the fixture house has no cooling equipment, so the substitute system covers all
// of its cooling; a run without it shows no note.
TEST(UresultadostCifras, LaPaginaMensualNombraElSistemaDeSustitucion) {
  Resultados r("casa_D3");
  r.w->FormCreate();
  ASSERT_TRUE(r.w->Certificado());
  auto* nota = r.w->findChild<QLabel*>("LabelSustitucion");
  ASSERT_NE(nota, nullptr);
  r.w->MuestraMensuales();
  EXPECT_FALSE(nota->isHidden());
  const std::string texto = nota->text().toStdString();
  for (const char* dice : {"La refrigeración que los equipos del edificio no cubren", "el 100,0 % de su demanda",
                           "sistema de sustitución, de Electricidad", "fila Electricidad de red"})
    EXPECT_NE(texto.find(dice), std::string::npos) << texto;
  BaseCalculo& bc = r.estado().EdificioActivo()->GetCalculo()->GetBaseCalculo();
  for (int n : {MensualBC::DefectoCalefaccion, MensualBC::DefectoRefrigeracion, MensualBC::DefectoACS})
    for (std::size_t m = 1; m <= 12; ++m) bc.Mes(n)[m] = 0.0f;
  r.w->MuestraMensuales();
  EXPECT_TRUE(nota->isHidden()) << nota->text().toStdString();
}
