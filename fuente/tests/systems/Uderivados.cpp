// Every value derived from others is held as its one derivation gives it: what the page
// shows is what the building holds, which a save writes and a run reads, whatever command
// stored a source; a click or a visit changes nothing; a dwelling's litres never stand
// below its demand, on any way in.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Uequipos_paneles_apoyo.h"
#include "building/PuentesPagina.h"
#include "building/Uedificio.h"
#include "engine/Cotas.h"
#include "engine/Derivados.h"
#include "engine/instalaciones/TablaBombas.h"
#include "platform/Numbers.h"
#include "platform/qt/Controles.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"

namespace fs = std::filesystem;

namespace pruebas {
namespace {

// The derivations that always hold and would change a copy of the building: none when
// what the building holds is what they give.
std::vector<std::string> SinDerivar(const Edificio& e) {
  std::vector<std::string> r;
  Edificio copia(e);
  for (const edificio::Derivacion& d : edificio::Derivaciones())
    if (d.siempre && d.deriva(copia)) r.push_back(std::string(d.nombre));
  return r;
}

std::string Texto(double v, int decimales) {
  return platform::formatFixed(v, decimales, platform::qt::SeparadorDecimal());
}

// The pump table of a fresh systems window on each service's installation, cell by cell,
// against what the building holds; the visit itself changes nothing.
void TablaMuestraLoGuardado(VentanaPrueba& v) {
  Edificio& e = *v.form->Estado().EdificioActivo();
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    if (e.GetSistemaResidencial(s)->NumInstalaciones() == 0) continue;
    SCOPED_TRACE("servicio " + std::to_string(s + 1));
    VentanaEquipos u(v);
    u.w->TSEquiposShow();
    u.w->ConstruyeArbolSistemas();
    u.w->SeleccionaNodo(2 * s + 2);
    u.w->LVSistemasClick();
    Instalaciones& inst = *e.GetSistemaResidencial(s)->GetInstalacion(0);
    const std::vector<std::string> antes = SinDerivar(e);
    for (int r = 0; r < 6; ++r) {
      const sistemas::CamposBomba b = sistemas::Bomba(inst, u.w->E_[r][0]->text().toStdString());
      if (!b.caudal) continue;
      EXPECT_EQ(u.w->E_[r][1]->text().toStdString(), Texto(*b.caudal, 0)) << u.w->E_[r][0]->text().toStdString();
      EXPECT_EQ(u.w->E_[r][4]->text().toStdString(), Texto(*b.salto, 1)) << u.w->E_[r][0]->text().toStdString();
    }
    EXPECT_EQ(SinDerivar(e), antes);
  }
}

// The pumps of every installation of the building, for comparing two buildings.
std::vector<float> Bombas(Edificio& e) {
  std::vector<float> r;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s)
    for (int k = 0; k < e.GetSistemaResidencial(s)->NumInstalaciones(); ++k)
      for (std::string_view n : sistemas::NombresBombas()) {
        const sistemas::CamposBomba b = sistemas::Bomba(*e.GetSistemaResidencial(s)->GetInstalacion(k), n);
        r.push_back(*b.caudal);
        r.push_back(*b.salto);
      }
  return r;
}

// Saved through the building window's "Guardar" and opened again by the core: what the file
// holds opens as the session held it (the opening derives it once more).
void GuardaYReabre(VentanaPrueba& v, TDefEdificio& w, const fs::path& fichero) {
  v.rec.fileAnswers.push_back(fichero);
  w.SBGuardarClick();
  ASSERT_TRUE(fs::exists(fichero));
  EstadoPrograma otro;
  otro.CarpetaPrograma = v.form->Estado().CarpetaPrograma;
  platform::RecordingDialog rec;
  ASSERT_TRUE(lector::AbreProyecto(otro, fichero).abierto);
  Edificio& e = *v.form->Estado().EdificioActivo();
  EXPECT_EQ(Bombas(*otro.EdificioActivo()), Bombas(e));
  EXPECT_EQ(otro.EdificioActivo()->GetDatosGenerales().ConsumoAgua_litros_dia,
            e.GetDatosGenerales().ConsumoAgua_litros_dia);
}

