// The "Horarios" page of the results window on the fixture block, acting as a user: the
// tree of the run, the chart of the tab's first variable and its surface, marks and the
// numeric table with its file, the XY chart and the multi-variable chart with a choice
// remembered past a shorter list; a building without a run says so once and draws nothing.
#include "results/Uresultadost_horario.h"

#include <gtest/gtest.h>

#include <QtWidgets>

#include "../app/Uform1_apoyo.h"
#include "engine/calculo.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"

namespace {

using pruebas::VentanaPrueba;
namespace hz = resultados::horario;

struct Horarios {
  Horarios() {
    EXPECT_TRUE(lector::AbreProyecto(estado(), pruebas::fixtures() / "edificios" / "bloque_B4.xml").abierto);
    w = std::make_unique<TResultadosT>(estado(), *v.form);
    w->resize(1366, 768);
    w->FormCreate();
    p = w->TabSheet9;
  }
  EstadoPrograma& estado() { return v.form->Estado(); }
  QTreeWidgetItem* Item(const std::string& texto) {
    const auto l = p->LVVariables->findItems(QString::fromStdString(texto), Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.front();
  }
  void Pulsa(QTreeWidgetItem* item) {
    p->LVVariables->setCurrentItem(item);
    p->LVVariablesClick();
  }
  VentanaPrueba v;
  std::unique_ptr<TResultadosT> w;
  PaginaHoraria* p = nullptr;
};

TEST(UresultadostHorario, GraficaTablaYGraficasDeVariasVariables) {
  Horarios h;
  ASSERT_TRUE(h.w->Certificado());
  EXPECT_GT(h.p->LVVariables->topLevelItemCount(), 8);
  EXPECT_TRUE(h.p->LVVariables->topLevelItem(0)->isExpanded());
  ASSERT_TRUE(h.Item("Inst.Solar térmica"));

  h.v.rec.clear();
  h.w->PageControl4->setCurrentWidget(h.p);
  // The first variable of the catalogue, as a surface of the 365 days.
  const hz::ModeloGraficaVariable& g = h.p->UltimaGrafica();
  EXPECT_EQ(g.variable, "Demanda calef+refrig. DT(kWh)");
  EXPECT_EQ(g.valores.size(), 8760u);
  ASSERT_EQ(h.p->Superficie().size(), 24u);
  EXPECT_EQ(h.p->Superficie()[23].size(), 365u);
  EXPECT_EQ(h.p->Superficie()[23][1], g.valores[47]);
  EXPECT_LE(h.v.rec.messages.size(), 1u);  // the certification's warning only

  // A group heading draws nothing; a variable in 2D fills both lines.
  platform::qt::SeleccionaGrupo(h.p->RGTipoGraficaTemp, 0);
  h.Pulsa(h.Item("Exterior"));
  EXPECT_EQ(h.p->UltimaGrafica().variable, "Demanda calef+refrig. DT(kWh)");
  h.Pulsa(h.Item("Temp.seca TSE(ºC)"));
  EXPECT_EQ(h.p->UltimaGrafica().variable, "Temp.seca TSE(ºC)");
  EXPECT_NE(h.p->Chart8->chart()->title().indexOf("Medio="), -1);
  // A day that does not exist is refused whatever the period.
  h.p->periodo1.mes->setCurrentIndex(1);
  h.p->periodo1.dia->setCurrentIndex(29);
  h.v.rec.clear();
  platform::qt::SeleccionaGrupo(h.p->periodo1.grupo, 1);
  EXPECT_EQ(h.v.rec.texts(), std::vector<std::string>{"Ese día no existe"});
  EXPECT_EQ(h.p->UltimaGrafica().valores.size(), 8760u);
  h.p->periodo1.dia->setCurrentIndex(0);

  // Marks on the numeric page: the lower item takes the first value column.
  h.p->PageControl3->setCurrentWidget(h.p->TSNumerico);
  h.Pulsa(h.Item("Demanda calef+refrig. DT(kWh)"));
  h.Pulsa(h.Item("Temp.seca TSE(ºC)"));
  h.Pulsa(h.Item("Exterior"));
  h.Pulsa(h.Item("****Exterior"));
  h.p->Button2->click();
  EXPECT_EQ(h.p->Tabla().titulos, (std::vector<std::string>{"conta", "hora", "dia", "mes", "TSE(ºC)", "DT(kWh)"}));
  EXPECT_EQ(h.p->SGResultados->model()->rowCount(), 8760);
  const std::filesystem::path fichero = h.v.programa.carpeta() / "horas";
  h.v.rec.fileAnswers.push_back(fichero);
  h.p->Button1->click();
  const std::string texto = pruebas::readFile(fichero.string() + ".txt");
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 8761);
  EXPECT_EQ(texto.substr(0, 35),
            "conta;hora;dia;mes;TSE(\xBA"
            "C);DT(kWh);");

