#include "platform/Dialog.h"

#include <cstdlib>
#include <iostream>

namespace platform {

namespace {
// Until a window library installs its dialogue, messages go to the error stream
// and questions take the answer that loses nothing.
class ConsoleDialog : public UserDialog {
 public:
  void message(const std::string& caption, const std::string& text, Icon) override {
    std::cerr << caption << ": " << text << '\n';
  }
  SaveAnswer askSave(const std::string&, const std::string&) override { return SaveAnswer::Cancel; }
  std::optional<std::filesystem::path> openFileName(const std::string&, const std::filesystem::path&,
                                                    const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> saveFileName(const std::string&, const std::filesystem::path&,
                                                    const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void progress(int, int) override {}
  void status(const std::string&) override {}
  bool openDocument(const std::filesystem::path&) override { return false; }
};

ConsoleDialog& consoleDialog() {
  static ConsoleDialog d;
  return d;
}

UserDialog* installed = nullptr;

void defaultFatal(int code) { std::exit(code); }
FatalHandler fatalHandler = &defaultFatal;
}  // namespace

UserDialog& dialog() { return installed ? *installed : consoleDialog(); }

UserDialog* setDialog(UserDialog* d) {
  UserDialog* prev = installed;
  installed = d;
  return prev;
}

FatalHandler setFatalHandler(FatalHandler handler) {
  FatalHandler prev = fatalHandler;
  fatalHandler = handler ? handler : &defaultFatal;
  return prev;
}

void fatalExit(int exitCode) {
  fatalHandler(exitCode);
  std::exit(exitCode);  // a handler that returns still ends the program
}

}  // namespace platform
