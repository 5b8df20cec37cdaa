// sqlite_util.h — small helpers over the SQLite C API for the engine's own
// statements (schema reads, rebuilds, savepoints) and the translation of
// SQLite's failures into EngineError.
#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace mantora::engine {

/// True when the file starts with SQLite's plain (unencrypted) header.
bool has_plain_header(const std::string& path);
/// Whether the file and its folder (where the -wal and -shm files go) can be
/// written.
bool writable_here(const std::string& path);
/// The URI that opens `path` read-only and leaves no files beside it:
/// "mode=ro", and "immutable=1" unless the -wal and -shm files of a program
/// that has it open are there (then they are shared).
std::string read_only_uri(const std::string& path);
/// Runs SQL that returns no rows; throws EngineError on failure.
void run_sql(sqlite3* db, const std::string& sql);
/// First column of every row of a query, as text.
std::vector<std::string> query_strings(sqlite3* db, const std::string& sql);
/// Throws the EngineError that describes SQLite's last failure on `db`
/// (result code `rc`), translating the Jet functions' "[jet:N] ..." texts
/// and SQLite's constraint and lock failures into plain words.
[[noreturn]] void throw_sqlite_error(sqlite3* db, int rc);

/// A savepoint rolled back by its destructor unless released.
class Savepoint {
 public:
  Savepoint(sqlite3* db, std::string name);
  ~Savepoint();
  void release();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

 private:
  sqlite3* db_;
  std::string name_;
  bool open_ = true;
};

}  // namespace mantora::engine
