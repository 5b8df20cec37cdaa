// scope.h — what names mean inside one SELECT (or UPDATE/DELETE) while it
// is being bound: its FROM tables with their columns, the enclosing scope
// for correlated subqueries, and the parameters of an inlined stored query.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/catalog/types.h"
#include "jet/value.h"

namespace mantora::engine {

struct ScopeColumn {
  std::string name;
  ColumnType type;
  bool typed = true;           // false: an expression column whose type is unknown
  bool jet_collation = false;  // a table column declared COLLATE JET
};

struct ScopeTable {
  std::string ref_name;   // how the statement names it (alias, else table name)
  std::string sql_alias;  // quoted name used in the SQLite text
  std::vector<ScopeColumn> columns;
};

/// A translated expression: its SQLite text and what the binder knows of it.
struct Typed {
  std::string sql;
  jet::Type type = jet::Type::Empty;  // Empty: unknown (parameter, NULL, mixed)
  int size = 0;                       // text: the column's size when known
  bool counter = false;               // a bare auto-number column
  bool condition = false;             // SQLite truth value 1/0, not a -1/0 value
  bool aggregate = false;             // contains an aggregate call
  bool is_literal = false;
  jet::Value literal;               // when is_literal
  int literal_ordinal = -1;         // a literal taken out of the text: its ordinal
  int hidden_slot = -1;             // ... and its hidden placeholder
  int slot = -1;                    // when a bare placeholder
  bool jet_collation = false;       // a bare column declared COLLATE JET
  std::string column;               // when a bare column: its name
  std::string qualifier;            // when a bare column: its table's ref name
  std::string whole_number_column;  // CSTR of a bare Byte, Integer or Long column: that column's SQL
};

struct SelectOutput {
  Typed value;
  std::string name;
};

struct Scope {
  std::vector<ScopeTable> tables;
  const Scope* outer = nullptr;
  const std::map<std::string, int>* stored_parameters = nullptr;  // NAME -> slot
  const std::vector<SelectOutput>* outputs = nullptr;             // for ORDER BY aliases
};

}  // namespace mantora::engine
