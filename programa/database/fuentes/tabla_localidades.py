"""Generates Localidades.xml: the residential rating scale (six class boundaries of each
indicator) and the reference values, by climate zone and building type.

Every figure comes from the small tables below; README.md says where each was read.
A zone, type or indicator whose figures are not established has no element: the
program then gives no letter for it and says so.

A scale is either transcribed (its six boundaries A|B .. F|G as published) or derived
from the reference means and dispersion ratios by the official formulas of the
certification procedure:

    C1 = (R * Io / Ir - 1) / (2 * (R - 1)) + 0.6      (new-dwelling reference stock)
    C2 = (R' * Io / Is - 1) / (2 * (R' - 1)) + 0.5    (existing-dwelling stock)

with the letters A < 0.15 <= B < 0.50 <= C < 1.00 <= D < 1.75 <= E (C1), and within
C1 >= 1.75: E < 1.00 <= F < 1.50 <= G (C2).

    python3 tabla_localidades.py
"""

import csv
from pathlib import Path

from xmlsalida import OFICIAL, escribe, numero

OFICIAL_POR_DEFECTO = OFICIAL
REGISTRO = "escala_residencial_limites_registro.csv"

# Boundaries of C1 (A|B, B|C, C|D, D|E) and of C2 (E|F, F|G).
C1_LIMITES = (0.15, 0.50, 1.00, 1.75)
C2_LIMITES = (1.00, 1.50)

INDICADORES = ("EmisionesTotales", "DemandaCalefaccion", "DemandaRefrigeracion",
               "EmisionesCalefaccion", "EmisionesRefrigeracion", "EmisionesACS",
               "CEPcalefaccion", "CEPrefrigeracion", "CEPACS", "CEPtotal")

REFERENCIAS = ("EmisionesCalefaccion", "EmisionesRefrigeracion", "EmisionesACS",
               "CEPcalefaccion", "CEPrefrigeracion", "CEPACS", "DemandaCalefaccion",
               "DemandaRefrigeracion", "DemandaACS", "DemandaACS_solar_minima",
               "EmisionesTotales", "CEPtotal")

ANEXO_IV = ("Calificación de la eficiencia energética de los edificios "
            "(MITECO/MITMA, feb. 2023), Anexo IV, Tabla IV.1, via S20")
ANEXO_III = ("Calificación de la eficiencia energética de los edificios "
             "(MITECO/MITMA, feb. 2023), Anexo III, Tabla III.1, via S20")

# The scale a certificate of the administration's own procedures carries for its zone and
# type (sources S23 to S26 and S29 of datos/oficial/SOURCES.md). One certificate
# each; where Anexo IV gives the same scale, the two agree to the last digit.
CERT_NUEVO = ("scale carried by a certificate of the general procedure for new buildings "
              "(v2.0.2540.1182, 2025), single-family; one certificate (S23)")
CERT_BLOQUE = ("scale carried by a certificate of the simplified procedure for existing "
               "buildings (v2.3, 2023), complete block of dwellings; one certificate (S24)")
CERT_VIVIENDA_BLOQUE = ("scale carried by a certificate of the simplified procedure for existing "
                        "buildings (v2.3, 2018), dwelling in a block; one certificate (S25)")


def cert_existente(que, cuantos="one certificate"):
    """A scale carried by certificates of the simplified procedure for existing buildings
    (v2.3, schema 2.0, 2022-2025) of one firm's dossiers (S29)."""
    return ("scale carried by the simplified procedure for existing buildings (v2.3, schema 2.0), "
            f"{que}; {cuantos} (S29)")


CERT_B4 = cert_existente("single-family, Sevilla province")
CERT_C2 = cert_existente("single-family, Barcelona")
CERT_C4 = cert_existente("single-family, Toledo province")
CERT_C4_BLOQUE = cert_existente("dwelling in a block")
CERT_D2 = cert_existente("single-family, Cuenca province", "two certificates of two buildings, which agree")
CERT_D3 = cert_existente("single-family", "375 certificates of 143 buildings, all alike")

