// Round trip with the writer: write a sample project, read it back, compare
// the model field by field, then write it again and get the same bytes.

#include <gtest/gtest.h>

#include <memory>

#include "Diferencias.h"
#include "Rutas.h"
#include "SinSello.h"
#include "ejemplos_proyecto.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/LectorProyecto.h"
#include "project/LectorProyectoSecciones.h"

namespace {

// The opening without the calculation object, which needs the climate files.
lector::ServiciosApertura SoloFichero() {
  // CreaCalculo is replaced by a function that takes both arguments and does nothing, so an
  // opening with these services makes no calculation object. The other services keep what a
  // default ServiciosApertura has.
  lector::ServiciosApertura s;
  s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
  return s;
}

// Fields a project file does not hold keep what a new building has.
DatosGenerales SoloDelFichero(DatosGenerales d) {
  // The record is taken by value, so the building keeps its own. Both sides of a comparison pass
  // through here and get the same values in these fields, which lets one comparison of the whole
  // record ignore them.
  const DatosGenerales nuevo;
  d.Fecha = nuevo.Fecha;
  d.TextoReservado5 = nuevo.TextoReservado5;
  d.TextoReservado6 = nuevo.TextoReservado6;
  d.TextosReservados12a23 = nuevo.TextosReservados12a23;
  d.TextoReservado32 = nuevo.TextoReservado32;
  d.TextoReservado39 = nuevo.TextoReservado39;
  d.TextoReservado41 = nuevo.TextoReservado41;
  d.Certificador_Apellidos = nuevo.Certificador_Apellidos;
  // Any constant would do here and for VentilacionTotal, as long as both sides get the same one.
  d.Reservado_D1 = d.Reservado_D2 = d.Reservado_D3 = d.Reservado_D4 = d.Reservado_D5 = d.Reservado_D6 = 0;
  d.ConsumoACSSegunCTE = nuevo.ConsumoACSSegunCTE;
  d.VentilacionTotal = 0;
  d.TextosReservadosVisitas = nuevo.TextosReservadosVisitas;
  // Hours and days count from 1: attribute C1 goes to index 1, so index 0 of each profile, of the
  // calendar and of the monthly actions has no place in the file.
  for (auto& p : d.PerfilesUso) p[0] = 0;
  d.CalendarioAnual[0] = 0;
  d.AccionMes[0].clear();
  return d;
}

// Here a is the building that was written and b the one read back; the order matters for the
// window check below. Counts that guard an index use ASSERT, which leaves this function only: the
// calling test goes on and still compares the saved texts.
void ComparaEdificios(const Edificio& a, const Edificio& b) {
  EXPECT_EQ(SoloDelFichero(a.GetDatosGenerales()), SoloDelFichero(b.GetDatosGenerales()));
  // Latitude and solar zone are not read: they follow from the town's row.
  EXPECT_EQ(a.GetLocalizacion(), b.GetLocalizacion());
  EXPECT_EQ(a.GetTiposPuentes(), b.GetTiposPuentes());
  EXPECT_EQ(a.GetVentilacion(), b.GetVentilacion());
  EXPECT_EQ(a.GetConstruccion(), b.GetConstruccion());

  // Only zone 0 is compared, and both buildings must have one, as the pointers are followed
  // without a check.
  const Recinto& za = *a.GetRecinto(0);
  const Recinto& zb = *b.GetRecinto(0);
  // Equality is exact, with no tolerance, so each figure must come through its written text
  // unchanged. One check per field makes a failure name the field that was lost.
  EXPECT_EQ(za.Suelo_habitable_m2, zb.Suelo_habitable_m2);
  EXPECT_EQ(za.Volumen_total_m3, zb.Volumen_total_m3);
  EXPECT_EQ(za.AreaCubiertaHzSol, zb.AreaCubiertaHzSol);
  EXPECT_EQ(za.AreaCubiertaHzSombra, zb.AreaCubiertaHzSombra);
  EXPECT_EQ(za.AreaCubiertaIncl, zb.AreaCubiertaIncl);
  EXPECT_EQ(za.AreaCubiertaInclSombra, zb.AreaCubiertaInclSombra);
  EXPECT_EQ(za.AreaCubiertaVentilada, zb.AreaCubiertaVentilada);
  EXPECT_EQ(za.AreaCubiertaBuhardillaExt, zb.AreaCubiertaBuhardillaExt);
  EXPECT_EQ(za.AreaCubiertaAdiabatica, zb.AreaCubiertaAdiabatica);
  EXPECT_EQ(za.AreaCubiertaTerreno, zb.AreaCubiertaTerreno);
  EXPECT_EQ(za.AreaSueloExt, zb.AreaSueloExt);
  EXPECT_EQ(za.AreaSueloOtroLocal, zb.AreaSueloOtroLocal);
  EXPECT_EQ(za.AreaSueloOtroLocalExt, zb.AreaSueloOtroLocalExt);
  EXPECT_EQ(za.AreaSueloVacioSanitario, zb.AreaSueloVacioSanitario);
  EXPECT_EQ(za.AreaSueloTerreno, zb.AreaSueloTerreno);
  EXPECT_EQ(za.AreaSueloAdiabatico, zb.AreaSueloAdiabatico);
  EXPECT_EQ(za.AreaMuroExt, zb.AreaMuroExt);
  EXPECT_EQ(za.AreaMuroExtVar, zb.AreaMuroExtVar);
  EXPECT_EQ(za.AreaMuroOtroLocal, zb.AreaMuroOtroLocal);
  EXPECT_EQ(za.AreaMuroOtroLocalExt, zb.AreaMuroOtroLocalExt);
  EXPECT_EQ(za.AreaMuroTerreno, zb.AreaMuroTerreno);
  EXPECT_EQ(za.AreaMuroAdiabatico, zb.AreaMuroAdiabatico);
  EXPECT_EQ(za.PerimetroVacioSanitario, zb.PerimetroVacioSanitario);
  EXPECT_EQ(za.PerimetroSueloTerreno, zb.PerimetroSueloTerreno);
  EXPECT_EQ(za.MarcasRehabilitacion, zb.MarcasRehabilitacion);

  // Every slot is visited, not only those the example fills, so a layer that turns up in the wrong
  // slot shows as a different count there.
  for (int s = 0; s < NumSlotsComposicion; ++s) {
    const composicion& ca = *a.GetComposicion(s);
    const composicion& cb = *b.GetComposicion(s);
    EXPECT_EQ(ca.Nombre, cb.Nombre) << s;
    EXPECT_EQ(ca.U, cb.U) << s;
    // Without this stop the loop below would ask b for layers it does not have.
    ASSERT_EQ(ca.NumCapas(), cb.NumCapas()) << s;
    // Layers are compared by value: each building has its own material objects, so their pointers
    // would differ even after a perfect reading.
    for (int k = 0; k < ca.NumCapas(); ++k) EXPECT_EQ(*ca.GetMaterial(k), *cb.GetMaterial(k)) << s;
  }
  // The building's material list is compared by position, so the reader has to rebuild it in the
  // same order and with nothing pooled differently.
  ASSERT_EQ(a.NumMateriales(), b.NumMateriales());
  for (int m = 0; m < a.NumMateriales(); ++m) {
    const material& ma = *a.GetMaterial(m);
    const material& mb = *b.GetMaterial(m);
    EXPECT_EQ(ma.Nombre_material, mb.Nombre_material);
    EXPECT_EQ(ma.Espesor, mb.Espesor);
    EXPECT_EQ(ma.Conductividad, mb.Conductividad);
    EXPECT_EQ(ma.Densidad, mb.Densidad);
    EXPECT_EQ(ma.CalorEspecifico, mb.CalorEspecifico);
    EXPECT_EQ(ma.Iniciales, mb.Iniciales);
    EXPECT_EQ(ma.Resistencia_termica, mb.Resistencia_termica);
    EXPECT_EQ(ma.Resisvidad_relativa_vapor, mb.Resisvidad_relativa_vapor);
    EXPECT_EQ(ma.Material, mb.Material);
    EXPECT_EQ(ma.Grupo, mb.Grupo);
    EXPECT_EQ(ma.Pertenece_a_base_de_datos_CTE, mb.Pertenece_a_base_de_datos_CTE);
    EXPECT_EQ(ma.Aplicacion, mb.Aplicacion);
    // Only the number of uses is compared, not what each use is.
    EXPECT_EQ(ma.NumUsos(), mb.NumUsos());
  }

  ASSERT_EQ(a.NumHuecos(), b.NumHuecos());
  for (int h = 0; h < a.NumHuecos(); ++h) {
    const Huecos& ha = *a.GetHuecos(h);
    const Huecos& hb = *b.GetHuecos(h);
    EXPECT_EQ(ha.Nombre_hueco, hb.Nombre_hueco);
    EXPECT_EQ(ha.Ancho_m, hb.Ancho_m);
    EXPECT_EQ(ha.Alto_m, hb.Alto_m);
    EXPECT_EQ(ha.Tipo_de_hueco, hb.Tipo_de_hueco);
    EXPECT_EQ(ha.Distancia_alero_m, hb.Distancia_alero_m);
    EXPECT_EQ(ha.Longitud_alero_m, hb.Longitud_alero_m);
    EXPECT_EQ(ha.Retranqueo_m, hb.Retranqueo_m);
    EXPECT_EQ(ha.Indice_tipo_cristal, hb.Indice_tipo_cristal);
    EXPECT_EQ(ha.Indice_cristal_concreto, hb.Indice_cristal_concreto);
    EXPECT_EQ(ha.Indice_marco, hb.Indice_marco);
    EXPECT_EQ(ha.Indice_tipo_junta, hb.Indice_tipo_junta);
    EXPECT_EQ(ha.Indice_tipo_sombra_fija, hb.Indice_tipo_sombra_fija);
    EXPECT_EQ(ha.Indice_tipo_sombra_movil, hb.Indice_tipo_sombra_movil);
    EXPECT_EQ(ha.Indice_tipo_control_Verano, hb.Indice_tipo_control_Verano);
    EXPECT_EQ(ha.Indice_tipo_control_Invierno, hb.Indice_tipo_control_Invierno);
    EXPECT_EQ(ha.U_cristal_W_m2K, hb.U_cristal_W_m2K);
    EXPECT_EQ(ha.HuecoReh, hb.HuecoReh);
    EXPECT_EQ(ha.FS_cristal_tanto_por_uno, hb.FS_cristal_tanto_por_uno);
    EXPECT_EQ(ha.U_marco_W_m2K, hb.U_marco_W_m2K);
    EXPECT_EQ(ha.Fraccion_marco_tanto_por_cien, hb.Fraccion_marco_tanto_por_cien);
    EXPECT_EQ(ha.Valor_multiplicativo_FS_verano, hb.Valor_multiplicativo_FS_verano);
    EXPECT_EQ(ha.Valor_multiplicativo_FS_invierno, hb.Valor_multiplicativo_FS_invierno);
    EXPECT_EQ(ha.Valor_multiplicativo_U_verano, hb.Valor_multiplicativo_U_verano);
    EXPECT_EQ(ha.Valor_multiplicativo_U_invierno, hb.Valor_multiplicativo_U_invierno);
    EXPECT_EQ(ha.Permeabilidad_Ventanas, hb.Permeabilidad_Ventanas);
    EXPECT_EQ(ha.Existe_Caja_persiana, hb.Existe_Caja_persiana);
    EXPECT_EQ(ha.Tipo_de_U_Caja_persiana, hb.Tipo_de_U_Caja_persiana);
    EXPECT_EQ(ha.U_Caja_de_persiana_W_m2K, hb.U_Caja_de_persiana_W_m2K);
    EXPECT_EQ(ha.Tipo_de_Vinf_Caja_persiana, hb.Tipo_de_Vinf_Caja_persiana);
    EXPECT_EQ(ha.Vinf_Caja_de_persiana_m3_h, hb.Vinf_Caja_de_persiana_m3_h);
    EXPECT_EQ(ha.Altura_Caja_de_persiana_m, hb.Altura_Caja_de_persiana_m);
    for (int c = 0; c < NumColumnasHuecos; ++c) {
      const ColumnaHuecos& ca = ha.Columnas[c];
      const ColumnaHuecos& cb = hb.Columnas[c];
      // A plain EXPECT is enough here, because the loop below runs on the count of cb and asks
      // nothing of ca.
      EXPECT_EQ(ca.NumVentanas(), cb.NumVentanas()) << h << " " << c;
      // A window is a pointer to a zone. Comparing it with the one in a would always fail, as that
      // points into the other building; what counts is that each window read points to zone 0 of
      // its own building.
      for (int v = 0; v < cb.NumVentanas(); ++v) EXPECT_EQ(cb.GetVentana(v), b.GetRecinto(0));
      EXPECT_EQ(ca.DistanciaObstaculoEste, cb.DistanciaObstaculoEste);
      EXPECT_EQ(ca.DistanciaObstaculoFrente, cb.DistanciaObstaculoFrente);
      EXPECT_EQ(ca.DistanciaObstaculoOeste, cb.DistanciaObstaculoOeste);
      EXPECT_EQ(ca.AlturaObstaculoEste, cb.AlturaObstaculoEste);
      EXPECT_EQ(ca.AlturaObstaculoFrente, cb.AlturaObstaculoFrente);
      EXPECT_EQ(ca.AlturaObstaculoOeste, cb.AlturaObstaculoOeste);
      EXPECT_EQ(ca.SeparacionVentanas, cb.SeparacionVentanas);
    }
  }

  ASSERT_EQ(a.NumSistemasResidenciales(), b.NumSistemasResidenciales());
  for (int s = 0; s < a.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial& sa = *a.GetSistemaResidencial(s);
    const SistemaResidencial& sb = *b.GetSistemaResidencial(s);
    EXPECT_EQ(sa.GetNombre(), sb.GetNombre());
    EXPECT_EQ(sa.GetTipo(), sb.GetTipo());
    EXPECT_EQ(sa.GetSupACS(), sb.GetSupACS());
    EXPECT_EQ(sa.GetSupCalefaccion(), sb.GetSupCalefaccion());
    EXPECT_EQ(sa.GetSupRefrigeracion(), sb.GetSupRefrigeracion());
    ASSERT_EQ(sb.NumInstalaciones(), sa.NumInstalaciones());
    for (int k = 0; k < sa.NumInstalaciones(); ++k) {
      // This one is a copy because its Configuracion is overwritten just below; the building
      // written must stay as it was for the second comparison of texts.
      Instalaciones ia = *sa.GetInstalacion(k);
      const Instalaciones& ib = *sb.GetInstalacion(k);
      // Not in the file: the reader keeps a copy of the configuration as read.
      ia.Configuracion = ib.Configuracion;
      // Having copied Configuracion from ib, the comparison of the whole records can no longer
      // find it wrong, so it is checked on its own against Seleccion.
      EXPECT_EQ(ib.Configuracion, ib.Seleccion);
      EXPECT_EQ(ia, ib) << s << "/" << k;
    }
  }

  const EstudioModificaciones ea = a.GetEstudioModificaciones();
  const EstudioModificaciones eb = b.GetEstudioModificaciones();
  for (int n = 0; n < NumRanurasMejora; ++n) {
    // Slots the reader does not accept as measures are left out, since their marks need not come
    // back.
    if (!lector::EsMedidaAceptada(n)) continue;
    // Chosen means exactly 1. Any other mark in the original is expected back as 0, and the price
    // and payback of such a slot are not compared.
    const bool elegida = ea.MejoraSeleccionada[n] == 1.0f;
    EXPECT_EQ(eb.MejoraSeleccionada[n], elegida ? 1.0f : 0.0f) << n;
    if (elegida) {
      EXPECT_EQ(ea.PrecioMejora[n], eb.PrecioMejora[n]) << n;
      EXPECT_EQ(ea.AmortMejora[n], eb.AmortMejora[n]) << n;
    }
  }
}

// The texts of one save after SinSello. The second stays empty when the save leaves no casa_M.xml,
// so two saves without an improved building compare equal there.
struct Guardado {
  std::string base, mejorado;
};
// Give each save a folder of its own: a casa_M.xml left there by an earlier save would be taken as
// part of this one. The function returns a value, so a failed save is reported with EXPECT and the
// reading goes on.
Guardado Guarda(EstadoPrograma& estado, const pruebas::TempDir& dir) {
  EXPECT_TRUE(GuardaProyecto(estado, dir / "casa.xml", ejemplos::ControlesEjemplo()));
  Guardado g{pruebas::SinSello(pruebas::readFile(dir / "casa.xml")), ""};
  if (std::filesystem::exists(dir / "casa_M.xml"))
    g.mejorado = pruebas::SinSello(pruebas::readFile(dir / "casa_M.xml"));
  return g;
}

// The whole path for one example: fill, complete, save, open in a new state, compare, save again.
// The example comes as a plain function pointer, so a lambda can be passed only if it captures
// nothing.
void IdaYVuelta(void (*ejemplo)(EstadoPrograma&), bool dosEdificios) {
  // It is made before anything else so that messages from the save and the opening are both
  // collected in rec.messages, where the check after the opening finds them.
  platform::RecordingDialog rec;
  EstadoPrograma original;
  ejemplo(original);
  // The opening gives every building its zone's thermal-bridge figures: the example
  // holds them already, so what is read back is what was written.
  for (Edificio* e : {original.GestorEdificios->m_viejo.get(), original.GestorEdificios->m_nuevo.get()})
    if (e != nullptr) lector::CompletaEdificio(*e);
  pruebas::TempDir d1;
  const Guardado primero = Guarda(original, d1);

  EstadoPrograma leido;
  // The folder is set before the opening, so that both states work with the same program data
  // while the file is read.
  leido.CarpetaPrograma = original.CarpetaPrograma;
  const auto r = lector::AbreProyecto(leido, d1 / "casa.xml", SoloFichero());
  // If the opening fails the function ends here, before the buildings of the read state are used.
  ASSERT_TRUE(r.abierto);
  EXPECT_EQ(r.dosEdificios, dosEdificios);
  // The streamed part is evaluated only when the check fails, which is when there is at least one
  // message for front() to return.
  EXPECT_TRUE(rec.messages.empty()) << rec.texts().front();

  const GestorEdifActivo& go = *original.GestorEdificios;
  const GestorEdifActivo& gl = *leido.GestorEdificios;
  ComparaEdificios(*go.m_viejo, *gl.m_viejo);
  // With one building m_nuevo must not be followed, so the flag decides and not the pointer.
  if (dosEdificios) ComparaEdificios(*go.m_nuevo, *gl.m_nuevo);
  EXPECT_EQ(original.NotasVisitas, leido.NotasVisitas);
  EXPECT_EQ(original.NotasMejoras, leido.NotasMejoras);
  // The date and the zone check box reach the save through the controls passed to GuardaProyecto,
  // not through the original state, so they are compared with those controls.
  EXPECT_EQ(leido.FechaProyecto, ejemplos::ControlesEjemplo().Fecha);
  EXPECT_EQ(leido.ModificarZonaClimatica, ejemplos::ControlesEjemplo().CBZonaclimatica);
  EXPECT_EQ(original.ImagenEdificio, leido.ImagenEdificio);

  // Written again from what was read: the same bytes.
  pruebas::TempDir d2;
  // This catches what the field comparison leaves out: a value lost or changed in the reading that
  // is also written gives a different text.
  const Guardado segundo = Guarda(leido, d2);
  // The comparison is wrapped in EXPECT_TRUE so that a failure prints the first difference instead
  // of two whole files.
  EXPECT_TRUE(primero.base == segundo.base) << pruebas::firstDifference(primero.base, segundo.base);
  EXPECT_TRUE(primero.mejorado == segundo.mejorado) << pruebas::firstDifference(primero.mejorado, segundo.mejorado);
}

// The flag says whether the example also has m_nuevo, which the opening must report and the
// comparison then covers.
TEST(LectorIdaVuelta, ResidentialHouse) { IdaYVuelta(&ejemplos::EjemploResidencial, false); }

TEST(LectorIdaVuelta, HouseWithImprovedBuilding) { IdaYVuelta(&ejemplos::EjemploConMejorado, true); }

// Windows on the diagonal facades (their own columns, after the rest) are read back as
// written; a project without any writes no key of theirs, so its file is as before them.
TEST(LectorIdaVuelta, DiagonalFacadeWindowsSurviveASaveAndReopen) {
  // It captures nothing, so it can be passed to IdaYVuelta as a function pointer and also be
  // called directly below.
  const auto kConDiagonales = [](EstadoPrograma& s) {
    ejemplos::EjemploResidencial(s);
    Edificio& e = *s.GestorEdificios->m_viejo;
    // The two counts differ, 3 and 1, so columns exchanged in the writing or the reading would
    // show.
    e.GetHuecos(0)->GetColumna(kColumnaNorEste)->AnadeVentanas(3, e.GetRecinto(0));
    e.GetHuecos(0)->GetColumna(kColumnaNorOeste)->AnadeVentanas(1, e.GetRecinto(0));
  };
  IdaYVuelta(kConDiagonales, false);
  // The round trip alone would pass if the windows were saved under other keys, so the text itself
  // is searched here, once with diagonal windows and once without.
  for (const bool diagonales : {true, false}) {
    EstadoPrograma estado;
    if (diagonales)
      kConDiagonales(estado);
    else
      ejemplos::EjemploResidencial(estado);
    pruebas::TempDir dir;
    const std::string texto = Guarda(estado, dir).base;
    // The searched text ends at the closing quote of the value, so 3 cannot match 30, and whatever
    // follows in the element does not matter.
    const bool ne = texto.find("<Numero_ventanas_nor_este name=\"3\"") != std::string::npos;
    const bool no = texto.find("<Numero_ventanas_nor_oeste name=\"1\"") != std::string::npos;
    EXPECT_EQ(ne, diagonales);
    EXPECT_EQ(no, diagonales);
    if (!diagonales) {
      // Both diagonal keys contain this piece, so one search covers the two columns whatever their
      // value.
      EXPECT_EQ(texto.find("_nor_"), std::string::npos);
    }
  }
}

TEST(LectorIdaVuelta, WritersGoldenFilesRead) {
  // The golden files of the writer open without a message.
  for (const auto& f : {ejemplos::FicheroEjemploResidencial(), ejemplos::FicheroEjemploMejoradoBase()}) {
    // The opening works on a copy in a temporary folder, under the same file name, so the golden
    // file itself is not the one opened.
    pruebas::TempDir dir;
    std::filesystem::copy_file(f, dir / f.filename());
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    estado.CarpetaPrograma = ejemplos::CarpetaProgramaEjemplo();
    const auto r = lector::AbreProyecto(estado, dir / f.filename(), SoloFichero());
    EXPECT_TRUE(r.abierto) << f;
    EXPECT_TRUE(rec.messages.empty()) << f;
    // At least one residential system proves that the contents were read and not just that the
    // file was accepted.
    EXPECT_GT(estado.EdificioActivo()->NumSistemasResidenciales(), 0);
  }
}

}  // namespace

