// Page navigation with the calculation gate, the toolbar commands, the
// building selector and the connection of every control to its handler.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/AyudasVentana.h"
#include "app/CompruebaEdificio.h"
#include "app/Uexpress.h"
#include "app/Uform1.h"
#include "app/Umarcopaginas.h"
#include "building/DatosGlobales.h"
#include "compliance/CorridaHE.h"
#include "compliance/ResultadosHE.h"
#include "dominio/CatalogoHuecos.h"
#include "dominio/CondicionesUso.h"
#include "dominio/ValoresInicio.h"
#include "engine/calculo.h"
#include "funbas/FunBasEdificio.h"
#include "model/Edificio.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/EntradaFecha.h"
#include "platform/qt/QtDialog.h"
#include "project/EscritorCertificado.h"
#include "project/LectorProyecto.h"
#include "project/ParGuardado.h"
#include "project/Uabrir.h"
#include "project/Uguardar.h"

void TForm1::Conecta() {
  using platform::qt::onFocusIn;
  connect(SBNuevo, &QToolButton::clicked, this, [this] { SBNuevoClick(); });
  connect(SBAbrir, &QToolButton::clicked, this, [this] { SBAbrirClick(); });
  connect(SBGuardar, &QToolButton::clicked, this, [this] { SBGuardarClick(); });
  connect(SBBorrar, &QToolButton::clicked, this, [this] { SBBorrarClick(); });
  connect(SBDuplicar, &QToolButton::clicked, this, [this] { SBDuplicarClick(); });
  connect(SBImpresor, &QToolButton::clicked, this, [this] { SBImpresorClick(); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SBImpresorClick(); });
  connect(SBAcerca, &QToolButton::clicked, this, [this] { SBAcercaClick(); });
  connect(SBABrirICE, &QToolButton::clicked, this, [this] { SBABrirICEClick(); });
  connect(RGEdificioItems, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) RGEdificioClick();
  });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });

  // Each title page control stores the page when what it holds was changed by the user (typed,
  // another item chosen); a click into it or a focus change stores nothing.
  using platform::qt::AlCambiar;
  using platform::qt::AlElegir;
  for (QLineEdit* e :
       {EEdifTitulo, EEdifDireccion, EEdifCP, EAnoConstruccion, ERefCatastral, ELegislacion, EEdifCA, ECertificadorCA,
        ECertificadorEmpresa, ECIFCertificador, ECertificadorNIF, ECertificadorDireccion, ECertificadorCP,
        ECertificadoremail, ECertificadorNombre, ECertificadorMovil})
    AlCambiar(e, [this] { TSTituloAutorExit(); });
  connect(DateTimePicker1, &platform::qt::EntradaFecha::dateChanged, this, [this] { TSTituloAutorExit(); });

  AlElegir(CBProvinciaxml, [this] { CBProvinciaxmlChange(); });
  AlElegir(CBCiudadxml, [this] { CBCiudadxmlChange(); });
  AlElegir(ECertificadorProvincia, [this] { ECertificadorProvinciaChange(); });
  AlElegir(ECertificadorLocalidad, [this] { ECertificadorLocalidadChange(); });
  AlElegir(CBTitulacion, [this] { CBTitulacionChange(); });
  AlElegir(CBUso, [this] { CBUsoChange(); });
  AlElegir(CBTipoCalculoHE, [this] { CBTipoCalculoHEChange(); });

  AlCambiar(Easnmxml, [this] { EasnmxmlExit(); });
  // The zone is stored as it is typed (once it names a climate file); leaving it reloads.
  connect(EZTxml, &QLineEdit::textChanged, this, [this] { EZTxmlChange(); });
  onFocusIn(EZTxml, [this] {
    if (Edificio* e = estado_.EdificioActivo()) zonaAlEntrar_ = e->GetLocalizacion().zona_temperatura;
  });
  AlCambiar(EZTxml, [this] { EZTxmlExit(); });
  connect(CBZonaclimatica, &QCheckBox::toggled, this, [this] { CBZonaclimaticaClick(); });

  connect(RBCertificacion, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RBCertificacionClick();
  });
  connect(RBCertificacionSolo, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RBCertificacionSoloClick();
  });
  connect(RBSimulacion, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RBSimulacionClick();
  });
  connect(RGCertificacionItems, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) RGCertificacionClick();
  });
  connect(RGModo_VisionItems, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) RGModo_VisionClick();
  });
  connect(CBModoCalculoInstDefecto, &QCheckBox::toggled, this, [this] { CBModoCalculoInstDefectoClick(); });
  connect(CBModoCalculoInstDefecto2, &QCheckBox::toggled, this, [this] { CBModoCalculoInstDefecto2Click(); });

  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
  connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
  connect(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
  connect(BBZonaClimatica, &QPushButton::clicked, this, [this] { BBZonaClimaticaClick(); });
  ConectaExpress(*this);
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease) {
    if (objeto == Image5) Image5Click();
    if (objeto == Label144) Label144Click();
  }
  return QMainWindow::eventFilter(objeto, evento);
}

