/*
 * Exercises the `calculo` object through load, reload and run, checking its hourly series, the
 * hourly table on disk, the building's mains-water data and the abort flag. `Proyecto` prepares a
 * scratch program folder and a project whose base building has its zone and use set. A test then
 * creates a `calculo`, whose constructor loads everything, or changes the building and calls
 * `RecargaDatos`, and may go on to `Calcula`. Problems come back in `UltimaCarga` and
 * `UltimoResultado`, while the dialog recorder shows whether a window was asked for. The hourly
 * table has one path, `th::Ruta()`, shared by all the objects and tests of the process.
 */
#include "engine/calculo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "Rutas.h"
#include "engine/CacheCarga.h"
#include "engine/Clima.h"
#include "engine/PerfilesUso.h"
#include "engine/TablaHoraria.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/Xml.h"

using namespace engine;
namespace th = engine::tabla_horaria;
namespace fs = std::filesystem;

namespace {

// A program folder with the hand-made tables, a complete reference-load table and the
// official climate files.
class ProgramaDePrueba {
 public:
  // Tables are copied, so a test may overwrite or damage them without touching the fixtures.
  ProgramaDePrueba() {
    fs::create_directories(dir_ / "database");
    fs::create_directories(dir_ / "databaseCTE");
    for (const auto& e : fs::directory_iterator(pruebas::fixtures() / "engine" / "programa" / "database"))
      fs::copy_file(e.path(), dir_.path() / "database" / e.path().filename());
    std::string nuc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CargaInternaTALVO4.0>\n";
    // One identical row per hour of the year, because the reference-load table has to be complete.
    for (int h = 1; h <= kHorasAno; ++h)
      nuc += "\t<H QOCUPSR=\"1\" QILUR=\"2\" QEQR=\"3\" NRR=\"4\" TCR=\"20\" TRR=\"25\"/>\n";
    nuc += "</CargaInternaTALVO4.0>\n";
    pruebas::writeFile(dir_ / "database/NuevoUsoControl.xml", nuc);
    // Only these two zones have climate here. Tests that need a missing file use another code,
    // such as "B4c", so linking more zones could undo them.
    for (const char* zona : {"D3", "B4"})
      fs::create_symlink(pruebas::programa() / "databaseCTE" / (std::string("Zona") + zona + ".met"),
                         dir_.path() / "databaseCTE" / (std::string("Zona") + zona + ".met"));
  }
  const fs::path& path() const { return dir_.path(); }
  fs::path operator/(const std::string& n) const { return dir_ / n; }

 private:
  pruebas::TempDir dir_;
};

// Changes three fields on a copy of the location and stores it back, leaving the rest as it was. A
// `calculo` that already exists does not see the change until `RecargaDatos`. The default 650 m
// equals the altitude the fixture gives for Madrid's capital, so the mains water needs no altitude
// correction.
void PonZona(Edificio& e, const std::string& zona, const std::string& provincia = "Madrid", int altitud = 650) {
  Localizacion loc = e.GetLocalizacion();
  loc.zona_temperatura = zona;
  loc.Provincia = provincia;
  loc.asnm = altitud;
  e.SetLocalizacion(loc);
}

// Fills every profile, day type and hour with known figures. "Abiertas" instead of the default is
// what makes the night ventilation mark appear in the series.
void PonUsoResidencial(Edificio& e, const std::string& ventanas = "Cerradas") {
  DatosGenerales dg = e.GetDatosGenerales();
  dg.Tipologia_edificio = 0;
  dg.Tiposimulacion = ObjetivoCalculo::Certificacion;
  dg.ManejoVentanas2 = ventanas;
  // Profiles count from 0, but day types and hours from 1. The value depends on profile and hour
  // only: profile 0 at hour 12 holds (0 + 12) * 0.5 = 6.
  for (int q = 0; q < 8; ++q)
    for (int t = 1; t <= 9; ++t)
      for (int c = 1; c <= 24; ++c) dg.Perfil(q, t, c) = static_cast<float>(q + c) * 0.5f;
  // Day types repeat 2, 3, 1 from the first day on, so only types 1 to 3 of the nine are used.
  for (int d = 1; d <= 365; ++d) dg.CalendarioAnual[d] = 1 + d % 3;
  for (int m = 1; m <= 12; ++m) dg.AccionMes[m] = "Cale+Refri";
  e.SetDatosGenerales(dg);
}

// A ready project for one test: zone D3, Madrid, residential use, and no `calculo` yet, since each
// test creates its own.
struct Proyecto {
  // Declared before `estado`, so the folder exists when the constructor hands over its path and is
  // destroyed after the state that points to it.
  ProgramaDePrueba programa;
  EstadoPrograma estado;
  Proyecto() {
    estado.CarpetaPrograma = programa.path();
    estado.GestorEdificios->NuevoProyecto();
    PonZona(*base(), "D3");
    PonUsoResidencial(*base());
  }
  // Looks the building up on each call, because `NuevoProyecto` replaces it; a pointer kept from
  // before would then dangle.
  Edificio* base() const { return estado.GestorEdificios->m_viejo.get(); }
};

// Reads an hour's temperature straight from the climate file, as a reference independent of any
// `calculo`. The hour is used with the same index as in `m_TSE`. The zone must have a readable
// file, since the result is used unchecked.
float TemperaturaFichero(const fs::path& carpeta, const std::string& zona, int hora) {
  LecturaClima l = LeeFicheroClima(RutaClima(carpeta, zona));
  return l.clima->horas[static_cast<std::size_t>(hora)].temperatura;
}

}  // namespace

