// General data, location, remote obstacles, global data, thermal bridges,
// visits and improvement notes of the project file.

#include <algorithm>
#include <array>

#include "dominio/ValoresInicio.h"
#include "dominio/ZonaClimatica.h"
#include "funbas/Exigencias.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "platform/Numbers.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"

namespace lector {

bool EsVersion4(const std::string& v) { return v == "ZOZAZUDEV v4.1" || v == "ZOZAZUDEV v4.2"; }

bool EsVersionDesde509(const std::string& v) {
  return v == "ZOZAZUDEV v5.09" || v == "ZOZAZUDEV v5.10" || v == "ZOZAZUDEV v5.11";
}

namespace {
using DG = DatosGenerales;

// "Datos_Generales" in reading order ("Fecha" is read by the frame).
const Campo<DG> kDatosGenerales[] = {
    {"Tipologia_edificio", &DG::Tipologia_edificio},
    {"Modo_Vision", &DG::Modo_Vision},
    {"Equipos_Defecto", &DG::Equipos_Defecto},
    {"TipoCalculoHE", &DG::TipoCalculoHE},
    {"Edificio_Titulo", &DG::Edificio_Titulo},
    {"ReferenciaCatastral", &DG::ReferenciaCatastral},
    {"AnoConstruccion", &DG::AnoConstruccion},
    {"NormativaVigente", &DG::NormativaVigente},
    {"Edificio_Direccion", &DG::Edificio_Direccion},
    {"Edificio_CP", &DG::Edificio_CP},
    {"Certificador_Nombre", &DG::Certificador_Nombre},
    {"Certificador_NIF", &DG::Certificador_NIF},
    {"Certificador_Empresa", &DG::Certificador_Empresa},
    {"Certificador_CIF", &DG::Certificador_CIF},
    {"Certificador_Direccion", &DG::Certificador_Direccion},
    {"Certificador_Localidad", &DG::Certificador_Localidad},
    {"Certificador_Provincia", &DG::Certificador_Provincia},
    {"Certificador_CP", &DG::Certificador_CP},
    {"Certificador_email", &DG::Certificador_email},
    {"Certificador_Profesion", &DG::Certificador_Profesion},
    {"NExpedienteP", &DG::NExpedienteP},
    {"NExpediente_ICE", &DG::NExpediente_ICE},
    {"Certificador_Telefono", &DG::Certificador_Telefono},
    // An empty mobile number stays empty: a made-up number must not reach
    // the official certificate.
    {"Certificador_Movil", &DG::Certificador_Movil},
    {"Certificador_Colegio_Profesional", &DG::Certificador_Colegio_Profesional},
    {"Proyectista_Empresa", &DG::Proyectista_Empresa},
    {"Proyectista_NIF", &DG::Proyectista_NIF},
    {"Proyectista_Nombre", &DG::Proyectista_Nombre},
    {"Proyectista_Apellidos", &DG::Proyectista_Apellidos},
    {"Proyectista_email", &DG::Proyectista_email},
    {"Proyectista_Direccion", &DG::Proyectista_Direccion},
    {"Proyectista_Telefono", &DG::Proyectista_Telefono},
    {"Proyectista_Localidad", &DG::Proyectista_Localidad},
    {"Proyectista_Provincia", &DG::Proyectista_Provincia},
    {"Proyectista_CP", &DG::Proyectista_CP},
    {"Proyectista_N_Colegiado", &DG::Proyectista_N_Colegiado},
    {"Proyectista_Colegio_Profesional", &DG::Proyectista_Colegio_Profesional},
    {"Proyectista_Profesion", &DG::Proyectista_Profesion},
};

// Options kept as their text: one that is none of them would silently mean another mode.
constexpr std::string_view kModosVision[] = {"Simplificado", "Completo"};
constexpr std::string_view kSiNo[] = {"SI", "NO"};
// Named by the title page's captions.
const CampoOpciones<DG> kOpcionesGenerales[] = {
    {"Modo de trabajo", &DG::Modo_Vision, kModosVision},
    {"Con equipos por defecto", &DG::Equipos_Defecto, kSiNo},
    {"Condiciones cálculo CTE: tipo de obra", &DG::TipoCalculoHE, TFunBas::kTiposObra},
};
constexpr const char* kNombreModo = "Edificio: Nuevo o Existente";
constexpr std::string_view kSiNoVentilacion[] = {"Si", "No"};
const CampoOpciones<Ventilacion> kOpcionesVentilacion[] = {
    {"Renovaciones según CTE-HS3 (Si/No)", &Ventilacion::Calcular_Renov_h_segun_HS3, kSiNoVentilacion},
};

using CO = Construccion;

constexpr Opcion kDefForjados[] = {
    {"No aislado", 0}, {"Aislado", 1}, {"Continuo", 2}, {"Dar valores", 4}, {"Lider", 5}};
constexpr Opcion kDefPilares[] = {
    {"Pilares no aislados", 0}, {"Pilares aislados ext", 1}, {"Pilares aislados int", 2}, {"Sin pilares", 3}};
constexpr Opcion kExistenciaPilares[] = {{"Con pilares", 0}, {"Sin pilares", 1}};
constexpr Opcion kDefVentanas[] = {
    {"Sin aislamiento", 0}, {"Aislamiento en contacto marco", 1}, {"Aislamiento sin contacto marco", 2}};

const Campo<CO> kTransmitancias[] = {
    {"U_L_Puentes_forjados", &CO::U_L_Puentes_forjados},
    {"U_L_Puentes_cubiertas", &CO::U_L_Puentes_cubiertas},
    {"U_L_Puentes_suelo_exterior", &CO::U_L_Puentes_suelo_exterior},
    {"U_L_Puentes_esquina_saliente", &CO::U_L_Puentes_esquina_saliente},
    {"U_L_Puentes_ventanas", &CO::U_L_Puentes_ventanas},
    {"U_L_Puentes_pilares", &CO::U_L_Puentes_pilares},
    {"U_L_Puentes_suelo_terreno", &CO::U_L_Puentes_suelo_terreno},
    {"fi_Puentes_forjados", &CO::fi_Puentes_forjados},
    {"fi_Puentes_cubiertas", &CO::fi_Puentes_cubiertas},
    {"fi_Puentes_suelo_exterior", &CO::fi_Puentes_suelo_exterior},
    {"fi_Puentes_esquina_saliente", &CO::fi_Puentes_esquina_saliente},
    {"fi_Puentes_ventanas", &CO::fi_Puentes_ventanas},
    {"fi_Puentes_pilares", &CO::fi_Puentes_pilares},
    {"fi_Puentes_suelo_terreno", &CO::fi_Puentes_suelo_terreno},
};

const Campo<CO> kLongitudes[] = {
    {"Long_pilares_Norte", &CO::Long_pilares_Norte},
    {"Long_pilares_Oeste", &CO::Long_pilares_Oeste},
    {"Long_pilares_SurOeste", &CO::Long_pilares_SurOeste},
    {"Long_pilares_Sur", &CO::Long_pilares_Sur},
    {"Long_pilares_SurEste", &CO::Long_pilares_SurEste},
    {"Long_pilares_Este", &CO::Long_pilares_Este},
    {"Perimetro_forjados", &CO::Perimetro_forjados},
    {"Perimetro_cubiertas", &CO::Perimetro_cubiertas},
    {"Longitud_esquinas_sal_menos_ent", &CO::Longitud_esquinas_sal_menos_ent},
    {"Perimetro_suelo_ext", &CO::Perimetro_suelo_ext},
    {"Perimetro_huecos", &CO::Perimetro_huecos},
    {"Perimetro_suelo_terreno", &CO::Perimetro_suelo_terreno},
};

constexpr int kMaxTipologias = 6;
constexpr std::int32_t kMaxUso = 14;  // uses 0-2 residential, 3-14 tertiary
constexpr int kMaxVisitas = 3;
constexpr int kLineasNota = 10;
}  // namespace

void ValidaOpcionesGenerales(const DatosGenerales& defecto, DatosGenerales& dg, std::string_view modoLeido,
                             Avisos& avisos) {
  // A choice the file leaves out would keep whatever the title page showed last, and the
  // core would read it as none: every building gets one the user can see.
  DG inicio;
  AplicaDatosGeneralesInicio(inicio);
  DG base = defecto;
  base.Equipos_Defecto = inicio.Equipos_Defecto;
  base.TipoCalculoHE = inicio.TipoCalculoHE;
  base.Modo_Vision = inicio.Modo_Vision;
  // The mode of work, told first: one that is neither mode, or none, keeps the building's.
  const std::optional<ModoTrabajo> modo = ModoTrabajoDeTexto(modoLeido);
  dg.Modo_trabajo = modo.value_or(defecto.Modo_trabajo);
  const std::string tomado(TextoModo(dg.Modo_trabajo));
  if (!modo && !modoLeido.empty()) Avisa(avisos, TextoOpcionDesconocida(kNombreModo, modoLeido, tomado));
  ValidaOpciones(kOpcionesGenerales, base, dg, avisos);
  if (modoLeido.empty())
    Avisa(avisos, "El fichero no da el campo '" + std::string(kNombreModo) + "': se toma '" + tomado + "'.");
  for (const CampoOpciones<DG>& c : kOpcionesGenerales) {
    std::string& texto = dg.*c.campo;
    if (!texto.empty()) continue;
    texto = base.*c.campo;
    if (c.campo == &DG::TipoCalculoHE && !EsExistente(dg.Modo_trabajo)) continue;
    Avisa(avisos, "El fichero no da el campo '" + std::string(c.nombre) + "': se toma '" + texto + "'.");
  }
}

void ValidaObjetivo(std::string_view leido, DatosGenerales& dg, Avisos& avisos) {
  // Named as the title page shows the choice.
  constexpr std::string_view kCampo = "Objetivo de aplicación del programa";
  const ObjetivoCalculo o = ObjetivoDeTexto(leido);
  if (CertificacionElegida(o) || o == ObjetivoCalculo::Simulacion) {
    dg.Tiposimulacion = o;
    return;
  }
  dg.Tiposimulacion = ObjetivoCalculo::Certificacion;
  const std::string tomado(RotuloObjetivo(dg.Tiposimulacion));
  if (leido.empty())
    Avisa(avisos, "El fichero no da el campo '" + std::string(kCampo) + "': se toma '" + tomado + "'.");
  else if (o == ObjetivoCalculo::NoElegido)
    Avisa(avisos, "El fichero no tiene elegido el objetivo del cálculo (campo '" + std::string(kCampo) + "' '" +
                      std::string(leido) + "'): se toma '" + tomado + "'.");
  else
    Avisa(avisos, TextoOpcionDesconocida(kCampo, leido, tomado));
}

void ValidaOpcionesVentilacion(const Ventilacion& defecto, Ventilacion& v, Avisos& avisos) {
  ValidaOpciones(kOpcionesVentilacion, defecto, v, avisos);
}

void LeeDatosGenerales(const platform::XmlNode& talvo, DatosGenerales& dg, Avisos& avisos) {
  const DG defecto = dg;
  const std::int32_t uso = dg.Tipologia_edificio;
  LeeCampos(talvo.child("Datos_Generales"), kDatosGenerales, dg);
  ValidaOpcionesGenerales(defecto, dg, Valor(talvo.child("Datos_Generales").child("Modo_trabajo")), avisos);
  // The use index selects the use's presets and tables: never one that does not exist.
  if (dg.Tipologia_edificio < 0 || dg.Tipologia_edificio > kMaxUso) {
    dg.Tipologia_edificio = uso;
    Avisa(avisos, "El uso del edificio no existe: se mantiene el anterior.");
  }
}

bool LeeDatosGeograficos(const platform::XmlNode& talvo, Localizacion& loc, Avisos& avisos) {
  const platform::XmlNode geo = talvo.child("Datos_Geograficos");
  loc.Provincia = Valor(geo.child("Provincia"));
  loc.Ciudad = Valor(geo.child("Ciudad"));
  if (const auto a = CotaDeTexto(Valor(geo.child("asnm")))) {
    // The altitude enters the climate and mains-water figures: only the range the altitude field accepts.
    const TFunBas::Parametro& cota = *TFunBas::BuscaParametro("Cota");
    const auto minimo = static_cast<std::int32_t>(cota.minimo);
    const auto maximo = static_cast<std::int32_t>(cota.maximo);
    loc.asnm = std::clamp(*a, minimo, maximo);
    if (loc.asnm != *a)
      Avisa(avisos, "La altitud " + platform::formatInt(*a) + " m está fuera del intervalo de " +
                        platform::formatInt(minimo) + " a " + platform::formatInt(maximo) + " m: se toma " +
                        platform::formatInt(loc.asnm) + " m.");
  }
  // Latitude and solar zone as stored: the zone assignment replaces them only
  // from a row of the town table, and a town without one keeps them.
  const platform::XmlNode latitud = geo.child("latitud");
  if (TieneValor(latitud)) loc.latitud = NumeroDe(latitud);
  loc.zona_temperatura = Valor(geo.child("zona_temperatura"));
  // Older files gave the Balearic Islands, Ceuta and Melilla the Canary suffix, so the
  // Canary climate file; the town's own climate is the peninsula's.
  if (const std::string propia = ZonaDeSuTerritorio(loc.zona_temperatura, loc.Provincia);
      propia != loc.zona_temperatura) {
    Avisa(avisos, "La zona climática \"" + loc.zona_temperatura + "\" guardada para " + loc.Ciudad + " (" +
                      loc.Provincia + ") es la de un clima de Canarias: se lee como \"" + propia +
                      "\", la zona de la localidad, con su clima.");
    loc.zona_temperatura = propia;
  }
  const platform::XmlNode radiante = geo.child("zona_radiante");
  if (TieneValor(radiante)) loc.zona_radiante = Valor(radiante);
  return Valor(geo.child("Cambio_zona_temperatura")) == "SI";
}

void LeeObstaculosRemotos(const platform::XmlNode& talvo, ObstaculosRemotos& obs) {
  const platform::XmlNode sec = talvo.child("Obstaculos_remotos");
  for (std::size_t i = 0; i < ObstaculosRemotos::NombresElementos.size(); ++i) {
    const platform::XmlNode n = sec.child(ObstaculosRemotos::NombresElementos[i]);
    if (TieneValor(n)) obs.Valores[i] = NumeroDe(n);
  }
}

SuperficieVolumen LeeDatosGlobales(const platform::XmlNode& talvo, const std::string& version, Construccion& c,
                                   Ventilacion& v, Avisos& avisos) {
  const platform::XmlNode sec = talvo.child("Datos_Globales");
  SuperficieVolumen sv;
  sv.superficie = NumeroDe(sec.child("Suelo_habitable_m2"));
  sv.volumen = NumeroDe(sec.child("Volumen_total_m3"));
  c.NPlantasSobreRasante = TruncadoDe(sec.child("NPlantasSobreRasante"));
  c.NPlantasBajoRasante = TruncadoDe(sec.child("NPlantasBajoRasante"));
  v.nrenovventilacion = NumeroDe(sec.child("nrenovventilacion"));
  const Ventilacion defecto = v;
  v.Calcular_Renov_h_segun_HS3 = Valor(sec.child("Calcular_Renov_h_segun_HS3"));
  ValidaOpcionesVentilacion(defecto, v, avisos);

  const platform::XmlNode tipologias = sec.child("Tipologias");
  const int n = tipologias.childCount();
  // The record holds six typologies: the index of the last one never points past them.
  v.IndiceTipologias = std::min(n, kMaxTipologias) - 1;
  if (n > kMaxTipologias) Avisa(avisos, "Se leen solo las 6 primeras tipologías de vivienda.");
  const bool v4 = EsVersion4(version);
  for (int k = 0; k < std::min(n, kMaxTipologias); ++k) {
    const platform::XmlNode t = tipologias.child(k);
    TipologiaVivienda& tv = v.Tipologias[k];
    tv.N_viviendas = TruncadoDe(t.child("N_viviendas"));
    if (v4) {
      tv.N_dormitorios_dobles = TruncadoDe(t.child("N_dormitorios_simples"));
      tv.N_cuartos_de_banyo = Truncado(NumeroDe(t.child("N_cuartos_de_banyo")) + 1.0f);
    } else {
      tv.N_dormitorios_dobles = TruncadoDe(t.child("N_dormitorios_dobles"));
      tv.N_cuartos_de_banyo = TruncadoDe(t.child("N_cuartos_de_banyo"));
    }
    tv.N_salas_estar_comedor = TruncadoDe(t.child("N_salas_estar_comedor"));
  }
  return sv;
}

void LeePuentesTermicos(const platform::XmlNode& talvo, Construccion& c, Avisos& avisos) {
  const platform::XmlNode sec = talvo.child("Puentes_Termicos");
  // A missing dimension keeps the building's value instead of becoming 0. A slab or a pillar is
  // never 0 thick: its entry refuses 0, so a written 0 is told and takes the entry's default.
  const auto medida = [&avisos](const platform::XmlNode& n, float& campo) {
    if (!TieneValor(n)) return;
    campo = NumeroDe(n);
    const TFunBas::Parametro* p = EntradaDeCampo(n.name());
    if (campo != 0.0f || Valor(n).empty() || !p || p->minimo <= 0.0f) return;
    campo = p->defecto;
    Avisa(avisos, "El campo '" + NombreDeCampo(n.name()) + "' tiene el valor " + Valor(n) + ": debe estar " +
                      TextoRango(*p) + ", se toma un valor de: " + ConUnidad(p->defecto, *p));
  };
  medida(sec.child("Espesor_forjado"), c.Espesor_forjado);
  medida(sec.child("Anchura_pilar"), c.Anchura_pilar);
  // Named by the thermal bridges page's captions.
  EligeCampo(kDefForjados, sec.child("Def_Puentes_termicos"), c.Def_Puentes_termicos, avisos,
             "Tipo de encuentro con frente de forjado");
  EligeCampo(kDefPilares, sec.child("Def_Puentes_termicos_pilares"), c.Def_Puentes_termicos_pilares, avisos,
             "Puentes térmicos pilares");
  EligeCampo(kExistenciaPilares, sec.child("Existencia_pilares"), c.Existencia_pilares, avisos, "Existencia pilares");
  EligeCampo(kDefVentanas, sec.child("Def_Puentes_termicos_ventanas"), c.Def_Puentes_termicos_ventanas, avisos,
             "Tipo de encuentro con jambas de ventanas");
  LeeCampos(sec, kTransmitancias, c);

  // The file holds the class (3 to 5), the record the class minus 3. A missing
  // or impossible class keeps the building's value (class 3 after the defaults).
  if (const platform::XmlNode n = sec.child("Clase_de_higrometria"); TieneValor(n)) {
    const std::int32_t codigo = Truncado(NumeroDe(n) - 3.0f);
    if (codigo >= 0 && codigo <= 2)
      c.Clase_de_higrometria = codigo;
    else
      Avisa(avisos, TextoOpcionDesconocida(NombreDeCampo("Clase_de_higrometria"), Corta(Valor(n)),
                                           std::to_string(c.Clase_de_higrometria + 3)));
  }
  c.Longitud_puentes_termicos_modo = Valor(sec.child("Longitud_puentes_termicos_modo"));
  if (c.Longitud_puentes_termicos_modo == "Facilitados") LeeCampos(sec, kLongitudes, c);
}

namespace {
constexpr int kMedidasAceptadas[] = {3,   5,   6,   9,   11,  12,  15,  17,  18,  21,  23,  24,  26,  27,  29,  31, 32,
                                     34,  35,  37,  38,  40,  41,  43,  44,  46,  47,  61,  62,  64,  65,  67,  68, 70,
                                     71,  73,  74,  76,  77,  79,  80,  82,  83,  85,  86,  88,  89,  91,  92,  94, 95,
                                     165, 166, 167, 169, 170, 176, 178, 179, 183, 184, 192, 193, 194, 195, 196, 198};
}  // namespace

bool EsMedidaAceptada(int numero) {
  return std::find(std::begin(kMedidasAceptadas), std::end(kMedidasAceptadas), numero) != std::end(kMedidasAceptadas);
}

bool LeeMedidasMejora(const platform::XmlNode& talvo, EstudioModificaciones& estudio) {
  const platform::XmlNode sec = talvo.child("MedidasMejora");
  const int n = sec.childCount();
  if (n == 0) return false;
  estudio.MejoraSeleccionada.fill(0);
  for (int k = 0; k < n; ++k) {
    const platform::XmlNode m = sec.child(k);
    const std::int32_t numero = NumeroTruncado(m.name(), m.attribute("name"));
    if (!EsMedidaAceptada(numero)) continue;
    estudio.MejoraSeleccionada[numero] = 1.0f;
    // The price keeps its cents: truncating it lost them on every reopen.
    // Held to the ranges the results page holds them to when typed: a negative price is none.
    // Named by caption: a name no element has is its own caption.
    estudio.PrecioMejora[numero] = NumeroDeEntrada(TFunBas::RotuloDeMedida("precio", numero), m.attribute("precio"),
                                                   *TFunBas::BuscaParametro("CosteMedida"));
    estudio.AmortMejora[numero] = NumeroDeEntrada(TFunBas::RotuloDeMedida("amortizacion", numero),
                                                  m.attribute("amortizacion"), *TFunBas::BuscaParametro("AmortMedida"));
  }
  return true;
}

void LeePruebas(const platform::XmlNode& talvo, DatosGenerales& dg, std::array<std::string, 30>& notas,
                Avisos& avisos) {
  const platform::XmlNode sec = talvo.child("Pruebas");
  if (sec.childCount() > kMaxVisitas) Avisa(avisos, "Se leen solo las 3 primeras visitas.");
  const int visitas = std::clamp(sec.childCount(), 1, kMaxVisitas);
  dg.VisitasAdicionales = static_cast<float>(visitas - 1);
  // Every line is written: lines of a visit the file does not hold are
  // emptied, so no note of the previous project survives.
  for (int v = 0; v < kMaxVisitas; ++v) {
    const platform::XmlNode visita = v < visitas ? sec.child(v) : platform::XmlNode();
    if (v < visitas) dg.FechaVisita[v] = Valor(visita.child("Fecha"));
    // A date the reader cannot read is told and not kept: the visit then takes today's.
    if (!dg.FechaVisita[v].empty() && !platform::readDate(dg.FechaVisita[v])) {
      Avisa(avisos, "La fecha de la visita " + platform::formatInt(v + 1) + " '" + dg.FechaVisita[v] +
                        "' no es una fecha válida: se toma la de hoy.");
      dg.FechaVisita[v].clear();
    }
    const platform::XmlNode datos = visita.child("Datos");
    for (int l = 1; l <= kLineasNota; ++l) {
      const int linea = v * kLineasNota + l;
      notas[linea - 1] = Valor(datos.child("Linea" + platform::formatInt(linea)));
    }
  }
}

void LeeMejoras(const platform::XmlNode& talvo, std::array<std::string, 30>& notas) {
  const platform::XmlNode sec = talvo.child("Mejoras");
  for (int m = 0; m < 3; ++m) {
    const platform::XmlNode datos = sec.child("Mejora" + platform::formatInt(m + 1)).child("Datos1");
    for (int l = 1; l <= kLineasNota; ++l)
      notas[m * kLineasNota + l - 1] = Valor(datos.child("Linea" + platform::formatInt(l)));
  }
}

void DefectosPrevios(Construccion& c, Ventilacion& v, ObstaculosRemotos& obs, DatosGenerales& dg, bool ficheroXml) {
  c.Def_Puentes_termicos = 5;
  c.Def_Puentes_termicos_pilares = 0;
  c.Existencia_pilares = 0;
  c.Def_Puentes_termicos_ventanas = 0;
  c.Clase_de_higrometria = 0;
  c.Longitud_puentes_termicos_modo = "Estimados";
  for (const Campo<CO>& l : kLongitudes) c.*(std::get<float CO::*>(l.destino)) = 0;

  // One typology in use: the first typology, the renewals, the HS3 choice and
  // the second typology's dwellings stay as they are.
  TipologiaVivienda& t2 = v.Tipologias[1];
  t2.N_dormitorios_dobles = 0;
  t2.N_salas_estar_comedor = 0;
  t2.N_cuartos_de_banyo = 0;
  for (int k = 2; k < kMaxTipologias; ++k) v.Tipologias[k] = TipologiaVivienda{};
  v.IndiceTipologias = 0;

  obs.Valores.fill(0);

  dg.Modo_trabajo = ModoTrabajo::Nuevo;
  dg.Aporte_fotovoltaico_kwh_ano = 0;
  dg.Uso_fotovoltaico = "Refrigeracion";
  if (!ficheroXml) return;
  dg.Existe_fotovoltaica = "No";
  AplicaVentilacionDefecto(dg);
  dg.PotPico_FV = 0;
  dg.Super_FV = 0;
  dg.Az_FV = 0;
  dg.Incli_FV = 0;
  dg.PSuciedad_FV = 6;
  dg.PTcelula_FV = 9;
  dg.PConversor_FV = 4;
  dg.N_colec_term = 0;
  AplicaSolarTermicaDefecto(dg);
}

}  // namespace lector
