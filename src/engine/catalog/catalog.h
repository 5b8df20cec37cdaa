// catalog.h — the tables, columns and stored queries of an open database.
//
// The catalog reads the schema of the connection lazily and keeps it until
// invalidate() is called (the engine does so after every schema change it
// makes). Names are looked up case-insensitively, as Access does. Tables of
// an attached database are found under their schema name ("main" is the
// database itself). Stored queries live in the system table MSysQueries.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/catalog/types.h"
#include "jet/text.h"

struct sqlite3;

namespace mantora::engine {

struct ColumnInfo {
  std::string name;
  ColumnType type;
  bool not_null = false;
  bool primary_key = false;
  bool jet_collation = false;  // text compared with the JET collation by declaration
  std::string default_sql;     // as stored by SQLite, empty when none
};

struct TableInfo {
  std::string schema;  // "main" or an attached name
  std::string name;    // as stored
  std::vector<ColumnInfo> columns;
  std::string create_sql;

  /// Index of a column by name (case-insensitive), or -1.
  int find(const std::string& column) const;
};

struct StoredQuery {
  std::string name;
  std::vector<std::string> parameters;  // names, in order
  std::string sql;                      // Access SQL, parameters as [name]
};

/// Name of the system table that holds the stored queries.
inline constexpr const char* kStoredQueriesTable = "MSysQueries";

class Catalog {
 public:
  explicit Catalog(sqlite3* db) : db_(db) {}

  /// The table named `name` in `schema`, or nullptr when there is none.
  const TableInfo* table(const std::string& name, const std::string& schema = "main");
  /// The stored query named `name`, or nullptr.
  const StoredQuery* stored_query(const std::string& name);
  /// Names of the user tables of the main database, in creation order.
  std::vector<std::string> table_names();
  /// Forget everything read so far; the next lookup reads the file again.
  void invalidate();
  /// Bumped by invalidate(): lets callers know their translations are stale.
  uint64_t generation() const { return generation_; }

 private:
  sqlite3* db_;
  uint64_t generation_ = 1;
  std::map<std::string, std::unique_ptr<TableInfo>> tables_;  // key: SCHEMA.NAME upper-cased
  std::set<std::string> missing_;                             // names looked up and not found
  std::optional<std::map<std::string, StoredQuery>> queries_;
};

/// Names are keyed as the Jet service keys them.
using jet::name_key;
/// A name quoted for SQLite ("name", inner quotes doubled).
std::string quote_name(const std::string& name);
/// A text quoted as an SQLite literal ('text', inner quotes doubled).
std::string quote_text(const std::string& text);

}  // namespace mantora::engine
