// convert.cpp — conversions between Access values and the Format function.
#include "jet/convert.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "jet/dates.h"
#include "jet/numbers.h"
#include "jet/text.h"

namespace mantora::jet {

namespace {

// ASCII-only case folding: letters outside a-z compare byte for byte.
bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// Only spaces and tabs are trimmed.
std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

[[noreturn]] void null_error() { throw ConversionError(94, "Invalid use of Null"); }

// Range-checked rounding for CLng, CInt and friends.
int64_t to_whole(const Value& v, double lo, double hi, const char* type) {
  double d;
  switch (v.type()) {
    case Type::Empty:
    // null_error never returns, so Empty and Null do not fall through into the integer cases.
    case Type::Null: null_error();
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
      // Integer types are range-checked as they are, with no rounding step.
      if (static_cast<double>(v.as_int()) < lo || static_cast<double>(v.as_int()) > hi)
        throw ConversionError(6, "Overflow: " + std::to_string(v.as_int()) + " does not fit in " + type);
      return v.as_int();
    default: d = to_number(v);
  }
  // Rounding comes before the range test, so 32767.4 still fits an Integer while 32767.6
  // overflows.
  double r = round_half_even(d);
  // Written as a negated test so that a NaN also fails and is reported as an overflow.
  if (!(r >= lo && r <= hi)) throw ConversionError(6, "Overflow: " + number_text(d) + " does not fit in " + type);
  return static_cast<int64_t>(r);
}

// ---------------------------------------------------------------------------
// Format: shared helpers

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Indexed by weekday_of - 1, Sunday first.
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Splits a pattern into its ';' sections, ignoring ';' inside quotes or
// after a backslash.
std::vector<std::string_view> split_sections(std::string_view p) {
  std::vector<std::string_view> out;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (quoted) {
      if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') quoted = true;
    else if (c == '\\') ++i;
    else if (c == ';') {
      out.push_back(p.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(p.substr(start));
  return out;
}

enum class PatternKind { Number, Date, Text };

// Text markers win over digit placeholders, and digit placeholders over date letters: "@" is Text,
// "hh:00" is Number, "dd/mm/yyyy" is Date, and a pattern with no markers is Number.
PatternKind classify(std::string_view p) {
  bool date = false, digits = false, text = false;
  bool quoted = false;
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (quoted) {
      if (c == '"') quoted = false;
      continue;
    }
    switch (c) {
      case '"': quoted = true; break;
      case '\\': ++i; break;
      case '0':
      case '#': digits = true; break;
      case '@':
      case '&':
      case '<':
      case '>': text = true; break;
      case 'd':
      case 'D':
      case 'm':
      case 'M':
      case 'y':
      case 'Y':
      case 'h':
      case 'H':
      case 'n':
      case 'N':
      case 's':
      case 'S':
      case 'w':
      case 'W':
      case 'q':
      case 'Q':
      case 'c':
      case 'C':
      case 't':
      case 'T': date = true; break;
      case 'A':
      case 'a':
        // 'A' counts as a date letter only as A/P or AM/PM, judged by where the '/' sits.
        if (i + 2 < p.size() && p[i + 1] == '/') date = true;  // A/P, AM/PM
        else if (i + 4 < p.size() && p[i + 2] == '/') date = true;
        break;
      default: break;
    }
  }
  if (text) return PatternKind::Text;
  if (digits) return PatternKind::Number;
  return date ? PatternKind::Date : PatternKind::Number;
}

// ---------------------------------------------------------------------------
// Format: numbers

struct NumToken {
  // Skip marks the grouping or scaling commas, which take part in parsing but print nothing.
  enum Kind { Literal, IntDigit, Point, DecDigit, ExpMark, ExpDigit, Percent, Skip } kind;
  char c;            // the placeholder or literal character
  std::string text;  // literal text
};

struct NumPattern {
  std::vector<NumToken> tokens;
  int int_places = 0;
  int dec_places = 0;
  int last_dec_zero = -1;  // index of the last '0' among decimal places
  bool grouping = false;
  int scale = 0;  // trailing commas: each divides by 1000
  int percent = 0;
  bool exponent = false;
  bool exp_plus = false;  // "E+" shows the sign of positive exponents
  int exp_min_digits = 0;
};

// A comma after an integer placeholder is pending until the next token: another integer digit
// makes it grouping, anything else makes it a divide by 1000. "#,##0," is grouped and scaled once;
// "0,," divides by a million.
NumPattern parse_number_pattern(std::string_view p) {
  NumPattern np;
  bool in_decimals = false, in_exponent = false;
  int pending_commas = 0;  // commas seen after an integer placeholder
  auto settle_commas = [&](bool digit_follows) {
    if (pending_commas > 0) {
      if (digit_follows) np.grouping = true;
      else np.scale += pending_commas;
    }
    pending_commas = 0;
  };
  auto literal = [&](std::string s) {
    if (!np.tokens.empty() && np.tokens.back().kind == NumToken::Literal) np.tokens.back().text += s;
    else np.tokens.push_back({NumToken::Literal, 0, std::move(s)});
  };
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    // Quoted text is literal up to the closing quote, or to the end when none.
    if (c == '"') {
      size_t end = p.find('"', i + 1);
      if (end == std::string_view::npos) end = p.size();
      literal(std::string(p.substr(i + 1, end - i - 1)));
      i = end;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < p.size()) literal(std::string(1, p[++i]));
      continue;
    }
    // In the exponent only '0' and '#' are digits; each '0' raises the minimum exponent width.
    if (in_exponent) {
      if (c == '0' || c == '#') {
        if (c == '0') ++np.exp_min_digits;
        np.tokens.push_back({NumToken::ExpDigit, c, {}});
      } else {
        literal(std::string(1, c));
      }
      continue;
    }
    if (c == '0' || c == '#') {
      if (in_decimals) {
        if (c == '0') np.last_dec_zero = np.dec_places;
        ++np.dec_places;
        np.tokens.push_back({NumToken::DecDigit, c, {}});
      } else {
        settle_commas(true);
        ++np.int_places;
        np.tokens.push_back({NumToken::IntDigit, c, {}});
      }
    } else if (c == '.' && !in_decimals) {
      settle_commas(false);
      in_decimals = true;
      np.tokens.push_back({NumToken::Point, c, {}});
    } else if (c == ',' && !in_decimals && np.int_places > 0) {
      ++pending_commas;
      np.tokens.push_back({NumToken::Skip, c, {}});
    } else if (c == '%') {
      ++np.percent;
      np.tokens.push_back({NumToken::Percent, c, {}});
    } else if ((c == 'E' || c == 'e') && i + 1 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-') &&
               np.int_places + np.dec_places > 0) {
      settle_commas(false);
      np.exponent = true;
      np.exp_plus = p[i + 1] == '+';
      in_exponent = true;
      np.tokens.push_back({NumToken::ExpMark, c, {}});
      ++i;
    } else {
      literal(std::string(1, c));
    }
  }
  // Commas still pending at the end, such as the trailing ones of "0,,", become scaling.
  settle_commas(false);
  return np;
}

// Formats a non-negative number with one pattern section; `minus` puts a
// '-' in front (single-section patterns of negative numbers).
std::string format_with(double x, const NumPattern& np, bool minus) {
  // Percent and scaling apply before rounding: 0.1234 with "0.0%" rounds 12.34.
  for (int k = 0; k < np.percent; ++k) x *= 100;
  for (int k = 0; k < np.scale; ++k) x /= 1000;

  int exp10 = 0;
  double rounded;
  if (np.exponent) {
    int lead = np.int_places;
    if (x != 0 && std::isfinite(x)) {
      // exp10 leaves `lead` integer digits in the mantissa, or a mantissa below 1 when the pattern
      // has none. With "0.00E+00", 12345 gives exp10 4 and mantissa 1.2345.
      exp10 = static_cast<int>(std::floor(std::log10(x))) - (lead > 0 ? lead - 1 : -1);
      for (int attempt = 0; attempt < 2; ++attempt) {
        double m = exp10 >= 0 ? x / std::pow(10.0, exp10) : x * std::pow(10.0, -exp10);
        rounded = round_half_away(m, np.dec_places);
        // Rounding may reach 10^lead: 9.996 with "0.00E+00" rounds to 10.00, so exp10 becomes 1
        // and the mantissa 0.9996 rounds to 1.00.
        if (rounded >= std::pow(10.0, lead)) ++exp10;
        else break;
      }
    }
    // Recomputed with the final exp10; zero and non-finite values keep exp10 0.
    double m = exp10 >= 0 ? x / std::pow(10.0, exp10) : x * std::pow(10.0, -exp10);
    rounded = round_half_away(m, np.dec_places);
  } else {
    rounded = round_half_away(x, np.dec_places);
  }

  // Digits of the rounded value: integer part I ("" for zero) and exactly
  // dec_places decimals F.
  // to_chars, unlike printf, writes '.' whatever the C locale says.
  std::string digits(static_cast<size_t>(330 + np.dec_places), '\0');
  auto written =
      std::to_chars(digits.data(), digits.data() + digits.size(), rounded, std::chars_format::fixed, np.dec_places);
  digits.resize(static_cast<size_t>(written.ptr - digits.data()));
  std::string int_digits = digits.substr(0, digits.find('.'));
  std::string dec_digits = np.dec_places > 0 ? digits.substr(digits.find('.') + 1) : std::string();
  // A zero integer part is emptied so '#' places print nothing while '0' places still print 0.
  if (int_digits == "0") int_digits.clear();

  // Decimals are kept up to the last '0' placeholder and beyond it only up to the last nonzero
  // digit: "0.0#" prints 1.50 as "1.5" and 1.57 as "1.57".
  int last_needed = np.last_dec_zero;
  for (int j = static_cast<int>(dec_digits.size()) - 1; j > last_needed; --j)
    if (dec_digits[j] != '0') {
      last_needed = j;
      break;
    }

  std::string out;
  // The sign appears only when the rounded value is nonzero, so -0.001 with "0.00" prints "0.00".
  if (minus && rounded != 0) out += '-';
  const int len = static_cast<int>(int_digits.size());
  // pos is the digit's power of ten; with grouping on, a group mark follows each digit whose pos
  // is a nonzero multiple of 3, as in 1,234,567.
  auto put_digit = [&](char d, int pos) {
    out += d;
    if (np.grouping && pos > 0 && pos % 3 == 0) out += kGroupMark;
  };
  auto put_all_int = [&]() {
    for (int k = 0; k < len; ++k) put_digit(int_digits[k], len - 1 - k);
  };
  int int_index = 0, dec_index = 0;
  // With integer placeholders the IntDigit tokens write the integer part; without any, it is
  // written whole at the point or the exponent mark.
  bool exp_done = false, int_done = np.int_places == 0 ? false : true;
  for (const NumToken& t : np.tokens) {
    switch (t.kind) {
      case NumToken::Literal: out += t.text; break;
      case NumToken::Skip: break;
      case NumToken::Percent: out += '%'; break;
      case NumToken::IntDigit: {
        // r is this placeholder's power of ten. The first placeholder also takes every digit
        // beyond the pattern's width: "00" prints 12345 as "12345", and "000" prints 5 as "005"
        // while "##0" prints "5".
        int r = np.int_places - 1 - int_index;
        if (int_index == 0)  // extra leading digits all go to the first place
          for (int k = 0; k < len - 1 - r; ++k) put_digit(int_digits[k], len - 1 - k);
        if (len > r) put_digit(int_digits[len - 1 - r], r);
        else if (t.c == '0') put_digit('0', r);
        ++int_index;
        break;
      }
      case NumToken::Point:
        if (!int_done) {
          put_all_int();
          int_done = true;
        }
        out += kDecimalMark;
        break;
      case NumToken::DecDigit:
        // Decimal places past last_needed print nothing.
        if (dec_index <= last_needed) out += dec_digits[dec_index];
        ++dec_index;
        break;
      case NumToken::ExpMark:
        if (!int_done) {
          put_all_int();
          int_done = true;
        }
        out += t.c;
        // Negative exponents always show '-'; positive ones show '+' only with "E+".
        if (exp10 < 0) out += '-';
        else if (np.exp_plus) out += '+';
        break;
      case NumToken::ExpDigit:
        // The whole exponent is written at the first exponent digit, padded to exp_min_digits;
        // later exponent tokens print nothing. Exponent 5 with "E+00" gives "E+05".
        if (!exp_done) {
          std::string e = std::to_string(exp10 < 0 ? -exp10 : exp10);
          while (static_cast<int>(e.size()) < np.exp_min_digits) e.insert(e.begin(), '0');
          out += e;
          exp_done = true;
        }
        break;
    }
  }
  return out;
}

std::string format_number(double d, std::string_view pattern) {
  std::vector<std::string_view> sections = split_sections(pattern);
  std::string_view section = sections[0];
  bool minus = d < 0;
  // The second section prints negatives without a minus, since it writes its own signs: -5 with
  // "0;(0)" gives "(5)". An empty section falls back to the first.
  if (d < 0 && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    minus = false;
  } else if (d == 0 && sections.size() >= 3 && !sections[2].empty()) {
    section = sections[2];
  }
  return format_with(std::fabs(d), parse_number_pattern(section), minus);
}

// The literal text of a section (its placeholders dropped): the fourth
// section of a number pattern is what Null prints as.
std::string section_literal(std::string_view section) {
  // Placeholders are dropped, so only quoted and plain literal text remains.
  NumPattern np = parse_number_pattern(section);
  std::string out;
  for (const NumToken& t : np.tokens)
    if (t.kind == NumToken::Literal) out += t.text;
  return out;
}

// ---------------------------------------------------------------------------
// Format: dates

struct DateToken {
  enum Kind { Literal, Day, Weekday, Month, Minute, Quarter, Year, Hour, Second, AmPm, General, LongTime } kind;
  int count = 0;     // run length (dd = 2, mmmm = 4, ...)
  std::string text;  // literal text, or the AM/PM style ("AM/PM", "am/pm", "A/P", "a/p")
};

// Weeks start on Sunday and week 1 holds 1 January: with 1 January on a Wednesday (3), 5 January
// gives (4 + 3) / 7 + 1 = 2.
int week_of_year(double date) {
  DateParts p = date_parts(date);
  double jan1 = date_serial(p.year, 1, 1);
  double day = date_serial(p.year, p.month, p.day);
  int jan1_weekday = static_cast<int>(((static_cast<int64_t>(jan1) % 7) + 6 + 7) % 7);  // 0 = Sunday
  return static_cast<int>((day - jan1 + jan1_weekday) / 7) + 1;
}

// Built from the date's day parts, so the time of day does not shift the weekday.
int weekday_of(double date) {  // 1 = Sunday
  DateParts p = date_parts(date);
  int64_t serial = static_cast<int64_t>(date_serial(p.year, p.month, p.day));
  return static_cast<int>(((serial + 6) % 7 + 7) % 7) + 1;
}

// Letters match either case through | 0x20. Long runs split at each token's cap: "yyy" is a
// two-digit year followed by a day of year, and seven d's are a long date followed by a day
// number.
std::vector<DateToken> parse_date_pattern(std::string_view p) {
  std::vector<DateToken> out;
  auto literal = [&](std::string_view s) {
    if (!out.empty() && out.back().kind == DateToken::Literal) out.back().text += s;
    else out.push_back({DateToken::Literal, 0, std::string(s)});
  };
  auto run = [&](size_t i, char lower) {
    size_t n = 0;
    while (i + n < p.size() && (p[i + n] | 0x20) == lower) ++n;
    return n;
  };
  for (size_t i = 0; i < p.size();) {
    char c = p[i];
    char lc = static_cast<char>(c | 0x20);
    if (c == '"') {
      size_t end = p.find('"', i + 1);
      if (end == std::string_view::npos) end = p.size();
      literal(p.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < p.size()) literal(p.substr(i + 1, 1));
      i += 2;
      continue;
    }
    // An 'a' that starts none of AM/PM, A/P or AMPM falls through to a literal.
    if (lc == 'a') {
      std::string_view rest = p.substr(i);
      if (rest.size() >= 5 && iequals(rest.substr(0, 5), "AM/PM")) {
        out.push_back({DateToken::AmPm, 0, std::string(rest.substr(0, 5))});
        i += 5;
        continue;
      }
      if (rest.size() >= 3 && iequals(rest.substr(0, 3), "A/P")) {
        out.push_back({DateToken::AmPm, 0, std::string(rest.substr(0, 3))});
        i += 3;
        continue;
      }
      if (rest.size() >= 4 && iequals(rest.substr(0, 4), "AMPM")) {
        out.push_back({DateToken::AmPm, 0, "AM/PM"});
        i += 4;
        continue;
      }
    }
    size_t n;
    switch (lc) {
      case 'd':
        n = std::min<size_t>(run(i, 'd'), 6);
        out.push_back({DateToken::Day, static_cast<int>(n), {}});
        break;
      case 'w':
        n = std::min<size_t>(run(i, 'w'), 2);
        out.push_back({DateToken::Weekday, static_cast<int>(n), {}});
        break;
      case 'm':
        n = std::min<size_t>(run(i, 'm'), 4);
        out.push_back({DateToken::Month, static_cast<int>(n), {}});
        break;
      case 'n':
        n = std::min<size_t>(run(i, 'n'), 2);
        out.push_back({DateToken::Minute, static_cast<int>(n), {}});
        break;
      case 'q':
        n = 1;
        out.push_back({DateToken::Quarter, 1, {}});
        break;
      case 'y': {
        size_t r = run(i, 'y');
        n = r >= 4 ? 4 : r >= 2 ? 2 : 1;
        out.push_back({DateToken::Year, static_cast<int>(n), {}});
        break;
      }
      case 'h':
        n = std::min<size_t>(run(i, 'h'), 2);
        out.push_back({DateToken::Hour, static_cast<int>(n), {}});
        break;
      case 's':
        n = std::min<size_t>(run(i, 's'), 2);
        out.push_back({DateToken::Second, static_cast<int>(n), {}});
        break;
      case 'c':
        n = 1;
        out.push_back({DateToken::General, 1, {}});
        break;
      case 't':
        // Fewer than five t's print as literal text; "ttttt" is the long time.
        if (run(i, 't') >= 5) {
          n = 5;
          out.push_back({DateToken::LongTime, 5, {}});
        } else {
          n = 1;
          literal(p.substr(i, 1));
        }
        break;
      default:
        n = 1;
        literal(p.substr(i, 1));
        break;
    }
    i += n;
  }
  // "m"/"mm" right after an hour or right before a second is a minute.
  auto neighbour = [&](size_t k, int step) -> const DateToken* {
    for (long j = static_cast<long>(k) + step; j >= 0 && j < static_cast<long>(out.size()); j += step)
      if (out[j].kind != DateToken::Literal) return &out[j];
    return nullptr;
  };
  // "m" or "mm" becomes a minute when the nearest non-literal token before it is an hour or the
  // one after it is a second: "hh:mm" gives minutes, "mm/dd" stays a month. "mmm" and "mmmm" are
  // always months.
  for (size_t k = 0; k < out.size(); ++k) {
    if (out[k].kind != DateToken::Month || out[k].count > 2) continue;
    const DateToken* before = neighbour(k, -1);
    const DateToken* after = neighbour(k, +1);
    if ((before && before->kind == DateToken::Hour) || (after && after->kind == DateToken::Second))
      out[k].kind = DateToken::Minute;
  }
  return out;
}

std::string two(int v) {
  char buf[16];
  // Pads to two digits but never truncates: 123 prints as "123".
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

std::string format_date(double date, std::string_view pattern) {
  std::vector<DateToken> tokens = parse_date_pattern(pattern);
  bool twelve = false;
  // One AM/PM token anywhere turns every hour of the pattern to the 12-hour clock.
  for (const DateToken& t : tokens)
    if (t.kind == DateToken::AmPm) twelve = true;
  DateParts p = date_parts(date);
  std::string out;
  for (const DateToken& t : tokens) {
    switch (t.kind) {
      case DateToken::Literal: out += t.text; break;
      case DateToken::Day:
        switch (t.count) {
          case 1: out += std::to_string(p.day); break;
          case 2: out += two(p.day); break;
          case 3: out += std::string(kDayNames[weekday_of(date) - 1]).substr(0, 3); break;
          case 4: out += kDayNames[weekday_of(date) - 1]; break;
          // Five d's print the short date and six the long date, through the same function with
          // fixed patterns.
          case 5: out += format_date(date, "dd/mm/yyyy"); break;
          default: out += format_date(date, "dddd, d mmmm yyyy"); break;
        }
        break;
      // "w" is the weekday number (1 = Sunday) and "ww" the week of the year.
      case DateToken::Weekday: out += std::to_string(t.count == 1 ? weekday_of(date) : week_of_year(date)); break;
      case DateToken::Month:
        switch (t.count) {
          case 1: out += std::to_string(p.month); break;
          case 2: out += two(p.month); break;
          case 3: out += std::string(kMonthNames[p.month - 1]).substr(0, 3); break;
          default: out += kMonthNames[p.month - 1]; break;
        }
        break;
      case DateToken::Minute: out += t.count == 1 ? std::to_string(p.minute) : two(p.minute); break;
      case DateToken::Second: out += t.count == 1 ? std::to_string(p.second) : two(p.second); break;
      case DateToken::Quarter: out += std::to_string((p.month - 1) / 3 + 1); break;
      case DateToken::Year:
        if (t.count == 1) {
          // A single y is the day of the year: 1 February gives 32.
          out += std::to_string(static_cast<int>(date_serial(p.year, p.month, p.day) - date_serial(p.year, 1, 1)) + 1);
        } else if (t.count == 2) {
          out += two(p.year % 100);
        } else {
          out += std::to_string(p.year);
        }
        break;
      case DateToken::Hour: {
        int h = p.hour;
        if (twelve) {
          // Hour 0 and hour 12 both print as 12, and 13 as 1.
          h %= 12;
          if (h == 0) h = 12;
        }
        out += t.count == 1 ? std::to_string(h) : two(h);
        break;
      }
      case DateToken::AmPm: {
        bool pm = p.hour >= 12;
        // A style starting with 'a' or 'p' prints lower case; AMPM was stored as "AM/PM", so it
        // prints upper case. A three-character style prints one letter.
        bool lower_case = t.text[0] == 'a' || t.text[0] == 'p';
        std::string s = t.text.size() == 3 ? (pm ? "P" : "A") : (pm ? "PM" : "AM");
        out += lower_case ? lower(s) : s;
        break;
      }
      case DateToken::General: out += date_text(date); break;
      case DateToken::LongTime: out += format_date(date, "hh:nn:ss"); break;
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// Format: text ('@' '&' '<' '>' '!')

std::string format_text(const std::string& text, std::string_view pattern) {
  // Only the first section is used.
  std::string_view section = split_sections(pattern)[0];
  struct Piece {
    bool place;
    bool at;
    std::string lit;
  };
  std::vector<Piece> pieces;
  bool to_upper = false, to_lower = false, left_to_right = false;
  int places = 0;
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (c == '"') {
      size_t end = section.find('"', i + 1);
      if (end == std::string_view::npos) end = section.size();
      pieces.push_back({false, false, std::string(section.substr(i + 1, end - i - 1))});
      i = end;
    } else if (c == '\\') {
      if (i + 1 < section.size()) pieces.push_back({false, false, std::string(1, section[++i])});
    } else if (c == '@' || c == '&') {
      pieces.push_back({true, c == '@', {}});
      ++places;
    } else if (c == '<') {
      to_lower = true;
      to_upper = false;
    } else if (c == '>') {
      to_upper = true;
      to_lower = false;
    } else if (c == '!') left_to_right = true;
    else pieces.push_back({false, false, std::string(1, c)});
  }
  // The last '<' or '>' of the section wins.
  std::string src = to_upper ? upper(text) : to_lower ? lower(text) : text;
  // Without placeholders the literal pieces come first and the whole text is appended.
  if (places == 0) {
    std::string out;
    for (const Piece& p : pieces) out += p.lit;
    return out + src;
  }
  // Characters are dealt to the placeholders from the right (or from the
  // left with '!'); the characters left over go with the first (or last)
  // placeholder.
  size_t n = char_length(src);
  std::vector<std::string> fill(static_cast<size_t>(places));
  if (!left_to_right) {
    // From the right, missing characters leave the leading placeholders empty and surplus ones go
    // to the first filled one: "@@@" prints "ab" as " ab", and "@@" prints "abcde" as "abcd" then
    // "e".
    size_t extra = n > static_cast<size_t>(places) ? n - places : 0;
    size_t empty = n < static_cast<size_t>(places) ? places - n : 0;
    size_t next = 0;
    for (size_t k = 0; k < fill.size(); ++k) {
      if (k < empty) continue;
      size_t take = (k == empty) ? extra + 1 : 1;
      fill[k] = char_substr(src, next, take);
      next += take;
    }
  } else {
    for (size_t k = 0; k < fill.size(); ++k) {
      // With '!', each placeholder takes one character and the last takes the rest: "@@" prints
      // "abcde" as "a" then "bcde".
      if (k < n) fill[k] = char_substr(src, k, k + 1 == fill.size() ? std::string::npos : 1);
    }
  }
  std::string out;
  size_t k = 0;
  for (const Piece& p : pieces) {
    if (!p.place) {
      out += p.lit;
      continue;
    }
    // An empty '@' prints a space and an empty '&' prints nothing.
    if (!fill[k].empty()) out += fill[k];
    else if (p.at) out += ' ';
    ++k;
  }
  return out;
}

// Named formats.
std::optional<std::string> named_pattern(std::string_view name, bool& is_date) {
  struct Named {
    const char* name;
    const char* pattern;
    bool date;
  };
  // Currency and Euro use the same pattern as Standard and carry no currency sign.
  static const Named kNamed[] = {
      {"Fixed", "0.00", false},
      {"Standard", "#,##0.00", false},
      {"Currency", "#,##0.00", false},
      {"Euro", "#,##0.00", false},
      {"Percent", "0.00%", false},
      {"Scientific", "0.00E+00", false},
      {"Long Date", "dddd, d mmmm yyyy", true},
      {"Medium Date", "dd-mmm-yy", true},
      {"Short Date", "dd/mm/yyyy", true},
      {"Long Time", "hh:nn:ss", true},
      {"Medium Time", "hh:nn AM/PM", true},
      {"Short Time", "hh:nn", true},
  };
  // Names match case-insensitively; is_date tells the caller which kind of pattern was returned.
  for (const Named& n : kNamed)
    if (iequals(name, n.name)) {
      is_date = n.date;
      return std::string(n.pattern);
    }
  return std::nullopt;
}

}  // namespace

std::string quoted_for_message(std::string_view text, size_t max_chars) {
  // Lengths count with char_length; with max_chars 5, "abcdefgh" becomes 'abcde…' (8 characters).
  if (char_length(text) <= max_chars) return "'" + std::string(text) + "'";
  return "'" + char_substr(text, 0, max_chars) + "\xE2\x80\xA6' (" + std::to_string(char_length(text)) +
         " characters)";  // ellipsis
}

std::string to_text(const Value& v) {
  switch (v.type()) {
    case Type::Empty:
    // Null and Empty both become the empty text.
    case Type::Null: return std::string();
    case Type::Boolean: return v.as_bool() ? "True" : "False";
    case Type::Byte:
    case Type::Integer:
    case Type::Long: return std::to_string(v.as_int());
    case Type::Single: return single_text(v.as_double());
    case Type::Double:
    case Type::Currency: return number_text(v.as_double());
    case Type::Date: return date_text(v.as_double());
    case Type::String:
    case Type::Binary: return v.as_string();
  }
  return std::string();
}

// Only Single, Double and Currency differ from to_text; dates and every other type go through
// to_text.
std::string to_invariant_text(const Value& v) {
  switch (v.type()) {
    case Type::Single: return invariant_single_text(v.as_double());
    case Type::Double:
    case Type::Currency: return invariant_number_text(v.as_double());
    default: return to_text(v);
  }
}

double to_number(const Value& v) {
  switch (v.type()) {
    case Type::Empty:
    case Type::Null: null_error();
    case Type::String: {
      // Text must read as a number through parse_number, else error 13; Booleans, dates and other
      // numeric types give v.number().
      auto n = parse_number(v.as_string());
      if (!n) throw ConversionError(13, quoted_for_message(v.as_string()) + " is not a number");
      return *n;
    }
    case Type::Binary: throw ConversionError(13, "a binary value is not a number");
    default: return v.number();
  }
}

double to_date(const Value& v) {
  switch (v.type()) {
    case Type::Empty:
    case Type::Null: null_error();
    case Type::String: {
      auto d = parse_date(v.as_string());
      if (!d) throw ConversionError(13, quoted_for_message(v.as_string()) + " is not a date");
      return *d;
    }
    case Type::Binary: throw ConversionError(13, "a binary value is not a date");
    default: {
      double d = v.number();
      // Numeric values outside in_date_range raise error 6.
      if (!in_date_range(d)) throw ConversionError(6, "Overflow: " + to_text(v) + " is outside the range of dates");
      return d;
    }
  }
}

bool to_bool(const Value& v) {
  switch (v.type()) {
    case Type::Empty:
    case Type::Null: null_error();
    case Type::String: {
      // "True" and "False" match case-insensitively after trimming; other text counts as yes when
      // it reads as a nonzero number, so " 0 " is false and "x" raises error 13.
      std::string_view s = trim_blanks(v.as_string());
      if (iequals(s, "True")) return true;
      if (iequals(s, "False")) return false;
      if (auto n = parse_number(s)) return *n != 0;
      throw ConversionError(13, quoted_for_message(v.as_string()) + " is not a yes/no value");
    }
    case Type::Binary: throw ConversionError(13, "a binary value is not a yes/no value");
    default: return v.number() != 0;
  }
}

// Both go through to_whole, so Null raises error 94, unreadable text error 13, and a rounded value
// out of range error 6.
int64_t to_long(const Value& v) { return to_whole(v, -2147483648.0, 2147483647.0, "a Long Integer"); }

int64_t to_int(const Value& v) { return to_whole(v, -32768.0, 32767.0, "an Integer"); }

std::string format(const Value& v, std::string_view pattern) {
  if (v.is_nothing()) {
    std::vector<std::string_view> sections = split_sections(pattern);
    // Null prints the literal text of a fourth section and nothing otherwise:
    // "0;(0);\"zero\";\"n/a\"" gives "n/a".
    return sections.size() >= 4 ? section_literal(sections[3]) : std::string();
  }

  // Named formats first.
  std::string_view name = trim_blanks(pattern);
  // General Date tries the text as a date, then as a number read as a date serial, and returns it
  // unchanged when neither reads.
  if (iequals(name, "General Date")) {
    if (v.type() == Type::String) {
      if (auto d = parse_date(v.as_string())) return date_text(*d);
      if (auto n = parse_number(v.as_string())) return date_text(*n);
      return v.as_string();
    }
    if (v.type() == Type::Binary) return v.as_string();
    return date_text(v.number());
  }
  // An empty pattern reaches the plain to_text output further down.
  if (iequals(name, "General Number")) pattern = {};
  // These three names are not in named_pattern; classify reads their letters as date codes, never
  // as Text, so the value reaches the yes/no branch below.
  bool yes_no = iequals(name, "Yes/No"), true_false = iequals(name, "True/False"), on_off = iequals(name, "On/Off");

  std::string named;
  bool named_date = false;
  PatternKind kind;
  if (auto n = named_pattern(name, named_date)) {
    named = *n;
    pattern = named;
    // A named pattern sets the kind itself instead of classify.
    kind = named_date ? PatternKind::Date : PatternKind::Number;
  } else {
    kind = classify(pattern);
  }

  // A text pattern formats the value's to_text form, so a date is first turned into date_text.
  if (kind == PatternKind::Text) return format_text(to_text(v), pattern);

  // What the value is: a number, a date, or text that is neither.
  bool is_date = false;
  double d = 0;
  switch (v.type()) {
    case Type::Date:
      is_date = true;
      d = v.as_double();
      break;
    case Type::String: {
      // Text is tried as a number before a date; text that reads as neither is returned unchanged,
      // so "abc" with "0.00" prints "abc".
      if (auto n = parse_number(v.as_string())) d = *n;
      else if (auto dt = parse_date(v.as_string())) {
        d = *dt;
        is_date = true;
      } else return v.as_string();
      break;
    }
    case Type::Binary: return v.as_string();
    default: d = v.number(); break;
  }

  if (yes_no || true_false || on_off) {
    bool t = d != 0;
    return yes_no ? (t ? "Yes" : "No") : true_false ? (t ? "True" : "False") : (t ? "On" : "Off");
  }
  // An empty pattern prints Date values with date_text and everything else with to_text, so a
  // string read as a date comes back as written.
  if (pattern.empty()) return is_date && v.type() == Type::Date ? date_text(d) : to_text(v);
  // A date pattern formats any number as a date serial, and a number pattern formats a date by its
  // serial.
  if (kind == PatternKind::Date) return format_date(d, pattern);
  return format_number(d, pattern);
}

}  // namespace mantora::jet
