// Building check before calculation and the gate of the calculation pages.
#include "app/CompruebaEdificio.h"

#include <gtest/gtest.h>

#include "model/Edificio.h"

namespace {

const std::string kSinSuelos =
    "Faltan definir características de los suelos, (sino se quiere contabilizar intercambio de calor por ellos deben "
    "definirse como adiabáticos)";
const std::string kDemasiadoSuelo = "Demasiado suelo definido en comparacion con el suelo habitable";
const std::string kPocoSuelo =
    "Falta definir mayor superficie de suelos, (sino se quiere contabilizar intercambio de calor por parte ellos "
    "deben definirse como adiabáticos)";
const std::string kMayor2 = "La relacion entre el volumen y el suelo habitable debe ser mayor de 2";
const std::string kMenor5 = "La relacion entre el volumen y el suelo habitable debe ser menor de 5";

// A building that passes: 100 m2 habitable on 100 m2 of adiabatic floor, 300 m3.
void Correcto(Edificio& e) {
  Recinto* z = e.GetRecinto(0);
  z->Suelo_habitable_m2 = 100;
  z->Volumen_total_m3 = 300;
  z->AreaSueloAdiabatico[0] = 100;
  e.GetComposicion(42)->U = 0.5f;
}

TEST(CompruebaDatos, SuelosYVolumen) {
  struct Caso {
    float habitable, suelo, volumen;
    std::string mensaje;
  };
  const Caso casos[] = {
      {100, 100, 300, ""},
      {90, 100, 270, ""},  // exactly at 0.9: passes
      {89, 100, 267, kDemasiadoSuelo},
      {91, 100, 273, ""},
      {5000, 100, 15000, ""},  // exactly 50 times passes
      {5001, 100, 15003, kPocoSuelo},
      {100, 100, 200, kMayor2},  // exactly 2 fails
      {100, 100, 250, ""},
      {100, 100, 500, kMenor5},  // exactly 5 fails
      {100, 0, 300, kSinSuelos},
      {0, 100, 300, "Falta definir el suelo habitable"},  // replaces the floor message
  };
  for (const auto& c : casos) {
    Edificio e;
    Correcto(e);
    Recinto* z = e.GetRecinto(0);
    z->Suelo_habitable_m2 = c.habitable;
    z->Volumen_total_m3 = c.volumen;
    z->AreaSueloAdiabatico[0] = c.suelo;
    EXPECT_EQ(CompruebaDatos(e), c.mensaje) << c.habitable << " " << c.suelo << " " << c.volumen;
  }
}

TEST(CompruebaDatos, SueloEntreLocalYExteriorNoCuenta) {
  Edificio e;
  Correcto(e);
  Recinto* z = e.GetRecinto(0);
  z->AreaSueloAdiabatico[0] = 0;
  z->AreaSueloOtroLocalExt[0] = 100;
  e.GetComposicion(37)->U = 0.4f;
  EXPECT_EQ(CompruebaDatos(e), kSinSuelos);
}

TEST(CompruebaDatos, TodasLasZonasSumanParaSuelosYVolumen) {
  Edificio e;
  Correcto(e);
  auto* otra = new Recinto;
  otra->Suelo_habitable_m2 = 100;
  otra->Volumen_total_m3 = 300;
  otra->AreaSueloAdiabatico[0] = 100;
  otra->AreaMuroExt[0][0] = 10;  // element areas of other zones are not looked at
  e.AnadeRecinto(otra);
  EXPECT_EQ(CompruebaDatos(e), "");
  otra->Volumen_total_m3 = 2000;  // (300 + 2000) / 200 > 5
  EXPECT_EQ(CompruebaDatos(e), kMenor5);
}

TEST(CompruebaDatos, RanurasSinComposicionGanaLaUltima) {
  Edificio e;
  Correcto(e);
  Recinto* z = e.GetRecinto(0);
  z->AreaMuroExt[0][3] = 20;  // exterior wall type 1, south
  EXPECT_EQ(CompruebaDatos(e), "Falta definir la composición ó el Coef. Global de los muros exteriores Tipo 1");
  z->AreaSueloAdiabatico[0] = 0;  // missing floors too: the later wall message wins
  EXPECT_EQ(CompruebaDatos(e), "Falta definir la composición ó el Coef. Global de los muros exteriores Tipo 1");
  z->AreaSueloAdiabatico[0] = 100;
  // Slot 12 (wall to unconditioned space and exterior, type 1) comes after slot 13 in the order.
  z->AreaMuroOtroLocal[1] = 5;
  z->AreaMuroOtroLocalExt[0] = 5;
  EXPECT_EQ(CompruebaDatos(e),
            "Falta definir la composición ó el Coef. Global del muro entre el local no hab. y el exterior Tipo 1");
  e.GetComposicion(12)->U = 1.0f;
  EXPECT_EQ(CompruebaDatos(e),
            "Falta definir la composición ó el Coef. Global del muro entre el local y el no hab. Tipo 2");
  e.GetComposicion(13)->U = 1.0f;
  e.GetComposicion(0)->U = 1.0f;
  z->AreaCubiertaInclSombra[2][1] = 3;  // third pitched roof, shaded west
  EXPECT_EQ(CompruebaDatos(e),
            "Falta definir la composición ó el Coef. Global de la cubierta inclinada exterior Tipo 3");
  e.GetComposicion(20)->U = 1.0f;
  z->AreaSueloAdiabatico[1] = -4;  // negative area: never reported
  z->AreaMuroExtVar[0][2] = 30;    // not part of any sum
  EXPECT_EQ(CompruebaDatos(e), "");
  z->AreaCubiertaHzSombra[0] = 1;
  EXPECT_EQ(CompruebaDatos(e),
            "Falta definir la composición ó el Coef. Global de la cubierta horizontal extrior Tipo 1");
}

TEST(CompruebaAccesoCalculo, MensajesEnOrden) {
  Edificio e;
  Correcto(e);
  auto avisos = CompruebaAccesoCalculo(e);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].titulo, "AVISO");
  EXPECT_EQ(avisos[0].texto, "Se debe definir una instalación de ACS. No se calcula");

  e.AnadeSistemaResidencial(new SistemaResidencial("Calefaccion", 0, 0, 0, "Calefaccion"));
  EXPECT_EQ(CompruebaAccesoCalculo(e).size(), 1u);
  e.AnadeSistemaResidencial(new SistemaResidencial("ACS", 0, 0, 0, "ACS+Calefaccion"));
  EXPECT_TRUE(CompruebaAccesoCalculo(e).empty());

  e.GetHuecos(0)->Tipo_de_hueco = 3;  // shop window in a dwelling
  EXPECT_TRUE(HayEscaparate(e));
  e.GetRecinto(0)->Volumen_total_m3 = 200;
  avisos = CompruebaAccesoCalculo(e);
  ASSERT_EQ(avisos.size(), 2u);
  EXPECT_EQ(avisos[0].titulo, "Valor incorrecto");
  EXPECT_EQ(avisos[0].texto, kMayor2);
  EXPECT_EQ(avisos[1].texto, "Existe un hueco definido como escaparate en un edificio residencial. No se calcula");

  auto dg = e.GetDatosGenerales();
  dg.Tipologia_edificio = 7;  // tertiary: a shop window is allowed
  e.SetDatosGenerales(dg);
  EXPECT_EQ(CompruebaAccesoCalculo(e).size(), 1u);
}

