#include "project/Uabrir.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "app/Uform1.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"

TAbrir::TAbrir(EstadoPrograma& estado, lector::ServiciosApertura servicios, QWidget* principal)
    : QDialog(principal), estado_(estado), servicios_(lector::ServiciosPorDefecto(std::move(servicios))) {
  setObjectName("TAbrir");
  FormCreate();
}

void TAbrir::FormCreate() {
  OpenDialog1.Filter = "Text files (*.xml);;Text files (*.txt *.TXT)";
  OpenDialog1.InitialDir = estado_.CarpetaProyectos;
  OpenDialog1.FileName = estado_.FicheroProyecto;
  const auto elegido = platform::dialog().openFileName("", OpenDialog1.InitialDir, OpenDialog1.Filter);
  if (!elegido) {
    // Cancelled: neither the project nor its folder and file name change.
    cancelado_ = true;
    return;
  }
  resultado_ = lector::AbreProyecto(estado_, *elegido, servicios_);
  close();
}

void AbreProyectoEnVentana(TForm1& f, lector::ServiciosApertura s) {
  if (!s.ReiniciaEstudioMejoras) s.ReiniciaEstudioMejoras = [&f](EstadoPrograma&) { f.ReiniciaEstudioMejoras(); };
  if (!s.AsignaZonaClimatica)
    s.AsignaZonaClimatica = [&f](EstadoPrograma&, const std::string& provincia, const std::string& ciudad,
                                 bool modificar) {
      // The box first: the zone assignment reads it. The altitude read stays ("NO").
      f.PonZonaManual(modificar);
      f.AsignaZonaClimatica(provincia, ciudad, "NO");
    };
  if (!s.AplicaCondicionesUso)
    s.AplicaCondicionesUso = [&f](EstadoPrograma&, const std::string& uso) { f.AplicaCondicionesUso(uso); };
  TAbrir abrir(f.Estado(), std::move(s), &f);
  const lector::ResultadoApertura& r = abrir.Resultado();
  if (!r.abierto) return;
  f.PonTitulo(r.titulo);
  f.EditVersion->setText(QString::fromStdString(r.version));
  const lector::ControlesEdificio c = abrir.Controles();
  f.RGEdificio->setVisible(c.RGEdificioVisible);
  if (QAbstractButton* b = f.RGEdificioItems->button(c.RGEdificioIndice)) {
    const QSignalBlocker bloqueo(f.RGEdificioItems);
    b->setChecked(true);
  }
  f.SBDuplicar->setVisible(c.SBDuplicarVisible);
  f.SBBorrar->setVisible(c.SBBorrarVisible);
  f.PageControl1->setTabVisible(f.PageControl1->indexOf(f.TSComparacion), c.TSComparacionVisible);
  const QDate fecha = QDate::fromString(QString::fromStdString(f.Estado().FechaProyecto), "dd/MM/yyyy");
  if (fecha.isValid()) {
    const QSignalBlocker bloqueo(f.DateTimePicker1);
    f.DateTimePicker1->setDate(fecha);
  }
  f.PonZonaManual(f.Estado().ModificarZonaClimatica);
}
