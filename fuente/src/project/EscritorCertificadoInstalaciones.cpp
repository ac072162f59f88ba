// Thermal installations of the certificate: heating and cooling generators
// and hot-water installations, one entry per generator and unit.

#include <array>
#include <cstdint>

#include "engine/contabilidad/Ayudas.h"
#include "model/Edificio.h"
#include "model/RendimientoEstacional.h"
#include "project/EscritorCertificadoSecciones.h"

using platform::XmlNode;

namespace certificado {

namespace {

// Service kinds as bits, so one row can serve several kinds.
enum Servicio : std::uint8_t {
  // Each combined service has a bit of its own instead of the sum of its parts: ACSCal is 16, not
  // ACS | Cal. A row marked Cal therefore does not serve ACSCal unless it names it too. New values
  // must be powers of two that fit in eight bits.
  ACS = 1,
  Cal = 2,
  Ref = 4,
  CalRef = 8,
  ACSCal = 16,
  ACSCalRef = 32,  // the combined service of the three uses
};

// The text must match exactly. An unknown kind gives 0, which shares no bit with any row, so that
// service leaves no entry in the certificate.
std::uint8_t BitServicio(const std::string& tipo) {
  if (tipo == "ACS") return ACS;
  if (tipo == "Calefaccion") return Cal;
  if (tipo == "Refrigeracion") return Ref;
  if (tipo == "Calefaccion+Refrigeracion") return CalRef;
  if (tipo == "ACS+Calefaccion") return ACSCal;
  if (tipo == "ACS+Calefaccion+Refrigeracion") return ACSCalRef;
  return 0;
}

// Selects which fields of the installation Generador reads for an entry. A new value needs its
// case there, or the entry goes out with zero figures and electricity as its carrier.
enum class Entrada : std::uint8_t {
  Ninguna,
  Caldera,          // first boiler
  Caldera2,         // second boiler of a heat pump with boiler
  BombaCalor,       // heat pump, heating fields
  BombaFrio,        // heat pump, cooling fields
  EstacionalCalor,  // known seasonal efficiency: RendCalorEst
  EstacionalFrio,   // RendFrioEst
  EstacionalACS,    // RendACSEst
  Radiador,         // electric radiators
  Dedicada,         // heat pump dedicated to hot water
  Termo,            // electric water heater
};

// A row applies when its services include the service's bit and its selection text equals the
// installation's. Within each table a selection appears once, so at most one row can match.
struct Fila {
  std::uint8_t servicios;
  const char* seleccion;
  Entrada primera;
  const char* tipo;  // fixed Tipo of the first entry, where its kind has none of its own
  // This entry is written with an empty fixed type, so it has to be a kind that sets its own, as
  // Caldera2 does.
  Entrada segunda;
};

// Leaves out the combined service of three uses; the rows that serve it add ACSCalRef themselves.
constexpr std::uint8_t kRefrigerante = Ref | CalRef;

// clang-format off
constexpr Fila kCalefaccion[] = {
    {ACSCal | Cal,          "1 Caldera",                       Entrada::Caldera,         "",             Entrada::Ninguna},
    {ACSCal | Cal | CalRef | ACSCalRef,
                            "1 BC aire-agua",                  Entrada::BombaCalor,      "aire-agua",    Entrada::Ninguna},
    {ACSCal | Cal,          "1 BC aire-agua + 1 Caldera",      Entrada::BombaCalor,      "BC aire-agua", Entrada::Caldera2},
    {ACSCal,                "1 Caldera Mixta",                 Entrada::Caldera,         "",             Entrada::Ninguna},
    {ACSCal | Cal | CalRef, "Rend. estacional (agua)",         Entrada::EstacionalCalor, "agua",         Entrada::Ninguna},
    {Cal | CalRef,          "Rend. estacional (refrigerante)", Entrada::EstacionalCalor, "refrigerante", Entrada::Ninguna},
    {Cal | CalRef,          "Rend. estacional",                Entrada::EstacionalCalor, "refrigerante", Entrada::Ninguna},
    {ACSCalRef,             "Rend. estacional conocido",       Entrada::EstacionalCalor, "agua",         Entrada::Ninguna},
    {Cal,                   "Radiadores eléctricos",           Entrada::Radiador,        "Termo",        Entrada::Ninguna},
    {CalRef,                "Equipo de Ventana",               Entrada::BombaCalor,      "refrigerante", Entrada::Ninguna},
    {CalRef,                "Equipo Split",                    Entrada::BombaCalor,      "refrigerante", Entrada::Ninguna},
    {CalRef,                "Equipo Conductos",                Entrada::BombaCalor,      "refrigerante", Entrada::Ninguna},
    {CalRef,                "Equipo MultiSplit",               Entrada::BombaCalor,      "refrigerante", Entrada::Ninguna},
    {CalRef,                "Caudal refrigerante variable",    Entrada::BombaCalor,      "refrigerante", Entrada::Ninguna},
};

// A heat pump "1 BC aire-agua" of the combined service has a row in each of the three tables, so
// it is listed three times: here with its cooling fields, in the other two with its heating
// fields.
constexpr Fila kRefrigeracion[] = {
    {kRefrigerante,             "Equipo de Ventana",               Entrada::BombaFrio,      "refrigerante", Entrada::Ninguna},
    {kRefrigerante,             "Equipo Split",                    Entrada::BombaFrio,      "refrigerante", Entrada::Ninguna},
    {kRefrigerante,             "Equipo Conductos",                Entrada::BombaFrio,      "refrigerante", Entrada::Ninguna},
    {kRefrigerante,             "Equipo MultiSplit",               Entrada::BombaFrio,      "refrigerante", Entrada::Ninguna},
    {kRefrigerante,             "Caudal refrigerante variable",    Entrada::BombaFrio,      "refrigerante", Entrada::Ninguna},
    {kRefrigerante | ACSCalRef, "1 BC aire-agua",                  Entrada::BombaFrio,      "agua",         Entrada::Ninguna},
    {kRefrigerante,             "Rend. estacional (agua)",         Entrada::EstacionalFrio, "agua",         Entrada::Ninguna},
    {kRefrigerante,             "Rend. estacional (refrigerante)", Entrada::EstacionalFrio, "refrigerante", Entrada::Ninguna},
    {kRefrigerante,             "Rend. estacional",                Entrada::EstacionalFrio, "refrigerante", Entrada::Ninguna},
    {ACSCalRef,                 "Rend. estacional conocido",       Entrada::EstacionalFrio, "agua",         Entrada::Ninguna},
};

// The known seasonal efficiency depends on the service: hot water with heating reads the heating
// figure, while the combined service of three uses has a hot-water figure of its own.
constexpr Fila kACS[] = {
    {ACS | ACSCal,             "1 Caldera",                   Entrada::Caldera,         "",                Entrada::Ninguna},
    {ACS,                      "1 Calentador",                Entrada::Caldera,         "",                Entrada::Ninguna},
    {ACS,                      "1 BC aire-agua dedicada",     Entrada::Dedicada,        "dedicada",        Entrada::Ninguna},
    {ACS | ACSCal | ACSCalRef, "1 BC aire-agua",              Entrada::BombaCalor,      "aire-agua",       Entrada::Ninguna},
    {ACS,                      "1 Termo electrico",           Entrada::Termo,           "Termo",           Entrada::Ninguna},
    {ACS,                      "1 Interacumulador electrico", Entrada::Termo,           "Interacumulador", Entrada::Ninguna},
    {ACS | ACSCal,             "1 BC aire-agua + 1 Caldera",  Entrada::BombaCalor,      "BC aire-agua",    Entrada::Caldera2},
    {ACSCal,                   "1 Caldera Mixta",             Entrada::Caldera,         "",                Entrada::Ninguna},
    {ACSCal,                   "Rend. estacional (agua)",     Entrada::EstacionalCalor, "agua",            Entrada::Ninguna},
    {ACSCalRef,                "Rend. estacional conocido",   Entrada::EstacionalACS,   "agua",            Entrada::Ninguna},
};
// clang-format on

struct Pasada {
  const char* contenedor;
  const char* entrada;
  // Points at one of the tables above and carries no length, so numFilas must be taken from the
  // same table.
  const Fila* filas;
  std::size_t numFilas;
};

// The seasonal efficiency the reports print too; 0 without consumption.
double RendimientoLogrado(const Instalaciones& I) { return RendimientoEstacionalAnual(I).value_or(0.0f); }

// Output over electrical input, as 6 over 1.5 gives 4. An input of 0 gives 0 instead of an
// infinite efficiency.
double Cociente(float a, float b) { return b != 0 ? static_cast<double>(a) / b : 0.0; }

// Gathers the figures in local variables, each case overriding only what its kind knows, and then
// writes them in one fixed order shared by all kinds.
void Generador(XmlNode& contenedor, const char* nombreEntrada, const Instalaciones& I, Entrada tipoEntrada,
               const char* tipoFijo, const std::string& provincia) {
  // Electricity is the starting carrier; only the boilers and the seasonal kinds replace it.
  std::string nombre = I.Seleccion, tipo = tipoFijo, combustible = "Electricidad";
  double potencia = 0, nominal = 0, estacional = 0;
  switch (tipoEntrada) {
    // Leaves before the node is added, so a row without a second generator writes nothing for it.
    case Entrada::Ninguna: return;
    case Entrada::Caldera:
    case Entrada::Caldera2: {
      const bool segunda = tipoEntrada == Entrada::Caldera2;
      // Replaces the fixed type, which is why the boiler rows leave theirs empty. It must come
      // before the fuel is chosen, since that choice tests the type.
      tipo = segunda ? I.TipoGenerador2 : I.TipoGenerador1;
      potencia = segunda ? I.QcalorCaldera2 : I.QcalorCaldera1;
      nominal = segunda ? I.RendCalor2 : I.RendCalor1;
      // The figure belongs to the whole installation: a heat pump and the boiler that backs it up
      // are written with the same seasonal efficiency.
      estacional = RendimientoLogrado(I);
      // Biomass boilers keep their fuel in a field apart from the other fuels, for the first and
      // the second boiler alike.
      if (segunda)
        combustible = tipo == "Biomasa" ? I.CombCalorBio2 : I.CombCalor2;
      else
        combustible = tipo == "Biomasa" ? I.CombCalorBio1 : I.CombCalor1;
      break;
    }
    case Entrada::BombaCalor:
      potencia = I.QcalorBC1;
      nominal = Cociente(I.QcalorBC1, I.WeCalor1);
      estacional = RendimientoLogrado(I);
      break;
    case Entrada::BombaFrio:
      potencia = I.QFrioTot1;
      nominal = Cociente(I.QFrioTot1, I.WeFrio1);
      estacional = RendimientoLogrado(I);
      break;
    case Entrada::EstacionalCalor:
    case Entrada::EstacionalFrio:
    case Entrada::EstacionalACS:
      // One common name replaces the selection, which varies between tables and may carry the
      // medium in brackets; the medium goes in the type instead.
      nombre = "Rend. estacional";
      nominal = tipoEntrada == Entrada::EstacionalCalor  ? I.RendCalorEst
                : tipoEntrada == Entrada::EstacionalFrio ? I.RendFrioEst
                                                         : I.RendACSEst;
      // The known figure serves as both nominal and seasonal efficiency. No power is read for
      // these kinds, so it is written as 0.
      estacional = nominal;
      combustible = I.CombEst;
      break;
    case Entrada::Radiador:
      potencia = I.RadiadorElectrico;
      // An electric resistance turns all it consumes into heat, hence 1 for both efficiencies.
      nominal = estacional = 1;
      break;
    // Only the efficiency is read for this kind, so the power stays at 0.
    case Entrada::Dedicada: nominal = estacional = I.SCOP; break;
    case Entrada::Termo:
      potencia = I.QApoyoEquipo;
      nominal = estacional = 1;
      break;
  }
  XmlNode g = contenedor.addChild(nombreEntrada);
  Texto(g, "Nombre", nombre);
  Texto(g, "Tipo", tipo);
  Numero(g, "PotenciaNominal", potencia, 2);
  Numero(g, "RendimientoNominal", nominal, 2);
  Numero(g, "RendimientoEstacional", estacional, 2);
  // For electricity the province decides the name of the carrier; it has no effect on other fuels.
  Texto(g, "VectorEnergetico", VectorEnergeticoCertificado(combustible, provincia));
  Texto(g, "ModoDeObtencion", "Usuario");
}

}  // namespace

// Goes over all the services once per table, so one service can leave entries under heating,
// cooling and hot water. The order of the passes fixes the order of the containers.
void EscribeInstalacionesTermicas(XmlNode& raiz, const Contexto& c) {
  const Edificio& e = *c.edificio;
  XmlNode s = raiz.addChild("InstalacionesTermicas");
  const Pasada pasadas[] = {
      {"GeneradoresDeCalefaccion", "Generador", kCalefaccion, std::size(kCalefaccion)},
      {"GeneradoresDeRefrigeracion", "Generador", kRefrigeracion, std::size(kRefrigeracion)},
      {"InstalacionesACS", "Instalacion", kACS, std::size(kACS)},
  };
  const int n = e.NumSistemasResidenciales();
  for (const Pasada& p : pasadas) {
    // The container is opened with its first entry: the schema has no empty one.
    XmlNode contenedor;
    for (int i = 0; i < n; ++i) {
      const SistemaResidencial& sistema = *e.GetSistemaResidencial(i);
      // Must come before the first installation is fetched below. Only that first one is written
      // for each service.
      if (sistema.NumInstalaciones() == 0) continue;
      const std::uint8_t bit = BitServicio(sistema.GetTipo());
      const Instalaciones& I = *sistema.GetInstalacion(0);
      for (std::size_t f = 0; f < p.numFilas; ++f) {
        const Fila& fila = p.filas[f];
        if ((fila.servicios & bit) == 0 || I.Seleccion != fila.seleccion) continue;
        // Units are written one by one, not as a quantity: 2 units of a heat pump with boiler give
        // four entries, pump, boiler, pump, boiler. With 0 units nothing is written.
        for (int unidad = 0; unidad < I.NEquipos; ++unidad) {
          // Opened once per pass and then shared by later services. It cannot stay empty, since
          // the first entry of every row is a real kind.
          if (contenedor.isEmpty()) contenedor = s.addChild(p.contenedor);
          Generador(contenedor, p.entrada, I, fila.primera, fila.tipo, c.localizacion.Provincia);
          Generador(contenedor, p.entrada, I, fila.segunda, "", c.localizacion.Provincia);
        }
        break;
      }
    }
  }
}

// Uses 0 to 2 are the residential ones and get no lighting section at all. For the rest the whole
// building is declared as a single space, with the figures that the accounting derives from the
// general data and the area.
void EscribeInstalacionesIluminacion(XmlNode& raiz, const Contexto& c) {
  if (c.datos.Tipologia_edificio < 3) return;
  const auto i = engine::contabilidad::IluminacionInstalada(c.datos, c.superficie);
  XmlNode s = raiz.addChild("InstalacionesIluminacion");
  Numero(s, "PotenciaTotalInstalada", i.potenciaTotal, 2);
  XmlNode espacio = s.addChild("Espacio");
  Texto(espacio, "Nombre", "Edificio");
  Numero(espacio, "PotenciaInstalada", i.potencia, 2);
  Numero(espacio, "VEEI", i.veei, 2);
  Numero(espacio, "IluminanciaMedia", i.iluminancia, 2);
  Texto(espacio, "ModoDeObtencion", i.modo);
}

}  // namespace certificado
