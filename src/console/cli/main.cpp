// main.cpp — the mantora command line.
//
//   mantora                                the window (console/qt)
//   mantora sql [--db PATH] [--param [TYPE:]VALUE]... STATEMENT
//   mantora demo-db PATH [--days N] [--schema old|current] [--seed S]
//   mantora run [CONTROL]... [options]     (see console/cli/run_command.h)
//   mantora controls
//   mantora import-access SOURCE TARGET    (see console/cli/import_access_command.h)
//   mantora log [--last N]                 (see console/cli/log_command.h)
//   mantora --help | --version
//
// `--home DIR`, anywhere on the line, stands for the program's folder
// (where `acceso` is read); it becomes the current directory.
//
// sql runs one Access SQL statement on a point-of-sale database through
// DAO_General and prints the rows as tab-separated lines under a header line
// of column names, as they are read (none is held), or "rows affected: N".
// Parameters map as DAO_General maps them (a Boolean or Single is not sent
// with a statement that returns rows). A --param that is not a value of its
// type (int16:99999, an unknown type blob:1) is refused with exit status 2
// before anything runs; a failed statement prints nothing on standard output
// and its error on standard error, exit status 1. demo-db writes a new point-of-sale database filled with
// a restaurant's demo data (encrypted when PATH ends in .accdb) and says what
// it wrote. Errors go to standard error with exit status 1.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "console/cli/import_access_command.h"
#include "console/cli/log_command.h"
#include "console/cli/terminal_ui.h"
#include "data/dao_general.h"
#include "data/environment.h"
#include "engine/database.h"
#include "engine/error.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "jet/numbers.h"
#include "console/cli/run_command.h"
#ifdef MANTORA_WITH_QT
#include "console/qt/window_app.h"
#endif
#include "posdb/builder.h"
#include "posdb/demo.h"

