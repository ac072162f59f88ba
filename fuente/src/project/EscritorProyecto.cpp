#include "project/EscritorProyecto.h"

#include <optional>
#include <string_view>
#include <system_error>

#include "dominio/TablasLocalidades.h"
#include "funbas/Bmp.h"
#include "model/EstadoPrograma.h"
#include "model/EstudioModificaciones.h"
#include "platform/Dialog.h"
#include "platform/Durable.h"
#include "platform/Png.h"
#include "platform/PrivateFolder.h"
#include "project/Base64.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyectoFormato.h"
#include "project/EscritorProyectoSecciones.h"
#include "project/ParGuardado.h"

using platform::XmlNode;

std::string UriImagenBmp(const std::vector<std::uint8_t>& bmp, std::string* error) {
  if (bmp.empty()) return {};
  std::vector<std::uint8_t> rgba;
  unsigned ancho = 0, alto = 0;
  auto falla = [error](std::string motivo) {
    if (error) *error = std::move(motivo);
    return std::string();
  };
  if (const int codigo = DecodificaBMP(rgba, ancho, alto, bmp); codigo != 0)
    return falla(codigo == 4   ? "la imagen no tiene tamaño"
                 : codigo == 2 ? "el tipo de mapa de bits no se admite"
                               : "el mapa de bits está dañado");
  // The project file keeps pictures as RGBA, 8 bits per channel.
  platform::RgbaImage imagen{ancho, alto, std::move(rgba)};
  std::vector<std::uint8_t> png;
  if (const unsigned codigo = platform::encodePng(imagen, png); codigo != 0)
    return falla("no se puede convertir a PNG (" + platform::pngErrorText(codigo) + ")");
  return "data:image/png;base64," + CodificaBase64(png);
}

ImagenesProyecto ImagenesDe(const EstadoPrograma& estado) {
  ImagenesProyecto im;
  const struct {
    const std::vector<std::uint8_t>& bmp;
    std::string& uri;
    const char* nombre;
  } imagenes[] = {{estado.ImagenEdificio, im.Edificio, "La imagen del edificio"},
                  {estado.ImagenPlano, im.Plano, "El plano de situación"}};
  for (const auto& i : imagenes) {
    std::string motivo;
    i.uri = UriImagenBmp(i.bmp, &motivo);
    if (!i.bmp.empty() && i.uri.empty()) im.Fallos.push_back(std::string(i.nombre) + " no se puede guardar: " + motivo);
  }
  return im;
}

namespace {

escritor::ContextoProyecto Contexto(const EstadoPrograma& estado, const Edificio& edificio,
                                    const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes,
                                    bool conComunidad = true) {
  escritor::ContextoProyecto c;
  c.edificio = &edificio;
  c.datos = edificio.GetDatosGenerales();
  c.localizacion = edificio.GetLocalizacion();
  c.ventilacion = edificio.GetVentilacion();
  c.construccion = edificio.GetConstruccion();
  c.obstaculos = edificio.GetObstaculosRemotos();
  c.estudio = edificio.GetEstudioModificaciones();
  c.fecha = controles.Fecha;
  c.cambioZonaClimatica = controles.CBZonaclimatica;
  // Read from a file; the province it follows from is in the document already.
  if (conComunidad) c.comunidadAutonoma = ComunidadDeProvincia(estado.CarpetaPrograma, c.localizacion.Provincia);
  c.imagenEdificio = imagenes.Edificio;
  c.imagenPlano = imagenes.Plano;
  c.notasVisitas = &estado.NotasVisitas;
  c.notasMejoras = &estado.NotasMejoras;
  return c;
}

// The sections of the building's envelope and systems, after its general and use data.
void EscribeEntradas(XmlNode& talvo, const escritor::ContextoProyecto& c) {
  escritor::EscribeDatosGeograficos(talvo, c);
  escritor::EscribeObstaculosRemotos(talvo, c);
  escritor::EscribeDatosGlobales(talvo, c);
  escritor::EscribePuentesTermicos(talvo, c);
  escritor::EscribeCubiertas(talvo, c);
  escritor::EscribeMuros(talvo, c);
  escritor::EscribeSuelos(talvo, c);
  escritor::EscribeHuecos(talvo, c);
  escritor::EscribeCapasMateriales(talvo, c);
  escritor::EscribeComposiciones(talvo, c);
  escritor::EscribeInstalaciones(talvo, c);
}

}  // namespace

