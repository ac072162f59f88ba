/*
 * Builds and copies thermal zones, gives numbered access to their hourly series, and looks up
 * entries in the element map. The constructor and the copy both go through Serie(n), so the
 * numbering in its switch decides which vector is sized, copied or zeroed. The name table runs in
 * step with the MarcaRehabilitacion positions, so a change of order in one must be made in the
 * other.
 */
#include "model/Recinto.h"
// Hand-aligned tables.
// clang-format off

const std::array<const char*, NumMarcasRehabilitacion> NombresMarcasRehabilitacion = {
    "RMuroExt1Reh",           "RMuroExt2Reh",           "RMuroExt3Reh",
    "RMuroExt4Reh",           "RMuroExt5Reh",           "RMuroOLocal1Reh",
    "RMuroOLocal2Reh",        "RMuroTerreno1Reh",       "RMuroTerreno2Reh",
    "RMuroDusoMedianera1Reh", "RMuroDusoMedianera2Reh", "RMuroInteriorDUso1Reh",
    "RMuroInteriorDUso2Reh",  "RMuroInteriorMUso1Reh",  "RMuroInteriorMUso2Reh",
    "RCubiertaExt1Reh",       "RCubiertaExt2Reh",       "RCubiertaExt3Reh",
    "RCubiertaExtInc1Reh",    "RCubiertaExtInc2Reh",    "RCubiertaExtInc3Reh",
    "RCubiertaOLocal1Reh",    "RCubiertaOLocal2Reh",    "RCubiertaTerreno1Reh",
    "RCubiertaTerreno2Reh",   "RCubiertaDUsoMedianera1Reh", "RCubiertaDUsoMedianera2Reh",
    "RCubiertaInteriorMUso1Reh", "RCubiertaInteriorMUso2Reh", "RCubiertaInteriorDUso1Reh",
    "RCubiertaInteriorDUso2Reh", "RSueloTerreno1Reh",    "RSueloTerreno2Reh",
    "RSueloTerreno3Reh",      "RSueloOLocal1Reh",       "RSueloOLocal2Reh",
    "RSueloVacio1Reh",        "RSueloVacio2Reh",        "RSueloExterior1Reh",
    "RSueloExterior2Reh",     "RSueloDUsoMedianera1Reh", "RSueloDUsoMedianera2Reh",
    "RSueloInteriorMUso1Reh", "RSueloInteriorMUso2Reh", "RSueloInteriorDUso1Reh",
    "RSueloInteriorDUso2Reh",
};

// Gives all 37 series their full 8761 entries, so hours 1 to 8760 can be indexed at once. At four
// bytes a float that is about 1.3 MB per zone.
Recinto::Recinto() {
  for (int n = 0; n < NumSeries; ++n) Serie(n).assign(NumHorasSerie, 0.0f);
}

