#include "app/ExpressEdificio.h"

#include <cmath>
#include <cstdio>

#include "app/ExpressSistemas.h"
#include "app/ListasTitulo.h"
#include "engine/Derivados.h"
#include "engine/demanda/Envolvente.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"

namespace {

using E = EntradasExpress;

// ---------------- element resets ----------------

enum class Grupo { CubiertaHz, CubiertaIncl, CubiertaOtras, MuroExt, MuroOtro, SueloTerreno, SueloOtro };

struct FilaReinicio {
  Grupo grupo;
  int instancia;  // 0-based
  std::array<int, 7> slots;
  int numSlots;
};

// clang-format off
constexpr std::array<FilaReinicio, NumReiniciosElemento> kReinicios = {{
    {Grupo::CubiertaHz, 0, {15}, 1},
    {Grupo::CubiertaHz, 1, {16}, 1},
    {Grupo::CubiertaHz, 2, {17}, 1},
    {Grupo::CubiertaIncl, 0, {18}, 1},
    {Grupo::CubiertaIncl, 1, {19}, 1},
    {Grupo::CubiertaIncl, 2, {20}, 1},
    {Grupo::CubiertaOtras, 0, {21, 23, 25, 48, 27, 28}, 6},
    {Grupo::CubiertaOtras, 1, {22, 24, 26, 49, 29, 30}, 6},
    {Grupo::MuroExt, 0, {0}, 1},
    {Grupo::MuroExt, 1, {1}, 1},
    {Grupo::MuroExt, 2, {2}, 1},
    {Grupo::MuroExt, 3, {3}, 1},
    {Grupo::MuroExt, 4, {4}, 1},
    {Grupo::MuroOtro, 0, {5, 7, 9, 46, 11, 12}, 6},
    {Grupo::MuroOtro, 1, {6, 8, 10, 47, 13, 14}, 6},
    {Grupo::SueloTerreno, 0, {31}, 1},
    {Grupo::SueloTerreno, 1, {32}, 1},
    {Grupo::SueloTerreno, 2, {33}, 1},
    {Grupo::SueloOtro, 0, {34, 36, 37, 40, 42, 44, 50}, 7},
    {Grupo::SueloOtro, 1, {35, 38, 39, 41, 43, 45, 51}, 7},
}};
// clang-format on

void PonCeroZona(Recinto& z, Grupo g, int k) {
  const auto i = static_cast<std::size_t>(k);
  switch (g) {
    case Grupo::CubiertaHz: z.AreaCubiertaHzSol[i] = z.AreaCubiertaHzSombra[i] = 0.0f; break;
    case Grupo::CubiertaIncl:
      z.AreaCubiertaIncl[i].fill(0.0f);
      z.AreaCubiertaInclSombra[i].fill(0.0f);
      break;
    case Grupo::CubiertaOtras:
      z.AreaCubiertaVentilada[i] = z.AreaCubiertaBuhardillaExt[i] = 0.0f;
      z.AreaCubiertaAdiabatica[i] = z.AreaCubiertaTerreno[i] = 0.0f;
      break;
    case Grupo::MuroExt:
      z.AreaMuroExt[i].fill(0.0f);
      z.AreaMuroExtVar[i].fill(0.0f);
      break;
    case Grupo::MuroOtro:
      z.AreaMuroOtroLocal[i] = z.AreaMuroOtroLocalExt[i] = 0.0f;
      z.AreaMuroTerreno[i] = z.AreaMuroAdiabatico[i] = 0.0f;
      break;
    case Grupo::SueloTerreno: z.AreaSueloTerreno[i] = z.PerimetroSueloTerreno[i] = 0.0f; break;
    case Grupo::SueloOtro:
      z.AreaSueloExt[i] = z.AreaSueloOtroLocal[i] = z.AreaSueloOtroLocalExt[i] = 0.0f;
      z.AreaSueloVacioSanitario[i] = z.AreaSueloAdiabatico[i] = z.PerimetroVacioSanitario[i] = 0.0f;
      break;
  }
}

// The instance's fields as a new building holds them; false for groups that own none.
bool PonDefectoConstruccion(Construccion& c, Grupo g, int k) {
  const auto i = static_cast<std::size_t>(k);
  switch (g) {
    case Grupo::MuroOtro:
      c.Orientacion_Otro_Local[i] = 0;
      c.Renovacion_Otro_Local[i] = 0;
      c.Profundidad_muro_enterrado_m[i] = 1.0f;
      return true;
    case Grupo::SueloTerreno:
      c.Profundidad_suelo_enterrado_m[i] = 0.0f;
      c.Tipo_aislamiento_suelo[i] = "SinAislamiento";
      c.D_Longitud_aislamiento_m[i] = 0.0f;
      c.Ra_Resitencia_aislante_m2K_W[i] = 0.0f;
      return true;
    case Grupo::SueloOtro: c.Renovacion_Otro_Local_suelo[i] = 0; return true;
    default: return false;
  }
}

// ---------------- entries as numbers ----------------

constexpr std::array<const char*, NumOrientacionesExpress> kAvisosOrientacion = {"Norte", "Oeste",   "Suroeste",
                                                                                 "Sur",   "Sureste", "Este"};

float Valida(const std::string& texto, const char* clave) { return TFunBas::ValidaParametro(texto, clave); }
// A window count left blank is no window.
float ValidaVentanas(const std::string& texto) { return texto.empty() ? 0.0f : Valida(texto, "NVentanas"); }

constexpr std::array<const char*, NumOrientacionesExpress> kOrientacionesPanel = {"N", "O", "SO", "S", "SE", "E"};

}  // namespace

