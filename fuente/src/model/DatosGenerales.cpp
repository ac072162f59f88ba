/*
 * Reads the numbered texts of a building's general-data record and copies such records, each time
 * with its own set of fields. Reading by position goes through one public method, which converts
 * the two enum fields itself and leaves the rest to a file-local switch. The two copying functions
 * differ in reach: one carries over a fixed list of fields and reports whether anything differed,
 * the other replaces the whole record and then puts back the few parts the destination keeps.
 */
#include "model/DatosGenerales.h"

#include <stdexcept>
#include <utility>

namespace {

// Member of text n (1..59) held as text, in record order.
const std::string& TextoDe(const DatosGenerales& d, int n) {
  // The twelve reserved texts sit in one array, so the position is shifted to start at 0: text 12
  // is element 0, text 18 is element 6, text 23 is element 11.
  if (n >= 12 && n <= 23) return d.TextosReservados12a23[n - 12];
  switch (n) {
    case 2: return d.Equipos_Defecto;
    case 3: return d.TipoCalculoHE;
    case 4: return d.Modo_Vision;
    case 5: return d.TextoReservado5;
    case 6: return d.TextoReservado6;
    case 7: return d.Fecha;
    case 8: return d.NExpedienteP;
    case 9: return d.Edificio_Titulo;
    case 10: return d.Edificio_Direccion;
    case 11: return d.Edificio_CP;
    case 24: return d.Proyectista_Apellidos;
    case 25: return d.Proyectista_Nombre;
    case 26: return d.Proyectista_Direccion;
    case 27: return d.Proyectista_NIF;
    case 28: return d.Proyectista_CP;
    case 29: return d.Proyectista_Localidad;
    case 30: return d.Proyectista_Provincia;
    case 31: return d.Proyectista_Telefono;
    case 32: return d.TextoReservado32;
    case 33: return d.Proyectista_email;
    case 34: return d.Proyectista_Empresa;
    case 35: return d.Proyectista_N_Colegiado;
    case 36: return d.Proyectista_Colegio_Profesional;
    case 37: return d.Proyectista_Profesion;
    case 38: return d.NExpediente_ICE;
    case 39: return d.TextoReservado39;
    case 40: return d.ReferenciaCatastral;
    case 41: return d.TextoReservado41;
    case 42: return d.AnoConstruccion;
    case 43: return d.NormativaVigente;
    case 44: return d.Certificador_Empresa;
    case 45: return d.Certificador_Apellidos;
    case 46: return d.Certificador_Nombre;
    case 47: return d.Certificador_Direccion;
    case 48: return d.Certificador_NIF;
    case 49: return d.Certificador_CP;
    case 50: return d.Certificador_Localidad;
    case 51: return d.Certificador_Provincia;
    case 52: return d.Certificador_Telefono;
    case 53: return d.Certificador_Movil;
    case 54: return d.Certificador_CIF;
    case 55: return d.Certificador_email;
    case 56: return d.Certificador_Colegio_Profesional;
    case 57: return d.Certificador_Profesion;
    case 58: return d.Tipo;
    // Positions 1 and 59 have no case because they are enums, not strings; Texto answers them
    // before calling here. Through Texto, then, only a number outside 1..59, such as 0 or 60,
    // throws.
    default: throw std::out_of_range("DatosGenerales::Texto");
  }
}

}  // namespace

std::string DatosGenerales::Texto(int n) const {
  if (n == 1) return std::string(TextoModo(Modo_trabajo));
  if (n == 59) return std::string(TextoObjetivo(Tiposimulacion));
  return TextoDe(*this, n);
}

bool IgualaDatosCertificado(const DatosGenerales& de, DatosGenerales& a) {
  using T = std::string DatosGenerales::*;
  // Only string members fit this table of member pointers, so the mode of work, an enum, is
  // handled apart below. A field left out, such as the designer's, stays as it is in `a` and does
  // not count as a difference.
  static constexpr T kTextos[] = {
      &DatosGenerales::Equipos_Defecto,
      &DatosGenerales::TipoCalculoHE,
      &DatosGenerales::Fecha,
      &DatosGenerales::Edificio_Titulo,
      &DatosGenerales::Edificio_Direccion,
      &DatosGenerales::Edificio_CP,
      &DatosGenerales::ReferenciaCatastral,
      &DatosGenerales::AnoConstruccion,
      &DatosGenerales::NormativaVigente,
      &DatosGenerales::Certificador_Empresa,
      &DatosGenerales::Certificador_Apellidos,
      &DatosGenerales::Certificador_Nombre,
      &DatosGenerales::Certificador_Direccion,
      &DatosGenerales::Certificador_NIF,
      &DatosGenerales::Certificador_CP,
      &DatosGenerales::Certificador_Localidad,
      &DatosGenerales::Certificador_Provincia,
      &DatosGenerales::Certificador_Telefono,
      &DatosGenerales::Certificador_Movil,
      &DatosGenerales::Certificador_CIF,
      &DatosGenerales::Certificador_email,
      &DatosGenerales::Certificador_Colegio_Profesional,
      &DatosGenerales::Certificador_Profesion,
  };
  bool cambia = a.Modo_trabajo != de.Modo_trabajo;
  a.Modo_trabajo = de.Modo_trabajo;
  for (const T t : kTextos) {
    // Compared before the copy, since afterwards the two are always equal. Once a difference is
    // found the comparison is skipped, but the assignment still runs for every field.
    cambia = cambia || a.*t != de.*t;
    a.*t = de.*t;
  }
  return cambia;
}

void EscribeDatosGenerales(DatosGenerales& destino, const DatosGenerales& origen) {
  if (&destino == &origen) return;
  // Fields the building keeps whatever the record passed holds.
  std::array<float, NumPerfilesUso> hora0;
  for (int r = 0; r < NumPerfilesUso; ++r) hora0[r] = destino.PerfilesUso[r][0];
  const std::int32_t dia0 = destino.CalendarioAnual[0];
  std::string mes0 = std::move(destino.AccionMes[0]);
  // Moving out is enough here, as the whole-record assignment below overwrites the emptied strings
  // before they are put back.
  auto reservados = std::move(destino.TextosReservadosVisitas);

  destino = origen;

  // Only index 0 of each profile is restored; hours 1 to 24 keep the values just copied from
  // `origen`.
  for (int r = 0; r < NumPerfilesUso; ++r) destino.PerfilesUso[r][0] = hora0[r];
  destino.CalendarioAnual[0] = dia0;
  destino.AccionMes[0] = std::move(mes0);
  destino.TextosReservadosVisitas = std::move(reservados);
}
