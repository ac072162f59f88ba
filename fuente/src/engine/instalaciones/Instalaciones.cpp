/*
 * Readies a building's installations before the hourly run, serves them hour by hour and places
 * their warnings afterwards. PreparaInstalaciones fills one object whose vectors share an index:
 * the prepared installation, its hot-water year, whether that year must still be waited for and
 * whether another run owns it. Simula finds the installation it is called with, waits for its year
 * to reach the hour and passes the loads to SimulaInstalacionHora. AvisosInstalaciones belongs
 * after the last hour, because it waits for whole years before placing their messages.
 */
#include "engine/instalaciones/Instalaciones.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/ContextoCalculo.h"
#include "engine/TablaHoraria.h"
#include "engine/ValorEscrito.h"
#include "engine/calculo.h"
#include "engine/demanda/Reparto.h"
#include "engine/equipos/DemandaACS.h"
#include "funbas/Calendario.h"
#include "funbas/FunBasEdificio.h"
#include "platform/Numbers.h"

namespace engine::instalaciones {

namespace {

// The configurations whose hot water the equipment models' year simulates.
bool AnoACS(const InstalacionPreparada& p) { return ConAguaCaliente(p.servicio); }

// The combined service with cooling heats its water as the one with heating.
const char* ServicioACS(const InstalacionPreparada& p) {
  return p.servicio == Servicio::ACS ? "ACS" : "ACS+Calefaccion";
}

}  // namespace

// Tries the position after the last one used, then searches by name, so writers that keep their
// order cost one comparison a value. With three names, the fourth call finds siguiente_ at 3, past
// the end, and the search brings it back to 0. The decimals count only when the column is made;
// later calls with other decimals get the same column.
int SalidaTabla::Columna(std::string_view nombre, int decimales) {
  std::size_t k = siguiente_ < nombres_.size() && nombres_[siguiente_] == nombre ? siguiente_ : nombres_.size();
  if (k == nombres_.size())
    for (std::size_t j = 0; j < nombres_.size(); ++j)
      if (nombres_[j] == nombre) {
        k = j;
        break;
      }
  if (k == nombres_.size()) {
    nombres_.emplace_back(nombre);
    columnas_.push_back(tabla_.Columna(nombre, decimales));
  }
  siguiente_ = k + 1;
  return columnas_[k];
}

void SalidaTabla::Anade(std::string_view nombre, std::string_view valor) {
  // The text back to its value: the writers' fixed notation with the table's separator.
  const std::size_t separador = valor.find_first_of(".,");
  // "12.50" has its separator at 2 and length 5, so 5 - 2 - 1 = 2 decimals.
  const int decimales = separador == std::string_view::npos ? 0 : static_cast<int>(valor.size() - separador - 1);
  const platform::NumberText t = platform::readFloat(valor);
  const float v = t.problem == platform::NumberProblem::None ? static_cast<float>(t.value) : 0.0f;
  tabla_.Pon(Columna(nombre, decimales), hora, v);
}

void SalidaTabla::AnadeValor(std::string_view nombre, float valor, int decimales) {
  // The number the text would read as, and the decimals the text would show.
  const int d = decimales < 0 ? 0 : decimales > 10 ? 10 : decimales;
  tabla_.Pon(Columna(nombre, d), hora, tabla_horaria::ValorEscrito(valor, d));
}

demanda::Cargas InstalacionesEdificio::Simula(const demanda::HoraInstalacion& hora, Instalaciones& instalacion,
                                              demanda::Cargas cargas) {
  // The dispatch calls the installations in the order they were prepared.
  const std::size_t n = preparadas.size();
  // The cursor is only a guess at the next installation; the address comparison decides, so a call
  // out of order costs a search but never picks the wrong one.
  std::size_t k = cursor_ < n && preparadas[cursor_].inst == &instalacion ? cursor_ : n;
  if (k == n)
    for (std::size_t j = 0; j < n; ++j)
      if (preparadas[j].inst == &instalacion) {
        k = j;
        break;
      }
  if (k == n) return cargas;  // not one of the run's: nothing serves it
  cursor_ = k + 1 < n ? k + 1 : 0;
  CondicionesHora c;
  c.tHumedaExt = hora.humedaExterior;
  c.tHumedaInt = hora.humedaInterior;
  c.tConsigna = hora.consigna;
  c.tSecaExt = hora.secaExterior;
  c.hora = hora.hora;
  c.usoACS = perfilACS && (*perfilACS)[static_cast<std::size_t>(hora.hora)] > 0.0f;
  if (perfilACS) c.caudalACS60 = equipos::CaudalACS60((*perfilACS)[static_cast<std::size_t>(hora.hora)], litrosDia);
  c.tAguaRed = aguaRed[TFunBas::MesDeHora(static_cast<float>(hora.hora))];
  if (tabla) tabla->hora = hora.hora;
  // The wait has to come before the simulation below, which is handed the year's results while
  // later hours may still be in the making.
  if (enCurso[k]) {
    if (ajeno[k])
      enCurso[k]->EsperaHoraAjena(hora.hora);
    else
      enCurso[k]->EsperaHora(hora.hora);
  }
  const NoCubiertas no = SimulaInstalacionHora(destino, c, preparadas[k], aguaCaliente[k], cargas.acs,
                                               cargas.calefaccion, cargas.refrigeracion, valores);
  return {no.acs, no.calefaccion, no.refrigeracion};
}

bool InstalacionesEdificio::UsaHumedaInterior() const {
  // The direct-expansion units' cooling curves.
  for (const InstalacionPreparada& p : preparadas)
    if (p.servicio != Servicio::ACS && p.servicio != Servicio::ACSCalefaccion && p.servicio != Servicio::Calefaccion &&
        (p.config == Config::Ventana || p.config == Config::Split || p.config == Config::Conductos ||
         p.config == Config::VRV || p.config == Config::MultiSplit))
      return true;
  return false;
}

namespace {

// A hot-water year's messages, each saying which installation it is about.
void AvisosACS(ContextoCalculo& ctx, const std::string& nombre, const equipos::ResultadoACS& r) {
  for (const std::string& m : r.mensajes) ctx.resultado->Avisa("AVISO", nombre + ": " + m);
}

// Waits for the years in course and puts their messages where they would have come had
// each year been simulated before the run went on: the last first, so the earlier places
// stay where they were.
void TerminaAnosACS(ContextoCalculo& ctx, InstalacionesEdificio& inst) {
  // Every year is waited for before a message is read, so the lists come from whole years only.
  // The exchange leaves null behind, and a second call does not wait again.
  for (std::size_t k = 0; k < inst.enCurso.size(); ++k) {
    equipos::CacheACS* a = std::exchange(inst.enCurso[k], nullptr);
    if (!a) continue;
    if (inst.ajeno[k])
      a->EsperaAjena();
    else
      a->Espera();
  }
  std::vector<Mensaje>& mensajes = ctx.resultado->mensajes;
  // With places 2 and 5, inserting at 5 first leaves 2 valid; the other way round, 5 would have
  // moved. Two years with the same place still end up in installation order, the earlier one
  // pushing the later one back. The min below turns a place beyond the end of the list into its
  // end.
  for (auto it = inst.avisosPendientes.rbegin(); it != inst.avisosPendientes.rend(); ++it) {
    auto donde = mensajes.begin() + static_cast<std::ptrdiff_t>(std::min(it->posicion, mensajes.size()));
    for (const std::string& m : inst.aguaCaliente[it->instalacion]->mensajes) {
      Mensaje nuevo{"AVISO", it->nombre + ": " + m};
      if (std::find(mensajes.begin(), mensajes.end(), nuevo) != mensajes.end()) continue;  // each once
      // An insertion can move the whole list in memory, so the place is taken anew from its
      // result; the + 1 keeps one year's messages in their own order.
      donde = mensajes.insert(donde, std::move(nuevo)) + 1;
    }
  }
  inst.avisosPendientes.clear();
}

}  // namespace

equipos::SeriesACS SeriesACSDe(const calculo& c) {
  equipos::SeriesACS series;
  series.TSE = &c.m_TSE;
  series.THE = &c.m_THE;
  series.IDIRECTA = &c.m_IDIRECTA;
  series.IDIFUSA = &c.m_IDIFUSA;
  series.CENITS = &c.m_CENITS;
  series.AZIMUTS = &c.m_AZIMUTS;
  series.CCACh = &c.m_CCACh;
  series.TSEMensual = c.m_TSEMensual;
  return series;
}

// Works in two passes. The first prepares and checks every installation and launches nothing, so a
// refusal there can return at once. The second launches the hot-water years; from then on each way
// out that drops `inst` goes through TerminaAnosACS, which waits for them and places their
// messages. `c` must stay alive during the run, because its hot-water profile is kept by address.
std::string PreparaInstalaciones(ContextoCalculo& ctx, const calculo& c) {
  Edificio& e = *ctx.edificio;
  const DatosGenerales& dg = ctx.registros.datosGenerales;
  auto inst = std::make_unique<InstalacionesEdificio>();
  std::vector<std::string> nombres;  // of each prepared installation, for its messages
  const float area = ctx.registros.zonas.empty() ? 0.0f : ctx.registros.zonas[0]->Suelo_habitable_m2;
  std::vector<demanda::AreasServicio> areas = demanda::AreasServidas(e, area);
  // A service without hot water gives back any share of it the dispatch hands it.
  for (std::size_t k = 0; k < areas.size(); ++k)
    if (e.GetSistemaResidencial(static_cast<int>(k))->Tipo_sistema.find("ACS") == std::string::npos) areas[k].acs = 0;
  const std::vector<float> fracciones = demanda::FraccionesACS(areas, area);
  for (int k = 0; k < e.NumSistemasResidenciales(); ++k) {
    SistemaResidencial& s = *e.GetSistemaResidencial(k);
    for (int n = 0; n < s.NumInstalaciones(); ++n) {
      InstalacionPreparada p =
          PreparaInstalacion(*s.GetInstalacion(n), s.Tipo_sistema, k, dg.Tipologia_edificio, dg.NVBloqueF);
      p.fraccionACS = fracciones[static_cast<std::size_t>(k)];
      if (std::string motivo = CompruebaInstalacion(p, n + 1, s.Nombre_sistema); !motivo.empty()) return motivo;
      nombres.push_back(NombreInstalacion(n + 1, s.Nombre_sistema));
      if (AnoACS(p))
        if (const std::string motivo = equipos::CompruebaDisposicionACS(ServicioACS(p), *p.inst); !motivo.empty())
          return nombres.back() + " " + motivo + ".";
      inst->preparadas.push_back(p);
    }
  }
  if (inst->preparadas.empty()) {
    ctx.demanda.instalaciones.reset();
    return {};
  }
  const equipos::SeriesACS series = SeriesACSDe(c);
  for (std::size_t k = 0; k < inst->preparadas.size(); ++k) {
    const InstalacionPreparada& p = inst->preparadas[k];
    const equipos::ResultadoACS* r = nullptr;
    equipos::CacheACS* enCurso = nullptr;
    bool ajeno = false;
    if (AnoACS(p)) {
      equipos::CacheACS& ano =
          ctx.equipos.LanzaACS(equipos::ConstruyeEntradasACS(*p.inst, ServicioACS(p), dg, ctx.registros.ventilacion,
                                                             ctx.registros.aguaRed, series),
                               &ajeno);
      r = &ano.Resultado();
      // Another run's year is waited for as one in course, whole or not: its messages come
      // where they would have.
      if (ajeno ? !r->abortado : ano.EnCurso()) {
        enCurso = &ano;
        // The message count of this moment is the place: with 4 messages so far, this year's will
        // later go in at index 4, ahead of those that follow.
        inst->avisosPendientes.push_back({k, ctx.resultado->mensajes.size(), nombres[k]});
      } else {
        AvisosACS(ctx, nombres[k], *r);
        if (r->abortado) {
          TerminaAnosACS(ctx, *inst);
          return nombres[k] + ": " + (r->mensajes.empty() ? "no se puede simular su ACS." : r->mensajes.front());
        }
      }
    }
    // Pushed for every installation, null without hot water, so that k means the same installation
    // in all the vectors.
    inst->aguaCaliente.push_back(r);
    inst->enCurso.push_back(enCurso);
    inst->ajeno.push_back(ajeno);
  }
  inst->destino.base = &ctx.base;
  inst->destino.zona = ctx.registros.zonas.empty() ? nullptr : ctx.registros.zonas[0];
  inst->destino.presion = TFunBas::PresionAtmosfericaLocalidad(e);
  inst->perfilACS = &c.m_CCACh;
  inst->litrosDia = dg.ConsumoAgua_litros_dia;
  inst->aguaRed = ctx.registros.aguaRed;
  if (ctx.demanda.escribeTablaHoraria) {
    inst->tabla = std::make_unique<SalidaTabla>(ctx.demanda.tabla);
    // A plain pointer to the table that `inst` owns; moving the unique_ptr below does not move the
    // object, so it stays valid.
    inst->destino.salida = inst->tabla.get();
  }
  // Without a zone there is no series to write the hours into, so nothing is handed to the
  // dispatch, but the launched years are still waited for.
  if (!inst->destino.zona) {
    TerminaAnosACS(ctx, *inst);
    return {};
  }
  ctx.demanda.instalaciones = std::move(inst);
  return {};
}

void AvisosInstalaciones(ContextoCalculo& ctx) {
  auto* inst = dynamic_cast<InstalacionesEdificio*>(ctx.demanda.instalaciones.get());
  if (!inst) return;
  TerminaAnosACS(ctx, *inst);
  for (const InstalacionPreparada& p : inst->preparadas)
    if (p.sinRendimiento)
      ctx.resultado->Avisa("AVISO", "La instalación \"" + p.inst->Seleccion + "\" del servicio " +
                                        std::to_string(p.sistema + 1) +
                                        " no tiene potencia o rendimiento en algunas horas: esa demanda pasa a los "
                                        "equipos por defecto.");
}

}  // namespace engine::instalaciones