TEST(Calculo, CreacionRegistraElObjetoYCargaTodo) {
  platform::RecordingDialog rec;
  Proyecto p;
  // Raised beforehand so that the check below can see the constructor lower it.
  p.estado.AvisoEstancamientoMostrado = true;
  // Created with a bare `new` and never deleted by the tests: the object registers itself with the
  // building, which becomes its owner.
  calculo* c = new calculo(p.base(), p.estado);
  EXPECT_EQ(p.base()->GetCalculo(), c);
  EXPECT_EQ(c->m_ptredificio, p.base());
  EXPECT_FALSE(p.estado.AvisoEstancamientoMostrado);
  EXPECT_FALSE(p.estado.CalculoAbortado);
  EXPECT_TRUE(c->DatosValidos()) << c->MotivoDatosNoValidos();
  EXPECT_TRUE(rec.messages.empty()) << rec.texts().front();

  EXPECT_EQ(c->m_TSE[1], th::Redondea(10.0f, 2));  // ZonaD3.met, hour 1
  EXPECT_FLOAT_EQ(c->m_FactoresRadiantes[0], 0.30f);
  EXPECT_FLOAT_EQ(c->m_FactoresRadiantes[10], 0.03f);
  EXPECT_FLOAT_EQ(c->m_BaseCalculo.RendimientoDefectoRefrigeracion, 1.75f);
  EXPECT_FLOAT_EQ(c->m_BaseCalculo.FactoresCO2[FactorBC::GasNatural], 0.252f);
  const DatosAguaRed agua = p.base()->GetDatosAguaRed();
  EXPECT_FLOAT_EQ(agua[DatosAguaRed::TemperaturaAguaRedEnero], 8.0f);  // Madrid, at its capital's altitude
  EXPECT_FLOAT_EQ(agua[DatosAguaRed::AltitudCapital], 650.0f);

  // The reload leaves the stagnation flag alone.
  p.estado.AvisoEstancamientoMostrado = true;
  c->RecargaDatos();
  EXPECT_TRUE(p.estado.AvisoEstancamientoMostrado);

  // The building owns and deletes its object.
  p.estado.GestorEdificios->NuevoProyecto();
  // The replaced building took its `calculo` with it, so `c` must not be used from here on.
  EXPECT_EQ(p.estado.GestorEdificios->m_viejo->GetCalculo(), nullptr);
}

// Speed comes from handing the table over in memory: it must hold exactly what the file
// on disk reads back as.
TEST(Calculo, LasSeriesEnMemoriaSonLasDeLaTablaEscrita) {
  platform::RecordingDialog rec;
  Proyecto p;
  PonUsoResidencial(*p.base(), "Abiertas");
  calculo* c = new calculo(p.base(), p.estado);
  // The constructor has already written this file, so it can be read back without any further
  // call.
  const fs::path ruta = th::Ruta();
  ASSERT_TRUE(fs::exists(ruta));
  LecturaTablaHoraria leida = LeeTablaHorariaFichero(ruta);
  ASSERT_TRUE(leida.tabla) << leida.mensaje;
  EXPECT_EQ(leida.valoresNoNumericos, 0);
  const TablaHoraria& t = *leida.tabla;

  struct Par {
    th::Columna columna;
    const SerieHoraria* miembro;
  };
  // These members must equal the table exactly, without tolerance: in memory they already hold the
  // rounded figures that the file carries.
  const Par leidos[] = {
      {th::TSE, &c->m_TSE},
      {th::WE, &c->m_WE},
      {th::THE, &c->m_THE},
      {th::IDIRECTA, &c->m_IDIRECTA},
      {th::IDIFUSA, &c->m_IDIFUSA},
      {th::MLIGEROS, &c->m_MLIGEROS},
      {th::MLIGEROSE, &c->m_MLIGEROSE},
      {th::MLIGEROE, &c->m_MLIGEROE},
      {th::MLIGERON, &c->m_MLIGERON},
      {th::MLIGEROO, &c->m_MLIGEROO},
      {th::MLIGEROSO, &c->m_MLIGEROSO},
      {th::CLIGEROH, &c->m_CLIGEROH},
      {th::CLIGEROS, &c->m_CLIGEROS},
      {th::CLIGEROSE, &c->m_CLIGEROSE},
      {th::CLIGEROE, &c->m_CLIGEROE},
      {th::CLIGERON, &c->m_CLIGERON},
      {th::CLIGEROO, &c->m_CLIGEROO},
      {th::CLIGEROSO, &c->m_CLIGEROSO},
      {th::CLIGEROSS, &c->m_CLIGEROSS},
      {th::SUELOEXT, &c->m_SUELOEXT},
      {th::COND, &c->m_COND},
      {th::QOCUPSh, &c->m_QOCUPSh},
      {th::QILUh, &c->m_QILUh},
      {th::QEQh, &c->m_QEQh},
  };
  // Hours run from 1 to `kHorasAno`. Asserting stops at the first difference instead of reporting
  // thousands of them.
  for (const Par& par : leidos)
    for (int h = 1; h <= kHorasAno; ++h)
      ASSERT_EQ((*par.miembro)[h], t[par.columna][h]) << th::Definicion(par.columna).nombre << " hour " << h;

  // Members the table reader does not read back are written rounded from their values.
  const Par escritos[] = {{th::IRADS, &c->m_IRADS}, {th::IRADH, &c->m_IRADH}, {th::TCR, &c->m_TCR},
                          {th::NRR, &c->m_NRR},     {th::QEQhT, &c->m_QEQhT}, {th::AZIMUTS, &c->m_AZIMUTS}};
  // The comparison runs the other way here: the member keeps its full precision, and rounding it
  // to two decimals must give what the table holds.
  for (const Par& par : escritos)
    for (int h = 1; h <= kHorasAno; ++h)
      ASSERT_EQ(t[par.columna][h], th::Redondea((*par.miembro)[h], 2)) << th::Definicion(par.columna).nombre;

  for (int h = 1; h <= kHorasAno; ++h) ASSERT_EQ(c->m_CLIGEROSS[h], c->m_CLIGEROS[h]);
  // The 151 days from January to May take 3624 hours, so 3625 is the first hour of June.
  EXPECT_EQ(c->m_NRR[3625], kMarcaVentilacionNocturna);  // 1 June, windows open at night

  // The file carries all 42 attributes and the hourly viewer's layout.
  platform::XmlOpenResult doc = platform::openXml(ruta, th::kRaiz);
  ASSERT_TRUE(doc.ok);
  EXPECT_EQ(doc.root.childCount(), kHorasAno);
  EXPECT_EQ(doc.root.child(0).attributeCount(), th::NumColumnas);
  EXPECT_EQ(doc.root.child(kHorasAno - 1).attribute("Hora"), "8760");
  EXPECT_EQ(doc.root.child(0).attribute("CLIGEROSS"), doc.root.child(0).attribute("CLIGEROS"));
}

