// The tab "Mejoras": the offered measures with their check boxes, costs and paybacks, the
// result tables, and the run of the ticked measures on worker threads.
#include "results/Uresultadost_mejoras.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <mutex>

#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "project/EscritorProyecto.h"
#include "results/Uresultadost.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

// Table keys in the order of m.TipoDatos: index i serves both the group of choices and the key it
// refills. The key "CombSistema" has no such group, so it is absent here and MuestraPaginaMejoras
// passes it directly.
constexpr const char* kClaves[] = {"TodoDemanda", "CombDemanda", "TodoSistema", "CombDemandaSistema"};

char Separador() { return platform::qt::SeparadorDecimal(); }

QFont Fuente(const char* familia, int pixeles, bool negrita = false) {
  QFont f(QString::fromUtf8(familia));
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  return f;
}

// The result labels' font: bold, at the largest size that fits a letter with its figure
// between the check box and the cost edit.
QFont FuenteResultado() {
  // The free width runs from the label's left edge to the cost edit's, both being offsets from the
  // check box, less two pixels of air.
  constexpr int kHueco = mejoras::kDesplazaCoste - mejoras::kDesplazaEtiqueta - 2;
  QFont f = Fuente("MS Sans Serif", 13, true);
  while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance("G 9999,9") > kHueco) f.setPixelSize(f.pixelSize() - 1);
  return f;
}

void Blanco(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::white);
  w->setPalette(p);
}

// The y only adds to the height and moves nothing: 8 with a height of 569 gives a panel 577 high.
// The size is fixed because the children are placed by absolute coordinates.
QWidget* PanelPagina(const char* nombre, int y, int ancho, int alto) {
  auto* panel = Nombrado(new QWidget(), nombre);
  panel->setFixedSize(ancho, alto + y);
  Blanco(panel);
  return panel;
}

// A page of PageControl5: its panel in a scroll area, so a small screen reaches every cell.
QWidget* Hoja(const char* nombre, QWidget* panel) {
  auto* hoja = Nombrado(new QScrollArea(), nombre);
  // The scroll area takes ownership of the panel, which was created without a parent.
  hoja->setWidget(panel);
  hoja->setFrameShape(QFrame::NoFrame);
  return hoja;
}

// Fills the caller's group pointer through the reference, so a handler can be attached to the
// group only after this returns. The group belongs to duenio, the buttons to the box.
QGroupBox* RadioTipoDatos(const mejoras::TipoDatos& t, QButtonGroup*& grupo, QWidget* panel, QObject* duenio) {
  auto* caja = Nombrado(new QGroupBox("Tipo de datos", panel), t.nombre);
  auto* l = new QGridLayout(caja);
  l->setContentsMargins(6, 2, 6, 2);
  l->setVerticalSpacing(0);
  grupo = new QButtonGroup(duenio);
  grupo->setObjectName(QString::fromUtf8(t.nombre) + "Items");
  // The item list ends at the first null or after ten entries. The button's id is its position,
  // which is what IndiceGrupo reads back later.
  for (int i = 0; i < 10 && t.items[static_cast<std::size_t>(i)] != nullptr; ++i) {
    auto* rb = new QRadioButton(QString::fromUtf8(t.items[static_cast<std::size_t>(i)]), caja);
    rb->setObjectName(QString::fromUtf8(t.nombre) + QString::number(i));
    rb->setFont(Fuente("Verdana", 11));
    grupo->addButton(rb, i);
    // Fills row by row: with 5 columns, item 7 goes to row 1, column 2.
    l->addWidget(rb, i / t.columnas, i % t.columnas);
  }
  platform::qt::SeleccionaGrupo(grupo, t.inicial);
  // As tall as its two rows of choices need, ending where the table's box ended.
  const int alto = caja->minimumSizeHint().height();
  // The bottom edge stays at t.y + kAltoTipoDatos whatever the height is: if that constant were 60
  // and the box needed 45, it would start 15 lower than t.y.
  caja->setGeometry(t.x, t.y + mejoras::kAltoTipoDatos - alto, t.ancho, alto);
  return caja;
}

