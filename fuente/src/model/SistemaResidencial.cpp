#include "model/SistemaResidencial.h"

#include <utility>

Instalaciones& Instalaciones::operator=(const Instalaciones& origen) {
  CamposInstalacion::operator=(origen);  // TipoServicio stays
  return *this;
}

Instalaciones& Instalaciones::operator=(Instalaciones&& origen) {
  CamposInstalacion::operator=(std::move(origen));  // TipoServicio stays
  return *this;
}

Instalaciones Instalaciones::CreaDefecto(const std::string& tipoServicio, const std::string& tipologia) {
  Instalaciones r;
  r.TipoServicio = tipoServicio;
  r.TipoInstalacionesG = tipologia;
  r.EControlTe = 7.0f;
  r.NHretorno = 1;
  r.LD_deposito = 2.0f;
  struct Bomba {
    float* caudal;
    float* rend;
    std::string* control;
  };
  const Bomba bombas[] = {{&r.CaudalSBZ, &r.RendSBZ, &r.controlSBZ},    {&r.CaudalGEN1, &r.RendGEN1, &r.controlGEN1},
                          {&r.CaudalGEN2, &r.RendGEN2, &r.controlGEN2}, {&r.CaudalDEP, &r.RendDEP, &r.controlDEP},
                          {&r.CaudalINT, &r.RendINT, &r.controlINT},    {&r.CaudalRET, &r.RendRET, &r.controlRET}};
  for (const Bomba& b : bombas) {
    *b.caudal = 1000.0f;
    *b.rend = 0.55f;
    *b.control = "Cte";
  }
  r.saltoGenerador = 5.0f;
  r.saltoZona = 5.0f;
  r.rendVent = 0.6f;
  return r;
}

SistemaResidencial::SistemaResidencial(std::string nombre, float supACS, float supCalefaccion, float supRefrigeracion,
                                       std::string tipo)
    : Nombre_sistema(std::move(nombre)),
      Tipo_sistema(std::move(tipo)),
      Sup_ACS(supACS),
      Sup_Calefaccion(supCalefaccion),
      Sup_Refrigeracion(supRefrigeracion) {}

SistemaResidencial::SistemaResidencial(const SistemaResidencial& o)
    : Nombre_sistema(o.Nombre_sistema),
      Tipo_sistema(o.Tipo_sistema),
      Sup_ACS(o.Sup_ACS),
      Sup_Calefaccion(o.Sup_Calefaccion),
      Sup_Refrigeracion(o.Sup_Refrigeracion) {
  for (const auto& inst : o.m_instalaciones) AnadeInstalacion(*inst);
}

void SistemaResidencial::AnadeInstalacion(const Instalaciones& instalacion) {
  auto nueva = std::make_unique<Instalaciones>();
  *nueva = instalacion;  // keeps the new record's empty TipoServicio
  m_instalaciones.push_back(std::move(nueva));
}

void SistemaResidencial::BorraInstalacion(int i) {
  m_instalaciones.at(static_cast<std::size_t>(i));  // checks the position
  m_instalaciones.erase(m_instalaciones.begin() + i);
}
