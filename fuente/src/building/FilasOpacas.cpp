/*
 * Keeps one constant table of the wall, roof and floor element rows and answers questions about
 * pages, slots, families and types from it. Types are numbered from 0, and the last type in use,
 * read from Construccion, decides which rows are in use. CambiaTiposOpacos ties the rest together:
 * it collects what a lower count would drop, asks if any of it holds data, lets the caller's
 * function write the count, then clears what lies beyond it. The table never changes, so row
 * pointers and spans handed out stay valid for the whole run.
 */
#include "building/FilasOpacas.h"

#include <algorithm>
#include <array>

#include "funbas/Elementos.h"
#include "model/Edificio.h"
#include "model/Recinto.h"
#include "model/RegistrosEdificio.h"
#include "platform/Dialog.h"

namespace {

using F = FamiliaOpaca;
using L = LimiteU;
// The order of the rows below matters: each page's rows stand in one unbroken run, which
// FilasDePagina relies on, and a row's position is the index IndiceFila returns. Marks of later
// types are written as the first type's index plus the type, so those indices must be consecutive
// where they are defined.
constexpr auto M = PaginaOpaca::Muros;
constexpr auto C = PaginaOpaca::Cubiertas;
constexpr auto S = PaginaOpaca::Suelos;

// clang-format off
constexpr FilaOpaca kFilas[] = {
    {"MuroExt1", M, F::MuroExt, 0, "UMURO1", "NombreMuroExt1", "SBMuroExt1", "MuroExt", RMuroExt1Reh,     "CBMuroExt1", L::MuroMax},
    {"MuroExt2", M, F::MuroExt, 1, "UMURO2", "NombreMuroExt2", "SBMuroExt2", "MuroExt", RMuroExt1Reh + 1, "CBMuroExt2", L::MuroMax},
    {"MuroExt3", M, F::MuroExt, 2, "UMURO3", "NombreMuroExt3", "SBMuroExt3", "MuroExt", RMuroExt1Reh + 2, "CBMuroExt3", L::MuroMax},
    {"MuroExt4", M, F::MuroExt, 3, "UMURO4", "NombreMuroExt4", "SBMuroExt4", "MuroExt", RMuroExt1Reh + 3, "CBMuroExt4", L::MuroMax},
    {"MuroExt5", M, F::MuroExt, 4, "UMURO5", "NombreMuroExt5", "SBMuroExt5", "MuroExt", RMuroExt1Reh + 4, "CBMuroExt5", L::MuroMax},
    {"MuroOtro3", M, F::MuroOtro, 0, "UMUROOL1", "NombreMuroLN1", "SBMuroLN1", "MuroOtro", RMuroOLocal1Reh, "CBMuroOLocal1", std::nullopt},
    {"MuroExt6", M, F::MuroOtro, 0, "UMUROOL3", "NombreMuroNE1", "SBMuroNE1", "MuroOtro", -1, "", std::nullopt},
    {"MuroTerr1", M, F::MuroOtro, 0, "UMUROTE1", "NombreMuroTerr1", "SBMuroTerr1", "MuroTerr", RMuroTerreno1Reh, "CBMuroTerreno1", std::nullopt},
    {"MuroOtro1", M, F::MuroOtro, 0, "UMUROADI", "NombreMuroMedianera1", "SBMuroMedianera1", "MuroAdi", RMuroDusoMedianera1Reh, "CBMuroDusoMedianera1", L::ParticionMedianeraMax},
    {"MuroOtro2", M, F::MuroOtro, 0, "UMUROPI", "NombreMuroPart1", "SBMuroPart1", "MuroInt", RMuroInteriorMUso1Reh, "CBMuroInteriorMUso1", L::ParticionesIntMaxV},
    {"MuroOtro8", M, F::MuroOtro, 0, "UMUROPID", "NombreMuroPartD1", "SBMuroPartD1", "MuroInt", RMuroInteriorDUso1Reh, "CBMuroInteriorDUso1", L::ParticionesDUsoMax},
    {"MuroOtro7", M, F::MuroOtro, 1, "UMUROOL12", "NombreMuroLN2", "SBMuroLN2", "MuroOtro", RMuroOLocal1Reh + 1, "CBMuroOLocal2", std::nullopt},
    {"MuroExt7", M, F::MuroOtro, 1, "UMUROOL32", "NombreMuroNE2", "SBMuroNE2", "MuroOtro", -1, "", std::nullopt},
    {"MuroTerr2", M, F::MuroOtro, 1, "UMUROTE12", "NombreMuroTerr2", "SBMuroTerr2", "MuroTerr", RMuroTerreno1Reh + 1, "CBMuroTerreno2", std::nullopt},
    {"MuroOtro5", M, F::MuroOtro, 1, "UMUROADI2", "NombreMuroMedianera2", "SBMuroMedianera2", "MuroAdi", RMuroDusoMedianera1Reh + 1, "CBMuroDusoMedianera2", L::ParticionMedianeraMax},
    {"MuroOtro6", M, F::MuroOtro, 1, "UMUROPI2", "NombreMuroPart2", "SBMuroPart2", "MuroInt", RMuroInteriorMUso1Reh + 1, "CBMuroInteriorMUso2", L::ParticionesIntMaxV},
    {"MuroOtro9", M, F::MuroOtro, 1, "UMUROPID2", "NombreMuroPartD2", "SBMuroPartD2", "MuroInt", RMuroInteriorDUso1Reh + 1, "CBMuroInteriorDUso2", L::ParticionesDUsoMax},
    // roofs: the ceiling under an attic carries the mark of the whole partition, whose computed U is compared
    {"TechoExt1", C, F::CubiertaHz, 0, "UCUBIERTAH1", "NombreTechoExt1", "SBTechoHzExt1", "TechoHz", RCubiertaExt1Reh, "CBCubiertaExt1", L::TechoExtMax},
    {"TechoExt2", C, F::CubiertaHz, 1, "UCUBIERTAH12", "NombreTechoExt2", "SBTechoHzExt2", "TechoHz", RCubiertaExt1Reh + 1, "CBCubiertaExt2", L::TechoExtMax},
    {"TechoExt3", C, F::CubiertaHz, 2, "UCUBIERTAH13", "NombreTechoExt3", "SBTechoHzExt3", "TechoHz", RCubiertaExt1Reh + 2, "CBCubiertaExt3", L::TechoExtMax},
    {"TechoInc1", C, F::CubiertaIncl, 0, "UCUBIERTAN", "NombreTechoIncExt1", "SBTechoIncExt1", "TechoInc", RCubiertaExtInc1Reh, "CBCubiertaExtInc1", L::TechoExtMax},
    {"TechoInc2", C, F::CubiertaIncl, 1, "UCUBIERTAN2", "NombreTechoIncExt2", "SBTechoIncExt2", "TechoInc", RCubiertaExtInc1Reh + 1, "CBCubiertaExtInc2", L::TechoExtMax},
    {"TechoInc3", C, F::CubiertaIncl, 2, "UCUBIERTAN3", "NombreTechoIncExt3", "SBTechoIncExt3", "TechoInc", RCubiertaExtInc1Reh + 2, "CBCubiertaExtInc3", L::TechoExtMax},
    {"TechoVent1", C, F::CubiertaOtra, 0, "UCUBIERTAOL1", "NombreTechoLB1", "SBTechoLB1", "TechoOtro", RCubiertaOLocal1Reh, "CBCubiertaOLocal1", std::nullopt},
    {"TechoVent2", C, F::CubiertaOtra, 0, "UCUBIERTAOL3", "NombreTechoBE1", "SBTechoBE1", "TechoOtro", -1, "", std::nullopt},
    {"TechoOtro1", C, F::CubiertaOtra, 0, "UCUBIERTAADI", "NombreTechoMedianera1", "SBTechoMedianera1", "TechoAdi", RCubiertaDUsoMedianera1Reh, "CBCubiertaDUsoMedianera1", L::ParticionMedianeraMax},
    {"TechoTerr1", C, F::CubiertaOtra, 0, "UCUBIERTATER", "NombreTechoTerr1", "SBTechoTerr1", "TechoTerr", RCubiertaTerreno1Reh, "CBCubiertaTerreno1", L::CerraTerrMax},
    {"TechoInt1", C, F::CubiertaOtra, 0, "UCUBIERTAPI", "NombreTechoPart1", "SBTechoPart1", "TechoInt", RCubiertaInteriorMUso1Reh, "CBCubiertaInteriorMUso1", L::ParticionesIntMaxHz},
    {"TechoInt3", C, F::CubiertaOtra, 0, "UCUBIERTAPID", "NombreTechoPartD1", "SBTechoPartD1", "TechoInt", RCubiertaInteriorDUso1Reh, "CBCubiertaInteriorDUso1", L::ParticionesDUsoMax},
    {"TechoVent3", C, F::CubiertaOtra, 1, "UCUBIERTAOL12", "NombreTechoLB2", "SBTechoLB2", "TechoOtro", RCubiertaOLocal1Reh + 1, "CBCubiertaOLocal2", std::nullopt},
    {"TechoVent4", C, F::CubiertaOtra, 1, "UCUBIERTAOL32", "NombreTechoBE2", "SBTechoBE2", "TechoOtro", -1, "", std::nullopt},
    {"TechoOtro2", C, F::CubiertaOtra, 1, "UCUBIERTAADI2", "NombreTechoMedianera2", "SBTechoMedianera2", "TechoAdi", RCubiertaDUsoMedianera1Reh + 1, "CBCubiertaDUsoMedianera2", L::ParticionMedianeraMax},
    {"TechoTerr2", C, F::CubiertaOtra, 1, "UCUBIERTATER2", "NombreTechoTerr2", "SBTechoTerr2", "TechoTerr", RCubiertaTerreno1Reh + 1, "CBCubiertaTerreno2", L::CerraTerrMax},
    {"TechoInt2", C, F::CubiertaOtra, 1, "UCUBIERTAPI2", "NombreTechoPart2", "SBTechoPart2", "TechoInt", RCubiertaInteriorMUso1Reh + 1, "CBCubiertaInteriorMUso2", L::ParticionesIntMaxHz},
    {"TechoInt4", C, F::CubiertaOtra, 1, "UCUBIERTAPID2", "NombreTechoPartD2", "SBTechoPartD2", "TechoInt", RCubiertaInteriorDUso1Reh + 1, "CBCubiertaInteriorDUso2", L::ParticionesDUsoMax},
    // (end of roofs)
    // floors: ground floors, then the seven rows of each other-floors type; the floor over an unconditioned
    // space carries the mark of the whole partition, whose computed U is compared, as do the ground and
    // crawl-space floors; the space's enclosure is a wall slot
    {"SueloTerr1", S, F::SueloTerreno, 0, "USUELOTE1", "NombreSueloTerr1", "SBSueloTerr1", "SueloTerr", RSueloTerreno1Reh, "CBSueloTerreno1", std::nullopt},
    {"SueloTerr2", S, F::SueloTerreno, 1, "USUELOTE12", "NombreSueloTerr2", "SBSueloTerr2", "SueloTerr", RSueloTerreno1Reh + 1, "CBSueloTerreno2", std::nullopt},
    {"SueloTerr3", S, F::SueloTerreno, 2, "USUELOTE13", "NombreSueloTerr3", "SBSueloTerr3", "SueloTerr", RSueloTerreno1Reh + 2, "CBSueloTerreno3", std::nullopt},
    {"SueloExt1", S, F::SueloOtro, 0, "USUELOEX1", "NombreSueloExt1", "SBSueloExt1", "SueloExt", RSueloExterior1Reh, "CBSueloExterior1", L::SueloExtMax},
    {"SueloVent1", S, F::SueloOtro, 0, "USUELOOL1", "NombreSueloLN1", "SBSueloLN1", "SueloOtro", RSueloOLocal1Reh, "CBSueloOLocal1", std::nullopt},
    {"MuroExt8", S, F::SueloOtro, 0, "USUELOOL3", "NombreSueloNE1", "SBSueloNE1", "SueloOtro", -1, "", std::nullopt},
    {"SueloOtro1", S, F::SueloOtro, 0, "USUELOOL2", "NombreSueloVSan1", "SBSueloVacioS1", "SueloVacio", RSueloVacio1Reh, "CBSueloVacio1", std::nullopt},
    {"SueloOtro2", S, F::SueloOtro, 0, "USUELOADI", "NombreSueloMedianera1", "SBSueloMedianera1", "SueloAdi", RSueloDUsoMedianera1Reh, "CBSueloDUsoMedianera1", L::ParticionMedianeraMax},
    {"SueloInt1", S, F::SueloOtro, 0, "USUELOPI", "NombreSueloPart1", "SBSueloPart1", "SueloInt", RSueloInteriorMUso1Reh, "CBSueloInteriorMUso1", L::ParticionesIntMaxHz},
    {"SueloInt3", S, F::SueloOtro, 0, "USUELOPID", "NombreSueloPartD1", "SBSueloPartD1", "SueloInt", RSueloInteriorDUso1Reh, "CBSueloInteriorDUso1", L::ParticionesDUsoMax},
    {"SueloExt2", S, F::SueloOtro, 1, "USUELOEX12", "NombreSueloExt2", "SBSueloExt2", "SueloExt", RSueloExterior1Reh + 1, "CBSueloExterior2", L::SueloExtMax},
    {"SueloVent3", S, F::SueloOtro, 1, "USUELOOL12", "NombreSueloLN2", "SBSueloLN2", "SueloOtro", RSueloOLocal1Reh + 1, "CBSueloOLocal2", std::nullopt},
    {"MuroExt9", S, F::SueloOtro, 1, "USUELOOL32", "NombreSueloNE2", "SBSueloNE2", "SueloOtro", -1, "", std::nullopt},
    {"SueloOtro3", S, F::SueloOtro, 1, "USUELOOL22", "NombreSueloVSan2", "SBSueloVacioS2", "SueloVacio", RSueloVacio1Reh + 1, "CBSueloVacio2", std::nullopt},
    {"SueloOtro4", S, F::SueloOtro, 1, "USUELOADI2", "NombreSueloMedianera2", "SBSueloMedianera2", "SueloAdi", RSueloDUsoMedianera1Reh + 1, "CBSueloDUsoMedianera2", L::ParticionMedianeraMax},
    {"SueloInt2", S, F::SueloOtro, 1, "USUELOPI2", "NombreSueloPart2", "SBSueloPart2", "SueloInt", RSueloInteriorMUso1Reh + 1, "CBSueloInteriorMUso2", L::ParticionesIntMaxHz},
    {"SueloInt4", S, F::SueloOtro, 1, "USUELOPID2", "NombreSueloPartD2", "SBSueloPartD2", "SueloInt", RSueloInteriorDUso1Reh + 1, "CBSueloInteriorDUso2", L::ParticionesDUsoMax},
    // (end of floors)
};
// clang-format on

}  // namespace

