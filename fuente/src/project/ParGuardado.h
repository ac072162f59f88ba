#pragma once
// The two files of one save (the building's file and its improved building's, or the
// two registry files) are renamed one after the other, and a save killed in between,
// or a disk that finishes a rename it was killed in (FAT and exFAT through FUSE), leaves
// one file of each save. Every file of a save carries the save's stamp, so that the
// opening tells a pair from two halves: it puts back the last whole pair from what the
// killed save left beside the files, or says which file is from which save.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Xml.h"

struct SelloGuardado {
  std::string id;     // drawn for the save: no two saves share it
  std::string fecha;  // local time of the save, "2026-12-29 21:30:12.123456" (sorts as it reads)
  int ficheros = 1;   // the files of the save: 2 with the improved building
  int fichero = 1;    // which of them this is: 2 the improved building's
};

// A stamp for a save of `ficheros` files.
SelloGuardado NuevoSello(int ficheros);
// Adds the stamp as the last element of the project part (DatosPersonalizados > Talvo):
// the program's own data, which every reader of older versions skips by name and the
// registry's schema does not look into.
void PonSello(const platform::XmlNode& raiz, const SelloGuardado& s);
std::optional<SelloGuardado> SelloDe(const platform::XmlNode& raiz);
// "29/12/2026 21:30:12".
std::string FechaDelSello(const SelloGuardado& s);

// The name a file of the pair has on its disk: `nombre` itself when it is there, else
// the one entry of its folder that differs from it in letter case alone (CASA_M.XML for
// CASA_M.xml on a disk that tells them apart; a disk that does not finds it as it is).
// Several such entries and none exact: `nombre`, with the others in `otros`.
std::filesystem::path NombreEnDisco(const std::filesystem::path& nombre,
                                    std::vector<std::filesystem::path>* otros = nullptr);

// What the opening of a pair did about the stamps of its files.
struct ArregloPar {
  bool releer = false;       // a file of the pair was put back: both are read again
  bool sinMejorado = false;  // the improved building's file was from an older save and went aside
  std::vector<std::string> avisos;
};
// Looks at the stamps of the base file and of its improved building's (absent:
// `raizMejorado` empty) and mends the pair on the disk where what a killed save left
// allows it. `registro`: the two registry files (<base>_certi.xml, <base>_M_certi.xml),
// whose improved building is not opened and whose save of a base alone keeps an older
// improved file.
ArregloPar ArreglaPar(const std::filesystem::path& base, const platform::XmlNode& raizBase,
                      const std::filesystem::path& mejorado, const std::optional<platform::XmlNode>& raizMejorado,
                      bool registro = false);

// First free backup name beside `ruta`: <fichero>.bak, then <fichero>.2.bak ... (a link
// left dangling holds its name too). An older backup of the user is never replaced.
std::optional<std::filesystem::path> NombreCopia(const std::filesystem::path& ruta);
