// database.cpp — connection, statement cache and execution, row edits and
// the schema description. Steps and attachments: transactions.cpp; copies of
// files: snapshot.cpp.
#include "engine/database.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/binder/binder.h"
#include "engine/database_impl.h"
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

// Statements of these kinds go to execute_ddl and reset every cache; all other kinds are bound and
// run.
bool is_schema_statement(ast::Statement::Kind k) {
  using K = ast::Statement::Kind;
  return k == K::CreateTable || k == K::AlterTable || k == K::DropTable || k == K::CreateIndex || k == K::DropIndex;
}

// Reads the schema once: with a wrong key this is where SQLite notices.
int probe(sqlite3* db) { return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr); }

// The walk follows the FROM list, the UNION chain, derived tables and both sides of joins, and
// collects pointers into the AST, so the tree must outlive the vector.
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

sqlite3* Database::Impl::open_file(const std::string& path, const std::string& password, bool create) {
  // Creating refuses an existing path; opening needs an existing regular file.
  if (create && fs::exists(path)) throw EngineError(errc::kTableExists, "The file '" + path + "' already exists");
  if (!create && !fs::is_regular_file(path))
    throw EngineError(errc::kCannotOpenFile, "Could not find file '" + path + "'");
  std::error_code size_error;
  // A zero-length file is refused here because SQLite would open it as a new, empty database. If
  // its size cannot be read, the check is skipped and SQLite's own open reports the problem.
  if (!create && fs::file_size(path, size_error) == 0 && !size_error)
    throw EngineError(errc::kNotADatabase, "The file '" + path + "' is empty: it is not a database");
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  std::string name = path;
  // When writable_here reports false, the file is opened read-only through the URI that
  // read_only_uri builds.
  const bool read_only = !create && !writable_here(path);
  if (read_only) {
    // Read-only and leaving nothing beside the file: the -wal/-shm files of
    // a program that has it open are shared; without them nobody writes the
    // file, and it is read as it stands.
    flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    name = read_only_uri(path);
  }
  // sqlite3_open_v2 can return a handle even on failure, so the handle is closed before throwing.
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  // Wait for another program's lock from the first read on.
  if (db) sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (rc != SQLITE_OK) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    throw EngineError(errc::kCannotOpenFile, "Could not open file '" + path + "': " + msg);
  }
  // The key must be set before the first read; the probe below is where a wrong key shows up, as
  // SQLITE_NOTADB.
  if (!password.empty()) sqlite3_key_v2(db, "main", password.data(), static_cast<int>(password.size()));
  rc = probe(db);
  if (rc != SQLITE_OK) {
    // The OS error number is read before the connection is closed.
    int os_error = sqlite3_system_errno(db);
    sqlite3_close(db);
    // rc & 0xff takes the primary result code out of an extended one.
    if ((rc & 0xff) == SQLITE_NOTADB) {
      // With a password given for a file whose header is plain, the file is opened again without
      // the password. The retry has an empty password, so it cannot recurse again.
      if (!password.empty() && has_plain_header(path)) return open_file(path, "", false);
      if (has_plain_header(path))
        throw EngineError(errc::kNotADatabase, "Unrecognized database format '" + path + "': the file is damaged");
      throw EngineError(errc::kWrongPassword,
                        "Not a valid password for '" + path + "', or the file is not a point-of-sale database");
    }
    if ((rc & 0xff) == SQLITE_BUSY)
      throw EngineError(errc::kLocked, "The database '" + path + "' is locked by another program");
    // ENOSPC from the OS also counts as a full disk, even when SQLite reports another code.
    if ((rc & 0xff) == SQLITE_FULL || os_error == ENOSPC)
      throw EngineError(errc::kDiskFull, "The disk is full: the database '" + path + "' cannot be opened");
    if ((rc & 0xff) == SQLITE_READONLY)
      throw EngineError(errc::kReadOnly, "The database '" + path + "' is read-only and cannot be opened for writing");
    if ((rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_CANTOPEN)
      throw EngineError(errc::kDiskError, "Disk or network error while reading the database '" + path + "'");
    throw EngineError(errc::kNotADatabase, "Could not read the database '" + path + "'");
  }
  // WAL is set only on a writable connection; its result is not checked.
  if (!read_only) sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (register_jet_functions(db) != SQLITE_OK) {
    sqlite3_close(db);
    throw EngineError(errc::kEngine, "Could not set up the database functions for '" + path + "'");
  }
  return db;
}

