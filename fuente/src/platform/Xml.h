#pragma once
// XML kit: the reading and writing operations the program needs, over pugixml.
// Nodes are handles that keep their document alive, so a node may outlive the
// call that opened the file. A missing child is an empty node on which every
// further lookup gives nothing.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Durable.h"
#include "platform/Text.h"

namespace pugi {
class xml_document;
}

namespace platform {

class XmlNode {
 public:
  XmlNode();
  ~XmlNode();
  XmlNode(const XmlNode&);
  XmlNode& operator=(const XmlNode&);
  XmlNode(XmlNode&&) noexcept;
  XmlNode& operator=(XmlNode&&) noexcept;

  bool isEmpty() const;
  std::string name() const;

  // Reading. Names are compared without regard to ASCII case; the first match wins.
  XmlNode child(std::string_view name) const;
  // Index-th child of that name / child element of any name. Each handle remembers
  // the last child it found, so a loop over increasing indices walks the children once.
  XmlNode child(std::string_view name, int index) const;
  XmlNode child(int index) const;
  int childCount() const;  // child elements of any name
  // Next element after this one under the same parent (empty at the end): walking a
  // long table this way visits each row once, where child(i) walks from the start.
  XmlNode nextSibling() const;
  int childCount(std::string_view name) const;
  // First child named `name` whose attribute `attr` equals `value` (exact).
  XmlNode childWithAttribute(std::string_view name, std::string_view attr, std::string_view value) const;

  bool hasAttribute(std::string_view name) const;
  std::string attribute(std::string_view name) const;  // "" when missing
  // The same without a copy; valid while the node's document lives.
  std::string_view attributeView(std::string_view name) const;
  int attributeCount() const;
  std::string attributeName(int index) const;
  std::string attributeValue(int index) const;

  std::string text() const;  // concatenated text (PCDATA) children
  int cdataCount() const;
  std::string cdata(int index) const;

  // Writing. On an empty node these do nothing and return empty nodes.
  XmlNode addChild(std::string_view name);
  void addAttribute(std::string_view name, std::string_view value);
  void setAttribute(std::string_view name, std::string_view value);  // add or replace
  void addText(std::string_view text);
  void addCdata(std::string_view text);

 private:
  friend class XmlDocument;
  friend struct XmlOpenResult parseXml(std::string_view, std::string_view, const std::string&);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Outcome of opening an XML file with its expected root.
struct XmlOpenResult {
  bool ok = false;
  XmlNode root;         // the root element when ok
  std::string message;  // the full "XML Parsing error inside file ..." text when not ok
  std::string mensaje;  // the same for the user, in Spanish
  int line = 0;
  int column = 0;
  Decoding decoding;  // how the bytes became UTF-8
  // Elements whose texts held characters XML 1.0 does not allow, now replaced
  // (vertical tab and form feed by a line feed, others dropped).
  std::vector<std::string> nonXmlChars;
  // Not ok because the system could not open or read the file (EIO, ESTALE, EACCES ...): its
  // errno, the reason in `mensaje`; 0 when the bytes were read (or there is no such file).
  int systemError = 0;
};

// Parses `path` (UTF-8, or Windows-1252 converted to UTF-8) and checks the root tag
// (compared without regard to case). Never ends the program.
XmlOpenResult openXml(const std::filesystem::path& path, std::string_view expectedRoot);
XmlOpenResult parseXml(std::string_view bytes, std::string_view expectedRoot,
                       const std::string& pathForMessage = "memory");

// For data tables the program cannot work without: on failure shows the parse
// error under "XML Parsing error" and ends the program with exit code 255.
XmlNode openTable(const std::filesystem::path& path, std::string_view expectedRoot);

// A document being written: declaration with UTF-8 encoding, then one root.
class XmlDocument {
 public:
  explicit XmlDocument(std::string_view rootName);
  XmlNode root() const;
  // Formatted output (tab indentation). Returns false, with a reason, when the
  // file could not be written; the file is replaced only on success.
  bool save(const std::filesystem::path& path, std::string* error = nullptr) const;
  std::string toString() const;

 private:
  std::shared_ptr<pugi::xml_document> doc_;
};

}  // namespace platform
