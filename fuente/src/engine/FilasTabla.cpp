#include "engine/FilasTabla.h"

#include <pugixml.hpp>
#include <string>

#include "platform/Text.h"
#include "platform/Xml.h"

namespace engine {

namespace {

class FilaPugi : public FilaTabla {
 public:
  explicit FilaPugi(pugi::xml_node n) : n_(n) {}
  std::string_view Atributo(std::string_view nombre) const override {
    for (pugi::xml_attribute a = n_.first_attribute(); a; a = a.next_attribute())
      if (platform::equalsIgnoreCase(a.name(), nombre)) return a.value();
    return {};
  }

 private:
  pugi::xml_node n_;
};

class FilaKit : public FilaTabla {
 public:
  explicit FilaKit(const platform::XmlNode& n) : n_(n) {}
  std::string_view Atributo(std::string_view nombre) const override {
    valor_ = n_.attribute(nombre);
    return valor_;
  }

 private:
  const platform::XmlNode& n_;
  mutable std::string valor_;
};

}  // namespace

namespace {

int Recorre(const std::filesystem::path& ruta, std::string_view raiz, int maxFilas,
            const std::function<void(int, const FilaTabla&)>& fila, bool fatal, std::string& mensaje) {
  {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_file(ruta.c_str());
    const pugi::xml_node root = doc.document_element();
    if (r && root && platform::equalsIgnoreCase(root.name(), raiz)) {
      int i = 0;
      for (pugi::xml_node c = root.first_child(); c && i < maxFilas; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        fila(i++, FilaPugi(c));
      }
      return i;
    }
  }
  // Anything unusual (a failure, another encoding) goes through the kit, which words the
  // failure as every table read does and converts old 8-bit files.
  platform::XmlNode tabla;
  if (fatal) {
    tabla = platform::openTable(ruta, raiz);
  } else {
    platform::XmlOpenResult abierto = platform::openXml(ruta, raiz);
    if (!abierto.ok) {
      mensaje = abierto.message;
      return -1;
    }
    tabla = abierto.root;
  }
  const int n = tabla.childCount();
  int i = 0;
  for (; i < n && i < maxFilas; ++i) {
    const platform::XmlNode c = tabla.child(i);
    fila(i, FilaKit(c));
  }
  return i;
}

}  // namespace

int RecorreFilasTabla(const std::filesystem::path& ruta, std::string_view raiz, int maxFilas,
                      const std::function<void(int, const FilaTabla&)>& fila) {
  std::string mensaje;
  return Recorre(ruta, raiz, maxFilas, fila, true, mensaje);
}

int RecorreFilasXml(const std::filesystem::path& ruta, std::string_view raiz, int maxFilas,
                    const std::function<void(int, const FilaTabla&)>& fila, std::string& mensaje) {
  return Recorre(ruta, raiz, maxFilas, fila, false, mensaje);
}

}  // namespace engine
