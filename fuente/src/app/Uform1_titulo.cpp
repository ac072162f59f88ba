// Title page: model to controls and back, objective and work mode, use,
// certifier data and the help of the page.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/ExpressValoresU.h"
#include "app/ListasTitulo.h"
#include "app/Uform1.h"
#include "building/DatosGlobales.h"
#include "dominio/Certificador.h"
#include "dominio/CondicionesUso.h"
#include "dominio/Provincias.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ValoresInicio.h"
#include "dominio/ZonaClimatica.h"
#include "engine/Derivados.h"
#include "model/Edificio.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/qt/Controles.h"
#include "platform/qt/EntradaFecha.h"
#include "project/LectorProyecto.h"

using platform::qt::IndiceGrupo;
using platform::qt::Q;
using platform::qt::S;
using platform::qt::SeleccionaGrupo;

// Moves the title page's data between its controls and the active building, and applies the
// choices made there. MuestraDatos fills the controls from the model, and AnotaVistaTitulo then
// records what they read as. GuardaDatos reads them again through LeePagina and stores the fields
// that differ from that record, so a store is measured from the last show. A change of objective
// or use goes through PonObjetivo or PonUso, and IgualaPar carries it to the other building of a
// pair. While a show runs, mostrando_ keeps the page's exit handler from storing half-filled
// controls.
void TForm1::MuestraDatos() {
  Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  // The earlier value is put back at the end, not false, so a show started inside another leaves
  // the flag set for the outer one.
  const bool antes = mostrando_;
  mostrando_ = true;
  const DatosGenerales dg = e->GetDatosGenerales();
  // A copy taken before anything below runs: the latitude and the zone shown at the end come from
  // it, not from what the derivation leaves in the building.
  const Localizacion loc = e->GetLocalizacion();
  {
    // Selections made from the model store nothing: their handlers stay quiet.
    const QSignalBlocker b1(CBUso), b2(RGCertificacionItems), b3(CBModoCalculoInstDefecto),
        b4(CBModoCalculoInstDefecto2), b5(RGModo_VisionItems), b6(CBTipoCalculoHE), b7(RBCertificacion),
        b8(RBCertificacionSolo), b9(RBSimulacion);
    CBUso->setCurrentIndex(dg.Tipologia_edificio >= 0 && dg.Tipologia_edificio < CBUso->count() ? dg.Tipologia_edificio
                                                                                                : -1);
    // A use past the combo's end but inside kUsos is one the combo cannot offer, so its name goes
    // to EUsoTerciario. Were the combo to hold 3 entries, use 2 would be selected and use 3 named
    // in the text box; an index outside kUsos shows nothing in either.
    usoTerciario_ = dg.Tipologia_edificio >= CBUso->count() && dg.Tipologia_edificio < static_cast<int>(kUsos.size());
    EUsoTerciario->setText(usoTerciario_ ? Q(std::string(kUsos[static_cast<std::size_t>(dg.Tipologia_edificio)].item))
                                         : QString());
    // A choice the building does not hold shows the start-up one, which the next store gives
    // it: never what the page showed for the project before.
    DatosGenerales inicio;
    AplicaDatosGeneralesInicio(inicio);
    // 0 for the first of the two texts, 1 for the second, the start-up text's for any other.
    const auto indice = [](const std::string& v, const char* primero, const char* segundo,
                           const std::string& deInicio) {
      // A text that is neither of the two is replaced by the start-up one before the comparison.
      // For Equipos_Defecto "SI" gives 0, "NO" gives 1, and an empty text gives whatever the
      // start-up text gives.
      return (v == primero || v == segundo ? v : deInicio) == primero ? 0 : 1;
    };
    SeleccionaGrupo(RGCertificacionItems, EsNuevo(dg.Modo_trabajo) ? 0 : 1);
    const bool conEquipos = indice(dg.Equipos_Defecto, "SI", "NO", inicio.Equipos_Defecto) == 0;
    CBModoCalculoInstDefecto->setChecked(conEquipos);
    // Both boxes show one setting and LeePagina reads only the first, so they must stay equal.
    CBModoCalculoInstDefecto2->setChecked(conEquipos);
    SeleccionaGrupo(RGModo_VisionItems, indice(dg.Modo_Vision, "Simplificado", "Completo", inicio.Modo_Vision));
    const int tipo = IndiceTipoCalculoHE(dg.TipoCalculoHE);
    // A negative index means the stored text has no entry, and the start-up type is shown.
    CBTipoCalculoHE->setCurrentIndex(tipo >= 0 ? tipo : IndiceTipoCalculoHE(inicio.TipoCalculoHE));
    if (dg.Tiposimulacion == ObjetivoCalculo::Simulacion)
      RBSimulacion->setChecked(true);
    else if (dg.Tiposimulacion == ObjetivoCalculo::CertificacionSolo)
      RBCertificacionSolo->setChecked(true);
    else
      RBCertificacion->setChecked(true);
  }
  RotulaEdificios();
  // Runs after usoTerciario_ and the work mode are set, because AplicaObjetivo reads both. An
  // objective outside the three named here counts as Certificacion, the button checked for it
  // above.
  AplicaObjetivo(RBSimulacion->isChecked()          ? ObjetivoCalculo::Simulacion
                 : RBCertificacionSolo->isChecked() ? ObjetivoCalculo::CertificacionSolo
                                                    : ObjetivoCalculo::Certificacion);

  {
    // The certificate's date is the building's (both of a pair hold it): a building without
    // one shows the date the picker holds, which the next change of it stores.
    const QDate fecha = QDate::fromString(Q(dg.Fecha), "dd/MM/yyyy");
    const QSignalBlocker b(DateTimePicker1);
    // An empty text or an impossible day such as 31/02/2021 parses to an invalid date, and the
    // picker is left alone.
    if (fecha.isValid()) DateTimePicker1->setDate(fecha);
  }
  EEdifTitulo->setText(Q(dg.Edificio_Titulo));
  ERefCatastral->setText(Q(dg.ReferenciaCatastral));
  EAnoConstruccion->setText(Q(dg.AnoConstruccion));
  ELegislacion->setText(Q(dg.NormativaVigente));
  EEdifDireccion->setText(Q(dg.Edificio_Direccion));
  EEdifCP->setText(Q(dg.Edificio_CP));

  ECertificadorNombre->setText(Q(dg.Certificador_Nombre));
  ECertificadorNIF->setText(Q(dg.Certificador_NIF));
  ECertificadorEmpresa->setText(Q(dg.Certificador_Empresa));
  ECIFCertificador->setText(Q(dg.Certificador_CIF));
  ECertificadorDireccion->setText(Q(dg.Certificador_Direccion));
  ECertificadorCP->setText(Q(dg.Certificador_CP));
  ECertificadoremail->setText(Q(dg.Certificador_email));
  ECertificadorMovil->setText(Q(dg.Certificador_Movil));
  {
    const QSignalBlocker b(CBTitulacion);
    // A degree the list does not hold is shown as no selection and kept, not replaced by the first one.
    const int i = IndiceTitulacion(dg.Certificador_Profesion);
    // The index is used on kTitulaciones directly, so only comparing the text found there with the
    // stored one tells a real match.
    const bool conocida = kTitulaciones[i] == dg.Certificador_Profesion;
    CBTitulacion->setCurrentIndex(conocida ? i : -1);
  }
  ECertificadorProvincia->setCurrentIndex(SeleccionaProvincia(dg.Certificador_Provincia, "Certificador"));
  // The towns are loaded for the province before the town is looked up, since the index selected
  // next counts within that list.
  CargaLocalidades(dg.Certificador_Provincia, "Certificador");
  ECertificadorLocalidad->setCurrentIndex(SeleccionaLocalidad(dg.Certificador_Localidad, "Certificador"));
  // The region follows the province selected in the combo, not the stored name, which the list may
  // not hold.
  ECertificadorCA->setText(Q(tablas_->ComunidadDeProvincia(S(ECertificadorProvincia->currentText()))));

  CBProvinciaxml->setCurrentIndex(SeleccionaProvincia(loc.Provincia, "Edificio"));
  CargaLocalidades(loc.Provincia, "Edificio");
  CBCiudadxml->setCurrentIndex(SeleccionaLocalidad(loc.Ciudad, "Edificio"));
  // This may write derived values into the building, which is why the latitude is put back below
  // from the copy read earlier.
  AsignaZonaClimatica(S(CBProvinciaxml->currentText()), S(CBCiudadxml->currentText()), "NO");
  {
    // A show replaces no figure held: the latitude stays the building's, shown as it is (only
    // a town the user chooses brings the table's).
    Localizacion l = e->GetLocalizacion();
    // The place is read afresh so that whatever the derivation wrote to its other fields stays,
    // and only the latitude returns to the earlier figure.
    l.latitud = loc.latitud;
    e->SetLocalizacion(l);
    // The two decimals are for display only: LeePagina does not read this text, so the rounding
    // never reaches the model through a store.
    Elatitudxml->setText(Q(platform::formatFixed(loc.latitud, 2, platform::qt::SeparadorDecimal())));
  }
  EEdifCA->setText(Q(tablas_->ComunidadDeProvincia(S(CBProvinciaxml->currentText()))));
  // The refresh never changes the stored zone, whatever the derivation above gave.
  EZTxml->setText(Q(NombreZona(loc.zona_temperatura)));
  EZTxmlChange();

  ColoreaPanel(estado_.EsquemaColor);
  mostrando_ = antes;
  // Must come last, once the controls hold their final values: GuardaDatos takes any later
  // difference from this record for an edit.
  AnotaVistaTitulo();
}