TEST(Calculo, MediasMensualesYBloqueDeAguaDeRed) {
  platform::RecordingDialog rec;
  Proyecto p;
  // A made-up climate with two header lines and the same row for every hour. Its constant 10
  // degrees make the expected means and amplitude exact. It also mixes a decimal comma ("10,0")
  // with a decimal point ("0.005"), and both must be read.
  std::string met = "cabecera\ncabecera\n";
  for (int h = 1; h <= kHorasAno; ++h) met += "1\t1\t1\t10,0\t5\t0\t0\t0.005\t60\t0\t0\t0\t90\n";
  pruebas::writeFile(p.programa / "databaseCTE/ZonaK1.met", met);
  PonZona(*p.base(), "K1");
  DatosAguaRed agua;
  // A figure no load would produce, planted to show that loading replaces what the building had:
  // it must read 8 afterwards.
  agua[DatosAguaRed::TemperaturaAguaRedEnero] = 99.0f;
  p.base()->SetDatosAguaRed(agua);
  calculo* c = new calculo(p.base(), p.estado);
  for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(c->m_TSEMensual[static_cast<std::size_t>(m)], 10.0f);
  agua = p.base()->GetDatosAguaRed();
  EXPECT_FLOAT_EQ(agua[DatosAguaRed::TemperaturaExteriorMedia], 10.0f);
  EXPECT_FLOAT_EQ(agua[DatosAguaRed::AmplitudTemperaturaExterior], 0.0f);
  EXPECT_FLOAT_EQ(agua[DatosAguaRed::TemperaturaAguaRedEnero], 8.0f);

  // Real climate: each month weighs the same in the annual mean.
  PonZona(*p.base(), "D3");
  c->RecargaDatos();
  // Adds the twelve monthly means and divides by 12, so February's 672 hours weigh as much as
  // January's 744. A plain mean of all hours would differ slightly.
  float total = 0;
  for (int m = 1; m <= 12; ++m) total += c->m_TSEMensual[static_cast<std::size_t>(m)];
  agua = p.base()->GetDatosAguaRed();
  EXPECT_NEAR(agua[DatosAguaRed::TemperaturaExteriorMedia], total / 12, 1e-4);
  float enero = 0;
  // January is 31 * 24 = 744 hours. The tolerance below allows for the order in which floats are
  // added.
  for (int h = 1; h <= 744; ++h) enero += c->m_TSE[h];
  EXPECT_NEAR(c->m_TSEMensual[1], enero / 744, 1e-3);
  EXPECT_GT(agua[DatosAguaRed::AmplitudTemperaturaExterior], 5.0f);

  // The moist-air series use the pressure at altitude 0 whatever the site's altitude.
  const SerieHoraria we = c->m_WE, the = c->m_THE;
  PonZona(*p.base(), "D3", "Madrid", 1000);
  c->RecargaDatos();
  EXPECT_EQ(c->m_WE, we);
  EXPECT_EQ(c->m_THE, the);
}

