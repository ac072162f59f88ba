#include "project/LectorProyectoTexto.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <utility>

#include "dominio/CondicionesUso.h"
#include "engine/Cotas.h"
#include "engine/Derivados.h"
#include "engine/PerfilesUso.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/Huecos.h"
#include "model/Recinto.h"
#include "platform/Lines.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "project/LectorProyectoSecciones.h"
#include "project/LectorTextoMotor.h"
#include "project/LimitesImportacion.h"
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
  // The leading number, as every number of an import: "20 m2" is 20; "1.200", typed by a
  // person, may be twelve hundred or 1,2, and the message says how to write it.
  std::string motivo;
  const std::optional<double> n = NumeroInicial(valor, &motivo);
  // Beyond a float it is no number the field can hold.
  if (!n || std::isinf(static_cast<float>(*n))) {
    AvisaLinea(!motivo.empty() ? motivo + "; se lee 0." : "'" + Corta(valor) + "' no es un número; se lee 0.");
    return 0.0f;
  }
  // Compared in the precision the field keeps: a range's end is a float.
  const float v = static_cast<float>(*n);
  if (std::isfinite(v) && v >= p.minimo && v <= p.maximo) return v == 0.0f ? 0.0f : v;
  AvisaLinea("el valor " + Corta(valor) + " no está " + TextoRango(p) + "; se toma " + ConUnidad(p.defecto, p) + ".");
  return p.defecto;
}

float Lectura::Medida(const TFunBas::Parametro& p) {
  const float v = Real(p);
  if (v != 0.0f || p.minimo <= 0.0f || valor.empty()) return v;
  AvisaLinea("el valor " + Corta(valor) + " no está " + TextoRango(p) + "; se toma " + ConUnidad(p.defecto, p) + ".");
  return p.defecto;
}

std::int32_t Lectura::Cuenta(const TFunBas::Parametro& p) {
  const auto n = EnteroEstricto(valor);
  if (!n) Falla(TextoEnteroNoValido(Corta(valor)));
  // Compared exactly: as a float, 1 000 000 001 would be the end 1e9 and pass.
  if (static_cast<double>(*n) >= p.minimo && static_cast<double>(*n) <= p.maximo) return *n;
  AvisaLinea("el valor " + Corta(valor) + " no está " + TextoRango(p) + "; se toma " + ConUnidad(p.defecto, p) + ".");
  return static_cast<std::int32_t>(p.defecto);
}

std::int32_t Lectura::Indice() {
  const std::int32_t n = Entero();
  if (n >= 0 && n <= kMaxIndice) return n;
  AvisaLinea("el índice " + std::to_string(n) + " no está entre 0 y " + std::to_string(kMaxIndice) + "; se toma 0.");
  return 0;
}

int Lectura::Cuenta() {
  const float v = Real(*TFunBas::BuscaParametro("NVentanas"));
  const int n = Truncado(v);
  // A count is a whole number, as the windows page takes it: a fraction is told.
  if (static_cast<float>(n) != v)
    AvisaLinea("el número de ventanas " + Corta(valor) + " no es un número entero; se toma " + std::to_string(n) + ".");
  return n;
}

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

std::string Lectura::Donde() const { return "Línea " + std::to_string(lineaValor) + " (\"" + Corta(etiqueta) + "\")"; }

void Lectura::Falla(const std::string& porque) const { throw ErrorLinea{Donde() + ": " + porque}; }

void Lectura::AvisaLinea(const std::string& que) { Anota(Donde() + ": " + que); }

void Lectura::Anota(std::string texto) {
  // A damaged file could give a message per line: the first ones say enough.
  if (++lineasAvisadas <= kMaxAvisosLinea) Avisa(avisos, std::move(texto));
}

}  // namespace texto

void PonCondicionesTerciario(Edificio& e, const CondicionesTerciario& c) {
  DatosGenerales dg = e.GetDatosGenerales();
  Ventilacion v = e.GetVentilacion();
  v.nrenovventilacion = c.renovaciones;
  dg.Ventilacion = c.renovaciones * e.GetRecinto(0)->Volumen_total_m3;
  dg.VEII = c.veei;
  dg.VEIIMax = c.veeiLimite;
  dg.EPotIluMax = c.potencia;
  // The lighting load follows the installed power, as the lighting page has it (no shop windows).
  dg.Qescaparates = 0.0f;
  dg.Iluminacion = c.potencia;
  e.SetVentilacion(v);
  e.SetDatosGenerales(dg);
}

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

