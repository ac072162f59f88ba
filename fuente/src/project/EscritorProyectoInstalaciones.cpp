// Materials, compositions, installations, improvement measures, visits and
// improvement notes of the project part.

#include <array>
#include <string>

#include "funbas/Elementos.h"
#include "model/Edificio.h"
#include "project/EscritorProyectoFormato.h"
#include "project/EscritorProyectoSecciones.h"

namespace escritor {

using platform::XmlNode;

// Writes the pool of materials that EscribeComposiciones points into. The order is part of the
// data, because layers name a material by its place here.
void EscribeCapasMateriales(XmlNode& talvo, const ContextoProyecto& c) {
  XmlNode s = talvo.addChild("Capas_materiales");
  const int n = c.edificio->NumMateriales();
  for (int i = 0; i < n; ++i) {
    const material& m = *c.edificio->GetMaterial(i);
    XmlNode b = s.addChild("Material");
    // Counted from 1, the same base as IndiceMaterial in the compositions, so the two must change
    // together.
    HojaEntera(b, "Indice_capa_material", i + 1);
    Hoja(b, "Material", m.Material);
    Hoja(b, "Nombre_material", m.Nombre_material);
    Hoja(b, "Espesor", m.Espesor, 3);
    Hoja(b, "Conductividad", m.Conductividad, 3);
    Hoja(b, "Densidad", m.Densidad, 3);
    Hoja(b, "CalorEspecifico", m.CalorEspecifico, 3);
    Hoja(b, "Iniciales", m.Iniciales);
    Hoja(b, "Resistencia_termica", m.Resistencia_termica, 3);
    Hoja(b, "Resisvidad_relativa_vapor", m.Resisvidad_relativa_vapor, 3);
    Hoja(b, "Grupo", m.Grupo);
    Hoja(b, "Pertenece_a_base_de_datos_CTE", m.Pertenece_a_base_de_datos_CTE);
    Hoja(b, "Aplicacion", m.Aplicacion);
  }
}

// Writes one Aplicacion for each element slot, including those without layers, so the number and
// order of the entries stay the same from save to save.
void EscribeComposiciones(XmlNode& talvo, const ContextoProyecto& c) {
  XmlNode s = talvo.addChild("Composiciones");
  for (int slot = 0; slot < TFunBas::kNumElementos; ++slot) {
    XmlNode a = s.addChild("Aplicacion");
    AtributoTexto(a, "name", TFunBas::NombreElemento(slot));
    const composicion& comp = *c.edificio->GetComposicion(slot);
    const int capas = comp.NumCapas();
    // A composition without layers keeps just the slot name; its own name is left out as well.
    if (capas < 1) continue;
    Hoja(a, "NombreComposicion", comp.Nombre);
    // Layers refer to their 1-based position in Capas_materiales (0: not in the pool).
    for (int k = 0; k < capas; ++k)
      HojaEntera(a, "IndiceMaterial", c.edificio->PosicionMaterial(comp.GetMaterial(k)) + 1);
  }
}

namespace {

// Writes one installation straight into the given node without opening a container.
// EscribeInstalaciones relies on this to use it both for the first installation of a system and
// for the additional ones.
void EscribeInstalacion(XmlNode& b, const Instalaciones& I) {
  Hoja(b, "Seleccion", I.Seleccion);
  Hoja(b, "TipoInstalacionesG", I.TipoInstalacionesG);
  Hoja(b, "TipoGenerador1", I.TipoGenerador1);
  Hoja(b, "TipoBC1", I.TipoBC1);
  Hoja(b, "TipoGenerador2", I.TipoGenerador2);
  Hoja(b, "TipoBC12", I.TipoBC12);
  Hoja(b, "Distribucion", I.Distribucion);
  Hoja(b, "Distribucion2", I.Distribucion2);
  Hoja(b, "Retorno", I.Retorno);
  Hoja(b, "Alimentacion", I.Alimentacion);
  Hoja(b, "Alimentacion2", I.Alimentacion2);
  Hoja(b, "Alimentacion3", I.Alimentacion3);
  Hoja(b, "Alimentacion4", I.Alimentacion4);
  Hoja(b, "EControlTe", I.EControlTe, 1);
  HojaEntera(b, "NEmisores", I.NEmisores);
  Hoja(b, "Emisor", I.Emisor);
  Hoja(b, "ConsumoEmisor", I.ConsumoEmisor);
  HojaEntera(b, "NEquipos", I.NEquipos);
  Hoja(b, "Long_tuberias", I.Long_tuberias, 2);
  Hoja(b, "Pot_perdida_m_tub", I.Pot_perdida_m_tub, 2);
  HojaEntera(b, "NHretorno", I.NHretorno);
  Hoja(b, "Distanciaext_int", I.Distanciaext_int, 2);
  Hoja(b, "Perdida_m_tub_ext_int", I.Perdida_m_tub_ext_int, 2);
  Hoja(b, "Volumen", I.Volumen, 2);
  Hoja(b, "UA_deposito", I.UA_deposito, 2);
  Hoja(b, "LD_deposito", I.LD_deposito, 1);
  Hoja(b, "TaltaD", I.TaltaD, 2);
  Hoja(b, "TbajaD", I.TbajaD, 2);
  Hoja(b, "AintermbD", I.AintermbD, 2);
  Hoja(b, "AintermbD2", I.AintermbD2, 2);
  Hoja(b, "EfiIntercamb", I.EfiIntercamb, 2);

  // One row for each group of five fields that differ only in the suffix of their names.
  struct Bomba {
    const char* sufijo;
    float caudal, salto, presion, rendimiento;
    // A reference, not a copy: it points into the installation passed to the method, which
    // outlives this local table.
    const std::string& control;
    // The temperature fields of the groups do not share a minimum of decimals: a value of 5 is
    // written "5,0" for SBZ but "5" for RET.
    int decimalesSalto;
  };
  const Bomba bombas[] = {
      {"SBZ", I.CaudalSBZ, I.DTSBZ, I.PSBZ, I.RendSBZ, I.controlSBZ, 1},
      {"GEN1", I.CaudalGEN1, I.DTGEN1, I.PGEN1, I.RendGEN1, I.controlGEN1, 1},
      {"GEN2", I.CaudalGEN2, I.DTGEN2, I.PGEN2, I.RendGEN2, I.controlGEN2, 1},
      {"DEP", I.CaudalDEP, I.DTDEP, I.PDEP, I.RendDEP, I.controlDEP, 1},
      {"INT", I.CaudalINT, I.DTINT, I.PINT, I.RendINT, I.controlINT, 1},
      {"RET", I.CaudalRET, I.DTRET, I.PRET, I.RendRET, I.controlRET, 0},
  };
  for (const Bomba& p : bombas) {
    // Needed as a std::string so that the names below can be joined with +: "Caudal" and "GEN1"
    // give "CaudalGEN1".
    const std::string s = p.sufijo;
    Hoja(b, "Caudal" + s, p.caudal, 2);
    Hoja(b, "DT" + s, p.salto, p.decimalesSalto);
    Hoja(b, "P" + s, p.presion, 2);
    Hoja(b, "Rend" + s, p.rendimiento, 2);
    Hoja(b, "control" + s, p.control);
  }

  // A minimum of 0 decimals does not round: 45 is written "45", and 45.5 is still written "45,5".
  Hoja(b, "TimpCalor", I.TimpCalor, 0);
  Hoja(b, "saltoGenerador", I.saltoGenerador, 0);
  Hoja(b, "TimpACS", I.TimpACS, 0);
  Hoja(b, "TimpFrio", I.TimpFrio, 0);
  Hoja(b, "saltoZona", I.saltoZona, 0);
  Hoja(b, "CaudalVent", I.CaudalVent, 0);
  Hoja(b, "SaltoPVent", I.SaltoPVent, 0);
  Hoja(b, "rendVent", I.rendVent, 2);
  Hoja(b, "QcalorCaldera1", I.QcalorCaldera1, 2);
  Hoja(b, "RendCalor1", I.RendCalor1, 2);
  Hoja(b, "CombCalor1", I.CombCalor1);
  Hoja(b, "CombCalorBio1", I.CombCalorBio1);
  Hoja(b, "RadiadorElectrico", I.RadiadorElectrico, 2);
  HojaEntera(b, "Nradiadores", I.Nradiadores);
  Hoja(b, "QcalorCaldera2", I.QcalorCaldera2, 2);
  Hoja(b, "RendCalor2", I.RendCalor2, 2);
  Hoja(b, "CombCalor2", I.CombCalor2);
  Hoja(b, "CombCalorBio2", I.CombCalorBio2);
  Hoja(b, "QcalorBC1", I.QcalorBC1, 2);
  Hoja(b, "WeCalor1", I.WeCalor1, 2);
  Hoja(b, "QcalorBC2", I.QcalorBC2, 2);
  Hoja(b, "WeCalor2", I.WeCalor2, 2);
  Hoja(b, "RendCalorEst", I.RendCalorEst, 2);
  Hoja(b, "RendFrioEst", I.RendFrioEst, 2);
  Hoja(b, "RendACSEst", I.RendACSEst, 2);
  Hoja(b, "SCOP", I.SCOP, 2);
  Hoja(b, "QFrioSen1", I.QFrioSen1, 2);
  Hoja(b, "QFrioTot1", I.QFrioTot1, 2);
  Hoja(b, "WeFrio1", I.WeFrio1, 2);
  Hoja(b, "QFrioSen2", I.QFrioSen2, 2);
  Hoja(b, "QFrioTot2", I.QFrioTot2, 2);
  Hoja(b, "WeFrio2", I.WeFrio2, 2);
  Hoja(b, "QApoyoEquipo", I.QApoyoEquipo, 2);
  Hoja(b, "QApoyoTermo", I.QApoyoTermo, 2);
  Hoja(b, "CombEst", I.CombEst);
  Hoja(b, "Fabricante", I.Fabricante);
  Hoja(b, "Modelo", I.Modelo);

  // Writes a coefficient array as numbered elements counted from 0, such as "aaQ0" and "aaQ1". The
  // length comes from the array itself, so families of different sizes share this code. Eight
  // decimals are the minimum: 0.0125 becomes "0,01250000", and a smaller coefficient gets as many
  // more digits as it needs.
  auto familia = [&b](const char* nombre, const auto& coeficientes) {
    for (std::size_t i = 0; i < coeficientes.size(); ++i)
      Hoja(b, nombre + EnteroProyecto(static_cast<long long>(i)), coeficientes[i], 8);
  };
  familia("aaQ", I.aaQ);
  familia("abQ", I.abQ);
  familia("baQ", I.baQ);
  familia("bbQ", I.bbQ);
  familia("cQ", I.cQ);
  familia("aR", I.aR);
  familia("eR", I.eR);
  familia("bR", I.bR);
  familia("cR", I.cR);
  familia("cC", I.cC);
  familia("gC", I.gC);
  Hoja(b, "TeCambio", I.TeCambio, 8);
}

}  // namespace

// Puts the project-wide values first (photovoltaic, solar thermal, ventilation, water use) and
// then one block for each residential system.
void EscribeInstalaciones(XmlNode& talvo, const ContextoProyecto& c) {
  const DatosGenerales& d = c.datos;
  XmlNode s = talvo.addChild("Instalaciones");
  Hoja(s, "Aporte_fotovoltaico_kwh_ano", d.Aporte_fotovoltaico_kwh_ano, 2);
  Hoja(s, "Existe_fotovoltaica", d.Existe_fotovoltaica);
  Hoja(s, "Uso_fotovoltaico", d.Uso_fotovoltaico);
  Hoja(s, "PotPico_FV", d.PotPico_FV, 2);
  Hoja(s, "Super_FV", d.Super_FV, 2);
  Hoja(s, "Az_FV", d.Az_FV, 0);
  Hoja(s, "Incli_FV", d.Incli_FV, 0);
  Hoja(s, "PSuciedad_FV", d.PSuciedad_FV, 0);
  Hoja(s, "PTcelula_FV", d.PTcelula_FV, 0);
  Hoja(s, "PConversor_FV", d.PConversor_FV, 0);
  Hoja(s, "Aporte_solar_tanto_por_cien", d.Aporte_solar_tanto_por_cien, 2);
  HojaEntera(s, "N_colec_term", d.N_colec_term);
  Hoja(s, "Sup_colec_term", d.Sup_colec_term, 2);
  Hoja(s, "Incli_colec_term", d.Incli_colec_term, 0);
  Hoja(s, "Azimut_colec_term", d.Azimut_colec_term, 0);
  Hoja(s, "AA_colec_term", d.AA_colec_term, 4);
  Hoja(s, "BB_colec_term", d.BB_colec_term, 4);
  Hoja(s, "CC_colec_term", d.CC_colec_term, 4);
  HojaEntera(s, "Tipo_Inst_ST", d.Tipo_Inst_ST);
  Hoja(s, "Volumen_Dep_ST", d.Volumen_Dep_ST, 0);
  Hoja(s, "LD_Dep_ST", d.LD_Dep_ST, 0);
  Hoja(s, "UA_Dep_ST", d.UA_Dep_ST, 0);
  Hoja(s, "Caudal_Col_ST", d.Caudal_Col_ST, 0);
  Hoja(s, "PerdP_Col_ST", d.PerdP_Col_ST, 2);
  Hoja(s, "Caudal_Dep_ST", d.Caudal_Dep_ST, 0);
  Hoja(s, "PerdP_Dep_ST", d.PerdP_Dep_ST, 2);
  Hoja(s, "Caudal_Rec_ST", d.Caudal_Rec_ST, 0);
  Hoja(s, "PerdP_Rec_ST", d.PerdP_Rec_ST, 2);
  Hoja(s, "Efi_Inter_ST", d.Efi_Inter_ST, 0);
  Hoja(s, "Long_Tub_ST", d.Long_Tub_ST, 0);
  Hoja(s, "PerdCalor_Tub_ST", d.PerdCalor_Tub_ST, 2);
  Hoja(s, "Control_Tmin_ST", d.Control_Tmin_ST, 0);
  Hoja(s, "Area_Serp_ST", d.Area_Serp_ST, 2);
  Hoja(s, "Tipon50", d.Tipon50);
  Hoja(s, "Valorn50", d.Valorn50, 2);
  Hoja(s, "TipoVentilacion2", d.TipoVentilacion2);
  Hoja(s, "ManejoVentanas2", d.ManejoVentanas2);
  Hoja(s, "Recuperador", d.Recuperador);
  Hoja(s, "ERelaMasa", d.ERelaMasa, 2);
  Hoja(s, "NVBloqueF", d.NVBloqueF, 0);
  Hoja(s, "WRecuperador", d.WRecuperador, 2);
  Hoja(s, "WRecuperadorr", d.WRecuperadorr, 2);
  Hoja(s, "Teminrec", d.Teminrec, 1);
  Hoja(s, "Temaxrec", d.Temaxrec, 1);
  Hoja(s, "RendVentiladorRecuperador", d.RendVentiladorRecuperador, 2);
  Hoja(s, "Eficiencia_recuperador", d.Eficiencia_recuperador, 0);
  Hoja(s, "ConsumoAgua_litros_dia", d.ConsumoAgua_litros_dia, 2);

  const int n = c.edificio->NumSistemasResidenciales();
  for (int i = 0; i < n; ++i) {
    const SistemaResidencial& S = *c.edificio->GetSistemaResidencial(i);
    // The block and its first leaf share the name Tipo_sistema: the outer one groups the system,
    // the inner one holds its type.
    XmlNode b = s.addChild("Tipo_sistema");
    Hoja(b, "Tipo_sistema", S.GetTipo());
    Hoja(b, "Nombre_sistema", S.GetNombre());
    Hoja(b, "Sup_ACS", S.GetSupACS(), 2);
    Hoja(b, "Sup_Calefaccion", S.GetSupCalefaccion(), 2);
    Hoja(b, "Sup_Refrigeracion", S.GetSupRefrigeracion(), 2);
    // A system without installations ends after its three areas; the check also protects the
    // access to installation 0 below.
    if (S.NumInstalaciones() < 1) continue;
    // The values of the first installation sit directly in the system's block, beside its name and
    // areas.
    EscribeInstalacion(b, *S.GetInstalacion(0));
    // Further installations of the service, so that a save loses none; each
    // sits in a container of its own after the first installation's values.
    for (int k = 1; k < S.NumInstalaciones(); ++k) {
      // With three installations, the first fills the block itself and the other two each get an
      // InstalacionAdicional, in stored order. The container keeps their equal element names apart
      // from those of the first.
      XmlNode extra = b.addChild("InstalacionAdicional");
      EscribeInstalacion(extra, *S.GetInstalacion(k));
    }
  }
}

// Saves only the selected measures, each with its number, price and payback. The number is the
// index in the arrays of the study, so the entries can have gaps between them.
void EscribeMedidasMejora(XmlNode& talvo, const ContextoProyecto& c) {
  XmlNode s = talvo.addChild("MedidasMejora");
  const EstudioModificaciones& e = c.estudio;
  // Entries 0 and 1 are not looked at, and the three arrays must reach index 285.
  for (int k = 2; k <= 285; ++k) {
    // The selection is a float used as a flag. The value 1 is exact in binary, so the direct
    // comparison is reliable, and a value other than 1 counts as not selected.
    if (e.MejoraSeleccionada[k] != 1.0f) continue;
    XmlNode m = s.addChild("Medida");
    // The measure number is written like the other numbers, with two decimals: measure 7 gets the
    // name "7,00".
    Atributo(m, "name", static_cast<float>(k), 2);
    Atributo(m, "precio", e.PrecioMejora[k], 2);
    Atributo(m, "amortizacion", e.AmortMejora[k], 2);
  }
}

// Writes between one and three visits, each with its date and ten note lines; empty lines are
// written too.
void EscribePruebas(XmlNode& talvo, const ContextoProyecto& c) {
  XmlNode s = talvo.addChild("Pruebas");
  const DatosGenerales& d = c.datos;
  // The first visit is always present: 0 additional visits give 1, 1 gives 2, and 2 or more give
  // 3, which is the limit.
  const int visitas = d.VisitasAdicionales > 1 ? 3 : d.VisitasAdicionales > 0 ? 2 : 1;
  for (int v = 0; v < visitas; ++v) {
    XmlNode visita = s.addChild("Visita");
    // A visit whose date was never set keeps an empty date: no date is made up.
    Hoja(visita, "Fecha", d.FechaVisita[static_cast<std::size_t>(v)]);
    XmlNode datos = visita.addChild("Datos");
    for (int j = 1; j <= 10; ++j) {
      const int linea = 10 * v + j;
      Hoja(datos, "Linea" + EnteroProyecto(linea), (*c.notasVisitas)[static_cast<std::size_t>(linea - 1)]);
    }
  }
}

// Writes three improvement notes of ten lines whatever their content, so the list of notes must
// hold 30 entries.
void EscribeMejoras(XmlNode& talvo, const ContextoProyecto& c) {
  XmlNode s = talvo.addChild("Mejoras");
  for (int k = 1; k <= 3; ++k) {
    // The lines sit one level down, inside Datos1; the outer MejoraN element receives nothing else
    // here.
    XmlNode datos = s.addChild("Mejora" + EnteroProyecto(k)).addChild("Datos1");
    for (int j = 1; j <= 10; ++j)
      Hoja(datos, "Linea" + EnteroProyecto(j), (*c.notasMejoras)[static_cast<std::size_t>(10 * (k - 1) + j - 1)]);
  }
}

}  // namespace escritor
