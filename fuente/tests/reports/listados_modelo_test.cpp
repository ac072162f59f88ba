// The listings as the report drivers call them: which lists they replace or
// append to, the prefix that selects the compliance report, and the variables.
#include <gtest/gtest.h>

#include "Servicios.h"
#include "reports/Listados.h"

namespace {

using pruebas_listados::Servicio;

// Each call returns the length its list then has, so a second call doubles the figure: 1 then 2,
// and 7 then 14. The 1 from the first "HE" call also shows that the "Certi" call before it left no
// row behind.
TEST(ListadosModelo, PuentesYFuncionamientoSoloEnElInformeHEyAnadiendo) {
  Edificio e;
  TALVO_TO_MODELOCERTIFICADO m({}, {});
  EXPECT_EQ(listados::ListadoFuncionamiento(e, m, "Certi"), 0);
  EXPECT_EQ(listados::ListadoPuentesTermicos(e, m, "he"), 0);  // the prefix is compared exactly
  EXPECT_EQ(listados::ListadoFuncionamiento(e, m, "HE"), 1);
  EXPECT_EQ(listados::ListadoFuncionamiento(e, m, "HE"), 2);
  EXPECT_EQ(listados::ListadoPuentesTermicos(e, m, "HE"), 7);
  EXPECT_EQ(listados::ListadoPuentesTermicos(e, m, "HE"), 14);
  // The appended row carries the same area as the first, so a repeated call does not add to the
  // earlier figures.
  EXPECT_EQ(m.ListaFuncionamiento[0].Superficie, m.ListaFuncionamiento[1].Superficie);
}

// Each list starts with one blank row. A result of 0 or 1, not 1 or 2, is what shows that the old
// row was dropped before filling.
TEST(ListadosModelo, HuecosEquiposYConsumosReemplazanSuLista) {
  Edificio e;
  e.BorraHuecos(0);
  Servicio(e, "ACS", "1 Termo electrico").QApoyoEquipo = 1.5f;
  TALVO_TO_MODELOCERTIFICADO m({}, {});
  m.ListaHuecos.push_back({});
  m.ListaEquiposACS.push_back({});
  m.ListaConsumos.push_back({});
  EXPECT_EQ(listados::ListadoHuecos(e, m, "Certi"), 0);
  EXPECT_EQ(listados::ListadoEquiposACS(e, m, "Certi"), 1);
  EXPECT_EQ(listados::ListadoConsumos(e, m, "HE"), 1);  // a building without a run lists zeros
  // The selection is typed without an accent; the listed name has one, with the number of units in
  // front.
  EXPECT_EQ(m.ListaEquiposACS[0].Generador, "(1x) Termo eléctrico");
  EXPECT_EQ(m.ListaConsumos[0].Cantidad, "0");
}

TEST(ListadosModelo, CadaInformeSusListasYVariables) {
  Edificio e;
  // One boiler serves both hot water and heating, so its 24.5 appears in both the TOTALPOTCAL and
  // TOTALPOTACS totals below.
  Servicio(e, "ACS+Calefaccion", "1 Caldera").QcalorCaldera1 = 24.5f;
  e.GetHuecos(0)->GetColumna(0)->AnadeVentanas(1, e.GetRecinto(0));  // a group with a window
  TALVO_TO_MODELOCERTIFICADO cert({}, {});
  listados::ListadosCertificado(e, cert);
  EXPECT_EQ(cert.ListaHuecos.size(), 1u);
  EXPECT_EQ(cert.ListaEquiposCal.size(), 2u);  // and the substitute system
  EXPECT_EQ(cert.ListaEquiposRef.size(), 1u);
  EXPECT_EQ(cert.ListaEquiposACS.size(), 1u);
  EXPECT_TRUE(cert.ListaConsumos.empty());
  EXPECT_TRUE(cert.ListaPuentesTermicos.empty());
  ASSERT_EQ(cert.ListaVariables.size(), 3u);
  EXPECT_EQ(cert.ListaVariables[0].Nombre + "=" + cert.ListaVariables[0].Valor, "TOTALPOTCAL=24,5");
  // Without cooling equipment of its own the building still lists one cooling row, yet the total
  // is printed as a dash, not as zero.
  EXPECT_EQ(cert.ListaVariables[1].Nombre + "=" + cert.ListaVariables[1].Valor, "TOTALPOTREF=-");
  EXPECT_EQ(cert.ListaVariables[2].Nombre + "=" + cert.ListaVariables[2].Valor, "TOTALPOTACS=24,5");

  TALVO_TO_MODELOCERTIFICADO he({}, {});
  listados::ListadosInformeHE(e, he);
  EXPECT_EQ(he.ListaPuentesTermicos.size(), 7u);
  EXPECT_EQ(he.ListaFuncionamiento.size(), 1u);
  // The single boiler gives two consumption rows, against one for the heater of the previous test,
  // which serves hot water alone.
  EXPECT_EQ(he.ListaConsumos.size(), 2u);
  ASSERT_EQ(he.ListaVariables.size(), 3u);
  EXPECT_EQ(he.ListaVariables[0].Nombre, "POTNOMCALEF");
  EXPECT_EQ(he.ListaVariables[1].Nombre, "POTNOMREF");
  EXPECT_EQ(he.ListaVariables[2].Nombre, "TOTALPOTACS");
}

}  // namespace
