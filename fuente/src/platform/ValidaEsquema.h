#pragma once
// XML Schema validation of a written file, over libxml2. Nothing is printed:
// every complaint of the parser and of the validator is collected.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct SchemaIssue {
  int line = 0;         // line of the instance file (0 when unknown)
  std::string element;  // element the complaint is about ("" when none)
  std::string path;     // that element's path below the root ("Seccion/Campo"), "" when none
  std::string message;  // libxml2's text, without its final line break
};

struct SchemaValidation {
  bool valid = false;
  // The schema itself could not be read (missing or malformed file).
  bool schemaUnreadable = false;
  std::vector<SchemaIssue> issues;  // in the order found; empty when valid
};

// Validates the file at `xml` against the XML Schema at `xsd`. No network
// access is made and no external entity is loaded.
SchemaValidation validateAgainstSchema(const std::filesystem::path& xml, const std::filesystem::path& xsd);

}  // namespace platform
