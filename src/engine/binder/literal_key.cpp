// literal_key.cpp — cache keys of statement texts with their literals taken
// out (see literal_key.h).
#include "engine/binder/literal_key.h"

#include <cctype>

#include "engine/error.h"
#include "engine/parser/lexer.h"
#include "engine/parser/parser.h"
#include "jet/dates.h"

namespace mantora::engine {
namespace {

// Bytes of the literal token written at `t.offset` in `sql`.
size_t literal_length(std::string_view sql, const Token& t) {
  switch (t.kind) {
    case TokenKind::Number: return t.text.size();
    case TokenKind::Date: return t.text.size() + 2;
    default: {  // a quoted text: quotes doubled inside
      const char q = sql[t.offset];
      size_t i = t.offset + 1;
      while (i < sql.size()) {
        if (sql[i] == q) {
          if (i + 1 < sql.size() && sql[i + 1] == q) {
            i += 2;
            continue;
          }
          return i + 1 - t.offset;
        }
        ++i;
      }
      return sql.size() - t.offset;
    }
  }
}

bool is_top(const Token& t) {
  return t.kind == TokenKind::Identifier && t.text.size() == 3 && std::toupper(static_cast<unsigned char>(t.text[0])) == 'T' &&
         std::toupper(static_cast<unsigned char>(t.text[1])) == 'O' &&
         std::toupper(static_cast<unsigned char>(t.text[2])) == 'P';
}

// The marker of a hidden literal in a key: NUL (never in a statement text)
// and its type, since the translation depends on it (5 is a Long, 5.5 a
// Double).
char type_mark(const jet::Value& v) {
  switch (v.type()) {
    case jet::Type::Long: return 'L';
    case jet::Type::Double: return 'D';
    case jet::Type::Date: return 'T';
    default: return 'S';
  }
}

}  // namespace

LiteralSplit split_literals(std::string_view sql) {
  LiteralSplit out;
  std::vector<Token> tokens;
  try {
    tokens = tokenize(sql);
  } catch (const EngineError&) {
    return out;  // the parser reports it
  }
  std::string key;
  key.reserve(sql.size());
  size_t copied = 0;
  bool hidden = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (!is_literal_token(t.kind)) continue;
    jet::Value v;
    if (t.kind == TokenKind::Number) {
      v = number_literal(t.text);
    } else if (t.kind == TokenKind::String) {
      v = jet::Value::string(t.text);
    } else {
      auto d = jet::parse_date_literal(t.text);
      if (!d) return LiteralSplit{};  // the parser reports it
      v = jet::Value::date(*d);
    }
    size_t len = literal_length(sql, t);
    out.raw.push_back(sql.substr(t.offset, len));
    if (!(t.kind == TokenKind::Number && i > 0 && is_top(tokens[i - 1]))) {
      key.append(sql.substr(copied, t.offset - copied));
      key += '\0';
      key += type_mark(v);
      copied = t.offset + len;
      hidden = true;
    }
    out.values.push_back(std::move(v));
  }
  if (!hidden) return LiteralSplit{};
  key.append(sql.substr(copied));
  out.key = std::move(key);
  return out;
}

std::string_view LiteralKeys::key(std::string_view sql, const LiteralSplit& split) {
  if (split.key.empty()) return sql;
  if (consumed_.empty()) return split.key;
  auto it = consumed_.find(split.key);
  if (it == consumed_.end() || it->second.empty()) return split.key;
  buffer_ = split.key;
  buffer_ += '\0';
  for (int ordinal : it->second) {
    buffer_.append(split.raw[static_cast<size_t>(ordinal)]);
    buffer_ += '\0';
  }
  return buffer_;
}

std::string_view LiteralKeys::remember(std::string_view sql, const LiteralSplit& split, const BoundStatement& b) {
  if (split.key.empty()) return sql;
  if (b.consumed_literals.empty()) {
    consumed_.erase(split.key);
    return split.key;
  }
  consumed_[split.key] = b.consumed_literals;
  return key(sql, split);
}

const std::vector<jet::Value>& with_literals(const std::vector<jet::Value>& params, const BoundStatement& b,
                                             const LiteralSplit& split, std::vector<jet::Value>& buffer) {
  if (b.literal_slots.empty()) return params;
  const size_t own = b.slots.size() - b.literal_slots.size();
  if (params.size() < own)
    throw EngineError(errc::kTooFewParameters, "Too few parameters: the statement needs " + std::to_string(own) +
                                                   " and got " + std::to_string(params.size()));
  buffer.assign(params.begin(), params.begin() + static_cast<std::ptrdiff_t>(own));
  for (int ordinal : b.literal_slots) buffer.push_back(split.values[static_cast<size_t>(ordinal)]);
  return buffer;
}

}  // namespace mantora::engine
