#pragma once
// Test dialogue: records every message and answers scripted questions.
// Unscripted questions get a safe answer (Cancel, no file) and are recorded too.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"

namespace platform {

class RecordingDialog : public UserDialog {
 public:
  struct Message {
    std::string caption;
    std::string text;
    Icon icon = Icon::None;
  };

  RecordingDialog();            // installs itself
  ~RecordingDialog() override;  // restores the previous dialogue
  RecordingDialog(const RecordingDialog&) = delete;
  RecordingDialog& operator=(const RecordingDialog&) = delete;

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

  std::vector<Message> messages;
  std::vector<std::string> questions;       // captions of the questions asked
  std::vector<std::string> suggestedNames;  // the names the save dialogs proposed, in order
  std::deque<SaveAnswer> saveAnswers;
  std::deque<std::optional<std::filesystem::path>> fileAnswers;
  std::vector<std::filesystem::path> openedDocuments;
  std::vector<std::string> statusTexts;
  std::vector<int> progressPositions;  // every position reported, in order
  int lastProgress = 0;
  int lastProgressMax = 0;
  bool openDocumentResult = true;

  // Texts of all messages, for compact assertions.
  std::vector<std::string> texts() const;
  void clear();

 private:
  UserDialog* previous_ = nullptr;
};

}  // namespace platform
