// functions_common.h — what the Jet SQL functions share: reading SQLite
// arguments with Jet's conversion rules, returning results, and turning
// failures into "[jet:NNNN] ..." statement errors. Internal to
// src/engine/sqlite/functions*.cpp.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "jet/convert.h"
#include "jet/value.h"

namespace mantora::engine::jetfn {

/// A failure with its Jet/VB error number; becomes "[jet:NNNN] message".
struct JetError {
  int code;
  std::string message;
};

[[noreturn]] inline void fail(int code, std::string message) { throw JetError{code, std::move(message)}; }

/// Error 5 with the name of the function: "Invalid procedure call: <why>".
[[noreturn]] inline void invalid_call(const std::string& why) { fail(5, "Invalid procedure call: " + why); }

void report(sqlite3_context* ctx, int code, const std::string& message);

using Fn = void (*)(sqlite3_context*, int, sqlite3_value**);

/// Runs a function body and turns its exceptions into SQLite errors:
/// type mismatches (13) become Jet's 3464 "Data type mismatch".
template <Fn F>
void guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  try {
    F(ctx, argc, argv);
  } catch (const JetError& e) {
    report(ctx, e.code, e.message);
  } catch (const jet::ConversionError& e) {
    if (e.number == 13) report(ctx, 3464, std::string("Data type mismatch: ") + e.what());
    else report(ctx, e.number, e.what());
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  } catch (const std::exception& e) {
    report(ctx, 3000, e.what());
  }
}

inline bool is_null(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }
/// True (and the result set to NULL) when any of the arguments is NULL.
bool null_result_if_any_null(sqlite3_context* ctx, int argc, sqlite3_value** argv);

/// The bytes of a TEXT or BLOB argument (valid until the argument changes).
std::string_view raw_text(sqlite3_value* v);
/// The text form of any non-NULL argument: numbers as VB prints them, text
/// and blobs as they are. `buf` holds the text when it had to be built.
std::string_view arg_text(sqlite3_value* v, std::string& buf);
/// The argument as an Access value (INTEGER -> Long, REAL -> Double, ...).
jet::Value value_of(sqlite3_value* v);
/// A number: numbers as they are, numeric text read; error 3464 otherwise.
double arg_number(sqlite3_value* v);
/// A whole number as CLng rounds it (half to even, Long range).
int64_t arg_long(sqlite3_value* v);
/// A whole number rounded half to even, anywhere in the 64-bit range (the
/// \ and MOD operators on INTEGER keys).
int64_t arg_int64(sqlite3_value* v);
/// A date: REAL/INTEGER day counts as they are, date text read; error 3464
/// otherwise.
double arg_date(sqlite3_value* v);

void result_text(sqlite3_context* ctx, std::string_view s);
/// -1 for true, 0 for false: Access yes/no.
inline void result_bool(sqlite3_context* ctx, bool b) { sqlite3_result_int64(ctx, b ? -1 : 0); }

