// log_command.h — `mantora log [--last N]`: prints the operation log of the
// database named by `acceso` (console/oplog/operation_log.h) as a technician
// reads it, oldest first; --last N keeps the last N operations.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace mantora::console::cli {

/// `mantora log`; `args` follow the verb, the current directory is the
/// program's folder. Exit status 0, 1 when the log cannot be read, 2 for a
/// bad argument.
int log_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mantora::console::cli
