// database.cpp — connection, statement cache and execution.
#include "engine/database.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/binder/binder.h"
#include "engine/ddl/ddl.h"
#include "engine/error.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "jet/numbers.h"
#include "engine/options.h"
#include "engine/parser/parser.h"
#include "engine/sqlite/functions.h"
#include "engine/storage/sqlite_util.h"
#include "sqlite3.h"

namespace mantora::engine {
namespace fs = std::filesystem;

namespace {

bool is_schema_statement(ast::Statement::Kind k) {
  using K = ast::Statement::Kind;
  return k == K::CreateTable || k == K::AlterTable || k == K::DropTable || k == K::CreateIndex || k == K::DropIndex;
}

// True when the first bytes of the file are SQLite's plain header.
bool has_plain_header(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  char head[16] = {};
  f.read(head, sizeof head);
  return f.gcount() == 16 && std::memcmp(head, "SQLite format 3", 16) == 0;
}

// Reads the schema once: with a wrong key this is where SQLite notices.
int probe(sqlite3* db) {
  return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
}

void collect_external(const ast::TableRef& t, std::vector<const ast::ExternalDatabase*>& out);
void collect_external(const ast::Select& s, std::vector<const ast::ExternalDatabase*>& out) {
  for (const auto& f : s.from) collect_external(*f, out);
  if (s.union_next) collect_external(*s.union_next, out);
}
void collect_external(const ast::TableRef& t, std::vector<const ast::ExternalDatabase*>& out) {
  if (t.external) out.push_back(&*t.external);
  if (t.select) collect_external(*t.select, out);
  if (t.left) collect_external(*t.left, out);
  if (t.right) collect_external(*t.right, out);
}

}  // namespace

// ---- opening -----------------------------------------------------------------

sqlite3* Database::open_file(const std::string& path, const std::string& password, bool create) {
  if (create && fs::exists(path)) throw EngineError(errc::kTableExists, "The file '" + path + "' already exists");
  if (!create && !fs::is_regular_file(path)) throw EngineError(errc::kCannotOpenFile, "Could not find file '" + path + "'");
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    throw EngineError(errc::kCannotOpenFile, "Could not open file '" + path + "': " + msg);
  }
  if (!password.empty()) sqlite3_key_v2(db, "main", password.data(), static_cast<int>(password.size()));
  rc = probe(db);
  if (rc != SQLITE_OK) {
    sqlite3_close(db);
    if ((rc & 0xff) == SQLITE_NOTADB) {
      if (!password.empty() && has_plain_header(path)) return open_file(path, "", false);
      if (has_plain_header(path))
        throw EngineError(errc::kNotADatabase, "Unrecognized database format '" + path + "': the file is damaged");
      throw EngineError(errc::kWrongPassword,
                        "Not a valid password for '" + path + "', or the file is not a point-of-sale database");
    }
    if ((rc & 0xff) == SQLITE_BUSY)
      throw EngineError(errc::kLocked, "The database '" + path + "' is locked by another program");
    throw EngineError(errc::kNotADatabase, "Could not read the database '" + path + "'");
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (register_jet_functions(db) != SQLITE_OK) {
    sqlite3_close(db);
    throw EngineError(errc::kEngine, "Could not set up the database functions for '" + path + "'");
  }
  return db;
}

Database::Database(sqlite3* db, std::string path, std::string password)
    : db_(db), path_(std::move(path)), password_(std::move(password)), catalog_(std::make_unique<Catalog>(db)),
      last_(cache_.end()) {}

std::unique_ptr<Database> Database::open(const std::string& path, const std::string& password) {
  sqlite3* db = open_file(path, password, false);
  return std::unique_ptr<Database>(new Database(db, path, password));
}

std::unique_ptr<Database> Database::create(const std::string& path, const std::string& password) {
  sqlite3* db = open_file(path, password, true);
  return std::unique_ptr<Database>(new Database(db, path, password));
}

std::unique_ptr<Database> Database::open_connection(const std::string& provider, const std::string& connection_text) {
  std::map<std::string, std::string> options = parse_options(connection_text);
  const std::string& path = options["DATA SOURCE"];
  const std::string& password = options["JET OLEDB:DATABASE PASSWORD"];
  std::string p = name_key(provider);
  if (p != "MICROSOFT.ACE.OLEDB.12.0" && p != "MICROSOFT.JET.OLEDB.4.0")
    throw EngineError(3706, "Provider cannot be found: '" + provider + "'");
  if (path.empty()) throw EngineError(errc::kCannotOpenFile, "The connection names no database file (Data Source)");
  return open(path, password);
}

Database::~Database() {
  for (auto& [sql, c] : cache_) forget(c);
  sqlite3_close(db_);
}

// ---- cache -------------------------------------------------------------------

sqlite3_stmt* Database::prepare(const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    throw_sqlite_error(db_, rc);
  }
  return st;
}

