#include "dominio/Certificador.h"

#include <array>
#include <system_error>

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

// Copies `origen` under `destino`, replacing the "name" of the elements in `nuevos`.
void Copia(const platform::XmlNode& origen, platform::XmlNode destino) {
  for (int i = 0; i < origen.attributeCount(); ++i)
    destino.addAttribute(origen.attributeName(i), origen.attributeValue(i));
  const std::string texto = origen.text();
  if (!texto.empty()) destino.addText(texto);
  for (int i = 0; i < origen.cdataCount(); ++i) destino.addCdata(origen.cdata(i));
  for (int i = 0; i < origen.childCount(); ++i) {
    const auto h = origen.child(i);
    Copia(h, destino.addChild(h.name()));
  }
}

}  // namespace

std::filesystem::path RutaCertificador(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "Certificador.xml";
}

bool LeeFicheroCertificador(const std::filesystem::path& ruta, DatosCertificador& datos, std::string* error) {
  auto r = platform::openXml(ruta, kRaiz);
  if (!r.ok) {
    if (error) *error = r.message;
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
    if (error) *error = r.message;
    return false;
  }
  platform::XmlDocument doc(r.root.name());
  auto raiz = doc.root();
  Copia(r.root, raiz);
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
