/*
 * Validates an XML file against an XSD schema with libxml2 and returns the problems as a list. The
 * schema is parsed first, then the document is read, then the two are matched; a step that fails
 * ends the run with at least one issue in the list. HandlerScope, the schema parser and the
 * validator all report through collect into the same list, so issues stand in the order they were
 * raised.
 */
#include "platform/ValidaEsquema.h"

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace platform {

namespace {

// Turns one libxml2 error into a SchemaIssue; userData is the list to fill. Warnings are left out,
// so a failed step can still leave the list empty.
void collect(void* userData, xmlErrorPtr error) {
  if (userData == nullptr || error == nullptr || error->level == XML_ERR_WARNING) return;
  auto& issues = *static_cast<std::vector<SchemaIssue>*>(userData);
  SchemaIssue issue;
  issue.line = error->line;
  if (error->node != nullptr) {
    const auto* node = static_cast<const xmlNode*>(error->node);
    if (node->type == XML_ELEMENT_NODE && node->name != nullptr) {
      // The path is built from the node upwards and leaves the root element out: an error at c in
      // a/b/c gives "b/c", and one at the root gives an empty path.
      issue.element = reinterpret_cast<const char*>(node->name);
      // The field as the user can find it, since the file itself is not kept.
      for (const xmlNode* n = node;
           n != nullptr && n->type == XML_ELEMENT_NODE && n->parent != nullptr && n->parent->type == XML_ELEMENT_NODE;
           n = n->parent)
        issue.path = reinterpret_cast<const char*>(n->name) + (issue.path.empty() ? "" : "/" + issue.path);
      // Some errors carry a node but no line number, so the line is taken from the node.
      if (issue.line == 0) issue.line = static_cast<int>(xmlGetLineNo(node));
    }
  }
  if (error->message != nullptr) issue.message = error->message;
  while (!issue.message.empty() && (issue.message.back() == '\n' || issue.message.back() == ' '))
    issue.message.pop_back();
  issues.push_back(std::move(issue));
}

// The parser reports through the thread's structured handler; it is ours for
// the length of one validation and is given back afterwards.
class HandlerScope {
 public:
  // The previous handler is saved in the initialisers, before the body replaces it.
  explicit HandlerScope(std::vector<SchemaIssue>* issues)
      : previous_(xmlStructuredError), previousContext_(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(issues, collect);
  }
  // libxml2 takes the context first and the function second.
  ~HandlerScope() { xmlSetStructuredErrorFunc(previousContext_, previous_); }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  xmlStructuredErrorFunc previous_;
  void* previousContext_;
};

struct FreeParserCtxt {
  void operator()(xmlSchemaParserCtxt* p) const { xmlSchemaFreeParserCtxt(p); }
};
struct FreeSchema {
  void operator()(xmlSchema* p) const { xmlSchemaFree(p); }
};
struct FreeValidCtxt {
  void operator()(xmlSchemaValidCtxt* p) const { xmlSchemaFreeValidCtxt(p); }
};
struct FreeDoc {
  void operator()(xmlDoc* p) const { xmlFreeDoc(p); }
};

}  // namespace

SchemaValidation validateAgainstSchema(const std::filesystem::path& xml, const std::filesystem::path& xsd) {
  xmlInitParser();
  SchemaValidation result;
  // The handler holds a pointer to result.issues, so result has to be declared before the scope.
  HandlerScope scope(&result.issues);

  std::unique_ptr<xmlSchemaParserCtxt, FreeParserCtxt> parser(xmlSchemaNewParserCtxt(xsd.string().c_str()));
  if (parser) xmlSchemaSetParserStructuredErrors(parser.get(), collect, &result.issues);
  std::unique_ptr<xmlSchema, FreeSchema> schema(parser ? xmlSchemaParse(parser.get()) : nullptr);
  if (!schema) {
    // Tells a schema that could not be loaded from a document that does not match it; valid is
    // false in both cases.
    result.schemaUnreadable = true;
    if (result.issues.empty()) result.issues.push_back({0, "", "", "cannot read the schema " + xsd.string()});
    return result;
  }

  // XML_PARSE_NONET keeps the parser from fetching anything over the network, and
  // XML_PARSE_BIG_LINES lets line numbers above 65535 be reported.
  std::unique_ptr<xmlDoc, FreeDoc> doc(
      xmlReadFile(xml.string().c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_BIG_LINES));
  if (!doc) {
    if (result.issues.empty()) result.issues.push_back({0, "", "", "cannot read the file " + xml.string()});
    return result;
  }
  // Declared after schema and doc, so it is freed before them; it works on both.
  std::unique_ptr<xmlSchemaValidCtxt, FreeValidCtxt> valid(xmlSchemaNewValidCtxt(schema.get()));
  if (!valid) {
    result.issues.push_back({0, "", "", "cannot start the schema validation"});
    return result;
  }
  xmlSchemaSetValidStructuredErrors(valid.get(), collect, &result.issues);
  const int code = xmlSchemaValidateDoc(valid.get(), doc.get());
  // 0 means valid, a positive code means the document breaks the schema, and -1 an internal error.
  // A code that came with no report still gets an issue below.
  result.valid = code == 0;
  if (!result.valid && result.issues.empty())
    result.issues.push_back({0, "", "", "the schema validation failed (code " + std::to_string(code) + ")"});
  return result;
}

}  // namespace platform
