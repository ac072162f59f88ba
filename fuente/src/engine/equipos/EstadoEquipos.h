#pragma once
// State of the equipment models within one run (pumps, fans, curves, hot-water tanks,
// solar loop). Owned by the run context, which lives as long as the building's
// calculation object: the years of the hot-water installations stay cached from one
// run to the next, so a rerun whose hot-water inputs did not change reuses them.
//
// The driver, for the k-th hot-water installation of the run (in service and
// installation order), builds its inputs and takes its year:
//
//   const ResultadoACS& r = ctx.equipos.AnoACS(ConstruyeEntradasACS(inst, servicio,
//       ctx.registros.datosGenerales, ctx.registros.ventilacion, ctx.registros.aguaRed, series));
//
// with `series` the calculation object's TSE, THE, IDIRECTA, IDIFUSA, CENITS, AZIMUTS,
// CCACh and monthly TSE; then books r's columns hour by hour (InstalacionACS.h) and puts
// r.mensajes into the run's messages. LanzaACS only prepares the year: CorreConAnos runs the
// hourly passes beside it, and the passes wait for each hour before booking it.

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/equipos/InstalacionACS.h"
#include "platform/Threads.h"

namespace engine::equipos {

struct EstadoEquipos {
  // One cache per hot-water installation position, kept across runs.
  std::vector<std::unique_ptr<CacheACS>> caches;
  int usadas = 0;  // hot-water installations taken in this run
  // Whether the years run beside the hourly passes; without, each is whole before the
  // passes start (the same bits: the passes only read hours already written).
  bool solapa = true;

  // Called once per run before hour 1, without releasing memory (the caches stay).
  void Reinicia() {
    Espera();
    usadas = 0;
  }

  // The year of the run's next hot-water installation; a cached one when its inputs are
  // those of the same position in the last run.
  const ResultadoACS& AnoACS(const EntradasACS& entradas) { return Siguiente().Calcula(entradas); }
  // The same, a year to simulate only prepared (CacheACS::Lanza): the cache says when its
  // hours are ready. With `ajena`, the year was found in the run beside (Presta) and is
  // read from there (CacheACS::EsperaHoraAjena), never relaunched by this run.
  CacheACS& LanzaACS(const EntradasACS& entradas, bool* ajena = nullptr) {
    const int k = usadas;
    CacheACS& c = Siguiente();
    if (ajena) *ajena = false;
    if (prestadas) {
      prestadas->EsperaLanzadas();
      if (k < prestadas->usadas) {
        CacheACS& otra = *prestadas->caches[static_cast<std::size_t>(k)];
        if (ajena && otra.Tiene(entradas)) {
          *ajena = true;
          return otra;
        }
      }
    }
    c.Lanza(entradas);
    return c;
  }

  // A run beside this one (the reference building's beside its building's) reads the years
  // of the same inputs from this run as they are simulated: it waits, in LanzaACS, until
  // this run has launched its own. AbreLanzadas before this run starts; MarcaLanzadas once
  // its years are launched or it ends without them.
  void AbreLanzadas() {
    const std::lock_guard<std::mutex> l(mLanzadas_);
    lanzadas_ = false;
  }
  void MarcaLanzadas() {
    const std::lock_guard<std::mutex> l(mLanzadas_);
    if (lanzadas_) return;
    lanzadas_ = true;
    cvLanzadas_.notify_all();
  }
  // This run reads from `otras` (null: no longer) the years whose inputs are the same.
  void Presta(EstadoEquipos* otras) { prestadas = otras; }
  // Runs `pasadas` beside the years prepared in this run: the first year on this thread, the
  // others and `pasadas` on threads of their own. The year is the run's longest chain, so it
  // stays on the thread the caller chose, beside the series this thread has just made.
  bool CorreConAnos(const std::function<bool()>& pasadas) {
    if (!solapa) {
      for (int k = 0; k < usadas; ++k) caches[static_cast<std::size_t>(k)]->SimulaAqui();
      return pasadas();
    }
    CacheACS* aqui = nullptr;
    for (int k = 0; k < usadas; ++k) {
      CacheACS& c = *caches[static_cast<std::size_t>(k)];
      if (!c.PorTomar()) continue;
      if (aqui)
        c.Arranca();
      else
        aqui = &c;
    }
    if (!aqui) return pasadas();
    bool hecho = false;
    std::exception_ptr fallo;
    std::thread hilo;
    try {
      hilo = std::thread([&] {
        platform::giveWayOnWake();  // the year, on this thread, is the longer chain
        try {
          hecho = pasadas();
        } catch (...) {
          fallo = std::current_exception();
        }
      });
    } catch (const std::system_error&) {
      return pasadas();  // the passes take the year at their first hour
    }
    aqui->SimulaAqui();
    hilo.join();
    if (fallo) std::rethrow_exception(fallo);
    return hecho;
  }
  // Until every year started is whole.
  void Espera() {
    for (const std::unique_ptr<CacheACS>& c : caches) c->Espera();
  }

 private:
  void EsperaLanzadas() {
    std::unique_lock<std::mutex> l(mLanzadas_);
    cvLanzadas_.wait(l, [&] { return lanzadas_; });
  }
  CacheACS& Siguiente() {
    if (usadas >= static_cast<int>(caches.size())) caches.push_back(std::make_unique<CacheACS>());
    return *caches[static_cast<std::size_t>(usadas++)];
  }

  EstadoEquipos* prestadas = nullptr;
  std::mutex mLanzadas_;
  std::condition_variable cvLanzadas_;
  bool lanzadas_ = true;
};

}  // namespace engine::equipos
