// functions.cpp — the Jet expression service in SQLite: shared argument
// handling, conversions, arithmetic operators, FIRST/LAST and the JET
// collation. Text functions are in functions_text.cpp, date functions in
// functions_dates.cpp.
#include "engine/sqlite/functions.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "jet/dates.h"
#include "jet/numbers.h"
#include "jet/text.h"
#include "engine/sqlite/function_table.h"
#include "engine/sqlite/functions_common.h"

namespace mantora::engine::jetfn {

using namespace mantora::jet;

// ---------------------------------------------------------------------------
// Shared helpers

void report(sqlite3_context* ctx, int code, const std::string& message) {
  // The bracketed prefix carries the Jet error number in the message text, and
  // sqlite3_result_error takes its own copy of the bytes, so the local string can go out of scope
  // after the call.
  std::string s = "[jet:" + std::to_string(code) + "] " + message;
  sqlite3_result_error(ctx, s.c_str(), static_cast<int>(s.size()));
}

// Stops at the first NULL argument, sets the result to NULL and returns true; the caller must
// return at once without reading any argument. With argc 0 the result is untouched and false comes
// back.
bool null_result_if_any_null(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i) {
    if (is_null(argv[i])) {
      sqlite3_result_null(ctx);
      return true;
    }
  }
  return false;
}

std::string_view raw_text(sqlite3_value* v) {
  const char* p;
  // Blobs are read through sqlite3_value_blob so their bytes are taken as they are, not converted
  // as text.
  if (sqlite3_value_type(v) == SQLITE_BLOB) p = static_cast<const char*>(sqlite3_value_blob(v));
  else p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  int n = sqlite3_value_bytes(v);  // after the pointer: it may convert
  // A null pointer, for a NULL value or an empty blob, gives an empty view.
  return p ? std::string_view(p, static_cast<size_t>(n)) : std::string_view();
}

// Integers and doubles are printed into buf, so the view points into buf and is valid only while
// buf lives and is not reassigned; for text and blobs it points into the value's own memory.
// Example: INTEGER 42 gives "42" in buf. NULL gives an empty view.
std::string_view arg_text(sqlite3_value* v, std::string& buf) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
      // 24 bytes hold the longest int64 text, "-9223372036854775808", which is 20 characters.
      char tmp[24];
      auto r = std::to_chars(tmp, tmp + sizeof tmp, sqlite3_value_int64(v));
      buf.assign(tmp, r.ptr);
      return buf;
    }
    case SQLITE_FLOAT: buf = number_text(sqlite3_value_double(v)); return buf;
    case SQLITE_NULL: return {};
    default: return raw_text(v);
  }
}

// Maps the SQLite storage class to a jet::Value. Integers keep their full 64-bit value, and
// anything else, NULL included, becomes a null Value.
Value value_of(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Value::long_(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return Value::double_(sqlite3_value_double(v));
    case SQLITE_TEXT: return Value::string(std::string(raw_text(v)));
    case SQLITE_BLOB: return Value::binary(std::string(raw_text(v)));
    default: return Value::null();
  }
}

// Numbers pass through as doubles, text must satisfy parse_number, a blob gives error 3464 and
// NULL gives error 94.
double arg_number(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_TEXT: {
      std::string_view s = raw_text(v);
      if (auto n = parse_number(s)) return *n;
      fail(3464, "Data type mismatch: " + quoted_for_message(s) + " is not a number");
    }
    case SQLITE_BLOB: fail(3464, "Data type mismatch: a binary value is not a number");
    default: fail(94, "Invalid use of Null");
  }
}

// Integers outside the 32-bit range fail with error 6 straight away, for example 3000000000. Every
// other kind goes through arg_number and then to_long, so text and doubles follow to_long's rules.
int64_t arg_long(sqlite3_value* v) {
  if (sqlite3_value_type(v) == SQLITE_INTEGER) {
    int64_t i = sqlite3_value_int64(v);
    if (i < INT32_MIN || i > INT32_MAX) fail(6, "Overflow: " + std::to_string(i) + " does not fit in a Long Integer");
    return i;
  }
  return to_long(Value::double_(arg_number(v)));
}