// Data of the other kind of building (a tertiary zone in a house's file, dwellings in an
// office's) are dropped, as the building holds none: told once for each kind.
void AvisaOtroUso(Lectura& l, const Etiqueta& e) {
  if (e.condicion == 1 && l.tipologia > 2 && !std::exchange(l.viviendasDescartadas, true))
    l.AvisaLinea(
        "el edificio es terciario y la línea es de los datos globales de un edificio residencial: se descartan "
        "estos datos del fichero.");
  if (e.condicion == 2 && l.tipologia <= 2 && !std::exchange(l.recintosDescartados, true))
    l.AvisaLinea(
        "el edificio es residencial y la línea es de los datos de un recinto de terciario: se descartan estos "
        "datos del fichero.");
}

// Names of the old indexes replace those of the file, except in the versions
// that wrote the names themselves.
bool NombresDeIndices(const Lectura& l) {
  if (l.variante == V22 || !l.indiceProvinciaLeido) return false;
  for (std::string_view v : {"TALVO v2.7", "TALVO v4.0", "TALVO v4.1", "TALVO v4.2"})
    if (l.version == v) return false;
  return true;
}

// The use of a zone as the tertiary presets name it ("12hA"), from its use ("Baja", "Media",
// "Alta") and control ("8 h" ... "24 h") texts; a text that is none, or a line the file does
// not give, is told and takes a new zone's.
// `nombre`: the zone as the messages name it ("'Oficinas'", "n.º 2").
std::string CodigoUso(const Recinto& r, const std::string& nombre, unsigned dados, Avisos& avisos) {
  const Recinto nueva;
  constexpr std::pair<std::string_view, char> kCargas[] = {{"Baja", 'B'}, {"Media", 'M'}, {"Alta", 'A'}};
  char carga = 'M';
  bool hallada = false;
  for (const auto& [texto, letra] : kCargas)
    if (r.Uso == texto) carga = letra, hallada = true;
  if (!(dados & CampoUso))
    Avisa(avisos, "El fichero no da el uso (\"*[S] Uso\") del recinto " + nombre + ": se toma \"" + nueva.Uso + "\".");
  else if (!hallada)
    Avisa(avisos, "El uso '" + Corta(r.Uso) + "' del recinto " + nombre +
                      " no es \"Baja\", \"Media\" ni \"Alta\": se toma \"" + nueva.Uso + "\".");
  const std::optional<double> h = NumeroInicial(r.Control);
  int horas = 16;
  if (!(dados & CampoControl))
    Avisa(avisos, "El fichero no da el control (\"*[S] Control\") del recinto " + nombre + ": se toma \"" +
                      nueva.Control + "\".");
  else if (h && (*h == 8 || *h == 12 || *h == 16 || *h == 24))
    horas = static_cast<int>(*h);
  else
    Avisa(avisos, "El control '" + Corta(r.Control) + "' del recinto " + nombre +
                      " no es de 8, 12, 16 ni 24 horas: se toma \"" + nueva.Control + "\".");
  return std::to_string(horas) + "h" + carga;
}

// "del recinto 'A'", "de los recintos 'A', 'B' y 'C'", "de ningún recinto": the zones
// `sin` of the `n` a file has; past five names, how many more.
std::string DeLosRecintos(const std::vector<std::string>& sin, int n) {
  if (static_cast<int>(sin.size()) == n && n > 1) return "de ningún recinto";
  if (sin.size() == 1) return "del recinto " + sin[0];
  constexpr std::size_t kNombrados = 5;
  std::string t = "de los recintos ";
  const std::size_t nombrados = std::min(sin.size(), kNombrados);
  for (std::size_t i = 0; i < nombrados; ++i)
    t += (i == 0 ? "" : i + 1 == nombrados && sin.size() <= kNombrados ? " y " : ", ") + sin[i];
  if (sin.size() > kNombrados) t += " y " + std::to_string(sin.size() - kNombrados) + " más";
  return t;
}

