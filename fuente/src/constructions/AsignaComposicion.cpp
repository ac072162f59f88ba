/*
 * Turns a database composition into the building's own objects, and back into database layers. On
 * assignment the slot is emptied first, then each child element passes through CapaDeNodo into a
 * `material` that the building takes over or pools, while the resistances add up. U comes last,
 * since it needs the whole sum. The way back formats the stored numbers as text for the database.
 */
#include "constructions/AsignaComposicion.h"

#include "app/AyudasVentana.h"
#include "constructions/ArbolXml.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"

namespace {

// Exact, case-sensitive match: a group name spelled otherwise counts as no wall and its materials
// get "F".
bool EsGrupoMuro(std::string_view g) {
  return g == "Muros_exterior-interior" || g == "Muros_terreno-interior" || g == "Muros_interior-interior";
}

}  // namespace

void AsignaComposicion(Edificio& e, int slot, std::string_view grupo, const std::string& nombre, const NodoXml* base) {
  e.ReiniciaComposicion(slot);
  composicion* c = e.GetComposicion(slot);
  c->Nombre = nombre;
  float R = 0;
  const std::string aplicacion = EsGrupoMuro(grupo) ? "M" : "F";
  if (base)
    for (const NodoXml& h : base->hijos) {
      const Capa capa = CapaDeNodo(h);
      using TFunBas::LeeNumero;
      auto* m = new material(capa[especificacion], LeeNumero(capa[espesor]), LeeNumero(capa[k]), LeeNumero(capa[den]),
                             LeeNumero(capa[cp]), capa[ini], LeeNumero(capa[rterm]), LeeNumero(capa[rvapor]),
                             capa[especificacion], capa[grupo_name], capa[cte] == "cte" ? "SI" : "NO", aplicacion);
      R += ResistenciaCapa(*m);  // the layer's own, before pooling may drop `m`
      e.AnadeMaterial(m, c, MaterialesIguales);
    }
  const float hi = CoeficienteSuperficial(grupo, "hi"), he = CoeficienteSuperficial(grupo, "he");
  // Without layers R stays 0 and the surface coefficients alone give U: hi 10 and he 20 give 1 /
  // (0.1 + 0.05) = 6.67.
  c->U = UDeResistencia(R, he, hi);
}

std::vector<Capa> CapasDeComposicion(const composicion& c) {
  std::vector<Capa> v;
  v.reserve(static_cast<std::size_t>(c.NumCapas()));
  for (int i = 0; i < c.NumCapas(); ++i) {
    const material& m = *c.GetMaterial(i);
    Capa capa;
    capa[grupo_name] = m.Grupo;
    capa[especificacion] = m.Material;
    capa[espesor] = FormatoComa(m.Espesor, 3);
    capa[k] = FormatoComa(m.Conductividad, 3);
    capa[den] = FormatoComa(m.Densidad, 2);
    capa[cp] = FormatoComa(m.CalorEspecifico, 2);
    capa[rvapor] = FormatoComa(m.Resisvidad_relativa_vapor, 2);
    // The resistance the composition's U counts, also for a layer stored without one.
    capa[rterm] = FormatoComa(ResistenciaCapa(m), 3);
    capa[ini] = m.Iniciales;
    // This "cte" or "nocte" is also the name of the material database's part, so a layer can be
    // traced back to its group.
    capa[cte] = m.DeBaseCTE() ? "cte" : "nocte";
    v.push_back(std::move(capa));
  }
  return v;
}
