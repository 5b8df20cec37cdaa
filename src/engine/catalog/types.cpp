// types.cpp — mapping between Access type names and declared SQLite types.
#include "engine/catalog/types.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace mantora::engine {
namespace {

// Upper-cases ASCII letters; the cast to unsigned char keeps toupper defined for bytes above 127.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

ColumnType make(jet::Type t, int size = 0, bool counter = false) {
  ColumnType c;
  c.type = t;
  c.size = size;
  c.counter = counter;
  return c;
}

}  // namespace

// A counter that is the row key is written INTEGER, so that with PRIMARY KEY it becomes the rowid;
// a keyless counter is written COUNTER. A String of size 0 is a memo (LONGTEXT), and any type not
// listed falls back to DOUBLE.
std::string ColumnType::declared() const {
  using jet::Type;
  if (counter) return key ? "INTEGER" : "COUNTER";
  switch (type) {
    case Type::String: return size > 0 ? "VARCHAR(" + std::to_string(size) + ")" : "LONGTEXT";
    case Type::Byte: return "BYTE";
    case Type::Integer: return "SMALLINT";
    case Type::Long: return "LONG";
    case Type::Single: return "SINGLE";
    case Type::Double: return "DOUBLE";
    case Type::Currency: return "CURRENCY";
    case Type::Date: return "DATETIME";
    case Type::Boolean: return "YESNO";
    case Type::Binary: return "LONGBINARY";
    default: return "DOUBLE";
  }
}

// Types not listed take their name from jet::type_name.
std::string ColumnType::access_name() const {
  using jet::Type;
  if (counter) return "AutoNumber";
  switch (type) {
    case Type::String: return size > 0 ? "Text(" + std::to_string(size) + ")" : "Memo";
    case Type::Byte: return "Byte";
    case Type::Integer: return "Integer";
    case Type::Long: return "Long";
    case Type::Single: return "Single";
    case Type::Double: return "Double";
    case Type::Currency: return "Currency";
    case Type::Date: return "Date/Time";
    case Type::Boolean: return "Yes/No";
    case Type::Binary: return "OLE Object";
    default: return jet::type_name(type);
  }
}

// Expects the name already upper-cased. A text size is clamped to 1..255 and is 255 without an
// argument: VARCHAR(300) gives Text(255), VARCHAR(0) gives Text(1), TEXT gives Text(255). INTEGER
// means a 32-bit Long, and the COUNTER names give a counter that is also the row key.
std::optional<ColumnType> type_from_ddl(const std::string& n, const std::vector<int>& args) {
  using jet::Type;
  auto text_size = [&](int dflt) { return args.empty() ? dflt : std::clamp(args[0], 1, 255); };
  if (n == "TEXT" || n == "VARCHAR" || n == "CHAR" || n == "CHARACTER" || n == "STRING" || n == "ALPHANUMERIC" ||
      n == "NVARCHAR" || n == "NCHAR")
    return make(Type::String, text_size(255));
  // Size 0 marks a memo, which has no length limit.
  if (n == "MEMO" || n == "LONGTEXT" || n == "LONGCHAR" || n == "NOTE" || n == "NTEXT") return make(Type::String, 0);
  if (n == "BYTE" || n == "TINYINT" || n == "INTEGER1") return make(Type::Byte);
  if (n == "SMALLINT" || n == "SHORT" || n == "INTEGER2") return make(Type::Integer);
  if (n == "INTEGER" || n == "INT" || n == "LONG" || n == "INTEGER4") return make(Type::Long);
  if (n == "COUNTER" || n == "AUTOINCREMENT" || n == "IDENTITY") return make(Type::Long, 0, true);
  if (n == "SINGLE" || n == "REAL" || n == "FLOAT4" || n == "IEEESINGLE") return make(Type::Single);
  if (n == "DOUBLE" || n == "FLOAT" || n == "FLOAT8" || n == "IEEEDOUBLE" || n == "NUMBER" || n == "NUMERIC" ||
      n == "DECIMAL")
    return make(Type::Double);
  if (n == "CURRENCY" || n == "MONEY") return make(Type::Currency);
  if (n == "DATETIME" || n == "DATE" || n == "TIME" || n == "TIMESTAMP") return make(Type::Date);
  if (n == "YESNO" || n == "BIT" || n == "LOGICAL" || n == "LOGICAL1" || n == "BOOLEAN") return make(Type::Boolean);
  if (n == "LONGBINARY" || n == "OLEOBJECT" || n == "GENERAL" || n == "IMAGE" || n == "BINARY" || n == "VARBINARY" ||
      n == "BLOB")
    return make(Type::Binary);
  return std::nullopt;
}

// The order of the checks matters. An INTEGER rowid key is the auto-number, and a COUNTER that is
// not the rowid is the keyless one. Otherwise the name before '(' and its first numeric argument
// go through type_from_ddl: "VARCHAR(50)" gives Text(50); "DECIMAL(10,2)" keeps only 10 and gives
// Double.
ColumnType type_from_declared(const std::string& declared, bool rowid_key) {
  std::string d = upper(declared);
  if (rowid_key && d == "INTEGER") return make(jet::Type::Long, 0, true);
  if (d == "COUNTER" && !rowid_key) {
    ColumnType keyless = make(jet::Type::Long, 0, true);
    keyless.key = false;
    return keyless;
  }
  std::string name = d;
  std::vector<int> args;
  size_t paren = d.find('(');
  if (paren != std::string::npos) {
    name = d.substr(0, paren);
    // atoi reads only the first argument; any later argument is ignored.
    args.push_back(std::atoi(d.c_str() + paren + 1));
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (auto t = type_from_ddl(name, args)) return *t;
  // A file written by another program: fall back on SQLite's affinity rules.
  if (d.find("INT") != std::string::npos) return make(jet::Type::Long);
  if (d.find("CHAR") != std::string::npos || d.find("CLOB") != std::string::npos || d.find("TEXT") != std::string::npos)
    return make(jet::Type::String, 0);
  if (d.find("BLOB") != std::string::npos) return make(jet::Type::Binary);
  return make(jet::Type::Double);
}

}  // namespace mantora::engine
