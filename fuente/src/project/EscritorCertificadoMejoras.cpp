// Improvement measures and the certifier's visits of the certificate.

#include <algorithm>

#include "engine/contabilidad/Indicadores.h"
#include "engine/contabilidad/Letras.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Text.h"
#include "project/EscritorCertificadoSecciones.h"
#include "project/EscritorProyecto.h"

using platform::XmlNode;

namespace certificado {

namespace {

std::string Escapa(std::string_view texto) {
  std::string r;
  for (char ch : platform::toUtf8(texto)) {
    switch (ch) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&apos;"; break;
      default: r += ch;
    }
  }
  return r;
}

// Ten note lines as a small HTML fragment: the first line always, the others
// when not empty, each closed by a line break.
std::string Bloque(const std::array<std::string, 30>& notas, int grupo, const char* trasLinea) {
  const std::size_t primera = static_cast<std::size_t>(grupo) * 10;
  std::string b = Escapa(notas[primera]) + "<br>";
  for (std::size_t i = primera + 1; i < primera + 10; ++i)
    if (!notas[i].empty()) b += Escapa(notas[i]) + trasLinea + "<br>";
  return b;
}

}  // namespace

void EscribeMedidasDeMejora(XmlNode& raiz, const Contexto& c) {
  const EstudioModificaciones& e = c.estudio;
  XmlNode s;
  int contador = 0;
  const std::uint64_t huella = c.edificio ? HuellaEdificio(*c.estado, *c.edificio) : 0;
  // Results the study stored for an earlier state of the building are not this building's.
  const auto desfasada = [&](std::size_t k) {
    const std::uint64_t h = HuellaDeRanura(e, static_cast<int>(k));
    return h != 0 && (h != huella || HuellaDeRanura(e, 1) != huella);
  };
  const bool terciario = c.datos.EsTerciario();
  const auto indicadores = engine::contabilidad::IndicadoresDe(c.bc, terciario);
  for (int r = 2; r <= 285; ++r) {
    const auto k = static_cast<std::size_t>(r);
    if (e.MejoraSeleccionada[k] != 1 || !(e.DemandaTotal[k] > 0) || desfasada(k)) continue;
    ++contador;
    if (contador == 1) s = raiz.addChild("MedidasDeMejora");
    XmlNode m = s.addChild("Medida");
    Texto(m, "Nombre", "Mejora " + NumeroCertificado(contador, 0) + " : " + MedidasMejoraEstandar(r));
    m.addChild("Descripcion").addCdata(contador <= 3 ? Bloque(c.estado->NotasMejoras, contador - 1, " ") : "");
    Texto(m, "CosteEstimado", NumeroCertificado(e.PrecioMejora[k], 2) + " euros");
    // A payback left at 0 (or empty) was not given: no "0.00 años".
    Texto(m, "OtrosDatos",
          e.AmortMejora[k] > 0 ? "Plazo de amortización estimado " + NumeroCertificado(e.AmortMejora[k], 2) + " años"
                               : std::string("Plazo de amortización no indicado"));

    XmlNode demanda = m.addChild("Demanda");
    Numero(demanda, "Global", e.DemandaTotal[k], 2);
    // Signed, as the reports print it: a measure that makes things worse is no saving of 0.
    Numero(demanda, "GlobalDiferenciaSituacionInicial", DiferenciaSituacionInicial(e.DemandaTotal, r), 2);
    Numero(demanda, "Calefaccion", e.DemandaCale[k], 2);
    Numero(demanda, "Refrigeracion", e.DemandaRef[k], 2);
    XmlNode letrasDemanda = m.addChild("CalificacionDemanda");
    LetraOpcional(letrasDemanda, "Calefaccion", e.LetraDemandaCale[k]);
    LetraOpcional(letrasDemanda, "Refrigeracion", LetraRefrigeracion(e.LetraDemandaRef[k]));
    // What the building buys, on the basis of the building's own EnergiaFinalVectores.
    XmlNode energiaFinal = m.addChild("EnergiaFinal");
    Numero(energiaFinal, "Global", e.EnergiaFinalTotal[k], 2);
    Numero(energiaFinal, "Calefaccion", e.EnergiaFinalCal[k], 2);
    Numero(energiaFinal, "Refrigeracion", e.EnergiaFinalRef[k], 2);
    Numero(energiaFinal, "ACS", e.EnergiaFinalACS[k], 2);
    if (terciario)
      Numero(energiaFinal, "Iluminacion",
             IluminacionDeRanura(e.EnergiaFinalTotal, e.EnergiaFinalCal, e.EnergiaFinalRef, e.EnergiaFinalACS, r), 2);

    const struct {
      const char* valores;
      const char* letras;
      const EstudioModificaciones::Numeros *global, *cal, *ref, *acs;
      const EstudioModificaciones::Textos *lGlobal, *lCal, *lRef, *lACS;
      float referencia;  // of lighting, for its letter
    } bloques[] = {
        {"EnergiaPrimariaNoRenovable", "CalificacionEnergiaPrimariaNoRenovable", &e.EnergiaPrimariaTotal,
         &e.EnergiaPrimariaCal, &e.EnergiaPrimariaRef, &e.EnergiaPrimariaACS, &e.LetraEnergiaPrimariaTotal,
         &e.LetraEnergiaPrimariaCal, &e.LetraEnergiaPrimariaRef, &e.LetraEnergiaPrimariaACS,
         indicadores.primariaReferencia.iluminacion},
        {"EmisionesCO2", "CalificacionEmisionesCO2", &e.EmisionesTotal, &e.EmisionesCal, &e.EmisionesRef,
         &e.EmisionesACS, &e.LetraEmisionesTotal, &e.LetraEmisionesCal, &e.LetraEmisionesRef, &e.LetraEmisionesACS,
         indicadores.emisionesReferencia.iluminacion},
    };
    for (const auto& b : bloques) {
      XmlNode v = m.addChild(b.valores);
      Numero(v, "Global", (*b.global)[k], 2);
      Numero(v, "GlobalDiferenciaSituacionInicial", DiferenciaSituacionInicial(*b.global, r), 2);
      Numero(v, "Calefaccion", (*b.cal)[k], 2);
      Numero(v, "Refrigeracion", (*b.ref)[k], 2);
      Numero(v, "ACS", (*b.acs)[k], 2);
      // Lighting, so that the services add up to the global.
      const double iluminacion = IluminacionDeRanura(*b.global, *b.cal, *b.ref, *b.acs, r);
      if (terciario) Numero(v, "Iluminacion", iluminacion, 2);
      XmlNode l = m.addChild(b.letras);
      Texto(l, "Global", (*b.lGlobal)[k]);
      LetraOpcional(l, "Calefaccion", (*b.lCal)[k]);
      LetraOpcional(l, "Refrigeracion", LetraRefrigeracion((*b.lRef)[k]));
      LetraOpcional(l, "ACS", (*b.lACS)[k]);
      if (terciario)
        LetraOpcional(l, "Iluminacion",
                      engine::contabilidad::LetraFrenteAReferencia(static_cast<float>(iluminacion), b.referencia));
    }
  }
}

void EscribePruebasComprobaciones(XmlNode& raiz, const Contexto& c) {
  XmlNode s = raiz.addChild("PruebasComprobacionesInspecciones");
  const int visitas = 1 + (c.datos.VisitasAdicionales > 0 ? 1 : 0) + (c.datos.VisitasAdicionales > 1 ? 1 : 0);
  for (int v = 0; v < visitas; ++v) {
    XmlNode visita = s.addChild("Visita");
    // A visit whose date was never entered has no date: none is made up.
    Texto(visita, "FechaVisita", FechaCertificado(c.datos.FechaVisita[static_cast<std::size_t>(v)]));
    // The visit's lines with their breaks and nothing else; a visit without text has none.
    const auto primera = c.estado->NotasVisitas.begin() + 10 * v;
    const bool texto = std::any_of(primera, primera + 10, [](const std::string& l) { return !l.empty(); });
    visita.addChild("Datos").addCdata(texto ? Bloque(c.estado->NotasVisitas, v, "") : "");
  }
}

}  // namespace certificado
