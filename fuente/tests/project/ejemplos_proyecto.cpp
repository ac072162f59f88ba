/*
 * Builds in memory the sample house that the project tests write and compare, alone or paired with
 * an improved copy, and gives the paths of the matching fixture files. EjemploResidencial starts a
 * new project and passes its old building through one helper per subject, then fills the texts and
 * images that live in the program state and not in the building. EjemploConMejorado runs that
 * first, derives the new building from the old one and changes only the new one. Tests repeat
 * these figures as literals, so a number changed here has to be changed in their expectations too.
 */
#include "ejemplos_proyecto.h"

#include <vector>

#include "Rutas.h"
#include "funbas/Bmp.h"
#include "model/EstadoPrograma.h"

namespace ejemplos {

std::filesystem::path CarpetaProgramaEjemplo() { return pruebas::fixtures() / "project" / "programa"; }
std::filesystem::path FicheroEjemploResidencial() { return pruebas::fixtures() / "project" / "residencial.xml"; }
std::filesystem::path FicheroEjemploMejoradoBase() { return pruebas::fixtures() / "project" / "mejorado.xml"; }
std::filesystem::path FicheroEjemploMejoradoNuevo() { return pruebas::fixtures() / "project" / "mejorado_M.xml"; }

ControlesVentanaPrincipal ControlesEjemplo() {
  ControlesVentanaPrincipal c;
  // A fixed date keeps the written documents equal from one day to the next.
  c.Fecha = "16/12/2026";
  c.CBZonaclimatica = false;
  c.RGEdificioVisible = true;
  return c;
}

namespace {

void DatosGeneralesEjemplo(Edificio& e) {
  // The same pattern serves all the blocks of data below: take the block by value, change it, and
  // hand it back with the setter, without which the building keeps its former values.
  DatosGenerales d = e.GetDatosGenerales();
  d.Tipologia_edificio = 0;
  d.Modo_trabajo = ModoTrabajo::Existente;
  d.Equipos_Defecto = "NO";
  d.TipoCalculoHE = "Reforma >25% envolvente + Clima + ACS";
  d.Modo_Vision = "Completo";
  d.Edificio_Titulo = "Vivienda unifamiliar en València";
  d.ReferenciaCatastral = "1234567YJ2713S0001AB";
  d.AnoConstruccion = "1975";
  // The ampersand and the angle brackets have a meaning in XML, so this address comes back intact
  // only if the writer escapes it.
  d.Edificio_Direccion = "Calle Mayor 1 & 2 <bajo>";
  d.Edificio_CP = "46001";
  d.Certificador_Nombre = "Ana Peñalver";
  d.Certificador_NIF = "00000000T";
  d.Certificador_Provincia = "Valencia/València";
  d.Certificador_email = "ana@example.org";
  d.Proyectista_Nombre = " ";  // a text of blanks is written
  d.Tipo = "Residencial";
  d.Tiposimulacion = ObjetivoCalculo::Certificacion;

  d.Sensibleocupantes = 2.15f;
  d.Latenteocupantes = 1.36f;
  d.Ventilacion = 1000;
  d.Iluminacion = 4.4f;
  d.Equipos = 4.4f;
  d.VEII = 0;
  d.VEIIMax = 10;
  d.EPotIluMax = 15;
  d.Qescaparates = 0;
  d.QOCUPSSimple = 70;
  d.QOCUPLSimple = 45;
  d.Actividad = "Residencial";
  d.CriterioACS = "CTE";
  d.Nm2_p = 0.4f;
  d.WRecuperadorr = 25;
  d.Teminrec = 21;
  d.Temaxrec = 25;
  d.NEquiposVent = 1;
  d.ManejoVentilacion = "Constante";
  d.TipoCO2 = "No";
  d.TminUTAP = 16;
  d.TmaxUTAP = 26;
  d.TminFreeCooling = 14;
  d.CaudalUTA = 0;

  // Loads as fractions; set points a room holds (20/17 ºC heating, 25/27 ºC cooling).
  for (int r = 0; r < NumPerfilesUso; ++r)
    for (int h = 1; h <= 24; ++h) {
      // Hours run from 1 to 24, not from 0. Those from 8 to 23 are the day, sixteen in all.
      const bool dia = h >= 8 && h <= 23;
      // The rows come in blocks of NumDiasPerfil, one block per quantity, so the whole division
      // gives the quantity that row `r` belongs to. Set point rows take temperatures; the others
      // take 0.25, 0.5, 0.75 or 1 by day, according to the row, and 0.5 by night.
      const int cantidad = r / NumDiasPerfil;
      d.PerfilesUso[r][h] = cantidad == PerfilCTCh   ? (dia ? 20.0f : 17.0f)
                            : cantidad == PerfilCTRh ? (dia ? 25.0f : 27.0f)
                            : dia                    ? 0.25f * static_cast<float>(r % 4 + 1)
                                                     : 0.5f;
    }
  // Weeks of five days of type 1, then one of type 2 and one of type 3: day 6 gives 2, day 7 gives
  // 3 and day 8 is 1 again. The year ends on type 1, since 365 % 7 is 1.
  for (int dia = 1; dia <= 365; ++dia) d.CalendarioAnual[dia] = (dia % 7 == 6) ? 2 : (dia % 7 == 0) ? 3 : 1;
  const char* acciones[] = {"Cale+Refri", "Sólo Cale", "Sólo Refri", "Nada"};
  // August stays empty, to have a month without an action; by the remainder it would have been
  // "Cale+Refri", like April and December.
  for (int m = 1; m <= 12; ++m) d.AccionMes[m] = (m == 8) ? "" : acciones[m % 4];

  d.Aporte_fotovoltaico_kwh_ano = 0;
  d.Existe_fotovoltaica = "No";
  d.Uso_fotovoltaico = "ACS";
  d.Az_FV = 12.6f;
  d.Incli_FV = 30;
  d.PSuciedad_FV = 3;
  d.PTcelula_FV = 8;
  d.PConversor_FV = 5;
  d.Aporte_solar_tanto_por_cien = 0;
  d.N_colec_term = 2;
  d.Sup_colec_term = 2.1f;
  d.Incli_colec_term = 45;
  d.Azimut_colec_term = 0;
  d.AA_colec_term = 0.6722f;
  d.BB_colec_term = 3.8074f;
  d.CC_colec_term = 0.0098f;
  d.Tipo_Inst_ST = 1;
  d.Volumen_Dep_ST = 200;
  d.LD_Dep_ST = 2.5f;
  d.UA_Dep_ST = 1.65f;
  d.Tipon50 = "Teorico";
  d.Valorn50 = 6.19f;
  d.TipoVentilacion2 = "Hibrida";
  d.ManejoVentanas2 = "Abiertas";
  d.Recuperador = "No";
  d.ERelaMasa = 1;
  d.NVBloqueF = 1;
  d.WRecuperador = 100;
  d.RendVentiladorRecuperador = 0.6f;
  d.Eficiencia_recuperador = 0;
  d.ConsumoAgua_litros_dia = 280;  // the demand of its rooms: a dwelling holds no less

  d.FechaVisita = {"12/03/2025", "", ""};  // the second visit has no date yet
  // One visit besides the initial one, which matches the two note blocks filled in
  // EjemploResidencial.
  d.VisitasAdicionales = 1;
  e.SetDatosGenerales(d);
}

void LocalizacionEjemplo(Edificio& e) {
  Localizacion l = e.GetLocalizacion();
  l.Provincia = "Valencia/València";
  l.Ciudad = "València";
  l.asnm = 15;
  l.latitud = 39.47f;
  l.zona_temperatura = "B3";
  l.zona_radiante = "IV";
  e.SetLocalizacion(l);

  ObstaculosRemotos o;
  o[ObstaculosRemotos::Sur_Altura] = 12;
  o[ObstaculosRemotos::Sur_Distancia] = 30;
  o[ObstaculosRemotos::Este_Distancia] = 40;  // height 0: the pair is still written
  e.SetObstaculosRemotos(o);

  Ventilacion v = e.GetVentilacion();
  v.Tipologias[0] = {1, 3, 1, 2};
  v.Tipologias[1] = {2, 2, 1, 1};
  v.IndiceTipologias = 1;
  v.nrenovventilacion = 0.63f;
  v.Calcular_Renov_h_segun_HS3 = "Si";
  e.SetVentilacion(v);
}

void ConstruccionEjemplo(Edificio& e) {
  Construccion k = e.GetConstruccion();
  k.NPlantasSobreRasante = 2;
  k.NPlantasBajoRasante = 0;
  k.Def_Puentes_termicos = 5;
  k.U_L_Puentes_ventanas = 0.35f;
  k.U_L_Puentes_forjados = 0.75f;
  k.U_L_Puentes_cubiertas = 0.62f;
  k.U_L_Puentes_suelo_exterior = 0.5f;
  // A salient corner may have a negative linear transmittance, so the sign has to survive writing
  // and reading.
  k.U_L_Puentes_esquina_saliente = -0.1f;
  k.U_L_Puentes_pilares = 0.9f;
  k.U_L_Puentes_suelo_terreno = 0.55f;
  k.fi_Puentes_ventanas = 0.65f;
  k.fi_Puentes_forjados = 0.72f;
  k.fi_Puentes_cubiertas = 0.66f;
  k.fi_Puentes_suelo_exterior = 0.7f;
  k.fi_Puentes_esquina_saliente = 0.81f;
  k.fi_Puentes_pilares = 0.63f;
  k.fi_Puentes_suelo_terreno = 0.74f;
  k.Clase_de_higrometria = 0;
  k.Longitud_puentes_termicos_modo = "Facilitados";
  k.Long_pilares_Sur = 12;
  k.Perimetro_forjados = 44;
  k.Perimetro_cubiertas = 40;
  k.Longitud_esquinas_sal_menos_ent = 10.8f;
  k.Perimetro_huecos = 36.5f;
  k.Perimetro_suelo_terreno = 40;

  // These fields hold the index of the last type in use, not a count: 1 means that wall types 0
  // and 1 exist, and 0 that there is a single one. ZonaEjemplo gives areas to just those types.
  k.UltimoTipoMuroExt = 1;
  k.NColorMurosExt = 1;
  k.UltimoTipoMuroOtro = 0;
  k.Renovacion_Otro_Local = {4, 0};
  k.Orientacion_Otro_Local = {3, 0};
  k.UltimoTipoSueloTerreno = 0;
  k.Profundidad_suelo_enterrado_m = {0.54f, 0, 0};
  k.UltimoTipoSueloOtro = 0;
  k.Renovacion_Otro_Local_suelo = {2, 0};
  k.UltimoTipoCubiertaHz = 0;
  k.NColorCubiertasExt = 2;
  k.UltimoTipoCubiertaIncl = 0;
  k.UltimoTipoCubiertaOtra = 0;
  k.Renovacion_Buhardilla = {1, 0};
  e.SetConstruccion(k);
}

void ZonaEjemplo(Edificio& e) {
  Recinto& z = *e.GetRecinto(0);
  z.Suelo_habitable_m2 = 120.5f;
  z.Volumen_total_m3 = 325.35f;
  // One area per face, north first. They add up to 118.2 m2, the figure the certificate tests
  // expect for the first facade.
  z.AreaMuroExt[0] = {40.2f, 20.0f, 0, 38.0f, 0, 20.0f};
  z.AreaMuroExtVar[0] = {2.5f, 0, 0, 0, 0};
  z.AreaMuroExt[1] = {0, 0, 0, 6.3f, 0, 0};
  z.AreaMuroOtroLocal[0] = 12.34f;
  z.AreaMuroOtroLocalExt[0] = 15;
  z.AreaCubiertaHzSol[0] = 60;
  z.AreaCubiertaHzSombra[0] = 5.5f;
  z.AreaCubiertaVentilada[0] = 60.25f;
  z.AreaCubiertaBuhardillaExt[0] = 70;
  z.AreaCubiertaIncl[0] = {0, 0, 0, 18.5f, 0, 0};
  z.AreaCubiertaInclSombra[0] = {0, 0, 0, 2.25f, 0, 0};
  z.AreaSueloExt[0] = 4.5f;
  z.AreaSueloVacioSanitario[0] = 20;
  z.PerimetroVacioSanitario[0] = 18;
  z.MarcasRehabilitacion[RSueloVacio1Reh] = 1;
  z.AreaSueloTerreno[0] = 60.25f;
  z.PerimetroSueloTerreno[0] = 32;
  z.MarcasRehabilitacion[RMuroExt1Reh] = 1;
  z.MarcasRehabilitacion[RCubiertaOLocal1Reh] = 1;
}

// Appends one layer to the composition in `slot`, so the order of the calls is the order of the
// layers. The material is created here and handed to the building, which gives back the pointer;
// the caller has nothing to delete. Slots up to 14 are marked "M" and the later ones, where the
// roofs and floors used below are, "F".
material* Capa(Edificio& e, int slot, const char* nombre, float espesor, float conductividad, float densidad,
               float calor, const char* iniciales, float resistencia, float vapor, const char* grupo) {
  return e.AnadeMaterial(new material(nombre, espesor, conductividad, densidad, calor, iniciales, resistencia, vapor,
                                      nombre, grupo, "SI", slot <= 14 ? "M" : "F"),
                         e.GetComposicion(slot));
}

void ComposicionesEjemplo(Edificio& e) {
  composicion& muro = *e.GetComposicion(0);  // MuroExt1
  muro.Nombre = "Fachada de ladrillo";
  Capa(e, 0, "1/2 pie LP métrico o catalán 40 mm< G < 60 mm", 0.115f, 0.667f, 1140, 1000, "LP", 0, 10,
       "Fábricas de ladrillo");
  // A cavity has no conductivity, density or heat capacity here, just its resistance of 0.18.
  Capa(e, 0, "Cámara de aire sin ventilar vertical 5 cm", 0.05f, 0, 0, 0, "CA", 0.18f, 1, "Cámaras de aire");
  Capa(e, 0, "Enlucido de yeso 1000 < d < 1300", 0.015f, 0.57f, 1150, 1000, "YE", 0, 6, "Yesos");
  // The transmittance is set by hand and not worked out from the layers above, so whoever adds a
  // layer has to set it as well, as EjemploConMejorado does.
  muro.U = 1.456f;

  composicion& techo = *e.GetComposicion(15);  // TechoExt1
  techo.Nombre = "Cubierta plana";
  Capa(e, 15, "Hormigón armado d > 2500", 0.25f, 2.5f, 2600, 1000, "HA", 0, 80, "Hormigones");
  Capa(e, 15, "Enlucido de yeso 1000 < d < 1300", 0.015f, 0.57f, 1150, 1000, "YE", 0, 6, "Yesos");
  techo.U = 2.5f;

  composicion& suelo = *e.GetComposicion(31);  // SueloTerr1
  suelo.Nombre = "Solera";
  Capa(e, 31, "Hormigón armado d > 2500", 0.15f, 2.5f, 2600, 1000, "HA", 0, 80, "Hormigones");
  suelo.U = 0.7f;

  // Slots without layers that carry a U of their own.
  e.GetComposicion(18)->U = 0.85f;    // TechoInc1
  e.GetComposicion(34)->U = 0.62f;    // SueloExt1
  e.GetComposicion(40)->U = 0.5432f;  // SueloOtro1
}

void HuecosEjemplo(Edificio& e) {
  Recinto* zona = e.GetRecinto(0);
  // A new project already has one opening and one zone, so both are filled in and not created.
  Huecos& h = *e.GetHuecos(0);
  h.Nombre_hueco = "Ventana salón";
  h.Ancho_m = 1.2f;
  h.Alto_m = 1.3f;
  h.Indice_tipo_cristal = 1;
  h.Indice_cristal_concreto = 4;
  h.Indice_marco = 2;
  h.U_cristal_W_m2K = 3.3f;
  // The glass factor is a fraction of one, while the frame share two lines down is a percentage:
  // 25 leaves 75 % of glass.
  h.FS_cristal_tanto_por_uno = 0.75f;
  h.U_marco_W_m2K = 5.7f;
  h.Fraccion_marco_tanto_por_cien = 25;
  h.Existe_Caja_persiana = 0;
  h.Tipo_de_U_Caja_persiana = 3;
  h.U_Caja_de_persiana_W_m2K = 1.85f;
  h.Tipo_de_Vinf_Caja_persiana = 3;
  h.Vinf_Caja_de_persiana_m3_h = 2.5f;  // within what the entry takes (0 to 5)
  h.Permeabilidad_Ventanas = 27;
  h.HuecoReh = 1;
  h.GetColumna(0)->AnadeVentanas(1, zona);
  // With the one on column 0 this makes three windows of 1.2 x 1.3 m, 4.68 m2 in all.
  h.GetColumna(3)->AnadeVentanas(2, zona);
  h.GetColumna(3)->SeparacionVentanas = 2.8f;
  h.GetColumna(3)->AlturaObstaculoFrente = 6;
  h.GetColumna(3)->DistanciaObstaculoFrente = 15;
  h.GetColumna(3)->AlturaObstaculoOeste = 3;
  h.GetColumna(3)->DistanciaObstaculoOeste = 8.25f;

  // Being the second opening, it is index 1, the one EjemploConMejorado turns into a door.
  Huecos* escaparate = new Huecos(&e);  // appends itself
  escaparate->Nombre_hueco = "Escaparate";
  escaparate->Tipo_de_hueco = 3;
  escaparate->Ancho_m = 3;
  escaparate->Alto_m = 2.2f;
  escaparate->Indice_tipo_cristal = 5;
  escaparate->GetColumna(5)->AnadeVentanas(1, zona);
  escaparate->GetColumna(7)->AnadeVentanas(1, zona);
}

// Values common to both installations, returned by value so that each service can add its own
// without touching the other. The loops go over the addresses of the fields, to set the six
// circuits alike.
Instalaciones InstalacionBase() {
  Instalaciones I;
  I.EControlTe = 7;
  I.NHretorno = 1;
  I.LD_deposito = 2;
  for (auto* bomba : {&I.CaudalSBZ, &I.CaudalGEN1, &I.CaudalGEN2, &I.CaudalDEP, &I.CaudalINT, &I.CaudalRET})
    *bomba = 1000;
  for (auto* rend : {&I.RendSBZ, &I.RendGEN1, &I.RendGEN2, &I.RendDEP, &I.RendINT, &I.RendRET}) *rend = 0.55f;
  for (auto* ctl : {&I.controlSBZ, &I.controlGEN1, &I.controlGEN2, &I.controlDEP, &I.controlINT, &I.controlRET})
    *ctl = "Cte";
  I.DTRET = 5;
  I.DTGEN1 = 5;
  I.saltoGenerador = 5;
  I.saltoZona = 5;
  I.rendVent = 0.6f;
  I.TipoInstalacionesG = "Individual/Vivienda";
  I.Fabricante = "Defecto";
  return I;
}

void SistemasEjemplo(Edificio& e) {
  // The three areas are hot water, heating and cooling, in that order: this service covers only
  // the first, and the next one 120.5 m2 of heating and 80 of cooling.
  auto* acs = new SistemaResidencial("Agua caliente", 120.5f, 0, 0, "ACS");
  Instalaciones a = InstalacionBase();
  a.Seleccion = "1 Caldera";
  a.TipoGenerador1 = "Convencional";
  a.Volumen = 150;
  a.UA_deposito = 1.5f;
  a.TaltaD = 60;
  a.TbajaD = 45;
  a.TimpACS = 60;
  a.QcalorCaldera1 = 24;
  a.RendCalor1 = 0.85f;
  a.CombCalor1 = "GasNatural";
  a.cC = {0.97f, 0.03f, 0, 0};
  a.gC = {1, 0, 0, 0};
  acs->AnadeInstalacion(a);
  e.AnadeSistemaResidencial(acs);

  auto* cal = new SistemaResidencial("Calefacción y refrigeración", 0, 120.5f, 80, "Calefaccion+Refrigeracion");
  Instalaciones b = InstalacionBase();
  b.Seleccion = "Equipo Split";
  b.TipoBC1 = "Partida";
  b.NEmisores = 4;
  b.Emisor = "Fancoil";
  b.NEquipos = 1;
  b.Distanciaext_int = 7.5f;
  b.Perdida_m_tub_ext_int = 0.25f;
  b.QcalorBC1 = 8;
  b.WeCalor1 = 2.5f;
  b.QFrioSen1 = 5.25f;
  b.QFrioTot1 = 7;
  b.WeFrio1 = 2.4f;
  b.CombCalor1 = "Electricidad";
  b.Fabricante = "Equipos del Turia";
  b.Modelo = "BC-8 «plus»";
  // Coefficients of very different size and of both signs: the smallest, 0.000012345, would turn
  // into zero if it were written with four decimals.
  b.aaQ = {1.0914f, -0.00914f, 0.000012345f, 0, 0, 0};
  b.eR = {0.5f, 0.25f, -0.125f, 0, 0, 0, 1};
  b.TeCambio = -5.5f;
  cal->AnadeInstalacion(b);
  e.AnadeSistemaResidencial(cal);
}

void EstudioEjemplo(Edificio& e) {
  EstudioModificaciones est = e.GetEstudioModificaciones();
  est.MejoraSeleccionada[1] = 1;  // the unchanged building: never written
  // Of the four marks this is the one that counts as a chosen measure, hence the only one with a
  // price and a payback time.
  est.MejoraSeleccionada[12] = 1;
  est.PrecioMejora[12] = 1500;
  est.AmortMejora[12] = 7.25f;
  est.MejoraSeleccionada[40] = 0.5f;  // not selected
  est.MejoraSeleccionada[286] = 1;    // the closing run: never written
  e.SetEstudioModificaciones(est);
}

std::vector<std::uint8_t> ImagenEjemplo() {
  // 2 x 2 pixels: red, green / blue, white.
  const std::vector<std::uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  std::vector<std::uint8_t> bmp;
  CodificaBMP(bmp, rgb, 2, 2);
  return bmp;
}

}  // namespace

void EjemploResidencial(EstadoPrograma& estado) {
  estado.GestorEdificios->NuevoProyecto();
  // Taken after NuevoProyecto, so that the reference is to the building of the new project and not
  // to one from before.
  Edificio& e = *estado.GestorEdificios->m_viejo;
  DatosGeneralesEjemplo(e);
  LocalizacionEjemplo(e);
  ConstruccionEjemplo(e);
  ZonaEjemplo(e);
  ComposicionesEjemplo(e);
  HuecosEjemplo(e);
  SistemasEjemplo(e);
  EstudioEjemplo(e);

  estado.CarpetaPrograma = CarpetaProgramaEjemplo();
  estado.ImagenEdificio = ImagenEjemplo();
  // Left empty so that the sample covers a building with a picture and no plan.
  estado.ImagenPlano.clear();
  // The notes are wiped before the few lines are set, so a state that was used before leaves no
  // old text behind.
  estado.NotasVisitas = {};
  estado.NotasVisitas[0] = "Visita inicial: fachada sin aislamiento.";
  estado.NotasVisitas[1] = "Caldera de 1998.";
  estado.NotasVisitas[10] = "Segunda visita.";
  estado.NotasMejoras = {};
  estado.NotasMejoras[0] = "Aislar la fachada por el exterior.";
  estado.NotasMejoras[20] = "Sustituir la caldera.";
}

void EjemploConMejorado(EstadoPrograma& estado) {
  EjemploResidencial(estado);
  GestorEdifActivo& g = *estado.GestorEdificios;
  // Has to come after the old building is complete, since the new one starts from it, and before
  // `m_nuevo` is read.
  g.CreaNuevoDesdeViejo();
  Edificio& n = *g.m_nuevo;

  composicion& muro = *n.GetComposicion(0);
  // The insulation goes in as the fourth and last layer, after the plaster, and the transmittance
  // falls from 1.456 to 0.38.
  Capa(n, 0, "MW Lana mineral [0.04 W/[mK]]", 0.08f, 0.041f, 40, 1000, "MW", 0, 1, "Aislantes");
  muro.Nombre = "Fachada de ladrillo con SATE";
  muro.U = 0.38f;

  // The shop window becomes a door.
  n.GetHuecos(1)->Tipo_de_hueco = 1;

  // Service 0 is the hot water boiler, because SistemasEjemplo adds it before the heat pump; the
  // order there must stay.
  Instalaciones* caldera = n.GetSistemaResidencial(0)->GetInstalacion(0);
  caldera->TipoGenerador1 = "Condensacion";
  caldera->RendCalor1 = 1.05f;
  caldera->cC = {1.0914f, -0.0914f, 0, 0};

  EstudioModificaciones est = n.GetEstudioModificaciones();
  // The improved building carries no selected measures of its own; the old one keeps its
  // selection.
  est.MejoraSeleccionada = {};
  n.SetEstudioModificaciones(est);

  // Leaves the old building as the active one, whichever was active after the new one was made.
  g.ActivaViejo();
}

}  // namespace ejemplos
