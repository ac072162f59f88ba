// The rating display: seven scales of seven coloured classes with the building's letter.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/calculo.h"
#include "engine/contabilidad/Indicadores.h"
#include "engine/contabilidad/Letras.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/PotenciaVentilacion.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "results/Uresultadost.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

constexpr std::array<QColor, 7> kColores{QColor(0, 255, 0),   QColor(77, 255, 0),  QColor(178, 255, 0),
                                         QColor(255, 255, 0), QColor(255, 178, 0), QColor(255, 76, 0),
                                         QColor(255, 0, 0)};
constexpr int kFila = 22;
constexpr int kAnchoEscala = 150;
constexpr int kAnchoLetra = 88;
constexpr int kAnchoBloque = kAnchoEscala + kAnchoLetra + 14;
constexpr int kTitulo = 34;
constexpr int kAltoBloque = kTitulo + 7 * kFila + 16;

std::string Numero(float v, int decimales) { return platform::formatFixed(static_cast<double>(v), decimales, ','); }

// The rating's refusals, one per indicator, as one sentence naming them all.
std::string Resume(const std::string& aviso) {
  static constexpr std::string_view kEn = " en el indicador ";
  static constexpr std::string_view kFin = ": no se le asigna letra.";
  std::string prefijo, nombres;
  std::size_t p = 0;
  while (p < aviso.size()) {
    std::size_t q = aviso.find('\n', p);
    if (q == std::string::npos) q = aviso.size();
    const std::string linea = aviso.substr(p, q - p);
    p = q + 1;
    const std::size_t en = linea.find(kEn);
    const std::size_t fin = linea.rfind(kFin);
    if (en == std::string::npos || fin == std::string::npos || fin < en) return aviso;
    if (prefijo.empty()) prefijo = linea.substr(0, en);
    nombres += (nombres.empty() ? "" : ", ") + linea.substr(en + kEn.size(), fin - en - kEn.size());
  }
  return prefijo + " en los indicadores " + nombres + ": no se les asigna letra.";
}

// Texts of the seven rows of a scale.
std::array<std::string, 7> TextosEscala(const EscalaDibujada& e) {
  const int d = e.decimales;
  const auto& l = e.limites;
  std::array<std::string, 7> t{"A: < " + Numero(l[0], d),
                               "B: " + Numero(l[0], d) + " < " + Numero(l[1], d),
                               "C: " + Numero(l[1], d) + " < " + Numero(l[2], d),
                               "D: " + Numero(l[2], d) + " < " + Numero(l[3], d),
                               "",
                               "",
                               ""};
  if (e.nuevo) {
    t[4] = "E: >= " + Numero(l[3], d);
  } else {
    t[4] = "E: " + Numero(l[3], d) + " < " + Numero(l[4], d);
    t[5] = "F: " + Numero(l[4], d) + " < " + Numero(l[5], d);
    t[6] = "G: >= " + Numero(l[5], d);
  }
  return t;
}

}  // namespace

std::string TextoIndicador(const EscalaDibujada& e) {
  if (e.clase >= 0) return e.letra + " " + e.valor;
  return e.valor.empty() ? "sin escala" : e.valor;
}

