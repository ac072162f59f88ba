// Every installation the systems window offers, made as the window makes it (the creation
// button and the panel's defaults, certified straight away) and as the core makes it with
// no panel, certified in each winter zone and a Canary one for a house, a block and an
// office: no negative or missing energy, delivered + unmet = demand, bought energy within
// the generator's physics, nothing that is not a number.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Uequipos_paneles_apoyo.h"
#include "engine/calculo.h"
#include "engine/instalaciones/InstalacionHora.h"
#include "model/BaseCalculo.h"
#include "model/Edificio.h"
#include "project/LectorProyecto.h"
#include "results/Certificacion.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/ValoresDefecto.h"

namespace pruebas {
namespace {

namespace M = MensualBC;
namespace R = ResultadoBC;

struct Zona {
  const char* zona;
  const char* provincia;
  const char* ciudad;
  int altitud;
};
// A zone of each winter letter, the first one Canary.
constexpr Zona kZonas[] = {{"alfa3c", "Las Palmas", "Las Palmas de Gran Canaria", 8},
                           {"A3", "Cádiz", "Cádiz", 11},
                           {"B4", "Sevilla", "Sevilla", 9},
                           {"C2", "Barcelona", "Barcelona", 12},
                           {"D3", "Madrid", "Madrid", 657},
                           {"E1", "Burgos", "Burgos", 861}};

// The kinds the creation button offers, in the kind group's order.
constexpr const char* kTipos[] = {kCaleRefri, kRefri, kCale, kACS, kMixto};
constexpr int BotonTipo(std::string_view t) {
  for (int i = 0; i < 5; ++i)
    if (t == kTipos[i]) return i;
  return -1;
}

struct Uso {
  const char* fixture;
  const char* tipologia;  // of the installations
};

// Final energy of carrier `c` for service 0 hot water, 1 heating, 2 cooling, with the
// electricity of pumps and fans in the electric arrays.
int Portador(int c, int servicio) {
  namespace I = engine::instalaciones;
  if (c == 0) return servicio == 0 ? M::ElecACS : servicio == 1 ? M::ElecCalefaccion : M::ElecRefrigeracion;
  return I::ArrayPortador(static_cast<I::Portador>(c), servicio);
}

// The window, on the program's full capitals table, with the fixture open.
struct Barrido {
  VentanaPrueba v;
  explicit Barrido(const char* fixture) {
    namespace fs = std::filesystem;
    fs::copy_file(programa() / "database" / "Capitales.xml", v.programa.carpeta() / "database" / "Capitales.xml",
                  fs::copy_options::overwrite_existing);
    EstadoPrograma& estado = v.form->Estado();
    EXPECT_TRUE(lector::AbreProyecto(estado, fixtures() / "edificios" / (std::string(fixture) + ".xml")).abierto);
  }
  Edificio& Activo() { return *v.form->Estado().EdificioActivo(); }

  void PonZona(const Zona& z) {
    Localizacion l = Activo().GetLocalizacion();
    l.zona_temperatura = z.zona;
    l.Provincia = z.provincia;
    l.Ciudad = z.ciudad;
    l.asnm = z.altitud;
    Activo().SetLocalizacion(l);
    while (Activo().NumSistemasResidenciales() > 0) Activo().BorraSistemaResidencial(0);
  }

  // The same service as the core makes it: the tree's creation and the defaults of the
  // configuration, with no panel behind it.
  void CreaNucleo(const char* tipo, const char* tipologia, const char* configuracion) {
    const float area = Activo().GetRecinto(0)->Suelo_habitable_m2;
    const float acs = sistemas::TieneACS(tipo) ? area : 0, cal = sistemas::TieneCalefaccion(tipo) ? area : 0,
                frio = sistemas::TieneRefrigeracion(tipo) ? area : 0;
    Instalaciones inst = Instalaciones::CreaDefecto(tipo, tipologia);
    inst.Seleccion = inst.Configuracion = configuracion;
    inst.NEquipos = 1;
    sistemas::RellenaValoresDefecto(Activo(), inst, "Crear", configuracion);
    auto* s = new SistemaResidencial("S", acs, cal, frio, tipo);
    s->AnadeInstalacion(inst);
    Activo().AnadeSistemaResidencial(s);
  }

