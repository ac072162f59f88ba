/*
 * Builds and copies window groups and fills or empties their orientation columns. A column is a
 * queue of zone pointers, one per opening, so the number of openings is just its length. Both
 * Huecos constructors end by adding the group to a building, if there is one, so constructing or
 * copying a group also changes that building.
 */
#include "model/Huecos.h"

#include "model/Edificio.h"

ColumnaHuecos::ColumnaHuecos(int n, float separacion, std::uint8_t orientacion, Edificio* edificio)
    : SeparacionVentanas(separacion), Orientacion(orientacion) {
  // Zone 0 must exist before it is fetched, so a building without zones leaves the column empty.
  if (n > 0 && edificio != nullptr && edificio->NumRecintos() > 0) AnadeVentanas(n, edificio->GetRecinto(0));
}

// Stores the same pointer n times without checking it for null; zero or negative n adds nothing.
void ColumnaHuecos::AnadeVentanas(int n, Recinto* zona) {
  for (int i = 0; i < n; ++i) Ventanas.push_back(zona);
}

// The last openings added go first, whatever their zone. Asking for 8 from a column of 5 just
// empties it.
void ColumnaHuecos::QuitaVentanas(int n) {
  for (int i = 0; i < n && !Ventanas.empty(); ++i) Ventanas.pop_back();
}

Huecos::Huecos(Edificio* edificio) {
  for (int k = 0; k < NumColumnasHuecos; ++k)
    Columnas[k] = ColumnaHuecos(0, 3.0f, static_cast<std::uint8_t>(k), edificio);
  if (edificio != nullptr) edificio->AnadeHuecos(this);
}

// A field added to the class must be listed here too, or copies silently get its default.
// m_ptredificio is left out and so starts null.
Huecos::Huecos(const Huecos& o)
    : Columnas(o.Columnas),  // obstacles, separation, factors, history and entries
      Nombre_hueco(o.Nombre_hueco),
      Ancho_m(o.Ancho_m),
      Alto_m(o.Alto_m),
      Tipo_de_hueco(o.Tipo_de_hueco),
      Distancia_alero_m(o.Distancia_alero_m),
      Longitud_alero_m(o.Longitud_alero_m),
      Retranqueo_m(o.Retranqueo_m),
      Indice_tipo_cristal(o.Indice_tipo_cristal),
      Indice_cristal_concreto(o.Indice_cristal_concreto),
      Indice_marco(o.Indice_marco),
      Indice_tipo_junta(o.Indice_tipo_junta),
      Indice_tipo_sombra_fija(o.Indice_tipo_sombra_fija),
      Indice_tipo_sombra_movil(o.Indice_tipo_sombra_movil),
      Indice_tipo_control_Verano(o.Indice_tipo_control_Verano),
      Indice_tipo_control_Invierno(o.Indice_tipo_control_Invierno),
      U_cristal_W_m2K(o.U_cristal_W_m2K),
      HuecoReh(o.HuecoReh),
      FS_cristal_tanto_por_uno(o.FS_cristal_tanto_por_uno),
      U_marco_W_m2K(o.U_marco_W_m2K),
      Fraccion_marco_tanto_por_cien(o.Fraccion_marco_tanto_por_cien),
      Valor_multiplicativo_FS_verano(o.Valor_multiplicativo_FS_verano),
      Valor_multiplicativo_FS_invierno(o.Valor_multiplicativo_FS_invierno),
      Valor_multiplicativo_U_verano(o.Valor_multiplicativo_U_verano),
      Valor_multiplicativo_U_invierno(o.Valor_multiplicativo_U_invierno),
      Permeabilidad_Ventanas(o.Permeabilidad_Ventanas),
      Existe_Caja_persiana(o.Existe_Caja_persiana),
      Tipo_de_U_Caja_persiana(o.Tipo_de_U_Caja_persiana),
      U_Caja_de_persiana_W_m2K(o.U_Caja_de_persiana_W_m2K),
      Tipo_de_Vinf_Caja_persiana(o.Tipo_de_Vinf_Caja_persiana),
      Vinf_Caja_de_persiana_m3_h(o.Vinf_Caja_de_persiana_m3_h),
      Altura_Caja_de_persiana_m(o.Altura_Caja_de_persiana_m),
      UCalculado(0),
      FSCalculado(0),
      FactorHorarioVerano(o.FactorHorarioVerano),
      FactorHorarioInvierno(o.FactorHorarioInvierno) {
  // The copy starts in the source's building, as the source does.
  if (o.m_ptredificio != nullptr) o.m_ptredificio->AnadeHuecos(this);
}