TEST(Calculo, CadaObjetoLeeSuPropioEdificioYNoElActivo) {
  platform::RecordingDialog rec;
  Proyecto p;
  calculo* base = new calculo(p.base(), p.estado);
  p.estado.GestorEdificios->CreaNuevoVacio();  // the improved building is now the active one
  Edificio* mejorado = p.estado.GestorEdificios->m_nuevo.get();
  PonZona(*mejorado, "B4", "Ávila", 1630);
  PonUsoResidencial(*mejorado);
  calculo* otro = new calculo(mejorado, p.estado);
  // Checks the premise of the test: if the base building were still active, reading the active one
  // by mistake would go unnoticed.
  ASSERT_EQ(p.estado.EdificioActivo(), mejorado);

  // Rounded as the loaded series is, so the comparisons below can be exact.
  const float d3 = th::Redondea(TemperaturaFichero(p.programa.path(), "D3", 4000), 2);
  const float b4 = th::Redondea(TemperaturaFichero(p.programa.path(), "B4", 4000), 2);
  // If both zones had the same temperature at this hour, the checks below could not tell one
  // climate from the other.
  ASSERT_NE(d3, b4);
  base->RecargaDatos();  // reloaded while the other building is active
  EXPECT_EQ(base->m_TSE[4000], d3);
  EXPECT_EQ(otro->m_TSE[4000], b4);
  // Each building's mains-water block comes from its own province and altitude.
  EXPECT_FLOAT_EQ(p.base()->GetDatosAguaRed()[DatosAguaRed::AltitudCapital], 650.0f);
  EXPECT_FLOAT_EQ(mejorado->GetDatosAguaRed()[DatosAguaRed::AltitudCapital], 1130.0f);
  // The building is 1630 - 1130 = 500 m above its capital, and the water is 0.0066 degrees colder
  // per metre: 6.0 - 3.3 = 2.7.
  EXPECT_NEAR(mejorado->GetDatosAguaRed()[DatosAguaRed::TemperaturaAguaRedEnero], 6.0f - 500 * 0.0066f, 1e-4);

  // A new zone and a reload replace the climate.
  PonZona(*p.base(), "B4");
  base->RecargaDatos();
  EXPECT_EQ(base->m_TSE[4000], b4);

  // Deleting one building leaves the other's object alone.
  p.estado.GestorEdificios->Descarta("Nuevo");
  EXPECT_EQ(p.base()->GetCalculo(), base);
  EXPECT_EQ(base->m_TSE[4000], b4);
}

TEST(Calculo, SinFicheroClimaticoNoSeCalcula) {
  platform::RecordingDialog rec;
  Proyecto p;
  calculo* c = new calculo(p.base(), p.estado);
  ASSERT_TRUE(c->DatosValidos());
  // Kept, together with the table's text, to prove that a failed load leaves the earlier results
  // alone.
  const SerieHoraria antes = c->m_TSE;
  const std::string tablaAntes = pruebas::readFile(th::Ruta());

  PonZona(*p.base(), "B4c");  // no such file in this program folder
  // Wiped to show how far a failed load still gets: the factors must be back at 0.30 although the
  // climate is missing.
  c->m_FactoresRadiantes.fill(0.0f);
  rec.clear();
  c->RecargaDatos();
  EXPECT_TRUE(rec.messages.empty());  // the load reports, the caller shows
  const std::vector<engine::Mensaje>& mensajes = c->UltimaCarga().mensajes;
  ASSERT_EQ(mensajes.size(), 1u);  // once per load
  EXPECT_EQ(mensajes[0].titulo, "fichero entrada datos ambientales");
  EXPECT_EQ(mensajes[0].texto, "No se pudo abrir el fichero .met\nZona climática B4c: no se encuentra el fichero " +
                                   RutaClima(p.estado.CarpetaPrograma, "B4c").string());
  EXPECT_TRUE(c->UltimaCarga().abortado);
  EXPECT_FALSE(c->DatosValidos());
  EXPECT_NE(c->MotivoDatosNoValidos().find("ZonaB4c.met"), std::string::npos);
  EXPECT_TRUE(p.estado.CalculoAbortado);
  // The old zone's temperatures stay in the object after the failure, so the series alone do not
  // show whether they belong to the present zone. `DatosValidos` does.
  EXPECT_EQ(c->m_TSE, antes);
  EXPECT_FLOAT_EQ(c->m_FactoresRadiantes[0], 0.30f);
  // The previous load's table is neither reused nor overwritten.
  EXPECT_EQ(pruebas::readFile(th::Ruta()), tablaAntes);

  // A run on absent climate is not done.
  p.estado.CalculoAbortado = false;
  rec.clear();
  c->Calcula(p.estado.MapaElementos, "Todo");
  EXPECT_TRUE(p.estado.CalculoAbortado);
  EXPECT_TRUE(rec.messages.empty());  // the run reports, the caller shows
  ASSERT_EQ(c->UltimoResultado().mensajes.size(), 1u);
  EXPECT_TRUE(c->UltimoResultado().abortado);
  EXPECT_NE(c->UltimoResultado().mensajes[0].texto.find("Los cálculos no se realizan"), std::string::npos);

  // Back to a zone with climate: the mark this object raised is cleared.
  PonZona(*p.base(), "D3");
  c->RecargaDatos();
  EXPECT_TRUE(c->DatosValidos());
  EXPECT_FALSE(p.estado.CalculoAbortado);

  // A new object on a missing zone: no stale table, and a clear reason.
  fs::remove(th::Ruta());
  p.estado.GestorEdificios->CreaNuevoVacio();
  Edificio* nuevo = p.estado.GestorEdificios->m_nuevo.get();
  PonZona(*nuevo, "");
  rec.clear();
  calculo* sinClima = new calculo(nuevo, p.estado);
  EXPECT_FALSE(sinClima->DatosValidos());
  EXPECT_TRUE(p.estado.CalculoAbortado);
  EXPECT_FALSE(fs::exists(th::Ruta()));
  // A new object has no earlier load to keep, so its series remain at zero.
  EXPECT_EQ(sinClima->m_TSE[1], 0.0f);
}

