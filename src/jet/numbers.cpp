// numbers.cpp — text forms of numbers, reading numbers from text, rounding.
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

  // "d.dddddddddddddde[+-]xx": 15 significant digits and the exponent.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.14e", a);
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
      if (mant[i] != '0') { rest_zero = false; break; }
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
    static const double p10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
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

std::string number_text(double d) { return g_text(d, 15); }

size_t number_text_into(double d, char (&out)[32]) { return g_text_into(d, 15, out); }

std::string single_text(double d) { return g_text(static_cast<double>(static_cast<float>(d)), 7); }

std::optional<double> parse_number(std::string_view text) {
  // Copies the number without blanks and separators into a small buffer and
  // reads it with from_chars (locale-independent).
  size_t i = 0, n = text.size();
  while (i < n && is_blank(text[i])) ++i;
  while (n > i && is_blank(text[n - 1])) --n;
  if (i == n) return std::nullopt;

  char small[64];
  std::string big;
  char* out = small;
  if (n - i + 2 > sizeof small) {
    big.resize(n - i + 2);
    out = big.data();
  }
  size_t o = 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
    while (i < n && is_blank(text[i])) ++i;
  }
  size_t mantissa_digits = 0;
  while (i < n && (is_digit(text[i]) || text[i] == ',')) {
    if (text[i] == ',') {
      // A thousands separator must follow a digit and precede one.
      if (mantissa_digits == 0 || i + 1 >= n || !is_digit(text[i + 1])) return std::nullopt;
    } else {
      out[o++] = text[i];
      ++mantissa_digits;
    }
    ++i;
  }
  if (i < n && text[i] == '.') {
    out[o++] = '.';
    ++i;
    while (i < n && is_digit(text[i])) { out[o++] = text[i++]; ++mantissa_digits; }
  }
  if (mantissa_digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    out[o++] = 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) out[o++] = text[i++];
    size_t exp_digits = 0;
    while (i < n && is_digit(text[i])) { out[o++] = text[i++]; ++exp_digits; }
    if (exp_digits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;

  double v = 0;
  auto res = std::from_chars(out, out + o, v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large reads as infinite, too small as zero.
    bool tiny = false;
    for (size_t k = 0; k < o; ++k)
      if (out[k] == 'e') { tiny = k + 1 < o && out[k + 1] == '-'; break; }
    v = tiny ? 0.0 : HUGE_VAL;
  } else if (res.ec != std::errc() || res.ptr != out + o) {
    return std::nullopt;
  }
  return negative ? -v : v;
}

double round_half_even(double d, int digits) { return round_decimal(d, digits, true); }

double round_half_away(double d, int digits) { return round_decimal(d, digits, false); }

}  // namespace mantora::jet
