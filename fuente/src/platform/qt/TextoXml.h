#pragma once
// Entries whose text never holds a character XML 1.0 does not allow, so the project file
// keeps what the user typed or pasted. Every edit made by Edit() is one.

class QLineEdit;
class QPlainTextEdit;

namespace platform::qt {

// Such characters are replaced as the project reader replaces them
// (platform::replaceNonXmlChars; in a one-line entry a line break becomes a space) and the
// user is told once per change.
void FiltraCaracteresXml(QLineEdit* e);
void FiltraCaracteresXml(QPlainTextEdit* e);

}  // namespace platform::qt
