#pragma once
// A building and the run context of one pre-processing, for the pre-processing tests.

#include "engine/ContextoCalculo.h"
#include "engine/preproceso/Preproceso.h"

namespace pruebas {

struct Corrida {
  Edificio e;
  Registrador mapa;
  engine::ResultadoCalculo resultado;
  engine::ContextoCalculo ctx;
  BaseCalculo base;

  Recinto& zona(int i = 0) { return *e.GetRecinto(i); }
  Recinto& nuevaZona() {
    e.AnadeRecinto(new Recinto());
    return *e.GetRecinto(e.NumRecintos() - 1);
  }
  // Snapshot of the building as it is now.
  engine::ContextoCalculo& Prepara() {
    engine::PreparaContexto(ctx, e, base);
    ctx.mapa = &mapa;
    ctx.resultado = &resultado;
    ctx.preproceso.mapa.Dimensiona(ctx.registros.NumZonas(), ctx.registros.NumHuecos());
    return ctx;
  }
  float param(int i) const { return ctx.base.ParametrosMedida[static_cast<std::size_t>(i)]; }
  float figura(int i) const { return ctx.base.FigurasElementos[static_cast<std::size_t>(i)]; }
  const Valores* entrada(const std::string& clave) {
    auto it = mapa.valores_type.find(clave);
    return it == mapa.valores_type.end() ? nullptr : &it->second;
  }
};

}  // namespace pruebas
