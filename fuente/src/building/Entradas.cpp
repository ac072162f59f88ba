/*
 * Checks whether the held value itself fits its parameter, then picks the validator call that
 * keeps it or the one that does not.
 */
#include "building/Entradas.h"

#include <cmath>

#include "funbas/Parametros.h"

namespace edificio {

namespace {

bool Admitido(std::string_view clave, float v) {
  const TFunBas::Parametro* p = TFunBas::BuscaParametro(clave);
  // An unknown key uses the "Cualquiera" entry's range; without that too, any finite number
  // passes.
  if (!p) p = TFunBas::BuscaParametro("Cualquiera");
  if (!p) return std::isfinite(v);
  return std::isfinite(v) && v >= p->minimo && v <= p->maximo && (p->tipo != "entero" || v == std::trunc(v));
}

}  // namespace

float ValidaEntrada(std::string texto, std::string_view clave, float anterior) {
  if (!Admitido(clave, anterior)) return TFunBas::ValidaParametro(std::move(texto), std::string(clave));
  return TFunBas::ValidaConservando(std::move(texto), std::string(clave), anterior);
}

}  // namespace edificio