// The colour shows only on labels with autoFillBackground set, as the ones built below have. The
// label is resized at the end because the new text may be longer than the old one.
void PonCelda(QLabel* l, const mejoras::CeldaResultado& c) {
  l->setText(Q(c.texto));
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(c.color.r, c.color.g, c.color.b));
  l->setPalette(p);
  l->adjustSize();
}

// Keeps a widget at the right end of its parent's top row, over the tab row.
class AlBordeDerecho : public QObject {
 public:
  AlBordeDerecho(QWidget* w, QObject* duenio) : QObject(duenio), w_(w) {}
  // Moves the widget whenever the watched object is resized or shown; that object should be the
  // widget's parent, whose width is used. A parent 1000 wide and a button 329 wide give x = 1000 -
  // 329 - 4 = 667. The event is only observed, so the parent still handles it.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
      w_->move(w_->parentWidget()->width() - w_->width() - 4, 0);
      w_->raise();
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QWidget* w_;
};

}  // namespace

// Builds the whole tab and returns its root widget, which the caller has to add to PageControl4,
// since the handler below compares that control's current page with it. PageControl1, PageControl4
// and TabSheet8 must already exist: signals are connected to the first two and the last becomes an
// inner page. No building is read here; the controls get their values at the first load.
QWidget* TResultadosT::ConstruyeMejoras() {
  mejoras_ = std::make_unique<PaginasMejoras>();
  PaginasMejoras& m = *mejoras_;
  m.estudio = std::make_unique<mejoras::EstudioMejoras>(estado_);
  m.TabSheet5 = Nombrado(new QWidget(), "TabSheet5");
  auto* raiz = new QVBoxLayout(m.TabSheet5);
  raiz->setContentsMargins(0, 0, 0, 0);
  m.PageControl5 = Nombrado(new QTabWidget(m.TabSheet5), "PageControl5");
  raiz->addWidget(m.PageControl5);

  // Slot 1 stays in view on every page, at the end of the tab row, wide enough for a
  // figure with its unit.
  auto* panel20 = Nombrado(new QWidget(), "Panel20");
  auto* lp = new QHBoxLayout(panel20);
  lp->setContentsMargins(5, 1, 5, 1);
  m.Label376 = Nombrado(new QLabel("144 C (114 D)   ", panel20), "Label376");
  m.Label376->setFont(Fuente("MS Sans Serif", 13, true));
  m.Label376->setAutoFillBackground(true);
  m.Label376->setMinimumWidth(QFontMetrics(m.Label376->font()).horizontalAdvance("9999,9 kgCO2/m2 año") + 4);
  lp->addWidget(m.Label376);
  m.PageControl5->setCornerWidget(panel20, Qt::TopRightCorner);

  QWidget* paneles[] = {PanelPagina("PMejorasDemanda", 0, 985, 569), PanelPagina("Panel10", 0, 985, 577),
                        PanelPagina("PMejorasSistema", 8, 985, 569)};
  const mejoras::PaginaMedidas orden[] = {mejoras::PaginaMedidas::Demanda, mejoras::PaginaMedidas::CombDemanda,
                                          mejoras::PaginaMedidas::Equipos};
  // "Tipo de datos" of the three pages and of the hidden one.
  auto* panel16 = PanelPagina("Panel16", 8, 985, 597);
  // The order of these panels must match kClaves, TiposDatos() and the four fields of
  // ItemsTipoDatos that RellenaTablaMejoras fills from m.TipoDatos.
  QWidget* duenioTipos[] = {paneles[0], paneles[1], paneles[2], panel16};
  for (std::size_t i = 0; i < 4; ++i) {
    RadioTipoDatos(mejoras::TiposDatos()[i], m.TipoDatos[i], duenioTipos[i], this);
    platform::qt::AlPulsar(m.TipoDatos[i], [this, i] { RellenaTablaMejoras(kClaves[i]); });
  }

  std::vector<QGroupBox*> cajas;
  for (const mejoras::CajaMedidas& c : mejoras::CajasMedidas()) {
    // A box whose page is neither of the first two goes to the "Equipos" panel. The boxes are kept
    // in table order, because the captions and cells below name their box by its index in cajas.
    QWidget* panel = paneles[c.pagina == orden[0] ? 0 : c.pagina == orden[1] ? 1 : 2];
    auto* g = Nombrado(new QGroupBox(QString::fromUtf8(c.titulo), panel), c.nombre);
    g->setGeometry(c.x, c.y, c.ancho, c.alto);
    g->setFont(Fuente("Verdana", 13, true));
    Blanco(g);
    cajas.push_back(g);
  }
  QLabel* titulo = nullptr;
  for (const mejoras::TextoCaja& t : mejoras::TextosCajas()) {
    QGroupBox* caja = cajas[static_cast<std::size_t>(t.caja)];
    // The lambda is written into the gap its caption leaves for it.
    const bool lambda = titulo && std::string_view(t.nombre) == "Label48";
    auto* l = new QLabel(QString::fromUtf8(t.texto), lambda ? static_cast<QWidget*>(titulo) : caja);
    if (*t.nombre) l->setObjectName(QString::fromUtf8(t.nombre));
    l->setFont(Fuente("Verdana", t.estilo == mejoras::EstiloTexto::Fila ? 13 : 11));
    // Table coordinates are relative to the box, but the lambda is a child of the title, so the
    // title's position is subtracted: a title at (100, 40) and an entry at (130, 42) give (30, 2).
    l->move(lambda ? QPoint(t.x, t.y) - titulo->pos() : QPoint(t.x, t.y));
    l->adjustSize();
    if (std::string_view(t.nombre) == "Label123") titulo = l;
  }
  const QFont resultado = FuenteResultado();
  // Creates the result label of one slot and registers it in m.LL, where RellenaTablaMejoras looks
  // it up. Visible cells and hidden labels both go through here.
  const auto etiqueta = [&](int ranura, QWidget* caja, int x, int y) {
    auto* l = Nombrado(new QLabel("----", caja), ("LL" + std::to_string(ranura)).c_str());
    l->setFont(resultado);
    l->setAutoFillBackground(true);
    l->move(x, y);
    l->adjustSize();
    m.LL[ranura] = l;
    return l;
  };
  for (const mejoras::CeldaMedida& c : mejoras::CeldasMedidas()) {
    QGroupBox* caja = cajas[static_cast<std::size_t>(c.caja)];
    const std::string n = std::to_string(c.ranura);
    auto* cb = Nombrado(new QCheckBox(caja), ("CBLL" + n).c_str());
    cb->setGeometry(c.x, c.y, 17, 17);
    etiqueta(c.ranura, caja, c.x + mejoras::kDesplazaEtiqueta, c.y - 1);
    auto* coste = Nombrado(new QLineEdit("0", caja), ("EELL" + n).c_str());
    coste->setGeometry(c.x + mejoras::kDesplazaCoste, c.y - 2, c.anchoCoste, 21);
    auto* amort = Nombrado(new QLineEdit("0", caja), ("EELA" + n).c_str());
    amort->setGeometry(coste->x() + mejoras::DesplazaAmort(c), c.y - 2, mejoras::kAnchoAmort, 21);
    // Copied so that the handlers capture the slot by value; they run long after the loop variable
    // is gone.
    const int ranura = c.ranura;
    for (QLineEdit* e : {coste, amort}) {
      e->setFont(Fuente("Verdana", 11));
      platform::qt::RecuerdaTextoMostrado(e);
      // textChanged also fires on setText, so loading the page would store half-filled figures if
      // EELL3Change did not check m.cargando.
      connect(e, &QLineEdit::textChanged, this, [this](const QString&) { EELL3Change(); });
      platform::qt::AlCambiar(e, [this, ranura, e] { EditMedidaSale(ranura, e); });
    }
    // clicked comes from the user and not from setChecked, so ticking the boxes during a load does
    // not enter CBLLClick.
    connect(cb, &QCheckBox::clicked, this, [this, ranura](bool) { CBLLClick(ranura); });
    m.CBLL[ranura] = cb;
    m.EELL[ranura] = coste;
    m.EELA[ranura] = amort;
  }
  // These slots have no check box or edits, but their labels must exist: RellenaTablaMejoras
  // writes to the label of each slot in RanurasConEtiqueta().
  for (const mejoras::EtiquetaOculta& o : mejoras::EtiquetasOcultas())
    etiqueta(o.ranura, cajas[static_cast<std::size_t>(o.caja)], o.x, o.y)->setVisible(false);
  // Not registered in m.CBLL, so the loops that load and store the measures pass over it. It needs
  // at least six boxes in the table.
  m.CBLL197 = Nombrado(new QCheckBox(cajas[5]), "CBLL197");
  m.CBLL197->setGeometry(-136, 19, 17, 17);
  m.CBLL197->setVisible(false);

  m.TabSheet10 = Hoja("TabSheet10", paneles[0]);
  m.TabSheet12 = Hoja("TabSheet12", paneles[1]);
  m.TabSheet11 = Hoja("TabSheet11", paneles[2]);
  m.TabSheet13 = Nombrado(new QWidget(), "TabSheet13");
  m.TabSheet14 = Hoja("TabSheet14", panel16);
  m.PageControl5->addTab(m.TabSheet10, "Demanda");
  m.PageControl5->addTab(m.TabSheet12, "Combinaciones demanda");
  m.PageControl5->addTab(m.TabSheet11, "Equipos");
  m.PageControl5->addTab(m.TabSheet13, "Combinaciones equipos");
  m.PageControl5->addTab(m.TabSheet14, "Comb. demanda + equipos");
  m.PageControl5->addTab(TabSheet8, QString::fromUtf8("Otros datos de interés"));
  // The indices 3 and 4 follow from the order of the addTab calls above, so a page inserted before
  // them would hide the wrong tabs.
  m.PageControl5->setTabVisible(3, false);
  m.PageControl5->setTabVisible(4, false);
  m.PageControl5->setCurrentIndex(0);
  // Connected after the pages are added and the first one is chosen, so building the tab does not
  // trigger a load or a table refill.
  connect(m.PageControl5, &QTabWidget::currentChanged, this, [this](int) { MuestraPaginaMejoras(); });

  // The run button stands above the inner pages, shown while "Mejoras" is.
  m.BBAnalisisPuntual =
      Nombrado(new QPushButton(QString::fromUtf8("Calcular las mejoras señaladas (máximo 3)"), PageControl4),
               "BBAnalisisPuntual");
  m.BBAnalisisPuntual->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  m.BBAnalisisPuntual->setFont(Fuente("Verdana", 11));
  m.BBAnalisisPuntual->setFixedSize(329, 25);
  m.BBAnalisisPuntual->setVisible(false);
  connect(m.BBAnalisisPuntual, &QPushButton::clicked, this, [this] { BBAnalisisPuntualClick(); });
  // The filter is a child of PageControl4 and is destroyed with it.
  PageControl4->installEventFilter(new AlBordeDerecho(m.BBAnalisisPuntual, PageControl4));

  // Leaving the tab stores the costs.
  connect(PageControl4, &QTabWidget::currentChanged, this, [this](int) {
    const bool enMejoras = PageControl4->currentWidget() == mejoras_->TabSheet5;
    mejoras_->BBAnalisisPuntual->setVisible(enMejoras);
    if (enMejoras)
      MuestraPaginaMejoras();
    else if (mejoras_->cargado != nullptr)
      GuardaCostesMedidas();
  });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
    // The active building may have changed since the load; the controls then still show the
    // earlier one and nothing is stored.
    if (mejoras_->cargado != nullptr && mejoras_->cargado == estado_.EdificioActivo()) GuardaCostesMedidas();
  });
  return m.TabSheet5;
}