struct Ventana {
  explicit Ventana(VentanaPrueba& v) : estado(v.form->Estado()) {
    estado.PaginaSiguiente = Pagina::Global;
    w = std::make_unique<TDefEdificio>(estado, *v.form);
    w->resize(1024, 768);
    w->show();
    QApplication::processEvents();
  }
  // Types into an entry, then stores it as `orden` says: leaving it, or the commit every
  // toolbar command, the closing question and the building switch run first.
  void Teclea(QLineEdit* e, const std::string& texto, bool saliendo) {
    e->setText(QString::fromStdString(texto));
    e->setModified(true);  // as keys leave it
    if (saliendo) {
      QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(e, &salida);
    } else {
      w->GuardaTodo();
    }
    QApplication::processEvents();
  }
  EstadoPrograma& estado;
  std::unique_ptr<TDefEdificio> w;
};

// A change of a source: the value (as typed) and whether the entry is left or a command stores it.
using Cambio = void (*)(VentanaPrueba&, Ventana&, const std::string& valor, bool saliendo);

void SueloHabitable(VentanaPrueba&, Ventana& g, const std::string& valor, bool saliendo) {
  g.Teclea(g.w->ESAcond, valor, saliendo);
}

void Localidad(VentanaPrueba& v, Ventana&, const std::string& provincia, bool) {
  v.form->CBProvinciaxml->setCurrentIndex(v.form->SeleccionaProvincia(provincia, "Edificio"));
  v.form->CBProvinciaxmlChange();
}

// The flow of the generator pump typed in the systems window's table.
void CaudalGenerador(VentanaPrueba& v, Ventana&, const std::string& valor, bool saliendo) {
  VentanaEquipos u(v);
  u.w->TSEquiposShow();
  u.w->ConstruyeArbolSistemas();
  u.w->SeleccionaNodo(2);
  u.w->LVSistemasClick();
  for (int r = 0; r < 6; ++r) {
    if (u.w->E_[r][0]->text() != "BGEN1") continue;
    u.w->E_[r][1]->setText(QString::fromStdString(valor));
    if (saliendo)
      u.w->E_11Exit();
    else
      u.w->GuardaEntradas();
  }
}

struct Fuente {
  const char* nombre;
  Cambio cambia;
  std::vector<std::string> valores;  // up, down, back, zero
};
const Fuente kFuentes[] = {
    {"suelo habitable", &SueloHabitable, {"900", "700", "800", "0"}},
    {"localidad", &Localidad, {"Valencia/València", "Albacete", "Valencia/València"}},
    {"caudal de la bomba del generador", &CaudalGenerador, {"1500", "600", "1000", "0"}},
};

// Every installation kind whose pumps follow a power, made in the window: for each source
// and each way of storing it, every change leaves held = shown = saved.
TEST(Derivados, LasBombasSiguenCadaFuentePorCadaOrden) {
  struct Instalacion {
    const char* tipo;
    const char* configuracion;
  };
  const Instalacion instalaciones[] = {
      {kRefri, "Rend. estacional (agua)"},
      {kCale, "Rend. estacional (agua)"},
      {kCaleRefri, "Rend. estacional (agua)"},
      {kRefri, "1 BC aire-agua"},
      {kCaleRefri, "1 BC aire-agua"},
      {kCale, "1 Caldera"},
      {kACS, "1 Caldera"},
      {kMixto, "1 Caldera"},
      {kMixto, "1 BC aire-agua + 1 Caldera"},
  };
  TempDir dir;
  for (const Instalacion& i : instalaciones)
    for (const Fuente& f : kFuentes)
      for (bool saliendo : {true, false}) {
        if (f.cambia == &Localidad && !saliendo) continue;  // the list's own command only
        SCOPED_TRACE(std::string(i.tipo) + " / " + i.configuracion + " / " + f.nombre +
                     (saliendo ? " / al salir" : " / con una orden"));
        VentanaPrueba v;
        {
          ConServicio u(v, i.tipo, i.configuracion, "Completo", kCentralizada, 1);
          ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1);
        }
        Edificio& e = *v.form->Estado().EdificioActivo();
        Ventana g(v);
        Localidad(v, g, "Albacete", true);
        g.w->TSGlobalesShow();
        SueloHabitable(v, g, "800", true);
        g.w->TSGlobalesShow();
        for (const std::string& valor : f.valores) {
          SCOPED_TRACE(valor);
          f.cambia(v, g, valor, saliendo);
          EXPECT_EQ(SinDerivar(e), std::vector<std::string>{});
          // The seasonal-efficiency services serve the floor typed.
          Edificio copia(e);
          EXPECT_FALSE(edificio::ActualizaSuperficiesServidas(copia));
          TablaMuestraLoGuardado(v);
        }
        GuardaYReabre(v, *g.w, dir / "bombas.xml");
      }
}

