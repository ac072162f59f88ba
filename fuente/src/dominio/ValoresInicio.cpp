/*
 * Fills the general, location and construction records with their starting values, and lists which
 * mandatory entries and visit dates are still empty. The ventilation and photovoltaic groups are
 * separate functions because both the start-up and the new-project routines apply them. Each
 * routine assigns particular fields and leaves the others as they were.
 * DatosAdministrativosQueFaltan holds the rule for mandatory data; the yes/no test and the message
 * text are both derived from its list.
 */
#include "dominio/ValoresInicio.h"

#include <array>

#include "dominio/LocalizacionDeTabla.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/RegistrosEdificio.h"

// Overwrites whatever the record holds, so it must run before a building's own ventilation data
// are loaded. A change here reaches both the start-up project and each new one.
void AplicaVentilacionDefecto(DatosGenerales& dg) {
  dg.Tipon50 = "Teorico";
  dg.Valorn50 = 0;
  dg.TipoVentilacion2 = "Hibrida";
  dg.ManejoVentanas2 = "Abiertas";
  dg.Recuperador = "No";
  dg.Eficiencia_recuperador = 75;
  dg.ERelaMasa = 1;
  dg.WRecuperador = 25;
  dg.WRecuperadorr = 50;
  dg.Teminrec = 15;
  dg.Temaxrec = 30;
  dg.NEquiposVent = 1;
  dg.RendVentiladorRecuperador = 0.6f;
  dg.NVBloqueF = 1;
}

void AplicaFotovoltaicaDefecto(DatosGenerales& dg) {
  dg.PotPico_FV = 0;
  dg.Super_FV = 0;
  dg.Az_FV = 0;
  dg.Incli_FV = 40;
  dg.PSuciedad_FV = 6;
  dg.PTcelula_FV = 9;
  dg.PConversor_FV = 4;
}

// Applied at start-up but not by AplicaDatosGeneralesNuevoProyecto, which leaves the collector
// values of the record as they are.
void AplicaSolarTermicaDefecto(DatosGenerales& dg) {
  dg.Sup_colec_term = 2;
  dg.AA_colec_term = 0.6722f;
  dg.BB_colec_term = 3.8074f;
  dg.CC_colec_term = 0.0098f;
  dg.PerdP_Col_ST = 4;
  dg.PerdP_Dep_ST = 2;
  dg.Efi_Inter_ST = 70;
  dg.Long_Tub_ST = 60;
  dg.PerdCalor_Tub_ST = 0.2f;
  dg.Control_Tmin_ST = 2;
}

// The three groups it calls assign fields that this function does not set itself, so their order
// among these lines has no effect on the result.
void AplicaDatosGeneralesInicio(DatosGenerales& dg) {
  dg.Modo_trabajo = ModoTrabajo::Existente;
  dg.Equipos_Defecto = "SI";
  dg.TipoCalculoHE = "Reforma >25% envolvente + Clima + ACS";
  dg.Modo_Vision = "Simplificado";
  dg.Tipo = "Residencial";
  // The objective the title page shows from the first moment: the certification.
  dg.Tiposimulacion = ObjetivoCalculo::Certificacion;
  dg.TipoCO2 = "Proporción caudal definido en coef. operacionales";
  dg.TminUTAP = 20;
  dg.TmaxUTAP = 25;
  dg.TminFreeCooling = 15;
  dg.CaudalUTA = 0;
  AplicaVentilacionDefecto(dg);
  dg.Nm2_p = 1;
  dg.Actividad = "Certificación";
  dg.CriterioACS = "Oficinas";
  // The same photovoltaic defaults as a new project (a field of no power tilted 40º).
  AplicaFotovoltaicaDefecto(dg);
  AplicaSolarTermicaDefecto(dg);
}

void AplicaLocalizacionInicio(Localizacion& loc, const TablasLocalidades* tablas) {
  // These values stand as they are when no tables are given. Province and town must be set before
  // AsignaLocalidad, which receives them from this same record as the names to look up.
  loc.zona_temperatura = "B3";
  loc.Ciudad = "Valencia";
  loc.Provincia = "Valencia/València";
  loc.asnm = 23;
  // One source for a town's altitude: the one the list gives when the town is picked.
  if (tablas != nullptr) AsignaLocalidad(loc, *tablas, loc.Provincia, loc.Ciudad, true, false);
}

// Fields not named here keep what the record already had, so a reused record is not fully reset by
// this call.
void AplicaConstruccionInicio(Construccion& c) {
  c.NPlantasSobreRasante = 1;
  c.Espesor_forjado = 0.2f;
  c.Anchura_pilar = 0.3f;
  c.Def_Puentes_termicos = 5;
  c.Def_Puentes_termicos_pilares = 0;
  c.Existencia_pilares = 0;
  c.Def_Puentes_termicos_ventanas = 2;
  c.Clase_de_higrometria = 0;
  c.Longitud_puentes_termicos_modo = "Estimados";
}

