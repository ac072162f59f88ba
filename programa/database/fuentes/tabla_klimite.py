"""Generates Klimite.xml: the limits of the global transmittance K and of the
airtightness n50 by climate zone (CTE DB-HE 2019, HE1).

    python3 tabla_klimite.py [--oficial path/to/oficial]

One row `L` per climate-zone code the program writes (the names of the climate
files), `HE1` the code; the values depend on the winter letter only:
- Compacidad1, Compacidad4: Klim of new buildings and extensions at V/A <= 1 and
  V/A >= 4 (Tabla 3.1.1.b-HE1, he1_klim_residencial_2019.csv);
- Compacidad1R, Compacidad4R: the same for changes of use and reforms of more than
  25 % of the envelope (same table; one source only);
- VA2, VA4: n50 limits at V/A <= 2 and >= 4 (Tabla 3.1.3.b-HE1,
  he1_otros_limites_2019.csv).
"""

import argparse
import csv
from pathlib import Path

from xmlsalida import OFICIAL, elemento, escribe, numero

OFICIAL_POR_DEFECTO = OFICIAL

# The codes of the climate files in databaseCTE/, as the program writes them.
ZONAS = ["A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1",
         "A1c", "A2c", "A3c", "A4c", "B1c", "B2c", "B3c", "B4c", "C1c", "C2c", "C3c", "C4c",
         "D1c", "D2c", "D3c", "E1c", "alfa1c", "alfa2c", "alfa3c", "alfa4c"]


def letra(zona):
    return "alfa" if zona.startswith("alfa") else zona[0]


def lee_klim(ruta):
    """{(nuevo|reforma, 1|4): {letra: valor}}"""
    tabla = {}
    with open(ruta, encoding="utf-8", newline="") as f:
        for fila in csv.DictReader(f):
            caso = "nuevo" if fila["caso"].startswith("edificios nuevos") else "reforma"
            compacidad = 1 if fila["compacidad_V_A_m3_m2"] == "<=1" else 4
            tabla[(caso, compacidad)] = {l: float(fila[f"zona_invierno_{l}"])
                                         for l in ("alfa", "A", "B", "C", "D", "E")}
    return tabla


def lee_n50(ruta):
    valores = {}
    with open(ruta, encoding="utf-8", newline="") as f:
        for fila in csv.DictReader(f):
            if fila["parametro"] == "n50,lim":
                valores[fila["condicion"]] = float(fila["valor"])
    return valores["V/A<=2"], valores["V/A>=4"]


def genera(oficial=OFICIAL_POR_DEFECTO):
    oficial = Path(oficial)
    k = lee_klim(oficial / "he1_klim_residencial_2019.csv")
    va2, va4 = lee_n50(oficial / "he1_otros_limites_2019.csv")
    cuerpo = []
    for zona in ZONAS:
        l = letra(zona)
        cuerpo.append(elemento("L", [
            ("HE1", zona),
            ("Compacidad1", numero(k[("nuevo", 1)][l], 2)),
            ("Compacidad4", numero(k[("nuevo", 4)][l], 2)),
            ("Compacidad1R", numero(k[("reforma", 1)][l], 2)),
            ("Compacidad4R", numero(k[("reforma", 4)][l], 2)),
            ("VA2", numero(va2, 2)),
            ("VA4", numero(va4, 2)),
        ]))
    return escribe("Klimite.xml", "Klimite", cuerpo,
                   "Klim and n50 limits of CTE DB-HE 2019 by climate zone (fuentes/tabla_klimite.py)")


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--oficial", default=str(OFICIAL_POR_DEFECTO))
    print(genera(ap.parse_args().oficial))
