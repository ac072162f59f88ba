#pragma once
// Qt implementation of the user dialogue, the modal show of windows and the
// focus events that edits and tab sheets need.

#include <QObject>
#include <functional>

#include "platform/Dialog.h"

class QCoreApplication;
class QDialog;
class QProgressBar;
class QWidget;

namespace platform::qt {

class QtUserDialog : public UserDialog {
 public:
  void message(const std::string& caption, const std::string& text, Icon icon) override;
  SaveAnswer askSave(const std::string& caption, const std::string& text) override;
  std::optional<std::filesystem::path> openFileName(const std::string& caption, const std::filesystem::path& folder,
                                                    const std::string& filter) override;
  std::optional<std::filesystem::path> saveFileName(const std::string& caption, const std::filesystem::path& folder,
                                                    const std::string& filter,
                                                    const std::string& suggestedName) override;
  void progress(int position, int maximum) override;
  void status(const std::string& text) override;
  bool openDocument(const std::filesystem::path& path) override;

  // The gauge and the window whose caption shows the status text (both optional).
  void setGauge(QProgressBar* gauge) { gauge_ = gauge; }
  void setStatusWindow(QWidget* window) { statusWindow_ = window; }

 private:
  QProgressBar* gauge_ = nullptr;
  QWidget* statusWindow_ = nullptr;
};

// Loads Qt's own Spanish texts (file dialogs, standard buttons, the overwrite
// question) into `app`; false when the translation files are not installed.
bool loadSpanishTranslations(QCoreApplication& app);
// What the program sets at start, whatever the environment says: Qt's Spanish texts
// and the Spanish (Spain) locale, so every field, validator and chart writes the
// decimal comma. The window tests start the same way.
void PreparaAplicacion(QCoreApplication& app);

// Shows `dialog` modally and returns its result. Tests replace the hook so that
// no window ever blocks: the hook receives the dialog and returns a result code.
int showModal(QDialog& dialog);
using ModalHook = std::function<int(QDialog&)>;
ModalHook setModalHook(ModalHook hook);

// Focus-only events (the edit OnEnter/OnExit of the windows): run `handler`
// when the user moves the keyboard focus into or out of `widget`. Focus changes
// made by a window or box opening or closing run nothing, and no handler runs
// while another one is running (its message box up), so a validation never
// repeats behind its own box. The filter is owned by the widget.
void onFocusIn(QWidget* widget, std::function<void()> handler);
void onFocusOut(QWidget* widget, std::function<void()> handler);
// A container's OnExit (a tab sheet, a group): run `handler` when the focus moves
// from a control inside `container` to one outside it.
void onFocusLeave(QWidget* container, std::function<void()> handler);
// Runs `handler` as those events do: one at a time, none while another one runs (focus
// changes while a handler's box is up are not the user's).
void runFocusHandler(const std::function<void()>& handler);
// What the entry with the focus in `window` holds, taken now by its own exit step, the one
// leaving it runs (its focus-out handlers and the edit's own, a typed change only): every
// command that stores, leaves or closes calls it first. The focus stays where it was.
void TomaEntradaConFoco(QWidget& window);
// Escape in `window` never closes it (a dialog rejects itself on Escape, and a page window
// closed that way ends the program): the entry with the focus gets back the text it had
// when the focus came into it; with nothing typed there, `withoutEntry` runs (it may hide a
// pop-up panel). The filter is owned by the window.
void escapeKeepsWindow(QDialog* window, std::function<void()> withoutEntry = {});

}  // namespace platform::qt
