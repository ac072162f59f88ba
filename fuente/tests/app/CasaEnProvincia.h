#pragma once
// The fixture house moved to another province by the core and written as the program
// writes a project: a project in each territory without a fixture of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Rutas.h"
#include "dominio/LocalizacionDeTabla.h"
#include "dominio/TablasLocalidades.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"

namespace pruebas {

// The house in `provincia`, written to `carpeta`/proyectos/`nombre` with `cambia` applied to
// its general data.
inline std::filesystem::path CasaEn(const std::filesystem::path& carpeta, const char* nombre, const char* provincia,
                                    const std::function<void(DatosGenerales&)>& cambia = {}) {
  platform::RecordingDialog rec;
  EstadoPrograma e;
  e.CarpetaPrograma = carpeta;
  EXPECT_TRUE(lector::AbreProyecto(e, fixtures() / "edificios" / "casa_D3.xml").abierto);
  Edificio& ed = *e.EdificioActivo();
  const auto tablas = TablasLocalidades::DePrograma(carpeta);
  Localizacion loc = ed.GetLocalizacion();
  AsignaProvincia(loc, *tablas, provincia);
  ed.SetLocalizacion(loc);
  DatosGenerales dg = ed.GetDatosGenerales();
  if (cambia) cambia(dg);
  ed.SetDatosGenerales(dg);
  lector::CompletaEdificio(ed);
  ControlesVentanaPrincipal c;
  c.Fecha = "01/02/2024";
  const std::filesystem::path destino = carpeta / "proyectos" / nombre;
  std::string error;
  EXPECT_TRUE(GuardaXML(destino, e, c, ImagenesDe(e), nullptr, &error)) << error;
  return destino;
}

}  // namespace pruebas
