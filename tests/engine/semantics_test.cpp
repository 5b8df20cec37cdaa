// Jet semantics as statements see them: a table of expressions and the
// value each gives, plus the statements whose effect matters.
#include <gtest/gtest.h>

#include "engine/error.h"
#include "jet/convert.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Value;
using testing::TempDir;

class Semantics : public ::testing::Test {
 protected:
  void SetUp() override {
    db = testing::make_db(dir);
    // The column order fixes the indices later tests read through table(): 0 ID, 1 Nombre, 2
    // Fecha, 3 Valor, 4 BImp, 5 Activa, 6 Cant.
    db->execute(
        "CREATE TABLE t (ID COUNTER PRIMARY KEY, Nombre TEXT(50), Fecha DATETIME, Valor DOUBLE, "
        "BImp TEXT(50), Activa YESNO, Cant SINGLE)");
  }
  // The single value of a one-row, one-column query, as text.
  std::string scalar(const std::string& sql, const std::vector<Value>& params = {}) {
    ResultSet rs = db->query(sql, params);
    // EXPECT rather than ASSERT because the helper returns a value; with no row it returns "<no
    // row>" so the caller's comparison fails too, and with more than one row only the first is
    // read.
    EXPECT_EQ(rs.rows.size(), 1u) << sql;
    if (rs.rows.empty()) return "<no row>";
    const Value& v = rs.rows[0][0];
    // Null and booleans become the words the case tables use, while other values go through
    // invariant text, which writes numbers with a point (SUM gives 19.5); a comma in an expected
    // value comes from the SQL itself turning the number into text, as 2.5 & '' gives 2,5.
    if (v.is_null()) return "NULL";
    if (v.type() == jet::Type::Boolean) return v.as_bool() ? "True" : "False";
    return jet::to_invariant_text(v);
  }
  TempDir dir;
  std::unique_ptr<Database> db;
};

