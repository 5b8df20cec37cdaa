// registry.cpp — the handler table: the rows of every operations file.
#include <stdexcept>

#include "console/operations/operations.h"

namespace mantora::console {

namespace operations {

const std::vector<OperationFile>& operation_files() {
  // Built once, on the first call, in this fixed order; handlers() walks the files in the same
  // order.
  static const std::vector<OperationFile> files = {
      window_operations(),   settings_operations(),  workday_operations(),    users_operations(),
      printers_operations(), cleanup_operations(),   files_operations(),      schema_operations(),
      ledger_operations(),   inventory_operations(), accounting_operations(), sync_operations(),
  };
  return files;
}

}  // namespace operations

const Inicio::HandlerTable& Inicio::handlers() {
  static const HandlerTable table = [] {
    HandlerTable t;
    // emplace keeps the first row for a control and reports false on a repeat, so a control listed
    // twice, in one file or in two, throws std::logic_error instead of one row silently hiding the
    // other; the static is then left uninitialized, so each later call throws again.
    for (const operations::OperationFile& file : operations::operation_files())
      for (const operations::Operation& op : file.operations)
        if (!t.emplace(op.control, op.run).second)
          throw std::logic_error(std::string("two operations for the control ") + op.control);
    return t;
  }();
  return table;
}

}  // namespace mantora::console
