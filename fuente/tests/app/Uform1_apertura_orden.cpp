// Nothing of one project reaches the next: every project, opened after any other, after a
// fresh start or after "Nuevo", stores, tells and certifies what it does when opened first.
#include <gtest/gtest.h>

#include <QMenu>
#include <QtWidgets>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CasaEnProvincia.h"
#include "Diferencias.h"
#include "ProgramaCalculo.h"
#include "Rutas.h"
#include "SinSello.h"
#include "app/Uform1.h"
#include "dominio/LocalizacionDeTabla.h"
#include "dominio/TablasLocalidades.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/QtDialog.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"

namespace fs = std::filesystem;

namespace {

using pruebas::CasaEn;

std::string Lee(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Escribe(const fs::path& p, const std::string& texto) {
  std::ofstream out(p, std::ios::binary);
  out << texto;
}

// What the program holds after opening a project: the messages of the opening, the
// project as saved right after it, and the figures its building certifies.
struct Observado {
  std::vector<std::string> mensajes;
  std::string guardado;
  std::vector<float> cifras;
  std::string letras;
};

struct Sesion {
  explicit Sesion(const fs::path& carpeta) : f(carpeta, carpeta), carpeta_(carpeta) {}

  Observado Abre(const fs::path& fichero, bool certifica) {
    Observado o;
    f.SetAbridor(
        [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, fichero, s); });
    const std::size_t antes = rec.messages.size();
    // The save question comes only when something changed: an answer it did not take is
    // not left for a later question.
    rec.saveAnswers.clear();
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    f.SBAbrirClick();
    for (std::size_t i = antes; i < rec.messages.size(); ++i) o.mensajes.push_back(rec.messages[i].text);
    // "Guardar como…": "Guardar" would write over the project just opened.
    const fs::path guardado = carpeta_ / "proyectos" / "guardado.xml";
    rec.fileAnswers.clear();
    rec.fileAnswers.push_back(guardado);
    f.SBGuardar->menu()->actions().front()->trigger();
    EXPECT_TRUE(fs::exists(guardado));
    o.guardado = pruebas::SinSello(Lee(guardado));
    fs::remove(guardado);
    if (certifica) {
      Edificio& e = *f.Estado().EdificioActivo();
      Registrador mapa;
      e.GetCalculo()->Calcula(mapa, "Todo");
      const BaseCalculo& b = e.GetCalculo()->m_BaseCalculo;
      for (int n : {MensualBC::DemandaCalefaccion, MensualBC::DemandaRefrigeracion, MensualBC::DemandaACS,
                    MensualBC::EPNoRCalefaccion, MensualBC::EPNoRACS, MensualBC::EmisionesCalefaccion})
        o.cifras.push_back(b.Mes(n)[0]);
      o.letras = b.LetraEPTotal + b.LetraEmiTotal;
    }
    return o;
  }

  void Nuevo() {
    rec.saveAnswers.clear();
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    f.SBNuevoClick();
  }

  platform::RecordingDialog rec;
  TForm1 f;

 private:
  fs::path carpeta_;
};

// Every ordered pair of the `n` nodes once, as one walk (an Euler circuit of the complete
// directed graph): the node before each step is a different one each time.
std::vector<int> Recorrido(int n) {
  std::vector<std::vector<int>> quedan(static_cast<std::size_t>(n));
  for (int a = 0; a < n; ++a)
    for (int b = n - 1; b >= 0; --b)
      if (a != b) quedan[static_cast<std::size_t>(a)].push_back(b);
  std::vector<int> pila{0}, camino;
  while (!pila.empty()) {
    auto& salidas = quedan[static_cast<std::size_t>(pila.back())];
    if (salidas.empty()) {
      camino.push_back(pila.back());
      pila.pop_back();
    } else {
      pila.push_back(salidas.back());
      salidas.pop_back();
    }
  }
  return {camino.rbegin(), camino.rend()};
}

TEST(AperturaOrden, CadaProyectoEsElMismoTrasCualquierOtro) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  const fs::path carpeta = programa.path();
  const fs::path edificios = pruebas::fixtures() / "edificios";
  const fs::path texto = pruebas::fixtures() / "project" / "texto";
  // An old text project in Las Palmas: the newest text fixture with the province's indexes.
  std::string canario = Lee(texto / "v24.txt");
  for (const auto& [de, a] :
       {std::pair<std::string, std::string>{"clim\xE1ticos.\r\n47\r\n", "clim\xE1ticos.\r\n27\r\n"},
        {"clim\xE1ticos.\r\n18\r\n", "clim\xE1ticos.\r\n4\r\n"},
        {"Ciudadxml.\r\nCastell\xF3n\r\n", "Ciudadxml.\r\nLas Palmas de Gran Canaria\r\n"}}) {
    const std::size_t i = canario.find(de);
    ASSERT_NE(i, std::string::npos) << de;
    canario.replace(i, de.size(), a);
  }
  Escribe(carpeta / "proyectos" / "canario.txt", canario);

