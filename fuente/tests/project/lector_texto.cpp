// Old text projects: the three formats over small fixture files, the frame's
// edges, the old place indexes, files that cannot be read (which open
// nothing) and the round trip through the current project file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>

#include "../engine/demanda_programa.h"
#include "Diferencias.h"
#include "Rutas.h"
#include "SinSello.h"
#include "app/CompruebaEdificio.h"
#include "building/DatosGlobales.h"
#include "dominio/Provincias.h"
#include "dominio/TablasLocalidades.h"
#include "engine/Cotas.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "model/Recinto.h"
#include "platform/Durable.h"
#include "platform/Numbers.h"
#include "platform/RecordingDialog.h"
#include "platform/Text.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"
#include "project/LugaresAntiguos.h"
#include "results/Certificacion.h"

namespace {

using lector::LectorTexto;

std::filesystem::path Fixture(const std::string& nombre) { return pruebas::fixtures() / "project" / "texto" / nombre; }

const TablasLocalidades& Tablas() {
  static const std::shared_ptr<const TablasLocalidades> t = TablasLocalidades::Lee(pruebas::programa());
  return *t;
}

// One file read into a building with the opening's defaults.
struct Leido {
  std::unique_ptr<Edificio> e = std::make_unique<Edificio>();
  lector::NotasTexto notas;
  lector::LecturaTexto r;
};
Leido Lee(const std::string& bytes, const std::string& etiqueta) {
  Leido l;
  lector::EscribeDefectosPrevios(*l.e, true);
  l.notas.visitas.fill("nota anterior");
  l.notas.mejoras.fill("mejora anterior");
  const lector::VersionTexto* v = lector::BuscaVersionTexto(etiqueta);
  EXPECT_NE(v, nullptr) << etiqueta;
  l.r = lector::LeeProyectoTexto(bytes, *v, *l.e, l.notas, Tablas());
  return l;
}
Leido LeeFixture(const std::string& nombre, const std::string& etiqueta) {
  return Lee(pruebas::readFile(Fixture(nombre)), etiqueta);
}

// A file of the format of `etiqueta` from its pairs: the header, then the lines as given.
std::string Fichero(const std::string& etiqueta, const std::vector<std::string>& lineas, bool conFinal = true) {
  const bool punto = etiqueta != "TALVO v_2.2";
  std::string s = "*[S] Version\r\n" + etiqueta + "\r\n";
  for (const std::string& l : lineas) s += l + "\r\n";
  if (conFinal) s += std::string(punto ? "*[S] Final." : "*[S] Final") + "\r\nfin\r\n";
  return s;
}

bool Contiene(const std::string& texto, const std::string& trozo) { return texto.find(trozo) != std::string::npos; }
std::string Todos(const lector::Avisos& a) {
  std::string s;
  for (const std::string& t : a) s += t + "\n";
  return s;
}

TEST(LectorTexto, NewestFormatFixture) {
  const Leido l = LeeFixture("v24.txt", "TALVO v2.4");
  ASSERT_FALSE(l.r.error) << *l.r.error;
  const Edificio& e = *l.e;
  const DatosGenerales dg = e.GetDatosGenerales();
  EXPECT_EQ(dg.Tipologia_edificio, 1);
  EXPECT_EQ(dg.Modo_trabajo, ModoTrabajo::Existente);
  EXPECT_EQ(dg.Fecha, "31/12/2009");
  EXPECT_EQ(l.r.fecha, "31/12/2009");
  EXPECT_EQ(dg.Edificio_Titulo, "Casa antigua");  // after an empty line, which is skipped
  EXPECT_EQ(dg.Edificio_Direccion, "Calle Mayor");
  EXPECT_EQ(dg.TextoReservado41, "B");
  EXPECT_EQ(dg.Certificador_Nombre, "Ana Pérez");  // read as Windows-1252
  EXPECT_EQ(dg.Proyectista_Nombre, "");            // a label of another format
  EXPECT_EQ(dg.ReferenciaCatastral, "1234567AB");
  EXPECT_EQ(dg.Certificador_CIF, "B12345678");

  // The old indexes name the place; the town table gives its climate data.
  const Localizacion loc = e.GetLocalizacion();
  EXPECT_EQ(loc.Provincia, "Valencia/València");
  EXPECT_EQ(loc.Ciudad, "Valencia");
  const LocalidadTabla* fila = Tablas().BuscaLocalidad("Valencia/València", "Valencia");
  ASSERT_NE(fila, nullptr);
  EXPECT_EQ(loc.zona_temperatura, ZonaDeTabla(*fila));
  EXPECT_EQ(loc.zona_radiante, fila->RAD);
  EXPECT_NE(loc.latitud, 39.47f);
  const ObstaculosRemotos obs = e.GetObstaculosRemotos();
  EXPECT_EQ(obs[ObstaculosRemotos::Sur_Altura], 12.5f);
  EXPECT_EQ(obs[ObstaculosRemotos::Sur_Distancia], 20.0f);
  EXPECT_EQ(obs[ObstaculosRemotos::Oeste_Altura], 0.0f);

  const Ventilacion v = e.GetVentilacion();
  EXPECT_EQ(v.IndiceTipologias, 1);
  EXPECT_EQ(v.Tipologias[0], (TipologiaVivienda{4, 3, 1, 2}));  // 2 double + 1 single; bathroom + kitchen
  EXPECT_EQ(v.Tipologias[1].N_viviendas, 6);
  EXPECT_EQ(v.nrenovventilacion, 0.63f);
  EXPECT_EQ(v.Calcular_Renov_h_segun_HS3, "Si");
  EXPECT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(e.GetRecinto(0)->Suelo_habitable_m2, 480.0f);
  EXPECT_EQ(e.GetRecinto(0)->Volumen_total_m3, 1300.0f);
  EXPECT_EQ(e.GetRecinto(0)->Nombre, Recinto().Nombre);  // a zone line in a residential file

  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.Espesor_forjado, 0.25f);
  EXPECT_EQ(c.Anchura_pilar, 0.3f);  // the opening's default stays
  EXPECT_EQ(c.Def_Puentes_termicos, 4);
  EXPECT_EQ(c.Existencia_pilares, 1);
  EXPECT_EQ(c.U_L_Puentes_forjados, 0.8f);
  EXPECT_EQ(c.Clase_de_higrometria, 1);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "Facilitados");
  EXPECT_EQ(c.Long_pilares_SurOeste, 12.5f);
  EXPECT_EQ(c.Long_pilares_Sur, 0.0f);

  const Recinto& z = *e.GetRecinto(0);
  EXPECT_EQ(c.UltimoTipoCubiertaHz, 1);
  EXPECT_EQ(z.AreaCubiertaHzSol, (std::array<float, 3>{80, 0, 0}));  // type 4 is dropped
  EXPECT_EQ(z.AreaCubiertaHzSombra[0], 5.0f);
  EXPECT_EQ(e.GetComposicion(15)->U, 0.45f);
  EXPECT_EQ(z.AreaCubiertaVentilada[0], 20.0f);
  EXPECT_EQ(c.Renovacion_Buhardilla[0], 4);
  EXPECT_EQ(c.UltimoTipoMuroExt, 0);
  EXPECT_EQ(z.AreaMuroExt[0][AreaN], 100.0f);
  EXPECT_EQ(z.AreaMuroExt[0][AreaS], 120.0f);
  EXPECT_EQ(z.AreaMuroExt[0][AreaO], 0.0f);  // its label lacks the full stop
  EXPECT_EQ(z.AreaMuroExtVar[0][2], 10.0f);
  EXPECT_EQ(e.GetComposicion(0)->U, 0.6f);
  EXPECT_EQ(z.AreaMuroTerreno[0], 30.0f);
  EXPECT_EQ(e.GetComposicion(5)->U, 0.9f);
  EXPECT_EQ(c.Orientacion_Otro_Local[0], 4);
  EXPECT_EQ(c.Renovacion_Otro_Local[0], 1);
  EXPECT_EQ(c.Profundidad_muro_enterrado_m[0], 1.0f);
  EXPECT_EQ(c.UltimoTipoSueloTerreno, 0);
  EXPECT_EQ(z.AreaSueloTerreno[0], 90.0f);
  EXPECT_EQ(z.PerimetroSueloTerreno[0], 40.0f);
  EXPECT_EQ(e.GetComposicion(31)->U, 0.5f);
  EXPECT_EQ(c.Profundidad_suelo_enterrado_m[0], 0.0f);
  EXPECT_EQ(c.Tipo_aislamiento_suelo[0], "Continuo");
  EXPECT_EQ(e.GetComposicion(39)->U, 1.1f);
  EXPECT_EQ(z.AreaSueloAdiabatico[1], 15.0f);

  ASSERT_EQ(e.NumHuecos(), 2);
  const Huecos& g1 = *e.GetHuecos(0);
  EXPECT_EQ(g1.Nombre_hueco, "Ventana salón");
  EXPECT_EQ(g1.Ancho_m, 1.5f);
  EXPECT_EQ(g1.Indice_marco, 5);
  EXPECT_EQ(g1.Existe_Caja_persiana, 0);
  EXPECT_EQ(g1.Tipo_de_hueco, 1);
  EXPECT_EQ(g1.Columnas[1].NumVentanas(), 5);  // 3 then 2
  EXPECT_EQ(g1.Columnas[1].SeparacionVentanas, 2.8f);
  EXPECT_EQ(g1.Columnas[1].AlturaObstaculoEste, 6.0f);
  EXPECT_EQ(g1.Columnas[1].AlturaObstaculoFrente, 0.0f);  // given while the south was current
  EXPECT_EQ(g1.Columnas[3].NumVentanas(), 2);             // 2,7
  for (const Recinto* r : g1.Columnas[1].Ventanas) EXPECT_EQ(r, e.GetRecinto(0));
  const Huecos& g2 = *e.GetHuecos(1);
  EXPECT_EQ(g2.Nombre_hueco, "Grupo_1");
  EXPECT_EQ(g2.Columnas[4].NumVentanas(), 0);  // -1
  EXPECT_EQ(g2.Columnas[7].NumVentanas(), 1);

  ASSERT_EQ(e.NumMateriales(), 3);
  EXPECT_EQ(e.GetMaterial(0)->Nombre_material, "Ladrillo (11,5cm)");
  EXPECT_EQ(e.GetMaterial(1)->Nombre_material, "Ladrillo (11,5cm)duplicado-1");
  EXPECT_EQ(e.GetMaterial(2)->Nombre_material, "Enlucido (24,0cm)");
  EXPECT_EQ(e.GetMaterial(2)->Densidad, 1200.0f);  // kept from the block before
  EXPECT_EQ(e.GetMaterial(2)->Iniciales, "LP");
  EXPECT_EQ(e.GetMaterial(2)->Aplicacion, "F");
  const composicion& fachada = *e.GetComposicion(0);
  EXPECT_EQ(fachada.Nombre, "Fachada");
  ASSERT_EQ(fachada.NumCapas(), 2);
  EXPECT_EQ(fachada.GetMaterial(0), e.GetMaterial(2));
  EXPECT_EQ(fachada.GetMaterial(1), e.GetMaterial(0));
  EXPECT_EQ(e.GetMaterial(0)->NumUsos(), 1);
  EXPECT_EQ(e.GetMaterial(1)->NumUsos(), 0);

  EXPECT_EQ(l.notas.visitas[0], "No se han realizado pruebas ni comporbaciones");
  EXPECT_EQ(l.notas.visitas[10], "Visita dos");
  EXPECT_EQ(l.notas.visitas[29], "");
  EXPECT_EQ(l.notas.mejoras[0], "");

  // What the file holds beyond the pages, and the hot water it does not hold, are told.
  EXPECT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, edificio::CalculaFigurasACS(e).demanda);
  // The buried wall's depth of -2 and the count of -1 windows are impossible: told, and taken as stated;
  // 2,7 windows are two, told. The choices of the title page the format has no line for are told with the
  // start-up ones taken, and the objective, which no format has, as the certification. The tertiary
  // zone's line of a house's file is told as dropped.
  ASSERT_EQ(l.r.avisos.size(), 11u) << Todos(l.r.avisos);
  EXPECT_TRUE(Contiene(Todos(l.r.avisos),
                       "no da el campo 'Objetivo de aplicación del programa': se toma 'Certificación Energética y "
                       "Cumplimiento CTE 2019'"))
      << Todos(l.r.avisos);
  EXPECT_EQ(e.GetDatosGenerales().Tiposimulacion, ObjetivoCalculo::Certificacion);
  EXPECT_TRUE(
      Contiene(Todos(l.r.avisos), "la línea es de los datos de un recinto de terciario: se descartan estos datos"))
      << Todos(l.r.avisos);
  EXPECT_TRUE(Contiene(Todos(l.r.avisos), "el número de ventanas 2,7 no es un número entero; se toma 2."))
      << Todos(l.r.avisos);
  for (const char* campo : {"'Modo de trabajo': se toma 'Simplificado'", "'Con equipos por defecto': se toma 'SI'",
                            "'Condiciones cálculo CTE: tipo de obra': se toma 'Reforma >25% envolvente + Clima + ACS'"})
    EXPECT_TRUE(Contiene(Todos(l.r.avisos), std::string("El fichero no da el campo ") + campo)) << campo;
  EXPECT_TRUE(Contiene(Todos(l.r.avisos), "el valor -2 no está entre 0 y 1000000 m; se toma 0 m."))
      << Todos(l.r.avisos);
  EXPECT_TRUE(Contiene(l.r.avisos[0], "tipología de vivienda 7")) << l.r.avisos[0];
  EXPECT_TRUE(Contiene(l.r.avisos[2], "tipo 4 de cubierta horizontal")) << l.r.avisos[2];
  EXPECT_TRUE(Contiene(l.r.avisos.back(), "consumo diario de ACS")) << l.r.avisos.back();
}

TEST(LectorTexto, DesignerFormatFixture) {
  const Leido l = LeeFixture("v20.txt", "TALVO v2.3");
  ASSERT_FALSE(l.r.error) << *l.r.error;
  const Edificio& e = *l.e;
  const DatosGenerales dg = e.GetDatosGenerales();
  // The use of the largest zone, "Oficinas" (300 m2), which gives none: a new zone's, 16 h "Media".
  EXPECT_EQ(dg.Tipologia_edificio, 10);
  ASSERT_TRUE(l.r.terciario);
  EXPECT_EQ(l.r.terciario->codigo, "16hM");
  EXPECT_EQ(dg.Edificio_Direccion, "Calle Mayor 5 B");
  EXPECT_EQ(dg.TextoReservado41, "B");  // the staircase keeps what was read
  EXPECT_EQ(dg.Proyectista_Nombre, "Luis");
  EXPECT_EQ(dg.TextoReservado32, "961234567");
  EXPECT_EQ(dg.ReferenciaCatastral, "");

  // Madrid's first old town is misspelled in the lists; the table knows it right.
  const Localizacion loc = e.GetLocalizacion();
  EXPECT_EQ(loc.Provincia, "Madrid");
  EXPECT_EQ(loc.Ciudad, "Alcalá de Henares");
  EXPECT_FALSE(loc.zona_temperatura.empty());

  // The three zones, "Numero del recinto" 1 being zone 0, merged into the one zone the
  // project file holds: their sizes add up (not the residential line's 777 m2), their
  // windows open onto it, and what a zone alone had is a new project's.
  ASSERT_EQ(e.NumRecintos(), 1);
  const Recinto& z = *e.GetRecinto(0);
  EXPECT_EQ(z.Volumen_total_m3, 900.0f + 300.0f + 300.0f);
  EXPECT_EQ(z.Nombre, Recinto().Nombre);
  EXPECT_EQ(z.Uso, Recinto().Uso);
  EXPECT_TRUE(Contiene(Todos(l.r.avisos), "El fichero tiene 3 recintos y el proyecto guarda un solo recinto"))
      << Todos(l.r.avisos);

  ASSERT_EQ(e.NumHuecos(), 1);
  const auto& sur = e.GetHuecos(0)->Columnas[3].Ventanas;
  ASSERT_EQ(sur.size(), 3u);
  for (const Recinto* v : sur) EXPECT_EQ(v, &z);
  EXPECT_EQ(e.GetHuecos(0)->Columnas[7].Ventanas.at(0), &z);

  ASSERT_EQ(e.NumMateriales(), 3);
  EXPECT_EQ(e.GetMaterial(1)->Nombre_material, "Hormigón (20,0cm)duplicado-1");
  EXPECT_EQ(e.GetMaterial(2)->Nombre_material, "Hormigón (20,0cm)duplicado-2");

  EXPECT_EQ(l.notas.visitas[0], "Primera");
  EXPECT_EQ(l.notas.visitas[1], "");
  EXPECT_EQ(l.notas.mejoras[0], "mejora anterior");
}

