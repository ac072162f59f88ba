"""Generates Equipos.xml, the equipment catalogue of the brand and model choice.

Commercial model data are the manufacturers' own and have no public official
source, so the shipped catalogue holds only the generic brand "Defecto": one
generic model per equipment kind the generator configurations map to, whose
curves are the program's built-in default curves (the coefficients of
fuente/src/engine/equipos/CurvasDefecto.cpp, written here with the same
decimals; a test checks that the two agree). See README.md for the rated data.

    python3 tabla_equipos.py
"""

from xmlsalida import escapa, escribe

# Built-in default curves, coefficient 0 first (texts as the program's table has them).
AA_CAP_CALOR = ["0.8147415", "0", "0", "0.030682603", "0.0000323028", "0"]
AA_CON_CALOR = ["1.2012228", "0", "0", "-0.040063336", "0.0010877", "0"]
CARGA_PARCIAL_CALOR = ["0.08565215", "0.9388137", "-0.1834361", "0.15897022"]
AA_CAP_FRIO = ["0.8807845", "0.014247648", "0.000554364", "-0.007558056", "0.0000329832", "-0.000191711"]
AA_SENSIBLE = ["0.5006018", "-0.046438333", "-0.000324724", "0.06995782", "0.0000342756", "-0.013202081",
               "0.0000793065"]
AA_CON_FRIO = ["0.1117801", "0.028493334", "-0.000411156", "0.021414276", "0.000161125", "-0.000679104"]
AA_CARGA_PARCIAL_FRIO = ["0.20123006", "-0.0312175", "1.9504979", "-1.1205105"]
AW_CAP_CALOR = ["0.8232", "0", "0", "0.030682603", "0.0000323028", "0"]
AW_CAP_FRIO = ["1.135579", "0.0321174", "0.0003726", "-0.0098532", "0.00000972", "-0.00014904"]
AW_CON_FRIO = ["0.6247622", "0.00229039", "0.00042308", "0.0080703", "0.00000829", "0.00022873"]
TE_CAMBIO = "5"

# Boiler type -> efficiency against part load (Cc) and against supply temperature (Cg).
CALDERAS = [
    ("Condensacion", "condensación", ["1.0914", "-0.0914", "0", "0"], ["1", "0", "0", "0"]),
    ("Baja temperatura", "de baja temperatura", ["1", "0", "0", "0"], ["1", "0", "0", "0"]),
    ("Convencional", "convencional", ["0.97", "0.03", "0", "0"], ["1", "0", "0", "0"]),
    ("Biomasa", "de biomasa", ["0.7159", "0.2841", "0", "0"], ["1", "0", "0", "0"]),
]

# Rated data of the generic split unit, kW: the program's default unit of the
# kind (2 kW total cooling, 1,5 kW sensible, 2 kW heating) with the electric
# input of a unit exactly at the lower bound of class A of the EU energy label
# of air conditioners (Directive 2002/31/EC: EER 3,2 in cooling, COP 3,6 in
# heating), rounded to three decimals.
SPLIT = {"PotTotRef": 2.0, "PotSenRef": 1.5, "ConRef": round(2.0 / 3.2, 3), "PotCal": 2.0,
         "ConCal": round(2.0 / 3.6, 3)}
SIN_DATOS = {"PotTotRef": 0, "PotSenRef": 0, "ConRef": 0, "PotCal": 0, "ConCal": 0}


def coma(texto):
    return str(texto).replace(".", ",")


def coef(prefijo, valores):
    return [(f"{prefijo}{i}", v) for i, v in enumerate(valores)]


def elemento_curva(nombre, atributos, sangria):
    partes = "".join(f' {clave}="{coma(valor)}"' for clave, valor in atributos)
    return "\t" * sangria + f"<{nombre}{partes}/>\n"


def modelo(nombre, nominales, curvas, sangria=4):
    """One model: its name and rated data, then its curve elements (element, attributes)."""
    partes = "".join(f' {clave}="{coma(valor)}"' for clave, valor in nominales.items())
    lineas = ["\t" * sangria + f'<Equipo modelo="{escapa(nombre)}"{partes}>\n']
    lineas += [elemento_curva(n, a, sangria + 1) for n, a in curvas]
    lineas.append("\t" * sangria + "</Equipo>\n")
    return "".join(lineas)


def curvas_bomba_calor(cap_frio, sensible, con_frio, carga_frio, cap_calor):
    """Curve elements of a heat pump; `sensible` None for the air-to-water kind, which has none."""
    c = [("CapTotRef_T", coef("Ra", cap_frio))]
    if sensible:
        c.append(("CapSenRef_T", coef("Re", sensible)))
    c += [
        ("ConRef_T", coef("Rb", con_frio)),
        ("ConRef_F", coef("Rc", carga_frio)),
        ("CapCal_T", [("Tecamb", TE_CAMBIO)] + coef("Qaa", cap_calor) + coef("Qab", cap_calor)),
        ("ConCal_T", coef("Qba", AA_CON_CALOR) + coef("Qbb", AA_CON_CALOR)),
        ("ConCal_F", coef("Qc", CARGA_PARCIAL_CALOR)),
    ]
    return c


AIRE_AIRE = [
    ("Equipo_de_Ventana", "Equipo de ventana genérico", SIN_DATOS),
    ("Equipo_Split", "Equipo split genérico", SPLIT),
    ("Equipo_MultiSplit", "Equipo multisplit genérico", SIN_DATOS),
    ("Equipo_Conductos", "Equipo de conductos genérico", SIN_DATOS),
    ("Caudal_refrigerante_variable", "Equipo de caudal de refrigerante variable genérico", SIN_DATOS),
]
SUFIJO = " (curvas por defecto, no comercial)"


def cuerpo():
    curvas_aire_aire = curvas_bomba_calor(AA_CAP_FRIO, AA_SENSIBLE, AA_CON_FRIO, AA_CARGA_PARCIAL_FRIO, AA_CAP_CALOR)
    curvas_aire_agua = curvas_bomba_calor(AW_CAP_FRIO, None, AW_CON_FRIO, CARGA_PARCIAL_CALOR, AW_CAP_CALOR)
    c = ['\t<Marca name="Defecto">\n', '\t\t<Grupo name="EquipoAA">\n']
    for tipo, nombre, nominales in AIRE_AIRE:
        c.append(f'\t\t\t<Tipo name="{tipo}">\n')
        c.append(modelo(nombre + SUFIJO, nominales, curvas_aire_aire))
        c.append("\t\t\t</Tipo>\n")
    c += ["\t\t</Grupo>\n", '\t\t<Grupo name="EquipoAW">\n', '\t\t\t<Tipo name="BC_aire_agua">\n']
    c.append(modelo("Bomba de calor aire-agua genérica" + SUFIJO, SIN_DATOS, curvas_aire_agua))
    c += ["\t\t\t</Tipo>\n", "\t\t</Grupo>\n", '\t\t<Grupo name="Generadores">\n', '\t\t\t<Tipo name="Generadores">\n']
    for _, texto, cc, cg in CALDERAS:
        c.append(modelo(f"Caldera {texto} genérica" + SUFIJO, SIN_DATOS,
                        [("ren_F", coef("Cc", cc)), ("ren_T", coef("Cg", cg))]))
    c += ["\t\t\t</Tipo>\n", "\t\t</Grupo>\n", "\t</Marca>\n"]
    return c


def genera():
    return escribe("Equipos.xml", "EquiposTalvo", cuerpo(),
                   "Catálogo genérico: curvas por defecto del programa, sin datos comerciales de fabricantes "
                   "(ver README.md)")


if __name__ == "__main__":
    print(genera())
