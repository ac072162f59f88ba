/*
 * Turns a building's calculation record into a table of ready-formatted text that sets each
 * indicator beside its reference value. LlenaTabla takes per-m2 figures, scales them to the floor
 * area when totals are asked for, and writes the cells at fixed row numbers. TextoExportacion
 * serialises that finished table without recalculating anything, and NombreExportacion settles the
 * file name for it. LeeCelda and ClaseLetra go the other way, from cell text back to a number or a
 * class. The functions keep no state here between calls, so a change of unit or building needs a
 * new LlenaTabla.
 */
#include "results/TablaReferencia.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/contabilidad/Calificacion.h"
#include "engine/contabilidad/Indicadores.h"
#include "engine/contabilidad/Letras.h"
#include "model/DatosGenerales.h"
#include "platform/Numbers.h"

namespace resultados {

namespace {

namespace M = MensualBC;
namespace R = ReferenciaBC;

std::string Coma(float v, int decimales) { return platform::formatFixed(static_cast<double>(v), decimales, ','); }

// Fixed notation on five significant digits and one decimal; one with more than five
// digits before the point is written as a power of ten ("1,2346E+05").
std::string CincoCifras(float v) {
  return platform::formatNumber(static_cast<double>(v), {.notation = platform::NumberFormat::Notation::Significant,
                                                         .decimals = 1,
                                                         .precision = 5,
                                                         .separator = ',',
                                                         .scientificWhenWide = true,
                                                         .trimMantissa = false,
                                                         .plusSign = true,
                                                         .exponentDigits = 2});
}

}  // namespace

// Rows 6 and 13 are never assigned and stay blank, separating demand, emissions and primary
// energy. The row numbers are literals, so moving one shifts the screen table and the export
// together.
TablaObjetoReferencia LlenaTabla(const BaseCalculo& bc, const DatosGenerales& dg, const EntradaTabla& e) {
  TablaObjetoReferencia t;  // every string starts empty
  // Multiplies only the displayed figures: with an area of 100, a demand of 30 per m2 reads
  // "3000,0" in totals mode and "30,0" otherwise.
  const float f = e.totales ? e.area : 1.0f;
  const auto& ref = bc.ValoresReferencia;
  auto ano = [&](int n) { return bc.Mes(n)[0]; };
  auto titulo = [&](const char* base, const char* unidad) {
    return std::string(base) + " (" + unidad + (e.totales ? "" : "/m2") + ")";
  };
  t[0] = {"Indicador Energético", "Edif. Objeto", "Edif. Referencia", "Índice", "Calificación"};
  auto pon = [&](int fila, const char* base, const char* unidad, float objeto, float referencia) {
    auto& c = t[static_cast<std::size_t>(fila)];
    c[0] = titulo(base, unidad);
    c[1] = Coma(objeto * f, 1);
    c[2] = Coma(referencia * f, 1);
    // This test comes before the division, so a reference that cannot be rated gives two dashes
    // instead of an infinite or undefined index.
    if (engine::contabilidad::ReferenciaCalificable(referencia)) {
      // The quotient uses the unscaled values, so index and letter are the same in both modes: 30
      // against 40 gives "0,75" even when the cells read "3000,0" and "4000,0".
      const float indice = objeto / referencia;
      c[3] = Coma(indice, 2);
      // The letter comes from the unrounded index, so near a class limit it can differ from what
      // the two printed decimals suggest: 0.996 prints as "1,00".
      c[4] = engine::contabilidad::LetraIndice(indice);
    } else {
      c[3] = c[4] = "-";
    }
  };
  auto ref_ = [&](int k) { return ref[static_cast<std::size_t>(k)]; };

  pon(1, "Demanda calefacción", "kWh", ano(M::DemandaCalefaccion), ref_(R::DemandaCalefaccionRef));
  pon(2, "Demanda refrigeración", "kWh", ano(M::DemandaRefrigeracion), ref_(R::DemandaRefrigeracionRef));
  const float acs = engine::contabilidad::DemandaACSAnual(bc);
  // The same demand fills both columns, so there is nothing to compare and the row carries no
  // index or letter.
  t[3] = {titulo("Demanda ACS", "kWh"), Coma(acs * f, 1), Coma(acs * f, 1), "-", "-"};
  // Guards the division in the next row; a NaN fails the first comparison and an infinity the
  // second.
  const bool conVEII = dg.VEII > 0.0f && std::isfinite(dg.VEII);
  // The reference is the object's lighting scaled by VEIIMax / VEII: 20 per m2 with a VEII of 2
  // and a VEIIMax of 4 gives 40.
  t[4] = {titulo("Energía iluminación", "kWh"), Coma(e.iluminacion * f, 1),
          conVEII ? Coma(e.iluminacion * dg.VEIIMax / dg.VEII * f, 1) : "-", "-", "-"};
  // The fans' electricity is per m2 in both modes; no area, no figure.
  const float ventilacion = e.area > 0.0f ? ano(M::ElecVentilacion) / e.area : 0.0f;
  t[5] = {"Energía ventilación (kWh)", CincoCifras(ventilacion), Coma(0.0f, 1), "-", "-"};

  // The globals a tertiary building is rated on, as its certificate gives them.
  const float s1 = engine::contabilidad::EmisionesGlobalesTerciario(bc);
  const float s2 = engine::contabilidad::EPGlobalTerciario(bc);
  pon(7, "Emisiones Calefacción", "kgCO2", ano(M::EmisionesCalefaccion), ref_(R::EmisionesCalefaccionRef));
  pon(8, "Emisiones Refrigeración", "kgCO2", ano(M::EmisionesRefrigeracion), ref_(R::EmisionesRefrigeracionRef));
  pon(9, "Emisiones ACS", "kgCO2", ano(M::EmisionesACS), ref_(R::EmisionesACSRef));
  pon(10, "Emisiones Iluminación", "kgCO2", ano(M::EmisionesIluminacion), ref_(R::EmisionesIluminacionRef));
  // The fans are booked within heating (October to May) and cooling (June to September):
  // their rows give no figure of their own, so the rows add up to the total.
  const auto ventiladores = [&](int fila, const std::string& base, const char* unidad) {
    t[static_cast<std::size_t>(fila)] = {titulo(base.c_str(), unidad), "-", "-", "-", "-"};
  };
  ventiladores(11, "Emisiones Ventilación", "kgCO2");
  pon(12, "Emisiones Totales", "kgCO2", s1, ref_(R::EmisionesTotalesRef));
  const char* ep = "Energía primaria no renovable ";
  const std::string n[6] = {std::string(ep) + "Calefacción", std::string(ep) + "Refrigeración",
                            std::string(ep) + "ACS",         std::string(ep) + "Iluminación",
                            std::string(ep) + "Ventilación", std::string(ep) + "Totales"};
  pon(14, n[0].c_str(), "kWh", ano(M::EPNoRCalefaccion), ref_(R::EPNoRenCalefaccionRef));
  pon(15, n[1].c_str(), "kWh", ano(M::EPNoRRefrigeracion), ref_(R::EPNoRenRefrigeracionRef));
  pon(16, n[2].c_str(), "kWh", ano(M::EPNoRACS), ref_(R::EPNoRenACSRef));
  pon(17, n[3].c_str(), "kWh", ano(M::EPNoRIluminacion), ref_(R::EPNoRenIluminacionRef));
  ventiladores(18, n[4], "kWh");
  pon(19, n[5].c_str(), "kWh", s2, ref_(R::EPNoRenTotalRef));
  return t;
}

std::string TextoExportacion(const TablaObjetoReferencia& t) {
  std::string s = "Detalle edificio objeto / referencia;\r\n";
  for (const auto& fila : t) {
    // Five cells are followed by ten empty fields, so a blank row still exports as fifteen
    // semicolons.
    for (int c = 0; c < 15; ++c) {
      if (c < kColumnasTabla) s += fila[static_cast<std::size_t>(c)];
      s += ';';
    }
    s += "\r\n";
  }
  return s;
}

std::filesystem::path NombreExportacion(const std::filesystem::path& elegido) {
  std::string nombre = elegido.filename().string();
  std::string bajo = nombre;
  // The lowercase copy serves only the comparison, so the chosen spelling survives. The unsigned
  // char parameter matters because tolower is undefined for negative values, which accented bytes
  // can be.
  std::transform(bajo.begin(), bajo.end(), bajo.begin(), [](unsigned char ch) { return std::tolower(ch); });
  // The length test must come first, as size() - 4 would wrap round on a shorter name. "Tabla.TXT"
  // is returned unchanged, while "tabla.csv" becomes "tabla.csv.txt".
  if (bajo.size() >= 4 && bajo.compare(bajo.size() - 4, 4, ".txt") == 0) return elegido;
  std::filesystem::path p = elegido;
  p.replace_filename(nombre + ".txt");
  return p;
}

bool LeeCelda(std::string_view texto, float& valor) {
  // The program's own reader: the C library's strtof follows the desktop's locale.
  const auto v = platform::parseDouble(texto);
  // On failure valor keeps its previous content, so callers must check the result before using it.
  if (!v || !std::isfinite(*v)) return false;
  valor = static_cast<float>(*v);
  return true;
}

int ClaseLetra(std::string_view letra) {
  // The size test protects letra[0] from empty text. Lowercase letters and the table's "-" also
  // give -1, while "C" gives 2.
  if (letra.size() != 1 || letra[0] < 'A' || letra[0] > 'G') return -1;
  return letra[0] - 'A';
}

}  // namespace resultados