TEST_F(Semantics, ExpressionValues) {
  struct Case {
    const char* sql;
    const char* expected;
  };
  // Halves round to even: CLNG(2.5) gives 2, CLNG(3.5) gives 4, CINT(-2.5) gives -2, ROUND(2.5)
  // gives 2. Without # marks 25/07/16 is plain division: 25/7 is 3.5714…, and divided by 16 that
  // is 0.223214285714286. DATESERIAL(2024, 2, 30) rolls over because February 2024 has 29 days,
  // giving 1 March. LEN counts the trailing space: 10+1+7+1+2+1 = 22. MID from 9 skips "IMPRIME "
  // (8 characters). & treats NULL as empty, but + gives NULL. Text comparison ignores case and
  // accents.
  const Case cases[] = {
      {"SELECT CLNG(2.5)", "2"},
      {"SELECT CLNG(3.5)", "4"},
      {"SELECT CINT(-2.5)", "-2"},
      {"SELECT 'Aut' & #2024/03/07#", "Aut07/03/2024"},
      {"SELECT FORMAT(10800*100/108,'#')", "10000"},
      {"SELECT ISNUMERIC('12')", "True"},
      {"SELECT ISNUMERIC('1,5')", "True"},
      {"SELECT ISNUMERIC('abc')", "False"},
      {"SELECT ISNUMERIC('')", "False"},
      {"SELECT ISNUMERIC(NULL)", "False"},
      {"SELECT month(#2024/03/07#)", "3"},
      {"SELECT year(#2024/03/07#)", "2024"},
      {"SELECT Hour(#2024/03/07 14:05:09#)", "14"},
      {"SELECT Hour('10:00:00')", "10"},
      {"SELECT True", "True"},
      {"SELECT 1 = 1", "True"},
      {"SELECT NULL & 'x'", "x"},
      {"SELECT 'a' + NULL", "NULL"},
      {"SELECT 7 \\ 2", "3"},
      {"SELECT 7 MOD 3", "1"},
      {"SELECT 25/07/16", "0.223214285714286"},
      {"SELECT 2.5 & ''", "2,5"},
      {"SELECT IIF(1 > 2, 'a', 'b')", "b"},
      {"SELECT 'abc' = 'ABC'", "True"},
      {"SELECT 'Acompañamientos' = 'ACOMPANAMIENTOS'", "True"},
      {"SELECT 'Imprime Cocina' LIKE 'IMPRIME%'", "True"},
      {"SELECT MID('IMPRIME Factura', 9)", "Factura"},
      {"SELECT LEN('Devolucion Factura No ')", "22"},
      {"SELECT UCASE('credito 30 dias') LIKE 'CREDITO%'", "True"},
      {"SELECT ROUND(2.5)", "2"},
      {"SELECT ABS(-3)", "3"},
      {"SELECT CSTR(12.5)", "12,5"},
      {"SELECT CDBL('1234.5') * 2", "2469"},
      {"SELECT NZ(NULL, 5)", "5"},
      {"SELECT #2024/03/07# + 1", "08/03/2024"},
      {"SELECT DATESERIAL(2024, 2, 30)", "01/03/2024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    // An engine error is reported with its number and text as one failure, and the loop goes on to
    // the remaining expressions.
    try {
      EXPECT_EQ(scalar(c.sql), c.expected);
    } catch (const EngineError& e) {
      ADD_FAILURE() << "error " << e.number() << ": " << e.what();
    }
  }
}

TEST_F(Semantics, TextParameterComparedWithDateColumnReadsAsDate) {
  db->execute("INSERT INTO t (Nombre, Fecha) VALUES ('a', #2024/03/07#)");
  db->execute("INSERT INTO t (Nombre, Fecha) VALUES ('b', #2024/03/08#)");
  // The text parameter is read as a date because the column is a date; both the year-first and the
  // day-first forms find their row.
  EXPECT_EQ(scalar("SELECT Nombre FROM t WHERE Fecha = ?", {Value::string("2024/03/07")}), "a");
  // A named placeholder and a lower-case column name behave like ? and Fecha.
  EXPECT_EQ(scalar("SELECT Nombre FROM t WHERE fecha = :fecha", {Value::string("08/03/2024")}), "b");
  // A text literal is also compared as a date, so >= 8 March counts only the second row.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM t WHERE Fecha >= '2024/03/08'"), "1");
}

TEST_F(Semantics, TextStoredIntoDateColumnBecomesDate) {
  // The text '01/01/01' is stored as a date; the UPDATE then replaces it by way of a text
  // parameter, and the value read back is still of Date type.
  db->execute("INSERT INTO t (Nombre, Fecha) VALUES ('x', '01/01/01')");
  db->execute("UPDATE t SET Fecha = ? WHERE Nombre = 'x'", {Value::string("2024/03/07")});
  ResultSet rs = db->query("SELECT Fecha FROM t");
  ASSERT_EQ(rs.rows.size(), 1u);
  EXPECT_EQ(rs.rows[0][0].type(), jet::Type::Date);
  EXPECT_EQ(jet::to_text(rs.rows[0][0]), "07/03/2024");
}

TEST_F(Semantics, TrueIsMinusOneAndBooleansStore) {
  db->execute("INSERT INTO t (Nombre, Activa) VALUES ('a', true)");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM t WHERE Activa = True"), "1");
  // True compares equal to -1.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM t WHERE Activa = -1"), "1");
  db->execute("UPDATE t SET Activa = ?", {Value::boolean(false)});
  EXPECT_EQ(scalar("SELECT Activa FROM t"), "False");
}

TEST_F(Semantics, GroupingAndOrderingIgnoreCaseAndAccents) {
  // Pan, PAN and pán fall into one group (sum 3) and Agua into another (sum 1); ordering puts Agua
  // first, so row 0 holds 1 and row 1 holds 3.
  for (const char* n : {"Pan", "PAN", "pán", "Agua"})
    db->execute("INSERT INTO t (Nombre, Valor) VALUES (?, 1)", {Value::string(n)});
  ResultSet rs = db->query("SELECT Nombre, SUM(Valor) AS S FROM t GROUP BY Nombre ORDER BY Nombre");
  ASSERT_EQ(rs.rows.size(), 2u);
  EXPECT_EQ(jet::to_text(rs.rows[0][1]), "1");
  EXPECT_EQ(jet::to_text(rs.rows[1][1]), "3");
}

// CSTR of a whole-number column compared with a text (the journal's third-party lookup): the text must be the
// number's own digits, byte for byte, whatever the index on the column finds; a second match still fails.
TEST_F(Semantics, TextOfWholeNumberColumnMatchesOnlyItsOwnDigits) {
  // p has a primary key on Id, while d has only a non-unique index on Id, so two of its rows can
  // share the number 5.
  db->execute("CREATE TABLE p (Id LONG, Chico BYTE, Medio SHORT, Doc TEXT(20), CONSTRAINT pk PRIMARY KEY (Id))");
  db->execute("CREATE TABLE d (Id LONG, Doc TEXT(20))");
  db->execute("CREATE INDEX ix ON d (Id)");
  // c holds the texts being looked up, and Orden keeps them in the order of the case table.
  db->execute("CREATE TABLE c (Tercero TEXT(20), Orden LONG)");
  // Chico is a Byte: the row of -3 holds 3 there.
  db->execute(
      "INSERT INTO p VALUES (7, 7, 7, 'siete'), (-3, 3, -3, 'menos tres'), (12, 12, 12, 'doce'), "
      "(0, 0, 0, 'cero'), (120, 120, 120, 'ciento veinte')");
  db->execute("INSERT INTO d VALUES (5, 'uno'), (5, 'otro'), (6, 'seis')");
  struct Case {
    const char* tercero;  // nullptr: Null
    const char* doc;      // the row it finds by Id and Medio ("-": none)
    const char* by_byte;  // ... and by Chico
  };
  // A text matches only the exact digits CSTR gives: a leading zero, a trailing space, a plus
  // sign, a comma, "-0", an empty text, an overflowing number and Null all find nothing. "-3"
  // matches Id and Medio, but Chico holds 3 for that row, so CSTR(Chico) gives "3" and fails.
  const Case cases[] = {
      {"7", "siete", "siete"},
      {"-3", "menos tres", "-"},
      {"012", "-", "-"},
      {"12 ", "-", "-"},
      {"+12", "-", "-"},
      {"abc", "-", "-"},
      {"0", "cero", "cero"},
      {"-0", "-", "-"},
      {"120", "ciento veinte", "ciento veinte"},
      {"12", "doce", "doce"},
      {"1,2", "-", "-"},
      {"12,0", "-", "-"},
      {"", "-", "-"},
      {"6", "-", "-"},
      {"-120", "-", "-"},
      {"99999999999999999999", "-", "-"},
      {nullptr, "-", "-"},
  };
  std::string expected, expected_by_byte;
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    Value tercero = cases[i].tercero ? Value::string(cases[i].tercero) : Value::null();
    // Orden is the case index, so ORDER BY Orden lines the query's rows up with the expected
    // strings.
    db->execute("INSERT INTO c VALUES (?, ?)", {tercero, Value::long_(i)});
    expected += std::string(cases[i].doc) + ";";
    expected_by_byte += std::string(cases[i].by_byte) + ";";
  }
  auto column = [&](const std::string& sql) {
    std::string out;
    // A Null result (no row found) is written as "-", the same mark the expected strings use.
    for (const auto& row : db->query(sql).rows) out += (row[0].is_null() ? "-" : jet::to_text(row[0])) + ";";
    return out;
  };
  for (std::string key : {"Id", "Medio", "Chico"}) {
    SCOPED_TRACE(key);
    const std::string& want = key == "Chico" ? expected_by_byte : expected;
    // Each key is tried with CSTR on either side of the equals sign, and both orders must give the
    // same row.
    EXPECT_EQ(column("SELECT (SELECT Doc FROM p WHERE CSTR(" + key + ") = c.Tercero) FROM c ORDER BY Orden"), want);
    EXPECT_EQ(column("SELECT (SELECT Doc FROM p WHERE c.Tercero = CSTR(" + key + ")) FROM c ORDER BY Orden"), want);
  }
  // Against a placeholder and a literal.
  EXPECT_EQ(db->query("SELECT Doc FROM p WHERE CSTR(Id) = ?", {Value::string("-3")}).rows.size(), 1u);
  // "-03" has the right value but not the same digits, so no row.
  EXPECT_EQ(db->query("SELECT Doc FROM p WHERE CSTR(Id) = ?", {Value::string("-03")}).rows.size(), 0u);
  EXPECT_EQ(column("SELECT Doc FROM p WHERE CSTR(Id) = '120'"), "ciento veinte;");
  EXPECT_EQ(column("SELECT Doc FROM p WHERE CSTR(Id) = '0120'"), "");
  // NOT keeps the other four rows, and ORDER BY Id puts them as -3, 0, 12, 120.
  EXPECT_EQ(column("SELECT Doc FROM p WHERE NOT (CSTR(Id) = '7') ORDER BY Id"), "menos tres;cero;doce;ciento veinte;");
  // Two rows with the same number: the scalar subquery still fails for them.
  EXPECT_EQ(column("SELECT (SELECT Doc FROM d WHERE CSTR(Id) = c.Tercero) FROM c WHERE Tercero = '6'"), "seis;");
  // The text '5' matches both rows with Id 5, so the scalar subquery fails with kSubqueryRows.
  EXPECT_EQ(testing::error_number([&] { db->query("SELECT (SELECT Doc FROM d WHERE CSTR(Id) = '5')"); }),
            errc::kSubqueryRows);
}