// ---------------- page navigation ----------------

void TForm1::RegistraVentanaPagina(Pagina pagina, FabricaVentana fabrica) { ventanas_[pagina] = std::move(fabrica); }

void TForm1::PageControl1Change(int) {
  // A tab takes no focus: the entry being typed is left here.
  TomaTitulo();
  const std::optional<Pagina> pagina = marco::DestinoDeFila(PageControl1, *this);
  if (!pagina) return;
  estado_.PaginaActual = *pagina;
  if (*pagina == Pagina::TituloAutor) {
    // The title page opens no window: show it and the model again.
    marco::MuestraTitulo(PageControl1);
    TSTituloAutorShow();
    ColoreaPanel(estado_.EsquemaColor);
    return;
  }
  AbreFormularioPagina(*pagina);
}

bool TForm1::CompruebaAccesoCalculo() {
  const Edificio* e = estado_.EdificioActivo();
  if (!e) return false;
  const auto avisos = ::CompruebaAccesoCalculo(*e);
  bool abre = true;
  for (const auto& a : avisos) {
    platform::dialog().message(a.titulo, a.texto, platform::Icon::Warning);
    abre &= !a.detiene;
  }
  return abre;
}

void TForm1::AbreFormularioPagina(Pagina pagina) {
  // Each window is created only after the previous one has gone: one at a time.
  for (int pasos = 0; pasos < 100000; ++pasos) {
    estado_.PaginaSiguiente = pagina;
    auto it = ventanas_.find(pagina);
    if (it == ventanas_.end() || !it->second) break;  // no window for this page yet: back to the title
    {
      std::unique_ptr<QDialog> ventana = it->second(estado_, *this);
      if (!ventana) break;
      platform::qt::showModal(*ventana);
    }
    if (estado_.SalirPrograma) {
      // The page window was closed with its close button: the program ends. The page
      // windows ask the save question themselves, before they go; for one that did not,
      // it is asked here, and "Cancelar" shows the title page.
      if (cierreAceptado_ || PreguntaSalir()) {
        QTimer::singleShot(0, this, [this] { close(); });
        return;
      }
      break;
    }
    if (estado_.PaginaSiguiente == Pagina::TituloAutor) break;
    pagina = estado_.PaginaSiguiente;
  }
  estado_.PaginaSiguiente = Pagina::TituloAutor;
  marco::MuestraTitulo(PageControl1);
  TSTituloAutorShow();
  ColoreaPanel(estado_.EsquemaColor);
}

std::string TForm1::CompruebaDatos() const {
  const Edificio* e = estado_.EdificioActivo();
  return e ? ::CompruebaDatos(*e) : std::string();
}

bool TForm1::HayEscaparate() const {
  const Edificio* e = estado_.EdificioActivo();
  return e && ::HayEscaparate(*e);
}

bool TForm1::DatosAdministrativosCompletos() const {
  const Edificio* e = estado_.EdificioActivo();
  return e && ::DatosAdministrativosCompletos(e->GetDatosGenerales());
}

float TForm1::ValorGrupoHuecos(int posicionGrupo) const {
  const Edificio* e = estado_.EdificioActivo();
  if (!e || posicionGrupo < 1 || posicionGrupo > e->NumHuecos()) return 0.0f;
  const Huecos* h = e->GetHuecos(posicionGrupo - 1);
  return huecos::ValorPermeabilidad(h->Indice_tipo_junta, h->Indice_marco);
}

