// The construction databases (Composiciones.xml, Materiales.xml): any bytes read
// as each, every list the choosers show, the editors' changes on what was read,
// and the file written back: what is written reads back as the same tree.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ApoyoFuzz.h"
#include "constructions/ArbolXml.h"
#include "constructions/BaseDatosMuros.h"
#include "platform/RecordingDialog.h"

namespace {

// Written and read back, a tree gives the same text again.
void IdaYVuelta(const fuzz::Carpeta& carpeta, const NodoXml& arbol, std::string_view raiz) {
  const std::filesystem::path ruta = carpeta / "escrita.xml";
  std::string error;
  fuzz::Comprueba(EscribeArbolXml(ruta, arbol, &error), "a database read cannot be written");
  NodoXml otra;
  fuzz::Comprueba(LeeArbolXml(ruta, raiz, otra, &error), "a database written does not read back");
  fuzz::Comprueba(TextoArbolXml(otra) == TextoArbolXml(arbol), "a database written reads back otherwise");
}

void Composiciones(const fuzz::Carpeta& carpeta, NodoXml& raiz) {
  AvisosBaseDatos(raiz, "Composiciones.xml");
  for (const NodoXml& grupo : raiz.hijos) {
    // What the chooser offers has a U a slot can hold.
    for (const FilaComposicion& f : ListaComposiciones(raiz, grupo.nombre, "Todos"))
      fuzz::Comprueba(std::isfinite(f.U), "a composition offered with a U no slot can hold");
    for (const std::string& subtipo : SubtiposDeGrupo(raiz, grupo.nombre)) {
      ListaComposiciones(raiz, grupo.nombre, subtipo);
      AnadeComposicion(raiz, grupo.nombre, subtipo, NodoComposicion("Nueva", {Capa{}}), true);
      break;
    }
  }
  IdaYVuelta(carpeta, raiz, kRaizComposiciones);
}

void Materiales(const fuzz::Carpeta& carpeta, NodoXml& raiz) {
  for (const char* grupo : {"Muros_exterior-interior", "Cubiertas"})
    for (const char* parte : {"cte", "nocte"}) {
      LeeMateriales(raiz, grupo, parte, "Todos");
      for (const std::string& g : GruposMateriales(raiz, grupo, parte)) {
        const std::vector<Capa> filas = LeeMateriales(raiz, grupo, parte, g);
        // Every number the table shows is one of its field's range.
        for (const Capa& fila : filas)
          fuzz::Comprueba(NumerosFueraDeRango(fila).empty(), "a material shown with a number out of its range");
        if (filas.empty()) continue;
        const Capa& fila = filas.front();
        NuevoEspesorMaterial(raiz, grupo, fila, 0.05f, 1.0f);
        NuevoMaterialUsuario(raiz, grupo, fila, fila);
        MueveMaterial(raiz, grupo, fila, 0, true);
        BorraMaterial(raiz, grupo, fila, 0);
      }
    }
  IdaYVuelta(carpeta, raiz, kRaizMateriales);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::RecordingDialog dialogo;
  static fuzz::Carpeta carpeta("talvo-fuzz-construcciones");
  const std::filesystem::path fichero = carpeta / "base.xml";
  fuzz::EscribeFichero(fichero, std::string_view(reinterpret_cast<const char*>(data), size));
  for (std::string_view raiz : {kRaizComposiciones, kRaizMateriales}) {
    NodoXml arbol;
    std::string error;
    if (!LeeArbolXml(fichero, raiz, arbol, &error)) {
      fuzz::Comprueba(!error.empty(), "a refused database without a message");
      continue;
    }
    if (raiz == kRaizComposiciones)
      Composiciones(carpeta, arbol);
    else
      Materiales(carpeta, arbol);
  }
  return 0;
}
