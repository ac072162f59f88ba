#include "platform/qt/QtDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <string_view>

#include "platform/qt/Pantalla.h"

namespace platform::qt {

namespace {
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::filesystem::path toPath(const QString& s) {
  const QByteArray u = s.toUtf8();
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(u.constData()), u.size()));
}

QString fromPath(const std::filesystem::path& p) {
  const std::u8string u = p.u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(u.data()), static_cast<qsizetype>(u.size()));
}

// Past this many lines a message shows its text in a box that scrolls.
constexpr qsizetype kLineasMensaje = 15;

ModalHook& modalHook() {
  static ModalHook hook;
  return hook;
}

// A box opening over a window, or its closing, moves the focus too; the edit
// events are the user's moves between controls only. Running a handler then
// would validate again behind the box it shows, with no end.
bool movedByUser(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool& handlerRunning() {
  static bool running = false;
  return running;
}

}  // namespace

void runFocusHandler(const std::function<void()>& handler) {
  if (handlerRunning() || !handler) return;
  handlerRunning() = true;
  struct Reset {
    ~Reset() { handlerRunning() = false; }
  } reset;
  handler();
}

namespace {

class FocusFilter : public QObject {
 public:
  FocusFilter(QObject* parent, QEvent::Type type, std::function<void()> handler)
      : QObject(parent), type_(type), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_ && movedByUser(static_cast<QFocusEvent*>(event)->reason())) runFocusHandler(handler_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type_;
  std::function<void()> handler_;
};
class EscapeFilter : public QObject {
 public:
  EscapeFilter(QDialog* window, std::function<void()> withoutEntry)
      : QObject(window), window_(window), withoutEntry_(std::move(withoutEntry)) {
    // The text an entry had when the focus came in is the one Escape puts back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      auto* e = qobject_cast<QLineEdit*>(now);
      if (!e || !window_->isAncestorOf(e)) return;
      entry_ = e;
      text_ = e->text();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return QObject::eventFilter(watched, event);
    auto* e = qobject_cast<QLineEdit*>(window_->focusWidget());
    if (e && e == entry_ && !e->isReadOnly() && e->text() != text_) {
      e->setText(text_);
      e->selectAll();
    } else if (withoutEntry_) {
      withoutEntry_();
    }
    return true;  // never the dialog's own Escape, which rejects it
  }

 private:
  QDialog* window_;
  std::function<void()> withoutEntry_;
  QPointer<QLineEdit> entry_;
  QString text_;
};
}  // namespace

void QtUserDialog::message(const std::string& caption, const std::string& text, Icon icon) {
  QMessageBox::Icon i = QMessageBox::NoIcon;
  switch (icon) {
    case Icon::Information: i = QMessageBox::Information; break;
    case Icon::Warning: i = QMessageBox::Warning; break;
    case Icon::Error: i = QMessageBox::Critical; break;
    case Icon::None: break;
  }
  // A long text (a reader's notes on a file) scrolls in a box of at most half the screen: a
  // box taller than the screen hides its own button.
  const QStringList lineas = q(text).split('\n');
  if (lineas.size() > kLineasMensaje) {
    QDialog d(QApplication::activeWindow());
    d.setWindowTitle(q(caption));
    auto* l = new QVBoxLayout(&d);
    auto* cabeza = new QLabel(lineas.first());
    cabeza->setWordWrap(true);
    l->addWidget(cabeza);
    auto* texto = new QPlainTextEdit(lineas.mid(1).join('\n'));
    texto->setObjectName("TextoMensaje");
    texto->setReadOnly(true);
    const QScreen* pantalla = d.screen() ? d.screen() : QGuiApplication::primaryScreen();
    const QRect sitio = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1366, 768);
    texto->setFixedSize(std::min(720, sitio.width() - 80), sitio.height() / 2);
    l->addWidget(texto);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    l->addWidget(botones);
    d.exec();
    return;
  }
  QMessageBox box(i, q(caption), q(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

SaveAnswer QtUserDialog::askSave(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Question, q(caption), q(text), QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel,
                  QApplication::activeWindow());
  switch (box.exec()) {
    case QMessageBox::Ok: return SaveAnswer::Ok;
    case QMessageBox::No: return SaveAnswer::No;
    default: return SaveAnswer::Cancel;
  }
}

std::optional<std::filesystem::path> QtUserDialog::openFileName(const std::string& caption,
                                                                const std::filesystem::path& folder,
                                                                const std::string& filter) {
  const QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), q(caption), fromPath(folder), q(filter));
  if (f.isEmpty()) return std::nullopt;
  return toPath(f);
}