# Transcribed scales: zone key, type, indicator, boundaries A|B .. F|G, source.
# A block's scale serves a whole block and a dwelling in it alike (the program reads
# "Bloque" for both): 31 certificates of 15 D3 dwellings in blocks carry the scales of
# the D3 complete block (S29).
LIMITES_TRANSCRITOS = [
    ("D3_peninsular", "Unifamiliar", "CEPtotal", (54.2, 87.8, 136.1, 209.3, 375.6, 473.2),
     ANEXO_IV + "; the same in a certificate of the simplified procedure for existing buildings (S26)"),
    ("D3_peninsular", "Unifamiliar", "EmisionesTotales", (12.2, 19.9, 30.8, 47.3, 83.7, 100.4),
     ANEXO_IV + "; the same in a certificate of the simplified procedure for existing buildings (S26)"),
    ("C2_peninsular", "Unifamiliar", "CEPtotal", (39.7, 64.4, 99.9, 153.6, 272.5, 318.8),
     ANEXO_IV + "; the same in a certificate of the simplified procedure for existing buildings (S29)"),
    ("E1_peninsular", "Unifamiliar", "CEPtotal", (67.7, 104.0, 155.2, 231.1, 442.6, 517.8),
     ANEXO_IV + "; the same in a certificate of the general procedure for new buildings (S23)"),
    ("E1_peninsular", "Unifamiliar", "EmisionesTotales", (15.1, 23.2, 34.5, 51.5, 102.3, 119.7), CERT_NUEVO),
    ("E1_peninsular", "Unifamiliar", "DemandaCalefaccion", (47.5, 68.2, 97.1, 141.5, 232.2, 271.6), CERT_NUEVO),
    ("A3_peninsular", "Unifamiliar", "CEPtotal", (19.1, 36.3, 61.4, 98.4, 181.8, 212.7), ANEXO_IV),
    ("C1_peninsular", "Unifamiliar", "CEPtotal", (35.8, 58.1, 90.0, 138.4, 254.1, 305.0), CERT_NUEVO),
    ("C1_peninsular", "Unifamiliar", "EmisionesTotales", (8.1, 13.1, 20.3, 31.1, 58.3, 73.4), CERT_NUEVO),
    ("C1_peninsular", "Unifamiliar", "DemandaCalefaccion", (19.7, 32.0, 49.5, 76.2, 125.7, 147.0), CERT_NUEVO),
    ("D3_peninsular", "Bloque", "CEPtotal", (37.1, 60.1, 93.2, 143.3, 298.1, 336.8), CERT_BLOQUE),
    ("D3_peninsular", "Bloque", "EmisionesTotales", (8.4, 13.6, 21.1, 32.4, 66.3, 79.6), CERT_BLOQUE),
    ("D3_peninsular", "Bloque", "DemandaCalefaccion", (11.7, 27.0, 48.7, 81.6, 144.1, 157.1), CERT_BLOQUE),
    ("D3_peninsular", "Bloque", "DemandaRefrigeracion", (5.5, 8.9, 13.9, 21.3, 26.3, 32.4), CERT_BLOQUE),
    ("D1_peninsular", "Bloque", "CEPtotal", (37.5, 57.7, 86.1, 128.2, 271.9, 318.1), CERT_VIVIENDA_BLOQUE),
    ("D1_peninsular", "Bloque", "EmisionesTotales", (8.4, 12.9, 19.3, 28.7, 59.9, 71.8), CERT_VIVIENDA_BLOQUE),
    ("D3_peninsular", "Unifamiliar", "DemandaCalefaccion", (28.9, 46.8, 72.6, 111.6, 178.3, 208.6), CERT_D3),
    ("D3_peninsular", "Unifamiliar", "DemandaRefrigeracion", (10.0, 14.3, 20.4, 29.7, 36.7, 45.1), CERT_D3),
    ("B4_peninsular", "Unifamiliar", "CEPtotal", (29.1, 50.2, 81.9, 128.6, 243.7, 292.5), CERT_B4),
    ("B4_peninsular", "Unifamiliar", "EmisionesTotales", (6.7, 11.6, 19.0, 29.8, 58.4, 71.8), CERT_B4),
    ("B4_peninsular", "Unifamiliar", "DemandaCalefaccion", (9.7, 18.4, 31.1, 49.9, 83.6, 102.8), CERT_B4),
    ("B4_peninsular", "Unifamiliar", "DemandaRefrigeracion", (13.9, 20.0, 28.4, 41.4, 50.9, 62.6), CERT_B4),
    ("C2_peninsular", "Unifamiliar", "EmisionesTotales", (9.0, 14.6, 22.7, 34.9, 62.8, 75.3), CERT_C2),
    ("C2_peninsular", "Unifamiliar", "DemandaCalefaccion", (19.7, 32.0, 49.5, 76.2, 125.7, 147.0), CERT_C2),
    ("C2_peninsular", "Unifamiliar", "DemandaRefrigeracion", (3.9, 6.4, 9.9, 15.2, 18.3, 22.5), CERT_C2),
    ("C4_peninsular", "Unifamiliar", "CEPtotal", (38.8, 67.0, 109.3, 171.6, 305.1, 384.4), CERT_C4),
    ("C4_peninsular", "Unifamiliar", "EmisionesTotales", (8.9, 15.3, 25.0, 39.3, 70.8, 87.1), CERT_C4),
    ("C4_peninsular", "Unifamiliar", "DemandaCalefaccion", (19.7, 32.0, 49.5, 76.2, 125.7, 147.0), CERT_C4),
    ("C4_peninsular", "Unifamiliar", "DemandaRefrigeracion", (13.9, 20.0, 28.4, 41.4, 50.9, 62.6), CERT_C4),
    ("C4_peninsular", "Bloque", "CEPtotal", (26.2, 45.2, 73.7, 115.8, 237.0, 267.8), CERT_C4_BLOQUE),
    ("C4_peninsular", "Bloque", "EmisionesTotales", (6.0, 10.4, 16.9, 26.5, 54.9, 62.1), CERT_C4_BLOQUE),
    ("C4_peninsular", "Bloque", "DemandaCalefaccion", (7.7, 17.9, 32.4, 54.2, 99.8, 108.8), CERT_C4_BLOQUE),
    ("C4_peninsular", "Bloque", "DemandaRefrigeracion", (7.8, 12.6, 19.5, 30.0, 36.9, 45.4), CERT_C4_BLOQUE),
    ("D2_peninsular", "Unifamiliar", "CEPtotal", (51.6, 83.6, 129.6, 199.3, 357.4, 461.1), CERT_D2),
    ("D2_peninsular", "Unifamiliar", "EmisionesTotales", (11.6, 18.8, 29.2, 44.8, 79.2, 103.8), CERT_D2),
    ("D2_peninsular", "Unifamiliar", "DemandaCalefaccion", (28.9, 46.8, 72.6, 111.6, 178.3, 208.6), CERT_D2),
    ("D2_peninsular", "Unifamiliar", "DemandaRefrigeracion", (3.9, 6.4, 9.9, 15.2, 18.3, 22.5), CERT_D2),
]

