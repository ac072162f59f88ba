// The express house built through the main window and certified: its default electric
// water heater serves the hot water of every province.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ExpressIgual.h"
#include "ProgramaCalculo.h"
#include "app/ListasTitulo.h"
#include "app/Uexpress.h"
#include "app/Uform1.h"
#include "dominio/CondicionesUso.h"
#include "dominio/LocalizacionDeTabla.h"
#include "dominio/TablasLocalidades.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/QtDialog.h"
#include "results/Certificacion.h"
#include "results/Uresultadost.h"

namespace {

// A single-family house of the province (existing unless told) made by the express
// definition, as a user enters it: the wall areas, one window, "Base de datos". False when
// the panel is missing.
bool CasaExpress(TForm1& f, const char* provincia, bool nuevo = false) {
  f.RGCertificacionItems->button(nuevo ? 0 : 1)->setChecked(true);
  f.CBUso->setCurrentIndex(0);  // single-family house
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

float DemandaCalefaccion(EstadoPrograma& estado) {
  const resultados::ResultadoCertificacion r = resultados::Certifica(estado);
  EXPECT_FALSE(r.abortado);
  return estado.EdificioActivo()->GetCalculo()->GetBaseCalculo().Mes(MensualBC::DemandaCalefaccion)[0];
}

// The same house through the core: the start-up building of the main window, the province
// taken as the title page takes it and the entries the panel opens with give the records
// of the house built through the window, and the same heating demand.
TEST(UexpressCalculo, LaVentanaYElNucleoConstruyenLaMismaCasa) {
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  for (const bool nuevo : {false, true}) {
    pruebas::ProgramaCalculo programa;
    platform::RecordingDialog rec;
    TForm1 f(programa.path(), programa.path());
    EstadoPrograma estado;
    estado.CarpetaPrograma = programa.path();
    estado.GestorEdificios->m_viejo = std::make_unique<Edificio>(*f.Estado().EdificioActivo());
    estado.GestorEdificios->m_activo = estado.GestorEdificios->m_viejo.get();
    Edificio& nucleo = *estado.EdificioActivo();
    DatosGenerales dg = nucleo.GetDatosGenerales();
    dg.Modo_trabajo = nuevo ? ModoTrabajo::Nuevo : ModoTrabajo::Existente;
    nucleo.SetDatosGenerales(dg);
    AplicaCondicionesUso(nucleo, CodigoCondicionesUso(0));  // the use chosen, as the title page applies it
    Localizacion loc = nucleo.GetLocalizacion();
    AsignaProvincia(loc, *TablasLocalidades::DePrograma(programa.path()), "Madrid");
    nucleo.SetLocalizacion(loc);
    EntradasExpress en = EntradasExpressDefecto(nucleo);
    en.fachada.fill("40");
    en.ventanas[3][0] = "4";
    ASSERT_EQ(CreaEdificioExpress(nucleo, en, programa.path()), ResultadoExpress::Hecho);

    ASSERT_TRUE(CasaExpress(f, "Madrid", nuevo));
    EXPECT_TRUE(rec.messages.empty()) << rec.texts().front();
    const Edificio& ventana = *f.Estado().EdificioActivo();
    EXPECT_EQ(ventana.GetLocalizacion().zona_temperatura, "D3");
    EXPECT_EQ(en.periodo, nuevo ? "Despues_2019" : "Antes_1979");
    EXPECT_EQ(f.findChild<TExpress*>()->Entradas().periodo, en.periodo);
    EXPECT_TRUE(ventana.GetDatosGenerales() == nucleo.GetDatosGenerales());
    pruebas::EsperaIgualExpress(ventana, nucleo);

    new calculo(&nucleo, estado);  // the building owns it
    EXPECT_FLOAT_EQ(DemandaCalefaccion(f.Estado()), DemandaCalefaccion(estado)) << nuevo;
  }
  platform::qt::setModalHook(previo);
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
