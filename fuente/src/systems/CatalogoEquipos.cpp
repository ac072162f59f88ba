/*
 * Reads the equipment catalogue from XML into a tree of brands, groups, types and models, and
 * answers the questions the panels ask of it. A configuration text is first translated to a group
 * and type with GrupoCatalogo and TipoCatalogo; those names and a brand then select models through
 * Recorre. A model is identified by its position in its type, counted from 1, and CargaModelo
 * copies it into an installation. Faulty numbers do not stop the reading: they are replaced and
 * gathered into one warning. DePrograma keeps one shared catalogue per program folder.
 */
#include "systems/CatalogoEquipos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "funbas/Parametros.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"

namespace sistemas {

namespace {

// Links a configuration text to the names used in the catalogue file. The three texts are compared
// exactly, so a change of wording in the interface or the file has to be made here too.
struct GrupoTipo {
  std::string_view configuracion, grupo, tipo;
};
// clang-format off
constexpr GrupoTipo kGruposTipos[] = {
    {"1 Caldera",                    "Generadores", "Generadores"},
    {"1 Caldera Mixta",              "Generadores", "Generadores"},
    {"1 BC aire-agua",               "EquipoAW",    "BC_aire_agua"},
    {"1 BC aire-agua + 1 Caldera",   "EquipoAW",    "BC_aire_agua"},
    {"Equipo de Ventana",            "EquipoAA",    "Equipo_de_Ventana"},
    {"Equipo Split",                 "EquipoAA",    "Equipo_Split"},
    {"Equipo MultiSplit",            "EquipoAA",    "Equipo_MultiSplit"},
    {"Equipo Conductos",             "EquipoAA",    "Equipo_Conductos"},
    {"Caudal refrigerante variable", "EquipoAA",    "Caudal_refrigerante_variable"},
};
// clang-format on

const GrupoTipo* BuscaGrupoTipo(std::string_view configuracion) {
  // Configurations without catalogue equipment are simply not listed; they give null here and an
  // empty group and type to the callers.
  for (const GrupoTipo& g : kGruposTipos)
    if (g.configuracion == configuracion) return &g;
  return nullptr;
}

// clang-format off
constexpr MarcaPanel kMarcasPaneles[] = {
    {"ACS",       "CBElecMarcaACS",       "Label119", "EditNombreEqACS"},
    {"Refri",     "CBElecMarcaRefri",     "Label114", "EditNombreEqRefri"},
    {"Cale",      "CBElecMarcaCale",      "Label20",  "EditNombreEqCale"},
    {"CaleRefri", "CBElecMarcaCaleRefri", "Label63",  "EditNombreEqCaleRefri"},
    {"Mixto",     "CBElecMarcaMixto",     "Label19",  "EditNombreEqMixto"},
    {"T",         "CBElecMarcaT",         "Label22",  "EditNombreEqT"},
};

// When a panel shows the model: a brand after the first (for the heating and
// cooling panel also no brand at all), unless the configuration has no
// equipment of a model of its own.
struct ReglaModelo {
  std::string_view sufijo;
  bool sinMarca;  // shown when no brand item is selected
  // A view over one of the arrays above, which have static storage; an empty span means no
  // configuration hides the model.
  std::span<const std::string_view> sinModelo;
};
constexpr std::string_view kSinModeloACS[] = {"1 BC aire-agua dedicada", "1 Termo electrico",
                                              "1 Interacumulador electrico"};
constexpr std::string_view kSinModeloFrio[] = {"Rend. estacional (agua)", "Rend. estacional (refrigerante)"};
constexpr std::string_view kSinModeloCale[] = {"Radiadores eléctricos", "Rend. estacional (agua)",
                                               "Rend. estacional (refrigerante)", "Rend. estacional"};
constexpr ReglaModelo kReglasModelo[] = {
    {"ACS",       false, kSinModeloACS},
    {"Refri",     false, kSinModeloFrio},
    {"Cale",      false, kSinModeloCale},
    {"CaleRefri", true,  kSinModeloFrio},
    {"Mixto",     false, {}},
    {"T",         false, {}},
};
// clang-format on

// Which rated data a kind's model brings into an installation.
enum class Nominales { Ninguno, Todos, SinSensible };
// Tells CargaModelo which ratings to copy. A type not named here, such as Generadores, brings its
// curves but leaves the ratings of the installation alone.
Nominales NominalesDe(std::string_view tipo) {
  for (std::string_view t : {"Equipo_de_Ventana", "Equipo_Split", "Equipo_MultiSplit", "Equipo_Conductos"})
    if (t == tipo) return Nominales::Todos;
  if (tipo == "Caudal_refrigerante_variable" || tipo == "BC_aire_agua") return Nominales::SinSensible;
  return Nominales::Ninguno;
}

// A catalogue number, read as every entry and file is read; "" is 0. A text that is no
// number reads 0 and is counted, so a faulty file is reported once, not per field.
float Numero(std::string_view texto, int& erroneos) {
  if (texto.empty()) return 0.0f;
  const std::optional<double> v = TFunBas::LeeNumeroCompleto(texto);
  // A number too large for a float counts as faulty as well, since the narrowing below has no
  // defined result for it.
  if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) {
    ++erroneos;
    return 0.0f;
  }
  return static_cast<float>(*v);
}

template <std::size_t N>
void Coeficientes(const platform::XmlNode& curva, std::string_view prefijo, std::array<float, N>& destino,
                  int& erroneos) {
  // The size of the destination array decides how many attributes are read, numbered from 0:
  // prefix Ra gives Ra0, Ra1 and so on. An absent or empty coefficient is 0 and is not counted as
  // an error.
  for (std::size_t i = 0; i < N; ++i)
    destino[i] = Numero(curva.attributeView(std::string(prefijo) + std::to_string(i)), erroneos);
}

// The rated data of a model and the catalogue key its installation field is entered with.
struct Nominal {
  const char* atributo;
  float NominalesModelo::*campo;
  const char* clave;
};
// Each row ties the XML attribute to its member and to the parameter that holds its limits.
// LeeModelo dereferences the parameter found, so the key must exist in the parameter table.
constexpr Nominal kNominales[] = {
    {"PotTotRef", &NominalesModelo::PotTotRef, "QTRef"}, {"PotSenRef", &NominalesModelo::PotSenRef, "QSRef"},
    {"ConRef", &NominalesModelo::ConRef, "CSRef"},       {"PotCal", &NominalesModelo::PotCal, "QTCal"},
    {"ConCal", &NominalesModelo::ConCal, "CTCal"},
};

ModeloCatalogo LeeModelo(const platform::XmlNode& m, int& erroneos, std::vector<std::string>& fueraDeRango) {
  ModeloCatalogo r;
  r.modelo = m.attribute("modelo");
  NominalesModelo& n = r.nominales;
  // Each rated value is held to the range its installation field takes (0: not given).
  for (const Nominal& x : kNominales) {
    float v = Numero(m.attributeView(x.atributo), erroneos);
    const TFunBas::Parametro& p = *TFunBas::BuscaParametro(x.clave);
    // Zero passes even when the range excludes it, because it means the value was not given.
    // Writing the test as a negated range also catches a value that is not a number.
    if (v != 0.0f && !(v >= p.minimo && v <= p.maximo)) {
      v = p.defecto;
      // An attribute is named once in the warning however many models have it out of range.
      if (std::find(fueraDeRango.begin(), fueraDeRango.end(), x.atributo) == fueraDeRango.end())
        fueraDeRango.emplace_back(x.atributo);
    }
    n.*x.campo = v;
  }
  CurvasModelo& c = r.curvas;
  Coeficientes(m.child("CapTotRef_T"), "Ra", c.aR, erroneos);
  Coeficientes(m.child("CapSenRef_T"), "Re", c.eR, erroneos);
  Coeficientes(m.child("ConRef_T"), "Rb", c.bR, erroneos);
  Coeficientes(m.child("ConRef_F"), "Rc", c.cR, erroneos);
  const platform::XmlNode capCal = m.child("CapCal_T");
  // The changeover value and both sets of heating capacity coefficients, Qaa and Qab, are
  // attributes of the same element.
  c.TeCambio = Numero(capCal.attributeView("Tecamb"), erroneos);
  Coeficientes(capCal, "Qaa", c.aaQ, erroneos);
  Coeficientes(capCal, "Qab", c.abQ, erroneos);
  const platform::XmlNode conCal = m.child("ConCal_T");
  Coeficientes(conCal, "Qba", c.baQ, erroneos);
  Coeficientes(conCal, "Qbb", c.bbQ, erroneos);
  Coeficientes(m.child("ConCal_F"), "Qc", c.cQ, erroneos);
  Coeficientes(m.child("ren_F"), "Cc", c.cC, erroneos);
  Coeficientes(m.child("ren_T"), "Cg", c.gC, erroneos);
  return r;
}

// Children of an element in order, each visited once.
template <class F>
void Hijos(const platform::XmlNode& padre, F f) {
  for (platform::XmlNode h = padre.child(0); !h.isEmpty(); h = h.nextSibling()) f(h);
}

// The nesting of the XML gives the levels: children of the root are brands, then groups, types and
// models. Element names are not checked, so an extra element at any level would be taken as an
// entry of that level.
CatalogoEquipos DeRaiz(const platform::XmlNode& raiz, const std::string& fichero, std::string* aviso) {
  int erroneos = 0;
  std::vector<std::string> fueraDeRango;
  std::vector<CatalogoEquipos::Marca> marcas;
  Hijos(raiz, [&](const platform::XmlNode& m) {
    // This reference stays valid while the brand is being filled, because the inner loops grow
    // only the vectors below it. The same holds for grupo and tipo.
    CatalogoEquipos::Marca& marca = marcas.emplace_back();
    marca.nombre = m.attribute("name");
    Hijos(m, [&](const platform::XmlNode& g) {
      CatalogoEquipos::Grupo& grupo = marca.grupos.emplace_back();
      grupo.nombre = g.attribute("name");
      Hijos(g, [&](const platform::XmlNode& t) {
        CatalogoEquipos::Tipo& tipo = grupo.tipos.emplace_back();
        tipo.nombre = t.attribute("name");
        Hijos(t, [&](const platform::XmlNode& modelo) {
          tipo.modelos.push_back(LeeModelo(modelo, erroneos, fueraDeRango));
        });
      });
    });
  });
  // The warning is optional, but the count of faulty numbers is handed to the catalogue in either
  // case. This text is assigned and the one on ranges is appended, so the order of the two blocks
  // matters.
  if (aviso && erroneos > 0)
    *aviso = "El catálogo de equipos " + fichero + " tiene " + std::to_string(erroneos) +
             (erroneos == 1 ? " número no válido, que se lee" : " números no válidos, que se leen") + " como 0.";
  if (aviso && !fueraDeRango.empty()) {
    std::string campos;
    for (const std::string& c : fueraDeRango) campos += (campos.empty() ? "" : ", ") + c;
    *aviso += (aviso->empty() ? "" : "\n") + std::string("El catálogo de equipos ") + fichero +
              " tiene valores fuera de su intervalo en " + campos + ": se toma el valor por defecto de su campo.";
  }
  return CatalogoEquipos(std::move(marcas), erroneos);
}

// Common end of reading from a file and from bytes. A failed opening gives an empty catalogue,
// with which the searches find nothing, so callers need no separate error path.
CatalogoEquipos DeApertura(const platform::XmlOpenResult& r, const std::string& fichero, std::string* aviso) {
  if (!r.ok) {
    if (aviso)
      *aviso = "No se puede leer el catálogo de equipos " + fichero +
               "; no habrá marcas ni modelos comerciales que elegir.\n\n" + r.message;
    return {};
  }
  return DeRaiz(r.root, fichero, aviso);
}

std::string Celda(float v) { return platform::formatFixed(static_cast<double>(v), 1, ','); }

}  // namespace