TEST(LectorTexto, OldestFormatFixture) {
  Leido l = LeeFixture("v22.txt", "TALVO v_2.2");
  ASSERT_FALSE(l.r.error) << *l.r.error;
  const Edificio& e = *l.e;
  const DatosGenerales dg = e.GetDatosGenerales();
  EXPECT_TRUE(dg.EsTerciario());
  EXPECT_EQ(dg.Edificio_Direccion, "Calle Mayor 5 B");
  EXPECT_EQ(e.GetLocalizacion().Ciudad, "Sagunt/Sagunto");  // the table's spelling
  EXPECT_FALSE(e.GetLocalizacion().zona_temperatura.empty());
  // The opening's defaults, not zeros.
  EXPECT_EQ(e.GetConstruccion().Espesor_forjado, 0.2f);
  EXPECT_EQ(e.GetConstruccion().Anchura_pilar, 0.3f);

  // The zones the file counts, the file's zone k being zone k - 1, merged into one: a zone
  // the file gives no volume keeps a new zone's.
  ASSERT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(e.GetRecinto(0)->Volumen_total_m3, 450.0f + 300.0f + 300.0f);
  EXPECT_EQ(e.GetRecinto(0)->AreaCubiertaHzSol[0], 60.0f);  // "Numero Recinto" 2
  // A dotted section mark is no mark here: the walls line stayed in the roofs.
  for (int z = 0; z < e.NumRecintos(); ++z) EXPECT_EQ(e.GetRecinto(z)->AreaMuroExt[0][AreaN], 0.0f);

  const Huecos& g = *e.GetHuecos(0);
  EXPECT_EQ(g.Columnas[4].NumVentanas(), 2);
  EXPECT_EQ(g.Columnas[4].SeparacionVentanas, 2.5f);
  EXPECT_EQ(g.Columnas[3].NumVentanas(), 1);
  EXPECT_EQ(g.Columnas[3].SeparacionVentanas, 3.0f);
  EXPECT_EQ(g.Altura_Caja_de_persiana_m, 0.3f);

  // Equal blocks merge, and the user is told; the file's block numbers still name their materials.
  ASSERT_EQ(e.NumMateriales(), 2);
  EXPECT_TRUE(Contiene(Todos(l.r.avisos), "es igual al 1 ('Ladrillo (11,5cm)')")) << Todos(l.r.avisos);
  const composicion& techo = *e.GetComposicion(15);
  ASSERT_EQ(techo.NumCapas(), 2);
  EXPECT_EQ(techo.GetMaterial(0)->Nombre_material, "Ladrillo (11,5cm)");
  EXPECT_EQ(techo.GetMaterial(1)->Nombre_material, "Yeso (11,5cm)");
  EXPECT_EQ(l.notas.visitas[0], "nota anterior");
}

// The frame: empty lines, what ends the reading, labels compared whole and in case.
TEST(LectorTexto, FrameEdges) {
  struct Caso {
    const char* que;
    std::string etiqueta;
    std::initializer_list<std::string> lineas;
    std::string titulo;  // the building's title afterwards
  };
  const Caso casos[] = {
      {"one empty line skipped",
       "TALVO v5.0",
       {"** Seccion.", "Datos Generales.", "", "*[S] Edificio Titulo.", "T"},
       "T"},
      {"two empty lines shift the pairs",
       "TALVO v5.0",
       {"** Seccion.", "Datos Generales.", "", "", "*[S] Edificio Titulo.", "T"},
       ""},
      {"one empty line shifts the oldest format",
       "TALVO v_2.2",
       {"** Seccion", "Datos Generales", "", "*[S] Edificio Titulo", "T"},
       ""},
      {"a value never ends the reading",
       "TALVO v5.0",
       {"** Seccion.", "Datos Generales.", "*[S] NºExpedienteP.", "*[S] Final.", "*[S] Edificio Titulo.", "T"},
       "T"},
      {"the end label inside a longer label ends it",
       "TALVO v5.0",
       {"** Seccion.", "Datos Generales.", "xx *[S] Final. xx", "v", "*[S] Edificio Titulo.", "T"},
       ""},
      {"pairs before any section are ignored", "TALVO v5.0", {"*[S] Edificio Titulo.", "T"}, ""},
      {"a mark with a trailing blank is no mark",
       "TALVO v5.0",
       {"** Seccion. ", "Datos Generales.", "*[S] Edificio Titulo.", "T"},
       ""},
      {"labels compared in case", "TALVO v5.0", {"** Seccion.", "Datos Generales.", "*[S] edificio titulo.", "T"}, ""},
      {"text around a label", "TALVO v5.0", {"** Seccion.", "Datos Generales.", "  *[S] Edificio Titulo.  ", "T"}, "T"},
  };
  for (const Caso& c : casos) {
    const Leido l = Lee(Fichero(c.etiqueta, c.lineas), c.etiqueta);
    ASSERT_FALSE(l.r.error) << c.que << ": " << *l.r.error;
    EXPECT_EQ(l.e->GetDatosGenerales().Edificio_Titulo, c.titulo) << c.que;
  }
}

TEST(LectorTexto, FileWithoutEndLabelStopsAndSaysSo) {
  for (const char* cola : {"", "*[S] Edificio Titulo.", "*[S] Edificio Titulo.\r\nT\r\n\r\n"}) {
    const std::string bytes =
        Fichero("TALVO v5.0", {"** Seccion.", "Datos Generales.", "*[S] Fecha.", "02/03/2001"}, false) + cola;
    const Leido l = Lee(bytes, "TALVO v5.0");
    ASSERT_FALSE(l.r.error);
    EXPECT_EQ(l.e->GetDatosGenerales().Fecha, "02/03/2001");
    EXPECT_TRUE(Contiene(Todos(l.r.avisos), "sin la marca final")) << Todos(l.r.avisos);
  }
}

// The value-by-value rules of the sections, one small file each.
TEST(LectorTexto, SectionRules) {
  struct Caso {
    const char* que;
    std::string etiqueta;
    std::initializer_list<std::string> lineas;
    std::function<void(const Edificio&, const lector::NotasTexto&)> comprueba;
  };
  const std::string g = "Datos Generales.";
  const Caso casos[] = {
      {"tertiary is no typology of the newest format",
       "TALVO v5.0",
       {"** Seccion.", g, "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.", "Terciario"},
       [](const Edificio& e, auto&) { EXPECT_EQ(e.GetDatosGenerales().Tipologia_edificio, 0); }},
      {"typology compared whole",
       "TALVO v2.3",
       {"** Seccion.", g, "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.", " Bloque"},
       [](const Edificio& e, auto&) { EXPECT_EQ(e.GetDatosGenerales().Tipologia_edificio, 0); }},
      {"names of the file's lines in a 4.x file",
       "TALVO v4.1",
       {"** Seccion.", "Datos Geograficos/obstaculos remotos.", "*[I] Indice Provincia datos climáticos.", "47",
        "*[I] Indice Ciudad datos climáticos.", "18", "*[S] Ciudadxml.", "Burjasot", "*[S] Provinciaxml.",
        "Valencia/València"},
       [](const Edificio& e, auto&) { EXPECT_EQ(e.GetLocalizacion().Ciudad, "Burjassot"); }},
      {"an island town's zone ends in c",
       "TALVO v4.1",
       {"** Seccion.", "Datos Geograficos/obstaculos remotos.", "*[S] Ciudadxml.", "Arrecife", "*[S] Provinciaxml.",
        "Las Palmas"},
       [](const Edificio& e, auto&) { EXPECT_TRUE(e.GetLocalizacion().zona_temperatura.ends_with("c")); }},
      {"thermal-bridge choices",
       "TALVO v5.0",
       {"** Seccion.", "Puentes Termicos.", "*[S] Puentes termicos: No aislado/Aislado/Continuo/Dar valores/Lider.",
        "Lider", "*[I] Clase de higrometria: 3/4/5.", "35", "*[S] Longitud pilares modo: Estimados/Facilitados.",
        "estimados"},
       [](const Edificio& e, auto&) {
         EXPECT_EQ(e.GetConstruccion().Def_Puentes_termicos, 5);
         EXPECT_EQ(e.GetConstruccion().Clase_de_higrometria, 2);
         EXPECT_EQ(e.GetConstruccion().Longitud_puentes_termicos_modo, "Estimados");  // the default stays
       }},
      {"not insulated is tried first",
       "TALVO v_2.2",
       {"** Seccion", "Puentes Termicos", "*[S] Puentes termicos: No aislado/Aislado/Continuo/Dar valores/Lider",
        "No aislado", "*[F] Espesor forjado", "0,4", "*[F] Longitud pilares SE", "7"},
       [](const Edificio& e, auto&) {
         EXPECT_EQ(e.GetConstruccion().Def_Puentes_termicos, 0);
         EXPECT_EQ(e.GetConstruccion().Espesor_forjado, 0.2f);  // no such label in this format
         EXPECT_EQ(e.GetConstruccion().Long_pilares_SurEste, 7.0f);
         EXPECT_EQ(e.GetConstruccion().Long_pilares_Sur, 0.0f);
       }},
      {"counts of types, the shared type number",
       "TALVO v5.0",
       {"** Seccion.", "Muros.", "*[I] Numero total tipos Muros ext.", "0", "*[I] Numero Recinto.", "1",
        "*[I] Numero Muros Otros.", "2", "*[F] Muro ext. norte m2.", "12,5", "*[F] Profundidad muro enterrado m.",
        "2,5", "*[S] Orientacion Otro Local: Norte/Oeste/SurOeste/Sur/SurEste/Este.", "norte"},
       [](const Edificio& e, auto&) {
         EXPECT_EQ(e.GetConstruccion().UltimoTipoMuroExt, -1);
         // The count says no exterior wall: the area the shared type number gave one goes, as on saving.
         EXPECT_EQ(e.GetRecinto(0)->AreaMuroExt[1][AreaN], 0.0f);
         EXPECT_EQ(e.GetConstruccion().Profundidad_muro_enterrado_m[1], 2.5f);
         EXPECT_EQ(e.GetConstruccion().Orientacion_Otro_Local[1], 0);
       }},
      {"other roof type 3 dropped, type 2 partition",
       "TALVO v5.0",
       {"** Seccion.", "Cubiertas.", "*[I] Numero Cubierta Otras.", "3", "*[F] U Cubierta terreno W/m2K.", "9",
        "*[I] Numero Cubierta Otras.", "2", "*[F] U Cubierta Particion Interna W/m2K.", "1,25"},
       [](const Edificio& e, auto&) {
         EXPECT_EQ(e.GetComposicion(21)->U, 0.0f);
         EXPECT_EQ(e.GetComposicion(22)->U, 0.0f);
         EXPECT_EQ(e.GetComposicion(26)->U, 1.25f);
       }},
      {"floor insulation and airtightness",
       "TALVO v5.0",
       {"** Seccion.", "Suelos.", "*[I] Numero Suelo Terreno.", "2",
        "*[S] Tipo aislamiento suelo: Continuo/Periferico.", "nada", "*[I] Numero Suelo Otros.", "1",
        "*[S] Renovacion Otro Local Suelo: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10", "renovh=1.",
        "*[F] U Suelo adiabatico W/m2K", "0,7"},
       [](const Edificio& e, auto&) {
         EXPECT_EQ(e.GetConstruccion().Tipo_aislamiento_suelo[1], "SinAislamiento");
         EXPECT_EQ(e.GetConstruccion().Renovacion_Otro_Local_suelo[0], 2);
         EXPECT_EQ(e.GetComposicion(42)->U, 0.0f);  // undotted label in a dotted format
       }},
      {"groups replace the building's",
       "TALVO v5.0",
       {"** Seccion.", "Huecos.", "*[I] Numero total grupos huecos definidos.", "0"},
       [](const Edificio& e, auto&) { EXPECT_EQ(e.NumHuecos(), 0); }},
      {"a test line of the second visit",
       "TALVO v5.0",
       {"** Seccion.", "Pruebas.", "*[S] Linea 11.", "once"},
       [](const Edificio&, const lector::NotasTexto& n) {
         EXPECT_EQ(n.visitas[10], "once");
         EXPECT_EQ(n.visitas[0], "No se han realizado pruebas ni comporbaciones");
         EXPECT_EQ(n.visitas[9], "");
       }},
  };
  for (const Caso& c : casos) {
    const Leido l = Lee(Fichero(c.etiqueta, c.lineas), c.etiqueta);
    ASSERT_FALSE(l.r.error) << c.que << ": " << *l.r.error;
    SCOPED_TRACE(c.que);
    c.comprueba(*l.e, l.notas);
  }
}

// The option texts of the choices: compound names before the names they hold.
TEST(LectorTexto, ChoiceOptions) {
  const std::pair<const char*, int> orientaciones[] = {{"SurOeste", 2}, {"SurEste", 4}, {"Sur", 3},
                                                       {"Este", 5},     {"Oeste", 1},   {"Norte", 0}};
  for (const auto& [valor, indice] : orientaciones) {
    const Leido l =
        Lee(Fichero("TALVO v5.0", {"** Seccion.", "Muros.", "*[I] Numero Muros Otros.", "1",
                                   "*[S] Orientacion Otro Local: Norte/Oeste/SurOeste/Sur/SurEste/Este.", valor}),
            "TALVO v5.0");
    EXPECT_EQ(l.e->GetConstruccion().Orientacion_Otro_Local[0], indice) << valor;
  }
  const std::pair<const char*, int> renovaciones[] = {{"renovh=0.", 0}, {"renovh=05", 1}, {"renovh=1.", 2},
                                                      {"renovh=5", 3},  {"renovh=10", 4}, {"renovh=2", 0}};
  for (const auto& [valor, indice] : renovaciones) {
    const Leido l = Lee(
        Fichero("TALVO v_2.2", {"** Seccion", "Cubiertas", "*[I] Numero Cubierta Otras", "2",
                                "*[S] Renovacion Buhardilla: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10", valor}),
        "TALVO v_2.2");
    EXPECT_EQ(l.e->GetConstruccion().Renovacion_Buhardilla[1], indice) << valor;
    // A text that is none of the options is told by its field and changes nothing.
    const bool conocido = std::string(valor) != "renovh=2";
    EXPECT_EQ(Contiene(Todos(l.r.avisos), "'Renovacion Buhardilla' tiene el texto 'renovh=2'"), !conocido)
        << Todos(l.r.avisos);
  }
  const std::pair<const char*, int> huecos[] = {{"Puerta", 1}, {"Lucernario", 2}, {"nada", 0}};
  for (const auto& [valor, tipo] : huecos) {
    const Leido l = Lee(Fichero("TALVO v2.3", {"** Seccion.", "Huecos.", "*[I] Numero grupo huecos.", "1",
                                               "*[S] Tipo de hueco: Ventana/Puerta/Lucernario.", valor}),
                        "TALVO v2.3");
    EXPECT_EQ(l.e->GetHuecos(0)->Tipo_de_hueco, tipo) << valor;
  }
  // A mode of work the program does not have is told and keeps the building's.
  for (const char* modo : {"Existente", "Rehabilitacion"}) {
    Edificio inicial;
    lector::EscribeDefectosPrevios(inicial, true);
    const Leido l =
        Lee(Fichero("TALVO v5.0", {"** Seccion.", "Datos Generales.", "*[S] Modo trabajo: Existente/Nuevo.", modo}),
            "TALVO v5.0");
    const bool conocido = std::string(modo) == "Existente";
    EXPECT_EQ(l.e->GetDatosGenerales().Modo_trabajo,
              conocido ? ModoTrabajoDeTexto(modo).value() : inicial.GetDatosGenerales().Modo_trabajo);
    EXPECT_EQ(Contiene(Todos(l.r.avisos), "Edificio: Nuevo o Existente"), !conocido) << Todos(l.r.avisos);
  }
}