namespace {

void EscribeParteProyecto(XmlNode& raiz, const escritor::ContextoProyecto& c) {
  XmlNode talvo = raiz.addChild("DatosPersonalizados").addChild("Talvo");
  escritor::EscribeVersion(talvo);
  XmlNode generales = escritor::EscribeDatosGenerales(talvo, c);
  escritor::EscribeDatosUso(talvo, c);
  escritor::EscribeImagenes(generales, c);
  EscribeEntradas(talvo, c);
  escritor::EscribeMedidasMejora(talvo, c);
  escritor::EscribePruebas(talvo, c);
  escritor::EscribeMejoras(talvo, c);
}

std::uint64_t Fnv(std::string_view texto, std::uint64_t h = 1469598103934665603ull) {
  for (const unsigned char ch : texto) h = (h ^ ch) * 1099511628211ull;
  return h;
}

}  // namespace

platform::XmlDocument DocumentoProyecto(const EstadoPrograma& estado, const Edificio& edificio,
                                        const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes,
                                        const EscritorSeccionesCertificado* certificado) {
  const escritor::ContextoProyecto c = Contexto(estado, edificio, controles, imagenes);
  platform::XmlDocument doc("DatosEnergeticosDelEdificio");
  XmlNode raiz = doc.root();
  if (certificado != nullptr && *certificado) {
    raiz.addAttribute("version", "2.0");
    (*certificado)(raiz, estado, edificio, controles, imagenes);
  }
  EscribeParteProyecto(raiz, c);
  return doc;
}

std::uint64_t HuellaProyecto(const EstadoPrograma& estado, const ControlesVentanaPrincipal& controles) {
  const GestorEdifActivo& g = *estado.GestorEdificios;
  // The pictures go in as their bytes: converting them at every question would be slow.
  std::uint64_t h =
      Fnv(std::string_view(reinterpret_cast<const char*>(estado.ImagenEdificio.data()), estado.ImagenEdificio.size()));
  h = Fnv("|", h);
  h = Fnv(std::string_view(reinterpret_cast<const char*>(estado.ImagenPlano.data()), estado.ImagenPlano.size()), h);
  for (const Edificio* e : {g.m_viejo.get(), g.m_nuevo.get()}) {
    h = Fnv(e ? "|edificio|" : "|ninguno|", h);
    if (!e) continue;
    const escritor::ContextoProyecto c = Contexto(estado, *e, controles, {}, false);
    platform::XmlDocument doc("DatosEnergeticosDelEdificio");
    XmlNode raiz = doc.root();
    EscribeParteProyecto(raiz, c);
    h = Fnv(doc.toString(), h);
  }
  return h == 0 ? 1 : h;
}

std::uint64_t HuellaEdificio(const EstadoPrograma& estado, const Edificio& edificio) {
  const escritor::ContextoProyecto c = Contexto(estado, edificio, {}, {}, false);
  platform::XmlDocument doc("Huella");
  XmlNode talvo = doc.root();
  escritor::EscribeDatosGeneralesCalculo(talvo, c);
  escritor::EscribeDatosUso(talvo, c);
  EscribeEntradas(talvo, c);
  const std::uint64_t h = Fnv(doc.toString());
  return h == 0 ? 1 : h;
}

std::uint64_t HuellaDeRanura(const EstudioModificaciones& e, int s) {
  return s < 0 || s >= NumRanurasMejora ? 0 : e.HuellaRanura[static_cast<std::size_t>(s)];
}

void PonHuellaDeRanura(EstudioModificaciones& e, int s, std::uint64_t huella) {
  if (s >= 0 && s < NumRanurasMejora) e.HuellaRanura[static_cast<std::size_t>(s)] = huella;
}

