"""Regenerates every table of programa/database that these scripts own.

    python3 genera_todo.py [--csv path/to/municipios.csv] [--oficial path/to/oficial]

The town table reads the national gazetteer (shared/data/municipios.csv by
default); Capitales.xml reads the official tables of shared/data/oficial.
"""

import argparse

import tabla_capitales
import tabla_construcciones
import tabla_equipos
import tabla_coeftransf
import tabla_klimite
import tabla_localidades
import tabla_municipios
import tabla_usocontrol
import tabla_valoresdefectou
import tabla_valormaximou
import tablas_pequenas

if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--csv", default=str(tabla_municipios.CSV_POR_DEFECTO))
    ap.add_argument("--oficial", default=str(tabla_capitales.OFICIAL_POR_DEFECTO))
    args = ap.parse_args()
    tabla_municipios.genera(args.csv)
    tabla_capitales.genera(args.oficial)
    tabla_coeftransf.genera()
    tabla_usocontrol.genera()
    tabla_localidades.genera(args.oficial)
    tablas_pequenas.genera()
    tabla_valoresdefectou.genera(oficial=args.oficial)
    tabla_valormaximou.genera(args.oficial)
    tabla_klimite.genera(args.oficial)
    tabla_construcciones.genera()
    tabla_equipos.genera()
