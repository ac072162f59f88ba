#pragma once
// Services of the building (what they serve and the areas served) and their
// installations (one generator set each, with every choice and entry of the
// systems window, the curves of the equipment and the values the hourly
// simulation carries and totals).

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
// Hand-aligned tables.
// clang-format off

// Positions in CamposInstalacion::EstadoACS.
namespace EstadoDepositoACS {
enum : int {
  CaudalCargaDeposito = 0,          // kg/s
  CaudalSerpentinDeposito = 1,      // kg/s
  PotenciaResistenciaDeposito = 2,  // W
  CaudalPrimarioDeposito = 3,       // kg/s
};
}

// Pairs of CamposInstalacion::TotalesAnuales (consumption, delivered):
// ConsumoACSGen1/CalorACSGen1 (ConsumoACS/SuministroACS) and so on; the
// second generator is the boiler of "1 BC aire-agua + 1 Caldera".
namespace TotalInstalacion {
enum : int {
  ACSGen1 = 0,
  CalGen1 = 1,
  RefGen1 = 2,
  ACSGen2 = 3,
  CalGen2 = 4,
};
}
// TotalesGlobales positions: ConsumoTotal (EnergiaConsumidaAnual) and
// CalorTotal (EnergiaSuministradaAnual).
namespace TotalGlobalInstalacion {
enum : int { ConsumoTotal = 0, CalorTotal = 1 };
}

// Every field of an installation but TipoServicio (see Instalaciones).
struct CamposInstalacion {
  // Same text as Seleccion (alias SeleccionGuardada); not in the project file.
  std::string Configuracion;
  // Floor area served for hot water by this installation (the number after
  // the service kind); set by the importers, not in the project file.
  float SupACSInstalacion = 0;
  std::string Seleccion;           // generator configuration
  std::string TipoInstalacionesG;  // "Centralizada/Bloque" / "Individual/Vivienda"
  std::string TipoGenerador1;
  std::string TipoBC1;             // "Monoblock" / "Partida"
  std::string TipoGenerador2;
  std::string TipoBC12;
  std::string Distribucion;
  std::string Distribucion2;
  std::string Retorno;             // "Sin retorno" / "Con retorno"
  std::string Alimentacion;
  std::string Alimentacion2;
  std::string Alimentacion3;
  std::string Alimentacion4;
  float EControlTe = 0;            // degC (creator default 7.0)
  std::int32_t NEmisores = 0;
  std::string Emisor;
  std::string ConsumoEmisor;
  std::int32_t NEquipos = 0;
  float Long_tuberias = 0;         // m
  float Pot_perdida_m_tub = 0;     // W/mK
  std::int32_t NHretorno = 0;      // 0 every hour, 1 hours with DHW use (creator default 1)
  float Distanciaext_int = 0;      // m
  float Perdida_m_tub_ext_int = 0;
  float Volumen = 0;
  float UA_deposito = 0;
  float LD_deposito = 0;           // creator default 2.0
  float TaltaD = 0;
  float TbajaD = 0;
  float AintermbD = 0;
  float AintermbD2 = 0;
  float EfiIntercamb = 0;
  // Six pumps: flow (l/h), temperature difference, head (m), efficiency,
  // control ("Cte", "Vble P=Cte", "Vble Po=P/2", "Vble DT=Cte").
  // Creator defaults 1000, 0, 0, 0.55, "Cte".
  float CaudalSBZ = 0, DTSBZ = 0, PSBZ = 0, RendSBZ = 0;
  std::string controlSBZ;
  float CaudalGEN1 = 0, DTGEN1 = 0, PGEN1 = 0, RendGEN1 = 0;
  std::string controlGEN1;
  float CaudalGEN2 = 0, DTGEN2 = 0, PGEN2 = 0, RendGEN2 = 0;
  std::string controlGEN2;
  float CaudalDEP = 0, DTDEP = 0, PDEP = 0, RendDEP = 0;
  std::string controlDEP;
  float CaudalINT = 0, DTINT = 0, PINT = 0, RendINT = 0;
  std::string controlINT;
  float CaudalRET = 0, DTRET = 0, PRET = 0, RendRET = 0;
  std::string controlRET;
  float TimpCalor = 0;
  float saltoGenerador = 0;        // K (creator default 5.0)
  float TimpACS = 0;
  float TimpFrio = 0;
  float saltoZona = 0;             // K (creator default 5.0)
  float CaudalVent = 0;
  float SaltoPVent = 0;
  float rendVent = 0;              // creator default 0.6
  float QcalorCaldera1 = 0;
  float RendCalor1 = 0;
  std::string CombCalor1;
  std::string CombCalorBio1;
  float RadiadorElectrico = 0;
  std::int32_t Nradiadores = 0;
  float QcalorCaldera2 = 0;
  float RendCalor2 = 0;
  std::string CombCalor2;
  std::string CombCalorBio2;
  float QcalorBC1 = 0;
  float WeCalor1 = 0;
  float QcalorBC2 = 0;
  float WeCalor2 = 0;
  float RendCalorEst = 0;
  float RendFrioEst = 0;
  float RendACSEst = 0;
  float SCOP = 0;
  float QFrioSen1 = 0;
  float QFrioTot1 = 0;
  float WeFrio1 = 0;
  float QFrioSen2 = 0;
  float QFrioTot2 = 0;
  float WeFrio2 = 0;
  float QApoyoEquipo = 0;
  float QApoyoTermo = 0;
  std::string CombEst;
  std::string Fabricante;
  std::string Modelo;
  // Curve coefficients; element i is the field named with suffix i
  // (aaQ[0] is aaQ0 ... aaQ[5] is aaQ5).
  std::array<float, 6> aaQ{};
  std::array<float, 6> abQ{};
  std::array<float, 6> baQ{};
  std::array<float, 6> bbQ{};
  std::array<float, 4> cQ{};
  std::array<float, 6> aR{};
  std::array<float, 7> eR{};
  std::array<float, 6> bR{};
  std::array<float, 4> cR{};
  std::array<float, 4> cC{};
  std::array<float, 4> gC{};
  float TeCambio = 0;
  // Carried from hour to hour by the hourly simulation; not stored.
  // Tank layer temperatures (aliases TD1..TD5, TemperaturaDeposito1..5).
  std::array<float, 5> TemperaturasDeposito{};
  // Further hot-water state, positions in EstadoDepositoACS.
  std::array<float, 4> EstadoACS{};
  // Yearly totals: 7 pairs by service and generator ([0] final energy
  // consumed, [1] heat or cold delivered; pairs in TotalInstalacion), then 3
  // over all services ([0] ConsumoTotal, [1] CalorTotal). Together the 17
  // words are the installations model's AcumuladoresHorarios.
  std::array<std::array<float, 2>, 7> TotalesAnuales{};
  std::array<float, 3> TotalesGlobales{};
  // Ambient energy of the year booked for hot water, heating and cooling (kWh); carried by
  // the hourly simulation, not stored.
  std::array<float, 3> AmbienteAnual{};