// Returns true when the controls already belong to the active building. Otherwise it reloads them
// and returns false, and the calling handler stops: the click or text that called it was aimed at
// another building's figures and has just been overwritten.
bool TResultadosT::AseguraPaginaMejoras() {
  if (mejoras_->cargado == estado_.EdificioActivo()) return true;
  CargaPaginaMejoras();
  MuestraPaginaMejoras();
  return false;
}

void TResultadosT::MuestraPaginaMejoras() {
  PaginasMejoras& m = *mejoras_;
  // Switching buildings does not refresh this page by itself; the load happens here, the next time
  // the page is shown.
  if (m.cargado != estado_.EdificioActivo()) CargaPaginaMejoras();
  QWidget* w = m.PageControl5->currentWidget();
  if (w == TabSheet8) {
    TabSheet8Show();
    return;
  }
  const QWidget* hojas[] = {m.TabSheet10, m.TabSheet12, m.TabSheet11, m.TabSheet14};
  const char* claves[] = {"TodoDemanda", "CombDemanda", "TodoSistema", "CombDemandaSistema"};
  for (std::size_t i = 0; i < 4; ++i)
    if (w == hojas[i]) RellenaTablaMejoras(claves[i]);
  if (w == m.TabSheet13) RellenaTablaMejoras("CombSistema");
}