std::span<const FilaOpaca> FilasOpacas() { return kFilas; }

// Takes the run from the first row of the page up to the next row of another page. The walls fill
// positions 0 to 16, so the roofs give positions 17 to 34. A page without rows would give an empty
// span, since both searches would stop at the table's end.
std::span<const FilaOpaca> FilasDePagina(PaginaOpaca pagina) {
  const auto a =
      std::find_if(std::begin(kFilas), std::end(kFilas), [&](const FilaOpaca& f) { return f.pagina == pagina; });
  const auto b = std::find_if(a, std::end(kFilas), [&](const FilaOpaca& f) { return f.pagina != pagina; });
  return {a, b};
}

// Pointer subtraction gives the position, so `fila` must refer to an element of the table itself;
// a copied FilaOpaca gives a meaningless result. The row FilaDeSlot finds for "MuroExt2" gives 1.
std::size_t IndiceFila(const FilaOpaca& fila) { return static_cast<std::size_t>(&fila - std::begin(kFilas)); }

// Exact, case-sensitive match on the slot name. The pointer leads into the constant table, so it
// needs no release and can be dereferenced for IndiceFila; an unknown slot gives null.
const FilaOpaca* FilaDeSlot(std::string_view slot) {
  for (const FilaOpaca& f : kFilas)
    if (f.slot == slot) return &f;
  return nullptr;
}