# Scales derived from the stock figures: zone key, type, indicator, Ir, R, Is, R', source.
# No zone has all four figures of one indicator published in reach yet.
MEDIAS_DISPERSION = []

# Reference values read as published: zone key, type, reference, name, value, source.
REFERENCIAS_TRANSCRITAS = [
    ("D3_peninsular", "Unifamiliar", "Nuevo", "DemandaCalefaccion", 78.0, ANEXO_III),
    ("D3_peninsular", "Unifamiliar", "Nuevo", "DemandaRefrigeracion", 21.7, ANEXO_III),
    ("D3_peninsular", "Unifamiliar", "Nuevo", "CEPcalefaccion", 113.1, ANEXO_III),
    ("D3_peninsular", "Unifamiliar", "Nuevo", "CEPrefrigeracion", 22.1, ANEXO_III),
    ("D3_peninsular", "Unifamiliar", "Nuevo", "CEPACS", 11.16, ANEXO_III),
    ("D3_peninsular", "Unifamiliar", "Nuevo", "EmisionesCalefaccion", 25.0, ANEXO_III),
    ("D3_peninsular", "Unifamiliar", "Nuevo", "EmisionesRefrigeracion", 5.4, ANEXO_III),
    ("D3_peninsular", "Unifamiliar", "Nuevo", "EmisionesACS", 2.7, ANEXO_III),
]

