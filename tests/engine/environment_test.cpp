// Failures of the environment (another program's lock, a full disk) carry
// their own numbers and are told apart from failures of the data.
#include <gtest/gtest.h>

#include "engine/error.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Value;
using testing::TempDir;

using testing::error_of;

TEST(Environment, OnlyMachineFailuresAreEnvironmental) {
  struct Case {
    int number;
    bool environmental;
  };
  for (const Case& c : {Case{errc::kLocked, true}, Case{errc::kDiskFull, true}, Case{errc::kReadOnly, true},
                        Case{errc::kDiskError, true}, Case{errc::kColumnExists, false}, Case{errc::kTooLong, false},
                        Case{errc::kUnknownTable, false}, Case{errc::kWrongPassword, false}, Case{errc::kEngine, false},
                        Case{errc::kMismatch, false}})
    EXPECT_EQ(EngineError(c.number, "x").environmental(), c.environmental) << c.number;
}

TEST(Environment, AnotherProgramsLockPastTheTimeoutIsBusy) {
  TempDir dir;
  auto db = testing::make_db(dir);
  db->execute("CREATE TABLE t (a LONG)");
  db->set_busy_timeout(100);
  auto other = Database::open(db->path(), "");  // the point-of-sale program
  other->begin();
  other->execute("INSERT INTO t VALUES (1)");
  EngineError write = error_of([&] { db->execute("INSERT INTO t VALUES (2)"); });
  EXPECT_EQ(write.number(), errc::kLocked) << write.what();
  EXPECT_TRUE(write.environmental());
  // A step waits for the lock at its start, not half-way through.
  EngineError step = error_of([&] { db->begin(); });
  EXPECT_EQ(step.number(), errc::kLocked) << step.what();
  EXPECT_FALSE(db->in_transaction());
  other->commit();
  db->begin();
  EXPECT_EQ(db->execute("INSERT INTO t VALUES (2)"), 1);
  db->commit();
  EXPECT_EQ(db->query("SELECT COUNT(*) FROM t").rows[0][0].as_int(), 2);
}

TEST(Environment, FullDiskSaysSoAndTheRollbackDoesNotHideIt) {
  TempDir dir;
  auto db = testing::make_db(dir);
  db->execute("CREATE TABLE t (a LONG, b TEXT(255))");
  db->execute("INSERT INTO t VALUES (0, 'antes')");
  db->limit_size(20);
  // The way a long write is guarded: begin, write, commit; rollback on failure.
  int first = 0;
  std::string text;
  db->begin();
  try {
    for (int i = 1; i < 5000; ++i)
      db->execute("INSERT INTO t VALUES (?, ?)", {Value::long_(i), Value::string(std::string(200, 'x'))});
    db->commit();
  } catch (const EngineError& e) {
    first = e.number();
    text = e.what();
    EXPECT_NO_THROW(db->rollback());
  }
  EXPECT_EQ(first, errc::kDiskFull) << text;
  EXPECT_NE(text.find("disk is full"), std::string::npos) << text;
  EXPECT_FALSE(db->in_transaction());
  EXPECT_EQ(db->query("SELECT COUNT(*) FROM t").rows[0][0].as_int(), 1) << "nothing of the step was written";
  // A single statement outside a step fails the same way.
  EngineError one = error_of([&] {
    for (int i = 0; i < 16; ++i) db->execute("INSERT INTO t SELECT a + 1 AS a, b FROM t");
  });
  EXPECT_EQ(one.number(), errc::kDiskFull) << one.what();
  EXPECT_TRUE(one.environmental());
}

TEST(Environment, AFullDiskInAnInnerStepLeavesTheStepsConsistent) {
  TempDir dir;
  auto db = testing::make_db(dir);
  db->execute("CREATE TABLE t (a LONG, b TEXT(255))");
  db->limit_size(20);
  db->begin();
  db->execute("INSERT INTO t VALUES (1, 'antes')");
  db->begin();
  EngineError full = error_of([&] {
    for (int i = 0; i < 5000; ++i) db->execute("INSERT INTO t VALUES (2, ?)", {Value::string(std::string(200, 'x'))});
  });
  EXPECT_EQ(full.number(), errc::kDiskFull);
  db->rollback();
  // Whether the storage undid the statement or the whole transaction, the
  // outer commit either keeps the first row or says that nothing was written.
  EngineError outer = error_of([&] { db->commit(); });
  EXPECT_FALSE(db->in_transaction());
  int64_t rows = db->query("SELECT COUNT(*) FROM t").rows[0][0].as_int();
  if (outer.number() == 0) {
    EXPECT_EQ(rows, 1);
  } else {
    EXPECT_NE(std::string(outer.what()).find("nothing of the step was written"), std::string::npos) << outer.what();
    EXPECT_EQ(rows, 0);
  }
  db->begin();
  db->execute("DELETE FROM t");
  db->commit();
  EXPECT_EQ(db->query("SELECT COUNT(*) FROM t").rows[0][0].as_int(), 0);
}

}  // namespace
}  // namespace mantora::engine
