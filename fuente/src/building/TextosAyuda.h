#pragma once
// The help texts of the building window, as data: the six page topics of the
// toolbar's help, the thermal-bridge topic and the thirteen help boxes. Each
// topic is one line per line of the help panel's text box; a line marked
// `redactada` was written from the facts it has to state, the others are the
// program's fixed wording, blanks, tabs and spellings included.

#include <span>
#include <string>
#include <string_view>

namespace edificio {

struct LineaAyuda {
  std::string_view texto;
  bool redactada;
};

// Topics "Entorno", "Huecos", "Muros", "Cubiertas", "Suelos", "Global" and
// "Puentes Térmicos"; any other name has no lines.
std::span<const LineaAyuda> TemaAyuda(std::string_view tema);

// The help boxes by their button's name ("BitBtn48"...): caption and text.
// Composed texts carry their runs of blanks and no line break.
struct CajaAyuda {
  std::string_view boton;
  std::string_view titulo;
  std::string texto;
};
// Nothing (empty button name) for a button without a help box.
CajaAyuda CajaDeAyuda(std::string_view boton);
std::span<const std::string_view> BotonesCajaAyuda();

// Help pictures, file names under bmp/.
struct BotonImagen {
  std::string_view boton;
  std::string_view clave;  // topic, or the code year as text
};
// Buttons whose handler passes a topic, and the picture of each topic (exact
// comparison; empty for a topic outside the table).
std::span<const BotonImagen> BotonesTemaImagen();
std::string_view ImagenDeTema(std::string_view tema);
// Buttons of the code-year columns and the picture of each year (2019, 2013,
// 1979, 2000; empty for another year).
std::span<const BotonImagen> BotonesAnoCodigo();
std::string_view ImagenDeAnoCodigo(int ano);
// Element-kind pictures: page "Muros", "Cubiertas" or "Suelos", item 0..2.
std::string_view ImagenDeTipologia(std::string_view pagina, int item);
inline constexpr std::string_view kImagenLimitesKq = "Kqlim.bmp";
inline constexpr std::string_view kImagenJuntaMarco = "JuntaMarco.bmp";
// The two reference pictures of the lighting page.
inline constexpr std::string_view kImagenIluminancias = "Iluminancias_minimas.bmp";
inline constexpr std::string_view kImagenLimitesVEEI = "VEEI_limite.bmp";

}  // namespace edificio
