// The bound entries and choices of the service panels, built, stored, shown
// and created from the panels' tables; the combo-change routine, the
// configuration change, the power edits.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVariant>
#include <string_view>
#include <vector>

#include "dominio/OpcionesInstalacion.h"
#include "engine/Cotas.h"
#include "engine/Derivados.h"
#include "engine/equipos/CurvasDefecto.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/Dialog.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/EntradaPanel.h"
#include "systems/PanelesServicio.h"
#include "systems/ReglasCoexistencia.h"
#include "systems/Uequipos.h"

using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// The generator powers an installation holds, those of every panel's power entries.
std::vector<double> Potencias(const CamposInstalacion& inst) {
  std::vector<double> v;
  for (std::string_view t : sistemas::TiposServicio())
    if (const sistemas::PanelServicio* p = sistemas::PanelDe(t))
      for (const sistemas::EnlaceNumero& n : p->numeros)
        if (n.potencia) v.push_back(sistemas::Valor(inst, n));
  return v;
}

}  // namespace

void TTEquipos::ConstruyeEnlaces(const std::string& tipo, QFrame* panel) {
  const sistemas::PanelServicio* p = sistemas::PanelDe(tipo);
  if (!p || !panel) return;
  auto* rejilla = static_cast<QGridLayout*>(panel->layout());
  auto* zona = new QWidget;
  auto* grupos = new QGridLayout(zona);
  grupos->setContentsMargins(0, 0, 0, 0);
  grupos->setColumnStretch(0, 1);
  grupos->setColumnStretch(1, 1);
  rejilla->addWidget(zona, rejilla->rowCount(), 0, 1, 5);
  // The panel's own entries first, then its groups two by two.
  auto* propio = new QWidget;
  auto* propioLay = new QGridLayout(propio);
  // Each edit stays beside its caption; the spare width goes past the row.
  propioLay->setColumnStretch(3, 1);
  propioLay->setContentsMargins(0, 0, 0, 0);
  grupos->addWidget(propio, 0, 0, 1, 2);
  auto grupo = [&](const char* nombre) -> QGridLayout* {
    if (!*nombre) return propioLay;
    if (auto* g = zona->findChild<QGroupBox*>(QString::fromUtf8(nombre))) return static_cast<QGridLayout*>(g->layout());
    const char* titulo = "";
    for (const auto& [n, t] : p->grupos)
      if (std::string_view(n) == nombre) titulo = t;
    auto* g = Nombrado(new QGroupBox(QString::fromUtf8(titulo)), nombre);
    (new QGridLayout(g))->setColumnStretch(3, 1);
    const int k = grupos->count() - 1;
    grupos->addWidget(g, 1 + k / 2, k % 2);
    return static_cast<QGridLayout*>(g->layout());
  };
  for (const auto& [nombre, titulo] : p->grupos) grupo(nombre);
  auto coloca = [](QGridLayout* g, const char* etiqueta, const char* rotulo, QWidget* w) {
    const int fila = g->rowCount();
    if (*rotulo || *etiqueta) {
      // An unnamed caption follows its control when the layout shows or hides it.
      QLabel* l = *rotulo ? platform::qt::Etiqueta(rotulo, etiqueta) : new QLabel(QString::fromUtf8(etiqueta));
      l->setBuddy(w);
      g->addWidget(l, fila, 0);
    }
    g->addWidget(w, fila, 1);
    return fila;
  };
  for (const sistemas::EnlaceNumero& n : p->numeros) {
    if (panel->findChild<QLineEdit*>(QString::fromUtf8(n.control))) continue;
    QLineEdit* e = platform::qt::Edit(n.control, n.texto);
    e->setMaximumWidth(90);
    if (*n.pista) e->setToolTip(QString::fromUtf8(n.pista));
    QGridLayout* g = grupo(n.grupo);
    const int fila = coloca(g, n.etiqueta, n.rotulo, e);
    // The change-over temperature reads as a sentence: the boiler runs below it.
    if (std::string_view(n.clave) == "TextCamb" && *n.rotulo)
      g->addWidget(platform::qt::Etiqueta((std::string(n.rotulo) + "2").c_str(), sistemas::kControlCaldera), fila + 1,
                   0, 1, 2);
  }
  for (const sistemas::EnlaceLista& l : p->listas) {
    if (panel->findChild<QComboBox*>(QString::fromUtf8(l.control))) continue;
    QComboBox* c = platform::qt::ListaMostrada(l.control, &opciones::TextoMostrado);
    c->addItems(platform::qt::Textos(l.items));
    coloca(grupo(l.grupo), l.etiqueta, l.rotulo, c);
  }
  for (const sistemas::BotonPanel& b : p->botones) {
    const bool curvas = b.accion == sistemas::AccionBoton::Curvas1 || b.accion == sistemas::AccionBoton::Curvas2;
    QPushButton* boton =
        curvas ? platform::qt::BotonImagen(b.control, sistemas::kPistaCurvas, {}, QStyle::SP_FileDialogContentsView)
               : platform::qt::BotonAyuda(b.control, "Ayuda");
    coloca(grupo(b.grupo), "", "", boton);
  }
}

