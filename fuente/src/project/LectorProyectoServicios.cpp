// The services of "Instalaciones", each with its one installation.

#include <algorithm>
#include <memory>
#include <vector>

#include "dominio/OpcionesInstalacion.h"
#include "engine/equipos/CurvasDefecto.h"
#include "engine/instalaciones/Configuracion.h"
#include "funbas/LimitesCurvas.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"

namespace lector {

namespace {
using I = Instalaciones;

// From "TipoGenerador1" to "CombEst", in record order.
const Campo<I> kInstalacion[] = {
    {"TipoGenerador1", &I::TipoGenerador1},
    {"TipoBC1", &I::TipoBC1},
    {"TipoGenerador2", &I::TipoGenerador2},
    {"TipoBC12", &I::TipoBC12},
    {"Distribucion", &I::Distribucion},
    {"Distribucion2", &I::Distribucion2},
    {"Retorno", &I::Retorno},
    {"Alimentacion", &I::Alimentacion},
    {"Alimentacion2", &I::Alimentacion2},
    {"Alimentacion3", &I::Alimentacion3},
    {"Alimentacion4", &I::Alimentacion4},
    {"EControlTe", &I::EControlTe},
    {"NEmisores", &I::NEmisores},
    {"Emisor", &I::Emisor},
    {"ConsumoEmisor", &I::ConsumoEmisor},
    {"NEquipos", &I::NEquipos},
    {"Long_tuberias", &I::Long_tuberias},
    {"Pot_perdida_m_tub", &I::Pot_perdida_m_tub},
    {"NHretorno", &I::NHretorno},
    {"Distanciaext_int", &I::Distanciaext_int},
    {"Perdida_m_tub_ext_int", &I::Perdida_m_tub_ext_int},
    {"Volumen", &I::Volumen},
    {"UA_deposito", &I::UA_deposito},
    {"LD_deposito", &I::LD_deposito},
    {"TaltaD", &I::TaltaD},
    {"TbajaD", &I::TbajaD},
    {"AintermbD", &I::AintermbD},
    {"AintermbD2", &I::AintermbD2},
    {"EfiIntercamb", &I::EfiIntercamb},
    {"CaudalSBZ", &I::CaudalSBZ},
    {"DTSBZ", &I::DTSBZ},
    {"PSBZ", &I::PSBZ},
    {"RendSBZ", &I::RendSBZ},
    {"controlSBZ", &I::controlSBZ},
    {"CaudalGEN1", &I::CaudalGEN1},
    {"DTGEN1", &I::DTGEN1},
    {"PGEN1", &I::PGEN1},
    {"RendGEN1", &I::RendGEN1},
    {"controlGEN1", &I::controlGEN1},
    {"CaudalGEN2", &I::CaudalGEN2},
    {"DTGEN2", &I::DTGEN2},
    {"PGEN2", &I::PGEN2},
    {"RendGEN2", &I::RendGEN2},
    {"controlGEN2", &I::controlGEN2},
    {"CaudalDEP", &I::CaudalDEP},
    {"DTDEP", &I::DTDEP},
    {"PDEP", &I::PDEP},
    {"RendDEP", &I::RendDEP},
    {"controlDEP", &I::controlDEP},
    {"CaudalINT", &I::CaudalINT},
    {"DTINT", &I::DTINT},
    {"PINT", &I::PINT},
    {"RendINT", &I::RendINT},
    {"controlINT", &I::controlINT},
    {"CaudalRET", &I::CaudalRET},
    {"DTRET", &I::DTRET},
    {"PRET", &I::PRET},
    {"RendRET", &I::RendRET},
    {"controlRET", &I::controlRET},
    {"TimpCalor", &I::TimpCalor},
    {"saltoGenerador", &I::saltoGenerador},
    {"TimpACS", &I::TimpACS},
    {"TimpFrio", &I::TimpFrio},
    {"saltoZona", &I::saltoZona},
    {"CaudalVent", &I::CaudalVent},
    {"SaltoPVent", &I::SaltoPVent},
    {"rendVent", &I::rendVent},
    {"QcalorCaldera1", &I::QcalorCaldera1},
    {"RendCalor1", &I::RendCalor1},
    {"CombCalor1", &I::CombCalor1},
    {"CombCalorBio1", &I::CombCalorBio1},
    {"RadiadorElectrico", &I::RadiadorElectrico},
    {"Nradiadores", &I::Nradiadores},
    {"QcalorCaldera2", &I::QcalorCaldera2},
    {"RendCalor2", &I::RendCalor2},
    {"CombCalor2", &I::CombCalor2},
    {"CombCalorBio2", &I::CombCalorBio2},
    {"QcalorBC1", &I::QcalorBC1},
    {"WeCalor1", &I::WeCalor1},
    {"QcalorBC2", &I::QcalorBC2},
    {"WeCalor2", &I::WeCalor2},
    {"RendCalorEst", &I::RendCalorEst},
    {"RendFrioEst", &I::RendFrioEst},
    {"RendACSEst", &I::RendACSEst},
    {"SCOP", &I::SCOP},
    {"QFrioSen1", &I::QFrioSen1},
    {"QFrioTot1", &I::QFrioTot1},
    {"WeFrio1", &I::WeFrio1},
    {"QFrioSen2", &I::QFrioSen2},
    {"QFrioTot2", &I::QFrioTot2},
    {"WeFrio2", &I::WeFrio2},
    {"QApoyoEquipo", &I::QApoyoEquipo},
    {"QApoyoTermo", &I::QApoyoTermo},
    {"CombEst", &I::CombEst},
};

// Curve coefficient groups aaQ .. cC, elements "<grupo><i>" for i from 0.
struct Curva {
  const char* grupo;
  float* (*datos)(I&);
  int n;
};
#define CURVA(g)                                                                                 \
  {                                                                                              \
#g, [](I & i) { return i.g.data(); }, static_cast < int>(std::tuple_size_v <decltype(I::g)>) \
  }
const Curva kCurvas[] = {CURVA(aaQ), CURVA(abQ), CURVA(baQ), CURVA(bbQ), CURVA(cQ),
                         CURVA(aR),  CURVA(eR),  CURVA(bR),  CURVA(cR),  CURVA(cC)};
#undef CURVA

constexpr float kGCDefecto[4] = {1.0f, 0, 0, 0};

// Every text field of an installation, named as the systems window labels it, and the texts
// it may hold: another one would silently mean none. The configuration is checked against
// its service kind apart.
const CampoOpciones<I> kOpcionesInstalacion[] = {
    {"Tipología instalación", &I::TipoInstalacionesG, opciones::kTipologias},
    {"Tipo (Generador1)", &I::TipoGenerador1, opciones::kCalderas},
    {"Bomba de calor (Generador1)", &I::TipoBC1, opciones::kBombasCalor},
    {"Tipo (Generador2)", &I::TipoGenerador2, opciones::kCalderas},
    {"Bomba de calor (Generador2)", &I::TipoBC12, opciones::kBombasCalor},
    {"Distribución", &I::Distribucion, opciones::TextosDistribucion()},
    {"Conexión", &I::Distribucion2, opciones::TextosDistribucion2()},
    {"Retorno", &I::Retorno, opciones::kRetorno},
    {"Alimentación", &I::Alimentacion, opciones::kAlimentacion},
    {"Alimentación", &I::Alimentacion2, opciones::kAlimentacion2},
    {"Alimentación", &I::Alimentacion3, opciones::kAlimentacion3},
    {"Alimentación", &I::Alimentacion4, opciones::kAlimentacion4},
    {"Emisor", &I::Emisor, opciones::TextosEmisor()},
    {"Ventilador", &I::ConsumoEmisor, opciones::kConsumoVentilador},
    {"Control (bomba SBZ)", &I::controlSBZ, opciones::kControlesBomba},
    {"Control (bomba GEN1)", &I::controlGEN1, opciones::kControlesBomba},
    {"Control (bomba GEN2)", &I::controlGEN2, opciones::kControlesBomba},
    {"Control (bomba DEP)", &I::controlDEP, opciones::kControlesBomba},
    {"Control (bomba INT)", &I::controlINT, opciones::kControlesBomba},
    {"Control (bomba RET)", &I::controlRET, opciones::kControlesBomba},
    // Boilers' fuels: the defaults put "Electricidad" in a heat pump's.
    {"Combustible (Generador1)", &I::CombCalor1, opciones::kVectores},
    {"Biomasa (Generador1)", &I::CombCalorBio1, opciones::kBiomasa},
    {"Combustible (Generador2)", &I::CombCalor2, opciones::kVectores},
    {"Biomasa (Generador2)", &I::CombCalorBio2, opciones::kBiomasa},
    {"Vector energético", &I::CombEst, opciones::kVectores},
};

// A configuration the window offers for the service kind, or one the calculation runs for it.
bool ConfiguracionAdmitida(std::string_view tipo, std::string_view configuracion) {
  namespace ei = engine::instalaciones;
  return opciones::ConfiguracionDelServicio(tipo, configuracion) ||
         ei::Simulada(ei::ServicioDeTexto(tipo), ei::ConfigDeTexto(configuracion));
}

}  // namespace

void ValidaInstalacion(const std::string& tipo, const Instalaciones& defecto, Instalaciones& inst, Avisos& avisos) {
  ValidaOpciones(kOpcionesInstalacion, defecto, inst, avisos);
  // The recirculation hours are kept as the index of their option.
  const auto horas = static_cast<std::size_t>(inst.NHretorno);
  if (inst.NHretorno < 0 || horas >= opciones::kRecirculacion.size()) {
    Avisa(avisos, TextoOpcionDesconocida(NombreDeCampo("NHretorno"), std::to_string(inst.NHretorno),
                                         opciones::kRecirculacion[static_cast<std::size_t>(defecto.NHretorno)]));
    inst.NHretorno = defecto.NHretorno;
  }
  if (inst.Seleccion.empty() || ConfiguracionAdmitida(tipo, inst.Seleccion)) return;
  Avisa(avisos, TextoOpcionDesconocida("Tipo Generador", inst.Seleccion, defecto.Seleccion));
  inst.Seleccion = inst.Configuracion = defecto.Seleccion;
}

// Installations saved without equipment data get the built-in curves of their kind.
void CurvasDefectoBasicas(Instalaciones& inst) { engine::equipos::AsignaCurvasDefecto(inst); }

void LeeInstalacion(const platform::XmlNode& servicio, const std::string& tipoServicio, Instalaciones& inst,
                    CurvasDefecto curvasDefecto) {
  inst.Configuracion = Valor(servicio.child("Seleccion"));
  inst.Seleccion = inst.Configuracion;
  inst.TipoInstalacionesG = Valor(servicio.child("TipoInstalacionesG"));
  // The copy kept in Configuracion keeps the text as read.
  if (inst.Seleccion == "Rend. estacional (refrigerante)" && inst.TipoInstalacionesG == "Individual/Vivienda" &&
      tipoServicio == "Calefaccion")
    inst.Seleccion = "Rend. estacional";
  LeeCampos(servicio, kInstalacion, inst);
  const platform::XmlNode fabricante = servicio.child("Fabricante");
  inst.Fabricante = Valor(fabricante);
  inst.Modelo = Valor(servicio.child("Modelo"));

  if (!TieneValor(fabricante)) {
    inst.Fabricante = "Defecto";
    inst.Modelo = "Defecto";
    (curvasDefecto ? curvasDefecto : &CurvasDefectoBasicas)(inst);
    return;
  }
  for (const Curva& c : kCurvas)
    for (int k = 0; k < c.n; ++k)
      c.datos(inst)[k] = NumeroDe(servicio.child(std::string(c.grupo) + platform::formatInt(k)));
  for (int k = 0; k < 4; ++k) {
    const platform::XmlNode n = servicio.child("gC" + platform::formatInt(k));
    inst.gC[k] = TieneValor(n) ? NumeroDe(n) : kGCDefecto[k];
  }
  inst.TeCambio = NumeroDe(servicio.child("TeCambio"));
}

namespace {
// A curve the file gives that leaves what a machine gives where its service's run takes it is
// told and taken as the machine's built-in one; until none is left (a built-in curve beside a
// file's may still make their efficiency too high). A built-in curve that leaves them too (its
// supply typed far from any machine's) is left to the data check, which names the entry.
void AcotaCurvas(Instalaciones& inst, std::string_view tipo, CurvasDefecto curvasDefecto, Avisos& avisos) {
  const TFunBas::DominioCurvas dominio = TFunBas::DominioDeServicio(tipo);
  std::vector<TFunBas::CurvaFuera> fuera = TFunBas::CurvasFueraDeLimites(inst, dominio);
  if (fuera.empty()) return;
  Instalaciones defecto = inst;
  (curvasDefecto ? curvasDefecto : &CurvasDefectoBasicas)(defecto);
  for (bool cambia = true; cambia && !fuera.empty();) {
    cambia = false;
    for (const TFunBas::CurvaFuera& f : fuera) {
      std::size_t n = 0, m = 0;
      float* leida = TFunBas::CoeficientesDeGrupo(inst, f.grupo, n);
      const float* propia = TFunBas::CoeficientesDeGrupo(defecto, f.grupo, m);
      if (std::equal(propia, propia + m, leida)) continue;
      std::copy(propia, propia + m, leida);
      Avisa(avisos, f.mensaje + "; se toma la curva por defecto del equipo.");
      cambia = true;
    }
    fuera = TFunBas::CurvasFueraDeLimites(inst, dominio);
  }
}
}  // namespace

void LeeServicios(const platform::XmlNode& talvo, Edificio& e, CurvasDefecto curvasDefecto, Avisos& avisos) {
  const platform::XmlNode sec = talvo.child("Instalaciones");
  int servicios = 0;
  for (platform::XmlNode s = sec.child(0); !s.isEmpty(); s = s.nextSibling()) {
    // Services are told from the values of the fixed part by what they are,
    // not by position: a file of another version then still reads right.
    if (!EsElementoServicio(s)) continue;
    if (++servicios > kMaxServicios) {
      Avisa(avisos, "Se leen solo los " + std::to_string(kMaxServicios) + " primeros servicios.");
      break;
    }
    const std::string tipo = Valor(s.child("Tipo_sistema"));
    // A service of a kind the program does not know serves nothing: it is left out, and told.
    if (!tipo.empty() && engine::instalaciones::ServicioDeTexto(tipo) == engine::instalaciones::Servicio::Otro) {
      Avisa(avisos, "El servicio '" + Valor(s.child("Nombre_sistema")) + "' tiene el tipo de servicio '" + tipo +
                        "', que no es ninguno de los tipos de servicio: el servicio no se lee.");
      continue;
    }
    auto servicio = std::make_unique<SistemaResidencial>(std::string(), 0.0f, 0.0f, 0.0f, std::string());
    servicio->SetTipo(tipo);
    servicio->SetNombre(Valor(s.child("Nombre_sistema")));
    servicio->SetSupACS(NumeroDe(s.child("Sup_ACS")));
    servicio->SetSupCalefaccion(NumeroDe(s.child("Sup_Calefaccion")));
    servicio->SetSupRefrigeracion(NumeroDe(s.child("Sup_Refrigeracion")));
    const Instalaciones defecto = Instalaciones::CreaDefecto(tipo);
    Instalaciones inst;
    LeeInstalacion(s, tipo, inst, curvasDefecto);
    ValidaInstalacion(tipo, defecto, inst, avisos);
    AcotaCurvas(inst, tipo, curvasDefecto, avisos);
    servicio->AnadeInstalacion(inst);
    // Further installations of the service, which the writer keeps in containers of their own.
    int extras = s.childCount("InstalacionAdicional");
    if (extras > kMaxInstalacionesServicio) {
      extras = kMaxInstalacionesServicio;
      Avisa(avisos, "Se leen solo las " + std::to_string(kMaxInstalacionesServicio) +
                        " primeras instalaciones adicionales de cada servicio.");
    }
    for (int k = 0; k < extras; ++k) {
      Instalaciones otra;
      LeeInstalacion(s.child("InstalacionAdicional", k), tipo, otra, curvasDefecto);
      ValidaInstalacion(tipo, defecto, otra, avisos);
      AcotaCurvas(otra, tipo, curvasDefecto, avisos);
      servicio->AnadeInstalacion(otra);
    }
    e.AnadeSistemaResidencial(servicio.release());
  }
}

}  // namespace lector
