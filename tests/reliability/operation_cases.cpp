// operation_cases.cpp — the table of operations under test.
#include "reliability/operation_cases.h"

#include <stdexcept>

namespace mantora::reliability {

namespace {

constexpr const char* kRebuilt = "Recaulculo terminado";
constexpr const char* kCleared = "Los Registros han sido borrados";

// A clean-up button: one question, one step (or, with `shape`, a table a step).
OperationCase clear_button(const char* control, const char* done = kCleared, StepShape shape = StepShape::OneStep) {
  return {.control = control, .answers = {true}, .success = {done}, .shape = shape};
}

}  // namespace

const std::vector<OperationCase>& operation_cases() {
  static const std::vector<OperationCase> cases = {
      // Ledger: the year, day and month rebuilds of the sales summary (a day a step), pruning, duplicates.
      {.control = "cmdRventYY",
       .sets = {{"dttpFechaRecalculoRvent", "2024/01/10"}},
       .success = {kRebuilt},
       .shape = StepShape::ByColumn,
       .steps = {{"RVENT", "Fecha"}}},
      {.control = "cmdRecalculoRvent", .sets = {{"dttpFechaRecalculoRvent", "2024/01/15"}}, .success = {kRebuilt}},
      {.control = "cmdCorregirImpuestosRvent",
       .sets = {{"cboMes", "Enero"}, {"txtAnio", "2024"}},
       .success = {"Proceso finalizado"},
       .shape = StepShape::ByColumn,
       .steps = {{"RVENT", "Fecha"}}},
      {.control = "cmdEliminarTresMeses",
       .answers = {true},
       .inputs = {"2024/01/16"},
       .success = {"Proceso completo de eliminacion"}},
      {.control = "cmdEliminarDuplicados", .success = {"Proceso completo"}},
      // Inventory: the movement rebuild, a day a step.
      {.control = "Command32",
       .success = {"Proceso completo"},
       .shape = StepShape::ByColumn,
       .steps = {{"MOVINV", "Fecha"}}},
      // Files: compaction in place.
      {.control = "cmdCompactarBd",
       .success = {"La compactación de la Base de Datos ha finalizado con exito"},
       .encrypted = true},
      // Schema: the import of another database (a table a step), the upgrade of an older file.
      {.control = "CommandBDOrigen",
       .answers = {true},
       .import_source = true,
       .success = {"Datos completamente registrados"},
       .shape = StepShape::TablePerStep},
      {.control = "cmdActualizarDb",
       .success = {"Actualización Finalizada"},
       .shape = StepShape::Unchecked,
       .demo = Demo::Old},
      // Clean-up buttons.
      clear_button("BtnClearComandas"),
      clear_button("BtnClearCyG"),
      clear_button("BtnClearCxPg"),
      clear_button("BtnClearInventario"),
      clear_button("BtnClearProductos"),
      clear_button("BtnClearMovInv"),
      clear_button("CommandEliminarPw"),
      {.control = "BtnClearhistorico", .answers = {true}, .success = {kCleared}, .encrypted = true},
      clear_button("Command15", "Lista de recetas Limpia"),
      clear_button("BtnClearBd", kCleared, StepShape::TablePerStep),
      {.control = "Command26", .sets = {{"txtIdRegistroComanCyG", "1"}}},
      // Accounting: the journal, a day a step from December 2019.
      {.control = "cmdContabilidad",
       .success = {"Proceso terminado"},
       .shape = StepShape::ByColumn,
       .steps = {{"KONTA", "Fecha"}}},
      // Server queue: the ledger, the summary and the catalogue uploads. The catalogue's erase request of a table
      // is written in the step of the table's first rows.
      {.control = "cmdServidorCongen", .inputs = {"2024/01/14"}, .success = {"Proceso terminado"}, .appends = true},
      {.control = "cmdComRvent",
       .inputs = {"2024/01/14"},
       .success = {"Informacion correctamente Actualizada"},
       .appends = true},
      {.control = "Command9",
       .success = {"Proceso terminado"},
       .shape = StepShape::ByColumn,
       .steps = {{"COMUNICACIONES", "Tabla"}},
       .appends = true},
      // The command line: a genuine Access file copied into a new database, a table a step; the new file is
      // either absent or whole.
      {.command = {"import-access", kSourceArgument, kDatabaseArgument},
       .success = {"imported "},
       .new_file = true,
       .access_file = "nwind.mdb"},
  };
  return cases;
}

const OperationCase& operation_case(const std::string& control) {
  for (const OperationCase& c : operation_cases())
    if (c.control == control) return c;
  throw std::out_of_range("no operation case presses " + control);
}

}  // namespace mantora::reliability
