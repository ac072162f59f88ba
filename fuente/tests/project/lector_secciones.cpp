// Section readers over small hand-written project nodes.

#include <gtest/gtest.h>

#include "platform/RecordingDialog.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"

namespace {

// Project node of a file whose "Talvo" holds `cuerpo`.
platform::XmlNode Talvo(const std::string& cuerpo) {
  // The fragment is wrapped in the root and the two levels the section readers expect above them.
  // A fragment that is not well formed is reported here with the parser's message, rather than
  // later as a field that seems to be missing.
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DatosEnergeticosDelEdificio><DatosPersonalizados><Talvo>" + cuerpo +
      "</Talvo></DatosPersonalizados></DatosEnergeticosDelEdificio>";
  auto r = platform::parseXml(xml, "DatosEnergeticosDelEdificio");
  EXPECT_TRUE(r.ok) << r.message;
  return r.root.child("DatosPersonalizados").child("Talvo");
}

// A leaf keeps its value in the attribute "name". The value goes in unescaped, so it must not hold
// quotes, ampersands or angle brackets.
std::string Hoja(const std::string& nombre, const std::string& valor) {
  return "<" + nombre + " name=\"" + valor + "\"/>";
}

// Numbers come as text with a decimal comma. A floor would give -1 for -0,5 and -3 for -2,5;
// cutting toward zero gives 0 and -2.
TEST(LectorComun, TruncatesTowardZeroAndSaturates) {
  EXPECT_EQ(lector::NumeroTruncado("2,7"), 2);
  EXPECT_EQ(lector::NumeroTruncado("-0,5"), 0);
  EXPECT_EQ(lector::NumeroTruncado("-2,5"), -2);
  // A number too large for an int stops at its limit, since converting such a float directly is
  // undefined in C++.
  EXPECT_EQ(lector::NumeroTruncado("1e30"), 2147483647);
  // The lowest int is written as a subtraction because 2147483648 does not fit in an int before
  // the minus sign is applied.
  EXPECT_EQ(lector::NumeroTruncado("-1e30"), -2147483647 - 1);
  // NaN has no side to saturate to and reads as 0.
  EXPECT_EQ(lector::Truncado(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(LectorGeneral, ReadsTheGeneralDataWithoutInventingAMobileNumber) {
  DatosGenerales dg;
  // The record starts with old values, so the checks show that a missing field is emptied and not
  // merely left alone.
  dg.Certificador_Movil = "antes";
  dg.Edificio_Titulo = "antes";
  lector::Avisos av;
  // The choices of the title page, which a file must give (one it leaves out is told).
  const std::string elecciones = Hoja("Modo_trabajo", "Existente") + Hoja("Equipos_Defecto", "SI") +
                                 Hoja("TipoCalculoHE", "Ampliación") + Hoja("Modo_Vision", "Completo");
  lector::LeeDatosGenerales(
      Talvo("<datos_generales>" + Hoja("Tipologia_edificio", "3,9") + Hoja("EDIFICIO_TITULO", "Casa Á") +
            Hoja("Edificio_Titulo", "segundo") + elecciones + "</datos_generales>"),
      dg, av);
  EXPECT_TRUE(av.empty());
  // The text 3,9 is cut to 3, not rounded to 4.
  EXPECT_EQ(dg.Tipologia_edificio, 3);
  EXPECT_EQ(dg.Edificio_Titulo, "Casa Á");  // names without case, first match
  EXPECT_EQ(dg.Modo_trabajo, ModoTrabajo::Existente);
  EXPECT_EQ(dg.Certificador_Movil, "");  // missing reads empty, never "333333333"

  lector::LeeDatosGenerales(
      Talvo("<Datos_Generales>" + Hoja("Tipologia_edificio", "15") + elecciones + "</Datos_Generales>"), dg, av);
  // Type 15 is not accepted: the 3 from the first reading stays and one warning is added. The
  // warnings were empty until here, so the count of 1 belongs to this call.
  EXPECT_EQ(dg.Tipologia_edificio, 3);
  EXPECT_EQ(av.size(), 1u);
}

TEST(LectorGeneral, LocationAndZoneCheckBox) {
  Localizacion loc;
  // A value other than the one in the file shows that the altitude is really replaced.
  loc.asnm = 7;
  lector::Avisos av;
  // The return value is the state of the zone check box, which Localizacion does not receive.
  EXPECT_TRUE(lector::LeeDatosGeograficos(
      Talvo("<Datos_Geograficos>" + Hoja("Provincia", "Madrid") + Hoja("Ciudad", "Getafe") + Hoja("asnm", "623") +
            Hoja("latitud", "40,31") + Hoja("zona_temperatura", "D3") + Hoja("Cambio_zona_temperatura", "SI") +
            Hoja("zona_radiante", "IV") + "</Datos_Geograficos>"),
      loc, av));
  EXPECT_EQ(loc.Provincia, "Madrid");
  EXPECT_EQ(loc.Ciudad, "Getafe");
  EXPECT_EQ(loc.asnm, 623);
  EXPECT_EQ(loc.zona_temperatura, "D3");
  // Read back as stored: a town the table lacks keeps them through a save.
  EXPECT_FLOAT_EQ(loc.latitud, 40.31f);
  EXPECT_EQ(loc.zona_radiante, "IV");
  EXPECT_TRUE(av.empty());
  // The value "si" in lower case does not tick the box: element names match without case, but this
  // value does not.
  EXPECT_FALSE(lector::LeeDatosGeograficos(
      Talvo("<Datos_Geograficos>" + Hoja("Cambio_zona_temperatura", "si") + "</Datos_Geograficos>"), loc, av));
  EXPECT_EQ(loc.zona_radiante, "IV");  // absent: the record's value stays
}

// The altitude enters the climate and mains-water figures: only what the altitude field accepts.
TEST(LectorGeneral, AltitudeOutsideTheFieldsRangeIsBroughtIntoIt) {
  // The cases are the two ends of int and the first value above the range. They are expected at
  // the nearest limit, -300 or 4000.
  for (const auto& [texto, esperado] :
       {std::pair{"-2147483648", -300}, std::pair{"2147483647", 4000}, std::pair{"4001", 4000}}) {
    // A new record and a new warning list for each case, so that the count of 1 below speaks of
    // this text alone.
    Localizacion loc;
    lector::Avisos av;
    lector::LeeDatosGeograficos(Talvo("<Datos_Geograficos>" + Hoja("asnm", texto) + "</Datos_Geograficos>"), loc, av);
    EXPECT_EQ(loc.asnm, esperado) << texto;
    ASSERT_EQ(av.size(), 1u) << texto;
    // The warning must quote the altitude as the file gives it, not the value put in its place.
    EXPECT_NE(av[0].find(texto), std::string::npos) << av[0];
  }
}

TEST(LectorGeneral, RemoteObstaclesOnlyWhenPresent) {
  ObstaculosRemotos obs;
  // Every value starts at 9, so one the reader did not touch can be told from one it set to 0.
  obs.Valores.fill(9);
  lector::LeeObstaculosRemotos(Talvo("<Obstaculos_remotos>" + Hoja("Sur_Altura", "12,00") + "</Obstaculos_remotos>"),
                               obs);
  EXPECT_FLOAT_EQ(obs[ObstaculosRemotos::Sur_Altura], 12.0f);
  // Only the height to the south is in the file, so its distance and the other sides keep their 9.
  EXPECT_FLOAT_EQ(obs[ObstaculosRemotos::Sur_Distancia], 9.0f);
  EXPECT_FLOAT_EQ(obs[ObstaculosRemotos::Oeste_Altura], 9.0f);
}

// An empty text for single or double bedrooms leaves that element out, which is not the same as
// writing it blank. Bathrooms are always written, and dwellings are fixed at 4.
std::string Tipologia(const std::string& simples, const std::string& dobles, const std::string& banos) {
  std::string t = "<Tipologia>" + Hoja("N_viviendas", "4");
  if (!simples.empty()) t += Hoja("N_dormitorios_simples", simples);
  if (!dobles.empty()) t += Hoja("N_dormitorios_dobles", dobles);
  return t + Hoja("N_cuartos_de_banyo", banos) + Hoja("N_salas_estar_comedor", "1") + "</Tipologia>";
}

TEST(LectorGeneral, TypologiesFollowTheVersionRule) {
  // The typology gives 2 single bedrooms, no element for double ones and 1 bathroom; what it reads
  // as depends on the version.
  const std::string globales = "<Datos_Globales>" + Hoja("Suelo_habitable_m2", "120,5") +
                               Hoja("Volumen_total_m3", "300") + Hoja("NPlantasSobreRasante", "2,7") +
                               Hoja("NPlantasBajoRasante", "-0,5") + Hoja("nrenovventilacion", "0,63") +
                               "<Tipologias>" + Tipologia("2", "", "1") + "</Tipologias></Datos_Globales>";
  // The same text is read three times. Under v4.2 it gives 2 double bedrooms and 2 bathrooms;
  // under v5.11, or with no version, the missing doubles read as 0 and the bathroom stays at 1.
  for (const auto& [version, dobles, banos] :
       {std::tuple{"ZOZAZUDEV v4.2", 2, 2}, std::tuple{"ZOZAZUDEV v5.11", 0, 1}, std::tuple{"", 0, 1}}) {
    Construccion c;
    Ventilacion v;
    lector::Avisos av;
    // Floor area and volume come back in the result, as neither Construccion nor Ventilacion is
    // where the caller gets them from.
    const auto sv = lector::LeeDatosGlobales(Talvo(globales), version, c, v, av);
    EXPECT_FLOAT_EQ(sv.superficie, 120.5f);
    EXPECT_FLOAT_EQ(sv.volumen, 300.0f);
    // Storeys are cut toward zero like other whole numbers: 2,7 gives 2 and -0,5 gives 0.
    EXPECT_EQ(c.NPlantasSobreRasante, 2);
    EXPECT_EQ(c.NPlantasBajoRasante, 0);
    EXPECT_FLOAT_EQ(v.nrenovventilacion, 0.63f);
    // This is the index of the last typology, not their number, so one typology gives 0.
    EXPECT_EQ(v.IndiceTipologias, 0);
    EXPECT_EQ(v.Tipologias[0].N_viviendas, 4);
    EXPECT_EQ(v.Tipologias[0].N_dormitorios_dobles, dobles) << version;
    EXPECT_EQ(v.Tipologias[0].N_cuartos_de_banyo, banos) << version;
  }
}

TEST(LectorGeneral, TypologyCountNeverPointsPastTheSixTypologies) {
  std::string ocho;
  // Each typology carries its own position as its double bedrooms, so the check on slot 5 can tell
  // which one landed there.
  for (int i = 0; i < 8; ++i) ocho += Tipologia("", std::to_string(i), "1");
  Construccion c;
  Ventilacion v;
  lector::Avisos av;
  lector::LeeDatosGlobales(Talvo("<Datos_Globales><Tipologias>" + ocho + "</Tipologias></Datos_Globales>"), "", c, v,
                           av);
  // Of the eight typologies the first six are kept, with 5 as the last index. Slot 5 holds the
  // sixth and not the eighth, and the surplus is told in one warning.
  EXPECT_EQ(v.IndiceTipologias, 5);
  EXPECT_EQ(av.size(), 1u);
  EXPECT_EQ(v.Tipologias[5].N_dormitorios_dobles, 5);

  Ventilacion sin;
  sin.Tipologias[0].N_viviendas = 3;
  lector::LeeDatosGlobales(Talvo(""), "", c, sin, av);
  // No typologies gives -1, so the index must be checked before it is used on the array. The
  // typology data already held is not cleared.
  EXPECT_EQ(sin.IndiceTipologias, -1);
  EXPECT_EQ(sin.Tipologias[0].N_viviendas, 3);
}

TEST(LectorPuentes, ChoicesHygrometryAndLengths) {
  Construccion c;
  Ventilacion v;
  ObstaculosRemotos o;
  DatosGenerales dg;
  // The defaults go in first because the reader replaces only what the file gives; the two values
  // set after this call would otherwise depend on what the defaults do to them.
  lector::DefectosPrevios(c, v, o, dg, true);
  c.Espesor_forjado = 0.3f;
  c.Long_pilares_Sur = 7;
  // A file without the section keeps the defaults and the slab thickness.
  lector::Avisos avisos;
  lector::LeePuentesTermicos(Talvo(""), c, avisos);
  EXPECT_TRUE(avisos.empty());
  EXPECT_EQ(c.Def_Puentes_termicos, 5);
  EXPECT_EQ(c.Clase_de_higrometria, 0);
  EXPECT_FLOAT_EQ(c.Espesor_forjado, 0.3f);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "");
  EXPECT_FLOAT_EQ(c.Long_pilares_Sur, 7);

  lector::LeePuentesTermicos(
      Talvo("<Puentes_Termicos>" + Hoja("Def_Puentes_termicos", "Continuo") +
            Hoja("Def_Puentes_termicos_pilares", "sin pilares") + Hoja("Clase_de_higrometria", "4,9") +
            Hoja("U_L_Puentes_pilares", "0,75") + Hoja("Longitud_puentes_termicos_modo", "Facilitados") +
            Hoja("Perimetro_forjados", "40") + "</Puentes_Termicos>"),
      c, avisos);
  // The choice is held as a number: the text "Continuo" takes the place of the default 5 with 2.
  EXPECT_EQ(c.Def_Puentes_termicos, 2);
  EXPECT_EQ(c.Def_Puentes_termicos_pilares, 0);  // case counts in choices: the default stays, and is told
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find("'Puentes térmicos pilares' tiene el texto 'sin pilares'"), std::string::npos) << avisos[0];
  // The stored value is not the class number itself: the file's 4,9 is held as 1.
  EXPECT_EQ(c.Clase_de_higrometria, 1);
  EXPECT_FLOAT_EQ(c.U_L_Puentes_pilares, 0.75f);
  EXPECT_FLOAT_EQ(c.Perimetro_forjados, 40);
  // With the mode "Facilitados" the lengths are read as a set: one the section leaves out becomes
  // 0, so the 7 set earlier for the south pillars is gone.
  EXPECT_FLOAT_EQ(c.Perimetro_huecos, 0);
  EXPECT_FLOAT_EQ(c.Long_pilares_Sur, 0);

  lector::LeePuentesTermicos(Talvo("<Puentes_Termicos>" + Hoja("Clase_de_higrometria", "9") +
                                   Hoja("Longitud_puentes_termicos_modo", "facilitados") +
                                   Hoja("Perimetro_forjados", "99") + "</Puentes_Termicos>"),
                             c, avisos);
  EXPECT_EQ(c.Clase_de_higrometria, 1);  // class 9 does not exist
  // The mode in lower case is not recognised, so the 99 in the file is not taken and the earlier
  // 40 stays.
  EXPECT_FLOAT_EQ(c.Perimetro_forjados, 40);
}

// Unlike Hoja, it takes the attributes as ready text, since a profile has one for each hour or
// day.
std::string Perfil(const std::string& nombre, const std::string& atributos) {
  return "<" + nombre + " " + atributos + "/>";
}

TEST(LectorUso, ProfilesCalendarAndMonthlyAction) {
  DatosGenerales dg;
  // Profile 32 has no element in the file below and must end at 0, so it starts at 5; index 0 of
  // profile 36 gets a value that the reading must leave alone.
  dg.PerfilesUso[32].fill(5);
  dg.PerfilesUso[36][0] = 77;
  lector::Avisos av;
  const auto r = lector::LeeDatosUso(
      Talvo("<Datos_Uso>" + Hoja("Tipo", "Residencial") + Hoja("Tiposimulacion", "Simulacion") +
            "<Valores_Maximos Sensibleocupantes=\"4,5\" Actividad=\"Oficina\"/>"
            "<Iluminacion VEII=\"3\" VEIIMax=\"4,5\"/>"
            "<Varios NEquiposVent=\"3\" TipoCO2=\"Sensor\"/>" +
            Perfil("cTchLaborable", "C8=\"21,0\" c9=\"22\"") + Perfil("CTRhLaborable", "C8=\"25.0\"") +
            Perfil("CCACE6", "C24=\"4\"") + Perfil("Enero", "C1=\"3,00\" C2=\"2,9\" C3=\"12\" C4=\"-1\"") +
            Perfil("Febrero", "C28=\"4\" C29=\"5\"") + Perfil("Marzo", "C1=\"1,00\"") +
            Perfil("AccionMes", "C1=\"Sólo Cale\" C7=\"Sólo Refri\"") + "</Datos_Uso>"),
      dg, av);
  EXPECT_EQ(av.size(), 1u);  // the day types 12 and -1
  EXPECT_TRUE(r.hayDatosUso);
  // The figure is optional, so its presence is checked before it is dereferenced.
  ASSERT_TRUE(r.nEquiposVentVarios);
  EXPECT_FLOAT_EQ(*r.nEquiposVentVarios, 3);
  EXPECT_EQ(dg.Tiposimulacion, ObjetivoCalculo::Simulacion);
  EXPECT_FLOAT_EQ(dg.Sensibleocupantes, 4.5f);
  EXPECT_EQ(dg.Actividad, "Oficina");
  EXPECT_FLOAT_EQ(dg.VEIIMax, 4.5f);
  EXPECT_EQ(dg.TipoCO2, "Sensor");
  // The file says cTchLaborable with C8 and c9: neither the profile name nor the hour attributes
  // depend on case.
  EXPECT_FLOAT_EQ(dg.PerfilesUso[36][8], 21);  // CTCh, working day
  EXPECT_FLOAT_EQ(dg.PerfilesUso[36][9], 22);
  EXPECT_FLOAT_EQ(dg.PerfilesUso[36][0], 77);                               // index 0 untouched
  EXPECT_FLOAT_EQ(dg.PerfilesUso[45][8], 25);                               // CTRh, working day
  EXPECT_FLOAT_EQ(dg.PerfilesUso[71][24], 4);                               // CCACE6
  for (int h = 1; h <= 24; ++h) EXPECT_FLOAT_EQ(dg.PerfilesUso[32][h], 0);  // missing CEqE3
  EXPECT_EQ(dg.CalendarioAnual[1], 3);
  // Day types are cut like other numbers, so 2,9 is type 2.
  EXPECT_EQ(dg.CalendarioAnual[2], 2);
  EXPECT_EQ(dg.CalendarioAnual[3], 0);  // no day type 12
  EXPECT_EQ(dg.CalendarioAnual[4], 0);
  // Indexes run through the year: 28 February is 31 + 28 = 59 and 1 March is 60. February has 28
  // days here, so its C29 is not used and cannot land on March.
  EXPECT_EQ(dg.CalendarioAnual[59], 4);
  EXPECT_EQ(dg.CalendarioAnual[60], 1);  // from "Marzo", not from day 29 of "Febrero"
  EXPECT_EQ(dg.AccionMes[1], "Sólo Cale");
  EXPECT_EQ(dg.AccionMes[7], "Sólo Refri");
  EXPECT_EQ(dg.AccionMes[2], "");
}

TEST(LectorUso, WithoutTypeNameNothingElseIsRead) {
  DatosGenerales dg;
  dg.Sensibleocupantes = 8;
  dg.Tiposimulacion = ObjetivoCalculo::Simulacion;
  lector::Avisos av;
  const auto r =
      lector::LeeDatosUso(Talvo("<Datos_Uso><Tipo/><Valores_Maximos Sensibleocupantes=\"4,5\"/></Datos_Uso>"), dg, av);
  // Without a name in "Tipo" the maximum values are passed over, so the 8 stays. The objective is
  // still settled, as the cases below show.
  EXPECT_FALSE(r.hayDatosUso);
  EXPECT_FLOAT_EQ(dg.Sensibleocupantes, 8);
  // No objective, or "No_Existe", is held as the one the title page shows, and told
  // (MENDED: held as none, shown as the certification and certified under no objective).
  struct SinObjetivo {
    // The piece of the section under test, and the words its warning must contain.
    std::string seccion;
    const char* dicho;
  };
  // A missing element, one with "Tipo" blank and one with a blank objective all give the same
  // warning; "No_Existe" is quoted in its own.
  const SinObjetivo sinObjetivo[] = {
      {"<Tipo/>", "no da el campo 'Objetivo de aplicación del programa'"},
      {Hoja("Tipo", ""), "no da el campo 'Objetivo de aplicación del programa'"},
      {Hoja("Tipo", "") + Hoja("Tiposimulacion", ""), "no da el campo 'Objetivo de aplicación del programa'"},
      {Hoja("Tipo", "") + Hoja("Tiposimulacion", "No_Existe"), "'Objetivo de aplicación del programa' 'No_Existe'"}};
  for (const SinObjetivo& c : sinObjetivo) {
    av.clear();
    // The objective is set back for each case, so finding Certificacion afterwards can only come
    // from this reading.
    dg.Tiposimulacion = ObjetivoCalculo::Simulacion;
    lector::LeeDatosUso(Talvo("<Datos_Uso>" + c.seccion + "</Datos_Uso>"), dg, av);
    EXPECT_EQ(dg.Tiposimulacion, ObjetivoCalculo::Certificacion) << c.seccion;
    ASSERT_EQ(av.size(), 1u) << c.seccion;
    EXPECT_NE(av[0].find(c.dicho), std::string::npos) << av[0];
    EXPECT_NE(av[0].find("se toma 'Certificación Energética y Cumplimiento CTE 2019'"), std::string::npos) << av[0];
  }
  // The three the program has are held as given, in silence.
  for (const ObjetivoCalculo o :
       {ObjetivoCalculo::Certificacion, ObjetivoCalculo::CertificacionSolo, ObjetivoCalculo::Simulacion}) {
    // The text in the file comes from TextoObjetivo, so this also checks that the reader undoes
    // what that function writes.
    av.clear();
    lector::LeeDatosUso(Talvo("<Datos_Uso>" + Hoja("Tipo", "") + Hoja("Tiposimulacion", std::string(TextoObjetivo(o))) +
                              "</Datos_Uso>"),
                        dg, av);
    EXPECT_EQ(dg.Tiposimulacion, o);
    EXPECT_TRUE(av.empty());
  }
  av.clear();

  // An objective the program does not have is told and replaced by the one the title page
  // shows for it (MENDED: it was held as none and saved so).
  lector::LeeDatosUso(Talvo("<Datos_Uso>" + Hoja("Tipo", "") + Hoja("Tiposimulacion", "Auditoria") + "</Datos_Uso>"),
                      dg, av);
  // The loop above ended with Simulacion, so this value is a real change made by this reading and
  // not one left over.
  EXPECT_EQ(dg.Tiposimulacion, ObjetivoCalculo::Certificacion);
  ASSERT_EQ(av.size(), 1u);
  EXPECT_NE(av[0].find("'Objetivo de aplicación del programa' tiene el texto 'Auditoria'"), std::string::npos) << av[0];
  EXPECT_NE(av[0].find("se mantiene 'Certificación Energética y Cumplimiento CTE 2019'"), std::string::npos) << av[0];
}

// The extra elements go straight under "Instalaciones", beside each other, where both the fixed
// fields and the services are found.
std::string Fijos(const std::string& extra) { return "<Instalaciones>" + extra + "</Instalaciones>"; }

TEST(LectorInstalaciones, DefaultsAndReplacementsOfTheFixedPart) {
  // This reader tells some things through a dialog and others through the warning list, so both
  // are watched.
  platform::RecordingDialog rec;
  DatosGenerales dg;
  lector::LecturaUso uso;
  lector::Avisos avisos;
  lector::LeeInstalacionesGenerales(Talvo(Fijos(Hoja("Tipon50", "") + Hoja("WRecuperadorr", ""))), "ZOZAZUDEV v5.11",
                                    uso, dg, avisos);
  // A blank leakage type is replaced by "Teorico"; the absent WRecuperador gets 100, while
  // WRecuperadorr, present but blank, gets 0.
  EXPECT_EQ(dg.Tipon50, "Teorico");
  EXPECT_FLOAT_EQ(dg.NVBloqueF, 1);
  EXPECT_FLOAT_EQ(dg.WRecuperador, 100);
  EXPECT_FLOAT_EQ(dg.WRecuperadorr, 0);  // present but empty: told, as no save writes a figure blank
  EXPECT_FLOAT_EQ(dg.Teminrec, 15);
  EXPECT_FLOAT_EQ(dg.Temaxrec, 30);
  EXPECT_FLOAT_EQ(dg.NEquiposVent, 1);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].text.find("'Consumo ventiladores (modo by-pass) W' está vacío: se toma un valor de 0"),
            std::string::npos)
      << rec.messages[0].text;
  // Cleared so that the later check for no messages covers the second reading only. The warning
  // list is not cleared, so its check covers both readings.
  rec.messages.clear();