// Each family keeps its count in its own field of Construccion, so a new family needs a case here;
// without one it would read as 0, one type in use.
int UltimoTipo(const Construccion& c, FamiliaOpaca f) {
  switch (f) {
    case FamiliaOpaca::MuroExt: return c.UltimoTipoMuroExt;
    case FamiliaOpaca::MuroOtro: return c.UltimoTipoMuroOtro;
    case FamiliaOpaca::CubiertaHz: return c.UltimoTipoCubiertaHz;
    case FamiliaOpaca::CubiertaIncl: return c.UltimoTipoCubiertaIncl;
    case FamiliaOpaca::CubiertaOtra: return c.UltimoTipoCubiertaOtra;
    case FamiliaOpaca::SueloTerreno: return c.UltimoTipoSueloTerreno;
    case FamiliaOpaca::SueloOtro: return c.UltimoTipoSueloOtro;
  }
  return 0;
}

// Derived from the table: the highest `tipo` of the family plus one. MuroExt has types 0 to 4,
// which gives 5; the twelve MuroOtro rows share types 0 and 1, which gives 2. A family without
// rows gives 0.
int TiposDeFamilia(FamiliaOpaca f) {
  int n = 0;
  for (const FilaOpaca& x : kFilas)
    if (x.familia == f) n = std::max(n, x.tipo + 1);
  return n;
}