int64_t arg_int64(sqlite3_value* v) {
  if (sqlite3_value_type(v) == SQLITE_INTEGER) return sqlite3_value_int64(v);
  // Non-integers are rounded half to even first, so 2.5 gives 2 and 3.5 gives 4.
  double d = round_half_even(arg_number(v));
  // The test is written negated so that NaN fails it too. The upper bound is exclusive because
  // 2^63 does not fit in int64, and converting it would be undefined.
  if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
    fail(6, "Overflow: " + number_text(d) + " is too large for a whole number");
  return static_cast<int64_t>(d);
}

// Follows the same steps as arg_number, but numbers are taken as day counts unchanged and text
// must satisfy parse_date.
double arg_date(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_TEXT: {
      std::string_view s = raw_text(v);
      if (auto d = parse_date(s)) return *d;
      fail(3464, "Data type mismatch: " + quoted_for_message(s) + " is not a date");
    }
    case SQLITE_BLOB: fail(3464, "Data type mismatch: a binary value is not a date");
    default: fail(94, "Invalid use of Null");
  }
}

void result_text(sqlite3_context* ctx, std::string_view s) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so s may point into a caller's local buffer.
  sqlite3_result_text64(ctx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The time part is measured as a positive fraction after the whole day, even for negative dates.
// So 1.5 gives 86400 + 43200 = 129600, and -1.25 gives -86400 + 21600 = -64800.
int64_t date_seconds(double date) {
  double whole = std::trunc(date);
  int64_t day = static_cast<int64_t>(whole);
  return day * 86400 + std::llround(std::fabs(date - whole) * 86400.0);
}

// Inverse of date_seconds. For -64800, floor_div gives day -1 and time (−64800 + 86400) / 86400 =
// 0.25, and because the day is negative the result is -1 − 0.25 = -1.25.
double seconds_date(int64_t seconds) {
  int64_t day = floor_div(seconds, 86400);
  double time = static_cast<double>(seconds - day * 86400) / 86400.0;
  return day < 0 ? static_cast<double>(day) - time : static_cast<double>(day) + time;
}

int64_t calendar_day(double date) {
  // The time of day is dropped by rebuilding the serial from the year, month and day that
  // date_parts yields.
  DateParts p = date_parts(date);
  return static_cast<int64_t>(date_serial(p.year, p.month, p.day));
}

// Returns 1 for Sunday through 7 for Saturday. The double modulo keeps negative days in 0..6: day
// 0 gives (0 + 6) % 7 + 1 = 7, Saturday, and day -1 gives 6, Friday.
int weekday_of_day(int64_t day) {
  // Day 0 (30/12/1899) was a Saturday.
  return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

int add_function(sqlite3* db, const char* name, int nargs, Fn fn, bool deterministic) {
  // SQLITE_INNOCUOUS allows the functions in views and triggers when the schema is not trusted.
  // SQLITE_DETERMINISTIC lets SQLite use them in indexes and factor out constant calls.
  int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (deterministic ? SQLITE_DETERMINISTIC : 0);
  return sqlite3_create_function_v2(db, name, nargs, flags, nullptr, fn, nullptr, nullptr, nullptr);
}

// ---------------------------------------------------------------------------
// Conversions (CSTR, CLNG, ... and the storage helpers)

void fn_cstr(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    // Text is handed back as the same value without reformatting. Numbers and blobs go through
    // arg_text.
    case SQLITE_TEXT: sqlite3_result_value(ctx, argv[0]); return;
    default: {
      std::string buf;
      result_text(ctx, arg_text(argv[0], buf));
    }
  }
}

void fn_clng(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, arg_long(argv[0]));
}

void fn_cint(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, to_int(value_of(argv[0])));
}

