/*
 * Holds an imported building to what the project file keeps, changing it in place and telling in
 * avisos what it alters. Measures of types past a group's count are zeroed in every zone; zone 0's
 * sums and the daily water litres are capped, and windows are then removed from the end until
 * their area fits. Zone fields are reached through the pointers MedidasZona returns, and the caps
 * are the maximo of TFunBas parameters.
 */
#include "project/LimitesImportacion.h"

#include <cmath>
#include <map>

#include "funbas/Parametros.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/Huecos.h"
#include "model/Recinto.h"
#include "platform/Numbers.h"

namespace lector {

namespace {

// The key must be one BuscaParametro finds, as its result is dereferenced at once.
const TFunBas::Parametro& Clave(std::string_view clave) { return *TFunBas::BuscaParametro(clave); }

// The groups as the envelope pages name them.
std::string_view NombreGrupo(std::string_view grupo) {
  static constexpr std::pair<std::string_view, std::string_view> kNombres[] = {
      {"CubiertasHz", "cubierta horizontal"}, {"CubiertasIncl", "cubierta inclinada"},
      {"CubiertasOtras", "otras cubiertas"},  {"MurosExt", "muro exterior"},
      {"MurosOtros", "otros muros"},          {"SuelosTerreno", "suelo al terreno"},
      {"SuelosOtros", "otros suelos"}};
  for (const auto& [g, n] : kNombres)
    if (g == grupo) return n;
  // A group missing from the table is shown under its own key; the view returned is then the
  // caller's text, which must outlive it.
  return grupo;
}

std::string Tipos(int n) { return std::to_string(n) + (n == 1 ? " tipo" : " tipos"); }

// A figure made of figures each within its range: past the range's end it takes the end.
void Acota(float& valor, const TFunBas::Parametro& p, const std::string& que, Avisos& avisos) {
  // Infinity and NaN fail this test and take the maximum too. There is no lower check, so a
  // negative figure stays.
  if (std::isfinite(valor) && valor <= p.maximo) return;
  Avisa(avisos, que + " suma " + ConUnidad(valor, p) + ", más de " + ConUnidad(p.maximo, p) +
                    ", lo que admite el proyecto: se toma " + ConUnidad(p.maximo, p) + "; revíselo.");
  valor = p.maximo;
}

double AreaHuecos(const Edificio& e) {
  double total = 0;
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    const double unidad = static_cast<double>(h.Ancho_m) * h.Alto_m;
    for (const ColumnaHuecos& c : h.Columnas) total += unidad * c.NumVentanas();
  }
  return total;
}

}  // namespace

float MaximoAreaHuecos() { return Clave("Area").maximo; }

void DescartaTiposSobrantes(Edificio& e, const Construccion& c, Avisos& avisos) {
  // Group -> the first type beyond its count that held anything.
  std::map<std::string, std::pair<int, int>> descartados;
  for (int z = 0; z < e.NumRecintos(); ++z)
    for (const MedidaZona& m : MedidasZona(*e.GetRecinto(z))) {
      // It is -1 when the group has no types, so that even type 0 is dropped.
      const int ultimo = c.*m.ultimoTipo;
      if (m.tipo <= ultimo || *m.valor == 0.0f) continue;
      *m.valor = 0.0f;
      auto [it, nuevo] = descartados.try_emplace(m.grupo, m.tipo, ultimo);
      // The lowest type over all zones is kept: with last index 1, data in types 3 and 2 leave 2,
      // told as "tipo 3" of a building with "2 tipos".
      if (!nuevo) it->second.first = std::min(it->second.first, m.tipo);
    }
  for (const auto& [grupo, d] : descartados)
    Avisa(avisos,
          "Hay datos del tipo " + std::to_string(d.first + 1) + " de " + std::string(NombreGrupo(grupo)) +
              (d.second < 0 ? " y el edificio no tiene ninguno" : " y el edificio tiene " + Tipos(d.second + 1)) +
              ": se descartan los datos de los tipos que no tiene, que el proyecto no guarda.");
}

void AcotaImportado(Edificio& e, Avisos& avisos) {
  const TFunBas::Parametro& area = Clave("Area");
  const TFunBas::Parametro& longitud = Clave("Long");
  Recinto& z = *e.GetRecinto(0);
  // Each named as the project reader names it: by its page's caption.
  const auto campo = [](const std::string& rotulo) { return "El campo '" + rotulo + "'"; };
  for (const MedidaZona& m : MedidasZona(z)) Acota(*m.valor, m.perimetro ? longitud : area, campo(m.rotulo), avisos);
  Acota(z.Suelo_habitable_m2, area, campo(NombreDeCampo("Suelo_habitable_m2")), avisos);
  Acota(z.Volumen_total_m3, Clave("Volumen"), campo(NombreDeCampo("Volumen_total_m3")), avisos);
  // A copy: the capped litres reach the building only through SetDatosGenerales below.
  DatosGenerales dg = e.GetDatosGenerales();
  Acota(dg.ConsumoAgua_litros_dia, Clave("Consumo_agua_litros_dias"), campo(NombreDeCampo("ConsumoAgua_litros_dia")),
        avisos);
  e.SetDatosGenerales(dg);

  // The windows: the last ones go until the rest fit.
  const double total = AreaHuecos(e);
  double exceso = total - MaximoAreaHuecos();
  // Written as a negation so that a NaN total also leaves the windows alone.
  if (!(exceso > 0)) return;
  long long quitadas = 0;
  for (int g = e.NumHuecos() - 1; g >= 0 && exceso > 0; --g) {
    Huecos& h = *e.GetHuecos(g);
    const double unidad = static_cast<double>(h.Ancho_m) * h.Alto_m;
    // Windows without area would free nothing, and would divide by zero below.
    if (!(unidad > 0)) continue;
    for (int o = NumColumnasHuecos - 1; o >= 0 && exceso > 0; --o) {
      ColumnaHuecos& c = h.Columnas[static_cast<std::size_t>(o)];
      // With 5 m2 over and windows of 2 m2, ceil(2.5) takes 3 and the excess of -1 ends both
      // loops; a column holding only 2 gives both, and the 1 m2 left passes to the column before.
      const int n = std::min(c.NumVentanas(), static_cast<int>(std::ceil(exceso / unidad)));
      c.Ventanas.resize(static_cast<std::size_t>(c.NumVentanas() - n));
      exceso -= n * unidad;
      quitadas += n;
    }
  }
  Avisa(avisos, "Las ventanas del fichero suman " + ConUnidad(total, area) + ", más de " +
                    ConUnidad(MaximoAreaHuecos(), area) + ", lo que admite el proyecto: se quitan las " +
                    std::to_string(quitadas) + " últimas (de los últimos grupos de huecos); revíselas.");
}

}  // namespace lector
