#pragma once
// Numeric entry: the catalogue of quantities every edit is validated against,
// the validating converter and the lenient text-to-number helpers.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace TFunBas {

struct Parametro {
  std::string_view clave;
  std::string_view descripcion;
  std::string_view tipo;  // "float" or "entero"
  float minimo;
  float maximo;
  float defecto;
  std::string_view unidad;  // written right after each number of a message
};

// The whole catalogue, in its order.
std::span<const Parametro> Catalogo();
// Exact, case-sensitive lookup; nullptr for a key outside the catalogue.
const Parametro* BuscaParametro(std::string_view clave);

// The entry an hour of a use's profile is held to, for the quantity `cantidad` in the order
// of the profile records (0 sensible occupancy ... 4 heating and 5 cooling set points, 6
// ventilation, 7 hot water): the page's grid and every reader of a file take this one.
const Parametro& ParametroPerfil(int cantidad, bool terciario);
// The caption of that quantity's row on the profiles page ("Ocupación(%)"), by which every
// message names it.
std::string_view RotuloPerfil(int cantidad, bool terciario);
// A coefficient of an equipment's curves as the curves window captions it: the formula's
// symbol and the curve ("a0 (CapCal_T, The >= TeCambio)" for "aaQ0"); "" for no coefficient.
std::string RotuloCoeficiente(std::string_view nombre);
// The curve a group of coefficients makes, as the curves window captions it ("CapCal_T, The >=
// TeCambio" for "aaQ"); "" for no group.
std::string_view CurvaDeGrupo(std::string_view grupo);

// Converts `texto` and checks it against `clave`; a text that does not fit is
// replaced and the user is told in a message box (up to three in a row).
// A key outside the catalogue is validated as "Cualquiera". The text is read as typed
// (platform::readFloat, Points::Typed): "1.234,5" is 1234.5 and "12.5" 12.5; "1.2,5",
// "nan" and "12a" are no number; "1.200" and "1.000.000" are ambiguous (thousands or a
// decimal point), refused with how to write them; "1e39" is beyond a float and "1e-50"
// too near zero for one. A whole-number key takes digits alone ("2,00" included): a
// fraction or an exponent is refused with the whole part of its value ("3,5" gives 3,
// "1e5" 100000, "12.345.678,9" 12345678).
float ValidaParametro(std::string texto, std::string clave);
// The same against an entry narrowed by its building (engine/Cotas.h), or any entry given whole.
float ValidaParametro(std::string texto, const Parametro& p);
// Whether ValidaParametro takes `texto` as it stands (no message); shows nothing.
bool ParametroAceptado(std::string texto, std::string clave);
// The value of `texto` when ValidaParametro takes it as it stands; nothing otherwise. Shows nothing.
std::optional<float> ParametroLeido(std::string texto, std::string clave);
std::optional<float> ParametroLeido(std::string texto, const Parametro& p);
// An entry's rule for a text the validator refuses: the value it held stays. Returns the
// value of `texto` when it is taken as it stands; otherwise tells why it is refused (the
// first reason) and that `anterior` stays, and returns `anterior`, written as the page
// shows it: with `decimales` decimals, or (-1) as it was typed. A held value the key
// itself refuses (beyond its range, no number) is not kept: then this is ValidaParametro,
// its replacement and its messages. A held fraction under a whole-number key is kept (a
// flow the program worked out, 688,99524 l/h).
// With `ceroEsNinguno`, a held 0 is a value too (an hour without a set point), kept as any.
float ValidaConservando(std::string texto, std::string clave, float anterior, int decimales = -1,
                        bool ceroEsNinguno = false);
float ValidaConservando(std::string texto, const Parametro& p, float anterior, int decimales = -1,
                        bool ceroEsNinguno = false);
// 0 without a check for "", "0" and "00"; otherwise ValidaParametro(texto, "Cualquiera").
float LeeNumero(std::string_view texto);
// The number a whole text holds, read by platform::readNumber: beyond the double's
// range an infinity, below it 0. Nullopt for anything else: a word ("inf", "nan"),
// characters after the number ("12abc", "1 000", "1,2,3"), points that group no
// thousands ("1.2,5"), an empty text.
std::optional<double> LeeNumeroCompleto(std::string_view texto);
// The number of the whole text as LeeNumeroCompleto reads it; 0 for a text that is no
// number or beyond a float. No message.
float NumeroDeTexto(std::string_view texto);
// Every ',' from the second character on becomes '.'.
std::string ComaAPunto(std::string_view texto);

// LeeNumeroCompleto's number, 0 for a text that holds none; LeeEntero its whole
// part, saturated.
double LeeReal(std::string_view texto);
long long LeeEntero(std::string_view texto);

// The number the whole of `texto` holds (platform::readFloat), when it is a finite
// single-precision value within [minimo, maximo] and, with `positivo`, above 0.
std::optional<float> NumeroEnRango(std::string_view texto, double minimo, double maximo, bool positivo = false);

// The range a key takes, as a message says it after the quantity's name: "debe estar
// entre 0 y 100 %", and for a key open at one end only its finite end ("debe ser mayor o
// igual que 0 €"), never an infinity; a key open at both ends takes any number ("debe ser
// un número"). `numero` writes each end (with its unit).
std::string TextoRango(const Parametro& p, std::string (*numero)(double valor, const Parametro& p));

// General format of a message number: up to 15 significant digits, no trailing
// zeros, decimal comma, "INF"/"-INF" for the infinities.
std::string FormatoGeneral(double valor);
// A single-precision value as it was typed or shown, in that format: the shortest decimal
// that reads back as the same float (0,95f gives "0,95", not the widened "0,949999988079071").
std::string FormatoCorto(float valor);

}  // namespace TFunBas
