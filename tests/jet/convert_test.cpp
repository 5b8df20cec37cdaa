// Conversions between Access values, and Format.
#include "jet/convert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jet/dates.h"

using namespace mantora::jet;

namespace {

// Adds the time fraction to the day count, so date_at(2024, 3, 7, 14, 5) is 45358 plus 14 h 5 min
// as a fraction of a day.
Value date_at(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
  return Value::date(date_serial(y, m, d) + time_serial(hh, mm, ss));
}

// to_text writes numbers with a comma decimal mark and no thousands marks, booleans as True or
// False, and a midnight date as dd/mm/yyyy only. A date with a time adds hh:mm:ss, and a null or
// default Value gives empty text.
TEST(Convert, ToText) {
  const std::vector<std::pair<Value, std::string>> cases = {
      {Value::boolean(true), "True"},
      {Value::boolean(false), "False"},
      {Value::long_(-42), "-42"},
      {Value::integer(7), "7"},
      {Value::byte(255), "255"},
      {Value::double_(1234.5), "1234,5"},
      {Value::double_(0.1 + 0.2), "0,3"},
      {Value::double_(150000), "150000"},
      {Value::single(0.1), "0,1"},
      {Value::currency(12.34), "12,34"},
      {date_at(2024, 3, 7), "07/03/2024"},
      {date_at(2024, 3, 7, 14, 5), "07/03/2024 14:05:00"},
      {Value::string("abc"), "abc"},
      {Value::null(), ""},
      {Value(), ""},
  };
  // 0.1 + 0.2 is not exactly 0.3 as a double, so its "0,3" shows that not every binary digit is
  // printed.
  for (const auto& [v, text] : cases) EXPECT_EQ(to_text(v), text) << type_name(v.type());
}

// Unlike to_text, Double, Single and Currency get a point here. A date still comes out day first,
// and a string comes back as it stands, comma included.
TEST(Convert, ToInvariantTextWritesThePoint) {
  EXPECT_EQ(to_invariant_text(Value::double_(0.75)), "0.75");
  EXPECT_EQ(to_invariant_text(Value::single(0.1)), "0.1");
  EXPECT_EQ(to_invariant_text(Value::currency(-12.34)), "-12.34");
  EXPECT_EQ(to_invariant_text(Value::long_(150000)), "150000");
  EXPECT_EQ(to_invariant_text(Value::date(date_serial(2026, 3, 7))), "07/03/2026");
  EXPECT_EQ(to_invariant_text(Value::string("0,75")), "0,75");
}

// "150.000" reads as 150000 and "1.234,5" as 1234.5, yet "-3.5" stays -3.5. True counts as -1, and
// a date gives its day count.
TEST(Convert, ToNumber) {
  const std::vector<std::pair<Value, double>> cases = {
      {Value::string("12"), 12},          {Value::string(" 1,5 "), 1.5}, {Value::string("150.000"), 150000},
      {Value::string("1.234,5"), 1234.5}, {Value::string("-3.5"), -3.5}, {Value::boolean(true), -1},
      {Value::boolean(false), 0},         {Value::long_(5), 5},          {Value::double_(2.5), 2.5},
      {date_at(2024, 3, 7), 45358},
  };
  for (const auto& [v, n] : cases) EXPECT_DOUBLE_EQ(to_number(v), n) << to_text(v);
}

struct ErrorCase {
  Value value;
  int number;
  std::string message;
};

// Each case must throw ConversionError with the listed number and message. A call that returns is
// recorded as a failure, and any other exception escapes and fails the test.
template <class F>
void expect_errors(const std::vector<ErrorCase>& cases, F convert) {
  for (const ErrorCase& c : cases) {
    try {
      convert(c.value);
      ADD_FAILURE() << "no error for " << to_text(c.value);
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.number, c.number) << to_text(c.value);
      EXPECT_EQ(std::string(e.what()), c.message) << to_text(c.value);
    }
  }
}