  // XY: hour against the first variable after the first heading.
  h.p->PageControl3->setCurrentWidget(h.p->TSXY);
  EXPECT_FALSE(h.p->LVVariables->isVisibleTo(h.w.get()));
  EXPECT_EQ(h.p->CBX->currentText().toStdString(), "hora");
  EXPECT_TRUE(h.p->UltimoXY().visible);
  EXPECT_EQ(h.p->UltimoXY().puntos.size(), 8760u);
  h.p->CBY->setCurrentIndex(0);  // a heading
  h.p->GraficaXY();
  EXPECT_FALSE(h.p->Chart5->isVisibleTo(h.w.get()));

  // Ten combos: one chosen is remembered by the program; a position past the list is "Ninguno".
  h.p->PageControl3->setCurrentWidget(h.p->TabSheet18);
  h.p->CBMultiple[0]->setCurrentIndex(3);
  h.p->CambiaSeleccionMultiple();
  EXPECT_EQ(h.estado().VariablesGraficaMultiple[0], 3);
  EXPECT_FALSE(h.p->UltimaMultiple().leyenda);
  h.estado().VariablesGraficaMultiple[1] = 100000;
  h.p->GraficaMultiple();
  EXPECT_EQ(h.p->CBMultiple[1]->currentIndex(), 0);
  EXPECT_TRUE(h.p->UltimaMultiple().series[0].activa);
  EXPECT_FALSE(h.p->UltimaMultiple().series[1].activa);
}

TEST(UresultadostHorario, SinCorridaUnAvisoYNadaDibujado) {
  VentanaPrueba v;
  PaginaHoraria p(v.form->Estado());
  p.RellenaArbolVariables();
  EXPECT_GT(p.LVVariables->topLevelItemCount(), 0);
  p.TabSheet9Show();
  p.TabSheet9Show();
  int sinHoras = 0;
  for (const std::string& t : v.rec.texts()) sinHoras += t.find("No hay resultados horarios") != std::string::npos;
  EXPECT_EQ(sinHoras, 1);
  EXPECT_TRUE(p.UltimaGrafica().valores.empty());
  p.PageControl3->setCurrentWidget(p.TSNumerico);
  p.PageControl3->setCurrentWidget(p.TabSheet18);
  EXPECT_TRUE(p.UltimaMultiple().aviso.empty());
}

// Pictures for people to look at: written only when TALVO_CAPTURAS names a folder (run the
// binary under Xvfb with the xcb platform so the surface has OpenGL).
TEST(UresultadostHorario, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const std::string dir = carpeta;
  Horarios h;
  h.w->show();
  h.w->PageControl4->setCurrentWidget(h.p);
  const auto captura = [&](const std::string& nombre) {
    for (int k = 0; k < 20; ++k) {
      QCoreApplication::processEvents();
      QThread::msleep(25);
    }
    QScreen* pantalla = QGuiApplication::primaryScreen();
    QPixmap imagen = pantalla ? pantalla->grabWindow(h.w->winId()) : h.w->grab();
    if (imagen.isNull()) imagen = h.w->grab();
    imagen.save(QString::fromStdString(dir + "/" + nombre + ".png"));
  };
  captura("horario_3d");
  platform::qt::SeleccionaGrupo(h.p->RGTipoGraficaTemp, 0);
  h.Pulsa(h.Item("Temp.seca TSE(ºC)"));
  captura("horario_2d");
  h.p->PageControl3->setCurrentWidget(h.p->TSNumerico);
  h.Pulsa(h.Item("Temp.seca TSE(ºC)"));
  h.Pulsa(h.Item("Aporte solar captadores EASC(kWh)"));
  h.p->Button2->click();
  captura("horario_numerico");
  h.p->PageControl3->setCurrentWidget(h.p->TSXY);
  h.p->CBX->setCurrentIndex(h.p->CBX->findText(QString::fromUtf8("Temp.seca TSE(ºC)")));
  h.p->CBY->setCurrentIndex(h.p->CBY->findText(QString::fromUtf8("Demanda calef+refrig. DT(kWh)")));
  h.p->GraficaXY();
  captura("horario_xy");
  h.p->PageControl3->setCurrentWidget(h.p->TabSheet18);
  platform::qt::SeleccionaGrupo(h.p->periodo3.grupo, 2);
  h.p->CBMultiple[0]->setCurrentIndex(h.p->CBMultiple[0]->findText(QString::fromUtf8("Temp.seca TSE(ºC)")));
  h.p->CBMultiple[1]->setCurrentIndex(h.p->CBMultiple[1]->findText(QString::fromUtf8("Temp.seca local TSL(ºC)")));
  h.p->CBMultiple[5]->setCurrentIndex(h.p->CBMultiple[5]->findText(QString::fromUtf8("Rad.total Sur RTS(kWh/m2)")));
  h.p->CambiaSeleccionMultiple();
  captura("horario_multiple");
}

}  // namespace
