// recordset.cpp — the client-side Recordset.
#include "data/recordset.h"

#include "engine/error.h"
#include "jet/text.h"

namespace mantora::data {

using engine::EngineError;

Recordset::Recordset(engine::Database& db, std::string sql, std::vector<jet::Value> params, WriteGuard write_guard)
    : db_(db), write_guard_(std::move(write_guard)), sql_(std::move(sql)), params_(std::move(params)) {
  // Only the shape is described when the set is made; the query's rows are read at the first call
  // that needs them (load).
  shape_ = db_.describe(sql_, params_);
}

void Recordset::load() {
  if (loaded_) return;
  // Row ids are kept only for an updatable set; flush and remove index them by the same position
  // as the rows, so both stores grow together.
  const bool editable = updatable();
  // Read into new stores, so that a read that fails half-way leaves nothing.
  RowStore rows;
  std::vector<int64_t> rowids;
  db_.query_each(
      sql_, params_, [](const engine::ResultSet&) {},
      [&](const std::vector<jet::Value>& row, int64_t rowid) {
        rows.append(row);
        if (editable) rowids.push_back(rowid);
      });
  rows_ = std::move(rows);
  rowids_ = std::move(rowids);
  // Setting current_index_ to -1 makes current_row read again from the new store instead of the
  // cache.
  current_index_ = -1;
  deleted_.assign(rows_.size(), false);
  loaded_ = true;
  pos_ = 0;
}

const std::vector<jet::Value>& Recordset::current_row() {
  // One decoded row is cached by position, so repeated field reads at one position read the store
  // once; any change to a stored row must reset current_index_.
  if (current_index_ != pos_) {
    rows_.read(static_cast<size_t>(pos_), current_);
    current_index_ = pos_;
  }
  return current_;
}

bool Recordset::eof() {
  load();
  return pos_ >= static_cast<long>(rows_.size());
}

bool Recordset::bof() {
  load();
  // An empty set is at bof even at position 0, so eof and bof are then both true.
  return pos_ < 0 || rows_.empty();
}

long Recordset::record_count() {
  load();
  return static_cast<long>(rows_.size());
}

void Recordset::move_first() {
  flush();
  load();
  pos_ = 0;
}
void Recordset::move_last() {
  flush();
  load();
  pos_ = static_cast<long>(rows_.size()) - 1;
}
void Recordset::move_next() {
  flush();
  load();
  // The cursor may stand one past either end. With 3 rows, move_next from position 2 reaches 3
  // (eof), and a second call throws 3021.
  if (pos_ >= static_cast<long>(rows_.size()))
    throw EngineError(3021, "Either BOF or EOF is True, or the current record has been deleted");
  ++pos_;
}
void Recordset::move_previous() {
  flush();
  load();
  if (pos_ < 0) throw EngineError(3021, "Either BOF or EOF is True, or the current record has been deleted");
  --pos_;
}

int Recordset::column_index(const std::string& name) const {
  // Names compare through jet::name_key, and the first column whose key matches wins.
  std::string key = jet::name_key(name);
  for (size_t i = 0; i < shape_.columns.size(); ++i)
    if (jet::name_key(shape_.columns[i].name) == key) return static_cast<int>(i);
  return -1;
}

bool Recordset::has_field(const std::string& name) const { return column_index(name) >= 0; }

void Recordset::require_current() const {
  // Deleted rows stay in the store, only flagged, so the positions of the other rows do not shift.
  if (pos_ < 0 || pos_ >= static_cast<long>(rows_.size()) || deleted_[pos_])
    throw EngineError(3021, "Either BOF or EOF is True, or the current record has been deleted");
}

Variant Recordset::field(int index) {
  load();
  if (index < 0 || index >= field_count())
    throw EngineError(3265, "Item not found in this collection: field " + std::to_string(index));
  // Unsaved edits come before the stored row: a pending value for the column is returned first,
  // and while adding, a column not yet set reads Null without needing a current row.
  if (adding_ || !pending_.empty()) {
    for (const auto& [n, v] : pending_)
      if (jet::name_key(n) == jet::name_key(field_name(index))) return Variant::field(v);
    if (adding_) return Variant::field(jet::Value::null());
  }
  require_current();
  return Variant::field(current_row()[index]);
}

const std::vector<jet::Value>& Recordset::values() {
  load();
  require_current();
  return current_row();
}

Variant Recordset::field(const std::string& name) {
  int i = column_index(name);
  if (i < 0) throw EngineError(3265, "Item not found in this collection: the set has no field '" + name + "'");
  return field(i);
}

void Recordset::require_updatable(const char* what) const {
  if (closed_) throw EngineError(3704, "Operation is not allowed when the object is closed");
  if (!updatable())
    throw EngineError(engine::errc::kNotUpdatable, std::string("Cannot ") + what + ": the result set is read-only");
}

void Recordset::add_new() {
  require_updatable("add a row");
  flush();
  adding_ = true;
  pending_.clear();
}

void Recordset::set_field(const std::string& name, const Variant& value) {
  require_updatable("change a field");
  int i = column_index(name);
  if (i < 0) throw EngineError(3265, "Item not found in this collection: the set has no field '" + name + "'");
  if (!adding_) {
    load();
    require_current();
  }
  for (auto& [n, v] : pending_) {
    if (jet::name_key(n) == jet::name_key(name)) {
      v = value.value();
      return;
    }
  }
  pending_.emplace_back(shape_.columns[i].name, value.value());
}

void Recordset::update() {
  require_updatable("save a row");
  flush();
}

jet::Value Recordset::as_stored(int column, const jet::Value& v) const {
  // Keeps the local copy matching the file: a Yes/No column given no value holds False once
  // stored.
  if (v.is_nothing() && field_type(column) == jet::Type::Boolean) return jet::Value::boolean(false);
  return v;
}

void Recordset::guarded(const std::function<void()>& write) {
  // With no guard the write runs bare; the guard from DAO_General::Query begins the step's
  // transaction first and tells the observer.
  if (write_guard_) write_guard_(write);
  else write();
}

// Saves the pending new row or changes of the current row.
void Recordset::flush() {
  if (adding_) {
    int64_t rowid = 0;
    // The insert runs before adding_ is cleared, so a failed insert throws with adding_ and
    // pending_ still set.
    guarded([&] { rowid = db_.insert_row(shape_.updatable_table, pending_); });
    adding_ = false;
    // A set not yet loaded keeps nothing locally (its later load reads the new row); a loaded set
    // appends the row and makes it current.
    if (loaded_) {
      std::vector<jet::Value> row(shape_.columns.size(), jet::Value::null());
      // A Yes/No field left out was stored as False.
      for (size_t i = 0; i < row.size(); ++i)
        if (shape_.columns[i].type == jet::Type::Boolean) row[i] = jet::Value::boolean(false);
      for (const auto& [n, v] : pending_) row[column_index(n)] = as_stored(column_index(n), v);
      rows_.append(row);
      rowids_.push_back(rowid);
      deleted_.push_back(false);
      pos_ = static_cast<long>(rows_.size()) - 1;
    }
    pending_.clear();
    return;
  }
  if (pending_.empty()) return;
  require_current();
  // The update targets the row id captured at load, then merges the changes into a copy of the
  // current row.
  guarded([&] { db_.update_row(shape_.updatable_table, rowids_[pos_], pending_); });
  std::vector<jet::Value> row = current_row();
  for (const auto& [n, v] : pending_) row[column_index(n)] = as_stored(column_index(n), v);
  rows_.replace(static_cast<size_t>(pos_), row);
  current_index_ = -1;
  pending_.clear();
}

void Recordset::remove() {
  require_updatable("delete a row");
  load();
  require_current();
  pending_.clear();
  // Only flagged, so pos_ still points at the deleted row and reads there throw 3021 until the
  // cursor moves.
  guarded([&] { db_.delete_row(shape_.updatable_table, rowids_[pos_]); });
  deleted_[pos_] = true;
}

void Recordset::close() {
  // Outstanding edits are saved before closing; afterwards, of the methods here, only the write
  // entries check closed_ and throw 3704.
  if (!closed_ && (adding_ || !pending_.empty()) && updatable()) flush();
  closed_ = true;
}

}  // namespace mantora::data
