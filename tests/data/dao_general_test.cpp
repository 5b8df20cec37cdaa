// DAO_General: provider choice, parameter mapping, comando's failures and
// the client-side Recordset.
#include <gtest/gtest.h>

#include "data/dao_general.h"
#include "data/parameters.h"
#include "engine/error.h"
#include "jet/dates.h"
#include "../engine/test_db.h"
#include "ui/scripted_ui.h"

namespace mantora::data {
namespace {

using engine::testing::TempDir;

// Fixture that builds the settings table XX0100 and congen, with two rows valued 10 and 20, and
// then opens the file through DAO_General.
class DaoGeneral : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.file("pos.mdb");
    auto db = engine::Database::create(path, "");
    db->execute("CREATE TABLE XX0100 (NOMBRE TEXT(50), DESCRIPCION TEXT(50), VR TEXT(255), Vr2 LONG)");
    db->execute("CREATE TABLE congen (IdComanda COUNTER PRIMARY KEY, Fecha DATETIME, Valor DOUBLE, Activa YESNO)");
    db->execute("INSERT INTO XX0100 VALUES ('Clave', 'K1', '0', 0)");
    db->execute("INSERT INTO congen (Fecha, Valor) VALUES (#2024/03/07#, 10)");
    db->execute("INSERT INTO congen (Fecha, Valor) VALUES (#2024/03/08#, 20)");
    // The creating connection is released before AbrirConexion opens the same file.
    db.reset();
    dao.AbrirConexion(path);
  }
  TempDir dir;
  std::string path;
  // The lambda reads archivo on each call, so a test can change the startup name before reopening.
  std::string archivo = "pos.mdb";
  ui::ScriptedUi ui;
  DAO_General dao{ui, [this] { return archivo; }};
};

TEST_F(DaoGeneral, ProviderFollowsTheStartupFileName) {
  struct Case {
    const char* archivo;
    const char* provider;
    bool password;
  };
  // Only an .accdb extension, in any letter case, selects the first provider and adds the
  // password. An .mdb name, an empty name and "accdb.mdb", whose extension is .mdb, keep the other
  // provider with no password.
  const Case cases[] = {
      {"pos.accdb", "Microsoft.ACE.OLEDB.12.0", true}, {"POS.ACCDB", "Microsoft.ACE.OLEDB.12.0", true},
      {"pos.Accdb", "Microsoft.ACE.OLEDB.12.0", true}, {"pos.mdb", "Microsoft.Jet.OLEDB.4.0", false},
      {"", "Microsoft.Jet.OLEDB.4.0", false},          {"accdb.mdb", "Microsoft.Jet.OLEDB.4.0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archivo);
    archivo = c.archivo;
    // The plain file opens under either provider: a password given to a
    // file that has none is not needed.
    dao.AbrirConexion(path);
    EXPECT_EQ(dao.provider(), c.provider);
    EXPECT_EQ(dao.connection_text().find("Password=Cl4v3S3gur4Bases!") != std::string::npos, c.password);
    EXPECT_EQ(dao.RutaBaseDatos(), path);
  }
}

TEST_F(DaoGeneral, ComandoReturnsRowsOrMinusOneAfterOneMessage) {
  // comando returns the affected row count without a box: 0 when nothing matches and 1 for the key
  // row. On failure it shows exactly one box, starting with the error number and naming comando in
  // DAO_General, and returns -1.
  EXPECT_EQ(dao.comando("UPDATE XX0100 SET DESCRIPCION = 'x' WHERE NOMBRE = 'Nada'"), 0);
  EXPECT_EQ(dao.comando("UPDATE XX0100 SET DESCRIPCION = 'x' WHERE NOMBRE = 'Clave'"), 1);
  EXPECT_TRUE(ui.lines().empty());
  EXPECT_EQ(dao.comando("UPDATE NoExiste SET a = 1"), -1);
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_EQ(ui.lines()[0].rfind("[Mantora] Error 3078 (", 0), 0u) << ui.lines()[0];
  EXPECT_NE(ui.lines()[0].find(") in procedure comando of Módulo de clase DAO_General"), std::string::npos);
}

TEST_F(DaoGeneral, ParameterMapping) {
  std::vector<Variant> list = {Variant::named("fecha", "2024/03/07"),
                               Variant(true),
                               Variant(int16_t{3}),
                               Variant(2.5f),
                               Variant(),
                               Variant::null(),
                               Variant("O'Brien"),
                               Variant::field(jet::Value::long_(7)),
                               Variant(int32_t{9})};
  // The same list maps differently by use. Query keeps 5 entries, dropping the Boolean, the single
  // and both empty values. Command keeps 6, keeping the Boolean and the single but dropping the
  // empty values and the field.
  auto q = map_parameters(list, ParameterUse::Query);
  auto c = map_parameters(list, ParameterUse::Command);
  ASSERT_EQ(q.size(), 5u);  // named text, integer, text, field, long
  EXPECT_EQ(q[0].name, "fecha");
  EXPECT_EQ(q[0].ado_type, 200);
  EXPECT_EQ(q[0].value, jet::Value::string("2024/03/07"));
  EXPECT_EQ(q[1].ado_type, 3);
  EXPECT_EQ(q[2].value, jet::Value::string("O'Brien"));
  EXPECT_EQ(q[3].ado_type, 200);
  // A field holding long 7 reaches Query as the text "7".
  EXPECT_EQ(q[3].value, jet::Value::string("7"));
  EXPECT_EQ(q[4].ado_type, 131);
  ASSERT_EQ(c.size(), 6u);  // named text, boolean, integer, single, text, long
  EXPECT_EQ(c[1].ado_type, 11);
  EXPECT_EQ(c[3].ado_type, 4);
  EXPECT_TRUE(map_parameters({}, ParameterUse::Query).empty());
  // A text with "::" in it (a typed name, a payment read from the ledger) is sent whole.
  for (const char* typed : {"srv::prod", "::", "a::b::c", "Tarjeta::"}) {
    auto p = map_parameters({Variant(typed)}, ParameterUse::Command);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].value, jet::Value::string(typed));
  }
}

