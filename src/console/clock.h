// clock.h — the clock every operation reads: today's date, the time of day,
// the names of files stamped with the moment (backups).
//
// It runs with the real local time unless it is fixed at one moment
// (`mantora run --now "yyyy/mm/dd HH:MM:SS"`), so that an operation's result
// can be checked exactly. A fixed clock stands still for the whole run. The
// access password never reads this clock: it always follows the real time.
#pragma once

#include <optional>
#include <string>

namespace mantora::console {

class Clock {
 public:
  /// The real local time.
  Clock() = default;
  /// Fixed at `moment` (an Access date with its time of day).
  explicit Clock(double moment) : fixed_(moment) {}

  /// Reads "yyyy/mm/dd HH:MM:SS" exactly (a valid date, 24-hour time);
  /// nullopt for anything else.
  static std::optional<double> parse(const std::string& text);

  /// The moment: an Access date with the time of day as its fraction.
  double now() const;
  /// The date alone (midnight).
  double today() const;
  /// The time of day alone (day 0).
  double time_of_day() const;
  /// Seconds since midnight, 0..86399.
  int seconds() const;
  /// "yyyymmdd_HHMMSS": the moment in a file name.
  std::string file_stamp() const;
  bool fixed() const { return fixed_.has_value(); }

 private:
  std::optional<double> fixed_;
};

}  // namespace mantora::console
