/*
 * Reads and writes XML through pugixml behind light handles. openXml reads a whole file and passes
 * the bytes to parseXml, which converts them to UTF-8, parses, checks the root's name, replaces
 * forbidden characters and hands out the root. Lookups return further handles that share ownership
 * of the same document, or an empty handle when nothing matches. For writing, XmlDocument starts
 * the tree, the add methods fill it from its root, and save passes the finished text to
 * writeFileDurably.
 */
#include "platform/Xml.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Durable.h"
#include "platform/Text.h"

namespace platform {

// A pugi::xml_node is a bare pointer into memory its document owns, so every handle given a node
// must be given doc too; otherwise the node dangles once the document's last owner goes.
struct XmlNode::Impl {
  std::shared_ptr<pugi::xml_document> doc;
  pugi::xml_node node;
  // Last child found by position (of any name, or of `cursorName`): readers walk
  // children with increasing indices, so the next lookup starts from there and a
  // loop over n children stays linear. Children are only ever appended, so a
  // cached position stays right.
  mutable pugi::xml_node cursor;
  // Counts matches from 0, so 2 means the third; -1 means none found yet. Const lookups write
  // these fields, so two threads must not use one handle without a lock.
  mutable int cursorIndex = -1;
  mutable bool cursorNamed = false;
  mutable std::string cursorName;
};

namespace {

bool nameMatches(const pugi::xml_node& n, std::string_view name) {
  return n.type() == pugi::node_element && equalsIgnoreCase(n.name(), name);
}

void lineAndColumn(std::string_view text, std::ptrdiff_t offset, int& line, int& column) {
  line = 1;
  column = 1;
  if (offset < 0) offset = 0;
  const auto end = std::min<std::size_t>(static_cast<std::size_t>(offset), text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
}

std::string errorMessage(const std::string& path, const std::string& what, int line, int column,
                         std::string_view expectedRoot, bool wrongRoot) {
  std::string msg = "XML Parsing error inside file '" + path + "'.\n" + what + "\nAt line " + std::to_string(line) +
                    ", column " + std::to_string(column) + ".\n";
  if (wrongRoot) msg += "First Tag should be '" + std::string(expectedRoot) + "'.\n";
  return msg;
}

// What the parser found, in the user's language.
std::string Descripcion(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_file_not_found: return "no se encuentra el fichero";
    case pugi::status_io_error: return "no se ha podido leer el fichero";
    case pugi::status_out_of_memory: return "no hay memoria suficiente para leerlo";
    case pugi::status_unrecognized_tag: return "hay una etiqueta que no se reconoce";
    case pugi::status_bad_pi: return "hay una instrucción de proceso o una declaración mal escrita";
    case pugi::status_bad_comment: return "hay un comentario mal escrito";
    case pugi::status_bad_cdata: return "hay una sección CDATA mal escrita";
    case pugi::status_bad_doctype: return "hay una declaración de tipo de documento mal escrita";
    case pugi::status_bad_pcdata: return "hay un texto mal escrito";
    case pugi::status_bad_start_element: return "hay una etiqueta de apertura mal escrita";
    case pugi::status_bad_attribute: return "hay un atributo mal escrito";
    case pugi::status_bad_end_element: return "hay una etiqueta de cierre mal escrita";
    case pugi::status_end_element_mismatch: return "una etiqueta de cierre no corresponde a la que abre";
    case pugi::status_append_invalid_root: return "el documento no tiene un único elemento raíz";
    case pugi::status_no_document_element: return "no es un fichero XML: no tiene ningún elemento";
    default: return "no es un XML válido";
  }
}

std::string Mensaje(const std::string& path, const std::string& que, int line, int column) {
  std::string m = "No se puede leer el fichero '" + path + "': " + que;
  if (line > 0) m += " (línea " + std::to_string(line) + ", columna " + std::to_string(column) + ")";
  return m + ".";
}

}  // namespace

// impl_ is never null from here on, and the methods dereference it unchecked. An empty handle is
// one whose node is null.
XmlNode::XmlNode() : impl_(std::make_unique<Impl>()) {}
XmlNode::~XmlNode() = default;
// Copies the handle, not the element: both refer to the same node, and a change made through one
// shows through the other. Each then moves its own cursor.
XmlNode::XmlNode(const XmlNode& o) : impl_(std::make_unique<Impl>(*o.impl_)) {}
XmlNode& XmlNode::operator=(const XmlNode& o) {
  if (this != &o) *impl_ = *o.impl_;
  return *this;
}
// Moves the contents of the Impl, not the pointer, so the source keeps an Impl and can still be
// assigned to or destroyed.
XmlNode::XmlNode(XmlNode&& o) noexcept : impl_(std::make_unique<Impl>(std::move(*o.impl_))) {}
XmlNode& XmlNode::operator=(XmlNode&& o) noexcept {
  if (this != &o) *impl_ = std::move(*o.impl_);
  return *this;
}

bool XmlNode::isEmpty() const { return !impl_->node; }
std::string XmlNode::name() const { return impl_->node ? impl_->node.name() : ""; }

XmlNode XmlNode::child(std::string_view name) const {
  XmlNode r;
  // On an empty handle first_child() is null too, so the loop ends at once.
  for (pugi::xml_node c = impl_->node.first_child(); c; c = c.next_sibling()) {
    if (nameMatches(c, name)) {
      r.impl_->doc = impl_->doc;
      r.impl_->node = c;
      break;
    }
  }
  return r;
}

namespace {
// Index-th element child matching `keep`, starting from the cached position when it lies before.
template <class Keep>
pugi::xml_node nthChild(const pugi::xml_node& parent, int index, pugi::xml_node& cursor, int& cursorIndex, Keep keep) {
  pugi::xml_node c = parent.first_child();
  int k = 0;
  // A cursor at or before index can be resumed: with cursorIndex 4 and index 5, one step is
  // enough. For index 3 it lies too far on, and the count restarts at the first match.
  if (cursor && cursorIndex >= 0 && cursorIndex <= index) {
    c = cursor;
    k = cursorIndex;
  } else {
    while (c && !keep(c)) c = c.next_sibling();
  }
  while (c && k < index) {
    c = c.next_sibling();
    while (c && !keep(c)) c = c.next_sibling();
    ++k;
  }
  // When the children run out the cursor stays at its last hit, so asking one past the end does
  // not lose the place.
  if (c) {
    cursor = c;
    cursorIndex = k;
  }
  return c;
}
}  // namespace

XmlNode XmlNode::child(std::string_view name, int index) const {
  XmlNode r;
  if (!impl_->node || index < 0) return r;
  // Positions count matches of one name, so a different name, or a lookup by index alone in
  // between, clears the cursor. Case is ignored: child("Campo", 1) after child("CAMPO", 0) keeps
  // its place.
  if (!impl_->cursorNamed || !equalsIgnoreCase(impl_->cursorName, name)) {
    impl_->cursor = pugi::xml_node();
    impl_->cursorIndex = -1;
    impl_->cursorNamed = true;
    impl_->cursorName = std::string(name);
  }
  const pugi::xml_node c = nthChild(impl_->node, index, impl_->cursor, impl_->cursorIndex,
                                    [&](const pugi::xml_node& n) { return nameMatches(n, name); });
  if (c) {
    r.impl_->doc = impl_->doc;
    r.impl_->node = c;
  }
  return r;
}

XmlNode XmlNode::child(int index) const {
  XmlNode r;
  if (!impl_->node || index < 0) return r;
  // Alternating this form with the named one on the same handle clears the cursor at every switch,
  // and each lookup walks from the first child again.
  if (impl_->cursorNamed) {
    impl_->cursor = pugi::xml_node();
    impl_->cursorIndex = -1;
    impl_->cursorNamed = false;
  }
  const pugi::xml_node c = nthChild(impl_->node, index, impl_->cursor, impl_->cursorIndex,
                                    [](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
  if (c) {
    r.impl_->doc = impl_->doc;
    r.impl_->node = c;
  }
  return r;
}

// Walks all the children on every call, without the cursor, so a loop does better to take the
// count once beforehand.
int XmlNode::childCount() const {
  int k = 0;
  for (pugi::xml_node c = impl_->node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) ++k;
  return k;
}

XmlNode XmlNode::nextSibling() const {
  XmlNode r;
  if (!impl_->node) return r;
  for (pugi::xml_node c = impl_->node.next_sibling(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) {
      r.impl_->doc = impl_->doc;
      r.impl_->node = c;
      break;
    }
  }
  return r;
}

int XmlNode::childCount(std::string_view name) const {
  int k = 0;
  for (pugi::xml_node c = impl_->node.first_child(); c; c = c.next_sibling())
    if (nameMatches(c, name)) ++k;
  return k;
}

XmlNode XmlNode::childWithAttribute(std::string_view name, std::string_view attr, std::string_view value) const {
  XmlNode r;
  for (pugi::xml_node c = impl_->node.first_child(); c; c = c.next_sibling()) {
    if (!nameMatches(c, name)) continue;
    for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute()) {
      if (equalsIgnoreCase(a.name(), attr)) {
        if (value == a.value()) {
          r.impl_->doc = impl_->doc;
          r.impl_->node = c;
          return r;
        }
        // Only the first attribute of that name, in whatever case, is tested. Looking for id equal
        // to "2", an element with Id="1" id="2" is passed over.
        break;
      }
    }
  }
  return r;
}

bool XmlNode::hasAttribute(std::string_view name) const {
  for (pugi::xml_attribute a = impl_->node.first_attribute(); a; a = a.next_attribute())
    if (equalsIgnoreCase(a.name(), name)) return true;
  return false;
}

// A missing attribute and an empty one give the same result; hasAttribute tells them apart.
std::string XmlNode::attribute(std::string_view name) const {
  for (pugi::xml_attribute a = impl_->node.first_attribute(); a; a = a.next_attribute())
    if (equalsIgnoreCase(a.name(), name)) return a.value();
  return {};
}

// Points straight into the document's storage, so setting the same attribute afterwards may
// overwrite or free what the view refers to.
std::string_view XmlNode::attributeView(std::string_view name) const {
  for (pugi::xml_attribute a = impl_->node.first_attribute(); a; a = a.next_attribute())
    if (equalsIgnoreCase(a.name(), name)) return a.value();
  return {};
}

int XmlNode::attributeCount() const {
  int k = 0;
  for (pugi::xml_attribute a = impl_->node.first_attribute(); a; a = a.next_attribute()) ++k;
  return k;
}

std::string XmlNode::attributeName(int index) const {
  int k = 0;
  for (pugi::xml_attribute a = impl_->node.first_attribute(); a; a = a.next_attribute())
    if (k++ == index) return a.name();
  return {};
}

std::string XmlNode::attributeValue(int index) const {
  int k = 0;
  for (pugi::xml_attribute a = impl_->node.first_attribute(); a; a = a.next_attribute())
    if (k++ == index) return a.value();
  return {};
}

// Joins the element's own text pieces and nothing deeper: "a<b>x</b>c" gives "ac". CDATA is left
// to cdata().
std::string XmlNode::text() const {
  std::string s;
  for (pugi::xml_node c = impl_->node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_pcdata) s += c.value();
  return s;
}

int XmlNode::cdataCount() const {
  int k = 0;
  for (pugi::xml_node c = impl_->node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_cdata) ++k;
  return k;
}

std::string XmlNode::cdata(int index) const {
  // k advances only on CDATA nodes, because && skips the increment for the others; index 1 is the
  // second section whatever lies between.
  int k = 0;
  for (pugi::xml_node c = impl_->node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_cdata && k++ == index) return c.value();
  return {};
}

XmlNode XmlNode::addChild(std::string_view name) {
  XmlNode r;
  if (!impl_->node) return r;
  r.impl_->doc = impl_->doc;
  r.impl_->node = impl_->node.append_child(std::string(name).c_str());
  return r;
}

// Appends without looking for the name, and a repeated attribute is not well-formed XML;
// setAttribute is the one for a name that may already be there.
void XmlNode::addAttribute(std::string_view name, std::string_view value) {
  if (!impl_->node) return;
  impl_->node.append_attribute(std::string(name).c_str()).set_value(withoutNonXmlChars(value).c_str());
}

void XmlNode::setAttribute(std::string_view name, std::string_view value) {
  if (!impl_->node) return;
  for (pugi::xml_attribute a = impl_->node.first_attribute(); a; a = a.next_attribute()) {
    if (equalsIgnoreCase(a.name(), name)) {
      a.set_value(withoutNonXmlChars(value).c_str());
      return;
    }
  }
  addAttribute(name, value);
}

// What is written is always XML 1.0: a character it does not allow never reaches a file.
void XmlNode::addText(std::string_view text) {
  if (!impl_->node) return;
  impl_->node.append_child(pugi::node_pcdata).set_value(withoutNonXmlChars(text).c_str());
}

// pugixml splits a text at "]]>" when it writes the section, so a text holding that sequence once
// reads back as two sections.
void XmlNode::addCdata(std::string_view text) {
  if (!impl_->node) return;
  impl_->node.append_child(pugi::node_cdata).set_value(withoutNonXmlChars(text).c_str());
}

namespace {
// A character XML 1.0 does not allow (a pasted vertical tab written by another
// program as "&#11;") never reaches the reader: it is replaced where it stands, and
// the element that held it is noted once.
void cleanNonXmlChars(pugi::xml_node root, std::vector<std::string>& where) {
  auto note = [&where](const char* element) {
    if (std::find(where.begin(), where.end(), element) == where.end()) where.emplace_back(element);
  };
  for (pugi::xml_node n = root; n;) {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
      std::string v = a.value();
      if (replaceNonXmlChars(v) > 0) {
        a.set_value(v.c_str());
        note(n.name());
      }
    }
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
      std::string v = n.value();
      if (replaceNonXmlChars(v) > 0) {
        n.set_value(v.c_str());
        // A text node has no name of its own, so the element above it is noted.
        note(n.parent().name());
      }
    }
    // Depth first, without recursion: a deep file cannot exhaust the stack.
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != root && !n.next_sibling()) n = n.parent();
    // Climbing back to root means everything below it was visited; root's own siblings stay
    // outside the walk.
    if (!n || n == root) break;
    n = n.next_sibling();
  }
}
}  // namespace