std::string MotivoMedidaNoVigente(const EstudioModificaciones& e, int s, std::uint64_t huella) {
  if (s < 1 || s >= NumRanurasMejora) return std::string(kMedidaNoEvaluada);
  const std::uint64_t h = HuellaDeRanura(e, s), h1 = HuellaDeRanura(e, 1);
  if (h == 0 || h1 == 0) return std::string(kMedidaNoEvaluada);
  if (h != huella || h1 != huella) return std::string(kMedidaDesfasada);
  return {};
}

std::string MotivoMedidasElegidas(const EstadoPrograma& estado, const Edificio& edificio) {
  const EstudioModificaciones e = edificio.GetEstudioModificaciones();
  std::uint64_t huella = 0;
  for (int s = 2; s <= 285; ++s) {
    if (e.MejoraSeleccionada[static_cast<std::size_t>(s)] != 1.0f) continue;
    if (huella == 0) huella = HuellaEdificio(estado, edificio);
    if (const std::string motivo = MotivoMedidaNoVigente(e, s, huella); !motivo.empty())
      return "Medida de mejora \"" + MedidasMejoraEstandar(s) + "\": " + motivo;
  }
  return {};
}

bool GuardaXML(const std::filesystem::path& ruta, const EstadoPrograma& estado,
               const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes,
               const EscritorSeccionesCertificado* certificado, std::string* error) {
  const Edificio* edificio = estado.EdificioActivo();
  if (edificio == nullptr) {
    if (error) *error = "No hay ningún edificio que guardar.";
    return false;
  }
  // A certificate file is validated against the registry's schema before it is kept.
  if (certificado != nullptr && *certificado)
    return GuardaCertificadoXML(ruta, estado, *edificio, controles, imagenes, *certificado, error);
  return DocumentoProyecto(estado, *edificio, controles, imagenes, certificado).save(ruta, error);
}

void RestauraEdificioActivo(EstadoPrograma& estado, bool viejoEraActivo, bool selectorVisible) {
  GestorEdifActivo& g = *estado.GestorEdificios;
  if (viejoEraActivo || !selectorVisible || !g.m_nuevo)
    g.Activa("Viejo");
  else
    g.Activa("Nuevo");
}

namespace {

// Says what the failed save left: nothing changed, or what the disk would not let it undo.
void AvisaFalloEscritura(const std::filesystem::path& ruta, const std::string& motivo,
                         std::span<const platform::PendingFile> ficheros) {
  std::string texto = "No se ha podido guardar el fichero '" + ruta.string() + "'.";
  if (!motivo.empty()) texto += "\n" + motivo;
  const std::string restos = platform::leftoversText(ficheros);
  texto += restos.empty()
               ? "\nEl proyecto no se ha guardado. No se ha modificado ningún fichero."
               : "\nEl proyecto no se ha guardado, y el disco no ha dejado deshacer todo lo hecho: " + restos + ".";
  platform::dialog().message("Guardar", texto, platform::Icon::Error);
}

// A project saved without an improved building must not find an older
// <base>_M.xml when it is opened again: that file is kept aside as a backup.
void ApartaMejoradoAntiguo(const std::filesystem::path& ruta) {
  std::error_code ec;
  // A link there is the name itself, whatever it leads to.
  if (!std::filesystem::exists(std::filesystem::symlink_status(ruta, ec))) return;
  const auto copia = NombreCopia(ruta);
  std::string motivo;
  if (!copia || !platform::moveFileDurably(ruta, *copia, &motivo))
    platform::dialog().message("Guardar",
                               "No se ha podido apartar el fichero '" + ruta.string() +
                                   "' de un edificio mejorado anterior: al abrir el proyecto se leerá como su "
                                   "edificio mejorado." +
                                   (motivo.empty() ? "" : "\n" + motivo),
                               platform::Icon::Warning);
}

}  // namespace

