// HE0 (primary energy, hours outside the set point), HE2 (energy by service), HE3
// (lighting), HE4 (renewable hot water) and HE5 (photovoltaics).
#include <algorithm>
#include <cmath>

#include "compliance/Comprobaciones.h"
#include "dominio/LimitesIluminacion.h"
#include "engine/contabilidad/Ayudas.h"
#include "engine/contabilidad/Conversion.h"
#include "engine/contabilidad/Indicadores.h"
#include "engine/demanda/Reparto.h"
#include "engine/equipos/DemandaACS.h"
#include "engine/instalaciones/Configuracion.h"
#include "funbas/Exigencias.h"
#include "funbas/FunBasEdificio.h"
#include "model/Edificio.h"
#include "model/EquiposCorrida.h"
#include "platform/Numbers.h"
#include "project/EscritorProyectoFormato.h"

namespace cumplimiento {

namespace {

std::string F(double v, int p, int d, char s) { return platform::complianceFixed(v, p, d, s); }

// Slot 0 of a monthly series holds the year's figure and slots 1 to 12 the months, so loops over
// months must start at 1.
float Anual(const BaseCalculo& b, int mensual) { return b.Mes(mensual)[0]; }

// A value equal to its limit complies; only a larger one fails. A row that does not apply still
// carries its value and limit, so the pages can print them. The printed texts of both are left to
// the caller, since the number of decimals changes from one check to another.
FilaHE Compara(std::string concepto, double valor, double limite, bool aplica) {
  FilaHE f;
  f.concepto = std::move(concepto);
  f.valor = valor;
  f.limite = limite;
  f.veredicto = !aplica ? Veredicto::NoAplicable : valor > limite ? Veredicto::NoCumple : Veredicto::Cumple;
  f.textoVeredicto = TextoVeredicto(f.veredicto);
  return f;
}

// The six views of the HE2 chart: fields of heating, cooling and hot water.
struct VistaDef {
  // Index 0 is heating, 1 cooling and 2 hot water. ResumenHE2 relies on this order for the bars as
  // well as for the figures in the texts.
  int campos[3];
  const char* subtitulo;  // up to the heating figure
  const char* titulo;
  const char* unidad;  // of the title's total
};
// The row order is fixed by ResumenHE2: row 0 is the demand, with its own texts and scaling, and
// row 5 is the emissions, printed in kg. A view inserted between them would need those index tests
// changed too.
constexpr VistaDef kVistas[6] = {
    {{MensualBC::DemandaCalefaccion, MensualBC::DemandaRefrigeracion, MensualBC::DemandaACS},
     "Demanda sensible por servicio (kWh/m2 año):   Calef. ",
     "Demanda sensible por servicio (kWh/año):   Calef. ",
     ""},
    {{MensualBC::EFinalCalefaccion, MensualBC::EFinalRefrigeracion, MensualBC::EFinalACS},
     "Energía Final por servicio (kWh/m2 año):  Calefacción ",
     "Energía Final Total: ",
     " (kWh/año)"},
    {{MensualBC::EPTotalCalefaccion, MensualBC::EPTotalRefrigeracion, MensualBC::EPTotalACS},
     "Energía primaria total por servicio (kWh/m2 año):  Calefacción ",
     "Energía primaria total Total: ",
     " (kWh/año)"},
    {{MensualBC::EPNoRCalefaccion, MensualBC::EPNoRRefrigeracion, MensualBC::EPNoRACS},
     "Energía primaria no renov. por servicio (kWh/m2 año):  Calefacción ",
     "Energía primaria no renov. Total: ",
     " (kWh/año)"},
    {{MensualBC::EPRCalefaccion, MensualBC::EPRRefrigeracion, MensualBC::EPRACS},
     "Energía primaria renov. por servicio (kWh/m2 año):  Calefacción ",
     "Energía primaria renov. Total: ",
     " (kWh/año)"},
    {{MensualBC::EmisionesCalefaccion, MensualBC::EmisionesRefrigeracion, MensualBC::EmisionesACS},
     "Emisiones CO2 por servicio (kg/m2 año):  Calefacción ",
     "Emisiones Totales de CO2: ",
     " (kg/año)"},
};

struct FilaFactor {
  const char* etiqueta;
  int ranura;
};
// These ten rows land in rows 1 to 10 of the factor table, below its heading. One `ranura` indexes
// the four factor arrays of the calculation record alike.
constexpr FilaFactor kFactores[10] = {
    {"Electricidad Peninsular", FactorBC::ElectricidadPeninsular},
    {"Electricidad Baleares", FactorBC::ElectricidadBaleares},
    {"Electricidad Canarias", FactorBC::ElectricidadCanarias},
    {"Electricidad Ceuta y Melilla", FactorBC::ElectricidadCeutayMelilla},
    {"Gas natural", FactorBC::GasNatural},
    {"GLP", FactorBC::GLP},
    {"Gasóleo calefacción", FactorBC::Gasoleo_C},
    {"Carbón", FactorBC::Carbon},
    {"Biomasa no densificada", FactorBC::Biomasa_Otros},
    {"Biomasa densificada", FactorBC::Biomasa_Pellet},
};

}  // namespace

bool DemandaContrastada(const DatosGenerales& g) { return g.EsTerciario() && g.CriterioACS == "Otros"; }

float DemandaReferenciaACS(const Edificio& e) {
  const DatosGenerales g = e.GetDatosGenerales();
  // A use outside Tabla c-Anejo F takes the demand known by experience: the litres the user typed.
  if (DemandaContrastada(g)) return g.ConsumoAgua_litros_dia;
  // The floor area is the one of zone 0, so the building must have that zone before this is
  // called.
  return engine::equipos::DemandaACSDiaria(g, e.GetVentilacion(), e.GetRecinto(0)->Suelo_habitable_m2);
}

bool ConsumoBajoReferenciaACS(const Edificio& e) {
  // Rounded figures as the pages show them: 139,6 typed against 139,6 says nothing.
  return std::round(e.GetDatosGenerales().ConsumoAgua_litros_dia) < std::round(DemandaReferenciaACS(e));
}

std::string NotaDemandaReferenciaACS(const Edificio& e, char sep) {
  if (!ConsumoBajoReferenciaACS(e)) return {};
  return "El consumo de ACS del edificio (" + F(e.GetDatosGenerales().ConsumoAgua_litros_dia, 5, 0, sep) +
         " l/día) es menor que la demanda de referencia del Anejo F del DB-HE (" +
         F(DemandaReferenciaACS(e), 5, 0, sep) +
         " l/día), con la que el código pide comprobar HE0 y HE4: los resultados de esta comprobación son con el "
         "consumo del edificio.";
}

std::string NotaDemandaReferenciaTomada(double consumo, double referencia, char sep) {
  return "El consumo de ACS del edificio (" + F(consumo, 5, 0, sep) +
         " l/día) es menor que la demanda de referencia del Anejo F del DB-HE: para HE0 y HE4 se toma la demanda de "
         "referencia de " +
         F(referencia, 5, 0, sep) + " l/día. La certificación conserva el consumo del edificio.";
}

// The limits are read from the calculation record, not worked out here. The function fills the two
// energy rows first and leaves the hours row and the highlight to HorasFueraConsigna.
ResultadoHE0 ComprobacionHE0(const Edificio& e, const BaseCalculo& b, char sep) {
  ResultadoHE0 r;
  const auto& o = b.OtrosResultados;
  r.aplica = TFunBas::ExigenciaSeAplica(e, "HE0");
  r.demandaCalefaccion = Anual(b, MensualBC::DemandaCalefaccion);
  r.demandaRefrigeracion = Anual(b, MensualBC::DemandaRefrigeracion);
  r.limiteRefrigeracion = o[ResultadoBC::LimiteRefrigeracionVivienda];
  r.limiteEPNoRenovable = o[ResultadoBC::LimiteViviendaGlobalEPNR];
  r.limiteEPTotal = o[ResultadoBC::LimiteEPTotal];
  // The rated figures, read where the certificate reads them: heating (the fans' share from
  // October to May), cooling (theirs from June to September), hot water and a tertiary
  // building's lighting. Adding the fans here again would count them twice.
  namespace C = engine::contabilidad;
  const bool terciario = e.GetDatosGenerales().EsTerciario();
  r.epNoRenovable = C::IndicadoresDe(b, terciario).primaria.global;
  const C::TablaConversion t(b, e.GetLocalizacion().Provincia);
  r.epTotal = C::PrimariaDe(b, terciario, t, C::TipoEnergia::PrimariaTotal).global;
  r.horasOcupacion = e.GetRecinto(0)->HorasOcupacion;
  r.total = Compara("Consumo de energía primaria total", r.epTotal, r.limiteEPTotal, r.aplica);
  r.noRenovable = Compara("Consumo de energía primaria no renovable", r.epNoRenovable, r.limiteEPNoRenovable, r.aplica);
  // Compara has just set the value and limit of both rows, which is what makes the dereferences
  // valid. The verdict was taken on the full figures; the two decimals are for the page only.
  for (FilaHE* f : {&r.total, &r.noRenovable}) {
    f->textoValor = F(*f->valor, 5, 2, sep);
    f->textoLimite = F(*f->limite, 5, 2, sep);
  }
  r.textoDemandaCalefaccion = F(r.demandaCalefaccion, 5, 1, sep);
  r.textoDemandaRefrigeracion = F(r.demandaRefrigeracion, 5, 1, sep);
  r.textoLimiteEPNoRenovable = F(r.limiteEPNoRenovable, 5, 2, sep);
  r.textoLimiteEPTotal = F(r.limiteEPTotal, 5, 2, sep);
  r.textoHorasOcupacion = F(r.horasOcupacion, 5, 0, sep);
  r.textoEPNoRenovable = F(r.epNoRenovable, 5, 2, sep);
  r.textoEPTotal = F(r.epTotal, 5, 2, sep);
  r.notaACS = NotaDemandaReferenciaACS(e, sep);
  // This call comes last because it reads `aplica` and `horasOcupacion`, and then works out the
  // highlight from the verdicts of the two energy rows. Moved above them, it would miss a failure
  // in either.
  HorasFueraConsigna(r, o[ResultadoBC::HorasBajoConsigna], o[ResultadoBC::HorasSobreConsigna], sep);
  return r;
}

ServiciosConDefecto HorasConEquiposDefecto(const Edificio& e, const BaseCalculo& b) {
  ServiciosConDefecto r;
  // The zone count is tested before the loop below reaches for zone 0. Both flags stay false for a
  // run without default equipment or a building without zones.
  if (!CorreConEquiposDefecto(e.GetDatosGenerales()) || e.NumRecintos() == 0) return r;
  float calefaccion = 0, refrigeracion = 0;
  for (const engine::demanda::AreasServicio& a :
       engine::demanda::AreasServidas(e, e.GetRecinto(0)->Suelo_habitable_m2)) {
    calefaccion += a.calefaccion;
    refrigeracion += a.refrigeracion;
  }
  // Adds slots 1 to 12 of the series and leaves out slot 0, which is the year's own figure and
  // would be counted on top of the months.
  const auto suma = [&](int serie) {
    float t = 0;
    for (std::size_t m = 1; m <= 12; ++m) t += b.Mes(serie)[m];
    return t;
  };
  // Two conditions must meet: the project's systems serve some area with heating, and the default
  // equipment has a heating figure above 0 in the year. A default figure in a building where no
  // area is served does not raise the flag. Cooling follows the same rule.
  r.calefaccion = calefaccion > 0 && suma(MensualBC::DefectoCalefaccion) > 0;
  r.refrigeracion = refrigeracion > 0 && suma(MensualBC::DefectoRefrigeracion) > 0;
  return r;
}

void HorasFueraConsigna(ResultadoHE0& r, double bajo, double sobre, char sep) {
  r.horasCalefaccion = bajo;
  r.horasRefrigeracion = sobre;
  // DB-HE 2019 HE0 §4.1.6: at most 4 % of the occupied hours outside the set-points. Without
  // occupied hours there is no share of them to compare.
  r.horas = Compara("Horas fuera de consigna", r.horasCalefaccion + r.horasRefrigeracion, 0.04 * r.horasOcupacion,
                    r.aplica && r.horasOcupacion > 0);
  r.horas.textoValor = F(*r.horas.valor, 5, 0, sep);
  r.horas.textoLimite = F(*r.horas.limite, 5, 0, sep);
  r.textoHorasCalefaccion = F(r.horasCalefaccion, 5, 0, sep);
  r.textoHorasRefrigeracion = F(r.horasRefrigeracion, 5, 0, sep);
  // The highlight depends on the row just rewritten, so it is worked out again here. That lets a
  // caller replace the hours of a finished result without touching its energy rows.
  HE0Resaltada(r);
}

void HE0Resaltada(ResultadoHE0& r) {
  // The `aplica` test comes first, so a building outside HE0 is never highlighted, whatever its
  // rows hold.
  r.resaltada = r.aplica && (r.horas.veredicto == Veredicto::NoCumple || r.total.veredicto == Veredicto::NoCumple ||
                             r.noRenovable.veredicto == Veredicto::NoCumple);
}

ResultadoHE2 ResumenHE2(const Edificio& e, const BaseCalculo& b, char sep) {
  ResultadoHE2 r;
  const bool terciario = e.GetDatosGenerales().EsTerciario();
  r.A0 = e.GetRecinto(0)->Suelo_habitable_m2;
  float a = 0;
  // A tertiary building adds up the area of every zone, while a residential one takes zone 0
  // alone. A0 stays the area of zone 0 in both cases.
  for (int i = 0; i < (terciario ? e.NumRecintos() : 1); ++i) a += e.GetRecinto(i)->Suelo_habitable_m2;
  r.A = a;

  for (std::size_t v = 0; v < 6; ++v) {
    const VistaDef& d = kVistas[v];
    VistaHE2& vista = r.vistas[v];
    const double Hc = Anual(b, d.campos[0]), Rc = Anual(b, d.campos[1]), Wc = Anual(b, d.campos[2]);
    // The months of the demand series are per m2, so view 0 multiplies them by the area: 2 kWh/m2
    // over 100 m2 draw a bar of 200 kWh. The months of the other five views are already amounts
    // for the building and go in as they are.
    const double factor = v == 0 ? r.A : 1.0;
    for (std::size_t s = 0; s < 3; ++s)
      for (int m = 1; m <= 12; ++m) vista.barras[s][static_cast<std::size_t>(m - 1)] = b.Mes(d.campos[s])[m] * factor;
    if (v == 0) {
      vista.subtitulo = std::string(d.subtitulo) + F(Hc, 5, 1, sep) + "    Refrig. " + F(Rc, 5, 1, sep) +
                        "    ACS(neta) " + F(Wc, 5, 1, sep);
      vista.titulo = std::string(d.titulo) + F(Hc * r.A, 5, 1, sep) + "    Refrig. " + F(Rc * r.A, 5, 1, sep) +
                     "    ACS(neta) " + F(Wc * r.A, 5, 1, sep);
    } else {
      // Slot 0 of these series is per m2, unlike their months, so the sum of the three services
      // goes in the title as it stands. The building's total then comes from A0: 50 kWh/m2 over
      // 100 m2 read 5000 kWh.
      const double S = Wc + Hc + Rc;
      const char* unidadM2 = v == 5 ? " (kg/m2 año) que supone un total de " : " (kWh/m2 año) que supone un total de ";
      vista.subtitulo = std::string(d.subtitulo) + F(Hc, 5, 2, sep) + "    Refrigeración " + F(Rc, 5, 2, sep) +
                        "    ACS(neta) " + F(Wc, 5, 2, sep);
      vista.titulo =
          std::string(d.titulo) + F(S, 5, 2, sep) + unidadM2 + F(S * r.A0, v == 5 ? 5 : 8, 1, sep) + d.unidad;
    }
  }

  // Row 0 gives the efficiency over final energy and row 1 over total primary energy; the titles
  // below choose their wording by the same index.
  constexpr int kEnergia[2][3] = {
      {MensualBC::EFinalCalefaccion, MensualBC::EFinalRefrigeracion, MensualBC::EFinalACS},
      {MensualBC::EPTotalCalefaccion, MensualBC::EPTotalRefrigeracion, MensualBC::EPTotalACS}};
  for (std::size_t t = 0; t < 2; ++t) {
    EficienciaHE2& ef = r.eficiencias[t];
    std::array<float, 3> sumaD{}, sumaE{};
    for (int m = 1; m <= 12; ++m) {
      // The minus makes a heating demand recorded as negative count as positive, so that its
      // efficiency and its part of the total do not come out below zero. The area turns the three
      // demands into kWh, the unit of the energies they are divided by.
      const double D[3] = {-b.Mes(MensualBC::DemandaCalefaccion)[m] * r.A,
                           b.Mes(MensualBC::DemandaRefrigeracion)[m] * r.A, b.Mes(MensualBC::DemandaACS)[m] * r.A};
      for (std::size_t s = 0; s < 3; ++s) {
        const double E = b.Mes(kEnergia[t][s])[m];
        // A demand of 300 kWh met with 100 kWh gives 300 %. A month without energy shows 0 instead
        // of dividing by zero, and its demand still enters the yearly sum.
        ef.barras[s][static_cast<std::size_t>(m - 1)] = E != 0 ? 100.0 * D[s] / E : 0.0;
        sumaD[s] += static_cast<float>(D[s]);
        sumaE[s] += static_cast<float>(E);
      }
    }
    // The year is the ratio of the sums, not the mean of the monthly bars. With 100 kWh of demand
    // in each of two months, met with 50 and 100 kWh, it gives 200 / 150 = 133,3 %, where the mean
    // of 200 and 100 would be 150.
    for (std::size_t s = 0; s < 3; ++s) ef.anual[s] = sumaE[s] != 0 ? 100.0 * sumaD[s] / sumaE[s] : 0.0;
    const double dT = static_cast<double>(sumaD[0]) + sumaD[1] + sumaD[2];
    const double eT = static_cast<double>(sumaE[0]) + sumaE[1] + sumaE[2];
    ef.total = eT != 0 ? 100.0 * dT / eT : 0.0;
    ef.subtitulo = "Eficiencia ACS = " + F(ef.anual[2], 5, 1, sep) +
                   " (%)      Eficiencia Calefacción = " + F(ef.anual[0], 5, 1, sep) +
                   " (%)     Eficiencia Refrigeración = " + F(ef.anual[1], 5, 1, sep) + " (%)";
    ef.titulo = std::string(t == 0 ? "Eficiencia total = Demanda total / Energía final total = "
                                   : "Eficiencia total = Demanda total / Energía primaria total = ") +
                F(ef.total, 5, 1, sep) + " (%)";
  }

  // The headings fix the column order: emissions, renewable, non-renewable and total primary
  // energy. The rows filled in the loop below must list their factors in that same order.
  r.factores[0] = {"Tipo de energía", "kg CO2/kWh E.final", "kWh EP renovable/kWh E.final",
                   "kWh EP no renovable/kWh E.final", "kWh EP total/kWh E.final"};
  for (std::size_t i = 0; i < 10; ++i) {
    const auto s = static_cast<std::size_t>(kFactores[i].ranura);
    // Every column at the three decimals the official factors are given with.
    r.factores[i + 1] = {kFactores[i].etiqueta, F(b.FactoresCO2[s], 5, 3, sep), F(b.FactoresEPR[s], 5, 3, sep),
                         F(b.FactoresEPNoR[s], 5, 3, sep), F(b.FactoresEPTotal[s], 5, 3, sep)};
  }
  return r;
}

ResultadoHE3 ComprobacionHE3(const DatosGenerales& g, char sep) {
  ResultadoHE3 r;
  // A residential building leaves with one label and nothing else filled, so `aplica` keeps its
  // starting value and neither row gets a verdict.
  if (!g.EsTerciario()) {
    r.etiquetas[0] = "No es de aplicación en edificios residenciales";
    return r;
  }
  // DB-HE 2019 HE3 §1: an existing building only under an intervention on its lighting
  // (an extension or a change of use; the table of requirements by type of work).
  if (!TFunBas::ExigenciaSeAplica("HE3", g.Modo_trabajo, g.TipoCalculoHE)) {
    r.etiquetas[0] = "El tipo de obra del edificio existente no está en el ámbito de aplicación";
    r.etiquetas[3] = r.etiquetas[6] = "No aplicable";
    // Compara is not reached on this path, so the verdict and its text are set by hand. The rows
    // carry no value or limit, and a reader of them must test before dereferencing.
    for (FilaHE* f : {&r.potencia, &r.veei}) {
      f->veredicto = Veredicto::NoAplicable;
      f->textoVeredicto = "No aplicable";
    }
    return r;
  }
  r.aplica = true;
  r.iluminancia = engine::contabilidad::PorcentajeDatosGenerales(g);
  // One single-precision figure serves the power limit, the sentence about 600 lux and the VEEI
  // limit. Using it for all three keeps them on the same side of the 600 lux boundary.
  const auto lux = static_cast<float>(r.iluminancia);
  r.potenciaMaxima = iluminacion::PotenciaMaximaIluminacion(lux);
  r.etiquetas[0] = "Los lux de la instalación de iluminación son " + F(r.iluminancia, 5, 0, sep);
  // Tabla 3.2-HE3: 600 lux itself takes the lower limit, and the sentence says so.
  r.etiquetas[1] = std::string("Como la iluminación media en plano horizontal es ") +
                   (iluminacion::IluminanciaAlta(lux) ? "mayor de 600 lux" : "menor o igual a 600 lux") +
                   " la potencia máxima son " + F(r.potenciaMaxima, 5, 2, ',') + " W/m2 ";
  r.etiquetas[2] = "La potencia en iluminación de la instalación es = " + F(g.EPotIluMax, 5, 2, sep) + " W/m2";
  r.potencia = Compara("Potencia instalada de iluminación", g.EPotIluMax, r.potenciaMaxima, true);
  r.etiquetas[3] = r.potencia.veredicto == Veredicto::NoCumple ? "No cumple" : "Cumple";
  // The limit is the user's, for the use of the rooms; the page says whether Tabla 3.1-HE3 has it.
  // DB-HE 2019 Tabla 3.1-HE3, last row: above 600 lux the limit is 2,5 whatever the use.
  r.veeiLimite = iluminacion::LimiteVEEIRecinto(g.VEIIMax, lux);
  // The limit differs from the typed one only when the lux level replaced it, which is how the
  // sentence knows its reason. Someone who typed 2,5 above 600 lux sees no difference and gets one
  // of the other two wordings.
  const bool porLux = r.veeiLimite != g.VEIIMax;
  r.usosVEEI = iluminacion::UsosConLimiteVEEI(static_cast<float>(r.veeiLimite));
  r.etiquetas[4] = "El VEEIlím es " + F(r.veeiLimite, 5, 2, sep) +
                   (porLux               ? " (tabla 3.1-HE3, locales con nivel de iluminación superior a 600 lux)"
                    : r.usosVEEI.empty() ? ", que no es un valor límite de la tabla 3.1-HE3"
                                         : " (tabla 3.1-HE3)");
  r.etiquetas[5] = "El VEEI de la instalación es = " + F(g.VEII, 5, 2, sep);
  r.veei = Compara("VEEI", g.VEII, r.veeiLimite, true);
  r.etiquetas[6] = r.veei.veredicto == Veredicto::NoCumple ? "No cumple" : "Cumple";
  // The page labels replace the text Compara wrote, so that row and label read the same.
  r.potencia.textoVeredicto = r.etiquetas[3];
  r.potencia.textoValor = F(g.EPotIluMax, 5, 2, sep);
  r.potencia.textoLimite = F(r.potenciaMaxima, 5, 2, sep);
  r.veei.textoVeredicto = r.etiquetas[6];
  r.veei.textoValor = F(g.VEII, 5, 2, sep);
  r.veei.textoLimite = F(r.veeiLimite, 5, 2, sep);
  // The highlight compares label texts, not verdicts. The wording "No cumple" given to labels 3
  // and 6 above must stay identical to the one tested here, or a failure would go without its
  // highlight.
  r.resaltada = r.etiquetas[3] == "No cumple" || r.etiquetas[6] == "No cumple";
  return r;
}

// STot is the base of the share; SD serves only to tell whether there is any net demand. With RT
// 1500 and STot 2000 the share is 75 %, and energy beyond the base is capped at 100 %.
FilaHE PorcentajeRenovableHE4(double demandaDiaria, bool obraAplica, double SD, double STot, double RT, double minimo,
                              char sep) {
  FilaHE f;
  f.concepto = "Porcentaje renovable sobre demanda en ACS";
  // Never worked out over a demand of 0.
  const double p = STot > 0 && SD > 0 ? std::min(100.0, 100.0 * RT / STot) : 0.0;
  f.valor = p;
  f.limite = minimo;
  f.textoValor = F(PorcentajeMostrado(p), 5, 1, sep);
  f.textoLimite = F(minimo, 5, 0, sep);
  // HE4 applies to a demand above 100 l/day.
  const bool aplica = demandaDiaria > 100 && obraAplica;
  // The share is cut to a whole number before it meets the minimum: 69,9 % counts as 69 and fails
  // a minimum of 70. A demand of exactly 100 l/day is still outside the requirement, and that is
  // settled before the share is looked at.
  f.veredicto = !aplica                         ? Veredicto::NoAplicable
                : static_cast<int>(p) >= minimo ? Veredicto::Cumple
                                                : Veredicto::NoCumple;
  f.textoVeredicto = f.veredicto == Veredicto::NoAplicable ? "No aplicable"
                     : f.veredicto == Veredicto::Cumple    ? "Cumple"
                                                           : "No cumple";
  return f;
}

// 59,99 becomes 599,9, is cut to 599 and reads 59,9. The tiny addition keeps a share that is a
// whole number of tenths from dropping to the tenth below when the product lands a hair under it.
double PorcentajeMostrado(double p) { return std::floor(p * 10.0 + 1e-9) / 10.0; }

std::vector<BombaCalorHE4> BombasCalorACS(const Edificio& e, char sep) {
  std::vector<BombaCalorHE4> r;
  for (int k = 0; k < e.NumSistemasResidenciales(); ++k) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(k);
    for (int j = 0; j < s.NumInstalaciones(); ++j) {
      const Instalaciones& i = *s.GetInstalacion(j);
      const float ambiente = i.AmbienteAnual[0];
      // An installation without ambient energy in its yearly record adds no row. Written as a
      // negation, the test also drops a figure that is not a number.
      if (!(ambiente > 0.0f)) continue;
      // The first generator's hot-water pair: the heat pump with the tank's resistance it runs.
      const auto& par = i.TotalesAnuales[TotalInstalacion::ACSGen1];
      BombaCalorHE4 b;
      b.sistema = s.GetNombre();
      // Every heat pump the program models is driven electrically.
      b.umbral = kSCOPMinimoElectrica;
      b.ambiente = ambiente;
      // DB-HE 2019 HE4 §3.1 (4): the seasonal figure of a dedicated pump is the one it declares
      // (EN 16147); it is compared as typed, and printed so.
      b.declarado = engine::instalaciones::ConfigDeTexto(i.Seleccion) == engine::instalaciones::Config::BCDedicada &&
                    i.SCOP > 0.0f;
      // A declared figure is compared in single precision and without tolerance, because it is a
      // typed value and not the result of sums.
      if (b.declarado) {
        b.scop = i.SCOP;
        b.cuenta = i.SCOP >= static_cast<float>(b.umbral);
        b.textoScop = NumeroProyecto(i.SCOP, 2);
        // NumeroProyecto writes a decimal comma here, so it is swapped when the page uses another
        // separator.
        if (sep != ',') std::replace(b.textoScop.begin(), b.textoScop.end(), ',', sep);
      } else {
        // Another pump has only its year as it ran; the single-precision sums of a pump of 2,5 give
        // 2,49996, so the comparison forgives that much and no more.
        b.scop = par[0] > 0.0f ? static_cast<double>(par[1]) / par[0] : 0.0;
        // The bar stands at 2,5 - 0,00005 = 2,49995, so 2,49996 passes and 2,4999 does not.
        b.cuenta = b.scop >= b.umbral - kHolguraSCOPCorrida;
        b.textoScop = F(b.scop, 5, 2, sep);
      }
      r.push_back(std::move(b));
    }
  }
  return r;
}

