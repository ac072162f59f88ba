#pragma once
// Calculation settings and results of one building: measure parameters,
// service options, element figures, rating letters, reference values,
// rating limits, 79 monthly arrays, further results and conversion factors.
// Held as the first member of the building's calculation object; users copy
// it out, work on the copy and assign it back.
//
// Several parts of the program read positions by number, so numeric groups
// are arrays and every known position has one named index below; other
// spellings of a position are listed in the table, not in code.
// BaseCalculo_posiciones.md beside this file is the table of every array and
// position with its meaning.

#include <array>
#include <string>
// Hand-aligned tables.
// clang-format off

// --- Field 1: the 16 measure parameters (ParametrosMedida) --------------
namespace ParametroBC {
enum : int {
  VolumenTotal = 0,         // written by the engine pre-processing
  SuperficieTotal = 1,      // written by the engine pre-processing
  RelacionAlturaLibre = 2,  // written by the engine pre-processing
  ResistenciaExtraCubiertas = 3,  // m2K/W added to roofs
  ResistenciaExtraMuros = 4,  // m2K/W added to walls
  PotenciaFotovoltaicaExtra = 5,  // kWp added to the PV installation
  ResistenciaExtraSuelos = 6,  // m2K/W added to floors
  UVidrioMejora = 7,  // glass U replacing every group's
  UMarcoMejora = 8,  // frame U replacing every group's
  PuentesTermicosMejora = 9,  // code 0-4
  FactorSolarVeranoMejora = 10,  // summer-only factor on solar gains
  PermeabilidadHuecosMejora = 11,  // m3/h m2 at 100 Pa
  FactorSolarVidrioMejora = 12,  // glass solar factor replacing every group's
  ReduccionHuecos = 13,  // fraction deducted from the width/height/area of openings; 0 = none
  ReduccionMuros = 14,  // fraction deducted from wall areas; 0 = none
  EficienciaRecuperadorMejora = 15,  // heat-recovery efficiency, %; 0 = none given
  NumParametros = 16,
};
}  // namespace ParametroBC

// --- Field 12: the 110 element figures (FigurasElementos) ---------------
namespace FiguraBC {
enum : int {
  LongitudPilaresNorte = 0,
  LongitudPilaresOeste = 1,
  LongitudPilaresSurOeste = 2,
  LongitudPilaresSur = 3,
  LongitudPilaresSurEste = 4,
  LongitudPilaresEste = 5,
  UTechoExt1 = 6,
  UTechoInc1 = 7,
  UTechoVent2 = 8,
  UTechoVent1 = 9,
  UMuroExt1 = 10,
  UMuroExt2 = 11,
  UMuroExt3 = 12,
  UMuroOtro3 = 13,
  UMuroTerr1 = 14,
  UMuroExt6 = 15,
  USueloExt1 = 16,
  USueloVent1 = 17,
  USueloOtro1 = 18,
  USueloTerr1 = 19,
  UMuroExt8 = 20,
  UMuroOtro1 = 21,
  USueloOtro2 = 22,
  UTechoOtro1 = 23,
  UTechoExt2 = 24,
  UTechoExt3 = 25,
  UTechoInc2 = 26,
  UTechoInc3 = 27,
  UTechoVent4 = 28,
  UTechoVent3 = 29,
  UMuroExt4 = 30,
  UMuroExt5 = 31,
  UMuroOtro7 = 32,
  UMuroTerr2 = 33,
  UMuroExt7 = 34,
  USueloExt2 = 35,
  USueloVent3 = 36,
  USueloOtro3 = 37,
  USueloTerr2 = 38,
  USueloTerr3 = 39,
  UMuroExt9 = 40,
  UMuroOtro5 = 41,
  USueloOtro4 = 42,
  UTechoOtro2 = 43,
  UTechoTerr1 = 44,
  UTechoTerr2 = 45,
  UEqTechoVent1 = 46,
  UEqTechoVent3 = 47,
  UEqMuroOtro3 = 48,
  UEqMuroOtro7 = 49,
  UEqSueloVent1 = 50,
  UEqSueloVent3 = 51,
  UEqSueloOtro1 = 52,
  UEqSueloOtro3 = 53,
  UEqMuroTerr1 = 54,
  UEqMuroTerr2 = 55,
  UEqSueloTerr1 = 56,
  UEqSueloTerr2 = 57,
  UEqSueloTerr3 = 58,
  PrimeraUEquivalente = UEqTechoVent1,  // 13 effective transmittances of the certificate
  SuperficieOpacaOrientacion = 82,  // 7 values: N, O, SO, S, SE, E, roofs
  SuperficieCajasOrientacion = 89,  // 7 values: N, O, SO, S, SE, E, roofs
  SuperficieHuecosOrientacion = 96,  // 7 values: N, O, SO, S, SE, E, roofs
  PorcentajeHuecosOrientacion = 103,  // 7 values: N, O, SO, S, SE, E, roofs
  NumFiguras = 110,
};
}  // namespace FiguraBC