// A line that cannot be read or placed is told, naming it, and skipped: the
// reading goes on. A number that is no number is read as 0.
TEST(LectorTexto, BadLinesAreToldAndTheReadingGoesOn) {
  struct Caso {
    std::initializer_list<std::string> lineas;
    int linea;
    const char* texto;
  };
  const Caso casos[] = {
      {{"** Seccion.", "Datos Geograficos/obstaculos remotos.", "*[I] Altura sobre nivel mar.", "6,5"},
       6,
       "'6,5' no es un número entero válido; se salta la línea."},
      {{"** Seccion.", "Datos Generales.", "*[S] Fecha.", "12/31/2009"}, 6, "'12/31/2009' no es una fecha válida"},
      {{"** Seccion.", "Datos Geograficos/obstaculos remotos.", "*[F] Latitud.", "norte"},
       6,
       "'norte' no es un número; se lee 0."},
      {{"** Seccion.", "Muros.", "*[I] Numero Recinto.", "3", "*[I] Numero Muros ext.", "1", "*[F] Muro ext. sur m2.",
        "5"},
       10,
       "el recinto 3 no existe"},
      {{"** Seccion.", "Muros.", "*[I] Numero Muros ext.", "1", "*[F] Muro ext. sur m2.", "5"},
       8,
       "ningún número de recinto"},
      {{"** Seccion.", "Cubiertas.", "*[I] Numero total tipos Cubierta Hz.", "-1"}, 6, "es negativo"},
      {{"** Seccion.", "Huecos.", "*[I] Numero grupo huecos.", "2", "*[F] Ancho m.", "1"}, 8, "el grupo de huecos 2"},
      {{"** Seccion.", "Huecos.", "*[I] Numero grupo huecos.", "1", "*[I] Numero ventanas norte.", "900",
        "*[I] Numero ventanas norte.", "900"},
       10,
       "a más de"},
      {{"** Seccion.", "Composiciones.", "*[S] Aplicacion.", "muroext1", "*[S] NombreComposicion.", "no se usa"},
       6,
       "'muroext1' no es el nombre de ningún elemento"},
      {{"** Seccion.", "Composiciones.", "*[S] Aplicacion.", "MuroExt1", "*[I] IndiceMaterial.", "1"},
       8,
       "el material 1 no está"},
      {{"** Seccion.", "Composiciones.", "*[I] IndiceMaterial.", "1"}, 6, "no sigue a ninguna línea de elemento"},
      {{"** Seccion.", "Datos Globales.", "*[I] Numero tipologias totales.", "0"}, 6, "menor que 1"},
      {{"** Seccion.", "Datos Generales.", "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.", "Terciario",
        "** Seccion.", "Datos Globales.", "*[I] Numero total recintos.", "0"},
       10,
       "menor que 1"},
      {{"** Seccion.", "Datos Generales.", "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.", "Terciario",
        "** Seccion.", "Datos Globales.", "*[I] Numero total recintos.", "2", "*[I] Numero del recinto.", "3",
        "*[S] Uso.", "Alta"},
       14,
       "el recinto 3 no existe"},
      {{"** Seccion.", "Datos Generales.", "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.", "Terciario",
        "** Seccion.", "Huecos.", "*[I] Numero grupo huecos.", "1", "*[I] Numero ventanas sur.", "1",
        "*[I] Numero Recinto.", "1", "*[I] Numero Recinto.", "1"},
       16,
       "más recintos que ventanas"},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> lineas(c.lineas);
    for (const char* t : {"** Seccion.", "Datos Generales.", "*[S] Edificio Titulo.", "sigue"}) lineas.push_back(t);
    std::string bytes = "*[S] Version\r\nTALVO v2.3\r\n";
    for (const std::string& t : lineas) bytes += t + "\r\n";
    bytes += "*[S] Final.\r\nfin\r\n";
    const Leido l = Lee(bytes, "TALVO v2.3");
    ASSERT_FALSE(l.r.error) << *l.r.error;
    EXPECT_EQ(l.e->GetDatosGenerales().Edificio_Titulo, "sigue") << c.texto;
    const std::string avisos = Todos(l.r.avisos);
    EXPECT_TRUE(Contiene(avisos, "Línea " + std::to_string(c.linea) + " (")) << avisos;
    EXPECT_TRUE(Contiene(avisos, c.texto)) << avisos;
  }

  // A real that is no number is 0 where it goes; a misnamed slot drops its composition.
  const Leido l =
      Lee(Fichero("TALVO v2.3", {"** Seccion.", "Muros.", "*[I] Numero Recinto.", "1", "*[I] Numero Muros ext.", "1",
                                 "*[F] Muro ext. sur m2.", "veinte", "** Seccion.", "Composiciones.",
                                 "*[S] Aplicacion.", "muroext2", "*[S] NombreComposicion.", "Perdida",
                                 "*[S] Aplicacion.", "MuroExt3", "*[S] NombreComposicion.", "Leida"}),
          "TALVO v2.3");
  EXPECT_EQ(l.e->GetRecinto(0)->AreaMuroExt[0][AreaS], 0.0f);
  EXPECT_NE(l.e->GetComposicion(1)->Nombre, "Perdida");
  EXPECT_EQ(l.e->GetComposicion(2)->Nombre, "Leida");
  EXPECT_FALSE(Contiene(Todos(l.r.avisos), "NombreComposicion")) << Todos(l.r.avisos);

  // A damaged file gives the first messages and counts the rest.
  std::vector<std::string> muchas = {"** Seccion.", "Datos Geograficos/obstaculos remotos."};
  for (int i = 0; i < 100; ++i) {
    muchas.push_back("*[I] Altura sobre nivel mar.");
    muchas.push_back("x" + std::to_string(i));
  }
  std::string bytes = "*[S] Version\r\nTALVO v2.3\r\n";
  for (const std::string& t : muchas) bytes += t + "\r\n";
  const Leido d = Lee(bytes, "TALVO v2.3");
  EXPECT_LT(d.r.avisos.size(), 40u);
  EXPECT_TRUE(Contiene(Todos(d.r.avisos), "Hay 70 líneas más")) << Todos(d.r.avisos);
}

