// Title page: provinces, towns, altitude and climate zone of the location.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/AyudasVentana.h"
#include "app/Uform1.h"
#include "dominio/LocalizacionDeTabla.h"
#include "dominio/Provincias.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ZonaClimatica.h"
#include "engine/Derivados.h"
#include "model/Edificio.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/qt/Controles.h"
#include "project/LectorProyecto.h"

using platform::qt::BuscaEnLista;
using platform::qt::EditEditable;
using platform::qt::Q;
using platform::qt::S;

QComboBox* TForm1::ListaProvincias(const std::string& destino) const {
  if (destino == "Edificio") return CBProvinciaxml;
  if (destino == "Certificador") return ECertificadorProvincia;
  return nullptr;
}

QComboBox* TForm1::ListaLocalidades(const std::string& destino) const {
  if (destino == "Edificio") return CBCiudadxml;
  if (destino == "Certificador") return ECertificadorLocalidad;
  return nullptr;
}

void TForm1::CargaProvincias() {
  for (QComboBox* l : {CBProvinciaxml, ECertificadorProvincia}) {
    const QSignalBlocker b(l);
    l->clear();
    for (const auto& p : tablas_->Provincias()) l->addItem(Q(p.P));
    l->setCurrentIndex(-1);
  }
}

void TForm1::CargaLocalidades(const std::string& provincia, const std::string& destino) {
  QComboBox* l = ListaLocalidades(destino);
  if (!l) return;
  const QSignalBlocker b(l);
  l->clear();
  for (const auto& c : tablas_->LocalidadesDeProvincia(provincia)) l->addItem(Q(c));
  l->setCurrentIndex(-1);
}

int TForm1::SeleccionaProvincia(const std::string& nombre, const std::string& destino) const {
  const QComboBox* l = ListaProvincias(destino);
  if (const int i = BuscaEnLista(l, nombre); i >= 0 || !l) return i;
  // A project may spell its province otherwise than the list ("Gipuzkoa" for "Guipúzcoa").
  int r = -1;
  for (int i = 0; i < l->count(); ++i)
    if (MismaProvincia(S(l->itemText(i)), nombre)) r = i;
  return r;
}

int TForm1::SeleccionaLocalidad(const std::string& nombre, const std::string& destino) const {
  return BuscaEnLista(ListaLocalidades(destino), nombre);
}

void TForm1::AsignaZonaClimatica(const std::string& provincia, const std::string& localidad,
                                 const std::string& cotaDeTabla) {
  Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  Localizacion loc = e->GetLocalizacion();
  const bool deTabla = cotaDeTabla == "SI";
  const LocalidadTabla* fila =
      ::AsignaLocalidad(loc, *tablas_, provincia, localidad, deTabla, CBZonaclimatica->isChecked());
  e->SetLocalizacion(loc);
  if (!fila) return;
  Easnmxml->setText(deTabla ? Q(fila->A) : Q(FormatoComa(static_cast<float>(loc.asnm), 0)));
  Elatitudxml->setText(Q(fila->LAT));
  if (!fila->LAT.empty()) {
    Elatitudxml->setText(Q(platform::formatFixed(loc.latitud, 2, platform::qt::SeparadorDecimal())));
  }
  {
    // The zone is coded for the province assigned: an opening assigns the file's while the
    // list still shows the previous project's.
    const std::string antes = provinciaAsignada_;
    provinciaAsignada_ = provincia;
    EZTxml->setText(Q(NombreZona(loc.zona_temperatura)));
    provinciaAsignada_ = antes;
  }
  EZRxml->setText(Q(loc.zona_radiante));
}

std::string TForm1::ProvinciaDeZona() const {
  if (!provinciaAsignada_.empty()) return provinciaAsignada_;
  if (CBProvinciaxml->currentIndex() >= 0) return S(CBProvinciaxml->currentText());
  const Edificio* e = estado_.EdificioActivo();
  return e ? e->GetLocalizacion().Provincia : std::string();
}

void TForm1::RecargaLugar() {
  // Whatever follows the zone (the default thermal bridges) is brought up to date as the
  // opening of the file does, so the session certifies as the file reopened; the other
  // building of a pair moves with it.
  if (Edificio* e = estado_.EdificioActivo()) lector::CompletaEdificio(*e);
  RecargaCalculo();
  IgualaPar();
  if (Edificio* o = OtroDelPar()) RecargaCalculo(*o);
}

