/*
 * Turns a display text into a bundle of array pointers and constants, then evaluates that bundle
 * for a given hour. FuenteDe gathers the run's tables and the building, Resuelve picks the row for
 * the text and fills the fields its rule needs, and Valor switches on the same rule to combine
 * them. The slots a_ to d_, f1_, f2_ and divisor_ change meaning with the rule, so the two
 * switches have to be edited together. Attributes absent from the run read as zeros instead of
 * failing. Arrays are indexed directly by hour, 1 to 8760, with slot 0 left unused.
 */
#include "results/ValorHorario.h"

#include <string>
#include <unordered_map>

#include "engine/HorasCorrida.h"
#include "engine/calculo.h"
#include "funbas/Calendario.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Psicrometria.h"
#include "funbas/Solar.h"
#include "model/Edificio.h"
#include "model/Recinto.h"
#include "results/NombresHorarios.h"

namespace resultados::horario {

namespace {

namespace th = engine::tabla_horaria;
using Serie = std::vector<float> Recinto::*;

// How a row produces its value.
enum Regla : int {
  // Has to stay 0: a VariableHoraria starts with regla_ = 0, and Conocida tells a known text by
  // comparing that number with 0.
  Desconocida = 0,
  Entrada,           // input-table column x f1 x f2
  ResultadoFijo,     // results attribute of the row's name x f1
  ResultadoSistema,  // results attribute named by the display text x f1
  Zona,              // zone 0 series x f1 / divisor
  SumaZona,          // two zone 0 series added
  AguaRed,           // mains water of the hour's month
  RadVertical,       // irradiance on a facade of the row's azimuth
  RadCaptadores,
  RadPaneles,
  CaudalVentilacion,
  TempHumedaLocal,
  HumRelativaLocal,
  Rendimiento,  // heat (or total cold) / consumption of the hour
  Captacion,    // EASC x the run's solar ratio
};
// The default efficiency a consumption row divides by.
enum Divisor : int { SinDivisor, DefectoACS, DefectoCalefaccion, DefectoRefrigeracion };

// The table below fills this aggregate by position, so adding or moving a field shifts the meaning
// of its rows. The meaning of factor depends on the rule: a negative one is a real sign for Zona
// but a marker for Entrada.
struct Fila {
  std::string_view clave;  // whole display text, or variable code for the system rows
  Regla regla;
  th::Columna entrada = th::Hora;
  Serie zona = nullptr;
  Serie zona2 = nullptr;
  std::string_view atributo = {};
  float factor = 1.0f;
  float azimut = 0.0f;
  Divisor divisor = SinDivisor;
};

// Rows keyed by the whole display text, in the order the reader tests them.
const Fila kPorTexto[] = {
    {"Temp.seca TSE(ºC)", Entrada, th::TSE},
    {"Temp.húmeda THE(ºC)", Entrada, th::THE},
    {"Hum.relativa FIE(%)", Entrada, th::FIE},
    {"Hum.específica WE(gr/kg)", Entrada, th::WE, nullptr, nullptr, {}, 1000.0f},
    {"Temp.agua red TWR(ºC)", AguaRed},
    {"Rad.directa RDIR(kWh/m2)", Entrada, th::IDIRECTA, nullptr, nullptr, {}, 0.001f},
    {"Rad.difusa RDIF(kWh/m2)", Entrada, th::IDIFUSA, nullptr, nullptr, {}, 0.001f},
    {"Rad.total Horizontal RTHz(kWh/m2)", Entrada, th::RADH, nullptr, nullptr, {}, 0.001f},
    {"Rad.total Norte RTN(kWh/m2)", RadVertical, th::Hora, nullptr, nullptr, {}, 0.001f, 180.0f},
    {"Rad.total Este RTE(kWh/m2)", RadVertical, th::Hora, nullptr, nullptr, {}, 0.001f, -90.0f},
    {"Rad.total Sureste RTSE(kWh/m2)", RadVertical, th::Hora, nullptr, nullptr, {}, 0.001f, -45.0f},
    {"Rad.total Sur RTS(kWh/m2)", RadVertical, th::Hora, nullptr, nullptr, {}, 0.001f, 0.0f},
    {"Rad.total Suroeste RTSW(kWh/m2)", RadVertical, th::Hora, nullptr, nullptr, {}, 0.001f, 45.0f},
    {"Rad.total Oeste RTW(kWh/m2)", RadVertical, th::Hora, nullptr, nullptr, {}, 0.001f, 90.0f},
    {"Termostato Calefacción TCR(ºC)", Entrada, th::TCR},
    {"Termostato Refrigeración TRR(ºC)", Entrada, th::TRR},
    // Gains in W/m2 of the zone's conditioned area, times that area (set when resolved).
    {"Calor sensible ocupantes DOCUP(kWh)", Entrada, th::QOCUPShT, nullptr, nullptr, {}, -1.0f},
    {"Calor iluminación DILU(kWh)", Entrada, th::QILUhT, nullptr, nullptr, {}, -1.0f},
    {"Calor equipos DEQU(kWh)", Entrada, th::QEQhT, nullptr, nullptr, {}, -1.0f},
    {"Caudal ventilación QV(m3/h)", CaudalVentilacion},
    {"Temp.seca local TSL(ºC)", Zona, th::Hora, &Recinto::TSL},
    {"Temp.húmeda local THL(ºC)", TempHumedaLocal},
    {"Hum.relativa local FIL(%)", HumRelativaLocal},
    {"Hum.específica local WL(gr/kg)", Zona, th::Hora, &Recinto::WL, nullptr, {}, 1000.0f},
    {"Demanda calef+refrig. DT(kWh)", SumaZona, th::Hora, &Recinto::DCAL, &Recinto::DREF},
    {"Dif.Temp.Consigna DIFT(ºC)", Zona, th::Hora, &Recinto::DIFT},
    // Stored with the sign of a heat taken from the zone.
    {"Demanda DACS(kWh)", Zona, th::Hora, &Recinto::DACS, nullptr, {}, -1.0f},
    {"Caudal agua a 60ºC CW60(l/h)", ResultadoFijo, th::Hora, nullptr, nullptr, "CW60"},
    {"Temp. agua caliente TWC(ºC)", ResultadoFijo, th::Hora, nullptr, nullptr, "TWC"},
    {"Caudal agua caliente CWT(l/h)", ResultadoFijo, th::Hora, nullptr, nullptr, "CWT"},
    {"Calor aportado defecto DACSD(kWh)", Zona, th::Hora, &Recinto::DACSD, nullptr, {}, 0.001f},
    {"Consumo defecto CACSD(kWh)", Zona, th::Hora, &Recinto::DACSD, nullptr, {}, 0.001f, 0.0f, DefectoACS},
    {"Rad.total captadores RTC(kWh)", RadCaptadores},
    {"Aporte solar captadores EASC(kWh)", Captacion, th::Hora, nullptr, nullptr, "EASC"},
    {"Temp.depósito solar TDS1(ºC)", Zona, th::Hora, &Recinto::TDS1},
    {"Temp.depósito solar TDS2(ºC)", Zona, th::Hora, &Recinto::TDS2},
    {"Temp.depósito solar TDS3(ºC)", Zona, th::Hora, &Recinto::TDS3},
    {"Temp.depósito solar TDS4(ºC)", Zona, th::Hora, &Recinto::TDS4},
    {"Temp.depósito solar TDS5(ºC)", Zona, th::Hora, &Recinto::TDS5},
    {"Pérdidas depósito solar PDS(kWh)", ResultadoFijo, th::Hora, nullptr, nullptr, "PDS"},
    {"Consumo bomba depósito solar BDEPS(Wh)", ResultadoFijo, th::Hora, nullptr, nullptr, "WDEPS"},
    {"Consumo bomba captadores solares BCS(Wh)", ResultadoFijo, th::Hora, nullptr, nullptr, "WCS"},
    {"Consumo bomba recirculación solar BRECS(Wh)", ResultadoFijo, th::Hora, nullptr, nullptr, "WRECS"},
    {"Pérdidas tuberías captadores PTCS(kWh)", ResultadoFijo, th::Hora, nullptr, nullptr, "PTCS"},
    {"Rad.total paneles RTP(kWh)", RadPaneles},
    {"Aporte solar fotovoltáico ASF(kWh)", Zona, th::Hora, &Recinto::ASF},
    {"Demanda sensible DCAL(kWh)", Zona, th::Hora, &Recinto::DCAL},
    {"Calor aportado defecto DCALD(kWh)", Zona, th::Hora, &Recinto::DCALD, nullptr, {}, 0.001f},
    {"Consumo defecto CCALD(kWh)", Zona, th::Hora, &Recinto::DCALD, nullptr, {}, 0.001f, 0.0f, DefectoCalefaccion},
    {"Demanda sensible DREF(kWh)", Zona, th::Hora, &Recinto::DREF},
    {"Frio sensible aportado defecto DREFD(kWh)", Zona, th::Hora, &Recinto::DREFD, nullptr, {}, 0.001f},
    {"Calor intercambiado recuperador QIR(kWh)", Zona, th::Hora, &Recinto::QIR, nullptr, {}, 0.001f},
    {"Consumo defecto CREFD(kWh)", Zona, th::Hora, &Recinto::DREFD, nullptr, {}, 0.001f, 0.0f, DefectoRefrigeracion},
    {"Consumo ventilación CV(Wh)", Zona, th::Hora, &Recinto::CV},
};

// Codes of the system rows that read their attribute as it stands.
constexpr std::string_view kCodigosLeidos[] = {
    "TD1_",     "TD2_",     "TD3_",     "TD4_",     "TD5_",      "QACS_CL",     "CACS_CL",  "QACS_BCD",  "CACS_BCD",
    "QACS_BC",  "CACS_BC",  "QACS_RA",  "QACS_CA",  "CACS_CA",   "QACS_TE",     "CACS_TE",  "QACS_IE",   "CACS_IE",
    "WRET",     "WGEN1",    "WGEN2",    "WDEP",     "WINT",      "WVEMI",       "WSBZ",     "WSBZC",     "WGEN1C",
    "WGEN2C",   "WVEMIC",   "WSBZR",    "WGEN1R",   "WGEN2R",    "WVEMIR",      "QACC_CA",  "CACC_CA",   "QACC_BC",
    "CACC_BC",  "QACC_RA",  "QACC_CM",  "CACC_CM",  "QCAL_CA",   "CCAL_CA",     "QCAL_BC",  "CCAL_BC",   "QCAL_RE",
    "CCAL_RE",  "QCAL_REW", "CCAL_REW", "QCAL_RER", "CCAL_RER",  "RendCAL_REW", "QREF_EV",  "QTREF_EV",  "CREF_EV",
    "QREF_ES",  "QTREF_ES", "CREF_ES",  "QREF_EC",  "QTREF_EC",  "CREF_EC",     "QREF_VRV", "QTREF_VRV", "CREF_VRV",
    "QREF_EM",  "QTREF_EM", "CREF_EM",  "QREF_REW", "QTREF_REW", "CREF_REW",    "QREF_RER", "QTREF_RER", "CREF_RER",
    "QREF_BC",  "QTREF_BC", "CREF_BC",  "QCAL_EV",  "CCAL_EV",   "QCAL_ES",     "CCAL_ES",  "QCAL_EC",   "CCAL_EC",
    "QCAL_VRV", "CCAL_VRV", "QCAL_EM",  "CCAL_EM",
};
// Tank and return losses are written in Wh and shown in kWh.
constexpr std::string_view kCodigosKilo[] = {"PDACS", "PRET"};
// RendCAL_REW is absent here because it sits among the codes read as they stand; the codes in this
// list are worked out as a quotient of two columns instead.
constexpr std::string_view kCodigosRendimiento[] = {
    "RendACS_CL", "RendACS_BCD", "RendACS_BC",  "RendACS_CA",  "RendACS_TE",  "RendACS_IE",  "RendACC_CA",
    "RendACC_BC", "RendACC_CM",  "RendCAL_CA",  "RendCAL_BC",  "RendCAL_RE",  "RendCAL_RER", "RendREF_EV",
    "RendREF_ES", "RendREF_EC",  "RendREF_VRV", "RendREF_EM",  "RendREF_REW", "RendREF_RER", "RendREF_BC",
    "RendCAL_EV", "RendCAL_ES",  "RendCAL_EC",  "RendCAL_VRV", "RendCAL_EM",
};

// Two indexes over the rows: porTexto points into the static array above, while porCodigo owns the
// rows it makes here. The keys are views of string literals, so they stay valid for the whole
// program.
struct Tablas {
  std::unordered_map<std::string_view, const Fila*> porTexto;
  std::unordered_map<std::string_view, Fila> porCodigo;
  Tablas() {
    // emplace keeps the first row when a key repeats, which preserves the order of precedence of
    // the array.
    for (const Fila& f : kPorTexto) porTexto.emplace(f.clave, &f);
    for (std::string_view c : kCodigosLeidos) porCodigo.emplace(c, Fila{c, ResultadoSistema});
    for (std::string_view c : kCodigosKilo)
      porCodigo.emplace(c, Fila{c, ResultadoSistema, th::Hora, nullptr, nullptr, {}, 0.001f});
    for (std::string_view c : kCodigosRendimiento) porCodigo.emplace(c, Fila{c, Rendimiento});
  }
};
// Built on the first call and never changed afterwards, so pointers to its rows can be held
// without copying them.
const Tablas& LasTablas() {
  static const Tablas t;
  return t;
}

// 8761 zeros: the column of an attribute the table does not hold.
const float* Ceros() {
  // One element more than the hours of the year, so that hour 8760 is a valid index without
  // subtracting 1.
  static const std::vector<float> z(static_cast<std::size_t>(engine::kHorasAno) + 1, 0.0f);
  return z.data();
}

// The pointer returned belongs to the run's table or to the static zeros. Whoever keeps it must
// also keep the table alive, which Resuelve does through horas_.
const float* Columna(const engine::HorasCorrida& h, std::string_view nombre) {
  const engine::HorasCorrida::Columna* c = h.Busca(nombre);
  return c ? c->valor.data() : Ceros();
}

// A series that is empty or too short to be indexed at hour 8760 is replaced whole by zeros, so
// Valor needs no length check. The pointer belongs to the zone and is not covered by horas_: a
// resolved variable has to be dropped before the building goes or the series is resized.
const float* SerieZona(const Recinto& z, Serie s) {
  const std::vector<float>& v = z.*s;
  return v.size() > static_cast<std::size_t>(engine::kHorasAno) ? v.data() : Ceros();
}

}  // namespace

// Without a calculation object horas stays null, and Resuelve then answers with an unknown
// variable.
FuenteHoraria FuenteDe(const Edificio& e) {
  FuenteHoraria f;
  f.edificio = &e;
  if (const calculo* c = e.GetCalculo()) f.horas = c->HorasUltimaCorrida();
  return f;
}

// Does the lookups and the reading of building data once. Everything Valor needs is copied or
// pointed to from the result, so a later change to the building's general data is not seen until
// the text is resolved again.
VariableHoraria Resuelve(const FuenteHoraria& f, std::string_view texto) {
  VariableHoraria v;
  // Zone 0 is dereferenced further down for whatever rule applies, so a building without zones has
  // to leave here.
  if (!f.horas || !f.edificio || f.edificio->NumRecintos() == 0) return v;
  const Tablas& t = LasTablas();
  const Fila* fila = nullptr;
  std::string atributo, codigo;
  // The match is exact, accents and unit included; a text that differs in one character falls
  // through to the system codes.
  if (const auto it = t.porTexto.find(texto); it != t.porTexto.end()) {
    fila = it->second;
  } else {
    // The code chooses the rule and the attribute names the column. They are kept apart because
    // the table is keyed by code, while the results are looked up by attribute.
    atributo = ParteNombreVariable(texto);
    codigo = CodigoVariable(texto);
    if (const auto ic = t.porCodigo.find(codigo); ic != t.porCodigo.end()) fila = &ic->second;
  }
  if (!fila) return v;

  const engine::HorasCorrida& h = *f.horas;
  const Edificio& e = *f.edificio;
  const Recinto& z = *e.GetRecinto(0);
  const calculo* calc = e.GetCalculo();
  const auto entrada = [&](th::Columna c) { return h.entrada[c].data(); };
  // Shares ownership of the tables, because the slots set below are bare pointers into their
  // columns.
  v.horas_ = f.horas;
  v.regla_ = fila->regla;
  v.f1_ = fila->factor;
  switch (fila->regla) {
    case Entrada:
      v.a_ = entrada(fila->entrada);
      // The marker -1 is replaced by the conditioned area, and f2_ turns W into kW. A gain of 5
      // W/m2 over 80 m2 gives 5 x 80 x 0.001 = 0.4 kWh in the hour.
      if (fila->factor < 0.0f) {
        v.f1_ = z.Suelo_habitable_m2;
        v.f2_ = 0.001f;
      }
      break;
    case ResultadoFijo:
    case Captacion: {
      // Whole-building attributes may come numbered by the system that wrote them.
      const std::vector<const engine::HorasCorrida::Columna*> cs = h.BuscaNumeradas(fila->atributo);
      // A single column is read in place. Only when several systems wrote the attribute is a new
      // column allocated for their sum.
      if (cs.size() == 1) {
        v.a_ = cs[0]->valor.data();
      } else if (cs.empty()) {
        v.a_ = Ceros();
      } else {
        auto suma = std::make_shared<std::vector<float>>(static_cast<std::size_t>(engine::kHorasAno) + 1, 0.0f);
        for (const engine::HorasCorrida::Columna* c : cs)
          for (std::size_t k = 1; k < suma->size(); ++k) (*suma)[k] += c->valor[k];
        // The address is taken before the move, since suma is null after it. Moving the shared
        // pointer leaves the vector where it is, so a_ stays valid for as long as suma_ holds it,
        // also in copies of the variable.
        v.a_ = suma->data();
        v.suma_ = std::move(suma);
      }
      // Replaces the row's factor with the run's ratio; without a calculation object the column is
      // shown unscaled.
      if (fila->regla == Captacion) v.f1_ = calc ? calc->m_RatioMensual : 1.0f;
      break;
    }
    case ResultadoSistema: v.a_ = Columna(h, atributo); break;
    case Rendimiento:
      // The same name is derived twice, with Q for the numerator and C for the denominator. If
      // either column is missing it reads as zeros, and the efficiency comes out as 0.
      v.a_ = Columna(h, NombreComponenteRendimiento(codigo, atributo, 'Q'));
      v.b_ = Columna(h, NombreComponenteRendimiento(codigo, atributo, 'C'));
      break;
    case Zona: {
      v.a_ = SerieZona(z, fila->zona);
      const CalculoBase* cb = e.GetCalculoBase();
      // Without a calculation base the efficiencies come from a default-constructed BaseCalculo.
      // Rows with no divisor keep divisor_ at 1, which Valor takes as nothing to divide by.
      const BaseCalculo bc = cb ? cb->GetBaseCalculo() : BaseCalculo();
      if (fila->divisor == DefectoACS) v.divisor_ = bc.RendimientoDefectoACS;
      if (fila->divisor == DefectoCalefaccion) v.divisor_ = bc.RendimientoDefectoCalefaccion;
      if (fila->divisor == DefectoRefrigeracion) v.divisor_ = bc.RendimientoDefectoRefrigeracion;
      break;
    }
    case SumaZona:
      v.a_ = SerieZona(z, fila->zona);
      v.b_ = SerieZona(z, fila->zona2);
      break;
    case AguaRed: {
      const DatosAguaRed agua = e.GetDatosAguaRed();
      // Months are stored at 1 to 12 to match the number MesDeHora gives; element 0 stays unused.
      for (std::size_t m = 1; m <= 12; ++m) v.mes_[m] = agua[static_cast<int>(m)];
      break;
    }
    case RadVertical:
    case RadCaptadores:
    case RadPaneles: {
      // These four slots are passed to RadiacionSuperficie in this order, so a swap here would go
      // unnoticed by the compiler.
      v.a_ = entrada(th::AZIMUTS);
      v.b_ = entrada(th::CENITS);
      v.c_ = entrada(th::IDIRECTA);
      v.d_ = entrada(th::IDIFUSA);
      const DatosGenerales dg = e.GetDatosGenerales();
      if (fila->regla == RadVertical) {
        // Facades are vertical planes. Their azimuths in the table count from south: 0 south, -90
        // east, 90 west and 180 north.
        v.inclinacion_ = 90.0f;
        v.azimut_ = fila->azimut;
      } else if (fila->regla == RadCaptadores) {
        v.inclinacion_ = dg.Incli_colec_term;
        v.azimut_ = dg.Azimut_colec_term;
        // The number of collectors and the area of one are multiplied in Valor to give the whole
        // field.
        v.f1_ = static_cast<float>(dg.N_colec_term);
        v.f2_ = dg.Sup_colec_term;
        // One dwelling's share of the block's field.
        if (dg.Tipologia_edificio == 2) v.divisor_ = dg.NVBloqueF;
      } else {
        v.inclinacion_ = dg.Incli_FV;
        v.azimut_ = dg.Az_FV;
        // The panels carry their total area in f1_, so there is no count and f2_ is not used.
        v.f1_ = dg.Super_FV;
      }
      break;
    }
    case CaudalVentilacion: {
      v.a_ = entrada(th::NRR);
      const DatosGenerales dg = e.GetDatosGenerales();
      v.terciario_ = dg.EsTerciario();
      v.abiertas_ = dg.ManejoVentanas2 == "Abiertas";
      v.volumen_ = z.Volumen_total_m3;
      v.renovaciones_ = e.GetVentilacion().nrenovventilacion;
      break;
    }
    case TempHumedaLocal:
    case HumRelativaLocal:
      v.a_ = SerieZona(z, &Recinto::TSL);
      v.b_ = SerieZona(z, &Recinto::WL);
      // Here f1_ holds the atmospheric pressure of the locality and not a scale factor. It
      // replaces the row's factor of 1 and is worked out once, as it does not vary with the hour.
      v.f1_ = TFunBas::PresionAtmosfericaLocalidad(e);
      break;
    default: break;
  }
  return v;
}

// Skips the row tables, so any attribute name is accepted and Conocida is true even for one the
// run lacks; its hours are then 0. No building is needed.
VariableHoraria ResuelveAtributo(const FuenteHoraria& f, std::string_view atributo) {
  VariableHoraria v;
  if (!f.horas) return v;
  v.horas_ = f.horas;
  v.regla_ = ResultadoSistema;
  v.a_ = Columna(*f.horas, atributo);
  return v;
}

float VariableHoraria::Valor(int hora) const {
  // Must come first: an unknown variable has null slots, and the columns are read below without a
  // bounds check.
  if (regla_ == Desconocida || hora < 1 || hora > engine::kHorasAno) return 0.0f;
  const auto h = static_cast<std::size_t>(hora);
  switch (regla_) {
    case Entrada: return f2_ == 1.0f ? a_[h] * f1_ : a_[h] * f1_ * f2_;
    case ResultadoFijo:
    case ResultadoSistema:
    case Captacion: return a_[h] * f1_;
    case Zona: {
      // The factor is applied before the efficiency. A stored 1800 with factor 0.001 is 1.8 kWh,
      // and with a default efficiency of 0.9 the consumption is 1.8 / 0.9 = 2 kWh.
      const float x = a_[h] * f1_;
      // A default efficiency of 0 leaves no consumption to show.
      if (divisor_ == 1.0f) return x;
      return divisor_ != 0.0f ? x / divisor_ : 0.0f;
    }
    case SumaZona: return a_[h] + b_[h];
    case AguaRed: return mes_[static_cast<std::size_t>(TFunBas::MesDeHora(static_cast<float>(hora)))];
    case RadVertical:
    case RadCaptadores:
    case RadPaneles: {
      const float i = TFunBas::RadiacionSuperficie(inclinacion_, azimut_, a_[h], b_[h], c_[h], d_[h]);
      if (regla_ == RadVertical) return i * f1_;
      // With 500 W/m2 on 4 collectors of 2 m2 this gives 500 x 4 x 2 x 0.001 = 4 kWh. If the block
      // has 10 dwellings, the division below leaves 0.4 kWh for one.
      float x = regla_ == RadCaptadores ? i * f1_ * f2_ * 0.001f : i * f1_ * 0.001f;
      if (divisor_ != 1.0f) x = divisor_ != 0.0f ? x / divisor_ : 0.0f;
      return x;
    }
    case CaudalVentilacion: {
      const float n = a_[h];
      // The column is in hundredths of an air change: 250 m3 at 400 give 250 x 400 x 0.01 = 1000
      // m3/h. Outside tertiary buildings it counts only in hours at exactly 400 with the windows
      // set to open; the other hours use the building's constant air change rate.
      if (terciario_ || (n == 400.0f && abiertas_)) return volumen_ * n * 0.01f;
      return volumen_ * renovaciones_;
    }
    case TempHumedaLocal: return TFunBas::TemperaturaHumeda(a_[h], b_[h], f1_);
    case HumRelativaLocal: return TFunBas::HumedadRelativa(a_[h], b_[h], f1_);
    // An hour without consumption shows 0 instead of dividing by zero; 9 kWh of heat for 3 kWh
    // consumed shows 3.
    case Rendimiento: return b_[h] > 0.0f ? a_[h] / b_[h] : 0.0f;
    default: return 0.0f;
  }
}

float ValorHorario(const FuenteHoraria& f, int hora, std::string_view texto) { return Resuelve(f, texto).Valor(hora); }

}  // namespace resultados::horario
