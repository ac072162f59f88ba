/*
 * Works out the figures of a tertiary building from fixed tables and short formulas: occupant
 * heat, outdoor air, lighting level and internal-load level. The air figures build on each other:
 * the class gives a flow per person, CaudalIDA scales it to the building and RenovacionesIDA
 * divides it by the volume. The functions keep no state and can be called in any order.
 */
#include "building/Terciario.h"

#include <array>

#include "dominio/LimitesIluminacion.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Ayudas.h"

namespace edificio {

namespace {

using namespace std::string_view_literals;

// Position matters: item i takes its heat from kCalorActividad[i - 1], so a new activity needs a
// row at the matching place there.
constexpr std::array kActividades{
    "Otro"sv,
    "Certificación"sv,
    "Sentado reposo (teatro, cine,..)"sv,
    "Sentado trabajo muy ligero (Oficina,...)"sv,
    "Sentado trabajo ligero (trabajo montaje,...)"sv,
    "De pie sin movimiento"sv,
    "De pie trabajo reducido (tiendas, bancos,..)"sv,
    "De pie trabajo moderado (taller, tornero,...)"sv,
    "De pie trabajo pesado (ejercicio, baile,...)"sv,
    "De pie trabajo muy pesado (gimnasio)"sv,
};
// Heat per person of items 1 to 9 of kActividades, W.
// clang-format off
constexpr std::array<CalorPersona, 9> kCalorActividad{{
    {60.0f, 37.88f}, {71.0f, 31.0f}, {78.0f, 46.0f}, {86.0f, 79.0f}, {75.0f, 49.0f},
    {89.0f, 121.0f}, {98.0f, 129.0f}, {109.0f, 248.0f}, {139.0f, 383.0f},
}};
// clang-format on

constexpr std::array kCriteriosACS{
    "Otros"sv,
    "Hospitales y clínicas"sv,
    "Ambulatorio y centro de salud"sv,
    "Hotel *****"sv,
    "Hotel ****"sv,
    "Hotel ***"sv,
    "Hotel/hostal **"sv,
    "Camping"sv,
    "Hostal/pensión *"sv,
    "Residencia"sv,
    "Centro penitenciario"sv,
    "Albergue"sv,
    "Vestuarios/Duchas colectivas"sv,
    "Escuela sin ducha"sv,
    "Escuela con ducha"sv,
    "Cuarteles"sv,
    "Fábricas y talleres"sv,
    "Oficinas"sv,
    "Gimnasios"sv,
    "Restaurantes"sv,
    "Cafeterías"sv,
};

struct ClaseIDA {
  std::string_view clase;
  float porPersona;  // m3/h
};
// The header's litres per second times 3.6: 20 l/s is 72 m3/h and 8 l/s is 28.8.
constexpr std::array<ClaseIDA, 3> kClasesIDA{{{"IDA1", 72.0f}, {"IDA2", 45.0f}, {"IDA3", 28.8f}}};

}  // namespace

std::span<const std::string_view> ItemsActividad() { return kActividades; }
std::span<const std::string_view> ItemsCriterioACS() { return kCriteriosACS; }

std::optional<CalorPersona> CalorActividad(std::string_view actividad) {
  // Starts at 1 because "Otro" has no row. "De pie sin movimiento" is item 5 and takes row 4, 75 W
  // sensible and 49 W latent.
  for (std::size_t i = 1; i < kActividades.size(); ++i)
    if (kActividades[i] == actividad) return kCalorActividad[i - 1];
  return std::nullopt;
}

std::optional<CalorPersona> CargasOcupacion(CalorPersona p, float m2) {
  if (m2 == 0.0f) return std::nullopt;
  return CalorPersona{p.sensible / m2, p.latente / m2};
}

float CaudalPersonaIDA(std::string_view clase) {
  for (const ClaseIDA& c : kClasesIDA)
    if (c.clase == clase) return c.porPersona;
  return 0.0f;
}

float CaudalIDA(std::string_view clase, float suelo, float m2) {
  if (m2 == 0.0f) return 0.0f;
  // Area over area per person is the number of occupants: IDA2 with 500 m2 and 10 m2 per person
  // gives 45 x 50 = 2250 m3/h, or 1.5 renewals in 1500 m3.
  return CaudalPersonaIDA(clase) * suelo / m2;
}

std::optional<float> RenovacionesIDA(std::string_view clase, float suelo, float m2, float volumen) {
  // Written as a negated comparison so that NaN is refused along with zero and negative volumes.
  if (!(volumen > 0.0f)) return std::nullopt;
  return CaudalIDA(clase, suelo, m2) / volumen;
}

std::optional<Iluminancia> NivelIluminacion(float potencia, float veii, float veiiMax) {
  if (!(veii > 0.0f)) return std::nullopt;
  Iluminancia r{};
  // 10 W/m2 at a VEII of 2 gives 500 lux. The allowed power depends on this result, so it has to
  // be computed first.
  r.lux = 100.0f * potencia / veii;
  r.potenciaMaxima = iluminacion::PotenciaMaximaIluminacion(r.lux);
  r.potenciaExcedida = potencia > r.potenciaMaxima;
  r.eficienciaExcedida = veii > veiiMax;
  return r;
}

std::string_view TextoIluminancia(float lux) {
  return iluminacion::IluminanciaAlta(lux) ? "Iluminación media sobre plano horizontal > 600 lux"
                                           : "Iluminación media sobre plano horizontal <= 600 lux";
}

std::string_view NivelCFI(float cfi) {
  // Limits belong to the upper band: exactly 6 reads as medium and exactly 9 as high. The tests
  // rely on running in ascending order.
  if (cfi < 6.0f) return "Nivel baja <6";
  if (cfi < 9.0f) return "Nivel media 6<=CFI<9";
  if (cfi < 12.0f) return "Nivel alta 9<=CFI<12";
  return "Nivel muy alta >=12";
}

float MediaPerfilSemanal(const calculo& c) {
  return engine::contabilidad::MediaPerfilSemanal(c.m_QOCUPShT, c.m_QILUhT, c.m_QEQhT);
}

}  // namespace edificio