namespace {

using mantora::data::Variant;
using mantora::engine::Database;
using mantora::engine::EngineError;
using mantora::jet::Value;

// The command-line help (`mantora --help`; the manual page is made from it).
constexpr const char* kHelp =
    "Usage: mantora [--home DIR]\n"
    "  or:  mantora run [CONTROL]... [--password P] [--set NAME=VALUE]... [--answer yes|no]... [--input TEXT]... "
    "[--file PATH]... [--show NAME[.caption]]... [--now \"yyyy/mm/dd HH:MM:SS\"]\n"
    "  or:  mantora controls\n"
    "  or:  mantora log [--last N]\n"
    "  or:  mantora sql [--db PATH] [--param [TYPE:]VALUE]... STATEMENT\n"
    "  or:  mantora demo-db PATH [--days N] [--schema old|current] [--seed S]\n"
    "  or:  mantora import-access SOURCE TARGET\n"
    "Maintenance console for the BrivelPOS point-of-sale database.\n"
    "\n"
    "Without a command, opens the window on the database named by the first line of\n"
    "the file 'acceso' in the program's folder; it asks for the access password\n"
    "(minutes then hours of the current time).\n"
    "\n"
    "Commands:\n"
    "  run          start as the window does, set controls, press each CONTROL in\n"
    "               order and print every message box as one line\n"
    "  controls     list every control of the window\n"
    "  log          print the operation log kept beside the database\n"
    "               (mantora-log.jsonl), --last N: the last N operations\n"
    "  sql          run one statement in the Access SQL dialect; TYPE is text\n"
    "               (default), int16, int32, single, double, date or bool (write\n"
    "               text:VALUE for a text whose part before the first ':' is a word)\n"
    "  demo-db      write a new point-of-sale database with N days of demo data\n"
    "               (encrypted when PATH ends in .accdb)\n"
    "  import-access  copy every table of a genuine Access file (Jet 3 or Jet 4\n"
    "               .mdb, ACE .accdb without password) into a new database TARGET\n"
    "               (encrypted when TARGET ends in .accdb) and print a summary\n"
    "\n"
    "Options:\n"
    "  --home DIR   the program's folder, where 'acceso' is read (any command)\n"
    "  --help       print this help and exit\n"
    "  --version    print the version and exit\n";

int usage() {
  std::cerr << kHelp;
  return 2;
}

// A --param that is not a value of its type.
struct BadParam {
  std::string message;
};

bool is_word(const std::string& s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A command-line parameter: "TYPE:VALUE" for the types listed, a named text
// "name::value" or a text. Throws BadParam for a value out of its type's
// range or a type that is not one of the list.
Variant parse_param(const std::string& arg) {
  size_t colon = arg.find(':');
  if (colon == std::string::npos || arg.compare(colon, 2, "::") == 0) return Variant(arg);  // text or named text
  std::string type = arg.substr(0, colon);
  std::string value = arg.substr(colon + 1);
  if (!is_word(type)) return Variant(arg);  // a text with a colon ("12:30:00")
  auto bad = [&](const std::string& why) { return BadParam{"--param " + arg + ": " + why}; };
  auto number = [&]() {
    auto n = mantora::jet::parse_invariant_number(value);
    if (!n || !std::isfinite(*n)) throw bad("'" + value + "' is not a number");
    return *n;
  };
  auto whole = [&](double lo, double hi, const char* what) {
    double n = number();
    if (n != std::floor(n)) throw bad("'" + value + "' is not a whole number");
    if (n < lo || n > hi)
      throw bad(value + " is out of range for " + what + " (" + std::to_string(static_cast<long long>(lo)) + " to " +
                std::to_string(static_cast<long long>(hi)) + ")");
    return static_cast<int64_t>(n);
  };
  if (type == "text") return Variant(value);
  if (type == "int16") return Variant(Value::integer(whole(-32768, 32767, "a 16-bit integer")));
  if (type == "int32") return Variant(Value::long_(whole(-2147483648.0, 2147483647.0, "a 32-bit integer")));
  if (type == "single") {
    double n = number();
    if (std::fabs(n) > 3.402823466e38) throw bad(value + " is out of range for a single-precision number");
    return Variant(Value::single(n));
  }
  if (type == "double") return Variant(Value::double_(number()));
  if (type == "bool") {
    std::string v = value;
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (v == "1" || v == "-1" || v == "true") return Variant(Value::boolean(true));
    if (v == "0" || v == "false") return Variant(Value::boolean(false));
    throw bad("'" + value + "' is not a Boolean (true, false, 1, 0 or -1)");
  }
  if (type == "date") {
    auto d = mantora::jet::parse_date(value);
    if (!d) throw bad("'" + value + "' is not a date");
    return Variant(Value::date(*d));
  }
  throw bad("unknown type '" + type + "' (text, int16, int32, single, double, date, bool)");
}

std::string cell(const Value& v) {
  switch (v.type()) {
    case mantora::jet::Type::Empty:
    case mantora::jet::Type::Null: return "NULL";
    case mantora::jet::Type::Boolean: return v.as_bool() ? "True" : "False";
    default: return mantora::jet::to_invariant_text(v);
  }
}

int run_sql(const std::vector<std::string>& args) {
  std::ios::sync_with_stdio(false);  // rows are many: no flush per line
  std::string db_path, statement;
  std::vector<Variant> params;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--db" && i + 1 < args.size()) {
      db_path = args[++i];
    } else if (args[i] == "--param" && i + 1 < args.size()) {
      try {
        params.push_back(parse_param(args[++i]));
      } catch (const BadParam& e) {
        std::cerr << "mantora: " << e.message << "\n";
        return 2;
      }
    } else if (statement.empty() && args[i].rfind("--", 0) != 0) {
      statement = args[i];
    } else {
      return usage();
    }
  }
  if (statement.empty()) return usage();
  if (db_path.empty()) {
    std::ifstream acceso("acceso");
    std::getline(acceso, db_path);
    if (!db_path.empty() && db_path.back() == '\r') db_path.pop_back();
    if (db_path.empty()) {
      std::cerr << "mantora: no database given (--db PATH) and no 'acceso' file here\n";
      return 1;
    }
  }
  // Failures that comando reports go to standard error, one line each.
  mantora::console::cli::TerminalUi ui(std::cerr, std::cerr);
  mantora::data::DAO_General dao(ui, [&] { return std::filesystem::path(db_path).filename().string(); });
  dao.AbrirConexion(db_path);
  if (!dao.database().returns_rows(statement)) {
    int32_t n = dao.comando(statement, params);
    if (n < 0) return 1;  // reported on standard error
    std::cout << "rows affected: " << n << "\n";
    return 0;
  }
  std::string line;
  dao.QueryEach(
      statement, params,
      [&](const std::vector<std::string>& names) {
        line.clear();
        for (size_t i = 0; i < names.size(); ++i) line += (i ? "\t" : "") + names[i];
        std::cout << line << '\n';
      },
      [&](const std::vector<Value>& row) {
        line.clear();
        for (size_t i = 0; i < row.size(); ++i) {
          if (i) line += '\t';
          line += cell(row[i]);
        }
        line += '\n';
        std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
      });
  std::cout.flush();
  return 0;
}

