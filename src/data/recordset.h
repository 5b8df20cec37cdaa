// recordset.h — a client-side result set, as ADO's Recordset with a client
// cursor behaves.
//
// The statement is checked when the Recordset is opened (a missing table or
// column fails then); its rows are read the first time they are looked at,
// so opening a table only to add a row never reads the table. After
// opening, the cursor stands on the first row; an empty set is at BOF and
// EOF at once. Rows are held compactly (row_store.h) and decoded one at a
// time as the cursor reaches them. Editable sets (SELECT * over one table, or a table name
// alone) accept add_new / set_field / update / remove; moving away from a
// row with pending changes saves them first, as ADO does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/row_store.h"
#include "data/variant.h"
#include "engine/database.h"

namespace mantora::data {

class Recordset {
 public:
  /// Runs the write of one row the set adds, changes or deletes: the
  /// owner's chance to open the transaction the edit belongs to and to count
  /// it. Empty: the write runs as it is.
  using WriteGuard = std::function<void(const std::function<void()>& write)>;
  Recordset(engine::Database& db, std::string sql, std::vector<jet::Value> params, WriteGuard write_guard = {});

  bool eof();
  bool bof();
  long record_count();
  void move_first();
  void move_next();
  void move_previous();
  void move_last();

  int field_count() const { return static_cast<int>(shape_.columns.size()); }
  std::string field_name(int i) const { return shape_.columns.at(i).name; }
  /// Declared type of a column (Empty when the engine does not know it).
  jet::Type field_type(int i) const { return shape_.columns.at(i).type; }
  /// The value of a field of the current row, by name (any letter case) or
  /// index. Throws EngineError at BOF/EOF or for an unknown name.
  Variant field(const std::string& name);
  Variant field(int index);
  /// The values of the current row as read (pending edits not included),
  /// valid until the cursor moves: for walks over many rows that read every
  /// column without copying each. Throws EngineError at BOF/EOF.
  const std::vector<jet::Value>& values();
  /// True when the set has a column of that name.
  bool has_field(const std::string& name) const;

  bool updatable() const { return !shape_.updatable_table.empty(); }
  void add_new();
  void set_field(const std::string& name, const Variant& value);
  void update();
  void remove();
  void close();

 private:
  void load();
  void flush();
  void guarded(const std::function<void()>& write);
  int column_index(const std::string& name) const;
  void require_current() const;
  void require_updatable(const char* what) const;
  /// A value as its column keeps it (a Yes/No field never holds Null).
  jet::Value as_stored(int column, const jet::Value& v) const;
  /// The values of the current row (decoded once per row).
  const std::vector<jet::Value>& current_row();

  engine::Database& db_;
  WriteGuard write_guard_;
  std::string sql_;
  std::vector<jet::Value> params_;
  engine::ResultSet shape_;      // columns and editability (its rows stay empty)
  RowStore rows_;                // once loaded
  std::vector<int64_t> rowids_;  // editable sets: the row id of each row
  std::vector<jet::Value> current_;
  long current_index_ = -1;  // the row decoded into current_, -1 for none
  bool loaded_ = false;
  long pos_ = 0;  // -1 = BOF, size = EOF
  bool adding_ = false;
  std::vector<std::pair<std::string, jet::Value>> pending_;
  std::vector<bool> deleted_;
  bool closed_ = false;
};

}  // namespace mantora::data
