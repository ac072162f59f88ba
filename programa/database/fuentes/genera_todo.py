"""Regenerates every table of programa/database that these scripts own.

    python3 genera_todo.py [--csv path/to/municipios.csv]

Capitales.xml reads the climate files of programa/databaseCTE; the town table
and Capitales.xml read the national gazetteer (shared/data/municipios.csv by
default).
"""

import argparse

import tabla_capitales
import tabla_coeftransf
import tabla_municipios
import tabla_usocontrol
import tabla_valoresdefectou
import tablas_pequenas

if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--csv", default=str(tabla_municipios.CSV_POR_DEFECTO))
    ruta_csv = ap.parse_args().csv
    tabla_municipios.genera(ruta_csv)
    tabla_capitales.genera(ruta_csv)
    tabla_coeftransf.genera()
    tabla_usocontrol.genera()
    tablas_pequenas.genera()
    tabla_valoresdefectou.genera()
