// table_clear.h — the two forms of a table group's clear operation
// (limpiarTabla) that keep a row behind: the rows with the lowest key, or
// the first row the table's query returns. The third form, deleting
// outright, is a plain comando.
#pragma once

#include <string>

#include "data/dao_general.h"

namespace mantora::data {

/// Keep the lowest key: runs `min_query`, which selects the table's lowest
/// key as the column `column`; when that gives a value, runs `delete_sql`,
/// which deletes every row whose key differs from its one parameter, with
/// the value bound as a parameter (never written into the text, so no
/// number format can change it). An empty table (a Null minimum) runs no
/// delete. A failure of the reading query passes to the caller; a failure
/// of the delete is reported by comando.
void keep_lowest_key(DAO_General& dao, const std::string& min_query, const std::string& column,
                     const std::string& delete_sql);

/// Keep the first row: deletes every row of `table` but the first one that
/// `query` (all columns and rows of the table, unordered) returns. When the
/// table has an auto-number column, the first row's number picks it out and
/// one statement deletes the others; otherwise the rows after the first are
/// deleted one by one through the query's updatable result set. A table with
/// one row or none keeps what it has. A failure of the query passes to the
/// caller.
void keep_first_row(DAO_General& dao, const std::string& query, const std::string& table);

}  // namespace mantora::data