std::vector<EntradaNumericaExpress> EntradasNumericasExpress(const EntradasExpress& en) {
  std::vector<EntradaNumericaExpress> r;
  auto pon = [&r](std::string titulo, const std::string& texto, const char* clave, bool positivo = false) {
    r.push_back({std::move(titulo), texto, clave, positivo});
  };
  // A building needs a volume and a floor.
  pon("Volumen total (m3)", en.volumen, "Volumen", true);
  pon("Suelo habitable (m2)", en.superficie, "Area", true);
  if (en.indiceUso != 0) pon("Número viviendas del bloque", en.viviendasBloque, "Entero1");
  pon("nº dormitorios/vivienda", en.dormitorios, "DormitoriosDobles");
  pon("nº cuartos baño/vivienda", en.banos, "CuartoBano");
  pon("Ventilación (renov/h)", en.renovaciones, "Renov");
  for (int o = 0; o < NumOrientacionesExpress; ++o)
    pon(std::string("m2 fachada/orientación ") + kOrientacionesPanel[o], en.fachada[o], "Area");
  pon("Medianeras", en.medianeras, "Area");
  pon("A local no acond.", en.localNoAcondicionado, "Area");
  pon("Pot. pico instalación fotovoltaica (kW)", en.fotovoltaica, "Fotovoltaica");
  pon("Cubierta (m2)", en.areaCubierta, "Area");
  pon("Suelo (m2)", en.areaSuelo, "Area");
  for (int k = 0; k < NumTiposVentana; ++k) {
    const std::string tipo = " tipo " + std::to_string(k + 1);
    for (int o = 0; o < NumOrientacionesExpress; ++o)
      pon(std::string("Nº de huecos ") + kOrientacionesPanel[o] + tipo, en.ventanas[o][k], "NVentanas");
    pon("Ancho de hueco" + tipo, en.ancho[k], "Long");
    pon("Alto de hueco" + tipo, en.alto[k], "Long");
  }
  pon("Ancho de puerta", en.anchoPuerta, "Long");
  pon("Alto de puerta", en.altoPuerta, "Long");
  return r;
}

bool EntradaAceptadaExpress(const EntradaNumericaExpress& e) {
  if (e.clave == std::string_view("Fotovoltaica")) {
    // Empty or zero: no panels; otherwise a peak the systems page's entry takes.
    if (e.texto.empty() || e.texto == "0" || e.texto == "00") return true;
    return TFunBas::ParametroAceptado(e.texto, "PotPicoFV");
  }
  if (e.texto.empty() && e.clave == std::string_view("NVentanas")) return true;  // no window
  if (!TFunBas::ParametroAceptado(e.texto, e.clave)) return false;
  return !e.positivo || TFunBas::NumeroDeTexto(e.texto) > 0.0f;
}

