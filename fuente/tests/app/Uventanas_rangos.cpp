// Every typed number entry of the building and systems windows holds its figure to the range
// the project reader holds the same field to. The walk finds the field an entry edits by
// typing a nearby value and seeing which figure of the project record changes; then it types
// figures no field can take (1e30, -1e30, "nan", a word) and expects one message naming the
// field by its entry's caption, and nothing outside that range in the record.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../systems/Uequipos_apoyo.h"
#include "EntradasRechazadas_apoyo.h"
#include "Uform1_apoyo.h"
#include "building/Uedificio.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyectoComun.h"

namespace {

using pruebas::VentanaPrueba;

// The fields the project reader takes without an entry's range (codes, counts the windows'
// reader caps, the pumps' derived flows), as the reader's own range test lists them.
const std::set<std::string> kSinEntrada = {
#include "../project/rango_campos_codigos.inc"
};

// A figure of the record: the reader's name for it ("Elemento" or "Elemento atributo") and its text.
struct Cifra {
  std::string campo;
  std::string texto;
};
using Registro = std::map<std::string, Cifra>;  // by path in the document

void Aplana(const platform::XmlNode& n, const std::string& ruta, Registro& r) {
  // A figure is written as its element's attribute "name"; the use data's, as named attributes.
  for (int i = 0; i < n.attributeCount(); ++i)
    r[ruta + "@" + n.attributeName(i)] = {n.attributeName(i) == "name" ? n.name() : n.name() + " " + n.attributeName(i),
                                          n.attributeValue(i)};
  if (n.childCount() == 0) {
    r[ruta] = {n.name(), n.text()};
    return;
  }
  std::map<std::string, int> vistos;
  for (platform::XmlNode h = n.child(0); !h.isEmpty(); h = h.nextSibling())
    Aplana(h, ruta + "/" + h.name() + "[" + std::to_string(vistos[h.name()]++) + "]", r);
}

Registro RegistroDe(const EstadoPrograma& estado) {
  Registro r;
  Aplana(DocumentoProyecto(estado, *estado.EdificioActivo(), {}, {}).root(), "", r);
  return r;
}

// The number a record's figure holds, written with a point or a comma; nothing for a text.
std::optional<double> Valor(const std::string& t) {
  if (t.empty()) return std::nullopt;
  std::string s = t;
  for (char& c : s)
    if (c == ',') c = '.';
  char* fin = nullptr;
  const double v = std::strtod(s.c_str(), &fin);
  if (fin != s.c_str() + s.size()) return std::nullopt;
  return v;
}

// As a user types a figure: a decimal comma, no exponent, no thousands.
QString Tecleado(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  for (char& c : s)
    if (c == '.') c = ',';
  return QString::fromStdString(s);
}

class RecorridoRangos : public pruebas::RecorridoEntradas {
 public:
  RecorridoRangos(platform::RecordingDialog& rec, QWidget* fuera, const EstadoPrograma& estado)
      : rec_(rec), fuera_(fuera), estado_(estado) {}

  // Entries walked, by name, with the key of the field each one edits.
  const std::map<std::string, std::string>& Claves() const { return claves_; }

 private:
  // Types `texto` into `e` and leaves it.
  void Deja(QLineEdit* e, const QString& texto) {
    e->setFocus();
    QApplication::processEvents();
    e->selectAll();
    pruebas::TecleaTexto(e, texto);
    fuera_->setFocus();
    QApplication::processEvents();
  }

  // The figure a typed `v` changed: the one that reads `v`, else the first that changed.
  std::optional<std::pair<std::string, Cifra>> Cambiada(const Registro& antes, const Registro& ahora, double v) {
    std::optional<std::pair<std::string, Cifra>> primera;
    for (const auto& [ruta, c] : ahora) {
      const auto a = antes.find(ruta);
      if (a != antes.end() && a->second.texto == c.texto) continue;
      const std::optional<double> leido = Valor(c.texto);
      if (!leido) continue;
      if (std::abs(*leido - v) <= 1e-3 * std::max(1.0, std::abs(v))) return std::pair{ruta, c};
      if (!primera) primera = std::pair{ruta, c};
    }
    return primera;
  }