// A quoted value keeps at most 60 characters (not bytes) and then says how
// long it was.
TEST(Convert, QuotedForMessageCutsLongValuesAndGivesTheirLength) {
  // sixty_accents has 60 characters of more than one byte each, so its cases show the limit counts
  // characters: 60 are kept whole and a 61st causes the cut.
  const std::string e_acute = "\xC3\xA9";
  std::string sixty_accents;
  for (int i = 0; i < 60; ++i) sixty_accents += e_acute;
  struct Case {
    std::string text, quoted;
  };
  // Up to 60 characters the text is only quoted. Past that, the first 60 are kept, a mark is
  // appended inside the quotes, and the full count follows in parentheses.
  const Case cases[] = {
      {"", "''"},
      {"abc", "'abc'"},
      {std::string(60, 'x'), "'" + std::string(60, 'x') + "'"},
      {std::string(61, 'x'), "'" + std::string(60, 'x') + "\xE2\x80\xA6' (61 characters)"},
      {sixty_accents, "'" + sixty_accents + "'"},
      {sixty_accents + e_acute, "'" + sixty_accents + "\xE2\x80\xA6' (61 characters)"},
      {std::string(100000, 'y'), "'" + std::string(60, 'y') + "\xE2\x80\xA6' (100000 characters)"},
  };
  for (const Case& c : cases) EXPECT_EQ(quoted_for_message(c.text), c.quoted) << c.text.size();
}

// Unreadable text, even empty, fails with 13 and is quoted as quoted_for_message does. A null or
// default Value fails with 94.
TEST(Convert, ToNumberErrorsNameTheValue) {
  expect_errors({{Value::string("abc"), 13, "'abc' is not a number"},
                 {Value::string(""), 13, "'' is not a number"},
                 {Value::string(std::string(100, 'x')), 13,
                  "'" + std::string(60, 'x') + "\xE2\x80\xA6' (100 characters) is not a number"},
                 {Value::null(), 94, "Invalid use of Null"},
                 {Value(), 94, "Invalid use of Null"}},
                [](const Value& v) { return to_number(v); });
}

// Both round a half to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text is
// read first, so "7.5" gives 8.
TEST(Convert, WholeNumbersRoundHalfToEven) {
  struct Case {
    Value v;
    int64_t lng;
  };
  const std::vector<Case> cases = {
      {Value::double_(2.5), 2},           {Value::double_(3.5), 4},    {Value::double_(-2.5), -2},
      {Value::double_(-3.5), -4},         {Value::double_(2.4999), 2}, {Value::double_(0.5), 0},
      {Value::string("7.5"), 8},          {Value::boolean(true), -1},  {Value::long_(32767), 32767},
      {Value::double_(-32768.4), -32768},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_long(c.v), c.lng) << to_text(c.v);
    EXPECT_EQ(to_int(c.v), c.lng) << to_text(c.v);
  }
  EXPECT_EQ(to_long(Value::double_(2147483647.4)), 2147483647);
  EXPECT_EQ(to_long(Value::double_(-2147483648.0)), -2147483648LL);
}

// Overflow is judged after rounding. 2147483647.5 rounds to the even 2147483648, one past the Long
// maximum, and 32767.5 rounds to 32768, one past the Integer maximum; both fail with 6.
TEST(Convert, WholeNumbersOverflow) {
  expect_errors({{Value::double_(2147483647.5), 6, "Overflow: 2147483647,5 does not fit in a Long Integer"},
                 {Value::long_(3000000000LL), 6, "Overflow: 3000000000 does not fit in a Long Integer"},
                 {Value::string("abc"), 13, "'abc' is not a number"}},
                [](const Value& v) { return to_long(v); });
  expect_errors({{Value::double_(32767.5), 6, "Overflow: 32767,5 does not fit in an Integer"},
                 {Value::long_(-32769), 6, "Overflow: -32769 does not fit in an Integer"},
                 {Value::null(), 94, "Invalid use of Null"}},
                [](const Value& v) { return to_int(v); });
}

