#pragma once
// The hourly results of the installations (pruebaBis.xml): columns of values by hour,
// registered once per run and filled hour by hour without allocating. Each hour's element
// is made as soon as its hour is closed, so writing the file at the end of the run only
// copies text. The engine never reads the file back.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::demanda {

class ResultadosHorarios {
 public:
  // Empties the table for a new run (the registered columns go; their memory stays).
  void Vacia();
  // Handle of the column named `nombre`, registered on first use; a name is one column, so
  // no attribute name repeats inside an hour's element. A name that cannot begin an XML
  // name (the writers' names that start with the system number) gets a leading '_'.
  int Columna(std::string_view nombre, int decimales);
  // Value of a column in hour 1..8760.
  void Pon(int columna, int hora, float valor) {
    Serie& s = columnas_[static_cast<std::size_t>(columna)];
    s.valor[static_cast<std::size_t>(hora)] = valor;
    s.puesto[static_cast<std::size_t>(hora)] = 1;
    if (hora <= cerradas_) rehacer_ = true;  // a closed hour changed: its text is stale
  }
  // Hour `hora` is complete: its element is made now. Hours close in order from 1; one
  // out of order is left for the writing, as is every hour after a closed hour changed.
  void CierraHora(int hora);
  // The run will write the table to `ruta`: the elements of closed hours go to its
  // temporary file during the pass, in blocks. A file that cannot be opened now is left to
  // Escribe, which reports it.
  void EscribeDurante(const std::filesystem::path& ruta);
  int NumColumnas() const { return numColumnas_; }
  const std::string& NombreColumna(int c) const { return columnas_[static_cast<std::size_t>(c)].nombre; }
  int DecimalesColumna(int c) const { return columnas_[static_cast<std::size_t>(c)].decimales; }
  float Valor(int c, int hora) const {
    return columnas_[static_cast<std::size_t>(c)].valor[static_cast<std::size_t>(hora)];
  }
  bool Puesto(int c, int hora) const {
    return columnas_[static_cast<std::size_t>(c)].puesto[static_cast<std::size_t>(hora)] != 0;
  }
  // Column `c` as its text reads back (hours 0..8760, 0 where not set) and the hours set,
  // rounded when asked for: only the hourly viewer asks.
  void CopiaLeida(int c, std::vector<float>& valor, std::vector<unsigned char>& puesto) const;

  // The whole document: declaration, root "DatosTALVO5.11" and 8760 "Item" elements whose
  // attributes are the values set in that hour, in fixed notation with the table's decimals.
  std::string Texto() const;
  // Writes the document to `ruta` through a temporary file, so the table there is whole or
  // none: a failed write leaves the previous table, unless EscribeDurante already removed
  // it; false with the reason when it could not be written.
  bool Escribe(const std::filesystem::path& ruta, std::string* error);

  ResultadosHorarios();
  ResultadosHorarios(const ResultadosHorarios&) = delete;
  ResultadosHorarios& operator=(const ResultadosHorarios&) = delete;
  ~ResultadosHorarios();

 private:
  struct Serie {
    std::string nombre;
    int decimales = 0;
    std::vector<float> valor;
    std::vector<unsigned char> puesto;
  };
  // The elements of hours `desde`..8760, then the end of the document.
  std::string Resto(int desde) const;
  // Room one hour's element can take with the columns registered.
  std::size_t CotaFila() const;
  // Writes hour `h`'s element at `p`; returns its end.
  char* Fila(int h, char* p) const;
  // The elements of hours 1..cerradas_ are all in filas_.
  bool Hechas() const { return !rehacer_ && !volcadas_; }
  // Drops the temporary file begun by EscribeDurante.
  void DescartaSalida();

  std::vector<Serie> columnas_;  // the first numColumnas_ are this run's
  int numColumnas_ = 0;
  std::string filas_;       // the elements of hours 1..cerradas_
  std::vector<char> fila_;  // room for one element as CierraHora makes it
  int cerradas_ = 0;
  bool rehacer_ = false;
  // The temporary file of EscribeDurante, holding the elements before filas_ (volcadas_:
  // it holds some, so filas_ alone no longer begins at hour 1).
  std::unique_ptr<std::ofstream> salida_;
  std::filesystem::path rutaSalida_;
  int errorSalida_ = 0;  // the system's reason when a write during the pass failed
  bool volcadas_ = false;
};

// The attribute name of a writer's name ("1WRET" is written "_1WRET").
std::string NombreAtributo(std::string_view nombre);

// Where the table goes: pruebaBis.xml in the run's folder of tables
// (tabla_horaria::CarpetaTablas); empty without that folder.
std::filesystem::path RutaResultadosHorarios();

}  // namespace engine::demanda
