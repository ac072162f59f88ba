// The express house built through the main window and certified: its default electric
// water heater serves the hot water of every province.
#include <gtest/gtest.h>

#include <QtWidgets>

#include "ProgramaCalculo.h"
#include "app/Uexpress.h"
#include "app/Uform1.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/QtDialog.h"
#include "results/Certificacion.h"

namespace {

float ConsumoACS(const char* provincia) {
  pruebas::ProgramaCalculo programa;
  platform::RecordingDialog rec;
  TForm1 f(programa.path(), programa.path());
  f.RGCertificacionItems->button(1)->setChecked(true);  // existing
  f.CBUso->setCurrentIndex(0);                          // single-family house
  f.CBUsoChange();
  f.CBProvinciaxml->setCurrentIndex(f.CBProvinciaxml->findText(QString::fromUtf8(provincia)));
  f.CBProvinciaxmlChange();
  f.SpeedButton16->click();
  TExpress* p = f.findChild<TExpress*>();
  EXPECT_NE(p, nullptr);
  if (p == nullptr) return -1;
  for (QLineEdit* e : p->Brutas()) e->setText("40");
  p->ENHUECO[3][0]->setText("4");
  p->BitBtnBaseDatos->click();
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

}  // namespace