// Copies the active building's record into the controls. The building is noted first, even when it
// is null, because cargado is what tells the other methods whose figures are on the page.
void TResultadosT::CargaPaginaMejoras() {
  PaginasMejoras& m = *mejoras_;
  const Edificio* e = estado_.EdificioActivo();
  m.cargado = e;
  if (e == nullptr) return;
  const EstudioModificaciones r = e->GetEstudioModificaciones();
  // Setting the controls stores nothing: the record already holds what they show.
  m.cargando = true;
  const char sep = Separador();
  for (const mejoras::CeldaMedida& c : mejoras::CeldasMedidas()) {
    const auto k = static_cast<std::size_t>(c.ranura);
    // An exact comparison with 1.0f is enough for ticks made here, since CBLLClick writes exactly
    // 1.0f or 0.0f.
    const bool elegida = r.MejoraSeleccionada[k] == 1.0f;
    m.CBLL[c.ranura]->setChecked(elegida);
    // An unticked measure shows "0" whatever the record holds, which agrees with
    // GuardaCostesMedidas storing 0 for it.
    m.EELL[c.ranura]->setText(elegida ? Q(mejoras::TextoCoste(r.PrecioMejora[k], sep)) : "0");
    m.EELA[c.ranura]->setText(elegida ? Q(mejoras::TextoCoste(r.AmortMejora[k], sep)) : "0");
  }
  m.cargando = false;
  // One warning for the whole load, not one per ticked box.
  if (mejoras::CuentaSeleccionadas(r.MejoraSeleccionada) > 3)
    platform::dialog().message("AVISO", std::string(mejoras::kMensajeMaximoMejoras), platform::Icon::None);
}

