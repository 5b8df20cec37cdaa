// Numbers: VB text forms in the shop's format and the invariant one, the
// shop's reading rule, rounding.
#include "jet/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace mantora::jet;

namespace {

// The shop's form differs from the invariant one only by its decimal mark.
std::string with_comma(std::string text) {
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

TEST(Numbers, NumberTextIsVbShortestForm) {
  const std::vector<std::pair<double, std::string>> cases = {
      {10800.0 * 100 / 108, "10000"},
      {1234.5, "1234.5"},
      {0.75, "0.75"},
      {-3, "-3"},
      {0, "0"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {150000, "150000"},  // whole numbers are never grouped
      {1e15, "1E+15"},
      {1e16, "1E+16"},
      {-2.5e20, "-2.5E+20"},
      {1.5e-7, "1.5E-07"},
      {0.0001, "0.0001"},
      {1e100, "1E+100"},
      {45358.5, "45358.5"},
  };
  for (const auto& [d, text] : cases) {
    EXPECT_EQ(invariant_number_text(d), text) << text;
    EXPECT_EQ(number_text(d), with_comma(text)) << text;
    char buf[32];
    EXPECT_EQ(std::string(buf, number_text_into(d, buf)), with_comma(text)) << text;
  }
}

TEST(Numbers, SingleTextHasSevenDigits) {
  const std::vector<std::pair<double, std::string>> cases = {
      {static_cast<double>(0.1f), "0.1"},
      {static_cast<double>(1.1f), "1.1"},
      {1.0 / 3, "0.3333333"},
      {1234567, "1234567"},
      {12345678, "1.234568E+07"},
      {-2.5, "-2.5"},
  };
  for (const auto& [d, text] : cases) {
    EXPECT_EQ(invariant_single_text(d), text) << text;
    EXPECT_EQ(single_text(d), with_comma(text)) << text;
  }
}

// Every text the shop's reader meets: the separators of the shop's format,
// the grouping forms it accepts and refuses, and what is never a number.
TEST(Numbers, ParseNumberReadsTheShopsFormat) {
  const std::vector<std::pair<std::string, std::optional<double>>> cases = {
      {"12", 12.0},
      {"150.000", 150000.0},
      {"1.234,5", 1234.5},
      {"0,75", 0.75},
      {"-1,5", -1.5},
      {"1,5", 1.5},
      {"2500.5", 2500.5},  // a single '.' that is not followed by three digits is the decimal mark
      {"2500,5", 2500.5},
      {"0.750", 0.75},         // "0" cannot open a group
      {"1234.567", 1234.567},  // neither can four digits
      {"-1.500", -1500.0},
      {"1.234.567", 1234567.0},
      {"1.234.567,89", 1234567.89},
      {"12.345,6", 12345.6},
      {" 12 ", 12.0},
      {"\t12", 12.0},
      {"+3,5", 3.5},
      {"- 3", -3.0},
      {",5", 0.5},
      {".5", 0.5},
      {"5,", 5.0},
      {"007", 7.0},
      {"1e3", 1000.0},  // finite exponents are numbers, as "1E3" is in Access
      {"1E3", 1000.0},
      {"1,5E-2", 0.015},
      {"2D2", 200.0},
      {"1e-400", 0.0},  // below the smallest double
      {"1.2.3", std::nullopt},
      {"1.23.456", std::nullopt},
      {"1.2345", 1.2345},  // one '.' not followed by exactly three digits
      {"1.2345.678", std::nullopt},
      {"0.234.567", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1,234.5", std::nullopt},  // '.' after the decimal mark
      {"12.34,5", std::nullopt},
      {"1.,5", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"abc", std::nullopt},
      {".", std::nullopt},
      {",", std::nullopt},
      {"-", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"1e309", std::nullopt},
      {"-1e309", std::nullopt},
      {"1,5e400", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"infinity", std::nullopt},
      {"nan", std::nullopt},
      {"NaN", std::nullopt},
      {"0x10", std::nullopt},
      {"&H10", std::nullopt},
      {"&O17", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    auto got = parse_number(text);
    ASSERT_EQ(got.has_value(), expected.has_value()) << "'" << text << "'";
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *expected) << "'" << text << "'";
    }
  }
}

TEST(Numbers, InvariantReaderHasOnlyTheDecimalPoint) {
  const std::vector<std::pair<std::string, std::optional<double>>> cases = {
      {"0.75", 0.75},     {"150.000", 150.0},     {"-2500.5", -2500.5},    {"1.5E-2", 0.015},
      {" 12 ", 12.0},     {"0,75", std::nullopt}, {"1.2.3", std::nullopt}, {"1e309", std::nullopt},
      {"", std::nullopt}, {"nan", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    auto got = parse_invariant_number(text);
    ASSERT_EQ(got.has_value(), expected.has_value()) << "'" << text << "'";
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *expected) << "'" << text << "'";
    }
  }
}

// What the engine writes reads back as the same number.
TEST(Numbers, WrittenNumbersReadBackExactly) {
  const double values[] = {0.75, -1.5,    1234.5, 150000,    2500.5,  1.0 / 3, 123456789.125,
                           1e-7, -2.5e20, 1e15,   0.1 + 0.2, 45358.5, 999.999, 1000.001};
  for (double d : values) {
    auto back = parse_number(number_text(d));
    ASSERT_TRUE(back.has_value()) << number_text(d);
    EXPECT_EQ(number_text(*back), number_text(d));
    auto plain = parse_invariant_number(invariant_number_text(d));
    ASSERT_TRUE(plain.has_value()) << invariant_number_text(d);
    EXPECT_EQ(*plain, *back);
  }
}

TEST(Numbers, ParseNumberOfLongAndExtremeTexts) {
  std::string digits(100, '9');
  auto big = parse_number(digits);
  ASSERT_TRUE(big.has_value());
  EXPECT_DOUBLE_EQ(*big, 1e100);
  EXPECT_FALSE(parse_number(std::string(400, '9')).has_value());  // beyond a double: no number
  EXPECT_FALSE(parse_number("1e999").has_value());
  auto tiny = parse_number("0," + std::string(400, '0') + "1");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(*tiny, 0.0);
  EXPECT_EQ(parse_number("1e-999").value_or(-1), 0.0);
  EXPECT_EQ(parse_number("1.000.000.000.000.000.000").value_or(0), 1e18);
}

struct RoundCase {
  double value;
  int digits;
  double even, away;
};

TEST(Numbers, RoundingTreatsDecimalTextAsTheTruth) {
  const std::vector<RoundCase> cases = {
      {2.5, 0, 2, 3},
      {3.5, 0, 4, 4},
      {-2.5, 0, -2, -3},
      {-3.5, 0, -4, -4},
      {0.5, 0, 0, 1},
      {1.5, 0, 2, 2},
      {2.4, 0, 2, 2},
      {2.6, 0, 3, 3},
      {-0.4, 0, 0, 0},
      {2.345, 2, 2.34, 2.35},
      {2.675, 2, 2.68, 2.68},  // stored just below 2.675, read as 2.675
      {0.125, 2, 0.12, 0.13},
      {0.135, 2, 0.14, 0.14},
      {1.005, 2, 1.0, 1.01},
      {1234.5678, 2, 1234.57, 1234.57},
      {0.1 + 0.2, 1, 0.3, 0.3},
      {123456789.5, 0, 123456790, 123456790},
      {1e20, 2, 1e20, 1e20},
      {0.004, 2, 0, 0},
      {0.0004, 2, 0, 0},
      {-0.005, 2, 0, -0.01},
      {1.23456789, 4, 1.2346, 1.2346},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(round_half_even(c.value, c.digits), c.even) << c.value << " to " << c.digits;
    EXPECT_EQ(round_half_away(c.value, c.digits), c.away) << c.value << " to " << c.digits;
  }
}

TEST(Numbers, RoundedResultsPrintExactly) {
  // The rounded double is the one nearest to the decimal result, so it
  // prints without noise.
  EXPECT_EQ(invariant_number_text(round_half_even(2.345, 2)), "2.34");
  EXPECT_EQ(invariant_number_text(round_half_away(1234.5678, 3)), "1234.568");
  EXPECT_EQ(invariant_number_text(round_half_even(1.0 / 3, 5)), "0.33333");
}

}  // namespace
