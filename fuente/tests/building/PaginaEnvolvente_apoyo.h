#pragma once
// The building window on one of its envelope pages (roofs, floors), for a
// building in D3, acting as a user: typing into an edit and leaving it,
// choosing in a list, pressing on a control.

#include <gtest/gtest.h>

#include <QtWidgets>
#include <filesystem>
#include <memory>
#include <string>

#include "../app/Uform1_apoyo.h"
#include "building/Uedificio.h"
#include "model/Edificio.h"

namespace pruebas {

// Key presses of `texto`; an empty text deletes the selection.
inline void Teclas(QWidget* w, const QString& texto) {
  if (texto.isEmpty()) {
    QKeyEvent borra(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(w, &borra);
  }
  for (QChar c : texto) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsa);
  }
}

inline void Pulsa(QWidget* w) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

struct PaginaEnvolvente {
  // `salida`: a read-only edit of the page the focus goes to when an edit is left.
  PaginaEnvolvente(VentanaPrueba& v, QWidget* TDefEdificio::*hoja, const char* salida, const char* modo,
                   const char* objetivo)
      : estado(v.form->Estado()), salida_(salida) {
    // The pictures of the page and of its help.
    std::error_code ec;
    std::filesystem::create_directory_symlink(programa() / "bmp", estado.CarpetaPrograma / "bmp", ec);
    Edificio& e = *estado.EdificioActivo();
    Localizacion l = e.GetLocalizacion();
    l.zona_temperatura = "D3";
    e.SetLocalizacion(l);
    DatosGenerales g = e.GetDatosGenerales();
    g.Modo_trabajo = ModoTrabajoDeTexto(modo).value();
    g.Tiposimulacion = ObjetivoDeTexto(objetivo);
    e.SetDatosGenerales(g);
    estado.PaginaSiguiente = Pagina::Muros;
    w = std::make_unique<TDefEdificio>(estado, *v.form);
    w->resize(1024, 768);
    w->show();
    QApplication::setActiveWindow(w.get());
    w->PageControl4->setCurrentWidget((*w).*hoja);
    QApplication::processEvents();
  }
  ~PaginaEnvolvente() { w.reset(); }
  template <class W>
  W* C(const char* nombre) {
    W* x = w->findChild<W*>(nombre);
    EXPECT_NE(x, nullptr) << nombre;
    return x;
  }
  QLineEdit* E(const char* nombre) { return C<QLineEdit>(nombre); }
  // Types into an edit and leaves it, as a user does.
  void Teclea(const char* nombre, const char* texto) {
    QLineEdit* e = E(nombre);
    e->setFocus();
    QApplication::processEvents();
    e->selectAll();
    Teclas(e, QString::fromUtf8(texto));
    E(salida_)->setFocus();
    QApplication::processEvents();
  }
  void Elige(const char* lista, int item) {
    C<QComboBox>(lista)->setCurrentIndex(item);
    QApplication::processEvents();
  }
  Edificio& Activo() { return *estado.EdificioActivo(); }
  Recinto& Zona() { return *Activo().GetRecinto(0); }
  EstadoPrograma& estado;
  std::unique_ptr<TDefEdificio> w;

 private:
  const char* salida_;
};

inline QColor FondoDe(const QLineEdit* e) { return e->palette().color(QPalette::Base); }
inline bool Rojo(const QLineEdit* e) { return FondoDe(e) == QColor(Qt::red); }

// Messages whose caption or text is `texto`.
inline int Contiene(const platform::RecordingDialog& rec, const std::string& texto) {
  int n = 0;
  for (const auto& m : rec.messages) n += m.caption == texto || m.text == texto;
  return n;
}

}  // namespace pruebas
