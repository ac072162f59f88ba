#pragma once
// What the program asks of its user dialogue. The windows library installs a Qt
// implementation; tests install a RecordingDialog, so no test ever blocks on a box.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

enum class Icon { None, Information, Warning, Error };
enum class SaveAnswer { No, Ok, Cancel };

class UserDialog {
 public:
  virtual ~UserDialog() = default;
  // Modal message box with an OK button.
  virtual void message(const std::string& caption, const std::string& text, Icon icon = Icon::None) = 0;
  // The save question at closing: No, OK, Cancel.
  virtual SaveAnswer askSave(const std::string& caption, const std::string& text) = 0;
  // File dialogs; nullopt when cancelled. `filter` is like "Proyectos (*.xml)".
  virtual std::optional<std::filesystem::path> openFileName(const std::string& caption,
                                                            const std::filesystem::path& folder,
                                                            const std::string& filter) = 0;
  virtual std::optional<std::filesystem::path> saveFileName(const std::string& caption,
                                                            const std::filesystem::path& folder,
                                                            const std::string& filter,
                                                            const std::string& suggestedName) = 0;
  // Progress gauge of long runs (position out of maximum) and the caption text shown meanwhile.
  virtual void progress(int position, int maximum) = 0;
  virtual void status(const std::string& text) = 0;
  // Opens a finished document with the desktop's viewer; false when none could be started.
  virtual bool openDocument(const std::filesystem::path& path) = 0;
};

// The installed dialogue; a console fallback until one is installed.
UserDialog& dialog();
// Installs `d` (not owned); nullptr restores the fallback. Returns the previous one.
UserDialog* setDialog(UserDialog* d);

// Ends the program after a fatal failure (data table missing or malformed).
// Replaceable so tests can observe it; the default calls std::exit.
using FatalHandler = void (*)(int exitCode);
FatalHandler setFatalHandler(FatalHandler handler);
[[noreturn]] void fatalExit(int exitCode);

}  // namespace platform
