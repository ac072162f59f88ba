"""Small helpers shared by the table generators: number texts and XML output."""

from pathlib import Path

DECLARACION = '<?xml version="1.0" encoding="UTF-8"?>\n'

# The folder of the shipped tables (programa/database).
CARPETA_TABLAS = Path(__file__).resolve().parent.parent
# The source data the generators read, copied beside them (sources in datos/README.md).
DATOS = Path(__file__).resolve().parent / "datos"
OFICIAL = DATOS / "oficial"
MUNICIPIOS = DATOS / "municipios.csv"

# Where the tables are written: the shipped folder, or another one to compare them with it.
_destino = CARPETA_TABLAS


def fija_destino(carpeta):
    global _destino
    _destino = Path(carpeta)


def ruta_salida(nombre_fichero):
    return _destino / nombre_fichero


def numero(valor, decimales):
    """Fixed-point text with a decimal comma; trailing zeros dropped, "0" for zero.

    Every reader of these tables accepts a decimal comma or point; the comma is
    the form the program's own tables have always used.
    """
    texto = f"{valor:.{decimales}f}"
    if "." in texto:
        texto = texto.rstrip("0").rstrip(".")
    if texto in ("-0", ""):
        texto = "0"
    return texto.replace(".", ",")


def escapa(texto):
    return (str(texto).replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def elemento(nombre, atributos, sangria=1):
    """One empty element with its attributes in the given order."""
    partes = "".join(f' {clave}="{escapa(valor)}"' for clave, valor in atributos)
    return "\t" * sangria + f"<{nombre}{partes}/>\n"


def escribe(nombre_fichero, raiz, cuerpo, comentario=None):
    """Writes <nombre_fichero> into the output folder as UTF-8 with the declaration."""
    ruta = ruta_salida(nombre_fichero)
    with open(ruta, "w", encoding="utf-8", newline="\n") as f:
        f.write(DECLARACION)
        if comentario:
            f.write(f"<!-- {comentario} -->\n")
        if cuerpo:
            f.write(f"<{raiz}>\n")
            f.write("".join(cuerpo))
            f.write(f"</{raiz}>\n")
        else:
            f.write(f"<{raiz}/>\n")
    return ruta
