// "Cubiertas", "Muros" and "Suelos": each a few groups of element types read
// by position, each type a table of element -> target.

#include <algorithm>
#include <span>

#include "funbas/Envolvente.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"
#include "project/LimitesImportacion.h"

namespace lector {

namespace {

using TFunBas::AreaEnvolvente;
using TFunBas::CampoConstruccion;
using TFunBas::GruposCubiertas;
using TFunBas::GruposMuros;
using TFunBas::GruposSuelos;
using TFunBas::MarcaTipo;
using TFunBas::RotuloEnvolvente;
using TFunBas::RotuloMarca;
using TFunBas::UTipo;
using Grupo = TFunBas::GrupoEnvolvente;

// A choice of a type as the page labels it: its caption, and the type's box ("Nivel estanquidad
// (Otros muros Tipo 2)").
std::string RotuloDeTipo(std::string_view elemento, std::string_view grupo, int k) {
  static constexpr std::pair<std::string_view, std::string_view> kTitulos[] = {
      {"CubiertasOtras", "Otras Cubiertas Tipo "},
      {"MurosOtros", "Otros muros Tipo "},
      {"SuelosOtros", "Otros Suelos Tipo "}};
  // Exact match on the group's element name. k counts from 0 while the caption counts from 1,
  // hence k + 1.
  for (const auto& [g, titulo] : kTitulos)
    if (g == grupo) return NombreDeCampo(elemento) + " (" + std::string(titulo) + platform::formatInt(k + 1) + ")";
  // A group without a title here is named by the field's caption alone, so its message does not
  // tell which type it was.
  return NombreDeCampo(elemento);
}

// Fills type k of group g from one child element. Areas and marks go to enclosure 0,
// transmittances to the building's compositions, the rest to c. Enclosure 0 and the composition of
// each slot must exist already, as both are dereferenced unchecked. An absent number or text
// overwrites its target with 0 or "".
void LeeTipo(const platform::XmlNode& hijo, const Grupo& g, int k, Edificio& e, Construccion& c, Avisos& avisos) {
  Recinto& zona = *e.GetRecinto(0);
  for (const AreaEnvolvente& a : g.areas)
    a.campo(zona, k, a.orientacion) =
        NumeroDe(hijo.child(a.elemento), RotuloEnvolvente(g, a.elemento, k, a.orientacion));
  for (const UTipo& u : g.us)
    e.GetComposicion(u.slots[k])->U = NumeroDe(hijo.child(u.elemento), RotuloEnvolvente(g, u.elemento, k, -1));
  // The element name carries the type number from 1, the array index counts from 0: for k = 1 the
  // element is prefijo + "2Reh" and its value lands in base + 1.
  for (const MarcaTipo& m : g.marcas)
    zona.MarcasRehabilitacion[m.base + k] =
        TruncadoDe(hijo.child(std::string(m.prefijo) + platform::formatInt(k + 1) + "Reh"), RotuloMarca(g, m, k));
  // The two coded kinds differ from the others: a missing, empty or unknown text leaves the code
  // as it was, so c must hold its defaults before reading.
  for (const CampoConstruccion& f : g.construccion) {
    const platform::XmlNode n = hijo.child(f.elemento);
    switch (f.tipo) {
      case CampoConstruccion::Real: f.real(c, k) = NumeroDe(n, RotuloEnvolvente(g, f.elemento, k, -1)); break;
      case CampoConstruccion::Texto: f.texto(c, k) = Valor(n); break;
      case CampoConstruccion::Estanquidad:
        EligeCampo(OpcionesEstanquidad(), n, f.codigo(c, k), avisos, RotuloDeTipo(f.elemento, g.nombre, k));
        break;
      case CampoConstruccion::Orientacion:
        EligeCampo(OpcionesOrientacion(), n, f.codigo(c, k), avisos, RotuloDeTipo(f.elemento, g.nombre, k));
        break;
    }
  }
}

// Types are taken by position, whatever their elements are called; types of the model beyond those
// in the file are left untouched.
void LeeGrupos(const platform::XmlNode& seccion, const std::vector<Grupo>& grupos, Edificio& e, Construccion& c,
               Avisos& avisos) {
  for (const Grupo& g : grupos) {
    const platform::XmlNode nodo = seccion.child(g.nombre);
    // With numTipos 3, five children give a last index of 2, one message and three types read; no
    // children give -1 and the loop does not run.
    const int n = nodo.childCount();
    // The count is an item index of the page's type selector: never past the last type.
    c.*g.ultimoTipo = std::min(n, g.numTipos) - 1;
    if (n > g.numTipos)
      Avisa(avisos, "Se leen solo los " + platform::formatInt(g.numTipos) + " primeros tipos de " + g.nombre + ".");
    for (int k = 0; k < std::min(n, g.numTipos); ++k) LeeTipo(nodo.child(k), g, k, e, c, avisos);
  }
}

}  // namespace

void LeeCubiertas(const platform::XmlNode& talvo, Edificio& e, Construccion& c, Avisos& avisos) {
  const platform::XmlNode sec = talvo.child("Cubiertas");
  // The colour belongs to the whole section, so it is read here and not through the group tables.
  c.NColorCubiertasExt = TruncadoDe(sec.child("NColorCubiertasExt"));
  LeeGrupos(sec, GruposCubiertas(), e, c, avisos);
}

void LeeMuros(const platform::XmlNode& talvo, Edificio& e, Construccion& c, Avisos& avisos) {
  const platform::XmlNode sec = talvo.child("Muros");
  c.NColorMurosExt = TruncadoDe(sec.child("NColorMurosExt"));
  LeeGrupos(sec, GruposMuros(), e, c, avisos);
}

void LeeSuelos(const platform::XmlNode& talvo, Edificio& e, Construccion& c, Avisos& avisos) {
  LeeGrupos(talvo.child("Suelos"), GruposSuelos(), e, c, avisos);
}

}  // namespace lector

namespace lector {

// Lists every area of every type, including types the file did not fill; each entry therefore
// carries its group's ultimoTipo. The entries point into zona, so they are valid only while it
// lives, and writing through them changes it.
std::vector<MedidaZona> MedidasZona(Recinto& zona) {
  std::vector<MedidaZona> r;
  // Only the tables' addresses are taken, so no group is copied; the result keeps this order:
  // roofs, walls, floors.
  for (const std::vector<Grupo>* grupos : {&GruposCubiertas(), &GruposMuros(), &GruposSuelos()})
    for (const Grupo& g : *grupos)
      for (int k = 0; k < g.numTipos; ++k)
        for (const AreaEnvolvente& a : g.areas)
          r.push_back({a.elemento, g.nombre, k, g.ultimoTipo, a.elemento.starts_with("Perimetro"),
                       &a.campo(zona, k, a.orientacion < 0 ? 0 : a.orientacion),
                       RotuloEnvolvente(g, a.elemento, k, a.orientacion)});
  return r;
}

}  // namespace lector
