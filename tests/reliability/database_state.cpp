// database_state.cpp — reading a file's integrity, tables and rows by step.
#include "reliability/database_state.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/catalog/catalog.h"
#include "engine/database.h"
#include "engine/sqlite/functions.h"
#include "jet/convert.h"
#include "sqlite3.h"

namespace mantora::reliability {

namespace {

// Keys that hold a '|' are steps ("TABLE|value" or "TABLE|"), and keys without one are tables read
// whole; mixed_steps splits a snapshot with this test.
bool is_step_key(const std::string& key) { return key.find('|') != std::string::npos; }

// The tables read whole, together.
StepRows whole_tables(const StepRows& rows) {
  // Keeps only the whole-table keys, so that mixed_steps can compare all of them as one map and
  // call them all old or all new.
  StepRows out;
  for (const auto& [key, lines] : rows)
    if (!is_step_key(key)) out[key] = lines;
  return out;
}

// A key missing from `rows` yields an empty list kept in a static, so the reference stays valid; a
// step absent from a snapshot therefore counts as a step with no rows.
const std::vector<std::string>& rows_at(const StepRows& rows, const std::string& key) {
  static const std::vector<std::string> none;
  auto it = rows.find(key);
  return it == rows.end() ? none : it->second;
}

}  // namespace

// Opens the file through the engine with the password derived from its path. For each table not
// skipped it chooses a grouping, turns every row into text and files the row under that group. It
// sorts each group at the end.
StepRows read_steps(const std::string& path, const std::vector<StepColumn>& steps,
                    const std::vector<std::string>& skipped) {
  std::set<std::string> skip;
  // Names are compared in name_key form, on both the skip list and the file's tables.
  for (const std::string& t : skipped) skip.insert(engine::name_key(t));
  auto db = engine::Database::open(path, engine::password_for_name(path));
  StepRows out;
  for (const std::string& table : db->table_names()) {
    const std::string key = engine::name_key(table);
    if (skip.count(key)) continue;
    const engine::TableDescription description = *db->table(table);
    // -1: the table is read whole; -2: the table is a step of its own.
    int step_column = -1;
    for (const StepColumn& s : steps) {
      if (s.table == "*") step_column = -2;
      else if (engine::name_key(s.table) == key) step_column = description.find(s.column);
    }
    // operator[] creates the entry before any row is read, so a table with no rows still appears:
    // under "TABLE|" for a "*" step, and under "TABLE" otherwise.
    out[step_column == -2 ? key + "|" : key];  // an empty table is still there
    for (const auto& row : db->query("SELECT * FROM [" + table + "]").rows) {
      std::string line;
      for (size_t i = 0; i < row.size(); ++i)
        if (!description.columns[i].primary_key) line += jet::to_text(row[i]) + "\t";
      // For example, RVENT stepped by a column whose value is 3 goes to "RVENT|3", under "*" it
      // goes to "RVENT|", and with no StepColumn it goes to "RVENT".
      const std::string group = step_column == -1   ? key
                                : step_column == -2 ? key + "|"
                                                    : key + "|" + jet::to_text(row[static_cast<size_t>(step_column)]);
      out[group].push_back(line);
    }
  }
  // Sorting makes the comparison ignore the order in which the file returns rows.
  for (auto& [key, lines] : out) std::sort(lines.begin(), lines.end());
  return out;
}

std::vector<std::string> mixed_steps(const StepRows& now, const StepRows& before, const StepRows& after) {
  std::vector<std::string> mixed;
  std::set<std::string> keys;
  // The step keys of all three snapshots are gathered. A step present only in before and after,
  // say RVENT|1 = {"a"} and {"A"}, is then still checked, and an empty list in `now` matches
  // neither.
  for (const StepRows* rows : {&now, &before, &after})
    for (const auto& [key, lines] : *rows)
      if (is_step_key(key)) keys.insert(key);
  for (const std::string& key : keys) {
    const auto& lines = rows_at(now, key);
    // A step is mixed only when it equals neither side; for example, {"B","b"} against before
    // {"b"} and after {"B"}.
    if (lines != rows_at(before, key) && lines != rows_at(after, key)) mixed.push_back(key);
  }
  const StepRows whole = whole_tables(now);
  if (whole != whole_tables(before) && whole != whole_tables(after)) {
    // Name the tables that differ from both.
    const StepRows old_whole = whole_tables(before), new_whole = whole_tables(after);
    std::string names;
    for (const auto& [key, lines] : whole)
      if (lines != rows_at(old_whole, key) || lines != rows_at(new_whole, key)) names += key + " ";
    mixed.push_back("whole tables neither all before nor all after: " + names);
  }
  return mixed;
}

std::string integrity(const std::string& path, const std::string& password) {
  sqlite3* raw = nullptr;
  // Opened for writing, as the next program to open the file does: a hot
  // journal left by an interrupted transaction is rolled back first.
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
  // The handle from a failed open is still closed by `db`.
  if (rc != SQLITE_OK) return "cannot open: " + std::string(sqlite3_errstr(rc));
  if (!password.empty()) sqlite3_key_v2(raw, "main", password.data(), static_cast<int>(password.size()));
  // Indexes on text are ordered by the JET collation: the check needs it.
  engine::register_jet_functions(raw);
  std::string result;
  char* error = nullptr;
  sqlite3_exec(
      raw, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        // Each result row is appended, joined by "; ", so a sound file gives the single text "ok".
        text += (text.empty() ? "" : "; ") + std::string(values[0] ? values[0] : "");
        return 0;
      },
      &result, &error);
  // An exec error replaces whatever rows were gathered.
  if (error) {
    result = std::string("integrity check failed: ") + error;
    sqlite3_free(error);
  }
  return result;
}

