// sqlite_util.cpp — SQLite helpers and error translation.
#include "engine/storage/sqlite_util.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/catalog/catalog.h"
#include "engine/error.h"
#include "sqlite3.h"

namespace mantora::engine {

namespace fs = std::filesystem;

// Both the file and its folder (for the -wal and -shm files) must be writable; a bare name like
// "pos.mdb" has an empty parent, so "." is checked.
bool writable_here(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  return ::access(path.c_str(), W_OK) == 0 && ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

std::string read_only_uri(const std::string& path) {
  // The path part of a file: URI, with % ? # escaped.
  std::string uri = "file:";
  // Each '%', '?' or '#' becomes '%' and two uppercase hex digits, e.g. '#' gives "%23"; those
  // three characters and the NUL fit hex[4].
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      uri += hex;
    } else {
      uri += c;
    }
  }
  uri += "?mode=ro";
  // With only one of the -wal and -shm files present, the file is still opened immutable.
  if (!(fs::exists(path + "-wal") && fs::exists(path + "-shm"))) uri += "&immutable=1";
  return uri;
}

bool has_plain_header(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  char head[16] = {};
  f.read(head, sizeof head);
  // The literal's 15 characters and its NUL make 16 bytes, so the header's zero byte is compared
  // too; a file under 16 bytes fails on gcount.
  return f.gcount() == 16 && std::memcmp(head, "SQLite format 3", 16) == 0;
}

[[noreturn]] void throw_sqlite_error(sqlite3* db, int rc) {
  std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // Extended codes keep the primary code in the low byte, so e.g. SQLITE_BUSY_SNAPSHOT lands in
  // the BUSY branch.
  int primary = rc & 0xff;
  if (msg.rfind("[jet:", 0) == 0) {
    size_t close = msg.find(']');
    // E.g. "[jet:42] Bad value" gives 42 (atoi stops at ']') and, with leading spaces trimmed, the
    // text "Bad value"; a number of 0 becomes errc::kEngine.
    int number = std::atoi(msg.c_str() + 5);
    std::string text = close == std::string::npos ? msg : msg.substr(close + 1);
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    throw EngineError(number ? number : errc::kEngine, text);
  }
  // Compared as full extended codes, so these branches match only when the caller passes an
  // extended rc.
  if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) {
    // Everything after the first colon: "UNIQUE constraint failed: T.A" appends " T.A"; with no
    // colon, nothing is appended.
    std::string cols = msg.substr(msg.find(':') == std::string::npos ? msg.size() : msg.find(':') + 1);
    throw EngineError(
        errc::kDuplicateKey,
        "The change was not made because it would create duplicate values in a key or unique index:" + cols);
  }
  if (rc == SQLITE_CONSTRAINT_NOTNULL) {
    std::string col = msg.substr(msg.find(':') == std::string::npos ? msg.size() : msg.find(':') + 1);
    throw EngineError(3314, "A required field cannot be empty:" + col);
  }
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    throw EngineError(errc::kLocked,
                      "The database is busy in another program (point of sale or synchronizer); try again");
  if (primary == SQLITE_READONLY) throw EngineError(errc::kReadOnly, "The database file cannot be written: " + msg);
  // Placed before the general IOERR branch so that an I/O error with system errno ENOSPC is
  // reported as a full disk.
  if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && db && sqlite3_system_errno(db) == ENOSPC))
    throw EngineError(errc::kDiskFull, "The disk is full: the change could not be written (" + msg + ")");
  if (primary == SQLITE_IOERR) throw EngineError(errc::kDiskError, "Disk or network error: " + msg);
  if (primary == SQLITE_NOTADB)
    throw EngineError(errc::kNotADatabase, "The file is not a database or needs a password");
  if (primary == SQLITE_CORRUPT) throw EngineError(errc::kNotADatabase, "The database file is damaged: " + msg);
  if (msg.find("no such table") != std::string::npos)
    throw EngineError(errc::kUnknownTable, "The table does not exist: " + msg.substr(msg.find(':') + 1));
  if (msg.find("no such column") != std::string::npos)
    throw EngineError(errc::kUnknownColumn, "The column does not exist: " + msg.substr(msg.find(':') + 1));
  if (msg.find("too many SQL variables") != std::string::npos || msg.find("too big") != std::string::npos ||
      msg.find("Expression tree is too large") != std::string::npos)
    throw EngineError(errc::kSyntax, "The statement is too large: " + msg);
  throw EngineError(errc::kEngine, "Database engine error: " + msg);
}

namespace {

struct Finalizer {
  void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Prepares `sql`; an error is thrown while the statement still exists, so
// that SQLite's message is read before the statement is finalized.
StmtPtr prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
  // Wrapped before the check, so a half-made statement is finalized as the throw unwinds; a null
  // pointer never reaches the deleter.
  StmtPtr st(raw);
  if (rc != SQLITE_OK) throw_sqlite_error(db, rc);
  return st;
}

}  // namespace

void run_sql(sqlite3* db, const std::string& sql) {
  StmtPtr st = prepare(db, sql);
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {}
  if (rc != SQLITE_DONE) throw_sqlite_error(db, sqlite3_extended_errcode(db));
}

std::vector<std::string> query_strings(sqlite3* db, const std::string& sql) {
  StmtPtr st = prepare(db, sql);
  std::vector<std::string> out;
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st.get(), 0);
    // A NULL value is stored as an empty string, so it cannot be told apart from ''.
    out.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
  }
  if (rc != SQLITE_DONE) throw_sqlite_error(db, sqlite3_extended_errcode(db));
  return out;
}

Savepoint::Savepoint(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) {
  run_sql(db_, "SAVEPOINT " + quote_name(name_));
}

Savepoint::~Savepoint() {
  if (!open_) return;
  std::string n = quote_name(name_);
  // ROLLBACK TO keeps the savepoint on the stack, so RELEASE follows; failures are ignored because
  // the destructor must not throw.
  sqlite3_exec(db_, ("ROLLBACK TO " + n + "; RELEASE " + n).c_str(), nullptr, nullptr, nullptr);
}

void Savepoint::release() {
  run_sql(db_, "RELEASE " + quote_name(name_));
  // Cleared only after RELEASE succeeds; if it throws, the destructor still rolls back.
  open_ = false;
}

}  // namespace mantora::engine
