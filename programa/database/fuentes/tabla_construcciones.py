"""Generates Materiales.xml and Composiciones.xml: the construction databases.

    python3 tabla_construcciones.py

The building code's catalogue of construction elements could not be had, so
both files are built from generic materials whose design values come from
published tables (README.md names the source of every figure), and the
compositions are assembled from them, each labelled "genérico" or "genérica".
Every composition layer is a row of the material database at the same
thickness, so the editor finds the materials a composition is made of.
"""

from xmlsalida import escapa, ruta_salida

# Sources of the figures (README.md): G1 typical design values after
# EN ISO 10456 / DIN 4108-4; G2 the design-value table derived from
# prEN 12524:1998; DEF the vapour factor of air (1 by definition).
# name, group, initials, conductivity, density, specific heat, vapour factor, thicknesses (m), source
MATERIALES = [
    ("Ladrillo cerámico hueco (genérico)", "Fábricas de ladrillo", "LH", 0.52, 1200, 1000, 10,
     [0.04, 0.07, 0.115], "G1 clay brick"),
    ("Ladrillo silicocalcáreo (genérico)", "Fábricas de ladrillo", "LS", 0.99, 1800, 1000, 15,
     [0.115, 0.24], "G1 sand-lime brick"),
    ("Bloque cerámico aligerado (genérico)", "Fábricas de bloque cerámico de arcilla aligerada", "BC", 0.35, 900,
     1000, 8, [0.19, 0.24], "G1 masonry block"),
    ("Bloque de hormigón celular (genérico)", "Fábricas de bloque de hormigón aligerado", "BH", 0.16, 500, 1000, 5,
     [0.2, 0.25], "G1 aerated concrete"),
    ("Hormigón armado (genérico)", "Hormigones", "HA", 2.3, 2400, 1000, 80, [0.15, 0.25, 0.3],
     "G1 reinforced concrete"),
    ("Hormigón en masa (genérico)", "Hormigones", "HM", 2.1, 2300, 1000, 80, [0.05, 0.1], "G1 concrete"),
    ("Mortero de cemento (genérico)", "Morteros y enlucidos", "MC", 1.4, 2000, 1000, 30, [0.015, 0.05],
     "G1 cement screed"),
    ("Enlucido (genérico)", "Morteros y enlucidos", "EY", 0.7, 1400, 1000, 10, [0.015], "G1 plaster"),
    ("Placa de yeso laminado (genérico)", "Morteros y enlucidos", "PL", 0.25, 850, 1090, 10, [0.0125, 0.015],
     "G1 gypsum board"),
    ("Lana mineral (genérico)", "Aislantes", "MW", 0.035, 35, 1030, 1, [0.04, 0.05, 0.06, 0.08, 0.1, 0.12],
     "G1 mineral wool"),
    ("Poliestireno expandido (genérico)", "Aislantes", "EP", 0.032, 20, 1450, 40, [0.04, 0.05, 0.06, 0.08, 0.1],
     "G1 EPS"),
    ("Poliisocianurato (genérico)", "Aislantes", "PU", 0.026, 32, 1400, 60, [0.06, 0.08], "G1 PIR"),
    ("Madera blanda (genérico)", "Maderas y tableros", "MB", 0.13, 500, 1600, 50, [0.02], "G1 timber"),
    ("Madera dura (genérico)", "Maderas y tableros", "MF", 0.18, 700, 1600, 200, [0.02], "G2 hardwood"),
    ("Tablero OSB (genérico)", "Maderas y tableros", "TC", 0.13, 650, 1700, 50, [0.015], "G1 OSB"),
    ("Lámina impermeable (genérico)", "Láminas", "BT", 0.17, 900, 1400, 10000, [0.002], "G1 membrane"),
]

# Thermal resistance of air gaps by orientation and thickness: the program's own table.
CAMARAS = [
    ("Cámara de aire sin ventilar", "CA", {True: [0.15, 0.17, 0.18], False: [0.15, 0.16, 0.16]}),
    ("Cámara de aire ligeramente ventilada", "CL", {True: [0.075, 0.085, 0.09], False: [0.075, 0.08, 0.08]}),
    ("Cámara de aire muy ventilada", "CV", {True: [0.05, 0.05, 0.05], False: [0.05, 0.05, 0.05]}),
]
ESPESORES_CAMARA = [0.01, 0.02, 0.05]

# The catalogue groups in the order the editor lists them; the block group of
# conventional concrete has no figure in reach and stays empty.
GRUPOS_CTE = [
    "Fábricas de ladrillo",
    "Fábricas de bloque cerámico de arcilla aligerada",
    "Fábricas de bloque de hormigón convencional",
    "Fábricas de bloque de hormigón aligerado",
    "Hormigones",
    "Morteros y enlucidos",
    "Aislantes",
    "Maderas y tableros",
    "Láminas",
    "Cámara de aire sin ventilar",
    "Cámara de aire ligeramente ventilada",
    "Cámara de aire muy ventilada",
]


