// The compliance window acting as a user: opening it on each fixture shows that
// building's verdicts, a second opening of an unchanged building calculates nothing, a
// switch of building refreshes every page, and a failed result-table write is told
// while the pages and the previous tables stay as they were.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QtWidgets>
#include <cerrno>
#include <cmath>

#include "Uhe1_apoyo.h"
#include "compliance/Uhe1.h"
#include "engine/TablaHoraria.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "platform/Xml.h"
#include "platform/qt/Grafico.h"
#include "project/LectorProyecto.h"
#include "reports/Informe.h"

namespace {

using pruebas_he::Clase;
using pruebas_he::T;
using pruebas_he::Ventana;
using pruebas_he::VeredictoInforme;

// What every page shows is the row of the building's results.
void PaginasDe(const THE1& w, const cumplimiento::ResultadosHE& r) {
  EXPECT_EQ(T(w.LHE0), r.he0.noRenovable.textoVeredicto);
  EXPECT_EQ(T(w.LHE01), r.he0.total.textoVeredicto);
  EXPECT_EQ(T(w.LHEHoras), r.he0.horas.textoVeredicto);
  EXPECT_EQ(T(w.LabelKg), r.he1.resumen.LabelKg);
  EXPECT_EQ(T(w.Labelnv50), r.he1.resumen.Labelnv50);
  EXPECT_EQ(T(w.Labelq_A3), r.he1.resumen.Labelq_A3);
  EXPECT_EQ(T(w.LabelVMG), r.he1.resumen.LabelVMG);
  EXPECT_EQ(T(w.LabelPTG), r.he1.resumen.LabelPTG);
  EXPECT_EQ(w.SGValorMaximo->item(1, 3)->text().toStdString(), r.he1.maximos.filas[0].textoVeredicto);
  EXPECT_EQ(w.SGCondensacion->rowCount(), 1 + 2 * static_cast<int>(r.he1.condensacion.cerramientos.size()));
  EXPECT_EQ(T(w.LabelHE3[0]), r.he3.etiquetas[0]);
  EXPECT_EQ(w.Editf->text().toStdString(), r.he4.fila.textoValor);
  EXPECT_EQ(T(w.LabelCUMPEHE4), r.he4.fila.textoVeredicto);
  EXPECT_EQ(T(w.Label30), r.he5.etiquetas[4]);
  EXPECT_EQ(w.SGCoefPaso->item(1, 0)->text().toStdString(), "Electricidad Peninsular");
  EXPECT_EQ(THE1::TabResaltada(w.PageControl4, w.TGeneral), r.he1.resumen.resaltaHE1);
  EXPECT_EQ(THE1::TabResaltada(w.PageControl4, w.TSimplificado), r.he0.resaltada);
  // The HE0 bars mark the figures as the page's rows write them (two decimals), not the
  // kit's significant digits ("43" beside "122,5").
  const auto marcas = [](const QChartView* v) {
    std::vector<std::string> r;
    for (const QString& t : platform::qt::MarcasDeBarras(v->chart())) r.push_back(t.toStdString());
    return r;
  };
  EXPECT_EQ(marcas(w.ChartHE0), (std::vector<std::string>{r.he0.textoLimiteEPNoRenovable, r.he0.textoEPNoRenovable}));
  EXPECT_EQ(marcas(w.ChartHE01), (std::vector<std::string>{r.he0.textoLimiteEPTotal, r.he0.textoEPTotal}));
  EXPECT_EQ(marcas(w.ChartHE1Cale), (std::vector<std::string>{r.he0.textoDemandaCalefaccion}));
}

TEST(Uhe1Ventana, CadaEdificioMuestraSusVeredictos) {
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    Ventana v(nombre);
    auto w = v.Abre();
    EXPECT_TRUE(w->Calculado()) << nombre;
    ASSERT_NE(w->Resultados(), nullptr);
    EXPECT_TRUE(v.estado().SalirPrograma);
    PaginasDe(*w, *w->Resultados());
    // The residential house is exempt from HE3; the office is not.
    EXPECT_EQ(T(w->LabelHE3[0]) == "No es de aplicación en edificios residenciales",
              std::string(nombre) != "oficina_C2");
    // The HE4 page shows what the building's hot-water demand rests on: a dwelling's
    // occupants and dwellings, an office's persons and litres per person.
    const cumplimiento::ResultadoHE4& he4 = w->Resultados()->he4;
    const bool oficina = std::string(nombre) == "oficina_C2";
    QLineEdit* const edits[] = {w->EditNP, w->EditNVT, w->EditFcentra};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(T(w->RotulosBaseHE4[i]), he4.base[i].rotulo) << nombre;
      EXPECT_FALSE(edits[i]->isHidden()) << nombre << " " << i;
    }
    EXPECT_EQ(T(w->RotulosBaseHE4[1]) == "Nº de viviendas", !oficina) << nombre;
    if (oficina) {
      EXPECT_EQ(T(w->RotulosBaseHE4[1]), "Litros/día por persona (criterio Oficinas)");
      EXPECT_EQ(w->EditFcentra->text().toStdString(), "10,00");  // m2 per person
      EXPECT_NEAR(he4.base[0].valor * he4.base[1].valor, he4.demandaDiaria, 1e-3 * he4.demandaDiaria);
    }
    // The result tables describe this building.
    const auto vm = platform::openXml(engine::tabla_horaria::CarpetaTablas() / "ValorMaximo.xml", "VALORMAXIMO");
    ASSERT_TRUE(vm.ok);
    EXPECT_EQ(vm.root.child(1).attribute("CUMPLIMIENTO"), w->Resultados()->he1.maximos.filas[0].textoVeredicto);
  }
}

