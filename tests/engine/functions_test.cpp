// The Jet functions as SQLite sees them: results, result types, errors,
// FIRST/LAST and the JET collation, on an in-memory database.
#include "engine/sqlite/functions.h"
#include "engine/sqlite/function_table.h"
#include "engine/error.h"
#include "jet/convert.h"
#include "test_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "jet/dates.h"
#include "jet/numbers.h"

using mantora::engine::register_jet_functions;

namespace {

// Wraps an in-memory SQLite connection that has the Jet functions registered, so they are tested
// straight through SQLite without the engine's parser. Copying is deleted because the destructor
// closes the handle; a copy would close it twice.
class Db {
 public:
  Db() {
    EXPECT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    EXPECT_EQ(register_jet_functions(db_), SQLITE_OK);
  }
  ~Db() { sqlite3_close(db_); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  // sqlite3_exec runs a whole script of statements. A failed ASSERT returns only from exec, so the
  // calling test continues and its later checks fail instead.
  void exec(const std::string& sql) {
    char* err = nullptr;
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << "\n" << sql;
  }

  // Every cell of the result, typed: "i:12", "r:2.5", "t:abc", "null";
  // rows separated by '|' and columns by ','. An error gives "error:<message>".
  std::string query(const std::string& sql) {
    // If preparing fails, the error text is returned at once, with no rows. This is where wrong
    // argument counts and unknown functions show up.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
      return "error:" + std::string(sqlite3_errmsg(db_));
    std::string out;
    int rc;
    bool first_row = true;
    // Each row is appended as typed cells, for example "i:1,null|i:2,t:y". The '|' goes before
    // every row except the first.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      if (!first_row) out += '|';
      first_row = false;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        if (c > 0) out += ',';
        switch (sqlite3_column_type(st, c)) {
          case SQLITE_INTEGER: out += "i:" + std::to_string(sqlite3_column_int64(st, c)); break;
          // Reals are written with invariant_number_text, so jet_cdbl('1.5') shows as "r:1.5" with
          // a point. Text produced by the functions keeps its comma, as in "t:2,5".
          case SQLITE_FLOAT: out += "r:" + mantora::jet::invariant_number_text(sqlite3_column_double(st, c)); break;
          case SQLITE_NULL: out += "null"; break;
          // The default branch covers TEXT, and also reads any BLOB column through
          // sqlite3_column_text.
          default: out += "t:" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); break;
        }
      }
    }
    // A function that raises an error stops sqlite3_step. The error then replaces the output
    // gathered so far, so cases such as "[jet:11] Division by zero" compare against the message
    // alone.
    if (rc != SQLITE_DONE) out = "error:" + std::string(sqlite3_errmsg(db_));
    // Finalized on both the done and the error path; only the prepare failure returns before a
    // statement exists.
    sqlite3_finalize(st);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

// expr is appended after "SELECT ", so a case may also carry FROM, GROUP BY and ORDER BY clauses.
struct Case {
  std::string expr;
  std::string expected;
};

// All cases of one list share one fresh connection; none of them creates tables.
void check_all(const std::vector<Case>& cases) {
  Db db;
  for (const Case& c : cases) EXPECT_EQ(db.query("SELECT " + c.expr), c.expected) << c.expr;
}

TEST(Functions, Text) {
  // Mid, Left, Right and InStr count characters from 1, not bytes: 'Acompañamientos' from 6 for 3
  // gives 'aña'. InStr ignores case and accents unless its last argument is 0, so 'SENORA' is
  // found at 7. jet_like returns -1 for a match and 0 otherwise.
  check_all({
      {"jet_ucase('café')", "t:CAFÉ"},
      {"jet_lcase('ÑANDÚ')", "t:ñandú"},
      {"jet_ucase(12.5)", "t:12,5"},
      {"jet_ucase(NULL)", "null"},
      {"jet_len('año')", "i:3"},
      {"jet_len(12345)", "i:5"},
      {"jet_len(2.5)", "i:3"},
      {"jet_len('')", "i:0"},
      {"jet_len(NULL)", "null"},
      {"jet_mid('ABCDEF', 2, 3)", "t:BCD"},
      {"jet_mid('ABCDEFGHIJ', 9)", "t:IJ"},
      {"jet_mid('ABC', 5)", "t:"},
      {"jet_mid('Acompañamientos', 6, 3)", "t:aña"},
      {"jet_mid('ABCDEF', 2.5, 1)", "t:B"},
      {"jet_mid(NULL, 1)", "null"},
      {"jet_left('abc', 2)", "t:ab"},
      {"jet_left('abc', 5)", "t:abc"},
      {"jet_left('ñandú', 1)", "t:ñ"},
      {"jet_right('abcdef', 2)", "t:ef"},
      {"jet_right('ñandú', 2)", "t:dú"},
      {"jet_right('abc', 0)", "t:"},
      {"jet_trim('  a b  ')", "t:a b"},
      {"jet_ltrim('  a ')", "t:a "},
      {"jet_rtrim('  a ')", "t:  a"},
      {"jet_space(3)", "t:   "},
      {"jet_string(3, 'xy')", "t:xxx"},
      {"jet_string(2, 65)", "t:AA"},
      {"jet_string(1, 128)", "t:€"},
      {"jet_instr('abcabc', 'C')", "i:3"},
      {"jet_instr(4, 'abcabc', 'c')", "i:6"},
      {"jet_instr('abc', 'z')", "i:0"},
      {"jet_instr('abc', '')", "i:1"},
      {"jet_instr('', 'a')", "i:0"},
      {"jet_instr(1, 'abC', 'c', 0)", "i:0"},
      {"jet_instr(1, 'abC', 'C', 0)", "i:3"},
      {"jet_instr('abC', 'c', 1)", "i:3"},
      {"jet_instr('Acompañamientos', 'ANA')", "i:6"},
      {"jet_instr('señor señora', 'SENORA')", "i:7"},
      {"jet_instr(10, 'abc', 'a')", "i:0"},
      {"jet_instr('abc', NULL)", "null"},
      {"jet_replace('aXbxc', 'x', '-')", "t:a-b-c"},
      {"jet_replace('aXbxc', 'x', '-', 1, -1, 0)", "t:aXb-c"},
      {"jet_replace('abcabc', 'b', '', 3)", "t:cac"},
      {"jet_replace('aaa', 'a', 'b', 1, 2)", "t:bba"},
      {"jet_replace('Año año', 'ANO', 'x')", "t:x x"},
      {"jet_replace('abc', '', 'x')", "t:abc"},
      {"jet_strcomp('abc', 'ABC')", "i:0"},
      {"jet_strcomp('abc', 'ABC', 0)", "i:1"},
      {"jet_strcomp('a', 'b')", "i:-1"},
      {"jet_strcomp('camión', 'CAMION')", "i:0"},
      {"jet_strcomp(NULL, 'a')", "null"},
      {"jet_like('Acompañamientos', 'acomp%')", "i:-1"},
      {"jet_like('abc', 'a_')", "i:0"},
      {"jet_like(123, '1%')", "i:-1"},
      {"jet_like(NULL, '%')", "null"},
  });
}

TEST(Functions, Conversions) {
  // Text is read with ',' as the decimal mark and '.' as the thousands mark: ' 1.500 ' becomes
  // 1500, and ' 1,500 ' becomes 1.5. CLng then rounds half to even, giving 2. jet_whole_key
  // accepts only the canonical decimal form of a 64-bit integer; a leading zero, '+', '-0',
  // spaces, overflow or a non-text argument all give NULL.
  check_all({
      {"jet_cstr(2.5)", "t:2,5"},
      {"jet_cstr(0.1 + 0.2)", "t:0,3"},
      {"jet_cstr(1e16)", "t:1E+16"},
      {"jet_cstr(42)", "t:42"},
      {"jet_cstr('x')", "t:x"},
      {"jet_cstr(NULL)", "null"},
      {"jet_whole_key('42')", "i:42"},
      {"jet_whole_key('-7')", "i:-7"},
      {"jet_whole_key('0')", "i:0"},
      {"jet_whole_key('9223372036854775807')", "i:9223372036854775807"},
      {"jet_whole_key('9223372036854775808')", "null"},
      {"jet_whole_key('042')", "null"},
      {"jet_whole_key('+42')", "null"},
      {"jet_whole_key('-0')", "null"},
      {"jet_whole_key(' 42')", "null"},
      {"jet_whole_key('42 ')", "null"},
      {"jet_whole_key('4,2')", "null"},
      {"jet_whole_key('')", "null"},
      {"jet_whole_key(42)", "null"},
      {"jet_whole_key(NULL)", "null"},
      {"jet_clng(2.5)", "i:2"},
      {"jet_clng(3.5)", "i:4"},
      {"jet_clng(-2.5)", "i:-2"},
      {"jet_clng('12')", "i:12"},
      {"jet_clng(' 1.500 ')", "i:1500"},
      {"jet_clng(' 1,500 ')", "i:2"},
      {"jet_clng(NULL)", "null"},
      {"jet_cint(-2.5)", "i:-2"},
      {"jet_cint(32767)", "i:32767"},
      {"jet_cbyte(254.5)", "i:254"},
      {"jet_cdbl('1.5')", "r:1.5"},
      {"jet_cdbl(3)", "r:3"},
      {"jet_csng(0.1)", "r:0.100000001490116"},
      {"jet_ccur(1.23455)", "r:1.2346"},
      {"jet_ccur(1.23445)", "r:1.2344"},
      {"jet_cbool('True')", "i:-1"},
      {"jet_cbool(0)", "i:0"},
      {"jet_cbool(0.5)", "i:-1"},
      {"jet_cdate('07/03/2024')", "r:45358"},
      {"jet_cdate('2024-03-07 12:00')", "r:45358.5"},
      {"jet_cdate(45358)", "r:45358"},
      {"jet_datevalue('07/03/2024 18:00')", "r:45358"},
      {"jet_timevalue('07/03/2024 18:00')", "r:0.75"},
      {"jet_val('12abc')", "r:12"},
      {"jet_val(' 1 2 3')", "r:123"},
      {"jet_val('1,5')", "r:1"},
      {"jet_val('-3.5e2x')", "r:-350"},
      {"jet_val('&HFF')", "r:255"},
      {"jet_val('abc')", "r:0"},
      {"jet_val(NULL)", "null"},
      {"jet_str(5)", "t: 5"},
      {"jet_str(-5)", "t:-5"},
      {"jet_str(2.5)", "t: 2.5"},
      {"jet_str('7')", "t: 7"},
      {"jet_isnumeric('12')", "i:-1"},
      {"jet_isnumeric('1,5')", "i:-1"},
      {"jet_isnumeric(' 12 ')", "i:-1"},
      {"jet_isnumeric('abc')", "i:0"},
      {"jet_isnumeric('')", "i:0"},
      {"jet_isnumeric(2.5)", "i:-1"},
      {"jet_isnumeric(NULL)", "i:0"},
      {"jet_isdate('07/03/2024')", "i:-1"},
      {"jet_isdate('31/02/2024')", "i:0"},
      {"jet_isdate(45358.5)", "i:-1"},
      {"jet_isdate(-657434.5)", "i:-1"},  // noon, 1 January 100
      {"jet_isdate(-657435)", "i:0"},
      {"jet_isdate(NULL)", "i:0"},
      {"jet_isnull(NULL)", "i:-1"},
      {"jet_isnull('')", "i:0"},
      {"jet_nz(NULL)", "t:"},
      {"jet_nz(NULL, 0)", "i:0"},
      {"jet_nz(5, 0)", "i:5"},
      {"jet_nz('a', 'b')", "t:a"},
  });
}

TEST(Functions, Format) {
  // Integer division 10800*100/108 and the real form both give 10000. '#' prints nothing for 0 and
  // rounds 2.5 to 3 and -2.5 to -3, away from zero, unlike jet_round. Grouping and decimals follow
  // the comma-decimal style: 1234.5 with '#,##0.00' gives '1.234,50'.
  check_all({
      {"jet_format(10800*100/108, '#')", "t:10000"},
      {"jet_format(10800*100/108.0, '#')", "t:10000"},
      {"jet_format(0, '#')", "t:"},
      {"jet_format(2.5, '#')", "t:3"},
      {"jet_format(-2.5, '#')", "t:-3"},
      {"jet_format(1234.5, '#,##0.00')", "t:1.234,50"},
      {"jet_format(0.5, '0.00')", "t:0,50"},
      {"jet_format(jet_dateserial(2024, 3, 7) + jet_timeserial(14, 5, 9), 'HH:mm', 1)", "t:14:05"},
      {"jet_format(jet_dateserial(2024, 3, 7), 'yyyy/mm/dd', 1)", "t:2024/03/07"},
      {"jet_format('07/03/2024 14:05:09', 'dd/mm/yyyy ss', 1)", "t:07/03/2024 09"},
      {"jet_format(jet_dateserial(2026, 12, 7) + jet_timeserial(15, 0, 0), 'yyyymmddhh', 1)", "t:2026120715"},
      {"jet_format(45358.0, '', 1)", "t:07/03/2024"},
      {"jet_format(2.5)", "t:2,5"},
      {"jet_format('abc', '0.00')", "t:abc"},
      {"jet_format(NULL, '#')", "null"},
      {"jet_format(5, NULL)", "t:5"},
  });
}

TEST(Functions, Numbers) {
  // Whole-number input comes back as an integer, as with i:7. jet_int floors, so -2.5 becomes -3,
  // while jet_fix truncates, so -2.5 becomes -2. jet_round rounds half to even: 2.5 gives 2 and
  // 3.5 gives 4.
  check_all({
      {"jet_round(2.345, 2)", "r:2.34"},
      {"jet_round(2.675, 2)", "r:2.68"},
      {"jet_round(2.5)", "r:2"},
      {"jet_round(3.5)", "r:4"},
      {"jet_round(7)", "i:7"},
      {"jet_round(7, 2)", "i:7"},
      {"jet_round('2.5')", "r:2"},
      {"jet_round(NULL, 2)", "null"},
      {"jet_int(2.7)", "r:2"},
      {"jet_int(-2.5)", "r:-3"},
      {"jet_int(5)", "i:5"},
      {"jet_fix(-2.5)", "r:-2"},
      {"jet_fix(5)", "i:5"},
      {"jet_abs(-5)", "i:5"},
      {"jet_abs(-2.5)", "r:2.5"},
      {"jet_sgn(-2.5)", "i:-1"},
      {"jet_sgn(0)", "i:0"},
      {"jet_sgn(7)", "i:1"},
      {"jet_sqr(16)", "r:4"},
      {"jet_exp(0)", "r:1"},
      {"jet_log(1)", "r:0"},
  });
}

TEST(Functions, Dates) {
  // Day serial 45358 is 7 March 2024, and the fraction is the time of day: 0.75 is 18:00. Adding
  // months clamps to the month's last day, so 31 January plus one month is 29 February. DateDiff
  // counts boundaries crossed, so 23:00 to 01:00 the next day is 1 day. Out-of-range months and
  // days roll over, and are checked against date_serial rather than against fixed serials.
  check_all({
      {"jet_year('07/03/2024')", "i:2024"},
      {"jet_month('07/03/2024')", "i:3"},
      {"jet_day(45358)", "i:7"},
      {"jet_hour('07/03/2024 14:05:09')", "i:14"},
      {"jet_minute('07/03/2024 14:05:09')", "i:5"},
      {"jet_second('07/03/2024 14:05:09')", "i:9"},
      {"jet_weekday('07/03/2024')", "i:5"},
      {"jet_weekday('07/03/2024', 2)", "i:4"},
      {"jet_year(NULL)", "null"},
      {"jet_dtext(45358)", "t:07/03/2024"},
      {"jet_dtext(45358.75)", "t:07/03/2024 18:00:00"},
      {"jet_dtext(0.25)", "t:06:00:00"},
      {"jet_dtext('2024-03-07')", "t:07/03/2024"},
      {"jet_dtext(jet_dateadd('d', 1, jet_dateserial(2024, 2, 28)))", "t:29/02/2024"},
      {"jet_dtext(jet_dateadd('m', 1, jet_dateserial(2024, 1, 31)))", "t:29/02/2024"},
      {"jet_dtext(jet_dateadd('m', -1, jet_dateserial(2024, 3, 31)))", "t:29/02/2024"},
      {"jet_dtext(jet_dateadd('yyyy', 1, jet_dateserial(2024, 2, 29)))", "t:28/02/2025"},
      {"jet_dtext(jet_dateadd('q', 1, '15/11/2024'))", "t:15/02/2025"},
      {"jet_dtext(jet_dateadd('ww', 2, '01/03/2024'))", "t:15/03/2024"},
      {"jet_dtext(jet_dateadd('h', 25, '07/03/2024 10:00'))", "t:08/03/2024 11:00:00"},
      {"jet_dtext(jet_dateadd('n', -30, '07/03/2024 00:10'))", "t:06/03/2024 23:40:00"},
      {"jet_dtext(jet_dateadd('s', 59, '07/03/2024 23:59:01'))", "t:08/03/2024"},
      {"jet_dtext(jet_dateadd('d', -1, '30/12/1899 06:00'))", "t:29/12/1899 06:00:00"},
      {"jet_dateadd('d', 1, NULL)", "null"},
      {"jet_datediff('d', '07/03/2024 23:00', '08/03/2024 01:00')", "i:1"},
      {"jet_datediff('d', '08/03/2024', '07/03/2024')", "i:-1"},
      {"jet_datediff('m', '31/01/2024', '01/02/2024')", "i:1"},
      {"jet_datediff('yyyy', '31/12/2023', '01/01/2024')", "i:1"},
      {"jet_datediff('q', '31/03/2024', '01/04/2024')", "i:1"},
      {"jet_datediff('h', '07/03/2024 10:59', '07/03/2024 11:01')", "i:1"},
      {"jet_datediff('n', '07/03/2024 10:00:59', '07/03/2024 10:01:00')", "i:1"},
      {"jet_datediff('s', '07/03/2024 10:00', '07/03/2024 10:01')", "i:60"},
      {"jet_datediff('w', '01/03/2024', '14/03/2024')", "i:1"},
      {"jet_datediff('ww', '09/03/2024', '10/03/2024')", "i:1"},  // Saturday to Sunday
      {"jet_datediff('ww', '10/03/2024', '16/03/2024')", "i:0"},
      {"jet_datediff('ww', '10/03/2024', '11/03/2024')", "i:0"},        // weeks from Sunday
      {"jet_datediff('ww', '10/03/2024', '11/03/2024', 2, 1)", "i:1"},  // weeks from Monday
      {"jet_datepart('yyyy', '07/03/2024')", "i:2024"},
      {"jet_datepart('q', '07/08/2024')", "i:3"},
      {"jet_datepart('y', '07/03/2024')", "i:67"},
      {"jet_datepart('w', '07/03/2024')", "i:5"},
      {"jet_datepart('ww', '07/03/2024')", "i:10"},
      {"jet_datepart('ww', '01/01/2024', 2, 2)", "i:1"},
      {"jet_datepart('ww', '31/12/2024', 2, 1)", "i:53"},
      {"jet_datepart('h', '07/03/2024 14:05')", "i:14"},
      {"jet_dateserial(2024, 3, 7)", "r:45358"},
      {"jet_dateserial(2024, 14, 1)", "r:" + mantora::jet::number_text(mantora::jet::date_serial(2025, 2, 1))},
      {"jet_dateserial(24, 3, 0)", "r:" + mantora::jet::number_text(mantora::jet::date_serial(2024, 2, 29))},
      {"jet_timeserial(18, 0, 0)", "r:0.75"},
      {"jet_timeserial(0, 90, 0)", "r:0.0625"},
  });
}

TEST(Functions, ClockFunctionsGiveTodaysDateAndTime) {
  // The clock cannot be fixed in a test, so only the relations between DATE, TIME and NOW are
  // checked, plus a lower bound on the year.
  Db db;
  // DATE() is a whole day count; TIME() the fraction; NOW() is both.
  EXPECT_EQ(db.query("SELECT jet_date() = CAST(jet_date() AS INTEGER)"), "i:1");
  // TIME() must be a fraction in [0, 1).
  EXPECT_EQ(db.query("SELECT jet_time() >= 0 AND jet_time() < 1"), "i:1");
  EXPECT_EQ(db.query("SELECT jet_now() >= jet_date() AND jet_now() < jet_date() + 1"), "i:1");
  EXPECT_EQ(db.query("SELECT jet_year(jet_now()) >= 2024"), "i:1");
}

TEST(Functions, OperatorsAndStorageHelpers) {
  check_all({
      {"jet_cat(NULL, 'x')", "t:x"},
      {"jet_cat(5, 'x')", "t:5x"},
      {"jet_cat(2.5, '')", "t:2,5"},
      {"jet_cat(NULL, NULL)", "t:"},
      {"jet_cat('año', 'ñ')", "t:añoñ"},
      {"jet_cat(0.1 + 0.2, 1)", "t:0,31"},
      {"jet_div(7, 2)", "r:3.5"},
      {"jet_div(6, 2)", "r:3"},
      {"jet_div('7', 2)", "r:3.5"},
      {"jet_div(NULL, 2)", "null"},
      {"jet_idiv(7, 2)", "i:3"},
      {"jet_idiv(7.5, 2)", "i:4"},
      {"jet_idiv(-7, 2)", "i:-3"},
      {"jet_mod(7, 3)", "i:1"},
      {"jet_mod(-7, 3)", "i:-1"},
      {"jet_mod(7.5, 2.5)", "i:0"},
      {"jet_pow(2, 10)", "r:1024"},
      {"jet_pow(4, 0.5)", "r:2"},
      {"jet_todate('2024-03-07')", "r:45358"},
      {"jet_todate(45358)", "r:45358"},
      {"jet_todate('')", "null"},
      {"jet_todate(NULL)", "null"},
      {"jet_tonum('12')", "i:12"},
      {"jet_tonum('-12')", "i:-12"},
      {"jet_tonum(' 1.500 ')", "r:1500"},
      {"jet_tonum(' 1,500 ')", "r:1.5"},
      {"jet_tonum('1.5')", "r:1.5"},
      {"jet_tonum('1e3')", "r:1000"},
      {"jet_tonum('')", "null"},
      {"jet_tonum(2.5)", "r:2.5"},
      {"jet_tonum(7)", "i:7"},
      {"jet_totext(12.5, 10)", "t:12,5"},
      {"jet_totext(123, 0)", "t:123"},
      {"jet_totext('ñandú', 5)", "t:ñandú"},
      {"jet_totext('abc')", "t:abc"},
      {"jet_totext(NULL, 5)", "null"},
      {"jet_tobool(2.5)", "i:-1"},
      {"jet_tobool(0)", "i:0"},
      {"jet_tobool('False')", "i:0"},
      {"jet_tobool(NULL)", "null"},
  });
}

TEST(Functions, ErrorsNameTheValue) {
  const std::string long_text(100, 'x');
  // Each message starts with its Jet error number in brackets and names the offending value.
  // jet_idiv(1, 0.4) divides by zero because 0.4 rounds to 0. A 100-character value is shown as
  // its first 60 characters with a marker appended, followed by its full length.
  check_all({
      {"jet_tonum('abc')", "error:[jet:3464] Data type mismatch: 'abc' is not a number"},
      {"jet_clng('abc')", "error:[jet:3464] Data type mismatch: 'abc' is not a number"},
      {"jet_div(1, 'x')", "error:[jet:3464] Data type mismatch: 'x' is not a number"},
      {"jet_todate('abc')", "error:[jet:3464] Data type mismatch: 'abc' is not a date"},
      {"jet_year('31/02/2024')", "error:[jet:3464] Data type mismatch: '31/02/2024' is not a date"},
      {"jet_tobool('maybe')", "error:[jet:3464] Data type mismatch: 'maybe' is not a yes/no value"},
      {"jet_div(1, 0)", "error:[jet:11] Division by zero"},
      {"jet_idiv(1, 0.4)", "error:[jet:11] Division by zero"},
      {"jet_mod(1, 0)", "error:[jet:11] Division by zero"},
      {"jet_totext('" + long_text + "', 50)",
       "error:[jet:3163] The value '" + std::string(60, 'x') +
           "\xE2\x80\xA6' (100 characters) is too long for a field of 50 characters"},
      {"jet_totext(123456, 5)", "error:[jet:3163] The value '123456' is too long for a field of 5 characters"},
      {"jet_clng(3e9)", "error:[jet:6] Overflow: 3000000000 does not fit in a Long Integer"},
      {"jet_cint(40000)", "error:[jet:6] Overflow: 40000 does not fit in an Integer"},
      {"jet_cbyte(-1)", "error:[jet:6] Overflow: -1 does not fit in a Byte"},
      {"jet_mid('abc', 0)", "error:[jet:5] Invalid procedure call: Mid start position 0 is less than 1"},
      {"jet_mid('abc', 1, -1)", "error:[jet:5] Invalid procedure call: Mid length -1 is negative"},
      {"jet_left('abc', -1)", "error:[jet:5] Invalid procedure call: Left length -1 is negative"},
      {"jet_right('abc', -1)", "error:[jet:5] Invalid procedure call: Right length -1 is negative"},
      {"jet_instr(0, 'abc', 'a')", "error:[jet:5] Invalid procedure call: InStr start position 0 is less than 1"},
      {"jet_sqr(-4)", "error:[jet:5] Invalid procedure call: Sqr of the negative number -4"},
      {"jet_dateadd('x', 1, 0)",
       "error:[jet:5] Invalid procedure call: 'x' is not a date interval (yyyy, q, m, y, d, w, ww, h, n, s)"},
      {"jet_dateadd('yyyy', 9000, '01/01/2024')",
       "error:[jet:5] Invalid procedure call: DateAdd gives a date outside 1 January 100 to 31 December 9999"},
  });
}

// NULL counts as a row value: group 1's first is NULL, not 'x'. An empty selection gives NULL for
// both.
TEST(Functions, FirstAndLastKeepRowValuesIncludingNull) {
  Db db;
  db.exec(
      "CREATE TABLE t(k INTEGER, v);"
      "INSERT INTO t VALUES (1, NULL), (1, 'x'), (2, 'y'), (2, 2.5), (3, 7);");
  // The last case has no GROUP BY, so the whole table is one group, running from the (1, NULL) row
  // to the (3, 7) row.
  const std::vector<Case> cases = {
      {"k, jet_first(v) FROM t GROUP BY k ORDER BY k", "i:1,null|i:2,t:y|i:3,i:7"},
      {"k, jet_last(v) FROM t GROUP BY k ORDER BY k", "i:1,t:x|i:2,r:2.5|i:3,i:7"},
      {"jet_first(v), jet_last(v) FROM t WHERE k > 10", "null,null"},
      {"jet_first(v), jet_last(v) FROM t", "null,i:7"},
  };
  for (const Case& c : cases) EXPECT_EQ(db.query("SELECT " + c.expr), c.expected) << c.expr;
}

TEST(Functions, JetCollationIgnoresCaseAndAccents) {
  Db db;
  // The column's JET collation applies to its comparisons, ordering and DISTINCT without a COLLATE
  // in each query.
  db.exec(
      "CREATE TABLE names(s TEXT COLLATE JET);"
      "INSERT INTO names VALUES ('b'), ('Álvaro'), ('alvaro'), ('C'), ('ñu'), ('NU'), ('a');");
  // Secondary binary ordering breaks ties between values the JET collation treats as equal:
  // 'alvaro' sorts before 'Álvaro', and 'NU' before 'ñu'. The 7 rows collapse to 5 distinct
  // values, since alvaro/Álvaro and ñu/NU each count once.
  const std::vector<Case> cases = {
      {"'abc' = 'ABC' COLLATE JET", "i:1"},
      {"'camión' = 'CAMION' COLLATE JET", "i:1"},
      {"'a' < 'B' COLLATE JET", "i:1"},
      {"count(*) FROM names WHERE s = 'ALVARO'", "i:2"},
      {"group_concat(s, ',') FROM (SELECT s FROM names ORDER BY s, s COLLATE BINARY)", "t:a,alvaro,Álvaro,b,C,NU,ñu"},
      {"count(DISTINCT s) FROM names", "i:5"},
  };
  for (const Case& c : cases) EXPECT_EQ(db.query("SELECT " + c.expr), c.expected) << c.expr;
}

TEST(Functions, RegisteredWithTheExpectedArities) {
  // Each argument count that is not registered must be rejected when the statement is prepared.
  Db db;
  // Wrong argument counts are SQLite errors, not crashes.
  EXPECT_EQ(db.query("SELECT jet_mid('abc')").rfind("error:", 0), 0u);
  // jet_cat takes exactly two arguments, so one argument is rejected.
  EXPECT_EQ(db.query("SELECT jet_cat('a')").rfind("error:", 0), 0u);
  // Deterministic functions can be used in indexes; the clock ones cannot.
  db.exec("CREATE TABLE t(s TEXT); CREATE INDEX t_upper ON t(jet_ucase(s));");
  // An index expression must be deterministic. jet_ucase passes; jet_now depends on the clock and
  // must be refused.
  EXPECT_EQ(db.query("CREATE INDEX t_now ON t(jet_now())").rfind("error:", 0), 0u);
}

}  // namespace

