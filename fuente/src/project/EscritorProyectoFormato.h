#pragma once
// Number texts and file names of the project files.

#include <filesystem>
#include <string>
#include <string_view>

// A number of the project part: decimal comma, fixed notation, at least
// `decimales` digits after the comma and as many more as the stored value needs
// to read back unchanged (2.5 with 2 gives "2,50"; 0.456 with 2 gives "0,456").
// The float overload rounds to what a single-precision field holds.
std::string NumeroProyecto(float valor, int decimales);
std::string NumeroProyecto(double valor, int decimales);
// Whole numbers (indices, counts, codes), no separator.
std::string EnteroProyecto(long long valor);

// The one rule on the names of project files, shared by the reader and the
// writer: extensions are compared without regard to letter case (".XML" is ".xml").
bool TerminaEnSufijo(std::string_view texto, std::string_view sufijo);
// Cuts `sufijo` from the end of `texto` when it ends with it (letter case ignored).
std::string QuitaSufijoFinal(const std::string& texto, std::string_view sufijo);
// The base of the written files: the chosen name without a trailing ".txt" and
// then without a trailing ".xml" (casa.xml, CASA.XML, casa.txt and casa give casa).
std::string BaseDeFicheros(const std::string& elegido);

// Every file the program writes for a project beside the one chosen is named by one rule:
// the project's base (BaseDeFicheros: the whole name but its ".xml" or ".txt", every other
// dot kept, so casa.v2.xml gives casa.v2) followed by the file's own ending. No two kinds
// share an ending, so no file of one kind takes another's name.
enum class Derivado {
  Proyecto,          // ".xml"
  Mejorado,          // "_M.xml"
  Registro,          // "_certi.xml"
  RegistroMejorado,  // "_M_certi.xml"
  Certificado,       // ".pdf", and ".html" kept beside it
  CertificadoHtml,
  InformeHE,  // "_HE.pdf", "_HE.html"
  InformeHEHtml,
};
std::string_view FinalDe(Derivado d);
std::filesystem::path FicheroDerivado(const std::filesystem::path& proyecto, Derivado d);

// File of one building of a save: base + ".xml" / "_M.xml", or the certificate
// names "_certi.xml" / "_M_certi.xml".
std::filesystem::path FicheroDeEdificio(const std::string& base, bool mejorado, bool certificado);
// The file a building of a save of `elegido` goes to: FicheroDeEdificio of its
// base, except that a base project file keeps the chosen name when it ends in
// ".xml" (CASA.XML is written as CASA.XML, its improved building as CASA_M.xml).
std::filesystem::path FicheroGuardado(const std::filesystem::path& elegido, bool mejorado, bool certificado);
