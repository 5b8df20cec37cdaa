// lookup.cpp — name lookups in the schema data.
#include "posdb/lookup.h"

#include <cctype>

namespace mantora::posdb {

// Names of different length never match; otherwise each byte is compared after std::tolower.
bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Returns the first table of the shape's list that matches, or nullptr.
const TableDef* find_table(Shape shape, const std::string& name) {
  for (const TableDef& t : tables(shape))
    if (same_name(t.name, name)) return &t;
  return nullptr;
}

// Searches the table's columns in order; the first match wins.
const ColumnDef* find_column(const TableDef& table, const std::string& name) {
  for (const ColumnDef& c : table.columns)
    if (same_name(c.name, name)) return &c;
  return nullptr;
}

}  // namespace mantora::posdb