# The existing-stock mean Is of a global indicator is the E|F boundary (C2 = 1 there):
# derived from every transcribed global scale as the "Existente" reference.
GLOBALES = ("CEPtotal", "EmisionesTotales")


def limites_de_medias(ir, r, is_, rp):
    """The six boundaries Io at which C1 and C2 reach their letter limits."""
    io_c1 = [ir * (2 * (r - 1) * (c - 0.6) + 1) / r for c in C1_LIMITES]
    io_c2 = [is_ * (2 * (rp - 1) * (c - 0.5) + 1) / rp for c in C2_LIMITES]
    return tuple(io_c1 + io_c2)


def comprueba(limites, donde):
    assert len(limites) == 6, donde
    assert all(b > a for a, b in zip(limites, limites[1:])), donde
    assert limites[0] > 0, donde


# Indicator names of the register export and of the table.
INDICADORES_REGISTRO = {"EPnren": "CEPtotal", "CO2": "EmisionesTotales",
                        "demanda_calefaccion": "DemandaCalefaccion",
                        "demanda_refrigeracion": "DemandaRefrigeracion"}


def limites_registro(oficial=OFICIAL_POR_DEFECTO):
    """The scales of the Navarra register export (S30) as rows of LIMITES_TRANSCRITOS.
    Its zones are all peninsular; its type is read from the heating-demand scale."""
    filas = []
    with open(Path(oficial) / REGISTRO, encoding="utf-8", newline="") as f:
        for r in csv.DictReader(f):
            assert r["fuente"] == "S30", r
            tipo = r["tipo"].split()[0]
            assert tipo in ("Unifamiliar", "Bloque"), r["tipo"]
            cuantos = r["procedimiento"].replace("1 certificates", "1 certificate").replace(
                "1 recognised procedures", "1 recognised procedure")
            fuente = (f"scale carried by the certificates of the Navarra register export (S30): {cuantos}, "
                      f"{r['fecha']}")
            lim = tuple(float(r[letra]) for letra in "ABCDEF")
            filas.append((r["zona"] + "_peninsular", tipo, INDICADORES_REGISTRO[r["indicador"]], lim, fuente))
    return filas


