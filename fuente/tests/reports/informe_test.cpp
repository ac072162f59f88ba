// The reports of the fixture house: names beside the project, refusals, the certificate's
// HTML against its golden file, and the PDF the converter makes of it.
#include "reports/Informe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <thread>

#include "Certificado.h"
#include "Discos.h"
#include "compliance/CorridaHE.h"
#include "dominio/TablasLimites.h"
#include "funbas/Bmp.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "reports/Plantilla.h"
#include "reports/RellenaVariables.h"
#include "results/Certificacion.h"
#include "results/Mejoras.h"
#include "results/PaginasMejoras.h"

namespace fs = std::filesystem;
using informe::Clase;
using informe::NombreInforme;

namespace {

TEST(NombreInforme, JuntoAlProyecto) {
  struct Caso {
    const char* proyecto;
    Clase clase;
    const char* informe;  // "" none
  };
  const Caso casos[] = {
      {"/obras/casa.xml", Clase::Certificado, "/obras/casa.html"},
      {"/obras/casa.xml", Clase::InformeHE, "/obras/casa_HE.html"},  // never over the certificate
      {"/p/vieja.txt", Clase::Certificado, "/p/vieja.html"},
      {"/p/vieja.txt", Clase::InformeHE, "/p/vieja_HE.html"},
      {"/a.html.d/casa.xml", Clase::Certificado, "/a.html.d/casa.html"},  // the last extension only
      {"/a.xml.d/casa.xml.xml", Clase::Certificado, "/a.xml.d/casa.xml.html"},
      {"/p/CASA.XML", Clase::Certificado, "/p/CASA.html"},
      // Every dot of the project's name is kept: casa.v2's report is never casa's certificate.
      {"/p/casa.v2.xml", Clase::InformeHE, "/p/casa.v2_HE.html"},
      {"/p/casa.v2.xml", Clase::Certificado, "/p/casa.v2.html"},
      {"/p/U2.8 final.xml", Clase::InformeHE, "/p/U2.8 final_HE.html"},
      {"/p/Édifício.año 2.xml", Clase::InformeHE, "/p/Édifício.año 2_HE.html"},
      {"/p/.casa.xml", Clase::InformeHE, "/p/.casa_HE.html"},
      {"/p/casa.xml.txt", Clase::InformeHE, "/p/casa_HE.html"},  // the project its save writes, casa.xml
      {"/p/casa", Clase::Certificado, ""},
      {"/p/casa.pdf", Clase::Certificado, ""},
      {"", Clase::Certificado, ""},
  };
  for (const auto& c : casos) {
    const auto n = NombreInforme(c.proyecto, c.clase);
    EXPECT_EQ(n ? n->generic_string() : "", c.informe) << c.proyecto;
  }
}

// The fixture house certified in a program folder of its own.
struct CasaCertificada : pruebas_informe::EdificioCertificado {
  CasaCertificada() : EdificioCertificado("casa_D3") {}
};

// The folders of one run replaced by names, so the golden file holds no scratch path.
std::string Normaliza(std::string html, const CasaCertificada& c) {
  const std::pair<std::string, std::string> cambios[] = {
      {informe::UriFichero(c.programa.path()), "file://{PROGRAMA}"},
      {informe::UriFichero(c.proyecto.path()), "file://{PROYECTO}"},
  };
  for (const auto& [de, a] : cambios)
    for (std::size_t p = 0; (p = html.find(de, p)) != std::string::npos; p += a.size()) html.replace(p, de.size(), a);
  return html;
}

std::string Ejecuta(const std::string& orden) {
  std::string salida;
  std::unique_ptr<FILE, int (*)(FILE*)> f(popen(orden.c_str(), "r"), pclose);
  if (!f) return salida;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, f.get())) salida.append(buf, n);
  return salida;
}

TEST(InformeCasa, RechazosSinDatosQueImprimir) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  c.estado.FicheroProyecto.clear();  // never saved
  auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  EXPECT_FALSE(p.trabajo);
  EXPECT_NE(p.mensaje.find("Guarde el proyecto"), std::string::npos);

  c.estado.FicheroProyecto = c.proyecto / "casa_D3.xml";
  fs::remove(c.programa / "database" / "PLANTILLA_CERTIFICADO_VIVIENDA_HE.html");
  p = informe::PreparaInforme(c.estado, Clase::InformeHE, "EXISTENTE");
  EXPECT_FALSE(p.trabajo);
  EXPECT_NE(p.mensaje.find("No se pudo abrir el fichero plantilla entrada html"), std::string::npos);

  c.edificio().GetCalculoBase()->GetBaseCalculo().CalculoCompleto = false;  // a run that did not end
  p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  EXPECT_FALSE(p.trabajo);
  EXPECT_NE(p.mensaje.find("cálculo completo"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(c.proyecto.path()));
}