// Text may be True, False or a number, and a number is true when not zero, so "-1" and 0.5 are
// true and "0" is false.
TEST(Convert, ToBoolAndToDate) {
  const std::vector<std::pair<Value, bool>> bools = {
      {Value::string("True"), true}, {Value::string("false"), false}, {Value::string("0"), false},
      {Value::string("-1"), true},   {Value::double_(0.5), true},     {Value::long_(0), false},
  };
  for (const auto& [v, b] : bools) EXPECT_EQ(to_bool(v), b) << to_text(v);
  expect_errors({{Value::string("maybe"), 13, "'maybe' is not a yes/no value"}},
                [](const Value& v) { return to_bool(v); });

  // Numbers pass through with their time. The range starts at day -657434, 1 January 100, so
  // -657435, one day earlier, overflows, while -657434.5 is still valid.
  EXPECT_EQ(to_date(Value::string("07/03/2024")), 45358);
  EXPECT_EQ(to_date(Value::double_(45358.5)), 45358.5);
  EXPECT_EQ(to_date(date_at(2024, 3, 7)), 45358);
  EXPECT_EQ(to_date(Value::string("01/01/1753")), -53688);
  EXPECT_EQ(to_date(Value::double_(-657434.5)), -657434.5);  // noon, 1 January 100
  // An impossible day such as 31 February fails as unreadable with 13. A number out of range fails
  // as Overflow with 6.
  expect_errors({{Value::string("abc"), 13, "'abc' is not a date"},
                 {Value::string("31/02/2024"), 13, "'31/02/2024' is not a date"},
                 {Value::double_(1e10), 6, "Overflow: 10000000000 is outside the range of dates"},
                 {Value::double_(-657435), 6, "Overflow: -657435 is outside the range of dates"}},
                [](const Value& v) { return to_date(v); });
}

struct FormatCase {
  Value value;
  std::string pattern, expected;
};

TEST(Format, Numbers) {
  // '#' prints no digit for zero, so 0 and 0.4 give empty text, while '0' always prints one, and
  // -0.4 loses its sign once it rounds to zero. Halves round away from zero, 2.5 to 3 and -2.5 to
  // -3, unlike to_long. 2.675 is held as a double just below itself, yet "2,68" is expected.
  const std::vector<FormatCase> cases = {
      {Value::double_(10800.0 * 100 / 108), "#", "10000"},
      {Value::long_(0), "#", ""},
      {Value::double_(2.5), "#", "3"},
      {Value::double_(-2.5), "#", "-3"},
      {Value::double_(0.4), "#", ""},
      {Value::double_(-0.4), "0", "0"},
      // The pattern's ',' and '.' print the shop's marks.
      {Value::double_(1234.5), "#,##0.00", "1.234,50"},
      {Value::double_(1234567.891), "#,##0.00", "1.234.567,89"},
      {Value::double_(-1234567), "#,##0", "-1.234.567"},
      {Value::double_(150000), "#,##0", "150.000"},
      {Value::double_(12), "#,##0", "12"},
      {Value::double_(0.5), "0.00", "0,50"},
      {Value::double_(0.5), "#.00", ",50"},
      {Value::double_(0.125), "0.00", "0,13"},  // Format rounds half away from zero
      {Value::double_(2.675), "0.00", "2,68"},
      {Value::double_(1.5), "0.##", "1,5"},
      {Value::double_(1), "0.##", "1,"},
      {Value::double_(12.5), ".00", "12,50"},
      {Value::long_(5), "000", "005"},
      {Value::long_(5551234), "000-0000", "555-1234"},
      {Value::long_(1234567), "0", "1234567"},
      {Value::long_(1234567), "00", "1234567"},
      {Value::double_(0.256), "0.0%", "25,6%"},
      {Value::double_(1500000), "#,##0,", "1.500"},
      {Value::double_(1234.5), "0.00E+00", "1,23E+03"},
      {Value::double_(0.00012), "0.0E-00", "1,2E-04"},
      {Value::double_(99999), "0.0E+0", "1,0E+5"},
      {Value::long_(-5), "0;(0)", "(5)"},
      {Value::long_(0), "0;(0);\"zero\"", "zero"},
      {Value::long_(7), "0;(0);\"zero\"", "7"},
      {Value::long_(5), "\"Total: \"0", "Total: 5"},
      {Value::long_(5), "0\\%", "5%"},
      {Value::double_(3.14159), "$0.00", "$3,14"},
      {Value::double_(-3.14159), "$0.00", "-$3,14"},
      {Value::double_(1234.5), "Standard", "1.234,50"},
      {Value::double_(1234.5), "Fixed", "1234,50"},
      {Value::double_(0.5), "Percent", "50,00%"},
      {Value::double_(1234.5), "Scientific", "1,23E+03"},
      {Value::double_(1234.5), "General Number", "1234,5"},
      {Value::double_(2.5), "", "2,5"},
      {Value::double_(1e20), "0.0", "100000000000000000000,0"},
      {Value::long_(-1), "Yes/No", "Yes"},
      {Value::long_(0), "True/False", "False"},
      {Value::long_(1), "On/Off", "On"},
  };
  // A ',' ending the number part divides by a thousand, so 1500000 gives "1.500". A second ';'
  // section replaces the minus for negatives, giving "(5)", and a third serves zero. "0.##" keeps
  // the decimal mark even with no decimals. Extra '0's pad, but too few never cut digits.
  for (const FormatCase& c : cases)
    EXPECT_EQ(format(c.value, c.pattern), c.expected) << to_text(c.value) << " with " << c.pattern;
}

