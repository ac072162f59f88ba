#pragma once
// The read-only catalogue of equipment, database/Equipos.xml: brand by brand,
// the models of each equipment group and kind with their rated data and the
// coefficients of their performance curves. The file is parsed once into
// plain values and kept; every lookup walks those values as the file lists
// them (a brand, group or kind written twice is visited twice, in file order).
// A catalogue that cannot be read is an empty one: the brand and model choice
// is optional, so a missing file never stops the program.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/SistemaResidencial.h"

namespace sistemas {

// Catalogue group and kind of a generator configuration ("Equipo Split" ->
// "EquipoAA", "Equipo_Split"); empty for a configuration without one.
std::string GrupoCatalogo(std::string_view configuracion);
std::string TipoCatalogo(std::string_view configuracion);

// The brand and model controls of a service panel, by the panel's suffix
// ("ACS", "Mixto", "Cale", "Refri", "CaleRefri", "T").
struct MarcaPanel {
  std::string_view sufijo;
  const char* combo;     // brand combo
  const char* etiqueta;  // "Modelo" label
  const char* edicion;   // model-name edit
};
std::span<const MarcaPanel> MarcasPaneles();
const MarcaPanel* MarcaDePanel(std::string_view sufijo);
// Whether a panel shows its model label and edit, from the selected brand item
// (0 the default equipment, -1 none) and the installation's configuration.
bool ModeloVisible(std::string_view sufijo, int indiceMarca, std::string_view seleccion);

// Rated data of a model, kW.
struct NominalesModelo {
  float PotTotRef = 0;  // total cooling capacity
  float PotSenRef = 0;  // sensible cooling capacity
  float ConRef = 0;     // electric input in cooling
  float PotCal = 0;     // heating capacity
  float ConCal = 0;     // electric input in heating
};

// The sixty curve numbers, in the installation's layout.
struct CurvasModelo {
  std::array<float, 6> aaQ{}, abQ{}, baQ{}, bbQ{};
  std::array<float, 4> cQ{};
  std::array<float, 6> aR{};
  std::array<float, 7> eR{};
  std::array<float, 6> bR{};
  std::array<float, 4> cR{}, cC{}, gC{};
  float TeCambio = 0;
};

struct ModeloCatalogo {
  std::string modelo;
  NominalesModelo nominales;
  CurvasModelo curvas;
};

// One row of the model grid: model, CapTRef, CapSenRef, ConRef, EER, CapCal, ConCal, COP.
using FilaCatalogo = std::array<std::string, 8>;

class CatalogoEquipos {
 public:
  struct Tipo {
    std::string nombre;
    std::vector<ModeloCatalogo> modelos;
  };
  struct Grupo {
    std::string nombre;
    std::vector<Tipo> tipos;
  };
  struct Marca {
    std::string nombre;
    std::vector<Grupo> grupos;
  };

  CatalogoEquipos() = default;
  explicit CatalogoEquipos(std::vector<Marca> marcas, int numerosErroneos = 0)
      : marcas_(std::move(marcas)), numerosErroneos_(numerosErroneos) {}

  // Parses a catalogue file. A missing or malformed file, or one with another
  // root than "EquiposTalvo", gives an empty catalogue and the reason in `aviso`.
  // Numbers that are not numbers read as 0; `aviso` then says how many there were.
  static CatalogoEquipos Lee(const std::filesystem::path& fichero, std::string* aviso = nullptr);
  static CatalogoEquipos Analiza(std::string_view bytes, std::string* aviso = nullptr);
  static std::filesystem::path Ruta(const std::filesystem::path& carpetaPrograma);
  // The program's catalogue, read on first use and kept for the folder. A
  // catalogue that cannot be read, or holds faulty numbers, is told to the user
  // once, by the call that read it (message box "AVISO").
  static std::shared_ptr<const CatalogoEquipos> DePrograma(const std::filesystem::path& carpetaPrograma);

  bool Vacio() const { return marcas_.empty(); }
  const std::vector<Marca>& Marcas() const { return marcas_; }
  int NumerosErroneos() const { return numerosErroneos_; }

  // Brands, in file order, with at least one model kind `tipo` under group `grupo`.
  std::vector<std::string> MarcasCon(std::string_view grupo, std::string_view tipo) const;
  // The model grid of a brand, group and kind: the header row, then one row per
  // model; where the kind occurs twice the last one is listed. No value when the
  // brand has no such kind.
  std::optional<std::vector<FilaCatalogo>> ListaModelos(std::string_view marca, std::string_view grupo,
                                                        std::string_view tipo) const;
  // Model `numero` (1 for the first) of the kind, the last one that holds it
  // where the kind occurs twice; nullptr when none does.
  const ModeloCatalogo* BuscaModelo(int numero, std::string_view marca, std::string_view grupo,
                                    std::string_view tipo) const;
  // Copies the model's curves, brand and name into `inst` and, unless the brand
  // is "Defecto", the rated data its kind carries. False, with `inst`
  // unchanged, when the catalogue holds no such model.
  bool CargaModelo(int numero, std::string_view marca, std::string_view grupo, std::string_view tipo,
                   CamposInstalacion& inst) const;
  // Model names of a brand, group and kind, in file order.
  std::vector<std::string> Modelos(std::string_view grupo, std::string_view tipo, std::string_view marca) const;

 private:
  template <class F>
  void Recorre(std::string_view marca, std::string_view grupo, std::string_view tipo, F f) const;

  std::vector<Marca> marcas_;
  int numerosErroneos_ = 0;
};

}  // namespace sistemas
