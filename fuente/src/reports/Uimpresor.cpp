/*
 * Builds the print window and runs a print from click to opened document. The constructor creates
 * the three print panels and FormCreate leaves at most one of them visible. Every print button
 * ends in Imprime, which prepares the job on the calling thread, hands the slow steps to
 * EnSegundoPlano and reports the outcome in a dialog. EnSegundoPlano returns only when its task
 * has ended, so Imprime reads as a plain sequence and can share its local variables with the
 * worker.
 */
#include "reports/Uimpresor.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <utility>
#include <vector>

#include "app/ServiciosVentanaPrincipal.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "results/Certificacion.h"

namespace {

// The size is in pixels, and the text wraps so that long notes follow the width of the window. The
// parent owns the label.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int px, bool negrita = false) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  QFont f("Verdana");
  f.setPixelSize(px);
  f.setBold(negrita);
  l->setFont(f);
  l->setWordWrap(true);
  return l;
}

QLabel* Emblema(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setPixmap(padre->style()->standardIcon(icono).pixmap(48, 48));
  return l;
}

QPushButton* BotonImprimir(QWidget* padre, const char* nombre) {
  auto* b = new QPushButton("Imprimir", padre);
  b->setObjectName(nombre);
  b->setMinimumSize(160, 40);
  // The style's accent, as a default button wears it: the grey it had read as refused.
  b->setStyleSheet(
      "QPushButton { background: palette(highlight); color: palette(highlighted-text); font: bold 16px;"
      " border: 1px solid palette(dark); border-radius: 3px; }"
      "QPushButton:hover { border: 2px solid palette(shadow); }"
      "QPushButton:disabled { background: palette(midlight); color: palette(mid); }");
  return b;
}

QFrame* Marco(QWidget* padre, const char* nombre) {
  auto* f = new QFrame(padre);
  f->setObjectName(nombre);
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

}  // namespace

