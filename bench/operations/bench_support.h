// bench_support.h — what every operations benchmark shares: a demo database,
// fresh copies of it, the console pressing a control on one copy and raw
// SQLite doing the same work on another, each measured in its own child
// process (time and peak resident memory), and one line of figures.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/inicio.h"
#include "sqlite3.h"
#include "ui/queued_ui.h"

namespace mantora::bench {

namespace fs = std::filesystem;

/// What one benchmark run works on.
struct Setup {
  fs::path dir;               // scratch folder (removed at the end)
  std::string demo;           // the database every copy is taken from (.accdb)
  int repeat = 3;             // each figure is the best of this many runs
  std::optional<double> now;  // the console's fixed clock (Access date), from --now
};

/// Time and peak resident memory of one measured run.
struct Measure {
  double seconds = 0;
  long peak_kb = 0;
};

/// Answers yes to every question and keeps every line shown.
class BenchUi : public ui::QueuedUi {
 public:
  std::vector<std::string> lines;
  void process_events() override {}
  std::vector<std::string> printers() override { return {}; }
  bool print_empty_line(int) override { return false; }

 protected:
  void show(const Shown&, const std::string& line) override { lines.push_back(line); }
};

/// Runs `work` (which returns the seconds it measured) in a forked child and
/// returns those seconds with the child's peak resident memory.
Measure in_child(const std::function<double()>& work);

/// The best time of `repeat` runs of `measure`, with the largest peak seen.
Measure best_of(int repeat, const std::function<Measure()>& measure);

/// A fresh folder dir/name holding a copy of the demo as pos.accdb and its `acceso`.
std::string fresh_copy(const Setup& setup, const std::string& name);

/// Starts the console on a fresh copy (the start-up not counted), lets
/// `prepare` fill fields and queue inputs (four yes answers are queued;
/// prepare may replace them), then measures the click
/// on `control`. Prints the lines the control showed, once per control.
Measure console_press(const Setup& setup, const std::string& control,
                      const std::function<void(console::Inicio&, BenchUi&)>& prepare = {});

/// Raw SQLite on a fresh copy, opened with the same key, collation and
/// journal mode as the console's: `work` runs and is timed.
class Raw {
 public:
  explicit Raw(sqlite3* db, std::string home) : db_(db), home_(std::move(home)) {}
  sqlite3* db() const { return db_; }
  const std::string& home() const { return home_; }
  /// Runs a statement; "{home}" is replaced by the copy's folder. Stops the
  /// benchmark on failure.
  void exec(std::string sql) const;
  /// Prepares a statement (stops the benchmark on failure).
  sqlite3_stmt* prepare(const std::string& sql) const;

 private:
  sqlite3* db_;
  std::string home_;
};
Measure raw_run(const Setup& setup, const std::function<void(Raw&)>& work);
/// As raw_run, with `prepare` run first on the same copy, not timed (what
/// it loads into memory counts in the peak).
Measure raw_run(const Setup& setup, const std::function<void(Raw&)>& prepare, const std::function<void(Raw&)>& work);
/// The statements in order, as raw_run.
Measure raw_statements(const Setup& setup, const std::vector<std::string>& statements);

/// One line: console and raw times, their ratio, and both peaks.
void report(const std::string& what, Measure console, Measure raw);

/// A group of measurements, run by name (operations_bench --only NAME).
struct Group {
  const char* name;
  void (*run)(const Setup&);
};

}  // namespace mantora::bench