void TForm1::CBProvinciaxmlChange() {
  const std::string provincia = S(CBProvinciaxml->currentText());
  CargaLocalidades(provincia, "Edificio");
  CBCiudadxml->setCurrentIndex(SeleccionaLocalidad(LocalidadDeProvincia(*tablas_, provincia), "Edificio"));
  EEdifCA->setText(Q(tablas_->ComunidadDeProvincia(provincia)));
  AsignaZonaClimatica(provincia, S(CBCiudadxml->currentText()), "SI");
  GuardaDatos();
  RecargaLugar();
}

void TForm1::CBCiudadxmlChange() {
  AsignaZonaClimatica(S(CBProvinciaxml->currentText()), S(CBCiudadxml->currentText()), "SI");
  GuardaDatos();
  // A new town may bring another altitude and zone: the climate data must follow.
  RecargaLugar();
}

void TForm1::ECertificadorProvinciaChange() {
  const std::string provincia = S(ECertificadorProvincia->currentText());
  const std::string capital = tablas_->CapitalDeProvincia(provincia);
  CargaLocalidades(provincia, "Certificador");
  ECertificadorLocalidad->setCurrentIndex(SeleccionaLocalidad(capital, "Certificador"));
  ECertificadorCA->setText(Q(tablas_->ComunidadDeProvincia(provincia)));
  GuardaDatos();
}

void TForm1::ECertificadorLocalidadChange() { GuardaDatos(); }

void TForm1::EasnmxmlExit() {
  if (CBZonaclimatica->isChecked()) return;
  Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  Localizacion loc = e->GetLocalizacion();
  const Localizacion antes = loc;
  loc.asnm = static_cast<std::int32_t>(platform::qt::TomaConservando(Easnmxml, "Cota", static_cast<float>(antes.asnm)));
  loc.zona_temperatura = ZonaClimaticaPorAltitud(*tablas_, S(CBProvinciaxml->currentText()), loc.asnm);
  e->SetLocalizacion(loc);
  EZTxml->setText(Q(NombreZona(loc.zona_temperatura)));
  if (loc.asnm != antes.asnm || loc.zona_temperatura != antes.zona_temperatura) RecargaLugar();
}

void TForm1::EZTxmlChange() {
  Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  Localizacion loc = e->GetLocalizacion();
  // Shown as the code names it ("α3"), stored as the climate file's code ("alfa3c").
  const std::string texto = CodigoZona(S(EZTxml->text()), ProvinciaDeZona());
  if (texto == loc.zona_temperatura) return;
  // The zone names the climate file: a typed code is stored only once it names one.
  if (CBZonaclimatica->isChecked() && !ZonaConFicheroClimatico(estado_.CarpetaPrograma, texto)) return;
  loc.zona_temperatura = texto;
  e->SetLocalizacion(loc);
  // What follows the zone (the default thermal bridges) follows it as it is stored, on both
  // buildings of a pair.
  edificio::Deriva(*e);
  IgualaPar();
}

void TForm1::EZTxmlExit() {
  Edificio* e = estado_.EdificioActivo();
  if (!e || !CBZonaclimatica->isChecked()) return;
  const std::string guardada = e->GetLocalizacion().zona_temperatura;
  const std::string escrito = S(EZTxml->text());
  if (CodigoZona(escrito, ProvinciaDeZona()) != guardada) {
    platform::dialog().message("Valor incorrecto",
                               "La zona climática \"" + escrito +
                                   "\" no tiene fichero climático en databaseCTE. Se mantiene la zona \"" +
                                   NombreZona(guardada) + "\".",
                               platform::Icon::Warning);
    const QSignalBlocker b(EZTxml);
    EZTxml->setText(Q(NombreZona(guardada)));
  }
  if (guardada != zonaAlEntrar_) {
    zonaAlEntrar_ = guardada;
    RecargaLugar();
  }
}

void TForm1::CBZonaclimaticaClick() {
  if (CBZonaclimatica->isChecked()) {
    EditEditable(EZTxml, true);
    return;
  }
  EditEditable(EZTxml, false);
  AsignaZonaClimatica(S(CBProvinciaxml->currentText()), S(CBCiudadxml->currentText()), "SI");
  RecargaLugar();
}

void TForm1::PonZonaManual(bool marcada) {
  {
    const QSignalBlocker b(CBZonaclimatica);
    CBZonaclimatica->setChecked(marcada);
  }
  EditEditable(EZTxml, marcada);
}

bool TForm1::ZonaManual() const { return CBZonaclimatica->isChecked(); }

void TForm1::BitBtn10Click() {
  platform::dialog().message(
      "AVISO",
      "Se puede modificar la zona climática por defecto (Tabla a-Anejo B del CTE-HE) si existe algún documento "
      "reconocido que indica otra zona térmica (es responsabilidad del certificador la asignación de la zona "
      "climática correcta) ");
}
