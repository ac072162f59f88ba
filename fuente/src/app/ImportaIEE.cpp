/*
 * Turns a report read as XML into the data of a building. LeeInformeIEE copies the building's
 * records, runs one reading step per section of the report and stores the copies back, while zone
 * 0, the U values and the window groups are changed in place. Numbers go through Lector, which
 * holds them to a range and words the messages, and Ranuras merges roofs, facades and some walls
 * of equal thermal data into the few types the project has. CompletaInformeIEE has to follow with
 * the same ResultadoIEE: it resolves the town in the program's tables and then derives and limits
 * the figures. MensajesNoLeidos turns the counters into texts for what did not fit.
 */
#include "app/ImportaIEE.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <span>

#include "app/TablasIEE.h"
#include "dominio/CondicionesUso.h"
#include "dominio/LocalizacionDeTabla.h"
#include "dominio/Provincias.h"
#include "dominio/TablasLocalidades.h"
#include "engine/Cotas.h"
#include "engine/Derivados.h"
#include "funbas/Codigos.h"
#include "funbas/Elementos.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"
#include "project/LimitesImportacion.h"

namespace iee {

using platform::XmlNode;

namespace {

// The quantities of the parameter catalogue a report's numbers are held to, and
// those of its own that the catalogue lacks.
const TFunBas::Parametro& Clave(std::string_view clave) { return *TFunBas::BuscaParametro(clave); }
// Clave dereferences what the catalogue returns, so each key named here must exist in it. The
// references last as long as the catalogue entries.
const TFunBas::Parametro& kU = Clave("CoefU");
const TFunBas::Parametro& kUHueco = Clave("CoefUH");
const TFunBas::Parametro& kArea = Clave("Area");
// A length that cannot be taken is 0, as one the report does not give.
const TFunBas::Parametro& kLongitud = lector::LongitudImportada();
const TFunBas::Parametro& kViviendas = Clave("NViviendas");
const TFunBas::Parametro& kVentanas = Clave("NVentanas");
const TFunBas::Parametro& kFactorSolar = Clave("FSCristal");
const TFunBas::Parametro& kFraccionMarco = Clave("FMarco");

// The codes of a list of the windows page (tightness, fixed shading): far beyond every list,
// and exact in the single precision the project file writes them in.
constexpr TFunBas::Parametro kCodigo{"", "El código", "float", 0.0f, 9998.0f, 0.0f, " "};
// The default of 3 m serves three cases: a text that is no number, a height out of range and,
// through LeeGenerales, a missing or zero one.
constexpr TFunBas::Parametro kAlturaPlanta{"", "La altura entre forjados", "float", 0.0f, 100.0f, 3.0f, " m"};
// A report never holds more equal groups per entry than these.
constexpr TFunBas::Parametro kGrupos{"", "El nº de grupos iguales", "entero", 0.0f, 100.0f, 1.0f, " "};

// Ties a counter to the number of types the project can hold. `texto` starts with a space because
// it is joined straight after a number.
struct Capacidad {
  Contador contador;
  int capacidad;
  const char* texto;
};
// These capacities repeat the limits used in the reading steps and must change with them.
// Adiabatic walls and floors are absent because they are summed into one type, so none is left
// unread.
constexpr Capacidad kCapacidades[] = {
    {NumCubiertasHorizontales, 3, " cubiertas horizontales no leidas"},
    {NumCubiertasInclinadas, 3, " cubiertas inlcinadas no leidas"},
    {NumCubiertasNoHabitables, 2, " cubiertas a locales no habitables no leidas"},
    {NumFachadas, 5, " fachadas no leidas"},
    {NumMurosTerreno, 2, " muros al terreno no leidas"},
    {NumMurosOtroLocal, 2, " muros contacto a otro local no leidas"},
    {NumSuelosExteriores, 2, " suelos exteriores no leidas"},
    {NumSuelosVacioSanitario, 2, " suelos a vacío sanitario no leidas"},
    {NumSuelosNoHabitables, 2, " suelos a local no habitable no leidas"},
    {NumSuelosTerreno, 3, " suelos al terreno no leidas"},
};

// Reading state of one import: the report's numbers, each held to its
// quantity's range as every file is read; what could not be taken as it
// stands is said once per element, attribute and value, with the value taken.
class Lector {
 public:
  // Keeps a reference to the result, so the result must outlive the reader; messages go straight
  // into its list.
  explicit Lector(ResultadoIEE& r) : r_(r) {}

  // What the messages name: the report's element being read ("La fachada n.º 2 del informe").
  void Donde(std::string donde) { donde_ = std::move(donde); }

  // `sinNumero`: what a text that holds no number gives (0, or the default an empty value takes).
  float Num(const XmlNode& n, std::string_view attr, const TFunBas::Parametro& p, float sinNumero = 0.0f) {
    const std::string_view texto = n.attributeView(attr);
    // A missing or empty attribute gives 0 with no message and no range check. Callers that must
    // tell "absent" from 0 test hasAttribute first.
    if (texto.empty()) return 0.0f;
    std::string motivo;
    // Three outcomes follow: a text without a number gives `sinNumero`, a number out of range
    // gives the quantity's default, and the rest is returned as read. The first two leave a
    // message.
    const std::optional<double> v = lector::NumeroInicial(texto, &motivo);
    const std::string que = (donde_.empty() ? std::string("El informe") : donde_) + ": '" + std::string(attr) +
                            "' de '" + n.name() + "' tiene el valor " + lector::Corta(texto);
    if (!v) {
      Aviso(que + (motivo.empty() ? ", que no es un número" : ": " + motivo) + ": se toma " +
            (sinNumero == 0.0f ? std::string("0") : lector::ConUnidad(sinNumero, p)) + ".");
      return sinNumero;
    }
    // Compared in the precision the field keeps: the page's 0,9 is its float.
    const float f = static_cast<float>(*v);
    // The finite test also stops a double too large for a float. A floor height of 250, for
    // example, is outside 0 to 100 and becomes 3.
    if (std::isfinite(f) && f >= p.minimo && f <= p.maximo) return f;
    Aviso(que + ", que no está " + lector::TextoRango(p) + ": se toma " + lector::ConUnidad(p.defecto, p) + ".");
    return p.defecto;
  }
  // After the reading: how many messages on numbers were left out.
  void Cierra() {
    // Reports the messages held back: with 34 of them, 30 were shown and this adds that there are
    // 4 more. It has to run after the last number is read, or the figure would be short.
    if (avisosNumero_ > kMaxAvisos)
      lector::Avisa(r_.Avisos, "Hay " + std::to_string(avisosNumero_ - kMaxAvisos) +
                                   " valores más que no se han podido tomar como están.");
  }
  // A count: a fraction is told, as the pages tell it, and its whole part taken.
  int Entero(const XmlNode& n, std::string_view attr, const TFunBas::Parametro& p) {
    // A count is compared exactly: as a float, 1 000 000 001 would be the end 1e9 and pass.
    const std::optional<double> exacto = lector::NumeroInicial(n.attributeView(attr));
    if (exacto && std::isfinite(*exacto) && (*exacto < p.minimo || *exacto > p.maximo)) {
      const float f = static_cast<float>(*exacto);
      // Handles only a count that rounding to float would bring back into range. One plainly
      // outside, such as 150 equal groups against a limit of 100, goes on to Num, so that it is
      // reported once and not twice.
      if (f >= p.minimo && f <= p.maximo) {
        Aviso((donde_.empty() ? std::string("El informe") : donde_) + ": '" + std::string(attr) + "' de '" + n.name() +
              "' tiene el valor " + lector::Corta(n.attributeView(attr)) + ", que no está " + lector::TextoRango(p) +
              ": se toma " + lector::ConUnidad(p.defecto, p) + ".");
        return static_cast<int>(p.defecto);
      }
    }
    const float v = Num(n, attr, p);
    const int e = lector::Truncado(v);
    // Num may already have replaced the text by a default; the test is on the value kept. A count
    // of 2.7 is told and gives 2.
    if (static_cast<float>(e) != v)
      Aviso((donde_.empty() ? std::string("El informe") : donde_) + ": '" + std::string(attr) + "' de '" + n.name() +
            "' tiene el valor " + lector::Corta(n.attributeView(attr)) + ", que no es un número entero: se toma " +
            std::to_string(e) + ".");
    return e;
  }
  // Sets `destino` from the attribute only when the element carries it.
  void Pon(const XmlNode& n, std::string_view attr, const TFunBas::Parametro& p, float& destino) {
    // Unlike a plain assignment from Num, which would store 0, a missing attribute leaves the
    // value the building already had.
    if (n.hasAttribute(attr)) destino = Num(n, attr, p);
  }
  void Suma(const XmlNode& n, std::string_view attr, const TFunBas::Parametro& p, float& destino) {
    if (n.hasAttribute(attr)) destino += Num(n, attr, p);
  }
  // A transmittance given as the element's text, where the reports give none: told, not read.
  void UEnTexto(const XmlNode& tr) {
    // Speaks up only when the attribute is absent and there is text, so a report in the usual form
    // causes no message.
    if (!tr.isEmpty() && !tr.hasAttribute("valor") && !tr.text().empty())
      lector::Avisa(r_.Avisos, donde_ + ": la transmitancia viene como texto del elemento ('" +
                                   lector::Corta(tr.text()) + "') y no en su atributo 'valor': no se lee.");
  }
  ResultadoIEE& r_;

