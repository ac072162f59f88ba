// The use profiles page and the help of the building window, acting as a
// user: move through the grids, type into the editors, copy, commit; press the
// help buttons. Cases marked MENDED differ from the original behaviour on purpose.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cmath>
#include <map>
#include <set>

#include "../app/Uform1_apoyo.h"
#include "building/PerfilesPagina.h"
#include "building/Uedificio.h"
#include "engine/PerfilesUso.h"
#include "model/Edificio.h"

namespace {

using pruebas::VentanaPrueba;

void Tecla(QWidget* w, int tecla, const QString& texto = {}) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &suelta);
}

// The building window on the profiles tab, with the program's help pictures.
struct Perfiles {
  explicit Perfiles(VentanaPrueba& v, const char* objetivo, int uso = 0) : estado(v.form->Estado()) {
    std::error_code ec;
    std::filesystem::create_directory_symlink(pruebas::programa() / "bmp", v.programa.carpeta() / "bmp", ec);
    DatosGenerales g = Activo().GetDatosGenerales();
    if (objetivo) g.Tiposimulacion = ObjetivoDeTexto(objetivo);  // none: the new project's own
    g.Tipologia_edificio = uso;
    Activo().SetDatosGenerales(g);
    estado.PaginaSiguiente = Pagina::Global;
    w = std::make_unique<TDefEdificio>(estado, *v.form);
    w->resize(1366, 768);
    w->show();
    QApplication::setActiveWindow(w.get());
    w->PageControl2->setCurrentWidget(w->TabSheet3);
    QApplication::processEvents();
  }
  ~Perfiles() { w.reset(); }
  Edificio& Activo() { return *estado.EdificioActivo(); }
  DatosGenerales Datos() { return Activo().GetDatosGenerales(); }
  void Foco(QWidget* e) {
    e->setFocus();
    QApplication::processEvents();
  }
  void Escribe(QLineEdit* e, const char* texto) {
    Foco(e);
    e->selectAll();
    for (QChar c : QString::fromUtf8(texto)) Tecla(e, 0, QString(c));
  }
  std::string Celda(QTableWidget* t, int fila, int columna) {
    auto* it = t->item(fila, columna);
    return it ? it->text().toStdString() : std::string();
  }
  EstadoPrograma& estado;
  std::unique_ptr<TDefEdificio> w;
};

TEST(UedificioPerfiles, NuevoProyectoNoSeEdita) {
  // A new project's objective is a certification, as its title page shows it.
  VentanaPrueba v;
  Perfiles p(v, nullptr);
  EXPECT_EQ(p.Datos().Tiposimulacion, ObjetivoCalculo::Certificacion);  // MENDED: held as shown
  for (int c = 1; c <= 3; ++c) EXPECT_FALSE(p.w->SGUso[c]->isEnabled());
  EXPECT_FALSE(p.w->BitBtn63->isVisible());
  EXPECT_FALSE(p.w->PageControl3->isTabVisible(p.w->PageControl3->indexOf(p.w->TabSheet6)));
  EXPECT_FALSE(p.w->PageControl3->isTabVisible(p.w->PageControl3->indexOf(p.w->TabSheet8)));
}

// Relative luminance of a colour on screen, and the contrast of two (1 to 21).
double Luminancia(QColor c) {
  const auto lineal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}
