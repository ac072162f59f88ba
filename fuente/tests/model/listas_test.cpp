// Owned lists of a building: append, detach, erase, material pool.
#include <gtest/gtest.h>

#include "model/Edificio.h"

namespace {

// Returns a material the caller owns until it passes it to AnadeMaterial. Name, thickness and
// conductivity decide whether two materials are equal, so the density can differ without making a
// new one.
material* Nuevo(const std::string& nombre, float espesor, float conductividad, float densidad = 1000) {
  return new material(nombre, espesor, conductividad, densidad, 1000, "LH", 0, 10, nombre, "Grupo", "SI", "M");
}

}  // namespace

TEST(Listas, AnadirDosVecesDejaUnaEntradaYNoReescribeElPropietario) {
  Edificio e;
  // A new building already has one window group and one zone, so adding the listed group again
  // must leave the count at 1.
  Huecos* g = e.GetHuecos(0);
  e.AnadeHuecos(g);
  EXPECT_EQ(e.NumHuecos(), 1);
  Recinto* z = e.GetRecinto(0);
  Edificio otro;
  z->m_ptredificio = &otro;  // listed already: the link is left as it is
  e.AnadeRecinto(z);
  EXPECT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(z->m_ptredificio, &otro);
  // Restores the link before the end of the test. otro is destroyed before e, so the zone would
  // otherwise point to a building that no longer exists while e is torn down.
  z->m_ptredificio = &e;
}

TEST(Listas, QuitarNoBorraYBorrarDesplaza) {
  Edificio e;
  // The constructor adds the group to the building's list, which then owns it; the returned
  // pointer can be dropped.
  new Huecos(&e);
  new Huecos(&e);
  ASSERT_EQ(e.NumHuecos(), 3);
  Huecos* h1 = e.GetHuecos(1);
  Huecos* h2 = e.GetHuecos(2);
  // Deleting position 0 shifts the rest down: h1 goes from 1 to 0 and h2 from 2 to 1, while the
  // objects themselves stay at the same addresses.
  e.BorraHuecos(0);
  ASSERT_EQ(e.NumHuecos(), 2);
  EXPECT_EQ(e.GetHuecos(0), h1);
  EXPECT_EQ(e.GetHuecos(1), h2);

  // Detaching hands ownership back to the caller, so the group is put in a unique_ptr that frees
  // it. The group's link to the building is cleared as well.
  std::unique_ptr<Huecos> quitado(e.QuitaHuecos(h1));
  EXPECT_EQ(quitado.get(), h1);
  EXPECT_EQ(h1->m_ptredificio, nullptr);
  EXPECT_EQ(e.NumHuecos(), 1);

  // A zone on the stack with its link set by hand, so it points to e without being in its list.
  Recinto ajena;
  ajena.m_ptredificio = &e;
  EXPECT_EQ(e.QuitaRecinto(&ajena), &ajena);  // not listed: only the link is cleared
  EXPECT_EQ(ajena.m_ptredificio, nullptr);
  EXPECT_EQ(e.NumRecintos(), 1);

  e.AnadeSistemaResidencial(new SistemaResidencial("a"));
  e.AnadeSistemaResidencial(new SistemaResidencial("b"));
  e.BorraSistemaResidencial(0);
  ASSERT_EQ(e.NumSistemasResidenciales(), 1);
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetNombre(), "b");
}

TEST(Listas, BorrarUnGrupoDejaSusZonas) {
  Edificio e;
  // The windows refer to the zone without owning it. Deleting the group removes its columns and
  // windows, and the zone must still be readable afterwards.
  e.GetHuecos(0)->GetColumna(3)->AnadeVentanas(2, e.GetRecinto(0));
  e.BorraHuecos(0);
  EXPECT_EQ(e.NumHuecos(), 0);
  EXPECT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(e.GetRecinto(0)->Volumen_total_m3, 300.0f);
}