void Database::forget(Cached& c) {
  sqlite3_finalize(c.stmt);
  c.stmt = nullptr;
}

void Database::evict_if_full() {
  last_ = cache_.end();
  while (cache_.size() >= kCacheSize && !lru_.empty()) {
    auto it = cache_.find(lru_.back());
    if (it != cache_.end()) {
      forget(it->second);
      cache_.erase(it);
    }
    lru_.pop_back();
  }
}

void Database::schema_changed() {
  last_ = cache_.end();
  catalog_->invalidate();
  literal_keys_.clear();
  for (auto& [sql, c] : cache_) forget(c);
  cache_.clear();
  lru_.clear();
}

// ---- running statements --------------------------------------------------------

// The statement is in its reset state here: every run resets it when done.
void Database::bind_params(sqlite3_stmt* stmt, const BoundStatement& b, const std::vector<jet::Value>& params) {
  int needed = static_cast<int>(b.slots.size());
  int given = static_cast<int>(params.size());
  // Parameters of an inlined stored query follow the statement's own.
  if (given < needed) {
    throw EngineError(errc::kTooFewParameters,
                      "Too few parameters: the statement needs " + std::to_string(needed) + " and got " + std::to_string(given));
  }
  for (int i = 0; i < needed; ++i) {
    // Values already of the expected type are bound as they are; only the
    // others are converted (and checked) first.
    const jet::Value& given_value = params[i];
    const ParamSlot& slot = b.slots[i];
    jet::Value converted;
    const jet::Value* v = &given_value;
    bool ready = slot.expected == jet::Type::Empty || given_value.type() == slot.expected;
    if (given_value.type() == jet::Type::String && slot.max_length > 0 &&
        given_value.as_string().size() > static_cast<size_t>(slot.max_length))
      ready = false;  // may be too long: let the conversion check it
    if (!ready) {
      converted = convert_for_slot(given_value, slot);
      v = &converted;
    }
    int idx = i + 1;
    int rc = SQLITE_OK;
    switch (v->type()) {
      case jet::Type::Empty: case jet::Type::Null: rc = sqlite3_bind_null(stmt, idx); break;
      case jet::Type::String:
        rc = sqlite3_bind_text(stmt, idx, v->as_string().data(), static_cast<int>(v->as_string().size()), SQLITE_TRANSIENT);
        break;
      case jet::Type::Binary:
        rc = sqlite3_bind_blob(stmt, idx, v->as_string().data(), static_cast<int>(v->as_string().size()), SQLITE_TRANSIENT);
        break;
      case jet::Type::Boolean: case jet::Type::Byte: case jet::Type::Integer: case jet::Type::Long:
        rc = sqlite3_bind_int64(stmt, idx, v->as_int());
        break;
      default: rc = sqlite3_bind_double(stmt, idx, v->as_double()); break;
    }
    if (rc != SQLITE_OK) throw_sqlite_error(db_, rc);
  }
}

namespace {

jet::Value column_value(sqlite3_stmt* st, int i, const ResultColumn& col) {
  int kind = sqlite3_column_type(st, i);
  if (kind == SQLITE_NULL) return jet::Value::null();
  auto text = [&]() {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return std::string(t ? t : "", sqlite3_column_bytes(st, i));
  };
  auto natural = [&]() -> jet::Value {
    switch (kind) {
      case SQLITE_INTEGER: {
        int64_t n = sqlite3_column_int64(st, i);
        if (n >= INT32_MIN && n <= INT32_MAX) return jet::Value::long_(n);
        return jet::Value::double_(static_cast<double>(n));
      }
      case SQLITE_FLOAT: return jet::Value::double_(sqlite3_column_double(st, i));
      case SQLITE_BLOB: {
        const char* b = static_cast<const char*>(sqlite3_column_blob(st, i));
        return jet::Value::binary(std::string(b ? b : "", sqlite3_column_bytes(st, i)));
      }
      default: return jet::Value::string(text());
    }
  };
  using jet::Type;
  bool number = kind == SQLITE_INTEGER || kind == SQLITE_FLOAT;
  switch (col.type) {
    case Type::String:
      if (kind == SQLITE_FLOAT) return jet::Value::string(jet::number_text(sqlite3_column_double(st, i)));
      return jet::Value::string(text());
    case Type::Date:
      if (number) return jet::Value::date(sqlite3_column_double(st, i));
      if (auto d = jet::parse_date(text())) return jet::Value::date(*d);
      return natural();
    case Type::Boolean:
      if (number) return jet::Value::boolean(sqlite3_column_double(st, i) != 0);
      return natural();
    case Type::Byte: case Type::Integer: case Type::Long:
      if (kind == SQLITE_INTEGER) {
        int64_t n = sqlite3_column_int64(st, i);
        if (col.type == Type::Byte) return jet::Value::byte(n);
        if (col.type == Type::Integer) return jet::Value::integer(n);
        if (n >= INT32_MIN && n <= INT32_MAX) return jet::Value::long_(n);
        return jet::Value::double_(static_cast<double>(n));
      }
      return natural();
    case Type::Single:
      if (number) return jet::Value::single(sqlite3_column_double(st, i));
      return natural();
    case Type::Double:
      if (number) return jet::Value::double_(sqlite3_column_double(st, i));
      return natural();
    case Type::Currency:
      if (number) return jet::Value::currency(sqlite3_column_double(st, i));
      return natural();
    default:
      return natural();
  }
}

}  // namespace