// The order matters: the tick is stored first, because GuardaCostesMedidas reads the record afresh
// and writes it back whole. The local copy e is out of date after that call and must not be stored
// again.
void TResultadosT::CBLLClick(int ranura) {
  PaginasMejoras& m = *mejoras_;
  if (m.cargando || !AseguraPaginaMejoras()) return;
  Edificio& edificio = *estado_.EdificioActivo();
  EstudioModificaciones e = edificio.GetEstudioModificaciones();
  e.MejoraSeleccionada[static_cast<std::size_t>(ranura)] = m.CBLL[ranura]->isChecked() ? 1.0f : 0.0f;
  edificio.SetEstudioModificaciones(e);
  // The box's cost and payback go with it, so the record holds what the page shows.
  GuardaCostesMedidas();
  // The fourth tick is stored like the others and only brings up the warning: a count of 4 is
  // above 3, but the box stays ticked.
  CompruebaMaximoMejoras();
}

void TResultadosT::CompruebaMaximoMejoras() {
  const EstudioModificaciones e = estado_.EdificioActivo()->GetEstudioModificaciones();
  if (mejoras::CuentaSeleccionadas(e.MejoraSeleccionada) > 3)
    platform::dialog().message("AVISO", std::string(mejoras::kMensajeMaximoMejoras), platform::Icon::None);
}

void TResultadosT::EELL3Change() {
  if (mejoras_->cargando || !AseguraPaginaMejoras()) return;
  GuardaCostesMedidas();
}

