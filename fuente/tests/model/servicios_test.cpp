// Services and installations, the element map and the standard measures.
#include <gtest/gtest.h>

#include "model/Edificio.h"

// Assignment copies the fields but leaves the target's own kind of service, while the copy
// constructor takes the kind too. Here cal takes "1 Caldera" from acs and remains "Calefaccion".
TEST(Instalaciones, LaAsignacionConservaElTipoDeServicio) {
  Instalaciones acs = Instalaciones::CreaDefecto("ACS", "Individual/Vivienda");
  acs.Seleccion = "1 Caldera";
  Instalaciones cal = Instalaciones::CreaDefecto("Calefaccion");
  cal = acs;
  EXPECT_EQ(cal.TipoServicio, "Calefaccion");
  EXPECT_EQ(cal.Seleccion, "1 Caldera");
  cal = Instalaciones(acs);  // from a temporary too
  EXPECT_EQ(cal.TipoServicio, "Calefaccion");
  const Instalaciones copia(acs);  // a copy copies every field
  EXPECT_EQ(copia.TipoServicio, "ACS");
  EXPECT_EQ(copia, acs);
}

TEST(Instalaciones, ValoresDelCreador) {
  const Instalaciones r = Instalaciones::CreaDefecto("ACS", "Centralizada/Bloque");
  EXPECT_EQ(r.TipoServicio, "ACS");
  EXPECT_EQ(r.TipoInstalacionesG, "Centralizada/Bloque");
  // Three parallel lists of the fields repeated for the same six suffixes, so one loop can check
  // their shared defaults. The order must match between the lists for the printed index to name
  // the same suffix in each.
  const float* caudales[] = {&r.CaudalSBZ, &r.CaudalGEN1, &r.CaudalGEN2, &r.CaudalDEP, &r.CaudalINT, &r.CaudalRET};
  const float* rend[] = {&r.RendSBZ, &r.RendGEN1, &r.RendGEN2, &r.RendDEP, &r.RendINT, &r.RendRET};
  const std::string* control[] = {&r.controlSBZ, &r.controlGEN1, &r.controlGEN2,
                                  &r.controlDEP, &r.controlINT,  &r.controlRET};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(*caudales[i], 1000.0f) << i;
    EXPECT_EQ(*rend[i], 0.55f) << i;
    EXPECT_EQ(*control[i], "Cte") << i;
  }
  EXPECT_EQ(r.DTSBZ, 0.0f);
  EXPECT_EQ(r.PRET, 0.0f);
  EXPECT_EQ(r.EControlTe, 7.0f);
  EXPECT_EQ(r.NHretorno, 1);
  EXPECT_EQ(r.LD_deposito, 2.0f);
  EXPECT_EQ(r.saltoGenerador, 5.0f);
  EXPECT_EQ(r.saltoZona, 5.0f);
  EXPECT_EQ(r.rendVent, 0.6f);
  EXPECT_EQ(r.Seleccion, "");
  // An empty initializer gives four zeros, so this checks that the whole array starts at zero.
  EXPECT_EQ(r.gC, (std::array<float, 4>{}));
  EXPECT_EQ(r.TotalesGlobales[TotalGlobalInstalacion::CalorTotal], 0.0f);
}

TEST(Servicios, CopiaYBorradoDeInstalaciones) {
  // The 120 is the surface read back by GetSupCalefaccion, and the last text is the type read back
  // by GetTipo.
  SistemaResidencial s("Calef", 0, 120, 0, "Calefaccion");
  EXPECT_EQ(s.NumInstalaciones(), 0);
  for (const char* sel : {"1 Caldera", "1 BC aire-agua", "Rend. estacional"}) {
    Instalaciones i = Instalaciones::CreaDefecto("Calefaccion");
    i.Seleccion = sel;
    i.TotalesAnuales[TotalInstalacion::CalGen1][1] = 10;
    // The service stores its own record, so i can go out of scope after each turn. Its
    // "Calefaccion" does not reach the stored record, in line with the assignment rule tested
    // above.
    s.AnadeInstalacion(i);
  }
  EXPECT_EQ(s.GetInstalacion(0)->TipoServicio, "");  // a new record keeps its empty kind
  const SistemaResidencial copia(s);
  ASSERT_EQ(copia.NumInstalaciones(), 3);
  for (int i = 0; i < 3; ++i) {
    // The casts choose the comparison of the base type CamposInstalacion; the kind of service is
    // checked separately on the next line.
    EXPECT_EQ(static_cast<const CamposInstalacion&>(*copia.GetInstalacion(i)),
              static_cast<const CamposInstalacion&>(*s.GetInstalacion(i)));
    EXPECT_EQ(copia.GetInstalacion(i)->TipoServicio, "");
    // The copy has records of its own, so deleting one from s later cannot affect it.
    EXPECT_NE(copia.GetInstalacion(i), s.GetInstalacion(i));
  }
  EXPECT_EQ(copia.GetTipo(), "Calefaccion");
  EXPECT_EQ(copia.GetSupCalefaccion(), 120);
  // The remaining installations move down one place and keep their order.
  s.BorraInstalacion(0);
  ASSERT_EQ(s.NumInstalaciones(), 2);
  EXPECT_EQ(s.GetInstalacion(0)->Seleccion, "1 BC aire-agua");
  EXPECT_EQ(s.GetInstalacion(1)->Seleccion, "Rend. estacional");
}