// The pointers lead into `z` itself, so writes through them change the zone, and they are good
// only while `z` lives. `tipo` indexes the arrays unchecked, so callers must keep it from 0 to
// below TiposDeFamilia(f).
std::vector<MiembroArea> MiembrosDeTipo(Recinto& z, FamiliaOpaca f, int tipo) {
  const auto k = static_cast<std::size_t>(tipo);
  switch (f) {
    case FamiliaOpaca::CubiertaHz: return {{&z.AreaCubiertaHzSol[k], &z.AreaCubiertaHzSombra[k]}};
    case FamiliaOpaca::CubiertaIncl: {
      std::vector<MiembroArea> v;
      // Inclined roofs hold six entries per type, so one type yields six pairs of area and shade.
      for (std::size_t o = 0; o < 6; ++o) v.push_back({&z.AreaCubiertaIncl[k][o], &z.AreaCubiertaInclSombra[k][o]});
      return v;
    }
    case FamiliaOpaca::CubiertaOtra:
      return {{&z.AreaCubiertaVentilada[k], nullptr},
              {&z.AreaCubiertaBuhardillaExt[k], nullptr},
              {&z.AreaCubiertaAdiabatica[k], nullptr},
              {&z.AreaCubiertaTerreno[k], nullptr}};
    // The perimeter is listed beside the area so that it is asked about and cleared together with
    // it.
    case FamiliaOpaca::SueloTerreno: return {{&z.AreaSueloTerreno[k], nullptr}, {&z.PerimetroSueloTerreno[k], nullptr}};
    case FamiliaOpaca::SueloOtro:
      return {{&z.AreaSueloExt[k], nullptr},
              {&z.AreaSueloOtroLocal[k], nullptr},
              {&z.AreaSueloOtroLocalExt[k], nullptr},
              {&z.AreaSueloVacioSanitario[k], nullptr},
              {&z.PerimetroVacioSanitario[k], nullptr},
              {&z.AreaSueloAdiabatico[k], nullptr}};
    // Wall families get an empty list, so a loop over the members does nothing for them.
    default: return {};
  }
}

