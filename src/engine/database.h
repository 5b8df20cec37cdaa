// database.h — one open point-of-sale database: the Access engine's
// stand-in.
//
// A Database owns one SQLite connection (WAL mode, busy timeout, the Jet
// functions registered) on a file that is encrypted with its password
// (.accdb) or plain (.mdb). Statements are Access SQL with a list of
// parameter values that bind by position; their translations and prepared
// statements are cached by text (an LRU of kCacheSize entries) and dropped
// whenever the schema changes. Every failure is an EngineError.
//
// Not thread-safe: one thread uses one Database, as the console does.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/binder/bound.h"
#include "engine/binder/literal_key.h"
#include "engine/catalog/catalog.h"
#include "jet/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mantora::engine {

/// Rows of a query, read in full.
struct ResultSet {
  std::vector<ResultColumn> columns;
  std::vector<std::vector<jet::Value>> rows;
  /// Set when the rows come from one table and can be edited; then
  /// rowids[i] identifies rows[i].
  std::string updatable_table;
  std::vector<int64_t> rowids;
};

class Database {
 public:
  static constexpr size_t kCacheSize = 256;
  static constexpr int kBusyTimeoutMs = 10000;

  /// Opens an existing file. `password` empty: a plain file. A missing file
  /// (3024), a wrong password (3031) or a file that is not a database (3343)
  /// fails with a message naming the path.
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

  /// Runs a statement that returns rows.
  ResultSet query(std::string_view sql, const std::vector<jet::Value>& params = {});
  /// Runs any other statement; returns the number of rows it changed (0 for
  /// schema statements).
  int64_t execute(std::string_view sql, const std::vector<jet::Value>& params = {});
  /// The columns a query would return, and whether it is editable, without
  /// reading its rows (the statement is checked as if it ran).
  ResultSet describe(std::string_view sql, const std::vector<jet::Value>& params = {});

  // Editing the rows of an editable result (see ResultSet::updatable_table).
  // Values are converted to the columns' types.
  int64_t insert_row(const std::string& table, const std::vector<std::pair<std::string, jet::Value>>& values);
  void update_row(const std::string& table, int64_t rowid, const std::vector<std::pair<std::string, jet::Value>>& values);
  void delete_row(const std::string& table, int64_t rowid);

  /// Groups statements in one transaction (used to write large data sets).
  void begin();
  void commit();
  void rollback();

  /// Saves a stored query (replacing one of the same name).
  void save_stored_query(const std::string& name, const std::vector<std::string>& parameters, const std::string& sql);

  const std::string& path() const { return path_; }
  bool encrypted() const { return !password_.empty(); }
  Catalog& catalog() { return *catalog_; }
  /// How many translations the statement cache holds.
  size_t cached_statements() const { return cache_.size(); }

  /// Writes a compacted copy of the closed database `source` into the new
  /// file `destination`, with the same encryption and password.
  static void compact(const std::string& source, const std::string& destination, const std::string& password);
  /// Copies the closed database file `source` to `destination` (replacing
  /// it when `overwrite`); a failure names both paths.
  static void copy_file(const std::string& source, const std::string& destination, bool overwrite);

 private:
  struct Cached {
    uint64_t generation = 0;
    BoundStatement bound;
    sqlite3_stmt* stmt = nullptr;
    std::list<std::string>::iterator lru;
  };
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Database(sqlite3* db, std::string path, std::string password);
  static sqlite3* open_file(const std::string& path, const std::string& password, bool create);

  /// Runs a statement; fills `out` when it returns rows.
  int64_t run(std::string_view sql, const std::vector<jet::Value>& params, ResultSet* out, bool describe_only);
  int64_t run_cached(std::string_view sql, const std::vector<jet::Value>& params, ResultSet* out, bool describe_only);
  int64_t run_uncached(std::string_view sql, const std::vector<jet::Value>& params, ResultSet* out, bool describe_only,
                       const LiteralSplit& split);
  int64_t run_bound(const BoundStatement& b, sqlite3_stmt* stmt, const std::vector<jet::Value>& params,
                    ResultSet* out, bool describe_only);
  void bind_params(sqlite3_stmt* stmt, const BoundStatement& b, const std::vector<jet::Value>& params);
  sqlite3_stmt* prepare(const std::string& sql);
  void schema_changed();
  void forget(Cached& c);
  void evict_if_full();

  sqlite3* db_;
  std::string path_;
  std::string password_;
  std::unique_ptr<Catalog> catalog_;
  std::unordered_map<std::string, Cached, StringHash, std::equal_to<>> cache_;
  std::list<std::string> lru_;
  std::unordered_map<std::string, Cached, StringHash, std::equal_to<>>::iterator last_;  // the last statement run
  int attach_counter_ = 0;
  LiteralKeys literal_keys_;  // texts that differ only in literals share a translation
};

/// The database password of the point-of-sale files (.accdb).
inline constexpr const char* kDatabasePassword = "Cl4v3S3gur4Bases!";

}  // namespace mantora::engine
