// The schema upgrade on an old database with the demo data: the module
// switch column, the summary's area and category, then the general script in
// order. Every step must succeed but the few whose failure is expected on an
// old database, and the database must end in the current shape.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/catalog/types.h"
#include "engine/corpus.h"
#include "engine/error.h"
#include "posdb/corpus_runner.h"
#include "posdb/lookup.h"
#include "support/fixture.h"
#include "support/column_types.h"

namespace mantora::posdb {
namespace {

using engine::testing::CorpusEntry;

// Steps that fail on an old database: the words their error must contain,
// and why they fail.
struct ExpectedFailure {
  const char* error_mentions;
  const char* why;
};
const std::map<std::string, ExpectedFailure> kExpectedFailures = {
    // The customer's data is copied onto the order lines before the script
    // adds the column Documento (step 35): the statement names a column the
    // old table does not have yet.
    {"upgrade.general.step20.update_comandas", {"Documento", "comandas.Documento is added later, at step 35"}},
};

std::vector<CorpusEntry> sequence(const std::vector<CorpusEntry>& corpus, const std::string& name) {
  std::vector<CorpusEntry> out;
  for (const CorpusEntry& e : corpus)
    if (e.sequence == name) out.push_back(e);
  return out;
}

using test_support::ddl_type;
using test_support::upper;

std::string describe(const engine::ColumnType& t) { return t.access_name(); }

// Where an upgraded database differs from the current shape, and why
// (column name, then its type on the upgraded database; an empty type: the
// upgraded table lacks the column).
struct Difference {
  const char* table;
  const char* column;
  const char* upgraded_type;
  const char* why;
};
const Difference kKnownDifferences[] = {
    // The history table is copied from comandas at step 23; Documento and
    // Referido are added to comandas later (steps 35 and 39), so the copy
    // never gets them. A database of the current program has them.
    {"ComandaHistorica", "Documento", "", "copied from comandas before step 35 adds it"},
    {"ComandaHistorica", "Referido", "", "copied from comandas before step 39 adds it"},
};

class UpgradeOfOldDatabase : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fixture_ = new Fixture([] {
      FixtureOptions o;
      o.shape = Shape::Old;
      o.demo_days = 14;
      o.invoices_per_day = 15;
      return o;
    }());
    std::vector<CorpusEntry> corpus = engine::testing::read_corpus();
    for (const char* name : {"modules.enable_column", "breakdown.area_category", "upgrade.general"})
      for (const CorpusEntry& e : sequence(corpus, name)) steps_.push_back(e);
    for (const CorpusEntry& e : steps_) {
      std::string error;
      try {
        testing::run_statement(fixture_->db(), e.sql, testing::corpus_params(e.params));
      } catch (const engine::EngineError& err) {
        error = "Error " + std::to_string(err.number()) + " (" + err.what() + ")";
      }
      results_.push_back(error);
    }
  }
  static void TearDownTestSuite() {
    delete fixture_;
    fixture_ = nullptr;
    steps_.clear();
    results_.clear();
  }

  static Fixture* fixture_;
  static std::vector<CorpusEntry> steps_;
  static std::vector<std::string> results_;  // empty: the step succeeded
};

Fixture* UpgradeOfOldDatabase::fixture_ = nullptr;
std::vector<CorpusEntry> UpgradeOfOldDatabase::steps_;
std::vector<std::string> UpgradeOfOldDatabase::results_;

TEST_F(UpgradeOfOldDatabase, RunsTheWholeScript) {
  EXPECT_EQ(steps_.size(), 175u);  // 2 + 3 preliminary statements and the 170 of the script
}

TEST_F(UpgradeOfOldDatabase, EveryStepSucceedsButTheExpectedFailures) {
  for (size_t i = 0; i < steps_.size(); ++i) {
    const CorpusEntry& e = steps_[i];
    auto expected = kExpectedFailures.find(e.key);
    if (expected == kExpectedFailures.end()) {
      EXPECT_TRUE(results_[i].empty()) << "step " << i + 1 << " " << e.key << ": " << results_[i] << "\n  " << e.sql;
    } else {
      EXPECT_NE(results_[i].find(expected->second.error_mentions), std::string::npos)
          << e.key << " was expected to fail because " << expected->second.why << "; got: " << results_[i];
    }
  }
}

TEST_F(UpgradeOfOldDatabase, LeavesTheCurrentShape) {
  engine::Database& db = fixture_->db();
  std::set<std::string> expected_tables;
  for (const TableDef& def : tables(Shape::Current)) {
    expected_tables.insert(upper(def.name));
    SCOPED_TRACE(def.name);
    std::optional<engine::TableDescription> t = db.table(def.name);
    ASSERT_TRUE(t) << "missing after the upgrade";
    std::map<std::string, std::string> have, want;
    for (const engine::ColumnDescription& c : t->columns) have[upper(c.name)] = describe(c.type);
    for (const ColumnDef& c : def.columns) want[upper(c.name)] = describe(ddl_type(c.type));
    for (const Difference& d : kKnownDifferences) {
      if (!same_name(d.table, def.name)) continue;
      if (*d.upgraded_type) want[upper(d.column)] = d.upgraded_type;
      else want.erase(upper(d.column));
    }
    EXPECT_EQ(have, want);
  }
  for (const std::string& name : db.table_names()) {
    if (same_name(name, "MSysQueries")) continue;
    EXPECT_EQ(expected_tables.count(upper(name)), 1u) << "a table the current shape does not have: " << name;
  }
}

TEST_F(UpgradeOfOldDatabase, KeepsTheData) {
  // The retyped columns kept their values: order-line bases became numbers,
  // the ledger's values and the summary's values are still there.
  Fixture& f = *fixture_;
  EXPECT_GT(f.scalar("SELECT COUNT(*) FROM congen").number(), 1000);
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM congen").number(), f.demo().count("congen") + 0.0);
  jet::Value sales = f.scalar("SELECT SUM(Valor) FROM congen WHERE Concepto = 'Ventas'");
  jet::Value summary = f.scalar("SELECT SUM(Valor) FROM rvent WHERE Concepto = 'Ventas'");
  EXPECT_GT(sales.number(), 0);
  EXPECT_DOUBLE_EQ(sales.number(), summary.number());
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM comandas WHERE NOT ISNUMERIC(BImp)").number(), 0);
  // The script's data repairs ran: the module switch is on everywhere, the
  // old purchase account was renamed, the four functions were granted.
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM Funciones WHERE Activa = False").number(), 0);
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM congen WHERE CodigoC = '620501001'").number(), 0);
  EXPECT_GT(f.scalar("SELECT COUNT(*) FROM congen WHERE CodigoC = '143010001'").number(), 0);
  EXPECT_EQ(
      f.scalar("SELECT COUNT(*) FROM funciones WHERE Entidad = 'Comandas' AND Funcion = 'Hacer Devoluciones'").number(),
      1);
  // Reservations took the document of their customer (step 72).
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM reservas AS r INNER JOIN terceros AS t ON t.IdTercero = r.idTercero "
                     "WHERE r.Documento <> t.IdDocumento OR r.Documento IS NULL")
                .number(),
            0);
}

}  // namespace
}  // namespace mantora::posdb