void fn_cbyte(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  // Rounding comes before the range test, so 255.4 passes as 255, 255.5 becomes 256 and fails, and
  // -0.4 rounds to -0 and passes. The message quotes the original argument, not the rounded one.
  double d = round_half_even(arg_number(argv[0]));
  if (!(d >= 0 && d <= 255)) fail(6, "Overflow: " + to_text(value_of(argv[0])) + " does not fit in a Byte");
  sqlite3_result_int64(ctx, static_cast<int64_t>(d));
}

void fn_cdbl(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  sqlite3_result_double(ctx, arg_number(argv[0]));
}

void fn_csng(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  double d = arg_number(argv[0]);
  // The magnitude is checked before narrowing because converting an out-of-range double to float
  // is undefined. The float is widened back, so the stored double has only single precision: 0.1
  // becomes 0.100000001490116…
  if (std::fabs(d) > FLT_MAX) fail(6, "Overflow: " + number_text(d) + " does not fit in a Single");
  sqlite3_result_double(ctx, static_cast<double>(static_cast<float>(d)));
}

void fn_ccur(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  double d = arg_number(argv[0]);
  // The bound is the Currency limit, and the value is rounded half to even at four decimal places.
  if (std::fabs(d) > 922337203685477.5807) fail(6, "Overflow: " + number_text(d) + " does not fit in a Currency");
  sqlite3_result_double(ctx, round_half_even(d, 4));
}

void fn_cbool(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  result_bool(ctx, to_bool(value_of(argv[0])));
}

void fn_cdate(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  sqlite3_result_double(ctx, to_date(value_of(argv[0])));
}

void fn_datevalue(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  double d = to_date(value_of(argv[0]));
  // Keeps only the calendar day, dropping any time of day.
  sqlite3_result_double(ctx, static_cast<double>(calendar_day(d)));
}

void fn_timevalue(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  double d = to_date(value_of(argv[0]));
  // Subtracts the seconds before the start of the day. If calendar_day(45000.75) is 45000, then
  // secs is 64800 and the result is 0.75.
  int64_t secs = date_seconds(d) - calendar_day(d) * 86400;
  sqlite3_result_double(ctx, static_cast<double>(secs) / 86400.0);
}

// VB Val: reads the number at the start of the text, blanks anywhere
// ignored, stopping at the first character that cannot continue it; 0 when
// there is none. "&H" and "&O" prefixes read hexadecimal and octal.
double val(std::string_view s) {
  // Blanks are removed before reading, so "1 2 3" reads as 123 and "& H1F" as a hexadecimal
  // number.
  std::string t;
  t.reserve(s.size());
  for (char c : s)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t += c;
  size_t i = 0;
  if (t.size() >= 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h' || t[1] == 'O' || t[1] == 'o')) {
    int base = (t[1] == 'H' || t[1] == 'h') ? 16 : 8;
    uint64_t v = 0;
    size_t digits = 0;
    for (i = 2; i < t.size(); ++i) {
      char c = t[i];
      // Letters are folded to lower case with | 0x20. Any other character gets 99, which is at
      // least every base and so ends the loop.
      int d = c >= '0' && c <= '9' ? c - '0' : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10 : 99;
      // The first digit outside the base ends the number, so "&O19" reads as 1.
      if (d >= base) break;
      v = v * base + d;
      ++digits;
    }
    // Like VB, values that fill an Integer or a Long read as negative.
    if (base == 16 && digits <= 4 && v >= 0x8000) return static_cast<double>(static_cast<int16_t>(v));
    if (base == 16 && digits <= 8 && v >= 0x80000000ULL) return static_cast<double>(static_cast<int32_t>(v));
    return static_cast<double>(v);
  }
  std::string num;
  // At most one sign is taken, and only ahead of the digits.
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) num += t[i++];
  size_t mant = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    num += t[i++];
    ++mant;
  }
  if (i < t.size() && t[i] == '.') {
    num += t[i++];
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      num += t[i++];
      ++mant;
    }
  }
  // mant counts the digits on both sides of the point, so ".", "-" or "abc" give 0.
  if (mant == 0) return 0;
  // D is accepted as an exponent letter like E. The exponent is appended only when it has digits,
  // so "1e" reads as 1 and "1e-" as 1.
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    size_t k = i + 1;
    std::string e = "e";
    if (k < t.size() && (t[k] == '-' || t[k] == '+')) e += t[k++];
    size_t ed = 0;
    while (k < t.size() && t[k] >= '0' && t[k] <= '9') {
      e += t[k++];
      ++ed;
    }
    if (ed > 0) num += e;
  }
  // Text that the invariant parser rejects gives 0.
  return parse_invariant_number(num).value_or(0);
}

