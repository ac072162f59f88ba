/*
 * Converts layers between XML attributes and arrays of ten texts, and computes from those texts
 * the figures shown for a composition. Numbers stay text until a calculation reads them with
 * LeeNumero. Each U here sums ResistenciaDeCapa over the layers and ends in UDeResistencia, so the
 * summary and the stored list agree to the last digit.
 */
#include "constructions/Capas.h"

#include "app/AyudasVentana.h"
#include "constructions/ArbolXml.h"
#include "funbas/Parametros.h"
#include "model/Composicion.h"

// Indexed by CampoCapa: the order must follow the enum, or CapaDeNodo would put values in the
// wrong fields.
const std::array<std::string_view, 10> kCamposCapa = {"especificacion", "espesor", "k",   "den", "cp",
                                                      "rvapor",         "rterm",   "ini", "cte", "grupo_name"};
const std::array<CampoCapa, 10> kOrdenEscrituraCapa = {grupo_name, especificacion, espesor, k,   den,
                                                       cp,         rvapor,         rterm,   ini, cte};

Capa CapaDeNodo(const NodoXml& nodo) {
  Capa c;
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = nodo.Atributo(kCamposCapa[i]);
  return c;
}

std::vector<Capa> CapasDeNodo(const NodoXml& composicion) {
  std::vector<Capa> v;
  v.reserve(composicion.hijos.size());
  for (const NodoXml& h : composicion.hijos) v.push_back(CapaDeNodo(h));
  return v;
}

bool EsCamaraDeAire(std::string_view t) {
  return t == "Cámara de aire sin ventilar" || t == "Cámara de aire ligeramente ventilada" ||
         t == "Cámara de aire muy ventilada";
}

bool SinConductividad(std::string_view grupo) { return grupo == "Sin inercia" || EsCamaraDeAire(grupo); }

float ResistenciaDeCapa(const Capa& c) {
  return ResistenciaCapa(TFunBas::LeeNumero(c[espesor]), TFunBas::LeeNumero(c[k]), TFunBas::LeeNumero(c[rterm]));
}

ResumenCapas ResumeCapas(const std::vector<Capa>& capas, float he, float hi) {
  ResumenCapas r;
  float R = 0;
  for (const Capa& c : capas) {
    const float t = TFunBas::LeeNumero(c[espesor]);
    const float rho = TFunBas::LeeNumero(c[den]);
    const float mu = TFunBas::LeeNumero(c[rvapor]);
    // Weight and vapour resistance are per square metre of element, hence times thickness: 0.1 m
    // at 1000 kg/m3 adds 100 kg/m2.
    r.espesor += t;
    r.peso += rho * t;
    r.resistenciaVapor += mu * t;
    R += ResistenciaDeCapa(c);
  }
  r.U = UDeResistencia(R, he, hi);
  return r;
}

// Floats round at each addition, so regrouping the terms could change the last digit.
float UDeResistencia(float R, float he, float hi) { return 1.0f / ((1.0f / hi + R) + 1.0f / he); }

float UComposicionAlmacenada(const std::vector<Capa>& capas, float he, float hi) {
  float R = 0;
  for (const Capa& c : capas) R += ResistenciaDeCapa(c);
  return UDeResistencia(R, he, hi);
}

std::array<std::string, 6> FilaVisibleCapa(const Capa& c) {
  const float t = TFunBas::LeeNumero(c[espesor]);
  // Conductivity and resistance appear as stored; the other figures are read and formatted anew.
  return {c[especificacion] + " (" + FormatoComa(t, 3) + " m)",   FormatoComa(t, 3),
          SinConductividad(c[grupo_name]) ? std::string() : c[k], c[rterm],
          FormatoComa(TFunBas::LeeNumero(c[rvapor]) * t, 2),      FormatoComa(TFunBas::LeeNumero(c[den]) * t, 0)};
}

std::string LineaCoeficiente(std::string_view lado, float h) {
  if (h == 9999.0f) return "Terreno";
  return std::string(lado) + "= " + FormatoComa(h, 2) + " W/m2K";
}

std::vector<std::string> ErroresComposicion(const std::vector<Capa>& capas) {
  // Returns at once, because the checks below need a first and a last layer.
  if (capas.empty()) return {"El cerramiento debe contener almenos una capa"};
  std::vector<std::string> e;
  // Looks at the layer's name, not its group. A single air gap breaks both rules and gives both
  // messages.
  if (EsCamaraDeAire(capas.front()[especificacion]))
    e.emplace_back("El cerramiento no puede empezar por una cpaa de aire");
  if (EsCamaraDeAire(capas.back()[especificacion]))
    e.emplace_back("El cerramiento no puede terminar con una capa de aire");
  return e;
}
