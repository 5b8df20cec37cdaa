// The category panels (cmdPucAB): each button loads the catalogue its
// caption names, after optionally recreating PuAB; "Categorias cargadas"
// only when rows went in.
#include <gtest/gtest.h>

#include "schema/dao_puab.h"
#include "schema/schema_console.h"

namespace mantora::schema {
namespace {

using testing::corpus_sequence;

// Each caption is paired with its corpus sequence, and the INSERTs generated from the catalogue
// rows must equal that sequence's statements in count and order. The caption lookup is exact, so a
// change of letter case finds nothing.
TEST(PanelCatalogues, EveryCatalogueIsTheListOfItsCaptionRowByRow) {
  const std::pair<const char*, const char*> catalogues[] = {
      {"Panel Restaurante", "panels.restaurant"}, {"Panel Ferreteria", "panels.hardware"},
      {"Panel Ropa", "panels.clothing"},          {"Panel Papeleria", "panels.stationery"},
      {"Panel Tienda Piel", "panels.skincare"},
  };
  for (const auto& [caption, sequence] : catalogues) {
    SCOPED_TRACE(caption);
    const std::vector<PanelRow>* rows = DAO_PuAB::catalogue(caption);
    // ASSERT_TRUE ends the whole test at the first caption with no catalogue, so the later
    // captions go unchecked.
    ASSERT_TRUE(rows);
    std::vector<std::string> statements;
    for (const PanelRow& r : *rows) statements.push_back(DAO_PuAB::insert_statement(r));
    std::vector<std::string> expected;
    for (const auto& e : corpus_sequence(sequence)) expected.push_back(e.sql);
    EXPECT_EQ(statements, expected);
  }
  EXPECT_EQ(DAO_PuAB::catalogue("Panel Restaurante")->size(), 79u);
  EXPECT_EQ(DAO_PuAB::catalogue("Panel restaurante"), nullptr);
}

// Each test gets a small demo database (one day, two invoices) with the console already started on
// it.
class Panels : public testing::SchemaConsole {
 protected:
  void SetUp() override {
    posdb::FixtureOptions o;
    o.demo_days = 1;
    o.invoices_per_day = 2;
    f = std::make_unique<posdb::Fixture>(o);
    start_on(*f);
  }
  // Builds SELECT COUNT(*) FROM PuAB and adds " WHERE " plus the filter only when one is given, so
  // rows("Codigo = '2124'") counts that code alone; the fixture is closed again after each read.
  double rows(const std::string& where = "") {
    double n = f->scalar("SELECT COUNT(*) FROM PuAB" + (where.empty() ? "" : " WHERE " + where)).number();
    f->close();
    return n;
  }
  // Queues the one yes/no answer about recreating PuAB, then clicks the panel by index; the log is
  // cleared first so lines().back() belongs to this press.
  void press(int index, bool recreate) {
    ui.clear();
    ui.answers.push_back(recreate);
    w->click("cmdPucAB(" + std::to_string(index) + ")");
  }
  std::unique_ptr<posdb::Fixture> f;
};

// Recreation leaves only the 79 Restaurante rows, and a catalogue picture with no image stays NULL
// rather than being written as 0.
TEST_F(Panels, RecreatingLeavesOnlyTheCatalogueWithItsNullPicturesAndItsRepeatedCode) {
  press(4, true);  // Panel Restaurante
  EXPECT_EQ(failures(), std::vector<std::string>{});
  EXPECT_EQ(ui.lines().back(), "[Mantora] Categorias cargadas");
  EXPECT_EQ(rows(), 79);
  EXPECT_EQ(rows("Codigo = '2124'"), 2);
  EXPECT_EQ(rows("Codigo = '11' AND Img IS NULL"), 1);
  EXPECT_EQ(rows("Img = 0"), 0);
}

// Without recreation the rows are appended, 7 + 7 + 5 = 19, and nothing from an earlier load is
// removed.
TEST_F(Panels, KeepingTheTableAddsTheRowsAgainAndKeepsOtherCatalogues) {
  press(2, true);   // Panel Ropa: 7
  press(2, false);  // again: 14
  press(0, false);  // Panel Papeleria: 5 more
  EXPECT_EQ(failures(), std::vector<std::string>{});
  EXPECT_EQ(rows(), 19);
  EXPECT_EQ(rows("Codigo = '5111'"), 2);
  EXPECT_EQ(rows("Codigo = '6111'"), 1);
}

TEST_F(Panels, WithoutTheTableAndNoRecreationNothingGoesInAndNoSuccessIsClaimed) {
  f->db().execute("DROP TABLE PuAB");
  f->close();
  press(1, false);  // Panel Tienda Piel: 22 inserts fail
  // There is one failure line for each INSERT that failed, and with no row loaded the closing
  // message is the negative one.
  EXPECT_EQ(failures().size(), 22u);
  EXPECT_EQ(ui.lines().back(), "[Mantora] No se cargaron categorias");
  // Answering yes reports the failed drop, creates the table and loads it.
  press(1, true);
  // The lone failure is the DROP of the missing table; the creation and the 22 inserts then
  // succeed.
  EXPECT_EQ(failures().size(), 1u);
  EXPECT_EQ(ui.lines().back(), "[Mantora] Categorias cargadas");
  EXPECT_EQ(rows(), 22);
}

}  // namespace
}  // namespace mantora::schema