// The fixtures as they open: held = derived = shown, and the floor typed keeps it so.
TEST(Derivados, LosProyectosAbiertosMuestranLoQueGuardan) {
  for (const char* nombre : {"edificios/casa_D3.xml", "edificios/bloque_B4.xml", "edificios/oficina_C2.xml",
                             "project/residencial.xml", "project/mejorado.xml"}) {
    SCOPED_TRACE(nombre);
    VentanaPrueba v;
    const fs::path fichero = fixtures() / nombre;
    v.form->SetAbridor(
        [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, fichero, s); });
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    v.form->SBAbrirClick();
    Edificio& e = *v.form->Estado().EdificioActivo();
    EXPECT_EQ(SinDerivar(e), std::vector<std::string>{});
    TablaMuestraLoGuardado(v);
    const std::string area = Texto(e.GetRecinto(0)->Suelo_habitable_m2, 0);
    Ventana g(v);
    g.w->TSGlobalesShow();
    for (const char* valor : {"700", "1500", area.c_str()}) {
      SueloHabitable(v, g, valor, false);
      EXPECT_EQ(SinDerivar(e), std::vector<std::string>{}) << valor;
    }
    TablaMuestraLoGuardado(v);
  }
}

// A pump's flow past what its installation moves (2 500 000 L/h, three zeros too many on a 24 kW
// boiler's 2 500) is refused as typed, with its bound and why, and the flow held stays; the
// flow within it is taken.
TEST(Derivados, ElCaudalDeUnaBombaSeAcotaPorSuInstalacion) {
  for (bool saliendo : {true, false}) {
    SCOPED_TRACE(saliendo ? "al salir" : "con una orden");
    VentanaPrueba v;
    const fs::path fichero = fixtures() / "edificios" / "casa_D3.xml";
    v.form->SetAbridor(
        [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, fichero, s); });
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    v.form->SBAbrirClick();
    Edificio& e = *v.form->Estado().EdificioActivo();
    const auto caudales = [&e] {
      std::vector<float> c;
      for (int s = 0; s < e.NumSistemasResidenciales(); ++s)
        for (int k = 0; k < e.GetSistemaResidencial(s)->NumInstalaciones(); ++k)
          c.push_back(e.GetSistemaResidencial(s)->GetInstalacion(k)->CaudalGEN1);
      return c;
    };
    const std::vector<float> antes = caudales();
    Ventana g(v);
    v.rec.messages.clear();
    CaudalGenerador(v, g, "2500000", saliendo);
    EXPECT_EQ(caudales(), antes);
    std::string dichos;
    for (const auto& m : v.rec.messages) dichos += m.text + "\n";
    EXPECT_NE(dichos.find("(a lo sumo, la potencia de su instalación a 1 K de salto) debe estar entre 0 L/h y "),
              std::string::npos)
        << dichos;
    CaudalGenerador(v, g, "2500", saliendo);
    const std::vector<float> despues = caudales();
    EXPECT_NE(std::find(despues.begin(), despues.end(), 2500.0f), despues.end());
  }
}

