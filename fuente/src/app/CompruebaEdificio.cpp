#include "app/CompruebaEdificio.h"

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/Cotas.h"
#include "funbas/Elementos.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"

namespace {

float Suma6(const std::array<float, 6>& a) {
  float s = 0;
  for (float v : a) s += v;
  return s;
}

struct PruebaRanura {
  int ranura;
  float (*area)(const Recinto&);
  const char* mensaje;
};

#define AREA(expr) [](const Recinto& r) -> float { return expr; }

// In the order the tests run; the last failing one gives the message.
const std::array<PruebaRanura, 40> kPruebas{{
    {0, AREA(Suma6(r.AreaMuroExt[0])), "Falta definir la composición ó el Coef. Global de los muros exteriores Tipo 1"},
    {1, AREA(Suma6(r.AreaMuroExt[1])), "Falta definir la composición ó el Coef. Global de los muros exteriores Tipo 2"},
    {2, AREA(Suma6(r.AreaMuroExt[2])), "Falta definir la composición ó el Coef. Global de los muros exteriores Tipo 3"},
    {3, AREA(Suma6(r.AreaMuroExt[3])), "Falta definir la composición ó el Coef. Global de los muros exteriores Tipo 4"},
    {4, AREA(Suma6(r.AreaMuroExt[4])), "Falta definir la composición ó el Coef. Global de los muros exteriores Tipo 5"},
    {11, AREA(r.AreaMuroOtroLocal[0]),
     "Falta definir la composición ó el Coef. Global del muro entre el local y el no hab. Tipo 1"},
    {13, AREA(r.AreaMuroOtroLocal[1]),
     "Falta definir la composición ó el Coef. Global del muro entre el local y el no hab. Tipo 2"},
    {12, AREA(r.AreaMuroOtroLocalExt[0]),
     "Falta definir la composición ó el Coef. Global del muro entre el local no hab. y el exterior Tipo 1"},
    {14, AREA(r.AreaMuroOtroLocalExt[1]),
     "Falta definir la composición ó el Coef. Global del muro entre el local no hab. y el exterior Tipo 2"},
    {5, AREA(r.AreaMuroTerreno[0]),
     "Falta definir la composición ó el Coef. Global del muro en contacto con el terreno Tipo 1"},
    {6, AREA(r.AreaMuroTerreno[1]),
     "Falta definir la composición ó el Coef. Global del muro en contacto con el terreno Tipo 2"},
    {7, AREA(r.AreaMuroAdiabatico[0]), "Falta definir la composición ó el Coef. Global del muro adiabático Tipo 1"},
    {8, AREA(r.AreaMuroAdiabatico[1]), "Falta definir la composición ó el Coef. Global del muro adiabático Tipo 2"},
    {15, AREA(r.AreaCubiertaHzSol[0] + r.AreaCubiertaHzSombra[0]),
     "Falta definir la composición ó el Coef. Global de la cubierta horizontal extrior Tipo 1"},
    {16, AREA(r.AreaCubiertaHzSol[1] + r.AreaCubiertaHzSombra[1]),
     "Falta definir la composición ó el Coef. Global de la cubierta horizontal extrior Tipo 2"},
    {17, AREA(r.AreaCubiertaHzSol[2] + r.AreaCubiertaHzSombra[2]),
     "Falta definir la composición ó el Coef. Global de la cubierta horizontal exterior Tipo 3"},
    {18, AREA(Suma6(r.AreaCubiertaIncl[0]) + Suma6(r.AreaCubiertaInclSombra[0])),
     "Falta definir la composición ó el Coef. Global de la cubierta inclinada exterior Tipo 1"},
    {19, AREA(Suma6(r.AreaCubiertaIncl[1]) + Suma6(r.AreaCubiertaInclSombra[1])),
     "Falta definir la composición ó el Coef. Global de la cubierta inclinada exterior Tipo 2"},
    // The third pitched roof is calculated like the other two, so it is checked like them.
    {20, AREA(Suma6(r.AreaCubiertaIncl[2]) + Suma6(r.AreaCubiertaInclSombra[2])),
     "Falta definir la composición ó el Coef. Global de la cubierta inclinada exterior Tipo 3"},
    {27, AREA(r.AreaCubiertaVentilada[0]),
     "Falta definir la composición ó el Coef. Global de la cubierta entre el local y el no hab. Tipo 1"},
    {29, AREA(r.AreaCubiertaVentilada[1]),
     "Falta definir la composición ó el Coef. Global de la cubierta entre el local y el no hab. Tipo 2"},
    {28, AREA(r.AreaCubiertaBuhardillaExt[0]),
     "Falta definir la composición ó el Coef. Global de la cubierta entre el local no hab. y el exterior Tipo 1"},
    {30, AREA(r.AreaCubiertaBuhardillaExt[1]),
     "Falta definir la composición ó el Coef. Global de la cubierta entre el local no hab. y el exterior Tipo 2"},
    {21, AREA(r.AreaCubiertaTerreno[0]),
     "Falta definir la composición ó el Coef. Global de la cubierta en contacto con el terreno Tipo 1"},
    {22, AREA(r.AreaCubiertaTerreno[1]),
     "Falta definir la composición ó el Coef. Global de la cubierta en contacto con el terreno Tipo 2"},
    {23, AREA(r.AreaCubiertaAdiabatica[0]),
     "Falta definir la composición ó el Coef. Global de la cubierta adiabático Tipo 1"},
    {24, AREA(r.AreaCubiertaAdiabatica[1]),
     "Falta definir la composición ó el Coef. Global de la cubierta adiabático Tipo 2"},
    {31, AREA(r.AreaSueloTerreno[0]), "Falta definir la composición ó el Coef. Global del suelo al terreno Tipo 1"},
    {32, AREA(r.AreaSueloTerreno[1]), "Falta definir la composición ó el Coef. Global del suelo al terreno Tipo 2"},
    {33, AREA(r.AreaSueloTerreno[2]), "Falta definir la composición ó el Coef. Global del suelo al terreno Tipo 3"},
    {34, AREA(r.AreaSueloExt[0]), "Falta definir la composición ó el Coef. Global del suelo al exterior Tipo 1"},
    {35, AREA(r.AreaSueloExt[1]), "Falta definir la composición ó el Coef. Global del suelo al exterior Tipo 2"},
    {36, AREA(r.AreaSueloOtroLocal[0]),
     "Falta definir la composición ó el Coef. Global del suelo entre el local y el no hab. Tipo 1"},
    {38, AREA(r.AreaSueloOtroLocal[1]),
     "Falta definir la composición ó el Coef. Global del suelo entre el local y el no hab. Tipo 2"},
    {37, AREA(r.AreaSueloOtroLocalExt[0]),
     "Falta definir la composición ó el Coef. Global del suelo entre el local no hab. y el exterior Tipo 1"},
    {39, AREA(r.AreaSueloOtroLocalExt[1]),
     "Falta definir la composición ó el Coef. Global del suelo entre el local no hab. y el exterior Tipo 2"},
    {40, AREA(r.AreaSueloVacioSanitario[0]),
     "Falta definir la composición ó el Coef. Global del suelo a vacío sanitario Tipo 1"},
    {41, AREA(r.AreaSueloVacioSanitario[1]),
     "Falta definir la composición ó el Coef. Global del suelo a vacío sanitario Tipo 2"},
    {42, AREA(r.AreaSueloAdiabatico[0]), "Falta definir la composición ó el Coef. Global del suelo adiabático Tipo 1"},
    {43, AREA(r.AreaSueloAdiabatico[1]), "Falta definir la composición ó el Coef. Global del suelo adiabático Tipo 2"},
}};

#undef AREA

float SueloContado(const Recinto& r) {
  float s = 0;
  for (float v : r.AreaSueloTerreno) s += v;
  for (float v : r.AreaSueloExt) s += v;
  for (float v : r.AreaSueloAdiabatico) s += v;
  for (float v : r.AreaSueloVacioSanitario) s += v;
  for (float v : r.AreaSueloOtroLocal) s += v;
  return s;
}

}  // namespace