// All the widgets must exist before the signals are connected and before FormCreate, which
// dereferences the three panels and the check box.
TImpresor::TImpresor(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent)
    : QDialog(parent), estado_(estado), servicios_(servicios) {
  setObjectName("Impresor");
  setWindowTitle("Impresor");
  resize(900, 620);

  auto* exterior = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  exterior->addWidget(scroll);
  // Created without a parent because setWidget below makes the scroll area its owner.
  Panel1 = new QFrame;
  Panel1->setObjectName("Panel1");
  Panel1->setAutoFillBackground(true);
  Panel1->setStyleSheet("#Panel1 { background: white; }");
  scroll->setWidget(Panel1);
  auto* v = new QVBoxLayout(Panel1);

  CGauge5 = new QProgressBar(Panel1);
  CGauge5->setObjectName("CGauge5");
  CGauge5->setRange(0, 100);
  CGauge5->setFixedWidth(200);
  CGauge5->setVisible(false);
  v->addWidget(CGauge5, 0, Qt::AlignHCenter);

  const QString fecha =
      "- El documento sale con la fecha que se especifica en la pestaña Título. (Si se quiere cambiar modifique dicha "
      "fecha)";
  const QString certificadoFecha =
      "- El certificado sale con la fecha que se especifica en la pestaña Título. (Si se quiere cambiar modifique "
      "dicha fecha)";
  const QString mejoras = "- Con las medidas de mejoras escogidas (señaladas en la carpeta mejoras) ";
  const QString salida =
      "- Salida en pdf con el mismo nombre del proyecto en la carpeta donde tenga almacenado el proyecto";

  // One panel, one print button; the three share the same place.
  const auto panel = [&](QFrame*& marco, const char* nombre, QLabel*& titulo, const char* nt, const QString& texto,
                         QLabel*& imagen, const char* ni, QStyle::StandardPixmap icono) {
    // The frame comes first: it is the parent of the title and the emblem, and through the
    // reference it also sets the member that the caller uses as parent for the rest.
    marco = Marco(Panel1, nombre);
    auto* g = new QGridLayout(marco);
    titulo = Etiqueta(marco, nt, texto, 16, true);
    imagen = Emblema(marco, ni, icono);
    // The emblem takes column 0 over three rows; the title is at row 0 of column 1, and callers
    // add their own parts from row 1 down.
    g->addWidget(imagen, 0, 0, 3, 1, Qt::AlignTop);
    g->addWidget(titulo, 0, 1);
    v->addWidget(marco);
    return g;
  };
  QGridLayout* g = panel(PHE1, "PHE1", Label2, "Label2", "CTE-HE", Image4, "Image4", QStyle::SP_FileDialogInfoView);
  Label19 = Etiqueta(PHE1, "Label19", fecha, 13);
  BBHE1Simpli = BotonImprimir(PHE1, "BBHE1Simpli");
  g->addWidget(Label19, 1, 1);
  g->addWidget(BBHE1Simpli, 2, 1, Qt::AlignLeft);

  // The two certificate panels differ only in their title and the names of their parts:
  // panel, title, emblem, the three texts and the button.
  const auto certificado = [&](const std::array<const char*, 7>& n, const QString& texto, QFrame*& marco,
                               QLabel*& titulo, QLabel*& imagen, const std::array<QLabel**, 3>& textos,
                               QPushButton*& boton) {
    QGridLayout* c = panel(marco, n[0], titulo, n[1], texto, imagen, n[2], QStyle::SP_FileDialogContentsView);
    const QString* contenidos[] = {&mejoras, &salida, &certificadoFecha};
    // Text i takes name n[3 + i] and row i + 1: the last one, i = 2, is the date note, named n[5],
    // in row 3. The button follows in row 4, so a fourth text would need it moved.
    for (std::size_t i = 0; i < textos.size(); ++i) {
      *textos[i] = Etiqueta(marco, n[3 + i], *contenidos[i], 13);
      c->addWidget(*textos[i], static_cast<int>(i) + 1, 1);
    }
    boton = BotonImprimir(marco, n[6]);
    c->addWidget(boton, 4, 1, Qt::AlignLeft);
  };
  // Panel6 is this panel's print button, not a frame.
  certificado({"Pnuevo1", "Label6", "Image1", "Label12", "Label13", "Label7", "Panel6"},
              "Certificado energético edificio nuevo. ", Pnuevo1, Label6, Image1, {&Label12, &Label13, &Label7},
              Panel6);
  certificado({"PExistente", "Label3", "Image5", "Label9", "Label10", "Label1", "BB_Imprimir"},
              "Certificado energético edificio existente ", PExistente, Label3, Image5, {&Label9, &Label10, &Label1},
              BB_Imprimir);

  CBConservaHtml = new QCheckBox("Guardar también el informe en HTML junto al proyecto", Panel1);
  CBConservaHtml->setObjectName("CBConservaHtml");
  v->addWidget(CBConservaHtml);

  v->addStretch(1);
  auto* pie = new QHBoxLayout;
  auto* ayuda = new QVBoxLayout;
  Label15 = Etiqueta(Panel1, "Label15", "Si usted no puede imprimir el informe es posible que:", 12, true);
  Label14 =
      Etiqueta(Panel1, "Label14",
               "- si no se escribe el fichero en pdf, falte el conversor a PDF: instale el paquete weasyprint", 12);
  Label17 =
      Etiqueta(Panel1, "Label17", "- el mensaje que aparece al imprimir indica la causa y el fichero afectado", 12);
  Label16 = Etiqueta(Panel1, "Label16",
                     "- la carpeta donde está guardado el proyecto no permita escribir: guárdelo en otra carpeta", 12);
  Label18 =
      Etiqueta(Panel1, "Label18",
               "- esté trabajando con ficheros de anteriores versiones (*.txt) debe guardarlo como fichero (*.xml) "
               "y volver a imprimir",
               12);
  // The order here is the reading order, the bold heading first; it does not follow the label
  // numbers.
  for (QLabel* l : {Label15, Label14, Label17, Label16, Label18}) ayuda->addWidget(l);
  pie->addLayout(ayuda, 1);
  BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "Salir", Panel1);
  BitBtn1->setObjectName("BitBtn1");
  pie->addWidget(BitBtn1, 0, Qt::AlignBottom);
  v->addLayout(pie);

  connect(BB_Imprimir, &QPushButton::clicked, this, &TImpresor::BB_ImprimirClick);
  connect(Panel6, &QPushButton::clicked, this, &TImpresor::Panel6Click);
  connect(BBHE1Simpli, &QPushButton::clicked, this, &TImpresor::BBHE1SimpliClick);
  connect(BitBtn1, &QPushButton::clicked, this, &TImpresor::BitBtn1Click);
  // Runs last, once everything it shows or hides has been built.
  FormCreate();
}