void TTEquipos::ConectaEnlaces() {
  for (std::string_view t : sistemas::TiposServicio()) {
    const sistemas::PanelServicio* p = sistemas::PanelDe(t);
    if (!p) continue;
    for (const sistemas::EnlaceNumero& n : p->numeros)
      if (n.potencia)
        if (auto* e = findChild<QLineEdit*>(QString::fromUtf8(n.control)))
          platform::qt::AlCambiar(e, [this] { EditQcalorMixtoExit(); });
    for (const sistemas::EnlaceLista& l : p->listas) {
      if (std::string_view(l.control).starts_with("CBRaiz")) continue;  // the configuration change
      auto* c = findChild<QComboBox*>(QString::fromUtf8(l.control));
      if (!c) continue;
      const std::string nombre = l.control;
      if (nombre == "RBTipoDistriACS2")
        platform::qt::AlElegir(c, [this] { RBTipoDistriACS2Change(); });
      else
        platform::qt::AlElegir(c, [this, nombre] { CambiaOpcionSistema(nombre); });
    }
    for (const sistemas::BotonPanel& b : p->botones) {
      auto* boton = findChild<QPushButton*>(QString::fromUtf8(b.control));
      if (!boton) continue;
      switch (b.accion) {
        case sistemas::AccionBoton::Eurovent:
          connect(boton, &QPushButton::clicked, this, &TTEquipos::BitBtn6Click);
          break;
        case sistemas::AccionBoton::SueloRadiante:
          connect(boton, &QPushButton::clicked, this, &TTEquipos::BitBtnRadiaTClick);
          break;
        case sistemas::AccionBoton::Curvas1:
          connect(boton, &QPushButton::clicked, this, [this] { SBCurvasClick(1); });
          break;
        case sistemas::AccionBoton::Curvas2:
          connect(boton, &QPushButton::clicked, this, [this] { SBCurvasClick(2); });
          break;
      }
    }
  }
}

namespace {

// The tank entry of `inst` serving `tipo`, narrowed by the building.
TFunBas::Parametro VolumenDeServicio(const Edificio& e, const Instalaciones& inst, const std::string& tipo) {
  Instalaciones servida = inst;
  servida.TipoServicio = tipo;
  return edificio::VolumenDeposito(e, servida);
}

}  // namespace