// Shows and hides parts of the window for an objective and stores nothing. The controls tied to
// the code checks follow completa, while the use and the work mode follow simulacion.
// usoTerciario_ and the work mode buttons must be up to date before the call.
void TForm1::AplicaObjetivo(ObjetivoCalculo objetivo) {
  const bool simulacion = !CalificaComoCertificacion(objetivo);
  const bool completa = ConComprobacionesCTE(objetivo);
  PageControl1->setTabVisible(PageControl1->indexOf(TSHE1), completa);
  PageControl1->setTabText(PageControl1->indexOf(TSResultados),
                           simulacion ? QString::fromUtf8("Simulación") : QString::fromUtf8("Certificación"));
  Label1->setVisible(!simulacion);
  // At most one of the two is visible: the combo for a use it offers, the panel for a tertiary
  // one, and neither in a simulation.
  CBUso->setVisible(!simulacion && !usoTerciario_);
  PanelUsoTerciario->setVisible(!simulacion && usoTerciario_);
  for (QWidget* w : std::initializer_list<QWidget*>{Image1, Label35, Label47, BitBtn3, BitBtn4, BitBtn5, BitBtn7})
    w->setVisible(completa);
  RGCertificacion->setVisible(!simulacion);
  GroupBox1->setVisible(completa);
  CBModoCalculoInstDefecto2->setVisible(simulacion);
  // The calculation type is hidden for new work, which is index 0. Without the code checks its own
  // visibility is left as it was.
  if (completa) CBTipoCalculoHE->setVisible(IndiceGrupo(RGCertificacionItems) != 0);
}

