// Steps: nested begin/commit/rollback, schema statements undone by a
// rollback, and tables of another file read inside a step.
#include <gtest/gtest.h>

#include "engine/error.h"
#include "jet/convert.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Value;
using testing::TempDir;

using testing::error_number;

class Steps : public ::testing::Test {
 protected:
  void SetUp() override {
    db = testing::make_db(dir);
    db->execute("CREATE TABLE T (Id LONG, Nombre TEXT(20))");
    db->execute("INSERT INTO T VALUES (1, 'uno')");
  }
  std::string ids() {
    std::string out;
    for (const auto& row : db->query("SELECT Id FROM T ORDER BY Id").rows) out += jet::to_text(row[0]) + " ";
    return out;
  }

  TempDir dir;
  std::unique_ptr<Database> db;
};

TEST_F(Steps, InnerStepsAreUndoneAloneOrWithTheOuterOne) {
  struct Case {
    const char* name;
    bool inner_commits, outer_commits;
    const char* ids;
  };
  for (const Case& c : {Case{"both commit", true, true, "1 2 3 "}, Case{"inner rolled back", false, true, "1 2 "},
                        Case{"outer rolled back", true, false, "1 "}, Case{"both rolled back", false, false, "1 "}}) {
    SCOPED_TRACE(c.name);
    db->execute("DELETE FROM T WHERE Id > 1");
    EXPECT_FALSE(db->in_transaction());
    db->begin();
    db->execute("INSERT INTO T VALUES (2, 'dos')");
    db->begin();
    EXPECT_TRUE(db->in_transaction());
    db->execute("INSERT INTO T VALUES (3, 'tres')");
    c.inner_commits ? db->commit() : db->rollback();
    EXPECT_TRUE(db->in_transaction());
    c.outer_commits ? db->commit() : db->rollback();
    EXPECT_FALSE(db->in_transaction());
    EXPECT_EQ(ids(), c.ids);
  }
  // A second connection sees only what the outermost step committed.
  EXPECT_EQ(Database::open(db->path(), "")->query("SELECT COUNT(*) FROM T").rows[0][0].as_int(), 1);
}

TEST_F(Steps, CommitWithoutStepFailsAndRollbackWithoutStepDoesNothing) {
  EXPECT_EQ(error_number([&] { db->commit(); }), errc::kNoTransaction);
  EXPECT_NO_THROW(db->rollback());
  EXPECT_EQ(ids(), "1 ");
}

TEST_F(Steps, RolledBackSchemaStatementsLeaveTheCatalogRight) {
  for (bool inner : {false, true}) {
    SCOPED_TRACE(inner ? "in a savepoint" : "in the transaction");
    db->begin();
    if (inner) db->begin();
    db->execute("SELECT * INTO nT FROM T");
    db->execute("DROP TABLE T");
    EXPECT_EQ(error_number([&] { db->query("SELECT * FROM T"); }), errc::kUnknownTable);
    EXPECT_EQ(db->query("SELECT COUNT(*) FROM nT").rows[0][0].as_int(), 1);
    db->execute("ALTER TABLE nT ADD COLUMN Extra LONG");
    db->rollback();
    if (inner) db->commit();
    EXPECT_EQ(ids(), "1 ");
    EXPECT_TRUE(db->table("T"));
    EXPECT_FALSE(db->table("nT"));
    EXPECT_NE(error_number([&] { db->query("SELECT * FROM nT"); }), 0);
    // The same statement texts translate again against the restored schema.
    EXPECT_EQ(db->execute("SELECT * INTO nT FROM T"), 1);
    db->execute("DROP TABLE nT");
  }
}

TEST_F(Steps, AnotherFileReadInsideAStepStaysAttachedUntilItEnds) {
  // A plain file: attaching it is quick (an encrypted one derives its key
  // at every attach).
  std::string other = dir.file("otra.mdb");
  {
    auto src = Database::create(other, "");
    src->execute("CREATE TABLE Z (Id LONG, Nombre TEXT(20))");
    src->execute("INSERT INTO Z VALUES (7, 'siete')");
    src->execute("INSERT INTO Z VALUES (8, 'ocho')");
  }
  std::string ref = "[MS Access;PWD=" + std::string(kDatabasePassword) + ";DATABASE=" + other + "].[Z]";
  db->begin();
  EXPECT_EQ(db->execute("INSERT INTO T SELECT Id, Nombre FROM " + ref + " WHERE Id = 7"), 1);
  db->begin();
  EXPECT_EQ(db->execute("INSERT INTO T SELECT Id, Nombre FROM " + ref + " WHERE Id = 8"), 1);
  db->commit();
  // SQLite attaches at most 10 files: the step reuses its one attachment.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(db->query("SELECT COUNT(*) FROM " + ref).rows[0][0].as_int(), 2);
  db->commit();
  EXPECT_EQ(ids(), "1 7 8 ");
  // Each step detaches when it ends: step after step never runs out.
  for (int i = 0; i < 12; ++i) {
    db->begin();
    db->execute("INSERT INTO T SELECT Id, Nombre FROM " + ref);
    i % 2 ? db->commit() : db->rollback();
  }
  EXPECT_EQ(db->query("SELECT COUNT(*) FROM T").rows[0][0].as_int(), 15);
  // Outside a step the file is attached for one statement, as before.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(db->query("SELECT COUNT(*) FROM " + ref).rows[0][0].as_int(), 2);
  // The other file is free: another program can change it now.
  EXPECT_EQ(Database::open(other, "")->execute("DELETE FROM Z"), 2);
}

}  // namespace
}  // namespace mantora::engine
