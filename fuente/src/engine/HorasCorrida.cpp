#include "engine/HorasCorrida.h"

#include <cctype>

#include "engine/demanda/ResultadosHorarios.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"

namespace engine {

namespace {

bool IgualSinCaso(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

HorasCorrida::Columna ColumnaVacia(std::string nombre) {
  HorasCorrida::Columna c;
  c.nombre = std::move(nombre);
  c.valor.assign(static_cast<std::size_t>(kHorasAno) + 1, 0.0f);
  c.puesto.assign(static_cast<std::size_t>(kHorasAno) + 1, 0);
  return c;
}

}  // namespace

const HorasCorrida::Columna* HorasCorrida::Busca(std::string_view nombre) const {
  if (nombre.empty()) return nullptr;
  const std::string escrito = demanda::NombreAtributo(nombre);
  for (const Columna& c : resultados)
    if (IgualSinCaso(c.nombre, nombre) || IgualSinCaso(c.nombre, escrito)) return &c;
  return nullptr;
}

std::vector<const HorasCorrida::Columna*> HorasCorrida::BuscaNumeradas(std::string_view nombre) const {
  if (const Columna* c = Busca(nombre)) return {c};
  std::vector<const Columna*> r;
  for (const Columna& c : resultados) {
    std::string_view n = c.nombre;
    if (!n.empty() && n[0] == '_') n.remove_prefix(1);
    std::size_t i = 0;
    while (i < n.size() && std::isdigit(static_cast<unsigned char>(n[i]))) ++i;
    if (i > 0 && IgualSinCaso(n.substr(i), nombre)) r.push_back(&c);
  }
  return r;
}

std::unique_ptr<HorasCorrida> HorasDeCorrida(const TablaHoraria& entrada, const demanda::ResultadosHorarios& tabla) {
  // The input table copied once, not cleared first.
  std::unique_ptr<HorasCorrida> h(new HorasCorrida{entrada, {}});
  h->resultados.resize(static_cast<std::size_t>(tabla.NumColumnas()));
  for (int k = 0; k < tabla.NumColumnas(); ++k) {
    HorasCorrida::Columna& c = h->resultados[static_cast<std::size_t>(k)];
    c.nombre = tabla.NombreColumna(k);
    tabla.CopiaLeida(k, c.valor, c.puesto);
  }
  return h;
}

LecturaHorasCorrida LeeHorasCorrida(const std::filesystem::path& prueba, const std::filesystem::path& pruebaBis) {
  LecturaHorasCorrida out;
  LecturaTablaHoraria e = LeeTablaHorariaFichero(prueba);
  if (!e.tabla) {
    out.mensaje = e.mensaje;
    return out;
  }
  const platform::XmlOpenResult r = platform::openXml(pruebaBis, tabla_horaria::kRaiz);
  if (!r.ok) {
    out.mensaje = r.message;
    return out;
  }
  auto h = std::make_unique<HorasCorrida>();
  h->entrada = *e.tabla;
  out.valoresNoNumericos = e.valoresNoNumericos;
  // The writers keep one order of attributes, so a name is usually where it was an hour before.
  std::vector<std::size_t> orden;
  int hora = 1;
  for (platform::XmlNode item = r.root.child(0); !item.isEmpty() && hora <= kHorasAno;
       item = item.nextSibling(), ++hora) {
    const int n = item.attributeCount();
    for (int a = 0; a < n; ++a) {
      const std::string nombre = item.attributeName(a);
      std::size_t k = orden.size() > static_cast<std::size_t>(a) ? orden[static_cast<std::size_t>(a)] : 0;
      if (k >= h->resultados.size() || h->resultados[k].nombre != nombre) {
        k = h->resultados.size();
        for (std::size_t j = 0; j < h->resultados.size(); ++j)
          if (h->resultados[j].nombre == nombre) k = j;
        if (k == h->resultados.size()) h->resultados.push_back(ColumnaVacia(nombre));
        if (orden.size() <= static_cast<std::size_t>(a)) orden.resize(static_cast<std::size_t>(a) + 1);
        orden[static_cast<std::size_t>(a)] = k;
      }
      const std::optional<double> v = platform::parseDouble(item.attributeValue(a));
      if (!v) ++out.valoresNoNumericos;
      h->resultados[k].valor[static_cast<std::size_t>(hora)] = v ? static_cast<float>(*v) : 0.0f;
      h->resultados[k].puesto[static_cast<std::size_t>(hora)] = 1;
    }
  }
  out.horas = std::move(h);
  return out;
}

}  // namespace engine
