#pragma once
// Walks the rows (child elements of the root, in order) of an hourly data table once,
// sibling to sibling: looking each of 8760 rows up by position would walk from the first.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Attributes of one row; names compared without regard to ASCII case, first match.
class FilaTabla {
 public:
  virtual ~FilaTabla() = default;
  // The attribute's text, empty when the row lacks it.
  virtual std::string_view Atributo(std::string_view nombre) const = 0;
};

// Calls `fila(i, row)` for the rows i = 0, 1, ... up to `maxFilas`. A missing or malformed
// table, or one with another root, fails as every data table does (message, end of the
// program). Returns the number of rows visited.
int RecorreFilasTabla(const std::filesystem::path& ruta, std::string_view raiz, int maxFilas,
                      const std::function<void(int, const FilaTabla&)>& fila);
// The same for a file whose failure is not fatal: -1 with the kit's parse message.
int RecorreFilasXml(const std::filesystem::path& ruta, std::string_view raiz, int maxFilas,
                    const std::function<void(int, const FilaTabla&)>& fila, std::string& mensaje);

}  // namespace engine