namespace {

// The year of construction chooses the express definition's period: a text that
// is no year is refused and the field left as it was.
std::string AnoConstruccionComprobado(const std::string& tecleado, const std::string& anterior) {
  // A text of spaces only, or an empty one, is accepted, so the year can be removed. Anything else
  // must be recognised by AnoDeTexto.
  if (tecleado.find_first_not_of(' ') == std::string::npos || AnoDeTexto(tecleado)) return tecleado;
  platform::dialog().message("Año construcción",
                             "Se espera un año de cuatro cifras (por ejemplo 1985) y no «" + tecleado + "»: " +
                                 (anterior.empty() ? std::string("se deja vacío.") : "se mantiene «" + anterior + "»."),
                             platform::Icon::Warning);
  // GuardaDatos records this value as the one shown, so a refused text still in the control counts
  // as an edit and is checked again at the next store. A new show replaces it.
  return anterior;
}

}  // namespace

// Lays the controls over the values passed in and touches neither the building nor the recorded
// view. A combo with no selection leaves its field as it came, so the result depends on the
// caller: AnotaVistaTitulo passes the building's data, GuardaDatos the last recorded view. Fields
// without a control here come through unchanged.
void TForm1::LeePagina(DatosGenerales& dg, Localizacion& loc) const {
  const int modo = IndiceGrupo(RGCertificacionItems);
  // An index other than 0 or 1 leaves the mode as it was passed in.
  if (modo == 0) dg.Modo_trabajo = ModoTrabajo::Nuevo;
  if (modo == 1) dg.Modo_trabajo = ModoTrabajo::Existente;
  dg.Equipos_Defecto = CBModoCalculoInstDefecto->isChecked() ? "SI" : "NO";
  // An index without a text gives no value, and the field keeps what came in.
  if (auto t = TextoTipoCalculoHE(CBTipoCalculoHE->currentIndex())) dg.TipoCalculoHE = *t;
  const int vision = IndiceGrupo(RGModo_VisionItems);
  if (vision == 0) dg.Modo_Vision = "Simplificado";
  if (vision == 1) dg.Modo_Vision = "Completo";
  dg.Edificio_Titulo = S(EEdifTitulo->text());
  dg.ReferenciaCatastral = S(ERefCatastral->text());
  dg.AnoConstruccion = S(EAnoConstruccion->text());
  dg.NormativaVigente = S(ELegislacion->text());
  dg.Edificio_Direccion = S(EEdifDireccion->text());
  dg.Edificio_CP = S(EEdifCP->text());
  // For a building without a date the recorded view takes this text too, so leaving the page
  // untouched does not count as a change of date.
  dg.Fecha = TextoFecha();
  dg.Certificador_Nombre = S(ECertificadorNombre->text());
  dg.Certificador_NIF = S(ECertificadorNIF->text());
  dg.Certificador_Empresa = S(ECertificadorEmpresa->text());
  dg.Certificador_CIF = S(ECIFCertificador->text());
  dg.Certificador_Direccion = S(ECertificadorDireccion->text());
  // A name the lists do not hold (no selection) is kept, so showing a project never erases it.
  const bool otraProvinciaCert = ECertificadorProvincia->currentIndex() >= 0 &&
                                 S(ECertificadorProvincia->currentText()) != dg.Certificador_Provincia;
  // The comparison above has to come first, because this assignment overwrites the province it
  // compares with.
  if (ECertificadorProvincia->currentIndex() >= 0) dg.Certificador_Provincia = S(ECertificadorProvincia->currentText());
  // A town is cleared only when the province changed and no new town is selected, since the old
  // one belonged to the earlier province. With the province unchanged, a town missing from the
  // list is kept.
  if (ECertificadorLocalidad->currentIndex() >= 0)
    dg.Certificador_Localidad = S(ECertificadorLocalidad->currentText());
  else if (otraProvinciaCert)
    dg.Certificador_Localidad.clear();
  dg.Certificador_CP = S(ECertificadorCP->text());
  dg.Certificador_email = S(ECertificadoremail->text());
  dg.Certificador_Movil = S(ECertificadorMovil->text());
  // Matches the -1 that MuestraDatos selects for a degree outside the list.
  if (CBTitulacion->currentIndex() >= 0) dg.Certificador_Profesion = S(CBTitulacion->currentText());

  // The building's place follows the same rule as the certifier's, and the comparison again has to
  // precede the assignment.
  const bool otraProvincia = CBProvinciaxml->currentIndex() >= 0 && S(CBProvinciaxml->currentText()) != loc.Provincia;
  if (CBProvinciaxml->currentIndex() >= 0) loc.Provincia = S(CBProvinciaxml->currentText());
  if (CBCiudadxml->currentIndex() >= 0)
    loc.Ciudad = S(CBCiudadxml->currentText());
  else if (otraProvincia)
    loc.Ciudad.clear();
}

