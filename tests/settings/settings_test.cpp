// DAO_XX0100 on a point-of-sale database: the write forms, the readers'
// defaults, modules, the configuration reset and the printer settings.
#include <gtest/gtest.h>

#include "data/dao_general.h"
#include "jet/convert.h"
#include "settings/dao_xx0100.h"
#include "support/fixture.h"
#include "ui/scripted_ui.h"

namespace mantora::settings {
namespace {

// The fixture's XX0100 rows are written and the fixture closed before the DAO opens the file. The
// members must stay in this order, since dao is built from ui and xx from dao and ui.
class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.insert("XX0100", {{"NOMBRE", "Clave"}, {"DESCRIPCION", "K1"}, {"VR", "0"}, {"Vr2", 0}});
    fx.insert("XX0100", {{"NOMBRE", "Regimen"}, {"DESCRIPCION", "Comun"}, {"VR", "0"}, {"Vr2", 0}});
    fx.insert("XX0100", {{"NOMBRE", "Telefono 1"}, {"DESCRIPCION", "555"}, {"VR", "0"}, {"Vr2", 0}});
    fx.close();
    dao.AbrirConexion(fx.path());
  }
  std::string text(const std::string& sql) {
    auto rs = dao.Query(sql);
    return rs->eof() ? "<none>" : rs->field(0).text();
  }
  // A first field that is not a number reads as -1.
  int count(const std::string& sql) { return static_cast<int>(dao.Query(sql)->field(0).number_or(-1)); }

  posdb::Fixture fx;
  ui::ScriptedUi ui;
  data::DAO_General dao{ui, [] { return std::string("pos.mdb"); }};
  DAO_XX0100 xx{dao, ui};
};

