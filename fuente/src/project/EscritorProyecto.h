#pragma once
// Writer of the project files: the document of one building and the save of
// a project (base building to <base>.xml, improved building to <base>_M.xml).
// Runs without any window; the save window asks for the name and calls it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Xml.h"

class Edificio;
struct EstadoPrograma;
struct EstudioModificaciones;

// Values of the main window's controls that the project part stores.
struct ControlesVentanaPrincipal {
  std::string Fecha;               // date of DateTimePicker1, dd/mm/yyyy
  bool CBZonaclimatica = false;    // "Modificar Zona climática" ticked
  bool RGEdificioVisible = false;  // the base/improved building selector is shown
};

// The two pictures of a project as PNG data URIs, converted once per save.
struct ImagenesProyecto {
  std::string Edificio;  // "" when there is no picture
  std::string Plano;
  std::vector<std::string> Fallos;  // a picture that could not be converted, and why
};
// "data:image/png;base64,..." of a BMP picture; "" for an empty one, and "" with the
// reason in `error` for one that cannot be converted (never a URI without pixels).
std::string UriImagenBmp(const std::vector<std::uint8_t>& bmp, std::string* error = nullptr);
ImagenesProyecto ImagenesDe(const EstadoPrograma& estado);

// Writer of the national certificate sections that precede `DatosPersonalizados`
// in a certificate file (EscribeCertificado). Receives the root, the building
// and the pictures already converted for the project part.
using EscritorSeccionesCertificado =
    std::function<void(platform::XmlNode& raiz, const EstadoPrograma& estado, const Edificio& edificio,
                       const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes)>;

// The whole document of `edificio` (root, optional certificate sections, project part).
platform::XmlDocument DocumentoProyecto(const EstadoPrograma& estado, const Edificio& edificio,
                                        const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes,
                                        const EscritorSeccionesCertificado* certificado = nullptr);

// Fingerprint of the building's inputs the calculation reads, as its project document holds
// them: it leaves out the identification of the building, the certifier and the designer,
// the certificate's date, the pictures, the improvement selection, the visits and the notes,
// so two states of the building that calculate alike have the same one. Never 0.
std::uint64_t HuellaEdificio(const EstadoPrograma& estado, const Edificio& edificio);

// Fingerprint of everything a save of the project would store (both buildings, the
// notes and the pictures, the title page's controls): equal fingerprints, nothing to save.
// Never 0.
std::uint64_t HuellaProyecto(const EstadoPrograma& estado, const ControlesVentanaPrincipal& controles);

// The fingerprint of the building an improvement study evaluated slot s on (the record's
// HuellaRanura); 0 for a slot never evaluated or outside the record.
std::uint64_t HuellaDeRanura(const EstudioModificaciones& e, int s);
void PonHuellaDeRanura(EstudioModificaciones& e, int s, std::uint64_t huella);

// Why the results the study stored in slot s are not those of the building as it is now
// (fingerprint `huella`): the slot or slot 1 never evaluated (a study's results are not
// kept in the project file, so every slot of a building just opened), or evaluated on an
// earlier state of the building. Empty when they are its own.
inline constexpr std::string_view kMedidaNoEvaluada =
    "La medida de mejora no está calculada: calcule las mejoras señaladas antes de imprimir el certificado o de "
    "generar el fichero.";
inline constexpr std::string_view kMedidaDesfasada =
    "El edificio ha cambiado desde que se calcularon las mejoras: vuelva a calcularlas antes de imprimir el "
    "certificado o de generar el fichero.";
std::string MotivoMedidaNoVigente(const EstudioModificaciones& e, int s, std::uint64_t huella);
// The one rule of the print and of the registry file: every measure ticked for the
// certificate (slots 2 to 285) has results of the building as it is now. Otherwise the
// first that has not, named, and why; empty when all have.
std::string MotivoMedidasElegidas(const EstadoPrograma& estado, const Edificio& edificio);

// Writes the document of the active building to `ruta`; false, with the
// reason, when the file could not be written (nothing is then replaced).
bool GuardaXML(const std::filesystem::path& ruta, const EstadoPrograma& estado,
               const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes,
               const EscritorSeccionesCertificado* certificado, std::string* error);

// The save after the user chose `elegido`: writes every building of the
// project, then sets CarpetaProyectos and FicheroProyecto. On a failed write
// the user is told, the project's folder and file name stay as they were and
// the result is false (the caller then keeps its caption). With
// EscribeCertificado the certificate names are written, and `certificado`
// must be given (else nothing is written and the user is told). Ends, like a
// cancelled save, with the active building restored (RestauraEdificioActivo).
bool GuardaProyecto(EstadoPrograma& estado, const std::filesystem::path& elegido,
                    const ControlesVentanaPrincipal& controles,
                    const EscritorSeccionesCertificado* certificado = nullptr);

// --- the save as the user sees it ---
// True when the project differs from what was last saved, opened or started
// (EstadoPrograma::HuellaGuardada); AnotaProyectoGuardado takes the project as it is now.
bool ProyectoModificado(const EstadoPrograma& estado, const ControlesVentanaPrincipal& controles);
void AnotaProyectoGuardado(EstadoPrograma& estado, const ControlesVentanaPrincipal& controles);

// Where "Guardar" writes without asking for a name: the project's own ".xml" file, while
// its folder exists (an old ".txt" project is saved under a name the user confirms). For
// the certificate (EscribeCertificado) only when the project is also unchanged: the
// certificate then goes beside it. nullopt: the save dialog asks.
std::optional<std::filesystem::path> DestinoSinDialogo(const EstadoPrograma& estado,
                                                       const ControlesVentanaPrincipal& controles);

// The save dialog of a save: its caption says what is written, and the name it proposes
// is the project's file ("" for a project never saved).
struct DialogoGuardado {
  std::string titulo;
  std::string filtro;
  std::string sugerido;
};
DialogoGuardado DialogoDeGuardado(const EstadoPrograma& estado);

// The save of the name chosen (or DestinoSinDialogo). A certificate is the project's as
// saved: unless `elegido` is the project's file and the project is unchanged, the project
// is saved there first (a failure stops there), then the certificate is written beside
// it. True when everything was written; the files written are then FicheroProyecto and,
// for a certificate, FicherosCertificado().
bool GuardaEnFichero(EstadoPrograma& estado, const std::filesystem::path& elegido,
                     const ControlesVentanaPrincipal& controles, const EscritorSeccionesCertificado* certificado);
// The certificate files of the project's file: <base>_certi.xml and, with an improved
// building, <base>_M_certi.xml.
std::vector<std::filesystem::path> FicherosCertificado(const EstadoPrograma& estado);

// Activates a building again after a save or a cancelled one: the base building
// when it was active or when the selector is hidden, otherwise the improved one.
void RestauraEdificioActivo(EstadoPrograma& estado, bool viejoEraActivo, bool selectorVisible);

// The version tag that heads the project part.
inline constexpr const char* VersionProyecto = "ZOZAZUDEV v5.11";
