#pragma once
// The systems window opened on the test program's active building, as the page router
// opens it, with the Spanish locale of a user's machine; `modo` sets the working mode first.
#include <QApplication>
#include <QLocale>
#include <filesystem>
#include <memory>
#include <string>

#include "../app/Uform1_apoyo.h"
#include "model/Edificio.h"
#include "systems/Uequipos.h"

namespace pruebas {

struct VentanaEquipos {
  explicit VentanaEquipos(VentanaPrueba& v, const std::string& modo = "") : estado(v.form->Estado()) {
    if (!modo.empty()) {
      DatosGenerales d = estado.EdificioActivo()->GetDatosGenerales();
      d.Modo_Vision = modo;
      estado.EdificioActivo()->SetDatosGenerales(d);
    }
    // The panels' scheme pictures, one link each, so that a test may take one away.
    namespace fs = std::filesystem;
    const fs::path equipos = estado.CarpetaPrograma / "bmp" / "Equipos";
    std::error_code ec;
    if (!fs::exists(equipos, ec) && fs::create_directories(equipos, ec))
      for (const auto& f : fs::directory_iterator(fs::path(TALVO_PROGRAMA) / "bmp" / "Equipos", ec))
        fs::create_symlink(f.path(), equipos / f.path().filename(), ec);
    estado.PaginaSiguiente = Pagina::Equipos;
    w = std::make_unique<TTEquipos>(estado, *v.form);
    w->resize(1280, 800);
    w->show();
    w->FormActivate();
    QApplication::processEvents();
  }
  ~VentanaEquipos() { w.reset(); }
  VentanaEquipos(const VentanaEquipos&) = delete;
  VentanaEquipos& operator=(const VentanaEquipos&) = delete;
  Edificio& Activo() { return *estado.EdificioActivo(); }

  EstadoPrograma& estado;
  std::unique_ptr<TTEquipos> w;
};

}  // namespace pruebas
