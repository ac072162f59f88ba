"""Generates ValoresDefectoU.xml: the default U values (W/m2K) of the express
definition, by construction period and winter zone letter.

    python3 tabla_valoresdefectou.py [--csv path/to/ValoresDefectoU.csv]

The figures come from datos/oficial/valores_defecto_u/ValoresDefectoU.csv,
one row per period, letter and element with the figure, its source and its
kind (transcrito, derivado, secundario, sin_fuente); README.md says where each
comes from. A cell without a figure is left out of the table, so the program
refuses that period and letter instead of guessing.

The period 2013-2019 is the 2013 code's maximum U values, DB-HE 2013 Tabla 2.3
as read from the document into datos/oficial/he1_umax_2013.csv; each of
the twelve elements takes the row of that table which limits it (PERIODO_2013).

Two period names begin with a digit ("1979-2013"), which XML does not allow as
an element name: the period is the value of the attribute `nombre` of a
`Periodo` element. The letters are element names inside it.
"""

import argparse
import csv
from pathlib import Path

from xmlsalida import OFICIAL, escapa, escribe, numero

CSV_POR_DEFECTO = OFICIAL / "valores_defecto_u" / "ValoresDefectoU.csv"

PERIODOS = ["Antes_1979", "1979-2013", "2013-2019", "Despues_2019"]
LETRAS = ["alfa", "A", "B", "C", "D", "E"]
# The order the program reads them in.
ELEMENTOS = ["murosext", "murosl_ln", "murosln_ext", "cubext", "cubl_ln", "cubln_ext",
             "suelot", "sueloext", "suelovs", "suelol_ln", "sueloln_ext", "hueco"]
TIPOS = {"transcrito", "derivado", "secundario", "sin_fuente"}


def lee(ruta_csv):
    celdas = {}
    with open(ruta_csv, encoding="utf-8", newline="") as f:
        for fila in csv.DictReader(f):
            clave = (fila["periodo"], fila["letra"], fila["elemento"])
            assert clave not in celdas, clave
            assert fila["tipo"] in TIPOS, fila
            texto = fila["U"].strip()
            # A figure exactly where the source row says there is one.
            assert (texto == "") == (fila["tipo"] == "sin_fuente"), fila
            if texto:
                valor = float(texto)
                # The program's own bounds: "CoefU" 0..10, "CoefUH" 0..6.
                assert 0 < valor <= (6 if fila["elemento"] == "hueco" else 10), fila
                celdas[clave] = valor
            else:
                celdas[clave] = None
    esperadas = {(p, l, e) for p in PERIODOS for l in LETRAS for e in ELEMENTOS}
    assert set(celdas) == esperadas, sorted(set(celdas) ^ esperadas)[:5]
    return celdas


# DB-HE 2013 Tabla 2.3: the row (start of its "concepto") that limits each element.
# Walls take the wall row, which also holds the elements against the ground; roofs,
# floors to the outside air and every floor or ceiling to an unconditioned space
# (the document's comment counts those as in contact with the air) the roof and
# floor row. The outer envelope of an unconditioned space is not limited by the
# code: it takes the exterior row of its kind, as in the 2019 period.
FILAS_2013 = {
    "muros": "U max muros y elementos en contacto con el terreno",
    "cubiertas": "U max cubiertas y suelos en contacto con el aire",
    "huecos": "U max huecos",
}
PERIODO_2013 = {
    "murosext": "muros", "murosl_ln": "muros", "murosln_ext": "muros", "suelot": "muros",
    "sueloln_ext": "muros", "cubext": "cubiertas", "cubl_ln": "cubiertas", "cubln_ext": "cubiertas",
    "sueloext": "cubiertas", "suelovs": "cubiertas", "suelol_ln": "cubiertas", "hueco": "huecos",
}


def lee_2013(ruta_csv):
    filas = {}
    with open(ruta_csv, encoding="utf-8", newline="") as f:
        for fila in csv.DictReader(f):
            for clave, concepto in FILAS_2013.items():
                if fila["tabla"] == "HE1 Tabla 2.3" and fila["concepto"].startswith(concepto):
                    assert clave not in filas, fila
                    assert fila["unidad"] == "W/m2K", fila
                    filas[clave] = {l: float(fila[l]) for l in LETRAS}
    assert set(filas) == set(FILAS_2013), sorted(filas)
    assert sorted(PERIODO_2013) == sorted(ELEMENTOS)
    celdas = {("2013-2019", l, e): filas[fila][l] for e, fila in PERIODO_2013.items() for l in LETRAS}
    for (_, _, e), valor in celdas.items():
        assert 0 < valor <= (6 if e == "hueco" else 10), (e, valor)
    return celdas


def genera(ruta_csv=CSV_POR_DEFECTO, oficial=None):
    celdas = lee(ruta_csv)
    carpeta = Path(oficial) if oficial else Path(ruta_csv).resolve().parent.parent
    for clave, valor in lee_2013(carpeta / "he1_umax_2013.csv").items():
        # A figure the csv may hold one day must agree with the code's table.
        assert celdas[clave] in (None, valor), (clave, celdas[clave], valor)
        celdas[clave] = valor
    cuerpo = []
    for p in PERIODOS:
        cuerpo.append(f'\t<Periodo nombre="{escapa(p)}">\n')
        for l in LETRAS:
            atributos = "".join(f' {e}="{numero(celdas[(p, l, e)], 2)}"' for e in ELEMENTOS
                                if celdas[(p, l, e)] is not None)
            cuerpo.append(f"\t\t<{l}{atributos}/>\n")
        cuerpo.append("\t</Periodo>\n")
    print(escribe("ValoresDefectoU.xml", "ValoresDefectoU", cuerpo,
                  "Generated by fuentes/tabla_valoresdefectou.py; sources in README.md"))


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--csv", default=str(CSV_POR_DEFECTO))
    ap.add_argument("--oficial", default=None, help="folder of he1_umax_2013.csv (the csv's parent by default)")
    args = ap.parse_args()
    genera(args.csv, args.oficial)
