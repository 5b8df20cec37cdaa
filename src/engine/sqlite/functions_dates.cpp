// functions_dates.cpp — the VB date functions (Year, DateAdd, DateDiff,
// DatePart, DateSerial, Now, ...) as SQLite functions. Dates arrive as REAL
// day counts or as date texts; results are REAL day counts or INTEGER parts.
#include <cmath>
#include <ctime>

#include "jet/dates.h"
#include "jet/numbers.h"
#include "engine/sqlite/functions_common.h"

namespace mantora::engine::jetfn {

using namespace mantora::jet;

// The ten interval codes that interval_of accepts; DateAdd, DateDiff and DatePart each switch on
// them.
enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// Reads any non-NULL argument as text, drops every space and lowercases only ASCII A to Z, so "
// YYYY " becomes "yyyy" and maps to Year; accented or other bytes are kept as they are.
Interval interval_of(sqlite3_value* v) {
  std::string buf;
  std::string_view s = arg_text(v, buf);
  std::string k;
  for (char c : s)
    if (c != ' ') k += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (k == "yyyy") return Interval::Year;
  if (k == "q") return Interval::Quarter;
  if (k == "m") return Interval::Month;
  if (k == "y") return Interval::DayOfYear;
  if (k == "d") return Interval::Day;
  if (k == "w") return Interval::Weekday;
  if (k == "ww") return Interval::Week;
  if (k == "h") return Interval::Hour;
  if (k == "n") return Interval::Minute;
  if (k == "s") return Interval::Second;
  // invalid_call never returns, so no path reaches the end of the function without a value; the
  // message quotes the text as given, not its folded form.
  invalid_call("'" + std::string(s) + "' is not a date interval (yyyy, q, m, y, d, w, ww, h, n, s)");
}

// First day of the week argument: 1 = Sunday ... 7 = Saturday; 0 (the
// system setting) is taken as Sunday.
int first_day_arg(int argc, sqlite3_value** argv, int index) {
  // A missing or NULL argument counts as Sunday, the same as 0.
  if (argc <= index || is_null(argv[index])) return 1;
  int64_t f = arg_long(argv[index]);
  if (f == 0) return 1;
  // arg_long has already rounded half to even, so 7.4 passes as 7 and 7.6 fails as 8.
  if (f < 1 || f > 7) invalid_call(std::to_string(f) + " is not a first day of the week (1 to 7)");
  return static_cast<int>(f);
}

// 0 for the first day of the week, 6 for the last.
int day_in_week(int64_t day, int first_day) { return (weekday_of_day(day) - first_day + 7) % 7; }

// Both tests must pass: the day count must be in range, and its parts must form a real calendar
// date.
void check_range(double date, const char* what) {
  DateParts p = date_parts(date);
  if (!in_date_range(date) || !valid_date(p.year, p.month, p.day))
    invalid_call(std::string(what) + " gives a date outside 1 January 100 to 31 December 9999");
}

// The pointer to member picks which DateParts field becomes the INTEGER result; one instantiation
// serves each of the six part functions.
template <int DateParts::*Field>
void fn_part(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  DateParts p = date_parts(arg_date(argv[0]));
  sqlite3_result_int64(ctx, p.*Field);
}

void fn_hour(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fn_part<&DateParts::hour>(ctx, argc, argv); }
void fn_minute(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fn_part<&DateParts::minute>(ctx, argc, argv); }
void fn_second(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fn_part<&DateParts::second>(ctx, argc, argv); }
void fn_day(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fn_part<&DateParts::day>(ctx, argc, argv); }
void fn_month(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fn_part<&DateParts::month>(ctx, argc, argv); }
void fn_year(sqlite3_context* ctx, int argc, sqlite3_value** argv) { fn_part<&DateParts::year>(ctx, argc, argv); }

// With the Monday start (2), a Sunday has weekday_of_day 1, so (1 - 2 + 7) % 7 = 6 and the result
// is 7.
void fn_weekday(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  int first = first_day_arg(argc, argv, 1);
  sqlite3_result_int64(ctx, day_in_week(calendar_day(arg_date(argv[0])), first) + 1);
}

// Local date and time now, as an Access date.
double now_date() {
  // localtime_r gives local wall-clock time to the whole second, so Now never carries a fraction
  // of a second.
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return date_serial(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) + time_serial(tm.tm_hour, tm.tm_min, tm.tm_sec);
}

// Date keeps only the day of now and Time only the fraction, so Date() + Time() equals Now() for
// present-day dates.
void fn_date(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_double(ctx, std::floor(now_date())); }

void fn_time(sqlite3_context* ctx, int, sqlite3_value**) {
  double n = now_date();
  sqlite3_result_double(ctx, n - std::floor(n));
}

void fn_now(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_double(ctx, now_date()); }

// Adds months keeping the time of day; the day is clamped to the end of the
// target month (31 January + 1 month = 29 February in a leap year).
double add_months(double date, int64_t months) {
  DateParts p = date_parts(date);
  // Months are counted from year 0. For 31 January 2024 plus one month, the total is 2024*12 + 0 +
  // 1, which gives year 2024 and month 2.
  int64_t total = static_cast<int64_t>(p.year) * 12 + (p.month - 1) + months;
  int64_t year = floor_div(total, 12);
  int month = static_cast<int>(total - year * 12) + 1;
  // The year is checked before date_serial sees it; floor_div makes a negative total give a
  // negative year, and that year is rejected here.
  if (year < 100 || year > 9999) invalid_call("DateAdd gives a date outside 1 January 100 to 31 December 9999");
  int day = p.day;
  while (day > 28 && !valid_date(static_cast<int>(year), month, day)) --day;
  int64_t day_count = static_cast<int64_t>(date_serial(static_cast<int>(year), month, day));
  // The time of day is rebuilt from the parts through linear seconds, so seconds_date applies the
  // Access encoding of negative dates.
  return seconds_date(day_count * 86400 + p.hour * 3600 + p.minute * 60 + p.second);
}

void fn_dateadd(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  Interval iv = interval_of(argv[0]);
  // The count is rounded half to even. The 1e9 cap keeps n*12 and n*3600 well inside int64 before
  // the range check.
  double number = round_half_even(arg_number(argv[1]));
  if (std::fabs(number) > 1e9) invalid_call("DateAdd of " + number_text(number) + " intervals");
  int64_t n = static_cast<int64_t>(number);
  double d = arg_date(argv[2]);
  double r;
  switch (iv) {
    case Interval::Year: r = add_months(d, n * 12); break;
    case Interval::Quarter: r = add_months(d, n * 3); break;
    case Interval::Month: r = add_months(d, n); break;
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday:
    case Interval::Week: {
      int64_t days = iv == Interval::Week ? n * 7 : n;
      // Day arithmetic on the linear day count keeps the time exactly.
      double whole = std::trunc(d);
      // Access stores the time of a negative date as a positive fraction. -1.25 becomes linear
      // -0.75, adding 2 days gives 1.25, and the day is 1 with time 0.25. A negative day puts the
      // fraction back as day - time.
      double linear = whole + std::fabs(d - whole) + static_cast<double>(days);
      double day = std::floor(linear);
      double time = linear - day;
      r = day < 0 ? day - time : day + time;
      break;
    }
    // Hours, minutes and seconds are added on the linear second count, so crossing midnight or the
    // zero date carries correctly.
    case Interval::Hour: r = seconds_date(date_seconds(d) + n * 3600); break;
    case Interval::Minute: r = seconds_date(date_seconds(d) + n * 60); break;
    default: r = seconds_date(date_seconds(d) + n); break;
  }
  // The range is checked on the final result, after any day or time arithmetic.
  check_range(r, "DateAdd");
  sqlite3_result_double(ctx, r);
}

// Dates from year 100 to 9999 give positive indexes, so plain division into quarters cannot round
// toward zero the wrong way.
int64_t month_index(double date) {
  DateParts p = date_parts(date);
  return static_cast<int64_t>(p.year) * 12 + (p.month - 1);
}

// DATEDIFF(interval, d1, d2[, first day of week[, first week of year]]):
// counts the interval boundaries crossed from d1 to d2. The first week of
// the year does not change a difference, so it is accepted and ignored.
void fn_datediff(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // Only the interval and the two dates turn the result to NULL; a NULL first day is read as
  // Sunday.
  for (int i = 0; i < 3; ++i)
    if (is_null(argv[i])) return sqlite3_result_null(ctx);
  Interval iv = interval_of(argv[0]);
  double a = arg_date(argv[1]), b = arg_date(argv[2]);
  int first = first_day_arg(argc, argv, 3);
  int64_t r = 0;
  switch (iv) {
    // Only the year numbers are compared, so 31 December 2023 to 1 January 2024 gives 1.
    case Interval::Year: r = date_parts(b).year - date_parts(a).year; break;
    case Interval::Quarter: r = month_index(b) / 3 - month_index(a) / 3; break;  // indexes are positive
    case Interval::Month: r = month_index(b) - month_index(a); break;
    case Interval::DayOfYear:
    case Interval::Day: r = calendar_day(b) - calendar_day(a); break;
    // Integer division truncates toward zero, so -10 days gives -1 and 13 days gives 1.
    case Interval::Weekday: r = (calendar_day(b) - calendar_day(a)) / 7; break;  // whole weeks
    case Interval::Week:                                                         // first days of the week crossed
      // floor_div puts day counts into seven-day blocks shifted by first; the difference of the
      // block numbers counts the block starts crossed, including for negative day counts.
      r = floor_div(calendar_day(b) - first, 7) - floor_div(calendar_day(a) - first, 7);
      break;
    // Flooring the seconds means 10:59:59 to 11:00:00 counts one hour, while 11:00:00 to 11:59:59
    // counts none.
    case Interval::Hour: r = floor_div(date_seconds(b), 3600) - floor_div(date_seconds(a), 3600); break;
    case Interval::Minute: r = floor_div(date_seconds(b), 60) - floor_div(date_seconds(a), 60); break;
    case Interval::Second: r = date_seconds(b) - date_seconds(a); break;
  }
  sqlite3_result_int64(ctx, r);
}

// Week of the year: `first_week` 1 = the week of 1 January, 2 = the first
// week with at least four days, 3 = the first full week.
int64_t week_of_year(int64_t day, int first_day, int first_week) {
  // Days before week 1 of their own year belong to the last week of the year before, so the loop
  // retries earlier years. The year <= 100 stop bounds the loop at the first supported year.
  DateParts p = date_parts(static_cast<double>(day));
  for (int year = p.year;; --year) {
    int64_t jan1 = static_cast<int64_t>(date_serial(year, 1, 1));
    int offset = day_in_week(jan1, first_day);
    int64_t week1;
    // Mode 2: with offset 3, 1 January has four days left in its week, so week 1 starts 3 days
    // before it. With offset 4, only three days are left, so week 1 starts 3 days after it.
    if (first_week == 3) week1 = offset == 0 ? jan1 : jan1 + (7 - offset);
    else if (first_week == 2) week1 = 7 - offset >= 4 ? jan1 - offset : jan1 + (7 - offset);
    else week1 = jan1 - offset;
    if (day >= week1 || year <= 100) return (day - week1) / 7 + 1;
  }
}

void fn_datepart(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (is_null(argv[0]) || is_null(argv[1])) return sqlite3_result_null(ctx);
  Interval iv = interval_of(argv[0]);
  double d = arg_date(argv[1]);
  int first = first_day_arg(argc, argv, 2);
  int first_week = 1;
  if (argc > 3 && !is_null(argv[3])) {
    int64_t w = arg_long(argv[3]);
    if (w < 0 || w > 3) invalid_call(std::to_string(w) + " is not a first week of the year (1 to 3)");
    // 0 (the system setting) is taken as mode 1, the week of 1 January.
    first_week = w == 0 ? 1 : static_cast<int>(w);
  }
  DateParts p = date_parts(d);
  int64_t day = calendar_day(d);
  int64_t r = 0;
  switch (iv) {
    case Interval::Year: r = p.year; break;
    case Interval::Quarter: r = (p.month - 1) / 3 + 1; break;
    case Interval::Month: r = p.month; break;
    // The day of the year comes from day counts: 1 January gives 1.
    case Interval::DayOfYear: r = day - static_cast<int64_t>(date_serial(p.year, 1, 1)) + 1; break;
    case Interval::Day: r = p.day; break;
    case Interval::Weekday: r = day_in_week(day, first) + 1; break;
    case Interval::Week: r = week_of_year(day, first, first_week); break;
    case Interval::Hour: r = p.hour; break;
    case Interval::Minute: r = p.minute; break;
    case Interval::Second: r = p.second; break;
  }
  sqlite3_result_int64(ctx, r);
}

void fn_dateserial(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  // Each part is rounded as CLng rounds it. The year is widened next: 29 becomes 2029, and 30
  // becomes 1930.
  int64_t y = arg_long(argv[0]), m = arg_long(argv[1]), d = arg_long(argv[2]);
  // Two-digit years as VB reads them.
  if (y >= 0 && y < 30) y += 2000;
  else if (y >= 30 && y < 100) y += 1900;
  // These bounds keep every value inside int range for the casts that follow.
  if (y < 0 || y > 10000 || m < -120000 || m > 120000 || d < -3700000 || d > 3700000)
    invalid_call("DateSerial(" + std::to_string(y) + ", " + std::to_string(m) + ", " + std::to_string(d) +
                 ") is not a valid date");
  double r = date_serial_rolling(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
  // The checked date is the rolled result, not the raw parts.
  check_range(r, "DateSerial");
  sqlite3_result_double(ctx, r);
}

void fn_timeserial(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t h = arg_long(argv[0]), n = arg_long(argv[1]), s = arg_long(argv[2]);
  // The three parts are summed as linear seconds with no range check. TimeSerial(25, 0, 0) is
  // 90000 seconds, one day and one hour past the zero date.
  sqlite3_result_double(ctx, seconds_date(h * 3600 + n * 60 + s));
}

}  // namespace mantora::engine::jetfn