  uso.nEquiposVentVarios = 4;  // kept by the writer in "Varios" only
  lector::LeeInstalacionesGenerales(
      Talvo(Fijos(Hoja("Tipon50", "Medido") + Hoja("NVBloqueF", "2,0") + Hoja("Recuperador", "SinFreecooling"))),
      "ZOZAZUDEV v5.09", uso, dg, avisos);
  EXPECT_EQ(dg.Tipon50, "Medido");
  EXPECT_FLOAT_EQ(dg.NVBloqueF, 2);
  // The section has no unit count, so the one passed in from the use data is taken, in place of
  // the 1 of the first reading.
  EXPECT_FLOAT_EQ(dg.NEquiposVent, 4);
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_TRUE(avisos.empty());
}

TEST(LectorInstalaciones, Version4WarnsOnceAndReplacesTheVentilationData) {
  platform::RecordingDialog rec;
  DatosGenerales dg;
  lector::Avisos avisos;
  lector::LeeInstalacionesGenerales(Talvo(Fijos(Hoja("Recuperador", "ConFreecooling") + Hoja("Incli_FV", "10") +
                                                Hoja("ConsumoAgua_litros_dia", "140"))),
                                    "ZOZAZUDEV v4.2", {}, dg, avisos);
  // One message covers the whole replacement, however many fields it changes.
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "AVISO");
  EXPECT_EQ(rec.messages[0].text,
            "Revisar datos consumo recuperador. Se cambia definición a partir de la versión 5.09");
  // What the file says is overridden: "ConFreecooling" becomes "No" and the 10 of Incli_FV becomes
  // 40. The water use of 140 is kept, so the replacement does not reach every field.
  EXPECT_EQ(dg.Recuperador, "No");
  EXPECT_FLOAT_EQ(dg.Incli_FV, 40);
  EXPECT_FLOAT_EQ(dg.WRecuperador, 25);
  EXPECT_FLOAT_EQ(dg.Eficiencia_recuperador, 75);
  EXPECT_FLOAT_EQ(dg.ConsumoAgua_litros_dia, 140);
}

