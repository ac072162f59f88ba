#pragma once
// Reading idiom shared by every section of the project reader: values live in
// the attribute "name" of their element, names match without regard to case,
// a missing element reads as "" and 0, numbers go through TFunBas::LeeNumero.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dates.h"
#include "platform/Xml.h"

namespace TFunBas {
struct Parametro;
}

namespace lector {

// Attribute "name" of the element; "" when the element or the attribute is missing.
std::string Valor(const platform::XmlNode& nodo);
// True when the element carries the attribute "name" (an empty value counts).
bool TieneValor(const platform::XmlNode& nodo);

// TFunBas::LeeNumero: "", "0", "00" give 0; decimal comma or point; a text
// that is no number gets the validator's message and gives 0.
float Numero(std::string_view texto);
// The number truncated toward zero to a 32-bit integer. Values outside the
// range saturate and a value that is not finite gives 0 (no undefined cast).
std::int32_t Truncado(float valor);
std::int32_t NumeroTruncado(std::string_view texto);

float NumeroDe(const platform::XmlNode& nodo);  // Numero(nombre del nodo, Valor(nodo))
// The same, its messages naming the field `rotulo`, as its page captions it.
float NumeroDe(const platform::XmlNode& nodo, std::string_view rotulo);
// The number of a file's field: "", "0" and "00" give 0; a text that is no number
// (or beyond a float, or too near zero for one) gives 0 and a message naming the
// field and what is wrong with its value.
float Numero(std::string_view campo, std::string_view texto);
// The same, but a figure its entry refuses takes `preset` (what a blank takes: the use's
// preset) where the entry takes it, told.
float NumeroComoVacio(std::string_view campo, std::string_view texto, float preset);
// The same for a whole-number field: a fraction or an exponent is told, naming the
// field, and its value's whole part taken.
std::int32_t NumeroTruncado(std::string_view campo, std::string_view texto);

// A number of a file's field held to a quantity of the parameter catalogue, as
// the fields with a key are read; shows nothing. "", "0" and "00" give 0; a text
// that is no finite number, or a value outside the quantity's range, gives its
// default, and `aviso` tells it, naming the field, what is wrong and the value
// taken (empty when the text was taken as it stands). With `sustituto` (what a blank takes:
// the use's preset), a refused text takes it instead of the default, where the entry takes it.
float NumeroEnRango(std::string_view campo, std::string_view texto, const TFunBas::Parametro& p, std::string& aviso,
                    std::optional<float> sustituto = {});
// The quantity of the entry a field of the project file is typed in (its element's name),
// which bounds the field when read; nullptr for a field no entry bounds (a code, a mark).
const TFunBas::Parametro* EntradaDeCampo(std::string_view elemento);
// How every message of the reader names a field of the file: the caption its page shows it by
// (with its group where the caption alone is ambiguous), else the element's name.
std::string NombreDeCampo(std::string_view elemento);
// A figure a file leaves blank (present, "name=\"\""): no save writes one, so it is told, naming
// the field `rotulo`, and taken as `preset` (the use's, where the field has one) when its entry `p`
// takes it, else as 0, or the entry's default where the entry has no 0.
float NumeroVacio(const std::string& rotulo, const TFunBas::Parametro* p, std::optional<float> preset = {});
// The elements EntradaDeCampo bounds by name (not by family), in its order.
std::vector<std::string_view> CamposConEntrada();
// The same, the message shown: how a field with the quantity of an entry is read.
float NumeroDeEntrada(std::string_view campo, std::string_view texto, const TFunBas::Parametro& p);
// How the imports write a quantity in a message: "1,5 W/m2K", "3" (no blank before an
// empty unit), and its range, "entre 0 y 10 W/m2K" (open at one end, by its finite end
// alone: "en el rango de 0 € en adelante").
std::string ConUnidad(double valor, const TFunBas::Parametro& p);
std::string TextoRango(const TFunBas::Parametro& p);
// The lengths of the imports: the catalogue's "Long", but a length that cannot be taken
// is 0 (no such element), never the entry's 50 m.
const TFunBas::Parametro& LongitudImportada();
// A material's vapour resistance factor (mu), which the condensation check multiplies by its thickness.
const TFunBas::Parametro& FactorVapor();
std::int32_t TruncadoDe(const platform::XmlNode& nodo);  // NumeroTruncado(Valor(nodo))
// The same, its messages naming the field `rotulo`, as its page captions it.
std::int32_t TruncadoDe(const platform::XmlNode& nodo, std::string_view rotulo);

// The number an imported text begins with, as the importers read their numbers: "20 m2"
// is 20, "3,5" is 3.5, one beyond a double is infinite; nullopt when it begins with no
// number ("abc", "nan").
// A number typed by a person ("1.200", which may be read two ways) gives nullopt, and
// `motivo`, when given, says how to write it.
std::optional<double> NumeroInicial(std::string_view texto, std::string* motivo = nullptr);
// The start of a file's text for a message (a damaged file's value can be any length):
// its first 100 bytes, cut between characters, and "..." when there was more.
std::string Corta(std::string_view texto);

// A coded text: compared exactly, case included, first equal entry wins.
struct Opcion {
  std::string_view texto;
  int codigo;
};
// Sets `codigo` and returns true when `texto` is in the list; otherwise leaves it.
bool Elige(std::span<const Opcion> opciones, std::string_view texto, std::int32_t& codigo);

// Airtightness level of an unconditioned space ("renovh=0." 0 ... "renovh=10" 4).
std::span<const Opcion> OpcionesEstanquidad();
// Orientation of an unconditioned space's enclosure ("Norte" 0 ... "Este" 5).
std::span<const Opcion> OpcionesOrientacion();

// Strict integer: the whole text must be an integer (blanks around allowed).
std::optional<std::int32_t> EnteroEstricto(std::string_view texto);
// The altitude as written: a whole number in any writing of numbers.
std::optional<std::int32_t> CotaDeTexto(std::string_view texto);

// Dates are read and written by the one reader of `platform/Dates.h`.
using Fecha = platform::Date;

// Messages of the strict conversions, as the platform library worded them.
std::string TextoEnteroNoValido(std::string_view texto);  // "'%s' no es un número entero válido"
std::string TextoFechaNoValida(std::string_view texto);   // "'%s' no es una fecha válida"

}  // namespace lector