// Counts beyond what a page lists keep what it can hold and say what is dropped.
TEST(LectorTexto, CountsBeyondThePagesListsAreTold) {
  struct Caso {
    const char* que;
    std::initializer_list<std::string> lineas;
    std::function<void(const Edificio&)> comprueba;
    const char* aviso;
  };
  const Caso casos[] = {
      {"a seventh dwelling typology",
       {"** Seccion.", "Datos Globales.", "*[I] Numero tipologias totales.", "7", "*[I] Numero tipologia.", "6",
        "*[I] Numero viviendas.", "3", "*[I] Numero tipologia.", "7", "*[I] Numero viviendas.", "9"},
       [](const Edificio& e) {
         EXPECT_EQ(e.GetVentilacion().IndiceTipologias, 5);
         EXPECT_EQ(e.GetVentilacion().Tipologias[5].N_viviendas, 3);
       },
       "se leen las 6 primeras y se descartan las tipologías 7 a 7"},
      {"a typology numbered beyond the page",
       {"** Seccion.", "Datos Globales.", "*[I] Numero tipologia.", "8", "*[I] Numero viviendas.", "9"},
       [](const Edificio& e) { EXPECT_EQ(e.GetVentilacion().IndiceTipologias, 0); },
       "Se descartan los datos de la tipología de vivienda 8"},
      {"a fifth flat-roof type",
       {"** Seccion.", "Cubiertas.", "*[I] Numero total tipos Cubierta Hz.", "5", "*[I] Numero Recinto.", "1",
        "*[I] Numero Cubierta Hz.", "5", "*[F] Cubierta horiz. sol m2.", "77", "*[I] Numero Cubierta Hz.", "1",
        "*[F] Cubierta horiz. sol m2.", "100"},
       [](const Edificio& e) {
         EXPECT_EQ(e.GetConstruccion().UltimoTipoCubiertaHz, 2);
         EXPECT_EQ(e.GetRecinto(0)->AreaCubiertaHzSol[0], 100.0f);
       },
       "se leen los tipos 1 a 3 y se descartan los datos de los tipos 4 a 5"},
      {"a fourth flat-roof type without a count",
       {"** Seccion.", "Cubiertas.", "*[I] Numero Cubierta Hz.", "4", "*[F] Cubierta horiz. sol m2.", "77"},
       [](const Edificio& e) { EXPECT_EQ(e.GetRecinto(0)->AreaCubiertaHzSol, (std::array<float, 3>{})); },
       "Se descartan los datos del tipo 4 de cubierta horizontal"},
      {"types beyond the file's own count",
       {"** Seccion.",
        "Muros.",
        "*[I] Numero total tipos Muros ext.",
        "1",
        "*[I] Numero Recinto.",
        "1",
        "*[I] Numero Muros ext.",
        "1",
        "*[F] Muro ext. sur m2.",
        "40",
        "*[I] Numero Muros ext.",
        "2",
        "*[F] Muro ext. sur m2.",
        "50",
        "*[F] U Muro ext. W/m2K.",
        "0,2",
        "*[I] Numero Muros ext.",
        "3",
        "*[F] Muro ext. sur m2.",
        "60"},
       [](const Edificio& e) {
         EXPECT_EQ(e.GetConstruccion().UltimoTipoMuroExt, 0);
         EXPECT_EQ(e.GetRecinto(0)->AreaMuroExt[0][AreaS], 40.0f);
         EXPECT_EQ(e.GetRecinto(0)->AreaMuroExt[1][AreaS], 0.0f);
         EXPECT_EQ(e.GetRecinto(0)->AreaMuroExt[2][AreaS], 0.0f);
         EXPECT_NE(e.GetComposicion(1)->U, 0.2f);
       },
       "el fichero declara 1 tipo de muro exterior y da datos del tipo 2: se descartan los datos de los tipos 2 en "
       "adelante"},
      {"window groups beyond the building's",
       {"** Seccion.", "Huecos.", "*[I] Numero total grupos huecos definidos.", "100000", "*[I] Numero grupo huecos.",
        "99999", "*[F] Ancho m.", "1"},
       [](const Edificio& e) { EXPECT_EQ(e.NumHuecos(), lector::kMaxGruposHuecos); },
       "se descartan los datos de los grupos"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const Leido l = Lee(Fichero("TALVO v5.0", c.lineas), "TALVO v5.0");
    c.comprueba(*l.e);
    ASSERT_EQ(
        std::count_if(l.r.avisos.begin(), l.r.avisos.end(), [&](const std::string& a) { return Contiene(a, c.aviso); }),
        1)
        << Todos(l.r.avisos);
  }
}

// Every real is held to its field's range and every count to its own, as the page that shows
// it holds what is typed: a value outside is told, naming its line, and replaced by the value
// the message states.
TEST(LectorTexto, ImpossibleValuesAreToldAndReplaced) {
  const std::vector<std::string> muros = {"** Seccion.",
                                          "Muros.",
                                          "*[I] Numero total tipos Muros ext.",
                                          "1",
                                          "*[I] Numero Recinto.",
                                          "1",
                                          "*[I] Numero Muros ext.",
                                          "1"};
  const std::vector<std::string> huecos = {
      "** Seccion.", "Huecos.", "*[I] Numero total grupos huecos definidos.", "1", "*[I] Numero grupo huecos.", "1"};
  const std::vector<std::string> globales = {"** Seccion.", "Datos Globales.",        "*[I] Numero tipologias totales.",
                                             "1",           "*[I] Numero tipologia.", "1"};
  const std::vector<std::string> puentes = {"** Seccion.", "Puentes Termicos."};
  const std::vector<std::string> lugar = {"** Seccion.", "Datos Geograficos/obstaculos remotos."};
  struct Caso {
    const std::vector<std::string>& seccion;
    std::string etiqueta, valor;
    std::function<float(const Edificio&)> campo;
    float tomado;
    const char* aviso;
  };
  const auto u = [](const Edificio& e) { return e.GetComposicion(0)->U; };
  const auto ancho = [](const Edificio& e) { return e.GetHuecos(0)->Ancho_m; };
  const Caso casos[] = {
      {muros, "*[F] U Muro ext. W/m2K.", "-5", u, 1.0f, "el valor -5 no está entre 0 y 10 W/m2K; se toma 1 W/m2K."},
      {muros, "*[F] U Muro ext. W/m2K.", "1e30", u, 1.0f, "el valor 1e30 no está entre 0 y 10 W/m2K"},
      {muros, "*[F] U Muro ext. W/m2K.", "1e39", u, 0.0f, "'1e39' no es un número; se lee 0."},
      {muros, "*[F] Muro ext. norte m2.", "-5",
       [](const Edificio& e) { return e.GetRecinto(0)->AreaMuroExt[0][AreaN]; }, 0.0f,
       "no está entre 0 y 900000 m2; se toma 0 m2."},
      {huecos, "*[F] Ancho m.", "-5", ancho, 0.0f, "el valor -5 no está entre 0 y 1000000 m; se toma 0 m."},
      {huecos, "*[F] Ancho m.", "1e30", ancho, 0.0f, "se toma 0 m."},
      {huecos, "*[F] FS cristal tanto por uno.", "7",
       [](const Edificio& e) { return e.GetHuecos(0)->FS_cristal_tanto_por_uno; }, 0.8f,
       "no está entre 0 y 0,9; se toma 0,8."},  // MENDED: not the widened floats
      {huecos, "*[I] Numero ventanas sur.", "5000",
       [](const Edificio& e) { return static_cast<float>(e.GetHuecos(0)->GetColumna(3)->NumVentanas()); }, 0.0f,
       "el valor 5000 no está entre 0 y 999; se toma 0."},
      {huecos, "*[I] Indice marco.", "2147483647",
       [](const Edificio& e) { return float(e.GetHuecos(0)->Indice_marco); }, 0.0f,
       "el índice 2147483647 no está entre 0 y 9999; se toma 0."},
      {huecos, "*[I] Indice tipo cristal.", "-1",
       [](const Edificio& e) { return float(e.GetHuecos(0)->Indice_tipo_cristal); }, 0.0f, "el índice -1 no está"},
      {globales, "*[F] Numero renovaciones/hora.", "1e30",
       [](const Edificio& e) { return e.GetVentilacion().nrenovventilacion; }, 0.5f,
       "no está entre 0 y 30 Renov/h; se toma 0,5 Renov/h."},
      {globales, "*[I] Numero viviendas.", "-3",
       [](const Edificio& e) { return float(e.GetVentilacion().Tipologias[0].N_viviendas); }, 1.0f,
       "el valor -3 no está entre 0 y 1000000000; se toma 1."},
      {puentes, "*[F] U/L Puentes forjados.", "1e30",
       [](const Edificio& e) { return e.GetConstruccion().U_L_Puentes_forjados; }, 0.3f, "no está entre -1 y 2 W/mK"},
      {lugar, "*[F] Sombra S - h.", "-3",
       [](const Edificio& e) { return e.GetObstaculosRemotos()[ObstaculosRemotos::Sur_Altura]; }, 0.0f, "se toma 0 m."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.etiqueta + " " + c.valor);
    std::vector<std::string> lineas = c.seccion;
    lineas.push_back(c.etiqueta);
    lineas.push_back(c.valor);
    const Leido l = Lee(Fichero("TALVO v2.4", lineas), "TALVO v2.4");
    EXPECT_FLOAT_EQ(c.campo(*l.e), c.tomado);
    const std::string avisos = Todos(l.r.avisos);
    EXPECT_TRUE(Contiene(avisos, "Línea " + std::to_string(lineas.size() + 2) + " (\"" + c.etiqueta + "\"): "))
        << avisos;
    EXPECT_TRUE(Contiene(avisos, c.aviso)) << avisos;
    EXPECT_EQ(CampoNoNumerico(*l.e), "");
  }
}

TEST(LectorTexto, MessageOnALongLineShowsItsStart) {
  std::string larga;
  for (int i = 0; i < 5000; ++i) larga += "\xE9";  // Windows-1252: two bytes each once read
  const Leido l = Lee(Fichero("TALVO v2.3", {"** Seccion.", "Datos Geograficos/obstaculos remotos.",
                                             "*[I] Altura sobre nivel mar." + larga, larga}),
                      "TALVO v2.3");
  ASSERT_FALSE(l.r.avisos.empty());
  const std::string& aviso = l.r.avisos[0];
  EXPECT_LT(aviso.size(), 400u);
  EXPECT_TRUE(platform::isValidUtf8(aviso));
  EXPECT_TRUE(Contiene(aviso, "no es un número entero válido")) << aviso;
}

TEST(LectorTexto, OldPlaceIndexes) {
  EXPECT_EQ(lector::NombreProvinciaIndice(47), "Valencia/València");
  EXPECT_EQ(lector::NombreProvinciaIndice(50), "Valladolid");
  EXPECT_EQ(lector::NombreProvinciaIndice(52), "");
  EXPECT_EQ(lector::NombreProvinciaIndice(-1), "");
  EXPECT_EQ(lector::NombreCiudadIndice("Valencia/València", 18), "Valencia");
  EXPECT_EQ(lector::NombreCiudadIndice("Valencia/València", 20), "Otra");
  EXPECT_EQ(lector::NombreCiudadIndice("Valencia/València", 21), "");
  EXPECT_EQ(lector::NombreCiudadIndice("Valencia", 0), "");
  EXPECT_EQ(lector::NombreCiudadIndice("Madrid", 0), "Alcalá deBadalona");

  // Every old province is one of the 52, each once, and every old town but "Otra" is a row
  // of the program's town table: the import places it there, with the row's climate zone
  // and nothing to tell.
  std::set<const ProvinciaOficial*> provincias;
  int total = 0;
  for (int p = 0; p < lector::NumProvinciasAntiguas; ++p) {
    const std::string provincia = lector::NombreProvinciaIndice(p);
    provincias.insert(ProvinciaDeNombre(provincia));
    const int n = lector::NumCiudadesAntiguas(provincia);
    total += n;
    EXPECT_EQ(lector::NombreCiudadIndice(provincia, n - 1), "Otra") << provincia;
    for (int c = 0; c + 1 < n; ++c) {
      const std::string ciudad = lector::NombreCiudadIndice(provincia, c);
      const LocalidadTabla* fila = Tablas().BuscaLocalidad(provincia, lector::CiudadCorregida(provincia, ciudad));
      ASSERT_NE(fila, nullptr) << provincia << " / " << ciudad;
      Localizacion loc;
      loc.Provincia = provincia;
      loc.Ciudad = ciudad;
      lector::Avisos avisos;
      lector::ZonaClimaticaTexto(loc, Tablas(), avisos);
      EXPECT_TRUE(avisos.empty()) << provincia << " / " << ciudad << ": " << Todos(avisos);
      EXPECT_EQ(loc.Ciudad, fila->C);
      EXPECT_EQ(loc.zona_temperatura, ZonaDeTabla(*fila)) << provincia << " / " << ciudad;
      EXPECT_GE(loc.zona_temperatura.size(), 2u) << provincia << " / " << ciudad;
    }
  }
  EXPECT_EQ(total, 348);
  EXPECT_EQ(provincias.size(), 52u);
  EXPECT_FALSE(provincias.contains(nullptr));
}

TEST(LectorTexto, ClimateLookupTellsWhatItCouldNotFind) {
  struct Caso {
    Localizacion antes;
    std::string ciudad, provincia, zona, aviso;
  };
  Localizacion vacia;
  Localizacion conZona;
  conZona.Ciudad = "Nowhere";
  conZona.Provincia = "Madrid";
  conZona.zona_temperatura = "D3";
  Localizacion sinZona = conZona;
  sinZona.zona_temperatura.clear();
  const Caso casos[] = {
      {vacia, "Valencia", "Valencia/València", "", "provisionalmente el edificio en Valencia"},
      {conZona, "Nowhere", "Madrid", "D3", "se conservan la zona climática D3"},
      {sinZona, "Valencia", "Valencia/València", "B3", "zona B3"},
  };
  for (const Caso& c : casos) {
    Localizacion loc = c.antes;
    lector::Avisos avisos;
    lector::ZonaClimaticaTexto(loc, Tablas(), avisos);
    EXPECT_EQ(loc.Ciudad, c.ciudad);
    EXPECT_EQ(loc.Provincia, c.provincia);
    if (!c.zona.empty()) {
      EXPECT_EQ(loc.zona_temperatura, c.zona);
    }
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(Contiene(avisos[0], c.aviso)) << avisos[0];
  }
  // Valencia as the fallback finds its own row.
  Localizacion loc;
  lector::Avisos avisos;
  lector::ZonaClimaticaTexto(loc, Tablas(), avisos);
  EXPECT_EQ(loc.zona_temperatura, ZonaDeTabla(*Tablas().BuscaLocalidad("Valencia/València", "Valencia")));
}

// ---------------- through the opening ----------------

lector::ServiciosApertura SinCalculo(int* calculos = nullptr) {
  lector::ServiciosApertura s;
  s.CreaCalculo = [calculos](EstadoPrograma&, Edificio&) {
    if (calculos) ++*calculos;
  };
  return s;
}

void ProyectoAnterior(EstadoPrograma& estado) {
  estado.CarpetaPrograma = pruebas::programa();
  estado.GestorEdificios->NuevoProyecto();
  DatosGenerales dg = estado.EdificioActivo()->GetDatosGenerales();
  dg.Edificio_Titulo = "anterior";
  estado.EdificioActivo()->SetDatosGenerales(dg);
  estado.NotasVisitas.fill("nota anterior");
  estado.FicheroProyecto = "/proyectos/anterior.xml";
  estado.FechaProyecto = "01/01/2020";
}

// A base file of no version this program reads is refused and the open project stays (an
// improved building's one leaves the base to open alone: below); a bad line is told and the
// rest of the file opens.
TEST(LectorTexto, UnreadableVersionLeavesTheOpenProject) {
  const std::string bueno = Fichero("TALVO v4.2", {"** Seccion.", "Datos Generales.", "*[S] Edificio Titulo.", "T"});
  for (const char* cabecera : {"*Version\r\nTALVO v4.2\r\n", "*[S] Version\r\nTALVO_v2.1\r\n"})
    for (const std::string roto : {"base"}) {
      SCOPED_TRACE(std::string(cabecera) + roto);
      pruebas::TempDir dir;
      const std::string malo = std::string(cabecera) + "** Seccion.\r\nDatos Generales.\r\n";
      pruebas::writeFile(dir / "casa.txt", roto == "base" ? malo : bueno);
      pruebas::writeFile(dir / "casa_M.txt", roto == "base" ? bueno : malo);
      platform::RecordingDialog rec;
      EstadoPrograma estado;
      ProyectoAnterior(estado);
      Edificio* antes = estado.EdificioActivo();
      int calculos = 0;
      const auto r = lector::AbreProyecto(estado, dir / "casa.txt", SinCalculo(&calculos));
      EXPECT_FALSE(r.abierto);
      EXPECT_EQ(estado.EdificioActivo(), antes);
      EXPECT_EQ(antes->GetDatosGenerales().Edificio_Titulo, "anterior");
      EXPECT_EQ(antes->NumRecintos(), 1);
      EXPECT_EQ(estado.GestorEdificios->m_nuevo, nullptr);
      EXPECT_EQ(estado.NotasVisitas[0], "nota anterior");
      EXPECT_EQ(estado.FechaProyecto, "01/01/2020");
      EXPECT_EQ(estado.FicheroProyecto, "/proyectos/anterior.xml");
      EXPECT_EQ(calculos, 0);
      ASSERT_EQ(rec.messages.size(), 2u);  // the notice on old files, then why not
      const std::string& porque = rec.messages[1].text;
      EXPECT_TRUE(Contiene(porque, roto == "base" ? "casa.txt'" : "casa_M.txt'")) << porque;
      EXPECT_TRUE(Contiene(porque, "El proyecto abierto no cambia")) << porque;
      EXPECT_TRUE(
          Contiene(porque, std::string(cabecera).starts_with("*Version") ? "no da su versión" : "(\"TALVO_v2.1\")"))
          << porque;
    }

  pruebas::TempDir dir;
  pruebas::writeFile(dir / "casa.txt", Fichero("TALVO v4.2", {"** Seccion.", "Datos Generales.", "*[S] Fecha.", "hoy",
                                                              "*[S] Edificio Titulo.", "T"}));
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  ProyectoAnterior(estado);
  ASSERT_TRUE(lector::AbreProyecto(estado, dir / "casa.txt", SinCalculo()).abierto);
  EXPECT_EQ(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "T");
  EXPECT_TRUE(Contiene(rec.texts().back(), "Línea 6 (\"*[S] Fecha.\"): 'hoy' no es una fecha válida"))
      << rec.texts().back();
}

// The improved building's file never refuses the base: one that is no regular file (a FIFO,
// which would hang the opening, or a folder) is not opened, and one that cannot be read
// (garbage, UTF-16, a version of no reader, a file that is no project) leaves the base to
// open alone, each told with its reason, for a text project and a project file alike.
TEST(LectorTexto, TheImprovedBuildingsFileNeverRefusesTheBase) {
  const std::string txt = Fichero("TALVO v4.2", {"** Seccion.", "Datos Generales.", "*[S] Edificio Titulo.", "Base"});
  const std::string xml = pruebas::readFile(pruebas::fixtures() / "project" / "lector" / "casa.xml");
  using Pon = std::function<void(const std::filesystem::path&)>;
  const auto escribe = [](std::string bytes) -> Pon {
    return [bytes](const std::filesystem::path& p) { pruebas::writeFile(p, bytes); };
  };
  struct Caso {
    const char* que;
    Pon txt, xml;
    const char *dice, *diceXml;
  };
  const Caso casos[] = {
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "no es un fichero normal",
       "no es un fichero normal"},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
       [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "es una carpeta",
       "es una carpeta"},
      {"garbage",
       escribe("\x01\x02\xFF"
               "basura"),
       escribe("\x01\x02\xFF"
               "basura"),
       "no es un proyecto", "No se ha podido leer el fichero del edificio mejorado"},
      {"UTF-16", escribe(std::string("\xFF\xFE*\0[\0S\0]\0", 10)), escribe(std::string("\xFF\xFE<\0?\0x\0", 8)),
       "está en UTF-16", "No se ha podido leer el fichero del edificio mejorado"},
      {"another version", escribe(Fichero("TALVO_v2.1", {})),
       escribe("<?xml version=\"1.0\"?><DatosEnergeticosDelEdificio/>"), "(\"TALVO_v2.1\")",
       "No contiene los datos del proyecto"},
      {"no version", escribe("*Version\r\nTALVO v4.2\r\n"), escribe("<otro/>"), "no da su versión",
       "No se ha podido leer el fichero del edificio mejorado"},
  };
  for (const Caso& c : casos)
    for (const std::string ext : {".txt", ".xml"}) {
      SCOPED_TRACE(std::string(c.que) + " " + ext);
      pruebas::TempDir dir;
      pruebas::writeFile(dir / ("casa" + ext), ext == ".txt" ? txt : xml);
      (ext == ".txt" ? c.txt : c.xml)(dir / ("casa_M" + ext));
      platform::RecordingDialog rec;
      EstadoPrograma estado;
      ProyectoAnterior(estado);
      const auto r = lector::AbreProyecto(estado, dir / ("casa" + ext), SinCalculo());
      ASSERT_TRUE(r.abierto) << ::testing::PrintToString(rec.texts());
      EXPECT_FALSE(r.dosEdificios);
      EXPECT_EQ(estado.GestorEdificios->m_nuevo, nullptr);
      EXPECT_NE(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "anterior");
      ASSERT_FALSE(rec.messages.empty());
      const std::string& avisos = rec.messages.back().text;
      EXPECT_TRUE(Contiene(avisos, "casa_M" + ext + "'")) << avisos;
      EXPECT_TRUE(Contiene(avisos, ext == ".txt" ? c.dice : c.diceXml)) << avisos;
      EXPECT_TRUE(Contiene(avisos, "se abre solo el edificio base")) << avisos;
    }
  // The base itself a FIFO: refused, never waited on.
  pruebas::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "casa.xml").c_str(), 0600), 0);
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  ProyectoAnterior(estado);
  EXPECT_FALSE(lector::AbreProyecto(estado, dir / "casa.xml", SinCalculo()).abierto);
  EXPECT_TRUE(Contiene(rec.texts().back(), "no es un fichero normal")) << rec.texts().back();
  EXPECT_EQ(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "anterior");
}

// An improved building that names another town is placed in the base's, told, for a text
// project and a project file alike: the improvements compare one climate.
TEST(LectorTexto, TheImprovedBuildingTakesTheBasesPlace) {
  const std::string xml = pruebas::readFile(pruebas::fixtures() / "project" / "lector" / "casa.xml");
  const std::string xmlM = pruebas::readFile(pruebas::fixtures() / "project" / "lector" / "casa_M.xml");
  const auto lugar = [](const std::string& ciudad, const std::string& provincia) {
    return std::vector<std::string>{"** Seccion.",        "Datos Geograficos/obstaculos remotos.",
                                    "*[S] Ciudadxml.",    ciudad,
                                    "*[S] Provinciaxml.", provincia};
  };
  const auto enBurgos = [](std::string s) {
    s = s.replace(s.find("<Provincia name=\"Madrid\"/>"), 26, "<Provincia name=\"Burgos\"/>");
    return s.replace(s.find("<Ciudad name=\"Getafe\"/>"), 23, "<Ciudad name=\"Burgos\"/>");
  };
  struct Caso {
    std::string ext, base, mejorado;
  };
  const Caso casos[] = {
      {".txt", Fichero("TALVO v4.2", lugar("Sevilla", "Sevilla")), Fichero("TALVO v4.2", lugar("Burgos", "Burgos"))},
      {".xml", xml, enBurgos(xmlM)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ext);
    pruebas::TempDir dir;
    pruebas::writeFile(dir / ("casa" + c.ext), c.base);
    pruebas::writeFile(dir / ("casa_M" + c.ext), c.mejorado);
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    ProyectoAnterior(estado);
    ASSERT_TRUE(lector::AbreProyecto(estado, dir / ("casa" + c.ext), SinCalculo()).abierto);
    const GestorEdifActivo& g = *estado.GestorEdificios;
    ASSERT_NE(g.m_nuevo, nullptr);
    EXPECT_EQ(g.m_nuevo->GetLocalizacion(), g.m_viejo->GetLocalizacion());
    EXPECT_NE(g.m_viejo->GetLocalizacion().Ciudad, "Burgos");
    EXPECT_TRUE(Contiene(rec.texts().back(), "El edificio mejorado está en Burgos (Burgos) y el edificio base en "))
        << rec.texts().back();
    // Saved and reopened, the pair stays in one place, without a word on it.
    ControlesVentanaPrincipal controles;
    controles.Fecha = estado.FechaProyecto;
    std::filesystem::create_directories(dir / "g");
    ASSERT_TRUE(GuardaProyecto(estado, dir / "g" / "par.xml", controles));
    platform::RecordingDialog otroRec;
    EstadoPrograma otro;
    ProyectoAnterior(otro);
    ASSERT_TRUE(lector::AbreProyecto(otro, dir / "g" / "par.xml", SinCalculo()).abierto);
    ASSERT_NE(otro.GestorEdificios->m_nuevo, nullptr);
    EXPECT_EQ(otro.GestorEdificios->m_nuevo->GetLocalizacion().Ciudad, g.m_viejo->GetLocalizacion().Ciudad);
    for (const std::string& t : otroRec.texts()) EXPECT_FALSE(Contiene(t, "El edificio mejorado está en")) << t;
  }
}

