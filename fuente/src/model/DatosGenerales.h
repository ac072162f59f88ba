#pragma once
// General data of a building: kind of building and work, identification,
// loads, hourly use profiles, calendar, monthly thermostat action,
// ventilation, photovoltaic and solar thermal data, visits.
// A plain value record; every consumer copies it out of the building,
// changes its copy and writes the whole copy back.

#include <array>
#include <cstdint>
#include <string>

#include "model/Objetivo.h"
// Hand-aligned tables.
// clang-format off

// Number of hourly profile records: 8 quantities x 9 day types.
inline constexpr int NumPerfilesUso = 72;
inline constexpr int NumDiasPerfil = 9;

// Quantities of the profiles (record = quantity * 9 + day position).
enum CantidadPerfil : int {
  PerfilC1 = 0,    // sensible load of the occupants
  PerfilC2 = 1,    // latent load of the occupants
  PerfilCIlu = 2,  // lighting
  PerfilCEq = 3,   // equipment
  PerfilCTCh = 4,  // heating set-point
  PerfilCTRh = 5,  // cooling set-point
  PerfilCNR = 6,   // further profile, taken unscaled (ventilation)
  PerfilCCAC = 7,  // hot-water consumption, % of the day
};

// Day positions within a quantity's nine records (calendar code - 1).
enum DiaPerfil : int {
  DiaLaborable = 0,
  DiaSabado = 1,
  DiaDomingo = 2,
  DiaE1 = 3,
  DiaE2 = 4,
  DiaE3 = 5,
  DiaE4 = 6,
  DiaE5 = 7,
  DiaE6 = 8,
};

// Record of quantity q for the calendar day-type code c (1 to 9); -1 for
// code 0 (no use: every quantity is 0 that day) or a code out of range.
constexpr int IndicePerfil(int cantidad, int codigoDia) {
  if (cantidad < 0 || cantidad > 7 || codigoDia < 1 || codigoDia > 9) return -1;
  return cantidad * NumDiasPerfil + codigoDia - 1;
}

// Element-name prefixes of the quantities and suffixes of the day types
// (the profile record r is stored as Prefijo[r / 9] + Sufijo[r % 9]).
inline constexpr std::array<const char*, 8> PrefijosPerfil = {"C1",   "C2",   "CIlu", "CEq",
                                                              "CTCh", "CTRh", "CNR",  "CCAC"};
inline constexpr std::array<const char*, 9> SufijosDiaPerfil = {
    "Laborable", "Sabado", "Domingo", "E1", "E2", "E3", "E4", "E5", "E6"};

struct DatosGenerales {
  // Use of the building: 0-2 residential, 3-14 tertiary.
  std::int32_t Tipologia_edificio = 0;

