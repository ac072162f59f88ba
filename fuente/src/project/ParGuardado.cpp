#include "project/ParGuardado.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <random>
#include <set>
#include <system_error>

#include "platform/Durable.h"
#include "platform/PrivateFolder.h"
#include "platform/Text.h"
#include "project/EscritorProyectoFormato.h"

namespace {

constexpr const char* kElemento = "Guardado";

platform::XmlNode Talvo(const platform::XmlNode& raiz) { return raiz.child("DatosPersonalizados").child("Talvo"); }

}  // namespace

// The stamp's attributes, one writer for the saves and the carried file (ConSello).
static void PonAtributos(platform::XmlNode n, const SelloGuardado& s);

namespace {

std::string Nombre(const std::filesystem::path& p) { return "'" + p.filename().string() + "'"; }

std::string DelGuardado(const std::optional<SelloGuardado>& s) {
  return s ? "del guardado del " + FechaDelSello(*s) : "de un guardado anterior sin sello";
}

// The files killed saves left beside `fichero` (a new file not yet renamed, or the
// previous one kept aside), whole, with their stamps. Those of a save still running are
// not a killed save's.
struct Temporal {
  std::filesystem::path ruta;
  SelloGuardado sello;
  std::string ilegible;  // the system's reason when it could not be read: what it holds is unknown
};
std::vector<Temporal> Temporales(const std::filesystem::path& fichero) {
  std::vector<Temporal> v;
  const std::string prefijo = fichero.filename().string() + ".";
  std::filesystem::path carpeta = fichero.parent_path();
  if (carpeta.empty()) carpeta = ".";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (!n.starts_with(prefijo) || !n.ends_with(".tmp")) continue;
    if (platform::temporaryOfRunningSave(fichero, it->path())) continue;
    std::string bytes, motivo;
    // A plain file only; one cut short by the kill does not parse.
    int error = 0;
    const std::filesystem::file_type tipo = platform::fileTypeAt(it->path(), &error);
    if (error == 0 && tipo != std::filesystem::file_type::regular) continue;
    if (error != 0 || !platform::readPlainFile(it->path(), bytes, &motivo)) {
      v.push_back({it->path(), {}, error != 0 ? platform::readReason(error) : motivo});
      continue;
    }
    const platform::XmlOpenResult r = platform::parseXml(bytes, "DatosEnergeticosDelEdificio", it->path().string());
    if (!r.ok) continue;
    if (const std::optional<SelloGuardado> s = SelloDe(r.root)) v.push_back({it->path(), *s, {}});
  }
  return v;
}

std::optional<std::filesystem::path> De(const std::vector<Temporal>& v, const std::string& id) {
  for (const Temporal& t : v)
    if (t.ilegible.empty() && t.sello.id == id) return t.ruta;
  return std::nullopt;
}

// The temporaries that could not be read, named for a message ("" none).
std::string Ilegibles(const std::vector<Temporal>& a, const std::vector<Temporal>& b) {
  std::string r;
  for (const std::vector<Temporal>* v : {&a, &b})
    for (const Temporal& t : *v)
      if (!t.ilegible.empty())
        r += (r.empty() ? "" : ", ") + ("'" + t.ruta.filename().string() + "' (" + t.ilegible + ")");
  return r.empty() ? r : "; lo que dejó un guardado que no terminó no se ha podido leer y se conserva como está: " + r;
}

SelloGuardado SelloDeNodo(const platform::XmlNode& n) {
  SelloGuardado s;
  s.id = n.attribute("Sello");
  s.fecha = n.attribute("Fecha");
  s.ficheros = n.attribute("Ficheros") == "2" ? 2 : 1;
  s.fichero = n.attribute("Fichero") == "2" ? 2 : 1;
  s.encadenado = n.hasAttribute("Numero");
  if (s.encadenado) {
    s.numero = std::strtoll(n.attribute("Numero").c_str(), nullptr, 10);
    if (s.numero < 0) s.numero = 0;
    s.anterior = n.attribute("Anterior");
  }
  return s;
}

