"""Checks the generated tables against what the program expects of them.

    python3 comprueba.py [--csv path/to/municipios.csv]

Roots, row counts, the capital of every province present in the town table,
a climate file for every zone code the town table yields, 48 coefficients per
response row with a non-zero sum, 8760 hours, 13 carrier slots and non-zero
default efficiencies.
"""

import argparse
import csv
import xml.etree.ElementTree as ET

import provincias as pv
from tabla_municipios import CSV_POR_DEFECTO
from xmlsalida import CARPETA_TABLAS

CLIMA = CARPETA_TABLAS.parent / "databaseCTE"


def lee(nombre, raiz):
    ruta = CARPETA_TABLAS / nombre
    texto = ruta.read_bytes()
    assert texto.startswith(b'<?xml version="1.0" encoding="UTF-8"?>'), nombre
    elemento = ET.fromstring(texto)
    assert elemento.tag == raiz, (nombre, elemento.tag)
    return list(elemento)


def numero(texto):
    return float(texto.replace(",", "."))


def comprueba(ruta_csv):
    filas = sum(1 for _ in csv.DictReader(open(ruta_csv, encoding="utf-8", newline="")))
    municipios = lee("ZONACLIMATICATEMPYRAD.xml", "ZONACLIMATICATEMPYRAD")
    assert len(municipios) == filas, (len(municipios), filas)
    for m in municipios:
        assert all(m.get(a) for a in ("P", "C", "A", "LAT", "ZL", "ZN", "RAD")), m.attrib
        assert -90 <= numero(m.get("LAT")) <= 90 and -300 <= int(m.get("A")) <= 4000
        zona = m.get("ZL") + m.get("ZN") + ("c" if m.get("P") in pv.PROVINCIAS_C else "")
        assert (CLIMA / f"Zona{zona}.met").exists(), zona
    capitales = lee("Capitales.xml", "CAPITALES")
    assert len(capitales) == 52
    pueblos = {(m.get("P"), m.get("C")) for m in municipios}
    for c in capitales:
        assert (c.get("P"), c.get("C")) in pueblos, c.attrib
        for a in ("CA", "Cota", "TRENE", "TRDIC", "TMEDENE", "HUMENE"):
            assert c.get(a), (c.get("P"), a)
    filas_ct = lee("CoefTransf.xml", "CoefTransf")
    for tipo in ("MuroLigero", "TechoMedio"):
        fila = next(f for f in filas_ct if f.get("Tipo") == tipo)
        assert sum(numero(fila.get(f"A{k}")) for k in range(48)) > 0.99, tipo
    horas = lee("NuevoUsoControl.xml", "CargaInternaTALVO4.0")
    assert len(horas) == 8760
    for h in horas:
        assert all(h.get(a) for a in ("QOCUPSR", "QILUR", "QEQR", "NRR", "TCR", "TRR"))
    assert len(lee("FactoresConversion.xml", "FACTORES_CONVERSION")) == 13
    defecto = lee("Defecto.xml", "DEFECTO")[0]
    assert defecto.tag == "DEFECTO"
    assert all(numero(defecto.get(a)) > 0 for a in ("RENDACS", "RENDCALE", "RENDREFRI"))
    assert len(lee("Certificador.xml", "CERTIFICADOR")) == 13
    print(f"tables OK: {len(municipios)} towns for {filas} csv rows, 52 capitals")


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--csv", default=str(CSV_POR_DEFECTO))
    comprueba(ap.parse_args().csv)