// The first write inserts the row with DESCRIPCION "1" and VR and Vr2 at 0. The second write
// updates it in place, and the reader matches the name in any letter case.
TEST_F(Settings, FirstFlagClickCreatesTheRow) {
  xx.setOperacionActiva("Cantidad Bascula", 1);
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Cantidad Bascula'"), "1");
  EXPECT_EQ(text("SELECT VR FROM XX0100 WHERE NOMBRE = 'Cantidad Bascula'"), "0");
  EXPECT_EQ(text("SELECT Vr2 FROM XX0100 WHERE NOMBRE = 'Cantidad Bascula'"), "0");
  xx.setOperacionActiva("Cantidad Bascula", 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'Cantidad Bascula'"), 1);
  EXPECT_EQ(xx.getOperacionActiva("CANTIDAD BASCULA"), 0);
  EXPECT_TRUE(ui.lines().empty());
}

TEST_F(Settings, LongPathIsSplitAtFiftyAndReadsBackWhole) {
  // 17 + 55 + 16 = 88 characters, cut to 80, so DESCRIPCION gets characters 0 to 49 and VR the
  // last 30; the reader joins the two back.
  std::string path = "C:\\Program Files\\" + std::string(55, 'w') + "\\wampmanager.exe";
  path.resize(80);
  xx.setDireccionWamp(path);
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Direccion Wamp'"), path.substr(0, 50));
  EXPECT_EQ(text("SELECT VR FROM XX0100 WHERE NOMBRE = 'Direccion Wamp'"), path.substr(50));
  EXPECT_EQ(xx.getDireccionWamp(), path);
  xx.setDireccionWamp("C:\\corto.exe");  // the update form: VR emptied
  EXPECT_EQ(xx.getDireccionWamp(), "C:\\corto.exe");
  EXPECT_EQ(xx.getDireccionTeamViewer(), "");
}

TEST_F(Settings, QuotesAreStoredAsTypedByEveryWriteForm) {
  xx.setVariable("PrefijoFE", "O'Brien");           // literal form, insert
  xx.setVariable("PrefijoFE", "O'Brien'");          // literal form, update
  xx.setValePromocion("O'Brien");                   // parameter form
  xx.setNombreSincronizador("O'Brien' OR '1'='1");  // long form
  xx.SetClave("O'Brien");
  EXPECT_EQ(xx.getVariable("PrefijoFE"), "O'Brien'");
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Vale Promocion'"), "O'Brien");
  // The text with OR '1'='1' is kept verbatim, and the rows checked below keep their values.
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Nombre Sincronizador'"), "O'Brien' OR '1'='1");
  EXPECT_EQ(xx.GetClave(), "O'Brien");
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Telefono 1'"), "555");
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Regimen'"), "Comun");
  // The 3 seeded rows plus PrefijoFE, Vale Promocion and Nombre Sincronizador make 6; Clave
  // already existed and was updated.
  EXPECT_EQ(count("SELECT COUNT(*) FROM XX0100"), 6);
  EXPECT_TRUE(ui.lines().empty());
}

TEST_F(Settings, ReadersDefaults) {
  // With no row, Consulta Web and Numeracion Cuentas Abiertas read 1, while Vale Promocion and
  // Comanda Tablet read 0.
  EXPECT_EQ(xx.getConsultaWeb(), 1);
  EXPECT_EQ(xx.getValePromocion(), 0);
  EXPECT_EQ(xx.getNumeracionCuentasAbiertas(), 1);
  EXPECT_EQ(xx.getComandaTablet(), 0);
  EXPECT_EQ(xx.getVariable("Mostrar aviso de no conexion"), "");
  EXPECT_EQ(xx.getOperacionActiva("Anula facturas"), 0);
  // Rows with a null value.
  dao.comando("INSERT INTO XX0100 (NOMBRE) VALUES ('Consulta Web')");
  dao.comando("INSERT INTO XX0100 (NOMBRE) VALUES ('Comanda Tablet')");
  dao.comando("INSERT INTO XX0100 (NOMBRE) VALUES ('Nombre Sucursales y Agencias')");
  // A row whose value is null reads the same as a missing row.
  EXPECT_EQ(xx.getConsultaWeb(), 1);
  EXPECT_EQ(xx.getComandaTablet(), 0);
  EXPECT_EQ(xx.getNombreSyA(), "");
  EXPECT_EQ(xx.getRegimen(), "Comun");
  dao.comando("DELETE FROM XX0100 WHERE NOMBRE = 'Regimen' OR NOMBRE = 'Clave'");
  // Once its row is gone, a text setting reads as empty and no message is written.
  EXPECT_EQ(xx.getRegimen(), "");
  EXPECT_EQ(xx.GetClave(), "");
  EXPECT_TRUE(ui.lines().empty());
}

// Here a missing row makes GetIdSyA return empty and also write one error line naming the
// procedure, which the readers in ReadersDefaults do not do.
TEST_F(Settings, GetIdSyAReportsItsOwnFailure) {
  EXPECT_EQ(xx.GetIdSyA(), "");
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("in procedure GetIdSyA of Módulo de clase DAO_XX0100"), std::string::npos);
  xx.setCodigoSyA("002");
  EXPECT_EQ(xx.GetIdSyA(), "002");
  EXPECT_EQ(xx.getCodigoSyA(), "002");
}

