#pragma once
// The certificate file for the administration's registry (<base>_certi.xml and
// <base>_M_certi.xml): the national certificate sections, filled from the
// results of the last completed run of the building, in front of the project
// part. A certificate file is validated against the official schema before it
// replaces an earlier one.

#include <cstddef>
#include <filesystem>
#include <string>

#include "project/EscritorProyecto.h"
#include "project/ParGuardado.h"

// The writer of the certificate sections, for the project writer's hook.
const EscritorSeccionesCertificado& EscritorCertificado();

// Why `edificio` has no results to certify (the last calculation was aborted,
// or the building has no completed run of its own); empty when it has.
std::string MotivoSinResultados(const EstadoPrograma& estado, const Edificio& edificio);

// Why the certificate of `edificio` cannot be written although it has results: a global
// letter that the schema requires is missing (a residential zone and type without an
// established scale, naming them and the indicator; a tertiary building without its
// reference). Empty when both global letters and scales are there.
std::string MotivoSinCalificacion(const Edificio& edificio);

// The most text a picture of the certificate file takes (its data URI, in characters):
// well inside what XML parsers read in one text without being told to take more (10 MB
// for libxml2), and more than the picture needs at the size the certificate prints it.
inline constexpr std::size_t kMaximoImagenCertificado = 2'000'000;

// The pictures as the certificate file holds them: a larger one scaled down, keeping its
// proportions, to fit kMaximoImagenCertificado (the project keeps the original). A picture
// that cannot be read back or made to fit is refused in `error`, naming it and the limit.
bool ImagenesCertificado(const ImagenesProyecto& proyecto, ImagenesProyecto& certificado, std::string* error);

// The official schema shipped in the program folder.
std::filesystem::path RutaEsquemaCertificado(const std::filesystem::path& carpetaPrograma);

// Writes the certificate file of `edificio` to `ruta`: the document goes to a
// file beside it, is validated against the schema and only then takes the
// name `ruta`. False, with the reason (the schema's complaints, element and
// line), when the building has no results, the schema cannot be read, the
// file does not validate or cannot be written; an earlier file at `ruta` is
// then left as it was.
// The same document written and validated beside `fichero.target` (in
// `fichero.temporary`), for a save that replaces several files all at once;
// false, with the reason, and nothing left behind otherwise. `sello`, when given, is the
// save's stamp, which every file of the save carries.
bool PreparaCertificadoXML(platform::PendingFile& fichero, const EstadoPrograma& estado, const Edificio& edificio,
                           const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes,
                           const EscritorSeccionesCertificado& secciones, std::string* error,
                           const SelloGuardado* sello = nullptr);
bool GuardaCertificadoXML(const std::filesystem::path& ruta, const EstadoPrograma& estado, const Edificio& edificio,
                          const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes,
                          const EscritorSeccionesCertificado& secciones, std::string* error);
