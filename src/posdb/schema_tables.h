// schema_tables.h — how the table groups describe both shapes at once.
//
// Each table is written once, with every column it has in either shape and the
// type it has in each. A column with an empty type in one shape is absent from
// that shape. tables(Shape) (schema.cpp) filters these into TableDefs, so the
// two shapes cannot drift apart in column order.
#pragma once

#include <string>
#include <vector>

namespace mantora::posdb::detail {

struct ColumnPlan {
  std::string name;
  std::string old_type;      // empty: the column is not there before the upgrade
  std::string current_type;  // empty: the upgrade drops it
};

// A column the same in both shapes.
inline ColumnPlan col(std::string name, std::string type) { return {std::move(name), type, type}; }
// A column the upgrade adds.
inline ColumnPlan added(std::string name, std::string type) { return {std::move(name), "", std::move(type)}; }
// A column the upgrade drops.
inline ColumnPlan dropped(std::string name, std::string type) { return {std::move(name), std::move(type), ""}; }
// A column the upgrade retypes.
inline ColumnPlan retyped(std::string name, std::string old_type, std::string current_type) {
  return {std::move(name), std::move(old_type), std::move(current_type)};
}

struct IndexPlan {
  std::vector<std::string> columns;
  bool unique = false;
};

struct TablePlan {
  std::string name;
  bool in_old = true;  // false: the upgrade creates the table
  bool in_current = true;
  std::vector<ColumnPlan> columns;
  std::vector<IndexPlan> indexes;        // emitted in a shape only where all columns exist
  std::vector<std::string> primary_key;  // non-COUNTER keys only
};

// The groups, each in the order its tables are listed.
std::vector<TablePlan> ledger_tables();     // schema_ledger.cpp
std::vector<TablePlan> inventory_tables();  // schema_inventory.cpp
std::vector<TablePlan> system_tables();     // schema_system.cpp

}  // namespace mantora::posdb::detail
