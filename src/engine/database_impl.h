// database_impl.h — the inside of a Database (engine-internal): the
// connection, the catalog, the statement cache, the step depth and the
// other files attached for statements that name them.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/binder/binder.h"
#include "engine/binder/bound.h"
#include "engine/binder/literal_key.h"
#include "engine/catalog/catalog.h"
#include "engine/database.h"
#include "engine/parser/ast.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mantora::engine {

/// Where the rows of a statement go: the columns always into `out`; rows into
/// `out->rows` unless a row handler takes them one at a time.
struct RowSink {
  ResultSet* out = nullptr;
  const Database::ColumnsHandler* on_columns = nullptr;
  const Database::RowHandler* on_row = nullptr;
  bool without_parameters = false;  // describe only the columns: no value is bound
};

struct Database::Impl {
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
  using Cache = std::unordered_map<std::string, Cached, StringHash, std::equal_to<>>;

  Impl(sqlite3* db, std::string path, std::string password);
  ~Impl();

  static sqlite3* open_file(const std::string& path, const std::string& password, bool create);

  // Running statements (database.cpp).
  int64_t run(std::string_view sql, const std::vector<jet::Value>& params, const RowSink* sink, bool describe_only);
  int64_t run_cached(std::string_view sql, const std::vector<jet::Value>& params, const RowSink* sink,
                     bool describe_only);
  int64_t run_uncached(std::string_view sql, const std::vector<jet::Value>& params, const RowSink* sink,
                       bool describe_only, const LiteralSplit& split);
  int64_t run_bound(const BoundStatement& b, sqlite3_stmt* stmt, const std::vector<jet::Value>& params,
                    const RowSink* sink, bool describe_only);
  /// The values a cached statement binds: the caller's parameters and the
  /// statement's hidden literals.
  const std::vector<jet::Value>& values_for(const std::vector<jet::Value>& params, const BoundStatement& b,
                                            const LiteralSplit& split, const RowSink* sink);
  int64_t run_select_into(const BoundStatement& b, const std::vector<jet::Value>& params);
  void bind_params(sqlite3_stmt* stmt, const BoundStatement& b, const std::vector<jet::Value>& params);
  sqlite3_stmt* prepare(const std::string& sql);
  /// Forgets the catalog and every cached translation.
  void schema_changed();
  void forget(Cached& c);
  void evict_if_full();
  /// Refuses a statement while the rows of a streamed query are being read.
  void require_idle() const;
  /// Forgets the schema read so far when another connection changed it.
  void notice_outside_schema_changes();
  /// Sets every Null of the Yes/No columns of `table` to False.
  void yes_no_nulls_to_false(const std::string& table);

  // Other database files named by a statement (transactions.cpp). Outside a
  // step they are attached for the statement only; inside one they stay
  // attached (and are reused) until the outermost step ends, since SQLite
  // cannot detach a file a transaction has read.
  AttachedSchemas attach_externals(const std::vector<const ast::ExternalDatabase*>& externals);
  void release_externals();
  void detach_all_pending();
  /// Bookkeeping after SQLite undid the whole transaction by itself.
  void transaction_undone();

  sqlite3* db;
  std::string path;
  std::string password;
  Catalog catalog;
  Cache cache;
  std::list<std::string> lru;
  Cache::iterator last;      // the last statement run
  LiteralKeys literal_keys;  // texts that differ only in literals share a translation
  int attach_counter = 0;
  bool streaming = false;
  std::string seen_schema_version;  // PRAGMA schema_version when last looked at

  // Steps.
  int depth = 0;                                        // 0: no step; 1: the transaction; more: savepoints
  bool schema_changed_in_step = false;                  // a rollback must then forget the schema
  std::map<std::string, std::string> step_attachments;  // path -> schema name, kept to the end
  std::vector<std::string> pending_detach;              // schema names to detach at the end
  int lost_steps = 0;  // enclosing steps of a transaction the storage undid, still to be ended
};

}  // namespace mantora::engine
