// bound.h — a statement translated for SQLite, ready to prepare and run.
#pragma once

#include <string>
#include <vector>

#include "engine/catalog/types.h"
#include "engine/result.h"
#include "jet/value.h"

namespace mantora::engine {

/// One placeholder of the translated statement (SQLite parameter ?N is
/// slots[N-1]). Values are converted to `expected` before binding.
struct ParamSlot {
  jet::Type expected = jet::Type::Empty;  // Empty: bound as given
  int max_length = 0;                     // text stored into a sized column
  bool round_to_integer = false;          // stored into a whole-number column
  std::string context;                    // what it is compared with / stored into
};

struct BoundStatement {
  enum class Kind { Query, Command, SelectInto };
  Kind kind = Kind::Query;
  std::string sql;                      // the SQLite statement
  std::vector<std::string> create_sql;  // SelectInto: the CREATE TABLE (and its
                                        // auto-number's index and trigger), run first
  std::string into_table;               // SelectInto: the new table
  std::vector<ParamSlot> slots;         // by parameter number
  std::vector<int> literal_slots;       // the last slots, which take the values of literals of
                                        // the text: the literal ordinal of each
  std::vector<int> consumed_literals;   // literal ordinals whose values are written into `sql`
  int statement_parameters = 0;         // placeholders of the Access text
  std::vector<ResultColumn> columns;    // Query: visible result columns
  std::string updatable_table;          // Query over one table: its name; the
                                        // row id is then one extra last column
};

}  // namespace mantora::engine
