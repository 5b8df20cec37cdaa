// Statement execution: parameters, editable results, the cache, and
// hostile statements that must fail cleanly.
#include <gtest/gtest.h>

#include "engine/error.h"
#include "jet/convert.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Value;
using testing::TempDir;

// Each test starts from a fresh table with two rows, Clave and Regimen; its five columns are the
// count the cache test expects first.
class Statements : public ::testing::Test {
 protected:
  void SetUp() override {
    db = testing::make_db(dir);
    db->execute(
        "CREATE TABLE XX0100 (ID COUNTER PRIMARY KEY, NOMBRE TEXT(50), DESCRIPCION TEXT(50), VR TEXT(255), Vr2 LONG)");
    db->execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Clave', 'K1', '0', 0)");
    db->execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Regimen', 'Comun', '0', 0)");
  }
  TempDir dir;
  std::unique_ptr<Database> db;
};

TEST_F(Statements, RowsAffected) {
  // The table name in lower case still finds XX0100, and 'clave' matches 'Clave'; the integer
  // parameter is stored in the text column and reads back as "1".
  EXPECT_EQ(db->execute("UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'Nada'", {Value::integer(1)}), 0);
  EXPECT_EQ(db->execute("UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'clave'", {Value::integer(1)}), 1);
  EXPECT_EQ(jet::to_text(db->query("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Clave'").rows[0][0]), "1");
}

TEST_F(Statements, ParametersBindByPositionAndNamesRepeat) {
  ResultSet rs = db->query("SELECT NOMBRE FROM XX0100 WHERE NOMBRE = ? OR NOMBRE = ? ORDER BY NOMBRE",
                           {Value::string("Regimen"), Value::string("Clave")});
  ASSERT_EQ(rs.rows.size(), 2u);
  // The same named placeholder twice is one parameter; extra values are ignored.
  rs = db->query("SELECT NOMBRE FROM XX0100 WHERE NOMBRE = :n OR DESCRIPCION = :n",
                 {Value::string("Comun"), Value::string("extra")});
  ASSERT_EQ(rs.rows.size(), 1u);
  EXPECT_EQ(jet::to_text(rs.rows[0][0]), "Regimen");
  try {
    // A placeholder with no value fails with kTooFewParameters instead of comparing with Null.
    db->query("SELECT NOMBRE FROM XX0100 WHERE NOMBRE = ?");
    FAIL();
  } catch (const EngineError& e) {
    EXPECT_EQ(e.number(), errc::kTooFewParameters);
  }
}

TEST_F(Statements, QuotesInParametersAreData) {
  // The quote inside the parameter is stored as given; the doubled quote in the SQL literal finds
  // that same text.
  db->execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Cliente', ?)", {Value::string("O'Brien")});
  ResultSet rs = db->query("SELECT DESCRIPCION FROM XX0100 WHERE DESCRIPCION = 'O''Brien'");
  ASSERT_EQ(rs.rows.size(), 1u);
  EXPECT_EQ(jet::to_text(rs.rows[0][0]), "O'Brien");
}

TEST_F(Statements, TextLongerThanItsColumnIsRefused) {
  // 51 characters is one more than TEXT(50) allows, so the update is refused and the row keeps K1.
  std::string long_text(51, 'x');
  try {
    db->execute("UPDATE XX0100 SET DESCRIPCION = ? WHERE NOMBRE = 'Clave'", {Value::string(long_text)});
    FAIL();
  } catch (const EngineError& e) {
    EXPECT_EQ(e.number(), errc::kTooLong);
  }
  EXPECT_EQ(jet::to_text(db->query("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Clave'").rows[0][0]), "K1");
}

TEST_F(Statements, TableNameAloneOpensAnEditableSet) {
  // A bare table name returns the rows with their row ids and the table they can be edited
  // through.
  ResultSet rs = db->query("XX0100");
  EXPECT_EQ(rs.updatable_table, "XX0100");
  ASSERT_EQ(rs.rows.size(), 2u);
  ASSERT_EQ(rs.rowids.size(), 2u);
  db->update_row(rs.updatable_table, rs.rowids[0], {{"DESCRIPCION", Value::string("K2")}});
  db->delete_row(rs.updatable_table, rs.rowids[1]);
  // The text "7" goes into the LONG column Vr2 and reads back as 7.
  int64_t id = db->insert_row("XX0100", {{"NOMBRE", Value::string("Nuevo")}, {"Vr2", Value::string("7")}});
  EXPECT_GT(id, 0);
  rs = db->query("SELECT NOMBRE, DESCRIPCION, Vr2 FROM XX0100 ORDER BY ID");
  // Regimen was deleted and Nuevo added, so two rows remain: Clave (now K2) and Nuevo.
  ASSERT_EQ(rs.rows.size(), 2u);
  EXPECT_EQ(jet::to_text(rs.rows[0][1]), "K2");
  EXPECT_EQ(jet::to_text(rs.rows[1][2]), "7");
  // A grouped result maps to no single row, so it names no editable table.
  EXPECT_TRUE(db->query("SELECT NOMBRE, COUNT(*) FROM XX0100 GROUP BY NOMBRE").updatable_table.empty());
}

TEST_F(Statements, CachedTranslationFollowsSchemaChanges) {
  const char* sql = "SELECT * FROM XX0100";
  EXPECT_EQ(db->query(sql).columns.size(), 5u);
  db->execute("ALTER TABLE XX0100 ADD COLUMN Extra TEXT(10)");
  // After ALTER TABLE, the same SQL text no longer uses the five-column translation and sees six
  // columns.
  EXPECT_EQ(db->query(sql).columns.size(), 6u);
}

TEST_F(Statements, HostileStatementsFailCleanly) {
  // Each text must fail with an error that has a positive number and a message, and never end any
  // other way.
  std::vector<std::string> cases = {
      "SELECT 'unterminated",
      "SELECT [unterminated",
      "SELECT #2024/01/01",
      "SELECT NOSUCH(1)",
      std::string(10000, '(') + "1" + std::string(10000, ')'),
      "SELECT " + std::string(10000, '-') + "1",
      std::string("SELECT 1\0 FROM t", 16),
      "",
      ";",
      "SELECT",
      "SELECT * FROM",
      "UPDATE SET",
      "DELETE",
      "INSERT INTO XX0100 VALUES (",
      "SELECT * FROM (SELECT * FROM (SELECT",
      "SELECT 1 FROM XX0100 WHERE",
      "ALTER TABLE XX0100 ADD COLUMN c TEXT(.5)",
      "SELECT TOP 99999999999999999999 * FROM XX0100",
      "CREATE TABLE x (a TEXT(1e3))",
  };
  // An IN list grows past 1 MiB; this one may run or fail with an error, so success is not counted
  // against it.
  std::string big = "SELECT 1 FROM XX0100 WHERE NOMBRE IN (";
  while (big.size() < (1u << 20)) big += "'aaaaaaaaaa',";
  big += "'x')";
  cases.push_back(big);
  for (const std::string& sql : cases) {
    SCOPED_TRACE(sql.substr(0, 60));
    try {
      db->query(sql);
      if (sql != big) ADD_FAILURE() << "expected an error";
    } catch (const EngineError& e) {
      EXPECT_GT(e.number(), 0);
      EXPECT_FALSE(std::string(e.what()).empty());
    }
  }
}

}  // namespace
}  // namespace mantora::engine