// Element slot (0..51) -> position of its effective U in FigurasElementos;
// -1 for a slot without one.
constexpr int FiguraUPorRanura(int ranura) {
  constexpr int tabla[52] = {
      FiguraBC::UMuroExt1,   FiguraBC::UMuroExt2,   FiguraBC::UMuroExt3,   FiguraBC::UMuroExt4,
      FiguraBC::UMuroExt5,   FiguraBC::UMuroTerr1,  FiguraBC::UMuroTerr2,  FiguraBC::UMuroOtro1,
      FiguraBC::UMuroOtro5,  -1,                    -1,                    FiguraBC::UMuroOtro3,
      FiguraBC::UMuroExt6,   FiguraBC::UMuroOtro7,  FiguraBC::UMuroExt7,   FiguraBC::UTechoExt1,
      FiguraBC::UTechoExt2,  FiguraBC::UTechoExt3,  FiguraBC::UTechoInc1,  FiguraBC::UTechoInc2,
      FiguraBC::UTechoInc3,  FiguraBC::UTechoTerr1, FiguraBC::UTechoTerr2, FiguraBC::UTechoOtro1,
      FiguraBC::UTechoOtro2, -1,                    -1,                    FiguraBC::UTechoVent1,
      FiguraBC::UTechoVent2, FiguraBC::UTechoVent3, FiguraBC::UTechoVent4, FiguraBC::USueloTerr1,
      FiguraBC::USueloTerr2, FiguraBC::USueloTerr3, FiguraBC::USueloExt1,  FiguraBC::USueloExt2,
      FiguraBC::USueloVent1, FiguraBC::UMuroExt8,   FiguraBC::USueloVent3, FiguraBC::UMuroExt9,
      FiguraBC::USueloOtro1, FiguraBC::USueloOtro3, FiguraBC::USueloOtro2, FiguraBC::USueloOtro4,
      -1,                    -1,                    -1,                    -1,
      -1,                    -1,                    -1,                    -1};
  return ranura >= 0 && ranura < 52 ? tabla[ranura] : -1;
}

// --- Field 20: the 30 reference values (ValoresReferencia) --------------
namespace ReferenciaBC {
enum : int {
  EmisionesCalefaccion = 0,
  EmisionesACS = 1,
  EmisionesRefrigeracion = 2,
  CEPcalefaccion = 3,
  CEPACS = 4,
  CEPrefrigeracion = 5,
  DemandaCalefaccion = 6,
  DemandaRefrigeracion = 7,
  DemandaACS = 8,
  DemandaACS_solar_minima = 9,
  EmisionesTotales = 10,
  CEPtotal = 11,
  // Reference building of a tertiary use (per m2).
  DemandaCalefaccionRef = 12,  // DemandaSistemasReferencia[0..4]
  DemandaRefrigeracionRef = 13,
  EnergiaACSRef = 14,  // hot-water demand less its minimum solar share
  EnergiaIluminacionRef = 15,
  EnergiaVentilacionRef = 16,  // stays 0
  EmisionesCalefaccionRef = 17,  // EmisionesSistemasReferencia[0..4]
  EmisionesRefrigeracionRef = 18,
  EmisionesACSRef = 19,
  EmisionesIluminacionRef = 20,
  EmisionesVentilacionRef = 21,
  EmisionesTotalesRef = 22,  // sum of 17 to 21
  EPNoRenCalefaccionRef = 23,  // EPNoRSistemasReferencia[0..4]
  EPNoRenRefrigeracionRef = 24,
  EPNoRenACSRef = 25,
  EPNoRenIluminacionRef = 26,
  EPNoRenVentilacionRef = 27,
  EPNoRenTotalRef = 28,  // sum of 23 to 27
  DemandaACSm2 = 29,  // never filled: the certificate gives the building's own demand (MensualBC::DemandaACS)
  NumValoresReferencia = 30,
};
}  // namespace ReferenciaBC

