// database.h — one open point-of-sale database: the Access engine's
// stand-in.
//
// A Database owns one SQLite connection (WAL mode, busy timeout, the Jet
// functions registered) on a file that is encrypted with its password
// (.accdb) or plain (.mdb). Statements are Access SQL with a list of
// parameter values that bind by position; their translations and prepared
// statements are cached by text and dropped whenever the schema changes.
// Every failure is an EngineError (engine/error.h).
//
// Steps: begin/commit/rollback nest. The outermost begin starts a real
// transaction that takes the write lock at once (waiting up to the busy
// timeout there, not half-way through the step); inner ones are savepoints.
// A rollback at any level also forgets the schema read since, so tables that
// a rolled-back statement created or dropped are seen as they are again.
//
// Not thread-safe: one thread uses one Database, as the console does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/catalog/types.h"
#include "engine/result.h"
#include "jet/value.h"

namespace mantora::engine {

/// A column of a table as the engine declares it.
struct ColumnDescription {
  std::string name;
  ColumnType type;
  bool primary_key = false;
  bool not_null = false;
};

/// A table of the open database.
struct TableDescription {
  std::string name;  // as stored
  std::vector<ColumnDescription> columns;
  /// Index of a column by name (case-insensitive), or -1.
  int find(const std::string& column) const;
};

class Database {
 public:
  static constexpr size_t kCacheSize = 256;
  static constexpr int kBusyTimeoutMs = 10000;

  /// Receives the columns (and editability) of a streamed query before its
  /// first row; `shape.rows` is empty.
  using ColumnsHandler = std::function<void(const ResultSet& shape)>;
  /// Receives one row of a streamed query: its values (valid during the call
  /// only) and its row id when the query is editable (else 0).
  using RowHandler = std::function<void(const std::vector<jet::Value>& row, int64_t rowid)>;

  /// Opens an existing file. `password` empty: a plain file. A missing file
  /// (3024), a wrong password (3031) or a file that is not a database (3343,
  /// an empty file too) fails with a message naming the path; opening waits
  /// up to the busy timeout for another program's lock. A file that cannot
  /// be written opens read-only and leaves no files beside it.
  static std::unique_ptr<Database> open(const std::string& path, const std::string& password);
  /// Creates a new, empty database file (encrypted when `password` is not
  /// empty); fails if the file exists.
  static std::unique_ptr<Database> create(const std::string& path, const std::string& password);
  /// Opens from an ADO connection: provider "Microsoft.ACE.OLEDB.12.0" or
  /// "Microsoft.Jet.OLEDB.4.0" and a connection text
  /// "Data Source=path;Jet OLEDB:Database Password=secret" (keys in any case).
  static std::unique_ptr<Database> open_connection(const std::string& provider, const std::string& connection_text);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs a statement that returns rows, reading them all.
  ResultSet query(std::string_view sql, const std::vector<jet::Value>& params = {});
  /// Runs a statement that returns rows and hands them over one at a time,
  /// holding none: `on_columns` once, then `on_row` per row. The handlers
  /// must not run statements on this Database (refused with 3000 while the
  /// rows are read). An exception from a handler stops the read and passes.
  void query_each(std::string_view sql, const std::vector<jet::Value>& params, const ColumnsHandler& on_columns,
                  const RowHandler& on_row);
  /// Runs any other statement; returns the number of rows it changed (0 for
  /// schema statements).
  int64_t execute(std::string_view sql, const std::vector<jet::Value>& params = {});
  /// The columns a query would return, and whether it is editable, without
  /// reading its rows (the statement is checked as if it ran).
  ResultSet describe(std::string_view sql, const std::vector<jet::Value>& params = {});
  /// True when the statement returns rows (a SELECT or a table name), false
  /// for any other; checks the statement but needs none of its parameters.
  bool returns_rows(std::string_view sql);