// The check goes in three steps. It settles the reference demand and explains it in `base` and
// `notas`, finds which part of the ambient energy counts as renewable, and adds up the months into
// the share that PorcentajeRenovableHE4 judges. The minimum and the 100 l/day threshold follow the
// reference demand, not the consumption typed by the user.
ResultadoHE4 ComprobacionHE4(const Edificio& e, const BaseCalculo& b, char sep) {
  namespace eq = engine::equipos;
  ResultadoHE4 r;
  const DatosGenerales g = e.GetDatosGenerales();
  const Ventilacion v = e.GetVentilacion();
  const DatosAguaRed agua = e.GetDatosAguaRed();
  const Localizacion loc = e.GetLocalizacion();
  const float suelo = e.GetRecinto(0)->Suelo_habitable_m2;
  if (g.EsTerciario()) {
    // A tertiary use's demand rests on its persons (floor area / area per person) and the
    // litres per person of its criterion; "Otros" on the typed consumption alone.
    const bool porPersonas = g.CriterioACS != "Otros" && g.Nm2_p > 0.0f;
    // `porPersonas` guards the division: with no area per person, or under "Otros", the row holds
    // 0. The same flag is handed to all three rows, since none of them explains the demand in that
    // case.
    r.base = {BaseDemandaHE4{"Nº de personas (superficie / m2 por persona)", porPersonas ? suelo / g.Nm2_p : 0.0, 1,
                             porPersonas},
              BaseDemandaHE4{"Litros/día por persona (criterio " + g.CriterioACS + ")",
                             eq::LitrosCriterioACS(g.CriterioACS), 1, porPersonas},
              BaseDemandaHE4{"Superficie por persona (m2/persona)", g.Nm2_p, 2, porPersonas}};
  } else {
    double viviendas = 0;
    // This adds all the typologies without asking which are in use. It relies on the unused ones
    // holding 0 dwellings, as NormalizaTipologias and CambiaNumeroTipologias leave them.
    for (const auto& t : v.Tipologias) viviendas += t.N_viviendas;
    r.base = {BaseDemandaHE4{"Nº de personas totales", eq::OcupantesViviendas(v), 1},
              BaseDemandaHE4{"Nº de viviendas", viviendas, 0},
              BaseDemandaHE4{"Factor de centralización", eq::FactorCentralizacionACS(v), 2}};
  }
  r.demandaDiaria = DemandaReferenciaACS(e);
  r.demandaAnual = eq::DemandaEnergiaACSAnual(static_cast<float>(r.demandaDiaria), agua);
  r.consumo = g.ConsumoAgua_litros_dia;
  r.temperaturaRed = agua[DatosAguaRed::TemperaturaAguaRedAnual];
  r.zonaRadiante = loc.zona_radiante;
  r.minimo = eq::ContribucionSolarMinimaACS(static_cast<float>(r.demandaDiaria));
  r.demandaReferencia = r.demandaDiaria;
  if (DemandaContrastada(g))
    r.notas.push_back("Criterio de demanda de ACS \"Otros\": HE4 se comprueba con el consumo indicado, " +
                      F(r.demandaDiaria, 5, 0, sep) +
                      " l/día, como demanda de referencia contrastada por la experiencia (Anejo F del DB-HE)");
  if (std::string n = NotaDemandaReferenciaACS(e, sep); !n.empty()) r.notas.push_back(std::move(n));

  // Ambient energy counts only from a heat pump whose seasonal figure meets the code's minimum.
  r.bombas = BombasCalorACS(e, sep);
  double ambienteTotal = 0, ambienteCuenta = 0;
  // Each pump leaves a note, whether it counts or not, so the page shows why its ambient energy
  // was taken or refused.
  for (const BombaCalorHE4& bc : r.bombas) {
    ambienteTotal += bc.ambiente;
    if (bc.cuenta) ambienteCuenta += bc.ambiente;
    r.notas.push_back(
        "Bomba de calor de ACS" + (bc.sistema.empty() ? std::string() : " (" + bc.sistema + ")") + ": SCOPdhw " +
        bc.textoScop + (bc.cuenta ? " >= " : " < ") + F(bc.umbral, 5, 2, sep) +
        (bc.cuenta ? ", su energía ambiente cuenta como renovable" : ", su energía ambiente no cuenta como renovable"));
  }
  // The monthly series holds one ambient figure for the whole building, so the pumps that qualify
  // are applied to it as a fraction. With 3000 kWh from a pump that counts and 1000 from one that
  // does not, 0,75 of each month is renewable. Without pumps the fraction is 0.
  const double fraccionAmbiente = ambienteTotal > 0 ? ambienteCuenta / ambienteTotal : 0.0;
  // This is the case of a record with ambient energy for hot water while no installation holds its
  // yearly figure. The fraction above is then 0, and the note tells the reader why.
  if (ambienteTotal <= 0 && Anual(b, MensualBC::MedioAmbienteACS) > 0)
    r.notas.push_back(
        "No se conoce el SCOPdhw de la bomba de calor de ACS sin un cálculo del edificio: su energía "
        "ambiente no cuenta como renovable.");

  // Renewable primary energy of a final energy; a carrier the factors do not know adds nothing.
  auto renovable = [&](std::string_view vector, float final) {
    return engine::contabilidad::ConvierteFinal(b, loc.Provincia, vector,
                                                engine::contabilidad::TipoEnergia::PrimariaRenovable, final)
        .value_or(0.0f);
  };
  float SD = 0, ST = 0, SR = 0, SA = 0, SS = 0, SF = 0, SB = 0;
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    // The demand series is per m2 and needs the floor area; the storage and return losses on the
    // next lines are already amounts for the building. Multiplying those too would inflate the
    // base of the share.
    const float D = suelo * b.Mes(MensualBC::DemandaACS)[m];
    const float T = b.Mes(MensualBC::PerdidasDepositoACS)[m];
    const float R = b.Mes(MensualBC::PerdidasRecirculacion)[m];
    r.demanda[0][i] = D;
    r.demanda[1][i] = T;
    r.demanda[2][i] = R;
    r.demanda[3][i] = D + R + T;
    SD += D, ST += T, SR += R;
    const float A =
        renovable("MedioAmbiente", static_cast<float>(fraccionAmbiente * b.Mes(MensualBC::MedioAmbienteACS)[m]));
    // The losses of the collector pipes and the solar tank come off before the conversion: 400 kWh
    // captured with 30 and 50 lost count as 320.
    const float S = renovable("Energiasolartermica", b.Mes(MensualBC::EnergiaCaptada)[m] -
                                                         b.Mes(MensualBC::PerdidasTuberiasCampo)[m] -
                                                         b.Mes(MensualBC::PerdidasDepositoSolar)[m]);
    const float Fv = renovable("Energiasolarfotovoltaica", b.Mes(MensualBC::FVCompensaACS)[m]);
    const float B = renovable("Biomasa_Pellet", b.Mes(MensualBC::BiomasaPelletACS)[m]) +
                    renovable("Biomasa_Otros", b.Mes(MensualBC::BiomasaOtrosACS)[m]);
    // Rows 0 to 4 are ambient, solar thermal, photovoltaic, biomass and their sum. Columns 0 to 11
    // are the months, and column 12 takes the year after the loop.
    r.renovable[0][i] = A;
    r.renovable[1][i] = S;
    r.renovable[2][i] = Fv;
    r.renovable[3][i] = B;
    r.renovable[4][i] = A + B + S + Fv;
    SA += A, SS += S, SF += Fv, SB += B;
  }
  const float STot = SD + SR + ST;
  const float RT = SA + SB + SS + SF;
  r.demanda[0][12] = SD;
  r.demanda[1][12] = ST;
  r.demanda[2][12] = SR;
  r.demanda[3][12] = STot;
  r.renovable[0][12] = SA;
  r.renovable[1][12] = SS;
  r.renovable[2][12] = SF;
  r.renovable[3][12] = SB;
  r.renovable[4][12] = RT;
  r.fila = PorcentajeRenovableHE4(r.demandaDiaria, TFunBas::ExigenciaSeAplica(e, "HE4"), SD, STot, RT, r.minimo, sep);
  r.porcentaje = *r.fila.valor;
  // The same cut as in the verdict, so the whole number on the page is the one that was compared
  // with the minimum.
  r.porcentajeEntero = static_cast<int>(r.porcentaje);
  const FilaHE& f = r.fila;
  // A "not applicable" verdict is not a failure and leaves the page without highlight.
  r.resaltada = f.veredicto == Veredicto::NoCumple;
  return r;
}

