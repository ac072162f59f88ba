#include <gtest/gtest.h>

#include "platform/Dates.h"
#include "project/EscritorCertificadoSecciones.h"

namespace {

// One reader for every date: the title page and the visits of a project, an old text
// project, an inspection report and the registry file read a text alike.
TEST(Fechas, UnLectorParaCadaFecha) {
  struct Caso {
    const char* texto;
    const char* leida;  // dd/mm/yyyy, or "" where the text is no date
  };
  const Caso casos[] = {
      {"2024-03-05", "05/03/2024"},
      {"05/03/2024", "05/03/2024"},
      {"5/3/2024", "05/03/2024"},
      {"05-03-2024", "05/03/2024"},
      {"05.03.2024", "05/03/2024"},
      {" 05/03/2024 ", "05/03/2024"},
      {"5/3/24", "05/03/2024"},
      {"05/03/75", "05/03/1975"},
      {"05/03/49", "05/03/2049"},
      {"05/03/50", "05/03/1950"},
      {"29/02/2024", "29/02/2024"},
      {"29/02/2000", "29/02/2000"},
      {"31/02/2024", ""},
      {"29/02/2023", ""},
      {"29/02/1900", ""},
      {"32/01/2024", ""},
      {"00/01/2024", ""},
      {"5/13/2024", ""},
      {"2024-13-01", ""},
      {"2024-1-001", ""},
      {"05/03/175", ""},
      {"05/03/0000", ""},
      {"2024/03/05", ""},
      {"05/03-2024", ""},
      {"marzo de 2025", ""},
      {"", ""},
      {"1/2", ""},
      {"01/02/2024x", ""},
  };
  for (const Caso& c : casos) {
    const auto f = platform::readDate(c.texto);
    EXPECT_EQ(f ? platform::formatDateShort(*f) : std::string(), c.leida) << c.texto;
    // The registry file writes what the reader reads, never the text it cannot.
    EXPECT_EQ(certificado::FechaCertificado(c.texto), c.leida) << c.texto;
  }
  EXPECT_EQ(platform::formatDateIso({2024, 3, 5}), "2024-03-05");
  EXPECT_EQ(platform::formatDateIso({99, 12, 1}), "0099-12-01");
  EXPECT_EQ(platform::daysInMonth(2024, 2), 29);
  EXPECT_EQ(platform::daysInMonth(2100, 2), 28);
  EXPECT_EQ(platform::daysInMonth(2024, 13), 0);
}

// A date typed into an entry: the reader's forms, the eight digits typed without slashes,
// and only a year a certificate or a visit can have.
TEST(Fechas, LaFechaTecleada) {
  const std::pair<const char*, const char*> casos[] = {
      {"28/12/2026", "28/12/2026"},
      {"28122026", "28/12/2026"},
      {" 5/3/2027", "05/03/2027"},
      {"28/12/26", "28/12/2026"},
      {"2026-12-28", "28/12/2026"},
      {"28/12/2812", ""},
      {"27/11/2026/12/2026", ""},
      {"30/12/202628/12/2026", ""},
      {"31022026", ""},
      {"2812026", ""},
      {"28/12/1899", ""},
      {"", ""},
      {"mañana", ""},
  };
  for (const auto& [texto, leida] : casos) {
    const auto f = platform::readTypedDate(texto);
    EXPECT_EQ(f ? platform::formatDateShort(*f) : std::string(), leida) << texto;
  }
}

}  // namespace