// --- Field 21: columns of the rating limits (LimitesCalificacion[row][col]) ---
// Row r (0-5) is the boundary between letters r and r+1 (A|B ... F|G).
namespace LimiteBC {
enum : int {
  EmisionesTotales = 0,
  DemandaCalefaccion = 1,
  DemandaRefrigeracion = 2,
  EmisionesCalefaccion = 3,
  EmisionesRefrigeracion = 4,
  EmisionesACS = 5,
  CEPcalefaccion = 6,
  CEPrefrigeracion = 7,
  CEPACS = 8,
  CEPtotal = 9,
  Iluminacion = 10,  // not filled by the climate-zone loader
  NumColumnas = 11,
  NumFilas = 6,
};
}  // namespace LimiteBC

// --- Field 24: the 79 monthly arrays (Mensuales[array][month]) ----------
// Index 0 of each array is the year, 1..12 the months.
namespace MensualBC {
enum : int {
  EmisionesRefrigeracion = 0,
  EmisionesCalefaccion = 1,
  EmisionesACS = 2,
  EmisionesIluminacion = 3,
  Reservado4 = 4,
  EPTotalRefrigeracion = 5,
  EPTotalCalefaccion = 6,
  EPTotalACS = 7,
  EFinalRefrigeracion = 8,
  EFinalCalefaccion = 9,
  EFinalACS = 10,
  ConsumoIluminacion = 11,
  EPNoRRefrigeracion = 12,
  EPNoRCalefaccion = 13,
  EPNoRACS = 14,
  EPNoRIluminacion = 15,
  Reservado16 = 16,
  Reservado17 = 17,
  Reservado18 = 18,
  Reservado19 = 19,
  EPRRefrigeracion = 20,
  EPRCalefaccion = 21,
  EPRACS = 22,
  Reservado23 = 23,
  Reservado24 = 24,
  Reservado25 = 25,
  ElecVentilacion = 26,
  ElecIluminacion = 27,
  ElecRefrigeracion = 28,
  ElecEquiposRefrigeracion = 29,
  ElecVentiladoresRefrigeracion = 30,
  ElecBombasRefrigeracion = 31,
  ElecCalefaccion = 32,
  ElecEquiposCalefaccion = 33,
  ElecVentiladoresCalefaccion = 34,
  ElecBombasCalefaccion = 35,
  ElecACS = 36,
  ElecEquiposACS = 37,
  ElecBombasACS = 38,
  FVCompensaACS = 39,
  FVCompensaCalefaccion = 40,
  FVCompensaRefrigeracion = 41,
  FVCompensaVentilacion = 42,
  FVCompensaIluminacion = 43,
  GasNaturalRefrigeracion = 44,
  GasNaturalCalefaccion = 45,
  GasNaturalACS = 46,
  GasoleoCRefrigeracion = 47,
  GasoleoCCalefaccion = 48,
  GasoleoCACS = 49,
  GLPRefrigeracion = 50,
  GLPCalefaccion = 51,
  GLPACS = 52,
  CarbonRefrigeracion = 53,
  CarbonCalefaccion = 54,
  CarbonACS = 55,
  BiomasaPelletRefrigeracion = 56,
  BiomasaOtrosRefrigeracion = 57,
  BiomasaPelletCalefaccion = 58,
  BiomasaOtrosCalefaccion = 59,
  BiomasaPelletACS = 60,
  BiomasaOtrosACS = 61,
  MedioAmbienteRefrigeracion = 62,
  MedioAmbienteCalefaccion = 63,
  MedioAmbienteACS = 64,
  DefectoCalefaccion = 65,
  DefectoRefrigeracion = 66,
  DefectoACS = 67,
  ProduccionFV = 68,
  PerdidasDepositoACS = 69,
  PerdidasDepositoSolar = 70,
  PerdidasRecirculacion = 71,
  PerdidasTuberiasCampo = 72,
  EnergiaCaptada = 73,
  RadiacionCaptadores = 74,
  ResultadoInstalaciones75 = 75,
  DemandaRefrigeracion = 76,
  DemandaCalefaccion = 77,
  DemandaACS = 78,
};
}  // namespace MensualBC
namespace MensualBC {
inline constexpr int NumMensuales = 79;
}

