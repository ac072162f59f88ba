// Certifier, identification, general data and geometry of the certificate.

#include "dominio/IndicadoresHE1.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ZonaClimatica.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "project/EscritorCertificadoSecciones.h"
#include "project/EscritorProyecto.h"

using platform::XmlNode;

namespace certificado {

void Texto(XmlNode& padre, std::string_view nombre, std::string_view valor) {
  padre.addChild(nombre).addText(platform::toUtf8(valor));
}

void Numero(XmlNode& padre, std::string_view nombre, double valor, int decimales) {
  padre.addChild(nombre).addText(NumeroCertificado(valor, decimales));
}

void NumeroTecleado(XmlNode& padre, std::string_view nombre, double valor, int decimales) {
  padre.addChild(nombre).addText(platform::formatFixed(valor, platform::decimalsHeld(valor, decimales)));
}

void EscribeDatosDelCertificador(XmlNode& raiz, const Contexto& c) {
  const DatosGenerales& d = c.datos;
  XmlNode s = raiz.addChild("DatosDelCertificador");
  Texto(s, "NombreyApellidos", d.Certificador_Nombre);
  Texto(s, "NIF", d.Certificador_NIF);
  Texto(s, "RazonSocial", d.Certificador_Empresa);
  Texto(s, "NIFEntidad", d.Certificador_CIF);
  Texto(s, "Domicilio", d.Certificador_Direccion);
  Texto(s, "Municipio", d.Certificador_Localidad);
  Texto(s, "CodigoPostal", d.Certificador_CP);
  Texto(s, "Provincia", d.Certificador_Provincia);
  Texto(s, "ComunidadAutonoma", ComunidadDeProvincia(c.estado->CarpetaPrograma, d.Certificador_Provincia));
  Texto(s, "Email", d.Certificador_email);
  Texto(s, "Telefono", d.TelefonoCertificador());
  Texto(s, "Titulacion", d.Certificador_Profesion);
  Texto(s, "Fecha", FechaCertificado(c.fecha));
}

void EscribeIdentificacionEdificio(XmlNode& raiz, const Contexto& c) {
  const DatosGenerales& d = c.datos;
  XmlNode s = raiz.addChild("IdentificacionEdificio");
  Texto(s, "NombreDelEdificio", d.Edificio_Titulo);
  Texto(s, "Direccion", d.Edificio_Direccion);
  Texto(s, "Municipio", c.localizacion.Ciudad);
  Texto(s, "CodigoPostal", d.Edificio_CP);
  Texto(s, "Provincia", c.localizacion.Provincia);
  Texto(s, "ComunidadAutonoma", ComunidadDeProvincia(c.estado->CarpetaPrograma, c.localizacion.Provincia));
  // The code's zone: the Canary suffix only picks the climate file.
  Texto(s, "ZonaClimatica", ZonaDelCodigo(c.localizacion.zona_temperatura));
  Texto(s, "AnoConstruccion", d.AnoConstruccion);
  Texto(s, "ReferenciaCatastral", d.ReferenciaCatastral);
  // Tertiary uses have a building type of their own in the registry.
  Texto(s, "TipoDeEdificio", TipoDeEdificioCertificado(d.Tipologia_edificio));
  Texto(s, "NormativaVigente", d.NormativaVigente);
  Texto(s, "Procedimiento", "Talvo 5.11  Fecha: junio-2022");
  const char* alcance = EsNuevo(d.Modo_trabajo) ? "CertificacionNuevo" : "CertificacionExistente";
  Texto(s, "AlcanceInformacionXML", alcance);
}

namespace {

// Heated and cooled floor areas of the services. The combined heating,
// cooling and hot-water service heats and cools too.
void SuperficiesAcondicionadas(const Edificio& e, float& calefactada, float& refrigerada) {
  calefactada = 0;
  refrigerada = 0;
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(i);
    const std::string tipo = s.GetTipo();
    if (tipo == "ACS+Calefaccion" || tipo == "Calefaccion" || tipo == "Calefaccion+Refrigeracion" ||
        tipo == "ACS+Calefaccion+Refrigeracion")
      calefactada += s.GetSupCalefaccion();
    if (tipo == "Refrigeracion" || tipo == "Calefaccion+Refrigeracion" || tipo == "ACS+Calefaccion+Refrigeracion")
      refrigerada += s.GetSupRefrigeracion();
  }
}

float AreaVentanas(const Edificio& e, int columna) {
  float ventanas = 0;
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    if (h.Tipo_de_hueco == 2) continue;  // skylights are not in a facade
    ventanas += static_cast<float>(h.GetColumna(columna)->NumVentanas()) * h.Ancho_m * h.Alto_m;
  }
  return ventanas;
}