// Type 0 counts as in use whatever the stored count. With a stored value of 1, rows of types 0 and
// 1 are in use and rows of type 2 are not.
bool FilaEnUso(const FilaOpaca& fila, const Construccion& c) {
  return fila.tipo == 0 || UltimoTipo(c, fila.familia) >= fila.tipo;
}

// Several kinds share one picture, while a kind missing from the list gives an empty view. The
// names are string literals, so the returned view stays valid after the call.
std::string_view ImagenDeClase(std::string_view clase) {
  struct Imagen {
    std::string_view clase, fichero;
  };
  static constexpr Imagen kImagenes[] = {
      {"MuroExt", "1Planofachada.bmp"},    {"MuroOtro", "MuroOtro.bmp"},          {"MuroTerr", "MuroTerreno.bmp"},
      {"MuroAdi", "Blancolimpio.bmp"},     {"MuroInt", "Blancolimpio.bmp"},       {"TechoHz", "CubiertaHz.bmp"},
      {"TechoInc", "Techo_Inclinado.bmp"}, {"TechoOtro", "CubiertaOtro.bmp"},     {"TechoTerr", "Blancolimpio.bmp"},
      {"TechoAdi", "Blancolimpio.bmp"},    {"TechoInt", "Blancolimpio.bmp"},      {"SueloTerr", "SueloTerreno.bmp"},
      {"SueloOtro", "SueloOtro.bmp"},      {"SueloExt", "suelo_al_exterior.bmp"}, {"SueloVacio", "Blancolimpio.bmp"},
      {"SueloAdi", "Blancolimpio.bmp"},    {"SueloInt", "Blancolimpio.bmp"},
  };
  for (const Imagen& i : kImagenes)
    if (i.clase == clase) return i.fichero;
  return {};
}

