// functions.h — the Jet expression service, registered into SQLite.
//
// The translator turns Access expressions into calls of these functions.
// Values in SQLite follow the engine's storage rules: a date is a REAL day
// count, a yes/no is -1/0, text is UTF-8. Every function is deterministic
// unless marked, returns NULL for a NULL argument unless stated, and fails
// the statement with an error message of the form
//     "[jet:NNNN] plain description"
// (NNNN the Jet/VB error number) that the engine turns into its error.
//
// Collation "JET": jet::compare_text (case- and accent-insensitive).
//
// Scalar functions (Access name -> SQL name, same arguments in same order).
// Their Access names, argument counts and kinds, result types and
// implementations are rows of the one Jet function table
// (function_table.h), which both the binder and the registration read:
//   IIF is rewritten to CASE by the translator and not registered.
//   UCASE jet_ucase(s)          LCASE jet_lcase(s)       LEN jet_len(s)
//   MID jet_mid(s, start[, n])  LEFT jet_left(s, n)      RIGHT jet_right(s, n)
//   TRIM/LTRIM/RTRIM jet_trim/jet_ltrim/jet_rtrim(s)     SPACE jet_space(n)
//   INSTR jet_instr([start,] s, find[, compare])
//   REPLACE jet_replace(s, f, r[, start[, count[, compare]]])
//   STRCOMP jet_strcomp(a, b[, compare])   STRING jet_string(n, ch)
//       (compare: 0 binary, 1 text; text is the default, as in Access
//       queries.) Text results longer than SQLite's text limit fail with
//       error 7 before they are built.
//   CSTR jet_cstr(x)   CLNG jet_clng(x)   CINT jet_cint(x)   CDBL jet_cdbl(x)
//   CSNG jet_csng(x)   CCUR jet_ccur(x)   CBYTE jet_cbyte(x) CBOOL jet_cbool(x)
//   CDATE jet_cdate(x) CVDATE jet_cdate(x)  DATEVALUE jet_datevalue(x)
//   TIMEVALUE jet_timevalue(x)  VAL jet_val(s)  STR jet_str(x)
//   ISNUMERIC jet_isnumeric(x) -> -1/0 (NULL gives 0)
//   ISDATE jet_isdate(x) -> -1/0     ISNULL jet_isnull(x) -> -1/0
//       (dates are stored as day counts, so ISDATE counts any number in
//       the range of dates, 1 January 100 to 31 December 9999, as a date)
//   NZ jet_nz(x[, default])  (NULL x gives default, or '' without one)
//   FORMAT jet_format(x[, pattern])  (x NULL gives NULL; date-typed
//       arguments reach it already as REAL day counts: the translator passes
//       a third argument 1 when x is a date, so jet_format(x, p, 1))
//   ROUND jet_round(x[, digits]) half to even   INT jet_int(x)  FIX jet_fix(x)
//   ABS jet_abs(x)  SGN jet_sgn(x)  SQR jet_sqr(x)  EXP jet_exp(x) LOG jet_log(x)
//   HOUR jet_hour(d)  MINUTE jet_minute(d)  SECOND jet_second(d)
//   DAY jet_day(d)  MONTH jet_month(d)  YEAR jet_year(d)  WEEKDAY jet_weekday(d[, f])
//       (d a day count or a date text)
//   DATE jet_date()  TIME jet_time()  NOW jet_now()   (not deterministic)
//   DATEADD jet_dateadd(interval, n, d)   DATEDIFF jet_datediff(interval, d1, d2[, f[, w]])
//   DATEPART jet_datepart(interval, d[, f[, w]])   DATESERIAL jet_dateserial(y, m, d)
//   TIMESERIAL jet_timeserial(h, n, s)
//       intervals: "yyyy" "q" "m" "y" "d" "w" "ww" "h" "n" "s"; f the first
//       day of the week (1 Sunday, the default), w the first week of the
//       year (1 the week of 1 January, 2 the first with four days, 3 the
//       first full week)
//
// Operators and storage helpers used by the translator:
//   jet_cat(a, b)       the & operator: NULL counts as '', numbers in their
//                       text form, text as is; never NULL.
//   jet_dtext(d)        a date (REAL day count) in its text form.
//   jet_div(a, b)       a / b as a double; error 11 on division by zero.
//   jet_idiv(a, b)      the \ operator: both rounded half-even to integers,
//                       then integer division; error 11 on zero.
//   jet_mod(a, b)       MOD: both rounded half-even, integer remainder.
//   jet_pow(a, b)       ^.
//   jet_like(s, p)      -1/0, NULL if either is NULL.
//   jet_todate(x)       into a date: REAL/INTEGER kept as day count, text
//                       read as a date (error 3464 naming the text when it
//                       is not one, '' gives NULL).
//   jet_tonum(x)        into a number: numbers kept, numeric text read,
//                       '' gives NULL, other text error 3464 naming it.
//   jet_totext(x, max)  into text of at most max characters (0 = no limit):
//                       numbers in their text form; error 3163 naming the
//                       value when it is longer.
//   jet_tobool(x)       into a yes/no: non-zero -> -1, zero -> 0.
//   jet_whole_key(t)    the whole number whose CSTR is exactly the text t
//                       ("12", "-7"; not "012", "+12", " 12", "1,5"), NULL
//                       for any other text and for a value that is not text:
//                       lets CSTR(n) = t look n up by its index.
//
// Aggregates: jet_first(x), jet_last(x) (FIRST, LAST); jet_single(x), the
// value of a scalar subquery: its one row's, NULL without rows, error 3354
// at a second row.
#pragma once

struct sqlite3;

namespace mantora::engine {

/// Registers the collation, every row of the Jet function table (for each
/// argument count the binder can write) and the aggregates on a connection.
/// Returns an SQLite result code.
int register_jet_functions(sqlite3* db);

}  // namespace mantora::engine