// The compliance report of each fixture gives every verdict its window shows.
TEST(Uhe1Ventana, ElInformeDaLosVeredictosDeLaVentana) {
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    Ventana v(nombre);
    auto w = v.Abre();
    ASSERT_NE(w->Resultados(), nullptr) << nombre;
    v.estado().FicheroProyecto = v.v.programa.carpeta() / "proyectos" / (std::string(nombre) + ".xml");
    const informe::Preparado p = informe::PreparaInforme(v.estado(), informe::Clase::InformeHE, "EXISTENTE");
    ASSERT_TRUE(p.trabajo) << nombre << ": " << p.mensaje;
    const std::string& html = p.trabajo->contenido;
    const std::pair<std::string, const char*> filas[] = {
        {T(w->LHE0), "Consumo de energía primaria no renovable"},
        {T(w->LHE01), "Consumo de energía primaria total"},
        {T(w->LHEHoras), "Horas fuera de consigna"},
        {T(w->LabelKg), "Coeficiente global de transmisión de calor K"},
        {T(w->Labelq_A3), "Control solar q"},
        {T(w->Labelnv50), "Relación del cambio de aire a 50 Pa"},
        {T(w->LabelCUMPEHE4), "Contribución renovable a la demanda de ACS"},
        {T(w->Label30), "Potencia a instalar [kW]"},
        {w->SGValorMaximo->item(1, 3)->text().toStdString(), "Muros en contacto con el aire exterior"},
        {w->SGValorMaximo->item(7, 3)->text().toStdString(), "Huecos y lucernarios [W"},
        {w->SGValorMaximo->item(13, 3)->text().toStdString(), "Permeabilidad al aire de los huecos [m"},
    };
    for (const auto& [ventana, fila] : filas)
      EXPECT_EQ(Clase(VeredictoInforme(html, fila)), Clase(ventana)) << nombre << ": " << fila;
    // And the figures compared: the report's decimal comma, the window's separator.
    const auto cifra = [&](const std::string& etiqueta) {
      std::size_t p = html.find("\n\t\t\t", html.find(etiqueta)) + 4;
      std::string t = html.substr(p, html.find('\n', p) - p);
      for (char& c : t)
        if (c == ',') c = '.';
      return t;
    };
    const auto enVentana = [](const QWidget* w) {
      const auto* e = qobject_cast<const QLineEdit*>(w);
      return (e ? e->text() : qobject_cast<const QLabel*>(w)->text()).replace(',', '.').trimmed().toStdString();
    };
    EXPECT_EQ(cifra("Consumo de energía primaria no renovable"), enVentana(w->LConsumoRealEnergiaprimaria)) << nombre;
    EXPECT_EQ(cifra("Consumo de energía primaria total"), enVentana(w->LConsumoRealEnergiaprimariaTotal)) << nombre;
    EXPECT_EQ(cifra("Contribución renovable a la demanda de ACS"), enVentana(w->Editf)) << nombre;
    // No verdict against a limit the code no longer sets; the heat pumps' SCOP told in both.
    EXPECT_EQ(html.find("Límites de la calificación"), std::string::npos) << nombre;
    EXPECT_EQ(html.find("SCOPdhw") != std::string::npos, T(w->LabelNotasHE4).find("SCOPdhw") != std::string::npos)
        << nombre;
    // TALVO_GUARDA_INFORMES=folder keeps the PDF, to read its pages beside the window.
    if (const char* d = std::getenv("TALVO_GUARDA_INFORMES")) {
      const informe::ResultadoInforme r = informe::EscribeInforme(*p.trabajo);
      ASSERT_TRUE(r.escrito) << r.mensaje;
      std::filesystem::copy_file(p.trabajo->pdf, std::filesystem::path(d) / p.trabajo->pdf.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

// An existing building with no type of work is outside HE1: every HE1 row and summary reads
// "No aplicable" on the page and in the report, never "Cumple".
TEST(Uhe1Ventana, SinTipoDeObraHE1NoAplicaEnPaginaNiInforme) {
  Ventana v("casa_D3");
  Edificio& e = *v.estado().EdificioActivo();
  DatosGenerales g = e.GetDatosGenerales();
  g.Modo_trabajo = ModoTrabajo::Existente;
  g.TipoCalculoHE = "";
  e.SetDatosGenerales(g);
  auto w = v.Abre();
  ASSERT_NE(w->Resultados(), nullptr);
  std::vector<std::pair<std::string, std::string>> pagina;  // where, text
  for (QLabel* l : {w->LabelKg, w->Labelnv50, w->Labelq_A3, w->LabelPTG, w->LabelCCG, w->LabelVMG})
    pagina.emplace_back(l->objectName().toStdString(), T(l));
  for (int i = 1; i <= 13; ++i)
    pagina.emplace_back("U " + std::to_string(i), w->SGValorMaximo->item(i, 3)->text().toStdString());
  for (int i = 1; i <= 7; ++i)
    pagina.emplace_back("PT " + std::to_string(i), w->SGPuentes->item(i, 4)->text().toStdString());
  for (int i = 2; i < w->SGCondensacion->rowCount(); i += 2)
    pagina.emplace_back("C " + std::to_string(i), w->SGCondensacion->item(i, 15)->text().toStdString());
  for (const auto& [donde, texto] : pagina) EXPECT_EQ(Clase(texto), "no aplicable") << donde << ": " << texto;
  EXPECT_FALSE(THE1::TabResaltada(w->PageControl4, w->TGeneral));

  v.estado().FicheroProyecto = v.v.programa.carpeta() / "proyectos" / "casa_D3.xml";
  const informe::Preparado p = informe::PreparaInforme(v.estado(), informe::Clase::InformeHE, "EXISTENTE");
  ASSERT_TRUE(p.trabajo) << p.mensaje;
  const std::string& html = p.trabajo->contenido;
  for (const char* fila :
       {"Coeficiente global de transmisión de calor K", "Control solar q", "Relación del cambio de aire a 50 Pa",
        "Muros en contacto con el aire exterior", "Huecos y lucernarios [W", "Permeabilidad al aire de los huecos [m"})
    EXPECT_EQ(Clase(VeredictoInforme(html, fila)), "no aplicable") << fila;
  // TALVO_CAPTURAS / TALVO_GUARDA_INFORMES=folder keep the HE1 pages and the PDF to look at.
  if (const char* d = std::getenv("TALVO_CAPTURAS")) {
    w->setWindowState(Qt::WindowNoState);
    w->show();
    w->PageControl4->setCurrentWidget(w->TGeneral);
    for (int i = 0; i < w->PageControl5->count(); ++i) {
      w->PageControl5->setCurrentIndex(i);
      for (int k = 0; k < 10; ++k) QApplication::processEvents();
      w->grab().save(QString("%1/he_sin_obra_HE1_%2.png").arg(QString::fromUtf8(d)).arg(i));
    }
  }
  if (const char* d = std::getenv("TALVO_GUARDA_INFORMES")) {
    const informe::ResultadoInforme r = informe::EscribeInforme(*p.trabajo);
    ASSERT_TRUE(r.escrito) << r.mensaje;
    std::filesystem::copy_file(p.trabajo->pdf, std::filesystem::path(d) / "casa_D3_sin_obra_HE.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST(Uhe1Ventana, SinCambiosNoSeVuelveACalcular) {
  Ventana v("casa_D3");
  const cumplimiento::ResultadosHE* primera = nullptr;
  {
    auto w = v.Abre();
    ASSERT_TRUE(w->Calculado());
    primera = w->Resultados();
  }
  auto w = v.Abre();
  EXPECT_FALSE(w->Calculado());
  EXPECT_EQ(w->Resultados(), primera);
  PaginasDe(*w, *w->Resultados());
  // A change of the building's data calculates again.
  DatosGenerales g = v.estado().EdificioActivo()->GetDatosGenerales();
  g.PotPico_FV = 7;
  v.estado().EdificioActivo()->SetDatosGenerales(g);
  auto otra = v.Abre();
  EXPECT_TRUE(otra->Calculado());
  EXPECT_EQ(otra->Resultados()->he5.instalada, 7.0);
}

TEST(Uhe1Ventana, CambioDeEdificioRefrescaCadaPagina) {
  Ventana v("oficina_C2");
  // A change of use: HE3 judges the lighting (HE3 section 1).
  DatosGenerales base = v.estado().EdificioActivo()->GetDatosGenerales();
  base.TipoCalculoHE = "Cambio de uso";
  v.estado().EdificioActivo()->SetDatosGenerales(base);
  v.v.form->DuplicarEdificio();
  // The improved office: photovoltaics and a lighting power above its limit.
  Edificio& mejorado = *v.estado().GestorEdificios->m_nuevo;
  DatosGenerales g = mejorado.GetDatosGenerales();
  g.TipoCalculoHE = "Cambio de uso";
  g.PotPico_FV = 123;
  g.EPotIluMax = 99;
  mejorado.SetDatosGenerales(g);
  v.v.form->CambiaEdificio(0);
  auto w = v.Abre();
  const std::string he3Base = T(w->LabelHE3[2]);
  ASSERT_TRUE(w->RGEdificio->isVisibleTo(w.get()));
  w->RGEdificioItems->button(1)->setChecked(true);
  w->RGEdificioClick();
  EXPECT_EQ(v.estado().EdificioActivo(), &mejorado);
  ASSERT_NE(w->Resultados(), nullptr);
  EXPECT_EQ(w->Resultados()->he5.instalada, 123.0);
  PaginasDe(*w, *w->Resultados());
  EXPECT_NE(T(w->LabelHE3[2]), he3Base);
  EXPECT_EQ(T(w->LabelHE3[3]), "No cumple");
  EXPECT_TRUE(THE1::TabResaltada(w->PageControl4, w->TabSheet4));
}

// The tables go into the run's own folder, never into the program's.
TEST(Uhe1Ventana, EscrituraFallidaSeAvisaYNoCambiaNada) {
  Ventana v("casa_D3");
  const auto db = engine::tabla_horaria::CarpetaTablas();
  pruebas::writeFile(db / "Condensacion.xml", "<?xml version=\"1.0\"?><CONDENSACION/>");
  const std::string antes = pruebas::readFile(db / "Condensacion.xml");
  v.v.rec.messages.clear();
  engine::tabla_horaria::OlvidaAvisoTablas();
  platform::injectWriteFailure([](const std::filesystem::path&) { return EROFS; });
  auto w = v.Abre();
  platform::injectWriteFailure({});
  ASSERT_NE(w->Resultados(), nullptr);
  PaginasDe(*w, *w->Resultados());
  EXPECT_EQ(pruebas::readFile(db / "Condensacion.xml"), antes);
  bool avisado = false;
  for (const std::string& t : v.v.rec.texts())
    avisado = avisado || t.find("tablas de resultados HE1") != std::string::npos;
  EXPECT_TRUE(avisado) << ::testing::PrintToString(v.v.rec.texts());
  EXPECT_FALSE(std::filesystem::exists(v.estado().CarpetaPrograma / "database" / "Condensacion.xml"));
}

// The fixture house with the program's own town and capital tables (the window tests'
// reduced town table has no Madrid, so its solar zone stays empty there).
// The tables are in place before the main window reads them.
struct CasaConTablasDelPrograma {
  CasaConTablasDelPrograma() {
    for (const char* n : {"Capitales.xml", "ZONACLIMATICATEMPYRAD.xml"})
      std::filesystem::copy_file(pruebas::programa() / "database" / n, programa.carpeta() / "database" / n,
                                 std::filesystem::copy_options::overwrite_existing);
    previo = platform::qt::setModalHook([](QDialog&) { return 0; });
    form = std::make_unique<TForm1>(programa.carpeta(), programa.carpeta());
    EXPECT_TRUE(lector::AbreProyecto(form->Estado(), pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
    w = std::make_unique<THE1>(form->Estado(), *form);
    w->FormCreate();
  }
  ~CasaConTablasDelPrograma() {
    w.reset();
    form.reset();
    platform::qt::setModalHook(previo);
  }
  platform::RecordingDialog rec;
  pruebas::ProgramaPrueba programa;
  platform::qt::ModalHook previo;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<THE1> w;
};

// The HE4 page shows the mains water and the solar zone of the building's town.
TEST(Uhe1Ventana, HE4MuestraElAguaDeRedYLaZonaDelEdificio) {
  CasaConTablasDelPrograma c;
  const Edificio& e = *c.form->Estado().EdificioActivo();
  const float red = e.GetDatosAguaRed()[DatosAguaRed::TemperaturaAguaRedAnual];
  EXPECT_GT(red, 5.0f);
  EXPECT_NEAR(c.w->EditTred->text().replace(',', '.').toDouble(), red, 0.051);
  EXPECT_FALSE(e.GetLocalizacion().zona_radiante.empty());
  EXPECT_EQ(c.w->EditZR->text().toStdString(), e.GetLocalizacion().zona_radiante);
}

// Pictures of every page for a person to look at (TALVO_CAPTURAS=folder, under Xvfb).
TEST(Uhe1Ventana, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  CasaConTablasDelPrograma c;
  THE1* w = c.w.get();
  w->setWindowState(Qt::WindowNoState);
  w->resize(1366, 768);
  w->show();
  const auto guarda = [&](const QString& nombre) {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    w->grab().save(QString("%1/he_%2.png").arg(QString::fromUtf8(carpeta), nombre));
  };
  for (int i = 0; i < w->PageControl4->count(); ++i) {
    w->PageControl4->setCurrentIndex(i);
    guarda(w->PageControl4->tabText(i));
  }
  w->PageControl4->setCurrentWidget(w->TGeneral);
  for (int i = 0; i < w->PageControl5->count(); ++i) {
    w->PageControl5->setCurrentIndex(i);
    guarda("HE1_" + QString::number(i));
  }
  // The block's HE4 and HE5 pages: a heat pump's SCOP told, a minimum power.
  Ventana b("bloque_B4");
  auto wb = b.Abre();
  wb->setWindowState(Qt::WindowNoState);
  wb->show();
  for (QWidget* pagina : {static_cast<QWidget*>(wb->TabSheet5), static_cast<QWidget*>(wb->TabSheet6)}) {
    wb->PageControl4->setCurrentWidget(pagina);
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    wb->grab().save(QString("%1/he_bloque_%2.png")
                        .arg(QString::fromUtf8(carpeta), wb->PageControl4->tabText(wb->PageControl4->indexOf(pagina))));
  }
}

TEST(Uhe1Ventana, PestanasQueCierran) {
  struct Caso {
    int tab;
    Pagina pagina;
  };
  for (const Caso c :
       {Caso{0, Pagina::TituloAutor}, Caso{2, Pagina::Muros}, Caso{3, Pagina::Equipos}, Caso{4, Pagina::Resultados}}) {
    Ventana v("casa_D3");
    auto w = v.Abre();
    w->PageControl1->setCurrentIndex(c.tab);
    EXPECT_EQ(v.estado().PaginaSiguiente, c.pagina);
    EXPECT_FALSE(v.estado().SalirPrograma);
  }
}

}  // namespace
