#include "funbas/Elementos.h"

#include <array>
// Hand-aligned tables.
// clang-format off

namespace TFunBas {

namespace {

// Order of the building's list of compositions; fixed.
constexpr std::array<std::string_view, kNumElementos> kElementos{
    "MuroExt1",   "MuroExt2",   "MuroExt3",   "MuroExt4",   "MuroExt5",   "MuroTerr1",  "MuroTerr2",
    "MuroOtro1",  "MuroOtro5",  "MuroOtro2",  "MuroOtro6",  "MuroOtro3",  "MuroExt6",   "MuroOtro7",
    "MuroExt7",   "TechoExt1",  "TechoExt2",  "TechoExt3",  "TechoInc1",  "TechoInc2",  "TechoInc3",
    "TechoTerr1", "TechoTerr2", "TechoOtro1", "TechoOtro2", "TechoInt1",  "TechoInt2",  "TechoVent1",
    "TechoVent2", "TechoVent3", "TechoVent4", "SueloTerr1", "SueloTerr2", "SueloTerr3", "SueloExt1",
    "SueloExt2",  "SueloVent1", "MuroExt8",   "SueloVent3", "MuroExt9",   "SueloOtro1", "SueloOtro3",
    "SueloOtro2", "SueloOtro4", "SueloInt1",  "SueloInt2",  "MuroOtro8",  "MuroOtro9",  "TechoInt3",
    "TechoInt4",  "SueloInt3",  "SueloInt4"};

// The pages' own captions of each slot, in the order of kElementos: page, group, row.
struct Rotulo {
  std::string_view pagina, grupo, fila;
};
constexpr std::string_view kMurosOtros[2] = {"Otros muros Tipo 1", "Otros muros Tipo 2"};
constexpr std::string_view kCubOtras[2] = {"Otras Cubiertas Tipo 1", "Otras Cubiertas Tipo 2"};
constexpr std::string_view kSuelosOtros[2] = {"Otros Suelos Tipo 1", "Otros Suelos Tipo 2"};
constexpr std::array<Rotulo, kNumElementos> kRotulos{{
    {"Muros", "Ext. Tipo 1", ""}, {"Muros", "Ext. Tipo 2", ""}, {"Muros", "Ext. Tipo 3", ""},
    {"Muros", "Ext. Tipo 4", ""}, {"Muros", "Ext. Tipo 5", ""},
    {"Muros", kMurosOtros[0], "En contacto terreno"}, {"Muros", kMurosOtros[1], "En contacto terreno"},
    {"Muros", kMurosOtros[0], "Medianeras"}, {"Muros", kMurosOtros[1], "Medianeras"},
    {"Muros", kMurosOtros[0], "Particiones de mismo uso"}, {"Muros", kMurosOtros[1], "Particiones de mismo uso"},
    {"Muros", kMurosOtros[0], "Local/no hab."}, {"Muros", kMurosOtros[0], "Local no hab./Ext."},
    {"Muros", kMurosOtros[1], "Local/no hab."}, {"Muros", kMurosOtros[1], "Local no hab./Ext."},
    {"Cubiertas", "Ext. Horiz Tipo 1", ""}, {"Cubiertas", "Ext. Horiz Tipo 2", ""},
    {"Cubiertas", "Ext. Horiz Tipo 3", ""}, {"Cubiertas", "Ext. Incl. Tipo 1", ""},
    {"Cubiertas", "Ext. Incl. Tipo 2", ""}, {"Cubiertas", "Ext. Incl. Tipo 3", ""},
    {"Cubiertas", kCubOtras[0], "Cubierta enterrada"}, {"Cubiertas", kCubOtras[1], "Cubierta enterrada"},
    {"Cubiertas", kCubOtras[0], "Medianeras"}, {"Cubiertas", kCubOtras[1], "Medianeras"},
    {"Cubiertas", kCubOtras[0], "Particiones de mismo uso"}, {"Cubiertas", kCubOtras[1], "Particiones de mismo uso"},
    {"Cubiertas", kCubOtras[0], "Local/Buhardilla"}, {"Cubiertas", kCubOtras[0], "Buhardilla/Exterior"},
    {"Cubiertas", kCubOtras[1], "Local/Buhardilla"}, {"Cubiertas", kCubOtras[1], "Buhardilla/Exterior"},
    {"Suelos", "Suelos Terreno Tipo 1", ""}, {"Suelos", "Suelos Terreno Tipo 2", ""},
    {"Suelos", "Suelos Terreno Tipo 3", ""},
    {"Suelos", kSuelosOtros[0], "Exterior"}, {"Suelos", kSuelosOtros[1], "Exterior"},
    {"Suelos", kSuelosOtros[0], "Local acond/no hab."}, {"Suelos", kSuelosOtros[0], "Local no hab./Exterior"},
    {"Suelos", kSuelosOtros[1], "Local acond/no hab."}, {"Suelos", kSuelosOtros[1], "Local no hab./Exterior"},
    {"Suelos", kSuelosOtros[0], "Vacío sanitario"}, {"Suelos", kSuelosOtros[1], "Vacío sanitario"},
    {"Suelos", kSuelosOtros[0], "Medianeras"}, {"Suelos", kSuelosOtros[1], "Medianeras"},
    {"Suelos", kSuelosOtros[0], "Particiones de mismo uso"}, {"Suelos", kSuelosOtros[1], "Particiones de mismo uso"},
    {"Muros", kMurosOtros[0], "Particiones de distinto uso"}, {"Muros", kMurosOtros[1], "Particiones de distinto uso"},
    {"Cubiertas", kCubOtras[0], "Particiones de distinto uso"}, {"Cubiertas", kCubOtras[1], "Particiones de distinto uso"},
    {"Suelos", kSuelosOtros[0], "Particiones de distinto uso"}, {"Suelos", kSuelosOtros[1], "Particiones de distinto uso"},
}};

struct MiembroFamilia {
  std::string_view nombre;
  std::string_view familia;
};

// Families in the order they are tested; the first entry that holds the name decides.
constexpr std::array<MiembroFamilia, 67> kFamilias{{
    {"MuroExt", "MuroExt"},
    {"MuroExt1", "MuroExt"},
    {"MuroExt2", "MuroExt"},
    {"MuroExt3", "MuroExt"},
    {"MuroExt4", "MuroExt"},
    {"MuroExt5", "MuroExt"},
    {"MuroExt6", "MuroExt"},
    {"MuroExt7", "MuroExt"},
    {"MuroExt8", "MuroExt"},
    {"MuroExt9", "MuroExt"},
    {"MuroInt", "MuroInt"},
    {"MuroOtro1", "MuroInt"},
    {"MuroOtro2", "MuroInt"},
    {"MuroOtro3", "MuroInt"},
    {"MuroOtro5", "MuroInt"},
    {"MuroOtro6", "MuroInt"},
    {"MuroOtro7", "MuroInt"},
    {"MuroOtro8", "MuroInt"},
    {"MuroOtro9", "MuroInt"},
    {"MuroTerr", "MuroTerr"},
    {"MuroTerr1", "MuroTerr"},
    {"MuroTerr2", "MuroTerr"},
    {"TechoExt", "TechoExt"},
    {"TechoExt1", "TechoExt"},
    {"TechoExt2", "TechoExt"},
    {"TechoExt3", "TechoExt"},
    {"TechoInc1", "TechoInc"},
    {"TechoInc2", "TechoInc"},
    {"TechoInc3", "TechoInc"},
    {"TechoVent2", "TechoInc"},
    {"TechoVent4", "TechoInc"},
    {"TechoInt", "TechoInt"},
    {"TechoOtro", "TechoInt"},
    {"SueloInt", "TechoInt"},
    {"SueloOtro", "TechoInt"},
    {"TechoVent1", "TechoInt"},
    {"TechoVent3", "TechoInt"},
    {"TechoOtro1", "TechoInt"},
    {"TechoOtro2", "TechoInt"},
    {"TechoOtro3", "TechoInt"},
    {"TechoOtro4", "TechoInt"},
    {"TechoInt1", "TechoInt"},
    {"TechoInt2", "TechoInt"},
    {"TechoInt3", "TechoInt"},
    {"TechoInt4", "TechoInt"},
    {"SueloOtro1", "TechoInt"},
    {"SueloOtro2", "TechoInt"},
    {"SueloOtro3", "TechoInt"},
    {"SueloOtro4", "TechoInt"},
    {"SueloInt1", "TechoInt"},
    {"SueloInt2", "TechoInt"},
    {"SueloInt3", "TechoInt"},
    {"SueloInt4", "TechoInt"},
    {"SueloVent1", "TechoInt"},
    {"SueloVent2", "TechoInt"},
    {"SueloVent3", "TechoInt"},
    {"TechoTerr", "TechoTerr"},
    {"TechoTerr1", "TechoTerr"},
    {"TechoTerr2", "TechoTerr"},
    {"TechoTerr3", "TechoTerr"},
    {"SueloExt", "SueloExt"},
    {"SueloExt1", "SueloExt"},
    {"SueloExt2", "SueloExt"},
    {"SueloTerr", "SueloTerr"},
    {"SueloTerr1", "SueloTerr"},
    {"SueloTerr2", "SueloTerr"},
    {"SueloTerr3", "SueloTerr"},
}};

struct Orientacion {
  std::string_view larga;
  std::string_view corta;
};

constexpr std::array<Orientacion, 8> kOrientaciones{{
    {"NORTE", "N"},
    {"OESTE", "O"},
    {"SUROESTE", "SO"},
    {"SUR", "S"},
    {"SURESTE", "SE"},
    {"ESTE", "E"},
    {"HORIZONTAL", "Hz"},
    {"SOMBRA", "SOM"},
}};

}  // namespace

int IndiceElemento(std::string_view nombre) {
  for (int i = 0; i < kNumElementos; ++i)
    if (kElementos[i] == nombre) return i;
  return -1;
}

std::string NombreElemento(int indice) {
  if (indice < 0 || indice >= kNumElementos) return {};
  return std::string(kElementos[indice]);
}

std::string RotuloElemento(int indice) {
  if (indice < 0 || indice >= kNumElementos) return {};
  const Rotulo& r = kRotulos[indice];
  std::string t = std::string(r.pagina) + ", " + std::string(r.grupo);
  if (!r.fila.empty()) t += ": " + std::string(r.fila);
  return t;
}

std::string TipoElemento(std::string_view nombre) {
  for (const MiembroFamilia& m : kFamilias)
    if (m.nombre == nombre) return std::string(m.familia);
  return {};
}

int IndiceOrientacion(std::string_view orientacion) {
  for (int i = 0; i < static_cast<int>(kOrientaciones.size()); ++i)
    if (kOrientaciones[i].larga == orientacion || kOrientaciones[i].corta == orientacion) return i;
  return -1;
}

}  // namespace TFunBas
// clang-format on