double Contraste(QColor a, QColor b) {
  const double la = Luminancia(a), lb = Luminancia(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The darkest and the most common pixel of a cell as the grid paints it: its text and its ground.
std::pair<QColor, QColor> TextoYFondo(QTableWidget* t, int fila, int columna) {
  const QImage im = t->viewport()->grab(t->visualItemRect(t->item(fila, columna))).toImage();
  std::map<QRgb, int> cuenta;
  QColor texto = Qt::white;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) {
      const QColor c = im.pixelColor(x, y);
      ++cuenta[c.rgb()];
      if (Luminancia(c) < Luminancia(texto)) texto = c;
    }
  const auto fondo =
      std::max_element(cuenta.begin(), cuenta.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return {texto, QColor::fromRgb(fondo->first)};
}

TEST(UedificioPerfiles, ResidencialEnCertificacionNoSeEdita) {
  VentanaPrueba v;
  Perfiles p(v, "Certificacion");
  for (int c = 1; c <= 3; ++c) EXPECT_FALSE(p.w->SGUso[c]->isEnabled());
  EXPECT_FALSE(p.w->SGControlMeses->isEnabled());
  EXPECT_FALSE(p.w->BitBtn63->isVisible());
  EXPECT_FALSE(p.w->GBCambioValores->isVisible());
  EXPECT_FALSE(p.w->GBValoresUsoMax->isVisible());
  EXPECT_FALSE(p.w->PageControl3->isTabVisible(p.w->PageControl3->indexOf(p.w->TabSheet6)));
  EXPECT_FALSE(p.w->BotonCopia[0]->isVisible());
  EXPECT_EQ(p.w->SGUso[1]->palette().color(QPalette::Base), QColor(192, 192, 192));
  // Locked, and read as well as typed text: every grid's values and captions stand out on
  // the grey as an enabled grid's do (4.5:1 at least).
  for (QTableWidget* t : {p.w->SGUso[1], p.w->SGUso[2], p.w->SGUso[3], p.w->SGControlMeses})
    for (const auto& [fila, columna] : {std::pair{1, 1}, std::pair{1, 0}}) {
      SCOPED_TRACE(t->objectName().toStdString() + " " + std::to_string(fila) + "," + std::to_string(columna));
      ASSERT_NE(t->item(fila, columna), nullptr);
      ASSERT_FALSE(t->item(fila, columna)->text().isEmpty());
      const auto [texto, fondo] = TextoYFondo(t, fila, columna);
      EXPECT_GE(Contraste(texto, fondo), 4.5) << texto.name().toStdString() << " on " << fondo.name().toStdString();
    }
  // Shaped and filled all the same: header hours, captions, values with two decimals.
  EXPECT_EQ(p.Celda(p.w->SGUso[1], 0, 24), "24h");
  EXPECT_EQ(p.Celda(p.w->SGUso[1], 1, 0), "Ocup.Sen.(W/m2)");
  EXPECT_EQ(p.Celda(p.w->SGUso[2], 0, 0), "Ocup.Sen.(W/m2)");
  EXPECT_EQ(p.Celda(p.w->SGUso[1], 1, 1), edificio::TextoPerfil(p.Datos().Perfil(PerfilC1, 1, 1), 2, ','));
  EXPECT_EQ(p.Celda(p.w->SGControlMeses, 0, 10), "Octubre");
  EXPECT_EQ(p.Celda(p.w->SGControlMeses, 1, 1), p.Datos().AccionMes[1]);
}

TEST(UedificioPerfiles, EditarCopiarYAceptarCambiaSoloEsosValores) {
  VentanaPrueba v;
  Perfiles p(v, "Simulacion");
  const DatosGenerales antes = p.Datos();
  ASSERT_EQ(antes.CalendarioAnual[1], 1);
  TDefEdificio& w = *p.w;
  EXPECT_TRUE(w.BitBtn63->isVisible());
  EXPECT_TRUE(w.PageControl3->isTabVisible(w.PageControl3->indexOf(w.TabSheet8)));

  // The user moves to "Laborable" row 1, 8h: the editor opens over it with its text.
  w.SGUso[1]->setCurrentCell(1, 8);
  ASSERT_TRUE(w.sEspesor[1]->isVisible());
  EXPECT_EQ(w.sEspesor[1]->text().toStdString(), p.Celda(w.SGUso[1], 1, 8));
  const QRect celda = w.SGUso[1]->visualRect(w.SGUso[1]->model()->index(1, 8));
  EXPECT_EQ(w.sEspesor[1]->pos(), w.SGUso[1]->viewport()->mapTo(w.TabSheet3, celda.topLeft()));
  p.Escribe(w.sEspesor[1], "12,5");
  // Moving to the next cell stores the typed text in the first and opens the editor on the second.
  w.SGUso[1]->setFocus();
  QApplication::processEvents();
  w.SGUso[1]->setCurrentCell(1, 9);
  EXPECT_EQ(p.Celda(w.SGUso[1], 1, 8), "12,5");
  EXPECT_EQ(w.sEspesor[1]->text().toStdString(), p.Celda(w.SGUso[1], 1, 9));
  // An editor opened on another grid hides the first one.
  w.SGUso[3]->setCurrentCell(0, 3);
  EXPECT_FALSE(w.sEspesor[1]->isVisible());
  EXPECT_TRUE(w.sEspesor[3]->isVisible());

  // "Copiar Laborable" beside "Sábado", then "Aceptar modificaciones".
  QPushButton* copia = w.findChild<QPushButton*>("Button8");
  ASSERT_TRUE(copia);
  copia->click();
  EXPECT_EQ(p.Celda(w.SGUso[2], 0, 8), "12,5");  // page row 1 is grid row 0 of "Sábado"
  w.BitBtn63->click();
  EXPECT_FALSE(w.sEspesor[3]->isVisible());

  DatosGenerales esperado = antes;
  esperado.Perfil(PerfilC1, 1, 8) = 12.5f;
  for (int k = 1; k <= 7; ++k)
    for (int h = 1; h <= 24; ++h) {
      const int g = edificio::GrupoDeFila(k);
      esperado.Perfil(g, 2, h) = edificio::ValorDeCelda(p.Celda(w.SGUso[1], k, h), 0.0f, g, antes.EsTerciario());
    }
  const DatosGenerales despues = p.Datos();
  EXPECT_EQ(despues, esperado);
  EXPECT_FLOAT_EQ(despues.Perfil(PerfilC1, 2, 8), 12.5f);

  // The calculation reads the committed page: Monday 1 January, hour 8.
  auto serie = std::make_unique<std::array<engine::SerieHoraria, 8>>();
  auto& s = *serie;
  engine::SeriesUso series{&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7]};
  engine::ExpandePerfiles(despues, series);
  EXPECT_FLOAT_EQ(s[0][8], 12.5f);
  EXPECT_FLOAT_EQ(s[0][9], despues.Perfil(PerfilC1, 1, 9));
}

TEST(UedificioPerfiles, ModoUnClicYTeclasDeFlecha) {
  VentanaPrueba v;
  Perfiles p(v, "Simulacion");
  TDefEdificio& w = *p.w;
  w.SGUso[1]->setCurrentCell(1, 1);
  ASSERT_TRUE(w.sEspesor[1]->isVisible());
  w.RBClick->click();
  EXPECT_FALSE(w.sEspesor[1]->isVisible());
  p.Escribe(w.ENuevoValor, "7");
  p.Foco(w.SGUso[1]);
  Tecla(w.SGUso[1], Qt::Key_Right);
  Tecla(w.SGUso[1], Qt::Key_Right);
  EXPECT_EQ(p.Celda(w.SGUso[1], 1, 2), "7");
  EXPECT_EQ(p.Celda(w.SGUso[1], 1, 3), "7");
  // Nothing reaches the building before the commit, and showing the tab again drops the edits.
  EXPECT_EQ(p.Datos().Perfil(PerfilC1, 1, 2),
            v.form->Estado().EdificioActivo()->GetDatosGenerales().Perfil(PerfilC1, 1, 2));
  w.PageControl2->setCurrentWidget(w.TabSheet1);
  w.PageControl2->setCurrentWidget(w.TabSheet3);
  EXPECT_EQ(p.Celda(w.SGUso[1], 1, 2), edificio::TextoPerfil(p.Datos().Perfil(PerfilC1, 1, 2), 2, ','));
}

TEST(UedificioPerfiles, CalendarioYControlMensual) {
  VentanaPrueba v;
  Perfiles p(v, "Simulacion");
  TDefEdificio& w = *p.w;
  w.PageControl3->setCurrentWidget(w.TabSheet7);
  EXPECT_FALSE(w.GBCambioValores->isVisible());
  EXPECT_EQ(p.Celda(w.SGAno, 1, 1), "1");
  EXPECT_EQ(p.Celda(w.SGAno, 2, 4), "1");
  EXPECT_EQ(p.Celda(w.SGAno, 12, 36), "31");
  EXPECT_EQ(p.Celda(w.SGAno, 0, 37), "M");
  EXPECT_EQ(p.Celda(w.SGAno, 2, 32), "");
  const auto calendario = p.Datos().CalendarioAnual;

  // "Un mes" on a blank cell changes nothing.
  w.RGBloqueItems->button(2)->click();
  w.SGAno->setCurrentCell(2, 2);
  EXPECT_EQ(p.estado.CalendarioEdicion, calendario);
  // "Especial 1", "Un día concreto": 31 January, then the arrow key to 30 January.
  w.RGTipoDiaItems->button(4)->click();
  w.RGBloqueItems->button(0)->click();
  w.SGAno->setCurrentCell(1, 31);
  p.Foco(w.SGAno);
  Tecla(w.SGAno, Qt::Key_Left);
  EXPECT_EQ(p.estado.CalendarioEdicion[31], 4);
  EXPECT_EQ(p.estado.CalendarioEdicion[30], 4);
  EXPECT_EQ(p.estado.CalendarioEdicion[29], calendario[29]);
  EXPECT_EQ(p.Datos().CalendarioAnual, calendario);  // only the commit stores it

  // A month cell: the combo box opens over it on its item; a typed text goes in as typed.
  w.SGControlMeses->setCurrentCell(1, 3);
  ASSERT_TRUE(w.CBControl->isVisible());
  EXPECT_EQ(w.CBControl->currentText().toStdString(), p.Celda(w.SGControlMeses, 1, 3));
  w.CBControl->setCurrentIndex(3);
  EXPECT_EQ(p.Celda(w.SGControlMeses, 1, 3), "Nada");
  w.SGControlMeses->setCurrentCell(1, 4);
  w.CBControl->setEditText("Otra cosa");
  EXPECT_EQ(p.Celda(w.SGControlMeses, 1, 4), "Otra cosa");
  w.BitBtn63->click();
  EXPECT_FALSE(w.CBControl->isVisible());
  const DatosGenerales g = p.Datos();
  EXPECT_EQ(g.CalendarioAnual[31], 4);
  EXPECT_EQ(g.AccionMes[3], "Nada");
  EXPECT_EQ(g.AccionMes[4], "Otra cosa");
  // Hour by hour: 31 January follows "Especial 1"; March has no thermostat.
  auto serie = std::make_unique<std::array<engine::SerieHoraria, 8>>();
  auto& s = *serie;
  engine::SeriesUso series{&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7]};
  engine::ExpandePerfiles(g, series);
  EXPECT_FLOAT_EQ(s[0][30 * 24 + 10], g.Perfil(PerfilC1, 4, 10));
  EXPECT_FLOAT_EQ(s[5][30 * 24 + 10], g.Perfil(PerfilCTCh, 4, 10));
  const int marzo = (59 + 3) * 24 + 12;  // 4 March, 12h
  EXPECT_FLOAT_EQ(s[5][marzo], 0.0f);
  EXPECT_FLOAT_EQ(s[6][marzo], 0.0f);
  // Showing a day-type sub-page hides the combo box.
  w.SGControlMeses->setCurrentCell(1, 5);
  w.PageControl3->setCurrentWidget(w.TabSheet5);
  EXPECT_FALSE(w.CBControl->isVisible());
}

