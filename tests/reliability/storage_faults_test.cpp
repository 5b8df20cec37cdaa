// Storage faults: every operation of the table runs once cleanly (counting
// its writes, syncs and bytes), then again on fresh copies with the Nth
// write failing (once, or from then on), the Nth sync failing, or the disk
// full after N bytes, for N spread over the whole run. After each: the
// failure was reported in a message and no success message was shown (unless
// the fault was absorbed and the operation really completed), the file
// passes the integrity check and has every table, each step is fully as
// before or fully as after (a file the operation writes new is absent or
// whole), and pressing again completes as a clean run does.
//
// MANTORA_FAULT_POINTS sets how many values of N per kind of fault (CI: 1,
// the middle of the run; scripts/soak: more, and a disk that stays failing).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/database.h"
#include "reliability/console_run.h"
#include "reliability/fault_vfs.h"
#include "reliability/sweep.h"

namespace mantora::reliability {
namespace {

// `points` values spread over 1..total (the first and the last included;
// one point: the middle).
std::vector<int64_t> spread(int64_t total, int points) {
  std::vector<int64_t> out;
  if (total <= 0) return out;
  if (points == 1) return {(total + 1) / 2};
  for (int i = 0; i < points; ++i) {
    const int64_t n = points == 1 ? total : 1 + (total - 1) * i / (points - 1);
    if (out.empty() || out.back() != n) out.push_back(n);
  }
  return out;
}

std::vector<FaultPlan> plans(const FaultCounts& clean, int points) {
  std::vector<FaultPlan> out;
  for (int64_t n : spread(clean.writes, points)) out.push_back({FaultPlan::Kind::Write, n, false});
  // The last write: a success shown before the operation's last part is caught here.
  if (points == 1 && clean.writes > 1) out.push_back({FaultPlan::Kind::Write, clean.writes, false});
  // A disk that stays failing, in the longer sweeps.
  if (points > 1)
    for (int64_t n : spread(clean.writes, points - 1)) out.push_back({FaultPlan::Kind::Write, n, true});
  for (int64_t n : spread(clean.syncs, points)) out.push_back({FaultPlan::Kind::Sync, n, false});
  for (int64_t n : spread(clean.bytes, points)) out.push_back({FaultPlan::Kind::BytesWritten, n - 1, false});
  return out;
}

class StorageFaults : public ::testing::TestWithParam<size_t> {
 protected:
  static void SetUpTestSuite() { FaultVfs::install(); }
};

TEST_P(StorageFaults, ReportedAndFileSound) {
  const OperationCase& c = operation_cases()[GetParam()];
  if (const std::string why = missing_source(c); !why.empty()) GTEST_SKIP() << why;
  // The file before the operation and after a clean run of it.
  Workspace clean(c);
  ASSERT_TRUE(clean.start_only().started);
  const StepRows before = clean.steps();
  const std::vector<std::string> tables_before =
      clean.has_database() ? table_names(clean.database(), engine::password_for_name(clean.database()))
                           : std::vector<std::string>{};
  FaultCounts total;
  const Outcome clean_run = clean.press([] { FaultVfs::arm({}); }, [&] { total = FaultVfs::counts(); });
  ASSERT_TRUE(clean_run.started);
  if (!c.success.empty()) {
    ASSERT_TRUE(clean_run.success_shown) << clean_run.lines;
  }
  const StepRows after = clean.steps();

  int injected = 0;
  for (const FaultPlan& plan : plans(total, sweep_size("MANTORA_FAULT_POINTS", 1))) {
    SCOPED_TRACE(plan.describe());
    Workspace w(c);
    const Outcome o = w.press([&] { FaultVfs::arm(plan); }, [] { FaultVfs::disarm(); });
    const bool fired = FaultVfs::counts().faults > 0;
    injected += fired;
    const std::string password = engine::password_for_name(w.database());
    // A file the operation writes new may be absent (the steps say whether it may be there).
    const bool absent = c.new_file && !w.has_database();
    if (!absent) {
      ASSERT_EQ(integrity(w.database(), password), "ok") << o.lines;
      const std::vector<std::string> tables = table_names(w.database(), password);
      for (const std::string& t : tables_before)
        EXPECT_TRUE(std::binary_search(tables.begin(), tables.end(), t)) << t << " missing\n" << o.lines;
    }
    const StepRows now = w.steps();
    if (fired && !(c.shape != StepShape::Unchecked && now == after)) {
      // The operation did not complete: it must say so, and never claim success.
      EXPECT_FALSE(o.success_shown) << o.lines;
      EXPECT_TRUE(o.failure_shown) << o.lines;
    }
    if (o.success_shown && c.shape != StepShape::Unchecked) {
      EXPECT_TRUE(now == after) << o.lines;
    }
    if (c.shape != StepShape::Unchecked) {
      const std::vector<std::string> mixed = mixed_steps(now, before, after);
      EXPECT_TRUE(mixed.empty()) << mixed.front() << "\n" << o.lines;
    }
    // Pressing again completes (a new file already whole is refused from then on).
    if (c.new_file && !absent) continue;
    const Outcome again = w.press();
    if (!c.success.empty()) {
      EXPECT_TRUE(again.success_shown) << again.lines;
    }
    if (c.shape != StepShape::Unchecked && !c.appends) {
      EXPECT_TRUE(w.steps() == after) << "second press\n" << again.lines;
    }
    EXPECT_EQ(integrity(w.database(), password), "ok");
  }
  std::printf("[faults] %s: %d faults injected (clean run: %lld writes, %lld syncs, %lld bytes)\n", c.name().c_str(),
              injected, static_cast<long long>(total.writes), static_cast<long long>(total.syncs),
              static_cast<long long>(total.bytes));
}

std::string case_name(const ::testing::TestParamInfo<size_t>& info) { return operation_cases()[info.param].name(); }

INSTANTIATE_TEST_SUITE_P(Operations, StorageFaults, ::testing::Range<size_t>(0, operation_cases().size()), case_name);

}  // namespace
}  // namespace mantora::reliability
