// Start-up records and mandatory administrative data.
#include "dominio/ValoresInicio.h"

#include <gtest/gtest.h>

#include "model/DatosGenerales.h"
#include "model/RegistrosEdificio.h"

namespace {

TEST(ValoresInicio, EdificioExistenteEnValencia) {
  // Each of the three calls fills its own record, so the records can be checked independently of
  // one another.
  DatosGenerales dg;
  AplicaDatosGeneralesInicio(dg);
  EXPECT_EQ(dg.Modo_trabajo, ModoTrabajo::Existente);
  EXPECT_EQ(dg.Modo_Vision, "Simplificado");
  EXPECT_EQ(dg.Tiposimulacion, ObjetivoCalculo::Certificacion);  // MENDED: the objective shown
  EXPECT_FLOAT_EQ(dg.AA_colec_term, 0.6722f);
  Localizacion loc;
  AplicaLocalizacionInicio(loc);
  EXPECT_EQ(loc.Ciudad, "Valencia");
  EXPECT_EQ(loc.Provincia, "Valencia/València");
  EXPECT_EQ(loc.zona_temperatura, "B3");
  EXPECT_EQ(loc.asnm, 23);
  Construccion c;
  AplicaConstruccionInicio(c);
  EXPECT_EQ(c.Def_Puentes_termicos_ventanas, 2);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "Estimados");
}

TEST(ValoresInicio, DatosAdministrativos) {
  DatosGenerales dg;
  // The list holds addresses so that the assignment in the loop body writes into `dg` itself. The
  // two tax codes are left out on purpose, as they are tested separately below.
  for (std::string* t :
       {&dg.Certificador_Nombre, &dg.Certificador_Empresa, &dg.Certificador_Direccion, &dg.Certificador_CP,
        &dg.Certificador_email, &dg.Certificador_Movil, &dg.Certificador_Profesion, &dg.Certificador_Provincia,
        &dg.Certificador_Localidad, &dg.Edificio_Titulo, &dg.ReferenciaCatastral, &dg.AnoConstruccion,
        &dg.NormativaVigente, &dg.Edificio_Direccion, &dg.Edificio_CP})
    *t = " ";                                       // a blank counts as filled
  EXPECT_FALSE(DatosAdministrativosCompletos(dg));  // both tax codes empty
  // One tax code is enough: first the NIF alone completes the data, then, with it cleared, the CIF
  // alone.
  dg.Certificador_NIF = "1";
  EXPECT_TRUE(DatosAdministrativosCompletos(dg));  // the landline is not required
  dg.Certificador_NIF.clear();
  dg.Certificador_CIF = "B";
  EXPECT_TRUE(DatosAdministrativosCompletos(dg));
  // The CIF is still filled here, so the false result can only come from the building's empty
  // postcode.
  dg.Edificio_CP.clear();
  EXPECT_FALSE(DatosAdministrativosCompletos(dg));
}

}  // namespace
