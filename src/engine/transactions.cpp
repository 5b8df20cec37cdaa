// transactions.cpp — steps (nested begin/commit/rollback) and the other
// database files that statements name, which must stay attached while a
// step that read them is open.
#include <filesystem>

#include "engine/database_impl.h"
#include "engine/error.h"
#include "engine/storage/sqlite_util.h"
#include "sqlite3.h"

namespace mantora::engine {
namespace fs = std::filesystem;

namespace {

std::string savepoint_name(int depth) { return "mantora_step_" + std::to_string(depth); }

}  // namespace

// ---- steps -----------------------------------------------------------------------

bool Database::in_transaction() const { return impl_->depth > 0; }

namespace {

const char* const kUndone = "The transaction was undone after an earlier failure; nothing of the step was written";

}  // namespace

// SQLite undoes the whole transaction after some failures (a full disk, an
// I/O error). The steps open on it are over; the enclosing ones that their
// callers will still end are counted, so that each of those commits fails
// (and each rollback does nothing) instead of acting on a step that is gone.
void Database::Impl::transaction_undone() {
  lost_steps += depth > 0 ? depth - 1 : 0;
  depth = 0;
  schema_changed_in_step = false;
  schema_changed();
  release_externals();
}

void Database::begin() {
  Impl& d = *impl_;
  d.require_idle();
  if (d.depth > 0 && sqlite3_get_autocommit(d.db)) {
    d.transaction_undone();
    ++d.lost_steps;  // the step that this begin would have nested in
  }
  if (d.lost_steps > 0) throw EngineError(errc::kEngine, kUndone);
  if (d.depth == 0) {
    // Taking the write lock at the start makes a step wait for another
    // program here (up to the busy timeout) rather than fail half-way. A file
    // that cannot be written still gets a transaction for its reads.
    int rc = sqlite3_exec(d.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if ((rc & 0xff) == SQLITE_READONLY) rc = sqlite3_exec(d.db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw_sqlite_error(d.db, sqlite3_extended_errcode(d.db));
    d.schema_changed_in_step = false;
  } else {
    run_sql(d.db, "SAVEPOINT " + savepoint_name(d.depth + 1));
  }
  ++d.depth;
}

void Database::commit() {
  Impl& d = *impl_;
  d.require_idle();
  if (d.depth == 0) {
    if (d.lost_steps > 0) {
      --d.lost_steps;
      throw EngineError(errc::kEngine, kUndone);
    }
    throw EngineError(errc::kNoTransaction, "Commit without a transaction: no step was begun");
  }
  if (sqlite3_get_autocommit(d.db)) {
    d.transaction_undone();
    throw EngineError(errc::kEngine, kUndone);
  }
  if (d.depth > 1) {
    run_sql(d.db, "RELEASE " + savepoint_name(d.depth));
    --d.depth;
    return;
  }
  int rc = sqlite3_exec(d.db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    int code = sqlite3_extended_errcode(d.db);
    if (sqlite3_get_autocommit(d.db)) d.transaction_undone();
    throw_sqlite_error(d.db, code);  // when still open (busy), the caller rolls back
  }
  d.depth = 0;
  d.release_externals();
}

void Database::rollback() {
  Impl& d = *impl_;
  d.require_idle();
  if (d.depth == 0) {
    if (d.lost_steps > 0) --d.lost_steps;
    return;
  }
  if (sqlite3_get_autocommit(d.db)) {
    d.transaction_undone();
    return;
  }
  if (d.depth > 1) {
    std::string n = savepoint_name(d.depth);
    --d.depth;
    run_sql(d.db, "ROLLBACK TO " + n);
    run_sql(d.db, "RELEASE " + n);
  } else {
    d.depth = 0;
    int rc = sqlite3_exec(d.db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(d.db)) throw_sqlite_error(d.db, sqlite3_extended_errcode(d.db));
    d.release_externals();
  }
  // Tables a rolled-back statement created or dropped are as they were: the
  // schema read since is forgotten.
  if (d.schema_changed_in_step) d.schema_changed();
  if (d.depth == 0) d.schema_changed_in_step = false;
}

// ---- other database files -----------------------------------------------------------

AttachedSchemas Database::Impl::attach_externals(const std::vector<const ast::ExternalDatabase*>& externals) {
  AttachedSchemas attached;
  for (const ast::ExternalDatabase* ext : externals) {
    if (attached.count(ext->path)) continue;
    if (depth > 0) {
      auto kept = step_attachments.find(ext->path);
      if (kept != step_attachments.end()) {
        attached.emplace(ext->path, kept->second);
        continue;
      }
    }
    if (!fs::is_regular_file(ext->path))
      throw EngineError(errc::kCannotOpenFile, "Could not find file '" + ext->path + "'");
    std::string name = "external" + std::to_string(++attach_counter);
    std::string key = has_plain_header(ext->path) ? "" : ext->password;
    const std::string refused = "Not a valid password for '" + ext->path + "', or the file is not a database";
    try {
      // A file this program may not write (a copy on read-only media, a
      // shared folder) is read as the open does it: read-only, nothing beside it.
      const std::string file = writable_here(ext->path) ? ext->path : read_only_uri(ext->path);
      run_sql(db, "ATTACH DATABASE " + quote_text(file) + " AS " + quote_name(name) + " KEY " + quote_text(key));
    } catch (const EngineError& e) {
      // A wrong key shows as "not a database" already when attaching.
      if (e.number() == errc::kNotADatabase) throw EngineError(errc::kWrongPassword, refused);
      throw EngineError(e.number(), "Could not open '" + ext->path + "': " + e.what());
    }
    pending_detach.push_back(name);
    if (sqlite3_exec(db, ("SELECT count(*) FROM " + quote_name(name) + ".sqlite_master").c_str(), nullptr, nullptr,
                     nullptr) != SQLITE_OK)
      throw EngineError(errc::kWrongPassword, refused);
    if (depth > 0) step_attachments.emplace(ext->path, name);
    attached.emplace(ext->path, name);
  }
  if (!externals.empty()) catalog.invalidate();
  return attached;
}

void Database::Impl::release_externals() {
  if (depth > 0) return;  // kept to the end of the step
  detach_all_pending();
}

void Database::Impl::detach_all_pending() {
  if (pending_detach.empty()) return;
  std::vector<std::string> still;
  for (const std::string& n : pending_detach)
    if (sqlite3_exec(db, ("DETACH " + quote_name(n)).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      still.push_back(n);
  pending_detach = std::move(still);
  step_attachments.clear();
  catalog.invalidate();
}

}  // namespace mantora::engine
