// table_writer.h — fast row inserts into one table of a given shape.
//
// A TableWriter is made with the columns the caller means to fill, in the
// order it will pass the values. Columns the shape lacks (an old database has
// no numeracion, a current one no rangoNumeracionFE) are left out of the
// statement and their values skipped, so one writer serves both shapes. The
// INSERT text never changes, so the engine prepares it once and reuses it;
// run many inserts inside one transaction for speed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/database.h"
#include "jet/value.h"
#include "posdb/schema.h"

namespace mantora::posdb {

class TableWriter {
 public:
  /// Fails with std::invalid_argument when the shape has no such table.
  TableWriter(engine::Database& db, Shape shape, const std::string& table, std::vector<std::string> columns);

  /// Inserts one row: one value per column given to the constructor, in
  /// that order.
  void insert(std::initializer_list<jet::Value> values);
  void insert(const std::vector<jet::Value>& values);

  /// Whether the shape has this column (given to the constructor or not).
  bool has(const std::string& column) const;
  const std::string& table() const { return table_; }
  int64_t rows() const { return rows_; }

 private:
  template <typename It>
  void insert_range(It first, It last);

  engine::Database& db_;
  Shape shape_;
  std::string table_;
  std::string sql_;
  size_t width_ = 0;
  std::vector<bool> keep_;  // per given column: present in the shape
  std::vector<jet::Value> params_;
  int64_t rows_ = 0;
};

}  // namespace mantora::posdb