TEST(Calculo, TablasQueDividirianPorCeroSeRechazan) {
  struct Caso {
    const char* fichero;
    std::string texto;
    const char* motivo;
  };
  // The wall has a usable coefficient but the ceiling has only zeros, one of them written "0,0",
  // so the refusal must name "TechoMedio".
  std::string coef =
      "<CoefTransf><L Tipo=\"MuroLigero\" A0=\"1\"/><L Tipo=\"TechoMedio\" A0=\"0\" A1=\"0,0\"/></CoefTransf>";
  // The second table has no "MuroLigero" row at all: a missing row is refused like a zero one. The
  // third has a heating efficiency of 0. Each expected word is what tells the user where to look.
  const Caso casos[] = {
      {"CoefTransf.xml", coef, "TechoMedio"},
      {"CoefTransf.xml", "<CoefTransf><L Tipo=\"TechoMedio\" A0=\"1\"/></CoefTransf>", "MuroLigero"},
      {"Defecto.xml", "<DEFECTO><DEFECTO RENDACS=\"0,9\" RENDCALE=\"0\" RENDREFRI=\"2\"/></DEFECTO>", "calefacción"},
  };
  for (const Caso& k : casos) {
    platform::RecordingDialog rec;
    Proyecto p;
    // Written after `Proyecto` has copied the good tables and before the constructor loads them,
    // so the load meets the altered one.
    pruebas::writeFile(p.programa / ("database/" + std::string(k.fichero)), k.texto);
    calculo* c = new calculo(p.base(), p.estado);
    EXPECT_FALSE(c->DatosValidos()) << k.fichero;
    EXPECT_NE(c->MotivoDatosNoValidos().find(k.motivo), std::string::npos) << c->MotivoDatosNoValidos();
    EXPECT_TRUE(p.estado.CalculoAbortado);
    ASSERT_EQ(c->UltimaCarga().mensajes.size(), 1u) << k.fichero;
    EXPECT_NE(c->UltimaCarga().mensajes[0].texto.find("Los cálculos no se realizan"), std::string::npos);
    // Samples every 500th hour, from 1 to 8501. A division by zero that got through would leave
    // infinities or NaN here.
    for (int h = 1; h <= kHorasAno; h += 500) EXPECT_TRUE(std::isfinite(c->m_MLIGEROS[h]));
  }
}

TEST(Calculo, ObjetivoNoExisteCalculaConLasCondicionesAplicadas) {
  platform::RecordingDialog rec;
  Proyecto p;
  DatosGenerales dg = p.base()->GetDatosGenerales();
  dg.Tipologia_edificio = 4;  // "8hM"
  dg.Tiposimulacion = ObjetivoCalculo::NoElegido;
  p.base()->SetDatosGenerales(dg);
  calculo* c = new calculo(p.base(), p.estado);
  // Loading has changed the building, so its data are read again; `dg` still holds what was there
  // before.
  const DatosGenerales aplicado = p.base()->GetDatosGenerales();
  EXPECT_NE(aplicado.PerfilesUso, dg.PerfilesUso);  // the presets were written into the building

  // Eight series of a whole year are kept on the heap, as they are large for the stack.
  auto s = std::make_unique<std::array<SerieHoraria, 8>>();
  // The order of the pointers fixes which series lands where: 0 is compared with `m_QOCUPShT`, 5
  // with `m_TCR` and 7 with `m_CCACh`.
  ExpandePerfiles(aplicado, SeriesUso{&(*s)[0], &(*s)[1], &(*s)[2], &(*s)[3], &(*s)[4], &(*s)[5], &(*s)[6], &(*s)[7]});
  EXPECT_EQ(c->m_QOCUPShT, (*s)[0]);
  EXPECT_EQ(c->m_TCR, (*s)[5]);
  EXPECT_EQ(c->m_CCACh, (*s)[7]);

  // A reload of the unchanged building gives the same series.
  const SerieHoraria primera = c->m_QOCUPSh;
  // The presets already written into the building are applied once more here, and doing so must
  // not alter anything.
  c->RecargaDatos();
  EXPECT_EQ(c->m_QOCUPSh, primera);
}

TEST(Calculo, TablasRealesDelPrograma) {
  const fs::path prog = pruebas::programa();
  for (const char* t :
       {"CoefTransf.xml", "NuevoUsoControl.xml", "FactoresConversion.xml", "Defecto.xml", "Capitales.xml"})
    if (!fs::exists(prog / "database" / t)) GTEST_SKIP() << "programa/database/" << t << " is not there yet";

  // Copy the tables so the hourly table is written into a scratch folder.
  pruebas::TempDir dir;
  fs::copy(prog / "database", dir / "database", fs::copy_options::recursive);
  // The climate folder is linked and not copied, since the test only reads from it.
  fs::create_directory_symlink(prog / "databaseCTE", dir / "databaseCTE");
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  estado.CarpetaPrograma = dir.path();
  estado.GestorEdificios->NuevoProyecto();
  Edificio* e = estado.GestorEdificios->m_viejo.get();
  PonZona(*e, "D3", "Madrid", 667);
  PonUsoResidencial(*e);
  calculo* c = new calculo(e, estado);
  EXPECT_TRUE(c->DatosValidos()) << c->MotivoDatosNoValidos();
  EXPECT_TRUE(rec.messages.empty()) << rec.texts().front();
  EXPECT_FALSE(estado.CalculoAbortado);
  const BaseCalculo& bc = c->m_BaseCalculo;
  // Real tables may be updated, so these checks ask for plausible ranges and not for exact
  // figures.
  EXPECT_GT(bc.FactoresCO2[FactorBC::ElectricidadPeninsular], 0.0f);
  EXPECT_GT(bc.FactoresEPTotal[FactorBC::GasNatural], 1.0f);
  EXPECT_GT(bc.RendimientoDefectoACS, 0.0f);
  EXPECT_GT(bc.RendimientoDefectoRefrigeracion, 0.0f);
  const DatosAguaRed agua = e->GetDatosAguaRed();
  EXPECT_GT(agua[DatosAguaRed::TemperaturaAguaRedEnero], 3.0f);
  EXPECT_LT(agua[DatosAguaRed::TemperaturaAguaRedEnero], 15.0f);
  EXPECT_GT(agua[DatosAguaRed::AltitudCapital], 500.0f);
  // Summer conduction on a south wall is warmer than in winter.
  float verano = 0, invierno = 0;
  // Hours 4345 to 5088 are July: 181 days come before it, and 181 * 24 = 4344. July and January
  // both have 744 hours, so their sums compare fairly.
  for (int h = 4345; h <= 5088; ++h) verano += c->m_MLIGEROS[h];
  for (int h = 1; h <= 744; ++h) invierno += c->m_MLIGEROS[h];
  EXPECT_GT(verano, invierno);
}