  // Editing the rows of an editable result (see ResultSet::updatable_table).
  // Values are converted to the columns' types; a Yes/No column left out of
  // a new row, or given Null, holds False.
  int64_t insert_row(const std::string& table, const std::vector<std::pair<std::string, jet::Value>>& values);
  void update_row(const std::string& table, int64_t rowid,
                  const std::vector<std::pair<std::string, jet::Value>>& values);
  void delete_row(const std::string& table, int64_t rowid);

  /// Starts a step: the outermost begin is a transaction that takes the
  /// write lock at once (3260 when another program holds it past the busy
  /// timeout); an inner one is a savepoint.
  void begin();
  /// Ends the innermost step keeping its changes (the outermost commits the
  /// file). Without a step: 3034. When the storage already undid the
  /// transaction after an earlier failure, fails and leaves no step open.
  void commit();
  /// Undoes the innermost step. Without a step, or when the storage already
  /// undid the transaction after a failure, does nothing: a rollback after a
  /// failed commit never hides that failure.
  void rollback();
  /// True between a begin and its commit or rollback.
  bool in_transaction() const;

  /// Saves a stored query (replacing one of the same name).
  void save_stored_query(const std::string& name, const std::vector<std::string>& parameters, const std::string& sql);

  /// Names of the user tables of the database, in creation order.
  std::vector<std::string> table_names();
  /// The table named `name` (any letter case), or nullopt.
  std::optional<TableDescription> table(const std::string& name);
  /// True when a stored query of that name exists.
  bool has_stored_query(const std::string& name);

  const std::string& path() const;
  bool encrypted() const;
  /// True when the file could only be opened for reading (it, or its
  /// folder, cannot be written): statements that write fail with 3051.
  bool read_only() const;
  /// How long a statement waits for another program's lock before failing
  /// with 3260 (kBusyTimeoutMs unless changed).
  void set_busy_timeout(int milliseconds);
  /// Caps the file at `pages` pages of 4 KB: a write beyond fails as on a full
  /// disk (3035). For tests and trials of what a full disk does.
  void limit_size(int64_t pages);

  /// Writes a consistent copy of the open database, including what is still
  /// in its write-ahead log, into the new file `target`, with the same
  /// encryption and password; the database stays open. Refuses an existing
  /// target (3010) and a call inside a step (3000). The copy is verified
  /// (verify_snapshot); a copy that fails is removed and the error says why.
  void snapshot(const std::string& target);
  /// Checks that `copy` is a sound copy of this database as it is now: it
  /// opens with this database's password, PRAGMA quick_check says ok, and it
  /// has the same tables with the same numbers of rows. Fails with 3049 and
  /// the reason otherwise.
  void verify_snapshot(const std::string& copy);
  /// How many translations the statement cache holds.
  size_t cached_statements() const;

  /// Writes a compacted copy of the closed database `source` into the new
  /// file `destination`, with the same encryption and password.
  static void compact(const std::string& source, const std::string& destination, const std::string& password);
  /// Copies the closed database file `source` to `destination` (replacing
  /// it when `overwrite`); a failure names both paths.
  static void copy_file(const std::string& source, const std::string& destination, bool overwrite);
  /// Gives a finished, closed file written under a working name (`partial`)
  /// its name `target`, never replacing a file that took that name meanwhile
  /// (3010): a hard link, or a rename where links are not possible.
  static void publish(const std::string& partial, const std::string& target);

  struct Impl;

 private:
  explicit Database(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

/// The database password of the point-of-sale files (.accdb).
inline constexpr const char* kDatabasePassword = "Cl4v3S3gur4Bases!";

/// True when a file name ends in "accdb" (any letter case): the point-of-sale
/// files that the ACE provider opens, encrypted with kDatabasePassword; any
/// other name is a plain Jet file.
bool is_accdb_name(const std::string& name);
/// The password a point-of-sale file of that name is opened with.
inline std::string password_for_name(const std::string& name) { return is_accdb_name(name) ? kDatabasePassword : ""; }

}  // namespace mantora::engine