void fn_val(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  int type = sqlite3_value_type(argv[0]);  // a number is read as itself, not from its text
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
  std::string buf;
  // Text and blobs are read by val; a blob's bytes are treated as text.
  sqlite3_result_double(ctx, val(arg_text(argv[0], buf)));
}

void fn_str(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // VB Str: the number's text with a leading blank for the sign of
  // positive numbers.
  sqlite3_value* v = argv[0];
  std::string text;
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER: text = std::to_string(sqlite3_value_int64(v)); break;
    // Doubles and numeric text are printed through invariant_number_text; the TEXT case goes
    // through arg_number, so non-numeric text fails there.
    default: text = invariant_number_text(arg_number(v)); break;
  }
  // For example 5 gives " 5" and -5 gives "-5".
  if (text[0] != '-') text.insert(text.begin(), ' ');
  result_text(ctx, text);
}

void fn_isnumeric(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return result_bool(ctx, true);
    // Text counts as numeric only when parse_number accepts it. NULL and blobs fall to the default
    // and give false.
    case SQLITE_TEXT: return result_bool(ctx, parse_number(raw_text(argv[0])).has_value());
    default: return result_bool(ctx, false);
  }
}

void fn_isdate(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
      // Dates are stored as day counts: any day count Access can hold.
      double d = sqlite3_value_double(argv[0]);
      // Any number whose value lies in the range in_date_range accepts counts as a date, whether
      // or not it came from a date column.
      return result_bool(ctx, in_date_range(d));
    }
    case SQLITE_TEXT: return result_bool(ctx, parse_date(raw_text(argv[0])).has_value());
    default: return result_bool(ctx, false);
  }
}

void fn_isnull(sqlite3_context* ctx, int, sqlite3_value** argv) { result_bool(ctx, is_null(argv[0])); }

void fn_nz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!is_null(argv[0])) return sqlite3_result_value(ctx, argv[0]);
  if (argc > 1) return sqlite3_result_value(ctx, argv[1]);
  // The empty text is a string literal, so SQLITE_STATIC needs no copy.
  sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void fn_format(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  std::string_view pattern;
  std::string pattern_buf;
  // A missing or NULL pattern leaves the pattern empty.
  if (argc > 1 && !is_null(argv[1])) pattern = arg_text(argv[1], pattern_buf);
  bool as_date = argc > 2 && !is_null(argv[2]) && sqlite3_value_int64(argv[2]) != 0;
  // With the third argument non-zero, x is read by arg_date, so date text becomes a day count, and
  // it is formatted as a Date.
  Value v = as_date ? Value::date(arg_date(argv[0])) : value_of(argv[0]);
  result_text(ctx, format(v, pattern));
}

// ---------------------------------------------------------------------------
// Numbers

void fn_round(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // A NULL in either x or digits gives NULL.
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t digits = argc > 1 ? arg_long(argv[1]) : 0;
  if (digits < 0) invalid_call("Round cannot round to " + std::to_string(digits) + " decimal places");
  // Integers are already whole, so they come back unchanged for any valid digits.
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) return sqlite3_result_value(ctx, argv[0]);
  // Digits are clamped to 100 before the cast so that a large int64 cannot wrap when narrowed to
  // int.
  sqlite3_result_double(ctx, round_half_even(arg_number(argv[0]), static_cast<int>(digits > 100 ? 100 : digits)));
}