 private:
  // A damaged report could give a message per number: the first ones say enough.
  static constexpr int kMaxAvisos = 30;
  // Counts each message, shown or not, because Cierra needs the total.
  void Aviso(std::string texto) {
    if (++avisosNumero_ <= kMaxAvisos) lector::Avisa(r_.Avisos, std::move(texto));
  }
  // Stays in force until the next call to Donde. A step that forgets to set it would have its
  // messages name the element read before.
  std::string donde_;
  int avisosNumero_ = 0;
};

// Slots of one element kind, filled by U value: an element equal to an open
// slot's U joins it, another opens the next slot while there is one, and the
// rest are not read. The counter is the slots opened plus the elements not read.
template <class Clave>
struct Ranuras {
  // Room for the largest use, the five facades: `capacidad` must not exceed this size, since
  // Coloca indexes the array up to it.
  std::array<Clave, 5> claves{};
  int abiertas = 0;
  int capacidad = 0;

  // Slot index and whether the element opened it; nullopt when not read.
  std::optional<std::pair<int, bool>> Coloca(const Clave& clave, int& contador) {
    // Keys are compared exactly, so 0.50 and 0.51 are two types. The search covers open slots
    // only; the unused ones hold default keys that could match by chance.
    for (int i = 0; i < abiertas; ++i)
      if (claves[static_cast<std::size_t>(i)] == clave) return std::pair{i, false};
    // Counted before the capacity test on purpose: with 3 slots and the U values 0.5, 0.6, 0.5,
    // 0.7, 0.8, 0.8 the counter ends at 5, which is 3 types plus 2 elements not read.
    ++contador;
    if (abiertas >= capacidad) return std::nullopt;
    claves[static_cast<std::size_t>(abiertas)] = clave;
    // The index returned is the one before the increment, while `abiertas` already counts the new
    // slot.
    return std::pair{abiertas++, true};
  }
};

// Writes the U value of a composition found by its slot name. The layers, if the building has
// them, are not touched here.
void PonU(Edificio& e, const char* slot, float u) { e.GetComposicion(TFunBas::IndiceElemento(slot))->U = u; }

// Area of a slot: replaced when the element opened it, added when it joined it.
void Area(Lector& l, const XmlNode& n, std::string_view attr, float& destino, bool abre) {
  // Opening a slot must replace, because the field may still hold an area of the building from
  // before the import; adding there would mix the two.
  if (abre)
    l.Pon(n, attr, kArea, destino);
  else
    l.Suma(n, attr, kArea, destino);
}

// Everything a step works on.
struct Trabajo {
  // `e` and `zona` are the building itself, so changes to them show at once. The records from `dg`
  // to `con` are copies owned by LeeInformeIEE and reach the building only when it sets them back.
  Edificio& e;
  Recinto& zona;
  DatosGenerales& dg;
  Localizacion& loc;
  ObstaculosRemotos& obs;
  Ventilacion& vent;
  Construccion& con;
  ResultadoIEE& r;
  Lector& l;
  // Gives a reference into the result, so a step can pass the counter on to Coloca or increase it
  // directly.
  int& Cuenta(Contador c) { return r.Contadores[static_cast<std::size_t>(c)]; }
};

// ---------------- general, inspector and dwelling data ----------------

struct TitulacionFila {
  // `informe` is matched byte for byte, accents included, which is why one title can need two
  // rows. `programa` is the text stored in the project.
  std::string_view informe;
  std::string_view programa;
};
constexpr TitulacionFila kTitulaciones[] = {
    {"APAREJADOR", "Aparejador"},
    {"ARQUITECTO", "Arquitecto"},
    {"ARQUITECTO TECNICO", "Arquitecto técnico"},
    {"ARQUITECTO TÉCNICO", "Arquitecto técnico"},
    {"INGENIERO AERONAUTICO", "Ingeniero Aeronáutico"},
    {"INGENIERO AGRONOMO", "Ingeniero Agrónomo"},
    {"INGENIER DE CAMINOS, CANALES Y PUERTOS", "Ingeniero de Caminos, Canales y Puertos"},
    {"INGENIERO DE EDIFICACION", "Ingeniero de Edificación"},
    {"INGENIERO INDUSTRIAL", "Ingeniero Industrial"},
    {"INGENIERO DE MINAS", "Ingeniero de Minas"},
    {"INGENIERO DE MONTES", "Ingeniero de Montes"},
    {"INGENIERO NAVAL Y OCEANICO", "Ingeniero Naval y Oceánico"},
    {"INGENIERO DE TELECOMUNICACION", "Ingeniero de Telecomunicación"},
    {"INGNIERO TECNICO AERONAUTICO", "Ingeniero Técnico Aeronáutico"},
    {"INGENIERO TECNICO AGRICOLA", "Ingeniero Técnico Agrícola"},
    {"INGENIERO TECNICO FORESTAL", "Ingeniero Técnico Forestal"},
    {"INGENIEERO TECNICO INDUSTRIAL", "Ingeniero Técnico Industrial"},
    {"INGENIERO TECNICO DE MINAS", "Ingeniero Técnico de Minas"},
    {"INGENIERO TECNICO NAVAL", "Ingeniero Técnico Naval"},
    {"INGENIERO TECNICO DE OBRAS PUBLICAS", "Ingeniero Técnico de Obras Públicas"},
    {"INGENIERO TECNICO TELECOMUNICACION", "Ingeniero Técnico Telecomunicación"},
    {"INENIERO TECNICO TOPOGRAFO", "Ingeniero Técnico Topógrafo"},
    {"OTROS", "Otros"},
};

// A file that is not XML gives an empty title instead of its name.
std::string TituloDeRuta(const std::filesystem::path& ruta) {
  return EsFicheroXml(ruta) ? ruta.stem().string() : std::string();
}

// True when the report's tables name the town of one of their provinces.
bool LocalidadEnTablas(std::string_view provincia, std::string_view municipio) {
  for (const FilaLocalidadIEE& f : FilasLocalidadesIEE(provincia))
    if (f.informe == municipio) return true;
  return false;
}

void AvisaCapital(ResultadoIEE& r, const char* quien, std::string_view provincia, std::string_view municipio,
                  const std::string& tomada) {
  // An empty `tomada` means that LocalidadIEE has no table for the province, so no capital was put
  // in place of the town and there is nothing to tell.
  if (tomada.empty() || LocalidadEnTablas(provincia, municipio)) return;
  lector::Avisa(r.Avisos, (municipio.empty() ? "El informe no da el municipio " + std::string(quien)
                                             : "El municipio '" + lector::Corta(municipio) + "' " + quien +
                                                   " no está en la tabla de municipios del informe (se escriben en "
                                                   "mayúsculas, como el informe)") +
                              ": se toma " + tomada +
                              ", la capital de la provincia. Compruebe la localidad en la "
                              "página de título.");
}

void LeeGenerales(Trabajo& t, const XmlNode& raiz, const std::filesystem::path& ruta) {
  Lector& l = t.l;
  t.dg.Modo_trabajo = ModoTrabajo::Existente;
  t.dg.Modo_Vision = "Simplificado";
  // Provisional: the number of dwellings decides the type once the dwelling types are read.
  t.dg.Tipologia_edificio = 1;

  const XmlNode datosGenerales = raiz.child("datos_generales");
  const XmlNode edificio = datosGenerales.child("datos_edificio");
  // The date in the file's own form, whatever the system's: the control shows it when valid.
  const std::string fecha = edificio.attribute("fecha_inspeccion");
  // Three cases: a valid date is stored in the result and the record, an unreadable one is told,
  // and an empty one passes silently. The last two keep the project's date.
  if (const auto f = platform::readDate(fecha)) {
    t.r.Fecha = platform::formatDateShort(*f);
    t.dg.Fecha = *t.r.Fecha;
  } else if (!fecha.empty()) {
    lector::Avisa(t.r.Avisos, "La fecha de inspección '" + lector::Corta(fecha) +
                                  "' no es una fecha válida (dd/mm/aaaa): se conserva la fecha del proyecto.");
  }
  t.dg.Edificio_Titulo = TituloDeRuta(ruta);

  const XmlNode info = raiz.child("portada").child("infoadtva");
  t.dg.Edificio_Direccion = info.attribute("direccion") + " " + info.attribute("numero");
  t.dg.Edificio_CP = info.attribute("cp");
  t.dg.AnoConstruccion = info.attribute("fechaconstruccion");
  t.dg.ReferenciaCatastral = info.attribute("ref_catastral");
  t.dg.NormativaVigente = info.attribute("legislacion");

  const XmlNode ins = raiz.child("portada").child("inspector");
  t.dg.Certificador_Nombre = ins.attribute("nombre") + " " + ins.attribute("apellido1") + " ";
  t.dg.Certificador_NIF = ins.attribute("nif");
  // Presence is passed apart from the text because a missing title takes a default, while an
  // unknown one is kept as written.
  t.dg.Certificador_Profesion = TitulacionIEE(ins.hasAttribute("titulacion"), ins.attributeView("titulacion"));
  t.dg.Certificador_Direccion = ins.attribute("domicilio");
  t.dg.Certificador_Localidad = ins.attribute("municipio");
  t.dg.Certificador_Provincia = ins.attribute("provincia");
  t.r.ProvinciaCertificador = ProvinciaIEE(t.dg.Certificador_Provincia);
  // Empty outside the three provinces with tables; CompletaInformeIEE then looks up the town as
  // the report writes it.
  t.r.LocalidadCertificador = LocalidadIEE(t.dg.Certificador_Provincia, t.dg.Certificador_Localidad);
  t.dg.Certificador_CP = ins.attribute("cp");
  t.dg.Certificador_Colegio_Profesional = ins.attribute("colegioprofesional");
  t.dg.Certificador_Telefono = ins.attribute("telefonofijo");
  t.dg.Certificador_Movil = ins.attribute("telefonomovil");
  t.dg.Certificador_email = ins.attribute("email");

  t.loc.Provincia = ProvinciaIEE(info.attributeView("provincia"));
  // Also empty outside those three provinces, which is the sign for CompletaInformeIEE to fall
  // back on `MunicipioInforme`.
  t.loc.Ciudad = LocalidadIEE(info.attributeView("provincia"), info.attributeView("municipio"));
  // A town the report's tables do not hold gives its province's capital: the user must know.
  AvisaCapital(t.r, "del edificio", info.attributeView("provincia"), info.attributeView("municipio"), t.loc.Ciudad);
  AvisaCapital(t.r, "del certificador", t.dg.Certificador_Provincia, t.dg.Certificador_Localidad,
               t.r.LocalidadCertificador);
  t.r.Provincia = t.loc.Provincia;
  t.r.Localidad = t.loc.Ciudad;
  // The names as the report writes them are kept beside the converted ones: the later lookup needs
  // the town and the messages quote both.
  t.r.ProvinciaInforme = info.attribute("provincia");
  t.r.MunicipioInforme = info.attribute("municipio");

  // Dwelling types. Each code A to F present takes the next typology of the
  // record in code order, so the typologies in use are the first ones and
  // none is left with stale counts.
  const XmlNode tipos = edificio.child("tipos_vivienda");
  // Position 0 is code A and position 5 code F, so walking the array gives code order whatever the
  // order in the report. Types with other codes wait in `otros` and are added after them.
  std::array<std::optional<TipologiaVivienda>, 6> porCodigo;
  std::vector<TipologiaVivienda> otros;
  // The floor area is built up again from the dwelling types, so the building's former figure must
  // be cleared first.
  t.zona.Suelo_habitable_m2 = 0;
  float viviendas = 0;
  for (int i = 0, n = tipos.childCount(); i < n; ++i) {
    const XmlNode tipo = tipos.child(i);
    const std::string codigo = tipo.attribute("codigo");
    const std::string cual = "El tipo de vivienda " +
                             (codigo.empty() ? "n.º " + std::to_string(i + 1) : "'" + lector::Corta(codigo) + "'") +
                             " del informe";
    l.Donde(cual);
    // The floor area counts the dwellings the typology keeps.
    auto numero = static_cast<float>(l.Entero(tipo, "numero", kViviendas));
    const float superficie = l.Num(tipo, "superficie", kArea);
    // Held as the page holds each figure: so many dwellings are no building the program can rate.
    if (static_cast<double>(numero) * superficie > kArea.maximo) {
      lector::Avisa(t.r.Avisos, cual + " da " + TFunBas::FormatoGeneral(numero) +
                                    (numero == 1.0f ? " vivienda de " : " viviendas de ") +
                                    lector::ConUnidad(superficie, kArea) + ", más de " +
                                    lector::ConUnidad(kArea.maximo, kArea) +
                                    " de superficie habitable: no se lee; revise su número de viviendas.");
      // Zeroing the count removes the area and the dwellings together. The type still takes a
      // typology, with no dwellings in it.
      numero = 0;
    }
    // Uses the whole number of dwellings that Entero kept: "2.7" dwellings of 80 m2 add 160 m2,
    // not 216.
    t.zona.Suelo_habitable_m2 += numero * superficie;
    // Every type keeps its dwellings, as it keeps its floor area: a code other than A to F
    // is a typology of its own, and a code given twice adds to the first (all typologies
    // have the same rooms), each told.
    const int viviendasTipo = lector::Truncado(numero);
    // The length is tested before the character is read, so an empty code goes to the other
    // branch.
    if (codigo.size() == 1 && codigo[0] >= 'A' && codigo[0] <= 'F') {
      std::optional<TipologiaVivienda>& t0 = porCodigo[static_cast<std::size_t>(codigo[0] - 'A')];
      if (t0) {
        t0->N_viviendas = lector::Truncado(static_cast<float>(t0->N_viviendas) + static_cast<float>(viviendasTipo));
        lector::Avisa(t.r.Avisos, "El código de tipo de vivienda '" + codigo +
                                      "' se repite en el informe: se suman sus viviendas a las del primero.");
      } else {
        t0 = TipologiaVivienda{viviendasTipo, 2, 1, 2};
      }
    } else {
      otros.push_back(TipologiaVivienda{viviendasTipo, 2, 1, 2});
      lector::Avisa(t.r.Avisos,
                    cual + " tiene un código que no es ninguno de 'A' a 'F': " +
                        (viviendasTipo == 1 ? std::string("se lee su vivienda")
                                            : "se leen sus " + std::to_string(viviendasTipo) + " viviendas") +
                        " como una tipología más; revise las tipologías de vivienda.");
    }
    // A running total over the types, independent of how they are spread over the typologies; it
    // is used below to choose the building type.
    viviendas = static_cast<float>(lector::Truncado(viviendas + numero));
  }
  // Counts the typologies filled so far and is also the next free index. Codes A and C plus an
  // unknown code fill 0, 1 and 2.
  int k = 0;
  std::vector<TipologiaVivienda> todas;
  for (const auto& tipo : porCodigo)
    if (tipo) todas.push_back(*tipo);
  todas.insert(todas.end(), otros.begin(), otros.end());
  for (const TipologiaVivienda& tipo : todas) {
    // The record holds six typologies: those beyond go with the last, of the same rooms.
    if (k == static_cast<int>(t.vent.Tipologias.size())) {
      TipologiaVivienda& ultima = t.vent.Tipologias.back();
      ultima.N_viviendas =
          lector::Truncado(static_cast<float>(ultima.N_viviendas) + static_cast<float>(tipo.N_viviendas));
      continue;
    }
    t.vent.Tipologias[static_cast<std::size_t>(k++)] = tipo;
  }
  if (todas.size() > t.vent.Tipologias.size())
    lector::Avisa(t.r.Avisos, "El informe da " + std::to_string(todas.size()) +
                                  " tipos de vivienda y el proyecto guarda 6 tipologías: las viviendas de los tipos "
                                  "que siguen al sexto se suman a la sexta tipología.");
  // The index of the last typology in use, not a count: three types give 2. A report with no types
  // gives 0, never -1.
  t.vent.IndiceTipologias = std::max(k - 1, 0);
  // Fewer than two dwellings make type 0, two or more type 1.
  t.dg.Tipologia_edificio = viviendas < 2 ? 0 : 1;
  t.dg.TipoVentilacion2 = "Hibrida";

  l.Donde("Los datos del edificio del informe");
  float altura = l.Num(edificio, "altura_forjados", kAlturaPlanta, kAlturaPlanta.defecto);
  // Num returns 0 for a missing height, and a zero height would give a building without volume.
  // With the default, 100 m2 of floor give 300 m3.
  if (altura == 0) altura = kAlturaPlanta.defecto;
  t.zona.Volumen_total_m3 = t.zona.Suelo_habitable_m2 * altura;

  const XmlNode obstaculos = datosGenerales.child("obstaculos");
  l.Donde("Los obstáculos del informe");
  // The order of the names is the order of `Valores`, so the two must be kept in step. An obstacle
  // the report does not give keeps the building's figure.
  static constexpr const char* kObstaculos[10] = {"HO", "DO", "HSO", "DSO", "HS", "DS", "HSE", "DSE", "HE", "DE"};
  for (std::size_t i = 0; i < 10; ++i) l.Pon(obstaculos, kObstaculos[i], kLongitud, t.obs.Valores[i]);

  const XmlNode escalera = raiz.child("escaleras").child("escalera");
  l.Donde("La escalera del informe");
  t.con.NPlantasSobreRasante = l.Entero(escalera, "plantas_sobre_rasante", Clave("PlantasSobreRasante"));
  t.con.NPlantasBajoRasante = l.Entero(escalera, "plantas_bajo_rasante", Clave("PlantasBajoRasante"));

  // The ventilation rate is set here and not taken from the report; the setting after it turns off
  // its calculation.
  t.vent.nrenovventilacion = 0.63f;
  t.vent.Calcular_Renov_h_segun_HS3 = "No";
}

// ---------------- roofs ----------------

// A roof joining the type of an equal U is told, by the type the roofs page shows: its
// area is no longer its own.
void Sumada(Trabajo& t, const char* clase, int indice, int tipo) {
  lector::Avisa(t.r.Avisos, "La cubierta n.º " + std::to_string(indice + 1) + " del informe (" + clase +
                                ") tiene la misma transmitancia que la cubierta " + clase + " tipo " +
                                std::to_string(tipo + 1) +
                                " de la página de cubiertas: su área se suma a la de ese tipo.");
}

// Sorts the roofs by `situacion`. Flat and inclined ones are merged by U value through Ranuras,
// whereas those to non-habitable spaces are never merged and take one slot each. Roofs without
// `situacion` or with another text are passed over, and a flat roof without a U value is not even
// counted.
void LeeCubiertas(Trabajo& t, const XmlNode& raiz) {
  Lector& l = t.l;
  Ranuras<float> planas{.capacidad = 3};
  // An inclined roof may come without a U value: such roofs share the slot of
  // the first roof without one.
  Ranuras<std::optional<float>> inclinadas{.capacidad = 3};
  int& nPlanas = t.Cuenta(NumCubiertasHorizontales);
  int& nInclinadas = t.Cuenta(NumCubiertasInclinadas);
  int& nOtras = t.Cuenta(NumCubiertasNoHabitables);
  static constexpr const char* kPlanas[3] = {"TechoExt1", "TechoExt2", "TechoExt3"};
  static constexpr const char* kInclinadas[3] = {"TechoInc1", "TechoInc2", "TechoInc3"};
  // For each of the two roofs to a non-habitable space, the first slot is the ceiling below that
  // space and the second the roof above it.
  static constexpr const char* kOtras[2][2] = {{"TechoVent1", "TechoVent2"}, {"TechoVent3", "TechoVent4"}};

  const XmlNode cubiertas = raiz.child("cubiertas");
  for (int i = 0, n = cubiertas.childCount(); i < n; ++i) {
    const XmlNode c = cubiertas.child(i);
    if (!c.hasAttribute("situacion")) continue;
    l.Donde("La cubierta n.º " + std::to_string(i + 1) + " del informe");
    l.UEnTexto(c.child("transmitancia"));
    const std::string_view situacion = c.attributeView("situacion");
    if (situacion == "CONTACTO_EXTERIOR_PLANA") {
      const XmlNode tr = c.child("transmitancia");
      if (!tr.hasAttribute("valor")) continue;
      const float u = l.Num(tr, "valor", kU);
      if (const auto sitio = planas.Coloca(u, nPlanas)) {
        const auto [k, abre] = *sitio;
        // Only the roof that opens the type writes the U value; one that joins has the same by
        // definition.
        if (abre) PonU(t.e, kPlanas[k], u);
        if (!abre) Sumada(t, "horizontal", i, k);
        const XmlNode a = c.child("area_cubierta");
        Area(l, a, "area_total", t.zona.AreaCubiertaHzSol[static_cast<std::size_t>(k)], abre);
        Area(l, a, "area_sombra", t.zona.AreaCubiertaHzSombra[static_cast<std::size_t>(k)], abre);
      }
      // An index, so three open types give 2. A roof without a free slot leaves it unchanged,
      // since `abiertas` does not grow.
      t.con.UltimoTipoCubiertaHz = planas.abiertas - 1;
    } else if (situacion == "CONTACTO_EXTERIOR_INCLINADA") {
      const XmlNode tr = c.child("transmitancia");
      // No value is kept distinct from a value of 0, so a roof without a U never joins one that
      // gives 0. When such a roof opens a type, the composition keeps the U it had.
      std::optional<float> u;
      if (tr.hasAttribute("valor")) u = l.Num(tr, "valor", kU);
      if (const auto sitio = inclinadas.Coloca(u, nInclinadas)) {
        const auto [k, abre] = *sitio;
        if (abre && u) PonU(t.e, kInclinadas[k], *u);
        if (!abre) Sumada(t, "inclinada", i, k);
        auto& sol = t.zona.AreaCubiertaIncl[static_cast<std::size_t>(k)];
        auto& sombra = t.zona.AreaCubiertaInclSombra[static_cast<std::size_t>(k)];
        // The inclined roof comes split by orientation in its children, each one marked by
        // `indice`.
        for (int j = 0, m = c.childCount(); j < m; ++j) {
          const XmlNode parte = c.child(j);
          const std::string_view indice = parte.attributeView("indice");
          // Filters out children that are no orientation, such as the transmittance, and keeps the
          // array index within its six places.
          if (indice.size() != 1 || indice[0] < '1' || indice[0] > '6') continue;
          // '1' to '6' become 0 to 5, the order N, O, SO, S, SE, E that OrientacionLucernario also
          // uses.
          const auto o = static_cast<std::size_t>(indice[0] - '1');
          Area(l, parte, "area_total", sol[o], abre);
          Area(l, parte, "area_sombra", sombra[o], abre);
        }
      }
      t.con.UltimoTipoCubiertaIncl = inclinadas.abiertas - 1;
    } else if (situacion == "CONTACTO_NO_HABITABLE") {
      // Counted before the limit is tested, so the third and later ones are known to
      // MensajesNoLeidos although their data are not read.
      const int g = nOtras++;
      if (g >= 2) {
        t.con.UltimoTipoCubiertaOtra = 1;
        continue;
      }
      // The two U values are told apart by position as well as by text: the first child with
      // `estimado` is the ceiling, the second the roof above. An empty text is accepted on its
      // position alone.
      int estimados = 0;
      std::optional<float> primeraU;
      for (int j = 0, m = c.childCount(); j < m; ++j) {
        const XmlNode parte = c.child(j);
        if (parte.hasAttribute("indice")) {
          // Index 7 holds the area towards the non-habitable space, index 8 the outer area of that
          // space.
          const std::string_view indice = parte.attributeView("indice");
          if (indice == "7")
            t.zona.AreaCubiertaVentilada[static_cast<std::size_t>(g)] = l.Num(parte, "area_total", kArea);
          if (indice == "8")
            t.zona.AreaCubiertaBuhardillaExt[static_cast<std::size_t>(g)] = l.Num(parte, "area_total", kArea);
        }
        if (parte.hasAttribute("estimado")) {
          ++estimados;
          const std::string_view est = parte.attributeView("estimado");
          if (estimados == 1 && (est == "Habitable/No habitable" || est.empty())) {
            primeraU = l.Num(parte, "valor", kU);
            PonU(t.e, kOtras[g][0], *primeraU);
          } else if (estimados == 2 && (est == "No habitable/Exterior" || est.empty())) {
            float u = l.Num(parte, "valor", kU);
            // A roof of 0 takes the ceiling's value: a ceiling of 1.2 followed by 0 stores 1.2 in
            // both slots. Without a ceiling value the 0 stays.
            if (u == 0 && primeraU) u = *primeraU;
            PonU(t.e, kOtras[g][1], u);
          }
        }
        t.con.Renovacion_Buhardilla[static_cast<std::size_t>(g)] = 1;
      }
      // The last type index is raised only when the second roof arrives; a single one leaves the
      // record as it was.
      if (g == 1) t.con.UltimoTipoCubiertaOtra = 1;
    }
  }
}

// ---------------- facades ----------------

void LeeFachadas(Trabajo& t, const XmlNode& raiz) {
  Lector& l = t.l;
  // Up to five wall types. As with flat roofs, a facade without a U value is left out and not
  // counted.
  Ranuras<float> muros{.capacidad = 5};
  int& contador = t.Cuenta(NumFachadas);
  static constexpr const char* kTotal[6] = {"NorteTotal", "OesteTotal",   "SurOesteTotal",
                                            "SurTotal",   "SurEsteTotal", "EsteTotal"};
  // There is no north entry here, so position 0 is west, while in the array of totals position 0
  // is north. An orientation therefore has different indices in AreaMuroExt and AreaMuroExtVar.
  static constexpr const char* kPrimer[5] = {"OestePrimer", "SurOestePrimer", "SurPrimer", "SurEstePrimer",
                                             "EstePrimer"};
  const XmlNode fachadas = raiz.child("fachadas");
  for (int i = 0, n = fachadas.childCount(); i < n; ++i) {
    const XmlNode f = fachadas.child(i);
    const XmlNode tr = f.child("transmitancia");
    l.Donde("La fachada n.º " + std::to_string(i + 1) + " del informe");
    l.UEnTexto(tr);
    if (tr.hasAttribute("valor")) {
      const float u = l.Num(tr, "valor", kU);
      if (const auto sitio = muros.Coloca(u, contador)) {
        const auto [k, abre] = *sitio;
        const auto kk = static_cast<std::size_t>(k);
        if (abre) t.e.GetComposicion(k)->U = u;  // MuroExt1..5 are slots 0..4
        // Every area key is optional: one that is missing leaves its field.
        const XmlNode a = f.child("area_fachada");
        for (std::size_t o = 0; o < 6; ++o) Area(l, a, kTotal[o], t.zona.AreaMuroExt[kk][o], abre);
        for (std::size_t o = 0; o < 5; ++o) Area(l, a, kPrimer[o], t.zona.AreaMuroExtVar[kk][o], abre);
      }
    }
    // Stands outside the test, so it is set for each facade; as long as none has given a U value
    // it is -1.
    t.con.UltimoTipoMuroExt = muros.abiertas - 1;
  }
}

// ---------------- walls, floors and ceilings ----------------

struct ClaveTerreno {
  // The depth is part of the key because it is stored once per type: two walls of equal U at 1 m
  // and 2 m must not share a slot.
  float profundidad = 0, u = 0;
  friend bool operator==(const ClaveTerreno&, const ClaveTerreno&) = default;
};
struct ClaveLocal {
  // The outer area of the space is in the key too. Walls that join therefore face the same outer
  // area, and only their contact area is added, not the outer one a second time.
  float areaExt = 0, uHab = 0, uExt = 0;
  friend bool operator==(const ClaveLocal&, const ClaveLocal&) = default;
};

void LeeMuros(Trabajo& t, const XmlNode& raiz) {
  Lector& l = t.l;
  Ranuras<ClaveTerreno> terreno{.capacidad = 2};
  Ranuras<ClaveLocal> local{.capacidad = 2};
  static constexpr const char* kTerreno[2] = {"MuroTerr1", "MuroTerr2"};
  // One row per type: the wall towards the space first, then the external wall of that space.
  static constexpr const char* kLocal[2][2] = {{"MuroOtro3", "MuroExt6"}, {"MuroOtro7", "MuroExt7"}};
  const XmlNode muros = raiz.child("muros");
  for (int i = 0, n = muros.childCount(); i < n; ++i) {
    const XmlNode m = muros.child(i);
    if (!m.hasAttribute("situacion")) continue;
    l.Donde("El muro n.º " + std::to_string(i + 1) + " del informe");
    l.UEnTexto(m.child("transmitancia"));
    const std::string_view situacion = m.attributeView("situacion");
    const XmlNode a = m.child("area_muro");
    if (situacion == "ADIABATICO") {
      // The counter only marks whether one was read: the first area replaces the building's, the
      // later ones add to it. Walls of 20 and 15 m2 end as a single one of 35 m2 with a U of 1.
      int& c = t.Cuenta(NumMurosAdiabaticos);
      if (c == 0) {
        t.zona.AreaMuroAdiabatico[0] = l.Num(a, "adiabatico", kArea);
        PonU(t.e, "MuroOtro1", 1.0f);
        c = 1;
      } else {
        t.zona.AreaMuroAdiabatico[0] += l.Num(a, "adiabatico", kArea);
      }
    } else if (situacion == "CONTACTO_TERRENO") {
      // A missing depth or U value counts as 0 in the key, so walls lacking both share one type.
      const ClaveTerreno clave{l.Num(a, "dim_muro", kLongitud), l.Num(m.child("transmitancia"), "valor", kU)};
      const float area = l.Num(a, "contacto_terreno", kArea);
      if (const auto sitio = terreno.Coloca(clave, t.Cuenta(NumMurosTerreno))) {
        const auto [k, abre] = *sitio;
        const auto kk = static_cast<std::size_t>(k);
        if (abre) {
          t.zona.AreaMuroTerreno[kk] = area;
          t.con.Profundidad_muro_enterrado_m[kk] = clave.profundidad;
          PonU(t.e, kTerreno[k], clave.u);
          // Ground walls and walls to other spaces share this index: a second type of either kind
          // raises it to 1.
          if (k == 1) t.con.UltimoTipoMuroOtro = 1;
        } else {
          t.zona.AreaMuroTerreno[kk] += area;
        }
      }
    } else if (situacion == "CONTACTO_NO_HABITABLE") {
      // Each wall's key starts empty: a surface it does not give has no U.
      ClaveLocal clave{l.Num(a, "contacto_no_habitable", kArea), 0, 0};
      // A surface that is absent has 0 in the key, but these flags stop that 0 from being written
      // as a U value: the composition keeps the one it had.
      bool hayHab = false, hayExt = false;
      for (int j = 0, q = m.childCount(); j < q; ++j) {
        const XmlNode h = m.child(j);
        const std::string_view est = h.attributeView("estimado");
        // Other children, such as the areas, carry no `estimado` and are passed over.
        if (!h.hasAttribute("estimado")) continue;
        if (est == "Habitable/No habitable") clave.uHab = l.Num(h, "valor", kU), hayHab = true;
        if (est == "No habitable/Exterior") clave.uExt = l.Num(h, "valor", kU), hayExt = true;
      }
      const float contacto = l.Num(a, "contacto_habitable", kArea);
      if (const auto sitio = local.Coloca(clave, t.Cuenta(NumMurosOtroLocal))) {
        const auto [k, abre] = *sitio;
        const auto kk = static_cast<std::size_t>(k);
        if (abre) {
          t.zona.AreaMuroOtroLocal[kk] = contacto;
          t.zona.AreaMuroOtroLocalExt[kk] = clave.areaExt;
          if (hayHab) PonU(t.e, kLocal[k][0], clave.uHab);
          if (hayExt) PonU(t.e, kLocal[k][1], clave.uExt);
          t.con.Renovacion_Otro_Local[kk] = 1;
          if (k == 1) t.con.UltimoTipoMuroOtro = 1;
        } else {
          t.zona.AreaMuroOtroLocal[kk] += contacto;
        }
      }
    }
  }
}

// Floors are not merged by U value as walls are: each one takes the next slot of its kind. Those
// past the last slot only raise the counter. Adiabatic floors are the exception and are summed
// into one.
void LeeSuelos(Trabajo& t, const XmlNode& raiz) {
  Lector& l = t.l;
  const XmlNode suelos = raiz.child("suelos");
  // Floors of the three "other floor" kinds: from the second of a kind on, two types are in use.
  auto otroTipo = [&t](int antes) {
    if (antes > 0) t.con.UltimoTipoSueloOtro = 1;
  };
  for (int i = 0, n = suelos.childCount(); i < n; ++i) {
    const XmlNode s = suelos.child(i);
    if (!s.hasAttribute("situacion")) continue;
    l.Donde("El suelo n.º " + std::to_string(i + 1) + " del informe");
    l.UEnTexto(s.child("transmitancia"));
    const std::string_view situacion = s.attributeView("situacion");
    const XmlNode a = s.child("area_suelo");
    const XmlNode tr = s.child("transmitancia");
    if (situacion == "ADIABATICO") {
      // Same scheme as the adiabatic walls: the first area replaces, the next ones add, and the
      // counter stays at 1.
      int& c = t.Cuenta(NumSuelosAdiabaticos);
      if (c == 0) {
        t.zona.AreaSueloAdiabatico[0] = l.Num(a, "area", kArea);
        PonU(t.e, "SueloOtro2", 1.0f);
        c = 1;
      } else {
        t.zona.AreaSueloAdiabatico[0] += l.Num(a, "area", kArea);
      }
    } else if (situacion == "CONTACTO_AMBIENTE_EXTERIOR") {
      int& c = t.Cuenta(NumSuelosExteriores);
      // `k` is the slot of this floor and the counter moves on whether or not there is room. Three
      // outdoor floors fill slots 0 and 1 and leave the counter at 3, so one is reported as not
      // read.
      const int k = c++;
      if (k < 2) {
        t.zona.AreaSueloExt[static_cast<std::size_t>(k)] = l.Num(a, "area", kArea);
        PonU(t.e, k == 0 ? "SueloExt1" : "SueloExt2", l.Num(tr, "valor", kU));
      }
      otroTipo(k);
    } else if (situacion == "CONTACTO_VACIO_SANITARIO") {
      int& c = t.Cuenta(NumSuelosVacioSanitario);
      const int k = c++;
      if (k < 2) {
        t.zona.AreaSueloVacioSanitario[static_cast<std::size_t>(k)] = l.Num(a, "area", kArea);
        t.zona.PerimetroVacioSanitario[static_cast<std::size_t>(k)] = l.Num(a, "perimetro", kLongitud);
        PonU(t.e, k == 0 ? "SueloOtro1" : "SueloOtro3", l.Num(tr, "valor", kU));
      }
      otroTipo(k);
    } else if (situacion == "CONTACTO_NO_HABITABLE") {
      int& c = t.Cuenta(NumSuelosNoHabitables);
      const int k = c++;
      if (k < 2) {
        const auto kk = static_cast<std::size_t>(k);
        // Areas are recognised by `elemento` and U values by `estimado`. The two tests are
        // independent because one child may carry both attributes.
        for (int j = 0, q = s.childCount(); j < q; ++j) {
          const XmlNode h = s.child(j);
          if (h.hasAttribute("area")) {
            const std::string_view elemento = h.attributeView("elemento");
            if (elemento == "CONTACTO_NO_HABITABLE_HAB") t.zona.AreaSueloOtroLocal[kk] = l.Num(h, "area", kArea);
            if (elemento == "CONTACTO_NO_HABITABLE_EXT") t.zona.AreaSueloOtroLocalExt[kk] = l.Num(h, "area", kArea);
          }
          if (h.hasAttribute("estimado")) {
            const std::string_view est = h.attributeView("estimado");
            if (est == "Habitable/No habitable" || (k == 1 && est.empty()))
              PonU(t.e, k == 0 ? "SueloVent1" : "SueloVent3", l.Num(h, "valor", kU));
            // The envelope of the space below is stored among the external walls, in slots of its
            // own beyond those of the facades and of the spaces beside the dwelling.
            if (est == "No habitable/Exterior") PonU(t.e, k == 0 ? "MuroExt8" : "MuroExt9", l.Num(h, "valor", kU));
          }
          t.con.Renovacion_Otro_Local_suelo[kk] = 1;
        }
      }
      otroTipo(k);
    } else if (situacion == "CONTACTO_TERRENO") {
      int& c = t.Cuenta(NumSuelosTerreno);
      const int k = c++;
      if (k < 3) {
        const auto kk = static_cast<std::size_t>(k);
        static constexpr const char* kSlots[3] = {"SueloTerr1", "SueloTerr2", "SueloTerr3"};
        t.zona.AreaSueloTerreno[kk] = l.Num(a, "area", kArea);
        t.zona.PerimetroSueloTerreno[kk] = l.Num(a, "perimetro", kLongitud);
        t.con.Profundidad_suelo_enterrado_m[kk] = l.Num(a, "profundidad", kLongitud);
        float u = l.Num(tr, "valor", kU);
        // A floor on the ground with a missing or zero U value is given 1.5 here, unlike the other
        // floors, which store the 0.
        if (u == 0) u = 1.5f;
        PonU(t.e, kSlots[k], u);
        t.con.Tipo_aislamiento_suelo[kk] = "SinAislamiento";
      }
      // The slots end at index 2, so the third and the fourth floor both give 2. With a single
      // floor the index is not touched.
      if (k >= 1) t.con.UltimoTipoSueloTerreno = std::min(k, 2);
    }
  }
}

void LeeTechos(Trabajo& t, const XmlNode& raiz) {
  const XmlNode techos = raiz.child("techos");
  // The ceilings are summed into the first adiabatic roof, replacing its area even when the report
  // has none and the sum is 0.
  float suma = 0;
  int conAreas = 0;
  for (int i = 0, n = techos.childCount(); i < n; ++i) {
    // Each ceiling's own area: on the ceiling itself, or on its first child that has one.
    const XmlNode techo = techos.child(i);
    t.l.Donde("El techo n.º " + std::to_string(i + 1) + " del informe");
    // The search starts from the ceiling itself and stops at the first node with an area. If none
    // has one, the node left here is the last tried, which is why the attribute is tested again
    // below.
    XmlNode conArea = techo;
    for (int j = 0, q = techo.childCount(); !conArea.hasAttribute("area") && j < q; ++j) conArea = techo.child(j);
    if (conArea.hasAttribute("area")) {
      suma += t.l.Num(conArea, "area", kArea);
      ++conAreas;
    }
  }
  t.zona.AreaCubiertaAdiabatica[0] = suma;
  // The building has one ceiling to other dwellings: several are told as one.
  if (conAreas > 1)
    lector::Avisa(t.r.Avisos, "Los " + std::to_string(conAreas) + " techos del informe se suman en uno solo de " +
                                  TFunBas::FormatoGeneral(suma) +
                                  " m2: la cubierta adiabática tipo 1 de la página de cubiertas.");
  PonU(t.e, "TechoOtro1", 1.0f);
}

// ---------------- window groups ----------------

int ColumnaDeOrientacion(std::string_view o) {
  // The position in this list is the column of the window group and also the row of kObstaculos.
  static constexpr std::string_view kTextos[] = {"N", "O", "SO", "S", "SE", "E"};
  for (int i = 0; i < 6; ++i)
    if (o == kTextos[i]) return i;
  if (o == "NE") return kColumnaNorEste;
  if (o == "NO") return kColumnaNorOeste;
  // -1 stands for an orientation that is not known; LeeHuecos then adds no windows to the group.
  return o == "Hz" ? 7 : -1;
}

// Orientation of a skylight: the roof of `cubiertas` it names. A flat roof, or
// a roof that gives none, puts it in the horizontal column.
std::string OrientacionLucernario(Lector& l, const XmlNode& cubiertas, std::string_view codigo) {
  // The answer when the roof is not found, is flat, or has no part with an area above 0.
  std::string o = "Hz";
  for (int i = 0, n = cubiertas.childCount(); i < n; ++i) {
    const XmlNode c = cubiertas.child(i);
    if (c.attributeView("codigo") != codigo || !c.hasAttribute("situacion")) continue;
    const std::string_view situacion = c.attributeView("situacion");
    if (situacion == "CONTACTO_EXTERIOR_PLANA") o = "Hz";
    if (situacion != "CONTACTO_EXTERIOR_INCLINADA") continue;
    static constexpr const char* kPorIndice[6] = {"N", "O", "SO", "S", "SE", "E"};
    for (int j = 0, m = c.childCount(); j < m; ++j) {
      const XmlNode parte = c.child(j);
      const std::string_view indice = parte.attributeView("indice");
      // There is no early exit, so if several parts have an area the last one decides: with areas
      // in parts 2 and 4 the skylight faces S.
      if (indice.size() == 1 && indice[0] >= '1' && indice[0] <= '6' && l.Num(parte, "area_total", kArea) > 0)
        o = kPorIndice[indice[0] - '1'];
    }
  }
  return o;
}

struct Obstaculo {
  const char* distancia;
  const char* altura;
};
// Positions before (east of), in front of and after (west of) each facade
// orientation; a null name is a position the report does not give.
constexpr Obstaculo kObstaculos[6][3] = {
    {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}},                              // N
    {{"sombra_dso", "sombra_hso"}, {"sombra_do", "sombra_ho"}, {nullptr, nullptr}},            // O
    {{"sombra_ds", "sombra_hs"}, {"sombra_dso", "sombra_hso"}, {"sombra_do", "sombra_ho"}},    // SO
    {{"sombra_dse", "sombra_hse"}, {"sombra_ds", "sombra_hs"}, {"sombra_dso", "sombra_hso"}},  // S
    {{"sombra_de", "sombra_he"}, {"sombra_dse", "sombra_hse"}, {"sombra_ds", "sombra_hs"}},    // SE
    {{nullptr, nullptr}, {"sombra_de", "sombra_he"}, {"sombra_dse", "sombra_hse"}},            // E
};

int IndiceMarco(std::string_view codigo) {
  // The position in the list is the stored index, so new codes cannot be put in the middle; an
  // unlisted code gives 7.
  static constexpr std::string_view kCodigos[] = {"ML", "M4", "M12", "MA", "MB", "P2", "P3"};
  for (int i = 0; i < 7; ++i)
    if (codigo == kCodigos[i]) return i;
  return 7;
}

void LeeHuecos(Trabajo& t, const XmlNode& raiz) {
  // The report's windows replace those of the building. The old groups are removed first, from the
  // last to the first, so importing again does not pile them up.
  Lector& l = t.l;
  while (t.e.NumHuecos() > 0) t.e.BorraHuecos(t.e.NumHuecos() - 1);
  const XmlNode huecos = raiz.child("huecos");
  const XmlNode cubiertas = raiz.child("cubiertas");
  Recinto* zona0 = t.e.GetRecinto(0);
  // The building holds as many groups as a project file: the rest are counted and told.
  long long pedidos = 0;
  for (int i = 0, n = huecos.childCount(); i < n; ++i) {
    const XmlNode h = huecos.child(i);
    l.Donde("El hueco n.º " + std::to_string(i + 1) + " del informe");
    // At most 100 per entry; a count above that is told and becomes 1.
    int grupos = l.Entero(h, "grupos_iguales", kGrupos);
    // An entry without the attribute, or with 0, still describes one group.
    if (grupos == 0) grupos = 1;
    if (grupos > 0) pedidos += grupos;
    // Decides whether the names carry a suffix: code 3 with two equal groups gives "Grupo_3_1" and
    // "Grupo_3_2", with one just "Grupo_3".
    const int iguales = grupos;  // the names follow the report's count
    // When the building is full this is 0 and the loop below does nothing, while `pedidos` goes on
    // counting for the message at the end.
    grupos = std::min(grupos, lector::kMaxGruposHuecos - t.e.NumHuecos());
    // The mere presence of the attribute makes it a facade window; any other entry is treated as a
    // skylight, whose code and orientation come from other attributes.
    const bool fachada = h.hasAttribute("Fachada");
    // The orientation and the glass come from this entry alone.
    const std::string orientacion =
        fachada ? h.attribute("orientacion") : OrientacionLucernario(l, cubiertas, h.attributeView("cubierta"));
    const int columna = ColumnaDeOrientacion(orientacion);
    const int ventanas = l.Entero(h, "num_huecos", kVentanas);
    const std::string codigo = h.attribute(fachada ? "numero" : "codigo");
    const std::string vidrio = h.attribute("vidrio_espesor");
    const std::string_view tipoVidrio = h.attributeView("vidrio_tipo");
    for (int j = 1; j <= grupos; ++j) {
      // A new group for each repetition, tied to the building through its constructor; the pointer
      // is neither kept nor freed here.
      auto* g = new Huecos(&t.e);
      g->Nombre_hueco = "Grupo_" + codigo + (iguales > 1 ? "_" + std::to_string(j) : std::string());
      g->Tipo_de_hueco = fachada ? 0 : 2;
      // The index is inverted with respect to a flag: 0 means that there is a shutter box, 1 that
      // there is none.
      g->Existe_Caja_persiana = h.attributeView("caja_persiana") == "CP" ? 0 : 1;
      g->Tipo_de_U_Caja_persiana = 0;
      g->Tipo_de_Vinf_Caja_persiana = 2;
      g->Altura_Caja_de_persiana_m = 0.25f;
      g->Valor_multiplicativo_FS_verano = g->Valor_multiplicativo_FS_invierno = 1.0f;
      g->Valor_multiplicativo_U_verano = g->Valor_multiplicativo_U_invierno = 1.0f;
      // With an unknown orientation the group is still created with its glass, frame and size, but
      // holds no windows.
      if (columna >= 0) {
        ColumnaHuecos& col = *g->GetColumna(columna);
        col.AnadeVentanas(ventanas, zona0);
        // kObstaculos has six rows, so the limit protects the index; north-east, north-west and
        // horizontal columns have no obstacle data to read.
        if (fachada && columna < 6) {
          col.SeparacionVentanas = l.Num(h, "dim_sm", kLongitud);
          const Obstaculo* pos = kObstaculos[columna];
          // The order east, front, west must match the three positions of a row in kObstaculos,
          // because `p` indexes both.
          float* distancias[3] = {&col.DistanciaObstaculoEste, &col.DistanciaObstaculoFrente,
                                  &col.DistanciaObstaculoOeste};
          float* alturas[3] = {&col.AlturaObstaculoEste, &col.AlturaObstaculoFrente, &col.AlturaObstaculoOeste};
          for (int p = 0; p < 3; ++p) {
            if (pos[p].distancia == nullptr) continue;
            l.Pon(h, pos[p].distancia, kLongitud, *distancias[p]);
            l.Pon(h, pos[p].altura, kLongitud, *alturas[p]);
          }
        }
      }
      g->Indice_marco = IndiceMarco(h.attributeView("carpinteria_material"));
      // The stored index is one above the report's code: 2 becomes 3, and a missing or unreadable
      // code gives 1. The upper limit of kCodigo leaves room for the addition.
      g->Indice_tipo_junta = lector::Truncado(l.Num(h, "carpinteria_permeabilidad", kCodigo) + 1);
      g->Fraccion_marco_tanto_por_cien = l.Num(h, "carpinteria_fraccion_marco", kFraccionMarco);
      // The type chooses the list in which the thickness text is looked up, so the same text can
      // give different indices under "MN", "DB" and "BE".
      if (tipoVidrio == "MN") {
        g->Indice_tipo_cristal = 0;
        g->Indice_cristal_concreto = TFunBas::IndiceVidrio(vidrio);
      } else if (tipoVidrio == "DB") {
        g->Indice_tipo_cristal = 1;
        g->Indice_cristal_concreto = TFunBas::IndiceDobleVidrio(vidrio);
      } else if (tipoVidrio == "BE") {
        g->Indice_tipo_cristal = 4;
        g->Indice_cristal_concreto = TFunBas::IndiceDobleVidrio2(vidrio);
      } else {
        // Any other glass has no list to search: the concrete index stays as the new group has it
        // and the numeric values read below describe the glass.
        g->Indice_tipo_cristal = 5;
      }
      g->Indice_tipo_sombra_fija = fachada ? l.Entero(h, "sombra_elementos", kCodigo) : 0;
      g->FS_cristal_tanto_por_uno = l.Num(h, "vidrio_factor_solar", kFactorSolar);
      g->U_marco_W_m2K = l.Num(h, "transminancia_carpinteria", kUHueco);
      g->U_cristal_W_m2K = l.Num(h, "transminancia_vidrio", kUHueco);
      g->Alto_m = l.Num(h, "dim_alto", kLongitud);
      g->Ancho_m = l.Num(h, "dim_ancho", kLongitud);
      if (fachada) {
        g->Retranqueo_m = l.Num(h, "dim_retranqueo", kLongitud);
        g->Distancia_alero_m = l.Num(h, "dim_ob", kLongitud);
        g->Longitud_alero_m = l.Num(h, "dim_od", kLongitud);
      } else {
        // Skylights have no setback or overhang distance in the report; their one depth goes into
        // the overhang length.
        g->Longitud_alero_m = l.Num(h, "dim_z", kLongitud);
      }
    }
  }
  if (pedidos > lector::kMaxGruposHuecos)
    lector::Avisa(t.r.Avisos, "El informe da " + std::to_string(pedidos) + " grupos de huecos. Se leen solo los " +
                                  std::to_string(lector::kMaxGruposHuecos) + " primeros grupos de huecos.");
}

// ---------------- thermal bridges ----------------

void LeePuentes(Trabajo& t, const XmlNode& raiz) {
  const XmlNode d = raiz.child("datos_generales").child("datos_edificio");
  // Starting values for both ways out: the early return below changes only the first of them to 5,
  // and the detailed case sets the first two from the report's texts.
  t.con.Def_Puentes_termicos = 0;
  t.con.Def_Puentes_termicos_pilares = 0;
  t.con.Def_Puentes_termicos_ventanas = 1;
  t.con.Existencia_pilares = 0;
  t.con.Longitud_puentes_termicos_modo = "Estimados";
  // A missing attribute also counts as not "CONSTRUCTIVAS" and takes the early return.
  if (d.attributeView("puente_termico") != "CONSTRUCTIVAS") {
    t.con.Def_Puentes_termicos = 5;
    return;
  }
  static constexpr lector::Opcion kForjados[] = {
      {"FRENTE_FORJADO_NO_AISLADO", 0}, {"FRENTE_FORJADO_AISLADO", 1}, {"AISLAMIENTO_CONTINUO", 2}};
  static constexpr lector::Opcion kPilares[] = {
      {"ENC_PILAR_NO_AISLADO", 0}, {"ENC_PILAR_AISLADO_EXT", 1}, {"ENC_PILAR_AISLADO_INT", 2}, {"SIN_PILARES", 3}};
  lector::Elige(kForjados, d.attributeView("encuentro_frente_forjado"), t.con.Def_Puentes_termicos);
  lector::Elige(kPilares, d.attributeView("encuentro_con_pilares"), t.con.Def_Puentes_termicos_pilares);
}

// The table's name of a province written otherwise (case, accents, either
// language); "" when the table has none such.
std::string ProvinciaDeTabla(const TablasLocalidades& tablas, std::string_view provincia) {
  // Returns the table's own spelling, so later searches by province can use it as it stands.
  for (const ProvinciaTabla& p : tablas.Provincias())
    if (MismaProvincia(p.P, provincia)) return p.P;
  return {};
}

}  // namespace

