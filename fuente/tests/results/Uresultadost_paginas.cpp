// The detail, comparison and monthly pages of the results window, acting as a user: each
// page shows the active building's own run (or says it has none), the comparison
// certifies a building without results and shows one it could not calculate as such, and
// the monthly export writes its file or says why not.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cerrno>
#include <cstdlib>

#include "../app/Uform1_apoyo.h"
#include "engine/calculo.h"
#include "platform/Xml.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"

namespace {

using pruebas::VentanaPrueba;

struct Paginas {
  explicit Paginas(const std::string& fixture) {
    EXPECT_TRUE(lector::AbreProyecto(estado(), pruebas::fixtures() / "edificios" / (fixture + ".xml")).abierto);
    w = std::make_unique<TResultadosT>(estado(), *v.form);
    w->resize(1366, 768);
    w->FormCreate();
  }
  EstadoPrograma& estado() { return v.form->Estado(); }
  VentanaPrueba v;
  std::unique_ptr<TResultadosT> w;
};

TEST(UresultadostPaginas, DetalleDelEdificioActivo) {
  Paginas p("casa_D3");
  ASSERT_TRUE(p.w->Certificado());
  p.w->PageControl4->setCurrentWidget(p.w->TabSheet4);
  const resultados::ModeloDetalle& d = p.w->Detalle();
  EXPECT_FALSE(p.w->LabelSinResultadosDetalle->isVisibleTo(p.w.get()));
  // The heating pie holds the season's total of the building's own emissions.
  EXPECT_EQ(d.graficos[0].puntos.size(), 4u);
  EXPECT_NEAR(d.graficos[0].Suma(), d.L, 1e-4f);
  EXPECT_GT(d.L, 0.0f);
  EXPECT_EQ(p.w->ChartsDetalle[0]->chart()->series().size(), 1);

  // "Totales" while "Demanda" is shown: back to emissions, the choice hidden, the bars shown.
  platform::qt::SeleccionaGrupo(p.w->RGTipoSalida, 1);
  EXPECT_NE(d.graficos[0].titulo.find("Demanda Calef. "), std::string::npos);
  platform::qt::SeleccionaGrupo(p.w->RadioGroup7, 1);
  EXPECT_EQ(platform::qt::IndiceGrupo(p.w->RGTipoSalida), 0);
  EXPECT_FALSE(p.w->GrupoTipoSalida->isVisibleTo(p.w.get()));
  EXPECT_TRUE(p.w->PanelTotal->isVisibleTo(p.w.get()));
  EXPECT_TRUE(p.w->ChartsDetalle[3]->isVisibleTo(p.w.get()));
  EXPECT_NEAR(d.graficos[3].Suma(), d.T, 1e-4f);
  platform::qt::SeleccionaGrupo(p.w->RBTipoAnalisis, 1);
  EXPECT_FALSE(p.w->ChartsDetalle[3]->isVisibleTo(p.w.get()));

  // An improved copy never calculated: its page says so and borrows no other run's flows.
  p.v.form->DuplicarEdificio();
  p.v.form->CambiaEdificio(0);
  p.w->RGEdificio->setVisible(true);
  platform::qt::SeleccionaGrupo(p.w->RGEdificioItems, 1);
  p.w->RGEdificioClick();
  EXPECT_TRUE(p.w->LabelSinResultadosDetalle->isVisibleTo(p.w.get()));
  EXPECT_EQ(d.graficos[2].Suma(), 0.0f);
}

TEST(UresultadostPaginas, ComparacionCalculaElQueNoTieneResultados) {
  Paginas p("casa_D3");
  ASSERT_TRUE(p.w->Certificado());
  p.v.form->DuplicarEdificio();
  Edificio* mejorado = p.estado().GestorEdificios->m_nuevo.get();
  p.v.form->CambiaEdificio(0);
  ASSERT_FALSE(mejorado->GetCalculo()->GetBaseCalculo().CalculoCompleto);
  p.v.rec.messages.clear();
  p.w->TSComparacionShow();
  EXPECT_TRUE(mejorado->GetCalculo()->GetBaseCalculo().CalculoCompleto);
  EXPECT_EQ(p.estado().EdificioActivo(), mejorado);
  ASSERT_FALSE(p.v.rec.messages.empty());
  EXPECT_EQ(p.v.rec.messages.back().text, "Sólo se ha certificado de nuevo aquel edificio que estuviera señalado");
  const resultados::ModeloComparacion& m = p.w->Comparacion();
  // The same building twice: both bars equal, a saving of 0 %.
  ASSERT_EQ(m.graficos[resultados::EmisionesTotales].puntos.size(), 2u);
  EXPECT_FLOAT_EQ(m.graficos[resultados::EmisionesTotales].puntos[0].valor,
                  m.graficos[resultados::EmisionesTotales].puntos[1].valor);
  EXPECT_EQ(m.ahorros[resultados::EmisionesTotales], "Ahorro: 0 %");
  EXPECT_FALSE(p.w->LabelLetraRehabilitado->isHidden());
  EXPECT_TRUE(p.w->ChartsComparacion[resultados::EmisionesVent]->isHidden());
  EXPECT_FALSE(p.w->ChartsComparacion[resultados::EmisionesTotales]->isHidden());

  // Another kind of result runs nothing; a building whose run cannot end is shown as
  // not calculated.
  mejorado->GetRecinto(0)->Suelo_habitable_m2 = 0.0f;
  DatosGenerales dg = mejorado->GetDatosGenerales();
  dg.ConsumoAgua_litros_dia += 1;
  mejorado->SetDatosGenerales(dg);
  platform::qt::SeleccionaGrupo(p.w->RGTipoResul, 3);
  EXPECT_TRUE(p.w->LabelLetraActual->isHidden());
  EXPECT_TRUE(p.w->LabelSinCalcular->isHidden());
  mejorado->GetCalculo()->Calcula(p.estado().MapaElementos, "Todo");  // refused: no area
  ASSERT_FALSE(mejorado->GetCalculo()->GetBaseCalculo().CalculoCompleto);
  p.estado().CalculoAbortado = false;
  p.w->RGTipoResulClick();
  EXPECT_FALSE(p.w->LabelSinCalcular->isHidden());
  EXPECT_EQ(p.w->Comparacion().graficos[resultados::EmisionesCale].puntos.size(), 1u);
  EXPECT_FALSE(p.estado().CalculoAbortado);
}

TEST(UresultadostPaginas, MensualesYSuExportacion) {
  Paginas p("bloque_B4");
  ASSERT_TRUE(p.w->Certificado());
  p.w->PageControl4->setCurrentWidget(p.w->TabSheet2);
  // First showing: service "Total", final energy.
  EXPECT_EQ(p.w->SGMensual_Cale->rowCount(), 12);
  EXPECT_EQ(p.w->SGMensual_Cale->item(0, 0)->text(), "Total (kWh)");
  EXPECT_EQ(p.w->SGMensual_Cale->item(0, 14)->text(), "ANUAL/m2");
  EXPECT_TRUE(p.w->SGMensual_Cale->item(1, 5)->textAlignment() & Qt::AlignRight);
  EXPECT_FALSE(p.w->SGDemanda_Mensual->isVisibleTo(p.w.get()));
  platform::qt::SeleccionaGrupo(p.w->RGSeleccion, 1);
  EXPECT_FALSE(p.w->GrupoServicioMes->isVisibleTo(p.w.get()));
  EXPECT_TRUE(p.w->SGMensual_Solar->isVisibleTo(p.w.get()));
  EXPECT_EQ(p.w->Label39->text(), "Demanda");
  platform::qt::SeleccionaGrupo(p.w->RGSeleccion, 0);
  EXPECT_TRUE(p.w->GrupoServicioMes->isVisibleTo(p.w.get()));
  platform::qt::SeleccionaGrupo(p.w->RGServicioMes, 1);
  EXPECT_TRUE(p.w->SGDefecto->isVisibleTo(p.w.get()));

  // The file is written in the program's 8-bit encoding; a failed write is said and the
  // earlier file stays whole.
  const std::filesystem::path elegido = p.v.programa.carpeta() / "proyectos" / "mensual";
  const std::filesystem::path fichero = p.v.programa.carpeta() / "proyectos" / "mensual.txt";
  p.v.rec.fileAnswers.push_back(elegido);
  p.v.rec.messages.clear();
  p.w->GuardaTablasMensuales("Visible");
  const std::string texto = pruebas::readFile(fichero);
  EXPECT_EQ(texto.substr(0, texto.find("\r\n")),
            "Energ\xed"
            "a final servicio Calefacci\xf3n;");
  EXPECT_NE(texto.find("C\xe1"
                       "lculo de la energ\xed"
                       "a el\xe9"
                       "ctrica"),
            std::string::npos);
  EXPECT_TRUE(p.v.rec.messages.empty());
  platform::injectWriteFailure([&](const std::filesystem::path& f) { return f == fichero ? ENOSPC : 0; });
  p.v.rec.fileAnswers.push_back(elegido);
  p.w->GuardaTablasMensuales("Todas");
  platform::injectWriteFailure({});
  EXPECT_EQ(pruebas::readFile(fichero), texto);
  ASSERT_EQ(p.v.rec.messages.size(), 1u);
  EXPECT_NE(p.v.rec.messages[0].text.find("No se pudo escribir"), std::string::npos);
  // The page shows what it showed before.
  EXPECT_EQ(platform::qt::IndiceGrupo(p.w->RGServicioMes), 1);
  EXPECT_EQ(p.w->SGMensual_Cale->item(0, 0)->text(), "Cale (kWh)");

  // The ".txt" added to the chosen name makes a name of the program's own: a link there is
  // replaced. The file chosen with its ".txt" may be reached through its links.
  const std::filesystem::path suyo = p.v.programa.carpeta() / "suyo.txt";
  for (const bool conTxt : {false, true}) {
    SCOPED_TRACE(conTxt ? "chosen with .txt" : "chosen without .txt");
    pruebas::writeFile(suyo, "del usuario");
    std::filesystem::remove(fichero);
    std::filesystem::create_symlink(suyo, fichero);
    p.v.rec.fileAnswers.push_back(conTxt ? fichero : elegido);
    p.w->GuardaTablasMensuales("Visible");
    EXPECT_EQ(std::filesystem::is_symlink(fichero), conTxt);
    EXPECT_EQ(pruebas::readFile(suyo) == "del usuario", !conTxt);
    EXPECT_EQ(pruebas::readFile(fichero).substr(0, 10), texto.substr(0, 10));
  }
}

}  // namespace

