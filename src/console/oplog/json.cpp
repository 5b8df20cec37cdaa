// json.cpp — writing and reading the operation log's JSON.
#include "console/oplog/json.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace mantora::console::oplog::json {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// True for the bytes 0x80 to 0xBF, the trailing bytes of a multi-byte sequence.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence starting at text[i]; 0 when the
// bytes there are not one.
size_t sequence_length(std::string_view text, size_t i) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = at(i);
  if (c < 0x80) return 1;
  size_t n;
  // Only the second byte gets the narrowed range: after E0 it must be A0..BF, so the overlong E0
  // 80 80 is refused, while the third and fourth bytes need only be continuation bytes.
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  // C0 and C1 could only start overlong two-byte forms; they, F5..FF and a stray continuation byte
  // all fall to the final branch.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;  // overlong
    if (c == 0xED) hi = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;  // overlong
    if (c == 0xF4) hi = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as invalid, so the caller replaces only its
  // lead byte and goes on at the next byte.
  if (i + n > text.size()) return 0;
  if (at(i + 1) < lo || at(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (!continuation(at(i + k))) return 0;
  return n;
}

// Encodes a code point in one to four bytes, e.g. 0xE9 gives C3 A9; callers pass at most 0x10FFFF
// and never a surrogate.
void append_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// NaN and the infinities have no JSON form, so they are written as null.
void append_number(std::string& out, double n) {
  if (!std::isfinite(n)) {
    out += "null";
    return;
  }
  // Below 2^53 a whole double converts to int64 exactly, so 42.0 prints "42"; 0.5 or 1e300 take
  // the shortest double form instead.
  char buffer[32];
  // Whole numbers (counts, milliseconds, error numbers) print without a
  // fraction; to_chars never depends on the locale.
  auto [end, ec] = std::abs(n) < 9007199254740992.0 && n == std::trunc(n)
                       ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(n))
                       : std::to_chars(buffer, buffer + sizeof buffer, n);
  out.append(buffer, end);
}

// Any value that is not null, boolean, number, string or array is written as an object, its
// members in stored order, duplicates included.
void dump_to(std::string& out, const Value& v) {
  if (v.is_null()) {
    out += "null";
  } else if (v.is_bool()) {
    out += v.boolean() ? "true" : "false";
  } else if (v.is_number()) {
    append_number(out, v.number());
  } else if (v.is_string()) {
    append_string(out, v.text());
  } else if (v.is_array()) {
    out += '[';
    bool first = true;
    for (const Value& item : v.items()) {
      if (!first) out += ',';
      first = false;
      dump_to(out, item);
    }
    out += ']';
  } else {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : v.members()) {
      if (!first) out += ',';
      first = false;
      append_string(out, key);
      out += ':';
      dump_to(out, member);
    }
    out += '}';
  }
}

// A recursive-descent reader of one JSON text.
class Reader {
 public:
  // Keeps only a view, so the text must outlive the reader.
  explicit Reader(std::string_view text) : s_(text) {}

  // The whole text must be one value followed only by whitespace; anything after it makes the
  // parse fail.
  std::optional<Value> document() {
    std::optional<Value> v = value(0);
    skip_space();
    if (!v || i_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  // Nesting deeper than this is refused, which bounds the recursion through value, array and
  // object.
  static constexpr int kMaxDepth = 64;
  std::string_view s_;
  size_t i_ = 0;

  void skip_space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  bool take(char c) {
    skip_space();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  // Does not look at the character after the word; a run such as "nullx" is left for the caller to
  // reject.
  bool word(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }

  std::optional<Value> value(int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    skip_space();
    if (i_ >= s_.size()) return std::nullopt;
    switch (s_[i_]) {
      case 'n': return word("null") ? std::optional<Value>(Value()) : std::nullopt;
      case 't': return word("true") ? std::optional<Value>(Value(true)) : std::nullopt;
      case 'f': return word("false") ? std::optional<Value>(Value(false)) : std::nullopt;
      case '"': {
        std::optional<std::string> t = string();
        if (!t) return std::nullopt;
        return Value(std::move(*t));
      }
      case '[': return array(depth);
      case '{': return object(depth);
      // Any other first character is tried as a number; a run of no number characters fails
      // because start equals i_.
      default: return number();
    }
  }

  // Collects a loose run of number characters, then lets from_chars decide; the run is refused
  // unless from_chars consumes all of it without error, so an out-of-range value is refused too.
  std::optional<Value> number() {
    size_t start = i_;
    if (i_ < s_.size() && s_[i_] == '-') ++i_;
    while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.' || s_[i_] == 'e' ||
                              s_[i_] == 'E' || s_[i_] == '+' || s_[i_] == '-'))
      ++i_;
    double n = 0;
    auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + i_, n);
    if (ec != std::errc() || end != s_.data() + i_ || start == i_) return std::nullopt;
    return Value(n);
  }

