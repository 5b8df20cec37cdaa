// access_import.h — copies every table of a genuine Access file into a new
// database in our format (`mantora import-access`).
//
// The target's name decides its kind as everywhere else: .accdb encrypted
// with the point-of-sale password, any other name a plain file. Each table is
// one step: created with its columns' Access types (column_mapping.h), filled,
// given its primary key and indexes, committed. Progress goes through the Ui
// (one step per table) and a cancel is taken between tables. After the last
// table every table's row count in the target is checked against the rows
// read from the source.
//
// A target that is not complete is never left behind: the file is written
// under the working name TARGET.importando and takes the target's name only
// once complete and closed; a cancel or any failure removes it. A working
// file left by an import that was killed is removed by the next import into
// the same target (one still being written by another import is refused).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/database.h"
#include "ui/ui.h"

namespace mantora::access {

/// The import was refused or failed; the message says why. Nothing is left
/// at the target path.
class ImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ImportedTable {
  std::string name;
  int64_t rows = 0;
  int columns = 0;
  int indexes = 0;  // the primary key included
  bool primary_key = false;
};

struct ImportSummary {
  std::string source_format;  // "Jet 3 (Access 97)", ...
  bool encrypted = false;     // the target is encrypted (.accdb)
  bool cancelled = false;     // stopped between tables; no target was kept
  std::vector<ImportedTable> tables;
  /// One line per approximated column: "Table.Column: Decimal(18,4) -> DOUBLE: why".
  std::vector<std::string> approximated;
  /// What the source holds besides tables and is not copied.
  std::vector<std::string> stored_queries_not_copied;
  /// Saved queries the console reads by name, saved with its own definition.
  std::vector<std::string> stored_queries_recreated;
  std::vector<std::string> linked_tables_not_copied;
  /// Remarks that change nothing (a table header's row count that differs
  /// from the rows read, an index that could not be made).
  std::vector<std::string> notes;
  int64_t total_rows() const;
};

/// Imports `source` into the new file `target`. Throws ImportError when the
/// target exists, another import into it is running, the source cannot be read (an encrypted ACE file among
/// them: the message names what is supported), a table cannot be written or
/// a row count does not match.
ImportSummary import_access(const std::string& source, const std::string& target, ui::Ui& ui);

/// The console reads three of the point-of-sale program's saved queries by
/// name (costs, last stock counts, balances). Their Access SQL cannot be read
/// faithfully from the file, so each of them named in
/// summary.stored_queries_not_copied is saved in `db` with the console's own
/// definition once it runs on the imported tables, and moves to
/// summary.stored_queries_recreated. One that does not run stays not copied.
void recreate_console_queries(engine::Database& db, ImportSummary& summary);

}  // namespace mantora::access