std::string CampoNoNumerico(const Edificio& edificio) { return edificio::CompruebaCampos(edificio); }

std::string CompruebaDatos(const Edificio& edificio) {
  std::string resultado;
  float suelos = 0, habitable = 0, volumen = 0;
  for (int i = 0; i < edificio.NumRecintos(); ++i) {
    const Recinto* r = edificio.GetRecinto(i);
    if (!r) continue;
    suelos += SueloContado(*r);
    habitable += r->Suelo_habitable_m2;
    volumen += r->Volumen_total_m3;
  }

  if (suelos == 0.0f) {
    resultado =
        "Faltan definir características de los suelos, (sino se quiere contabilizar intercambio de calor por ellos "
        "deben definirse como adiabáticos)";
  } else {
    const float ratio = habitable / suelos;
    // Compared in the precision of the ratio, so 90 m2 over 100 m2 is at the limit, not below it.
    if (!(ratio >= 0.9f)) resultado = "Demasiado suelo definido en comparacion con el suelo habitable";
    if (ratio > 50.0f)
      resultado =
          "Falta definir mayor superficie de suelos, (sino se quiere contabilizar intercambio de calor por parte "
          "ellos deben definirse como adiabáticos)";
  }

  if (habitable == 0.0f) {
    resultado = "Falta definir el suelo habitable";
  } else {
    const float ratio = volumen / habitable;
    if (!(ratio > 2.0f)) resultado = "La relacion entre el volumen y el suelo habitable debe ser mayor de 2";
    if (ratio >= 5.0f) resultado = "La relacion entre el volumen y el suelo habitable debe ser menor de 5";
  }

  if (edificio.NumRecintos() > 0 && edificio.GetRecinto(0)) {
    const Recinto& zona0 = *edificio.GetRecinto(0);
    for (const auto& p : kPruebas) {
      const float area = p.area(zona0);
      const composicion* c = edificio.GetComposicion(p.ranura);  // the building always holds its 52 slots
      const float u = c ? c->U : 0.0f;
      if (area > 0.0f && u == 0.0f) resultado = p.mensaje;
    }
  }
  // Last, so it is the message: a number that is none makes every other test meaningless.
  if (const std::string campo = CampoNoNumerico(edificio); !campo.empty()) resultado = campo;
  return resultado;
}