// Every member to be carried over has to be named here or in the body: one left out silently takes
// its default value from the class. The series are left out of the list and filled by number
// below.
Recinto::Recinto(const Recinto& o)
    : m_ptredificio(nullptr),
      Nombre(o.Nombre),
      Volumen_total_m3(o.Volumen_total_m3),
      Suelo_habitable_m2(o.Suelo_habitable_m2),
      CaudalAireExterior(o.CaudalAireExterior),
      Uso(o.Uso),
      Control(o.Control),
      EficienciaIluminacionProyecto(o.EficienciaIluminacionProyecto),
      EficienciaIluminacionLimite(o.EficienciaIluminacionLimite),
      CargaIluminacion(o.CargaIluminacion),
      AreaCubiertaHzSol(o.AreaCubiertaHzSol),
      AreaCubiertaHzSombra(o.AreaCubiertaHzSombra),
      AreaCubiertaIncl(o.AreaCubiertaIncl),
      AreaCubiertaInclSombra(o.AreaCubiertaInclSombra),
      AreaCubiertaVentilada(o.AreaCubiertaVentilada),
      AreaCubiertaBuhardillaExt(o.AreaCubiertaBuhardillaExt),
      AreaCubiertaAdiabatica(o.AreaCubiertaAdiabatica),
      AreaCubiertaTerreno(o.AreaCubiertaTerreno),
      AreaSueloExt(o.AreaSueloExt),
      AreaSueloOtroLocal(o.AreaSueloOtroLocal),
      AreaSueloOtroLocalExt(o.AreaSueloOtroLocalExt),
      AreaSueloVacioSanitario(o.AreaSueloVacioSanitario),
      AreaSueloTerreno(o.AreaSueloTerreno),
      AreaSueloAdiabatico(o.AreaSueloAdiabatico),
      AreaMuroExt(o.AreaMuroExt),
      AreaMuroExtVar(o.AreaMuroExtVar),
      ReservaMuroExt(o.ReservaMuroExt),
      AreaMuroOtroLocal(o.AreaMuroOtroLocal),
      AreaMuroOtroLocalExt(o.AreaMuroOtroLocalExt),
      AreaMuroTerreno(o.AreaMuroTerreno),
      AreaMuroAdiabatico(o.AreaMuroAdiabatico),
      PerimetroVacioSanitario(o.PerimetroVacioSanitario),
      PerimetroSueloTerreno(o.PerimetroSueloTerreno),
      UAClases(o.UAClases),
      HorasOcupacion(o.HorasOcupacion),
      FactoresRespuesta(o.FactoresRespuesta),
      CoeficientesUA(o.CoeficientesUA),
      CoeficientesTerreno(o.CoeficientesTerreno),
      PsiPuentes(o.PsiPuentes),
      InfiltracionCajas(o.InfiltracionCajas),
      InfiltracionHuecos(o.InfiltracionHuecos),
      MarcasRehabilitacion(o.MarcasRehabilitacion) {
  // Series 12 to 30 are recomputed by every run: the copy holds 0 there.
  for (int n = 0; n < NumSeries; ++n) {
    // The vectors start empty in a copy, so the skipped ones still need their full length. Series
    // 11 (WL) is copied, 12 (ASF) to 30 (CV) are zeroed, and copying resumes at 31 (TDS1).
    if (n >= 12 && n <= 30)
      Serie(n).assign(NumHorasSerie, 0.0f);
    else
      Serie(n) = o.Serie(n);
  }
  // Hours 1 to 24 of the glazing profiles; index 0 stays 0.
  for (int h = 1; h <= 24; ++h) {
    UAHuecosVerano[h] = o.UAHuecosVerano[h];
    UAHuecosInvierno[h] = o.UAHuecosInvierno[h];
  }
}

// Borrows the const overload so that the numbering exists once. The static_cast selects that
// overload, as without it this method would call itself endlessly; dropping const afterwards is
// valid because this object is not const here.
std::vector<float>& Recinto::Serie(int n) {
  return const_cast<std::vector<float>&>(static_cast<const Recinto&>(*this).Serie(n));
}

const std::vector<float>& Recinto::Serie(int n) const {
  switch (n) {
    case 0: return DACS;
    case 1: return CargaACS;
    case 2: return DREF;
    case 3: return DCAL;
    case 4: return CargaCalefaccion;
    case 5: return CargaRefrigeracion;
    case 6: return DACSD;
    case 7: return DREFD;
    case 8: return DCALD;
    case 9: return QIR;
    case 10: return TSL;
    case 11: return WL;
    case 12: return ASF;
    case 30: return CV;
    case 31: return TDS1;
    case 32: return TDS2;
    case 33: return TDS3;
    case 34: return TDS4;
    case 35: return TDS5;
    case 36: return DIFT;
    // Series 13 to 29 map to entries 0 to 16, so n = 18 gives entry 5. Any number outside 0 to 36
    // also lands here and at() throws std::out_of_range; a negative one wraps to a huge index
    // first.
    default: return ResultadosInstalaciones.at(static_cast<std::size_t>(n - 13));
  }
}

// An existing entry keeps its accumulated hours, so a fresh start needs Vacia first.
void Registrador::AnadeSerie(const std::string& clave) { valores_type.try_emplace(clave); }

// Returns null for an unknown key and never inserts one. The pointer stays valid while other keys
// are added, until its entry is removed, as Vacia does.
Valores* Registrador::Busca(const std::string& clave) {
  auto it = valores_type.find(clave);
  return it == valores_type.end() ? nullptr : &it->second;
}

// No separator is added, so the suffix must not begin with a digit: zone 1 with "2A" and zone 12
// with "A" would share "12A". In the map's byte order, zone 10 sorts before zone 2.
std::string ClaveElemento(int zona, const std::string& sufijo) {
  return std::to_string(zona) + sufijo;
}
// clang-format on