TEST(LectorInstalaciones, ServicesAreTheElementsOutsideTheFixedPart) {
  const auto t = Talvo(Fijos(Hoja("Valorn50", "3") + "<Tipo_sistema>" + Hoja("Tipo_sistema", "ACS") +
                             "</Tipo_sistema><Recuperador name=\"No\"><x/></Recuperador>" + Hoja("Futuro", "1")));
  // Children are taken by position, in the order written above: Valorn50, Tipo_sistema,
  // Recuperador and Futuro.
  const auto sec = t.child("Instalaciones");
  EXPECT_FALSE(lector::EsElementoServicio(sec.child(0)));
  // A service is an element that has children and whose name is not one of the fixed fields. Both
  // conditions are needed: Recuperador has a child here and is still not a service.
  EXPECT_TRUE(lector::EsElementoServicio(sec.child(1)));
  EXPECT_FALSE(lector::EsElementoServicio(sec.child(2)));  // a fixed name
  EXPECT_FALSE(lector::EsElementoServicio(sec.child(3)));  // a leaf
}

TEST(LectorMejoras, MeasuresKeepTheirCents) {
  EstudioModificaciones e;
  e.MejoraSeleccionada[5] = 1;
  // A section with no measures returns false and leaves the earlier choice of 5 as it was.
  EXPECT_FALSE(lector::LeeMedidasMejora(Talvo("<MedidasMejora/>"), e));
  EXPECT_FLOAT_EQ(e.MejoraSeleccionada[5], 1);

  EXPECT_TRUE(lector::LeeMedidasMejora(
      Talvo("<MedidasMejora><Medida name=\"3,9\" precio=\"1234,99\" amortizacion=\"7,5\"/>"
            "<Medida name=\"4\" precio=\"1\" amortizacion=\"1\"/><Medida name=\"99999999\"/></MedidasMejora>"),
      e));
  // The name 3,9 is cut to measure 3. Reading at least one list of measures clears the earlier
  // choice of 5, so choices are replaced and not added.
  EXPECT_FLOAT_EQ(e.MejoraSeleccionada[3], 1);
  EXPECT_FLOAT_EQ(e.MejoraSeleccionada[5], 0);
  EXPECT_FLOAT_EQ(e.MejoraSeleccionada[4], 0);
  // The decimals of the price stay; only the measure number is cut.
  EXPECT_FLOAT_EQ(e.PrecioMejora[3], 1234.99f);
  EXPECT_FLOAT_EQ(e.AmortMejora[3], 7.5f);
  // Slot 4 is not accepted as a measure, so neither its mark nor its price is stored, and 99999999
  // must not be used as an index.
  EXPECT_FLOAT_EQ(e.PrecioMejora[4], 0);
}