  void Entrada(QLineEdit* e, const std::string& donde) override {
    const std::string nombre = donde + " " + e->objectName().toStdString();
    // Entered and left untouched first: what leaving alone stores is the record held.
    e->setFocus();
    QApplication::processEvents();
    fuera_->setFocus();
    QApplication::processEvents();
    rec_.clear();
    if (!e->isVisible()) return;
    const QString texto = e->text();
    const double v = platform::readFloat(texto.toStdString(), ',', platform::Points::Typed).value;
    const Registro base = RegistroDe(estado_);
    // Nearby figures, whole ones first (a whole-number entry refuses a fraction).
    std::optional<std::pair<std::string, Cifra>> campo;
    for (const double cerca : {v + 1, v - 1, v * 1.1, v * 0.9, 0.5, 1.0, 0.0}) {
      if (cerca == v) continue;
      Deja(e, Tecleado(cerca));
      const bool callado = rec_.messages.empty();
      rec_.clear();
      if (callado) campo = Cambiada(base, RegistroDe(estado_), cerca);
      Deja(e, texto);
      rec_.clear();
      if (campo) break;
    }
    if (!campo) return;  // edits nothing the project keeps (a figure the window derives)
    const TFunBas::Parametro* p = lector::EntradaDeCampo(campo->second.campo);
    if (!p && !kSinEntrada.contains(campo->second.campo)) {
      fallos_.push_back(nombre + ": its field '" + campo->second.campo + "' has no range in the reader");
      return;
    }
    // A count or a derived flow the reader holds by other means: refused or held, all the same.
    static const TFunBas::Parametro kAbierto{"", "", "float", -1e29f, 1e29f, 0.0f, ""};
    if (!p) p = &kAbierto;
    claves_[e->objectName().toStdString()] = std::string(p->clave);
    const std::string ruta = campo->first;
    for (const QString& malo : {QString("1e30"), QString("-1e30"), QString("nan"), QString("abc")}) {
      const Registro antes = RegistroDe(estado_);
      Deja(e, malo);
      const platform::NumberText leido = platform::readFloat(malo.toStdString(), ',', platform::Points::Typed);
      const bool enRango =
          leido.problem == platform::NumberProblem::None && leido.value >= p->minimo && leido.value <= p->maximo;
      const Registro ahora = RegistroDe(estado_);
      std::string fallo;
      if (!enRango) {
        if (rec_.messages.empty())
          fallo += " taken without a word;";
        else if (rec_.messages[0].text.find(std::string(p->descripcion)) == std::string::npos && p != &kAbierto)
          fallo += " says '" + rec_.messages[0].text + "' (not '" + std::string(p->descripcion) + "');";
      }
      const auto c = ahora.find(ruta);
      if (c != ahora.end()) {
        const std::optional<double> guardado = Valor(c->second.texto);
        const bool mismo = antes.contains(ruta) && antes.at(ruta).texto == c->second.texto;
        if (!mismo && (!guardado || *guardado < p->minimo || *guardado > p->maximo))
          fallo += " stores '" + c->second.texto + "' for its key " + std::string(p->clave) + ";";
      }
      for (const auto& [r, cifra] : ahora) {
        const std::optional<double> x = Valor(cifra.texto);
        const auto a = antes.find(r);
        if (x && std::abs(*x) >= 1e29 && (a == antes.end() || a->second.texto != cifra.texto))
          fallo += " stores '" + cifra.texto + "' in '" + cifra.campo + "';";
      }
      rec_.clear();
      Deja(e, texto);
      rec_.clear();
      if (!fallo.empty()) {
        fallos_.push_back(nombre + " (" + campo->second.campo + ", " + std::string(p->clave) + ") '" +
                          malo.toStdString() + "':" + fallo);
        return;
      }
    }
  }

