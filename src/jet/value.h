// value.h — one value of the Access data model.
//
// A Value is what a column, a parameter or an expression holds: Empty (never
// set), Null, or a typed value of one of the Access types. Dates are Access
// dates: a double counting days since 30 December 1899, the fraction being the
// time of day. Booleans are stored as true/false here and as -1/0 in SQL.
// Value is a plain copyable object with no hidden sharing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mantora::jet {

enum class Type {
  Empty,    // never assigned
  Null,     // SQL NULL
  Boolean,  // yes/no
  Byte,     // 0..255
  Integer,  // 16-bit
  Long,     // 32-bit
  Single,   // float, kept as double rounded to float precision
  Double,
  Currency,  // kept as double
  Date,      // days since 1899-12-30 (fraction = time of day)
  String,
  Binary,  // long binary (OLE object); bytes kept in the string member
};

/// Name of a type as the technician reads it ("Double", "Date", ...).
const char* type_name(Type t);

class Value {
 public:
  Value() = default;  // Empty
  static Value null() {
    Value v;
    v.type_ = Type::Null;
    return v;
  }
  static Value boolean(bool b) {
    Value v;
    v.type_ = Type::Boolean;
    v.i_ = b ? -1 : 0;
    return v;
  }
  static Value byte(int64_t n) {
    Value v;
    v.type_ = Type::Byte;
    v.i_ = n;
    return v;
  }
  static Value integer(int64_t n) {
    Value v;
    v.type_ = Type::Integer;
    v.i_ = n;
    return v;
  }
  static Value long_(int64_t n) {
    Value v;
    v.type_ = Type::Long;
    v.i_ = n;
    return v;
  }
  static Value single(double d);
  static Value double_(double d) {
    Value v;
    v.type_ = Type::Double;
    v.d_ = d;
    return v;
  }
  static Value currency(double d) {
    Value v;
    v.type_ = Type::Currency;
    v.d_ = d;
    return v;
  }
  static Value date(double d) {
    Value v;
    v.type_ = Type::Date;
    v.d_ = d;
    return v;
  }
  static Value string(std::string s) {
    Value v;
    v.type_ = Type::String;
    v.s_ = std::move(s);
    return v;
  }
  static Value binary(std::string bytes) {
    Value v;
    v.type_ = Type::Binary;
    v.s_ = std::move(bytes);
    return v;
  }

  Type type() const { return type_; }
  bool is_empty() const { return type_ == Type::Empty; }
  bool is_null() const { return type_ == Type::Null; }
  /// Empty or Null.
  bool is_nothing() const { return type_ == Type::Empty || type_ == Type::Null; }
  bool is_numeric_type() const;  // Byte..Currency (Boolean excluded)
  bool is_integral_type() const {
    return type_ == Type::Boolean || type_ == Type::Byte || type_ == Type::Integer || type_ == Type::Long;
  }

  // Raw accessors: valid only for the matching storage (integral types and
  // Boolean use as_int, Single/Double/Currency/Date use as_double, String and
  // Binary use as_string).
  int64_t as_int() const { return i_; }
  double as_double() const { return d_; }
  const std::string& as_string() const { return s_; }
  bool as_bool() const { return i_ != 0; }

  /// The number this value holds, whatever its numeric storage (Boolean gives
  /// -1/0, Date its day count). Not for String or nothing.
  double number() const;

  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }

 private:
  Type type_ = Type::Empty;
  int64_t i_ = 0;
  double d_ = 0;
  std::string s_;
};

}  // namespace mantora::jet