  // --- the 59 texts, in record order (numbers are their position 1..59) ---
  ModoTrabajo Modo_trabajo = ModoTrabajo::Nuevo;  // 1 "Nuevo" / "Existente"
  std::string Equipos_Defecto;   // 2 "SI" / "NO"
  std::string TipoCalculoHE;     // 3 type of work for the code checks
  std::string Modo_Vision;       // 4 "Simplificado" / "Completo"
  std::string TextoReservado5 = "Nuevo";       // 5 reserved ("Nuevo"; print window writes "Existente")
  std::string TextoReservado6 = "TALVO_v2.1";  // 6 reserved ("TALVO_v2.1")
  std::string Fecha;  // 7 date of the certificate, dd/mm/yyyy (the building sets today)
  std::string NExpedienteP;      // 8
  std::string Edificio_Titulo;   // 9
  std::string Edificio_Direccion;  // 10
  std::string Edificio_CP;       // 11
  std::array<std::string, 12> TextosReservados12a23;  // 12-23 reserved (18, 19: inspection import)
  std::string Proyectista_Apellidos;   // 24
  std::string Proyectista_Nombre;      // 25
  std::string Proyectista_Direccion;   // 26
  std::string Proyectista_NIF;         // 27
  std::string Proyectista_CP;          // 28
  std::string Proyectista_Localidad;   // 29
  std::string Proyectista_Provincia;   // 30
  std::string Proyectista_Telefono;    // 31
  std::string TextoReservado32;        // 32 reserved (designer's fax, older text projects)
  std::string Proyectista_email;       // 33
  std::string Proyectista_Empresa;     // 34
  std::string Proyectista_N_Colegiado;  // 35
  std::string Proyectista_Colegio_Profesional;  // 36
  std::string Proyectista_Profesion;   // 37
  std::string NExpediente_ICE;         // 38
  std::string TextoReservado39;        // 39 reserved (street number, older text projects)
  std::string ReferenciaCatastral;     // 40
  std::string TextoReservado41;        // 41 reserved (staircase, older text projects)
  std::string AnoConstruccion;         // 42
  std::string NormativaVigente;        // 43
  std::string Certificador_Empresa;    // 44
  std::string Certificador_Apellidos;  // 45 not in the project file
  std::string Certificador_Nombre;     // 46
  std::string Certificador_Direccion;  // 47
  std::string Certificador_NIF;        // 48
  std::string Certificador_CP;         // 49
  std::string Certificador_Localidad;  // 50
  std::string Certificador_Provincia;  // 51
  std::string Certificador_Telefono;   // 52
  std::string Certificador_Movil;      // 53
  std::string Certificador_CIF;        // 54
  std::string Certificador_email;      // 55
  std::string Certificador_Colegio_Profesional;  // 56
  std::string Certificador_Profesion;  // 57
  std::string Tipo;                    // 58 "Residencial" / "Terciario"
  ObjetivoCalculo Tiposimulacion = ObjetivoCalculo::SinDato;  // 59 "Certificacion", "CertificacionSolo", "Simulacion", "No_Existe"

  // --- the 11 numbers of the use's loads ---
  float Sensibleocupantes = 0;  // W/m2
  float Latenteocupantes = 0;   // W/m2
  float Ventilacion = 0;        // m3/h
  float Iluminacion = 0;        // W/m2
  float Equipos = 0;            // W/m2
  float VEII = 0;               // W/m2 per 100 lux
  float VEIIMax = 0;            // W/m2 per 100 lux
  float EPotIluMax = 0;         // W/m2
  float Qescaparates = 0;       // W
  float QOCUPSSimple = 0;       // W per person
  float QOCUPLSimple = 0;       // W per person

  // 72 profile records of 25 values; index 0 unused, 1..24 the hours.
  std::array<std::array<float, 25>, NumPerfilesUso> PerfilesUso{};
  // Day-type code of each day 1..365 (index 0 unused).
  std::array<std::int32_t, 366> CalendarioAnual{};
  // Thermostat action of each month 1..12 (index 0 unused):
  // "Cale+Refri", "Sólo Cale", "Sólo Refri" or "Nada".
  std::array<std::string, 13> AccionMes;