// `mitad` in place of `fichero` by a rename: the cut save's own file, never a copy of it,
// so that it is on the disk under one name or the other at every moment.
bool PonEnSuSitio(const std::filesystem::path& mitad, const std::filesystem::path& fichero, std::string& motivo) {
  return platform::renameIntoPlace(mitad, fichero, &motivo);
}

// A project file there: for an XML name, one whose root is a project's.
bool EsProyecto(const std::filesystem::path& p) {
  std::string bytes;
  if (!platform::readPlainFile(p, bytes)) return false;
  return !platform::equalsIgnoreCase(p.extension().string(), ".xml") ||
         bytes.find("<DatosEnergeticosDelEdificio") != std::string::npos;
}

// The stamp of a file spelled otherwise is of this base's pair: the same save, the one
// before it or the one after it in its chain; neither stamped, two project files of an
// older version's pair.
// Without stamps, another project's base beside this one in other letter case (CASA.XML
// beside casa.xml) leaves an improved file spelled otherwise to the base whose spelling its
// name has exactly, and to nobody where two bases have it (CASA.xml and CASA.XML); with no
// such base beside, it is this one's, as older versions' pairs always were.
bool DeEstaBaseSinSellos(const std::filesystem::path& base, const std::filesystem::path& mejorado) {
  if (!EsProyecto(base) || !EsProyecto(mejorado)) return false;
  const std::string nb = base.filename().string(), nm = mejorado.filename().string();
  const std::string raiz = BaseDeFicheros(nb);
  const std::string suya = nm.size() >= 6 ? nm.substr(0, nm.size() - 6) : std::string();  // before "_M.xml"
  std::filesystem::path carpeta = base.parent_path();
  if (carpeta.empty()) carpeta = ".";
  bool otra = false, otraExacta = false;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (n == nb || n == nm || !(TerminaEnSufijo(n, ".xml") || TerminaEnSufijo(n, ".txt"))) continue;
    const std::string r = BaseDeFicheros(n);
    if (!platform::equalsIgnoreCase(r, raiz)) continue;
    otra = true;
    otraExacta = otraExacta || r == suya;
  }
  return !otra || (suya == raiz && !otraExacta);
}

bool DeEstaBase(const std::filesystem::path& base, const std::optional<SelloGuardado>& sb,
                const std::filesystem::path& mejorado) {
  const std::optional<SelloGuardado> sm = SelloEnDisco(mejorado);
  if (!sb || !sm) return !sb && !sm && DeEstaBaseSinSellos(base, mejorado);
  return sm->id == sb->id || (sb->encadenado && sb->anterior == sm->id) || (sm->encadenado && sm->anterior == sb->id);
}

std::string Lista(const std::vector<std::filesystem::path>& v) {
  std::string r;
  for (const std::filesystem::path& p : v) r += (r.empty() ? "" : ", ") + Nombre(p);
  return r;
}

// `fichero` kept under a backup name of its own before it is written over.
// `nueva`: written now (false: an earlier copy of the same bytes, never the mend's to remove).
std::optional<std::filesystem::path> GuardaCopia(const std::filesystem::path& fichero, std::string& motivo,
                                                 bool& nueva) {
  nueva = false;
  std::string bytes;
  if (!platform::readPlainFile(fichero, bytes, &motivo)) return std::nullopt;
  // A mend killed after its copy left one already: that one is the copy, not a second.
  std::error_code ec;
  for (int n = 1; n <= 9999; ++n) {
    std::filesystem::path p = fichero;
    p += n == 1 ? std::string(".bak") : "." + std::to_string(n) + ".bak";
    if (std::filesystem::symlink_status(p, ec).type() == std::filesystem::file_type::not_found) break;
    std::string suyos;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(p, ec)) && platform::readPlainFile(p, suyos) &&
        suyos == bytes)
      return p;
  }
  const auto copia = NombreCopia(fichero);
  if (!copia) {
    motivo = "no queda ningún nombre libre para la copia";
    return std::nullopt;
  }
  if (!platform::writeFileDurably(*copia, bytes, &motivo)) return std::nullopt;
  nueva = true;
  return copia;
}

}  // namespace

