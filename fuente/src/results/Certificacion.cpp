#include "results/Certificacion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "compliance/ResultadosHE.h"
#include "engine/Cotas.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Ayudas.h"
#include "engine/contabilidad/Calificacion.h"
#include "engine/contabilidad/Conversion.h"
#include "engine/equipos/EstadoEquipos.h"
#include "model/EstadoPrograma.h"
#include "platform/Threads.h"
#include "project/EscritorProyecto.h"
#include "results/EdificioReferencia.h"

namespace resultados {

namespace {

namespace M = MensualBC;

bool ConReferencia(const DatosGenerales& dg) {
  return dg.EsTerciario() && CalificaComoCertificacion(dg.Tiposimulacion);
}

void Anota(ResultadoCertificacion& r, const engine::ResultadoCalculo& de) {
  for (const engine::Mensaje& m : de.mensajes) {
    bool ya = false;
    for (const engine::Mensaje& n : r.mensajes) ya = ya || n == m;
    if (!ya) r.mensajes.push_back(m);
  }
}

// One run of `c` with the progress mapped onto [desde, hasta] of the certification.
bool Corre(calculo& c, EstadoPrograma& estado, const std::function<void(float)>& progreso, float desde, float hasta,
           ResultadoCertificacion& r) {
  c.PonProgreso([&progreso, desde, hasta](float f) {
    if (progreso) progreso(desde + (hasta - desde) * f);
  });
  c.Calcula(estado.MapaElementos, "Todo");
  c.PonProgreso({});
  Anota(r, c.UltimoResultado());
  return !c.UltimoResultado().abortado;
}

void RestauraActivo(GestorEdifActivo& g, bool viejo) {
  if (viejo)
    g.ActivaViejo();
  else
    g.ActivaNuevo();
}

// The reference figures of the kept results: heating, cooling, hot water, lighting.
void SistemasReferencia(EstadoPrograma& estado, calculo& c) {
  const Edificio& e = *estado.EdificioActivo();
  const Localizacion loc = e.GetLocalizacion();
  const DatosGenerales dg = e.GetDatosGenerales();
  BaseCalculo& bc = c.GetBaseCalculo();
  const engine::contabilidad::TablaConversion t(bc, loc.Provincia);
  const auto& ref = estado.ResultadosReferencia;
  engine::contabilidad::ResultadosSistemasReferencia(bc, t, loc.zona_radiante, dg.ConsumoAgua_litros_dia, ref[0],
                                                     ref[1], ref[2], ref[3]);
}

// Lighting, then (tertiary) the reference systems or, without a reference, no indices.
void Cierra(EstadoPrograma& estado, calculo& c, bool referenciaValida) {
  IluminacionAnual(estado);
  const DatosGenerales dg = estado.EdificioActivo()->GetDatosGenerales();
  if (dg.EsResidencial()) return;
  if (referenciaValida) {
    SistemasReferencia(estado, c);
  } else {
    // No reference of this building: no index, so no letter either.
    auto& v = c.GetBaseCalculo().ValoresReferencia;
    for (int k = ReferenciaBC::DemandaCalefaccionRef; k <= ReferenciaBC::EPNoRenTotalRef; ++k)
      v[static_cast<std::size_t>(k)] = 0.0f;
    engine::contabilidad::CalificaPorIndices(c.GetBaseCalculo());
  }
}

// The first result of a run that is no finite number, named; "" when all are. A
// building's impossible number can give such a figure: it is never certified.
std::string ResultadoNoNumerico(const BaseCalculo& b) {
  auto finito = [](float v) { return std::isfinite(v); };
  const std::pair<const char*, float> totales[] = {{"SumaEPNoRenovable", b.SumaEPNoRenovable},
                                                   {"SumaEmisiones", b.SumaEmisiones},
                                                   {"TotalEP_1", b.TotalEP_1},
                                                   {"TotalCO2_2", b.TotalCO2_2},
                                                   {"TotalCO2_3", b.TotalCO2_3},
                                                   {"EPNoRenVentilacionm2", b.EPNoRenVentilacionm2},
                                                   {"EmisionesVentilacionm2", b.EmisionesVentilacionm2}};
  for (const auto& [nombre, v] : totales)
    if (!finito(v)) return nombre;
  for (std::size_t i = 0; i < b.Mensuales.size(); ++i)
    if (!std::all_of(b.Mensuales[i].begin(), b.Mensuales[i].end(), finito))
      return "Mensuales[" + std::to_string(i) + "]";
  for (std::size_t i = 0; i < b.ValoresReferencia.size(); ++i)
    if (!finito(b.ValoresReferencia[i])) return "ValoresReferencia[" + std::to_string(i) + "]";
  return {};
}

// Refuses the results of a run that are not all numbers, saying which.
bool ResultadosFinitos(calculo& c, ResultadoCertificacion& r) {
  const std::string campo = ResultadoNoNumerico(c.GetBaseCalculo());
  if (campo.empty()) return true;
  c.GetBaseCalculo().CalculoCompleto = false;
  r.mensajes.push_back({"Valor incorrecto", "El resultado '" + campo +
                                                "' del cálculo no es un número finito: algún dato del edificio es "
                                                "imposible. Revíselo; no se certifica."});
  return false;
}

// The fingerprint of the building's data (HuellaEdificio) for the note of its next run,
// taken by that run beside its hot-water year rather than after it. The run is asked no
// longer once this is gone.
class HuellaDeCorrida {
 public:
  HuellaDeCorrida(calculo& c, const EstadoPrograma& estado, const Edificio& e) : c_(c) {
    c_.PonTrasPreproceso([this, &estado, &e] { valor_ = HuellaEdificio(estado, e); });
  }
  HuellaDeCorrida(const HuellaDeCorrida&) = delete;
  HuellaDeCorrida& operator=(const HuellaDeCorrida&) = delete;
  ~HuellaDeCorrida() { c_.PonTrasPreproceso({}); }
  std::optional<std::uint64_t> valor() const { return valor_; }