TEST(Calculo, UnaTablaHorariaQueNoSePuedeEscribirSeAvisa) {
  platform::RecordingDialog rec;
  Proyecto p;
  // A folder in the table's place: the file cannot be replaced.
  fs::remove(th::Ruta());  // an earlier test's
  // The inner folder keeps the one in the table's place from being empty, so it cannot simply be
  // replaced by a file.
  fs::create_directories(th::Ruta() / "ocupado");
  // Forgets a notice already given in this process, which could otherwise keep this load from
  // reporting its own.
  th::OlvidaAvisoTablas();
  calculo* c = new calculo(p.base(), p.estado);
  ASSERT_EQ(c->UltimaCarga().mensajes.size(), 1u);
  EXPECT_EQ(c->UltimaCarga().mensajes[0].titulo, "AVISO");
  EXPECT_NE(c->UltimaCarga().mensajes[0].texto.find("prueba.xml"), std::string::npos);
  // The series were handed over in memory: the calculation can still go on.
  EXPECT_TRUE(c->DatosValidos());
  EXPECT_EQ(c->m_TSE[1], th::Redondea(10.0f, 2));
  // Nor may the failed write leave its temporary file behind.
  for (const auto& e : fs::directory_iterator(th::CarpetaTablas()))
    EXPECT_FALSE(e.path().extension() == ".tmp") << e.path();
  fs::remove_all(th::Ruta());  // the run's folder serves the tests that follow
}

// A table figure outside its field's range stops the calculation with a message that names it.
TEST(Calculo, UnaCifraDeTablaFueraDeRangoNoSeCalcula) {
  // The first figure, 1e39, is beyond what a float can hold (about 3.4e38). The second is a number
  // any float can hold, but -7 is outside the range accepted for its field.
  const struct {
    const char* tabla;
    const char* buscado;
    const char* cambiado;
    const char* fila;  // the row that counts: the first carrier, the last row of Madrid
  } casos[] = {{"FactoresConversion.xml", "CO2=\"", "CO2=\"1e39", "<FACTORES_CONVERSION>"},
               {"Capitales.xml", "TRENE=\"", "TRENE=\"-7", "P=\"Madrid\""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabla);
    platform::RecordingDialog rec;
    Proyecto p;
    const fs::path ruta = p.programa / (std::string("database/") + c.tabla);
    std::string texto = pruebas::readFile(ruta);
    // `rfind` goes to the last row with that text, and the attribute is then searched for from
    // there, so an earlier row of the same province is not the one changed.
    const std::size_t i = texto.find(c.buscado, texto.rfind(c.fila));
    ASSERT_NE(i, std::string::npos);
    // Finds the quote that closes the value. The replacement ends just before it, so the attribute
    // stays well formed: the old number goes and `TRENE="-7"` remains.
    const std::size_t fin = texto.find('"', i + std::strlen(c.buscado));
    texto.replace(i, fin - i, c.cambiado);
    pruebas::writeFile(ruta, texto);
    // Empties the load cache so that the edited table is really read and no earlier result is used
    // in its place.
    VaciaCacheCarga();
    calculo* calc = new calculo(p.base(), p.estado);
    EXPECT_FALSE(calc->DatosValidos());
    EXPECT_NE(calc->MotivoDatosNoValidos().find(std::string("La tabla ") + c.tabla), std::string::npos)
        << calc->MotivoDatosNoValidos();
    ASSERT_FALSE(calc->UltimaCarga().mensajes.empty());
    EXPECT_NE(calc->UltimaCarga().mensajes.back().texto.find("Los cálculos no se realizan"), std::string::npos);
  }
}

