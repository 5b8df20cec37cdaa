// numbers.cpp — text forms of numbers (the shop's and the invariant one), reading
// numbers from text in either form, rounding.
#include "jet/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace mantora::jet {

namespace {

// The %g rule chooses between plain and exponent forms the way VB does
// (exponent when the decimal exponent is below -4 or reaches the number of
// significant digits); VB writes the exponent letter in upper case.
// to_chars gives exactly printf's "%.*g" text, several times faster, which
// matters to per-row callers such as the & operator.
size_t g_text_into(double d, int precision, char (&out)[32]) {
  const char* special = nullptr;
  if (std::isnan(d)) special = "NaN";
  else if (std::isinf(d)) special = d < 0 ? "-Inf" : "Inf";
  else if (d == 0) special = "0";  // also turns -0 into "0"
  if (special) {
    size_t n = std::strlen(special);
    std::memcpy(out, special, n);
    return n;
  }
  auto res = std::to_chars(out, out + sizeof out, d, std::chars_format::general, precision);
  size_t n = static_cast<size_t>(res.ptr - out);
  for (size_t i = 0; i < n; ++i)
    if (out[i] == 'e') out[i] = 'E';
  return n;
}

std::string g_text(double d, int precision) {
  char buf[32];
  return std::string(buf, g_text_into(d, precision, buf));
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The '.' of an invariant number text becomes the shop's decimal mark.
void to_decimal_mark(char* text, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (text[i] == '.') {
      text[i] = kDecimalMark;
      return;
    }
}

// True when `s` (digits and '.') is a well-formed thousands-grouped whole
// number: a first group of 1 to 3 digits not starting with 0, then groups
// of exactly 3 digits, each after one '.'.
bool well_grouped(std::string_view s) {
  size_t dot = s.find(kGroupMark);
  if (dot == std::string_view::npos || dot == 0 || dot > 3 || s[0] == '0') return false;
  for (size_t i = 0; i < dot; ++i)
    if (!is_digit(s[i])) return false;
  std::string_view groups = s.substr(dot);  // ".ddd" repeated
  if (groups.size() % 4 != 0) return false;
  for (size_t i = 0; i < groups.size(); i += 4) {
    if (groups[i] != kGroupMark) return false;
    for (size_t k = i + 1; k < i + 4; ++k)
      if (!is_digit(groups[k])) return false;
  }
  return true;
}

// Appends the digits of `s` (skipping group marks) to out[o...].
void put_digits(std::string_view s, char* out, size_t& o) {
  for (char c : s)
    if (is_digit(c)) out[o++] = c;
}

// The shared reader: `shop` selects the shop's format, else '.' is the
// decimal mark and there is no grouping. See parse_number.
std::optional<double> read_number(std::string_view text, bool shop) {
  size_t i = 0, n = text.size();
  while (i < n && is_blank(text[i])) ++i;
  while (n > i && is_blank(text[n - 1])) --n;
  if (i == n) return std::nullopt;

  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
    while (i < n && is_blank(text[i])) ++i;
  }
  // The mantissa: digits and separators.
  size_t m0 = i, commas = 0, dots = 0;
  for (; i < n; ++i) {
    char c = text[i];
    if (c == ',') ++commas;
    else if (c == '.') ++dots;
    else if (!is_digit(c)) break;
  }
  std::string_view mantissa = text.substr(m0, i - m0);
  // The exponent: E or D, optional sign, at least one digit.
  std::string_view exponent;
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t e0 = ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits0 = i;
    while (i < n && is_digit(text[i])) ++i;
    if (i == digits0) return std::nullopt;
    exponent = text.substr(e0, i - e0);
  }
  if (i != n) return std::nullopt;