// One body serves both INT and FIX. Integers pass unchanged and the rest go through Op, so
// Int(-2.5) gives -3 and Fix(-2.5) gives -2.
template <double (*Op)(double)>
void whole_part(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER: return sqlite3_result_value(ctx, argv[0]);
    default: sqlite3_result_double(ctx, Op(arg_number(argv[0])));
  }
}
// Plain, non-overloaded functions whose addresses can serve as template arguments, which the
// overloaded std::floor and std::trunc cannot.
double floor_of(double d) { return std::floor(d); }
double trunc_of(double d) { return std::trunc(d); }

void fn_int(sqlite3_context* ctx, int argc, sqlite3_value** argv) { whole_part<floor_of>(ctx, argc, argv); }
void fn_fix(sqlite3_context* ctx, int argc, sqlite3_value** argv) { whole_part<trunc_of>(ctx, argc, argv); }

void fn_abs(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER: {
      int64_t i = sqlite3_value_int64(argv[0]);
      // Negating INT64_MIN does not fit in int64, so 2^63 is returned as a double.
      if (i == INT64_MIN) return sqlite3_result_double(ctx, 9223372036854775808.0);
      return sqlite3_result_int64(ctx, i < 0 ? -i : i);
    }
    default: sqlite3_result_double(ctx, std::fabs(arg_number(argv[0])));
  }
}

void fn_sgn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  double d = arg_number(argv[0]);
  // The result is always an integer, -1, 0 or 1, whatever the argument's type.
  sqlite3_result_int64(ctx, d > 0 ? 1 : d < 0 ? -1 : 0);
}

void fn_sqr(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  double d = arg_number(argv[0]);
  if (d < 0) invalid_call("Sqr of the negative number " + number_text(d));
  sqlite3_result_double(ctx, std::sqrt(d));
}

void fn_exp(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  double d = arg_number(argv[0]);
  double r = std::exp(d);
  // Overflow shows as an infinite result; for example Exp(710) is beyond the double range.
  if (std::isinf(r)) fail(6, "Overflow: Exp(" + number_text(d) + ") is too large");
  sqlite3_result_double(ctx, r);
}

void fn_log(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  double d = arg_number(argv[0]);
  if (d <= 0) invalid_call("Log of " + number_text(d) + ", which is not positive");
  sqlite3_result_double(ctx, std::log(d));
}

// ---------------------------------------------------------------------------
// Operators

// The & operator runs over every row of large reports: it builds the result
// straight in SQLite's memory, and numbers are printed into a stack buffer.
struct Piece {
  // p points to the static empty text, to buf, or into the SQLite value, so a Piece is only valid
  // while its argument value is unchanged.
  const char* p = "";
  size_t n = 0;
  char buf[32];
  void set(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
      case SQLITE_NULL:
        p = "";
        n = 0;
        break;
      case SQLITE_INTEGER: {
        auto r = std::to_chars(buf, buf + sizeof buf, sqlite3_value_int64(v));
        p = buf;
        n = static_cast<size_t>(r.ptr - buf);
        break;
      }
      case SQLITE_FLOAT:
        n = number_text_into(sqlite3_value_double(v), buf);
        p = buf;
        break;
      default: {
        std::string_view s = raw_text(v);
        p = s.data() ? s.data() : "";
        n = s.size();
      }
    }
  }
};

