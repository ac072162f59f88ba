/*
 * Keeps the program's help content in constant tables and looks it up by key: topics as lines of
 * text, picture names for a topic, a code year or a construction type, and the message boxes of
 * the help buttons. The button lists give the names together with a key, and the matching lookup
 * turns that key into a file name or a box. Keys are compared exactly, case and accents included,
 * and an unknown one gives an empty result instead of an error. The tables never change, so calls
 * can come in any order and the spans handed out stay valid for the whole run.
 */
#include "building/TextosAyuda.h"

#include <array>
#include <initializer_list>

namespace edificio {

namespace {

// Hand-kept texts: one line per entry.
// clang-format off
constexpr LineaAyuda kEntorno[] = {
    {"\t- Ciudad:", false},
    {" ", false},
    {"Si la ciudad/pueblo seleccionado está en el listado facilitado CTE-HE4 se tiene determinado tanto la zona climática correspondiente para el CTE-HE1 como la correspondiente zona térmica para radiación CTE-HE4. En caso contrario se seleccionará la provincia y, como ciudad/pueblo, la opción de cualquier otra localidad; a continuación se deberá indicar la altitud de la localidad sobre el nivel del mar (a.s.n.m.), a partir de la cual se estima la zona climática según el CTE-HE1, y también la zona de radiación solar según el CTE-HE4, necesaria para estimar la contribución solar mínima de agua caliente sanitaria.", true},
    {" ", false},
    {" ", false},
    {"\t- Sombras entorno:", false},
    {" ", false},
    {"Estos datos se utilizan para determinar únicamente las sombras sobre los cerramientos opacos debidas a edificios cercanos o a las irregularidades del terreno. Las sombras sobre los huecos se determinarán posteriormente.", false},
    {" ", false},
    {"La clasificación de orientaciones (determinada según la rosa de orientaciones que se presenta en la pestaña Ciudad/entorno) es:", false},
    {"\t\tOrientación Sur.   Paredes al sur ± 18º", false},
    {"\t\tOrientación Sureste.  Paredes entre 24º Sureste y -27º Sureste", false},
    {"\t\tOrientación Suroeste.  Paredes entre 24º Suroeste y -27º Suroeste", false},
    {"\t\tOrientación Este. Paredes entre 30º Este y -21º Este", false},
    {"\t\tOrientación Oeste. Paredes entre 30º Oeste y -21º Oeste", false},
    {"\t\tOrientación Norte.   Paredes al norte ± 60º", false},
    {" ", false},
    {"En cada una de dichas orientaciones se determinará la distancia (en esa orientación entre nuestro edificio y el edificio que provoca sombra) y la altura del edificio/entorno (respecto al punto más bajo de nuestro edificio). Se deberá considerar el edificio/entorno más representativo en cada orientación. Ayudarse de los planos de cartografía puede ser muy útil para medir distancias.", false},
    {" ", false},
    {"Se recomienda utilizar los planos que se pueden encontrar en la oficina virtual del Catastro: https://www.sedecatastro.gob.es", true},
};

constexpr LineaAyuda kHuecos[] = {
    {"Un grupo es un conjunto de huecos de las mismas características térmicas y dimensiones y se encuentran en una vertical", false},
    {" ", false},
    {"El estudio de las sombras sobre los huecos se realiza de forma especial, tanto las sombras debidas al propio edificio, como a edificios cercanos o incluso a las irregularidades del terreno, por lo tanto no se tienen en cuenta los datos introducidos en el apratado 'sombras entorno' dentro de la pestaña Ciudad/entorno", false},
    {" ", false},
    {"Para cada grupo de huecos en los que se puedan producir sombras se debe indicar las distancias y alturas de los obstáculos (del propio edificio, de edificios cercanos o incluso de irregularidades del terreno) en función de la orientación de dicho grupo, así:", false},
    {"        Orientado al Este. Posibles sombras sobre el Este y Sureste", false},
    {"        Orientado al Sureste. Posibles sombras sobre el Este, Sureste y Sur", false},
    {"        Orientado al Sur. Posibles sombras sobre el Sureste, Sur y Suroeste", false},
    {"        Orientado al Suroeste. Posibles sombras sobre el Oeste, Suroeste y Sur", false},
    {"        Orientado al Oeste. Posibles sombras sobre el Oeste y Suroeste", false},
    {" ", false},
    {"Tanto la distancia como la altura del objeto que produce sombra se contabiliza respecto el centro del hueco inferior del grupo.", false},
    {" ", false},
    {"El factor solar indicado es el de vidrio transparente sin tratamiento térmico, en caso de utilizar un vidrio de otras características se deberá introducir su factor solar correspondiente. (Se recuerda que el factor solar de un vidrio es la fracción de la energía que finalmente atraviesa el vidrio hacia el interior, por radiación y por convección, respecto a la radiación que incide de forma normal sobre la cara exterior del vidrio)", true},
    {" ", false},
    {"La permeabilidad del hueco es el caudal en m3/h m2 de aire que se infiltra en un hueco cuando se le somete a una diferencia de presiones de 100 Pa, dato facilitado por el fabricante de la ventana.", false},
    {" ", false},
    {"Existe un modificador general, de invierno y de verano, del factor solar y del coeficiente global de transmisión de calor (U) del hueco, que multiplica el factor solar y el valor de U de la ventana. Como posibles modificadores se facilitan las tablas de coeficientes propuestas en las normas CEN prEN13363-1 y CEN prEN ISO 10077-1, válidas mientras no se tenga un documento reconocido que los especifique. En edificios residenciales este programa, al igual que el programa oficial de calificación, contabiliza por defecto la existencia de persianas con una acción del 30%.", true},
    {" ", false},
    {"Estrictamente para el cumplimiento del CTE-HE1 mediante el método simplificado, no se debieran considerar ningún elemento que de forma manual se pueda retirar (caso de cortinas, persianas,etc). Si se deberían considerar en el método general (mediante Lider)", false},
    {" ", false},
    {"Se ha añadido la posible existencia de caja de persianas, para lo cual se debe indicar su altura, (el ancho será el del hueco), su coeficiente global de transferencia de calor, y la cantidad de aire que se infiltra por este elemento, en este caso el caudal introducido lo es en m3/hm lineal de rendija, el valor introducido debería ser el caudal medio cuando en el exterior se tiene una velocidad de 4 m/s y 0 m/s.", false},
};

constexpr LineaAyuda kMuros[] = {
    {"\t- Clasificación", false},
    {" ", false},
    {"Se clasifican en los siguientes grupos:", false},
    {"- Muros al exterior", false},
    {"- Muros a local no habitable", false},
    {"          Se deben introducir los datos para estos muros y los datos para los muros que desde el local no acondicionado dan al exterior, (los muros que desde este local no habitable den a otros edificios o al terreno no se especificarán)", false},
    {"- Muros en contacto con el terreno", false},
    {"- Muros medianera / adiabáticos", false},
    {"          Se supone que a través de estos muros no se produce transferencia de calor, su inercia si que se tiene en cuenta en la fluctuación de la temperatura del edificio. Un ejemplo es el muro que linda con otro edificio, y también el muro que linda con otra vivienda cuando se califica de forma independiente una vivienda de un edificio en bloque. Esta interpretación se mantendrá mientras no se tenga un documento reconocido que especifique dicho caso.", true},
    {"- Particiones interiores con zonas comunes no calefactadas", false},
    {"          Se trata de los cerramientos que lindan con escaleras, rellanos, pasillos, huecos de ascensor, etc…Los datos pedidos son para el rellenar mediante el procedimiento simplificado el cumplimiento del CTE-HE1 (fichas)", false},
    {" ", false},
    {"\t- Areas", false},
    {" ", false},
    {"Son los mismos datos que se introducen en el programa oficial de calificación: se toma siempre el área exterior, con la altura medida 'de suelo a suelo', y el propio programa descuenta internamente el área correspondiente a un espesor de forjado de 20 cm.", true},
    {"- Área total (m2) según cada orientación", false},
    {"- Área fuera 1º plano de fachada según cada orientación. Identifica la superficie que en algún momento del año queda en sombra por la propia geometría del edificio, al estar 'retranqueada' respecto al resto de la fachada. Otra forma de determinarla es imaginar una lámina de celofán envolviendo de forma tensa todo el edificio: es el área de muro que no tocaría dicha lámina.", true},
    {"- Área del local no habitable con el exterior. Es únicamente el área que esté en contacto con el exterior, es decir, otras áreas en contacto con otros edificios o el terreno no debe contabilizarse.", false},
    {"- Las demás áreas no requieren explicación especial", false},
    {" ", false},
    {"\t- Orientaciones.", false},
    {" ", false},
    {"Las orientaciones en que deben asignarse cada muro quedan recogidas en la rosa de vientos que se tiene en la pestaña Ciudad/entorno, y se ha explicado anteriormente", false},
    {"Para paredes a local no habitable se debe indicar la orientación de la superficie que limita nuestro local con el local no habitable de acuerdo con la anterior clasificación. (Si existiesen dos orientaciones se deberá considerar como dos superficies independientes)", false},
    {" ", false},
    {"\t- Coef. Global de transmisión de calor (U ó transmitancia)", false},
    {" ", false},
    {"La forma de obtener el coeficiente global de transferencia de calor es :", false},
    {"           U=1/(Rsi+Suma(e/landa)+Rse)", false},
    {"Donde los valores de Rsi y Rse se extraen del CTE-HE1, y que a continuación se señalan:", false},
    {"\t\tRse (ºCm2/W)\tRsi (ºCm2/W)", false},
    {"\t\tPared exterior\t0,04\t0,13", false},
    {"\t\tPared otro local\t0,13\t0,13", false},
    {"\t\tPared terreno\t----\t0,13", false},
    {"Las conductividades de las capas de material se deben tomar del documento reconocido 'Catálogo de elementos constructivos del CTE'.", true},
    {"Si existe una cámara de aire en el interior del cerramiento, en vez de su espesor y su conductividad se utiliza su resistencia térmica, de acuerdo con la siguiente tabla:", false},
    {"\t\tEspesor (mm)\t10\t20\t>=50 ", false},
    {"\t\tVerticales (ºCm2/W)\t0,15\t0,17\t0,18 ", false},
    {"Si la cámara es ligeramente ventilada (huecos al exterior entre : 500 mm2<Saberturas<=1500 mm2 por m de long. Horizontal) la resistencia térmica será la mitad de la tabla", false},
    {"Cuando tenemos un muro a un local no habitable el programa nos solicita el coeficiente global de los cerramientos de este local con el exterior. En el caso de existir un único cerramiento no existe indefinición, pero en el caso de existir varios tipos de cerramientos (incluso huecos) se deberá estimar un valor medio ponderado con las áreas de dichos coeficientes globales de transferencia de calor", false},
    {" ", false},
    {"\t- Bases de datos", false},
    {" ", false},
    {"Se facilita una estructura de base de datos de muros siguiendo el documento reconocido 'Catálogo de elementos constructivos del CTE', con un cerramiento tipo de cada subdivisión.", true},
    {"La base de datos es abierta con el fin de poder incorporar nuevas soluciones constructivas.", false},
    {"Las capas de materiales existentes se estructuran en dos archivos:", false},
    {"-\tArchivo correspondiente a los materiales utilizados por el programa oficial LIDER y referenciados en el documento reconocido 'Catálogo de elementos constructivos del CTE', clasificados por grupos de materiales. En esta base de datos se pueden añadir capas de espesores distintos a los facilitados, manteniendo sus datos térmicos característicos (conductividad, densidad, calor específico y resistencia al paso de vapor de agua relativo).", true},
    {"-\tArchivo correspondiente a datos de usuario. Para incluir una capa de material recordar que se debe introducir su espesor, conductividad, densidad, calor específico y resistencia al paso de vapor de agua relativo.", false},
};

// Repeats the layout of kMuros but with figures of its own, so the rows cannot simply be shared.
// The inner resistance is 0.1 instead of 0.13: layers adding up to 1.86 under an outside roof give
// U = 1/(0.1 + 1.86 + 0.04) = 0.5. The air-gap row is the horizontal one, where 20 mm counts as
// 0.16 and not as the 0.17 of a vertical gap. The area of an inclined covering over a flat slab is
// that of the slab, which is why the classification puts such roofs among the horizontal ones.
constexpr LineaAyuda kCubiertas[] = {
    {"\t- Clasificación", false},
    {" ", false},
    {"Se clasifican en los siguientes grupos:", false},
    {"- Cubiertas horizontales al exterior", false},
    {"     Se incluyen las cubiertas planas horizontales y las cubiertas inclinadas sobre forjado horizontal (en este caso la cámara de aire se debe considerar con un espesor correspondiente a la altura media de la cámara)", false},
    {"- Cubiertas inclinadas al exterior", false},
    {"     Se incluyen las cubiertas inclinadas sobre forjados inclinados", false},
    {"- Cubiertas a espacios no habitables", false},
    {"     Son forjados que en su parte superior dan a trasteros o similares. Los locales superiores tienen unas dimensiones considerables, (por ejemplo espesor de la cámara superior a 1 m de altura)", false},
    {"- Cubierta enterrada", false},
    {"     Son cubiertas con un determinado espesor de tierra, pueden ser cubiertas enterradas o cubiertas ajardinadas.", false},
    {"- Cubierta adiabática", false},
    {"     En general es una situación no común, ya que el local superior no pertenece a nuestro edificio y está acondicionado. Un ejemplo sería el caso de existir un restaurante en la última planta del edificio. Otro ejemplo se daría cuando se realiza la certificación independiente de una vivienda en un edificio en bloque. Esta interpretación se mantendrá mientras no se tenga un documento reconocido que especifique dicho caso.", false},
    {"- Particiones interiores con zonas comunes no calefactadas", false},
    {"     Se trata de los cerramientos que lindan con escaleras, etc…Los datos pedidos son para el cumplimiento del CTE-HE1.", false},
    {" ", false},
    {"\t- Areas", false},
    {" ", false},
    {"- Área total: es el mismo dato que se contabiliza en el programa oficial de calificación. El área no incluye nunca la superficie ocupada por los cerramientos exteriores, e incluye el área de las particiones interiores y el 50% del área ocupada por los cerramientos a otros locales no habitables.", true},
    {"- Área en sombra: es un área que se puede asegurar que siempre se tendrá en sombra, caso de existir unos m2 de captadores solares, o exista una construcción que se comporta como un toldo y produce sombra permanente.", false},
    {"     Destaquemos el caso de cubierta inclinada sobre forjado horizontal, recordemos que este tipo de cubiertas se ha incluido en cubiertas horizontales, y por tanto el área es la superficie del forjado horizontal, no el de la cubierta inclinada", false},
    {"- Área del local no habitable con el exterior. Es únicamente el área que esté en contacto con el exterior, es decir, otras áreas en contacto con otros edificios o el terreno no debe contabilizarse.", false},
    {"- Las demás áreas no requieren explicación especial", false},
    {" ", false},
    {"\t- Orientaciones.", false},
    {" ", false},
    {"Las orientaciones en que deben asignarse cada cubierta queda recogida en la rosa de vientos que se tiene en la pestaña Ciudad/entorno, y se ha explicado anteriormente", false},
    {" ", false},
    {"\t- Coef. Global de transmisión de calor.", false},
    {" ", false},
    {"La forma de obtener el coeficiente global de transferencia de calor es :", false},
    {"           U=1/(Rsi+Suma(e/landa)+Rse)", false},
    {"Donde los valores de Rsi y Rse se extraen del CTE-HE1, y que a continuación se señalan:", false},
    {"\t\t\t\tRse (ºCm2/W)\tRsi (ºCm2/W)", false},
    {"\t\tCubierta exterior\t0,04\t0,1 ", false},
    {"\t\tCubierta otro local\t0,1\t0,1 ", false},
    {"Las conductividades de las capas de material se deben tomar del documento reconocido 'Catálogo de elementos constructivos del CTE'.", true},
    {"Si existe una cámara de aire en el interior del cerramiento, en vez de su espesor y su conductividad se utiliza su resistencia térmica, de acuerdo con la siguiente tabla: ", false},
    {"\t\tEspesor (mm)\t10\t20\t>=50", false},
    {"\t\tHorizontal (ºCm2/W)\t0,15\t0,16\t0,16", false},
    {"Si la cámara es ligeramente ventilada (huecos al exterior entre : 500 mm2<Saberturas<=1500 mm2) la resistencia térmica será la mitad de la tabla", false},
    {"Como en el caso de muros cuando tenemos una cubierta a un local no acondicionado el coeficiente global de transferencia de calor de dicho local al exterior se estima mediante su media ponderada con las áreas", false},
};

// Here the resistance and air-gap tables are lined up with runs of blanks mixed with tabs, so a
// label that grows or shrinks needs its blanks adjusted. The inner resistance is 0.17: layers
// adding up to 1.79 over outside air give U = 1/(0.17 + 1.79 + 0.04) = 0.5. The sentence on
// slightly ventilated gaps is split over two rows, the second starting with a blank; the two must
// stay adjacent and in this order to read as one.
constexpr LineaAyuda kSuelos[] = {
    {"\t- Clasificación", false},
    {" ", false},
    {"Se clasifican en los siguientes grupos:", false},
    {"- Suelos al terreno", false},
    {"      El perímetro solicitado es el que da al exterior, (no todo el perímetro del suelo).", false},
    {"- Suelo al exterior", false},
    {"- Suelo a espacios no habitables", false},
    {"      Es el caso típico de garajes. Respecto al local no habitable únicamente hay que indicar la superficie que da al exterior, (no hay que considerar los que dan al terreno u a otro local), por lo que en la mayoría de los casos no hay que definir dicha superficie de local no habitable en contacto con el exterior.", false},
    {"- Suelo a vacío sanitario", false},
    {"      Se debe indicar igualmente el perímetro al exterior, (puede no coincidir con todo el perímetro del suelo)", false},
    {"- Suelo adiabático ", false},
    {"      En este caso el local inferior no pertenece a nuestro edificio y está acondicionado. Un ejemplo sería el caso de existir un terciario (por ejemplo un restaurante) en la planta baja del edificio. Otro ejemplo se daría cuando se realiza la calificación independiente de una vivienda en un edificio en bloque. Esta interpretación se mantendrá mientras no se tenga un documento reconocido que especifique dicho caso.", false},
    {"- Particiones interiores con zonas comunes no calefactadas ", false},
    {"      Se trata de los cerramientos que lindan con escaleras, etc…Los datos pedidos son para el cumplimiento del CTE-HE1", false},
    {" ", false},
    {"\t- Areas", false},
    {" ", false},
    {"- Área : es el mismo dato que se contabiliza en el programa oficial de calificación. El área no incluye nunca la superficie ocupada por los cerramientos exteriores, e incluye el área de las particiones interiores y el 50% del área ocupada por los cerramientos a otros locales.", true},
    {"- Área del local no habitable con el exterior. Es únicamente el área que esté en contacto con el exterior, es decir, otras áreas en contacto con otros edificios o el terreno no debe contabilizarse.", false},
    {"- Las demás áreas no requieren explicación especial", false},
    {" ", false},
    {"\t- Coef. Global de transmisión de calor.", false},
    {" ", false},
    {"La forma de obtener el coeficiente global de transferencia de calor es :", false},
    {"           U=1/(Rsi+Suma(e/landa)+Rse)", false},
    {"Donde los valores de Rsi y Rse se extraen del CTE-HE1, y que a continuación se señalan:", false},
    {"                                     Rse (ºCm2/W)\tRsi (ºCm2/W)", false},
    {"      Suelo exterior\t                                0,04\t0,17 ", false},
    {"      Suelo otro local, Suelo vacío sanitario\t0,17\t0,17 ", false},
    {"      Suelo terreno\t                                ----\t0,17  ", false},
    {"Las conductividades de las capas de material se deben tomar del documento reconocido 'Catálogo de elementos constructivos del CTE'.", true},
    {"Si existe una cámara de aire en el interior del cerramiento, en vez de su espesor y su conductividad se utiliza su resistencia térmica, de acuerdo con la siguiente tabla:", false},
    {"            Espesor (mm)          \t10\t20\t>=50 ", false},
    {"            Horizontal (ºCm2/W)\t0,15\t0,16\t0,16  ", false},
    {"Si la cámara es ligeramente ventilada (huecos al exterior entre :", false},
    {" 500 mm2<Saberturas<=1500 mm2) la resistencia térmica será la mitad de la tabla ", false},
    {"\tComo en el caso de muros cuando tenemos un suelo a un local no acondicionado el coeficiente global de transferencia de calor de dicho local al exterior se estima mediante su media ponderada con las áreas", false},
};

// Total volume and renewals depend on each other in this text: the volume is habitable floor times
// the height between slabs, slab thickness included, and the renewals divide the hourly air by
// that volume. With 100 m2, 3 m and 150 m3/h the volume is 300 m3 and the result 0.5; using the
// clear height of 2.8 m would give about 0.54 for the same air. The humidity classes at the end
// are also told in the box of BitBtn7, so a change to the classes concerns both places.
constexpr LineaAyuda kGlobal[] = {
    {"\t- Local habitable acondicionado/Local no habitable", false},
    {" ", false},
    {"Mientras no exista un documento reconocido que desarrolle este punto de forma precisa, se proponen, tanto para este programa como para el programa oficial de calificación, las definiciones del CTE-HE1, Apéndice A, Terminología, Recintos:", true},
    {"- Garajes, cajas de ascensor, trasteros, cuartos de instalaciones,y similares", false},
    {"       Locales no habitables (Se suponen que llegan a una temperatura proporcional entre la exterior e interior de confort)", false},
    {"- Escaleras, portales de entrada, pasillos, rellanos escaleras,etc.", false},
    {"       Locales habitables en los que no se definen sistemas de acondicionamiento (Se suponen que prácticamente están a temperatura de confort, o muy cercana, y en la calificación se consideran abastecidos por el sistema por defecto)", false},
    {"- Cocinas, cuartos de baño,y similares ", false},
    {"       Locales habitables, en los que si definen equipos/sistemas están acondicionados por estos, en caso de no definirse se asume que se acondicionan mediante el sistema por defecto. (Se suponen a la temperatura de confort)", false},
    {"- Armarios,y similares.", false},
    {"       Zonas que pertenecen a los locales en que se encuentran.", false},
    {" ", false},
    {"\t- Volumen total ", false},
    {" ", false},
    {"Volumen que incluye el espacio de los recintos habitables destinados al uso de personas. En general, corresponde a los recintos de viviendas y zonas comunes de circulación en el interior de los edificios. El procedimiento lo calcula a partir del dato de superficie úitl habitable, multiplicándolo por la altura entre forjados de la planta tipo del edificio", false},
    {" ", false},
    {"\t- Suelo habitable ", false},
    {" ", false},
    {"Es la superficie útil de los recintos habitables destinados al uso de personas cuya densidad de ocupación y tiempo de estancia exigen unas condiciones acústicas, térmicas y de salubridad adecuadas. En general, corresponde a los recintos de viviendas y zonas comunes de circulación en el interior de los edificios", false},
    {" ", false},
    {"\t- Suelo acondicionado en calefacción", false},
    {" ", false},
    {"En Talvo se considerará que dichos locales se acondicionan en calefacción con el equipo declarado. Como en el caso de 'suelo habitable' en dicha superficie no se considera el ocupado por cerramientos exteriores o a locales no acondicionados, y si que se incluyen las superficies ocupadas por las particiones interiores. Se encuentra en Talvo dentro de la pestaña equipos", false},
    {" ", false},
    {"\t- Suelo acondicionado en refrigeración", false},
    {" ", false},
    {"En Talvo se considerará que dichos locales se acondicionan en refrigeración con el equipo declarado. Como en el caso de 'suelo habitable' en dicha superficie no se considera el ocupado por cerramientos exteriores o a locales no acondicionados, y si que se incluyen las superficies ocupadas por las particiones interiores. Se encuentra en Talvo dentro de la pestaña equipos", false},
    {" ", false},
    {"\t- Nº de renovaciones/hora", false},
    {" ", false},
    {"Es el número de veces que se renueva el aire del local con aire exterior en cada hora. El caudal de aire exterior deberá cumplir el CTE-HS3, por lo que este marcará un valor mínimo y se propone que se utilice este. Si tenemos una renovación mayor eso provocará un mayor consumo de energía y una peor calificación (aunque evidentemente una mayor calidad de aire interior).", false},
    {"Para seguir el criterio del programa oficial de calificación, el nº de renovaciones/hora solicitado o calculado es el volumen de aire exterior introducido en una hora dividido por el volumen total, que incluye el volumen ocupado por los forjados y las particiones interiores.", true},
    {"No es exactamente lo que habitualmente se denomina nº de renovaciones de una instalación de climatización, pero mantiene este programa coherente con el programa oficial de calificación.", true},
    {"Para estimar la energía térmica transferida por ventilación se considera un espesor de forjado de 20 cm, en este programa al igual que en el programa oficial de calificación.", true},
    {"Se encuentra en la pestaña Global.", false},
    {" ", false},
    {"\t- Clase higrométrica", false},
    {" ", false},
    {"La clasificación de clase higrométrica viene dada en norma EN ISO 13788:2002", false},
    {"a) Clase 5: espacios en los que se prevea una gran producción de humedad, tales como lavanderías y piscinas;", false},
    {"b) Clase 4: espacios en los que se prevea una alta producción de humedad, tales como cocinas industriales, restaurantes, pabellones deportivos, duchas colectivas u otros de uso similar;", false},
    {"c) Clase 3: espacios en los que no se prevea una alta producción de humedad. Se incluyen en esta categoría todos los espacios de edificios residenciales y el resto de los espacios no indicados anteriormente.", false},
    {"Por lo tanto en edificios residenciales se considerará siempre como clase3, excepto la posibilidad de que se incluya una piscina cubierta (clase 5). Únicamente se utiliza para el cumplimiento del CTE-HE1. Se encuentra en la pestaña Global.", false},
};

// The closing recipe is text for the reader; no estimate is computed here. Worked through with
// 1200 m3, 400 m2 habitable, 100 m2 of floor and 480 m2 of walls, all outside: mean height
// 1200/400 = 3 m, storeys (1200/100)/3 = 4, clear height 2.8 m, floor perimeter 4 x 10 = 40 m,
// wall perimeter 480/3 = 160 m, pillars 40/4 - 4 + 1 = 7. Inner slab fronts are then 160 - 40 =
// 120 m, and corners 4 x 1 x 2.8 x 4 = 44.8 m. The "1/2" after the floor area is an exponent, a
// square root.
constexpr LineaAyuda kPuentes[] = {
    {"\t- Clasificación:", false},
    {" ", false},
    {"Los puentes térmicos se pueden agrupar en:", false},
    {"-\tPuentes térmicos no integrados", false},
    {"\ti.\tEncuentros horizontales fachada", false},
    {"\t\t1.\tForjados", false},
    {"\t\t2.\tCubiertas", false},
    {"\t\t3.\tSuelo exterior", false},
    {"\tii.\tPuentes verticales fachada", false},
    {"\t\t1.\tEsquina saliente", false},
    {"\t\t2.\tEsquina entrante", false},
    {"\tiii.\tTerreno", false},
    {"-\tPuentes térmicos integrados", false},
    {"\ti.\tPilares (en muros exteriores y que no coincidan con esquinas, ya que estos serían puentes verticales fachada de esquina saliente/entrante)", false},
    {"\tii.\tContornos de huecos", false},
    {"\tiii.\tCaja de persianas", false},
    {" ", false},
    {"\t- Coeficiente lineal de pérdidas:", false},
    {" ", false},
    {"- Los valores de algunos tipos de puentes térmicos se pueden consultar en el documento reconocido 'Catálogo de elementos constructivos del CTE'.", true},
    {"- Este coeficiente lineal se puede introducir de forma detallada para cada tipo concreto de puente térmico, un valor por tipo para todo el edificio (al igual que el programa oficial de calificación); el valor de la caja de persianas se introduce en la definición del hueco.", true},
    {"- Se pueden asumir los valores por defecto del programa oficial de calificación.", true},
    {"- Se puede 'asignar' una parametrización global a los puentes no integrados y a los integrados (pilares y huecos); los valores adoptados se pueden consultar para cada zona climática.", true},
    {"- En Talvo no se tiene definida la geometría del edificio, por lo tanto se desconoce el número de esquinas salientes y entrantes, no obstante se puede asumir:", false},
    {"-\tEn un edificio existen 4 esquinas salientes, un mayor número de esquinas salientes necesariamente también tendrá su correspondiente esquina entrante", false},
    {"-\tEl valor de pérdidas lineales de esquinas entrantes es del mismo orden pero cambiado de signo respecto al de esquinas salientes, por lo tanto la existencia de más de 4 esquinas salientes puede considerarse 'compensada' y el valor del coeficiente lineal de esquina entrante igual y de signo contrario al de esquina saliente.", false},
    {" ", false},
    {"\t- Longitud de los puentes térmicos:", false},
    {" ", false},
    {"-\tPuentes térmicos no integrados. Se estiman en función de las superficies definidas", false},
    {"-\tPuentes térmicos integrados.", false},
    {"\ti.\tHuecos. Son conocidas las dimensiones del hueco, por lo tanto es dato la longitud del puente térmico (perímetro del hueco)", false},
    {"\tii.\tPilares. Existen dos posibilidades:", false},
    {"\t\t1.\tSe facilita como dato", false},
    {"\t\t2.\tSe estima en función de las superficies definidas, asumiendo una distancia entre pilares de 4 m.", false},
    {"\tiii.\tCaja de persianas. Se define la altura de la caja, siendo su anchura igual al hueco, por lo que se tiene la longitud del puente térmico.", false},
    {" ", false},
    {"Proceso de 'estimación' de dimensiones representativas del edificio", false},
    {" ", false},
    {"El programa Talvo no parte de una definición geométrica en 3D del edificio, por lo que se deben estimar diferentes superficies (caso de forjados internos) y longitudes de puentes térmicos, en base a los datos facilitados. (Se ha comprobado que el ajuste resultante es aceptable, y por lo tanto no se considera necesario una mayor definición geométrica del edificio).", false},
    {"El proceso seguido para estimar dichas superficies/longitudes se explica a continuación:", false},
    {"\tAltura media global = Volumen total/Superficie habitable", false},
    {"\tNº alturas = (Volumen/Suelo) / Altura media global", false},
    {"\tAltura media = Altura media global - 0,2 m.", false},
    {"\tRelación pared interior/Pared exterior = Altura media/ Altura media global", false},
    {"\tPerímetro suelos= 4*(Suma Área suelos)1/2", false},
    {"\tPerímetro paredes = (Suma Paredes) / Altura media global", false},
    {"\tPerímetro paredes ext = (Suma Paredes ext) / Altura media global", false},
    {"\tPerímetro paredes adia = (Suma Paredes adia) / Altura media global", false},
    {"\tNº Pilares = Perimetro suelos/4 -4+1", false},
    {"\tAltura total = Altura media global * Nº alturas", false},
    {"\tPorcentajeParedesExt(Ori)= (Suma Paredes ext(Ori))/( Suma Paredes ext totales)", false},
    {"\tÁrea forjados internos = Superficie habitable - (Suma Área suelos)", false},
    {" ", false},
    {"\tLongTotalPilares(Ori)= Nº Pilares*PorcentajeParedesExt(Ori)*AlturaMedia*NºAlturas ", false},
    {"\tLongitud encuentros verticales esquina saliente = ", false},
    {"\t\t= 4*(Perímetro paredes/Perímetro paredes ext)*AlturaMedia*NºAlturas  ", false},
    {"\tLongitud encuentros horizontales forjados internos=Perímetro paredes-Perímetro suelos  ", false},
    {"\tLongitud encuentros terreno = Perímetro suelos terreno ", false},
    {"\tLongitud encuentros horizontales cubiertas = Perímetro techos   ", false},
    {" ", false},
    {"Finalmente todos estos valores son ponderados respecto a la superficie adiabática respecto a la superficie total respectiva (paredes, techos, suelos,etc.)", false},
};
// clang-format on

struct Pieza {
  // A view, so the characters must live until Compone has copied them. The literals and the two
  // shared constants used below do, but a temporary string built in an earlier statement would
  // not.
  std::string_view texto;
  // Must not be negative: the cast in Compone would turn -1 into the largest size_t and append
  // would throw std::length_error. The last piece of a text uses 0, which leaves no blanks at its
  // end.
  int blancos;  // blanks after the piece
};

// Joins the pieces in order, each followed by its own run of blanks, so {"a", 2}, {"b", 0} gives
// "a", two blanks and "b". No line break is added: blanks are the only thing put between two
// pieces, and changing one count shifts everything after it. The result is a new string that owns
// its text, which lets callers pass pieces that exist only during the call.
std::string Compone(std::initializer_list<Pieza> piezas) {
  std::string s;
  for (const Pieza& p : piezas) {
    s += p.texto;
    // The count comes first and the character second. Swapped, the call would still compile, since
    // both convert to each other, and would append 32 copies of an unrelated character.
    s.append(static_cast<std::size_t>(p.blancos), ' ');
  }
  return s;
}

// Shared by the shading procedures of BitBtn34 and BitBtn33, so an edit changes both boxes. It
// ends in a colon because the two numbered priorities must follow it as the next pieces. The
// compiler joins adjacent literals without adding anything, so the blank before a closing quote is
// what keeps two words apart.
constexpr std::string_view kObstaculoB =
    "B Para cada orientación señalada en el esquema, localizar el obstáculo remoto susceptible de ocasionar sombra en "
    "los huecos según este orden de prioridad:";
// Closing note of the same two procedures, placed last in both with no blanks after it. It speaks
// of obstacles and openings in general terms so that it suits the building-wide procedure as well
// as the one for a group of openings.
constexpr std::string_view kNota =
    "nota: El dibujo es orientativo en cuanto a los obstáculos remotos representados, el usuario debe modelizar para "
    "cada orientación los obstáculos remotos/propio edificio susceptibles de generar sombras sobre los huecos objeto "
    "de "
    "estudio en su caso concreto";

// Names of the buttons that open a text box, in the order of the branches of CajaDeAyuda. The two
// have to be kept in step: a name listed here without a branch would get an empty box, and a
// branch without a name here would not be reachable through BotonesCajaAyuda. The size is written
// out, so a surplus name fails to compile, but a removed one leaves an empty view at the end
// unless the 13 is lowered as well.
constexpr std::array<std::string_view, 13> kBotones = {"BitBtn48", "BitBtn59", "BitBtn1",  "BitBtn7",  "BitBtn5",
                                                       "BitBtn34", "BitBtn8",  "BitBtn16", "BitBtn17", "BitBtn6",
                                                       "BitBtn68", "BitBtn35", "BitBtn33"};

// One row of the topic-to-picture table. Keeping the topic between button and file lets several
// buttons share a picture: BitBtn41, BitBtn42 and BitBtn43 all carry "Nivel estanqueidad", and its
// file name is written once.
struct TemaImagen {
  // Compared byte for byte with the key in kBotonesTema, so blanks and capitals count: "Factor
  // Solar 1" matches and "Factor solar 1" does not. Topics are unique in the table; with a
  // repeated one the first row would win.
  std::string_view tema;
  std::string_view imagen;
};
// clang-format off
constexpr TemaImagen kTemasImagen[] = {
    {"ConceptoGrupo", "Concepto de grupo.bmp"},   {"Techo ventilado", "CubiertaOtro.bmp"},
    {"CubiertaIncli", "Techo_Inclinado.bmp"},     {"Profundidad suelo", "SueloTerreno.bmp"},
    {"Muro Area variable", "1Planofachada.bmp"},  {"Profundidad muro", "MuroTerreno.bmp"},
    {"Factor Solar 1", "Factor_Solar1.bmp"},      {"Factor Solar 2", "Factor_Solar2.bmp"},
    {"Toldos", "Toldos.bmp"},                     {"Suelo no acondicionado", "SueloOtro.bmp"},
    {"Cubierta Hz", "CubiertaHz.bmp"},            {"Suelo al exterior", "suelo_al_exterior.bmp"},
    {"Nivel estanqueidad", "Nivel_estanqueidad.bmp"}, {"Renovaciones", "Renovaciones_hora.bmp"},
    {"Persianas", "Persianas.bmp"},
};
// Each key here has a row in kTemasImagen: the seventeen buttons use its fifteen topics, one of
// them three times. A new button may reuse a topic, but a new topic also needs its picture row,
// otherwise ImagenDeTema answers with an empty name. The button names do not overlap with those in
// kBotonesAno or kBotones, so a button has one kind of help.
constexpr BotonImagen kBotonesTema[] = {
    {"BitBtn4", "ConceptoGrupo"},      {"BitBtn22", "Techo ventilado"},     {"BitBtn58", "CubiertaIncli"},
    {"BitBtn19", "Profundidad suelo"}, {"BitBtn10", "Muro Area variable"},  {"BitBtn21", "Profundidad muro"},
    {"BitBtn24", "Factor Solar 1"},    {"BitBtn29", "Factor Solar 2"},      {"BitBtn2", "Toldos"},
    {"BitBtn27", "Suelo no acondicionado"}, {"BitBtn23", "Cubierta Hz"},    {"BitBtn18", "Suelo al exterior"},
    {"BitBtn41", "Nivel estanqueidad"}, {"BitBtn42", "Nivel estanqueidad"}, {"BitBtn43", "Nivel estanqueidad"},
    {"BitBtn60", "Renovaciones"},      {"BitBtn38", "Persianas"},
};
// The key is the code year as text, while ImagenDeAnoCodigo takes a number, so whoever joins the
// two has to convert it. The four years used here are exactly the cases of that switch; another
// year would need a case there before its button could show a picture.
constexpr BotonImagen kBotonesAno[] = {
    {"BitBtn15", "2019"}, {"BitBtn52", "2019"}, {"BitBtn12", "2019"}, {"BitBtn37", "2019"}, {"BitBtn14", "2019"},
    {"BitBtn50", "2013"}, {"BitBtn9", "2013"},  {"BitBtn53", "2013"}, {"BitBtn56", "2013"},
    {"BitBtn57", "1979"}, {"BitBtn61", "1979"}, {"BitBtn62", "1979"},
    {"BitBtn55", "2000"}, {"BitBtn54", "2000"}, {"BitBtn51", "2000"},
};
// clang-format on

}  // namespace

// The span covers the static table itself, not a copy, so it costs nothing to call and stays valid
// after the call. Pass the key of a row on to ImagenDeTema to get the file name.
std::span<const BotonImagen> BotonesTemaImagen() { return kBotonesTema; }

// Linear search over the topic table, which is short enough not to need an index. "Techo
// ventilado", the key of BitBtn22, is found in the second row and gives CubiertaOtro.bmp. What
// comes back is a bare file name without a folder, so the caller has to place it.
std::string_view ImagenDeTema(std::string_view tema) {
  for (const TemaImagen& t : kTemasImagen)
    if (t.tema == tema) return t.imagen;
  // A default string_view: size zero and a null data pointer. Test it with empty() before handing
  // data() to something that expects a C string.
  return {};
}

// Separate from BotonesTemaImagen because the key has another meaning: these go to
// ImagenDeAnoCodigo, and a year passed to ImagenDeTema would match no topic.
std::span<const BotonImagen> BotonesAnoCodigo() { return kBotonesAno; }

// Matches exact years and does no range search: 2013 gives Construccion_2013.bmp, but 2010 or 2015
// falls to the default and gives an empty name. A caller holding the year of a building rather
// than one of these four keys has to map it to a key first.
std::string_view ImagenDeAnoCodigo(int ano) {
  switch (ano) {
    case 2019: return "UCTE.bmp";
    case 2013: return "Construccion_2013.bmp";
    case 1979: return "NBECT79.bmp";
    case 2000: return "Construccion_Antigua.bmp";
    default: return {};
  }
}

// Picks a picture by page and position in the list: 0 is the outside construction, 1 the inside
// one and 2 the one against the ground, in the same order for walls, roofs and floors. So
// ("Cubiertas", 1) gives CUBIERTA_INTERIOR.bmp. A list on the page that is reordered, or gains an
// item in the middle, needs the same change in the three arrays.
std::string_view ImagenDeTipologia(std::string_view pagina, int item) {
  static constexpr std::string_view kMuro[] = {"MURO_EXTERIOR.bmp", "MURO_INTERIOR.bmp", "MURO_TERRENO.bmp"};
  static constexpr std::string_view kCubierta[] = {"CUBIERTA_EXTERIOR.bmp", "CUBIERTA_INTERIOR.bmp",
                                                   "CUBIERTA_TERRENO.bmp"};
  static constexpr std::string_view kSuelo[] = {"SUELO_EXTERIOR.bmp", "SUELO_INTERIOR.bmp", "SUELO_TERRENO.bmp"};
  // Guards the three index operations below, each on an array of three names. It also absorbs the
  // -1 that list controls commonly use for no selection. Growing one array means this limit no
  // longer fits all of them.
  if (item < 0 || item > 2) return {};
  if (pagina == "Muros") return kMuro[item];
  if (pagina == "Cubiertas") return kCubierta[item];
  if (pagina == "Suelos") return kSuelo[item];
  return {};
}

// Chooses the table for a help topic. The arrays have different lengths, and returning them as a
// span carries the length along, so rows can be added to a table without touching this function. A
// new topic needs both its array and a line here. The rows are passed on as they stand, flag
// included, and how they are laid out is left to the caller.
std::span<const LineaAyuda> TemaAyuda(std::string_view tema) {
  if (tema == "Entorno") return kEntorno;
  if (tema == "Huecos") return kHuecos;
  if (tema == "Muros") return kMuros;
  if (tema == "Cubiertas") return kCubiertas;
  if (tema == "Suelos") return kSuelos;
  if (tema == "Global") return kGlobal;
  // The one key with a blank and an accented letter. The comparison is on bytes, so the caller's
  // text must use the same encoding and the same form of the accent as this source; "Puentes
  // Termicos" falls through to the empty span.
  if (tema == "Puentes Térmicos") return kPuentes;
  // An empty span, so a caller that loops over the lines simply shows none and needs no special
  // case for an unknown topic.
  return {};
}

// Lets the caller attach one handler to all these buttons and ask CajaDeAyuda for the content when
// one is pressed, without a list of names of its own.
std::span<const std::string_view> BotonesCajaAyuda() { return kBotones; }

// Builds the box on demand from the button's name: the name itself, then the title, then the text.
// Some texts are plain literals and others come out of Compone as a temporary string, so the text
// member of CajaAyuda has to own its characters; a view there would be left dangling on return.
// The tests are independent and the names distinct, so the order of the branches affects nothing
// but how they compare with kBotones.
CajaAyuda CajaDeAyuda(std::string_view boton) {
  if (boton == "BitBtn48")
    return {
        boton, "Aclaración",
        "Se puede certificar: 1 vivienda unifamiliar; 1 edificio en bloque; 1 piso dentro de un bloque (hay que "
        "introducir datos de lo que corresponda). Y las instalaciones pueden ser:  individuales  ó  centralizada (hay "
        "que introducir datos de lo que corrresponda)"};
  if (boton == "BitBtn59")
    return {
        // The volume explained here takes the height from floor to floor: 100 m2 with 3 m between
        // floors is 300 m3. It agrees with the total volume in kGlobal, and the renewals in the
        // box of BitBtn5 divide by it, so the three texts need the same definition.
        boton, "Aclaración",
        "Volumen total de los espacios habitables (contabilizado desde el exterior). De forma exacta, y para "
        "realizarlo igual que en el programa LIDER, será la superficie por la altura, contabilizando: las longitudes "
        "en planta se deberán tomar desde el interior, y la altura considerada será la correspondiente 'entre "
        "suelos', es decir, contabilizando el espesor de los forjados"};
  if (boton == "BitBtn1")
    return {
        // Covers the same ground as the habitable-floor paragraph in kGlobal, in a shorter
        // wording. They are separate literals, so a correction to the definition has to be made in
        // each.
        boton, "Aclaración",
        "Superficie habitable: Recinto interior destinado al uso de personas cuya densidad de ocupación y tiempo de "
        "estancia exigen unas condiciones acústicas, térmicas y de salubridad adecuadas. En general : viviendas y "
        "zonas comunes de circulación en el interior de los edificios"};
  if (boton == "BitBtn7")
    return {
        // The lettered classes are separate pieces because Compone sets the blanks between them: 2
        // after the heading, 3 after class 5 and 4 after class 4. Class 3 closes the text with 0.
        // An added class goes before it or takes over its 0.
        boton, "Clase de higrometría",
        Compone({{"Clasificación según norma EN ISO 13788:2016", 2},
                 {"a) Clase 5. espacios en los que se prevea una gran producción de humedad, tales como lavanderías "
                  "y piscinas",
                  3},
                 {"b) Clase 4. espacios en los que se prevea una alta producción de humedad, tales como cocinas "
                  "industriales, restaurantes, pabellones deportivos, duchas colectivas u otros de uso similar",
                  4},
                 {"c) Clase 3. espacios en los que no se prevea una alta producción de humedad. Se incluyen en esta "
                  "categoría todos los espacios de edificios residenciales y el resto de los espacios no indicados "
                  "anteriormente.",
                  0}})};
  // The ratio told to the user is the one RenovacionesIDA computes for a tertiary building: 150
  // m3/h in 300 m3 is 0.5 renewals per hour. The volume meant is the total one, slabs included.
  if (boton == "BitBtn5")
    return {boton, "Aclaración",
            "El nº de renovaciones a introducir es directamente el caudal de aire en una hora (m3/h) dividido por el "
            "volumen total (m3)"};
  // Shading on the building as a whole. D and H are capitals here and refer to the building, while
  // the procedure of BitBtn33 uses small d and h measured from the openings; the letters must not
  // be mixed when text is moved between the two. The pieces have to stay in this order:
  // kObstaculoB announces the two priorities that follow it, and step C announces the two
  // parameters.
  if (boton == "BitBtn34")
    return {boton, "Procedimiento",
            Compone({{"A Trazar el centro hipotético del edificio objeto de estudio y situar las orientaciones según "
                      "figura 3.1 del CTE HE1 ",
                      77},
                     {kObstaculoB, 17},
                     {"1-\tel objeto más alto", 222},
                     {"2-\ta igualdad de alturas el más cercano a la bisectriz", 164},
                     {"C Para cada obstáculo hay que definir dos parámetros:", 179},
                     {"D- distancia horizontal entre el edificio y el obstáculo/propio edificio", 152},
                     {"H- altura del obstáculo respecto al edificio (ver figura)", 416},
                     {kNota, 0}})};
  // This box and the next two explain the same idea for walls, roofs and floors. They are written
  // out separately because only the wall text adds the case of party walls with other buildings,
  // which the simulation treats as adiabatic.
  if (boton == "BitBtn8")
    return {
        boton, "Muros adiabáticos",
        "Los muros adiabáticos son aquellos que separan espacios entre los que no hay intercambio de calor. En la "
        "simulación, los muros que lindan con otros edificios, es decir, las medianeras, se consideran adiabáticas"};
  if (boton == "BitBtn16")
    return {boton, "Cubiertas adiabáticas",
            "Las cubiertas adiabáticas son aquellas que separan espacios entre los que no hay intercambio de calor."};
  if (boton == "BitBtn17")
    return {boton, "Suelos adiabáticos",
            "Los suelos adiabáticos son aquellas que separan espacios entre los que no hay intercambio de calor."};
  // Tells the user to leave corners out of the pillar length. Corners have an entry of their own
  // among the twelve lengths of the thermal-bridge page, so counting them here too would count
  // their losses twice.
  if (boton == "BitBtn6")
    return {boton, "Longitud de pilares",
            "Se introduce la longitud de pilares en las fachadas exteriores (no contabilizar esquinas, está en otro "
            "item)."};
  if (boton == "BitBtn68")
    return {
        // The title carries the method and the text the assumptions, so the two have to be read
        // and changed together. The 0.06 is quoted for the reader; this code does not calculate
        // with it, and a new value in the calculation would not reach this sentence by itself.
        boton, "El valor de U hueco se estima mediante UNE EN ISO 10077",
        "El valor de FIp =0 (contemplado en puentes térmicos) y el valor de Fiv se toma el especificado en la norma, "
        "no obstante si el cristal es 'otro' o el marco es 'otro' se asume un valor medio de 0.06"};
  // Warns about the shading modifiers that kHuecos describes as factors on the opening's values.
  // The advice not to go below 0,5 follows from that use: a modifier of 0.5 already halves the
  // solar gain, and 0.3 would leave less than a third of it. It is advice only; no limit is
  // enforced by this function.
  if (boton == "BitBtn35")
    return {boton, "ATENCIÓN",
            Compone({{"Se recuerda que en certificación para edificios residenciales (obligatoriamente en todos los "
                      "programas) se supone automáticamente la existencia de persianas que están activas un 30% de la "
                      "forma más óptima según la estación del año.",
                      134},
                     {"Estas casillas no deberían en ningún caso (a opinión de los autores) ser inferior al 0,5. Y "
                      "deberían utilizarse para elementos que se asegure su acción automáticamente, (elementos móviles "
                      "que dependan del factor humano no deberían considerarse).",
                      98},
                     {"Los valores que se adjuntan en las tablas (prEN 13363-1 y prEN ISO 10077-1) supone una acción "
                      "efectiva del elemento añadido del 100%",
                      0}})};
  // Same skeleton as the procedure of BitBtn34, but seen from the lowest opening of a group. The
  // height h counts from the centre of that opening: with level ground, an obstacle 12 m high and
  // an opening centred at 1.5 m give h = 10.5 m. It also has a step D for the distance s between
  // window centres, which the building-wide version has no use for. Three of its blank counts, 17,
  // 222 and 164, repeat those of the other box for the pieces they share.
  if (boton == "BitBtn33")
    return {boton, "Procedimiento",
            Compone({{"A Trazar desde el centro del hueco más bajo las orientaciones correspondientes según figura 3.1 "
                      "del CTE HE1 ",
                      82},
                     {kObstaculoB, 17},
                     {"1-\tel objeto más alto", 222},
                     {"2-\ta igualdad de alturas el más cercano a la bisectriz", 164},
                     {"C Para cada obstáculo hay que definir dos parámetros:", 179},
                     {"d- distancia horizontal entre la vertical de huecos y el obstáculo/propio edificio", 134},
                     {"h- altura del obstáculo/propio edificio respecto al centro del hueco más bajo", 130},
                     {"D Para cada grupo hay que definir la distancia s, que es la distancia entre centro de ventanas "
                      "(generalmente coincide con la altura entre forjados)",
                      279},
                     {kNota, 0}})};
  // Reached by a name without a branch. The result is a value-initialised CajaAyuda and no error
  // is raised, so a mistyped button name shows up as missing content, not as a failure.
  return {};
}

}  // namespace edificio
