// "Instalaciones": the building-wide values of the fixed part.

#include <array>
#include <span>

#include "dominio/ValoresInicio.h"
#include "platform/Dialog.h"
#include "platform/Text.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"

namespace lector {

namespace {
using DG = DatosGenerales;

// The fixed part, in reading order.
const Campo<DG> kFijos[] = {
    {"Aporte_fotovoltaico_kwh_ano", &DG::Aporte_fotovoltaico_kwh_ano},
    {"Existe_fotovoltaica", &DG::Existe_fotovoltaica},
    {"Uso_fotovoltaico", &DG::Uso_fotovoltaico},
    {"PotPico_FV", &DG::PotPico_FV},
    {"Super_FV", &DG::Super_FV},
    {"Az_FV", &DG::Az_FV},
    {"Incli_FV", &DG::Incli_FV},
    {"PSuciedad_FV", &DG::PSuciedad_FV},
    {"PTcelula_FV", &DG::PTcelula_FV},
    {"PConversor_FV", &DG::PConversor_FV},
    {"Aporte_solar_tanto_por_cien", &DG::Aporte_solar_tanto_por_cien},
    {"N_colec_term", &DG::N_colec_term},
    {"Sup_colec_term", &DG::Sup_colec_term},
    {"Incli_colec_term", &DG::Incli_colec_term},
    {"Azimut_colec_term", &DG::Azimut_colec_term},
    {"AA_colec_term", &DG::AA_colec_term},
    {"BB_colec_term", &DG::BB_colec_term},
    {"CC_colec_term", &DG::CC_colec_term},
    {"Tipo_Inst_ST", &DG::Tipo_Inst_ST},
    {"Volumen_Dep_ST", &DG::Volumen_Dep_ST},
    {"LD_Dep_ST", &DG::LD_Dep_ST},
    {"UA_Dep_ST", &DG::UA_Dep_ST},
    {"Caudal_Col_ST", &DG::Caudal_Col_ST},
    {"PerdP_Col_ST", &DG::PerdP_Col_ST},
    {"Caudal_Dep_ST", &DG::Caudal_Dep_ST},
    {"PerdP_Dep_ST", &DG::PerdP_Dep_ST},
    {"Caudal_Rec_ST", &DG::Caudal_Rec_ST},
    {"PerdP_Rec_ST", &DG::PerdP_Rec_ST},
    {"Efi_Inter_ST", &DG::Efi_Inter_ST},
    {"Long_Tub_ST", &DG::Long_Tub_ST},
    {"PerdCalor_Tub_ST", &DG::PerdCalor_Tub_ST},
    {"Control_Tmin_ST", &DG::Control_Tmin_ST},
    {"Area_Serp_ST", &DG::Area_Serp_ST},
    {"Valorn50", &DG::Valorn50},
    {"Tipon50", &DG::Tipon50},
    {"TipoVentilacion2", &DG::TipoVentilacion2},
    {"ManejoVentanas2", &DG::ManejoVentanas2},
    {"Recuperador", &DG::Recuperador},
    {"ERelaMasa", &DG::ERelaMasa},
    {"NVBloqueF", &DG::NVBloqueF},
    {"WRecuperador", &DG::WRecuperador},
    {"WRecuperadorr", &DG::WRecuperadorr},
    {"Teminrec", &DG::Teminrec},
    {"NEquiposVent", &DG::NEquiposVent},
    {"Temaxrec", &DG::Temaxrec},
    {"RendVentiladorRecuperador", &DG::RendVentiladorRecuperador},
    {"Eficiencia_recuperador", &DG::Eficiencia_recuperador},
    {"ConsumoAgua_litros_dia", &DG::ConsumoAgua_litros_dia},
};

constexpr std::string_view kSiNo[] = {"Si", "No"};
constexpr std::string_view kUsosFotovoltaica[] = {"ACS", "Calefaccion", "ACS+Calefaccion", "Refrigeracion",
                                                  "Calefac+Refrigeracion"};
constexpr std::string_view kTiposN50[] = {"Teorico", "Medido"};
// ReglaVersion4 writes its texts after the option check has run, so "Hibrida" here, "Abiertas" and
// "No" in the next two lists must stay spelled as they are there.
constexpr std::string_view kTiposVentilacion[] = {"Hibrida", "Mecanica"};
constexpr std::string_view kManejosVentanas[] = {"Abiertas", "Cerradas"};
constexpr std::string_view kRecuperadores[] = {"No", "SinFreecooling", "ConFreecooling"};
const CampoOpciones<DG> kOpcionesFijas[] = {
    {"Existe_fotovoltaica", &DG::Existe_fotovoltaica, kSiNo},
    {"Uso_fotovoltaico", &DG::Uso_fotovoltaico, kUsosFotovoltaica},
    {"Tipon50", &DG::Tipon50, kTiposN50},
    {"TipoVentilacion2", &DG::TipoVentilacion2, kTiposVentilacion},
    {"ManejoVentanas2", &DG::ManejoVentanas2, kManejosVentanas},
    {"Recuperador", &DG::Recuperador, kRecuperadores},
};

// Values stored when their element carries no "name".
struct Defecto {
  // Looked up as a child of "Instalaciones", so it must be the element name used in kFijos for the
  // same field.
  const char* elemento;
  float DG::*campo;
  float valor;
};
// What counts is the missing "name", not the number: an element that carries 0 is not replaced
// from this table, whereas a zero NVBloqueF always becomes 1.
constexpr Defecto kDefectos[] = {{"WRecuperador", &DG::WRecuperador, 100.0f},
                                 {"WRecuperadorr", &DG::WRecuperadorr, 25.0f},
                                 {"Teminrec", &DG::Teminrec, 15.0f},
                                 {"NEquiposVent", &DG::NEquiposVent, 1.0f},
                                 {"Temaxrec", &DG::Temaxrec, 30.0f}};

// Overwrites whatever was read or defaulted for these fields, so it has to run last. Its figures
// are not those of kDefectos: WRecuperador ends at 25 here against 100 there, and WRecuperadorr at
// 50 against 25.
void ReglaVersion4(DG& dg) {
  dg.ManejoVentanas2 = "Abiertas";
  dg.ERelaMasa = 1.0f;
  dg.WRecuperador = 25.0f;
  dg.WRecuperadorr = 50.0f;
  dg.Teminrec = 15.0f;
  dg.Temaxrec = 30.0f;
  dg.NEquiposVent = 1.0f;
  dg.RendVentiladorRecuperador = 0.6f;
  dg.Eficiencia_recuperador = 75.0f;
  dg.TipoVentilacion2 = "Hibrida";
  dg.Recuperador = "No";
  AplicaFotovoltaicaDefecto(dg);
}
}  // namespace

// Tells services by exclusion: any child with content of its own whose name is not in kFijos
// counts as one, and LeeServicios then tries to read it. A new value of the fixed part must
// therefore be added to kFijos, or it may be taken for a service. Case is ignored, so
// "recuperador" is still a fixed value.
bool EsElementoServicio(const platform::XmlNode& nodo) {
  if (nodo.isEmpty() || nodo.childCount() == 0) return false;
  const std::string nombre = nodo.name();
  for (const Campo<DG>& c : kFijos)
    if (platform::equalsIgnoreCase(nombre, c.elemento)) return false;
  return true;
}

// Works in layers, each able to override the one before: fields as read, option check, defaults
// for absent elements, the count from `uso`, then the version 4 rule. With no "NEquiposVent" here
// and 3 in "Varios", the count goes from 1 to 3, and back to 1 in a version 4 file. LeeDatosUso
// must have run first to supply `uso`.
void LeeInstalacionesGenerales(const platform::XmlNode& talvo, const std::string& version, const LecturaUso& uso,
                               DatosGenerales& dg, Avisos& avisos) {
  // Copied before any field is read, so a rejected option falls back to the value the record had
  // on entry, not to the bad text.
  DG defecto = dg;
  defecto.Tipon50 = "Teorico";  // a file without the field held a theoretical n50
  const platform::XmlNode sec = talvo.child("Instalaciones");
  const std::span<const Campo<DG>> fijos(kFijos);
  // A count of rows, so indexes 0 to 37 are read first and "ERelaMasa" opens the second part. A
  // row inserted before "Recuperador" must raise it; otherwise the message below would test the
  // value from before the read.
  const std::size_t trasRecuperador = 38;  // "Aporte_fotovoltaico_kwh_ano" .. "Recuperador"
  LeeCampos(sec, fijos.first(trasRecuperador), dg);
  if ((dg.Recuperador == "SinFreecooling" || dg.Recuperador == "ConFreecooling") && !EsVersionDesde509(version))
    platform::dialog().message("AVISO",
                               "Revisar datos consumo recuperador. Se cambia definición a partir de la versión 5.09",
                               platform::Icon::Warning);
  LeeCampos(sec, fijos.subspan(trasRecuperador), dg);
  ValidaOpciones(kOpcionesFijas, defecto, dg, avisos);
  if (dg.Tipon50.empty()) dg.Tipon50 = "Teorico";
  // Only an exact zero is replaced; a negative number stays as read.
  if (dg.NVBloqueF == 0) dg.NVBloqueF = 1.0f;
  // Runs after both reads, so a value left in the record from before cannot stand in for an
  // element the file lacks.
  for (const Defecto& d : kDefectos)
    if (!TieneValor(sec.child(d.elemento))) dg.*d.campo = d.valor;
  // The writer keeps the number of ventilation units only in "Datos_Uso" >
  // "Varios": without it here, that value holds, so a save and reopen keeps it.
  if (!TieneValor(sec.child("NEquiposVent")) && uso.nEquiposVentVarios) dg.NEquiposVent = *uso.nEquiposVentVarios;
  // Files of version 4 had other ventilation and photovoltaic fields.
  if (EsVersion4(version)) ReglaVersion4(dg);
}

}  // namespace lector
