// run_on_demo_test.cpp — `mantora run cmdContabilidad` on a demo database
// with the clock fixed: it closes with "Proceso terminado", every day of the
// ledger gets its result line, and a second run leaves the same journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_fixture.h"
#include "jet/convert.h"
#include "jet/dates.h"

namespace mantora::accounting {
namespace {

class JournalOnDemo : public console::testing::ConsoleHome {
 protected:
  void SetUp() override {
    posdb::DemoOptions options;
    options.days = 15;
    options.invoices_per_day = 8;
    options.today = jet::date_serial(2026, 12, 7);
    write_demo(options);
  }
  std::vector<std::string> run(std::vector<std::string> args) {
    args.insert(args.end(), {"--now", "2026/12/07 15:20:00"});
    return run_lines(args);
  }
  std::string scalar(const std::string& sql) {
    auto db = engine::Database::open(file("pos.accdb"), engine::kDatabasePassword);
    return jet::to_text(db->query(sql).rows.at(0).at(0));
  }
};

TEST_F(JournalOnDemo, EveryLedgerDayGetsItsResultAndASecondRunChangesNothing) {
  std::vector<std::string> lines = run({"cmdContabilidad"});
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "[Mantora] Proceso terminado");
  const std::string ledger_days =
      scalar("SELECT COUNT(*) FROM (SELECT DISTINCT Fecha FROM congen WHERE Fecha >= #2019/12/01#)");
  EXPECT_NE(ledger_days, "0");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM konta WHERE Codigo = '360501001'"), ledger_days);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM konta WHERE NumeroComp <> 'Aut' & Fecha OR TipoComp <> 'Diario'"), "0");
  const std::string total = scalar("SELECT COUNT(*) & '/' & SUM(Debito) & '/' & SUM(Credito) FROM konta");

  EXPECT_EQ(run({"cmdContabilidad"}).back(), "[Mantora] Proceso terminado");
  EXPECT_EQ(scalar("SELECT COUNT(*) & '/' & SUM(Debito) & '/' & SUM(Credito) FROM konta"), total);
}

}  // namespace
}  // namespace mantora::accounting
