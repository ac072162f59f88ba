/*
 * Turns the province and town indexes of older projects into names, and fills a building's climate
 * data from the town table. The lists share one order: a province's position in kProvincias picks
 * its town list in kCiudades. Names come out in their old spelling; ZonaClimaticaTexto passes the
 * town through CiudadCorregida before looking it up, then takes the row's data and spelling or
 * falls back, telling each fallback in avisos. Nothing here keeps state between calls.
 */
#include "project/LugaresAntiguos.h"

#include <span>

#include "dominio/LocalizacionDeTabla.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ValoresInicio.h"
#include "dominio/ZonaClimatica.h"
#include "funbas/Parametros.h"
#include "model/RegistrosEdificio.h"

namespace lector {

namespace {

// Hand-aligned tables.
// clang-format off
constexpr std::string_view kProvincias[] = {
    "A Coruña", "Álava", "Albacete", "Alicante/Alacant", "Almería", "Asturias", "Ávila", "Badajoz",
    "Barcelona", "Burgos", "Cáceres", "Cádiz", "Cantabria", "Castellón/Castelló", "Ceuta", "Ciudad Real",
    "Córdoba", "Cuenca", "Girona", "Granada", "Guadalajara", "Guipúzcoa", "Huelva", "Huesca", "Illes Balears",
    "Jaén", "La Rioja", "Las Palmas", "León", "Lugo", "Lleida", "Madrid", "Málaga", "Melilla", "Murcia",
    "Navarra", "Ourense", "Palencia", "Pontevedra", "Salamanca", "Santa Cruz de Tenerife", "Segovia",
    "Sevilla", "Soria", "Tarragona", "Teruel", "Toledo", "Valencia/València", "Zamora", "Zaragoza",
    "Valladolid", "Vizcaya",
};
// In this and the lists that follow, a town's position is the index old projects hold, so an entry
// may not be added in the middle, removed or sorted. Misspelled names stay as they are, because
// kCorrecciones matches them letter by letter. "Otra" closes each list and comes back as a name
// like the rest: here index 8.
constexpr std::string_view kCiudades0[] = {  // A Coruña
    "Arteixo", "Carballo", "Coruña (A)", "Ferrol", "Narón", "Oleiros", "Riveira", "Santiago de Compostela",
    "Otra",
};
constexpr std::string_view kCiudades1[] = {  // Álava
    "Vitoria-Gasteiz", "Otra",
};
constexpr std::string_view kCiudades2[] = {  // Albacete
    "Albacete", "Almansa", "Hellín", "Villarrobledo", "Otra",
};
constexpr std::string_view kCiudades3[] = {  // Alicante/Alacant
    "Alcoy/Alcoi", "Alicante/Alacant", "Benidorm", "Crevillent", "Dénia", "Elche/Elx", "Elda", "Ibi",
    "Jávea/Xàbia", "Novelda", "Orihuela", "Petrer", "San Vicente del Raspeig/Sant Vicent del Raspeig",
    "Torrevieja", "Villajoyosa", "Villena", "Otra",
};
constexpr std::string_view kCiudades4[] = {  // Almería
    "Adra", "Almería", "Ejido (El)", "Roquetas del mar", "Otra",
};
constexpr std::string_view kCiudades5[] = {  // Asturias
    "Avilés", "Castrillón", "Gijón", "Langreo", "Mieres", "Oviedo", "San Martín del Rey Aurelio", "Siero",
    "Otra",
};
constexpr std::string_view kCiudades6[] = {  // Ávila
    "Ávila", "Otra",
};
constexpr std::string_view kCiudades7[] = {  // Badajoz
    "Almendralejo", "Badajoz", "Don Benito", "Mérida", "Villanueva de la Serena", "Otra",
};
// The longest list, with 34 entries. Index 9, "Cabrera d'igualada", becomes "Igualada" in
// CiudadCorregida.
constexpr std::string_view kCiudades8[] = {  // Barcelona
    "Badalona", "Barberà del Vallès", "Barcelona", "Castelldefels", "Cerdanyola del Vallès",
    "Cornellà de Llobregat", "Gavà", "Granollers", "Hospitalet de Llobregat (L')", "Cabrera d'igualada",
    "Manresa", "Masnou (El)", "Mataró", "Mollet del Vallès", "Montcada i Reixac", "Prat de Llobregat (El)",
    "Premià de Mar", "Ripollet", "Rubí", "Sabadell", "Sant Adrià de Besòs", "Sant Boi de Llobregat",
    "Sant Cugat del Vallès", "Sant Feliu de Llobregat", "Sant Joan Despí", "Sant Pere de Ribes",
    "Sant Vicenç dels Horts", "Santa Coloma de Gramenet", "Terrassa", "Vic", "Viladecans",
    "Vilafranca del Penedès", "Vilanova i la Geltrú", "Otra",
};
constexpr std::string_view kCiudades9[] = {  // Burgos
    "Aranda de Duero", "Burgos", "Miranda de Ebro", "Otra",
};
constexpr std::string_view kCiudades10[] = {  // Cáceres
    "Cáceres", "Plasencia", "Otra",
};
// Articles follow the name in brackets, as in "Línea de la Concepción (La)". No correction covers
// these, so the table is searched for them in this same form.
constexpr std::string_view kCiudades11[] = {  // Cádiz
    "Algeciras", "Arcos de la Frontera", "Barbate", "Cádiz", "Chiclana de la Frontera",
    "Jerez de la Frontera", "Línea de la Concepción (La)", "Puerto de Santa María (El)", "Puerto Real",
    "Rota", "San Fernando", "San Roque", "Sanlúcar de Barrameda", "Otra",
};
constexpr std::string_view kCiudades12[] = {  // Cantabria
    "Camargo", "Santander", "Torrelavega", "Otra",
};
constexpr std::string_view kCiudades13[] = {  // Castellón/Castelló
    "Borriana/Burriana", "Castellón de la Plana/Castellò de la Plana", "Vall d'Uixó (la)",
    "Villarreal/Vila-real", "Vinaròs", "Otra",
};
// The shortest kind of list: index 0 is the town, 1 is "Otra", and from 2 on NombreCiudadIndice
// gives "".
constexpr std::string_view kCiudades14[] = {  // Ceuta
    "Ceuta", "Otra",
};
constexpr std::string_view kCiudades15[] = {  // Ciudad Real
    "Alcázar de San Juan", "Ciudad Real", "Puertollano", "Tomelloso", "Valdepeñas", "Otra",
};
constexpr std::string_view kCiudades16[] = {  // Córdoba
    "Baena", "Cabra", "Córdoba", "Lucena", "Montilla", "Priego de Córdoba", "Puente Genil", "Otra",
};
constexpr std::string_view kCiudades17[] = {  // Cuenca
    "Cuenca", "Otra",
};
constexpr std::string_view kCiudades18[] = {  // Girona
    "Blanes", "Figueres", "Girona", "Olot", "Salt", "Otra",
};
constexpr std::string_view kCiudades19[] = {  // Granada
    "Almuñécar", "Baza", "Granada", "Guadix", "Loja", "Motril", "Otra",
};
constexpr std::string_view kCiudades20[] = {  // Guadalajara
    "Guadalajara", "Otra",
};
constexpr std::string_view kCiudades21[] = {  // Guipúzcoa
    "Arrasate/Mondragón", "Donostia-San Sebastián", "Eibar", "Errenteria", "Irun", "Otra",
};
constexpr std::string_view kCiudades22[] = {  // Huelva
    "Huelva", "Otra",
};
constexpr std::string_view kCiudades23[] = {  // Huesca
    "Huesca", "Otra",
};
constexpr std::string_view kCiudades24[] = {  // Illes Balears
    "Calvià", "Ciutadella de Menorca", "Eivissa", "Inca", "Llucmajor", "Mahón", "Manacor",
    "Palma de Mallorca", "Santa Eulalia del Río", "Otra",
};
constexpr std::string_view kCiudades25[] = {  // Jaén
    "Alcalá la Real", "Andújar", "Jaén", "Linares", "Martos", "Úbeda", "Otra",
};
constexpr std::string_view kCiudades26[] = {  // La Rioja
    "Logroño", "Otra",
};
constexpr std::string_view kCiudades27[] = {  // Las Palmas
    "Arrecife", "Arucas", "Galdar", "Ingenio", "Las Palmas de Gran Canaria", "San Bartolomé de Tirajana",
    "Santa Lucía", "Telde", "Otra",
};
constexpr std::string_view kCiudades28[] = {  // León
    "León", "Ponferrada", "San Andrés del Rabanedo", "Otra",
};
constexpr std::string_view kCiudades29[] = {  // Lugo
    "Lugo", "Otra",
};
constexpr std::string_view kCiudades30[] = {  // Lleida
    "Lleida", "Otra",
};
// The order is not a plain sort: "Colmenar Viejo" (4) stands before "Collado Villalba" (5), and
// sorting the list again would swap the towns of projects that hold those indexes.
constexpr std::string_view kCiudades31[] = {  // Madrid
    "Alcalá deBadalona", "Alcobendas", "Alcorcón", "Arganda del Rey", "Colmenar Viejo", "Collado Villalba",
    "Coslada", "Fuenlabrada", "Getafe", "Leganés", "Madrid", "Majadahonda", "Móstoles", "Parla", "Pinto",
    "Pozuelo de Alarcón", "Rivas-Vaciamadrid", "Rozas de Madrid (Las)", "San Fernando de Henares",
    "San Sebastián de los Reyes", "Torrejón de Ardoz", "Tres Cantos", "Valdemoro", "Otra",
};
constexpr std::string_view kCiudades32[] = {  // Málaga
    "Antequera", "Benalmádena", "Estepona", "Fuengirola", "Málaga", "Marbella", "Mijas",
    "Rincón de la Victoria", "Ronda", "Torremolinos", "Vélez-Málaga", "Otra",
};
constexpr std::string_view kCiudades33[] = {  // Melilla
    "Melilla", "Otra",
};
constexpr std::string_view kCiudades34[] = {  // Murcia
    "Águilas", "Alcantarilla", "Caravana de la Cruz", "Cartagena", "Cieza", "Jumilla", "Lorca",
    "Molina de Segura", "Murcia", "Torre-Pacheco", "Totana", "Yecla", "Otra",
};
constexpr std::string_view kCiudades35[] = {  // Navarra
    "Barañain", "Pamplona/Iruña", "Tudela", "Otra",
};
constexpr std::string_view kCiudades36[] = {  // Ourense
    "Ourense", "Otra",
};
constexpr std::string_view kCiudades37[] = {  // Palencia
    "Palencia", "Otra",
};
constexpr std::string_view kCiudades38[] = {  // Pontevedra
    "Cangas", "Estrada (A)", "Lalín", "Marín", "Pontevedra", "Redondela", "Vigo", "Villagarcía de Aurosa",
    "Otra",
};
constexpr std::string_view kCiudades39[] = {  // Salamanca
    "Salamanca", "Otra",
};
constexpr std::string_view kCiudades40[] = {  // Santa Cruz de Tenerife
    "Arona", "Icod de los Vinos", "Orotava (La)", "Puerto de la Cruz", "Realejos (Los)",
    "San Cristóbal de la Laguna", "Santa Cruz de Tenerife", "Tacoronte", "Otra",
};
constexpr std::string_view kCiudades41[] = {  // Segovia
    "Segovia", "Otra",
};
// Index 3, "Costa del Río", is looked up as "Coria del Río"; the old text has to stay here for
// that correction to match.
constexpr std::string_view kCiudades42[] = {  // Sevilla
    "Alcalá de Guadaíra", "Camas", "Carmona", "Costa del Río", "Dos Hermanas", "Écija", "Lebrija",
    "Mairena del Aljarafe", "Morón de la Frontera", "Palacios y Villafranca (Los)", "Rinconada (La)",
    "San Juan de Aznalfarache", "Sevilla", "Utrera", "Otra",
};
constexpr std::string_view kCiudades43[] = {  // Soria
    "Soria", "Otra",
};
constexpr std::string_view kCiudades44[] = {  // Tarragona
    "Reus", "Tarragona", "Tortosa", "Valls", "Vendrell (El)", "Otra",
};
constexpr std::string_view kCiudades45[] = {  // Teruel
    "Teruel", "Otra",
};
constexpr std::string_view kCiudades46[] = {  // Toledo
    "Talavera de la Reina", "Toledo", "Otra",
};
// Index 18, "Valencia", with this province's double name, is the same pair that ZonaClimaticaTexto
// sets when the town or province is empty.
constexpr std::string_view kCiudades47[] = {  // Valencia/València
    "Alaquàs", "Aldaia", "Algemesí", "Alzira", "Burjasot", "Carcaixent", "Catarroja", "Cullera", "Gandía",
    "Manises", "Mislata", "Oliva", "Ontinyent", "Paterna", "Quart de poblet", "Sagunto/Sagunt", "Sueca",
    "Torrent", "Valencia", "Xirivella", "Otra",
};
constexpr std::string_view kCiudades48[] = {  // Zamora
    "Zamora", "Otra",
};
constexpr std::string_view kCiudades49[] = {  // Zaragoza
    "Zaragoza", "Otra",
};
// Valladolid is province 50, after Zaragoza, out of alphabetical order; its list has to keep that
// place in kCiudades too.
constexpr std::string_view kCiudades50[] = {  // Valladolid
    "Medina del Campo", "Valladolid", "Otra",
};
constexpr std::string_view kCiudades51[] = {  // Vizcaya
    "Barakaldo", "Basauri", "Bilbao", "Durango", "Erandio", "Galdakao", "Getxo", "Leiola", "Portugalete",
    "Santurtzi", "Sestao", "Otra",
};
// Entry i belongs to kProvincias[i]. The assertion below checks only that both have 52 entries, so
// two lists swapped here would still compile and give towns of the wrong province.
constexpr std::span<const std::string_view> kCiudades[] = {
    kCiudades0, kCiudades1, kCiudades2, kCiudades3, kCiudades4, kCiudades5, kCiudades6, kCiudades7,
    kCiudades8, kCiudades9, kCiudades10, kCiudades11, kCiudades12, kCiudades13, kCiudades14, kCiudades15,
    kCiudades16, kCiudades17, kCiudades18, kCiudades19, kCiudades20, kCiudades21, kCiudades22, kCiudades23,
    kCiudades24, kCiudades25, kCiudades26, kCiudades27, kCiudades28, kCiudades29, kCiudades30, kCiudades31,
    kCiudades32, kCiudades33, kCiudades34, kCiudades35, kCiudades36, kCiudades37, kCiudades38, kCiudades39,
    kCiudades40, kCiudades41, kCiudades42, kCiudades43, kCiudades44, kCiudades45, kCiudades46, kCiudades47,
    kCiudades48, kCiudades49, kCiudades50, kCiudades51,
};

// clang-format on
static_assert(std::size(kProvincias) == NumProvinciasAntiguas && std::size(kCiudades) == NumProvinciasAntiguas);

// One spelling change, which applies only when both the province and the old town match, so a town
// of the same name in another province is left alone.
struct Correccion {
  // The province is written as in kProvincias, the old name as in its town list, and the last
  // field is what the town table is searched for.
  std::string_view provincia, antigua, tabla;
};
// Old names the town table knows by another spelling (checked against the
// table by the tests); "Cabrera d'igualada" stands where the list's order
// puts Igualada.
constexpr Correccion kCorrecciones[] = {
    {"A Coruña", "Riveira", "Ribeira"},
    {"Almería", "Roquetas del mar", "Roquetas de Mar"},
    {"Barcelona", "Cabrera d'igualada", "Igualada"},
    {"Illes Balears", "Santa Eulalia del Río", "Santa Eulària des Riu"},
    {"Las Palmas", "Santa Lucía", "Santa Lucía de Tirajana"},
    {"Madrid", "Alcalá deBadalona", "Alcalá de Henares"},
    {"Murcia", "Caravana de la Cruz", "Caravaca de la Cruz"},
    {"Pontevedra", "Villagarcía de Aurosa", "Vilagarcía de Arousa"},
    {"Sevilla", "Costa del Río", "Coria del Río"},
    {"Valencia/València", "Burjasot", "Burjassot"},
    {"Vizcaya", "Leiola", "Leioa"},
};

// The towns of a province, as a view of constant data that stays valid for the whole run. The name
// must match exactly, accents and double forms included: "Valencia" finds nothing,
// "Valencia/València" does.
std::span<const std::string_view> Lista(std::string_view provincia) {
  for (std::size_t i = 0; i < std::size(kProvincias); ++i)
    if (kProvincias[i] == provincia) return kCiudades[i];
  // An empty span makes an unknown province look like one without towns, so callers need no
  // separate case: its count is 0 and every index falls outside it.
  return {};
}

}  // namespace

std::string NombreProvinciaIndice(int indice) {
  // Both ends are checked before the array is read: 51 gives "Vizcaya", while -1 and 52 give "".
  if (indice < 0 || indice >= NumProvinciasAntiguas) return {};
  return std::string(kProvincias[indice]);
}

// Gives the name as the old list spells it. For "Madrid", index 0 is "Alcalá deBadalona" and 10 is
// "Madrid"; the correction is left to CiudadCorregida.
std::string NombreCiudadIndice(std::string_view provincia, int indice) {
  const auto lista = Lista(provincia);
  // The sign is tested first, so the conversion to an unsigned size only meets indexes from 0 up.
  if (indice < 0 || static_cast<std::size_t>(indice) >= lista.size()) return {};
  return std::string(lista[static_cast<std::size_t>(indice)]);
}

int NumCiudadesAntiguas(std::string_view provincia) { return static_cast<int>(Lista(provincia).size()); }

// The view returned points either to a constant of kCorrecciones or to the caller's own text, so
// `ciudad` must outlive the result whenever no correction applies.
std::string_view CiudadCorregida(std::string_view provincia, std::string_view ciudad) {
  for (const Correccion& c : kCorrecciones)
    if (c.provincia == provincia && c.antigua == ciudad) return c.tabla;
  return ciudad;
}

// Tries the cases in order: a province without a town, then a missing town or province, then the
// table's row, and last a town the table lacks. The second case does not return: it sets Valencia
// and goes on to the lookup, so that its climate data come from the table like any other town's.
void ZonaClimaticaTexto(Localizacion& loc, const TablasLocalidades& tablas, Avisos& avisos) {
  // A province without a town is in its capital, as a report in the same case.
  if (!loc.Provincia.empty() && loc.Ciudad.empty())
    if (const std::string aviso = CapitalSinLocalidad(loc, tablas, loc.Provincia, "El fichero"); !aviso.empty()) {
      // A non-empty text means the capital was used, and the work ends here. With an empty one the
      // code goes on, and the missing town is handled as Valencia below.
      Avisa(avisos, aviso);
      return;
    }
  if (loc.Provincia.empty() || loc.Ciudad.empty()) {
    Avisa(avisos,
          "No se ha identificado la ciudad/provincia, por favor revise esos datos. Se pone provisionalmente el "
          "edificio en Valencia");
    // Both names are replaced even if one was present, so a town without its province is lost
    // here.
    loc.Ciudad = "Valencia";
    loc.Provincia = "Valencia/València";
    // A starting altitude, which the table's row replaces below if it is found.
    loc.asnm = 23;
  }
  // The corrected name serves only for the search. loc.Ciudad keeps the file's spelling until a
  // row is found, so the messages for an unknown town quote what the user wrote: "Burjasot" is
  // searched for as "Burjassot".
  const std::string ciudad(CiudadCorregida(loc.Provincia, loc.Ciudad));
  if (const LocalidadTabla* fila = tablas.BuscaLocalidad(loc.Provincia, ciudad)) {
    // The row holds altitude and latitude as text, so both are parsed here; only the altitude also
    // goes through Truncado.
    loc.asnm = Truncado(TFunBas::NumeroDeTexto(fila->A));
    loc.latitud = TFunBas::NumeroDeTexto(fila->LAT);
    loc.zona_temperatura = ZonaDeTabla(*fila);
    loc.zona_radiante = fila->RAD;
    // The table's spelling, which the title page's lists hold.
    loc.Ciudad = fila->C;
    loc.Provincia = fila->P;
    return;
  }
  // An empty zone marks a building with no earlier climate data to keep.
  if (loc.zona_temperatura.empty()) {
    // Told before the location is changed, so that the text names the town as the file gave it.
    Avisa(avisos, "La localidad '" + loc.Ciudad + "' (" + loc.Provincia +
                      ") no está en la tabla de localidades y el edificio no tenía zona climática: se pone "
                      "provisionalmente en Valencia, zona B3. Revise la localización.");
    AplicaLocalizacionInicio(loc, &tablas);
    return;
  }
  // A Canary suffix on a town elsewhere named the Canary climate file: its own is peninsular.
  loc.zona_temperatura = ZonaDeSuTerritorio(loc.zona_temperatura, loc.Provincia);
  // Built after the zone has been adjusted to the province, so it quotes the zone the building
  // ends up with. Latitude, altitude and the names are left untouched on this path.
  Avisa(avisos, "La localidad '" + loc.Ciudad + "' (" + loc.Provincia +
                    ") no está en la tabla de localidades: se conservan la zona climática " + loc.zona_temperatura +
                    ", la latitud y la altitud que tenía el edificio. Revise la localización.");
}

}  // namespace lector
