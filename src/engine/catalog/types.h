// types.h — Access column types and their declared form in the database file.
//
// Each column keeps its Access type as its declared SQLite type, chosen so
// that SQLite's own type affinity matches how Access stores the value:
//   VARCHAR(n) / LONGTEXT        text (n characters at most; LONGTEXT = memo)
//   BYTE SMALLINT LONG           whole numbers (8, 16, 32 bits)
//   SINGLE DOUBLE CURRENCY       numbers
//   DATETIME                     Access date (REAL day count)
//   YESNO                        -1 / 0
//   LONGBINARY                   bytes
//   INTEGER PRIMARY KEY AUTOINCREMENT   the auto-number (COUNTER) key
//   COUNTER                      an auto-number that is no key (a table made
//                                by SELECT ... INTO): numbered by a trigger,
//                                repeated numbers allowed
// Text columns are declared COLLATE JET (case- and accent-insensitive).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "jet/value.h"

namespace mantora::engine {

struct ColumnType {
  jet::Type type = jet::Type::String;  // String for text and memo
  int size = 0;                        // text: maximum characters; 0 = memo
  bool counter = false;                // auto-number
  bool key = true;                     // counter: it is the table's row key

  bool is_text() const { return type == jet::Type::String; }
  /// Declared type to write in SQLite DDL (without collation or key).
  std::string declared() const;
  /// The Access name shown to people: "Text(50)", "Long", "AutoNumber", ...
  std::string access_name() const;
};

/// Type of an Access DDL type name with its arguments ("VARCHAR", {50});
/// nullopt for a name Access does not know.
std::optional<ColumnType> type_from_ddl(const std::string& upper_name, const std::vector<int>& args);
/// Type of a declared SQLite column type read back from a file; `rowid_key`
/// is true for the INTEGER PRIMARY KEY column.
ColumnType type_from_declared(const std::string& declared, bool rowid_key);

}  // namespace mantora::engine
