#pragma once
// A program folder for window tests: the small location tables and certifier
// file of the fixtures, the program's other tables and climate files.

#include <QtWidgets>
#include <filesystem>
#include <memory>

#include "Rutas.h"
#include "app/Uform1.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/EntradaFecha.h"
#include "platform/qt/QtDialog.h"

namespace pruebas {

class ProgramaPrueba {
 public:
  explicit ProgramaPrueba(bool conCertificador = true) {
    namespace fs = std::filesystem;
    const fs::path base = fixtures() / "app" / "programa";
    fs::create_directories(dir_.path() / "database");
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(programa() / "database", ec))
      if (f.is_regular_file()) fs::copy_file(f.path(), dir_.path() / "database" / f.path().filename(), ec);
    for (const char* n : {"Capitales.xml", "ZONACLIMATICATEMPYRAD.xml", "Certificador.xml"})
      fs::copy_file(base / "database" / n, dir_.path() / "database" / n, fs::copy_options::overwrite_existing);
    if (!conCertificador) fs::remove(dir_.path() / "database" / "Certificador.xml");
    fs::create_directory_symlink(programa() / "databaseCTE", dir_.path() / "databaseCTE");
    fs::create_directories(dir_.path() / "proyectos");
  }
  const std::filesystem::path& carpeta() const { return dir_.path(); }

 private:
  TempDir dir_;
};

// An inspection report of a town of the test tables, with four flat roofs.
inline constexpr const char* kInformeIEE = R"(<?xml version="1.0" encoding="UTF-8"?>
<EXPEDIENTE>
  <portada><infoadtva direccion="Calle Mayor" numero="5" provincia="VALENCIA" municipio="ALZIRA"/>
    <inspector nombre="Ana" apellido1="Gil" provincia="VALENCIA" municipio="ADEMUZ"/></portada>
  <datos_generales><datos_edificio fecha_inspeccion="03/02/2020">
    <tipos_vivienda><t numero="4" superficie="80" codigo="A"/></tipos_vivienda></datos_edificio></datos_generales>
  <cubiertas><c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="1"/></c>
    <c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="2"/></c>
    <c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="3"/></c>
    <c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="4"/></c></cubiertas>
</EXPEDIENTE>)";

// A main window on a test program folder; modal shows never block.
struct VentanaPrueba {
  explicit VentanaPrueba(bool conCertificador = true) : programa(conCertificador) {
    previo = platform::qt::setModalHook([](QDialog&) { return 0; });
    form = std::make_unique<TForm1>(programa.carpeta(), programa.carpeta());
  }
  ~VentanaPrueba() {
    form.reset();
    platform::qt::setModalHook(previo);
  }
  platform::RecordingDialog rec;
  ProgramaPrueba programa;
  platform::qt::ModalHook previo;
  std::unique_ptr<TForm1> form;
};

}  // namespace pruebas
