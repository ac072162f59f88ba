#pragma once
// All the basic functions: numeric entry, calendars, element vocabulary, sun
// and irradiance, moist air, ground and unconditioned spaces, windows and
// shading, thermal bridges, codes, applicability, solar thermal, fan power,
// and the forms over the active building.

#include "funbas/Bmp.h"
#include "funbas/Calendario.h"
#include "funbas/Codigos.h"
#include "funbas/Elementos.h"
#include "funbas/Exigencias.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Parametros.h"
#include "funbas/PotenciaVentilacion.h"
#include "funbas/Psicrometria.h"
#include "funbas/PuentesTermicos.h"
#include "funbas/Solar.h"
#include "funbas/SolarTermica.h"
#include "funbas/Sombras.h"
#include "funbas/Terreno.h"
#include "funbas/TransmitanciaHueco.h"
