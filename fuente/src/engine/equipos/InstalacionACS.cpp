#include "engine/equipos/InstalacionACS.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/equipos/Bombas.h"
#include "engine/equipos/DemandaACS.h"
#include "engine/equipos/Deposito.h"
#include "engine/equipos/GeneradorACS.h"
#include "engine/equipos/ReposoDeposito.h"
#include "funbas/Calendario.h"
#include "funbas/LimitesCurvas.h"
#include "funbas/Solar.h"
#include "funbas/SolarTermica.h"
#include "platform/Numbers.h"

namespace engine::equipos {

namespace {

constexpr float kCp = kCpAgua;
constexpr int kHorasCalentamiento = 161;  // hours 8600..8760 before hour 1
constexpr int kPrimeraHoraCalentamiento = kHorasAno - kHorasCalentamiento + 1;

template <typename E>
struct Texto {
  std::string_view texto;
  E valor;
};

template <typename E, std::size_t N>
E DeTexto(const Texto<E> (&tabla)[N], std::string_view t, E otro) {
  for (const Texto<E>& x : tabla)
    if (x.texto == t) return x.valor;
  return otro;
}

// clang-format off
constexpr Texto<AlimentacionACS> kAlimentaciones[] = {
    {"Directo solar intercambiador", AlimentacionACS::DI},
    {"Directo solar interacumulador", AlimentacionACS::DA},
    {"Recirculado solar intercambiador", AlimentacionACS::RI},
    {"Recirculado solar interacumulador", AlimentacionACS::RA},
    {"Recirculado solar", AlimentacionACS::R},
    {"Recirculado solar intercambiadorS", AlimentacionACS::RIS},
    {"Recirculado solar interacumuladorS", AlimentacionACS::RAS},
    {"Alimentación agua red", AlimentacionACS::RED},
};
constexpr Texto<DisposicionACS> kDisposiciones[] = {
    {"Directo", DisposicionACS::Directo},
    {"Depósito", DisposicionACS::Deposito},
    {"Intercamb+Depósito", DisposicionACS::IntercambDeposito},
    {"Interacumu+lado_generador", DisposicionACS::InteracumuGenerador},
    {"Interacumu+lado_solar", DisposicionACS::InteracumuSolar},
    {"Intercambiador", DisposicionACS::Intercambiador},
    {"Interacumulador", DisposicionACS::Interacumulador},
};
constexpr Texto<SeleccionACS> kSelecciones[] = {
    {"1 Calentador", SeleccionACS::Calentador},
    {"1 BC aire-agua dedicada", SeleccionACS::BCDedicada},
    {"1 Caldera", SeleccionACS::Caldera},
    {"1 BC aire-agua", SeleccionACS::BC},
    {"1 BC aire-agua + 1 Caldera", SeleccionACS::BCCaldera},
    {"1 Termo electrico", SeleccionACS::Termo},
    {"1 Interacumulador electrico", SeleccionACS::Interacumulador},
    {"1 Caldera Mixta", SeleccionACS::CalderaMixta},
};
// clang-format on

AlimentacionACS AlimentacionDeTexto(std::string_view t) {
  return DeTexto(kAlimentaciones, t, AlimentacionACS::Ninguna);
}
DisposicionACS DisposicionDeTexto(std::string_view t) { return DeTexto(kDisposiciones, t, DisposicionACS::Otra); }
SeleccionACS SeleccionDeTexto(std::string_view t) { return DeTexto(kSelecciones, t, SeleccionACS::Otra); }

bool EsDirecto(AlimentacionACS f) { return f == AlimentacionACS::DI || f == AlimentacionACS::DA; }
bool EsRecirculado(AlimentacionACS f) { return f == AlimentacionACS::RI || f == AlimentacionACS::RA; }
bool EsRecirculadoS(AlimentacionACS f) { return f == AlimentacionACS::RIS || f == AlimentacionACS::RAS; }
// The collectors feed the solar tank through the external exchanger.
bool EsIntercambiadorSolar(AlimentacionACS f) {
  return f == AlimentacionACS::DI || f == AlimentacionACS::RI || f == AlimentacionACS::RIS;
}

float PotenciaW(float caudal, float altura, float rend, const std::string& control) {
  return PotenciaBombaCargaParcial(caudal, altura, rend, control, 1.0f) * 1000.0f;
}

std::uint32_t Bit(ColumnaACS c) { return 1u << (static_cast<int>(c) - static_cast<int>(ColumnaACS::WGEN1)); }

// Pump sums of an hour (W summed over the minutes).
enum Bomba : int { GEN1, GEN2, DEP, INT, RET, REC, CAP, DEPS, NumBombas };

// The top layer's mean over the coming minute to first order, with the draw at `consumo`.
[[gnu::always_inline]] inline float TopeAlInicio(const GeometriaDeposito& g, const EntradaDeposito& e, const float* T,
                                                 float consumo) {
  // Every heat of the top layer at the start temperatures: the room, the layer below, what
  // flows in at layer 1, and what rises from layer 2 (the draw and a loop entering lower,
  // less what enters at the top and leaves at the bottom).
  const float t0 = T[0], t1 = T[1];
  float w = g.uaCapa[0] * (e.TLocal - t0) + g.K * (t1 - t0);
  float sube = consumo;
  if (e.caudalRetorno != 0.0f) {
    if (e.nodoRetorno == 1) w += e.caudalRetorno * kCp * (e.TRetorno - t0);
    if (e.nodoRetorno > 1) sube += e.caudalRetorno;
  }
  const auto entra = [&](const CircuitoDeposito& k) {
    if (k.caudalDirecto != 0.0f && k.nodo == 1) [[unlikely]] {
      w += k.caudalDirecto * kCp * (k.T - t0);
      sube -= k.caudalDirecto;
    }
  };
  entra(e.gen);
  entra(e.solar);
  if (e.QApoyo != 0.0f && e.nodoApoyo == 1) [[unlikely]]
    w += e.QApoyo;
  if (sube > 0.0f) w += sube * kCp * (t1 - t0);
  return t0 + 0.5f * kPasoDeposito * g.inversaMasaCp * w;
}

class SimuladorACS {
 public:
  SimuladorACS(const EntradasACS& en, ResultadoACS& r, AvanceACS* avance, bool porEventos)
      : en_(en), i_(en.inst), r_(r), avance_(avance), porEventos_(porEventos) {}
  void Ano();

 private:
  void Prepara();
  void Hora(int h, bool calentamiento);
  void Captadores(int k, float tse, const float* TSprev, const float* TDprev);
  void DepositoSolar(int k, float g, float tRed, const float* TSprev, const float* TDprev, bool contada);
  // Returns the top layer at the end of the minute.
  float DepositoPrincipal(float g, float tRed, const float* TSprev, const float* TDprev, bool contada,
                          const MinutoGenerador& mg, float tseLlamada);
  // The main tank's step with the taps' draw; returns the top layer at the end and books
  // into dnc_ what the draw took short of the minute's demand.
  float PasoConConsumo(EntradaDeposito& e, const float* TDprev, SalidaDeposito& s);
  // The step again with the generator's water cooler, when the tank took more of it than the
  // generator can give in the minute; returns the top layer at the end.
  [[gnu::noinline, gnu::cold]] float AjustaALaCapacidad(EntradaDeposito& e, const float* TDprev, SalidaDeposito& s,
                                                        float arriba, bool directo, float dncAntes, float potencia);
  // Minutes from `k` on of an hour without draw or sun in which every tank stays at rest,
  // stepped in one go; returns how many (0: minute k is stepped as usual).
  int Reposo(int k, bool contada);
  // Whether the main tank is at rest in the coming minute, and the layer and temperature
  // below which its thermostat would start a generator or heater (none: capa < 0).
  bool PrincipalEnReposo(bool contada, int& capa, float& umbral) const;

  const EntradasACS& en_;
  const CamposInstalacion& i_;
  ResultadoACS& r_;
  ConfiguracionACS c_;

  // Constants of the run.
  GeometriaDeposito dep_, depSol_;
  MemoriaDeposito memDep_, memDepSol_;
  GeneradorACS gen_;
  // The generators' capacity behind a tank charged straight or through the combined
  // service's exchanger or coil: prepared once, worked out each hour as W for one tank.
  CapacidadCarga capacidad_;
  float unidades_ = 1;          // units of the generator
  float porTanque_ = 1;         // of the units' capacity, what charges one tank
  float capCarga_ = 0;          // W; kSinLimite: not limited
  float capGenerador_ = 0;      // W of the generator stepped minute by minute, its tank's heater apart
  float escala_ = 1;            // the tank's heats to the result's columns
  float fv_ = 1, divisor_ = 1;  // FactorViviendas, DivisorBloque
  bool fvUno_ = true;
  // x / fv_; for one dwelling x itself, the same float without a division in the minute's chain.
  float PorVivienda(float x) const { return fvUno_ ? x : x / fv_; }
  bool uso2_ = false, central_ = false;
  float nvBloque_ = 0;
  float tLocalMes_[13] = {};
  float pot_[NumBombas] = {};  // W
  float area_ = 0, kp_ = 0;    // collector area, pipe loss coefficient
  TFunBas::CampoCaptadores campo_;
  float inversaMcpCol_ = 0;                  // K/W of the collector loop's flow
  Intercambiador intSolar_;                  // the solar exchanger at the loop's two flows
  float mCol_ = 0, mDepSol_ = 0, mRec_ = 0;  // kg/s
  float xSerpSolarTanque_ = 1;               // solar tank's coil at the collector flow
  float xSerpSolarPrincipal_ = 1;            // main tank's solar coil at its flow
  float xSerpGen_ = 1;
  float caudalSerpSolar_ = 0;  // main tank's solar coil flow
  // The return loop: when it runs, its flow (kg/s) and capacity (W/K) and the pipes'
  // loss (W/K).
  struct Retorno {
    float caudal = 0, capacidad = 0, perdida = 0;
  } ret_;
  bool retorno_ = false, retornoSiempre_ = false;
  bool recirculaSolar_ = false;  // the solar tank's water heats the main tank directly
  bool entregaSolar_ = false;    // the taps draw from the solar tank's top
  // The solar tank's water goes round through the main tank (a recirculated feed): the
  // main tank's minute comes first, and the water back to the solar tank is what left it.
  bool solarDespues_ = false;
  float retornoSolar_ = 0;          // degC of that water in the minute
  float calorRecirculado_ = 0;      // J that water gave the main tank in the minute, for the solar tank's flow
  float caudalRecirculaSolar_ = 0;  // kg/s
  float areaSerpSolarPrincipal_ = 0;

  // State carried across minutes and hours.
  float TD_[5] = {}, TS_[5] = {};
  float md_ = 0, mc_ = 0, pr_ = 0, mp_ = 0;
  // Heat the generator's water took back out of the tank (J, negative), owed against the
  // generator's next heat.
  float deudaGen_ = 0;
  float deudaSolar_ = 0;  // kJ of collected heat the solar tank gave back, owed likewise