std::vector<std::string> EntradasRechazadasExpress(const EntradasExpress& en) {
  std::vector<std::string> r;
  for (const EntradaNumericaExpress& e : EntradasNumericasExpress(en))
    if (!EntradaAceptadaExpress(e)) r.push_back(e.titulo);
  return r;
}

namespace {

// Every entry converted once, so a bad text is reported once.
struct DatosExpress {
  float volumen = 0, superficie = 0;
  int viviendas = 1;      // N_viviendas of the first typology
  float nvBloque = 1.0f;  // NVBloqueF
  int dormitorios = 0, banos = 0;
  float renovaciones = 0;
  std::array<float, NumOrientacionesExpress> fachada{};
  float medianeras = 0, localNoAcondicionado = 0;
  std::array<std::array<float, NumTiposVentana>, NumOrientacionesExpress> n{};
  std::array<int, NumTiposVentana> total{};
  std::array<float, NumTiposVentana> ancho{}, alto{}, areaVentana{};
  std::array<float, NumOrientacionesExpress> neta{};
};

DatosExpress LeeDatos(const E& en) {
  DatosExpress d;
  d.volumen = Valida(en.volumen, "Volumen");
  d.superficie = Valida(en.superficie, "Area");
  const bool bloque = en.indiceUso == 1;
  const bool viviendaEnBloque = en.indiceUso != 0 && en.indiceUso != 1;
  if (bloque || viviendaEnBloque) {
    const float v = Valida(en.viviendasBloque, "Entero1");
    if (bloque) d.viviendas = static_cast<int>(v);
    if (viviendaEnBloque) d.nvBloque = v;
  }
  d.dormitorios = static_cast<int>(Valida(en.dormitorios, "DormitoriosDobles"));
  d.banos = static_cast<int>(Valida(en.banos, "CuartoBano") + 1.0f);
  d.renovaciones = Valida(en.renovaciones, "Renov");
  for (int o = 0; o < NumOrientacionesExpress; ++o) d.fachada[o] = Valida(en.fachada[o], "Area");
  d.medianeras = Valida(en.medianeras, "Area");
  d.localNoAcondicionado = Valida(en.localNoAcondicionado, "Area");
  for (int k = 0; k < NumTiposVentana; ++k) {
    float suma = 0;
    for (int o = 0; o < NumOrientacionesExpress; ++o) suma += d.n[o][k] = ValidaVentanas(en.ventanas[o][k]);
    d.total[k] = static_cast<int>(suma);
  }
  for (int k = 0; k < NumTiposVentana; ++k) {
    d.ancho[k] = Valida(en.ancho[k], "Long");
    d.alto[k] = Valida(en.alto[k], "Long");
    d.areaVentana[k] = d.alto[k] * d.ancho[k];
  }
  for (int o = 0; o < NumOrientacionesExpress; ++o) {
    float ventanas = 0;
    for (int k = 0; k < NumTiposVentana; ++k) ventanas += d.n[o][k] * d.areaVentana[k];
    d.neta[o] = d.fachada[o] - ventanas;
  }
  return d;
}

// Dwellings the default hot-water system will share its power out over, from the
// building's use (as the sizing reads it) and the dwellings phase 1 will write.
double ViviendasReparto(const Edificio& e, const E& en, const DatosExpress& d) {
  const bool individual = en.uso == "Vivienda Unifamiliar" || en.individual;
  const int uso = e.GetDatosGenerales().Tipologia_edificio;
  if (uso == 1 && individual) {
    const Ventilacion v = e.GetVentilacion();
    double x = d.viviendas;
    for (std::size_t t = 1; t < v.Tipologias.size(); ++t) x += v.Tipologias[t].N_viviendas;
    return x;
  }
  if (uso == 2 && !individual) return d.nvBloque;
  return 1.0;
}

bool TieneEnvolvente(const Edificio& e) {
  for (int s = 0; s < NumSlotsComposicion; ++s) {
    const composicion* c = e.GetComposicion(s);
    if (c->NumCapas() > 0 || c->U != 0.0f) return true;
  }
  for (int g = 0; g < e.NumHuecos(); ++g)
    for (int o = 0; o < NumColumnasHuecos; ++o)
      if (e.GetHuecos(g)->GetColumna(o)->NumVentanas() > 0) return true;
  auto alguna = [](const auto& valores) {
    for (float v : valores)
      if (v != 0.0f) return true;
    return false;
  };
  for (int i = 0; i < e.NumRecintos(); ++i) {
    const Recinto& z = *e.GetRecinto(i);
    for (int k = 0; k < 3; ++k)
      if (z.AreaCubiertaHzSol[k] != 0 || z.AreaCubiertaHzSombra[k] != 0 || alguna(z.AreaCubiertaIncl[k]) ||
          alguna(z.AreaCubiertaInclSombra[k]) || z.AreaSueloTerreno[k] != 0)
        return true;
    for (int k = 0; k < 5; ++k)
      if (alguna(z.AreaMuroExt[k]) || alguna(z.AreaMuroExtVar[k])) return true;
    if (alguna(z.AreaCubiertaVentilada) || alguna(z.AreaCubiertaBuhardillaExt) || alguna(z.AreaCubiertaAdiabatica) ||
        alguna(z.AreaCubiertaTerreno) || alguna(z.AreaSueloExt) || alguna(z.AreaSueloOtroLocal) ||
        alguna(z.AreaSueloOtroLocalExt) || alguna(z.AreaSueloVacioSanitario) || alguna(z.AreaSueloAdiabatico) ||
        alguna(z.AreaMuroOtroLocal) || alguna(z.AreaMuroOtroLocalExt) || alguna(z.AreaMuroTerreno) ||
        alguna(z.AreaMuroAdiabatico))
      return true;
  }
  return false;
}

// ---------------- window groups ----------------

void PonVidrio(Huecos& h, E::Vidrio v) {
  if (v == E::Vidrio::Sencillo) {
    h.Indice_tipo_cristal = 0;
    h.Indice_cristal_concreto = 1;
    h.U_cristal_W_m2K = 5.7f;
    h.FS_cristal_tanto_por_uno = 0.85f;
    h.Indice_marco = 3;
    h.U_marco_W_m2K = 2.2f;
    h.Fraccion_marco_tanto_por_cien = 20.0f;
    h.Indice_tipo_junta = 6;
    h.Permeabilidad_Ventanas = 139.0f;
    h.Retranqueo_m = 0.1f;
  } else if (v == E::Vidrio::Doble) {
    h.Indice_tipo_cristal = 1;
    h.Indice_cristal_concreto = 0;
    h.U_cristal_W_m2K = 3.3f;
    h.FS_cristal_tanto_por_uno = 0.75f;
    h.Indice_marco = 1;
    h.U_marco_W_m2K = 4.0f;
    h.Fraccion_marco_tanto_por_cien = 10.0f;
    h.Indice_tipo_junta = 8;
    h.Permeabilidad_Ventanas = 27.0f;
    h.Retranqueo_m = 0.1f;
  }
}

void PonSombra(Huecos& h, E::Sombra s) {
  switch (s) {
    case E::Sombra::NoExisten:
      h.Indice_tipo_sombra_movil = 0;
      h.Existe_Caja_persiana = 1;
      break;
    case E::Sombra::Persiana:
      h.Indice_tipo_sombra_movil = 2;
      h.Existe_Caja_persiana = 0;
      break;
    case E::Sombra::Contraventana:
      h.Indice_tipo_sombra_movil = 13;
      h.Existe_Caja_persiana = 1;
      break;
    case E::Sombra::Ninguna: break;
  }
}

void PonComunes(Huecos& h) {
  h.Longitud_alero_m = h.Distancia_alero_m = 0.0f;
  h.Indice_tipo_sombra_fija = 0;
  h.Indice_tipo_control_Verano = h.Indice_tipo_control_Invierno = 0;
  h.Altura_Caja_de_persiana_m = 0.2f;
  h.Tipo_de_U_Caja_persiana = 0;
  h.U_Caja_de_persiana_W_m2K = 0.0f;
  h.Tipo_de_Vinf_Caja_persiana = 0;
  h.Vinf_Caja_de_persiana_m3_h = 0.0f;
}

void PonPuerta(Huecos& h, E::Puerta puerta, float ancho, float alto, Recinto* zona) {
  h.Tipo_de_hueco = 1;
  h.GetColumna(0)->AnadeVentanas(1, zona);
  h.Ancho_m = ancho;
  h.Alto_m = alto;
  h.Indice_tipo_cristal = 0;
  h.Indice_cristal_concreto = 1;
  h.U_cristal_W_m2K = 5.7f;
  h.FS_cristal_tanto_por_uno = 0.85f;
  h.Permeabilidad_Ventanas = 139.0f;
  h.Indice_tipo_junta = 6;
  h.Retranqueo_m = 0.1f;
  if (puerta == E::Puerta::Madera) {
    h.Indice_marco = 3;
    h.U_marco_W_m2K = 2.2f;
    h.Fraccion_marco_tanto_por_cien = 100.0f;
  } else {
    h.Indice_marco = 0;
    h.U_marco_W_m2K = 5.7f;
    h.Fraccion_marco_tanto_por_cien = 50.0f;
  }
  h.Indice_tipo_sombra_movil = 0;
  h.Longitud_alero_m = h.Distancia_alero_m = 0.0f;
  h.Indice_tipo_sombra_fija = 0;
  h.Indice_tipo_control_Verano = h.Indice_tipo_control_Invierno = 0;
  h.Existe_Caja_persiana = 1;
  h.Altura_Caja_de_persiana_m = 0.2f;
  h.Tipo_de_U_Caja_persiana = h.Tipo_de_Vinf_Caja_persiana = 0;
  h.U_Caja_de_persiana_W_m2K = h.Vinf_Caja_de_persiana_m3_h = 0.0f;
}

// ---------------- the two phases ----------------

struct Trabajo {
  DatosGenerales dg;
  Ventilacion vent;
  Construccion c;
};

void PrimeraFase(Edificio& e, const E& en, const DatosExpress& d, const ValoresU& u, Trabajo& t) {
  t.dg = e.GetDatosGenerales();
  t.vent = e.GetVentilacion();

  Construccion c = e.GetConstruccion();
  c.Def_Puentes_termicos = 5;
  c.Longitud_puentes_termicos_modo = "Estimados";
  c.UltimoTipoMuroExt = c.UltimoTipoMuroOtro = c.UltimoTipoSueloTerreno = c.UltimoTipoSueloOtro = 0;
  c.UltimoTipoCubiertaHz = c.UltimoTipoCubiertaIncl = c.UltimoTipoCubiertaOtra = 0;
  e.SetConstruccion(c);
  ReiniciaElementos(e);
  t.c = e.GetConstruccion();

  Recinto& z = *e.GetRecinto(0);
  z.Volumen_total_m3 = d.volumen;
  z.Suelo_habitable_m2 = d.superficie;

  TipologiaVivienda& a = t.vent.Tipologias[0];
  a.N_viviendas = d.viviendas;
  t.dg.NVBloqueF = d.nvBloque;
  a.N_dormitorios_dobles = d.dormitorios;
  a.N_cuartos_de_banyo = d.banos;
  t.vent.nrenovventilacion = d.renovaciones;
  a.N_salas_estar_comedor = 1;
  t.vent.Calcular_Renov_h_segun_HS3 = "No";

  for (int o = 0; o < NumOrientacionesExpress; ++o) z.AreaMuroExt[0][o] = d.neta[o];
  z.AreaMuroAdiabatico[0] = d.medianeras;
  z.AreaMuroOtroLocal[0] = d.localNoAcondicionado;
  // The unconditioned space's outer wall is taken as large as the wall to it.
  z.AreaMuroOtroLocalExt[0] = d.localNoAcondicionado;

  e.GetComposicion(0)->U = u[UMurosExt];      // MuroExt1
  e.GetComposicion(7)->U = u[UMurosL_Ln];     // MuroOtro1
  e.GetComposicion(11)->U = u[UMurosL_Ln];    // MuroOtro3
  e.GetComposicion(12)->U = u[UMurosLn_Ext];  // MuroExt6
  t.c.Renovacion_Otro_Local[0] = 1;           // 0.5 air changes per hour

  while (e.NumHuecos() > 1) e.BorraHuecos(e.NumHuecos() - 1);
  if (e.NumHuecos() == 0) new Huecos(&e);  // the first group is the one kept; a building may have none
  for (int i = 0; i < 3; ++i) new Huecos(&e);
  if (en.puerta != E::Puerta::Ninguna) new Huecos(&e);
}

void SegundaFase(Edificio& e, const E& en, const DatosExpress& d, const ValoresU& u, Trabajo& t) {
  Recinto* zona0 = e.GetRecinto(0);
  for (int k = 0; k < NumTiposVentana; ++k) {
    Huecos& h = *e.GetHuecos(k);
    h.Ancho_m = d.ancho[k];
    h.Alto_m = d.alto[k];
    if (k == 0) {
      // The group kept from the old envelope is a facade window group of the express's six
      // orientations only: its skylights and NE and NO windows go with the envelope replaced.
      h.Tipo_de_hueco = 0;
      for (int o = NumOrientacionesExpress; o < NumColumnasHuecos; ++o)
        h.GetColumna(o)->QuitaVentanas(h.GetColumna(o)->NumVentanas());
    }
    PonVidrio(h, en.vidrio[k]);
    PonSombra(h, en.sombra[k]);
    PonComunes(h);
    for (int o = 0; o < NumOrientacionesExpress; ++o) {
      if (en.ventanas[o][k].empty()) continue;  // an empty count leaves its column as it was
      ColumnaHuecos& col = *h.GetColumna(o);
      const int dif = static_cast<int>(d.n[o][k] - static_cast<float>(col.NumVentanas()));
      if (dif >= 1)
        col.AnadeVentanas(dif, zona0);
      else if (dif < 0)
        col.QuitaVentanas(-dif);
    }
  }

  int g = NumTiposVentana;
  for (int k = NumTiposVentana - 1; k >= 0; --k)
    if (d.total[k] == 0) {
      e.BorraHuecos(k);
      --g;
    }
  if (en.puerta != E::Puerta::Ninguna)
    PonPuerta(*e.GetHuecos(g), en.puerta, Valida(en.anchoPuerta, "Long"), Valida(en.altoPuerta, "Long"), zona0);
  for (int i = 0; i < e.NumHuecos(); ++i) e.GetHuecos(i)->Nombre_hueco = "Grupo " + std::to_string(i + 1);

  Recinto& z = *zona0;
  switch (en.cubierta) {
    case E::Cubierta::Exterior:
      z.AreaCubiertaHzSol[0] = Valida(en.areaCubierta, "Area");
      e.GetComposicion(15)->U = u[UCubExt];  // TechoExt1
      break;
    case E::Cubierta::Buhardilla:
      z.AreaCubiertaVentilada[0] = z.AreaCubiertaBuhardillaExt[0] = Valida(en.areaCubierta, "Area");
      e.GetComposicion(27)->U = u[UCubL_Ln];    // TechoVent1
      e.GetComposicion(28)->U = u[UCubLn_Ext];  // TechoVent2
      t.c.Renovacion_Buhardilla[0] = 1;
      break;
    case E::Cubierta::LocalAcondicionado:
      z.AreaCubiertaAdiabatica[0] = Valida(en.areaCubierta, "Area");
      e.GetComposicion(23)->U = u[UCubL_Ln];  // TechoOtro1
      break;
    case E::Cubierta::Ninguna: break;
  }
  switch (en.suelo) {
    case E::Suelo::Terreno: {
      const float a = Valida(en.areaSuelo, "Area");
      z.AreaSueloTerreno[0] = a;
      z.PerimetroSueloTerreno[0] = static_cast<float>(std::pow(a, 0.5) * 4.0);
      e.GetComposicion(31)->U = u[USueloT];  // SueloTerr1
      break;
    }
    case E::Suelo::VacioSanitario: {
      const float a = Valida(en.areaSuelo, "Area");
      z.AreaSueloVacioSanitario[0] = a;
      z.PerimetroVacioSanitario[0] = static_cast<float>(std::pow(a, 0.5) * 4.0);
      e.GetComposicion(40)->U = u[USueloVs];  // SueloOtro1
      break;
    }
    case E::Suelo::LocalAcondicionado:
    case E::Suelo::LocalNoAcondicionado:
      // Both build the floor towards another space below with its own outer envelope.
      z.AreaSueloOtroLocal[0] = z.AreaSueloOtroLocalExt[0] = Valida(en.areaSuelo, "Area");
      e.GetComposicion(36)->U = u[USueloL_Ln];    // SueloVent1
      e.GetComposicion(37)->U = u[USueloLn_Ext];  // MuroExt8
      t.c.Renovacion_Otro_Local_suelo[0] = 1;
      break;
    case E::Suelo::Ninguno: break;
  }

  e.SetDatosGenerales(t.dg);
  e.SetVentilacion(t.vent);
  e.SetConstruccion(t.c);

  // The daily hot-water demand of the records just written, held as a new house holds it.
  edificio::TomaDemandaACS(e);
  t.dg = e.GetDatosGenerales();

  edificio::DerivaPuentesTermicos(e);

  for (int i = e.NumSistemasResidenciales() - 1; i >= 0; --i) e.BorraSistemaResidencial(i);
  CreaSistemasExpress(e, {en.instalacion, en.uso, en.individual, en.superficie});

  t.dg = e.GetDatosGenerales();
  if (!en.fotovoltaica.empty()) {
    t.dg.PotPico_FV = TFunBas::LeeNumero(en.fotovoltaica);
    t.dg.Incli_FV = 30.0f;
  }
  e.SetDatosGenerales(t.dg);
  // The thermal-bridge lengths under the mode "Estimados" stored above; no wall or opening
  // deduction but that of the building's calculation record.
  engine::demanda::LongitudesPuentesEstimadas(e, 0.0f, TFunBas::FraccionDeduccionHuecos(e));
}

}  // namespace

