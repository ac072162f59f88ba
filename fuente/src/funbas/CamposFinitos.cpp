#include "funbas/CamposFinitos.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "funbas/Elementos.h"
#include "funbas/Envolvente.h"
#include "funbas/LimitesCurvas.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"

namespace TFunBas {

namespace {

// The first number of the model a calculation reads that is no finite number,
// named as the project file names it, with its place.
std::string Extremo(double valor, const Parametro& p) {
  std::string_view u = p.unidad;
  while (!u.empty() && u.front() == ' ') u.remove_prefix(1);
  return FormatoCorto(static_cast<float>(valor)) + (u.empty() ? "" : " " + std::string(u));
}

// A field's caption as given, or as worked out by a call: a check finds no fault in most
// buildings, so the thousands of captions of a block's zones, profiles and pumps are worked
// out only for the field that fails.
template <class R>
std::string Texto(const R& rotulo) {
  if constexpr (std::is_invocable_v<const R&>)
    return std::string(rotulo());
  else
    return std::string(rotulo);
}

class Revision {
 public:
  void Donde(std::string donde) { donde_ = std::move(donde); }
  template <class R>
  void Campo(const R& nombre, float v) {
    if (fallo_.empty() && !std::isfinite(v))
      fallo_ = "El campo '" + Texto(nombre) + "'" + donde_ + " tiene el valor " + (std::isnan(v) ? "NaN" : "infinito") +
               ", que no es un número: corríjalo antes de calcular";
  }
  void Campos(std::initializer_list<std::pair<const char*, float>> campos) {
    for (const auto& [nombre, v] : campos) Campo(nombre, v);
  }
  // Fields of the project file named by their page's caption.
  void PorRotulo(std::initializer_list<std::pair<const char*, float>> campos) {
    for (const auto& [elemento, v] : campos) Campo([e = elemento] { return RotuloDePagina(e); }, v);
  }
  template <std::size_t N>
  void Campo(std::string_view nombre, const std::array<float, N>& a) {
    for (float v : a) Campo(nombre, v);
  }
  template <std::size_t N, std::size_t M>
  void Campo(std::string_view nombre, const std::array<std::array<float, M>, N>& a) {
    for (const auto& b : a) Campo(nombre, b);
  }
  // A figure held to its page's entry: past its ends it is no building's (0 is a field not used).
  template <class R>
  void EnRango(const R& rotulo, float v, const Parametro& p) {
    Campo(rotulo, v);
    if (!fallo_.empty() || v == 0.0f || (v >= p.minimo && v <= p.maximo)) return;
    fallo_ = "El campo '" + Texto(rotulo) + "'" + donde_ + " tiene el valor " + FormatoCorto(v) + ": " +
             TextoRango(p, &Extremo) + ", corríjalo antes de calcular";
  }
  template <class R>
  void EnRango(const R& rotulo, float v, std::string_view clave) {
    EnRango(rotulo, v, *BuscaParametro(clave));
  }
  // A curve that leaves what a machine gives over its working range, with its place.
  void Curva(const std::string& mensaje) {
    if (fallo_.empty()) fallo_ = mensaje + " (curvas" + donde_ + "): corríjala antes de calcular";
  }
  const std::string& Fallo() const { return fallo_; }