TEST(UedificioPerfiles, TerciarioMaximosYValoresSinCambiar) {
  VentanaPrueba v;
  {
    DatosGenerales g = v.form->Estado().EdificioActivo()->GetDatosGenerales();
    g.Perfil(PerfilC1, 1, 10) = 33.3f;
    g.Perfil(PerfilC1, 1, 12) = 40.0f;
    g.EPotIluMax = 10;
    g.Qescaparates = 0;
    v.form->Estado().EdificioActivo()->SetDatosGenerales(g);
  }
  Perfiles p(v, "CertificacionSolo", 4);
  TDefEdificio& w = *p.w;
  EXPECT_TRUE(w.GBValoresUsoMax->isVisible());
  EXPECT_FALSE(w.PageControl3->isTabVisible(w.PageControl3->indexOf(w.TabSheet6)));
  EXPECT_TRUE(w.SGUso[1]->isEnabled());
  EXPECT_EQ(p.Celda(w.SGUso[1], 2, 0), "Ocup.Lat.(%)");  // MENDED: row 2 is the latent occupancy
  EXPECT_EQ(p.Celda(w.SGUso[1], 1, 10), "33");
  // MENDED: the show stores nothing (it rewrote the lighting load from the power).
  EXPECT_FLOAT_EQ(p.Datos().Iluminacion, 0.0f);
  const float sensible = p.Datos().Sensibleocupantes;
  EXPECT_EQ(w.EQOCUPShL->text(), QLocale().toString(sensible, 'f', 2));

  // The equipment maximum: a decimal comma, then a value above 40.
  p.Escribe(w.EQEQhL, "12,5");
  p.Foco(w.EQOCUPShL);
  EXPECT_EQ(w.EQEQhL->text().toStdString(), "12,50");
  v.rec.clear();
  p.Escribe(w.EQEQhL, "45");
  p.Foco(w.EQOCUPShL);
  EXPECT_EQ(w.EQEQhL->text().toStdString(), "12,50");  // MENDED: the ratio it held stays
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_NE(v.rec.messages[0].text.find("se mantiene el valor anterior: 12,5"), std::string::npos);
  p.Escribe(w.EQEQhL, "12,5");
  p.Foco(w.EQOCUPShL);
  w.SGUso[1]->setCurrentCell(1, 11);
  p.Escribe(w.sEspesor[1], "50");
  p.Foco(w.SGUso[1]);
  // MENDED: a refused cell keeps what it held and shows it again, with one message.
  w.SGUso[1]->setCurrentCell(1, 12);
  p.Escribe(w.sEspesor[1], "12a");
  p.Foco(w.SGUso[1]);
  v.rec.clear();
  w.BitBtn63->click();
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_NE(v.rec.messages[0].text.find("se mantiene el valor anterior: 40"), std::string::npos);
  EXPECT_EQ(p.Celda(w.SGUso[1], 1, 12), "40");
  const DatosGenerales g = p.Datos();
  EXPECT_FLOAT_EQ(g.Perfil(PerfilC1, 1, 12), 40.0f);
  EXPECT_FLOAT_EQ(g.Perfil(PerfilC1, 1, 10), 33.3f);  // MENDED: unchanged cell keeps its value
  EXPECT_FLOAT_EQ(g.Perfil(PerfilC1, 1, 11), 50.0f);
  EXPECT_FLOAT_EQ(g.Equipos, 12.5f);
  EXPECT_FLOAT_EQ(g.Sensibleocupantes, sensible);
  // Tertiary meaning: percent of the maximum.
  auto serie = std::make_unique<std::array<engine::SerieHoraria, 8>>();
  auto& s = *serie;
  engine::SeriesUso series{&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7]};
  engine::ExpandePerfiles(g, series);
  ASSERT_EQ(g.CalendarioAnual[1], 1);
  EXPECT_FLOAT_EQ(s[0][11], 0.5f * sensible);
}

