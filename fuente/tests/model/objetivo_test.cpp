// What each consumer takes the objective of the study for, for every text it can hold.
#include <gtest/gtest.h>

#include <string>

#include "building/PerfilesPagina.h"
#include "engine/demanda/Reparto.h"

namespace {

// Today's rules, as each consumer writes them.
bool ComoCertificacion(const std::string& t) { return t != "Simulacion"; }
bool ConComprobacionesCTE(const std::string& t) { return t != "Simulacion" && t != "CertificacionSolo"; }
bool JuzgaLimitesCTE(const std::string& t) { return t == "Certificacion" || t == "No_Existe"; }
bool CertificacionElegida(const std::string& t) { return t == "Certificacion" || t == "CertificacionSolo"; }
bool AplicaPresetsUso(const std::string& t) { return t == "No_Existe"; }

}  // namespace

// "" is a file that gives no objective; "Otra" a text the program does not have.
TEST(Objetivo, CadaReglaParaCadaTexto) {
  struct Fila {
    const char* texto;
    bool comoCertificacion;  // results, improvements and visits tabs; tertiary reference; "Certificación" caption
    bool conComprobaciones;  // HE1 tab, the rehabilitation boxes; the title page's first objective
    bool juzgaLimites;       // limit colours of the envelope pages
    bool elegida;            // default equipment, no cooling in C1/D1/E1, the hourly page's notice
    bool perfiles;           // the use profiles page
    bool presets;            // the engine applies the use's presets
  };
  const Fila filas[] = {
      {"", true, true, false, false, false, false},
      {"Otra", true, true, false, false, false, false},
      {"No_Existe", true, true, true, false, true, true},
      {"Certificacion", true, true, true, true, true, false},
      {"CertificacionSolo", true, false, false, true, true, false},
      {"Simulacion", false, false, false, false, false, false},
  };
  for (const Fila& f : filas) {
    const std::string t = f.texto;
    EXPECT_EQ(ComoCertificacion(t), f.comoCertificacion) << t;
    EXPECT_EQ(ConComprobacionesCTE(t), f.conComprobaciones) << t;
    EXPECT_EQ(JuzgaLimitesCTE(t), f.juzgaLimites) << t;
    EXPECT_EQ(CertificacionElegida(t), f.elegida) << t;
    EXPECT_EQ(engine::demanda::SinRefrigeracion("D1", 0, t), f.elegida) << t;
    EXPECT_EQ(edificio::EsObjetivoCertificacion(t), f.perfiles) << t;
    EXPECT_EQ(AplicaPresetsUso(t), f.presets) << t;
  }
}