TEST_F(Semantics, UpdateWithInnerJoin) {
  db->execute("CREATE TABLE p (Codigo TEXT(10), Categoria TEXT(50))");
  db->execute("INSERT INTO p VALUES ('A1', 'Bebidas')");
  db->execute("INSERT INTO t (Nombre, BImp) VALUES ('x', 'a1')");
  db->execute("INSERT INTO t (Nombre, BImp) VALUES ('y', 'zz')");
  // The join matches 'a1' to 'A1' without regard to case, so one row changes; 'zz' has no partner.
  EXPECT_EQ(db->execute("UPDATE t AS r INNER JOIN p AS q ON q.Codigo = r.BImp SET r.Nombre = q.Categoria"), 1);
  EXPECT_EQ(scalar("SELECT Nombre FROM t WHERE BImp = 'A1'"), "Bebidas");
}

TEST_F(Semantics, SelectIntoKeepsDeclaredTypes) {
  db->execute("INSERT INTO t (Nombre, Fecha, Valor) VALUES ('x', #2024/03/07#, 2.5)");
  // WHERE 1=0 copies no rows (0 affected) yet still creates t2 with t's seven columns.
  EXPECT_EQ(db->execute("SELECT * INTO t2 FROM t WHERE 1=0"), 0);
  std::optional<TableDescription> info = db->table("t2");
  ASSERT_TRUE(info);
  ASSERT_EQ(info->columns.size(), 7u);
  // The counter survives the copy, but the primary key does not.
  EXPECT_TRUE(info->columns[0].type.counter);  // still an auto-number, but no key
  EXPECT_FALSE(info->columns[0].type.key);
  EXPECT_EQ(info->columns[1].type.access_name(), "Text(50)");
  EXPECT_EQ(info->columns[2].type.type, jet::Type::Date);
  EXPECT_EQ(info->columns[5].type.type, jet::Type::Boolean);
  EXPECT_EQ(info->columns[6].type.type, jet::Type::Single);
}

