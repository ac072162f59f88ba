#pragma once
// A service panel of the systems window used as a user does: a building in D3
// with one new service, entries typed and left, choices picked.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <map>
#include <string>
#include <string_view>

#include "Uequipos_apoyo.h"
#include "model/Edificio.h"
#include "platform/RecordingDialog.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/PanelesServicio.h"
#include "systems/Uequipos.h"

namespace pruebas {

inline constexpr const char* kACS = "ACS";
inline constexpr const char* kMixto = "ACS+Calefaccion";
inline constexpr const char* kTodo = "ACS+Calefaccion+Refrigeracion";
inline constexpr const char* kCale = "Calefaccion";
inline constexpr const char* kRefri = "Refrigeracion";
inline constexpr const char* kCaleRefri = "Calefaccion+Refrigeracion";
inline constexpr const char* kIndividual = "Individual/Vivienda";
inline constexpr const char* kCentralizada = "Centralizada/Bloque";

// One new service of kind `tipo`: through the creation button for the kinds it offers,
// the three services (which it does not offer) as the window builds them.
struct ConServicio : VentanaEquipos {
  ConServicio(VentanaPrueba& v, const char* tipo, const char* configuracion, const char* modo = "Completo",
              const char* tipologia = kIndividual, int uso = 0, const char* unidades = nullptr)
      : VentanaEquipos(v) {
    DatosGenerales g = Activo().GetDatosGenerales();
    g.Modo_Vision = modo;
    g.Modo_trabajo = ModoTrabajo::Nuevo;
    g.Tipologia_edificio = uso;
    g.NVBloqueF = uso == 0 ? 1 : 10;
    Activo().SetDatosGenerales(g);
    Localizacion l = Activo().GetLocalizacion();
    l.zona_temperatura = "D3";
    Activo().SetLocalizacion(l);
    w->TSEquiposShow();
    const std::string t = tipo;
    const std::string suf(sistemas::SufijoPanel(t));
    if (t == kTodo) {
      w->OpcionesGeneradorPanel(tipologia, t);
      w->CBRaizT->setCurrentIndex(w->CBRaizT->findText(QString::fromUtf8(configuracion)));
      if (unidades) w->ENEquiposT->setText(unidades);
      auto* s = new SistemaResidencial("T", 100, 100, 100, t);
      s->AnadeInstalacion(w->CreaInstalacion(t, tipologia));
      Activo().AnadeSistemaResidencial(s);
      w->RellenaValoresDefecto(Inst(), "Crear");
      w->ConstruyeArbolSistemas();
      w->SeleccionaNodo(2);
      w->LVSistemasClick();
      return;
    }
    // Items of the kind group, in its order.
    const std::map<std::string, int> boton = {{kCaleRefri, 0}, {kRefri, 1}, {kCale, 2}, {kACS, 3}, {kMixto, 4}};
    w->RGTipoServicioItems->button(boton.at(t))->click();
    w->RGTipologiaInstalacionItems->button(std::string(tipologia) == kCentralizada ? 0 : 1)->click();
    w->CBRaiz->setCurrentIndex(w->CBRaiz->findText(QString::fromUtf8(configuracion)));
    if (unidades) Edit(("ENEquipos" + suf).c_str())->setText(unidades);
    w->BitBtn3->click();
  }
  Instalaciones& Inst() { return *Activo().GetSistemaResidencial(0)->GetInstalacion(0); }
  QLineEdit* Edit(const char* nombre) { return w->findChild<QLineEdit*>(nombre); }
  QComboBox* Combo(const char* nombre) { return w->findChild<QComboBox*>(nombre); }
  // Types into an edit and leaves it; the edit need not be on screen.
  void Teclea(QLineEdit* e, const QString& texto) {
    e->setText(texto);
    e->setModified(true);  // as the user's keys leave it
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &salida);
    QApplication::processEvents();
  }
  void Teclea(const char* nombre, const char* texto) { Teclea(Edit(nombre), QString::fromUtf8(texto)); }
  void Elige(QComboBox* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
    QApplication::processEvents();
  }
  void Elige(const char* combo, const char* texto) {
    QComboBox* c = Combo(combo);
    ASSERT_NE(c, nullptr) << combo;
    const int i = c->findText(QString::fromUtf8(texto));
    ASSERT_GE(i, 0) << combo << " " << texto;
    Elige(c, i);
  }
};

// A text every key takes as it stands, with the value it stores.
inline std::pair<QString, float> Tecleo(std::string_view clave) {
  static const std::map<std::string_view, std::pair<QString, float>> porClave = {
      {"Talta", {"55", 55}},          {"Tbaja", {"50", 50}},         {"TACS", {"55", 55}},
      {"TCalef", {"50", 50}},         {"TRefri", {"8", 8}},          {"RendV", {"0,7", 0.7f}},
      {"Rend1_2", {"0,85", 0.85f}},   {"Rend8", {"2,5", 2.5f}},      {"LD", {"1,5", 1.5f}},
      {"Perextint_m", {"0,5", 0.5f}}, {"PerCalor_m", {"0,3", 0.3f}}, {"EfiRecuperador", {"80", 80}},
      {"TextCamb", {"5", 5}},
  };
  const auto it = porClave.find(clave);
  return it == porClave.end() ? std::pair<QString, float>{"3", 3} : it->second;
}

// Each bound entry of the panel, typed and left, reaches its field with no message;
// each choice, picked, is stored, and only the choices that refill bring new defaults
// (seen on `marca`, a field every refill of the kind recomputes; null: not checked).
inline void EntradasYOpciones(VentanaPrueba& v, const char* tipo, const char* configuracion,
                              float CamposInstalacion::*marca) {
  ConServicio u(v, tipo, configuracion);
  ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1);
  ASSERT_EQ(u.Inst().Seleccion, configuracion);
  const sistemas::PanelServicio* p = sistemas::PanelDe(tipo);
  ASSERT_NE(p, nullptr);
  for (const sistemas::EnlaceNumero& n : p->numeros) {
    QLineEdit* e = u.Edit(n.control);
    ASSERT_NE(e, nullptr) << n.control;
    const auto [texto, valor] = Tecleo(n.clave);
    v.rec.messages.clear();
    u.Teclea(e, texto);
    EXPECT_FLOAT_EQ(static_cast<float>(sistemas::Valor(u.Inst(), n)), valor) << n.control;
    EXPECT_TRUE(v.rec.messages.empty()) << n.control << ": " << v.rec.messages.front().text;
  }
  for (const sistemas::EnlaceLista& l : p->listas) {
    if (std::string_view(l.control).starts_with("CBRaiz")) continue;
    QComboBox* c = u.Combo(l.control);
    ASSERT_NE(c, nullptr) << l.control;
    if (!l.items.empty()) {
      ASSERT_EQ(static_cast<std::size_t>(c->count()), l.items.size()) << l.control;
    }
    ASSERT_GT(c->count(), 0) << l.control;
    for (int i = 0; i < c->count(); ++i) {
      if (marca) u.Inst().*marca = 99;
      u.Elige(c, i);
      if (l.indice)
        EXPECT_EQ(u.Inst().*l.indice, i) << l.control;
      else
        EXPECT_EQ(u.Inst().*l.campo, c->itemText(i).toStdString()) << l.control;
      EXPECT_EQ(c->currentText(), c->itemText(i)) << l.control;
      if (marca) {
        EXPECT_EQ(u.Inst().*marca != 99, l.rellena) << l.control << " " << i;
      }
    }
  }
}

}  // namespace pruebas