bool GuardaProyecto(EstadoPrograma& estado, const std::filesystem::path& elegido,
                    const ControlesVentanaPrincipal& controles, const EscritorSeccionesCertificado* certificado) {
  GestorEdifActivo& g = *estado.GestorEdificios;
  const bool viejoEraActivo = g.EsViejoActivo();
  const bool esCertificado = estado.EscribeCertificado;

  bool ok = g.m_viejo != nullptr;
  if (!ok) platform::dialog().message("Guardar", "No hay ningún proyecto que guardar.", platform::Icon::Error);
  // Certificate files come from the certificate writer; without it, none is written.
  if (ok && esCertificado && (certificado == nullptr || !*certificado)) {
    platform::dialog().message("Guardar", "No se puede escribir el fichero del certificado.", platform::Icon::Error);
    ok = false;
  }
  if (!ok) {
    RestauraEdificioActivo(estado, viejoEraActivo, controles.RGEdificioVisible);
    return false;
  }

  const ImagenesProyecto imagenes = ImagenesDe(estado);
  // Only the file the user chose may be reached through its links; the names the
  // save derives from it are its own.
  std::vector<platform::PendingFile> ficheros;
  const std::filesystem::path principal = FicheroGuardado(elegido, false, esCertificado);
  ficheros.push_back({principal, {}, principal == elegido ? platform::Links::Follow : platform::Links::Replace});
  // The improved building's file as the disk spells it, so that the pair stays one.
  const std::filesystem::path mejorado = BuscaMejorado(principal, FicheroGuardado(elegido, true, esCertificado)).ruta;
  if (g.m_nuevo) ficheros.push_back({mejorado, {}});
  // The improved building the opening could not read is still the project's: a save of
  // the pair without one of its own carries it as it is on the disk, under the save's
  // stamp; one that replaces it keeps it aside first, named. Where it still cannot be
  // read, nothing is saved.
  const bool sinLeer = !esCertificado && !estado.MejoradoSinLeer.second.empty() &&
                       estado.MejoradoSinLeer.first == estado.FicheroProyecto &&
                       estado.MejoradoSinLeer.second == mejorado &&
                       platform::fileTypeAt(mejorado) != std::filesystem::file_type::not_found;
  std::optional<std::string> llevado;
  std::string motivo;
  if (ok && sinLeer && !g.m_nuevo) {
    std::string bytes;
    if (!platform::readPlainFile(mejorado, bytes, &motivo)) {
      platform::dialog().message(
          "Guardar",
          "No se ha guardado el proyecto: el fichero del edificio mejorado '" + mejorado.string() +
              "', que no se pudo leer al abrirlo, sigue sin poder leerse (" + motivo +
              "), y guardar ahora lo dejaría fuera del proyecto. No se ha modificado ningún fichero. Ábralo de "
              "nuevo cuando se pueda leer, o guarde el proyecto con otro nombre.",
          platform::Icon::Error);
      RestauraEdificioActivo(estado, viejoEraActivo, controles.RGEdificioVisible);
      return false;
    }
    llevado = std::move(bytes);
    ficheros.push_back({mejorado, {}});
  }
  // What killed saves left beside the pair holding a building found nowhere else: kept
  // under backup names before the writes remove killed saves' temporaries, and told.
  std::vector<std::string> rescatados;
  if (ok && !esCertificado) {
    for (const std::filesystem::path& t : TemporalesConEdificio(principal, mejorado)) {
      const std::filesystem::path del =
          t.filename().string().starts_with(mejorado.filename().string() + ".") ? mejorado : principal;
      const auto copia = NombreCopia(del);
      if (!copia || !platform::moveFileDurably(t, *copia, &motivo)) {
        if (!copia) motivo = "no queda ningún nombre libre para la copia";
        platform::dialog().message("Guardar",
                                   "No se ha guardado el proyecto: el fichero '" + t.string() +
                                       "', que dejó un guardado que no terminó y guarda un edificio que no está en "
                                       "ningún otro fichero, no se ha podido conservar con otro nombre (" +
                                       motivo + "). No se ha modificado ningún fichero del proyecto.",
                                   platform::Icon::Error);
        RestauraEdificioActivo(estado, viejoEraActivo, controles.RGEdificioVisible);
        return false;
      }
      rescatados.push_back("'" + t.filename().string() + "' se conserva como '" + copia->filename().string() + "'");
    }
  }
  if (!rescatados.empty()) {
    std::string texto =
        "Un guardado anterior que no terminó dejó junto al proyecto ficheros con edificios que no están en ningún "
        "otro fichero:";
    for (const std::string& r : rescatados) texto += "\n- " + r + ".";
    platform::dialog().message("Guardar", texto, platform::Icon::Information);
  }
  // One stamp for every file of the save: an opening tells a pair from two halves, and
  // which is the later save from the stamps' chain.
  SelloGuardado sello = NuevoSello(static_cast<int>(ficheros.size()));
  EncadenaSello(sello, principal, mejorado);
  if (llevado) {
    sello.fichero = 2;
    llevado = ConSello(*llevado, sello);
    // Read now, but no project: no building to carry, and it goes aside as any older file.
    if (!llevado) ficheros.pop_back();
    sello.ficheros = static_cast<int>(ficheros.size());
  }
  for (std::size_t i = 0; i < ficheros.size() && ok; ++i) {
    if (i == 0)
      g.ActivaViejo();
    else
      g.ActivaNuevo();
    // A save is all or nothing: every file is written complete beside its target
    // (a certificate also validated there), and the previous files are replaced
    // only when all are written.
    sello.fichero = static_cast<int>(i) + 1;
    if (llevado && i == 1) {
      ok = platform::writePending(ficheros[i], *llevado, &motivo);
    } else if (esCertificado) {
      ok = PreparaCertificadoXML(ficheros[i], estado, *estado.EdificioActivo(), controles, imagenes, *certificado,
                                 &motivo, &sello);
    } else {
      const platform::XmlDocument doc = DocumentoProyecto(estado, *estado.EdificioActivo(), controles, imagenes);
      PonSello(doc.root(), sello);
      ok = platform::writePending(ficheros[i], doc.toString(), &motivo);
    }
    if (!ok) {
      platform::discardPending(ficheros);
      AvisaFalloEscritura(ficheros[i].target, motivo, ficheros);
    }
  }
  // A save of the base alone holds a temporary of its own beside the older improved
  // building until it is moved aside: an opening meanwhile sees a save running (and what
  // a killed one left there goes).
  const bool soloBase = ficheros.size() == 1 && !esCertificado;
  platform::PendingFile enCurso{mejorado, {}, platform::Links::Replace, platform::Keep::ThisRun};
  if (ok && soloBase) (void)platform::writePending(enCurso, {});
  // A new improved building over the one not read: that one is kept aside first.
  std::optional<std::filesystem::path> apartado;
  if (ok && sinLeer && g.m_nuevo) {
    apartado = NombreCopia(mejorado);
    if (!apartado || !platform::moveFileDurably(mejorado, *apartado, &motivo)) {
      if (!apartado) motivo = "no queda ningún nombre libre para la copia";
      platform::discardPending(ficheros);
      AvisaFalloEscritura(mejorado,
                          "El fichero del edificio mejorado anterior, que no se pudo leer al abrir el proyecto, no "
                          "se ha podido conservar aparte (" +
                              motivo + ").",
                          ficheros);
      ok = false;
      apartado.reset();
    }
  }
  if (ok) {
    ok = platform::replaceTargets(ficheros, &motivo);
    if (!ok)
      AvisaFalloEscritura(ficheros.front().target,
                          motivo + (apartado ? "\nEl edificio mejorado anterior, que no se pudo leer al abrir, se "
                                               "conserva como '" +
                                                   apartado->string() + "'."
                                             : std::string()),
                          ficheros);
  }
  if (!ok) platform::discardPending(ficheros);
  if (ok && apartado)
    platform::dialog().message("Guardar",
                               "El fichero anterior del edificio mejorado, que no se pudo leer al abrir el proyecto, "
                               "se conserva como '" +
                                   apartado->string() + "'.",
                               platform::Icon::Warning);
  if (ok && soloBase) ApartaMejoradoAntiguo(mejorado);
  platform::discardPending(std::span<platform::PendingFile>(&enCurso, 1));
  if (ok && !imagenes.Fallos.empty()) {
    std::string texto = "El proyecto se ha guardado sin estas imágenes:";
    for (const std::string& f : imagenes.Fallos) texto += "\n- " + f + ".";
    platform::dialog().message("Guardar", texto, platform::Icon::Warning);
  }
  if (ok) {
    estado.CarpetaProyectos = elegido.parent_path();
    // The project is now the file written, spelled as written.
    estado.FicheroProyecto = esCertificado ? elegido : ficheros.front().target;
    // The file written is the user's project file: the next "Guardar" goes there.
    if (!esCertificado) estado.FicheroPropio = estado.FicheroProyecto;
    // Carried or kept aside, named: no longer a building to keep.
    if (!esCertificado) estado.MejoradoSinLeer = {};
  }
  RestauraEdificioActivo(estado, viejoEraActivo, controles.RGEdificioVisible);
  if (ok && !esCertificado) AnotaProyectoGuardado(estado, controles);
  return ok;
}