// The HE1 page takes precedence over the building's mode. With no active building the mode stays
// empty, so on any other page no panel appears and the check box is hidden as well.
void TImpresor::FormCreate() {
  const Edificio* e = estado_.EdificioActivo();
  const std::optional<ModoTrabajo> modo =
      e ? std::optional<ModoTrabajo>(e->GetDatosGenerales().Modo_trabajo) : std::nullopt;
  PHE1->setVisible(false);
  Pnuevo1->setVisible(false);
  PExistente->setVisible(false);
  // The comparison page prints the certificate of the building it shows, as the results page does:
  // a window with only "Salir" had nothing to print.
  if (estado_.PaginaSiguiente == Pagina::HE1)
    PHE1->setVisible(true);
  else if (modo == ModoTrabajo::Nuevo)
    Pnuevo1->setVisible(true);
  else if (modo == ModoTrabajo::Existente)
    PExistente->setVisible(true);
  // isHidden tells what was asked of each panel. isVisible would be false for all three here,
  // because the window itself is not yet shown while the constructor runs.
  CBConservaHtml->setVisible(!PHE1->isHidden() || !Pnuevo1->isHidden() || !PExistente->isHidden());
}

void TImpresor::BB_ImprimirClick() { GeneraCertificado("EXISTENTES"); }
void TImpresor::Panel6Click() { GeneraCertificado("NUEVOS. PROYECTO"); }

void TImpresor::BBHE1SimpliClick() {
  // The report of an existing building says so.
  const Edificio* e = estado_.EdificioActivo();
  // Without an active building the kind passed on is "NUEVO".
  GeneraInformeHE(e && EsExistente(e->GetDatosGenerales().Modo_trabajo) ? "EXISTENTE" : "NUEVO");
}

void TImpresor::BitBtn1Click() { close(); }

bool TImpresor::GeneraCertificado(const std::string& tipo) { return Imprime(informe::Clase::Certificado, tipo); }
bool TImpresor::GeneraInformeHE(const std::string& tipo) { return Imprime(informe::Clase::InformeHE, tipo); }

