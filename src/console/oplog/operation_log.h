// operation_log.h — the operation log: one JSON line per operation the
// technician ran (a button or check box pressed in the window or by
// `mantora run`), appended to `mantora-log.jsonl` in the database's folder,
// and the readable form `mantora log` prints.
//
// A line holds: "time" (local time the operation started, ISO 8601 with the
// offset), "clock" (the operations' fixed moment, only when the clock was
// fixed), "control", "caption", "fields" (the value of each field, list,
// date or check box the operation read, as it first read it; a key field
// shows "(hidden)"), "dialogs" (every dialog in order: kind, title, text
// and the answer given; the text typed into a masked box is never written), "failures" (the statements that failed: number and text),
// "statements" and "rows_affected" (what comando ran and changed, and the
// rows written through recordsets, one each),
// "stopped" (the error that ended the operation, when one did),
// "cancelled" (with "steps_done" and "steps_total" of a long operation) and
// "duration_ms".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/oplog/json.h"

namespace mantora::console::oplog {

/// The log's file name, in the folder of the database.
inline constexpr const char* kLogFileName = "mantora-log.jsonl";

/// One dialog shown during an operation.
struct Dialog {
  std::string kind;  // "message", "failures", "question", "input", "open", "save"
  std::string title, text;
  std::string icon;                   // messages: "information", "warning", "error", "question" or ""
  std::optional<std::string> answer;  // questions "yes"/"no"; inputs and files the text, none when cancelled
  bool hidden = false;                // a masked input: the answer is not kept
};

/// A value of the window the operation read.
struct Field {
  std::string name;
  std::optional<std::string> value;  // none: hidden
};

struct StatementFailure {
  int number = 0;
  std::string text;
};

/// What one operation did, as the log keeps it.
struct OperationRecord {
  std::string time;
  std::optional<std::string> clock;
  std::string control, caption;
  std::vector<Field> fields;
  std::vector<Dialog> dialogs;
  std::vector<StatementFailure> failures;
  int statements = 0;
  int64_t rows_affected = 0;
  std::optional<StatementFailure> stopped;
  bool cancelled = false;
  int steps_done = 0, steps_total = 0;  // of a cancelled long operation
  int64_t duration_ms = 0;

  /// The record as the log's JSON object.
  json::Value to_json() const;
};

/// Appends `record` as one line to the log file at `path` (created when
/// missing), in one write so that two programs logging at once never mix
/// their lines. Returns nullopt, or why the line could not be written.
std::optional<std::string> append_line(const std::string& path, const OperationRecord& record);

/// The last `count` lines of the log file at `path` (every line for a
/// negative count); throws std::runtime_error when it cannot be read.
std::vector<std::string> last_lines(const std::string& path, int count);

/// One log line as a technician reads it: a heading (time, control, caption,
/// duration) and one indented line per dialog, failure and outcome. A line
/// that is not a record of the log is shown as such.
std::string readable(const std::string& line);

/// The local time now as "yyyy-mm-ddTHH:MM:SS±hh:mm".
std::string local_time_text();

}  // namespace mantora::console::oplog
