#include "project/LectorProyectoTexto.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "engine/equipos/DemandaACS.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/Huecos.h"
#include "model/Recinto.h"
#include "platform/Lines.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "project/LectorProyectoSecciones.h"
#include "project/LectorTextoMotor.h"
#include "project/LugaresAntiguos.h"

namespace lector {

namespace {
using L = LectorTexto;
constexpr VersionTexto kVersiones[] = {
    {"TALVO_v2.1", L::Ninguno, true},   {"TALVO v_2.1", L::Ninguno, true},  {"TALVO v_2.2", L::Texto22, true},
    {"TALVO v2.0", L::Texto20, true},   {"TALVO v2.2", L::Texto20, true},   {"TALVO v2.3", L::Texto20, true},
    {"TALVO v2.4", L::Texto24, true},   {"TALVO v2.5", L::Texto24, true},   {"TALVO v2.6", L::Texto24, true},
    {"TALVO v2.7", L::Texto24, true},   {"TALVO v4.0", L::Texto24, true},   {"TALVO v4.1", L::Texto24, true},
    {"TALVO v4.2", L::Texto24, true},   {"TALVO v5.0", L::Texto24, false},  {"TALVO v5.01", L::Texto24, false},
    {"TALVO v5.02", L::Texto24, false}, {"TALVO v5.03", L::Texto24, false}, {"TALVO v5.04", L::Texto24, false},
    {"TALVO v5.05", L::Texto24, false}, {"TALVO v5.06", L::Texto24, false}, {"TALVO v5.07", L::Texto24, false},
    {"TALVO v5.08", L::Texto24, false}, {"TALVO v5.09", L::Texto24, false}, {"TALVO v5.10", L::Texto24, false},
    {"TALVO v5.11", L::Texto24, false}, {"TALVO v6.01", L::Texto24, false},
};
}  // namespace

const VersionTexto* BuscaVersionTexto(std::string_view etiqueta) {
  for (const VersionTexto& v : kVersiones)
    if (v.etiqueta == etiqueta) return &v;
  return nullptr;
}

std::string SinFinDeLinea(std::string linea) {
  // Files written on Windows end their lines with "\r\n".
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  return linea;
}

std::string TextoDeLineas(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::string t(bytes);
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n')) t[i] = '\n';
  return t;
}

bool EsUtf16(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  // "*[S] Version" in two-byte characters, without a mark.
  return bytes.size() >= 4 && ((bytes[0] == '*' && bytes[1] == '\0') || (bytes[0] == '\0' && bytes[1] == '*'));
}

CabeceraTexto LeeCabeceraTexto(const std::filesystem::path& fichero) {
  CabeceraTexto c;
  std::ifstream in(fichero, std::ios::binary);
  if (!in) return c;
  // The header is in the first lines: a damaged file of any size is never read whole here.
  std::string bytes(64 * 1024, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (EsUtf16(bytes)) {
    c.utf16 = true;
    return c;
  }
  const std::string texto = TextoDeLineas(bytes);
  const std::vector<std::string_view> lineas = platform::splitLines(texto);
  if (lineas.empty()) return c;
  c.primeraLinea = texto::Corta(lineas[0]);
  c.valida = lineas[0] == "*Version" || lineas[0] == "*[S] Version";
  if (lineas[0] == "*[S] Version" && lineas.size() > 1) c.etiqueta = texto::Corta(lineas[1]);
  return c;
}

// ---------------- the reader of old text projects ----------------

namespace texto {

std::int32_t Lectura::Entero() const {
  const auto n = EnteroEstricto(valor);
  if (!n) Falla(TextoEnteroNoValido(Corta(valor)));
  return *n;
}

float Lectura::Real(const TFunBas::Parametro& p) {
  if (valor.empty() || valor == "0" || valor == "00") return 0.0f;
  const std::string t(valor);
  if (!TFunBas::ParametroAceptado(t, "Cualquiera")) {
    // Typed by a person: "1.200" may be twelve hundred or 1,2, and the message says how to write it.
    const platform::NumberText n = platform::readFloat(t, ',', platform::Points::Typed);
    AvisaLinea(n.problem == platform::NumberProblem::Ambiguous
                   ? platform::numberProblemText(n, Corta(t)) + "; se lee 0."
                   : "'" + Corta(t) + "' no es un número; se lee 0.");
    return 0.0f;
  }
  const float v = TFunBas::LeeNumero(t);
  if (std::isfinite(v) && v >= p.minimo && v <= p.maximo) return v;
  AvisaLinea("el valor " + Corta(t) + " no está " + TextoRango(p) + "; se toma " + ConUnidad(p.defecto, p) + ".");
  return p.defecto;
}

std::int32_t Lectura::Cuenta(const TFunBas::Parametro& p) {
  const auto n = EnteroEstricto(valor);
  if (!n) Falla(TextoEnteroNoValido(Corta(valor)));
  if (*n >= p.minimo && *n <= p.maximo) return *n;
  AvisaLinea("el valor " + Corta(valor) + " no está " + TextoRango(p) + "; se toma " + ConUnidad(p.defecto, p) + ".");
  return static_cast<std::int32_t>(p.defecto);
}

std::int32_t Lectura::Indice() {
  const std::int32_t n = Entero();
  if (n >= 0 && n <= kMaxIndice) return n;
  AvisaLinea("el índice " + std::to_string(n) + " no está entre 0 y " + std::to_string(kMaxIndice) + "; se toma 0.");
  return 0;
}

int Lectura::Cuenta() { return Truncado(Real(*TFunBas::BuscaParametro("NVentanas"))); }

Recinto& Lectura::ZonaIndice(long long i) const {
  // A zone the file counted and the building could not hold: already told.
  if (i >= e.NumRecintos() && i < recintosDeclarados) throw LineaDescartada{};
  if (i < 0 || i >= e.NumRecintos())
    Falla("el recinto " + std::to_string(i + 1) + " no existe (el edificio tiene " + std::to_string(e.NumRecintos()) +
          ")");
  return *e.GetRecinto(static_cast<int>(i));
}

Recinto& Lectura::Zona() const {
  if (!zona) Falla("el valor no sigue a ningún número de recinto (\"*[I] Numero Recinto\")");
  return ZonaIndice(*zona - 1);
}

Huecos& Lectura::Grupo() const {
  const long long g = tipo.value_or(0);
  if (g > e.NumHuecos() && g <= gruposDeclarados) throw LineaDescartada{};
  if (g < 1 || g > e.NumHuecos())
    Falla("el grupo de huecos " + std::to_string(g) + " no existe (hay " + std::to_string(e.NumHuecos()) + ")");
  return *e.GetHuecos(static_cast<int>(g - 1));
}

std::string Corta(std::string_view t) {
  std::size_t n = std::min<std::size_t>(t.size(), 100);
  while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
  return std::string(t.substr(0, n)) + (n < t.size() ? "..." : "");
}

std::string Lectura::Donde() const { return "Línea " + std::to_string(lineaValor) + " (\"" + Corta(etiqueta) + "\")"; }

void Lectura::Falla(const std::string& porque) const { throw ErrorLinea{Donde() + ": " + porque}; }

void Lectura::AvisaLinea(const std::string& que) { Anota(Donde() + ": " + que); }

void Lectura::Anota(std::string texto) {
  // A damaged file could give a message per line: the first ones say enough.
  if (++lineasAvisadas <= kMaxAvisosLinea) Avisa(avisos, std::move(texto));
}

}  // namespace texto

namespace {

using namespace texto;

// A section's labels as one variant writes them, in test order.
struct EtiquetaResuelta {
  std::string texto;
  const Etiqueta* etiqueta;
};
struct SeccionResuelta {
  std::string nombre;
  std::vector<EtiquetaResuelta> etiquetas;
};

std::vector<SeccionResuelta> Resuelve(Variante v) {
  std::vector<SeccionResuelta> r;
  const bool conPunto = v != V22;
  for (const Seccion& s : Secciones()) {
    if ((s.variantes & v) == 0) continue;
    SeccionResuelta sr{std::string(s.nombre) + (conPunto ? "." : ""), {}};
    for (const Etiqueta& e : s.etiquetas) {
      if ((e.variantes & v) == 0) continue;
      const bool punto = e.punto == Punto::Siempre || (e.punto == Punto::Variante && conPunto);
      sr.etiquetas.push_back({std::string(e.texto) + (punto ? "." : ""), &e});
    }
    r.push_back(std::move(sr));
  }
  return r;
}

const std::vector<SeccionResuelta>& SeccionesDe(Variante v) {
  static const std::vector<SeccionResuelta> k22 = Resuelve(V22), k20 = Resuelve(V20), k24 = Resuelve(V24);
  return v == V22 ? k22 : v == V20 ? k20 : k24;
}

Variante VarianteDe(LectorTexto l) {
  switch (l) {
    case LectorTexto::Texto22: return V22;
    case LectorTexto::Texto20: return V20;
    default: return V24;
  }
}

// The label decides the pair when its text is in the label line; its type range
// and its condition then say whether the value is taken or dropped.
bool Aplica(const Lectura& l, const Etiqueta& e) {
  if (e.condicion == 1 && l.tipologia > 2) return false;
  if (e.condicion == 2 && l.tipologia <= 2) return false;
  if (e.condicion >= 10 && l.orientacion != e.condicion - 10) return false;
  if (e.tipoHasta == 0) return true;
  return l.tipo && *l.tipo >= e.tipoDesde && *l.tipo <= e.tipoHasta;
}

// Names of the old indexes replace those of the file, except in the versions
// that wrote the names themselves.
bool NombresDeIndices(const Lectura& l) {
  if (l.variante == V22 || !l.indiceProvinciaLeido) return false;
  for (std::string_view v : {"TALVO v2.7", "TALVO v4.0", "TALVO v4.1", "TALVO v4.2"})
    if (l.version == v) return false;
  return true;
}

template <std::size_t N>
void Suma(std::array<float, N>& a, const std::array<float, N>& b) {
  for (std::size_t i = 0; i < N; ++i) a[i] += b[i];
}
template <std::size_t N, std::size_t M>
void Suma(std::array<std::array<float, M>, N>& a, const std::array<std::array<float, M>, N>& b) {
  for (std::size_t i = 0; i < N; ++i) Suma(a[i], b[i]);
}

// The project file holds one zone: the zones of a file are merged into the first, so
// that the building certified after the import is the one saved. Their elements and
// sizes add up and their windows open onto it; what only a zone of its own had (its
// name, use, control, outdoor air and lighting) takes what a reopened project gives.
void FundeRecintos(Edificio& e, Avisos& avisos) {
  const int n = e.NumRecintos();
  if (n <= 1) return;
  Recinto& z = *e.GetRecinto(0);
  for (int i = 1; i < n; ++i) {
    const Recinto& o = *e.GetRecinto(i);
    z.Volumen_total_m3 += o.Volumen_total_m3;
    z.Suelo_habitable_m2 += o.Suelo_habitable_m2;
    Suma(z.AreaCubiertaHzSol, o.AreaCubiertaHzSol);
    Suma(z.AreaCubiertaHzSombra, o.AreaCubiertaHzSombra);
    Suma(z.AreaCubiertaIncl, o.AreaCubiertaIncl);
    Suma(z.AreaCubiertaInclSombra, o.AreaCubiertaInclSombra);
    Suma(z.AreaCubiertaVentilada, o.AreaCubiertaVentilada);
    Suma(z.AreaCubiertaBuhardillaExt, o.AreaCubiertaBuhardillaExt);
    Suma(z.AreaCubiertaAdiabatica, o.AreaCubiertaAdiabatica);
    Suma(z.AreaCubiertaTerreno, o.AreaCubiertaTerreno);
    Suma(z.AreaSueloExt, o.AreaSueloExt);
    Suma(z.AreaSueloOtroLocal, o.AreaSueloOtroLocal);
    Suma(z.AreaSueloOtroLocalExt, o.AreaSueloOtroLocalExt);
    Suma(z.AreaSueloVacioSanitario, o.AreaSueloVacioSanitario);
    Suma(z.AreaSueloTerreno, o.AreaSueloTerreno);
    Suma(z.AreaSueloAdiabatico, o.AreaSueloAdiabatico);
    Suma(z.AreaMuroExt, o.AreaMuroExt);
    Suma(z.AreaMuroExtVar, o.AreaMuroExtVar);
    Suma(z.AreaMuroOtroLocal, o.AreaMuroOtroLocal);
    Suma(z.AreaMuroOtroLocalExt, o.AreaMuroOtroLocalExt);
    Suma(z.AreaMuroTerreno, o.AreaMuroTerreno);
    Suma(z.AreaMuroAdiabatico, o.AreaMuroAdiabatico);
    Suma(z.PerimetroVacioSanitario, o.PerimetroVacioSanitario);
    Suma(z.PerimetroSueloTerreno, o.PerimetroSueloTerreno);
  }
  const Recinto inicial;
  z.Nombre = inicial.Nombre;
  z.Uso = inicial.Uso;
  z.Control = inicial.Control;
  z.CaudalAireExterior = inicial.CaudalAireExterior;
  z.EficienciaIluminacionProyecto = inicial.EficienciaIluminacionProyecto;
  z.EficienciaIluminacionLimite = inicial.EficienciaIluminacionLimite;
  z.CargaIluminacion = inicial.CargaIluminacion;
  for (int g = 0; g < e.NumHuecos(); ++g)
    for (ColumnaHuecos& c : e.GetHuecos(g)->Columnas)
      for (Recinto*& v : c.Ventanas) v = &z;
  while (e.NumRecintos() > 1) {
    const std::unique_ptr<Recinto> quitada(e.QuitaRecinto(e.GetRecinto(e.NumRecintos() - 1)));
  }
  Avisa(avisos, "El fichero tiene " + std::to_string(n) +
                    " recintos y el proyecto guarda un solo recinto: se han sumado en uno sus volúmenes, "
                    "superficies habitables y áreas de cubiertas, muros y suelos, y todos los huecos dan a él. "
                    "El nombre, el uso, el control, el caudal de aire exterior y la iluminación de cada recinto "
                    "no se guardan: el recinto toma los de un proyecto nuevo.");
}

}  // namespace

LecturaTexto LeeProyectoTexto(std::string_view bytes, const VersionTexto& version, Edificio& edificio,
                              NotasTexto& notas, const TablasLocalidades& tablas) {
  LecturaTexto r;
  platform::Decoding decodificacion;
  std::string texto = platform::toUtf8(TextoDeLineas(bytes), &decodificacion);
  if (decodificacion.mixed())
    Avisa(r.avisos, "El fichero está en UTF-8 salvo " + std::to_string(decodificacion.recoded) +
                        " bytes, leídos como Windows-1252: revise los textos del proyecto.");
  // What the project file cannot hold goes now, as the project reader does, so the first
  // save of the import reads back as it was. A vertical tab or form feed would break a
  // line of this format: it goes too.
  for (char& c : texto)
    if (c == '\v' || c == '\f') c = '\x01';  // dropped below, never a line break
  const std::size_t controles = platform::replaceNonXmlChars(texto);
  if (controles > 0)
    Avisa(r.avisos, "El fichero tiene " + std::to_string(controles) +
                        (controles == 1 ? " carácter de control que el proyecto no admite y se ha quitado"
                                        : " caracteres de control que el proyecto no admite y se han quitado") +
                        ": revise los textos del proyecto.");
  const std::vector<std::string_view> lineas = platform::splitLines(texto);

  Lectura l(VarianteDe(version.lector), version.etiqueta, edificio, notas);
  // The records start from the building's, which hold the opening's defaults.
  l.dg = edificio.GetDatosGenerales();
  l.con = edificio.GetConstruccion();
  l.vent = edificio.GetVentilacion();
  l.loc = edificio.GetLocalizacion();
  l.obs = edificio.GetObstaculosRemotos();
  if (l.variante != V22) {
    notas.visitas.fill("");
    notas.visitas[0] = "No se han realizado pruebas ni comporbaciones";
    if (l.variante == V24) notas.mejoras.fill("");
  }

  const std::vector<SeccionResuelta>& secciones = SeccionesDe(l.variante);
  const std::string_view marca = l.variante == V22 ? "** Seccion" : "** Seccion.";
  const std::string_view fin = l.variante == V22 ? "*[S] Final" : "*[S] Final.";
  const SeccionResuelta* seccion = nullptr;
  std::size_t i = 2;  // the version label and the tag
  bool terminado = false;
  while (i < lineas.size()) {
    std::size_t iEtiqueta = i++;
    // The dotted formats leave one line without a mark between pairs.
    if (l.variante != V22 && lineas[iEtiqueta].find_first_of("*[") == std::string_view::npos) {
      if (i >= lineas.size()) break;
      iEtiqueta = i++;
    }
    if (i >= lineas.size()) break;
    l.etiqueta = lineas[iEtiqueta];
    l.valor = lineas[i];
    l.lineaValor = static_cast<int>(++i);
    if (l.etiqueta == marca) {
      seccion = nullptr;
      for (const SeccionResuelta& s : secciones)
        if (s.nombre == l.valor) seccion = &s;
      // Names are compared whole, as the format wrote them: one that differs by a blank
      // or a letter is another section, and the user must know its data were not read.
      if (seccion == nullptr)
        l.AvisaLinea("la sección \"" + Corta(l.valor) +
                     "\" no es ninguna de las que se leen (se distinguen mayúsculas, blancos y el punto final): se "
                     "saltan sus datos hasta la sección siguiente.");
    }
    if (seccion != nullptr)
      for (const EtiquetaResuelta& e : seccion->etiquetas)
        if (l.etiqueta.find(e.texto) != std::string_view::npos) {
          // One line that cannot be read or placed loses that line only.
          try {
            if (Aplica(l, *e.etiqueta))
              e.etiqueta->accion(l, e.etiqueta->tipoHasta == 0 ? 0 : static_cast<int>(*l.tipo - 1));
          } catch (const ErrorLinea& error) {
            l.Anota(error.texto + "; se salta la línea.");
          } catch (const LineaDescartada&) {
          }
          break;
        }
    if (l.etiqueta.find(fin) != std::string_view::npos) {
      terminado = true;
      break;
    }
  }
  if (l.lineasAvisadas > kMaxAvisosLinea)
    Avisa(l.avisos, "Hay " + std::to_string(l.lineasAvisadas - kMaxAvisosLinea) +
                        " líneas más con valores que no se han podido leer o situar.");
  if (!terminado)
    Avisa(r.avisos, "El fichero termina en la línea " + std::to_string(lineas.size()) + " sin la marca final \"" +
                        std::string(fin) + "\": puede estar incompleto; revise los datos.");

  FundeRecintos(edificio, l.avisos);
  // The "Lider" bridges are the zone's: every opening of a project sets them, so the file's
  // own values would be certified by no run. Said, so that the user can give them ("Dar valores").
  if (l.con.Def_Puentes_termicos == 5) {
    const Construccion& c = l.con;
    const float propios[] = {c.U_L_Puentes_forjados,         c.U_L_Puentes_cubiertas, c.U_L_Puentes_suelo_exterior,
                             c.U_L_Puentes_esquina_saliente, c.U_L_Puentes_ventanas,  c.U_L_Puentes_pilares,
                             c.U_L_Puentes_suelo_terreno};
    if (std::any_of(std::begin(propios), std::end(propios), [](float v) { return v != 0.0f; }))
      Avisa(l.avisos,
            "Los puentes térmicos del fichero son los de \"Lider\": se toman los valores de la zona climática y no "
            "los del fichero. Para conservar los del fichero, elija \"Dar valores\" en la página de puentes "
            "térmicos y escríbalos.");
  }
  l.con.U_reales = "Si";
  if (NombresDeIndices(l)) {
    l.loc.Provincia = NombreProvinciaIndice(l.loc.IndiceProvinciaClima);
    l.loc.Ciudad = NombreCiudadIndice(l.loc.Provincia, l.loc.IndiceCiudadClima);
  }
  // The oldest format looked nothing up and kept the zone of whatever project
  // was open before; every format takes the climate data of its own town.
  ZonaClimaticaTexto(l.loc, tablas, l.avisos);
  // A mode of work that is neither "Nuevo" nor "Existente" is told and keeps the building's.
  ValidaOpcionesGenerales(edificio.GetDatosGenerales(), l.dg, l.avisos);
  ValidaOpcionesVentilacion(edificio.GetVentilacion(), l.vent, l.avisos);
  // The files hold no daily hot-water litres: a dwelling gets what the general
  // data page computes from its typologies, and the user is told.
  if (!l.dg.EsTerciario() && !(l.dg.ConsumoAgua_litros_dia > 0.0f)) {
    l.dg.ConsumoAgua_litros_dia =
        engine::equipos::DemandaACSDiaria(l.dg, l.vent, edificio.GetRecinto(0)->Suelo_habitable_m2);
    if (l.dg.ConsumoAgua_litros_dia > 0.0f)
      Avisa(l.avisos, "El fichero no da el consumo diario de ACS: se toma el de sus tipologías de vivienda, " +
                          platform::formatFixed(l.dg.ConsumoAgua_litros_dia, 0) +
                          " litros/día; revíselo en la página de datos generales.");
    else
      Avisa(l.avisos,
            "El fichero no da el consumo diario de ACS y sus tipologías de vivienda no tienen ocupantes: el "
            "consumo queda en 0 litros/día; revíselo en la página de datos generales.");
  }
  edificio.SetDatosGenerales(l.dg);
  edificio.SetConstruccion(l.con);
  edificio.SetVentilacion(l.vent);
  edificio.SetLocalizacion(l.loc);
  edificio.SetObstaculosRemotos(l.obs);
  for (std::string& a : l.avisos) Avisa(r.avisos, std::move(a));
  r.fecha = l.fecha;
  return r;
}

}  // namespace lector
