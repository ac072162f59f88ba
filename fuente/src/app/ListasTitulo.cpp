#include "app/ListasTitulo.h"

#include "funbas/Exigencias.h"

const std::array<std::string_view, 22> kTitulaciones{
    "Arquitecto",
    "Aparejador",
    "Arquitecto técnico",
    "Ingeniero Aeronáutico",
    "Ingeniero Agrónomo",
    "Ingeniero de Caminos, Canales y Puertos",
    "Ingeniero Químico",
    "Ingeniero Industrial",
    "Ingeniero de Minas",
    "Ingeniero de Montes",
    "Ingeniero Naval y Oceánico",
    "Ingeniero de Telecomunicación",
    "Ingeniero Técnico Aeronáutico",
    "Ingeniero Técnico Agrícola",
    "Ingeniero Técnico Forestal",
    "Ingeniero Técnico Industrial",
    "Ingeniero Técnico de Minas",
    "Ingeniero Técnico Naval",
    "Ingeniero Técnico de Obras Públicas",
    "Ingeniero Técnico Telecomunicación",
    "Ingeniero Técnico Topógrafo",
    "Otros",
};

int IndiceTitulacion(std::string_view titulacion) {
  for (std::size_t i = 0; i < kTitulaciones.size(); ++i)
    if (kTitulaciones[i] == titulacion) return static_cast<int>(i);
  return 0;
}

namespace {
// The stored texts are the code requirements' own.
constexpr const auto& G = TFunBas::kTiposObra;
}  // namespace

const std::array<TipoObra, 10> kTiposObra{{
    {"Ampliación", G[0]},
    {"Cambio de uso", G[1]},
    {"Reforma >25% envolvente + Clima + ACS", G[2]},
    {"Reforma <25% envolvente + Clima + ACS", G[3]},
    {"Reforma >25% envolvente + Clima ", G[4]},
    {"Reforma <25% envolvente + Clima ", G[5]},
    {"Reforma >25% envolvente + ACS", G[6]},
    {"Reforma <25% envolvente + ACS", G[7]},
    {"Reforma >25% envolvente ", G[8]},
    {"Reforma <25% envolvente ", G[9]},
}};

int IndiceTipoCalculoHE(std::string_view guardado) {
  for (std::size_t i = 0; i < kTiposObra.size(); ++i)
    if (kTiposObra[i].guardado == guardado) return static_cast<int>(i);
  return -1;
}

std::optional<std::string> TextoTipoCalculoHE(int indice) {
  if (indice < 0 || indice >= static_cast<int>(kTiposObra.size())) return std::nullopt;
  return std::string(kTiposObra[indice].guardado);
}

const std::array<UsoEdificio, 15> kUsos{{
    {"Vivienda Unifamiliar", "Residencial", "Residencial"},
    {"Edificios en Bloque", "Residencial", "Residencial"},
    {"Vivienda dentro de un Bloque", "Residencial", "Residencial"},
    {"Terciario 8h Carga interna Baja", "Terciario", "8hB"},
    {"Terciario 8h Carga interna Media", "Terciario", "8hM"},
    {"Terciario 8h Carga interna Alta", "Terciario", "8hA"},
    {"Terciario 12h Carga interna Baja", "Terciario", "12hB"},
    {"Terciario 12h Carga interna Media", "Terciario", "12hM"},
    {"Terciario 12h Carga interna Alta", "Terciario", "12hA"},
    {"Terciario 16h Carga interna Baja", "Terciario", "16hB"},
    {"Terciario 16h Carga interna Media", "Terciario", "16hM"},
    {"Terciario 16h Carga interna Alta", "Terciario", "16hA"},
    {"Terciario 24h Carga interna Baja", "Terciario", "24hB"},
    {"Terciario 24h Carga interna Media", "Terciario", "24hM"},
    {"Terciario 24h Carga interna Alta", "Terciario", "24hA"},
}};

std::string CodigoCondicionesUso(int tipologia) {
  if (tipologia < 0 || tipologia >= static_cast<int>(kUsos.size())) return {};
  return std::string(kUsos[tipologia].codigo);
}