// Reads the record, replaces the costs and paybacks of the cells on the page and writes it back,
// leaving the other fields as they were. It does nothing unless the controls were loaded from the
// active building, so one building's costs cannot land in another.
void TResultadosT::GuardaCostesMedidas() {
  PaginasMejoras& m = *mejoras_;
  Edificio* edificio = estado_.EdificioActivo();
  if (edificio == nullptr || m.cargado != edificio) return;
  EstudioModificaciones e = edificio->GetEstudioModificaciones();
  // Silent: a text still being typed (a lone "-") leaves the figure held until the edit is
  // left, where it is checked once; a blank one is 0.
  const auto valor = [](QLineEdit* l, const char* clave, float guardado) {
    const std::string t = platform::qt::S(l->text());
    if (t.empty()) return 0.0f;
    // A text that cannot be read keeps the stored figure: with 1200 in the record and a lone "-"
    // in the edit, 1200 stays.
    return TFunBas::ParametroLeido(t, clave).value_or(guardado);
  };
  for (const mejoras::CeldaMedida& c : mejoras::CeldasMedidas()) {
    const auto k = static_cast<std::size_t>(c.ranura);
    const bool elegida = m.CBLL[c.ranura]->isChecked();
    // Unticking a measure drops its cost: a stored 1200 becomes 0, and the edit's text is not even
    // read.
    e.PrecioMejora[k] = elegida ? valor(m.EELL[c.ranura], "CosteMedida", e.PrecioMejora[k]) : 0.0f;
    e.AmortMejora[k] = elegida ? valor(m.EELA[c.ranura], "AmortMedida", e.AmortMejora[k]) : 0.0f;
  }
  edificio->SetEstudioModificaciones(e);
}

void TResultadosT::EditMedidaSale(int ranura, QLineEdit* edit) {
  PaginasMejoras& m = *mejoras_;
  // Edits of unticked measures are left unchecked, since their text is not stored.
  if (m.cargando || m.cargado != estado_.EdificioActivo() || !m.CBLL[ranura]->isChecked()) return;
  // The one check of the edit: a text that is no number says why and puts back the figure
  // shown before, which the change handler stores again.
  // A cost is never negative, nor a payback.
  platform::qt::TomaConservandoTexto(edit, edit == m.EELA[ranura] ? "AmortMedida" : "CosteMedida", true);
}

// Recomputes the labels from the stored record, the chosen data type of each page and the
// building's footprint value. It reads nothing from the cost edits, so they must be stored
// beforehand to count.
void TResultadosT::RellenaTablaMejoras(const std::string& clave) {
  PaginasMejoras& m = *mejoras_;
  const Edificio* edificio = estado_.EdificioActivo();
  if (edificio == nullptr) return;
  mejoras::ItemsTipoDatos items;
  items.demanda = platform::qt::IndiceGrupo(m.TipoDatos[0]);
  items.combDemanda = platform::qt::IndiceGrupo(m.TipoDatos[1]);
  items.sistema = platform::qt::IndiceGrupo(m.TipoDatos[2]);
  items.demandaSistema = platform::qt::IndiceGrupo(m.TipoDatos[3]);
  const mejoras::TablaResultados t = mejoras::RellenaTablaMejoras(edificio->GetEstudioModificaciones(), clave, items,
                                                                  HuellaEdificio(estado_, *edificio), Separador());
  // When no table was filled, the labels keep their earlier texts and colours.
  if (!t.rellena) return;
  PonCelda(m.Label376, t.base);
  const auto ranuras = mejoras::RanurasConEtiqueta();
  // t.celdas runs parallel to ranuras: cell i belongs to the label of slot ranuras[i].
  for (std::size_t i = 0; i < ranuras.size(); ++i) PonCelda(m.LL[ranuras[i]], t.celdas[i]);
}

