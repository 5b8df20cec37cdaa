// DAO_General's steps: one transaction per unit of work, nested safely;
// comando's failure boxes wait until the step is settled; failures of the
// environment stop the operation without a box of comando's own.
#include <gtest/gtest.h>

#include "data/dao_general.h"
#include "data/environment.h"
#include "../engine/test_db.h"
#include "ui/scripted_ui.h"

namespace mantora::data {
namespace {

using engine::testing::TempDir;

class Steps : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.file("pos.mdb");
    auto db = engine::Database::create(path, "");
    db->execute("CREATE TABLE T (n LONG)");
    db.reset();
    dao.AbrirConexion(path);
    other = engine::Database::open(path, "");  // another program on the same file
  }
  // The rows of T as another program sees them: only what was committed.
  std::vector<int> committed() {
    std::vector<int> rows;
    for (const auto& r : other->query("SELECT n FROM T ORDER BY n").rows)
      rows.push_back(static_cast<int>(r[0].as_int()));
    return rows;
  }
  void add(int n) { ASSERT_EQ(dao.comando("INSERT INTO T (n) VALUES (" + std::to_string(n) + ")"), 1); }

  TempDir dir;
  std::string path;
  ui::ScriptedUi ui;
  DAO_General dao{ui, [] { return std::string("pos.mdb"); }};
  std::unique_ptr<engine::Database> other;
};

TEST_F(Steps, AStepIsWrittenWholeAtItsCommitOrNotAtAll) {
  {
    DAO_General::Step step(dao);
    add(1);
    add(2);
    EXPECT_EQ(committed(), std::vector<int>{});  // nobody sees half a step
    step.commit();
  }
  EXPECT_EQ(committed(), (std::vector<int>{1, 2}));
  {
    DAO_General::Step step(dao);
    add(3);
  }  // left without commit: an exception or a cancel
  EXPECT_EQ(committed(), (std::vector<int>{1, 2}));
  EXPECT_EQ(dao.step_depth(), 0);
}

// Rows added, changed or deleted through a Recordset of Query belong to the
// open step as comando's statements do, also when the edit is the step's
// first write.
TEST_F(Steps, RecordsetEditsAreInTheStep) {
  add(1);
  add(2);
  auto edit = [&](const char* what) {
    if (std::string(what) == "add") {
      auto rs = dao.Query("T");
      rs->add_new();
      rs->set_field("n", Variant(int32_t{3}));
      rs->update();
    } else {
      auto rs = dao.Query("SELECT * FROM T WHERE n = 1");
      if (std::string(what) == "change") {
        rs->set_field("n", Variant(int32_t{5}));
        rs->update();
      } else {
        rs->remove();
      }
    }
  };
  for (const char* what : {"add", "change", "delete"}) {
    SCOPED_TRACE(what);
    {
      DAO_General::Step step(dao);
      edit(what);
      EXPECT_EQ(committed(), (std::vector<int>{1, 2}));  // nobody sees it before the commit
    }                                                    // left without commit
    EXPECT_EQ(committed(), (std::vector<int>{1, 2}));
  }
  {
    DAO_General::Step step(dao);
    edit("change");
    add(4);
    step.commit();
  }
  EXPECT_EQ(committed(), (std::vector<int>{2, 4, 5}));
}

TEST_F(Steps, NestedStepsAreOneTransaction) {
  struct Case {
    bool inner_commits, outer_commits;
    std::vector<int> written;
  };
  const Case cases[] = {
      {true, true, {1, 2}},
      {true, false, {}},  // the outer step decides for what the inner one did
      {false, true, {}},  // an inner step that fails takes the open transaction with it
      {false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.inner_commits) + std::to_string(c.outer_commits));
    dao.comando("DELETE FROM T");
    {
      DAO_General::Step outer(dao);
      add(1);
      {
        DAO_General::Step inner(dao);
        add(2);
        EXPECT_EQ(dao.step_depth(), 2);
        if (c.inner_commits) inner.commit();
      }
      EXPECT_EQ(committed(), std::vector<int>{});
      if (c.outer_commits) outer.commit();
    }
    EXPECT_EQ(committed(), c.written);
    EXPECT_EQ(dao.step_depth(), 0);
  }
}

TEST_F(Steps, SettleWritesWhatTheStepDidSoFar) {
  {
    DAO_General::Step step(dao);
    add(1);
    dao.settle();  // a dialog is about to open
    EXPECT_EQ(committed(), std::vector<int>{1});
    add(2);
  }
  EXPECT_EQ(committed(), std::vector<int>{1});
}

// Compaction closes and reopens the file inside its operation's step: what
// the step wrote before stays written, and the step goes on on the new
// connection.
TEST_F(Steps, ReopeningInsideAStepKeepsWhatItWrote) {
  {
    DAO_General::Step step(dao);
    add(1);
    dao.CerrarConexion();
    dao.AbrirConexion(path);
    add(2);
    dao.AbrirConexion(path);
    add(3);
    step.commit();
  }
  EXPECT_EQ(committed(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(ui.lines().empty());
}

TEST_F(Steps, FailureBoxesWaitForTheStepAndKeepTheirOrder) {
  {
    DAO_General::Step step(dao);
    EXPECT_EQ(dao.comando("DELETE FROM NoExiste"), -1);
    add(1);  // a failure of the data does not end the step
    EXPECT_EQ(dao.comando("INSERT INTO T (nada) VALUES (1)"), -1);
    EXPECT_TRUE(ui.lines().empty());  // no box while the write lock is held
    step.commit();
  }
  ASSERT_EQ(ui.lines().size(), 2u);
  EXPECT_NE(ui.lines()[0].find("NoExiste"), std::string::npos);
  EXPECT_NE(ui.lines()[1].find("nada"), std::string::npos);
  EXPECT_EQ(committed(), std::vector<int>{1});
  // Outside a step the box comes at once, as always.
  ui.clear();
  EXPECT_EQ(dao.comando("DELETE FROM NoExiste"), -1);
  EXPECT_EQ(ui.lines().size(), 1u);
}

TEST_F(Steps, EnvironmentalFailureThrowsWithoutComandosBox) {
  // Another program holds the write lock longer than the busy timeout.
  dao.set_busy_timeout(50);
  other->begin();
  other->execute("INSERT INTO T (n) VALUES (99)");
  for (bool in_step : {true, false}) {
    SCOPED_TRACE(in_step);
    std::optional<DAO_General::Step> step;
    if (in_step) step.emplace(dao);
    try {
      dao.comando("INSERT INTO T (n) VALUES (1)");
      ADD_FAILURE() << "comando went on";
    } catch (const EnvironmentFailure& e) {
      EXPECT_EQ(e.number(), 3260);
    }
  }
  EXPECT_TRUE(ui.lines().empty());
  other->rollback();
  EXPECT_EQ(committed(), std::vector<int>{});
}

TEST(Environment, FailuresOfTheEnvironmentAreKnownByNumber) {
  for (int n : {3260, 3035, 3051, 3043}) {
    EXPECT_TRUE(engine::environmental_error(n)) << n;
    EXPECT_NE(environment_failure_text(n).find("no se guardó nada"), std::string::npos) << n;
  }
  for (int n : {3010, 3380, 3163, 3078, 3265, 6, 13, 3022, 3343}) EXPECT_FALSE(engine::environmental_error(n)) << n;
}

}  // namespace
}  // namespace mantora::data
