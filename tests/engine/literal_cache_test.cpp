// Texts that differ only in their literals share one translation: each case
// runs cold (translated), then after a sibling text warmed the shared entry
// (the literals bound into it), and must give the same values and types as
// Jet's typing of the literals gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/binder/binder.h"
#include "engine/binder/literal_key.h"
#include "engine/error.h"
#include "engine/parser/parser.h"
#include "engine/sqlite/functions.h"
#include "jet/convert.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Value;
using testing::TempDir;

// Fixture whose db can be replaced by a new file for each run, so that a statement's cold run and
// its run after a sibling both start from the same three rows.
class LiteralCache : public ::testing::Test {
 protected:
  void SetUp() override { db = fresh(); }
  // A new database holding table t with its three rows.
  std::unique_ptr<Database> fresh() {
    // The counter gives each call a new file name, db1.mdb, db2.mdb and so on; SetUp's call makes
    // db1.mdb, the file HiddenLiteralsTranslateAsWrittenOnes opens directly.
    auto d = testing::make_db(dir, "db" + std::to_string(++files) + ".mdb");
    d->execute("CREATE TABLE t (ID LONG, Nombre TEXT(5), Fecha DATETIME, Valor DOUBLE, B BYTE)");
    // fill() works on the member db, so the new database is swapped in, filled and swapped back;
    // the caller then replaces db with the returned one.
    std::swap(d, db);
    fill();
    std::swap(d, db);
    return d;
  }
  void fill() {
    // Deleting first lets fill() restore the starting rows after a sibling statement has updated
    // or inserted rows.
    db->execute("DELETE FROM t");
    // The three rows have consecutive date serials one day apart, Valor 2, 3.5 and -1, and Nombre
    // "bb", "ab" and "ca".
    db->execute("INSERT INTO t (ID, Nombre, Fecha, Valor, B) VALUES (?, ?, ?, ?, ?)",
                {Value::long_(1), Value::string("bb"), Value::date(45358), Value::double_(2), Value::long_(1)});
    db->execute("INSERT INTO t (ID, Nombre, Fecha, Valor, B) VALUES (?, ?, ?, ?, ?)",
                {Value::long_(2), Value::string("ab"), Value::date(45359), Value::double_(3.5), Value::long_(2)});
    db->execute("INSERT INTO t (ID, Nombre, Fecha, Valor, B) VALUES (?, ?, ?, ?, ?)",
                {Value::long_(3), Value::string("ca"), Value::date(45360), Value::double_(-1), Value::long_(3)});
  }
  std::string dump() { return run("SELECT * FROM t ORDER BY ID"); }
  int files = 0;
  // Rows as "value:type" cells (type: jet::Type's number, 5 Long, 7 Double,
  // 10 text), "|" between cells and ";" after rows; or
  // "error N".
  std::string run(const std::string& sql) {
    try {
      // Statements not starting with SELECT go through execute, and their changed-row count is
      // printed, so UPDATE and INSERT results can also be compared as text.
      if (sql.rfind("SELECT", 0) != 0) return "changed " + std::to_string(db->execute(sql));
      std::string out;
      for (const auto& row : db->query(sql).rows) {
        for (const Value& v : row)
          out += (v.is_null() ? std::string("NULL") : jet::to_invariant_text(v)) + ":" +
                 std::to_string(static_cast<int>(v.type())) + "|";
        out += ";";
      }
      return out;
    } catch (const EngineError& e) {
      return "error " + std::to_string(e.number());
    }
  }
  TempDir dir;
  std::unique_ptr<Database> db;
};