std::string ProvinciaIEE(std::string_view provincia) {
  // The report's capitals are translated for three provinces only. The other names pass unchanged
  // and are matched later, without regard to case or accents, by CompletaInformeIEE.
  if (provincia == "VALENCIA") return "Valencia/València";
  if (provincia == "ALICANTE") return "Alicante/Alacant";
  if (provincia == "CASTELLÓN") return "Castellón/Castelló";
  return std::string(provincia);
}

std::string LocalidadIEE(std::string_view provincia, std::string_view municipio) {
  // The capital of the province, used when the town is not in the report's table; a province other
  // than these three leaves before any search and gives an empty text.
  std::string_view defecto;
  if (provincia == "VALENCIA")
    defecto = "Valencia";
  else if (provincia == "ALICANTE")
    defecto = "Alicante/Alacant";
  else if (provincia == "CASTELLÓN")
    defecto = "Castellón de la Plana/Castelló de la Plana";
  else
    return {};
  // Towns are compared exactly as the report writes them, in capitals, so another spelling ends in
  // the capital and AvisaCapital tells the user.
  for (const FilaLocalidadIEE& f : FilasLocalidadesIEE(provincia))
    if (f.informe == municipio) return std::string(f.programa);
  return std::string(defecto);
}

std::string TitulacionIEE(bool presente, std::string_view titulacion) {
  if (!presente) return "Arquitecto";
  for (const TitulacionFila& f : kTitulaciones)
    if (f.informe == titulacion) return std::string(f.programa);
  // A title missing from the table is kept as the report gives it.
  return std::string(titulacion);
}