// --- Field 25: the 34 further results (OtrosResultados) ----------------
namespace ResultadoBC {
enum : int {
  // Accumulators of the hourly load dispatch among the services (kWh), in
  // this relative order.
  CalefaccionAtendida = 0,
  CalefaccionNoAtendidaHora = 1,
  RefrigeracionAtendida = 2,
  RefrigeracionNoAtendidaHora = 3,
  ACSAtendida = 4,
  ACSNoAtendidaHora = 5,
  CalefaccionSinServicioHora = 6,
  RefrigeracionSinServicioHora = 7,
  ACSSinServicioHora = 8,
  CalefaccionDefectoHora = 9,
  RefrigeracionDefectoHora = 10,
  ACSDefectoHora = 11,
  // Results of a run.
  EmisionesElectricidadM2 = 12,
  DemandaACSAnual = 13,
  // Hours of zone 0 below / above the set-point (more than 1 degC away); consecutive.
  HorasBajoConsigna = 14,
  HorasSobreConsigna = 15,
  // Unmet load of the current hour (kWh).
  CargaNoAtendidaCalefaccion = 16,
  CargaNoAtendidaRefrigeracion = 17,
  CargaNoAtendidaACS = 18,
  // Heat the hot-water tanks stored from the start of hour 1 to the end of hour 8760 (kWh).
  CalorAlmacenadoACS = 19,
  // 20 to 22 free.
  // Limits of the climate zone (kWh/m2 year), consecutive.
  LimiteCalefaccionVivienda = 23,
  LimiteRefrigeracionVivienda = 24,
  LimiteViviendaGlobalEPNR = 25,
  LimiteEPTotal = 26,
  // HE1 indicators, written only by the HE1 check run; consecutive.
  KEdificio = 27,
  KLimite = 28,
  QSolJulA = 29,
  QSolJulALimite = 30,
  N50Edificio = 31,
  N50Limite = 32,
  Compacidad = 33,
  NumResultados = 34,
};
}  // namespace ResultadoBC

// --- Field 26: carrier slots of the four factor arrays ------------------
namespace FactorBC {
enum : int {
  ElectricidadPeninsular = 1,
  ElectricidadBaleares = 3,
  ElectricidadCanarias = 4,
  ElectricidadCeutayMelilla = 5,
  Gasoleo_C = 6,
  GLP = 7,
  GasNatural = 8,
  Carbon = 9,
  Biomasa_Otros = 10,
  Biomasa_Pellet = 11,
  Energiasolartermica = 12,
  NumVectores = 13,
};
}  // namespace FactorBC

struct BaseCalculo {
  using Mensual = std::array<float, 13>;

