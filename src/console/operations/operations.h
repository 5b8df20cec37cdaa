// operations.h — how the controls' operations are registered.
//
// Every control that acts runs one named function `void cmdGrabarFE(Inicio& w)`
// of src/console/operations/<subsystem>.cpp, where <subsystem> is the one the
// control table gives the control. Each such file ends with its table: one
// row { "cmdGrabarFE", cmdGrabarFE } per control, and the file's subsystem.
// registry.cpp gathers every file's table into Inicio::handlers(); every
// clickable control has its row.
//
// To add an operation: write its function in the file of its subsystem
// (create the file with its table when it is the first of that subsystem
// and add it to operation_files()) and add its row.
// tests/console/operations_test.cpp checks the tables
// against the control table. An element of a control array is registered
// under its own name, its row calling the array's function with its index:
// { "cmdPucAB(0)", [](Inicio& w) { cmdPucAB(w, 0); } }.
#pragma once

#include <span>
#include <vector>

#include "console/controls.h"
#include "console/inicio.h"

namespace mantora::console::operations {

/// One control and the operation it runs.
struct Operation {
  const char* control;
  void (*run)(Inicio& w);
};

/// The table of one operations file.
struct OperationFile {
  Subsystem subsystem;
  std::span<const Operation> operations;
  const char* source;  // __FILE__ of the file that holds the table
};

// Each operations file's table.
OperationFile window_operations();
OperationFile settings_operations();
OperationFile workday_operations();
OperationFile users_operations();
OperationFile printers_operations();
OperationFile cleanup_operations();
OperationFile files_operations();
OperationFile schema_operations();
OperationFile ledger_operations();
OperationFile inventory_operations();
OperationFile accounting_operations();
OperationFile sync_operations();

/// Every operations file's table.
const std::vector<OperationFile>& operation_files();

}  // namespace mantora::console::operations