bool ProyectoModificado(const EstadoPrograma& estado, const ControlesVentanaPrincipal& controles) {
  return HuellaProyecto(estado, controles) != estado.HuellaGuardada;
}

void AnotaProyectoGuardado(EstadoPrograma& estado, const ControlesVentanaPrincipal& controles) {
  estado.HuellaGuardada = HuellaProyecto(estado, controles);
}

std::optional<std::filesystem::path> DestinoSinDialogo(const EstadoPrograma& estado,
                                                       const ControlesVentanaPrincipal& controles) {
  const std::filesystem::path& f = estado.FicheroProyecto;
  std::error_code ec;
  // Only the file the user opened as a project or saved to: a name the program derived
  // (an import's), a registry file or an old text project goes through the dialog.
  if (f.empty() || f != estado.FicheroPropio || !TerminaEnSufijo(f.string(), ".xml")) return std::nullopt;
  const std::filesystem::path carpeta = f.parent_path().empty() ? std::filesystem::path(".") : f.parent_path();
  if (!std::filesystem::is_directory(carpeta, ec)) return std::nullopt;
  if (estado.EscribeCertificado && ProyectoModificado(estado, controles)) return std::nullopt;
  return f;
}

namespace {

// The project file a save of the held name writes, so that the dialog's own question
// is about it: an old text project's .xml, a registry file's project (casa_certi.xml:
// casa.xml).
std::filesystem::path NombrePropuesto(const EstadoPrograma& estado) {
  const std::filesystem::path& f = estado.FicheroProyecto;
  if (f.empty() || f == estado.FicheroPropio) return f;
  const std::string nombre = f.string();
  const std::string base = BaseDeFicheros(nombre);
  if (TerminaEnSufijo(nombre, "_certi.xml")) return FicheroDeEdificio(QuitaSufijoFinal(base, "_certi"), false, false);
  return FicheroGuardado(f, false, false);
}

}  // namespace

