// The clean-up buttons on a small database: what each clear form leaves,
// the questions and closing messages, a failing read that ends the
// operation, the verified copy before the whole database or the sales
// history is emptied, and the removal of one purchase line by its number.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/console_fixture.h"
#include "console/inicio.h"
#include "data/table_clear.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "ui/scripted_ui.h"

namespace mantora::console {
namespace {

namespace fs = std::filesystem;

// SetUp writes rows whose keys are out of order (e.g. COMANCYG 9, 5, 12), so forms that keep the
// lowest key can be told from forms that keep the first row. A second, direct connection reads the
// file beside the window's own DAO.
class Cleanup : public testing::ConsoleHome {
 protected:
  void SetUp() override {
    db_path = make_database("pos.mdb");
    write_acceso(db_path);
    for (const char* sql : {
             "INSERT INTO COMANDAS (NombreProducto) VALUES ('Pan')",
             "INSERT INTO COMANDAS (NombreProducto) VALUES (NULL)",
             "INSERT INTO COMANCYG (IdComanda, NombreProducto) VALUES (9, 'Leche')",
             "INSERT INTO COMANCYG (IdComanda, NombreProducto) VALUES (5, 'Harina')",
             "INSERT INTO COMANCYG (IdComanda, NombreProducto) VALUES (12, 'Gas')",
             "INSERT INTO CONGEN (IdComanda, Concepto) VALUES (40, 'Ventas')",
             "INSERT INTO CONGEN (IdComanda, Concepto) VALUES (31, 'Ventas')",
             "INSERT INTO RVENT (ID, Concepto) VALUES (8, 'Ventas')",
             "INSERT INTO RVENT (ID, Concepto) VALUES (3, 'Ventas')",
             "INSERT INTO RESERVAS (IdCodigo, Nombre) VALUES (6, 'Mesa 2')",
             "INSERT INTO RESERVAS (IdCodigo, Nombre) VALUES (2, 'Mesa 1')",
             "INSERT INTO PW (IDTERCERO, NOMBRE) VALUES (7, 'Ana')",
             "INSERT INTO PW (IDTERCERO, NOMBRE) VALUES (3, 'Luis')",
             "INSERT INTO PW (IDTERCERO, NOMBRE) VALUES (9, 'Eva')",
             "INSERT INTO PROGRAM (ID, Nombre) VALUES (1, 'Ana')",
             "INSERT INTO PROGRAM (ID, Nombre) VALUES (2, 'Luis')",
             "INSERT INTO PROGRAM (ID, Nombre) VALUES (3, 'Eva')",
             "INSERT INTO MOVINV (ID, Codigo) VALUES (11, 'A')",
             "INSERT INTO MOVINV (ID, Codigo) VALUES (12, 'B')",
             "INSERT INTO INVENTAR (IDRG, NOMBRE) VALUES (3, 'Cafe')",
             "INSERT INTO INVENTAR (IDRG, NOMBRE) VALUES (5, 'Te')",
             "INSERT INTO INVENTAR (IDRG, NOMBRE) VALUES (6, NULL)",
             "INSERT INTO INVENTAR (IDRG, NOMBRE) VALUES (7, 'ENTREGAR EFECTIVO')",
             "INSERT INTO INVENTAR (IDRG, NOMBRE) VALUES (9, 'RECIBIR EFECTIVO')",
             "INSERT INTO INGREDIENTES (IDRG, CODIGO) VALUES (4, 'x')",
             "INSERT INTO INGREDIENTES (IDRG, CODIGO) VALUES (2, 'y')",
             "INSERT INTO INSUMOS (Codigo) VALUES ('12345')",
             "INSERT INTO INSUMOS (Codigo) VALUES ('123456')",
             "INSERT INTO PRODUCTOS (NombreProducto) VALUES ('Pizza')",
             "INSERT INTO ENTREFECTIVO (ID) VALUES (1)",
             "INSERT INTO MESAS (ID, Mesa) VALUES (1, 'M1')",
             "INSERT INTO ZONAS (ID, Zona) VALUES (1, 'Z1')",
             "INSERT INTO RZS (Producto) VALUES ('Pizza')",
             "INSERT INTO KONTA (NumeroComp) VALUES ('1')",
         })
      db().execute(sql);
  }
  // Starts the window with its clock fixed at 7 December 2026, 15:20.
  void open() {
    // The startup password, answered while the password clock reads 14:05. clock_test shows that
    // clock decides it, not the fixed moment below.
    ui.inputs.push_back("0514");
    StartupOptions options{home(), [] { return testing::at(14, 5); }, {}};
    // 15:20 is (15 * 60 + 20) / 1440 = 920 / 1440 ≈ 0.639 of a day. The backups below are named
    // from this date and hour, e.g. 2026120715.mdb.
    options.now = jet::date_serial(2026, 12, 7) + (15 * 60 + 20) / 1440.0;
    w = std::make_unique<Inicio>(ui, options);
    ASSERT_EQ(w->start(), StartResult::Started);
    // Startup messages are cleared so each test compares only what its own clicks produce.
    ui.clear();
  }
  engine::Database& db() {
    // Opened on first use; tests reset it so the file is free before the window opens it, and the
    // next call reopens it.
    if (!direct) direct = engine::Database::open(db_path, "");
    return *direct;
  }
  // The values of the first column, joined by ",".
  std::string column(const std::string& sql) {
    std::string out;
    // Rows are joined in the order the query returns them, e.g. "5,9,12" for COMANCYG sorted by
    // IdComanda.
    for (const auto& row : db().query(sql).rows) out += (out.empty() ? "" : ",") + jet::to_text(row[0]);
    return out;
  }
  // Every table this suite fills, with the rows it holds now.
  std::string table_counts() {
    std::string out;
    // CXPG is not filled by SetUp, so it reads 0 unless something writes to it. Each entry ends
    // with a space, including the last.
    for (const char* t :
         {"COMANDAS", "COMANCYG", "CONGEN", "RVENT", "RESERVAS", "PW", "PROGRAM", "MOVINV", "INVENTAR", "INGREDIENTES",
          "INSUMOS", "PRODUCTOS", "ENTREFECTIVO", "MESAS", "ZONAS", "RZS", "KONTA", "CXPG"})
      out += std::string(t) + "=" + column(std::string("SELECT COUNT(*) FROM ") + t) + " ";
    return out;
  }
  void press_yes(const std::string& control) {
    // The answer is queued before the click so the question the click asks receives it.
    ui.answers.push_back(true);
    w->click(control);
  }

