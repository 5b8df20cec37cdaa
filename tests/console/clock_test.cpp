// The operations' clock: the moment `mantora run --now` fixes, read exactly,
// and kept apart from the clock of the access password.
#include <gtest/gtest.h>

#include <sstream>

#include "console/cli/run_command.h"
#include "console/clock.h"
#include "console/console_fixture.h"
#include "console/inicio.h"
#include "jet/dates.h"
#include "ui/scripted_ui.h"

namespace mantora::console {
namespace {

using testing::at;

// Only "yyyy/mm/dd HH:MM:SS" with zero-padded fields is read. The date must be a real calendar day
// (2024/02/29 yes, 2023/02/29 no), hours 0–23, minutes and seconds 0–59, with nothing before or
// after.
TEST(Clock, ReadsExactlyOneForm) {
  struct Case {
    const char* text;
    std::optional<double> moment;
  };
  const double d = jet::date_serial(2024, 3, 7);
  const Case cases[] = {
      {"2024/03/07 14:05:09", d + jet::time_serial(14, 5, 9)},
      {"2024/02/29 00:00:00", jet::date_serial(2024, 2, 29)},
      {"1999/12/31 23:59:59", jet::date_serial(1999, 12, 31) + jet::time_serial(23, 59, 59)},
      {"2023/02/29 10:00:00", std::nullopt},  // not a day
      {"2024/13/01 10:00:00", std::nullopt},
      {"2024/03/07 24:00:00", std::nullopt},
      {"2024/03/07 10:60:00", std::nullopt},
      {"2024/03/07 10:00:60", std::nullopt},
      {"2024/03/07", std::nullopt},  // the time is required
      {"2024/3/7 10:00:00", std::nullopt},
      {"07/03/2024 10:00:00", std::nullopt},  // day-first is another form
      {"2024-03-07 10:00:00", std::nullopt},
      {"2024/03/07T10:00:00", std::nullopt},
      {" 2024/03/07 10:00:00", std::nullopt},
      {"2024/03/07 10:00:00 ", std::nullopt},
      {"+024/03/07 10:00:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<double> got = Clock::parse(c.text);
    ASSERT_EQ(got.has_value(), c.moment.has_value());
    if (got) {
      // One second is 1/86400 ≈ 1.16e-5 of a day, so a 1e-9 tolerance still tells seconds apart.
      EXPECT_NEAR(*got, *c.moment, 1e-9);
    }
  }
}

TEST(Clock, AFixedClockGivesItsMomentInEveryForm) {
  Clock clock(*Clock::parse("2031/05/06 07:08:09"));
  EXPECT_TRUE(clock.fixed());
  EXPECT_EQ(clock.today(), jet::date_serial(2031, 5, 6));
  EXPECT_NEAR(clock.time_of_day(), jet::time_serial(7, 8, 9), 1e-9);
  // 7 * 3600 + 8 * 60 + 9 = 25689 seconds since midnight.
  EXPECT_EQ(clock.seconds(), 7 * 3600 + 8 * 60 + 9);
  EXPECT_EQ(clock.file_stamp(), "20310506_070809");
  EXPECT_EQ(clock.now(), clock.now());  // it stands still
  // The real clock runs with the local date.
  Clock real;
  EXPECT_FALSE(real.fixed());
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // A tolerance of one day covers midnight passing between std::time and real.today().
  EXPECT_NEAR(real.today(), jet::date_serial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), 1);
}

class ClockRun : public testing::ConsoleHome {
 protected:
  void SetUp() override {
    // The control row is removed, as the comment below explains.
    auto path = make_database("pos.mdb");
    // Without a control row the date pickers keep the clock's date.
    engine::Database::open(path, "")->execute("DELETE FROM COMANDAS");
    write_acceso(path + "\n");
  }
  int run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    args.insert(args.end(), {"--home", home()});
    // Every run gets the console's home folder and a password clock fixed at 14:05. out and err
    // are emptied first, so each check sees one run.
    return cli::run_command(args, out, err, "", [] { return at(14, 5); });
  }
  std::ostringstream out, err;
};

// The fixed moment is what operations read; the password still follows the
// password clock (14:05 here), whatever --now says.
TEST_F(ClockRun, NowFixesTheOperationsClockButNotThePassword) {
  // Exit 0 with the date shown day-first; the wrong password, which follows the fixed moment,
  // exits 1.
  EXPECT_EQ(run({"--now", "2031/05/06 07:08:09", "--password", "0514", "--show", "fecha"}), 0) << err.str();
  EXPECT_EQ(out.str(), "[Mantora]  Ingrese el Password  -> ****\nfecha=06/05/2031\n");
  EXPECT_EQ(run({"--now", "2031/05/06 07:08:09", "--password", "0807", "--show", "fecha"}), 1);
  EXPECT_NE(out.str().find("La clave Incorrecta"), std::string::npos);
}

TEST_F(ClockRun, AMalformedMomentIsRefusedBeforeAnythingStarts) {
  for (const char* bad : {"2031/05/06", "mañana", "2031/02/30 10:00:00", "06/05/2031 07:08:09"}) {
    SCOPED_TRACE(bad);
    // A malformed --now exits 2 with nothing on out. err names the rejected text and the expected
    // form.
    EXPECT_EQ(run({"--now", bad, "--password", "0514", "BtnCerrar"}), 2);
    EXPECT_EQ(out.str(), "");  // not even the password prompt
    EXPECT_NE(err.str().find(std::string("--now '") + bad + "'"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("yyyy/mm/dd HH:MM:SS"), std::string::npos) << err.str();
  }
}

TEST_F(ClockRun, TheWindowReadsTheFixedClock) {
  ui::ScriptedUi ui;
  ui.inputs.push_back("0514");
  // The fixed moment is passed as the third startup option. today, now and the file stamp all come
  // from it.
  Inicio w(ui, StartupOptions{home(), [] { return at(14, 5); }, *Clock::parse("2031/05/06 07:08:09")});
  ASSERT_EQ(w.start(), StartResult::Started);
  EXPECT_EQ(w.today(), jet::date_serial(2031, 5, 6));
  EXPECT_NEAR(w.now(), jet::date_serial(2031, 5, 6) + jet::time_serial(7, 8, 9), 1e-9);
  EXPECT_EQ(w.clock().file_stamp(), "20310506_070809");
}

}  // namespace
}  // namespace mantora::console