TEST(Materiales, IgualdadPorConductividadEspesorYNombre) {
  struct Caso {
    const char* nombre;
    float espesor, conductividad, densidad;
    bool igual;
  };
  const material base("Ladrillo", 0.1f, 0.5f, 1200, 1000, "LH", 0, 10, "L", "G", "SI", "M");
  const Caso casos[] = {
      {"Ladrillo", 0.1f, 0.5f, 900, true},       // other density, same material
      {"ladrillo", 0.1f, 0.5f, 1200, false},     // letter case counts
      {"Ladrillo", 0.1001f, 0.5f, 1200, false},  // 0.1 and 0.1001 differ
      {"Ladrillo", 0.1f, 0.51f, 1200, false},
  };
  for (const Caso& c : casos) {
    // The remaining arguments differ from those of base on purpose, so a row marked equal also
    // shows that they take no part in the comparison.
    const material m(c.nombre, c.espesor, c.conductividad, c.densidad, 1, "X", 1, 1, "o", "o", "NO", "F");
    EXPECT_EQ(m == base, c.igual) << c.nombre << " " << c.espesor << " " << c.conductividad;
  }
}

TEST(Materiales, AnadirOReutilizarConCuentaDeUsos) {
  Edificio e;
  composicion* muro = e.GetComposicion(0);
  // AnadeMaterial takes ownership and returns the pooled material, which may not be the object
  // passed in. Callers must go on with the returned pointer, since a duplicate is deleted.
  material* a = e.AnadeMaterial(Nuevo("Ladrillo", 0.12f, 0.5f, 1200), muro);
  // Equal material with another density: the new one goes, the pooled density stays.
  material* b = e.AnadeMaterial(Nuevo("Ladrillo", 0.12f, 0.5f, 900), muro);
  EXPECT_EQ(a, b);
  EXPECT_EQ(e.NumMateriales(), 1);
  EXPECT_EQ(a->Densidad, 1200);
  EXPECT_EQ(a->NumUsos(), 2);
  EXPECT_EQ(muro->NumCapas(), 2);
  EXPECT_EQ(e.BuscaMaterial(*a), 0);

  // With no composition the material enters the pool with zero uses, which makes it a candidate
  // for the next sweep.
  material* suelto = e.AnadeMaterial(Nuevo("Suelto", 0.05f, 0.04f), nullptr);
  EXPECT_EQ(suelto->NumUsos(), 0);
  EXPECT_EQ(e.NumMateriales(), 2);

  // A reset of any slot sweeps the unused material; the slot's own uses drop.
  e.ReiniciaComposicion(51);
  // "Suelto" had no uses and is gone. "Ladrillo" stays because the two layers of slot 0 still
  // count as uses.
  EXPECT_EQ(e.NumMateriales(), 1);
  EXPECT_EQ(e.GetComposicion(51)->Nombre, "No definido");
  // Emptying slot 0 takes the uses of "Ladrillo" from 2 to 0, so the same call also sweeps it. The
  // slot is reset in place, which is why muro can still be read below, whereas a and suelto have
  // left the pool.
  e.ReiniciaComposicion(0);
  EXPECT_EQ(e.NumMateriales(), 0);
  EXPECT_EQ(muro->NumCapas(), 0);
  EXPECT_EQ(muro->U, 0.0f);
}

TEST(Materiales, ElBarridoBorraVariosSeguidosYConservaElOrden) {
  Edificio e;
  const char* nombres[] = {"m0", "m1", "m2", "m3", "m4", "m5"};
  // m3 and m4 go to slot 10 and the others to slot 20. The two that lose their use are neighbours
  // in the pool, so a sweep that skips an entry after deleting one would leave m4 behind.
  for (int i = 0; i < 6; ++i)
    e.AnadeMaterial(Nuevo(nombres[i], 0.1f, 0.5f), e.GetComposicion(i == 3 || i == 4 ? 10 : 20));
  e.GetComposicion(10)->Nombre = "Diez";
  e.GetComposicion(10)->U = 2;
  e.ReiniciaComposicion(10);
  ASSERT_EQ(e.NumMateriales(), 4);
  // With m3 and m4 gone, m5 moves from position 5 to 3 and position 4 is past the end.
  EXPECT_EQ(e.GetMaterial(3)->Nombre_material, "m5");
  EXPECT_EQ(e.GetComposicion(10)->Nombre, "No definido");
  EXPECT_EQ(e.GetComposicion(10)->U, 0.0f);
  EXPECT_THROW(e.GetMaterial(4), std::out_of_range);
}