// last starts at cache.end(), meaning there is no last hit to compare with.
Database::Impl::Impl(sqlite3* db, std::string path, std::string password)
    : db(db), path(std::move(path)), password(std::move(password)), catalog(db), last(cache.end()) {}

// Every cached statement is finalized before the close, since sqlite3_close refuses to close a
// connection with unfinalized statements.
Database::Impl::~Impl() {
  for (auto& [sql, c] : cache) forget(c);
  sqlite3_close(db);
}

Database::Database(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Database::~Database() = default;

std::unique_ptr<Database> Database::open(const std::string& path, const std::string& password) {
  sqlite3* db = Impl::open_file(path, password, false);
  return std::unique_ptr<Database>(new Database(std::make_unique<Impl>(db, path, password)));
}

std::unique_ptr<Database> Database::create(const std::string& path, const std::string& password) {
  sqlite3* db = Impl::open_file(path, password, true);
  return std::unique_ptr<Database>(new Database(std::make_unique<Impl>(db, path, password)));
}

// operator[] inserts an empty value for a missing key, so a missing Data Source reads as empty and
// is refused below. The provider is compared through name_key against the only two accepted names.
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

const std::string& Database::path() const { return impl_->path; }
bool Database::encrypted() const { return !impl_->password.empty(); }

// Replaces the kBusyTimeoutMs wait set when the file was opened.
void Database::set_busy_timeout(int milliseconds) { sqlite3_busy_timeout(impl_->db, milliseconds); }

// Caps the database at that many pages; a write that needs more fails with SQLITE_FULL.
void Database::limit_size(int64_t pages) {
  query_strings(impl_->db, "PRAGMA max_page_count = " + std::to_string(pages));
}

// ---- cache -------------------------------------------------------------------

sqlite3_stmt* Database::Impl::prepare(const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept, as cached ones are. On
  // failure st may be null, and finalizing null does nothing.
  int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    throw_sqlite_error(db, rc);
  }
  return st;
}

// Nulling the handle makes a second forget harmless, since finalizing null does nothing.
void Database::Impl::forget(Cached& c) {
  sqlite3_finalize(c.stmt);
  c.stmt = nullptr;
}

// last is cleared first because erasing could leave it pointing at a removed entry. Entries are
// evicted from the back of lru, the least recently used, until the cache is below kCacheSize,
// which leaves room for one more. A key no longer in the cache is still popped, so the loop always
// ends.
void Database::Impl::evict_if_full() {
  last = cache.end();
  while (cache.size() >= kCacheSize && !lru.empty()) {
    auto it = cache.find(lru.back());
    if (it != cache.end()) {
      forget(it->second);
      cache.erase(it);
    }
    lru.pop_back();
  }
}

// Inside a step (depth > 0) the change is also recorded for that step. The catalog, the remembered
// literal keys and every cached statement are dropped; catalog.invalidate() bumps the generation.
void Database::Impl::schema_changed() {
  if (depth > 0) schema_changed_in_step = true;
  last = cache.end();
  catalog.invalidate();
  literal_keys.clear();
  for (auto& [sql, c] : cache) forget(c);
  cache.clear();
  lru.clear();
}

// ---- running statements --------------------------------------------------------