bool TTEquipos::GuardaEnlaces(Instalaciones& inst, const std::string& tipo) {
  const sistemas::PanelServicio* p = sistemas::PanelDe(tipo);
  if (!p) return false;
  bool guardado = false;
  for (const sistemas::EnlaceNumero& n : p->numeros) {
    auto* e = findChild<QLineEdit*>(QString::fromUtf8(n.control));
    if (!e) continue;
    // An entry the user did not edit keeps its field's full value.
    if (e->text() == e->property(sistemas::kTextoMostrado).toString()) continue;
    const float anterior = static_cast<float>(sistemas::Valor(inst, n));
    // The tank is held to what the building's hot water needs of it (engine/Cotas.h); a 0 is no
    // tank given, as the data check and the readers take it.
    const std::string texto = S(e->text());
    const bool acotado =
        n.real == &CamposInstalacion::Volumen && TFunBas::ParametroLeido(texto, n.clave) != std::optional<float>(0.0f);
    const sistemas::Entrada v = acotado ? sistemas::AlmacenaEntrada(texto, VolumenDeServicio(Activo(), inst, tipo),
                                                                    n.decimales, Separador(), anterior)
                                        : sistemas::AlmacenaEntrada(texto, n.clave, n.decimales, Separador(), anterior);
    e->setText(Q(v.texto));
    e->setProperty(sistemas::kTextoMostrado, e->text());
    guardado = guardado || v.valor != anterior;
    sistemas::PonValor(inst, n, v.valor);
  }
  return guardado;
}

void TTEquipos::MuestraEnlaces(Instalaciones& inst, const std::string& tipo) {
  const sistemas::PanelServicio* p = sistemas::PanelDe(tipo);
  if (!p) return;
  for (const sistemas::EnlaceNumero& n : p->numeros) {
    auto* e = findChild<QLineEdit*>(QString::fromUtf8(n.control));
    if (!e) continue;
    e->setText(n.entero ? QString::number(inst.*n.entero) : Numero(inst.*n.real, n.decimales));
    e->setProperty(sistemas::kTextoMostrado, e->text());
  }
  for (const sistemas::EnlaceLista& l : p->listas) {
    if (std::string_view(l.control).starts_with("CBRaiz")) continue;  // shown by the frame
    auto* c = findChild<QComboBox*>(QString::fromUtf8(l.control));
    if (!c) continue;
    const QSignalBlocker b(c);
    if (l.indice) {
      const int i = inst.*l.indice;
      c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
      continue;
    }
    int i = platform::qt::BuscaEnLista(c, inst.*l.campo);
    // A text the list lacks is shown by its first item, which the model then holds, so the
    // calculation uses what is seen; unless the field belongs to a twin choice that shows it (the
    // two emitter lists of a cooling panel). An empty field (a part the installation does not
    // use) stays empty: the show fills in nothing.
    if (i < 0 && l.sinCoincidencia == sistemas::SinCoincidencia::Primero && c->count() > 0) {
      i = 0;
      if (!(inst.*l.campo).empty() && !GemelaLoMuestra(*p, l, inst.*l.campo)) inst.*l.campo = S(c->itemText(0));
    }
    c->setCurrentIndex(i);
  }
}

bool TTEquipos::GemelaLoMuestra(const sistemas::PanelServicio& p, const sistemas::EnlaceLista& l,
                                const std::string& texto) const {
  for (const sistemas::EnlaceLista& o : p.listas)
    if (&o != &l && o.campo == l.campo)
      if (auto* c = findChild<QComboBox*>(QString::fromUtf8(o.control)); c && platform::qt::BuscaEnLista(c, texto) >= 0)
        return true;
  return false;
}

void TTEquipos::CreaEnlaces(Instalaciones& inst, const std::string& tipo) {
  const sistemas::PanelServicio* p = sistemas::PanelDe(tipo);
  if (!p) return;
  for (const sistemas::EnlaceNumero& n : p->numeros)
    if (auto* e = findChild<QLineEdit*>(QString::fromUtf8(n.control)))
      sistemas::PonValor(
          inst, n, TFunBas::ValidaConservando(S(e->text()), n.clave, static_cast<float>(sistemas::Valor(inst, n))));
  for (const sistemas::EnlaceLista& l : p->listas) {
    if (!l.enCreacion || !l.campo || std::string_view(l.control).starts_with("CBRaiz")) continue;
    if (auto* c = findChild<QComboBox*>(QString::fromUtf8(l.control))) inst.*l.campo = S(c->currentText());
  }
}

