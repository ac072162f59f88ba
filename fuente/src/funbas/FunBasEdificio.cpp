/*
 * Adapts the plain-value functions to the program's records, in up to three layers. Small
 * converters copy record fields into the input structs. The forms over Edificio call them, add the
 * site data and run the calculation. The forms over EstadoPrograma look up the active building and
 * pass on to the Edificio form of the same name, which the first argument's type selects, or give
 * a neutral result when there is none. Nothing is cached, so every call reads the records again.
 * Only the default thermal bridges are written back to the building.
 */
#include "funbas/FunBasEdificio.h"

#include "funbas/Elementos.h"
#include "funbas/Exigencias.h"
#include "funbas/Psicrometria.h"
#include "model/EstadoPrograma.h"

namespace TFunBas {

namespace {

// Group numbers count from 1 and the building's index from 0: with 3 groups, 1 to 3 become 0 to 2,
// while 0 and 4 give null. Callers must test for null before using the group.
const Huecos* HuecoNumero(const Edificio& e, int numero) {
  if (numero < 1 || numero > e.NumHuecos()) return nullptr;
  return e.GetHuecos(numero - 1);
}

}  // namespace

// The values are matched to the members of GeometriaHueco by position, so their order here must
// follow that struct's declaration.
GeometriaHueco GeometriaDe(const Huecos& h) {
  return GeometriaHueco{h.Ancho_m, h.Alto_m, h.Distancia_alero_m, h.Longitud_alero_m, h.Retranqueo_m};
}

// The frame fraction goes over as the record holds it, a percentage, with no division by 100.
DatosHueco DatosHuecoDe(const Huecos& h) {
  DatosHueco d;
  d.ancho = h.Ancho_m;
  d.alto = h.Alto_m;
  d.tipoCristal = h.Indice_tipo_cristal;
  d.tipoMarco = h.Indice_marco;
  d.uCristal = h.U_cristal_W_m2K;
  d.uMarco = h.U_marco_W_m2K;
  d.fraccionMarco = h.Fraccion_marco_tanto_por_cien;
  d.existeCaja = h.Existe_Caja_persiana;
  d.uCaja = h.U_Caja_de_persiana_W_m2K;
  d.alturaCaja = h.Altura_Caja_de_persiana_m;
  return d;
}

// Each pair is linear transmittance first, then fi. A bridge type added here also needs its lines
// in EscribePuentes and in the comparison of PuentesTermicosDefecto, or its change would be lost
// or go unnoticed.
ValoresPuentes PuentesDe(const Construccion& c) {
  ValoresPuentes v;
  v.ventanas = {c.U_L_Puentes_ventanas, c.fi_Puentes_ventanas};
  v.forjados = {c.U_L_Puentes_forjados, c.fi_Puentes_forjados};
  v.cubiertas = {c.U_L_Puentes_cubiertas, c.fi_Puentes_cubiertas};
  v.sueloExterior = {c.U_L_Puentes_suelo_exterior, c.fi_Puentes_suelo_exterior};
  v.esquinaSaliente = {c.U_L_Puentes_esquina_saliente, c.fi_Puentes_esquina_saliente};
  v.pilares = {c.U_L_Puentes_pilares, c.fi_Puentes_pilares};
  v.sueloTerreno = {c.U_L_Puentes_suelo_terreno, c.fi_Puentes_suelo_terreno};
  return v;
}

// Touches only the bridge values, so `c` should already hold the rest of the record when it is
// going to be stored whole.
void EscribePuentes(const ValoresPuentes& v, Construccion& c) {
  c.U_L_Puentes_ventanas = v.ventanas.uL;
  c.fi_Puentes_ventanas = v.ventanas.fi;
  c.U_L_Puentes_forjados = v.forjados.uL;
  c.fi_Puentes_forjados = v.forjados.fi;
  c.U_L_Puentes_cubiertas = v.cubiertas.uL;
  c.fi_Puentes_cubiertas = v.cubiertas.fi;
  c.U_L_Puentes_suelo_exterior = v.sueloExterior.uL;
  c.fi_Puentes_suelo_exterior = v.sueloExterior.fi;
  c.U_L_Puentes_esquina_saliente = v.esquinaSaliente.uL;
  c.fi_Puentes_esquina_saliente = v.esquinaSaliente.fi;
  c.U_L_Puentes_pilares = v.pilares.uL;
  c.fi_Puentes_pilares = v.pilares.fi;
  c.U_L_Puentes_suelo_terreno = v.sueloTerreno.uL;
  c.fi_Puentes_suelo_terreno = v.sueloTerreno.fi;
}

float FraccionDeduccionHuecos(const Edificio& e) {
  const CalculoBase* c = e.GetCalculoBase();
  return c ? c->GetBaseCalculo().ParametrosMedida[ParametroBC::ReduccionHuecos] : 0.0f;
}

DatosPotenciaVentilacion DatosPotenciaVentilacionDe(const Edificio& e) {
  const DatosGenerales g = e.GetDatosGenerales();
  const Ventilacion v = e.GetVentilacion();
  DatosPotenciaVentilacion d;
  d.usoIndice = g.Tipologia_edificio;
  // These texts are compared exactly: any other spelling, or an empty text, counts as false.
  d.mecanica = g.TipoVentilacion2 == "Mecanica";
  d.ventanasAbiertas = g.ManejoVentanas2 == "Abiertas";
  d.recuperador = RecuperadorDeTexto(g.Recuperador);
  d.wRecuperador = g.WRecuperador;
  d.wRecuperadorBypass = g.WRecuperadorr;
  d.teminrec = g.Teminrec;
  d.temaxrec = g.Temaxrec;
  // Typology 1 counts dwellings, summed over its types: two types of 4 and 6 give 10 units, and no
  // types give 0. Every other typology is a single unit.
  if (g.Tipologia_edificio == 1) {
    int viviendas = 0;
    for (const TipologiaVivienda& t : v.Tipologias) viviendas += t.N_viviendas;
    d.unidades = static_cast<float>(viviendas);
  } else {
    d.unidades = 1.0f;
  }
  // The volume is read from the first enclosure only. 250 m3 with 0.4 renewals gives a flow of
  // 100; a building without enclosures gives 0.
  const float volumen = e.NumRecintos() > 0 ? e.GetRecinto(0)->Volumen_total_m3 : 0.0f;
  d.caudal = volumen * v.nrenovventilacion;
  const CalculoBase* c = e.GetCalculoBase();
  d.eficiencia = c ? c->GetBaseCalculo().ParametrosMedida[ParametroBC::EficienciaRecuperadorMejora] : 0.0f;
  return d;
}

float SoleamientoHueco(const Edificio& e, int hora, std::string_view orientacion, int dia, float& altura, float& azimut,
                       float& azimutVentana, std::string& texto, int numeroHueco) {
  texto = "No";
  azimutVentana = AzimutVentana(orientacion);
  const Huecos* h = HuecoNumero(e, numeroHueco);
  if (!h) return 1.0f;
  Soleamiento s;
  // The caller's azimuth goes in first, so it comes back unchanged if the calculation does not set
  // it. The incoming `altura` is not passed and is simply overwritten.
  s.azimut = azimut;
  const float sombra = SoleamientoHueco(hora, orientacion, dia, e.GetLocalizacion().latitud, GeometriaDe(*h),
                                        FraccionDeduccionHuecos(e), s);
  altura = s.altura;
  azimut = s.azimut;
  azimutVentana = s.azimutVentana;
  texto = s.alcanzaVentana ? "Si" : "No";
  return sombra;
}

float PresionAtmosfericaLocalidad(const Edificio& e) {
  return PresionAtmosferica(static_cast<float>(e.GetLocalizacion().asnm));
}

float RadiacionCieloDespejado(const Edificio& e, float dia, int mes, float ignorado, float altura, float azimut1,
                              float azimut2, float inclinacion) {
  const Localizacion l = e.GetLocalizacion();
  return RadiacionCieloDespejado(dia, mes, ignorado, altura, azimut1, azimut2, inclinacion, static_cast<float>(l.asnm),
                                 l.latitud);
}

float UHueco(const Edificio& e, int numeroHueco, float uCristal, float uMarco) {
  const Huecos* h = HuecoNumero(e, numeroHueco);
  return h ? UHueco(DatosHuecoDe(*h), uCristal, uMarco) : 0.0f;
}

std::string ExigenciaAplicable(const Edificio& e, std::string_view clave) {
  const DatosGenerales g = e.GetDatosGenerales();
  // The local `g` keeps the text of TipoCalculoHE alive while the call looks at it through a
  // string_view.
  return ExigenciaAplicable(clave, g.Modo_trabajo, g.TipoCalculoHE);
}

bool ExigenciaSeAplica(const Edificio& e, std::string_view clave) {
  const DatosGenerales g = e.GetDatosGenerales();
  return ExigenciaSeAplica(clave, g.Modo_trabajo, g.TipoCalculoHE);
}

float PotenciaVentilacion(const Edificio& e, float x, float t, std::string_view proposito) {
  // Any purpose other than exactly "Calor" passes false.
  return PotenciaVentilacion(DatosPotenciaVentilacionDe(e), x, t, proposito == "Calor");
}

bool PuentesTermicosDefecto(Edificio& e) {
  Construccion c = e.GetConstruccion();
  const ValoresPuentes antes = PuentesDe(c);
  // Starting from the current values means that a bridge the defaults leave alone keeps its value
  // and compares equal below.
  ValoresPuentes v = antes;
  PuentesTermicosDefecto(v, c.Def_Puentes_termicos, c.Def_Puentes_termicos_pilares, c.Def_Puentes_termicos_ventanas,
                         e.GetLocalizacion().zona_temperatura);
  // Exact float equality is enough here, since an untouched value is a plain copy.
  const auto igual = [](const Puente& x, const Puente& y) { return x.uL == y.uL && x.fi == y.fi; };
  if (igual(v.ventanas, antes.ventanas) && igual(v.forjados, antes.forjados) && igual(v.cubiertas, antes.cubiertas) &&
      igual(v.sueloExterior, antes.sueloExterior) && igual(v.esquinaSaliente, antes.esquinaSaliente) &&
      igual(v.pilares, antes.pilares) && igual(v.sueloTerreno, antes.sueloTerreno))
    return false;
  EscribePuentes(v, c);
  // The whole record is stored, built on the copy read at the start, so its other fields return as
  // they were.
  e.SetConstruccion(c);
  return true;
}

bool PuentesTermicosDefectoZona(const Edificio& e, ValoresPuentes& valores) {
  return PuentesTermicosDefectoZona(e.GetLocalizacion().zona_temperatura, valores);
}

float SoleamientoHueco(const EstadoPrograma& estado, int hora, std::string_view orientacion, int dia, float& altura,
                       float& azimut, float& azimutVentana, std::string& texto, int numeroHueco) {
  if (const Edificio* e = estado.EdificioActivo())
    return SoleamientoHueco(*e, hora, orientacion, dia, altura, azimut, azimutVentana, texto, numeroHueco);
  // Same outcome as a group number outside the building: `altura` and `azimut` keep the caller's
  // values.
  texto = "No";
  azimutVentana = AzimutVentana(orientacion);
  return 1.0f;
}

float PresionAtmosfericaLocalidad(const EstadoPrograma& estado) {
  const Edificio* e = estado.EdificioActivo();
  // Without a building this is the pressure at height 0, not a pressure of 0.
  return e ? PresionAtmosfericaLocalidad(*e) : PresionAtmosferica(0.0f);
}

float RadiacionCieloDespejado(const EstadoPrograma& estado, float dia, int mes, float ignorado, float altura,
                              float azimut1, float azimut2, float inclinacion) {
  const Edificio* e = estado.EdificioActivo();
  return e ? RadiacionCieloDespejado(*e, dia, mes, ignorado, altura, azimut1, azimut2, inclinacion) : 0.0f;
}

float UHueco(const EstadoPrograma& estado, int numeroHueco, float uCristal, float uMarco) {
  const Edificio* e = estado.EdificioActivo();
  return e ? UHueco(*e, numeroHueco, uCristal, uMarco) : 0.0f;
}

// Needs the text and not ExigenciaSeAplica, which merges "NO" with "". For "Ampliación" the answer
// is "SI" and any mark is judged. For "Reforma >25% envolvente" it is "NO", so mark 1 is judged
// and mark 0 is not. An existing building with an unknown type of work gives "", and even mark 1
// is left out.
bool LimiteUJuzga(const Edificio& e, int marca) {
  const std::string a = ExigenciaAplicable(e, "HE1Klim");
  return a == "SI" || (a == "NO" && marca == 1);
}

std::string ExigenciaAplicable(const EstadoPrograma& estado, std::string_view clave) {
  const Edificio* e = estado.EdificioActivo();
  // The empty text is neither "SI" nor "NO", so a caller can tell a missing building from a
  // requirement that does not apply.
  return e ? ExigenciaAplicable(*e, clave) : std::string();
}

float PotenciaVentilacion(const EstadoPrograma& estado, float x, float t, std::string_view proposito) {
  const Edificio* e = estado.EdificioActivo();
  return e ? PotenciaVentilacion(*e, x, t, proposito) : 0.0f;
}

void PuentesTermicosDefecto(EstadoPrograma& estado) {
  // Whether a value changed is dropped here; callers that need to know use the Edificio form.
  if (Edificio* e = estado.EdificioActivo()) PuentesTermicosDefecto(*e);
}

bool PuentesTermicosDefectoZona(const EstadoPrograma& estado, ValoresPuentes& valores) {
  const Edificio* e = estado.EdificioActivo();
  // Without a building the second call is skipped and `valores` stays untouched.
  return e && PuentesTermicosDefectoZona(*e, valores);
}

// Depends on the selected element alone, so it works without an active building.
std::string TipoElemento(const EstadoPrograma& estado) { return TipoElemento(estado.ElementoSeleccionado); }

}  // namespace TFunBas
