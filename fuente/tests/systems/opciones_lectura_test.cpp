// Every text the systems window and its defaults store in an installation is one the
// project reader accepts: no project the program wrote is ever warned about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ExpressSistemas.h"
#include "dominio/OpcionesInstalacion.h"
#include "model/Edificio.h"
#include "platform/RecordingDialog.h"
#include "project/LectorProyectoSecciones.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/PanelesServicio.h"
#include "systems/ValoresDefecto.h"

namespace {

using Campo = std::string CamposInstalacion::*;

// The reader's check on one installation: nothing told, nothing changed.
void Admitida(const std::string& tipo, const Instalaciones& i, const std::string& que) {
  Instalaciones leida = i;
  lector::Avisos avisos;
  lector::ValidaInstalacion(tipo, Instalaciones::CreaDefecto(tipo), leida, avisos);
  EXPECT_TRUE(avisos.empty()) << tipo << ", " << que << ": " << (avisos.empty() ? "" : avisos[0]);
  EXPECT_TRUE(leida == i) << tipo << ", " << que;
}

// What a panel's choice may store: its items, or the lists the window fills in.
std::vector<std::string_view> Items(const sistemas::EnlaceLista& l) {
  std::vector<std::string_view> r(l.items.begin(), l.items.end());
  if (r.empty() && l.campo == &CamposInstalacion::Emisor)
    for (auto lista :
         {opciones::EmisoresCalefaccion(false), opciones::EmisoresAire(false), opciones::EmisoresUnidadInterior(false)})
      r.insert(r.end(), lista.begin(), lista.end());
  return r;
}

TEST(OpcionesInstalacion, EveryTextTheWindowStoresReadsWithoutAMessage) {
  platform::RecordingDialog rec;
  Edificio e;
  e.GetRecinto(0)->Suelo_habitable_m2 = 100;
  const Campo controles[] = {&CamposInstalacion::controlSBZ,  &CamposInstalacion::controlGEN1,
                             &CamposInstalacion::controlGEN2, &CamposInstalacion::controlDEP,
                             &CamposInstalacion::controlINT,  &CamposInstalacion::controlRET};
  int vistas = 0;
  for (std::string_view t : sistemas::TiposServicio()) {
    const std::string tipo(t);
    const sistemas::PanelServicio* panel = sistemas::PanelDe(tipo);
    ASSERT_NE(panel, nullptr) << tipo;
    for (std::string_view tipologia : opciones::kTipologias)
      for (std::string_view conf : sistemas::OpcionesGenerador(tipologia, tipo)) {
        // The installation as the window creates it.
        Instalaciones i = Instalaciones::CreaDefecto(tipo, std::string(tipologia));
        i.TipoServicio = tipo;
        sistemas::RellenaValoresDefecto(e, i, "Crear", std::string(conf));
        ASSERT_EQ(i.Seleccion, conf);
        Admitida(tipo, i, "creada como " + std::string(conf));
        // Then every item of every choice of its panel.
        for (const sistemas::EnlaceLista& l : panel->listas) {
          if (!l.campo || l.campo == &CamposInstalacion::Seleccion) continue;
          for (std::string_view item : Items(l)) {
            Instalaciones j = i;
            j.*l.campo = std::string(item);
            Admitida(tipo, j, std::string(l.control) + " '" + std::string(item) + "'");
            ++vistas;
          }
        }
        for (const Campo c : controles)
          for (std::string_view control : opciones::kControlesBomba) {
            Instalaciones j = i;
            j.*c = std::string(control);
            Admitida(tipo, j, "bomba '" + std::string(control) + "'");
          }
      }
  }
  EXPECT_GT(vistas, 100);
}

// The express wizard's hot-water service, for every generator its list offers.
TEST(OpcionesInstalacion, TheExpressServiceReadsWithoutAMessage) {
  platform::RecordingDialog rec;
  for (const char* uso : {"Vivienda Unifamiliar", "Edificios en Bloque"})
    for (const bool individual : {true, false})
      for (const std::string& item : ListaSistemasExpress(uso, individual).items) {
        Edificio e;
        Ventilacion v = e.GetVentilacion();
        v.Tipologias[0].N_viviendas = 1;
        e.SetVentilacion(v);
        e.GetRecinto(0)->Suelo_habitable_m2 = 100;
        ASSERT_TRUE(CreaSistemasExpress(e, {item, uso, individual, "100"})) << item;
        const SistemaResidencial& s = *e.GetSistemaResidencial(e.NumSistemasResidenciales() - 1);
        Admitida(s.GetTipo(), *s.GetInstalacion(0), "asistente, " + item);
      }
}

}  // namespace

namespace {

// The stored kinds keep their spelling in files and comparisons; what shows them is spelt.
TEST(OpcionesInstalacion, CadaTipoGuardadoSeMuestraConSusTildes) {
  const std::pair<const char*, const char*> casos[] = {
      {"Calefaccion", "Calefacción"},
      {"ACS+Calefaccion+Refrigeracion", "ACS+Calefacción+Refrigeración"},
      {"Calefac+Refrigeracion", "Calefac+Refrigeración"},
      {"1 Termo electrico", "1 Termo eléctrico"},
      {"1 Interacumulador electrico", "1 Interacumulador eléctrico"},
      {"(1x) Condensacion", "(1x) Condensación"},
      {"Hibrida", "Híbrida"},
      {"ACS", "ACS"},
      {"Calefacción", "Calefacción"},
      {"electricos", "electricos"},
      {"", ""},
  };
  for (const auto& [guardado, mostrado] : casos) EXPECT_EQ(opciones::TextoMostrado(guardado), mostrado) << guardado;
}

}  // namespace