def fijo(valor, decimales):
    """Fixed decimals and a decimal comma, as the program writes them."""
    return f"{valor:.{decimales}f}".replace(".", ",")


def entrada(nombre, espesor, k, den, cp, mu, rterm, ini, parte="cte"):
    return [("especificacion", nombre), ("espesor", fijo(espesor, 3)), ("k", "" if k is None else fijo(k, 3)),
            ("den", "" if den is None else fijo(den, 2)), ("cp", "" if cp is None else fijo(cp, 2)),
            ("rvapor", fijo(mu, 2)), ("rterm", fijo(rterm, 3)), ("ini", ini), ("cte", parte)]


def filas_catalogo(vertical):
    """Entries of each catalogue group: (group, [attribute lists])."""
    grupos = {g: [] for g in GRUPOS_CTE}
    for nombre, grupo, ini, k, den, cp, mu, espesores, _ in MATERIALES:
        for e in sorted(espesores):
            grupos[grupo].append(entrada(nombre, e, k, den, cp, mu, e / k, ini))
    for nombre, ini, resistencias in CAMARAS:
        for e, r in zip(ESPESORES_CAMARA, resistencias[vertical]):
            grupos[nombre].append(entrada(nombre, e, None, None, None, 1, r, ini))
    return grupos


def filas_usuario():
    """Starter entries of the user groups: copies of catalogue rows (README)."""
    return {
        "Sin inercia": [entrada("Material de usuario sin inercia (plantilla)", 0.002, None, None, None, 10000,
                                0.002 / 0.17, "XX", "nocte")],
        "Con inercia": [entrada("Material de usuario con inercia (plantilla)", 0.015, 0.7, 1400, 1000, 10,
                                0.015 / 0.7, "NI", "nocte")],
    }


def atributos(lista):
    return "".join(f' {a}="{escapa(v)}"' for a, v in lista)


def materiales_xml():
    lineas = ['<?xml version="1.0" encoding="utf-8"?>',
              "<!-- Generated by fuentes/tabla_construcciones.py; sources in README.md -->",
              "<MaterialesTalvo>"]
    for orientacion, vertical in (("verticales", True), ("horizontales", False)):
        lineas.append(f"\t<{orientacion}>")
        for parte, grupos in (("cte", filas_catalogo(vertical)), ("nocte", filas_usuario())):
            lineas.append(f"\t\t<{parte}>")
            for grupo, filas in grupos.items():
                if not filas:
                    lineas.append(f'\t\t\t<grupo name="{escapa(grupo)}" />')
                    continue
                lineas.append(f'\t\t\t<grupo name="{escapa(grupo)}">')
                lineas += [f"\t\t\t\t<Material{atributos(f)} />" for f in filas]
                lineas.append("\t\t\t</grupo>")
            lineas.append(f"\t\t</{parte}>")
        lineas.append(f"\t</{orientacion}>")
    lineas.append("</MaterialesTalvo>")
    return "\n".join(lineas) + "\n"


# Compositions by construction group and subtype: name and layers (material,
# thickness), first layer on the outer, other-space, ground or upper side.
MURO_FABRICA = [("Mortero de cemento (genérico)", 0.015), ("Ladrillo cerámico hueco (genérico)", 0.115),
                ("Lana mineral (genérico)", 0.06), ("Cámara de aire sin ventilar", 0.02),
                ("Ladrillo cerámico hueco (genérico)", 0.07), ("Enlucido (genérico)", 0.015)]
