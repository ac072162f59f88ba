#pragma once
// The one date entry of every window: a text typed as dd/mm/aaaa, with its slashes,
// and a button that opens a calendar. What is typed stays as typed until the entry is
// left (or a command takes it); a text that is no date is told and the date held shown
// again, so no date is ever stored that nobody typed or picked.

#include <QDate>
#include <QWidget>
#include <string>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

namespace platform::qt {

class EntradaFecha : public QWidget {
  Q_OBJECT

 public:
  // `asunto` names the date in the message for a text that is no date ("La fecha del
  // certificado"); `admiteVacia`: an empty text is "no date" (else it is told).
  EntradaFecha(const char* asunto, bool admiteVacia, QWidget* padre = nullptr);

  // The date held; invalid when none.
  QDate date() const { return fecha_; }
  // Holds and shows `d` (an invalid one: no date); dateChanged when it differs.
  void setDate(const QDate& d);
  // The date held as stored: "dd/mm/aaaa", or "" for none.
  std::string Texto() const;
  // Takes the text typed: a date is held and shown as dd/mm/aaaa; a text that is no date
  // is told (one message) and the date held shown again. False when it was told.
  bool Confirma();

  QString text() const;
  QLineEdit* Linea() const { return linea_; }
  QToolButton* Boton() const { return boton_; }
  QCalendarWidget* calendarWidget() const { return calendario_; }

 signals:
  void dateChanged(const QDate& fecha);

 private:
  void AbreCalendario();
  void Elegida(const QDate& d);
  void Muestra();

  std::string asunto_;
  bool admiteVacia_;
  QDate fecha_;
  bool confirmando_ = false;
  QLineEdit* linea_ = nullptr;
  QToolButton* boton_ = nullptr;
  QFrame* emergente_ = nullptr;
  QCalendarWidget* calendario_ = nullptr;
};

}  // namespace platform::qt