int64_t Database::run_bound(const BoundStatement& b, sqlite3_stmt* stmt, const std::vector<jet::Value>& params,
                            ResultSet* out, bool describe_only) {
  if (out && b.kind == BoundStatement::Kind::Query) {
    out->columns = b.columns;
    out->updatable_table = b.updatable_table;
  }
  bind_params(stmt, b, params);
  if (describe_only) {
    sqlite3_reset(stmt);
    return 0;
  }
  struct Reset {
    sqlite3_stmt* s;
    ~Reset() { sqlite3_reset(s); }
  } reset{stmt};
  if (b.kind == BoundStatement::Kind::Command) {
    if (sqlite3_step(stmt) != SQLITE_DONE) throw_sqlite_error(db_, sqlite3_extended_errcode(db_));
    return sqlite3_changes64(db_);
  }
  const size_t ncols = b.columns.size();
  const bool with_rowid = !b.updatable_table.empty();
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (!out) continue;
    std::vector<jet::Value> row;
    row.reserve(ncols);
    for (size_t i = 0; i < ncols; ++i) row.push_back(column_value(stmt, static_cast<int>(i), b.columns[i]));
    out->rows.push_back(std::move(row));
    if (with_rowid) out->rowids.push_back(sqlite3_column_int64(stmt, static_cast<int>(ncols)));
  }
  if (rc != SQLITE_DONE) throw_sqlite_error(db_, sqlite3_extended_errcode(db_));
  return 0;
}

