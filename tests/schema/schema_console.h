// schema_console.h — a console started on a point-of-sale fixture database,
// for the tests of the schema operations; and the statement corpus's
// sequences these operations must run.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/fixture_console.h"
#include "engine/corpus.h"

namespace mantora::schema::testing {

using SchemaConsole = console::testing::FixtureConsole;

/// The statements of one sequence of the corpus, in order.
inline std::vector<engine::testing::CorpusEntry> corpus_sequence(const std::string& name) {
  static const std::vector<engine::testing::CorpusEntry> corpus = engine::testing::read_corpus();
  std::vector<engine::testing::CorpusEntry> out;
  for (const auto& e : corpus)
    if (e.sequence == name) out.push_back(e);
  return out;
}

}  // namespace mantora::schema::testing
