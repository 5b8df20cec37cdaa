// Every statement the console runs, on a current database with the demo
// data: each must succeed unless the corpus says it fails on a current
// database. Sequences run in order on a fresh copy of the database each
// (they create and drop work tables, and some destroy data); statements of no
// sequence run on one fresh copy per group of their key.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/corpus.h"
#include "engine/error.h"
#include "jet/dates.h"
#include "posdb/corpus_runner.h"
#include "support/fixture.h"

namespace mantora::posdb {
namespace {

using engine::testing::CorpusEntry;

// Statements that fail because of a fault of the engine, not of the
// statement or the database; each is described in the engine's issue list.
// They are run and reported, but not held against the database.
const std::set<std::string> kKnownEngineIssues = {};

// What a unit needs beyond the demo database, made with the console's own
// statements. The movements block of the duplicate removal rebuilds the work
// table a movements compaction leaves behind (rMovInv); without it every
// step after the first has nothing to work on.
const std::map<std::string, std::vector<std::string>> kPreconditions = {
    {"sequence pruning.duplicates", {"SELECT * INTO rMovInv FROM MovInv WHERE 1=0"}},
};

// The demo's working day follows the corpus's sample day (2024/03/07), so
// that the day rebuilds, breakdowns and journal statements work on real rows.
FixtureOptions corpus_database() {
  FixtureOptions o;
  o.demo_days = 10;
  o.invoices_per_day = 12;
  o.today = jet::date_serial(2024, 3, 8);
  return o;
}

// A unit runs on its own copy of the database: a sequence, or the
// statements of no sequence that share the first part of their key.
std::vector<std::pair<std::string, std::vector<CorpusEntry>>> units() {
  std::vector<std::pair<std::string, std::vector<CorpusEntry>>> out;
  std::map<std::string, size_t> index;
  for (const CorpusEntry& e : engine::testing::read_corpus()) {
    std::string unit = e.sequence.empty() ? "group " + e.key.substr(0, e.key.find('.')) : "sequence " + e.sequence;
    auto it = index.find(unit);
    if (it == index.end()) {
      it = index.emplace(unit, out.size()).first;
      out.push_back({unit, {}});
    }
    out[it->second].second.push_back(e);
  }
  return out;
}

// The source file of the import statements: another database of the
// point-of-sale program, encrypted with the same password.
const std::string& import_source() {
  static Fixture source([] {
    FixtureOptions o = corpus_database();
    o.accdb = true;
    o.seed = 2;
    return o;
  }());
  source.close();
  return source.path();
}

std::string with_import_source(std::string sql) {
  const std::string placeholder = "/tmp/origen.accdb";
  size_t at = sql.find(placeholder);
  if (at != std::string::npos) sql.replace(at, placeholder.size(), import_source());
  return sql;
}

TEST(CorpusOnCurrentDatabase, EveryStatementRunsAsExpected) {
  auto all = units();
  ASSERT_GT(all.size(), 50u);
  size_t run = 0;
  for (const auto& [unit, entries] : all) {
    Fixture f(corpus_database());
    if (auto pre = kPreconditions.find(unit); pre != kPreconditions.end())
      for (const std::string& sql : pre->second) f.db().execute(sql);
    for (const CorpusEntry& e : entries) {
      ++run;
      std::string error;
      try {
        testing::run_statement(f.db(), with_import_source(e.sql), testing::corpus_params(e.params));
      } catch (const engine::EngineError& err) {
        error = "Error " + std::to_string(err.number()) + " (" + err.what() + ")";
      } catch (const std::exception& err) {
        error = std::string("not an engine error: ") + err.what();
      }
      bool known = kKnownEngineIssues.count(e.key) > 0;
      if (e.fails_when_current == "yes") {
        EXPECT_FALSE(error.empty()) << unit << ": " << e.key << " should fail on a current database\n  " << e.sql;
        EXPECT_EQ(error.rfind("not an engine error", 0), std::string::npos) << unit << ": " << e.key << ": " << error;
      } else if (e.fails_when_current == "maybe") {
        EXPECT_EQ(error.rfind("not an engine error", 0), std::string::npos) << unit << ": " << e.key << ": " << error;
      } else if (known) {
        if (error.empty()) std::cout << "known engine issue now passes: " << e.key << "\n";
      } else {
        EXPECT_TRUE(error.empty()) << unit << ": " << e.key << ": " << error << "\n  " << e.sql;
      }
    }
  }
  EXPECT_GT(run, 700u);
}

}  // namespace
}  // namespace mantora::posdb