TEST(UedificioPerfiles, ResidencialNoGuardaLosMaximos) {
  VentanaPrueba v;
  Perfiles p(v, "Simulacion");
  const DatosGenerales antes = p.Datos();
  p.w->BitBtn63->click();
  // MENDED: the maxima group is hidden for a residential use; its edits' "1" is not stored.
  const DatosGenerales g = p.Datos();
  EXPECT_EQ(g.Sensibleocupantes, antes.Sensibleocupantes);
  EXPECT_EQ(g.Equipos, antes.Equipos);
  EXPECT_EQ(g, antes);  // an unchanged page commits to the same record
}

TEST(UedificioPerfiles, ElCambioDeEdificioMuestraLosPerfilesDelOtro) {
  VentanaPrueba v;
  TForm1& f = *v.form;
  f.DuplicarEdificio();
  Edificio* mejorado = f.Estado().EdificioActivo();
  Edificio* base = f.Estado().GestorEdificios->m_viejo.get();
  {
    DatosGenerales g = mejorado->GetDatosGenerales();
    g.Perfil(PerfilC1, 1, 1) = 9.0f;
    mejorado->SetDatosGenerales(g);
  }
  const float enBase = base->GetDatosGenerales().Perfil(PerfilC1, 1, 1);
  ASSERT_NE(enBase, 9.0f);
  Perfiles p(v, "Simulacion");
  EXPECT_EQ(p.Celda(p.w->SGUso[1], 1, 1), "9,00");
  p.w->RGEdificioItems->button(0)->click();
  // MENDED: the grids show the base building now, and its commit keeps its own profiles.
  EXPECT_EQ(p.Celda(p.w->SGUso[1], 1, 1), edificio::TextoPerfil(enBase, 2, ','));
  p.w->BitBtn63->click();
  EXPECT_EQ(base->GetDatosGenerales().Perfil(PerfilC1, 1, 1), enBase);
  EXPECT_EQ(mejorado->GetDatosGenerales().Perfil(PerfilC1, 1, 1), 9.0f);
}

