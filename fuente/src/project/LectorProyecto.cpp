#include "project/LectorProyecto.h"

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "dominio/CondicionesUso.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ZonaClimatica.h"
#include "engine/Cotas.h"
#include "engine/Derivados.h"
#include "engine/PerfilesUso.h"
#include "engine/calculo.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/Durable.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "project/EscritorProyectoFormato.h"
#include "project/LectorProyectoSecciones.h"
#include "project/ParGuardado.h"

namespace lector {

namespace {
constexpr const char* kRaiz = "DatosEnergeticosDelEdificio";
constexpr const char* kVersionPrograma = "TALVO v5.11";

platform::XmlNode NodoProyecto(const platform::XmlNode& raiz) {
  return raiz.child("DatosPersonalizados").child("Talvo");
}

// A file there to be read: a FIFO or a folder at the name is none (and is never opened,
// which would wait on a FIFO for ever).
bool SePuedeLeer(const std::filesystem::path& p) {
  return platform::fileTypeAt(p) == std::filesystem::file_type::regular;
}

// Only a regular file is ever opened: a FIFO would hang the opening, a device or a folder
// holds no project. Nullopt for a regular file (or a link to one) and for nothing at all;
// otherwise what it is, for the message.
std::optional<std::string> NoEsFichero(const std::filesystem::path& p) {
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(p, ec);
  if (ec || st.type() == std::filesystem::file_type::not_found || st.type() == std::filesystem::file_type::regular)
    return std::nullopt;
  if (st.type() == std::filesystem::file_type::directory) return std::string("es una carpeta");
  return std::string("no es un fichero normal (es una tubería, un dispositivo o un socket)");
}

// Whether the improved building's file is there to be read; one that is there and is no
// regular file is told and left out, the base opening alone. A look at the name that the
// system fails gives its errno in `sistema`: the file is there and was not read.
bool CompaneroALeer(const std::filesystem::path& companero, Avisos& avisos, int& sistema) {
  const std::filesystem::file_type tipo = platform::fileTypeAt(companero, &sistema);
  if (sistema != 0 || tipo == std::filesystem::file_type::not_found) return false;
  if (tipo == std::filesystem::file_type::regular) return true;
  if (const auto que = NoEsFichero(companero))
    Avisa(avisos, "'" + companero.filename().string() + "', el nombre del fichero del edificio mejorado, " + *que +
                      ": se abre solo el edificio base.");
  return false;
}

// The improved building's file of a project as the disk spells it (BuscaMejorado, the save's
// rule), told alike for both pairs (a text pair has no stamps: as an older version's pair).
struct Companero {
  std::filesystem::path ruta;
  bool leer = true;   // false: several spellings, none taken
  std::string aviso;  // empty: nothing to tell
};

Companero CompaneroEnDisco(const std::filesystem::path& fichero) {
  const std::filesystem::path nombre = FicheroCompanero(fichero);
  const MejoradoEnDisco m = BuscaMejorado(fichero, nombre);
  const std::optional<SelloGuardado> sb = SelloEnDisco(fichero);
  return {m.ruta, m.variantes.empty(), AvisoDeGrafia(m, nombre, !(sb && sb->ficheros == 1))};
}

// An improved building that names another town is placed in the base's: the improvements
// are compared on one climate.
void ALugarDelBase(const Localizacion& base, Localizacion& mejorado, Avisos& avisos) {
  if (mejorado.Provincia == base.Provincia && mejorado.Ciudad == base.Ciudad) return;
  Avisa(avisos, "El edificio mejorado está en " + mejorado.Ciudad + " (" + mejorado.Provincia +
                    ") y el edificio base en " + base.Ciudad + " (" + base.Provincia +
                    "): se toma la localidad del edificio base, para que las mejoras se comparen en el mismo clima.");
  mejorado = base;
}

// An improved building is the base with its measures: it is compared on the base's climate
// zone, use and objective, and a file that says another is told.
void AlZonaDelBase(const Localizacion& base, Edificio& mejorado, Avisos& avisos) {
  Localizacion loc = mejorado.GetLocalizacion();
  if (loc.zona_temperatura == base.zona_temperatura) return;
  Avisa(avisos, "El edificio mejorado está en la zona climática " + loc.zona_temperatura + " y el edificio base en " +
                    base.zona_temperatura +
                    ": se toma la zona del edificio base, para que las mejoras se comparen en el mismo clima.");
  loc.zona_temperatura = base.zona_temperatura;
  mejorado.SetLocalizacion(loc);
}

void AlUsoDelBase(const DatosGenerales& base, Edificio& mejorado, Avisos& avisos) {
  DatosGenerales dg = mejorado.GetDatosGenerales();
  if (dg.Tipologia_edificio != base.Tipologia_edificio) {
    Avisa(avisos, "El edificio mejorado es de \"" + std::string(NombreUso(dg.Tipologia_edificio)) +
                      "\" y el edificio base de \"" + std::string(NombreUso(base.Tipologia_edificio)) +
                      "\": se toman el uso y las condiciones de uso del edificio base, para que las mejoras se "
                      "comparen sobre el mismo uso.");
    dg.Tipologia_edificio = base.Tipologia_edificio;
    dg.Tipo = base.Tipo;
    dg.Sensibleocupantes = base.Sensibleocupantes;
    dg.Latenteocupantes = base.Latenteocupantes;
    dg.Ventilacion = base.Ventilacion;
    dg.Iluminacion = base.Iluminacion;
    dg.Equipos = base.Equipos;
    dg.VEII = base.VEII;
    dg.VEIIMax = base.VEIIMax;
    dg.EPotIluMax = base.EPotIluMax;
    dg.Qescaparates = base.Qescaparates;
    dg.QOCUPSSimple = base.QOCUPSSimple;
    dg.QOCUPLSimple = base.QOCUPLSimple;
    dg.Nm2_p = base.Nm2_p;
    dg.Actividad = base.Actividad;
    dg.PerfilesUso = base.PerfilesUso;
    dg.CalendarioAnual = base.CalendarioAnual;
    dg.AccionMes = base.AccionMes;
  }
  if (dg.Tiposimulacion != base.Tiposimulacion) {
    const auto nombre = [](ObjetivoCalculo o) { return std::string(RotuloObjetivo(o)); };
    Avisa(avisos, "El objetivo del edificio mejorado es \"" + nombre(dg.Tiposimulacion) +
                      "\" y el del edificio base \"" + nombre(base.Tiposimulacion) +
                      "\": se toma el del edificio base.");
    dg.Tiposimulacion = base.Tiposimulacion;
  }
  mejorado.SetDatosGenerales(dg);
}

std::string Minusculas(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The single place where a building gets its calculation object.
void CreaCalculoEdificio(EstadoPrograma& estado, Edificio& e) {
  const calculo* c = new calculo(&e, estado);
  // What the load had to say (a missing climate file, a table that cannot be written).
  for (const engine::Mensaje& m : c->UltimaCarga().mensajes) platform::dialog().message(m.titulo, m.texto);
}

void ReiniciaEstudio(EstadoPrograma& estado) {
  if (Edificio* e = estado.EdificioActivo()) e->SetEstudioModificaciones(EstudioModificaciones{});
}

// The zone assignment of an opening brings the town table's latitude; the one the file holds
// stays (only a town the user chooses brings the table's).
void ConservaLatitud(Edificio& e, std::optional<float> latitud) {
  if (!latitud) return;
  Localizacion loc = e.GetLocalizacion();
  loc.latitud = *latitud;
  e.SetLocalizacion(loc);
}

// Zone, latitude and solar zone from the town's row of the program's table; with the
// zone check box ticked the stored zone stays.
void AsignaZona(EstadoPrograma& estado, const std::string& provincia, const std::string& ciudad, bool modificar) {
  Edificio* e = estado.EdificioActivo();
  if (e == nullptr) return;
  const auto tablas = TablasLocalidades::DePrograma(estado.CarpetaPrograma);
  Localizacion loc = e->GetLocalizacion();
  // A town that is no row of the table keeps the latitude read; the zones still
  // follow its province.
  const LocalidadTabla* fila = tablas->BuscaLocalidad(provincia, ciudad);
  if (fila != nullptr)
    if (const auto lat = platform::parseDouble(fila->LAT)) loc.latitud = static_cast<float>(*lat);
  // Every town of a province takes the solar zone of the province's capital
  // (its own when the capital is not a row of the table).
  const LocalidadTabla* capital = tablas->BuscaLocalidad(provincia, tablas->CapitalDeProvincia(provincia));
  if (capital != nullptr && !capital->RAD.empty())
    loc.zona_radiante = capital->RAD;
  else if (fila != nullptr && !fila->RAD.empty())
    loc.zona_radiante = fila->RAD;
  if (!modificar) {
    const std::string zona = ZonaClimaticaPorAltitud(*tablas, provincia, loc.asnm);
    if (!zona.empty()) loc.zona_temperatura = zona;
  }
  e->SetLocalizacion(loc);
}

// A town that is no row of the table (even spelled tolerantly) keeps the
// latitude read from the file: the user is told, so it can be checked.
void AvisaLocalidadDesconocida(const EstadoPrograma& estado, const Localizacion& loc, Avisos& avisos) {
  std::error_code ec;
  if (loc.Ciudad.empty() ||
      !std::filesystem::exists(estado.CarpetaPrograma / "database" / "ZONACLIMATICATEMPYRAD.xml", ec))
    return;
  const auto tablas = TablasLocalidades::DePrograma(estado.CarpetaPrograma);
  if (tablas->BuscaLocalidad(loc.Provincia, loc.Ciudad) != nullptr) return;
  Avisa(avisos, "La localidad '" + loc.Ciudad + "' (" + loc.Provincia +
                    ") no está en la tabla de localidades: se conserva la latitud del fichero; compruebe la "
                    "localización.");
}

void CondicionesUso(EstadoPrograma& estado, const std::string& uso) {
  if (Edificio* e = estado.EdificioActivo()) AplicaCondicionesUso(*e, uso);
}

void Rechaza(const std::string& texto) { platform::dialog().message("AVISO", texto, platform::Icon::Warning); }

void MuestraAvisos(const Avisos& avisos, const std::filesystem::path& fichero,
                   const char* que = " se han completado o corregido estos datos:") {
  if (avisos.empty()) return;
  // A damaged file could give a line per number: the first ones say enough, as in the imports.
  constexpr std::size_t kMaxLineas = 30;
  std::string texto = "Al leer el fichero '" + fichero.string() + "'" + que;
  for (std::size_t i = 0; i < avisos.size() && i < kMaxLineas; ++i) texto += "\n- " + avisos[i];
  if (avisos.size() > kMaxLineas)
    texto += "\n- Hay " + std::to_string(avisos.size() - kMaxLineas) + " avisos más sobre otros valores del fichero.";
  platform::dialog().message("AVISO", texto, platform::Icon::Warning);
}

// Parses a project file; shows the parse error and gives nothing when it is not one. With
// `error`, the reason goes there instead of a message (the improved building's file).
std::optional<platform::XmlNode> AbreXml(const std::filesystem::path& p, Avisos& avisos, std::string* error = nullptr,
                                         int* sistema = nullptr) {
  platform::XmlOpenResult r = platform::openXml(p, kRaiz);
  if (sistema) *sistema = r.ok ? 0 : r.systemError;
  if (!r.ok) {
    if (error)
      *error = r.mensaje;
    else
      platform::dialog().message("Error al leer el proyecto", r.mensaje, platform::Icon::Error);
    return std::nullopt;
  }
  // A file of older programs is Windows-1252 throughout; bytes of it inside UTF-8 text
  // are read where they stand, and the user should check what they hold.
  if (r.decoding.mixed())
    Avisa(avisos, "El fichero '" + p.filename().string() + "' está en UTF-8 salvo " +
                      std::to_string(r.decoding.recoded) +
                      (r.decoding.recoded == 1 ? " byte, que se ha leído" : " bytes, que se han leído") +
                      " como Windows-1252: revise los textos del proyecto.");
  if (!r.nonXmlChars.empty()) {
    std::string campos;
    for (const std::string& c : r.nonXmlChars) campos += (campos.empty() ? "" : ", ") + c;
    Avisa(avisos, "El fichero '" + p.filename().string() + "' tiene caracteres de control que XML no admite en " +
                      campos + ": los saltos de línea se han leído como tales y los demás se han quitado.");
  }
  if (const auto motivo = ValidaProyecto(r.root)) {
    if (error)
      *error = *motivo;
    else
      Rechaza("No se abre el fichero '" + p.string() + "':\n" + *motivo);
    return std::nullopt;
  }
  return r.root;
}

// A certificate file for the registry carries the project part too, so it opens; a save
// of the project must not replace it (its name says it is the one handed in).
bool EsFicheroDelRegistro(const std::filesystem::path& fichero, const platform::XmlNode& raiz) {
  if (TerminaEnSufijo(fichero.filename().string(), "_certi.xml") || raiz.hasAttribute("version")) return true;
  for (int i = 0; i < raiz.childCount(); ++i)
    if (raiz.child(i).name() != "DatosPersonalizados") return true;
  return false;
}

// What the two names of a pair stand for now: a file replaced meanwhile is another.
std::string HuellaDelPar(const std::filesystem::path& base, const std::filesystem::path& mejorado) {
  std::string h;
  for (const std::filesystem::path* p : {&base, &mejorado}) {
    struct stat st {};
    if (::stat(p->c_str(), &st) != 0) {
      h += "-;";
      continue;
    }
    h += std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
         std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ";";
  }
  return h;
}

// The two files read are of one save (or the base's save wrote no improved building).
bool ParEntero(const platform::XmlNode& base, const std::optional<platform::XmlNode>& mejorado) {
  const std::optional<SelloGuardado> sb = SelloDe(base);
  const std::optional<SelloGuardado> sm = mejorado ? SelloDe(*mejorado) : std::nullopt;
  if (sb && sb->fichero == 2) return true;
  if (!mejorado) return !sb || sb->ficheros == 1;
  return sb && sm ? sb->id == sm->id : !sb && !sm;
}

ResultadoApertura AbreXmlProyecto(EstadoPrograma& estado, const std::filesystem::path& fichero,
                                  const ServiciosApertura& s) {
  ResultadoApertura res;
  Avisos avisos;
  // Both files are parsed and checked before the current project is touched.
  // The improved building's file as the disk spells it (CASA_M.XML beside CASA.XML on a
  // disk that folds letter case).
  const Companero buscado = CompaneroEnDisco(fichero);
  const std::filesystem::path& companero = buscado.ruta;
  const std::filesystem::path ficheros[] = {fichero, companero};
  const bool delRegistro = TerminaEnSufijo(fichero.string(), "_certi.xml");
  std::optional<platform::XmlNode> base, mejorado;
  // A save of this pair that another program runs now is waited for, a few seconds in all,
  // and two files read while it replaced them are read again: a whole pair is never taken
  // for two saves. Past that time, what is there is taken as it is.
  const auto plazo = platform::waitClock().now() + kEsperaGuardado;
  // A read the system fails (EIO, ESTALE, ETIMEDOUT ...) is tried again in the next rounds;
  // one that still fails is told by its file and the system's reason, and an improved
  // building not read stays this project's (res.mejoradoSinLeer): no save drops it.
  constexpr int kLecturas = 4;
  constexpr int kArreglos = 3;
  int fallidas = 0, arreglos = 0;
  Avisos arreglado;  // what the mends of earlier rounds did: their files are read again
  for (;;) {
    (void)platform::waitForSaves(ficheros, plazo);
    const bool ultima = platform::waitClock().now() >= plazo;
    const auto antes = HuellaDelPar(fichero, companero);
    Avisos leidos = arreglado;
    std::string errorBase, errorMejorado;
    int sistemaBase = 0, sistemaMejorado = 0;
    base = AbreXml(fichero, leidos, &errorBase, &sistemaBase);
    mejorado.reset();
    if (base && !buscado.aviso.empty()) Avisa(leidos, buscado.aviso);
    if (buscado.leer) {
      if (CompaneroALeer(companero, leidos, sistemaMejorado))
        mejorado = AbreXml(companero, leidos, &errorMejorado, &sistemaMejorado);
      else if (sistemaMejorado != 0)
        errorMejorado =
            "No se puede leer el fichero '" + companero.string() + "': " + platform::readReason(sistemaMejorado) + ".";
    }
    if ((sistemaBase != 0 || sistemaMejorado != 0) && ++fallidas < kLecturas) {
      platform::waitClock().sleep(std::chrono::milliseconds(50 * fallidas));
      continue;
    }
    const auto intactos = [&] {
      return HuellaDelPar(fichero, companero) == antes && !platform::saveRunning(fichero) &&
             !platform::saveRunning(companero);
    };
    if (!ultima && (!base || !ParEntero(*base, mejorado)) && !intactos()) continue;
    if (!base && sistemaBase != 0) {
      platform::dialog().message("Error al leer el proyecto", errorBase, platform::Icon::Error);
      return res;
    }
    if (!base) {
      // Told as the reading tells it; one read now goes on with its pair as read in this round.
      base = AbreXml(fichero, leidos);
      if (!base) return res;
    }
    if (buscado.leer && !mejorado && !errorMejorado.empty()) {
      // Never mended on what was not read: it is kept as it is, and the next save keeps it.
      Avisa(leidos, "No se ha podido leer el fichero del edificio mejorado '" + companero.filename().string() + "' (" +
                        errorMejorado + "): se abre solo el edificio base" +
                        (sistemaMejorado != 0
                             ? std::string("; el fichero se conserva tal como está y al guardar sigue siendo el "
                                           "edificio mejorado del proyecto. Ábralo de nuevo para recuperarlo.")
                             : std::string(".")));
      if (sistemaMejorado != 0) res.mejoradoSinLeer = companero;
      avisos.insert(avisos.end(), leidos.begin(), leidos.end());
      break;
    }
    // The two files of one save carry one stamp; two halves of different saves are mended
    // where the killed save left what it takes, and told otherwise.
    if (buscado.leer && !delRegistro) {
      const ArregloPar arreglo = ArreglaPar(fichero, *base, companero, mejorado, false, intactos);
      if (arreglo.enCurso && !ultima) continue;
      // What the cut save left could not be read: tried again, as any read.
      if (arreglo.ilegible && !arreglo.releer && !arreglo.sinMejorado && ++fallidas < kLecturas) {
        platform::waitClock().sleep(std::chrono::milliseconds(50 * fallidas));
        continue;
      }
      if (arreglo.releer && ++arreglos <= kArreglos) {
        // The mended pair is read as any: a round again, its message kept.
        for (const std::string& a : arreglo.avisos) Avisa(arreglado, a);
        continue;
      }
      for (const std::string& a : arreglo.avisos) Avisa(leidos, a);
      if (arreglo.sinMejorado) mejorado.reset();
    }
    avisos.insert(avisos.end(), leidos.begin(), leidos.end());
    break;
  }
  // A registry file opens alone, but its pair is checked as any: the two files handed in
  // are to be of one save.
  if (delRegistro) {
    const std::filesystem::path par =
        NombreEnDisco(FicheroDeEdificio(QuitaSufijoFinal(fichero.string(), "_certi.xml"), true, true));
    std::optional<platform::XmlNode> raizPar;
    if (SePuedeLeer(par)) {
      const platform::XmlOpenResult leido = platform::openXml(par, kRaiz);
      if (leido.ok) raizPar = leido.root;
    }
    const ArregloPar registro = ArreglaPar(fichero, *base, par, raizPar, true);
    for (const std::string& a : registro.avisos) Avisa(avisos, a);
    if (registro.releer) {
      base = AbreXml(fichero, avisos);
      if (!base) return res;
    }
  }

  // The pictures are the one part whose reading can take much memory: they are
  // decoded now, so that a failure cannot leave a half-replaced project.
  ImagenesLeidas imagenesBase = DecodificaImagenes(NodoProyecto(*base), avisos);
  std::optional<ImagenesLeidas> imagenesMejorado;
  if (mejorado) imagenesMejorado = DecodificaImagenes(NodoProyecto(*mejorado), avisos);

  GestorEdifActivo& gestor = *estado.GestorEdificios;
  gestor.NuevoProyecto();
  s.ReiniciaEstudioMejoras(estado);

  EscribeDefectosPrevios(*estado.EdificioActivo(), true);
  LecturaProyecto lectura = LeeProyectoXML(estado, *base, s, avisos, &imagenesBase);
  const Localizacion locBase = estado.EdificioActivo()->GetLocalizacion();
  AvisaLocalidadDesconocida(estado, locBase, avisos);
  s.AsignaZonaClimatica(estado, locBase.Provincia, locBase.Ciudad, lectura.modificarZona);
  ConservaLatitud(*estado.EdificioActivo(), lectura.latitud);
  // The project's zone check box is the base's: the improved building follows its zone.
  const bool zonaManual = lectura.modificarZona;
  const Localizacion zonaBase = estado.EdificioActivo()->GetLocalizacion();
  const DatosGenerales usoBase = estado.EdificioActivo()->GetDatosGenerales();
  // Created after the file and the zone, so it loads the climate of the location read.
  s.CreaCalculo(estado, *estado.EdificioActivo());

  if (mejorado) {
    gestor.CreaNuevoVacio();
    Edificio& e = *estado.EdificioActivo();
    e.SetLocalizacion(locBase);
    // Created before its file is read: it is built for the base building's location.
    s.CreaCalculo(estado, e);
    EscribeDefectosPrevios(e, true);
    lectura = LeeProyectoXML(estado, *mejorado, s, avisos, &*imagenesMejorado);
    Localizacion loc = e.GetLocalizacion();
    ALugarDelBase(locBase, loc, avisos);
    e.SetLocalizacion(loc);
    AvisaLocalidadDesconocida(estado, loc, avisos);
    s.AsignaZonaClimatica(estado, loc.Provincia, loc.Ciudad, lectura.modificarZona);
    ConservaLatitud(e, lectura.latitud);
    AlZonaDelBase(zonaBase, e, avisos);
    AlUsoDelBase(usoBase, e, avisos);
    estado.ModificarZonaClimatica = zonaManual;
    lectura.modificarZona = zonaManual;
  }

  res.abierto = true;
  res.propio = !EsFicheroDelRegistro(fichero, *base);
  res.dosEdificios = mejorado.has_value();
  res.titulo = fichero.string();
  res.version = kVersionPrograma;
  res.fecha = lectura.fecha;
  res.modificarZona = lectura.modificarZona;
  MuestraAvisos(avisos, fichero);
  return res;
}

// True for a file that holds nothing but blanks and line ends.
bool SinTexto(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  char c = 0;
  while (in.get(c))
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  return true;
}

std::string LeeBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One text project read into a building of its own, which replaces nothing
// until every file of the project has been read.
struct EdificioTexto {
  std::unique_ptr<Edificio> edificio;
  LecturaTexto lectura;
};
EdificioTexto LeeEdificioTexto(const std::filesystem::path& p, const CabeceraTexto& c, const Localizacion& loc,
                               NotasTexto& notas, const TablasLocalidades& tablas,
                               const std::optional<std::string>& usoBase = std::nullopt) {
  EdificioTexto r{std::make_unique<Edificio>(), {}};
  r.edificio->SetLocalizacion(loc);
  // The defaults of a current project: the old files hold no installation data.
  EscribeDefectosPrevios(*r.edificio, true);
  // A tag of no reader is refused as any file that cannot be read.
  const VersionTexto* v = c.etiqueta ? BuscaVersionTexto(*c.etiqueta) : nullptr;
  if (v != nullptr && v->lector != LectorTexto::Ninguno)
    r.lectura = LeeProyectoTexto(LeeBytes(p), *v, *r.edificio, notas, tablas, usoBase);
  else
    r.lectura.error = c.etiqueta
                          ? "es de una versión (\"" + *c.etiqueta + "\") que este programa no lee"
                          : "no da su versión: su primera línea es \"" + c.primeraLinea + "\" y no \"*[S] Version\"";
  return r;
}

ResultadoApertura AbreTextoProyecto(EstadoPrograma& estado, const std::filesystem::path& fichero,
                                    const ServiciosApertura& s) {
  ResultadoApertura res;
  const CabeceraTexto cabecera = LeeCabeceraTexto(fichero);
  if (cabecera.utf16) {
    Rechaza("El fichero '" + fichero.string() +
            "' está en UTF-16, una codificación que ninguna versión anterior escribía: guárdelo como texto de "
            "Windows (ANSI) o UTF-8 y ábralo de nuevo. No se abre.");
    return res;
  }
  if (!cabecera.valida) {
    Rechaza("El fichero '" + fichero.string() + "' no es un proyecto: su primera línea es \"" + cabecera.primeraLinea +
            "\". No se abre.");
    return res;
  }
  platform::dialog().message("AVISO",
                             "Está leyendo un fichero de anteriores versiones. Debe comprobar los datos del "
                             "certificador, la localidad en la que se situa el edificio y el valor de litros día "
                             "consumido de ACS",
                             platform::Icon::Warning);
  std::string errorTablas;
  std::shared_ptr<const TablasLocalidades> tablas = TablasLocalidades::Lee(estado.CarpetaPrograma, &errorTablas);
  Avisos avisos;
  if (!tablas) {
    Avisa(avisos,
          "No se ha podido leer la tabla de localidades (" + errorTablas + "): la zona climática no se ha buscado.");
    tablas = std::make_shared<const TablasLocalidades>(std::vector<ProvinciaTabla>{}, std::vector<LocalidadTabla>{});
  }

  // Both buildings are read before the open project is touched: a file that
  // cannot be read leaves it as it was.
  // A format without notes leaves them empty: never the notes of the project open before.
  NotasTexto notas{};
  auto refusa = [&](const std::filesystem::path& p, const LecturaTexto& l) {
    Rechaza("No se abre el fichero '" + p.string() + "': " + *l.error + ".\nEl proyecto abierto no cambia.");
    return res;
  };
  // The place is the file's, never the open project's: a file that names none is told and
  // takes the start-up place.
  EdificioTexto base = LeeEdificioTexto(fichero, cabecera, Localizacion{}, notas, *tablas);
  if (base.lectura.error) return refusa(fichero, base.lectura);
  const VersionTexto* version = cabecera.etiqueta ? BuscaVersionTexto(*cabecera.etiqueta) : nullptr;
  const Companero buscado = CompaneroEnDisco(fichero);
  const std::filesystem::path& companero = buscado.ruta;
  std::optional<EdificioTexto> mejorado;
  const bool conCompanero = version != nullptr && version->buscaCompanero;
  if (conCompanero && !buscado.aviso.empty()) Avisa(avisos, buscado.aviso);
  int sistemaM = 0;
  const bool leeCompanero = conCompanero && buscado.leer && CompaneroALeer(companero, avisos, sistemaM);
  if (sistemaM != 0)
    Avisa(avisos, "No se ha podido leer el fichero del edificio mejorado '" + companero.filename().string() + "' (" +
                      platform::readReason(sistemaM) + "): se abre solo el edificio base.");
  if (leeCompanero) {
    // An improved building's file that cannot be read leaves the base to open alone, and the
    // user knows why.
    const CabeceraTexto cabeceraM = LeeCabeceraTexto(companero);
    const std::string nombreM = "El fichero del edificio mejorado '" + companero.filename().string() + "'";
    if (SinTexto(companero)) {
      Avisa(avisos, nombreM + " está vacío y no se ha podido leer: se abre solo el edificio base.");
    } else if (cabeceraM.utf16) {
      Avisa(avisos, nombreM +
                        " está en UTF-16, una codificación que ninguna versión anterior escribía: se abre solo el "
                        "edificio base. Guárdelo como texto de Windows (ANSI) o UTF-8 y ábralo de nuevo.");
    } else if (!cabeceraM.valida) {
      Avisa(avisos, nombreM + " no es un proyecto (su primera línea es \"" + cabeceraM.primeraLinea +
                        "\"): se abre solo el edificio base.");
    } else {
      // The improvements are measured on the base's use and in the base's place.
      const std::optional<std::string> usoBase =
          base.lectura.terciario ? std::optional(base.lectura.terciario->codigo) : std::nullopt;
      mejorado = LeeEdificioTexto(companero, cabeceraM, base.edificio->GetLocalizacion(), notas, *tablas, usoBase);
      if (mejorado->lectura.error) {
        Avisa(avisos, nombreM + " " + *mejorado->lectura.error + ": se abre solo el edificio base.");
        mejorado.reset();
      }
    }
    if (mejorado) {
      Localizacion loc = mejorado->edificio->GetLocalizacion();
      ALugarDelBase(base.edificio->GetLocalizacion(), loc, avisos);
      mejorado->edificio->SetLocalizacion(loc);
      const int usoB = base.edificio->GetDatosGenerales().Tipologia_edificio;
      const int usoM = mejorado->edificio->GetDatosGenerales().Tipologia_edificio;
      // The improvements are measured on the base's use, as the project files' pair.
      if (base.lectura.terciario.has_value() != mejorado->lectura.terciario.has_value() ||
          (!base.lectura.terciario && usoB != usoM)) {
        Avisa(avisos, "El edificio mejorado es de \"" + std::string(NombreUso(usoM)) + "\" y el edificio base de \"" +
                          std::string(NombreUso(usoB)) +
                          "\": se toma el uso del edificio base, para que las mejoras se comparen sobre el mismo uso.");
        mejorado->lectura.terciario = base.lectura.terciario;
        DatosGenerales dg = mejorado->edificio->GetDatosGenerales();
        dg.Tipologia_edificio = usoB;
        dg.Tipo = base.edificio->GetDatosGenerales().Tipo;
        mejorado->edificio->SetDatosGenerales(dg);
      }
    }
  }

  GestorEdifActivo& gestor = *estado.GestorEdificios;
  gestor.Vacia();
  gestor.m_viejo = std::move(base.edificio);
  gestor.m_activo = gestor.m_viejo.get();
  s.ReiniciaEstudioMejoras(estado);
  // The files hold no pictures, no zone check box and no use data: what a current
  // project without them gets (a tertiary file, its use's presets), so that saving
  // and reopening gives the same buildings.
  PonImagenes(ImagenesLeidas{}, estado);
  estado.ModificarZonaClimatica = false;
  auto completa = [&](Edificio& e, const LecturaTexto& lectura) {
    // A tertiary file is certified on its own use's conditions and lighting, as saved.
    s.AplicaCondicionesUso(estado, lectura.terciario ? lectura.terciario->codigo : "Residencial");
    if (lectura.terciario) PonCondicionesTerciario(e, *lectura.terciario);
    const Localizacion loc = e.GetLocalizacion();
    s.AsignaZonaClimatica(estado, loc.Provincia, loc.Ciudad, false);
    // A latitude a degree or more from its town's (a sign or a digit lost) is no latitude of
    // that town: the table's stays, told.
    const float deTabla = e.GetLocalizacion().latitud;
    if (lectura.latitud && std::isfinite(deTabla) && std::fabs(*lectura.latitud - deTabla) >= 1.0f)
      Avisa(avisos, "La latitud del fichero, " + TFunBas::FormatoCorto(*lectura.latitud) + "º, no es la de " +
                        loc.Ciudad + " (" + loc.Provincia + "), " + TFunBas::FormatoCorto(deTabla) +
                        "º: se toma la de la localidad.");
    else
      ConservaLatitud(e, lectura.latitud);
    s.CreaCalculo(estado, e);
  };
  completa(*gestor.m_viejo, base.lectura);
  for (const std::string& a : base.lectura.avisos) Avisa(avisos, a);
  // The date picker shows the date of the file read last.
  std::optional<std::string> fecha = base.lectura.fecha;
  if (mejorado) {
    gestor.m_nuevo = std::move(mejorado->edificio);
    gestor.m_activo = gestor.m_nuevo.get();
    completa(*gestor.m_nuevo, mejorado->lectura);
    for (const std::string& a : mejorado->lectura.avisos) Avisa(avisos, "Edificio mejorado: " + a);
    if (mejorado->lectura.fecha) fecha = mejorado->lectura.fecha;
    res.dosEdificios = true;
  }
  estado.NotasVisitas = notas.visitas;
  estado.NotasMejoras = notas.mejoras;
  if (fecha) estado.FechaProyecto = *fecha;
  res.abierto = true;
  res.titulo = fichero.string();
  res.version = kVersionPrograma;
  MuestraAvisos(avisos, fichero, ", de una versión anterior; revise:");
  return res;
}
}  // namespace

ServiciosApertura ServiciosPorDefecto(ServiciosApertura s) {
  if (!s.ReiniciaEstudioMejoras) s.ReiniciaEstudioMejoras = &ReiniciaEstudio;
  if (!s.AsignaZonaClimatica) s.AsignaZonaClimatica = &AsignaZona;
  if (!s.AplicaCondicionesUso) s.AplicaCondicionesUso = &CondicionesUso;
  if (!s.CreaCalculo) s.CreaCalculo = &CreaCalculoEdificio;
  if (!s.AsignaCurvasDefecto) s.AsignaCurvasDefecto = &CurvasDefectoBasicas;
  return s;
}

ControlesEdificio ControlesTrasApertura(const ResultadoApertura& r) {
  ControlesEdificio c;
  c.RGEdificioVisible = r.dosEdificios;
  c.RGEdificioIndice = r.dosEdificios ? 1 : 0;
  c.SBDuplicarVisible = !r.dosEdificios;
  c.SBBorrarVisible = r.dosEdificios;
  c.TSComparacionVisible = r.dosEdificios;
  return c;
}

std::filesystem::path FicheroCompanero(const std::filesystem::path& fichero) {
  // The writer's rule on names (EscritorProyectoFormato.h), letter case ignored.
  const std::string nombre = fichero.string();
  if (TerminaEnSufijo(nombre, ".txt")) return QuitaSufijoFinal(nombre, ".txt") + "_M.txt";
  return FicheroGuardado(fichero, true, false);
}

std::optional<std::string> ValidaProyecto(const platform::XmlNode& raiz) {
  const platform::XmlNode talvo = NodoProyecto(raiz);
  if (talvo.isEmpty())
    return std::string(
        "No contiene los datos del proyecto (\"DatosPersonalizados\" > \"Talvo\"); "
        "puede ser solo un fichero de certificado.");
  const std::string fecha = Valor(talvo.child("Datos_Generales").child("Fecha"));
  if (!platform::readDate(fecha)) return TextoFechaNoValida(fecha);
  const std::string asnm = Valor(talvo.child("Datos_Geograficos").child("asnm"));
  // The altitude chooses the climate: a project without one is refused, naming the field.
  if (!CotaDeTexto(asnm)) return "El campo 'a.s.n.m.' (altitud, m): " + TextoEnteroNoValido(Corta(asnm));
  return std::nullopt;
}

void EscribeDefectosPrevios(Edificio& e, bool ficheroXml) {
  Construccion c = e.GetConstruccion();
  Ventilacion v = e.GetVentilacion();
  TiposPuentes t = e.GetTiposPuentes();
  DatosGenerales dg = e.GetDatosGenerales();
  DefectosPrevios(c, v, t, dg, ficheroXml);
  e.SetConstruccion(c);
  e.SetVentilacion(v);
  e.SetTiposPuentes(t);
  e.SetDatosGenerales(dg);
}

void CompletaEdificio(Edificio& e) { edificio::Deriva(e); }

LecturaProyecto LeeProyectoXML(EstadoPrograma& estado, const platform::XmlNode& raiz, const ServiciosApertura& s,
                               Avisos& avisos, ImagenesLeidas* imagenes) {
  Edificio& e = *estado.EdificioActivo();
  DatosGenerales dg = e.GetDatosGenerales();
  Localizacion loc = e.GetLocalizacion();
  TiposPuentes obs = e.GetTiposPuentes();
  Ventilacion vent = e.GetVentilacion();
  Construccion cons = e.GetConstruccion();

  const platform::XmlNode talvo = NodoProyecto(raiz);
  const std::string version = Valor(talvo.child("Version"));
  LecturaProyecto r;
  const AvisosDeCampos campos(avisos);

  LeeDatosGenerales(talvo, dg, avisos);
  r.fecha = platform::readDate(Valor(talvo.child("Datos_Generales").child("Fecha")));
  // The certificate's date is the building's: every print and file of it reads it there.
  if (r.fecha) estado.FechaProyecto = dg.Fecha = platform::formatDateShort(*r.fecha);
  const LecturaUso uso = LeeDatosUso(talvo, dg, avisos);
  if (imagenes != nullptr)
    PonImagenes(std::move(*imagenes), estado);
  else
    LeeImagenes(talvo, estado, avisos);
  r.modificarZona = LeeDatosGeograficos(talvo, loc, avisos);
  if (TieneValor(talvo.child("Datos_Geograficos").child("latitud"))) r.latitud = loc.latitud;
  estado.ModificarZonaClimatica = r.modificarZona;
  LeeObstaculosRemotos(talvo, obs);
  const SuperficieVolumen sv = LeeDatosGlobales(talvo, version, cons, vent, avisos);
  e.GetRecinto(0)->Suelo_habitable_m2 = sv.superficie;
  e.GetRecinto(0)->Volumen_total_m3 = sv.volumen;
  LeePuentesTermicos(talvo, cons, avisos);
  LeeCubiertas(talvo, e, cons, avisos);
  LeeMuros(talvo, e, cons, avisos);
  LeeSuelos(talvo, e, cons, avisos);
  LeeHuecos(talvo, e, avisos);
  LeeMaterialesYComposiciones(talvo, e, avisos);
  LeeInstalacionesGenerales(talvo, version, uso, dg, avisos);
  LeeServicios(talvo, e, s.AsignaCurvasDefecto, avisos);
  EstudioModificaciones estudio = e.GetEstudioModificaciones();
  if (LeeMedidasMejora(talvo, estudio)) e.SetEstudioModificaciones(estudio);
  LeePruebas(talvo, dg, estado.NotasVisitas, avisos);
  LeeMejoras(talvo, estado.NotasMejoras);

  e.SetDatosGenerales(dg);
  e.SetLocalizacion(loc);
  e.SetTiposPuentes(obs);
  e.SetVentilacion(vent);
  e.SetConstruccion(cons);
  // Without use data a building takes the presets of its use.
  if (!uso.hayDatosUso) {
    const std::string clave = engine::ClaveUso(dg.Tipologia_edificio);
    s.AplicaCondicionesUso(estado, clave.empty() ? "Residencial" : clave);
  }
  // A figure past what its building holds takes what a blank takes, told; the litres follow.
  edificio::AcotaAlEdificio(e, avisos);
  // A dwelling's litres never stand below its demand, on any way in.
  if (const auto aviso = edificio::ElevaLitrosADemanda(e, "el fichero")) Avisa(avisos, *aviso);
  return r;
}

ResultadoApertura AbreProyecto(EstadoPrograma& estado, const std::filesystem::path& fichero,
                               const ServiciosApertura& servicios) {
  const ServiciosApertura s = ServiciosPorDefecto(servicios);
  const std::string ext = Minusculas(fichero.extension().string());
  ResultadoApertura res;
  // A project read without a date is dated today, as a new one: not on the previous one's date.
  const std::string fechaPrevia = std::exchange(estado.FechaProyecto, FechaDeHoy());
  if (const auto que = NoEsFichero(fichero))
    Rechaza("'" + fichero.string() + "' " + *que + ": no se abre.");
  else if (ext == ".xml")
    res = AbreXmlProyecto(estado, fichero, s);
  else if (ext == ".txt")
    res = AbreTextoProyecto(estado, fichero, s);
  else
    Rechaza("El fichero '" + fichero.string() + "' no es un proyecto: se esperaba un fichero .xml o .txt.");
  // The dialogs start in the folder chosen last, even when nothing could be read.
  estado.CarpetaProyectos = fichero.parent_path();
  if (!res.abierto) {
    estado.FechaProyecto = fechaPrevia;
  } else {
    estado.FicheroProyecto = fichero;
    estado.FicheroPropio = res.propio ? fichero : std::filesystem::path();
    estado.MejoradoSinLeer = {fichero, res.mejoradoSinLeer};
    GestorEdifActivo& gestor = *estado.GestorEdificios;
    for (Edificio* e : {gestor.m_viejo.get(), gestor.m_nuevo.get()})
      if (e != nullptr) CompletaEdificio(*e);
  }
  return res;
}

}  // namespace lector
