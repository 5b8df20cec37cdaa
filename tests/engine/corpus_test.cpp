// Every statement the console runs parses.
#include <gtest/gtest.h>

#include "corpus.h"
#include "engine/error.h"
#include "engine/parser/parser.h"

namespace mantora::engine {
namespace {

TEST(Corpus, EveryStatementParses) {
  std::vector<testing::CorpusEntry> corpus = testing::read_corpus();
  // This floor makes a wrong data path or an empty read fail, rather than pass over zero entries.
  ASSERT_GT(corpus.size(), 600u);
  for (const auto& e : corpus) {
    try {
      parse(e.sql);
    } catch (const EngineError& err) {
      // Failures are recorded and the loop goes on, so one run lists every unparsed statement by
      // key.
      ADD_FAILURE() << e.key << ": " << err.what() << "\n  " << e.sql;
    }
  }
}

}  // namespace
}  // namespace mantora::engine
