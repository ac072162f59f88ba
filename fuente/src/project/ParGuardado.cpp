#include "project/ParGuardado.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <system_error>

#include "platform/Durable.h"
#include "platform/PrivateFolder.h"
#include "platform/Text.h"

namespace {

constexpr const char* kElemento = "Guardado";

platform::XmlNode Talvo(const platform::XmlNode& raiz) { return raiz.child("DatosPersonalizados").child("Talvo"); }

std::string Nombre(const std::filesystem::path& p) { return "'" + p.filename().string() + "'"; }

std::string DelGuardado(const std::optional<SelloGuardado>& s) {
  return s ? "del guardado del " + FechaDelSello(*s) : "de un guardado anterior sin sello";
}

// A file the killed save left beside `fichero` (its new file not yet renamed, or the
// previous one it kept aside), whole and of the save `id`.
std::optional<std::filesystem::path> MitadDe(const std::filesystem::path& fichero, const std::string& id) {
  const std::string prefijo = fichero.filename().string() + ".";
  std::filesystem::path carpeta = fichero.parent_path();
  if (carpeta.empty()) carpeta = ".";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (!n.starts_with(prefijo) || !n.ends_with(".tmp")) continue;
    std::string bytes;
    // A plain file only; one cut short by the kill does not parse.
    if (!platform::readPlainFile(it->path(), bytes)) continue;
    const platform::XmlOpenResult r = platform::parseXml(bytes, "DatosEnergeticosDelEdificio", it->path().string());
    if (!r.ok) continue;
    const std::optional<SelloGuardado> s = SelloDe(r.root);
    if (s && s->id == id) return it->path();
  }
  return std::nullopt;
}

// `mitad` in place of `fichero`, as a save puts a file: complete or not at all.
bool PonEnSuSitio(const std::filesystem::path& mitad, const std::filesystem::path& fichero, platform::Links enlaces,
                  std::string& motivo) {
  std::string bytes;
  if (!platform::readPlainFile(mitad, bytes, &motivo)) return false;
  if (!platform::writeFileDurably(fichero, bytes, &motivo, enlaces)) return false;
  ::unlink(mitad.c_str());
  return true;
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
  platform::XmlNode n = talvo.addChild(kElemento);
  n.addAttribute("Sello", s.id);
  n.addAttribute("Fecha", s.fecha);
  n.addAttribute("Ficheros", std::to_string(s.ficheros));
  n.addAttribute("Fichero", std::to_string(s.fichero));
}

std::optional<SelloGuardado> SelloDe(const platform::XmlNode& raiz) {
  const platform::XmlNode n = Talvo(raiz).child(kElemento);
  if (n.isEmpty() || n.attribute("Sello").empty()) return std::nullopt;
  SelloGuardado s;
  s.id = n.attribute("Sello");
  s.fecha = n.attribute("Fecha");
  s.ficheros = n.attribute("Ficheros") == "2" ? 2 : 1;
  s.fichero = n.attribute("Fichero") == "2" ? 2 : 1;
  return s;
}

std::string FechaDelSello(const SelloGuardado& s) {
  // "2026-12-29 21:30:12" as the user reads dates.
  if (s.fecha.size() < 19) return s.fecha;
  return s.fecha.substr(8, 2) + "/" + s.fecha.substr(5, 2) + "/" + s.fecha.substr(0, 4) + " " + s.fecha.substr(11, 8);
}

