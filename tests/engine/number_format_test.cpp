// The shop's number format as statements see it: text read as a number
// with ',' as the decimal mark and '.' grouping thousands, numbers written
// as text with ',', SQL literals and Val/Str with '.'; and the dates the
// format's readers meet: before 1900, and #...# literals read day first.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "engine/error.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Type;
using jet::Value;
using testing::TempDir;

// Fixture with one table whose columns cover text, Double, Long, Currency, Single and DateTime; ID
// is a counter, so rows number from 1 in insert order.
class NumberFormat : public ::testing::Test {
 protected:
  void SetUp() override {
    db = testing::make_db(dir);
    db->execute(
        "CREATE TABLE t (ID COUNTER PRIMARY KEY, Nombre TEXT(50), Valor DOUBLE, Cant LONG, "
        "Precio CURRENCY, Peso SINGLE, Fecha DATETIME)");
  }
  // The single value of a one-row, one-column query.
  Value scalar(const std::string& sql, const std::vector<Value>& params = {}) {
    ResultSet rs = db->query(sql, params);
    EXPECT_EQ(rs.rows.size(), 1u) << sql;
    // After a failed row-count check, an empty result gives null instead of indexing past the end.
    return rs.rows.empty() ? Value::null() : rs.rows[0][0];
  }
  // A text result, "<type>" when the value is no text.
  std::string text(const std::string& sql, const std::vector<Value>& params = {}) {
    Value v = scalar(sql, params);
    // A non-text result prints as "<typename>", so the comparison that fails names the wrong type.
    return v.type() == Type::String ? v.as_string() : std::string("<") + jet::type_name(v.type()) + ">";
  }
  double number(const std::string& sql, const std::vector<Value>& params = {}) {
    Value v = scalar(sql, params);
    EXPECT_TRUE(v.type() != Type::String && !v.is_nothing()) << sql << " gave " << jet::to_text(v);
    // Text or Nothing results record a failure and return NAN, which also fails any later
    // EXPECT_DOUBLE_EQ.
    return v.is_nothing() || v.type() == Type::String ? NAN : v.number();
  }
  // The error number of a statement, 0 when it runs.
  int error_of(const std::string& sql, const std::vector<Value>& params = {}) {
    try {
      // SELECT texts go through query and all others through execute.
      if (sql.rfind("SELECT", 0) == 0) db->query(sql, params);
      else db->execute(sql, params);
    } catch (const EngineError& e) {
      return e.number();
    }
    return 0;
  }
  TempDir dir;
  std::unique_ptr<Database> db;
};

