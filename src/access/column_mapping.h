// column_mapping.h — how each Access column type becomes a column of our
// format, and which of them can only be approximated.
//
//   Access (libmdb code)        ours               value
//   Yes/No (BOOL)               YESNO              True -1 / False 0, never Null
//   Byte (BYTE)                 BYTE               exact
//   Integer (INT)               SMALLINT           exact
//   Long Integer (LONGINT)      LONG               exact
//   AutoNumber (LONGINT, auto)  COUNTER            exact (numbers kept)
//   Currency (MONEY)            CURRENCY           to four decimals
//   Single (FLOAT)              SINGLE             exact
//   Double (DOUBLE)             DOUBLE             exact
//   Date/Time (DATETIME)        DATETIME           exact day count (any year
//                                                  Access stores, time-only too)
//   Text(n) (TEXT)              VARCHAR(n)         exact
//   Memo (MEMO)                 LONGTEXT           exact
//   OLE Object (OLE)            LONGBINARY         exact bytes
//   Binary(n) (BINARY)          LONGBINARY         exact bytes; approximated:
//                                                  the fixed size is not kept
//   Replication ID (REPID)      VARCHAR(38)        approximated: its text form
//                                                  "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}"
//   Decimal(p,s) (NUMERIC)      DOUBLE             approximated: nearest double
//   Attachment / multi-value    LONG               approximated: the internal
//   (COMPLEX, ACE only)                            id only, not the attached data
#pragma once

#include <optional>
#include <string>

#include "engine/catalog/types.h"

namespace mantora::access {

/// What libmdb says about one column.
struct MdbColumnFacts {
  int mdb_type = 0;   // libmdb's type code (MDB_TEXT, ...)
  int size = 0;       // bytes as stored (Text: characters in Jet 3, twice that in Jet 4 and ACE)
  bool jet3 = false;  // the file is a Jet 3 (Access 97) file
  bool auto_number = false;
  int precision = 0;  // Decimal only
  int scale = 0;      // Decimal only
};

/// Our column for an Access column.
struct ColumnMapping {
  std::string access_type;    // the Access name: "Text(40)", "Currency", "AutoNumber", ...
  engine::ColumnType type;    // the column in our format
  std::string ddl_type;       // its type in our CREATE TABLE ("VARCHAR(40)", "COUNTER", ...)
  std::string approximation;  // why the value is not kept exactly; empty when it is
};

/// The mapping of one column; nullopt for a type code libmdb does not know.
std::optional<ColumnMapping> map_column(const MdbColumnFacts& facts);

}  // namespace mantora::access