// A byte-order mark and the line ends of any system are read; a UTF-16 file is named as
// such; a refusal quotes one short line at most; an empty improved building's file leaves
// the base building to open alone, told.
TEST(LectorTexto, EncodingsAndLineEnds) {
  const std::string crlf = Fichero(
      "TALVO v4.2", {"** Seccion.", "Datos Generales.", "*[S] Edificio Titulo.", "Casa", "*[S] Fecha.", "02/03/2001"});
  std::string cr = crlf;
  cr.erase(std::remove(cr.begin(), cr.end(), '\n'), cr.end());
  std::string lf = crlf;
  lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
  for (const std::string& bytes : {"\xEF\xBB\xBF" + crlf, cr, "\xEF\xBB\xBF" + cr, lf}) {
    SCOPED_TRACE(bytes.substr(0, 20));
    pruebas::TempDir dir;
    pruebas::writeFile(dir / "casa.txt", bytes);
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    ProyectoAnterior(estado);
    ASSERT_TRUE(lector::AbreProyecto(estado, dir / "casa.txt", SinCalculo()).abierto) << rec.texts().back();
    EXPECT_EQ(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "Casa");
    EXPECT_EQ(estado.FechaProyecto, "02/03/2001");
  }

  std::string utf16 = "\xFF\xFE";
  for (char c : crlf) utf16 += std::string{c, '\0'};
  std::string sinMarca = utf16.substr(2);
  std::string basura(15000, 'x');  // one line of 15 000 characters
  struct Caso {
    std::string bytes;
    const char* aviso;
  };
  const Caso casos[] = {
      {utf16, "está en UTF-16"},
      {sinMarca, "está en UTF-16"},
      {basura, "no es un proyecto: su primera línea es \"xxxx"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aviso);
    pruebas::TempDir dir;
    pruebas::writeFile(dir / "casa.txt", c.bytes);
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    ProyectoAnterior(estado);
    EXPECT_FALSE(lector::AbreProyecto(estado, dir / "casa.txt", SinCalculo()).abierto);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_TRUE(Contiene(rec.messages[0].text, c.aviso)) << rec.messages[0].text;
    EXPECT_LT(rec.messages[0].text.size(), 400u);
    EXPECT_EQ(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "anterior");
  }

  for (const char* vacio : {"", "\r\n\r\n"}) {
    pruebas::TempDir dir;
    pruebas::writeFile(dir / "casa.txt", crlf);
    pruebas::writeFile(dir / "casa_M.txt", vacio);
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    ProyectoAnterior(estado);
    const auto r = lector::AbreProyecto(estado, dir / "casa.txt", SinCalculo());
    ASSERT_TRUE(r.abierto);
    EXPECT_FALSE(r.dosEdificios);
    EXPECT_EQ(estado.GestorEdificios->m_nuevo, nullptr);
    EXPECT_EQ(estado.EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "Casa");
    EXPECT_TRUE(Contiene(rec.texts().back(),
                         "'casa_M.txt' está vacío y no se ha podido leer: se abre solo el "
                         "edificio base"))
        << rec.texts().back();
  }
}

// Silent drops are told: a section whose name the format does not know, whole.
TEST(LectorTexto, UnknownSectionIsTold) {
  const Leido l = Lee(Fichero("TALVO v2.4", {"** Seccion.", "Muros. ", "*[I] Numero Recinto.", "1",
                                             "*[I] Numero Muros ext.", "1", "*[F] Muro ext. sur m2.", "40"}),
                      "TALVO v2.4");
  EXPECT_EQ(l.e->GetRecinto(0)->AreaMuroExt[0][AreaS], 0.0f);
  EXPECT_TRUE(Contiene(Todos(l.r.avisos),
                       "Línea 4 (\"** Seccion.\"): la sección \"Muros. \" no es ninguna de las "
                       "que se leen"))
      << Todos(l.r.avisos);
}

TEST(LectorTexto, ProjectWithCompanionOpensBothBuildings) {
  pruebas::TempDir dir;
  pruebas::writeFile(
      dir / "casa.txt",
      Fichero("TALVO v4.2", {"** Seccion.", "Datos Generales.", "*[S] Edificio Titulo.", "Base", "*[S] Fecha.",
                             "02/03/2001", "** Seccion.", "Datos Geograficos/obstaculos remotos.", "*[S] Ciudadxml.",
                             "Burjasot", "*[S] Provinciaxml.", "Valencia/València"}));
  pruebas::writeFile(dir / "casa_M.txt",
                     Fichero("TALVO v2.3", {"** Seccion.", "Datos Generales.", "*[S] Edificio Titulo.", "Mejorado",
                                            "*[S] Fecha.", "04/05/2006"}));
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  ProyectoAnterior(estado);
  int calculos = 0;
  const auto r = lector::AbreProyecto(estado, dir / "casa.txt", SinCalculo(&calculos));
  ASSERT_TRUE(r.abierto);
  EXPECT_TRUE(r.dosEdificios);
  EXPECT_EQ(calculos, 2);
  const GestorEdifActivo& g = *estado.GestorEdificios;
  EXPECT_EQ(estado.EdificioActivo(), g.m_nuevo.get());
  EXPECT_EQ(g.m_viejo->GetDatosGenerales().Edificio_Titulo, "Base");
  EXPECT_EQ(g.m_nuevo->GetDatosGenerales().Edificio_Titulo, "Mejorado");
  // The improved building starts from the base building's place.
  EXPECT_EQ(g.m_nuevo->GetLocalizacion().Ciudad, "Burjassot");
  EXPECT_EQ(g.m_viejo->GetDatosGenerales().Fecha, "02/03/2001");
  EXPECT_EQ(estado.FechaProyecto, "04/05/2006");  // the picker holds the date read last
  EXPECT_EQ(estado.NotasVisitas[0], "No se han realizado pruebas ni comporbaciones");
  EXPECT_EQ(estado.FicheroProyecto, dir / "casa.txt");
  ASSERT_EQ(rec.messages.size(), 2u) << rec.texts().back();
  EXPECT_TRUE(Contiene(rec.messages[0].text, "anteriores versiones"));
  // Each building's hot water, from its typologies.
  EXPECT_TRUE(Contiene(rec.messages[1].text, "\n- Edificio mejorado: El fichero no da el consumo diario de ACS"))
      << rec.messages[1].text;
}

// A dwelling of an old file certified as soon as it is opened, through the core,
// has the hot water the general data page gives it from its typologies.
// The text pair's improved building follows the XML pair's rule on letter case: on a disk that
// folds it, the file as the disk spells it opens, and two spellings with none exact are told
// (which is the project's is not guessed); on a disk that tells it apart, one file spelt only
// otherwise is, as an older version's pair without stamps, the pair's, told; two are told, and
// the base opens alone. It was dropped without a word.
TEST(LectorTexto, TheCompanionSpeltInOtherLetterCaseFollowsThePairsRule) {
  const std::string base = Fichero("TALVO v4.2", {"** Seccion.", "Datos Generales.", "*[S] Edificio Titulo.", "Base"});
  const std::string mejorado =
      Fichero("TALVO v4.2", {"** Seccion.", "Datos Generales.", "*[S] Edificio Titulo.", "Mejorado"});
  const struct {
    bool pliega;  // the disk folds letter case
    std::vector<const char*> nombres;
    bool abreMejorado;
    const char* dice;  // "" for no word on letter case
  } casos[] = {
      {true, {"CASA_M.TXT"}, true, ""},
      {true, {"casa_m.txt"}, true, ""},
      {true, {"CASA_M.TXT", "casa_m.txt"}, false, "solo se distinguen por mayúsculas y minúsculas"},
      {false, {"CASA_M.TXT"}, true, "está escrito 'CASA_M.TXT' y no 'casa_M.txt': se abre como su edificio mejorado"},
      {false, {"CASA_M.TXT", "casa_m.txt"}, false, "solo se distinguen por mayúsculas y minúsculas"},
      {false, {"casa_M.txt"}, true, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.pliega ? "folding, " : "keeping, ") + c.nombres.front());
    pruebas::TempDir dir;
    pruebas::writeFile(dir / "casa.txt", base);
    for (const char* n : c.nombres) pruebas::writeFile(dir / n, mejorado);
    if (c.pliega)
      platform::fileSystemCalls().findsName = [](const char* nombre) {
        const std::filesystem::path p(nombre);
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(p.parent_path(), ec))
          if (platform::equalsIgnoreCase(e.path().filename().string(), p.filename().string())) return true;
        return false;
      };
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    ProyectoAnterior(estado);
    const auto r = lector::AbreProyecto(estado, dir / "casa.txt", SinCalculo());
    platform::restoreFileSystemCalls();
    ASSERT_TRUE(r.abierto);
    EXPECT_EQ(r.dosEdificios, c.abreMejorado);
    std::string todo;
    for (const std::string& t : rec.texts()) todo += t + "\n";
    if (*c.dice) {
      EXPECT_TRUE(Contiene(todo, c.dice)) << todo;
      EXPECT_EQ(Contiene(todo, "se abre solo el edificio base"), !c.abreMejorado) << todo;
    } else {
      EXPECT_FALSE(Contiene(todo, "mayúsculas")) << todo;
    }
  }
}

TEST(LectorTexto, DwellingCertifiedRightAfterTheImportHasItsHotWater) {
  pruebas_demanda::ProgramaCompleto programa;
  pruebas::TempDir dir;
  std::filesystem::copy_file(Fixture("v24.txt"), dir / "antiguo.txt");
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  estado.CarpetaPrograma = programa.path();
  ASSERT_TRUE(lector::AbreProyecto(estado, dir / "antiguo.txt").abierto) << rec.texts().back();
  Edificio& e = *estado.EdificioActivo();
  const float litros = edificio::CalculaFigurasACS(e).demanda;
  ASSERT_GT(litros, 0.0f);
  EXPECT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, litros);
  EXPECT_TRUE(Contiene(rec.texts().back(),
                       "se toma el de sus tipologías de vivienda, " + platform::formatFixed(litros, 0) + " litros/día"))
      << rec.texts().back();

  ASSERT_FALSE(resultados::Certifica(estado).abortado);
  const BaseCalculo& bc = e.GetCalculo()->GetBaseCalculo();
  double anual = 0;
  for (std::size_t m = 1; m <= 12; ++m) anual += bc.Mes(MensualBC::DemandaACS)[m];
  EXPECT_GT(anual, 0.0);
}

// An old project keeps the latitude it holds; its town gives only the zones (MENDED: the
// town table's latitude took its place, as for the current files).
TEST(LectorTexto, TheLatitudReadStays) {
  pruebas_demanda::ProgramaCompleto programa;
  pruebas::TempDir dir;
  const std::string v24 = pruebas::readFile(Fixture("v24.txt"));
  const std::string de = "*[F] Latitud.\r\n39,47\r\n";
  ASSERT_NE(v24.find(de), std::string::npos);
  std::string texto = v24;
  texto.replace(texto.find(de), de.size(), "*[F] Latitud.\r\n39,51\r\n");
  pruebas::writeFile(dir / "antiguo.txt", texto);
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  estado.CarpetaPrograma = programa.path();
  ASSERT_TRUE(lector::AbreProyecto(estado, dir / "antiguo.txt").abierto);
  EXPECT_FLOAT_EQ(estado.EdificioActivo()->GetLocalizacion().latitud, 39.51f);
  // A degree or more from its town's (a lost sign, a lost digit) is no latitude of that town:
  // the table's stays, told.
  for (const char* lejana : {"-39,47", "3,947", "41,0"}) {
    SCOPED_TRACE(lejana);
    texto = v24;
    texto.replace(texto.find(de), de.size(), std::string("*[F] Latitud.\r\n") + lejana + "\r\n");
    pruebas::writeFile(dir / "antiguo.txt", texto);
    rec.messages.clear();
    ASSERT_TRUE(lector::AbreProyecto(estado, dir / "antiguo.txt").abierto);
    const float latitud = estado.EdificioActivo()->GetLocalizacion().latitud;
    EXPECT_NEAR(latitud, 39.47f, 0.05f);
    EXPECT_TRUE(Contiene(rec.texts().back(), "no es la de Valencia")) << rec.texts().back();
  }
}

// Opening an old project and saving it gives a current file that opens to the same building.
// Control characters a project file cannot hold are told and dropped on reading, so two
// names that differ only by one are one name from the start and the first save is stable.
TEST(LectorTexto, ControlCharactersAreToldAndDropped) {
  const Leido l =
      Lee(Fichero("TALVO v5.0", {"** Seccion.", "Datos Generales.", "*[S] Edificio Titulo.", "Casa\x01 vieja\v\x1f"}),
          "TALVO v5.0");
  const DatosGenerales dg = l.e->GetDatosGenerales();
  EXPECT_EQ(dg.Edificio_Titulo, "Casa vieja");
  EXPECT_TRUE(Contiene(Todos(l.r.avisos), "3 caracteres de control que el proyecto no admite")) << Todos(l.r.avisos);
  EXPECT_FALSE(Contiene(
      Todos(Lee(Fichero("TALVO v5.0", {"** Seccion.", "Datos Generales.", "*[S] Edificio Titulo.", "Casa\tvieja"}),
                "TALVO v5.0")
                .r.avisos),
      "caracteres de control"));
}

// The figures of a certification, each finite.
struct Cifras {
  float calefaccion = 0, refrigeracion = 0, ep = 0, co2 = 0;
  std::string letras;
};
Cifras Certifica(EstadoPrograma& estado) {
  const resultados::ResultadoCertificacion r = resultados::Certifica(estado);
  EXPECT_FALSE(r.abortado) << (r.mensajes.empty() ? "" : r.mensajes[0].texto);
  const BaseCalculo& b = estado.EdificioActivo()->GetCalculo()->GetBaseCalculo();
  Cifras c{b.Mes(MensualBC::DemandaCalefaccion)[0], b.Mes(MensualBC::DemandaRefrigeracion)[0], b.SumaEPNoRenovable,
           b.SumaEmisiones, b.LetraEPTotal + "/" + b.LetraEmiTotal};
  for (float v : {c.calefaccion, c.refrigeracion, c.ep, c.co2}) EXPECT_TRUE(std::isfinite(v));
  return c;
}
void Iguales(const Cifras& a, const Cifras& b) {
  EXPECT_FLOAT_EQ(a.calefaccion, b.calefaccion);
  EXPECT_FLOAT_EQ(a.refrigeracion, b.refrigeracion);
  EXPECT_FLOAT_EQ(a.ep, b.ep);
  EXPECT_FLOAT_EQ(a.co2, b.co2);
  EXPECT_EQ(a.letras, b.letras);
}
// The old file `bytes` opened and certified, then saved, reopened and certified again.
// `nombre`: the name it is opened under ("antiguo.txt", or a project file's).
std::pair<Cifras, Cifras> CertificaYReabre(const std::string& bytes, std::string* avisos = nullptr,
                                           const std::string& nombre = "antiguo.txt") {
  pruebas_demanda::ProgramaCompleto programa;
  pruebas::TempDir dir;
  pruebas::writeFile(dir / nombre, bytes);
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  estado.CarpetaPrograma = programa.path();
  EXPECT_TRUE(lector::AbreProyecto(estado, dir / nombre).abierto) << (rec.texts().empty() ? "" : rec.texts().back());
  if (avisos)
    for (const std::string& t : rec.texts()) *avisos += t + "\n";
  const Cifras antes = Certifica(estado);
  ControlesVentanaPrincipal controles;
  controles.Fecha = estado.FechaProyecto;
  EXPECT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles));
  EstadoPrograma otro;
  otro.CarpetaPrograma = programa.path();
  EXPECT_TRUE(lector::AbreProyecto(otro, dir / "casa.xml").abierto) << rec.texts().back();
  return {antes, Certifica(otro)};
}
std::string Cambia(std::string texto, const std::string& de, const std::string& a) {
  const std::size_t p = texto.find(de);
  EXPECT_NE(p, std::string::npos) << de;
  return p == std::string::npos ? texto : texto.replace(p, de.size(), a);
}