TEST(Registrador, OrdenDeClavesYAltaSinPisar) {
  Registrador mapa;
  for (const char* k :
       {"10-CubHzExt", "1-PuentesT", "0-PuentesT", "1-CubHzExt", "0-CubHzExt", "0-Cub", "2-Ventilacion", "0-\xC3\xA1"})
    mapa.AnadeSerie(k);
  std::vector<std::string> claves;
  for (const auto& [clave, valores] : mapa.valores_type) claves.push_back(clave);
  // Keys are ordered byte by byte and not by number. "10-CubHzExt" follows "1-PuentesT" because
  // '0' sorts after '-', and comes before "2-Ventilacion" because '1' sorts before '2'. A key that
  // is a prefix of another goes first, and the byte C3 sorts after the ASCII letters.
  const std::vector<std::string> esperado = {"0-Cub",      "0-CubHzExt", "0-PuentesT",  "0-\xC3\xA1",
                                             "1-CubHzExt", "1-PuentesT", "10-CubHzExt", "2-Ventilacion"};
  EXPECT_EQ(claves, esperado);

  // ClaveElemento joins the number and the suffix, here 0 and "-PuentesT" into "0-PuentesT", which
  // must match a key added above.
  Valores* v = mapa.Busca(ClaveElemento(0, "-PuentesT"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->SerieHoraria.size(), static_cast<std::size_t>(NumHorasSerie));
  // Index 8760 has to exist, so the series needs at least 8761 values.
  v->SerieHoraria[8760] = 3;
  v->Grupo = "Opacos";
  v->Coeficiente1 = 1.5f;
  // Adding a key that is already present does nothing: the count stays at 8, and the series and
  // group written above survive.
  mapa.AnadeSerie("0-PuentesT");
  EXPECT_EQ(mapa.valores_type.size(), 8u);
  EXPECT_EQ(mapa.Busca("0-PuentesT")->SerieHoraria[8760], 3);
  EXPECT_EQ(mapa.Busca("0-PuentesT")->Grupo, "Opacos");
  EXPECT_EQ(mapa.Busca("9-Nada"), nullptr);
  mapa.Vacia();
  EXPECT_TRUE(mapa.valores_type.empty());
}

TEST(EstudioModificaciones, TextosDeLasMedidasEstandar) {
  // Slot 79 uses this wording, without the "con" that slot 29 has before "aislamiento". The
  // comparison is exact, so the two texts cannot share one constant.
  const std::string pp_sin_con = "Puentes térmicos. Pilares aislados y huecos aislamiento hasta el marco";
  struct Caso {
    int ranura;
    std::string texto;
  };
  // Slots without a measure give an empty text, and so do numbers outside the table such as -5 and
  // 1000, with no exception. Combined measures join their parts with "  +   ", and those spaces
  // are compared too.
  const Caso casos[] = {
      {4, ""},
      {51, ""},
      {60, ""},
      {96, ""},
      {164, ""},
      {199, ""},
      {0, ""},
      {1, ""},
      {2, ""},
      {286, ""},
      {-5, ""},
      {1000, ""},
      {3, "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a las cubiertas"},
      {29, "Puentes térmicos. Pilares aislados y huecos con aislamiento hasta el marco"},
      {32, "Vidrio doble bajo emisivo < 0,03  U=1,8 W/m2K"},
      {61,
       "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a los muros  +   Vidrio doble bajo emisivo U=2,5 W/m2K y "
       "Marco madera U=2,2 W/m2K  +   Permebilidad huecos 9 (m3/hm2 100Pa)"},
      {79, "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a los muros y cubiertas  +   " + pp_sin_con +
               "  +   Vidrio doble bajo emisivo U=2,5 W/m2K y Marco madera U=2,2 W/m2K  +   Permebilidad huecos 9 "
               "(m3/hm2 100Pa)"},
      {95,
       "Añadir 6 cm de aislamiento conductividad 0,04 W/mK a los muros y cubiertas  +   Puentes térmicos. Aislamiento "
       "continuo en fachada  +   Vidrio doble bajo emisivo < 0,03  U=1,8 W/m2K y Marco PVC 3 cámaras U=1,8 W/m2K  +   "
       "Permebilidad huecos 3 (m3/hm2 100Pa)"},
      {165, "Instalación Fotovoltáica extra de 5 kW pico"},
      // The solar shares evaluated, 0.6 and 0.7.
      {192, "Instalación ACS. Aporte solar térmico 60%."},
      {194, "Instalación ACS. Aporte solar térmico 70%."},
      {198, "Instalación ACS. Caldera rendimiento estacional 75%. Combustible:Biomasa."},
  };
  for (const Caso& c : casos) EXPECT_EQ(MedidasMejoraEstandar(c.ranura), c.texto) << c.ranura;
  // Counts every slot that has a text, so one gained or lost in a slot the table above does not
  // list is noticed as well.
  int conTexto = 0;
  for (int r = 0; r < NumRanurasMejora; ++r) conTexto += MedidasMejoraEstandar(r).empty() ? 0 : 1;
  EXPECT_EQ(conTexto, 70);
}
