// failed_commit_test.cpp — a commit that fails part-way (a write or a sync
// of the disk fails) leaves none of its transaction, whichever write or sync
// it is: the file then holds every row of the transaction or none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/database.h"
#include "engine/error.h"
#include "reliability/fault_vfs.h"

namespace mantora::reliability {
namespace {

namespace fs = std::filesystem;

constexpr int kBefore = 70, kAdded = 31;

// A fresh file with kBefore rows; returns its path.
std::string fresh_file(const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "t.mdb").string();
  auto db = engine::Database::create(path, "");
  db->execute("CREATE TABLE t (id COUNTER PRIMARY KEY, v TEXT(255))");
  for (int i = 0; i < kBefore - 20; ++i) db->execute("INSERT INTO t (v) VALUES (?)", {jet::Value::string("antes")});
  return path;
}

// One request row on the last page in use, then rows that need new pages;
// the commit under `plan`. Returns whether the commit reported success.
bool commit_under(const std::string& path, const FaultPlan& plan) {
  auto db = engine::Database::open(path, "");
  // A transaction committed just before, still in the log.
  db->begin();
  for (int i = 0; i < 20; ++i) db->execute("INSERT INTO t (v) VALUES (?)", {jet::Value::string(std::string(150, 'p'))});
  db->commit();
  db->begin();
  db->execute("INSERT INTO t (v) VALUES ('E')");
  const std::string long_text(200, 'x');
  for (int i = 1; i < kAdded; ++i) db->execute("INSERT INTO t (v) VALUES (?)", {jet::Value::string(long_text)});
  FaultVfs::arm(plan);
  bool committed = true;
  try {
    db->commit();
  } catch (const engine::EngineError&) {
    committed = false;
    try {
      db->rollback();
    } catch (const engine::EngineError&) {}
  }
  FaultVfs::disarm();
  return committed;
}

int rows_in(const std::string& path) {
  auto db = engine::Database::open(path, "");
  return static_cast<int>(db->query("SELECT COUNT(*) FROM t").rows[0][0].number());
}

TEST(FailedCommit, LeavesEveryRowOfItsTransactionOrNone) {
  FaultVfs::install();
  const fs::path dir = fs::temp_directory_path() / ("mantora-failed-commit-" + std::to_string(::getpid()));
  for (FaultPlan::Kind kind : {FaultPlan::Kind::Write, FaultPlan::Kind::Sync}) {
    commit_under(fresh_file(dir), {});
    const FaultCounts clean = FaultVfs::counts();
    const int64_t points = kind == FaultPlan::Kind::Write ? clean.writes : clean.syncs;
    for (int64_t n = 1; n <= points; ++n) {
      const FaultPlan plan{kind, n};
      SCOPED_TRACE(plan.describe());
      const std::string path = fresh_file(dir);
      const bool committed = commit_under(path, plan);
      const int rows = rows_in(path);
      EXPECT_TRUE(rows == kBefore || rows == kBefore + kAdded) << rows << " rows";
      if (committed) {
        EXPECT_EQ(rows, kBefore + kAdded);
      }
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mantora::reliability
