// The print window as a user meets it: the panel that fits the page and the building, a
// print that cannot be made, and a whole print of the certified fixture house.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>

#include "../app/Uform1_apoyo.h"
#include "compliance/ResultadosHE.h"
#include "project/LectorProyecto.h"
#include "reports/Uimpresor.h"
#include "results/Certificacion.h"

namespace fs = std::filesystem;

namespace {

using pruebas::VentanaPrueba;

TEST(UimpresorVentana, PanelSegunPaginaYEdificio) {
  VentanaPrueba v;
  EstadoPrograma& e = v.form->Estado();
  struct Caso {
    Pagina pagina;
    const char *modo, *panel;  // "" none
  };
  const Caso casos[] = {
      {Pagina::HE1, "Existente", "PHE1"},        {Pagina::HE1, "Nuevo", "PHE1"},
      {Pagina::Comparacion, "Nuevo", "Pnuevo1"}, {Pagina::Comparacion, "Existente", "PExistente"},
      {Pagina::Resultados, "Nuevo", "Pnuevo1"},  {Pagina::TituloAutor, "Existente", "PExistente"},
  };
  for (const auto& c : casos) {
    DatosGenerales d = e.EdificioActivo()->GetDatosGenerales();
    d.Modo_trabajo = ModoTrabajoDeTexto(c.modo).value();
    e.EdificioActivo()->SetDatosGenerales(d);
    e.PaginaSiguiente = c.pagina;
    TImpresor w(e, *v.form);
    std::string visible;
    for (QFrame* f : {w.PHE1, w.Pnuevo1, w.PExistente})
      if (f->isVisibleTo(&w)) visible += f->objectName().toStdString();
    EXPECT_EQ(visible, c.panel) << NombrePagina(c.pagina) << " " << c.modo;
    // The choice to keep the HTML goes with a print panel.
    EXPECT_EQ(w.CBConservaHtml->isVisibleTo(&w), !visible.empty()) << NombrePagina(c.pagina) << " " << c.modo;
  }
}

TEST(UimpresorVentana, ElPrincipalAbreLaVentanaDeImpresion) {
  VentanaPrueba v;
  ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  std::string abierta;
  const auto previo = platform::qt::setModalHook([&](QDialog& d) {
    abierta = d.objectName().toStdString();
    return 0;
  });
  v.form->Imprimir();
  platform::qt::setModalHook(previo);
  EXPECT_EQ(abierta, "Impresor");
}

TEST(UimpresorVentana, ProyectoSinGuardarNoSeImprime) {
  VentanaPrueba v;
  EstadoPrograma& e = v.form->Estado();
  e.PaginaSiguiente = Pagina::Resultados;
  e.FicheroProyecto.clear();
  TImpresor w(e, *v.form);
  v.rec.messages.clear();
  w.Panel6->click();
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_NE(v.rec.texts()[0].find("Guarde el proyecto"), std::string::npos);
  EXPECT_EQ(w.windowTitle().toStdString(), "Impresor");  // never "Documento escrito" for nothing
  EXPECT_TRUE(v.rec.openedDocuments.empty());
}

TEST(UimpresorVentana, ImprimeElCertificadoYLoAbre) {
  VentanaPrueba v;
  EstadoPrograma& e = v.form->Estado();
  ASSERT_TRUE(lector::AbreProyecto(e, pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  ASSERT_FALSE(resultados::Certifica(e).abortado);
  pruebas::TempDir proyecto;
  e.FicheroProyecto = proyecto / "casa.xml";
  e.PaginaSiguiente = Pagina::Resultados;
  TImpresor w(e, *v.form);
  ASSERT_TRUE(w.PExistente->isVisibleTo(&w));
  v.rec.messages.clear();
  w.BB_Imprimir->click();
  EXPECT_TRUE(v.rec.messages.empty()) << ::testing::PrintToString(v.rec.texts());
  EXPECT_EQ(w.windowTitle().toStdString(), "Documento escrito");
  EXPECT_EQ(w.CGauge5->value(), 100);
  ASSERT_EQ(v.rec.openedDocuments.size(), 1u);
  EXPECT_EQ(v.rec.openedDocuments[0], proyecto / "casa.pdf");
  // The HTML stays in the program's own temporary folder unless the user asks to keep it.
  EXPECT_FALSE(fs::exists(proyecto / "casa.html"));
  ASSERT_TRUE(w.CBConservaHtml->isVisibleTo(&w));
  EXPECT_FALSE(w.CBConservaHtml->isChecked());

  // A building changed since its run is certified again before its report is written.
  DatosGenerales d = e.EdificioActivo()->GetDatosGenerales();
  d.ConsumoAgua_litros_dia += 40;
  e.EdificioActivo()->SetDatosGenerales(d);
  ASSERT_FALSE(cumplimiento::CorridaVigente(e, *e.EdificioActivo()));
  v.rec.messages.clear();
  w.CBConservaHtml->setChecked(true);
  w.BB_Imprimir->click();
  EXPECT_TRUE(v.rec.messages.empty()) << ::testing::PrintToString(v.rec.texts());
  EXPECT_TRUE(cumplimiento::CorridaVigente(e, *e.EdificioActivo()));
  EXPECT_EQ(v.rec.openedDocuments.size(), 2u);
  EXPECT_TRUE(fs::exists(proyecto / "casa.html"));
}

// An "Imprimir" that can be pressed does not wear the grey of one that cannot.
TEST(UimpresorVentana, ImprimirNoPareceDesactivado) {
  VentanaPrueba v;
  v.form->Estado().PaginaSiguiente = Pagina::Resultados;
  TImpresor w(v.form->Estado(), *v.form);
  w.show();
  QApplication::processEvents();
  const auto fondo = [&w] {
    const QImage i = w.BB_Imprimir->grab().toImage();
    return i.pixelColor(4, i.height() / 2);  // left of the caption
  };
  ASSERT_TRUE(w.BB_Imprimir->isEnabled());
  const QColor activo = fondo();
  w.BB_Imprimir->setEnabled(false);
  const QColor inactivo = fondo();
  EXPECT_GT(activo.hsvSaturation(), 60) << activo.name().toStdString();
  EXPECT_GT(std::abs(activo.lightness() - inactivo.lightness()) + std::abs(activo.hue() - inactivo.hue()), 30)
      << activo.name().toStdString() << " / " << inactivo.name().toStdString();
}

// Pictures of the panels for a person to look at (TALVO_CAPTURAS=folder, under Xvfb).
TEST(UimpresorVentana, Captura) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  VentanaPrueba v;
  EstadoPrograma& e = v.form->Estado();
  for (const Pagina pagina : {Pagina::Resultados, Pagina::HE1}) {
    e.PaginaSiguiente = pagina;
    TImpresor w(e, *v.form);
    w.show();
    QApplication::processEvents();
    w.grab().save(QString("%1/impresor_%2.png").arg(QString::fromUtf8(carpeta), NombrePagina(pagina)));
  }
}

}  // namespace