TEST_F(LiteralCache, LiteralsKeepJetTypingWhenShared) {
  struct Case {
    const char* sql;
    const char* sibling;
  };
  // Each pair differs only in its literals, so both texts share one entry. The cases include
  // literals whose role depends on where they stand: ORDER BY and GROUP BY positions, TOP counts,
  // text compared with a date or number, and values stored into BYTE, TEXT(5) or DATETIME columns.
  const Case cases[] = {
      {"SELECT 5 + 1", "SELECT 7 + 1"},                    // Long
      {"SELECT 5.5 + 1", "SELECT 7.25 + 1"},               // Double
      {"SELECT 3000000000 + 1", "SELECT 4000000000 + 1"},  // whole, beyond Long: Double
      {"SELECT 'a' & 5", "SELECT 'b' & 6"},
      {"SELECT ID FROM t WHERE Fecha = '2024/03/08'", "SELECT ID FROM t WHERE Fecha = '2024/03/09'"},
      {"SELECT ID FROM t WHERE Fecha = #2024/03/08#", "SELECT ID FROM t WHERE Fecha = #2024/03/09#"},
      {"SELECT ID FROM t WHERE Fecha > '08/03/2024' ORDER BY ID",
       "SELECT ID FROM t WHERE Fecha > '07/03/2024' ORDER BY ID"},
      {"SELECT ID FROM t WHERE Valor = '2'", "SELECT ID FROM t WHERE Valor = '3.5'"},
      {"SELECT ID FROM t WHERE Nombre = 5", "SELECT ID FROM t WHERE Nombre = 6"},
      {"SELECT TOP 1 ID FROM t ORDER BY ID", "SELECT TOP 2 ID FROM t ORDER BY ID"},
      {"SELECT Nombre, ID FROM t ORDER BY 1", "SELECT Nombre, ID FROM t ORDER BY 2"},
      {"SELECT Nombre, COUNT(*) FROM t GROUP BY 1 ORDER BY 1", "SELECT Nombre, COUNT(*) FROM t GROUP BY 1 ORDER BY 2"},
      {"SELECT UCASE(LEFT(Nombre, 1)), COUNT(*) FROM t WHERE ID > 0 GROUP BY LEFT(Nombre, 1) ORDER BY LEFT(Nombre, 1)",
       "SELECT UCASE(LEFT(Nombre, 2)), COUNT(*) FROM t WHERE ID > 1 GROUP BY LEFT(Nombre, 2) ORDER BY LEFT(Nombre, 2)"},
      {"SELECT ID FROM t WHERE Nombre LIKE 'a%'", "SELECT ID FROM t WHERE Nombre LIKE '%a'"},
      {"SELECT ID FROM t WHERE ID IN (1, 3) ORDER BY ID", "SELECT ID FROM t WHERE ID IN (2, 3) ORDER BY ID"},
      {"SELECT ID FROM t WHERE Nombre IN ('AB', 'x')", "SELECT ID FROM t WHERE Nombre IN ('ca', 'x')"},
      {"SELECT -5 + ID FROM t WHERE ID = 1", "SELECT -6 + ID FROM t WHERE ID = 2"},
      {"SELECT ID - 5 FROM t WHERE ID = 1", "SELECT ID - 6 FROM t WHERE ID = 2"},
      {"SELECT 'it''s' & Nombre FROM t WHERE ID = 1", "SELECT 'it''ll' & Nombre FROM t WHERE ID = 2"},
      {"SELECT \"say \"\"hi\"\"\" & ID FROM t WHERE ID = 1", "SELECT \"x\" & ID FROM t WHERE ID = 2"},
      {"SELECT FORMAT(#2024/03/07#, 'yyyy')", "SELECT FORMAT(#2024/03/07#, 'mm')"},
      {"SELECT DATEADD('d', 1, #2024/03/07#)", "SELECT DATEADD('m', 1, #2024/03/07#)"},
      {"SELECT IIF(ID > 1, 'big', 0) FROM t ORDER BY ID", "SELECT IIF(ID > 2, 'large', 1) FROM t ORDER BY ID"},
      {"SELECT (SELECT Nombre FROM t WHERE ID = 2)", "SELECT (SELECT Nombre FROM t WHERE ID = 3)"},
      {"SELECT ID FROM t WHERE Valor BETWEEN 1 AND 3", "SELECT ID FROM t WHERE Valor BETWEEN -2 AND 0"},
      {"SELECT ID FROM t WHERE Fecha BETWEEN '2024/03/08' AND '2024/03/09' ORDER BY ID",
       "SELECT ID FROM t WHERE Fecha BETWEEN '2024/03/09' AND '2024/03/10' ORDER BY ID"},
      // Statements that store literals: converted and checked as the column wants.
      {"UPDATE t SET Valor = '7' WHERE ID = 1", "UPDATE t SET Valor = 8 WHERE ID = 2"},
      {"UPDATE t SET Fecha = '2024/01/02' WHERE ID = 1", "UPDATE t SET Fecha = #2024/01/03# WHERE ID = 2"},
      {"UPDATE t SET B = 300 WHERE ID = 1", "UPDATE t SET B = 30 WHERE ID = 1"},
      {"UPDATE t SET B = 2.5 WHERE ID = 1", "UPDATE t SET B = 3.5 WHERE ID = 1"},
      {"UPDATE t SET Nombre = 'toolong' WHERE ID = 1", "UPDATE t SET Nombre = 'ok' WHERE ID = 1"},
      {"UPDATE t SET Nombre = 12345 WHERE ID = 1", "UPDATE t SET Nombre = 123456 WHERE ID = 1"},
      {"INSERT INTO t (ID, Fecha, B) VALUES (9, '2024/03/07 10:00:00', 255)",
       "INSERT INTO t (ID, Fecha, B) VALUES (10, '2024/03/08', 256)"},
      {"INSERT INTO t (ID, Fecha) VALUES (11, 'not a date')", "INSERT INTO t (ID, Fecha) VALUES (12, '2024/03/07')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    // Both directions are checked: each text of a pair runs cold and then after its sibling.
    for (const char* sql : {c.sql, c.sibling}) {
      const char* other = sql == c.sql ? c.sibling : c.sql;
      // Translated for this text alone...
      db = fresh();
      std::string cold = run(sql);
      std::string cold_rows = dump();
      // ... and bound into the entry the other text left.
      db = fresh();
      // The sibling runs first on another new database, and fill() then restores the rows it may
      // have changed, so the only difference from the cold run is the entry the sibling left
      // behind.
      run(other);
      fill();
      EXPECT_EQ(run(sql), cold) << "after " << other;
      EXPECT_EQ(dump(), cold_rows) << "after " << other;
    }
  }
}

TEST_F(LiteralCache, TypedValuesOfLiterals) {
  struct Case {
    const char* sql;
    const char* expected;
  };
  // 5 + 1 stays Long (5) while 5.5 + 1 is Double (7); ORDER BY 1 sorts by Nombre ("ab", "bb",
  // "ca") and ORDER BY 2 sorts by ID.
  const Case cases[] = {
      {"SELECT 5 + 1", "6:5|;"},
      {"SELECT 5.5 + 1", "6.5:7|;"},
      {"SELECT ID FROM t WHERE Fecha = '2024/03/08'", "2:5|;"},
      {"SELECT TOP 2 ID FROM t ORDER BY ID", "1:5|;2:5|;"},
      {"SELECT Nombre, ID FROM t ORDER BY 1", "ab:10|2:5|;bb:10|1:5|;ca:10|3:5|;"},
      {"SELECT Nombre, ID FROM t ORDER BY 2", "bb:10|1:5|;ab:10|2:5|;ca:10|3:5|;"},
      {"SELECT ID FROM t WHERE Nombre LIKE '%a'", "3:5|;"},
      {"SELECT 'it''s' & Nombre FROM t WHERE ID = 1", "it'sbb:10|;"},
      {"SELECT -5 + ID FROM t WHERE ID = 1", "-4:5|;"},
      {"UPDATE t SET B = 300 WHERE ID = 1", "error 6"},
      {"UPDATE t SET Nombre = 'toolong' WHERE ID = 1", "error 3163"},
      {"INSERT INTO t (ID, Fecha) VALUES (11, 'not a date')", "error 3464"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.sql), c.expected) << c.sql;
}

TEST_F(LiteralCache, TextsDifferingInLiteralsShareOneEntry) {
  run("SELECT 1");
  size_t before = db->cached_statements();
  // Across the 50 iterations the two texts differ only in numbers, quoted text, #date# literals
  // and the IN list, so together they must add just two entries.
  for (int i = 0; i < 50; ++i) {
    run("UPDATE t SET Valor = " + std::to_string(i) + ".5, Nombre = 'n" + std::to_string(i) +
        "' WHERE ID = " + std::to_string(i % 4));
    run("SELECT Nombre FROM t WHERE Fecha = #2024/03/" + std::to_string(10 + i % 15) + "# AND ID IN (" +
        std::to_string(i) + ", 2)");
  }
  EXPECT_EQ(db->cached_statements(), before + 2);
  // The last UPDATE used i = 49, which gives Valor 49.5, Nombre "n49" and ID 49 % 4 = 1, so row 1
  // holds those values. This query itself adds a third entry.
  EXPECT_EQ(run("SELECT Valor, Nombre FROM t WHERE ID = 1"), "49.5:7|n49:10|;");
  // A text compared with a date is read at translation: one entry per value.
  run("SELECT ID FROM t WHERE Fecha = '2024/03/08'");
  run("SELECT ID FROM t WHERE Fecha = '2024/03/09'");
  EXPECT_EQ(db->cached_statements(), before + 5);
  EXPECT_EQ(run("SELECT ID FROM t WHERE Fecha = '2024/03/08'"), "2:5|;");
  // Running the 2024/03/08 text again reuses its entry, so the count stays at before + 5.
  EXPECT_EQ(db->cached_statements(), before + 5);
}

// The two UPDATEs differ only in the hidden literal (1 or 2) and in the Nombre parameter, so
// caller parameters and hidden literals must bind into one shared entry.
TEST_F(LiteralCache, ParametersAndHiddenLiteralsBindTogether) {
  EXPECT_EQ(
      db->execute("UPDATE t SET Valor = ? + 1 WHERE ID = 2 AND Nombre = ?", {Value::long_(4), Value::string("ab")}), 1);
  EXPECT_EQ(
      db->execute("UPDATE t SET Valor = ? + 2 WHERE ID = 3 AND Nombre = ?", {Value::long_(4), Value::string("ca")}), 1);
  // Row 2 gets 4 + 1 = 5 and row 3 gets 4 + 2 = 6, both stored as Double.
  EXPECT_EQ(run("SELECT Valor FROM t WHERE ID >= 2 ORDER BY ID"), "5:7|;6:7|;");
  try {
    // Only one of the two ? parameters is given; the message counts just the caller's ? marks, not
    // the hidden literals 3 and 3.
    db->execute("UPDATE t SET Valor = ? + 3 WHERE ID = 3 AND Nombre = ?", {Value::long_(4)});
    ADD_FAILURE() << "expected too few parameters";
  } catch (const EngineError& e) {
    EXPECT_EQ(e.number(), errc::kTooFewParameters);
    EXPECT_NE(std::string(e.what()).find("needs 2 and got 1"), std::string::npos) << e.what();
  }
}

// The translation with hidden literals against the one with the literals
// written in, both run on the same file by SQLite itself: the same rows,
// cell by cell, with the same storage classes.
TEST_F(LiteralCache, HiddenLiteralsTranslateAsWrittenOnes) {
  const char* cases[] = {
      "SELECT 5 + 1, 5.5 * 2, 'a' & 5, #2024/03/07# + 1, -3, 3000000000 + 1",
      "SELECT ID, Nombre FROM t WHERE Fecha >= '2024/03/08' AND Valor < 3 ORDER BY 1",
      "SELECT ID FROM t WHERE Nombre IN ('AB', 'ca', 'zz') OR ID = 1 ORDER BY ID DESC",
      "SELECT IIF(Valor > 0, 'pos', 'neg'), FORMAT(Fecha, 'yyyy/mm/dd'), DATEADD('m', 1, Fecha) FROM t ORDER BY ID",
      "SELECT TOP 2 LEFT(Nombre, 1) & '-' & MID(Nombre, 2, 1), Valor * 1.5 FROM t ORDER BY Valor",
      "SELECT COUNT(*) FROM t WHERE Nombre LIKE '%b' OR Nombre LIKE 'c_'",
      "SELECT (SELECT MAX(ID) FROM t WHERE Valor > 1), ID BETWEEN 1 AND 2 FROM t",
      "SELECT ID FROM t WHERE Valor = '2' OR Nombre = 12 OR Fecha = #2024/03/09#",
  };
  sqlite3* raw = nullptr;
  // db1.mdb is the file the fixture's SetUp created, opened a second time through SQLite directly.
  ASSERT_EQ(sqlite3_open_v2(dir.file("db1.mdb").c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // The Jet functions are registered on the raw connection so that translated SQL calling FORMAT,
  // IIF or DATEADD can run there.
  register_jet_functions(raw);
  Catalog catalog(raw);  // the file's tables, read through the raw connection
  // Prepares a bound translation, binds only its hidden literal slots, and prints each cell as its
  // SQLite storage class, then ':', then its text.
  auto rows_of = [&](const BoundStatement& b, const LiteralSplit& split) {
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(raw, b.sql.c_str(), -1, &st, nullptr), SQLITE_OK) << b.sql;
    // Literal slots follow the statement's own slots: own counts the others, so literal i goes to
    // slot own+i, which is SQLite parameter own+i+1 because SQLite counts from 1.
    const size_t own = b.slots.size() - b.literal_slots.size();
    for (size_t i = 0; i < b.literal_slots.size(); ++i) {
      // literal_slots[i] indexes split.values, the literals cut from the text; convert_for_slot
      // turns each one into what its slot expects before binding.
      Value v = convert_for_slot(split.values[static_cast<size_t>(b.literal_slots[i])], b.slots[own + i]);
      int at = static_cast<int>(own + i + 1);
      // Strings bind as text and Longs as 64-bit integers; every other type binds as a double.
      switch (v.type()) {
        case jet::Type::String: sqlite3_bind_text(st, at, v.as_string().c_str(), -1, SQLITE_TRANSIENT); break;
        case jet::Type::Long: sqlite3_bind_int64(st, at, v.as_int()); break;
        default: sqlite3_bind_double(st, at, v.as_double()); break;
      }
    }
    std::string out;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* text = sqlite3_column_text(st, c);
        out +=
            std::to_string(sqlite3_column_type(st, c)) + ":" + (text ? reinterpret_cast<const char*>(text) : "") + "|";
      }
      out += ";";
    }
    sqlite3_finalize(st);
    return out;
  };
  for (const char* sql : cases) {
    SCOPED_TRACE(sql);
    auto parsed = parse(sql);
    LiteralSplit split = split_literals(sql);
    // The last argument picks the translation: false writes literals into the SQL, true replaces
    // them with slots, as the two checks below confirm.
    BoundStatement written = bind_statement(*parsed, catalog, {}, false);
    BoundStatement hidden = bind_statement(*parsed, catalog, {}, true);
    EXPECT_TRUE(written.literal_slots.empty());
    EXPECT_FALSE(hidden.literal_slots.empty()) << hidden.sql;
    std::string expected = rows_of(written, split);
    // A non-empty result shows that the case actually returned rows to compare.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(rows_of(hidden, split), expected) << written.sql << "\n" << hidden.sql;
  }
  sqlite3_close(raw);
}

}  // namespace
}  // namespace mantora::engine
