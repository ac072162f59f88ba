"""The 52 provinces as the program spells them, with their capitals and the
official per-capital figures the tables need.

Sources (see ../README.md):
- province and capital spellings: the program's own lists (old province list,
  climate-zone table by capital);
- the key of each capital in CTE DB-HE Anejo G (its mains-water table, read by
  tabla_capitales.py from datos/oficial);
- radiation zone I to V: CTE DB-HE 2013, section HE 4, table of solar climate
  zones of the provincial capitals (annual mean daily global irradiation H on
  the horizontal: I < 3,8; II 3,8-4,2; III 4,2-4,6; IV 4,6-5,0; V >= 5,0 kWh/m2).
"""

# (province as the program spells it, province as the national statistics
#  institute spells it in municipios.csv, capital town as the program spells it,
#  capital as the csv spells it, autonomous community, key of the capital in
#  Anejo G, radiation zone of the capital)
PROVINCIAS = [
    ("A Coruña", "Coruña, A", "Coruña (A)", "Coruña, A", "Galicia", "A Coruña", "I"),
    ("Álava", "Araba/Álava", "Vitoria-Gasteiz", "Vitoria-Gasteiz", "País Vasco", "Vitoria-Gasteiz", "I"),
    ("Albacete", "Albacete", "Albacete", "Albacete", "Castilla-La Mancha", "Albacete", "V"),
    ("Alicante/Alacant", "Alicante/Alacant", "Alicante/Alacant", "Alacant/Alicante", "Comunitat Valenciana", "Alicante/Alacant", "V"),
    ("Almería", "Almería", "Almería", "Almería", "Andalucía", "Almería", "V"),
    ("Asturias", "Asturias", "Oviedo", "Oviedo", "Principado de Asturias", "Oviedo", "I"),
    ("Ávila", "Ávila", "Ávila", "Ávila", "Castilla y León", "Ávila", "IV"),
    ("Badajoz", "Badajoz", "Badajoz", "Badajoz", "Extremadura", "Badajoz", "V"),
    ("Barcelona", "Barcelona", "Barcelona", "Barcelona", "Cataluña", "Barcelona", "II"),
    ("Burgos", "Burgos", "Burgos", "Burgos", "Castilla y León", "Burgos", "II"),
    ("Cáceres", "Cáceres", "Cáceres", "Cáceres", "Extremadura", "Cáceres", "V"),
    ("Cádiz", "Cádiz", "Cádiz", "Cádiz", "Andalucía", "Cádiz", "IV"),
    ("Cantabria", "Cantabria", "Santander", "Santander", "Cantabria", "Santander", "I"),
    ("Castellón/Castelló", "Castellón/Castelló", "Castellón de la Plana/Castelló de la Plana", "Castelló de la Plana", "Comunitat Valenciana", "Castellón/Castelló", "IV"),
    ("Ceuta", "Ceuta", "Ceuta", "Ceuta", "Ceuta", "Ceuta", "V"),
    ("Ciudad Real", "Ciudad Real", "Ciudad Real", "Ciudad Real", "Castilla-La Mancha", "Ciudad Real", "IV"),
    ("Córdoba", "Córdoba", "Córdoba", "Córdoba", "Andalucía", "Córdoba", "IV"),
    ("Cuenca", "Cuenca", "Cuenca", "Cuenca", "Castilla-La Mancha", "Cuenca", "III"),
    ("Girona", "Girona", "Girona", "Girona/Gerona", "Cataluña", "Girona", "III"),
    ("Granada", "Granada", "Granada", "Granada", "Andalucía", "Granada", "IV"),
    ("Guadalajara", "Guadalajara", "Guadalajara", "Guadalajara", "Castilla-La Mancha", "Guadalajara", "IV"),
    ("Guipúzcoa", "Gipuzkoa", "Donostia-San Sebastián", "Donostia/San Sebastián", "País Vasco", "San Sebastián", "I"),
    ("Huelva", "Huelva", "Huelva", "Huelva", "Andalucía", "Huelva", "V"),
    ("Huesca", "Huesca", "Huesca", "Huesca", "Aragón", "Huesca", "III"),
    ("Illes Balears", "Balears, Illes", "Palma de Mallorca", "Palma de Mallorca", "Illes Balears", "Palma de Mallorca", "IV"),
    ("Jaén", "Jaén", "Jaén", "Jaén", "Andalucía", "Jaén", "IV"),
    ("La Rioja", "Rioja, La", "Logroño", "Logroño", "La Rioja", "Logroño", "II"),
    ("Las Palmas", "Palmas, Las", "Palmas de Gran Canaria (Las)", "Palmas de Gran Canaria, Las", "Canarias", "Las Palmas de Gran Canaria", "V"),
    ("León", "León", "León", "León", "Castilla y León", "León", "III"),
    ("Lleida", "Lleida", "Lleida", "Lleida/Lérida", "Cataluña", "Lleida", "III"),
    ("Lugo", "Lugo", "Lugo", "Lugo", "Galicia", "Lugo", "II"),
    ("Madrid", "Madrid", "Madrid", "Madrid", "Comunidad de Madrid", "Madrid", "IV"),
    ("Málaga", "Málaga", "Málaga", "Málaga", "Andalucía", "Málaga", "IV"),
    ("Melilla", "Melilla", "Melilla", "Melilla", "Melilla", "Melilla", "V"),
    ("Murcia", "Murcia", "Murcia", "Murcia", "Región de Murcia", "Murcia", "IV"),
    ("Navarra", "Navarra", "Pamplona/Iruña", "Pamplona/Iruña", "Comunidad Foral de Navarra", "Pamplona/Iruña", "II"),
    ("Ourense", "Ourense", "Ourense", "Ourense", "Galicia", "Ourense", "II"),
    ("Palencia", "Palencia", "Palencia", "Palencia", "Castilla y León", "Palencia", "II"),
    ("Pontevedra", "Pontevedra", "Pontevedra", "Pontevedra", "Galicia", "Pontevedra", "I"),
    ("Salamanca", "Salamanca", "Salamanca", "Salamanca", "Castilla y León", "Salamanca", "III"),
    ("Santa Cruz de Tenerife", "Santa Cruz de Tenerife", "Santa Cruz de Tenerife", "Santa Cruz de Tenerife", "Canarias", "Santa Cruz de Tenerife", "V"),
    ("Segovia", "Segovia", "Segovia", "Segovia", "Castilla y León", "Segovia", "III"),
    ("Sevilla", "Sevilla", "Sevilla", "Sevilla", "Andalucía", "Sevilla", "V"),
    ("Soria", "Soria", "Soria", "Soria", "Castilla y León", "Soria", "III"),
    ("Tarragona", "Tarragona", "Tarragona", "Tarragona", "Cataluña", "Tarragona", "III"),
    ("Teruel", "Teruel", "Teruel", "Teruel", "Aragón", "Teruel", "III"),
    ("Toledo", "Toledo", "Toledo", "Toledo", "Castilla-La Mancha", "Toledo", "IV"),
    ("Valencia/València", "Valencia/Valéncia", "Valencia", "València", "Comunitat Valenciana", "Valencia", "IV"),
    ("Valladolid", "Valladolid", "Valladolid", "Valladolid", "Castilla y León", "Valladolid", "II"),
    ("Vizcaya", "Bizkaia", "Bilbao", "Bilbao", "País Vasco", "Bilbao/Bilbo", "I"),
    ("Zamora", "Zamora", "Zamora", "Zamora", "Castilla y León", "Zamora", "III"),
    ("Zaragoza", "Zaragoza", "Zaragoza", "Zaragoza", "Aragón", "Zaragoza", "IV"),
]