TEST(Composicion, QuitarCapasYUsos) {
  Edificio e;
  composicion* c = e.GetComposicion(2);
  material* a = e.AnadeMaterial(Nuevo("A", 0.1f, 1), c);
  material* b = e.AnadeMaterial(Nuevo("B", 0.1f, 1), c);
  e.AnadeMaterial(Nuevo("A", 0.1f, 1), c);
  ASSERT_EQ(c->NumCapas(), 3);
  // The layers are A, B, A and a has 2 uses. Removing the first returns a, leaves B, A and drops
  // its count to 1; the material itself is not deleted.
  EXPECT_EQ(c->QuitaMaterial(0), a);
  EXPECT_EQ(c->GetMaterial(0), b);
  EXPECT_EQ(c->GetMaterial(1), a);
  EXPECT_EQ(a->NumUsos(), 1);
  c->VaciaCapas();
  EXPECT_EQ(c->NumCapas(), 0);
  EXPECT_EQ(a->NumUsos(), 0);
  EXPECT_EQ(b->NumUsos(), 0);
  c->VaciaCapas();                  // nothing to remove
  EXPECT_EQ(e.NumMateriales(), 2);  // stays pooled until a sweep
}

TEST(Huecos, ColumnasYGrupoNuevo) {
  Edificio e;
  Huecos* g = new Huecos(&e);
  EXPECT_EQ(g->Nombre_hueco, "Grupo_1");  // whatever the number of groups
  EXPECT_EQ(g->m_ptredificio, &e);
  EXPECT_EQ(e.NumHuecos(), 2);
  for (int k = 0; k < NumColumnasHuecos; ++k) {
    EXPECT_EQ(g->GetColumna(k)->Orientacion, k);
    EXPECT_EQ(g->GetColumna(k)->SeparacionVentanas, 3.0f);
    EXPECT_EQ(g->GetColumna(k)->NumVentanas(), 0);
  }
  EXPECT_EQ(g->Existe_Caja_persiana, 1);
  EXPECT_EQ(g->Tipo_de_U_Caja_persiana, 1);
  EXPECT_EQ(g->Altura_Caja_de_persiana_m, 0.25f);
  EXPECT_EQ(g->Permeabilidad_Ventanas, 50.0f);

  ColumnaHuecos* col = g->GetColumna(5);
  // A count of zero or less adds no windows.
  col->AnadeVentanas(0, e.GetRecinto(0));
  col->AnadeVentanas(-2, e.GetRecinto(0));
  EXPECT_EQ(col->NumVentanas(), 0);
  col->AnadeVentanas(3, e.GetRecinto(0));
  col->QuitaVentanas(1);
  EXPECT_EQ(col->NumVentanas(), 2);
  // Asking for more windows than there are empties the column: 3 - 1 leaves 2, and removing 10
  // leaves 0.
  col->QuitaVentanas(10);
  EXPECT_EQ(col->NumVentanas(), 0);

  // Given a building, the constructor creates its windows already assigned to that building's zone
  // 0.
  const ColumnaHuecos conZona0(2, 3.0f, 4, &e);
  ASSERT_EQ(conZona0.NumVentanas(), 2);
  EXPECT_EQ(conZona0.GetVentana(1), e.GetRecinto(0));
}

TEST(Listas, PosicionesFueraDeLaListaSeRechazan) {
  Edificio e;
  EXPECT_THROW(e.GetRecinto(1), std::out_of_range);
  EXPECT_THROW(e.GetHuecos(-1), std::out_of_range);
  EXPECT_THROW(e.GetComposicion(52), std::out_of_range);
  EXPECT_THROW(e.ReiniciaComposicion(52), std::out_of_range);
  EXPECT_THROW(e.GetSistemaResidencial(0), std::out_of_range);
  EXPECT_THROW(e.BorraSistemaResidencial(0), std::out_of_range);
  EXPECT_THROW(e.BorraHuecos(1), std::out_of_range);
  // The rejected deletion above must leave the list as it was.
  EXPECT_EQ(e.NumHuecos(), 1);
  EXPECT_THROW(e.GetComposicion(0)->GetMaterial(0), std::out_of_range);
}
