// The certifier's visits, the notes on the chosen improvement measures and the certificate
// file for the administration.
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <cmath>

#include "app/ServiciosVentanaPrincipal.h"
#include "compliance/CorridaHE.h"
#include "compliance/ResultadosHE.h"
#include "dominio/ValoresInicio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dates.h"
#include "platform/Dialog.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/EntradaFecha.h"
#include "platform/qt/TextoXml.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorProyecto.h"
#include "results/Notas.h"
#include "results/Uresultadost.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

// The rows of a memo as it shows them: a wrapped paragraph gives one row per line.
std::vector<std::string> FilasMemo(QPlainTextEdit* m) {
  std::vector<std::string> filas;
  for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
    const QString t = b.text();
    QTextLayout* l = b.layout();
    if (!l || l->lineCount() <= 1) {
      filas.push_back(t.toStdString());
      continue;
    }
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine linea = l->lineAt(i);
      filas.push_back(t.mid(linea.textStart(), linea.textLength()).trimmed().toStdString());
    }
  }
  // An empty document is no row at all.
  if (filas.size() == 1 && filas[0].empty()) filas.clear();
  return filas;
}

constexpr const char* kTextoLlenado = "textoLlenado";

void LlenaMemo(QPlainTextEdit* m, const std::string* entradas) {
  QStringList lineas;
  for (const std::string& s : resultados::LineasNota(entradas)) lineas << Q(s);
  const QString texto = lineas.join('\n');
  m->setPlainText(texto);
  // Untouched, the memo gives back the entries it was filled with, whatever its layout.
  m->setProperty(kTextoLlenado, texto);
}

// The ten entries a memo stands for: what was typed, or the entries it was filled with
// while its text is still theirs (a memo never shown has no layout of its own to read).
resultados::NotaGuardada NotaDeMemo(QPlainTextEdit* m, const std::string* entradas) {
  const bool intacto = m->toPlainText() == m->property(kTextoLlenado).toString();
  return resultados::GuardaNota(intacto ? resultados::LineasNota(entradas) : FilasMemo(m));
}

QPlainTextEdit* Memo(const char* nombre, QWidget* duenio) {
  auto* m = Nombrado(new QPlainTextEdit(duenio), nombre);
  platform::qt::FiltraCaracteresXml(m);
  m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m->setMinimumHeight(153);
  return m;
}

}  // namespace

QWidget* TResultadosT::ConstruyeVisitas() {
  QWidget* w = Nombrado(new QWidget(), "TabSheet1");
  // Three visits of ten lines each fill the page: one row of titles and the number of
  // visits, then a row of caption and date above each memo.
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(6, 6, 6, 6);
  l->setSpacing(4);
  auto* titulos = new QHBoxLayout();
  titulos->addWidget(Nombrado(new QLabel("ANEXO  IV", w), "Label17"));
  titulos->addSpacing(24);
  titulos->addWidget(Nombrado(
      new QLabel(QString::fromUtf8("PRUEBAS, COMPROBACIONES E INSPECCIONES REALIZADAS POR EL TÉCNICO CERTIFICADOR"), w),
      "Label2"));
  titulos->addSpacing(24);
  titulos->addWidget(Nombrado(new QLabel(QString::fromUtf8("(Máximo 10 líneas por visita)"), w), "Label3"));
  titulos->addStretch(1);
  titulos->addWidget(Nombrado(new QLabel(QString::fromUtf8("Nº Visitas"), w), "Label13"));
  CBVisitas = platform::qt::Lista("CBVisitas");
  CBVisitas->addItems({"1", "2", "3"});
  platform::qt::AlElegir(CBVisitas, [this] { CBVisitasChange(); });
  titulos->addWidget(CBVisitas);
  l->addLayout(titulos);
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    auto* etiqueta = Nombrado(new QLabel(Q("Visita " + n), w), ("Label1" + std::to_string(k)).c_str());
    // A visit without a date shows none, and an emptied entry stores none.
    auto* fecha = Nombrado(new platform::qt::EntradaFecha(("La fecha de la visita " + n).c_str(), true, w),
                           ("DateTimePicker" + n).c_str());
    fecha->setToolTip("Fecha");
    connect(fecha, &platform::qt::EntradaFecha::dateChanged, this, [this, k](const QDate&) {
      if (!llenandoVisitas_) FechaCambiada(k);
    });
    Fechas[static_cast<std::size_t>(k)] = fecha;
    auto* memo = Memo(("Memo" + n).c_str(), w);
    memo->installEventFilter(this);
    MemosVisitas[static_cast<std::size_t>(k)] = memo;
    auto* fila = new QHBoxLayout();
    fila->addWidget(etiqueta);
    fila->addWidget(fecha);
    fila->addStretch(1);
    l->addLayout(fila);
    l->addWidget(memo);
  }
  l->addStretch(1);
  return w;
}