// The tanks and the solar loop's pumps are typed against their building's bounds as the pump
// table is: at the bound taken and stored, just past it refused with the bound and why (the
// bound the data check holds the figure to) and the value held kept; in a house and a block.
TEST(Derivados, ElDepositoYLasBombasSolaresSeAcotanPorElEdificio) {
  // The solar tank and collectors (10 of 2 m2) the rows type against: the pumps' bound follows
  // the collectors.
  constexpr float kDepositoSolar = 300.0f;
  constexpr int kCaptadores = 10;
  constexpr float kSuperficieCaptador = 2.0f;
  struct Fila {
    const char* que;
    const char* control;
    bool solar;        // on the solar thermal page, else the installation's panel
    const char* cota;  // the bound's name in edificio::Cotas()
    bool maximo;       // the bound is the entry's maximum (else its minimum)
    std::function<TFunBas::Parametro(Edificio&)> entrada;
    float DatosGenerales::*general;  // the solar page's field; nullptr: the installation's tank
  };
  const auto instalacion = [](Edificio& e) -> Instalaciones& {
    Instalaciones& i = *e.GetSistemaResidencial(0)->GetInstalacion(0);
    i.TipoServicio = e.GetSistemaResidencial(0)->GetTipo();
    return i;
  };
  const auto bombas = [](Edificio& e) { return edificio::CaudalBombaSolar(e, kCaptadores * kSuperficieCaptador); };
  const Fila filas[] = {
      {"el volumen del acumulador", "EditVolAcumMixto", false, "deposito", false,
       [&](Edificio& e) { return edificio::VolumenDeposito(e, instalacion(e)); }, nullptr},
      {"el volumen del depósito solar", "EditVolumenDS", true, "deposito", false,
       [](Edificio& e) { return edificio::VolumenDepositoSolar(e); }, &DatosGenerales::Volumen_Dep_ST},
      {"la bomba de captadores", "EditCaudalColectorST", true, "captadores", true, bombas,
       &DatosGenerales::Caudal_Col_ST},
      {"la bomba del depósito", "EditCaudalDepositoST", true, "captadores", true, bombas,
       &DatosGenerales::Caudal_Dep_ST},
      {"la bomba de recirculación", "EditCaudalRecirST", true, "captadores", true, bombas,
       &DatosGenerales::Caudal_Rec_ST},
  };
  for (const char* fichero : {"casa_D3.xml", "bloque_B4.xml"})
    for (const Fila& f : filas) {
      SCOPED_TRACE(std::string(fichero) + ": " + f.que);
      VentanaPrueba v;
      const fs::path ruta = fixtures() / "edificios" / fichero;
      v.form->SetAbridor(
          [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, ruta, s); });
      v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
      v.form->SBAbrirClick();
      Edificio& e = *v.form->Estado().EdificioActivo();
      ASSERT_EQ(e.GetSistemaResidencial(0)->GetTipo(), kMixto);
      DatosGenerales d = e.GetDatosGenerales();
      d.Volumen_Dep_ST = kDepositoSolar;
      d.N_colec_term = kCaptadores;
      d.Sup_colec_term = kSuperficieCaptador;
      e.SetDatosGenerales(d);
      const TFunBas::Parametro entrada = f.entrada(e);
      const edificio::Cota* cota = nullptr;
      for (const edificio::Cota& c : edificio::Cotas())
        if (c.nombre == f.cota) cota = &c;
      ASSERT_NE(cota, nullptr);
      ASSERT_EQ(entrada.descripcion, cota->descripcion);  // narrowed by this building
      const float limite = f.maximo ? entrada.maximo : entrada.minimo;
      ASSERT_GT(limite, 1.0f);
      VentanaEquipos u(v);
      u.w->TSEquiposShow();
      if (f.solar) {
        u.w->CargaSolarFotovoltaica();
      } else {
        u.w->ConstruyeArbolSistemas();
        u.w->SeleccionaNodo(2);
        u.w->LVSistemasClick();
      }
      const auto campo = [&](Edificio& x) {
        return f.general ? x.GetDatosGenerales().*f.general : instalacion(x).Volumen;
      };
      const auto teclea = [&](float valor) {
        QLineEdit* edit = f.solar ? u.w->EditSolar(f.control) : u.w->findChild<QLineEdit*>(f.control);
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromStdString(TFunBas::FormatoCorto(valor)));
        v.rec.messages.clear();
        if (f.solar)
          u.w->GuardaSolarFotovoltaica();
        else
          u.w->GuardaEntradas();
      };
      teclea(limite);
      EXPECT_FLOAT_EQ(campo(e), limite);
      EXPECT_TRUE(v.rec.messages.empty()) << v.rec.messages.front().text;
      const float pasado = f.maximo ? limite + 1.0f : limite - 1.0f;
      teclea(pasado);
      EXPECT_FLOAT_EQ(campo(e), limite);
      std::string dichos;
      for (const auto& m : v.rec.messages) dichos += m.text + "\n";
      EXPECT_NE(dichos.find(std::string(cota->descripcion) + " debe estar entre "), std::string::npos) << dichos;
      EXPECT_NE(dichos.find("se mantiene el valor anterior: " + TFunBas::FormatoCorto(limite)), std::string::npos)
          << dichos;
      // The data check holds the same figure to the same bound, with its reason.
      Edificio pasada(e);
      if (f.general) {
        DatosGenerales g = pasada.GetDatosGenerales();
        g.*f.general = pasado;
        pasada.SetDatosGenerales(g);
      } else {
        instalacion(pasada).Volumen = pasado;
      }
      const std::string fallo = edificio::FueraDeCotas(pasada);
      EXPECT_NE(fallo.find(std::string(cota->motivo)), std::string::npos) << fallo;
    }
}

