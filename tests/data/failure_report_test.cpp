// DAO_General::FailureReport: the statement failures of one operation are
// gathered and shown together when it finishes (Ui::failures), after what
// the operation wrote is settled; left by an exception, they are still shown,
// once the step has rolled back.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../engine/test_db.h"
#include "data/dao_general.h"
#include "ui/scripted_ui.h"

namespace mantora::data {
namespace {

using engine::testing::TempDir;

// A Ui that records the calls of failures() apart from single boxes.
class ReportUi : public ui::ScriptedUi {
 public:
  std::vector<std::vector<std::string>> reports;
  void failures(const std::vector<std::string>& texts) override {
    reports.push_back(texts);
    ScriptedUi::failures(texts);
  }
};

class FailureReports : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.file("pos.mdb");
    auto db = engine::Database::create(path, "");
    db->execute("CREATE TABLE T (n LONG)");
    db.reset();
    dao.AbrirConexion(path);
  }
  void fail(const char* table) { EXPECT_EQ(dao.comando(std::string("DELETE FROM ") + table), -1); }

  TempDir dir;
  std::string path;
  ReportUi ui;
  DAO_General dao{ui, [] { return std::string("pos.mdb"); }};
};

TEST_F(FailureReports, GatheredFailuresAreShownTogetherAtTheFinishEachWithItsNumberAndText) {
  DAO_General::Step step(dao);
  {
    DAO_General::FailureReport report(dao);
    fail("Missing1");
    {
      DAO_General::FailureReport inner(dao);  // nested: the outer one gathers
      fail("Missing2");
      EXPECT_EQ(inner.finish(), 0u);
    }
    EXPECT_EQ(dao.comando("INSERT INTO T (n) VALUES (1)"), 1);
    EXPECT_TRUE(ui.lines().empty());  // nothing shown before the finish
    EXPECT_EQ(report.finish(), 2u);
  }
  ASSERT_EQ(ui.reports.size(), 1u);
  ASSERT_EQ(ui.reports[0].size(), 2u);
  EXPECT_NE(ui.reports[0][0].find("Missing1"), std::string::npos);
  EXPECT_NE(ui.reports[0][1].find("Missing2"), std::string::npos);
  EXPECT_EQ(ui.reports[0][0].rfind("Error ", 0), 0u);
  // The default Ui shows one line per failure, as comando's own boxes.
  EXPECT_EQ(ui.lines().size(), 2u);
  // The write before the finish was settled first: another program sees it.
  auto other = engine::Database::open(path, "");
  EXPECT_EQ(other->query("SELECT COUNT(*) FROM T").rows[0][0].as_int(), 1);
  step.commit();

  // No failure: no report at all.
  ui.reports.clear();
  DAO_General::FailureReport quiet(dao);
  EXPECT_EQ(quiet.finish(), 0u);
  EXPECT_TRUE(ui.reports.empty());
}

TEST_F(FailureReports, AReportLeftByAnExceptionShowsItsFailuresAfterTheRollback) {
  try {
    DAO_General::Step step(dao);
    DAO_General::FailureReport report(dao);
    EXPECT_EQ(dao.comando("INSERT INTO T (n) VALUES (1)"), 1);
    fail("Missing");
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {}
  EXPECT_TRUE(ui.reports.empty());
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("Missing"), std::string::npos);
  auto other = engine::Database::open(path, "");
  EXPECT_EQ(other->query("SELECT COUNT(*) FROM T").rows[0][0].as_int(), 0);
  // Later failures are shown as comando shows them again.
  fail("Again");
  EXPECT_EQ(ui.lines().size(), 2u);
}

}  // namespace
}  // namespace mantora::data