  // One service through the creation button, its panel stored as the user leaves it.
  // False when the window refused to create it.
  bool Crea(const char* tipo, const char* tipologia, const char* configuracion) {
    VentanaEquipos u(v);
    u.w->TSEquiposShow();
    const int antes = Activo().NumSistemasResidenciales();
    u.w->RGTipoServicioItems->button(BotonTipo(tipo))->click();
    u.w->RGTipologiaInstalacionItems->button(std::string(tipologia) == kCentralizada ? 0 : 1)->click();
    const int i = u.w->CBRaiz->findText(QString::fromUtf8(configuracion));
    EXPECT_GE(i, 0) << configuracion;
    u.w->CBRaiz->setCurrentIndex(i);
    u.w->BitBtn3->click();
    if (Activo().NumSistemasResidenciales() == antes) return false;
    return true;
  }
};

std::string Describe(const char* tipo, const char* conf, const Uso& uso, const Zona& z) {
  std::ostringstream o;
  o << tipo << " / " << conf << " / " << uso.fixture << " " << uso.tipologia << " / " << z.zona;
  return o.str();
}

// Sum of the months of an array (the year as the months give it).
float Ano(const BaseCalculo& bc, int a) {
  float s = 0;
  for (std::size_t m = 1; m <= 12; ++m) s += bc.Mes(a)[m];
  return s;
}

void CompruebaInvariantes(const Edificio& e, const BaseCalculo& bc, const std::string& caso) {
  // Nothing that is not a number anywhere in the record.
  for (int a = 0; a < M::NumMensuales; ++a)
    for (std::size_t m = 0; m <= 12; ++m)
      ASSERT_TRUE(std::isfinite(bc.Mes(a)[m])) << caso << ": monthly array " << a << " month " << m;
  for (std::size_t k = 0; k < bc.OtrosResultados.size(); ++k)
    ASSERT_TRUE(std::isfinite(bc.OtrosResultados[k])) << caso << ": result " << k;
  for (std::size_t k = 0; k < bc.ValoresReferencia.size(); ++k)
    ASSERT_TRUE(std::isfinite(bc.ValoresReferencia[k])) << caso << ": reference value " << k;

  // No negative energy, month by month.
  const float tol = 1e-3f;
  for (int c = 0; c < engine::instalaciones::NumPortadores; ++c)
    for (int servicio = 0; servicio < 3; ++servicio)
      for (std::size_t m = 1; m <= 12; ++m) {
        EXPECT_GE(bc.Mes(Portador(c, servicio))[m], -tol) << caso << ": carrier " << c << " service " << servicio;
      }
  for (int a :
       {M::DefectoACS, M::DefectoCalefaccion, M::DefectoRefrigeracion, M::MedioAmbienteACS, M::MedioAmbienteCalefaccion,
        M::MedioAmbienteRefrigeracion, M::EnergiaCaptada, M::EPNoRACS, M::EPNoRCalefaccion, M::EPNoRRefrigeracion,
        M::ElecBombasACS, M::ElecBombasCalefaccion, M::ElecBombasRefrigeracion})
    for (std::size_t m = 1; m <= 12; ++m) {
      EXPECT_GE(bc.Mes(a)[m], -tol) << caso << ": array " << a << " month " << m;
    }

  // Delivered + unmet = demand, for each service (kWh a year).
  struct Servicio {
    const char* nombre;
    int demanda, defecto, atendida;
    float rendimiento, signo;
    int final_;  // index of the service in the carriers
  };
  const Servicio servicios[] = {
      {"ACS", M::DemandaACS, M::DefectoACS, R::ACSAtendida, bc.RendimientoDefectoACS, 1, 0},
      {"Calefaccion", M::DemandaCalefaccion, M::DefectoCalefaccion, R::CalefaccionAtendida,
       bc.RendimientoDefectoCalefaccion, -1, 1},
      {"Refrigeracion", M::DemandaRefrigeracion, M::DefectoRefrigeracion, R::RefrigeracionAtendida,
       bc.RendimientoDefectoRefrigeracion, 1, 2},
  };
  // The demands are per m2 of the zones; the dispatch counts kWh.
  double area = 0;
  for (int z = 0; z < e.NumRecintos(); ++z) area += e.GetRecinto(z)->Suelo_habitable_m2;
  const DatosGenerales dg = e.GetDatosGenerales();
  const std::string zona = e.GetLocalizacion().zona_temperatura;
  // A residential certification in these zones books no cooling at all.
  const bool sinRefrigeracion = (zona == "E1" || zona == "D1" || zona == "C1") && dg.Tipologia_edificio < 3;
  for (const Servicio& s : servicios) {
    if (sinRefrigeracion && s.final_ == 2) continue;
    const double demanda = s.signo * Ano(bc, s.demanda) * area;
    const double noCubierta = Ano(bc, s.defecto) * s.rendimiento;
    const double atendida = bc.OtrosResultados[static_cast<std::size_t>(s.atendida)];
    EXPECT_GE(atendida, -tol) << caso << ": " << s.nombre << " delivered";
    EXPECT_NEAR(atendida + noCubierta, demanda, 0.5 + 2e-3 * std::abs(demanda))
        << caso << ": " << s.nombre << " delivered " << atendida << " + unmet " << noCubierta << " vs demand";
    // What a service delivered was bought in some carrier.
    double comprada = 0;
    for (int c = 0; c < engine::instalaciones::NumPortadores; ++c) comprada += Ano(bc, Portador(c, s.final_));
    if (atendida > 0.01 * std::max(demanda, 1.0) && atendida > 10) {
      EXPECT_GT(comprada, 0) << caso << ": " << s.nombre << " delivered " << atendida << " with nothing bought";
    }
  }

  // Each installation within its generator's physics.
  for (int k = 0; k < e.NumSistemasResidenciales(); ++k) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(k);
    for (int j = 0; j < s.NumInstalaciones(); ++j) {
      const Instalaciones& i = *s.GetInstalacion(j);
      for (std::size_t t = 0; t < i.TotalesAnuales.size(); ++t) {
        const float consumo = i.TotalesAnuales[t][0], calor = i.TotalesAnuales[t][1];
        EXPECT_TRUE(std::isfinite(consumo) && std::isfinite(calor)) << caso << ": totals " << t;
        EXPECT_GE(consumo, -tol) << caso << ": consumption of totals " << t;
        EXPECT_GE(calor, -tol) << caso << ": heat of totals " << t;
        if (calor > 10) {
          // A boiler delivers at most its efficiency on the lower heating value times the part-load
          // factor of its curve (a condensing boiler's reaches 1.0914 at no load); anything else is
          // a heat pump, an electric heater or a seasonal figure, within a COP of 8.
          const bool segunda = t == TotalInstalacion::ACSGen2 || t == TotalInstalacion::CalGen2;
          const bool caldera = segunda || i.Seleccion == "1 Caldera" || i.Seleccion == "1 Calentador" ||
                               i.Seleccion == "1 Caldera Mixta";
          const float tope = caldera ? (segunda ? i.RendCalor2 : i.RendCalor1) * 1.0914f * 1.001f : 8.0f;
          EXPECT_GT(consumo, 0) << caso << ": totals " << t << " deliver " << calor << " for nothing";
          EXPECT_LE(calor, tope * consumo) << caso << ": totals " << t << " heat " << calor << " for " << consumo;
        }
      }
    }
  }
}

void Barre(const Uso& uso, const char* tipo, bool nucleo) {
  Barrido b(uso.fixture);
  const bool conACS = sistemas::TieneACS(tipo);
  const auto opciones = sistemas::OpcionesGenerador(uso.tipologia, tipo);
  ASSERT_FALSE(opciones.empty());
  for (const Zona& z : kZonas) {
    for (std::string_view o : opciones) {
      const std::string conf(o);
      const std::string caso = Describe(tipo, conf.c_str(), uso, z);
      SCOPED_TRACE(caso);
      b.PonZona(z);
      b.v.rec.messages.clear();
      // A service with hot water beside a space service, as the window requires one.
      if (nucleo) {
        if (!conACS) b.CreaNucleo(kACS, kIndividual, "1 Termo electrico");
        b.CreaNucleo(tipo, uso.tipologia, conf.c_str());
      } else if (!conACS) {
        ASSERT_TRUE(b.Crea(kACS, kIndividual, "1 Termo electrico")) << caso;
      }
      if (!nucleo && !b.Crea(tipo, uso.tipologia, conf.c_str())) {
        ADD_FAILURE() << caso << ": the window did not create it"
                      << (b.v.rec.messages.empty() ? std::string() : ": " + b.v.rec.messages.front().text);
        continue;
      }
      b.v.rec.messages.clear();
      EstadoPrograma& estado = b.v.form->Estado();
      const resultados::ResultadoCertificacion r = resultados::Certifica(estado);
      std::string mensajes;
      for (const engine::Mensaje& m : r.mensajes) mensajes += " | " + m.texto;
      for (const auto& m : b.v.rec.messages) mensajes += " | " + m.text;
      if (r.abortado) {
        ADD_FAILURE() << caso << ": refused:" << mensajes;
        continue;
      }
      CompruebaInvariantes(b.Activo(), b.Activo().GetCalculo()->GetBaseCalculo(), caso);
    }
  }
}

const Uso kUsos[] = {
    {"casa_D3", kIndividual}, {"bloque_B4", kCentralizada}, {"oficina_C2", kCentralizada}, {"oficina_C2", kIndividual}};

// Use, kind, and whether the service is made by the core alone (the creation and the
// defaults with no panel behind them) or through the window.
using Parametros = std::tuple<int, int, bool>;
class BarridoInstalaciones : public ::testing::TestWithParam<Parametros> {};

TEST_P(BarridoInstalaciones, CadaConfiguracionCorreYCuadra) {
  const auto& [u, t, nucleo] = GetParam();
  Barre(kUsos[u], kTipos[t], nucleo);
}

std::string NombreCaso(const ::testing::TestParamInfo<Parametros>& info) {
  const Uso& u = kUsos[std::get<0>(info.param)];
  std::string n = std::string(u.fixture) + "_" + (std::string(u.tipologia) == kCentralizada ? "Central" : "Indiv") +
                  "_" + kTipos[std::get<1>(info.param)] + (std::get<2>(info.param) ? "_nucleo" : "_ventana");
  for (char& c : n)
    if (c == '+' || c == ' ' || c == '/') c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(UsosYTipos, BarridoInstalaciones,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Range(0, 5), ::testing::Bool()),
                         NombreCaso);

}  // namespace
}  // namespace pruebas