TEST_F(DaoGeneral, NamedDateTextMatchesTheDateColumn) {
  // A named ":fecha" parameter carrying a date text matches the DATETIME column.
  auto rs = dao.Query("SELECT Valor FROM congen WHERE Fecha = :fecha", {Variant::named("fecha", "2024/03/07")});
  ASSERT_FALSE(rs->eof());
  EXPECT_EQ(rs->field("valor").number_or(0), 10);
  // A Boolean adds no parameter to Query, so the next element binds.
  rs = dao.Query("SELECT Valor FROM congen WHERE Fecha = ?", {Variant(true), Variant("2024/03/08")});
  EXPECT_EQ(rs->field(0).number_or(0), 20);
  // Command binds the Boolean, so both parameters reach the UPDATE and one row changes.
  EXPECT_EQ(dao.comando("UPDATE congen SET Activa = ? WHERE Valor = ?", {Variant(true), Variant(20.0)}), 1);
}

TEST_F(DaoGeneral, ValidarSqlDoublesQuotes) {
  // Each single quote is doubled, so two quotes become four. The doubled text inside a literal is
  // stored with a single quote.
  EXPECT_EQ(DAO_General::ValidarSql("O'Brien"), "O''Brien");
  EXPECT_EQ(DAO_General::ValidarSql("''"), "''''");
  EXPECT_EQ(dao.comando("UPDATE XX0100 SET DESCRIPCION = '" + DAO_General::ValidarSql("O'Brien") + "'"), 1);
  EXPECT_EQ(dao.Query("SELECT DESCRIPCION FROM XX0100")->field(0).text(), "O'Brien");
  EXPECT_EQ(dao.ContadorFilas("congen"), 2);
}

// Trace: 10 plus the edited 25 plus the added 30 gives the sum of 65.
TEST_F(DaoGeneral, RecordsetWalksEditsAndFails) {
  auto rs = dao.Query("SELECT * FROM congen ORDER BY IdComanda");
  EXPECT_EQ(rs->record_count(), 2);
  EXPECT_FALSE(rs->bof());
  rs->move_next();
  EXPECT_EQ(rs->field("VALOR").number_or(0), 20);
  rs->set_field("Valor", Variant(25.0));
  rs->move_next();  // saves the change
  EXPECT_TRUE(rs->eof());
  rs->add_new();
  rs->set_field("Valor", Variant(30.0));
  rs->update();
  EXPECT_EQ(dao.Query("SELECT SUM(Valor) FROM congen")->field(0).number_or(0), 65);
  auto empty = dao.Query("SELECT * FROM congen WHERE Valor > 100");
  EXPECT_TRUE(empty->eof());
  EXPECT_TRUE(empty->bof());
  // An empty result is at both bof and eof, and reading a field from it throws EngineError. Query
  // on a missing table throws too.
  EXPECT_THROW(empty->field(0), engine::EngineError);
  EXPECT_THROW(dao.Query("SELECT * FROM NoExiste"), engine::EngineError);
  // A bare table name opens an updatable Recordset.
  auto table = dao.Query("XX0100");
  EXPECT_TRUE(table->updatable());
  // EjecutarQueryMysql returns null and ComandoMysql returns false; by the count, exactly one box
  // has been shown.
  EXPECT_EQ(dao.EjecutarQueryMysql("SELECT 1"), nullptr);
  EXPECT_EQ(ui.lines().size(), 1u);
  EXPECT_FALSE(dao.ComandoMysql("x"));
}

}  // namespace
}  // namespace mantora::data