// Goes through the rows in table order and turns each slot into its element index. SueloTerreno
// with `ultimoTipo` 0 gives the indices of SueloTerr2 and SueloTerr3; with 2 or more the list is
// empty.
std::vector<int> ComposicionesFueraDeUso(FamiliaOpaca familia, int ultimoTipo) {
  std::vector<int> v;
  for (const FilaOpaca& f : kFilas)
    if (f.familia == familia && f.tipo > ultimoTipo) v.push_back(TFunBas::IndiceElemento(f.slot));
  return v;
}

// Any nonzero area counts, negative ones included. A composition counts when it has layers or a U,
// so a U held without layers is noticed too. Each index must name an existing composition, because
// the result of GetComposicion is dereferenced directly.
bool TiposConDatos(const Edificio& e, std::span<const int> composiciones, std::span<const float> areas) {
  for (float a : areas)
    if (a != 0) return true;
  for (int s : composiciones) {
    const composicion& c = *e.GetComposicion(s);
    if (c.NumCapas() > 0 || c.U != 0) return true;
  }
  return false;
}

bool ConfirmaQuitarTipos(std::string_view elemento) {
  const auto r =
      platform::dialog().askSave("Confirmación", "Se borrarán las áreas y las composiciones de los tipos de " +
                                                     std::string(elemento) + " que se quitan. ¿Continuar?");
  // Only Ok lets the change go on; any other answer counts as a refusal.
  return r == platform::SaveAnswer::Ok;
}