// A whole number argument of demo-db; nullopt when it is not one.
std::optional<long long> whole_number(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoll(text);
}

int run_demo_db(const std::vector<std::string>& args) {
  std::string path;
  mantora::posdb::DemoOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    bool has_value = i + 1 < args.size();
    if (args[i] == "--days" && has_value) {
      auto n = whole_number(args[++i]);
      if (!n || *n > 100000) {
        std::cerr << "mantora: --days needs a whole number of days (0 to 100000)\n";
        return 2;
      }
      options.days = static_cast<int>(*n);
    } else if (args[i] == "--seed" && has_value) {
      auto n = whole_number(args[++i]);
      if (!n) {
        std::cerr << "mantora: --seed needs a whole number\n";
        return 2;
      }
      options.seed = static_cast<uint64_t>(*n);
    } else if (args[i] == "--schema" && has_value) {
      std::string shape = args[++i];
      if (shape == "old") options.shape = mantora::posdb::Shape::Old;
      else if (shape == "current") options.shape = mantora::posdb::Shape::Current;
      else {
        std::cerr << "mantora: --schema is old or current\n";
        return 2;
      }
    } else if (path.empty() && args[i].rfind("--", 0) != 0) {
      path = args[i];
    } else {
      return usage();
    }
  }
  if (path.empty()) return usage();
  if (std::filesystem::exists(path)) {
    std::cerr << "mantora: " << path << " already exists; demo-db writes a new file only\n";
    return 1;
  }
  mantora::posdb::DemoSummary summary;
  try {
    auto db = mantora::posdb::create_database(path, options.shape);
    summary = mantora::posdb::write_demo(*db, options);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(path + "-wal", ignored);
    std::filesystem::remove(path + "-shm", ignored);
    throw;
  }
  bool encrypted = mantora::engine::is_accdb_name(path);
  std::cout << "wrote " << path << "\n"
            << "  encryption: " << (encrypted ? "yes (the point-of-sale database password)" : "none (plain file)")
            << "\n"
            << "  schema: " << (options.shape == mantora::posdb::Shape::Old ? "old" : "current") << "\n"
            << "  days of history: " << options.days << " (from " << mantora::jet::date_text_ymd(summary.first_day)
            << "), open working day " << mantora::jet::date_text_ymd(summary.working_day) << "\n"
            << "  invoices: " << summary.first_invoice << " to " << summary.next_invoice - 1 << ", next "
            << summary.next_invoice << "\n"
            << "  rows:\n";
  for (const char* table : {"congen", "rvent", "movinv", "comandas", "comancyg", "cxpg", "konta", "insumos",
                            "productos", "rzs", "terceros", "XX0100", "reservas", "program"})
    std::cout << "    " << table << ": " << summary.count(table) << "\n";
  std::cout << "    all tables: " << summary.total() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    std::string home = mantora::console::cli::take_home_option(args);
    if (args.empty()) {
#ifdef MANTORA_WITH_QT
      return mantora::console::qt::run_window(argc, argv, home);  // no verb: the window
#else
      return usage();
#endif
    }
    std::string verb = args[0];
    args.erase(args.begin());
    if (verb == "--help") {
      std::cout << kHelp;
      return 0;
    }
    if (verb == "--version") {
      std::cout << "mantora " << MANTORA_VERSION << "\n";
      return 0;
    }
    if (verb == "run") return mantora::console::cli::run_command(args, std::cout, std::cerr, home);
    if (!mantora::console::cli::enter_home(home, std::cerr)) return 1;
    if (verb == "controls") return mantora::console::cli::controls_command(args, std::cout, std::cerr);
    if (verb == "log") return mantora::console::cli::log_command(args, std::cout, std::cerr);
    if (verb == "sql") return run_sql(args);
    if (verb == "demo-db") return run_demo_db(args);
    if (verb == "import-access") return mantora::console::cli::import_access_command(args, std::cout, std::cerr);
    return usage();
  } catch (const EngineError& e) {
    std::cerr << "Error " << e.number() << " (" << e.what() << ")\n";
    return 1;
  } catch (const mantora::data::EnvironmentFailure& e) {
    std::cerr << "Error " << e.number() << " (" << e.what() << ")\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "Error (" << e.what() << ")\n";
    return 1;
  }
}
