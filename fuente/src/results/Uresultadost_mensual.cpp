// The "Mensuales" page: the monthly tables of the active building's last run and their
// text export.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <span>

#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "platform/qt/Controles.h"
#include "results/Uresultadost.h"
#include "results/Uresultadost_graficos.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

// Both headers are hidden because Llena draws its own titles in row 0 and column 0. The two
// initial rows are provisional, since Llena sets the real count on each visible fill, while the
// column count stays fixed. With the vertical scroll bar off, a table shows all its rows only
// because Llena fixes its height to fit them; the page itself scrolls instead.
QTableWidget* Rejilla(const char* nombre, QWidget* duenio) {
  auto* t = Nombrado(new QTableWidget(2, resultados::kColumnasMensual, duenio), nombre);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->horizontalHeader()->setVisible(false);
  t->verticalHeader()->setVisible(false);
  t->verticalHeader()->setDefaultSectionSize(24);
  t->horizontalHeader()->setDefaultSectionSize(72);
  t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setFont(QFont("Verdana", 8));
  return t;
}

// Row 0 and column 0 are the grid's fixed cells: titles centred, row titles to the left,
// numbers to the right.
void Llena(QTableWidget* t, const resultados::Rejilla& r, int primeraColumna) {
  t->setVisible(r.visible);
  // A hidden table keeps the cells of its last visible fill, and its rows are not read at all.
  if (!r.visible) return;
  t->setRowCount(static_cast<int>(r.filas.size()));
  // The row titles whole: the column widens for a title longer than its usual width.
  int ancho = primeraColumna;
  // The width is measured in the table's own font plus 12 pixels of margin. With a usual width of
  // 110, a title of 120 pixels widens the column to 132, while one of 90 gives 102 and leaves it
  // at 110. Starting again from the usual width lets the column shrink back on the next fill.
  for (const auto& fila : r.filas) ancho = std::max(ancho, t->fontMetrics().horizontalAdvance(Q(fila[0])) + 12);
  t->setColumnWidth(0, ancho);
  const QColor fija(212, 208, 200);
  for (int f = 0; f < t->rowCount(); ++f)
    for (int c = 0; c < resultados::kColumnasMensual; ++c) {
      // The table takes ownership of the item in setItem and deletes the one it replaces, so
      // repeated fills need no clearing first.
      auto* item = new QTableWidgetItem(Q(r.filas[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]));
      // Row 0 is tested first, so the corner cell is centred like the column titles and not
      // aligned left like the row titles.
      const Qt::Alignment a = f == 0 ? Qt::AlignHCenter : c == 0 ? Qt::AlignLeft : Qt::AlignRight;
      item->setTextAlignment(a | Qt::AlignVCenter);
      if (f == 0 || c == 0) item->setBackground(fija);
      t->setItem(f, c, item);
    }
  // The 24 is the row height set in Rejilla and the two must change together: five rows give 120
  // pixels plus the frame on both sides. A smaller height would cut off the last rows, as there is
  // no scroll bar to reach them.
  t->setFixedHeight(t->rowCount() * 24 + 2 * t->frameWidth());
}

// The page's choices and the active building's area and province.
resultados::EntradaMensual Eleccion(const Edificio& e, const QButtonGroup* seleccion, const QButtonGroup* servicio,
                                    const QButtonGroup* tipo) {
  resultados::EntradaMensual en;
  // A negative index falls back to the first option. The casts tie the order of the radio captions
  // in ConstruyeMensuales to the order of the enumerations, so an option moved in one place must
  // move in the other.
  en.seleccion = static_cast<resultados::SeleccionMensual>(std::max(0, platform::qt::IndiceGrupo(seleccion)));
  en.servicio = static_cast<resultados::ServicioMensual>(std::max(0, platform::qt::IndiceGrupo(servicio)));
  en.tipo = std::max(0, platform::qt::IndiceGrupo(tipo));
  en.area = e.GetRecinto(0)->Suelo_habitable_m2;
  en.provincia = e.GetLocalizacion().Provincia;
  en.terciario = e.GetDatosGenerales().EsTerciario();
  return en;
}

}  // namespace

