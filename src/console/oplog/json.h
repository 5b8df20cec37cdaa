// json.h — the small JSON the operation log is written in: a value (null,
// true/false, number, text, array, object with its keys in order), its
// one-line text and a reader for that text.
//
// Texts are UTF-8. Writing escapes the quote, the backslash and every
// control character, and replaces each byte that is not part of valid UTF-8
// (a stray continuation byte, a cut or overlong sequence, a surrogate, a
// code point past U+10FFFF) by U+FFFD, so that a line is always valid JSON
// whatever a message or a typed answer held.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mantora::console::oplog::json {

class Value;
using Array = std::vector<Value>;
using Object = std::vector<std::pair<std::string, Value>>;

class Value {
 public:
  Value() = default;  // null
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(int64_t n) : v_(static_cast<double>(n)) {}
  Value(double n) : v_(n) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(Array a) : v_(std::move(a)) {}
  Value(Object o) : v_(std::move(o)) {}

  bool is_null() const { return std::holds_alternative<std::monostate>(v_); }
  bool is_bool() const { return std::holds_alternative<bool>(v_); }
  bool is_number() const { return std::holds_alternative<double>(v_); }
  bool is_string() const { return std::holds_alternative<std::string>(v_); }
  bool is_array() const { return std::holds_alternative<Array>(v_); }
  bool is_object() const { return std::holds_alternative<Object>(v_); }

  /// The value as that type; a default when it is of another type.
  bool boolean() const { return is_bool() && std::get<bool>(v_); }
  double number() const { return is_number() ? std::get<double>(v_) : 0; }
  const std::string& text() const;
  const Array& items() const;
  const Object& members() const;
  /// The member named `key` of an object; a null value when there is none.
  const Value& operator[](std::string_view key) const;

  /// Appends a member to an object (a null value becomes an empty object).
  Value& add(std::string key, Value value);

  /// The value as one line of JSON (no line break anywhere in it).
  std::string dump() const;
  /// Reads one JSON text; nullopt when it is not exactly one valid value.
  static std::optional<Value> parse(std::string_view text);

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Object> v_;
};

/// Appends `text` to `out` as a quoted JSON string (see the top of this file).
void append_string(std::string& out, std::string_view text);

/// `text` with every byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string valid_utf8(std::string_view text);

}  // namespace mantora::console::oplog::json
