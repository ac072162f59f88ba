/*
 * Takes the place of the current dialogue while the object lives: the constructor installs it
 * through setDialog and the destructor puts the previous one back, so nested objects must go in
 * the reverse order of their making. Calls are appended to public lists, and questions take their
 * answers from the front of queues filled beforehand.
 */
#include "platform/RecordingDialog.h"

namespace platform {

RecordingDialog::RecordingDialog() { previous_ = setDialog(this); }
RecordingDialog::~RecordingDialog() { setDialog(previous_); }

void RecordingDialog::message(const std::string& caption, const std::string& text, Icon icon) {
  messages.push_back({caption, text, icon});
}

SaveAnswer RecordingDialog::askSave(const std::string& caption, const std::string&) {
  questions.push_back(caption);
  if (saveAnswers.empty()) return SaveAnswer::Cancel;
  const SaveAnswer a = saveAnswers.front();
  saveAnswers.pop_front();
  return a;
}

std::optional<std::filesystem::path> RecordingDialog::openFileName(const std::string& caption,
                                                                   const std::filesystem::path&, const std::string&) {
  questions.push_back(caption);
  // An entry of the queue may itself hold no file, which scripts a cancelled dialogue between two
  // answered ones.
  if (fileAnswers.empty()) return std::nullopt;
  auto a = fileAnswers.front();
  fileAnswers.pop_front();
  return a;
}

std::optional<std::filesystem::path> RecordingDialog::saveFileName(const std::string& caption,
                                                                   const std::filesystem::path& folder,
                                                                   const std::string& filter,
                                                                   const std::string& suggestedName) {
  suggestedNames.push_back(suggestedName);
  // Open and save questions share one queue and one list of captions, so their answers are
  // scripted in the order the dialogues come up.
  return openFileName(caption, folder, filter);
}

void RecordingDialog::progress(int position, int maximum) {
  lastProgress = position;
  lastProgressMax = maximum;
  progressPositions.push_back(position);
}

void RecordingDialog::status(const std::string& text) { statusTexts.push_back(text); }

bool RecordingDialog::openDocument(const std::filesystem::path& path) {
  openedDocuments.push_back(path);
  return openDocumentResult;
}

std::vector<std::string> RecordingDialog::texts() const {
  std::vector<std::string> t;
  t.reserve(messages.size());
  for (const auto& m : messages) t.push_back(m.text);
  return t;
}

// Scripted answers, openDocumentResult and the last progress values stay, so an answer not yet
// used goes to a later question.
void RecordingDialog::clear() {
  messages.clear();
  questions.clear();
  suggestedNames.clear();
  openedDocuments.clear();
  statusTexts.clear();
  progressPositions.clear();
}

}  // namespace platform