// Builds the page with its starting choices but no figures; MuestraMensuales fills it later. The
// widgets kept in members are the ones the other methods read or refill.
QWidget* TResultadosT::ConstruyeMensuales() {
  QWidget* w = Nombrado(new QWidget(), "TabSheet2");
  auto* exterior = new QVBoxLayout(w);
  exterior->setContentsMargins(0, 0, 0, 0);
  auto* desliza = new QScrollArea(w);
  desliza->setWidgetResizable(true);
  exterior->addWidget(desliza);
  QWidget* panel = Nombrado(new QWidget(), "Panel6");
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, Qt::white);
  panel->setPalette(pal);
  desliza->setWidget(panel);
  auto* l = new QVBoxLayout(panel);

  auto* arriba = new QHBoxLayout();
  auto* resumen = Nombrado(new QLabel("RESUMEN", panel), "Label101");
  resumen->setStyleSheet("font-family: Verdana; font-size: 16px; font-weight: bold;");
  arriba->addWidget(resumen);
  // Turns the group's layout so that its options stand one below another; a group whose layout is
  // not a box layout is returned unchanged.
  const auto vertical = [](QGroupBox* g) {
    if (auto* b = qobject_cast<QBoxLayout*>(g->layout())) b->setDirection(QBoxLayout::TopToBottom);
    return g;
  };
  arriba->addWidget(vertical(platform::qt::GrupoRadio(
      "RGSeleccion", "Tipo resultados",
      {"Por tipo servicio y Energía/Emisiones", "Demanda y E. Solar Térmica", "Reparto E. Fotovoltaica servicio EPBD"},
      RGSeleccion, panel)));
  GrupoServicioMes = vertical(platform::qt::GrupoRadio(
      "RGServicioMes", "Servicios", {"ACS", "Calefacción", "Refrigeración", "Ventilación", "Total", "Iluminación"},
      RGServicioMes, panel));
  arriba->addWidget(GrupoServicioMes);
  GrupoTipoResultado =
      vertical(platform::qt::GrupoRadio("RGTipoResultado", "Tipo resultado",
                                        {"Energía Final", "Energía primaria", "Energía primaria no renovable",
                                         "Energía primaria renovable", "Emisiones CO2"},
                                        RGTipoResultado, panel));
  arriba->addWidget(GrupoTipoResultado);
  // Hidden for the kinds of results without services, they keep their room: nothing else moves.
  for (QWidget* g : {GrupoServicioMes, GrupoTipoResultado}) platform::qt::GuardaSitioOculto(g);
  platform::qt::SeleccionaGrupo(RGSeleccion, 0);
  // Counting from 0 in the list above, 4 is "Total" and 5, in the next line, is "Iluminación", the
  // button that MuestraMensuales shows or hides by building type.
  platform::qt::SeleccionaGrupo(RGServicioMes, 4);
  platform::qt::GuardaSitioOculto(RGServicioMes->button(5));
  platform::qt::SeleccionaGrupo(RGTipoResultado, 0);
  auto* botones = new QVBoxLayout();
  auto* todas = Nombrado(new QPushButton("Guardar todas las tablas", panel), "SpeedButton1");
  auto* visibles = Nombrado(new QPushButton("Guardar las tablas visibles", panel), "SpeedButton3");
  for (QPushButton* b : {todas, visibles}) {
    b->setToolTip("Guardar");
    b->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    botones->addWidget(b);
  }
  // The text passed is the mode that GuardaTablasMensuales compares: "Todas" exports everything
  // and any other value only what the choices show.
  connect(todas, &QPushButton::clicked, this, [this] { GuardaTablasMensuales("Todas"); });
  connect(visibles, &QPushButton::clicked, this, [this] { GuardaTablasMensuales("Visible"); });
  arriba->addLayout(botones);
  arriba->addStretch(1);
  l->addLayout(arriba);

  SGMensual_Cale = Rejilla("SGMensual_Cale", panel);
  SGMensual_Solar = Rejilla("SGMensual_Solar", panel);
  SGDefecto = Rejilla("SGDefecto", panel);
  // Where the substitute system's energy is counted, what it is and what it covers.
  auto* sustitucion = Nombrado(new QLabel(panel), "LabelSustitucion");
  sustitucion->setWordWrap(true);
  sustitucion->setStyleSheet("font-family: Verdana; font-size: 11px;");
  sustitucion->setVisible(false);
  Label39 = Nombrado(new QLabel("DEMANDA", panel), "Label39");
  Label39->setStyleSheet("font-family: Verdana; font-size: 16px; font-weight: bold;");
  SGDemanda_Mensual = Rejilla("SGDemanda_Mensual", panel);
  // The order of this list is the order down the page. The element type is spelled out because
  // labels and tables have different pointer types and none could be deduced.
  for (QWidget* x : std::initializer_list<QWidget*>{SGMensual_Cale, sustitucion, SGMensual_Solar, SGDefecto, Label39,
                                                    SGDemanda_Mensual})
    l->addWidget(x);
  SGDefecto->setVisible(false);
  SGMensual_Solar->setVisible(false);
  l->addStretch(1);

  // Connected after the starting selections, so those trigger no refresh. A change of option
  // toggles two buttons, the old one off and the new one on; testing "on" refreshes the page once.
  for (QButtonGroup* g : {RGSeleccion, RGServicioMes, RGTipoResultado})
    connect(g, &QButtonGroup::idToggled, this, [this](int, bool on) {
      if (on && certificado_) MuestraMensuales();
    });
  return w;
}

