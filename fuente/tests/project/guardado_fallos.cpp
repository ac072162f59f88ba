// Saves that fail for real: a full disk, a read-only folder and a folder in a
// file's place, for projects of one and of two files; and saves whose flush to
// disk or rename fails. A save is all or nothing: on failure every previous
// file stays as it was, nothing is left behind and the user is told why.
// Where the machine allows it (root), a small tmpfs is mounted for the folder;
// elsewhere the platform layer's injected write failure stands in.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "Rutas.h"
#include "ejemplos_proyecto.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/Xml.h"
#include "project/EscritorProyecto.h"

namespace {

namespace fs = std::filesystem;
constexpr std::size_t kPagina = 4096;

// The folder of the saves: a tmpfs of its own when it can be mounted.
class Carpeta {
 public:
  Carpeta() {
    ruta_ = dir_ / "proyectos";
    fs::create_directories(ruta_);
    montada_ = ::mount("tmpfs", ruta_.c_str(), "tmpfs", 0, "size=1m,mode=0755") == 0;
  }
  ~Carpeta() {
    for (auto paso : {platform::WriteStep::Write, platform::WriteStep::Flush, platform::WriteStep::Rename,
                      platform::WriteStep::FlushFolder})
      platform::injectWriteFailure(paso, {});
    if (montada_) ::umount2(ruta_.c_str(), MNT_DETACH);
  }
  const fs::path& ruta() const { return ruta_; }
  fs::path operator/(const std::string& n) const { return ruta_ / n; }
  bool montada() const { return montada_; }

