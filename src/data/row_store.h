// row_store.h — the rows of a client-side Recordset, held compactly.
//
// A jet::Value takes 56 bytes before its text's own allocation, so a ledger
// row of 36 columns held as values costs over 2 KB. Here each row is encoded
// into large shared blocks: a type byte per value, then a variable-length
// whole number, 8 bytes for a floating-point number or date, or the length
// and bytes of a text. Rows are decoded when they are looked at. Blocks are
// never moved, so a growing store does not need twice its size while it
// grows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "jet/value.h"

namespace mantora::data {

class RowStore {
 public:
  /// Number of rows held.
  size_t size() const { return where_.size(); }
  bool empty() const { return where_.empty(); }
  /// Adds a row at the end.
  void append(const std::vector<jet::Value>& row);
  /// Replaces row `index` with `row` (the old bytes are not reused).
  void replace(size_t index, const std::vector<jet::Value>& row);
  /// Decodes row `index` into `out` (resized to the row's width).
  void read(size_t index, std::vector<jet::Value>& out) const;

 private:
  static constexpr size_t kBlockSize = size_t{1} << 20;

  struct Block {
    std::unique_ptr<char[]> data;
    size_t capacity = 0;
    size_t used = 0;
  };
  struct Place {
    uint32_t block;
    uint32_t offset;
  };

  Place store(const std::vector<jet::Value>& row);

  std::vector<Block> blocks_;
  std::vector<Place> where_;
  std::string scratch_;  // the row being encoded
};

}  // namespace mantora::data
