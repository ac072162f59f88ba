// "Cubiertas", "Muros" and "Suelos": each a few groups of element types read
// by position, each type a table of element -> target.

#include <algorithm>
#include <span>

#include "funbas/Elementos.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"
#include "project/LimitesImportacion.h"

namespace lector {

namespace {

constexpr const char* kOrientaciones[6] = {"norte", "oeste", "sur_oeste", "sur", "sur_este", "este"};

// A zone-0 area or perimeter of type k (0-based) in orientation o.
using CampoZona = float& (*)(Recinto&, int k, int o);
struct Area {
  std::string elemento;
  int orientacion;  // -1 for areas without orientation
  CampoZona campo;
};
// U value of the composition of one slot per type.
struct UTipo {
  const char* elemento;
  int slots[5];
};
// Renovation mark: element prefix + type number + "Reh"; flag = base + k. Its box stands in
// the row of the type's U value `u`.
struct Marca {
  const char* prefijo;
  int base;
  const char* u;
};
// A field of the construction record of type k.
struct CampoConstruccion {
  const char* elemento;
  enum Tipo { Real, Texto, Estanquidad, Orientacion } tipo;
  float& (*real)(Construccion&, int);
  std::string& (*texto)(Construccion&, int);
  std::int32_t& (*codigo)(Construccion&, int);
};

struct Grupo {
  const char* nombre;
  int numTipos;
  std::int32_t Construccion::*ultimoTipo;
  std::vector<Area> areas;
  std::vector<UTipo> us;
  std::vector<Marca> marcas;
  std::vector<CampoConstruccion> construccion;
};

#define ZONA(campo) [](Recinto& r, int k, int) -> float& { return r.campo[k]; }
#define ZONA_OR(campo) [](Recinto& r, int k, int o) -> float& { return r.campo[k][o]; }
#define CO_REAL(campo) [](Construccion& c, int k) -> float& { return c.campo[k]; }, nullptr, nullptr
#define CO_TEXTO(campo) nullptr, [](Construccion& c, int k) -> std::string& { return c.campo[k]; }, nullptr
#define CO_CODIGO(campo) nullptr, nullptr, [](Construccion& c, int k) -> std::int32_t& { return c.campo[k]; }

// Six areas "<prefijo><orientación><sufijo>", one per orientation from `desde`.
std::vector<Area> PorOrientacion(const std::string& prefijo, const std::string& sufijo, int desde, CampoZona campo) {
  std::vector<Area> v;
  for (int o = desde; o < 6; ++o) v.push_back({prefijo + kOrientaciones[o] + sufijo, o, campo});
  return v;
}

template <class T>
std::vector<T> Une(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Grupo>& GruposCubiertas() {
  static const std::vector<Grupo> g = {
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

const std::vector<Grupo>& GruposMuros() {
  static const std::vector<Grupo> g = {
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

const std::vector<Grupo>& GruposSuelos() {
  static const std::vector<Grupo> g = {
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

// How the envelope pages caption a figure of type k: its quantity, its column's orientation,
// then the slot of its row ("Area total (m2) S (Muros, Ext. Tipo 1)"). Each names the U of the
// row it is typed in, whose slots give the row; the first match decides.
struct Cantidad {
  std::string_view prefijo, sufijo, cantidad, u;
};
constexpr Cantidad kCantidades[] = {
    {"Muro_ext_Var_", "_m2", "Area fuera 1ºplano (m2)", "U_Muro_ext_W_m2K"},
    {"Muro_ext_", "_m2", "Area total (m2)", "U_Muro_ext_W_m2K"},
    {"Muro_otro_local_m2", "", "Area (m2)", "U_Muro_otro_local_W_m2K"},
    {"Muro_otro_local_ext_m2", "", "Area (m2)", "U_Muro_otro_local_ext_W_m2K"},
    {"Muro_al_terreno_m2", "", "Area (m2)", "U_Muro_terreno_W_m2K"},
    {"Muro_adiabatico_m2", "", "Area (m2)", "U_Muro_adiabatico_W_m2K"},
    {"Profundidad_muro_enterrado_m", "", "Prof. (m)", "U_Muro_terreno_W_m2K"},
    {"Cubierta_horiz_sol_m2", "", "Area m2 total", "U_Cubierta_horiz_sol_W_m2K"},
    {"Cubierta_horiz_sombra_m2", "", "Area m2 Sombra", "U_Cubierta_horiz_sol_W_m2K"},
    {"Cubierta_incl_", "_Sombra_m2", "Area m2 Sombra", "U_Cubierta_incl_W_m2K"},
    {"Cubierta_incl_", "_m2", "Area m2 total", "U_Cubierta_incl_W_m2K"},
    {"Cubierta_techo_ventilado_m2", "", "Area (m2)", "U_Cubierta_techo_ventilado_W_m2K"},
    {"Cubierta_buhardilla_ext_m2", "", "Area (m2)", "U_Cubierta_buhardilla_ext_W_m2K"},
    {"Cubierta_adiabatico_m2", "", "Area (m2)", "U_Cubierta_adiabatico_W_m2K"},
    {"Cubierta_terreno_m2", "", "Area (m2)", "U_Cubierta_terreno_W_m2K"},
    {"Suelo_al_terreno_m2", "", "Area (m2)", "U_Suelo_terreno_W_m2K"},
    {"Perimetro_Ext_Suelo_Terreno_m", "", "Perímetro (m)", "U_Suelo_terreno_W_m2K"},
    {"Profundidad_suelo_enterrado_m", "", "Profundidad (m)", "U_Suelo_terreno_W_m2K"},
    {"D_Longitud_aislamiento_m", "", "Long. D (m)", "U_Suelo_terreno_W_m2K"},
    {"Ra_Resitencia_aislante_m2K_W", "", "Res.térm. Ra m2K/W", "U_Suelo_terreno_W_m2K"},
    {"Suelo_ext_m2", "", "Area (m2)", "U_Suelo_ext_W_m2K"},
    {"Suelo_otro_local_m2", "", "Area (m2)", "U_Suelo_otro_local_W_m2K"},
    {"Suelo_otro_local_ext_m2", "", "Area (m2)", "U_Suelo_otro_local_ext_W_m2K"},
    {"Suelo_vacio_sanitario_m2", "", "Area (m2)", "U_Suelo_vacio_sanitario_W_m2K"},
    {"Suelo_adiabatico_m2", "", "Area (m2)", "U_Suelo_adiabatico_W_m2K"},
    {"Perimetro_Ext_Vacio_Sanitario_m", "", "Perímetro (m)", "U_Suelo_vacio_sanitario_W_m2K"},
};

// The slot of the row of the U value `u`, type k: " (Muros, Ext. Tipo 1)".
std::string Fila(const Grupo& g, std::string_view u, int k) {
  for (const UTipo& t : g.us)
    if (u == t.elemento) return " (" + TFunBas::RotuloElemento(t.slots[k]) + ")";
  return {};
}

std::string RotuloMarca(const Grupo& g, const Marca& m, int k) { return rotulos::kRehabilitacion + Fila(g, m.u, k); }

std::string RotuloEnvolvente(const Grupo& g, std::string_view elemento, int k, int orientacion) {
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
  return NombreDeCampo(elemento);
}

// A choice of a type as the page labels it: its caption, and the type's box ("Nivel estanquidad
// (Otros muros Tipo 2)").
std::string RotuloDeTipo(std::string_view elemento, std::string_view grupo, int k) {
  static constexpr std::pair<std::string_view, std::string_view> kTitulos[] = {
      {"CubiertasOtras", "Otras Cubiertas Tipo "},
      {"MurosOtros", "Otros muros Tipo "},
      {"SuelosOtros", "Otros Suelos Tipo "}};
  for (const auto& [g, titulo] : kTitulos)
    if (g == grupo) return NombreDeCampo(elemento) + " (" + std::string(titulo) + platform::formatInt(k + 1) + ")";
  return NombreDeCampo(elemento);
}

void LeeTipo(const platform::XmlNode& hijo, const Grupo& g, int k, Edificio& e, Construccion& c, Avisos& avisos) {
  Recinto& zona = *e.GetRecinto(0);
  for (const Area& a : g.areas)
    a.campo(zona, k, a.orientacion) =
        NumeroDe(hijo.child(a.elemento), RotuloEnvolvente(g, a.elemento, k, a.orientacion));
  for (const UTipo& u : g.us)
    e.GetComposicion(u.slots[k])->U = NumeroDe(hijo.child(u.elemento), RotuloEnvolvente(g, u.elemento, k, -1));
  for (const Marca& m : g.marcas)
    zona.MarcasRehabilitacion[m.base + k] =
        TruncadoDe(hijo.child(std::string(m.prefijo) + platform::formatInt(k + 1) + "Reh"), RotuloMarca(g, m, k));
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

void LeeGrupos(const platform::XmlNode& seccion, const std::vector<Grupo>& grupos, Edificio& e, Construccion& c,
               Avisos& avisos) {
  for (const Grupo& g : grupos) {
    const platform::XmlNode nodo = seccion.child(g.nombre);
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

std::string RotuloDeEnvolvente(std::string_view elemento) {
  for (const std::vector<Grupo>* grupos : {&GruposCubiertas(), &GruposMuros(), &GruposSuelos()})
    for (const Grupo& g : *grupos) {
      for (const Area& a : g.areas)
        if (a.elemento == elemento) return RotuloEnvolvente(g, elemento, 0, a.orientacion);
      for (const UTipo& u : g.us)
        if (elemento == u.elemento) return RotuloEnvolvente(g, elemento, 0, -1);
      for (const CampoConstruccion& f : g.construccion)
        if (f.tipo == CampoConstruccion::Real && elemento == f.elemento) return RotuloEnvolvente(g, elemento, 0, -1);
      for (const Marca& m : g.marcas)
        for (int k = 0; k < g.numTipos; ++k)
          if (elemento == std::string(m.prefijo) + platform::formatInt(k + 1) + "Reh") return RotuloMarca(g, m, k);
    }
  return {};
}

std::vector<MedidaZona> MedidasZona(Recinto& zona) {
  std::vector<MedidaZona> r;
  for (const std::vector<Grupo>* grupos : {&GruposCubiertas(), &GruposMuros(), &GruposSuelos()})
    for (const Grupo& g : *grupos)
      for (int k = 0; k < g.numTipos; ++k)
        for (const Area& a : g.areas)
          r.push_back({a.elemento, g.nombre, k, g.ultimoTipo, a.elemento.starts_with("Perimetro"),
                       &a.campo(zona, k, a.orientacion < 0 ? 0 : a.orientacion),
                       RotuloEnvolvente(g, a.elemento, k, a.orientacion)});
  return r;
}

}  // namespace lector
