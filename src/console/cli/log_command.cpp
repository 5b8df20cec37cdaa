// log_command.cpp — `mantora log`.
#include "console/cli/log_command.h"

#include <filesystem>
#include <stdexcept>

#include "console/inicio.h"
#include "console/oplog/operation_log.h"

namespace mantora::console::cli {

namespace {

constexpr const char* kLogUsage = "usage: mantora log [--last N] [--home DIR]\n";

}  // namespace

int log_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Stays -1 without --last and goes to last_lines as it stands; a repeated --last keeps the later
  // count.
  int last = -1;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--last" && i + 1 < args.size()) {
      const std::string& n = args[++i];
      // Nine digits at most keep std::stoi below the int limit (999999999 against 2147483647), so
      // it cannot throw; "0" passes.
      if (n.empty() || n.size() > 9 || n.find_first_not_of("0123456789") != std::string::npos) {
        err << "mantora log: --last needs a whole number of operations\n" << kLogUsage;
        return 2;
      }
      last = std::stoi(n);
    } else {
      err << kLogUsage;
      return 2;
    }
  }
  // The log lies beside the database that `acceso` names, as the console
  // writes it.
  const std::string database = LeerArchivo("acceso")[0];
  if (database.empty()) {
    err << "mantora log: no 'acceso' file naming the database in " << std::filesystem::current_path().string() << "\n";
    return 1;
  }
  // Resolved against the current directory, which main has already set to --home before this
  // command runs.
  const std::string path = (std::filesystem::absolute(database).parent_path() / oplog::kLogFileName).string();
  std::error_code ec;
  // With the error_code overload a failed check does not throw and counts as no log, ending with
  // status 0.
  if (!std::filesystem::exists(path, ec)) {
    out << "no operation has been logged yet (" << path << ")\n";
    return 0;
  }
  try {
    // Only std::runtime_error is turned into status 1 here; other exceptions reach main.
    for (const std::string& line : oplog::last_lines(path, last)) out << oplog::readable(line);
  } catch (const std::runtime_error& e) {
    err << "mantora log: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace mantora::console::cli
