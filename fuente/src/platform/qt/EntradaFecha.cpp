/*
 * Keeps a date and the text typed for it in step. Text left in the line goes through Confirma and
 * a day picked in the calendar through Elegida; both end in setDate, which alone changes the date
 * held, rewrites the line and emits dateChanged. Between those moments line and date may differ,
 * so a command that needs the typed date calls Confirma first.
 */
#include "platform/qt/EntradaFecha.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Dates.h"
#include "platform/Dialog.h"
#include "platform/qt/Controles.h"
#include "platform/qt/TextoXml.h"

namespace platform::qt {

EntradaFecha::EntradaFecha(const char* asunto, bool admiteVacia, QWidget* padre)
    : QWidget(padre), asunto_(asunto), admiteVacia_(admiteVacia) {
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  linea_ = new QLineEdit(this);
  linea_->setPlaceholderText("dd/mm/aaaa");
  AnchoPara(linea_, "00/00/00000");
  FiltraCaracteresXml(linea_);
  boton_ = new QToolButton(this);
  boton_->setArrowType(Qt::DownArrow);
  boton_->setToolTip("Calendario");
  // Without focus of its own the button does not take it from the line, so a click alone may not
  // end the editing; AbreCalendario calls Confirma for that reason.
  boton_->setFocusPolicy(Qt::NoFocus);
  l->addWidget(linea_);
  l->addWidget(boton_);
  setFocusProxy(linea_);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

  emergente_ = new QFrame(this, Qt::Popup);
  emergente_->setFrameShape(QFrame::StyledPanel);
  auto* le = new QVBoxLayout(emergente_);
  le->setContentsMargins(0, 0, 0, 0);
  calendario_ = new QCalendarWidget(emergente_);
  le->addWidget(calendario_);

  connect(linea_, &QLineEdit::editingFinished, this, [this] { Confirma(); });
  connect(boton_, &QToolButton::clicked, this, [this] { AbreCalendario(); });
  connect(calendario_, &QCalendarWidget::clicked, this, [this](const QDate& d) { Elegida(d); });
  // Both signals can come for one choice; the second finds the same date and emits no dateChanged.
  connect(calendario_, &QCalendarWidget::activated, this, [this](const QDate& d) { Elegida(d); });
}

void EntradaFecha::setDate(const QDate& d) {
  // Any invalid date becomes the null one, so two of them compare equal and count as no change.
  const QDate nueva = d.isValid() ? d : QDate();
  const bool cambia = nueva != fecha_;
  fecha_ = nueva;
  // Done even when the date is the same, to replace a differently typed form of it with the
  // standard one.
  Muestra();
  if (cambia) emit dateChanged(fecha_);
}

std::string EntradaFecha::Texto() const {
  return fecha_.isValid() ? formatDateShort({fecha_.year(), fecha_.month(), fecha_.day()}) : std::string();
}

QString EntradaFecha::text() const { return linea_->text(); }

void EntradaFecha::Muestra() { linea_->setText(Q(Texto())); }

bool EntradaFecha::Confirma() {
  const QString tecleado = linea_->text();
  // Nothing was typed since the date was shown, or the message below is still open and its focus
  // change came back here.
  if (tecleado == Q(Texto()) || confirmando_) return true;
  const std::string t = tecleado.trimmed().toStdString();
  // Blanks alone count as empty after the trim. Where an empty text is not admitted it goes on to
  // the reader like any other.
  if (t.empty() && admiteVacia_) {
    setDate(QDate());
    return true;
  }
  if (const auto f = readTypedDate(t)) {
    setDate(QDate(f->year, f->month, f->day));
    return true;
  }
  // Shown again before the message: its focus change finds nothing more to take.
  confirmando_ = true;
  Muestra();
  const std::string guardada = fecha_.isValid() ? "se mantiene " + Texto() : "queda sin fecha";
  dialog().message("Fecha incorrecta",
                   asunto_ + " \"" + t + "\" no es una fecha (dd/mm/aaaa, por ejemplo 28/12/2026): " + guardada,
                   Icon::Warning);
  confirmando_ = false;
  return false;
}

void EntradaFecha::AbreCalendario() {
  // What was typed first: the calendar opens at the date held, or at today's month.
  Confirma();
  if (fecha_.isValid()) {
    calendario_->setSelectedDate(fecha_);
    calendario_->setCurrentPage(fecha_.year(), fecha_.month());
  } else {
    const QDate hoy = QDate::currentDate();
    calendario_->setCurrentPage(hoy.year(), hoy.month());
  }
  emergente_->adjustSize();
  emergente_->move(mapToGlobal(QPoint(0, height())));
  emergente_->show();
  calendario_->setFocus();
}

void EntradaFecha::Elegida(const QDate& d) {
  // Closed before the date is set, so that handlers of dateChanged run with the calendar gone.
  emergente_->hide();
  setDate(d);
  linea_->setFocus();
}

}  // namespace platform::qt
