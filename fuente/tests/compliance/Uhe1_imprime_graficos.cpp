// Each chart of the compliance window printed as a user prints it: its page in front, its
// "Imprimir" pressed, the preview's page printed into a PDF. The page holds the whole chart inside
// its margins (title, both axes with every tick, every series and mark), as the results window's
// charts print; the page was once a huge "600" and a grid line, the chart scaled twice.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <filesystem>

#include "PaginaGrafico.h"
#include "Uhe1_apoyo.h"

namespace {

// Every tab control above `w` shows the page holding it.
void AlFrente(QWidget* w, QWidget* ventana) {
  for (QWidget* h = w; h && h != ventana; h = h->parentWidget())
    if (auto* pila = qobject_cast<QStackedWidget*>(h->parentWidget()))
      if (auto* pestanas = qobject_cast<QTabWidget*>(pila->parentWidget())) pestanas->setCurrentWidget(h);
}

TEST(Uhe1ImprimeGraficos, CadaGraficoSaleEnteroEnSuPagina) {
  struct Grafico {
    const char *grafico, *imprimir;
  };
  const Grafico graficos[] = {
      {"ChartHE0", "BitBtn2"}, {"ChartHE01", "BitBtn12"}, {"Chart6", "BitBtn7"}, {"Chart5", "BitBtn5"}};
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() /
                                        ("talvo_uhe1_imprime_" + std::to_string(QCoreApplication::applicationPid()));
  std::filesystem::create_directories(carpeta);
  for (const char* edificio : {"casa_D3", "oficina_C2"}) {
    pruebas_he::Ventana v(edificio);
    auto w = v.Abre();
    ASSERT_NE(w->Resultados(), nullptr) << edificio;
    w->show();
    for (const Grafico& g : graficos) {
      SCOPED_TRACE(std::string(edificio) + " " + g.grafico);
      auto* vista = w->findChild<QChartView*>(g.grafico);
      ASSERT_TRUE(vista);
      AlFrente(vista, w.get());
      QApplication::processEvents();
      ASSERT_TRUE(vista->isVisible());
      auto* boton = w->findChild<QPushButton*>(g.imprimir);
      ASSERT_TRUE(boton);
      const std::filesystem::path pdf = carpeta / (std::string(edificio) + "_" + g.grafico + ".pdf");
      const pruebas::PaginaImpresa p = pruebas::ImprimePulsando(*boton, pdf);
      pruebas::CompruebaPaginaGrafico(p, *vista->chart());
      // TALVO_CAPTURAS=folder keeps the pages to look at.
      if (const char* d = std::getenv("TALVO_CAPTURAS"))
        std::filesystem::copy_file(pdf, std::filesystem::path(d) / pdf.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
  }
  std::filesystem::remove_all(carpeta);
}

}  // namespace
