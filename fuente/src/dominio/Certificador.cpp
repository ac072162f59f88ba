#include "dominio/Certificador.h"

#include <array>
#include <system_error>
#include <vector>

#include "platform/Text.h"
#include "platform/Xml.h"

namespace {

struct Campo {
  const char* elemento;
  std::string DatosCertificador::*campo;
  bool almacenado;  // written by "Almacenar"
};

constexpr std::array<Campo, 13> kCampos{{
    {"Nombre", &DatosCertificador::Nombre, true},
    {"Razon_social", &DatosCertificador::Razon_social, true},
    {"Domicilio", &DatosCertificador::Domicilio, true},
    {"CIF", &DatosCertificador::CIF, true},
    {"NIF", &DatosCertificador::NIF, true},
    {"CP", &DatosCertificador::CP, true},
    {"email", &DatosCertificador::email, true},
    {"titulacion", &DatosCertificador::titulacion, true},
    {"provincia", &DatosCertificador::provincia, true},
    {"municipio", &DatosCertificador::municipio, true},
    {"Telefono", &DatosCertificador::Telefono, false},
    {"Movil", &DatosCertificador::Movil, true},
    {"Colegio", &DatosCertificador::Colegio, false},
}};

constexpr const char* kRaiz = "CERTIFICADOR";

// Attribute lookup ignoring letter case, as the file's names are matched.
int IndiceAtributo(const platform::XmlNode& n, std::string_view nombre) {
  for (int i = 0; i < n.attributeCount(); ++i)
    if (platform::equalsIgnoreCase(n.attributeName(i), nombre)) return i;
  return -1;
}

std::string LeeName(const platform::XmlNode& n) {
  const int i = IndiceAtributo(n, "name");
  return i < 0 ? std::string() : n.attributeValue(i);
}

// Copies the attributes, text and cdata of `origen` onto `destino`.
void CopiaNodo(const platform::XmlNode& origen, platform::XmlNode& destino) {
  for (int i = 0; i < origen.attributeCount(); ++i)
    destino.addAttribute(origen.attributeName(i), origen.attributeValue(i));
  const std::string texto = origen.text();
  if (!texto.empty()) destino.addText(texto);
  for (int i = 0; i < origen.cdataCount(); ++i) destino.addCdata(origen.cdata(i));
}

// Deepest nesting kept: the file is flat, and a written file indents each level,
// so a forged depth would make the output grow with its square.
constexpr int kMaxProfundidad = 64;

// Copies the tree under `origen` onto `destino`; false when it nests deeper than
// kMaxProfundidad. Walks with a list of pending nodes instead of recursion, so
// no file can exhaust the stack.
bool Copia(const platform::XmlNode& origen, platform::XmlNode destino) {
  struct Pendiente {
    platform::XmlNode origen;
    platform::XmlNode destino;
    int profundidad;
  };
  std::vector<Pendiente> pendientes;
  pendientes.push_back({origen, destino, 0});
  while (!pendientes.empty()) {
    Pendiente p = std::move(pendientes.back());
    pendientes.pop_back();
    CopiaNodo(p.origen, p.destino);
    // Children are added in order now; their own subtrees are copied later.
    for (platform::XmlNode h = p.origen.child(0); !h.isEmpty(); h = h.nextSibling()) {
      if (p.profundidad + 1 > kMaxProfundidad) return false;
      pendientes.push_back({h, p.destino.addChild(h.name()), p.profundidad + 1});
    }
  }
  return true;
}

}  // namespace

std::filesystem::path RutaCertificador(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "Certificador.xml";
}

bool LeeFicheroCertificador(const std::filesystem::path& ruta, DatosCertificador& datos, std::string* error) {
  auto r = platform::openXml(ruta, kRaiz);
  if (!r.ok) {
    if (error) *error = r.mensaje;
    return false;
  }
  DatosCertificador d;
  for (const auto& c : kCampos) d.*c.campo = LeeName(r.root.child(c.elemento));
  datos = std::move(d);
  return true;
}

bool AlmacenaFicheroCertificador(const std::filesystem::path& ruta, const DatosCertificador& datos,
                                 std::string* error) {
  std::error_code ec;
  if (!std::filesystem::exists(ruta, ec)) {
    if (!CreaFicheroCertificador(ruta, error)) return false;
  }
  auto r = platform::openXml(ruta, kRaiz);
  if (!r.ok) {
    if (error) *error = r.mensaje;
    return false;
  }
  platform::XmlDocument doc(r.root.name());
  auto raiz = doc.root();
  if (!Copia(r.root, raiz)) {
    if (error)
      *error = "El fichero '" + ruta.string() + "' anida elementos a más de " + std::to_string(kMaxProfundidad) +
               " niveles: no es un fichero del certificador y no se modifica.";
    return false;
  }
  for (const auto& c : kCampos) {
    if (!c.almacenado) continue;
    auto e = raiz.child(c.elemento);
    if (e.isEmpty()) e = raiz.addChild(c.elemento);
    const int i = IndiceAtributo(e, "name");
    e.setAttribute(i < 0 ? std::string("name") : e.attributeName(i), datos.*c.campo);
  }
  return doc.save(ruta, error);
}

bool CreaFicheroCertificador(const std::filesystem::path& ruta, std::string* error) {
  platform::XmlDocument doc(kRaiz);
  auto raiz = doc.root();
  for (const auto& c : kCampos) raiz.addChild(c.elemento).addAttribute("name", "");
  return doc.save(ruta, error);
}
