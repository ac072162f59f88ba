#include "app/Umarcopaginas.h"

#include <QString>
#include <QWidget>

#include "platform/qt/Controles.h"

namespace marco {

namespace {

// The tabs of the row and the page each one names.
struct Tab {
  const char* nombre;
  const char* texto;
  const char* pagina;
};
constexpr std::array<Tab, 7> kPestanas{{
    {"TSTituloAutor", "Titulo", "TituloAutor"},
    {"TSGlobales", "Global", "Global"},
    {"TSEdificio", "Edificio", "Muros"},
    {"TSEquipos", "Instalaciones", "Equipos"},
    {"TSResultados", "Certificación", "Resultados"},
    {"TSComparacion", "", "Comparacion"},
    {"TSHE1", "HE", "HE1"},
}};

}  // namespace

PaginasFila ConstruyeFila(QTabWidget* fila, const char* comparacion) {
  PaginasFila p{};
  for (std::size_t i = 0; i < kPestanas.size(); ++i) {
    const Tab& t = kPestanas[i];
    p[i] = platform::qt::Nombrado(new QWidget, t.nombre);
    fila->addTab(p[i], QString::fromUtf8(i == kPestanaComparacion ? comparacion : t.texto));
  }
  return p;
}

const char* PaginaDePestana(int i) {
  if (i < 0 || i >= static_cast<int>(kPestanas.size())) return "";
  return kPestanas[static_cast<std::size_t>(i)].pagina;
}

}  // namespace marco