# Climate zone by capital and altitude (CTE DB-HE 2019, Tabla a-Anejo B): ascending
# bounds in whole metres, the upper ends of the bands as the table prints them
# ("401-450" holds 450), and one zone code more than bounds.
ZONAS_POR_CAPITAL = {
    "Albacete": ([450, 950], ["C3", "D3", "E1"]),
    "Alicante/Alacant": ([250, 700], ["B4", "C3", "D3"]),
    "Almería": ([100, 250, 400, 800], ["A4", "B4", "B3", "C3", "D3"]),
    "Ávila": ([550, 850], ["D2", "D1", "E1"]),
    "Badajoz": ([400, 450], ["C4", "C3", "D3"]),
    "Barcelona": ([250, 450, 750], ["C2", "D2", "D1", "E1"]),
    "Bilbao": ([250], ["C1", "D1"]),
    "Burgos": ([600], ["D1", "E1"]),
    "Cáceres": ([600, 1050], ["C4", "D3", "E1"]),
    "Cádiz": ([150, 450, 600, 850], ["A3", "B3", "C3", "C2", "D2"]),
    "Castellón de la Plana/Castelló de la Plana": ([100, 500, 600, 1000], ["B3", "C3", "D3", "D2", "E1"]),
    "Ceuta": ([], ["B3"]),
    "Ciudad Real": ([450, 500], ["C4", "C3", "D3"]),
    "Córdoba": ([150, 550], ["B4", "C4", "D3"]),
    "Coruña (A)": ([200], ["C1", "D1"]),
    "Cuenca": ([800, 1050], ["D3", "D2", "E1"]),
    "Girona": ([100, 600], ["C2", "D2", "E1"]),
    "Granada": ([50, 350, 600, 800, 1300], ["A4", "B4", "C4", "C3", "D3", "E1"]),
    "Guadalajara": ([950, 1000], ["D3", "D2", "E1"]),
    "Huelva": ([50, 150, 350, 800], ["A4", "B4", "B3", "C3", "D3"]),
    "Huesca": ([200, 400, 700], ["C3", "D3", "D2", "E1"]),
    "Jaén": ([350, 750, 1250], ["B4", "C4", "D3", "E1"]),
    "León": ([], ["E1"]),
    "Lleida": ([100, 600], ["C3", "D3", "E1"]),
    "Logroño": ([200, 700], ["C2", "D2", "E1"]),
    "Lugo": ([500], ["D1", "E1"]),
    "Madrid": ([500, 950, 1000], ["C3", "D3", "D2", "E1"]),
    "Málaga": ([100, 300, 700], ["A3", "B3", "C3", "D3"]),
    "Melilla": ([], ["A3"]),
    "Murcia": ([100, 550], ["B3", "C3", "D3"]),
    "Ourense": ([150, 300, 800], ["C3", "C2", "D2", "E1"]),
    "Oviedo": ([50, 550], ["C1", "D1", "E1"]),
    "Palencia": ([800], ["D1", "E1"]),
    "Palma de Mallorca": ([250], ["B3", "C3"]),
    "Pamplona/Iruña": ([100, 350, 600], ["C2", "D2", "D1", "E1"]),
    "Pontevedra": ([350], ["C1", "D1"]),
    "Salamanca": ([850], ["D2", "E1"]),
    "Donostia-San Sebastián": ([400], ["D1", "E1"]),
    "Santander": ([150, 650], ["C1", "D1", "E1"]),
    "Segovia": ([1050], ["D2", "E1"]),
    "Sevilla": ([200], ["B4", "C4"]),
    "Soria": ([750, 800], ["D2", "D1", "E1"]),
    "Tarragona": ([100, 500], ["B3", "C3", "D3"]),
    "Teruel": ([450, 500, 1000], ["C3", "C2", "D2", "E1"]),
    "Toledo": ([500], ["C4", "D3"]),
    "Valencia": ([50, 500, 950], ["B3", "C3", "D2", "E1"]),
    "Valladolid": ([800], ["D2", "E1"]),
    "Vitoria-Gasteiz": ([600], ["D1", "E1"]),
    "Zamora": ([800], ["D2", "E1"]),
    "Zaragoza": ([200, 650], ["C3", "D3", "E1"]),
    "Palmas de Gran Canaria (Las)": ([350, 750, 1000], ["alfa3c", "A2c", "B2c", "C2c"]),
    "Santa Cruz de Tenerife": ([350, 750, 1000], ["alfa3c", "A2c", "B2c", "C2c"]),
}