TituloExpress TituloExpressDe(const Edificio& e) {
  const DatosGenerales dg = e.GetDatosGenerales();
  TituloExpress t;
  // The use list holds the residential uses only: another use selects no item.
  const bool enLista = dg.Tipologia_edificio >= 0 && EsUsoResidencial(dg.Tipologia_edificio);
  t.indiceUso = enLista ? dg.Tipologia_edificio : -1;
  if (enLista) t.uso = std::string(kUsos[static_cast<std::size_t>(dg.Tipologia_edificio)].item);
  t.nuevo = EsNuevo(dg.Modo_trabajo);
  t.ano = dg.AnoConstruccion;
  return t;
}

int PeriodoExpressDefecto(const TituloExpress& t) {
  const int periodo = PeriodoDeAno(t.ano);
  if (periodo >= 0) return periodo;
  return t.nuevo ? 3 : 0;
}

void AbreEntradasExpress(EntradasExpress& en, const TituloExpress& t, bool conPeriodo) {
  en.uso = t.uso;
  en.indiceUso = t.indiceUso;
  if (conPeriodo) en.periodo = PeriodosConstruccion[static_cast<std::size_t>(PeriodoExpressDefecto(t))];
  if (t.uso == "Vivienda Unifamiliar") {
    en.suelo = E::Suelo::VacioSanitario;
  } else if (t.uso == "Edificios en Bloque") {
    en.suelo = E::Suelo::Terreno;
  } else if (t.uso == "Vivienda dentro de un Bloque") {
    en.cubierta = E::Cubierta::LocalAcondicionado;
    en.suelo = E::Suelo::LocalAcondicionado;
  }
  const ListaSistemas l = ListaSistemasExpress(t.uso, en.individual);
  if (l.seleccionado >= 0) en.instalacion = l.items[static_cast<std::size_t>(l.seleccionado)];
}

