#pragma once
// The ventilation group of the systems window ("Sistema ventilación") and its
// summary box ("Sistema Ventilación"). Everything it shows and stores lives in
// the active building's DatosGenerales: each option is stored the moment it is
// chosen, the numeric entries when an entry or the group loses the focus.
// The systems window embeds the group over its installation panels and the
// summary box on its service panel, and forwards its own events to it (save,
// building switch, tab show, and the handlers that hide the group).

#include <QGroupBox>
#include <QPointer>
#include <array>
#include <functional>
#include <string>

struct EstadoPrograma;
struct DatosGenerales;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class GrupoVentilacion : public QGroupBox {
  Q_OBJECT
 public:
  explicit GrupoVentilacion(EstadoPrograma& estado, QWidget* parent = nullptr);
  ~GrupoVentilacion() override;

  // "Elegir": shows and loads the group; `AlAbrir` (set by the systems window) hides its data group.
  void BBVentilacionClick();
  std::function<void()> AlAbrir;

  void MuestraDialogoVentilacion();
  void CalculaCaudalVentilacion();
  void MuestraEsquemaVentilacion();
  void ActualizaTextosVentilacion();
  void ValidaVentilacion();
  void GuardaVentilacion();
  // The save command of the systems window: validate and store when the group is shown.
  void GuardaSiVisible();

  void RGTipoVentilacion2Click();
  void RGManejoVentanasClick();
  void RGRecuperadorClick();
  void RGCaudalMovidoClick();
  void CBCO2Change();
  void EEfiRecupeExit();
  void GBVentilacionExit();
  void BitBtn9Click();
  void SpeedButton1Click();
  void BAceptarVentilacionClick() {}
  void BCancelarVentilacionClick() {}

  // --- controls ---
  QLabel* ImageVentilacion = nullptr;
  QLabel *Label222 = nullptr, *Label153 = nullptr, *Label174 = nullptr, *Label258 = nullptr;
  QLineEdit *ENEquiposVent = nullptr, *EditVexterior = nullptr, *Edit6 = nullptr;
  QFrame* Panel4 = nullptr;
  QLabel *Label181 = nullptr, *Label183 = nullptr;
  QLineEdit* ECaudalUTA = nullptr;
  QPushButton *BAceptarVentilacion = nullptr, *BCancelarVentilacion = nullptr;
  QComboBox* CBCO2 = nullptr;
  QGroupBox* GBUTAPrimarioTmin = nullptr;
  QLabel *Label223 = nullptr, *Label224 = nullptr;
  QLineEdit *ETminUTAP = nullptr, *ETmaxUTAP = nullptr;
  QGroupBox* RGRecuperador = nullptr;
  QButtonGroup* RGRecuperadorItems = nullptr;
  QFrame* PRecuperadorDim = nullptr;
  QLabel *Label137 = nullptr, *Label147 = nullptr, *Label151 = nullptr, *Label152 = nullptr;
  QLabel *Label122 = nullptr, *Label376 = nullptr, *Label135 = nullptr;
  QLabel *Label252 = nullptr, *Label254 = nullptr;
  QLineEdit *EEfiRecupe = nullptr, *ERealMasa = nullptr, *EditWVent = nullptr, *EditWVentr = nullptr;
  QLineEdit *EditRendVent = nullptr, *Edit5 = nullptr;
  QGroupBox* GBControlByPass = nullptr;
  QLineEdit *EditTeminrec = nullptr, *EditTemaxrec = nullptr;
  QPushButton *SpeedButton1 = nullptr, *BitBtn9 = nullptr;
  QGroupBox* RGTipoVentilacion2 = nullptr;
  QButtonGroup* RGTipoVentilacion2Items = nullptr;
  QGroupBox* RGManejoVentanas = nullptr;
  QButtonGroup* RGManejoVentanasItems = nullptr;
  QGroupBox* RGCaudalMovido = nullptr;
  QButtonGroup* RGCaudalMovidoItems = nullptr;
  QGroupBox* RGFreeCooling = nullptr;
  QButtonGroup* RGFreeCoolingItems = nullptr;
  QFrame* Panel5 = nullptr;
  QLabel *Label262 = nullptr, *Label263 = nullptr;
  QLineEdit* ETminFreeCooling = nullptr;

  // The summary box, for the systems window to place on its service panel.
  QPointer<QGroupBox> GBTipoVentilacion;
  QLabel *Label236 = nullptr, *Label120 = nullptr;
  QPushButton* BBVentilacion = nullptr;

 private:
  void Construye();
  QLineEdit* Entrada(const char* nombre) const;
  void RellenaEntradas(const DatosGenerales& d);
  void Valida(bool todas);
  char Separador() const;
  QString Numero(double valor, int decimales) const;
  void MuestraDatosRecuperador(bool visibles, bool masa);

  EstadoPrograma& estado_;
  bool guardando_ = false;
};