std::filesystem::path NombreEnDisco(const std::filesystem::path& nombre, std::vector<std::filesystem::path>* otros) {
  struct stat st {};
  if (::lstat(nombre.c_str(), &st) == 0) return nombre;
  std::filesystem::path carpeta = nombre.parent_path();
  if (carpeta.empty()) carpeta = ".";
  const std::string buscado = nombre.filename().string();
  std::vector<std::filesystem::path> vistos;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
    if (platform::equalsIgnoreCase(it->path().filename().string(), buscado))
      vistos.push_back(nombre.parent_path() / it->path().filename());
  if (vistos.size() == 1) return vistos.front();
  if (otros) *otros = vistos;
  return nombre;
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
                      bool registro) {
  ArregloPar r;
  const std::optional<SelloGuardado> sb = SelloDe(raizBase);
  const std::optional<SelloGuardado> sm = raizMejorado ? SelloDe(*raizMejorado) : std::nullopt;
  std::string motivo;
  // The improved building's file opened on its own is no base of a pair; a registry save
  // of the base building alone leaves an older improved file as it is.
  if (sb && sb->fichero == 2) return r;
  if (registro && sb && sb->ficheros == 1) return r;
  if (!raizMejorado) {
    if (!sb || sb->ficheros != 2) return r;
    // The save wrote an improved building whose file never took its name.
    if (const auto mitad = MitadDe(mejorado, sb->id)) {
      if (PonEnSuSitio(*mitad, mejorado, platform::Links::Replace, motivo)) {
        r.releer = true;
        r.avisos.push_back("El guardado del " + FechaDelSello(*sb) + " no terminó: se ha completado con el fichero " +
                           Nombre(mejorado) + " del edificio mejorado que dejó escrito.");
        return r;
      }
    }
    r.avisos.push_back("El guardado del " + FechaDelSello(*sb) +
                       " escribió también el edificio mejorado, pero su fichero " + Nombre(mejorado) + " no está" +
                       (motivo.empty() ? "" : " (" + motivo + ")") + ": se abre solo el edificio base.");
    return r;
  }
  if ((!sb && !sm) || (sb && sm && sb->id == sm->id)) return r;
  // Two saves. A file without a stamp is of an older one.
  const bool baseNueva = sb && (!sm || sm->fecha < sb->fecha || (sm->fecha == sb->fecha && sm->id < sb->id));
  if (baseNueva && sb->ficheros == 1) {
    // The save of the base building alone did not get to move the older improved building aside.
    const auto copia = NombreCopia(mejorado);
    if (copia && platform::moveFileDurably(mejorado, *copia, &motivo)) {
      r.sinMejorado = true;
      r.avisos.push_back("El guardado del " + FechaDelSello(*sb) + " no terminó: el proyecto ya no tenía edificio " +
                         "mejorado, y el fichero " + Nombre(mejorado) + ", " + DelGuardado(sm) +
                         ", se ha apartado como " + Nombre(*copia) + ".");
      return r;
    }
  }
  const std::filesystem::path& nueva = baseNueva ? base : mejorado;
  const std::filesystem::path& vieja = baseNueva ? mejorado : base;
  const SelloGuardado& sNuevo = baseNueva ? *sb : *sm;
  const std::optional<SelloGuardado>& sViejo = baseNueva ? sm : sb;
  const platform::Links enlacesVieja = baseNueva ? platform::Links::Replace : platform::Links::Follow;
  const platform::Links enlacesNueva = baseNueva ? platform::Links::Follow : platform::Links::Replace;
  // The last save, whole: its other file, written complete before the first rename.
  if (const auto mitad = MitadDe(vieja, sNuevo.id)) {
    if (PonEnSuSitio(*mitad, vieja, enlacesVieja, motivo)) {
      r.releer = true;
      r.avisos.push_back("El guardado del " + FechaDelSello(sNuevo) + " no terminó: se ha completado con el fichero " +
                         Nombre(vieja) + " que dejó escrito.");
      return r;
    }
  }
  // Else the save before it, whole: the previous file the killed save kept aside. The
  // interrupted save's own file is kept as a backup.
  if (sViejo && motivo.empty()) {
    if (const auto apartado = MitadDe(nueva, sViejo->id)) {
      const auto copia = NombreCopia(nueva);
      std::string bytes;
      if (copia && platform::readPlainFile(nueva, bytes, &motivo) &&
          platform::writeFileDurably(*copia, bytes, &motivo) && PonEnSuSitio(*apartado, nueva, enlacesNueva, motivo)) {
        r.releer = true;
        r.avisos.push_back("El guardado del " + FechaDelSello(sNuevo) + " no terminó: se ha vuelto al guardado del " +
                           FechaDelSello(*sViejo) + ", el último completo; el fichero " + Nombre(nueva) +
                           " del guardado interrumpido se conserva como " + Nombre(*copia) + ".");
        return r;
      }
    }
  }
  r.avisos.push_back(std::string(registro ? "Los dos ficheros del certificado" : "Los dos ficheros del proyecto") +
                     " son de guardados distintos: " + Nombre(base) + " es " + DelGuardado(sb) + " y " +
                     Nombre(mejorado) + " " + DelGuardado(sm) +
                     (motivo.empty() ? "" : " (no se ha podido arreglar: " + motivo + ")") +
                     (registro ? ". Guarde de nuevo el certificado antes de presentarlo."
                               : std::string(". Se abren los dos: revise el edificio ") +
                                     (baseNueva ? "mejorado" : "base") + " antes de guardar."));
  return r;
}
