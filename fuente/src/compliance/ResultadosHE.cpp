/*
 * Keeps a building's check results with its calculation object and tells whether they still
 * describe it. Freshness rests on hashes: HuellaDatos covers the serialized project data,
 * HuellaCalculo the calculation record, and ResultadosHEDe compares both with those stored in the
 * results. AnotaCorrida and CorridaVigente do the same for the run itself, so a run must be noted
 * before it can count as current.
 */
#include "compliance/ResultadosHE.h"

#include <cstring>
#include <string_view>

#include "dominio/OpcionesInstalacion.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "project/EscritorProyecto.h"

namespace cumplimiento {

std::vector<std::string> CabecerasCondensacion() {
  std::vector<std::string> r = {"Elemento", "Composición", "Factor", "Valor"};
  for (int k = 1; k <= 11; ++k) r.push_back("Cara " + std::to_string(k));
  r.emplace_back("Cumplimiento");
  return r;
}

std::string RotuloCerramiento(const CerramientoCondensacion& c) { return opciones::TextoMostrado(c.tipo); }

namespace {

// FNV-1a, 64 bits: a change of any byte changes the fingerprint.
struct Fnv {
  std::uint64_t h = 1469598103934665603ull;
  // Continues from the current h, so successive calls hash one joined stream and their order is
  // part of the result.
  void Anade(const void* datos, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(datos);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  template <typename T>
  void AnadeArray(const T& a) {
    Anade(a.data(), sizeof(a[0]) * a.size());
  }
};

}  // namespace

std::uint64_t HuellaDatos(const EstadoPrograma& estado, const Edificio& e) {
  // The building as its project file keeps it: whatever the user can change is there.
  const std::string texto = DocumentoProyecto(estado, e, ControlesVentanaPrincipal{}, ImagenesProyecto{}).toString();
  Fnv f;
  f.Anade(texto.data(), texto.size());
  return f.h;
}

std::uint64_t HuellaCalculo(const Edificio& e) {
  const CalculoBase* c = e.GetCalculoBase();
  // 0 stands for a building without a calculation object.
  if (!c) return 0;
  const BaseCalculo& b = c->GetBaseCalculo();
  Fnv f;
  for (const auto& m : b.Mensuales) f.AnadeArray(m);
  f.AnadeArray(b.FigurasElementos);
  // The HE1 indicators at the end are the check's own output.
  f.Anade(b.OtrosResultados.data(), sizeof(float) * ResultadoBC::KEdificio);
  f.AnadeArray(b.FactoresCO2);
  f.AnadeArray(b.FactoresEPR);
  f.AnadeArray(b.FactoresEPNoR);
  f.AnadeArray(b.FactoresEPTotal);
  const unsigned char completo = b.CalculoCompleto ? 1 : 0;
  f.Anade(&completo, 1);
  return f.h;
}

void AnotaCorrida(const EstadoPrograma& estado, Edificio& e, std::optional<std::uint64_t> huella) {
  CalculoBase* cb = e.GetCalculoBase();
  if (!cb) return;
  // 0 marks an incomplete run. A fingerprint passed in is stored as it is, so it can describe the
  // data the run took even if the building was edited since.
  cb->HuellaDatosCorrida = !cb->GetBaseCalculo().CalculoCompleto ? 0 : huella ? *huella : HuellaEdificio(estado, e);
}

bool CorridaVigente(const EstadoPrograma& estado, const Edificio& e) {
  const CalculoBase* cb = e.GetCalculoBase();
  // The test against 0 keeps a cleared note from ever matching.
  return cb && cb->GetBaseCalculo().CalculoCompleto && cb->HuellaDatosCorrida != 0 &&
         cb->HuellaDatosCorrida == HuellaEdificio(estado, e);
}

ConsultaHE ResultadosHEDe(const EstadoPrograma& estado, const Edificio& e) {
  ConsultaHE c;
  const CalculoBase* cb = e.GetCalculoBase();
  if (!cb || !cb->ResultadosHE) return c;
  c.resultados = cb->ResultadosHE;
  // The data hash serializes the whole building, so it stands last and && skips it once an earlier
  // test fails.
  const bool vigente = cb->GetBaseCalculo().CalculoCompleto && c.resultados->huellaCalculo == HuellaCalculo(e) &&
                       c.resultados->huellaDatos == HuellaDatos(estado, e);
  c.vigencia = vigente ? VigenciaHE::Vigente : VigenciaHE::Caducado;
  return c;
}

void GuardaResultadosHE(Edificio& e, std::shared_ptr<const ResultadosHE> r) {
  // Readers holding the earlier results keep them alive through their own shared_ptr.
  if (CalculoBase* cb = e.GetCalculoBase()) cb->ResultadosHE = std::move(r);
}

}  // namespace cumplimiento
