// clock.cpp — the operations' clock.
#include "console/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

#include "jet/dates.h"

namespace mantora::console {

std::optional<double> Clock::parse(const std::string& text) {
  // Each 'd' must be an ASCII digit, and every other character must match exactly. A one-digit
  // month makes the text shorter, so it fails the length check.
  static const std::string shape = "dddd/dd/dd dd:dd:dd";  // d: a digit
  if (text.size() != shape.size()) return std::nullopt;
  for (size_t i = 0; i < shape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return std::nullopt;
  }
  // std::stoi cannot fail here, because every slice was checked above to be digits only.
  auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
  const int y = number(0, 4), mo = number(5, 2), d = number(8, 2), h = number(11, 2), mi = number(14, 2),
            s = number(17, 2);
  // The calendar check is left to jet::valid_date; the time fields only need upper bounds, since
  // digits cannot be negative.
  if (!jet::valid_date(y, mo, d) || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return jet::date_serial(y, mo, d) + jet::time_serial(h, mi, s);
}

double Clock::now() const {
  // A fixed clock returns the same moment on every call.
  if (fixed_) return *fixed_;
  std::time_t t = std::time(nullptr);
  std::tm local{};
  // struct tm counts years from 1900 and months from 0, hence the +1900 and +1 below.
  localtime_r(&t, &local);
  return jet::date_serial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         jet::time_serial(local.tm_hour, local.tm_min, local.tm_sec);
}

// floor drops the time-of-day fraction: a serial ending in .75 (18:00) becomes the same day at
// midnight.
double Clock::today() const { return std::floor(now()); }

// Divides by the seconds in a day: 43200 seconds gives 0.5.
double Clock::time_of_day() const { return seconds() / 86400.0; }

// Recomputed from now() on each call, so an unfixed clock reads the real time again every time.
int Clock::seconds() const {
  jet::DateParts p = jet::date_parts(now());
  return p.hour * 3600 + p.minute * 60 + p.second;
}

std::string Clock::file_stamp() const {
  jet::DateParts p = jet::date_parts(now());
  char text[32];
  // Zero padding always gives 15 characters, for example 7 seconds past 09:05 gives "..._090507".
  std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
  return text;
}

}  // namespace mantora::console
