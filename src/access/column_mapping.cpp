// column_mapping.cpp — Access column types to our column types.
#include "access/column_mapping.h"

#include <algorithm>

namespace mantora::access {
namespace {

// libmdb's type codes (mdbtools.h), repeated here so that this mapping and
// its tests need no libmdb header.
enum MdbType {
  // Codes not listed here fall to map_column's default case and give nullopt.
  kBool = 0x01,
  kByte = 0x02,
  kInt = 0x03,
  kLongInt = 0x04,
  kMoney = 0x05,
  kFloat = 0x06,
  kDouble = 0x07,
  kDateTime = 0x08,
  kBinary = 0x09,
  kText = 0x0a,
  kOle = 0x0b,
  kMemo = 0x0c,
  kRepId = 0x0f,
  kNumeric = 0x10,
  kComplex = 0x12,
};

// ddl_type is taken from the engine type's declared form, so CREATE TABLE matches `type` unless a
// case overwrites it, as AutoNumber does.
ColumnMapping plain(std::string access_type, jet::Type type, int size = 0) {
  ColumnMapping m;
  m.access_type = std::move(access_type);
  m.type.type = type;
  m.type.size = size;
  m.ddl_type = m.type.declared();
  return m;
}

}  // namespace

std::optional<ColumnMapping> map_column(const MdbColumnFacts& f) {
  using jet::Type;
  switch (f.mdb_type) {
    case kBool: return plain("Yes/No", Type::Boolean);
    case kByte: return plain("Byte", Type::Byte);
    case kInt: return plain("Integer", Type::Integer);
    case kLongInt: {
      if (!f.auto_number) return plain("Long Integer", Type::Long);
      ColumnMapping m = plain("AutoNumber", Type::Long);
      m.type.counter = true;
      // COUNTER replaces the declared LONG so the created column numbers itself; the counter flag
      // marks the same in `type`.
      m.ddl_type = "COUNTER";
      return m;
    }
    case kMoney: return plain("Currency", Type::Currency);
    case kFloat: return plain("Single", Type::Single);
    case kDouble: return plain("Double", Type::Double);
    case kDateTime: return plain("Date/Time", Type::Date);
    case kText: {
      // Jet 4 and ACE store text as UCS-2: two bytes a character.
      int characters = f.jet3 ? f.size : f.size / 2;
      // Size 0 becomes 1, and a 600-byte Jet 4 column (300 characters) becomes 255.
      characters = std::clamp(characters, 1, 255);
      return plain("Text(" + std::to_string(characters) + ")", Type::String, characters);
    }
    // Size 0 is what sets Memo apart from Text(n); both are String.
    case kMemo: return plain("Memo", Type::String, 0);
    case kOle: return plain("OLE Object", Type::Binary);
    case kBinary: {
      // The byte size appears only in the Access name, not in the column type.
      ColumnMapping m = plain("Binary(" + std::to_string(f.size) + ")", Type::Binary);
      m.approximation = "fixed-size binary kept as long binary (its size is not kept)";
      return m;
    }
    case kRepId: {
      // 38 characters fit the braced text form: 32 hex digits, four dashes and two braces.
      ColumnMapping m = plain("Replication ID", Type::String, 38);
      m.approximation = "replication id kept as its text form {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
      return m;
    }
    case kNumeric: {
      ColumnMapping m =
          plain("Decimal(" + std::to_string(f.precision) + "," + std::to_string(f.scale) + ")", Type::Double);
      m.approximation = "decimal kept as a double (15 significant digits)";
      return m;
    }
    case kComplex: {
      ColumnMapping m = plain("Attachment/multi-value", Type::Long);
      m.approximation = "attachment or multi-value field: only its internal id is kept, not its contents";
      return m;
    }
    // describe reports this nullopt as a ReadError for the column's table.
    default: return std::nullopt;
  }
}

}  // namespace mantora::access