void TTEquipos::CambiaOpcionSistema(const std::string& combo) {
  IndicesSeleccion();
  Instalaciones* inst = InstalacionElegida();
  if (inst && sistemas::NivelNodo(NodoSeleccionado(), Activo().NumSistemasResidenciales()) > 0) {
    const std::string tipo = Activo().GetSistemaResidencial(ServicioSeleccionado - 1)->GetTipo();
    const sistemas::EnlaceLista* l = sistemas::OpcionPanel(tipo, combo);
    QComboBox* c = l ? findChild<QComboBox*>(Q(combo)) : nullptr;
    if (l && c) {
      const std::string caldera(engine::equipos::TipoCalderaCurvas(*inst));
      if (l->indice) {
        inst->*l->indice = c->currentIndex();
      } else {
        inst->*l->campo = S(c->currentText());
        const QSignalBlocker b(c);
        int i = platform::qt::BuscaEnLista(c, inst->*l->campo);
        if (i < 0 && l->sinCoincidencia == sistemas::SinCoincidencia::Primero && c->count() > 0) i = 0;
        c->setCurrentIndex(i);
      }
      ActualizaEsquemaSistema();
      if (l->rellena) {
        // Only a new configuration brings new default curves; edited curves survive other changes.
        RellenaValoresDefecto(*inst, "Rellenar", {}, l->campo == &CamposInstalacion::Seleccion);
        CalculaIntercambiadorSolar();
      }
      // A boiler of another type runs that type's curves, whatever curve the old type had.
      if (engine::equipos::TipoCalderaCurvas(*inst) != caldera) engine::equipos::AsignaCurvasCaldera(*inst);
      edificio::Deriva(Activo());
      MuestraInstalacion(*inst, tipo);
    }
  }
  SeleccionaSistema();
}

void TTEquipos::CBRaizChange(const char* combo) {
  IndicesSeleccion();
  Instalaciones* inst = InstalacionElegida();
  QComboBox* c = findChild<QComboBox*>(QString::fromUtf8(combo));
  if (!inst || !c) return;
  const std::string tipo = Activo().GetSistemaResidencial(ServicioSeleccionado - 1)->GetTipo();
  const std::string rechazo = sistemas::ConfiguracionRechazada(Activo(), tipo, S(c->currentText()));
  if (!rechazo.empty()) {
    platform::dialog().message("AVISO", rechazo);
    // Nothing of the refused choice reaches the model: the panel shows the stored one again.
    SeleccionaSistema();
    IndicesSeleccion();
    ServicioEnEdicion = ServicioSeleccionado;
    return;
  }
  const int nodo = NodoSeleccionado();
  CambiaOpcionSistema(combo);
  // The installation's node shows the new configuration, at the same place.
  ConstruyeArbolSistemas();
  SeleccionaNodo(nodo);
  RefrescaInstalacion();
}

void TTEquipos::RBTipoDistriACS2Change() {
  CambiaOpcionSistema("RBTipoDistriACS2");
  RefrescaInstalacion(false);
}

void TTEquipos::EditQcalorMixtoExit() {
  const bool simplificado = Activo().GetDatosGenerales().Modo_Vision == "Simplificado";
  // The installation the store below writes into, as it holds its powers before.
  IndicesSeleccion();
  if (ServicioEnEdicion > 0) ServicioSeleccionado = ServicioEnEdicion;
  const Instalaciones* antes = InstalacionElegida();
  const std::vector<double> potencias = antes ? Potencias(*antes) : std::vector<double>{};
  GuardaInstalacion("Parte", ServicioEnEdicion);
  // With nothing selected there is nothing to refill.
  Instalaciones* inst = InstalacionElegida();
  if (!inst || sistemas::NivelNodo(NodoSeleccionado(), Activo().NumSistemasResidenciales()) <= 0) return;
  // Only a new power is followed: the same one typed again refills nothing.
  if (simplificado && (inst != antes || Potencias(*inst) != potencias)) {
    RellenaValoresDefecto(*inst, "Rellenar", {}, false);
    edificio::Deriva(Activo());
    MuestraInstalacion(*inst, Activo().GetSistemaResidencial(ServicioSeleccionado - 1)->GetTipo());
  }
  SeleccionaSistema();
}

void TTEquipos::BitBtnRadiaTClick() {
  platform::dialog().message("AVISO", "Los cálculos de suelo radiante son aproximados, no se contempla inercia.");
}
