#pragma once
// The certifier's own data file, database/Certificador.xml: root CERTIFICADOR,
// one child element per value, the value in its attribute "name". Element and
// attribute names are matched without regard to letter case.

#include <filesystem>
#include <string>

struct DatosCertificador {
  std::string Nombre, Razon_social, Domicilio, CIF, NIF, CP, email, titulacion, provincia, municipio, Telefono, Movil,
      Colegio;
};

std::filesystem::path RutaCertificador(const std::filesystem::path& carpetaPrograma);

// Reads the file; an absent element or attribute gives "". False with the
// parse-error text when the file is missing, malformed or has another root.
bool LeeFicheroCertificador(const std::filesystem::path& ruta, DatosCertificador& datos, std::string* error);

// Sets "name" of the eleven elements the page edits (Telefono and Colegio keep
// what the file holds), leaving every other node as it was. An element the file
// lacks is added. A missing file is created. False, with the reason, when the
// file cannot be parsed or written; the file is then left untouched.
bool AlmacenaFicheroCertificador(const std::filesystem::path& ruta, const DatosCertificador& datos, std::string* error);

// Writes a file with the thirteen elements, all empty; false when it cannot be written.
bool CreaFicheroCertificador(const std::filesystem::path& ruta, std::string* error);
