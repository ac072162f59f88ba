#pragma once
// A folder of the program's own for the work files of one task (a report on its
// way to PDF): made new under the system's temporary folder, open to this user
// only, and removed with everything in it when the object goes. Nobody else can
// swap a file in it for a link while another program reads or writes it there.
// Folders that a killed program left are removed when the next one is made.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class PrivateFolder {
 public:
  PrivateFolder() = default;
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  // Makes the folder, named after `purpose` ("informe"). False, with the reason,
  // when the temporary folder takes none.
  bool create(std::string_view purpose, std::string* error = nullptr);
  // Empty until made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Reads a plain file whole, never through a link. False, with the reason, for
// anything else.
bool readPlainFile(const std::filesystem::path& file, std::string& bytes, std::string* error = nullptr);

}  // namespace platform
