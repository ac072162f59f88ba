// Deep copy of a building: zones, window columns, material pool, services.
#include <gtest/gtest.h>

#include <memory>

#include "model/Edificio.h"

namespace {

// Everything but name, thickness, conductivity and density is fixed, so two calls with the same
// arguments give equal but distinct objects. The caller receives a raw pointer and must hand it to
// the building or own it.
material* Nuevo(const std::string& nombre, float espesor, float conductividad, float densidad = 1000) {
  return new material(nombre, espesor, conductividad, densidad, 1000, "LH", 0, 10, nombre, "Grupo", "SI", "M");
}

// Building with three zones and a group whose north column has windows in
// zones 2, 0, 2.
void PreparaZonasYVentanas(Edificio& e) {
  // A new building already has one zone, so these two take positions 1 and 2. They must be added
  // before the windows, which need the pointer to zone 2.
  e.AnadeRecinto(new Recinto());
  e.AnadeRecinto(new Recinto());
  e.GetRecinto(2)->Nombre = "Z2";
  ColumnaHuecos* norte = e.GetHuecos(0)->GetColumna(0);
  // Zone 2 comes twice, with zone 0 between, so the copy has to map each window on its own.
  // Numbering zones by first appearance would give 0, 1, 0.
  norte->AnadeVentanas(1, e.GetRecinto(2));
  norte->AnadeVentanas(1, e.GetRecinto(0));
  norte->AnadeVentanas(1, e.GetRecinto(2));
  norte->DistanciaObstaculoFrente = 12;
  e.GetHuecos(0)->UCalculado = 2.5f;
  e.GetHuecos(0)->Nombre_hueco = "Grupo_7";
}

}  // namespace

TEST(CopiaEdificio, LasVentanasQuedanEnLasZonasDeLaCopiaPorPosicion) {
  Edificio s;
  PreparaZonasYVentanas(s);
  // Kept from before the copy, to show that the source still has the very same group object
  // afterwards.
  Huecos* grupoOrigen = s.GetHuecos(0);
  Edificio c(s);

  ASSERT_EQ(c.NumRecintos(), 3);
  ASSERT_EQ(c.NumHuecos(), 1);
  EXPECT_EQ(s.NumHuecos(), 1);
  EXPECT_EQ(s.GetHuecos(0), grupoOrigen);
  EXPECT_EQ(grupoOrigen->m_ptredificio, &s);
  const Huecos* g = c.GetHuecos(0);
  EXPECT_NE(g, grupoOrigen);
  EXPECT_EQ(g->m_ptredificio, &c);
  EXPECT_EQ(g->Nombre_hueco, "Grupo_7");
  // The source holds 2.5, so a zero here shows that this calculated value is left out of the copy
  // while the name is carried over.
  EXPECT_EQ(g->UCalculado, 0.0f);
  const ColumnaHuecos* norte = g->GetColumna(0);
  ASSERT_EQ(norte->NumVentanas(), 3);
  // Pointers are compared, not names: a window still pointing into the source would have an equal
  // zone name but fail here, and would dangle once the source was destroyed.
  EXPECT_EQ(norte->GetVentana(0), c.GetRecinto(2));
  EXPECT_EQ(norte->GetVentana(1), c.GetRecinto(0));
  EXPECT_EQ(norte->GetVentana(2), c.GetRecinto(2));
  EXPECT_EQ(norte->DistanciaObstaculoFrente, 12);
  EXPECT_EQ(s.GetHuecos(0)->GetColumna(0)->GetVentana(0), s.GetRecinto(2));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(c.GetRecinto(k)->m_ptredificio, &c);
    EXPECT_NE(c.GetRecinto(k), s.GetRecinto(k));
  }
  EXPECT_EQ(c.GetRecinto(2)->Nombre, "Z2");
  // The search goes by pointer identity. A zone that is not found gives the number of zones, 3
  // here, not -1, so callers must compare with NumRecintos before indexing.
  EXPECT_EQ(IndiceRecinto(c, c.GetRecinto(2)), 2);
  EXPECT_EQ(IndiceRecinto(c, s.GetRecinto(2)), 3);  // a zone of another building
  EXPECT_EQ(c.GetCalculoBase(), nullptr);
  // SetCalculo accepts an object only while none is attached, so the copy has to start without
  // one.
  c.SetCalculo(new CalculoBase());  // attaching one to the copy works
  EXPECT_NE(c.GetCalculoBase(), nullptr);
}