// Window share of orientation `columna` (window columns 0-5, 8 NE, 9 NO). The walls have six
// orientations: the north wall holds the NE and NO windows too, so N, NE and NO each read their
// own windows' share of that wall (its walls and all the windows on it).
std::string PorcentajeAcristalado(const Edificio& e, int columna) {
  const bool norte = columna == 0 || columna == kColumnaNorEste || columna == kColumnaNorOeste;
  const float propias = AreaVentanas(e, columna);
  if (!(propias > 0)) return "0";
  const float ventanas =
      norte ? AreaVentanas(e, 0) + AreaVentanas(e, kColumnaNorEste) + AreaVentanas(e, kColumnaNorOeste) : propias;
  float muro = 0;
  const Recinto& z = *e.GetRecinto(0);
  const int pared = norte ? 0 : columna;
  for (const auto& instancia : z.AreaMuroExt) muro += instancia[static_cast<std::size_t>(pared)];
  return NumeroCertificado(100.0 * propias / (ventanas + muro), 0);
}

void Imagen(XmlNode& padre, std::string_view nombre, const std::string& uri) {
  XmlNode n = padre.addChild(nombre);
  if (!uri.empty()) n.addCdata(uri);
}

}  // namespace

void EscribeDatosGeneralesyGeometria(XmlNode& raiz, const Contexto& c) {
  const Edificio& e = *c.edificio;
  const Recinto& z = *e.GetRecinto(0);
  const double area = z.Suelo_habitable_m2;
  const double volumen = z.Volumen_total_m3;
  XmlNode s = raiz.addChild("DatosGeneralesyGeometria");
  Texto(s, "NumeroDePlantasSobreRasante", "B+" + NumeroCertificado(c.construccion.NPlantasSobreRasante, 0));
  Numero(s, "NumeroDePlantasBajoRasante", c.construccion.NPlantasBajoRasante, 0);
  NumeroTecleado(s, "SuperficieHabitable", area, 2);
  NumeroTecleado(s, "VolumenEspacioHabitable", volumen, 2);
  // Without a habitable area the ratios are 0 (the building check prevents it).
  float calefactada = 0, refrigerada = 0;
  SuperficiesAcondicionadas(e, calefactada, refrigerada);
  // Volume over the envelope's exchange area, the compactness the compliance check rates K
  // by (no limits needed for it); 0 for an envelope without area.
  Numero(s, "Compacidad", huecos::CalculaIndicadoresHE1(e, 0, {}).compacidad.value_or(0.0), 2);
  Numero(s, "PorcentajeSuperficieHabitableCalefactada", area > 0 ? 100.0 * calefactada / area : 0, 0);
  Numero(s, "PorcentajeSuperficieHabitableRefrigerada", area > 0 ? 100.0 * refrigerada / area : 0, 0);

  XmlNode p = s.addChild("PorcentajeSuperficieAcristalada");
  Texto(p, "N", PorcentajeAcristalado(e, 0));
  Texto(p, "NE", PorcentajeAcristalado(e, kColumnaNorEste));
  Texto(p, "E", PorcentajeAcristalado(e, 5));
  Texto(p, "SE", PorcentajeAcristalado(e, 4));
  Texto(p, "S", PorcentajeAcristalado(e, 3));
  Texto(p, "SO", PorcentajeAcristalado(e, 2));
  Texto(p, "O", PorcentajeAcristalado(e, 1));
  Texto(p, "NO", PorcentajeAcristalado(e, kColumnaNorOeste));

  Imagen(s, "Imagen", c.imagenes->Edificio);
  Imagen(s, "Plano", c.imagenes->Plano);
  Numero(s, "DensidadFuentesInternas", 0, 2);
  Numero(s, "VentilacionUsoResidencial", c.ventilacion.nrenovventilacion, 2);
  Numero(s, "VentilacionTotal", c.datos.VentilacionTotal, 2);
  Numero(s, "DemandaDiariaACS", c.datos.ConsumoAgua_litros_dia, 2);
}

}  // namespace certificado