// Every installation kind with a tank, made in the window, types its tank against the litres it
// serves: at the bound taken, just past it refused with the bound and the tank held kept; a 0 is
// no tank given, as the data check takes it.
TEST(Derivados, ElDepositoDeCadaInstalacionSeAcotaPorSusLitros) {
  const struct {
    const char* tipo;
    const char* configuracion;
    const char* control;
  } casos[] = {{kACS, "1 Caldera", "EditVolAcumACS"},
               {kMixto, "1 Caldera", "EditVolAcumMixto"},
               {kTodo, "1 BC aire-agua", "EditVolAcumT"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    VentanaPrueba v;
    ConServicio u(v, c.tipo, c.configuracion);
    // A service of 1 000 litres a day, as the store finds it (its derivations then work the
    // litres out again).
    const auto teclea = [&u, &c](float valor) {
      DatosGenerales d = u.Activo().GetDatosGenerales();
      d.ConsumoAgua_litros_dia = 1000.0f;
      u.Activo().SetDatosGenerales(d);
      u.Teclea(c.control, TFunBas::FormatoCorto(valor).c_str());
    };
    DatosGenerales d = u.Activo().GetDatosGenerales();
    d.ConsumoAgua_litros_dia = 1000.0f;
    u.Activo().SetDatosGenerales(d);
    const auto entrada = [&u] {
      Instalaciones servida = u.Inst();
      servida.TipoServicio = u.Activo().GetSistemaResidencial(0)->GetTipo();
      return edificio::VolumenDeposito(u.Activo(), servida);
    };
    const TFunBas::Parametro cota = entrada();
    const float limite = cota.minimo;
    ASSERT_GT(limite, 1.0f);
    teclea(limite);
    EXPECT_FLOAT_EQ(u.Inst().Volumen, limite);
    v.rec.messages.clear();
    teclea(limite - 1);
    EXPECT_FLOAT_EQ(u.Inst().Volumen, limite);
    std::string dichos;
    for (const auto& m : v.rec.messages) dichos += m.text + "\n";
    EXPECT_NE(dichos.find(std::string(cota.descripcion) + " debe estar entre "), std::string::npos) << dichos;
    v.rec.messages.clear();
    teclea(0.0f);
    EXPECT_FLOAT_EQ(u.Inst().Volumen, 0.0f);
    EXPECT_TRUE(v.rec.messages.empty());
  }
}

// A dwelling file whose litres are below the demand of its rooms opens raised, and says so,
// through each reader; the inspection report gives no litres and takes the demand.
TEST(Derivados, LosLitrosDeUnaViviendaNoQuedanBajoSuDemanda) {
  TempDir dir;
  const std::string casa = readFile(fixtures() / "edificios" / "casa_D3.xml");
  const std::string campo = "<ConsumoAgua_litros_dia name=\"112,00\" />";
  ASSERT_NE(casa.find(campo), std::string::npos);
  struct Caso {
    const char* litros;
    const char* dicho;
  };
  for (const Caso& c : {Caso{"0,00", "no da el consumo diario de ACS"}, Caso{"50,00", "(50 litros/día) es menor"}}) {
    SCOPED_TRACE(c.litros);
    std::string texto = casa;
    texto.replace(texto.find(campo), campo.size(), std::string("<ConsumoAgua_litros_dia name=\"") + c.litros + "\" />");
    const fs::path fichero = dir / "casa.xml";
    writeFile(fichero, texto);
    VentanaPrueba v;
    v.form->SetAbridor(
        [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, fichero, s); });
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    v.form->SBAbrirClick();
    const Edificio& e = *v.form->Estado().EdificioActivo();
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, edificio::CalculaFigurasACS(e).demanda);
    EXPECT_GT(e.GetDatosGenerales().ConsumoAgua_litros_dia, 100.0f);
    bool dicho = false;
    for (const std::string& t : v.rec.texts()) dicho = dicho || t.find(c.dicho) != std::string::npos;
    EXPECT_TRUE(dicho) << ::testing::PrintToString(v.rec.texts());
  }
  {
    SCOPED_TRACE("proyecto de texto");
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    estado.CarpetaPrograma = programa();
    ASSERT_TRUE(lector::AbreProyecto(estado, fixtures() / "project" / "texto" / "v24.txt").abierto);
    const Edificio& e = *estado.EdificioActivo();
    EXPECT_GT(e.GetDatosGenerales().ConsumoAgua_litros_dia, 0.0f);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, edificio::CalculaFigurasACS(e).demanda);
    bool dicho = false;
    for (const std::string& t : rec.texts())
      dicho = dicho || t.find("no da el consumo diario de ACS") != std::string::npos;
    EXPECT_TRUE(dicho) << ::testing::PrintToString(rec.texts());
  }
  {
    SCOPED_TRACE("informe de inspección");
    VentanaPrueba v;
    const fs::path informe = dir / "informe.xml";
    writeFile(informe, kInformeIEE);
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    v.rec.fileAnswers.push_back(informe);
    v.form->SBABrirICEClick();
    const Edificio& e = *v.form->Estado().EdificioActivo();
    EXPECT_GT(e.GetDatosGenerales().ConsumoAgua_litros_dia, 0.0f);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, edificio::CalculaFigurasACS(e).demanda);
  }
}

