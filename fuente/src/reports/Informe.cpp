#include "reports/Informe.h"

#include <charconv>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

#include "compliance/ResultadosHE.h"
#include "model/EstadoPrograma.h"
#include "platform/Durable.h"
#include "platform/Lines.h"
#include "platform/Numbers.h"
#include "platform/PrivateFolder.h"
#include "platform/Process.h"
#include "project/EscritorProyecto.h"
#include "project/EscritorProyectoFormato.h"
#include "reports/ListadoCerramientos.h"
#include "reports/Listados.h"
#include "reports/Plantilla.h"
#include "results/Mejoras.h"

namespace fs = std::filesystem;

namespace informe {

using platform::reportFixed;
using platform::reportGeneral;

namespace {

std::optional<std::string> LeeTexto(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream s;
  s << f.rdbuf();
  return std::move(s).str();
}

std::string_view SinBlancos(std::string_view l) {
  while (!l.empty() && (l.back() == '\r' || l.back() == ' ' || l.back() == '\t')) l.remove_suffix(1);
  while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
  return l;
}

}  // namespace

std::string MotivoConversor(std::string_view salida) {
  // The last line that is not indented: a Python traceback ends with its
  // "XxxError: reason" line; its frames and code are indented above it.
  std::string_view elegida, ultima;
  for (const std::string_view linea : platform::splitLines(salida)) {
    const std::string_view limpia = SinBlancos(linea);
    if (limpia.empty()) continue;
    ultima = limpia;
    if (linea.front() != ' ' && linea.front() != '\t' && !limpia.starts_with("Traceback (most recent call last)"))
      elegida = limpia;
  }
  if (elegida.empty()) elegida = ultima;
  // An OSError carries the errno of the system: its reason in the user's words.
  if (const std::size_t e = elegida.find("[Errno "); e != std::string_view::npos) {
    int numero = 0;
    const char* d = elegida.data() + e + 7;
    const auto [fin, ec] = std::from_chars(d, elegida.data() + elegida.size(), numero);
    if (ec == std::errc() && fin != d && numero > 0) return platform::systemReason(numero);
  }
  constexpr std::size_t kMaximo = 300;
  std::string r(elegida.substr(0, kMaximo));
  if (elegida.size() > kMaximo) r += "...";
  return r;
}

namespace {

std::string Minusculas(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

CumplimientoHE1 CumplimientoDe(const cumplimiento::ResultadoHE1& r) {
  CumplimientoHE1 c;
  for (std::size_t i = 0; i < r.maximos.filas.size() && i + 1 < c.Transmitancias.size(); ++i) {
    const cumplimiento::FilaHE& f = r.maximos.filas[i];
    c.Transmitancias[i + 1] = {f.valor ? reportFixed(*f.valor, 2) : "---", f.limite ? reportFixed(*f.limite, 2) : "-",
                               f.textoVeredicto};
  }
  for (std::size_t i = 0; i < r.puentes.puentes.size() && i + 1 < c.Puentes.size(); ++i) {
    const cumplimiento::PuenteTermico& p = r.puentes.puentes[i];
    c.Puentes[i + 1] = {p.aplica ? reportFixed(p.fRsi, 2) : "-", p.aplica ? reportFixed(p.fRsiMin, 2) : "-",
                        p.textoVeredicto};
  }
  for (const cumplimiento::CerramientoCondensacion& k : r.condensacion.cerramientos) {
    CONDENSACION_COMPO x;
    x.Nombre = k.nombre;
    x.Tipo = cumplimiento::RotuloCerramiento(k);
    x.Cumplimiento = k.textoVeredicto;
    x.F1A = "fRsi";
    x.F1B = "fRsi,min";
    x.F2A = reportFixed(k.fRsi, 2);
    x.F2B = reportFixed(r.condensacion.fRsiMin, 2);
    // Faces 0 to 10: pressure and saturation pressure, Pa.
    for (std::size_t f = 0; f <= 10; ++f) {
      x.CapasA.push_back(f < k.presion.size() ? reportFixed(k.presion[f], 0) : "");
      x.CapasB.push_back(f < k.saturacion.size() ? reportFixed(k.saturacion[f], 0) : "");
    }
    c.Condensaciones.push_back(std::move(x));
  }
  return c;
}

std::optional<fs::path> NombreInforme(const fs::path& proyecto, Clase clase) {
  const std::string ext = Minusculas(proyecto.extension().string());
  if (proyecto.stem().empty() || (ext != ".xml" && ext != ".txt")) return std::nullopt;
  return FicheroDerivado(proyecto, clase == Clase::Certificado ? Derivado::CertificadoHtml : Derivado::InformeHEHtml);
}

Preparado PreparaInforme(const EstadoPrograma& estado, Clase clase, const std::string& tipo,
                         const CumplimientoHE1* cumplimiento) {
  Preparado r;
  const Edificio* e = estado.EdificioActivo();
  if (!e) {
    r.mensaje = "No hay ningún edificio que imprimir.";
    return r;
  }
  const auto html = NombreInforme(estado.FicheroProyecto, clase);
  if (!html) {
    r.mensaje = "Guarde el proyecto como fichero .xml antes de imprimir: el informe se escribe junto a él.";
    return r;
  }
  const CalculoBase* calc = e->GetCalculoBase();
  if (!calc || !calc->GetBaseCalculo().CalculoCompleto) {
    r.mensaje = "El edificio no tiene resultados de un cálculo completo. Calcule el edificio y vuelva a imprimir.";
    return r;
  }
  // The results, and the measures chosen for the report, are printed as the building's only
  // while they were calculated on it as it is now (cumplimiento::CorridaVigente).
  const std::uint64_t huella = HuellaEdificio(estado, *e);
  if (calc->HuellaDatosCorrida == 0 || calc->HuellaDatosCorrida != huella) {
    r.mensaje = kMensajeCalculoDesfasado;
    r.desfasado = true;
    return r;
  }
  // The registry file's rule (MotivoMedidasElegidas), so both refuse alike.
  if (std::string motivo = MotivoMedidasElegidas(estado, *e); !motivo.empty()) {
    r.mensaje = std::move(motivo);
    return r;
  }
  const fs::path plantillas = CarpetaPlantillas(estado.CarpetaPrograma);
  const fs::path rutaPlantilla = plantillas / (clase == Clase::Certificado ? PlantillaCertificado : PlantillaInformeHE);
  const auto plantilla = LeeTexto(rutaPlantilla);
  if (!plantilla) {
    r.mensaje = "No se pudo abrir el fichero plantilla entrada html\n" + rutaPlantilla.string();
    return r;
  }
  const auto mejoras = LeeTexto(plantillas / PlantillaMejoras);
  if (!mejoras) {
    r.mensaje = "No se pudo abrir el fichero plantilla entrada html\n" + (plantillas / PlantillaMejoras).string();
    return r;
  }

  TrabajoInforme t;
  t.html = *html;
  t.pdf = FicheroDerivado(estado.FicheroProyecto,
                          clase == Clase::Certificado ? Derivado::Certificado : Derivado::InformeHE);
  // The pictures of the building go inside the HTML: the report writes no file of its own
  // beside the project, so none of the user's is replaced. A project without a picture, or
  // with one that cannot be converted, prints none.
  const auto imagen = [](const std::vector<std::uint8_t>& bytes) {
    return bytes.empty() ? std::string() : UriImagenBmp(bytes);
  };

  // The compliance check of this building, only while it still describes the building and its run.
  std::optional<CumplimientoHE1> delEdificio;
  const cumplimiento::ConsultaHE consulta = cumplimiento::ResultadosHEDe(estado, *e);
  const bool vigente = consulta.vigencia == cumplimiento::VigenciaHE::Vigente && consulta.resultados;
  if (!cumplimiento && vigente) {
    delEdificio = CumplimientoDe(consulta.resultados->he1);
    cumplimiento = &*delEdificio;
  }
  TALVO_TO_MODELOCERTIFICADO m(rutaPlantilla, estado.CarpetaPrograma);
  RellenaVariablesCertificado({estado, *e, tipo, cumplimiento, imagen(estado.ImagenEdificio),
                               imagen(estado.ImagenPlano), vigente ? consulta.resultados.get() : nullptr},
                              m);
  const std::string prefijo = clase == Clase::Certificado ? "Certi" : "HE";
  ListadoCerramientos(*e, m, prefijo);
  if (clase == Clase::Certificado)
    listados::ListadosCertificado(*e, m);
  else
    listados::ListadosInformeHE(*e, m);
  // Each report's generator listings append two of the five power totals; the other
  // names print "-" (the first variable of a name wins, so these never hide theirs).
  for (const char* total : {"POTNOMCALEF", "TOTALPOTCAL", "POTNOMREF", "TOTALPOTREF", "TOTALPOTACS"})
    m.AgregaTexto(total, "-");
  // The page footers: the certificate's date and cadastral reference.
  const DatosGenerales dg = e->GetDatosGenerales();
  m.AgregaTexto("PIEFECHA", dg.Fecha);
  m.AgregaTexto("PIEREFCAT", dg.ReferenciaCatastral);
  t.contenido = ExpandePlantilla(m, *plantilla, *mejoras);
  r.trabajo = std::move(t);
  return r;
}

ResultadoInforme EscribeInforme(const TrabajoInforme& t, const fs::path& conversor, std::chrono::milliseconds limite) {
  ResultadoInforme r;
  // The converter reads and writes only in a folder of this user's own: nobody else
  // with a hand in the project's folder can swap its input or its output for a link.
  // The PDF (and the HTML, when it is kept) then take their names beside the project
  // together, by the durable rename.
  platform::PrivateFolder trabajo;
  std::string motivo;
  if (!trabajo.create("informe", &motivo)) {
    r.mensaje = motivo;
    return r;
  }
  const fs::path html = trabajo.path() / t.html.filename();
  const fs::path pdf = trabajo.path() / t.pdf.filename();
  if (!platform::writeFileDurably(html, t.contenido, &motivo)) {
    r.mensaje = "No se pudo abrir el fichero de salida html\n" + motivo;
    return r;
  }
  platform::ProcessOptions opciones;
  opciones.timeout = limite;
  opciones.keepErrorOutput = true;
  const platform::ProcessResult p = platform::runProcess(conversor, {"--quiet", html.string(), pdf.string()}, opciones);
  const auto falla = [&](std::string texto, bool conSalida) {
    if (conSalida && !SinBlancos(p.errorOutput).empty()) texto += "\nMotivo: " + MotivoConversor(p.errorOutput);
    r.mensaje = std::move(texto);
    return r;
  };
  if (!p.started)
    return falla("No se pudo iniciar el conversor a PDF (" + conversor.string() + "): " + p.error + ".", false);
  if (p.timedOut)
    return falla("El conversor a PDF no terminó en " + std::to_string(limite.count() / 1000) + " s y se detuvo.",
                 false);
  std::string bytes;
  const bool leido = p.exitCode == 0 && platform::readPlainFile(pdf, bytes, &motivo);
  if (!leido || bytes.empty())
    return falla(
        "El conversor a PDF falló (código " + std::to_string(p.exitCode) + "); no se escribió " + t.pdf.string() + ".",
        true);
  // Both names are the program's own: a link found there is replaced, never followed.
  std::vector<platform::PendingFile> ficheros{{t.pdf, {}}};
  if (t.conservaHtml) ficheros.push_back({t.html, {}});
  bool ok = platform::writePending(ficheros[0], bytes, &motivo);
  if (ok && t.conservaHtml) ok = platform::writePending(ficheros[1], t.contenido, &motivo);
  if (ok) ok = platform::replaceTargets(ficheros, &motivo);
  if (!ok) {
    platform::discardPending(ficheros);
    return falla(motivo, false);
  }
  r.escrito = true;
  return r;
}

}  // namespace informe