std::string TForm1::CategoriaPorNombre(const std::string& nombre) {
  return ::CategoriaPorNombre(nombre, estado_.GrupoElementoSeleccionado);
}

// ---------------- calculation object ----------------

namespace {

// The engine reports; the window shows what it said.
void MuestraMensajes(const engine::ResultadoCalculo& r) {
  for (const engine::Mensaje& m : r.mensajes) platform::dialog().message(m.titulo, m.texto);
}

}  // namespace

void TForm1::CreaCalculo(Edificio& edificio) {
  if (creadorCalculo_) {
    creadorCalculo_(edificio);
    return;
  }
  // Registers itself with the building, which owns it from then on.
  const calculo* c = new calculo(&edificio, estado_);
  MuestraMensajes(c->UltimaCarga());
}

void TForm1::RecargaCalculo() {
  if (Edificio* e = estado_.EdificioActivo()) RecargaCalculo(*e);
}

void TForm1::RecargaCalculo(Edificio& e) {
  if (recargador_) {
    recargador_(e);
    return;
  }
  if (calculo* c = e.GetCalculo()) {
    c->RecargaDatos();
    MuestraMensajes(c->UltimaCarga());
  }
}

void TForm1::CalculaActivo() {
  Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  if (calculador_) {
    calculador_(*e);
  } else if (e->GetCalculo()) {
    // The building's certification, as the results window and the compliance pages run it:
    // a tertiary use is rated against its reference building, so a print or a file made
    // from here carries the same letters. A run of the building as it is stays.
    const cumplimiento::ResultadoCorridaHE r = cumplimiento::CalculaEdificioActivo(estado_);
    for (const engine::Mensaje& m : r.mensajes) platform::dialog().message(m.titulo, m.texto);
  }
  // The print and the compliance pages tell from it whether the results are the building's as it is.
  cumplimiento::AnotaCorrida(estado_, *e);
}

// ---------------- toolbar ----------------

void TForm1::TomaTitulo() {
  platform::qt::TomaEntradaConFoco(*this);
  GuardaDatos();
}

void TForm1::SBNuevoClick() {
  // The entry being typed first; the save question takes the rest of the page.
  platform::qt::TomaEntradaConFoco(*this);
  NuevoProyecto();
}

void TForm1::SBAbrirClick() {
  platform::qt::TomaEntradaConFoco(*this);
  AbrirProyecto();
  MuestraDatos();
}

void TForm1::SBGuardarClick() {
  TomaTitulo();
  if (GuardarProyecto()) platform::qt::AvisaGuardado(ToolBarPrincipal, estado_.FicheroProyecto);
  MuestraDatos();
}

void TForm1::SBBorrarClick() {
  TomaTitulo();
  BorrarEdificio();
}

void TForm1::NuevoProyecto() {
  if (!PreguntaGuardar()) return;
  EmpiezaProyecto(true);
  CreaCalculo(*estado_.GestorEdificios->m_activo);
  MuestraDatos();
  AnotaProyectoGuardado();
}

