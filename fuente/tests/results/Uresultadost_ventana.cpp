// The results window acting as a user: opening it certifies the fixture buildings and shows
// their letters; the building switch shows the other building's own results; the
// certificate command writes a file that validates; the export and the notes pages.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cerrno>
#include <cstdlib>

#include "../app/Uform1_apoyo.h"
#include "engine/calculo.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/ValidaEsquema.h"
#include "platform/Xml.h"
#include "platform/qt/Controles.h"
#include "platform/qt/EntradaFecha.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "reports/Informe.h"
#include "results/Mejoras.h"
#include "results/Notas.h"
#include "results/Uresultadost.h"

namespace {

using pruebas::VentanaPrueba;

struct Resultados {
  explicit Resultados(const char* fixture)
      : Resultados(pruebas::fixtures() / "edificios" / (std::string(fixture) + ".xml")) {}
  explicit Resultados(const std::filesystem::path& proyecto) {
    EstadoPrograma& e = v.form->Estado();
    EXPECT_TRUE(lector::AbreProyecto(e, proyecto).abierto) << proyecto;
    w = std::make_unique<TResultadosT>(e, *v.form);
    w->resize(1366, 768);
  }
  EstadoPrograma& estado() { return v.form->Estado(); }
  // The letters the rating display draws, in scale order.
  std::vector<std::string> Letras() const {
    std::vector<std::string> l;
    for (const EscalaDibujada& s : w->Calificacion()->Escalas()) l.push_back(s.visible ? s.letra : "oculta");
    return l;
  }
  VentanaPrueba v;
  std::unique_ptr<TResultadosT> w;
};

TEST(UresultadostVentana, CadaEdificioMuestraSusLetras) {
  {
    Resultados r("casa_D3");
    r.v.rec.messages.clear();
    r.w->FormCreate();
    ASSERT_TRUE(r.w->Certificado());
    // Heating and cooling demand, heating, cooling, hot water and total CO2: the demands and
    // the total are rated.
    const std::vector<std::string> letras = r.Letras();
    ASSERT_EQ(letras.size(), 6u);
    EXPECT_EQ(letras[0].size(), 1u);
    EXPECT_EQ(letras[1].size(), 1u);
    EXPECT_EQ(std::vector<std::string>(letras.begin() + 2, letras.end()), (std::vector<std::string>{"", "", "", "C"}));
    EXPECT_EQ(r.w->Calificacion()->Escalas().back().clase, 2);
    EXPECT_EQ(r.w->Label35->text().toStdString(), "Si se vuelve a certificar tarda unos segundos");
    // The certification took the screen; 1044 x 700 with its frame.
    r.w->setWindowState(Qt::WindowNoState);
    r.w->resize(QSize(1044, 700) - (r.w->frameGeometry().size() - r.w->size()));
    r.w->FormResize();
    EXPECT_EQ(std::make_pair(r.w->AnchoUtil, r.w->AltoUtil), std::make_pair(1024, 660));
    EXPECT_FALSE(r.w->TabSheet7->isVisibleTo(r.w.get()) && r.w->PageControl4->isTabVisible(3));
    // The reminder, once per program run.
    EXPECT_EQ(r.v.rec.messages.size(), 1u) << ::testing::PrintToString(r.v.rec.texts());
    EXPECT_FALSE(r.estado().RecordatorioCertificado);
  }
  {
    Resultados r("bloque_B4");
    r.w->FormCreate();
    ASSERT_TRUE(r.w->Certificado());
    for (const std::string& l : r.Letras()) EXPECT_EQ(l, "");
  }
  {
    Resultados r("oficina_C2");
    r.v.rec.messages.clear();
    r.w->FormCreate();
    ASSERT_TRUE(r.w->Certificado());
    const std::vector<std::string> letras = r.Letras();
    ASSERT_EQ(letras.size(), 7u);  // with the lighting scale
    for (std::size_t k = 0; k < letras.size(); ++k) {
      if (k != 1) {
        EXPECT_EQ(letras[k].size(), 1u) << k << " " << letras[k];
      }
    }
    // The panel of each rated scale stands on the row of its letter; a "-" of the table
    // (no reference) is not rated: no class, and no message about it.
    for (const EscalaDibujada& s : r.w->Calificacion()->Escalas())
      EXPECT_EQ(s.clase, s.letra.empty() ? -1 : s.letra[0] - 'A') << s.titulo;
    for (const std::string& t : r.v.rec.texts()) EXPECT_NE(t.find("Se recuerda"), std::string::npos) << t;
    // The table's letter of the global primary energy is the one drawn.
    EXPECT_EQ(r.w->Tabla()[19][4], letras.back());
    EXPECT_TRUE(r.w->PageControl4->isTabVisible(r.w->PageControl4->indexOf(r.w->TabSheet7)));
    // Switching to primary energy redraws the lower scales from their own rows.
    platform::qt::SeleccionaGrupo(r.w->RGCalificacion, 1);
    r.w->MuestraCalificacion();
    EXPECT_EQ(r.Letras().back(), r.w->Tabla()[19][4]);
  }
}

TEST(UresultadostVentana, DisposicionAlRedimensionar) {
  const DisposicionResultados d = Disposicion({1044, 700});
  EXPECT_EQ(std::make_pair(d.ancho, d.alto), std::make_pair(1024, 660));
  EXPECT_EQ(d.chart8, QSize(768, 550));
  EXPECT_EQ(d.chart5D, QSize(820, 550));
  EXPECT_EQ(d.sgResultados, QSize(768, 495));
  EXPECT_EQ(d.izquierdaBarra, 674);
  EXPECT_EQ(d.izquierdaEdificio, 767);
  EXPECT_EQ(d.izquierdaAnalisis, 667);
}

TEST(UresultadostVentana, CambiarDeEdificioMuestraSusResultados) {
  Resultados r("casa_D3");
  r.w->FormCreate();
  ASSERT_EQ(r.Letras().back(), "C");
  // An improved building with far more glass: its own run gives its own figures.
  r.v.form->DuplicarEdificio();
  Edificio& mejorado = *r.estado().EdificioActivo();
  DatosGenerales dg = mejorado.GetDatosGenerales();
  dg.ConsumoAgua_litros_dia *= 8;
  mejorado.SetDatosGenerales(dg);
  mejorado.GetCalculo()->RecargaDatos();
  mejorado.GetCalculo()->Calcula(r.estado().MapaElementos, "Todo");
  const std::string letraMejorado = mejorado.GetCalculo()->GetBaseCalculo().LetraEmiTotal;
  r.v.form->CambiaEdificio(0);
  r.w->MuestraCalificacion();
  platform::qt::SeleccionaGrupo(r.w->RGEdificioItems, 1);
  r.w->RGEdificioClick();
  EXPECT_EQ(r.estado().EdificioActivo(), &mejorado);
  EXPECT_EQ(r.Letras().back(), letraMejorado);
  EXPECT_NE(r.w->Tabla()[9][1], "");
  platform::qt::SeleccionaGrupo(r.w->RGEdificioItems, 0);
  r.w->RGEdificioClick();
  EXPECT_EQ(r.Letras().back(), "C");
}

// The window takes the main window's caption, and shows its results, improvements and
// visits pages for a certification only.
TEST(UresultadostVentana, TituloYPestanasSegunElObjetivo) {
  for (const char* objetivo : {"Certificacion", "CertificacionSolo", "Simulacion"}) {
    Resultados r("casa_D3");
    r.estado().FicheroProyecto = "casa_D3.xml";
    r.v.form->PonTitulo();
    DatosGenerales dg = r.estado().EdificioActivo()->GetDatosGenerales();
    dg.Tiposimulacion = ObjetivoDeTexto(objetivo);
    r.estado().EdificioActivo()->SetDatosGenerales(dg);
    r.w->FormCreate();
    ASSERT_TRUE(r.w->Certificado()) << objetivo;
    EXPECT_EQ(r.w->windowTitle().toStdString(), "casa_D3.xml");
    const bool certifica = std::string(objetivo) != "Simulacion";
    for (QWidget* t : {r.w->TabSheet3, r.w->TabSheet1})
      EXPECT_EQ(r.w->PageControl4->isTabVisible(r.w->PageControl4->indexOf(t)), certifica) << objetivo;
  }
}

void DatosAdministrativos(Edificio& e) {
  DatosGenerales dg = e.GetDatosGenerales();
  dg.Certificador_NIF = "00000000T";
  for (std::string* t :
       {&dg.Certificador_Nombre, &dg.Certificador_Empresa, &dg.Certificador_Direccion, &dg.Certificador_Profesion,
        &dg.Certificador_Provincia, &dg.Certificador_Localidad, &dg.Edificio_Titulo, &dg.Edificio_Direccion})
    *t = "Prueba";
  dg.Certificador_CP = dg.Edificio_CP = "28001";
  dg.Certificador_email = "prueba@example.com";
  dg.Certificador_Movil = "600000000";
  dg.ReferenciaCatastral = "0000000AA0000A0001AA";
  dg.AnoConstruccion = "1990";
  dg.NormativaVigente = "Anterior";
  e.SetDatosGenerales(dg);
}

TEST(UresultadostVentana, ElCertificadoSeEscribeYValida) {
  Resultados r("casa_D3");
  r.w->FormCreate();
  ASSERT_TRUE(r.w->Certificado());
  r.v.rec.messages.clear();
  // Without the administrative data: refused, no file.
  r.w->BitBtn6Click();
  ASSERT_EQ(r.v.rec.messages.size(), 1u);
  EXPECT_NE(r.v.rec.messages[0].text.find("No se genera el fichero"), std::string::npos);
  DatosAdministrativos(*r.estado().EdificioActivo());
  r.v.form->MuestraDatos();  // the save stores the title page into the building first
  r.w->MemosVisitas[0]->setPlainText("Visita de prueba");
  const std::filesystem::path destino = r.v.programa.carpeta() / "proyectos" / "casa.xml";
  const std::filesystem::path certificado = r.v.programa.carpeta() / "proyectos" / "casa_certi.xml";
  auto confirmado = [&] {
    for (const auto& m : r.v.rec.messages)
      if (m.text.find("Escrito en") != std::string::npos) return true;
    return false;
  };
  // The zone's table rates only the totals: the other letters are left out of the file,
  // which is written, validates and is confirmed.
  r.v.rec.fileAnswers.push_back(destino);
  r.v.rec.messages.clear();
  r.w->BitBtn6Click();
  ASSERT_TRUE(std::filesystem::exists(certificado)) << ::testing::PrintToString(r.v.rec.texts());
  const auto v = platform::validateAgainstSchema(certificado, RutaEsquemaCertificado(r.estado().CarpetaPrograma));
  EXPECT_TRUE(v.valid) << (v.issues.empty() ? "" : v.issues[0].message);
  EXPECT_FALSE(r.estado().EscribeCertificado);
  EXPECT_EQ(r.estado().NotasVisitas[0], "Visita de prueba");
  EXPECT_TRUE(confirmado());
  // The dialog said what it writes, and the confirmation names the file handed in; the
  // project itself was saved under the name chosen.
  ASSERT_FALSE(r.v.rec.questions.empty());
  EXPECT_NE(r.v.rec.questions.back().find("_certi.xml"), std::string::npos) << r.v.rec.questions.back();
  EXPECT_NE(r.v.rec.texts().back().find(certificado.string()), std::string::npos) << r.v.rec.texts().back();
  // MENDED: the visit the house holds without a date went out with an empty date and no word.
  EXPECT_NE(r.v.rec.texts().back().find("sin fecha de visita: Visita 1."), std::string::npos) << r.v.rec.texts().back();
  EXPECT_TRUE(std::filesystem::exists(destino));
  EXPECT_EQ(r.estado().FicheroProyecto, destino);
  // Unchanged since: written beside the project again, without asking.
  std::filesystem::remove(certificado);
  r.v.rec.clear();
  r.w->BitBtn6Click();
  EXPECT_TRUE(r.v.rec.questions.empty());
  EXPECT_TRUE(std::filesystem::exists(certificado));
  EXPECT_TRUE(confirmado());
  // Changed: the dialog asks again, and a cancelled one is not confirmed.
  r.w->MemosVisitas[0]->setPlainText("Otra visita");
  r.v.rec.clear();
  r.w->BitBtn6Click();  // no file answer: the dialog is cancelled
  EXPECT_EQ(r.v.rec.questions.size(), 1u);
  EXPECT_FALSE(confirmado());
}

// A pair saved and opened again files both its registry certificates with no other step,
// whichever building the window shows: the other one is certified for it. Both files carry
// the pair's one certifier and cadastral reference, typed while the improved building showed.
TEST(UresultadostVentana, UnParReabiertoEscribeSusDosCertificados) {
  pruebas::TempDir carpeta;
  const std::filesystem::path proyecto = carpeta / "casa.xml";
  std::filesystem::copy_file(pruebas::fixtures() / "edificios" / "casa_D3.xml", proyecto);
  {
    Resultados r(proyecto);
    DatosAdministrativos(*r.estado().EdificioActivo());
    r.v.form->MuestraDatos();
    r.v.form->DuplicarEdificio();
    ASSERT_NE(r.estado().GestorEdificios->m_nuevo, nullptr);
    ASSERT_EQ(r.estado().EdificioActivo(), r.estado().GestorEdificios->m_nuevo.get());
    r.v.form->ECertificadorNombre->setText("Certificadora Nueva");
    r.v.form->ERefCatastral->setText("1111111AA1111A0001AA");
    r.v.form->DateTimePicker1->setDate(QDate(2027, 1, 15));  // its change stores the page
    r.v.rec.fileAnswers.push_back(proyecto);
    ASSERT_TRUE(r.v.form->GuardarProyecto());
  }
  for (int mostrado : {0, 1}) {
    SCOPED_TRACE(mostrado == 0 ? "base" : "mejorado");
    Resultados r(proyecto);
    ASSERT_NE(r.estado().GestorEdificios->m_nuevo, nullptr);
    r.v.form->CambiaEdificio(mostrado);
    r.w->FormCreate();
    ASSERT_TRUE(r.w->Certificado());
    const std::vector<std::filesystem::path> ficheros = FicherosCertificado(r.estado());
    ASSERT_EQ(ficheros.size(), 2u);
    for (const auto& f : ficheros) std::filesystem::remove(f);
    r.v.rec.clear();
    r.v.rec.fileAnswers.push_back(proyecto);
    r.w->BitBtn6Click();
    ASSERT_FALSE(r.v.rec.texts().empty());
    EXPECT_NE(r.v.rec.texts().back().find("Escrito en"), std::string::npos) << r.v.rec.texts().back();
    for (const auto& f : ficheros) {
      SCOPED_TRACE(f.filename().string());
      ASSERT_TRUE(std::filesystem::exists(f));
      const std::string texto = pruebas::readFile(f);
      EXPECT_NE(texto.find("Certificadora Nueva"), std::string::npos);
      EXPECT_NE(texto.find("1111111AA1111A0001AA"), std::string::npos);
      const auto v = platform::validateAgainstSchema(f, RutaEsquemaCertificado(r.estado().CarpetaPrograma));
      EXPECT_TRUE(v.valid) << (v.issues.empty() ? "" : v.issues[0].message);
    }
    // Its print carries the certificate's date on its first page and in every page's footer.
    const informe::Preparado p = informe::PreparaInforme(r.estado(), informe::Clase::Certificado, "EXISTENTES");
    ASSERT_TRUE(p.trabajo) << p.mensaje;
    EXPECT_NE(p.trabajo->contenido.find("Fecha 15/01/2027"), std::string::npos);
    std::size_t fechas = 0;
    for (std::size_t i = p.trabajo->contenido.find("15/01/2027"); i != std::string::npos;
         i = p.trabajo->contenido.find("15/01/2027", i + 1))
      ++fechas;
    EXPECT_GE(fechas, 2u);
    EXPECT_EQ(p.trabajo->contenido.find(FechaDeHoy()), std::string::npos);
  }
}

// The registry file opened again, its measure still ticked but its study not kept: the
// command refuses before a file name is asked, with the print's reason, and the file
// opened keeps its measure; calculated again, the measure goes into the file.
TEST(UresultadostVentana, TrasAbrirSinCalcularLasMedidasNoSeEscribeElCertificado) {
  constexpr int kRanura = 11;
  pruebas::TempDir guardado;
  const std::filesystem::path certificado = guardado / "casa_certi.xml";
  const auto medidas = [](const std::filesystem::path& f) {
    const auto x = platform::openXml(f, "DatosEnergeticosDelEdificio");
    return x.ok ? x.root.child("MedidasDeMejora").childCount() : -1;
  };
  {
    Resultados r("casa_D3");
    r.w->FormCreate();
    ASSERT_TRUE(r.w->Certificado());
    DatosAdministrativos(*r.estado().EdificioActivo());
    r.v.form->MuestraDatos();
    EstudioModificaciones est = r.estado().EdificioActivo()->GetEstudioModificaciones();
    est.MejoraSeleccionada[kRanura] = 1;
    r.estado().EdificioActivo()->SetEstudioModificaciones(est);
    ASSERT_EQ(mejoras::EstudioMejoras(r.estado()).CalculaRanuras({1, kRanura}).evaluadas,
              (std::vector<int>{1, kRanura}));
    r.v.rec.fileAnswers.push_back(r.v.programa.carpeta() / "proyectos" / "casa.xml");
    r.w->BitBtn6Click();
    std::filesystem::copy_file(r.v.programa.carpeta() / "proyectos" / "casa_certi.xml", certificado);
  }
  ASSERT_EQ(medidas(certificado), 1);

  Resultados r(certificado);
  r.v.form->MuestraDatos();  // the title page shows the file opened, as after "Abrir"
  r.w->FormCreate();
  ASSERT_TRUE(r.w->Certificado());
  Edificio& e = *r.estado().EdificioActivo();
  ASSERT_EQ(e.GetEstudioModificaciones().MejoraSeleccionada[kRanura], 1);
  const std::string antes = pruebas::readFile(certificado);
  const std::string motivo = MotivoMedidasElegidas(r.estado(), e);
  ASSERT_NE(motivo.find(MedidasMejoraEstandar(kRanura)), std::string::npos) << motivo;
  r.v.rec.clear();
  r.v.rec.fileAnswers.push_back(certificado);
  r.w->BitBtn6Click();
  ASSERT_EQ(r.v.rec.messages.size(), 1u);
  EXPECT_EQ(r.v.rec.messages[0].text, "No se genera el fichero. " + motivo);
  EXPECT_TRUE(r.v.rec.questions.empty());  // no file name was asked for
  EXPECT_EQ(pruebas::readFile(certificado), antes);
  // The print refuses with the same reason.
  EXPECT_EQ(informe::PreparaInforme(r.estado(), informe::Clase::Certificado, "EXISTENTES").mensaje, motivo);

  // Calculated again: written, with its measure, where the confirmation says.
  ASSERT_EQ(mejoras::EstudioMejoras(r.estado()).CalculaRanuras({1, kRanura}).evaluadas, (std::vector<int>{1, kRanura}));
  r.v.rec.clear();
  r.v.rec.fileAnswers.push_back(certificado);
  r.w->BitBtn6Click();
  const std::vector<std::string> textos = r.v.rec.texts();
  ASSERT_FALSE(textos.empty());
  const std::string& confirmado = textos.back();
  ASSERT_NE(confirmado.find("Escrito en"), std::string::npos) << confirmado;
  const std::size_t desde = confirmado.find('\n') + 1;
  const std::filesystem::path escrito = confirmado.substr(desde, confirmado.find('\n', desde) - desde);
  EXPECT_EQ(medidas(escrito), 1) << escrito;
}

// A zone and type without a global scale: refused before a file name is asked, naming them.
TEST(UresultadostVentana, SinEscalaGlobalNoHayCertificado) {
  Resultados r("bloque_B4");
  r.w->FormCreate();
  ASSERT_TRUE(r.w->Certificado());
  DatosAdministrativos(*r.estado().EdificioActivo());
  r.v.rec.messages.clear();
  r.v.rec.fileAnswers.push_back(r.v.programa.carpeta() / "proyectos" / "bloque.xml");
  r.w->BitBtn6Click();
  EXPECT_FALSE(std::filesystem::exists(r.v.programa.carpeta() / "proyectos" / "bloque_certi.xml"));
  ASSERT_EQ(r.v.rec.messages.size(), 1u);
  const std::string& texto = r.v.rec.messages[0].text;
  for (const char* d : {"No se genera el fichero", "\"B4\" (Edificios en Bloque)",
                        "energía primaria no renovable global", "emisiones de CO2 globales"})
    EXPECT_NE(texto.find(d), std::string::npos) << texto;
  EXPECT_EQ(r.v.rec.fileAnswers.size(), 1u);  // no save dialog was shown
}

// A fixture project moved to another town, zone and building type.
std::filesystem::path Trasladado(const std::string& fixture, const std::filesystem::path& carpeta,
                                 const std::vector<std::pair<std::string, std::string>>& cambios) {
  std::string texto = pruebas::readFile(pruebas::fixtures() / "edificios" / (fixture + ".xml"));
  for (const auto& [elemento, valor] : cambios) {
    const std::string abre = "<" + elemento + " name=\"";
    const std::size_t i = texto.find(abre);
    EXPECT_NE(i, std::string::npos) << elemento;
    if (i == std::string::npos) continue;
    const std::size_t desde = i + abre.size();
    texto.replace(desde, texto.find('"', desde) - desde, valor);
  }
  const std::filesystem::path destino = carpeta / (fixture + "_trasladado.xml");
  pruebas::writeFile(destino, texto);
  return destino;
}

// The zones and types whose scales come from the certificates of the administration's
// procedures: the letters are drawn on the table's scales, and the certificate file carries
// them, rated as the registry reads them, and validates.
TEST(UresultadostVentana, EscalasDeLosCertificadosDanLetras) {
  using Escala = std::vector<float>;  // A|B .. F|G; empty where the zone and type have none
  struct Caso {
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> cambios;
    Escala ep, co2, calefaccion, refrigeracion;
  };
  const Caso casos[] = {
      {"casa_D3",
       {{"Provincia", "Vizcaya"},
        {"Ciudad", "Bilbao"},
        {"asnm", "19"},
        {"latitud", "43,26"},
        {"zona_temperatura", "C1"}},
       {35.8f, 58.1f, 90.0f, 138.4f, 254.1f, 305.0f},
       {8.1f, 13.1f, 20.3f, 31.1f, 58.3f, 73.4f},
       {19.7f, 32.0f, 49.5f, 76.2f, 125.7f, 147.0f},
       {}},
      {"bloque_B4",
       {{"Provincia", "Madrid"},
        {"Ciudad", "Madrid"},
        {"asnm", "657"},
        {"latitud", "40,41"},
        {"zona_temperatura", "D3"}},
       {37.1f, 60.1f, 93.2f, 143.3f, 298.1f, 336.8f},
       {8.4f, 13.6f, 21.1f, 32.4f, 66.3f, 79.6f},
       {11.7f, 27.0f, 48.7f, 81.6f, 144.1f, 157.1f},
       {5.5f, 8.9f, 13.9f, 21.3f, 26.3f, 32.4f}},
      // A dwelling in a block reads the block's scale.
      {"bloque_B4",
       {{"Tipologia_edificio", "2"},
        {"Provincia", "Lugo"},
        {"Ciudad", "Lugo"},
        {"asnm", "465"},
        {"latitud", "43,01"},
        {"zona_temperatura", "D1"}},
       {37.5f, 57.7f, 86.1f, 128.2f, 271.9f, 318.1f},
       {8.4f, 12.9f, 19.3f, 28.7f, 59.9f, 71.8f},
       {11.7f, 27.0f, 48.7f, 81.6f, 144.1f, 157.1f},
       {}},
      {"casa_D3",
       {{"Provincia", "Sevilla"},
        {"Ciudad", "Sevilla"},
        {"asnm", "11"},
        {"latitud", "37,39"},
        {"zona_temperatura", "B4"}},
       {29.1f, 50.2f, 81.9f, 128.6f, 243.7f, 292.5f},
       {6.7f, 11.6f, 19.0f, 29.8f, 58.4f, 71.8f},
       {9.7f, 18.4f, 31.1f, 49.9f, 83.6f, 102.8f},
       {13.9f, 20.0f, 28.4f, 41.4f, 50.9f, 62.6f}},
      {"casa_D3",
       {{"Provincia", "Barcelona"},
        {"Ciudad", "Barcelona"},
        {"asnm", "13"},
        {"latitud", "41,38"},
        {"zona_temperatura", "C2"}},
       {39.7f, 64.4f, 99.9f, 153.6f, 272.5f, 318.8f},
       {9.0f, 14.6f, 22.7f, 34.9f, 62.8f, 75.3f},
       {19.7f, 32.0f, 49.5f, 76.2f, 125.7f, 147.0f},
       {3.9f, 6.4f, 9.9f, 15.2f, 18.3f, 22.5f}},
      {"casa_D3",
       {{"Provincia", "Cáceres"},
        {"Ciudad", "Cáceres"},
        {"asnm", "457"},
        {"latitud", "39,47"},
        {"zona_temperatura", "C4"}},
       {38.8f, 67.0f, 109.3f, 171.6f, 305.1f, 384.4f},
       {8.9f, 15.3f, 25.0f, 39.3f, 70.8f, 87.1f},
       {19.7f, 32.0f, 49.5f, 76.2f, 125.7f, 147.0f},
       {13.9f, 20.0f, 28.4f, 41.4f, 50.9f, 62.6f}},
      {"casa_D3",
       {{"Provincia", "Valladolid"},
        {"Ciudad", "Valladolid"},
        {"asnm", "690"},
        {"latitud", "41,65"},
        {"zona_temperatura", "D2"}},
       {51.6f, 83.6f, 129.6f, 199.3f, 357.4f, 461.1f},
       {11.6f, 18.8f, 29.2f, 44.8f, 79.2f, 103.8f},
       {28.9f, 46.8f, 72.6f, 111.6f, 178.3f, 208.6f},
       {3.9f, 6.4f, 9.9f, 15.2f, 18.3f, 22.5f}},
      {"bloque_B4",
       {{"Tipologia_edificio", "2"},
        {"Provincia", "Cáceres"},
        {"Ciudad", "Cáceres"},
        {"asnm", "457"},
        {"latitud", "39,47"},
        {"zona_temperatura", "C4"}},
       {26.2f, 45.2f, 73.7f, 115.8f, 237.0f, 267.8f},
       {6.0f, 10.4f, 16.9f, 26.5f, 54.9f, 62.1f},
       {7.7f, 17.9f, 32.4f, 54.2f, 99.8f, 108.8f},
       {7.8f, 12.6f, 19.5f, 30.0f, 36.9f, 45.4f}},
      // A complete block of that zone reads the same scale.
      {"bloque_B4",
       {{"Provincia", "Cáceres"},
        {"Ciudad", "Cáceres"},
        {"asnm", "457"},
        {"latitud", "39,47"},
        {"zona_temperatura", "C4"}},
       {26.2f, 45.2f, 73.7f, 115.8f, 237.0f, 267.8f},
       {6.0f, 10.4f, 16.9f, 26.5f, 54.9f, 62.1f},
       {7.7f, 17.9f, 32.4f, 54.2f, 99.8f, 108.8f},
       {7.8f, 12.6f, 19.5f, 30.0f, 36.9f, 45.4f}},
      // The scales of the register's own export.
      {"casa_D3",
       {{"Provincia", "Lugo"}, {"Ciudad", "Lugo"}, {"asnm", "465"}, {"latitud", "43,01"}, {"zona_temperatura", "D1"}},
       {54.6f, 84.0f, 125.3f, 186.6f, 339.1f, 417.1f},
       {12.2f, 18.8f, 28.1f, 41.8f, 74.7f, 91.9f},
       {28.9f, 46.8f, 72.6f, 111.6f, 178.3f, 208.6f},
       {}},
      {"bloque_B4",
       {{"Provincia", "Valladolid"},
        {"Ciudad", "Valladolid"},
        {"asnm", "690"},
        {"latitud", "41,65"},
        {"zona_temperatura", "D2"}},
       {35.3f, 57.2f, 88.7f, 136.3f, 284.7f, 333.1f},
       {7.9f, 12.9f, 20.0f, 30.7f, 63.0f, 73.7f},
       {11.7f, 27.0f, 48.7f, 81.6f, 144.1f, 157.1f},
       {2.1f, 3.9f, 6.6f, 10.6f, 12.8f, 15.7f}},
      {"bloque_B4",
       {{"Provincia", "Barcelona"},
        {"Ciudad", "Barcelona"},
        {"asnm", "13"},
        {"latitud", "41,38"},
        {"zona_temperatura", "C2"}},
       {26.8f, 43.4f, 67.3f, 103.5f, 212.9f, 240.5f},
       {6.1f, 9.9f, 15.3f, 23.5f, 49.0f, 57.3f},
       {7.7f, 17.9f, 32.4f, 54.2f, 99.8f, 108.8f},
       {2.1f, 3.9f, 6.6f, 10.6f, 12.8f, 15.7f}},
      {"bloque_B4",
       {{"Provincia", "Burgos"},
        {"Ciudad", "Burgos"},
        {"asnm", "861"},
        {"latitud", "42,34"},
        {"zona_temperatura", "E1"}},
       {46.9f, 72.1f, 107.5f, 160.1f, 358.8f, 419.8f},
       {10.4f, 16.1f, 24.0f, 35.7f, 82.9f, 97.0f},
       {15.7f, 36.3f, 65.5f, 109.6f, 189.5f, 206.5f},
       {}},
      {"bloque_B4",
       {{"Provincia", "Vizcaya"},
        {"Ciudad", "Bilbao"},
        {"asnm", "19"},
        {"latitud", "43,26"},
        {"zona_temperatura", "C1"}},
       {24.2f, 39.2f, 60.7f, 93.4f, 200.0f, 226.0f},
       {5.4f, 8.8f, 13.7f, 21.0f, 45.9f, 55.0f},
       {7.7f, 17.9f, 32.4f, 54.2f, 99.8f, 108.8f},
       {}},
      // Melilla reads the peninsular table: its zone A3 rates primary energy alone, so no
      // certificate file can be written for it.
      {"casa_D3",
       {{"Provincia", "Melilla"},
        {"Ciudad", "Melilla"},
        {"asnm", "15"},
        {"latitud", "35,29"},
        {"zona_temperatura", "A3"}},
       {19.1f, 36.3f, 61.4f, 98.4f, 181.8f, 212.7f},
       {},
       {},
       {}},
  };
  for (const Caso& c : casos) {
    pruebas::TempDir tmp;
    Resultados r(Trasladado(c.fixture, tmp.path(), c.cambios));
    const std::string zona = r.estado().EdificioActivo()->GetLocalizacion().zona_temperatura;
    SCOPED_TRACE(zona);
    r.w->FormCreate();
    ASSERT_TRUE(r.w->Certificado()) << ::testing::PrintToString(r.v.rec.texts());
    // Drawn: the scale of each indicator the table rates, with its letter.
    auto dibujada = [](const EscalaDibujada& d, const Escala& l) {
      if (l.empty()) {
        EXPECT_FALSE(d.visible && d.establecida) << d.titulo;
        return;
      }
      EXPECT_TRUE(d.visible && d.establecida) << d.titulo;
      EXPECT_EQ(d.letra.size(), 1u) << d.titulo;
      EXPECT_EQ(d.clase, d.letra.empty() ? -2 : d.letra[0] - 'A') << d.titulo;
      for (std::size_t k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(d.limites[k], l[k]) << d.titulo << " " << k;
    };
    std::vector<EscalaDibujada> escalas = r.w->Calificacion()->Escalas();
    ASSERT_EQ(escalas.size(), 6u);
    dibujada(escalas[0], c.calefaccion);
    dibujada(escalas[1], c.refrigeracion);
    dibujada(escalas[5], c.co2);
    platform::qt::SeleccionaGrupo(r.w->RGCalificacion, 1);
    r.w->MuestraCalificacion();
    dibujada(r.w->Calificacion()->Escalas().back(), c.ep);
    if (c.co2.empty()) continue;  // no certificate file without both global scales

    DatosAdministrativos(*r.estado().EdificioActivo());
    r.v.form->MuestraDatos();
    const std::filesystem::path certificado = r.v.programa.carpeta() / "proyectos" / "trasladado_certi.xml";
    r.v.rec.fileAnswers.push_back(r.v.programa.carpeta() / "proyectos" / "trasladado.xml");
    r.v.rec.messages.clear();
    r.w->BitBtn6Click();
    ASSERT_TRUE(std::filesystem::exists(certificado)) << ::testing::PrintToString(r.v.rec.texts());
    const auto v = platform::validateAgainstSchema(certificado, RutaEsquemaCertificado(r.estado().CarpetaPrograma));
    EXPECT_TRUE(v.valid) << (v.issues.empty() ? "" : v.issues[0].message);

    const platform::XmlOpenResult x = platform::openXml(certificado, "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(x.ok);
    const platform::XmlNode cal = x.root.child("Calificacion");
    const platform::XmlNode demanda = x.root.child("Demanda").child("EdificioObjeto");
    const struct {
      platform::XmlNode valor, letra, escala;
      const Escala& limites;
    } escritas[] = {
        {x.root.child("EmisionesCO2").child("Global"), cal.child("EmisionesCO2").child("Global"),
         cal.child("EmisionesCO2").child("EscalaGlobal"), c.co2},
        {x.root.child("Consumo").child("EnergiaPrimariaNoRenovable").child("Global"),
         cal.child("EnergiaPrimariaNoRenovable").child("Global"),
         cal.child("EnergiaPrimariaNoRenovable").child("EscalaGlobal"), c.ep},
        {demanda.child("Calefaccion"), cal.child("Demanda").child("Calefaccion"),
         cal.child("Demanda").child("EscalaCalefaccion"), c.calefaccion},
        {demanda.child("Refrigeracion"), cal.child("Demanda").child("Refrigeracion"),
         cal.child("Demanda").child("EscalaRefrigeracion"), c.refrigeracion},
    };
    for (const auto& e : escritas) {
      if (e.limites.empty()) {
        EXPECT_TRUE(e.escala.isEmpty()) << e.escala.name();
        continue;
      }
      ASSERT_FALSE(e.valor.isEmpty() || e.letra.isEmpty() || e.escala.isEmpty());
      // The registry's reading: (X-1) <= value < X gives X, G at or above F.
      // The file's numbers as the registry reads them, whatever the locale.
      const auto numero = [](const std::string& t) { return platform::parseDouble(t).value_or(-1.0); };
      const double valor = numero(e.valor.text());
      std::string letra = "G";
      for (const char* k : {"F", "E", "D", "C", "B", "A"})
        if (valor < numero(e.escala.child(k).text())) letra = k;
      EXPECT_EQ(e.letra.text(), letra) << e.escala.name() << " at " << valor;
      for (std::size_t k = 0; k < 6; ++k)
        EXPECT_NEAR(numero(e.escala.child(static_cast<int>(k)).text()), e.limites[k], 1e-4) << e.escala.name();
    }
  }
}

// A close while the About panel shows only hides it; a closing command hides it and closes,
// so the window never stays open on a project it no longer shows.
TEST(UresultadostVentana, ElPanelAcercaDeNoRetieneLaVentana) {
  Resultados r("casa_D3");
  int cerrada = 0;
  QObject::connect(r.w.get(), &QDialog::rejected, [&] { ++cerrada; });
  r.w->PanelDIZOva->show();
  r.w->reject();
  EXPECT_TRUE(r.w->PanelDIZOva->isHidden());
  EXPECT_EQ(cerrada, 0);
  r.w->PanelDIZOva->show();
  r.v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  r.w->SBNuevoClick();
  EXPECT_TRUE(r.w->PanelDIZOva->isHidden());
  EXPECT_EQ(cerrada, 1);
  EXPECT_EQ(r.estado().PaginaSiguiente, Pagina::TituloAutor);
}

TEST(UresultadostVentana, ExportaVisitasYNotas) {
  Resultados r("oficina_C2");
  r.w->FormCreate();
  ASSERT_TRUE(r.w->Certificado());
  const std::filesystem::path fichero = r.v.programa.carpeta() / "proyectos" / "tabla.TXT";
  r.v.rec.fileAnswers.push_back(fichero);
  r.w->SpeedButton2Click();
  EXPECT_EQ(pruebas::readFile(fichero), resultados::TextoExportacion(r.w->Tabla()));
  // Overwriting asks first; "no" leaves the file.
  pruebas::writeFile(fichero, "antes");
  r.v.rec.fileAnswers.push_back(fichero);
  r.v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  r.w->SpeedButton2Click();
  EXPECT_EQ(pruebas::readFile(fichero), "antes");
  // A write that fails is said, and the earlier file stays whole.
  platform::injectWriteFailure([&](const std::filesystem::path& p) { return p == fichero ? ENOSPC : 0; });
  r.v.rec.fileAnswers.push_back(fichero);
  r.v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
  r.v.rec.messages.clear();
  r.w->SpeedButton2Click();
  platform::injectWriteFailure({});
  EXPECT_EQ(pruebas::readFile(fichero), "antes");
  ASSERT_EQ(r.v.rec.messages.size(), 1u);
  EXPECT_NE(r.v.rec.messages[0].text.find("No se pudo escribir"), std::string::npos);

  // Showing the visits page shows no date for a visit without one and stores nothing
  // (MENDED: it stored today's, then showed today's, a date nobody entered); picking a number
  // of visits stores the dates shown, none for the visit without one.
  DatosGenerales antes = r.estado().EdificioActivo()->GetDatosGenerales();
  antes.FechaVisita = {"", "03/02/2026", ""};
  r.estado().EdificioActivo()->SetDatosGenerales(antes);
  r.w->TabSheet1Show();
  EXPECT_EQ(r.w->Fechas[0]->text().trimmed(), "");
  EXPECT_EQ(r.w->Fechas[1]->text(), "03/02/2026");
  EXPECT_EQ(r.estado().EdificioActivo()->GetDatosGenerales().FechaVisita,
            (std::array<std::string, 3>{"", "03/02/2026", ""}));
  // The calendar of the visit without a date opens at today's month (it opened at 1900),
  // the dated one at its date; closing it with nothing picked stores nothing.
  const QDate hoy = QDate::currentDate();
  struct Calendario {
    int visita, anio, mes;
  };
  for (const Calendario& c : {Calendario{0, hoy.year(), hoy.month()}, Calendario{1, 2026, 2}}) {
    SCOPED_TRACE(c.visita);
    platform::qt::EntradaFecha* f = r.w->Fechas[static_cast<std::size_t>(c.visita)];
    f->Boton()->click();
    QCalendarWidget* cal = f->calendarWidget();
    ASSERT_TRUE(cal->isVisible());
    EXPECT_EQ(cal->yearShown(), c.anio);
    EXPECT_EQ(cal->monthShown(), c.mes);
    cal->window()->close();
    QApplication::processEvents();
    EXPECT_EQ(r.estado().EdificioActivo()->GetDatosGenerales().FechaVisita,
              (std::array<std::string, 3>{"", "03/02/2026", ""}));
    EXPECT_EQ(r.w->Fechas[0]->text().trimmed(), "");
  }
  r.w->CBVisitas->setCurrentIndex(1);
  r.w->CBVisitasChange();
  const DatosGenerales despues = r.estado().EdificioActivo()->GetDatosGenerales();
  EXPECT_FLOAT_EQ(despues.VisitasAdicionales, 1);
  EXPECT_EQ(despues.FechaVisita[0], "");
  EXPECT_EQ(despues.FechaVisita[1], "03/02/2026");
  EXPECT_EQ(despues.FechaVisita[2], "");
  // Eleven lines in a note: cut to ten with the message.
  QStringList once;
  for (int i = 1; i <= 11; ++i) once << QString("linea %1").arg(i);
  r.w->MemosMejora[0]->setPlainText(once.join('\n'));
  r.v.rec.messages.clear();
  r.w->MemoExit(r.w->MemosMejora[0], &r.estado().NotasMejoras[0]);
  ASSERT_EQ(r.v.rec.messages.size(), 1u);
  EXPECT_EQ(r.v.rec.messages[0].caption, "ATENCIÓN");
  EXPECT_EQ(r.estado().NotasMejoras[9], "linea 10");
  EXPECT_EQ(r.w->MemosMejora[0]->document()->blockCount(), 10);
}

// What the certifier typed in an earlier session reaches every file although the pages
// that hold it are never opened: every command copies the memos back first.
TEST(UresultadostVentana, NotasYFechasSobrevivenSinAbrirSusPaginas) {
  VentanaPrueba v;
  EstadoPrograma& e = v.form->Estado();
  ASSERT_TRUE(lector::AbreProyecto(e, pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  e.NotasVisitas[0] = "Inspección de la fachada";
  e.NotasVisitas[2] = "Caldera revisada";
  e.NotasMejoras[10] = "Aislar la cubierta";
  DatosGenerales d = e.EdificioActivo()->GetDatosGenerales();
  d.FechaVisita[0] = "03/02/2026";
  e.EdificioActivo()->SetDatosGenerales(d);
  const std::filesystem::path fichero = v.programa.carpeta() / "proyectos" / "notas.xml";
  std::string error;
  ControlesVentanaPrincipal controles;
  controles.Fecha = "17/12/2026";
  ASSERT_TRUE(GuardaXML(fichero, e, controles, {}, nullptr, &error)) << error;
  e.NotasVisitas.fill({});
  e.NotasMejoras.fill({});
  ASSERT_TRUE(lector::AbreProyecto(e, fichero).abierto);

  TResultadosT w(e, *v.form);
  w.resize(1366, 768);
  w.FormCreate();
  ASSERT_TRUE(w.Certificado());
  w.CopiaTextosVisitas();  // the first step of "Guardar", "Imprimir" and the certificate file
  EXPECT_EQ(e.NotasVisitas[0], "Inspección de la fachada");
  EXPECT_EQ(e.NotasVisitas[1], "");
  EXPECT_EQ(e.NotasVisitas[2], "Caldera revisada");
  EXPECT_EQ(e.NotasMejoras[10], "Aislar la cubierta");
  EXPECT_EQ(e.EdificioActivo()->GetDatosGenerales().FechaVisita[0], "03/02/2026");
  const informe::Preparado p = informe::PreparaInforme(e, informe::Clase::Certificado, "EXISTENTES");
  ASSERT_TRUE(p.trabajo) << p.mensaje;
  for (const char* t : {"Inspección de la fachada", "Caldera revisada", "03/02/2026"})
    EXPECT_NE(p.trabajo->contenido.find(t), std::string::npos) << t;
}

TEST(UresultadostVentana, Captura) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  for (const char* f : {"casa_D3", "oficina_C2"}) {
    Resultados r(f);
    r.w->show();
    r.w->FormCreate();
    QApplication::processEvents();
    for (int p = 0; p < r.w->PageControl4->count(); ++p) {
      if (!r.w->PageControl4->isTabVisible(p)) continue;
      r.w->PageControl4->setCurrentIndex(p);
      QApplication::processEvents();
      r.w->grab().save(QString("%1/resultados_%2_%3.png").arg(QString::fromUtf8(carpeta), f).arg(p));
    }
  }
}

}  // namespace
