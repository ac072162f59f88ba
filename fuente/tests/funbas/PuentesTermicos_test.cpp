/*
 * Checks the default thermal bridge values, a uL and fi pair for each kind of junction, chosen by
 * mode and climate zone. The tests fill a set with a marker, call the function and see which pairs
 * were replaced and which kept the marker. The last test goes through the active building, where
 * the mode and the options are read from its construction record and the results are written back
 * to it.
 */
#include "funbas/PuentesTermicos.h"

#include <gtest/gtest.h>

#include "funbas/FunBasEdificio.h"
#include "model/EstadoPrograma.h"

namespace {

using namespace TFunBas;

// A failure is reported at these lines and not at the caller's, so que is what tells which pair
// was wrong.
void ExpectPuente(const Puente& p, float uL, float fi, const char* que) {
  EXPECT_FLOAT_EQ(p.uL, uL) << que;
  EXPECT_FLOAT_EQ(p.fi, fi) << que;
}

// Sets all seven pairs to 9 and 9, which none of the expected table values equals, so a pair still
// at 9 was not written.
ValoresPuentes Marcados() {
  ValoresPuentes v;
  v.ventanas = v.forjados = v.cubiertas = v.sueloExterior = v.esquinaSaliente = v.pilares = v.sueloTerreno = {9, 9};
  return v;
}

TEST(PuentesTermicos, ModosPorLetraDeInvierno) {
  ValoresPuentes v = Marcados();
  // After the mode come the pillar option and then the window option; the other pairs depend on
  // mode and zone.
  PuentesTermicosDefecto(v, 1, 0, 2, "D3");
  ExpectPuente(v.forjados, 0.18f, 0.82f, "forjados");
  ExpectPuente(v.cubiertas, 0.34f, 0.65f, "cubiertas");
  ExpectPuente(v.sueloExterior, 0.33f, 0.65f, "suelo exterior");
  ExpectPuente(v.esquinaSaliente, 0.08f, 0.84f, "esquina");
  ExpectPuente(v.sueloTerreno, 0.12f, 0.72f, "suelo terreno");
  ExpectPuente(v.pilares, 0.77f, 0.64f, "pilares");
  ExpectPuente(v.ventanas, 0.41f, 0.70f, "ventanas");

  v = Marcados();
  PuentesTermicosDefecto(v, 2, 3, 1, "A3");
  ExpectPuente(v.forjados, -0.05f, 0.85f, "forjados");
  // Pillar option 3 means no pillars: 0 and 100 are written over the marker, unlike an option
  // outside the table, which leaves it.
  ExpectPuente(v.pilares, 0, 100, "sin pilares");
  ExpectPuente(v.ventanas, 0.02f, 0.88f, "ventanas");

  v = Marcados();
  // Options 7 and 5 are outside their tables, yet the slab edge pair is still filled in: a bad
  // option holds back its own pair alone.
  PuentesTermicosDefecto(v, 0, 7, 5, "E1");
  ExpectPuente(v.forjados, 0.39f, 0.79f, "forjados");
  ExpectPuente(v.pilares, 9, 9, "pilares fuera de tabla");
  ExpectPuente(v.ventanas, 9, 9, "ventanas fuera de tabla");
}

TEST(PuentesTermicos, ModosQueNoCambianNada) {
  for (int modo : {3, 4, 6, -1}) {
    ValoresPuentes v = Marcados();
    PuentesTermicosDefecto(v, modo, 0, 0, "D3");
    ExpectPuente(v.forjados, 9, 9, "modo");
    ExpectPuente(v.ventanas, 9, 9, "modo");
  }
  // A code outside the climate zones keeps the values in every mode.
  for (int modo : {0, 1, 2, 5}) {
    ValoresPuentes v = Marcados();
    PuentesTermicosDefecto(v, modo, 0, 0, "Z9");
    ExpectPuente(v.sueloTerreno, 9, 9, "zona desconocida");
  }
}

TEST(PuentesTermicos, ZonasInsularesTienenValores) {
  EXPECT_EQ(LetraInvierno("A3c"), 'A');
  EXPECT_EQ(LetraInvierno("B3c"), 'B');
  EXPECT_EQ(LetraInvierno("C3c"), 'C');
  EXPECT_EQ(LetraInvierno("alfa1c"), 'A');
  EXPECT_EQ(LetraInvierno("E1c"), 'E');
  // Lower case is refused; the result is the null character, not the digit '0'.
  EXPECT_EQ(LetraInvierno("d3"), 0);
  ValoresPuentes v = Marcados();
  PuentesTermicosDefecto(v, 1, 0, 0, "A3c");
  ExpectPuente(v.forjados, 0.11f, 0.78f, "A3c");
  v = Marcados();
  PuentesTermicosDefecto(v, 5, 0, 0, "A3c");
  ExpectPuente(v.ventanas, 0.22f, 0.63f, "A3c Lider");
  v = Marcados();
  ASSERT_TRUE(PuentesTermicosDefectoZona("C3c", v));
  ExpectPuente(v.pilares, 0.80f, 0.62f, "C3c Lider");
}

TEST(PuentesTermicos, GruposLider) {
  ValoresPuentes v;
  ASSERT_TRUE(PuentesTermicosDefectoZona("D1", v));
  ExpectPuente(v.pilares, 0.77f, 0.644f, "D1");
  ASSERT_TRUE(PuentesTermicosDefectoZona("D2", v));
  // D1 and D2 differ in the pillar fi, 0.644 against 0.65, so here the digit of the zone counts as
  // well as its letter.
  ExpectPuente(v.pilares, 0.77f, 0.65f, "D2");
  ExpectPuente(v.ventanas, 0.27f, 0.65f, "D2");
  ASSERT_TRUE(PuentesTermicosDefectoZona("E1", v));
  ExpectPuente(v.sueloTerreno, 0.13f, 0.78f, "E1");
  ExpectPuente(v.cubiertas, 0.46f, 0.76f, "E1");
  ASSERT_TRUE(PuentesTermicosDefectoZona("B4", v));
  ExpectPuente(v.forjados, 0.42f, 0.72f, "B4");
  v = Marcados();
  EXPECT_FALSE(PuentesTermicosDefectoZona("", v));
  ExpectPuente(v.forjados, 9, 9, "vacia");
}

TEST(PuentesTermicos, EscribeLaConstruccionDelEdificioActivo) {
  EstadoPrograma estado;
  estado.GestorEdificios->NuevoProyecto();
  Edificio* e = estado.EdificioActivo();
  ASSERT_NE(e, nullptr);
  Localizacion l = e->GetLocalizacion();
  l.zona_temperatura = "D3";
  e->SetLocalizacion(l);
  Construccion c = e->GetConstruccion();
  c.Def_Puentes_termicos = 1;
  c.Def_Puentes_termicos_pilares = 0;
  c.Def_Puentes_termicos_ventanas = 2;
  // Not a bridge value: it shows that writing the results back keeps the other fields of the
  // record.
  c.Perimetro_forjados = 123;
  e->SetConstruccion(c);
  PuentesTermicosDefecto(estado);
  const Construccion r = e->GetConstruccion();
  EXPECT_FLOAT_EQ(r.U_L_Puentes_forjados, 0.18f);
  EXPECT_FLOAT_EQ(r.fi_Puentes_forjados, 0.82f);
  EXPECT_FLOAT_EQ(r.U_L_Puentes_ventanas, 0.41f);
  EXPECT_FLOAT_EQ(r.fi_Puentes_pilares, 0.64f);
  EXPECT_FLOAT_EQ(r.Perimetro_forjados, 123);
  // "Dar valores" keeps the user's values.
  c = r;
  c.Def_Puentes_termicos = 4;
  // Differs from the 0.18 that mode 1 wrote, so an overwrite would be noticed.
  c.U_L_Puentes_forjados = 0.5f;
  e->SetConstruccion(c);
  PuentesTermicosDefecto(estado);
  EXPECT_FLOAT_EQ(e->GetConstruccion().U_L_Puentes_forjados, 0.5f);
  ValoresPuentes v;
  // Asked by zone, the function ignores the building's mode 4 and fills v with the D3 group.
  ASSERT_TRUE(PuentesTermicosDefectoZona(estado, v));
  ExpectPuente(v.ventanas, 0.27f, 0.64f, "D3 Lider");
}

}  // namespace
