#pragma once
// What a page window may ask of the main window. Page windows are created
// from the program state (EstadoPrograma) and this interface, never from the
// main window itself, so they depend on no control of it and tests can hand
// them a stand-in. The main window (TForm1) implements it.

#include <functional>
#include <string>

class TablasLocalidades;

class ServiciosVentanaPrincipal {
 public:
  virtual ~ServiciosVentanaPrincipal() = default;

  // --- the project (the toolbar every window shares) ---
  virtual void NuevoProyecto() = 0;
  // Asks for a project file and opens it; true when the project is now the file's (false:
  // cancelled, or a file that could not be read, and the project is as it was). `abriendo`
  // runs once a file is chosen, before it is read: the caller says it is opening one.
  virtual bool AbrirProyecto(const std::function<void()>& abriendo) = 0;
  // True only when the files were written. To the project's file when it has one (and,
  // for the certificate, is unchanged); through the save dialog otherwise, or when the
  // toolbar's "Guardar como…" asked for it.
  virtual bool GuardarProyecto() = 0;
  virtual void Imprimir() = 0;

  // --- buildings ---
  // Creates the improved building as a copy of the active one (once).
  virtual void DuplicarEdificio() = 0;
  // Discards the building shown once the user confirms it by its name; true when discarded.
  virtual bool BorrarEdificio() = 0;
  // Selects item `indice` of the main window's building selector (0 base,
  // 1 improved) and activates that building; redraws nothing.
  virtual void CambiaEdificio(int indice) = 0;
  // 0 base, 1 improved.
  virtual int EdificioSeleccionado() const = 0;
  // --- title page: model <-> controls and its rules ---
  virtual void MuestraDatos() = 0;
  virtual void GuardaDatos() = 0;
  virtual void AsignaZonaClimatica(const std::string& provincia, const std::string& localidad,
                                   const std::string& cotaDeTabla) = 0;
  virtual void AplicaCondicionesUso(const std::string& codigo) = 0;
  virtual void ReiniciaEstudioMejoras() = 0;
  virtual const TablasLocalidades& Tablas() const = 0;

  // --- checks ---
  // Shows the gate's messages; true when the calculation pages may open.
  virtual bool CompruebaAccesoCalculo() = 0;
  // First fault of the active building that stops a calculation, "" when none.
  virtual std::string CompruebaDatos() const = 0;
  virtual bool HayEscaparate() const = 0;
  virtual bool DatosAdministrativosCompletos() const = 0;
  virtual float ValorGrupoHuecos(int posicionGrupo) const = 0;

  // --- navigation ---
  // The calling window goes back to the title page when it closes (and the
  // program does not ask to end); the window closes itself after this.
  virtual void VuelveATitulo() = 0;
  // A page window's close button ends the program: the save question is asked while the
  // window still shows. False ("Cancelar", or a save not written) keeps the window as it is;
  // true lets it close, and the main window then closes without asking again.
  virtual bool PreguntaSalir() = 0;
};