XmlOpenResult parseXml(std::string_view bytes, std::string_view expectedRoot, const std::string& pathForMessage) {
  XmlOpenResult r;
  // Two-byte text (a byte-order mark of either order, or "<" with a zero byte) would be read
  // as a stray byte: the encoding is named instead, with what to do.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
      (bytes.size() >= 2 && ((bytes[0] == '<' && bytes[1] == '\0') || (bytes[0] == '\0' && bytes[1] == '<')))) {
    r.message = errorMessage(pathForMessage, "UTF-16 encoding not supported", 0, 0, expectedRoot, false);
    r.mensaje =
        Mensaje(pathForMessage,
                "está en UTF-16, una codificación que el programa no lee; guárdelo en UTF-8 y ábralo de nuevo", 0, 0);
    return r;
  }
  // Positions below refer to this converted text, not to the original bytes, whose length differs
  // once a Windows-1252 letter becomes two bytes.
  const std::string text = toUtf8(bytes, &r.decoding);
  auto doc = std::make_shared<pugi::xml_document>();
  // load_buffer copies the text, so the tree may outlive it. parse_default drops comments and
  // whitespace-only text between tags.
  const pugi::xml_parse_result pr =
      doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!pr) {
    lineAndColumn(text, pr.offset, r.line, r.column);
    r.message = errorMessage(pathForMessage, pr.description(), r.line, r.column, expectedRoot, false);
    r.mensaje = Mensaje(pathForMessage, Descripcion(pr.status), r.line, r.column);
    return r;
  }
  pugi::xml_node root = doc->document_element();
  if (!root || !equalsIgnoreCase(root.name(), expectedRoot)) {
    // offset_debug() points at the name, after the "<", so a wrong root at the very start of the
    // text is reported at column 2.
    if (root) lineAndColumn(text, root.offset_debug(), r.line, r.column);
    r.message = errorMessage(pathForMessage, "First Tag not found", r.line, r.column, expectedRoot, true);
    r.mensaje = Mensaje(pathForMessage,
                        root ? "su primer elemento es <" + std::string(root.name()) + "> y debería ser <" +
                                   std::string(expectedRoot) + ">"
                             : "no tiene ningún elemento",
                        r.line, r.column);
    return r;
  }
  // Done before root is handed out, so no caller holds a view of a value that this step replaces.
  cleanNonXmlChars(root, r.nonXmlChars);
  r.ok = true;
  r.root.impl_->doc = doc;
  r.root.impl_->node = root;
  return r;
}