EntradasExpress EntradasExpressDefecto(const Edificio& e) {
  EntradasExpress en;
  AbreEntradasExpress(en, TituloExpressDe(e));
  return en;
}

std::array<float, NumOrientacionesExpress> AreasNetasMuros(const EntradasExpress& en) {
  std::array<float, NumOrientacionesExpress> bruta{};
  for (int o = 0; o < NumOrientacionesExpress; ++o) bruta[o] = Valida(en.fachada[o], "Area");
  std::array<float, NumTiposVentana> area{};
  for (int k = 0; k < NumTiposVentana; ++k) {
    const float ancho = Valida(en.ancho[k], "Long");
    const float alto = Valida(en.alto[k], "Long");
    area[k] = ancho * alto;
  }
  std::array<float, NumOrientacionesExpress> neta{};
  for (int o = 0; o < NumOrientacionesExpress; ++o) {
    float ventanas = 0;
    for (int k = 0; k < NumTiposVentana; ++k) ventanas += ValidaVentanas(en.ventanas[o][k]) * area[k];
    neta[o] = bruta[o] - ventanas;
  }
  return neta;
}

std::string FormatoFijo(double valor, int precision, int decimales, char separador) {
  return platform::formatSignificant(valor, precision, decimales, separador);
}

void ReiniciaElemento(Edificio& e, int fila) {
  const FilaReinicio& f = kReinicios.at(static_cast<std::size_t>(fila));
  Construccion c = e.GetConstruccion();
  for (int i = 0; i < f.numSlots; ++i) e.ReiniciaComposicion(f.slots[static_cast<std::size_t>(i)]);
  PonCeroZona(*e.GetRecinto(0), f.grupo, f.instancia);
  if (PonDefectoConstruccion(c, f.grupo, f.instancia)) e.SetConstruccion(c);
}

