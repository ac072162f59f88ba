#include "project/EscritorCertificado.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

#include "engine/contabilidad/Escala.h"
#include "engine/contabilidad/Letras.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/Png.h"
#include "platform/ValidaEsquema.h"
#include "project/Base64.h"
#include "project/EscritorCertificadoSecciones.h"

using platform::XmlNode;

namespace {

constexpr const char* kEsquema = "DatosEnergeticosDelEdificioSchema20.xsd";

void EscribeSecciones(XmlNode& raiz, const EstadoPrograma& estado, const Edificio& edificio,
                      const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes) {
  certificado::Contexto c;
  c.estado = &estado;
  c.edificio = &edificio;
  c.datos = edificio.GetDatosGenerales();
  c.localizacion = edificio.GetLocalizacion();
  c.ventilacion = edificio.GetVentilacion();
  c.construccion = edificio.GetConstruccion();
  // The building's own record: never another building's results.
  if (const CalculoBase* calc = edificio.GetCalculoBase()) c.bc = calc->GetBaseCalculo();
  c.estudio = edificio.GetEstudioModificaciones();
  c.fecha = controles.Fecha;
  c.imagenes = &imagenes;
  c.superficie = edificio.GetRecinto(0)->Suelo_habitable_m2;

  certificado::EscribeDatosDelCertificador(raiz, c);
  certificado::EscribeIdentificacionEdificio(raiz, c);
  certificado::EscribeDatosGeneralesyGeometria(raiz, c);
  certificado::EscribeDatosEnvolventeTermica(raiz, c);
  certificado::EscribeInstalacionesTermicas(raiz, c);
  certificado::EscribeInstalacionesIluminacion(raiz, c);
  certificado::EscribeCondicionesFuncionamiento(raiz, c);
  certificado::EscribeEnergiasRenovables(raiz, c);
  certificado::EscribeDemanda(raiz, c);
  certificado::EscribeConsumo(raiz, c);
  certificado::EscribeEmisionesCO2(raiz, c);
  certificado::EscribeCalificacion(raiz, c);
  certificado::EscribeMedidasDeMejora(raiz, c);
  certificado::EscribePruebasComprobaciones(raiz, c);
}

// The schema's complaints for the user: the first few, each with the field it is about
// (the refused file is not kept, so a line of it would tell nothing).
std::string TextoValidacion(const platform::SchemaValidation& v) {
  std::string t = v.schemaUnreadable
                      ? std::string("No se puede leer el esquema oficial del certificado (") + kEsquema + "):"
                      : std::string("El certificado no cumple el esquema oficial del registro (") + kEsquema +
                            "); no se ha guardado y se conserva el fichero anterior:";
  constexpr std::size_t kMaximo = 5;
  for (std::size_t i = 0; i < v.issues.size() && i < kMaximo; ++i) {
    const platform::SchemaIssue& q = v.issues[i];
    t += "\n";
    if (!q.path.empty())
      t += "campo '" + q.path + "': ";
    else if (!q.element.empty())
      t += "elemento '" + q.element + "': ";
    t += q.message;
  }
  if (v.issues.size() > kMaximo) t += "\n(y " + std::to_string(v.issues.size() - kMaximo) + " errores más)";
  return t;
}

constexpr std::string_view kPrefijoPng = "data:image/png;base64,";

// Each pixel of the smaller picture is the mean of the source pixels under it.
platform::RgbImage Reduce(const platform::RgbImage& o, unsigned ancho, unsigned alto) {
  platform::RgbImage r{ancho, alto, std::vector<std::uint8_t>(std::size_t{ancho} * alto * 3)};
  for (unsigned y = 0; y < alto; ++y) {
    const unsigned y0 = static_cast<unsigned>(std::uint64_t{y} * o.height / alto);
    const unsigned y1 = std::max(y0 + 1, static_cast<unsigned>(std::uint64_t{y + 1} * o.height / alto));
    for (unsigned x = 0; x < ancho; ++x) {
      const unsigned x0 = static_cast<unsigned>(std::uint64_t{x} * o.width / ancho);
      const unsigned x1 = std::max(x0 + 1, static_cast<unsigned>(std::uint64_t{x + 1} * o.width / ancho));
      std::uint64_t suma[3] = {0, 0, 0};
      for (unsigned sy = y0; sy < y1; ++sy)
        for (unsigned sx = x0; sx < x1; ++sx)
          for (int k = 0; k < 3; ++k) suma[k] += o.pixels[(std::size_t{sy} * o.width + sx) * 3 + k];
      const std::uint64_t n = std::uint64_t{y1 - y0} * (x1 - x0);
      for (int k = 0; k < 3; ++k)
        r.pixels[(std::size_t{y} * ancho + x) * 3 + k] = static_cast<std::uint8_t>((suma[k] + n / 2) / n);
    }
  }
  return r;
}

// The picture's data URI within `maximo` characters; none when it cannot be read or fit.
std::optional<std::string> UriQueCabe(const std::string& uri, std::size_t maximo) {
  if (uri.size() <= maximo) return uri;
  if (uri.compare(0, kPrefijoPng.size(), kPrefijoPng) != 0) return std::nullopt;
  platform::RgbImage imagen;
  if (platform::decodePng(DecodificaBase64(std::string_view(uri).substr(kPrefijoPng.size())), imagen) != 0)
    return std::nullopt;
  // The text grows with the pixels: scale both sides by the root of what is left over,
  // a little less each time, until it fits.
  double escala = 1.0;
  std::size_t longitud = uri.size();
  for (int intento = 0; intento < 12; ++intento) {
    escala *= 0.95 * std::sqrt(static_cast<double>(maximo) / static_cast<double>(longitud));
    const auto lado = [escala](unsigned n) { return std::max(1u, static_cast<unsigned>(n * escala)); };
    std::vector<std::uint8_t> png;
    if (platform::encodePng(Reduce(imagen, lado(imagen.width), lado(imagen.height)), png) != 0) return std::nullopt;
    std::string reducida = std::string(kPrefijoPng) + CodificaBase64(png);
    if (reducida.size() <= maximo) return reducida;
    longitud = reducida.size();
  }
  return std::nullopt;
}

std::string Megas(std::size_t caracteres) {
  return platform::formatFixed(static_cast<double>(caracteres) / 1e6, 1, ',') + " MB";
}

}  // namespace