std::span<const MarcaPanel> MarcasPaneles() { return kMarcasPaneles; }

const MarcaPanel* MarcaDePanel(std::string_view sufijo) {
  for (const MarcaPanel& m : kMarcasPaneles)
    if (m.sufijo == sufijo) return &m;
  return nullptr;
}

// Index 0 is the first brand and hides the model; a negative index means no selection. With -1,
// CaleRefri still shows the model unless the selected configuration is in its list, while Cale
// hides it. An unknown panel shows none.
bool ModeloVisible(std::string_view sufijo, int indiceMarca, std::string_view seleccion) {
  for (const ReglaModelo& r : kReglasModelo) {
    if (r.sufijo != sufijo) continue;
    if (indiceMarca == 0 || (indiceMarca < 0 && !r.sinMarca)) return false;
    for (std::string_view c : r.sinModelo)
      if (c == seleccion) return false;
    return true;
  }
  return false;
}

std::string GrupoCatalogo(std::string_view configuracion) {
  const GrupoTipo* g = BuscaGrupoTipo(configuracion);
  return g ? std::string(g->grupo) : std::string{};
}

std::string TipoCatalogo(std::string_view configuracion) {
  const GrupoTipo* g = BuscaGrupoTipo(configuracion);
  return g ? std::string(g->tipo) : std::string{};
}