namespace {

// The fields of Construccion that belong to type `tipo` of a family, as a cleared type holds them.
void VaciaCamposDeTipo(Construccion& c, FamiliaOpaca f, int tipo) {
  const auto k = static_cast<std::size_t>(tipo);
  switch (f) {
    case FamiliaOpaca::CubiertaOtra: c.Renovacion_Buhardilla[k] = 0; break;
    case FamiliaOpaca::SueloOtro: c.Renovacion_Otro_Local_suelo[k] = 0; break;
    case FamiliaOpaca::SueloTerreno:
      c.Profundidad_suelo_enterrado_m[k] = 0;
      c.D_Longitud_aislamiento_m[k] = 0;
      c.Ra_Resitencia_aislante_m2K_W[k] = 0;
      // This field holds a text, so its cleared state is this word and not a zero.
      c.Tipo_aislamiento_suelo[k] = "SinAislamiento";
      break;
    default: break;
  }
}

// Word for the question box. Every family other than the two floor ones gives "cubierta", so a
// wall family would need its own word before being passed here.
std::string_view NombreElementoFamilia(FamiliaOpaca f) {
  return f == FamiliaOpaca::SueloTerreno || f == FamiliaOpaca::SueloOtro ? "suelo" : "cubierta";
}

}  // namespace

// Runs in a fixed order: ask, store the count, read it back, clear, store again. `guarda` has to
// write the new count into the Construccion it is given; `nuevo` itself only decides what to ask
// about. The return of false comes before anything is written, so a refusal leaves the building as
// it was.
bool CambiaTiposOpacos(Edificio& e, FamiliaOpaca f, int nuevo, const std::function<void(Construccion&)>& guarda) {
  // A working copy: changes to it reach the building only through SetConstruccion, whereas the
  // members of `z` are written in place.
  Construccion c = e.GetConstruccion();
  Recinto& z = *e.GetRecinto(0);
  const int antes = UltimoTipo(c, f);
  const int tipos = TiposDeFamilia(f);
  // Keeping or raising the count drops no type in use, so no question is asked.
  if (nuevo < antes) {
    std::vector<float> areas;
    // Only types in use before and dropped now are looked at; `k < tipos` stops a stored count
    // larger than the family from indexing past its types. SueloTerreno going from 2 to 0 visits
    // types 1 and 2, each giving area and perimeter with a 0 for each null shade: eight numbers.
    for (int k = nuevo + 1; k <= antes && k < tipos; ++k)
      for (const MiembroArea& m : MiembrosDeTipo(z, f, k))
        areas.insert(areas.end(), {*m.total, m.sombra ? *m.sombra : 0});
    std::vector<int> comps;
    // Types already out of use before the change are filtered out, so leftovers in them raise no
    // question. The index is turned back into its row through the slot name, so IndiceElemento and
    // NombreElemento must agree for every slot of the table.
    for (int s : ComposicionesFueraDeUso(f, nuevo))
      if (FilaDeSlot(TFunBas::NombreElemento(s))->tipo <= antes) comps.push_back(s);
    if (TiposConDatos(e, comps, areas) && !ConfirmaQuitarTipos(NombreElementoFamilia(f))) return false;
  }
  guarda(c);
  e.SetConstruccion(c);
  // Reading back makes the clearing follow the count the building holds after the store, even if
  // that differs from `nuevo`.
  c = e.GetConstruccion();
  // Whatever the count was before, every type beyond it is cleared.
  const int ultimo = UltimoTipo(c, f);
  for (int s : ComposicionesFueraDeUso(f, ultimo)) e.ReiniciaComposicion(s);
  // A type brought back into use later therefore starts from zeros, not from what it held when it
  // was dropped.
  for (int k = ultimo + 1; k < tipos; ++k) {
    VaciaCamposDeTipo(c, f, k);
    for (const MiembroArea& m : MiembrosDeTipo(z, f, k)) {
      *m.total = 0;
      if (m.sombra) *m.sombra = 0;
    }
  }
  // VaciaCamposDeTipo worked on the copy only, so this second store is needed; without it the
  // building would keep the old per-type fields.
  e.SetConstruccion(c);
  return true;
}
