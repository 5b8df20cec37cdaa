// variant.h — VB's Variant as the console's code uses it: an Access value,
// or a field of an open Recordset (which statement parameters treat apart).
#pragma once

#include <cstdint>
#include <string>

#include "jet/value.h"

namespace mantora::data {

class Variant {
 public:
  Variant() = default;                                                  // Empty
  Variant(jet::Value v) : value_(std::move(v)) {}                       // NOLINT: a Value is a Variant
  Variant(const char* s) : value_(jet::Value::string(s)) {}             // NOLINT
  Variant(std::string s) : value_(jet::Value::string(std::move(s))) {}  // NOLINT
  Variant(int16_t n) : value_(jet::Value::integer(n)) {}                // NOLINT: VB Integer
  Variant(int32_t n) : value_(jet::Value::long_(n)) {}                  // NOLINT: VB Long
  Variant(double d) : value_(jet::Value::double_(d)) {}                 // NOLINT
  Variant(float f) : value_(jet::Value::single(f)) {}                   // NOLINT: VB Single
  Variant(bool b) : value_(jet::Value::boolean(b)) {}                   // NOLINT
  static Variant date(double d) { return Variant(jet::Value::date(d)); }
  static Variant null() { return Variant(jet::Value::null()); }
  /// A named text parameter: sent as the text `value` under `name` (the
  /// statement's `:name` placeholder). Only this makes a named parameter:
  /// a text that merely contains "::" (typed by the technician, read from
  /// the database) is sent whole, as it stands.
  static Variant named(std::string name, std::string value) {
    Variant r(std::move(value));
    r.name_ = std::move(name);
    r.named_ = true;
    return r;
  }
  /// The value of a field of an open Recordset, passed as the field itself.
  static Variant field(jet::Value v) {
    Variant r(std::move(v));
    r.field_ = true;
    return r;
  }

  const jet::Value& value() const { return value_; }
  jet::Type type() const { return value_.type(); }
  bool is_field() const { return field_; }
  bool is_named() const { return named_; }
  const std::string& name() const { return name_; }
  bool is_null() const { return value_.is_null(); }
  bool is_empty() const { return value_.is_empty(); }

  /// CStr: the text form ("" for Null and Empty).
  std::string text() const;
  /// CDbl for numbers and numeric texts, 0 otherwise (Null included).
  double number_or(double fallback) const;

 private:
  jet::Value value_;
  std::string name_;
  bool field_ = false;
  bool named_ = false;
};

}  // namespace mantora::data