std::filesystem::path CatalogoEquipos::Ruta(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "Equipos.xml";
}

CatalogoEquipos CatalogoEquipos::Lee(const std::filesystem::path& fichero, std::string* aviso) {
  return DeApertura(platform::openXml(fichero, "EquiposTalvo"), fichero.string(), aviso);
}

CatalogoEquipos CatalogoEquipos::Analiza(std::string_view bytes, std::string* aviso) {
  return DeApertura(platform::parseXml(bytes, "EquiposTalvo", "Equipos.xml"), "Equipos.xml", aviso);
}

std::shared_ptr<const CatalogoEquipos> CatalogoEquipos::DePrograma(const std::filesystem::path& carpetaPrograma) {
  // Read once: the panels ask for the brands at every show of an installation.
  static std::mutex m;
  // Keyed by the path as written, so two spellings of one folder are read separately. A catalogue
  // that could not be read is kept too: it is not tried again, and its warning appears once.
  static std::map<std::filesystem::path, std::shared_ptr<const CatalogoEquipos>> leidos;
  std::string aviso;
  std::shared_ptr<const CatalogoEquipos> c;
  {
    // Reading happens under the lock, so a second caller for the same folder waits and shares the
    // result instead of reading the file again.
    std::lock_guard lock(m);
    auto& leido = leidos[carpetaPrograma];
    if (!leido) leido = std::make_shared<const CatalogoEquipos>(Lee(Ruta(carpetaPrograma), &aviso));
    c = leido;
  }
  // Shown after the lock is released: a dialog may run other code that asks for the catalogue, and
  // that would block on the mutex. The text is filled only in the call that did the reading.
  if (!aviso.empty()) platform::dialog().message("AVISO", aviso, platform::Icon::Warning);
  return c;
}