// Records what the page reads as now, which can differ from what the building holds: the
// building's data go in first and the controls are laid over them. A start-up choice shown for an
// unknown text is therefore part of the record, and is not taken later for an edit.
void TForm1::AnotaVistaTitulo() {
  const Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  vistaDatos_ = e->GetDatosGenerales();
  vistaLugar_ = e->GetLocalizacion();
  LeePagina(vistaDatos_, vistaLugar_);
}

// Weighs three states: the recorded view, the page now and the building now. A field is stored
// where the first two differ; otherwise the building's value stands. If the view and the page both
// say "A" while the building has become "B", "B" stays; if the page says "C", "C" is stored.
void TForm1::GuardaDatos() {
  Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  // The page stores what was changed on it since it showed the building, and nothing else: a
  // field another window set since (the systems window's view) stays as that window left it.
  DatosGenerales pagina = vistaDatos_;
  // Starting from the recorded view makes the fields that LeePagina skips come out equal to it, so
  // they count as unchanged.
  Localizacion lugar = vistaLugar_;
  LeePagina(pagina, lugar);
  DatosGenerales dg = e->GetDatosGenerales();
  // Kept to tell whether anything changed: without a change the general data are neither written
  // back nor copied to the pair.
  const DatosGenerales antes = dg;
  // The year is checked only when it was edited, so an odd text already in the project raises no
  // message by itself.
  if (pagina.AnoConstruccion != vistaDatos_.AnoConstruccion)
    pagina.AnoConstruccion = AnoConstruccionComprobado(pagina.AnoConstruccion, dg.AnoConstruccion);
  // Generic so that the work mode, which is no string, follows the same rule as the texts. A new
  // field of the page must be read in LeePagina and also named in the list below, or its edits are
  // not stored.
  const auto toma = [&](auto DatosGenerales::*campo) {
    if (pagina.*campo != vistaDatos_.*campo) dg.*campo = pagina.*campo;
  };
  toma(&DatosGenerales::Modo_trabajo);
  for (std::string DatosGenerales::*c : {&DatosGenerales::Equipos_Defecto,
                                         &DatosGenerales::TipoCalculoHE,
                                         &DatosGenerales::Modo_Vision,
                                         &DatosGenerales::Edificio_Titulo,
                                         &DatosGenerales::ReferenciaCatastral,
                                         &DatosGenerales::AnoConstruccion,
                                         &DatosGenerales::NormativaVigente,
                                         &DatosGenerales::Edificio_Direccion,
                                         &DatosGenerales::Edificio_CP,
                                         &DatosGenerales::Fecha,
                                         &DatosGenerales::Certificador_Nombre,
                                         &DatosGenerales::Certificador_NIF,
                                         &DatosGenerales::Certificador_Empresa,
                                         &DatosGenerales::Certificador_CIF,
                                         &DatosGenerales::Certificador_Direccion,
                                         &DatosGenerales::Certificador_Provincia,
                                         &DatosGenerales::Certificador_Localidad,
                                         &DatosGenerales::Certificador_CP,
                                         &DatosGenerales::Certificador_email,
                                         &DatosGenerales::Certificador_Movil,
                                         &DatosGenerales::Certificador_Profesion})
    toma(c);
  // Only a date edited on the page reaches the project's date; a store of other fields leaves it
  // alone.
  if (pagina.Fecha != vistaDatos_.Fecha) estado_.FechaProyecto = dg.Fecha;  // the reports read it from here too
  if (dg != antes) e->SetDatosGenerales(dg);

  Localizacion loc = e->GetLocalizacion();
  const Localizacion locAntes = loc;
  // The same province as the list spells it is no change of place: the list's spelling is kept.
  if (lugar.Provincia != vistaLugar_.Provincia ||
      (CBProvinciaxml->currentIndex() >= 0 && MismaProvincia(lugar.Provincia, loc.Provincia)))
    loc.Provincia = lugar.Provincia;
  if (lugar.Ciudad != vistaLugar_.Ciudad) loc.Ciudad = lugar.Ciudad;
  if (loc != locAntes) e->SetLocalizacion(loc);
  // What is stored is what the page shows from now on.
  vistaDatos_ = pagina;
  vistaDatos_.AnoConstruccion = dg.AnoConstruccion;
  vistaLugar_ = lugar;
  // The pair is one certificate: the other building holds the same facts of it.
  if (dg != antes) IgualaCertificadoDelPar();
}

