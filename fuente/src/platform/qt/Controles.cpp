#include "platform/qt/Controles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/Rutas.h"

namespace platform::qt {

namespace {

QString Ruta(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

QImage LeeImagen(const std::filesystem::path& fichero) {
  if (fichero.empty()) return {};
  QImageReader lector(Ruta(RutaSinMayusculas(fichero)));
  return lector.read();
}

}  // namespace

QLineEdit* Edit(const char* nombre, const char* texto) {
  return Nombrado(new QLineEdit(QString::fromUtf8(texto)), nombre);
}

QLabel* Etiqueta(const char* nombre, const char* texto) {
  return Nombrado(new QLabel(QString::fromUtf8(texto)), nombre);
}

void EditEditable(QLineEdit* e, bool editable) {
  e->setReadOnly(!editable);
  e->setStyleSheet(editable ? "background-color: white;" : "background-color: silver;");
}

QComboBox* Lista(const char* nombre) {
  auto* c = Nombrado(new QComboBox, nombre);
  c->setEditable(false);
  return c;
}

int BuscaEnLista(const QComboBox* lista, const std::string& nombre) {
  if (!lista || nombre.empty()) return -1;
  const QString n = Q(nombre);
  int r = -1;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->itemText(i) == n) r = i;
  return r;
}

QGroupBox* GrupoRadio(const char* nombre, const char* titulo, std::initializer_list<const char*> items,
                      QButtonGroup*& grupo, QWidget* duenio) {
  auto* caja = Nombrado(new QGroupBox(QString::fromUtf8(titulo)), nombre);
  auto* lay = new QHBoxLayout(caja);
  grupo = new QButtonGroup(duenio);
  grupo->setObjectName(QString::fromUtf8(nombre) + "Items");
  int i = 0;
  for (const char* t : items) {
    auto* rb = new QRadioButton(QString::fromUtf8(t));
    rb->setObjectName(QString::fromUtf8(nombre) + QString::number(i));
    grupo->addButton(rb, i++);
    lay->addWidget(rb);
  }
  return caja;
}

int IndiceGrupo(const QButtonGroup* g) { return g->checkedId(); }

void SeleccionaGrupo(QButtonGroup* g, int i) {
  if (auto* b = g->button(i)) b->setChecked(true);
}

void SeleccionaGrupoAcotado(QButtonGroup* g, int i) {
  if (i < 0) return;
  const int n = static_cast<int>(g->buttons().size());
  if (n > 0) SeleccionaGrupo(g, std::min(i, n - 1));
}

void RellenaConservandoTexto(QComboBox* lista, const QStringList& items) {
  const QString texto = lista->currentText();
  lista->clear();
  lista->addItems(items);
  lista->setCurrentIndex(texto.isEmpty() ? -1 : static_cast<int>(items.lastIndexOf(texto)));
}

QPushButton* BotonImagen(const char* nombre, const char* pista, const std::filesystem::path& imagen,
                         QStyle::StandardPixmap alternativo, int lado) {
  auto* b = Nombrado(new QPushButton, nombre);
  const QImage img = LeeImagen(imagen);
  const QIcon icono = img.isNull() ? QApplication::style()->standardIcon(alternativo) : QIcon(QPixmap::fromImage(img));
  b->setIcon(icono);
  b->setIconSize(QSize(lado - 6, lado - 6));
  const QString texto = QString::fromUtf8(pista);
  b->setToolTip(texto.isEmpty() ? QStringLiteral("Ayuda") : texto);
  b->setFixedSize(lado, lado);
  return b;
}

QPushButton* BotonAyuda(const char* nombre, const char* pista) { return BotonImagen(nombre, pista, {}); }

bool MuestraImagen(QLabel* destino, const std::filesystem::path& fichero) {
  const QImage img = LeeImagen(fichero);
  if (img.isNull()) {
    destino->clear();
    return false;
  }
  destino->setPixmap(QPixmap::fromImage(img));
  return true;
}

}  // namespace platform::qt
