// Access dates: day counts, calendar parts, reading and writing date texts.
#include "jet/dates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace mantora::jet;

namespace {

// Adding the time only matches the stored form for day 0 and later, since earlier days hold their
// time with the day's negative sign.
double at(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
  return date_serial(y, m, d) + time_serial(hh, mm, ss);
}

// Each day adds one from day 0, so 1 January 2000 is 36526. date_parts must turn each count back
// into the same year, month and day, across years 100 to 9999.
TEST(Dates, SerialCountsDaysFrom30December1899) {
  struct Case {
    int y, m, d;
    double serial;
  };
  const std::vector<Case> cases = {
      {1899, 12, 30, 0},   {1899, 12, 31, 1},   {1900, 1, 1, 2},      {1899, 12, 29, -1},   {2000, 1, 1, 36526},
      {2001, 1, 1, 36892}, {2024, 3, 7, 45358}, {2024, 2, 29, 45351}, {100, 1, 1, -657434}, {9999, 12, 31, 2958465},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(date_serial(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    DateParts p = date_parts(c.serial);
    EXPECT_EQ(p.year, c.y);
    EXPECT_EQ(p.month, c.m);
    EXPECT_EQ(p.day, c.d);
  }
}

// Out-of-range parts are carried, not rejected. Month 13 becomes next January, month -12 December
// two years back, and day 0 the month before's last day, so 2024-03-00 is 29 February.
TEST(Dates, RollingSerialCarriesMonthsAndDays) {
  struct Case {
    int y, m, d;
    double expected;
  };
  const std::vector<Case> cases = {
      {2024, 13, 1, date_serial(2025, 1, 1)},   {2024, 3, 0, date_serial(2024, 2, 29)},
      {2024, 0, 1, date_serial(2023, 12, 1)},   {2024, -11, 1, date_serial(2023, 1, 1)},
      {2024, -12, 1, date_serial(2022, 12, 1)}, {2024, 1, 32, date_serial(2024, 2, 1)},
      {2024, 25, 1, date_serial(2026, 1, 1)},   {2023, 2, 29, date_serial(2023, 3, 1)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(date_serial_rolling(c.y, c.m, c.d), c.expected) << c.y << "/" << c.m << "/" << c.d;
}

TEST(Dates, PartsOfTimesIncludingNegativeDates) {
  struct Case {
    double date;
    DateParts parts;
  };
  // The whole part picks the day and the fraction's size the time, so -1.25 is 29 December 06:00
  // and -0.25, whole part 0, is 30 December 06:00.
  const std::vector<Case> cases = {
      {0.5, {1899, 12, 30, 12, 0, 0}},
      {-1.25, {1899, 12, 29, 6, 0, 0}},  // the fraction is still the time
      {-0.25, {1899, 12, 30, 6, 0, 0}},
      {at(2024, 3, 7, 14, 5, 9), {2024, 3, 7, 14, 5, 9}},
      {45358.999999999, {2024, 3, 8, 0, 0, 0}},  // rounds to the next midnight
      {at(2024, 12, 31, 23, 59, 59), {2024, 12, 31, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    DateParts p = date_parts(c.date);
    EXPECT_EQ(p.year, c.parts.year) << c.date;
    EXPECT_EQ(p.month, c.parts.month) << c.date;
    EXPECT_EQ(p.day, c.parts.day) << c.date;
    EXPECT_EQ(p.hour, c.parts.hour) << c.date;
    EXPECT_EQ(p.minute, c.parts.minute) << c.date;
    EXPECT_EQ(p.second, c.parts.second) << c.date;
  }
}

// Years run 100 to 9999. 1900 has no 29 February, being a century not divisible by 400, while 2000
// has one. Month or day 0 is rejected, not rolled.
TEST(Dates, ValidDates) {
  struct Case {
    int y, m, d;
    bool valid;
  };
  const std::vector<Case> cases = {
      {2024, 2, 29, true},  {2023, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
      {2024, 4, 31, false}, {2024, 13, 1, false}, {2024, 0, 1, false},  {2024, 1, 0, false},
      {99, 1, 1, false},    {100, 1, 1, true},    {9999, 12, 31, true}, {10000, 1, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(valid_date(c.y, c.m, c.d), c.valid) << c.y << "-" << c.m << "-" << c.d;
}

struct ParseCase {
  std::string text;
  std::optional<double> expected;
};

TEST(Dates, ParseDateReadsTheShopForms) {
  const double mar7 = date_serial(2024, 3, 7);
  // Two-digit years 00 to 29 fall in the 2000s and 30 to 99 in the 1900s. A time alone is a
  // fraction of day 0. Mixed separators, trailing text, a bare number and a five-digit year give
  // no value.
  const std::vector<ParseCase> cases = {
      {"2024/03/07", mar7},
      {"2024-03-07", mar7},
      {"07/03/2024", mar7},
      {"7/3/2024", mar7},
      {"07/03/24", mar7},
      {"07-03-2024", mar7},
      {"  07/03/2024  ", mar7},
      {"07/03/2024 14:05", at(2024, 3, 7, 14, 5)},
      {"07/03/2024 14:05:09", at(2024, 3, 7, 14, 5, 9)},
      {"2024-03-07 2:05 PM", at(2024, 3, 7, 14, 5)},
      {"2024-03-07 12:30 am", at(2024, 3, 7, 0, 30)},
      {"10:00:00", 10.0 / 24},
      {"10:00", 10.0 / 24},
      {"12:00 PM", 0.5},
      {"01/01/01", date_serial(2001, 1, 1)},
      {"01/01/29", date_serial(2029, 1, 1)},
      {"01/01/30", date_serial(1930, 1, 1)},
      {"31/12/99", date_serial(1999, 12, 31)},
      {"29/12/1899 06:00", -1.25},
      {"31/02/2024", std::nullopt},
      {"13/13/2020", std::nullopt},
      {"2024/13/01", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"25:00", std::nullopt},
      {"10:60", std::nullopt},
      {"13:00 PM", std::nullopt},
      {"07/03/2024x", std::nullopt},
      {"07/03/2024 abc", std::nullopt},
      {"07/03-2024", std::nullopt},
      {"1.5", std::nullopt},
      {"12", std::nullopt},
      {"07/03/12345", std::nullopt},
  };
  // The assert ends the test on a presence mismatch, so an empty expected value is never
  // dereferenced. Times are fractions, hence the 1e-9 tolerance.
  for (const ParseCase& c : cases) {
    auto got = parse_date(c.text);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << "'" << c.text << "'";
    if (got) {
      EXPECT_NEAR(*got, *c.expected, 1e-9) << "'" << c.text << "'";
    }
  }
}

TEST(Dates, LiteralsAreYearFirstMonthFirstOrDayFirstAfter12) {
  const double mar7 = date_serial(2024, 3, 7);
  // Month first, so "05/03/2026" is 3 May. "02/30/2024" is rejected rather than reread day first.
  const std::vector<ParseCase> cases = {
      {"2024/03/07", mar7},
      {"2024-03-07", mar7},
      {"03/07/2024", mar7},
      {"3/7/24", mar7},
      {"03/07/2024 10:30:00", at(2024, 3, 7, 10, 30)},
      {"10:30", 10.5 / 24},
      // A first number over 12 cannot be a month: the literal is day first.
      {"13/03/2026", date_serial(2026, 3, 13)},
      {"05/03/2026", date_serial(2026, 5, 3)},
      {"12/03/2026", date_serial(2026, 12, 3)},
      {"31/12/2025 23:59:59", at(2025, 12, 31, 23, 59, 59)},
      {"13/01/24", date_serial(2024, 1, 13)},
      {"13/13/2026", std::nullopt},
      {"32/01/2026", std::nullopt},
      {"31/02/2026", std::nullopt},
      {"02/30/2024", std::nullopt},
      {"", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    auto got = parse_date_literal(c.text);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << "'" << c.text << "'";
    if (got) {
      EXPECT_NEAR(*got, *c.expected, 1e-9) << "'" << c.text << "'";
    }
  }
}

TEST(Dates, TextForms) {
  struct Case {
    double date;
    std::string text, ymd;
  };
  // date_text drops a midnight time, but day 0 shows only its time, even "00:00:00". date_text_ymd
  // always shows the date, and both pad the year to four digits.
  const std::vector<Case> cases = {
      {date_serial(2024, 3, 7), "07/03/2024", "2024/03/07"},
      {date_serial(2025, 12, 31), "31/12/2025", "2025/12/31"},
      {at(2024, 3, 7, 14, 5, 9), "07/03/2024 14:05:09", "2024/03/07 14:05:09"},
      {0.5, "12:00:00", "1899/12/30 12:00:00"},
      {10.0 / 24, "10:00:00", "1899/12/30 10:00:00"},
      {0, "00:00:00", "1899/12/30"},
      {-1.25, "29/12/1899 06:00:00", "1899/12/29 06:00:00"},
      {date_serial(100, 1, 1), "01/01/0100", "0100/01/01"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(date_text(c.date), c.text) << c.date;
    EXPECT_EQ(date_text_ymd(c.date), c.ymd) << c.date;
  }
}

// Access dates run from 1 January 100: before 30 December 1899 the day is
// negative and the time still counts from the day's own midnight.
TEST(Dates, DatesBefore1900) {
  struct Case {
    std::string text;
    double date;
    std::string shown;
  };
  // On a negative day a later time makes the number smaller: 10:00 on 5 May 1800 is -36398 -
  // 10/24, and 18:00 on 28 December 1899 is -2.75.
  const std::vector<Case> cases = {
      {"01/01/100", -657434, "01/01/0100"},
      {"0100/01/01", -657434, "01/01/0100"},
      {"01/01/1753", -53688, "01/01/1753"},
      {"05/05/1800", -36398, "05/05/1800"},
      {"1800-05-05 10:00", -36398 - 10.0 / 24, "05/05/1800 10:00:00"},
      {"29/12/1899", -1, "29/12/1899"},
      {"29/12/1899 06:00", -1.25, "29/12/1899 06:00:00"},
      {"28/12/1899 18:00", -2.75, "28/12/1899 18:00:00"},
      {"31/12/1899", 1, "31/12/1899"},
  };
  for (const Case& c : cases) {
    auto got = parse_date(c.text);
    ASSERT_TRUE(got.has_value()) << c.text;
    EXPECT_NEAR(*got, c.date, 1e-9) << c.text;
    EXPECT_EQ(date_text(c.date), c.shown) << c.text;
  }
  // date_text_ymd takes a day count or a date text. Year 99 is before the range.
  EXPECT_EQ(date_text_ymd(-36398), "1800/05/05");
  EXPECT_EQ(date_text_ymd("01/01/1753"), "1753/01/01");
  EXPECT_FALSE(parse_date("31/12/0099").has_value());
  DateParts p = date_parts(-657434.5);  // noon of the first day Access holds
  EXPECT_EQ(p.year, 100);
  EXPECT_EQ(p.hour, 12);
}

// Text that does not parse gives an empty result rather than an error.
TEST(Dates, YmdOfText) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"07/03/2024", "2024/03/07"},
      {"2025-12-31", "2025/12/31"},
      {"abc", ""},
      {"", ""},
  };
  for (const auto& [text, ymd] : cases) EXPECT_EQ(date_text_ymd(text), ymd) << text;
}

TEST(Dates, TextRoundTripsThroughParse) {
  // Every text form reads back as the same date, across leap years and the
  // turn of centuries.
  for (double day = date_serial(100, 1, 1); day < date_serial(2101, 1, 1); day += 37) {
    // Steps of 37 days vary day and month. A negative day subtracts its time, since the fraction's
    // size counts from that day's midnight.
    for (double time : {0.0, time_serial(0, 0, 1), time_serial(13, 45, 30), time_serial(23, 59, 59)}) {
      double d = day < 0 ? day - time : day + time;
      auto back = parse_date(date_text(d));
      ASSERT_TRUE(back.has_value()) << date_text(d);
      EXPECT_NEAR(*back, d, 1e-9) << date_text(d);
    }
  }
}

}  // namespace