std::map<std::string, uint64_t> table_digests(const std::string& path, const std::string& password) {
  sqlite3* raw = nullptr;
  std::map<std::string, uint64_t> out;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
  // A file that fails to open gives an empty map, the same as a file with no tables.
  if (rc != SQLITE_OK) return out;
  if (!password.empty()) sqlite3_key_v2(raw, "main", password.data(), static_cast<int>(password.size()));
  engine::register_jet_functions(raw);
  std::vector<std::string> tables;
  sqlite3_stmt* list = nullptr;
  // If the prepare fails, `list` stays null and the loop below does not run.
  sqlite3_prepare_v2(raw, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'", -1, &list,
                     nullptr);
  while (list && sqlite3_step(list) == SQLITE_ROW)
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  sqlite3_finalize(list);
  for (const std::string& t : tables) {
    // FNV-1a over every value's type and bytes, row by row in rowid order.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
      for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    };
    sqlite3_stmt* rows = nullptr;
    // Embedded double quotes are doubled: a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : t) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    quoted += "\"";
    sqlite3_prepare_v2(raw, ("SELECT * FROM " + quoted).c_str(), -1, &rows, nullptr);
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(rows); ++i) {
        const int type = sqlite3_column_type(rows, i);
        // The type is mixed in first, because column_blob turns the integer 1 into the bytes of
        // "1"; without the type, INTEGER 1 and TEXT '1' would hash the same. A NULL adds no bytes
        // after its type.
        mix(&type, sizeof type);
        const void* bytes = sqlite3_column_blob(rows, i);
        mix(bytes, static_cast<size_t>(sqlite3_column_bytes(rows, i)));
      }
      // A separator after each row keeps row boundaries in the digest.
      mix("\n", 1);
    }
    sqlite3_finalize(rows);
    out[engine::name_key(t)] = h;
  }
  return out;
}

// The engine's table list in name_key form, sorted so that two files can be compared with ==.
std::vector<std::string> table_names(const std::string& path, const std::string& password) {
  auto db = engine::Database::open(path, password);
  std::vector<std::string> names;
  for (const std::string& t : db->table_names()) names.push_back(engine::name_key(t));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace mantora::reliability
