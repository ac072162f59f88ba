#pragma once
// The texts an installation's choices may hold: the items of the systems window's
// lists, the generator configurations each service kind and typology offers, and the
// texts the program's own defaults store. One place, so that the window offers and the
// project reader accepts the same texts.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace opciones {

// How a stored kind or choice reads on screen and in the reports. Files and comparisons keep
// the stored spelling ("Calefaccion", "ACS+Calefaccion", "1 Termo electrico", "GasNatural",
// "Despues_2019"); only what is shown is spelt out ("Calefacción", "1 Termo eléctrico", "Gas natural",
// "Después de 2019"); an element slot's name ("MuroExt1") reads as the building window's pages
// caption it ("Muros, Ext. Tipo 1"), and the photovoltaic peak power's "KwPico" as "kW pico".
// Other texts unchanged.
std::string TextoMostrado(std::string_view guardado);

using Lista = std::span<const std::string_view>;

inline constexpr std::string_view kCentralizada = "Centralizada/Bloque";
inline constexpr std::string_view kIndividual = "Individual/Vivienda";
inline constexpr std::array<std::string_view, 2> kTipologias = {kCentralizada, kIndividual};

// Generator configurations allowed for a typology and service kind, in list order;
// empty for a pair outside the table (exact texts).
Lista OpcionesGenerador(std::string_view tipologia, std::string_view tipo);
// Whether a configuration is one the window offers for the service kind, in either typology.
bool ConfiguracionDelServicio(std::string_view tipo, std::string_view configuracion);

// Items of the panels' choices.
inline constexpr std::array<std::string_view, 4> kCalderas = {"Convencional", "Baja temperatura", "Condensacion",
                                                              "Biomasa"};
inline constexpr std::array<std::string_view, 2> kBombasCalor = {"Monoblock", "Partida"};
inline constexpr std::array<std::string_view, 4> kCombustibles = {"GasNatural", "Gasoleo_C", "GLP", "Carbon"};
inline constexpr std::array<std::string_view, 2> kBiomasa = {"Biomasa_Pellet", "Biomasa_Otros"};
inline constexpr std::array<std::string_view, 7> kVectores = {"Electricidad", "GasNatural",     "Gasoleo_C",    "GLP",
                                                              "Carbon",       "Biomasa_Pellet", "Biomasa_Otros"};
inline constexpr std::array<std::string_view, 2> kConsumoVentilador = {"Consumo vent. unidad int. incluido",
                                                                       "Añadir consumo ventilador interior"};
inline constexpr std::array<std::string_view, 2> kRetorno = {"Sin retorno", "Con retorno"};
inline constexpr std::array<std::string_view, 2> kRecirculacion = {"24 horas", "Consumo"};
inline constexpr std::array<std::string_view, 4> kControlesBomba = {"Cte", "Vble P=Cte", "Vble Po=P/2", "Vble DT=Cte"};

// Distribution: heating and cooling panels, hot water, hot water with heating, all three.
inline constexpr std::array<std::string_view, 2> kColector = {"Con colector", "Directo"};
inline constexpr std::array<std::string_view, 2> kDistriACS = {"Intercamb+Depósito", "Interacumu+lado_generador"};
inline constexpr std::array<std::string_view, 2> kDistriMixto = {"Depósito", "Interacumulador"};
inline constexpr std::array<std::string_view, 2> kDistriT = {"Con colector", "Sin colector"};
// Connection of the water heater.
inline constexpr std::array<std::string_view, 2> kDistriACS2 = {"Directo", "Intercambiador"};

// Water supply of the tanks.
inline constexpr std::array<std::string_view, 3> kAlimentacion = {
    "Alimentación agua red", "Directo solar intercambiador", "Directo solar interacumulador"};
inline constexpr std::array<std::string_view, 3> kAlimentacion2 = {
    "Recirculado solar", "Recirculado solar intercambiadorS", "Recirculado solar interacumuladorS"};
inline constexpr std::array<std::string_view, 2> kAlimentacion3 = {"Recirculado solar intercambiador",
                                                                   "Recirculado solar interacumulador"};
inline constexpr std::array<std::string_view, 5> kAlimentacion4 = {
    "Alimentación agua red", "Directo solar intercambiador", "Directo solar interacumulador",
    "Recirculado solar intercambiador", "Recirculado solar interacumulador"};

// Emitters of the panels with hot water.
inline constexpr std::array<std::string_view, 4> kEmisorMixto = {"Radiadores", "Fancoil", "Conductos",
                                                                 "Suelo radiante"};
inline constexpr std::array<std::string_view, 3> kEmisorT = {"Fancoil", "Conductos", "Suelo radiante/refresc."};
// Emitters the window fills in for heating, water-side cooling and the direct-expansion units:
// a residential building offers the first items only.
Lista EmisoresCalefaccion(bool residencial);
Lista EmisoresAire(bool residencial);
Lista EmisoresUnidadInterior(bool residencial);

// Every text a field may hold, whatever panel stored it (the union of its lists, with
// the texts the program's defaults and the calculation use besides).
Lista TextosDistribucion();
Lista TextosDistribucion2();
Lista TextosEmisor();

}  // namespace opciones