PanelCalificacion::PanelCalificacion(QWidget* parent) : QWidget(parent) {
  setObjectName("PResultados");
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

QSize PanelCalificacion::sizeHint() const {
  // Two demand scales on the first row, the services and the total on the second.
  const int columnas = std::max<int>(2, static_cast<int>(escalas_.size()) - 2);
  return {columnas * kAnchoBloque + 20, 2 * kAltoBloque + 20};
}

void PanelCalificacion::PonEscalas(std::vector<EscalaDibujada> escalas) {
  escalas_ = std::move(escalas);
  updateGeometry();
  update();
}

void PanelCalificacion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QFont normal = font();
  QFont negrita = normal;
  negrita.setBold(true);
  // Demand scales on the first row; the services and the total on the second.
  for (std::size_t k = 0; k < escalas_.size(); ++k) {
    const int fila = k < 2 ? 0 : 1;
    const int columna = static_cast<int>(k < 2 ? k : k - 2);
    const EscalaDibujada& e = escalas_[k];
    const int x0 = 10 + columna * kAnchoBloque;
    const int y0 = 10 + fila * kAltoBloque;
    p.setPen(Qt::black);
    p.setFont(negrita);
    p.drawText(QRect(x0, y0, kAnchoBloque - 8, kTitulo - 4), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
               Q(e.titulo));
    if (!e.visible) continue;
    p.setFont(normal);
    std::array<std::string, 7> textos = TextosEscala(e);
    // Without limits only the letters of the classes are written.
    if (!e.establecida)
      for (int c = 0; c < 7; ++c) textos[static_cast<std::size_t>(c)] = std::string(1, static_cast<char>('A' + c));
    const int clases = e.nuevo ? 5 : 7;
    for (int c = 0; c < clases; ++c) {
      // Each class one step wider than the one before, as on the label.
      const QRect r(x0, y0 + kTitulo + c * kFila, kAnchoEscala - (6 - c) * 5, kFila - 2);
      p.fillRect(r, kColores[static_cast<std::size_t>(c)]);
      p.setPen(Qt::black);
      p.drawText(r.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(textos[static_cast<std::size_t>(c)]));
    }
    // The letter's box stands beside its class, never above the first: it would cover the title.
    const int arriba = y0 + kTitulo + std::max(std::max(e.clase, 0) * kFila - 6, 0);
    const QRect panel(x0 + kAnchoEscala + 6, arriba, kAnchoLetra, kFila + 10);
    if (e.clase >= 0) {
      p.setBrush(kColores[static_cast<std::size_t>(e.clase)]);
      p.setPen(QPen(Qt::black, 1.5));
    } else {
      // Not rated: no class, so no colour and no letter; the figure still shows.
      p.setBrush(QColor(230, 230, 230));
      p.setPen(QPen(Qt::gray, 1));
    }
    p.drawRoundedRect(panel, 4, 4);
    p.setPen(Qt::black);
    p.setFont(e.valor.empty() ? normal : negrita);
    p.drawText(panel, Qt::AlignCenter, Q(TextoIndicador(e)));
  }
}