// What an import certifies is what it saves: the zones of a file merged into the one zone
// the project file holds, the types beyond a family's count dropped, an impossible U
// replaced; each told at the import, and the same figures after saving and reopening.
TEST(LectorTexto, WhatTheImportCertifiesIsWhatItSaves) {
  const std::string v24 = pruebas::readFile(Fixture("v24.txt"));
  const std::string u = "*[F] U Muro ext. W/m2K.\r\n0,6\r\n";
  const std::string kTiposMuro =
      "*[I] Numero Muros ext.\r\n2\r\n*[F] Muro ext. sur m2.\r\n60\r\n*[F] U Muro ext. W/m2K.\r\n0,3\r\n"
      "*[I] Numero Muros ext.\r\n3\r\n*[F] Muro ext. este m2.\r\n40\r\n*[F] U Muro ext. W/m2K.\r\n2\r\n";
  struct Caso {
    const char* que;
    std::string bytes;
    const char* aviso;
  };
  const Caso casos[] = {
      {"three zones", pruebas::readFile(Fixture("v20.txt")),
       "El fichero tiene 3 recintos y el proyecto guarda un solo"},
      {"a wall count short of its types",
       Cambia(v24, u,
              u + "*[I] Numero Muros ext.\r\n2\r\n*[F] Muro ext. sur m2.\r\n60\r\n*[F] U Muro ext. "
                  "W/m2K.\r\n0,3\r\n"),
       "el fichero declara 1 tipo de muro exterior y da datos del tipo 2"},
      // A count after its types, wherever it stands, drops the types beyond it.
      {"a wall count of 1 after three types",
       Cambia(Cambia(v24, "Muros.\r\n*[I] Numero total tipos Muros ext.\r\n1\r\n", "Muros.\r\n"), u,
              u + kTiposMuro + "*[I] Numero total tipos Muros ext.\r\n1\r\n"),
       "Hay datos del tipo 2 de muro exterior y el edificio tiene 1 tipo: se descartan"},
      {"a wall count of 0 after three types",
       Cambia(Cambia(v24, "Muros.\r\n*[I] Numero total tipos Muros ext.\r\n1\r\n", "Muros.\r\n"), u,
              u + kTiposMuro + "*[I] Numero total tipos Muros ext.\r\n0\r\n"),
       "Hay datos del tipo 1 de muro exterior y el edificio no tiene ninguno"},
      {"a roof count of 1 after two types",
       Cambia(v24, "*[I] Numero Cubierta Otras.",
              "*[I] Numero Cubierta Hz.\r\n2\r\n*[F] Cubierta horiz. sol m2.\r\n30\r\n*[I] Numero total tipos "
              "Cubierta Hz.\r\n1\r\n*[I] Numero Cubierta Otras."),
       "Hay datos del tipo 2 de cubierta horizontal y el edificio tiene 1 tipo"},
      // The inclined roof after a numbering line that cannot be read went into type 2 of the line before.
      {"an inclined roof number that is no number",
       Cambia(v24, "*[I] Numero Cubierta Otras.",
              "*[I] Numero Cubierta Hz.\r\n2\r\n*[I] Numero Cubierta Incl.\r\nuno\r\n*[F] Cubierta incl. sur "
              "m2.\r\n50\r\n*[I] Numero Cubierta Otras."),
       "'uno' no es un número entero válido; se descartan los datos de cubierta inclinada que le siguen"},
      {"a wall U of -5", Cambia(v24, u, "*[F] U Muro ext. W/m2K.\r\n-5\r\n"), "se toma 1 W/m2K"},
      {"a wall U of 1e30", Cambia(v24, u, "*[F] U Muro ext. W/m2K.\r\n1e30\r\n"), "se toma 1 W/m2K"},
      // Only a part of a figure: told, and read as the 0 the message states.
      {"a wall U of 3 m x 4 m", Cambia(v24, u, "*[F] U Muro ext. W/m2K.\r\n3 m x 4 m\r\n"),
       "'3 m x 4 m' no es un solo número (escriba el resultado de la multiplicación); se lee 0."},
      {"a wall U of 10/12", Cambia(v24, u, "*[F] U Muro ext. W/m2K.\r\n10/12\r\n"),
       "'10/12' no es un solo número (escriba un solo valor); se lee 0."},
      {"a wall U of 10-12", Cambia(v24, u, "*[F] U Muro ext. W/m2K.\r\n10-12\r\n"),
       "'10-12' no es un solo número (escriba un solo valor); se lee 0."},
      {"a wall U of 2 1/2", Cambia(v24, u, "*[F] U Muro ext. W/m2K.\r\n2 1/2\r\n"),
       "'2 1/2' no es un solo número (escriba la fracción con decimales); se lee 0."},
  };
  std::optional<Cifras> conUno, conCero;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::string avisos;
    const auto [antes, despues] = CertificaYReabre(c.bytes, &avisos);
    EXPECT_TRUE(Contiene(avisos, c.aviso)) << avisos;
    Iguales(antes, despues);
    if (Contiene(c.aviso, "1 W/m2K")) {
      // Certified as the value the message states.
      if (!conUno) conUno = CertificaYReabre(Cambia(v24, u, "*[F] U Muro ext. W/m2K.\r\n1\r\n")).first;
      Iguales(antes, *conUno);
    }
    if (Contiene(c.aviso, "se lee 0")) {
      if (!conCero) conCero = CertificaYReabre(Cambia(v24, u, "*[F] U Muro ext. W/m2K.\r\n0\r\n")).first;
      Iguales(antes, *conCero);
    }
  }
}

// The project file's own figures beyond their entry's range (a wall of 1e30 m2, a U of
// 99 999, a window 1e30 m wide, a glass U of -1, a solar factor "nan") certify as the file that gives
// the value the message states, before and after reopening.
TEST(LectorTexto, AProjectFilesFigureBeyondItsEntryCertifiesAsTheStatedValue) {
  // `elemento` (an element, or an element's attribute "elemento atributo") of `fichero` given `valor`.
  const auto con = [](const std::string& fichero, const std::string& elemento, const std::string& valor) {
    const std::string texto = pruebas::readFile(pruebas::fixtures() / "edificios" / fichero);
    const std::size_t blanco = elemento.find(' ');
    const std::string de =
        blanco == std::string::npos ? "<" + elemento + " name=\"" : elemento.substr(blanco + 1) + "=\"";
    const std::size_t p = blanco == std::string::npos
                              ? texto.find(de)
                              : texto.find(de, texto.find("<" + elemento.substr(0, blanco) + " "));
    EXPECT_NE(p, std::string::npos) << elemento;
    const std::size_t v = p + de.size();
    return texto.substr(0, v) + valor + texto.substr(texto.find('"', v));
  };
  struct Caso {
    const char *fichero, *elemento, *valor, *tomado, *aviso;
    const char* rotulo = nullptr;  // how the message names it, where not the element's own caption
  };
  const Caso casos[] = {
      {"casa_D3.xml", "Muro_ext_sur_m2", "1e30", "0", "se toma un valor de: 0 m2"},
      {"casa_D3.xml", "Muro_ext_sur_m2", "-1", "0", "se toma un valor de: 0 m2"},
      {"casa_D3.xml", "U_Muro_ext_W_m2K", "99999", "1", "se toma un valor de: 1 W/m2K"},
      {"casa_D3.xml", "U_Muro_ext_W_m2K", "nan", "1", "que no es un número: El coeficiente de transferencia de calor"},
      {"casa_D3.xml", "Ancho_m", "1e30", "0", "se toma un valor de: 0 m", "Ancho (m) (grupo \"Grupo_1\")"},
      {"casa_D3.xml", "U_cristal_W_m2K", "-1", "5", "se toma un valor de: 5 W/m2K",
       "U vidrio (W/m2K) (grupo \"Grupo_1\")"},
      {"casa_D3.xml", "FS_cristal_tanto_por_uno", "nan", "0,8", "se toma un valor de: 0,8",
       "Factor solar (tanto por uno) (grupo \"Grupo_1\")"},
      // A tertiary building's lighting, which its rating rests on: what a blank takes, the use's
      // preset (an office's 4,5 W/m2 and VEEI 5).
      {"oficina_C2.xml", "Iluminacion EPotIluMax", "1e30", "4,5", "se toma un valor de: 4,5 W/m2"},
      {"oficina_C2.xml", "Iluminacion VEII", "-1", "5", "se toma un valor de: 5 W/m2 por cada 100 lux"},
      // The use's maxima (a slip of 4,5 took 0: the office certified without lighting) and the
      // panels' peak, which the reader once took whole.
      {"oficina_C2.xml", "Valores_Maximos Iluminacion", "45", "4,5", "se toma un valor de: 4,5 W/m2"},
      {"oficina_C2.xml", "Valores_Maximos Equipos", "1e30", "4,5", "se toma un valor de: 4,5 W/m2"},
      {"oficina_C2.xml", "PotPico_FV", "1e30", "0", "se toma un valor de: 0 kWp"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fichero) + " " + c.elemento + " = " + c.valor);
    std::string avisos;
    const auto [importado, reabierto] = CertificaYReabre(con(c.fichero, c.elemento, c.valor), &avisos, "proyecto.xml");
    // Named as its page shows it, never by the file's element.
    const std::string rotulo = c.rotulo ? c.rotulo : lector::NombreDeCampo(c.elemento);
    EXPECT_TRUE(Contiene(avisos, "El campo '" + rotulo + "' tiene el valor " + c.valor)) << avisos;
    EXPECT_TRUE(Contiene(avisos, c.aviso)) << avisos;
    Iguales(importado, reabierto);
    Iguales(importado, CertificaYReabre(con(c.fichero, c.elemento, c.tomado), nullptr, "proyecto.xml").first);
  }
}

// The certification refuses a building with a number that is none, naming it, as the
// window's check does: no figure of it is ever shown.
TEST(LectorTexto, CertificationRefusesANumberThatIsNone) {
  pruebas_demanda::ProgramaCompleto programa;
  pruebas::TempDir dir;
  std::filesystem::copy_file(Fixture("v24.txt"), dir / "antiguo.txt");
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  estado.CarpetaPrograma = programa.path();
  ASSERT_TRUE(lector::AbreProyecto(estado, dir / "antiguo.txt").abierto);
  estado.EdificioActivo()->GetComposicion(0)->U = std::numeric_limits<float>::infinity();
  const resultados::ResultadoCertificacion r = resultados::Certifica(estado);
  EXPECT_TRUE(r.abortado);
  ASSERT_FALSE(r.mensajes.empty());
  EXPECT_EQ(
      r.mensajes[0].texto,
      "El campo 'U (W/m2K) (Muros, Ext. Tipo 1)' tiene el valor infinito, que no es un número: corríjalo antes de "
      "calcular");
  EXPECT_FALSE(estado.EdificioActivo()->GetCalculo()->GetBaseCalculo().CalculoCompleto);
}

TEST(LectorTexto, SavedAsCurrentProjectOpensTheSame) {
  for (const char* nombre : {"v24.txt", "v20.txt", "v22.txt"}) {
    SCOPED_TRACE(nombre);
    pruebas::TempDir dir;
    std::filesystem::copy_file(Fixture(nombre), dir / "antiguo.txt");
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    ProyectoAnterior(estado);
    ASSERT_TRUE(lector::AbreProyecto(estado, dir / "antiguo.txt", SinCalculo()).abierto) << rec.texts().back();
    ControlesVentanaPrincipal controles;
    controles.Fecha = estado.FechaProyecto;
    std::filesystem::create_directories(dir / "a");
    std::filesystem::create_directories(dir / "b");
    ASSERT_TRUE(GuardaProyecto(estado, dir / "a" / "casa.xml", controles));
    const std::string primero = pruebas::SinSello(pruebas::readFile(dir / "a" / "casa.xml"));

    EstadoPrograma otro;
    otro.CarpetaPrograma = pruebas::programa();
    ASSERT_TRUE(lector::AbreProyecto(otro, dir / "a" / "casa.xml", SinCalculo()).abierto) << rec.texts().back();
    controles.Fecha = otro.FechaProyecto;
    ASSERT_TRUE(GuardaProyecto(otro, dir / "b" / "casa.xml", controles));
    EXPECT_EQ(pruebas::firstDifference(primero, pruebas::SinSello(pruebas::readFile(dir / "b" / "casa.xml"))), "");
    const Edificio& a = *estado.GestorEdificios->m_viejo;
    const Edificio& b = *otro.GestorEdificios->m_viejo;
    EXPECT_EQ(a.GetConstruccion(), b.GetConstruccion());
    EXPECT_EQ(a.GetVentilacion(), b.GetVentilacion());
    EXPECT_EQ(a.GetLocalizacion(), b.GetLocalizacion());
    EXPECT_EQ(a.NumMateriales(), b.NumMateriales());
    EXPECT_EQ(a.NumHuecos(), b.NumHuecos());
  }
}

// A tertiary text project of zones: a dwelling's presets and no lighting was what it was
// certified on. The use of its largest zone, the outdoor air of all and the lighting
// weighted by floor area are the building's now, said, and the same after reopening; four
// zones certify as the one zone that sums and weighs them.
struct ZonaTexto {
  const char *nombre, *volumen, *suelo, *uso, *control, *caudal, *veei, *limite, *carga;
};
// `vacias`: a value "" is its line with an empty value, not a zone without that line.
std::string Oficina(const std::vector<ZonaTexto>& zonas, bool vacias = false) {
  std::string globales = "Datos Globales.\r\n*[I] Numero total recintos.\r\n" + std::to_string(zonas.size()) + "\r\n";
  for (std::size_t i = 0; i < zonas.size(); ++i) {
    const ZonaTexto& z = zonas[i];
    const std::pair<const char*, const char*> lineas[] = {{"*[I] Numero del recinto.", nullptr},
                                                          {"*[S] Nombre recinto.", z.nombre},
                                                          {"*[F] Volumen total m3.", z.volumen},
                                                          {"*[F] Suelo habitable m3.", z.suelo},
                                                          {"*[S] Uso.", z.uso},
                                                          {"*[S] Control.", z.control},
                                                          {"*[F] Caudal Aire Exterior m3/h.", z.caudal},
                                                          {"*[F] Eficiencia energetica iluminacion proyecto.", z.veei},
                                                          {"*[F] Eficiencia energetica iluminacion HE3.", z.limite},
                                                          {"*[F] Carga iluminacion W/m2.", z.carga}};
    // An empty value: a zone without that line.
    for (const auto& [etiqueta, valor] : lineas)
      if (!valor || *valor || vacias)
        globales += std::string(etiqueta) + "\r\n" + (valor ? valor : std::to_string(i + 1).c_str()) + "\r\n";
  }
  const std::string v20 = pruebas::readFile(Fixture("v20.txt"));
  const std::size_t desde = v20.find("Datos Globales.\r\n"), hasta = v20.find("** Seccion.\r\nHuecos.");
  return v20.substr(0, desde) + globales + v20.substr(hasta);
}