namespace {

// Saves the project and opens it again in a program state of its own; null
// when either fails.
std::unique_ptr<EstadoPrograma> GuardaYAbre(EstadoPrograma& original) {
  // The state is handed over in a unique_ptr, so the test owns it and must check it for null
  // before use. Nothing is compared here; each test looks at the figure it cares about.
  pruebas::TempDir dir;
  if (!GuardaProyecto(original, dir / "casa.xml", ejemplos::ControlesEjemplo())) return nullptr;
  auto leido = std::make_unique<EstadoPrograma>();
  leido->CarpetaPrograma = original.CarpetaPrograma;
  if (!lector::AbreProyecto(*leido, dir / "casa.xml", SoloFichero()).abierto) return nullptr;
  return leido;
}

TEST(LectorIdaVuelta, VentilationUnitsAndPricesSurviveASaveAndReopen) {
  platform::RecordingDialog rec;
  EstadoPrograma original;
  ejemplos::EjemploResidencial(original);
  Edificio& e = *original.GestorEdificios->m_viejo;
  // This is a copy: the change reaches the building only through SetDatosGenerales, and the same
  // holds for the study of measures below.
  DatosGenerales dg = e.GetDatosGenerales();
  // A file without this figure reads as 1, so 3 tells a value that came back from one that was
  // lost.
  dg.NEquiposVent = 3;
  e.SetDatosGenerales(dg);
  EstudioModificaciones est = e.GetEstudioModificaciones();
  // The mark goes with the price: a price without a chosen measure is not expected to come back.
  est.MejoraSeleccionada[12] = 1;
  est.PrecioMejora[12] = 1234.5f;
  e.SetEstudioModificaciones(est);
  const auto reabierto = GuardaYAbre(original);
  ASSERT_TRUE(reabierto);
  EstadoPrograma& leido = *reabierto;
  EXPECT_FLOAT_EQ(leido.EdificioActivo()->GetDatosGenerales().NEquiposVent, 3);
  EXPECT_FLOAT_EQ(leido.EdificioActivo()->GetEstudioModificaciones().PrecioMejora[12], 1234.5f);
}

TEST(LectorIdaVuelta, EveryInstallationOfAServiceSurvivesASaveAndReopen) {
  platform::RecordingDialog rec;
  EstadoPrograma original;
  ejemplos::EjemploResidencial(original);
  Edificio& e = *original.GestorEdificios->m_viejo;
  SistemaResidencial& s = *e.GetSistemaResidencial(0);
  // The second installation starts as a copy of the first, so all its fields are filled, and
  // differs in its selection and maker.
  Instalaciones segunda = *s.GetInstalacion(0);
  // Both fields get the same text because a reading leaves Configuracion equal to Seleccion.
  segunda.Seleccion = segunda.Configuracion = "1 Termo electrico";
  segunda.Fabricante = "Defecto";
  s.AnadeInstalacion(segunda);
  const auto reabierto = GuardaYAbre(original);
  ASSERT_TRUE(reabierto);
  EstadoPrograma& leido = *reabierto;
  const SistemaResidencial& l = *leido.EdificioActivo()->GetSistemaResidencial(0);
  // The count is checked first, as installation 1 is used right after; a reader that kept one
  // installation per service would stop here.
  ASSERT_EQ(l.NumInstalaciones(), 2);
  EXPECT_EQ(l.GetInstalacion(1)->Seleccion, "1 Termo electrico");
  EXPECT_EQ(l.GetInstalacion(0)->Seleccion, s.GetInstalacion(0)->Seleccion);
}

// Two layers that differ only in density were pooled apart by the assignment;
// a save and reopen keeps them apart, each layer with its own density.
TEST(LectorIdaVuelta, LayersDifferingOnlyInDensitySurviveASaveAndReopen) {
  platform::RecordingDialog rec;
  EstadoPrograma original;
  ejemplos::EjemploResidencial(original);
  Edificio& e = *original.GestorEdificios->m_viejo;
  // The slot is emptied first, so that the two layers added below are the only ones and the count
  // of 2 further on holds.
  e.ReiniciaComposicion(1);
  composicion* c = e.GetComposicion(1);
  c->Nombre = "Dos densidades";
  // The two materials share every argument but the fourth, the density. MaterialesIguales decides
  // whether a layer reuses a material the building already has.
  for (float densidad : {1200.f, 900.f})
    e.AnadeMaterial(new material("Ladrillo", 0.1f, 0.5f, densidad, 1000, "LH", 0.2f, 10, "Ladrillo", "G", "SI", "M"), c,
                    MaterialesIguales);
  // The test means something only if the two layers start as different objects; were they one, the
  // densities below could not be told apart.
  ASSERT_NE(c->GetMaterial(0), c->GetMaterial(1));
  const auto reabierto = GuardaYAbre(original);
  ASSERT_TRUE(reabierto);
  EstadoPrograma& leido = *reabierto;
  const composicion& l = *leido.EdificioActivo()->GetComposicion(1);
  ASSERT_EQ(l.NumCapas(), 2);
  EXPECT_EQ(l.GetMaterial(0)->Densidad, 1200.f);
  EXPECT_EQ(l.GetMaterial(1)->Densidad, 900.f);
}

}  // namespace
