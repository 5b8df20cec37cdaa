// literal_key.h — the statement cache's key for texts that differ only in
// their literal values.
//
// A loop that writes each invoice number or day into its statement text
// would otherwise translate and prepare every text anew. split_literals
// takes the literals (numbers, texts, #dates#) out of a text in one lexer
// pass: the key is the text with each literal replaced by a marker, and the
// values are kept, typed as the parser types them. A translation bound with
// hidden literals (bind_statement with hide_literals) takes them as
// placeholders; the few literals whose values shape the translation (listed
// in BoundStatement::consumed_literals: a text compared with a date, a
// negative number folded, an ORDER BY position) are added back into the key
// by LiteralKeys, which remembers them per key. The number after TOP stays
// in the key as written.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <unordered_map>
#include <vector>

#include "engine/binder/bound.h"
#include "jet/value.h"

namespace mantora::engine {

/// A statement text with its literals taken out.
struct LiteralSplit {
  std::string key;                             // empty: nothing taken out (use the text itself)
  std::vector<jet::Value> values;              // by literal ordinal (Expr::literal_ordinal)
  std::vector<std::pair<size_t, size_t>> raw;  // where each literal is written (offset, length)
};

/// Splits `sql`; a text that does not lex, or holds no literal, gives an
/// empty key.
LiteralSplit split_literals(std::string_view sql);
/// The same into `out`, reusing its storage.
void split_literals_into(std::string_view sql, LiteralSplit& out);

/// Which literals each key's translation consumed, so that the full key of
/// a text can be computed before its translation is looked up.
class LiteralKeys {
 public:
  /// split_literals(sql), kept for the next call: a loop that runs one text
  /// again and again splits it once.
  const LiteralSplit& split(std::string_view sql);
  /// The cache key of a text: itself, its literal-free key, or that key
  /// extended with the consumed literals' values as written.
  std::string_view key(std::string_view sql, const LiteralSplit& split);
  /// Records what the translation `b` of a split text consumed; returns its key.
  std::string_view remember(std::string_view sql, const LiteralSplit& split, const BoundStatement& b);
  /// The values to bind for `b`: the caller's parameters followed by the
  /// hidden literals' values (the caller's surplus parameters dropped).
  /// Returns `params` itself when `b` has no hidden literal; otherwise a
  /// list valid until the next call. Throws EngineError(kTooFewParameters)
  /// when the caller gave too few.
  const std::vector<jet::Value>& with_literals(const std::vector<jet::Value>& params, const BoundStatement& b,
                                               const LiteralSplit& split);
  /// Forgets everything (the schema changed).
  void clear() { consumed_.clear(); }

 private:
  std::unordered_map<std::string, std::vector<int>> consumed_;  // literal-free key -> ordinals
  std::string buffer_;
  std::vector<jet::Value> values_;  // with_literals' result
  std::string last_text_;
  LiteralSplit last_split_;
};

}  // namespace mantora::engine
