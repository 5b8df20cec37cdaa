// catalog.cpp — reading the schema of an SQLite file as Access tables.
#include "engine/catalog/catalog.h"

#include <cctype>

#include "engine/error.h"
#include "sqlite3.h"

namespace mantora::engine {

// Doubles every double quote and wraps the result in double quotes, so any name can be used as an
// SQLite identifier: a"b becomes "a""b".
std::string quote_name(const std::string& name) {
  std::string r = "\"";
  for (char c : name) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

// Doubles every single quote and wraps the result in single quotes: O'Neil becomes 'O''Neil'.
std::string quote_text(const std::string& text) {
  std::string r = "'";
  for (char c : text) {
    if (c == '\'') r += '\'';
    r += c;
  }
  return r + "'";
}

// Compares the name_key of each column with the key of the name asked for, in column order, so the
// first match wins and -1 means no column matched.
int TableInfo::find(const std::string& column) const {
  std::string key = name_key(column);
  for (size_t i = 0; i < columns.size(); ++i)
    if (name_key(columns[i].name) == key) return static_cast<int>(i);
  return -1;
}

namespace {

// Wraps one prepared statement used for schema reads; copying is deleted so each statement is
// finalized exactly once, by the destructor.
class Stmt {
 public:
  Stmt(sqlite3* db, const std::string& sql) {
    // The message is copied from the connection before the failed statement is finalized and the
    // error is thrown.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s_, nullptr) != SQLITE_OK) {
      std::string msg = sqlite3_errmsg(db);
      sqlite3_finalize(s_);
      s_ = nullptr;
      throw EngineError(errc::kEngine, "Could not read the database schema: " + msg);
    }
  }
  ~Stmt() { sqlite3_finalize(s_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  // Only SQLITE_ROW counts as a row, so both the end of the rows and an error end a read loop.
  bool step() { return sqlite3_step(s_) == SQLITE_ROW; }
  std::string text(int i) {
    const unsigned char* t = sqlite3_column_text(s_, i);
    // A NULL column reads as an empty string.
    return t ? reinterpret_cast<const char*>(t) : "";
  }
  int integer(int i) { return sqlite3_column_int(s_, i); }
  void bind(int i, const std::string& v) { sqlite3_bind_text(s_, i, v.c_str(), -1, SQLITE_TRANSIENT); }

 private:
  sqlite3_stmt* s_ = nullptr;
};

}  // namespace

// The cache key joins the name_key of the schema and of the table, so lookups differing only in
// case share one entry. The returned pointer is owned by tables_ and stays valid until
// invalidate(). missing_ remembers failed lookups so a repeated miss does not query the file
// again.
const TableInfo* Catalog::table(const std::string& name, const std::string& schema) {
  std::string key = name_key(schema) + "." + name_key(name);
  if (auto it = tables_.find(key); it != tables_.end()) return it->second.get();
  if (missing_.count(key)) return nullptr;

  // Find the stored spelling of the table name.
  Stmt find(db_, "SELECT name, sql FROM " + quote_name(schema) +
                     ".sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
  // COLLATE NOCASE finds the table whatever its case; the row gives the spelling as stored, which
  // is used from here on.
  find.bind(1, name);
  if (!find.step()) {
    missing_.insert(key);
    return nullptr;
  }
  auto info = std::make_unique<TableInfo>();
  info->schema = schema;
  info->name = find.text(0);
  info->create_sql = find.text(1);

  Stmt cols(db_, "PRAGMA " + quote_name(schema) + ".table_info(" + quote_name(info->name) + ")");
  std::vector<ColumnInfo> columns;
  std::vector<std::string> declared;
  int pk_columns = 0;
  while (cols.step()) {
    ColumnInfo c;
    c.name = cols.text(1);
    declared.push_back(cols.text(2));
    c.not_null = cols.integer(3) != 0;
    c.default_sql = cols.text(4);
    c.primary_key = cols.integer(5) != 0;
    if (c.primary_key) ++pk_columns;
    columns.push_back(c);
  }
  // The auto-number is the single INTEGER PRIMARY KEY column (the rowid).
  for (size_t i = 0; i < columns.size(); ++i) {
    ColumnInfo& c = columns[i];
    // Types are mapped only after every column has been read, because pk_columns must be final:
    // with a two-column key no column counts as the rowid key, so an INTEGER column in it stays a
    // plain Long.
    c.type = type_from_declared(declared[i], pk_columns == 1 && c.primary_key);
    const char* collation = nullptr;
    // The collation is looked up only for text columns; any other column keeps jet_collation
    // false.
    if (c.type.is_text() &&
        sqlite3_table_column_metadata(db_, schema.c_str(), info->name.c_str(), c.name.c_str(), nullptr, &collation,
                                      nullptr, nullptr, nullptr) == SQLITE_OK &&
        collation)
      c.jet_collation = name_key(collation) == "JET";
  }
  info->columns = std::move(columns);
  // The pointer is taken before the unique_ptr moves into the map; the TableInfo itself does not
  // move, so the pointer stays valid.
  const TableInfo* result = info.get();
  tables_.emplace(key, std::move(info));
  return result;
}

// Every stored query is read on the first call. queries_ is set even when the table does not
// exist, so later calls do no read until invalidate() resets it. Entries are keyed by name_key; on
// a duplicate key, emplace keeps the first row.
const StoredQuery* Catalog::stored_query(const std::string& name) {
  if (!queries_) {
    queries_.emplace();
    Stmt exists(db_, "SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = ?1");
    exists.bind(1, kStoredQueriesTable);
    if (exists.step()) {
      Stmt q(db_, std::string("SELECT Name, Parameters, SQL FROM main.") + quote_name(kStoredQueriesTable));
      while (q.step()) {
        StoredQuery sq;
        sq.name = q.text(0);
        // Parameters are comma-separated; spaces around each name are trimmed and empty pieces
        // dropped, so " a, ,b " gives {"a", "b"}.
        std::string params = q.text(1);
        size_t start = 0;
        while (start < params.size()) {
          size_t end = params.find(',', start);
          if (end == std::string::npos) end = params.size();
          std::string p = params.substr(start, end - start);
          while (!p.empty() && p.front() == ' ') p.erase(p.begin());
          while (!p.empty() && p.back() == ' ') p.pop_back();
          if (!p.empty()) sq.parameters.push_back(p);
          // When end is the text's size, start passes it and the loop ends.
          start = end + 1;
        }
        sq.sql = q.text(2);
        queries_->emplace(name_key(sq.name), std::move(sq));
      }
    }
  }
  auto it = queries_->find(name_key(name));
  return it == queries_->end() ? nullptr : &it->second;
}

// Lists the main database's tables by sqlite_master rowid. The escaped underscore keeps '_' from
// acting as a wildcard, so only names starting with "sqlite_" are left out; LIKE is
// case-insensitive for ASCII, so "msys..." names are left out too.
std::vector<std::string> Catalog::table_names() {
  std::vector<std::string> names;
  Stmt q(db_,
         "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
         "AND name NOT LIKE 'MSys%' ORDER BY rowid");
  while (q.step()) names.push_back(q.text(0));
  return names;
}

// Pointers handed out by table() and stored_query() dangle after this; the bumped generation lets
// holders of translations notice.
void Catalog::invalidate() {
  tables_.clear();
  missing_.clear();
  queries_.reset();
  ++generation_;
}

}  // namespace mantora::engine
