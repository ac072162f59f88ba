// The express house built through the main window and certified: its default electric
// water heater serves the hot water of every province.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ProgramaCalculo.h"
#include "app/Uexpress.h"
#include "app/Uform1.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/QtDialog.h"
#include "results/Certificacion.h"
#include "results/Uresultadost.h"

namespace {

// An existing single-family house of the province made by the express definition, as a
// user enters it: the wall areas, one window, "Base de datos". False when the panel is missing.
bool CasaExpress(TForm1& f, const char* provincia) {
  f.RGCertificacionItems->button(1)->setChecked(true);  // existing
  f.CBUso->setCurrentIndex(0);                          // single-family house
  f.CBUsoChange();
  f.CBProvinciaxml->setCurrentIndex(f.CBProvinciaxml->findText(QString::fromUtf8(provincia)));
  f.CBProvinciaxmlChange();
  f.SpeedButton16->click();
  TExpress* p = f.findChild<TExpress*>();
  if (p == nullptr) return false;
  for (QLineEdit* e : p->Brutas()) e->setText("40");
  p->ENHUECO[3][0]->setText("4");
  p->BitBtnBaseDatos->click();
  return true;
}

float ConsumoACS(const char* provincia) {
  pruebas::ProgramaCalculo programa;
  platform::RecordingDialog rec;
  TForm1 f(programa.path(), programa.path());
  EXPECT_TRUE(CasaExpress(f, provincia));
  Edificio& e = *f.Estado().EdificioActivo();
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetInstalacion(0)->Seleccion, "1 Termo electrico") << provincia;
  EXPECT_NEAR(e.GetDatosGenerales().ConsumoAgua_litros_dia, 112.0f, 0.5f) << provincia;
  const resultados::ResultadoCertificacion r = resultados::Certifica(f.Estado());
  EXPECT_FALSE(r.abortado) << provincia;
  return e.GetCalculo()->GetBaseCalculo().Mes(MensualBC::DemandaACS)[0];
}

TEST(UexpressCalculo, ElTermoPorDefectoDaElACSDeSevillaComoElDeMadrid) {
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  const float sevilla = ConsumoACS("Sevilla");
  const float madrid = ConsumoACS("Madrid");
  platform::qt::setModalHook(previo);
  EXPECT_GT(madrid, 10.0f);
  // Sevilla's warmer mains water lowers the demand; it never takes it away.
  EXPECT_LT(sevilla, madrid);
  EXPECT_GT(sevilla, 0.7f * madrid);
}

// As a user: the express house of the province, then the tab "Certificación" of the main
// window; the results window that opens shows the run's own hot-water figure.
TEST(UexpressCalculo, LaVentanaDeResultadosMuestraElACSDeLaCorrida) {
  for (const char* provincia : {"Sevilla", "Madrid"}) {
    pruebas::ProgramaCalculo programa;
    platform::RecordingDialog rec;
    TForm1 f(programa.path(), programa.path());
    ASSERT_TRUE(CasaExpress(f, provincia));
    std::string texto;
    float figura = -1;
    bool abierta = false, resultados = false;
    const auto previo = platform::qt::setModalHook([&](QDialog& d) {
      auto* w = qobject_cast<TResultadosT*>(&d);
      if (w == nullptr) return 0;
      abierta = true;
      w->FormCreate();
      if (const auto* l = w->findChild<QLabel*>("LabelDemACS")) texto = l->text().toStdString();
      // The page that shows the figure is there to be seen.
      resultados = w->PageControl4->isTabVisible(w->PageControl4->indexOf(w->TabSheet3));
      figura = f.Estado().EdificioActivo()->GetCalculo()->GetBaseCalculo().Mes(MensualBC::DemandaACS)[0];
      if (const char* carpeta = std::getenv("TALVO_CAPTURAS")) {
        w->resize(1366, 768);
        w->show();
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        w->grab().save(QString("%1/express_%2.png").arg(QString::fromUtf8(carpeta), QString::fromUtf8(provincia)));
      }
      return 0;
    });
    f.PageControl1->setCurrentIndex(4);  // "Certificación"
    platform::qt::setModalHook(previo);
    ASSERT_TRUE(abierta) << provincia;
    EXPECT_TRUE(resultados) << provincia;
    EXPECT_GT(figura, 10.0f) << provincia;
    char esperado[32];
    std::snprintf(esperado, sizeof esperado, "%.1f", static_cast<double>(figura));
    std::string conComa = esperado;
    std::replace(conComa.begin(), conComa.end(), '.', ',');
    EXPECT_TRUE(texto == std::string("Consumo ACS: ") + conComa || texto == std::string("Consumo ACS: ") + esperado)
        << provincia << ": " << texto;
  }
}

}  // namespace