namespace mantora::engine {
namespace {

// The binder and SQLite read one table: every argument count the binder
// accepts reaches a registered function, and the others are refused by the
// binder with Access's message.
TEST(FunctionTable, EveryAcceptedArgumentCountIsRegistered) {
  // Calls each function of the table with every argument count from 0 to max_args + 1, using 1 for
  // every argument.
  testing::TempDir dir;
  auto db = testing::make_db(dir);
  for (const JetFunction& f : jet_functions()) {
    // Entries with a null name are skipped; they have no function to call.
    if (!f.name) continue;
    for (int n = 0; n <= f.max_args + 1; ++n) {
      std::string sql = std::string("SELECT ") + f.name + "(";
      for (int i = 0; i < n; ++i) sql += i ? ", 1" : "1";
      sql += ")";
      SCOPED_TRACE(sql);
      try {
        db->query(sql);
        // A call that succeeds must use a count inside [min_args, max_args].
        EXPECT_TRUE(n >= f.min_args && n <= f.max_args);
      } catch (const EngineError& e) {
        std::string what = e.what();
        // A failure may come from the value 1 itself, but it must never be SQLite's own arity or
        // unknown-function message. That would mean the binder accepted a count that SQLite has
        // not registered.
        EXPECT_EQ(what.find("wrong number of arguments to function"), std::string::npos) << what;
        EXPECT_EQ(what.find("no such function"), std::string::npos) << what;
        // Counts outside the range must be refused with the binder's message instead.
        if (n < f.min_args || n > f.max_args) {
          EXPECT_NE(what.find("Wrong number of arguments used with function"), std::string::npos) << what;
        }
      }
    }
  }
  // Plain REPLACE with a fourth argument, the start position, drops the text before position 2, so
  // 'a-b-a' becomes '-b-x'.
  EXPECT_EQ(jet::to_text(db->query("SELECT REPLACE('a-b-a', 'a', 'x', 2)").rows.at(0).at(0)), "-b-x");
}

}  // namespace
}  // namespace mantora::engine
