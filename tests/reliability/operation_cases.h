// operation_cases.h — the operations the reliability tests stop by storage
// faults and kills, one row each: the control pressed, what the technician
// sets and answers first (as `mantora run` takes them), the messages that
// only a whole run may show, and how its steps are read in the file. A row
// may instead run a command-line verb with its arguments (`mantora
// import-access SOURCE TARGET`); its lines of output take the place of the
// messages.
//
// A new operation is one more row of operation_cases() (operation_cases.cpp).
#pragma once

#include <string>
#include <vector>

#include "reliability/database_state.h"

namespace mantora::reliability {

/// How the steps of an operation show in the file.
enum class StepShape {
  OneStep,       // the whole file is either as before or as after a clean run
  ByColumn,      // `steps` name the tables rewritten step by step; the others are one step
  TablePerStep,  // every table on its own is either as before or as after
  Unchecked,     // statements that change the tables' shape step by step: only integrity and tables
};

/// The demo database an operation works on.
enum class Demo { Current, Old };

/// Arguments of a command that stand for the workspace's files: the row's
/// Access file, and the file the checks read (the database).
inline constexpr const char* kSourceArgument = "{source}";
inline constexpr const char* kDatabaseArgument = "{database}";

struct OperationCase {
  std::string control = {};
  /// A command-line verb and its arguments run instead of pressing a control.
  std::vector<std::string> command = {};
  std::vector<std::pair<std::string, std::string>> sets = {};  // as --set NAME=VALUE
  std::vector<bool> answers = {};                              // questions, in order
  std::vector<std::string> inputs = {};                        // input boxes, in order
  bool import_source = false;                                  // the file dialog is answered with the import source
  /// Texts of messages shown only when the whole operation was done.
  std::vector<std::string> success = {};
  StepShape shape = StepShape::OneStep;
  std::vector<StepColumn> steps = {};  // for ByColumn
  Demo demo = Demo::Current;
  /// A second press adds to what the first wrote (the queue's uploads): after
  /// a fault or a kill, pressing again must complete, not equal a clean run.
  bool appends = false;
  /// An encrypted .accdb (the shop's files) instead of a plain .mdb; the
  /// key derivation makes every open slower, so a few rows only.
  bool encrypted = false;
  /// The operation writes the checked file new: absent before, whole after a
  /// clean run, and refused once it exists (running again is required to
  /// complete only when the file is still absent).
  bool new_file = false;
  /// A genuine Access file of the test data folder (MANTORA_ACCESS_DATA) the
  /// command reads; without it the row is skipped.
  std::string access_file = {};

  /// The row's name (also its tests' name): its control, or its verb with
  /// '_' for '-'.
  std::string name() const {
    if (command.empty()) return control;
    std::string verb = command.front();
    for (char& c : verb)
      if (c == '-') c = '_';
    return verb;
  }
};

/// The operations built today, in the order of their subsystems.
const std::vector<OperationCase>& operation_cases();
/// The row that presses `control`; throws std::out_of_range when none does.
const OperationCase& operation_case(const std::string& control);

/// The moment every run is fixed at ("yyyy/mm/dd HH:MM:SS"), the demo's
/// working day, and the demo's size.
inline constexpr const char* kNow = "2024/01/20 15:20:25";
inline constexpr int kDemoYear = 2024, kDemoMonth = 1, kDemoDay = 20;
inline constexpr int kDemoDays = 6;
inline constexpr int kInvoicesPerDay = 6;

}  // namespace mantora::reliability