std::optional<std::filesystem::path> QtUserDialog::saveFileName(const std::string& caption,
                                                                const std::filesystem::path& folder,
                                                                const std::string& filter,
                                                                const std::string& suggestedName) {
  const QString start = suggestedName.empty() ? fromPath(folder) : fromPath(folder / toPath(q(suggestedName)));
  const QString f = QFileDialog::getSaveFileName(QApplication::activeWindow(), q(caption), start, q(filter));
  if (f.isEmpty()) return std::nullopt;
  return toPath(f);
}

void QtUserDialog::progress(int position, int maximum) {
  if (!gauge_) return;
  gauge_->setMaximum(maximum);
  gauge_->setValue(position);
  gauge_->repaint();  // runs happen inside one event: paint now
}

void QtUserDialog::status(const std::string& text) {
  if (!statusWindow_) return;
  statusWindow_->setWindowTitle(q(text));
  statusWindow_->repaint();
}

bool QtUserDialog::openDocument(const std::filesystem::path& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(fromPath(path)));
}

namespace {
// Words of Qt's file dialogs that its Spanish catalogue leaves in English.
class FaltasDeTraduccion : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    static const struct {
      const char* contexto;
      const char* texto;
      const char* traduccion;
    } kFaltas[] = {
        {"QAbstractFileIconProvider", "Folder", "Carpeta"},
        {"QAbstractFileIconProvider", "Drive", "Unidad"},
        {"QAbstractFileIconProvider", "File", "Archivo"},
        {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
    };
    if (context && source)
      for (const auto& f : kFaltas)
        if (std::string_view(context) == f.contexto && std::string_view(source) == f.texto)
          return QString::fromUtf8(f.traduccion);
    return {};
  }
};
}  // namespace

bool loadSpanishTranslations(QCoreApplication& app) {
  const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QLocale es(QLocale::Spanish, QLocale::Spain);
  bool cargada = false;
  // qtbase holds the dialogs and buttons; the others are kept for the modules that have one.
  for (const char* modulo : {"qtbase", "qtcharts", "qtdatavisualization"}) {
    auto* t = new QTranslator(&app);
    if (t->load(es, QString::fromUtf8(modulo), "_", carpeta)) {
      app.installTranslator(t);
      cargada = cargada || std::string_view(modulo) == "qtbase";
    } else {
      delete t;
    }
  }
  // Installed last, so it is asked first; it answers only for its own words.
  app.installTranslator(new FaltasDeTraduccion(&app));
  return cargada;
}

void PreparaAplicacion(QCoreApplication& app) {
  // No group separator: "12345,6", as every other writer of the program.
  QLocale es(QLocale::Spanish, QLocale::Spain);
  es.setNumberOptions(QLocale::OmitGroupSeparator);
  QLocale::setDefault(es);
  loadSpanishTranslations(app);
}

int showModal(QDialog& dialog) {
  CabeEnPantalla(dialog);
  if (modalHook()) return modalHook()(dialog);
  return dialog.exec();
}

ModalHook setModalHook(ModalHook hook) {
  ModalHook prev = std::move(modalHook());
  modalHook() = std::move(hook);
  return prev;
}

void onFocusIn(QWidget* widget, std::function<void()> handler) {
  widget->installEventFilter(new FocusFilter(widget, QEvent::FocusIn, std::move(handler)));
}

void escapeKeepsWindow(QDialog* window, std::function<void()> withoutEntry) {
  window->installEventFilter(new EscapeFilter(window, std::move(withoutEntry)));
}

void onFocusOut(QWidget* widget, std::function<void()> handler) {
  widget->installEventFilter(new FocusFilter(widget, QEvent::FocusOut, std::move(handler)));
}

void onFocusLeave(QWidget* container, std::function<void()> handler) {
  const auto inside = [container](const QWidget* w) { return w && (w == container || container->isAncestorOf(w)); };
  // Only a move to another control of the same window leaves the container: a
  // box or another window taking the focus does not.
  QObject::connect(qApp, &QApplication::focusChanged, container,
                   [container, inside, handler = std::move(handler)](QWidget* before, QWidget* now) {
                     if (inside(before) && now && !inside(now) && now->window() == container->window())
                       runFocusHandler(handler);
                   });
}

void TomaEntradaConFoco(QWidget& window) {
  QPointer<QWidget> foco = window.focusWidget();
  if (!foco || foco->window() != window.window()) return;
  // The same event leaving the entry sends, so the handlers and the edit's own editingFinished
  // run as on a leave; the entry keeps the focus, so the caret is given back to it.
  QFocusEvent sale(QEvent::FocusOut, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(foco, &sale);
  if (!foco || !foco->hasFocus()) return;
  QFocusEvent vuelve(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(foco, &vuelve);
}

}  // namespace platform::qt