/// Linear time in whole seconds since 1899-12-30 00:00 (negative dates
/// counted the Access way) and back.
int64_t date_seconds(double date);
double seconds_date(int64_t seconds);
/// Calendar day count of a date (its time dropped), rounding to the second
/// first as the date's text does.
int64_t calendar_day(double date);
/// 1 = Sunday ... 7 = Saturday for a calendar day count.
int weekday_of_day(int64_t day);
/// Floor division for possibly negative numerators.
inline int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The implementations, listed with their names and arguments in the Jet
// function table (function_table.cpp).
// functions.cpp
void fn_cstr(sqlite3_context*, int, sqlite3_value**);
void fn_clng(sqlite3_context*, int, sqlite3_value**);
void fn_cint(sqlite3_context*, int, sqlite3_value**);
void fn_cbyte(sqlite3_context*, int, sqlite3_value**);
void fn_cdbl(sqlite3_context*, int, sqlite3_value**);
void fn_csng(sqlite3_context*, int, sqlite3_value**);
void fn_ccur(sqlite3_context*, int, sqlite3_value**);
void fn_cbool(sqlite3_context*, int, sqlite3_value**);
void fn_cdate(sqlite3_context*, int, sqlite3_value**);
void fn_datevalue(sqlite3_context*, int, sqlite3_value**);
void fn_timevalue(sqlite3_context*, int, sqlite3_value**);
void fn_val(sqlite3_context*, int, sqlite3_value**);
void fn_str(sqlite3_context*, int, sqlite3_value**);
void fn_isnumeric(sqlite3_context*, int, sqlite3_value**);
void fn_isdate(sqlite3_context*, int, sqlite3_value**);
void fn_isnull(sqlite3_context*, int, sqlite3_value**);
void fn_nz(sqlite3_context*, int, sqlite3_value**);
void fn_format(sqlite3_context*, int, sqlite3_value**);
void fn_round(sqlite3_context*, int, sqlite3_value**);
void fn_int(sqlite3_context*, int, sqlite3_value**);
void fn_fix(sqlite3_context*, int, sqlite3_value**);
void fn_abs(sqlite3_context*, int, sqlite3_value**);
void fn_sgn(sqlite3_context*, int, sqlite3_value**);
void fn_sqr(sqlite3_context*, int, sqlite3_value**);
void fn_exp(sqlite3_context*, int, sqlite3_value**);
void fn_log(sqlite3_context*, int, sqlite3_value**);
void fn_cat(sqlite3_context*, int, sqlite3_value**);
void fn_dtext(sqlite3_context*, int, sqlite3_value**);
void fn_div(sqlite3_context*, int, sqlite3_value**);
void fn_idiv(sqlite3_context*, int, sqlite3_value**);
void fn_mod(sqlite3_context*, int, sqlite3_value**);
void fn_pow(sqlite3_context*, int, sqlite3_value**);
void fn_like(sqlite3_context*, int, sqlite3_value**);
void fn_todate(sqlite3_context*, int, sqlite3_value**);
void fn_tonum(sqlite3_context*, int, sqlite3_value**);
void fn_totext(sqlite3_context*, int, sqlite3_value**);
void fn_tobool(sqlite3_context*, int, sqlite3_value**);
void fn_whole_key(sqlite3_context*, int, sqlite3_value**);

// functions_text.cpp
void fn_ucase(sqlite3_context*, int, sqlite3_value**);
void fn_lcase(sqlite3_context*, int, sqlite3_value**);
void fn_len(sqlite3_context*, int, sqlite3_value**);
void fn_mid(sqlite3_context*, int, sqlite3_value**);
void fn_left(sqlite3_context*, int, sqlite3_value**);
void fn_right(sqlite3_context*, int, sqlite3_value**);
void fn_trim(sqlite3_context*, int, sqlite3_value**);
void fn_ltrim(sqlite3_context*, int, sqlite3_value**);
void fn_rtrim(sqlite3_context*, int, sqlite3_value**);
void fn_space(sqlite3_context*, int, sqlite3_value**);
void fn_string(sqlite3_context*, int, sqlite3_value**);
void fn_instr(sqlite3_context*, int, sqlite3_value**);
void fn_replace(sqlite3_context*, int, sqlite3_value**);
void fn_strcomp(sqlite3_context*, int, sqlite3_value**);

// functions_dates.cpp
void fn_hour(sqlite3_context*, int, sqlite3_value**);
void fn_minute(sqlite3_context*, int, sqlite3_value**);
void fn_second(sqlite3_context*, int, sqlite3_value**);
void fn_day(sqlite3_context*, int, sqlite3_value**);
void fn_month(sqlite3_context*, int, sqlite3_value**);
void fn_year(sqlite3_context*, int, sqlite3_value**);
void fn_weekday(sqlite3_context*, int, sqlite3_value**);
void fn_date(sqlite3_context*, int, sqlite3_value**);
void fn_time(sqlite3_context*, int, sqlite3_value**);
void fn_now(sqlite3_context*, int, sqlite3_value**);
void fn_dateadd(sqlite3_context*, int, sqlite3_value**);
void fn_datediff(sqlite3_context*, int, sqlite3_value**);
void fn_datepart(sqlite3_context*, int, sqlite3_value**);
void fn_dateserial(sqlite3_context*, int, sqlite3_value**);
void fn_timeserial(sqlite3_context*, int, sqlite3_value**);

/// Registers one scalar function with the common flags.
int add_function(sqlite3* db, const char* name, int nargs, Fn fn, bool deterministic = true);

}  // namespace mantora::engine::jetfn