QWidget* TResultadosT::ConstruyeNotas() {
  QWidget* w = Nombrado(new QWidget(), "TabSheet8");
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(6, 6, 6, 6);
  l->setSpacing(4);
  for (int k = 0; k < 3; ++k) {
    auto* etiqueta = Nombrado(new QLabel(w), ("Label5" + std::to_string(3 + k)).c_str());
    etiqueta->setWordWrap(true);
    QFont f("Verdana");
    f.setPixelSize(16);
    etiqueta->setFont(f);
    auto* memo = Memo(("MemoMejora" + std::to_string(k + 1)).c_str(), w);
    memo->installEventFilter(this);
    EtiquetasMejora[static_cast<std::size_t>(k)] = etiqueta;
    MemosMejora[static_cast<std::size_t>(k)] = memo;
    l->addWidget(etiqueta);
    l->addWidget(memo);
  }
  l->addStretch(1);
  return w;
}

void TResultadosT::TabSheet1Show() {
  const DatosGenerales dg = estado_.EdificioActivo()->GetDatosGenerales();
  llenandoVisitas_ = true;
  SeleccionaNumeroVisitas();
  // A visit without a date shows none until the user sets one: the show stores nothing, and
  // no date is made up.
  for (std::size_t k = 0; k < 3; ++k) {
    const auto f = platform::readDate(dg.FechaVisita[k]);
    Fechas[k]->setDate(f ? QDate(f->year, f->month, f->day) : QDate());
  }
  llenandoVisitas_ = false;
  BitBtn6->setText(QString::fromUtf8(kGeneraFicheroNombrado));
  for (std::size_t k = 0; k < 3; ++k) LlenaMemo(MemosVisitas[k], &estado_.NotasVisitas[10 * k]);
  MuestraBloquesVisitas();
}

void TResultadosT::MuestraBloquesVisitas() {
  const int n = CBVisitas->currentIndex();
  for (int k = 1; k < 3; ++k) {
    const bool ver = n >= k;
    Fechas[static_cast<std::size_t>(k)]->setVisible(ver);
    MemosVisitas[static_cast<std::size_t>(k)]->setVisible(ver);
    if (auto* e = findChild<QLabel*>(Q("Label1" + std::to_string(k)))) e->setVisible(ver);
  }
}

void TResultadosT::CBVisitasChange() {
  Edificio& e = *estado_.EdificioActivo();
  DatosGenerales dg = e.GetDatosGenerales();
  const int n = CBVisitas->currentIndex();
  dg.VisitasAdicionales = static_cast<float>(std::max(n, 0));
  for (int k = 0; k < 3; ++k)
    dg.FechaVisita[static_cast<std::size_t>(k)] = n >= k ? Fechas[static_cast<std::size_t>(k)]->Texto() : "";
  MuestraBloquesVisitas();
  e.SetDatosGenerales(dg);
}

void TResultadosT::FechaCambiada(int visita) {
  Edificio& e = *estado_.EdificioActivo();
  DatosGenerales dg = e.GetDatosGenerales();
  dg.FechaVisita[static_cast<std::size_t>(visita)] = Fechas[static_cast<std::size_t>(visita)]->Texto();
  e.SetDatosGenerales(dg);
}

void TResultadosT::MemoExit(QPlainTextEdit* memo, std::string* entradas) {
  const resultados::NotaGuardada n = resultados::GuardaNota(FilasMemo(memo));
  for (std::size_t i = 0; i < n.entradas.size(); ++i) entradas[i] = n.entradas[i];
  if (!n.recortada) return;
  platform::dialog().message("ATENCIÓN", std::string(resultados::kMensajeDiezLineas), platform::Icon::Warning);
  LlenaMemo(memo, entradas);
}

void TResultadosT::TabSheet8Show() {
  const std::vector<int> elegidas = resultados::MedidasElegidas(estado_.EdificioActivo()->GetEstudioModificaciones());
  const std::size_t n = elegidas.size();
  for (std::size_t k = 0; k < 3 && k < n; ++k)
    EtiquetasMejora[k]->setText(Q(resultados::TituloMedida(static_cast<int>(k + 1), elegidas[k])));
  if (n <= 3)
    for (std::size_t k = 0; k < 3; ++k) {
      EtiquetasMejora[k]->setVisible(k < n);
      MemosMejora[k]->setVisible(k < n);
    }
  for (std::size_t k = 0; k < 3; ++k) LlenaMemo(MemosMejora[k], &estado_.NotasMejoras[10 * k]);
}

void TResultadosT::LlenaMemos() {
  for (std::size_t k = 0; k < 3; ++k) {
    LlenaMemo(MemosVisitas[k], &estado_.NotasVisitas[10 * k]);
    LlenaMemo(MemosMejora[k], &estado_.NotasMejoras[10 * k]);
  }
  SeleccionaNumeroVisitas();
}

void TResultadosT::SeleccionaNumeroVisitas() {
  // The copy back of the memos reads it, also when the visits page was never shown.
  if (!estado_.EdificioActivo()) return;
  const float n = estado_.EdificioActivo()->GetDatosGenerales().VisitasAdicionales;
  const QSignalBlocker b(CBVisitas);
  CBVisitas->setCurrentIndex(std::isfinite(n) && n >= 0.0f && n < 3.0f ? static_cast<int>(n) : -1);
}

