#pragma once
// Ranges that are properties of the building: a figure within its entry's range may still be
// impossible for the building it is typed in (a pump of 2 500 000 L/h on a 24 kW boiler, a
// 900 000 m2 wall on a 120 m2 house). Each bound here narrows the maximum of the field's
// catalogue entry (`funbas/Parametros.cpp`) by what the building holds; the pages type the
// field against it, the readers hold a file's figure to it and the data check refuses what
// passes it. A new bound is a row of Cotas() with its reason and a function giving the narrowed
// entry, called by the field's page, its readers (AcotaAlEdificio) and the data check
// (FueraDeCotas).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "funbas/Parametros.h"

class Edificio;
class Huecos;
struct Instalaciones;
struct Ventilacion;

namespace edificio {

// One bound: its name, the catalogue key it narrows, the figures it bounds and why.
struct Cota {
  std::string_view nombre;
  std::string_view clave;
  std::string_view campos;  // the fields it bounds, as the project file names them
  std::string_view motivo;
  std::string_view descripcion;  // how a page's message names the narrowed entry, its bound said
};
std::span<const Cota> Cotas();

// A circulation pump's flow, L/h: at most the heat its installation moves (the largest of its
// generators' powers, the default powers of the building and, with hot water, the day's litres
// heated in an hour) at a 1 K rise, never below a dwelling's circulator (4 000 L/h).
TFunBas::Parametro CaudalBomba(const Edificio& e, const Instalaciones& inst);
// The same for the pump `bomba` ("BRET" ...): one whose water goes through the installation's
// tank (the return, the tank's and the exchanger's, a hot-water generator's) turns the tank over
// at most once a minute.
TFunBas::Parametro CaudalBomba(const Edificio& e, const Instalaciones& inst, std::string_view bomba);
// The tank of an installation with hot water, litres: at least a hundredth of the day's litres it
// serves (the building's over the dwellings an individual installation serves).
TFunBas::Parametro VolumenDeposito(const Edificio& e, const Instalaciones& inst);
// The solar loop's tank, litres: at least a hundredth of the building's day's litres.
TFunBas::Parametro VolumenDepositoSolar(const Edificio& e);
// A solar loop's pump (the collectors', the tank's, the return's), L/h: through the solar tank of
// `volumen` litres, it turns it over at most once a minute.
TFunBas::Parametro CaudalBombaSolar(float volumen);
// A circulation pump's head, m.c.a.: the terminals and the generator (15 m) and a riser's
// friction over the building's storeys (3 m each, at least one storey).
TFunBas::Parametro AlturaBomba(const Edificio& e);
// The dwellings of the building together: at most one per 20 m2 of its floor.
TFunBas::Parametro Viviendas(const Edificio& e);
// The entry of typology k's dwellings in `v`: the building's bound less the other typologies'.
TFunBas::Parametro ViviendasTipologia(const Edificio& e, const Ventilacion& v, int k);
// One envelope area of the building's zone, or a window group's openings together, m2: walls
// of a plan no narrower than 3 m round its volume, and a roof or floor twice a storey's plan.
TFunBas::Parametro AreaEnvolvente(const Edificio& e);
// The openings of a window group together: as many as the envelope's area holds of its size.
TFunBas::Parametro VentanasGrupo(const Edificio& e, const Huecos& h);

// The openings of one column of a window group: the group's bound less the other columns'.
TFunBas::Parametro VentanasColumna(const Edificio& e, const Huecos& h, int columna);
// A block's dwellings of the general data page ("Entero1"): at most the building's dwellings.
TFunBas::Parametro ViviendasBloque(const Edificio& e);
// A tertiary building's area per person: at least the code's densest occupation (0,5 m2) and what
// keeps the litres its floor and hot-water criterion derive (floor / area per person x litres a
// person) within their range.
TFunBas::Parametro SuperficiePersona(const Edificio& e);

// The first figure of the building beyond its building's bound (either end), or a derived
// figure beyond its own range, named by its caption and place with the reason; "" when every one stands.
std::string FueraDeCotas(const Edificio& e);
// The data check: TFunBas::CampoNoNumerico, then FueraDeCotas.
std::string CompruebaCampos(const Edificio& e);
// A read building's figures beyond their building's bounds take what a blank takes (a pump's
// flow 0, so it is derived; a head 0; a dwellings count 1; an area 0; a group's openings
// none), each told in `avisos` by its caption and the bound.
void AcotaAlEdificio(Edificio& e, std::vector<std::string>& avisos);

}  // namespace edificio
