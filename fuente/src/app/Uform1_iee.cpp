// The main window's import of a regional inspection report as a new project.

#include <QComboBox>
#include <QDate>

#include "app/CompruebaEdificio.h"
#include "app/ImportaIEE.h"
#include "app/Uform1.h"
#include "dominio/TablasLocalidades.h"
#include "model/GestorEdifActivo.h"
#include "platform/Dialog.h"
#include "platform/qt/EntradaFecha.h"
#include "platform/qt/QtDialog.h"
#include "project/LectorProyectoSecciones.h"

void TForm1::SBABrirICEClick() {
  // The open project is left only for a report that could be read: the save
  // question first, then the file, then the parse; any refusal keeps it.
  platform::qt::TomaEntradaConFoco(*this);
  if (!PreguntaGuardar()) return;
  const auto elegido = platform::dialog().openFileName("Abrir informe de evaluación del edificio",
                                                       estado_.CarpetaProyectos, "Informes IEE (*.xml)");
  if (!elegido) return;
  const std::filesystem::path ruta = *elegido;
  if (!iee::EsFicheroXml(ruta)) {
    platform::dialog().message("AVISO",
                               "El fichero '" + ruta.string() +
                                   "' no es un informe de evaluación (XML): no se ha importado nada y el proyecto "
                                   "abierto no cambia.",
                               platform::Icon::Warning);
    return;
  }
  const platform::XmlOpenResult abierto = platform::openXml(ruta, "expediente");
  if (!abierto.ok) {
    platform::dialog().message("AVISO", abierto.mensaje + "\nNo se ha importado nada y el proyecto abierto no cambia.",
                               platform::Icon::Warning);
    return;
  }

  EmpiezaProyecto(false);
  // The pictures a reopened project would hold, so that what is saved reads back the same.
  lector::PonImagenes({}, estado_);
  Edificio& base = *estado_.GestorEdificios->m_activo;
  iee::ResultadoIEE r = iee::LeeInformeIEE(abierto.root, ruta, base);
  iee::CompletaInformeIEE(base, *tablas_, r);
  // What the calculation pages would refuse is said now, with the rest of the import.
  for (const AvisoAcceso& a : ::CompruebaAccesoCalculo(base)) r.Avisos.push_back("Antes de calcular: " + a.texto);

  estado_.CarpetaProyectos = ruta.parent_path();
  estado_.FicheroProyecto = iee::NombreProyectoIEE(ruta.string());
  PonTitulo();

  MuestraDatos();
  if (r.Fecha) {
    const QDate fecha = QDate::fromString(QString::fromStdString(*r.Fecha), "dd/MM/yyyy");
    if (fecha.isValid()) DateTimePicker1->setDate(fecha);
  }
  // The certifier's lists show the report's province and town in the program's names.
  ECertificadorProvincia->setCurrentIndex(SeleccionaProvincia(r.ProvinciaCertificador, "Certificador"));
  CargaLocalidades(r.ProvinciaCertificador, "Certificador");
  ECertificadorLocalidad->setCurrentIndex(SeleccionaLocalidad(r.LocalidadCertificador, "Certificador"));
  GuardaDatos();

  // What the import could not take comes first: a building without its place has no climate to load.
  if (!r.Avisos.empty()) {
    std::string texto = "Al importar el informe '" + ruta.filename().string() + "':";
    for (const std::string& a : r.Avisos) texto += "\n- " + a;
    platform::dialog().message("AVISO", texto, platform::Icon::Warning);
  }
  for (const std::string& m : iee::MensajesNoLeidos(r))
    platform::dialog().message("Valor incorrecto", m, platform::Icon::Warning);
  CreaCalculo(base);
  MuestraDatos();
}
