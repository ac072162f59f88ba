#include "engine/Clima.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

#include "funbas/Parametros.h"
#include "funbas/Solar.h"

namespace engine {

namespace {

constexpr std::array<Orientacion, NumPlanos> kPlanos{{
    {90, 180},
    {90, -90},
    {90, -45},
    {90, 0},
    {90, 45},
    {90, 90},
    {0, 0},
    {30, 180},
    {30, -90},
    {30, -45},
    {30, 0},
    {30, 45},
    {30, 90},
}};

// The first glazing planes are the walls and the horizontal, in the same order.
static_assert(static_cast<int>(HuecoH) == static_cast<int>(Horizontal));
// The planes only glazing has (azimuth 0 south, -90 east): vertical, 45 degrees east and west
// of north; then the sloped skylights' planes, each at the azimuth of its vertical namesake.
constexpr std::array<Orientacion, NumPlanosHueco - HuecoNE> kPlanosDiagonales{{{90, -135},
                                                                               {90, 135},
                                                                               {kInclinacionLucernario, 180},
                                                                               {kInclinacionLucernario, -90},
                                                                               {kInclinacionLucernario, -45},
                                                                               {kInclinacionLucernario, 0},
                                                                               {kInclinacionLucernario, 45},
                                                                               {kInclinacionLucernario, 90},
                                                                               {kInclinacionLucernario, -135},
                                                                               {kInclinacionLucernario, 135}}};

// Physical bounds of the fields used: a value outside them (or not finite) is
// no climate, and would overflow the hourly table's figures.
bool HoraEnRango(const HoraClima& h) {
  auto en = [](float v, float minimo, float maximo) { return v >= minimo && v <= maximo; };  // false for NaN
  return en(h.temperatura, -90, 70) && en(h.temperaturaCielo, -150, 90) && en(h.directaHorizontal, -50, 2000) &&
         en(h.difusaHorizontal, -50, 2000) && en(h.humedadAbsoluta, 0, 0.2f) && en(h.humedadRelativa, 0, 110) &&
         en(h.azimut, -360, 360) && en(h.cenit, -180, 180);
}

}  // namespace

const Orientacion& OrientacionPlano(Plano p) { return kPlanos[p]; }
const Orientacion& OrientacionHueco(PlanoHueco p) { return p < HuecoNE ? kPlanos[p] : kPlanosDiagonales[p - HuecoNE]; }

// A missing field reads 0; one that is no number reads NaN, so the hour is out of
// range and the reading ends.
static float CampoClima(std::string_view texto) {
  if (texto.find_first_not_of(" \t\r\n") == std::string_view::npos) return 0.0f;
  const auto v = TFunBas::LeeNumeroCompleto(texto);
  return v ? static_cast<float>(*v) : std::numeric_limits<float>::quiet_NaN();
}

void CamposDesdeElFinal(std::string_view linea, std::array<float, kCamposClima>& campos) {
  for (int i = 0; i < kCamposClima; ++i) {
    const std::size_t tab = linea.rfind('\t');
    if (tab == std::string_view::npos) {
      campos[i] = CampoClima(linea);
      linea = std::string_view();
    } else {
      campos[i] = CampoClima(linea.substr(tab + 1));
      linea = linea.substr(0, tab);
    }
  }
}

HoraClima HoraDeCampos(const std::array<float, kCamposClima>& c) {
  HoraClima h;
  h.cenit = c[0];
  h.azimut = c[1];
  h.humedadRelativa = c[4];
  h.humedadAbsoluta = c[5];
  h.difusaHorizontal = c[6];
  h.directaHorizontal = c[7];
  h.temperaturaCielo = c[8];
  h.temperatura = c[9];
  return h;
}

std::filesystem::path RutaClima(const std::filesystem::path& carpetaPrograma, const std::string& zona) {
  return carpetaPrograma / "databaseCTE" / ("Zona" + zona + ".met");
}

std::string MensajeClimaNoAbre(const std::string& zona, const std::filesystem::path& ruta) {
  std::error_code ec;
  const bool existe = std::filesystem::exists(ruta, ec);
  return std::string(kMensajeClimaNoAbre) + "\nZona climática " + (zona.empty() ? "sin elegir" : zona) + ": " +
         (existe ? "no se puede leer el fichero " : "no se encuentra el fichero ") + ruta.string();
}

LecturaClima LeeFicheroClima(const std::filesystem::path& ruta) {
  LecturaClima out;
  std::ifstream in(ruta, std::ios::binary);
  if (!in) return out;
  std::string texto;
  in.seekg(0, std::ios::end);
  const std::streamoff tamano = in.tellg();
  in.seekg(0, std::ios::beg);
  if (tamano > 0) {
    texto.resize(static_cast<std::size_t>(tamano));
    in.read(texto.data(), tamano);
    texto.resize(static_cast<std::size_t>(in.gcount()));
  }
  out.clima = std::make_unique<FicheroClima>();
  out.clima->horas.assign(kHorasAno + 1, HoraClima{});
  std::array<float, kCamposClima> campos{};
  std::size_t pos = 0;
  int linea = 0;
  while (pos < texto.size() && out.horasLeidas < kHorasAno) {
    std::size_t fin = texto.find('\n', pos);
    if (fin == std::string::npos) fin = texto.size();
    ++linea;
    if (linea > 2) {  // two header lines
      CamposDesdeElFinal(std::string_view(texto).substr(pos, fin - pos), campos);
      const HoraClima hora = HoraDeCampos(campos);
      // A line out of range ends the reading: the file counts as incomplete.
      if (!HoraEnRango(hora)) break;
      out.clima->horas[++out.horasLeidas] = hora;
    }
    pos = fin + 1;
  }
  out.estado = out.horasLeidas == kHorasAno ? EstadoClima::Leido : EstadoClima::Incompleto;
  return out;
}

SolHora CalculaSolHora(float cenit, float azimut, float directaHorizontal, float difusaHorizontal) {
  SolHora s;
  // The climate files' own factor, not pi/180.
  const float c = static_cast<float>(std::cos(cenit * 3.1416 / 180.0));
  s.directa = c > 0 ? directaHorizontal / c : 0.0f;
  s.difusa = difusaHorizontal;
  for (int p = 0; p < NumPlanos; ++p)
    s.plano[p] =
        TFunBas::RadiacionSuperficie(kPlanos[p].inclinacion, kPlanos[p].azimut, azimut, cenit, s.directa, s.difusa);
  for (int p = 0; p < NumPlanosHueco; ++p) {
    const Orientacion& o = OrientacionHueco(static_cast<PlanoHueco>(p));
    s.hueco[p] = TFunBas::RadiacionAcristalamiento(o.inclinacion, o.azimut, azimut, cenit, s.directa, s.difusa);
  }
  return s;
}

}  // namespace engine
