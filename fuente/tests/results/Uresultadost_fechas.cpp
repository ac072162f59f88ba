// Dates typed key by key as a certifier types them, into the certificate date of the title
// page and a visit's date of the results window: each is stored as typed or told, never
// another date (MENDED: the section picker made End, ten Backspaces and "28/12/2026"
// 30/12/2812, a day double-clicked and "27/11/2026" 14/09/1752, both stored and filed
// without a word, and refused every "/" of a visit's date, which was lost on Tab).
#include <gtest/gtest.h>

#include <QTest>
#include <QtWidgets>
#include <functional>

#include "../app/Uform1_apoyo.h"
#include "model/Edificio.h"
#include "platform/qt/EntradaFecha.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"

namespace {

void TodoYTeclea(QLineEdit* e, const char* texto) {
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(e, texto);
}

struct Teclas {
  const char* nombre;
  std::function<void(QLineEdit*)> teclea;
  const char* certificado;  // stored after the keys; the held date when they are told
  const char* visita;
  bool dicho;  // one message says the text is no date (an emptied visit is no date, untold)
};

const Teclas kCasos[] = {
    {"Fin, diez retrocesos y la fecha",
     [](QLineEdit* e) {
       QTest::keyClick(e, Qt::Key_End);
       for (int i = 0; i < 10; ++i) QTest::keyClick(e, Qt::Key_Backspace);
       QTest::keyClicks(e, "28/12/2026");
     },
     "28/12/2026", "28/12/2026", false},
    {"Inicio, diez Supr y la fecha",
     [](QLineEdit* e) {
       QTest::keyClick(e, Qt::Key_Home);
       for (int i = 0; i < 10; ++i) QTest::keyClick(e, Qt::Key_Delete);
       QTest::keyClicks(e, "15/12/2026");
     },
     "15/12/2026", "15/12/2026", false},
    {"sobre todo seleccionado", [](QLineEdit* e) { TodoYTeclea(e, "28/12/2026"); }, "28/12/2026", "28/12/2026", false},
    {"sin barras", [](QLineEdit* e) { TodoYTeclea(e, "15122026"); }, "15/12/2026", "15/12/2026", false},
    {"sin ceros", [](QLineEdit* e) { TodoYTeclea(e, "5/3/2027"); }, "05/03/2027", "05/03/2027", false},
    {"sobre el día (doble clic)",
     [](QLineEdit* e) {
       QTest::mouseDClick(e, Qt::LeftButton, {}, QPoint(8, e->height() / 2));
       ASSERT_EQ(e->selectedText(), "30");
       QTest::keyClicks(e, "27/11/2026");
     },
     "30/12/2026", "30/12/2026", true},
    {"imposible", [](QLineEdit* e) { TodoYTeclea(e, "31/02/2027"); }, "30/12/2026", "30/12/2026", true},
    {"año de cuatro cifras de más", [](QLineEdit* e) { TodoYTeclea(e, "28/12/2812"); }, "30/12/2026", "30/12/2026",
     true},
    {"un texto", [](QLineEdit* e) { TodoYTeclea(e, "hoy"); }, "30/12/2026", "30/12/2026", true},
    {"añadida al final",
     [](QLineEdit* e) {
       QTest::keyClick(e, Qt::Key_End);
       QTest::keyClicks(e, "28/12/2026");
     },
     "30/12/2026", "30/12/2026", true},
    // A visit may have no date; the certificate must.
    {"borrada",
     [](QLineEdit* e) {
       QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClick(e, Qt::Key_Backspace);
     },
     "30/12/2026", "", true},
};

TEST(EntradaFecha, LoTecleadoSeGuardaOSeDiceNuncaOtraFecha) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  EstadoPrograma& estado = f.Estado();
  ASSERT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  TResultadosT w(estado, f);
  w.resize(1366, 768);
  for (const bool alSalir : {true, false}) {
    for (const Teclas& c : kCasos) {
      for (const bool visita : {false, true}) {
        SCOPED_TRACE(std::string(c.nombre) + (visita ? ", visita" : ", certificado") +
                     (alSalir ? ", al salir" : ", con una orden"));
        platform::qt::EntradaFecha* entrada = visita ? w.Fechas[0] : f.DateTimePicker1;
        QWidget* ventana = visita ? static_cast<QWidget*>(&w) : &f;
        const auto guardada = [&] {
          const DatosGenerales dg = estado.EdificioActivo()->GetDatosGenerales();
          return visita ? dg.FechaVisita[0] : dg.Fecha;
        };
        if (visita) {
          DatosGenerales dg = estado.EdificioActivo()->GetDatosGenerales();
          dg.FechaVisita[0] = "30/12/2026";
          estado.EdificioActivo()->SetDatosGenerales(dg);
          w.show();
          w.PageControl4->setCurrentWidget(w.TabSheet1);
          w.TabSheet1Show();
        } else {
          f.show();
          f.Label144Click();  // past the start panel
          f.PageControl1->setCurrentWidget(f.TSTituloAutor);
          entrada->setDate(QDate(2026, 12, 30));
        }
        ventana->activateWindow();
        QApplication::setActiveWindow(ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
        ASSERT_EQ(guardada(), "30/12/2026");
        entrada->Linea()->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(entrada->Linea()->hasFocus());
        v.rec.messages.clear();
        c.teclea(entrada->Linea());
        // Nothing is taken while typing.
        EXPECT_EQ(guardada(), "30/12/2026");
        if (alSalir) {
          QTest::keyClick(entrada->Linea(), Qt::Key_Tab);
          QApplication::processEvents();
          EXPECT_FALSE(entrada->Linea()->hasFocus());
        } else if (visita) {
          w.CopiaTextosVisitas();  // the first step of every command of the window
        } else {
          f.GuardaDatos();
        }
        const char* esperada = visita ? c.visita : c.certificado;
        EXPECT_EQ(guardada(), esperada);
        EXPECT_EQ(entrada->text().toStdString(), esperada);
        const bool dicho = c.dicho && *esperada != '\0';
        EXPECT_EQ(v.rec.messages.size(), dicho ? 1u : 0u) << ::testing::PrintToString(v.rec.texts());
        if (dicho && !v.rec.messages.empty())
          EXPECT_NE(v.rec.messages[0].text.find("no es una fecha"), std::string::npos) << v.rec.messages[0].text;
        ventana->hide();
      }
    }
  }
}

}  // namespace
