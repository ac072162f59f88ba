#include "engine/instalaciones/TablaBombas.h"

#include <array>

#include "model/SistemaResidencial.h"

namespace sistemas {

namespace {

constexpr std::array<std::string_view, 6> kNombres = {"BSBZ", "BGEN1", "BGEN2", "BDEP", "BINT", "BRET"};

// Water: 4.18 kJ/(kg K), one litre a kilogram; 3600 s in an hour.
constexpr double kAgua = 4.18;

// Rule A: with a flow the difference follows from the power; without one
// nothing changes. Rule B: without a flow the circuit gets 5 K and the flow of
// the power at 5 K.
void ReglaA(const CamposBomba& b, double p) {
  if (*b.caudal > 0.01f) *b.salto = static_cast<float>(p * 3600.0 / (kAgua * *b.caudal));
}
void ReglaB(const CamposBomba& b, double p) {
  if (!(*b.caudal > 0.01f)) {
    *b.salto = 5.0f;
    *b.caudal = static_cast<float>(Caudal(p, 5.0));
  }
  // The difference of the flow as held, so a second derivation gives the same.
  ReglaA(b, p);
}

}  // namespace

std::span<const std::string_view> NombresBombas() { return kNombres; }

CamposBomba Bomba(Instalaciones& i, std::string_view n) {
  if (n == "BSBZ") return {&i.CaudalSBZ, &i.DTSBZ, &i.PSBZ, &i.RendSBZ, &i.controlSBZ};
  if (n == "BGEN1") return {&i.CaudalGEN1, &i.DTGEN1, &i.PGEN1, &i.RendGEN1, &i.controlGEN1};
  if (n == "BGEN2") return {&i.CaudalGEN2, &i.DTGEN2, &i.PGEN2, &i.RendGEN2, &i.controlGEN2};
  if (n == "BDEP") return {&i.CaudalDEP, &i.DTDEP, &i.PDEP, &i.RendDEP, &i.controlDEP};
  if (n == "BINT") return {&i.CaudalINT, &i.DTINT, &i.PINT, &i.RendINT, &i.controlINT};
  if (n == "BRET") return {&i.CaudalRET, &i.DTRET, &i.PRET, &i.RendRET, &i.controlRET};
  return {nullptr, nullptr, nullptr, nullptr, nullptr};
}

double Caudal(double potencia, double salto) { return potencia * 3600.0 / (kAgua * salto); }

void DerivaBombas(Instalaciones& i, float potenciaCalefaccion, float potenciaRefrigeracion) {
  const std::string& tipo = i.TipoServicio;
  const std::string& s = i.Seleccion;
  const bool conDeposito = tipo == "ACS" || tipo == "ACS+Calefaccion";
  const bool caldera = s == "1 Caldera" || (tipo == "ACS+Calefaccion" && s == "1 Caldera Mixta");
  auto circuitos = [&](double p, bool deposito, void (*regla)(const CamposBomba&, double)) {
    const char* nombres[] = {"BSBZ", "BGEN1", "BINT", "BDEP"};
    for (int k = 0; k < (deposito ? 4 : 2); ++k) regla(Bomba(i, nombres[k]), p);
  };
  const bool calor = conDeposito || tipo == "Calefaccion";
  if (calor) {
    if (caldera)
      circuitos(i.QcalorCaldera1, conDeposito, ReglaA);
    else if (s == "1 BC aire-agua" || s == "1 BC aire-agua + 1 Caldera")
      circuitos(i.QcalorBC1, conDeposito, ReglaA);
    if (s == "1 BC aire-agua + 1 Caldera") ReglaA(Bomba(i, "BGEN2"), i.QcalorCaldera2);
    if (tipo == "Calefaccion" && s == "Rend. estacional (agua)") circuitos(potenciaCalefaccion, false, ReglaB);
  }
  // Cooling powers of a known-efficiency generator are taken as sensible / 0.7.
  const double frioEstacional = potenciaRefrigeracion * 1.4285714285714286;
  if (tipo == "Refrigeracion") {
    if (s == "1 BC aire-agua") circuitos(i.QFrioTot1, false, ReglaA);
    if (s == "Rend. estacional (agua)") circuitos(frioEstacional, false, ReglaB);
  }
  if (tipo == "Calefaccion+Refrigeracion") {
    if (s == "1 BC aire-agua") circuitos(i.QFrioTot1 > i.QcalorBC1 ? i.QFrioTot1 : i.QcalorBC1, false, ReglaA);
    if (s == "Rend. estacional (agua)")
      circuitos(frioEstacional > potenciaCalefaccion ? frioEstacional : potenciaCalefaccion, false, ReglaB);
  }
  // The return pump carries the heat the return pipe loses (surroundings at 20 degC).
  if (conDeposito && i.Retorno == "Con retorno" && i.CaudalRET > 0.01f) {
    const double perdida = static_cast<double>(i.Long_tuberias) * i.Pot_perdida_m_tub * 0.001 * (i.TimpACS - 20.0);
    i.DTRET = static_cast<float>(perdida * 3600.0 / (kAgua * i.CaudalRET));
  }
}

}  // namespace sistemas
