// Writes two tables of programa/database/ from the program's own functions, so
// that the July solar check and the calculation cannot disagree:
// - RadJulio.xml: the July solar irradiation (kWh/m2 month) of each climate zone on
//   a horizontal surface and on vertical and 30-degree ones of eight orientations, summed hour by
//   hour over the zone's climate file with the irradiance the engine uses;
// - Accesorios.xml: the factors of the 13 movable shading devices by kind of
//   glazing, from the engine's table.
//
//   tablas_he1 <programa>               writes both tables
//   tablas_he1 --comprueba <programa>   fails when a shipped table differs
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "dominio/CatalogoHuecos.h"
#include "engine/Clima.h"
#include "funbas/Solar.h"
#include "funbas/Sombras.h"

namespace fs = std::filesystem;

namespace {

// Zone codes as the program writes them (the climate files' names).
const char* const kZonas[] = {"A3",  "A4",  "B3",  "B4",  "C1",  "C2",  "C3",     "C4",     "D1",     "D2",    "D3",
                              "E1",  "A1c", "A2c", "A3c", "A4c", "B1c", "B2c",    "B3c",    "B4c",    "C1c",   "C2c",
                              "C3c", "C4c", "D1c", "D2c", "D3c", "E1c", "alfa1c", "alfa2c", "alfa3c", "alfa4c"};

// Orientation attributes and the azimuth of the surface (0 south, -90 east); Horiz lies flat.
struct Superficie {
  const char* atributo;
  float inclinacion, azimut;
};
// The planes 30 degrees from the horizontal are the skylights the windows page calls "Inclinada".
constexpr Superficie kSuperficies[] = {
    {"Horiz", 0, 0},   {"N", 90, 180}, {"NE", 90, -135}, {"E", 90, -90},   {"SE", 90, -45},    {"S", 90, 0},
    {"SO", 90, 45},    {"O", 90, 90},  {"NO", 90, 135},  {"N30", 30, 180}, {"NE30", 30, -135}, {"E30", 30, -90},
    {"SE30", 30, -45}, {"S30", 30, 0}, {"SO30", 30, 45}, {"O30", 30, 90},  {"NO30", 30, 135}};

// Names of the compliance window's list (the file's key) and the devices of the windows page at the same position.
const char* const kTipos[13] = {"Persiana exterior blanca",
                                "Persiana exterior pastel",
                                "Persiana exterior oscura",
                                "Persiana exterior negra",
                                "Persiana interior blanca",
                                "Persiana interior pastel",
                                "Persiana interior oscura",
                                "Persiana interior negra",
                                "Cortina interior blanca",
                                "Cortina interior pastel",
                                "Cortina interior oscura",
                                "Cortina interior negra",
                                "Contraventanas"};

std::string Numero(double v, int decimales) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", decimales, v);
  std::string t = b;
  if (t.find('.') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
  }
  if (t == "-0") t = "0";
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

bool RadJulio(const fs::path& programa, std::string& salida) {
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<!-- July solar irradiation (kWh/m2 month) by climate zone and orientation: derived from the zone's "
       "climate file with the program's irradiance on a surface (herramientas/tablas). -->\n"
    << "<RadJulio>\n";
  // July: days 182 to 212 of a year without 29 February.
  const int primera = 181 * 24 + 1, ultima = 212 * 24;
  for (const char* zona : kZonas) {
    const engine::LecturaClima l = engine::LeeFicheroClima(engine::RutaClima(programa, zona));
    if (l.estado != engine::EstadoClima::Leido) {
      std::cerr << "tablas_he1: climate file of " << zona << " not read\n";
      return false;
    }
    o << "\t<L HE1=\"" << zona << "\"";
    for (const Superficie& s : kSuperficies) {
      double suma = 0;
      for (int h = primera; h <= ultima; ++h) {
        const engine::HoraClima& c = l.clima->horas[static_cast<std::size_t>(h)];
        // Beam normal to the sun as the calculation takes it from the horizontal one.
        const float coseno = static_cast<float>(std::cos(c.cenit * 3.1416 / 180.0));
        const float directa = coseno > 0 ? c.directaHorizontal / coseno : 0.0f;
        suma += TFunBas::RadiacionSuperficie(s.inclinacion, s.azimut, c.azimut, c.cenit, directa, c.difusaHorizontal);
      }
      o << " " << s.atributo << "=\"" << Numero(suma / 1000.0, 1) << "\"";
    }
    o << "/>\n";
  }
  o << "</RadJulio>\n";
  salida = o.str();
  return true;
}

std::string Accesorios() {
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<!-- Factors of movable shading devices by glazing, the calculation's own table (herramientas/tablas). "
       "Row k is the device at position k of the windows page (Dispositivo); Tipo is the compliance list's name of "
       "kind k. -->\n"
    << "<Accesorios>\n";
  const auto dispositivos = huecos::SombrasMoviles();
  for (int k = 1; k <= 13; ++k) {
    o << "\t<L Tipo=\"" << kTipos[k - 1] << "\" Dispositivo=\"" << dispositivos[static_cast<std::size_t>(k)] << "\""
      << " Sencillo=\"" << Numero(TFunBas::FactorSolarProteccionMovil(k, 0, 5.7f, 0.85f), 2) << "\""
      << " Doble=\"" << Numero(TFunBas::FactorSolarProteccionMovil(k, 1, 3.3f, 0.75f), 2) << "\""
      << " Doblebajoemisivo=\"" << Numero(TFunBas::FactorSolarProteccionMovil(k, 2, 2.7f, 0.7f), 2)
      << "\""
      // A glass of the table's own triple low-e figures stands for it.
      << " Triplebajoemisivo=\"" << Numero(TFunBas::FactorSolarProteccionMovil(k, 5, 1.25f, 0.5f), 2) << "\"/>\n";
  }
  o << "</Accesorios>\n";
  return o.str();
}

std::string Lee(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

}  // namespace

int main(int argc, char** argv) {
  const bool comprueba = argc == 3 && std::string(argv[1]) == "--comprueba";
  if (argc != 2 && !comprueba) {
    std::cerr << "uso: tablas_he1 [--comprueba] <carpeta programa>\n";
    return 2;
  }
  const fs::path programa = argv[argc - 1];
  std::string rad;
  if (!RadJulio(programa, rad)) return 1;
  const std::pair<const char*, std::string> tablas[] = {{"RadJulio.xml", rad}, {"Accesorios.xml", Accesorios()}};
  int fallos = 0;
  for (const auto& [nombre, texto] : tablas) {
    const fs::path ruta = programa / "database" / nombre;
    if (comprueba) {
      if (Lee(ruta) != texto) {
        std::cerr << "tablas_he1: " << ruta << " is not what the program's functions give; run tablas_he1\n";
        ++fallos;
      }
    } else {
      std::ofstream(ruta, std::ios::binary) << texto;
      std::cout << "tablas_he1: " << ruta << " written\n";
    }
  }
  return fallos ? 1 : 0;
}