void TResultadosT::CopiaTextosVisitas() {
  // A date being typed is taken too: its entry stores it (or tells it is no date).
  for (platform::qt::EntradaFecha* f : Fechas) f->Confirma();
  const int n = CBVisitas->currentIndex();
  for (std::size_t k = 0; k < 3; ++k) {
    std::string* destino = &estado_.NotasVisitas[10 * k];
    const resultados::NotaGuardada v = NotaDeMemo(MemosVisitas[k], destino);
    for (std::size_t i = 0; i < 10; ++i) destino[i] = (k == 0 || n >= static_cast<int>(k)) ? v.entradas[i] : "";
    std::string* notas = &estado_.NotasMejoras[10 * k];
    const resultados::NotaGuardada m = NotaDeMemo(MemosMejora[k], notas);
    for (std::size_t i = 0; i < 10; ++i) notas[i] = m.entradas[i];
  }
}

bool TResultadosT::CertificaElOtro() {
  GestorEdifActivo& g = *estado_.GestorEdificios;
  Edificio* activo = g.m_activo;
  Edificio* otro = activo == g.m_viejo.get() ? g.m_nuevo.get() : g.m_viejo.get();
  if (!activo || !otro || !otro->GetCalculo() || cumplimiento::CorridaVigente(estado_, *otro)) return true;
  // The shown building's reference results stay its own.
  const auto referencia = estado_.ResultadosReferencia;
  g.m_activo = otro;
  cumplimiento::ResultadoCorridaHE r;
  corriendo_ = true;
  ConIndicador(
      [&](const std::function<void(float)>& progreso) { r = cumplimiento::CalculaEdificioActivo(estado_, progreso); });
  corriendo_ = false;
  cumplimiento::AnotaCorrida(estado_, *otro);
  g.m_activo = activo;
  estado_.ResultadosReferencia = referencia;
  for (const engine::Mensaje& m : r.mensajes) platform::dialog().message(m.titulo, m.texto, platform::Icon::Warning);
  if (!r.abortado && !estado_.CalculoAbortado) return true;
  estado_.CalculoAbortado = false;
  platform::dialog().message("AVISO",
                             "No se genera el fichero: el cálculo del edificio " +
                                 std::string(otro == g.m_viejo.get() ? "base" : "mejorado") + " no se completó.",
                             platform::Icon::Warning);
  return false;
}

void TResultadosT::BitBtn6Click() {
  if (!servicios_.DatosAdministrativosCompletos()) {
    platform::dialog().message(
        "AVISO",
        FaltanDatos("No se genera el fichero. Faltan datos generales obligatorios del edificio y/o del certificador"),
        platform::Icon::Warning);
    return;
  }
  // Each building of the pair is filed from its own certification: one this window has not
  // certified (the other of a pair reopened) is certified now, as the print does.
  if (!CertificaElOtro()) return;
  // A building the certificate cannot rate is refused before a file name is asked for.
  const GestorEdifActivo& g = *estado_.GestorEdificios;
  for (const Edificio* e : {g.m_viejo.get(), g.m_nuevo.get()}) {
    if (e == nullptr) continue;
    if (const std::string motivo = MotivoSinResultados(estado_, *e); !motivo.empty()) {
      platform::dialog().message("AVISO", "No se genera el fichero. " + motivo, platform::Icon::Warning);
      return;
    }
    if (const std::string motivo = MotivoSinCalificacion(*e); !motivo.empty()) {
      platform::dialog().message("AVISO", "No se genera el fichero. " + motivo, platform::Icon::Warning);
      return;
    }
    // The print's rule for the ticked measures, before a file name is asked for.
    if (const std::string motivo = MotivoMedidasElegidas(estado_, *e); !motivo.empty()) {
      platform::dialog().message("AVISO", "No se genera el fichero. " + motivo, platform::Icon::Warning);
      return;
    }
  }
  CopiaTextosVisitas();
  estado_.EscribeCertificado = true;
  // The save reports its own failures (and a file that does not validate); only a file
  // that was written and validated is confirmed here.
  const bool escrito = servicios_.GuardarProyecto();
  estado_.EscribeCertificado = false;
  if (!escrito) return;
  // Name the files: the certifier hands exactly these in.
  std::string texto = "Escrito en el subdirectorio y con el nombre indicado acabado en '_certi.xml':";
  for (const std::filesystem::path& f : FicherosCertificado(estado_)) texto += "\n" + f.string();
  texto += "\nEl proyecto está guardado en " + estado_.FicheroProyecto.string();
  // A visit without a date goes out with its date empty: said, so the certifier sets it.
  if (const Edificio* e = estado_.EdificioActivo()) {
    const std::vector<std::string> sin = VisitasSinFecha(e->GetDatosGenerales());
    for (std::size_t i = 0; i < sin.size(); ++i) texto += (i ? ", " : "\nATENCIÓN: sin fecha de visita: ") + sin[i];
    if (!sin.empty()) texto += ". Póngala en la página de visitas y genere el fichero de nuevo.";
  }
  platform::dialog().message("AVISO", texto, platform::Icon::Information);
}
