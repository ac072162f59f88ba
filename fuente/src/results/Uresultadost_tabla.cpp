// The object/reference table and its text export.
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <span>

#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/Xml.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "results/Uresultadost.h"
#include "results/Uresultadost_graficos.h"

using platform::qt::Nombrado;
using platform::qt::Q;

// Builds the units choice, the export button and an empty grid; the figures come from
// TablaObjetoReferencia.
QWidget* TResultadosT::ConstruyeTabla() {
  QWidget* w = Nombrado(new QWidget(), "TabSheet7");
  auto* l = new QVBoxLayout(w);
  auto* arriba = new QHBoxLayout();
  auto* caja = platform::qt::GrupoRadio("RGUnidades", "Unidades", {"Valores totales", "Valores /m2 "}, RGUnidades, w);
  // Index 1 is "Valores /m2 ", so the table starts with values per square metre.
  platform::qt::SeleccionaGrupo(RGUnidades, 1);
  platform::qt::AlPulsar(RGUnidades, [this] { TablaObjetoReferencia(); });
  arriba->addWidget(caja);
  auto* guardar = Nombrado(new QPushButton("Guardar datos", w), "SpeedButton2");
  guardar->setToolTip("Guardar");
  connect(guardar, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
  arriba->addWidget(guardar);
  arriba->addStretch(1);
  l->addLayout(arriba);
  // One row and one column fewer than the table model, whose row 0 and column 0 go to the grid's
  // headers.
  SGRef = Nombrado(new QTableWidget(resultados::kFilasTabla - 1, resultados::kColumnasTabla - 1, w), "SGRef");
  SGRef->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SGRef->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  SGRef->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  l->addWidget(SGRef, 1);
  return w;
}

// Recomputes the whole table for the chosen units and keeps it in tabla_, which SpeedButton2Click
// later exports. Without a building or a calculation, both the grid and tabla_ stay as they were.
void TResultadosT::TablaObjetoReferencia() {
  Edificio* e = estado_.EdificioActivo();
  if (!e || !e->GetCalculo()) return;
  resultados::EntradaTabla entrada;
  // Only index 0 asks for totals; any other index gives values per square metre.
  entrada.totales = platform::qt::IndiceGrupo(RGUnidades) == 0;
  entrada.area = e->GetRecinto(0)->Suelo_habitable_m2;
  entrada.iluminacion = resultados::IluminacionAnual(estado_);
  tabla_ = resultados::LlenaTabla(e->GetCalculo()->GetBaseCalculo(), e->GetDatosGenerales(), entrada);
  // Row 0 and column 0 are the grid's headers.
  QStringList columnas, filas;
  for (std::size_t c = 1; c < resultados::kColumnasTabla; ++c) columnas << Q(tabla_[0][c]);
  for (std::size_t f = 1; f < resultados::kFilasTabla; ++f) filas << Q(tabla_[f][0]);
  SGRef->setHorizontalHeaderLabels(columnas);
  SGRef->setVerticalHeaderLabels(filas);
  for (int f = 1; f < resultados::kFilasTabla; ++f)
    for (int c = 1; c < resultados::kColumnasTabla; ++c) {
      // Indices shift by one between model and grid: tabla_[1][1] lands in cell (0, 0). The grid
      // owns the items and deletes those they replace.
      auto* item = new QTableWidgetItem(Q(tabla_[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]));
      // Column 4 of the model, the grid's fourth, is centred and the others are aligned right.
      item->setTextAlignment(Qt::AlignVCenter | (c == 4 ? Qt::AlignHCenter : Qt::AlignRight));
      SGRef->setItem(f - 1, c - 1, item);
    }
}

// Writes tabla_ as it was last filled, so the file carries the units of that fill and nothing is
// recalculated.
void TResultadosT::SpeedButton2Click() {
  const auto elegido = platform::dialog().saveFileName("Guardar datos", estado_.CarpetaPrograma / "proyectos",
                                                       "Ficheros de texto (*.txt)", "");
  if (!elegido) return;
  // The name actually written may differ from the chosen one, so the question about replacing is
  // asked for this derived name.
  const std::filesystem::path fichero = resultados::NombreExportacion(*elegido);
  // With an error code the check does not throw; a failed check counts as "does not exist" and the
  // export goes on without asking.
  std::error_code ec;
  if (std::filesystem::exists(fichero, ec) &&
      platform::dialog().askSave("AVISO", "El fichero " + fichero.string() + " ya existe. ¿Quiere reemplazarlo?") !=
          platform::SaveAnswer::Ok)
    return;
  // Reached when the file is new or the user has answered Ok; any other answer leaves the existing
  // file untouched.
  resultados::ventana::EscribeExportacion(*elegido, fichero, resultados::TextoExportacion(tabla_));
}