TEST(UedificioAyuda, TemasCajasEImagenesNoCambianElModelo) {
  VentanaPrueba v;
  Perfiles p(v, "Simulacion");
  TDefEdificio& w = *p.w;
  w.PageControl2->setCurrentWidget(w.TabSheet1);
  // The picture topics commit the page in front first: what that stores is not the help's doing.
  w.GuardaTodo();
  const DatosGenerales antes = p.Datos();

  w.SBAcerca->click();
  w.SBAcerca->click();
  EXPECT_TRUE(w.PanelDIZOva->isVisible());
  EXPECT_TRUE(w.Memo1->isVisible());
  EXPECT_FALSE(w.ImageDIZOva->isVisible());
  EXPECT_EQ(w.Memo1->document()->blockCount(), 43);  // once, not twice
  EXPECT_EQ(w.Memo1->document()->findBlockByNumber(0).text().toStdString(),
            "\t- Local habitable acondicionado/Local no habitable");
  // The window does not close while the panel shows: the panel closes first.
  w.close();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.PanelDIZOva->isVisible());

  // The general page's help boxes.
  for (const char* b : {"BitBtn48", "BitBtn59", "BitBtn1", "BitBtn7", "BitBtn5"}) {
    auto* boton = w.findChild<QAbstractButton*>(b);
    ASSERT_TRUE(boton) << b;
    const std::size_t n = v.rec.messages.size();
    boton->click();
    ASSERT_EQ(v.rec.messages.size(), n + 1) << b;
    EXPECT_EQ(v.rec.messages.back().caption, edificio::CajaDeAyuda(b).titulo);
    EXPECT_EQ(v.rec.messages.back().text, edificio::CajaDeAyuda(b).texto);
  }
  // A picture after a text: the text area is hidden.
  w.SBAcerca->click();
  auto* renovaciones = w.findChild<QAbstractButton*>("BitBtn60");
  ASSERT_TRUE(renovaciones);
  const std::size_t mensajes = v.rec.messages.size();
  renovaciones->click();
  EXPECT_EQ(v.rec.messages.size(), mensajes);
  EXPECT_TRUE(w.PanelDIZOva->isVisible());
  EXPECT_FALSE(w.Memo1->isVisible());
  ASSERT_FALSE(w.ImageDIZOva->pixmap().isNull());
  const QImage renov = w.ImageDIZOva->pixmap().toImage();
  // A topic outside the table keeps the picture it held; the year pictures load theirs.
  w.MuestraAyudaImagen("cubierta hz");
  EXPECT_EQ(w.ImageDIZOva->pixmap().toImage(), renov);
  w.MuestraUMaxZona(1979);
  EXPECT_NE(w.ImageDIZOva->pixmap().toImage(), renov);
  w.BBZonaClimatica->click();
  EXPECT_FALSE(w.PanelDIZOva->isVisible());
  // The thermal-bridge topic: 62 lines, twice shown once.
  w.BitBtn36Click();
  w.BitBtn36Click();
  EXPECT_EQ(w.Memo1->document()->blockCount(), 62);
  // The "Puentes Térmicos" page has no toolbar topic.
  w.PageControl1->setCurrentWidget(w.TSEdificio);
  w.PageControl4->setCurrentWidget(w.TSPT);
  w.SBAcerca->click();
  EXPECT_TRUE(w.Memo1->toPlainText().isEmpty());
  EXPECT_EQ(p.Datos(), antes);
  // The lighting page's reference pictures.
  auto* ilu = w.findChild<QLabel*>("ImageIluminancias");
  ASSERT_TRUE(ilu);
  EXPECT_FALSE(ilu->pixmap().isNull());
}

