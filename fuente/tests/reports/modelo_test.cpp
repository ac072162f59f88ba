/*
 * Checks the model that carries a report's data from the code that fills it to the template
 * expansion. Its lists keep arrival order and duplicates, which matters because consumers take the
 * first variable of a name. Nested rows depend on call order: a parent row must be appended before
 * its layers or variables.
 */
#include <gtest/gtest.h>

#include "reports/ModeloInforme.h"

TEST(ModeloInforme, PlantillaPorDefectoEnLaCarpetaDelPrograma) {
  TALVO_TO_MODELOCERTIFICADO m({}, "/opt/prog");
  EXPECT_EQ(m.RutaPlantilla, std::filesystem::path("/opt/prog/database/PLANTILLA_CERTIFICADO_VIVIENDA.html"));
  // A path that is given is kept as it is, and the program folder plays no part in it.
  TALVO_TO_MODELOCERTIFICADO he("/x/PLANTILLA_CERTIFICADO_VIVIENDA_HE.html", "/opt/prog");
  EXPECT_EQ(he.RutaPlantilla, std::filesystem::path("/x/PLANTILLA_CERTIFICADO_VIVIENDA_HE.html"));
}

TEST(ModeloInforme, ListasEnOrdenDeLlegadaYDuplicadosConservados) {
  TALVO_TO_MODELOCERTIFICADO m({}, "/p");
  m.AgregaVariable("A", "1");
  m.AgregaVariable("A", "2");
  ASSERT_EQ(m.ListaVariables.size(), 2u);
  EXPECT_EQ(m.ListaVariables[0].Valor, "1");
  EXPECT_EQ(m.ListaVariables[1].Valor, "2");

  // A layer or a measure variable goes to the row appended last, never before one exists.
  m.AgregaCapa({"Ladrillo", "", "", "", "", "", ""});
  m.AgregaVariableMejora("X", "1");
  EXPECT_TRUE(m.ListaCerramientosCapas.empty());
  EXPECT_TRUE(m.ListaMejoras.empty());
  m.ListaCerramientosCapas.push_back({"Muro 1", "Muro Exterior", "Nulo", "10", "0.5"});
  m.ListaCerramientosCapas.push_back({"Muro 2", "Muro Exterior", "Nulo", "5", "0.4"});
  // With two walls present the layer lands in "Muro 2", the last one, and "Muro 1" stays empty.
  m.AgregaCapa({"Ladrillo", "0,850", "1800,00", "1,00", "10,00", "0,135", "0,115"});
  EXPECT_TRUE(m.ListaCerramientosCapas[0].Capas.empty());
  ASSERT_EQ(m.ListaCerramientosCapas[1].Capas.size(), 1u);
  EXPECT_EQ(m.ListaCerramientosCapas[1].Capas[0].Espesor, "0,115");
}

TEST(ModeloInforme, TextoDelUsuarioEscapado) {
  TALVO_TO_MODELOCERTIFICADO m({}, "/p");
  // Escaping happens on entry, so the stored value is already HTML.
  m.AgregaTexto("NOMBRE", "<script>alert('x')</script> & \"casa\"");
  EXPECT_EQ(m.ListaVariables[0].Valor, "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;casa&quot;");
  EXPECT_EQ(EscapaHtml("Peñíscola"), "Peñíscola");  // UTF-8 passes unchanged
}