  // Leaves room for `bytes` more (in whole pages); with injection, every write of
  // `sinSitio` fails as a full disk does.
  void Llena(std::size_t bytes, const fs::path& sinSitio) {
    if (!montada_) {
      platform::injectWriteFailure([sinSitio](const fs::path& p) { return p == sinSitio ? ENOSPC : 0; });
      return;
    }
    struct statvfs s {};
    ASSERT_EQ(::statvfs(ruta_.c_str(), &s), 0);
    const std::size_t libre = static_cast<std::size_t>(s.f_bavail) * s.f_frsize;
    const std::size_t deja = (bytes + kPagina - 1) / kPagina * kPagina;
    ASSERT_GT(libre, deja);
    pruebas::writeFile(ruta_ / "relleno", std::string(libre - deja, 'x'));
  }
  void SoloLectura() {
    if (!montada_) {
      platform::injectWriteFailure([](const fs::path&) { return EROFS; });
      return;
    }
    ASSERT_EQ(::mount(nullptr, ruta_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << errno;
  }
  std::set<std::string> Ficheros() const {
    std::set<std::string> v;
    for (const auto& e : fs::directory_iterator(ruta_)) v.insert(e.path().filename().string());
    return v;
  }

 private:
  pruebas::TempDir dir_;
  fs::path ruta_;
  bool montada_ = false;
};

class GuardadoConFallos : public ::testing::Test {
 protected:
  // Saves the sample (with or without its improved building), then changes it.
  void Prepara(bool conMejorado) {
    if (conMejorado)
      ejemplos::EjemploConMejorado(estado);
    else
      ejemplos::EjemploResidencial(estado);
    ASSERT_TRUE(GuardaProyecto(estado, carpeta / "casa.xml", controles));
    base = pruebas::readFile(carpeta / "casa.xml");
    if (conMejorado) mejorado = pruebas::readFile(carpeta / "casa_M.xml");
    for (Edificio* e : {estado.GestorEdificios->m_viejo.get(), estado.GestorEdificios->m_nuevo.get()}) {
      if (e == nullptr) continue;
      DatosGenerales dg = e->GetDatosGenerales();
      dg.Edificio_Titulo = "Título cambiado tras el primer guardado";
      e->SetDatosGenerales(dg);
    }
    estado.FicheroProyecto = "/antes/casa.xml";
    rec.clear();
  }
  std::size_t Tamano(Edificio* e) {
    return DocumentoProyecto(estado, *e, controles, ImagenesDe(estado)).toString().size();
  }
  // Nothing changed: the previous files, no temporary, the project's name, one message.
  void SinCambios(const std::set<std::string>& esperados, const char* motivo) {
    EXPECT_EQ(pruebas::readFile(carpeta / "casa.xml"), base);
    if (!mejorado.empty()) {
      EXPECT_EQ(pruebas::readFile(carpeta / "casa_M.xml"), mejorado);
    }
    EXPECT_EQ(carpeta.Ficheros(), esperados);
    EXPECT_EQ(estado.FicheroProyecto, "/antes/casa.xml");
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_NE(rec.messages[0].text.find(motivo), std::string::npos) << rec.messages[0].text;
    EXPECT_NE(rec.messages[0].text.find("El proyecto no se ha guardado."), std::string::npos);
  }

  Carpeta carpeta;
  EstadoPrograma estado;
  platform::RecordingDialog rec;
  ControlesVentanaPrincipal controles = ejemplos::ControlesEjemplo();
  std::string base;
  std::string mejorado;
};

TEST_F(GuardadoConFallos, FullDiskWhileTheImprovedBuildingIsWrittenKeepsBothFiles) {
  Prepara(true);
  const std::size_t tamanoBase = Tamano(estado.GestorEdificios->m_viejo.get());
  ASSERT_GT(Tamano(estado.GestorEdificios->m_nuevo.get()), kPagina);
  // Room for the new base file, not for the improved one after it.
  carpeta.Llena(tamanoBase + kPagina / 2, carpeta / "casa_M.xml");
  EXPECT_FALSE(GuardaProyecto(estado, carpeta / "casa.xml", controles));
  const std::set<std::string> esperados = carpeta.montada() ? std::set<std::string>{"casa.xml", "casa_M.xml", "relleno"}
                                                            : std::set<std::string>{"casa.xml", "casa_M.xml"};
  SinCambios(esperados, "no queda espacio en el disco");
  EXPECT_TRUE(estado.GestorEdificios->EsViejoActivo());
}

TEST_F(GuardadoConFallos, FullDiskOnAOneFileProjectKeepsTheFile) {
  Prepara(false);
  carpeta.Llena(kPagina, carpeta / "casa.xml");
  EXPECT_FALSE(GuardaProyecto(estado, carpeta / "casa.xml", controles));
  SinCambios(carpeta.montada() ? std::set<std::string>{"casa.xml", "relleno"} : std::set<std::string>{"casa.xml"},
             "no queda espacio en el disco");
}

TEST_F(GuardadoConFallos, ReadOnlyFolderKeepsBothFiles) {
  Prepara(true);
  carpeta.SoloLectura();
  EXPECT_FALSE(GuardaProyecto(estado, carpeta / "casa.xml", controles));
  SinCambios({"casa.xml", "casa_M.xml"}, "solo lectura");
}

TEST_F(GuardadoConFallos, ReadOnlyFolderKeepsTheOneFile) {
  Prepara(false);
  carpeta.SoloLectura();
  EXPECT_FALSE(GuardaProyecto(estado, carpeta / "casa.xml", controles));
  SinCambios({"casa.xml"}, "solo lectura");
}

// A flush or a rename that fails is a failed save, whichever of the pair it hits.
TEST_F(GuardadoConFallos, FlushOrRenameThatFailsKeepsBothFiles) {
  Prepara(true);
  const struct {
    platform::WriteStep paso;
    const char* fichero;
    int error;
    const char* motivo;
  } casos[] = {
      {platform::WriteStep::Flush, "casa_M.xml", EIO, "error de entrada/salida del disco"},
      {platform::WriteStep::Rename, "casa_M.xml", EACCES, "no hay permiso para escribir en la carpeta"},
      {platform::WriteStep::FlushFolder, "casa.xml", ENOSPC, "no queda espacio en el disco"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    const fs::path falla = carpeta / c.fichero;
    platform::injectWriteFailure(c.paso, [&](const fs::path& p) { return p == falla ? c.error : 0; });
    EXPECT_FALSE(GuardaProyecto(estado, carpeta / "casa.xml", controles));
    platform::injectWriteFailure(c.paso, {});
    SinCambios({"casa.xml", "casa_M.xml"}, c.motivo);
    EXPECT_NE(rec.messages[0].text.find(falla.string()), std::string::npos) << rec.messages[0].text;
    rec.clear();
  }
  EXPECT_TRUE(GuardaProyecto(estado, carpeta / "casa.xml", controles));
  EXPECT_NE(pruebas::readFile(carpeta / "casa.xml"), base);
}

TEST_F(GuardadoConFallos, FolderInTheImprovedFilesPlaceKeepsTheBaseFile) {
  Prepara(true);
  fs::remove(carpeta / "casa_M.xml");
  fs::create_directory(carpeta / "casa_M.xml");
  mejorado.clear();
  EXPECT_FALSE(GuardaProyecto(estado, carpeta / "casa.xml", controles));
  SinCambios({"casa.xml", "casa_M.xml"}, "hay una carpeta con ese nombre");
  EXPECT_TRUE(fs::is_directory(carpeta / "casa_M.xml"));
}

}  // namespace