// The statement is in its reset state here: every run resets it when done.
void Database::Impl::bind_params(sqlite3_stmt* stmt, const BoundStatement& b, const std::vector<jet::Value>& params) {
  // Only the first b.slots.size() values are bound; any extra values are ignored.
  int needed = static_cast<int>(b.slots.size());
  int given = static_cast<int>(params.size());
  // Parameters of an inlined stored query follow the statement's own.
  if (given < needed) {
    throw EngineError(errc::kTooFewParameters, "Too few parameters: the statement needs " + std::to_string(needed) +
                                                   " and got " + std::to_string(given));
  }
  for (int i = 0; i < needed; ++i) {
    // Values already of the expected type are bound as they are; only the
    // others are converted (and checked) first.
    const jet::Value& given_value = params[i];
    const ParamSlot& slot = b.slots[i];
    jet::Value converted;
    const jet::Value* v = &given_value;
    // A value is bound as given when its slot expects no type or it already has that type; a
    // string longer than the slot's max_length is converted anyway so the conversion can check it.
    // Example: a 12-character string for a slot of length 10 goes through convert_for_slot.
    bool ready = slot.expected == jet::Type::Empty || given_value.type() == slot.expected;
    if (given_value.type() == jet::Type::String && slot.max_length > 0 &&
        given_value.as_string().size() > static_cast<size_t>(slot.max_length))
      ready = false;  // may be too long: let the conversion check it
    if (!ready) {
      converted = convert_for_slot(given_value, slot);
      v = &converted;
    }
    // SQLite numbers parameters from 1.
    int idx = i + 1;
    int rc = SQLITE_OK;
    switch (v->type()) {
      case jet::Type::Empty:
      case jet::Type::Null: rc = sqlite3_bind_null(stmt, idx); break;
      case jet::Type::String:
        rc = sqlite3_bind_text(stmt, idx, v->as_string().data(), static_cast<int>(v->as_string().size()),
                               SQLITE_TRANSIENT);
        break;
      case jet::Type::Binary:
        rc = sqlite3_bind_blob(stmt, idx, v->as_string().data(), static_cast<int>(v->as_string().size()),
                               SQLITE_TRANSIENT);
        break;
      case jet::Type::Boolean:
      case jet::Type::Byte:
      case jet::Type::Integer:
      // Whole-number types go in as 64-bit integers; every type not listed (Single, Double,
      // Currency, Date and others) goes in as a double.
      case jet::Type::Long: rc = sqlite3_bind_int64(stmt, idx, v->as_int()); break;
      default: rc = sqlite3_bind_double(stmt, idx, v->as_double()); break;
    }
    if (rc != SQLITE_OK) throw_sqlite_error(db, rc);
  }
}