TEST(Format, Dates) {
  const Value t = date_at(2024, 3, 7, 14, 5, 9);  // a Thursday
  // "mm" means minutes right after an hour or before seconds, month elsewhere, so in
  // "ddmmyyyyHHmmssnn" the first gives 03 and the second 05. "y" is the day of the year, 31 + 29 +
  // 7 = 67 in this leap year. "w" counts Sunday as 1, so Thursday is 5.
  const std::vector<FormatCase> cases = {
      {t, "HH:mm", "14:05"},
      {t, "hh:mm", "14:05"},
      {t, "hh:nn:ss", "14:05:09"},
      {t, "yyyy/mm/dd", "2024/03/07"},
      {t, "dd/mm/yyyy", "07/03/2024"},
      {t, "d/m/yy", "7/3/24"},
      {t, "ss", "09"},
      {t, "s", "9"},
      {t, "ddmmyyyyHHmmssnn", "0703202414050905"},
      {t, "mm:ss", "05:09"},
      {t, "hh:nn AM/PM", "02:05 PM"},
      {t, "h:nn am/pm", "2:05 pm"},
      {t, "h A/P", "2 P"},
      {t, "dddd d mmmm yyyy", "Thursday 7 March 2024"},
      {t, "ddd dd-mmm", "Thu 07-Mar"},
      {t, "q", "1"},
      {t, "y", "67"},
      {t, "w", "5"},
      {t, "ww", "10"},
      {t, "\"Day \"d", "Day 7"},
      {t, "Short Date", "07/03/2024"},
      {t, "Long Time", "14:05:09"},
      {t, "Short Time", "14:05"},
      {t, "Medium Time", "02:05 PM"},
      {t, "General Date", "07/03/2024 14:05:09"},
      {t, "", "07/03/2024 14:05:09"},
      {date_at(2026, 12, 7, 15), "yyyymmddhh", "2026120715"},
      {date_at(2024, 3, 7, 0, 30), "hh:nn AM/PM", "12:30 AM"},
      {Value::double_(45358), "yyyy/mm/dd", "2024/03/07"},        // a number read as a date
      {Value::string("07/03/2024"), "yyyy-mm-dd", "2024-03-07"},  // a date text
  };
  // With AM/PM the hour runs 1 to 12, so 00:30 shows "12:30 AM". The marks' case sets the output's
  // case, and a number or a day-first text is read as a date.
  for (const FormatCase& c : cases)
    EXPECT_EQ(format(c.value, c.pattern), c.expected) << to_text(c.value) << " with " << c.pattern;
}

// Text that reads as a number is formatted as one, but an empty pattern keeps "012" as it is. A
// null gives empty text unless a fourth section exists, which is then used.
TEST(Format, TextsNullsAndTextPatterns) {
  // '@' fills from the right and pads missing places with spaces, so "5" in "@@@" gives "  5"; '&'
  // leaves them out. Longer text is kept whole, and literals sit between the places, as in
  // "12-345". '>' and '<' change case.
  const std::vector<FormatCase> cases = {
      {Value::string("abc"), "0.00", "abc"},  // neither number nor date: as is
      {Value::string("abc"), "dd/mm/yyyy", "abc"},
      {Value::string("12.5"), "0.00", "12,50"},
      {Value::string("1,5"), "0.0", "1,5"},
      {Value::string("150.000"), "0", "150000"},
      {Value::string("012"), "", "012"},
      {Value::boolean(true), "", "True"},
      {Value::boolean(true), "0", "-1"},
      {Value::null(), "0.00", ""},
      {Value(), "#", ""},
      {Value::null(), "0;-0;\"zero\";\"none\"", "none"},
      {Value::string("abc"), ">", "ABC"},
      {Value::string("ABC"), "<", "abc"},
      {Value::string("5"), "@@@", "  5"},
      {Value::string("abcd"), "@@", "abcd"},
      {Value::string("ab"), "&&&&", "ab"},
      {Value::string("12345"), "@@-@@@", "12-345"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(format(c.value, c.pattern), c.expected) << to_text(c.value) << " with " << c.pattern;
}

}  // namespace