ResultadoHE5 ComprobacionHE5(const Edificio& e, char sep) {
  ResultadoHE5 r;
  const DatosGenerales g = e.GetDatosGenerales();
  // The building's zones as HE2 counts them: every zone of a tertiary building, zone 0 of a residential one.
  const int zonas = g.EsTerciario() ? e.NumRecintos() : std::min(1, e.NumRecintos());
  r.instalada = g.PotPico_FV;
  for (int k = 0; k < zonas; ++k) r.area += e.GetRecinto(k)->Suelo_habitable_m2;
  // These are the labels shown when the requirement does not apply: 0, 1 and the closing 4. Label
  // 3 joins them only if there is photovoltaic power to report.
  r.visibles = {true, true, false, false, true};
  // HE5 section 1: new buildings, extensions, integral renovations and changes of use, by the
  // one applicability rule of the type of work.
  const bool obra = TFunBas::ExigenciaSeAplica(e, "HE5");
  r.etiquetas[0] =
      "La instalación fotovoltaica es obligatoria en edificios nuevos, ampliaciones y reformas "
      "integrales o cambios de uso de más de 1000 m2 construidos";
  // The building keeps no constructed area: its useful area stands for it.
  r.nota =
      "La superficie construida no se conoce: se toma la superficie útil, y una superficie construida mayor "
      "puede elevar la potencia mínima" +
      std::string(r.area > kSuperficieHE5 ? "" : " o hacer aplicable la exigencia");
  const std::string instalada = "La potencia pico instalada es de " + F(g.PotPico_FV, 5, 2, sep) + " kW";
  // An area of exactly 1000 m2 is still outside. When both reasons hold, the type of work is the
  // one given. This path returns before the powers and the verdict are set, so those fields keep
  // their starting values.
  if (!obra || !(r.area > kSuperficieHE5)) {
    r.etiquetas[1] = !obra ? "El tipo de obra del edificio existente no está en el ámbito de aplicación"
                           : "Como la superficie útil es de " + F(r.area, 5, 1, sep) + " m2 no es de aplicación";
    if (g.PotPico_FV != 0) {
      r.visibles[3] = true;
      r.etiquetas[3] = instalada;
    }
    r.etiquetas[4] = "No es de aplicación";
    return r;
  }
  r.visibles = {true, true, true, true, true};
  const bool residencialPrivado = !g.EsTerciario();
  // For 1200 m2 of useful area a residential building needs 0,005 x 1200 = 6 kW and a tertiary one
  // 12 kW.
  const float fpr = residencialPrivado ? 0.005f : 0.010f;  // kW/m2
  r.pmin = fpr * r.area;
  float sc = 0;
  // The roof is taken from the same zones as the useful area, so both limits on the power describe
  // the same part of the building.
  for (int k = 0; k < zonas; ++k) {
    const Recinto& z = *e.GetRecinto(k);
    for (int i = 0; i < 3; ++i) {
      sc += z.AreaCubiertaHzSol[static_cast<std::size_t>(i)];
      for (float a : z.AreaCubiertaIncl[static_cast<std::size_t>(i)]) sc += a;
    }
  }
  r.cubierta = sc;
  r.captadores = static_cast<float>(g.N_colec_term) * g.Sup_colec_term;
  // A roof of 300 m2 with 20 m2 of collectors gives 0,1 x (150 - 20) = 13 kW. When the collectors
  // take more than half the roof the bracket turns negative, and the floor at 0 keeps the power
  // from doing so.
  r.pc = std::max(0.0, 0.1 * (0.5 * sc - r.captadores));
  // The smaller power rules: with 6 kW by area and 13 by roof, 6 are required. A roof that allows
  // 0 kW leaves a requirement of 0, which a building without panels meets.
  r.preq = std::min(r.pmin, r.pc);
  r.etiquetas[1] = "Como la superficie útil es de " + F(r.area, 5, 1, sep) + " m2 la potencia por superficie es " +
                   F(fpr, 5, 3, sep) + " kW/m2 x " + F(r.area, 5, 1, sep) + " = " + F(r.pmin, 5, 1, sep) + " kW";
  r.etiquetas[2] = "Como la cubierta es de " + F(sc, 5, 1, sep) + " m2, " + F(r.captadores, 5, 1, sep) +
                   " m2 con captadores solares, la potencia por cubierta es 0,1 x (0,5 x " + F(sc, 5, 1, sep) + " - " +
                   F(r.captadores, 5, 1, sep) + ") = " + F(r.pc, 5, 1, sep) + " kW";
  r.etiquetas[3] = instalada + "; la potencia mínima es " + F(r.preq, 5, 2, sep) + " kW";
  // The requirement is narrowed to single precision before the comparison, and an installed power
  // equal to it complies.
  const bool cumple = g.PotPico_FV >= static_cast<float>(r.preq);
  r.veredicto = cumple ? Veredicto::Cumple : Veredicto::NoCumple;
  r.etiquetas[4] = cumple ? "CUMPLE" : "NO CUMPLE";
  r.resaltada = !cumple;
  return r;
}

// The six checks do not read each other's results, so their order is free; HE1 alone adds its
// warnings to `avisos`. Building and record come in as const, and the HE1 figures return to the
// building only through EscribeIndicadoresHE1.
ResultadosHE CalculaResultadosHE(const Edificio& e, const BaseCalculo& b, const LimitesHE1& l, char sep) {
  ResultadosHE r;
  r.he0 = ComprobacionHE0(e, b, sep);
  r.he1 = ComprobacionHE1(e, b, l, sep, &r.avisos);
  r.he2 = ResumenHE2(e, b, sep);
  r.he3 = ComprobacionHE3(e.GetDatosGenerales(), sep);
  r.he4 = ComprobacionHE4(e, b, sep);
  r.he5 = ComprobacionHE5(e, sep);
  return r;
}

}  // namespace cumplimiento