// What a tertiary file's zones give the building, before they are merged: the use of the
// largest zone (the first of equal ones), or `usoBase`, the base building's, for an improved
// one; the outdoor air of all and their lighting weighted by floor area (a plain mean when no
// zone has any). A field a zone's lines do not give is that of the use's presets, told.
CondicionesTerciario CondicionesDeRecintos(const Edificio& e, std::vector<unsigned> dados, DatosGenerales& dg,
                                           float& caudal, const std::optional<std::string>& usoBase, Avisos& avisos) {
  const int n = e.NumRecintos();
  dados.resize(static_cast<std::size_t>(n), 0u);
  int mayor = 0;
  double area = 0;
  for (int i = 0; i < n; ++i) {
    area += std::max(e.GetRecinto(i)->Suelo_habitable_m2, 0.0f);
    if (e.GetRecinto(i)->Suelo_habitable_m2 > e.GetRecinto(mayor)->Suelo_habitable_m2) mayor = i;
  }
  // A zone the file names by its name, else by its number: never all a new zone's name.
  const auto nombre = [&](int i) {
    return (dados[static_cast<std::size_t>(i)] & CampoNombre) ? "'" + Corta(e.GetRecinto(i)->Nombre) + "'"
                                                              : "n.º " + std::to_string(i + 1);
  };
  CondicionesTerciario c;
  const Recinto& principal = *e.GetRecinto(mayor);
  c.codigo = CodigoUso(principal, nombre(mayor), dados[static_cast<std::size_t>(mayor)], avisos);
  auto uso = [](const std::string& codigo) {
    for (int u = 3; u < static_cast<int>(kNombresUso.size()); ++u)
      if (engine::ClaveUso(u) == codigo) return u;
    return 0;
  };
  if (usoBase && *usoBase != c.codigo) {
    Avisa(avisos, "El recinto " + nombre(mayor) + " tiene el uso \"" + std::string(NombreUso(uso(c.codigo))) +
                      "\" y el edificio base \"" + std::string(NombreUso(uso(*usoBase))) +
                      "\": se toman las condiciones de uso del edificio base, para que las mejoras se comparen "
                      "sobre el mismo uso.");
    c.codigo = *usoBase;
  }
  dg.Tipologia_edificio = uso(c.codigo);
  const std::string nombreUso(NombreUso(dg.Tipologia_edificio));

  // The presets of the use: its lighting, and its renewals of each zone's volume.
  DatosGenerales preset = dg;
  Ventilacion ventPreset;
  AplicaCondicionesUso(preset, ventPreset, 0.0f, c.codigo);
  struct Campo {
    unsigned bit;
    float Recinto::*valor;
    float defecto;
    const char* que;
    const char* articulo;  // of `que`, for "se toma el de ..."
    const char* linea;
    double suma = 0;
    std::vector<std::string> sin;
  };
  Campo campos[] = {
      {CampoVEEI, &Recinto::EficienciaIluminacionProyecto, preset.VEII, "el VEEI de la iluminación", "el",
       "*[F] Eficiencia energetica iluminacion proyecto"},
      {CampoVEEILimite, &Recinto::EficienciaIluminacionLimite, preset.VEIIMax, "el VEEI límite de la iluminación", "el",
       "*[F] Eficiencia energetica iluminacion HE3"},
      {CampoCarga, &Recinto::CargaIluminacion, preset.Iluminacion, "la potencia de iluminación", "la",
       "*[F] Carga iluminacion W/m2"},
  };
  std::vector<std::string> sinCaudal;
  double suma = 0;
  caudal = 0;
  for (int i = 0; i < n; ++i) {
    const Recinto& r = *e.GetRecinto(i);
    const unsigned d = dados[static_cast<std::size_t>(i)];
    const double peso = area > 0 ? std::max(r.Suelo_habitable_m2, 0.0f) : 1.0;
    for (Campo& f : campos) {
      f.suma += peso * ((d & f.bit) ? r.*f.valor : f.defecto);
      if (!(d & f.bit)) f.sin.push_back(nombre(i));
    }
    suma += peso;
    if (d & CampoCaudal) {
      caudal += r.CaudalAireExterior;
    } else {
      caudal += ventPreset.nrenovventilacion * std::max(r.Volumen_total_m3, 0.0f);
      sinCaudal.push_back(nombre(i));
    }
  }
  c.veei = static_cast<float>(campos[0].suma / suma);
  c.veeiLimite = static_cast<float>(campos[1].suma / suma);
  c.potencia = static_cast<float>(campos[2].suma / suma);
  auto deUso = [&nombreUso](const char* articulo) {
    return "se toma " + std::string(articulo) + " de las condiciones de uso de \"" + nombreUso + "\", ";
  };
  if (!sinCaudal.empty())
    Avisa(avisos,
          "El fichero no da el caudal de aire exterior (\"*[F] Caudal Aire Exterior m3/h\") " +
              DeLosRecintos(sinCaudal, n) + ": " + deUso("el") + TFunBas::FormatoGeneral(ventPreset.nrenovventilacion) +
              (ventPreset.nrenovventilacion == 1.0f ? " renovación" : " renovaciones") + " por hora de su volumen.");
  for (const Campo& f : campos)
    if (!f.sin.empty())
      Avisa(avisos, std::string("El fichero no da ") + f.que + " (\"" + f.linea + "\") " + DeLosRecintos(f.sin, n) +
                        ": " + deUso(f.articulo) + TFunBas::FormatoGeneral(f.defecto) + ".");
  Avisa(avisos, "El edificio es terciario: se toman las condiciones de uso de \"" + nombreUso + "\", las del recinto " +
                    nombre(mayor) + (n > 1 ? ", el de mayor superficie de los " + std::to_string(n) : std::string()) +
                    ", con el caudal de aire exterior " + (n > 1 ? "de todos, " : "") +
                    platform::formatFixed(caudal, 0) + " m3/h, y su iluminación" +
                    (n > 1 ? " ponderada por superficie" : "") + ": VEEI " + platform::formatFixed(c.veei, 2, ',') +
                    ", VEEI límite " + platform::formatFixed(c.veeiLimite, 2, ',') + " y " +
                    platform::formatFixed(c.potencia, 2, ',') + " W/m2 de potencia instalada.");
  return c;
}

