// A project saved without equipment data opens with the built-in curves of
// each installation's kind.

#include <gtest/gtest.h>

#include "engine/equipos/CurvasDefecto.h"
#include "model/Edificio.h"
#include "platform/Xml.h"
#include "project/LectorProyectoSecciones.h"

namespace {

std::string H(const std::string& nombre, const std::string& valor) {
  return "<" + nombre + " name=\"" + valor + "\"/>";
}

std::string Servicio(const std::string& tipo, const std::string& resto) {
  return "<Tipo_sistema>" + H("Tipo_sistema", tipo) + H("Nombre_sistema", "S") + resto + "</Tipo_sistema>";
}

TEST(LectorCurvas, SinFabricanteLasCurvasDeSuTipo) {
  const std::string xml =
      "<DatosEnergeticosDelEdificio><DatosPersonalizados><Talvo><Instalaciones>" +
      Servicio("Calefaccion+Refrigeracion", H("Seleccion", "Equipo Split") + H("QFrioTot1", "5")) +
      Servicio("ACS", H("Seleccion", "1 BC aire-agua + 1 Caldera") + H("TipoGenerador2", "Condensacion")) +
      Servicio("Calefaccion", H("Seleccion", "Equipo Split") + H("Fabricante", "Marca") + H("aaQ0", "0,5")) +
      "</Instalaciones></Talvo></DatosPersonalizados></DatosEnergeticosDelEdificio>";
  auto r = platform::parseXml(xml, "DatosEnergeticosDelEdificio");
  ASSERT_TRUE(r.ok) << r.message;
  Edificio e;
  lector::Avisos avisos;
  lector::LeeServicios(r.root.child("DatosPersonalizados").child("Talvo"), e, nullptr, avisos);
  ASSERT_EQ(e.NumSistemasResidenciales(), 3);
  for (int s = 0; s < 2; ++s) {
    const Instalaciones& leida = *e.GetSistemaResidencial(s)->GetInstalacion(0);
    Instalaciones esperada = leida;
    engine::equipos::AsignaCurvasDefecto(esperada);
    EXPECT_EQ(leida, esperada) << s;
    EXPECT_NE(leida.aaQ[0], 0.0f) << s;
    EXPECT_EQ(leida.TeCambio, 5.0f);
  }
  EXPECT_FLOAT_EQ(e.GetSistemaResidencial(0)->GetInstalacion(0)->QFrioTot1, 5);
  EXPECT_FLOAT_EQ(e.GetSistemaResidencial(1)->GetInstalacion(0)->cC[0], 1.0914f);
  // With a brand the file's curves are kept.
  EXPECT_FLOAT_EQ(e.GetSistemaResidencial(2)->GetInstalacion(0)->aaQ[0], 0.5f);
}

}  // namespace