bool ImagenesCertificado(const ImagenesProyecto& proyecto, ImagenesProyecto& certificado, std::string* error) {
  certificado = proyecto;
  const struct {
    const std::string& origen;
    std::string& destino;
    const char* nombre;
  } imagenes[] = {{proyecto.Edificio, certificado.Edificio, "La imagen del edificio"},
                  {proyecto.Plano, certificado.Plano, "El plano de situación"}};
  for (const auto& i : imagenes) {
    if (std::optional<std::string> uri = UriQueCabe(i.origen, kMaximoImagenCertificado)) {
      i.destino = std::move(*uri);
      continue;
    }
    if (error)
      *error = std::string(i.nombre) + " ocupa " + Megas(i.origen.size()) + " en el certificado y no se ha podido " +
               "reducir: el registro admite hasta " + Megas(kMaximoImagenCertificado) +
               " por imagen. Sustitúyala por una imagen más pequeña y vuelva a guardar el certificado.";
    return false;
  }
  return true;
}

const EscritorSeccionesCertificado& EscritorCertificado() {
  static const EscritorSeccionesCertificado escritor = EscribeSecciones;
  return escritor;
}

std::string MotivoSinResultados(const EstadoPrograma& estado, const Edificio& edificio) {
  if (estado.CalculoAbortado)
    return "El último cálculo no se completó: no hay resultados que certificar. Calcule el edificio de nuevo "
           "antes de exportar el certificado.";
  const CalculoBase* calc = edificio.GetCalculoBase();
  if (calc == nullptr || !calc->GetBaseCalculo().CalculoCompleto)
    return "El edificio no tiene resultados de un cálculo completo. Calcule el edificio antes de exportar el "
           "certificado.";
  return {};
}