TEST_F(Settings, DocumentF2RowIsCreatedWithOne) {
  // Reading creates the missing row with the value 1; a later write updates that single row.
  EXPECT_EQ(xx.getDocumentoFacturaF2(), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'Factura Documento 1'"), 1);
  xx.setDocumentoFacturaF2(250);
  EXPECT_EQ(xx.getDocumentoFacturaF2(), 250);
  EXPECT_EQ(count("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'Factura Documento 1'"), 1);
}

TEST_F(Settings, ModulesReadTheFirstRowOfTheirGroups) {
  dao.comando("INSERT INTO Funciones (Entidad, Funcion, Activa) VALUES ('Clientes', 'Ver', true)");
  dao.comando("INSERT INTO Funciones (Entidad, Funcion, Activa) VALUES ('Terceros', 'Ver', false)");
  dao.comando("INSERT INTO Funciones (Entidad, Funcion, Activa) VALUES ('Reservas', 'Ver', false)");
  EXPECT_TRUE(xx.getModulo("Creditos"));
  EXPECT_FALSE(xx.getModulo("Reservas"));
  EXPECT_FALSE(xx.getModulo("Domicilio"));  // no row
  xx.setModulo(true, "Reservas");
  EXPECT_TRUE(xx.getModulo("Reservas"));
  xx.setModulo(false, "Creditos");  // writes three groups, not "Clientes"
  // It is still true because the write left the Clientes row, the only active one inserted, as it
  // was.
  EXPECT_TRUE(xx.getModulo("Creditos"));
  xx.setAllModulos();
  EXPECT_EQ(count("SELECT COUNT(*) FROM Funciones WHERE Activa = False"), 0);
  EXPECT_TRUE(ui.lines().empty());
}

// An old-shape database has no Activa column. Reading quietly gives false, writing reports one
// error, and the first setHabilitarModulos adds the column with no message.
TEST_F(Settings, ModulesWithoutTheActivaColumn) {
  posdb::Fixture old({.shape = posdb::Shape::Old});
  old.insert("Funciones", {{"Entidad", "Reservas"}, {"Funcion", "Ver"}});
  old.close();
  dao.AbrirConexion(old.path());
  EXPECT_FALSE(xx.getModulo("Reservas"));
  EXPECT_TRUE(ui.lines().empty());
  xx.setModulo(true, "Reservas");
  EXPECT_EQ(ui.lines().size(), 1u);
  xx.setHabilitarModulos();
  EXPECT_TRUE(xx.getModulo("Reservas"));
  xx.setHabilitarModulos();  // the column exists now: the ALTER is reported
  EXPECT_EQ(ui.lines().size(), 2u);
}

TEST_F(Settings, ResetUpdatesExistingRowsOnly) {
  // The reset rewrites Regimen and Telefono 1 with fixed texts but adds no row, so the count stays
  // at the 3 seeded.
  xx.InicializaDatos();
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Regimen'"), "Simplificado");
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Telefono 1'"), "Telefono 1");
  EXPECT_EQ(count("SELECT COUNT(*) FROM XX0100"), 3);
  EXPECT_TRUE(ui.lines().empty());
}

TEST_F(Settings, MasterProfileGetsEveryFunction) {
  for (const char* e : {"Comandas", "Reservas", "Web"})
    dao.comando("INSERT INTO Funciones (Entidad, Funcion, Activa) VALUES (?, 'Ver', true)", {data::Variant(e)});
  dao.comando("INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) VALUES ('MAESTRO', 999)");
  dao.comando("INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) VALUES ('CAJERO', 1)");
  xx.RestaurarFuncionesMaestro();
  // MAESTRO ends with exactly 3 grants, as many as the Funciones rows inserted, while the CAJERO
  // grant is left alone.
  EXPECT_EQ(count("SELECT COUNT(*) FROM [Acceso-Funcion] WHERE ACCESO = 'MAESTRO'"), 3);
  EXPECT_EQ(count("SELECT COUNT(*) FROM [Acceso-Funcion] WHERE ACCESO = 'CAJERO'"), 1);
}

TEST_F(Settings, PrinterSettingsFindTheirPrinters) {
  // With no printer rows the list still has a first entry, and its device reads "0".
  EXPECT_EQ(xx.ListarImpresoras({"A"}).at(0).dispositivo, "0");
  dao.comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES ('IMPRIME Factura', 'EPSON', 'HP')");
  dao.comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES ('Imprime Cocina', 'Ausente', 'HP')");
  dao.comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES ('IMPRIME Barra', 'Ninguna', 'Ninguna')");
  // Setting names match IMPRIME in any letter case and lose that prefix. Indices point into the
  // installed list, so EPSON is 2 and its substitute HP is 1, and Cocina's absent device starts on
  // HP's index 1.
  auto list = xx.ListarImpresoras({"PDF", "HP", "EPSON"});
  ASSERT_EQ(list.size(), 2u);  // ordered by device; "Ninguna"/"Ninguna" dropped
  EXPECT_EQ(list[0].dispositivo, "Ausente");
  EXPECT_EQ(list[0].nombre, "Cocina");
  EXPECT_EQ(list[0].indice, 1);  // not installed: starts on its substitute
  EXPECT_EQ(list[1].nombre, "Factura");
  EXPECT_EQ(list[1].indice, 2);
  EXPECT_EQ(list[1].indice_suplente, 1);
}

}  // namespace
}  // namespace mantora::settings