std::vector<std::string> MensajesNoLeidos(const ResultadoIEE& r) {
  std::vector<std::string> out;
  for (const Capacidad& c : kCapacidades) {
    const int n = r.Contadores[static_cast<std::size_t>(c.contador)];
    // With 5 horizontal roofs counted and room for 3, the text is "Existen 2 cubiertas
    // horizontales no leidas". A count equal to the capacity gives no message.
    if (n > c.capacidad) out.push_back("Existen " + std::to_string(n - c.capacidad) + c.texto);
  }
  return out;
}

ResultadoIEE LeeInformeIEE(const XmlNode& expediente, const std::filesystem::path& ruta, Edificio& edificio) {
  // The result is built up by reference through `l` and `t`, so it must be declared before them.
  ResultadoIEE r;
  Lector l(r);
  DatosGenerales dg = edificio.GetDatosGenerales();
  Localizacion loc = edificio.GetLocalizacion();
  ObstaculosRemotos obs = edificio.GetObstaculosRemotos();
  Ventilacion vent = edificio.GetVentilacion();
  Construccion con = edificio.GetConstruccion();
  // Initialised by position: the order has to follow the members of Trabajo. The zone is the
  // building's own, not a copy.
  Trabajo t{edificio, *edificio.GetRecinto(0), dg, loc, obs, vent, con, r, l};
  // Each list is the first element of its name: a second one is never read, and said so.
  for (const char* lista : {"cubiertas", "fachadas", "muros", "suelos", "techos", "huecos"})
    if (const int n = expediente.childCount(lista); n > 1)
      lector::Avisa(r.Avisos, "El informe tiene " + std::to_string(n) + " listas <" + lista +
                                  ">: se lee solo la primera y se descartan las demás.");
  // The steps read separate sections and none needs a record already stored, so the setters can
  // wait until the end.
  LeeGenerales(t, expediente, ruta);
  LeeCubiertas(t, expediente);
  LeeFachadas(t, expediente);
  LeeMuros(t, expediente);
  LeeSuelos(t, expediente);
  LeeTechos(t, expediente);
  LeeHuecos(t, expediente);
  LeePuentes(t, expediente);
  // Comes after the last step because it needs the final number of messages.
  l.Cierra();
  // From here the copies replace the building's records. A setter left out would silently lose
  // what the steps wrote in that record.
  edificio.SetDatosGenerales(dg);
  edificio.SetLocalizacion(loc);
  edificio.SetObstaculosRemotos(obs);
  edificio.SetVentilacion(vent);
  edificio.SetConstruccion(con);
  return r;
}