// Pictures of the pages on the fixture block, for people to look at.
TEST(UresultadostPaginas, Captura) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  Paginas p("bloque_B4");
  p.w->show();
  const auto guarda = [&](const char* nombre) {
    QApplication::processEvents();
    p.w->grab().save(QString("%1/bloque_%2.png").arg(QString::fromUtf8(carpeta), nombre));
  };
  p.w->PageControl4->setCurrentWidget(p.w->TabSheet4);
  guarda("detalle_globales");
  platform::qt::SeleccionaGrupo(p.w->RBTipoAnalisis, 1);
  guarda("detalle_grupos");
  platform::qt::SeleccionaGrupo(p.w->RBTipoAnalisis, 2);
  guarda("detalle_opacos");
  platform::qt::SeleccionaGrupo(p.w->RBTipoAnalisis, 4);
  guarda("detalle_orientaciones");
  platform::qt::SeleccionaGrupo(p.w->RBTipoAnalisis, 0);
  platform::qt::SeleccionaGrupo(p.w->RadioGroup7, 1);
  guarda("detalle_totales");
  p.w->PageControl4->setCurrentWidget(p.w->TabSheet2);
  guarda("mensual_total");
  platform::qt::SeleccionaGrupo(p.w->RGServicioMes, 1);
  guarda("mensual_calefaccion");
  platform::qt::SeleccionaGrupo(p.w->RGSeleccion, 1);
  guarda("mensual_demanda");
  platform::qt::SeleccionaGrupo(p.w->RGSeleccion, 2);
  guarda("mensual_fotovoltaica");
  p.v.form->DuplicarEdificio();
  p.v.form->CambiaEdificio(0);
  p.w->PageControl1->setCurrentWidget(p.w->TSComparacion);
  guarda("comparacion");
}
