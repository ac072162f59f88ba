#include "app/AyudasVentana.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/Numbers.h"

namespace {

struct SlotGrupo {
  std::string_view nombre;
  std::string_view grupo;
};

constexpr std::string_view kMurosExt = "Muros_exterior-interior";
constexpr std::string_view kMurosTerr = "Muros_terreno-interior";
constexpr std::string_view kMurosInt = "Muros_interior-interior";
constexpr std::string_view kForjExt = "Forjados_exterior-interior";
constexpr std::string_view kForjInt = "Forjados_interior-interior";
constexpr std::string_view kForjIntExt = "Forjados_interior-exterior";
constexpr std::string_view kForjTerr = "Forjados_interior-terreno";

constexpr std::array<SlotGrupo, 52> kSlots{{
    {"MuroExt1", kMurosExt},   {"MuroExt2", kMurosExt},   {"MuroExt3", kMurosExt},    {"MuroExt4", kMurosExt},
    {"MuroExt5", kMurosExt},   {"MuroTerr1", kMurosTerr}, {"MuroTerr2", kMurosTerr},  {"MuroOtro1", kMurosInt},
    {"MuroOtro5", kMurosInt},  {"MuroOtro2", kMurosInt},  {"MuroOtro6", kMurosInt},   {"MuroOtro3", kMurosInt},
    {"MuroExt6", kMurosExt},   {"MuroOtro7", kMurosInt},  {"MuroExt7", kMurosExt},    {"TechoExt1", kForjExt},
    {"TechoExt2", kForjExt},   {"TechoExt3", kForjExt},   {"TechoInc1", kForjExt},    {"TechoInc2", kForjExt},
    {"TechoInc3", kForjExt},   {"TechoTerr1", kForjExt},  {"TechoTerr2", kForjExt},   {"TechoOtro1", kForjInt},
    {"TechoOtro2", kForjInt},  {"TechoInt1", kForjInt},   {"TechoInt2", kForjInt},    {"TechoVent1", kForjInt},
    {"TechoVent2", kForjExt},  {"TechoVent3", kForjInt},  {"TechoVent4", kForjExt},   {"SueloTerr1", kForjTerr},
    {"SueloTerr2", kForjTerr}, {"SueloTerr3", kForjTerr}, {"SueloExt1", kForjIntExt}, {"SueloExt2", kForjIntExt},
    {"SueloVent1", kForjInt},  {"MuroExt8", kMurosExt},   {"SueloVent3", kForjInt},   {"MuroExt9", kMurosExt},
    {"SueloOtro1", kForjInt},  {"SueloOtro3", kForjInt},  {"SueloOtro2", kForjInt},   {"SueloOtro4", kForjInt},
    {"SueloInt1", kForjInt},   {"SueloInt2", kForjInt},   {"MuroOtro8", kMurosInt},   {"MuroOtro9", kMurosInt},
    {"TechoInt3", kForjInt},   {"TechoInt4", kForjInt},   {"SueloInt3", kForjInt},    {"SueloInt4", kForjInt},
}};

struct Coeficientes {
  std::string_view grupo;
  float he;
  float hi;
};

constexpr std::array<Coeficientes, 8> kCoeficientes{{
    {kMurosExt, 25.0f, 7.69f},
    {kMurosTerr, 9999.0f, 7.69f},
    {kMurosInt, 7.69f, 7.69f},
    {kForjExt, 25.0f, 10.0f},
    {kForjInt, 10.0f, 10.0f},
    {kForjIntExt, 5.88f, 25.0f},
    {kForjTerr, 5.88f, 9999.0f},
    {"Muebles", 7.69f, 7.69f},
}};

}  // namespace

std::string FormatoComa(float valor, int decimales) {
  return platform::formatFixed(static_cast<double>(valor), decimales, ',');
}

std::string CategoriaPorNombre(std::string_view nombre, std::string& grupoSeleccionado) {
  for (const auto& s : kSlots)
    if (s.nombre == nombre) {
      grupoSeleccionado = std::string(s.grupo);
      break;
    }
  return grupoSeleccionado;
}

float CoeficienteSuperficial(std::string_view grupo, std::string_view lado) {
  for (const auto& c : kCoeficientes)
    if (c.grupo == grupo) {
      if (lado == "he") return c.he;
      if (lado == "hi") return c.hi;
      return 0.0f;
    }
  return 0.0f;
}

std::string DirectorioDeRuta(std::string ruta) {
  const auto pos = ruta.find_last_of("/\\");
  if (pos == std::string::npos) return ruta;
  return ruta.substr(0, pos);
}

std::string RutaEjecutable() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return p.string();
}

std::string EntreComillas(const std::string& texto) { return "\"" + texto + "\""; }

std::string TextoDeEntero(int valor) { return platform::formatInt(valor); }