// Blocks the caller in a nested event loop until the task ends, so the task may capture the
// caller's locals by reference. The task runs outside the GUI thread and must not touch widgets.
void TImpresor::EnSegundoPlano(const std::function<void()>& tarea) {
  // The window stays responsive and the gauge moves while `tarea` runs; its buttons wait.
  QThread* hilo = QThread::create(tarea);
  QEventLoop espera;
  QTimer reloj;
  // The gauge moves with time, not with real progress: from 6, in steps of 3 every 150 ms, it
  // reaches 95 after 30 ticks, about 4.5 seconds, and waits there. 100 is left for Imprime to set
  // once the PDF is written.
  connect(&reloj, &QTimer::timeout, this, [this] { CGauge5->setValue(std::min(95, CGauge5->value() + 3)); });
  // The signal comes from the worker, so quit is queued to this thread; a task that ends before
  // exec starts still ends the loop.
  connect(hilo, &QThread::finished, &espera, &QEventLoop::quit);
  // The nested loop keeps delivering clicks, so the buttons are disabled to stop a second print
  // from starting inside the first.
  for (QPushButton* b : {BB_Imprimir, Panel6, BBHE1Simpli, BitBtn1}) b->setEnabled(false);
  CBConservaHtml->setEnabled(false);
  // Greyed out alone, "Imprimir" would look refused: its caption says the work goes on.
  std::vector<std::pair<QPushButton*, QString>> rotulos;
  for (QPushButton* b : {BB_Imprimir, Panel6, BBHE1Simpli}) {
    // Each caption is kept before it is replaced and put back after the run. "Salir" is only
    // disabled and keeps its own.
    rotulos.emplace_back(b, b->text());
    b->setText(QString::fromUtf8("Generando…"));
  }
  reloj.start(150);
  hilo->start();
  espera.exec();
  // finished is emitted just before the thread really ends, and destroying a QThread that is still
  // running aborts the program.
  hilo->wait();
  delete hilo;
  reloj.stop();
  for (auto& [b, texto] : rotulos) b->setText(texto);
  for (QPushButton* b : {BB_Imprimir, Panel6, BBHE1Simpli, BitBtn1}) b->setEnabled(true);
  CBConservaHtml->setEnabled(true);
}

// Returns true only once the PDF is written. Each failure sets the gauge back to 0, shows its
// reason and returns false.
bool TImpresor::Imprime(informe::Clase clase, const std::string& tipo) {
  CGauge5->setVisible(true);
  CGauge5->setValue(6);
  informe::Preparado p = informe::PreparaInforme(estado_, clase, tipo);
  if (!p.trabajo && p.desfasado) {
    // Results of the building as it was: it is certified again first, as the main window's print does.
    resultados::ResultadoCertificacion c;
    // c is filled on the worker and read only after the call returns, so it needs no lock.
    EnSegundoPlano([&] { c = resultados::Certifica(estado_); });
    if (c.abortado) {
      std::string texto = "No se pudo calcular el edificio, y sin resultados vigentes no se imprime.";
      for (const engine::Mensaje& m : c.mensajes) texto += "\n" + m.texto;
      CGauge5->setValue(0);
      platform::dialog().message("Atención", texto, platform::Icon::Warning);
      return false;
    }
    // Prepared once more with the new results. If there is still no job, the check below reports
    // it; the calculation is not repeated.
    p = informe::PreparaInforme(estado_, clase, tipo);
  }
  if (!p.trabajo) {
    CGauge5->setValue(0);
    platform::dialog().message("Atención", p.mensaje, platform::Icon::Warning);
    return false;
  }
  // Writing and converting touch neither the building nor the state.
  informe::ResultadoInforme r;
  // The check above guarantees that the optional holds a job; it is moved out, and p.trabajo is
  // not used again.
  informe::TrabajoInforme trabajo = std::move(*p.trabajo);
  // Read here, on the GUI thread, because the worker must not query the check box.
  trabajo.conservaHtml = CBConservaHtml->isChecked();
  EnSegundoPlano([&] { r = informe::EscribeInforme(trabajo, conversor); });
  if (!r.escrito) {
    CGauge5->setValue(0);
    platform::dialog().message("Atención", r.mensaje, platform::Icon::Warning);
    return false;
  }
  CGauge5->setValue(100);
  setWindowTitle("Documento escrito");
  // The PDF already exists at this point, so a missing viewer only brings up a notice with its
  // path and the print still counts as done.
  if (!platform::dialog().openDocument(trabajo.pdf))
    platform::dialog().message(
        "Atención",
        "El informe se escribió en " + trabajo.pdf.string() + ", pero no hay un visor de PDF con el que abrirlo.",
        platform::Icon::Information);
  return true;
}