int64_t Database::run_uncached(std::string_view sql, const std::vector<jet::Value>& params, ResultSet* out,
                               bool describe_only, const LiteralSplit& split) {
  std::unique_ptr<ast::Statement> st = parse(sql);
  if (is_schema_statement(st->kind)) {
    if (describe_only) return 0;
    if (out) throw EngineError(errc::kSyntaxStatement, "A schema statement returns no rows");
    try {
      execute_ddl(db_, *catalog_, *st);
    } catch (...) {
      schema_changed();
      throw;
    }
    schema_changed();
    return 0;
  }
  // Tables of other database files are attached for this statement only.
  std::vector<const ast::ExternalDatabase*> externals;
  if (st->select) collect_external(*st->select, externals);
  if (st->update_source) collect_external(*st->update_source, externals);
  AttachedSchemas attached;
  struct Detach {
    Database* self;
    std::vector<std::string> names;
    ~Detach() {
      for (const std::string& n : names) sqlite3_exec(self->db_, ("DETACH " + quote_name(n)).c_str(), nullptr, nullptr, nullptr);
      if (!names.empty()) self->catalog_->invalidate();
    }
  } detach{this, {}};
  for (const ast::ExternalDatabase* ext : externals) {
    if (attached.count(ext->path)) continue;
    if (!fs::is_regular_file(ext->path)) throw EngineError(errc::kCannotOpenFile, "Could not find file '" + ext->path + "'");
    std::string name = "external" + std::to_string(++attach_counter_);
    std::string key = has_plain_header(ext->path) ? "" : ext->password;
    run_sql(db_, "ATTACH DATABASE " + quote_text(ext->path) + " AS " + quote_name(name) + " KEY " + quote_text(key));
    detach.names.push_back(name);
    if (sqlite3_exec(db_, ("SELECT count(*) FROM " + quote_name(name) + ".sqlite_master").c_str(), nullptr, nullptr,
                     nullptr) != SQLITE_OK)
      throw EngineError(errc::kWrongPassword, "Not a valid password for '" + ext->path + "', or it is not a database");
    attached.emplace(ext->path, name);
  }
  if (!externals.empty()) catalog_->invalidate();
  bool hide_literals = !split.key.empty() && externals.empty() && !(st->select && !st->select->into.empty());
  BoundStatement b = bind_statement(*st, *catalog_, attached, hide_literals);
  if (b.kind == BoundStatement::Kind::Query && !out && !describe_only)
    throw EngineError(errc::kSyntaxStatement, "A SELECT returns rows: open it as a result set");
  if (b.kind != BoundStatement::Kind::Query && out && !describe_only)
    throw EngineError(errc::kSyntaxStatement, "The statement returns no rows");
  if (!externals.empty() || b.kind == BoundStatement::Kind::SelectInto) {
    if (b.kind == BoundStatement::Kind::SelectInto) {
      if (describe_only) return 0;
      // The new table makes every cached translation stale.
      Savepoint sp(db_, "mantora_select_into");
      for (const std::string& sql : b.create_sql) run_sql(db_, sql);
      sqlite3_stmt* stmt = nullptr;
      int rc = sqlite3_prepare_v2(db_, b.sql.c_str(), -1, &stmt, nullptr);
      std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
      if (rc != SQLITE_OK) throw_sqlite_error(db_, rc);
      bind_params(stmt, b, params);
      if (sqlite3_step(stmt) != SQLITE_DONE) throw_sqlite_error(db_, sqlite3_extended_errcode(db_));
      int64_t n = sqlite3_changes64(db_);
      sp.release();
      guard.reset();
      schema_changed();
      return n;
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, b.sql.c_str(), -1, &stmt, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
    if (rc != SQLITE_OK) throw_sqlite_error(db_, rc);
    return run_bound(b, stmt, params, out, describe_only);
  }
  // Cache it.
  evict_if_full();
  Cached c;
  c.generation = catalog_->generation();
  c.stmt = prepare(b.sql);
  std::string key(literal_keys_.remember(sql, split, b));
  c.bound = std::move(b);
  lru_.emplace_front(key);
  c.lru = lru_.begin();
  auto [it, inserted] = cache_.emplace(std::move(key), std::move(c));
  last_ = it;
  return run_bound(it->second.bound, it->second.stmt, literal_keys_.with_literals(params, it->second.bound, split), out,
                   describe_only);
}

int64_t Database::run(std::string_view sql, const std::vector<jet::Value>& params, ResultSet* out, bool describe_only) {
  try {
    return run_cached(sql, params, out, describe_only);
  } catch (const EngineError&) {
    throw;
  } catch (const std::exception& e) {
    // Anything else is a fault of the engine: report it like any failure
    // rather than let it end the program.
    throw EngineError(errc::kEngine, std::string("Internal error of the database engine: ") + e.what());
  }
}

int64_t Database::run_cached(std::string_view sql, const std::vector<jet::Value>& params, ResultSet* out,
                             bool describe_only) {
  // Texts that differ only in their literals share one translation (see
  // literal_key.h). A loop runs the same text again and again: compare with
  // the last one before hashing.
  const LiteralSplit& split = literal_keys_.split(sql);
  std::string_view key = literal_keys_.key(sql, split);
  auto it = last_ != cache_.end() && last_->first == key ? last_ : cache_.find(key);
  last_ = cache_.end();
  if (it != cache_.end()) {
    Cached& c = it->second;
    if (c.generation == catalog_->generation()) {
      lru_.splice(lru_.begin(), lru_, c.lru);
      if (c.bound.kind == BoundStatement::Kind::Query && !out && !describe_only)
        throw EngineError(errc::kSyntaxStatement, "A SELECT returns rows: open it as a result set");
      if (c.bound.kind != BoundStatement::Kind::Query && out && !describe_only)
        throw EngineError(errc::kSyntaxStatement, "The statement returns no rows");
      last_ = it;
      return run_bound(c.bound, c.stmt, literal_keys_.with_literals(params, c.bound, split), out, describe_only);
    }
    forget(c);
    lru_.erase(c.lru);
    cache_.erase(it);
  }
  return run_uncached(sql, params, out, describe_only, split);
}

ResultSet Database::query(std::string_view sql, const std::vector<jet::Value>& params) {
  ResultSet rs;
  run(sql, params, &rs, false);
  return rs;
}

ResultSet Database::describe(std::string_view sql, const std::vector<jet::Value>& params) {
  ResultSet rs;
  run(sql, params, &rs, true);
  return rs;
}

int64_t Database::execute(std::string_view sql, const std::vector<jet::Value>& params) {
  return run(sql, params, nullptr, false);
}

// ---- editing rows ----------------------------------------------------------------

namespace {

const ColumnInfo& column_of(const TableInfo& t, const std::string& name) {
  int i = t.find(name);
  if (i < 0) throw EngineError(errc::kUnknownColumn, "Field '" + name + "' does not exist in table '" + t.name + "'");
  return t.columns[i];
}

}  // namespace

int64_t Database::insert_row(const std::string& table, const std::vector<std::pair<std::string, jet::Value>>& values) {
  const TableInfo* t = catalog_->table(table);
  if (!t) throw EngineError(errc::kUnknownTable, "The table '" + table + "' does not exist");
  std::string sql;
  if (values.empty()) {
    sql = "INSERT INTO " + quote_name(t->name) + " DEFAULT VALUES";
  } else {
    std::string cols, vals;
    for (size_t i = 0; i < values.size(); ++i) {
      const ColumnInfo& c = column_of(*t, values[i].first);
      cols += (i ? ", " : "") + quote_name(c.name);
      vals += (i ? ", " : "") + literal_for_type(values[i].second, c.type, "column '" + c.name + "'");
    }
    sql = "INSERT INTO " + quote_name(t->name) + " (" + cols + ") VALUES (" + vals + ")";
  }
  run_sql(db_, sql);
  return sqlite3_last_insert_rowid(db_);
}

void Database::update_row(const std::string& table, int64_t rowid,
                          const std::vector<std::pair<std::string, jet::Value>>& values) {
  if (values.empty()) return;
  const TableInfo* t = catalog_->table(table);
  if (!t) throw EngineError(errc::kUnknownTable, "The table '" + table + "' does not exist");
  std::string sets;
  for (size_t i = 0; i < values.size(); ++i) {
    const ColumnInfo& c = column_of(*t, values[i].first);
    sets += (i ? ", " : "") + quote_name(c.name) + " = " + literal_for_type(values[i].second, c.type, "column '" + c.name + "'");
  }
  run_sql(db_, "UPDATE " + quote_name(t->name) + " SET " + sets + " WHERE rowid = " + std::to_string(rowid));
}

void Database::delete_row(const std::string& table, int64_t rowid) {
  const TableInfo* t = catalog_->table(table);
  if (!t) throw EngineError(errc::kUnknownTable, "The table '" + table + "' does not exist");
  run_sql(db_, "DELETE FROM " + quote_name(t->name) + " WHERE rowid = " + std::to_string(rowid));
}

// ---- transactions, stored queries, files ------------------------------------------

void Database::begin() { run_sql(db_, "BEGIN"); }
void Database::commit() { run_sql(db_, "COMMIT"); }
void Database::rollback() { run_sql(db_, "ROLLBACK"); }

void Database::save_stored_query(const std::string& name, const std::vector<std::string>& parameters,
                                 const std::string& sql) {
  parse(sql);  // refuse a query that does not parse
  run_sql(db_, std::string("CREATE TABLE IF NOT EXISTS ") + quote_name(kStoredQueriesTable) +
                   " (Name VARCHAR(64) PRIMARY KEY COLLATE NOCASE, Parameters LONGTEXT, SQL LONGTEXT)");
  std::string params;
  for (size_t i = 0; i < parameters.size(); ++i) params += (i ? "," : "") + parameters[i];
  run_sql(db_, std::string("INSERT OR REPLACE INTO ") + quote_name(kStoredQueriesTable) + " (Name, Parameters, SQL) VALUES (" +
                   quote_text(name) + ", " + quote_text(params) + ", " + quote_text(sql) + ")");
  schema_changed();
}

void Database::copy_file(const std::string& source, const std::string& destination, bool overwrite) {
  if (!fs::is_regular_file(source)) throw EngineError(errc::kCannotOpenFile, "Could not find file '" + source + "'");
  std::error_code ec;
  fs::copy_file(source, destination, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
  if (ec)
    throw EngineError(errc::kCannotOpenFile,
                      "Could not copy '" + source + "' to '" + destination + "': " + ec.message());
}

void Database::compact(const std::string& source, const std::string& destination, const std::string& password) {
  if (fs::exists(destination)) throw EngineError(errc::kTableExists, "The file '" + destination + "' already exists");
  std::unique_ptr<Database> db = open(source, password);
  run_sql(db->db_, "VACUUM INTO " + quote_text(destination));
}

}  // namespace mantora::engine