// On the page: a figure typed below the demand is raised and told, one above stays; a click
// into the entry with nothing typed keeps the litres following the rooms.
TEST(Derivados, LaPaginaDeLitrosSoloCambiaLoTecleado) {
  VentanaPrueba v;
  const fs::path fichero = fixtures() / "edificios" / "casa_D3.xml";
  v.form->SetAbridor(
      [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, fichero, s); });
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  v.form->SBAbrirClick();
  Edificio& e = *v.form->Estado().EdificioActivo();
  Ventana g(v);
  g.w->TSGlobalesShow();
  g.w->BBConsumoACSClick();  // the litres follow the rooms
  const float demanda = edificio::CalculaFigurasACS(e).demanda;
  ASSERT_FLOAT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, demanda);
  // A click and a focus in and out, nothing typed.
  QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(g.w->EditConsumoCTEACS3, &pulsa);
  QFocusEvent entra(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(g.w->EditConsumoCTEACS3, &entra);
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(g.w->EditConsumoCTEACS3, &sale);
  g.w->GuardaTodo();
  EXPECT_TRUE(e.GetDatosGenerales().ConsumoACSSegunCTE);
  // The bedrooms up and back: the litres follow, up and down.
  const std::string dormitorios = g.w->EDormitorios[0]->text().toStdString();
  g.Teclea(g.w->EDormitorios[0], std::to_string(std::stoi(dormitorios) + 1), true);
  EXPECT_GT(e.GetDatosGenerales().ConsumoAgua_litros_dia, demanda);
  g.Teclea(g.w->EDormitorios[0], dormitorios, true);
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, demanda);
  // Typed below the demand: raised and told; above: kept.
  for (bool saliendo : {true, false}) {
    v.rec.clear();
    g.Teclea(g.w->EditConsumoCTEACS3, "50", saliendo);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, demanda);
    EXPECT_EQ(g.w->EditConsumoCTEACS3->text().toStdString(), Texto(demanda, 0));
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find("no puede ser menor que su demanda"), std::string::npos);
    g.Teclea(g.w->EditConsumoCTEACS3, "400", saliendo);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, 400.0f);
    EXPECT_FALSE(e.GetDatosGenerales().ConsumoACSSegunCTE);
    g.Teclea(g.w->EditConsumoCTEACS3, "0", saliendo);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().ConsumoAgua_litros_dia, demanda);
  }
}