void fn_cat(sqlite3_context* ctx, int, sqlite3_value** argv) {
  Piece a, b;
  a.set(argv[0]);
  b.set(argv[1]);
  size_t n = a.n + b.n;
  // An empty result uses the static literal and needs no allocation.
  if (n == 0) return sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
  // The length is checked against the connection's current length limit; sqlite3_limit with -1
  // only reads it.
  if (n > static_cast<size_t>(sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1)))
    fail(7, "Out of memory: a text of " + std::to_string(n) + " bytes is too long");
  // The extra byte holds the terminating NUL.
  char* out = static_cast<char*>(sqlite3_malloc64(n + 1));
  if (!out) return sqlite3_result_error_nomem(ctx);
  if (a.n) std::memcpy(out, a.p, a.n);
  if (b.n) std::memcpy(out + a.n, b.p, b.n);
  out[n] = '\0';
  // Passing sqlite3_free hands ownership of out to SQLite, which frees it when it is done.
  sqlite3_result_text64(ctx, out, n, sqlite3_free, SQLITE_UTF8);
}

void fn_dtext(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
    // Numbers are taken as day counts. Text that parse_date reads is rewritten in date form, and
    // any other text, or a blob, is returned unchanged.
    case SQLITE_FLOAT: return result_text(ctx, date_text(sqlite3_value_double(argv[0])));
    default: {
      std::string_view s = raw_text(argv[0]);
      if (auto d = parse_date(s)) return result_text(ctx, date_text(*d));
      sqlite3_result_value(ctx, argv[0]);
    }
  }
}

void fn_div(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  double a = arg_number(argv[0]), b = arg_number(argv[1]);
  // A zero divisor is rejected before dividing, so no infinity or NaN is produced. The result is
  // always a double: 7 / 2 gives 3.5.
  if (b == 0) fail(11, "Division by zero");
  sqlite3_result_double(ctx, a / b);
}

void fn_idiv(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t a = arg_int64(argv[0]), b = arg_int64(argv[1]);
  if (b == 0) fail(11, "Division by zero");
  // INT64_MIN / -1 does not fit in int64, and in C++ it is undefined.
  if (a == INT64_MIN && b == -1) fail(6, "Overflow: " + std::to_string(a) + " \\ -1");
  sqlite3_result_int64(ctx, a / b);
}

void fn_mod(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t a = arg_int64(argv[0]), b = arg_int64(argv[1]);
  if (b == 0) fail(11, "Division by zero");
  // A divisor of -1 always leaves remainder 0, and taking it directly avoids INT64_MIN % -1, which
  // is undefined. For example -7 mod 3 gives -1.
  sqlite3_result_int64(ctx, b == -1 ? 0 : a % b);  // the sign follows a, as in VB
}

void fn_pow(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  double a = arg_number(argv[0]), b = arg_number(argv[1]);
  // 0 raised to a negative power would divide by zero.
  if (a == 0 && b < 0) fail(11, "Division by zero");
  // A negative base with a fractional exponent, such as (-8) ^ (1/3), has no real result.
  if (a < 0 && b != std::trunc(b)) invalid_call(number_text(a) + " ^ " + number_text(b) + " has no real value");
  double r = std::pow(a, b);
  if (std::isinf(r)) fail(6, "Overflow: " + number_text(a) + " ^ " + number_text(b) + " is too large");
  sqlite3_result_double(ctx, r);
}

void fn_like(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  std::string b1, b2;
  // Separate buffers keep both views valid at once when both arguments are numbers.
  result_bool(ctx, like(arg_text(argv[0], b1), arg_text(argv[1], b2)));
}

void fn_todate(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
    default:
      // Empty text or an empty blob gives NULL before arg_date can reject it.
      if (sqlite3_value_bytes(argv[0]) == 0) return sqlite3_result_null(ctx);
      sqlite3_result_double(ctx, arg_date(argv[0]));
  }
}

// Reads "[-+]digits" (at most 18 digits, so it cannot overflow) directly;
// the common shape of numeric text in imported data.
bool plain_integer(std::string_view s, int64_t& out) {
  size_t i = 0;
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    i = 1;
  }
  // An empty text or a lone sign is rejected. At most 18 digits stay below 2^63, so v cannot
  // overflow; longer texts are left to parse_number.
  if (i == s.size() || s.size() - i > 18) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = neg ? -v : v;
  return true;
}