// Calls f for each type that matches, without stopping at the first, so repeated names in the file
// are all visited. The callers decide whether to add up the matches or keep the last.
template <class F>
void CatalogoEquipos::Recorre(std::string_view marca, std::string_view grupo, std::string_view tipo, F f) const {
  for (const Marca& m : marcas_) {
    if (m.nombre != marca) continue;
    for (const Grupo& g : m.grupos) {
      if (g.nombre != grupo) continue;
      for (const Tipo& t : g.tipos)
        if (t.nombre == tipo) f(t);
    }
  }
}

std::vector<std::string> CatalogoEquipos::MarcasCon(std::string_view grupo, std::string_view tipo) const {
  std::vector<std::string> r;
  for (const Marca& m : marcas_) {
    // The flag gathers matches over all the groups of the brand, so a brand is listed once even if
    // the type appears twice.
    bool tiene = false;
    for (const Grupo& g : m.grupos)
      if (g.nombre == grupo)
        for (const Tipo& t : g.tipos) tiene = tiene || t.nombre == tipo;
    if (tiene) r.push_back(m.nombre);
  }
  return r;
}

std::optional<std::vector<FilaCatalogo>> CatalogoEquipos::ListaModelos(std::string_view marca, std::string_view grupo,
                                                                       std::string_view tipo) const {
  std::optional<std::vector<FilaCatalogo>> r;
  Recorre(marca, grupo, tipo, [&r](const Tipo& t) {
    // Separates a type that exists without models, which gives the heading row alone, from one
    // that is not found, which gives no list. If the names repeat, the list starts again and the
    // last match stays.
    r.emplace();
    r->push_back({"Modelo", "CapTRef(kW)", "CapSenRef(kW)", "ConRef(kW)", "EER", "CapCal(kW)", "ConCal(kW)", "COP"});
    for (const ModeloCatalogo& m : t.modelos) {
      const NominalesModelo& n = m.nominales;
      // A model without a rated consumption shows 0 as its ratio. With 5 kW of cooling for 2 kW
      // consumed the cell reads 2,5.
      const float eer = n.ConRef > 0 ? n.PotTotRef / n.ConRef : 0.0f;
      const float cop = n.ConCal > 0 ? n.PotCal / n.ConCal : 0.0f;
      r->push_back({m.modelo, Celda(n.PotTotRef), Celda(n.PotSenRef), Celda(n.ConRef), Celda(eer), Celda(n.PotCal),
                    Celda(n.ConCal), Celda(cop)});
    }
  });
  return r;
}

