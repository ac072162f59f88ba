#pragma once
// The hourly results of the installations (pruebaBis.xml): columns of values by hour,
// registered once per run and filled hour by hour without allocating, then streamed once
// into one buffer and written. The engine never reads the file back.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::demanda {

class ResultadosHorarios {
 public:
  // Empties the table for a new run (the registered columns go).
  void Vacia();
  // Handle of the column named `nombre`, registered on first use; a name is one column, so
  // no attribute name repeats inside an hour's element. A name that cannot begin an XML
  // name (the writers' names that start with the system number) gets a leading '_'.
  int Columna(std::string_view nombre, int decimales);
  // Value of a column in hour 1..8760.
  void Pon(int columna, int hora, float valor);
  int NumColumnas() const { return static_cast<int>(columnas_.size()); }
  const std::string& NombreColumna(int c) const { return columnas_[static_cast<std::size_t>(c)].nombre; }
  int DecimalesColumna(int c) const { return columnas_[static_cast<std::size_t>(c)].decimales; }
  float Valor(int c, int hora) const {
    return columnas_[static_cast<std::size_t>(c)].valor[static_cast<std::size_t>(hora)];
  }
  bool Puesto(int c, int hora) const {
    return columnas_[static_cast<std::size_t>(c)].puesto[static_cast<std::size_t>(hora)] != 0;
  }

  // The whole document: declaration, root "DatosTALVO5.11" and 8760 "Item" elements whose
  // attributes are the values set in that hour, in fixed notation with the table's decimals.
  std::string Texto() const;
  // Writes the document to `ruta` through a temporary file, so a failed write leaves the
  // previous table; false with the reason when it could not be written.
  bool Escribe(const std::filesystem::path& ruta, std::string* error) const;

 private:
  struct Serie {
    std::string nombre;
    int decimales = 0;
    std::vector<float> valor;
    std::vector<unsigned char> puesto;
  };
  std::vector<Serie> columnas_;
};

// The attribute name of a writer's name ("1WRET" is written "_1WRET").
std::string NombreAtributo(std::string_view nombre);

// Where the table goes: database/pruebaBis.xml under the program folder.
std::filesystem::path RutaResultadosHorarios(const std::filesystem::path& carpetaPrograma);

}  // namespace engine::demanda