void fn_tonum(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_result_value(ctx, argv[0]);
    case SQLITE_BLOB: fail(3464, "Data type mismatch: a binary value is not a number");
    default: break;
  }
  std::string_view s = raw_text(argv[0]);
  // Empty text gives NULL.
  if (s.empty()) return sqlite3_result_null(ctx);
  int64_t i;
  // The fast path skips parse_number for the common case.
  if (plain_integer(s, i)) return sqlite3_result_int64(ctx, i);
  auto n = parse_number(s);
  if (!n) fail(3464, "Data type mismatch: " + quoted_for_message(s) + " is not a number");
  // Whole numbers written without separators or exponent stay INTEGER
  // (" 12 ").
  bool written_whole = s.find_first_of(".,eEdD") == std::string_view::npos;
  // The range test comes before the cast because the cast is undefined out of range. "12.0" and
  // "1e3" contain a separator or exponent letter and stay REAL.
  if (written_whole && *n >= -9223372036854775808.0 && *n < 9223372036854775808.0)
    return sqlite3_result_int64(ctx, static_cast<int64_t>(*n));
  sqlite3_result_double(ctx, *n);
}

void fn_totext(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  sqlite3_value* v = argv[0];
  int type = sqlite3_value_type(v);
  if (type == SQLITE_NULL) return sqlite3_result_null(ctx);
  // A missing, NULL, zero or negative max means no limit, since the check below needs max > 0.
  int64_t max = argc > 1 && !is_null(argv[1]) ? sqlite3_value_int64(argv[1]) : 0;
  // Numbers are printed into a stack buffer: this runs for every row that
  // an INSERT ... SELECT stores into a text column.
  char num[32];
  std::string_view s;
  if (type == SQLITE_INTEGER) {
    auto r = std::to_chars(num, num + sizeof num, sqlite3_value_int64(v));
    s = std::string_view(num, static_cast<size_t>(r.ptr - num));
  } else if (type == SQLITE_FLOAT) {
    s = std::string_view(num, number_text_into(sqlite3_value_double(v), num));
  } else {
    s = raw_text(v);
  }
  // The byte count bounds the character count: most values need no count.
  if (max > 0 && s.size() > static_cast<size_t>(max) && char_length(s) > static_cast<size_t>(max))
    fail(3163,
         "The value " + quoted_for_message(s) + " is too long for a field of " + std::to_string(max) + " characters");
  // Text is returned as the same value; numbers and blobs become new text.
  if (type == SQLITE_TEXT) return sqlite3_result_value(ctx, v);
  result_text(ctx, s);
}

void fn_tobool(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER: return result_bool(ctx, sqlite3_value_int64(argv[0]) != 0);
    case SQLITE_FLOAT: return result_bool(ctx, sqlite3_value_double(argv[0]) != 0);
    default: result_bool(ctx, to_bool(value_of(argv[0])));
  }
}

void fn_whole_key(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // Any value that is not text gives NULL, so numbers never match.
  if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) return sqlite3_result_null(ctx);
  std::string_view s = raw_text(argv[0]);
  int64_t n = 0;
  // from_chars takes a leading '-' but not '+' or blanks. A value too large for int64 sets ec, and
  // the result is NULL.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size()) return sqlite3_result_null(ctx);
  // Only the text CSTR writes for n: no sign "+", no leading zeros, no "-0".
  char back[24];
  auto written = std::to_chars(back, back + sizeof back, n);
  // Printing n back and comparing rejects other spellings: "007" reads as 7, prints as "7", and so
  // gives NULL, and "-0" prints as "0".
  if (std::string_view(back, static_cast<size_t>(written.ptr - back)) != s) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, n);
}

// ---------------------------------------------------------------------------
// FIRST / LAST: the value of the first or last row, NULL included.

struct Kept {
  // Lives in SQLite's aggregate context, which is zero-filled on first allocation, so seen starts
  // at 0 and value at null.
  sqlite3_value* value;
  int seen;
};

