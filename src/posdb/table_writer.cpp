// table_writer.cpp — the cached parameterised INSERT of one table.
#include "posdb/table_writer.h"

#include <stdexcept>

#include "posdb/lookup.h"

namespace mantora::posdb {

// Builds the INSERT text once from the columns that the shape's table has, and records in keep_
// which of the given positions survive. For example, columns {a, b, c}, where the shape lacks b,
// give "INSERT INTO [T] ([a], [c]) VALUES (?, ?)" and keep_ = {true, false, true}.
TableWriter::TableWriter(engine::Database& db, Shape shape, const std::string& table, std::vector<std::string> columns)
    : db_(db), shape_(shape), width_(columns.size()) {
  const TableDef* def = find_table(shape, table);
  if (!def) throw std::invalid_argument("no table '" + table + "' in this shape");
  // The statement uses the name from the table's definition rather than the caller's string.
  table_ = def->name;
  std::string names, marks;
  for (const std::string& c : columns) {
    bool present = find_column(*def, c) != nullptr;
    keep_.push_back(present);
    if (!present) continue;
    names += (names.empty() ? "" : ", ") + ("[" + c + "]");
    marks += marks.empty() ? "?" : ", ?";
  }
  sql_ = "INSERT INTO [" + table_ + "] (" + names + ") VALUES (" + marks + ")";
  params_.reserve(columns.size());
}

// Looks the definition up again on each call, so it answers for any column, not only those given
// to the constructor.
bool TableWriter::has(const std::string& column) const {
  const TableDef* def = find_table(shape_, table_);
  return def && find_column(*def, column);
}

template <typename It>
void TableWriter::insert_range(It first, It last) {
  // The count is checked against every column given to the constructor, kept or not, because keep_
  // is indexed by that position.
  if (static_cast<size_t>(last - first) != width_)
    throw std::invalid_argument("wrong number of values for a row of " + table_);
  // params_ is reused from row to row, so its reserved capacity survives between inserts.
  params_.clear();
  size_t i = 0;
  for (It it = first; it != last; ++it, ++i)
    if (keep_[i]) params_.push_back(*it);
  db_.execute(sql_, params_);
  ++rows_;
}

void TableWriter::insert(std::initializer_list<jet::Value> values) { insert_range(values.begin(), values.end()); }
void TableWriter::insert(const std::vector<jet::Value>& values) { insert_range(values.begin(), values.end()); }

}  // namespace mantora::posdb