// Every help button of the pages opens its box or its panel; only the floors
// page's may still be missing, and a missing one is simply not connected.
TEST(UedificioAyuda, CadaBotonDeAyudaPresenteAbreLoSuyo) {
  VentanaPrueba v;
  Perfiles p(v, "Simulacion");
  TDefEdificio& w = *p.w;
  w.PageControl2->setCurrentWidget(w.TabSheet1);
  const std::set<std::string, std::less<>> suelos{"BitBtn17", "BitBtn19", "BitBtn27", "BitBtn18",
                                                  "BitBtn43", "BitBtn12", "BitBtn53", "BitBtn62",
                                                  "BitBtn51", "BitBtn30", "BitBtn13"};
  const auto presente = [&](std::string_view b) {
    const bool hay = w.findChild<QAbstractButton*>(QString::fromUtf8(b.data(), b.size())) != nullptr;
    EXPECT_TRUE(hay || suelos.contains(b)) << b << " is on no page";
    return hay;
  };
  int cajas = 0, paneles = 0;
  for (std::string_view b : edificio::BotonesCajaAyuda()) {
    if (!presente(b)) continue;
    auto* boton = w.findChild<QAbstractButton*>(QString::fromUtf8(b.data(), b.size()));
    const std::size_t n = v.rec.messages.size();
    boton->click();
    ASSERT_EQ(v.rec.messages.size(), n + 1) << b;
    EXPECT_EQ(v.rec.messages.back().caption, edificio::CajaDeAyuda(b).titulo) << b;
    ++cajas;
  }
  std::vector<std::string> imagenes{"BitBtn36", "BitBtn44", "BitBtn20", "BitBtn25", "BitBtn26", "BitBtn30"};
  for (const auto& t : edificio::BotonesTemaImagen()) imagenes.emplace_back(t.boton);
  for (const auto& t : edificio::BotonesAnoCodigo()) imagenes.emplace_back(t.boton);
  for (const std::string& b : imagenes) {
    if (!presente(b)) continue;
    auto* boton = w.findChild<QAbstractButton*>(QString::fromStdString(b));
    const std::size_t n = v.rec.messages.size();
    boton->click();
    EXPECT_EQ(v.rec.messages.size(), n) << b;  // the picture was read
    EXPECT_TRUE(w.PanelDIZOva->isVisible()) << b;
    w.BBZonaClimatica->click();
    ++paneles;
  }
  for (const char* b : {"BBU", "BitBtn11", "BitBtn13"}) {
    if (!presente(b)) continue;
    auto* boton = w.findChild<QAbstractButton*>(b);
    boton->click();
    EXPECT_TRUE(w.PanelU->isVisible()) << b;
    w.BBPanelu->click();
    EXPECT_FALSE(w.PanelU->isVisible());
  }
  EXPECT_GE(cajas, 5);    // at least the general page's
  EXPECT_GE(paneles, 1);  // at least "Renovaciones"
}