QWidget* TResultadosT::ConstruyeResultados() {
  QWidget* w = Nombrado(new QWidget(), "TabSheet3");
  auto* l = new QVBoxLayout(w);
  // The certificate button stands under the ACS figure and the rerun button: beside them its
  // long caption would make the page wider than a laptop's screen once it scrolls down.
  auto* arriba = new QGridLayout();
  auto* titulo = Nombrado(new QLabel(QString::fromUtf8("Calificación Energética"), w), "Label113");
  QFont f = titulo->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  titulo->setFont(f);
  arriba->addWidget(titulo, 0, 0, 2, 1);
  auto* caja = platform::qt::GrupoRadio("RGCalificacion", "Calificación",
                                        {"Emisiones", "Energía primaria no renovable"}, RGCalificacion, w);
  platform::qt::SeleccionaGrupo(RGCalificacion, 0);
  platform::qt::AlPulsar(RGCalificacion, [this] { MuestraCalificacion(); });
  arriba->addWidget(caja, 0, 1, 2, 1);
  etiquetaAcs_ = Nombrado(new QLabel(w), "LabelDemACS");
  arriba->addWidget(etiquetaAcs_, 0, 2);
  arriba->setColumnStretch(3, 1);
  BitBtn15 = Nombrado(new QPushButton("Volver a certificar ", w), "BitBtn15");
  connect(BitBtn15, &QPushButton::clicked, this, [this] { BitBtn15Click(); });
  BitBtn6 = Nombrado(new QPushButton(QString::fromUtf8(kGeneraFichero), w), "BitBtn6");
  connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
  // One above the other at the right, the certificate button as wide as the longer caption
  // it takes once the visits have been shown: no caption moves or resizes either.
  BitBtn6->setText(QString::fromUtf8(kGeneraFicheroNombrado));
  BitBtn6->setFixedWidth(BitBtn6->sizeHint().width());
  BitBtn6->setText(QString::fromUtf8(kGeneraFichero));
  arriba->addWidget(BitBtn15, 0, 4, Qt::AlignRight);
  arriba->addWidget(BitBtn6, 1, 2, 1, 3, Qt::AlignRight);
  l->addLayout(arriba);
  panelCalificacion_ = new PanelCalificacion(w);
  l->addWidget(panelCalificacion_, 1);
  sinEscala_ = Nombrado(new QLabel(w), "LabelSinEscala");
  sinEscala_->setWordWrap(true);
  sinEscala_->setStyleSheet("color: #8a4b00;");
  l->addWidget(sinEscala_);
  auto* pie = new QHBoxLayout();
  // Its text follows the building's ventilation (MuestraCalificacion).
  notaVentilador_ = Nombrado(new QLabel(w), "Label15");
  pie->addWidget(notaVentilador_);
  pie->addStretch(1);
  // When the figures on show were computed: a rerun that changes none still tells it ran.
  horaCalculo_ = Nombrado(new QLabel(w), "LabelHoraCalculo");
  pie->addWidget(horaCalculo_);
  l->addLayout(pie);
  return w;
}

void TResultadosT::AnotaHoraCalculo() {
  horasCalculo_[estado_.EdificioActivo()] =
      QString::fromUtf8("Cifras del cálculo de las ") + QTime::currentTime().toString("HH:mm:ss");
}

