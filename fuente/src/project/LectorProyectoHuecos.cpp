// "Huecos" (window groups), "Capas_materiales" and "Composiciones".

#include <algorithm>
#include <memory>

#include "funbas/Elementos.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"

namespace lector {

namespace {
using H = Huecos;

// Each row pairs an element of the file with the member that receives it, and LeeCampos walks the
// table for every group. Only fields stored as they are written belong here: one whose text stands
// for a code goes in kCodificados, and one that belongs to an orientation goes in kColumnas.
const Campo<H> kGrupo[] = {
    {"Nombre_hueco", &H::Nombre_hueco},
    {"Ancho_m", &H::Ancho_m},
    {"Alto_m", &H::Alto_m},
    {"Retranqueo_m", &H::Retranqueo_m},
    {"Distancia_alero_m", &H::Distancia_alero_m},
    {"Longitud_alero_m", &H::Longitud_alero_m},
    {"Indice_tipo_cristal", &H::Indice_tipo_cristal},
    {"Indice_cristal_concreto", &H::Indice_cristal_concreto},
    {"Indice_marco", &H::Indice_marco},
    {"Indice_tipo_junta", &H::Indice_tipo_junta},
    {"Indice_tipo_sombra_fija", &H::Indice_tipo_sombra_fija},
    {"Indice_tipo_sombra_movil", &H::Indice_tipo_sombra_movil},
    {"Indice_tipo_control_Verano", &H::Indice_tipo_control_Verano},
    {"Indice_tipo_control_Invierno", &H::Indice_tipo_control_Invierno},
    {"U_cristal_W_m2K", &H::U_cristal_W_m2K},
    {"HuecoReh", &H::HuecoReh},
    {"FS_cristal_tanto_por_uno", &H::FS_cristal_tanto_por_uno},
    {"U_marco_W_m2K", &H::U_marco_W_m2K},
    {"Fraccion_marco_tanto_por_cien", &H::Fraccion_marco_tanto_por_cien},
    {"Valor_multiplicativo_FS_verano", &H::Valor_multiplicativo_FS_verano},
    {"Valor_multiplicativo_FS_invierno", &H::Valor_multiplicativo_FS_invierno},
    {"Valor_multiplicativo_U_verano", &H::Valor_multiplicativo_U_verano},
    {"Valor_multiplicativo_U_invierno", &H::Valor_multiplicativo_U_invierno},
    {"U_Caja_de_persiana_W_m2K", &H::U_Caja_de_persiana_W_m2K},
    {"Altura_Caja_de_persiana_m", &H::Altura_Caja_de_persiana_m},
    {"Vinf_Caja_de_persiana_m3_h", &H::Vinf_Caja_de_persiana_m3_h},
    {"Permeabilidad_Ventanas", &H::Permeabilidad_Ventanas},
};

// The codes run against the usual yes/no sense: 0 means the box exists and 1 means it does not, so
// the field must not be tested as a boolean.
constexpr Opcion kCaja[] = {{"Existe", 0}, {"No existe", 1}};
// These texts are the words looked for in the file, so their spelling is part of the format and is
// not free to change on its own.
constexpr Opcion kTipoUCaja[] = {
    {"Sin aislamiento", 0}, {"1-2 cm aislamiento", 1}, {"2-4 cm aislamiento", 2}, {"Se falicita U", 3}};
constexpr Opcion kTipoVinfCaja[] = {{"Estanco", 0}, {"1 mm rendija", 1}, {"2 mm rendija", 2}, {"Se facilita V", 3}};
// "Escaparate" is what the writer stores for a shop window, which would otherwise be lost.
constexpr Opcion kTipoHueco[] = {{"Ventana", 0}, {"Puerta", 1}, {"Lucernario", 2}, {"Escaparate", 3}};

// A field written as text in the file and kept as an integer code in the record. The span only
// points at its options, which is sound here because the constexpr arrays above live as long as
// the program.
struct Coded {
  const char* elemento;
  std::span<const Opcion> opciones;
  std::int32_t H::*campo;
};
const Coded kCodificados[] = {
    {"Existe_Caja_persiana", kCaja, &H::Existe_Caja_persiana},
    {"Tipo_de_U_Caja_persiana", kTipoUCaja, &H::Tipo_de_U_Caja_persiana},
    {"Tipo_de_Vinf_Caja_persiana", kTipoVinfCaja, &H::Tipo_de_Vinf_Caja_persiana},
    {"Tipo_de_hueco", kTipoHueco, &H::Tipo_de_hueco},
};

// A column value: the number of windows (campo null) or a number of the column.
using C = ColumnaHuecos;
// The column number is used to index the group's Columnas without a check, so a new row must name
// a column that exists there.
struct CampoColumna {
  const char* elemento;
  int columna;
  float C::*campo;
};
// In the obstacle members Oeste, Frente and Este are relative to the facade, not compass points.
// For the south column (3), the south-west obstacle goes to Oeste, the south one to Frente and the
// south-east one to Este; for the south-west column (2), the west one goes to Oeste and the south
// one to Este. The end columns, west (1) and east (5), therefore have a neighbour on one side
// only. North, skylights and the diagonals carry just a count.
const CampoColumna kColumnas[] = {
    {"Numero_ventanas_norte", 0, nullptr},
    {"Numero_ventanas_oeste", 1, nullptr},
    {"Separacion_ventanas_vertical_oeste", 1, &C::SeparacionVentanas},
    {"Ventana_oeste_altura_obstaculo_oeste", 1, &C::AlturaObstaculoFrente},
    {"Ventana_oeste_distancia_obstaculo_oeste", 1, &C::DistanciaObstaculoFrente},
    {"Ventana_oeste_altura_obstaculo_sur_oeste", 1, &C::AlturaObstaculoEste},
    {"Ventana_oeste_distancia_obstaculo_sur_oeste", 1, &C::DistanciaObstaculoEste},
    {"Numero_ventanas_sur_oeste", 2, nullptr},
    {"Separacion_ventanas_vertical_sur_oeste", 2, &C::SeparacionVentanas},
    {"Ventana_sur_oeste_altura_obstaculo_oeste", 2, &C::AlturaObstaculoOeste},
    {"Ventana_sur_oeste_distancia_obstaculo_oeste", 2, &C::DistanciaObstaculoOeste},
    {"Ventana_sur_oeste_altura_obstaculo_sur_oeste", 2, &C::AlturaObstaculoFrente},
    {"Ventana_sur_oeste_distancia_obstaculo_sur_oeste", 2, &C::DistanciaObstaculoFrente},
    {"Ventana_sur_oeste_altura_obstaculo_sur", 2, &C::AlturaObstaculoEste},
    {"Ventana_sur_oeste_distancia_obstaculo_sur", 2, &C::DistanciaObstaculoEste},
    {"Numero_ventanas_sur", 3, nullptr},
    {"Separacion_ventanas_vertical_sur", 3, &C::SeparacionVentanas},
    {"Ventana_sur_altura_obstaculo_sur_oeste", 3, &C::AlturaObstaculoOeste},
    {"Ventana_sur_distancia_obstaculo_sur_oeste", 3, &C::DistanciaObstaculoOeste},
    {"Ventana_sur_altura_obstaculo_sur", 3, &C::AlturaObstaculoFrente},
    {"Ventana_sur_distancia_obstaculo_sur", 3, &C::DistanciaObstaculoFrente},
    {"Ventana_sur_altura_obstaculo_sur_este", 3, &C::AlturaObstaculoEste},
    {"Ventana_sur_distancia_obstaculo_sur_este", 3, &C::DistanciaObstaculoEste},
    {"Numero_ventanas_sur_este", 4, nullptr},
    {"Separacion_ventanas_vertical_sur_este", 4, &C::SeparacionVentanas},
    {"Ventana_sur_este_altura_obstaculo_sur", 4, &C::AlturaObstaculoOeste},
    {"Ventana_sur_este_distancia_obstaculo_sur", 4, &C::DistanciaObstaculoOeste},
    {"Ventana_sur_este_altura_obstaculo_sur_este", 4, &C::AlturaObstaculoFrente},
    {"Ventana_sur_este_distancia_obstaculo_sur_este", 4, &C::DistanciaObstaculoFrente},
    {"Ventana_sur_este_altura_obstaculo_este", 4, &C::AlturaObstaculoEste},
    {"Ventana_sur_este_distancia_obstaculo_este", 4, &C::DistanciaObstaculoEste},
    {"Numero_ventanas_este", 5, nullptr},
    {"Separacion_ventanas_vertical_este", 5, &C::SeparacionVentanas},
    {"Ventana_este_altura_obstaculo_sur_este", 5, &C::AlturaObstaculoOeste},
    {"Ventana_este_distancia_obstaculo_sur_este", 5, &C::DistanciaObstaculoOeste},
    {"Ventana_este_altura_obstaculo_este", 5, &C::AlturaObstaculoFrente},
    {"Ventana_este_distancia_obstaculo_este", 5, &C::DistanciaObstaculoFrente},
    {"Numero_lucernarios_Hz", 7, nullptr},
    // Absent from files written before the diagonal facades: no openings there.
    {"Numero_ventanas_nor_este", kColumnaNorEste, nullptr},
    {"Numero_ventanas_nor_oeste", kColumnaNorOeste, nullptr},
};

// Largest number of windows of one orientation the windows page accepts ("NVentanas").
constexpr std::int32_t kMaxVentanas = 999;
}  // namespace

// Replaces the building's window groups instead of merging into them: the old ones go first, so a
// project with no groups leaves the building with none. Each new group is then filled in three
// passes, one for each table above: plain fields, coded texts and orientation columns.
void LeeHuecos(const platform::XmlNode& talvo, Edificio& e, Avisos& avisos) {
  const platform::XmlNode sec = talvo.child("Huecos");
  int n = sec.childCount();
  if (n > kMaxGruposHuecos) {
    n = kMaxGruposHuecos;
    Avisa(avisos, "Se leen solo los " + std::to_string(kMaxGruposHuecos) + " primeros grupos de huecos.");
  }
  // Goes from the last group to the first, so the indices still to be visited do not shift: with
  // three groups it takes 2, 1 and 0. QuitaHuecos hands the group back, and it is deleted here.
  for (int g = e.NumHuecos(); g > 0; --g) {
    Huecos* ultimo = e.GetHuecos(g - 1);
    delete e.QuitaHuecos(ultimo);
  }
  // Every window count read below is given to this one enclosure, whatever the group or
  // orientation.
  Recinto* zona0 = e.GetRecinto(0);
  for (int i = 0; i < n; ++i) {
    // There is no matching delete in this loop, because the group stays with the building after it
    // is filled.
    auto* h = new Huecos(&e);  // appends itself to the building
    const platform::XmlNode hijo = sec.child(i);
    // Each message names the group its field belongs to, as the page's list shows it.
    const std::string nombre = Valor(hijo.child("Nombre_hueco"));
    // Used only in messages: an unnamed first group is told as "grupo 1", counting from one. The
    // name kept in the record is the full one, read through kGrupo.
    const std::string grupo = nombre.empty() ? "grupo " + std::to_string(i + 1) : "grupo \"" + Corta(nombre) + "\"";
    const auto rotulo = [&](std::string_view elemento) { return TFunBas::RotuloDeHueco(elemento, grupo); };
    LeeCampos(hijo, kGrupo, *h, rotulo);
    for (const Coded& c : kCodificados)
      EligeCampo(c.opciones, hijo.child(c.elemento), (*h).*c.campo, avisos, rotulo(c.elemento));
    for (const CampoColumna& f : kColumnas) {
      ColumnaHuecos& col = h->Columnas[f.columna];
      const platform::XmlNode nodo = hijo.child(f.elemento);
      if (f.campo) {
        // Assigned without asking first whether the element has a value, so the column never keeps
        // what it held before this line.
        col.*f.campo = NumeroDe(nodo, rotulo(f.elemento));
        continue;
      }
      // Only counts above the limit are changed: 999 passes silently, while 1200 becomes 999 and
      // is told.
      std::int32_t ventanas = TruncadoDe(nodo, rotulo(f.elemento));
      if (ventanas > kMaxVentanas) {
        ventanas = kMaxVentanas;
        Avisa(avisos, "Un número de ventanas mayor que 999 se limita a 999.");
      }
      // The count goes in through the column's own method, together with the enclosure, and is not
      // written to a member as the other column values are.
      col.AnadeVentanas(ventanas, zona0);
    }
  }
}

namespace {
struct CampoMaterial {
  const char* elemento;
  std::variant<std::string material::*, float material::*> destino;
};
}  // namespace

// The materials must be read before the compositions, since a layer is only a number that points
// into the list built by the first half. Composition slots the file does not name are left
// untouched.
void LeeMaterialesYComposiciones(const platform::XmlNode& talvo, Edificio& e, Avisos& avisos) {
  const platform::XmlNode capas = talvo.child("Capas_materiales");
  // Each child's material as pooled: a later layer refers to the child it
  // names even when an equal material was merged into an earlier one.
  std::vector<material*> porPosicion;
  // Materials past the limit never enter porPosicion, so a layer that names one of them is dropped
  // later by the range check.
  int nm = capas.childCount();
  if (nm > kMaxMateriales) {
    nm = kMaxMateriales;
    Avisa(avisos, "Se leen solo los " + std::to_string(kMaxMateriales) + " primeros materiales.");
  }
  porPosicion.reserve(static_cast<std::size_t>(nm));
  for (int i = 0; i < nm; ++i) {
    const platform::XmlNode c = capas.child(i);
    // A material's field by the library's caption and the material's name.
    const std::string cual = "material \"" + Corta(Valor(c.child("Nombre_material"))) + "\"";
    const auto rotulo = [&](std::string_view elemento) { return NombreDeCampo(elemento) + " (" + cual + ")"; };
    // The condensation check multiplies it by the thickness: held to what a material can have.
    std::string aviso;
    // (A caption no element has names itself.)
    const float vapor = NumeroEnRango(rotulo("Resisvidad_relativa_vapor"), Valor(c.child("Resisvidad_relativa_vapor")),
                                      FactorVapor(), aviso);
    // The text is declared anew for each material, so a warning about one cannot be told again for
    // the next.
    if (!aviso.empty()) Avisa(avisos, aviso);
    // The arguments are matched by position, and several neighbours share a type, so two swapped
    // ones would still compile. C++ does not fix the order in which they are evaluated, so none
    // may depend on another having been read.
    auto m = std::make_unique<material>(
        Valor(c.child("Nombre_material")), NumeroDe(c.child("Espesor"), rotulo("Espesor")),
        NumeroDe(c.child("Conductividad"), rotulo("Conductividad")), NumeroDe(c.child("Densidad"), rotulo("Densidad")),
        NumeroDe(c.child("CalorEspecifico"), rotulo("CalorEspecifico")), Valor(c.child("Iniciales")),
        NumeroDe(c.child("Resistencia_termica"), rotulo("Resistencia_termica")), vapor, Valor(c.child("Material")),
        Valor(c.child("Grupo")), Valor(c.child("Pertenece_a_base_de_datos_CTE")), Valor(c.child("Aplicacion")));
    // Ownership leaves the unique_ptr here, so only the returned pointer may be used afterwards.
    // If the third child equals the first, entries 0 and 2 hold the same material and a layer
    // naming 3 still finds it.
    porPosicion.push_back(e.AnadeMaterial(m.release(), nullptr, MaterialesIguales));
  }

  const platform::XmlNode comps = talvo.child("Composiciones");
  int nc = comps.childCount();
  if (nc > kMaxComposiciones) {
    nc = kMaxComposiciones;
    Avisa(avisos, "Se leen solo las " + std::to_string(kMaxComposiciones) + " primeras composiciones.");
  }
  for (int i = 0; i < nc; ++i) {
    const platform::XmlNode c = comps.child(i);
    // The slot comes from the name attribute, not from the child's place, so compositions may
    // appear in any order.
    const int slot = TFunBas::IndiceElemento(c.attribute("name"));
    // Checked before the slot is used as an index. An unknown element loses only its own
    // composition, and the loop goes on with the next.
    if (slot < 0 || slot >= NumSlotsComposicion) {
      Avisa(avisos, "Se ignoran composiciones de elementos que no existen.");
      continue;
    }
    composicion* comp = e.GetComposicion(slot);
    const std::string nombre = Valor(c.child("NombreComposicion"));
    comp->Nombre = nombre.empty() ? "No definido" : nombre;
    // A slot named twice takes its layers from the last child, with the use counts right.
    comp->VaciaCapas();
    // The count includes child 0, which the loop below skips because it is not a layer; that is
    // why the limit is kMaxCapas + 1. A composition with four children has three layers, at 1 to
    // 3.
    int hijos = c.childCount();
    if (hijos > kMaxCapas + 1) {
      hijos = kMaxCapas + 1;
      Avisa(avisos, "Se leen solo las " + std::to_string(kMaxCapas) + " primeras capas de cada composición.");
    }
    for (int j = 1; j < hijos; ++j) {
      const std::int32_t posicion = TruncadoDe(c.child(j), TFunBas::RotuloDeCapa(j, TFunBas::RotuloElemento(slot)));
      // Positions in the file count from one: with five materials, 1 to 5 are accepted, while 0
      // and 6 are told and skipped. The layers that follow are still added.
      if (posicion < 1 || posicion > static_cast<std::int32_t>(porPosicion.size())) {
        Avisa(avisos, "Se ignoran capas que señalan materiales que no existen.");
        continue;
      }
      // Shifts to the vector's zero-based index, so position 1 takes entry 0. Layers are added in
      // the order of the file.
      comp->AnadeMaterial(porPosicion[static_cast<std::size_t>(posicion - 1)]);
    }
  }
}

}  // namespace lector