// Results of the building as it was are never printed as its own: after a change of an
// input the report waits for a new run; a run that was never noted counts as none.
TEST(InformeCasa, ResultadosDeOtroEstadoDelEdificio) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  ASSERT_TRUE(informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES").trabajo);
  DatosGenerales d = c.edificio().GetDatosGenerales();
  d.ConsumoAgua_litros_dia += 40;
  c.edificio().SetDatosGenerales(d);
  for (Clase clase : {Clase::Certificado, Clase::InformeHE}) {
    const auto p = informe::PreparaInforme(c.estado, clase, "EXISTENTES");
    EXPECT_FALSE(p.trabajo);
    EXPECT_TRUE(p.desfasado);
    EXPECT_EQ(p.mensaje, informe::kMensajeCalculoDesfasado);
  }
  ASSERT_FALSE(resultados::Recertifica(c.estado).abortado);
  EXPECT_TRUE(informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES").trabajo);

  c.edificio().GetCalculoBase()->HuellaDatosCorrida = 0;
  EXPECT_TRUE(informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES").desfasado);
  EXPECT_TRUE(fs::is_empty(c.proyecto.path()));
}

// A measure chosen for the certificate prints only once the study calculated it on the
// building as it is; its page then holds the study's own figures.
TEST(InformeCasa, MedidasElegidasDelEstudioVigente) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  constexpr int kRanura = 11;  // walls insulated
  EstudioModificaciones est = c.edificio().GetEstudioModificaciones();
  est.MejoraSeleccionada[kRanura] = 1;
  c.edificio().SetEstudioModificaciones(est);
  const std::string medida = MedidasMejoraEstandar(kRanura);
  auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  EXPECT_FALSE(p.trabajo);
  EXPECT_NE(p.mensaje.find(mejoras::kMensajeNoEvaluada), std::string::npos) << p.mensaje;
  EXPECT_NE(p.mensaje.find(medida), std::string::npos);

  {
    mejoras::EstudioMejoras estudio(c.estado);
    const mejoras::ResultadoEstudio r = estudio.CalculaRanuras({1, kRanura});
    ASSERT_EQ(r.evaluadas, (std::vector<int>{1, kRanura}));
  }
  p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  ASSERT_TRUE(p.trabajo) << p.mensaje;
  est = c.edificio().GetEstudioModificaciones();
  const std::string& html = p.trabajo->contenido;
  // TALVO_GUARDA_INFORMES=folder keeps this certificate too, to look at its measure page.
  if (const char* d = std::getenv("TALVO_GUARDA_INFORMES"))
    pruebas::writeFile(fs::path(d) / "casa_D3_mejora.html", html);
  EXPECT_EQ(html.find("No se ha escogido ninguna medida"), std::string::npos);
  EXPECT_NE(html.find(EscapaHtml(medida)), std::string::npos);
  EXPECT_NE(html.find(platform::reportFixed(est.EmisionesTotal[kRanura], 2)), std::string::npos);
  const float ahorro = est.EnergiaPrimariaTotal[1] - est.EnergiaPrimariaTotal[kRanura];
  EXPECT_NE(html.find(platform::reportFixed(ahorro, 2) + "<BR>("), std::string::npos);

  // An input changed and the building calculated again: the study's figures are of the building as it was.
  DatosGenerales d = c.edificio().GetDatosGenerales();
  d.ConsumoAgua_litros_dia += 40;
  c.edificio().SetDatosGenerales(d);
  ASSERT_FALSE(resultados::Recertifica(c.estado).abortado);
  p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  EXPECT_FALSE(p.trabajo);
  EXPECT_NE(p.mensaje.find(mejoras::kMensajeDesfasada), std::string::npos) << p.mensaje;
}

// A study's results are not kept in the project file: after opening the project, or the
// registry file, whose measures were ticked, the print and the registry file refuse alike,
// naming the measure, and the file opened is left as it was; once the measures are
// calculated again both go on, the file with its measures.
TEST(InformeCasa, TrasAbrirConMedidasElegidasFicheroEImpresionSeNieganIgual) {
  constexpr int kRanura = 11;
  for (const char* fixture : {"casa_D3", "oficina_C2"}) {
    SCOPED_TRACE(fixture);
    pruebas_informe::EdificioCertificado c(fixture);
    ASSERT_TRUE(c.lista);
    EstudioModificaciones est = c.edificio().GetEstudioModificaciones();
    est.MejoraSeleccionada[kRanura] = 1;
    c.edificio().SetEstudioModificaciones(est);
    ASSERT_EQ(mejoras::EstudioMejoras(c.estado).CalculaRanuras({1, kRanura}).evaluadas, (std::vector<int>{1, kRanura}));
    const fs::path certi = c.proyecto / "con_medidas_certi.xml";
    ASSERT_TRUE(c.Certificado(certi.filename().string()).root.child("MedidasDeMejora").childCount() == 1);
    const fs::path proyecto = c.proyecto / "con_medidas.xml";
    std::string error;
    ASSERT_TRUE(GuardaXML(proyecto, c.estado, {"17/12/2026"}, ImagenesDe(c.estado), nullptr, &error)) << error;

    for (const fs::path& abierto : {proyecto, certi}) {
      SCOPED_TRACE(abierto.filename().string());
      ASSERT_TRUE(lector::AbreProyecto(c.estado, abierto).abierto);
      c.estado.FicheroProyecto = abierto;
      ASSERT_FALSE(resultados::Certifica(c.estado).abortado);
      ASSERT_EQ(c.edificio().GetEstudioModificaciones().MejoraSeleccionada[kRanura], 1);
      const std::string antes = pruebas::readFile(certi);

      const std::string motivo = MotivoMedidasElegidas(c.estado, c.edificio());
      EXPECT_NE(motivo.find(mejoras::kMensajeNoEvaluada), std::string::npos) << motivo;
      EXPECT_NE(motivo.find(MedidasMejoraEstandar(kRanura)), std::string::npos) << motivo;
      const auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
      EXPECT_FALSE(p.trabajo);
      EXPECT_EQ(p.mensaje, motivo);
      EXPECT_FALSE(GuardaCertificadoXML(certi, c.estado, c.edificio(), {"17/12/2026"}, ImagenesDe(c.estado),
                                        EscritorCertificado(), &error));
      EXPECT_EQ(error, motivo);
      EXPECT_EQ(pruebas::readFile(certi), antes);

      ASSERT_EQ(mejoras::EstudioMejoras(c.estado).CalculaRanuras({1, kRanura}).evaluadas,
                (std::vector<int>{1, kRanura}));
      EXPECT_EQ(MotivoMedidasElegidas(c.estado, c.edificio()), "");
      EXPECT_TRUE(informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES").trabajo);
      EXPECT_EQ(c.Certificado(certi.filename().string()).root.child("MedidasDeMejora").childCount(), 1);
    }
  }
}

// Only what moves a figure makes the study stale: the certifier's data, the building's
// identification and the certificate's date, filled in after the measures were calculated
// (as the print refusal asks), leave them printable; the hot water's use does not.
TEST(InformeCasa, DatosDelCertificadorYFechaNoDesfasanLasMedidas) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  constexpr int kRanura = 11;
  EstudioModificaciones est = c.edificio().GetEstudioModificaciones();
  est.MejoraSeleccionada[kRanura] = 1;
  c.edificio().SetEstudioModificaciones(est);
  ASSERT_EQ(mejoras::EstudioMejoras(c.estado).CalculaRanuras({1, kRanura}).evaluadas, (std::vector<int>{1, kRanura}));
  ASSERT_TRUE(informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES").trabajo);
  const std::uint64_t huella = HuellaEdificio(c.estado, c.edificio());

  std::string DatosGenerales::*const campos[] = {
      &DatosGenerales::Fecha,
      &DatosGenerales::Certificador_Nombre,
      &DatosGenerales::Certificador_Empresa,
      &DatosGenerales::Certificador_CIF,
      &DatosGenerales::Certificador_NIF,
      &DatosGenerales::Certificador_Direccion,
      &DatosGenerales::Certificador_CP,
      &DatosGenerales::Certificador_Provincia,
      &DatosGenerales::Certificador_Localidad,
      &DatosGenerales::Certificador_email,
      &DatosGenerales::Certificador_Movil,
      &DatosGenerales::Certificador_Profesion,
      &DatosGenerales::Edificio_Titulo,
      &DatosGenerales::Edificio_Direccion,
      &DatosGenerales::Edificio_CP,
      &DatosGenerales::ReferenciaCatastral,
      &DatosGenerales::AnoConstruccion,
      &DatosGenerales::NormativaVigente,
      &DatosGenerales::NExpedienteP,
      &DatosGenerales::Proyectista_Nombre,
      &DatosGenerales::Modo_Vision,
  };
  int n = 0;
  for (const auto campo : campos) {
    DatosGenerales d = c.edificio().GetDatosGenerales();
    d.*campo =
        campo == &DatosGenerales::Fecha ? "0" + std::to_string(1 + n % 9) + "/03/2027" : "Dato " + std::to_string(++n);
    c.edificio().SetDatosGenerales(d);
    ASSERT_EQ(c.edificio().GetDatosGenerales(), d);
    EXPECT_EQ(HuellaEdificio(c.estado, c.edificio()), huella) << d.*campo;
    const auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
    EXPECT_TRUE(p.trabajo) << d.*campo << ": " << p.mensaje;
  }
  const auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  ASSERT_TRUE(p.trabajo) << p.mensaje;
  EXPECT_NE(p.trabajo->contenido.find(EscapaHtml(MedidasMejoraEstandar(kRanura))), std::string::npos);

  // What the calculation reads of the same record still makes them stale.
  const std::function<void(DatosGenerales&)> calculan[] = {
      [](DatosGenerales& d) { d.Equipos_Defecto = d.ConEquiposDefecto() ? "NO" : "SI"; },
      [](DatosGenerales& d) { d.Tipologia_edificio = d.Tipologia_edificio == 0 ? 1 : 0; },
      [](DatosGenerales& d) {
        d.Modo_trabajo = EsExistente(d.Modo_trabajo) ? ModoTrabajo::Nuevo : ModoTrabajo::Existente;
      },
      [](DatosGenerales& d) { d.TipoCalculoHE += "x"; },
  };
  const DatosGenerales completos = c.edificio().GetDatosGenerales();
  for (const auto& cambio : calculan) {
    DatosGenerales d = completos;
    cambio(d);
    c.edificio().SetDatosGenerales(d);
    EXPECT_NE(HuellaEdificio(c.estado, c.edificio()), huella);
  }
  DatosGenerales d = completos;
  calculan[1](d);  // a block of dwellings instead of a house (the run sets the default systems again)
  c.edificio().SetDatosGenerales(d);
  ASSERT_FALSE(resultados::Recertifica(c.estado).abortado);
  const auto q = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  EXPECT_FALSE(q.trabajo);
  EXPECT_NE(q.mensaje.find(mejoras::kMensajeDesfasada), std::string::npos) << q.mensaje;
}

// The certificate of the fixture house against its golden file. After a deliberate change of
// the templates, the fill or the fixture buildings, write it again with
//   TALVO_REGENERA=1 build/fuente/tests/prueba_reports --gtest_filter=InformeCasa.CertificadoComoElDeReferencia
// and review the diff.
TEST(InformeCasa, CertificadoComoElDeReferencia) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  const auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  ASSERT_TRUE(p.trabajo) << p.mensaje;
  const std::string html = Normaliza(p.trabajo->contenido, c);
  const fs::path referencia = pruebas::fixtures() / "informes" / "casa_D3_certificado.html";
  if (std::getenv("TALVO_REGENERA")) pruebas::writeFile(referencia, html);
  EXPECT_EQ(html, pruebas::readFile(referencia));
  // Every placeholder of the template found its variable.
  EXPECT_EQ(html.find("_NOMBRE_"), std::string::npos);
  for (const char* t : {"_PRIM_GL_", "_IMG_", ".BMP_", ".bmp_", "_FECHAVISITA"})
    EXPECT_EQ(html.find(t), std::string::npos) << t;
}

// A picture the project does not have is neither filed nor printed: the registry's element
// stays empty and the certificate says so where the picture would be.
TEST(InformeCasa, SoloSeArchivanEImprimenLasImagenesDadas) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  EXPECT_TRUE(c.estado.ImagenEdificio.empty());  // the fixture has none, so it gets none
  EXPECT_TRUE(c.estado.ImagenPlano.empty());
  std::vector<std::uint8_t> foto;
  ASSERT_TRUE(CodificaBMP(foto, std::vector<std::uint8_t>(2 * 2 * 3, 90), 2, 2));
  for (const bool conFoto : {false, true}) {
    SCOPED_TRACE(conFoto);
    c.estado.ImagenEdificio = conFoto ? foto : std::vector<std::uint8_t>{};
    const auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
    ASSERT_TRUE(p.trabajo) << p.mensaje;
    const std::string& html = p.trabajo->contenido;
    EXPECT_EQ(html.find("Sin imagen del edificio") == std::string::npos, conFoto);
    EXPECT_EQ(html.find("alt=\"Imagen del edificio\" src=\"data:image/png;base64,") != std::string::npos, conFoto);
    EXPECT_NE(html.find("Sin plano de situación"), std::string::npos);
    EXPECT_EQ(html.find("alt=\"Plano de situación\""), std::string::npos);
    EXPECT_EQ(html.find("blancolimpio"), std::string::npos);

    const fs::path fichero = c.proyecto / "casa_certi.xml";
    std::string error;
    ASSERT_TRUE(GuardaCertificadoXML(fichero, c.estado, c.edificio(), {"17/12/2026"}, ImagenesDe(c.estado),
                                     EscritorCertificado(), &error))
        << error;
    const platform::XmlOpenResult leido = platform::openXml(fichero, "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(leido.ok) << leido.message;
    const platform::XmlNode g = leido.root.child("DatosGeneralesyGeometria");
    EXPECT_EQ(g.child("Imagen").cdataCount(), conFoto ? 1 : 0);
    if (conFoto) {
      EXPECT_TRUE(g.child("Imagen").cdata(0).starts_with("data:image/png;base64,"));
    }
    EXPECT_EQ(g.child("Plano").cdataCount(), 0);
    EXPECT_TRUE(g.child("Plano").text().empty());
  }
}

// The compliance report's condensation table over a page break: each element's two rows
// on one page, the verdict beside the name, and the header again on the next page.
TEST(InformeHE, CondensacionesSinPartirUnaFila) {
  TALVO_TO_MODELOCERTIFICADO m({}, pruebas::programa());
  constexpr int kCerramientos = 30;
  const auto dos = [](int i) { return (i < 10 ? "0" : "") + std::to_string(i); };
  for (int i = 0; i < kCerramientos; ++i) {
    CONDENSACION_COMPO c;
    c.Tipo = "Muro";
    c.Nombre = "Fachada de ladrillo con aislamiento por el interior " + dos(i);
    c.F2A = "0,85";
    c.F2B = "0,61";
    c.CapasA.assign(11, "12,5");
    c.CapasB.assign(11, "8,2");
    c.CapasB[10] = "b" + dos(i);
    c.Cumplimiento = "Cumple(" + dos(i) + ")";
    m.ListaCondensaciones.push_back(c);
  }
  const auto plantilla = pruebas::readFile(pruebas::programa() / "database" / "PLANTILLA_CERTIFICADO_VIVIENDA_HE.html");
  pruebas::TempDir dir;
  informe::TrabajoInforme t{dir / "he.html", dir / "he.pdf", informe::ExpandePlantilla(m, plantilla, "")};
  const auto r = informe::EscribeInforme(t);
  ASSERT_TRUE(r.escrito) << r.mensaje;
  if (const char* d = std::getenv("TALVO_GUARDA_INFORMES"))
    fs::copy_file(t.pdf, fs::path(d) / "condensaciones_HE.pdf", fs::copy_options::overwrite_existing);
  const int paginas = std::stoi(Ejecuta("pdfinfo '" + t.pdf.string() + "' | sed -n 's/^Pages: *//p'"));
  int conFilas = 0;
  for (int p = 1; p <= paginas; ++p) {
    const std::string texto =
        Ejecuta("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + t.pdf.string() + "' -");
    const auto indices = [&texto](const std::string& patron) {
      std::set<std::string> r;
      const std::regex e(patron);
      for (auto it = std::sregex_iterator(texto.begin(), texto.end(), e); it != std::sregex_iterator(); ++it)
        r.insert((*it)[1].str());
      return r;
    };
    const auto nombres = indices("interior (\\d\\d)"), primeras = indices("b(\\d\\d)");
    EXPECT_EQ(nombres, indices("Cumple\\((\\d\\d)\\)")) << "page " << p;
    EXPECT_EQ(nombres, primeras) << "page " << p;
    if (nombres.empty()) continue;
    ++conFilas;
    EXPECT_NE(texto.find("Cara 10"), std::string::npos) << "page " << p;  // the header on every page
  }
  EXPECT_GE(conFilas, 2) << "the table does not reach a page break";
}

TEST(InformeCasa, TextosDelUsuarioNoSonMarcado) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  c.CambiaTextos([](DatosGenerales& d) {
    d.Edificio_Titulo = "<script>alert('x')</script> Casa & Jardín";
    d.Edificio_Direccion = "<img src=x onerror=alert(1)> & 3";
  });
  const auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  ASSERT_TRUE(p.trabajo);
  const std::string& html = p.trabajo->contenido;
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_EQ(html.find("<img src=x"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; Casa &amp; Jardín"), std::string::npos);
}

// The PDF the converter makes, read back as text; printing leaves the project as it was.
TEST(InformeCasa, PdfDelCertificadoYDelInformeHE) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  const DatosGenerales antes = c.edificio().GetDatosGenerales();
  const BaseCalculo baseAntes = c.base();
  const auto imagenAntes = c.estado.ImagenEdificio;
  // The user's own files of the names a report's pictures once had stay as they are.
  const char* suyos[] = {"casa_D3_edificio.bmp", "casa_D3_plano.bmp", "casa_D3_HE_edificio.bmp",
                         "casa_D3_HE_plano.bmp"};
  for (const char* f : suyos) pruebas::writeFile(c.proyecto / f, std::string("BM del usuario ") + f);
  for (Clase clase : {Clase::Certificado, Clase::InformeHE}) {
    const auto p = informe::PreparaInforme(c.estado, clase, clase == Clase::Certificado ? "EXISTENTES" : "EXISTENTE");
    ASSERT_TRUE(p.trabajo) << p.mensaje;
    // The certificate's pictures travel inside it.
    if (clase == Clase::Certificado && !c.estado.ImagenEdificio.empty()) {
      EXPECT_NE(p.trabajo->contenido.find("src=\"data:image/png;base64,"), std::string::npos);
    }
    const auto r = informe::EscribeInforme(*p.trabajo);
    ASSERT_TRUE(r.escrito) << r.mensaje;
    ASSERT_TRUE(fs::exists(p.trabajo->pdf));
    // TALVO_GUARDA_INFORMES=folder keeps the PDFs, to look at their pages.
    if (const char* d = std::getenv("TALVO_GUARDA_INFORMES"))
      fs::copy_file(p.trabajo->pdf, fs::path(d) / p.trabajo->pdf.filename(), fs::copy_options::overwrite_existing);
    const std::string texto = Ejecuta("pdftotext -layout '" + p.trabajo->pdf.string() + "' -");
    EXPECT_NE(texto.find(antes.Edificio_Titulo), std::string::npos);
    EXPECT_NE(texto.find("Página 1 de"), std::string::npos);
    EXPECT_NE(texto.find("Ref. Catastral " + antes.ReferenciaCatastral), std::string::npos);
    // Both list the building's generators; only the compliance report its bridges,
    // operating conditions and consumption.
    const std::string equipo = c.edificio().GetSistemaResidencial(0)->GetInstalacion(0)->Seleccion;
    EXPECT_NE(texto.find(equipo.substr(2, equipo.find(' ', 2) - 2)), std::string::npos) << equipo;
    const bool he = clase == Clase::InformeHE;
    EXPECT_EQ(texto.find("Frente de forjado") != std::string::npos, he);
    EXPECT_EQ(texto.find("ACOND") != std::string::npos, he);
    if (he) continue;
    EXPECT_EQ(texto.find("Instalación de iluminación"), std::string::npos);  // a tertiary use's only
    EXPECT_NE(texto.find("D3"), std::string::npos);
    EXPECT_NE(texto.find(platform::reportFixed(baseAntes.SumaEPNoRenovable, 2)), std::string::npos);
    EXPECT_NE(texto.find(platform::reportFixed(baseAntes.SumaEmisiones, 2)), std::string::npos);
    EXPECT_NE(texto.find("Clase " + baseAntes.LetraEPTotal), std::string::npos);
    EXPECT_NE(texto.find("Clase " + baseAntes.LetraEmiTotal), std::string::npos);
  }
  EXPECT_TRUE(fs::exists(c.proyecto / "casa_D3.pdf"));
  EXPECT_TRUE(fs::exists(c.proyecto / "casa_D3_HE.pdf"));
  for (const char* f : suyos) EXPECT_EQ(pruebas::readFile(c.proyecto / f), std::string("BM del usuario ") + f);
  // Beside the project only the two PDFs: the HTML stays in the program's own temporary folder.
  std::set<std::string> escritos;
  for (const auto& e : fs::directory_iterator(c.proyecto.path())) escritos.insert(e.path().filename().string());
  for (const char* f : suyos) escritos.erase(f);
  EXPECT_EQ(escritos, (std::set<std::string>{"casa_D3.pdf", "casa_D3_HE.pdf"}));
  for (const fs::path& d : {c.proyecto.path(), c.programa.path(), fs::current_path()})
    EXPECT_FALSE(fs::exists(d / "out_cmd.cmd")) << d;
  EXPECT_TRUE(c.edificio().GetDatosGenerales() == antes);
  EXPECT_TRUE(c.base() == baseAntes);
  EXPECT_EQ(c.estado.ImagenEdificio, imagenAntes);
}

// Projects named with dots, spaces and accents, printed one after the other in one folder:
// each writes its own two reports and no other project's file changes.
TEST(InformeCasa, CadaProyectoImprimeSoloSusNombres) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  pruebas::TempDir control;
  const fs::path conversor = control / "conversor.sh";
  pruebas::writeFile(conversor, "#!/bin/sh\ncat \"$2\" > \"$3\"\n");
  fs::permissions(conversor, fs::perms::owner_all);
  const struct {
    const char *proyecto, *certificado, *informe;
  } casos[] = {
      {"casa.xml", "casa.pdf", "casa_HE.pdf"},
      {"casa.v2.xml", "casa.v2.pdf", "casa.v2_HE.pdf"},
      {"casa.U2.8.xml", "casa.U2.8.pdf", "casa.U2.8_HE.pdf"},
      {"casa v2.xml", "casa v2.pdf", "casa v2_HE.pdf"},
      {"casa.año 2 ático.xml", "casa.año 2 ático.pdf", "casa.año 2 ático_HE.pdf"},
      {"casa.v2.txt", "casa.v2.pdf", "casa.v2_HE.pdf"},  // a text project's save is casa.v2.xml
  };
  // Another program's files at the names a cut at the last dot would give.
  std::map<std::string, std::string> carpeta;
  for (const char* f : {"casa.U2.pdf", "casa_HE.v2.pdf", "casa.año 2.pdf", "casa.v2_HE.html"}) {
    pruebas::writeFile(c.proyecto / f, std::string("de otro: ") + f);
    carpeta[f] = std::string("de otro: ") + f;
  }
  for (const auto& e : fs::directory_iterator(c.proyecto.path()))
    carpeta[e.path().filename().string()] = pruebas::readFile(e.path());
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.proyecto);
    c.estado.FicheroProyecto = c.proyecto / caso.proyecto;
    for (Clase clase : {Clase::Certificado, Clase::InformeHE}) {
      const auto p = informe::PreparaInforme(c.estado, clase, clase == Clase::Certificado ? "EXISTENTES" : "EXISTENTE");
      ASSERT_TRUE(p.trabajo) << p.mensaje;
      const char* suyo = clase == Clase::Certificado ? caso.certificado : caso.informe;
      EXPECT_EQ(p.trabajo->pdf, c.proyecto / suyo);
      const auto r = informe::EscribeInforme(*p.trabajo, conversor);
      ASSERT_TRUE(r.escrito) << r.mensaje;
      carpeta[suyo] = p.trabajo->contenido;
    }
    std::map<std::string, std::string> hay;
    for (const auto& e : fs::directory_iterator(c.proyecto.path()))
      hay[e.path().filename().string()] = pruebas::readFile(e.path());
    EXPECT_EQ(hay.size(), carpeta.size());
    for (const auto& [nombre, bytes] : carpeta) EXPECT_TRUE(hay[nombre] == bytes) << nombre;
    EXPECT_NE(hay[caso.informe].find("INFORME DE CUMPLIMIENTO"), std::string::npos);
    EXPECT_EQ(hay[caso.certificado].find("INFORME DE CUMPLIMIENTO"), std::string::npos);
  }
}

