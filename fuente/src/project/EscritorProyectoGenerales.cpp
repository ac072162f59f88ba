// Version, general data, use data, location, remote obstacles, global data and
// thermal bridges of the project part.

#include <array>
#include <string>

#include "model/Edificio.h"
#include "platform/Text.h"
#include "project/EscritorProyecto.h"
#include "project/EscritorProyectoFormato.h"
#include "project/EscritorProyectoSecciones.h"

namespace escritor {

using platform::XmlNode;

// The basic shape of a value in the project part: a child element whose content sits in its "name"
// attribute, not in element text. The numeric overload and HojaEntera both end here, so a change
// to this shape reaches nearly every section.
void Hoja(XmlNode& padre, std::string_view nombre, std::string_view valor) {
  padre.addChild(nombre).addAttribute("name", TextoFichero(valor));
}
// For values that are attributes of a shared element instead of elements of their own. Free text
// must come through here or through Hoja so that it is converted to UTF-8.
void AtributoTexto(XmlNode& nodo, std::string_view nombre, std::string_view valor) {
  nodo.addAttribute(nombre, TextoFichero(valor));
}
// The single place where stored text becomes the encoding of the file; text handed straight to
// addAttribute skips this step.
std::string TextoFichero(std::string_view texto) { return platform::toUtf8(texto); }
void Hoja(XmlNode& padre, std::string_view nombre, float valor, int decimales) {
  Hoja(padre, nombre, NumeroProyecto(valor, decimales));
}
void HojaEntera(XmlNode& padre, std::string_view nombre, long long valor) {
  Hoja(padre, nombre, EnteroProyecto(valor));
}
// Needs no conversion by TextoFichero, because number text holds just digits, a minus sign and a
// comma.
void Atributo(XmlNode& nodo, std::string_view nombre, float valor, int decimales) {
  nodo.addAttribute(nombre, NumeroProyecto(valor, decimales));
}

void EscribeVersion(XmlNode& talvo) { Hoja(talvo, "Version", VersionProyecto); }

namespace {

// Texts of Datos_Generales written only when not empty, in file order.
struct TextoOpcional {
  // Pairs an element name with the member it is read from, so that one loop can write all these
  // fields.
  const char* elemento;
  std::string DatosGenerales::*campo;
};
// The order of the rows is the order in the file. The size is explicit and must equal the number
// of rows: a larger size would leave trailing rows with a null name and a null member pointer,
// which the loop in EscribeDatosGenerales would then follow.
constexpr std::array<TextoOpcional, 34> kTextosOpcionales = {{
    {"Edificio_Titulo", &DatosGenerales::Edificio_Titulo},
    {"ReferenciaCatastral", &DatosGenerales::ReferenciaCatastral},
    {"AnoConstruccion", &DatosGenerales::AnoConstruccion},
    {"NormativaVigente", &DatosGenerales::NormativaVigente},
    {"Edificio_Direccion", &DatosGenerales::Edificio_Direccion},
    {"Edificio_CP", &DatosGenerales::Edificio_CP},
    {"Certificador_Nombre", &DatosGenerales::Certificador_Nombre},
    {"Certificador_NIF", &DatosGenerales::Certificador_NIF},
    {"Certificador_Empresa", &DatosGenerales::Certificador_Empresa},
    {"Certificador_CIF", &DatosGenerales::Certificador_CIF},
    {"Certificador_Direccion", &DatosGenerales::Certificador_Direccion},
    {"Certificador_Localidad", &DatosGenerales::Certificador_Localidad},
    {"Certificador_Provincia", &DatosGenerales::Certificador_Provincia},
    {"Certificador_CP", &DatosGenerales::Certificador_CP},
    {"Certificador_email", &DatosGenerales::Certificador_email},
    {"Certificador_Profesion", &DatosGenerales::Certificador_Profesion},
    {"NExpedienteP", &DatosGenerales::NExpedienteP},
    {"NExpediente_ICE", &DatosGenerales::NExpediente_ICE},
    {"Certificador_Telefono", &DatosGenerales::Certificador_Telefono},
    {"Certificador_Movil", &DatosGenerales::Certificador_Movil},
    {"Certificador_Colegio_Profesional", &DatosGenerales::Certificador_Colegio_Profesional},
    {"Proyectista_Empresa", &DatosGenerales::Proyectista_Empresa},
    {"Proyectista_NIF", &DatosGenerales::Proyectista_NIF},
    {"Proyectista_Nombre", &DatosGenerales::Proyectista_Nombre},
    {"Proyectista_Apellidos", &DatosGenerales::Proyectista_Apellidos},
    {"Proyectista_email", &DatosGenerales::Proyectista_email},
    {"Proyectista_Direccion", &DatosGenerales::Proyectista_Direccion},
    {"Proyectista_Telefono", &DatosGenerales::Proyectista_Telefono},
    {"Proyectista_Localidad", &DatosGenerales::Proyectista_Localidad},
    {"Proyectista_Provincia", &DatosGenerales::Proyectista_Provincia},
    {"Proyectista_CP", &DatosGenerales::Proyectista_CP},
    {"Proyectista_N_Colegiado", &DatosGenerales::Proyectista_N_Colegiado},
    {"Proyectista_Colegio_Profesional", &DatosGenerales::Proyectista_Colegio_Profesional},
    {"Proyectista_Profesion", &DatosGenerales::Proyectista_Profesion},
}};

}  // namespace

// Writes the part of the section that EscribeDatosGenerales also begins with, and returns the open
// node so that a caller can append more elements to the same section.
XmlNode EscribeDatosGeneralesCalculo(XmlNode& talvo, const ContextoProyecto& c) {
  const DatosGenerales& d = c.datos;
  XmlNode s = talvo.addChild("Datos_Generales");
  HojaEntera(s, "Tipologia_edificio", d.Tipologia_edificio);
  Hoja(s, "Modo_trabajo", TextoModo(d.Modo_trabajo));
  Hoja(s, "Equipos_Defecto", d.Equipos_Defecto);
  Hoja(s, "TipoCalculoHE", d.TipoCalculoHE);
  return s;
}

// Extends the node made by EscribeDatosGeneralesCalculo, so calling both on the same parent would
// write two Datos_Generales sections.
XmlNode EscribeDatosGenerales(XmlNode& talvo, const ContextoProyecto& c) {
  const DatosGenerales& d = c.datos;
  XmlNode s = EscribeDatosGeneralesCalculo(talvo, c);
  Hoja(s, "Modo_Vision", d.Modo_Vision);
  Hoja(s, "Fecha", c.fecha);
  for (const auto& t : kTextosOpcionales) {
    // Applies the member pointer of the row to this project's data; the reference avoids copying
    // the string.
    const std::string& valor = d.*(t.campo);
    if (!valor.empty()) Hoja(s, t.elemento, valor);
  }
  return s;
}

// Appends to the node it is given, so the two elements land after whatever that section already
// holds. Both are written even without a picture; only the CDATA content depends on there being
// one.
void EscribeImagenes(XmlNode& datosGenerales, const ContextoProyecto& c) {
  XmlNode imagen = datosGenerales.addChild("Imagen");
  if (!c.imagenEdificio.empty()) imagen.addCdata(c.imagenEdificio);  // ASCII
  XmlNode plano = datosGenerales.addChild("Plano");
  if (!c.imagenPlano.empty()) plano.addCdata(c.imagenPlano);
}

namespace {

// Quantities of the profiles in file order (the record stores CTCh, CTRh before CNR).
constexpr std::array<int, 8> kOrdenPerfilesFichero = {PerfilC1,  PerfilC2,   PerfilCIlu, PerfilCEq,
                                                      PerfilCNR, PerfilCTRh, PerfilCTCh, PerfilCCAC};
struct Mes {
  const char* nombre;
  int dias;
};
// The lengths add up to 365, with February fixed at 28, and they decide how EscribeDatosUso cuts
// the yearly calendar into months.
constexpr std::array<Mes, 12> kMeses = {{{"Enero", 31},
                                         {"Febrero", 28},
                                         {"Marzo", 31},
                                         {"Abril", 30},
                                         {"Mayo", 31},
                                         {"Junio", 30},
                                         {"Julio", 31},
                                         {"Agosto", 31},
                                         {"Septiembre", 30},
                                         {"Octubre", 31},
                                         {"Noviembre", 30},
                                         {"Diciembre", 31}}};

// Attribute names of a numbered series, counted from 1 by the callers: hour 1 is "C1", day 31 is
// "C31".
std::string NombreSerie(int i) { return "C" + EnteroProyecto(i); }

}  // namespace

// Writes the use section in a fixed sequence: two leaves, three elements that carry their values
// as attributes, the hourly profiles, the daily calendar and the monthly actions.
void EscribeDatosUso(XmlNode& talvo, const ContextoProyecto& c) {
  const DatosGenerales& d = c.datos;
  XmlNode s = talvo.addChild("Datos_Uso");
  Hoja(s, "Tipo", d.Tipo);
  Hoja(s, "Tiposimulacion", TextoObjetivo(d.Tiposimulacion));

  XmlNode maximos = s.addChild("Valores_Maximos");
  Atributo(maximos, "Sensibleocupantes", d.Sensibleocupantes, 2);
  Atributo(maximos, "Latenteocupantes", d.Latenteocupantes, 2);
  Atributo(maximos, "Ventilacion", d.Ventilacion, 0);
  Atributo(maximos, "Iluminacion", d.Iluminacion, 2);
  Atributo(maximos, "Equipos", d.Equipos, 2);
  Atributo(maximos, "QOCUPSSimple", d.QOCUPSSimple, 2);
  Atributo(maximos, "QOCUPLSimple", d.QOCUPLSimple, 2);
  AtributoTexto(maximos, "Actividad", d.Actividad);
  AtributoTexto(maximos, "CriterioACS", d.CriterioACS);
  Atributo(maximos, "Nm2_p", d.Nm2_p, 0);

  XmlNode iluminacion = s.addChild("Iluminacion");
  Atributo(iluminacion, "VEII", d.VEII, 2);
  Atributo(iluminacion, "EPotIluMax", d.EPotIluMax, 2);
  Atributo(iluminacion, "Qescaparates", d.Qescaparates, 0);
  Atributo(iluminacion, "VEIIMax", d.VEIIMax, 2);

  XmlNode varios = s.addChild("Varios");
  // This value and the two after it are written again by EscribeInstalaciones. The decimals are
  // just a minimum, so both places hold the same number even where the text differs: 0.5 is "0,5"
  // here and "0,50" there.
  Atributo(varios, "WRecuperadorr", d.WRecuperadorr, 0);
  Atributo(varios, "Teminrec", d.Teminrec, 1);
  Atributo(varios, "Temaxrec", d.Temaxrec, 1);
  Atributo(varios, "NEquiposVent", d.NEquiposVent, 0);
  AtributoTexto(varios, "ManejoVentilacion", d.ManejoVentilacion);
  AtributoTexto(varios, "TipoCO2", d.TipoCO2);
  Atributo(varios, "TminUTAP", d.TminUTAP, 0);
  Atributo(varios, "TmaxUTAP", d.TmaxUTAP, 0);
  Atributo(varios, "TminFreeCooling", d.TminFreeCooling, 0);
  Atributo(varios, "CaudalUTA", d.CaudalUTA, 0);

  // The outer loop follows the file order, while the row in PerfilesUso is computed from the
  // quantity's own index, so reordering the list moves elements without mixing up their data.
  for (int cantidad : kOrdenPerfilesFichero) {
    for (int dia = 0; dia < NumDiasPerfil; ++dia) {
      // Rows are grouped by quantity, with the day kinds side by side: quantity 2 and day 1 give
      // row 2 * NumDiasPerfil + 1.
      const int registro = cantidad * NumDiasPerfil + dia;
      XmlNode perfil = s.addChild(std::string(PrefijosPerfil[cantidad]) + SufijosDiaPerfil[dia]);
      // Hours are stored from index 1 to 24, matching "C1" to "C24"; index 0 is not written.
      for (int hora = 1; hora <= 24; ++hora) Atributo(perfil, NombreSerie(hora), d.PerfilesUso[registro][hora], 2);
    }
  }

  // Day of the year on which the current month starts, counted from 1 as CalendarioAnual is read
  // here. It is 1 for January, 32 for February and 60 for March, so 1 March reads entry 60.
  // December starts at 335 and its last day reads entry 335 + 31 - 1 = 365.
  int primerDia = 1;
  for (const Mes& m : kMeses) {
    XmlNode mes = s.addChild(m.nombre);
    for (int i = 1; i <= m.dias; ++i)
      Atributo(mes, NombreSerie(i), static_cast<float>(d.CalendarioAnual[primerDia + i - 1]), 2);
    // Must come after the days of the month are written, since they are located from its first
    // day.
    primerDia += m.dias;
  }

  XmlNode accion = s.addChild("AccionMes");
  // The months are read from index 1 to 12, like the hours and days above.
  for (int i = 1; i <= 12; ++i) AtributoTexto(accion, NombreSerie(i), d.AccionMes[i]);
}

void EscribeDatosGeograficos(XmlNode& talvo, const ContextoProyecto& c) {
  const Localizacion& l = c.localizacion;
  XmlNode s = talvo.addChild("Datos_Geograficos");
  Hoja(s, "Provincia", l.Provincia);
  Hoja(s, "Ciudad", l.Ciudad);
  HojaEntera(s, "asnm", l.asnm);
  Hoja(s, "latitud", l.latitud, 2);
  Hoja(s, "zona_temperatura", l.zona_temperatura);
  // The flag comes from the context, not from the location record, and is written as a word.
  Hoja(s, "Cambio_zona_temperatura", c.cambioZonaClimatica ? "SI" : "NO");
  Hoja(s, "zona_radiante", l.zona_radiante);
  Hoja(s, "ComunidadAutonoma", c.comunidadAutonoma);
}

// Leaves out the whole section when no stored value is above zero, so an absent Obstaculos_remotos
// stands for a project without remote obstacles.
void EscribeObstaculosRemotos(XmlNode& talvo, const ContextoProyecto& c) {
  const ObstaculosRemotos& o = c.obstaculos;
  bool alguno = false;
  for (float v : o.Valores) alguno = alguno || v > 0;
  if (!alguno) return;
  XmlNode s = talvo.addChild("Obstaculos_remotos");
  // A pair (height, distance) is written whole when either number is above zero.
  for (int par = 0; par < 5; ++par) {
    // Heights and distances alternate in the record: pair 0 uses entries 0 and 1, pair 4 uses
    // entries 8 and 9. The element names are stored in the same order.
    const int a = 2 * par, b = 2 * par + 1;
    if (o[a] > 0 || o[b] > 0) {
      // Both halves go out together, so a height of 0 with a distance of 12 gives "0,00" and
      // "12,00" and the zero is not lost.
      Hoja(s, ObstaculosRemotos::NombresElementos[a], o[a], 2);
      Hoja(s, ObstaculosRemotos::NombresElementos[b], o[b], 2);
    }
  }
}

// Takes the floor area and volume from the first zone, so the building must have at least one by
// the time this is called.
void EscribeDatosGlobales(XmlNode& talvo, const ContextoProyecto& c) {
  const Recinto& zona = *c.edificio->GetRecinto(0);
  const Ventilacion& v = c.ventilacion;
  XmlNode s = talvo.addChild("Datos_Globales");
  Hoja(s, "Suelo_habitable_m2", zona.Suelo_habitable_m2, 1);
  Hoja(s, "Volumen_total_m3", zona.Volumen_total_m3, 1);
  HojaEntera(s, "NPlantasSobreRasante", c.construccion.NPlantasSobreRasante);
  HojaEntera(s, "NPlantasBajoRasante", c.construccion.NPlantasBajoRasante);
  Hoja(s, "nrenovventilacion", v.nrenovventilacion, 2);
  Hoja(s, "Calcular_Renov_h_segun_HS3", v.Calcular_Renov_h_segun_HS3);
  // IndiceTipologias is the index of the last entry, not a count: 0 writes one Tipologia, 2 writes
  // three and a negative value leaves the container empty. With six stored entries, an index of 7
  // writes eight elements, the last two with bare children.
  XmlNode tipologias = s.addChild("Tipologias");
  // Only six typologies exist; a larger stored index writes the elements without a value.
  for (int i = 0; i <= v.IndiceTipologias; ++i) {
    XmlNode t = tipologias.addChild("Tipologia");
    if (i < static_cast<int>(v.Tipologias.size())) {
      const TipologiaVivienda& tv = v.Tipologias[static_cast<std::size_t>(i)];
      HojaEntera(t, "N_viviendas", tv.N_viviendas);
      HojaEntera(t, "N_dormitorios_dobles", tv.N_dormitorios_dobles);
      HojaEntera(t, "N_salas_estar_comedor", tv.N_salas_estar_comedor);
      HojaEntera(t, "N_cuartos_de_banyo", tv.N_cuartos_de_banyo);
    } else {
      for (const char* n : {"N_viviendas", "N_dormitorios_dobles", "N_salas_estar_comedor", "N_cuartos_de_banyo"})
        t.addChild(n);
    }
  }
}

namespace {

// Code -> text of the junction kinds; a code without a text writes the element bare.
struct TextoCodigo {
  int codigo;
  const char* texto;
};
// Code 3 has no row, so it is written as a bare element, as is a code outside the table.
constexpr TextoCodigo kDefPuentes[] = {
    {0, "No aislado"}, {1, "Aislado"}, {2, "Continuo"}, {4, "Dar valores"}, {5, "Lider"}};
constexpr TextoCodigo kDefPilares[] = {
    {0, "Pilares no aislados"}, {1, "Pilares aislados ext"}, {2, "Pilares aislados int"}, {3, "Sin pilares"}};
constexpr TextoCodigo kExistenciaPilares[] = {{0, "Con pilares"}, {1, "Sin pilares"}};
constexpr TextoCodigo kDefVentanas[] = {
    {0, "Sin aislamiento"}, {1, "Aislamiento en contacto marco"}, {2, "Aislamiento sin contacto marco"}};

// Taking the table as a reference to an array lets the compiler deduce its length, so rows can be
// added without changing a count.
template <std::size_t N>
void HojaCodigo(XmlNode& padre, std::string_view nombre, int codigo, const TextoCodigo (&tabla)[N]) {
  // The element is created before the search, which is why an unmatched code still leaves it in
  // the file without a "name".
  XmlNode n = padre.addChild(nombre);
  for (const auto& t : tabla)
    if (t.codigo == codigo) {
      // The texts in the tables are plain ASCII, so they are written without TextoFichero; a text
      // with accents would need it.
      n.addAttribute("name", t.texto);
      return;
    }
}

}  // namespace

// Writes the thermal bridge data in two parts: a block present in each save, and a block of
// lengths and perimeters that depends on the length mode.
void EscribePuentesTermicos(XmlNode& talvo, const ContextoProyecto& c) {
  const Construccion& k = c.construccion;
  XmlNode s = talvo.addChild("Puentes_Termicos");
  Hoja(s, "Espesor_forjado", k.Espesor_forjado, 2);
  Hoja(s, "Anchura_pilar", k.Anchura_pilar, 2);
  HojaCodigo(s, "Def_Puentes_termicos", k.Def_Puentes_termicos, kDefPuentes);
  HojaCodigo(s, "Def_Puentes_termicos_pilares", k.Def_Puentes_termicos_pilares, kDefPilares);
  HojaCodigo(s, "Existencia_pilares", k.Existencia_pilares, kExistenciaPilares);
  HojaCodigo(s, "Def_Puentes_termicos_ventanas", k.Def_Puentes_termicos_ventanas, kDefVentanas);
  Hoja(s, "U_L_Puentes_forjados", k.U_L_Puentes_forjados, 2);
  Hoja(s, "U_L_Puentes_cubiertas", k.U_L_Puentes_cubiertas, 2);
  Hoja(s, "U_L_Puentes_suelo_exterior", k.U_L_Puentes_suelo_exterior, 2);
  Hoja(s, "U_L_Puentes_esquina_saliente", k.U_L_Puentes_esquina_saliente, 2);
  Hoja(s, "U_L_Puentes_ventanas", k.U_L_Puentes_ventanas, 2);
  Hoja(s, "U_L_Puentes_pilares", k.U_L_Puentes_pilares, 2);
  Hoja(s, "U_L_Puentes_suelo_terreno", k.U_L_Puentes_suelo_terreno, 2);
  Hoja(s, "fi_Puentes_forjados", k.fi_Puentes_forjados, 2);
  Hoja(s, "fi_Puentes_cubiertas", k.fi_Puentes_cubiertas, 2);
  Hoja(s, "fi_Puentes_suelo_exterior", k.fi_Puentes_suelo_exterior, 2);
  Hoja(s, "fi_Puentes_esquina_saliente", k.fi_Puentes_esquina_saliente, 2);
  Hoja(s, "fi_Puentes_ventanas", k.fi_Puentes_ventanas, 2);
  Hoja(s, "fi_Puentes_pilares", k.fi_Puentes_pilares, 2);
  Hoja(s, "fi_Puentes_suelo_terreno", k.fi_Puentes_suelo_terreno, 2);
  // The file holds the stored class shifted by 3: a stored 0 is written as "3" and a stored 2 as
  // "5". Code that reads the element has to take the 3 off again.
  HojaEntera(s, "Clase_de_higrometria", k.Clase_de_higrometria + 3);
  Hoja(s, "Longitud_puentes_termicos_modo", k.Longitud_puentes_termicos_modo);
  // Lengths and perimeters are saved only in this mode. The comparison is exact, including letter
  // case, and an element needed in every mode has to be written above this line.
  if (k.Longitud_puentes_termicos_modo != "Facilitados") return;
  Hoja(s, "Long_pilares_Norte", k.Long_pilares_Norte, 2);
  Hoja(s, "Long_pilares_Oeste", k.Long_pilares_Oeste, 2);
  Hoja(s, "Long_pilares_SurOeste", k.Long_pilares_SurOeste, 2);
  Hoja(s, "Long_pilares_Sur", k.Long_pilares_Sur, 2);
  Hoja(s, "Long_pilares_SurEste", k.Long_pilares_SurEste, 2);
  Hoja(s, "Long_pilares_Este", k.Long_pilares_Este, 2);
  Hoja(s, "Perimetro_forjados", k.Perimetro_forjados, 2);
  Hoja(s, "Perimetro_cubiertas", k.Perimetro_cubiertas, 2);
  Hoja(s, "Longitud_esquinas_sal_menos_ent", k.Longitud_esquinas_sal_menos_ent, 2);
  Hoja(s, "Perimetro_suelo_ext", k.Perimetro_suelo_ext, 2);
  Hoja(s, "Perimetro_huecos", k.Perimetro_huecos, 2);
  Hoja(s, "Perimetro_suelo_terreno", k.Perimetro_suelo_terreno, 2);
}

}  // namespace escritor