namespace {

// Turns one SQLite cell into the jet::Value of the column's result type, falling back on natural()
// when the storage class does not fit: a text that parse_date cannot read in a Date column stays a
// string.
jet::Value column_value(sqlite3_stmt* st, int i, const ResultColumn& col) {
  int kind = sqlite3_column_type(st, i);
  if (kind == SQLITE_NULL) return jet::Value::null();
  auto text = [&]() {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    // The length comes from sqlite3_column_bytes, taken after the text as SQLite requires, so
    // embedded zero bytes are kept.
    return std::string(t ? t : "", sqlite3_column_bytes(st, i));
  };
  auto natural = [&]() -> jet::Value {
    switch (kind) {
      case SQLITE_INTEGER: {
        int64_t n = sqlite3_column_int64(st, i);
        // Integers outside the 32-bit range become a Double: 3000000000 is returned as 3e9.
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
      // A float in a text column is formatted with number_text; an integer comes back as SQLite's
      // own text for it.
      if (kind == SQLITE_FLOAT) return jet::Value::string(jet::number_text(sqlite3_column_double(st, i)));
      return jet::Value::string(text());
    case Type::Date:
      if (number) return jet::Value::date(sqlite3_column_double(st, i));
      if (auto d = jet::parse_date(text())) return jet::Value::date(*d);
      return natural();
    case Type::Boolean:
      // Any nonzero number is True.
      if (number) return jet::Value::boolean(sqlite3_column_double(st, i) != 0);
      return natural();
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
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
    default: return natural();
  }
}

}  // namespace

// Column shapes are set before anything else so a description gets them. A description without
// parameters returns before binding; a description with parameters binds them and resets.
// on_columns runs once before the first row. The Reset guard resets the statement on every exit,
// exceptions included, which keeps the reset state bind_params relies on. Commands return the
// changed-row count; queries return 0.
int64_t Database::Impl::run_bound(const BoundStatement& b, sqlite3_stmt* stmt, const std::vector<jet::Value>& params,
                                  const RowSink* sink, bool describe_only) {
  ResultSet* out = sink ? sink->out : nullptr;
  if (out && b.kind == BoundStatement::Kind::Query) {
    out->columns = b.columns;
    out->updatable_table = b.updatable_table;
  }
  if (describe_only && sink && sink->without_parameters) return 0;
  bind_params(stmt, b, params);
  if (describe_only) {
    sqlite3_reset(stmt);
    return 0;
  }
  if (sink && sink->on_columns) (*sink->on_columns)(*out);
  struct Reset {
    sqlite3_stmt* s;
    ~Reset() { sqlite3_reset(s); }
  } reset{stmt};
  if (b.kind == BoundStatement::Kind::Command) {
    if (sqlite3_step(stmt) != SQLITE_DONE) throw_sqlite_error(db, sqlite3_extended_errcode(db));
    return sqlite3_changes64(db);
  }
  const size_t ncols = b.columns.size();
  // When the result is updatable, the row's rowid is read from the column after the ncols result
  // columns.
  const bool with_rowid = !b.updatable_table.empty();
  int rc;
  if (sink && sink->on_row) {
    // One row at a time: the values are handed over and replaced.
    std::vector<jet::Value> row(ncols);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      for (size_t i = 0; i < ncols; ++i) row[i] = column_value(stmt, static_cast<int>(i), b.columns[i]);
      (*sink->on_row)(row, with_rowid ? sqlite3_column_int64(stmt, static_cast<int>(ncols)) : 0);
    }
    if (rc != SQLITE_DONE) throw_sqlite_error(db, sqlite3_extended_errcode(db));
    return 0;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // With no result set the rows are stepped through but not kept.
    if (!out) continue;
    std::vector<jet::Value> row;
    row.reserve(ncols);
    for (size_t i = 0; i < ncols; ++i) row.push_back(column_value(stmt, static_cast<int>(i), b.columns[i]));
    out->rows.push_back(std::move(row));
    if (with_rowid) out->rowids.push_back(sqlite3_column_int64(stmt, static_cast<int>(ncols)));
  }
  if (rc != SQLITE_DONE) throw_sqlite_error(db, sqlite3_extended_errcode(db));
  return 0;
}

// Parses and binds a text that has no valid cache entry. Schema statements run at once and never
// enter the cache. Statements on other files and SELECT ... INTO are prepared for one run;
// everything else is prepared once and stored under its literal key.
int64_t Database::Impl::run_uncached(std::string_view sql, const std::vector<jet::Value>& params, const RowSink* sink,
                                     bool describe_only, const LiteralSplit& split) {
  ResultSet* out = sink ? sink->out : nullptr;
  std::unique_ptr<ast::Statement> st = parse(sql);
  if (is_schema_statement(st->kind)) {
    if (describe_only) return 0;
    if (out) throw EngineError(errc::kSyntaxStatement, "A schema statement returns no rows");
    try {
      execute_ddl(db, catalog, *st);
    } catch (...) {
      // The catalog is reset on failure too, since a failed change may have read or changed part
      // of the schema.
      schema_changed();
      throw;
    }
    schema_changed();
    return 0;
  }
  // Tables of other database files: attached for this statement, or to the
  // end of the step when one is open.
  std::vector<const ast::ExternalDatabase*> externals;
  if (st->select) collect_external(*st->select, externals);
  if (st->update_source) collect_external(*st->update_source, externals);
  struct Release {
    Impl* self;
    bool active;
    ~Release() {
      if (active) self->release_externals();
    }
  } release{this, !externals.empty()};
  AttachedSchemas attached = attach_externals(externals);
  // Literals become hidden parameters where the translation can be shared;
  // statements on other files and SELECT ... INTO are translated each time.
  bool hide_literals = !split.key.empty() && externals.empty() && !(st->select && !st->select->into.empty());
  BoundStatement b = bind_statement(*st, catalog, attached, hide_literals);
  if (b.kind == BoundStatement::Kind::Query && !out && !describe_only)
    throw EngineError(errc::kSyntaxStatement, "A SELECT returns rows: open it as a result set");
  if (b.kind != BoundStatement::Kind::Query && out && !describe_only)
    throw EngineError(errc::kSyntaxStatement, "The statement returns no rows");
  // These statements are prepared for this run alone; the unique_ptr finalizes them on every exit.
  if (!externals.empty() || b.kind == BoundStatement::Kind::SelectInto) {
    if (b.kind == BoundStatement::Kind::SelectInto) return describe_only ? 0 : run_select_into(b, params);
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, b.sql.c_str(), -1, &stmt, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
    if (rc != SQLITE_OK) throw_sqlite_error(db, rc);
    return run_bound(b, stmt, params, sink, describe_only);
  }
  // Cache it.
  evict_if_full();
  Cached c;
  c.generation = catalog.generation();
  c.stmt = prepare(b.sql);
  // The key is taken before b is moved, since remember reads b.
  std::string key(literal_keys.remember(sql, split, b));
  c.bound = std::move(b);
  lru.emplace_front(key);
  c.lru = lru.begin();
  auto [it, inserted] = cache.emplace(std::move(key), std::move(c));
  // Pointing last at the new entry lets an immediate repeat of the same text skip the map lookup.
  last = it;
  // values_for adds the values of hidden literals to the caller's parameters.
  return run_bound(it->second.bound, it->second.stmt, values_for(params, it->second.bound, split, sink), sink,
                   describe_only);
}

const std::vector<jet::Value>& Database::Impl::values_for(const std::vector<jet::Value>& params,
                                                          const BoundStatement& b, const LiteralSplit& split,
                                                          const RowSink* sink) {
  // A description without parameters binds nothing, hidden literals included.
  if (sink && sink->without_parameters) return params;
  return literal_keys.with_literals(params, b, split);
}

// Runs inside a savepoint released only after every step has succeeded. The table is created
// first, then the bound statement copies the rows in one step; the changed-row count is the number
// of rows copied.
int64_t Database::Impl::run_select_into(const BoundStatement& b, const std::vector<jet::Value>& params) {
  Savepoint sp(db, "mantora_select_into");
  for (const std::string& sql : b.create_sql) run_sql(db, sql);
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, b.sql.c_str(), -1, &stmt, nullptr);
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
  if (rc != SQLITE_OK) throw_sqlite_error(db, rc);
  bind_params(stmt, b, params);
  if (sqlite3_step(stmt) != SQLITE_DONE) throw_sqlite_error(db, sqlite3_extended_errcode(db));
  int64_t n = sqlite3_changes64(db);
  // The statement is finalized before the schema caches are reset and the new table is updated.
  guard.reset();
  // The new table makes every cached translation stale.
  schema_changed();
  // A Yes/No column never holds Null: copied Nulls become False.
  yes_no_nulls_to_false(b.into_table);
  sp.release();
  return n;
}

