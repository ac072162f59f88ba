#include "systems/Ventilacion.h"

#include "funbas/Parametros.h"
#include "platform/Numbers.h"

namespace ventilacion {

std::optional<std::string> TextoTipoVentilacion(int item) {
  if (item == 0) return "Hibrida";
  if (item == 1) return "Mecanica";
  return std::nullopt;
}

std::optional<std::string> TextoManejoVentanas(int item) {
  if (item == 0) return "Abiertas";
  if (item == 1) return "Cerradas";
  return std::nullopt;
}

std::string TextoRecuperador(int item) {
  if (item == 1) return "SinFreecooling";
  if (item == 2) return "ConFreecooling";
  return "No";
}

std::string TextoCaudalMovido(int item) {
  if (item == 1) return "UTAprimario_a_unid_terminales";
  if (item == 2) return "UTAprimario_Ventilacion_indep.";
  return "TomaUT";
}

int ItemTipoVentilacion(std::string_view t) { return t == "Hibrida" ? 0 : 1; }
int ItemManejoVentanas(std::string_view t) { return t == "Cerradas" ? 1 : 0; }

std::optional<int> ItemRecuperador(std::string_view t) {
  if (t == "No") return 0;
  if (t == "SinFreecooling") return 1;
  if (t == "ConFreecooling") return 2;
  return std::nullopt;
}

std::optional<int> ItemCaudalMovido(std::string_view t) {
  if (t == "UTAprimario_a_unid_terminales") return 1;
  if (t == "UTAprimario_Ventilacion_indep.") return 2;
  if (t == "Rooftop") return std::nullopt;
  return 0;
}

int ItemCO2(std::string_view t) { return t == kCO2Sonda ? 1 : 0; }

bool EsUTAPrimario(std::string_view m) {
  return m == "UTAprimario_a_unid_terminales" || m == "UTAprimario_Ventilacion_indep.";
}

EntradaValidada ValidaEntrada(const Entrada& e, const std::string& texto, char separador, float anterior) {
  const float v = TFunBas::ValidaConservando(texto, e.clave, anterior);
  return {v, platform::formatFixed(v, e.decimales, separador)};
}

float CaudalResidencial(float volumen, const Ventilacion& v) { return volumen * v.nrenovventilacion; }

int UnidadesResidencial(int uso, std::string_view tipo, const Ventilacion& v) {
  if (uso != 1 || tipo != "Mecanica") return 1;
  int n = 0;
  for (const auto& t : v.Tipologias) n += t.N_viviendas;
  return n;
}

double CaudalPorUnidad(double caudal, double unidades) {
  // 1/3.6 in extended precision, as the flow is converted.
  if (!(unidades != 0.0)) return 0.0;
  return static_cast<double>(static_cast<long double>(caudal) * (1.0L / 3.6L) / unidades);
}

std::optional<std::string> EsquemaVentilacion(std::string_view m, std::string_view r) {
  const char* base = nullptr;
  if (m == "UTAprimario_a_unid_terminales")
    base = "bmp/Equipos/UTAP_A_unidades_terminales";
  else if (m == "UTAprimario_Ventilacion_indep.")
    base = "bmp/Equipos/UTAP_Independiente";
  else if (m == "Rooftop")
    return "bmp/Equipos/Rooftop.bmp";
  else
    return "bmp/Equipos/Ventilacion_en_unidades_terminales.bmp";
  if (r == "No") return std::string(base) + "SRec.bmp";
  if (r == "SinFreecooling") return std::string(base) + ".bmp";
  if (r == "ConFreecooling") return std::string(base) + "bypass.bmp";
  return std::nullopt;
}

namespace {
constexpr const char* kConsumoUnico = "Consumo 1 ventilador (ventilador único)                     W";
constexpr const char* kConsumoRecuperacion = "Consumo 2 ventiladores (modo recuperación)             W";
constexpr const char* kConsumoBypass = "Consumo 2 ventiladores (modo by-pass)                    W";
constexpr const char* kConsumoImpulsionRetorno = "Consumo ventiladores (impulsión y retorno)               W";
}  // namespace

TextosVentilacion Textos(const DatosGenerales& d) {
  TextosVentilacion t;
  const std::string& r = d.Recuperador;
  if (d.EsResidencial()) {
    const std::string vent =
        d.TipoVentilacion2 == "Hibrida" ? "Híbrida" : (d.TipoVentilacion2 == "Mecanica" ? "Mecánica" : "");
    const std::string ventanas = d.ManejoVentanas2 == "Cerradas" ? "Cerradas" : "Abiertas";
    t.inferior = vent + "  Ventanas " + ventanas + " noche verano";
    t.muestraControlByPass = false;
    if (d.TipoVentilacion2 == "Hibrida") {
      t.muestra122 = false;
    } else if (r == "No") {
      t.superior = "Sin recuperador";
      t.muestra122 = true;
      t.label122 = kConsumoUnico;
      t.muestraWVentr = false;
    } else if (r == "SinFreecooling") {
      t.superior = "Recuperador sensible sin by-pass";
      t.muestra122 = true;
      t.label122 = kConsumoRecuperacion;
      t.muestra376 = false;
      t.muestraWVentr = false;
    } else if (r == "ConFreecooling") {
      t.superior = "Recuperador sensible con by-pass";
      t.muestra122 = true;
      t.label122 = kConsumoRecuperacion;
      t.muestra376 = true;
      t.label376 = kConsumoBypass;
      t.muestraWVentr = true;
      t.muestraControlByPass = true;
    }
    return t;
  }
  // The air path as the group's choice reads; a building without one shows the group's default.
  const std::optional<int> camino = ItemCaudalMovido(d.ManejoVentilacion);
  t.superior = camino ? kCaudalesMovidos[static_cast<std::size_t>(*camino)] : d.ManejoVentilacion;
  if (EsUTAPrimario(d.ManejoVentilacion)) {
    if (r == "No") {
      t.inferior = "No existe recuperador";
      t.label122 = kConsumoImpulsionRetorno;
    } else if (r == "SinFreecooling") {
      t.inferior = "Recuperador sensible sin by-pass";
      t.label122 = kConsumoRecuperacion;
    } else if (r == "ConFreecooling") {
      t.inferior = "Recuperador sensible con by-pass";
      t.label122 = kConsumoRecuperacion;
      t.label376 = kConsumoBypass;
    }
  }
  return t;
}

float LimitePotenciaEspecifica(float efi, float v, float n) {
  return ((efi - 0.73f) * 3000.0f + 1100.0f) - (v / 3600.0f) * 300.0f / n * 0.5f;
}

ConsumosVentiladores PropuestaConsumos(float v, float n, float eficiencia, std::string_view recuperador) {
  ConsumosVentiladores c;
  if (!(n > 0.0f)) n = 1.0f;  // the entry keeps at least one unit; a project file may not
  const float efi = eficiencia * 0.01f;
  const float l = LimitePotenciaEspecifica(efi, v, n);
  if (recuperador == "No") {
    c.recuperacion = 230.0f * v / n / 3600.0f;
    c.bypass = 25.0f;
  } else {
    c.recuperacion = 2.0f * l * v / n / 3600.0f;
    c.bypass = 460.0f * v / n / 3600.0f;
  }
  if (c.recuperacion < 15.0f) c.recuperacion = 15.0f;
  if (c.bypass < 15.0f) c.bypass = 15.0f;
  return c;
}

std::string TextoRequisitos() {
  return "Estos equipos deben cumplir el reglamento UE 1253/2014 y a partir del 1 Enero de 2018"
         " la potencia específica (W/m3/s) debe ser menor del valor 1100+(EFIt-0,73)*3000-300*q/2" +
         std::string(74, ' ') + " El botón adyacente realiza esos cálculos";
}

}  // namespace ventilacion