XmlOpenResult openXml(const std::filesystem::path& path, std::string_view expectedRoot) {
  const auto notFound = [&](const char* reason) {
    XmlOpenResult r;
    r.message = errorMessage(path.string(), "File not found", 0, 0, expectedRoot, false);
    r.mensaje = Mensaje(path.string(), reason, 0, 0);
    return r;
  };
  // The system's failure, told by its reason: the file is there, its bytes were not read.
  const auto failed = [&](int e) {
    XmlOpenResult r = notFound(readReason(e).c_str());
    r.systemError = e;
    return r;
  };
  const WholeRead leido = readWhole(path, true);
  // These two errors mean there is no such file and leave systemError at 0; any other, such as
  // EACCES, goes to failed, which keeps its errno.
  if (!leido.opened && (leido.error == ENOENT || leido.error == ENOTDIR))
    return notFound("no se encuentra o no se puede abrir");
  // Half a file is no file: never parsed as if it ended there.
  if (leido.error != 0) return failed(leido.error);
  if (!leido.plain) {
    const std::string que = whatIsThere(path);
    return notFound(que.empty() ? "no es un fichero" : que.c_str());
  }
  return parseXml(leido.bytes, expectedRoot, path.string());
}

XmlNode openTable(const std::filesystem::path& path, std::string_view expectedRoot) {
  XmlOpenResult r = openXml(path, expectedRoot);
  if (!r.ok) {
    dialog().message("XML Parsing error", r.message, Icon::Error);
    fatalExit(255);
  }
  // The handle shares ownership of the document, so the table outlives r.
  return r.root;
}

XmlDocument::XmlDocument(std::string_view rootName) : doc_(std::make_shared<pugi::xml_document>()) {
  // Output follows the order of appending, so the declaration goes in before the root. With it
  // present, pugixml adds none of its own.
  pugi::xml_node decl = doc_->append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  doc_->append_child(std::string(rootName).c_str());
}

XmlNode XmlDocument::root() const {
  XmlNode r;
  r.impl_->doc = doc_;
  r.impl_->node = doc_->document_element();
  return r;
}

std::string XmlDocument::toString() const {
  std::ostringstream out;
  doc_->save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

bool XmlDocument::save(const std::filesystem::path& path, std::string* error) const {
  // The whole text is built in memory before any writing starts; the result and the reason for a
  // failure come from writeFileDurably unchanged.
  return writeFileDurably(path, toString(), error);
}

}  // namespace platform