void TResultadosT::MuestraMensuales() {
  const Edificio* e = estado_.EdificioActivo();
  // Without a building the calculation is null too, so the one check below covers both cases and
  // leaves the page as it was.
  const calculo* c = e ? e->GetCalculo() : nullptr;
  if (!c) return;
  // Lighting is a tertiary building's own service: a dwelling's page shows its total.
  QAbstractButton* luz = RGServicioMes->button(static_cast<int>(resultados::ServicioMensual::Iluminacion));
  const bool terciario = e->GetDatosGenerales().EsTerciario();
  luz->setVisible(terciario);
  if (!terciario && luz->isChecked()) {
    // The group's signals are blocked because the new selection would otherwise call this same
    // method again from inside itself. The correction has to come before Eleccion, which reads the
    // selected service.
    const QSignalBlocker b(RGServicioMes);
    platform::qt::SeleccionaGrupo(RGServicioMes, static_cast<int>(resultados::ServicioMensual::Total));
  }
  const resultados::EntradaMensual en = Eleccion(*e, RGSeleccion, RGServicioMes, RGTipoResultado);
  const resultados::ModeloMensual m = resultados::LlenaMensual(c->GetBaseCalculo(), en);
  GrupoServicioMes->setVisible(m.opcionesServicio);
  GrupoTipoResultado->setVisible(m.opcionesServicio);
  Llena(SGMensual_Cale, m.principal, 110);
  // The label has no member and is found by the object name given in ConstruyeMensuales; if the
  // names differ, the note is silently skipped.
  if (auto* nota = findChild<QLabel*>("LabelSustitucion")) {
    nota->setText(Q(m.notaSustitucion));
    nota->setVisible(!m.notaSustitucion.empty());
  }
  Llena(SGMensual_Solar, m.solar, 130);
  Llena(SGDefecto, m.defecto, 140);
  Llena(SGDemanda_Mensual, m.demanda, 110);
  Label39->setText(Q(m.tituloDemanda));
  Label39->setVisible(m.tituloDemandaVisible);
}

// Exports text computed afresh from the calculation and the current choices, not read back from
// the grids.
void TResultadosT::GuardaTablasMensuales(const std::string& modo) {
  const Edificio* e = estado_.EdificioActivo();
  const calculo* c = e ? e->GetCalculo() : nullptr;
  if (!c) return;
  const auto elegido = platform::dialog().saveFileName("Guardar", estado_.CarpetaPrograma / "proyectos",
                                                       "Ficheros de texto (*.txt)", "");
  // A cancelled dialog ends here, with nothing written or refreshed.
  if (!elegido) return;
  const std::filesystem::path fichero = resultados::NombreTxt(*elegido);
  const resultados::EntradaMensual en = Eleccion(*e, RGSeleccion, RGServicioMes, RGTipoResultado);
  // The text is converted from UTF-8 to Windows-1252 before it is written, so accented letters
  // take one byte each in the file.
  const std::string texto =
      platform::utf8ToWindows1252(resultados::TextoMensual(c->GetBaseCalculo(), en, modo == "Todas"));
  resultados::ventana::EscribeExportacion(*elegido, fichero, texto);
  MuestraMensuales();
}