  // Exactly four hex digits of either case; fewer left in the text gives nothing.
  std::optional<uint32_t> hex4() {
    if (i_ + 4 > s_.size()) return std::nullopt;
    uint32_t cp = 0;
    auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, cp, 16);
    if (ec != std::errc() || end != s_.data() + i_ + 4) return std::nullopt;
    i_ += 4;
    return cp;
  }

  // Entered with i_ on the opening quote and leaves it after the closing one. Raw control bytes
  // are refused; other bytes are copied unchanged, so invalid UTF-8 passes through.
  std::optional<std::string> string() {
    ++i_;  // the opening quote
    std::string out;
    while (i_ < s_.size()) {
      char c = s_[i_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) return std::nullopt;
      switch (s_[i_++]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          std::optional<uint32_t> cp = hex4();
          if (!cp) return std::nullopt;
          if (*cp >= 0xD800 && *cp <= 0xDBFF && s_.substr(i_, 2) == "\\u") {
            size_t back = i_;
            i_ += 2;
            std::optional<uint32_t> low = hex4();
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
              append_utf8(out, 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00));
              break;
            }
            // The next escape is not a low surrogate, so it is rewound to be read on its own on
            // the next pass.
            i_ = back;
          }
          if (*cp >= 0xD800 && *cp <= 0xDFFF) out += kReplacement;  // a lone surrogate
          else append_utf8(out, *cp);
          break;
        }
        default: return std::nullopt;
      }
    }
    // The text ended before a closing quote.
    return std::nullopt;
  }

  // A comma before the closing bracket is refused, since value cannot start at ']'.
  std::optional<Value> array(int depth) {
    ++i_;
    Array items;
    if (take(']')) return Value(std::move(items));
    do {
      std::optional<Value> v = value(depth + 1);
      if (!v) return std::nullopt;
      items.push_back(std::move(*v));
    } while (take(','));
    if (!take(']')) return std::nullopt;
    return Value(std::move(items));
  }

  std::optional<Value> object(int depth) {
    ++i_;
    Object members;
    if (take('}')) return Value(std::move(members));
    do {
      skip_space();
      if (i_ >= s_.size() || s_[i_] != '"') return std::nullopt;
      std::optional<std::string> key = string();
      if (!key || !take(':')) return std::nullopt;
      std::optional<Value> v = value(depth + 1);
      if (!v) return std::nullopt;
      // Duplicate keys are all kept in order; operator[] finds only the first.
      members.emplace_back(std::move(*key), std::move(*v));
    } while (take(','));
    if (!take('}')) return std::nullopt;
    return Value(std::move(members));
  }
};

}  // namespace

// A value of another type gives a static empty string instead of failing; items and members below
// do the same.
const std::string& Value::text() const {
  static const std::string empty;
  return is_string() ? std::get<std::string>(v_) : empty;
}

const Array& Value::items() const {
  static const Array empty;
  return is_array() ? std::get<Array>(v_) : empty;
}

const Object& Value::members() const {
  static const Object empty;
  return is_object() ? std::get<Object>(v_) : empty;
}

// A linear scan returning the first member with that name; a missing key or a non-object gives a
// static null.
const Value& Value::operator[](std::string_view key) const {
  static const Value null;
  for (const auto& [name, member] : members())
    if (name == key) return member;
  return null;
}

// A value that is not an object is replaced by an empty one first, discarding what it held;
// returns itself so calls can be chained.
Value& Value::add(std::string key, Value value) {
  if (!is_object()) v_ = Object{};
  std::get<Object>(v_).emplace_back(std::move(key), std::move(value));
  return *this;
}

std::string Value::dump() const {
  std::string out;
  dump_to(out, *this);
  return out;
}

std::optional<Value> Value::parse(std::string_view text) { return Reader(text).document(); }

void append_string(std::string& out, std::string_view text) {
  static const char* const kHex = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = sequence_length(text, i);
    if (n == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    if (n > 1) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    ++i;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

// Applies the same per-byte replacement without quoting; the reserve is a lower bound, since each
// replacement adds two bytes.
std::string valid_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t n = sequence_length(text, i);
    if (n == 0) {
      out += kReplacement;
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace mantora::console::oplog::json
