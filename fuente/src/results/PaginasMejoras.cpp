// The tables of the measure pages and the fill of their result labels.

#include "results/PaginasMejoras.h"

#include <algorithm>

#include "funbas/Parametros.h"
#include "platform/Numbers.h"
#include "results/Mejoras.h"

namespace mejoras {

namespace {

// Hand-aligned tables.
// clang-format off
constexpr CajaMedidas kCajas[] = {
    {"GroupBox41", "Aislamiento", PaginaMedidas::Demanda, 16, 72, 969, 169},
    {"GroupBox42", "Huecos", PaginaMedidas::Demanda, 16, 249, 969, 224},
    {"GroupBox3", "Medidas combinadas en demanda", PaginaMedidas::CombDemanda, 24, 96, 953, 425},
    {"GroupBox37", "Calefacción", PaginaMedidas::Equipos, 16, 76, 945, 109},
    {"GroupBox38", "Refrigeración", PaginaMedidas::Equipos, 16, 189, 945, 57},
    {"GroupBox40", "ACS", PaginaMedidas::Equipos, 16, 254, 945, 163},
    // Wider than the other groups: its fourth measure ends past 945.
    {"GroupBox9", "Aporte Fotovoltaico extra ", PaginaMedidas::Equipos, 16, 421, 965, 60},
    {"GroupBox1", "Recuperador de calor (con by-pass) (por vivienda)", PaginaMedidas::Equipos, 16, 485, 945, 60},
};

// The combined rows: boxes 2 pixels above their caption, 6 below it in the last three rows.
constexpr int kFilaComb[] = {77 - 2, 101 - 2, 125 - 2, 157 - 2, 181 - 2, 205 - 2,
                             245 - 2, 269 - 2, 293 - 2, 333 + 6, 357 + 6, 381 + 6};

// Each row gives the slot, the index of its box in kCajas and its place inside that box; some rows
// add a fifth value. The box is known by position alone, so a box put into the middle of kCajas
// would move the cells of all the later ones: index 6 is the photovoltaic group and 7 the heat
// recovery one.
constexpr CeldaMedida kCeldas[] = {
    // "Aislamiento": +20, +40, +60 mm over roofs, walls, floors, all three; the bridges row.
    {3, 0, 232, 32}, {5, 0, 480, 32}, {6, 0, 720, 32},
    {9, 0, 232, 56}, {11, 0, 480, 56}, {12, 0, 720, 56},
    {15, 0, 232, 80}, {17, 0, 480, 80}, {18, 0, 720, 80},
    {21, 0, 232, 104}, {23, 0, 480, 104}, {24, 0, 720, 104},
    {26, 0, 232, 144}, {27, 0, 480, 144}, {29, 0, 720, 144},
    // "Huecos"
    {31, 1, 360, 45}, {32, 1, 608, 45},
    {34, 1, 360, 69}, {35, 1, 608, 69},
    {37, 1, 360, 93}, {38, 1, 608, 93},
    {40, 1, 360, 133}, {41, 1, 608, 133},
    {43, 1, 360, 157}, {44, 1, 608, 157},
    {46, 1, 360, 197}, {47, 1, 608, 197},
    // "Recuperador de calor"
    {48, 7, 112, 34, 73}, {49, 7, 328, 34}, {50, 7, 560, 34},
    // "Medidas combinadas en demanda"
    {61, 2, 384, kFilaComb[0]}, {62, 2, 704, kFilaComb[0]},
    {64, 2, 384, kFilaComb[1]}, {65, 2, 704, kFilaComb[1]},
    {67, 2, 384, kFilaComb[2]}, {68, 2, 704, kFilaComb[2]},
    {70, 2, 384, kFilaComb[3]}, {71, 2, 704, kFilaComb[3]},
    {73, 2, 384, kFilaComb[4]}, {74, 2, 704, kFilaComb[4]},
    {76, 2, 384, kFilaComb[5]}, {77, 2, 704, kFilaComb[5]},
    {79, 2, 384, kFilaComb[6]}, {80, 2, 704, kFilaComb[6]},
    {82, 2, 384, kFilaComb[7]}, {83, 2, 704, kFilaComb[7]},
    {85, 2, 384, kFilaComb[8]}, {86, 2, 704, kFilaComb[8]},
    {88, 2, 384, kFilaComb[9]}, {89, 2, 704, kFilaComb[9]},
    {91, 2, 384, kFilaComb[10]}, {92, 2, 704, kFilaComb[10]},
    {94, 2, 384, kFilaComb[11]}, {95, 2, 704, kFilaComb[11]},
    // "Aporte Fotovoltaico extra ": +5, +1, +10, +3 kW (left to right +1, +3, +5, +10)
    {165, 6, 552, 34}, {166, 6, 112, 34, 73}, {169, 6, 752, 34}, {170, 6, 328, 34},
    // "Calefacción": boiler 75 % and 85 %, heat pump 3 and 3,5
    {167, 3, 336, 32}, {176, 3, 552, 32}, {178, 3, 336, 80}, {179, 3, 552, 80},
    // "Refrigeración"
    {183, 4, 336, 33}, {184, 4, 552, 33},
    // "ACS": solar 60 %, boiler 85 %, solar 70 %, heat pump 3 and 3,5, boiler 75 %
    {192, 5, 328, 79}, {193, 5, 552, 32}, {194, 5, 552, 79}, {195, 5, 328, 128}, {196, 5, 552, 128},
    {198, 5, 328, 32},
};

// Slots that have a result label but no cell in kCeldas. They still appear in kConEtiqueta, so
// their results are worked out like the others. Four of them share one place in the heating box.
constexpr EtiquetaOculta kOcultas[] = {
    {168, 3, 72, 72}, {172, 3, 32, 80}, {174, 3, 32, 80}, {175, 3, 32, 80}, {180, 3, 32, 80},
    {181, 4, 32, 37}, {182, 4, 32, 37}, {197, 5, -112, 21},
};

// Short names that keep the rows of the next table narrow enough to align.
constexpr EstiloTexto C = EstiloTexto::Cabecera;
constexpr EstiloTexto F = EstiloTexto::Fila;
constexpr EstiloTexto N = EstiloTexto::Nota;
// The first number is the box index, as in kCeldas. The headings and notes carry a control name,
// the row captions an empty one. The runs of blanks inside a heading hold its column titles apart,
// so they are part of the layout and must not be trimmed or collapsed.
constexpr TextoCaja kTextos[] = {
    {1, "Label56", "Vidrio                         2,5 W/m2K  (doble b.emisivo)  (coste €)           1,8 W/m2K (d.bajo emisivo <0,03) (coste €)    ", 176, 9, C},
    {1, "Label9", "Marco                         2,2 W/m2K (Madera)  (amort.años)                  1,8 W/m2K (PVC 3 cámaras)   (amort.años)  ", 176, 25, C},
    {1, "Label124", "                                                       0,5                                                             0,25      ", 152, 117, C},
    {1, "Label47", "                                               9 (m3/hm2 100Pa)                                       3 (m3/hm2 100Pa)                    ", 152, 181, C},
    {2, "Label148", "Vidrio                          2,5 W/m2K  (doble b.emisivo) (coste €)                    1,8 W/m2K (d.bajo emisivo <0,03) (coste €)    ", 184, 17, C},
    {2, "Label168", "Marco                                 2,2 W/m2K (Madera)   (amort.años)                       1,8 W/m2K (PVC 3 cám.)   (amort.años)   ", 184, 33, C},
    {2, "Label177", " Permeabilidad                       9 (m3/hm2 100Pa)                                                    3 (m3/hm2 100Pa)", 180, 49, C},
    {3, "Label388", "Rendimiento estacional (sobre PCI)       75%          (coste €)(amort.años)     85%              (coste €)(amort.años)", 106, 16, C},
    {3, "Label389", "SCOP estacional                                  3               (coste €)(amort.años)     3,5                (coste €)(amort.años)                  ", 106, 59, C},
    {4, "Label384", "SEER estacional                              4                 (coste €)(amort.años)      4,5                (coste €)(amort.años)", 114, 15, C},
    {5, "Label6", "Rendimiento estacional (sobre PCI)     75%              (coste €)(amort.años)      85%             (coste €) (amort.años)", 98, 16, C},
    {5, "Label134", "Añaden captadores solares para abastecer           60%             (coste €)(amort.años)      70%             (coste €)(amort.años)", 34, 64, C},
    {5, "Label431", "SCOP estacional                             3                  (coste €)(amort.años)       3,5              (coste €)(amort.años)", 114, 110, C},
    {6, "Label94", "kW pico        +1 kW             (coste €)(amort.años)    +3 kW           (coste €)(amort.años)   +5 kW         (coste €)(amort.años)  +10 kW       (coste €)(amort.años)     ", 10, 15, C},
    {7, "Label16", "Eficiencia térmica  75%                                            84%                (coste €)(amort.años)     93%           (coste €)(amort.años)  ", 18, 15, C},
    {0, "Label123", "      (   =0,04 W/mK)    +20mm aislamiento (coste €) (amort.años)  +40mm aislamiento (coste €)(amort.años)  +60mm aislamiento (coste €)(amort.años)", 76, 8, C},
    {0, "Label42", "Aislamiento continuo (coste €)(amort.años)    Pilares aislados (coste €)(amort.años)   Pilares aisl+aisl hasta el marco (coste €)(amort.años)", 200, 129, C},
    // Lambda: the symbol font the caption was drawn in is not at hand, so the letter itself.
    {0, "Label48", "λ", 108, 8, C},
    {0, "", "Cubiertas", 40, 32, F}, {0, "", "Muros", 40, 56, F}, {0, "", "Suelos", 40, 80, F},
    {0, "", "Cubiertas+Muros+Suelos", 40, 104, F}, {0, "", "Puentes térmicos", 40, 141, F},
    {1, "", "U Vidrio", 40, 45, F}, {1, "", "U Marco", 40, 69, F}, {1, "", "U Vidrio + U Marco", 40, 93, F},
    {1, "", "FS Vidrio", 40, 133, F}, {1, "", "FS Modificado sólo Verano", 40, 157, F},
    {1, "", "Permeabilidad ", 40, 197, F},
    {2, "", "Muros +20mm aislamiento", 8, 77, F}, {2, "", "Muros +40mm aislamiento", 8, 101, F},
    {2, "", "Muros +60mm aislamiento", 8, 125, F}, {2, "", "Cub-Muros +20mm aislamiento", 8, 157, F},
    {2, "", "Cub-Muros +40mm aislamiento", 8, 181, F}, {2, "", "Cub-Muros +60mm aislamiento", 8, 205, F},
    {2, "", "Cub-Muros +20mm aislamiento**", 8, 245, F}, {2, "", "Cub-Muros +40mm aislamiento**", 8, 269, F},
    {2, "", "Cub-Muros +60mm aislamiento**", 8, 293, F}, {2, "", "Cub-Muros +20mm aislamiento*", 8, 333, F},
    {2, "", "Cub-Muros +40mm aislamiento*", 8, 357, F}, {2, "", "Cub-Muros +60mm aislamiento*", 8, 381, F},
    {2, "Label69", "** P.T.Pilares aisl+aisl hasta el marco", 48, 309, N},
    {2, "Label184", "* P.T. aislamiento continuo", 48, 397, N},
    {3, "", "Caldera", 120, 32, F}, {3, "", "Biomasa pellet", 216, 32, F},
    {3, "", "Bomba calor ", 24, 80, F}, {3, "", "Electricidad", 216, 80, F},
    {4, "", "Equipo frío", 32, 33, F}, {4, "", "Electricidad", 216, 33, F},
    {5, "", "Caldera", 32, 32, F}, {5, "", "Biomasa pellet", 216, 32, F},
    {5, "", "de la demanda de ACS", 32, 79, F},
    {5, "", "Bomba calor aire-agua", 32, 128, F}, {5, "", "Electricidad", 224, 128, F},
};

// The order of the items is what RellenaTablaMejoras reads as the kind of data: value and saving
// in pairs, then the two letters. The systems list lacks the demand pair, so its positions are 2
// lower and its last two texts are null. The last number of each row is the position of
// "Calificación CO2", counted from 0: 8 in the full lists and 6 in the systems one.
constexpr TipoDatos kTipos[] = {
    {"RGTipoDatosMejoraDemanda", 16, 24, 969, 5,
     {"Demanda (kWh/m2 año)", "Ahorros demanda %", "Energ.final (kWh/m2 año)", "Ahorros energ.final %",
      "Energ.prim.No renov (kWh/m2 año)", "Ahorros energ.prim.No renov%", "Emisiones (kgCO2/m2 año)",
      "Ahorros emisiones CO2 %", "Calificación CO2", "Calif.Energ.prim.No renov"}, 8},
    {"RGTipoDatosMejoraDemandaComb", 24, 29, 953, 5,
     {"Demanda (kWh/m2 año)", "Ahorros demanda %", "Energ.final (kWh/m2 año)", "Ahorros energ.final %",
      "Energ.prim.No renov (kWh/m2 año)", "Ahorros energ.prim.No renov %", "Emisiones (kgCO2/m2 año)",
      "Ahorros emisiones CO2 %", "Calificación CO2", "Calif.Energ.prim.No renov"}, 8},
    {"RGTipoDatosMejoraSistema", 16, 24, 945, 4,
     {"Energ.final (kWh/m2 año)", "Ahorros energ.final %", "Energ.prim.No renov (kWh/m2 año)",
      "Ahorros energ.prim.No renov %", "Emisiones (kgCO2/m2 año)", "Ahorros emisiones CO2 %", "Calificación CO2",
      "Calif.Energ.prim.No renov", nullptr, nullptr}, 6},
    {"RGTipoDatosMejoraDemandaSistemaCombi", 16, 21, 953, 5,
     {"Demanda (kWh/m2 año)", "Ahorros demanda %", "Energ.final (kWh/m2 año)", "Ahorros energ.final %",
      "Energ.prim.No renov (kWh/m2 año)", "Ahorros energ.prim.No renov %", "Emisiones (kgCO2/m2 año)",
      "Ahorros emisiones CO2 %", "Calificación CO2", "Calif.Energ.prim.No renov"}, 8},
};

// The 70 slots of kCeldas and the 8 of kOcultas, in strictly ascending order. RellenaTablaMejoras
// walks them with a single cursor: a slot placed after a higher one would never be matched, and
// its cell and all the later ones would stay empty. A new cell needs its slot here too.
constexpr int kConEtiqueta[] = {
    3, 5, 6, 9, 11, 12, 15, 17, 18, 21, 23, 24, 26, 27, 29, 31, 32, 34, 35, 37, 38, 40, 41, 43, 44, 46,
    47, 48, 49, 50, 61, 62, 64, 65, 67, 68, 70, 71, 73, 74, 76, 77, 79, 80, 82, 83, 85, 86, 88, 89, 91, 92,
    94, 95, 165, 166, 167, 168, 169, 170, 172, 174, 175, 176, 178, 179, 180, 181, 182, 183, 184, 192, 193, 194,
    195, 196, 197, 198,
};
// clang-format on

enum class Mostrar { Nada, Numero, LetraCO2, LetraEP };

// The values, savings and ratings of the result table all pass through here, so they share one
// format; the costs have their own in TextoCoste.
std::string Numero(float v, char sep) { return platform::formatSignificant(static_cast<double>(v), 5, 2, sep); }

}  // namespace

// These views point at constant tables of static storage, so they stay valid for the whole run and
// callers need not copy them.
std::span<const CajaMedidas> CajasMedidas() { return kCajas; }
std::span<const CeldaMedida> CeldasMedidas() { return kCeldas; }
std::span<const EtiquetaOculta> EtiquetasOcultas() { return kOcultas; }
std::span<const TextoCaja> TextosCajas() { return kTextos; }
std::span<const TipoDatos> TiposDatos() { return kTipos; }
std::span<const int> RanurasConEtiqueta() { return kConEtiqueta; }

// Gives the colour of a rating from green for A to red for G. When it returns false, `color` is
// left as it was, and the fill of the table relies on that.
bool ColorLetra(std::string_view letra, Rgb& color) {
  static constexpr Rgb kColores[] = {{0, 255, 0},   {77, 255, 0}, {178, 255, 0}, {255, 255, 0},
                                     {255, 178, 0}, {255, 76, 0}, {255, 0, 0}};
  // The length is tested first, since an empty text has no first character to read. Past this test
  // the difference from 'A' is 0 to 6 and fits the seven colours: 'D' gives 3, yellow.
  if (letra.size() != 1 || letra[0] < 'A' || letra[0] > 'G') return false;
  color = kColores[letra[0] - 'A'];
  return true;
}

// Works in two steps: the key and the item chosen on its page settle which series is shown and
// how, then one pass over the slots writes text and colour. A result with `rellena` false means
// that the labels are not to be touched. The cells come out in the order of RanurasConEtiqueta,
// with the building's own figure apart in `base`.
TablaResultados RellenaTablaMejoras(const EstudioModificaciones& e, std::string_view clave, const ItemsTipoDatos& items,
                                    std::uint64_t huella, char separador) {
  TablaResultados t;
  // The kind of data: 0-7 a value (even) or its change (odd) of demand, final energy,
  // primary energy, emissions; 8 and 9 the letters.
  int tipo = -1;
  // The systems list begins at final energy, so 2 is added to reach the common numbering: its item
  // 0 becomes 2 and its item 6 becomes 8, the CO2 letter. A negative choice must stay -1, because
  // adding 2 would turn it into 1, the demand savings. The "Solo..." keys match none of these and
  // also leave -1.
  if (clave == "TodoDemanda")
    tipo = items.demanda;
  else if (clave == "CombDemanda")
    tipo = items.combDemanda;
  else if (clave == "CombDemandaSistema")
    tipo = items.demandaSistema;
  else if (clave == "TodoSistema")
    tipo = items.sistema < 0 ? -1 : items.sistema + 2;
  Mostrar mostrar = tipo >= 0 && tipo <= 7 ? Mostrar::Numero : Mostrar::Nada;
  // The rating can be asked for by an item or by the key itself; the "Solo..." keys need no chosen
  // item.
  if (tipo == 8 || clave == "SoloValorCalificacionCO2" || clave == "SoloLetraCalificacionCO2")
    mostrar = Mostrar::LetraCO2;
  if (tipo == 9 || clave == "SoloValorCalificacionEP" || clave == "SoloLetraCalificacionEP") mostrar = Mostrar::LetraEP;
  // "CombSistema" has no kind of data: the labels keep what they show.
  if (mostrar == Mostrar::Nada) return t;
  t.rellena = true;

  // The order has to follow the pairs of the kinds, as half the kind is the index: kind 5 gives 2,
  // primary energy, and being odd it shows the saving.
  const EstudioModificaciones::Numeros* valores[] = {&e.DemandaTotal, &e.EnergiaFinalTotal, &e.EnergiaPrimariaTotal,
                                                     &e.EmisionesTotal};
  const bool co2 = mostrar == Mostrar::LetraCO2;
  // `valores` is indexed only for a number, where the kind is known to be 0 to 7; the letters take
  // the series that belongs to their rating.
  const EstudioModificaciones::Numeros& serie = mostrar == Mostrar::Numero ? *valores[tipo / 2]
                                                : co2                      ? e.EmisionesTotal
                                                                           : e.EnergiaPrimariaTotal;
  // In number mode this is bound to the primary energy letters but not read.
  const EstudioModificaciones::Textos& letras = co2 ? e.LetraEmisionesTotal : e.LetraEnergiaPrimariaTotal;
  const bool cambio = mostrar == Mostrar::Numero && tipo % 2 == 1;
  const bool soloLetra = clave == "SoloLetraCalificacionCO2" || clave == "SoloLetraCalificacionEP";
  const bool soloValor = clave == "SoloValorCalificacionCO2" || clave == "SoloValorCalificacionEP";
  // Slot 1 is the building as it stands, against which the measures in the other slots are
  // compared. The series must reach slot NumRanurasMejora - 1, as the loop indexes them with no
  // size test of its own.
  const float base = serie[1];

  // One cell for each entry of kConEtiqueta, at the same index, so the caller can pair both lists
  // by position.
  t.celdas.resize(std::size(kConEtiqueta));
  std::size_t siguiente = 0;
  // Lives outside the loop, so it carries over from slot to slot: when ColorLetra refuses a
  // letter, the cell starts from the colour of the last slot that set one.
  Rgb actual = kBlanco;
  for (int s = 1; s < NumRanurasMejora; ++s) {
    const auto k = static_cast<std::size_t>(s);
    CeldaResultado c;
    if (!RanuraVigente(e, s, huella)) {
      // Never shown as the building's: not evaluated, not run to its end, or stale.
      c.texto = "-";
      // Set on the cell alone; `actual` is not changed by a slot that has no valid result.
      c.color = kBlanco;
    } else if (mostrar == Mostrar::Numero) {
      if (s == 1) {
        // Only the building's own cell carries the unit. It shows the absolute figure even when
        // savings are chosen, since its saving against itself would be 0. Kinds 6 and 7 are
        // emissions, the lower ones energy.
        c.texto = Numero(base, separador) + (tipo >= 6 ? " kgCO2/m2 año" : " kWh/m2 año");
        actual = kBlanco;
      } else if (!cambio) {
        c.texto = Numero(serie[k], separador);
        // Silver marks a measure that makes the figure worse; an equal one stays white.
        actual = serie[k] > base ? kPlata : kBlanco;
      } else if (base == 0.0f) {
        // With a zero base there is no percentage to give, and the division below would yield
        // infinity or not a number.
        c.texto = "-";
        actual = kBlanco;
      } else {
        // The items are savings: a measure that lowers the figure reads positive, one that
        // raises it negative (and silver).
        const float d = static_cast<float>((base - static_cast<double>(serie[k])) * 100.0 / base);
        // With a base of 80, a measure that reaches 60 reads 25 and one that rises to 100 reads
        // -25.
        c.texto = Numero(d, separador);
        // The sign is taken from the number and not from its text, so a rise too small to show in
        // the rounded figure is still silver.
        actual = d < 0 ? kPlata : kBlanco;
      }
      c.color = actual;
    } else {
      const std::string& letra = letras[k];
      const std::string valor = Numero(serie[k], separador);
      // The "SoloLetra" keys show the letter, the "SoloValor" keys the figure, and any other
      // choice both with a blank between.
      c.texto = soloLetra ? letra : soloValor ? valor : letra + " " + valor;
      ColorLetra(letra, actual);
      // Has to come after ColorLetra, so that a measure worse than the building is silver whatever
      // its letter. For slot 1 the comparison is with itself and the letter's colour stays.
      if (serie[k] > base) actual = kPlata;
      c.color = actual;
    }
    // Copied before the next statement, which may move the cell's text away.
    if (s == 1) t.base = c;
    // The cursor's bound is tested first because it stands past the end once slot 198, the last
    // with a label, is stored. Slots without a label are worked out and dropped here.
    if (siguiente < std::size(kConEtiqueta) && kConEtiqueta[siguiente] == s) t.celdas[siguiente++] = std::move(c);
  }
  return t;
}

std::string TextoCoste(float valor, char separador) {
  std::string t = TFunBas::FormatoGeneral(static_cast<double>(valor));
  // Either decimal sign is replaced, so the result does not depend on which one the formatter
  // wrote: "1234.5" becomes "1234,5" for a comma.
  for (char& ch : t)
    if (ch == ',' || ch == '.') ch = separador;
  return t;
}

// Counting starts at index 1, so the series must hold at least one element. Slot 1 is counted if
// it is flagged, unlike in MedidasElegidas, which begins at 2.
int CuentaSeleccionadas(const EstudioModificaciones::Numeros& seleccion) {
  // Only a flag of exactly 1 is a selection, as for the run: a stray 2 or 0.5 read from a
  // file neither warns nor runs.
  return static_cast<int>(std::count(seleccion.begin() + 1, seleccion.end(), 1.0f));
}

}  // namespace mejoras