// Clears the building's identity but not the certifier's fields, so the same certifier carries
// over to the next project. Visit dates and their number are not touched either.
void AplicaDatosGeneralesNuevoProyecto(DatosGenerales& dg, const std::string& fecha) {
  dg.Edificio_Titulo.clear();
  dg.Edificio_Direccion.clear();
  dg.Edificio_CP.clear();
  dg.ReferenciaCatastral.clear();
  dg.AnoConstruccion.clear();
  dg.NormativaVigente.clear();
  AplicaVentilacionDefecto(dg);
  AplicaFotovoltaicaDefecto(dg);
  dg.Fecha = fecha;
}

std::vector<std::string> DatosAdministrativosQueFaltan(const DatosGenerales& dg) {
  struct Obligatorio {
    // A pointer to a member lets each table entry name a field of DatosGenerales, so one loop
    // checks them all and a new mandatory text is one more line.
    const std::string DatosGenerales::*campo;
    const char* titulo;  // the title page's caption, with its frame where two read alike
  };
  // Kept apart from kResto because the tax number, which needs a test on two fields, is reported
  // between the two groups. Merging them would change the order of the captions.
  static constexpr Obligatorio kCertificador[] = {
      {&DatosGenerales::Certificador_Nombre, "Certificador: Nombre apellidos"},
      {&DatosGenerales::Certificador_Empresa, "Certificador: Razón social"},
      {&DatosGenerales::Certificador_Direccion, "Certificador: Domicilio"},
  };
  static constexpr Obligatorio kResto[] = {
      {&DatosGenerales::Certificador_CP, "Certificador: CP"},
      {&DatosGenerales::Certificador_email, "Certificador: e-mail"},
      {&DatosGenerales::Certificador_Movil, "Certificador: Teléfono"},
      {&DatosGenerales::Certificador_Profesion, "Certificador: Titulación habilitante"},
      {&DatosGenerales::Certificador_Provincia, "Certificador: Provincia"},
      {&DatosGenerales::Certificador_Localidad, "Certificador: Municipio"},
      {&DatosGenerales::Edificio_Titulo, "Edificio: Nombre edificio"},
      {&DatosGenerales::ReferenciaCatastral, "Edificio: Ref. catastral/s"},
      {&DatosGenerales::AnoConstruccion, "Edificio: Año construcción"},
      {&DatosGenerales::NormativaVigente, "Edificio: Legislación aplicable"},
      {&DatosGenerales::Edificio_Direccion, "Edificio: Dirección"},
      {&DatosGenerales::Edificio_CP, "Edificio: CP"},
  };
  // With the company name and both tax numbers empty and the rest filled, the result is
  // "Certificador: Razón social" and then "Certificador: CIF o NIF".
  std::vector<std::string> faltan;
  for (const Obligatorio& o : kCertificador)
    if ((dg.*o.campo).empty()) faltan.emplace_back(o.titulo);
  // One of the two tax numbers is enough.
  if (dg.Certificador_CIF.empty() && dg.Certificador_NIF.empty()) faltan.emplace_back("Certificador: CIF o NIF");
  for (const Obligatorio& o : kResto)
    if ((dg.*o.campo).empty()) faltan.emplace_back(o.titulo);
  return faltan;
}

// Derived from the list so that the test and the captions shown to the user cannot disagree.
bool DatosAdministrativosCompletos(const DatosGenerales& dg) { return DatosAdministrativosQueFaltan(dg).empty(); }

std::vector<std::string> VisitasSinFecha(const DatosGenerales& dg) {
  // Gives 1 visit for 0 or a negative number, 2 for 1, and 3 for 2 or more. The cap keeps the
  // index into FechaVisita at 2 at most, whatever number the record holds.
  const int visitas = 1 + (dg.VisitasAdicionales > 0 ? 1 : 0) + (dg.VisitasAdicionales > 1 ? 1 : 0);
  std::vector<std::string> sin;
  for (int v = 0; v < visitas; ++v)
    if (dg.FechaVisita[static_cast<std::size_t>(v)].empty()) sin.push_back("Visita " + std::to_string(v + 1));
  return sin;
}

std::string MensajeDatosQueFaltan(const std::string& aviso, const DatosGenerales& dg) {
  std::string texto = aviso;
  const auto faltan = DatosAdministrativosQueFaltan(dg);
  // With nothing missing, the notice is returned unchanged and without a trailing line break.
  // Otherwise the captions follow on one line, such as "Certificador: CP, Edificio: CP".
  if (!faltan.empty()) {
    texto += "\n";
    for (std::size_t i = 0; i < faltan.size(); ++i) texto += (i ? ", " : "") + faltan[i];
  }
  return texto;
}