  friend bool operator==(const CamposInstalacion&, const CamposInstalacion&) = default;
};

// One installation record. Copies (construction, records passed by value)
// copy every field; assignment copies every field except TipoServicio, which
// keeps the target's value.
struct Instalaciones : CamposInstalacion {
  std::string TipoServicio;  // "ACS", "Calefaccion" ...; not in the project file

  Instalaciones() = default;
  Instalaciones(const Instalaciones&) = default;
  Instalaciones(Instalaciones&&) = default;
  Instalaciones& operator=(const Instalaciones& origen);
  Instalaciones& operator=(Instalaciones&& origen);
  ~Instalaciones() = default;

  // A record as the systems window's creator of installations makes it:
  // every number 0 and text empty, then the service kind, the typology and
  // the creator defaults (pumps 1000 l/h, 0, 0, 0.55, "Cte"; EControlTe 7;
  // NHretorno 1; LD_deposito 2; saltoGenerador and saltoZona 5; rendVent 0.6).
  static Instalaciones CreaDefecto(const std::string& tipoServicio,
                                   const std::string& tipologia = {});

  friend bool operator==(const Instalaciones&, const Instalaciones&) = default;
};

class SistemaResidencial {
 public:
  SistemaResidencial(std::string nombre = {}, float supACS = 0, float supCalefaccion = 0,
                     float supRefrigeracion = 0, std::string tipo = {});
  // Copies name, kind, areas and, through AnadeInstalacion, every installation
  // (each copy's TipoServicio is empty).
  SistemaResidencial(const SistemaResidencial& origen);
  SistemaResidencial& operator=(const SistemaResidencial&) = delete;
  ~SistemaResidencial() = default;

  std::string Nombre_sistema;
  // "ACS", "Calefaccion", "Refrigeracion", "Calefaccion+Refrigeracion",
  // "ACS+Calefaccion" or "ACS+Calefaccion+Refrigeracion".
  std::string Tipo_sistema;
  float Sup_ACS = 0;
  float Sup_Calefaccion = 0;
  float Sup_Refrigeracion = 0;

  std::string GetNombre() const { return Nombre_sistema; }
  std::string GetTipo() const { return Tipo_sistema; }
  float GetSupACS() const { return Sup_ACS; }
  float GetSupCalefaccion() const { return Sup_Calefaccion; }
  float GetSupRefrigeracion() const { return Sup_Refrigeracion; }
  void SetNombre(const std::string& v) { Nombre_sistema = v; }
  void SetTipo(const std::string& v) { Tipo_sistema = v; }
  void SetSupACS(float v) { Sup_ACS = v; }
  void SetSupCalefaccion(float v) { Sup_Calefaccion = v; }
  void SetSupRefrigeracion(float v) { Sup_Refrigeracion = v; }

  // Appends a new installation assigned from `instalacion` (operator=).
  void AnadeInstalacion(const Instalaciones& instalacion);
  Instalaciones* GetInstalacion(int i) const {
    return m_instalaciones.at(static_cast<std::size_t>(i)).get();
  }
  void BorraInstalacion(int i);
  int NumInstalaciones() const { return static_cast<int>(m_instalaciones.size()); }

 private:
  std::deque<std::unique_ptr<Instalaciones>> m_instalaciones;
};
// clang-format on