void TResultadosT::MuestraCalificacion() {
  const Edificio* e = estado_.EdificioActivo();
  if (!e || !e->GetCalculo()) return;
  const BaseCalculo bc = e->GetCalculo()->GetBaseCalculo();
  const DatosGenerales dg = e->GetDatosGenerales();
  const bool terciario = dg.EsTerciario();
  const int s = std::max(platform::qt::IndiceGrupo(RGCalificacion), 0);
  const bool nuevo = EsNuevo(dg.Modo_trabajo);
  BitBtn15->setVisible(true);
  const auto hora = horasCalculo_.find(e);
  horaCalculo_->setText(hora == horasCalculo_.end() ? QString() : hora->second);
  etiquetaAcs_->setVisible(!terciario);
  const std::string_view nota = TFunBas::NotaConsumoVentilador(TFunBas::DatosPotenciaVentilacionDe(*e));
  notaVentilador_->setText(QString::fromUtf8(nota.data(), static_cast<qsizetype>(nota.size())));
  notaVentilador_->setVisible(!nota.empty());
  // The figures the certificate file and the report give.
  const auto ind = engine::contabilidad::IndicadoresDe(bc, terciario);
  etiquetaAcs_->setText(Q("Consumo ACS: " + Numero(ind.demandaACS, 1)));

  struct Fuente {
    const char* titulo;
    int columna;
    float valor;
    const std::string* letra;
    int fila;  // of the object/reference table
    bool refrigeracion, demanda;
  };
  namespace M = MensualBC;
  const bool emi = s == 0;
  const float sinValor = 0.0f;
  const std::string sinLetra;
  const Fuente fuentes[7] = {
      {"Demanda calefacción", LimiteBC::DemandaCalefaccion, bc.Mes(M::DemandaCalefaccion)[0], &bc.LetraDemCalef, 1,
       false, true},
      {"Demanda refrigeración", LimiteBC::DemandaRefrigeracion, bc.Mes(M::DemandaRefrigeracion)[0], &bc.LetraDemRefrig,
       2, true, true},
      {"Calefacción", emi ? LimiteBC::EmisionesCalefaccion : LimiteBC::CEPcalefaccion,
       bc.Mes(emi ? M::EmisionesCalefaccion : M::EPNoRCalefaccion)[0], emi ? &bc.LetraEmiCalef : &bc.LetraEPCalef,
       emi ? 7 : 14, false, false},
      {"Refrigeración", emi ? LimiteBC::EmisionesRefrigeracion : LimiteBC::CEPrefrigeracion,
       bc.Mes(emi ? M::EmisionesRefrigeracion : M::EPNoRRefrigeracion)[0], emi ? &bc.LetraEmiRefrig : &bc.LetraEPRefrig,
       emi ? 8 : 15, true, false},
      {"ACS", emi ? LimiteBC::EmisionesACS : LimiteBC::CEPACS, bc.Mes(emi ? M::EmisionesACS : M::EPNoRACS)[0],
       emi ? &bc.LetraEmiACS : &bc.LetraEPACS, emi ? 9 : 16, false, false},
      {"Iluminación", LimiteBC::NumColumnas - 1, sinValor, &sinLetra, emi ? 10 : 17, false, false},
      {emi ? "Emisiones Totales CO2 (kg/m2 año)" : "Energía primaria no renov.(kWh/m2 año)",
       emi ? LimiteBC::EmisionesTotales : LimiteBC::CEPtotal, emi ? ind.emisiones.global : ind.primaria.global,
       emi ? &bc.LetraEmiTotal : &bc.LetraEPTotal, emi ? 12 : 19, false, false},
  };
  std::vector<EscalaDibujada> escalas;
  for (int k = 0; k < 7; ++k) {
    const Fuente& f = fuentes[k];
    if (k == 5 && !terciario) continue;  // lighting is rated for tertiary uses only
    EscalaDibujada d;
    d.titulo = f.titulo;
    if (!f.demanda && k != 6)
      d.titulo = std::string(emi ? "Emisiones CO2 " : "Energía primaria no renovable ") + f.titulo;
    if (k == 6 && terciario)
      d.titulo = emi ? "Calificación Emisiones Totales CO2" : "Calificación Energía primaria no renov.";
    for (std::size_t r = 0; r < 6; ++r) d.limites[r] = bc.LimitesCalificacion[r][static_cast<std::size_t>(f.columna)];
    // The index scale needs two decimals (0,65).
    d.decimales = terciario ? 2 : 1;
    d.establecida = d.limites[0] != 0.0f || d.limites[3] != 0.0f;
    // A scale whose E|F limit is 0 ends at E, as a new building's does; one without limits
    // shows the classes of the building's state.
    d.nuevo = nuevo || (d.establecida && d.limites[4] == 0.0f);
    if (terciario) {
      const auto& c = tabla_[static_cast<std::size_t>(f.fila)];
      float indice = 0.0f;
      // "-": no reference, so the indicator is not rated (no message, no class).
      if (resultados::LeeCelda(c[3], indice)) {
        d.letra = c[4];
        d.valor = f.demanda ? c[3] : Numero(indice, 2);
      } else if (k != 5) {
        // No reference, so no index: the indicator's own figure.
        d.valor = Numero(f.valor, f.demanda ? 1 : 2);
      }
    } else {
      if (*f.letra == engine::contabilidad::kSinRefrigeracion) d.visible = false;
      d.letra = *f.letra;
      d.valor = Numero(f.valor, f.demanda ? 1 : 2);
    }
    d.clase = resultados::ClaseLetra(d.letra);
    escalas.push_back(std::move(d));
  }
  panelCalificacion_->PonEscalas(std::move(escalas));
  // The rating's own refusals, where the missing letters would stand.
  const std::string& aviso = e->GetCalculo()->AvisoCalificacion();
  sinEscala_->setText(Q(Resume(aviso)));
  sinEscala_->setVisible(!terciario && !aviso.empty());
}
