// access_file.h — a genuine Microsoft Access file (Jet 3 or Jet 4 .mdb,
// ACE .accdb) opened for reading through libmdb (Debian's mdbtools-dev).
//
// Only this folder knows libmdb: the engine and everything above it see
// table descriptions and jet::Values. The file is never written.
//
// Values come out as the Access engine holds them: dates as the stored day
// count (any year Access stores, time-only values with day 0), currency as
// the stored count of ten-thousandths, Yes/No as True/False (never Null),
// empty text apart from Null. See column_mapping.h for every type.
//
// Not thread-safe; one AccessFile per thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "access/column_mapping.h"
#include "jet/value.h"

namespace mantora::access {

/// The source cannot be read; the message says why in the technician's terms.
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourceColumn {
  std::string name;
  ColumnMapping mapping;
};

struct SourceIndex {
  std::string name;
  bool primary_key = false;
  bool unique = false;
  std::vector<int> columns;  // positions in SourceTable::columns
};

struct SourceTable {
  std::string name;
  std::vector<SourceColumn> columns;
  std::vector<SourceIndex> indexes;  // the primary key among them
  int64_t header_rows = 0;           // the row count the table's header gives
};

class AccessFile {
 public:
  /// Opens `path` for reading. Throws ReadError when the file cannot be
  /// read, is no Access file, or is an ACE file libmdb cannot decrypt.
  static std::unique_ptr<AccessFile> open(const std::string& path);
  ~AccessFile();
  AccessFile(const AccessFile&) = delete;
  AccessFile& operator=(const AccessFile&) = delete;

  /// "Jet 3 (Access 97)", "Jet 4 (Access 2000-2003)", "ACE (Access 2007)", ...
  std::string format() const;
  /// The user tables (no system or linked tables), in the file's order.
  std::vector<std::string> table_names() const;
  /// The objects that are not copied: stored queries (libmdb gives no
  /// faithful text for them) and links to tables of other files.
  enum class ObjectKind { StoredQuery, LinkedTable };
  std::vector<std::string> object_names(ObjectKind kind) const;
  /// Columns, indexes and primary key of a table. Throws ReadError for a
  /// table that cannot be read or a column of a type libmdb does not know.
  SourceTable describe(const std::string& table) const;
  /// Reads every row of the table, in the file's order, handing each to
  /// `on_row` (values in the order of describe's columns, valid during the
  /// call). Returns the number of rows read. Throws ReadError.
  int64_t read_rows(const SourceTable& table, const std::function<void(const std::vector<jet::Value>&)>& on_row);

  /// Largest Text or Memo value read (bytes); a longer one fails the read
  /// rather than being cut. OLE values have no limit.
  static constexpr size_t kMaxValueBytes = 8u << 20;

  struct Impl;

 private:
  explicit AccessFile(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace mantora::access
