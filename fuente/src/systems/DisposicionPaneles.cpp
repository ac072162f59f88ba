/*
 * Works out how the equipment panel looks for the current combo texts: which controls show, which
 * drawing each image holds, the captions, the pumps and the solar selection. Each branch of the
 * panel is a table of rules, built once, and Ejecuta runs it from top to bottom on a fresh
 * Contexto. A rule may copy combo texts into named working texts that later rules test, and a
 * later rule overrides an earlier one, so row order is part of the logic. DisponePanel hides the
 * reset list, runs the catalogue rules and then one branch. The same tables also supply the lists
 * of controls, combos and bitmaps.
 */
#include "systems/DisposicionPaneles.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <utility>

namespace sistemas {

namespace {

using Lista = std::vector<std::string>;

// One call's state: the working texts read so far and the result being built.
struct Contexto {
  // Held by reference, so a Contexto must not outlive the input given to DisponePanel.
  const EntradaDisposicion& e;
  Disposicion d;
  // The transparent std::less<> lets v() search with a string_view without building a std::string.
  // Names are local to one table: "D" or "E" may come from a different combo in each branch, and
  // in the hot-water branch even from one configuration to another.
  std::map<std::string, std::string, std::less<>> leido;  // working text -> value

  // A text that was not read, or whose combo was missing, comes back empty instead of failing. An
  // Es condition on it is then false and its No is true, which several rows use: No(Es("B",
  // {"Monoblock"})) also holds when B was not read.
  std::string v(std::string_view nombre) const {
    auto it = leido.find(nombre);
    return it == leido.end() ? std::string{} : it->second;
  }
  // True for "Completo" whatever the eye says, and for "Simplificado" only while ojoAbierto is
  // set. Any other text, the empty one included, means no details.
  bool Detalles() const { return e.modoVision == "Completo" || (e.modoVision == "Simplificado" && e.ojoAbierto); }
};

using Condicion = std::function<bool(const Contexto&)>;

// One row of a table: a condition and its effects, kept as plain data so that the tables can be
// run by Ejecuta and also walked without running, as the listing functions at the end do. The
// chained methods only record effects; nothing happens to a panel while a row is being built.
struct Regla {
  // An empty function means the row applies unconditionally; Ejecuta tests for that before
  // calling, since calling an empty std::function throws.
  Condicion si;
  std::vector<std::pair<std::string, std::string>> lee;  // working text, combo
  Lista muestra, oculta, bombas;
  // Pairs of image and bitmap, and of control and caption. Within one call the last row to write a
  // given image or control wins.
  std::vector<std::pair<std::string, std::string>> carga, textos;
  // -1 leaves the solar item as it was; 0 or more selects one.
  int item = -1;
  bool pestana = false;

