// A read-only database: the file (folder writable) or its folder (file
// writable, by anyone) cannot be written by the technician's account (a user who
// is not root, in a child process). Start-up says so plainly; every
// operation of the table reports its failure, never a success, and leaves
// the file byte for byte as it was; a copy it made beside it is sound. A
// command that writes a new file is run into a read-only folder: it fails
// the same way and leaves nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "console/oplog/operation_log.h"
#include "engine/database.h"
#include "reliability/console_run.h"
#include "support/other_user.h"

namespace mantora::reliability {
namespace {

namespace fs = std::filesystem;

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files of a folder but the operation log, which every press appends to.
std::set<std::string> listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename() != console::oplog::kLogFileName) names.insert(e.path().filename().string());
  return names;
}

// Presses the case's control as a user who is not root; the Outcome comes
// back as "started success failure" and the dialog lines.
Outcome press_as_another_user(Workspace& w) {
  const std::optional<std::string> report = test_support::as_another_user([&] {
    const Outcome o = w.press();
    return std::to_string(o.started) + " " + std::to_string(o.success_shown) + " " + std::to_string(o.failure_shown) +
           "\n" + o.lines;
  });
  Outcome o;
  if (!report) return o;
  std::istringstream in(*report);
  in >> o.started >> o.success_shown >> o.failure_shown;
  o.lines = report->substr(std::min(report->size(), report->find('\n') + 1));
  return o;
}

class ReadOnly : public ::testing::TestWithParam<size_t> {};

TEST_P(ReadOnly, StartUpSaysSoAndTheOperationFailsChangingNothing) {
  const OperationCase& c = operation_cases()[GetParam()];
  if (const std::string why = missing_source(c); !why.empty()) GTEST_SKIP() << why;
  for (bool folder : {false, true}) {
    if (c.new_file && !folder) continue;  // no file yet to make read-only
    SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
    Workspace w(c);
    ASSERT_TRUE(w.start_only().started);
    if (!w.source().empty() && c.access_file.empty())
      fs::permissions(fs::path(w.source()).parent_path(), fs::perms(0755));
    const std::string before = bytes_of(w.database());
    const std::set<std::string> names_before = listing(w.home());
    if (w.has_database()) fs::permissions(w.database(), fs::perms(folder ? 0644 : 0444));
    fs::permissions(w.home(), fs::perms(folder ? 0555 : 0777));
    const Outcome o = press_as_another_user(w);
    fs::permissions(w.home(), fs::perms(0755));
    if (w.has_database()) fs::permissions(w.database(), fs::perms(0644));
    ASSERT_TRUE(o.started) << o.lines;
    if (std::getenv("MANTORA_SHOW_LINES")) std::printf("%s", o.lines.c_str());
    // The console's start-up says so; a command has none.
    if (c.command.empty()) {
      EXPECT_NE(o.lines.find("es de solo lectura: se puede consultar"), std::string::npos) << o.lines;
    }
    EXPECT_FALSE(o.success_shown) << o.lines;
    EXPECT_TRUE(o.failure_shown) << o.lines;
    EXPECT_TRUE(bytes_of(w.database()) == before) << "the database changed\n" << o.lines;
    for (const std::string& name : listing(w.home()))
      if (!names_before.count(name)) {
        const std::string path = w.home() + "/" + name;
        EXPECT_EQ(integrity(path, engine::password_for_name(path)), "ok") << name << " left beside the database";
      }
  }
}

// An import source the technician may not write (a copy on read-only media,
// a shared folder) is read all the same: the import completes.
TEST(ReadOnlySource, ImportsFromIt) {
  Workspace w(operation_case("CommandBDOrigen"));
  ASSERT_TRUE(w.start_only().started);
  fs::permissions(w.home(), fs::perms(0777));
  fs::permissions(w.database(), fs::perms(0666));
  fs::permissions(fs::path(w.source()).parent_path(), fs::perms(0755));
  fs::permissions(w.source(), fs::perms(0444));
  const Outcome o = press_as_another_user(w);
  EXPECT_TRUE(o.success_shown) << o.lines;
  EXPECT_FALSE(o.failure_shown) << o.lines;
  fs::permissions(w.home(), fs::perms(0755));
}

std::string case_name(const ::testing::TestParamInfo<size_t>& info) { return operation_cases()[info.param].name(); }

INSTANTIATE_TEST_SUITE_P(Operations, ReadOnly, ::testing::Range<size_t>(0, operation_cases().size()), case_name);

}  // namespace
}  // namespace mantora::reliability