#include <variant>

namespace lector {

// One row of a section table: element name -> field of record R. The field's
// type names the conversion: text as stored, number (single precision), or
// number truncated toward zero to a 32-bit integer.
template <class R>
struct Campo {
  const char* elemento;
  std::variant<std::string R::*, float R::*, std::int32_t R::*> destino;
};

// Reads every row of `tabla` from the children of `padre`, in table order; `rotulo`, given an
// element, names its field in the messages (empty: the element's own caption).
template <class R, class Tabla, class Rotulo>
void LeeCampos(const platform::XmlNode& padre, const Tabla& tabla, R& registro, const Rotulo& rotulo) {
  for (const Campo<R>& c : tabla) {
    const platform::XmlNode n = padre.child(c.elemento);
    if (auto* t = std::get_if<std::string R::*>(&c.destino))
      registro.*(*t) = Valor(n);
    else if (auto* f = std::get_if<float R::*>(&c.destino))
      registro.*(*f) = NumeroDe(n, rotulo(c.elemento));
    else
      registro.*(std::get<std::int32_t R::*>(c.destino)) = TruncadoDe(n, rotulo(c.elemento));
  }
}
template <class R, class Tabla>
void LeeCampos(const platform::XmlNode& padre, const Tabla& tabla, R& registro) {
  LeeCampos(padre, tabla, registro, [](const char*) { return std::string(); });
}

}  // namespace lector

#include <vector>

namespace lector {

// Values of the file that were out of range and corrected or skipped; the
// open routine shows them together in one message.
using Avisos = std::vector<std::string>;
void Avisa(Avisos& avisos, std::string texto);  // once per text

// While one lives, what the numbers of a file's fields have to say (Numero, NumeroDe,
// TruncadoDe) goes to `avisos`, each text once, and no message box is shown for it.
class AvisosDeCampos {
 public:
  explicit AvisosDeCampos(Avisos& avisos);
  ~AvisosDeCampos();
  AvisosDeCampos(const AvisosDeCampos&) = delete;
  AvisosDeCampos& operator=(const AvisosDeCampos&) = delete;

 private:
  Avisos* anterior_;
};

// Elige on the value of a file's element: a text that is none of the options is
// told, naming the field by `nombre` (the page's caption; the element's name when
// empty), and the field keeps its value (the default); a missing or empty one keeps
// it silently.
void EligeCampo(std::span<const Opcion> opciones, const platform::XmlNode& nodo, std::int32_t& codigo, Avisos& avisos,
                std::string_view nombre = {});
// The same for a field kept as its text: `texto` is one of `opciones` (compared
// exactly) or keeps its value, with the message.
void EligeTexto(std::span<const std::string_view> opciones, std::string_view campo, const std::string& leido,
                std::string& texto, Avisos& avisos);
std::string TextoOpcionDesconocida(std::string_view campo, std::string_view leido, std::string_view queda);

// A field of record R kept as its text, and the texts it may hold.
template <class R>
struct CampoOpciones {
  const char* nombre;  // how the messages name it: the caption a user knows, else its element
  std::string R::*campo;
  std::span<const std::string_view> opciones;
};

// After the fields were read: each one whose text is none of its options takes its value in
// `defecto` again, and the user is told which field held what. An empty text (a field the
// file leaves blank, or a version without it) stays as read.
template <class R, class Tabla>
void ValidaOpciones(const Tabla& tabla, const R& defecto, R& registro, Avisos& avisos) {
  for (const CampoOpciones<R>& c : tabla) {
    const std::string leido = registro.*c.campo;
    if (leido.empty()) continue;
    registro.*c.campo = defecto.*c.campo;
    EligeTexto(c.opciones, c.nombre, leido, registro.*c.campo, avisos);
  }
}

}  // namespace lector