  // Find the decimal mark by the rules of the format; '.' elsewhere in the
  // whole part groups thousands.
  if (mantissa.size() == commas + dots) return std::nullopt;  // no digit at all
  size_t point = std::string_view::npos;
  if (!shop) {
    if (commas > 0 || dots > 1) return std::nullopt;
    point = mantissa.find('.');
  } else if (commas > 1) {
    return std::nullopt;
  } else if (commas == 1) {
    point = mantissa.find(kDecimalMark);
    std::string_view before = mantissa.substr(0, point);
    if (mantissa.find(kGroupMark, point) != std::string_view::npos) return std::nullopt;
    if (dots > 0 && !well_grouped(before)) return std::nullopt;
  } else if (dots > 1) {
    if (!well_grouped(mantissa)) return std::nullopt;
  } else if (dots == 1 && !well_grouped(mantissa)) {
    point = mantissa.find('.');  // a single '.' that cannot group thousands
  }
  std::string_view whole = mantissa.substr(0, point);
  std::string_view decimals = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);

  // Copy "digits[.digits][e[sign]digits]" into a small buffer and read it
  // with from_chars (locale-independent).
  char small[64];
  std::string big;
  char* out = small;
  if (mantissa.size() + exponent.size() + 3 > sizeof small) {
    big.resize(mantissa.size() + exponent.size() + 3);
    out = big.data();
  }
  size_t o = 0;
  put_digits(whole, out, o);
  if (o == 0) out[o++] = '0';
  if (!decimals.empty()) {
    out[o++] = '.';
    put_digits(decimals, out, o);
  }
  if (!exponent.empty()) {
    out[o++] = 'e';
    for (char c : exponent) out[o++] = c;
  }
  double v = 0;
  auto res = std::from_chars(out, out + o, v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small for a double reads as 0; too large is no number. The
    // decimal magnitude tells which: where the first significant digit
    // stands, moved by the exponent.
    long long magnitude = 0;
    size_t first = whole.find_first_of("123456789");
    if (first != std::string_view::npos) {
      for (size_t k = first; k < whole.size(); ++k) magnitude += is_digit(whole[k]);
    } else {
      size_t lead = decimals.find_first_of("123456789");
      magnitude = -static_cast<long long>(lead == std::string_view::npos ? 0 : lead);
    }
    long long e = 0;
    bool e_negative = !exponent.empty() && exponent[0] == '-';
    for (char c : exponent)
      if (is_digit(c) && e < 1000000) e = e * 10 + (c - '0');
    magnitude += e_negative ? -e : e;
    if (magnitude > 0) return std::nullopt;
    v = 0.0;
  } else if (res.ec != std::errc() || res.ptr != out + o || !std::isfinite(v)) {
    return std::nullopt;
  }
  return negative ? -v : v;
}

// Rounds to `digits` decimals working on the number's 15-significant-digit
// decimal text, so that 2.675 (stored as 2.67499999999999982236431605997495353221893310546875)
// is treated as the 2.675 the user typed, as VB's decimal rounding does.
double round_decimal(double d, int digits, bool half_even) {
  if (!std::isfinite(d) || d == 0) return d;
  double a = std::fabs(d);

  // Quick path for rounding to whole numbers when the value is clearly not
  // near a half: the common CLng/CInt case over many rows.
  if (digits == 0 && a < 4503599627370496.0) {  // 2^52
    double fl = std::floor(a);
    double diff = a - fl;
    if (std::fabs(diff - 0.5) > 1e-6) {
      double r = diff > 0.5 ? fl + 1 : fl;
      if (r == 0) return 0.0;
      return d < 0 ? -r : r;
    }
  }

  // "d.dddddddddddddde[+-]xx": 15 significant digits and the exponent
  // (to_chars writes printf's "%.14e" text, with '.' in any C locale).
  char buf[48] = {};
  std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific, 14);
  char mant[15];
  mant[0] = buf[0];
  std::memcpy(mant + 1, buf + 2, 14);
  int exp10 = std::atoi(buf + 17);  // buf[16] is 'e'

  // Number of mantissa digits kept: those before the rounding position.
  int keep = exp10 + 1 + digits;
  if (keep >= 15) return d;  // nothing beyond the 15 significant digits
  bool up;
  long long kept = 0;
  if (keep < 0) {
    return 0.0;  // the value is below half a unit of the last decimal
  } else {
    for (int i = 0; i < keep; ++i) kept = kept * 10 + (mant[i] - '0');
    char first = mant[keep];
    bool rest_zero = true;
    for (int i = keep + 1; i < 15; ++i)
      if (mant[i] != '0') {
        rest_zero = false;
        break;
      }
    if (first > '5') up = true;
    else if (first < '5') up = false;
    else if (!rest_zero) up = true;
    else up = half_even ? (kept % 2 != 0) : true;
  }
  if (up) ++kept;
  if (kept == 0) return 0.0;

  double r;
  if (digits >= 0 && digits <= 22) {
    // kept < 10^16 is exact in a double, and so is 10^digits: the quotient
    // is the double nearest to the decimal result.
    static const double p10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    r = static_cast<double>(kept) / p10[digits];
  } else {
    char text[48];
    int n = std::snprintf(text, sizeof text, "%llde%d", kept, -digits);
    std::from_chars(text, text + n, r);
  }
  return d < 0 ? -r : r;
}

}  // namespace

std::string number_text(double d) {
  char buf[32];
  return std::string(buf, number_text_into(d, buf));
}

size_t number_text_into(double d, char (&out)[32]) {
  size_t n = g_text_into(d, 15, out);
  to_decimal_mark(out, n);
  return n;
}

std::string single_text(double d) {
  std::string s = invariant_single_text(d);
  to_decimal_mark(s.data(), s.size());
  return s;
}

std::string invariant_number_text(double d) { return g_text(d, 15); }

std::string invariant_single_text(double d) { return g_text(static_cast<double>(static_cast<float>(d)), 7); }

std::optional<double> parse_number(std::string_view text) { return read_number(text, true); }

std::optional<double> parse_invariant_number(std::string_view text) { return read_number(text, false); }

double round_half_even(double d, int digits) { return round_decimal(d, digits, true); }

double round_half_away(double d, int digits) { return round_decimal(d, digits, false); }

}  // namespace mantora::jet
