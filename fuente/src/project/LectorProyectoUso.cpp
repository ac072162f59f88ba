// "Datos_Uso": use-data type, loads, hourly profiles, calendar and monthly
// thermostat action. Values are named attributes of their elements.

#include <optional>

#include "dominio/CondicionesUso.h"
#include "engine/PerfilesUso.h"
#include "funbas/Parametros.h"
#include "model/RegistrosEdificio.h"
#include "platform/Numbers.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"
// Hand-aligned tables.
// clang-format off

namespace lector {

namespace {
using DG = DatosGenerales;

// Attribute name -> field of the record, in reading order.
struct Atributo {
  const char* nombre;
  std::variant<std::string DG::*, float DG::*> destino;
};

const Atributo kValoresMaximos[] = {
    {"Sensibleocupantes", &DG::Sensibleocupantes}, {"Latenteocupantes", &DG::Latenteocupantes},
    {"Ventilacion", &DG::Ventilacion},             {"Iluminacion", &DG::Iluminacion},
    {"Equipos", &DG::Equipos},                     {"QOCUPSSimple", &DG::QOCUPSSimple},
    {"QOCUPLSimple", &DG::QOCUPLSimple},           {"Actividad", &DG::Actividad},
    {"CriterioACS", &DG::CriterioACS},             {"Nm2_p", &DG::Nm2_p},
};
const Atributo kIluminacion[] = {
    {"VEII", &DG::VEII}, {"EPotIluMax", &DG::EPotIluMax}, {"Qescaparates", &DG::Qescaparates}, {"VEIIMax", &DG::VEIIMax}};
// The first four are set again by the installations section.
const Atributo kVarios[] = {
    {"WRecuperadorr", &DG::WRecuperadorr}, {"Teminrec", &DG::Teminrec},
    {"Temaxrec", &DG::Temaxrec},           {"NEquiposVent", &DG::NEquiposVent},
    {"ManejoVentilacion", &DG::ManejoVentilacion}, {"TipoCO2", &DG::TipoCO2},
    {"TminUTAP", &DG::TminUTAP},           {"TmaxUTAP", &DG::TmaxUTAP},
    {"TminFreeCooling", &DG::TminFreeCooling},     {"CaudalUTA", &DG::CaudalUTA},
};

struct Mes {
  const char* nombre;
  int dias;
  int antes;  // days of the year before the month
};
// A year of 365 days: "Febrero" is read for days 1 to 28 only.
constexpr Mes kMeses[12] = {{"Enero", 31, 0},       {"Febrero", 28, 31},   {"Marzo", 31, 59},
                            {"Abril", 30, 90},      {"Mayo", 31, 120},     {"Junio", 30, 151},
                            {"Julio", 31, 181},     {"Agosto", 31, 212},   {"Septiembre", 30, 243},
                            {"Octubre", 31, 273},   {"Noviembre", 30, 304}, {"Diciembre", 31, 334}};

// Day-type codes 0 (no use) to 9 (special day 6).
constexpr std::int32_t kMaxCodigoDia = 9;

// Attribute n: "C<n>", else the digits alone; nullopt when neither is there.
std::optional<std::string> Numerado(const platform::XmlNode& e, int n) {
  const std::string digitos = platform::formatInt(n);
  if (e.hasAttribute("C" + digitos)) return e.attribute("C" + digitos);
  if (e.hasAttribute(digitos)) return e.attribute(digitos);
  return std::nullopt;
}

// A figure left blank, or one its entry refuses, takes the use's preset (`preset`), told, as a
// blank element does.
template <std::size_t N>
void LeeAtributos(const platform::XmlNode& e, const Atributo (&tabla)[N], DG& dg, const DG& preset) {
  for (const Atributo& a : tabla) {
    const std::string texto = e.attribute(a.nombre);
    const std::string campo = e.name() + " " + std::string(a.nombre);
    if (auto* t = std::get_if<std::string DG::*>(&a.destino))
      dg.*(*t) = texto;
    else if (const auto f = std::get<float DG::*>(a.destino); texto.empty() && e.hasAttribute(a.nombre))
      dg.*f = NumeroVacio(NombreDeCampo(campo), EntradaDeCampo(campo), preset.*f);
    else
      dg.*f = NumeroComoVacio(campo, texto, preset.*f);
  }
}
}  // namespace

LecturaUso LeeDatosUso(const platform::XmlNode& talvo, DatosGenerales& dg, Avisos& avisos) {
  LecturaUso r;
  const platform::XmlNode sec = talvo.child("Datos_Uso");
  const platform::XmlNode tipo = sec.child("Tipo");
  dg.Tipo = Valor(tipo);
  r.hayDatosUso = TieneValor(tipo);
  // Held as the title page shows it from the opening: without use data there is none either.
  ValidaObjetivo(r.hayDatosUso ? Valor(sec.child("Tiposimulacion")) : std::string(), dg, avisos);
  if (!r.hayDatosUso) return r;
  // What a figure left blank takes: its use's preset.
  DatosGenerales preset = dg;
  {
    Ventilacion v;
    const std::string clave = engine::ClaveUso(dg.Tipologia_edificio);
    AplicaCondicionesUso(preset, v, 0.0f, clave.empty() ? "Residencial" : clave);
  }
  LeeAtributos(sec.child("Valores_Maximos"), kValoresMaximos, dg, preset);
  LeeAtributos(sec.child("Iluminacion"), kIluminacion, dg, preset);
  const platform::XmlNode varios = sec.child("Varios");
  LeeAtributos(varios, kVarios, dg, preset);
  if (varios.hasAttribute("NEquiposVent")) r.nEquiposVentVarios = dg.NEquiposVent;

  // Each hour held to its row's entry on the profiles page, and named as the page shows it.
  static constexpr const char* kDias[NumDiasPerfil] = {"Laborable",  "Sábado",     "Domingo",
                                                       "Especial 1", "Especial 2", "Especial 3",
                                                       "Especial 4", "Especial 5", "Especial 6"};
  const bool terciario = dg.EsTerciario();
  for (int q = 0; q < 8; ++q)
    for (int d = 0; d < NumDiasPerfil; ++d) {
      const std::string nombre = std::string(PrefijosPerfil[q]) + SufijosDiaPerfil[d];
      const platform::XmlNode e = sec.child(nombre);
      auto& registro = dg.PerfilesUso[q * NumDiasPerfil + d];
      const TFunBas::Parametro& p = TFunBas::ParametroPerfil(q, terciario);
      const std::string rotulo = std::string(TFunBas::RotuloPerfil(q, terciario)) + " (" + kDias[d] + ", hora ";
      for (int h = 1; h <= 24; ++h) {
        const std::optional<std::string> texto = Numerado(e, h);
        const std::string hora = rotulo + platform::formatInt(h) + ")";
        if (texto && texto->empty()) {
          registro[h] = NumeroVacio(hora, &p, preset.PerfilesUso[q * NumDiasPerfil + d][h]);
          continue;
        }
        std::string aviso;
        registro[h] = NumeroEnRango(hora, texto.value_or(""), p, aviso, preset.PerfilesUso[q * NumDiasPerfil + d][h]);
        if (!aviso.empty()) Avisa(avisos, std::move(aviso));
      }
    }

  for (const Mes& m : kMeses) {
    const platform::XmlNode e = sec.child(m.nombre);
    for (int n = 1; n <= m.dias; ++n) {
      const std::int32_t codigo = NumeroTruncado(e.name() + " " + platform::formatInt(n), Numerado(e, n).value_or(""));
      // A code outside 0 to 9 would select a profile that does not exist: no use that day.
      const bool valido = codigo >= 0 && codigo <= kMaxCodigoDia;
      dg.CalendarioAnual[m.antes + n] = valido ? codigo : 0;
      if (!valido) Avisa(avisos, "Días del calendario con un tipo de día inexistente: se toman como días sin uso.");
    }
  }

  const platform::XmlNode accion = sec.child("AccionMes");
  // An empty month is no action, as written; a text that is none keeps the month's default.
  static constexpr std::string_view kAcciones[] = {"Sólo Cale", "Sólo Refri", "Cale+Refri", "Nada", ""};
  for (int m = 1; m <= 12; ++m)
    EligeTexto(kAcciones, "AccionMes C" + std::to_string(m), Numerado(accion, m).value_or(""), dg.AccionMes[m],
               avisos);
  return r;
}

}  // namespace lector
// clang-format on