// Works on a copy of the other building's data and writes it back only when IgualaDatosCertificado
// returns true. Without a pair OtroDelPar gives null and nothing happens, so callers need no check
// of their own.
void TForm1::IgualaCertificadoDelPar() {
  const Edificio* a = estado_.EdificioActivo();
  Edificio* o = OtroDelPar();
  if (!a || !o) return;
  DatosGenerales dg = o->GetDatosGenerales();
  if (IgualaDatosCertificado(a->GetDatosGenerales(), dg)) o->SetDatosGenerales(dg);
}

void TForm1::TSTituloAutorShow() { MuestraDatos(); }

// Stores and then shows again, so the controls return to what the building holds, for example the
// year kept after a refused one. An exit raised during a show is ignored, because the controls
// then mix old and new values.
void TForm1::TSTituloAutorExit() {
  if (mostrando_) return;
  GuardaDatos();
  MuestraDatos();
}

// ---------------- objective and work mode ----------------

namespace {

// The objective on `e`: leaving "Simulación", a dwelling takes the residential use conditions
// back (the building's own use decides: a tertiary one never takes them). True when its
// calculation must reload.
bool PonObjetivo(Edificio& e, ObjetivoCalculo objetivo) {
  DatosGenerales dg = e.GetDatosGenerales();
  // Needed after the store, to see whether Simulacion is being left.
  const ObjetivoCalculo antes = dg.Tiposimulacion;
  dg.Tiposimulacion = objetivo;
  e.SetDatosGenerales(dg);
  // Only a dwelling that leaves Simulacion goes past this test. From Certificacion to
  // CertificacionSolo, or from Simulacion to Certificacion on a tertiary building, the new
  // objective is stored and the result is false.
  if (objetivo == ObjetivoCalculo::Simulacion || antes != ObjetivoCalculo::Simulacion || !dg.EsResidencial())
    return false;
  ::AplicaCondicionesUso(e, "Residencial");
  return true;
}

// The use `nuevo` (an index of kUsos) on `e`, with its conditions and what derives from it;
// a change between residential and tertiary takes the residential systems away.
void PonUso(Edificio& e, int nuevo) {
  DatosGenerales dg = e.GetDatosGenerales();
  const bool antesResidencial = dg.EsResidencial();
  // The first three entries of kUsos are the residential ones: index 2 is still residential, index
  // 3 is tertiary.
  const bool ahoraResidencial = nuevo < 3;
  // Deleting from the last index down keeps the remaining indices valid: with 3 systems it removes
  // 2, 1 and 0.
  if (antesResidencial != ahoraResidencial)
    for (int i = e.NumSistemasResidenciales() - 1; i >= 0; --i) e.BorraSistemaResidencial(i);
  dg.Tipologia_edificio = nuevo;
  if (ahoraResidencial) {
    dg.Tipo = "Residencial";
  } else {
    dg.Tipo = "Terciario";
    dg.ManejoVentanas2 = "Cerradas";
  }
  // Stored before the conditions and the derived values are worked out, since both calls take the
  // building and not this copy.
  e.SetDatosGenerales(dg);
  ::AplicaCondicionesUso(e, CodigoCondicionesUso(nuevo));
  // What derives from the use follows it (the hot water, the pumps' default powers).
  edificio::Deriva(e);
}

}  // namespace