// The office's renewals and installed lighting, stored by a command without leaving the
// entry, carry their maxima as leaving does.
TEST(Derivados, LosMaximosDeLaOficinaSiguenCadaOrden) {
  for (bool saliendo : {true, false}) {
    SCOPED_TRACE(saliendo ? "al salir" : "con una orden");
    VentanaPrueba v;
    const fs::path fichero = fixtures() / "edificios" / "oficina_C2.xml";
    v.form->SetAbridor(
        [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, fichero, s); });
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    v.form->SBAbrirClick();
    Edificio& e = *v.form->Estado().EdificioActivo();
    ASSERT_TRUE(e.GetDatosGenerales().EsTerciario());
    Ventana g(v);
    g.w->TSGlobalesShow();
    for (const char* renov : {"4", "1,5", "0"}) {
      g.Teclea(g.w->Enrenov, renov, saliendo);
      EXPECT_FLOAT_EQ(e.GetDatosGenerales().Ventilacion,
                      e.GetVentilacion().nrenovventilacion * e.GetRecinto(0)->Volumen_total_m3)
          << renov;
    }
  }
}

// The start-up project and "Nuevo"'s are built by the same steps: they hold the same, and
// what they derive is derived.
TEST(Derivados, ElArranqueYNuevoHacenElMismoProyecto) {
  VentanaPrueba v;
  EstadoPrograma& estado = v.form->Estado();
  const ControlesVentanaPrincipal controles{};
  const auto documento = [&] {
    return DocumentoProyecto(estado, *estado.EdificioActivo(), controles, ImagenesDe(estado)).toString();
  };
  const std::string inicio = documento();
  EXPECT_EQ(SinDerivar(*estado.EdificioActivo()), std::vector<std::string>{});
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  v.form->SBNuevoClick();
  EXPECT_EQ(SinDerivar(*estado.EdificioActivo()), std::vector<std::string>{});
  EXPECT_EQ(documento(), inicio);
}

