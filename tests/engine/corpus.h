// corpus.h — reads the statement corpus (corpus/statements.sql): every
// statement the console runs, assembled with sample values.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mantora::engine::testing {

// One statement read from the corpus. Each header field holds the text after its "-- name: "
// prefix, and sql holds the remaining lines joined with newlines.
struct CorpusEntry {
  std::string key;
  std::string params;  // "KIND:VALUE, ..." as written
  std::string sequence;
  std::string fails_when_current;  // "", "yes" or "maybe"
  std::string sql;
};

// A blank line ends an entry, which is kept only if it gathered SQL, so a header with no statement
// is dropped. If the file cannot be opened, the loop never runs and the result is empty.
inline std::vector<CorpusEntry> read_corpus() {
  std::ifstream in(std::string(MANTORA_TEST_DATA) + "/engine/corpus/statements.sql");
  std::vector<CorpusEntry> out;
  CorpusEntry cur;
  std::string line;
  // rfind(prefix, 0) only matches at position zero, so a line counts as a header only if it begins
  // with the whole prefix, trailing space included.
  auto header = [&](const std::string& prefix, std::string& field) {
    if (line.rfind(prefix, 0) != 0) return false;
    field = line.substr(prefix.size());
    return true;
  };
  while (std::getline(in, line)) {
    if (line.empty()) {
      if (!cur.sql.empty()) out.push_back(cur);
      cur = CorpusEntry{};
      continue;
    }
    if (header("-- key: ", cur.key) || header("-- params: ", cur.params) || header("-- sequence: ", cur.sequence) ||
        header("-- fails-when-current: ", cur.fails_when_current))
      continue;
    if (!cur.sql.empty()) cur.sql += "\n";
    cur.sql += line;
  }
  // The last entry may have no blank line after it, so it is flushed here.
  if (!cur.sql.empty()) out.push_back(cur);
  return out;
}

}  // namespace mantora::engine::testing