TEST(LectorMejoras, VisitsAndNotesNeverKeepThePreviousProject) {
  DatosGenerales dg;
  std::array<std::string, 30> notas;
  notas.fill("viejo");
  std::string visitas;
  // Lines are numbered on from visit to visit, ten for each: visit 0 has Linea1, visit 1 Linea11
  // and visit 2 Linea21. Line n goes to index n - 1, hence notes 0, 10 and 20. Visits 3 and 4
  // would need indexes 30 and 40, past the 30 notes.
  for (int v = 0; v < 5; ++v)
    visitas += "<Visita>" + Hoja("Fecha", "0" + std::to_string(v + 1) + "/02/2024") + "<Datos>" +
               Hoja("Linea" + std::to_string(v * 10 + 1), "nota " + std::to_string(v)) + "</Datos></Visita>";
  lector::Avisos av;
  lector::LeePruebas(Talvo("<Pruebas>" + visitas + "</Pruebas>"), dg, notas, av);
  // The number counts visits beyond the first, so three visits kept give 2.
  EXPECT_FLOAT_EQ(dg.VisitasAdicionales, 2);  // five visits: three slots
  EXPECT_EQ(dg.FechaVisita[2], "03/02/2024");
  EXPECT_EQ(notas[0], "nota 0");
  EXPECT_EQ(notas[20], "nota 2");
  // A line the file does not give is emptied, so nothing of "viejo" remains beside the new notes.
  EXPECT_EQ(notas[1], "");

  // A visit date no reader can read is told, not kept.
  lector::Avisos malas;
  lector::LeePruebas(Talvo("<Pruebas><Visita>" + Hoja("Fecha", "31/02/2024") + "</Visita><Visita>" +
                           Hoja("Fecha", "05/03/75") + "</Visita></Pruebas>"),
                     dg, notas, malas);
  EXPECT_EQ(dg.FechaVisita[0], "");
  // A year of two digits is accepted and the text is kept as written, so the single warning is for
  // 31 February alone.
  EXPECT_EQ(dg.FechaVisita[1], "05/03/75");
  ASSERT_EQ(malas.size(), 1u);
  EXPECT_NE(malas[0].find("'31/02/2024' no es una fecha válida"), std::string::npos) << malas[0];

  notas.fill("viejo");
  // Without the section the dates, the count and all the notes are cleared, not left from the
  // reading before.
  lector::LeePruebas(Talvo(""), dg, notas, av);
  EXPECT_FLOAT_EQ(dg.VisitasAdicionales, 0);
  EXPECT_EQ(dg.FechaVisita[0], "");
  for (const auto& n : notas) EXPECT_EQ(n, "");

  notas.fill("viejo");
  lector::LeeMejoras(Talvo("<Mejoras><Mejora2><Datos1>" + Hoja("Linea3", "aislar") + "</Datos1></Mejora2></Mejoras>"),
                     notas);
  // Here the line number starts again in each improvement: Linea3 of Mejora2 goes to 10 + 2 = 12.
  // Visits differ, as their line numbers run on.
  EXPECT_EQ(notas[12], "aislar");
  EXPECT_EQ(notas[0], "");
}

}  // namespace