void first_step(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* k = static_cast<Kept*>(sqlite3_aggregate_context(ctx, sizeof(Kept)));
  if (!k) return sqlite3_result_error_nomem(ctx);
  // Later rows are ignored, so the first row's value is kept even when it is NULL.
  if (k->seen) return;
  k->seen = 1;
  k->value = sqlite3_value_dup(argv[0]);
  if (!k->value) sqlite3_result_error_nomem(ctx);
}

void last_step(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* k = static_cast<Kept*>(sqlite3_aggregate_context(ctx, sizeof(Kept)));
  if (!k) return sqlite3_result_error_nomem(ctx);
  // The previous copy is freed before each new row's value replaces it. sqlite3_value_free of a
  // null pointer does nothing, which covers the first row.
  sqlite3_value_free(k->value);
  k->seen = 1;
  k->value = sqlite3_value_dup(argv[0]);
  if (!k->value) sqlite3_result_error_nomem(ctx);
}

// The value of a scalar subquery: its one row, NULL for none, error 3354
// at a second row (the statement stops there).
void single_step(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* k = static_cast<Kept*>(sqlite3_aggregate_context(ctx, sizeof(Kept)));
  if (!k) return sqlite3_result_error_nomem(ctx);
  // A second row sets error 3354 on the context instead of keeping the value.
  if (k->seen) return report(ctx, 3354, "At most one record can be returned by this subquery");
  k->seen = 1;
  k->value = sqlite3_value_dup(argv[0]);
  if (!k->value) sqlite3_result_error_nomem(ctx);
}

void kept_final(sqlite3_context* ctx) {
  // A size of 0 returns null when no step ran, that is, with no rows, so the result is NULL.
  auto* k = static_cast<Kept*>(sqlite3_aggregate_context(ctx, 0));
  if (k && k->value) {
    // sqlite3_result_value copies the value, so the kept copy can be freed right after.
    sqlite3_result_value(ctx, k->value);
    sqlite3_value_free(k->value);
    k->value = nullptr;
  } else {
    sqlite3_result_null(ctx);
  }
}

int jet_collate(void*, int n1, const void* a, int n2, const void* b) {
  // SQLite passes lengths and the texts are not NUL-terminated, so views are built from the
  // lengths. Only the sign of compare_text's result matters to SQLite.
  return compare_text(std::string_view(static_cast<const char*>(a), static_cast<size_t>(n1)),
                      std::string_view(static_cast<const char*>(b), static_cast<size_t>(n2)));
}

}  // namespace mantora::engine::jetfn

namespace mantora::engine {

int register_jet_functions(sqlite3* db) {
  using namespace jetfn;
  // Registration stops at the first failure and returns its code; anything already registered
  // stays on the connection.
  int rc = sqlite3_create_collation_v2(db, "JET", SQLITE_UTF8, nullptr, jet_collate, nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const JetFunction& f : jet_functions()) {
    // Registers one function per argument count from min_args through max_args + hidden_args. A
    // row with min 1, max 2 and hidden 1 is registered for 1, 2 and 3 arguments.
    for (int n = f.min_args; n <= f.max_args + f.hidden_args; ++n) {
      rc = add_function(db, f.sql_name, n, f.impl, f.deterministic);
      if (rc != SQLITE_OK) return rc;
    }
  }
  const int agg_flags = SQLITE_UTF8 | SQLITE_INNOCUOUS;
  // A null scalar callback with step and final callbacks makes each of these an aggregate. All
  // three share kept_final.
  rc = sqlite3_create_function_v2(db, "jet_first", 1, agg_flags, nullptr, nullptr, first_step, kept_final, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_create_function_v2(db, "jet_last", 1, agg_flags, nullptr, nullptr, last_step, kept_final, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_create_function_v2(db, "jet_single", 1, agg_flags, nullptr, nullptr, single_step, kept_final, nullptr);
  return rc;
}

}  // namespace mantora::engine