// The number is the row in ListaModelos, whose row 0 is the heading, so model 1 is element 0.
// Outside the list the result is null. The pointer is valid only while this catalogue lives.
const ModeloCatalogo* CatalogoEquipos::BuscaModelo(int numero, std::string_view marca, std::string_view grupo,
                                                   std::string_view tipo) const {
  const ModeloCatalogo* r = nullptr;
  Recorre(marca, grupo, tipo, [&](const Tipo& t) {
    if (numero >= 1 && static_cast<std::size_t>(numero) <= t.modelos.size())
      r = &t.modelos[static_cast<std::size_t>(numero) - 1];
  });
  return r;
}

bool CatalogoEquipos::CargaModelo(int numero, std::string_view marca, std::string_view grupo, std::string_view tipo,
                                  CamposInstalacion& inst) const {
  const ModeloCatalogo* m = BuscaModelo(numero, marca, grupo, tipo);
  // Leaves before any assignment, so an installation is not touched when the model is not found.
  if (!m) return false;
  const CurvasModelo& c = m->curvas;
  inst.aaQ = c.aaQ;
  inst.abQ = c.abQ;
  inst.baQ = c.baQ;
  inst.bbQ = c.bbQ;
  inst.cQ = c.cQ;
  inst.aR = c.aR;
  inst.eR = c.eR;
  inst.bR = c.bR;
  inst.cR = c.cR;
  inst.cC = c.cC;
  inst.gC = c.gC;
  inst.TeCambio = c.TeCambio;
  inst.Fabricante = std::string(marca);
  inst.Modelo = m->modelo;
  // Models of the brand Defecto bring their curves and name only, and the ratings already in the
  // installation are kept.
  const Nominales n = marca == "Defecto" ? Nominales::Ninguno : NominalesDe(tipo);
  if (n != Nominales::Ninguno) {
    inst.QFrioTot1 = m->nominales.PotTotRef;
    // For types marked SinSensible the installation keeps its own sensible capacity; the other
    // four ratings are overwritten, even by a 0 that was not given in the file.
    if (n == Nominales::Todos) inst.QFrioSen1 = m->nominales.PotSenRef;
    inst.WeFrio1 = m->nominales.ConRef;
    inst.QcalorBC1 = m->nominales.PotCal;
    inst.WeCalor1 = m->nominales.ConCal;
  }
  return true;
}

// The brand comes last here, unlike in the other searches. All three are string views, so a wrong
// order compiles and just gives an empty list.
std::vector<std::string> CatalogoEquipos::Modelos(std::string_view grupo, std::string_view tipo,
                                                  std::string_view marca) const {
  std::vector<std::string> r;
  Recorre(marca, grupo, tipo, [&r](const Tipo& t) {
    for (const ModeloCatalogo& m : t.modelos) r.push_back(m.modelo);
  });
  return r;
}

}  // namespace sistemas