void TForm1::RBCertificacionClick() { ObjetivoElegido(ObjetivoCalculo::Certificacion); }

void TForm1::RBCertificacionSoloClick() { ObjetivoElegido(ObjetivoCalculo::CertificacionSolo); }

void TForm1::RBSimulacionClick() { ObjetivoElegido(ObjetivoCalculo::Simulacion); }

// Pending edits are stored first, because the show at the end refills the controls from the
// building. Each building reloads only when its own change asks for it: PonObjetivo answers for
// the active one, IgualaPar for the other. IgualaPar returns true only with a pair present, so
// OtroDelPar is not null where it is dereferenced.
void TForm1::ObjetivoElegido(ObjetivoCalculo objetivo) {
  Edificio* e = estado_.EdificioActivo();
  GuardaDatos();
  if (PonObjetivo(*e, objetivo)) RecargaCalculo();
  if (IgualaPar()) RecargaCalculo(*OtroDelPar());
  MuestraDatos();
}

// setChecked emits no signal when the state is already the same, so the two twin handlers cannot
// keep calling each other.
void TForm1::CBModoCalculoInstDefectoClick() {
  CBModoCalculoInstDefecto2->setChecked(CBModoCalculoInstDefecto->isChecked());
  GuardaDatos();
}

// The copy has to come before the store, because LeePagina reads only the other box and would miss
// this click.
void TForm1::CBModoCalculoInstDefecto2Click() {
  CBModoCalculoInstDefecto->setChecked(CBModoCalculoInstDefecto2->isChecked());
  GuardaDatos();
}

void TForm1::CBTipoCalculoHEChange() { GuardaDatos(); }

void TForm1::RGModo_VisionClick() { GuardaDatos(); }

void TForm1::CBUsoChange() {
  const int nuevo = CBUso->currentIndex();
  if (nuevo < 0) return;  // nothing chosen: the use stays within its table
  // The use goes straight to the building, as LeePagina does not read this combo. Its index serves
  // as the index in kUsos.
  PonUso(*estado_.EdificioActivo(), nuevo);
  IgualaPar();
}

// Null unless both buildings exist and the active one is one of them. The manager keeps ownership,
// so the pointer must not outlive a change of the pair.
Edificio* TForm1::OtroDelPar() const {
  const auto& gestor = *estado_.GestorEdificios;
  if (!gestor.m_nuevo || !gestor.m_viejo) return nullptr;
  if (gestor.m_activo == gestor.m_viejo.get()) return gestor.m_nuevo.get();
  if (gestor.m_activo == gestor.m_nuevo.get()) return gestor.m_viejo.get();
  return nullptr;
}

// Brings place, use, objective and certificate data from the active building to the other. The
// result says whether the other's calculation must reload: true after a change of place or when
// PonObjetivo asks for it, while a change of use alone gives false.
bool TForm1::IgualaPar() {
  const Edificio* a = estado_.EdificioActivo();
  Edificio* o = OtroDelPar();
  if (!a || !o) return false;
  bool recarga = false;
  if (o->GetLocalizacion() != a->GetLocalizacion()) {
    o->SetLocalizacion(a->GetLocalizacion());
    recarga = true;
  }
  const DatosGenerales dg = a->GetDatosGenerales();
  // The use goes before the objective, because PonObjetivo asks the building whether it is
  // residential and must see the new use.
  if (o->GetDatosGenerales().Tipologia_edificio != dg.Tipologia_edificio) PonUso(*o, dg.Tipologia_edificio);
  // The call stands first in the "or" on purpose: after a change of place recarga is already true,
  // and the reverse order would skip the call and leave the objective unset.
  if (o->GetDatosGenerales().Tiposimulacion != dg.Tiposimulacion)
    recarga = PonObjetivo(*o, dg.Tiposimulacion) || recarga;
  IgualaCertificadoDelPar();
  lector::CompletaEdificio(*o);
  return recarga;
}

