/*
 * Compares two buildings field by field and reports differences as test failures, from composition
 * U values through the first zone and the general records to openings and residential systems.
 * Most checks use EXPECT, so one run can list several mismatches. The two count checks use ASSERT
 * because the loops after them index both buildings up to a's count; a failure there leaves this
 * helper but not the test that called it.
 */
#pragma once
// The records an express definition writes, compared between two buildings.

#include <gtest/gtest.h>

#include "model/Edificio.h"

namespace pruebas {

inline void EsperaIgualExpress(const Edificio& a, const Edificio& b) {
  for (int s = 0; s < NumSlotsComposicion; ++s) EXPECT_FLOAT_EQ(a.GetComposicion(s)->U, b.GetComposicion(s)->U) << s;
  // Both buildings must have a zone 0, as the pointers are dereferenced unchecked. The areas and
  // perimeters below must match exactly, while the volume may differ by float rounding.
  const Recinto& za = *a.GetRecinto(0);
  const Recinto& zb = *b.GetRecinto(0);
  EXPECT_EQ(za.AreaMuroExt, zb.AreaMuroExt);
  EXPECT_EQ(za.AreaSueloTerreno, zb.AreaSueloTerreno);
  EXPECT_EQ(za.PerimetroSueloTerreno, zb.PerimetroSueloTerreno);
  EXPECT_EQ(za.AreaSueloVacioSanitario, zb.AreaSueloVacioSanitario);
  EXPECT_EQ(za.PerimetroVacioSanitario, zb.PerimetroVacioSanitario);
  EXPECT_EQ(za.AreaCubiertaHzSol, zb.AreaCubiertaHzSol);
  EXPECT_EQ(za.AreaMuroOtroLocal, zb.AreaMuroOtroLocal);
  EXPECT_FLOAT_EQ(za.Volumen_total_m3, zb.Volumen_total_m3);
  EXPECT_TRUE(a.GetLocalizacion() == b.GetLocalizacion());
  EXPECT_TRUE(a.GetConstruccion() == b.GetConstruccion());
  EXPECT_TRUE(a.GetVentilacion() == b.GetVentilacion());
  EXPECT_FLOAT_EQ(a.GetDatosGenerales().PotPico_FV, b.GetDatosGenerales().PotPico_FV);
  EXPECT_FLOAT_EQ(a.GetDatosGenerales().NVBloqueF, b.GetDatosGenerales().NVBloqueF);
  EXPECT_FLOAT_EQ(a.GetDatosGenerales().ConsumoAgua_litros_dia, b.GetDatosGenerales().ConsumoAgua_litros_dia);
  ASSERT_EQ(a.NumHuecos(), b.NumHuecos());
  for (int g = 0; g < a.NumHuecos(); ++g) {
    const Huecos& ha = *a.GetHuecos(g);
    const Huecos& hb = *b.GetHuecos(g);
    EXPECT_EQ(ha.Nombre_hueco, hb.Nombre_hueco);
    EXPECT_EQ(ha.Tipo_de_hueco, hb.Tipo_de_hueco);
    EXPECT_FLOAT_EQ(ha.Ancho_m, hb.Ancho_m);
    EXPECT_FLOAT_EQ(ha.U_cristal_W_m2K, hb.U_cristal_W_m2K);
    EXPECT_EQ(ha.Indice_tipo_sombra_movil, hb.Indice_tipo_sombra_movil);
    for (int o = 0; o < NumColumnasHuecos; ++o)
      EXPECT_EQ(ha.GetColumna(o)->NumVentanas(), hb.GetColumna(o)->NumVentanas()) << g << " " << o;
  }
  ASSERT_EQ(a.NumSistemasResidenciales(), b.NumSistemasResidenciales());
  // Only installation 0 of each system is compared, so every system needs at least one.
  for (int s = 0; s < a.NumSistemasResidenciales(); ++s)
    EXPECT_TRUE(*a.GetSistemaResidencial(s)->GetInstalacion(0) == *b.GetSistemaResidencial(s)->GetInstalacion(0));
}

}  // namespace pruebas
