// Kills: every operation of the table is run through `mantora run` (or its
// command line) in a child process and killed (SIGKILL) after a random delay
// within the time a clean run takes (seeded: MANTORA_CRASH_SEEDS seeds per
// operation, 2 in CI). After each kill: the file passes the integrity check
// and has every table, each step is fully as before or fully as after (a
// file the operation writes new is absent or whole), every database file
// left beside it (the backups) passes the integrity check, and pressing
// again completes as a clean run does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/database.h"
#include "reliability/console_run.h"
#include "reliability/sweep.h"

namespace mantora::reliability {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The access password of this minute: minutes then hours.
std::string access_password() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[8];
  std::strftime(text, sizeof text, "%M%H", &local);
  return text;
}

// Starts `mantora run` (or the case's command) on the workspace, its output
// thrown away.
pid_t start_console(const Workspace& w) {
  std::vector<std::string> args = w.run_arguments(access_password());
  std::vector<char*> argv = {const_cast<char*>(MANTORA_BINARY)};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execv(MANTORA_BINARY, argv.data());
    _exit(127);
  }
  return pid;
}

// The backups in the home folder: its database files other than the
// database itself and the compaction's working copy ("copia", "copia_2"),
// which a kill may leave half-written and a later compaction leaves alone.
std::vector<std::string> backups(const Workspace& w) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(w.home())) {
    const std::string path = e.path().string();
    const std::string ext = e.path().extension().string();
    if (path != w.database() && (ext == ".accdb" || ext == ".mdb") && e.path().stem().string().rfind("copia", 0) != 0)
      out.push_back(path);
  }
  return out;
}

// Files beside the database whose name starts with its name, other than
// SQLite's own (-wal, -shm): a working file left behind.
std::vector<std::string> working_files(const Workspace& w) {
  const std::string name = fs::path(w.database()).filename().string();
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(w.home())) {
    const std::string other = e.path().filename().string();
    if (other.rfind(name, 0) == 0 && other != name && other != name + "-wal" && other != name + "-shm")
      out.push_back(other);
  }
  return out;
}

// What is wrong with the workspace after a kill: the file's integrity, a
// missing table, a step half-done, a backup that is not sound, or a second
// press that does not complete as a clean run does.
std::vector<std::string> problems_after_kill(const OperationCase& c, Workspace& w,
                                             const std::vector<std::string>& tables_before, const StepRows& before,
                                             const StepRows& after) {
  std::vector<std::string> problems;
  const std::string password = engine::password_for_name(w.database());
  if (w.has_database() || !c.new_file) {
    const std::string sound = integrity(w.database(), password);
    if (sound != "ok") return {"integrity: " + sound};
    const std::vector<std::string> tables = table_names(w.database(), password);
    for (const std::string& t : tables_before)
      if (!std::binary_search(tables.begin(), tables.end(), t)) problems.push_back("table missing: " + t);
  }
  if (c.shape != StepShape::Unchecked)
    for (const std::string& step : mixed_steps(w.steps(), before, after)) problems.push_back("step half-done: " + step);
  for (const std::string& copy : backups(w)) {
    const std::string copy_sound = integrity(copy, engine::password_for_name(copy));
    if (copy_sound != "ok") problems.push_back("backup " + copy + ": " + copy_sound);
  }
  // A new file the kill found already whole is refused from then on.
  if (c.new_file && w.has_database()) return problems;
  const Outcome again = w.press();
  if (!c.success.empty() && !again.success_shown) problems.push_back("pressed again, no success:\n" + again.lines);
  if (c.shape != StepShape::Unchecked && !c.appends && !(w.steps() == after))
    problems.push_back("pressed again, not as a clean run:\n" + again.lines);
  if (c.new_file)
    for (const std::string& left : working_files(w)) problems.push_back("pressed again, left beside it: " + left);
  return problems;
}

// A larger demo than the other programs use: the operation, not the
// program's start, fills most of the run a kill lands in.
constexpr int kCrashDemoDays = 40, kCrashInvoicesPerDay = 40;

class Kills : public ::testing::TestWithParam<size_t> {};

TEST_P(Kills, FileSoundAndRunAgainCompletes) {
  const OperationCase& c = operation_cases()[GetParam()];
  if (const std::string why = missing_source(c); !why.empty()) GTEST_SKIP() << why;
  Workspace clean(c, kCrashDemoDays, kCrashInvoicesPerDay);
  ASSERT_TRUE(clean.start_only().started);
  const StepRows before = clean.steps();
  const std::vector<std::string> tables_before =
      clean.has_database() ? table_names(clean.database(), engine::password_for_name(clean.database()))
                           : std::vector<std::string>{};
  const auto start = Clock::now();
  const pid_t whole = start_console(clean);
  int status = 0;
  waitpid(whole, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a clean run through mantora run failed";
  const auto clean_time = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  const StepRows after = clean.steps();

  const int seeds = sweep_size("MANTORA_CRASH_SEEDS", 2);
  int survived = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    std::mt19937 random(static_cast<unsigned>(seed * 7919 + GetParam()));
    const auto delay = std::chrono::microseconds(
        std::uniform_int_distribution<int64_t>(0, clean_time.count() + clean_time.count() / 10)(random));
    SCOPED_TRACE("seed " + std::to_string(seed) + ", killed after " + std::to_string(delay.count()) + " us of " +
                 std::to_string(clean_time.count()));
    Workspace w(c, kCrashDemoDays, kCrashInvoicesPerDay);
    ASSERT_TRUE(w.start_only().started);
    const pid_t pid = start_console(w);
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    const std::vector<std::string> problems = problems_after_kill(c, w, tables_before, before, after);
    EXPECT_EQ(problems, std::vector<std::string>{});
    survived += problems.empty();
  }
  std::printf("[kills] %s: %d of %d kills survived (clean run %.3f s)\n", c.name().c_str(), survived, seeds,
              clean_time.count() / 1e6);
}

// A verified copy (the backups before pruning and clearing, the import's)
// killed while it is written leaves nothing under the backup's name: the
// name is given only to a finished, verified copy.
TEST(KilledCopy, NeverLeftUnderTheBackupName) {
  posdb::Fixture f({.accdb = true, .demo_days = kDemoDays, .invoices_per_day = kInvoicesPerDay});
  f.close();
  const std::string password = engine::password_for_name(f.path());
  // Killed when a file of the copy shows up, and some time into writing it.
  for (int delay_us : {0, 1000, 3000, 6000, 10000}) {
    SCOPED_TRACE("killed " + std::to_string(delay_us) + " us after the copy's file appeared");
    const std::string target = f.file("Copia de seguridad " + std::to_string(delay_us) + ".accdb");
    const pid_t pid = fork();
    if (pid == 0) {
      engine::Database::open(f.path(), password)->snapshot(target);
      _exit(0);
    }
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!fs::exists(target) && !fs::exists(target + ".copiando") && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (fs::exists(target)) {
      EXPECT_NO_THROW(engine::Database::open(f.path(), password)->verify_snapshot(target));
    }
  }
}

std::string case_name(const ::testing::TestParamInfo<size_t>& info) { return operation_cases()[info.param].name(); }

INSTANTIATE_TEST_SUITE_P(Operations, Kills, ::testing::Range<size_t>(0, operation_cases().size()), case_name);

}  // namespace
}  // namespace mantora::reliability
