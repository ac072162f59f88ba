#pragma once
// Paths of the test data and a scratch folder that cleans itself up.

#include <filesystem>
#include <string>

namespace pruebas {

inline std::filesystem::path fixtures() { return TALVO_FIXTURES; }
inline std::filesystem::path programa() { return TALVO_PROGRAMA; }
inline std::filesystem::path shared() { return TALVO_SHARED; }

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& bytes);

}  // namespace pruebas