def figuras(oficial=OFICIAL_POR_DEFECTO):
    """(zone, type) -> {"Limites": {indicator: (values, source, how)},
                        "Nuevo"/"Existente": {name: (value, source, how)}}."""
    tabla = {}

    def entrada(zona, tipo):
        return tabla.setdefault((zona, tipo), {"Limites": {}, "Nuevo": {}, "Existente": {}})

    for zona, tipo, ind, lim, fuente in LIMITES_TRANSCRITOS:
        assert ind in INDICADORES, ind
        comprueba(lim, (zona, tipo, ind))
        entrada(zona, tipo)["Limites"][ind] = (lim, fuente, "transcrito")
        if ind in GLOBALES:
            entrada(zona, tipo)["Existente"][ind] = (
                lim[4], "E|F boundary of the same scale (C2 = 1 gives Io = Is)", "derivado")
    # A register scale already shipped from another source must equal it; a new one is added.
    for zona, tipo, ind, lim, fuente in limites_registro(oficial):
        comprueba(lim, (zona, tipo, ind))
        e = entrada(zona, tipo)
        if ind in e["Limites"]:
            assert e["Limites"][ind][0] == lim, (zona, tipo, ind, e["Limites"][ind][0], lim)
            continue
        e["Limites"][ind] = (lim, fuente, "transcrito")
        if ind in GLOBALES:
            e["Existente"][ind] = (lim[4], "E|F boundary of the same scale (C2 = 1 gives Io = Is)", "derivado")
    for zona, tipo, ind, ir, r, is_, rp, fuente in MEDIAS_DISPERSION:
        lim = tuple(round(x, 1) for x in limites_de_medias(ir, r, is_, rp))
        comprueba(lim, (zona, tipo, ind))
        e = entrada(zona, tipo)
        assert ind not in e["Limites"], (zona, tipo, ind)
        e["Limites"][ind] = (lim, fuente, "derivado")
        e["Nuevo"].setdefault(ind, (ir, fuente, "transcrito"))
        e["Existente"].setdefault(ind, (is_, fuente, "transcrito"))
    for zona, tipo, ref, nombre, valor, fuente in REFERENCIAS_TRANSCRITAS:
        assert nombre in REFERENCIAS, nombre
        entrada(zona, tipo)[ref][nombre] = (valor, fuente, "transcrito")
    return tabla


def genera(oficial=OFICIAL_POR_DEFECTO):
    tabla = figuras(oficial)
    zonas = []
    for zona, _ in tabla:
        if zona not in zonas:
            zonas.append(zona)
    cuerpo = []
    for zona in zonas:
        cuerpo.append(f'\t<Localidad nombre="{zona}">\n')
        for tipo in ("Unifamiliar", "Bloque"):
            e = tabla.get((zona, tipo))
            if e is None:
                continue
            cuerpo.append(f'\t\t<Tipo nombre="{tipo}">\n')
            for ref in ("Nuevo", "Existente"):
                if not e[ref]:
                    continue
                cuerpo.append(f'\t\t\t<Referencia nombre="{ref}">\n')
                for nombre in REFERENCIAS:
                    if nombre in e[ref]:
                        cuerpo.append(f"\t\t\t\t<{nombre}>{numero(e[ref][nombre][0], 2)}</{nombre}>\n")
                cuerpo.append("\t\t\t</Referencia>\n")
            for ind in INDICADORES:
                if ind not in e["Limites"]:
                    continue
                cuerpo.append(f'\t\t\t<Limites nombre="{ind}">\n')
                for letra, valor in zip("ABCDEF", e["Limites"][ind][0]):
                    cuerpo.append(f"\t\t\t\t<{letra}>{numero(valor, 2)}</{letra}>\n")
                cuerpo.append("\t\t\t</Limites>\n")
            cuerpo.append("\t\t</Tipo>\n")
        cuerpo.append("\t</Localidad>\n")
    print(escribe("Localidades.xml", "Base_Datos", cuerpo,
                  "Generated by fuentes/tabla_localidades.py; sources in README.md"))


def informe(oficial=OFICIAL_POR_DEFECTO):
    """Lists every figure with its source: the material of the README section."""
    for (zona, tipo), e in sorted(figuras(oficial).items()):
        for ind, (lim, fuente, como) in e["Limites"].items():
            print(f"{zona} | {tipo} | Limites {ind} | {', '.join(numero(x, 2) for x in lim)} | {como} | {fuente}")
        for ref in ("Nuevo", "Existente"):
            for nombre, (valor, fuente, como) in e[ref].items():
                print(f"{zona} | {tipo} | {ref} {nombre} | {numero(valor, 2)} | {como} | {fuente}")


if __name__ == "__main__":
    import sys
    if "--informe" in sys.argv:
        informe()
    else:
        genera()