TEST(LectorTexto, ATertiaryProjectIsCertifiedOnItsUseAndLighting) {
  const std::string una = Oficina({{"Oficinas", "1800", "600", "Alta", "12 h", "2400", "3", "8", "14,5"}});
  const std::string cuatro = Oficina({{"Pasillo", "300", "100", "Baja", "8 h", "300", "3", "8", "2"},
                                      {"Oficinas", "900", "300", "Alta", "12 h", "1200", "3", "8", "20"},
                                      {"Sala", "450", "150", "Media", "16 h", "600", "3", "8", "14"},
                                      {"Archivo", "150", "50", "Baja", "24 h", "300", "3", "8", "8"}});
  // (2 x 100 + 20 x 300 + 14 x 150 + 8 x 50) / 600 = 14,5 W/m2; 2400 m3/h over 1800 m3.
  std::optional<Cifras> unaZona;
  for (const std::string* fichero : {&una, &cuatro}) {
    SCOPED_TRACE(fichero == &una ? "one zone" : "four zones");
    const Leido l = Lee(*fichero, "TALVO v2.3");
    const DatosGenerales dg = l.e->GetDatosGenerales();
    EXPECT_EQ(dg.Tipologia_edificio, 8);  // "Terciario 12h Carga interna Alta"
    ASSERT_TRUE(l.r.terciario);
    EXPECT_EQ(l.r.terciario->codigo, "12hA");
    EXPECT_FLOAT_EQ(l.r.terciario->potencia, 14.5f);
    EXPECT_FLOAT_EQ(l.r.terciario->veei, 3.0f);
    EXPECT_FLOAT_EQ(l.r.terciario->veeiLimite, 8.0f);
    EXPECT_FLOAT_EQ(l.r.terciario->renovaciones, 2400.0f / 1800.0f);
    EXPECT_TRUE(Contiene(Todos(l.r.avisos),
                         "se toman las condiciones de uso de \"Terciario 12h Carga interna "
                         "Alta\", las del recinto 'Oficinas'"))
        << Todos(l.r.avisos);

    std::string avisos;
    pruebas_demanda::ProgramaCompleto programa;
    pruebas::TempDir dir;
    pruebas::writeFile(dir / "antiguo.txt", *fichero);
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    estado.CarpetaPrograma = programa.path();
    ASSERT_TRUE(lector::AbreProyecto(estado, dir / "antiguo.txt").abierto);
    const DatosGenerales abierto = estado.EdificioActivo()->GetDatosGenerales();
    EXPECT_FLOAT_EQ(abierto.EPotIluMax, 14.5f);
    EXPECT_FLOAT_EQ(abierto.Iluminacion, 14.5f);
    EXPECT_FLOAT_EQ(estado.EdificioActivo()->GetVentilacion().nrenovventilacion, 2400.0f / 1800.0f);
    const Cifras antes = Certifica(estado);
    EXPECT_GT(estado.EdificioActivo()->GetCalculo()->GetBaseCalculo().Mes(MensualBC::ConsumoIluminacion)[0], 0.0f);
    const auto [importado, reabierto] = CertificaYReabre(*fichero, &avisos);
    Iguales(importado, reabierto);
    Iguales(antes, importado);
    if (unaZona)
      Iguales(importado, *unaZona);
    else
      unaZona = importado;
  }
}

// The use box gives the lighting figures with the lighting page's decimals, not the float's
// digits ("VEEI 3,79999995231628").
TEST(LectorTexto, TheUseMessageGivesTheLightingWithItsPageDecimals) {
  const Leido l = Lee(Oficina({{"Oficinas", "1800", "600", "Alta", "12 h", "2400", "3,8", "8", "14,5"}}), "TALVO v2.3");
  EXPECT_TRUE(Contiene(Todos(l.r.avisos), "VEEI 3,80, VEEI límite 8,00 y 14,50 W/m2")) << Todos(l.r.avisos);
}

// The old file without its place lines (the indexes of its province and town).
std::string SinLugar(const std::string& texto, const std::string& provincia = "", const std::string& ciudad = "") {
  const std::size_t desde = texto.find("*[I] Indice Provincia");
  std::size_t hasta = texto.find("*[I] Indice Ciudad");
  EXPECT_NE(hasta, std::string::npos);
  for (int k = 0; k < 2; ++k) hasta = texto.find("\r\n", hasta) + 2;
  std::string lineas;
  if (!provincia.empty())
    lineas = "*[I] Indice Provincia datos climaticos.\r\n" + provincia +
             "\r\n*[I] Indice Ciudad datos climaticos.\r\n" + ciudad + "\r\n";
  return texto.substr(0, desde) + lineas + texto.substr(hasta);
}

// What a tertiary file's zones do not give is taken from the presets of the use they give
// (or, without a use or a control, from a new zone's "Media" and "16 h"), told field by
// field: each file certifies as the one that gives those presets, before and after reopening.
// A file without its place is told and takes the start-up place, whatever was open before.
TEST(LectorTexto, WhatATertiaryFileDoesNotGiveIsItsUsesPresetsTold) {
  // "Media" for 16 h: 1 renewal an hour, VEEI 5, limit 10, 4,5 W/m2; "Alta": 7, 10, 7,5.
  const ZonaTexto media{"Oficinas", "1800", "600", "Media", "16 h", "1800", "5", "10", "4,5"};
  const ZonaTexto alta{"Oficinas", "1800", "600", "Alta", "12 h", "1800", "7", "10", "7,5"};
  auto sin = [](ZonaTexto z, std::initializer_list<const char * ZonaTexto::*> campos) {
    for (auto c : campos) z.*c = "";
    return z;
  };
  const ZonaTexto sala{"Sala", "600", "200", "Media", "16 h", "900", "3", "8", "12"};
  struct Caso {
    const char* que;
    std::vector<ZonaTexto> zonas, iguales;
    std::vector<const char*> avisos;
  };
  const Caso casos[] = {
      {"no use",
       {sin(media, {&ZonaTexto::uso})},
       {media},
       {"El fichero no da el uso (\"*[S] Uso\") del recinto 'Oficinas': se toma \"Media\"."}},
      {"no control",
       {sin(media, {&ZonaTexto::control})},
       {media},
       {"El fichero no da el control (\"*[S] Control\") del recinto 'Oficinas': se toma \"16 h\"."}},
      {"no outdoor air",
       {sin(alta, {&ZonaTexto::caudal})},
       {alta},
       {"El fichero no da el caudal de aire exterior (\"*[F] Caudal Aire Exterior m3/h\") del recinto 'Oficinas': "
        "se toma el de las condiciones de uso de \"Terciario 12h Carga interna Alta\", 1 renovación por hora de su "
        "volumen."}},
      {"no lighting",
       {sin(alta, {&ZonaTexto::veei, &ZonaTexto::limite, &ZonaTexto::carga})},
       {alta},
       {"El fichero no da el VEEI de la iluminación (\"*[F] Eficiencia energetica iluminacion proyecto\") del "
        "recinto 'Oficinas': se toma el de las condiciones de uso de \"Terciario 12h Carga interna Alta\", 7.",
        "El fichero no da el VEEI límite de la iluminación",
        "El fichero no da la potencia de iluminación (\"*[F] Carga iluminacion W/m2\") del recinto 'Oficinas': se "
        "toma la de las condiciones de uso de \"Terciario 12h Carga interna Alta\", 7,5."}},
      {"nothing but sizes",
       {sin(media, {&ZonaTexto::uso, &ZonaTexto::control, &ZonaTexto::caudal, &ZonaTexto::veei, &ZonaTexto::limite,
                    &ZonaTexto::carga})},
       {media},
       {"no da el uso", "no da el control", "no da el caudal", "no da la potencia"}},
      // A smaller zone without air or lighting weighs in with the presets of the building's use.
      {"a zone without air or lighting",
       {media, sin(sala, {&ZonaTexto::caudal, &ZonaTexto::veei, &ZonaTexto::limite, &ZonaTexto::carga})},
       {media, {"Sala", "600", "200", "Media", "16 h", "600", "5", "10", "4,5"}},
       {"El fichero no da el caudal de aire exterior (\"*[F] Caudal Aire Exterior m3/h\") del recinto 'Sala'",
        "con el caudal de aire exterior de todos, 2400 m3/h"}},
  };
  // Each zone line left out, and the same lines present with an empty value or blanks, or a
  // figure's line with a placeholder that holds no number: a missing value, never a 0.
  for (const Caso& c : casos)
    for (const char* forma : {"left out", "empty", "blank", "placeholder"}) {
      SCOPED_TRACE(std::string(c.que) + ", " + forma);
      std::vector<ZonaTexto> zonas = c.zonas;
      const std::string f = forma;
      if (f == "blank" || f == "placeholder")
        for (ZonaTexto& z : zonas)
          for (auto campo : {&ZonaTexto::uso, &ZonaTexto::control, &ZonaTexto::caudal, &ZonaTexto::veei,
                             &ZonaTexto::limite, &ZonaTexto::carga})
            if (!*(z.*campo)) z.*campo = " ";
      if (f == "placeholder")
        for (ZonaTexto& z : zonas) {
          const std::pair<const char * ZonaTexto::*, const char*> marcas[] = {{&ZonaTexto::caudal, "-"},
                                                                              {&ZonaTexto::veei, "\xE2\x80\x94"},
                                                                              {&ZonaTexto::limite, "N/D"},
                                                                              {&ZonaTexto::carga, "\xC2\xA0"}};
          for (const auto& [campo, marca] : marcas)
            if (std::string(z.*campo) == " ") z.*campo = marca;
        }
      std::string avisos;
      const auto [importado, reabierto] = CertificaYReabre(Oficina(zonas, f != "left out"), &avisos);
      for (const char* a : c.avisos) EXPECT_TRUE(Contiene(avisos, a)) << a << "\n" << avisos;
      EXPECT_FALSE(Contiene(avisos, "no es \"Baja\"")) << avisos;
      EXPECT_FALSE(Contiene(avisos, "no es de 8, 12, 16 ni 24 horas")) << avisos;
      EXPECT_FALSE(Contiene(avisos, "se lee 0")) << avisos;
      Iguales(importado, reabierto);
      Iguales(importado, CertificaYReabre(Oficina(c.iguales)).first);
    }
  // A file without its place is told and certifies as the one that names the start-up place.
  const std::string sinLugar = SinLugar(Oficina({media}));
  {
    std::string avisos;
    const auto [importado, reabierto] = CertificaYReabre(sinLugar, &avisos);
    EXPECT_TRUE(Contiene(avisos, "No se ha identificado la ciudad/provincia")) << avisos;
    Iguales(importado, reabierto);
    Iguales(importado, CertificaYReabre(SinLugar(Oficina({media}), "47", "18")).first);
  }
  // Opened after a project in Burgos, the file without a place is in the start-up place.
  {
    pruebas::TempDir dir;
    pruebas::writeFile(dir / "antiguo.txt", sinLugar);
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    ProyectoAnterior(estado);
    Localizacion burgos = estado.EdificioActivo()->GetLocalizacion();
    burgos.Provincia = burgos.Ciudad = "Burgos";
    burgos.zona_temperatura = "E1";
    estado.EdificioActivo()->SetLocalizacion(burgos);
    ASSERT_TRUE(lector::AbreProyecto(estado, dir / "antiguo.txt", SinCalculo()).abierto);
    EXPECT_EQ(estado.EdificioActivo()->GetLocalizacion().Ciudad, "Valencia");
    EXPECT_EQ(estado.EdificioActivo()->GetLocalizacion().zona_temperatura, "B3");
    EXPECT_TRUE(Contiene(rec.texts().back(), "No se ha identificado la ciudad/provincia")) << rec.texts().back();
  }
  // The placeholders of a zone's record are no file's: 300 m3/h and 20 W/m2 never stand.
  const Leido l = Lee(Oficina(casos[4].zonas), "TALVO v2.3");
  ASSERT_TRUE(l.r.terciario);
  EXPECT_EQ(l.r.terciario->codigo, "16hM");
  EXPECT_FLOAT_EQ(l.r.terciario->renovaciones, 1.0f);
  EXPECT_FLOAT_EQ(l.r.terciario->potencia, 4.5f);
  EXPECT_FLOAT_EQ(l.r.terciario->veei, 5.0f);
  EXPECT_FLOAT_EQ(l.r.terciario->veeiLimite, 10.0f);
}

// An improved building whose largest zone has another use takes the base's, told: the
// improvements compare the same use.
TEST(LectorTexto, TheImprovedBuildingTakesTheBasesUse) {
  pruebas_demanda::ProgramaCompleto programa;
  pruebas::TempDir dir;
  const std::string base = Oficina({{"Sala", "1800", "600", "Alta", "24 h", "1800", "7", "10", "7,5"}});
  const std::string mejorado = Oficina({{"Sala", "1800", "600", "Media", "12 h", "1800", "7", "10", "7,5"}});
  const std::string igual = Oficina({{"Sala", "1800", "600", "Alta", "24 h", "1800", "7", "10", "7,5"}});
  auto abre = [&](const std::string& m, std::string* avisos) {
    pruebas::writeFile(dir / "casa.txt", base);
    pruebas::writeFile(dir / "casa_M.txt", m);
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    estado.CarpetaPrograma = programa.path();
    EXPECT_TRUE(lector::AbreProyecto(estado, dir / "casa.txt").abierto);
    if (avisos) *avisos = rec.texts().back();
    EXPECT_NE(estado.GestorEdificios->m_nuevo, nullptr);
    return std::pair(estado.GestorEdificios->m_nuevo->GetDatosGenerales().Tipologia_edificio, Certifica(estado));
  };
  std::string avisos;
  const auto [uso, cifras] = abre(mejorado, &avisos);
  EXPECT_EQ(uso, 14);  // "Terciario 24h Carga interna Alta"
  EXPECT_TRUE(Contiene(avisos,
                       "Edificio mejorado: El recinto 'Sala' tiene el uso \"Terciario 12h Carga interna "
                       "Media\" y el edificio base \"Terciario 24h Carga interna Alta\": se toman las "
                       "condiciones de uso del edificio base"))
      << avisos;
  Iguales(cifras, abre(igual, nullptr).second);
  // A house as an office's companion is certified on the office's use too.
  const auto [usoCasa, cifrasCasa] = abre(pruebas::readFile(Fixture("v24.txt")), &avisos);
  EXPECT_EQ(usoCasa, 14);
  EXPECT_TRUE(Contiene(avisos, "se toma el uso del edificio base")) << avisos;
}

