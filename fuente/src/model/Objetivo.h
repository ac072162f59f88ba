#pragma once
// The mode of work and the objective of the study: held as enums, stored and shown as the
// texts of the project file. Each rule that reads them is one named predicate here.

#include <optional>
#include <string_view>

// "Modo_trabajo": a new building or an existing one.
enum class ModoTrabajo { Nuevo, Existente };

constexpr std::string_view TextoModo(ModoTrabajo m) { return m == ModoTrabajo::Nuevo ? "Nuevo" : "Existente"; }
// None for a text that is neither: the readers tell the user and keep the building's mode.
constexpr std::optional<ModoTrabajo> ModoTrabajoDeTexto(std::string_view t) {
  if (t == "Nuevo") return ModoTrabajo::Nuevo;
  if (t == "Existente") return ModoTrabajo::Existente;
  return std::nullopt;
}

constexpr bool EsNuevo(ModoTrabajo m) { return m == ModoTrabajo::Nuevo; }
constexpr bool EsExistente(ModoTrabajo m) { return m == ModoTrabajo::Existente; }
// The energy rating and the code limits take an extension of an existing building as new.
constexpr bool CuentaComoNuevo(ModoTrabajo m, std::string_view tipoCalculoHE) {
  return EsNuevo(m) || tipoCalculoHE == "Ampliación";
}

// "Tiposimulacion": the objective the title page chose.
enum class ObjetivoCalculo {
  SinDato,            // "": a file that gives none (any text the program does not have reads so)
  NoElegido,          // "No_Existe": a new project before an objective is chosen
  Certificacion,      // "Certificacion": certification with the code checks
  CertificacionSolo,  // "CertificacionSolo": certification alone
  Simulacion,         // "Simulacion": free simulation
};

constexpr std::string_view TextoObjetivo(ObjetivoCalculo o) {
  switch (o) {
    case ObjetivoCalculo::NoElegido: return "No_Existe";
    case ObjetivoCalculo::Certificacion: return "Certificacion";
    case ObjetivoCalculo::CertificacionSolo: return "CertificacionSolo";
    case ObjetivoCalculo::Simulacion: return "Simulacion";
    case ObjetivoCalculo::SinDato: break;
  }
  return "";
}
// The objective as the title page's choice names it; "ninguno" for none.
constexpr std::string_view RotuloObjetivo(ObjetivoCalculo o) {
  switch (o) {
    case ObjetivoCalculo::Certificacion: return "Certificación Energética y Cumplimiento CTE 2019";
    case ObjetivoCalculo::CertificacionSolo: return "Certificación Energética";
    case ObjetivoCalculo::Simulacion: return "Simulación Energética Libre";
    case ObjetivoCalculo::NoElegido:
    case ObjetivoCalculo::SinDato: break;
  }
  return "ninguno";
}
constexpr ObjetivoCalculo ObjetivoDeTexto(std::string_view t) {
  for (ObjetivoCalculo o : {ObjetivoCalculo::NoElegido, ObjetivoCalculo::Certificacion,
                            ObjetivoCalculo::CertificacionSolo, ObjetivoCalculo::Simulacion})
    if (TextoObjetivo(o) == t) return o;
  return ObjetivoCalculo::SinDato;
}

// Every objective but the free simulation gives a rating: the results, improvements and
// visits tabs, the tertiary reference building, the caption "Certificación".
constexpr bool CalificaComoCertificacion(ObjetivoCalculo o) { return o != ObjetivoCalculo::Simulacion; }
// The code checks (the HE1 tab, the rehabilitation boxes; the title page's first objective):
// a certification alone leaves them out.
constexpr bool ConComprobacionesCTE(ObjetivoCalculo o) {
  return CalificaComoCertificacion(o) && o != ObjetivoCalculo::CertificacionSolo;
}
// The limit colours of the envelope pages need an objective: unlike the code checks, a file
// that gives none is not judged.
constexpr bool JuzgaLimitesCTE(ObjetivoCalculo o) {
  return o == ObjetivoCalculo::Certificacion || o == ObjetivoCalculo::NoElegido;
}
// The rules of the certification proper (default equipment for dwellings, no cooling in
// C1/D1/E1, the hourly page's notice) follow only an objective the user chose.
constexpr bool CertificacionElegida(ObjetivoCalculo o) {
  return o == ObjetivoCalculo::Certificacion || o == ObjetivoCalculo::CertificacionSolo;
}
// The use profiles page locks as a certification also for a new project, as the title page
// shows it; a file that gives no objective stays editable.
constexpr bool PerfilesComoCertificacion(ObjetivoCalculo o) {
  return CertificacionElegida(o) || o == ObjetivoCalculo::NoElegido;
}
// Until an objective is chosen the engine applies the use's presets on every load.
constexpr bool AplicaPresetsUso(ObjetivoCalculo o) { return o == ObjetivoCalculo::NoElegido; }
