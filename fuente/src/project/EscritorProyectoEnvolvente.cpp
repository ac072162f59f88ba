// Roofs, walls, floors and window groups of the project part.

#include <array>
#include <string>
#include <utility>

#include "model/Edificio.h"
#include "project/EscritorProyectoFormato.h"
#include "project/EscritorProyectoSecciones.h"

namespace escritor {

using platform::XmlNode;

namespace {

// Airtightness of an unconditioned space, by level 0 to 4.
constexpr std::array<const char*, 5> kTextosRenovacion = {"renovh=0.", "renovh=05", "renovh=1.", "renovh=5",
                                                          "renovh=10"};
// Orientation of the unconditioned space next to a wall, by index 0 to 5.
constexpr std::array<const char*, 6> kTextosOrientacionLocal = {"Norte", "Oeste", "SurOeste", "Sur", "SurEste", "Este"};
// Orientations of the area runs, as the element names spell them.
constexpr std::array<const char*, 6> kOrientacionesArea = {"norte", "oeste", "sur_oeste", "sur", "sur_este", "este"};

// Text of a code in a table; empty for a code outside it.
template <std::size_t N>
std::string_view TextoDe(const std::array<const char*, N>& tabla, int codigo) {
  // The sign is tested first, so the cast to an index never sees a negative number. With the five
  // airtightness texts, code 4 gives "renovh=10", while 5 or -1 gives an empty text. The view
  // points into string literals, so it stays valid after the call.
  return codigo >= 0 && codigo < static_cast<int>(N) ? tabla[static_cast<std::size_t>(codigo)] : "";
}

// Slots are fixed positions shared by the three envelope writers: 0 to 14 and 46 to 47 are walls,
// 15 to 30 and 48 to 49 roofs, 31 to 45 and 50 to 51 floors. The returned pointer is dereferenced
// directly, so the building must hold a composition for the slot asked for.
float UDe(const ContextoProyecto& c, int slot) { return c.edificio->GetComposicion(slot)->U; }

// One index picks both the element name and the stored value, so NombresMarcasRehabilitacion and
// MarcasRehabilitacion must keep the same order. The index is not checked: callers pass the
// constant of a first instance plus the block number, which needs the constants of one kind to be
// consecutive.
void Marca(XmlNode& bloque, const Recinto& zona, int marca) {
  HojaEntera(bloque, NombresMarcasRehabilitacion[static_cast<std::size_t>(marca)],
             zona.MarcasRehabilitacion[static_cast<std::size_t>(marca)]);
}

// Number of blocks of a group: the stored last index plus one, within the maximum.
int Bloques(int ultimo, int maximo) { return ultimo < 0 ? 0 : std::min(ultimo + 1, maximo); }

}  // namespace

// Areas and renovation marks come from enclosure 0, block counts and option codes from the
// construction data, and U values from the composition slots. The three containers are added
// before their loops, so each is present even when it has no block.
void EscribeCubiertas(XmlNode& talvo, const ContextoProyecto& c) {
  const Recinto& z = *c.edificio->GetRecinto(0);
  const Construccion& k = c.construccion;
  XmlNode s = talvo.addChild("Cubiertas");
  HojaEntera(s, "NColorCubiertasExt", k.NColorCubiertasExt);

  XmlNode hz = s.addChild("CubiertasHz");
  // The stored value is a last index, not a count: 1 writes two blocks, -1 writes none, and 7 is
  // cut to the three that the slots and marks below provide for.
  for (int i = 0; i < Bloques(k.UltimoTipoCubiertaHz, 3); ++i) {
    XmlNode b = hz.addChild("CubiertaHz");
    Hoja(b, "Cubierta_horiz_sol_m2", z.AreaCubiertaHzSol[i], 1);
    Hoja(b, "Cubierta_horiz_sombra_m2", z.AreaCubiertaHzSombra[i], 1);
    // Slots 15 to 17. A fourth block would read slot 18, which belongs to the first inclined roof.
    Hoja(b, "U_Cubierta_horiz_sol_W_m2K", UDe(c, 15 + i), 2);
    Marca(b, z, RCubiertaExt1Reh + i);
  }

  XmlNode incl = s.addChild("CubiertasIncl");
  for (int i = 0; i < Bloques(k.UltimoTipoCubiertaIncl, 3); ++i) {
    XmlNode b = incl.addChild("CubiertaIncl");
    // Two passes, so the six sunlit areas of a block come before its six shaded ones. Column o of
    // the area arrays must follow the order of kOrientacionesArea: o = 2 is sur_oeste in both.
    for (int o = 0; o < 6; ++o)
      Hoja(b, std::string("Cubierta_incl_") + kOrientacionesArea[o] + "_m2", z.AreaCubiertaIncl[i][o], 1);
    for (int o = 0; o < 6; ++o)
      Hoja(b, std::string("Cubierta_incl_") + kOrientacionesArea[o] + "_Sombra_m2", z.AreaCubiertaInclSombra[i][o], 1);
    // Slots 18 to 20; slot 21 is already the first roof against the ground.
    Hoja(b, "U_Cubierta_incl_W_m2K", UDe(c, 18 + i), 2);
    Marca(b, z, RCubiertaExtInc1Reh + i);
  }

  // Other roofs: slots of instance 1 / instance 2.
  constexpr int kVentilado[2] = {27, 29}, kBuhardilla[2] = {28, 30}, kAdiabatico[2] = {23, 24}, kTerreno[2] = {21, 22},
                kInterior[2] = {25, 26}, kInteriorD[2] = {48, 49};
  XmlNode otras = s.addChild("CubiertasOtras");
  // The limit of 2 also keeps i inside the two-entry slot tables above.
  for (int i = 0; i < Bloques(k.UltimoTipoCubiertaOtra, 2); ++i) {
    XmlNode b = otras.addChild("CubiertaOtras");
    Hoja(b, "Cubierta_techo_ventilado_m2", z.AreaCubiertaVentilada[i], 1);
    Hoja(b, "Cubierta_buhardilla_ext_m2", z.AreaCubiertaBuhardillaExt[i], 1);
    Hoja(b, "Cubierta_adiabatico_m2", z.AreaCubiertaAdiabatica[i], 1);
    Hoja(b, "Cubierta_terreno_m2", z.AreaCubiertaTerreno[i], 1);
    // Ventilated and attic roofs alternate in the slots (27 and 28 for the first block, 29 and 30
    // for the second), so a plain first slot plus i would read the wrong kind. The tables hold the
    // slot of each block instead.
    Hoja(b, "U_Cubierta_techo_ventilado_W_m2K", UDe(c, kVentilado[i]), 2);
    Hoja(b, "U_Cubierta_buhardilla_ext_W_m2K", UDe(c, kBuhardilla[i]), 2);
    // The file receives the text, not the level: level 2 is stored as "renovh=1.". Reordering the
    // table would change what every level means in the saved file.
    Hoja(b, "Renovacion_Buhardilla", TextoDe(kTextosRenovacion, k.Renovacion_Buhardilla[i]));
    Hoja(b, "U_Cubierta_adiabatico_W_m2K", UDe(c, kAdiabatico[i]), 2);
    Hoja(b, "U_Cubierta_terreno_W_m2K", UDe(c, kTerreno[i]), 2);
    // The two interior partition kinds have a U value and a mark in this block, but no area
    // element.
    Hoja(b, "U_Cubierta_Particion_Interna_W_m2K", UDe(c, kInterior[i]), 2);
    Hoja(b, "U_Cubierta_Particion_InternaD_W_m2K", UDe(c, kInteriorD[i]), 2);
    // Five marks per block, one for each family of roof, all shifted by the same i. Block 1
    // therefore needs the constant of each second instance to come right after the first.
    Marca(b, z, RCubiertaOLocal1Reh + i);
    Marca(b, z, RCubiertaTerreno1Reh + i);
    Marca(b, z, RCubiertaDUsoMedianera1Reh + i);
    Marca(b, z, RCubiertaInteriorMUso1Reh + i);
    Marca(b, z, RCubiertaInteriorDUso1Reh + i);
  }
}

// Same layout as the roofs: a colour count, then the blocks of exterior walls, then blocks that
// each group one wall of every other kind.
void EscribeMuros(XmlNode& talvo, const ContextoProyecto& c) {
  const Recinto& z = *c.edificio->GetRecinto(0);
  const Construccion& k = c.construccion;
  XmlNode s = talvo.addChild("Muros");
  HojaEntera(s, "NColorMurosExt", k.NColorMurosExt);

  XmlNode ext = s.addChild("MurosExt");
  for (int i = 0; i < Bloques(k.UltimoTipoMuroExt, 5); ++i) {
    XmlNode b = ext.addChild("MuroExt");
    // Six elements for the full areas, then five for the self-shaded parts. AreaMuroExtVar has no
    // north column, so its index is one lower: sur is o = 3 in AreaMuroExt and 2 in
    // AreaMuroExtVar.
    for (int o = 0; o < 6; ++o)
      Hoja(b, std::string("Muro_ext_") + kOrientacionesArea[o] + "_m2", z.AreaMuroExt[i][o], 1);
    // The self-shaded parts have no north element.
    for (int o = 1; o < 6; ++o)
      Hoja(b, std::string("Muro_ext_Var_") + kOrientacionesArea[o] + "_m2", z.AreaMuroExtVar[i][o - 1], 1);
    // Exterior walls take the first slots, so the block number is the slot itself, 0 to 4. Slot 5
    // is the first wall against the ground.
    Hoja(b, "U_Muro_ext_W_m2K", UDe(c, i), 2);
    Marca(b, z, RMuroExt1Reh + i);
  }

  // Walls to another space alternate like the attic roofs: 11 and 12 serve the first block, 13 and
  // 14 the second. The interiorD pair lies apart at 46 and 47, after the floor slots.
  constexpr int kOtroLocal[2] = {11, 13}, kOtroLocalExt[2] = {12, 14}, kTerreno[2] = {5, 6}, kAdiabatico[2] = {7, 8},
                kInterior[2] = {9, 10}, kInteriorD[2] = {46, 47};
  XmlNode otros = s.addChild("MurosOtros");
  for (int i = 0; i < Bloques(k.UltimoTipoMuroOtro, 2); ++i) {
    XmlNode b = otros.addChild("Muro_otro");
    Hoja(b, "Muro_otro_local_m2", z.AreaMuroOtroLocal[i], 1);
    Hoja(b, "Muro_otro_local_ext_m2", z.AreaMuroOtroLocalExt[i], 1);
    Hoja(b, "Muro_al_terreno_m2", z.AreaMuroTerreno[i], 1);
    Hoja(b, "Muro_adiabatico_m2", z.AreaMuroAdiabatico[i], 1);
    Hoja(b, "U_Muro_otro_local_W_m2K", UDe(c, kOtroLocal[i]), 2);
    Hoja(b, "U_Muro_otro_local_ext_W_m2K", UDe(c, kOtroLocalExt[i]), 2);
    Hoja(b, "Renovacion_Otro_Local", TextoDe(kTextosRenovacion, k.Renovacion_Otro_Local[i]));
    // Orientation is stored as text too: code 2 gives "SurOeste", and a code outside 0 to 5 leaves
    // the element's text empty.
    Hoja(b, "Orientacion_Otro_Local", TextoDe(kTextosOrientacionLocal, k.Orientacion_Otro_Local[i]));
    Hoja(b, "U_Muro_terreno_W_m2K", UDe(c, kTerreno[i]), 2);
    Hoja(b, "Profundidad_muro_enterrado_m", k.Profundidad_muro_enterrado_m[i], 1);
    Hoja(b, "U_Muro_adiabatico_W_m2K", UDe(c, kAdiabatico[i]), 2);
    Hoja(b, "U_Muro_interior_W_m2K", UDe(c, kInterior[i]), 2);
    Hoja(b, "U_Muro_interiorD_W_m2K", UDe(c, kInteriorD[i]), 2);
    Marca(b, z, RMuroOLocal1Reh + i);
    Marca(b, z, RMuroTerreno1Reh + i);
    Marca(b, z, RMuroDusoMedianera1Reh + i);
    // Here the DUso mark precedes the MUso one, the reverse of the order used for roofs and
    // floors.
    Marca(b, z, RMuroInteriorDUso1Reh + i);
    Marca(b, z, RMuroInteriorMUso1Reh + i);
  }
}

void EscribeSuelos(XmlNode& talvo, const ContextoProyecto& c) {
  const Recinto& z = *c.edificio->GetRecinto(0);
  const Construccion& k = c.construccion;
  XmlNode s = talvo.addChild("Suelos");

  XmlNode terreno = s.addChild("SuelosTerreno");
  // At most three blocks, on slots 31 to 33; slot 34 is the first floor over the exterior.
  for (int i = 0; i < Bloques(k.UltimoTipoSueloTerreno, 3); ++i) {
    XmlNode b = terreno.addChild("Suelo_terreno");
    Hoja(b, "Suelo_al_terreno_m2", z.AreaSueloTerreno[i], 1);
    Hoja(b, "Perimetro_Ext_Suelo_Terreno_m", z.PerimetroSueloTerreno[i], 1);
    Hoja(b, "U_Suelo_terreno_W_m2K", UDe(c, 31 + i), 2);
    Hoja(b, "Profundidad_suelo_enterrado_m", k.Profundidad_suelo_enterrado_m[i], 1);
    // Passed on as stored, without a text table, unlike the airtightness levels.
    Hoja(b, "Tipo_aislamiento_suelo", k.Tipo_aislamiento_suelo[i]);
    Hoja(b, "D_Longitud_aislamiento_m", k.D_Longitud_aislamiento_m[i], 2);
    Hoja(b, "Ra_Resitencia_aislante_m2K_W", k.Ra_Resitencia_aislante_m2K_W[i], 2);
    Marca(b, z, RSueloTerreno1Reh + i);
  }

  // Floors to another space alternate in 36 to 39, as walls do in 11 to 14; the other kinds use
  // adjacent pairs.
  constexpr int kExt[2] = {34, 35}, kOtroLocal[2] = {36, 38}, kOtroLocalExt[2] = {37, 39}, kVacio[2] = {40, 41},
                kAdiabatico[2] = {42, 43}, kInterior[2] = {44, 45}, kInteriorD[2] = {50, 51};
  XmlNode otros = s.addChild("SuelosOtros");
  for (int i = 0; i < Bloques(k.UltimoTipoSueloOtro, 2); ++i) {
    XmlNode b = otros.addChild("Suelo_otro");
    Hoja(b, "Suelo_ext_m2", z.AreaSueloExt[i], 1);
    Hoja(b, "Suelo_otro_local_m2", z.AreaSueloOtroLocal[i], 1);
    Hoja(b, "Suelo_otro_local_ext_m2", z.AreaSueloOtroLocalExt[i], 1);
    Hoja(b, "Suelo_vacio_sanitario_m2", z.AreaSueloVacioSanitario[i], 1);
    Hoja(b, "Suelo_adiabatico_m2", z.AreaSueloAdiabatico[i], 1);
    Hoja(b, "Perimetro_Ext_Vacio_Sanitario_m", z.PerimetroVacioSanitario[i], 1);
    Hoja(b, "U_Suelo_ext_W_m2K", UDe(c, kExt[i]), 2);
    Hoja(b, "U_Suelo_otro_local_W_m2K", UDe(c, kOtroLocal[i]), 2);
    Hoja(b, "U_Suelo_otro_local_ext_W_m2K", UDe(c, kOtroLocalExt[i]), 2);
    Hoja(b, "Renovacion_Otro_Local_suelo", TextoDe(kTextosRenovacion, k.Renovacion_Otro_Local_suelo[i]));
    Hoja(b, "U_Suelo_vacio_sanitario_W_m2K", UDe(c, kVacio[i]), 2);
    Hoja(b, "U_Suelo_adiabatico_W_m2K", UDe(c, kAdiabatico[i]), 2);
    Hoja(b, "U_Suelo_particion_interior_W_m2K", UDe(c, kInterior[i]), 2);
    Hoja(b, "U_Suelo_particion_interiorD_W_m2K", UDe(c, kInteriorD[i]), 2);
    Marca(b, z, RSueloOLocal1Reh + i);
    Marca(b, z, RSueloVacio1Reh + i);
    Marca(b, z, RSueloExterior1Reh + i);
    Marca(b, z, RSueloDUsoMedianera1Reh + i);
    Marca(b, z, RSueloInteriorMUso1Reh + i);
    Marca(b, z, RSueloInteriorDUso1Reh + i);
  }
}

namespace {

// Code 0 means the shutter box exists and 1 that it does not, the opposite of a usual flag.
constexpr std::array<const char*, 2> kTextosExisteCaja = {"Existe", "No existe"};
// These texts go into the file letter by letter, so any change of wording changes the saved
// format.
constexpr std::array<const char*, 4> kTextosUCaja = {"Sin aislamiento", "1-2 cm aislamiento", "2-4 cm aislamiento",
                                                     "Se falicita U"};
constexpr std::array<const char*, 4> kTextosVinfCaja = {"Estanco", "1 mm rendija", "2 mm rendija", "Se facilita V"};
// A shop window keeps its kind through a save and reopen.
constexpr std::array<const char*, 4> kTextosTipoHueco = {"Ventana", "Puerta", "Lucernario", "Escaparate"};

// Orientation columns 1 to 5 with their obstacles: name of the column and the
// orientations of the previous, own and next obstacle ("" when not written).
struct ColumnaFichero {
  // Index given to GetColumna; it must match the orientation in nombre.
  int columna;
  const char* nombre;
  const char* anterior;
  const char* siguiente;
};
// The columns run from west through south to east, each naming its neighbours. West has no
// previous and east no next, so those two write two obstacles and the others three: 13 pairs of
// height and distance per group.
constexpr std::array<ColumnaFichero, 5> kColumnas = {{{1, "oeste", "", "sur_oeste"},
                                                      {2, "sur_oeste", "oeste", "sur"},
                                                      {3, "sur", "sur_oeste", "sur_este"},
                                                      {4, "sur_este", "sur", "este"},
                                                      {5, "este", "sur_este", ""}}};

// Joins the column and the direction into the element names: "sur" towards "sur_este" gives
// Ventana_sur_altura_obstaculo_sur_este and the matching distancia element.
void Obstaculo(XmlNode& b, const std::string& columna, const char* hacia, float altura, float distancia) {
  Hoja(b, "Ventana_" + columna + "_altura_obstaculo_" + hacia, altura, 2);
  Hoja(b, "Ventana_" + columna + "_distancia_obstaculo_" + hacia, distancia, 2);
}

}  // namespace

void EscribeHuecos(XmlNode& talvo, const ContextoProyecto& c) {
  XmlNode s = talvo.addChild("Huecos");
  // Unlike the roof, wall and floor blocks, window groups have no upper limit here: one element is
  // written per group, in the building's order.
  const int n = c.edificio->NumHuecos();
  for (int g = 0; g < n; ++g) {
    const Huecos& h = *c.edificio->GetHuecos(g);
    XmlNode b = s.addChild("Hueco");
    Hoja(b, "Nombre_hueco", h.Nombre_hueco);
    Hoja(b, "Ancho_m", h.Ancho_m, 2);
    Hoja(b, "Alto_m", h.Alto_m, 2);
    Hoja(b, "Retranqueo_m", h.Retranqueo_m, 2);
    Hoja(b, "Distancia_alero_m", h.Distancia_alero_m, 2);
    Hoja(b, "Longitud_alero_m", h.Longitud_alero_m, 2);
    // For a kind above 4 the concrete index is replaced by 0, so kind 5 with a leftover index of 3
    // does not save that 3.
    HojaEntera(b, "Indice_tipo_cristal", h.Indice_tipo_cristal);
    // Only glazing kinds 0 to 4 have a list of concrete glasses.
    if (h.Indice_tipo_cristal <= 4)
      HojaEntera(b, "Indice_cristal_concreto", h.Indice_cristal_concreto);
    else
      Hoja(b, "Indice_cristal_concreto", "0");
    HojaEntera(b, "Indice_marco", h.Indice_marco);
    HojaEntera(b, "Indice_tipo_junta", h.Indice_tipo_junta);
    HojaEntera(b, "Indice_tipo_sombra_fija", h.Indice_tipo_sombra_fija);
    HojaEntera(b, "Indice_tipo_sombra_movil", h.Indice_tipo_sombra_movil);
    HojaEntera(b, "Indice_tipo_control_Verano", h.Indice_tipo_control_Verano);
    HojaEntera(b, "Indice_tipo_control_Invierno", h.Indice_tipo_control_Invierno);
    Hoja(b, "U_cristal_W_m2K", h.U_cristal_W_m2K, 2);
    // The renovation mark of a window group lives in the group itself, so it does not go through
    // Marca and the enclosure's array.
    HojaEntera(b, "HuecoReh", h.HuecoReh);
    Hoja(b, "FS_cristal_tanto_por_uno", h.FS_cristal_tanto_por_uno, 2);
    Hoja(b, "U_marco_W_m2K", h.U_marco_W_m2K, 2);
    Hoja(b, "Fraccion_marco_tanto_por_cien", h.Fraccion_marco_tanto_por_cien, 2);
    Hoja(b, "Valor_multiplicativo_FS_verano", h.Valor_multiplicativo_FS_verano, 2);
    Hoja(b, "Valor_multiplicativo_FS_invierno", h.Valor_multiplicativo_FS_invierno, 2);
    Hoja(b, "Valor_multiplicativo_U_verano", h.Valor_multiplicativo_U_verano, 2);
    Hoja(b, "Valor_multiplicativo_U_invierno", h.Valor_multiplicativo_U_invierno, 2);
    Hoja(b, "U_Caja_de_persiana_W_m2K", h.U_Caja_de_persiana_W_m2K, 2);
    Hoja(b, "Altura_Caja_de_persiana_m", h.Altura_Caja_de_persiana_m, 2);
    Hoja(b, "Vinf_Caja_de_persiana_m3_h", h.Vinf_Caja_de_persiana_m3_h, 2);
    Hoja(b, "Permeabilidad_Ventanas", h.Permeabilidad_Ventanas, 2);
    Hoja(b, "Existe_Caja_persiana", TextoDe(kTextosExisteCaja, h.Existe_Caja_persiana));
    Hoja(b, "Tipo_de_U_Caja_persiana", TextoDe(kTextosUCaja, h.Tipo_de_U_Caja_persiana));
    Hoja(b, "Tipo_de_Vinf_Caja_persiana", TextoDe(kTextosVinfCaja, h.Tipo_de_Vinf_Caja_persiana));
    Hoja(b, "Tipo_de_hueco", TextoDe(kTextosTipoHueco, h.Tipo_de_hueco));

    // North is handled outside the loop because only its number of windows is written, with no
    // separation and no obstacles.
    HojaEntera(b, "Numero_ventanas_norte", h.GetColumna(0)->NumVentanas());
    for (const ColumnaFichero& cf : kColumnas) {
      const ColumnaHuecos& col = *h.GetColumna(cf.columna);
      const std::string nombre = cf.nombre;
      HojaEntera(b, "Numero_ventanas_" + nombre, col.NumVentanas());
      Hoja(b, "Separacion_ventanas_vertical_" + nombre, col.SeparacionVentanas, 2);
      // The test looks at the first character, so an empty neighbour name skips the pair. The
      // Oeste fields hold the obstacle towards the previous column and the Este fields the one
      // towards the next: for sur, sur_oeste and sur_este.
      if (*cf.anterior) Obstaculo(b, nombre, cf.anterior, col.AlturaObstaculoOeste, col.DistanciaObstaculoOeste);
      // The obstacle in front is named after the column's own orientation, so "sur" appears twice
      // in its element names.
      Obstaculo(b, nombre, cf.nombre, col.AlturaObstaculoFrente, col.DistanciaObstaculoFrente);
      if (*cf.siguiente) Obstaculo(b, nombre, cf.siguiente, col.AlturaObstaculoEste, col.DistanciaObstaculoEste);
    }
    // Rooflights are read from column 7, and the count is written even when it is 0, unlike the
    // diagonal facades below.
    HojaEntera(b, "Numero_lucernarios_Hz", h.GetColumna(7)->NumVentanas());
    // The diagonal facades only where they hold openings: a file without them reads as none,
    // and a project without them saves the same bytes as before they existed.
    for (const auto& [columna, clave] : {std::pair{kColumnaNorEste, "Numero_ventanas_nor_este"},
                                         std::pair{kColumnaNorOeste, "Numero_ventanas_nor_oeste"}})
      if (const int n = h.GetColumna(columna)->NumVentanas(); n > 0) HojaEntera(b, clave, n);
  }
}

}  // namespace escritor