void TForm1::AplicaCondicionesUso(const std::string& codigo) {
  // The leading :: reaches the free function, which the member of the same name hides here.
  if (Edificio* e = estado_.EdificioActivo()) ::AplicaCondicionesUso(*e, codigo);
}

void TForm1::BitBtn2Click() {
  platform::dialog().message(
      "AVISO",
      "Se recuerda que en la legislación y para certificación siempre se considera la existencia de equipos por "
      "defecto, por lo tanto los cálculos se realizan con dicha consideración. En cambio para estimar el cumplimiento "
      "del CTE si existe la posibilidad de incluir o no los equipos por defecto. Por lo tanto esta casilla sólo es de "
      "aplicación en cálculos del CTE");
}

void TForm1::BitBtn3Click() {
  MuestraImagen(Image7, "bmp/AplicacionHE0.bmp");
  Panel44->show();
  // show does not change the stacking order; raise puts the panel above its sibling widgets.
  Panel44->raise();
}

void TForm1::BitBtn4Click() {
  MuestraImagen(Image7, "bmp/AplicacionHE1.bmp");
  Panel44->show();
  Panel44->raise();
}

void TForm1::BitBtn5Click() {
  MuestraImagen(Image7, "bmp/AplicacionHE4.bmp");
  Panel44->show();
  Panel44->raise();
}

void TForm1::BitBtn7Click() {
  Image7->show();
  BBZonaClimatica->show();
  // The labels are found by object name, and a name not found is skipped, so a renamed label would
  // stay visible without any error.
  for (const char* n : {"Label36", "Label38", "Label39", "Label44", "Label45", "Label46", "Label42"})
    if (auto* l = Panel44->findChild<QLabel*>(n)) l->hide();
  MuestraImagen(Image7, "bmp/Aplicabilidad.bmp");
  Panel44->show();
  Panel44->raise();
}

void TForm1::BitBtn1Click() {
  platform::dialog().message(
      "Aclaración",
      "Superficie habitable: Recinto interior destinado al uso de personas cuya densidad de ocupación y tiempo de "
      "estancia exigen unas condiciones acústicas, térmicas y de salubridad adecuadas. En general : viviendas y zonas "
      "comunes de circulación en el interior de los edificios");
}

void TForm1::SBAcercaClick() {
  BBZonaClimatica->show();
  Image7->show();
  // appendPlainText adds to what is there, so without this each opening would repeat the whole
  // text.
  Memo1->clear();
  // The size must match the number of texts: more would not compile, and fewer would leave null
  // pointers at the end. Adjacent literals with no comma between them form one paragraph.
  const char* const lineas[26] = {
      " ",
      "\t- Campo de aplicación de Talvo 5.11",
      " ",
      "TALVO 5.11 es de aplicación para edificios residenciales nuevos y existentes, tanto unifamiliares o en bloque "
      "en cualquier punto de la geografía española",
      " ",
      "El programa simula hora a hora tanto la demanda energética como el comportamiento de los equipos, lo que "
      "aproxima sus resultados a los del programa oficial de calificación, y analiza con rapidez mejoras de la "
      "envolvente y de los equipos.",
      " ",
      "\t- Correspondencia entre los espacios del programa oficial de calificación y los de este programa",
      " ",
      "Espacios habitables: se declare o no en ellos una unidad terminal o un sistema, se consideran acondicionados, "
      "pues siempre existe un sistema, el declarado o el de defecto; su volumen y su superficie deben contabilizarse "
      "en este programa.",
      "Espacios no habitables: no se definen en este programa.",
      " ",
      "\t- Principios básicos de Talvo ",
      " ",
      "Todo el edificio es una única zona térmica: sólo se definen los cerramientos que la limitan (al exterior, al "
      "terreno, a espacios no habitables o a otros edificios), no las particiones interiores ni los forjados "
      "interiores, que el programa considera de forma aproximada, como el mobiliario.",
      " ",
      "Los equipos e instalaciones se consideran de forma global: se suman las potencias de todas las unidades y se "
      "introduce la potencia global; un edificio residencial con distintos tipos de instalaciones queda fuera del "
      "alcance estricto del programa y, del lado de la seguridad, puede introducirse la unidad de peor rendimiento "
      "con la potencia suma de todas las unidades.",
      " ",
      "\t- Autores/Versión",
      " ",
      "Desarrollado con el apoyo de las entidades que promueven la eficiencia energética de los edificios.",
      " ",
      "Programado por su equipo de desarrollo.",
      " ",
      "Es la versión 5.11 de junio de 2022",
      " ",
  };
  for (const char* l : lineas) Memo1->appendPlainText(QString::fromUtf8(l));
  Memo1->show();
  Panel44->show();
  Panel44->raise();
}

