#pragma once
// The two files of one save (the building's file and its improved building's, or the
// two registry files) are renamed one after the other, and a save killed in between,
// or a disk that finishes a rename it was killed in (FAT and exFAT through FUSE), leaves
// one file of each save. Every file of a save carries the save's stamp, so that the
// opening tells a pair from two halves: it puts back the last whole pair from what the
// killed save left beside the files, or says which file is from which save.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Xml.h"

struct SelloGuardado {
  std::string id;     // drawn for the save: no two saves share it
  std::string fecha;  // local time of the save, "2026-12-29 21:30:12.123456", told to the user only:
                      // a clock behind, another zone or the repeated hour of autumn put no order in it
  int ficheros = 1;   // the files of the save: 2 with the improved building
  int fichero = 1;    // which of them this is: 2 the improved building's
  // The order of the saves, which no clock can reverse: the count of the project's saves
  // (one more than the files it replaced; 0 in the stamps of older versions) and the
  // stamp of the base file it replaced (empty: none, or one without a stamp).
  long long numero = 0;
  std::string anterior;
  bool encadenado = false;  // the stamp has the two above (older versions' stamps do not)
};

// A stamp for a save of `ficheros` files.
SelloGuardado NuevoSello(int ficheros);
// Chains `s` to the files the save replaces (the base's name, the improved building's):
// its count follows theirs and it names the base's stamp as the one before it.
void EncadenaSello(SelloGuardado& s, const std::filesystem::path& base, const std::filesystem::path& mejorado);
// The stamp of a file on the disk, read without parsing the whole file; nothing for a
// file that is missing, no plain file or has none.
std::optional<SelloGuardado> SelloEnDisco(const std::filesystem::path& fichero);
// 1: `a` is the later save, -1: `b` is, 0: the stamps do not tell.
int OrdenDeGuardados(const std::optional<SelloGuardado>& a, const std::optional<SelloGuardado>& b);
// Adds the stamp as the last element of the project part (DatosPersonalizados > Talvo):
// the program's own data, which every reader of older versions skips by name and the
// registry's schema does not look into.
void PonSello(const platform::XmlNode& raiz, const SelloGuardado& s);
std::optional<SelloGuardado> SelloDe(const platform::XmlNode& raiz);
// The bytes of a project file with `s` in place of its stamp (or added, for an older
// version's file), all else as it was; nothing for bytes that are no project file.
std::optional<std::string> ConSello(const std::string& bytes, const SelloGuardado& s);
// "29/12/2026 21:30:12".
std::string FechaDelSello(const SelloGuardado& s);

// The name a file of the pair has on its disk: `nombre` itself when its folder has an
// entry so spelled or none that the disk finds under it; on a disk that folds letter case
// (seen on the folder: it finds `nombre` though no entry is spelled so), the entry it
// finds (CASA_M.XML for CASA_M.xml). On a disk that tells letter case apart only the
// stamps can make CASA_M.XML this pair's (BuscaMejorado). Several such entries and none
// exact: `nombre`, with the others in `otros`.
std::filesystem::path NombreEnDisco(const std::filesystem::path& nombre,
                                    std::vector<std::filesystem::path>* otros = nullptr);

// The improved building's file of the pair whose base is `base`, `nombre` as the save
// derives it: `nombre` itself when an entry is spelled so; else, on a disk that folds letter
// case, the one entry it finds (several: which is the project's is not guessed); else, on a
// disk that tells letter case apart, the one entry spelled otherwise whose stamp is of this
// base's save or of the save before or after it in its chain (both without a stamp: an older
// version's pair). A save writes the name found, so that the pair keeps it.
struct MejoradoEnDisco {
  std::filesystem::path ruta;
  bool otraGrafia = false;                       // taken though spelled otherwise on a disk that tells case apart
  std::vector<std::filesystem::path> variantes;  // several on a disk that folds case, none exact: none taken
  std::vector<std::filesystem::path> ajenos;     // spelled otherwise, another project's: never read as this one's
};
MejoradoEnDisco BuscaMejorado(const std::filesystem::path& base, const std::filesystem::path& nombre);
// What the opening tells of the search (empty: nothing to tell). `esperaMejorado`: the
// base may have an improved building (its stamp does not say it was saved alone).
std::string AvisoDeGrafia(const MejoradoEnDisco& m, const std::filesystem::path& nombre, bool esperaMejorado);

// How long an opening waits in all for a save of its pair that another program runs.
inline constexpr std::chrono::milliseconds kEsperaGuardado{5000};

// What the opening of a pair did about the stamps of its files.
struct ArregloPar {
  bool releer = false;       // a file of the pair was put back: both are read again
  bool sinMejorado = false;  // the improved building's file was from an older save and went aside
  bool enCurso = false;      // the files changed or a save held them: nothing was touched
  bool ilegible = false;     // what a cut save left beside them could not be read: told, kept
  std::vector<std::string> avisos;
};
// Looks at the stamps of the base file and of its improved building's (absent:
// `raizMejorado` empty) and mends the pair on the disk where what a killed save left
// allows it: the save that was cut is told by what it left beside the files (the file it
// had not yet put in place, the previous one it kept aside) and by the order of the
// stamps, never by their clocks; it is completed, the file it replaces kept as a backup.
// Where that does not tell, or a save still runs, nothing is written and the user is told
// which file is from which save. A file is only ever put in place by a rename of the one the
// cut save left, once the file it replaces is kept; a step that fails leaves every file there
// and the message names them. `intactos` says, just before each change, that the two files are
// still those read and no save holds them (false: nothing is touched, `enCurso`).
// `registro`: the two registry files (<base>_certi.xml, <base>_M_certi.xml), whose improved
// building is not opened and whose save of a base alone keeps an older improved file.
ArregloPar ArreglaPar(const std::filesystem::path& base, const platform::XmlNode& raizBase,
                      const std::filesystem::path& mejorado, const std::optional<platform::XmlNode>& raizMejorado,
                      bool registro = false, const std::function<bool()>& intactos = {});

// What killed saves left beside the pair that holds a building no file of the pair or of
// its backups has (a whole file whose stamp is nowhere else, or one that could not be read):
// a save, whose writes remove killed saves' temporaries, first keeps these under names.
std::vector<std::filesystem::path> TemporalesConEdificio(const std::filesystem::path& base,
                                                         const std::filesystem::path& mejorado);

// First free backup name beside `ruta`: <fichero>.bak, then <fichero>.2.bak ... (a link
// left dangling holds its name too). An older backup of the user is never replaced.
std::optional<std::filesystem::path> NombreCopia(const std::filesystem::path& ruta);