void TForm1::EmpiezaProyecto(bool conservaLocalizacion, bool lugarDeInicio) {
  auto& gestor = *estado_.GestorEdificios;
  if (conservaLocalizacion)
    gestor.NuevoConservandoLocalizacion();
  else
    gestor.NuevoProyecto();
  Edificio& base = *gestor.m_activo;
  // A project that takes a place of its own (an import) never keeps a zone typed by hand
  // for the project left behind: its town gives it.
  if (!conservaLocalizacion) {
    estado_.ModificarZonaClimatica = false;
    PonZonaManual(false);
  }
  // A new project starts as the program does: the start-up general data and
  // construction, whatever the project left behind held.
  {
    DatosGenerales dg = base.GetDatosGenerales();
    AplicaDatosGeneralesInicio(dg);
    base.SetDatosGenerales(dg);
    Construccion c = base.GetConstruccion();
    AplicaConstruccionInicio(c);
    base.SetConstruccion(c);
  }
  if (lugarDeInicio) {
    Localizacion loc = base.GetLocalizacion();
    AplicaLocalizacionInicio(loc, tablas_.get());
    base.SetLocalizacion(loc);
  }
  lector::CompletaEdificio(base);
  // The certification the title page shows, with the use's conditions it takes.
  ::AplicaCondicionesUso(base, "Residencial");
  // The hot water its rooms give, held as the general data page shows it.
  edificio::TomaDemandaACS(base);
  ReiniciaEstudioMejoras();
  // A new project has no file yet: nothing may name, print or save it as the one left behind.
  estado_.FicheroProyecto.clear();
  estado_.FicheroPropio.clear();
  PonTitulo();
  // The pictures and notes belong to the project left behind, not to the new one.
  estado_.ImagenPlano.clear();
  estado_.ImagenEdificio.clear();
  estado_.FicheroImagenPlano.clear();
  estado_.FicheroImagenEdificio.clear();
  estado_.NotasVisitas.fill({});
  estado_.NotasMejoras.fill({});
  // Its certificate is dated today, not on the date of the one left behind.
  {
    const QSignalBlocker b(DateTimePicker1);
    DateTimePicker1->setDate(QDate::currentDate());
  }
  estado_.FechaProyecto = TextoFecha();
  DatosGenerales dg = base.GetDatosGenerales();
  AplicaDatosGeneralesNuevoProyecto(dg, TextoFecha());
  base.SetDatosGenerales(dg);
  // The certifier is the one of the certifier's file, as at start-up.
  LeeCertificador();
  EstadoUnEdificio();
  // No run belongs to the new project yet.
  CGauge5->setValue(0);
}

void TForm1::EstadoUnEdificio() {
  {
    const QSignalBlocker b(RGEdificioItems);
    RGEdificioItems->button(0)->setChecked(true);
  }
  RGEdificio->hide();
  SBBorrar->hide();
  PageControl1->setTabVisible(PageControl1->indexOf(TSComparacion), false);
  SBDuplicar->show();
  SeleccionaEdificio();
}

bool TForm1::AbrirProyecto(const std::function<void()>& abriendo) {
  if (!PreguntaGuardar()) return false;
  // Said only once a file is chosen: a cancelled dialog leaves everything as it was.
  lector::ServiciosApertura servicios = ServiciosApertura();
  servicios.Abriendo = [this, &abriendo] {
    estado_.GestorEdificios->ActivaViejo();
    PanelAbrir->show();
    PanelAbrir->raise();
    PanelAbrir->repaint();
    if (abriendo) abriendo();
  };
  const lector::ResultadoApertura r =
      abridor_ ? abridor_(estado_, servicios) : AbreProyectoEnVentana(estado_, servicios, this);
  MuestraApertura(r);
  PanelAbrir->hide();
  auto& gestor = *estado_.GestorEdificios;
  {
    const QSignalBlocker b(RGEdificioItems);
    RGEdificioItems->button(gestor.EsViejoActivo() ? 0 : 1)->setChecked(true);
  }
  // The opening itself completed the buildings read (lector::CompletaEdificio).
  estado_.EsquemaColor = (gestor.m_nuevo && gestor.EsViejoActivo()) ? "Gris" : "Colores";
  if (r.abierto) {
    // The title page shows the project read before it counts as the one on file.
    marco::MuestraTitulo(PageControl1);
    MuestraDatos();
    AnotaProyectoGuardado();
  }
  return r.abierto;
}

lector::ServiciosApertura TForm1::ServiciosApertura() {
  lector::ServiciosApertura s;
  s.ReiniciaEstudioMejoras = [this](EstadoPrograma&) { ReiniciaEstudioMejoras(); };
  s.AsignaZonaClimatica = [this](EstadoPrograma&, const std::string& provincia, const std::string& ciudad,
                                 bool modificar) {
    // The box first: the zone assignment reads it. The altitude read stays ("NO").
    PonZonaManual(modificar);
    AsignaZonaClimatica(provincia, ciudad, "NO");
  };
  s.AplicaCondicionesUso = [this](EstadoPrograma&, const std::string& uso) { AplicaCondicionesUso(uso); };
  return s;
}

