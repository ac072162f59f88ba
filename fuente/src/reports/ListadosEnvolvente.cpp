#include "reports/ListadosEnvolvente.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dominio/CatalogoHuecos.h"
#include "dominio/IndicadoresHE1.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Sombras.h"
#include "platform/Numbers.h"

namespace listados {

namespace {

std::string G(double valor, int precision, int digitos, char separador) {
  return platform::listingGeneral(valor, precision, digitos, separador);
}

// An opening's area is a product of its sizes (1,32 x 1,3946): at most the two decimals of the
// sizes it comes from, as its neighbours read, never the product's four. The HE report's column
// reads every row at those two ("7,80" under "3,12", not "7,8"); the certificate file keeps the
// figure's own.
std::string Area(double area, char separador, bool columna) {
  std::string t = platform::listingFixed(area, 5, 2, separador);
  if (columna || t.find(separador) == std::string::npos) return t;
  while (t.back() == '0') t.pop_back();
  if (t.back() == separador) t.pop_back();
  return t;
}

// How the report names the values: the project's own, as the certifier gave them (or kept the defaults).
constexpr const char* kModoPuentes = "Valor del proyecto";

// Junction kinds, as the report names them, with the record's transmittance and length. The building holds one outside
// corner with its length net of the inside corners, so it is listed once, as the convex corner.
struct Junta {
  const char* tipo;
  float Construccion::*psi;
  float Construccion::*longitud;  // nullptr: the pillars, summed by orientation
};
constexpr std::array<Junta, 7> kJuntas{{
    {"Frente de forjado", &Construccion::U_L_Puentes_forjados, &Construccion::Perimetro_forjados},
    {"Unión con cubierta", &Construccion::U_L_Puentes_cubiertas, &Construccion::Perimetro_cubiertas},
    {"Esquina convexa de forjado", &Construccion::U_L_Puentes_suelo_exterior, &Construccion::Perimetro_suelo_ext},
    {"Esquina convexa de cerramiento", &Construccion::U_L_Puentes_esquina_saliente,
     &Construccion::Longitud_esquinas_sal_menos_ent},
    {"Pilar", &Construccion::U_L_Puentes_pilares, nullptr},
    {"Unión de solera con pared exterior", &Construccion::U_L_Puentes_suelo_terreno,
     &Construccion::Perimetro_suelo_terreno},
    {"Contorno de hueco", &Construccion::U_L_Puentes_ventanas, &Construccion::Perimetro_huecos},
}};

// The kind of opening, with the glass kind of the windows page in brackets ("Otros" says
// nothing of the glass and is left out).
std::string TipoHueco(const Huecos& h) {
  if (h.Tipo_de_hueco == 1) return "Puertas";
  std::string t = h.Tipo_de_hueco == 2 ? "Lucernario" : h.Tipo_de_hueco == 3 ? "Escaparate" : "Ventanas";
  const auto vidrios = huecos::FamiliasVidrio();
  const int k = h.Indice_tipo_cristal;
  if (k >= 0 && k + 1 < static_cast<int>(vidrios.size()))
    t += " (" + std::string(vidrios[static_cast<std::size_t>(k)]) + ")";
  return t;
}

float AreaColumna(const Huecos& h, int columna) {
  return h.Alto_m * (h.Ancho_m * static_cast<float>(h.GetColumna(columna)->NumVentanas()));
}

// The facade columns in the listing's order (Huecos.h: 0-5, then 8 NE and 9 NO) with their labels.
struct ColumnaListado {
  int columna;
  const char* fachada;
  const char* lucernario;
};
constexpr std::array<ColumnaListado, 8> kColumnasListado{{{0, "N", "30ºN"},
                                                          {1, "O", "30ºO"},
                                                          {2, "SO", "30ºSO"},
                                                          {3, "S", "30ºS"},
                                                          {4, "SE", "30ºSE"},
                                                          {5, "E", "30ºE"},
                                                          {kColumnaNorEste, "NE", "30ºNE"},
                                                          {kColumnaNorOeste, "NO", "30ºNO"}}};

}  // namespace

Variante VarianteDe(std::string_view prefijo) {
  return prefijo == "HE" ? Variante::Cumplimiento : Variante::Certificado;
}

FUNCIONAMIENTO FilaFuncionamiento(const Edificio& e, char separador) {
  const Recinto& z = *e.GetRecinto(0);
  const double caudal = static_cast<double>(z.Volumen_total_m3) * e.GetVentilacion().nrenovventilacion;
  return {"espacio",
          G(z.Suelo_habitable_m2, 5, 1, separador),
          G(z.Volumen_total_m3, 5, 1, separador),
          "ACOND",
          G(caudal, 5, 1, separador),
          "17/20-25/27"};
}

std::vector<PUENTETERMICO> FilasPuentesTermicos(const Edificio& e, char separador) {
  const Construccion c = e.GetConstruccion();
  std::vector<PUENTETERMICO> filas;
  // psi at one count of decimals for the column, as the thermal bridges page writes it: two, or
  // the more a value holds ("0,80" beside "0,644" reads "0,800").
  int decimalesPsi = 2;
  for (const Junta& j : kJuntas) decimalesPsi = std::max(decimalesPsi, platform::decimalsHeld(c.*j.psi, 2, 3));
  for (const Junta& j : kJuntas) {
    const float longitud = j.longitud ? c.*j.longitud
                                      : c.Long_pilares_Norte + c.Long_pilares_Oeste + c.Long_pilares_SurOeste +
                                            c.Long_pilares_Sur + c.Long_pilares_SurEste + c.Long_pilares_Este;
    // Estimated lengths carry the float's digits: the page gives centimetres at most, and the
    // column reads them all at two decimals ("0,00 / 21,60 / 55,00").
    const double metros = std::round(static_cast<double>(longitud) * 100.0) / 100.0;
    filas.push_back({"-", j.tipo, platform::listingFixed(c.*j.psi, 5, decimalesPsi, separador),
                     platform::listingFixed(metros, 5, 2, separador), kModoPuentes});
  }
  return filas;
}

std::vector<HUECO> FilasHuecos(const Edificio& e, Variante v, char separador) {
  std::vector<HUECO> filas;
  for (int i = 1; i <= e.NumHuecos(); ++i) {
    const Huecos& h = *e.GetHuecos(i - 1);
    // A group without openings is no window of the building.
    if (!(huecos::AreaGrupoHuecos(h) > 0)) continue;
    // Name, U and solar factor as the windows page and the certificate file give them.
    const std::string nombre = h.Nombre_hueco;
    const std::string tipo = TipoHueco(h);
    const double factorSolar = huecos::FactorSolarHueco(h);
    const std::string u = platform::listingFixed(TFunBas::UHueco(TFunBas::DatosHuecoDe(h), 0, 0), 4, 2, separador);
    const std::string g = platform::listingFixed(factorSolar, 4, 2, separador);
    const std::string permeabilidad = G(h.Permeabilidad_Ventanas, 5, 0, separador);
    const bool lucernario = h.Tipo_de_hueco == 2;
    if (v == Variante::Certificado) {
      float area = 0.0f;
      for (const ColumnaListado& c : kColumnasListado) area += AreaColumna(h, c.columna);
      if (lucernario) area += AreaColumna(h, 7);
      filas.push_back({nombre, tipo, Area(area, separador, false), u, g, huecos::ModoUHueco(h),
                       huecos::ModoFactorSolarHueco(h), permeabilidad});
      continue;
    }
    // With the device drawn the glass counts at g_gl;sh;wi, glazing and device together (not g times it).
    const double conProteccion = huecos::FactorSolarHuecoConProteccion(h);
    const auto fila = [&](const char* etiqueta, float area, float ff) {
      filas.push_back({nombre, tipo, etiqueta, Area(area, separador, true), u, g,
                       platform::listingFixed(ff * conProteccion, 4, 2, separador), permeabilidad});
    };
    if (!lucernario) {
      for (const ColumnaListado& c : kColumnasListado)
        if (const float a = AreaColumna(h, c.columna); a > 0.0f)
          fila(c.fachada, a, TFunBas::FactorSombraFija(h.Indice_tipo_sombra_fija, c.fachada));
      continue;
    }
    // A skylight's own shading is the one its solar gains are computed with.
    const auto inclinado = static_cast<float>(huecos::FactorRetranqueoLucernario(h, false));
    for (const ColumnaListado& c : kColumnasListado)
      if (const float a = AreaColumna(h, c.columna); a > 0.0f) fila(c.lucernario, a, inclinado);
    if (const float a = AreaColumna(h, 7); a > 0.0f)
      fila("H", a, static_cast<float>(huecos::FactorRetranqueoLucernario(h, true)));
  }
  return filas;
}

}  // namespace listados