// Sets each Null in a non-counter Yes/No column of the table to 0; a missing table is skipped.
void Database::Impl::yes_no_nulls_to_false(const std::string& table) {
  const TableInfo* t = catalog.table(table);
  if (!t) return;
  for (const ColumnInfo& c : t->columns)
    if (c.type.type == jet::Type::Boolean && !c.type.counter)
      run_sql(db, "UPDATE " + quote_name(t->name) + " SET " + quote_name(c.name) + " = 0 WHERE " + quote_name(c.name) +
                      " IS NULL");
}

// streaming is set only while query_each reads rows, so a handler cannot start another statement
// on this connection.
void Database::Impl::require_idle() const {
  if (streaming)
    throw EngineError(errc::kEngine,
                      "A statement cannot run on this database while the rows of a query are being read");
}

// EngineError passes unchanged; any other std::exception becomes an EngineError, and exceptions
// not derived from std::exception pass unchanged.
int64_t Database::Impl::run(std::string_view sql, const std::vector<jet::Value>& params, const RowSink* sink,
                            bool describe_only) {
  require_idle();
  try {
    return run_cached(sql, params, sink, describe_only);
  } catch (const EngineError&) {
    throw;
  } catch (const std::exception& e) {
    // Anything else is a fault of the engine: report it like any failure
    // rather than let it end the program.
    throw EngineError(errc::kEngine, std::string("Internal error of the database engine: ") + e.what());
  }
}