void TForm1::MuestraApertura(const lector::ResultadoApertura& r) {
  if (!r.abierto) return;
  CGauge5->setValue(0);  // the last run was the previous project's
  PonTitulo();
  EditVersion->setText(QString::fromStdString(r.version));
  const lector::ControlesEdificio c = lector::ControlesTrasApertura(r);
  RGEdificio->setVisible(c.RGEdificioVisible);
  if (QAbstractButton* b = RGEdificioItems->button(c.RGEdificioIndice)) {
    const QSignalBlocker bloqueo(RGEdificioItems);
    b->setChecked(true);
  }
  SBDuplicar->setVisible(c.SBDuplicarVisible);
  SBBorrar->setVisible(c.SBBorrarVisible);
  PageControl1->setTabVisible(PageControl1->indexOf(TSComparacion), c.TSComparacionVisible);
  // The opening dates a file without a date today, never on the previous project's date.
  const QDate fecha = QDate::fromString(QString::fromStdString(estado_.FechaProyecto), "dd/MM/yyyy");
  if (fecha.isValid()) {
    const QSignalBlocker bloqueo(DateTimePicker1);
    DateTimePicker1->setDate(fecha);
  }
  PonZonaManual(estado_.ModificarZonaClimatica);
  // The latitude the building holds, which the opening may have kept over the table's.
  if (const Edificio* e = estado_.EdificioActivo())
    Elatitudxml->setText(QString::fromStdString(
        platform::formatFixed(e->GetLocalizacion().latitud, 2, platform::qt::SeparadorDecimal())));
}

ControlesVentanaPrincipal TForm1::ControlesProyecto() const {
  ControlesVentanaPrincipal controles;
  controles.Fecha = TextoFecha();
  controles.CBZonaclimatica = ZonaManual();
  controles.RGEdificioVisible = RGEdificio->isVisibleTo(this);
  return controles;
}

bool TForm1::GuardarProyecto() { return Guarda(platform::qt::TomaGuardarComo()); }

bool TForm1::Guarda(bool comoOtro) {
  if (guardador_) return guardador_(*this);
  GuardaDatos();
  const ControlesVentanaPrincipal controles = ControlesProyecto();
  // The certificate export raises EscribeCertificado: the certificate sections come from their writer.
  const EscritorSeccionesCertificado* certificado = estado_.EscribeCertificado ? &EscritorCertificado() : nullptr;
  // A project with its file is saved there; one that could not be written there is
  // offered the dialog, so it can still be saved elsewhere.
  if (const auto destino = comoOtro ? std::nullopt : DestinoSinDialogo(estado_, controles)) {
    if (GuardaEnFichero(estado_, *destino, controles, certificado)) {
      PonTitulo();
      return true;
    }
  }
  TGuardar guardar(estado_, controles, this, certificado);
  return guardar.Guardado();
}

bool TForm1::PasaComprobacion() {
  const std::string m = CompruebaDatos();
  if (m.empty()) return true;
  platform::dialog().message("Valor incorrecto", m, platform::Icon::Warning);
  marco::MuestraTitulo(PageControl1);
  return false;
}

void TForm1::SBImpresorClick() {
  TomaTitulo();
  // The check comes before the hourly run: an incomplete building never reaches the engine.
  if (!PasaComprobacion()) return;
  CalculaActivo();
  Imprimir();
}

void TForm1::Imprimir() {
  marco::MuestraTitulo(PageControl1);
  if (!PasaComprobacion()) return;
  // PRINT WINDOW: TImpresor opens here once it exists (registered as page "Imprimir").
  if (auto it = ventanas_.find(Pagina::Imprimir); it != ventanas_.end() && it->second)
    if (auto v = it->second(estado_, *this)) platform::qt::showModal(*v);
}

void TForm1::SBDuplicarClick() {
  // The entry being typed goes in first, as for every command of a toolbar.
  TomaTitulo();
  if (!PasaComprobacion()) return;
  RecargaCalculo();
  CalculaActivo();
  RotulaEdificios();
  DuplicarEdificio();
}