TEST(MotivoConversor, UltimaLineaConSentidoDeSuSalida) {
  const struct {
    const char* salida;
    const char* motivo;
  } casos[] = {
      {"Traceback (most recent call last):\n  File \"x.py\", line 3, in f\n    g()\n"
       "PermissionError: [Errno 13] Permission denied: '/p/casa.pdf.tmp'\n",
       "no hay permiso para escribir en la carpeta"},
      {"Traceback (most recent call last):\n  File \"x.py\", line 3, in f\n    g()\n      ^^^\n"
       "ValueError: bad length\n\n",
       "ValueError: bad length"},
      {"OSError: [Errno 24] Too many open files\r\n", "el sistema no puede abrir más ficheros"},
      {"aviso: fuente no encontrada\nERROR: no se pudo leer la imagen\n", "ERROR: no se pudo leer la imagen"},
      {"   sangrado solo\n", "sangrado solo"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(informe::MotivoConversor(c.salida), c.motivo) << c.salida;
}

// The office's certificate is a tertiary one: its type of building, its global figures with
// the lighting and a lighting row in both ratings, as the registry file gives them.
TEST(InformeOficina, PdfDeUnEdificioTerciario) {
  pruebas_informe::EdificioCertificado c("oficina_C2");
  ASSERT_TRUE(c.lista);
  const auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  ASSERT_TRUE(p.trabajo) << p.mensaje;
  const auto r = informe::EscribeInforme(*p.trabajo);
  ASSERT_TRUE(r.escrito) << r.mensaje;
  if (const char* d = std::getenv("TALVO_GUARDA_INFORMES"))
    fs::copy_file(p.trabajo->pdf, fs::path(d) / p.trabajo->pdf.filename(), fs::copy_options::overwrite_existing);
  std::string texto = Ejecuta("pdftotext -layout '" + p.trabajo->pdf.string() + "' -");
  for (char& ch : texto)
    if (ch == '\n') ch = ' ';
  const BaseCalculo& b = c.base();
  const DatosGenerales dg = c.edificio().GetDatosGenerales();
  const auto espacios = [](const std::string& a, const std::string& z) { return a + " +" + z; };
  const std::pair<const char*, std::string> filas[] = {
      {"emisiones", espacios("ILUMINACIÓN", platform::reportFixed(b.Mes(MensualBC::EmisionesIluminacion)[0], 2))},
      {"primaria", espacios("ILUMINACIÓN", platform::reportFixed(b.Mes(MensualBC::EPNoRIluminacion)[0], 2))},
      {"uso", espacios("Uso", "Terciario")},
      {"instalación", espacios("Instalación de iluminación.*Edificio", platform::reportFixed(dg.EPotIluMax, 2))},
  };
  for (const auto& [que, patron] : filas) EXPECT_TRUE(std::regex_search(texto, std::regex(patron))) << que;
  const float epGlobal = b.Mes(MensualBC::EPNoRCalefaccion)[0] + b.Mes(MensualBC::EPNoRRefrigeracion)[0] +
                         b.Mes(MensualBC::EPNoRACS)[0] + b.Mes(MensualBC::EPNoRIluminacion)[0];
  EXPECT_NE(texto.find(platform::reportFixed(epGlobal, 2)), std::string::npos);
  EXPECT_EQ(texto.find(platform::reportFixed(b.SumaEPNoRenovable, 2)), std::string::npos);  // not without its lighting
  // Its own box ticked, none of a dwelling's.
  const std::string& html = p.trabajo->contenido;
  const auto marcada = [&html](const std::string& rotulo) {
    const std::size_t fin = html.find("> " + rotulo);
    const std::size_t inicio = html.rfind("<img", fin);
    return fin != std::string::npos && html.substr(inicio, fin - inicio).find("marcado.bmp") != std::string::npos;
  };
  EXPECT_TRUE(marcada("Edificio de uso terciario:"));
  EXPECT_TRUE(marcada("Edificio completo"));
  for (const char* r :
       {"Vivienda unifamiliar", "Bloque de viviendas:", "Bloque completo", "Vivienda individual", "Local"})
    EXPECT_FALSE(marcada(r)) << r;
}

// What the office prints and files: the certificate's HTML and its registry document.
std::pair<std::string, std::string> ImpresoYRegistro(pruebas_informe::EdificioCertificado& c) {
  const auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  EXPECT_TRUE(p.trabajo) << p.mensaje;
  return {p.trabajo ? p.trabajo->contenido : p.mensaje,
          DocumentoProyecto(c.estado, c.edificio(), {}, {}, &EscritorCertificado()).toString()};
}

// The compliance window's run, and its checks, as the window makes them.
void Comprueba(pruebas_informe::EdificioCertificado& c) {
  const auto r = cumplimiento::CalculaEdificioActivo(c.estado);
  ASSERT_FALSE(r.abortado);
  cumplimiento::CompruebaEdificio(c.estado, c.edificio(), *TablasLimites::DePrograma(c.estado.CarpetaPrograma), ',');
}

// Certified, then its compliance window opened, then printed and filed: the office's
// letters and figures are those of its certification, whether the compliance window had
// a run to make or not.
TEST(InformeOficina, LaComprobacionDejaElCertificado) {
  pruebas_informe::EdificioCertificado c("oficina_C2");
  ASSERT_TRUE(c.lista);
  const BaseCalculo certificado = c.base();
  ASSERT_EQ(certificado.LetraEPTotal.size(), 1u);
  const auto antes = ImpresoYRegistro(c);
  Comprueba(c);
  EXPECT_EQ(c.base().LetraEPTotal, certificado.LetraEPTotal);
  EXPECT_EQ(c.base().LetraEmiTotal, certificado.LetraEmiTotal);
  EXPECT_EQ(c.base().ValoresReferencia, certificado.ValoresReferencia);
  const auto despues = ImpresoYRegistro(c);
  EXPECT_TRUE(despues.first == antes.first);
  EXPECT_TRUE(despues.second == antes.second);
  std::string error;
  EXPECT_TRUE(GuardaCertificadoXML(c.proyecto / "oficina_certi.xml", c.estado, c.edificio(), {}, {},
                                   EscritorCertificado(), &error))
      << error;

  // Changed after its certification: the compliance run certifies it again, as the
  // results window would.
  composicion* muro = c.edificio().GetComposicion(0);
  muro->U *= 0.5f;
  Comprueba(c);
  const BaseCalculo comprobado = c.base();
  ASSERT_FALSE(resultados::Certifica(c.estado).abortado);
  EXPECT_EQ(comprobado.LetraEPTotal, c.base().LetraEPTotal);
  EXPECT_EQ(comprobado.LetraDemCalef, c.base().LetraDemCalef);
  EXPECT_EQ(comprobado.LetraEPTotal.size(), 1u);
  EXPECT_EQ(comprobado.ValoresReferencia, c.base().ValoresReferencia);
  EXPECT_EQ(comprobado.Mes(MensualBC::EPNoRIluminacion), c.base().Mes(MensualBC::EPNoRIluminacion));
}

// An office's measure reaches its PDF and its registry file with the figures and letters
// the study stored: lighting in the global, the letters of the indices.
TEST(InformeOficina, MedidaConSusLetrasEnElPdfYElRegistro) {
  pruebas_informe::EdificioCertificado c("oficina_C2");
  ASSERT_TRUE(c.lista);
  constexpr int kRanura = 11;
  EstudioModificaciones est = c.edificio().GetEstudioModificaciones();
  est.MejoraSeleccionada[kRanura] = 1;
  c.edificio().SetEstudioModificaciones(est);
  ASSERT_EQ(mejoras::EstudioMejoras(c.estado).CalculaRanuras({1, kRanura}).evaluadas, (std::vector<int>{1, kRanura}));
  est = c.edificio().GetEstudioModificaciones();
  const std::string letra = est.LetraEnergiaPrimariaTotal[kRanura];
  ASSERT_EQ(letra.size(), 1u);
  EXPECT_EQ(est.LetraEnergiaPrimariaTotal[1], c.base().LetraEPTotal);

  TALVO_TO_MODELOCERTIFICADO m({}, c.estado.CarpetaPrograma);
  informe::RellenaVariablesCertificado({c.estado, c.edificio(), "EXISTENTES", nullptr, "", "", nullptr}, m);
  ASSERT_EQ(m.ListaMejoras.size(), 1u);
  const auto valor = [&](std::string_view n) {
    for (const auto& v : m.ListaMejoras[0].Variables)
      if (v.Nombre == n) return v.Valor;
    return std::string("<sin variable>");
  };
  EXPECT_EQ(valor("PRITW"), letra);
  EXPECT_EQ(valor("CO2TW"), est.LetraEmisionesTotal[kRanura]);
  EXPECT_EQ(valor("DEMCW"), est.LetraDemandaCale[kRanura]);
  EXPECT_EQ(valor("PRIT"), platform::reportFixed(est.EnergiaPrimariaTotal[kRanura], 2));
  // The results window's measure page, from the same slot.
  const auto ranuras = mejoras::RanurasConEtiqueta();
  const auto celda = static_cast<std::size_t>(std::find(ranuras.begin(), ranuras.end(), kRanura) - ranuras.begin());
  const std::uint64_t huella = HuellaEdificio(c.estado, c.edificio());
  const auto letras = mejoras::RellenaTablaMejoras(est, "SoloLetraCalificacionEP", {}, huella, ',');
  ASSERT_LT(celda, letras.celdas.size());
  EXPECT_EQ(letras.celdas[celda].texto, letra);
  EXPECT_EQ(mejoras::RellenaTablaMejoras(est, "SoloValorCalificacionEP", {}, huella, ',').celdas[celda].texto,
            platform::formatSignificant(est.EnergiaPrimariaTotal[kRanura], 5, 2, ','));

  const auto [html, xml] = ImpresoYRegistro(c);
  EXPECT_NE(html.find(platform::reportFixed(est.EnergiaPrimariaTotal[kRanura], 2)), std::string::npos);
  const auto doc = platform::parseXml(xml, "DatosEnergeticosDelEdificio");
  ASSERT_TRUE(doc.ok);
  const platform::XmlNode medida = doc.root.child("MedidasDeMejora").child("Medida");
  EXPECT_EQ(medida.child("CalificacionEnergiaPrimariaNoRenovable").child("Global").text(), letra);
  EXPECT_EQ(medida.child("CalificacionEmisionesCO2").child("Global").text(), est.LetraEmisionesTotal[kRanura]);
  EXPECT_EQ(medida.child("EnergiaPrimariaNoRenovable").child("Global").text(),
            platform::formatFixed(est.EnergiaPrimariaTotal[kRanura], 2));
}

// The office's measure pages with their lighting column and the widest figures they print:
// each measure whole on its page, the first one on the page that opens the annex too (its
// last row went alone onto a blank page).
TEST(InformeOficina, CadaMedidaEnteraEnSuPagina) {
  pruebas_informe::EdificioCertificado c("oficina_C2");
  ASSERT_TRUE(c.lista);
  EstudioModificaciones est = c.edificio().GetEstudioModificaciones();
  using N = EstudioModificaciones::Numeros EstudioModificaciones::*;
  const N indicadores[] = {&EstudioModificaciones::EnergiaFinalCal,    &EstudioModificaciones::EnergiaFinalRef,
                           &EstudioModificaciones::EnergiaFinalACS,    &EstudioModificaciones::EnergiaFinalTotal,
                           &EstudioModificaciones::EnergiaPrimariaCal, &EstudioModificaciones::EnergiaPrimariaRef,
                           &EstudioModificaciones::EnergiaPrimariaACS, &EstudioModificaciones::EnergiaPrimariaTotal,
                           &EstudioModificaciones::EmisionesCal,       &EstudioModificaciones::EmisionesRef,
                           &EstudioModificaciones::EmisionesACS,       &EstudioModificaciones::EmisionesTotal,
                           &EstudioModificaciones::DemandaCale,        &EstudioModificaciones::DemandaRef};
  const int ranuras[] = {2, 11, 20};
  for (const N n : indicadores) {
    (est.*n)[1] = 1234.56f;
    for (const int r : ranuras) (est.*n)[static_cast<std::size_t>(r)] = 2469.12f;  // -1234,56 (-100,0%)
  }
  for (const int r : ranuras) {
    const auto i = static_cast<std::size_t>(r);
    est.MejoraSeleccionada[i] = 1;
    est.PrecioMejora[i] = 123456.78f;
    est.AmortMejora[i] = 12.5f;
    est.LetraEnergiaPrimariaTotal[i] = est.LetraEmisionesTotal[i] = est.LetraDemandaCale[i] = "G";
  }
  c.edificio().SetEstudioModificaciones(est);
  for (int k = 0; k < 30; ++k) c.estado.NotasMejoras[static_cast<std::size_t>(k)] = "Nota de la medida";
  TALVO_TO_MODELOCERTIFICADO m({}, c.estado.CarpetaPrograma);
  informe::RellenaVariablesCertificado({c.estado, c.edificio(), "EXISTENTES", nullptr, "", "", nullptr}, m);
  ASSERT_EQ(m.ListaMejoras.size(), 3u);
  const fs::path db = c.estado.CarpetaPrograma / "database";
  pruebas::TempDir dir;
  informe::TrabajoInforme t{dir / "c.html", dir / "c.pdf",
                            informe::ExpandePlantilla(m, pruebas::readFile(db / "PLANTILLA_CERTIFICADO_VIVIENDA.html"),
                                                      pruebas::readFile(db / "PLANTILLA_MEJORAS.html"))};
  const auto r = informe::EscribeInforme(t);
  ASSERT_TRUE(r.escrito) << r.mensaje;
  if (const char* d = std::getenv("TALVO_GUARDA_INFORMES"))
    fs::copy_file(t.pdf, fs::path(d) / "medidas_oficina.pdf", fs::copy_options::overwrite_existing);
  const int paginas = std::stoi(Ejecuta("pdfinfo '" + t.pdf.string() + "' | sed -n 's/^Pages: *//p'"));
  const auto cuenta = [](const std::string& texto, const std::string& que) {
    int n = 0;
    for (std::size_t i = texto.find(que); i != std::string::npos; i = texto.find(que, i + 1)) ++n;
    return n;
  };
  int medidas = 0;
  for (int p = 1; p <= paginas; ++p) {
    const std::string texto =
        Ejecuta("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + t.pdf.string() + "' -");
    const std::regex titulo("MEJORA [0-9]");
    const int aqui = static_cast<int>(
        std::distance(std::sregex_iterator(texto.begin(), texto.end(), titulo), std::sregex_iterator()));
    medidas += aqui;
    EXPECT_LE(aqui, 1) << "page " << p;
    EXPECT_EQ(cuenta(texto, "Otros datos de interés"), aqui) << "page " << p;
    EXPECT_EQ(cuenta(texto, "Análisis técnico"), aqui) << "page " << p;
    if (aqui == 1 && medidas == 1) {
      EXPECT_NE(texto.find("ANEXO III"), std::string::npos) << "page " << p;
    }
  }
  EXPECT_EQ(medidas, 3);
}

TEST(InformeCasa, ConversorQueFallaNoDejaPdf) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  const auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  ASSERT_TRUE(p.trabajo);
  pruebas::writeFile(p.trabajo->pdf, "anterior");
  auto r = informe::EscribeInforme(*p.trabajo, "false");
  EXPECT_FALSE(r.escrito);
  EXPECT_NE(r.mensaje.find("falló"), std::string::npos);
  EXPECT_EQ(pruebas::readFile(p.trabajo->pdf), "anterior");  // the earlier PDF stays whole
  EXPECT_EQ(r.mensaje.find("Motivo"), std::string::npos);    // it said nothing
  r = informe::EscribeInforme(*p.trabajo, "/no/existe/conversor");
  EXPECT_FALSE(r.escrito);
  EXPECT_NE(r.mensaje.find("No se pudo iniciar"), std::string::npos);
  EXPECT_NE(r.mensaje.find("no se encuentra el programa"), std::string::npos);
  // A converter that runs out of room: its traceback gives the reason, never itself, and
  // nothing is left beside the project.
  const fs::path sinSitio = c.proyecto / "sin_sitio.sh";
  pruebas::writeFile(sinSitio,
                     "#!/bin/sh\ncat >&2 <<'FIN'\nTraceback (most recent call last):\n"
                     "  File \"/usr/bin/weasyprint\", line 8, in <module>\n    sys.exit(main())\n"
                     "OSError: [Errno 28] No space left on device: 'casa.pdf.tmp'\nFIN\nexit 1\n");
  fs::permissions(sinSitio, fs::perms::owner_all);
  r = informe::EscribeInforme(*p.trabajo, sinSitio);
  EXPECT_FALSE(r.escrito);
  EXPECT_TRUE(r.mensaje.ends_with("\nMotivo: no queda espacio en el disco")) << r.mensaje;
  EXPECT_EQ(r.mensaje.find("Traceback"), std::string::npos) << r.mensaje;
  EXPECT_EQ(r.mensaje.find("Errno"), std::string::npos) << r.mensaje;
  EXPECT_FALSE(fs::exists(p.trabajo->html));
  EXPECT_EQ(pruebas::readFile(p.trabajo->pdf), "anterior");
  const fs::path lento = c.proyecto / "lento.sh";
  pruebas::writeFile(lento, "#!/bin/sh\nsleep 30\n");
  fs::permissions(lento, fs::perms::owner_all);
  r = informe::EscribeInforme(*p.trabajo, lento, std::chrono::milliseconds(300));
  EXPECT_FALSE(r.escrito);
  EXPECT_NE(r.mensaje.find("no terminó"), std::string::npos);
  EXPECT_EQ(pruebas::readFile(p.trabajo->pdf), "anterior");
  fs::directory_iterator it(c.proyecto.path());
  for (const auto& e : it) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

}  // namespace

namespace {

// The building-code rows come from the check kept with this building, only while it still
// describes the building: after an edit the report says "No comprobado" again.
TEST(InformeCasa, ComprobacionHE1DelEdificioMientrasEsVigente) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  auto r = std::make_shared<cumplimiento::ResultadosHE>();
  r->he1.maximos.filas[0].valor = 0.62;
  r->he1.maximos.filas[0].limite = 0.7;
  r->he1.maximos.filas[0].textoVeredicto = "Cumple";
  r->he1.puentes.puentes[5].aplica = false;
  cumplimiento::CerramientoCondensacion k;
  k.nombre = "Fachada";
  k.tipo = "MuroExt1";
  k.fRsi = 0.85;
  k.presion = {1285, 1100};
  k.saturacion = {2100, 1500};
  r->he1.condensacion.cerramientos.push_back(k);
  r->he1.condensacion.fRsiMin = 0.61;
  r->huellaDatos = cumplimiento::HuellaDatos(c.estado, c.edificio());
  r->huellaCalculo = cumplimiento::HuellaCalculo(c.edificio());
  cumplimiento::GuardaResultadosHE(c.edificio(), r);

  auto p = informe::PreparaInforme(c.estado, Clase::InformeHE, "EXISTENTE");
  ASSERT_TRUE(p.trabajo);
  const std::string& vigente = p.trabajo->contenido;
  EXPECT_NE(vigente.find("\t\t\t0,62\n\t\t</td><td class=\"num\">\n\t\t\t0,70\n\t\t</td><td>\n\t\t\tCumple"),
            std::string::npos);
  EXPECT_NE(vigente.find(">Fachada</P>"), std::string::npos);
  EXPECT_NE(vigente.find(">1285</P>"), std::string::npos);
  EXPECT_NE(vigente.find(">0,61</P>"), std::string::npos);
  EXPECT_NE(vigente.find("No aplicable"), std::string::npos);  // the pillars of a building without them

  c.CambiaTextos([](DatosGenerales& d) { d.Edificio_Titulo += " reformada"; });
  p = informe::PreparaInforme(c.estado, Clase::InformeHE, "EXISTENTE");
  ASSERT_TRUE(p.trabajo);
  EXPECT_EQ(p.trabajo->contenido.find(">Fachada</P>"), std::string::npos);
  EXPECT_NE(p.trabajo->contenido.find("No comprobado"), std::string::npos);
}

// The converter reads and writes only in a folder of the program's own: a hand in the
// project's folder that swaps the report's names for links while it runs (a converter
// that pauses) changes nothing outside the project and gets no private file printed.
// The names beside the project are the program's own: a link there is replaced. A disk
// without modes or hard links (FAT) takes the report the same.
TEST(InformeCasa, ElConversorTrabajaDondeNadieMasLlega) {
  CasaCertificada c;
  ASSERT_TRUE(c.lista);
  const auto p = informe::PreparaInforme(c.estado, Clase::Certificado, "EXISTENTES");
  ASSERT_TRUE(p.trabajo) << p.mensaje;
  pruebas::TempDir control, otros;
  const fs::path privado = otros / "privado.txt";
  // Copies its input to its output once told to go on, as a PDF of the HTML would carry its text.
  const fs::path conversor = control / "conversor.sh";
  pruebas::writeFile(conversor,
                     "#!/bin/sh\nc='" + control.path().string() +
                         "'\necho \"$2\" > \"$c/entrada\"; echo \"$3\" > \"$c/salida.tmp\"; "
                         "mv \"$c/salida.tmp\" \"$c/salida\"\n"
                         "i=0; while [ ! -e \"$c/sigue\" ] && [ $i -lt 400 ]; do sleep 0.025; i=$((i+1)); done\n"
                         "cat \"$2\" > \"$3\"\n");
  fs::permissions(conversor, fs::perms::owner_all);
  const struct {
    const char* nombre;
    bool conservaHtml, fat;
  } casos[] = {{"the PDF only", false, false}, {"the HTML kept", true, false}, {"the HTML kept, on FAT", true, true}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    std::optional<pruebas::DiscoSimulado> disco;
    if (caso.fat) disco.emplace(pruebas::Disco::Fat);
    for (const char* f : {"entrada", "salida", "sigue"}) fs::remove(control / f);
    pruebas::writeFile(privado, "secreto del usuario");
    pruebas::writeFile(otros / "suyo.pdf", "pdf del usuario");
    informe::TrabajoInforme t = *p.trabajo;
    t.conservaHtml = caso.conservaHtml;
    informe::ResultadoInforme r;
    std::thread impresion([&] { r = informe::EscribeInforme(t, conversor); });
    for (int i = 0; i < 400 && !fs::exists(control / "salida"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(fs::exists(control / "salida"));
    const auto linea = [](const fs::path& f) {
      std::string s = pruebas::readFile(f);
      return fs::path(s.substr(0, s.find('\n')));
    };
    const fs::path entrada = linea(control / "entrada"), salida = linea(control / "salida");
    EXPECT_EQ(entrada.parent_path(), salida.parent_path());
    EXPECT_NE(entrada.parent_path(), c.proyecto.path());
    EXPECT_EQ(fs::status(entrada.parent_path()).permissions() & fs::perms::mask, fs::perms::owner_all);
    // Every name of the report beside the project made a link while the converter runs.
    for (const fs::path& n : {t.html, t.pdf}) {
      fs::remove(n);
      fs::create_symlink(n == t.html ? privado : otros / "suyo.pdf", n);
    }
    pruebas::writeFile(control / "sigue", "");
    impresion.join();
    ASSERT_TRUE(r.escrito) << r.mensaje;
    EXPECT_EQ(pruebas::readFile(privado), "secreto del usuario");
    EXPECT_EQ(pruebas::readFile(otros / "suyo.pdf"), "pdf del usuario");
    EXPECT_FALSE(fs::is_symlink(t.pdf));
    EXPECT_EQ(pruebas::readFile(t.pdf), t.contenido);
    EXPECT_EQ(fs::is_symlink(t.html), !caso.conservaHtml);
    if (caso.conservaHtml) {
      EXPECT_EQ(pruebas::readFile(t.html), t.contenido);
    }
    EXPECT_FALSE(fs::exists(entrada.parent_path()));  // the work folder goes with the print
    for (const auto& e : fs::directory_iterator(c.proyecto.path())) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  }
}

}  // namespace