// What the file's figures add up to, each within its range, is held to the range the
// project file keeps, and what the building cannot hold to its building: told at the import, and
// the same after saving and reopening.
TEST(LectorTexto, SummedExtremesAreHeldAndReopenTheSame) {
  const std::string v24 = pruebas::readFile(Fixture("v24.txt"));
  std::vector<ZonaTexto> bordes(100, {"Nave", "3000000", "900000", "Alta", "24 h", "500000", "20", "20", "40"});
  std::string ventanas;
  for (int g = 1; g <= 1000; ++g)
    ventanas += "*[I] Numero grupo huecos.\r\n" + std::to_string(g) +
                "\r\n*[F] Ancho m.\r\n1\r\n*[F] Alto m.\r\n1\r\n*[I] Numero ventanas norte.\r\n999\r\n";
  struct Caso {
    const char* que;
    std::string bytes;
    const char* aviso;
  };
  const Caso casos[] = {
      // More dwellings than the floor holds: kept and told, the calculation refused until they are
      // corrected (their litres held to their range: they became 9,8e10 on reopening).
      {"a thousand million dwellings",
       Cambia(v24, "*[I] Numero viviendas.\r\n4\r\n", "*[I] Numero viviendas.\r\n1000000000\r\n"),
       "El campo 'Nº de viviendas' de la tipología 1 (con las anteriores) tiene el valor 1000000000, más de lo que "
       "este edificio admite"},
      {"a hundred zones at their edges", Oficina(bordes),
       "El campo 'Suelo habitable (m2)' suma 90000000 m2, más de 900000 m2"},
      {"a thousand groups of 999 windows",
       Cambia(Cambia(v24, "*[I] Numero total grupos huecos definidos.\r\n2\r\n",
                     "*[I] Numero total grupos huecos definidos.\r\n1000\r\n"),
              "** Seccion.\r\nCapas materiales.", ventanas + "** Seccion.\r\nCapas materiales."),
       "'Nº de huecos por orientación' de todos los grupos de huecos (su área, m2)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // What the building cannot hold is kept and refused by the data check: nothing certifies.
    if (Contiene(c.aviso, "admite") || Contiene(c.aviso, "todos los grupos")) {
      const Leido l = Lee(c.bytes, "TALVO v5.0");
      EXPECT_TRUE(Contiene(Todos(l.r.avisos), c.aviso)) << Todos(l.r.avisos);
      EXPECT_NE(edificio::CompruebaCampos(*l.e), "");
      continue;
    }
    std::string avisos;
    const auto [antes, despues] = CertificaYReabre(c.bytes, &avisos);
    EXPECT_TRUE(Contiene(avisos, c.aviso)) << avisos;
    Iguales(antes, despues);
  }
  // The litres within their range; the dwellings and the windows past what the house holds kept,
  // and the calculation refused by their captions.
  const Leido casa = Lee(casos[0].bytes, "TALVO v5.0");
  EXPECT_LE(casa.e->GetDatosGenerales().ConsumoAgua_litros_dia, 10000000.0f);
  EXPECT_NE(edificio::CompruebaCampos(*casa.e).find("'Nº de viviendas'"), std::string::npos);
  const Leido huecos = Lee(casos[2].bytes, "TALVO v5.0");
  double area = 0;
  for (int g = 0; g < huecos.e->NumHuecos(); ++g) {
    const Huecos& h = *huecos.e->GetHuecos(g);
    for (const ColumnaHuecos& col : h.Columnas) area += double(h.Ancho_m) * h.Alto_m * col.NumVentanas();
  }
  EXPECT_GT(area, edificio::AreaEnvolvente(*huecos.e).maximo);
  // Dwellings past their floor's bound (25 where 24 fit, or 7 000) are kept with their litres and
  // the project's hot water: nothing else changes.
  const Leido base = Lee(v24, "TALVO v5.0");
  for (const char* n : {"25", "7000"}) {
    const Leido l =
        Lee(Cambia(v24, "*[I] Numero viviendas.\r\n4\r\n", std::string("*[I] Numero viviendas.\r\n") + n + "\r\n"),
            "TALVO v5.0");
    EXPECT_EQ(l.e->GetVentilacion().Tipologias[0].N_viviendas, std::stoi(n));
    EXPECT_GT(l.e->GetDatosGenerales().ConsumoAgua_litros_dia, base.e->GetDatosGenerales().ConsumoAgua_litros_dia);
    EXPECT_EQ(l.e->NumSistemasResidenciales(), base.e->NumSistemasResidenciales());
    EXPECT_TRUE(Contiene(Todos(l.r.avisos), std::string("se mantiene el valor ") + n)) << Todos(l.r.avisos);
  }
  EXPECT_NE(edificio::CompruebaCampos(*huecos.e).find("'Nº de huecos por orientación'"), std::string::npos);
}

// What the building cannot hold is told: a count past its range compared exactly (as a
// float 1 000 000 001 is 1e9), a tertiary zone in a house's file, dwellings in an office's.
TEST(LectorTexto, WhatTheBuildingCannotHoldIsTold) {
  const std::string v24 = pruebas::readFile(Fixture("v24.txt"));
  const std::string oficina = Oficina({{"Oficinas", "1800", "600", "Alta", "12 h", "2400", "3", "8", "14,5"}});
  struct Caso {
    const char* que;
    std::string fichero;
    const char* etiqueta;
    const char* aviso;
  };
  const Caso casos[] = {
      {"1 000 000 001 dwellings",
       Cambia(v24, "*[I] Numero viviendas.\r\n4\r\n", "*[I] Numero viviendas.\r\n1000000001\r\n"), "TALVO v5.0",
       "el valor 1000000001 no está entre 0 y "},
      {"a tertiary zone in a house", v24, "TALVO v5.0",
       "el edificio es residencial y la línea es de los datos de un recinto de terciario: se descartan estos datos"},
      {"dwellings in an office",
       Cambia(oficina, "*[I] Numero total recintos.", "*[I] Numero viviendas.\r\n3\r\n*[I] Numero total recintos."),
       "TALVO v2.3", "el edificio es terciario y la línea es de los datos globales de un edificio residencial"},
      // A shutter box is held to the windows page's height, not to any length.
      {"a shutter box 20 000 m high",
       Cambia(v24, "*[F] Ancho m.\r\n1,5\r\n", "*[F] Ancho m.\r\n1,5\r\n*[F] Altura Caja de persiana m.\r\n20000\r\n"),
       "TALVO v5.0", "el valor 20000 no está entre "},
      // A slab is never 0 thick: its entry refuses 0, and a written 0 is told.
      {"a slab 0 thick", Cambia(v24, "*[F] Espesor forjado.\r\n0,25", "*[F] Espesor forjado.\r\n0"), "TALVO v5.0",
       "el valor 0 no está entre 0,1 y 0,5 m; se toma 0,2 m."},
      // More windows than the house's envelope holds (999 of 15 m2, slips of 3 and 1,5): the
      // group's openings are told and kept, the calculation refused until they are corrected.
      {"999 windows of 15 m2",
       Cambia(Cambia(v24, "*[I] Numero ventanas oeste.\r\n3\r\n", "*[I] Numero ventanas oeste.\r\n999\r\n"),
              "*[F] Ancho m.\r\n1,5\r\n", "*[F] Ancho m.\r\n15\r\n"),
       "TALVO v5.0", "'Nº de huecos por orientación' del grupo de huecos"},
      // A zone's lighting past its entry (45 for 4,5) takes the use's preset, as a blank does.
      {"lighting of 45 W/m2", Oficina({{"Oficinas", "1800", "600", "Alta", "12 h", "2400", "3", "8", "45"}}),
       "TALVO v2.3", "el valor 45 no está entre 0 y 40 W/m2; se toma el de las condiciones de uso."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const Leido l = Lee(c.fichero, c.etiqueta);
    EXPECT_TRUE(Contiene(Todos(l.r.avisos), c.aviso)) << Todos(l.r.avisos);
    EXPECT_EQ(edificio::CompruebaCampos(*l.e).empty(), !Contiene(c.aviso, "grupo de huecos"))
        << edificio::CompruebaCampos(*l.e);
  }
  EXPECT_EQ(Lee(casos[0].fichero, "TALVO v5.0").e->GetVentilacion().Tipologias[0].N_viviendas, 1);
  EXPECT_FLOAT_EQ(Lee(casos[3].fichero, "TALVO v5.0").e->GetHuecos(0)->Altura_Caja_de_persiana_m,
                  TFunBas::BuscaParametro("LongPer")->defecto);
  EXPECT_FLOAT_EQ(Lee(casos[4].fichero, "TALVO v5.0").e->GetConstruccion().Espesor_forjado,
                  TFunBas::BuscaParametro("Forjado")->defecto);
  {
    const Leido l = Lee(casos[5].fichero, "TALVO v5.0");
    int ventanas = 0;
    for (const ColumnaHuecos& c : l.e->GetHuecos(0)->Columnas) ventanas += c.NumVentanas();
    EXPECT_GE(ventanas, 999);
  }
  {
    const Leido l = Lee(casos[6].fichero, "TALVO v2.3");
    ASSERT_TRUE(l.r.terciario);
    EXPECT_FLOAT_EQ(l.r.terciario->potencia, 7.5f);  // "Alta": 7,5 W/m2
  }

  // A second windows section writes nothing over the first's groups.
  const std::string segunda = Cambia(v24, "** Seccion.\r\nCapas materiales.",
                                     "** Seccion.\r\nHuecos.\r\n*[I] Numero grupo huecos.\r\n1\r\n*[F] Ancho m.\r\n"
                                     "7\r\n** Seccion.\r\nCapas materiales.");
  const Leido una = Lee(v24, "TALVO v5.0"), dos = Lee(segunda, "TALVO v5.0");
  EXPECT_TRUE(Contiene(Todos(dos.r.avisos),
                       "la sección \"Huecos.\" se repite: se mantienen los grupos de huecos de la "
                       "primera"))
      << Todos(dos.r.avisos);
  ASSERT_EQ(dos.e->NumHuecos(), una.e->NumHuecos());
  EXPECT_FLOAT_EQ(dos.e->GetHuecos(0)->Ancho_m, una.e->GetHuecos(0)->Ancho_m);
}

// A count repeated rebuilds nothing: the zones and groups of the first line keep what the
// file gave them, and the repetition is told (5 000 such lines took minutes).
TEST(LectorTexto, ARepeatedCountBuildsOnce) {
  std::string globales =
      "Datos Globales.\r\n*[I] Numero total recintos.\r\n2\r\n*[I] Numero del recinto.\r\n2\r\n"
      "*[F] Suelo habitable m3.\r\n250\r\n";
  for (int i = 0; i < 5000; ++i) globales += "*[I] Numero total recintos.\r\n100\r\n";
  std::string huecos =
      "Huecos.\r\n*[I] Numero total grupos huecos definidos.\r\n1\r\n*[I] Numero grupo huecos.\r\n1\r\n"
      "*[F] Ancho m.\r\n3\r\n";
  for (int i = 0; i < 5000; ++i) huecos += "*[I] Numero total grupos huecos definidos.\r\n1000\r\n";
  const std::string v20 = pruebas::readFile(Fixture("v20.txt"));
  std::string f = Cambia(
      v20,
      v20.substr(v20.find("Datos Globales.\r\n"), v20.find("** Seccion.\r\nHuecos.") - v20.find("Datos Globales.\r\n")),
      globales);
  f = Cambia(f, f.substr(f.find("Huecos.\r\n"), f.find("** Seccion.\r\nCapas") - f.find("Huecos.\r\n")), huecos);
  const Leido l = Lee(f, "TALVO v2.3");
  ASSERT_EQ(l.e->NumRecintos(), 1);
  EXPECT_FLOAT_EQ(l.e->GetRecinto(0)->Suelo_habitable_m2, Recinto().Suelo_habitable_m2 + 250.0f);
  ASSERT_EQ(l.e->NumHuecos(), 1);
  EXPECT_FLOAT_EQ(l.e->GetHuecos(0)->Ancho_m, 3.0f);
  EXPECT_TRUE(Contiene(Todos(l.r.avisos), "el número de recintos se repite; se mantienen los 2 recintos"))
      << Todos(l.r.avisos);
  EXPECT_TRUE(Contiene(Todos(l.r.avisos), "el número de grupos de huecos se repite; se mantienen los 1 grupos"))
      << Todos(l.r.avisos);
}

// The smaller readings: a number with its unit, a material's vapour factor, and as many
// materials as a project file keeps.
TEST(LectorTexto, SmallerReadingsAreHeldAndTold) {
  const std::vector<std::string> muros = {
      "** Seccion.", "Muros.", "*[I] Numero Recinto.", "1", "*[I] Numero Muros ext.", "1", "*[F] Muro ext. norte m2.",
      "20 m2"};
  const Leido conUnidad = Lee(Fichero("TALVO v2.4", muros), "TALVO v2.4");
  EXPECT_FLOAT_EQ(conUnidad.e->GetRecinto(0)->AreaMuroExt[0][AreaN], 20.0f);

  struct Caso {
    const char* vapor;
    float tomado;
    const char* aviso;
  };
  for (const Caso& c :
       {Caso{"30", 30.0f, nullptr}, Caso{"-5", 1.0f, "el valor -5 no está entre 0 y 1000000; se toma 1."},
        Caso{"1e30", 1.0f, "el valor 1e30 no está entre 0 y 1000000; se toma 1."}}) {
    SCOPED_TRACE(c.vapor);
    const Leido l =
        Lee(Fichero("TALVO v2.4", {"** Seccion.", "Capas materiales.", "*[S] Material.", "Lana", "*[F] Espesor.",
                                   "0,05", "*[F] Resisvidad relativa.", c.vapor, "*[S] Aplicacion: F/M.", "F"}),
            "TALVO v2.4");
    ASSERT_EQ(l.e->NumMateriales(), 1);
    EXPECT_FLOAT_EQ(l.e->GetMaterial(0)->Resisvidad_relativa_vapor, c.tomado);
    EXPECT_EQ(Contiene(Todos(l.r.avisos), c.aviso ? c.aviso : "Resisvidad"), c.aviso != nullptr) << Todos(l.r.avisos);
  }

  // One line each: what the file gives that the program lacks or cannot hold is told.
  const std::vector<std::string> dormitorios = {"** Seccion.",
                                                "Datos Globales.",
                                                "*[I] Numero tipologias totales.",
                                                "1",
                                                "*[I] Numero tipologia.",
                                                "1",
                                                "*[I] Numero dormitorios dobles.",
                                                "600000000",
                                                "*[I] Numero dormitorios simples.",
                                                "600000000"};
  const struct {
    std::string fichero;
    const char* aviso;
  } lecturas[] = {
      {Fichero("TALVO v2.3", {"** Seccion.", "Datos Generales.",
                              "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.", "Oficina"}),
       "el tipo de edificio 'Oficina' no es \"Unifamiliar\", \"Bloque\", \"ViviendaBloque\" ni \"Terciario\": se "
       "lee como \"Unifamiliar\"."},
      {Fichero("TALVO v5.0", {"** Seccion.", "Datos Generales.",
                              "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.", "Terciario"}),
       "el tipo de edificio 'Terciario' no es \"Unifamiliar\", \"Bloque\" ni \"ViviendaBloque\""},
      {Fichero("TALVO v2.4", dormitorios), "la suma 1200000000 pasa de 1000000000; se toma 1000000000."},
      {Oficina({{"Oficinas", "1800", "600", "Media", "16 h", "1800", "5", "10", "4,5"}}),
       "El fichero no da el consumo diario de ACS del edificio terciario: el consumo queda en 0 litros/día"},
      // Zones without a name are named by their number, not all by a new zone's name.
      {Oficina({{"", "1800", "600", "", "16 h", "1800", "5", "10", "4,5"},
                {"", "600", "200", "Media", "16 h", "", "5", "10", "4,5"}}),
       "El fichero no da el uso (\"*[S] Uso\") del recinto n.º 1: se toma"},
      {Oficina({{"", "1800", "600", "Media", "16 h", "1800", "5", "10", "4,5"},
                {"", "600", "200", "Media", "16 h", "", "5", "10", "4,5"}}),
       "(\"*[F] Caudal Aire Exterior m3/h\") del recinto n.º 2:"},
  };
  for (const auto& c : lecturas) {
    SCOPED_TRACE(c.aviso);
    const Leido l = Lee(c.fichero, c.fichero.substr(14, c.fichero.find("\r\n", 14) - 14));
    EXPECT_TRUE(Contiene(Todos(l.r.avisos), c.aviso)) << Todos(l.r.avisos);
    EXPECT_FALSE(Contiene(Todos(l.r.avisos), Recinto().Nombre)) << Todos(l.r.avisos);
  }
  EXPECT_EQ(
      Lee(Fichero("TALVO v2.4", dormitorios), "TALVO v2.4").e->GetVentilacion().Tipologias[0].N_dormitorios_dobles,
      1000000000);

  std::vector<std::string> capas = {"** Seccion.", "Capas materiales."};
  for (int i = 0; i < 10000; ++i)
    for (const std::string& linea :
         {std::string("*[S] Material."), "M" + std::to_string(i), std::string("*[F] Espesor."), std::string("0,1"),
          std::string("*[S] Aplicacion: F/M."), std::string("F")})
      capas.push_back(linea);
  const Leido muchos = Lee(Fichero("TALVO v2.4", capas), "TALVO v2.4");
  EXPECT_EQ(muchos.e->NumMateriales(), lector::kMaxMateriales);
  EXPECT_TRUE(Contiene(Todos(muchos.r.avisos), "el edificio admite 1000 materiales")) << Todos(muchos.r.avisos);
}

}  // namespace
