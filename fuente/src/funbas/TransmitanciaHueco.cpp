#include "funbas/TransmitanciaHueco.h"

#include <cmath>

namespace TFunBas {

namespace {

// Rows: glazing 0 "Monolíticos", 1 "Dobles", 2-4 low emissivity, 5 "Otros";
// columns: frame 0, frames 1-2, frames 3-6, frame 7.
constexpr float kPsi[4][4] = {
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.02f, 0.08f, 0.06f, 0.06f},
    {0.05f, 0.11f, 0.08f, 0.06f},
    {0.06f, 0.06f, 0.06f, 0.06f},
};

}  // namespace

float PsiBordeVidrio(int tipoCristal, int tipoMarco) {
  // Kinds outside the lists take the values of "Otros" and of the frame "others".
  const int fila = tipoCristal == 0 ? 0 : tipoCristal == 1 ? 1 : (tipoCristal >= 2 && tipoCristal <= 4) ? 2 : 3;
  const int col = tipoMarco == 0                       ? 0
                  : (tipoMarco == 1 || tipoMarco == 2) ? 1
                  : (tipoMarco >= 3 && tipoMarco <= 6) ? 2
                                                       : 3;
  return kPsi[fila][col];
}

float UHueco(const DatosHueco& h, float uCristal, float uMarco) {
  const float w = h.ancho;
  const float alto = h.alto;
  const float ug = uCristal == 0.0f ? h.uCristal : uCristal;
  const float uf = uMarco == 0.0f ? h.uMarco : uMarco;
  // An opening without area has no weighting; its glass U stands for it.
  if (!(w * alto > 0.0f)) return ug;
  const float af = h.fraccionMarco * 0.01f * w * alto;
  const float ag = (100.0f - h.fraccionMarco) * 0.01f * w * alto;
  const float s = std::sqrt(std::fmax(ag, 0.0f) / (w * alto));
  const float lg = 2.0f * (s * alto + s * w);
  const float psi = PsiBordeVidrio(h.tipoCristal, h.tipoMarco);
  const bool caja = h.existeCaja == 0;
  const float acaja = caja ? w * h.alturaCaja : 0.0f;
  const float ucaja = caja ? h.uCaja : 0.0f;
  return (uf * af + ug * ag + psi * lg + ucaja * acaja) / (af + ag + acaja);
}

}  // namespace TFunBas
