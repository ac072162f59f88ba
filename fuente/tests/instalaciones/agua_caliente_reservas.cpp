// No demand left unbooked: every hot-water input either runs as entered, with what the
// installation does not deliver booked to the default system, or is refused before the
// run naming the installation and the entry. And the fixture buildings take the paths a
// real project takes: tanks that lose heat, collectors that deliver, no service without
// final energy while it has demand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>

#include "EdificioAbierto.h"
#include "platform/RecordingDialog.h"

namespace {

namespace M = MensualBC;

struct Abierto : pruebas_instalaciones::Abierto {
  using pruebas_instalaciones::Abierto::Abierto;
  float Ano(int n) {
    float s = 0;
    for (int m = 1; m <= 12; ++m) s += base().Mes(n)[static_cast<std::size_t>(m)];
    return s;
  }
  std::string Mensajes() {
    std::string t;
    for (const auto& m : calc().UltimoResultado().mensajes) t += m.texto + "\n";
    return t;
  }
  Instalaciones& Inst(int servicio) { return *edificio().GetSistemaResidencial(servicio)->GetInstalacion(0); }
  void General(const std::function<void(DatosGenerales&)>& f) {
    DatosGenerales d = edificio().GetDatosGenerales();
    f(d);
    edificio().SetDatosGenerales(d);
  }
};

struct Caso {
  const char* nombre;
  const char* edificio;
  std::function<void(Abierto&)> cambia;
  // Refused: the texts the message holds (the installation and the entry); empty: simulated.
  std::vector<const char*> rechazo;
};

TEST(AguaCaliente, CadaEntradaSeSimulaOSeRechazaConSuMotivo) {
  const auto casa = [](Abierto& a) -> Instalaciones& { return a.Inst(0); };
  const Caso casos[] = {
      {"serpentín de área 0",
       "casa_D3",
       [&](Abierto& a) { casa(a).AintermbD = 0; },
       {"La instalación 1 del servicio \"Caldera\"", "área del serpentín del depósito"}},
      {"distribución de otro panel",
       "casa_D3",
       [&](Abierto& a) { casa(a).Distribucion = "Interacumu+lado_solar"; },
       {"La instalación 1 del servicio \"Caldera\"", "Distribución", "Interacumu+lado_solar"}},
      {"depósito con intercambiador sin eficiencia",
       "casa_D3",
       [&](Abierto& a) { casa(a).Distribucion = "Depósito"; },
       {"La instalación 1 del servicio \"Caldera\"", "eficiencia del intercambiador"}},
      {"depósito sin alimentación",
       "casa_D3",
       [&](Abierto& a) { casa(a).Alimentacion.clear(); },
       {"La instalación 1 del servicio \"Caldera\"", "Alimentación"}},
      {"termo sin alimentación",
       "oficina_C2",
       [](Abierto& a) { a.Inst(1).Alimentacion4.clear(); },
       {"La instalación 1 del servicio \"Termo\"", "Alimentación"}},
      {"serpentín solar de área 0",
       "bloque_B4",
       [](Abierto& a) { a.General([](DatosGenerales& d) { d.Area_Serp_ST = 0; }); },
       {"La instalación 1 del servicio \"Bomba de calor y ACS solar\"", "serpentín del depósito solar"}},
      {"intercambiador solar sin eficiencia",
       "bloque_B4",
       [](Abierto& a) {
         a.Inst(0).Alimentacion = "Directo solar intercambiador";
         a.General([](DatosGenerales& d) { d.Efi_Inter_ST = 0; });
       },
       {"La instalación 1 del servicio \"Bomba de calor y ACS solar\"", "eficiencia del intercambiador solar"}},
      {"termo de resistencia 0 kW", "oficina_C2", [](Abierto& a) { a.Inst(1).QApoyoEquipo = 0; }, {}},
      {"depósito tal cual", "casa_D3", [](Abierto&) {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    platform::RecordingDialog rec;
    Abierto a(c.edificio);
    c.cambia(a);
    const bool hecho = a.Calcula();
    if (!c.rechazo.empty()) {
      EXPECT_FALSE(hecho);
      const std::string m = a.Mensajes();
      for (const char* t : c.rechazo) EXPECT_NE(m.find(t), std::string::npos) << m;
      continue;
    }
    ASSERT_TRUE(hecho) << a.Mensajes();
    // Whatever the installation does not deliver is the default system's.
    const float demanda = a.Ano(M::DemandaACS) * a.edificio().GetRecinto(0)->Suelo_habitable_m2;
    EXPECT_GT(demanda, 0.0f);
    if (std::string(c.nombre) == "termo de resistencia 0 kW") {
      // Nothing heats the tank: at least the heat from the mains to the minimum is unmet.
      EXPECT_GT(a.Ano(M::DefectoACS), 0.5f * demanda);
      EXPECT_NE(a.Mensajes().find("temperatura mínima"), std::string::npos);
    }
  }
}

// The three fixtures as a certifier enters them.
TEST(AguaCaliente, LosEdificiosDePruebaTomanLosCaminosReales) {
  {
    Abierto casa("casa_D3");
    ASSERT_TRUE(casa.Calcula()) << casa.Mensajes();
    EXPECT_GT(std::fabs(casa.Ano(M::PerdidasDepositoACS)), 10.0f);  // the 150 l tank loses heat
    EXPECT_GT(casa.edificio().GetConstruccion().U_L_Puentes_forjados, 0.0f);
  }
  {
    Abierto bloque("bloque_B4");
    ASSERT_TRUE(bloque.Calcula()) << bloque.Mensajes();
    EXPECT_GT(bloque.Ano(M::EnergiaCaptada), 1000.0f);  // 16 m2 of collectors in Sevilla
    EXPECT_GT(std::fabs(bloque.Ano(M::PerdidasDepositoSolar)), 0.0f);
    // The hourly photovoltaic series adds up to the year's production.
    const auto& asf = bloque.edificio().GetRecinto(0)->ASF;
    ASSERT_GE(asf.size(), 8761u);
    const double suma = std::accumulate(asf.begin() + 1, asf.begin() + 8761, 0.0);
    EXPECT_GT(suma, 1000.0);
    EXPECT_NEAR(suma, bloque.Ano(M::ProduccionFV), 1e-4 * suma);
  }
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    Abierto a(nombre);
    ASSERT_TRUE(a.Calcula()) << nombre;
    struct Servicio {
      int demanda, final;
    };
    for (const Servicio s :
         {Servicio{M::DemandaACS, M::EFinalACS}, Servicio{M::DemandaCalefaccion, M::EFinalCalefaccion},
          Servicio{M::DemandaRefrigeracion, M::EFinalRefrigeracion}})
      if (std::fabs(a.Ano(s.demanda)) > 0.1f) {
        EXPECT_GT(a.Ano(s.final), 0.0f) << nombre << " " << s.demanda;
      }
  }
}

}  // namespace