TEST_F(NumberFormat, ConversionsReadTextInTheShopsFormat) {
  struct Case {
    const char* sql;
    double expected;
  };
  // "150.000" reads as 150000, "1.234,5" as 1234.5 and "2500.5" as 2500.5, so the reader uses
  // grouping, decimal mark and digit count together, not a single fixed mark.
  const Case cases[] = {
      {"SELECT CDBL('150.000')", 150000},
      {"SELECT CDBL('1.234,5')", 1234.5},
      {"SELECT CDBL('0,75')", 0.75},
      {"SELECT CDBL('-1,5')", -1.5},
      {"SELECT CDBL(' 12 ')", 12},
      {"SELECT CDBL('2500.5')", 2500.5},
      {"SELECT CDBL('1E3')", 1000},
      {"SELECT CLNG('150.000')", 150000},
      {"SELECT CLNG('1.234.567')", 1234567},
      {"SELECT CLNG('2,5')", 2},  // half to even
      {"SELECT CINT('1,5')", 2},
      {"SELECT CSNG('0,75')", 0.75},
      {"SELECT CCUR('1.234,5678')", 1234.5678},
      {"SELECT CDBL('1.234,5') * 2", 2469},
      {"SELECT '0,5' + 1", 1.5},
      {"SELECT VAL('1.234')", 1.234},  // Val reads '.' as its decimal mark, as in Access
      {"SELECT VAL('1,5')", 1},
      {"SELECT VAL('2500.5 pesos')", 2500.5},
      {"SELECT VAL(0.75)", 0.75},
      {"SELECT 0.75 * 2", 1.5},  // SQL literals always use '.'
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(number(c.sql), c.expected) << c.sql;
}

TEST_F(NumberFormat, IsNumericFollowsTheSameReader) {
  // ISNUMERIC gives -1 for true and 0 for false; the six texts the next test passes to CDBL are
  // all false here.
  const std::pair<const char*, bool> cases[] = {
      {"'150.000'", true}, {"'1.234,5'", true}, {"'0,75'", true},  {"'-1,5'", true},
      {"' 12 '", true},    {"'2500.5'", true},  {"'1E3'", true},   {"'1.2.3'", false},
      {"'1,2,3'", false},  {"''", false},       {"'abc'", false},  {"'1e309'", false},
      {"'inf'", false},    {"'nan'", false},    {"'0x10'", false}, {"'&H10'", false},
  };
  for (const auto& [arg, numeric] : cases)
    EXPECT_EQ(number(std::string("SELECT ISNUMERIC(") + arg + ")"), numeric ? -1 : 0) << arg;
}

TEST_F(NumberFormat, TextThatIsNoNumberFails) {
  for (const char* arg : {"'1e309'", "'inf'", "'nan'", "'1.2.3'", "'1,2,3'", "'&H10'"})
    EXPECT_EQ(error_of(std::string("SELECT CDBL(") + arg + ")"), 3464) << arg;
  EXPECT_EQ(error_of("INSERT INTO t (Valor) VALUES ('1e309')"), 3464);
  EXPECT_EQ(error_of("INSERT INTO t (Valor) VALUES (?)", {Value::string("1,2,3")}), 3464);
  // The two refused INSERTs added no row.
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t"), 0);
}

TEST_F(NumberFormat, NumbersBecomeTextWithTheShopsDecimalMark) {
  struct Case {
    const char* sql;
    const char* expected;
  };
  // Whole numbers print with no grouping and others with ','; inside FORMAT patterns, '.' prints
  // as ',' and ',' as '.', so "#,##0.00" turns 1234.5 into "1.234,50".
  const Case cases[] = {
      {"SELECT CSTR(0.75)", "0,75"},
      {"SELECT CSTR(-1234.5)", "-1234,5"},
      {"SELECT CSTR(150000)", "150000"},  // whole numbers are never grouped
      {"SELECT CSTR(150000.0)", "150000"},
      {"SELECT CSTR(1 / 3)", "0,333333333333333"},
      {"SELECT CSTR(1.5E-7)", "1,5E-07"},
      {"SELECT 0.75 & ''", "0,75"},
      {"SELECT 'Total ' & 1234.5", "Total 1234,5"},
      {"SELECT 'x' & 2 * 0.5 & 'y'", "x1y"},
      {"SELECT FORMAT(0.75)", "0,75"},
      {"SELECT FORMAT(2500.5, '')", "2500,5"},
      // The pattern's '.' and ',' print the shop's marks.
      {"SELECT FORMAT(0.5, '0.00')", "0,50"},
      {"SELECT FORMAT(1234.5, '#,##0.00')", "1.234,50"},
      {"SELECT FORMAT(150000, '#,##0')", "150.000"},
      {"SELECT FORMAT(10800*100/108, '#')", "10000"},
      {"SELECT STR(0.75)", " 0.75"},  // Str writes '.', as in Access
      {"SELECT CSTR(#2024/03/07#)", "07/03/2024"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.sql), c.expected) << c.sql;
}

TEST_F(NumberFormat, StoringAndComparingTextAndNumbers) {
  // Text into number columns, as literal, parameter or column value.
  db->execute(
      "INSERT INTO t (Nombre, Valor, Cant, Precio, Peso) VALUES ('0,75', '1.234,5', '150.000', '2500,5', '0,25')");
  // Parameters go through the same reader as literals: "1.234.567" into Cant gives 1234567 and
  // "2500.5" into Peso gives 2500.5.
  db->execute("INSERT INTO t (Nombre, Valor, Cant, Precio, Peso) VALUES (?, ?, ?, ?, ?)",
              {Value::string("x"), Value::string("-1,5"), Value::string("1.234.567"), Value::string("0,75"),
               Value::string("2500.5")});
  EXPECT_DOUBLE_EQ(number("SELECT Valor FROM t WHERE ID = 1"), 1234.5);
  EXPECT_DOUBLE_EQ(number("SELECT Cant FROM t WHERE ID = 1"), 150000);
  EXPECT_DOUBLE_EQ(number("SELECT Precio FROM t WHERE ID = 1"), 2500.5);
  EXPECT_DOUBLE_EQ(number("SELECT Peso FROM t WHERE ID = 1"), 0.25);
  EXPECT_DOUBLE_EQ(number("SELECT Valor FROM t WHERE ID = 2"), -1.5);
  EXPECT_DOUBLE_EQ(number("SELECT Cant FROM t WHERE ID = 2"), 1234567);
  EXPECT_DOUBLE_EQ(number("SELECT Precio FROM t WHERE ID = 2"), 0.75);
  EXPECT_DOUBLE_EQ(number("SELECT Peso FROM t WHERE ID = 2"), 2500.5);
  // Row 1's Nombre is "0,75", so its Valor becomes 0.75.
  db->execute("UPDATE t SET Valor = Nombre WHERE ID = 1");
  EXPECT_DOUBLE_EQ(number("SELECT Valor FROM t WHERE ID = 1"), 0.75);

  // Text compared with a number column.
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE Cant = '150.000'"), 1);
  // Valor is now 0.75 on row 1 and -1.5 on row 2: one row is equal to "-1,5", none is above "1,5",
  // both are below it, and only row 1's Nombre equals its Valor.
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE Valor = '-1,5'"), 1);
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE Valor = ?", {Value::string("0,75")}), 1);
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE Valor = Nombre"), 1);
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE Valor > '1,5'"), 0);
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE Valor < '1,5'"), 2);
}

TEST_F(NumberFormat, NumbersStoredAsTextReadBackAsTheSameNumber) {
  // Values whose 15-digit text is exact read back as the very same double;
  // the others (1/3, 0.1 + 0.2) read back as their 15-digit text.
  const double values[] = {0.75, -1.5, 1234.5, 150000, 2500.5, 1e-7, 123456.789, 1.0 / 3, 0.1 + 0.2};
  // Nine rows, IDs 1 to 9; 1/3 is ID 8 and 0.1 + 0.2 is ID 9.
  for (double d : values) db->execute("INSERT INTO t (Valor) VALUES (?)", {Value::double_(d)});
  db->execute("UPDATE t SET Nombre = Valor");
  // The doubled copies become IDs 10 to 18, with Nombre written from a number, so 150000 * 2 gives
  // "300000"; the literal row at the next line is ID 19.
  db->execute("INSERT INTO t (Nombre, Valor) SELECT Valor * 2, Valor * 2 FROM t");
  db->execute("INSERT INTO t (Nombre, Valor) VALUES (0.75, 0.75)");
  EXPECT_EQ(text("SELECT Nombre FROM t WHERE Valor = 1234.5"), "1234,5");
  EXPECT_EQ(text("SELECT Nombre FROM t WHERE Valor = 300000"), "300000");
  EXPECT_EQ(text("SELECT Nombre FROM t WHERE ID = 19"), "0,75");
  // Exactly four rows fail the round trip: IDs 8 and 9 and their doubles at 17 and 18, whose
  // 15-digit text is not the same double.
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE CDBL(Nombre) <> Valor"), 4);
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE CDBL(Nombre) <> Valor AND ID NOT IN (8, 9, 17, 18)"), 0);
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE CSTR(CDBL(Nombre)) <> Nombre"), 0);
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE CSTR(Valor) <> Nombre"), 0);
  // All 19 texts, including the inexact ones, read as numbers.
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE ISNUMERIC(Nombre)"), 19);
}

TEST_F(NumberFormat, DatesBefore1900) {
  EXPECT_EQ(text("SELECT CSTR(#1800/05/05#)"), "05/05/1800");
  EXPECT_DOUBLE_EQ(number("SELECT CDBL(#0100/01/01#)"), -657434);
  // #1899/12/29# is -1, so day 0 is 1899/12/30 and earlier dates are negative.
  EXPECT_DOUBLE_EQ(number("SELECT CDBL(#1899/12/29#)"), -1);
  EXPECT_DOUBLE_EQ(number("SELECT CDBL(CDATE('01/01/1753'))"), -53688);
  // Six o'clock is a quarter day, and on a negative date the fraction extends the value downward:
  // -1 - 0.25.
  EXPECT_DOUBLE_EQ(number("SELECT CDBL(#1899/12/29 06:00#)"), -1.25);
  EXPECT_DOUBLE_EQ(number("SELECT YEAR(#0100/01/01#)"), 100);
  EXPECT_DOUBLE_EQ(number("SELECT HOUR(#1899/12/29 06:00#)"), 6);
  db->execute("INSERT INTO t (Fecha) VALUES ('05/05/1800')");
  db->execute("INSERT INTO t (Fecha) VALUES (?)", {Value::string("01/01/1753")});
  EXPECT_EQ(text("SELECT 'Aut' & Fecha FROM t WHERE ID = 1"), "Aut05/05/1800");
  EXPECT_EQ(jet::date_text(number("SELECT Fecha FROM t WHERE ID = 2")), "01/01/1753");
  // Both stored dates come before serial 0, so both are counted.
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE Fecha < #1899/12/30#"), 2);
  EXPECT_DOUBLE_EQ(number("SELECT COUNT(*) FROM t WHERE Fecha = '05/05/1800'"), 1);
}

TEST_F(NumberFormat, DateLiteralsWithADayOver12AreDayFirst) {
  EXPECT_EQ(text("SELECT CSTR(#13/03/2026#)"), "13/03/2026");
  // Neither part is over 12, so the literal is read month first, and it prints day first as
  // 03/05/2026.
  EXPECT_EQ(text("SELECT CSTR(#05/03/2026#)"), "03/05/2026");  // month first
  EXPECT_EQ(text("SELECT CSTR(#31/12/2025 10:30#)"), "31/12/2025 10:30:00");
  EXPECT_DOUBLE_EQ(number("SELECT MONTH(#13/03/2026#)"), 3);
  EXPECT_DOUBLE_EQ(number("SELECT DAY(#05/03/2026#)"), 3);
  // A month of 13 or a day of 32 cannot be read either way, so both texts are refused.
  EXPECT_NE(error_of("SELECT #13/13/2026#"), 0);
  EXPECT_NE(error_of("SELECT #32/03/2026#"), 0);
}

// The window's toolkit sets the process's C locale from the environment,
// which on the shop's computer has ',' as its decimal mark: statement text
// and results must not depend on it.
TEST_F(NumberFormat, StatementsDoNotDependOnTheProcessLocale) {
  // The current numeric locale is saved so that it can be restored at the end.
  std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char* comma_locale = nullptr;
  // The first listed locale that is installed is used; a failed setlocale leaves the locale
  // unchanged, so skipping needs no restore.
  for (const char* name : {"es_ES.UTF-8", "es_ES.utf8", "es_CO.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) {
      comma_locale = name;
      break;
    }
  if (!comma_locale) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_DOUBLE_EQ(number("SELECT 0.75 * 2"), 1.5);
  EXPECT_DOUBLE_EQ(number("SELECT 1.5E3 + 0.25"), 1500.25);
  EXPECT_DOUBLE_EQ(number("SELECT ROUND(2.675, 2)"), 2.68);
  EXPECT_DOUBLE_EQ(number("SELECT CDBL('1.234,5') + 0.5"), 1235);
  EXPECT_EQ(text("SELECT FORMAT(1234.5, '#,##0.00')"), "1.234,50");
  EXPECT_EQ(text("SELECT CSTR(0.1 + 0.2)"), "0,3");
  // Puts back the saved numeric locale so that later tests run under it.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace mantora::engine
