// value.cpp — the Access value type.
#include "jet/value.h"

namespace mantora::jet {

const char* type_name(Type t) {
  switch (t) {
    case Type::Empty: return "Empty";
    case Type::Null: return "Null";
    case Type::Boolean: return "Boolean";
    case Type::Byte: return "Byte";
    case Type::Integer: return "Integer";
    case Type::Long: return "Long";
    case Type::Single: return "Single";
    case Type::Double: return "Double";
    case Type::Currency: return "Currency";
    case Type::Date: return "Date";
    case Type::String: return "String";
    case Type::Binary: return "Binary";
  }
  // Reached only for a Type value that matches none of the enumerators above, such as one cast
  // from an integer.
  return "?";
}

Value Value::single(double d) {
  Value v;
  v.type_ = Type::Single;
  // The round trip through float rounds to single precision: 0.1 is stored as
  // 0.100000001490116..., so number() and == see the rounded value.
  v.d_ = static_cast<double>(static_cast<float>(d));
  return v;
}

bool Value::is_numeric_type() const {
  switch (type_) {
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Currency: return true;
    default: return false;
  }
}

double Value::number() const {
  switch (type_) {
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    // Boolean shares integer storage, so true gives -1.0 and false gives 0.0.
    case Type::Long: return static_cast<double>(i_);
    case Type::Single:
    case Type::Double:
    case Type::Currency:
    case Type::Date: return d_;
    // Empty, Null, String and Binary give 0.
    default: return 0;
  }
}

bool Value::operator==(const Value& o) const {
  // The types must match first: Integer 5 and Long 5 compare unequal.
  if (type_ != o.type_) return false;
  switch (type_) {
    case Type::Empty:
    case Type::Null: return true;
    case Type::String:
    case Type::Binary: return s_ == o.s_;
    case Type::Single:
    case Type::Double:
    case Type::Currency:
    case Type::Date: return d_ == o.d_;
    // Boolean, Byte, Integer and Long compare their integer storage.
    default: return i_ == o.i_;
  }
}

}  // namespace mantora::jet
