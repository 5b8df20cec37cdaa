// database_state.h — what the reliability tests check in a database file
// after an operation was stopped (by a storage fault or a kill): the
// integrity check, the tables present, and the rows grouped by step, so
// that each step (a day, a table) can be compared with the file before the
// operation and after a clean run of it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mantora::reliability {

/// A table rewritten step by step, one step per value of `column` (a day's
/// rows, an invoice's lines). Table "*" (no column): every table is a
/// step of its own.
struct StepColumn {
  std::string table, column;
};

/// The rows of a file by step: "TABLE" holds the whole of a table that no
/// StepColumn names, "TABLE|value" one step of a table that one does; each
/// row as text, primary-key columns left out, sorted.
using StepRows = std::map<std::string, std::vector<std::string>>;

/// Reads the rows of every table but `skipped` (any letter case).
StepRows read_steps(const std::string& path, const std::vector<StepColumn>& steps,
                    const std::vector<std::string>& skipped = {});

/// The steps of `now` that are neither as in `before` nor as in `after`. The
/// tables read whole count as one step together: all as before, or all as
/// after. Empty when every step is fully old or fully new.
std::vector<std::string> mixed_steps(const StepRows& now, const StepRows& before, const StepRows& after);

/// "ok", or what SQLite's `PRAGMA integrity_check` (or the open) says is
/// wrong; the file is opened for writing, so that an interrupted
/// transaction is recovered as any program opening it would.
std::string integrity(const std::string& path, const std::string& password);

/// A digest of every table's rows (table upper-cased -> digest), read
/// through SQLite directly: quick enough to take after every press.
std::map<std::string, uint64_t> table_digests(const std::string& path, const std::string& password);

/// The tables of a file, upper-cased, sorted.
std::vector<std::string> table_names(const std::string& path, const std::string& password);

}  // namespace mantora::reliability