SelloGuardado NuevoSello(int ficheros) {
  SelloGuardado s;
  s.ficheros = ficheros;
  const auto ahora = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(ahora);
  std::tm tm{};
  localtime_r(&t, &tm);
  char texto[48];
  const std::size_t n = std::strftime(texto, sizeof texto, "%Y-%m-%d %H:%M:%S", &tm);
  // Microseconds: two saves of one second still come in order.
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(ahora.time_since_epoch()).count() % 1000000;
  std::snprintf(texto + n, sizeof texto - n, ".%06lld", static_cast<long long>(us));
  s.fecha = texto;
  std::random_device azar;
  static constexpr char kSignos[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  s.id = std::to_string(::getpid()) + "-";
  for (int i = 0; i < 12; ++i) s.id += kSignos[azar() % 36];
  return s;
}

void PonSello(const platform::XmlNode& raiz, const SelloGuardado& s) {
  platform::XmlNode talvo = Talvo(raiz);
  if (talvo.isEmpty()) return;
  PonAtributos(talvo.addChild(kElemento), s);
}

static void PonAtributos(platform::XmlNode n, const SelloGuardado& s) {
  n.addAttribute("Sello", s.id);
  n.addAttribute("Fecha", s.fecha);
  n.addAttribute("Ficheros", std::to_string(s.ficheros));
  n.addAttribute("Fichero", std::to_string(s.fichero));
  if (s.encadenado) {
    n.addAttribute("Numero", std::to_string(s.numero));
    n.addAttribute("Anterior", s.anterior);
  }
}

std::optional<SelloGuardado> SelloDe(const platform::XmlNode& raiz) {
  const platform::XmlNode n = Talvo(raiz).child(kElemento);
  if (n.isEmpty() || n.attribute("Sello").empty()) return std::nullopt;
  return SelloDeNodo(n);
}

std::optional<std::string> ConSello(const std::string& bytes, const SelloGuardado& s) {
  const platform::XmlOpenResult antes = platform::parseXml(bytes, "DatosEnergeticosDelEdificio");
  if (!antes.ok || Talvo(antes.root).isEmpty()) return std::nullopt;
  // The element as the writer writes it, alone.
  const platform::XmlDocument d(kElemento);
  PonAtributos(d.root(), s);
  std::string e = d.toString();
  e.erase(0, e.find(std::string("<") + kElemento));
  while (!e.empty() && (e.back() == '\n' || e.back() == '\r' || e.back() == ' ' || e.back() == '\t')) e.pop_back();
  std::string r = bytes;
  // The stamp is the program's last element (SelloEnDisco); without one, it goes last in the
  // project part.
  if (SelloDe(antes.root)) {
    const std::size_t i = r.rfind(std::string("<") + kElemento + " ");
    const std::size_t j = i == std::string::npos ? i : r.find('>', i);
    if (j == std::string::npos) return std::nullopt;
    r.replace(i, j + 1 - i, e);
  } else {
    const std::size_t i = r.rfind("</Talvo>");
    if (i == std::string::npos) return std::nullopt;
    r.insert(i, e);
  }
  const platform::XmlOpenResult despues = platform::parseXml(r, "DatosEnergeticosDelEdificio");
  const std::optional<SelloGuardado> puesto = despues.ok ? SelloDe(despues.root) : std::nullopt;
  if (!puesto || puesto->id != s.id || puesto->fichero != s.fichero) return std::nullopt;
  return r;
}

std::optional<SelloGuardado> SelloEnDisco(const std::filesystem::path& fichero) {
  // Through a link (the user's file may be one), never waiting on what is no plain file.
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(fichero, ec);
  std::string bytes;
  if (ec || !platform::readPlainFile(real, bytes)) return std::nullopt;
  // The stamp is the program's last element; markup never stands raw in a text.
  const std::size_t i = bytes.rfind(std::string("<") + kElemento + " ");
  if (i == std::string::npos) return std::nullopt;
  const std::size_t j = bytes.find('>', i);
  if (j == std::string::npos) return std::nullopt;
  std::string elemento = bytes.substr(i, j + 1 - i);
  if (!elemento.ends_with("/>")) elemento.insert(elemento.size() - 1, "/");
  const platform::XmlOpenResult r = platform::parseXml(elemento, kElemento);
  if (!r.ok || r.root.attribute("Sello").empty()) return std::nullopt;
  return SelloDeNodo(r.root);
}

void EncadenaSello(SelloGuardado& s, const std::filesystem::path& base, const std::filesystem::path& mejorado) {
  const std::optional<SelloGuardado> sb = SelloEnDisco(base);
  const std::optional<SelloGuardado> sm = SelloEnDisco(mejorado);
  s.encadenado = true;
  // A count edited to the largest stays there: the chain still orders the saves.
  const long long mayor = std::max(sb ? sb->numero : 0, sm ? sm->numero : 0);
  s.numero = mayor < std::numeric_limits<long long>::max() ? mayor + 1 : mayor;
  s.anterior = sb ? sb->id : std::string();
}

int OrdenDeGuardados(const std::optional<SelloGuardado>& a, const std::optional<SelloGuardado>& b) {
  if (!a && !b) return 0;
  if (a && b) {
    if (a->id == b->id) return 0;
    if (a->encadenado && a->anterior == b->id) return 1;
    if (b->encadenado && b->anterior == a->id) return -1;
    if (a->encadenado && b->encadenado && a->numero != b->numero) return a->numero > b->numero ? 1 : -1;
    return 0;
  }
  // A file without a stamp is of a version before stamps, unless the stamped save replaced
  // a stamped file (the one without came later from elsewhere).
  const SelloGuardado& s = a ? *a : *b;
  if (s.encadenado && !s.anterior.empty()) return 0;
  return a ? 1 : -1;
}

std::string FechaDelSello(const SelloGuardado& s) {
  // "2026-12-29 21:30:12" as the user reads dates.
  if (s.fecha.size() < 19) return s.fecha;
  return s.fecha.substr(8, 2) + "/" + s.fecha.substr(5, 2) + "/" + s.fecha.substr(0, 4) + " " + s.fecha.substr(11, 8);
}

std::filesystem::path NombreEnDisco(const std::filesystem::path& nombre, std::vector<std::filesystem::path>* otros) {
  std::filesystem::path carpeta = nombre.parent_path();
  if (carpeta.empty()) carpeta = ".";
  const std::string buscado = nombre.filename().string();
  std::vector<std::filesystem::path> vistos;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (n == buscado) return nombre;
    if (platform::equalsIgnoreCase(n, buscado)) vistos.push_back(nombre.parent_path() / it->path().filename());
  }
  // Only a disk that finds the name though no entry is spelled so folds letter case; on one
  // that tells it apart, those entries are another project's.
  if (vistos.empty() || !platform::fileSystemCalls().findsName(nombre.c_str())) return nombre;
  if (vistos.size() == 1) return vistos.front();
  if (otros) *otros = vistos;
  return nombre;
}

