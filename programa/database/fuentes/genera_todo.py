"""Regenerates every table of programa/database that these scripts own.

    python3 genera_todo.py [--csv path/to/municipios.csv] [--oficial path/to/oficial]
                           [--destino folder | --compara]

The town table reads the national gazetteer (datos/municipios.csv by default);
the other tables read the official tables of datos/oficial. --destino writes the
tables into another folder; --compara writes them into a scratch folder and fails
unless each is byte for byte the shipped one (the tree is left untouched).
"""

import argparse
import contextlib
import io
import sys
import tempfile
from pathlib import Path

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
import xmlsalida


def genera(csv, oficial):
    oficial = Path(oficial)
    tabla_municipios.genera(csv)
    tabla_capitales.genera(oficial)
    tabla_coeftransf.genera()
    tabla_usocontrol.genera()
    tabla_localidades.genera(oficial)
    tablas_pequenas.genera()
    tabla_valoresdefectou.genera(oficial / "valores_defecto_u" / "ValoresDefectoU.csv", oficial)
    tabla_valormaximou.genera(oficial)
    tabla_klimite.genera(oficial)
    tabla_construcciones.genera()
    tabla_equipos.genera()


def compara(csv, oficial):
    """The names of the regenerated tables, and of those that differ from the shipped ones."""
    with tempfile.TemporaryDirectory() as carpeta:
        xmlsalida.fija_destino(carpeta)
        try:
            with contextlib.redirect_stdout(io.StringIO()):
                genera(csv, oficial)
        finally:
            xmlsalida.fija_destino(xmlsalida.CARPETA_TABLAS)
        nuevas = sorted(Path(carpeta).iterdir())
        assert nuevas, "no table was written"
        distintas = [n.name for n in nuevas
                     if not (xmlsalida.CARPETA_TABLAS / n.name).is_file()
                     or (xmlsalida.CARPETA_TABLAS / n.name).read_bytes() != n.read_bytes()]
        return [n.name for n in nuevas], distintas


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--csv", default=str(tabla_municipios.CSV_POR_DEFECTO))
    ap.add_argument("--oficial", default=str(tabla_capitales.OFICIAL_POR_DEFECTO))
    salida = ap.add_mutually_exclusive_group()
    salida.add_argument("--destino", help="folder to write the tables into (programa/database by default)")
    salida.add_argument("--compara", action="store_true",
                        help="regenerate into a scratch folder and compare with the shipped tables")
    args = ap.parse_args()
    if args.compara:
        todas, distintas = compara(args.csv, args.oficial)
        for nombre in distintas:
            print(f"{nombre}: differs from the shipped table (regenerate with genera_todo.py)")
        print(f"regenerated {len(todas)} tables, {len(distintas)} differ from programa/database")
        sys.exit(1 if distintas else 0)
    if args.destino:
        Path(args.destino).mkdir(parents=True, exist_ok=True)
        xmlsalida.fija_destino(args.destino)
    genera(args.csv, args.oficial)