// A province the capitals table does not know leaves the building without mains water:
// the load says which and no run is made; a spelling of a known province loads as it.
TEST(Calculo, ProvinciaSinCapitalNoSeCalcula) {
  const struct {
    const char* provincia;
    // What the message must contain: the unknown name in quotation marks, or the statement that
    // there is no province. A name made of blanks counts as none.
    const char* nombrado;
  } casos[] = {{"Atlántida", "«Atlántida»"}, {"", "no tiene provincia"}, {"  ", "no tiene provincia"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.provincia);
    platform::RecordingDialog rec;
    Proyecto p;
    PonZona(*p.base(), "D3", k.provincia);
    // Taken before the load, to show that a load without a known province leaves the building's
    // water data as they were.
    const DatosAguaRed antes = p.base()->GetDatosAguaRed();
    calculo* c = new calculo(p.base(), p.estado);
    EXPECT_FALSE(c->DatosValidos());
    EXPECT_NE(c->MotivoDatosNoValidos().find(k.nombrado), std::string::npos) << c->MotivoDatosNoValidos();
    EXPECT_NE(c->MotivoDatosNoValidos().find("Capitales.xml"), std::string::npos);
    ASSERT_EQ(c->UltimaCarga().mensajes.size(), 1u);
    EXPECT_NE(c->UltimaCarga().mensajes[0].texto.find(k.nombrado), std::string::npos);
    EXPECT_TRUE(p.estado.CalculoAbortado);
    for (int i : {0, 1, 7, 12, 15, 17, 20}) EXPECT_EQ(p.base()->GetDatosAguaRed()[i], antes[i]) << i;  // kept
    EXPECT_TRUE(rec.messages.empty());  // the load reports, the caller shows

    // Lowered again so that the check after the run tests the run itself.
    p.estado.CalculoAbortado = false;
    c->Calcula(p.estado.MapaElementos, "Todo");
    EXPECT_TRUE(c->UltimoResultado().abortado);
    EXPECT_TRUE(p.estado.CalculoAbortado);
    EXPECT_FALSE(c->GetBaseCalculo().CalculoCompleto);
    ASSERT_EQ(c->UltimoResultado().mensajes.size(), 1u);
    EXPECT_NE(c->UltimoResultado().mensajes[0].texto.find(k.nombrado), std::string::npos);
    EXPECT_NE(c->UltimoResultado().mensajes[0].texto.find("Los cálculos no se realizan"), std::string::npos);

    // Another spelling of a province of the table: the load is good again, with its capital's water.
    PonZona(*p.base(), "D3", " MADRID");
    c->RecargaDatos();
    EXPECT_TRUE(c->DatosValidos()) << c->MotivoDatosNoValidos();
    EXPECT_FALSE(p.estado.CalculoAbortado);
    EXPECT_FLOAT_EQ(p.base()->GetDatosAguaRed()[DatosAguaRed::AltitudCapital], 650.0f);
    EXPECT_FLOAT_EQ(p.base()->GetDatosAguaRed()[DatosAguaRed::TemperaturaAguaRedEnero], 8.0f);
  }
}

TEST(Calculo, ModosDeCalculoYPreproceso) {
  platform::RecordingDialog rec;
  Proyecto p;
  calculo* c = new calculo(p.base(), p.estado);
  ASSERT_TRUE(c->DatosValidos());
  struct Caso {
    const char* modo;
    bool hecho;
    const char* opcion;  // heating option after the run
  };
  const Caso casos[] = {{"TodoDesdeBucle", true, "CasoConcreto"}, {"Todo", true, "Normales"}, {"todo", false, ""}};
  for (const Caso& k : casos) {
    c->m_BaseCalculo.OpcionCalefaccion = "CasoConcreto";
    c->m_BaseCalculo.CombustibleCalefaccion = "GLP";
    c->m_BaseCalculo.RendimientoCalefaccion = 0.9f;  // a measure without efficiency is refused
    p.estado.CalculoAbortado = false;
    // Emptied so that an entry found after the run can only come from that run.
    p.estado.MapaElementos.Vacia();
    c->Calcula(p.estado.MapaElementos, k.modo);
    EXPECT_EQ(!c->UltimoResultado().abortado, k.hecho) << k.modo;
    EXPECT_EQ(p.estado.CalculoAbortado, !k.hecho) << k.modo;
    EXPECT_EQ(c->m_BaseCalculo.CombustibleCalefaccion, "GLP");
    // A refused mode gives one message that quotes it and leaves the element map empty.
    if (!k.hecho) {
      ASSERT_EQ(c->UltimoResultado().mensajes.size(), 1u);
      EXPECT_NE(c->UltimoResultado().mensajes[0].texto.find("todo"), std::string::npos);
      EXPECT_TRUE(p.estado.MapaElementos.valores_type.empty());
      continue;
    }
    EXPECT_EQ(c->m_BaseCalculo.OpcionCalefaccion, k.opcion) << k.modo;
    EXPECT_NE(p.estado.MapaElementos.Busca("0-CargaInterna"), nullptr);
    EXPECT_GT(c->m_BaseCalculo.ParametrosMedida[ParametroBC::RelacionAlturaLibre], 0.0f);
  }
  EXPECT_TRUE(rec.messages.empty());
}

namespace {

// Every series member of the object, for bit-wise comparison.
std::vector<const SerieHoraria*> Series(const calculo& c) {
  // The position in this list matters: the reload test reads entry 11 as `m_QOCUPSh`, so new
  // members belong at the end. The pointers lead into the object, so whoever needs the earlier
  // values has to copy them before a reload.
  return {&c.m_IRADN,     &c.m_IRADO,     &c.m_IRADSO,    &c.m_IRADS,     &c.m_IRADSE,   &c.m_IRADE,    &c.m_IRADH,
          &c.m_IDIRECTA,  &c.m_IDIFUSA,   &c.m_CENITS,    &c.m_AZIMUTS,   &c.m_QOCUPSh,  &c.m_QOCUPLh,  &c.m_QILUh,
          &c.m_QEQh,      &c.m_NRR,       &c.m_TCR,       &c.m_TRR,       &c.m_CCACh,    &c.m_QOCUPShT, &c.m_QILUhT,
          &c.m_QEQhT,     &c.m_TSE,       &c.m_WE,        &c.m_THE,       &c.m_COND,     &c.m_MLIGERON, &c.m_MLIGEROO,
          &c.m_MLIGEROSO, &c.m_MLIGEROS,  &c.m_MLIGEROSE, &c.m_MLIGEROE,  &c.m_SUELOEXT, &c.m_CLIGEROH, &c.m_CLIGERON,
          &c.m_CLIGEROO,  &c.m_CLIGEROSO, &c.m_CLIGEROS,  &c.m_CLIGEROSE, &c.m_CLIGEROE, &c.m_CLIGEROSS};
}

// Stricter than `==`, which takes 0.0 and -0.0 as equal. `sizeof a` gives the size of the series,
// although `a` is a reference.
bool MismosBits(const SerieHoraria& a, const SerieHoraria& b) { return std::memcmp(a.data(), b.data(), sizeof a) == 0; }

}  // namespace