int64_t Database::Impl::run_cached(std::string_view sql, const std::vector<jet::Value>& params, const RowSink* sink,
                                   bool describe_only) {
  // Texts that differ only in their literals share one translation (see
  // literal_key.h). A loop runs the same text again and again: compare with
  // the last one before hashing.
  ResultSet* out = sink ? sink->out : nullptr;
  // The literal split gives the key shared by texts that differ only in their literals.
  const LiteralSplit& split = literal_keys.split(sql);
  std::string_view key = literal_keys.key(sql, split);
  // A loop running the same text matches last and skips the map lookup.
  auto it = last != cache.end() && last->first == key ? last : cache.find(key);
  // last is cleared before anything below can throw, so a failure never leaves it pointing at a
  // stale entry.
  last = cache.end();
  if (it != cache.end()) {
    Cached& c = it->second;
    // An entry from an older catalog generation was bound against a schema that has changed; it is
    // dropped and the text is translated again.
    if (c.generation == catalog.generation()) {
      // splice moves the entry's lru node to the front without invalidating c.lru.
      lru.splice(lru.begin(), lru, c.lru);
      if (c.bound.kind == BoundStatement::Kind::Query && !out && !describe_only)
        throw EngineError(errc::kSyntaxStatement, "A SELECT returns rows: open it as a result set");
      if (c.bound.kind != BoundStatement::Kind::Query && out && !describe_only)
        throw EngineError(errc::kSyntaxStatement, "The statement returns no rows");
      last = it;
      // The kind checks repeat those of run_uncached, so a cached hit refuses a mismatched call in
      // the same way.
      return run_bound(c.bound, c.stmt, values_for(params, c.bound, split, sink), sink, describe_only);
    }
    forget(c);
    lru.erase(c.lru);
    cache.erase(it);
  }
  return run_uncached(sql, params, sink, describe_only, split);
}

ResultSet Database::query(std::string_view sql, const std::vector<jet::Value>& params) {
  ResultSet rs;
  RowSink sink{&rs};
  impl_->run(sql, params, &sink, false);
  return rs;
}

// require_idle runs before streaming is set, and the Done guard clears the flag on every exit.
// run_cached is called directly, skipping run()'s idle check and its wrapping of other exceptions.
void Database::query_each(std::string_view sql, const std::vector<jet::Value>& params, const ColumnsHandler& on_columns,
                          const RowHandler& on_row) {
  ResultSet shape;
  RowSink sink{&shape, &on_columns, &on_row};
  impl_->require_idle();
  impl_->streaming = true;
  struct Done {
    Impl* impl;
    ~Done() { impl->streaming = false; }
  } done{impl_.get()};
  // The streaming flag refuses statements from the handlers; this run itself
  // goes past the check. A handler's own exception passes unchanged.
  impl_->run_cached(sql, params, &sink, false);
}

ResultSet Database::describe(std::string_view sql, const std::vector<jet::Value>& params) {
  ResultSet rs;
  RowSink sink{&rs};
  impl_->run(sql, params, &sink, true);
  return rs;
}

