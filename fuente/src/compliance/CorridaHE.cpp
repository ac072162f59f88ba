#include "compliance/CorridaHE.h"

#include <optional>

#include "compliance/Comprobaciones.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Ayudas.h"
#include "engine/contabilidad/Conversion.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "results/Certificacion.h"

namespace cumplimiento {

namespace {

// Files are exports for the certificate report; a comma, as the report prints them.
constexpr char kSeparadorTablas = ',';

// A run of a copy of `e` with general data `g`, in a state of its own, so the building's
// run (what its certificate prints and files) stays as it was. The run is owned by the copy;
// it writes no hourly table, the files are the building's. None when it was not done.
struct CopiaCorrida {
  std::unique_ptr<EstadoPrograma> estado;  // outlives the building and its run
  std::unique_ptr<Edificio> edificio;
  calculo* corrida = nullptr;
};
// With `deCasilla` the run counts the default systems as `g` says, not as the certification does.
std::optional<CopiaCorrida> CorreCopia(const EstadoPrograma& estado, const Edificio& e, const DatosGenerales& g,
                                       bool deCasilla = false) {
  CopiaCorrida r{std::make_unique<EstadoPrograma>(), std::make_unique<Edificio>(e)};
  r.estado->CarpetaPrograma = estado.CarpetaPrograma;
  r.edificio->SetDatosGenerales(g);
  r.corrida = new calculo(r.edificio.get(), *r.estado, false);
  r.corrida->PonEquiposDefectoDeCasilla(deCasilla);
  if (!r.corrida->DatosValidos()) return std::nullopt;
  r.corrida->Calcula(r.estado->MapaElementos, "Todo");
  if (r.corrida->UltimoResultado().abortado || !r.corrida->GetBaseCalculo().CalculoCompleto) return std::nullopt;
  return r;
}

// A row whose run could not be made: no verdict, no figure.
void SinComprobar(FilaHE& f) {
  f.veredicto = Veredicto::NoAplicable;
  f.textoVeredicto = "No comprobado";
  f.textoValor = f.textoLimite = "-";
}

// The general data the HE0 and HE4 checks are run at: the code's reference hot-water demand
// when the typed consumption is below it.
DatosGenerales DatosComprobacion(const Edificio& e) {
  DatosGenerales g = e.GetDatosGenerales();
  if (ConsumoBajoReferenciaACS(e)) g.ConsumoAgua_litros_dia = DemandaReferenciaACS(e);
  return g;
}

// The code checks HE0 and HE4 at no less than its reference hot-water demand. Below it they
// read a run of a copy of the building at that demand.
void ConDemandaReferenciaACS(const EstadoPrograma& estado, const Edificio& e, char sep, ResultadosHE& r) {
  if (!ConsumoBajoReferenciaACS(e)) return;
  const DatosGenerales g = e.GetDatosGenerales();
  const DatosGenerales gc = DatosComprobacion(e);
  const std::optional<CopiaCorrida> c = CorreCopia(estado, e, gc);
  if (!c) {
    // What the row judged at that demand cannot say, told under it.
    const auto sinCorrida = [&](const char* exigencia, const char* que) {
      return "No se ha podido calcular el edificio con la demanda de referencia de ACS del Anejo F del DB-HE (" +
             platform::complianceFixed(DemandaReferenciaACS(e), 5, 0, sep) +
             " l/día), con la que el código pide comprobar " + exigencia + ": " + que + " no se comprueba.";
    };
    const std::string n =
        "No se ha podido calcular el edificio con la demanda de referencia de ACS: " + NotaDemandaReferenciaACS(e, sep);
    r.he0.notaACS = n;
    // HE4 is judged at the same demand: the building's own share is no verdict either.
    const bool he4 = r.he4.fila.veredicto != Veredicto::NoAplicable;
    for (std::string& t : r.he4.notas)
      if (t == NotaDemandaReferenciaACS(e, sep)) t = he4 ? sinCorrida("HE4", "la contribución renovable") : n;
    if (he4) {
      SinComprobar(r.he4.fila);
      r.he4.resaltada = false;
    }
    // The building's own run is below the demand the code judges HE0 at: its figures are no verdict.
    if (r.he0.aplica) {
      r.he0.notaACS = sinCorrida("HE0", "el consumo de energía primaria");
      r.he0.energiaComprobada = false;
      r.he0.textoEPNoRenovable = r.he0.textoEPTotal = "-";
      for (FilaHE* f : {&r.he0.noRenovable, &r.he0.total}) SinComprobar(*f);
      HE0Resaltada(r.he0);
    }
    return;
  }
  BaseCalculo& b = c->corrida->GetBaseCalculo();
  // A tertiary HE0 counts lighting, booked as its certification books it.
  if (gc.EsTerciario())
    engine::contabilidad::TotalesElectricidadMensuales(
        b, engine::contabilidad::TablaConversion(b, c->edificio->GetLocalizacion().Provincia), c->corrida->m_QILUhT);
  const std::string nota = NotaDemandaReferenciaTomada(g.ConsumoAgua_litros_dia, DemandaReferenciaACS(e), sep);
  r.he0 = ComprobacionHE0(*c->edificio, b, sep);
  r.he0.notaACS = nota;
  r.he4 = ComprobacionHE4(*c->edificio, b, sep);
  r.he4.consumo = g.ConsumoAgua_litros_dia;
  r.he4.notas.insert(r.he4.notas.begin(), nota);
}

// DB-HE 2019 HE0 §4.1.6 and §4.5: the hours outside the set-points are those of the project's
// own systems; a run where default equipment met what they left unmet is counted again, in a
// copy without default equipment, for the services the project defines.
void HorasSinEquiposDefecto(const EstadoPrograma& estado, const Edificio& e, const BaseCalculo& b, char sep,
                            ResultadosHE& r) {
  if (!r.he0.aplica) return;
  const ServiciosConDefecto s = HorasConEquiposDefecto(e, b);
  const bool calor = s.calefaccion, frio = s.refrigeracion;
  if (!calor && !frio) return;
  DatosGenerales g = DatosComprobacion(e);
  g.Equipos_Defecto = "NO";
  const std::optional<CopiaCorrida> c = CorreCopia(estado, e, g, true);
  if (!c) {
    r.avisos.push_back(
        "No se ha podido calcular el edificio sin los equipos por defecto: las horas fuera de consigna no se "
        "comprueban.");
    r.he0.horasComprobadas = false;
    SinComprobar(r.he0.horas);
    // The run's hours are not the project's systems': no figure, as the report prints it.
    r.he0.textoHorasCalefaccion = r.he0.textoHorasRefrigeracion = "-";
    HE0Resaltada(r.he0);
    return;
  }
  const auto& o = c->corrida->GetBaseCalculo().OtrosResultados;
  HorasFueraConsigna(r.he0, calor ? o[ResultadoBC::HorasBajoConsigna] : r.he0.horasCalefaccion,
                     frio ? o[ResultadoBC::HorasSobreConsigna] : r.he0.horasRefrigeracion, sep);
}

}  // namespace

bool NecesitaCalculo(const EstadoPrograma& estado, const Edificio& e) {
  const CalculoBase* cb = e.GetCalculoBase();
  if (!cb || !cb->GetBaseCalculo().CalculoCompleto || !cb->ResultadosHE) return true;
  return cb->ResultadosHE->huellaDatos != HuellaDatos(estado, e) || cb->ResultadosHE->huellaCalculo != HuellaCalculo(e);
}

ResultadoCorridaHE CalculaEdificioActivo(EstadoPrograma& estado, const std::function<void(float)>& progreso) {
  ResultadoCorridaHE r;
  Edificio* e = estado.EdificioActivo();
  if (!e || !e->GetCalculo()) {
    r.abortado = true;
    return r;
  }
  // A complete run of the building as it is (its certification's) is what the checks read:
  // running it again would only risk the rating the results window showed.
  if (CorridaVigente(estado, *e)) return r;
  // Otherwise the building is certified, reference building and lighting included, so what
  // is printed or filed afterwards is still its certificate.
  const resultados::ResultadoCertificacion c = resultados::Certifica(estado, progreso);
  for (const engine::Mensaje& m : c.mensajes) {
    bool ya = false;
    for (const engine::Mensaje& n : r.mensajes) ya = ya || n == m;
    if (!ya) r.mensajes.push_back(m);
  }
  r.abortado = c.abortado;
  return r;
}

std::shared_ptr<const ResultadosHE> CompruebaEdificio(const EstadoPrograma& estado, Edificio& e,
                                                      const TablasLimites& tablas, char separador) {
  auto r = std::make_shared<ResultadosHE>();
  const CalculoBase* cb = e.GetCalculoBase();
  if (!cb) return r;
  const LimitesHE1 l = LeeTablasHE1(tablas, e);
  *r = CalculaResultadosHE(e, cb->GetBaseCalculo(), l, separador);
  ConDemandaReferenciaACS(estado, e, separador, *r);
  HorasSinEquiposDefecto(estado, e, cb->GetBaseCalculo(), separador, *r);
  EscribeIndicadoresHE1(e, r->he1);
  // Taken after the write-back, so an unchanged building matches them at the next look.
  r->huellaDatos = HuellaDatos(estado, e);
  r->huellaCalculo = HuellaCalculo(e);
  GuardaResultadosHE(e, r);
  return r;
}

std::string DocumentoValorMaximo(const ResultadoHE1& r) {
  platform::XmlDocument d("VALORMAXIMO");
  platform::XmlNode raiz = d.root();
  platform::XmlNode cab = raiz.addChild("L");
  cab.addAttribute("CERRAMIENTO", "Cerramiento");
  cab.addAttribute("UPROYECTO", "U proyecto");
  cab.addAttribute("UMAX", "U máxima");
  cab.addAttribute("CUMPLIMIENTO", "Cumplimiento");
  for (const FilaHE& f : r.maximos.filas) {
    platform::XmlNode n = raiz.addChild("L");
    n.addAttribute("CERRAMIENTO", f.concepto);
    n.addAttribute("UPROYECTO", f.valor ? platform::complianceFixed(*f.valor, 5, 2, kSeparadorTablas) : "---");
    n.addAttribute("UMAX", platform::complianceFixed(f.limite.value_or(0), 5, 2, kSeparadorTablas));
    n.addAttribute("CUMPLIMIENTO", f.textoVeredicto);
  }
  return d.toString();
}

std::string DocumentoPuentesTermicos(const ResultadoHE1& r) {
  platform::XmlDocument d("PUENTESTERMICOS");
  platform::XmlNode raiz = d.root();
  platform::XmlNode cab = raiz.addChild("L");
  cab.addAttribute("TIPO", "Tipo");
  cab.addAttribute("Nombre", "Nombre");
  cab.addAttribute("FRSI", "fRsi");
  cab.addAttribute("FRSIMIN", "fRsi,min");
  cab.addAttribute("Cumplimiento", "Cumplimiento");
  for (const PuenteTermico& p : r.puentes.puentes) {
    platform::XmlNode n = raiz.addChild("L");
    n.addAttribute("TIPO", p.tipo);
    n.addAttribute("Nombre", p.nombre);
    // A junction that does not apply says so, instead of an older run's figures.
    n.addAttribute("FRSI", p.aplica ? platform::complianceFixed(p.fRsi, 5, 2, kSeparadorTablas) : "-");
    n.addAttribute("FRSIMIN", p.aplica ? platform::complianceFixed(p.fRsiMin, 5, 2, kSeparadorTablas) : "-");
    n.addAttribute("Cumplimiento", p.textoVeredicto);
  }
  return d.toString();
}

std::string DocumentoCondensacion(const ResultadoHE1& r) {
  platform::XmlDocument d("CONDENSACION");
  platform::XmlNode raiz = d.root();
  auto fila = [&](const std::string& tipo, const std::string& nombre, const std::string& f1, const std::string& f2,
                  const std::vector<std::string>& capas, const std::string& cumple) {
    platform::XmlNode n = raiz.addChild("L");
    n.addAttribute("Tipo", tipo);
    n.addAttribute("Nombre", nombre);
    n.addAttribute("F1", f1);
    n.addAttribute("F2", f2);
    for (std::size_t k = 0; k <= 10; ++k)
      n.addAttribute("CAPA" + std::to_string(k), k < capas.size() ? capas[k] : std::string());
    n.addAttribute("Cumplimiento", cumple);
  };
  std::vector<std::string> cab;
  for (int k = 0; k <= 10; ++k) cab.push_back("CAPA" + std::to_string(k));
  fila("TIPO", "NOMBRE", "F1", "F2", cab, "CUMPLE");
  for (const CerramientoCondensacion& c : r.condensacion.cerramientos) {
    // Faces 0 to 9 have columns; every face was compared.
    std::vector<std::string> p, s;
    for (std::size_t k = 0; k < c.presion.size() && k < 10; ++k) {
      p.push_back(platform::complianceFixed(c.presion[k], 5, 0, kSeparadorTablas));
      s.push_back(platform::complianceFixed(c.saturacion[k], 5, 0, kSeparadorTablas));
    }
    fila(c.tipo, c.nombre, "fRsi", platform::complianceFixed(c.fRsi, 5, 2, kSeparadorTablas), p, "");
    fila(c.tipo, c.nombre, "fRsi,min", platform::complianceFixed(r.condensacion.fRsiMin, 5, 2, kSeparadorTablas), s,
         c.textoVeredicto);
  }
  return d.toString();
}

bool EscribeTablasHE1(const std::filesystem::path& carpeta, const ResultadoHE1& r, std::string* error) {
  const std::filesystem::path& db = carpeta;
  std::array<platform::PendingFile, 3> ficheros{
      {{db / "ValorMaximo.xml", {}, platform::Links::Replace, platform::Keep::ThisRun},
       {db / "PuentesTermicos.xml", {}, platform::Links::Replace, platform::Keep::ThisRun},
       {db / "Condensacion.xml", {}, platform::Links::Replace, platform::Keep::ThisRun}}};
  const std::string textos[3] = {DocumentoValorMaximo(r), DocumentoPuentesTermicos(r), DocumentoCondensacion(r)};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!platform::writePending(ficheros[i], textos[i], error)) {
      platform::discardPending(ficheros);
      return false;
    }
  }
  return platform::replaceTargets(ficheros, error);
}

}  // namespace cumplimiento
