// What each consumer takes the objective of the study for, for every text it can hold.
#include <gtest/gtest.h>

#include <string>

#include "building/PerfilesPagina.h"
#include "engine/demanda/Reparto.h"
#include "model/DatosGenerales.h"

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
    const ObjetivoCalculo o = ObjetivoDeTexto(t);
    EXPECT_EQ(CalificaComoCertificacion(o), f.comoCertificacion) << t;
    EXPECT_EQ(ConComprobacionesCTE(o), f.conComprobaciones) << t;
    EXPECT_EQ(JuzgaLimitesCTE(o), f.juzgaLimites) << t;
    EXPECT_EQ(CertificacionElegida(o), f.elegida) << t;
    EXPECT_EQ(engine::demanda::SinRefrigeracion("D1", 0, o), f.elegida) << t;
    EXPECT_EQ(PerfilesComoCertificacion(o), f.perfiles) << t;
    EXPECT_EQ(edificio::EstadoPagina(0, o).bloqueada, f.perfiles) << t;
    EXPECT_EQ(AplicaPresetsUso(o), f.presets) << t;
    // Stored as it was read; a text the program does not have is stored as none.
    EXPECT_EQ(TextoObjetivo(o), t == "Otra" ? "" : t);
  }
}

TEST(Objetivo, ModoTrabajoComoTexto) {
  for (ModoTrabajo m : {ModoTrabajo::Nuevo, ModoTrabajo::Existente}) EXPECT_EQ(ModoTrabajoDeTexto(TextoModo(m)), m);
  for (const char* t : {"", "nuevo", "Rehabilitado"}) EXPECT_FALSE(ModoTrabajoDeTexto(t)) << t;
  // An extension of an existing building is rated and limited as new; a reform is not.
  EXPECT_TRUE(CuentaComoNuevo(ModoTrabajo::Nuevo, ""));
  EXPECT_TRUE(CuentaComoNuevo(ModoTrabajo::Existente, "Ampliación"));
  EXPECT_FALSE(CuentaComoNuevo(ModoTrabajo::Existente, "Reforma >25% envolvente"));
}
