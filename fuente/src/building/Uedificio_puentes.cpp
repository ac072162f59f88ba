// Thermal-bridge page. This step fills the building's volume and habitable
// area, which the general page shows; the bridge controls themselves (kinds,
// transmittances, lengths, pictures) come with that page's own file.
#include <QLineEdit>

#include "building/Uedificio.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"

void TDefEdificio::CargaPaginaPuentes() {
  DibujoPuentesActivo = false;
  // PAGE SLOT: the bridge controls are filled here from Construccion.
  const Recinto& zona = *Activo().GetRecinto(0);
  PonNumero(EVAcond, zona.Volumen_total_m3, 1);
  PonNumero(ESAcond, zona.Suelo_habitable_m2, 1);
  DibujoPuentesActivo = true;
  ColoreaPaneles(estado_.EsquemaColor);
}