 private:
  std::string donde_, fallo_;
};

// The use's loads and profiles, the photovoltaic panels, as their pages take them.
void RevisaUso(Revision& r, const DatosGenerales& dg) {
  r.EnRango(RotuloDeCampo("Valores_Maximos Sensibleocupantes"), dg.Sensibleocupantes, "RatioQS");
  r.EnRango(RotuloDeCampo("Valores_Maximos Latenteocupantes"), dg.Latenteocupantes, "RatioQL");
  r.EnRango(rotulos::kVentilacionUso, dg.Ventilacion, "CaudalUso");
  r.EnRango(rotulos::kIluminacionUso, dg.Iluminacion, "RatioQIlu");
  r.EnRango(rotulos::kEquiposUso, dg.Equipos, "RatioQEqu");
  r.EnRango(rotulos::kCalorSensible, dg.QOCUPSSimple, "CalorPersona");
  r.EnRango(rotulos::kCalorLatente, dg.QOCUPLSimple, "CalorPersona");
  r.EnRango(RotuloDeCampo("PotPico_FV"), dg.PotPico_FV, "PotPicoFV");
  const bool terciario = dg.EsTerciario();
  for (int q = 0; q < 8; ++q) {
    const Parametro& entrada = ParametroPerfil(q, terciario);
    for (int d = 0; d < NumDiasPerfil; ++d)
      for (int h = 1; h <= 24; ++h)
        r.EnRango(
            [&] {
              return std::string(RotuloPerfil(q, terciario)) + " (" + SufijosDiaPerfil[static_cast<std::size_t>(d)] +
                     ", hora " + std::to_string(h) + ")";
            },
            dg.PerfilesUso[static_cast<std::size_t>(q * NumDiasPerfil + d)][static_cast<std::size_t>(h)], entrada);
  }
}

// An installation's pumps and curves, as the pump table and the curves page take them; the
// curves over where its service's run takes them.
void RevisaInstalacion(Revision& r, const Instalaciones& i, const DominioCurvas& dominio) {
  const std::pair<const char*, const float*> alturas[] = {{"SBZ", &i.PSBZ}, {"GEN1", &i.PGEN1}, {"GEN2", &i.PGEN2},
                                                          {"DEP", &i.PDEP}, {"INT", &i.PINT},   {"RET", &i.PRET}};
  const float* rendimientos[] = {&i.RendSBZ, &i.RendGEN1, &i.RendGEN2, &i.RendDEP, &i.RendINT, &i.RendRET};
  const float* caudales[] = {&i.CaudalSBZ, &i.CaudalGEN1, &i.CaudalGEN2, &i.CaudalDEP, &i.CaudalINT, &i.CaudalRET};
  for (std::size_t b = 0; b < 6; ++b) {
    const std::string_view bomba = alturas[b].first;
    const auto rotulo = [bomba](const char* que) { return [=] { return RotuloDePagina(que + std::string(bomba)); }; };
    r.EnRango(rotulo("P"), *alturas[b].second, "DP");
    r.EnRango(rotulo("Rend"), *rendimientos[b], "RendB");
    r.EnRango(rotulo("Caudal"), *caudales[b], "CaudalBomba");
  }
  for (const std::string_view grupo : kGruposCurvas) {
    std::size_t n = 0;
    const float* c = CoeficientesDeGrupo(i, grupo, n);
    for (std::size_t k = 0; k < n; ++k)
      r.EnRango([&] { return RotuloCoeficiente(std::string(grupo) + std::to_string(k)); }, c[k], "CoefCurva");
  }
  // Each coefficient within its entry still makes no machine unless the curve's values stay
  // within their bounds where the run evaluates it.
  if (const auto fuera = CurvasFueraDeLimites(i, dominio); !fuera.empty()) r.Curva(fuera.front().mensaje);
}

// The three groups of envelope types: their areas, U values and figures, as the pages caption them.
constexpr const std::vector<GrupoEnvolvente>& (*kGrupos[])() = {&GruposCubiertas, &GruposMuros, &GruposSuelos};

void Revisa(Revision& r, const Recinto& zona) {
  r.Campo([] { return RotuloDeCampo("Volumen_total_m3"); }, zona.Volumen_total_m3);
  r.Campo([] { return RotuloDeCampo("Suelo_habitable_m2"); }, zona.Suelo_habitable_m2);
  // The tables reach a field through a zone they may write; here they only read it.
  Recinto& z = const_cast<Recinto&>(zona);
  for (const auto grupos : kGrupos)
    for (const GrupoEnvolvente& g : grupos())
      for (int k = 0; k < g.numTipos; ++k)
        for (const AreaEnvolvente& a : g.areas)
          r.Campo([&] { return RotuloEnvolvente(g, a.elemento, k, a.orientacion); },
                  a.campo(z, k, a.orientacion < 0 ? 0 : a.orientacion));
}

// The envelope's U values and its construction figures of every type.
void RevisaEnvolvente(Revision& r, const Edificio& edificio) {
  Construccion c = edificio.GetConstruccion();
  for (const auto grupos : kGrupos)
    for (const GrupoEnvolvente& g : grupos())
      for (int k = 0; k < g.numTipos; ++k) {
        for (const UTipo& u : g.us)
          if (const composicion* comp = edificio.GetComposicion(u.slots[k]))
            r.Campo([&] { return RotuloEnvolvente(g, u.elemento, k, -1); }, comp->U);
        for (const CampoConstruccion& f : g.construccion)
          if (f.tipo == CampoConstruccion::Real)
            r.Campo([&] { return RotuloEnvolvente(g, f.elemento, k, -1); }, f.real(c, k));
      }
}

void Revisa(Revision& r, const Huecos& h) {
  r.PorRotulo({{"Ancho_m", h.Ancho_m},
               {"Alto_m", h.Alto_m},
               {"Distancia_alero_m", h.Distancia_alero_m},
               {"Longitud_alero_m", h.Longitud_alero_m},
               {"Retranqueo_m", h.Retranqueo_m},
               {"U_cristal_W_m2K", h.U_cristal_W_m2K},
               {"FS_cristal_tanto_por_uno", h.FS_cristal_tanto_por_uno},
               {"U_marco_W_m2K", h.U_marco_W_m2K},
               {"Fraccion_marco_tanto_por_cien", h.Fraccion_marco_tanto_por_cien},
               {"Permeabilidad_Ventanas", h.Permeabilidad_Ventanas},
               {"U_Caja_de_persiana_W_m2K", h.U_Caja_de_persiana_W_m2K},
               {"Altura_Caja_de_persiana_m", h.Altura_Caja_de_persiana_m}});
  // A column's obstacles as the file names them: the facades O to E, each with its own obstacle
  // and those of the facades beside it (a facade outside that row has none).
  static constexpr std::array<const char*, 5> kFachadas = {"oeste", "sur_oeste", "sur", "sur_este", "este"};
  for (std::size_t k = 0; k < h.Columnas.size(); ++k) {
    const ColumnaHuecos& c = h.Columnas[k];
    const std::size_t f = k - 1;  // the column's place in kFachadas, for columns 1 to 5
    if (k < 1 || f >= kFachadas.size()) {
      r.Campos({{rotulos::kSeparacionVentanas, c.SeparacionVentanas},
                {rotulos::kDistanciaObstaculo, c.DistanciaObstaculoEste},
                {rotulos::kDistanciaObstaculo, c.DistanciaObstaculoFrente},
                {rotulos::kDistanciaObstaculo, c.DistanciaObstaculoOeste},
                {rotulos::kAlturaObstaculo, c.AlturaObstaculoEste},
                {rotulos::kAlturaObstaculo, c.AlturaObstaculoFrente},
                {rotulos::kAlturaObstaculo, c.AlturaObstaculoOeste}});
      continue;
    }
    const std::string_view propia = kFachadas[f];
    const auto obstaculo = [propia](const char* que, std::size_t hacia) {
      return [=] {
        if (hacia >= kFachadas.size())
          return std::string(que[0] == 'a' ? rotulos::kAlturaObstaculo : rotulos::kDistanciaObstaculo);
        return RotuloDePagina("Ventana_" + std::string(propia) + "_" + que + "_obstaculo_" + kFachadas[hacia]);
      };
    };
    r.Campo([propia] { return RotuloDePagina("Separacion_ventanas_vertical_" + std::string(propia)); },
            c.SeparacionVentanas);
    r.Campo(obstaculo("altura", f), c.AlturaObstaculoFrente);
    r.Campo(obstaculo("distancia", f), c.DistanciaObstaculoFrente);
    // West of the column the previous facade, east of it the next; the row's ends have none.
    const auto lado = [&](std::size_t hacia, float altura, float distancia) {
      r.Campo(obstaculo("altura", hacia), altura);
      r.Campo(obstaculo("distancia", hacia), distancia);
    };
    lado(f - 1, c.AlturaObstaculoOeste, c.DistanciaObstaculoOeste);  // f - 1 wraps past the end for f = 0
    lado(f + 1, c.AlturaObstaculoEste, c.DistanciaObstaculoEste);
  }
}

void Revisa(Revision& r, const Construccion& k) {
  r.PorRotulo({{"Espesor_forjado", k.Espesor_forjado},
               {"Anchura_pilar", k.Anchura_pilar},
               {"U_L_Puentes_ventanas", k.U_L_Puentes_ventanas},
               {"U_L_Puentes_forjados", k.U_L_Puentes_forjados},
               {"U_L_Puentes_cubiertas", k.U_L_Puentes_cubiertas},
               {"U_L_Puentes_suelo_exterior", k.U_L_Puentes_suelo_exterior},
               {"U_L_Puentes_esquina_saliente", k.U_L_Puentes_esquina_saliente},
               {"U_L_Puentes_pilares", k.U_L_Puentes_pilares},
               {"U_L_Puentes_suelo_terreno", k.U_L_Puentes_suelo_terreno},
               {"Perimetro_forjados", k.Perimetro_forjados},
               {"Perimetro_cubiertas", k.Perimetro_cubiertas},
               {"Longitud_esquinas_sal_menos_ent", k.Longitud_esquinas_sal_menos_ent},
               {"Perimetro_suelo_ext", k.Perimetro_suelo_ext},
               {"Perimetro_huecos", k.Perimetro_huecos},
               {"Perimetro_suelo_terreno", k.Perimetro_suelo_terreno}});
}

}  // namespace

std::string CampoNoNumerico(const Edificio& edificio) {
  Revision r;
  const DatosGenerales dg = edificio.GetDatosGenerales();
  for (const auto& [elemento, v] : {std::pair<const char*, float>{"latitud", edificio.GetLocalizacion().latitud},
                                    {"ConsumoAgua_litros_dia", dg.ConsumoAgua_litros_dia},
                                    {"Valorn50", dg.Valorn50},
                                    {"Aporte_solar_tanto_por_cien", dg.Aporte_solar_tanto_por_cien},
                                    {"Aporte_fotovoltaico_kwh_ano", dg.Aporte_fotovoltaico_kwh_ano},
                                    {"nrenovventilacion", edificio.GetVentilacion().nrenovventilacion}})
    r.Campo(
        [e = elemento] {
          const std::string rotulo = RotuloDeCampo(e);
          return rotulo.empty() ? std::string(e) : rotulo;
        },
        v);
  const ObstaculosRemotos obstaculos = edificio.GetObstaculosRemotos();
  for (std::size_t i = 0; i < obstaculos.Valores.size(); ++i)
    r.Campo([i] { return RotuloDePagina(ObstaculosRemotos::NombresElementos[i]); }, obstaculos.Valores[i]);
  RevisaUso(r, dg);
  Revisa(r, edificio.GetConstruccion());
  RevisaEnvolvente(r, edificio);
  for (int i = 0; i < edificio.NumRecintos(); ++i)
    if (const Recinto* z = edificio.GetRecinto(i)) {
      r.Donde(" de la zona " + std::to_string(i + 1));
      Revisa(r, *z);
    }
  for (int i = 0; i < edificio.NumHuecos(); ++i)
    if (const Huecos* h = edificio.GetHuecos(i)) {
      r.Donde(" del grupo de huecos '" + h->Nombre_hueco + "'");
      Revisa(r, *h);
    }
  for (int s = 0; s < edificio.NumSistemasResidenciales(); ++s)
    if (const SistemaResidencial* sis = edificio.GetSistemaResidencial(s))
      for (int k = 0; k < sis->NumInstalaciones(); ++k)
        if (const Instalaciones* i = sis->GetInstalacion(k)) {
          r.Donde(" del sistema '" + sis->Nombre_sistema + "'");
          RevisaInstalacion(r, *i, DominioDeServicio(sis->Tipo_sistema));
        }
  return r.Fallo();
}

}  // namespace TFunBas