TEST_F(Semantics, CopiedAutoNumberNumbersNewRowsAndAcceptsRepeats) {
  db->execute("INSERT INTO t (Nombre) VALUES ('a')");
  db->execute("INSERT INTO t (Nombre) VALUES ('b')");
  db->execute("SELECT * INTO t2 FROM t WHERE 1=0");
  // t holds IDs 1 and 2; without a key on t2, copying them twice stores 1, 2, 1, 2 and nothing
  // rejects the repeats.
  EXPECT_EQ(db->execute("INSERT INTO t2 SELECT * FROM t"), 2);
  EXPECT_EQ(db->execute("INSERT INTO t2 SELECT * FROM t"), 2);  // the same numbers again
  db->execute("INSERT INTO t2 (Nombre) VALUES ('c')");
  db->execute("INSERT INTO t2 (Nombre) SELECT Nombre FROM t ORDER BY ID DESC");
  // The next number follows the largest copied one: 2, so 'c' gets 3.
  EXPECT_EQ(scalar("SELECT ID FROM t2 WHERE Nombre = 'c'"), "3");
  // ID DESC inserts 'b' then 'a', numbered 4 and 5, so the largest ID among the 'a' rows is 5.
  EXPECT_EQ(scalar("SELECT MAX(ID) FROM t2 WHERE Nombre = 'a'"), "5");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM t2 WHERE ID IS NULL"), "0");
  // A COUNTER that is not the primary key is such an auto-number too.
  db->execute("CREATE TABLE t3 (Codigo TEXT(10) PRIMARY KEY, Orden COUNTER)");
  db->execute("INSERT INTO t3 (Codigo) VALUES ('x')");
  // The counter starts at 1 for the first row even though the table is keyed on Codigo.
  EXPECT_EQ(scalar("SELECT Orden FROM t3"), "1");
  EXPECT_FALSE(db->table("t3")->columns[1].type.key);
  // The numbering survives a table rebuild.
  db->execute("ALTER TABLE t2 ALTER COLUMN Nombre TEXT(100)");
  db->execute("INSERT INTO t2 (Nombre) VALUES ('d')");
  // After the rebuild the count continues from 5, so 'd' gets 6.
  EXPECT_EQ(scalar("SELECT ID FROM t2 WHERE Nombre = 'd'"), "6");
}

