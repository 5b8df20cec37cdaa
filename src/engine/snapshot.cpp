// snapshot.cpp — copies of database files: a verified snapshot of the open
// database, a compacted copy and a plain copy of a closed file.
#include <filesystem>
#include <map>
#include <memory>

#include "engine/database_impl.h"
#include "engine/error.h"
#include "engine/sqlite/functions.h"
#include "engine/storage/sqlite_util.h"
#include "sqlite3.h"

namespace mantora::engine {
namespace fs = std::filesystem;

namespace {

using RowCounts = std::map<std::string, std::string>;  // table -> number of rows

// Rows of every table of schema "main" of `db`, read in one transaction.
RowCounts row_counts(sqlite3* db) {
  RowCounts counts;
  for (const std::string& t : query_strings(
           db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))
    counts[t] = query_strings(db, "SELECT count(*) FROM " + quote_name(t)).at(0);
  return counts;
}

void remove_with_companions(const std::string& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ignored);
}

[[noreturn]] void not_sound(const std::string& copy, const std::string& why) {
  throw EngineError(errc::kCopyNotSound, "The copy '" + copy + "' is not sound: " + why);
}

// Checks `copy` against the row counts of its source.
void verify_copy(const std::string& copy, const std::string& password, bool source_plain, const RowCounts& expected) {
  if (!fs::is_regular_file(copy)) not_sound(copy, "the file does not exist");
  if (has_plain_header(copy) != source_plain)
    not_sound(copy,
              source_plain ? "it is encrypted and the database is not" : "it is not encrypted as the database is");
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
  if (rc != SQLITE_OK) not_sound(copy, "it cannot be opened");
  if (!source_plain) sqlite3_key_v2(raw, "main", password.data(), static_cast<int>(password.size()));
  sqlite3_busy_timeout(raw, Database::kBusyTimeoutMs);
  // Indexes on text use the JET collation: the check compares with it.
  if (register_jet_functions(raw) != SQLITE_OK) not_sound(copy, "the database functions could not be set up");
  if (sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
    not_sound(copy, "it does not open with the database's password");
  RowCounts found;
  try {
    std::vector<std::string> check = query_strings(raw, "PRAGMA quick_check");
    if (check.size() != 1 || check[0] != "ok")
      not_sound(copy, "the integrity check says: " + (check.empty() ? std::string("nothing") : check[0]));
    found = row_counts(raw);
  } catch (const EngineError& e) {
    if (e.number() == errc::kCopyNotSound) throw;
    not_sound(copy, std::string("it cannot be read (") + e.what() + ")");
  }
  for (const auto& [table, rows] : expected) {
    auto it = found.find(table);
    if (it == found.end()) not_sound(copy, "the table '" + table + "' is missing");
    if (it->second != rows) not_sound(copy, "the table '" + table + "' has " + it->second + " rows instead of " + rows);
  }
  for (const auto& [table, rows] : found)
    if (!expected.count(table)) not_sound(copy, "it has a table '" + table + "' that the database does not have");
}

// A name beside `target` for the copy while it is written: a copy cut short
// (a kill, a power cut) is never left under the name of a finished one.
std::string partial_name(const std::string& target) {
  std::string path = target + ".copiando";
  for (int n = 2; fs::exists(path); ++n) path = target + ".copiando_" + std::to_string(n);
  return path;
}

// Copies every page of `source`'s main database into a new file `copy`
// (keyed with `password` when the source is encrypted), reading through the
// source connection's open read transaction: the copy is that transaction's
// view, however much another program writes meanwhile.
void copy_pages(sqlite3* source, const std::string& copy, const std::string& password, bool plain) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> dest(raw, sqlite3_close);
  if (rc != SQLITE_OK) throw_sqlite_error(raw, rc);
  if (!plain) sqlite3_key_v2(raw, "main", password.data(), static_cast<int>(password.size()));
  sqlite3_backup* backup = sqlite3_backup_init(raw, "main", source, "main");
  if (!backup) throw_sqlite_error(raw, sqlite3_extended_errcode(raw));
  // All pages in one step: a step that stops half-way would start over
  // once another connection wrote.
  rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) throw_sqlite_error(raw, sqlite3_extended_errcode(raw) ? sqlite3_extended_errcode(raw) : rc);
}

}  // namespace

void Database::publish(const std::string& partial, const std::string& target) {
  std::error_code ec;
  fs::create_hard_link(partial, target, ec);
  if (!ec) {
    fs::remove(partial, ec);
    return;
  }
  if (fs::exists(target)) throw EngineError(errc::kTableExists, "The file '" + target + "' already exists");
  fs::rename(partial, target, ec);
  if (ec) throw EngineError(errc::kDiskError, "Could not give the file its name '" + target + "': " + ec.message());
}

void Database::snapshot(const std::string& target) {
  Impl& d = *impl_;
  d.require_idle();
  if (fs::exists(target)) throw EngineError(errc::kTableExists, "The file '" + target + "' already exists");
  if (d.depth > 0)
    throw EngineError(errc::kEngine, "A copy of the database cannot be taken inside a step: commit or roll back first");
  // One read transaction holds the row counts and the pages copied, so the
  // copy can be checked against exactly what it was taken from while the
  // point of sale goes on writing (the write-ahead log lets it). The copy is
  // written under a partial name until it is verified.
  const std::string partial = partial_name(target);
  const bool plain = has_plain_header(d.path);
  RowCounts counts;
  run_sql(d.db, "BEGIN");
  try {
    counts = row_counts(d.db);
    copy_pages(d.db, partial, d.password, plain);
    run_sql(d.db, "COMMIT");
  } catch (const EngineError& e) {
    sqlite3_exec(d.db, "ROLLBACK", nullptr, nullptr, nullptr);
    remove_with_companions(partial);
    throw EngineError(e.number(), "Could not write the copy '" + target + "': " + e.what());
  }
  try {
    verify_copy(partial, d.password, plain, counts);
    publish(partial, target);
  } catch (...) {
    remove_with_companions(partial);
    throw;
  }
}

void Database::verify_snapshot(const std::string& copy) {
  impl_->require_idle();
  verify_copy(copy, impl_->password, has_plain_header(impl_->path), row_counts(impl_->db));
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
  run_sql(db->impl_->db, "VACUUM INTO " + quote_text(destination));
}

}  // namespace mantora::engine
