/*
 * Checks the functions that take the whole program state and draw their inputs from the active
 * building. Most results are compared with the overload that takes plain values, given the same
 * figures by hand, so a wrong field or a lost setting shows up as a difference. A last test runs
 * the same calls on a state with no building and expects neutral results.
 */
#include "funbas/FunBasEdificio.h"

#include <gtest/gtest.h>

#include <string>

#include "funbas/Psicrometria.h"
#include "funbas/TransmitanciaHueco.h"
#include "model/EstadoPrograma.h"

namespace {

using namespace TFunBas;

// Starts a new project and fixes latitude 40, altitude 650 and zone D3, the figures the tests pass
// by hand to the plain overloads. The building is reached through estado, so the pointer is of use
// just while estado lives.
class EdificioActivo : public ::testing::Test {
 protected:
  void SetUp() override {
    estado.GestorEdificios->NuevoProyecto();
    edificio = estado.EdificioActivo();
    ASSERT_NE(edificio, nullptr);
    ASSERT_GE(edificio->NumHuecos(), 1);
    // This is a local copy: the changes reach the building through SetLocalizacion.
    Localizacion l = edificio->GetLocalizacion();
    l.latitud = 40;
    l.asnm = 650;
    l.zona_temperatura = "D3";
    edificio->SetLocalizacion(l);
  }
  EstadoPrograma estado;
  Edificio* edificio = nullptr;
};

TEST_F(EdificioActivo, SoleamientoLeeElGrupoYLaDeduccion) {
  // Index 0 here is group 1 in the calls below, which count groups from one. Writes through this
  // pointer change the building directly.
  Huecos* h = edificio->GetHuecos(0);
  h->Ancho_m = 1;
  h->Alto_m = 2;
  h->Longitud_alero_m = 0;
  h->Retranqueo_m = 0.2f;
  float altura = 0, azimut = -999, azVentana = 0;
  std::string texto;
  // Sun in front at noon: the recess shades from above only.
  const float s = SoleamientoHueco(estado, 12, "S", 355, altura, azimut, azVentana, texto, 1);
  EXPECT_EQ(texto, "Si");
  EXPECT_NEAR(azimut, 0, 1e-3);
  Soleamiento ref;
  EXPECT_FLOAT_EQ(s, SoleamientoHueco(12, "S", 355, 40, GeometriaDe(*h), 0, ref));
  // Before sunrise: "No", shaded, the azimuth left as it was.
  azimut = -999;
  EXPECT_EQ(SoleamientoHueco(estado, 3, "S", 355, altura, azimut, azVentana, texto, 1), 1.0f);
  EXPECT_EQ(texto, "No");
  EXPECT_EQ(azimut, -999);
  EXPECT_EQ(altura, 0);
  // A group number outside the building.
  EXPECT_EQ(SoleamientoHueco(estado, 12, "O", 355, altura, azimut, azVentana, texto, 2), 1.0f);
  EXPECT_EQ(texto, "No");
  // The window azimuth is still filled in from the orientation, although the group does not exist.
  EXPECT_EQ(azVentana, 90);
  // The width deduction of the calculation record narrows the opening.
  auto* calculo = new CalculoBase;
  calculo->GetBaseCalculo().ParametrosMedida[ParametroBC::ReduccionHuecos] = 0.5f;
  edificio->SetCalculo(calculo);
  EXPECT_FLOAT_EQ(FraccionDeduccionHuecos(*edificio), 0.5f);
  h->Retranqueo_m = 0.1f;
  // Two hours after noon the sun stands to one side, so the width of the opening matters. At noon
  // the recess shades from above alone and halving the width would not show.
  const float conDeduccion = SoleamientoHueco(estado, 14, "S", 355, altura, azimut, azVentana, texto, 1);
  EXPECT_FLOAT_EQ(conDeduccion, SoleamientoHueco(14, "S", 355, 40, GeometriaDe(*h), 0.5f, ref));
  EXPECT_GT(conDeduccion, SoleamientoHueco(14, "S", 355, 40, GeometriaDe(*h), 0, ref));
}

TEST_F(EdificioActivo, UHuecoDelGrupo) {
  Huecos* h = edificio->GetHuecos(0);
  h->Indice_tipo_cristal = 0;
  // With glass and frame both at 5.7 the result is 5.7 whatever share the frame has.
  h->U_cristal_W_m2K = 5.7f;
  h->U_marco_W_m2K = 5.7f;
  h->Existe_Caja_persiana = 1;
  EXPECT_NEAR(UHueco(estado, 1, 0, 0), 5.7, 1e-5);
  EXPECT_FLOAT_EQ(UHueco(estado, 1, 0, 0), UHueco(DatosHuecoDe(*h), 0, 0));
  EXPECT_EQ(UHueco(estado, 0, 0, 0), 0.0f);
  EXPECT_EQ(UHueco(estado, 5, 0, 0), 0.0f);
}

TEST_F(EdificioActivo, PresionYCieloDespejadoDeLaLocalidad) {
  EXPECT_FLOAT_EQ(PresionAtmosfericaLocalidad(estado), PresionAtmosferica(650));
  EXPECT_FLOAT_EQ(RadiacionCieloDespejado(estado, 172, 6, 0, 60, 0, 0, 0),
                  RadiacionCieloDespejado(172, 6, 0, 60, 0, 0, 0, 650, 40));
}

TEST_F(EdificioActivo, ExigenciasYFamilia) {
  DatosGenerales g = edificio->GetDatosGenerales();
  g.Modo_trabajo = ModoTrabajo::Existente;
  g.TipoCalculoHE = "Ampliación";
  edificio->SetDatosGenerales(g);
  EXPECT_EQ(ExigenciaAplicable(estado, "HE4"), "NO");
  EXPECT_EQ(ExigenciaAplicable(estado, "HE0"), "SI");
  estado.ElementoSeleccionado = "MuroOtro8";
  EXPECT_EQ(TipoElemento(estado), "MuroInt");
}

TEST_F(EdificioActivo, PotenciaVentilacionDelBloque) {
  DatosGenerales g = edificio->GetDatosGenerales();
  g.Tipologia_edificio = 1;
  g.TipoVentilacion2 = "Mecanica";
  g.ManejoVentanas2 = "Cerradas";
  g.Recuperador = "SinFreecooling";
  g.WRecuperador = 20;
  edificio->SetDatosGenerales(g);
  Ventilacion v = edificio->GetVentilacion();
  v.Tipologias[0].N_viviendas = 6;
  v.Tipologias[1].N_viviendas = 4;
  edificio->SetVentilacion(v);
  // The two dwelling counts add up, 6 + 4 = 10, and 10 * 20 = 200; "Calor" returns half of that.
  EXPECT_FLOAT_EQ(PotenciaVentilacion(estado, 1, 20, "Potencia"), 200);
  EXPECT_FLOAT_EQ(PotenciaVentilacion(estado, 1, 20, "Calor"), 100);
  // g is the test's own copy, so the new type counts once it is stored again.
  g.TipoVentilacion2 = "Hibrida";
  edificio->SetDatosGenerales(g);
  EXPECT_EQ(PotenciaVentilacion(estado, 0, 20, "Potencia"), 0.0f);
}

TEST(SinEdificio, ResultadosNeutros) {
  EstadoPrograma estado;
  float a = 0, z = 0, av = 0;
  std::string t;
  EXPECT_EQ(SoleamientoHueco(estado, 12, "S", 1, a, z, av, t, 1), 1.0f);
  EXPECT_EQ(t, "No");
  EXPECT_EQ(UHueco(estado, 1, 0, 0), 0.0f);
  EXPECT_EQ(ExigenciaAplicable(estado, "HE0"), "");
  EXPECT_EQ(PotenciaVentilacion(estado, 0, 20, "Calor"), 0.0f);
  EXPECT_FLOAT_EQ(PresionAtmosfericaLocalidad(estado), 101325.0f);
  // Nothing to compare here: the call just has to return when there is no building.
  PuentesTermicosDefecto(estado);
}

}  // namespace
