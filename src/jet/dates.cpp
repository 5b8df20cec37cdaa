// dates.cpp — Access dates: calendar arithmetic, reading and writing dates.
#include "jet/dates.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace mantora::jet {

namespace {

// Days between 1970-01-01 and a proleptic Gregorian date (H. Hinnant's
// algorithm): exact for every year Access can hold.
int64_t days_from_civil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civil_from_days(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// 1899-12-30 counted from 1970-01-01.
constexpr int64_t kEpochOffset = -25569;
// Day counts of 1 January 100 and 31 December 9999, with some slack so that
// out-of-range values still print something instead of overflowing.
constexpr double kMinDay = -700000;
constexpr double kMaxDay = 3000000;

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : days[m - 1];
}

// Combines a calendar day count and a time fraction the way Access stores
// them: before 1899-12-30 the time still counts forward from midnight but the
// whole value is negative (29/12/1899 06:00 is -1.25).
double combine(double day, double time) { return day < 0 ? day - time : day + time; }

// --- reading ---------------------------------------------------------------

struct Cursor {
  std::string_view s;
  size_t i = 0;
  bool end() const { return i >= s.size(); }
  char peek() const { return end() ? '\0' : s[i]; }
  void skip_blanks() {
    while (!end() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }
  // Reads up to 9 digits; returns the count read (0 when none).
  int number(int& value) {
    int n = 0;
    value = 0;
    while (!end() && s[i] >= '0' && s[i] <= '9' && n < 9) {
      value = value * 10 + (s[i] - '0');
      ++i;
      ++n;
    }
    return n;
  }
  bool word(std::string_view w) {  // case-insensitive ASCII keyword
    if (s.size() - i < w.size()) return false;
    for (size_t k = 0; k < w.size(); ++k) {
      char c = s[i + k];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
      if (c != w[k]) return false;
    }
    i += w.size();
    return true;
  }
};

// "H:MM[:SS] [AM|PM]" from the cursor to the end of the text.
std::optional<double> read_time(Cursor& c) {
  int h, m, s = 0;
  int hd = c.number(h);
  if (hd == 0 || hd > 2 || c.peek() != ':') return std::nullopt;
  ++c.i;
  int md = c.number(m);
  if (md == 0 || md > 2) return std::nullopt;
  if (c.peek() == ':') {
    ++c.i;
    int sd = c.number(s);
    if (sd == 0 || sd > 2) return std::nullopt;
  }
  c.skip_blanks();
  if (!c.end()) {
    bool pm;
    if (c.word("PM") || c.word("P.M.")) pm = true;
    else if (c.word("AM") || c.word("A.M.")) pm = false;
    else return std::nullopt;
    if (h > 12) return std::nullopt;
    if (h == 12) h = 0;
    if (pm) h += 12;
    c.skip_blanks();
    if (!c.end()) return std::nullopt;
  }
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  return time_serial(h, m, s);
}

int window_year(int year, int digits) {
  if (digits > 2) return year;
  return year < 30 ? 2000 + year : 1900 + year;
}

// Shared reader: `us_order` selects month-first for texts that do not start
// with the year (the order of #...# literals).
std::optional<double> read_date(std::string_view text, bool us_order) {
  Cursor c{text};
  c.skip_blanks();
  while (!c.s.empty() && (c.s.back() == ' ' || c.s.back() == '\t')) c.s.remove_suffix(1);
  if (c.end()) return std::nullopt;

  size_t start = c.i;
  int a;
  int ad = c.number(a);
  if (ad == 0) return std::nullopt;
  char sep = c.peek();
  if (sep == ':') {  // a time alone
    c.i = start;
    return read_time(c);
  }
  if (sep != '/' && sep != '-') return std::nullopt;
  ++c.i;
  int b;
  int bd = c.number(b);
  if (bd == 0 || bd > 2 || c.peek() != sep) return std::nullopt;
  ++c.i;
  int e;
  int ed = c.number(e);
  if (ed == 0) return std::nullopt;

  int year, month, day;
  if (ad >= 3) {  // year first
    if (ad > 4 || ed > 2) return std::nullopt;
    year = a, month = b, day = e;
  } else {
    if (ed > 4) return std::nullopt;
    year = window_year(e, ed);
    // A #...# literal is month first unless its first number cannot be a
    // month (#13/03/2026# is 13 March), as Access reads it.
    if (us_order && a <= 12) month = a, day = b;
    else day = a, month = b;
  }
  if (!valid_date(year, month, day)) return std::nullopt;
  double serial = date_serial(year, month, day);

  if (c.end()) return serial;
  size_t before = c.i;
  c.skip_blanks();
  if (c.i == before) return std::nullopt;  // the time must be separated by a blank
  auto time = read_time(c);
  if (!time) return std::nullopt;
  return combine(serial, *time);
}

}  // namespace

double date_serial(int year, int month, int day) {
  return static_cast<double>(days_from_civil(year, month, day) - kEpochOffset);
}

double date_serial_rolling(int year, int month, int day) {
  int64_t m0 = static_cast<int64_t>(month) - 1;
  int64_t y = year + (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
  int m = static_cast<int>(m0 - (y - year) * 12) + 1;
  return static_cast<double>(days_from_civil(y, m, 1) - kEpochOffset + (static_cast<int64_t>(day) - 1));
}

double time_serial(int hour, int minute, int second) { return (hour * 3600.0 + minute * 60.0 + second) / 86400.0; }

DateParts date_parts(double date) {
  DateParts p;
  if (!std::isfinite(date)) return p;
  if (date < kMinDay) date = kMinDay;
  if (date > kMaxDay) date = kMaxDay;
  double whole = std::trunc(date);
  int64_t day = static_cast<int64_t>(whole);
  int64_t secs = std::llround(std::fabs(date - whole) * 86400.0);
  if (secs >= 86400) {  // rounds up to the next midnight
    secs -= 86400;
    day += 1;
  }
  civil_from_days(day + kEpochOffset, p.year, p.month, p.day);
  p.hour = static_cast<int>(secs / 3600);
  p.minute = static_cast<int>(secs / 60 % 60);
  p.second = static_cast<int>(secs % 60);
  return p;
}

bool valid_date(int year, int month, int day) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  return day <= days_in_month(year, month);
}

bool in_date_range(double date) { return date > -657435.0 && date < 2958466.0; }

std::optional<double> parse_date(std::string_view text) { return read_date(text, false); }

std::optional<double> parse_date_literal(std::string_view text) { return read_date(text, true); }

std::string date_text(double date) {
  DateParts p = date_parts(date);
  char buf[48];
  bool no_time = p.hour == 0 && p.minute == 0 && p.second == 0;
  // The day count of the calendar date shown: 0 means "no date", so only
  // the time prints (as VB shows CDate(0.5) as a bare time).
  bool day_zero = p.year == 1899 && p.month == 12 && p.day == 30;
  if (day_zero) {
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.hour, p.minute, p.second);
  } else if (no_time) {
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", p.day, p.month, p.year);
  } else {
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", p.day, p.month, p.year, p.hour, p.minute, p.second);
  }
  return buf;
}

std::string date_text_ymd(double date) {
  DateParts p = date_parts(date);
  char buf[48];
  if (p.hour == 0 && p.minute == 0 && p.second == 0)
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", p.year, p.month, p.day);
  else
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
  return buf;
}

std::string date_text_ymd(std::string_view text) {
  auto d = parse_date(text);
  return d ? date_text_ymd(*d) : std::string();
}

}  // namespace mantora::jet
