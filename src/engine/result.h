// result.h — what a query gives back: its columns and, read in full or one
// at a time, its rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jet/value.h"

namespace mantora::engine {

/// One column of a result.
struct ResultColumn {
  std::string name;
  jet::Type type = jet::Type::Empty;  // Empty: take the stored value's own type
  int size = 0;
  bool counter = false;
};

/// Rows of a query, read in full.
struct ResultSet {
  std::vector<ResultColumn> columns;
  std::vector<std::vector<jet::Value>> rows;
  /// Set when the rows come from one table and can be edited; then
  /// rowids[i] identifies rows[i].
  std::string updatable_table;
  std::vector<int64_t> rowids;
};

}  // namespace mantora::engine