# Provinces whose zone codes carry the suffix "c" (added by the program): it names the
# Canary Islands' climate files. The Balearic Islands, Ceuta and Melilla take the
# peninsula's files (databaseCTE/leeme.txt); their territory follows the province.
PROVINCIAS_C = {"Santa Cruz de Tenerife", "Las Palmas"}


def zona_por_altitud(capital, cota):
    """Zone code for a capital's province at an altitude in whole metres."""
    limites, zonas = ZONAS_POR_CAPITAL[capital]
    for limite, zona in zip(limites, zonas):
        if cota <= limite:
            return zona
    return zonas[-1]


def partes_zona(codigo, provincia):
    """Splits a zone code into the table's letter part "ZL" and number part "ZN".

    The suffix "c" is not stored: the program appends it from the province.
    """
    if provincia in PROVINCIAS_C:
        if not codigo.endswith("c"):
            raise ValueError(f"zone {codigo} of {provincia} lacks the suffix c")
        codigo = codigo[:-1]
    elif codigo.endswith("c"):
        raise ValueError(f"zone {codigo} of {provincia} has a suffix c")
    return codigo[:-1], codigo[-1]


def comprueba():
    nombres = [p[0] for p in PROVINCIAS]
    assert len(PROVINCIAS) == 52 and len(set(nombres)) == 52
    capitales = {p[2] for p in PROVINCIAS}
    assert capitales == set(ZONAS_POR_CAPITAL), capitales ^ set(ZONAS_POR_CAPITAL)
    for _, limites_zonas in ZONAS_POR_CAPITAL.items():
        limites, zonas = limites_zonas
        assert len(zonas) == len(limites) + 1 and limites == sorted(limites)
    assert {p[6] for p in PROVINCIAS} <= {"I", "II", "III", "IV", "V"}


comprueba()