  platform::RecordingDialog& rec_;
  QWidget* fuera_;
  const EstadoPrograma& estado_;
  std::map<std::string, std::string> claves_;
};

// The fixtures the windows open: a house, a block and an office.
class RangosEntradas : public ::testing::TestWithParam<const char*> {};

TEST_P(RangosEntradas, CadaEntradaDelEdificioAcotaComoElLector) {
  const char* fixture = GetParam();
  VentanaPrueba v;
  ASSERT_TRUE(pruebas::AbreEdificioFixture(v, fixture));
  Edificio& ed = *v.form->Estado().EdificioActivo();
  DatosGenerales dg = ed.GetDatosGenerales();
  dg.Modo_Vision = "Completo";  // every page
  ed.SetDatosGenerales(dg);
  EstadoPrograma& estado = v.form->Estado();
  estado.PaginaSiguiente = Pagina::Global;
  auto w = std::make_unique<TDefEdificio>(estado, *v.form);
  w->resize(1024, 768);
  w->show();
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  RecorridoRangos r(v.rec, w->PageControl1, estado);
  w->PageControl1->setCurrentWidget(w->TSGlobales);
  r.Pestanas(w->PageControl2, fixture);
  w->PageControl1->setCurrentWidget(w->TSEdificio);
  r.Pestanas(w->PageControl4, fixture);
  for (const std::string& f : r.Fallos()) ADD_FAILURE() << f;
  // The walk reached the pages' entries and found their fields.
  for (const char* e : {"Enrenov", "AMURON1", "UCUBIERTAN", "EForjado", "EAncho"})
    EXPECT_TRUE(r.Claves().contains(e) || std::string_view(fixture) == "oficina_C2") << e;
  if (std::string_view(fixture) == "oficina_C2")
    for (const char* e : {"EPotIlu", "ENpT_m2"}) EXPECT_TRUE(r.Claves().contains(e)) << e;
  w.reset();
}

TEST_P(RangosEntradas, CadaEntradaDeLosSistemasAcotaComoElLector) {
  const char* fixture = GetParam();
  VentanaPrueba v;
  ASSERT_TRUE(pruebas::AbreEdificioFixture(v, fixture));
  pruebas::VentanaEquipos u(v, "Completo");
  QApplication::setActiveWindow(u.w.get());
  RecorridoRangos r(v.rec, u.w->LVSistemas, u.estado);
  r.textos = {"NombreSistema"};
  u.w->PageControl2->setCurrentWidget(u.w->TabSheet1);
  int nodos = 0;
  for (QTreeWidgetItemIterator it(u.w->LVSistemas); *it; ++it) ++nodos;
  for (int n = 0; n < nodos; ++n) {
    u.w->SeleccionaNodo(n);
    u.w->LVSistemasClick();
    QApplication::processEvents();
    r.Olvida();
    r.Entradas(u.w->TabSheet1, "node " + std::to_string(n));
  }
  for (QWidget* hoja : {u.w->TabSheet2, u.w->TabSheet3}) {
    if (!u.w->PageControl2->isTabVisible(u.w->PageControl2->indexOf(hoja))) continue;
    u.w->PageControl2->setCurrentWidget(hoja);
    QApplication::processEvents();
    r.Entradas(hoja, hoja->objectName().toStdString());
  }
  for (const std::string& f : r.Fallos()) ADD_FAILURE() << f;
  for (const char* e : {"EPotPico", "EditAzFV"})
    EXPECT_TRUE(r.Claves().contains(e) || std::string_view(fixture) == "oficina_C2") << e;
}

INSTANTIATE_TEST_SUITE_P(CasaBloqueOficina, RangosEntradas, ::testing::Values("casa_D3", "bloque_B4", "oficina_C2"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