  // Working values of the hour.
  float mC_ = 0, mS_ = 0, tArr_ = 0, tSo_ = 0, pn_ = 0;
  float salidaSerpSolarTanque_ = 0, salidaSerpSolarPrincipal_ = 0;
  float tw_ = 0, consumoSolar_ = 0;
  TFunBas::CampoHora campoHora_;  // the collectors under the hour's sun
  float radMinuto_ = 0;           // J/s on the collectors each minute, per dwelling
  bool solHora_ = false;
  float energiaSolarPaso_ = 0;  // J the collectors gave their tank in the minute
  float sumas_[NumBombas] = {};
  float dnc_ = 0, calorGen_ = 0, perdDep_ = 0, perdDepSol_ = 0, perdRet_ = 0, perdTub_ = 0, rad_ = 0, energia_ = 0,
        calorRes_ = 0, consumoGen_ = 0;
  bool avisoMinima_ = false, avisoEstancamiento_ = false;
  AvanceACS* avance_;  // told of every hour written; may be null
  // Stretches at rest are stepped in one go; the minute-by-minute year is the tests' reference.
  bool porEventos_ = true;
  ReposoDeposito reposoDep_, reposoSol_;
  int reintento_ = 0;  // the minute of the hour before which no stretch at rest is tried again
  // What the last draw minute says of the next: its flow over the one sized on the top layer,
  // and how far its outlet stood from TopeAlInicio's.
  struct Prevision {
    bool valida = false;
    float razon = 1, correccion = 0;
  } prevision_;
};

void SimuladorACS::Prepara() {
  c_ = ConfiguraACS(en_.servicio, i_);  // r_.configuracion already holds it
  uso2_ = en_.usoEdificio == 2;
  central_ = i_.TipoInstalacionesG == "Centralizada/Bloque";
  // Hours of use 0: the loop runs every hour; 1: only while water is drawn.
  retorno_ = i_.Retorno == "Con retorno" && (i_.NHretorno == 0 || i_.NHretorno == 1);
  retornoSiempre_ = i_.NHretorno == 0;
  nvBloque_ = en_.NVBloqueF;
  const FactoresViviendas f = FactoresViviendasACS(en_);
  fv_ = f.factor;
  fvUno_ = fv_ == 1.0f;
  divisor_ = f.divisor;

  for (int m = 1; m <= 12; ++m)
    tLocalMes_[m] = (en_.series.TSEMensual[m] + ((m >= 6 && m <= 9) ? 25.0f : 20.0f)) / 2.0f;

  if (c_.conDeposito) dep_ = CalculaGeometriaDeposito(i_.Volumen, i_.UA_deposito, i_.LD_deposito, kCp);
  const SolarACS& s = en_.solar;
  if (c_.conDepositoSolar) depSol_ = CalculaGeometriaDeposito(s.Volumen_Dep_ST, s.UA_Dep_ST, s.LD_Dep_ST, kCp);
  if (porEventos_ && c_.conDeposito) PreparaReposo(dep_, reposoDep_);
  if (porEventos_ && c_.conDepositoSolar) PreparaReposo(depSol_, reposoSol_);
  gen_ = PreparaGeneradorACS(i_, kCp);
  {
    const float nv = nvBloque_ != 0.0f ? static_cast<float>(static_cast<int>(nvBloque_)) : 1.0f;
    escala_ = uso2_ && central_ ? 1.0f / nv : uso2_ ? 1.0f : fv_;
  }
  capacidad_ = PreparaCapacidadCarga(i_);
  // The generator behind the tank is the hourly pass's, whose capacity is NEquipos units over
  // the block's dwellings a central installation serves, against the result's columns. A
  // block's individual hot-water installations are its dwellings' units: each dwelling's tank
  // has its one.
  const bool unaPorVivienda =
      !c_.acsCalefaccion && en_.usoEdificio == 1 && i_.TipoInstalacionesG == "Individual/Vivienda";
  const float divisor = uso2_ && central_ && en_.NVBloqueF >= 1.0f ? en_.NVBloqueF : 1.0f;
  // A record without units is refused before the hourly pass; its year runs one.
  const float equipos = i_.NEquipos > 0 ? static_cast<float>(i_.NEquipos) : 1.0f;
  unidades_ = unaPorVivienda ? fv_ : equipos / divisor;
  porTanque_ = 1.0f / escala_;
  r_.unidadesCarga = unidades_;
  // The generator stepped minute by minute charges the tank with all its units.
  EscalaGeneradorACS(gen_, unidades_ * porTanque_);

  pot_[GEN1] = PotenciaW(i_.CaudalGEN1, i_.PGEN1, i_.RendGEN1, i_.controlGEN1);
  pot_[GEN2] = PotenciaW(i_.CaudalGEN2, i_.PGEN2, i_.RendGEN2, i_.controlGEN2);
  pot_[DEP] = PotenciaW(i_.CaudalDEP, i_.PDEP, i_.RendDEP, i_.controlDEP);
  pot_[INT] = PotenciaW(i_.CaudalINT, i_.PINT, i_.RendINT, i_.controlINT);
  pot_[RET] = PotenciaW(i_.CaudalRET, i_.PRET, i_.RendRET, i_.controlRET);
  pot_[REC] = PotenciaBombaCargaParcial(s.Caudal_Rec_ST, s.PerdP_Rec_ST, 0.55f, ControlBomba::Constante, 1.0f) * 1000;
  pot_[CAP] = PotenciaBombaCargaParcial(s.Caudal_Col_ST, s.PerdP_Col_ST, 0.55f, ControlBomba::Constante, 1.0f) * 1000;
  pot_[DEPS] = PotenciaBombaCargaParcial(s.Caudal_Dep_ST, s.PerdP_Dep_ST, 0.55f, ControlBomba::Constante, 1.0f) * 1000;

  area_ = static_cast<float>(s.N_colec_term) * s.Sup_colec_term;
  kp_ = s.Long_Tub_ST * 0.5f * s.PerdCalor_Tub_ST;
  mCol_ = s.Caudal_Col_ST / 3600.0f;
  mDepSol_ = s.Caudal_Dep_ST / 3600.0f;
  mRec_ = s.Caudal_Rec_ST / 3600.0f;
  inversaMcpCol_ = mCol_ > 0.0f ? 1.0f / (mCol_ * kCp) : 0.0f;
  if (area_ > 0.0f)
    campo_ = TFunBas::PreparaCampoCaptadores(static_cast<float>(s.N_colec_term), s.Sup_colec_term, s.AA_colec_term,
                                             s.BB_colec_term, s.CC_colec_term, s.Caudal_Col_ST / area_,
                                             s.Control_Tmin_ST, kCp);
  intSolar_ = PreparaIntercambiador(mCol_, kCp, s.Efi_Inter_ST * 0.01f, mDepSol_, kCp);
  xSerpSolarTanque_ = FactorSerpentin(s.Area_Serp_ST, mCol_, kCp);

  // The main tank's solar coil: AintermbD2, or AintermbD with "Interacumu+lado_solar".
  areaSerpSolarPrincipal_ =
      c_.disposicion == DisposicionACS::InteracumuSolar && !c_.conTermo ? i_.AintermbD : i_.AintermbD2;
  caudalSerpSolar_ = c_.alimentacion == AlimentacionACS::R ? mCol_ / fv_ : s.Caudal_Rec_ST / (3600.0f * fv_);
  xSerpSolarPrincipal_ = FactorSerpentin(areaSerpSolarPrincipal_, caudalSerpSolar_, kCp);
  const bool centralUso2 = uso2_ && central_;
  ret_.caudal = i_.CaudalRET / 3600.0f;
  ret_.capacidad = ret_.caudal * kCp;
  ret_.perdida = i_.Long_tuberias * i_.Pot_perdida_m_tub;
  const bool solarPropio = c_.seleccion == SeleccionACS::Interacumulador ||
                           (!c_.conTermo && c_.disposicion == DisposicionACS::InteracumuSolar);
  recirculaSolar_ = !solarPropio && EsRecirculado(c_.alimentacion);
  // Through the draw-side exchanger the taps get the heater's water, never the solar tank's.
  entregaSolar_ = c_.conDepositoSolar && c_.disposicion != DisposicionACS::Intercambiador;
  solarDespues_ =
      c_.conDeposito && c_.conDepositoSolar && (EsRecirculado(c_.alimentacion) || EsRecirculadoS(c_.alimentacion));
  caudalRecirculaSolar_ = centralUso2 ? mRec_ : s.Caudal_Rec_ST / (3600.0f * fv_);
  const float caudalSerpGen =
      c_.disposicion == DisposicionACS::Interacumulador ? i_.CaudalDEP / 3600.0f : i_.CaudalGEN1 / 3600.0f;
  xSerpGen_ = FactorSerpentin(i_.AintermbD, caudalSerpGen, kCp);
}

void SimuladorACS::Ano() {
  // Hours are read only once published, so clearing here is seen by the reader in time.
  for (SerieHoraria& s : r_.columnas) s.fill(0.0f);
  Prepara();
  for (int k = 0; k < 5; ++k) {
    TD_[k] = c_.conDeposito ? i_.TimpACS : 0.0f;
    TS_[k] = c_.conDepositoSolar ? 25.0f : 0.0f;
  }
  md_ = mc_ = pr_ = mp_ = 0.0f;
  deudaGen_ = deudaSolar_ = 0.0f;
  for (int h = kPrimeraHoraCalentamiento; h <= kHorasAno; ++h) Hora(h, true);
  for (int k = 0; k < 5; ++k) {
    r_.TDInicial[static_cast<std::size_t>(k)] = TD_[k];
    r_.TSInicial[static_cast<std::size_t>(k)] = TS_[k];
  }
  // The year's close is written before its last hour is published: the hourly pass reads what
  // the tanks stored as it books that hour.
  const auto cierra = [&] {
    for (int k = 0; k < 5; ++k) {
      r_.TDFinal[static_cast<std::size_t>(k)] = TD_[k];
      r_.TSFinal[static_cast<std::size_t>(k)] = TS_[k];
    }
    r_.estadoFinal = {md_, mc_, pr_, mp_};
    // What the tanks stored over the year, counted as their losses are.
    const auto almacenado = [](const GeometriaDeposito& g, const std::array<float, 5>& a, const float* z) {
      double d = 0;
      for (std::size_t k = 0; k < 5; ++k) d += static_cast<double>(z[k]) - a[k];
      return d * g.masaCp / 3.6e6;
    };
    double kwh = 0;
    if (c_.conDeposito) {
      const float nv = uso2_ && nvBloque_ != 0.0f ? static_cast<float>(static_cast<int>(nvBloque_)) : 1.0f;
      const float porTanque = c_.conTermo || !(uso2_ && central_) ? fv_ : 1.0f;
      kwh += almacenado(dep_, r_.TDInicial, TD_) * porTanque / nv;
    }
    if (c_.conDepositoSolar) kwh += almacenado(depSol_, r_.TSInicial, TS_) / (divisor_ != 0.0f ? divisor_ : 1.0f);
    r_.almacenado = static_cast<float>(kwh);
  };
  for (int h = 1; h <= kHorasAno; ++h) {
    Hora(h, false);
    if (h == kHorasAno) cierra();
    if (avance_) avance_->Publica(h);
  }
  if (avisoMinima_) r_.mensajes.emplace_back(kMensajeTemperaturaMinima);
  if (avisoEstancamiento_) r_.mensajes.emplace_back(kMensajeEstancamiento);
}

void SimuladorACS::Captadores(int k, float tse, const float* TSprev, const float* TDprev) {
  if (!solHora_) {
    pn_ = 0.0f;
    mC_ = 0.0f;
    mS_ = 0.0f;
    return;
  }
  mC_ = mCol_;
  rad_ += radMinuto_;
  const AlimentacionACS f = c_.alimentacion;
  float tx;
  if (EsIntercambiadorSolar(f))
    tx = TSprev[4];
  else if (f == AlimentacionACS::R)
    tx = k == 1 ? TDprev[4] : salidaSerpSolarPrincipal_;
  else
    tx = k == 1 ? TSprev[4] : salidaSerpSolarTanque_;
  const float inv = inversaMcpCol_;
  // Loss of the supply pipe (at the temperature tPerdida), the field from the pipe's
  // outlet, loss of the return pipe: the loop delivers tArr_ and a net power pn_.
  float ls, pg, lr;
  const auto circuito = [&](float t, float tPerdida) {
    ls = kp_ * (tPerdida - tse);
    const float tin = t - ls * inv;
    pg = TFunBas::PotenciaUtil(campoHora_, tin);
    const float tout = tin + pg * inv;
    lr = kp_ * (tout - tse);
    tArr_ = tout - lr * inv;
    pn_ = pg - ls - lr;
  };
  circuito(tx, tx);
  if (pn_ > 0.0f) sumas_[CAP] += pot_[CAP];
  if (EsIntercambiadorSolar(f)) {
    mS_ = mDepSol_;
    const float tt = TSprev[4];
    float tprev = tx;
    float tpo = 0.0f;
    // Each pass starts from the outlets the previous one ended with; the supply
    // pipe's loss lags one pass behind the exchanger's outlet.
    Temperaturas(intSolar_, tArr_, tpo, tt, tSo_);
    for (int pasada = 1; pasada <= 11; ++pasada) {
      circuito(tpo, tprev);
      tprev = tpo;
      Temperaturas(intSolar_, tArr_, tpo, tt, tSo_);
      if (pg == 0.0f) {
        pn_ = 0.0f;
        mC_ = 0.0f;
        mS_ = 0.0f;
        break;
      }
      // Stop once the exchanger passes the loop's net power within 1 %.
      const float qx = intSolar_.q * (tArr_ - tt);
      if (pn_ != 0.0f && std::fabs(qx - pn_) < 0.01f * std::fabs(pn_)) break;
    }
    if (pn_ > 0.0f) sumas_[DEPS] += pot_[DEPS];
  }
  if (pn_ > 0.0f) {
    perdTub_ += ls + lr;
  } else if (pn_ < 0.0f) {
    pn_ = 0.0f;
    mC_ = 0.0f;
    mS_ = 0.0f;
  }
}

void SimuladorACS::DepositoSolar(int k, float g, float tRed, const float* TSprev, const float* TDprev, bool contada) {
  EntradaDeposito e;
  e.TLocal = tLocalMes_[0];
  const AlimentacionACS f = c_.alimentacion;
  if (EsIntercambiadorSolar(f)) {
    e.solar.caudalDirecto = mS_;
    e.solar.nodo = 3;
    e.solar.T = tSo_;
  } else {
    e.solar.caudalSerpentin = mC_;
    e.solar.X = mC_ == mCol_ ? xSerpSolarTanque_ : FactorSerpentin(en_.solar.Area_Serp_ST, mC_, kCp);
    e.solar.T = tArr_;
  }
  consumoSolar_ = 0.0f;
  if (EsDirecto(f)) {
    e.caudalConsumo = g;
    e.TRed = tRed;
  } else if (EsRecirculado(f) && c_.disposicion == DisposicionACS::Intercambiador) {
    if (g > 0.0f) {
      float tb;
      IntercambiadorTemperaturas(g, kCp, tRed, tw_, i_.EfiIntercamb * 0.01f, mRec_, kCp, TSprev[0], tb);
      // The taps take the water at the production temperature: what the exchanger would
      // give above it stays in the solar tank (its return comes back that much warmer).
      if (tw_ > i_.TimpACS && i_.TimpACS > tRed) {
        tb = TSprev[0] - g * (i_.TimpACS - tRed) / mRec_;
        tw_ = i_.TimpACS;
      }
      e.caudalConsumo = mRec_;
      e.TRed = tb;
      sumas_[REC] += pot_[REC];
    }
  } else if (EsRecirculado(f) || EsRecirculadoS(f)) {
    if (TSprev[0] > TDprev[4]) {
      e.caudalConsumo = mRec_;
      // Water back at the temperature the main tank let it out at this minute: the heat
      // the solar tank gives is the heat the main tank took.
      e.TRed = solarDespues_ ? retornoSolar_ : (EsRecirculado(f) || k == 1) ? TDprev[4] : salidaSerpSolarPrincipal_;
      sumas_[REC] += pot_[REC];
    }
  }
  consumoSolar_ = e.caudalConsumo;
  SalidaDeposito s;
  SimulaDepositoACS(depSol_, kCp, e, TSprev, s, &memDepSol_);
  // The water that went round gave the main tank its heat at the solar tank's top as the
  // minute began; the solar tank lets it out at its top's mean over the minute. Its water
  // comes back as much colder as gives the main tank's heat, so that no heat passes between
  // the tanks that neither gave.
  if (solarDespues_ && e.caudalConsumo > 0.0f && (EsRecirculado(f) || EsRecirculadoS(f))) {
    const float x = (-s.EConsumo - calorRecirculado_) / (e.caudalConsumo * kCp * kPasoDeposito);
    if (std::fabs(x) > 1e-4f) {
      e.TRed += x;
      SimulaDepositoACS(depSol_, kCp, e, TSprev, s, &memDepSol_);
    }
  }
  std::memcpy(TS_, s.T, sizeof TS_);
  salidaSerpSolarTanque_ = s.TSalidaSerpSolar;
  energiaSolarPaso_ = s.ESerpSolar + s.ESolarDirecto;
  if (contada) {
    perdDepSol_ += s.ELocal;
    if (TS_[0] > 95.0f) avisoEstancamiento_ = true;
  }
}

float SimuladorACS::DepositoPrincipal(float g, float tRed, const float* TSprev, const float* TDprev, bool contada,
                                      const MinutoGenerador& mg, float tseLlamada) {
  EntradaDeposito e;
  e.TLocal = tLocalMes_[0];
  const AlimentacionACS f = c_.alimentacion;
  const bool centralUso2 = uso2_ && central_;
  // Recirculation loop into layer 2.
  if (retorno_ && contada && (retornoSiempre_ || g > 0.0f)) {
    const float t1 = TDprev[0];
    e.caudalRetorno = ret_.caudal;
    e.TRetorno = t1 - ret_.perdida * (t1 - 20.0f) / ret_.capacidad;
    e.nodoRetorno = 2;
    sumas_[RET] += pot_[RET];
  }
  e.TRed = EsDirecto(f) ? TS_[0] : tRed;
  // Solar circuit of the main tank.
  if (recirculaSolar_ && TSprev[0] > TDprev[4]) {
    e.solar.caudalDirecto = caudalRecirculaSolar_;
    e.solar.nodo = 3;
    e.solar.T = TSprev[0];
  }
  SalidaDeposito s;
  float arriba;  // the top layer at the end
  if (c_.conTermo) {
    const float consumo = PorVivienda(g);
    e.caudalConsumo = consumo;
    const bool termo = c_.seleccion == SeleccionACS::Termo;
    const float tt = termo ? TDprev[4] : TDprev[1];
    pr_ = TermostatoResistencia(tt, i_.TbajaD, i_.TaltaD, i_.QApoyoEquipo * 1000.0f, pr_);
    e.QApoyo = pr_;
    e.nodoApoyo = termo ? 5 : 2;
    if (!termo) {
      if (f == AlimentacionACS::R) {
        e.solar.caudalSerpentin = mC_ / fv_;
        e.solar.X = mC_ == mCol_ ? xSerpSolarPrincipal_ : FactorSerpentin(i_.AintermbD2, mC_ / fv_, kCp);
        e.solar.T = tArr_;
      } else if (EsRecirculadoS(f) && TSprev[0] > TDprev[4]) {
        // Only while the solar tank sends its water round, as for the generator's tanks.
        e.solar.caudalSerpentin = caudalSerpSolar_;
        e.solar.X = xSerpSolarPrincipal_;
        e.solar.T = TSprev[0];
      }
    }
    arriba = PasoConConsumo(e, TDprev, s);
    if (contada) perdDep_ += s.ELocal * fv_;
    calorGen_ += s.EApoyo * 0.001f / 3600.0f;
    if (contada && TDprev[0] + 2.0f < i_.TbajaD) avisoMinima_ = true;
  } else {
    const float consumo = centralUso2 ? g : PorVivienda(g);
    e.caudalConsumo = consumo;
    const float t2 = TDprev[1];
    const bool bajo = t2 < i_.TbajaD;
    const bool alto = t2 > i_.TaltaD;
    const float tCarga = TFunBas::CargaDeposito(i_);
    float calor = 0.0f;  // J of the step booked as the generator's
    float qGen = 0.0f, consumoGen = 0.0f;
    bool modelado = false;
    const float eps = i_.EfiIntercamb * 0.01f;
    // Water into the tank at `t` carries at most the generator's capacity: a charge that
    // cannot go faster is slowed, its water as hot as the generator makes it (cooled, it
    // would pour lukewarm water into the layer the taps draw from).
    const float fondo = TDprev[4];
    const auto frena = [&](float t, float caudal) {
      if (!(caudal > 0.0f) || !(t > fondo)) return caudal;
      const float tope = capCarga_ / (kCp * (t - fondo));
      return caudal > tope ? tope : caudal;
    };
    switch (c_.disposicion) {
      case DisposicionACS::Deposito:
        if (c_.acsCalefaccion) {
          if (bajo) {
            md_ = i_.CaudalDEP / 3600.0f;
            mp_ = i_.CaudalINT / 3600.0f;
          }
          if (alto) md_ = mp_ = 0.0f;
          float ts, tGenSalida;
          IntercambiadorTemperaturas(mp_, kCp, tCarga, tGenSalida, eps, md_, kCp, TDprev[4], ts);
          e.gen.caudalDirecto = frena(ts, md_);
          e.gen.nodo = 1;
          e.gen.T = ts;
          if (md_ != 0.0f) sumas_[GEN1] += pot_[GEN1];
          if (mp_ != 0.0f) {
            sumas_[DEP] += pot_[DEP];
            sumas_[INT] += pot_[INT];
          }
        } else {
          if (bajo) md_ = i_.CaudalGEN1 / 3600.0f;
          if (alto) md_ = 0.0f;
          e.gen.caudalDirecto = frena(tCarga, md_);
          e.gen.nodo = 1;
          e.gen.T = tCarga;
          if (md_ != 0.0f) sumas_[GEN1] += pot_[GEN1];
        }
        break;
      case DisposicionACS::Interacumulador:
        if (bajo) mc_ = i_.CaudalDEP / 3600.0f;
        if (alto) mc_ = 0.0f;
        e.gen.caudalSerpentin = mc_;
        e.gen.X = xSerpGen_;
        e.gen.T = tCarga;
        if (mc_ > 0.0f) {
          // The coil's water gives the layers 3 to 5 it crosses in turn a share (1 - X) of
          // what it stands above each: the supply that gives the capacity.
          const float a = xSerpGen_, d = 1.0f - a * a * a;
          const float sale = (1.0f - a) * (TDprev[2] * a * a + TDprev[3] * a + TDprev[4]);
          if (d > 0.0f) {
            const float tope = (capCarga_ / (mc_ * kCp) + sale) / d;
            if (tCarga > tope) e.gen.T = tope;
          }
        }
        if (mc_ != 0.0f) {
          sumas_[GEN1] += pot_[GEN1];
          sumas_[DEP] += pot_[DEP];
        }
        break;
      case DisposicionACS::InteracumuGenerador:
      case DisposicionACS::IntercambDeposito: {
        const bool serpentin = c_.disposicion == DisposicionACS::InteracumuGenerador;
        float qApoyo = 0.0f;
        float& caudal1 = serpentin ? mc_ : md_;
        const float tc = SimulaGeneradorACS(gen_, kCp, TDprev[1], TDprev[2], TDprev[3], TDprev[4], mg, qGen, consumoGen,
                                            qApoyo, caudal1, mp_);
        pr_ = qApoyo;
        e.QApoyo = qApoyo;
        e.nodoApoyo = 2;
        modelado = true;
        // A generator that does not run sends no water into the tank.
        const bool enMarcha = tc != 0.0f || qGen != 0.0f;
        const int bombaGen = (c_.seleccion == SeleccionACS::BCCaldera && tseLlamada <= i_.EControlTe) ? GEN2 : GEN1;
        if (serpentin) {
          e.gen.caudalSerpentin = enMarcha ? mc_ : 0.0f;
          // A coil without flow exchanges nothing (factor 1).
          e.gen.X = mc_ == gen_.caudalGEN1 ? xSerpGen_ : mc_ > 0.0f ? FactorSerpentin(i_.AintermbD, mc_, kCp) : 1.0f;
          e.gen.T = tc;
          if (mc_ != 0.0f) sumas_[bombaGen] += pot_[bombaGen];
        } else {
          e.gen.caudalDirecto = enMarcha ? md_ : 0.0f;
          e.gen.nodo = c_.seleccion == SeleccionACS::BC ? 3 : 1;
          e.gen.T = tc;
          if (mp_ != 0.0f) sumas_[bombaGen] += pot_[bombaGen];
          if (md_ != 0.0f) sumas_[DEP] += pot_[DEP];
        }
        break;
      }
      case DisposicionACS::InteracumuSolar:
        if (bajo) md_ = i_.CaudalGEN1 / 3600.0f;
        if (alto) md_ = 0.0f;
        e.gen.caudalDirecto = frena(tCarga, md_);
        e.gen.nodo = 1;
        e.gen.T = tCarga;
        if (md_ != 0.0f) sumas_[GEN1] += pot_[GEN1];
        if (f == AlimentacionACS::R) {
          e.solar.caudalSerpentin = mC_ / fv_;
          e.solar.X = mC_ == mCol_ ? xSerpSolarPrincipal_ : FactorSerpentin(i_.AintermbD, mC_ / fv_, kCp);
          e.solar.T = tArr_;
        } else if (EsRecirculadoS(f) && TSprev[0] > TDprev[4]) {
          e.solar.caudalSerpentin = caudalSerpSolar_;
          e.solar.X = xSerpSolarPrincipal_;
          e.solar.T = TSprev[0];
        }
        break;
      default: break;
    }
    const float dncAntes = dnc_;
    const Prevision prevision = prevision_;
    arriba = PasoConConsumo(e, TDprev, s);
    const bool directo = c_.disposicion == DisposicionACS::Deposito ||
                         c_.disposicion == DisposicionACS::IntercambDeposito ||
                         c_.disposicion == DisposicionACS::InteracumuSolar;
    // The tank takes at most what the generator can give in the hour, the generator stepped
    // minute by minute no more than its own step gave besides: a bottom layer that cools
    // within the minute, or a coil's supply sized on the rated heat, would take more.
    float potencia = capCarga_;
    if (modelado) {
      potencia = capGenerador_;
      const float paso = qGen > 0.0f ? qGen : 0.0f;
      if (paso < potencia) potencia = paso;
    }
    if (potencia < kSinLimite && (directo ? s.EGenDirecto : s.ESerpGen) > potencia * kPasoDeposito) {
      prevision_ = prevision;
      e.caudalConsumo = consumo;
      arriba = AjustaALaCapacidad(e, TDprev, s, arriba, directo, dncAntes, potencia);
    }
    // The heat booked is the heat the tank took in, whatever the connection: an exchanger
    // sized on the bottom layer at the start of the minute would count the water that
    // layer warms to within the minute as heat it never gave. Water the generator sends
    // in cooler than the tank takes heat back out of it: the generator heats that again
    // before it heats the tank, so the heat booked is never below nothing.
    const float q = (directo ? s.EGenDirecto : s.ESerpGen) + deudaGen_;
    deudaGen_ = q < 0.0f ? q : 0.0f;
    calor = q > 0.0f ? q : 0.0f;
    calorGen_ += calor * 0.001f / 3600.0f;
    if (modelado) {
      if (qGen > 0.0f) consumoGen_ += calor * 0.001f / 3600.0f * consumoGen / qGen;
      calorRes_ += s.EApoyo * 0.001f / 3600.0f;
    }
    if (contada) perdDep_ += centralUso2 ? s.ELocal : s.ELocal * fv_;
  }
  // The loop's loss is the heat the tank gave it in the step, its top layer as the step
  // saw it: the return's temperature, set from the layer at the start of the minute,
  // would book a loss the tank never paid (a small tank cools or warms within a minute).
  if (e.caudalRetorno > 0.0f) perdRet_ += (centralUso2 ? 1.0f : fv_) * 0.001f * -s.ERetorno / kPasoDeposito;
  // Collectors straight on the main tank's coil: their heat is what the coil gave it, for
  // every dwelling's tank, not what the field's own step expected to give.
  if (f == AlimentacionACS::R) energiaSolarPaso_ = s.ESerpSolar * fv_;
  std::memcpy(TD_, s.T, sizeof TD_);
  salidaSerpSolarPrincipal_ = s.TSalidaSerpSolar;
  if (solarDespues_) {
    const float circula = e.solar.caudalSerpentin != 0.0f ? e.solar.caudalSerpentin : e.solar.caudalDirecto;
    calorRecirculado_ = circula > 0.0f ? (s.ESolarDirecto + s.ESerpSolar) * (mRec_ / circula) : 0.0f;
    const float m = e.solar.caudalDirecto;
    retornoSolar_ = e.solar.caudalSerpentin != 0.0f ? s.TSalidaSerpSolar
                    : m > 0.0f                      ? e.solar.T - s.ESolarDirecto / (m * kCp * kPasoDeposito)
                                                    : TDprev[4];
  }
  return arriba;
}

float SimuladorACS::PasoConConsumo(EntradaDeposito& e, const float* TDprev, SalidaDeposito& s) {
  const float consumo = e.caudalConsumo;
  if (!(consumo > 0.0f)) {
    prevision_.valida = false;
    return SimulaDepositoACS(dep_, kCp, e, TDprev, s, &memDep_);
  }
  // The draw was sized on the top layer at the start of the minute, at the minimum when it
  // stood below it; the water leaves at the layer's mean over the minute. A small tank's top
  // cools (or warms) within the minute, so that draw carried more or less than the taps'
  // heat, and the difference was heat no one gave (or took): the year's balance missed it.
  const float cpdt = kCp * kPasoDeposito;
  const float tUso = std::max(TDprev[0], i_.TbajaD);
  const float demanda = consumo * (tUso - e.TRed);
  // A draw that goes on is sized at once on the outlet the last minute foretells: the top's
  // first-order mean over the minute, corrected by what that missed the minute before. When
  // the step bears it out the draw meets the demand in one step, not two.
  float tMedida = tUso;  // what the draw is sized on
  bool previsto = false;
  if (prevision_.valida && TDprev[0] >= i_.TbajaD && tUso > e.TRed) {
    const float t = TopeAlInicio(dep_, e, TDprev, consumo * prevision_.razon) + prevision_.correccion;
    if (t > e.TRed) {
      const float razon = (tUso - e.TRed) / (t - e.TRed);
      if (razon > 0.5f && razon < 2.0f) {
        e.caudalConsumo = consumo * razon;
        tMedida = t;
        previsto = true;
      }
    }
  }
  float arriba = SimulaDepositoACS(dep_, kCp, e, TDprev, s, &memDep_);
  const auto salida = [&](const SalidaDeposito& x, float m) { return e.TRed - x.EConsumo / (m * cpdt); };
  float tSalida = salida(s, e.caudalConsumo);
  const float tolerancia = 1e-4f * (tUso - e.TRed);
  bool ajustado = previsto && std::fabs(tSalida - tMedida) <= tolerancia;
  // The taps draw as much as the demand takes at the temperature the water leaves at, from a
  // tank above its minimum, and never more than it takes from one below it that warmed within
  // the minute; water preheated by the solar tank the same (the heat above it is the tank's).
  const bool ajusta = TDprev[0] >= i_.TbajaD || tSalida > tUso;
  if (!ajustado && ajusta && tUso > e.TRed && tSalida > e.TRed && std::fabs(tSalida - tMedida) > tolerancia) {
    const float caudal = demanda / (tSalida - e.TRed);
    if (caudal < 2.0f * consumo) {
      const float antes = e.caudalConsumo;
      e.caudalConsumo = caudal;
      SalidaDeposito otra;
      const float a = SimulaDepositoACS(dep_, kCp, e, TDprev, otra, &memDep_);
      const float t = salida(otra, caudal);
      // Kept when it comes nearer the demand: the water drawn carries its heat.
      if (std::fabs(caudal * (t - e.TRed) - demanda) < std::fabs(antes * (tSalida - tMedida))) {
        s = otra;
        arriba = a;
        tSalida = t;
        ajustado = true;
      } else {
        e.caudalConsumo = antes;
      }
    }
  }
  // What the water drawn carried short of the demand is unmet: water below the minimum,
  // whatever heats the tank. A draw sized on its outlet from a tank above its minimum meets
  // the demand but for what its step moved the outlet (a few parts in a hundred thousand).
  const float falta = demanda - e.caudalConsumo * (tSalida - e.TRed);
  if (falta > 0.0f && !(ajustado && TDprev[0] >= i_.TbajaD)) dnc_ += falta * kCp * 0.001f / 60.0f;
  // Foretold only where the outlet leaves the top layer's start by more than the tolerance: a
  // large tank's draw meets it in its first step as it stands.
  prevision_.valida = TDprev[0] >= i_.TbajaD && std::fabs(tSalida - tUso) > tolerancia;
  prevision_.razon = e.caudalConsumo / consumo;
  prevision_.correccion = tSalida - TopeAlInicio(dep_, e, TDprev, e.caudalConsumo);
  return arriba;
}

float SimuladorACS::AjustaALaCapacidad(EntradaDeposito& e, const float* TDprev, SalidaDeposito& s, float arriba,
                                       bool directo, float dncAntes, float potencia) {
  // The generator's water was sized on the bottom layer as the minute began; a draw that
  // cools that layer within the minute makes the tank take more. Water poured straight in is
  // slowed, a coil's supply cooled (its water never reaches the taps): the heat the tank takes
  // is nearly linear in either, and a secant step or two brings it to the capacity.
  const float tope = potencia * kPasoDeposito;
  float& x = directo ? e.gen.caudalDirecto : e.gen.T;
  const Prevision prevision = prevision_;
  const float consumo = e.caudalConsumo;
  const auto calor = [&](const SalidaDeposito& y) { return directo ? y.EGenDirecto : y.ESerpGen; };
  float x0 = x, q0 = calor(s);
  float x1;
  if (directo) {
    x1 = q0 > 0.0f ? x0 * tope / q0 : 0.0f;
  } else {
    const float pendiente = 1.0f - e.gen.X * e.gen.X * e.gen.X;
    x1 = x0 - (q0 - tope) / (e.gen.caudalSerpentin * kCp * kPasoDeposito * pendiente);
  }
  for (int paso = 0; paso < 3; ++paso) {
    dnc_ = dncAntes;
    prevision_ = prevision;
    e.caudalConsumo = consumo;
    x = x1;
    arriba = PasoConConsumo(e, TDprev, s);
    const float q1 = calor(s);
    if (!(q1 > tope * (1.0f + 1e-6f)) || q1 == q0) break;
    float x2 = x1 - (q1 - tope) * (x1 - x0) / (q1 - q0);
    if (directo && x2 < 0.0f) x2 = 0.0f;
    x0 = x1;
    q0 = q1;
    x1 = x2;
  }
  return arriba;
}

bool SimuladorACS::PrincipalEnReposo(bool contada, int& capa, float& umbral) const {
  capa = -1;
  umbral = 0.0f;
  if (retorno_ && contada && retornoSiempre_) return false;
  if (c_.conTermo) {
    if (pr_ != 0.0f) return false;
    if (i_.QApoyoEquipo != 0.0f) {
      capa = c_.seleccion == SeleccionACS::Termo ? 4 : 1;
      umbral = i_.TbajaD;
    }
    return true;
  }
  switch (c_.disposicion) {
    case DisposicionACS::Deposito:
      if (md_ != 0.0f || (c_.acsCalefaccion && mp_ != 0.0f)) return false;
      break;
    case DisposicionACS::Interacumulador:
      if (mc_ != 0.0f) return false;
      break;
    case DisposicionACS::InteracumuSolar:
      if (md_ != 0.0f) return false;
      break;
    case DisposicionACS::InteracumuGenerador:
    case DisposicionACS::IntercambDeposito: {
      const float caudal = c_.disposicion == DisposicionACS::InteracumuGenerador ? mc_ : md_;
      if (caudal != 0.0f || mp_ != 0.0f) return false;
      // The generator's pumps (and a heat pump's back-up heater) start below this.
      if (gen_.distribucion != DistribucionGenerador::Otra) {
        capa = 1;
        umbral = gen_.TbajaD + 2.0f;
      }
      return true;
    }
    default: return true;
  }
  capa = 1;
  umbral = i_.TbajaD;
  return true;
}

int SimuladorACS::Reposo(int k, bool contada) {
  const int maximo = kMinutosReposo + 1 - k;  // minutes k..60
  if (maximo < 2 || k < reintento_) return 0;
  int capa = -1;
  float umbral = 0.0f;
  if (c_.conDeposito && (!PrincipalEnReposo(contada, capa, umbral) || (capa >= 0 && !(TD_[capa] >= umbral)))) return 0;
  // A solar tank this hot warns of stagnation minute by minute.
  if (c_.conDepositoSolar && TS_[0] > 95.0f) return 0;
  const float tl = tLocalMes_[0];
  // A stretch ends this far from a set point, so that the minutes that cross it are stepped
  // as they always were; and layers that invert within it are mixed at its end, as long as
  // they stay within a small fraction of a degree.
  constexpr double kMargen = 0.01, kInversionMaxima = 0.2;
  double finDep[5] = {}, finSol[5] = {};
  const auto valida = [&](int n) {
    if (c_.conDeposito) {
      if (capa >= 0 || c_.conTermo) {
        double ultimo[5];  // the layers as the last minute of the stretch starts
        AvanzaReposo(reposoDep_, n - 1, tl, TD_, ultimo);
        OrdenaCapas(ultimo);
        if (capa >= 0 && ultimo[capa] < umbral + kMargen) return false;
        if (c_.conTermo && ultimo[0] + 2.0 < i_.TbajaD + kMargen) return false;
      }
      AvanzaReposo(reposoDep_, n, tl, TD_, finDep);
      if (OrdenaCapas(finDep) > kInversionMaxima) return false;
    }
    if (c_.conDepositoSolar) {
      AvanzaReposo(reposoSol_, n, tl, TS_, finSol);
      if (OrdenaCapas(finSol) > kInversionMaxima) return false;
    }
    return true;
  };
  int n = maximo;
  if (!valida(n)) {
    int valido = 1, no = maximo;
    while (no - valido > 1) {
      const int m = (valido + no) / 2;
      (valida(m) ? valido : no) = m;
    }
    if (valido < 2) {
      reintento_ = k + 10;
      return 0;
    }
    n = valido;
    valida(n);
  }
  // What the layers lost is the room's: the stored energy changes by it alone.
  const auto perdida = [](const ReposoDeposito& r, const float* T0, const double* T) {
    double d = 0;
    for (int j = 0; j < 5; ++j) d += T[j] - T0[j];
    return static_cast<float>(d * r.masaCp);
  };
  if (c_.conDeposito) {
    const float p = perdida(reposoDep_, TD_, finDep);
    if (contada) perdDep_ += c_.conTermo || !(uso2_ && central_) ? p * fv_ : p;
    for (int j = 0; j < 5; ++j) TD_[j] = static_cast<float>(finDep[j]);
    salidaSerpSolarPrincipal_ = 0.0f;  // a coil without flow lets out its inlet, 0 without sun
  }
  if (c_.conDepositoSolar) {
    const float p = perdida(reposoSol_, TS_, finSol);
    if (contada) perdDepSol_ += p;
    for (int j = 0; j < 5; ++j) TS_[j] = static_cast<float>(finSol[j]);
    salidaSerpSolarTanque_ = 0.0f;
    consumoSolar_ = 0.0f;
  }
  energiaSolarPaso_ = 0.0f;
  prevision_.valida = false;  // as a minute without draw leaves it
  return n;
}

void SimuladorACS::Hora(int h, bool calentamiento) {
  const auto& meses = TFunBas::MesesDeHoras();
  const int m = meses[h];
  const int horaLlamada = calentamiento ? 1 : h;
  const int mesLlamada = meses[horaLlamada];
  tLocalMes_[0] = tLocalMes_[mesLlamada];
  const float tRed = en_.aguaRed[static_cast<std::size_t>(m)];
  const float tse = (*en_.series.TSE)[h];
  const float tseLlamada = (*en_.series.TSE)[horaLlamada];
  const float theLlamada = en_.series.THE ? (*en_.series.THE)[horaLlamada] : 0.0f;
  capCarga_ = CapacidadCargaHora(capacidad_, i_, unidades_, tseLlamada, theLlamada);
  if (capCarga_ < kSinLimite) capCarga_ *= 1000.0f * porTanque_;
  capGenerador_ = CapacidadCargaHora(capacidad_, i_, unidades_, tseLlamada, theLlamada, false);
  if (capGenerador_ < kSinLimite) capGenerador_ *= 1000.0f * porTanque_;
  const float q60 = CaudalACS60((*en_.series.CCACh)[h], en_.litrosDia);
  float G = 0.0f;
  if (c_.conSolar) {
    const SeriesACS& sr = en_.series;
    G = TFunBas::RadiacionSuperficie(en_.solar.Incli_colec_term, en_.solar.Azimut_colec_term, (*sr.AZIMUTS)[h],
                                     (*sr.CENITS)[h], (*sr.IDIRECTA)[h], (*sr.IDIFUSA)[h]);
  }
  solHora_ = c_.conSolar && G > 0.0f && area_ > 0.0f;
  campoHora_ = solHora_ ? TFunBas::PreparaHora(campo_, G, tse) : TFunBas::CampoHora{};
  radMinuto_ = area_ * G / 60.0f / divisor_;
  const bool contada = !calentamiento;
  for (float& s : sumas_) s = 0.0f;
  rad_ = energia_ = 0.0f;
  dnc_ = calorGen_ = perdDep_ = perdDepSol_ = perdRet_ = perdTub_ = calorRes_ = consumoGen_ = 0.0f;
  mC_ = mS_ = tArr_ = tSo_ = pn_ = 0.0f;
  float cwt = 0.0f, twc = 60.0f;
  const float td1Inicio = TD_[0];
  // TD_[0] kept in a register from one minute to the next: the draw depends on it.
  float td1 = td1Inicio;
  // Without draw or sun the tanks may rest for stretches of the hour, stepped in one go.
  const bool reposo = porEventos_ && q60 == 0.0f && !solHora_ && !solarDespues_ && !recirculaSolar_ &&
                      (c_.conDeposito || c_.conDepositoSolar);
  reintento_ = 0;

  for (int k = 1; k <= 60; ++k) {
    if (reposo)
      if (const int n = Reposo(k, contada)) {
        k += n - 1;
        td1 = TD_[0];
        continue;
      }
    // The main tank's layers change only at the end of DepositoPrincipal, so until then TD_
    // holds the last minute's: no copy to wait for in the chain from one minute to the next.
    const float* TDprev = TD_;
    // The solar tank's change before the main tank reads the last minute's.
    float TSanterior[5];
    const float* TSprev = TS_;
    if (c_.conDepositoSolar) {
      std::memcpy(TSanterior, TS_, sizeof TSanterior);
      TSprev = TSanterior;
    }
    float tuse;
    float g = CaudalEntregaACS(q60, tRed, i_.TbajaD, i_.TimpACS, c_.conDeposito, td1, entregaSolar_, TS_[0], tuse);
    if (k == 60) {
      cwt = g * 3600.0f / fv_;
      twc = tuse;
    }
    if (uso2_) g *= nvBloque_;
    const float perdTubAntes = perdTub_;
    if (c_.conSolar) Captadores(k, tse, TSprev, TDprev);
    if (calentamiento) perdTub_ = 0.0f;
    energiaSolarPaso_ = 0.0f;
    if (c_.conDepositoSolar && !solarDespues_) DepositoSolar(k, g, tRed, TSprev, TDprev, contada);
    if (c_.conDeposito) {
      MinutoGenerador mg;
      mg.TSE = tseLlamada;
      mg.THE = theLlamada;
      mg.primerPaso = k == 1;
      mg.primeraHora = k == 1 && horaLlamada == 1;
      mg.TD1 = td1Inicio;
      if (solarDespues_) {
        // The solar tank's minute reads the main tank's layers of the last minute.
        float TDanterior[5];
        std::memcpy(TDanterior, TD_, sizeof TDanterior);
        td1 = DepositoPrincipal(g, tRed, TSprev, TDanterior, contada, mg, tseLlamada);
        DepositoSolar(k, g, tRed, TSprev, TDanterior, contada);
      } else {
        td1 = DepositoPrincipal(g, tRed, TSprev, TDprev, contada, mg, tseLlamada);
      }
    } else if (c_.conDepositoSolar) {
      if (c_.disposicion == DisposicionACS::Intercambiador) {
        if (g > 0.0f && i_.TimpACS >= tw_) calorGen_ += kCp * g / fv_ * (i_.TimpACS - tw_) * 0.001f / 60.0f;
      } else if (i_.TimpACS >= TS_[0]) {
        calorGen_ += consumoSolar_ / fv_ * kCp * (i_.TimpACS - TS_[0]) * 0.001f / 60.0f;
      }
    } else {
      calorGen_ += g / fv_ * kCp * (i_.TimpACS - tRed) * 0.001f / 60.0f;
    }
    if (contada)
      energia_ += 0.001f * energiaSolarPaso_ + 0.06f * (perdTub_ - perdTubAntes);
    else
      energia_ = 0.0f;
  }

  if (contada) {
    auto col = [&](ColumnaACS c) -> float& { return r_.columna(c)[static_cast<std::size_t>(h)]; };
    const float div = divisor_ != 0.0f ? divisor_ : 1.0f;
    if (perdTub_ < 0.0f) perdTub_ = 0.0f;
    perdTub_ /= div;
    perdDepSol_ /= div;
    if (c_.conSolar) {
      // An hour in which the loop took more heat out of its tank than it brought books
      // nothing, and what it took is owed against the next hours' heat: the year's
      // collected heat is what the tank received.
      energia_ = energia_ / div + deudaSolar_;
      deudaSolar_ = energia_ < 0.0f ? energia_ : 0.0f;
      if (energia_ < 0.0f) energia_ = 0.0f;
    }
    const float nv = nvBloque_ != 0.0f ? static_cast<float>(static_cast<int>(nvBloque_)) : 1.0f;
    const float propias = sumas_[GEN1] + sumas_[GEN2] + sumas_[DEP] + sumas_[INT] + sumas_[RET];
    const float solares = sumas_[REC] + sumas_[CAP] + sumas_[DEPS];
    float bombas, bombaGen1;
    const float escala = escala_;
    if (uso2_ && central_) {
      bombas = (propias + solares) / nv / 60.0f;
      bombaGen1 = sumas_[GEN1] / nv / 60.0f;
    } else if (uso2_) {
      bombas = propias / 60.0f + solares / nv / 60.0f;
      bombaGen1 = sumas_[GEN1] / nv / 60.0f;
    } else {
      bombas = (fv_ * propias + solares) / 60.0f;
      bombaGen1 = sumas_[GEN1] * fv_ / 60.0f;
    }
    perdRet_ /= 60.0f;
    if (uso2_ && nvBloque_ != 0.0f) {
      perdRet_ /= nv;
      perdDep_ /= nv;
    }
    col(ColumnaACS::DemandaNoCubierta) = dnc_ * escala;
    col(ColumnaACS::CalorGenerador) = calorGen_ * escala;
    col(ColumnaACS::ConsumoGenerador) = consumoGen_ * escala;
    col(ColumnaACS::CalorResistenciaApoyo) = calorRes_ * escala;
    col(ColumnaACS::PerdidasDepositoACS) = perdDep_;
    col(ColumnaACS::PerdidasDepositoSolar) = perdDepSol_;
    col(ColumnaACS::PerdidasRetorno) = perdRet_;
    col(ColumnaACS::PerdidasTuberiasCaptadores) = perdTub_;
    col(ColumnaACS::RadiacionCaptadores) = rad_;
    col(ColumnaACS::EnergiaCaptadores) = energia_;
    col(ColumnaACS::ConsumoBombasHora) = bombas;
    if (r_.conBombaGenerador1 && bombaGen1 > 0.0f) col(ColumnaACS::ConsumoBombaGenerador1) = bombaGen1;
    for (int n = 0; n < 5; ++n) {
      r_.columna(static_cast<ColumnaACS>(static_cast<int>(ColumnaACS::TD1) + n))[static_cast<std::size_t>(h)] = TD_[n];
      r_.columna(static_cast<ColumnaACS>(static_cast<int>(ColumnaACS::TDS1) + n))[static_cast<std::size_t>(h)] = TS_[n];
    }
    // Figures of the hour's attributes.
    const int uso = en_.usoEdificio;
    const int fvi = static_cast<int>(fv_);
    const int nvi = static_cast<int>(nvBloque_);
    const auto figura = [&](ColumnaACS c, Caudal q, float suma) {
      col(c) = FiguraCaudalACS(q, suma, uso, fvi, central_, nvi);
    };
    figura(ColumnaACS::WGEN1, Caudal::GEN1, sumas_[GEN1]);
    figura(ColumnaACS::WGEN2, Caudal::GEN2, sumas_[GEN2]);
    figura(ColumnaACS::WDEP, Caudal::DEP, sumas_[DEP]);
    figura(ColumnaACS::WINT, Caudal::INT, sumas_[INT]);
    figura(ColumnaACS::WRET, Caudal::RET, sumas_[RET]);
    figura(ColumnaACS::WDEPS, Caudal::DEPST, sumas_[DEPS]);
    figura(ColumnaACS::WCS, Caudal::CAPST, sumas_[CAP]);
    figura(ColumnaACS::WRECS, Caudal::RECST, sumas_[REC]);
    col(ColumnaACS::PTCS) = perdTub_ * 0.001f / 60.0f;
    col(ColumnaACS::PDS) = -perdDepSol_ * 0.001f / 3600.0f;
    col(ColumnaACS::EASC) = energia_ / 3600.0f;
    col(ColumnaACS::CWT) = cwt;
    col(ColumnaACS::TWC) = twc;
  }
  if (!c_.conDeposito)
    for (float& t : TD_) t = 0.0f;
  if (!c_.conDepositoSolar)
    for (float& t : TS_) t = 0.0f;
}

// Which attributes a configuration writes, once per run.
std::uint32_t Escritas(const ConfiguracionACS& c, const CamposInstalacion& i) {
  std::uint32_t b = Bit(ColumnaACS::CWT) | Bit(ColumnaACS::TWC);
  if (c.conSolar) {
    b |= Bit(ColumnaACS::WCS) | Bit(ColumnaACS::PTCS) | Bit(ColumnaACS::EASC);
    if (EsIntercambiadorSolar(c.alimentacion)) b |= Bit(ColumnaACS::WDEPS);
  }
  if (c.conDepositoSolar) {
    b |= Bit(ColumnaACS::PDS);
    if (EsRecirculado(c.alimentacion) || EsRecirculadoS(c.alimentacion)) b |= Bit(ColumnaACS::WRECS);
  }
  if (c.conDeposito) {
    if (i.Retorno == "Con retorno") b |= Bit(ColumnaACS::WRET);
    if (!c.conTermo) {
      switch (c.disposicion) {
        case DisposicionACS::Deposito:
          b |= c.acsCalefaccion ? (Bit(ColumnaACS::WDEP) | Bit(ColumnaACS::WINT)) : Bit(ColumnaACS::WGEN1);
          break;
        case DisposicionACS::Interacumulador: b |= Bit(ColumnaACS::WGEN1) | Bit(ColumnaACS::WDEP); break;
        case DisposicionACS::InteracumuGenerador:
        case DisposicionACS::IntercambDeposito:
          b |= Bit(ColumnaACS::WGEN1);
          if (c.seleccion == SeleccionACS::BCCaldera) b |= Bit(ColumnaACS::WGEN2);
          if (c.disposicion == DisposicionACS::IntercambDeposito) b |= Bit(ColumnaACS::WDEP);
          break;
        case DisposicionACS::InteracumuSolar: b |= Bit(ColumnaACS::WGEN1); break;
        default: break;
      }
    }
  }
  return b;
}

}  // namespace

ConfiguracionACS ConfiguraACS(std::string_view servicio, const CamposInstalacion& i) {
  ConfiguracionACS c;
  c.seleccion = SeleccionDeTexto(i.Seleccion);
  c.acsCalefaccion = servicio == "ACS+Calefaccion";
  using S = SeleccionACS;
  using D = DisposicionACS;
  using F = AlimentacionACS;
  const auto todas = [&] { c.conDeposito = c.conDepositoSolar = c.conSolar = true; };
  if (servicio == "ACS") {
    switch (c.seleccion) {
      case S::BCDedicada:
        c.alimentacion = AlimentacionDeTexto(i.Alimentacion);
        if (EsDirecto(c.alimentacion)) c.conDepositoSolar = c.conSolar = true;
        break;
      case S::Calentador:
      case S::Caldera:
      case S::BC:
      case S::BCCaldera:
        c.disposicion = DisposicionDeTexto(c.seleccion == S::Calentador ? i.Distribucion2 : i.Distribucion);
        switch (c.disposicion) {
          case D::Directo:
            c.alimentacion = AlimentacionDeTexto(i.Alimentacion);
            if (EsDirecto(c.alimentacion)) c.conDepositoSolar = c.conSolar = true;
            break;
          case D::Deposito:
          case D::IntercambDeposito:
          case D::InteracumuGenerador:
            c.alimentacion = AlimentacionDeTexto(i.Alimentacion4);
            if (c.alimentacion == F::RED) c.conDeposito = true;
            if (EsDirecto(c.alimentacion) || EsRecirculado(c.alimentacion)) todas();
            break;
          case D::InteracumuSolar:
            c.alimentacion = AlimentacionDeTexto(i.Alimentacion2);
            if (c.alimentacion == F::R) c.conDeposito = c.conSolar = true;
            if (EsRecirculadoS(c.alimentacion)) todas();
            break;
          case D::Intercambiador:
            c.alimentacion = AlimentacionDeTexto(i.Alimentacion3);
            if (EsRecirculado(c.alimentacion)) c.conDepositoSolar = c.conSolar = true;
            break;
          default: break;
        }
        break;
      case S::Termo:
        c.alimentacion = AlimentacionDeTexto(i.Alimentacion4);
        if (c.alimentacion == F::RED) c.conTermo = c.conDeposito = true;
        if (EsDirecto(c.alimentacion) || EsRecirculado(c.alimentacion)) {
          todas();
          c.conTermo = true;
        }
        break;
      case S::Interacumulador:
        c.alimentacion = AlimentacionDeTexto(i.Alimentacion2);
        if (c.alimentacion == F::R) c.conTermo = c.conDeposito = c.conSolar = true;
        if (EsRecirculadoS(c.alimentacion)) {
          todas();
          c.conTermo = true;
        }
        break;
      default: break;
    }
  } else if (c.acsCalefaccion) {
    c.alimentacion = AlimentacionDeTexto(i.Alimentacion);
    if (c.seleccion == S::Caldera || c.seleccion == S::BC || c.seleccion == S::BCCaldera) {
      c.disposicion = DisposicionDeTexto(i.Distribucion);
      if (c.disposicion == D::Deposito || c.disposicion == D::Interacumulador) {
        if (c.alimentacion == F::RED) c.conDeposito = true;
        if (EsDirecto(c.alimentacion)) todas();
      } else {
        c.disposicion = D::Otra;
      }
    } else if (c.seleccion == S::CalderaMixta) {
      if (EsDirecto(c.alimentacion)) c.conDepositoSolar = c.conSolar = true;
    }
  }
  return c;
}

EntradasACS ConstruyeEntradasACS(const CamposInstalacion& inst, std::string_view servicio, const DatosGenerales& g,
                                 const Ventilacion& v, const DatosAguaRed& agua, const SeriesACS& series) {
  EntradasACS en;
  en.inst = inst;
  // The year starts from its own warm-up: the carried state is not an input.
  en.inst.TemperaturasDeposito = {};
  en.inst.EstadoACS = {};
  en.inst.TotalesAnuales = {};
  en.inst.TotalesGlobales = {};
  en.inst.AmbienteAnual = {};
  en.servicio = std::string(servicio);
  en.usoEdificio = g.Tipologia_edificio;
  en.NVBloqueF = g.NVBloqueF;
  en.litrosDia = g.ConsumoAgua_litros_dia;
  for (std::size_t t = 0; t < 6; ++t) en.viviendas[t] = v.Tipologias[t].N_viviendas;
  en.tipologiasExtra = v.IndiceTipologias;
  for (int m = 1; m <= 12; ++m) en.aguaRed[static_cast<std::size_t>(m)] = agua[m];
  SolarACS& s = en.solar;
  s.N_colec_term = g.N_colec_term;
  s.Sup_colec_term = g.Sup_colec_term;
  s.Incli_colec_term = g.Incli_colec_term;
  s.Azimut_colec_term = g.Azimut_colec_term;
  s.AA_colec_term = g.AA_colec_term;
  s.BB_colec_term = g.BB_colec_term;
  s.CC_colec_term = g.CC_colec_term;
  s.Volumen_Dep_ST = g.Volumen_Dep_ST;
  s.LD_Dep_ST = g.LD_Dep_ST;
  s.UA_Dep_ST = g.UA_Dep_ST;
  s.Caudal_Col_ST = g.Caudal_Col_ST;
  s.PerdP_Col_ST = g.PerdP_Col_ST;
  s.Caudal_Dep_ST = g.Caudal_Dep_ST;
  s.PerdP_Dep_ST = g.PerdP_Dep_ST;
  s.Caudal_Rec_ST = g.Caudal_Rec_ST;
  s.PerdP_Rec_ST = g.PerdP_Rec_ST;
  s.Efi_Inter_ST = g.Efi_Inter_ST;
  s.Long_Tub_ST = g.Long_Tub_ST;
  s.PerdCalor_Tub_ST = g.PerdCalor_Tub_ST;
  s.Control_Tmin_ST = g.Control_Tmin_ST;
  s.Area_Serp_ST = g.Area_Serp_ST;
  en.series = series;
  return en;
}

FactoresViviendas FactoresViviendasACS(const EntradasACS& en) {
  FactoresViviendas f;
  const std::string& tipo = en.inst.TipoInstalacionesG;
  if (en.usoEdificio == 1 && tipo == "Individual/Vivienda") {
    int n = en.viviendas[0];
    const int extra = en.tipologiasExtra < 0 ? 0 : (en.tipologiasExtra > 5 ? 5 : en.tipologiasExtra);
    for (int t = 1; t <= extra; ++t) n += en.viviendas[static_cast<std::size_t>(t)];
    f.factor = static_cast<float>(n);
  } else if (en.usoEdificio == 2 && (tipo == "Individual/Vivienda" || tipo == "Centralizada/Bloque")) {
    f.factor = f.divisor = static_cast<float>(static_cast<int>(en.NVBloqueF));
  }
  if (f.factor < 1.0f) f.factor = 1.0f;
  return f;
}

std::vector<std::string> ValidaEntradasACS(const EntradasACS& en) {
  std::vector<std::string> m;
  const ConfiguracionACS c = ConfiguraACS(en.servicio, en.inst);
  const CamposInstalacion& i = en.inst;
  const SeriesACS& s = en.series;
  if (!s.TSE || !s.CCACh || (c.conSolar && (!s.IDIRECTA || !s.IDIFUSA || !s.CENITS || !s.AZIMUTS))) {
    m.emplace_back("Faltan los datos climáticos del cálculo de ACS. Los cálculos no se realizan");
    return m;
  }
  if (c.conDeposito && !(i.Volumen > 0.0f)) m.emplace_back(kMensajeVolumenNulo);
  if (c.conDepositoSolar && !(en.solar.Volumen_Dep_ST > 0.0f)) m.emplace_back(kMensajeVolumenSolarNulo);
  if (!m.empty()) return m;
  const auto rechaza = [&](const char* texto) { m.emplace_back(std::string(texto) + ". Los cálculos no se realizan"); };
  // Water heated on its way to the taps, with no tank: a supply temperature not above the
  // mains would make the generator's heat negative, or nothing, while the demand counts as met.
  if (!c.conDeposito && !c.conDepositoSolar && (en.servicio == "ACS" || c.acsCalefaccion)) {
    const float red = *std::max_element(en.aguaRed.begin() + 1, en.aguaRed.end());
    if (!(i.TimpACS > red))
      m.emplace_back("La temperatura de impulsión de ACS (" + platform::formatShortest(i.TimpACS, ',') +
                     " ºC) debe ser mayor que la del agua de red (" + platform::formatShortest(red, ',') +
                     " ºC). Los cálculos no se realizan");
  }
  if (c.conDeposito && !(i.LD_deposito > 0.0f))
    rechaza("La relación altura/diámetro del depósito debe ser mayor que cero");
  if (c.conDepositoSolar && !(en.solar.LD_Dep_ST > 0.0f))
    rechaza("La relación altura/diámetro del depósito solar debe ser mayor que cero");
  if (en.usoEdificio == 2 && static_cast<int>(en.NVBloqueF) < 1)
    rechaza("El número de viviendas del bloque debe ser mayor que cero");
  if (c.conDeposito && i.Retorno == "Con retorno" && (i.NHretorno == 0 || i.NHretorno == 1) && !(i.CaudalRET > 0.0f))
    rechaza("El caudal de la bomba de retorno de ACS debe ser mayor que cero");
  const float area = static_cast<float>(en.solar.N_colec_term) * en.solar.Sup_colec_term;
  if (c.conSolar && area > 0.0f && !(en.solar.Caudal_Col_ST > 0.0f))
    rechaza("El caudal del circuito de captadores solares debe ser mayor que cero");
  // The combined service's "Depósito" is charged through an exchanger as well.
  const bool intercambiador = c.disposicion == DisposicionACS::IntercambDeposito ||
                              (c.acsCalefaccion && c.disposicion == DisposicionACS::Deposito);
  if (c.conDeposito && !c.conTermo && intercambiador && !(i.EfiIntercamb > 0.0f))
    rechaza("La eficiencia del intercambiador debe ser mayor que cero");
  // Every coil the year runs water through must exchange heat: a coil of area 0 would
  // leave its tank unheated and the demand it should meet unnoticed.
  const bool serpentinGenerador =
      c.disposicion == DisposicionACS::InteracumuGenerador || c.disposicion == DisposicionACS::Interacumulador;
  if (c.conDeposito && !c.conTermo && serpentinGenerador && !(i.AintermbD > 0.0f))
    rechaza("El área del serpentín del depósito debe ser mayor que cero");
  const bool solarPorSerpentin = c.alimentacion == AlimentacionACS::R || EsRecirculadoS(c.alimentacion);
  if (c.conSolar && area > 0.0f && solarPorSerpentin) {
    if (!c.conTermo && c.disposicion == DisposicionACS::InteracumuSolar && !(i.AintermbD > 0.0f))
      rechaza("El área del serpentín solar del depósito debe ser mayor que cero");
    if (c.conTermo && c.seleccion == SeleccionACS::Interacumulador && !(i.AintermbD2 > 0.0f))
      rechaza("El área del serpentín solar del interacumulador debe ser mayor que cero");
  }
  if (c.conSolar && c.conDepositoSolar && area > 0.0f) {
    if (EsIntercambiadorSolar(c.alimentacion) && !(en.solar.Efi_Inter_ST > 0.0f))
      rechaza("La eficiencia del intercambiador solar debe ser mayor que cero");
    // Without water on the tank side of the exchanger, the collectors heat nothing.
    if (EsIntercambiadorSolar(c.alimentacion) && !(en.solar.Caudal_Dep_ST > 0.0f))
      rechaza("El caudal del lado del depósito del intercambiador solar debe ser mayor que cero");
    if (!EsIntercambiadorSolar(c.alimentacion) && !(en.solar.Area_Serp_ST > 0.0f))
      rechaza("El área del serpentín del depósito solar debe ser mayor que cero");
    // A recirculated feed moves the solar tank's heat only with its pump: without flow the
    // collectors heat a tank nothing draws from, to stagnation.
    if ((EsRecirculado(c.alimentacion) || EsRecirculadoS(c.alimentacion)) && !(en.solar.Caudal_Rec_ST > 0.0f))
      rechaza("El caudal de la bomba de recirculación solar debe ser mayor que cero");
    if (c.disposicion == DisposicionACS::Intercambiador && !c.conDeposito && !(i.EfiIntercamb > 0.0f))
      rechaza("La eficiencia del intercambiador de ACS debe ser mayor que cero");
  }
  return m;
}

std::string CompruebaDisposicionACS(std::string_view servicio, const CamposInstalacion& i) {
  const ConfiguracionACS c = ConfiguraACS(servicio, i);
  using S = SeleccionACS;
  using D = DisposicionACS;
  const auto texto = [](const char* que, const std::string& valor) {
    return std::string(que) + " (\"" + valor + "\")";
  };
  if (c.acsCalefaccion) {
    if (c.seleccion != S::Caldera && c.seleccion != S::BC && c.seleccion != S::BCCaldera) return {};
    // The combined service stores its water in "Depósito" or "Interacumulador" only.
    if (c.disposicion == D::Otra)
      return i.Distribucion.empty() ? std::string()
                                    : "tiene una distribución de ACS " + texto("Distribución", i.Distribucion) +
                                          " que no se puede simular en ese servicio";
    if (!c.conDeposito) return "tiene un depósito de ACS sin " + texto("Alimentación", i.Alimentacion) + " válida";
    return {};
  }
  if (servicio != "ACS") return {};
  switch (c.seleccion) {
    case S::Calentador:
    case S::Caldera:
    case S::BC:
    case S::BCCaldera: {
      const std::string& distribucion = c.seleccion == S::Calentador ? i.Distribucion2 : i.Distribucion;
      if (c.disposicion == D::Otra || c.disposicion == D::Interacumulador)
        return distribucion.empty() ? std::string()
                                    : "tiene una distribución de ACS " + texto("Distribución", distribucion) +
                                          " que no se puede simular en ese servicio";
      const char* campo = "Alimentación";
      const std::string* alimentacion = &i.Alimentacion4;
      bool tanque = true;
      switch (c.disposicion) {
        case D::Directo: tanque = false; break;
        case D::InteracumuSolar: alimentacion = &i.Alimentacion2; break;
        case D::Intercambiador:
          alimentacion = &i.Alimentacion3;
          tanque = false;
          break;
        default: break;
      }
      if (tanque && !c.conDeposito) return "tiene un depósito de ACS sin " + texto(campo, *alimentacion) + " válida";
      return {};
    }
    case S::Termo:
      if (!c.conDeposito) return "tiene un termo eléctrico sin " + texto("Alimentación", i.Alimentacion4) + " válida";
      return {};
    case S::Interacumulador:
      if (!c.conDeposito)
        return "tiene un interacumulador eléctrico sin " + texto("Alimentación", i.Alimentacion2) + " válida";
      return {};
    default: return {};
  }
}

namespace {

// What the result holds before the year is simulated: room for its columns, its
// configuration and the columns it writes, or its refusal. A reader on another thread may
// read these while the year runs, so the simulation never writes them. False when refused.
bool PreparaAno(const EntradasACS& en, ResultadoACS& r) {
  r.columnas.resize(kNumColumnasACS);  // cleared by the simulation, on the thread that runs it
  r.escritas = 0;
  r.abortado = false;
  r.mensajes.clear();
  r.TDFinal = r.TDInicial = r.TSInicial = r.TSFinal = {};
  r.almacenado = 0;
  r.estadoFinal = {};
  r.configuracion = ConfiguraACS(en.servicio, en.inst);
  r.conBombaGenerador1 = r.configuracion.acsCalefaccion && r.configuracion.conDeposito &&
                         r.configuracion.disposicion == DisposicionACS::Deposito;
  r.mensajes = ValidaEntradasACS(en);
  if (!r.mensajes.empty()) {
    r.abortado = true;
    return false;
  }
  r.escritas = Escritas(r.configuracion, en.inst);
  return true;
}

void SimulaPreparado(const EntradasACS& en, ResultadoACS& r, AvanceACS* avance, bool porEventos = true) {
  SimuladorACS sim(en, r, avance, porEventos);
  sim.Ano();
}

}  // namespace

void SimulaAnoACS(const EntradasACS& en, ResultadoACS& r, AvanceACS* avance) {
  if (PreparaAno(en, r)) SimulaPreparado(en, r, avance);
}

void SimulaAnoACSMinutoAMinuto(const EntradasACS& en, ResultadoACS& r) {
  if (PreparaAno(en, r)) SimulaPreparado(en, r, nullptr, false);
}

void AvanceACS::Publica(int h) {
  // A release store, not a sequentially consistent one: a full barrier every hour stalls the
  // year whenever the reader holds the line. A reader that sets its target as this store
  // goes out can be missed for an hour, never at the last one, which always wakes it.
  horas_.store(h, std::memory_order_release);
  if (h >= lectores_[0].objetivo.load(std::memory_order_relaxed) ||
      h >= lectores_[1].objetivo.load(std::memory_order_relaxed) || h >= kHorasAno) {
    const std::lock_guard<std::mutex> l(m_);
    cv_.notify_all();
  }
}

void AvanceACS::EsperaMas(int h, Lector& lector) {
  // The hours are read again only past those already seen, so the reader does not take the
  // simulating thread's line from it every hour.
  lector.vistas = horas_.load(std::memory_order_acquire);
  if (lector.vistas >= h) return;
  // Woken ten days at a time, not hour by hour: each wake costs the simulating thread a
  // call into the system, and the reader's hours are much quicker than the year's. The
  // last days a day at a time, so little of the reader's work is left when the year ends.
  const int hasta = std::min(h + (h < kHorasAno - 480 ? 240 : 24), std::max(h, kHorasAno));
  std::unique_lock<std::mutex> l(m_);
  lector.objetivo.store(hasta);
  cv_.wait(l, [&] { return (lector.vistas = horas_.load(std::memory_order_acquire)) >= hasta; });
  lector.objetivo.store(kEntero + 1);
}

void EscribeHoraACS(const ResultadoACS& r, int h, int indiceSistema, SalidaHora& salida) {
  if (r.abortado || h < 1 || h > kHorasAno) return;
  const auto v = [&](ColumnaACS c) { return r.columna(c)[static_cast<std::size_t>(h)]; };
  struct Bomba {
    ColumnaACS col;
    Caudal caudal;
  };
  static constexpr Bomba kBombas[] = {{ColumnaACS::WGEN1, Caudal::GEN1}, {ColumnaACS::WGEN2, Caudal::GEN2},
                                      {ColumnaACS::WDEP, Caudal::DEP},   {ColumnaACS::WINT, Caudal::INT},
                                      {ColumnaACS::WRET, Caudal::RET},   {ColumnaACS::WDEPS, Caudal::DEPST},
                                      {ColumnaACS::WCS, Caudal::CAPST},  {ColumnaACS::WRECS, Caudal::RECST}};
  if (r.Escribe(ColumnaACS::CWT))
    SalidaHorariaTemperaturaACS(TemperaturaACS::LitrosEntrega, v(ColumnaACS::CWT), salida, indiceSistema);
  if (r.Escribe(ColumnaACS::TWC))
    SalidaHorariaTemperaturaACS(TemperaturaACS::Temperatura, v(ColumnaACS::TWC), salida, indiceSistema);
  for (const Bomba& b : kBombas)
    if (r.Escribe(b.col)) SalidaHorariaCaudal(b.caudal, v(b.col), salida, indiceSistema);
  if (r.Escribe(ColumnaACS::PTCS)) SalidaHorariaPerdida(Perdida::TubCap, v(ColumnaACS::PTCS), salida, indiceSistema);
  if (r.Escribe(ColumnaACS::PDS)) SalidaHorariaPerdida(Perdida::DepSolar, v(ColumnaACS::PDS), salida, indiceSistema);
  if (r.Escribe(ColumnaACS::EASC)) SalidaHorariaCaptadores(v(ColumnaACS::EASC), salida, indiceSistema);
}

bool CacheACS::Iguales(const EntradasACS& en) const {
  const EntradasACS& a = m_entradas;
  if (!(a.inst == en.inst) || a.servicio != en.servicio || a.usoEdificio != en.usoEdificio ||
      a.NVBloqueF != en.NVBloqueF || a.litrosDia != en.litrosDia || a.viviendas != en.viviendas ||
      a.tipologiasExtra != en.tipologiasExtra || a.aguaRed != en.aguaRed || !(a.solar == en.solar) ||
      a.series.TSEMensual != en.series.TSEMensual)
    return false;
  const SerieHoraria* nuevas[] = {en.series.TSE,    en.series.THE,     en.series.IDIRECTA, en.series.IDIFUSA,
                                  en.series.CENITS, en.series.AZIMUTS, en.series.CCACh};
  for (std::size_t k = 0; k < std::size(nuevas); ++k) {
    const bool habia = m_series[k][0] == 1.0f;  // slot 0 marks a series that was given
    if (habia != (nuevas[k] != nullptr)) return false;
    if (nuevas[k] && std::memcmp(m_series[k].data() + 1, nuevas[k]->data() + 1, sizeof(float) * kHorasAno) != 0)
      return false;
  }
  return true;
}

void CacheACS::Guarda(const EntradasACS& en) {
  m_entradas = en;
  const SerieHoraria* nuevas[] = {en.series.TSE,    en.series.THE,     en.series.IDIRECTA, en.series.IDIFUSA,
                                  en.series.CENITS, en.series.AZIMUTS, en.series.CCACh};
  m_series.resize(std::size(nuevas));
  for (std::size_t k = 0; k < std::size(nuevas); ++k) {
    if (nuevas[k]) {
      m_series[k] = *nuevas[k];
      m_series[k][0] = 1.0f;
    } else {
      m_series[k].fill(0.0f);
    }
  }
  m_valida = true;
}

const ResultadoACS& CacheACS::Calcula(const EntradasACS& en) {
  Espera();
  m_desdeCache = m_valida && Iguales(en);
  if (!m_desdeCache) {
    SimulaAnoACS(en, m_resultado);
    Guarda(en);
  }
  return m_resultado;
}

const ResultadoACS& CacheACS::Lanza(const EntradasACS& en) {
  Espera();
  m_desdeCache = m_valida && Iguales(en);
  if (m_desdeCache) return m_resultado;
  m_valida = false;
  const bool simula = PreparaAno(en, m_resultado);
  // The year reads the kept copy of the inputs, which outlives the caller's.
  Guarda(en);
  if (!simula) return m_resultado;
  m_avance.Empieza();
  m_enCurso = true;
  m_tomado.store(false);
  return m_resultado;
}

void CacheACS::Simula() {
  try {
    SimulaPreparado(m_entradas, m_resultado, &m_avance);
  } catch (...) {
    m_fallo = std::current_exception();
  }
  m_avance.Termina();  // a reader never waits for hours that will not come
}

void CacheACS::Arranca() {
  if (!Toma()) return;
  try {
    m_hilo = std::thread([this] { Simula(); });
  } catch (const std::system_error&) {
    Simula();  // no thread to be had: the year here and now
  }
}

CacheACS::~CacheACS() {
  if (m_hilo.joinable()) m_hilo.join();
}

void CacheACS::Espera() {
  if (m_enCurso) {
    SimulaAqui();
    if (m_hilo.joinable()) m_hilo.join();
    m_enCurso = false;
  }
  if (m_fallo) {
    m_valida = false;
    std::rethrow_exception(std::exchange(m_fallo, nullptr));
  }
}

}  // namespace engine::equipos