void TForm1::DuplicarEdificio() {
  auto& gestor = *estado_.GestorEdificios;
  if (!gestor.m_nuevo) {
    RGEdificio->show();
    SBDuplicar->hide();
    SBBorrar->show();
    gestor.CreaNuevoDesdeViejo();
    CreaCalculo(*gestor.m_activo);
    {
      const QSignalBlocker b(RGEdificioItems);
      RGEdificioItems->button(1)->setChecked(true);
    }
    PageControl1->setTabVisible(PageControl1->indexOf(TSComparacion), true);
    SeleccionaEdificio();
    ColoreaPanel(estado_.EsquemaColor);
    // Done at once and saved beside the project: the user is told both.
    const std::filesystem::path proyecto =
        estado_.FicheroProyecto.empty() ? std::filesystem::path(Titulo()) : estado_.FicheroProyecto;
    platform::dialog().message(
        "Duplicar",
        "Se ha creado el edificio mejorado, copia del edificio actual, y se trabaja ahora sobre él (el selector "
        "de edificio vuelve al actual). Al guardar el proyecto se escribe también el fichero '" +
            BuscaMejorado(proyecto, lector::FicheroCompanero(proyecto)).ruta.filename().string() +
            "' con el edificio mejorado; el botón 'Borrar' descarta, tras preguntarlo, el edificio que se "
            "muestra.");
  }
  MuestraDatos();
}

bool TForm1::BorrarEdificio() {
  auto& gestor = *estado_.GestorEdificios;
  if (!gestor.m_nuevo) return false;  // only offered with two buildings; the base one always stays
  // The building shown goes, and only once the user said so by its name: the existing
  // one too, whose place the improved one then takes in the project's file.
  const bool base = gestor.EsViejoActivo();
  const std::string existente = "el edificio '" + RGEdificioBase->text().toStdString() + "'";
  const std::string mejorado = "el edificio mejorado ('" + RGEdificioMejorado->text().toStdString() + "')";
  const std::string texto =
      base ? "Se descartará " + existente + ", el que se muestra; " + mejorado +
                 " pasa a ser el único edificio del proyecto y al guardar ocupará su lugar en el fichero del "
                 "proyecto. ¿Quiere descartar " +
                 existente + "?"
           : "Se descartará " + mejorado + ", el que se muestra; el proyecto se queda con " + existente +
                 ". ¿Quiere descartar " + mejorado + "?";
  if (platform::dialog().askSave("Borrar edificio", texto) != platform::SaveAnswer::Ok) return false;
  gestor.Descarta(base ? "Viejo" : "Nuevo");
  EstadoUnEdificio();
  MuestraDatos();
  return true;
}

void TForm1::RGEdificioClick() {
  TomaTitulo();
  SeleccionaEdificio();
  ColoreaPanel(estado_.EsquemaColor);
  MuestraDatos();
}

void TForm1::CambiaEdificio(int indice) {
  if (QAbstractButton* b = RGEdificioItems->button(indice)) {
    const QSignalBlocker bloqueo(RGEdificioItems);
    b->setChecked(true);
  }
  SeleccionaEdificio();
  // The title page shows the building now active: every command commits it into that one.
  MuestraDatos();
}

int TForm1::EdificioSeleccionado() const { return RGEdificioItems->checkedId(); }

void TForm1::VuelveATitulo() {
  estado_.PaginaSiguiente = Pagina::TituloAutor;
  estado_.SalirPrograma = false;
}

void TForm1::SeleccionaEdificio() {
  auto& gestor = *estado_.GestorEdificios;
  const int i = RGEdificioItems->checkedId();
  if (i == 0) gestor.ActivaViejo();
  if (i == 1 && gestor.m_nuevo) gestor.ActivaNuevo();
  estado_.EsquemaColor = (gestor.m_nuevo && gestor.EsViejoActivo()) ? "Gris" : "Colores";
}

void TForm1::ColoreaPanel(const std::string& esquema) {
  Panel9->setStyleSheet(esquema == "Gris" ? "QFrame#Panel9 { background-color: silver; }"
                                          : "QFrame#Panel9 { background-color: white; }");
}

void TForm1::ReiniciaEstudioMejoras() {
  Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  EstudioModificaciones est = e->GetEstudioModificaciones();
  for (int s = 2; s <= 285; ++s) est.MejoraSeleccionada[s] = 0.0f;
  e->SetEstudioModificaciones(est);
}

void TForm1::RGCertificacionClick() {
  GuardaDatos();
  RotulaEdificios();
  MuestraDatos();
}

void TForm1::RotulaEdificios() {
  const Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  if (EsNuevo(e->GetDatosGenerales().Modo_trabajo)) {
    RGEdificioBase->setText("Base");
    RGEdificioMejorado->setText("Mejorado");
  } else {
    RGEdificioBase->setText("Existente");
    RGEdificioMejorado->setText("Rehabilitado");
  }
}