// ---------------- certifier ----------------

bool TForm1::DatosCertificadorCompletos() const {
  for (const QLineEdit* e :
       {ECertificadorNombre, ECertificadorNIF, ECertificadorEmpresa, ECIFCertificador, ECertificadorDireccion})
    if (e->text().isEmpty()) return false;
  // A combo without a selection has an empty text, so a province or town outside the lists counts
  // as missing even while the building still holds it.
  if (ECertificadorProvincia->currentText().isEmpty() || ECertificadorLocalidad->currentText().isEmpty()) return false;
  for (const QLineEdit* e : {ECertificadorCP, ECertificadoremail})
    if (e->text().isEmpty()) return false;
  if (CBTitulacion->currentText().isEmpty()) return false;
  return !ECertificadorMovil->text().isEmpty();
}

void TForm1::SpeedButton1Click() {
  if (!DatosCertificadorCompletos()) {
    platform::dialog().message("Atención.", "No se almacena por existir algún campo en blanco");
    return;
  }
  // Filled from the controls and not from the building, so edits not yet stored in it are
  // included.
  DatosCertificador d;
  d.Nombre = S(ECertificadorNombre->text());
  d.Razon_social = S(ECertificadorEmpresa->text());
  d.Domicilio = S(ECertificadorDireccion->text());
  d.CIF = S(ECIFCertificador->text());
  d.NIF = S(ECertificadorNIF->text());
  d.CP = S(ECertificadorCP->text());
  d.email = S(ECertificadoremail->text());
  d.titulacion = S(CBTitulacion->currentText());
  d.provincia = S(ECertificadorProvincia->currentText());
  d.municipio = S(ECertificadorLocalidad->currentText());
  d.Movil = S(ECertificadorMovil->text());
  std::string error;
  // The certifier's file is user data: a failure is told, and never ends the session.
  if (!AlmacenaFicheroCertificador(RutaCertificador(estado_.CarpetaPrograma), d, &error))
    platform::dialog().message("Atención.", "No se han podido almacenar los datos del certificador.\n" + error,
                               platform::Icon::Warning);
}

void TForm1::SpeedButton2Click() { LeeCertificador(); }

// A failed read leaves the building's data alone: a missing file is created empty without a
// message, and an existing one that cannot be read is reported. A good read goes to the building
// and its pair, and reaches the controls through MuestraDatos.
void TForm1::LeeCertificador() {
  const auto ruta = RutaCertificador(estado_.CarpetaPrograma);
  DatosCertificador d;
  std::string error;
  if (!LeeFicheroCertificador(ruta, d, &error)) {
    std::error_code ec;
    // This form of exists does not throw; if the check itself fails it returns false and the file
    // is treated as missing.
    if (!std::filesystem::exists(ruta, ec)) {
      // First run: start an empty file, so "Almacenar" has somewhere to write.
      std::string errorCrear;
      CreaFicheroCertificador(ruta, &errorCrear);
    } else {
      platform::dialog().message("Datos del certificador",
                                 "No se han podido leer los datos del certificador.\n" + error, platform::Icon::Error);
    }
    MuestraDatos();
    return;
  }
  Edificio* e = estado_.EdificioActivo();
  // Starting from the building's own data keeps the fields that the certifier's file does not
  // supply.
  DatosGenerales dg = e->GetDatosGenerales();
  dg.Certificador_Nombre = d.Nombre;
  dg.Certificador_Empresa = d.Razon_social;
  dg.Certificador_Direccion = d.Domicilio;
  dg.Certificador_CIF = d.CIF;
  dg.Certificador_NIF = d.NIF;
  dg.Certificador_CP = d.CP;
  dg.Certificador_email = d.email;
  dg.Certificador_Profesion = d.titulacion;
  dg.Certificador_Provincia = d.provincia;
  dg.Certificador_Localidad = d.municipio;
  dg.Certificador_Telefono = d.Telefono;
  dg.Certificador_Movil = d.Movil;
  dg.Certificador_Colegio_Profesional = d.Colegio;
  // Written directly and not through GuardaDatos, since the controls still show the earlier
  // certifier. The show that follows also renews the recorded view.
  e->SetDatosGenerales(dg);
  IgualaCertificadoDelPar();
  MuestraDatos();
}

void TForm1::CBTitulacionChange() { GuardaDatos(); }
