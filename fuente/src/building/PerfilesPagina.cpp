/*
 * Turns the use profiles into grids of cell texts and back, and works out copies, calendar changes
 * and visibility for the page. TextosDePerfiles fills the texts, edits and CopiaDia change them,
 * and GuardaPerfiles compares them with the texts first shown and stores the cells that differ.
 * Day types, page rows and hours count from 1 in those arrays, so index 0 stays empty. The
 * calendar functions work apart from the grids, on an array of day codes.
 */
#include "building/PerfilesPagina.h"

#include "funbas/Calendario.h"
#include "funbas/Parametros.h"
#include "platform/Numbers.h"

namespace edificio {

namespace {

// Indexed by page row, with -1 filling the unused position 0; GrupoDeFila gives the same -1 for
// rows outside 1 to 7.
constexpr int kGrupos[kFilasPagina + 1] = {-1,        PerfilC1,   PerfilC2,   PerfilCIlu,
                                           PerfilCEq, PerfilCTCh, PerfilCTRh, PerfilCCAC};

// clang-format off
constexpr BotonCopia kBotones[] = {
    // into "Laborable"
    {"Button3", "Copiar Sábado", 2, 1}, {"Button4", "Copiar Domingo", 3, 1}, {"Button5", "E1", 4, 1},
    {"Button6", "E2", 5, 1}, {"Button7", "E3", 6, 1}, {"Button42", "E4", 7, 1}, {"Button43", "E5", 8, 1},
    {"Button44", "E6", 9, 1},
    // into "Sábado"
    {"Button8", "Copiar Laborable", 1, 2}, {"Button9", "Copiar Domingo", 3, 2}, {"Button10", "E1", 4, 2},
    {"Button11", "E2", 5, 2}, {"Button12", "E3", 6, 2}, {"Button45", "E4", 7, 2}, {"Button46", "E5", 8, 2},
    {"Button47", "E6", 9, 2},
    // into "Domingo"
    {"Button13", "Copiar Laborable", 1, 3}, {"Button14", "Copiar Sábado", 2, 3}, {"Button15", "E1", 4, 3},
    {"Button16", "E2", 5, 3}, {"Button17", "E3", 6, 3}, {"Button48", "E4", 7, 3}, {"Button49", "E5", 8, 3},
    {"Button50", "E6", 9, 3},
    // into "Especial 1"
    {"Button18", "Copiar Laborable", 1, 4}, {"Button19", "Copiar Sábado", 2, 4}, {"Button20", "Copiar Domingo", 3, 4},
    {"Button21", "E2", 5, 4}, {"Button22", "E3", 6, 4}, {"Button33", "E4", 7, 4}, {"Button34", "E5", 8, 4},
    {"Button35", "E6", 9, 4},
    // into "Especial 2"
    {"Button23", "Copiar Laborable", 1, 5}, {"Button24", "Copiar Sábado", 2, 5}, {"Button25", "Copiar Domingo", 3, 5},
    {"Button26", "E1", 4, 5}, {"Button27", "E3", 6, 5}, {"Button36", "E4", 7, 5}, {"Button37", "E5", 8, 5},
    {"Button38", "E6", 9, 5},
    // into "Especial 3"
    {"Button28", "Copiar Laborable", 1, 6}, {"Button29", "Copiar Sábado", 2, 6}, {"Button30", "Copiar Domingo", 3, 6},
    {"Button31", "E1", 4, 6}, {"Button32", "E2", 5, 6}, {"Button39", "E4", 7, 6}, {"Button40", "E5", 8, 6},
    {"Button41", "E6", 9, 6},
    // into "Especial 4"
    {"Button51", "Copiar Laborable", 1, 7}, {"Button52", "Copiar Sábado", 2, 7}, {"Button53", "Copiar Domingo", 3, 7},
    {"Button56", "E1", 4, 7}, {"Button54", "E2", 5, 7}, {"Button55", "E3", 6, 7}, {"Button57", "E5", 8, 7},
    {"Button58", "E6", 9, 7},
    // into "Especial 5"
    {"Button59", "Copiar Laborable", 1, 8}, {"Button60", "Copiar Sábado", 2, 8}, {"Button61", "Copiar Domingo", 3, 8},
    {"Button75", "E1", 4, 8}, {"Button62", "E2", 5, 8}, {"Button63", "E3", 6, 8}, {"Button64", "E4", 7, 8},
    {"Button66", "E6", 9, 8},
    // into "Especial 6"
    {"Button67", "Copiar Laborable", 1, 9}, {"Button68", "Copiar Sábado", 2, 9}, {"Button69", "Copiar Domingo", 3, 9},
    {"Button65", "E1", 4, 9}, {"Button70", "E2", 5, 9}, {"Button71", "E3", 6, 9}, {"Button72", "E4", 7, 9},
    {"Button73", "E5", 8, 9},
};

// Day-type code -> calendar colour; the window's face colour of "Laborable"'s
// legend is drawn silver in the calendar.
constexpr ColorTipoDia kColores[10] = {
    {255, 255, 255}, {192, 192, 192}, {255, 255, 0}, {255, 0, 0}, {0, 255, 0},
    {0, 255, 255},   {255, 0, 255},   {0, 128, 0},   {0, 0, 255}, {128, 0, 0},
};
// clang-format on

}  // namespace

int GrupoDeFila(int fila) { return fila >= 1 && fila <= kFilasPagina ? kGrupos[fila] : -1; }

bool TieneCabecera(int codigo) { return codigo == 1 || codigo == 4 || codigo == 7; }

// Under a header, page row and grid row coincide; without one the grid starts at 0. Row 3 stays 3
// for code 4 and becomes 2 for code 5.
int FilaRejilla(int codigo, int fila) { return TieneCabecera(codigo) ? fila : fila - 1; }

std::array<std::string_view, 8> RotulosFilas(bool terciario) {
  std::array<std::string_view, 8> r{};
  for (int k = 1; k <= kFilasPagina; ++k) r[static_cast<std::size_t>(k)] = TFunBas::RotuloPerfil(kGrupos[k], terciario);
  return r;
}

int DecimalesPerfil(bool terciario) { return terciario ? 0 : 2; }

std::string TextoPerfil(float valor, int decimales, char separador) {
  // Only an exact zero becomes a dash; 0.001 at two decimals is still formatted, as zeros.
  if (valor == 0.0f) return "-";
  return platform::formatFixed(valor, decimales, separador);
}

TextosPerfiles TextosDePerfiles(const DatosGenerales& g, char separador) {
  const int dec = DecimalesPerfil(g.EsTerciario());
  TextosPerfiles t;
  for (int c = 1; c <= NumDiasPerfil; ++c)
    for (int k = 1; k <= kFilasPagina; ++k)
      for (int h = 1; h <= kHoras; ++h) t[c][k][h] = TextoPerfil(g.Perfil(kGrupos[k], c, h), dec, separador);
  return t;
}

float ValorDeCelda(const std::string& texto, float anterior, int grupo, bool terciario) {
  // These spellings return before the validator is called, so an hour can be set to 0 even where
  // the quantity's range leaves 0 out.
  if (texto == "-" || texto.empty() || texto == "0") return 0.0f;
  // An hour at 0 holds no load or set point: a refused text keeps it, as any value held.
  return TFunBas::ValidaConservando(texto, std::string(TFunBas::ParametroPerfil(grupo, terciario).clave), anterior, -1,
                                    true);
}

bool GuardaPerfiles(DatosGenerales& g, TextosPerfiles& actuales, const TextosPerfiles& mostrados, char separador) {
  const int dec = DecimalesPerfil(g.EsTerciario());
  bool reescrita = false;
  // Hour by hour, then row, then day type: a text that is no number shows its
  // message in this order.
  for (int h = 1; h <= kHoras; ++h)
    for (int k = 1; k <= kFilasPagina; ++k)
      for (int c = 1; c <= NumDiasPerfil; ++c) {
        std::string& texto = actuales[c][k][h];
        // Skipping unchanged texts protects digits the page does not show: a stored 0.333 appears
        // with two decimals as 0.33, and reading that text back would lose the rest.
        if (texto == mostrados[c][k][h]) continue;
        float& valor = g.Perfil(kGrupos[k], c, h);
        const std::string clave(TFunBas::ParametroPerfil(kGrupos[k], g.EsTerciario()).clave);
        // The number ValorDeCelda returns cannot tell a refusal from an accepted text of equal
        // value, so acceptance is tested separately. The zero spellings here must match those in
        // ValorDeCelda, or a cell set to 0 could be reported as rewritten.
        const bool tomado = texto == "-" || texto.empty() || texto == "0" || TFunBas::ParametroAceptado(texto, clave);
        valor = ValorDeCelda(texto, valor, kGrupos[k], g.EsTerciario());
        if (!tomado) {
          texto = TextoPerfil(valor, dec, separador);
          reescrita = true;
        }
      }
  return reescrita;
}

std::array<std::string_view, 13> MesesControl() {
  return {"",      "Enero",  "Febrero",    "Marzo",   "Abril",     "Mayo",     "Junio",
          "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
}

std::array<std::string_view, 13> MesesCalendario() {
  return {"",      "Enero",  "Febrero",    "Marzo",   "Abril",     "Mayo",     "Junio",
          "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
}

std::array<std::string_view, 4> AccionesMes() { return {"Sólo Cale", "Sólo Refri", "Cale+Refri", "Nada"}; }

int ItemDeAccion(std::string_view texto) {
  const auto a = AccionesMes();
  // Only the first three items are compared; "Nada" and unknown texts, such as "-", fall through
  // to 3.
  for (int i = 0; i < 3; ++i)
    if (texto == a[i]) return i;
  return 3;
}

std::string AccionDeCelda(const std::string& texto) { return texto == "-" ? "Nada" : texto; }

// Items 0 to 2 are codes 1 to 3 and item 3 is code 0; from 4 to 9 item and code coincide. An item
// out of range, such as -1, gives 1.
int CodigoDeItemTipoDia(int item) {
  if (item >= 0 && item <= 2) return item + 1;
  if (item == 3) return 0;
  return item >= 4 && item <= 9 ? item : 1;
}

bool ColorDeTipoDia(int codigo, ColorTipoDia& color) {
  // An unknown code leaves `color` as the caller set it.
  if (codigo < 0 || codigo > 9) return false;
  color = kColores[codigo];
  return true;
}

int AplicaCalendario(std::array<std::int32_t, 366>& calendario, int accion, int codigo, int mes, int columna) {
  const int d = TFunBas::DiaDeCelda(mes, columna);
  if (d == 0 && accion != 3) return 0;
  // Saved before the loop, because the loop may overwrite the chosen day and action 5 must go on
  // comparing with its old code. If days 1 to 3 hold 1, 2, 1 and day 1 is set to 2, days 1 and 3
  // change and the result is 2.
  const std::int32_t antes = d > 0 ? calendario[d] : 0;
  int puestos = 0;
  for (int e = 1; e <= 365; ++e) {
    bool toca = false;
    switch (accion) {
      case 0: toca = e == d; break;
      case 1: toca = TFunBas::FilaCalendario(e) == TFunBas::FilaCalendario(d); break;
      case 2: toca = TFunBas::MesDelDia(e) == TFunBas::MesDelDia(d); break;
      case 3: toca = true; break;
      case 4: toca = TFunBas::ColumnaCalendario(e) == TFunBas::ColumnaCalendario(d); break;
      case 5: toca = calendario[e] == antes; break;
      default: break;
    }
    if (!toca) continue;
    calendario[e] = codigo;
    // Counts days written, including those that already held `codigo`.
    ++puestos;
  }
  return puestos;
}

std::span<const BotonCopia> BotonesCopia() { return kBotones; }

void CopiaDia(TextosPerfiles& t, int origen, int destino) {
  // Codes outside 1 to 9 copy nothing. The copy changes texts only; the record follows when
  // GuardaPerfiles stores them.
  if (origen < 1 || origen > 9 || destino < 1 || destino > 9) return;
  for (int k = 1; k <= kFilasPagina; ++k)
    for (int h = 1; h <= kHoras; ++h) t[destino][k][h] = t[origen][k][h];
}

EstadoPaginaPerfiles EstadoPagina(int indiceUso, ObjetivoCalculo objetivo) {
  const bool certificacion = PerfilesComoCertificacion(objetivo);
  // Use indices from 3 up count as tertiary. Under certification, index 1 is locked with both
  // parts hidden, while index 3 stays editable and shows the maxima but not the special days.
  // Without certification nothing is locked and the special days are visible.
  const bool terciario = indiceUso >= 3;
  EstadoPaginaPerfiles e{};
  e.bloqueada = certificacion && !terciario;
  e.especialesVisibles = !e.bloqueada && !certificacion;
  e.maximosVisibles = !e.bloqueada && terciario;
  return e;
}

}  // namespace edificio