// The bridges' default transmittances follow the zone whichever way it changes (a province
// chosen, an altitude typed, a zone typed by hand and not yet left) and the kind chosen on the
// page: held = derived = shown on the page = saved; the values the user gives stand.
TEST(Derivados, LosPuentesSiguenLaZonaPorCadaCamino) {
  struct Paso {
    const char* nombre;
    std::function<void(VentanaPrueba&)> haz;
  };
  const auto provincia = [](const char* p) {
    return [p](VentanaPrueba& v) {
      v.form->CBProvinciaxml->setCurrentIndex(v.form->SeleccionaProvincia(p, "Edificio"));
      v.form->CBProvinciaxmlChange();
    };
  };
  const auto altitud = [](const char* cota) {
    return [cota](VentanaPrueba& v) {
      v.form->Easnmxml->setText(cota);
      v.form->Easnmxml->setModified(true);
      v.form->EasnmxmlExit();
    };
  };
  const auto zona = [](const char* z) {
    return [z](VentanaPrueba& v) {
      v.form->CBZonaclimatica->setChecked(true);
      v.form->EZTxml->setText(z);
    };
  };
  const Paso pasos[] = {
      {"Albacete", provincia("Albacete")}, {"1200 m", altitud("1200")},
      {"686 m", altitud("686")},           {"Valencia", provincia("Valencia/València")},
      {"E1 a mano", zona("E1")},           {"C2 a mano", zona("C2")},
      {"B3 a mano", zona("B3")},
  };
  TempDir dir;
  // The page's kinds: typical junctions, the official defaults by zone, values given.
  for (int boton : {0, 2, 1}) {
    SCOPED_TRACE("modo " + std::to_string(boton));
    VentanaPrueba v;
    Edificio& e = *v.form->Estado().EdificioActivo();
    Ventana g(v);
    g.w->TSPTShow();
    g.w->ModoPuentesItems->button(boton)->click();
    const bool dados = boton == 1;
    if (dados) {
      g.w->TSPTShow();
      g.Teclea(g.w->EPsi[1], platform::formatFixed(0.123, 3, platform::qt::SeparadorDecimal()), true);
      ASSERT_FLOAT_EQ(e.GetConstruccion().U_L_Puentes_forjados, 0.123f);
    }
    std::string antes = e.GetLocalizacion().zona_temperatura;
    for (const Paso& p : pasos) {
      SCOPED_TRACE(p.nombre);
      const float forjados = e.GetConstruccion().U_L_Puentes_forjados;
      p.haz(v);
      EXPECT_EQ(SinDerivar(e), std::vector<std::string>{});
      const std::string ahora = e.GetLocalizacion().zona_temperatura;
      if (dados) EXPECT_FLOAT_EQ(e.GetConstruccion().U_L_Puentes_forjados, 0.123f);
      if (!dados && ahora[0] != antes[0]) EXPECT_NE(e.GetConstruccion().U_L_Puentes_forjados, forjados) << ahora;
      antes = ahora;
      g.w->TSPTShow();
      const edificio::TextosPuentes t = edificio::TextosDe(e.GetConstruccion(), platform::qt::SeparadorDecimal());
      for (int i = 0; i < 7; ++i) EXPECT_EQ(g.w->EPsi[i]->text().toStdString(), t.psi[i]) << i;
    }
    const fs::path fichero = dir / ("puentes" + std::to_string(boton) + ".xml");
    v.rec.fileAnswers.push_back(fichero);
    g.w->SBGuardarClick();
    EstadoPrograma otro;
    otro.CarpetaPrograma = v.form->Estado().CarpetaPrograma;
    platform::RecordingDialog rec;
    ASSERT_TRUE(lector::AbreProyecto(otro, fichero).abierto);
    const Construccion a = otro.EdificioActivo()->GetConstruccion(), b = e.GetConstruccion();
    EXPECT_EQ(edificio::TextosExactos(a, '.').psi, edificio::TextosExactos(b, '.').psi);
    EXPECT_EQ(otro.EdificioActivo()->GetLocalizacion().zona_temperatura, e.GetLocalizacion().zona_temperatura);
  }
}

// Each derivation has its case here: a new derived value comes with its derivation and
// its sources, or this fails.
TEST(Derivados, CadaDerivacionTieneSusCasos) {
  const std::set<std::string> conCaso = {"litros ACS",           "bombas",
                                         "iluminación máxima",   "aire exterior máximo",
                                         "superficies servidas", "puentes térmicos por defecto"};
  std::set<std::string> registradas;
  for (const edificio::Derivacion& d : edificio::Derivaciones()) {
    EXPECT_TRUE(conCaso.contains(std::string(d.nombre))) << d.nombre << ": no case tests it";
    EXPECT_FALSE(std::string(d.fuentes).empty()) << d.nombre;
    EXPECT_NE(d.deriva, nullptr) << d.nombre;
    registradas.insert(std::string(d.nombre));
  }
  EXPECT_EQ(registradas, conCaso);
}

}  // namespace
}  // namespace pruebas
