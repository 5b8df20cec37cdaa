// operation_log.cpp — the operation log's lines: writing, reading, printing.
#include "console/oplog/operation_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <deque>
#include <fstream>
#include <stdexcept>

#include "settings/database_file.h"

namespace mantora::console::oplog {

namespace {

// Keys are added in the order the log shows them; an empty title or icon is left out, so
// dialog_line falls back on "Mantora" for the title.
json::Value dialog_json(const Dialog& d) {
  json::Value v;
  v.add("kind", d.kind);
  if (!d.title.empty()) v.add("title", d.title);
  v.add("text", d.text);
  if (!d.icon.empty()) v.add("icon", d.icon);
  // A masked input writes only "hidden": true and never an answer. Messages and failures carry no
  // answer. Every other kind gets its answer, or null when the dialog was cancelled, which
  // dialog_line prints as "(cancelled)".
  if (d.hidden) v.add("hidden", true);
  else if (d.kind != "message" && d.kind != "failure")
    v.add("answer", d.answer ? json::Value(*d.answer) : json::Value());
  return v;
}

json::Value failure_json(const StatementFailure& f) {
  json::Value v;
  v.add("number", f.number);
  v.add("text", f.text);
  return v;
}

// A text on one line: a line break shows as the two characters "\n".
std::string one_line(const std::string& text) {
  // A carriage return is dropped, so a CR LF break also shows as a single "\n".
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c != '\r') out += c;
  }
  return out;
}

std::string duration_text(int64_t ms) {
  // Seconds get one decimal, truncated: 1234 gives 1234/1000 = 1 and 234/100 = 2, so "1.2 s"; 999
  // stays "999 ms".
  if (ms < 1000) return std::to_string(ms) + " ms";
  return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) + " s";
}

std::string dialog_line(const json::Value& d) {
  const std::string kind = d["kind"].text();
  // The kind is padded to eight characters and followed by a space: "input" (5 letters) gets three
  // spaces and then one more, so titles line up for kinds of up to eight letters.
  std::string line = "  " + kind + std::string(kind.size() < 8 ? 8 - kind.size() : 0, ' ') + " ";
  line += "[" + (d["title"].is_string() ? d["title"].text() : std::string("Mantora")) + "] ";
  line += json::valid_utf8(one_line(d["text"].text()));
  if (kind == "message" || kind == "failure") return line;
  if (d["hidden"].boolean()) return line + " -> (hidden)";
  if (d["answer"].is_null()) return line + " -> (cancelled)";
  return line + " -> " + json::valid_utf8(one_line(d["answer"].text()));
}

}  // namespace

// Optional parts (clock, stopped, the step counts) appear only when set, so readable tests their
// type rather than trusting them. A field with no value is written as the text "(hidden)".
json::Value OperationRecord::to_json() const {
  json::Value v;
  v.add("time", time);
  if (clock) v.add("clock", *clock);
  v.add("control", control);
  v.add("caption", caption);
  json::Object values;
  for (const Field& f : fields) values.emplace_back(f.name, f.value ? json::Value(*f.value) : json::Value("(hidden)"));
  v.add("fields", json::Value(std::move(values)));
  json::Array shown;
  for (const Dialog& d : dialogs) shown.push_back(dialog_json(d));
  v.add("dialogs", std::move(shown));
  json::Array failed;
  for (const StatementFailure& f : failures) failed.push_back(failure_json(f));
  v.add("failures", std::move(failed));
  v.add("statements", statements);
  v.add("rows_affected", rows_affected);
  if (stopped) v.add("stopped", failure_json(*stopped));
  v.add("cancelled", cancelled);
  if (cancelled) {
    v.add("steps_done", steps_done);
    v.add("steps_total", steps_total);
  }
  v.add("duration_ms", duration_ms);
  return v;
}