MejoradoEnDisco BuscaMejorado(const std::filesystem::path& base, const std::filesystem::path& nombre) {
  MejoradoEnDisco m;
  std::vector<std::filesystem::path> otros;
  m.ruta = NombreEnDisco(nombre, &otros);
  if (!otros.empty()) {
    m.variantes = otros;
    return m;
  }
  std::error_code ec;
  if (m.ruta != nombre || std::filesystem::symlink_status(nombre, ec).type() != std::filesystem::file_type::not_found)
    return m;
  // A disk that tells letter case apart: only a stamp of this pair makes a file spelled
  // otherwise this project's.
  std::filesystem::path carpeta = nombre.parent_path();
  if (carpeta.empty()) carpeta = ".";
  const std::optional<SelloGuardado> sb = SelloEnDisco(base);
  std::vector<std::filesystem::path> suyos;
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    // Spelled so meanwhile (another program saved the pair): the name itself.
    if (n == nombre.filename().string()) return {nombre, false, {}, {}};
    if (!platform::equalsIgnoreCase(n, nombre.filename().string())) continue;
    const std::filesystem::path p = nombre.parent_path() / n;
    (DeEstaBase(base, sb, p) ? suyos : m.ajenos).push_back(p);
  }
  if (suyos.size() == 1) {
    m.ruta = suyos.front();
    m.otraGrafia = true;
  } else if (suyos.size() > 1) {
    m.variantes = suyos;
  }
  return m;
}

