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
// The same for the pump `bomba` ("BRET" ...). A tank bounds no flow: a small buffer on a heat
// pump turns over once or twice a minute, and a coil's or an exchanger's water never enters it.
TFunBas::Parametro CaudalBomba(const Edificio& e, const Instalaciones& inst, std::string_view bomba);
// The tank of an installation with hot water, litres: at least a hundredth and at most ten days of
// the day's litres it serves (the building's over the dwellings an individual installation serves).
TFunBas::Parametro VolumenDeposito(const Edificio& e, const Instalaciones& inst);
// The solar loop's tank, litres: the same, of the building's day's litres.
TFunBas::Parametro VolumenDepositoSolar(const Edificio& e);
// A solar loop's pump (the collectors', the tank's, the return's), L/h: at most the heat its
// collectors of `area` m2 gather in full sun or the building's day's litres heated in an hour, at
// a 1 K rise, never below a dwelling's circulator; without collectors, its entry's range.
TFunBas::Parametro CaudalBombaSolar(const Edificio& e, float area);
// A circulation pump's head, m.c.a.: the terminals and the generator (15 m) and a riser's
// friction over the building's storeys (3 m each, at least one storey).
TFunBas::Parametro AlturaBomba(const Edificio& e);
// The dwellings of the building together: at most one per 20 m2 of its floor.
TFunBas::Parametro Viviendas(const Edificio& e);
// The entry of typology k's dwellings in `v`: the building's bound less the other typologies'.
TFunBas::Parametro ViviendasTipologia(const Edificio& e, const Ventilacion& v, int k);
// The envelope of the building's zone, which a window group's openings together fill at most, m2:
// walls of a plan no narrower than 3 m round its volume, and a roof or floor twice a storey's plan.
TFunBas::Parametro AreaEnvolvente(const Edificio& e);
// One wall area of the zone, m2: the walls of that plan.
TFunBas::Parametro AreaMuro(const Edificio& e);
// One roof or floor area of the zone, m2: twice the plan of a storey above ground (a roof at 60º).
TFunBas::Parametro AreaCubierta(const Edificio& e);
// The openings of a window group together: as many as the envelope's area holds of its size.
TFunBas::Parametro VentanasGrupo(const Edificio& e, const Huecos& h);

// The openings of one column of a window group: the group's bound less the other columns'.
TFunBas::Parametro VentanasColumna(const Edificio& e, const Huecos& h, int columna);
// The dwellings of the block a flat stands in (the general data page's "Entero1"): its entry's
// range; the flat's floor bounds its own dwellings, not its block's.
TFunBas::Parametro ViviendasBloque(const Edificio& e);
// A tertiary building's area per person: at least what the tertiary page takes (0,5 m2) and what
// keeps the litres its floor and hot-water criterion derive (floor / area per person x litres a
// person) within their range.
TFunBas::Parametro SuperficiePersona(const Edificio& e);

// The first figure of the building beyond its building's bound (either end), or a derived
// figure beyond its own range, named by its caption and place with the reason; "" when every one stands.
std::string FueraDeCotas(const Edificio& e);
// The data check: TFunBas::CampoNoNumerico, then FueraDeCotas.
std::string CompruebaCampos(const Edificio& e);
// A read building's figures beyond their building's bounds are kept, each told in `avisos` by its
// caption, its value and the bound: the data check refuses the calculation until it is corrected,
// and nothing else of the building changes.
void AcotaAlEdificio(Edificio& e, std::vector<std::string>& avisos);

}  // namespace edificio
