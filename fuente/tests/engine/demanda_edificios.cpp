/*
 * Builds the three buildings in the project of the `EstadoPrograma` it is given, and pairs each
 * name with its builder and its project file. Each builder starts with `Nuevo`, which replaces the
 * project, then fills the first zone, the envelope, the windows and the services of the building
 * it returns. General data and ventilation are changed in a local copy that counts only once it is
 * set back; zone, compositions and installations are changed in place. The figures feed the stored
 * project files and the golden demand, so a changed input means both must be regenerated.
 */
#include "demanda_edificios.h"

#include "Rutas.h"
#include "dominio/CondicionesUso.h"
#include "engine/equipos/CurvasDefecto.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"

namespace edificios {

namespace {

struct Lugar {
  const char* provincia;
  const char* ciudad;
  int altitud;
  float latitud;
  const char* zona;
};

// Common start of the builders: everything that depends on place and use is set here, and the
// builder then overrides or adds the rest. The reference returned is to the active building of
// `estado`, not to a copy.
Edificio& Nuevo(EstadoPrograma& estado, const Lugar& l, int uso, const char* titulo) {
  // Must come before `EstadoActivo` is asked for its building below, or `e` would be the building
  // of the previous project.
  estado.GestorEdificios->NuevoProyecto();
  Edificio& e = *estado.EdificioActivo();
  Localizacion loc = e.GetLocalizacion();
  loc.Provincia = l.provincia;
  loc.Ciudad = l.ciudad;
  loc.asnm = l.altitud;
  loc.latitud = l.latitud;
  loc.zona_temperatura = l.zona;
  e.SetLocalizacion(loc);
  DatosGenerales d = e.GetDatosGenerales();
  d.Tipologia_edificio = uso;
  d.Tipo = uso >= 3 ? "Terciario" : "Residencial";
  d.Tiposimulacion = ObjetivoCalculo::Certificacion;
  d.Modo_trabajo = ModoTrabajo::Existente;
  d.Equipos_Defecto = "SI";
  d.Edificio_Titulo = titulo;
  d.ManejoVentanas2 = "Cerradas";
  e.SetDatosGenerales(d);
  // A `uso` of 3 or more is tertiary: the office's 7 gives "12hM" and another such value "8hB",
  // while the 0 of the house and the 1 of the block give "Residencial". The threshold has to agree
  // with the one that sets `Tipo` above.
  AplicaCondicionesUso(e, uso >= 3 ? (uso == 7 ? "12hM" : "8hB") : "Residencial");
  Construccion c = e.GetConstruccion();
  c.Longitud_puentes_termicos_modo = "Estimados";
  e.SetConstruccion(c);
  // The thermal bridges' transmittances for the zone, as the program sets them.
  lector::CompletaEdificio(e);
  return e;
}

// Changes the building's own composition in place. The builders use slot 0 for the facade, 7 for
// the party wall, 15 for the flat roof and 31 for the ground slab; the transmittance test scales
// slots 0 and 15 of the house, so those two must keep carrying its heat loss.
void U(Edificio& e, int slot, float u, const char* nombre) {
  composicion& c = *e.GetComposicion(slot);
  c.Nombre = nombre;
  c.U = u;
}

// One window group with its openings by column (N, O, SO, S, SE, E).
Huecos& Ventanas(Edificio& e, const char* nombre, float ancho, float alto, std::array<int, 6> n, float uVidrio,
                 float uMarco, float fs) {
  // Made with new because the reference returned has to outlive this call; the building given to
  // the constructor is the only link to `e` made here.
  Huecos* h = new Huecos(&e);
  h->Nombre_hueco = nombre;
  h->Ancho_m = ancho;
  h->Alto_m = alto;
  h->U_cristal_W_m2K = uVidrio;
  h->U_marco_W_m2K = uMarco;
  h->FS_cristal_tanto_por_uno = fs;
  // Per cent, whereas the solar factor above is per one: 20 here goes with 0.75 there.
  h->Fraccion_marco_tanto_por_cien = 20;
  h->Permeabilidad_Ventanas = 27;
  // Fills columns 0 to 5 only, with openings of the first zone, so diagonal columns such as
  // `kColumnaNorEste` get none. The house's {2, 2, 0, 5, 0, 2} gives 11 windows.
  for (std::size_t k = 0; k < 6; ++k) h->Columnas[k].AnadeVentanas(n[k], e.GetRecinto(0));
  return *h;
}

// Makes a service with a single default installation. `acs`, `cal` and `ref` are the areas served
// in m2, 0 where the service does not give that load. What is returned is the installation held by
// the service, not the local `i`, so the builder's later changes reach the building.
Instalaciones& Servicio(Edificio& e, const char* nombre, const char* tipo, float acs, float cal, float ref,
                        const char* seleccion, const char* tipologia = "Individual/Vivienda") {
  auto* s = new SistemaResidencial(nombre, acs, cal, ref, tipo);
  Instalaciones i = Instalaciones::CreaDefecto(tipo, tipologia);
  i.Seleccion = seleccion;
  i.Configuracion = seleccion;
  i.Fabricante = "Defecto";
  i.Modelo = "Defecto";
  i.NEquipos = 1;
  engine::equipos::AsignaCurvasDefecto(i);
  s->AnadeInstalacion(i);
  e.AnadeSistemaResidencial(s);
  return *s->GetInstalacion(0);
}

}  // namespace

void CasaD3(EstadoPrograma& estado) {
  Edificio& e = Nuevo(estado, {"Madrid", "Madrid", 657, 40.41f, "D3"}, 0, "Vivienda unifamiliar en Madrid");
  DatosGenerales d = e.GetDatosGenerales();
  d.ConsumoAgua_litros_dia = 112;
  e.SetDatosGenerales(d);
  Ventilacion v = e.GetVentilacion();
  v.Tipologias[0] = {1, 3, 1, 2};
  v.nrenovventilacion = 0.63f;
  e.SetVentilacion(v);

  Recinto& z = *e.GetRecinto(0);
  // Two storeys of 60 m2, as the roof and ground areas show, and 2.7 m high: 120 x 2.7 = 324 m3.
  // Change these figures together.
  z.Suelo_habitable_m2 = 120;
  z.Volumen_total_m3 = 324;
  z.AreaMuroExt[0] = {42, 24, 0, 33, 0, 26};
  z.AreaCubiertaHzSol[0] = 60;
  z.AreaSueloTerreno[0] = 60;
  z.PerimetroSueloTerreno[0] = 32;
  U(e, 0, 0.62f, "Fachada de ladrillo con aislamiento");
  U(e, 15, 0.45f, "Cubierta plana");
  U(e, 31, 0.55f, "Solera");
  Ventanas(e, "Ventanas", 1.2f, 1.3f, {2, 2, 0, 5, 0, 2}, 2.8f, 3.2f, 0.75f);

  Instalaciones& i = Servicio(e, "Caldera", "ACS+Calefaccion", 120, 120, 0, "1 Caldera");
  i.QcalorCaldera1 = 24;
  i.RendCalor1 = 0.92f;
  i.CombCalor1 = "GasNatural";
  i.TipoGenerador1 = "Condensacion";
  // `Servicio` assigned curves before the power, fuel and generator type were known; this second
  // call works on the installation with them set.
  engine::equipos::AsignaCurvasDefecto(i);
  i.Distribucion = "Interacumulador";
  i.Alimentacion = "Alimentación agua red";
  i.AintermbD = 1.0f;
  i.Volumen = 150;
  i.UA_deposito = 1.4f;
  i.TaltaD = 60;
  i.TbajaD = 55;
  i.TimpCalor = 70;
  i.TimpACS = 60;
  i.Emisor = "Radiadores";
}

void BloqueB4(EstadoPrograma& estado) {
  Edificio& e = Nuevo(estado, {"Sevilla", "Sevilla", 7, 37.38f, "B4"}, 1, "Bloque de viviendas en Sevilla");
  DatosGenerales d = e.GetDatosGenerales();
  d.ConsumoAgua_litros_dia = 980;
  d.NVBloqueF = 10;
  d.N_colec_term = 8;
  // 8 collectors of 2 m2 make 16 m2, and 16 x 50 l/h gives the 800 l/h of both flows below, which
  // must follow any change here.
  d.Sup_colec_term = 2.0f;
  d.Incli_colec_term = 35;
  d.Azimut_colec_term = 0;
  d.AA_colec_term = 0.75f;
  d.BB_colec_term = 3.5f;
  d.CC_colec_term = 0.015f;
  d.Tipo_Inst_ST = 1;
  d.Volumen_Dep_ST = 1000;
  d.LD_Dep_ST = 2.0f;
  d.UA_Dep_ST = 3.0f;
  // The collector loop: 50 l/h per m2 of collector, a coil in the solar tank, the
  // system window's pipe and pump defaults.
  d.Caudal_Col_ST = 800;
  d.PerdP_Col_ST = 4;
  d.Caudal_Dep_ST = 800;
  d.PerdP_Dep_ST = 2;
  d.Area_Serp_ST = 3.0f;
  d.Efi_Inter_ST = 70;
  d.Long_Tub_ST = 60;
  d.PerdCalor_Tub_ST = 0.2f;
  d.Control_Tmin_ST = 2;
  // The photovoltaic test runs this building and expects more than 1000 in the year from these
  // panels.
  d.Existe_fotovoltaica = "Si";
  d.Uso_fotovoltaico = "ACS+Calefaccion";
  d.PotPico_FV = 6;
  d.Super_FV = 36;
  d.Az_FV = 0;
  d.Incli_FV = 30;
  d.PSuciedad_FV = 3;
  d.PTcelula_FV = 8;
  d.PConversor_FV = 5;
  e.SetDatosGenerales(d);
  Ventilacion v = e.GetVentilacion();
  v.Tipologias[0] = {10, 2, 1, 1};
  v.nrenovventilacion = 0.5f;
  e.SetVentilacion(v);

  Recinto& z = *e.GetRecinto(0);
  // Four storeys of 200 m2, 2.7 m high: 800 x 2.7 = 2160 m3.
  z.Suelo_habitable_m2 = 800;
  z.Volumen_total_m3 = 2160;
  z.AreaMuroExt[0] = {160, 90, 0, 150, 0, 95};
  z.AreaMuroAdiabatico[0] = 100;
  z.AreaCubiertaHzSol[0] = 200;
  z.AreaSueloTerreno[0] = 200;
  z.PerimetroSueloTerreno[0] = 60;
  U(e, 0, 0.85f, "Fachada de ladrillo");
  // The party walls need a composition, as for the window's data check.
  U(e, 7, 1.0f, "Medianera de ladrillo");
  U(e, 15, 0.6f, "Cubierta plana transitable");
  U(e, 31, 0.7f, "Solera");
  Ventanas(e, "Ventanas", 1.4f, 1.4f, {12, 6, 0, 20, 0, 8}, 3.3f, 4.0f, 0.75f);

  Instalaciones& bc = Servicio(e, "Bomba de calor y ACS solar", "ACS+Calefaccion", 800, 800, 0, "1 BC aire-agua",
                               "Centralizada/Bloque");
  bc.QcalorBC1 = 40;
  bc.WeCalor1 = 14;
  // The solar tank feeds the main tank directly; the heat pump heats it through a coil.
  bc.Distribucion = "Interacumulador";
  bc.Alimentacion = "Directo solar interacumulador";
  bc.AintermbD = 3.0f;
  bc.Volumen = 1000;
  bc.UA_deposito = 3.5f;
  bc.TaltaD = 60;
  bc.TbajaD = 50;
  bc.TimpCalor = 45;
  bc.TimpACS = 60;
  bc.Retorno = "Con retorno";
  bc.Long_tuberias = 60;
  bc.Pot_perdida_m_tub = 0.2f;
  Instalaciones& split = Servicio(e, "Equipos split", "Refrigeracion", 0, 0, 800, "Equipo Split");
  // The capacities below are those of one unit: 10 x 3.5 = 35 in total cooling.
  split.NEquipos = 10;
  split.QFrioTot1 = 3.5f;
  split.QFrioSen1 = 2.6f;
  split.WeFrio1 = 1.2f;
}

void OficinaC2(EstadoPrograma& estado) {
  Edificio& e = Nuevo(estado, {"Barcelona", "Barcelona", 12, 41.39f, "C2"}, 7, "Oficinas en Barcelona");
  DatosGenerales d = e.GetDatosGenerales();
  d.ConsumoAgua_litros_dia = 80;
  d.CriterioACS = "Oficinas";
  d.Nm2_p = 10;
  e.SetDatosGenerales(d);
  Ventilacion v = e.GetVentilacion();
  v.nrenovventilacion = 1.2f;
  e.SetVentilacion(v);

  Recinto& z = *e.GetRecinto(0);
  z.Suelo_habitable_m2 = 400;
  z.Volumen_total_m3 = 1200;
  z.AreaMuroExt[0] = {70, 50, 0, 60, 0, 50};
  z.AreaCubiertaHzSol[0] = 200;
  z.AreaSueloTerreno[0] = 200;
  z.PerimetroSueloTerreno[0] = 58;
  U(e, 0, 0.7f, "Fachada ventilada");
  U(e, 15, 0.5f, "Cubierta plana");
  U(e, 31, 0.6f, "Solera");
  // The facade, skylight and shade tests look for a window group with openings in the south
  // column, here 12, and move all 32 from one column to another.
  Ventanas(e, "Ventanas", 2.0f, 1.5f, {8, 6, 0, 12, 0, 6}, 2.7f, 3.0f, 0.6f);

  // Heating and cooling for the whole 400 m2; hot water is left to the electric heater below, so
  // no load is served twice.
  Instalaciones& vrv =
      Servicio(e, "Caudal variable", "Calefaccion+Refrigeracion", 0, 400, 400, "Caudal refrigerante variable");
  vrv.QcalorBC1 = 45;
  vrv.WeCalor1 = 12;
  vrv.QFrioTot1 = 40;
  vrv.QFrioSen1 = 30;
  vrv.WeFrio1 = 12;
  Instalaciones& termo = Servicio(e, "Termo", "ACS", 400, 0, 0, "1 Termo electrico");
  termo.Alimentacion4 = "Alimentación agua red";
  termo.QApoyoEquipo = 2;
  termo.Volumen = 100;
  termo.UA_deposito = 1.2f;
  termo.TaltaD = 60;
  termo.TbajaD = 55;
  termo.TimpACS = 60;
}

// Built once and kept for the whole run, so the reference stays valid. The order is that of the
// rows in the golden demand file, which are compared one by one: 3 buildings x 12 months = 36.
const std::vector<Fixture>& Todos() {
  static const std::vector<Fixture> todos = {
      {"casa_D3", &CasaD3}, {"bloque_B4", &BloqueB4}, {"oficina_C2", &OficinaC2}};
  return todos;
}

std::filesystem::path Carpeta() { return pruebas::fixtures() / "edificios"; }
std::filesystem::path Fichero(const std::string& nombre) { return Carpeta() / (nombre + ".xml"); }

}  // namespace edificios