// The project file holds one zone: the zones of a file are merged into the first, so
// that the building certified after the import is the one saved. Their elements and
// sizes add up and their windows open onto it; its name is a new zone's, and its use,
// outdoor air and lighting, which the project keeps for the building, are the building's.
void FundeRecintos(Edificio& e, Avisos& avisos) {
  const int n = e.NumRecintos();
  if (n <= 1) return;
  Recinto& z = *e.GetRecinto(0);
  const std::vector<MedidaZona> medidas = MedidasZona(z);
  for (int i = 1; i < n; ++i) {
    Recinto& o = *e.GetRecinto(i);
    z.Volumen_total_m3 += o.Volumen_total_m3;
    z.Suelo_habitable_m2 += o.Suelo_habitable_m2;
    const std::vector<MedidaZona> otras = MedidasZona(o);
    for (std::size_t k = 0; k < medidas.size(); ++k) *medidas[k].valor += *otras[k].valor;
  }
  for (int g = 0; g < e.NumHuecos(); ++g)
    for (ColumnaHuecos& c : e.GetHuecos(g)->Columnas)
      for (Recinto*& v : c.Ventanas) v = &z;
  while (e.NumRecintos() > 1) {
    const std::unique_ptr<Recinto> quitada(e.QuitaRecinto(e.GetRecinto(e.NumRecintos() - 1)));
  }
  Avisa(avisos, "El fichero tiene " + std::to_string(n) +
                    " recintos y el proyecto guarda un solo recinto: se han sumado en uno sus volúmenes, "
                    "superficies habitables y áreas de cubiertas, muros y suelos, y todos los huecos dan a él.");
}

// Single zone's fields the project file does not keep: what a reopened project has.
void ComoRecintoNuevo(Recinto& z) {
  const Recinto inicial;
  z.Nombre = inicial.Nombre;
  z.Uso = inicial.Uso;
  z.Control = inicial.Control;
  z.CaudalAireExterior = inicial.CaudalAireExterior;
  z.EficienciaIluminacionProyecto = inicial.EficienciaIluminacionProyecto;
  z.EficienciaIluminacionLimite = inicial.EficienciaIluminacionLimite;
  z.CargaIluminacion = inicial.CargaIluminacion;
}

// A figure of the file held to a page's entry: outside it, told and the entry's default, as
// the page and the project reader take it.
float EnEntrada(float v, std::string_view clave, const std::string& que, Avisos& avisos) {
  const TFunBas::Parametro& p = *TFunBas::BuscaParametro(clave);
  const float r = v >= p.minimo && v <= p.maximo ? v : p.defecto;
  if (r != v)
    Avisa(avisos,
          que + " es " + ConUnidad(v, p) + " y debe estar " + TextoRango(p) + ": se toma " + ConUnidad(r, p) + ".");
  return r;
}

}  // namespace

