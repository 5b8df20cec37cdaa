// Reading rows one at a time, and telling statements that return rows from
// the others without their parameters.
#include <gtest/gtest.h>

#include "engine/error.h"
#include "jet/convert.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Value;
using testing::TempDir;

// Each test gets a new database whose table t holds thirty rows named n1 to n30, all with the same
// Fecha, inserted in order. The tests below rely on the counter Id following that order, so Id 28
// is n28.
class StreamedRows : public ::testing::Test {
 protected:
  void SetUp() override {
    db = testing::make_db(dir);
    db->execute("CREATE TABLE t (Id COUNTER PRIMARY KEY, Nombre TEXT(20), Fecha DATETIME)");
    for (int i = 1; i <= 30; ++i)
      db->execute("INSERT INTO t (Nombre, Fecha) VALUES (?, #2024/03/07#)", {Value::string("n" + std::to_string(i))});
  }
  // dir is declared before db, so db is destroyed first and its file is closed before the folder
  // is removed with everything in it.
  TempDir dir;
  std::unique_ptr<Database> db;
};

TEST_F(StreamedRows, RowsComeInOrderAfterTheColumnsWithTheirRowIds) {
  std::vector<std::string> seen;
  ResultSet shape;
  // The first handler receives the column shape and the second receives each row with its rowid.
  // The rows must arrive in the ORDER BY order: Id > 27 descending gives 30, 29, 28.
  db->query_each(
      "SELECT * FROM t WHERE Id > ? ORDER BY Id DESC", {Value::long_(27)}, [&](const ResultSet& s) { shape = s; },
      [&](const std::vector<Value>& row, int64_t rowid) {
        ASSERT_EQ(row.size(), 3u);
        // Id is the counter column, so its value equals the rowid passed alongside the row.
        EXPECT_EQ(row[0].as_int(), rowid);
        EXPECT_EQ(row[2].type(), jet::Type::Date);
        seen.push_back(jet::to_text(row[1]));
      });
  EXPECT_EQ(seen, (std::vector<std::string>{"n30", "n29", "n28"}));
  ASSERT_EQ(shape.columns.size(), 3u);
  EXPECT_EQ(shape.columns[1].name, "Nombre");
  // A SELECT from one table reports that table as the one its rows can be written back to.
  EXPECT_EQ(shape.updatable_table, "t");
  // The same rows as query() reads in full.
  ResultSet all = db->query("SELECT * FROM t WHERE Id > ? ORDER BY Id DESC", {Value::long_(27)});
  ASSERT_EQ(all.rows.size(), 3u);
  EXPECT_EQ(jet::to_text(all.rows[0][1]), "n30");
}

// The row handler runs 30 times, once per row of t.
TEST_F(StreamedRows, StatementsFromTheHandlersAreRefusedAndTheDatabaseStaysUsable) {
  int refused = 0;
  db->query_each(
      "SELECT Id FROM t", {}, [](const ResultSet&) {},
      [&](const std::vector<Value>&, int64_t) {
        // On every row, a DELETE through execute() and a SELECT through query() are each expected
        // to fail with kEngine, and so is begin().
        for (const char* sql : {"DELETE FROM t", "SELECT Id FROM t"}) {
          try {
            sql[0] == 'D' ? (void)db->execute(sql) : (void)db->query(sql);
          } catch (const EngineError& e) {
            EXPECT_EQ(e.number(), errc::kEngine);
            ++refused;
          }
        }
        EXPECT_THROW(db->begin(), EngineError);
      });
  // 30 rows times 2 refused statements gives 60. A statement that was not refused would not be
  // counted.
  EXPECT_EQ(refused, 60);
  // An exception thrown by a row handler propagates out of query_each unchanged.
  EXPECT_THROW(db->query_each(
                   "SELECT Id FROM t", {}, [](const ResultSet&) {},
                   [](const std::vector<Value>&, int64_t) { throw std::runtime_error("stop"); }),
               std::runtime_error);
  // The database still works after both handlers. One row is deleted and 29 remain, so none of the
  // DELETEs attempted inside the handler removed anything.
  EXPECT_EQ(db->execute("DELETE FROM t WHERE Id = 1"), 1);
  EXPECT_EQ(db->query("SELECT COUNT(*) FROM t").rows[0][0].as_int(), 29);
}

// returns_rows classifies a statement without being given its parameters, so a ? or :fecha
// placeholder needs no value. A bare table name counts as returning rows. SELECT ... INTO, like
// the writes and DDL, counts as not returning them.
TEST_F(StreamedRows, ReturnsRowsNeedsNoParameters) {
  struct Case {
    const char* sql;
    bool rows;
  };
  for (const Case& c :
       {Case{"SELECT Nombre FROM t WHERE Id = ?", true}, Case{"t", true},
        Case{"SELECT COUNT(*) FROM t WHERE Fecha > :fecha", true}, Case{"UPDATE t SET Nombre = ? WHERE Id = ?", false},
        Case{"INSERT INTO t (Nombre) VALUES (?)", false}, Case{"DELETE FROM t WHERE Id = ?", false},
        Case{"SELECT * INTO t2 FROM t WHERE Id = ?", false}, Case{"CREATE TABLE t3 (a LONG)", false}}) {
    EXPECT_EQ(db->returns_rows(c.sql), c.rows) << c.sql;
  }
  // Neither t2 nor t3 exists afterwards, so classifying a statement never runs it.
  EXPECT_FALSE(db->table("t2")) << "nothing ran";
  EXPECT_FALSE(db->table("t3"));
  // A statement that names an unknown table throws, so the statement is still checked against the
  // schema.
  EXPECT_THROW(db->returns_rows("SELECT * FROM nada"), EngineError);
}

}  // namespace
}  // namespace mantora::engine