void ReiniciaElementos(Edificio& e) {
  for (int fila = 0; fila < NumReiniciosElemento; ++fila) ReiniciaElemento(e, fila);
}

std::string LoQueReemplazaExpress(const Edificio& e) {
  std::string texto;
  if (TieneEnvolvente(e)) texto = "la envolvente (muros, cubiertas, suelos, huecos y sus composiciones)";
  const int n = e.NumSistemasResidenciales();
  if (n > 0) {
    if (!texto.empty()) texto += " y ";
    texto += n == 1 ? "el servicio " : "los " + std::to_string(n) + " servicios ";
    for (int i = 0; i < n; ++i) {
      if (i > 0) texto += ", ";
      texto += "\"" + e.GetSistemaResidencial(i)->GetNombre() + "\"";
    }
  }
  return texto;
}

ResultadoExpress CreaEdificioExpress(Edificio& e, const EntradasExpress& en, const std::filesystem::path& carpeta) {
  auto& dlg = platform::dialog();
  // Every entry first: one that does not fit is refused with the others, in one box.
  if (const auto rechazadas = EntradasRechazadasExpress(en); !rechazadas.empty()) {
    std::string texto = "No se ha modificado el edificio: corrija los datos siguientes:";
    for (const std::string& t : rechazadas) texto += "\n" + t;
    dlg.message("AVISO", texto);
    return ResultadoExpress::Rechazado;
  }
  const std::string letra = LetraInviernoExpress(e.GetLocalizacion().zona_temperatura);
  std::string motivo;
  const auto u = LeeValoresDefectoU(carpeta / "database" / "ValoresDefectoU.xml", en.periodo, letra, motivo);
  if (!u) {
    dlg.message("AVISO", motivo);
    return ResultadoExpress::Rechazado;
  }

  const DatosExpress d = LeeDatos(en);
  if (!(ViviendasReparto(e, en, d) > 0.0)) {
    dlg.message("AVISO",
                "No se puede hacer la definición express: el edificio no tiene viviendas. "
                "Indique el número de viviendas.");
    return ResultadoExpress::Rechazado;
  }
  bool ilogico = false;
  for (int o = 0; o < NumOrientacionesExpress; ++o)
    if (!(d.neta[o] >= 0.0f)) {
      ilogico = true;
      dlg.message("AVISO", std::string("Datos ilógicos introducidos al ") + kAvisosOrientacion[o] +
                               ". Hay más superficie de ventanas que superficie total (ventans+muros) en esa "
                               "orientación)");
    }
  if (ilogico) {
    dlg.message("AVISO", "No se ha modificado el edificio: corrija las superficies de fachada o de ventanas.");
    return ResultadoExpress::Rechazado;
  }

  const std::string reemplaza = LoQueReemplazaExpress(e);
  if (!reemplaza.empty()) {
    const auto r = dlg.askSave("Definición express", "El edificio ya tiene definidos " + reemplaza +
                                                         ". La definición express los sustituye. ¿Desea continuar?");
    if (r != platform::SaveAnswer::Ok) return ResultadoExpress::Cancelado;
  }

  Trabajo t;
  PrimeraFase(e, en, d, *u, t);
  SegundaFase(e, en, d, *u, t);
  return ResultadoExpress::Hecho;
}
