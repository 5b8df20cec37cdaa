// console_run.h — one operation of the table run on its own copy of the
// demo: a program folder (`acceso`, the database, the import source), the
// console started on it at the fixed moment, the control pressed in-process
// (Inicio and the scripted Ui) or through `mantora run` in another process.
// A row that runs a command-line verb runs it in-process (the verb's
// function, its output read as the dialogs) or as `mantora VERB ...`.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/inicio.h"
#include "reliability/operation_cases.h"
#include "support/fixture.h"
#include "ui/scripted_ui.h"

namespace mantora::reliability {

/// What one press showed.
struct Outcome {
  bool started = false;
  std::vector<ui::QueuedUi::Shown> shown;
  /// A message that only the whole operation shows.
  bool success_shown = false;
  /// A warning or error box (a failure reported).
  bool failure_shown = false;
  std::string lines;  // every dialog, one line each, for failure reports
};

/// The console's start-up on `home` at the fixed moment, with the access
/// password "0514" right.
console::StartupOptions startup_options(const std::string& home);

/// Whether a message text is one of the case's success texts (a success
/// text may be followed by more, as a backup's name).
bool is_success(const OperationCase& c, const std::string& text);

/// Why the case cannot run here (its Access file is not in the test data
/// folder, which is not part of the repository), or "".
std::string missing_source(const OperationCase& c);

class Workspace {
 public:
  /// A copy of the demo of `demo_days` days of history for the case.
  explicit Workspace(const OperationCase& c, int demo_days = kDemoDays, int invoices_per_day = kInvoicesPerDay);
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  const std::string& home() const { return home_; }
  const std::string& database() const { return database_; }
  /// The import source's path ("" when the case has none).
  std::string source() const;
  /// Whether the database file exists (a new_file case's is absent until
  /// written).
  bool has_database() const;
  /// The rows by step as the case reads them (its StepShape).
  StepRows steps() const;

  /// Starts the console, calls `armed` (when given) just before the press,
  /// presses the control, calls `disarmed` after it, and closes the console.
  Outcome press(const std::function<void()>& armed = {}, const std::function<void()>& disarmed = {});
  /// Presses the control of another row of the table on this workspace's
  /// file (the row's own import source is not made).
  Outcome press(const OperationCase& other);
  /// Starts the console only (its fills write back what they read) and closes it.
  Outcome start_only();
  /// `mantora` arguments that run the case: `run CONTROL ... --password P`,
  /// or its command (which takes no access password).
  std::vector<std::string> run_arguments(const std::string& access_password) const;

 private:
  Outcome press_case(const OperationCase& c, const std::function<void()>& armed, const std::function<void()>& disarmed);
  Outcome run_command(const std::function<void()>& armed, const std::function<void()>& disarmed);
  std::vector<std::string> command_arguments() const;

  const OperationCase& case_;
  std::unique_ptr<posdb::Fixture> fixture_, source_;
  std::string home_, database_;
  std::filesystem::path saved_cwd_;
};

}  // namespace mantora::reliability
