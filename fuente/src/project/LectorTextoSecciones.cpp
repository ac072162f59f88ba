// The label tables of the sections of old text projects, each in the order its
// labels are tried; the first label that the label line contains takes the value.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <utility>

#include "funbas/Elementos.h"
#include "funbas/Parametros.h"
#include "model/Composicion.h"
#include "model/Edificio.h"
#include "model/Huecos.h"
#include "model/Recinto.h"
#include "platform/Numbers.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorTextoMotor.h"

namespace lector::texto {

namespace {

using L = Lectura;

// The quantities of the parameter catalogue each real of the file is held to, as the
// page that shows it holds what is typed.
const TFunBas::Parametro& Clave(std::string_view clave) { return *TFunBas::BuscaParametro(clave); }
// These references are bound while the globals are initialized, so the catalogue lookup has to
// work that early. The vapour factor and the imported length come from functions of their own
// instead of a key.
const TFunBas::Parametro& kVapor = FactorVapor();
// Clave dereferences what the lookup returns without testing it, so a key written in this list
// must exist in the catalogue. Renaming a key there means renaming it here too.
const TFunBas::Parametro& kArea = Clave("Area");
const TFunBas::Parametro& kVolumen = Clave("Volumen");
const TFunBas::Parametro& kLatitud = Clave("Latitud");
const TFunBas::Parametro& kU = Clave("CoefU");
const TFunBas::Parametro& kUHueco = Clave("CoefUH");
const TFunBas::Parametro& kRenov = Clave("Renov");
const TFunBas::Parametro& kResist = Clave("Resist");
const TFunBas::Parametro& kFactorSolar = Clave("FSCristal");
const TFunBas::Parametro& kVar = Clave("Var");
const TFunBas::Parametro& kFraccionMarco = Clave("FMarco");
const TFunBas::Parametro& kUCaja = Clave("CoefUCaja");
const TFunBas::Parametro& kVinfCaja = Clave("CoefVinfCaja");
const TFunBas::Parametro& kCajaPersiana = Clave("LongPer");
const TFunBas::Parametro& kPermeabilidad = Clave("Permeabilidad");
const TFunBas::Parametro& kPuente = Clave("Puente");
const TFunBas::Parametro& kForjado = Clave("Forjado");
const TFunBas::Parametro& kPilar = Clave("AnchuraPilar");
const TFunBas::Parametro& kCaudal = Clave("CaudalV");
const TFunBas::Parametro& kVEEI = Clave("VEEI");
const TFunBas::Parametro& kIluminacion = Clave("RatioQIlu");
const TFunBas::Parametro& kEspesor = Clave("Espesor");
const TFunBas::Parametro& kConductividad = Clave("K");
const TFunBas::Parametro& kDensidad = Clave("Den");
const TFunBas::Parametro& kCalor = Clave("CP");
const TFunBas::Parametro& kResistCapa = Clave("Resistcapa");
const TFunBas::Parametro& kViviendas = Clave("NViviendas");
const TFunBas::Parametro& kDobles = Clave("DormitoriosDobles");
const TFunBas::Parametro& kSimples = Clave("DormitoriosSimples");
const TFunBas::Parametro& kEstar = Clave("EstarComedor");
const TFunBas::Parametro& kBanos = Clave("CuartoBano");

// An empty value and one of spaces or tabs alone both give npos, so both count as blank. A dash or
// a non-breaking space is not blank here; the zone macros below handle those as placeholders.
bool EnBlanco(std::string_view valor) { return valor.find_first_not_of(" \t") == std::string_view::npos; }
// Shared by perimeters, window sizes, obstacle heights and distances, pillar lengths and burial
// depths, so a change of its range reaches the envelope, bridge, obstacle and window sections
// together.
const TFunBas::Parametro& kLong = LongitudImportada();

// Each option the value line contains, tried in order; the first found sets the code.
struct Opcion {
  // Searched inside the value with case respected, so "Aislado" is not found in "No aislado".
  // Where one text does hold another, the order of the table decides which is met first.
  std::string_view texto;
  int codigo;
};
// A value that holds none of its options is told, by its label's field; the field keeps
// what it had. An empty value stays silent, as a field the file leaves blank.
void OpcionDesconocida(L& l) {
  // The field name is cut out of the label line: "*[S] Tipo de hueco: Ventana/Puerta/Lucernario"
  // becomes "Tipo de hueco". The cutting moves a local view, so the label held by the reading
  // stays whole. A label with no colon keeps its full length, less the final dots and spaces.
  if (l.valor.empty()) return;
  std::string_view campo = l.etiqueta;
  if (campo.starts_with("*[S] ")) campo.remove_prefix(5);
  campo = campo.substr(0, campo.find(':'));
  while (!campo.empty() && (campo.back() == '.' || campo.back() == ' ')) campo.remove_suffix(1);
  Avisa(l.avisos, TextoOpcionDesconocida(campo, l.valor, ""));
}
// Stops at the first text found, so a table used here must put the longer of two overlapping names
// first, as the orientation table does with "SurOeste" before "Oeste" and "Sur". When nothing
// matches, the destination keeps its earlier code and the user is told.
template <std::size_t N>
void PrimeraOpcion(L& l, const Opcion (&opciones)[N], std::int32_t& destino) {
  for (const Opcion& o : opciones)
    if (l.valor.find(o.texto) != std::string_view::npos) {
      destino = o.codigo;
      return;
    }
  OpcionDesconocida(l);
}
// Every option found sets its code, so the last one found stays.
template <std::size_t N>
void UltimaOpcion(L& l, const Opcion (&opciones)[N], std::int32_t& destino) {
  // Remembers whether some option matched, because the loop runs to the end and the destination
  // alone cannot tell a code just set from the one it already had.
  bool hallada = false;
  for (const Opcion& o : opciones)
    if (l.valor.find(o.texto) != std::string_view::npos) {
      destino = o.codigo;
      hallada = true;
    }
  if (!hallada) OpcionDesconocida(l);
}

// The full stops in "renovh=0." and "renovh=1." belong to the search text: they keep these two out
// of "renovh=05" and "renovh=10". The codes 0 to 4 are what the airtightness fields of the
// construction record store.
constexpr Opcion kEstanquidad[] = {
    {"renovh=0.", 0}, {"renovh=05", 1}, {"renovh=1.", 2}, {"renovh=5", 3}, {"renovh=10", 4}};

// The element families of the envelope sections, as many types each as their page lists.
struct Familia {
  // Used inside the messages, after "tipos de", which is why it is in lower case.
  std::string_view nombre;
  // Also the bound that protects the per-type arrays: the label ranges in the section tables (1 to
  // 3, 1 to 5, 1 to 2) agree with it, and the action then indexes with the type number minus one.
  // Raising it means widening those ranges and the arrays as well.
  int maxTipos;
  std::int32_t Construccion::*ultimo;  // last type index in use
};
// The position in this table is the family's number: it picks the entry here, the bit in
// familiasAvisadas and familiasCortas, and the place in tiposDeclarados. The rows must therefore
// stay in the order of the enumeration that follows.
constexpr Familia kFamilias[] = {
    {"cubierta horizontal", 3, &Construccion::UltimoTipoCubiertaHz},
    {"cubierta inclinada", 3, &Construccion::UltimoTipoCubiertaIncl},
    {"otras cubiertas", 2, &Construccion::UltimoTipoCubiertaOtra},
    {"muro exterior", 5, &Construccion::UltimoTipoMuroExt},
    {"otros muros", 2, &Construccion::UltimoTipoMuroOtro},
    {"suelo al terreno", 3, &Construccion::UltimoTipoSueloTerreno},
    {"otros suelos", 2, &Construccion::UltimoTipoSueloOtro},
};
// Used as template arguments, so that one plain function pointer per family fits in a label table.
// A new family needs a row in kFamilias at the same position and a larger tiposDeclarados, which
// holds seven.
enum { CubiertaHz, CubiertaIncl, CubiertaOtra, MuroExt, MuroOtro, SueloTerreno, SueloOtro };

// Last type index of a family from its count: none (-1) up to the family's
// types; a count beyond them keeps the types the page lists and says so.
template <int F>
void TotalTipos(L& l, int) {
  // The negative count is refused before anything is stored, so the family then still counts as
  // undeclared and NumeroTipo works out its last type from the types it meets.
  const Familia& f = kFamilias[F];
  const std::int32_t n = l.Entero();
  if (n < 0) l.Falla("el número de tipos " + std::to_string(n) + " es negativo");
  if (n > f.maxTipos) {
    // Marks the family as told, so NumeroTipo does not repeat the message at each type number
    // beyond the page.
    l.familiasAvisadas |= 1u << F;
    l.AvisaLinea("el fichero declara " + std::to_string(n) + " tipos de " + std::string(f.nombre) +
                 " y la página admite " + std::to_string(f.maxTipos) + ": se leen los tipos 1 a " +
                 std::to_string(f.maxTipos) + " y se descartan los datos de los tipos " +
                 std::to_string(f.maxTipos + 1) + " a " + std::to_string(n) + ".");
  }
  // The field holds a 0-based index: a count of 0 gives -1 (no types), 2 gives 1, and 5 roofs in a
  // family of 3 give 2, with types 4 and 5 announced as dropped.
  l.con.*f.ultimo = std::min(n, f.maxTipos) - 1;
  l.tiposDeclarados[F] = n;
}

// The type number of a family; the values of a type the page has no room for are
// dropped, and said so once unless the family's count already did.
template <int F>
void NumeroTipo(L& l, int) {
  // Converts the number itself rather than through Entero, so that the message can add what is
  // lost: the data up to the next type number.
  const Familia& f = kFamilias[F];
  // A number that cannot be read names no type: the values after it are dropped, never
  // put into the type named before.
  l.tipo.reset();
  const auto leido = EnteroEstricto(l.valor);
  if (!leido)
    l.Falla(TextoEnteroNoValido(Corta(l.valor)) + "; se descartan los datos de " + std::string(f.nombre) +
            " que le siguen hasta el próximo número de tipo");
  const std::int32_t n = *leido;
  // An out-of-range number is stored too, on purpose for the tables: type 7 of a family of 3 lies
  // outside the labels' range 1 to 3, so the value lines after it find no label to take them.
  l.tipo = n;
  if ((n < 1 || n > f.maxTipos) && (l.familiasAvisadas & (1u << F)) == 0)
    Avisa(l.avisos, "Se descartan los datos del tipo " + std::to_string(n) + " de " + std::string(f.nombre) +
                        ": la página admite los tipos 1 a " + std::to_string(f.maxTipos) + ".");
  // A type beyond the family's count line is no type of the building: read, it would be
  // certified now and lost on saving, where only the counted types are kept. Without a
  // count line, the types given are the building's.
  if (n < 1 || n > f.maxTipos) return;
  // Without a count line the last index grows with the types met: types 1 and then 3 leave it at
  // 2. The maximum keeps a later, lower number from shrinking it.
  if (!l.tiposDeclarados[F]) {
    l.con.*f.ultimo = std::max(l.con.*f.ultimo, n - 1);
    return;
  }
  const int declarados = *l.tiposDeclarados[F];
  // With 2 types declared, a type 3 is announced once for the family and the current type becomes
  // 0. The per-type labels start at 1, so 0 matches none of them and the values that follow are
  // dropped.
  if (n > declarados) {
    if ((l.familiasCortas & (1u << F)) == 0)
      l.AvisaLinea("el fichero declara " + std::to_string(declarados) + (declarados == 1 ? " tipo" : " tipos") +
                   " de " + std::string(f.nombre) + " y da datos del tipo " + std::to_string(n) +
                   ": se descartan los datos de los tipos " + std::to_string(declarados + 1) + " en adelante.");
    // Set outside the test so that it holds from the first excess type on; later ones still clear
    // the current type below, but silently.
    l.familiasCortas |= 1u << F;
    l.tipo = 0;
  }
}

// ---------------- "Datos Generales" ----------------

#define TEXTO_DG(campo) [](L& l, int) { l.dg.campo = l.Texto(); }

// Sets the building type both in the record and in the reading's own state. The second is what
// ZonaVentana tests for 3, so this line has to come before the sections that depend on the kind of
// building.
void Tipologia(L& l, int) {
  // The position is the stored code, 0 to 3. The value is compared whole, not searched, because
  // "Bloque" is also the end of "ViviendaBloque".
  constexpr std::string_view kTipologias[] = {"Unifamiliar", "Bloque", "ViviendaBloque", "Terciario"};
  // The newest format no longer offers the tertiary building.
  const int n = l.variante == V24 ? 3 : 4;
  for (int i = 0; i < n; ++i)
    if (l.valor == kTipologias[i]) {
      l.dg.Tipologia_edificio = i;
      l.tipologia = i;
      return;
    }
  // Told: the lines of the type the file meant (a tertiary building's zones) go with it.
  std::string tipos;
  // Builds the list for the message: a comma between names and "ni" before the last. With three
  // types it reads "Unifamiliar", "Bloque" ni "ViviendaBloque", each name in quotes.
  for (int i = 0; i < n; ++i)
    tipos += std::string(i == 0 ? "" : i + 1 == n ? " ni " : ", ") + "\"" + std::string(kTipologias[i]) + "\"";
  // An unknown type changes nothing, so the type in force is the one named in the message. The
  // clamp keeps that index inside the names this variant offers.
  l.AvisaLinea("el tipo de edificio '" + Corta(l.valor) + "' no es " + tipos + ": se lee como \"" +
               std::string(kTipologias[static_cast<std::size_t>(std::clamp(l.tipologia, 0, n - 1))]) + "\".");
}

// Normalizes the date to the short form and keeps it twice: in the record and as the reading's own
// date, which stays empty when the file gave no readable one.
void FechaDG(L& l, int) {
  // The file's own day-first form, whatever the system's date format.
  const auto f = platform::readDate(l.valor);
  // Falla does not return, so the date is certain to hold a value below, and an unreadable one
  // leaves both copies as they were.
  if (!f) l.Falla(TextoFechaNoValida(Corta(l.valor)));
  l.dg.Fecha = platform::formatDateShort(*f);
  l.fecha = l.dg.Fecha;
}

// Relies on the file's order: street and number must already be in the record when the staircase
// arrives. "Calle Mayor", "5" and "2B" become "Calle Mayor 5 2B". The newest variant keeps the
// staircase text without touching the address.
void Escalera(L& l, int) {
  l.dg.TextoReservado41 = l.Texto();
  // The two older formats keep the address in three lines: street, number, staircase.
  if (l.variante != V24)
    l.dg.Edificio_Direccion = l.dg.Edificio_Direccion + " " + l.dg.TextoReservado39 + " " + l.dg.TextoReservado41;
}

// The designer's lines are limited to variant 20 and the cadastral, year, legislation and CIF
// lines to variant 24; in another variant these entries are not tried. The working mode is set
// aside as text because it is checked later, when the records are written back. Town and province
// go to the location record, not to the general data.
constexpr Etiqueta kGenerales[] = {
    {"*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", Tipologia},
    {"*[S] Modo trabajo: Existente/Nuevo", [](L& l, int) { l.modoTrabajo = l.Texto(); }},
    {"*[S] Fecha", FechaDG},
    {"*[S] NºExpedienteP", TEXTO_DG(NExpedienteP)},
    {"*[S] NºExpediente ICE", TEXTO_DG(NExpediente_ICE)},
    {"*[S] Edificio Titulo", TEXTO_DG(Edificio_Titulo)},
    {"*[S] Edificio Direccion", TEXTO_DG(Edificio_Direccion)},
    {"*[S] Edificio Nº", TEXTO_DG(TextoReservado39)},
    {"*[S] Edificio Esc", Escalera},
    {"*[S] Edificio Código Postal", TEXTO_DG(Edificio_CP)},
    {"*[S] Edificio Localidad", [](L& l, int) { l.loc.Ciudad = l.Texto(); }},
    {"*[S] Edificio Provincia", [](L& l, int) { l.loc.Provincia = l.Texto(); }},
    {"*[S] Proyectista Apellidos", TEXTO_DG(Proyectista_Apellidos), 0, 0, V20},
    {"*[S] Proyectista Nombre", TEXTO_DG(Proyectista_Nombre), 0, 0, V20},
    {"*[S] Proyectista Direccion", TEXTO_DG(Proyectista_Direccion), 0, 0, V20},
    {"*[S] Proyectista NIF", TEXTO_DG(Proyectista_NIF), 0, 0, V20},
    {"*[S] Proyectista CP", TEXTO_DG(Proyectista_CP), 0, 0, V20},
    {"*[S] Proyectista Localidad", TEXTO_DG(Proyectista_Localidad), 0, 0, V20},
    {"*[S] Proyectista Provincia", TEXTO_DG(Proyectista_Provincia), 0, 0, V20},
    {"*[S] Proyectista Telefono", TEXTO_DG(Proyectista_Telefono), 0, 0, V20},
    {"*[S] Proyectista Fax", TEXTO_DG(TextoReservado32), 0, 0, V20},
    {"*[S] Proyectista email", TEXTO_DG(Proyectista_email), 0, 0, V20},
    {"*[S] Proyectista Empresa", TEXTO_DG(Proyectista_Empresa), 0, 0, V20},
    {"*[S] Proyectista NºColegiado", TEXTO_DG(Proyectista_N_Colegiado), 0, 0, V20},
    {"*[S] Proyectista Colegio Profesional", TEXTO_DG(Proyectista_Colegio_Profesional), 0, 0, V20},
    {"*[S] Proyectista Profesion", TEXTO_DG(Proyectista_Profesion), 0, 0, V20},
    {"*[S] Certificador Apellidos", TEXTO_DG(Certificador_Apellidos)},
    {"*[S] Certificador Nombre", TEXTO_DG(Certificador_Nombre)},
    {"*[S] Certificador Direccion", TEXTO_DG(Certificador_Direccion)},
    {"*[S] Certificador NIF", TEXTO_DG(Certificador_NIF)},
    {"*[S] Certificador CP", TEXTO_DG(Certificador_CP)},
    {"*[S] Certificador Localidad", TEXTO_DG(Certificador_Localidad)},
    {"*[S] Certificador Provincia", TEXTO_DG(Certificador_Provincia)},
    {"*[S] Certificador Telefono", TEXTO_DG(Certificador_Telefono)},
    {"*[S] Certificador Movil", TEXTO_DG(Certificador_Movil)},
    {"*[S] Certificador email", TEXTO_DG(Certificador_email)},
    {"*[S] Certificador Empresa", TEXTO_DG(Certificador_Empresa)},
    {"*[S] Certificador Colegio Profesional", TEXTO_DG(Certificador_Colegio_Profesional)},
    {"*[S] Certificador Profesion", TEXTO_DG(Certificador_Profesion)},
    {"*[S] Referencia Catastral", TEXTO_DG(ReferenciaCatastral), 0, 0, V24},
    {"*[S] Ano Construccion", TEXTO_DG(AnoConstruccion), 0, 0, V24},
    {"*[S] Legislacion aplicable", TEXTO_DG(NormativaVigente), 0, 0, V24},
    {"*[S] CIF certificador", TEXTO_DG(Certificador_CIF), 0, 0, V24},
};

// ---------------- "Datos Geograficos/obstaculos remotos" ----------------

#define OBSTACULO(i) [](L& l, int) { l.obs[ObstaculosRemotos::i] = l.Real(kLong); }

// The shadow labels can stand in any order: the space before the letter and the " - " after it
// keep "Sombra O - h" and "Sombra S - h" out of "Sombra SO - h". In variant 24 Ciudadxml and
// Provinciaxml write the same fields as the address lines of the general data, so whichever is
// read later stays.
constexpr Etiqueta kGeograficos[] = {
    {"*[I] Indice Provincia datos climáticos",
     [](L& l, int) {
       // The conversion comes before the flag: an index that does not convert skips the line here
       // and the flag stays false, so a province index counts as read when a number was really
       // stored.
       l.loc.IndiceProvinciaClima = l.Entero();
       l.indiceProvinciaLeido = true;
     }},
    {"*[I] Indice Ciudad datos climáticos", [](L& l, int) { l.loc.IndiceCiudadClima = l.Entero(); }},
    {"*[S] Localidad datos climáticos", [](L& l, int) { l.loc.LocalidadClima = l.Texto(); }},
    {"*[I] Altura sobre nivel mar", [](L& l, int) { l.loc.asnm = l.Entero(); }},
    {"*[F] Latitud", [](L& l, int) { l.latitud = l.loc.latitud = l.Real(kLatitud); }},
    // The solar zone of the file is recognised and left: the town table gives it.
    {"*[S] Indice Zona climatica HE4:  I/II/III/IV/V", [](L&, int) {}},
    {"*[S] Ciudadxml", [](L& l, int) { l.loc.Ciudad = l.Texto(); }, 0, 0, V24},
    {"*[S] Provinciaxml", [](L& l, int) { l.loc.Provincia = l.Texto(); }, 0, 0, V24},
    {"*[F] Sombra O - h", OBSTACULO(Oeste_Altura)},
    {"*[F] Sombra O - d", OBSTACULO(Oeste_Distancia)},
    {"*[F] Sombra SO - h", OBSTACULO(SurOeste_Altura)},
    {"*[F] Sombra SO - d", OBSTACULO(SurOeste_Distancia)},
    {"*[F] Sombra S - h", OBSTACULO(Sur_Altura)},
    {"*[F] Sombra S - d", OBSTACULO(Sur_Distancia)},
    {"*[F] Sombra SE - h", OBSTACULO(SurEste_Altura)},
    {"*[F] Sombra SE - d", OBSTACULO(SurEste_Distancia)},
    {"*[F] Sombra E - h", OBSTACULO(Este_Altura)},
    {"*[F] Sombra E - d", OBSTACULO(Este_Distancia)},
};

// ---------------- "Datos Globales" ----------------

constexpr int kResidencial = 1;
// Values of Etiqueta::condicion. They must stay below 10, since 10 plus the column is how the
// window labels name their orientation.
constexpr int kTerciario = 2;

// The dwelling typology of the current typology number; none outside 1 to 6.
TipologiaVivienda* TipologiaActual(L& l) {
  // Callers must test for null: it is the answer both before a typology line was read and while
  // the current number is one the page has no room for, and it makes the counts that follow fall
  // away.
  if (!l.tipologiaActual || *l.tipologiaActual < 1 || *l.tipologiaActual > 6) return nullptr;
  // Ties the literal 6 of the range test to the size of the array, so that resizing one without
  // the other does not compile.
  static_assert(std::tuple_size_v<decltype(Ventilacion::Tipologias)> == 6);
  return &l.vent.Tipologias[static_cast<std::size_t>(*l.tipologiaActual - 1)];
}
// Counts added without overflow: a count beyond the integer's range stays at its end.
std::int32_t Suma(std::int32_t a, std::int32_t b) {
  // The sum is made in 64 bits, where two 32-bit numbers cannot overflow, and then cut: 2147483647
  // + 1 stays at 2147483647 instead of turning negative.
  const long long s = static_cast<long long>(a) + b;
  return static_cast<std::int32_t>(std::clamp<long long>(s, INT32_MIN, INT32_MAX));
}
// Dwelling rooms counted together: a sum beyond what the field holds takes its end, told, so
// the import is the building its saved file reopens.
std::int32_t SumaCuenta(L& l, std::int32_t a, std::int32_t b, const TFunBas::Parametro& p) {
  // Compared as a double so that the whole number keeps its exact value against the catalogue's
  // limit. If that limit were 20, 15 + 8 would be told as 23 and stored as 20, while 15 + 5 would
  // pass unchanged.
  const std::int32_t s = Suma(a, b);
  if (static_cast<double>(s) <= p.maximo) return s;
  const auto fin = static_cast<std::int32_t>(p.maximo);
  l.AvisaLinea("la suma " + std::to_string(s) + " pasa de " + std::to_string(fin) + "; se toma " + std::to_string(fin) +
               ".");
  return fin;
}
// The expression passed in uses two names the macro provides, v for the count and t for the
// typology. The count is read before the typology is looked up, so an out-of-range figure is told
// even when there is no typology to receive it.
#define TIPOLOGIA(clave, expr)                           \
  [](L& l, int) {                                        \
    const std::int32_t v = l.Cuenta(clave);              \
    if (TipologiaVivienda* t = TipologiaActual(l)) expr; \
  }

// Taken from the array itself, so the messages and the limits of the two functions below follow
// its size.
constexpr int kTipologias = std::tuple_size_v<decltype(Ventilacion::Tipologias)>;

// The count line also makes its own number the current typology. A file with 1 typology can
// therefore give the counts straight away; with more, a typology number line normally follows and
// replaces it.
void TotalTipologias(L& l, int) {
  const std::int32_t n = l.Entero();
  if (n < 1) l.Falla("el número de tipologías " + std::to_string(n) + " es menor que 1");
  l.tipologiaActual = n;
  // Assigned on every count line read, so NumeroTipologia stays silent about excess numbers
  // exactly when the latest count line already announced them.
  l.tipologiasAvisadas = n > kTipologias;
  if (n > kTipologias)
    l.AvisaLinea("el fichero declara " + std::to_string(n) + " tipologías de vivienda y la página admite " +
                 std::to_string(kTipologias) + ": se leen las " + std::to_string(kTipologias) +
                 " primeras y se descartan las tipologías " + std::to_string(kTipologias + 1) + " a " +
                 std::to_string(n) + ".");
  // Stored as a 0-based index: 1 typology gives 0, and 8 declared give 5, the last of the six
  // kept.
  l.vent.IndiceTipologias = std::min(n, kTipologias) - 1;
}

void NumeroTipologia(L& l, int) {
  // A number outside 1 to 6 is stored as well. TipologiaActual then answers null and the counts
  // that follow are dropped, rather than landing in the typology named before.
  const std::int32_t k = l.Entero();
  l.tipologiaActual = k;
  if ((k < 1 || k > kTipologias) && !l.tipologiasAvisadas)
    Avisa(l.avisos, "Se descartan los datos de la tipología de vivienda " + std::to_string(k) +
                        ": la página admite las tipologías 1 a " + std::to_string(kTipologias) + ".");
}

// Replaces the building's zones by as many new ones as the file counts, up to the limit. It must
// run before the lines that fill a zone, and it also has to repair the windows, which hold plain
// pointers to zones.
void TotalRecintos(L& l, int) {
  const std::int32_t n = l.Entero();
  // The zones are built once: a count repeated would rebuild them, and what the file gave them, at every line.
  if (l.recintosLeidos) {
    // The exchange returns the old flag and sets it: false at the first repetition, which goes on
    // to the message, and true at later ones, which leave here silently.
    if (std::exchange(l.recintosRepetidos, true)) return;
    l.AvisaLinea("el número de recintos se repite; se mantienen los " + std::to_string(l.e.NumRecintos()) +
                 " recintos de la primera línea y sus datos (y en las repeticiones que sigan).");
    return;
  }
  // Every format counts its zones from 1: the file's zone k is the building's zone k - 1.
  if (n < 1) l.Falla("el número de recintos " + std::to_string(n) + " es menor que 1");
  // With 120 zones declared, 100 are built and zones 101 to 120 are announced as dropped. The
  // refusal above guarantees at least one, which the windows need below.
  const int nuevas = std::min(n, kMaxRecintos);
  if (n > kMaxRecintos)
    l.AvisaLinea("el fichero declara " + std::to_string(n) + " recintos y el edificio admite " +
                 std::to_string(kMaxRecintos) + ": se descartan los datos de los recintos " +
                 std::to_string(kMaxRecintos + 1) + " a " + std::to_string(n) + ".");
  l.recintosDeclarados = n;
  // Set after the count was accepted, so a refused line (0 or negative) leaves the way open for a
  // later valid one.
  l.recintosLeidos = true;
  // One word of bits per zone, cleared: a bit still at 0 at the end means that the file did not
  // give that field.
  l.camposRecinto.assign(static_cast<std::size_t>(nuevas), 0);
  // Keeps the removed zones alive until the function ends, so the windows' old pointers do not
  // dangle before the loop at the end has moved them to the new first zone.
  std::vector<std::unique_ptr<Recinto>> quitadas;
  while (l.e.NumRecintos() > 0) quitadas.emplace_back(l.e.QuitaRecinto(l.e.GetRecinto(l.e.NumRecintos() - 1)));
  for (int i = 0; i < nuevas; ++i) l.e.AnadeRecinto(new Recinto());
  // Windows of the zones removed open onto the new first zone, so that no
  // window names a zone that is gone.
  Recinto* primera = l.e.GetRecinto(0);
  for (int g = 0; g < l.e.NumHuecos(); ++g)
    for (ColumnaHuecos& c : l.e.GetHuecos(g)->Columnas)
      for (Recinto*& v : c.Ventanas) v = primera;
}

// In this section the current number is already 0-based, since the zone number line stores its
// value minus one; in the envelope sections the same field counts from 1. Before a zone number was
// read the index is -1, which names no zone, so the line is skipped.
#define RECINTO(expr)                               \
  [](L& l, int) {                                   \
    Recinto& r = l.ZonaIndice(l.tipo.value_or(-1)); \
    expr;                                           \
  }
// The same, recording that the zone's file gave the field. A line with an empty value
// gives nothing: the field is a missing one (the use's preset, told), never 0.
#define RECINTO_DADO(campo, expr)                                                             \
  [](L& l, int) {                                                                             \
    const long long i = l.tipo.value_or(-1);                                                  \
    Recinto& r = l.ZonaIndice(i);                                                             \
    if (EnBlanco(l.valor)) return;                                                            \
    expr;                                                                                     \
    if (l.camposRecinto.size() <= static_cast<std::size_t>(i)) l.camposRecinto.resize(i + 1); \
    l.camposRecinto[static_cast<std::size_t>(i)] |= campo;                                    \
  }

// A zone's figure written as a placeholder ("-", "—", "N/D", a non-breaking space) holds no
// number: the field is a missing one, as an empty line, and takes the use's preset.
#define RECINTO_NUMERO(campo, expr)                                                       \
  [](L& l, int) {                                                                         \
    std::string motivo;                                                                   \
    if (!EnBlanco(l.valor) && !NumeroInicial(l.valor, &motivo) && motivo.empty()) return; \
    RECINTO_DADO(campo, expr)(l, 0);                                                      \
  }

// A zone's use figure its entry refuses is a missing one too: it takes the use's preset, as a
// blank does, told (an out-of-range figure never fares worse than a blank).
#define RECINTO_USO(campo, miembro, entrada)                                                            \
  [](L& l, int) {                                                                                       \
    std::string motivo;                                                                                 \
    const std::optional<double> n = NumeroInicial(l.valor, &motivo);                                    \
    if (!EnBlanco(l.valor) && !n && motivo.empty()) return;                                             \
    if (n && !(static_cast<float>(*n) >= entrada.minimo && static_cast<float>(*n) <= entrada.maximo)) { \
      l.AvisaLinea("el valor " + Corta(l.valor) + " no está " + TextoRango(entrada) +                   \
                   "; se toma el de las condiciones de uso.");                                          \
      return;                                                                                           \
    }                                                                                                   \
    RECINTO_DADO(campo, r.miembro = l.Real(entrada))(l, 0);                                             \
  }

// The total comes before "Numero tipologia" because, without the full stop, the shorter label is
// part of the longer. The single bedrooms are added to the doubles, so the doubles line must be
// read first: 2 and then 1 give 3, while a doubles line read later would overwrite the sum. Two
// bathrooms are stored as 3, with the kitchen. A dwelling's floor area and volume go to zone 0,
// its whole conditioned space.
constexpr Etiqueta kGlobales[] = {
    {"*[I] Numero tipologias totales", TotalTipologias, 0, 0, Todas, Punto::Variante, kResidencial},
    {"*[I] Numero tipologia", NumeroTipologia, 0, 0, Todas, Punto::Variante, kResidencial},
    {"*[I] Numero viviendas", TIPOLOGIA(kViviendas, t->N_viviendas = v), 0, 0, Todas, Punto::Variante, kResidencial},
    {"*[I] Numero dormitorios dobles", TIPOLOGIA(kDobles, t->N_dormitorios_dobles = v), 0, 0, Todas, Punto::Variante,
     kResidencial},
    {"*[I] Numero dormitorios simples",
     TIPOLOGIA(kSimples, t->N_dormitorios_dobles = SumaCuenta(l, t->N_dormitorios_dobles, v, kDobles)), 0, 0, Todas,
     Punto::Variante, kResidencial},
    {"*[I] Numero salas estar comedor", TIPOLOGIA(kEstar, t->N_salas_estar_comedor = v), 0, 0, Todas, Punto::Variante,
     kResidencial},
    // The model counts the kitchen among the wet rooms.
    {"*[I] Numero cuartos de banyo", TIPOLOGIA(kBanos, t->N_cuartos_de_banyo = SumaCuenta(l, v, 1, kBanos)), 0, 0,
     Todas, Punto::Variante, kResidencial},
    {"*[S] Calcular Renov/h según HS3: Si/No", [](L& l, int) { l.vent.Calcular_Renov_h_segun_HS3 = l.Texto(); }, 0, 0,
     Todas, Punto::Variante, kResidencial},
    {"*[F] Suelo acondicionado con equipos de calefacción m2", [](L& l, int) { l.dg.Reservado_D1 = l.Real(kArea); }, 0,
     0, Todas, Punto::Variante, kResidencial},
    {"*[F] Suelo acondicionado con equipos de refrigeración m2", [](L& l, int) { l.dg.Reservado_D2 = l.Real(kArea); },
     0, 0, Todas, Punto::Variante, kResidencial},
    {"*[F] Suelo total acondicionado m2", [](L& l, int) { l.ZonaIndice(0).Suelo_habitable_m2 = l.Real(kArea); }, 0, 0,
     Todas, Punto::Variante, kResidencial},
    {"*[F] Volumen total acondicionado m3", [](L& l, int) { l.ZonaIndice(0).Volumen_total_m3 = l.Real(kVolumen); }, 0,
     0, Todas, Punto::Variante, kResidencial},
    {"*[F] Numero renovaciones/hora", [](L& l, int) { l.vent.nrenovventilacion = l.Real(kRenov); }, 0, 0, Todas,
     Punto::Variante, kResidencial},

    {"*[I] Numero total recintos", TotalRecintos, 0, 0, Todas, Punto::Variante, kTerciario},
    {"*[I] Numero del recinto", [](L& l, int) { l.tipo = l.Entero() - 1LL; }, 0, 0, Todas, Punto::Variante, kTerciario},
    {"*[S] Nombre recinto", RECINTO_DADO(CampoNombre, r.Nombre = l.Texto()), 0, 0, Todas, Punto::Variante, kTerciario},
    {"*[F] Volumen total m3", RECINTO(r.Volumen_total_m3 = l.Real(kVolumen)), 0, 0, Todas, Punto::Variante, kTerciario},
    // "m3" in the label; the value is an area.
    {"*[F] Suelo habitable m3", RECINTO(r.Suelo_habitable_m2 = l.Real(kArea)), 0, 0, Todas, Punto::Variante,
     kTerciario},
    {"*[S] Uso", RECINTO_DADO(CampoUso, r.Uso = l.Texto()), 0, 0, Todas, Punto::Variante, kTerciario},
    {"*[S] Control", RECINTO_DADO(CampoControl, r.Control = l.Texto()), 0, 0, Todas, Punto::Variante, kTerciario},
    {"*[F] Caudal Aire Exterior m3/h", RECINTO_NUMERO(CampoCaudal, r.CaudalAireExterior = l.Real(kCaudal)), 0, 0, Todas,
     Punto::Variante, kTerciario},
    {"*[F] Eficiencia energetica iluminacion proyecto", RECINTO_USO(CampoVEEI, EficienciaIluminacionProyecto, kVEEI), 0,
     0, Todas, Punto::Variante, kTerciario},
    {"*[F] Eficiencia energetica iluminacion HE3", RECINTO_USO(CampoVEEILimite, EficienciaIluminacionLimite, kVEEI), 0,
     0, Todas, Punto::Variante, kTerciario},
    {"*[F] Carga iluminacion W/m2", RECINTO_USO(CampoCarga, CargaIluminacion, kIluminacion), 0, 0, Todas,
     Punto::Variante, kTerciario},
};

// ---------------- "Puentes Termicos" ----------------

#define REAL_CO(campo, clave) [](L& l, int) { l.con.campo = l.Real(clave); }

// The label line lists the classes, but the search is in the value line, so a value "4" gives code
// 1. The stored code is the class minus 3.
void Higrometria(L& l, int) {
  // Each digit found sets its class, so the last of "3", "4", "5" found stays.
  constexpr Opcion kClases[] = {{"3", 0}, {"4", 1}, {"5", 2}};
  UltimaOpcion(l, kClases, l.con.Clase_de_higrometria);
}

void ModoLongitudes(L& l, int) {
  // The two tests are independent, so a value holding both words ends as "Facilitados". One
  // holding neither leaves the mode as it was, with no message, unlike the option tables.
  if (l.valor.find("Estimados") != std::string_view::npos) l.con.Longitud_puentes_termicos_modo = "Estimados";
  if (l.valor.find("Facilitados") != std::string_view::npos) l.con.Longitud_puentes_termicos_modo = "Facilitados";
}

// The codes are not consecutive: 3 has no text here, so the position in the table must not be
// taken for the code.
constexpr Opcion kModosPuentes[] = {
    {"No aislado", 0}, {"Aislado", 1}, {"Continuo", 2}, {"Dar valores", 4}, {"Lider", 5}};
constexpr Opcion kPilares[] = {
    {"Pilares no aislados", 0}, {"Pilares aislados ext", 1}, {"Pilares aislados int", 2}, {"Sin pilares", 3}};
// "Sin pilares" is 1 here and 3 in the table above. The two feed different fields, so they cannot
// be merged.
constexpr Opcion kExistenciaPilares[] = {{"Con pilares", 0}, {"Sin pilares", 1}};
constexpr Opcion kVentanasPuentes[] = {
    {"Sin aislamiento", 0}, {"Aislamiento en contacto marco", 1}, {"Aislamiento sin contacto marco", 2}};

// Slab thickness and pillar width use Medida because a zero is no valid size for them; the other
// reals accept what their range allows. Variant 22 does not try those two labels, so its records
// keep the values they began with. The colon after "Puentes termicos" keeps the general label out
// of the pillar and window ones.
constexpr Etiqueta kPuentes[] = {
    {"*[F] Espesor forjado", [](L& l, int) { l.con.Espesor_forjado = l.Medida(kForjado); }, 0, 0, V20 | V24},
    {"*[F] Anchura pilar", [](L& l, int) { l.con.Anchura_pilar = l.Medida(kPilar); }, 0, 0, V20 | V24},
    {"*[S] Puentes termicos: No aislado/Aislado/Continuo/Dar valores/Lider",
     [](L& l, int) { PrimeraOpcion(l, kModosPuentes, l.con.Def_Puentes_termicos); }},
    {"*[S] Puentes termicos pilares: Pilares no aislados/Pilares aislados ext/Pilares aislados int/Sin pilares",
     [](L& l, int) { PrimeraOpcion(l, kPilares, l.con.Def_Puentes_termicos_pilares); }},
    {"*[S] Existencia pilares: Con pilares/Sin pilares",
     [](L& l, int) { PrimeraOpcion(l, kExistenciaPilares, l.con.Existencia_pilares); }},
    {"*[S] Puentes termicos ventanas: Sin aislamiento/Aislamiento en contacto marco/Aislamiento sin contacto marco",
     [](L& l, int) { PrimeraOpcion(l, kVentanasPuentes, l.con.Def_Puentes_termicos_ventanas); }},
    {"*[F] U/L Puentes forjados", REAL_CO(U_L_Puentes_forjados, kPuente)},
    {"*[F] U/L Puentes cubiertas", REAL_CO(U_L_Puentes_cubiertas, kPuente)},
    {"*[F] U/L Puentes suelo exterior", REAL_CO(U_L_Puentes_suelo_exterior, kPuente)},
    {"*[F] U/L Puentes esquina saliente", REAL_CO(U_L_Puentes_esquina_saliente, kPuente)},
    {"*[F] U/L Puentes ventanas", REAL_CO(U_L_Puentes_ventanas, kPuente)},
    {"*[F] U/L Puentes pilares", REAL_CO(U_L_Puentes_pilares, kPuente)},
    {"*[F] U/L Puentes suelo terreno", REAL_CO(U_L_Puentes_suelo_terreno, kPuente)},
    {"*[F] fi Puentes forjados", REAL_CO(fi_Puentes_forjados, kVar)},
    {"*[F] fi Puentes cubiertas", REAL_CO(fi_Puentes_cubiertas, kVar)},
    {"*[F] fi Puentes suelo exterior", REAL_CO(fi_Puentes_suelo_exterior, kVar)},
    {"*[F] fi Puentes esquina saliente", REAL_CO(fi_Puentes_esquina_saliente, kVar)},
    {"*[F] fi Puentes ventanas", REAL_CO(fi_Puentes_ventanas, kVar)},
    {"*[F] fi Puentes pilares", REAL_CO(fi_Puentes_pilares, kVar)},
    {"*[F] fi Puentes suelo terreno", REAL_CO(fi_Puentes_suelo_terreno, kVar)},
    {"*[I] Clase de higrometria: 3/4/5", Higrometria},
    {"*[S] Longitud pilares modo: Estimados/Facilitados", ModoLongitudes},
    // South-west and south-east before south: without the full stop "S" is in both.
    {"*[F] Longitud pilares N", REAL_CO(Long_pilares_Norte, kLong)},
    {"*[F] Longitud pilares O", REAL_CO(Long_pilares_Oeste, kLong)},
    {"*[F] Longitud pilares SO", REAL_CO(Long_pilares_SurOeste, kLong)},
    {"*[F] Longitud pilares SE", REAL_CO(Long_pilares_SurEste, kLong)},
    {"*[F] Longitud pilares S", REAL_CO(Long_pilares_Sur, kLong)},
    {"*[F] Longitud pilares E", REAL_CO(Long_pilares_Este, kLong)},
};

// ---------------- the envelope sections ----------------

void PonU(L& l, int slot) { l.e.GetComposicion(slot)->U = l.Real(kU); }
// Stores the number unchecked. The check comes later, either from the label's type range or when
// Grupo looks for the window group. In the material and composition sections the number selects
// nothing.
void TipoActual(L& l, int) { l.tipo = l.Entero(); }
// Counts from 1 and is kept apart from the type, so one type can give areas for several zones in
// turn. A number with no zone behind it shows when an area line asks for it through Zona.
void ZonaActual(L& l, int) { l.zona = l.Entero(); }

// The index k is the type number minus one, so the label's range is what keeps it inside the
// array: a label using this needs limits that fit the field. In an assignment the right side is
// evaluated first, so an out-of-range figure is told even if the zone then turns out not to exist.
#define AREA(campo) [](L& l, int k) { l.Zona().campo[static_cast<std::size_t>(k)] = l.Real(kArea); }
// Same indexing as the areas, but held to the range of a length.
#define PERIMETRO(campo) [](L& l, int k) { l.Zona().campo[static_cast<std::size_t>(k)] = l.Real(kLong); }
// Here o is the orientation's position in the second dimension and is fixed by the label, while
// the type varies with k.
#define AREA_OR(campo, o) [](L& l, int k) { l.Zona().campo[static_cast<std::size_t>(k)][o] = l.Real(kArea); }
// U of slot a for type 1, b for type 2, c for type 3 ...
#define U_SLOTS(...)                             \
  [](L& l, int k) {                              \
    constexpr int slots[] = {__VA_ARGS__};       \
    PonU(l, slots[static_cast<std::size_t>(k)]); \
  }
// A value with no known air-change text leaves the type's code as it was and is told by the
// label's field name.
#define ESTANQUIDAD(campo) [](L& l, int k) { PrimeraOpcion(l, kEstanquidad, l.con.campo[static_cast<std::size_t>(k)]); }

// Horizontal, inclined and other roofs share one current type number, so a type line of one family
// replaces that of the family before. The slots are not always consecutive: the ventilated roof
// uses 27 and 29 and the attic 28 and 30, so type 2 of the first writes slot 29. A slot list needs
// as many entries as its label's range, or the index runs past it.
constexpr Etiqueta kCubiertas[] = {
    {"*[I] Numero total tipos Cubierta Hz", TotalTipos<CubiertaHz>},
    {"*[I] Numero Cubierta Hz", NumeroTipo<CubiertaHz>},
    {"*[I] Numero Recinto", ZonaActual},
    {"*[F] Cubierta horiz. sol m2", AREA(AreaCubiertaHzSol), 1, 3},
    {"*[F] Cubierta horiz. sombra m2", AREA(AreaCubiertaHzSombra), 1, 3},
    {"*[F] U Cubierta horiz. sol W/m2K", U_SLOTS(15, 16, 17), 1, 3},
    {"*[I] Numero total tipos Cubierta Incl", TotalTipos<CubiertaIncl>},
    {"*[I] Numero Cubierta Incl", NumeroTipo<CubiertaIncl>},
    {"*[F] Cubierta incl. norte m2", AREA_OR(AreaCubiertaIncl, AreaN), 1, 3},
    {"*[F] Cubierta incl. oeste m2", AREA_OR(AreaCubiertaIncl, AreaO), 1, 3},
    {"*[F] Cubierta incl. sur-oeste m2", AREA_OR(AreaCubiertaIncl, AreaSO), 1, 3},
    {"*[F] Cubierta incl. sur m2", AREA_OR(AreaCubiertaIncl, AreaS), 1, 3},
    {"*[F] Cubierta incl. sur-este m2", AREA_OR(AreaCubiertaIncl, AreaSE), 1, 3},
    {"*[F] Cubierta incl. este m2", AREA_OR(AreaCubiertaIncl, AreaE), 1, 3},
    {"*[F] Cubierta incl. norte Sombra m2", AREA_OR(AreaCubiertaInclSombra, AreaN), 1, 3},
    {"*[F] Cubierta incl. oeste Sombra m2", AREA_OR(AreaCubiertaInclSombra, AreaO), 1, 3},
    {"*[F] Cubierta incl. sur-oeste Sombra m2", AREA_OR(AreaCubiertaInclSombra, AreaSO), 1, 3},
    {"*[F] Cubierta incl. sur Sombra m2", AREA_OR(AreaCubiertaInclSombra, AreaS), 1, 3},
    {"*[F] Cubierta incl. sur-este Sombra m2", AREA_OR(AreaCubiertaInclSombra, AreaSE), 1, 3},
    {"*[F] Cubierta incl. este Sombra m2", AREA_OR(AreaCubiertaInclSombra, AreaE), 1, 3},
    {"*[F] U Cubierta incl. W/m2K", U_SLOTS(18, 19, 20), 1, 3},
    {"*[I] Numero total tipos Otras Cubiertas", TotalTipos<CubiertaOtra>},
    {"*[I] Numero Cubierta Otras", NumeroTipo<CubiertaOtra>},
    {"*[F] Cubierta techo ventilado m2", AREA(AreaCubiertaVentilada), 1, 2},
    {"*[F] Cubierta buhardilla/ext m2", AREA(AreaCubiertaBuhardillaExt), 1, 2},
    {"*[F] Cubierta adiabatico m2", AREA(AreaCubiertaAdiabatica), 1, 2},
    {"*[F] Cubierta terreno m2", AREA(AreaCubiertaTerreno), 1, 2},
    {"*[F] U Cubierta techo ventilado W/m2K", U_SLOTS(27, 29), 1, 2},
    {"*[F] U Cubierta buhardilla/ext W/m2K", U_SLOTS(28, 30), 1, 2},
    {"*[S] Renovacion Buhardilla: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10", ESTANQUIDAD(Renovacion_Buhardilla),
     1, 2, Todas, Punto::Nunca},
    {"*[F] U Cubierta adiabatico W/m2K", U_SLOTS(23, 24), 1, 2},
    {"*[F] U Cubierta terreno W/m2K", U_SLOTS(21, 22), 1, 2},
    {"*[F] U Cubierta Particion Interna W/m2K", U_SLOTS(25, 26), 1, 2},
};

// Unlike the option tables, this one has a default: an empty or unknown value writes
// "SinAislamiento" over what was there, without a message.
void AislamientoSuelo(L& l, int k) {
  std::string& destino = l.con.Tipo_aislamiento_suelo[static_cast<std::size_t>(k)];
  for (const char* t : {"Continuo", "Periferico", "SinAislamiento"})
    if (l.valor.find(t) != std::string_view::npos) {
      destino = t;
      return;
    }
  destino = "SinAislamiento";
}

// The label texts are search keys and must keep the spelling of the files, "Terrerreno" and
// "Resitencia" included; a corrected spelling would no longer be found. The same holds for the
// "m2" and "W/m2K" endings.
constexpr Etiqueta kSuelos[] = {
    {"*[I] Numero total tipos Suelo Terrerreno", TotalTipos<SueloTerreno>},
    {"*[I] Numero Suelo Terreno", NumeroTipo<SueloTerreno>},
    {"*[I] Numero Recinto", ZonaActual},
    {"*[F] Suelo al terreno m2", AREA(AreaSueloTerreno), 1, 3},
    {"*[F] Perimetro Ext. Suelo Terreno", PERIMETRO(PerimetroSueloTerreno), 1, 3},
    {"*[F] U Suelo terreno W/m2K", U_SLOTS(31, 32, 33), 1, 3},
    {"*[F] Profundidad suelo enterrado m",
     [](L& l, int k) { l.con.Profundidad_suelo_enterrado_m[static_cast<std::size_t>(k)] = l.Real(kLong); }, 1, 3},
    {"*[S] Tipo aislamiento suelo: Continuo/Periferico", AislamientoSuelo, 1, 3},
    {"*[F] D Longitud aislamiento m",
     [](L& l, int k) { l.con.D_Longitud_aislamiento_m[static_cast<std::size_t>(k)] = l.Real(kLong); }, 1, 3},
    {"*[F] Ra Resitencia aislante m2K/W",
     [](L& l, int k) { l.con.Ra_Resitencia_aislante_m2K_W[static_cast<std::size_t>(k)] = l.Real(kResist); }, 1, 3},
    {"*[I] Numero total tipos Otros Suelos", TotalTipos<SueloOtro>},
    {"*[I] Numero Suelo Otros", NumeroTipo<SueloOtro>},
    {"*[F] Suelo ext. m2", AREA(AreaSueloExt), 1, 2},
    {"*[F] Suelo otro local. m2", AREA(AreaSueloOtroLocal), 1, 2},
    {"*[F] Suelo otro local/ext. m2", AREA(AreaSueloOtroLocalExt), 1, 2},
    {"*[F] Suelo vacio sanitario m2", AREA(AreaSueloVacioSanitario), 1, 2},
    {"*[F] Suelo adiabático m2", AREA(AreaSueloAdiabatico), 1, 2},
    {"*[F] Perimetro Ext. Vacio Sanitario m", PERIMETRO(PerimetroVacioSanitario), 1, 2},
    {"*[F] U Suelo ext. W/m2K", U_SLOTS(34, 35), 1, 2},
    {"*[F] U Suelo otro local W/m2K", U_SLOTS(36, 38), 1, 2},
    {"*[F] U Suelo otro local/ext W/m2K", U_SLOTS(37, 39), 1, 2},
    {"*[S] Renovacion Otro Local Suelo: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10",
     ESTANQUIDAD(Renovacion_Otro_Local_suelo), 1, 2, Todas, Punto::Nunca},
    {"*[F] U Suelo vacio sanitario W/m2K", U_SLOTS(40, 41), 1, 2},
    {"*[F] U Suelo adiabatico W/m2K", U_SLOTS(42, 43), 1, 2},
    {"*[F] U Suelo partición interior W/m2K", U_SLOTS(44, 45), 1, 2},
};

void OrientacionLocal(L& l, int k) {
  // Compound names first: "SurOeste" holds "Oeste" and "Sur".
  constexpr Opcion kOrientaciones[] = {{"Norte", 0},   {"SurOeste", 2}, {"Oeste", 1},
                                       {"SurEste", 4}, {"Sur", 3},      {"Este", 5}};
  // "SurEste" gives 4; tested after "Sur" it would give 3. The codes follow the same order as the
  // window columns 0 to 5: north, west, south-west, south, south-east, east.
  PrimeraOpcion(l, kOrientaciones, l.con.Orientacion_Otro_Local[static_cast<std::size_t>(k)]);
}

void ProfundidadMuro(L& l, int k) {
  // A depth of 0.5 stays 0.5; 0, or a text that Real tells and reads as 0, becomes 1.
  const float p = l.Real(kLong);
  // A buried wall is at least one metre deep when the file gives no depth.
  l.con.Profundidad_muro_enterrado_m[static_cast<std::size_t>(k)] = p > 0 ? p : 1.0f;
}

// Exterior walls have five types and the other walls two, as in kFamilias, and the ranges 1 to 5
// and 1 to 2 follow that. The "Var" areas use plain positions 0 to 4 instead of the orientation
// names, because without a north figure those names would be one place off. The slots of the two
// "otro local" walls alternate: 11 and 13, 12 and 14.
constexpr Etiqueta kMuros[] = {
    {"*[I] Numero total tipos Muros ext", TotalTipos<MuroExt>},
    {"*[I] Numero Muros ext", NumeroTipo<MuroExt>},
    {"*[I] Numero Recinto", ZonaActual},
    {"*[F] Muro ext. norte m2", AREA_OR(AreaMuroExt, AreaN), 1, 5},
    {"*[F] Muro ext. oeste m2", AREA_OR(AreaMuroExt, AreaO), 1, 5},
    {"*[F] Muro ext. sur-oeste m2", AREA_OR(AreaMuroExt, AreaSO), 1, 5},
    {"*[F] Muro ext. sur m2", AREA_OR(AreaMuroExt, AreaS), 1, 5},
    {"*[F] Muro ext. sur-este m2", AREA_OR(AreaMuroExt, AreaSE), 1, 5},
    {"*[F] Muro ext. este m2", AREA_OR(AreaMuroExt, AreaE), 1, 5},
    // The areas out of the first plane have no north figure: positions O to E.
    {"*[F] Muro ext. Var oeste m2", AREA_OR(AreaMuroExtVar, 0), 1, 5},
    {"*[F] Muro ext. Var sur-oeste m2", AREA_OR(AreaMuroExtVar, 1), 1, 5},
    {"*[F] Muro ext. Var sur m2", AREA_OR(AreaMuroExtVar, 2), 1, 5},
    {"*[F] Muro ext. Var sur-este m2", AREA_OR(AreaMuroExtVar, 3), 1, 5},
    {"*[F] Muro ext. Var este m2", AREA_OR(AreaMuroExtVar, 4), 1, 5},
    {"*[F] U Muro ext. W/m2K", U_SLOTS(0, 1, 2, 3, 4), 1, 5},
    {"*[I] Numero total tipos Otros Muros", TotalTipos<MuroOtro>},
    {"*[I] Numero Muros Otros", NumeroTipo<MuroOtro>},
    {"*[F] Muro otro local m2", AREA(AreaMuroOtroLocal), 1, 2},
    {"*[F] Muro otro local ext m2", AREA(AreaMuroOtroLocalExt), 1, 2},
    {"*[F] Muro al terreno m2", AREA(AreaMuroTerreno), 1, 2},
    {"*[F] Muro adiabatico m2", AREA(AreaMuroAdiabatico), 1, 2},
    {"*[F] U Muro otro local W/m2K", U_SLOTS(11, 13), 1, 2},
    {"*[F] U Muro otro local ext W/m2K", U_SLOTS(12, 14), 1, 2},
    {"*[S] Renovacion Otro Local: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10", ESTANQUIDAD(Renovacion_Otro_Local),
     1, 2, Todas, Punto::Nunca},
    {"*[S] Orientacion Otro Local: Norte/Oeste/SurOeste/Sur/SurEste/Este", OrientacionLocal, 1, 2},
    {"*[F] U Muro terreno W/m2K", U_SLOTS(5, 6), 1, 2},
    {"*[F] Profundidad muro enterrado m", ProfundidadMuro, 1, 2},
    {"*[F] U Muro adiabatico W/m2K", U_SLOTS(7, 8), 1, 2},
    {"*[F] U Muro interior W/m2K", U_SLOTS(9, 10), 1, 2},
};

// ---------------- "Huecos" ----------------

void TotalGrupos(L& l, int) {
  // Unlike the zones, a count of 0 is accepted and leaves the building without window groups. A
  // negative one does the same, because the building loop then has nothing to run.
  const std::int32_t n = l.Entero();
  // As the zones: built once, whatever the file repeats.
  if (l.gruposLeidos) {
    // First repetition told, later ones silent, by the same exchange as for the zones.
    if (std::exchange(l.gruposRepetidos, true)) return;
    l.AvisaLinea("el número de grupos de huecos se repite; se mantienen los " + std::to_string(l.e.NumHuecos()) +
                 " grupos de la primera línea y sus datos (y en las repeticiones que sigan).");
    return;
  }
  l.gruposLeidos = true;
  if (n > kMaxGrupos)
    l.AvisaLinea("el fichero declara " + std::to_string(n) + " grupos de huecos y el edificio admite " +
                 std::to_string(kMaxGrupos) + ": se descartan los datos de los grupos " +
                 std::to_string(kMaxGrupos + 1) + " a " + std::to_string(n) + ".");
  l.gruposDeclarados = n;
  while (l.e.NumHuecos() > 0) {
    // Each group taken out is destroyed at the end of its turn of the loop. Nothing has to be
    // repaired afterwards, unlike the zones, whose pointers the windows hold.
    const std::unique_ptr<Huecos> quitado(l.e.QuitaHuecos(l.e.GetHuecos(l.e.NumHuecos() - 1)));
  }
  for (int i = 0; i < std::min(n, kMaxGrupos); ++i) new Huecos(&l.e);  // each appends itself to the building
}

// The group is looked up before the value is converted: with no group behind the current number
// the line is skipped there and its value is not examined.
#define GRUPO(expr)        \
  [](L& l, int) {          \
    Huecos& g = l.Grupo(); \
    expr;                  \
  }

// The code 0 means that the box exists and 1 that it does not, so the field must not be read as a
// truth value. The capital in "Existe" keeps it from being found in "No existe".
constexpr Opcion kCajaExiste[] = {{"Existe", 0}, {"No existe", 1}};
// "Se falicita U" is the text as the files write it and has to stay so to be found. It sets code
// 3, the value given by the user, as "Se facilita V" does in the next table.
constexpr Opcion kTipoUCaja[] = {
    {"Sin aislamiento", 0}, {"1-2 cm aislamiento", 1}, {"2-4 cm aislamiento", 2}, {"Se falicita U", 3}};
constexpr Opcion kTipoVinfCaja[] = {{"Estanco", 0}, {"1 mm rendija", 1}, {"2 mm rendija", 2}, {"Se facilita V", 3}};
constexpr Opcion kTipoHueco[] = {{"Ventana", 0}, {"Puerta", 1}, {"Lucernario", 2}};

// Adds windows to one orientation of the current group and makes that orientation the current one.
// The separation and obstacle labels are tried while it is current, so they have to follow their
// count line.
void Ventanas(L& l, int columna) {
  const int n = l.Cuenta();
  ColumnaHuecos& c = *l.Grupo().GetColumna(columna);
  // The windows already there count too: with 990 present, 9 more fit and 10 are refused.
  // Subtracting from the limit, instead of adding the counts, keeps the test free of overflow.
  if (n > kMaxVentanas - c.NumVentanas())
    l.Falla("el número de ventanas " + std::to_string(n) + " lleva la orientación a más de " +
            std::to_string(kMaxVentanas));
  // New windows open onto the first zone. That is final for a dwelling; in a tertiary building the
  // zone lines that follow move them.
  c.AnadeVentanas(n, &l.ZonaIndice(0));
  l.orientacion = columna;
  // The zone lines after this count begin again at the orientation's first window.
  l.cursor = 0;
}

void ZonaVentana(L& l, int) {
  // Only tertiary buildings place their windows in zones, after a count line.
  if (l.tipologia != 3 || l.orientacion < 0) return;
  // Read after the test above, so in a dwelling the line is accepted and ignored without its
  // number being converted.
  const std::int32_t z = l.Entero();
  // Each zone line placed moves the cursor on by one: after a count of 2, the first two lines
  // place windows 0 and 1 and a third is refused. The file's zones count from 1, hence the minus
  // one, made in 64 bits so that the lowest integer does not overflow.
  ColumnaHuecos& c = *l.Grupo().GetColumna(l.orientacion);
  if (l.cursor >= c.NumVentanas())
    l.Falla("hay más recintos que ventanas (" + std::to_string(c.NumVentanas()) + ") en la orientación");
  c.Ventanas[static_cast<std::size_t>(l.cursor++)] = &l.ZonaIndice(z - 1LL);
}

// The column is passed as a constant because the k the engine hands to the action is the type
// number, which here is the window group.
#define VENTANAS(col) [](L& l, int) { Ventanas(l, col); }
// Writes to the column written in the label, not to the current orientation; the EN condition
// beside it in the table makes the two agree.
#define COLUMNA(col, campo) [](L& l, int) { l.Grupo().GetColumna(col)->campo = l.Real(kLong); }
// Labels tried only while column `col` is the current orientation.
#define EN(col) 0, 0, Todas, Punto::Variante, 10 + (col)
// Expands to two label entries, height and distance, built by joining string literals. The sides
// are relative to the facade: for a south-west window an obstacle to the west goes to the Oeste
// fields, one to the south-west to Frente and one to the south to Este.
#define OBSTACULOS(col, orient, dir, altura, distancia)                                  \
  {"*[F] Ventana " orient " altura obstaculo " dir, COLUMNA(col, altura), EN(col)}, {    \
    "*[F] Ventana " orient " distancia obstaculo " dir, COLUMNA(col, distancia), EN(col) \
  }

// Labels are found inside the line, so "[I] Numero total grupos huecos definidos" also matches a
// line that begins with an asterisk. Among the obstacles of one orientation, "sur-oeste" and
// "sur-este" stand before "sur", which is the beginning of both. "Numero Recinto" places a window
// here, while in the envelope sections it selects the current zone. Skylights use column 7.
constexpr Etiqueta kHuecos[] = {
    {"[I] Numero total grupos huecos definidos", TotalGrupos},
    {"*[I] Numero grupo huecos", TipoActual},
    {"*[S] Nombre hueco", GRUPO(g.Nombre_hueco = l.Texto())},
    {"*[F] Ancho m", GRUPO(g.Ancho_m = l.Real(kLong))},
    {"*[F] Alto m", GRUPO(g.Alto_m = l.Real(kLong))},
    {"*[F] Retranqueo m", GRUPO(g.Retranqueo_m = l.Real(kLong))},
    {"*[F] Distancia alero m", GRUPO(g.Distancia_alero_m = l.Real(kLong))},
    {"*[F] Longitud alero m", GRUPO(g.Longitud_alero_m = l.Real(kLong))},
    {"*[I] Indice tipo cristal", GRUPO(g.Indice_tipo_cristal = l.Indice())},
    {"*[I] Indice cristal concreto", GRUPO(g.Indice_cristal_concreto = l.Indice())},
    {"*[I] Indice marco", GRUPO(g.Indice_marco = l.Indice())},
    {"*[I] Indice tipo junta", GRUPO(g.Indice_tipo_junta = l.Indice())},
    {"*[I] Indice tipo sombra fija", GRUPO(g.Indice_tipo_sombra_fija = l.Indice())},
    {"*[F] U cristal W/m2K", GRUPO(g.U_cristal_W_m2K = l.Real(kUHueco))},
    {"*[F] FS cristal tanto por uno", GRUPO(g.FS_cristal_tanto_por_uno = l.Real(kFactorSolar))},
    {"*[F] U marco W/m2K", GRUPO(g.U_marco_W_m2K = l.Real(kUHueco))},
    {"*[F] Fraccion marco %", GRUPO(g.Fraccion_marco_tanto_por_cien = l.Real(kFraccionMarco))},
    {"*Valor multiplicativo FS verano", GRUPO(g.Valor_multiplicativo_FS_verano = l.Real(kVar))},
    {"*[F] Valor multiplicativo FS invierno", GRUPO(g.Valor_multiplicativo_FS_invierno = l.Real(kVar))},
    {"*[F] Valor multiplicativo U verano", GRUPO(g.Valor_multiplicativo_U_verano = l.Real(kVar))},
    {"*[F] Valor multiplicativo U invierno", GRUPO(g.Valor_multiplicativo_U_invierno = l.Real(kVar))},
    {"*[F] U Caja de persiana", GRUPO(g.U_Caja_de_persiana_W_m2K = l.Real(kUCaja))},
    {"*[F] Altura Caja de persiana m", GRUPO(g.Altura_Caja_de_persiana_m = l.Real(kCajaPersiana)), 0, 0, Todas,
     Punto::Siempre},
    {"*[F] Vinf Caja de persiana", GRUPO(g.Vinf_Caja_de_persiana_m3_h = l.Real(kVinfCaja))},
    {"*[F] Permeabilidad Ventanas", GRUPO(g.Permeabilidad_Ventanas = l.Real(kPermeabilidad))},
    {"*[S] Existe Caja persiana: Existe/No existe", GRUPO(UltimaOpcion(l, kCajaExiste, g.Existe_Caja_persiana))},
    {"*[S] Tipo de U Caja persiana:Existe Caja persiana: Sin aislamiento/1-2 cm aislamiento/2-4 cm "
     "aislamiento/Se falicita U",
     GRUPO(UltimaOpcion(l, kTipoUCaja, g.Tipo_de_U_Caja_persiana))},
    {"*[S] Tipo de Vinf Caja persiana: Estanco/1 mm rendija/2 mm rendija/Se facilita V",
     GRUPO(UltimaOpcion(l, kTipoVinfCaja, g.Tipo_de_Vinf_Caja_persiana))},
    {"*[S] Tipo de hueco: Ventana/Puerta/Lucernario", GRUPO(UltimaOpcion(l, kTipoHueco, g.Tipo_de_hueco))},

    {"*[I] Numero ventanas norte", VENTANAS(0)},
    {"*[I] Numero Recinto", ZonaVentana},
    {"*[I] Numero ventanas oeste", VENTANAS(1)},
    {"*[F] Separacion ventanas vertical oeste", COLUMNA(1, SeparacionVentanas), EN(1)},
    OBSTACULOS(1, "oeste", "oeste", AlturaObstaculoFrente, DistanciaObstaculoFrente),
    OBSTACULOS(1, "oeste", "sur-oeste", AlturaObstaculoEste, DistanciaObstaculoEste),
    {"*[I] Numero ventanas sur-oeste", VENTANAS(2)},
    {"*[F] Separacion ventanas vertical sur-oeste", COLUMNA(2, SeparacionVentanas), EN(2)},
    OBSTACULOS(2, "sur-oeste", "oeste", AlturaObstaculoOeste, DistanciaObstaculoOeste),
    OBSTACULOS(2, "sur-oeste", "sur-oeste", AlturaObstaculoFrente, DistanciaObstaculoFrente),
    OBSTACULOS(2, "sur-oeste", "sur", AlturaObstaculoEste, DistanciaObstaculoEste),
    // South-east before south: without the full stop the south label is part of it.
    {"*[I] Numero ventanas sur-este", VENTANAS(4)},
    {"*[I] Numero ventanas sur", VENTANAS(3)},
    {"*[F] Separacion ventanas vertical sur-este", COLUMNA(4, SeparacionVentanas), EN(4)},
    {"*[F] Separacion ventanas vertical sur", COLUMNA(3, SeparacionVentanas), EN(3)},
    OBSTACULOS(3, "sur", "sur-oeste", AlturaObstaculoOeste, DistanciaObstaculoOeste),
    OBSTACULOS(3, "sur", "sur-este", AlturaObstaculoEste, DistanciaObstaculoEste),
    OBSTACULOS(3, "sur", "sur", AlturaObstaculoFrente, DistanciaObstaculoFrente),
    OBSTACULOS(4, "sur-este", "sur-este", AlturaObstaculoFrente, DistanciaObstaculoFrente),
    OBSTACULOS(4, "sur-este", "este", AlturaObstaculoEste, DistanciaObstaculoEste),
    OBSTACULOS(4, "sur-este", "sur", AlturaObstaculoOeste, DistanciaObstaculoOeste),
    {"*[I] Numero ventanas este", VENTANAS(5)},
    {"*[F] Separacion ventanas vertical este", COLUMNA(5, SeparacionVentanas), EN(5)},
    OBSTACULOS(5, "este", "sur-este", AlturaObstaculoOeste, DistanciaObstaculoOeste),
    OBSTACULOS(5, "este", "este", AlturaObstaculoFrente, DistanciaObstaculoFrente),
    {"*[I] Numero lucernarios Hz", VENTANAS(7)},
};

// ---------------- "Capas materiales" and "Composiciones" ----------------

#define MAT(campo, conversion) [](L& l, int) { l.mat.campo = l.conversion(); }
// Values gather in the shared block and are not cleared when a material is completed, so a block
// that omits a line takes the value of the block before.
#define MAT_REAL(campo, clave) [](L& l, int) { l.mat.campo = l.Real(clave); }

// The thickness in the name a person reads: five significant digits, one decimal, the
// program's decimal comma ("Ladrillo (11,5cm)").
std::string Centimetros(float espesor) {
  // Turns metres into centimetres in double precision; rounding to five digits removes the noise
  // of the float, so 0.115 gives "11,5" and not a long tail.
  return platform::formatSignificant(static_cast<double>(espesor) * 100.0, 5, 1, ',');
}

// Runs on the line "*[S] Aplicacion: F/M", which therefore has to close the block: a value that
// comes after it would go into the next material.
void CompletaMaterial(L& l, int) {
  const MaterialLeido& m = l.mat;
  // As many materials as a project file keeps; the blocks beyond are told and dropped.
  if (l.e.NumMateriales() >= kMaxMateriales) {
    // Told once. The exception then leaves before the block is recorded, so a composition that
    // names this material finds its number beyond those read and says so.
    if (!l.materialesAvisados)
      l.AvisaLinea("el edificio admite " + std::to_string(kMaxMateriales) +
                   " materiales, los que guarda el proyecto: se descartan este y los siguientes.");
    l.materialesAvisados = true;
    throw LineaDescartada{};
  }
  // The display name joins base name and thickness, while the base name also travels alone. The
  // last argument is the value of the line at hand.
  auto nuevo =
      std::make_unique<material>(m.base + " (" + Centimetros(m.espesor) + "cm)", m.espesor, m.conductividad, m.densidad,
                                 m.calor, m.iniciales, m.resistencia, m.vapor, m.base, m.grupo, m.catalogo, l.Texto());
  // The two newer formats keep equal blocks apart under a numbered name; the
  // oldest one merges them into the first, and the user is told which.
  const int igual = l.e.BuscaMaterial(*nuevo);
  // The search ran before this renaming, so it compared the block as the file gives it. The
  // counter is shared by the whole file: the first repeated block ends in "duplicado-1" and the
  // next in "duplicado-2", whatever their materials.
  if (l.variante != V22 && igual >= 0) nuevo->Nombre_material += "duplicado-" + std::to_string(++l.duplicados);
  // Ownership passes to the building here. What follows must use the pointer returned, not the one
  // released, because in the oldest format an equal block comes back as the earlier material.
  material* anadido = l.e.AnadeMaterial(nuevo.release(), nullptr);
  if (l.variante == V22 && igual >= 0) {
    const auto primero = std::find(l.bloques.begin(), l.bloques.end(), anadido);
    // The equal material may have been in the building before the file was read; it then has no
    // block number to name and no message is given. The current block is not in the list yet, so
    // its number is the size plus one.
    if (primero != l.bloques.end())
      l.AvisaLinea("el material " + std::to_string(l.bloques.size() + 1) + " es igual al " +
                   std::to_string(primero - l.bloques.begin() + 1) + " ('" + anadido->Nombre_material +
                   "'): se guardan como un solo material.");
  }
  // One entry per block, merged or not, which keeps the file's numbering: for blocks A, B, A the
  // third entry points to the first A and index 3 still works.
  l.bloques.push_back(anadido);
}

void Aplicacion(L& l, int) {
  const int slot = TFunBas::IndiceElemento(l.valor);
  // Cleared before the name is judged, so that after an unknown element the layers that follow
  // cannot be added to the composition of the element before.
  l.comp = nullptr;
  l.compDescartada = slot < 0;
  if (slot < 0)
    l.Falla("'" + Corta(l.valor) +
            "' no es el nombre de ningún elemento (se distinguen mayúsculas); se descarta su composición");
  l.comp = l.e.GetComposicion(slot);
}

// The composition of the current slot; a slot the file misnamed drops its lines, as told.
composicion& Composicion(L& l) {
  // Two different cases: after a misnamed element the loss was already told, so its lines go
  // silently; with no element line at all nothing was told yet, so the line is reported.
  if (l.compDescartada) throw LineaDescartada{};
  if (l.comp == nullptr) l.Falla("la composición no sigue a ninguna línea de elemento (\"*[S] Aplicacion\")");
  return *l.comp;
}

void IndiceMaterial(L& l, int) {
  // Adds one layer to the current composition, in the order of the file's lines; the layer number
  // given by "NumeroCapa" is not consulted. The material section must have been read before,
  // because the number is looked up among its blocks.
  const std::int32_t n = l.Entero();
  composicion& c = Composicion(l);
  // The file counts its material blocks, which the oldest format may have merged.
  if (n < 1 || static_cast<std::size_t>(n) > l.bloques.size())
    l.Falla("el material " + std::to_string(n) + " no está entre los " + std::to_string(l.bloques.size()) + " leídos");
  // The file counts from 1: material 1 is entry 0.
  c.AnadeMaterial(l.bloques[static_cast<std::size_t>(n - 1)]);
}

// The count of layers is converted and thrown away, so one that is not a number is still reported.
// The list of blocks, not this count, decides which material numbers exist. "Nombre material" has
// an empty action so that the line is recognised.
constexpr Etiqueta kCapas[] = {
    {"*[I] Numero capas materiales", [](L& l, int) { (void)l.Entero(); }},
    {"*[I] Indice capa material", TipoActual},
    {"*[S] Material", MAT(base, Texto)},
    // The name shown is made from the base name and the thickness.
    {"*[S] Nombre material", [](L&, int) {}},
    {"*[F] Espesor", MAT_REAL(espesor, kEspesor)},
    {"*[F] Conductividad", MAT_REAL(conductividad, kConductividad)},
    {"*[F] Densidad", MAT_REAL(densidad, kDensidad)},
    {"*[F] CalorEspecifico", MAT_REAL(calor, kCalor)},
    {"*[S] Iniciales", MAT(iniciales, Texto)},
    {"*[F] Resistencia termica", MAT_REAL(resistencia, kResistCapa)},
    {"*[F] Resisvidad relativa", MAT_REAL(vapor, kVapor)},
    {"*[S] Grupo", MAT(grupo, Texto)},
    {"*[S] Pertenece a base de datos CTE", MAT(catalogo, Texto)},
    {"*[S] Aplicacion: F/M", CompletaMaterial},
};

// "NumeroCapasComposicion" must stand before "NumeroCapa", which is its beginning: without a full
// stop the shorter label would take the count line.
constexpr Etiqueta kComposiciones[] = {
    {"*[I] Numero composiciones", [](L& l, int) { (void)l.Entero(); }},
    {"*[S] Aplicacion", Aplicacion},
    {"*[S] NombreComposicion", [](L& l, int) { Composicion(l).Nombre = l.Texto(); }},
    {"*[I] NumeroCapasComposicion", [](L& l, int) { (void)l.Entero(); }},
    {"*[I] NumeroCapa", TipoActual},
    {"*[I] IndiceMaterial", IndiceMaterial},
};

// ---------------- "Pruebas" ----------------

template <int K>
void Nota(L& l, int) {
  // K is the line number as written, 1 to 30, and the array counts from 0. The improvement notes
  // are not touched here.
  l.notas.visitas[K - 1] = l.Texto();
}
// Makes one function per note line, because an action is a plain function pointer and cannot carry
// the line number with it. The sequence 0 to 29 pairs kLineas[0] with Nota<1>, and so on to
// Nota<30>.
template <int... K>
constexpr std::array<Etiqueta, sizeof...(K)> NotasPruebas(std::integer_sequence<int, K...>) {
  // Must hold at least as many texts as the sequence has numbers, since the pack indexes it
  // directly.
  constexpr std::string_view kLineas[] = {
      "*[S] Linea 1",  "*[S] Linea 2",  "*[S] Linea 3",  "*[S] Linea 4",  "*[S] Linea 5",  "*[S] Linea 6",
      "*[S] Linea 7",  "*[S] Linea 8",  "*[S] Linea 9",  "*[S] Linea 10", "*[S] Linea 11", "*[S] Linea 12",
      "*[S] Linea 13", "*[S] Linea 14", "*[S] Linea 15", "*[S] Linea 16", "*[S] Linea 17", "*[S] Linea 18",
      "*[S] Linea 19", "*[S] Linea 20", "*[S] Linea 21", "*[S] Linea 22", "*[S] Linea 23", "*[S] Linea 24",
      "*[S] Linea 25", "*[S] Linea 26", "*[S] Linea 27", "*[S] Linea 28", "*[S] Linea 29", "*[S] Linea 30"};
  // The full stop after the number keeps "Linea 1." out of "Linea 10.".
  return {Etiqueta{kLineas[K], Nota<K + 1>, 0, 0, V20 | V24, Punto::Siempre}...};
}
// The 30 is tied to the size of the visit notes and to the texts above; the three change together.
constexpr auto kPruebas = NotasPruebas(std::make_integer_sequence<int, 30>{});

// Each row views a table with static storage, so the spans stay valid for the whole run. The notes
// section is left out of variant 22, in agreement with its labels, which exclude that variant too.
constexpr Seccion kSecciones[] = {
    {"Datos Generales", kGenerales},
    {"Datos Geograficos/obstaculos remotos", kGeograficos},
    {"Datos Globales", kGlobales},
    {"Puentes Termicos", kPuentes},
    {"Cubiertas", kCubiertas},
    {"Muros", kMuros},
    {"Suelos", kSuelos},
    {"Huecos", kHuecos},
    {"Capas materiales", kCapas},
    {"Composiciones", kComposiciones},
    {"Pruebas", kPruebas, V20 | V24},
};

}  // namespace

// The one way into these tables from outside, everything else here being local to the unit. The
// span needs no owner.
std::span<const Seccion> Secciones() { return kSecciones; }

}  // namespace lector::texto