TEST_F(Semantics, AlterColumnConvertsOrFailsWhole) {
  db->execute("INSERT INTO t (Nombre, BImp) VALUES ('a', '12.5')");
  db->execute("INSERT INTO t (Nombre, BImp) VALUES ('b', '7')");
  db->execute("ALTER TABLE t ALTER COLUMN BImp SINGLE");
  // '12.5' and '7' become numbers: 12.5 + 7 = 19.5.
  EXPECT_EQ(scalar("SELECT SUM(BImp) FROM t"), "19.5");
  EXPECT_EQ(db->table("t")->columns[4].type.type, jet::Type::Single);

  db->execute("ALTER TABLE t ALTER COLUMN Nombre TEXT(50)");  // same type: nothing to do
  db->execute("INSERT INTO t (Nombre, Valor) VALUES ('abc', 1)");
  // 'abc' cannot become a number, so the whole conversion fails: the column stays String and all
  // three rows remain.
  try {
    db->execute("ALTER TABLE t ALTER COLUMN Nombre SINGLE");
    FAIL() << "converting 'abc' to a number must fail";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("'a'"), std::string::npos) << e.what();
  }
  EXPECT_EQ(db->table("t")->columns[1].type.type, jet::Type::String);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM t"), "3");
}

TEST_F(Semantics, InsertWithDoubleQuotedStrings) {
  db->execute("CREATE TABLE funciones (ID COUNTER PRIMARY KEY, Entidad TEXT(50), Funcion TEXT(100), Activa YESNO)");
  // Double quotes delimit text here, and the lower-case funcion still names the Funcion column.
  EXPECT_EQ(
      db->execute(
          "insert into funciones (Entidad, funcion, Activa) values(\"Comandas\", \"Modificar Promociones\", true)"),
      1);
  // The boolean column alone serves as the WHERE condition.
  EXPECT_EQ(scalar("SELECT Funcion FROM funciones WHERE Activa"), "Modificar Promociones");
}

TEST_F(Semantics, BracketedNamesWithHyphens) {
  // Brackets let the table name contain a hyphen.
  db->execute("CREATE TABLE [Acceso-Funcion] (ACCESO TEXT(50), IDFUNCION LONG)");
  db->execute("INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) VALUES ('MAESTRO', 1)");
  EXPECT_EQ(db->execute("DELETE FROM [Acceso-Funcion]"), 1);
}

TEST_F(Semantics, SchemaStatementsThatCannotApplyFail) {
  struct Case {
    const char* sql;
    int number;
  };
  const Case cases[] = {
      {"ALTER TABLE t ADD COLUMN Nombre TEXT(10)", errc::kColumnExists},
      {"CREATE TABLE t (a LONG)", errc::kTableExists},
      {"ALTER TABLE t DROP COLUMN Nada", errc::kUnknownColumn},
      {"DROP TABLE nada", errc::kTableMissing},
      {"ALTER TABLE nada ADD COLUMN x LONG", errc::kTableMissing},
      {"SELECT * FROM nada", errc::kUnknownTable},
      {"SELECT Nada FROM t", errc::kUnknownColumn},
      {"SELECT FOO(1)", errc::kUnknownFunction},
      {"SELECT 'abc", errc::kSyntax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    try {
      // Statements that start with SELECT go through query, and all others through execute.
      if (std::string(c.sql).rfind("SELECT", 0) == 0) db->query(c.sql);
      else db->execute(c.sql);
      ADD_FAILURE() << "expected an error";
    } catch (const EngineError& e) {
      EXPECT_EQ(e.number(), c.number) << e.what();
    }
  }
}

}  // namespace
}  // namespace mantora::engine