// Second half of the import, run on the building and result that LeeInformeIEE left. It settles
// the place first, then the certifier's lists, then the derived and limited figures. The place has
// four outcomes: unknown province, town found, town left blank, and town not in the table.
void CompletaInformeIEE(Edificio& edificio, const TablasLocalidades& tablas, ResultadoIEE& r) {
  Localizacion loc = edificio.GetLocalizacion();
  std::string aviso;
  // Empty when no province matches; the climate data are then left alone and the message says so.
  const std::string provincia = ProvinciaDeTabla(tablas, loc.Provincia);
  // Outside the report's own provinces the town is the report's, found in the table as written.
  const std::string localidad = loc.Ciudad.empty() ? r.MunicipioInforme : loc.Ciudad;
  if (provincia.empty()) {
    aviso = (r.ProvinciaInforme.empty()
                 ? std::string("El informe no da la provincia del edificio")
                 : "La provincia '" + r.ProvinciaInforme + "' del informe no está en la tabla de provincias") +
            ": el edificio queda sin zona climática y no se puede calcular. Elija la provincia y la localidad en la "
            "página de título.";
  } else if (const LocalidadTabla* fila = tablas.BuscaLocalidad(provincia, localidad)) {
    AsignaLocalidad(loc, tablas, provincia, fila->C, true, false);
    // The names are written as the tables have them, so that lists filled from the tables can
    // select them.
    loc.Provincia = provincia;
    loc.Ciudad = fila->C;
  } else if (const std::string sin = localidad.find_first_not_of(' ') == std::string::npos
                                         ? CapitalSinLocalidad(loc, tablas, provincia, "El informe")
                                         : std::string();
             !sin.empty()) {
    // Reached only when the town is blank and the capital could be proposed; the text returned is
    // the message itself. If it comes back empty, the last branch takes over.
    aviso = sin;
  } else {
    // Called before the message is composed, because the text names the town that this leaves in
    // `loc`.
    AsignaProvincia(loc, tablas, provincia);
    aviso = "La localidad '" + r.MunicipioInforme + "' del informe no está en la tabla de localidades de " + provincia +
            ": se toman los datos climáticos de " + (loc.Ciudad.empty() ? provincia : loc.Ciudad) +
            ". Compruebe la localidad en la página de título.";
  }
  // Stored before the derivations below, which work on the building and would otherwise see it
  // without its new place.
  edificio.SetLocalizacion(loc);
  r.Provincia = loc.Provincia;
  r.Localidad = loc.Ciudad;
  // Said before anything else of the import: without its place the building has no climate.
  if (!aviso.empty()) r.Avisos.insert(r.Avisos.begin(), aviso);
  // The certifier's lists too, where the report's names are the table's in other spelling.
  if (const std::string p = ProvinciaDeTabla(tablas, r.ProvinciaCertificador); !p.empty()) {
    // Must stay alive during the search: `municipio` may be a view into this copy.
    const DatosGenerales dg = edificio.GetDatosGenerales();
    const std::string_view municipio =
        r.LocalidadCertificador.empty() ? std::string_view(dg.Certificador_Localidad) : r.LocalidadCertificador;
    r.ProvinciaCertificador = p;
    // A town that is not found leaves the earlier text in the result, although the province has
    // already taken the table's spelling.
    if (const LocalidadTabla* fila = tablas.BuscaLocalidad(p, municipio)) r.LocalidadCertificador = fila->C;
  }
  // Follows LeeInformeIEE's storing of the construction record, which holds the thermal-bridge
  // choices read from the report.
  edificio::DerivaPuentesTermicos(edificio);
  // A figure past what its building holds takes what a blank takes, told; the litres follow.
  edificio::AcotaAlEdificio(edificio, r.Avisos);
  // The report gives no daily litres: the dwelling's are its demand, as a new house holds them.
  edificio::TomaDemandaACS(edificio);
  // What the report's figures add up to is held as the project file holds each figure.
  lector::DescartaTiposSobrantes(edificio, edificio.GetConstruccion(), r.Avisos);
  // Placed after the derivations, so the limits apply to the figures the building ends up with.
  lector::AcotaImportado(edificio, r.Avisos);
  // The use is fixed as residential whatever the number of dwellings.
  AplicaCondicionesUso(edificio, "Residencial");
}

bool EsFicheroXml(const std::filesystem::path& ruta) {
  // Only the extension is put in lower case, so "INFORME.XML" is accepted. The unsigned parameter
  // keeps tolower within its valid range for accented bytes.
  std::string ext = ruta.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".xml";
}

std::string NombreProyectoIEE(std::string_view fichero) {
  // The last ".xml" in any case, so "INFORME.XML" gives "INFORME_IEE.xml".
  std::size_t corte = std::string_view::npos;
  // Written as a sum because `size() - 4` would wrap around for names shorter than four
  // characters.
  for (std::size_t i = 0; i + 4 <= fichero.size(); ++i) {
    const std::string_view s = fichero.substr(i, 4);
    if (s[0] == '.' && std::tolower(static_cast<unsigned char>(s[1])) == 'x' &&
        std::tolower(static_cast<unsigned char>(s[2])) == 'm' && std::tolower(static_cast<unsigned char>(s[3])) == 'l')
      corte = i;
  }
  // Without an extension `corte` is still npos and the whole name is kept: "INFORME" gives
  // "INFORME_IEE.xml". What follows the last ".xml" is dropped.
  return std::string(fichero.substr(0, corte)) + "_IEE.xml";
}

}  // namespace iee