  struct Proyecto {
    std::string nombre;
    fs::path fichero;
  };
  const std::vector<Proyecto> proyectos = {
      {"casa_D3 (Madrid)", edificios / "casa_D3.xml"},
      {"bloque_B4 (Sevilla)", edificios / "bloque_B4.xml"},
      {"oficina_C2 (Barcelona)", edificios / "oficina_C2.xml"},
      {"v20.txt", texto / "v20.txt"},
      {"v22.txt", texto / "v22.txt"},
      {"v24.txt", texto / "v24.txt"},
      {"texto en Las Palmas", carpeta / "proyectos" / "canario.txt"},
      {"Illes Balears", CasaEn(carpeta, "palma.xml", "Illes Balears")},
      {"Las Palmas", CasaEn(carpeta, "laspalmas.xml", "Las Palmas")},
      {"Ceuta", CasaEn(carpeta, "ceuta.xml", "Ceuta")},
      // Every choice of the title page other than the start-up one.
      {"Melilla, reforma <25%", CasaEn(carpeta, "melilla.xml", "Melilla",
                                       [](DatosGenerales& d) {
                                         d.TipoCalculoHE = "Reforma <25% envolvente";
                                         d.Equipos_Defecto = "NO";
                                         d.Modo_Vision = "Completo";
                                       })},
  };
  const int n = static_cast<int>(proyectos.size());
  const int nuevo = n;  // one more node: "Nuevo"

  // Opened first, in a fresh program.
  std::vector<Observado> primero;
  for (const Proyecto& p : proyectos) {
    SCOPED_TRACE(p.nombre);
    Sesion s(carpeta);
    primero.push_back(s.Abre(p.fichero, true));
    for (const std::string& m : primero.back().mensajes)
      EXPECT_EQ(m.find("No se pudo abrir el fichero .met"), std::string::npos) << m;
  }

  // Then after each of the others and after "Nuevo", in one session. The figures are
  // certified for every third step (and each project after "Nuevo" and after the Canary
  // ones): the stored project already shows what the building is.
  Sesion s(carpeta);
  const std::vector<int> pasos = Recorrido(n + 1);
  int anterior = -1;
  for (std::size_t k = 0; k < pasos.size(); ++k) {
    const int p = pasos[k];
    if (p == nuevo) {
      s.Nuevo();
    } else {
      const Proyecto& pr = proyectos[static_cast<std::size_t>(p)];
      SCOPED_TRACE(pr.nombre + " tras " +
                   (anterior < 0        ? std::string("el arranque")
                    : anterior == nuevo ? std::string("Nuevo")
                                        : proyectos[static_cast<std::size_t>(anterior)].nombre));
      const bool certifica = k % 3 == 0 || anterior == nuevo || anterior == 6 || anterior == 8;
      const Observado o = s.Abre(pr.fichero, certifica);
      const Observado& r = primero[static_cast<std::size_t>(p)];
      EXPECT_EQ(o.mensajes, r.mensajes);
      EXPECT_EQ(pruebas::firstDifference(o.guardado, r.guardado), "");
      if (certifica) {
        EXPECT_EQ(o.cifras, r.cifras);
        EXPECT_EQ(o.letras, r.letras);
      }
    }
    anterior = p;
  }
  platform::qt::setModalHook(previo);
}

}  // namespace