  // Records a read of the combo into the working text. Ejecuta does the read after testing this
  // row's own condition, so a row cannot test a text it reads itself: the test belongs in a later
  // row. The builders are && qualified and return the same object, which push_back moves into the
  // table before the temporary dies. On a named Regla, std::move(r).CargaV(...) edits r in place
  // and its returned reference can be ignored.
  Regla&& Lee(std::string var, std::string combo) && {
    lee.emplace_back(std::move(var), std::move(combo));
    return std::move(*this);
  }
  Regla&& Muestra(std::initializer_list<const char*> l) && {
    muestra.insert(muestra.end(), l.begin(), l.end());
    return std::move(*this);
  }
  // Within one row hiding is applied after showing, so a control named in both lists ends up
  // hidden.
  Regla&& Oculta(std::initializer_list<const char*> l) && {
    oculta.insert(oculta.end(), l.begin(), l.end());
    return std::move(*this);
  }
  // Sets the drawing without touching visibility, for images that another row shows or hides.
  Regla&& Carga(std::string imagen, std::string dibujo) && {
    carga.emplace_back(std::move(imagen), std::move(dibujo));
    return std::move(*this);
  }
  // Loading also shows the image.
  Regla&& CargaV(std::string imagen, std::string dibujo) && {
    // The name is copied into muestra first because the next line moves it away; swapping the two
    // would record an empty or unspecified name as shown.
    muestra.push_back(imagen);
    carga.emplace_back(std::move(imagen), std::move(dibujo));
    return std::move(*this);
  }
  // Pumps are appended, never replaced: two rows that both apply and name the same pump would list
  // it twice.
  Regla&& Bomba(const char* b) && {
    bombas.emplace_back(b);
    return std::move(*this);
  }
  Regla&& Texto(std::string control, std::string t) && {
    textos.emplace_back(std::move(control), std::move(t));
    return std::move(*this);
  }
  // Selects an item and also raises the flag for the solar tab; the two are recorded together, so
  // no row here sets one without the other.
  Regla&& Solar(int i) && {
    item = i;
    pestana = true;
    return std::move(*this);
  }
};

using Tabla = std::vector<Regla>;

// Starts a row. Without an argument the condition stays empty and the row applies in each run of
// its table.
Regla R(Condicion si = {}) {
  Regla r;
  r.si = std::move(si);
  return r;
}

// --- conditions ---
Condicion Es(std::string var, std::initializer_list<const char*> valores) {
  // The texts are copied into a Lista because the array behind an initializer_list does not
  // outlive the call, while the condition lives as long as the static tables. The match is exact,
  // accents and spaces included: "Fancoil" does not match "Fancoil + Sist.Vent.", so both must be
  // listed where both count.
  Lista vs(valores.begin(), valores.end());
  return [var = std::move(var), vs = std::move(vs)](const Contexto& c) {
    const std::string t = c.v(var);
    return std::find(vs.begin(), vs.end(), t) != vs.end();
  };
}
// The negation holds for an empty text too. Where an unread text must not count, a row needs a
// positive Es, as the rows testing for "Partida" have.
Condicion No(Condicion a) {
  return [a = std::move(a)](const Contexto& c) { return !a(c); };
}
// Captures by value, since the combined condition outlives the function that builds the table. The
// second part is not evaluated when the first is false.
Condicion Y(Condicion a, Condicion b) {
  return [a = std::move(a), b = std::move(b)](const Contexto& c) { return a(c) && b(c); };
}
Condicion Y(Condicion a, Condicion b, Condicion x) { return Y(Y(std::move(a), std::move(b)), std::move(x)); }
Condicion Y(Condicion a, Condicion b, Condicion x, Condicion z) {
  return Y(Y(std::move(a), std::move(b), std::move(x)), std::move(z));
}
Condicion O(Condicion a, Condicion b) {
  return [a = std::move(a), b = std::move(b)](const Contexto& c) { return a(c) || b(c); };
}
// These three constants are copied into the rows when a table is built, and evaluated later
// against the Contexto of each call. The tables are function-local statics built on first use, so
// DisponePanel must not be called from a static initialiser of another source file, where these
// constants might not exist yet.
const Condicion Detalles = [](const Contexto& c) { return c.Detalles(); };
const Condicion Terciario = [](const Contexto& c) { return c.e.tipologia >= 3; };
// Looks at the result being built, not at the input, so a row using it has to stand below the
// Bomba rows of its table. Placed above them it would see an empty list.
const Condicion ConBombas = [](const Contexto& c) { return !c.d.bombas.empty(); };

// Runs the rows in order. Conditions are tested one row at a time, just before the row's effects,
// so each sees the working texts and pumps left by the rows above it and nothing from those below.
void Ejecuta(Contexto& c, const Tabla& t) {
  for (const Regla& r : t) {
    if (r.si && !r.si(c)) continue;
    for (const auto& [var, combo] : r.lee) {
      // A combo missing from the input stores an empty text instead of keeping the earlier one.
      // Reading a name that is no combo therefore serves to clear a working text.
      auto it = c.e.combos.find(combo);
      c.leido[var] = it == c.e.combos.end() ? std::string{} : it->second;
    }
    for (const auto& m : r.muestra) c.d.visible[m] = true;
    for (const auto& o : r.oculta) c.d.visible[o] = false;
    for (const auto& [img, dib] : r.carga) c.d.imagenes[img] = dib;
    for (const auto& [ctl, txt] : r.textos) c.d.textos[ctl] = txt;
    for (const auto& b : r.bombas) c.d.bombas.push_back(b);
    if (r.pestana) c.d.pestanaSolar = true;
    // Example: the hot-water row for "Recirculado solar intercambiador" asks for item 5 and gets
    // 4, the same item as "Recirculado solar DepIntercambiador".
    if (r.item >= 0) c.d.itemSolar = std::min(r.item, 4);  // five items: a higher one takes the last
  }
}

// --- the frame's reset ---
// Every control a rule shows under a condition starts hidden here: the window leaves a
// control no rule names as it was, i.e. as the last installation showed it.
const Lista& Reinicio() {
  // The names of all six branches are reset whichever one is being laid out, so switching branch
  // also clears the groups of the previous one. A control newly shown under a condition has to be
  // added here or be hidden by the first row of its branch, as the IMAGESVent images are;
  // otherwise it stays on screen once its condition stops holding.
  static const Lista l = {
      // heating + cooling
      "GeneradorCaleRefri", "GBGenerador_2CaleRefri", "EControlTeCaleRefri", "LcontrolCaleRefri", "LcontrolCaleRefri2",
      "RBTipoDistriCaleRefri", "RGConsumoEmisorCaleRefri", "RGEmisorCaleRefri", "PDescCaleRefri",
      "PBCAireAirePotCaleRefri", "PBCAireAirePotCaleRefri2", "Pext_intCaleRefri", "CBTipoBCCaleRefri", "Label159",
      "NemisoresCaleRefri", "Label25", "GBEmisorCaleRefri", "IMRefrigCalef", "IMAGESQCaleRefri", "IMAGESEmiCaleRefri",
      "GBTimpCaleRefri",
      // cooling
      "GeneradorRefri", "GBGenerador_2Refri", "EControlTeRefri", "LcontrolRefri", "LcontrolRefri2", "RBTipoDistriRefri",
      "RGConsumoEmisorRefri", "RGEmisorRefri", "PfrioPotRefri", "PfrioPotRefri2", "PDescRefri", "Pext_intRefri",
      "CBTipoBCRefri", "Label143", "NemisoresRefri", "Label129", "GBEmisorRefrigeracion", "IMRefrig", "IMAGESQRefri",
      "IMAGESEmiRefri", "GBTimpRefri",
      // heating
      "GeneradorCale", "GBGenerador_2Cale", "EControlTeCale", "LcontrolCale", "LcontrolCale2", "RBTipoDistriCale",
      "RGEmisorCale", "NemisoresCale", "Label6", "GBEmisorCalefaccion", "PDescCale", "PDescCale2", "PRadiadoresPotCale",
      "PRadiaPotBCCale", "PRadiaPotBCCale2", "PRadiadoresElecPotCale", "PRadiadoresElecPotCale2", "CBTipoCalderaCale",
      "LTipoCalderaCale", "CBTipoCalderaCale2", "LTipoCalderaCale2", "CBTipoBCCale", "CBTipoBCCale2", "RGRadCombCale",
      "RGRadCombCaleBio", "RGRadCombCale2", "RGRadCombCaleBio2", "IMCalef", "IMAGESQCalefaccion",
      "IMAGESEmiCalefaccion", "GBSCTimpCalefaccion", "Pext_intCale", "PRadiadoresPotCale2", "BitBtnRadiaCale",
      // hot water
      "GeneradorACS", "GBGenerador_2ACS", "EControlTeACS", "LcontrolACS", "LcontrolACS2", "CBTipoCalderaACS",
      "LTipoCalderaACS", "CBTipoCalderaACS2", "LTipoCalderaACS2", "CBTipoBCACS", "CBTipoBCACS2", "PACSBCPot",
      "PACSBCPot2", "PACSBCSCOP", "PanelCalderaACS", "PanelCalderaACS2", "PDescACS", "RGACSComb", "RGACSCombBio",
      "RGACSComb2", "RGACSCombBio2", "RBTipoDistriACS", "RBTipoDistriACS2", "RGRetornoACS", "PanelRetorno",
      "BitBtn1islamACS", "Pext_intACS", "GBAcumulACS", "BitBtn4mixto2", "GRResistTermo", "GBResistApoyo", "PinterACS",
      "PinterACS2", "EAintermbDACS", "EAintermbDACS2", "EAintermbSACS", "EfiIntercambACS", "Label105", "Label47",
      "Label48", "RGAlimentacion", "RGAlimentacion2", "RGAlimentacion3", "RGAlimentacion4", "IMACS", "IMAGESQACS",
      "IMAGESEmiACS1", "IMAGESEmiACS2", "Label327", "GBTimp",
      // hot water + heating
      "GeneradorMixto", "GBGenerador_2Mixto", "EControlTeMixto", "LcontrolMixto", "LcontrolMixto2", "RGMixtoComb",
      "RGMixtoCombBio", "RGMixtoComb2", "RGMixtoCombBio2", "RGRetornoMixto", "RetornoMixto", "BitBtn1islamMixto",
      "RGAlimentacionMixto", "RGEmisorMixto", "NemisoresMixto", "Label50", "GBEmisorMixto", "PDescMixto", "PMixtoPot",
      "PMixtoPotBC", "PMixtoPot2", "PMixtoPotBC2", "GBAcumulMixto", "BitBtn1mixto2", "PinterACSMixto", "GBMixtoTimp",
      "IMMixto", "IMAGESQACSMixto", "IMAGESEmiACSMixto", "IMAGESEmiACSMixto1", "IMAGESEmiACSMixto2", "Label93",
      "RBTipoDistriMixto", "EfiIntercambMixto", "Label107", "EditAintermbDMixto", "Label106", "CBTipoCalderaMixto",
      "LTipoCalderaMixto", "CBTipoCalderaMixto2", "LTipoCalderaMixto2", "CBTipoBCMixto", "CBTipoBCMixto2",
      "Pext_intMixto", "GBResisApoyoMixto", "BitBtnRadiaMixto", "ETimpACSMixto", "Label108",
      // all three
      "GeneradorT", "RBTipoDistriT", "RGEmisorT", "PDescT", "PBCAireAirePotT", "Pext_intT", "GBAcumulT",
      "GBResisApoyoT", "RGAlimentacionT", "RGRetornoT", "CBTipoBCT", "Label225", "PanelPerdTuberiasT", "BitBtn1islamT",
      "NemisoresT", "Label11", "GBEmisorT", "IMT", "IMAGESQT", "IMAGESEmiT", "IMAGESEmiT2", "GBTimpT", "EditVolAcumT",
      "EditUAT", "Label238", "Label240", "Label241",
      // the pump table
      "PBombas"};
  return l;
}

// Catalogue and curve controls, the same in every call.
Tabla Catalogo() {
  // These rows run before the branch, so a branch can still override them: EditQSRefCaleRefri and
  // EditQSRefRefri are shown here and hidden again by the branch rows for variable refrigerant
  // flow and for the air-to-water heat pump.
  Tabla t;
  t.push_back(R().Lee("CBRaizACS", "CBRaizACS")
                  .Oculta({"CBElecMarcaCaleRefri", "CBElecMarcaRefri", "CBElecMarcaCale", "CBElecMarcaACS",
                           "CBElecMarcaMixto", "CBElecMarcaT", "EditNombreEqCaleRefri", "EditNombreEqRefri",
                           "EditNombreEqCale", "EditNombreEqACS", "EditNombreEqMixto", "EditNombreEqT", "Label63",
                           "Label114", "Label20", "Label119", "Label19", "Label22"})
                  .Muestra({"SBCurvasCaleRefri", "SBCurvasRefri", "SBCurvasCale", "SBCurvasCale2", "SBCurvasMixto",
                            "SBCurvasMixto2", "SBCurvasT", "SBCurvasACS2", "SBCurvasACS", "EditQSRefRefri", "Label71",
                            "EditQSRefCaleRefri", "Label74"}));
  // Tests the text read by the row above, here named after its own combo. It follows the hot-water
  // combo even when another branch is being laid out, because this table runs in each call.
  t.push_back(R(Es("CBRaizACS", {"1 BC aire-agua dedicada", "1 Termo electrico", "1 Interacumulador electrico"}))
                  .Oculta({"SBCurvasACS"}));
  return t;
}

// Fuel captions of the seasonal-efficiency groups.
Condicion Electricidad(const char* combo) {
  // Looks the combo up directly in the input, not through a working text, so no earlier Lee is
  // needed. For the same reason CombosDisposicion cannot find these combos in the rows and names
  // them by hand. A missing combo counts as not electric and gives the "Rend. sobre PCI" captions.
  // The pointer is kept as it is, so pass a string literal.
  return [combo](const Contexto& c) {
    auto it = c.e.combos.find(combo);
    return it != c.e.combos.end() && it->second == "Electricidad";
  };
}

// --- heating + cooling ---
Tabla CaleRefri() {
  // Shorthand for a test on the working text "C", the configuration, which the first row of the
  // table reads. The condition does its lookup at run time, so it can be built before any row
  // exists.
  const auto C = [](std::initializer_list<const char*> l) { return Es("C", l); };
  const Condicion refrigerante = C({"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                                    "Caudal refrigerante variable", "Rend. estacional (refrigerante)"});
  const Condicion agua = C({"1 BC aire-agua", "Rend. estacional (agua)"});
  // In buildings with tipologia below 3 the "VRV" text is not read in this table and stays empty,
  // so the rows testing it do nothing there.
  const Condicion vrvTerciario = Y(C({"Caudal refrigerante variable"}), Terciario);
  Tabla t;
  // The ventilation image and the RGEmisorCaleRefriVRV group are not in the reset list, so they
  // are hidden here before later rows may show them. Hiding them further down would undo those
  // rows.
  t.push_back(R().Muestra({"GeneradorCaleRefri", "CBRaizCaleRefri"})
                  .Lee("C", "CBRaizCaleRefri")
                  .Oculta({"IMAGESVentCaleRefri", "RGEmisorCaleRefriVRV"}));
  // The edit is hidden yet still gets a text, so whatever reads it afterwards finds "1".
  t.push_back(R(C({"Caudal refrigerante variable"}))
                  .Oculta({"EditQSRefCaleRefri", "Label74"})
                  .Texto("EditQSRefCaleRefri", "1"));
  t.push_back(R(vrvTerciario).Muestra({"RGEmisorCaleRefriVRV"}).Lee("VRV", "RGEmisorCaleRefriVRV"));
  t.push_back(R(Y(vrvTerciario, Es("VRV", {"Unid.Interior + Sist.Vent.", "Sist.Vent."})))
                  .CargaV("IMAGESVentCaleRefri", "UTAVRV.bmp"));
  // refrigerant family: pictures
  struct Fila {
    // cir and emi go together: both are null for the window unit, which has neither a circuit nor
    // an emitter drawing.
    const char *conf, *gen, *cir, *emi;
  };
  for (const Fila& f :
       {Fila{"Equipo de Ventana", "Ventana.bmp", nullptr, nullptr},
        Fila{"Equipo Split", "SplitGfriocalor.bmp", "SplitDistri.bmp", "Splitfriocalor.bmp"},
        Fila{"Equipo Conductos", "SplitGfriocalor.bmp", "SplitDistri.bmp", "Conductosfriocalor.bmp"},
        Fila{"Equipo MultiSplit", "MultiSplitGfriocalor.bmp", "MultiSplitDistri.bmp", "MultiSplitfriocalor.bmp"},
        Fila{"Caudal refrigerante variable", "SplitGfriocalor.bmp", "SplitDistri.bmp", "VRVfriocalor.bmp"},
        Fila{"Rend. estacional (refrigerante)", "DescRefri.bmp", "SplitDistri.bmp", "Splitfrio.bmp"}}) {
    Regla r = R(Es("C", {f.conf})).CargaV("IMRefrigCalef", f.gen);
    // Testing cir covers emi as well. The guard is needed because building a std::string from a
    // null pointer is undefined. For "Equipo de Ventana" the circuit and emitter images therefore
    // stay hidden from the reset.
    if (f.cir) std::move(r).CargaV("IMAGESQCaleRefri", f.cir).CargaV("IMAGESEmiCaleRefri", f.emi);
    t.push_back(std::move(r));
  }
  t.push_back(R(C({"Equipo MultiSplit", "Caudal refrigerante variable"}))
                  .Muestra({"RGConsumoEmisorCaleRefri"})
                  .Lee("V", "RGConsumoEmisorCaleRefri"));
  // "V" was read just above for the two multi-unit kinds alone. For a plain "Equipo Split" it
  // stays empty, so Pext_intCaleRefri can show but the fan group in the next row cannot.
  t.push_back(R(Y(refrigerante, Detalles, No(C({"Equipo de Ventana", "Rend. estacional (refrigerante)"}))))
                  .Muestra({"Pext_intCaleRefri"}));
  t.push_back(
      R(Y(refrigerante, Detalles, Es("V", {"Añadir consumo ventilador interior"}))).Muestra({"GBEmisorCaleRefri"}));
  t.push_back(R(Y(refrigerante, No(Detalles))).Oculta({"GBEmisorCaleRefri"}));
  t.push_back(R(Y(refrigerante, No(C({"Rend. estacional (refrigerante)"})))).Muestra({"PBCAireAirePotCaleRefri"}));
  // Adds the seasonal panel and its two captions for the given kind. The two caption rows are
  // complementary, so exactly one of them applies whenever si holds. The lambda refers to the
  // local table and may be used only while this function runs. It is called twice, once for the
  // refrigerant family and once for the water family.
  const auto etiquetas = [&t](Condicion si) {
    t.push_back(R(si).Muestra({"PDescCaleRefri"}));
    t.push_back(R(Y(si, Electricidad("CBCombEstCaleRefri")))
                    .Texto("Label78", "SEER           Frio")
                    .Texto("Label264", "SCOP          Calor"));
    t.push_back(R(Y(si, No(Electricidad("CBCombEstCaleRefri"))))
                    .Texto("Label78", "Rend.sobre PCI Frio ")
                    .Texto("Label264", "Rend.sobre PCI Calor"));
  };
  etiquetas(C({"Rend. estacional (refrigerante)"}));
  // water family
  t.push_back(R(C({"1 BC aire-agua"})).Muestra({"CBTipoBCCaleRefri", "Label159"}).Lee("B", "CBTipoBCCaleRefri"));
  // The three images are shown here as a group and the rows below mostly just choose drawings. The
  // emitter image is hidden again further down when the emitter is "Sist.Vent.", so that row has
  // to stay below this one.
  t.push_back(R(agua).Muestra({"IMRefrigCalef", "IMAGESQCaleRefri", "IMAGESEmiCaleRefri"}));
  t.push_back(R(C({"Rend. estacional (agua)"})).Carga("IMRefrigCalef", "DescRever.bmp"));
  t.push_back(R(Y(C({"1 BC aire-agua"}), Es("B", {"Monoblock"}))).Carga("IMRefrigCalef", "1BCRever.bmp"));
  // Whatever is not "Monoblock", an empty text included, gets the split-unit drawing, while
  // Pext_intCaleRefri below asks for "Partida" exactly. With an empty B the drawing is
  // 1BCReverPartido.bmp and that panel stays hidden.
  t.push_back(R(Y(C({"1 BC aire-agua"}), No(Es("B", {"Monoblock"})))).Carga("IMRefrigCalef", "1BCReverPartido.bmp"));
  t.push_back(R(agua)
                  .Lee("D", "RBTipoDistriCaleRefri")
                  .Lee("E", "RGEmisorCaleRefri")
                  .Muestra({"RBTipoDistriCaleRefri", "RGEmisorCaleRefri"}));
  t.push_back(R(Y(agua, Es("D", {"Con colector"}))).Carga("IMAGESQCaleRefri", "Colectorfriocalor.bmp"));
  t.push_back(R(Y(agua, Es("D", {"Directo"}))).Carga("IMAGESQCaleRefri", "DistriBCfriocalor.bmp"));
  t.push_back(
      R(Y(agua, Es("E", {"Fancoil", "Fancoil + Sist.Vent."}))).Carga("IMAGESEmiCaleRefri", "FancoilFrioCalor.bmp"));
  t.push_back(R(Y(agua, Es("E", {"Conductos", "Conductos + Sist.Vent."})))
                  .Carga("IMAGESEmiCaleRefri", "TConductosFrioCalor.bmp"));
  // The combined emitters match twice. "Fancoil + Sist.Vent." takes FancoilFrioCalor.bmp from the
  // row above and the air-handling drawing here, while "Sist.Vent." alone takes just the latter
  // and loses the emitter image in the next row.
  t.push_back(R(Y(agua, Es("E", {"Fancoil + Sist.Vent.", "Conductos + Sist.Vent.", "Sist.Vent."})))
                  .CargaV("IMAGESVentCaleRefri", "UTACalorFrio.bmp"));
  t.push_back(R(Y(agua, Es("E", {"Sist.Vent."}))).Oculta({"IMAGESEmiCaleRefri"}));
  t.push_back(R(agua).Bomba("BGEN1"));
  t.push_back(R(Y(agua, Es("D", {"Con colector"}))).Bomba("BSBZ"));
  t.push_back(R(Y(agua, Detalles)).Muestra({"GBTimpCaleRefri", "PBombas"}));
  // Only the plain emitters open the fan group. With "Conductos + Sist.Vent." the exact match
  // fails and the complementary row below hides it.
  t.push_back(R(Y(agua, Detalles, Es("E", {"Fancoil", "Conductos"}))).Muestra({"GBEmisorCaleRefri"}));
  t.push_back(R(Y(agua, Detalles, No(Es("E", {"Fancoil", "Conductos"})))).Oculta({"GBEmisorCaleRefri"}));
  t.push_back(R(Y(C({"1 BC aire-agua"}), Detalles, Es("B", {"Partida"}))).Muestra({"Pext_intCaleRefri"}));
  t.push_back(R(C({"1 BC aire-agua"})).Muestra({"PBCAireAirePotCaleRefri"}).Oculta({"EditQSRefCaleRefri", "Label74"}));
  etiquetas(C({"Rend. estacional (agua)"}));
  // Has to come after the family rows, whose CargaV shows this image for "Caudal refrigerante
  // variable". It sits here at the end so that nothing shows the image again.
  t.push_back(R(Y(vrvTerciario, Es("VRV", {"Sist.Vent."}))).Oculta({"IMAGESEmiCaleRefri"}));
  return t;
}

// --- cooling ---
Tabla Refri() {
  const auto C = [](std::initializer_list<const char*> l) { return Es("C", l); };
  const Condicion refrigerante = C({"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                                    "Caudal refrigerante variable", "Rend. estacional (refrigerante)"});
  const Condicion agua = C({"1 BC aire-agua", "Rend. estacional (agua)"});
  const Condicion vrv = C({"Caudal refrigerante variable"});
  Tabla t;
  // IMRefrig is shown before any drawing is chosen, so with an unknown or empty configuration it
  // is visible while Imagen returns an empty name for it.
  t.push_back(R().Muestra({"GeneradorRefri", "CBRaizRefri", "IMRefrig", "GBGenerador_1Refri"})
                  .Lee("C", "CBRaizRefri")
                  .Oculta({"RGEmisorRefriVRV", "IMAGESVentRefri"}));
  t.push_back(R(vrv).Oculta({"EditQSRefRefri", "Label71"}).Texto("EditQSRefRefri", "1"));
  t.push_back(R(Y(vrv, Terciario)).Muestra({"RGEmisorRefriVRV"}));
  t.push_back(R(Y(vrv, Terciario)).Lee("VRV", "RGEmisorRefriVRV"));
  t.push_back(R(Y(vrv, Terciario, Es("VRV", {"Unid.Interior + Sist.Vent.", "Sist.Vent."})))
                  .CargaV("IMAGESVentRefri", "UTAVRV.bmp"));
  struct Fila {
    const char *conf, *gen, *cir, *emi;
  };
  for (const Fila& f : {Fila{"Equipo de Ventana", "Ventana.bmp", nullptr, nullptr},
                        Fila{"Equipo Split", "SplitGfrio.bmp", "SplitDistri.bmp", "Splitfrio.bmp"},
                        Fila{"Equipo Conductos", "SplitGfrio.bmp", "SplitDistri.bmp", "Conductosfrio.bmp"},
                        Fila{"Equipo MultiSplit", "MultiSplitGfrio.bmp", "MultiSplitDistri.bmp", "MultiSplitfrio.bmp"},
                        Fila{"Caudal refrigerante variable", "SplitGfrio.bmp", "SplitDistri.bmp", "VRVfrio.bmp"},
                        Fila{"Rend. estacional (refrigerante)", "DescRefri.bmp", "SplitDistri.bmp", "Splitfrio.bmp"}}) {
    // The same scheme as in CaleRefri: one row per configuration, where a null circuit means that
    // the emitter is null as well.
    Regla r = R(Es("C", {f.conf})).CargaV("IMRefrig", f.gen);
    if (f.cir) std::move(r).CargaV("IMAGESQRefri", f.cir).CargaV("IMAGESEmiRefri", f.emi);
    t.push_back(std::move(r));
  }
  const Condicion multi = C({"Equipo MultiSplit", "Caudal refrigerante variable"});
  t.push_back(R(Y(refrigerante, Detalles, No(C({"Equipo de Ventana", "Rend. estacional (refrigerante)"}))))
                  .Muestra({"Pext_intRefri"}));
  // With details on, "V" has to be read before the next row tests it. The read is repeated further
  // down without the details condition, so the group shows in the simple view too; the fan group
  // still needs details.
  t.push_back(R(Y(multi, Detalles)).Muestra({"RGConsumoEmisorRefri"}).Lee("V", "RGConsumoEmisorRefri"));
  t.push_back(
      R(Y(multi, Detalles, Es("V", {"Añadir consumo ventilador interior"}))).Muestra({"GBEmisorRefrigeracion"}));
  t.push_back(R(Y(refrigerante, No(Detalles))).Oculta({"GBEmisorRefrigeracion"}));
  const auto etiqueta = [&t](Condicion si) {
    t.push_back(R(si).Muestra({"PDescRefri"}));
    t.push_back(R(Y(si, Electricidad("CBCombEstRefri"))).Texto("Label39", "SEER"));
    t.push_back(R(Y(si, No(Electricidad("CBCombEstRefri")))).Texto("Label39", "Rend. sobre PCI"));
  };
  etiqueta(C({"Rend. estacional (refrigerante)"}));
  t.push_back(R(multi).Muestra({"RGConsumoEmisorRefri"}).Lee("V", "RGConsumoEmisorRefri"));
  t.push_back(R(Y(refrigerante, No(C({"Rend. estacional (refrigerante)"})))).Muestra({"PfrioPotRefri"}));
  // water family
  t.push_back(R(agua)
                  .Muestra({"GBGenerador_1Refri", "RBTipoDistriRefri", "RGEmisorRefri", "CBTipoBCRefri", "Label143",
                            "IMRefrig", "IMAGESQRefri", "IMAGESEmiRefri"})
                  .Lee("D", "RBTipoDistriRefri")
                  .Lee("E", "RGEmisorRefri")
                  .Lee("B", "CBTipoBCRefri"));
  // The seasonal kind takes its drawing from "C" alone, while the heat pump also needs "B", read
  // in the row above from CBTipoBCRefri.
  t.push_back(R(C({"Rend. estacional (agua)"})).Carga("IMRefrig", "DescFrio.bmp"));
  t.push_back(R(Y(C({"1 BC aire-agua"}), Es("B", {"Monoblock"}))).Carga("IMRefrig", "1Frio.bmp"));
  t.push_back(R(Y(C({"1 BC aire-agua"}), No(Es("B", {"Monoblock"})))).Carga("IMRefrig", "1BCfrioPart.bmp"));
  t.push_back(R(Y(agua, Es("D", {"Con colector"}))).Carga("IMAGESQRefri", "Colectorfrio.bmp"));
  t.push_back(R(Y(agua, Es("D", {"Directo"}))).Carga("IMAGESQRefri", "Distrifrio.bmp"));
  t.push_back(R(Y(agua, Es("E", {"Fancoil", "Fancoil + Sist.Vent."}))).Carga("IMAGESEmiRefri", "Fancoilfrio.bmp"));
  t.push_back(
      R(Y(agua, Es("E", {"Conductos", "Conductos + Sist.Vent."}))).Carga("IMAGESEmiRefri", "TConductosFrio.bmp"));
  t.push_back(R(Y(agua, Es("E", {"Fancoil + Sist.Vent.", "Conductos + Sist.Vent.", "Sist.Vent."})))
                  .CargaV("IMAGESVentRefri", "UTAFrio.bmp"));
  t.push_back(R(Y(agua, Es("E", {"Sist.Vent."}))).Oculta({"IMAGESEmiRefri"}));
  // the seasonal kind carries no heat-pump kind once its picture is chosen
  t.push_back(R(C({"Rend. estacional (agua)"})).Lee("B", "-"));
  t.push_back(R(agua).Bomba("BGEN1"));
  t.push_back(R(Y(agua, Es("D", {"Con colector"}))).Bomba("BSBZ"));
  t.push_back(R(Y(agua, Detalles)).Muestra({"GBTimpRefri", "PBombas"}));
  t.push_back(R(Y(agua, Detalles, Es("E", {"Fancoil", "Conductos"}))).Muestra({"GBEmisorRefrigeracion"}));
  t.push_back(R(Y(agua, Detalles, No(Es("E", {"Fancoil", "Conductos"})))).Oculta({"GBEmisorRefrigeracion"}));
  // "B" has been emptied for the seasonal configuration by the row that reads the name "-", which
  // is expected not to be a combo. Only "1 BC aire-agua" with "Partida" therefore gets here. Moved
  // above that row, this one would also open Pext_intRefri for a seasonal system whose combo still
  // says "Partida".
  t.push_back(R(Y(agua, Detalles, Es("B", {"Partida"}))).Muestra({"Pext_intRefri"}));
  t.push_back(R(agua).Muestra({"PfrioPotRefri"}).Oculta({"EditQSRefRefri", "Label71"}));
  etiqueta(C({"Rend. estacional (agua)"}));
  // read in a residential building too, where the combo is hidden
  t.push_back(R(vrv).Lee("VRV", "RGEmisorRefriVRV"));
  // Uses the unconditional read just above, so for variable refrigerant flow "Sist.Vent." hides
  // the emitter image whatever the building type. In CaleRefri the same hiding also requires
  // tipologia 3 or more.
  t.push_back(R(Y(vrv, Es("VRV", {"Sist.Vent."}))).Oculta({"IMAGESEmiRefri"}));
  return t;
}

// --- heating ---
Tabla Cale() {
  const auto C = [](std::initializer_list<const char*> l) { return Es("C", l); };
  // sinAgua and agua are not complements: an empty or unknown configuration is in neither. Rows
  // with No(sinAgua) therefore apply to it while rows with agua do not, so check which of the two
  // a new row needs.
  const Condicion sinAgua = C({"Radiadores eléctricos", "Rend. estacional (refrigerante)", "Rend. estacional"});
  const Condicion agua = C({"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "Rend. estacional (agua)"});
  const Condicion bc = C({"1 BC aire-agua", "1 BC aire-agua + 1 Caldera"});
  const Condicion mono = Es("B", {"Monoblock"});
  Tabla t;
  t.push_back(
      R().Lee("C", "CBRaizCale").Muestra({"GeneradorCale", "GBGenerador_1Cale"}).Oculta({"IMAGESVentCalefaccion"}));
  // "D" is read just for configurations with a water circuit. For the others it stays empty, and
  // no row asking for "Con colector" or "Directo" applies.
  t.push_back(
      R(C({"1 Caldera", "Rend. estacional (agua)"})).Muestra({"RBTipoDistriCale"}).Lee("D", "RBTipoDistriCale"));
  t.push_back(R(bc)
                  .Muestra({"RBTipoDistriCale", "CBTipoBCCale", "LTipoCalderaCale"})
                  .Lee("D", "RBTipoDistriCale")
                  .Lee("B", "CBTipoBCCale"));
  t.push_back(R(No(sinAgua)).Muestra({"IMAGESEmiCalefaccion", "RGEmisorCale"}).Lee("E", "RGEmisorCale"));
  struct Emisor {
    const char *texto, *dibujo;
    // True when a ventilation system works beside the emitter, which adds the air-handling image
    // to the emitter's own drawing.
    bool vent;
  };
  for (const Emisor& m :
       {Emisor{"Radiadores", "RadiadorCalor.bmp", false}, Emisor{"Fancoil", "FancoilCalor.bmp", false},
        Emisor{"Conductos", "TConductosCalor.bmp", false}, Emisor{"Suelo radiante", "SueloCalor.bmp", false},
        Emisor{"Radiadores + Sist.Vent.", "RadiadorCalor.bmp", true},
        Emisor{"Fancoil + Sist.Vent.", "FancoilCalor.bmp", true},
        Emisor{"Conductos + Sist.Vent.", "TConductosCalor.bmp", true},
        Emisor{"Suelo radiante + Sist.Vent.", "SueloCalor.bmp", true}}) {
    // Example: "Fancoil + Sist.Vent." loads FancoilCalor.bmp into the emitter image, already shown
    // by an earlier row, and also shows UTACalor.bmp in the ventilation image. Plain "Fancoil"
    // does just the first. "Sist.Vent." alone is not in the list because it hides the emitter
    // image; the row after the loop handles it.
    Regla r = R(Y(No(sinAgua), Es("E", {m.texto}))).Carga("IMAGESEmiCalefaccion", m.dibujo);
    if (m.vent) std::move(r).CargaV("IMAGESVentCalefaccion", "UTACalor.bmp");
    t.push_back(std::move(r));
  }
  t.push_back(R(Y(No(sinAgua), Es("E", {"Sist.Vent."})))
                  .Oculta({"IMAGESEmiCalefaccion"})
                  .CargaV("IMAGESVentCalefaccion", "UTACalor.bmp"));
  t.push_back(R(C({"Radiadores eléctricos"})).CargaV("IMCalef", "RadiadorElectrico.bmp"));
  // Here the emitter image needs CargaV: the earlier row that shows it excludes these
  // configurations.
  t.push_back(R(C({"Rend. estacional (refrigerante)", "Rend. estacional"}))
                  .CargaV("IMCalef", "DescRefri.bmp")
                  .CargaV("IMAGESQCalefaccion", "SplitDistri.bmp")
                  .CargaV("IMAGESEmiCalefaccion", "Splitfrio.bmp"));
  t.push_back(R(C({"1 Caldera"})).CargaV("IMCalef", "CalACSDeposito.bmp"));
  t.push_back(R(C({"Rend. estacional (agua)"})).CargaV("IMCalef", "DescACSDeposito.bmp"));
  t.push_back(R(Y(C({"1 BC aire-agua"}), mono)).CargaV("IMCalef", "BCACS.bmp"));
  t.push_back(R(Y(C({"1 BC aire-agua"}), No(mono))).CargaV("IMCalef", "BCACSPart.bmp"));
  t.push_back(R(Y(C({"1 BC aire-agua + 1 Caldera"}), mono)).CargaV("IMCalef", "1BC1CalACS.bmp"));
  t.push_back(R(Y(C({"1 BC aire-agua + 1 Caldera"}), No(mono))).CargaV("IMCalef", "1BC1CalACSPart.bmp"));
  t.push_back(R(agua).Muestra({"IMAGESQCalefaccion"}));
  t.push_back(R(Y(agua, Es("D", {"Con colector"}))).Carga("IMAGESQCalefaccion", "CaleConColector.bmp"));
  t.push_back(R(Y(agua, Es("D", {"Directo"}))).Carga("IMAGESQCalefaccion", "CaleSinColector.bmp"));
  // pumps: an empty configuration counts as a water one here
  t.push_back(R(No(sinAgua)).Bomba("BGEN1"));
  // BGEN2 joins BGEN1, which the row above has already added. With "Con colector" the list for
  // this configuration becomes BGEN1, BGEN2, BSBZ.
  t.push_back(R(C({"1 BC aire-agua + 1 Caldera"})).Bomba("BGEN2"));
  t.push_back(R(Y(No(sinAgua), Es("D", {"Con colector"}))).Bomba("BSBZ"));
  t.push_back(R(Y(Detalles, No(sinAgua))).Muestra({"GBSCTimpCalefaccion"}));
  t.push_back(R(Y(Detalles, bc, Es("B", {"Partida"}))).Muestra({"Pext_intCale"}));
  // Has to stay below the Bomba rows. For "Radiadores eléctricos" none of them applies, the list
  // is empty and PBombas stays hidden even with details on.
  t.push_back(R(Y(Detalles, ConBombas)).Muestra({"PBombas"}));
  t.push_back(R(Y(Detalles, Es("E", {"Fancoil", "Conductos"}))).Muestra({"GBEmisorCalefaccion"}));
  t.push_back(R(Y(Detalles, Es("E", {"Suelo radiante"}))).Muestra({"BitBtnRadiaCale"}));
  t.push_back(R(Y(Detalles, No(Es("E", {"Suelo radiante"})))).Oculta({"BitBtnRadiaCale"}));
  t.push_back(R(No(Detalles)).Oculta({"GBEmisorCalefaccion"}));
  // Shows the fuel group that suits the boiler kind. The combo's own name serves as the working
  // text, so the first and second generators cannot overwrite each other. The read needs its own
  // row because both tests depend on it. A kind outside the two lists shows neither group.
  const auto caldera = [&t](Condicion si, const char* combo, const char* fosil, const char* bio) {
    t.push_back(R(si).Lee(combo, combo));
    t.push_back(R(Y(si, Es(combo, {"Convencional", "Baja temperatura", "Condensacion"}))).Muestra({fosil}));
    t.push_back(R(Y(si, Es(combo, {"Biomasa"}))).Muestra({bio}));
  };
  t.push_back(R(C({"1 Caldera"})).Muestra({"CBTipoCalderaCale", "LTipoCalderaCale", "PRadiadoresPotCale"}));
  caldera(C({"1 Caldera"}), "CBTipoCalderaCale", "RGRadCombCale", "RGRadCombCaleBio");
  t.push_back(R(bc).Muestra({"PRadiaPotBCCale"}));
  const Condicion dos = C({"1 BC aire-agua + 1 Caldera"});
  t.push_back(R(dos).Muestra({"GBGenerador_2Cale", "CBTipoCalderaCale2", "PRadiadoresPotCale2", "LTipoCalderaCale2"}));
  caldera(dos, "CBTipoCalderaCale2", "RGRadCombCale2", "RGRadCombCaleBio2");
  t.push_back(R(dos)
                  .Muestra({"EControlTeCale", "LcontrolCale", "LcontrolCale2"})
                  .Texto("LcontrolCale", "Funciona Bomba de calor si Text >               ºC")
                  .Texto("LcontrolCale2", "Si la BC no puede con la demanda le ayuda la caldera"));
  const Condicion estacional = C({"Rend. estacional (agua)", "Rend. estacional (refrigerante)", "Rend. estacional"});
  t.push_back(R(estacional).Muestra({"PDescCale"}));
  // Both caption rows ask the combo directly, so "Electricidad" gives "SCOP" and anything else, a
  // missing combo included, gives "Rend. sobre PCI".
  t.push_back(R(Y(estacional, Electricidad("CBCombEstCale"))).Texto("Label253", "SCOP"));
  t.push_back(R(Y(estacional, No(Electricidad("CBCombEstCale")))).Texto("Label253", "Rend. sobre PCI"));
  t.push_back(R(C({"Radiadores eléctricos"})).Muestra({"PRadiadoresElecPotCale"}));
  return t;
}

// --- hot water ---
Tabla ACS() {
  // Conditions on the working texts: C is the configuration, D the connection arrangement, F the
  // feed and R the return. F may come from four different groups, so the reads below go in the
  // order C, D, F: which feed group applies depends on the first two.
  const auto C = [](std::initializer_list<const char*> l) { return Es("C", l); };
  const auto D = [](std::initializer_list<const char*> l) { return Es("D", l); };
  const Condicion sin = Es("R", {"Sin retorno"});
  const Condicion con = Es("R", {"Con retorno"});
  const Condicion red = Es("F", {"Alimentación agua red"});
  // Together with the feed classes above and below, this sorts F into mains, direct solar and
  // recirculated solar. An F that was not read belongs to none of them, so rows that need a class
  // are skipped.
  const Condicion directo = Es("F", {"Directo solar intercambiador", "Directo solar interacumulador"});
  const Condicion recirculado = Es("F", {"Recirculado solar interacumulador", "Recirculado solar intercambiador"});
  const Condicion tanque = D({"Intercamb+Depósito", "Interacumu+lado_generador"});
  Tabla t;
  // 1-2: combos by configuration
  t.push_back(R().Muestra({"GeneradorACS"}).Lee("C", "CBRaizACS"));
  t.push_back(
      R(C({"1 Calentador"})).Muestra({"RBTipoDistriACS2"}).Oculta({"RBTipoDistriACS"}).Lee("D", "RBTipoDistriACS2"));
  // Depends on the "D" read in the row above. A "1 Calentador" takes its arrangement from
  // RBTipoDistriACS2 and its feed from RGAlimentacion when "Directo", or from RGAlimentacion3 when
  // "Intercambiador".
  t.push_back(R(Y(C({"1 Calentador"}), D({"Directo"}))).Muestra({"RGAlimentacion"}).Lee("F", "RGAlimentacion"));
  t.push_back(
      R(Y(C({"1 Calentador"}), D({"Intercambiador"}))).Muestra({"RGAlimentacion3"}).Lee("F", "RGAlimentacion3"));
  t.push_back(
      R(C({"1 Caldera"})).Muestra({"RBTipoDistriACS"}).Oculta({"RBTipoDistriACS2"}).Lee("D", "RBTipoDistriACS"));
  t.push_back(R(C({"1 BC aire-agua + 1 Caldera", "1 BC aire-agua", "Rend. estacional (agua)"}))
                  .Muestra({"RBTipoDistriACS"})
                  .Lee("D", "RBTipoDistriACS"));
  // A boiler with "Intercambiador" or "Interacumu+lado_solar" matches no feed row, so F stays
  // empty for it. Its circuit drawings further down therefore depend on the return alone.
  t.push_back(R(Y(C({"1 Caldera", "1 BC aire-agua + 1 Caldera"}), tanque))
                  .Muestra({"RGAlimentacion4"})
                  .Lee("F", "RGAlimentacion4"));
  t.push_back(R(Y(C({"1 BC aire-agua", "Rend. estacional (agua)"}),
                  D({"Intercamb+Depósito", "Interacumu+lado_generador", "Depósito"})))
                  .Muestra({"RGAlimentacion4"})
                  .Lee("F", "RGAlimentacion4"));
  t.push_back(R(Y(C({"1 BC aire-agua", "Rend. estacional (agua)"}), D({"Interacumu+lado_solar"})))
                  .Muestra({"RGAlimentacion2"})
                  .Lee("F", "RGAlimentacion2"));
  t.push_back(R(C({"1 BC aire-agua dedicada"})).Muestra({"RGAlimentacion"}).Lee("F", "RGAlimentacion"));
  t.push_back(R(C({"1 Termo electrico"})).Muestra({"RGAlimentacion4"}).Lee("F", "RGAlimentacion4"));
  t.push_back(R(C({"1 Interacumulador electrico"})).Muestra({"RGAlimentacion2"}).Lee("F", "RGAlimentacion2"));
  t.push_back(
      R(C({"1 Calentador", "1 Caldera", "1 BC aire-agua dedicada", "1 Termo electrico", "1 Interacumulador electrico",
           "1 BC aire-agua + 1 Caldera", "1 BC aire-agua", "Rend. estacional (agua)"}))
          .Muestra({"RGRetornoACS"})
          .Lee("R", "RGRetornoACS"));
  // 3: consumption side
  t.push_back(R().Muestra({"IMAGESQACS"}));
  // If the configuration is none of the eight that read "R", neither this row nor the next applies
  // and the consumption image stays hidden.
  t.push_back(R(sin).CargaV("IMAGESEmiACS1", "ConsumoACS.bmp"));
  t.push_back(R(con).CargaV("IMAGESEmiACS1", "ConsumoACSRet.bmp"));
  // 4: solar feed
  struct Solar {
    // Feed texts that share one drawing and one solar item.
    std::initializer_list<const char*> feeds;
    const char* dibujo;
    int item;
  };
  for (const Solar& s : {Solar{{"Recirculado solar DepIntercambiador"}, "Recirculado_solar_DepIntercambiadorP.bmp", 4},
                         Solar{{"Recirculado solar intercambiador", "Recirculado solar intercambiadorS"},
                               "Recirculado_solar_DepIntercambiadorP.bmp",
                               5},
                         Solar{{"Recirculado solar interacumulador", "Recirculado solar interacumuladorS"},
                               "Recirculado_solar_interacumuladorP.bmp",
                               3},
                         Solar{{"Recirculado solar"}, "Recirculado_solarP.bmp", 2},
                         Solar{{"Directo solar intercambiador"}, "Directo_solar_intercambiadorP.bmp", 0},
                         Solar{{"Directo solar interacumulador"}, "Directo_solar_interacumuladorP.bmp", 1}})
    t.push_back(R(Es("F", s.feeds)).Muestra({"Label327"}).CargaV("IMAGESEmiACS2", s.dibujo).Solar(s.item));
  // 5a-5b
  const Condicion bcDep =
      Y(C({"1 BC aire-agua"}),
        D({"Depósito", "Interacumu+lado_solar", "Intercamb+Depósito", "Interacumu+lado_generador"}));
  // "B" is read only for the arrangements in bcDep. For "1 BC aire-agua" with any other
  // arrangement it stays empty and neither drawing row below applies.
  t.push_back(R(bcDep).Muestra({"CBTipoBCACS"}).Lee("B", "CBTipoBCACS"));
  t.push_back(R(Y(bcDep, Es("B", {"Monoblock"}))).CargaV("IMACS", "BCACS.bmp"));
  t.push_back(R(Y(bcDep, No(Es("B", {"Monoblock"})))).CargaV("IMACS", "BCACSPart.bmp"));
  const Condicion arrB =
      D({"Intercambiador", "Intercamb+Depósito", "Interacumu+lado_generador", "Interacumu+lado_solar"});
  // Also matches "Intercambiador", but a later row replaces that drawing with CalderaRet2.bmp. The
  // later one wins by position, so the two must not be swapped.
  t.push_back(R(Y(C({"1 Caldera"}), arrB)).CargaV("IMACS", "CalACSDeposito.bmp"));
  const Condicion mixta = Y(C({"1 BC aire-agua + 1 Caldera"}), arrB);
  t.push_back(R(mixta).Muestra({"CBTipoBCACS"}).Lee("B", "CBTipoBCACS"));
  t.push_back(R(Y(mixta, Es("B", {"Monoblock"}))).CargaV("IMACS", "1BC1CalACS.bmp"));
  t.push_back(R(Y(mixta, No(Es("B", {"Monoblock"})))).CargaV("IMACS", "1BC1CalACSPart.bmp"));
  // 5c
  t.push_back(R(Y(C({"1 Calentador"}), D({"Intercambiador"}), sin)).CargaV("IMACS", "CalenACSDirectoSolar.bmp"));
  t.push_back(R(Y(C({"1 Calentador"}), D({"Intercambiador"}), con)).CargaV("IMACS", "CalenACSDirectoSolarRet.bmp"));
  // 5d-5e: direct connections by feed class and return
  struct Paso {
    // A row applies when all three hold: configuration, feed class and return. gen goes to the
    // generator image and cir to the circuit image.
    Condicion conf, clase, ret;
    const char *gen, *cir;
  };
  const Condicion calentador = Y(C({"1 Calentador"}), D({"Directo"}));
  const Condicion dedicada = C({"1 BC aire-agua dedicada"});
  const Condicion termo = C({"1 Termo electrico"});
  // Example: a "1 Termo electrico" fed from the mains with "Con retorno" gets TermoDirectoRet.bmp
  // and PasoACSDirectoRet.bmp. Of the three generators just the electric one has
  // recirculated-solar rows. IMAGESQACS needs no showing because an earlier row shows it
  // unconditionally.
  for (const Paso& p : {
           Paso{calentador, red, sin, "CalenACSDirectoRed.bmp", "PasoACSDirecto.bmp"},
           Paso{calentador, red, con, "CalenACSDirectoRedRet.bmp", "PasoACSDirectoRet.bmp"},
           Paso{calentador, directo, sin, "CalenACSDirectoSolar.bmp", "PasoACSDirectoSolar.bmp"},
           Paso{calentador, directo, con, "CalenACSDirectoSolarRet.bmp", "PasoACSDirectoSolarRet.bmp"},
           Paso{dedicada, red, sin, "BBCACSDirectoRed.bmp", "PasoACSDirecto.bmp"},
           Paso{dedicada, red, con, "BBCACSDirectoRedRet.bmp", "PasoACSDirectoRet.bmp"},
           Paso{dedicada, directo, sin, "BBCACSDirectoSolar.bmp", "PasoACSDirectoSolar.bmp"},
           Paso{dedicada, directo, con, "BBCACSDirectoSolarRet.bmp", "PasoACSDirectoSolarRet.bmp"},
           Paso{termo, red, sin, "TermoDirecto.bmp", "PasoACSDirecto.bmp"},
           Paso{termo, red, con, "TermoDirectoRet.bmp", "PasoACSDirectoRet.bmp"},
           Paso{termo, directo, sin, "TermoDirectoSolar.bmp", "PasoACSDirectoSolar.bmp"},
           Paso{termo, directo, con, "TermoDirectoSolarRet.bmp", "PasoACSDirectoSolarRet.bmp"},
           Paso{termo, recirculado, sin, "InterACSDirectoSolar2.bmp", "PasoACSInterDirectoSolar.bmp"},
           Paso{termo, recirculado, con, "InterACSDirectoSolarRet2.bmp", "PasoACSInterDirectoSolarRet.bmp"},
       })
    t.push_back(R(Y(p.conf, p.clase, p.ret)).CargaV("IMACS", p.gen).Carga("IMAGESQACS", p.cir));
  // 5f
  const Condicion inter = C({"1 Interacumulador electrico"});
  // Needs the return but no feed class: the drawing is the same whichever feed was read.
  t.push_back(R(Y(inter, sin))
                  .CargaV("IMACS", "ACSInteracumuSolarResist.bmp")
                  .Carga("IMAGESQACS", "PasoACSInterDirectoSolar.bmp"));
  t.push_back(R(Y(inter, con))
                  .CargaV("IMACS", "ACSInteracumuSolarResistRet.bmp")
                  .Carga("IMAGESQACS", "PasoACSInterDirectoSolarRet.bmp"));
  // 5g: tanks
  struct Tanque {
    Condicion conf;
    const char* arreglo;
    // The order matters, since the loop below derives the feed class and the return from the
    // position. A new drawing in the wrong place would appear for another feed.
    std::array<const char*, 6> dibujos;  // mains, direct solar, recirculated solar; each without and with return
  };
  const Condicion caldera = C({"1 Caldera"});
  const Condicion dos = C({"1 BC aire-agua + 1 Caldera"});
  const Condicion bc = C({"1 BC aire-agua"});
  for (const Tanque& k : {
           Tanque{caldera,
                  "Intercamb+Depósito",
                  {"ACSDeposito.bmp", "ACSDepositoRet.bmp", "ACSDepositoSolar.bmp", "ACSDepositoSolarRet.bmp",
                   "ACSDepositoSolar2.bmp", "ACSDepositoSolarRet2.bmp"}},
           Tanque{dos,
                  "Intercamb+Depósito",
                  {"ACSDepositoBC.bmp", "ACSDepositoRetBC.bmp", "ACSDepositoSolarBC.bmp", "ACSDepositoSolarRetBC.bmp",
                   "ACSDepositoSolar2BC.bmp", "ACSDepositoSolarRet2BC.bmp"}},
           Tanque{bc,
                  "Intercamb+Depósito",
                  {"ACSDepositoResistBC.bmp", "ACSDepositoRetResistBC.bmp", "ACSDepositoSolarResistBC.bmp",
                   "ACSDepositoSolarResistRetBC.bmp", "ACSDepositoSolarResist2BC.bmp",
                   "ACSDepositoSolarResistRet2BC.bmp"}},
           Tanque{O(caldera, dos),
                  "Interacumu+lado_generador",
                  {"ACSInteracumu.bmp", "ACSInteracumuRet.bmp", "ACSInteracumuSolar.bmp", "ACSInteracumuSolarRet.bmp",
                   "ACSInteracumuSolar2.bmp", "ACSInteracumuSolarRet2.bmp"}},
           Tanque{bc,
                  "Interacumu+lado_generador",
                  {"ACSInteracumu3.bmp", "ACSInteracumuRet3.bmp", "ACSInteracumuSolar3.bmp",
                   "ACSInteracumuSolarRet3.bmp", "ACSInteracumuSolar4.bmp", "ACSInteracumuSolarRet4.bmp"}},
           Tanque{bc,
                  "Depósito",
                  {"ACSDepositoSolo2.bmp", "ACSDepositoSoloRet2.bmp", "ACSDepositoSoloSolar3.bmp",
                   "ACSDepositoSoloSolarRet4.bmp", "ACSDepositoSoloSolar4.bmp", "ACSDepositoSoloSolarRet3.bmp"}},
       }) {
    // Must stay in the order of the drawings in Tanque, since i / 2 indexes it.
    const std::array<Condicion, 3> clases = {red, directo, recirculado};
    // Turns each tank into six rows. i / 2 picks the feed class and the parity of i the return: i
    // = 3 gives clases[1], direct solar, with return, which for "1 Caldera" and
    // "Intercamb+Depósito" is ACSDepositoSolarRet.bmp. An unread feed matches none of the six and
    // leaves the circuit image without a drawing.
    for (int i = 0; i < 6; ++i)
      t.push_back(
          R(Y(k.conf, Es("D", {k.arreglo}), clases[i / 2], i % 2 ? con : sin)).Carga("IMAGESQACS", k.dibujos[i]));
  }
  // 5h
  const Condicion ladoSolar = D({"Interacumu+lado_solar"});
  t.push_back(R(Y(O(caldera, dos), ladoSolar, sin)).Carga("IMAGESQACS", "Interacusolar.bmp"));
  t.push_back(R(Y(O(caldera, dos), ladoSolar, con)).Carga("IMAGESQACS", "InteracusolarRet.bmp"));
  t.push_back(R(Y(bc, ladoSolar, sin)).Carga("IMAGESQACS", "InteracusolarResit.bmp"));
  t.push_back(R(Y(bc, ladoSolar, con)).Carga("IMAGESQACS", "InteracusolarRetResist.bmp"));
  // 5i
  const Condicion cambiador = Y(C({"1 Caldera", "1 Calentador", "1 BC aire-agua + 1 Caldera"}), D({"Intercambiador"}));
  // Covers the arrangement without a tank, whatever the feed. "1 BC aire-agua" is absent from
  // cambiador, so it gets no circuit drawing with "Intercambiador".
  t.push_back(R(Y(cambiador, sin)).Carga("IMAGESQACS", "Intercamb.bmp"));
  t.push_back(R(Y(cambiador, con)).Carga("IMAGESQACS", "IntercambRet.bmp"));
  // Overrides CalACSDeposito.bmp, set for the same boiler and arrangement by the arrB row above.
  t.push_back(R(Y(caldera, D({"Intercambiador"}))).CargaV("IMACS", "CalderaRet2.bmp"));
  // 6: pumps
  t.push_back(R(con).Bomba("BRET"));
  // For "1 Caldera" the test is negative, so an arrangement that is still empty also brings BGEN1.
  // The configurations with a heat pump bring it whatever their arrangement. BRET, when there is a
  // return, comes before it in the list.
  t.push_back(R(O(Y(caldera, No(D({"Directo", "Intercambiador"}))), O(bc, dos))).Bomba("BGEN1"));
  t.push_back(R(dos).Bomba("BGEN2"));
  t.push_back(R(D({"Intercamb+Depósito"})).Bomba("BDEP"));
  // 7
  t.push_back(R(Y(C({"1 Caldera", "1 Calentador"}), D({"Directo", "Intercambiador"}))).Muestra({"GBTimp"}));
  // 8: details
  t.push_back(R(Y(Detalles, ConBombas)).Muestra({"PBombas"}));
  // The row above opens the pump table only if some pump was added: a "1 Calentador" with "Sin
  // retorno" adds none. The return panel here needs just details and "Con retorno".
  t.push_back(R(Y(Detalles, con)).Muestra({"PanelRetorno", "BitBtn1islamACS"}));
  // An unread "B" passes as not "Monoblock", so a "1 BC aire-agua" whose arrangement is outside
  // bcDep also shows Pext_intACS.
  t.push_back(R(Y(Detalles, O(bc, dos), No(Es("B", {"Monoblock"})))).Muestra({"Pext_intACS"}));
  t.push_back(R(Y(Detalles, arrB)).Muestra({"PinterACS"}));
  // Splits the exchanger data by arrangement: an efficiency for a separate exchanger, and for the
  // tanks with a built-in one the EAintermbDACS edit in the next row. PinterACS holds for both
  // cases.
  t.push_back(R(Y(Detalles, D({"Intercamb+Depósito", "Intercambiador"}))).Muestra({"EfiIntercambACS", "Label48"}));
  t.push_back(
      R(Y(Detalles, D({"Interacumu+lado_generador", "Interacumu+lado_solar"}))).Muestra({"EAintermbDACS", "Label105"}));
  t.push_back(R(Y(Detalles, inter)).Muestra({"PinterACS2", "EAintermbDACS2"}));
  // 9: generator groups
  t.push_back(R(dos).Muestra({"PACSBCPot"}));
  t.push_back(R(bc).Muestra({"PACSBCPot", "GRResistTermo"}));
  t.push_back(R(dedicada).Muestra({"PACSBCSCOP"}));
  // RGACSComb2 is shown here before the boiler kind is known, and the "K2" rows below correct it.
  // For "Biomasa" they hide it and show RGACSCombBio2; for a kind they do not list it stays shown.
  t.push_back(R(dos).Muestra({"GBGenerador_2ACS", "CBTipoCalderaACS2", "LTipoCalderaACS2", "PanelCalderaACS2",
                              "RGACSComb2", "EControlTeACS", "LcontrolACS", "LcontrolACS2"}));
  const Condicion quemador = C({"1 Caldera", "1 Calentador"});
  t.push_back(
      R(quemador).Muestra({"CBTipoCalderaACS", "LTipoCalderaACS", "PanelCalderaACS"}).Lee("K", "CBTipoCalderaACS"));
  t.push_back(R(Y(quemador, Es("K", {"Biomasa"}))).Muestra({"RGACSCombBio"}));
  // Here the fossil group is the fallback for any kind other than "Biomasa", an empty text
  // included. The heating table differs: there an unlisted kind shows neither group.
  t.push_back(R(Y(quemador, No(Es("K", {"Biomasa"})))).Muestra({"RGACSComb"}));
  t.push_back(
      R(dos).Muestra({"GBGenerador_2ACS", "CBTipoCalderaACS2", "LTipoCalderaACS2"}).Lee("K2", "CBTipoCalderaACS2"));
  t.push_back(R(Y(dos, Es("K2", {"Convencional", "Baja temperatura", "Condensacion"})))
                  .Muestra({"RGACSComb2"})
                  .Oculta({"RGACSCombBio2"}));
  t.push_back(R(Y(dos, Es("K2", {"Biomasa"}))).Muestra({"RGACSCombBio2"}).Oculta({"RGACSComb2"}));
  t.push_back(R(dos).Muestra({"EControlTeACS", "LcontrolACS", "LcontrolACS2"}));
  // Either the arrangement includes a tank or the generator is one itself. The electric
  // configurations leave "D" unread, so they have to be named by configuration.
  t.push_back(R(O(D({"Depósito", "Intercamb+Depósito", "Interacumu+lado_generador", "Interacumu+lado_solar"}),
                  C({"1 Termo electrico", "1 Interacumulador electrico"})))
                  .Muestra({"GBAcumulACS", "BitBtn4mixto2"}));
  t.push_back(R(bc).Muestra({"GRResistTermo"}));
  t.push_back(R(C({"1 Termo electrico", "1 Interacumulador electrico"})).Muestra({"GBResistApoyo"}));
  return t;
}

// --- hot water + heating ---
Tabla Mixto() {
  const auto C = [](std::initializer_list<const char*> l) { return Es("C", l); };
  const Condicion sin = Es("R", {"Sin retorno"});
  const Condicion con = Es("R", {"Con retorno"});
  const Condicion red = Es("F", {"Alimentación agua red"});
  const Condicion solar = Es("F", {"Directo solar intercambiador", "Directo solar interacumulador"});
  const Condicion mixta = C({"1 Caldera Mixta"});
  const Condicion bcs = C({"1 BC aire-agua", "1 BC aire-agua + 1 Caldera"});
  const Condicion mono = Es("B", {"Monoblock"});
  Tabla t;
  t.push_back(R().Muestra({"GeneradorMixto", "GBGenerador_1Mixto"}).Lee("C", "CBRaizMixto"));
  // For "1 Caldera Mixta" only the return and the feed are read. "D" stays empty, so the tank rows
  // and the BDEP and BINT pumps are ruled out for it.
  t.push_back(R(C({"1 Caldera", "1 Caldera Mixta"}))
                  .Muestra({"RGRetornoMixto", "RGAlimentacionMixto"})
                  .Lee("R", "RGRetornoMixto")
                  .Lee("F", "RGAlimentacionMixto"));
  t.push_back(R(C({"1 Caldera"})).Muestra({"RBTipoDistriMixto"}).Lee("D", "RBTipoDistriMixto"));
  t.push_back(R(bcs)
                  .Muestra({"RBTipoDistriMixto", "RGRetornoMixto", "RGAlimentacionMixto", "CBTipoBCMixto"})
                  .Lee("D", "RBTipoDistriMixto")
                  .Lee("R", "RGRetornoMixto")
                  .Lee("F", "RGAlimentacionMixto")
                  .Lee("B", "CBTipoBCMixto"));
  t.push_back(R().Muestra({"IMAGESEmiACSMixto", "RGEmisorMixto"}).Lee("E", "RGEmisorMixto"));
  t.push_back(R(Es("E", {"Radiadores"})).CargaV("IMAGESEmiACSMixto", "RadiadorCalor.bmp"));
  t.push_back(R(Es("E", {"Fancoil"})).CargaV("IMAGESEmiACSMixto", "FancoilCalor.bmp"));
  t.push_back(R(Es("E", {"Conductos"})).CargaV("IMAGESEmiACSMixto", "TConductosCalor.bmp"));
  t.push_back(R(Es("E", {"Suelo radiante"})).CargaV("IMAGESEmiACSMixto", "SueloCalor.bmp"));
  // the solar feed's own picture and system item
  const Condicion conTanque =
      Y(C({"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera"}), Es("D", {"Depósito", "Interacumulador"}));
  // A solar feed counts when the boiler is mixed or the arrangement has a tank. With "1 Caldera"
  // and an empty "D" the solar feed is read but brings no drawing, no Label93 and no solar item.
  const Condicion solarUsado = Y(solar, O(mixta, conTanque));
  t.push_back(R(Y(solarUsado, Es("F", {"Directo solar intercambiador"})))
                  .Muestra({"Label93"})
                  .CargaV("IMAGESEmiACSMixto2", "Directo_solar_intercambiadorP.bmp")
                  .Solar(0));
  t.push_back(R(Y(solarUsado, Es("F", {"Directo solar interacumulador"})))
                  .Muestra({"Label93"})
                  .CargaV("IMAGESEmiACSMixto2", "Directo_solar_interacumuladorP.bmp")
                  .Solar(1));
  // 4: without a tank
  struct Fila {
    Condicion clase, ret;
    const char *gen, *cir, *con;
  };
  // Four rows for the mixed boiler, one per feed and return, each filling the generator, circuit
  // and consumption images. An F that is neither mains nor direct solar matches none of them, and
  // the three images stay hidden.
  for (const Fila& f :
       {Fila{red, sin, "CalMixtaDirectoRed.bmp", "MixtaDirectoRed.bmp", "ConsumoACS.bmp"},
        Fila{red, con, "CalMixtaDirectoRedRet.bmp", "MixtaDirectoRedRet.bmp", "ConsumoACSRet.bmp"},
        Fila{solar, sin, "CalMixtaDirectoSolar.bmp", "MixtaDirectoSolar.bmp", "ConsumoACS.bmp"},
        Fila{solar, con, "CalMixtaDirectoSolarRet.bmp", "MixtaDirectoSolarRet.bmp", "ConsumoACSRet.bmp"}})
    t.push_back(R(Y(mixta, f.clase, f.ret))
                    .CargaV("IMMixto", f.gen)
                    .CargaV("IMAGESQACSMixto", f.cir)
                    .CargaV("IMAGESEmiACSMixto1", f.con));
  // 5: with a tank
  t.push_back(R(Y(conTanque, C({"1 Caldera"}))).CargaV("IMMixto", "CalACSDeposito.bmp"));
  // The generator drawing depends on configuration and heat-pump kind; feed and return affect the
  // circuit drawing in the loop below. The No(mono) rows also take an empty "B".
  t.push_back(R(Y(conTanque, C({"1 BC aire-agua"}), mono)).CargaV("IMMixto", "BCACS.bmp"));
  t.push_back(R(Y(conTanque, C({"1 BC aire-agua"}), No(mono))).CargaV("IMMixto", "BCACSPart.bmp"));
  t.push_back(R(Y(conTanque, C({"1 BC aire-agua + 1 Caldera"}), mono)).CargaV("IMMixto", "1BC1CalACS.bmp"));
  t.push_back(R(Y(conTanque, C({"1 BC aire-agua + 1 Caldera"}), No(mono))).CargaV("IMMixto", "1BC1CalACSPart.bmp"));
  struct Tanque {
    const char* d;
    Condicion clase, ret;
    // dib is the plain tank drawing, resis the one used for "1 BC aire-agua", and con the
    // consumption drawing for the return.
    const char *dib, *resis, *con;
  };
  for (const Tanque& k : {
           Tanque{"Depósito", red, sin, "MixtoDepositoRed.bmp", "MixtoDepositoRedResis.bmp", "ConsumoACS.bmp"},
           Tanque{"Depósito", red, con, "MixtoDepositoIRedRet.bmp", "MixtoDepositoIRedRetResis.bmp",
                  "ConsumoACSRet.bmp"},
           Tanque{"Depósito", solar, sin, "MixtoDepositoISolar.bmp", "MixtoDepositoISolarResis.bmp", "ConsumoACS.bmp"},
           Tanque{"Depósito", solar, con, "MixtoDepositoSolarRet.bmp", "MixtoDepositoSolarRetResis.bmp",
                  "ConsumoACSRet.bmp"},
           Tanque{"Interacumulador", red, sin, "MixtoInteracumuRed.bmp", "MixtoInteracumuRedResis.bmp",
                  "ConsumoACS.bmp"},
           Tanque{"Interacumulador", red, con, "MixtoInteracumuRedRet.bmp", "MixtoInteracumuRedRetResis.bmp",
                  "ConsumoACSRet.bmp"},
           Tanque{"Interacumulador", solar, sin, "MixtoInteracumuSolar.bmp", "MixtoInteracumuSolarResis.bmp",
                  "ConsumoACS.bmp"},
           Tanque{"Interacumulador", solar, con, "MixtoInteracumuSolarRet.bmp", "MixtoInteracumuSolarRetResis.bmp",
                  "ConsumoACSRet.bmp"},
       }) {
    // The conTanque part keeps out "1 Caldera Mixta" and unknown configurations. Each entry yields
    // two exclusive rows: "1 Caldera" with "Depósito", mains and "Sin retorno" gets
    // MixtoDepositoRed.bmp, while "1 BC aire-agua" with the same texts gets
    // MixtoDepositoRedResis.bmp.
    const Condicion fila = Y(conTanque, Es("D", {k.d}), k.clase, k.ret);
    t.push_back(
        R(Y(fila, No(C({"1 BC aire-agua"})))).CargaV("IMAGESQACSMixto", k.dib).CargaV("IMAGESEmiACSMixto1", k.con));
    t.push_back(
        R(Y(fila, C({"1 BC aire-agua"}))).CargaV("IMAGESQACSMixto", k.resis).CargaV("IMAGESEmiACSMixto1", k.con));
  }
  // a tank fed from the sun: the system depends on the generator
  const Condicion depSolar = Y(conTanque, Es("D", {"Depósito"}), solar);
  // This pair overrides the item chosen from the feed text above, so it has to come later.
  // Example: "1 Caldera" with "Depósito" and "Directo solar intercambiador" was given item 0 and
  // ends with item 1. With "Interacumulador" the item from the feed stands.
  t.push_back(R(Y(depSolar, C({"1 BC aire-agua"}))).Solar(0));
  t.push_back(R(Y(depSolar, No(C({"1 BC aire-agua"})))).Solar(1));
  // 6: pumps
  t.push_back(R().Bomba("BSBZ"));
  // BSBZ has already been added without a condition, so this table's pump list is never empty.
  // That is why the PBombas row below tests the details alone and not ConBombas.
  t.push_back(R(No(mixta)).Bomba("BGEN1"));
  t.push_back(R(C({"1 BC aire-agua + 1 Caldera"})).Bomba("BGEN2"));
  t.push_back(R(con).Bomba("BRET"));
  // "Depósito" brings both BDEP and, in the next row, BINT; "Interacumulador" brings BDEP alone.
  t.push_back(R(Es("D", {"Depósito", "Interacumulador"})).Bomba("BDEP"));
  t.push_back(R(Es("D", {"Depósito"})).Bomba("BINT"));
  // 7: details
  t.push_back(R(Detalles).Muestra({"GBMixtoTimp"}));
  t.push_back(R(Y(Detalles, mixta)).Muestra({"Label108", "ETimpACSMixto"}));
  t.push_back(R(Y(Detalles, No(mixta))).Oculta({"Label108", "ETimpACSMixto"}));
  t.push_back(
      R(Y(Detalles, Es("D", {"Interacumulador"}))).Muestra({"PinterACSMixto", "EditAintermbDMixto", "Label106"}));
  t.push_back(R(Y(Detalles, Es("D", {"Depósito"}))).Muestra({"PinterACSMixto", "EfiIntercambMixto", "Label107"}));
  t.push_back(R(Y(Detalles, bcs, No(mono))).Muestra({"Pext_intMixto"}));
  t.push_back(R(Detalles).Muestra({"PBombas"}));
  t.push_back(R(Y(Detalles, con)).Muestra({"RetornoMixto", "BitBtn1islamMixto"}));
  t.push_back(R(Y(Detalles, Es("E", {"Fancoil", "Conductos"}))).Muestra({"GBEmisorMixto"}));
  t.push_back(R(Y(Detalles, Es("E", {"Suelo radiante"}))).Muestra({"BitBtnRadiaMixto"}));
  t.push_back(R(Y(Detalles, No(Es("E", {"Suelo radiante"})))).Oculta({"BitBtnRadiaMixto"}));
  t.push_back(R(No(Detalles)).Oculta({"GBEmisorMixto"}));
  // 8: generator groups
  t.push_back(R(No(mixta)).Muestra({"GBAcumulMixto", "BitBtn1mixto2"}));
  const Condicion caldera = C({"1 Caldera", "1 Caldera Mixta"});
  t.push_back(
      R(caldera).Muestra({"CBTipoCalderaMixto", "LTipoCalderaMixto", "PMixtoPot"}).Lee("K", "CBTipoCalderaMixto"));
  t.push_back(R(Y(caldera, Es("K", {"Convencional", "Baja temperatura", "Condensacion"}))).Muestra({"RGMixtoComb"}));
  t.push_back(R(Y(caldera, Es("K", {"Biomasa"}))).Muestra({"RGMixtoCombBio"}));
  t.push_back(R(bcs).Muestra({"PMixtoPotBC", "GBResisApoyoMixto"}));
  const Condicion dos = C({"1 BC aire-agua + 1 Caldera"});
  // The second boiler reads its kind into "K2", apart from the "K" of a single boiler. Each fuel
  // row below needs an exact kind, so an unlisted one shows no fuel group.
  t.push_back(R(dos)
                  .Muestra({"GBGenerador_2Mixto", "CBTipoCalderaMixto2", "LTipoCalderaMixto2", "PMixtoPot2"})
                  .Lee("K2", "CBTipoCalderaMixto2"));
  t.push_back(R(Y(dos, Es("K2", {"Convencional", "Baja temperatura", "Condensacion"}))).Muestra({"RGMixtoComb2"}));
  t.push_back(R(Y(dos, Es("K2", {"Biomasa"}))).Muestra({"RGMixtoCombBio2"}));
  t.push_back(R(dos).Muestra({"EControlTeMixto", "LcontrolMixto", "LcontrolMixto2"}));
  return t;
}

// --- hot water + heating + cooling ---
Tabla T() {
  const Condicion bc = Es("C", {"1 BC aire-agua"});
  const Condicion solar = Es("F", {"Directo solar intercambiador", "Directo solar interacumulador"});
  // Here mains is simply whatever is not direct solar, so an empty or unknown feed is drawn as
  // mains. In the hot-water and mixed tables the mains class has to match its text.
  const Condicion red = No(solar);
  const Condicion sin = Es("R", {"Sin retorno"});
  const Condicion con = Es("R", {"Con retorno"});
  const Condicion cole = Es("D", {"Con colector"});
  const Condicion mono = Es("B", {"Monoblock"});
  Tabla t;
  t.push_back(R().Muestra({"GeneradorT", "IMT", "CBRaizT"}).Lee("C", "CBRaizT"));
  // "B" is read only for "1 BC aire-agua". With another configuration it stays empty and the
  // generator drawings below, all tied to bc, do not apply.
  t.push_back(R(bc).Muestra({"CBTipoBCT", "Label225"}).Lee("B", "CBTipoBCT"));
  t.push_back(R().Muestra({"RGAlimentacionT", "RGRetornoT", "IMAGESQT", "IMAGESEmiT", "IMAGESEmiT1", "RBTipoDistriT",
                           "RGEmisorT"})
                  .Lee("D", "RBTipoDistriT")
                  .Lee("E", "RGEmisorT")
                  .Lee("F", "RGAlimentacionT")
                  .Lee("R", "RGRetornoT"));
  t.push_back(
      R(Es("F", {"Directo solar intercambiador"})).CargaV("IMAGESEmiT2", "Directo_solar_intercambiadorP.bmp").Solar(0));
  t.push_back(R(Es("F", {"Directo solar interacumulador"}))
                  .CargaV("IMAGESEmiT2", "Directo_solar_interacumuladorP.bmp")
                  .Solar(1));
  struct Fila {
    // One pair of drawings for each feed class and return: cole with a collector, dire without.
    Condicion clase, ret;
    const char *cole, *dire;
  };
  for (const Fila& f : {Fila{red, sin, "TCole.bmp", "TDire.bmp"}, Fila{red, con, "TColeRetRed.bmp", "TDireRetRed.bmp"},
                        Fila{solar, sin, "TColeSolar.bmp", "TDireSolar.bmp"},
                        Fila{solar, con, "TColeRetSolar.bmp", "TDireRetSolar.bmp"}}) {
    t.push_back(R(Y(f.clase, f.ret, cole)).Carga("IMAGESQT", f.cole));
    // The fallback of the row above: any arrangement except "Con colector", an empty one included,
    // gets the direct drawing. Once the return is known, exactly one drawing is chosen.
    t.push_back(R(Y(f.clase, f.ret, No(cole))).Carga("IMAGESQT", f.dire));
  }
  struct Gen {
    Condicion tipo, clase;
    const char *sin, *con;
  };
  for (const Gen& g :
       {Gen{mono, red, "TMonoRed.bmp", "TMonoRetRed.bmp"}, Gen{No(mono), red, "TPartRed.bmp", "TPartRetRed.bmp"},
        Gen{mono, solar, "TMonoSolar.bmp", "TMonoRetSolar.bmp"},
        Gen{No(mono), solar, "TPartSolar.bmp", "TPartRetSolar.bmp"}}) {
    // Each entry makes one row per return. "Monoblock" with a solar feed and "Con retorno" gives
    // TMonoRetSolar.bmp. If "R" is neither text, IMT is visible without a drawing.
    t.push_back(R(Y(bc, g.tipo, g.clase, sin)).Carga("IMT", g.sin));
    t.push_back(R(Y(bc, g.tipo, g.clase, con)).Carga("IMT", g.con));
  }
  t.push_back(R(sin).Carga("IMAGESEmiT1", "ConsumoACS.bmp"));
  t.push_back(R(con).Carga("IMAGESEmiT1", "ConsumoACSRet.bmp"));
  t.push_back(R(Es("E", {"Fancoil"})).Carga("IMAGESEmiT", "FancoilFrioCalor.bmp"));
  t.push_back(R(Es("E", {"Conductos"})).Carga("IMAGESEmiT", "TConductosFrioCalor.bmp"));
  t.push_back(R(Es("E", {"Suelo radiante/refresc."})).Carga("IMAGESEmiT", "SueloCalor.bmp"));
  t.push_back(R().Bomba("BGEN1"));
  t.push_back(R(cole).Bomba("BSBZ"));
  t.push_back(R(con).Bomba("BRET"));
  // Needs no ConBombas test, because BGEN1 is added unconditionally three rows above.
  t.push_back(R(Detalles).Muestra({"GBTimpT", "PBombas"}));
  t.push_back(R(Y(Detalles, con)).Muestra({"PanelPerdTuberiasT", "BitBtn1islamT"}));
  // Also requires bc, so an unknown configuration leaves the fan group hidden whatever the
  // emitter.
  t.push_back(R(Y(Detalles, Es("E", {"Fancoil", "Conductos"}), bc)).Muestra({"GBEmisorT"}));
  t.push_back(R(No(Detalles)).Oculta({"GBEmisorT"}));
  t.push_back(R(bc).Muestra({"GBAcumulT", "EditVolAcumT", "EditUAT", "Label238", "Label240", "Label241",
                             "GBResisApoyoT", "PBCAireAirePotT"}));
  t.push_back(R(Y(bc, Es("B", {"Partida"}))).Muestra({"Pext_intT"}));
  return t;
}

// The position of each table is the value of rama: 0 heating and cooling, 1 cooling, 2 heating, 3
// hot water, 4 hot water and heating, 5 all three. Reordering them would lay out the wrong branch.
// They are built once on first use and then shared read-only by later calls.
const std::array<Tabla, 6>& Ramas() {
  static const std::array<Tabla, 6> r = {CaleRefri(), Refri(), Cale(), ACS(), Mixto(), T()};
  return r;
}

}  // namespace

// A control that is not in the map also gives false, so this cannot tell a hidden control from one
// no row named. Code that must leave unnamed controls alone has to look in visible itself.
bool Disposicion::Visible(std::string_view control) const {
  auto it = visible.find(control);
  return it != visible.end() && it->second;
}

// An empty name means that no applied row chose a drawing; the image may still be visible.
std::string Disposicion::Imagen(std::string_view imagen) const {
  auto it = imagenes.find(imagen);
  return it == imagenes.end() ? std::string{} : it->second;
}

// Computes the whole layout from the input without keeping state between calls. The steps run from
// general to particular, reset, catalogue, branch and building type, because each may overrule the
// one before.
Disposicion DisponePanel(const EntradaDisposicion& e) {
  Contexto c{e, {}, {}};
  for (const auto& n : Reinicio()) c.d.visible[n] = false;
  static const Tabla catalogo = Catalogo();
  Ejecuta(c, catalogo);
  // Drops the text read by the catalogue rows, so that a branch starts with all its working texts
  // empty. The result in c.d is kept.
  c.leido.clear();
  // A rama outside 0 to 5 is not an error: the result then holds just the reset and the catalogue
  // rows, with no pumps and no drawings.
  if (e.rama >= 0 && e.rama < 6) Ejecuta(c, Ramas()[static_cast<std::size_t>(e.rama)]);
  // Applied last because the mixed and hot-water rows show these two labels for a solar feed. Only
  // the labels go: the solar drawing and the selected item remain in the result.
  if (e.tipologia == 0) {
    c.d.visible["Label93"] = false;
    c.d.visible["Label327"] = false;
  }
  // The explicit move is needed to avoid copying the maps: a member of a local variable is not
  // moved implicitly on return.
  return std::move(c.d);
}

namespace {
// Hands each table to f without testing any condition, so the lists below cover what could appear
// in some panel, not what one input produces. A table added elsewhere has to be visited here too,
// or its names will be missing from all three lists.
template <class F>
void RecorreReglas(F f) {
  static const Tabla catalogo = Catalogo();
  f(catalogo);
  for (const Tabla& t : Ramas()) f(t);
}
// The set has already dropped repeats, so the vector comes out sorted and without duplicates.
std::vector<std::string> Unicos(std::set<std::string> s) { return {s.begin(), s.end()}; }
}  // namespace

// Gathers the names a layout can mention: the reset list plus what the rows show, hide, caption or
// load. Images are taken from carga as well, since a plain Carga does not put them in muestra.
std::vector<std::string> ControlesDisposicion() {
  std::set<std::string> s(Reinicio().begin(), Reinicio().end());
  RecorreReglas([&s](const Tabla& t) {
    for (const Regla& r : t) {
      s.insert(r.muestra.begin(), r.muestra.end());
      s.insert(r.oculta.begin(), r.oculta.end());
      for (const auto& [ctl, txt] : r.textos) s.insert(ctl);
      for (const auto& [img, dib] : r.carga) s.insert(img);
    }
  });
  return Unicos(std::move(s));
}

// Gives the combos whose texts the rules look at, so a caller can tell what to supply. The "-" is
// left out because it is used in Refri just to clear a working text.
std::vector<std::string> CombosDisposicion() {
  std::set<std::string> s;
  RecorreReglas([&s](const Tabla& t) {
    for (const Regla& r : t)
      for (const auto& [var, combo] : r.lee)
        if (combo != "-") s.insert(combo);
  });
  // Electricidad queries these three without a Lee, so the walk over the rows cannot find them. A
  // new combo passed to Electricidad has to be added to this list.
  for (const char* extra : {"CBCombEstCaleRefri", "CBCombEstRefri", "CBCombEstCale"}) s.insert(extra);
  return Unicos(std::move(s));
}

// Lists each bitmap some row can load, once, whichever image it goes to. It can be used to check
// that the drawings exist without laying out every combination.
std::vector<std::string> EsquemasDisposicion() {
  std::set<std::string> s;
  RecorreReglas([&s](const Tabla& t) {
    for (const Regla& r : t)
      for (const auto& [img, dib] : r.carga) s.insert(dib);
  });
  return Unicos(std::move(s));
}

}  // namespace sistemas
