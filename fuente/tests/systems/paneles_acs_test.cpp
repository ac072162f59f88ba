// The hot-water panels' number entries: what a typed text becomes in the edit
// and in the field, under each entry's key and decimals.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/RecordingDialog.h"
#include "systems/EntradaPanel.h"
#include "systems/PanelesServicio.h"

namespace {

// These are captions, not message texts: the loop below compares them with each recorded message's
// caption, so a change of wording there fails the rows that use them.
const std::string kRealEntero = "Se espera un nº entero y no un real";
const std::string kMinimo = "Se espera un mayor o igual al mínimo";
const std::string kMaximo = "Se espera un menor o igual al máximo";

// Looks a number entry up by panel kind and control name and returns a pointer into that panel's
// own list. An unknown kind or control gives nullptr, which the caller must test before it reads
// the key and decimals.
const sistemas::EnlaceNumero* Entrada(std::string_view tipo, std::string_view control) {
  const sistemas::PanelServicio* p = sistemas::PanelDe(tipo);
  if (!p) return nullptr;
  for (const sistemas::EnlaceNumero& n : p->numeros)
    if (control == n.control) return &n;
  return nullptr;
}

// Passes each typed text through AlmacenaEntrada with the key and decimals the panel itself
// declares, so a wrong key or precision in the panel table shows up here as a wrong value, text or
// caption.
TEST(PanelesAguaCaliente, EntradasGuardanLoTecleado) {
  struct Caso {
    const char* tipo;
    const char* control;
    const char* tecleado;
    float guardado;
    const char* mostrado;
    // Compared whole and in order; an empty list means the text must be accepted without any
    // message.
    std::vector<std::string> avisos;
  };
  // Storing and showing are separate: "2,651" is kept as 2.651 but shown as "2,65", and "-2,26" is
  // shown as "-2,3". Entries without decimals refuse a fraction instead of rounding it, so "75,6"
  // leaves the 7 in place.
  const std::vector<Caso> casos = {
      {"ACS", "EfiIntercambACS", "75,6", 7, "7", {kRealEntero}},
      {"ACS", "EditTaACS", "40", 55, "55", {kMinimo}},
      {"ACS", "EditTbACS", "40", 55, "55", {kMinimo}},
      {"ACS", "EPerdextintACS", "20", 7, "7,0", {kMaximo}},
      // Stored as typed, shown with the entry's decimals.
      {"ACS", "EditUAACS", "1,27", 1.27f, "1,27", {}},
      {"ACS", "EAintermbDACS", "0,691", 0.691f, "0,69", {}},
      {"ACS", "EditLDACS", "1,27", 1.27f, "1,27", {}},
      {"ACS", "EResistACSTermo", "2,46", 2.46f, "2,46", {}},
      {"ACS", "EditACSRApoyo", "0,5", 0.5f, "0,50", {}},
      {"ACS", "EditRendACS", "1,05", 1.05f, "1,05", {}},  // a condensing boiler
      {"ACS", "EACSSCOP", "2,651", 2.651f, "2,65", {}},
      {"ACS", "EControlTeACS", "-2,26", -2.26f, "-2,3", {}},
      {"ACS+Calefaccion", "EfiIntercambMixto", "150", 7, "7", {kMaximo}},
      {"ACS+Calefaccion", "EditUAMixto", "1,27", 1.27f, "1,27", {}},
      {"ACS+Calefaccion", "EditAintermbDMixto", "1,27", 1.27f, "1,27", {}},
      {"ACS+Calefaccion", "EResistMixtoTermo", "2,46", 2.46f, "2,46", {}},
      {"ACS+Calefaccion", "NemisoresMixto", "3", 3, "3", {}},
      {"ACS+Calefaccion", "ETimpACSMixto", "70", 55, "55", {kMaximo}},
      {"ACS+Calefaccion", "EditRendMixto", "1,05", 1.05f, "1,05", {}},
      {"ACS+Calefaccion+Refrigeracion", "EditUAT", "1,27", 1.27f, "1,27", {}},
      {"ACS+Calefaccion+Refrigeracion", "EResistTTermo", "2,46", 2.46f, "2,46", {}},
      {"ACS+Calefaccion+Refrigeracion", "EPerdextintT", "20", 7, "7,0", {kMaximo}},
      {"ACS+Calefaccion+Refrigeracion", "ECaleRendT", "3,456", 3.456f, "3,46", {}},
      {"ACS+Calefaccion+Refrigeracion", "EACSRendT", "3,456", 3.456f, "3,46", {}},
      {"ACS+Calefaccion+Refrigeracion", "EEmiCaudalT", "500000", 500000, "500000", {}},
      {"ACS+Calefaccion+Refrigeracion", "NemisoresT", "2,7", 7, "7", {kRealEntero}},
      // Chilled water keeps its temperature, never a heating one.
      {"ACS+Calefaccion+Refrigeracion", "EditTimpRefriT", "0", 7, "7", {kMinimo}},
  };
  for (const Caso& c : casos) {
    const sistemas::EnlaceNumero* n = Entrada(c.tipo, c.control);
    // Must stop the test here, since the pointer is dereferenced a few lines below.
    ASSERT_NE(n, nullptr) << c.control;
    // A new recorder for each row, alive before the store, so the captions collected belong to
    // this row alone.
    platform::RecordingDialog rec;
    // A refused text leaves the value the field held: the row's `guardado`.
    const float anterior = c.avisos.empty() ? 7.0f : c.guardado;
    // Accepted rows start from 7, a value none of them expects, so a text that was silently
    // ignored would fail the next check.
    const sistemas::Entrada e = sistemas::AlmacenaEntrada(c.tecleado, n->clave, n->decimales, ',', anterior);
    EXPECT_FLOAT_EQ(e.valor, c.guardado) << c.control;
    EXPECT_EQ(e.texto, c.mostrado) << c.control;
    std::vector<std::string> avisos;
    for (const auto& m : rec.messages) avisos.push_back(m.caption);
    EXPECT_EQ(avisos, c.avisos) << c.control;
  }
}

// Every entry and choice sits in a group its panel declares, so the layout finds it by that name.
TEST(PanelesAguaCaliente, CadaControlEnUnGrupoDeclarado) {
  for (const char* tipo : {"ACS", "ACS+Calefaccion", "ACS+Calefaccion+Refrigeracion"}) {
    const sistemas::PanelServicio* p = sistemas::PanelDe(tipo);
    ASSERT_NE(p, nullptr) << tipo;
    // An empty group name counts as declared, so a control may stand outside the groups. Otherwise
    // only the name of each pair is compared, not its title.
    auto declarado = [&](std::string_view g) {
      if (g.empty()) return true;
      for (const auto& [nombre, titulo] : p->grupos)
        if (g == nombre) return true;
      return false;
    };
    for (const auto& n : p->numeros) EXPECT_TRUE(declarado(n.grupo)) << n.control << " " << n.grupo;
    for (const auto& l : p->listas) EXPECT_TRUE(declarado(l.grupo)) << l.control << " " << l.grupo;
  }
}

}  // namespace