  std::string db_path;
  ui::ScriptedUi ui;
  std::unique_ptr<Inicio> w;
  std::unique_ptr<engine::Database> direct;
};

// The cases run in order on the same database. COMANDAS ends holding only a control row, COMANCYG
// its lowest key 5, INVENTAR its lowest key 3 plus the two cash rows 7 and 9, and MOVINV its
// lowest ID 11.
TEST_F(Cleanup, EachButtonLeavesWhatItsFormKeeps) {
  struct Case {
    const char* control;
    const char* question;
    const char* survivors_sql;
    const char* survivors;
  } cases[] = {
      {"BtnClearComandas", "Esa seguro que desea eliminar los datos de Comandas", "SELECT NombreProducto FROM COMANDAS",
       "Registro de Control"},
      {"BtnClearCyG", "Esa seguro que desea eliminar los datos de Compras y Gastos", "SELECT IdComanda FROM COMANCYG",
       "5"},
      {"BtnClearCxPg", "Esa seguro que desea eliminar los datos de Cuentas por Pagar", "SELECT COUNT(*) FROM CXPG",
       "0"},
      {"BtnClearInventario", "Esa seguro que desea eliminar los datos de inventario",
       "SELECT IDRG FROM INVENTAR ORDER BY IDRG", "3,7,9"},
      {"BtnClearProductos", "Esa seguro que desea eliminar los datos de acceso", "SELECT COUNT(*) FROM PRODUCTOS", "0"},
      {"BtnClearMovInv", "Esa seguro que desea eliminar los datos de Movimiento de inventario", "SELECT ID FROM MOVINV",
       "11"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    ui.clear();
    press_yes(c.control);
    EXPECT_EQ(column(c.survivors_sql), c.survivors);
    EXPECT_EQ(ui.lines(), (std::vector<std::string>{std::string("[Mantora] ") + c.question + " -> yes",
                                                    "[Confirmacion] Los Registros han sido borrados"}));
  }
  // Checked after the loop: INGREDIENTES keeps its lowest key 2, and INSUMOS keeps '12345', which
  // sorts below '123456'.
  EXPECT_EQ(column("SELECT IDRG FROM INGREDIENTES"), "2");
  EXPECT_EQ(column("SELECT Codigo FROM INSUMOS"), "12345");
}

// Of users 7, 3 and 9, only the lowest, 3, stays, rewritten as the support user. Its creation
// message comes between the question and the closing confirmation.
TEST_F(Cleanup, UsersKeepTheLowestRewrittenAsTheSupportUser) {
  open();
  press_yes("CommandEliminarPw");
  EXPECT_EQ(column("SELECT IDTERCERO & ' ' & NICK FROM PW"), "3 BRIVEL");
  EXPECT_EQ(ui.lines(),
            (std::vector<std::string>{"[Mantora] Esa seguro que desea eliminar los datos de acceso -> yes",
                                      "[Creacion de Usuario] Se ha vuelto a crear el usuario BRIVEL con clave 1017381 "
                                      "y acceso de maestro",
                                      "[Confirmacion] Los Registros han sido borrados"}));
}

TEST_F(Cleanup, RecipesHaveTheirOwnWords) {
  open();
  press_yes("Command15");
  EXPECT_EQ(column("SELECT COUNT(*) FROM RZS"), "0");
  EXPECT_EQ(ui.lines(), (std::vector<std::string>{"[Mantora] esta seguro que desea eliminar la lista de recetas -> yes",
                                                  "[Mantora] Lista de recetas Limpia"}));
}

// Answering no changes no table and shows only the four questions. The bar stays hidden, and no
// file stamped with the clock's year appears, so no backup copy was made.
TEST_F(Cleanup, NoLeavesEverythingAndShowsNoBar) {
  open();
  const std::string before = table_counts();
  for (const char* control : {"BtnClearComandas", "BtnClearhistorico", "BtnClearBd", "CommandEliminarPw"}) {
    ui.answers.push_back(false);
    w->click(control);
  }
  EXPECT_EQ(table_counts(), before);
  EXPECT_EQ(ui.lines().size(), 4u);
  EXPECT_FALSE(w->state("ProgressBarLimpieza").visible);
  for (const std::string& name : home_listing()) EXPECT_EQ(name.find("2026"), std::string::npos) << name;
}

// PROGRAM has keys 1..3 and keeps 1; a second call finds one row and keeps it.
TEST_F(Cleanup, FirstRowFormKeepsOneOfOneAndOneOfThree) {
  open();
  data::keep_first_row(w->dao(), "SELECT * FROM PROGRAM", "PROGRAM");
  EXPECT_EQ(column("SELECT ID FROM PROGRAM"), "1");
  data::keep_first_row(w->dao(), "SELECT * FROM PROGRAM", "PROGRAM");
  EXPECT_EQ(column("SELECT ID FROM PROGRAM"), "1");
  // A table without an auto-number is cleared row by row, keeping its first.
  db().execute("CREATE TABLE SinClave (Nombre TEXT(20))");
  // Inserted as c, a, b. The survivor is "c", the first row read, not the lowest text.
  for (const char* n : {"c", "a", "b"})
    db().execute("INSERT INTO SinClave (Nombre) VALUES (?)", {jet::Value::string(n)});
  data::keep_first_row(w->dao(), "SELECT * FROM SinClave", "SinClave");
  // settle() runs before the direct connection reads what the DAO deleted.
  w->dao().settle();
  EXPECT_EQ(column("SELECT Nombre FROM SinClave"), "c");
  data::keep_first_row(w->dao(), "SELECT * FROM SinClave", "SinClave");  // one row: nothing more goes
  db().execute("DELETE FROM SinClave");
  data::keep_first_row(w->dao(), "SELECT * FROM SinClave", "SinClave");  // empty: nothing happens
  EXPECT_EQ(column("SELECT COUNT(*) FROM SinClave"), "0");
}

// The delete removes every row whose key differs from the minimum, so ties on the minimum all
// survive: 9, 5, 5, 12 leaves 5,5.
TEST_F(Cleanup, LowestKeyFormKeepsTiesAndBindsTheKey) {
  open();
  // Two rows that hold the lowest key both survive.
  db().execute("CREATE TABLE Dup (Id LONG, Nombre TEXT(20))");
  for (int id : {9, 5, 5, 12}) db().execute("INSERT INTO Dup (Id) VALUES (?)", {jet::Value::long_(id)});
  data::keep_lowest_key(w->dao(), "SELECT MIN(Id) AS ID FROM Dup", "ID", "DELETE FROM Dup WHERE Id <> ?");
  EXPECT_EQ(column("SELECT Id FROM Dup"), "5,5");
  // A key is bound, never written into the statement: a text key with a
  // quote deletes what it should and nothing else.
  db().execute("CREATE TABLE Txt (Codigo TEXT(20))");
  for (const char* c : {"a' or 'x'='x", "b", "c"})
    db().execute("INSERT INTO Txt (Codigo) VALUES (?)", {jet::Value::string(c)});
  data::keep_lowest_key(w->dao(), "SELECT MIN(Codigo) AS ID FROM Txt", "ID", "DELETE FROM Txt WHERE Codigo <> ?");
  // The value with quotes is the lowest text, so it alone survives. Being bound, it was compared
  // as a plain string.
  EXPECT_EQ(column("SELECT Codigo FROM Txt"), "a' or 'x'='x");
  // An empty table: its minimum is Null, no delete runs, nothing is said.
  ui.clear();
  db().execute("DELETE FROM Dup");
  data::keep_lowest_key(w->dao(), "SELECT MIN(Id) AS ID FROM Dup", "ID", "DELETE FROM Dup WHERE Id <> ?");
  EXPECT_TRUE(ui.lines().empty());
}

// RVENT and INGREDIENTES are dropped, and the direct connection is closed before the window opens
// the file.
TEST_F(Cleanup, AFailedReadEndsTheOperationButInventoryGoesOn) {
  db().execute("DROP TABLE RVENT");
  db().execute("DROP TABLE INGREDIENTES");
  direct.reset();
  open();
  press_yes("BtnClearhistorico");
  // The operation's step rolls back: the ledger cleared before the failing
  // read is whole again, and nothing after it ran.
  EXPECT_EQ(column("SELECT IdComanda FROM CONGEN ORDER BY IdComanda"), "31,40");
  // MOVINV and KONTA still hold their rows because the steps after the failing read never ran. The
  // two messages are the question and an error.
  EXPECT_EQ(column("SELECT COUNT(*) FROM MOVINV"), "2");
  EXPECT_EQ(column("SELECT COUNT(*) FROM KONTA"), "1");
  ASSERT_EQ(ui.lines().size(), 2u);
  EXPECT_NE(ui.lines()[1].find("Error"), std::string::npos) << ui.lines()[1];
  ui.clear();
  // The inventory clear still works without INGREDIENTES: INVENTAR keeps 3, 7, 9 and INSUMOS keeps
  // '12345'.
  press_yes("BtnClearInventario");
  EXPECT_EQ(column("SELECT IDRG FROM INVENTAR ORDER BY IDRG"), "3,7,9");
  EXPECT_EQ(column("SELECT Codigo FROM INSUMOS"), "12345");
  EXPECT_EQ(ui.lines().back(), "[Confirmacion] Los Registros han sido borrados");
}

// History keeps the lowest key of CONGEN, RVENT and MOVINV and empties KONTA.
TEST_F(Cleanup, HistoryIsClearedAfterAVerifiedCopyThatIsNeverOverwritten) {
  open();
  press_yes("BtnClearhistorico");
  EXPECT_EQ(column("SELECT IdComanda FROM CONGEN"), "31");
  EXPECT_EQ(column("SELECT ID FROM RVENT"), "3");
  EXPECT_EQ(column("SELECT ID FROM MOVINV"), "11");
  EXPECT_EQ(column("SELECT COUNT(*) FROM KONTA"), "0");
  // The copy is named from the clock's date and hour: 2026/12/07 15:20 gives 2026120715.mdb.
  const std::string backup = file("2026120715.mdb");
  EXPECT_EQ(ui.lines().back(), "[Confirmacion] Los Registros han sido borrados. Copia de seguridad previa: " + backup);
  auto copy = engine::Database::open(backup, "");
  // The copy holds the rows from before the clear: CONGEN 2 and KONTA 1.
  EXPECT_EQ(jet::to_text(copy->query("SELECT COUNT(*) FROM CONGEN").rows[0][0]), "2");
  EXPECT_EQ(jet::to_text(copy->query("SELECT COUNT(*) FROM KONTA").rows[0][0]), "1");
  copy.reset();
  press_yes("BtnClearhistorico");  // the same hour: a second name
  EXPECT_TRUE(fs::exists(file("2026120715_2.mdb")));
  // The live CONGEN now holds 1 row, so a first copy still reading 2 shows it was not overwritten.
  EXPECT_EQ(jet::to_text(engine::Database::open(backup, "")->query("SELECT COUNT(*) FROM CONGEN").rows[0][0]), "2");
}

TEST_F(Cleanup, WholeDatabaseRunsItsStepsWithTheBar) {
  open();
  std::vector<int> bar;
  // Records the bar's value each time it changes while visible.
  w->on_change = [&](const std::string& name) {
    const ControlState& s = w->state("ProgressBarLimpieza");
    if (name == "ProgressBarLimpieza" && s.visible) bar.push_back(s.progress);
  };
  db().execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Factura Final', '500')");
  direct.reset();
  ui.answers.push_back(true);
  w->click("BtnClearBd");
  EXPECT_EQ(table_counts(),
            "COMANDAS=1 COMANCYG=1 CONGEN=1 RVENT=1 RESERVAS=1 PW=1 PROGRAM=1 MOVINV=2 INVENTAR=3 INGREDIENTES=1 "
            "INSUMOS=1 PRODUCTOS=0 ENTREFECTIVO=0 MESAS=0 ZONAS=0 RZS=1 KONTA=1 CXPG=0 ");
  // Eleven values, 0 through 10, for the ten steps.
  EXPECT_EQ(bar, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_FALSE(w->state("ProgressBarLimpieza").visible);
  // The whole-database clear rewrites this row's DESCRIPCION from 500 to 10000.
  EXPECT_EQ(column("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Factura Final'"), "10000");
  const std::vector<std::string>& lines = ui.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "[Dorvane] Estos datos eliminados no podran ser recuperados, esta seguro que desea borrarlos -> yes");
  EXPECT_EQ(lines[1].rfind("[Creacion de Usuario]", 0), 0u);
  EXPECT_EQ(lines[2],
            "[Confirmacion] Los Registros han sido borrados. Copia de seguridad previa: " + file("2026120715.mdb"));
  EXPECT_EQ(
      jet::to_text(engine::Database::open(file("2026120715.mdb"), "")->query("SELECT COUNT(*) FROM PW").rows[0][0]),
      "3");
}

// Cancelling after two steps leaves COMANDAS and COMANCYG cleared and every other table as SetUp
// wrote it. The 'Factura Final' row keeps 500, and the backup made before the steps remains.
TEST_F(Cleanup, WholeDatabaseCancelledKeepsTheStepsDoneAndSaysNoSuccess) {
  db().execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Factura Final', '500')");
  open();
  ui.cancel_after_steps = 2;
  ui.answers.push_back(true);
  w->click("BtnClearBd");
  EXPECT_EQ(table_counts(),
            "COMANDAS=1 COMANCYG=1 CONGEN=2 RVENT=2 RESERVAS=2 PW=3 PROGRAM=3 MOVINV=2 INVENTAR=5 INGREDIENTES=2 "
            "INSUMOS=2 PRODUCTOS=1 ENTREFECTIVO=1 MESAS=1 ZONAS=1 RZS=1 KONTA=1 CXPG=0 ");
  EXPECT_EQ(ui.lines().back(), "[Mantora] Proceso cancelado: 2 de 10 pasos completados");
  EXPECT_FALSE(w->state("ProgressBarLimpieza").visible);
  EXPECT_EQ(column("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Factura Final'"), "500");
  EXPECT_TRUE(fs::exists(file("2026120715.mdb")));
}

// With the backup folder pointing nowhere, both the whole-database clear and the history clear
// refuse. No table changes, and the second message says the copy failed and nothing was deleted.
TEST_F(Cleanup, NoCopyNoClear) {
  open();
  const std::string before = table_counts();
  for (const char* control : {"BtnClearBd", "BtnClearhistorico"}) {
    SCOPED_TRACE(control);
    ui.clear();
    w->CarpetaBD = file("no-such-folder") + "/";
    press_yes(control);
    EXPECT_EQ(table_counts(), before);
    ASSERT_EQ(ui.lines().size(), 2u);
    EXPECT_EQ(ui.lines()[1].find("[Confirmacion] No se pudo hacer la copia de seguridad"), 0u) << ui.lines()[1];
    EXPECT_NE(ui.lines()[1].find("no se borró nada"), std::string::npos);
  }
}

// Command26 removes the COMANCYG line whose IdComanda is typed. Each text that is not a plain
// whole number in range is refused with the same message and deletes nothing: an expression, a
// word, an empty box, a separator, hex, or 99999999999.
TEST_F(Cleanup, OnePurchaseLineGoesOnlyByAWholeNumber) {
  open();
  for (const char* typed : {"5 or 1=1", "idcomanda", "5-1", "", "5,5", "1.000", "99999999999", "0x5"}) {
    SCOPED_TRACE(typed);
    ui.clear();
    w->set_text("txtIdRegistroComanCyG", typed);
    w->click("Command26");
    EXPECT_EQ(column("SELECT IdComanda FROM COMANCYG ORDER BY IdComanda"), "5,9,12");
    EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Error en los datos] El datos introducido no es valido"});
  }
  ui.clear();
  w->set_text("txtIdRegistroComanCyG", " 9 ");
  w->click("Command26");
  EXPECT_EQ(column("SELECT IdComanda FROM COMANCYG ORDER BY IdComanda"), "5,12");
  EXPECT_TRUE(ui.lines().empty());
}

}  // namespace
}  // namespace mantora::console