  // --- the 99 further fields, in record order ---
  float Reservado_D1 = 0;  // older text projects: floor area served by heating
  float Reservado_D2 = 0;  // older text projects: floor area served by cooling
  float Reservado_D3 = 0;
  float Aporte_solar_tanto_por_cien = 0;
  std::string Existe_fotovoltaica;  // "Si" / "No"
  float Aporte_fotovoltaico_kwh_ano = 0;
  std::string TipoCO2;
  float TminUTAP = 0;
  float TmaxUTAP = 0;
  float TminFreeCooling = 0;
  float CaudalUTA = 0;
  std::string Uso_fotovoltaico;  // "ACS", "Calefaccion", "ACS+Calefaccion", "Refrigeracion", "Calefac+Refrigeracion"
  std::string Tipon50;           // "Teorico" / "Medido"
  float Valorn50 = 0;            // 1/h at 50 Pa
  std::string TipoVentilacion2;  // "Hibrida" / "Mecanica"
  std::string ManejoVentanas2;   // "Abiertas" / "Cerradas"
  std::string ManejoVentilacion;
  std::string Recuperador;       // "No", "SinFreecooling", "ConFreecooling"
  float Eficiencia_recuperador = 0;  // %
  float ERelaMasa = 0;
  float WRecuperador = 0;   // W
  float WRecuperadorr = 0;  // W, by-pass mode
  float Teminrec = 0;       // degC
  float Temaxrec = 0;       // degC
  float NEquiposVent = 0;
  float RendVentiladorRecuperador = 0;
  float NVBloqueF = 0;  // dwellings of the block
  float Reservado_D4 = 0;
  float Nm2_p = 0;  // m2 per person
  std::string Actividad;
  std::string CriterioACS;
  float Reservado_D5 = 0;
  float Reservado_D6 = 0;
  float ConsumoAgua_litros_dia = 0;
  bool ConsumoACSSegunCTE = false;  // "Si": taken from the HE4 demand; not in the project file
  float VentilacionTotal = 0;      // 1/h, written by the engine; not in the project file
  float PotPico_FV = 0;
  float Super_FV = 0;
  float Az_FV = 0;
  float Incli_FV = 0;
  float PSuciedad_FV = 0;
  float PTcelula_FV = 0;
  float PConversor_FV = 0;
  std::int32_t N_colec_term = 0;
  float Sup_colec_term = 0;
  float Incli_colec_term = 0;
  float Azimut_colec_term = 0;
  float AA_colec_term = 0;
  float BB_colec_term = 0;
  float CC_colec_term = 0;
  std::int32_t Tipo_Inst_ST = 0;
  float Volumen_Dep_ST = 0;
  float LD_Dep_ST = 0;
  float UA_Dep_ST = 0;
  float Caudal_Col_ST = 0;
  float PerdP_Col_ST = 0;
  float Caudal_Dep_ST = 0;
  float PerdP_Dep_ST = 0;
  float Caudal_Rec_ST = 0;
  float PerdP_Rec_ST = 0;
  float Efi_Inter_ST = 0;
  float Long_Tub_ST = 0;
  float PerdCalor_Tub_ST = 0;
  float Control_Tmin_ST = 0;
  float Area_Serp_ST = 0;
  std::array<std::string, 3> FechaVisita;  // visits 1-3; empty when not held
  std::array<std::string, 30> TextosReservadosVisitas;  // reserved; not written back by the setter
  float VisitasAdicionales = 0;  // visits minus one (0, 1, 2)

  // Profile value of quantity q, calendar code c (1-9), hour h (1-24).
  float& Perfil(int cantidad, int codigoDia, int hora) {
    return PerfilesUso[IndicePerfil(cantidad, codigoDia)][hora];
  }
  float Perfil(int cantidad, int codigoDia, int hora) const {
    return PerfilesUso[IndicePerfil(cantidad, codigoDia)][hora];
  }

  // Text n (1..59) of the record in record order, for code that reads by position
  // (the mode of work and the objective as their stored texts).
  std::string Texto(int n) const;

  // The use list holds the dwellings first (below 3), then the tertiary uses.
  bool EsTerciario() const { return Tipologia_edificio >= 3; }
  bool EsResidencial() const { return !EsTerciario(); }
  // "Equipos_Defecto": "SI" lets default systems meet the loads the building's own leave
  // unmet; "NO" leaves them unmet and reports the zone's free-running deviation. Any other
  // text (a file that never set it) is neither: no default systems and no deviation.
  bool ConEquiposDefecto() const { return Equipos_Defecto == "SI"; }
  bool SinEquiposDefecto() const { return Equipos_Defecto == "NO"; }
  // The certifier's telephone as the certifier page edits it and every output gives it
  // (the other telephone field is the certifier file's landline, which no page shows).
  const std::string& TelefonoCertificador() const { return Certificador_Movil; }

  friend bool operator==(const DatosGenerales&, const DatosGenerales&) = default;
};

// The facts of the one certificate a pair of buildings (the one rated and the one after its
// measures) holds alike: the work, the building's identification, the date and the certifier.
// Copies them from `de` into `a`; true when any differed.
bool IgualaDatosCertificado(const DatosGenerales& de, DatosGenerales& a);

// The building's setter: writes `origen` into `destino` except index 0 of the
// profiles, calendar and monthly action and the 30 reserved texts after the
// visit dates, which keep destino's values.
void EscribeDatosGenerales(DatosGenerales& destino, const DatosGenerales& origen);
// clang-format on