std::string MotivoSinCalificacion(const Edificio& edificio) {
  namespace C = engine::contabilidad;
  const CalculoBase* calc = edificio.GetCalculoBase();
  if (calc == nullptr) return {};
  const BaseCalculo& bc = calc->GetBaseCalculo();
  const DatosGenerales dg = edificio.GetDatosGenerales();
  const std::string zona = edificio.GetLocalizacion().zona_temperatura;
  // The two global letters and their scales are the ones the schema requires.
  const struct {
    C::Indicador indicador;
    const std::string& letra;
  } globales[] = {{C::Indicador::EPGlobal, bc.LetraEPTotal}, {C::Indicador::EmisionesGlobal, bc.LetraEmiTotal}};
  const C::LimitesEscala limites = C::EscalaEnUnidades(bc, dg.EsTerciario());
  std::string motivo;
  for (const auto& g : globales) {
    if (!g.letra.empty() && C::EscalaEstablecida(limites, C::ColumnaEscala(g.indicador))) continue;
    if (!motivo.empty()) motivo += "\n";
    motivo += C::MotivoSinLetra(g.indicador, zona, dg.Tipologia_edificio);
  }
  if (!motivo.empty()) motivo += "\nEl certificado exige esa calificación: no se ha escrito ningún fichero.";
  return motivo;
}

std::filesystem::path RutaEsquemaCertificado(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / kEsquema;
}

bool PreparaCertificadoXML(platform::PendingFile& fichero, const EstadoPrograma& estado, const Edificio& edificio,
                           const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes,
                           const EscritorSeccionesCertificado& secciones, std::string* error,
                           const SelloGuardado* sello) {
  auto falla = [error](std::string motivo) {
    if (error) *error = std::move(motivo);
    return false;
  };
  if (std::string motivo = MotivoSinResultados(estado, edificio); !motivo.empty()) return falla(motivo);
  if (std::string motivo = MotivoSinCalificacion(edificio); !motivo.empty()) return falla(motivo);
  // The measures ticked for the certificate go into it with their results, or nothing is
  // written: a file without them would be taken for the certificate.
  if (std::string motivo = MotivoMedidasElegidas(estado, edificio); !motivo.empty()) return falla(motivo);
  const std::filesystem::path esquema = RutaEsquemaCertificado(estado.CarpetaPrograma);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(esquema, ec))
    return falla("No se encuentra el esquema oficial del certificado '" + esquema.string() + "'.");

  ImagenesProyecto registro;
  if (std::string motivo; !ImagenesCertificado(imagenes, registro, &motivo)) return falla(motivo);
  // Written beside the target first: only a file that validates may take its name.
  const platform::XmlDocument doc = DocumentoProyecto(estado, edificio, controles, registro, &secciones);
  if (sello != nullptr) PonSello(doc.root(), *sello);
  const std::string texto = doc.toString();
  if (!platform::writePending(fichero, texto, error)) return false;
  const platform::SchemaValidation v = platform::validateAgainstSchema(fichero.temporary, esquema);
  if (!v.valid) {
    platform::discardPending(std::span<platform::PendingFile>(&fichero, 1));
    return falla(TextoValidacion(v));
  }
  return true;
}

bool GuardaCertificadoXML(const std::filesystem::path& ruta, const EstadoPrograma& estado, const Edificio& edificio,
                          const ControlesVentanaPrincipal& controles, const ImagenesProyecto& imagenes,
                          const EscritorSeccionesCertificado& secciones, std::string* error) {
  platform::PendingFile f{ruta, {}};
  if (!PreparaCertificadoXML(f, estado, edificio, controles, imagenes, secciones, error)) return false;
  return platform::replaceTargets(std::span<platform::PendingFile>(&f, 1), error);
}