LecturaTexto LeeProyectoTexto(std::string_view bytes, const VersionTexto& version, Edificio& edificio,
                              NotasTexto& notas, const TablasLocalidades& tablas,
                              const std::optional<std::string>& usoBase) {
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
  bool seccionHuecosLeida = false;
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
      // A second windows section would write its groups over the first's (group 1 into group
      // 1): the first stands and the second is told and skipped.
      if (seccion != nullptr && seccion->nombre.starts_with("Huecos") && std::exchange(seccionHuecosLeida, true)) {
        l.AvisaLinea("la sección \"" + Corta(l.valor) +
                     "\" se repite: se mantienen los grupos de huecos de la primera y se saltan los datos de esta "
                     "hasta la sección siguiente.");
        seccion = nullptr;
        continue;
      }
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
            else
              AvisaOtroUso(l, *e.etiqueta);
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

  // The types beyond a family's count go wherever the count stands, as the project file keeps them.
  DescartaTiposSobrantes(edificio, l.con, l.avisos);
  float caudal = 0;
  if (l.tipologia == 3) r.terciario = CondicionesDeRecintos(edificio, l.camposRecinto, l.dg, caudal, usoBase, l.avisos);
  FundeRecintos(edificio, l.avisos);
  ComoRecintoNuevo(*edificio.GetRecinto(0));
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
  l.con.U_reales = true;
  if (NombresDeIndices(l)) {
    l.loc.Provincia = NombreProvinciaIndice(l.loc.IndiceProvinciaClima);
    l.loc.Ciudad = NombreCiudadIndice(l.loc.Provincia, l.loc.IndiceCiudadClima);
  }
  // The oldest format looked nothing up and kept the zone of whatever project
  // was open before; every format takes the climate data of its own town.
  ZonaClimaticaTexto(l.loc, tablas, l.avisos);
  // A mode of work that is neither "Nuevo" nor "Existente" is told and keeps the building's.
  ValidaOpcionesGenerales(edificio.GetDatosGenerales(), l.dg,
                          l.modoTrabajo.value_or(std::string(TextoModo(l.dg.Modo_trabajo))), l.avisos);
  ValidaOpcionesVentilacion(edificio.GetVentilacion(), l.vent, l.avisos);
  // The text formats hold no objective.
  ValidaObjetivo("", l.dg, l.avisos);
  // A dwelling's litres never stand below the demand of its typologies (the files hold
  // none): raised as every way in raises them, and the user is told.
  const bool sinLitros = !l.dg.EsTerciario() && !(l.dg.ConsumoAgua_litros_dia > 0.0f);
  // A tertiary building's hot water is no figure of its zones: the user must give it.
  if (l.dg.EsTerciario() && !(l.dg.ConsumoAgua_litros_dia > 0.0f))
    Avisa(l.avisos,
          "El fichero no da el consumo diario de ACS del edificio terciario: el consumo queda en 0 litros/día; "
          "revíselo en la página de datos generales.");
  edificio.SetDatosGenerales(l.dg);
  edificio.SetConstruccion(l.con);
  edificio.SetVentilacion(l.vent);
  // A figure past what its building holds takes what a blank takes, told; the litres follow.
  edificio::AcotaAlEdificio(edificio, l.avisos);
  if (const auto aviso = edificio::ElevaLitrosADemanda(edificio, "el fichero"))
    Avisa(l.avisos, *aviso);
  else if (sinLitros)
    Avisa(l.avisos,
          "El fichero no da el consumo diario de ACS y sus tipologías de vivienda no tienen ocupantes: el "
          "consumo queda en 0 litros/día; revíselo en la página de datos generales.");
  l.dg = edificio.GetDatosGenerales();
  edificio.SetLocalizacion(l.loc);
  edificio.SetObstaculosRemotos(l.obs);
  // What the file's figures add up to is held as the project file holds each figure.
  AcotaImportado(edificio, l.avisos);
  if (r.terciario) {
    CondicionesTerciario& c = *r.terciario;
    const float volumen = edificio.GetRecinto(0)->Volumen_total_m3;
    c.renovaciones = volumen > 0 ? EnEntrada(static_cast<float>(caudal / volumen), "Renov",
                                             "El caudal de aire exterior sobre el volumen del edificio", l.avisos)
                                 : TFunBas::BuscaParametro("Renov")->defecto;
    // The tertiary page's entries these go to, named as the project reader names them.
    const auto campo = [](std::string_view e) { return "El campo '" + NombreDeCampo(e) + "'"; };
    c.veei = EnEntrada(c.veei, "EVEII", campo("Iluminacion VEII"), l.avisos);
    c.veeiLimite = EnEntrada(c.veeiLimite, "EVEIIMax", campo("Iluminacion VEIIMax"), l.avisos);
    c.potencia = EnEntrada(c.potencia, "PotIlu", campo("Iluminacion EPotIluMax"), l.avisos);
  }
  for (std::string& a : l.avisos) Avisa(r.avisos, std::move(a));
  r.fecha = l.fecha;
  r.latitud = l.latitud;
  return r;
}

}  // namespace lector