std::string AvisoDeGrafia(const MejoradoEnDisco& m, const std::filesystem::path& nombre, bool esperaMejorado) {
  if (!m.variantes.empty())
    return "Hay varios ficheros de edificio mejorado que solo se distinguen por mayúsculas y minúsculas (" +
           Lista(m.variantes) + "): no se sabe cuál es el de este proyecto y se abre solo el edificio base.";
  const std::string ajenos = m.ajenos.empty()
                                 ? std::string()
                                 : (m.ajenos.size() == 1 ? " " + Lista(m.ajenos) + ", que solo se distingue"
                                                         : " " + Lista(m.ajenos) + ", que solo se distinguen") +
                                       " por mayúsculas y minúsculas, " + (m.ajenos.size() == 1 ? "es" : "son") +
                                       " de otro proyecto (su sello no es de este): no se lee ni se toca.";
  if (m.otraGrafia)
    return "El fichero del edificio mejorado de este proyecto está escrito " + Nombre(m.ruta) + " y no " +
           Nombre(nombre) + ": se abre como su edificio mejorado y se guarda con ese nombre." + ajenos;
  if (m.ajenos.empty() || !esperaMejorado) return {};
  return "El fichero del edificio mejorado de este proyecto se llama " + Nombre(nombre) + " y no está;" + ajenos +
         " Se abre solo el edificio base.";
}

std::vector<std::filesystem::path> TemporalesConEdificio(const std::filesystem::path& base,
                                                         const std::filesystem::path& mejorado) {
  // The files of saves that stand under a name of the pair or of its backups.
  std::set<std::pair<std::string, int>> fuera;
  for (const std::filesystem::path* f : {&base, &mejorado}) {
    std::error_code ec;
    for (int n = 0; n <= 9999; ++n) {
      std::filesystem::path p = *f;
      if (n > 0) p += n == 1 ? std::string(".bak") : "." + std::to_string(n) + ".bak";
      if (n > 0 && std::filesystem::symlink_status(p, ec).type() == std::filesystem::file_type::not_found) break;
      if (const auto s = SelloEnDisco(p)) fuera.insert({s->id, s->fichero});
    }
  }
  std::vector<std::filesystem::path> v;
  for (const std::filesystem::path* f : {&base, &mejorado})
    for (const Temporal& t : Temporales(*f))
      if (!t.ilegible.empty() || !fuera.count({t.sello.id, t.sello.fichero})) v.push_back(t.ruta);
  return v;
}

std::optional<std::filesystem::path> NombreCopia(const std::filesystem::path& ruta) {
  std::error_code ec;
  for (int n = 1; n <= 9999; ++n) {
    std::filesystem::path copia = ruta;
    copia += n == 1 ? std::string(".bak") : "." + std::to_string(n) + ".bak";
    if (std::filesystem::symlink_status(copia, ec).type() == std::filesystem::file_type::not_found) return copia;
  }
  return std::nullopt;
}

