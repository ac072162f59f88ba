/*
 * Turns the building's thermal-bridge record into what the page shows and puts the user's choices
 * and typed numbers back into it. A choice goes through EligePuentes, which copies the record,
 * lets AplicaEleccion set the kinds, stores it and then derives the defaults. Typed entries go
 * through Entrada, which validates a text against the value already held and rewrites the text for
 * display. The page reads back through EleccionDe, VistaDe, TextosDe and CargaLongitudes. The
 * functions share the index order of the member-pointer tables, so an index names the same
 * junction or length in the record and in the arrays of texts.
 */
#include "building/PuentesPagina.h"

#include <algorithm>
#include <cmath>

#include "engine/Derivados.h"
#include "engine/demanda/Envolvente.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"

namespace edificio {

namespace {

// Record fields in record order (window jambs first).
constexpr float Construccion::*kPsi[7] = {
    &Construccion::U_L_Puentes_ventanas,         &Construccion::U_L_Puentes_forjados,
    &Construccion::U_L_Puentes_cubiertas,        &Construccion::U_L_Puentes_suelo_exterior,
    &Construccion::U_L_Puentes_esquina_saliente, &Construccion::U_L_Puentes_pilares,
    &Construccion::U_L_Puentes_suelo_terreno};
// Parallel to kPsi: index i must name the same junction in both tables, because the loops walk
// them together and TextosPuentes uses the same index for its two columns.
constexpr float Construccion::*kFi[7] = {
    &Construccion::fi_Puentes_ventanas,         &Construccion::fi_Puentes_forjados,
    &Construccion::fi_Puentes_cubiertas,        &Construccion::fi_Puentes_suelo_exterior,
    &Construccion::fi_Puentes_esquina_saliente, &Construccion::fi_Puentes_pilares,
    &Construccion::fi_Puentes_suelo_terreno};
// Index of the pillar pair in kPsi and kFi, the one entry that GuardaValoresPuentes can skip. It
// has to move if those tables are reordered.
constexpr int kPilares = 5;
// The page validates in this order, so several bad entries give their messages in it.
constexpr int kOrdenValidacion[7] = {1, 4, 2, 3, 0, 5, 6};

// Fixes the order of the twelve-element arrays that Longitudes, PonLongitudes and GuardaLongitudes
// exchange with the page. Reordering it would store lengths under the wrong junction without any
// compile error.
constexpr float Construccion::*kLongitud[kLongitudes] = {&Construccion::Long_pilares_Norte,
                                                         &Construccion::Long_pilares_Oeste,
                                                         &Construccion::Long_pilares_SurOeste,
                                                         &Construccion::Long_pilares_Sur,
                                                         &Construccion::Long_pilares_SurEste,
                                                         &Construccion::Long_pilares_Este,
                                                         &Construccion::Perimetro_forjados,
                                                         &Construccion::Perimetro_cubiertas,
                                                         &Construccion::Longitud_esquinas_sal_menos_ent,
                                                         &Construccion::Perimetro_suelo_ext,
                                                         &Construccion::Perimetro_huecos,
                                                         &Construccion::Perimetro_suelo_terreno};

// Validated under `clave` (a refused text keeps `anterior`) and written back in the page's
// form; the value is the one typed, whatever decimals the page shows.
float Entrada(std::string& texto, const char* clave, int decimales, char separador, float anterior) {
  // The held number is not rounded: 0.64417 with two decimals is returned as typed while the text
  // becomes 0,64.
  const float v = TFunBas::ValidaConservando(texto, clave, anterior);
  texto = TextoCincoCifras(v, decimales, separador);
  return v;
}

// Five significant digits at most, no trailing zeros; scientific beyond five integer digits.
platform::NumberFormat CincoCifrasGenerales(char separador) {
  return {.notation = platform::NumberFormat::Notation::General,
          .precision = 5,
          .separator = separador,
          .scientificWhenWide = true,
          .plusSign = true,
          .exponentDigits = 2};
}

}  // namespace

// Rounds by way of text: the number is formatted to five significant digits and parsed back, so
// 123456 becomes 123460. The '.' here is independent of the page's separator. Zero and non-finite
// values skip the trip, and a text that fails to parse gives back v itself.
double CincoCifras(double v) {
  if (v == 0 || !std::isfinite(v)) return v;
  return platform::parseDouble(platform::formatNumber(v, CincoCifrasGenerales('.'))).value_or(v);
}

// The cut to five digits comes before the fixed decimals, so 1234.56 first becomes 1234.6 and then
// reads 1234.60.
std::string TextoCincoCifras(double v, int decimales, char separador) {
  return platform::formatFixed(CincoCifras(v), decimales, separador);
}

std::string TextoGeneral(double v, char separador) {
  return platform::formatNumber(v, CincoCifrasGenerales(separador));
}

// Inverse of AplicaEleccion. A mode outside 0 to 2, 4 and 5, such as 3, leaves `boton` at -1, and
// applying that choice writes nothing.
EleccionPuentes EleccionDe(const Construccion& c) {
  EleccionPuentes e;
  const int modo = c.Def_Puentes_termicos;
  if (modo >= kNoAislado && modo <= kContinuo) {
    e.boton = 0;
    e.forjados = modo;
  } else if (modo == kDarValores) {
    e.boton = 1;
  } else if (modo == kLider) {
    e.boton = 2;
  }
  e.pilar = c.Def_Puentes_termicos_pilares;
  e.ventanas = c.Def_Puentes_termicos_ventanas;
  e.existenciaPilares = c.Existencia_pilares;
  return e;
}

void AplicaEleccion(const EleccionPuentes& e, Construccion& c) {
  if (e.boton == 0) {
    c.Def_Puentes_termicos = e.forjados;
    if (e.forjados == kContinuo) {
      // Continuous insulation fixes the pillar and jamb kinds, whatever the groups show.
      c.Def_Puentes_termicos_pilares = 1;
      c.Def_Puentes_termicos_ventanas = 1;
      c.Existencia_pilares = 0;
    } else {
      // Existencia_pilares reads the opposite way to its name: 1 stands for a building without
      // pillars, and it is pillar kind 3 that sets it.
      c.Def_Puentes_termicos_pilares = e.pilar;
      c.Def_Puentes_termicos_ventanas = e.ventanas;
      c.Existencia_pilares = e.pilar == 3 ? 1 : 0;
    }
  } else if (e.boton == 1 || e.boton == 2) {
    // Given values and official defaults leave the stored pillar kind alone; only the existence
    // flag and the jamb kind come from the choice. Any non-zero existence is stored as 1.
    c.Def_Puentes_termicos = e.boton == 1 ? kDarValores : kLider;
    c.Existencia_pilares = e.existenciaPilares == 0 ? 0 : 1;
    c.Def_Puentes_termicos_ventanas = e.ventanas;
  }
}

void EligePuentes(Edificio& e, const EleccionPuentes& eleccion) {
  Construccion c = e.GetConstruccion();
  AplicaEleccion(eleccion, c);
  // The record must be stored before the derivation, which works on the building and would
  // otherwise see the previous kinds.
  e.SetConstruccion(c);
  DerivaPuentesTermicos(e);
}

VistaPuentes VistaDe(const Construccion& c) {
  VistaPuentes v;
  const int modo = c.Def_Puentes_termicos;
  const bool tipicos = modo >= kNoAislado && modo <= kContinuo;
  const bool propios = modo == kDarValores || modo == kLider;
  v.forjados = tipicos;
  v.pilar = tipicos && modo != kContinuo;
  v.ventanas = tipicos && modo != kContinuo;
  v.existencia = propios;
  v.editable = modo == kDarValores;
  if (modo == kNoAislado || modo == kAislado)
    v.imagenPilar = c.Def_Puentes_termicos_pilares != 3;
  else if (tipicos || propios)
    v.imagenPilar = c.Existencia_pilares != 1;
  // The pillar width is hidden with continuous insulation and whenever the visible group says
  // there are no pillars. For example, mode 0 with pillar kind 3 has v.pilar true, so both
  // imagenPilar and anchuraPilar end up false.
  v.anchuraPilar = !(modo == kContinuo || (v.pilar && c.Def_Puentes_termicos_pilares == 3) ||
                     (v.existencia && c.Existencia_pilares == 1));
  static constexpr const char* kVentana[3] = {"VentanaSinAislFachada2.bmp", "VentanaAislContinuoMarco2.bmp",
                                              "VentanaNoAislContinuoMarco2.bmp"};
  static constexpr const char* kPilar[3] = {"PilarNoAislado.bmp", "PilarAisladoExterior.bmp",
                                            "PilarAisladoInterior.bmp"};
  // Bounds-checked lookup: pillar kind 3 lies outside the three pictures and gives an empty name
  // instead of reading past the table.
  auto de = [](const char* const* tabla, int n, int i) { return i >= 0 && i < n ? std::string(tabla[i]) : ""; };
  switch (modo) {
    case kNoAislado:
    case kAislado: {
      const std::string f = modo == kNoAislado ? "FrenteForjadoNoAislado" : "FrenteForjadoAislado";
      v.imagenes = {f + "2.bmp", f + "3.bmp", de(kVentana, 3, c.Def_Puentes_termicos_ventanas),
                    de(kPilar, 3, c.Def_Puentes_termicos_pilares), "PuenteTerrenoNormal.bmp"};
      break;
    }
    case kContinuo:
      v.imagenes = {"AislamientoContinuoFachada2.bmp", "AislamientoContinuoFachada3.bmp",
                    "VentanaAislContinuoMarco2.bmp", "PilarAisladoExterior.bmp", "PuenteTerrenoNormal.bmp"};
      break;
    case kDarValores:
    case kLider: {
      const std::string p = modo == kDarValores ? "Particular" : "Lider";
      v.imagenes = {p + "Fachada2.bmp", p + "Fachada3.bmp", p + "Ventana2.bmp", p + "Pilar.bmp", p + "Terreno.bmp"};
      break;
    }
    default: break;
  }
  return v;
}

TextosPuentes TextosDe(const Construccion& c, char separador) {
  // Each column at one count of decimals: the entries' two, or the more a value of the column
  // holds (a default of 0,644 beside 0,62 reads 0,620).
  int dPsi = 2, dFi = 2;
  // The decimals of a column depend on all seven of its values, so this pass has to finish before
  // any text is formatted.
  for (int i = 0; i < 7; ++i) {
    dPsi = std::max(dPsi, platform::decimalsHeld(c.*kPsi[i], 2, 3));
    dFi = std::max(dFi, platform::decimalsHeld(c.*kFi[i], 2, 3));
  }
  TextosPuentes t;
  for (int i = 0; i < 7; ++i) {
    t.psi[i] = platform::formatFixed(c.*kPsi[i], dPsi, separador);
    t.fi[i] = platform::formatFixed(c.*kFi[i], dFi, separador);
  }
  return t;
}

TextosPuentes TextosExactos(const Construccion& c, char separador) {
  TextosPuentes t;
  for (int i = 0; i < 7; ++i) {
    t.psi[i] = platform::formatShortest(c.*kPsi[i], separador);
    t.fi[i] = platform::formatShortest(c.*kFi[i], separador);
  }
  return t;
}

bool GuardaValoresPuentes(TextosPuentes& t, Construccion& c, char separador) {
  // Defaults and derived values are not the user's: storing them again would only round them
  // or, for the pillar factor of 100 without pillars, raise a range message.
  if (c.Def_Puentes_termicos != kDarValores) return false;
  // With Existencia_pilares at 1 both pillar entries are skipped, and their held values survive
  // whatever the texts say.
  const bool pilares = c.Existencia_pilares != 1;
  // All transmittances are validated before the first factor, which keeps the messages grouped by
  // column. A refused entry keeps its old value and the loop goes on.
  for (int i : kOrdenValidacion)
    if (i != kPilares || pilares) c.*kPsi[i] = Entrada(t.psi[i], "Puente", 2, separador, c.*kPsi[i]);
  for (int i : kOrdenValidacion)
    if (i != kPilares || pilares) c.*kFi[i] = Entrada(t.fi[i], "FactorPuente", 2, separador, c.*kFi[i]);
  t = TextosDe(c, separador);  // what is held, each column at one count of decimals
  return true;
}

bool LongitudesFacilitadas(std::string_view modo) { return modo == "Facilitados"; }

std::array<float, kLongitudes> Longitudes(const Construccion& c) {
  std::array<float, kLongitudes> l{};
  for (int i = 0; i < kLongitudes; ++i) l[i] = c.*kLongitud[i];
  return l;
}

void PonLongitudes(const std::array<float, kLongitudes>& l, Construccion& c) {
  for (int i = 0; i < kLongitudes; ++i) c.*kLongitud[i] = l[i];
}

std::array<float, kLongitudes> CargaLongitudes(Edificio& e) {
  Construccion c = e.GetConstruccion();
  // In "Facilitados" the stored lengths are returned untouched; the estimate below would overwrite
  // them.
  if (!LongitudesFacilitadas(c.Longitud_puentes_termicos_modo)) {
    if (c.Longitud_puentes_termicos_modo != "Estimados") {
      // An empty or unknown mode is estimated, so viewing the page never drops the bridges.
      c.Longitud_puentes_termicos_modo = "Estimados";
      e.SetConstruccion(c);
    }
    const CalculoBase* calculo = e.GetCalculoBase();
    // Without a calculation object the wall reduction is taken as 0, so the estimate still runs.
    const float fw = calculo ? calculo->GetBaseCalculo().ParametrosMedida[ParametroBC::ReduccionMuros] : 0.0f;
    engine::demanda::LongitudesPuentesEstimadas(e, fw, TFunBas::FraccionDeduccionHuecos(e));
  }
  // Read again from the building, because the estimates go into its record and the local copy `c`
  // does not have them.
  return Longitudes(e.GetConstruccion());
}

bool GuardaLongitudes(std::array<std::string, kLongitudes>& textos, Construccion& c, char separador) {
  // The estimates are the engine's: nothing typed (or shown) in that mode is stored.
  if (!LongitudesFacilitadas(c.Longitud_puentes_termicos_modo)) return false;
  // Shown without decimals but held as typed: 12.7 stays 12.7 in the record and reads 13.
  for (int i = 0; i < kLongitudes; ++i) c.*kLongitud[i] = Entrada(textos[i], "Long", 0, separador, c.*kLongitud[i]);
  return true;
}

void GuardaForjadoPilar(std::string& forjado, std::string& pilar, Construccion& c, char separador) {
  c.Espesor_forjado = Entrada(forjado, "Forjado", 2, separador, c.Espesor_forjado);
  c.Anchura_pilar = Entrada(pilar, "AnchuraPilar", 2, separador, c.Anchura_pilar);
}

}  // namespace edificio
