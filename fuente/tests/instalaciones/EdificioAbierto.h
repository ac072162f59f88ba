#pragma once
// A fixture building of fixtures/edificios/ opened by the core's routine in a scratch
// program folder, with the figures the installation tests read.

#include <gtest/gtest.h>

#include <string>

#include "../engine/demanda_programa.h"
#include "Rutas.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"

namespace pruebas_instalaciones {

struct Abierto {
  pruebas_demanda::ProgramaCompleto programa;
  EstadoPrograma estado;
  Registrador mapa;
  explicit Abierto(const std::string& nombre) {
    estado.CarpetaPrograma = programa.path();
    EXPECT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / (nombre + ".xml")).abierto) << nombre;
  }
  Edificio& edificio() { return *estado.EdificioActivo(); }
  calculo& calc() { return *edificio().GetCalculo(); }
  const BaseCalculo& base() { return calc().m_BaseCalculo; }
  bool Calcula() {
    calc().Calcula(mapa, "Todo");
    return !calc().UltimoResultado().abortado;
  }
};

}  // namespace pruebas_instalaciones