// Runs the ticked measures on a worker thread while a local event loop keeps the window alive.
// Because events are still handled, corriendo_ must stay true for the whole run: it blocks a
// second run here and the closing of the window in reject().
void TResultadosT::BBAnalisisPuntualClick() {
  PaginasMejoras& m = *mejoras_;
  if (corriendo_ || !AseguraPaginaMejoras()) return;
  // Stores the costs before the slots are read, so the run starts from the figures on the page.
  GuardaCostesMedidas();
  const EstudioModificaciones e = estado_.EdificioActivo()->GetEstudioModificaciones();
  const std::vector<int> ranuras = mejoras::RanurasSeleccionadas(e.MejoraSeleccionada);
  // More than three: the click says why it runs nothing.
  if (ranuras.empty()) {
    platform::dialog().message("AVISO", std::string(mejoras::kMensajeMaximoMejoras), platform::Icon::None);
    return;
  }

  // The cancel button joins the gauge's panel at the first run (the panel comes after the pages).
  QWidget* panel = CGauge1->parentWidget();  // the frame's "Calculando" panel
  if (m.Cancelar == nullptr) {
    m.Cancelar = Nombrado(new QPushButton("Cancelar", panel), "BBCancelarMejoras");
    connect(m.Cancelar, &QPushButton::clicked, this, [this] { mejoras_->cancelado = true; });
    panel->layout()->addWidget(m.Cancelar);
  }
  corriendo_ = true;
  // Cleared before each run; a cancel from an earlier run would otherwise stop this one at once.
  m.cancelado = false;
  m.tituloGuardado = windowTitle();
  CGauge1->setValue(0);
  CGauge1->setVisible(true);
  m.Cancelar->setVisible(true);
  panel->setVisible(true);
  // The pages and the toolbar wait; the gauge, the caption and the cancel button do not.
  PageControl1->setEnabled(false);
  const QList<QToolButton*> barra = findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
  for (QToolButton* b : barra) b->setEnabled(false);
  RGEdificio->setEnabled(false);
  setWindowTitle(Q(mejoras::TextoTiempoRestante(0, "puntuales", mejoras::CalculosDeRanuras(ranuras))));

  // progreso is called from the calculation's side while the timer reads on the window's thread,
  // so the mutex guards both ultimo and hay. The callback touches no widget, as Qt allows those
  // only on the main thread.
  std::mutex mutex;
  mejoras::ProgresoEstudio ultimo;
  bool hay = false;
  mejoras::OpcionesEstudio opciones;
  opciones.progreso = [&](const mejoras::ProgresoEstudio& p) {
    std::lock_guard<std::mutex> l(mutex);
    ultimo = p;
    hay = true;
  };
  opciones.cancelado = [&m] { return m.cancelado.load(); };
  mejoras::ResultadoEstudio resultado;
  // The thread's function holds references to locals of this method, so the method must not return
  // before the thread has ended.
  QThread* hilo = QThread::create([&] { resultado = m.estudio->CalculaRanuras(ranuras, opciones); });
  QEventLoop espera;
  QTimer reloj;
  // Every 100 ms it shows the latest progress only; reports in between are overwritten. Until the
  // first one arrives, hay is false and the initial caption stays.
  connect(&reloj, &QTimer::timeout, &espera, [&] {
    std::lock_guard<std::mutex> l(mutex);
    if (!hay) return;
    // The cast truncates, so a fraction of 0.425 shows as 42.
    CGauge1->setValue(static_cast<int>(ultimo.fraccion * 100.0f));
    setWindowTitle(Q(mejoras::TextoTiempoRestante(ultimo.segundosRestantes, "puntuales", ultimo.calculosTotales)));
  });
  // Connected before the start, so the signal cannot be missed. It reaches this thread as a queued
  // call, which exec() delivers even if the work ended before the loop began.
  connect(hilo, &QThread::finished, &espera, &QEventLoop::quit);
  reloj.start(100);
  hilo->start();
  espera.exec();
  // finished is emitted just before the thread has fully stopped, and deleting a QThread that is
  // still running aborts the program. After this wait, resultado can be read without a lock.
  hilo->wait();
  delete hilo;
  reloj.stop();

  PageControl1->setEnabled(true);
  for (QToolButton* b : barra) b->setEnabled(true);
  RGEdificio->setEnabled(true);
  CGauge1->setVisible(false);
  m.Cancelar->setVisible(false);
  setWindowTitle(m.tituloGuardado);
  panel->setVisible(false);
  corriendo_ = false;
  // The messages come after the controls are restored and corriendo_ is cleared, so the window is
  // usable again once they are dismissed.
  for (const engine::Mensaje& msg : resultado.mensajes)
    platform::dialog().message(msg.titulo, msg.texto, platform::Icon::Warning);
  // Refills the visible page from the building's record, which the labels would not otherwise
  // follow after a run.
  MuestraPaginaMejoras();
}

void TResultadosT::reject() {
  // Not while the measures run: the run works on the window's building.
  if (corriendo_) return;
  TVentanaPaginas::reject();
}
