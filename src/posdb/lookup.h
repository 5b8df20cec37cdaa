// lookup.h — finding tables and columns of a shape by name, without regard
// to letter case, as Access compares names.
#pragma once

#include <string>

#include "posdb/schema.h"

namespace mantora::posdb {

bool same_name(const std::string& a, const std::string& b);
/// The table of `shape` named `name`, or nullptr.
const TableDef* find_table(Shape shape, const std::string& name);
/// The column of `table` named `name`, or nullptr.
const ColumnDef* find_column(const TableDef& table, const std::string& name);

}  // namespace mantora::posdb