// Runs a description without parameters, so a text that needs parameters can still be checked. A
// command or schema statement leaves both fields empty and gives false.
bool Database::returns_rows(std::string_view sql) {
  ResultSet rs;
  RowSink sink{&rs};
  sink.without_parameters = true;
  impl_->run(sql, {}, &sink, true);
  return !rs.columns.empty() || !rs.updatable_table.empty();
}

// No sink, so a SELECT is refused and a command returns its changed-row count.
int64_t Database::execute(std::string_view sql, const std::vector<jet::Value>& params) {
  return impl_->run(sql, params, nullptr, false);
}

// ---- editing rows ----------------------------------------------------------------

namespace {

const ColumnInfo& column_of(const TableInfo& t, const std::string& name) {
  int i = t.find(name);
  if (i < 0) throw EngineError(errc::kUnknownColumn, "Field '" + name + "' does not exist in table '" + t.name + "'");
  return t.columns[i];
}

}  // namespace

// Values are written into the SQL text as literals by literal_for_type, not bound. Yes/No columns
// not given get 0. With nothing to insert, DEFAULT VALUES is used. The result is the connection's
// last inserted rowid.
int64_t Database::insert_row(const std::string& table, const std::vector<std::pair<std::string, jet::Value>>& values) {
  impl_->require_idle();
  const TableInfo* t = impl_->catalog.table(table);
  if (!t) throw EngineError(errc::kUnknownTable, "The table '" + table + "' does not exist");
  std::string cols, vals;
  std::vector<bool> given(t->columns.size(), false);
  for (const auto& [name, value] : values) {
    const ColumnInfo& c = column_of(*t, name);
    given[static_cast<size_t>(t->find(name))] = true;
    cols += (cols.empty() ? "" : ", ") + quote_name(c.name);
    vals += (vals.empty() ? "" : ", ") + literal_for_type(value, c.type, "column '" + c.name + "'");
  }
  // A Yes/No column left out is False, also in a table made before Yes/No
  // columns had a default.
  for (size_t i = 0; i < t->columns.size(); ++i) {
    const ColumnInfo& c = t->columns[i];
    // Only Yes/No columns that are neither given nor counters are added.
    if (given[i] || c.type.type != jet::Type::Boolean || c.type.counter) continue;
    cols += (cols.empty() ? "" : ", ") + quote_name(c.name);
    vals += vals.empty() ? "0" : ", 0";
  }
  if (cols.empty()) run_sql(impl_->db, "INSERT INTO " + quote_name(t->name) + " DEFAULT VALUES");
  else run_sql(impl_->db, "INSERT INTO " + quote_name(t->name) + " (" + cols + ") VALUES (" + vals + ")");
  return sqlite3_last_insert_rowid(impl_->db);
}

// An empty list returns before the table is looked up, so it succeeds even for an unknown table.
// The row is picked by rowid, and each value is written as a literal for its column's type.
void Database::update_row(const std::string& table, int64_t rowid,
                          const std::vector<std::pair<std::string, jet::Value>>& values) {
  impl_->require_idle();
  if (values.empty()) return;
  const TableInfo* t = impl_->catalog.table(table);
  if (!t) throw EngineError(errc::kUnknownTable, "The table '" + table + "' does not exist");
  std::string sets;
  for (size_t i = 0; i < values.size(); ++i) {
    const ColumnInfo& c = column_of(*t, values[i].first);
    sets += (i ? ", " : "") + quote_name(c.name) + " = " +
            literal_for_type(values[i].second, c.type, "column '" + c.name + "'");
  }
  run_sql(impl_->db, "UPDATE " + quote_name(t->name) + " SET " + sets + " WHERE rowid = " + std::to_string(rowid));
}

// Deletes by rowid; the table name is resolved through the catalog and written in its stored
// spelling.
void Database::delete_row(const std::string& table, int64_t rowid) {
  impl_->require_idle();
  const TableInfo* t = impl_->catalog.table(table);
  if (!t) throw EngineError(errc::kUnknownTable, "The table '" + table + "' does not exist");
  run_sql(impl_->db, "DELETE FROM " + quote_name(t->name) + " WHERE rowid = " + std::to_string(rowid));
}