COMPOSICIONES = {
    "Muros_exterior-interior": {
        "Fachadas de fábrica": [
            ("Fachada de ladrillo con aislamiento y trasdosado (genérica)", MURO_FABRICA),
            ("Fachada de bloque cerámico aligerado (genérica)",
             [("Mortero de cemento (genérico)", 0.015), ("Bloque cerámico aligerado (genérico)", 0.24),
              ("Lana mineral (genérico)", 0.05), ("Placa de yeso laminado (genérico)", 0.015)]),
        ],
        "Fachadas de hormigón": [
            ("Muro de hormigón con aislamiento interior (genérico)",
             [("Hormigón armado (genérico)", 0.25), ("Poliestireno expandido (genérico)", 0.08),
              ("Placa de yeso laminado (genérico)", 0.0125)]),
        ],
        "Fachadas ligeras": [
            ("Fachada de tablero y lana mineral (genérica)",
             [("Tablero OSB (genérico)", 0.015), ("Lana mineral (genérico)", 0.12),
              ("Placa de yeso laminado (genérico)", 0.0125)]),
        ],
    },
    "Muros_interior-interior": {
        "Particiones de fábrica": [
            ("Tabique de ladrillo hueco enlucido (genérico)",
             [("Enlucido (genérico)", 0.015), ("Ladrillo cerámico hueco (genérico)", 0.07),
              ("Enlucido (genérico)", 0.015)]),
        ],
        "Particiones de placa de yeso": [
            ("Tabique de placa de yeso con lana mineral (genérico)",
             [("Placa de yeso laminado (genérico)", 0.015), ("Lana mineral (genérico)", 0.05),
              ("Placa de yeso laminado (genérico)", 0.015)]),
        ],
    },
    "Muros_terreno-interior": {
        "Muros en contacto con el terreno": [
            ("Muro de hormigón con aislamiento exterior (genérico)",
             [("Lámina impermeable (genérico)", 0.002), ("Poliestireno expandido (genérico)", 0.06),
              ("Hormigón armado (genérico)", 0.3), ("Enlucido (genérico)", 0.015)]),
        ],
    },
    "Forjados_exterior-interior": {
        "Cubiertas planas": [
            ("Cubierta plana de hormigón con aislamiento (genérica)",
             [("Lámina impermeable (genérico)", 0.002), ("Poliisocianurato (genérico)", 0.08),
              ("Mortero de cemento (genérico)", 0.05), ("Hormigón armado (genérico)", 0.25),
              ("Enlucido (genérico)", 0.015)]),
        ],
        "Cubiertas de madera": [
            ("Cubierta de tablero con lana mineral (genérica)",
             [("Lámina impermeable (genérico)", 0.002), ("Tablero OSB (genérico)", 0.015),
              ("Lana mineral (genérico)", 0.12), ("Placa de yeso laminado (genérico)", 0.0125)]),
        ],
    },
    "Forjados_interior-interior": {
        "Forjados entre plantas": [
            ("Forjado de hormigón con solado (genérico)",
             [("Mortero de cemento (genérico)", 0.05), ("Hormigón armado (genérico)", 0.25),
              ("Enlucido (genérico)", 0.015)]),
            ("Forjado de hormigón con suelo de madera (genérico)",
             [("Madera dura (genérico)", 0.02), ("Mortero de cemento (genérico)", 0.05),
              ("Hormigón armado (genérico)", 0.25), ("Enlucido (genérico)", 0.015)]),
        ],
    },
    "Forjados_interior-exterior": {
        "Suelos sobre el aire exterior": [
            ("Forjado sobre el exterior con aislamiento inferior (genérico)",
             [("Mortero de cemento (genérico)", 0.05), ("Hormigón armado (genérico)", 0.25),
              ("Poliestireno expandido (genérico)", 0.08), ("Mortero de cemento (genérico)", 0.015)]),
        ],
    },
    "Forjados_interior-terreno": {
        "Soleras": [
            ("Solera de hormigón con aislamiento (genérica)",
             [("Mortero de cemento (genérico)", 0.05), ("Poliestireno expandido (genérico)", 0.05),
              ("Hormigón en masa (genérico)", 0.1)]),
        ],
    },
}

ORDEN_CAPA = ["grupo_name", "especificacion", "espesor", "k", "den", "cp", "rvapor", "rterm", "ini", "cte"]


def capa(nombre, espesor, vertical):
    """The layer as the material database has it at that thickness."""
    for grupo, filas in filas_catalogo(vertical).items():
        for f in filas:
            d = dict(f)
            if d["especificacion"] == nombre and d["espesor"] == fijo(espesor, 3):
                d["grupo_name"] = grupo
                return [(a, d[a]) for a in ORDEN_CAPA]
    raise KeyError(f"{nombre} {espesor}: not in the material database")


def composiciones_xml():
    lineas = ['<?xml version="1.0" encoding="utf-8"?>',
              "<!-- Generated by fuentes/tabla_construcciones.py; sources in README.md -->",
              "<ComposicionesTalvo>"]
    for grupo, subtipos in COMPOSICIONES.items():
        vertical = grupo.startswith("Muros_")
        lineas.append(f"\t<{grupo}>")
        for subtipo, composiciones in subtipos.items():
            lineas.append(f'\t\t<grupo name="{escapa(subtipo)}">')
            for nombre, capas in composiciones:
                lineas.append(f'\t\t\t<Composicion name="{escapa(nombre)}">')
                lineas += [f"\t\t\t\t<Capa{atributos(capa(m, e, vertical))} />" for m, e in capas]
                lineas.append("\t\t\t</Composicion>")
            lineas.append("\t\t</grupo>")
        lineas.append(f"\t</{grupo}>")
    lineas.append("</ComposicionesTalvo>")
    return "\n".join(lineas) + "\n"


def genera():
    for nombre, texto in (("Materiales.xml", materiales_xml()), ("Composiciones.xml", composiciones_xml())):
        ruta = ruta_salida(nombre)
        with open(ruta, "w", encoding="utf-8", newline="\n") as f:
            f.write(texto)
        print(ruta)


if __name__ == "__main__":
    genera()
