// literal_key.cpp — cache keys of statement texts with their literals taken
// out (see literal_key.h).
#include "engine/binder/literal_key.h"

#include <algorithm>

#include "engine/error.h"
#include "engine/parser/parser.h"
#include "jet/dates.h"

namespace mantora::engine {
namespace {

// The lexer's character classes (ASCII as in the "C" locale), by table:
// this pass runs for every statement.
enum : unsigned char { kSpace = 1, kNameStart = 2, kNameChar = 4 };
struct CharClasses {
  unsigned char of[256] = {};
  constexpr CharClasses() {
    for (int c = 0; c < 256; ++c) {
      bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      bool digit = c >= '0' && c <= '9';
      if (c == ' ' || (c >= '\t' && c <= '\r')) of[c] |= kSpace;
      if (alpha || c == '_' || c >= 0x80) of[c] |= kNameStart | kNameChar;
      if (digit) of[c] |= kNameChar;
    }
  }
};
constexpr CharClasses kClasses;
bool is_space(unsigned char c) { return kClasses.of[c] & kSpace; }
bool is_name_start(unsigned char c) { return kClasses.of[c] & kNameStart; }
bool is_name_char(unsigned char c) { return kClasses.of[c] & kNameChar; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); }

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

// number_literal, without building a string for the common short whole number.
jet::Value number_value(std::string_view text) {
  if (text.size() <= 9) {
    int64_t v = 0;
    for (char d : text) {
      if (!is_digit(d)) return number_literal(std::string(text));
      v = v * 10 + (d - '0');
    }
    return jet::Value::long_(v);
  }
  return number_literal(std::string(text));
}

}  // namespace

// One pass over the text that finds the literal tokens exactly where the
// lexer (lexer.cpp) finds them, without building the other tokens: this
// runs for every statement, cached or not. A text the lexer would refuse
// gives an empty split (the parser then reports it).
LiteralSplit split_literals(std::string_view sql) {
  LiteralSplit out;
  split_literals_into(sql, out);
  return out;
}

void split_literals_into(std::string_view sql, LiteralSplit& out) {
  out.values.clear();
  out.raw.clear();
  out.key.clear();
  std::string& key = out.key;
  auto fail = [&out]() { out.key.clear(); };
  size_t copied = 0;  // sql[0, copied) is in the key
  bool after_top = false;
  const size_t n = sql.size();
  size_t i = 0;
  auto literal = [&](size_t start, size_t end, jet::Value v) {
    out.raw.emplace_back(start, end - start);
    if (!after_top) {
      key.append(sql.substr(copied, start - copied));
      key += '\0';
      key += type_mark(v);
      copied = end;
    }
    out.values.push_back(std::move(v));
  };
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(sql[i]);
    const size_t start = i;
    if (c == '\0') return fail();
    if (is_space(c)) {
      ++i;
      continue;
    }
    if (is_name_start(c)) {
      while (i < n && is_name_char(static_cast<unsigned char>(sql[i]))) ++i;
      after_top = i - start == 3 && upper(c) == 'T' && upper(static_cast<unsigned char>(sql[start + 1])) == 'O' &&
                  upper(static_cast<unsigned char>(sql[start + 2])) == 'P';
      continue;
    }
    if (is_digit(sql[i]) || (c == '.' && i + 1 < n && is_digit(sql[i + 1]))) {
      while (i < n && is_digit(sql[i])) ++i;
      if (i < n && sql[i] == '.') {
        ++i;
        while (i < n && is_digit(sql[i])) ++i;
      }
      if (i < n && (sql[i] == 'e' || sql[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (sql[j] == '+' || sql[j] == '-')) ++j;
        if (j < n && is_digit(sql[j])) {
          i = j;
          while (i < n && is_digit(sql[i])) ++i;
        }
      }
      literal(start, i, number_value(sql.substr(start, i - start)));
    } else if (c == '\'' || c == '"') {
      // The text up to each quote is copied whole; a doubled quote is one quote.
      std::string text;
      ++i;
      for (;;) {
        size_t q = sql.find(static_cast<char>(c), i);
        if (q == std::string_view::npos) return fail();
        text.append(sql.substr(i, q - i));
        i = q + 1;
        if (i < n && sql[i] == static_cast<char>(c)) {
          text += static_cast<char>(c);
          ++i;
          continue;
        }
        break;
      }
      if (text.find('\0') != std::string::npos) return fail();
      literal(start, i, jet::Value::string(std::move(text)));
    } else if (c == '[' || c == '`') {
      size_t end = sql.find(c == '[' ? ']' : '`', i + 1);
      if (end == std::string_view::npos) return fail();
      i = end + 1;
    } else if (c == '#') {
      size_t end = sql.find('#', i + 1);
      if (end == std::string_view::npos) return fail();
      auto d = jet::parse_date_literal(std::string(sql.substr(i + 1, end - i - 1)));
      if (!d) return fail();
      i = end + 1;
      literal(start, i, jet::Value::date(*d));
    } else if (c == ':' && i + 1 < n && is_name_start(static_cast<unsigned char>(sql[i + 1]))) {
      ++i;
      while (i < n && is_name_char(static_cast<unsigned char>(sql[i]))) ++i;
    } else {
      ++i;
    }
    after_top = false;
  }
  if (key.empty()) return;
  key.append(sql.substr(copied));
}

const LiteralSplit& LiteralKeys::split(std::string_view sql) {
  if (sql != last_text_) {
    split_literals_into(sql, last_split_);
    last_text_.assign(sql);
  }
  return last_split_;
}

std::string_view LiteralKeys::key(std::string_view sql, const LiteralSplit& split) {
  if (split.key.empty()) return sql;
  if (consumed_.empty()) return split.key;
  auto it = consumed_.find(split.key);
  if (it == consumed_.end() || it->second.empty()) return split.key;
  buffer_ = split.key;
  buffer_ += '\0';
  for (int ordinal : it->second) {
    const auto& [at, length] = split.raw[static_cast<size_t>(ordinal)];
    buffer_.append(sql.substr(at, length));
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

const std::vector<jet::Value>& LiteralKeys::with_literals(const std::vector<jet::Value>& params,
                                                          const BoundStatement& b, const LiteralSplit& split) {
  if (b.literal_slots.empty()) return params;
  const size_t own = b.slots.size() - b.literal_slots.size();
  if (params.size() < own)
    throw EngineError(errc::kTooFewParameters, "Too few parameters: the statement needs " + std::to_string(own) +
                                                   " and got " + std::to_string(params.size()));
  values_.resize(own + b.literal_slots.size());
  std::copy(params.begin(), params.begin() + static_cast<std::ptrdiff_t>(own), values_.begin());
  for (size_t i = 0; i < b.literal_slots.size(); ++i)
    values_[own + i] = split.values[static_cast<size_t>(b.literal_slots[i])];
  return values_;
}

}  // namespace mantora::engine