 private:
  calculo& c_;
  std::optional<std::uint64_t> valor_;
};

// The building's and the reference building's runs on two threads, the reference reading
// the building's hot-water years as they are simulated: the same bits as one run after the
// other (neither run reads what the other writes; the reference's element map is its
// own), in about the time of the longest year. Adds the reference's messages to `r`; the
// building's stay in its object. Returns the reference's object (owned by `copia`), with
// `hecho` whether its run was done.
calculo* CorreConReferenciaAlLado(EstadoPrograma& estado, calculo& c, Edificio& copia,
                                  const std::function<void(float)>& progreso, ResultadoCertificacion& r, bool& hecho) {
  // Each run's share of the gauge, reported from whichever thread moves it.
  std::mutex mProgreso;
  float fracciones[2] = {0.0f, 0.0f};
  const auto avance = [&](int k) {
    return [&, k](float f) {
      if (!progreso) return;
      const std::lock_guard<std::mutex> l(mProgreso);
      fracciones[k] = f;
      progreso(0.5f * (fracciones[0] + fracciones[1]));
    };
  };
  c.AbreAnosACS();
  c.PonProgreso(avance(1));
  std::exception_ptr falloReferencia;
  calculo* cr = nullptr;
  bool valida = false;
  Registrador mapaReferencia;  // the building's run writes the program's
  std::thread referencia([&] {
    platform::giveWayOnWake();  // the building's year is the longer chain
    try {
      cr = new calculo(&copia, estado, false);
      cr->LeeAnosACSDe(&c);
      cr->PonProgreso(avance(0));
      valida = cr->DatosValidos();
      if (valida) cr->Calcula(mapaReferencia, "Todo");
    } catch (...) {
      falloReferencia = std::current_exception();
    }
  });
  struct Une {
    std::thread& t;
    ~Une() {
      if (t.joinable()) t.join();
    }
  } une{referencia};
  try {
    c.Calcula(estado.MapaElementos, "Todo");
  } catch (...) {
    // A year launched and not taken would hold the reference's run for ever.
    try {
      if (engine::ContextoCalculo* x = c.Contexto()) x->equipos.Espera();
    } catch (...) {
    }
    throw;
  }
  referencia.join();
  c.PonProgreso({});
  if (falloReferencia) std::rethrow_exception(falloReferencia);
  cr->LeeAnosACSDe(nullptr);
  cr->PonProgreso({});
  Anota(r, cr->UltimaCarga());
  if (valida) Anota(r, cr->UltimoResultado());
  hecho = valida && !cr->UltimoResultado().abortado;
  return cr;
}

}  // namespace

std::array<float, 3> DemandasReferencia(const BaseCalculo& b) {
  float cal = 0.0f, ref = 0.0f, acs = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    cal -= b.Mes(M::DemandaCalefaccion)[m];
    ref += b.Mes(M::DemandaRefrigeracion)[m];
    acs += b.Mes(M::DemandaACS)[m];
  }
  return {cal, ref, acs};
}

float IluminacionAnual(EstadoPrograma& estado) {
  Edificio& e = *estado.EdificioActivo();
  calculo& c = *e.GetCalculo();
  BaseCalculo& bc = c.GetBaseCalculo();
  const engine::contabilidad::TablaConversion t(bc, e.GetLocalizacion().Provincia);
  return engine::contabilidad::TotalesElectricidadMensuales(bc, t, c.m_QILUhT);
}

