#include "engine/demanda/ResultadosHorarios.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/TablaHoraria.h"
#include "platform/Durable.h"

namespace engine::demanda {

namespace {

constexpr std::string_view kCabecera = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DatosTALVO5.11>\n";
constexpr std::string_view kFin = "</DatosTALVO5.11>\n";
// Elements gathered before they go to the file during the pass.
constexpr std::size_t kBloqueSalida = 256 * 1024;

std::filesystem::path Temporal(const std::filesystem::path& ruta) {
  std::filesystem::path t = ruta;
  t += ".tmp";
  return t;
}

// The temporary made new: whatever had its name (a link too) goes first, so that the
// stream never writes through it.
std::unique_ptr<std::ofstream> AbreTemporal(const std::filesystem::path& ruta) {
  std::error_code ec;
  std::filesystem::remove(Temporal(ruta), ec);
  return std::make_unique<std::ofstream>(Temporal(ruta), std::ios::binary | std::ios::trunc);
}

}  // namespace

ResultadosHorarios::ResultadosHorarios() = default;
ResultadosHorarios::~ResultadosHorarios() { DescartaSalida(); }

void ResultadosHorarios::DescartaSalida() {
  if (!salida_) return;
  salida_.reset();
  std::error_code ec;
  std::filesystem::remove(Temporal(rutaSalida_), ec);
}

void ResultadosHorarios::Vacia() {
  DescartaSalida();
  volcadas_ = false;
  numColumnas_ = 0;
  filas_.clear();
  cerradas_ = 0;
  rehacer_ = false;
}

std::string NombreAtributo(std::string_view nombre) {
  std::string n(nombre);
  const bool valido = !n.empty() && (std::isalpha(static_cast<unsigned char>(n[0])) || n[0] == '_');
  return valido ? n : "_" + n;
}

int ResultadosHorarios::Columna(std::string_view nombre, int decimales) {
  const std::string n = NombreAtributo(nombre);
  for (int k = 0; k < numColumnas_; ++k)
    if (columnas_[static_cast<std::size_t>(k)].nombre == n) return k;
  // An earlier run's column is refilled in place.
  if (static_cast<std::size_t>(numColumnas_) == columnas_.size()) columnas_.emplace_back();
  Serie& s = columnas_[static_cast<std::size_t>(numColumnas_)];
  s.nombre = n;
  s.decimales = decimales;
  s.valor.assign(static_cast<std::size_t>(kHorasAno) + 1, 0.0f);
  s.puesto.assign(static_cast<std::size_t>(kHorasAno) + 1, 0);
  return numColumnas_++;
}

std::size_t ResultadosHorarios::CotaFila() const {
  // Formatea needs 64 chars at each value.
  std::size_t cota = 16;
  for (int k = 0; k < numColumnas_; ++k) cota += columnas_[static_cast<std::size_t>(k)].nombre.size() + 4 + 64;
  return cota;
}

char* ResultadosHorarios::Fila(int h, char* p) const {
  const auto i = static_cast<std::size_t>(h);
  p = std::copy_n("\t<Item", 6, p);
  for (int k = 0; k < numColumnas_; ++k) {
    const Serie& s = columnas_[static_cast<std::size_t>(k)];
    if (!s.puesto[i]) continue;
    *p++ = ' ';
    p = std::copy(s.nombre.begin(), s.nombre.end(), p);
    *p++ = '=';
    *p++ = '"';
    p += tabla_horaria::Formatea(s.valor[i], s.decimales, p);
    *p++ = '"';
  }
  return std::copy_n("/>\n", 3, p);
}

void ResultadosHorarios::CierraHora(int hora) {
  if (rehacer_ || hora != cerradas_ + 1 || hora > kHorasAno) return;
  const std::size_t cota = CotaFila();
  if (fila_.size() < cota) fila_.resize(cota);
  filas_.append(fila_.data(), static_cast<std::size_t>(Fila(hora, fila_.data()) - fila_.data()));
  cerradas_ = hora;
  if (salida_ && filas_.size() >= kBloqueSalida) {
    errno = 0;
    salida_->write(filas_.data(), static_cast<std::streamsize>(filas_.size()));
    if (!*salida_ && errorSalida_ == 0) errorSalida_ = errno;
    filas_.clear();
    volcadas_ = true;
  }
}

void ResultadosHorarios::EscribeDurante(const std::filesystem::path& ruta) {
  DescartaSalida();
  // Only from the first hour on, so the file holds every element.
  if (cerradas_ != 0 || rehacer_ || ruta.empty()) return;
  auto f = AbreTemporal(ruta);
  if (!*f) return;
  // The last run's table goes now, while the pass waits on the hot-water year: freeing a
  // file of megabytes takes the file system a while, which at the end would hold the run.
  // A run that ends early leaves no table, as it leaves no hours in memory.
  tabla_horaria::Retira(ruta);
  f->write(kCabecera.data(), static_cast<std::streamsize>(kCabecera.size()));
  salida_ = std::move(f);
  rutaSalida_ = ruta;
  errorSalida_ = 0;
}

void ResultadosHorarios::CopiaLeida(int c, std::vector<float>& valor, std::vector<unsigned char>& puesto) const {
  const Serie& s = columnas_[static_cast<std::size_t>(c)];
  puesto = s.puesto;
  // A closed hour whose value changed makes the whole text again, so every value reads back
  // as it stands now.
  valor.assign(static_cast<std::size_t>(kHorasAno) + 1, 0.0f);
  for (int h = 1; h <= kHorasAno; ++h) {
    const auto i = static_cast<std::size_t>(h);
    if (s.puesto[i]) valor[i] = tabla_horaria::Redondea(s.valor[i], s.decimales);
  }
}

std::string ResultadosHorarios::Resto(int desde) const {
  std::string t;
  if (desde <= kHorasAno) {
    std::size_t estimado = 64 + static_cast<std::size_t>(kHorasAno - desde + 1) * 12;
    for (int k = 0; k < numColumnas_; ++k)
      estimado +=
          static_cast<std::size_t>(kHorasAno - desde + 1) * (columnas_[static_cast<std::size_t>(k)].nombre.size() + 16);
    t.reserve(estimado);
    std::vector<char> fila(CotaFila());
    for (int h = desde; h <= kHorasAno; ++h)
      t.append(fila.data(), static_cast<std::size_t>(Fila(h, fila.data()) - fila.data()));
  }
  t += kFin;
  return t;
}

std::string ResultadosHorarios::Texto() const {
  const std::string resto = Resto(Hechas() ? cerradas_ + 1 : 1);
  std::string t;
  t.reserve(kCabecera.size() + (Hechas() ? filas_.size() : 0) + resto.size());
  t += kCabecera;
  if (Hechas()) t += filas_;
  t += resto;
  return t;
}

bool ResultadosHorarios::Escribe(const std::filesystem::path& ruta, std::string* error) {
  if (ruta.empty()) {
    tabla_horaria::CarpetaTablas(error);
    return false;
  }
  errno = 0;  // a failed write leaves its reason here
  int motivo = 0;
  const std::filesystem::path temporal = Temporal(ruta);
  // The file begun during the pass is finished when no closed hour changed since; otherwise
  // it goes and the whole document is written now.
  std::unique_ptr<std::ofstream> f;
  bool siguen = Hechas();  // the elements in filas_ are the next ones the file takes
  if (salida_ && rutaSalida_ == ruta && !rehacer_) {
    f = std::move(salida_);
    motivo = errorSalida_;  // a write during the pass that failed gave its reason then
    siguen = true;
  } else {
    DescartaSalida();
    f = AbreTemporal(ruta);
    if (*f) f->write(kCabecera.data(), static_cast<std::streamsize>(kCabecera.size()));
  }
  if (*f) {
    if (siguen) f->write(filas_.data(), static_cast<std::streamsize>(filas_.size()));
    const std::string resto = Resto(siguen ? cerradas_ + 1 : 1);
    f->write(resto.data(), static_cast<std::streamsize>(resto.size()));
  }
  // The folder is the run's own and goes with the program: the table is complete under
  // its name or not there, and never flushed to disk (nothing reads it after the run).
  bool escrito = *f && f->flush();
  if (!escrito && motivo == 0) motivo = errno;
  f->close();
  if (escrito && f->fail()) {
    escrito = false;
    if (motivo == 0) motivo = errno;
  }
  if (motivo == 0) motivo = EIO;
  f.reset();
  if (!escrito) {
    if (error) *error = platform::writeErrorText(ruta, motivo);
    std::error_code ec;
    std::filesystem::remove(temporal, ec);
    return false;
  }
  std::error_code ec;
  tabla_horaria::Reemplaza(temporal, ruta, ec);
  if (ec) {
    if (error) *error = platform::writeErrorText(ruta, ec.value());
    std::filesystem::remove(temporal, ec);
    return false;
  }
  return true;
}

std::filesystem::path RutaResultadosHorarios() {
  const std::filesystem::path& carpeta = tabla_horaria::CarpetaTablas();
  return carpeta.empty() ? carpeta : carpeta / "pruebaBis.xml";
}

}  // namespace engine::demanda