DialogoGuardado DialogoDeGuardado(const EstadoPrograma& estado) {
  DialogoGuardado d;
  d.titulo = estado.EscribeCertificado
                 ? "Guardar el proyecto y escribir junto a él el fichero para la administración (<nombre>_certi.xml)"
                 : "Guardar el proyecto como";
  d.filtro = "Proyectos (*.xml)";
  d.sugerido = NombrePropuesto(estado).string();
  return d;
}

bool GuardaEnFichero(EstadoPrograma& estado, const std::filesystem::path& elegido,
                     const ControlesVentanaPrincipal& controles, const EscritorSeccionesCertificado* certificado) {
  if (!estado.EscribeCertificado) return GuardaProyecto(estado, elegido, controles);
  if (elegido != estado.FicheroProyecto || ProyectoModificado(estado, controles)) {
    estado.EscribeCertificado = false;
    const bool guardado = GuardaProyecto(estado, elegido, controles);
    estado.EscribeCertificado = true;
    if (!guardado) return false;
  }
  // The project's file as written ("casa" became casa.xml): the certificate goes beside it.
  const std::filesystem::path proyecto = estado.FicheroProyecto;
  return GuardaProyecto(estado, proyecto, controles, certificado);
}

std::vector<std::filesystem::path> FicherosCertificado(const EstadoPrograma& estado) {
  std::vector<std::filesystem::path> f{FicheroGuardado(estado.FicheroProyecto, false, true)};
  if (estado.GestorEdificios->m_nuevo) f.push_back(FicheroGuardado(estado.FicheroProyecto, true, true));
  return f;
}
