// import_access_command.cpp — the import-access verb of the command line.
#include "console/cli/import_access_command.h"

#include "access/access_import.h"
#include "console/cli/terminal_ui.h"

namespace mantora::console::cli {
namespace {

// A malformed command line returns 2, as password_refused does, while a failed or cancelled import
// returns 1.
int usage(std::ostream& err) {
  err << "usage: mantora import-access SOURCE TARGET\n";
  return 2;
}

// The Access file library reads no password: say why none is taken rather
// than accept one that would change nothing.
int password_refused(std::ostream& err) {
  err << "mantora: import-access: --password is not taken. Jet 3 and Jet 4 .mdb files are read without their "
         "database password (it guards Access's own opening, not the data), and an ACE .accdb file encrypted with "
         "a password cannot be read with or without it: remove the password in Access (File > Info > Decrypt "
         "Database) and import the copy.\n";
  return 2;
}

void print_summary(const access::ImportSummary& s, const std::string& source, const std::string& target,
                   std::ostream& out) {
  out << "imported " << source << " (" << s.source_format << ") into " << target << "\n"
      << "  encryption: " << (s.encrypted ? "yes (the point-of-sale database password)" : "none (plain file)") << "\n"
      << "  tables: " << s.tables.size() << ", rows: " << s.total_rows() << "\n";
  for (const access::ImportedTable& t : s.tables) {
    out << "    " << t.name << ": " << t.rows << " rows, " << t.columns << " columns";
    if (t.primary_key) out << ", primary key";
    // The primary key is counted among the indexes, so it is taken out here: a table with a
    // primary key and 3 indexes prints "2 indexes".
    int others = t.indexes - (t.primary_key ? 1 : 0);
    if (others > 0) out << ", " << others << (others == 1 ? " index" : " indexes");
    out << "\n";
  }
  out << "  row counts: every table holds the rows read from the source\n";
  if (s.approximated.empty()) {
    out << "  approximated columns: none\n";
  } else {
    out << "  approximated columns: " << s.approximated.size() << "\n";
    for (const std::string& line : s.approximated) out << "    " << line << "\n";
  }
  // A "not copied" line is printed only when the list has names; the first name follows a space
  // and the rest a comma, as in ": a, b".
  auto list = [&](const char* what, const std::vector<std::string>& names) {
    if (names.empty()) return;
    out << "  not copied: " << names.size() << " " << what << ":";
    for (size_t i = 0; i < names.size(); ++i) out << (i ? ", " : " ") << names[i];
    out << "\n";
  };
  list("stored queries", s.stored_queries_not_copied);
  if (!s.stored_queries_recreated.empty()) {
    out << "  saved with the console's own definition (the source's SQL is not read):";
    for (const std::string& name : s.stored_queries_recreated) out << " " << name;
    out << "\n";
  }
  list("linked tables", s.linked_tables_not_copied);
  out << "  not carried over: relationships, default values, validation rules, Required flags\n";
  for (const std::string& note : s.notes) out << "  note: " << note << "\n";
}

}  // namespace

int import_access_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> paths;
  for (size_t i = 0; i < args.size(); ++i) {
    // Password options are checked before the paths are counted, so "a b --password=x" gets the
    // explanation rather than usage; rfind at position 0 tests for the prefix.
    if (args[i] == "--password" || args[i].rfind("--password=", 0) == 0) {
      return password_refused(err);
    } else if (args[i].rfind("--", 0) == 0) {
      return usage(err);
    } else {
      paths.push_back(args[i]);
    }
  }
  // Exactly a source and a target are taken; one path or three print usage.
  if (paths.size() != 2) return usage(err);
  TerminalUi ui(out, err);
  try {
    // Only ImportError is caught below; any other exception passes to the caller.
    access::ImportSummary summary = access::import_access(paths[0], paths[1], ui);
    // A cancelled import reports how many tables were done and returns 1 without printing the
    // summary.
    if (summary.cancelled) {
      err << "mantora: import cancelled after " << summary.tables.size() << " tables; " << paths[1]
          << " was not kept\n";
      return 1;
    }
    print_summary(summary, paths[0], paths[1], out);
    return 0;
  } catch (const access::ImportError& e) {
    err << "mantora: import-access: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace mantora::console::cli
