/*
 * Turns numbers into the text used in project files and builds the names of the files written
 * beside a project. Both number overloads go through one template, so rounding, zero padding and
 * the decimal comma follow the same steps. File names are made in two moves: the chosen name is
 * cut down to its base, then an ending picked by kind is appended. Nothing here keeps state or
 * touches the disk.
 */
#include "project/EscritorProyectoFormato.h"

#include <charconv>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace {

// Shortest fixed text that reads back to the same value, padded with zeros to
// the minimum number of decimals, with a decimal comma.
template <typename T>
std::string Exacto(T valor, int decimales) {
  // Infinity and NaN have no digits to write and would come out as words, so they are stored as
  // zero.
  if (!std::isfinite(valor)) valor = 0;
  if (valor == 0) valor = 0;  // no "-0"
  // Fixed notation of the largest double takes 309 digits, so the buffer has to stay well above
  // that; the result's error code is not consulted.
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  std::size_t punto = s.find('.');
  // Decimals already present: "2.5" has size 3 and its point at 1, giving 1, so a minimum of 2
  // adds one zero.
  int tiene = punto == std::string::npos ? 0 : static_cast<int>(s.size() - punto - 1);
  if (decimales > 0) {
    if (punto == std::string::npos) s += '.';
    s.append(static_cast<std::size_t>(std::max(0, decimales - tiene)), '0');
  }
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace

std::string NumeroProyecto(float valor, int decimales) { return Exacto(valor, decimales); }
std::string NumeroProyecto(double valor, int decimales) { return Exacto(valor, decimales); }
std::string EnteroProyecto(long long valor) { return platform::formatInt(valor); }

bool TerminaEnSufijo(std::string_view texto, std::string_view sufijo) {
  return texto.size() >= sufijo.size() &&
         platform::equalsIgnoreCase(texto.substr(texto.size() - sufijo.size()), sufijo);
}

std::string QuitaSufijoFinal(const std::string& texto, std::string_view sufijo) {
  return TerminaEnSufijo(texto, sufijo) ? texto.substr(0, texto.size() - sufijo.size()) : texto;
}

// The order matters: casa.xml.txt loses both endings and gives casa, while casa.txt.xml loses only
// ".xml" and gives casa.txt.
std::string BaseDeFicheros(const std::string& elegido) {
  return QuitaSufijoFinal(QuitaSufijoFinal(elegido, ".txt"), ".xml");
}

std::string_view FinalDe(Derivado d) {
  switch (d) {
    case Derivado::Proyecto: return ".xml";
    case Derivado::Mejorado: return "_M.xml";
    case Derivado::Registro: return "_certi.xml";
    case Derivado::RegistroMejorado: return "_M_certi.xml";
    case Derivado::Certificado: return ".pdf";
    case Derivado::CertificadoHtml: return ".html";
    case Derivado::InformeHE: return "_HE.pdf";
    case Derivado::InformeHEHtml: return "_HE.html";
  }
  return ".xml";
}

std::filesystem::path FicheroDerivado(const std::filesystem::path& proyecto, Derivado d) {
  return std::filesystem::path(BaseDeFicheros(proyecto.string()) + std::string(FinalDe(d)));
}

std::filesystem::path FicheroDeEdificio(const std::string& base, bool mejorado, bool certificado) {
  const Derivado d = certificado ? (mejorado ? Derivado::RegistroMejorado : Derivado::Registro)
                                 : (mejorado ? Derivado::Mejorado : Derivado::Proyecto);
  return std::filesystem::path(base + std::string(FinalDe(d)));
}

std::filesystem::path FicheroGuardado(const std::filesystem::path& elegido, bool mejorado, bool certificado) {
  const std::string nombre = elegido.string();
  // Returning the path untouched keeps the letter case of its ending; casa.txt or a bare casa goes
  // on to become casa.xml.
  if (!mejorado && !certificado && TerminaEnSufijo(nombre, ".xml")) return elegido;
  return FicheroDeEdificio(BaseDeFicheros(nombre), mejorado, certificado);
}