std::optional<std::string> append_line(const std::string& path, const OperationRecord& record) {
  // The whole line, newline included, is built first so that it can go to the file in the single
  // write below.
  const std::string line = record.to_json().dump() + "\n";
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return settings::write_failure_reason(path, errno);
  // O_APPEND makes the one write land whole at the end, whatever another
  // program appended meanwhile.
  const ssize_t written = ::write(fd, line.data(), line.size());
  // errno is saved before close, which may change it.
  const int write_error = errno;
  const bool closed = ::close(fd) == 0;
  if (written < 0) return settings::write_failure_reason(path, write_error);
  // A regular file takes a shorter write only when the disk has no room for the rest.
  if (static_cast<size_t>(written) != line.size())
    return "la línea quedó incompleta: " + settings::write_failure_reason(path, ENOSPC);
  // A failed close is reported only when the line itself was written in full.
  if (!closed) return settings::write_failure_reason(path, errno);
  return std::nullopt;
}

// Non-empty lines are kept in a window of at most `count`, and the oldest is dropped as each new
// one arrives. A count of 0 keeps none, and a blank line, such as one after the last newline,
// never counts.
std::vector<std::string> last_lines(const std::string& path, int count) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::deque<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    lines.push_back(std::move(line));
    if (count >= 0 && lines.size() > static_cast<size_t>(count)) lines.pop_front();
  }
  return {lines.begin(), lines.end()};
}

std::string readable(const std::string& line) {
  std::optional<json::Value> parsed = json::Value::parse(line);
  // Anything but an object with a text "control" is shown as unreadable. The 60-byte cut may split
  // a UTF-8 character, hence valid_utf8.
  if (!parsed || !parsed->is_object() || !(*parsed)["control"].is_string())
    return "(not a line of the operation log: " + json::valid_utf8(line.substr(0, 60)) + ")\n";
  const json::Value& v = *parsed;
  // Texts read back go through valid_utf8, and through one_line where they may hold breaks, before
  // printing. A missing key reads as the default of text() or number().
  std::string out = json::valid_utf8(v["time"].text()) + "  " + json::valid_utf8(v["control"].text());
  if (!v["caption"].text().empty()) out += " \"" + json::valid_utf8(one_line(v["caption"].text())) + "\"";
  out += "  (" + duration_text(static_cast<int64_t>(v["duration_ms"].number())) + ")\n";
  if (v["clock"].is_string()) out += "  clock fixed at " + json::valid_utf8(v["clock"].text()) + "\n";
  for (const auto& [name, value] : v["fields"].members())
    out += "  field    " + json::valid_utf8(name) + " = " + json::valid_utf8(one_line(value.text())) + "\n";
  for (const json::Value& d : v["dialogs"].items()) out += dialog_line(d) + "\n";
  for (const json::Value& f : v["failures"].items())
    out += "  statement failed: error " + std::to_string(static_cast<int>(f["number"].number())) + " (" +
           json::valid_utf8(one_line(f["text"].text())) + ")\n";
  out += "  statements: " + std::to_string(static_cast<int64_t>(v["statements"].number())) +
         ", rows affected: " + std::to_string(static_cast<int64_t>(v["rows_affected"].number())) + "\n";
  if (v["stopped"].is_object())
    out += "  stopped by error " + std::to_string(static_cast<int>(v["stopped"]["number"].number())) + " (" +
           json::valid_utf8(one_line(v["stopped"]["text"].text())) + ")\n";
  if (v["cancelled"].boolean())
    out += "  cancelled after " + std::to_string(static_cast<int>(v["steps_done"].number())) + " of " +
           std::to_string(static_cast<int>(v["steps_total"].number())) + " steps\n";
  return out;
}

std::string local_time_text() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &t);
  std::string s = text;
  // %z gives "+hhmm", so the colon goes two characters from the end: "+0200" becomes "+02:00".
  if (s.size() >= 5) s.insert(s.size() - 2, ":");  // +hhmm -> +hh:mm
  return s;
}

}  // namespace mantora::console::oplog