// ---- stored queries and the schema ----------------------------------------------

bool is_accdb_name(const std::string& name) {
  // Compares the last five characters through name_key with "ACCDB"; no dot is needed, so both
  // "db.accdb" and "myaccdb" give true.
  return name.size() >= 5 && jet::name_key(std::string_view(name).substr(name.size() - 5)) == "ACCDB";
}

size_t Database::cached_statements() const { return impl_->cache.size(); }

// sqlite3_db_readonly returns 1 only for a read-only database, so 0 and -1 both give false.
bool Database::read_only() const { return sqlite3_db_readonly(impl_->db, "main") == 1; }

void Database::save_stored_query(const std::string& name, const std::vector<std::string>& parameters,
                                 const std::string& sql) {
  impl_->require_idle();
  // The text is parsed only to refuse one that does not parse; the parse result is not used.
  parse(sql);  // refuse a query that does not parse
  // The NOCASE primary key makes INSERT OR REPLACE replace a query of the same name in any case.
  run_sql(impl_->db, std::string("CREATE TABLE IF NOT EXISTS ") + quote_name(kStoredQueriesTable) +
                         " (Name VARCHAR(64) PRIMARY KEY COLLATE NOCASE, Parameters LONGTEXT, SQL LONGTEXT)");
  std::string params;
  // Names are joined with bare commas; stored_query splits them on commas and trims spaces when
  // reading back.
  for (size_t i = 0; i < parameters.size(); ++i) params += (i ? "," : "") + parameters[i];
  run_sql(impl_->db, std::string("INSERT OR REPLACE INTO ") + quote_name(kStoredQueriesTable) +
                         " (Name, Parameters, SQL) VALUES (" + quote_text(name) + ", " + quote_text(params) + ", " +
                         quote_text(sql) + ")");
  // The catalog caches stored queries and translations may use the old text, so every cache is
  // reset.
  impl_->schema_changed();
}

// Scans the columns in order and compares name keys; the first match wins and -1 means no column
// matched.
int TableDescription::find(const std::string& column) const {
  std::string key = name_key(column);
  for (size_t i = 0; i < columns.size(); ++i)
    if (name_key(columns[i].name) == key) return static_cast<int>(i);
  return -1;
}

void Database::Impl::notice_outside_schema_changes() {
  std::vector<std::string> v = query_strings(db, "PRAGMA schema_version");
  std::string version = v.empty() ? "" : v[0];
  // The first look forgets what was read before it too: the catalog may have
  // been filled before another connection changed the schema.
  if (version != seen_schema_version) {
    schema_changed();
    seen_schema_version = version;
  }
}

// Each schema lookup first refuses to run during streaming, then checks for changes made by other
// connections.
std::vector<std::string> Database::table_names() {
  impl_->require_idle();
  impl_->notice_outside_schema_changes();
  return impl_->catalog.table_names();
}

std::optional<TableDescription> Database::table(const std::string& name) {
  impl_->require_idle();
  impl_->notice_outside_schema_changes();
  // The TableDescription is built before anything else can invalidate the catalog's pointer.
  const TableInfo* t = impl_->catalog.table(name);
  if (!t) return std::nullopt;
  TableDescription d;
  d.name = t->name;
  for (const ColumnInfo& c : t->columns)
    d.columns.push_back(ColumnDescription{c.name, c.type, c.primary_key, c.not_null});
  // The description copies each column's name, type, key flag and NOT NULL flag.
  return d;
}

bool Database::has_stored_query(const std::string& name) {
  impl_->require_idle();
  impl_->notice_outside_schema_changes();
  // The stored query's own pointer is not returned, only whether it exists.
  return impl_->catalog.stored_query(name) != nullptr;
}

}  // namespace mantora::engine
