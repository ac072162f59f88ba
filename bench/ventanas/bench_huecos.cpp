// Windows page: one reload of the page (list, group, indicators, tree) on a
// building of six window groups, and the envelope indicators alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <QTabWidget>

#include "app/ServiciosVentanaPrincipal.h"
#include "building/Uedificio.h"
#include "dominio/IndicadoresHE1.h"
#include "dominio/TablasLimites.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"

namespace {

// The main window's services, doing nothing.
class SinServicios : public ServiciosVentanaPrincipal {
 public:
  void NuevoProyecto() override {}
  bool AbrirProyecto(const std::function<void()>&) override { return false; }
  bool GuardarProyecto() override { return true; }
  void Imprimir() override {}
  void DuplicarEdificio() override {}
  bool BorrarEdificio() override { return false; }
  void CambiaEdificio(int) override {}
  int EdificioSeleccionado() const override { return 0; }
  void MuestraDatos() override {}
  void GuardaDatos() override {}
  void AsignaZonaClimatica(const std::string&, const std::string&, const std::string&) override {}
  void AplicaCondicionesUso(const std::string&) override {}
  void ReiniciaEstudioMejoras() override {}
  const TablasLocalidades& Tablas() const override { std::abort(); }
  bool CompruebaAccesoCalculo() override { return false; }
  std::string CompruebaDatos() const override { return {}; }
  bool HayEscaparate() const override { return false; }
  bool DatosAdministrativosCompletos() const override { return true; }
  float ValorGrupoHuecos(int) const override { return 0; }
  void VuelveATitulo() override {}
  bool PreguntaSalir() override { return true; }
};

// A block with walls on four sides, a roof, a ground floor and six groups of windows.
void Edificio6Grupos(Edificio& e) {
  Localizacion l = e.GetLocalizacion();
  l.zona_temperatura = "D3";
  e.SetLocalizacion(l);
  DatosGenerales g = e.GetDatosGenerales();
  g.Modo_trabajo = ModoTrabajo::Nuevo;
  g.Tiposimulacion = ObjetivoCalculo::Certificacion;
  g.Tipon50 = "Teorico";
  e.SetDatosGenerales(g);
  Recinto& z = *e.GetRecinto(0);
  z.Volumen_total_m3 = 1500;
  z.Suelo_habitable_m2 = 500;
  for (int o = 0; o < 6; ++o) z.AreaMuroExt[0][o] = 60;
  z.AreaCubiertaHzSol[0] = 250;
  z.AreaSueloTerreno[0] = 250;
  z.PerimetroSueloTerreno[0] = 64;
  e.GetComposicion(0)->U = 0.45f;
  e.GetComposicion(15)->U = 0.35f;
  e.GetComposicion(31)->U = 0.5f;
  for (int k = 0; k < 6; ++k) {
    Huecos* h = k == 0 ? e.GetHuecos(0) : new Huecos(&e);
    h->Indice_tipo_sombra_movil = k;
    h->Longitud_alero_m = 0.3f * k;
    for (int o = 0; o < 6; ++o) h->GetColumna(o)->AnadeVentanas(k + o, &z);
  }
}

struct Ventana {
  Ventana() {
    estado.CarpetaPrograma = TALVO_PROGRAMA;
    estado.PaginaSiguiente = Pagina::Muros;
    estado.GestorEdificios->NuevoProyecto();
    Edificio6Grupos(*estado.EdificioActivo());
    w = std::make_unique<TDefEdificio>(estado, servicios);
    w->PageControl4->setCurrentWidget(w->TSHuecos);
  }
  EstadoPrograma estado;
  SinServicios servicios;
  std::unique_ptr<TDefEdificio> w;
};

void BM_RecargaPaginaHuecos(benchmark::State& state) {
  Ventana v;
  v.w->CargaPaginaHuecos();
  for (auto _ : state) v.w->CargaPaginaHuecos();
}
BENCHMARK(BM_RecargaPaginaHuecos)->Unit(benchmark::kMicrosecond);

void BM_IndicadoresHE1(benchmark::State& state) {
  EstadoPrograma estado;
  estado.GestorEdificios->NuevoProyecto();
  Edificio& e = *estado.EdificioActivo();
  Edificio6Grupos(e);
  const auto tablas = TablasLimites::DePrograma(TALVO_PROGRAMA);
  for (auto _ : state) {
    const auto l = huecos::LimitesDeZona(*tablas, "D3", e.GetDatosGenerales());
    benchmark::DoNotOptimize(huecos::CalculaIndicadoresHE1(e, 3, l));
  }
}
BENCHMARK(BM_IndicadoresHE1)->Unit(benchmark::kMicrosecond);

}  // namespace
