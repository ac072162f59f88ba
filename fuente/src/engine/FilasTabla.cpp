#include "engine/FilasTabla.h"

#include <string>

#include "platform/Xml.h"

namespace engine {

namespace {

class FilaKit : public FilaTabla {
 public:
  explicit FilaKit(const platform::XmlNode& n) : n_(n) {}
  std::string_view Atributo(std::string_view nombre) const override { return n_.attributeView(nombre); }

 private:
  const platform::XmlNode& n_;
};

int RecorreDesde(const platform::XmlNode& tabla, int maxFilas, const std::function<void(int, const FilaTabla&)>& fila) {
  int i = 0;
  for (platform::XmlNode c = tabla.child(0); !c.isEmpty() && i < maxFilas; c = c.nextSibling()) fila(i++, FilaKit(c));
  return i;
}

}  // namespace

int RecorreFilasTabla(const std::filesystem::path& ruta, std::string_view raiz, int maxFilas,
                      const std::function<void(int, const FilaTabla&)>& fila) {
  return RecorreDesde(platform::openTable(ruta, raiz), maxFilas, fila);
}

int RecorreFilasXml(const std::filesystem::path& ruta, std::string_view raiz, int maxFilas,
                    const std::function<void(int, const FilaTabla&)>& fila, std::string& mensaje) {
  platform::XmlOpenResult abierto = platform::openXml(ruta, raiz);
  if (!abierto.ok) {
    mensaje = abierto.message;
    return -1;
  }
  return RecorreDesde(abierto.root, maxFilas, fila);
}

}  // namespace engine
