#pragma once
// Numbers of the program's own tables, held to their fields' ranges when read: a
// damaged or edited table is told, naming the table, the row and the field, and its
// figure never enters a calculation as 1e39, infinity or a silent 0.

#include <string>
#include <string_view>

namespace engine {

struct RangoCampo {
  double minimo, maximo;
};

// Reads the fields of one table and keeps the first bad one, as the load tells it.
class NumerosTabla {
 public:
  explicit NumerosTabla(std::string tabla) : tabla_(std::move(tabla)) {}
  // The field's number; 0 after a bad one, which is noted.
  float Lee(std::string_view fila, std::string_view campo, std::string_view texto, RangoCampo r);
  // "" while every number read was sound.
  const std::string& Fallo() const { return fallo_; }

 private:
  std::string tabla_, fallo_;
};

}  // namespace engine