TEST(CopiaEdificio, ElConjuntoDeMaterialesSeReconstruyeCompartiendo) {
  Edificio s;
  // The returned pointer is the pooled material, which the use counts below are read from.
  material* compartido = s.AnadeMaterial(Nuevo("Ladrillo", 0.12f, 0.5f), s.GetComposicion(0));
  // An equal material joins the pooled one: four additions leave three materials, and "Ladrillo"
  // counts two uses, one in composition 0 and one in 3.
  s.AnadeMaterial(Nuevo("Ladrillo", 0.12f, 0.5f), s.GetComposicion(3));
  s.AnadeMaterial(Nuevo("Yeso", 0.015f, 0.3f), s.GetComposicion(3));
  s.AnadeMaterial(Nuevo("Suelto", 0.05f, 0.04f), nullptr);  // pooled, no layer
  s.GetComposicion(3)->Nombre = "Muro3";
  s.GetComposicion(3)->U = 1.25f;
  ASSERT_EQ(compartido->NumUsos(), 2);
  ASSERT_EQ(s.NumMateriales(), 3);

  Edificio c(s);
  // The copy's pool holds what its layers use. "Suelto" has no layer, so three materials become
  // two, in layer order: "Ladrillo" from composition 0, then "Yeso" from composition 3.
  ASSERT_EQ(c.NumMateriales(), 2);
  EXPECT_EQ(c.GetMaterial(0)->Nombre_material, "Ladrillo");
  EXPECT_EQ(c.GetMaterial(0)->NumUsos(), 2);
  EXPECT_EQ(c.GetMaterial(1)->Nombre_material, "Yeso");
  EXPECT_EQ(c.GetMaterial(1)->NumUsos(), 1);
  // The search only reads its argument, so the probe stays owned here. It is equal in value to the
  // source's material, so -1 means absent by value.
  const std::unique_ptr<material> suelto(Nuevo("Suelto", 0.05f, 0.04f));
  EXPECT_EQ(c.BuscaMaterial(*suelto), -1);
  // Sharing survives inside the copy, yet the shared object is not the source's.
  EXPECT_EQ(c.GetComposicion(0)->GetMaterial(0), c.GetComposicion(3)->GetMaterial(0));
  EXPECT_NE(c.GetComposicion(0)->GetMaterial(0), compartido);
  EXPECT_EQ(c.GetComposicion(3)->Nombre, "Muro3");
  EXPECT_EQ(c.GetComposicion(3)->U, 1.25f);
  EXPECT_EQ(c.GetComposicion(3)->NumCapas(), 2);
  // The source keeps its pool and counts.
  EXPECT_EQ(s.NumMateriales(), 3);
  EXPECT_EQ(compartido->NumUsos(), 2);
}

TEST(CopiaEdificio, RegistrosZonasYServiciosSonIndependientes) {
  Edificio s;
  DatosGenerales d = s.GetDatosGenerales();
  d.Edificio_Titulo = "Casa";
  d.TextosReservadosVisitas[0] = "interno";
  // The record was read by value, so changes to d reach the building only through the setter.
  s.SetDatosGenerales(d);
  EstudioModificaciones m = s.GetEstudioModificaciones();
  m.PrecioMejora[12] = 1500;
  s.SetEstudioModificaciones(m);
  Recinto* z = s.GetRecinto(0);
  // Each field gets a different nonzero value, so a field that is dropped or mixed up with another
  // shows in the checks on the copy.
  z->AreaMuroExt[0][AreaS] = 20;
  z->DACS[10] = 1.5f;
  z->ASF[10] = 2.0f;
  z->ResultadosInstalaciones[16][10] = 3.0f;
  z->CV[10] = 4.0f;
  z->TDS1[10] = 45.0f;
  z->UAHuecosVerano[0] = 9;
  z->UAHuecosVerano[24] = 8;
  z->MarcasRehabilitacion[RMuroExt1Reh] = 1;
  auto* servicio = new SistemaResidencial("ACS1", 100, 0, 0, "ACS");
  Instalaciones inst = Instalaciones::CreaDefecto("ACS", "Individual/Vivienda");
  inst.Seleccion = "1 Caldera";
  servicio->AnadeInstalacion(inst);
  s.AnadeSistemaResidencial(servicio);

  Edificio c(s);
  // The comparison is with what the source returns, not with d, because the setter does not store
  // every field as given.
  EXPECT_EQ(c.GetDatosGenerales(), s.GetDatosGenerales());
  EXPECT_EQ(c.GetEstudioModificaciones().PrecioMejora[12], 1500);
  const Recinto* zc = c.GetRecinto(0);
  EXPECT_EQ(zc->AreaMuroExt[0][AreaS], 20);
  EXPECT_EQ(zc->DACS[10], 1.5f);
  EXPECT_EQ(zc->TDS1[10], 45.0f);
  EXPECT_EQ(zc->ASF[10], 0.0f);  // recomputed by every run: not copied
  EXPECT_EQ(zc->ResultadosInstalaciones[16][10], 0.0f);
  EXPECT_EQ(zc->CV[10], 0.0f);
  // Position 0 held 9 in the source and is not carried over, while position 24 keeps its 8.
  EXPECT_EQ(zc->UAHuecosVerano[0], 0.0f);
  EXPECT_EQ(zc->UAHuecosVerano[24], 8.0f);
  EXPECT_EQ(zc->MarcasRehabilitacion[RMuroExt1Reh], 1);

  ASSERT_EQ(c.NumSistemasResidenciales(), 1);
  const SistemaResidencial* sc = c.GetSistemaResidencial(0);
  EXPECT_NE(sc, servicio);
  EXPECT_EQ(sc->GetNombre(), "ACS1");
  EXPECT_EQ(sc->GetSupACS(), 100);
  ASSERT_EQ(sc->NumInstalaciones(), 1);
  EXPECT_EQ(sc->GetInstalacion(0)->Seleccion, "1 Caldera");
  EXPECT_EQ(sc->GetInstalacion(0)->TipoServicio, "");  // as every copy into a service

  // Changing the copy leaves the source alone.
  c.GetRecinto(0)->AreaMuroExt[0][AreaS] = 99;
  c.GetSistemaResidencial(0)->SetSupACS(5);
  DatosGenerales dc = c.GetDatosGenerales();
  dc.Edificio_Titulo = "Otra";
  c.SetDatosGenerales(dc);
  // These values would change too if the two buildings shared a zone, a service or a record.
  EXPECT_EQ(s.GetRecinto(0)->AreaMuroExt[0][AreaS], 20);
  EXPECT_EQ(servicio->GetSupACS(), 100);
  EXPECT_EQ(s.GetDatosGenerales().Edificio_Titulo, "Casa");
}