ArregloPar ArreglaPar(const std::filesystem::path& base, const platform::XmlNode& raizBase,
                      const std::filesystem::path& mejorado, const std::optional<platform::XmlNode>& raizMejorado,
                      bool registro, const std::function<bool()>& intactos) {
  ArregloPar r;
  const std::optional<SelloGuardado> sb = SelloDe(raizBase);
  const std::optional<SelloGuardado> sm = raizMejorado ? SelloDe(*raizMejorado) : std::nullopt;
  std::string motivo;
  // The improved building's file opened on its own is no base of a pair; a registry save
  // of the base building alone leaves an older improved file as it is.
  if (sb && sb->fichero == 2) return r;
  if (registro && sb && sb->ficheros == 1) return r;
  if (!raizMejorado && (!sb || sb->ficheros != 2)) return r;
  // One there that could not be read is told as such, and is nobody's to replace.
  std::error_code ec;
  if (!raizMejorado && std::filesystem::symlink_status(mejorado, ec).type() != std::filesystem::file_type::not_found)
    return r;
  if (raizMejorado && ((!sb && !sm) || (sb && sm && sb->id == sm->id))) return r;
  const std::string ficherosDe = registro ? "Los dos ficheros del certificado" : "Los dos ficheros del proyecto";
  // Nothing is touched while a save holds the files or since they were read: they are
  // another program's save under way, whatever they look like.
  const auto libres = [&] {
    return !platform::saveRunning(base) && !platform::saveRunning(mejorado) && (!intactos || intactos());
  };
  const auto enCurso = [&] {
    r.enCurso = true;
    r.avisos = {ficherosDe + " se están guardando desde otro programa en este momento: no se ha cambiado ningún " +
                "fichero y se abren como están (" + Nombre(base) + " " + DelGuardado(sb) + ", " + Nombre(mejorado) +
                " " + (raizMejorado ? DelGuardado(sm) : std::string("no está")) +
                "). Ábralo de nuevo cuando termine ese guardado."};
    return r;
  };
  if (!libres()) return enCurso();
  if (!raizMejorado) {
    // The save wrote an improved building whose file never took its name.
    const std::vector<Temporal> tm = Temporales(mejorado);
    r.ilegible = !Ilegibles(tm, {}).empty();
    const auto mitad = De(tm, sb->id);
    if (mitad && PonEnSuSitio(*mitad, mejorado, motivo)) {
      r.releer = true;
      r.avisos.push_back("El guardado del " + FechaDelSello(*sb) + " no terminó: se ha completado con el fichero " +
                         Nombre(mejorado) + " del edificio mejorado que dejó escrito.");
      return r;
    }
    r.avisos.push_back("El guardado del " + FechaDelSello(*sb) +
                       " escribió también el edificio mejorado, pero su fichero " + Nombre(mejorado) + " no está" +
                       (mitad ? " (no se ha podido poner en su sitio el que dejó escrito, que se conserva como " +
                                    Nombre(*mitad) + ": " + motivo + ")"
                              : std::string()) +
                       Ilegibles(tm, {}) + ": se abre solo el edificio base.");
    return r;
  }
  const auto distintos = [&](const std::string& porQue) {
    return ficherosDe + " son de guardados distintos: " + Nombre(base) + " es " + DelGuardado(sb) + " y " +
           Nombre(mejorado) + " " + DelGuardado(sm) + porQue;
  };
  const auto abreLosDos = [&](int orden) {
    return registro ? std::string(". Guarde de nuevo el certificado antes de presentarlo.")
                    : std::string(". Se abren los dos: revise ") +
                          (orden == 0  ? "los dos edificios"
                           : orden > 0 ? "el edificio mejorado"
                                       : "el edificio base") +
                          " antes de guardar.";
  };
  // Which save was cut: what it left beside the files tells it (the other file it had not
  // yet put in place, and the previous one it kept aside before renaming either), and so
  // does the order of the stamps; where they disagree, nothing is guessed.
  const std::vector<Temporal> tb = Temporales(base), tm = Temporales(mejorado);
  const std::string ilegibles = Ilegibles(tb, tm);
  r.ilegible = !ilegibles.empty();
  int porTemporales = 0;
  if (sb && sm) {
    const bool nuevaM = De(tm, sb->id).has_value(), propiaM = De(tm, sm->id).has_value();
    const bool nuevaB = De(tb, sm->id).has_value(), propiaB = De(tb, sb->id).has_value();
    if (nuevaM && propiaM && !propiaB) porTemporales = 1;
    if (nuevaB && propiaB && !propiaM) porTemporales = -1;
  }
  const int porSellos = OrdenDeGuardados(sb, sm);
  const int orden = porTemporales != 0 && porSellos != 0 && porTemporales != porSellos
                        ? 0
                        : (porTemporales != 0 ? porTemporales : porSellos);
  if (orden == 0) {
    r.avisos.push_back(
        distintos(", y no se puede saber cuál es el último" + ilegibles + ": no se ha cambiado ningún fichero") +
        abreLosDos(0));
    return r;
  }
  const bool baseNueva = orden > 0;
  if (baseNueva && sb->ficheros == 1) {
    // The save of the base building alone did not get to move the older improved building aside.
    const auto copia = NombreCopia(mejorado);
    if (!libres()) return enCurso();
    if (copia && platform::moveFileDurably(mejorado, *copia, &motivo)) {
      r.sinMejorado = true;
      r.avisos.push_back("El guardado del " + FechaDelSello(*sb) + " no terminó: el proyecto ya no tenía edificio " +
                         "mejorado, y el fichero " + Nombre(mejorado) + ", " + DelGuardado(sm) +
                         ", se ha apartado como " + Nombre(*copia) + ".");
      return r;
    }
    if (!copia) motivo = "no queda ningún nombre libre para la copia";
  }
  const std::filesystem::path& vieja = baseNueva ? mejorado : base;
  const SelloGuardado& sNuevo = baseNueva ? *sb : *sm;
  const std::optional<SelloGuardado>& sViejo = baseNueva ? sm : sb;
  // The cut save, completed with its other file, which a rename puts in place once the file
  // it replaces is kept under a name of its own.
  const auto mitad = De(baseNueva ? tm : tb, sNuevo.id);
  std::string dejado;  // what stays beside the pair after a mend that failed
  if (mitad && motivo.empty()) {
    bool nueva = false;
    if (const auto copia = GuardaCopia(vieja, motivo, nueva)) {
      if (!libres()) {
        if (nueva) std::filesystem::remove(*copia, ec);
        return enCurso();
      }
      if (PonEnSuSitio(*mitad, vieja, motivo)) {
        r.releer = true;
        r.avisos.push_back("El guardado del " + FechaDelSello(sNuevo) +
                           " no terminó: se ha completado con el fichero " + Nombre(vieja) +
                           " que dejó escrito; el que había, " + DelGuardado(sViejo) + ", se conserva como " +
                           Nombre(*copia) + ".");
        return r;
      }
      if (!nueva || (!std::filesystem::remove(*copia, ec) && std::filesystem::exists(*copia, ec)))
        dejado = " y una copia de " + Nombre(vieja) + " como " + Nombre(*copia);
    }
    dejado = "; el fichero " + Nombre(vieja) + " que dejó escrito el guardado del " + FechaDelSello(sNuevo) +
             " se conserva como " + Nombre(*mitad) + dejado;
  }
  r.avisos.push_back(
      distintos(motivo.empty()
                    ? "; el último es el del " + FechaDelSello(sNuevo) + ", que no terminó" +
                          (ilegibles.empty() ? std::string(" y no dejó escrito su otro fichero") : ilegibles) +
                          ": no se ha cambiado ningún fichero"
                    : " (no se ha podido arreglar: " + motivo + ")" + dejado + ilegibles) +
      abreLosDos(orden));
  return r;
}
