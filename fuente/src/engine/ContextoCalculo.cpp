#include "engine/ContextoCalculo.h"

#include <algorithm>

namespace engine {

std::optional<ModoCalculo> ModoDeTexto(std::string_view texto) {
  if (texto == "Todo") return ModoCalculo::Todo;
  if (texto == "TodoDesdeBucle") return ModoCalculo::TodoDesdeBucle;
  return std::nullopt;
}

std::string_view TextoDeModo(ModoCalculo modo) { return modo == ModoCalculo::Todo ? "Todo" : "TodoDesdeBucle"; }

void ResultadoCalculo::Avisa(std::string titulo, std::string texto) {
  Mensaje m{std::move(titulo), std::move(texto)};
  if (std::find(mensajes.begin(), mensajes.end(), m) == mensajes.end()) mensajes.push_back(std::move(m));
}

void ColumnasZona::Reinicia() {
  conductanciaInfiltracion.fill(0.0f);
  conductanciaVentilacion.fill(0.0f);
  capacidadAire.fill(0.0f);
  eficienciaRecuperador.fill(0.0f);
}

void ColumnasResultado::Dimensiona(int numZonas) {
  const auto n = static_cast<std::size_t>(std::max(numZonas, 0));
  while (zonas.size() < n) zonas.push_back(std::make_unique<ColumnasZona>());
  zonas.resize(n);
}

void ColumnasResultado::Reinicia() {
  for (auto& z : zonas) z->Reinicia();
}

void PreparaContexto(ContextoCalculo& ctx, Edificio& e, const BaseCalculo& base) {
  ctx.edificio = &e;
  InstantaneaEdificio& r = ctx.registros;
  r.datosGenerales = e.GetDatosGenerales();
  r.construccion = e.GetConstruccion();
  r.localizacion = e.GetLocalizacion();
  r.ventilacion = e.GetVentilacion();
  r.obstaculos = e.GetTiposPuentes();
  r.aguaRed = e.GetDatosAguaRed();
  for (int s = 0; s < NumSlotsComposicion; ++s) {
    const composicion* c = e.GetComposicion(s);
    r.uComposicion[static_cast<std::size_t>(s)] = c ? c->U : 0.0f;
  }
  r.zonas.clear();
  for (int z = 0; z < e.NumRecintos(); ++z) r.zonas.push_back(e.GetRecinto(z));
  r.huecos.clear();
  for (int g = 0; g < e.NumHuecos(); ++g) r.huecos.push_back(e.GetHuecos(g));
  r.zonaVentana.resize(r.huecos.size());
  for (std::size_t g = 0; g < r.huecos.size(); ++g)
    for (int c = 0; c < NumColumnasHuecos; ++c) {
      const ColumnaHuecos& col = *r.huecos[g]->GetColumna(c);
      std::vector<int>& zv = r.zonaVentana[g][static_cast<std::size_t>(c)];
      zv.clear();
      for (const Recinto* v : col.Ventanas) zv.push_back(IndiceRecinto(e, v));
    }
  ctx.base = base;
  ctx.columnas.Dimensiona(r.NumZonas());
  ctx.columnas.Reinicia();
  ctx.preproceso.Reinicia(r.NumZonas());
  ctx.demanda.Reinicia();
  ctx.equipos.Reinicia();
  ctx.instalaciones.Reinicia();
  ctx.contabilidad.Reinicia();
}

}  // namespace engine
