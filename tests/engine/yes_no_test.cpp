// A Yes/No column never holds Null: left out or given Null it is False,
// whatever way the value arrives.
#include <gtest/gtest.h>

#include "engine/error.h"
#include "jet/convert.h"
#include "sqlite3.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Value;
using testing::TempDir;

// The stored value of the flag of row `id`: "NULL", "0" or "-1".
std::string flag_of(Database& db, const std::string& table, const std::string& column, int id) {
  ResultSet rs =
      db.query("SELECT IIF(ISNULL(" + column + "), 'NULL', CSTR(CLNG(" + column + "))) FROM " + table + " WHERE Id = ?",
               {Value::long_(id)});
  if (rs.rows.empty()) return "no row";
  return jet::to_text(rs.rows[0][0]);
}

struct Case {
  const char* what;
  std::function<void(Database&)> write;  // writes row Id 10 of table q
  std::string expected;
};

std::vector<Case> cases() {
  auto null_param = std::vector<Value>{Value::null()};
  return {
      {"INSERT leaving the column out", [](Database& db) { db.execute("INSERT INTO q (Id) VALUES (10)"); }, "0"},
      {"INSERT of a Null literal", [](Database& db) { db.execute("INSERT INTO q VALUES (10, NULL)"); }, "0"},
      {"INSERT of a Null parameter",
       [=](Database& db) { db.execute("INSERT INTO q (Id, Enviado) VALUES (10, ?)", null_param); }, "0"},
      {"INSERT of True", [](Database& db) { db.execute("INSERT INTO q VALUES (10, True)"); }, "-1"},
      {"INSERT ... SELECT of a Null number",
       [](Database& db) { db.execute("INSERT INTO q (Id, Enviado) SELECT Id, V FROM src WHERE Id = 10"); }, "0"},
      {"INSERT ... SELECT of a Null yes/no (no column list)",
       [](Database& db) { db.execute("INSERT INTO q SELECT Id, Flag AS Enviado FROM src WHERE Id = 10"); }, "0"},
      {"UPDATE to a Null literal",
       [](Database& db) {
         db.execute("INSERT INTO q VALUES (10, True)");
         db.execute("UPDATE q SET Enviado = NULL WHERE Id = 10");
       },
       "0"},
      {"UPDATE to a Null parameter",
       [=](Database& db) {
         db.execute("INSERT INTO q VALUES (10, True)");
         db.execute("UPDATE q SET Enviado = ? WHERE Id = 10", null_param);
       },
       "0"},
      {"UPDATE from a Null column",
       [](Database& db) {
         db.execute("INSERT INTO q VALUES (10, True)");
         db.execute("UPDATE q INNER JOIN src ON src.Id = q.Id SET q.Enviado = src.V");
       },
       "0"},
      {"a new row through insert_row without the column",
       [](Database& db) {
         db.insert_row("q", {{"Id", Value::long_(10)}});
       },
       "0"},
      {"a new row through insert_row with Null",
       [](Database& db) {
         db.insert_row("q", {{"Id", Value::long_(10)}, {"Enviado", Value::null()}});
       },
       "0"},
      {"a row edit through update_row to Null",
       [](Database& db) {
         int64_t rowid = db.insert_row("q", {{"Id", Value::long_(10)}, {"Enviado", Value::boolean(true)}});
         db.update_row("q", rowid, {{"Enviado", Value::null()}});
       },
       "0"},
  };
}

// A plain file whose tables were made by a raw SQLite connection with the
// older declarations (no default on the Yes/No columns), with a Null in one.
std::string old_file(const TempDir& dir) {
  std::string path = dir.file("old.mdb");
  sqlite3* raw = nullptr;
  sqlite3_open(path.c_str(), &raw);
  sqlite3_exec(raw,
               "CREATE TABLE q (Id LONG, Enviado YESNO);"
               "CREATE TABLE src (Id LONG, V LONG, Flag YESNO);"
               "INSERT INTO src VALUES (10, NULL, NULL);"
               "INSERT INTO q VALUES (1, NULL);",
               nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  return path;
}

TEST(YesNo, NeverNullInATableMadeByTheEngine) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    auto db = testing::make_db(dir);
    db->execute("CREATE TABLE q (Id LONG, Enviado YESNO)");
    db->execute("CREATE TABLE src (Id LONG, V LONG, Flag BIT)");
    db->execute("INSERT INTO src (Id) VALUES (10)");
    db->execute("UPDATE src SET V = NULL");
    c.write(*db);
    EXPECT_EQ(flag_of(*db, "q", "Enviado", 10), c.expected);
    EXPECT_EQ(db->query("SELECT COUNT(*) FROM q WHERE Enviado = False").rows[0][0].as_int(), c.expected == "0" ? 1 : 0);
  }
}

TEST(YesNo, ANullWrittenIntoAnOlderTableBecomesFalse) {
  for (const Case& c : cases()) {
    if (std::string(c.what).find("leaving the column out") != std::string::npos) continue;  // see the README
    SCOPED_TRACE(c.what);
    TempDir dir;
    auto db = Database::open(old_file(dir), "");
    c.write(*db);
    EXPECT_EQ(flag_of(*db, "q", "Enviado", 10), c.expected);
  }
}

TEST(YesNo, CopiesAndNewColumnsHoldFalse) {
  TempDir dir;
  auto db = Database::open(old_file(dir), "");
  ASSERT_EQ(flag_of(*db, "q", "Enviado", 1), "NULL");  // the older file's own Null
  // SELECT ... INTO copies it as False, and the new table defaults to False.
  EXPECT_EQ(db->execute("SELECT * INTO q2 FROM q"), 1);
  EXPECT_EQ(flag_of(*db, "q2", "Enviado", 1), "0");
  db->execute("INSERT INTO q2 (Id) VALUES (2)");
  EXPECT_EQ(flag_of(*db, "q2", "Enviado", 2), "0");
  // A Yes/No column added to a filled table is False in the old rows.
  db->execute("ALTER TABLE q ADD COLUMN Impreso YESNO");
  EXPECT_EQ(flag_of(*db, "q", "Impreso", 1), "0");
  // Changing a column to Yes/No turns its Nulls into False.
  db->execute("ALTER TABLE src ALTER COLUMN V YESNO");
  EXPECT_EQ(flag_of(*db, "src", "V", 10), "0");
}

}  // namespace
}  // namespace mantora::engine