TEST(Calculo, UnaRecargaSinCambiosDaLosMismosBitsYNoReescribeLaTabla) {
  platform::RecordingDialog rec;
  Proyecto p;
  PonUsoResidencial(*p.base(), "Abiertas");
  calculo* c = new calculo(p.base(), p.estado);
  ASSERT_TRUE(c->DatosValidos());
  std::vector<SerieHoraria> antes;
  // Copies the values, since the pointers would show the reloaded ones.
  for (const SerieHoraria* s : Series(*c)) antes.push_back(*s);
  const BaseCalculo base = c->m_BaseCalculo;
  const DatosAguaRed agua = p.base()->GetDatosAguaRed();
  const fs::path tabla = th::Ruta();
  const std::string bytes = pruebas::readFile(tabla);
  // The write time shows a rewrite even when the bytes are the same, which comparing contents
  // cannot do.
  const auto fecha = fs::last_write_time(tabla);

  c->RecargaDatos();
  const std::vector<const SerieHoraria*> despues = Series(*c);
  for (std::size_t i = 0; i < despues.size(); ++i) EXPECT_TRUE(MismosBits(antes[i], *despues[i])) << "series " << i;
  EXPECT_TRUE(c->m_BaseCalculo == base);
  EXPECT_TRUE(p.base()->GetDatosAguaRed() == agua);
  EXPECT_EQ(fs::last_write_time(tabla), fecha);  // nothing written again
  EXPECT_EQ(pruebas::readFile(tabla), bytes);

  // Another building's load writes its own table; the unchanged reload then writes this
  // one again, with the same bytes as before.
  p.estado.GestorEdificios->CreaNuevoVacio();
  Edificio* otro = p.estado.GestorEdificios->m_nuevo.get();
  PonZona(*otro, "B4", "Ávila", 1630);
  PonUsoResidencial(*otro);
  // The pointer can be dropped, because the building keeps the object.
  new calculo(otro, p.estado);
  // Confirms that the shared path now holds the other building's table; otherwise the next check
  // would pass without anything being written.
  EXPECT_NE(pruebas::readFile(tabla), bytes);
  c->RecargaDatos();
  EXPECT_EQ(pruebas::readFile(tabla), bytes);
  // A table removed behind the program's back is written again.
  fs::remove(tabla);
  c->RecargaDatos();
  EXPECT_EQ(pruebas::readFile(tabla), bytes);

  // A change of use recomputes the use series.
  DatosGenerales dg = p.base()->GetDatosGenerales();
  // Raises the hour-12 figure of this profile from 6 to 11.
  dg.Perfil(0, 1, 12) += 5;
  p.base()->SetDatosGenerales(dg);
  c->RecargaDatos();
  EXPECT_FALSE(MismosBits(antes[11], c->m_QOCUPSh));
}

TEST(Calculo, DosEdificiosDeUnClimaCompartenSusSeries) {
  platform::RecordingDialog rec;
  Proyecto p;
  calculo* base = new calculo(p.base(), p.estado);
  p.estado.GestorEdificios->CreaNuevoVacio();
  Edificio* mejorado = p.estado.GestorEdificios->m_nuevo.get();
  PonZona(*mejorado, "D3");
  PonUsoResidencial(*mejorado);
  calculo* otro = new calculo(mejorado, p.estado);
  // Both must be set before they are compared, as two null pointers would also be equal.
  ASSERT_TRUE(base->SeriesClima() && otro->SeriesClima());
  // The same address shows that the series are shared and not computed twice.
  EXPECT_EQ(base->SeriesClima().get(), otro->SeriesClima().get());
  EXPECT_TRUE(MismosBits(base->m_MLIGEROS, otro->m_MLIGEROS));

  // Another colour of the walls is another conduction series; another zone another climate.
  Construccion con = mejorado->GetConstruccion();
  // Only the wall colour changes, so the conduction series must differ while the outdoor
  // temperature stays identical to the last bit. The base building, which was not touched, keeps
  // its own series.
  con.NColorMurosExt = 2;
  mejorado->SetConstruccion(con);
  otro->RecargaDatos();
  EXPECT_NE(base->SeriesClima().get(), otro->SeriesClima().get());
  EXPECT_FALSE(MismosBits(base->m_MLIGEROS, otro->m_MLIGEROS));
  EXPECT_TRUE(MismosBits(base->m_TSE, otro->m_TSE));
  PonZona(*mejorado, "B4");
  otro->RecargaDatos();
  EXPECT_FALSE(MismosBits(base->m_TSE, otro->m_TSE));
}
