// The envelope pages' groups of types, their fields and their captions.
#include "funbas/Envolvente.h"

#include <string>
#include <string_view>
#include <vector>

#include "funbas/Elementos.h"
#include "funbas/Rotulos.h"
#include "platform/Numbers.h"

namespace TFunBas {

namespace {

constexpr const char* kOrientaciones[6] = {"norte", "oeste", "sur_oeste", "sur", "sur_este", "este"};

#define ZONA(campo) [](Recinto& r, int k, int) -> float& { return r.campo[k]; }
#define ZONA_OR(campo) [](Recinto& r, int k, int o) -> float& { return r.campo[k][o]; }
#define CO_REAL(campo) [](Construccion& c, int k) -> float& { return c.campo[k]; }, nullptr, nullptr
#define CO_TEXTO(campo) nullptr, [](Construccion& c, int k) -> std::string& { return c.campo[k]; }, nullptr
#define CO_CODIGO(campo) nullptr, nullptr, [](Construccion& c, int k) -> std::int32_t& { return c.campo[k]; }

// Six areas "<prefijo><orientación><sufijo>", one per orientation from `desde`.
std::vector<AreaEnvolvente> PorOrientacion(const std::string& prefijo, const std::string& sufijo, int desde,
                                           CampoZona campo) {
  std::vector<AreaEnvolvente> v;
  for (int o = desde; o < 6; ++o) v.push_back({prefijo + kOrientaciones[o] + sufijo, o, campo});
  return v;
}

template <class T>
std::vector<T> Une(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

const std::vector<GrupoEnvolvente>& GruposCubiertas() {
  static const std::vector<GrupoEnvolvente> g = {
      {"CubiertasHz",
       3,
       &Construccion::UltimoTipoCubiertaHz,
       {{"Cubierta_horiz_sol_m2", -1, ZONA(AreaCubiertaHzSol)},
        {"Cubierta_horiz_sombra_m2", -1, ZONA(AreaCubiertaHzSombra)}},
       {{"U_Cubierta_horiz_sol_W_m2K", {15, 16, 17}}},
       {{"RCubiertaExt", RCubiertaExt1Reh, "U_Cubierta_horiz_sol_W_m2K"}},
       {}},
      {"CubiertasIncl",
       3,
       &Construccion::UltimoTipoCubiertaIncl,
       Une(PorOrientacion("Cubierta_incl_", "_m2", 0, ZONA_OR(AreaCubiertaIncl)),
           PorOrientacion("Cubierta_incl_", "_Sombra_m2", 0, ZONA_OR(AreaCubiertaInclSombra))),
       {{"U_Cubierta_incl_W_m2K", {18, 19, 20}}},
       {{"RCubiertaExtInc", RCubiertaExtInc1Reh, "U_Cubierta_incl_W_m2K"}},
       {}},
      {"CubiertasOtras",
       2,
       &Construccion::UltimoTipoCubiertaOtra,
       {{"Cubierta_techo_ventilado_m2", -1, ZONA(AreaCubiertaVentilada)},
        {"Cubierta_buhardilla_ext_m2", -1, ZONA(AreaCubiertaBuhardillaExt)},
        {"Cubierta_adiabatico_m2", -1, ZONA(AreaCubiertaAdiabatica)},
        {"Cubierta_terreno_m2", -1, ZONA(AreaCubiertaTerreno)}},
       {{"U_Cubierta_techo_ventilado_W_m2K", {27, 29}},
        {"U_Cubierta_buhardilla_ext_W_m2K", {28, 30}},
        {"U_Cubierta_adiabatico_W_m2K", {23, 24}},
        {"U_Cubierta_terreno_W_m2K", {21, 22}},
        {"U_Cubierta_Particion_Interna_W_m2K", {25, 26}},
        {"U_Cubierta_Particion_InternaD_W_m2K", {48, 49}}},
       {{"RCubiertaOLocal", RCubiertaOLocal1Reh, "U_Cubierta_techo_ventilado_W_m2K"},
        {"RCubiertaTerreno", RCubiertaTerreno1Reh, "U_Cubierta_terreno_W_m2K"},
        {"RCubiertaDUsoMedianera", RCubiertaDUsoMedianera1Reh, "U_Cubierta_adiabatico_W_m2K"},
        {"RCubiertaInteriorMUso", RCubiertaInteriorMUso1Reh, "U_Cubierta_Particion_Interna_W_m2K"},
        {"RCubiertaInteriorDUso", RCubiertaInteriorDUso1Reh, "U_Cubierta_Particion_InternaD_W_m2K"}},
       {{"Renovacion_Buhardilla", CampoConstruccion::Estanquidad, CO_CODIGO(Renovacion_Buhardilla)}}},
  };
  return g;
}

const std::vector<GrupoEnvolvente>& GruposMuros() {
  static const std::vector<GrupoEnvolvente> g = {
      {"MurosExt",
       5,
       &Construccion::UltimoTipoMuroExt,
       Une(PorOrientacion("Muro_ext_", "_m2", 0, ZONA_OR(AreaMuroExt)),
           // The self-shaded part exists from west to east only.
           PorOrientacion("Muro_ext_Var_", "_m2", 1,
                          [](Recinto& r, int k, int o) -> float& { return r.AreaMuroExtVar[k][o - 1]; })),
       {{"U_Muro_ext_W_m2K", {0, 1, 2, 3, 4}}},
       {{"RMuroExt", RMuroExt1Reh, "U_Muro_ext_W_m2K"}},
       {}},
      {"MurosOtros",
       2,
       &Construccion::UltimoTipoMuroOtro,
       {{"Muro_otro_local_m2", -1, ZONA(AreaMuroOtroLocal)},
        {"Muro_otro_local_ext_m2", -1, ZONA(AreaMuroOtroLocalExt)},
        {"Muro_al_terreno_m2", -1, ZONA(AreaMuroTerreno)},
        {"Muro_adiabatico_m2", -1, ZONA(AreaMuroAdiabatico)}},
       {{"U_Muro_otro_local_W_m2K", {11, 13}},
        {"U_Muro_otro_local_ext_W_m2K", {12, 14}},
        {"U_Muro_terreno_W_m2K", {5, 6}},
        {"U_Muro_adiabatico_W_m2K", {7, 8}},
        {"U_Muro_interior_W_m2K", {9, 10}},
        {"U_Muro_interiorD_W_m2K", {46, 47}}},
       {{"RMuroOLocal", RMuroOLocal1Reh, "U_Muro_otro_local_W_m2K"},
        {"RMuroTerreno", RMuroTerreno1Reh, "U_Muro_terreno_W_m2K"},
        {"RMuroDusoMedianera", RMuroDusoMedianera1Reh, "U_Muro_adiabatico_W_m2K"},
        {"RMuroInteriorDUso", RMuroInteriorDUso1Reh, "U_Muro_interiorD_W_m2K"},
        {"RMuroInteriorMUso", RMuroInteriorMUso1Reh, "U_Muro_interior_W_m2K"}},
       {{"Renovacion_Otro_Local", CampoConstruccion::Estanquidad, CO_CODIGO(Renovacion_Otro_Local)},
        {"Orientacion_Otro_Local", CampoConstruccion::Orientacion, CO_CODIGO(Orientacion_Otro_Local)},
        {"Profundidad_muro_enterrado_m", CampoConstruccion::Real, CO_REAL(Profundidad_muro_enterrado_m)}}},
  };
  return g;
}

const std::vector<GrupoEnvolvente>& GruposSuelos() {
  static const std::vector<GrupoEnvolvente> g = {
      {"SuelosTerreno",
       3,
       &Construccion::UltimoTipoSueloTerreno,
       {{"Suelo_al_terreno_m2", -1, ZONA(AreaSueloTerreno)},
        {"Perimetro_Ext_Suelo_Terreno_m", -1, ZONA(PerimetroSueloTerreno)}},
       {{"U_Suelo_terreno_W_m2K", {31, 32, 33}}},
       {{"RSueloTerreno", RSueloTerreno1Reh, "U_Suelo_terreno_W_m2K"}},
       {{"Profundidad_suelo_enterrado_m", CampoConstruccion::Real, CO_REAL(Profundidad_suelo_enterrado_m)},
        {"Tipo_aislamiento_suelo", CampoConstruccion::Texto, CO_TEXTO(Tipo_aislamiento_suelo)},
        {"D_Longitud_aislamiento_m", CampoConstruccion::Real, CO_REAL(D_Longitud_aislamiento_m)},
        {"Ra_Resitencia_aislante_m2K_W", CampoConstruccion::Real, CO_REAL(Ra_Resitencia_aislante_m2K_W)}}},
      {"SuelosOtros",
       2,
       &Construccion::UltimoTipoSueloOtro,
       {{"Suelo_ext_m2", -1, ZONA(AreaSueloExt)},
        {"Suelo_otro_local_m2", -1, ZONA(AreaSueloOtroLocal)},
        {"Suelo_otro_local_ext_m2", -1, ZONA(AreaSueloOtroLocalExt)},
        {"Suelo_vacio_sanitario_m2", -1, ZONA(AreaSueloVacioSanitario)},
        {"Suelo_adiabatico_m2", -1, ZONA(AreaSueloAdiabatico)},
        {"Perimetro_Ext_Vacio_Sanitario_m", -1, ZONA(PerimetroVacioSanitario)}},
       {{"U_Suelo_ext_W_m2K", {34, 35}},
        {"U_Suelo_otro_local_W_m2K", {36, 38}},
        {"U_Suelo_otro_local_ext_W_m2K", {37, 39}},
        {"U_Suelo_vacio_sanitario_W_m2K", {40, 41}},
        {"U_Suelo_adiabatico_W_m2K", {42, 43}},
        {"U_Suelo_particion_interior_W_m2K", {44, 45}},
        {"U_Suelo_particion_interiorD_W_m2K", {50, 51}}},
       {{"RSueloOLocal", RSueloOLocal1Reh, "U_Suelo_otro_local_W_m2K"},
        {"RSueloVacio", RSueloVacio1Reh, "U_Suelo_vacio_sanitario_W_m2K"},
        {"RSueloExterior", RSueloExterior1Reh, "U_Suelo_ext_W_m2K"},
        {"RSueloDUsoMedianera", RSueloDUsoMedianera1Reh, "U_Suelo_adiabatico_W_m2K"},
        {"RSueloInteriorMUso", RSueloInteriorMUso1Reh, "U_Suelo_particion_interior_W_m2K"},
        {"RSueloInteriorDUso", RSueloInteriorDUso1Reh, "U_Suelo_particion_interiorD_W_m2K"}},
       {{"Renovacion_Otro_Local_suelo", CampoConstruccion::Estanquidad, CO_CODIGO(Renovacion_Otro_Local_suelo)}}},
  };
  return g;
}

#undef ZONA
#undef ZONA_OR
#undef CO_REAL
#undef CO_TEXTO
#undef CO_CODIGO

namespace {

// How the envelope pages caption a figure of type k: its quantity, its column's orientation,
// then the slot of its row ("Área total (m2) S (Muros, Ext. Tipo 1)"). Each names the U of the
// row it is typed in, whose slots give the row; the first match decides.
struct Cantidad {
  std::string_view prefijo, sufijo, cantidad, u;
};
constexpr Cantidad kCantidades[] = {
    {"Muro_ext_Var_", "_m2", "Área fuera 1ºplano (m2)", "U_Muro_ext_W_m2K"},
    {"Muro_ext_", "_m2", rotulos::kAreaTotal, "U_Muro_ext_W_m2K"},
    {"Muro_otro_local_m2", "", rotulos::kArea, "U_Muro_otro_local_W_m2K"},
    {"Muro_otro_local_ext_m2", "", rotulos::kArea, "U_Muro_otro_local_ext_W_m2K"},
    {"Muro_al_terreno_m2", "", rotulos::kArea, "U_Muro_terreno_W_m2K"},
    {"Muro_adiabatico_m2", "", rotulos::kArea, "U_Muro_adiabatico_W_m2K"},
    {"Profundidad_muro_enterrado_m", "", rotulos::kProfundidadMuro, "U_Muro_terreno_W_m2K"},
    {"Cubierta_horiz_sol_m2", "", "Área m2 total", "U_Cubierta_horiz_sol_W_m2K"},
    {"Cubierta_horiz_sombra_m2", "", "Área m2 Sombra", "U_Cubierta_horiz_sol_W_m2K"},
    {"Cubierta_incl_", "_Sombra_m2", "Área m2 Sombra", "U_Cubierta_incl_W_m2K"},
    {"Cubierta_incl_", "_m2", "Área m2 total", "U_Cubierta_incl_W_m2K"},
    {"Cubierta_techo_ventilado_m2", "", rotulos::kArea, "U_Cubierta_techo_ventilado_W_m2K"},
    {"Cubierta_buhardilla_ext_m2", "", rotulos::kArea, "U_Cubierta_buhardilla_ext_W_m2K"},
    {"Cubierta_adiabatico_m2", "", rotulos::kArea, "U_Cubierta_adiabatico_W_m2K"},
    {"Cubierta_terreno_m2", "", rotulos::kArea, "U_Cubierta_terreno_W_m2K"},
    {"Suelo_al_terreno_m2", "", rotulos::kArea, "U_Suelo_terreno_W_m2K"},
    {"Perimetro_Ext_Suelo_Terreno_m", "", "Perímetro (m)", "U_Suelo_terreno_W_m2K"},
    {"Profundidad_suelo_enterrado_m", "", "Profundidad (m)", "U_Suelo_terreno_W_m2K"},
    {"D_Longitud_aislamiento_m", "", rotulos::kLongitudAislamiento, "U_Suelo_terreno_W_m2K"},
    {"Ra_Resitencia_aislante_m2K_W", "", "Res.térm. Ra m2K/W", "U_Suelo_terreno_W_m2K"},
    {"Suelo_ext_m2", "", rotulos::kArea, "U_Suelo_ext_W_m2K"},
    {"Suelo_otro_local_m2", "", rotulos::kArea, "U_Suelo_otro_local_W_m2K"},
    {"Suelo_otro_local_ext_m2", "", rotulos::kArea, "U_Suelo_otro_local_ext_W_m2K"},
    {"Suelo_vacio_sanitario_m2", "", rotulos::kArea, "U_Suelo_vacio_sanitario_W_m2K"},
    {"Suelo_adiabatico_m2", "", rotulos::kArea, "U_Suelo_adiabatico_W_m2K"},
    {"Perimetro_Ext_Vacio_Sanitario_m", "", "Perímetro (m)", "U_Suelo_vacio_sanitario_W_m2K"},
};

// The slot of the row of the U value `u`, type k: " (Muros, Ext. Tipo 1)".
std::string Fila(const GrupoEnvolvente& g, std::string_view u, int k) {
  for (const UTipo& t : g.us)
    if (u == t.elemento) return " (" + TFunBas::RotuloElemento(t.slots[k]) + ")";
  return {};
}

}  // namespace

std::string RotuloMarca(const GrupoEnvolvente& g, const MarcaTipo& m, int k) {
  return rotulos::kRehabilitacion + Fila(g, m.u, k);
}

std::string RotuloEnvolvente(const GrupoEnvolvente& g, std::string_view elemento, int k, int orientacion) {
  static constexpr const char* kColumnas[6] = {"N", "O", "SO", "S", "SE", "E"};
  const auto fila = [&](std::string_view u) { return Fila(g, u, k); };
  for (const Cantidad& c : kCantidades) {
    const bool es =
        c.sufijo.empty() ? elemento == c.prefijo : elemento.starts_with(c.prefijo) && elemento.ends_with(c.sufijo);
    if (!es) continue;
    std::string r(c.cantidad);
    if (orientacion >= 0 && orientacion < 6) r += std::string(" ") + kColumnas[orientacion];
    return r + fila(c.u);
  }
  for (const UTipo& t : g.us)
    if (elemento == t.elemento) return "U (W/m2K)" + fila(t.elemento);
  return std::string(elemento);
}

std::string RotuloDeEnvolvente(std::string_view elemento) {
  for (const std::vector<GrupoEnvolvente>* grupos : {&GruposCubiertas(), &GruposMuros(), &GruposSuelos()})
    for (const GrupoEnvolvente& g : *grupos) {
      for (const AreaEnvolvente& a : g.areas)
        if (a.elemento == elemento) return RotuloEnvolvente(g, elemento, 0, a.orientacion);
      for (const UTipo& u : g.us)
        if (elemento == u.elemento) return RotuloEnvolvente(g, elemento, 0, -1);
      for (const CampoConstruccion& f : g.construccion)
        if (f.tipo == CampoConstruccion::Real && elemento == f.elemento) return RotuloEnvolvente(g, elemento, 0, -1);
      for (const MarcaTipo& m : g.marcas)
        for (int k = 0; k < g.numTipos; ++k)
          if (elemento == std::string(m.prefijo) + platform::formatInt(k + 1) + "Reh") return RotuloMarca(g, m, k);
    }
  return {};
}

}  // namespace TFunBas