  // 1: measure parameters (ParametroBC indices).
  std::array<float, ParametroBC::NumParametros> ParametrosMedida{};
  // 2-10: service options. Option "Normales" or "CasoConcreto"; carrier
  // "Electricidad", "GasNatural", "Gasoleo_C", "GLP", "Carbon",
  // "Biomasa_Pellet", "Biomasa_Otros". Also known as ModoSistema*,
  // CombustibleSistema*, RendimientoSistema*.
  std::string OpcionACS;
  std::string CombustibleACS;
  float RendimientoACS = 0;
  std::string OpcionCalefaccion;
  std::string CombustibleCalefaccion;
  float RendimientoCalefaccion = 0;
  std::string OpcionRefrigeracion;
  std::string CombustibleRefrigeracion;
  float RendimientoRefrigeracion = 0;
  // 11: default systems; efficiencies from Defecto.xml (aliases RENDACS,
  // RENDCALE, RENDREFRI).
  float RendimientoDefectoACS = 0;
  std::string CombustibleDefectoACS;
  float RendimientoDefectoCalefaccion = 0;
  std::string CombustibleDefectoCalefaccion;
  float RendimientoDefectoRefrigeracion = 0;
  std::string CombustibleDefectoRefrigeracion;
  // 12: element figures (FiguraBC indices).
  std::array<float, FiguraBC::NumFiguras> FigurasElementos{};
  // 13: letters "A".."G" ("( - )" for an unrated cooling indicator).
  std::string LetraDemCalef;   // CalificacionDemandaCalefaccion
  std::string LetraDemRefrig;  // CalificacionDemandaRefrigeracion
  std::string LetraEmiCalef;   // CalificacionEmisionesCalefaccion
  std::string LetraEmiRefrig;  // CalificacionEmisionesRefrigeracion
  std::string LetraEmiACS;     // CalificacionEmisionesACS
  // 14: ventilation per m2 of zone 0, for display only: the fans are booked within heating
  // (October to May) and cooling (June to September) in every monthly indicator, so no
  // total adds these (aliases EmisionesVentilacion(M2),
  // EPNoRVentilacion(M2), EPRVentilacion(M2), EPTotalVentilacion(M2),
  // EFinalVentilacion / ElectricidadVentilacionM2).
  float EmisionesVentilacionm2 = 0;
  float EPNoRenVentilacionm2 = 0;
  float EPRenVentilacionm2 = 0;
  float EPTotalVentilacionm2 = 0;
  float ElectricidadVentilacionm2 = 0;
  // 15: three unused texts, then the non-renewable primary-energy letters.
  std::array<std::string, 3> TextosLetrasReservados;
  std::string LetraEPCalef;   // CalificacionEnergiaPrimariaCalefaccion
  std::string LetraEPRefrig;  // CalificacionEnergiaPrimariaRefrigeracion
  std::string LetraEPACS;     // CalificacionEnergiaPrimariaACS
  // 16: CO2 totals; the first is heating + cooling + hot water (EmisionesGlobal).
  float SumaEmisiones = 0;
  float TotalCO2_2 = 0;
  float TotalCO2_3 = 0;
  // 17
  std::string LetraEmiTotal;  // CalificacionEmisionesGlobal, LetraEmisionesGlobal
  // 18: the last is heating + cooling + hot water non-renewable (EPNoRGlobal).
  float TotalEP_1 = 0;
  std::string TextoEP;
  float SumaEPNoRenovable = 0;
  // 19
  std::string LetraEPTotal;  // CalificacionEnergiaPrimariaGlobal, LetraEPNoRGlobal
  // 20: reference values (ReferenciaBC indices).
  std::array<float, ReferenciaBC::NumValoresReferencia> ValoresReferencia{};
  // 21: rating limits [row][column] (LimiteBC columns).
  std::array<std::array<float, LimiteBC::NumColumnas>, LimiteBC::NumFilas> LimitesCalificacion{};
  // 22: reserved, always empty.
  std::array<std::string, 10> TextosReservados;
  // 23: minimum solar fraction of hot water (%), daily hot-water demand (l at 60 degC).
  float ContribucionSolarMinima = 0;
  float DemandaACSDia = 0;
  // 24: monthly arrays (MensualBC indices).
  std::array<Mensual, MensualBC::NumMensuales> Mensuales{};
  // 25: further results and limits (ResultadoBC indices).
  std::array<float, ResultadoBC::NumResultados> OtrosResultados{};
  // 26: conversion factors by carrier slot (FactorBC indices).
  std::array<float, FactorBC::NumVectores> FactoresCO2{};
  std::array<float, FactorBC::NumVectores> FactoresEPR{};
  std::array<float, FactorBC::NumVectores> FactoresEPNoR{};
  std::array<float, FactorBC::NumVectores> FactoresEPTotal{};
  // 27: the results above are those of a run of this building that went to its
  // end. A run clears it when it begins and sets it when it ends without being
  // aborted, so results of an older or an aborted run never pass for current
  // ones (the certificate file is written only when it is set).
  bool CalculoCompleto = false;

  Mensual& Mes(int n) { return Mensuales[n]; }
  const Mensual& Mes(int n) const { return Mensuales[n]; }

  friend bool operator==(const BaseCalculo&, const BaseCalculo&) = default;
};
// clang-format on