TEST(HayEscaparate, SoloTipo3) {
  Edificio e;
  e.GetHuecos(0)->Tipo_de_hueco = 1;  // a door
  EXPECT_FALSE(HayEscaparate(e));
  auto* h = new Huecos(nullptr);
  h->Tipo_de_hueco = 3;
  e.AnadeHuecos(h);
  EXPECT_TRUE(HayEscaparate(e));
}

}  // namespace

// A heat pump whose typed heat sits on the electric power a default machine kept gives a COP
// no machine has: told before the run by the two powers' captions, the pages opening all the
// same. The creator's machines, and the hybrid's, stand.
TEST(CompruebaAccesoCalculo, COPInverosimilSeDiceAntesDelCalculo) {
  struct Caso {
    const char* servicio;
    const char* seleccion;
    float calor, electrica;
    bool aviso;
  };
  const Caso casos[] = {
      {"ACS", "1 BC aire-agua", 8, 8 / 3.0f, false},
      {"ACS", "1 BC aire-agua", 27, 1.5f, true},
      {"ACS+Calefaccion", "1 BC aire-agua + 1 Caldera", 27, 1.5f, true},
      {"ACS+Calefaccion", "1 BC aire-agua", 10, 1, false},  // at the bound
      {"ACS+Calefaccion", "1 Caldera", 27, 1.5f, false},    // no heat pump
  };
  for (const Caso& c : casos) {
    Edificio e;
    Correcto(e);
    auto* s = new SistemaResidencial("S1", 0, 0, 0, c.servicio);
    Instalaciones i;
    i.Seleccion = c.seleccion;
    i.QcalorBC1 = c.calor;
    i.WeCalor1 = c.electrica;
    s->AnadeInstalacion(i);
    e.AnadeSistemaResidencial(s);
    const auto avisos = CompruebaAccesoCalculo(e);
    ASSERT_EQ(avisos.size(), c.aviso ? 1u : 0u) << c.seleccion << " " << c.calor;
    if (!c.aviso) continue;
    EXPECT_FALSE(avisos[0].detiene);
    EXPECT_NE(avisos[0].texto.find("\"Pot. calorífica (kW) (Generador1)\" 27"), std::string::npos) << avisos[0].texto;
    EXPECT_NE(avisos[0].texto.find("\"Pot. eléctrica (kW) (Generador1)\" 1,5"), std::string::npos) << avisos[0].texto;
    EXPECT_NE(avisos[0].texto.find("COP de 18,0"), std::string::npos) << avisos[0].texto;
    EXPECT_NE(avisos[0].texto.find("\"S1\""), std::string::npos) << avisos[0].texto;
  }
}
