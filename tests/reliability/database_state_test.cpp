// The checks the reliability programs rest on: a step half-done is seen, the
// tables read whole count as one step, and the fault shim fails what its plan
// says and counts what went through.
#include <gtest/gtest.h>

#include "engine/database.h"
#include "engine/error.h"
#include "reliability/database_state.h"
#include "reliability/fault_vfs.h"
#include "support/fixture.h"

namespace mantora::reliability {
namespace {

TEST(MixedSteps, EachStepOldOrNewAndWholeTablesTogether) {
  const StepRows before = {{"RVENT|1", {"a"}}, {"RVENT|2", {"b"}}, {"X", {"x"}}, {"Y", {"y"}}};
  const StepRows after = {{"RVENT|1", {"A"}}, {"RVENT|2", {"B"}}, {"RVENT|3", {"C"}}, {"X", {"x2"}}, {"Y", {"y2"}}};
  EXPECT_TRUE(mixed_steps(before, before, after).empty());
  EXPECT_TRUE(mixed_steps(after, before, after).empty());
  // Day 1 new, day 2 old, day 3 not written yet: each step whole.
  EXPECT_TRUE(mixed_steps({{"RVENT|1", {"A"}}, {"RVENT|2", {"b"}}, {"X", {"x"}}, {"Y", {"y"}}}, before, after).empty());
  // Day 2 with one old and one new row: half a step.
  EXPECT_EQ(mixed_steps({{"RVENT|1", {"A"}}, {"RVENT|2", {"B", "b"}}, {"X", {"x"}}, {"Y", {"y"}}}, before, after),
            std::vector<std::string>{"RVENT|2"});
  // The whole tables: X new with Y old is half of the one step they make.
  EXPECT_EQ(mixed_steps({{"RVENT|1", {"a"}}, {"RVENT|2", {"b"}}, {"X", {"x2"}}, {"Y", {"y"}}}, before, after).size(),
            1u);
  // A step that went missing is no state of either.
  EXPECT_EQ(mixed_steps({{"RVENT|2", {"b"}}, {"X", {"x"}}, {"Y", {"y"}}}, before, after),
            std::vector<std::string>{"RVENT|1"});
}

TEST(FaultShim, FailsThePlannedWriteAndCounts) {
  FaultVfs::install();
  posdb::Fixture f({.accdb = true});
  engine::Database& db = f.db();
  db.execute("CREATE TABLE T (N LONG)");
  FaultVfs::arm({});
  db.execute("INSERT INTO T (N) VALUES (1)");
  EXPECT_GT(FaultVfs::counts().writes, 0);
  FaultVfs::arm({FaultPlan::Kind::Write, 1, false});
  try {
    db.execute("INSERT INTO T (N) VALUES (2)");
    ADD_FAILURE() << "the write did not fail";
  } catch (const engine::EngineError& e) {
    EXPECT_TRUE(e.environmental()) << e.what();
  }
  EXPECT_EQ(FaultVfs::counts().faults, 1);
  FaultVfs::arm({FaultPlan::Kind::BytesWritten, 0, false});
  EXPECT_THROW(db.execute("INSERT INTO T (N) VALUES (3)"), engine::EngineError);
  FaultVfs::disarm();
  db.execute("INSERT INTO T (N) VALUES (4)");
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM T").number(), 2);
  f.close();
  EXPECT_EQ(integrity(f.path(), engine::password_for_name(f.path())), "ok");
}

}  // namespace
}  // namespace mantora::reliability
