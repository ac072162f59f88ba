#include "engine/demanda/ResultadosHorarios.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "engine/TablaHoraria.h"

namespace engine::demanda {

void ResultadosHorarios::Vacia() { columnas_.clear(); }

std::string NombreAtributo(std::string_view nombre) {
  std::string n(nombre);
  const bool valido = !n.empty() && (std::isalpha(static_cast<unsigned char>(n[0])) || n[0] == '_');
  return valido ? n : "_" + n;
}

int ResultadosHorarios::Columna(std::string_view nombre, int decimales) {
  const std::string n = NombreAtributo(nombre);
  for (std::size_t k = 0; k < columnas_.size(); ++k)
    if (columnas_[k].nombre == n) return static_cast<int>(k);
  Serie s;
  s.nombre = n;
  s.decimales = decimales;
  s.valor.assign(static_cast<std::size_t>(kHorasAno) + 1, 0.0f);
  s.puesto.assign(static_cast<std::size_t>(kHorasAno) + 1, 0);
  columnas_.push_back(std::move(s));
  return static_cast<int>(columnas_.size()) - 1;
}

void ResultadosHorarios::Pon(int columna, int hora, float valor) {
  Serie& s = columnas_[static_cast<std::size_t>(columna)];
  s.valor[static_cast<std::size_t>(hora)] = valor;
  s.puesto[static_cast<std::size_t>(hora)] = 1;
}

std::string ResultadosHorarios::Texto() const {
  std::string t;
  std::size_t estimado = 64 + static_cast<std::size_t>(kHorasAno) * 12;
  for (const Serie& s : columnas_) estimado += static_cast<std::size_t>(kHorasAno) * (s.nombre.size() + 16);
  t.reserve(estimado);
  t += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DatosTALVO5.11>\n";
  // Each row is built in a buffer of its own and appended once: Formatea writes in place
  // (it needs 64 chars at each value).
  std::size_t cota = 16;
  for (const Serie& s : columnas_) cota += s.nombre.size() + 4 + 64;
  std::vector<char> fila(cota);
  for (int h = 1; h <= kHorasAno; ++h) {
    char* p = std::copy_n("\t<Item", 6, fila.data());
    for (const Serie& s : columnas_) {
      if (!s.puesto[static_cast<std::size_t>(h)]) continue;
      *p++ = ' ';
      p = std::copy(s.nombre.begin(), s.nombre.end(), p);
      *p++ = '=';
      *p++ = '"';
      p += tabla_horaria::Formatea(s.valor[static_cast<std::size_t>(h)], s.decimales, p);
      *p++ = '"';
    }
    p = std::copy_n("/>\n", 3, p);
    t.append(fila.data(), static_cast<std::size_t>(p - fila.data()));
  }
  t += "</DatosTALVO5.11>\n";
  return t;
}

bool ResultadosHorarios::Escribe(const std::filesystem::path& ruta, std::string* error) const {
  const std::string texto = Texto();
  std::filesystem::path temporal = ruta;
  temporal += ".tmp";
  {
    std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
    if (f) f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
    if (!f || !f.flush()) {
      if (error) *error = "no se pudo escribir " + temporal.string();
      std::error_code ec;
      std::filesystem::remove(temporal, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporal, ruta, ec);
  if (ec) {
    if (error) *error = "no se pudo escribir " + ruta.string() + ": " + ec.message();
    std::filesystem::remove(temporal, ec);
    return false;
  }
  return true;
}

std::filesystem::path RutaResultadosHorarios(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "pruebaBis.xml";
}

}  // namespace engine::demanda