// Pictures to look at (TALVO_CAPTURAS=<folder>, under Xvfb): the four sub-pages and a help picture.
TEST(UedificioPerfiles, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  VentanaPrueba v;
  Perfiles p(v, "Simulacion", 4);
  TDefEdificio& w = *p.w;
  w.showNormal();
  w.resize(1366, 768);
  const auto guarda = [&](const char* nombre) {
    QApplication::processEvents();
    w.grab().save(QString::fromUtf8(carpeta) + "/" + nombre);
  };
  w.SGUso[1]->setCurrentCell(2, 5);
  guarda("perfiles_LSD.png");
  w.PageControl3->setCurrentWidget(w.TabSheet6);
  guarda("perfiles_E0E3.png");
  w.PageControl3->setCurrentWidget(w.TabSheet8);
  guarda("perfiles_E4E6.png");
  w.PageControl3->setCurrentWidget(w.TabSheet7);
  QApplication::processEvents();
  w.RGTipoDiaItems->button(4)->click();
  w.SGAno->setCurrentCell(4, 10);
  w.SGControlMeses->setCurrentCell(1, 2);
  guarda("perfiles_anual.png");
  w.MuestraUMaxZona(1979);
  guarda("ayuda_NBECT79.png");
  w.BBZonaClimatica->click();
  w.SBAcerca->click();
  guarda("ayuda_global.png");
  w.BBZonaClimatica->click();
  w.PageControl2->setCurrentWidget(w.TabSheet1);
  guarda("general_ayudas.png");
  w.PageControl2->setCurrentWidget(w.TabSheetIlu);
  guarda("iluminacion.png");
  w.PageControl1->setCurrentWidget(w.TSEdificio);
  w.PageControl4->setCurrentWidget(w.TSPT);
  guarda("puentes_ayudas.png");
  // A house being certified: the page locked, read on its grey.
  VentanaPrueba c;
  Perfiles bloqueada(c, "Certificacion");
  bloqueada.w->showNormal();
  bloqueada.w->resize(1366, 768);
  QApplication::processEvents();
  bloqueada.w->grab().save(QString::fromUtf8(carpeta) + "/perfiles_bloqueada.png");
}

}  // namespace