bool HayEscaparate(const Edificio& edificio) {
  bool hay = false;
  for (int i = 0; i < edificio.NumHuecos(); ++i)
    if (edificio.GetHuecos(i) && edificio.GetHuecos(i)->Tipo_de_hueco == 3) hay = true;
  return hay;
}

bool HayServicioACS(const Edificio& edificio) {
  for (int i = 0; i < edificio.NumSistemasResidenciales(); ++i) {
    const auto* s = edificio.GetSistemaResidencial(i);
    if (!s) continue;
    const std::string t = s->GetTipo();
    if (t == "ACS" || t == "ACS+Calefaccion" || t == "ACS+Calefaccion+Refrigeracion") return true;
  }
  return false;
}

std::vector<std::string> COPInverosimiles(const Edificio& edificio) {
  std::vector<std::string> r;
  for (int n = 0; n < edificio.NumSistemasResidenciales(); ++n) {
    const SistemaResidencial* s = edificio.GetSistemaResidencial(n);
    if (!s) continue;
    for (int k = 0; k < s->NumInstalaciones(); ++k) {
      const Instalaciones* i = s->GetInstalacion(k);
      if (!i || (i->Seleccion != "1 BC aire-agua" && i->Seleccion != "1 BC aire-agua + 1 Caldera")) continue;
      if (!(i->QcalorBC1 > 0.0f) || !(i->WeCalor1 > 0.0f)) continue;  // the run names what is missing
      const float cop = i->QcalorBC1 / i->WeCalor1;
      if (!(cop > kCOPNominalMaximo)) continue;
      r.push_back("El sistema \"" + s->GetNombre() + "\" (instalación " + std::to_string(k + 1) + "): \"" +
                  TFunBas::RotuloDeCampo("QcalorBC1") + "\" " + platform::formatShortest(i->QcalorBC1, ',') +
                  " sobre \"" + TFunBas::RotuloDeCampo("WeCalor1") + "\" " +
                  platform::formatShortest(i->WeCalor1, ',') + " da un COP de " + platform::formatFixed(cop, 1, ',') +
                  ", que ninguna bomba de calor tiene (como mucho " + platform::formatShortest(kCOPNominalMaximo, ',') +
                  "). Revise la potencia eléctrica: la del equipo por defecto no cambia al escribir la calorífica.");
    }
  }
  return r;
}

std::vector<AvisoAcceso> CompruebaAccesoCalculo(const Edificio& edificio) {
  std::vector<AvisoAcceso> avisos;
  const std::string mensaje = CompruebaDatos(edificio);
  if (!mensaje.empty()) avisos.push_back({"Valor incorrecto", mensaje});
  if (!HayServicioACS(edificio)) avisos.push_back({"AVISO", "Se debe definir una instalación de ACS. No se calcula"});
  // The use is the building's own, so a tertiary building is never taken for a residential one.
  if (HayEscaparate(edificio) && edificio.GetDatosGenerales().EsResidencial())
    avisos.push_back({"AVISO", "Existe un hueco definido como escaparate en un edificio residencial. No se calcula"});
  for (std::string& t : COPInverosimiles(edificio)) avisos.push_back({"AVISO", std::move(t), false});
  return avisos;
}
