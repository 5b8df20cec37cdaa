// schema.h — the reference point-of-sale database, as data.
//
// The console works on a database it does not own: the point-of-sale
// program's. This module describes that database in two shapes so that tests,
// fixtures and tools can build one without an Access file at hand:
//
//   Shape::Current — the database as the current point-of-sale version has it,
//                    which is also what the console's schema upgrade leaves
//                    behind (module switch column, summary area and category,
//                    the 72 upgrade steps, the tables they create).
//   Shape::Old     — the same database before that upgrade: the columns the
//                    upgrade adds are missing, the columns it retypes have
//                    their earlier type, the columns it drops are still there,
//                    the tables it creates do not exist.
//
// Contract:
// - Column order is the table's physical order. It matters: whole-table
//   uploads send the columns in this order, and "INSERT INTO t SELECT *" pairs
//   columns by position.
// - ColumnDef::type is Access DDL as the engine accepts it: "VARCHAR(n)",
//   "MEMO", "BYTE", "SMALLINT" (16-bit), "LONG" (32-bit), "COUNTER" (auto-number
//   primary key), "AUTOINCREMENT" (an auto-number that is no key, as a
//   make-table query leaves it), "SINGLE", "DOUBLE", "CURRENCY", "DATETIME",
//   "YESNO", "LONGBINARY". No column carries a default.
// - TableDef::primary_key is set only for keys that are not a COUNTER column;
//   a COUNTER column is the table's key by itself.
// - Index names follow idx_<table>_<columns> in lower case, blanks and hyphens
//   turned into underscores, so they are unique across the database.
// - Names are compared without regard to letter case, as Access does.
// - Work tables that operations create and drop within one run (AUX, nTerceros,
//   nRvent, nMovInv, rMovInv) and tables created only by an optional button
//   (marfil) are in neither shape.
// - stored_queries() are the saved queries the console reads by name; their
//   SQL is plain Access SQL, parameters written as [name] and listed in order.
// The returned references stay valid for the life of the program.
#pragma once

#include <string>
#include <vector>

namespace mantora::posdb {

struct ColumnDef {
  std::string name;
  std::string type;
};

struct IndexDef {
  std::string name;
  std::vector<std::string> columns;
  bool unique = false;
};

struct TableDef {
  std::string name;
  std::vector<ColumnDef> columns;
  std::vector<IndexDef> indexes;
  std::vector<std::string> primary_key;  // only for keys that are not COUNTER
};

struct StoredQuery {
  std::string name;
  std::vector<std::string> parameters;  // parameter names, in order
  std::string sql;                      // Access SQL; parameters appear as [name]
};

enum class Shape { Old, Current };

const std::vector<TableDef>& tables(Shape shape);
const std::vector<StoredQuery>& stored_queries();

}  // namespace mantora::posdb
