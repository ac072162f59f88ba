// Opening a project (with its improved building) through the open window's
// core, with the program's real tables (no calculation object), then save -> reopen -> save: the two
// saves must be byte-identical. The input is the base file, optionally followed
// by kSeparador and the improved building's file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../fuente/tests/support/SinSello.h"
#include "ApoyoFuzz.h"
#include "model/EstadoPrograma.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"

namespace {

constexpr std::string_view kSeparador = "\n<!--FICHERO MEJORADO-->\n";

struct Entorno {
  fuzz::Carpeta carpeta{"talvo-fuzz-proyecto"};
  std::filesystem::path programa = fuzz::CarpetaProgramaReal(carpeta);
  std::filesystem::path trabajo = carpeta / "trabajo";
};

Entorno& Global() {
  static Entorno e;
  return e;
}

struct Apertura {
  EstadoPrograma estado;
  lector::ResultadoApertura resultado;
};

// The open window's services, but for the calculation object: loading a year
// of climate per input would take seconds, and the project files do not need it.
void Abre(Apertura& a, const std::filesystem::path& fichero) {
  a.estado.CarpetaPrograma = Global().programa;
  lector::ServiciosApertura s;
  s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
  a.resultado = lector::AbreProyecto(a.estado, fichero, s);
}

// Saves as the save window does after an opening: the main window's controls from the result.
bool Guarda(Apertura& a, const std::filesystem::path& fichero) {
  ControlesVentanaPrincipal c;
  c.Fecha = a.estado.FechaProyecto;
  c.CBZonaclimatica = a.estado.ModificarZonaClimatica;
  c.RGEdificioVisible = a.resultado.dosEdificios;
  return GuardaProyecto(a.estado, fichero, c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  fuzz::InstalaFinRecuperable();
  platform::RecordingDialog dialogo;
  const fs::path dir = Global().trabajo;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);

  const std::string_view entrada(reinterpret_cast<const char*>(data), size);
  const std::size_t corte = entrada.find(kSeparador);
  fuzz::EscribeFichero(dir / "p.xml", entrada.substr(0, corte));
  if (corte != std::string_view::npos) fuzz::EscribeFichero(dir / "p_M.xml", entrada.substr(corte + kSeparador.size()));

  try {
    Apertura primera;
    Abre(primera, dir / "p.xml");
    if (!primera.resultado.abierto) return 0;
    fuzz::Comprueba(Guarda(primera, dir / "a.xml"), "the first save failed");

    Apertura segunda;
    Abre(segunda, dir / "a.xml");
    fuzz::Comprueba(segunda.resultado.abierto, "a saved project does not open again");
    fuzz::Comprueba(segunda.resultado.dosEdificios == primera.resultado.dosEdificios,
                    "the improved building was lost on save");
    fuzz::Comprueba(Guarda(segunda, dir / "b.xml"), "the second save failed");

    // Each save stamps its files anew: the rest is what must not change.
    fuzz::Comprueba(
        pruebas::SinSello(fuzz::LeeFichero(dir / "a.xml")) == pruebas::SinSello(fuzz::LeeFichero(dir / "b.xml")),
        "save -> reopen -> save changed the base file");
    fuzz::Comprueba(fs::exists(dir / "a_M.xml") == fs::exists(dir / "b_M.xml"),
                    "save -> reopen -> save changed the improved file's presence");
    if (fs::exists(dir / "a_M.xml"))
      fuzz::Comprueba(
          pruebas::SinSello(fuzz::LeeFichero(dir / "a_M.xml")) == pruebas::SinSello(fuzz::LeeFichero(dir / "b_M.xml")),
          "save -> reopen -> save changed the improved file");
  } catch (const fuzz::FinPrograma&) {
    fuzz::Fallo("a project file ended the program");
  }
  return 0;
}