ResultadoCertificacion Certifica(EstadoPrograma& estado, const std::function<void(float)>& progreso) {
  ResultadoCertificacion r;
  GestorEdifActivo& g = *estado.GestorEdificios;
  Edificio* activo = estado.EdificioActivo();
  if (!activo || !activo->GetCalculo()) {
    r.abortado = true;
    return r;
  }
  // A number that is none would give no figure, or an absurd one: refused as the window's check does.
  if (const std::string campo = edificio::CompruebaCampos(*activo); !campo.empty()) {
    r.mensajes.push_back({"Valor incorrecto", campo});
    r.abortado = true;
    return r;
  }
  const bool viejo = g.EsViejoActivo();
  const DatosGenerales dg = activo->GetDatosGenerales();
  calculo& c = *activo->GetCalculo();
  // The inputs first, so the lighting figure of the reference follows the current use.
  c.RecargaDatos();
  Anota(r, c.UltimaCarga());
  if (!c.DatosValidos()) {
    r.abortado = true;
    return r;
  }

  const HuellaDeCorrida huella(c, estado, *activo);
  const bool referencia = ConReferencia(dg);
  bool corrido = false;  // the building's run, done beside its reference's
  if (referencia) {
    const float e = IluminacionAnual(estado);
    const bool conVEII = dg.VEII > 0.0f && std::isfinite(dg.VEII);
    auto& ref = estado.ResultadosReferencia;
    // Without an efficiency value the installed lighting is its own reference.
    ref[3] = conVEII ? e * dg.VEIIMax / dg.VEII : e;
    g.CreaReferencia();
    g.ActivaReferencia();
    Edificio& copia = *estado.EdificioActivo();
    CreaEdificioReferencia(copia);
    // Owned by the copy. It writes no hourly table: the files keep the building's, whose
    // inputs stay loaded, and its run writes the results the user sees.
    calculo* cr = nullptr;
    bool hecho = false;
    if (c.SolapaACS()) {
      cr = CorreConReferenciaAlLado(estado, c, copia, progreso, r, hecho);
      corrido = true;
    } else {
      cr = new calculo(&copia, estado, false);
      Anota(r, cr->UltimaCarga());
      // Same installations: the hot-water years go from one object to the other.
      cr->TomaCachesACS(c.SueltaCachesACS());
      hecho = cr->DatosValidos() && Corre(*cr, estado, progreso, 0.0f, 0.5f, r);
      c.TomaCachesACS(cr->SueltaCachesACS());
    }
    if (hecho) {
      const std::array<float, 3> d = DemandasReferencia(cr->GetBaseCalculo());
      std::copy(d.begin(), d.end(), ref.begin());
    }
    g.Descarta("Referencia");
    RestauraActivo(g, viejo);
    if (!hecho) {
      // Figures of a reference that was not computed would rate the building against noise.
      r.abortado = true;
      estado.CalculoAbortado = true;
      return r;
    }
    r.conReferencia = true;
  }

  if (corrido) Anota(r, c.UltimoResultado());
  if (corrido ? c.UltimoResultado().abortado : !Corre(c, estado, progreso, referencia ? 0.5f : 0.0f, 1.0f, r)) {
    cumplimiento::AnotaCorrida(estado, *activo, huella.valor());
    r.abortado = true;
    return r;
  }
  Cierra(estado, c, referencia);
  cumplimiento::AnotaCorrida(estado, *activo, huella.valor());
  if (!ResultadosFinitos(c, r)) r.abortado = true;
  return r;
}

ResultadoCertificacion Recertifica(EstadoPrograma& estado, const std::function<void(float)>& progreso) {
  ResultadoCertificacion r;
  Edificio* activo = estado.EdificioActivo();
  if (!activo || !activo->GetCalculo()) {
    r.abortado = true;
    return r;
  }
  if (const std::string campo = edificio::CompruebaCampos(*activo); !campo.empty()) {
    r.mensajes.push_back({"Valor incorrecto", campo});
    r.abortado = true;
    return r;
  }
  calculo& c = *activo->GetCalculo();
  const HuellaDeCorrida huella(c, estado, *activo);
  const bool hecho = Corre(c, estado, progreso, 0.0f, 1.0f, r);
  cumplimiento::AnotaCorrida(estado, *activo, huella.valor());
  if (!hecho) {
    r.abortado = true;
    return r;
  }
  const DatosGenerales dg = activo->GetDatosGenerales();
  Cierra(estado, c, ConReferencia(dg));
  cumplimiento::AnotaCorrida(estado, *activo, huella.valor());
  r.conReferencia = ConReferencia(dg);
  if (!ResultadosFinitos(c, r)) r.abortado = true;
  return r;
}

}  // namespace resultados
