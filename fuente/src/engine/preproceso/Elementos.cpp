// Zone totals and the entries of the element map: opaque elements, glazing, and the
// loads, thermal bridges and ventilation of every zone. Each entry is created once per
// run and its pointer kept in the handles.

#include <string>

#include "engine/preproceso/Preproceso.h"

namespace engine::preproceso {

namespace {

float Param(const BaseCalculo& b, int i) { return b.ParametrosMedida[static_cast<std::size_t>(i)]; }

Valores& Entrada(ContextoCalculo& ctx, const std::string& zona, const std::string& clave) {
  Valores& v = AnadeEntrada(*ctx.mapa, clave);
  v.Zona = zona;
  return v;
}

// Whether a slot of a zone has an entry, and its two coefficients.
struct Coefs {
  bool existe = false;
  float c1 = 0;
  float c2 = 0;
};

// Areas become coefficients by family: roofs are scaled by the clear height ratio r, walls by r
// and by 1 - w, and floors are taken whole. A 20 m2 outside wall with r = 0.9 and w = 0.1 gives 20
// * 0.9 * 0.9 = 16.2. An area of zero leaves existe false, and the slot then gets no entry.
Coefs CoefsOpaco(const DefOpaco& d, const Recinto& z, float r, float w) {
  const auto k = static_cast<std::size_t>(d.k);
  // A negative orientation is raised to 0, since the unsigned conversion would wrap it to a huge
  // index; the families indexed by k alone ignore it.
  const auto o = static_cast<std::size_t>(d.o < 0 ? 0 : d.o);
  const float muro = 1.0f - w;
  Coefs c;
  switch (d.familia) {
    case FamiliaOpaco::CubiertaHorizontal:
      c = {z.AreaCubiertaHzSol[k] > 0, z.AreaCubiertaHzSol[k] * r, z.AreaCubiertaHzSombra[k] * r};
      break;
    case FamiliaOpaco::CubiertaInclinada:
      c = {z.AreaCubiertaIncl[k][o] > 0, z.AreaCubiertaIncl[k][o] * r, z.AreaCubiertaInclSombra[k][o] * r};
      break;
    case FamiliaOpaco::CubiertaBuhardilla:
      c = {z.AreaCubiertaVentilada[k] + z.AreaCubiertaBuhardillaExt[k] != 0, z.AreaCubiertaVentilada[k] * r,
           z.AreaCubiertaBuhardillaExt[k] * r};
      break;
    case FamiliaOpaco::CubiertaTerreno:
      c = {z.AreaCubiertaTerreno[k] != 0, z.AreaCubiertaTerreno[k] * r, z.AreaCubiertaTerreno[k] * r};
      break;
    case FamiliaOpaco::MuroExterior: {
      // The two arrays are offset by one: o = 1 reads column 1 of AreaMuroExt but column 0 of
      // AreaMuroExtVar.
      const float a = z.AreaMuroExt[k][o];
      // The own-shade area is kept for west to east only (north has none).
      const float v = d.o == 0 ? 0.0f : z.AreaMuroExtVar[k][o - 1] * muro * r;
      c = {a > 0, a * muro * r, v};
      break;
    }
    case FamiliaOpaco::MuroLocalNoHabitable:
      c = {z.AreaMuroOtroLocal[k] + z.AreaMuroOtroLocalExt[k] != 0, z.AreaMuroOtroLocal[k] * muro * r,
           z.AreaMuroOtroLocalExt[k] * muro * r};
      break;
    case FamiliaOpaco::MuroTerreno: c = {z.AreaMuroTerreno[k] > 0, z.AreaMuroTerreno[k] * muro * r, 0.0f}; break;
    case FamiliaOpaco::SueloExterior: c = {z.AreaSueloExt[k] > 0, z.AreaSueloExt[k], 0.0f}; break;
    case FamiliaOpaco::SueloLocalNoHabitable:
      c = {z.AreaSueloOtroLocal[k] + z.AreaSueloOtroLocalExt[k] != 0, z.AreaSueloOtroLocal[k],
           z.AreaSueloOtroLocalExt[k]};
      break;
    case FamiliaOpaco::SueloVacioSanitario:
      c = {z.AreaSueloVacioSanitario[k] > 0, z.AreaSueloVacioSanitario[k], 0.0f};
      break;
    case FamiliaOpaco::SueloTerreno: c = {z.AreaSueloTerreno[k] > 0, z.AreaSueloTerreno[k], 0.0f}; break;
  }
  return c;
}

}  // namespace

// Has to pass before SumaVolumenArea, which divides by the total area and the mean height without
// testing them. The form !(x > 0) refuses a NaN along with zero and negative values. The totals
// come first, so a building with no floor at all gets the general message.
std::string CompruebaDatosCalculo(const InstantaneaEdificio& r) {
  if (r.zonas.empty()) return "El edificio no tiene zonas.";
  float area = 0, volumen = 0;
  for (const Recinto* z : r.zonas) {
    area += z->Suelo_habitable_m2;
    volumen += z->Volumen_total_m3;
  }
  if (!(area > 0)) return "Falta definir el suelo habitable";
  if (!(volumen > 0)) return "Falta definir el volumen del edificio";
  // Every zone's balance is given per m2 of its own floor and moves its own air volume.
  for (const Recinto* z : r.zonas) {
    if (!(z->Suelo_habitable_m2 > 0)) return "Falta definir el suelo habitable de la zona " + z->Nombre;
    if (!(z->Volumen_total_m3 > 0)) return "Falta definir el volumen de la zona " + z->Nombre;
  }
  // The clear height must stay positive: the slab cannot fill the storey.
  const float h = volumen / area;
  // The height is a mean over all zones: 300 m3 over 100 m2 is 3 m, and a slab of 3 m or more is
  // refused.
  if (!(h > r.construccion.Espesor_forjado)) return "El espesor del forjado no es menor que la altura de planta";
  return {};
}

void SumaVolumenArea(ContextoCalculo& ctx) {
  float a = 0, v = 0;
  for (const Recinto* z : ctx.registros.zonas) {
    a += z->Suelo_habitable_m2;
    v += z->Volumen_total_m3;
  }
  BaseCalculo& b = ctx.base;
  b.ParametrosMedida[ParametroBC::VolumenTotal] = v;
  b.ParametrosMedida[ParametroBC::SuperficieTotal] = a;
  // With 300 m3, 100 m2 and a 0.3 m slab, h is 3 and the ratio (3 - 0.3) / 3 = 0.9.
  const float h = v / a;
  b.ParametrosMedida[ParametroBC::RelacionAlturaLibre] = (h - ctx.registros.construccion.Espesor_forjado) / h;
}

// Needs SumaVolumenArea to have run, since it reads the clear height ratio stored there. The
// handle of a slot without an entry is not touched here.
void CreaElementosOpacos(ContextoCalculo& ctx) {
  const float r = Param(ctx.base, ParametroBC::RelacionAlturaLibre);
  const float w = Param(ctx.base, ParametroBC::ReduccionMuros);
  const auto& defs = DefinicionesOpacos();
  HandlesMapa& h = ctx.preproceso.mapa;
  for (int zi = 0; zi < ctx.registros.NumZonas(); ++zi) {
    const Recinto& z = *ctx.registros.zonas[static_cast<std::size_t>(zi)];
    const std::string zona = std::to_string(zi);
    for (int i = 0; i < kNumOpacos; ++i) {
      const DefOpaco& d = defs[static_cast<std::size_t>(i)];
      const Coefs c = CoefsOpaco(d, z, r, w);
      if (!c.existe) continue;
      Valores& v = Entrada(ctx, zona, zona + d.sufijo);
      v.Grupo = "Opacos";
      v.Subgrupo = d.subgrupo;
      v.Elemento = d.elemento;
      v.Orientacion = d.orientacion;
      v.Coeficiente1 = c.c1;
      v.Coeficiente2 = c.c2;
      h.zonas[static_cast<std::size_t>(zi)].opacos[static_cast<std::size_t>(i)] = &v;
    }
  }
}

void CreaElementosHuecos(ContextoCalculo& ctx) {
  const InstantaneaEdificio& reg = ctx.registros;
  const float red = Param(ctx.base, ParametroBC::ReduccionHuecos);
  HandlesMapa& h = ctx.preproceso.mapa;
  for (int g = 0; g < reg.NumHuecos(); ++g) {
    Huecos& grupo = *reg.huecos[static_cast<std::size_t>(g)];
    // A window of 1.5 m by 1.2 m with red = 0.2 leaves 1.8 * 0.8 = 1.44 m2.
    const float a1 = grupo.Alto_m * grupo.Ancho_m * (1.0f - red);
    const std::string numero = std::to_string(g + 1);
    for (int c = 0; c < NumColumnasHuecos; ++c) {
      if (c == 6) continue;  // the unused column keeps whatever it holds
      ColumnaHuecos& col = *grupo.GetColumna(c);
      // Written back into the building's record for the whole column, before the windows are split
      // by zone; a column without windows gets 0.
      col.AreaAcristalada = static_cast<float>(col.NumVentanas()) * a1;
      if (!(col.AreaAcristalada > 0)) continue;
      const std::vector<int>& zv = reg.zonaVentana[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)];
      for (int zi = 0; zi < reg.NumZonas(); ++zi) {
        // Windows of one column may lie in different zones. With 0, 0, 1 in the list and 1.44 m2 a
        // window, zone 0 gets m = 2 and 2.88 m2, zone 1 gets m = 1 and 1.44 m2.
        int m = 0;
        for (int v : zv) m += v == zi;
        if (m == 0) continue;
        const std::string zona = std::to_string(zi);
        // The group number ends the key, so groups of the same type and orientation keep separate
        // entries in a zone.
        Valores& v = Entrada(ctx, zona, zona + std::string(SufijoHueco(c, grupo.Tipo_de_hueco)) + numero);
        v.Grupo = "SemiTransp.";
        v.Subgrupo = "G-" + numero;
        v.Elemento = numero;
        v.Orientacion = OrientacionHueco(c);
        v.Coeficiente1 = static_cast<float>(m) * a1;
        v.Coeficiente3 = static_cast<float>(m);
        h.Hueco(g, c, zi) = &v;
      }
    }
  }
}

// Unlike the elements above, these three entries are made for each zone whatever its data, and
// their coefficients are not set here.
void CreaElementosCargasVentilacion(ContextoCalculo& ctx) {
  HandlesMapa& h = ctx.preproceso.mapa;
  for (int zi = 0; zi < ctx.registros.NumZonas(); ++zi) {
    const std::string zona = std::to_string(zi);
    HandlesZona& hz = h.zonas[static_cast<std::size_t>(zi)];
    // The two arrays run in parallel: a handle and its group name must keep the same position.
    Valores** const handles[] = {&hz.cargaInterna, &hz.puentesTermicos, &hz.ventilacion};
    const char* const grupos[] = {"CargaInterna", "PuentesT", "Ventilacion"};
    for (int i = 0; i < 3; ++i) {
      Valores& v = Entrada(ctx, zona, zona + "-" + grupos[i]);
      v.Grupo = grupos[i];
      v.Subgrupo = grupos[i];
      *handles[i] = &v;
    }
  }
}

}  // namespace engine::preproceso
